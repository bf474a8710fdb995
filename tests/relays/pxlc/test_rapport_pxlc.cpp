/*
 * Prints the PXLC settings report to a PDF and checks what comes out: the text of chosen lines,
 * the page count, the bold labels and the diagnostic messages. The fixture fills the global
 * settings with fixed values, each test changes a few of them, and one helper turns the current
 * state into a PDF and its text. Settings, ratios and page parts are globals, so a change made
 * between two prints stays in force for the second.
 */
#include "etude/etat_ligne.h"
#include "plateforme/vb.h"
#include "print/impression_test.h"
#include "relays/modeles.h"
#include "print/etat.h"
#include "relays/pxlc/calculs_pxlc.h"
#include "relays/pxlc/etat.h"
#include "relays/pxlc/rapport_pxlc.h"
#include <QDir>
#include <gtest/gtest.h>

namespace {

class RapportPXLC : public EtudeImprimee {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the values below are the ones in force when a test
        // starts.
        EtudeImprimee::SetUp();
        typeProtection = 5;
        nomsProtections[5] = "PXLC";
        // Both ratios show in the printed pairs: HT is twice BT, so X4 at 11.9 also prints 23.80,
        // and the residual current is multiplied by 1000, so 0.2 A also prints 200 A.
        rapportImpedance = 2;
        rapportTC = 1000;
        xLigne = 20;
        longueurLigne = 50;
        courantSecondaireTC = 1;
        auto& r = reglagesPXLC;
        // Starting from an empty structure leaves pselTracee at 0, so the PSEL option is off until
        // a test turns it on.
        r = {};
        r.resistanceMaxPoste = 40;
        r.resistanceMaxExtremite = 24.6912;
        r.pko = 7;
        r.koReglage = 0.66;
        r.pteta = 4;
        r.tetaRegle = 76;
        r.pir = 1;
        r.irDesire = 0.2;
        r.codeK5 = 3;
        r.coefficientK5 = 0.5;
        r.valeursN = {0, 50, 24, 0, 41};
        r.facteurA1 = 5;
        r.facteurA2 = 25;
        // Indexed by zone number, so entry 0 is a filler that the loop skips. Zone 5 is k5 times
        // zone 4: 0.5 x 11.9 = 5.95.
        const double bt[6] = {0, 1.96, 4, 0, 11.9, 5.95};
        for (int n = 1; n <= 5; ++n) {
            r.reactancesZones[n].regleeBT = bt[n];
            r.reactancesZones[n].regleeHT = 2 * bt[n];
        }
        r.deltaAntipompage = 0.2;
        r.porteesMiseEnRoute = {0, 20, 22, 24, 26, 8, 9, 10, 12};
        r.rapportRX = 6.3;
        r.teleactionPresente = -1;
        r.teleactionAcceleration = -1;
        r.positionS6QLD = 4;
        // Wheel positions and delays share an index: entry 2 pairs position 35 with 350 ms, the T2
        // line of the first test.
        r.positionsT = {0, 0, 35, 12, 25, 0};
        r.tRegles = {0, 0, 350, 1200, 2500, 0};
        r.pselRc1 = 2;
        r.pselRc2 = 10;
        r.pselXAvalRegleBT = 8;
        r.pselXAmontRegleBT = 3;
        r.pselRc4 = 10;
        r.pselRRegleBT = 20;
        r.pselRRegleHT = 40;
        r.pselRc5 = 8;
        r.pselTetaRegle = 60;
        r.pselRc6 = 7;
        r.pselTempoRegle = 140;
    }
    QString Imprimer()
    {
        OuvrirPage1();
        ImprimerReglagesPXLC();
        const QString t = Terminer();
        const QString dossier = QString::fromLocal8Bit(qgetenv("MORVELINE_APERCUS"));
        // A copy is kept only when the environment variable names a folder. QFile::copy does not
        // replace an existing file, and its result is ignored, so a failed copy does not fail the
        // test.
        if (!dossier.isEmpty()) QFile::copy(Dernier(), QDir(dossier).filePath("rapport_pxlc.pdf"));
        return t;
    }
};

} // namespace

