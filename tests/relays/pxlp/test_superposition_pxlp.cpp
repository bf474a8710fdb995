#include "line/etat.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "relays/commun/poste.h"
#include "relays/pxlp/etat.h"
#include "relays/pxlp/superposition_pxlp.h"
#include "superposition/etat.h"
#include <gtest/gtest.h>

namespace {

void Regler(double ratio, float angle, double x4)
{
    auto& r = reglagesPXLP;
    r = {};
    rapportImpedance = ratio;
    r.angleCaracteristique = angle;
    r.angleLentille = 90;
    r.rapportAB = 1;
    r.coefficientK5 = 1;
    r.protectionAntipompee = 0;
    r.deltaAntipompage = 0.01;
    r.reactancesZones[1].regleeBT = 0.4 * x4;
    r.reactancesZones[2].regleeBT = 0.6 * x4;
    r.reactancesZones[3].regleeBT = 0.8 * x4;
    r.reactancesZones[4].regleeBT = x4;
    r.reactancesZones[5].regleeBT = x4;
}

} // namespace

TEST(SuperpositionPXLP, ChaquePosteGardeSaCopie)
{
    Regler(2, 72.5f, 10);
    reglagesPXLP.protectionAntipompee = -1;
    reglagesPXLP.t5Desire = 800;
    xLigne = 20;
    typeLiaison = 1;
    SauverSuperpositionPXLP(1);
    Regler(3, 73.5f, 12);
    xLigne = 30;
    typeLiaison = 0;
    SauverSuperpositionPXLP(2);
    EXPECT_EQ(reglagesPXLPPoste[1].reactancesZones[4].regleeBT, 10);
    EXPECT_EQ(reglagesPXLPPoste[1].angleCaracteristique, 72); // whole degrees, half to even
    EXPECT_EQ(reglagesPXLPPoste[2].angleCaracteristique, 74);
    EXPECT_EQ(xLignePoste1, 20);

    RecupererSuperpositionPXLP(1);
    EXPECT_EQ(rapportImpedance, 2);
    EXPECT_EQ(xLigne, 20);
    EXPECT_EQ(typeLiaison, 1);
    EXPECT_EQ(reglagesPXLP.protectionAntipompee, -1);
    EXPECT_EQ(reglagesPXLP.t5Desire, 800);
    reglagesPXLP.t5Desire = 100;
    SauverSuperpositionPXLP(1);
    EXPECT_EQ(reglagesPXLPPoste[2].reactancesZones[4].regleeBT, 12);
    EXPECT_EQ(reglagesPXLPPoste[2].t5Desire, 0);
    RecupererSuperpositionPXLP(2);
    EXPECT_EQ(rapportImpedance, 3);
    EXPECT_EQ(xLigne, 30);
}

TEST(SuperpositionPXLP, PlacementEtCadreDuPoste)
{
    Regler(2, 76, 10);
    phiLigne = vb::DegresEnRadians(80);
    rLigne = 4;
    xLigne = 20;
    SauverSuperpositionPXLP(1);
    Regler(2, 76, 10);
    rLigne = 5;
    xLigne = 25;
    SauverSuperpositionPXLP(2);
    dispositionPoste1 = 1;
    ConstruireSuperpositionPXLP(1);
    const TracePoste tel = TracePosteNumero(1);
    // A circle of diameter 2 x X4 / sin(theta) centred on the origin (k5 = 1), the directional line
    // of half-length X4 solid.
    const double d = 20 / std::sin(vb::DegresEnRadians(76));
    EXPECT_NEAR(tel.arcs[1].centre.re, 0, 1e-9);
    EXPECT_NEAR(std::hypot(tel.arcs[1].debut.re, tel.arcs[1].debut.im), d, 1e-9);
    EXPECT_NEAR(std::hypot(tel.segments[4].debut.re, tel.segments[4].debut.im), 20, 1e-9);
    EXPECT_EQ(tel.segments[4].styleTrait, 0);
    EXPECT_NEAR(tel.cadre.xmax, d, 1e-9);
    EXPECT_NEAR(tel.cadre.ymin, -d, 1e-9);

    // Disposition 2: every point p becomes -p + the other poste's line, once per build.
    dispositionPoste1 = 2;
    ConstruireSuperpositionPXLP(1);
    ConstruireSuperpositionPXLP(1);
    const TracePoste& place = TracePosteNumero(1);
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(place.segments[i].debut.re, -tel.segments[i].debut.re + 5, 1e-9);
        EXPECT_NEAR(place.segments[i].fin.im, -tel.segments[i].fin.im + 25, 1e-9);
    }
    EXPECT_NEAR(place.arcs[5].centre.re, 5, 1e-9); // degenerate power-swing arc at the placed origin
    EXPECT_NEAR(place.arcs[5].debut.im, 25, 1e-9);
    dispositionPoste1 = 0;
}
