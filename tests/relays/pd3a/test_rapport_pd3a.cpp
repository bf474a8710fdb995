/*
 * Prints the PD3A settings report from a settings record filled by hand, then checks the text,
 * page count and bold type of the resulting PDF. The fixture writes the study and relay globals
 * that the print routine reads, so no form is opened and no setting is computed here. Each test
 * alters those globals first, prints, and then looks up rows by a fragment of their label. The
 * expected strings therefore depend directly on the fixture's numbers, and changing one of these
 * means changing the rows that show it.
 */
#include "etude/etat_ligne.h"
#include "plateforme/vb.h"
#include "print/impression_test.h"
#include "relays/pd3a/etat.h"
#include "relays/pd3a/rapport_pd3a.h"
#include <QFile>
#include <gtest/gtest.h>

namespace {

class RapportPD3A : public EtudeImprimee {
protected:
    void SetUp() override
    {
        // The base set-up comes first so that the values below have the last word on the globals
        // both may touch.
        EtudeImprimee::SetUp();
        typeProtection = 3;
        rapportImpedance = 10;
        courantSecondaireTC = 1;
        xLigne = 40;
        longueurLigne = 50;
        auto& r = reglagesPD3A;
        // The record is global and outlives a test: without this reset, the 6062 flag set by one
        // test would still be there in the next.
        r = {};
        r.modele6562 = -1;
        r.protectionAntipompee = -1;
        r.positionRd = 4;
        r.resistanceRegleeBT = 20;
        r.resistanceRegleeHT = 200;
        // Indexed by zone number, so entry 0 is only a filler. 3.125 has a third decimal on
        // purpose: the report must round it to 3,13 while its HT value shows 31,25.
        const double bt[5] = {0, 3.125, 6.15, 12.5, 5.8};
        for (int n = 1; n <= 4; ++n) {
            r.reactancesZones[n].regleeBT = bt[n];
            // The factor 10 repeats rapportImpedance above; the two must change together to keep
            // the BT and HT columns consistent.
            r.reactancesZones[n].regleeHT = bt[n] * 10;
        }
        r.parametreK1 = 4;
        r.parametreM1 = 10;
        r.parametreK2 = 2;
        r.parametreM2 = 4;
        r.parametreK3 = 11;
        r.parametreAmont = 5;
        r.positionKo1 = 7;
        r.positionKo2 = 10;
        r.koReglage = 0.7;
        r.positionTeta = 7;
        r.angleCaracteristique = 75;
        r.t1Desire = 250;
        r.codeT1 = 25;
        r.multiplicateurT1 = 10;
        r.t2Desire = 300;
        r.t3Desire = 0;
        r.t4Desire = 1200;
        r.teleactionPresente = -1;
        r.teleactionVerrouillage = -1;
    }
    // Prints afresh from the current globals at each call, so settings must be changed before it;
    // Dernier() then designates the PDF just written.
    static QString Imprimer() { return ImprimerRapport(ImprimerReglagesPD3A); }
};

} // namespace

TEST_F(RapportPD3A, Page2AvecLesValeursRegleesEtLesPotentiometres)
{
    const QString t = Imprimer();
    EXPECT_EQ(pdf::NombrePages(Dernier()), 2);
    EXPECT_EQ(numeroPage, 2);
    EXPECT_EQ(Ligne(t, "caracteristiques"),
              QStringLiteral("caracteristiques PD3A 6562 protection antipompee I secondaire = 1 A"));
    EXPECT_EQ(Ligne(t, "Potentiometres"), QStringLiteral("Reglages Potentiometres Valeurs BT Valeurs HT"));
    EXPECT_TRUE(t.contains("Resistance maximale detectable"));
    EXPECT_EQ(Ligne(t, "Rd = "), QStringLiteral("au poste Rd = 4 20 \u2126/b 200 \u2126/b"));
    EXPECT_EQ(Ligne(t, "en limite de premiere zone"), QStringLiteral("en limite de premiere zone 20 \u2126/b 200 \u2126/b"));
    EXPECT_EQ(Ligne(t, "X1"), QStringLiteral("Reactance de premiere zone : X1 K1 = 4 3,13 \u2126/ph 31,25 \u2126/ph"));
    EXPECT_EQ(Ligne(t, "M1 ="), QStringLiteral("M1 = 10"));
    EXPECT_EQ(Ligne(t, "X2"), QStringLiteral("Reactance de deuxieme zone : X2 K2 = 2 6,15 \u2126/ph 61,50 \u2126/ph"));
    EXPECT_EQ(Ligne(t, "M2 ="), QStringLiteral("M2 = 4"));
    EXPECT_EQ(Ligne(t, "(amont): X4"), QStringLiteral("Reactance de quatrieme zone (amont): X4 K4 = 5 5,80 \u2126/ph 58 \u2126/ph"));
    EXPECT_EQ(Ligne(t, "Coefficient de terre"), QStringLiteral("Coefficient de terre: ko Ko1 = 7 0,70"));
    EXPECT_EQ(Ligne(t, "Ko2 ="), QStringLiteral("Ko2 = 10"));
    EXPECT_EQ(Ligne(t, "Argument de la ligne"), QStringLiteral("Argument de la ligne: \u03b8 position 7 75 °"));
    // 20 / 3.125 = 6.4, from the set BT resistance and the set BT reach of zone 1.
    EXPECT_EQ(Ligne(t, "rapport Rd / X1"), QStringLiteral("rapport Rd / X1 6,4"));
    // T1 shows its stored code and multiplier, 25 x 10 = 250 ms. The fixture gives no code for the
    // other stages: T2 prints 300 ms as 30, and T4 prints 1200 ms as 12.
    EXPECT_EQ(Ligne(t, "1er stade"), QStringLiteral("1er stade: T1 T1 = 25 250 ms"));
    EXPECT_EQ(Ligne(t, "C="), QStringLiteral("C= 10"));
    EXPECT_EQ(Ligne(t, "2e stade"), QStringLiteral("2e stade: T2 T2 = 30 300 ms"));
    EXPECT_EQ(Ligne(t, "3e stade"), QStringLiteral("3e stade: T3 T3 = 0 0 ms"));
    EXPECT_EQ(Ligne(t, "4e stade"), QStringLiteral("4e stade: T4 T4 = 12 1200 ms"));
    EXPECT_TRUE(t.contains("verrouillage"));
    EXPECT_FALSE(t.contains("acceleration"));
    EXPECT_FALSE(t.contains("pas de teleaction"));
    EXPECT_TRUE(t.contains("Diagnostics"));
}

