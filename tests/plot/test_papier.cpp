// The paper paths of the drawing routines: clipped to the printed plot window, colours and pens.
#include "papier.h"
#include "plot/complexe.h"
#include "print/etat.h"

namespace {

// View -300..300 ohms printed in the window (50, 50, 200, 200) mm: one ohm is 1/3 mm.
class Papier : public PlotTest {
protected:
    void SetUp() override
    {
        PlotTest::SetUp();
        fenetreTraceImprimee = {0, 50, 50, 200, 200};
        surfaceImpression = &papier;
    }
    // The recorder is a member of this fixture, so the global pointer must be dropped before it
    // dies.
    void TearDown() override
    {
        surfaceImpression = nullptr;
        PlotTest::TearDown();
    }
    // Builds a segment in ohms, by default red, solid and 1 wide. Red is 255 because these colours
    // keep red in the low byte.
    Segment S(double x1, double y1, double x2, double y2, int32_t couleur = 255, int16_t style = 0,
              int16_t epaisseur = 1)
    {
        Segment s;
        Complexe a, b;
        a.re = x1;
        a.im = y1;
        b.re = x2;
        b.im = y2;
        DefinirSegment(s, a, b, couleur, style, epaisseur);
        return s;
    }
    PapierEnregistreur papier;
};

// Compares the ends in order, in millimetres, so a line drawn in the opposite direction fails.
void AttendreLigne(const TraitEnregistre& t, double x1, double y1, double x2, double y2)
{
    EXPECT_NEAR(t.ligne.x1(), x1, 1e-6);
    EXPECT_NEAR(t.ligne.y1(), y1, 1e-6);
    EXPECT_NEAR(t.ligne.x2(), x2, 1e-6);
    EXPECT_NEAR(t.ligne.y2(), y2, 1e-6);
}

} // namespace

TEST_F(Papier, ConversionsEntreOhmsEtMillimetres)
{
    // 200 mm for 600 ohms gives 1/3 mm per ohm. X is 50 + (x + 300) / 3 and Y is 50 + (300 - y) /
    // 3, so 300 ohms falls at 250 across but at 50 down.
    EXPECT_DOUBLE_EQ(EchellePapier(), 200.0 / 600);
    EXPECT_DOUBLE_EQ(XTraceVersPapier(-300), 50);
    EXPECT_DOUBLE_EQ(XTraceVersPapier(300), 250);
    EXPECT_DOUBLE_EQ(YTraceVersPapier(300), 50);
    EXPECT_DOUBLE_EQ(YTraceVersPapier(-300), 250); // paper Y grows downwards
    EXPECT_NEAR(XPapierVersTrace(XTraceVersPapier(123.4)), 123.4, 1e-9);
    EXPECT_NEAR(YPapierVersTrace(YTraceVersPapier(-77.7)), -77.7, 1e-9);
}

TEST_F(Papier, SegmentCoupeAuxBordsDeLaFenetre)
{
    // Ends are given in ohms and expected results in millimetres. In the first case the slope is
    // 1/2, so the line meets the right edge (300 ohms) at 150 ohms, which prints at (250, 100). In
    // the last but one the slope is 4: the top edge is met at -75 ohms, printed at 50 + 225 / 3 =
    // 125.
    struct Cas {
        Segment s;
        double x1, y1, x2, y2;
    } cas[] = {
        {S(0, 0, 600, 300), 150, 150, 250, 100},      // cut at the right edge along its slope
        {S(-600, 0, 600, 0), 50, 150, 250, 150},      // cut at both edges
        {S(100, -600, 100, 600), 50 + 400.0 / 3, 250, 50 + 400.0 / 3, 50}, // vertical: bottom to top
        {S(-150, 0, 0, 600), 100, 150, 125, 50},      // cut at the top edge
        {S(-300, 0, 300, 0), 50, 150, 250, 150},      // ends on the edges are not moved
    };
    for (const Cas& c : cas) {
        // The recorder accumulates lines, so it is emptied to make entry 0 belong to this case.
        papier.traits().clear();
        TracerSegment(c.s, true);
        ASSERT_EQ(papier.traits().size(), 1u);
        AttendreLigne(papier.traits()[0], c.x1, c.y1, c.x2, c.y2);
    }
}

TEST_F(Papier, SegmentHorsDeLaFenetreNImprimeRienEtLaisseLeCrayon)
{
    // Values other than the 1 and 0 that a printed segment leaves behind, so any reset of the pen
    // by a rejected segment would show.
    papier.DrawWidth = 7;
    papier.DrawStyle = 3;
    // One segment beyond each side of the window: left, right, above and below.
    for (const Segment& s : {S(-900, 0, -400, 100), S(400, 0, 900, 0), S(0, 400, 10, 500), S(0, -400, 10, -900)})
        TracerSegment(s, true);
    EXPECT_TRUE(papier.traits().empty());
    EXPECT_EQ(papier.DrawWidth, 7);
    EXPECT_EQ(papier.DrawStyle, 3);
}