TEST_F(RapportPXLC, PageDesReglagesAvecLesValeursReglees)
{
    const QString t = Imprimer();
    EXPECT_EQ(pdf::NombrePages(Dernier()), 2);
    EXPECT_EQ(numeroPage, 2);
    // The fixture sets only the HT resistance, 40; the BT figure is 40 / 2 = 20.
    EXPECT_EQ(Ligne(t, "detectable au poste"), QStringLiteral("Resistance maximale detectable au poste 20 \u2126/b 40 \u2126/b"));
    EXPECT_EQ(Ligne(t, "Coefficient de terre"), QStringLiteral("Coefficient de terre : ko (K) = 7 0,66"));
    EXPECT_EQ(Ligne(t, "Seuil courant residuel"), QStringLiteral("Seuil courant residuel : ir (I) = 1 0,2 A 200 A"));
    EXPECT_EQ(Ligne(t, "Coefficient k5"), QStringLiteral("Coefficient k5 (K5) = 3 0,5"));
    EXPECT_EQ(Ligne(t, "Mise en route aval : X4"),
              QStringLiteral("Mise en route aval : X4 (N4) = 41 11,90 \u2126/ph 23,80 \u2126/ph"));
    EXPECT_EQ(Ligne(t, "premiere zone : X1"),
              QStringLiteral("Reactance de premiere zone : X1 N1 = 50 1,96 \u2126/ph 3,92 \u2126/ph"));
    EXPECT_EQ(Ligne(t, "a2 ="), QStringLiteral("a2 = 25"));
    EXPECT_EQ(Ligne(t, "Portee amont monophasee"), QStringLiteral("Portee amont monophasee 5 \u2126/ph 10 \u2126/ph"));
    EXPECT_FALSE(t.contains("Portee aval de l'antipompage"));
    EXPECT_EQ(Ligne(t, "Rapport R/X"), QStringLiteral("Rapport R/X 6,30"));
    EXPECT_EQ(Ligne(t, "Temporisation 2e stade"), QStringLiteral("Temporisation 2e stade (T2) = 35 350 ms"));
    EXPECT_TRUE(t.contains("Acceleration"));
    EXPECT_EQ(Ligne(t, "Carte QLD"), QStringLiteral("Carte QLD : S6 doit être en position 4"));
    // The PSEL option with a 1 A relay: no page 3, the plain title.
    reglagesPXLC.pselTracee = -1;
    const QString t2 = Imprimer();
    // Page numbering restarts with each print, so the second report also ends on 2, not 4.
    EXPECT_EQ(numeroPage, 2);
    EXPECT_FALSE(t2.contains("PSEL"));
}

// The PSEL page needs both a 5 A secondary and pselTracee set; the test before this one has the
// option without the 5 A.
TEST_F(RapportPXLC, PageDeLaPSELAvecUnRelais5A)
{
    courantSecondaireTC = 5;
    reglagesPXLC.pselTracee = -1;
    reglagesPXLC.teleactionPresente = 0;
    const QString t = Imprimer();
    EXPECT_EQ(pdf::NombrePages(Dernier()), 3);
    EXPECT_EQ(numeroPage, 3);
    EXPECT_TRUE(t.contains("PXLC-PSEL"));
    EXPECT_TRUE(t.contains("pas de teleaction"));
    EXPECT_EQ(Ligne(t, "Reglage de la PSEL 3002"), QStringLiteral("Reglage de la PSEL 3002"));
    // This reach is given in BT only; the HT figure is 8 x 2 = 16.
    EXPECT_EQ(Ligne(t, "(rc1)"), QStringLiteral("Mise en route aval (rc1) = 2 8 \u2126/ph 16 \u2126/ph"));
    EXPECT_EQ(Ligne(t, "(rc2)"), QStringLiteral("(rc2) = 10"));
    EXPECT_EQ(Ligne(t, "rc4 ="), QStringLiteral("Resistance rc4 = 10 20 \u2126/ph 40 \u2126/ph"));
    EXPECT_EQ(Ligne(t, "rc6 ="), QStringLiteral("Temporisation rc6 = 7 140 ms"));

    // Only the settings part: page 2 prints nothing, page 3 still comes.
    partiesImpression = {0, 0, -1};
    const QString t3 = Imprimer();
    EXPECT_EQ(numeroPage, 3);
    EXPECT_FALSE(t3.contains("Reglages de la PXLC"));
    EXPECT_TRUE(t3.contains("Reglage de la PSEL 3002"));
    // The answer follows the current settings, not the last print: clearing pselTracee flips it at
    // once, with the relay still at 5 A.
    EXPECT_TRUE(Modele(5).offrePartieReglages());
    reglagesPXLC.pselTracee = 0;
    EXPECT_FALSE(Modele(5).offrePartieReglages());
}

