/*
 * Checks the setting calculations of the PXLP relay against worked numbers: reaches, earth
 * coefficient, residual current, line angle, lens, start-up, resistances, timers and diagnostics.
 * The functions exchange data through globals: a test fills the study's values and reglagesPXLP,
 * calls a calculation and reads the result back from reglagesPXLP or the diagnostic arrays.
 * Reaches arrive by two routes, the Saisir functions for a typed value and the page chain
 * (CalculerZonesPXLP, ReglerX4X5PXLP) for a stored or proposed one, and the two can round
 * differently. Order matters where a step reads an earlier result: CalculerAnglesLentillePXLP
 * comes before the clearance and resistance calculations.
 */
#include "line/calcul.h"
#include "etude/etat_ligne.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/zonetransit.h"
#include "print/etat.h"
#include "relays/pxlp/calculs_pxlp.h"
#include "relays/pxlp/etat.h"
#include "etude/etat.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

class CalculsPXLP : public ::testing::Test {
protected:
    // Globals outlive a test, so the common ones are put back before each: a 1 A secondary, an
    // HT/BT ratio of 10, reglerTout at 0. Others, such as Xprim1, X1PB and typeLiaison, keep what
    // the last test left.
    void SetUp() override
    {
        reglagesPXLP = {};
        reglerTout = 0;
        rapportImpedance = 10;
        courantSecondaireTC = 1;
        phiLigne = vb::DegresEnRadians(75);
        koLigne = 0.8;
        xLigne = 20;
        typeLigne = 0;
        ligneLongue = 0;
        auto& r = reglagesPXLP;
        r.coefficientK5 = 1;
        r.rapportAB = 1;
        r.angleCaracteristique = 76;
        r.protectionAntipompee = -1;
        r.deltaAntipompage = 0.2;
    }
    // The index is the reach's own number: 1 to 3 for the zones, 4 for the forward start-up reach,
    // 5 for the reverse one.
    ReactanceZone& Zone(int n) { return reglagesPXLP.reactancesZones[n]; }
};

Complexe Point(double module, double degres)
{
    Complexe p;
    DefinirComplexePolaire(p, module, vb::DegresEnRadians(degres));
    return p;
}

} // namespace

TEST_F(CalculsPXLP, ZonesSurLeursRouesCodeuses)
{
    // The proposal: zone 1 at the largest wheel value strictly below its reach, the others at or above.
    reglerTout = -1;
    // HT ohms, which the ratio of 10 turns into 2, 5 and 4.9 ohm BT. The wheels set 20 a / (In (N
    // + 1)) ohm BT, where In is courantSecondaireTC.
    Xprim1 = 20;
    Xprim2 = 50;
    Xprim3 = 49;
    CalculerZonesPXLP();
    EXPECT_EQ(reglagesPXLP.facteurA1, 10);
    // With a = 10, N = 99 would set 200 / 100 = 2, equal to the reach and so not strictly below
    // it; N = 100 is the first that is.
    EXPECT_EQ(reglagesPXLP.valeursN[1], 100);
    EXPECT_NEAR(Zone(1).regleeBT, 200.0 / 101, 1e-12);
    EXPECT_NEAR(Zone(1).regleeHT, 2000.0 / 101, 1e-12);
    EXPECT_EQ(Zone(1).desireeHT, 20);
    // Zone 2 may equal its reach: 200 / 40 = 5 exactly.
    EXPECT_EQ(reglagesPXLP.valeursN[2], 39);
    EXPECT_EQ(Zone(2).regleeBT, 5);
    EXPECT_EQ(reglagesPXLP.valeursN[3], 39); // 4.9: q = 40.8
    EXPECT_EQ(Zone(3).regleeBT, 5);
    EXPECT_NEAR(reglagesPXLP.irDesire, 0.2, 1e-12);

    // A reach typed in the box takes the same wheels, zone 1 never beyond its reach.
    SaisirZonePXLP(1, 2);
    EXPECT_EQ(reglagesPXLP.valeursN[1], 100);
    EXPECT_LT(Zone(1).regleeBT, 2);
    SaisirZonePXLP(2, 5);
    EXPECT_EQ(reglagesPXLP.valeursN[2], 39);

    // Zero and beyond 200 ohm.
    reglerTout = 0;
    // The stored route raises 0 to 0.01, hence 20 / 0.01 - 1 = 1999 below, and brings 250 down to
    // 200. The typed route differs: 0 becomes 0.1 in BT but stays 0 in HT, and 250 is kept.
    Zone(2).desireeBT = 0;
    Zone(3).desireeBT = 250;
    CalculerZonesPXLP();
    EXPECT_EQ(Zone(2).desireeBT, 0.01);
    EXPECT_EQ(reglagesPXLP.facteurA2, 1);
    EXPECT_EQ(reglagesPXLP.valeursN[2], 1999); // kept as computed
    EXPECT_EQ(Zone(3).desireeBT, 200);
    SaisirZonePXLP(2, 0);
    EXPECT_EQ(Zone(2).desireeBT, 0.1);
    EXPECT_EQ(Zone(2).desireeHT, 0);
    SaisirZonePXLP(3, 250);
    EXPECT_EQ(Zone(3).desireeBT, 250);
    EXPECT_EQ(reglagesPXLP.facteurA3, 50);
}

