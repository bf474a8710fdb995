/*
 * Checks the geometry that TracerCaracteristiqueREZ1 derives from the primary settings. It fills
 * the global segment and arc arrays, the two power-swing quadrilaterals first and then the zones
 * one after another, and passes visible categories on to the display lists. Preparer() has to run
 * before each trace, as it resets settings, arrays and lists; a test then changes the one setting
 * it is about.
 */
#include "etude/etat_ligne.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "relays/rez1/caracteristique_rez1.h"
#include "relays/rez1/etat.h"
#include "etude/etat_demarre.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

constexpr int32_t AP = 0x0000FF, MO = 0x00FF00, TR = 0xFF0000, ZO = 0x00FFFF, DI = 0xFF00FF;
// The expected coordinates are written with four decimals, so they cannot be matched more closely
// than this.
constexpr double E = 1e-4;

// Rp 20, Xp 30, angle 75; every zone X 10, R 3, forward, BCC off.
void Preparer(int16_t mode)
{
    auto& r = reglagesREZ1;
    r = {};
    r.angleCaracteristique = 75;
    r.rpHT = 20;
    r.xpHT = 30;
    // The even places hold the primary reactances of zones 1 to 3; zone E has its own field.
    r.reactancesZonesBTHT = {0, 0, 10, 0, 10, 0, 10, 0, 0};
    r.xEHT = 10;
    r.r1HT = r.r2HT = r.r3HT = r.rEHT = 3;
    r.rez1DirectionAval = {0, -1, -1, -1, -1};
    modeReport = mode;
    couleurAntipompage = AP;
    couleurMonophase = MO;
    couleurTriphase = TR;
    couleurZones = ZO;
    couleurDirectionnel = DI;
    afficherAntipompage = afficherMonophase = afficherTriphase = afficherZones = afficherDirectionnel = -1;
    EffacerElementsTraces();
    for (auto& s : segments) s = Segment{};
    for (auto& a : arcs) a = Arc{};
    // A mark well past the segments in use, to show that the trace leaves the rest of the array
    // alone.
    segments[40].couleur = 12345;
}

void Point(const Complexe& p, double re, double im, const char* quoi)
{
    EXPECT_NEAR(p.re, re, E) << quoi;
    EXPECT_NEAR(p.im, im, E) << quoi;
}

void Seg(int i, double x1, double y1, double x2, double y2, int32_t couleur = ZO)
{
    // Names the segment in a failure message, since the failing line lies in a shared helper.
    SCOPED_TRACE(i);
    Point(segments[i].debut, x1, y1, "debut");
    Point(segments[i].fin, x2, y2, "fin");
    EXPECT_EQ(segments[i].couleur, couleur);
    EXPECT_EQ(segments[i].styleTrait, 0);
    EXPECT_EQ(segments[i].epaisseurTrait, 1);
}

void ArcZ(int i, double cx, double cy, double x1, double y1, double x2, double y2)
{
    SCOPED_TRACE(i);
    Point(arcs[i].centre, cx, cy, "centre");
    Point(arcs[i].debut, x1, y1, "debut");
    Point(arcs[i].fin, x2, y2, "fin");
    EXPECT_EQ(arcs[i].couleur, ZO);
}

} // namespace

TEST(CaracteristiqueREZ1, DeuxQuadrilateresDAntipompage)
{
    for (int16_t mode : {0, 2}) {
        Preparer(mode);
        TracerCaracteristiqueREZ1();
        // Sides lean at 75 degrees through R = 20 on the axis: 30 / tan 75 = 8.0385, so the
        // corners are at 20 - 8.0385 and 20 + 8.0385.
        Seg(1, 11.9615, -30, 28.0385, 30, AP);
        Seg(2, 28.0385, 30, -11.9615, 30, AP);
        Seg(3, -11.9615, 30, -28.0385, -30, AP);
        Seg(4, -28.0385, -30, 11.9615, -30, AP);
        // The inner quadrilateral is 0.8 of the outer one: 11.9615 becomes 9.5692 and 30 becomes
        // 24.
        Seg(5, 9.5692, -24, 22.4308, 24, AP);
        Seg(8, -22.4308, -24, 9.5692, -24, AP);
        Seg(9, 2.6795, 10, 5.5839, 9.6434); // zone 1's top
    }
    // Four zones in the union case: 8 + 4 x 4 segments, 4 x 2 arcs; nothing beyond is touched.
    EXPECT_EQ(nbSegmentsTraces, 24);
    EXPECT_EQ(nbArcsTraces, 8);
    EXPECT_EQ(segments[40].couleur, 12345);
}

TEST(CaracteristiqueREZ1, ReportMonophaseSansQuadrilatere)
{
    Preparer(1);
    TracerCaracteristiqueREZ1();
    // The eight places are still used, shrunk to the origin, so zone 1 keeps starting at segment
    // 9.
    for (int i = 1; i <= 8; ++i) Seg(i, 0, 0, 0, 0, AP);
    Seg(9, 2.6795, 10, 5.5839, 9.6434);
}

