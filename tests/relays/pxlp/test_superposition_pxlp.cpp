/*
 * Checks the PXLP settings kept for each of the two postes of a superposition: saving and
 * recovering them, building the trace and printing the page. The working globals such as
 * reglagesPXLP, xLigne and rapportImpedance hold one poste at a time, so a test fills them, saves
 * them under a poste number, then fills them again for the other poste. Building and printing take
 * only that number. These globals also outlive each test, so what a test depends on has to be set
 * or reset by it.
 */
#include "etude/etat_ligne.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "relays/commun/poste.h"
#include "relays/pxlp/etat.h"
#include "relays/pxlp/superposition_pxlp.h"
#include "print/impression_test.h"
#include "etude/etat_superposition.h"
#include <gtest/gtest.h>

// GoogleTest finds this by argument-dependent lookup, so it has to sit in the namespace of
// QString, here the global one. Failed comparisons of strings, and of the strings within a
// QStringList, then show readable text.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Starts from empty settings, so a field not set here, such as t5Desire, is 0. The reactances are
// fractions of x4: with x4 = 10, zones 1 to 3 are 4, 6 and 8.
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
    // The working globals are overwritten on purpose: poste 1's values survive only if saving made
    // a copy of its own.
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
    // Saving poste 1 a second time with a changed delay must leave poste 2's copy as it was, with
    // the 0 that Regler gave it.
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
    // The two lines differ, 4 + 20j for poste 1 and 5 + 25j for poste 2, so the offsets checked
    // below show whose line was used.
    rLigne = 5;
    xLigne = 25;
    SauverSuperpositionPXLP(2);
    dispositionPoste1 = 1;
    ConstruireSuperpositionPXLP(1);
    // Taken by value, because the builds that follow rewrite this poste's trace and the unplaced
    // points are needed for comparison.
    const TracePoste tel = TracePosteNumero(1);
    // A circle of diameter 2 x X4 / sin(theta) centred on the origin (k5 = 1), the directional line
    // of half-length X4 solid.
    const double d = 20 / std::sin(vb::DegresEnRadians(76));
    // X4 is 2 x 10 = 20 ohm HT, so d = 20 / sin 76 degrees, about 20.61. The frame checked below
    // has to reach d to the right and -d at the bottom.
    EXPECT_NEAR(tel.arcs[1].centre.re, 0, 1e-9);
    EXPECT_NEAR(std::hypot(tel.arcs[1].debut.re, tel.arcs[1].debut.im), d, 1e-9);
    EXPECT_NEAR(std::hypot(tel.segments[4].debut.re, tel.segments[4].debut.im), 20, 1e-9);
    EXPECT_EQ(tel.segments[4].styleTrait, 0);
    EXPECT_NEAR(tel.cadre.xmax, d, 1e-9);
    EXPECT_NEAR(tel.cadre.ymin, -d, 1e-9);

    // Disposition 2: every point p becomes -p + the other poste's line, once per build.
    dispositionPoste1 = 2;
    ConstruireSuperpositionPXLP(1);
    // The second build guards against placing points that are already placed: applying p -> -p + L
    // twice gives back p, which would look like no placement at all.
    ConstruireSuperpositionPXLP(1);
    const TracePoste& place = TracePosteNumero(1);
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(place.segments[i].debut.re, -tel.segments[i].debut.re + 5, 1e-9);
        EXPECT_NEAR(place.segments[i].fin.im, -tel.segments[i].fin.im + 25, 1e-9);
    }
    EXPECT_NEAR(place.arcs[5].centre.re, 5, 1e-9); // degenerate power-swing arc at the placed origin
    EXPECT_NEAR(place.arcs[5].debut.im, 25, 1e-9);
    // This global is not reset by a fixture, so it is put back for the tests that follow.
    dispositionPoste1 = 0;
}

namespace {

// A poste's PXLP with its line, saved in its store: set X1 to X5 BT, ko, delta, ir, angle and g.
void PostePXLP(int poste, double ratio, double xLignePoste, std::array<double, 5> x, double ko, double delta,
               double ir, float angle, int16_t g)
{
    auto& r = reglagesPXLP;
    r = {};
    rapportImpedance = ratio;
    xLigne = xLignePoste;
    // x counts from 0 and the zones from 1, so x[0] is X1. Zone 0 keeps its zero.
    for (int i = 1; i <= 5; ++i) r.reactancesZones[i].regleeBT = x[size_t(i - 1)];
    r.koReglage = ko;
    r.deltaAntipompage = delta;
    r.irDesire = ir;
    r.angleCaracteristique = angle;
    r.valeurG = g;
    SauverSuperpositionPXLP(poste);
}

class PageSuperposeePXLP : public EtudeImprimee {};

} // namespace

