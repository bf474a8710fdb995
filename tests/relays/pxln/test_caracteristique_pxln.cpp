/*
 * Checks the geometry, colours and draw list of the PXLN characteristic against corner points
 * worked out by hand. The fixture fills the global settings and line data, a test then draws, and
 * the assertions read two shared arrays: segments, with a fixed slot for each element, and
 * segmentsTraces, with only what was drawn. Settings changed inside a test must be followed by a
 * new trace before the arrays are read.
 */
#include "etude/etat_ligne.h"
#include "plateforme/fenetres.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "relays/modeles.h"
#include "relays/pxln/caracteristique_pxln.h"
#include "relays/pxln/etat.h"
#include "relays/pxln/frmpxln.h"
#include "etude/etat.h"
#include "etude/etat_demarre.h"
#include <QApplication>
#include <gtest/gtest.h>
#include <cmath>

namespace {

class CaracteristiquePXLN : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings are globals shared with other tests, so each test starts from a full reset.
        reglagesPXLN = {};
        auto& r = reglagesPXLN;
        phiLigne = vb::DegresEnRadians(75);
        typeLiaison = 0;
        tensionSimpleMin = 200 / std::sqrt(3.0);
        coefficientReport = 1;
        // Sets the directional ends: 115.47 kV over 1000 A is 115.47 ohm, so 100 and 57.735 at 30
        // degrees from the R axis.
        transitCourant = 1000;
        Smax = 500;
        couleurAntipompage = 0x0000FF;
        couleurMonophase = 0x00C000;
        couleurTriphase = 0xC00000;
        couleurZones = 0x008000;
        couleurDirectionnel = 0x800080;
        afficherAntipompage = afficherMonophase = afficherTriphase = afficherZones = afficherDirectionnel = -1;
        r.rmocHT = 20;
        r.bandeAntipompageHT = 5;
        // Slot 0 is unused; 40 is the forward reach and 10 the reverse one, drawn at X = -10.
        r.xZonesHT = {0, 8, 12, 16, 40, 10};
        EffacerElementsTraces();
    }
};

void Point(const Complexe& p, double re, double im)
{
    EXPECT_NEAR(p.re, re, 0.005);
    EXPECT_NEAR(p.im, im, 0.005);
}

} // namespace

TEST_F(CaracteristiquePXLN, DouzeSegmentsDansLeurOrdre)
{
    Modele(7).tracerCaracteristique();
    // Directional: the load impedance at minimum voltage, at 150 and -30 degrees.
    Point(segments[1].debut, -100, 57.735);
    Point(segments[1].fin, 100, -57.735);
    EXPECT_EQ(segments[1].couleur, couleurDirectionnel);
    // Sides lean at the 75 degree line angle: at X = 40 the right corner is 20 + 40 / tan 75 =
    // 30.72.
    const double s[5][2] = {{0, 0}, {17.32, -10}, {30.72, 40}, {-9.28, 40}, {-22.68, -10}};
    // The band of 5 widens every side: R = 20 + 5 and X from -15 to 45, so 25 + 45 / tan 75 =
    // 37.06.
    const double b[5][2] = {{0, 0}, {20.98, -15}, {37.06, 45}, {-12.94, 45}, {-29.02, -15}};
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        // Wraps 4 back to 1, so the fourth side closes the outline.
        const int j = i % 4 + 1;
        Point(segments[1 + i].debut, s[i][0], s[i][1]);
        Point(segments[1 + i].fin, s[j][0], s[j][1]);
        EXPECT_EQ(segments[1 + i].couleur, couleurTriphase);
        EXPECT_EQ(segments[1 + i].styleTrait, 0);
        Point(segments[5 + i].debut, b[i][0], b[i][1]);
        Point(segments[5 + i].fin, b[j][0], b[j][1]);
        EXPECT_EQ(segments[5 + i].couleur, couleurAntipompage);
    }
    // Zone lines run from the farthest inwards: slot 10 lies at X = 16, slot 12 at X = 8.
    Point(segments[10].debut, -15.71, 16);
    Point(segments[10].fin, 24.29, 16);
    Point(segments[12].debut, -17.86, 8);
    for (int i = 10; i <= 12; ++i) {
        EXPECT_EQ(segments[i].couleur, couleurZones);
        EXPECT_EQ(segments[i].styleTrait, 2);
        EXPECT_EQ(segments[i].epaisseurTrait, 1);
    }
    // All twelve drawn, in slot order.
    ASSERT_EQ(nbSegmentsTraces, 12);
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(segmentsTraces[i].couleur, segments[i].couleur) << i;
}

TEST_F(CaracteristiquePXLN, DirectionnelDUneLiaisonCentralePosteEtCategoriesCachees)
{
    // This link type takes its impedance from Smax: 200² / 500 = 80 ohm, with the ends swapped.
    typeLiaison = 1;
    afficherZones = 0;
    afficherMonophase = 0; // no single-phase element to hide
    TracerCaracteristiquePXLN();
    Point(segments[1].debut, 69.28, -40);
    Point(segments[1].fin, -69.28, 40);
    ASSERT_EQ(nbSegmentsTraces, 9);
    for (int i = 1; i <= nbSegmentsTraces; ++i) EXPECT_NE(segmentsTraces[i].couleur, couleurZones);

    // A load impedance beyond 1000 ohm: both ends capped; no current: the ends stay at the origin.
    typeLiaison = 0;
    // 115.47 kV over 10 A would give 11547 ohm, well past the cap.
    transitCourant = 10;
    TracerCaracteristiquePXLN();
    EXPECT_NEAR(std::hypot(segments[1].fin.re, segments[1].fin.im), 1000, 1e-9);
    EXPECT_NEAR(std::hypot(segments[1].debut.re, segments[1].debut.im), 1000, 1e-9);
    transitCourant = 0;
    TracerCaracteristiquePXLN();
    Point(segments[1].debut, 0, 0);
    Point(segments[1].fin, 0, 0);
}

TEST_F(CaracteristiquePXLN, LeTraceDechargeLaFeuilleDeReglages)
{
    reglerTout = 0;
    plateforme::Charger<frmPXLN>();
    ASSERT_TRUE(plateforme::EstChargee<frmPXLN>());
    TracerCaracteristiquePXLN();
    // Lets pending events run, so an unload deferred to the event loop is also seen.
    QApplication::processEvents();
    EXPECT_FALSE(plateforme::EstChargee<frmPXLN>());
}
