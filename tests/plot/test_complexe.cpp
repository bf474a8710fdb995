/*
 * Checks the complex numbers, segments and arcs of the plot, and the global lists that record
 * them. Values are built in rectangular or polar form, appended to the lists or intersected, then
 * read back field by field. The list tests expect exact counts, so the lists must be empty when
 * such a test starts. Drawn elements are read from index 1.
 */
#include "plot/complexe.h"
#include "plot/etat.h"
#include "plateforme/vb.h"
#include <cmath>
#include <gtest/gtest.h>

namespace {
// About 3.2e-15 below true pi. The equality check on a stored argument needs this very literal.
constexpr double PI = 3.14159265358979;
}

TEST(Complexe, DefinirComplexeBorneLaPartieReelleSeulement)
{
    Complexe z;
    DefinirComplexe(z, 1500, 5);
    EXPECT_EQ(z.re, 1000);
    EXPECT_EQ(z.im, 5);
    // The module comes from the bounded real part: sqrt(1000² + 5²), about 1000.01, not the 1500
    // passed in.
    EXPECT_DOUBLE_EQ(z.module, std::sqrt(1000.0 * 1000 + 25));
    EXPECT_DOUBLE_EQ(z.argument, std::atan(5.0 / 1000));
    DefinirComplexe(z, 20, -3000);
    EXPECT_EQ(z.im, -3000);
    DefinirComplexe(z, -2000, 0);
    EXPECT_EQ(z.re, -1000);
}

TEST(Complexe, ArgumentsDesAxesEtDesQuadrants)
{
    // Arguments lie in [0, 2 pi), so (1, -1) gives 7 pi / 4 rather than -pi / 4. The origin has no
    // natural angle and gets 3 pi / 2, the same as the negative imaginary axis.
    struct Cas {
        double re, im, argument;
    } cas[] = {
        {0, 0, 3 * PI / 2}, {0, 2, PI / 2}, {0, -2, 3 * PI / 2}, {-1, 0, PI}, {1, -1, 7 * PI / 4}, {-1, -1, 5 * PI / 4},
        {1, 1, PI / 4},
    };
    for (const Cas& c : cas) {
        Complexe z;
        DefinirComplexe(z, c.re, c.im);
        EXPECT_NEAR(z.argument, c.argument, 1e-12) << c.re << " " << c.im;
        EXPECT_GE(z.argument, 0);
        EXPECT_LT(z.argument, 2 * PI);
    }
    Complexe zero;
    DefinirComplexe(zero, 0, 0);
    EXPECT_EQ(zero.module, 0);
}

TEST(Complexe, DefinirComplexePolaireNormaliseEtBorne)
{
    Complexe z;
    // A negative module is turned into a positive one by adding half a turn: -5 at angle 0 becomes
    // 5 at pi, the same point.
    DefinirComplexePolaire(z, -5, 0);
    EXPECT_EQ(z.module, 5);
    EXPECT_EQ(z.argument, PI); // the decimal literal, not the full double
    EXPECT_DOUBLE_EQ(z.re, -5);
    EXPECT_NEAR(z.im, 5 * std::sin(PI), 1e-20);
    EXPECT_GT(z.im, 1e-14); // about 1.6E-14 with that literal

    // Here the bound applies to the module, so the direction is kept, unlike the rectangular form,
    // which clips the real part alone.
    DefinirComplexePolaire(z, 2500, 1);
    EXPECT_EQ(z.module, 1000);
    EXPECT_DOUBLE_EQ(z.re, 1000 * std::cos(1.0));

    DefinirComplexePolaire(z, 1, 7);
    EXPECT_DOUBLE_EQ(z.argument, 7 - 2 * PI);
    DefinirComplexePolaire(z, 1, -1);
    EXPECT_DOUBLE_EQ(z.argument, 2 * PI - 1);
    DefinirComplexePolaire(z, 1, 1e300); // would never come back by steps of 2 pi
    EXPECT_GE(z.argument, 0);
    EXPECT_LT(z.argument, 2 * PI);
}