// Each poste's page: its reactances BT, HT and in % of its own line, the reverse single-phase
// start-up and both power-swing reactances (delta always included), then ko, the angle and g.
TEST_F(PageSuperposeePXLP, ChaquePosteImprimeSesReglages)
{
    // The stores of both postes are emptied, so nothing saved by an earlier test can reach the
    // printed pages.
    lignesPostes = {};
    reglagesPXLPPoste = {};
    rapportTC = 1000;
    PostePXLP(1, 2, 20, {2, 3, 4, 5, 4}, 0.6, 0.2, 0.2, 80, 10);
    PostePXLP(2, 4, 40, {1, 1.5, 2, 3, 2.5}, 0.25, 0.1, 0.5, 75, 1);
    OuvrirPage1();
    ImprimerSuperpositionPXLP(1);
    ImprimerSuperpositionPXLP(2);
    // Printing a poste's page replaces the working globals with that poste's. Code that still
    // needs the earlier values has to save them first.
    EXPECT_EQ(rapportImpedance, 4); // poste 2's, left by its page
    const QString t = Terminer();
    const QString o = QStringLiteral(" \u2126/ph");
    EXPECT_EQ(Lignes(t, "Protection PXLP").size(), 2);
    // Poste 1: 2 x 2 = 4 ohm HT, 4 / 20 = 20 %; poste 2: 1 x 4 = 4, 4 / 40 = 10 %.
    EXPECT_EQ(Lignes(t, "Reactance de premiere zone"),
              (QStringList{"Reactance de premiere zone 2" + o + " 4" + o + " 20,00 % XL",
                           "Reactance de premiere zone 1" + o + " 4" + o + " 10,00 % XL"}));
    // Poste 1: 5 x 2 = 10 ohm HT, 10 / 20 = 50 %; poste 2: 3 x 4 = 12, 12 / 40 = 30 %.
    EXPECT_EQ(Lignes(t, "Reactance de mise en route avale"),
              (QStringList{"Reactance de mise en route avale 5" + o + " 10" + o + " 50,00 % XL",
                           "Reactance de mise en route avale 3" + o + " 12" + o + " 30,00 % XL"}));
    // X'5 = X5 / (1 + ko): 4 / 1.6 = 2.5 (HT 5, 25 %); 2.5 / 1.25 = 2 (HT 8, 20 %).
    EXPECT_EQ(Lignes(t, "Reactance de mise en route amont monophase"),
              (QStringList{"Reactance de mise en route amont monophase 2,50" + o + " 5" + o + " 25,00 % XL",
                           "Reactance de mise en route amont monophase 2" + o + " 8" + o + " 20,00 % XL"}));
    // Forward (1 + delta) X4: 1.2 x 5 = 6 and 1.1 x 3 = 3.3; reverse delta X4 + X5: 1 + 4 = 5 and
    // 0.3 + 2.5 = 2.8.
    EXPECT_EQ(Lignes(t, "Reactance aval d'antipompage"),
              (QStringList{"Reactance aval d'antipompage 6" + o + " 12" + o + " 60,00 % XL",
                           "Reactance aval d'antipompage 3,30" + o + " 13,20" + o + " 33,00 % XL"}));
    EXPECT_EQ(Lignes(t, "Reactance amont d'antipompage"),
              (QStringList{"Reactance amont d'antipompage 5" + o + " 10" + o + " 50,00 % XL",
                           "Reactance amont d'antipompage 2,80" + o + " 11,20" + o + " 28,00 % XL"}));
    // The primary value uses rapportTC = 1000: 0.2 A x 1000 = 200 A, printed as 0.2 kA.
    EXPECT_EQ(Lignes(t, "Seuil de courant residuel"),
              (QStringList{"Seuil de courant residuel 0,2 kA 0,2 A", "Seuil de courant residuel 0,5 kA 0,5 A"}));
    EXPECT_EQ(Lignes(t, "Argument de la ligne"),
              (QStringList{QStringLiteral("Argument de la ligne 80 °"), QStringLiteral("Argument de la ligne 75 °")}));
    const QStringList g = Lignes(t, "Compoundage du relais homoplaire");
    ASSERT_EQ(g.size(), 2);
    // The space after the number matters: without it, the test for 1 on poste 2's line would also
    // accept 10.
    EXPECT_TRUE(g[0].startsWith("Compoundage du relais homoplaire 10 ")) << g[0].toStdString();
    EXPECT_TRUE(g[1].startsWith("Compoundage du relais homoplaire 1 ")) << g[1].toStdString();
}
