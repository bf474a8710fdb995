/*
 * Checks the printed RAZOA settings report by running the real print routine and reading the text
 * back from the PDF it produces. The fixture loads one complete set of settings into state shared
 * with the printing code, each test changes the few values it cares about, then prints and
 * compares whole lines, decimals and units included. Changes must come before the print call,
 * since the report is built from the state at that moment. The cases cover the full three-page
 * report, its alternative wordings, a print limited to one part, and the progress bar steps.
 */
#include "etude/etat_ligne.h"
#include "plateforme/format.h"
#include "plateforme/vb.h"
#include "print/impression_test.h"
#include "relays/razoa/etat.h"
#include "relays/razoa/rapport_razoa.h"
#include <QFile>
#include <map>
#include <gtest/gtest.h>

namespace {

// The settings are not passed as arguments: the tests write to inherited or global variables that
// the report reads, so a value left out of SetUp would depend on whatever was there before.
class RapportRAZOA : public EtudeImprimee {
protected:
    void SetUp() override
    {
        // The base set-up runs first so that the RAZOA values below are applied on top of it and
        // are not overwritten.
        EtudeImprimee::SetUp();
        typeProtection = 8;
        nomsProtections[8] = "RAZOA";
        // Links the two ohm columns of the report: the first is the second divided by this ratio.
        // With 2, a maximum resistance of 30 prints as 15 and 30, and 12.5 as 6,25 and 12,50.
        rapportImpedance = 2;
        courantSecondaireTC = 1;
        xLigne = 20;
        zLigne = 20.7;
        rLigne = 5.36;
        longueurLigne = 50;
        phiLigne = vb::DegresEnRadians(75);
        typeLigne = 0;
        // This must be a reference: with a copy, the assignments below would never reach the
        // settings that get printed. Assigning {} first wipes what an earlier test changed.
        auto& r = reglagesRAZOA;
        r = {};
        // Flags here use -1 for true and 0 for false, the Visual Basic convention.
        r.protectionAntipompee = -1;
        r.caracteristiqueCirculaire = -1;
        r.angleCaracteristique = 75;
        r.resistanceMaxPoste = 30;
        r.resistanceMaxExtremite = 12.5;
        r.codeKo = 8;
        r.koReglage = 0.8;
        r.razoaJo = 3;
        r.irDesire = 0.6;
        r.razoaAA = 10;
        r.razoaBB = 5;
        r.razoaZfDesireBT = 10; // settable as it stands
        r.razoaZfDesireHT = 20;
        r.razoaZrDesireBT = 2.5;
        r.razoaDD = 0.25;
        r.razoaM = 1;
        r.razoaD = 1;
        r.razoaQ1 = 25;
        r.razoaQ2 = 2;
        r.impedanceZ2BT = 9.75;
        r.impedanceZ2 = 19.5;
        r.razoaA = 91, r.razoaB = 91, r.razoaP1 = 30, r.razoaP2 = 19, r.razoaP3 = 11;
        // Where both BT and HT values are stored, they are kept consistent with the ratio of 2,
        // for example 9.71 with 19.42 and 15.33 with 30.66. Change them together with
        // rapportImpedance.
        r.reactancesZones[1].regleeBT = 9.71;
        r.reactancesZones[2].regleeBT = 15.33;
        r.reactancesZones[3].regleeBT = 26.47;
        r.razoaRRegle = 9.71, r.razoaR2Regle = 15.33, r.razoaR3Regle = 26.47;
        r.razoaR1RegleHT = 19.42, r.razoaR2RegleHT = 30.66, r.razoaR3RegleHT = 52.94;
        // The position in the list matters: entry 1 (21) comes out as the two-phase forward reach
        // and entry 3 (23) as the single-phase one, printed as 11,50 and 23.
        r.porteesMiseEnRoute = {0, 21, 22, 23, 39, 5, 6, 7, 39};
        r.rapportRXReglage = 1.545;
        r.teleactionPresente = -1;
        r.teleactionVerrouillage = -1;
        r.t1Desire = 45;
        r.t2Desire = 310;
        r.t3Desire = 620;
        r.t4Desire = 1210;
        r.razoaTReglee = 300;
        // With the flags cleared, a test raises just the diagnostic it wants to see printed.
        drapeauxDiagnostic.fill(0);
    }
    static QString Imprimer() { return ImprimerRapport(ImprimerReglagesRAZOA); }
};

} // namespace