TEST_F(CalculsPXLP, CoefficientDeTerreEtCourantResiduelSurSeizePositions)
{
    auto& r = reglagesPXLP;
    struct Cas {
        double ko;
        int16_t pko;
        double regle;
    };
    // The position counts tenths and is held within 0 to 15, so 1.6 sets 1.5 and -0.2 sets 0.
    for (const Cas& c : {Cas{0.66, 7, 0.7}, Cas{1.6, 15, 1.5}, Cas{-0.2, 0, 0}}) {
        SCOPED_TRACE(c.ko);
        SaisirKoPXLP(c.ko);
        EXPECT_EQ(r.pko, c.pko);
        EXPECT_NEAR(r.koRegleRoue, c.regle, 1e-12);
    }
    // In the page chain a stored ko rounds half to even, within the wheel too.
    r.koReglage = 0.25;
    CalculerZonesPXLP();
    EXPECT_EQ(r.pko, 2);
    r.koReglage = 1.6;
    CalculerZonesPXLP();
    EXPECT_EQ(r.pko, 15);

    // One position is worth 0.2 In, which makes 1 A at a 5 A secondary; 20 A is therefore held at
    // position 15.
    courantSecondaireTC = 5;
    SaisirIrPXLP(1);
    EXPECT_EQ(r.pir, 1);
    EXPECT_NEAR(r.irRegle, 1.0, 1e-12);
    SaisirIrPXLP(20);
    EXPECT_EQ(r.pir, 15);
    EXPECT_NEAR(r.irRegle, 15.0, 1e-12);
    r.irDesire = 20;
    CalculerZonesPXLP();
    EXPECT_EQ(r.pir, 15);
}

TEST_F(CalculsPXLP, ArgumentDeLaLigneSurSaRoue)
{
    auto& r = reglagesPXLP;
    reglerTout = -1;
    struct Cas {
        double degres;
        int16_t teta;
        float angle;
        int16_t position;
    };
    // The proposal rounds the line's argument to a whole degree, then takes the nearest wheel
    // angle. Here ties go to the larger one: 81 lies midway between 79 and 83 and gives 83, and 45
    // gives 47 rather than 43.
    for (const Cas& c : {Cas{80.4, 80, 79, 3}, Cas{81, 81, 83, 2}, Cas{44, 44, 43, 16}, Cas{45, 45, 47, 15},
                         Cas{90, 90, 86, 1}}) {
        SCOPED_TRACE(c.degres);
        phiLigne = vb::DegresEnRadians(c.degres);
        CalculerZonesPXLP();
        EXPECT_EQ(r.tetaDesire, c.teta);
        EXPECT_EQ(r.angleCaracteristique, c.angle);
        EXPECT_EQ(r.pteta, c.position);
    }
    // Typed, ties go to the smaller angle and 45 is the lowest.
    for (const Cas& c : {Cas{0, 81, 79, 3}, Cas{0, 46, 45, 16}, Cas{0, 74, 72, 5}, Cas{0, 120, 86, 1}}) {
        SCOPED_TRACE(c.teta);
        SaisirTetaPXLP(c.teta);
        EXPECT_EQ(r.angleCaracteristique, c.angle);
        EXPECT_EQ(r.pteta, c.position);
    }
    // The last typed value, 120, was brought down to 90 before the wheel was chosen.
    EXPECT_EQ(r.tetaDesire, 90);
    // A stored angle of 0 shows 75 with the position it had.
    reglerTout = 0;
    r.angleCaracteristique = 0;
    r.pteta = 9;
    CalculerZonesPXLP();
    EXPECT_EQ(r.angleCaracteristique, 75);
    EXPECT_EQ(r.pteta, 9);
}