TEST_F(Papier, CouleursEtEpaisseursImprimees)
{
    TracerSegment(S(0, 0, 10, 10, 0xFFFFFF), true); // the plot's background colour
    // Same dashed style at two widths: width 2 prints at 6, while width 1 stays at 1 and keeps its
    // dashes.
    TracerSegment(S(0, 0, 10, 10, 255, 1, 2), true);
    TracerSegment(S(0, 0, 10, 10, 255, 1, 1), true);
    // With black printing on, red turns black but the white background colour stays white;
    // otherwise lines meant to vanish into the paper would appear.
    impressionNoir = -1;
    TracerSegment(S(0, 0, 10, 10, 255), true);
    TracerSegment(S(0, 0, 10, 10, 0xFFFFFF), true);
    // White segments are sent to the paper too, not skipped, so all five calls are counted.
    ASSERT_EQ(papier.traits().size(), 5u);
    EXPECT_EQ(papier.traits()[0].crayon.color(), QColor(255, 255, 255));
    EXPECT_EQ(papier.traits()[1].crayon.color(), QColor(255, 0, 0));
    EXPECT_DOUBLE_EQ(papier.traits()[1].crayon.widthF(), 6);
    EXPECT_DOUBLE_EQ(papier.traits()[2].crayon.widthF(), 1);
    EXPECT_EQ(papier.traits()[2].crayon.style(), Qt::DashLine);
    EXPECT_EQ(papier.traits()[3].crayon.color(), QColor(0, 0, 0));
    EXPECT_EQ(papier.traits()[4].crayon.color(), QColor(255, 255, 255));
    EXPECT_EQ(papier.DrawWidth, 1);
    EXPECT_EQ(papier.DrawStyle, 0);
}

TEST_F(Papier, TraitsPleinsSansPointilles)
{
    // This flag overrides the segment's own style 2 with a solid line.
    impressionSansPointilles = -1;
    TracerSegment(S(0, 0, 10, 10, 255, 2, 1), true);
    ASSERT_EQ(papier.traits().size(), 1u);
    EXPECT_EQ(papier.traits()[0].crayon.style(), Qt::SolidLine);
}

TEST_F(Papier, ImpressionAnnuleeNImprimeRien)
{
    impressionAnnulee = -1;
    TracerSegment(S(0, 0, 10, 10), true);
    Complexe p;
    // The cross is tried as well as the segment, because cancelling must stop both drawing
    // routines.
    TracerCroix(p, 0, true);
    EXPECT_TRUE(papier.traits().empty());
}

TEST_F(Papier, CroixSurLeBordImprimeeEtJusteDehorsNon)
{
    // Only the centre decides whether a cross prints. At (300, 0) it lies on paper at (250, 150),
    // and its 1 mm right arm reaches 251, past the window, uncut.
    Complexe p;
    p.re = 300; // exactly on the right edge
    TracerCroix(p, 255, true);
    ASSERT_EQ(papier.traits().size(), 2u);
    AttendreLigne(papier.traits()[0], 250, 149, 250, 151);
    AttendreLigne(papier.traits()[1], 249, 150, 251, 150); // not cut
    EXPECT_EQ(papier.traits()[0].crayon.color(), QColor(255, 0, 0));
    // A thousandth of an ohm beyond the edge is enough to reject the whole cross, so the count
    // stays at 2.
    p.re = 300.001;
    TracerCroix(p, 255, true);
    EXPECT_EQ(papier.traits().size(), 2u);
}

namespace {

// Non-white pixels outside and inside the window (50, 50, 200, 200).
void CompterEncre(const QImage& image, int& dehors, int& dedans)
{
    // Both counters restart here, so each call describes the whole image as it stands now, not the
    // ink added since the last call.
    dehors = dedans = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == qRgb(255, 255, 255)) continue;
            // Pixel indices are compared directly with the window's millimetres, so the image must
            // have one pixel per millimetre. The margin of one pixel lets strokes lying on the
            // edge count as inside.
            const bool interieur = x >= 49 && x <= 251 && y >= 49 && y <= 251;
            (interieur ? dedans : dehors)++;
        }
}

