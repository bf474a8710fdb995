#include "etude/etat_ligne.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "relays/rxap/caracteristique_rxap.h"
#include "relays/rxap/etat.h"
#include "etude/etat_demarre.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

constexpr int32_t AP = 0x0000FF, MO = 0x00FF00, TR = 0xFF0000, ZO = 0x00FFFF, DI = 0xFF00FF;
const double D = vb::PI / 180;

// A ratio of sqrt(3) / 2 makes the circles' factor 2 x ratio / sqrt(3) equal to 1.
void Preparer(int16_t circulaire, int16_t antipompee)
{
    auto& r = reglagesRXAP;
    r = {};
    r.caracteristiqueCirculaire = circulaire;
    r.protectionAntipompee = antipompee;
    r.angleCaracteristique = 85; // shapes along 55 degrees
    r.reactancesZones[1].regleeHT = 2;
    r.reactancesZones[2].regleeHT = 3.5;
    rapportImpedance = std::sqrt(3.0) / 2;
    couleurAntipompage = AP;
    couleurMonophase = MO;
    couleurTriphase = TR;
    couleurZones = ZO;
    couleurDirectionnel = DI;
    afficherAntipompage = afficherMonophase = afficherTriphase = afficherZones = afficherDirectionnel = -1;
    EffacerElementsTraces();
    for (auto& s : segments) s = Segment{};
    for (auto& a : arcs) a = Arc{};
    segments[8].couleur = 12345;
}

void Point(const Complexe& z, double re, double im, double tolerance = 1e-9)
{
    EXPECT_NEAR(z.re, re, tolerance);
    EXPECT_NEAR(z.im, im, tolerance);
}

double Rayon(const Arc& a) { return std::hypot(a.debut.re - a.centre.re, a.debut.im - a.centre.im); }

} // namespace

TEST(CaracteristiqueRXAP, CerclesAutourDeLImage)
{
    Preparer(-1, -1);
    auto& r = reglagesRXAP;
    r.image = -1;
    r.reglageImage = 0.6;
    r.reglageMiseEnRoute = 4;
    r.reglageAntipompage = 6;
    TracerCaracteristiqueRXAP();
    const double cre = 0.6 * std::cos(55 * D), cim = 0.6 * std::sin(55 * D);
    Point(arcs[1].centre, cre, cim);
    Point(arcs[1].debut, 4.6 * std::cos(55 * D), 4.6 * std::sin(55 * D));
    Point(arcs[1].fin, arcs[1].debut.re, arcs[1].debut.im); // a full circle
    EXPECT_NEAR(Rayon(arcs[1]), 4, 1e-9);
    EXPECT_NEAR(Rayon(arcs[2]), 6, 1e-9);
    Point(arcs[2].centre, cre, cim);
    EXPECT_EQ(arcs[1].couleur, TR);
    EXPECT_EQ(arcs[2].couleur, AP);
    EXPECT_EQ(arcs[2].styleTrait, 0);
    // Zone 1 at X = 2: from the right crossing of the start-up circle to the directional line,
    // which the left crossing lies beyond.
    const double h = std::sqrt(16 - (2 - cim) * (2 - cim));
    Point(segments[1].debut, cre + h, 2);
    ASSERT_LT(cre - h, 2 / std::tan(130 * D));
    Point(segments[1].fin, 2 / std::tan(130 * D), 2);
    EXPECT_EQ(segments[1].couleur, ZO);
    EXPECT_EQ(segments[1].styleTrait, 2);
    // The directional line through the origin at 130 and -50 degrees, on the start-up circle.
    const Segment& s3 = segments[3];
    EXPECT_NEAR(std::atan2(s3.debut.im, s3.debut.re), 130 * D, 1e-9);
    EXPECT_NEAR(std::atan2(s3.fin.im, s3.fin.re), -50 * D, 1e-9);
    EXPECT_NEAR(std::hypot(s3.debut.re - cre, s3.debut.im - cim), 4, 1e-9);
    EXPECT_EQ(s3.couleur, DI);
    EXPECT_EQ(segments[8].couleur, 12345); // beyond its slots nothing is touched
    EXPECT_EQ(nbArcsTraces, 2);
    EXPECT_EQ(nbSegmentsTraces, 3);
}