TEST(CaracteristiqueREZ1, ZoneAvalDansSesTroisCas)
{
    // Union: the parts of the reach line outside the circle, and the bulge.
    Preparer(1);
    TracerCaracteristiqueREZ1();
    // The top starts at the reach point, 10 / tan 75 = 2.6795, and falls 7 degrees to the line
    // leaning through R = 3. Since 3 is less than X / 2 = 5, the circle bulges past that line.
    Seg(9, 2.6795, 10, 5.5839, 9.6434);
    Seg(10, 0, 0, 2.9044, -0.3566);
    Seg(11, 5.2489, 8.3931, 5.5839, 9.6434);
    Seg(12, 3.0286, 0.1069, 2.9044, -0.3566);
    ArcZ(1, 1.3397, 5, 3.0286, 0.1069, 5.2489, 8.3931);
    ArcZ(2, 1.3397, 5, 2.6795, 10, 0, 0);

    // Cut: the whole reach line, the chord on the opposite line.
    Preparer(1);
    reglagesREZ1.rez1ModeBCC[1] = 1;
    TracerCaracteristiqueREZ1();
    Seg(11, 2.9044, -0.3566, 5.5839, 9.6434);
    // The chord lies on the line through R = -3, the mirror of the resistive side.
    Seg(12, -2.5694, 1.6069, -0.3491, 9.8931);
    ArcZ(1, 1.3397, 5, 2.6795, 10, -0.3491, 9.8931);
    ArcZ(2, 1.3397, 5, -2.5694, 1.6069, 0, 0);

    // Plain, X / 2 equal to R, BCC on all the same.
    Preparer(1);
    reglagesREZ1.rez1ModeBCC[1] = 1;
    reglagesREZ1.r1HT = 5;
    TracerCaracteristiqueREZ1();
    // Joins the free ends of the bottom and top edges, whatever their position.
    Seg(11, segments[10].fin.re, segments[10].fin.im, segments[9].fin.re, segments[9].fin.im);
    ArcZ(1, 1.3397, 5, 2.6795, 10, 0, 0);
    Seg(12, 2.6795, 10, segments[12].fin.re, segments[12].fin.im); // zone 2's top follows
    // A plain zone has a single arc, the three others two each. It also has one segment fewer,
    // which moves the following zones up by one.
    EXPECT_EQ(nbArcsTraces, 7);
}

TEST(CaracteristiqueREZ1, ZoneAmontRetourneeAutourDeLOrigine)
{
    Preparer(1);
    reglagesREZ1.rez1DirectionAval[1] = 0;
    TracerCaracteristiqueREZ1();
    Seg(9, -2.6795, -10, -5.5839, -9.6434);
    // This edge points to 165 degrees, 75 + 90, so a reverse zone is not just the forward one
    // turned round.
    Seg(10, 0, 0, -2.7990, 0.75); // perpendicular to the characteristic angle
    // In a reverse zone the half circle comes first and the bulge second, the opposite of the
    // forward order.
    ArcZ(1, -1.3397, -5, -2.6795, -10, 0, 0);
    Seg(11, -3.0286, -0.1069, -2.7990, 0.75);
    Seg(12, -5.2489, -8.3931, -5.5839, -9.6434);
    ArcZ(2, -1.3397, -5, -3.0286, -0.1069, -5.2489, -8.3931);

    Preparer(1);
    reglagesREZ1.rez1DirectionAval[1] = 0;
    reglagesREZ1.rez1ModeBCC[1] = 1;
    TracerCaracteristiqueREZ1();
    Seg(11, -2.7990, 0.75, -5.5839, -9.6434);
    Seg(12, 0.3491, -9.8931, 2.5694, -1.6069);
    ArcZ(1, -1.3397, -5, -2.6795, -10, 0.3491, -9.8931);
    ArcZ(2, -1.3397, -5, 2.5694, -1.6069, 0, 0);
}

TEST(CaracteristiqueREZ1, UneZoneTresLongueResteAccrocheeALOrigine)
{
    Preparer(1);
    reglagesREZ1.reactancesZonesBTHT[2] = 3000; // its far point would lie beyond 1000 ohm
    // More than X / 2 = 1500, so the zone is plain and its first arc is the half circle measured
    // below.
    reglagesREZ1.r1HT = 2000;
    TracerCaracteristiqueREZ1();
    const Arc& demiCercle = arcs[1];
    const double rayon = std::hypot(demiCercle.debut.re - demiCercle.centre.re, demiCercle.debut.im - demiCercle.centre.im);
    EXPECT_NEAR(std::hypot(demiCercle.centre.re, demiCercle.centre.im), rayon, 1e-9); // through the origin
    // The far point would be 3000 / sin 75, about 3106 from the origin; it is brought back to 1000
    // along the same angle.
    EXPECT_NEAR(std::hypot(demiCercle.debut.re, demiCercle.debut.im), 1000, 1e-6);
    EXPECT_NEAR(std::atan2(demiCercle.debut.im, demiCercle.debut.re), vb::DegresEnRadians(75), 1e-9);
    // The bottom edge still leaves the origin 7 degrees down.
    const Segment& bas = segments[10];
    Point(bas.debut, 0, 0, "origine");
    EXPECT_NEAR(std::atan2(bas.fin.im, bas.fin.re), -vb::DegresEnRadians(7), 1e-9);
}

TEST(CaracteristiqueREZ1, CategorieMasqueeRempliesMaisPasTracees)
{
    Preparer(0);
    afficherZones = 0;
    TracerCaracteristiqueREZ1();
    // Hiding acts on the display lists alone: the zone's segment is still computed and coloured.
    EXPECT_EQ(segments[9].couleur, ZO);
    EXPECT_EQ(nbSegmentsTraces, 8);
    EXPECT_EQ(nbArcsTraces, 0);
    for (int i = 1; i <= nbSegmentsTraces; ++i) EXPECT_EQ(segmentsTraces[i].couleur, AP);

    Preparer(0);
    afficherAntipompage = 0;
    TracerCaracteristiqueREZ1();
    // Four zones of four segments remain, and the first of them takes place 1 in the list.
    EXPECT_EQ(nbSegmentsTraces, 16);
    EXPECT_EQ(segmentsTraces[1].couleur, ZO);
}