TEST_F(CalculsPXLP, ParametresRamenesAuxValeursDuRelais)
{
    auto& r = reglagesPXLP;
    double lentille = 0;
    // Each a/b belongs to one lens angle, as cot(angle / 2) to two decimals: 100 degrees gives
    // 0.84, 110 gives 0.70 and 130 gives 0.47. The nearest ratio is taken, so 0.9 goes to 0.84
    // rather than 1.
    EXPECT_EQ(RapportABSaisiPXLP(0.9, lentille), 0.84);
    EXPECT_EQ(lentille, 100);
    EXPECT_EQ(RapportABSaisiPXLP(0.3, lentille), 0.47);
    EXPECT_EQ(lentille, 130);
    r.rapportAB = 0.5;
    CalculerZonesPXLP();
    EXPECT_EQ(r.rapportAB, 0.47);
    EXPECT_EQ(r.angleLentille, 130);
    r.rapportAB = 0.70;
    CalculerZonesPXLP();
    EXPECT_EQ(r.angleLentille, 110);

    SaisirDeltaPXLP(0.3);
    EXPECT_EQ(r.deltaAntipompage, 0.2);
    SaisirDeltaPXLP(5);
    EXPECT_EQ(r.deltaAntipompage, 1);
    // Without power-swing protection the page chain replaces the stored delta by 0.01.
    r.protectionAntipompee = 0;
    CalculerZonesPXLP();
    EXPECT_EQ(r.deltaAntipompage, 0.01);

    // Only 0, 1 and 10 come out: 5 and -3 both fall to 1.
    for (const auto& [g, attendu] : {std::pair<int16_t, int16_t>{5, 1}, {10, 10}, {0, 0}, {-3, 1}}) {
        SaisirGPXLP(g);
        EXPECT_EQ(r.valeurG, attendu);
    }
    reglerTout = -1;
    xLigne = 30;
    CalculerZonesPXLP();
    EXPECT_EQ(r.valeurG, 10);
    typeLigne = 1;
    CalculerZonesPXLP();
    EXPECT_EQ(r.valeurG, 0);

    // In a proposal the stored ratio is replaced by 1, whose code is 4, not rounded to the nearest
    // step.
    r.coefficientK5 = 0.3;
    CalculerZonesPXLP();
    EXPECT_EQ(r.coefficientK5, 1);
    EXPECT_EQ(r.codeK5, 4);
}

