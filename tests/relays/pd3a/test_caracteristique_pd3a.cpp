/*
 * Checks the segments that TracerCaracteristiquePD3A builds for the PD3A relay in the impedance
 * plane. One call fills 25 fixed slots of segments, then appends those of visible categories to
 * segmentsTraces. modeReport decides which loop is built, and a slot without a shape keeps its
 * colour and style but has zero ends. The expected corners are computed here from the set HT
 * values, separately from the tested code.
 */
#include "etude/etat_ligne.h"
#include "plateforme/fenetres.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "relays/pd3a/caracteristique_pd3a.h"
#include "relays/pd3a/etat.h"
#include "relays/pd3a/frmpd3a.h"
#include "etude/etat.h"
#include "etude/etat_demarre.h"
#include <QApplication>
#include <gtest/gtest.h>
#include <cmath>

namespace {

const double X1 = 10, X2 = 20, X3 = 30, X4 = 5, RS = 20, DP = 7.5, DX = 11;

class CaracteristiquePD3A : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto& r = reglagesPD3A;
        r = {};
        r.reactancesZones[1].regleeHT = X1;
        r.reactancesZones[2].regleeHT = X2;
        r.reactancesZones[3].regleeHT = X3;
        r.reactancesZones[4].regleeHT = X4;
        r.resistanceRegleeHT = RS;
        r.parametreAntipompage = DP;
        r.bandeReactiveAntipompage = DX;
        r.protectionAntipompee = -1;
        // The loops lean at this angle of 75 degrees and the directional line depends on phiLigne,
        // set to 80, so using one for the other would show.
        r.angleCaracteristique = 75;
        phiLigne = vb::DegresEnRadians(80);
        tensionSimpleMin = 120;
        CRt = 1.2;
        CRm = 1.5;
        coefficientReport = 1.25;
        transitCourant = 1000;
        couleurAntipompage = 0x0000FF;
        couleurMonophase = 0x00FF00;
        couleurTriphase = 0xFF0000;
        couleurZones = 0x00FFFF;
        couleurDirectionnel = 0xFF00FF;
        afficherAntipompage = afficherMonophase = afficherTriphase = afficherZones = afficherDirectionnel = -1;
        // Drawn segments add up from call to call, so the counts below need an empty list.
        EffacerElementsTraces();
    }
    static double T() { return std::tan(vb::DegresEnRadians(75)); }
    // Half-width of the multi-phase loop: 20 / 2 x (1 / (1.732 x 3.732) + 1) = 11.547 ohm.
    static double R3() { return RS / 2 * (1 / (std::sqrt(3.0) * T()) + 1); }
    // Half-width of the single-phase loop: 20 x 1.5 / 1.25 = 24 ohm.
    static double R0() { return RS * CRm / coefficientReport; }
    static void Attendre(int i, double x1, double y1, double x2, double y2, int32_t couleur, int16_t style)
    {
        SCOPED_TRACE(i);
        EXPECT_NEAR(segments[i].debut.re, x1, 1e-9);
        EXPECT_NEAR(segments[i].debut.im, y1, 1e-9);
        EXPECT_NEAR(segments[i].fin.re, x2, 1e-9);
        EXPECT_NEAR(segments[i].fin.im, y2, 1e-9);
        EXPECT_EQ(segments[i].couleur, couleur);
        EXPECT_EQ(segments[i].styleTrait, style);
        EXPECT_EQ(segments[i].epaisseurTrait, 1);
    }
    static void Vide(int i, int32_t couleur, int16_t style) { Attendre(i, 0, 0, 0, 0, couleur, style); }
    // The loop of half-width w and bottom b in slots base to base + 3.
    static void Boucle(int base, double w, double b, int32_t couleur)
    {
        // Every corner is shifted by its height over the slope, which makes the sides lean. The
        // slots are right side, top, left side and bottom, and the direction of each segment
        // counts. At the top, 30 / 3.732 = 8.04 is added.
        const double t = T();
        Attendre(base, w - b / t, -b, w + X3 / t, X3, couleur, 0);
        Attendre(base + 1, -w + X3 / t, X3, w + X3 / t, X3, couleur, 0);
        Attendre(base + 2, -w + X3 / t, X3, -w - b / t, -b, couleur, 0);
        Attendre(base + 3, w - b / t, -b, -w - b / t, -b, couleur, 0);
    }
    // The zone lines span the loop being built, so w must be the half-width of the loop for the
    // current mode. The fourth lies below the axis, at -X4.
    static void Zones(double w)
    {
        const double t = T();
        const double x[] = {X1, X2, X3};
        for (int n = 0; n < 3; ++n) Attendre(1 + n, w + x[n] / t, x[n], -w + x[n] / t, x[n], couleurZones, 1);
        Attendre(4, w - X4 / t, -X4, -w - X4 / t, -X4, couleurZones, 1);
    }
};

} // namespace

