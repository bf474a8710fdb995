/*
 * Checks the geometry TracerCaracteristiquePXLC builds from global settings: the start-up arcs,
 * the zone and directional lines, and the PSEL quadrilateral. Each test adjusts the fixture's
 * settings, runs the trace, then compares the arc and segment tables with values worked out by
 * hand, and the drawn counts with what the display flags and options allow. The tables and counts
 * are global, so a test that traces twice calls EffacerElementsTraces before the second run.
 */
#include "etude/etat_ligne.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "relays/pxlc/caracteristique_pxlc.h"
#include "relays/pxlc/etat.h"
#include "etude/etat_demarre.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

class CaracteristiquePXLC : public ::testing::Test {
protected:
    void SetUp() override
    {
        reglagesPXLC = {};
        auto& r = reglagesPXLC;
        // BT reaches are doubled by this ratio: zone 4 at 10 becomes X4 = 20 and zone 5 at 5
        // becomes X5 = 10.
        rapportImpedance = 2;
        phiLigne = vb::DegresEnRadians(80);
        tensionSimpleMin = 120;
        coefficientReport = 1.2;
        CRm = 1.8;
        transitCourant = 1000;
        modeReport = 0;
        courantSecondaireTC = 5;
        // Distinct colours let a test tell from an entry's colour which category it belongs to.
        couleurAntipompage = 0x0000FF;
        couleurMonophase = 0x00C000;
        couleurTriphase = 0xC00000;
        couleurZones = 0x008000;
        couleurDirectionnel = 0x800080;
        afficherAntipompage = afficherMonophase = afficherTriphase = afficherZones = afficherDirectionnel = -1;
        r.deltaAntipompage = 0.2;
        // Index 0 is a filler, zones being numbered from 1; the HT values are left for the trace
        // to derive.
        const double bt[6] = {0, 4, 6, 0, 10, 5};
        for (int n = 1; n <= 5; ++n) r.reactancesZones[n].regleeBT = bt[n];
        r.porteesMiseEnRoute[4] = 25;
        // R is given directly in HT, while the two X reaches are BT and become 16 and 6 on the
        // plot.
        r.pselRRegleHT = 20;
        r.pselXAvalRegleBT = 8;
        r.pselXAmontRegleBT = 3;
        r.pselTetaRegle = 60;
        EffacerElementsTraces();
    }
};

// A result of 0 means the arc's start and centre coincide, which is how the tests recognise a zero
// arc.
double Rayon(const Arc& a) { return std::hypot(a.debut.re - a.centre.re, a.debut.im - a.centre.im); }

} // namespace

TEST_F(CaracteristiquePXLC, CerclesPolyphasesZonesEtDirectionnel)
{
    TracerCaracteristiquePXLC();
    const double r3 = std::sqrt(3.0), x4 = 20, x5 = 10;
    EXPECT_EQ(reglagesPXLC.reactancesZones[4].regleeHT, 20);
    // The polyphase circle: diameter on the 60 degree axis, reaching X4 forward.
    EXPECT_NEAR(arcs[2].centre.re, (x4 - x5) / (2 * r3), 1e-12);
    EXPECT_NEAR(arcs[2].centre.im, (x4 - x5) / 2, 1e-12);
    EXPECT_NEAR(arcs[2].debut.im, x4, 1e-12);
    EXPECT_NEAR(Rayon(arcs[2]), (x4 + x5) / r3, 1e-12);
    EXPECT_EQ(arcs[2].couleur, couleurTriphase);
    // The power-swing circle is concentric, through Zps on the line angle.
    EXPECT_NEAR(arcs[4].centre.re, arcs[2].centre.re, 1e-12);
    EXPECT_NEAR(arcs[4].debut.re, 25 * std::cos(phiLigne), 1e-12);
    EXPECT_EQ(arcs[4].couleur, couleurAntipompage);
    // In mode 0 the single-phase arc is reduced to a point, yet it still counts among the four
    // arcs below.
    EXPECT_EQ(Rayon(arcs[1]), 0);
    // Zone 1 at X1 = 8 ohm HT, cut at the polyphase circle.
    const double rayon = (x4 + x5) / r3, xc = (x4 - x5) / r3 / 2, yc = (x4 - x5) / 2;
    // Half chord at height 8: sqrt(300 - 9) = 17.06, so the line runs from 19.95 down to -14.17.
    const double h = std::sqrt(rayon * rayon - (8 - yc) * (8 - yc));
    EXPECT_NEAR(segments[1].debut.re, xc + h, 1e-12);
    EXPECT_NEAR(segments[1].fin.re, xc - h, 1e-12);
    EXPECT_EQ(segments[1].debut.im, 8);
    EXPECT_EQ(segments[1].styleTrait, 2);
    // The directional line: the load impedance on each side, perpendicular to the line.
    const double zc = 1000 * 120 / (1.2 * 1000);
    EXPECT_NEAR(std::hypot(segments[3].debut.re, segments[3].debut.im), zc, 1e-9);
    // A zero scalar product with the line's direction proves the right angle.
    EXPECT_NEAR(segments[3].debut.re * std::cos(phiLigne) + segments[3].debut.im * std::sin(phiLigne), 0, 1e-9);
    EXPECT_EQ(segments[3].styleTrait, 1);
    // Drawn: the four arcs, the three lines; no PSEL without the option.
    EXPECT_EQ(nbArcsTraces, 4);
    EXPECT_EQ(nbSegmentsTraces, 3);
}

