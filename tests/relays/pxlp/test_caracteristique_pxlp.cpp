#include "etude/etat_ligne.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "relays/pxlp/calculs_pxlp.h"
#include "relays/pxlp/caracteristique_pxlp.h"
#include "relays/pxlp/etat.h"
#include "etude/etat_demarre.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

class CaracteristiquePXLP : public ::testing::Test {
protected:
    void SetUp() override
    {
        reglagesPXLP = {};
        auto& r = reglagesPXLP;
        rapportImpedance = 2;
        phiLigne = vb::DegresEnRadians(80);
        tensionSimpleMin = 120;
        coefficientReport = 1.2;
        transitCourant = 1000;
        couleurAntipompage = 0x0000FF;
        couleurMonophase = 0x00C000;
        couleurTriphase = 0xC00000;
        couleurZones = 0x008000;
        couleurDirectionnel = 0x800080;
        afficherAntipompage = afficherMonophase = afficherTriphase = afficherZones = afficherDirectionnel = -1;
        r.angleCaracteristique = 76;
        r.angleLentille = 90;
        r.rapportAB = 1;
        r.coefficientK5 = 0.5;
        r.deltaAntipompage = 0.2;
        r.protectionAntipompee = -1;
        const double bt[6] = {0, 4, 6, 12, 10, 5};
        for (int n = 1; n <= 5; ++n) r.reactancesZones[n].regleeBT = bt[n];
        CalculerAnglesLentillePXLP();
        EffacerElementsTraces();
    }
};

double Distance(const Complexe& a, double re, double im) { return std::hypot(a.re - re, a.im - im); }

} // namespace

TEST_F(CaracteristiquePXLP, CercleDeMiseEnRouteZonesEtDirectionnel)
{
    ConstruireCaracteristiquePXLP();
    const auto& r = reglagesPXLP;
    const double theta = vb::DegresEnRadians(76), d = 20 / std::sin(theta);
    EXPECT_EQ(r.reactancesZones[4].regleeHT, 20); // refreshed from the set BT
    // With a/b = 1 the start-up element is the circle on the diameter from B to A.
    const double c = (d - 0.5 * d) / 2, rayon = 1.5 * d / 2;
    for (int i : {1, 2}) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(Distance(arcs[i].centre, c * std::cos(theta), c * std::sin(theta)), 0, 1e-9);
        EXPECT_EQ(arcs[i].couleur, couleurTriphase);
        EXPECT_EQ(arcs[i].styleTrait, 0);
    }
    EXPECT_NEAR(Distance(arcs[1].debut, d * std::cos(theta), d * std::sin(theta)), 0, 1e-9);
    EXPECT_NEAR(Distance(arcs[1].fin, -0.5 * d * std::cos(theta), -0.5 * d * std::sin(theta)), 0, 1e-9);
    EXPECT_EQ(arcs[2].debut.re, arcs[1].fin.re);
    // Zones below X4 end on the circle, zone 3 at or above X4 runs from (-X, X) to (X, X).
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        const Segment& s = segments[n];
        EXPECT_EQ(s.debut.im, 2.0 * (n == 1 ? 4 : 6));
        EXPECT_NEAR(Distance(s.debut, c * std::cos(theta), c * std::sin(theta)), rayon, 1e-9);
        EXPECT_NEAR(Distance(s.fin, c * std::cos(theta), c * std::sin(theta)), rayon, 1e-9);
        EXPECT_LT(s.debut.re, s.fin.re);
        EXPECT_EQ(s.styleTrait, 2);
        EXPECT_EQ(s.couleur, couleurZones);
    }
    EXPECT_EQ(segments[3].debut.re, -24);
    EXPECT_EQ(segments[3].fin.re, 24);
    // The directional line: the load impedance at minimum voltage on either side, across the line.
    const double z = 120 * 1000 / 1200.0;
    EXPECT_NEAR(Distance(segments[4].debut, z * std::cos(phiLigne + vb::PI / 2), z * std::sin(phiLigne + vb::PI / 2)), 0,
                1e-9);
    EXPECT_EQ(segments[4].styleTrait, 1);
    EXPECT_EQ(segments[4].couleur, couleurDirectionnel);
    // The power-swing lens reaches (1 + delta) X4 forward and (k5 + delta) X4 backwards.
    EXPECT_NEAR(r.porteeAxeAntipompageAval, 1.2 * d, 1e-9);
    EXPECT_NEAR(r.porteeAxeAntipompageAmont, 0.7 * d, 1e-9);
    EXPECT_NEAR(Distance(arcs[5].debut, 1.2 * d * std::cos(theta), 1.2 * d * std::sin(theta)), 0, 1e-9);
    EXPECT_NEAR(Distance(arcs[5].fin, -0.7 * d * std::cos(theta), -0.7 * d * std::sin(theta)), 0, 1e-9);
    EXPECT_EQ(arcs[5].couleur, couleurAntipompage);
    EXPECT_EQ(arcs[3].debut.re, 0);
    EXPECT_EQ(arcs[4].centre.im, 0);
}