TEST_F(RapportRAZOA, TroisPagesAvecLesValeursReglees)
{
    // The flag makes the sentence appear and the value at the same index supplies its figure, so
    // both have to be set.
    drapeauxDiagnostic[50] = -1;
    valeursDiagnostic[50] = 18.4;
    const QString t = Imprimer();
    EXPECT_EQ(pdf::NombrePages(Dernier()), 3);
    EXPECT_EQ(numeroPage, 3);
    EXPECT_TRUE(t.contains("La portee aval sur defaut biphase est inferieure a 1,2 fois la deuxieme zone, soit 18,4"));
    // Page 2, the summary.
    EXPECT_TRUE(t.contains("Caracteristiques de la protection"));
    EXPECT_TRUE(t.contains("la protection est antipompee"));
    EXPECT_TRUE(t.contains("caracteristique circulaire"));
    EXPECT_TRUE(t.contains("angle de la caracteristique sur defaut monophase ou biphase isole: 75°"));
    // The balanced-load angle is the set angle plus 30 degrees: 75 gives 105 here, and 60 gives 90
    // in the variants test.
    EXPECT_TRUE(t.contains("angle de la caracteristique en regime equilibre: 105°"));
    EXPECT_EQ(Ligne(t, "calibre"), QStringLiteral("calibre 1 A"));
    EXPECT_TRUE(t.contains("Verrouillage"));
    EXPECT_FALSE(t.contains("Pas de teleaction"));
    // Page 3, the table.
    const QString o = QStringLiteral(" \u2126/ph");
    // Ligne finds a line from a fragment of it and returns the whole line, so these comparisons
    // also pin the order of the columns, the spacing and the units.
    EXPECT_EQ(Ligne(t, "Resistance maximale detectable au poste"),
              QStringLiteral("Resistance maximale detectable au poste 15 \u2126/b 30 \u2126/b"));
    EXPECT_EQ(Ligne(t, "en bout de ligne"),
              QStringLiteral("Resistance maximale detectable en bout de ligne 6,25 \u2126/b 12,50 \u2126/b"));
    EXPECT_EQ(Ligne(t, "Coefficient de terre : Ko"), QStringLiteral("Coefficient de terre : Ko (Y) = 8 0,8"));
    // Io in multiples of In, the unit it is computed in.
    EXPECT_EQ(Ligne(t, "Seuil courant residuel"), QStringLiteral("Seuil courant residuel : ir (Jo) = 3 0,6 In"));
    // In the impedance cells a whole number prints without decimals and other values with two,
    // hence 10 and 20 here but 2,50 and 5 for Zr.
    EXPECT_EQ(Ligne(t, "Mise en route aval : Zf"), QStringLiteral("Mise en route aval : Zf A = 10 10") + o + " 20" + o);
    EXPECT_EQ(Ligne(t, "B= "), QStringLiteral("B= 5"));
    EXPECT_EQ(Ligne(t, "Mise en route amont : Zr"),
              QStringLiteral("Mise en route amont : Zr D= 0,25 2,50") + o + " 5" + o);
    EXPECT_EQ(Ligne(t, "Parametre d'antipompage"),
              QStringLiteral("Parametre d'antipompage Z2 : m= 1 9,75") + o + " 19,50" + o);
    // q1 as the form computed it.
    EXPECT_EQ(Ligne(t, "q = "), QStringLiteral("q = 25 + 2"));
    EXPECT_EQ(Ligne(t, "Parametres communs"), QStringLiteral("Parametres communs de zones a=91 b=91"));
    EXPECT_EQ(Ligne(t, "Reactance de deuxieme zone"),
              QStringLiteral("Reactance de deuxieme zone : X2 p2=19 15,33") + o + " 30,66" + o);
    EXPECT_EQ(Ligne(t, "Resistance de troisieme zone"),
              QStringLiteral("Resistance de troisieme zone : R3 26,47") + o + " 52,94" + o);
    EXPECT_EQ(Ligne(t, "Portee aval monophasee"), QStringLiteral("Portee aval monophasee 11,50") + o + " 23" + o);
    EXPECT_EQ(Ligne(t, "Portee aval de l'antipompage"),
              QStringLiteral("Portee aval de l'antipompage 19,50") + o + " 39" + o);
    // 1.545 is rounded to two decimals with a comma as separator.
    EXPECT_EQ(Ligne(t, "Rapport R/X"), QStringLiteral("Rapport R/X 1,55"));
    // The delays as the form sets them: 45 ms -> 50 ms, straps off / on / off.
    EXPECT_EQ(Ligne(t, "Temporisation 1er stade"), QStringLiteral("Temporisation 1er stade (str26) = off 50 ms"));
    EXPECT_EQ(Ligne(t, "(str27)"), QStringLiteral("(str27) = on"));
    // The delay printed is the one the relay can be set to, not the one requested: 310 becomes 300
    // here, 620 becomes 600 and 1210 becomes 1200 below.
    EXPECT_EQ(Ligne(t, "Temporisation 2e stade"), QStringLiteral("Temporisation 2e stade (T2) = 6 300 ms"));
    EXPECT_EQ(Ligne(t, "Temporisation troisieme stade"),
              QStringLiteral("Temporisation troisieme stade (T3) = 3 600 ms"));
    EXPECT_EQ(Ligne(t, "Temporisation MR amont"), QStringLiteral("Temporisation MR amont (T4) = 3 1200 ms"));
    EXPECT_EQ(Ligne(t, "RGZ30"), QStringLiteral("Temporisation de declenchement du relais RGZ30 300 ms"));
}