// Builds a red arc from its centre, start point and end point, all in ohms; giving the same start
// and end asks for a full circle.
Arc A(double cx, double cy, double dx, double dy, double fx, double fy, int16_t style = 0, int16_t epaisseur = 1)
{
    Arc a;
    Complexe c, d, f;
    c.re = cx;
    c.im = cy;
    d.re = dx;
    d.im = dy;
    f.re = fx;
    f.im = fy;
    DefinirArc(a, c, d, f, 255, style, epaisseur);
    return a;
}

} // namespace

TEST_F(Papier, ArcImprimeSansRienHorsDeLaFenetre)
{
    // A real image replaces the recorder because arc clipping can only be judged from the pixels.
    // The global points at this local until TearDown clears it, so nothing may print in between.
    PapierImage feuille;
    surfaceImpression = &feuille;
    // Radius 200 around (200, 0) spans 0 to 400 ohms, so part of the circle lies beyond the edge
    // at 300.
    TracerArc(A(200, 0, 400, 0, 400, 0), true, true); // a circle crossing the right edge, with its dotted rest
    TracerArc(A(0, 0, 290, 0, 0, 290, 0, 3), false, true); // an arc inside, wide pen
    int dehors = 0, dedans = 0;
    CompterEncre(feuille.image, dehors, dedans);
    EXPECT_EQ(dehors, 0);
    EXPECT_GT(dedans, 100);
    EXPECT_EQ(feuille.DrawWidth, 1);
    EXPECT_EQ(feuille.DrawStyle, 0);

    // Outside the arc paths the paper is not clipped: a line beyond the window still prints.
    feuille.Ligne(10, 10, 40, 10, 0);
    // The short line lies wholly outside the window, so ink there shows that the clip set for the
    // arcs was lifted afterwards.
    CompterEncre(feuille.image, dehors, dedans);
    EXPECT_GT(dehors, 0);
}

TEST(Arcs, Geometrie)
{
    // Ends 0.5 degree apart still count as a full circle, ends 1.5 degrees apart as an arc. The
    // two far points show separate bounds: 2500 along X-ohms gives 2000, but 1500 along R gives
    // 1000.
    struct Cas {
        Arc arc;
        bool cercle;
        double rayon;
    } cas[] = {
        {A(0, 0, 10, 0, 10, 0), true, 10},                                  // debut = fin
        {A(0, 0, 10, 0, 10 * std::cos(0.5 * 3.14159265358979 / 180), 10 * std::sin(0.5 * 3.14159265358979 / 180)),
         true, 10},                                                          // 0.5 degree apart
        {A(0, 0, 10, 0, 10 * std::cos(1.5 * 3.14159265358979 / 180), 10 * std::sin(1.5 * 3.14159265358979 / 180)),
         false, 10},                                                         // 1.5 degree apart
        {A(0, 0, 0, 2500, 0, 2500), true, 2000},                            // radius capped
        {A(0, 0, 1500, 0, 1500, 0), true, 1000},                            // R difference bounded
    };
    for (const Cas& c : cas) {
        double r = 0, a0 = 0, a1 = 0;
        // Returns whether the arc is a full circle and writes the radius through r; the two angles
        // are passed but not checked here.
        EXPECT_EQ(MesurerArc(c.arc, r, a0, a1), c.cercle);
        EXPECT_NEAR(r, c.rayon, 1e-9);
    }
}

TEST_F(PlotTest, ArcPassantParZeroEtCentreDuGeste)
{
    // From 6 rad counter-clockwise to 0.5 rad: through angle 0, not through pi.
    Arc a = A(0, 0, 200 * std::cos(6.0), 200 * std::sin(6.0), 200 * std::cos(0.5), 200 * std::sin(0.5));
    a.couleur = 0;
    TracerArc(a, false, false);
    // Drawing an arc stores its centre in the same origin globals the zoom box starts from. Zero
    // could be left over from before, so the second arc at (50, 60) is the stronger check.
    EXPECT_EQ(origineTraceX, 0);
    // Looks for ink in the 3 x 3 pixels around a point, so rounding to whole pixels cannot hide a
    // thin stroke.
    const auto encre = [&](double x, double y) {
        const QPoint p(static_cast<int>(image.VersPixelX(x)), static_cast<int>(image.VersPixelY(y)));
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (image.image().pixel(p + QPoint(dx, dy)) != qRgb(255, 255, 255)) return true;
        return false;
    };
    EXPECT_TRUE(encre(200, 0));
    // An arc drawn the long way round from 6 to 0.5 rad would pass through both of these points.
    EXPECT_FALSE(encre(-200, 0));
    EXPECT_FALSE(encre(0, 200));
    TracerArc(A(50, 60, 80, 60, 80, 60), false, false);
    EXPECT_EQ(origineTraceX, 50);
    EXPECT_EQ(origineTraceY, 60);
}
