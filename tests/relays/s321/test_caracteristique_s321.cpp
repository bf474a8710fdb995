/*
 * Draws the S321 characteristic from fixed settings and compares the coordinates and colours it
 * leaves in global arrays. A preparation helper resets those globals, each test adjusts a setting
 * or two, and TracerCaracteristiqueS321 then fills segments and arcs by fixed index: segments 1 to
 * 8 for the power-swing rectangles, 9 to 24 for the quadrilaterals, arcs 1 to 4 for the circles.
 * Shapes that don't apply stay in their slots, collapsed at the origin. What is actually displayed
 * goes to segmentsTraces and arcsTraces, whose elements start at index 1.
 */
#include "etude/etat_ligne.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "relays/s321/caracteristique_s321.h"
#include "relays/s321/etat.h"
#include "etude/etat_demarre.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

// Five distinct values, so a colour alone tells which category an element was drawn for.
constexpr int32_t AP = 0x0000FF, MO = 0x00FF00, TR = 0xFF0000, ZO = 0x00FFFF, DI = 0xFF00FF;

// Must run before a test changes any setting, since it overwrites them all. The reset also leaves
// protectionAntipompee at 0, so power-swing rectangles appear only where a test sets it to -1
// afterwards.
void Preparer(int16_t mode, double degres)
{
    auto& r = reglagesS321;
    r = {};
    r.Z1 = 10;
    r.impedanceZ2 = 20;
    r.Z3 = 10;
    r.Z4 = 40;
    r.xHT = {0, 10, 20, 10, 30};
    r.r1HT = 5, r.r2HT = 6, r.r3HT = 5, r.r4HT = 8;
    r.facteurReportMonophase = 1;
    r.R1R6 = 30, r.R1L6 = 25, r.X1T6 = 60, r.X1B6 = 50;
    r.R1R5 = 27, r.R1L5 = 22, r.X1T5 = 57, r.X1B5 = 47;
    phiLigne = vb::DegresEnRadians(degres);
    modeReport = mode;
    couleurAntipompage = AP;
    couleurMonophase = MO;
    couleurTriphase = TR;
    couleurZones = ZO;
    couleurDirectionnel = DI;
    afficherAntipompage = afficherMonophase = afficherTriphase = afficherZones = afficherDirectionnel = -1;
    EffacerElementsTraces();
    // Clears what an earlier drawing left, so the checks can't pass on old elements.
    for (auto& s : segments) s = Segment{};
    for (auto& a : arcs) a = Arc{};
}

void Point(const Complexe& p, double re, double im)
{
    EXPECT_NEAR(p.re, re, 1e-9);
    EXPECT_NEAR(p.im, im, 1e-9);
}

void SegmentVaut(int i, double x1, double y1, double x2, double y2, int32_t couleur)
{
    SCOPED_TRACE(i);
    Point(segments[i].debut, x1, y1);
    Point(segments[i].fin, x2, y2);
    EXPECT_EQ(segments[i].couleur, couleur);
    EXPECT_EQ(segments[i].epaisseurTrait, 1);
}

// Compares exactly with 0, without tolerance: a very short segment near the origin is not a
// placeholder.
bool EstPlaceholder(int i) { return segments[i].debut.re == 0 && segments[i].debut.im == 0 && segments[i].fin.re == 0 && segments[i].fin.im == 0; }

} // namespace

TEST(CaracteristiqueS321, QuadrilateresEnReportMonophase)
{
    Preparer(1, 45);
    TracerCaracteristiqueS321();
    // Zone 1: T+ (15, 10), T- (5, 10), L (-2.5, 2.5), R (2.5, -2.5).
    SegmentVaut(9, 15, 10, 5, 10, ZO);
    // The left side runs at the line angle, 5 ohm from the line along R: y = x + 5 at 45 degrees.
    // It meets the perpendicular to the line through the origin, y = -x, at (-2.5, 2.5).
    SegmentVaut(10, -2.5, 2.5, 5, 10, ZO);
    SegmentVaut(11, -2.5, 2.5, 2.5, -2.5, DI);
    SegmentVaut(12, 15, 10, 2.5, -2.5, ZO);
    // The upstream zone turned through half a turn: B+ (-5, -10), B- (-15, -10).
    SegmentVaut(17, -5, -10, -15, -10, MO);
    SegmentVaut(18, -2.5, 2.5, -15, -10, MO);
    SegmentVaut(19, -2.5, 2.5, 2.5, -2.5, DI);
    SegmentVaut(20, -5, -10, 2.5, -2.5, MO);
    EXPECT_EQ(segments[21].couleur, MO); // downstream, forward
    EXPECT_NEAR(segments[21].debut.im, 30, 1e-9);
    // No circle, no power-swing rectangle.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(arcs[i].couleur, MO);
        EXPECT_EQ(arcs[i].centre.re, 0);
        EXPECT_EQ(arcs[i].debut.im, 0);
    }
    for (int i = 1; i <= 8; ++i) EXPECT_TRUE(EstPlaceholder(i)) << i;
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(segments[i].couleur, AP);

    // The single-phase factor widens the resistive half-widths; at 90 degrees rectangles.
    Preparer(1, 90);
    // The half-width becomes 5 x 2 = 10. With a vertical line the sides stand at -10 and 10 and
    // the directional side lies on the R axis.
    reglagesS321.facteurReportMonophase = 2;
    TracerCaracteristiqueS321();
    SegmentVaut(9, 10, 10, -10, 10, ZO);
    SegmentVaut(11, -10, 0, 10, 0, DI);
}