TEST_F(CalculsPXLP, PorteeDeLaLentilleParUnPoint)
{
    // The point lies 45 degrees off the axis. A circle through it on the diameter from -0.5 D to D
    // satisfies 2500 - 50 cos 45 x 0.5 D - 0.5 D² = 0, so D = 55.21, and the reactance returned is
    // D sin 75 = 53.33.
    const double theta = vb::DegresEnRadians(75);
    // Circle (alpha 90) of ratio 0.5.
    EXPECT_NEAR(PorteeParPointPXLP(Point(50, 30), theta, 0.5, 90, theta), 53.33, 0.005);
    // Lens of 120 degrees and ratio 1: arc directions theta + 90 and theta - 90.
    EXPECT_NEAR(EcartArcPXLP(1, 120), vb::PI / 2, 1e-12);
    // With ratio 1 the chord is centred on the origin, the arc's centre 0.577 D to its side and
    // the radius 1.155 D. The point on that arc gives D = 74.42, and D sin 75 = 71.88.
    EXPECT_NEAR(PorteeParPointPXLP(Point(50, 30), theta + vb::PI / 2, 1, 120, theta), 71.88, 0.005);
    EXPECT_NEAR(PorteeParPointPXLP(Point(50, 200), theta - vb::PI / 2, 1, 120, theta), 76.27, 0.005);

    // The angles of the lenses: alpha 90 puts every arc centre on the axis.
    auto& r = reglagesPXLP;
    r.angleLentille = 90;
    r.coefficientK5 = 0.5;
    CalculerAnglesLentillePXLP();
    // The power-swing lens adds delta to both reaches, so its own ratio is (0.5 + 0.2) / (1 +
    // 0.2). Without the protection it falls back to k5, as checked below.
    EXPECT_NEAR(r.coefficientK5Antipompage, 0.7 / 1.2, 1e-12);
    EXPECT_EQ(r.angleArcMiseEnRoute1, r.angleAxeLentille);
    EXPECT_EQ(r.angleArcAntipompage2, r.angleAxeLentille);
    r.angleLentille = 120;
    r.protectionAntipompee = 0;
    CalculerAnglesLentillePXLP();
    EXPECT_EQ(r.coefficientK5Antipompage, 0.5);
    EXPECT_NEAR(r.angleArcAntipompage1 - r.angleAxeLentille, EcartArcPXLP(0.5, 120), 1e-12);
    EXPECT_NEAR(r.angleArcMiseEnRoute2, r.angleAxeLentille - EcartArcPXLP(0.5, 120), 1e-12);
}

TEST_F(CalculsPXLP, ResistancesDetectables)
{
    auto& r = reglagesPXLP;
    rapportImpedance = 1;
    r.angleCaracteristique = 75;
    r.angleLentille = 90;
    r.coefficientK5 = 0.5;
    r.koRegleRoue = 0.8;
    CalculerAnglesLentillePXLP();
    Zone(4).regleeBT = Zone(4).regleeHT = 40;
    Zone(5).regleeBT = 20;
    Zone(1).regleeHT = 20;
    CalculerResistancesPXLP();
    EXPECT_NEAR(r.resistanceMaxHT, 46.87, 0.005);
    EXPECT_NEAR(r.resistanceLimiteZone1HT, 44.21, 0.005);
    // (1 + 0.2) x 40 forward and (0.5 + 0.2) x 40 backwards.
    EXPECT_NEAR(r.reactanceAntipompageAvalHT, 48, 1e-12);
    EXPECT_NEAR(r.reactanceAntipompageAmontHT, 28, 1e-12);

    // Zone 1 too near the start-up reach: the limit keeps its last value.
    Zone(1).regleeHT = 36;
    // 7 is an arbitrary marker: finding it again proves that the calculation left the field alone.
    r.resistanceLimiteZone1HT = 7;
    CalculerResistancesPXLP();
    EXPECT_EQ(r.resistanceLimiteZone1HT, 7);

    // A circle centred on the origin without earth coefficient: X4 / sin(theta).
    r.coefficientK5 = 1;
    r.koRegleRoue = 0;
    r.protectionAntipompee = 0;
    CalculerResistancesPXLP();
    EXPECT_NEAR(r.resistanceMaxHT, 40 / std::sin(vb::DegresEnRadians(75)), 1e-9);
    EXPECT_EQ(r.reactanceAntipompageAvalHT, 40);
}