TEST_F(RapportPXLC, CommutateursEnGrasEtAngleEnNombreSimple)
{
    courantSecondaireTC = 5;
    reglagesPXLC.pselTracee = -1;
    const QString t = Imprimer();
    // Row 4: the plain number, then the degree sign.
    EXPECT_EQ(Ligne(t, "Argument de la ligne"), QStringLiteral("Argument de la ligne :φ (φ) = 4 76 °"));
    // The weight is read from the PDF itself, because the returned text carries none. SCOPED_TRACE
    // names the label that fails.
    for (const char* nom : {"(K) =", "(I) =", "(K5) =", "(N4) =", "X =", "N1 =", "N2 =", "a2 =", "(T1) =", "(T4) =",
                            "(rc1) =", "(rc2) =", "(rc3) =", "rc4 =", "rc5 =", "rc6 ="}) {
        SCOPED_TRACE(nom);
        EXPECT_TRUE(pdf::EnGras(Dernier(), QString::fromUtf8(nom)));
    }
    EXPECT_TRUE(pdf::EnGras(Dernier(), QStringLiteral(") =")));
    // The a1 line stays in the normal weight.
    EXPECT_FALSE(pdf::EnGras(Dernier(), QStringLiteral("a1 =")));
    EXPECT_FALSE(pdf::MorceauApres(pdf::Morceaux(Dernier()), QStringLiteral("a1 =")).gras);
}

TEST_F(RapportPXLC, DiagnosticsDeLaPSELHorsDeSesRoues)
{
    // A delay beyond wheels 6 and an X2 below wheel 3, as the PSEL page computes them.
    courantSecondaireTC = 5;
    // Clears flags left by earlier tests, so the messages below come from this calculation.
    drapeauxDiagnostic = {};
    auto& r = reglagesPXLC;
    r.pselTracee = -1;
    r.pselXAvalDesireBT = 10;
    r.pselRDesireBT = 10;
    // At ratio 2 this is 0.6 ohm HT, under the 2.0 ohm HT at which the reach is bounded.
    r.pselXAmontDesireBT = 0.3;
    r.pselTetaDesire = 60;
    r.pselTempoDesire = 2500;
    // Must run after the desired values are set and before the print, which reports the flags it
    // raises.
    CalculerPSELPXLC(true);
    // Collapsing line breaks and repeated spaces lets a message wrapped over several lines match
    // as one string.
    const QString t = Imprimer().simplified();
    const QString ohm = QString(QChar(0x2126));
    EXPECT_TRUE(t.contains(QString::fromUtf8("La temporisation desiree de la PSEL 3002 est hors de portee de ses roues "
                                             "codeuses n° 6. La valeur reglee est bornee a 1980 ms")))
        << t.toStdString();
    EXPECT_TRUE(t.contains(QString::fromUtf8("La portee amont X2 desiree de la PSEL 3002 est hors de portee de sa roue "
                                             "codeuse n° 3. La valeur reglee est bornee a 2,0 ") + ohm + " HT"));
    // The two messages have different units: the delay's bound must not be printed in ohms.
    EXPECT_FALSE(t.contains("1980 " + ohm));
    EXPECT_FALSE(t.contains("Aucune non conformite"));
}