TEST_F(CaracteristiquePXLP, LentilleEtCategoriesMasquees)
{
    auto& r = reglagesPXLP;
    r.angleLentille = 120;
    r.rapportAB = 0.58;
    r.protectionAntipompee = 0;
    r.porteeAxeAntipompageAval = 77;
    CalculerAnglesLentillePXLP();
    afficherZones = 0;
    TracerCaracteristiquePXLP();
    // Both arcs of the lens pass through A and B with radius (1 + k) D / (2 sin alpha).
    const double theta = vb::DegresEnRadians(76), d = 20 / std::sin(theta);
    const double rayon = 1.5 * d / (2 * std::sin(vb::DegresEnRadians(120)));
    for (int i : {1, 2}) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(Distance(arcs[i].centre, arcs[i].debut.re, arcs[i].debut.im), rayon, 1e-9);
        EXPECT_NEAR(Distance(arcs[i].centre, arcs[i].fin.re, arcs[i].fin.im), rayon, 1e-9);
    }
    // The zone lines end on those arcs, to the two decimals of a/b.
    EXPECT_NEAR(Distance(arcs[1].centre, segments[1].debut.re, segments[1].debut.im), rayon, 0.05);
    // Without power swing: arcs 5 and 6 at the origin, the reaches along the axis kept.
    EXPECT_EQ(arcs[5].debut.re, 0);
    EXPECT_EQ(arcs[6].centre.re, 0);
    EXPECT_EQ(r.porteeAxeAntipompageAval, 77);
    // Zones hidden: neither drawn nor listed; the six arcs (power swing included) and the
    // directional line are.
    EXPECT_EQ(nbSegmentsTraces, 1);
    EXPECT_EQ(segmentsTraces[1].couleur, couleurDirectionnel);
    EXPECT_EQ(nbArcsTraces, 6);
}

TEST_F(CaracteristiquePXLP, ArcsNulsALaCouleurDuMonophaseNonTraces)
{
    // The power-swing colour equal to the single-phase one: arcs 3 and 4 keep that colour, the
    // power-swing category moves to another, and the arc loop knows no single-phase category.
    couleurAntipompage = couleurMonophase;
    TracerCaracteristiquePXLP();
    EXPECT_EQ(arcs[3].couleur, couleurMonophase);
    EXPECT_NE(couleurAntipompage, couleurMonophase);
    EXPECT_EQ(nbArcsTraces, 4);
    for (int i = 1; i <= nbArcsTraces; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(arcsTraces[i].couleur, couleurMonophase);
        EXPECT_GT(Distance(arcsTraces[i].centre, arcsTraces[i].debut.re, arcsTraces[i].debut.im), 1);
    }
}
