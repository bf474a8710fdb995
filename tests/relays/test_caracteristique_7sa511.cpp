#include "etude/etat_ligne.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "relays/7sa511/caracteristique_7sa511.h"
#include "relays/7sa511/etat.h"
#include "etude/etat_demarre.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

const double T30 = std::tan(vb::PI / 6);

void Preparer(double ra1, double ra2, double xv, double xm, double bande)
{
    auto& r = reglages7SA511;
    r = {};
    r.ra1BT = ra1;
    r.ra2BT = ra2;
    r.xMiseEnRouteAvalBT = xv;
    r.xMiseEnRouteAmontBT = xm;
    r.bandeAntipompageBT = bande;
    r.phia = r.phiae = vb::PI / 6;
    r.xZones[1] = 8;
    r.xZones[2] = 20;
    r.r1PhaseTerreBT = 10;
    r.r2PhaseTerreBT = 20;
    rapportImpedance = 2;
    couleurAntipompage = 0x0000FF;
    couleurMonophase = 0x00FF00;
    couleurTriphase = 0xFF0000;
    couleurZones = 0x00FFFF;
    couleurDirectionnel = 0xFF00FF;
    // Every category shown, as the main window's load leaves them.
    afficherAntipompage = afficherMonophase = afficherTriphase = afficherZones = afficherDirectionnel = -1;
    EffacerElementsTraces();
}

void AttendreSegment(int i, double x1, double y1, double x2, double y2)
{
    SCOPED_TRACE(i);
    EXPECT_NEAR(segments[i].debut.re, x1, 1e-6);
    EXPECT_NEAR(segments[i].debut.im, y1, 1e-6);
    EXPECT_NEAR(segments[i].fin.re, x2, 1e-6);
    EXPECT_NEAR(segments[i].fin.im, y2, 1e-6);
}

std::vector<int> Valides()
{
    std::vector<int> v;
    for (int i = 1; i <= 100; ++i)
        if (segmentValide[i] != 0) v.push_back(i);
    return v;
}

} // namespace

// RA2 tan PHIA below X+A: nothing cut at the top; the lower step lies below -(X-A): the bottom runs
// between the RA1 sides. The power-swing polygon is cut at its bottom steps instead.
TEST(Caracteristique7SA511, HautEntierEtBasCoupeSurRA1)
{
    Preparer(10, 20, 15, 5, 2);
    TracerCaracteristique7SA511();
    AttendreSegment(1, -40, 30, 40, 30);
    AttendreSegment(2, -40, 30, -40, 40 * T30);
    AttendreSegment(12, -20, -10, 20, -10);
    AttendreSegment(6, -20, 20 * T30, -20, -10);
    AttendreSegment(7, 20, 20 * T30, 20, -10);
    // Power swing: d = 4 ohm HT, top at 34, bottom at -14 crossing the shifted 210/330 degree steps.
    AttendreSegment(41, -44, 34, 44, 34);
    const double x = 4 + 14 / T30;
    AttendreSegment(52, -x, -14, x, -14);
    AttendreSegment(48, -24, -20 * T30, -x, -14);
    AttendreSegment(49, 24, -20 * T30, x, -14);
    // Zone 1 (16 ohm HT) lies inside the start-up range, zone 2 (40) above it.
    AttendreSegment(14, -16 / T30, 16, 20, 16);
    AttendreSegment(16, 20, -20 * T30, 20, 16);
    EXPECT_EQ(segments[14].couleur, couleurZones);
    EXPECT_EQ(segments[14].styleTrait, 2);
    AttendreSegment(33, -40, 40 * T30, 40, -40 * T30);
    EXPECT_EQ(segments[33].styleTrait, 1);
    const std::vector<int> attendus{1, 2, 3, 4, 5, 6, 7, 12, 14, 16, 33, 41, 42, 43, 44, 45, 46, 47, 48, 49, 52};
    EXPECT_EQ(Valides(), attendus);
    EXPECT_EQ(nbSegmentsTraces, 21);
    EXPECT_EQ(segmentsTraces[8].debut.im, segments[12].debut.im); // drawn in entry order
}

// RA1 tan PHIA at or above X+A: the top runs between the RA1 sides; the bottom line crosses the lower
// steps. With dR = 0 the power-swing polygon lies on the start-up polygon.
TEST(Caracteristique7SA511, HautCoupeSurRA1EtBasSurLesMarches)
{
    Preparer(30, 40, 15, 20, 0);
    TracerCaracteristique7SA511();
    AttendreSegment(1, -60, 30, 60, 30);
    AttendreSegment(6, -60, 30, -60, -60 * T30);
    AttendreSegment(12, -40 / T30, -40, 40 / T30, -40);
    AttendreSegment(8, -60, -60 * T30, -40 / T30, -40);
    for (int i = 1; i <= 12; ++i) {
        SCOPED_TRACE(i);
        AttendreSegment(40 + i, segments[i].debut.re, segments[i].debut.im, segments[i].fin.re, segments[i].fin.im);
        EXPECT_EQ(segmentValide[40 + i], segmentValide[i]);
    }
    const std::vector<int> attendus{1, 6, 7, 8, 9, 12, 14, 16, 33, 41, 46, 47, 48, 49, 52};
    EXPECT_EQ(Valides(), attendus);
}

// The top line crossing the upper steps: entries 2 and 3 hidden, the steps end on the top line.
TEST(Caracteristique7SA511, HautCoupeSurLesMarches)
{
    Preparer(10, 40, 15, 40, 1);
    reglages7SA511.xZones[2] = 12;
    TracerCaracteristique7SA511();
    AttendreSegment(1, -30 / T30, 30, 30 / T30, 30);
    AttendreSegment(5, 20, 20 * T30, 30 / T30, 30);
    EXPECT_EQ(segmentValide[2], 0);
    EXPECT_EQ(segmentValide[3], 0);
    EXPECT_EQ(segmentValide[4], -1);
    // Zone 2 at 24 ohm HT is inside the start-up range.
    EXPECT_EQ(segmentValide[15], -1);
    EXPECT_EQ(segmentValide[17], -1);
}

TEST(Caracteristique7SA511, ZoneHorsMiseEnRouteEtCategorieMasquee)
{
    Preparer(10, 20, 15, 5, 2);
    reglages7SA511.xZones[1] = 15; // exactly X+A: not strictly inside
    afficherZones = 0;
    afficherAntipompage = 0;
    TracerCaracteristique7SA511();
    EXPECT_EQ(segmentValide[14], 0);
    EXPECT_EQ(segmentValide[16], 0);
    // Only the start-up polygon (8 entries) and the directional line are drawn and listed.
    EXPECT_EQ(nbSegmentsTraces, 9);
    for (int i = 1; i <= nbSegmentsTraces; ++i) {
        EXPECT_NE(segmentsTraces[i].couleur, couleurZones);
        EXPECT_NE(segmentsTraces[i].couleur, couleurAntipompage);
    }
    afficherZones = afficherAntipompage = -1;
}

TEST(Caracteristique7SA511, AngleDirectionnelNulNArretePasLaConstruction)
{
    Preparer(10, 20, 15, 5, 2);
    reglages7SA511.phiae = 0;
    TracerCaracteristique7SA511();
    EXPECT_TRUE(std::isfinite(segments[14].debut.re));
    EXPECT_GT(nbSegmentsTraces, 0);
}