TEST_F(CalculsPXLP, MiseEnRouteSurSesRoues)
{
    auto& r = reglagesPXLP;
    // A clearance of 0.8 ohm BT cannot be met: 10 ohm BT instead, and the caller says so.
    r.protectionAntipompee = 0;
    // HT ohms: 8 / 10 gives the 0.8 ohm BT.
    r.porteeAvalMaxHT = 8;
    EXPECT_FALSE(ProposerMiseEnRoutePXLP());
    EXPECT_EQ(Zone(4).desireeBT, 10);
    r.coefficientK5 = 0.5;
    ReglerX4X5PXLP();
    // The start-up wheel sets 500 / (In (N + 1)) ohm BT. The page chain stays strictly below the
    // desired reach: N4 = 49 would give exactly 10, so it takes 50. X5 then follows the set X4
    // through k5, not its own desired value.
    EXPECT_EQ(r.valeursN[4], 50);
    EXPECT_NEAR(Zone(4).regleeBT, 500.0 / 51, 1e-12);
    EXPECT_NEAR(Zone(5).regleeBT, 250.0 / 51, 1e-12);
    EXPECT_EQ(Zone(5).desireeBT, 5);
    courantSecondaireTC = 5;
    ReglerX4X5PXLP();
    EXPECT_EQ(r.valeursN[4], 10);
    EXPECT_NEAR(Zone(4).regleeBT, 500.0 / 55, 1e-12);
    // With power swing the clearance is for the wider lens.
    r.protectionAntipompee = -1;
    r.porteeAvalMaxHT = 240;
    EXPECT_TRUE(ProposerMiseEnRoutePXLP());
    // 240 / 10 = 24 ohm BT of clearance, divided by 1 + delta = 1.2.
    EXPECT_NEAR(Zone(4).desireeBT, 20, 1e-12);

    // Typed reaches.
    SaisirX4PXLP(10);
    // A typed reach may be met exactly, unlike in the page chain: 500 / (5 x 10) = 10 with N4 = 9.
    EXPECT_EQ(r.valeursN[4], 9);
    EXPECT_EQ(Zone(4).regleeBT, 10);
    courantSecondaireTC = 1;
    SaisirX4PXLP(10);
    EXPECT_EQ(r.valeursN[4], 49);
    SaisirX4PXLP(0);
    EXPECT_EQ(Zone(4).desireeBT, 0.1);
    EXPECT_EQ(Zone(4).desireeHT, 0);
    Zone(4).regleeBT = 20;
    SaisirK5PXLP(0.3);
    // The desired X5 keeps the typed ratio, 0.3 x 20 = 6, while the set one uses the nearest step,
    // 0.25 x 20 = 5.
    EXPECT_NEAR(Zone(5).desireeBT, 6, 1e-12);
    EXPECT_EQ(r.coefficientK5, 0.25);
    EXPECT_EQ(r.codeK5, 2);
    EXPECT_EQ(Zone(5).regleeBT, 5);
    SaisirX5PXLP(6);
    // The same ratio of 0.3 reached by typing X5 goes up to 0.5, so that the set reach, 10, is not
    // below the 6 asked for.
    EXPECT_EQ(r.coefficientK5, 0.5);
    EXPECT_EQ(r.codeK5, 3);
    EXPECT_EQ(Zone(5).regleeBT, 10);
}