TEST_F(CaracteristiquePD3A, ReportTriphaseAvecAntipompage)
{
    for (int16_t cas : {0, 2}) {
        SCOPED_TRACE(cas);
        modeReport = cas;
        // Halving the current doubles the directional line: its half-length is 120000 / (1.2 x
        // 1000) = 100 in the first case and 200 in the second.
        transitCourant = cas == 0 ? 1000 : 500;
        TracerCaracteristiquePD3A();
        Zones(R3());
        Vide(5, couleurTriphase, 0);
        for (int i = 6; i <= 8; ++i) Vide(i, couleurAntipompage, 0);
        Boucle(9, R3(), X4, couleurTriphase);
        // Widening of the blocking loop on each side: 7.5 x 1.1547 = 8.66. That loop also goes
        // down to -(5 + 11) = -16, but its top stays at X3.
        const double dr = DP * (1 / (std::sqrt(3.0) * T()) + 1);
        Boucle(13, R3() + dr, X4 + DX, couleurAntipompage);
        for (int i = 17; i <= 20; ++i) Vide(i, couleurMonophase, 0);
        for (int i = 21; i <= 24; ++i) Vide(i, couleurZones, 1);
        // Only the directional line's length differs between the two cases: G = Vmin x 1000 / (CRt x I).
        const double g = 120 * 1000 / (1.2 * transitCourant);
        Attendre(25, g * std::cos(phiLigne + vb::PI / 2), g * std::sin(phiLigne + vb::PI / 2),
                 g * std::cos(phiLigne - vb::PI / 2), g * std::sin(phiLigne - vb::PI / 2), couleurDirectionnel, 1);
    }
    // All 25 slots go to the plot, in slot order.
    EXPECT_EQ(nbSegmentsTraces, 50);
    EXPECT_EQ(segmentsTraces[25 + 9].couleur, couleurTriphase);
}

// In mode 1 the blocking loop stays empty even though the blocking is on, and slots 5 to 12 all
// carry the multi-phase colour.
TEST_F(CaracteristiquePD3A, ReportMonophaseSeulementLaBoucleMonophasee)
{
    modeReport = 1;
    TracerCaracteristiquePD3A();
    Zones(R0());
    for (int i = 5; i <= 12; ++i) Vide(i, couleurTriphase, 0);
    for (int i = 13; i <= 16; ++i) Vide(i, couleurAntipompage, 0);
    Boucle(17, R0(), X4, couleurMonophase);
}

TEST_F(CaracteristiquePD3A, SansAntipompageNiCategorieCachee)
{
    reglagesPD3A.protectionAntipompee = 0;
    modeReport = 0;
    afficherTriphase = 0;
    TracerCaracteristiquePD3A();
    for (int i : {6, 7, 8, 13, 14, 15, 16}) Vide(i, couleurAntipompage, 0);
    // The hidden multi-phase slots are built but neither drawn nor kept for printing.
    Boucle(9, R3(), X4, couleurTriphase);
    // Slot 5 is empty but has the multi-phase colour, so it is hidden along with the four sides in
    // slots 9 to 12.
    EXPECT_EQ(nbSegmentsTraces, 25 - 5);
    for (int i = 1; i <= nbSegmentsTraces; ++i) EXPECT_NE(segmentsTraces[i].couleur, couleurTriphase) << i;
}

TEST_F(CaracteristiquePD3A, AngleDroitCotesVerticauxEtPointBorne)
{
    modeReport = 0;
    // The tangent of 90 degrees is huge, so the offset of each corner falls to almost nothing and
    // the sides stand upright.
    reglagesPD3A.angleCaracteristique = 90;
    reglagesPD3A.resistanceRegleeHT = 5000; // a loop far beyond the plane: real parts held at 1000
    TracerCaracteristiquePD3A();
    EXPECT_NEAR(segments[9].debut.re, segments[9].fin.re, 1e-9);
    // The half-width would be about 5000 / 2 = 2500. Only the real part is held, and the height
    // stays at X3.
    EXPECT_EQ(segments[9].debut.re, 1000);
    EXPECT_EQ(segments[11].debut.re, -1000);
    EXPECT_EQ(segments[9].fin.im, X3);
}

TEST_F(CaracteristiquePD3A, LeTraceDechargeLeFormulaire)
{
    plateforme::Charger<frmPD3A>();
    modeReport = 0;
    TracerCaracteristiquePD3A();
    EXPECT_FALSE(plateforme::EstChargee<frmPD3A>());
    // Handles pending Qt events inside this test so that they do not run during the next one.
    QApplication::processEvents();
}
