/*
 * Prints the REL 100 settings report to a PDF and checks the text and page count that come back.
 * The fixture fills the global study and relay state that the printing code reads; a test then
 * changes a few of those globals and calls Imprimer, in that order, since the returned text
 * reflects the state at that moment. The expected strings pin the conversion between BT and HT
 * ohms, the decimal comma, the percentages of line reactance and the phrase chosen for several
 * options.
 */
#include "etude/etat_ligne.h"
#include "plateforme/format.h"
#include "plateforme/vb.h"
#include "print/impression_test.h"
#include "relays/rel100/etat.h"
#include "relays/rel100/rapport_rel100.h"
#include <QFile>
#include <gtest/gtest.h>
#include <cmath>

namespace {

// Sets up a study whose figures are easy to check by hand: HT ohms are twice BT ohms and the line
// reactance is 20. Flags hold -1 for true and 0 for false.
class RapportREL100 : public EtudeImprimee {
protected:
    void SetUp() override
    {
        // The base set-up runs first so that the values assigned below are the ones left in the
        // globals when a test starts.
        EtudeImprimee::SetUp();
        typeProtection = 9;
        nomsProtections[9] = "REL 100";
        rapportImpedance = 2;
        xLigne = 20;
        zLigne = 20.7;
        rLigne = 5.36;
        longueurLigne = 50;
        phiLigne = vb::DegresEnRadians(75);
        auto& r = reglagesREL100;
        r = {};
        // The rn fields feed the single-phase rows and the r fields the polyphase ones. Group 3
        // serves two labels: r3 prints as the downstream starting limit, kn3 as the third-zone
        // earth coefficient.
        r.rn1BT = 12, r.rn1HT = 24, r.r1BT = 10, r.r1HT = 20, r.kn1 = 0.8;
        r.rn2BT = 14, r.rn2HT = 28, r.r2BT = 0, r.r2HT = 0, r.kn2 = 0.8;
        r.rn3BT = 16, r.rn3HT = 32, r.r3BT = 18.5, r.r3HT = 37, r.kn3 = 0.75;
        r.rn4BT = 8, r.rn4HT = 16, r.r4BT = 9, r.r4HT = 18, r.kn4 = 0.8;
        r.xZones = {0, 8, 15, 18.75, 8.75, 0};
        // The selector reactance is held on the BT side and its resistance on the HT side, so the
        // report multiplies one by 2 (28,13 gives 56,25) and divides the other (76,38 gives
        // 38,19).
        r.xSelecteurPhaseBT = 28.125;
        r.rSelecteurPhaseHT = 76.375;
        r.io3 = 20;
        r.rapportRX = 1.5;
        r.temporisations = {0, 300, 600, 900, 1200, 0, 0, 0, 0};
        r.teleactionPresente = -1;
        r.porteeReduite = 0;
        r.verrouillageZone1Independante = -1;
        r.monoAutorise = -1;
        r.monoZone1Seule = 0;
        r.parametreAntipompage = 1.25f;
        // With each flag cleared, a diagnostic message appears only if the test raises its flag.
        drapeauxDiagnostic.fill(0);
    }
    static QString Imprimer() { return ImprimerRapport(ImprimerReglagesREL100); }
};

} // namespace

