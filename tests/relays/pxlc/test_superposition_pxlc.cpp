#include "etude/etat_ligne.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "print/impression_test.h"
#include "relays/commun/poste.h"
#include "relays/pxlc/etat.h"
#include "relays/pxlc/superposition_pxlc.h"
#include "etude/etat_superposition.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

void Regler(double ratio, double x4, double k5)
{
    auto& r = reglagesPXLC;
    r = {};
    rapportImpedance = ratio;
    courantSecondaireTC = 5;
    CRm = 1.2;
    coefficientReport = 1.2;
    phiLigne = vb::DegresEnRadians(80);
    r.coefficientK5 = k5;
    r.koReglage = 0.5;
    r.deltaAntipompage = 0.2;
    r.reactancesZones[1].regleeBT = 0.4 * x4;
    r.reactancesZones[2].regleeBT = 0.6 * x4;
    r.reactancesZones[4].regleeBT = x4;
    r.reactancesZones[5].regleeBT = k5 * x4;
}

class SuperpositionPXLC : public EtudeImprimee {
protected:
    void SetUp() override
    {
        EtudeImprimee::SetUp();
        couleurAntipompage = 0x0000FF;
        couleurMonophase = 0x00C000;
        couleurTriphase = 0xC00000;
        couleurZones = 0x008000;
        couleurDirectionnel = 0x800080;
        couleurImageLigne = 0x101010;
        dispositionPoste1 = dispositionPoste2 = 0;
    }
    void TearDown() override { dispositionPoste1 = dispositionPoste2 = 0; }
};

} // namespace

TEST_F(SuperpositionPXLC, ChaquePosteGardeSaCopie)
{
    Regler(2, 10, 1);
    reglagesPXLC.pselTracee = -1;
    reglagesPXLC.pselTetaDesire = 37.5f;
    reglagesPXLC.pselTempoDesire = 480;
    reglagesPXLC.pselRRegleHT = 44;
    xLigne = 20;
    typeLiaison = 1;
    SauverSuperpositionPXLC(1);
    Regler(3, 12, 0.5);
    xLigne = 30;
    typeLiaison = 0;
    SauverSuperpositionPXLC(2);
    EXPECT_EQ(reglagesPXLCPoste[1].reactancesZones[4].regleeBT, 10);
    EXPECT_EQ(xLignePoste1, 20);

    RecupererSuperpositionPXLC(1);
    EXPECT_EQ(rapportImpedance, 2);
    EXPECT_EQ(xLigne, 20);
    EXPECT_EQ(typeLiaison, 1);
    EXPECT_EQ(reglagesPXLC.pselTracee, -1);
    EXPECT_EQ(reglagesPXLC.pselTetaDesire, 37.5f);
    EXPECT_EQ(reglagesPXLC.pselTempoDesire, 480);
    EXPECT_EQ(reglagesPXLC.pselRRegleHT, 44); // each poste keeps its own PSEL set values
    // Saving poste 1 again never touches poste 2.
    reglagesPXLC.t2Desire = 350;
    SauverSuperpositionPXLC(1);
    EXPECT_EQ(reglagesPXLCPoste[2].t2Desire, 0);
    EXPECT_EQ(reglagesPXLCPoste[2].coefficientK5, 0.5);
    RecupererSuperpositionPXLC(2);
    EXPECT_EQ(rapportImpedance, 3);
    EXPECT_EQ(xLigne, 30);
    EXPECT_EQ(reglagesPXLC.pselTracee, 0);
}