// A desired reach below 0 lies below every settable one: by the box's rule and by the page chain's,
// the wheels' far end, the smallest reach, the desired value kept. A positive reach, however small,
// keeps the N of its rule.
TEST_F(CalculsPXLP, PorteeDesireeSousZeroLaPlusPetiteDesRoues)
{
    auto& r = reglagesPXLP;
    r.coefficientK5 = 0.5;
    struct Cas {
        double desire, in;
        int32_t zone1, zones23, x4Boite, x4Page;
    };
    // The positive rows divide exactly, which separates the rules by one step: at 0.5 ohm and 5 A,
    // 20 / 2.5 = 8 gives N = 8 for zone 1 and 7 for the others, and 500 / 2.5 = 200 gives 199
    // typed and 200 in the page chain.
    const Cas cas[] = {
        {-1, 1, 99, 99, 99, 99},
        {-250, 5, 99, 99, 99, 99},
        {0.01, 1, 2000, 1999, 49999, 50000},
        {0.5, 5, 8, 7, 199, 200},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.desire);
        courantSecondaireTC = c.in;
        const bool sousZero = c.desire < 0;
        // The page pass writes the desired BT value alone and leaves the rest to
        // CalculerZonesPXLP. It relies on reglerTout being 0, so that the stored reach is used and
        // not a proposal.
        for (bool tapee : {true, false}) {
            SCOPED_TRACE(tapee ? "box" : "page");
            for (int n = 1; n <= 3; ++n) {
                if (tapee) SaisirZonePXLP(n, c.desire);
                else Zone(n).desireeBT = c.desire;
            }
            if (!tapee) CalculerZonesPXLP();
            for (int n = 1; n <= 3; ++n) {
                SCOPED_TRACE(n);
                EXPECT_EQ(r.valeursN[n], n == 1 ? c.zone1 : c.zones23);
                EXPECT_EQ(Zone(n).desireeBT, c.desire);
                EXPECT_EQ(Zone(n).desireeHT, c.desire * 10);
                if (sousZero) EXPECT_NEAR(Zone(n).regleeBT, 0.2 / c.in, 1e-12);
            }
            if (sousZero) EXPECT_EQ(r.facteurA1, 1);
        }
        SaisirX4PXLP(c.desire);
        EXPECT_EQ(r.valeursN[4], c.x4Boite);
        if (sousZero) EXPECT_NEAR(Zone(4).regleeBT, 5 / c.in, 1e-12);
        Zone(4).desireeBT = c.desire;
        ReglerX4X5PXLP();
        EXPECT_EQ(r.valeursN[4], c.x4Page);
        EXPECT_EQ(Zone(4).desireeBT, c.desire);
        if (sousZero) EXPECT_NEAR(Zone(4).regleeBT, 5 / c.in, 1e-12);
        // The desired X5 keeps the sign of the desired X4, while the set X5 follows the set X4:
        // for -1 at 1 A they are -0.5 and 2.5.
        EXPECT_EQ(Zone(5).desireeBT, 0.5 * c.desire);
        EXPECT_EQ(Zone(5).regleeBT, 0.5 * Zone(4).regleeBT);
    }
}

TEST_F(CalculsPXLP, DegagementDUnDepartClient)
{
    auto& r = reglagesPXLP;
    // A customer feeder: the forward reach is sin(theta) |P1| with the margin.
    typeLigne = 0;
    typeLiaison = 3;
    ligneLongue = 0;
    tensionPrimaire = 63;
    courantCourtCircuit = 10;
    courantPrimaireTC = 600;
    XL[1] = 8;
    RL[1] = 2;
    Longueur[1] = 20;
    Ittri = Itmono = Itmax = 400;
    itclient = 400;
    CRt = CRm = 1.2;
    rapportTT = 630;
    rapportTC = 600;
    calculInteractif = 0;
    modeReport = 2;
    CalculerLigne();
    // This is 630 / 600, rapportTT over rapportTC.
    rapportImpedance = 1.05;
    r.angleCaracteristique = 76;
    CalculerAnglesLentillePXLP();
    CalculerDegagementPXLP();
    ASSERT_GT(pointsTransit[1].module, 0);
    // With k5 at 1 the start-up circle is centred on the origin, so only the modulus of P1 counts,
    // not its argument.
    const double attendu = std::sin(vb::DegresEnRadians(76)) * pointsTransit[1].module * 0.9 / 1.1;
    EXPECT_NEAR(r.porteeAvalMaxHT, attendu, 1e-9);
    EXPECT_NEAR(r.porteeAvalMaxBT, attendu / 1.05, 1e-9);
    ProposerMiseEnRoutePXLP();
    EXPECT_NEAR(Zone(4).desireeHT, attendu / 1.2, 1e-9);
    // The clearance and the proposal must leave the report mode as they found it.
    EXPECT_EQ(modeReport, 2);
}