TEST(CaracteristiqueS321, CerclesEtRectanglesEnReportTriphase)
{
    Preparer(0, 60);
    reglagesS321.protectionAntipompee = -1;
    TracerCaracteristiqueS321();
    // Sine of 60 degrees. Each circle has its impedance as diameter from the origin, so Z1 = 10
    // ends at (5, 10c) with its centre halfway; start and end coincide because the circle is full.
    const double c = std::sqrt(3.0) / 2;
    Point(arcs[1].centre, 2.5, 5 * c);
    Point(arcs[1].debut, 5, 10 * c);
    Point(arcs[1].fin, 5, 10 * c);
    EXPECT_EQ(arcs[1].couleur, ZO);
    Point(arcs[3].centre, -2.5, -5 * c);
    Point(arcs[3].debut, -5, -10 * c);
    EXPECT_EQ(arcs[3].couleur, TR);
    EXPECT_EQ(arcs[4].couleur, TR);
    EXPECT_EQ(arcs[2].couleur, ZO);
    SegmentVaut(1, 30, 60, -25, 60, AP);
    SegmentVaut(2, -25, -50, -25, 60, AP);
    SegmentVaut(3, -25, -50, 30, -50, AP);
    SegmentVaut(4, 30, 60, 30, -50, AP);
    SegmentVaut(5, 27, 57, -22, 57, AP);
    for (int i = 9; i <= 24; ++i) EXPECT_TRUE(EstPlaceholder(i)) << i;
    // All drawn: 4 circles and 24 segments in the plot's lists.
    EXPECT_EQ(arcsTraces.size(), 1u + 4);
    // The count includes the 16 collapsed quadrilateral sides as well as the 8 rectangle sides.
    EXPECT_EQ(segmentsTraces.size(), 1u + 24);

    // Without power-swing blocking the rectangles are placeholders at the origin.
    Preparer(2, 60);
    TracerCaracteristiqueS321();
    for (int i = 1; i <= 8; ++i) EXPECT_TRUE(EstPlaceholder(i)) << i;
    EXPECT_EQ(arcs[4].couleur, TR);
}

TEST(CaracteristiqueS321, UnCercleImmensePasseEncoreParLOrigine)
{
    Preparer(0, 90);
    reglagesS321.Z4 = 3000;
    TracerCaracteristiqueS321();
    const Arc& a = arcs[4];
    const double rayon = std::hypot(a.debut.re - a.centre.re, a.debut.im - a.centre.im);
    // The diameter is cut from 3000 to 1000, and the centre must follow. A centre left at 1500
    // with the end at 1000 would give a radius of 500 for a distance of 1500.
    EXPECT_NEAR(std::hypot(a.centre.re, a.centre.im), rayon, 1e-9);
    EXPECT_NEAR(a.debut.im, 1000, 1e-9);
}

TEST(CaracteristiqueS321, LAngleDeTraceEstBorneEtLaCategorieCacheeNestPasTracee)
{
    // A 30-degree line is drawn at 40 degrees; the study's angle stays.
    Preparer(0, 30);
    afficherZones = 0;
    TracerCaracteristiqueS321();
    const double a = vb::DegresEnRadians(40);
    // The factor 40 is Z4 in ohms, which happens to equal the bounded angle in degrees.
    Point(arcs[4].debut, 40 * std::cos(a), 40 * std::sin(a));
    EXPECT_EQ(phiLigne, vb::DegresEnRadians(30));
    // Circles 1 and 2 are zones: not drawn.
    ASSERT_EQ(arcsTraces.size(), 1u + 2);
    for (std::size_t i = 1; i < arcsTraces.size(); ++i) EXPECT_EQ(arcsTraces[i].couleur, TR);

    Preparer(1, 45);
    afficherZones = 0;
    TracerCaracteristiqueS321();
    int directionnels = 0;
    for (std::size_t i = 1; i < segmentsTraces.size(); ++i) {
        EXPECT_NE(segmentsTraces[i].couleur, ZO);
        if (segmentsTraces[i].couleur == DI) ++directionnels;
    }
    // One directional side for each of the four quadrilaterals, still drawn although the zones'
    // other sides are hidden.
    EXPECT_EQ(directionnels, 4);
}