TEST_F(SuperpositionPXLC, ElementsPlacesEtCadreDuPoste)
{
    Regler(2, 10, 1);
    rLigne = 4;
    xLigne = 20;
    SauverSuperpositionPXLC(1);
    Regler(2, 10, 1);
    rLigne = 5;
    xLigne = 25;
    SauverSuperpositionPXLC(2);
    ConstruireSuperpositionPXLC(1);
    const TracePoste tel = TracePosteNumero(1);
    const double x4 = 20, r3 = std::sqrt(3.0);
    // Both start-up circles, whatever the load case; k5 = 1 centres them on the origin.
    EXPECT_NEAR(std::hypot(tel.arcs[1].debut.re, tel.arcs[1].debut.im), 2 * x4, 1e-9);
    EXPECT_NEAR(std::hypot(tel.arcs[2].debut.re, tel.arcs[2].debut.im), 2 * x4 / r3, 1e-9);
    EXPECT_EQ(tel.arcs[4].styleTrait, 2); // the power-swing circle, dotted
    EXPECT_NEAR(std::hypot(tel.arcs[4].debut.re, tel.arcs[4].debut.im), (2 * x4 + 0.2 * x4) / r3, 1e-9);
    EXPECT_EQ(tel.arcs[3].couleur, 0);
    // The directional line: 1.6 X4 each side, solid, across the line angle.
    EXPECT_NEAR(std::hypot(tel.segments[3].debut.re, tel.segments[3].debut.im), 1.6 * x4, 1e-9);
    EXPECT_EQ(tel.segments[3].styleTrait, 0);
    // No PSEL: four sides of length 0 at the origin.
    EXPECT_EQ(tel.segments[5].debut.re, 0);
    EXPECT_EQ(tel.segments[5].fin.im, 0);
    // The box: the single-phase circle is the widest.
    EXPECT_NEAR(tel.cadre.xmax, 2 * x4, 1e-9);
    EXPECT_NEAR(tel.cadre.ymin, -2 * x4, 1e-9);

    // Disposition 2: every point p becomes -p + the other poste's line, once per build.
    dispositionPoste1 = 2;
    ConstruireSuperpositionPXLC(1);
    ConstruireSuperpositionPXLC(1);
    const TracePoste& place = TracePosteNumero(1);
    for (int i = 1; i <= 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(place.segments[i].debut.re, -tel.segments[i].debut.re + 5, 1e-9);
        EXPECT_NEAR(place.segments[i].fin.im, -tel.segments[i].fin.im + 25, 1e-9);
    }
    EXPECT_NEAR(place.arcs[3].centre.re, 5, 1e-9);
    EXPECT_NEAR(place.cadre.xmin, 5 - 2 * x4, 1e-9);

    // Drawn in the poste's colour, the kinds it shows.
    EffacerElementsTraces();
    TracePosteNumero(1).afficher = {0, -1, -1, -1, -1, -1, -1};
    couleurPoste1 = 0x123456;
    DessinerSuperpositionPXLC(1);
    EXPECT_EQ(nbArcsTraces, 3); // arc 3 has no kind
    EXPECT_EQ(nbSegmentsTraces, 7);
    EXPECT_EQ(arcsTraces[1].couleur, 0x123456);
}

TEST_F(SuperpositionPXLC, PageSuperposeeLaResistanceAuPoste)
{
    Regler(2, 10, 0.25);
    xLigne = 20;
    reglagesPXLC.rapportRX = 1.5;
    reglagesPXLC.angleCaracteristique = 80;
    reglagesPXLC.tetaRegle = 45; // another study's wheel: not this poste's
    SauverSuperpositionPXLC(2);
    reglagesPXLC = {};
    OuvrirPage1();
    ImprimerSuperpositionPXLC(2);
    const QString t = Terminer();
    // 2 X4 sqrt(k5) = 20 ohm HT, 10 ohm BT, 100 % of the line reactance.
    EXPECT_EQ(Ligne(t, "detectable au poste"),
              QStringLiteral("Resistance maximale detectable au poste 10 \u2126/b 20 \u2126/b 100,00 % XL"));
    EXPECT_EQ(Ligne(t, "Reactance de premiere zone"),
              QStringLiteral("Reactance de premiere zone 4 \u2126/ph 8 \u2126/ph 40,00 % XL"));
    EXPECT_TRUE(t.contains("Protection PXLC"));
    EXPECT_TRUE(t.contains("Portee amont monophasee"));
    // The wheel of its 80 degrees; no HT unit without an HT value.
    EXPECT_EQ(Ligne(t, "Argument de la ligne"), QStringLiteral("Argument de la ligne 79 °"));
    EXPECT_EQ(Ligne(t, "Rapport R/X"), QStringLiteral("Rapport R/X 1,50"));
}