TEST(CaracteristiqueRXAP, SansOptionImageCerclesALOrigineEtSansAntipompageArcNul)
{
    Preparer(-1, 0);
    auto& r = reglagesRXAP;
    r.image = 0;
    r.reglageImage = 0.6;
    r.reglageMiseEnRoute = 4;
    r.reglageAntipompage = 6;
    afficherAntipompage = 0;
    TracerCaracteristiqueRXAP();
    Point(arcs[1].centre, 0, 0);
    EXPECT_NEAR(Rayon(arcs[1]), 4, 1e-9);
    // The zone line is still cut by the circle about the image point.
    const double cre = 0.6 * std::cos(55 * D), cim = 0.6 * std::sin(55 * D);
    const double h = std::sqrt(16 - vb::Carre(3.5 - cim));
    Point(segments[2].debut, cre + h, 3.5);
    Point(arcs[2].centre, 0, 0);
    Point(arcs[2].debut, 0, 0);
    EXPECT_EQ(arcs[2].styleTrait, 2);
    EXPECT_EQ(arcs[2].couleur, AP);
    EXPECT_EQ(nbArcsTraces, 1); // the null arc only with the power-swing category shown
    afficherAntipompage = -1;
    EffacerElementsTraces();
    TracerCaracteristiqueRXAP();
    EXPECT_EQ(nbArcsTraces, 2);

    // A zone above the circle still gets its line, its left end on the 130 degree line at most.
    r.reactancesZones[1].regleeHT = 10;
    TracerCaracteristiqueRXAP();
    const double h1 = std::sqrt(std::fabs(16 - vb::Carre(10 - cim)));
    Point(segments[1].debut, cre + h1, 10);
    Point(segments[1].fin, std::max(10 / std::tan(130 * D), cre - h1), 10);

    // Nothing shown, nothing added.
    afficherAntipompage = afficherMonophase = afficherTriphase = afficherZones = afficherDirectionnel = 0;
    EffacerElementsTraces();
    TracerCaracteristiqueRXAP();
    EXPECT_EQ(nbArcsTraces, 0);
    EXPECT_EQ(nbSegmentsTraces, 0);
}

TEST(CaracteristiqueRXAP, EllipseDeuxDemiCerclesEtSesCotes)
{
    Preparer(0, 0);
    auto& r = reglagesRXAP;
    r.angleCaracteristique = 30; // along the R axis
    r.distanceFocale = 10;
    r.excentriciteMiseEnRoute = 0.8;
    rapportImpedance = 1;
    TracerCaracteristiqueRXAP();
    // E = 0.8: s = 0.5204, u = 0.7217; centres at 2.987 and 7.013.
    Point(arcs[1].centre, 2.98728, 0, 1e-4);
    Point(arcs[3].centre, 7.01272, 0, 1e-4);
    Point(arcs[1].debut, 2.98728, 5.20416, 1e-4); // P1, to P2 below: the half towards -R
    Point(arcs[1].fin, 2.98728, -5.20416, 1e-4);
    Point(arcs[3].debut, 7.01272, -5.20416, 1e-4); // P4 to P3: the half towards +R
    Point(segments[4].debut, arcs[1].debut.re, arcs[1].debut.im);
    Point(segments[4].fin, arcs[3].fin.re, arcs[3].fin.im);
    EXPECT_EQ(segments[4].couleur, TR);
    // No power swing: null arcs, and null sides in the directional colour.
    Point(arcs[2].debut, 0, 0);
    EXPECT_EQ(arcs[4].styleTrait, 2);
    EXPECT_EQ(segments[6].couleur, DI);
    Point(segments[7].fin, 0, 0);
    // Horizontal sides: the zone lines cannot meet them and end at the origin.
    Point(segments[1].debut, 0, 0);
    EXPECT_EQ(nbArcsTraces, 4);
    EXPECT_EQ(nbSegmentsTraces, 7);
}

TEST(CaracteristiqueRXAP, EllipseAntipompeeLesZonesVontAuxCotesDeLAntipompage)
{
    Preparer(0, -1);
    auto& r = reglagesRXAP;
    r.distanceFocale = 4;
    r.excentriciteMiseEnRoute = 0.9;
    r.excentriciteAntipompage = 0.73;
    rapportImpedance = 2;
    TracerCaracteristiqueRXAP();
    EXPECT_EQ(segments[6].couleur, AP);
    EXPECT_EQ(arcs[2].couleur, AP);
    EXPECT_EQ(arcs[2].styleTrait, 0);
    // The zone lines' ends lie on the power-swing sides (extended), at X1.
    for (int n : {1, 2}) {
        const Segment& z = segments[n];
        const double x = n == 1 ? 2 : 3.5;
        EXPECT_NEAR(z.debut.im, x, 1e-9);
        const Segment& cote = segments[6];
        const double t = (x - cote.debut.im) / (cote.fin.im - cote.debut.im);
        EXPECT_NEAR(z.debut.re, cote.debut.re + t * (cote.fin.re - cote.debut.re), 1e-9);
        const Segment& autre = segments[7];
        const double u = (x - autre.debut.im) / (autre.fin.im - autre.debut.im);
        EXPECT_NEAR(z.fin.re, autre.debut.re + u * (autre.fin.re - autre.debut.re), 1e-9);
    }
    // The power-swing shape is the wider one (smaller eccentricity).
    EXPECT_GT(Rayon(arcs[2]), Rayon(arcs[1]));

    // The blocking removed: no power-swing side stays drawn.
    r.protectionAntipompee = 0;
    TracerCaracteristiqueRXAP();
    Point(segments[6].debut, 0, 0);
    Point(segments[6].fin, 0, 0);
    EXPECT_EQ(segments[6].couleur, DI);
}