TEST(Complexe, LaSommeNEstPasBornee)
{
    Complexe z, w;
    DefinirComplexe(z, 900, 0);
    DefinirComplexe(w, 300, 0);
    // The 1000 bound belongs to the definition of a number, not to the sum: 900 + 300 stays 1200,
    // and the module follows.
    AjouterComplexe(z, w);
    EXPECT_EQ(z.re, 1200);
    EXPECT_EQ(z.module, 1200);
}

TEST(Complexe, UnNombreIndefiniNeDonneJamaisNaN)
{
    Complexe z;
    // A NaN real part lands on the lower bound, so it does not spread into later calculations.
    DefinirComplexe(z, std::nan(""), 3);
    EXPECT_EQ(z.re, -1000);
    // The imaginary part is not bounded, and 1e300 squared is beyond a double, yet the module must
    // come back finite.
    DefinirComplexe(z, 1, 1e300);
    EXPECT_TRUE(std::isfinite(z.module) || z.module == 0);
    DefinirComplexePolaire(z, std::nan(""), 1);
    EXPECT_FALSE(std::isnan(z.re));
}

TEST(Complexe, ListeDesPointsDansLOrdreDuTrace)
{
    for (int i = 1; i <= 5; ++i) AjouterPointTrace(i * 10, -i);
    AjouterPointTrace(1500, 7); // bounded to 1000
    ASSERT_EQ(nbPointsTraces, 6);
    // One more than the count, because index 0 holds a zero point and drawn points start at 1.
    ASSERT_EQ(pointsTraces.size(), 7u);
    EXPECT_EQ(pointsTraces[0].re, 0);
    EXPECT_EQ(pointsTraces[0].module, 0);
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(pointsTraces[i].re, i * 10);
        EXPECT_EQ(pointsTraces[i].im, -i);
    }
    EXPECT_EQ(pointsTraces[6].re, 1000);
    EXPECT_EQ(dernierPoint.re, pointsTraces[6].re);
    EXPECT_EQ(dernierPoint.im, 7);
}

TEST(Complexe, ListesDesSegmentsEtDesArcsDansLOrdreDuTrace)
{
    Complexe a, b, c;
    DefinirComplexe(a, 1, 2);
    DefinirComplexe(b, 3, 4);
    DefinirComplexe(c, 5, 6);
    AjouterSegment(a, b, 255, 1, 2);
    AjouterSegment(b, c, 65280, 0, 1);
    // The first point is the centre and the third the end; colour, style and width follow, as for
    // segments.
    AjouterArc(a, b, c, 16711680, 2, 3);
    ASSERT_EQ(nbSegmentsTraces, 2);
    EXPECT_EQ(segmentsTraces[1].debut.re, 1);
    EXPECT_EQ(segmentsTraces[1].fin.im, 4);
    EXPECT_EQ(segmentsTraces[1].couleur, 255);
    EXPECT_EQ(segmentsTraces[1].styleTrait, 1);
    EXPECT_EQ(segmentsTraces[1].epaisseurTrait, 2);
    EXPECT_EQ(segmentsTraces[2].debut.re, 3);
    EXPECT_EQ(dernierSegment.fin.re, 5);
    ASSERT_EQ(nbArcsTraces, 1);
    EXPECT_EQ(arcsTraces[1].centre.im, 2);
    EXPECT_EQ(arcsTraces[1].fin.re, 5);
    EXPECT_EQ(dernierArc.couleur, 16711680);
    EXPECT_EQ(dernierArc.epaisseurTrait, 3);

    // A segment redefined from its own end, and a list element appended from the list itself.
    Segment s;
    DefinirSegment(s, a, b, 0, 0, 1);
    // The arguments are parts of the segment being written. Both ends must be read before either
    // is overwritten, or (1, 2)-(3, 4) would not come out reversed.
    DefinirSegment(s, s.fin, s.debut, 0, 0, 1);
    EXPECT_EQ(s.debut.re, 3);
    EXPECT_EQ(s.fin.re, 1);
    // The source ends live in the list that grows, so an append that moves its storage must not
    // lose them. With 2 segments already present, 50 more make 52 the last index.
    for (int i = 0; i < 50; ++i) AjouterSegment(segmentsTraces[1].debut, segmentsTraces[1].fin, 0, 0, 1);
    EXPECT_EQ(segmentsTraces[52].debut.re, 1);
    EXPECT_EQ(segmentsTraces[52].fin.im, 4);
}