TEST_F(RapportREL100, TroisPagesAvecLesValeursReglees)
{
    // Flag 57 selects the message about the third zone, and the value at the same index supplies
    // the figure printed in it, 18 becoming 18,0.
    drapeauxDiagnostic[57] = -1;
    valeursDiagnostic[57] = 18;
    const QString t = Imprimer();
    EXPECT_EQ(pdf::NombrePages(Dernier()), 3);
    EXPECT_EQ(numeroPage, 3);
    EXPECT_TRUE(t.contains("La troisieme zone est inferieure a 1,2 fois la deuxieme zone, soit 18,0 \u2126 HT"));
    EXPECT_FALSE(t.contains("Aucune non conformite"));
    EXPECT_TRUE(t.contains("protection antipompee"));
    EXPECT_FALSE(t.contains("non antipompee"));
    const QString o = QStringLiteral(" \u2126/ph.");
    EXPECT_EQ(Ligne(t, "Resistance monophasee de premiere zone"),
              "Resistance monophasee de premiere zone 12" + o + " 24" + o);
    // A zero value leaves its column empty, its unit is printed.
    EXPECT_EQ(Ligne(t, "Resistance polyphasee de deuxieme zone"),
              "Resistance polyphasee de deuxieme zone" + o + o);
    // BT 8 becomes HT 16, and the percentage compares the HT value with xLigne: 16 / 20 = 80 %.
    EXPECT_EQ(Ligne(t, "Reactance de premiere zone"), "Reactance de premiere zone 8" + o + " 16" + o + " 80,00 % XL");
    EXPECT_EQ(Ligne(t, "Limite reactive de mise en route aval"),
              "Limite reactive de mise en route aval 18,75" + o + " 37,50" + o + " 187,50 % XL");
    EXPECT_EQ(Ligne(t, "Limite resistive polyphasee de mise en route aval"),
              "Limite resistive polyphasee de mise en route aval 18,50" + o + " 37" + o);
    EXPECT_EQ(Ligne(t, "Coefficient de terre de troisieme zone"), "Coefficient de terre de troisieme zone 0,75");
    EXPECT_EQ(Ligne(t, "Limite resistive du selecteur de phase"),
              "Limite resistive du selecteur de phase 38,19" + o + " 76,38" + o);
    EXPECT_EQ(Ligne(t, "Limite reactive du selecteur de phase"),
              "Limite reactive du selecteur de phase 28,13" + o + " 56,25" + o);
    EXPECT_EQ(Ligne(t, "Relais de courant terre"), QStringLiteral("Relais de courant terre 20%"));

    // Page 3.
    EXPECT_EQ(Ligne(t, "Resistance maximale detectable au poste"),
              "Resistance maximale detectable au poste 12" + o + " 24" + o);
    // The line's resistance Z cos(phi), with the earth return of zone 1: 24 - 20,7 cos 75 x 1,8.
    const double ht = 24 - 20.7 * std::cos(phiLigne) * 1.8;
    // With these inputs HT is about 14,36 and BT about 7,18. Taking the rounded rLigne of 5.36
    // instead of zLigne times the cosine would print 14,35 on the HT side.
    EXPECT_EQ(Ligne(t, "detectable a l'autre extremite"),
              "Resistance maximale detectable a l'autre extremite " +
                  plateforme::FormaterNombre(ht / 2, "##0.00") + o + " " + plateforme::FormaterNombre(ht, "##0.00") + o);
    EXPECT_EQ(Ligne(t, "Rapport R/X"), QStringLiteral("Rapport R/X 1,50"));
    EXPECT_EQ(Ligne(t, "Temporisation 1er stade"), QStringLiteral("Temporisation 1er stade 300 ms"));
    EXPECT_EQ(Ligne(t, "Temporisation mise en route"), QStringLiteral("Temporisation mise en route 1200 ms"));
    EXPECT_TRUE(t.contains("verrouillage avec premiere zone independante"));
    EXPECT_TRUE(t.contains("declenchement monophase autorise en premiere et deuxieme zone"));
}

TEST_F(RapportREL100, SeulementLesReglagesEtCasLimites)
{
    // Only the third part is requested, so neither the diagnostics nor the rows of the second page
    // may appear.
    partiesImpression = {0, 0, -1};
    reglagesREL100.parametreAntipompage = 1.0f;
    reglagesREL100.teleactionPresente = 0;
    reglagesREL100.porteeReduite = -1;
    // A cleared main flag wins over its sub-option: monoZone1Seule is set here, yet the text must
    // say that single-phase tripping is not authorised. The teleaction pair above works the same
    // way.
    reglagesREL100.monoAutorise = 0;
    reglagesREL100.monoZone1Seule = -1;
    reglagesREL100.io3 = 12.5;
    const QString t = Imprimer();
    EXPECT_EQ(pdf::NombrePages(Dernier()), 1);
    // The page number follows the part printed, not the count of sheets: one page comes out,
    // numbered 3.
    EXPECT_EQ(numeroPage, 3);
    EXPECT_FALSE(t.contains("Diagnostics"));
    EXPECT_FALSE(t.contains("antipompee"));
    EXPECT_FALSE(t.contains("Relais de courant terre"));
    EXPECT_TRUE(t.contains("Resistance maximale detectable au poste"));
    EXPECT_TRUE(t.contains("pas de teleaction"));
    EXPECT_TRUE(t.contains("le declenchement monophase n'est pas autorise"));
}

TEST_F(RapportREL100, LigneSansReactanceEtAutresVariantes)
{
    partiesImpression = {0, -1, -1};
    xLigne = 0; // the reactance rows are left out whole
    reglagesREL100.parametreAntipompage = 1.0f;
    reglagesREL100.porteeReduite = -1;
    reglagesREL100.monoZone1Seule = -1;
    reglagesREL100.io3 = 12.5;
    const QString t = Imprimer();
    EXPECT_TRUE(t.contains("protection non antipompee"));
    EXPECT_FALSE(t.contains("Reactance de premiere zone"));
    EXPECT_FALSE(t.contains("Limite reactive de mise en route amont"));
    // This row carries no percentage of line reactance, so it stays when xLigne is 0.
    EXPECT_TRUE(t.contains("Limite reactive du selecteur de phase"));
    // A fractional setting gets two decimals, while the whole value 20 prints as 20%.
    EXPECT_EQ(Ligne(t, "Relais de courant terre"), QStringLiteral("Relais de courant terre 12,50%"));
    EXPECT_TRUE(t.contains("acceleration de stade"));
    EXPECT_TRUE(t.contains("declenchement monophase autorise en premiere zone"));
}