TEST_F(RapportPD3A, ReglagesDuRelaisEnGrasDansLesDeuxTableaux)
{
    Imprimer();
    // The plain text carries no weight, so the returned string is dropped and the PDF's pieces are
    // read instead.
    const QList<pdf::Morceau> m = pdf::Morceaux(Dernier());
    // The switch name in the normal weight, the setting after it in bold, in tables B and C alike.
    struct Cas {
        QString nom, reglage;
    };
    for (const Cas& c : {Cas{"K1 = ", "4"}, Cas{"Ko2 = ", "10"}, Cas{"T1 =", "25"}, Cas{"C=", "10"},
                         Cas{"T2 =", "30"}, Cas{"T3 =", "0"}, Cas{"T4 =", "12"}}) {
        SCOPED_TRACE(c.nom.toStdString());
        EXPECT_FALSE(pdf::EnGras(Dernier(), c.nom));
        const pdf::Morceau reglage = pdf::MorceauApres(m, c.nom);
        EXPECT_EQ(reglage.texte.trimmed(), c.reglage);
        EXPECT_TRUE(reglage.gras);
    }
}

TEST_F(RapportPD3A, Variante6062SansM2NiTeleaction)
{
    auto& r = reglagesPD3A;
    r.modele6062 = -1;
    // The fixture selects the 6562, so its flag has to be cleared as well as the 6062's set.
    r.modele6562 = 0;
    r.protectionAntipompee = 0;
    r.teleactionPresente = 0;
    // X1 is the divisor of Rd / X1; at zero the row keeps its label and leaves the value blank.
    r.reactancesZones[1].regleeBT = 0; // no ratio printed
    const QString t = Imprimer();
    EXPECT_EQ(Ligne(t, "caracteristiques"),
              QStringLiteral("caracteristiques PD3A 6062 protection non antipompee I secondaire = 1 A"));
    // parametreM2 is still 4 here: the variant, not the value, removes the row.
    EXPECT_FALSE(t.contains("M2 ="));
    EXPECT_TRUE(t.contains("pas de teleaction"));
    EXPECT_EQ(Ligne(t, "rapport Rd / X1"), QStringLiteral("rapport Rd / X1"));
}

TEST_F(RapportPD3A, SelonLesPartiesChoisies)
{
    // Without the line part, only the diagnostics of page 1, whatever the settings part says.
    partiesImpression = {-1, 0, -1};
    QString t = Imprimer();
    EXPECT_TRUE(t.contains("Diagnostics"));
    EXPECT_TRUE(Ligne(t, "I secondaire").isEmpty());
    // The page counter reaches 2 even though the settings page's content is absent.
    EXPECT_EQ(numeroPage, 2);
    // Without page 1, page 2 still comes.
    partiesImpression = {0, -1, 0};
    t = Imprimer();
    EXPECT_FALSE(t.contains("Diagnostics"));
    EXPECT_FALSE(Ligne(t, "I secondaire").isEmpty());
    EXPECT_EQ(numeroPage, 2);
}

// A ratio below 1 is written as every other number of the report, its unit digit kept.
TEST_F(RapportPD3A, UnRapportInferieurAUnGardeSonChiffreDesUnites)
{
    // 0.625 / 3.125 = 0.2, which must read 0,2 and not ,2.
    reglagesPD3A.resistanceRegleeBT = 0.625;
    EXPECT_EQ(Ligne(Imprimer(), "rapport Rd / X1"), QStringLiteral("rapport Rd / X1 0,2"));
}