TEST(Complexe, DefinirSegmentGardeModuleEtArgumentDesExtremites)
{
    Segment s;
    // 77 and 1.5 are marks. Copying p whole would replace the module with 5, so their survival
    // shows that only re and im are taken. The module and argument of a segment end therefore need
    // not match its coordinates.
    s.debut.module = 77;
    s.debut.argument = 1.5;
    Complexe p, q;
    DefinirComplexe(p, 3, 4);
    DefinirComplexe(q, 6, 8);
    DefinirSegment(s, p, q, 1, 0, 1);
    EXPECT_EQ(s.debut.re, 3);
    EXPECT_EQ(s.debut.module, 77);
    EXPECT_EQ(s.debut.argument, 1.5);
}

namespace {
// Writes the coordinates directly, without the bound of DefinirComplexe, so an end at -2000 stays
// there.
Segment S(double x1, double y1, double x2, double y2)
{
    Segment s;
    s.debut.re = x1;
    s.debut.im = y1;
    s.fin.re = x2;
    s.fin.im = y2;
    return s;
}
} // namespace

TEST(Complexe, IntersecterSegments)
{
    struct Cas {
        Segment s1, s2;
        bool resultat;
        double x, y;
    } cas[] = {
        {S(0, 0, 10, 10), S(0, 10, 10, 0), true, 5, 5},
        {S(0, 0, 10, 0), S(20, 5, 30, -5), true, 25, 0},     // within s2's span only
        {S(5, -10, 5.05, 10), S(0, 0, 10, 10), true, 5, 5},  // s1 counts as vertical
        {S(0, 0, 10, 10), S(5, -10, 5.05, 10), true, 5, 5},  // s2 counts as vertical
        {S(0, 0, 1, 1), S(5, 0, 6, 1), false, 0, 0},         // parallel
        {S(0, 0, 10, 10), S(20, 0, 30, -10), false, 10, 10}, // crossing outside both spans
        {S(0, 0, 10, 10), S(-2000, 0, -1990, -10), false, -1000, -1000},
    };
    for (const Cas& c : cas) {
        Complexe p;
        DefinirComplexe(p, 123, 456);
        const int16_t r = IntersecterSegments(p, c.s1, c.s2);
        // The result is a 16-bit flag in the Visual Basic manner: -1 for true, 0 for false.
        EXPECT_EQ(r, c.resultat ? -1 : 0) << c.s1.debut.re << " " << c.s2.debut.re;
        // In the rows expected to fail, x and y are not compared.
        if (c.resultat) {
            EXPECT_NEAR(p.re, c.x, 1e-9);
            EXPECT_NEAR(p.im, c.y, 1e-9);
        }
    }
}

TEST(Complexe, SansIntersectionLePointResteInchange)
{
    Complexe p;
    DefinirComplexe(p, 123, 456);
    EXPECT_FALSE(IntersecterSegments(p, S(0, 0, 1, 1), S(5, 0, 6, 1)));    // equal slopes
    // Widths of 0.05 and 0.09 both count as vertical, so no crossing is reported although the
    // slopes, 180 and about 33, differ.
    EXPECT_FALSE(IntersecterSegments(p, S(2, 0, 2.05, 9), S(7, 0, 7.09, 3))); // both vertical
    EXPECT_EQ(p.re, 123);
    EXPECT_EQ(p.im, 456);
}

TEST(Complexe, DistanceOrigineTrace)
{
    origineTraceX = 0;
    origineTraceY = 0;
    EXPECT_FLOAT_EQ(DistanceOrigineTrace(3, 4), 5);
    // Moving the origin to (1, 1) and the point by the same amount keeps the 3-4-5 triangle, so
    // the distance is measured from the origin set here, not from zero.
    origineTraceX = 1;
    origineTraceY = 1;
    EXPECT_FLOAT_EQ(DistanceOrigineTrace(4, 5), 5);
}