TEST_F(RapportRAZOA, VariantesDeLaPage2EtDeLaDerniereLigne)
{
    auto& r = reglagesRAZOA;
    r.protectionAntipompee = 0;
    r.caracteristiqueCirculaire = 0;
    r.caracteristiqueLenticulaire = -1;
    r.angleCaracteristique = 60;
    r.teleactionPresente = 0;
    r.razoaZfDesireBT = 100; // past the range: set as 400 / 4.5
    r.razoaZrDesireBT = 25;
    rapportImpedance = 0; // the BT cells computed by a division stay empty
    QString t = Imprimer();
    EXPECT_TRUE(t.contains("la protection n'est pas antipompee"));
    EXPECT_TRUE(t.contains("caracteristique lenticulaire modifiee"));
    EXPECT_TRUE(t.contains("isole: 60°"));
    EXPECT_TRUE(t.contains("en regime equilibre: 90°"));
    EXPECT_TRUE(t.contains("Pas de teleaction"));
    // With no teleaction and line type 0 the RGZ30 line disappears. The first test also has line
    // type 0 but does have teleaction, and there the line is printed.
    EXPECT_FALSE(t.contains("RGZ30"));
    EXPECT_EQ(Ligne(t, "Portee aval biphasee"), QStringLiteral("Portee aval biphasee 21 \u2126/ph"));

    // A ratio of 1 makes both columns equal, so the limited Zf shows as 88,89 twice. Line type 3
    // brings the RGZ30 line back although teleaction is still absent.
    rapportImpedance = 1;
    typeLigne = 3;
    t = Imprimer();
    EXPECT_TRUE(t.contains("RGZ30"));
    EXPECT_EQ(Ligne(t, "Mise en route aval : Zf"),
              QStringLiteral("Mise en route aval : Zf A = 10 88,89 \u2126/ph 88,89 \u2126/ph"));
}

TEST_F(RapportRAZOA, SeuleLaPartieReglages)
{
    // Selects the third part alone, so the settings table is the single page and the summary must
    // be missing.
    partiesImpression = {0, 0, -1};
    const QString t = Imprimer();
    EXPECT_EQ(pdf::NombrePages(Dernier()), 1);
    EXPECT_TRUE(t.contains("Rapport R/X"));
    EXPECT_FALSE(t.contains("Caracteristiques de la protection"));
}

// The summary's stage advances once per group of lines and once more before the second angle line.
TEST_F(RapportRAZOA, LaProgressionDuResumeFaitSesSeptPas)
{
    // Records each bar text under the stage current at that moment. A stage therefore has to be
    // announced before its bar is reset, or the reset would be counted under the previous one.
    struct Suivi : AffichageProgression {
        QString barre, etape;
        std::map<QString, QStringList> valeurs; // each stage's bar, from its reset
        QString TexteBarre() const override { return barre; }
        void DefinirBarre(const QString& t) override
        {
            barre = t;
            valeurs[etape] << t;
        }
        void DefinirEtape(const QString& t) override { etape = t; }
    } suivi;
    affichageProgression = &suivi;
    Imprimer();
    // The recorder is a local variable, so the global pointer is cleared before the assertions: a
    // failing ASSERT returns early and would otherwise leave it dangling.
    affichageProgression = nullptr;
    const QStringList resume = suivi.valeurs["Page 2 : caracteristiques"];
    // Looking up an unknown stage name in the map yields an empty list, so a renamed stage fails
    // here rather than as a count of -1.
    ASSERT_FALSE(resume.isEmpty());
    // The first entry is the reset, not a step, so eight recorded texts mean seven advances. The
    // joined texts are shown on failure.
    EXPECT_EQ(resume.size() - 1, 7) << resume.join(' ').toStdString();
}