TEST_F(CalculsPXLP, TemporisationsSurLeursRoues)
{
    auto& r = reglagesPXLP;
    struct Cas {
        int n;
        int16_t desire, borne, position, regle, s6;
    };
    // Times are cut down to a wheel step, not rounded: T1 has steps of 5, so 12 sets 10. T2 has
    // steps of 10 up to 989, then positionS6 goes to 2 and the steps become 100, so 990 sets 900,
    // less than the 980 set for 989.
    const Cas cas[] = {
        {1, 497, 495, 99, 495, 0}, {1, 12, 12, 2, 10, 0},      {2, 989, 989, 98, 980, 1},
        {2, 990, 990, 9, 900, 2},  {2, 9999, 9900, 99, 9900, 2}, {3, 250, 250, 2, 200, 0},
        {5, -50, 0, 0, 0, 0},      {5, 800, 800, 8, 800, 0},
    };
    // The empty first slot lets a timer's number serve as its index.
    int16_t* desires[6] = {nullptr, &r.t1Desire, &r.t2Desire, &r.t3Desire, &r.t4Desire, &r.t5Desire};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "T" << c.n << " " << c.desire);
        *desires[c.n] = c.desire;
        // Setting another timer must not disturb T4's desired time.
        r.t4Desire = 700;
        ReglerTemporisationPXLP(c.n);
        EXPECT_EQ(*desires[c.n], c.borne);
        EXPECT_EQ(r.positionsT[c.n], c.position);
        EXPECT_EQ(r.tRegles[c.n], c.regle);
        if (c.n == 2) EXPECT_EQ(r.positionS6, c.s6);
        EXPECT_EQ(r.t4Desire, 700);
    }
}

TEST_F(CalculsPXLP, ControlesALeurLimite)
{
    auto& r = reglagesPXLP;
    rapportImpedance = 1;
    xLigne = 20;
    xTransfoAval = 50;
    xTransfoAmont = 23;
    X1PB = 20;
    // BT and HT take the same value because the ratio is 1 in this test.
    auto regler = [&](int n, double x) { Zone(n).regleeBT = Zone(n).regleeHT = x; };
    regler(2, 10);
    regler(3, 10);
    regler(4, 12);  // 1.2 x X2 = X4 exactly: passes
    regler(5, 16);  // 1.15 x 16 = 18.4 = 0.8 x 23: passes
    r.reactanceAntipompageAvalHT = 40;
    r.reactanceAntipompageAmontHT = 16.1;
    r.koReglage = 1;
    ligneLongue = 0;
    // The return value does not simply mean that some flag is raised: it is false here although
    // flag 40 is at -1, and true below once flags 35 and 38 are raised.
    EXPECT_FALSE(NoterDiagnosticsPXLP());
    EXPECT_EQ(drapeauxDiagnostic[35], 0);
    EXPECT_DOUBLE_EQ(valeursDiagnostic[35], 12);
    EXPECT_EQ(drapeauxDiagnostic[36], 0); // 13.8 against 58
    EXPECT_EQ(drapeauxDiagnostic[37], 0); // 46 against 58
    // The value noted is the highest reach that would still pass, the limit of 58 divided by the
    // 1.15 margin.
    EXPECT_NEAR(valeursDiagnostic[37], 58 / 1.15, 1e-9);
    EXPECT_EQ(drapeauxDiagnostic[38], 0);
    EXPECT_EQ(drapeauxDiagnostic[39], 0);
    EXPECT_EQ(drapeauxDiagnostic[40], -1); // 18.515 against 18.4
    EXPECT_EQ(drapeauxDiagnostic[41], 0);  // 1.3 x 20 - 21.2 = 4.8, within X5
    EXPECT_NEAR(r.x5MonophaseBT, 8, 1e-12);

    regler(4, 11.4);
    EXPECT_TRUE(NoterDiagnosticsPXLP());
    EXPECT_EQ(drapeauxDiagnostic[35], -1);
    EXPECT_EQ(drapeauxDiagnostic[38], -1);
    // 1.15 x 10 for X3 passed against an X4 of 12 and fails against 11.4.
    EXPECT_NEAR(valeursDiagnostic[38], 11.5, 1e-12);
    // The far end's first zone: 1.3 x 30 - 21.2 = 17.8 beyond X5 on a short line only.
    X1PB = 30;
    NoterDiagnosticsPXLP();
    EXPECT_EQ(drapeauxDiagnostic[41], -1);
    EXPECT_NEAR(valeursDiagnostic[41], 17.8, 1e-9);
    ligneLongue = -1;
    NoterDiagnosticsPXLP();
    EXPECT_EQ(drapeauxDiagnostic[41], 0);
}