TEST_F(CaracteristiquePXLC, QuadrilatereDeLaPSEL)
{
    reglagesPXLC.pselTracee = -1;
    afficherAntipompage = afficherMonophase = afficherTriphase = afficherZones = afficherDirectionnel = 0;
    TracerCaracteristiquePXLC();
    // With tan 60 = 1.732, S1 is at 20 + 16 / 1.732 = 29.24 and S2 at 20 - 6 / 1.732 = 16.54.
    const double t = std::tan(vb::DegresEnRadians(60));
    // S1 to S2, the right side through +R.
    EXPECT_NEAR(segments[4].debut.re, 20 + 16 / t, 1e-9);
    EXPECT_NEAR(segments[4].debut.im, 16, 1e-12);
    EXPECT_NEAR(segments[4].fin.re, 20 - 6 / t, 1e-9);
    EXPECT_NEAR(segments[4].fin.im, -6, 1e-12);
    EXPECT_NEAR(segments[6].debut.re, -20 - 6 / t, 1e-9); // S4
    EXPECT_EQ(segments[7].couleur, couleurDirectionnel);
    // Drawn even with every category hidden.
    EXPECT_EQ(nbArcsTraces, 0);
    EXPECT_EQ(nbSegmentsTraces, 4);

    // With In = 1 A never.
    EffacerElementsTraces();
    courantSecondaireTC = 1;
    TracerCaracteristiquePXLC();
    EXPECT_EQ(nbSegmentsTraces, 0);
}

TEST_F(CaracteristiquePXLC, ReportMonophaseCercleMonophaseSeul)
{
    modeReport = 1;
    reglagesPXLC.pselTracee = -1;
    TracerCaracteristiquePXLC();
    // k = 1.5 puts the circle between -30 and 60 on the X axis: centre 15, radius 45.
    const double k = 1.8 / 1.2;
    EXPECT_NEAR(arcs[1].centre.im, 10 * k, 1e-12);
    EXPECT_NEAR(arcs[1].debut.im, 40 * k, 1e-12);
    EXPECT_EQ(arcs[1].couleur, couleurMonophase);
    EXPECT_EQ(Rayon(arcs[2]), 0);
    EXPECT_EQ(Rayon(arcs[4]), 0);
    const double h = std::sqrt(std::pow(30 * k, 2) - std::pow(8 - 10 * k, 2));
    EXPECT_NEAR(segments[1].debut.re, h, 1e-9);
    EXPECT_NEAR(segments[1].fin.re, -h, 1e-9);
    EXPECT_EQ(nbSegmentsTraces, 3); // no PSEL
    // delta 0: the power-swing arc is a zero arc, still drawn.
    EffacerElementsTraces();
    // Mode 0 is needed here: in mode 1 arc 4 was already zero with a delta of 0.2, so its zero
    // would prove nothing about delta.
    modeReport = 0;
    reglagesPXLC.deltaAntipompage = 0;
    TracerCaracteristiquePXLC();
    EXPECT_EQ(Rayon(arcs[4]), 0);
    EXPECT_EQ(arcs[4].couleur, couleurAntipompage);
    EXPECT_EQ(nbArcsTraces, 4);
}
