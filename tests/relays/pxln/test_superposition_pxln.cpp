/*
 * Checks that two postes keep separate PXLN settings and that their characteristics are drawn in
 * the right place. Saving copies the live globals into a poste's slot and recovering copies them
 * back, so a test sets the globals, saves, then sets them again for the other poste. Building a
 * poste's trace uses its saved values, and both postes must be saved first because a shifted
 * drawing uses the other one's line.
 */
#include "etude/etat_ligne.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "relays/commun/poste.h"
#include "relays/modeles.h"
#include "relays/pxln/etat.h"
#include "relays/pxln/superposition_pxln.h"
#include "etude/etat_superposition.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

void Regler(double ratio, double xl, double rmoc)
{
    auto& r = reglagesPXLN;
    r = {};
    rapportImpedance = ratio;
    xLigne = xl;
    r.rmocHT = rmoc;
    // Keeps both sides consistent: 20 HT at a ratio of 2 gives 10 BT.
    r.rmocBT = rmoc / ratio;
    r.bandeAntipompageHT = 5;
    r.xZones = {0, 80, 120, 160, 400, 100};
}

void Point(const Complexe& p, double re, double im)
{
    EXPECT_NEAR(p.re, re, 0.005);
    EXPECT_NEAR(p.im, im, 0.005);
}

} // namespace

TEST(SuperpositionPXLN, ChaquePosteGardeSaCopie)
{
    Regler(2, 10, 20);
    reglagesPXLN.temporisations[3] = 4000;
    reglagesPXLN.parametresPXLN[13] = QVariant::fromValue<short>(-1);
    reglagesPXLN.parametresPXLN[15] = QStringLiteral("0,5");
    typeLiaison = 1;
    typeLigne = 2;
    CRm = 1.5;
    Modele(7).sauverPoste[1]();
    Regler(3, 30, 45);
    reglagesPXLN.parametresPXLN[13] = QVariant::fromValue<short>(2);
    typeLiaison = 0;
    typeLigne = 0;
    CRm = 1.2;
    Modele(7).sauverPoste[2]();

    // The globals hold poste 2's values at this point, so what follows can only come from poste
    // 1's copy.
    Modele(7).recupererPoste[1]();
    EXPECT_EQ(rapportImpedance, 2);
    EXPECT_EQ(xLigne, 10);
    EXPECT_EQ(typeLiaison, 1);
    EXPECT_EQ(typeLigne, 2);
    EXPECT_EQ(CRm, 1.5);
    EXPECT_EQ(reglagesPXLN.rmocHT, 20);
    EXPECT_EQ(reglagesPXLN.temporisations[3], 4000);
    EXPECT_EQ(reglagesPXLN.parametresPXLN[13].toInt(), -1);
    EXPECT_EQ(reglagesPXLN.parametresPXLN[15].toString(), QStringLiteral("0,5"));
    // Changing poste 1 and saving it never touches poste 2.
    reglagesPXLN.parametresPXLN[13] = QVariant::fromValue<short>(3);
    reglagesPXLN.rmocHT = 21;
    Modele(7).sauverPoste[1]();
    EXPECT_EQ(reglagesPXLNPoste[2].parametresPXLN[13].toInt(), 2);
    EXPECT_EQ(reglagesPXLNPoste[2].rmocHT, 45);
    // The line reactance is kept in a variable of its own, apart from the settings copy.
    EXPECT_EQ(xLignePoste2, 30);
    Modele(7).recupererPoste[2]();
    EXPECT_EQ(rapportImpedance, 3);
    EXPECT_EQ(reglagesPXLN.parametresPXLN[13].toInt(), 2);
    EXPECT_EQ(reglagesPXLNPoste[1].parametresPXLN[13].toInt(), 3);
}

TEST(SuperpositionPXLN, ElementsPlacesEtCadreDuPoste)
{
    phiLigne = vb::DegresEnRadians(75);
    Regler(2, 10, 20);
    rLigne = 3;
    SauverSuperpositionPXLN(1);
    Regler(2, 40, 20);
    reglagesPXLN.xZones = {0, 20, 30, 40, 100, 25}; // the same reaches on a 40 ohm line
    rLigne = 5;
    SauverSuperpositionPXLN(2);

    dispositionPoste1 = 1;
    ConstruireSuperpositionPXLN(1);
    const TracePoste& t = TracePosteNumero(1);
    // The directional line spans 1.2 R on either side at -30 degrees, whatever the load.
    Point(t.segments[1].debut, 24, -13.86);
    Point(t.segments[1].fin, -24, 13.86);
    // The 20 ohm resistance taken at -30 degrees: 20 cos 30 = 17.32 and 20 sin 30 = 10.
    Point(t.segments[2].debut, 17.32, -10);
    // The outer corner adds the 5 ohm band: height 40 + 5 = 45, and abscissa 20 + 5 plus 45 / tan
    // 75 = 12.06.
    Point(t.segments[7].debut, 37.06, 45);
    // Zone 3 is 160 % of 10 ohms, so 16 high; 16 / tan 75 = 4.29, less 20, gives -15.71.
    Point(t.segments[10].debut, -15.71, 16);
    EXPECT_EQ(t.segments[12].styleTrait, 2);
    EXPECT_NEAR(reglagesPXLN.xZonesHT[4], 40, 1e-12);
    EXPECT_NEAR(t.cadre.xmax, 37.06, 0.005);
    EXPECT_NEAR(t.cadre.ymax, 45, 1e-9);
    // Downwards, 100 % of 10 ohms plus the band of 5 gives 15.
    EXPECT_NEAR(t.cadre.ymin, -15, 1e-9);
    EXPECT_NEAR(t.cadre.xmin, -29.02, 0.005);

    // Half turn then shift by the other poste's line.
    dispositionPoste1 = 2;
    ConstruireSuperpositionPXLN(1);
    // The half turn makes (17.32, -10) into (-17.32, 10), then poste 2's rLigne 5 and xLigne 40
    // are added.
    Point(TracePosteNumero(1).segments[2].debut, -17.32 + 5, 10 + 40);
    dispositionPoste2 = 3;
    ConstruireSuperpositionPXLN(2);
    // Layout 3 shifts by poste 1's line, 3 and 10, without turning.
    Point(TracePosteNumero(2).segments[2].debut, 17.32 + 3, -10 + 10);
    dispositionPoste2 = 4;
    ConstruireSuperpositionPXLN(2);
    // Layout 4 turns without shifting.
    Point(TracePosteNumero(2).segments[2].debut, -17.32, 10);
    EXPECT_NEAR(xLigne, 40, 1e-12); // the build leaves the poste restored
}
