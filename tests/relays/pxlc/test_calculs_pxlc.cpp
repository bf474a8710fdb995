/*
 * Checks how the PXLC calculations turn a desired reach, current, angle or delay into a wheel
 * position, and which value that position really sets. They read and write the globals
 * reglagesPXLC and calculPXLC along with line and study values, which the fixture puts back to a
 * known state before each test. Desired values go in, wheel positions and set values in BT and HT
 * come out, and a diagnostic pass flags what the settings cannot satisfy. reglerTout chooses
 * between simple mode, 0, and the mode that recalculates everything, -1. The last test covers the
 * PSEL wheels, whose calculation raises its own flags.
 */
#include "etude/etat_ligne.h"
#include "plateforme/vb.h"
#include "print/etat.h"
#include "relays/pxlc/calculs_pxlc.h"
#include "relays/pxlc/etat.h"
#include "etude/etat.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

class CalculsPXLC : public ::testing::Test {
protected:
    void SetUp() override
    {
        reglagesPXLC = {};
        calculPXLC = {};
        drapeauxDiagnostic = {};
        valeursDiagnostic = {};
        reglerTout = 0;
        // A ratio of 10 makes each BT ohm 10 ohm HT, and a secondary current of 1 drops out of the
        // wheel formulas. Tests that need 5 A set it themselves.
        rapportImpedance = 10;
        courantSecondaireTC = 1;
        phiLigne = vb::DegresEnRadians(75);
        xLigne = 20;
        ligneLongue = 0;
        typeLiaison = 0;
        xTransfoAval = xTransfoAmont = 1000;
        // A zero X1PB keeps check 34 quiet until a test gives it a value.
        X1PB = 0;
        reglagesPXLC.coefficientK5 = 1;
        reglagesPXLC.koReglage = 0.8;
    }
    ReactanceZone& Zone(int n) { return reglagesPXLC.reactancesZones[n]; }
    // X5 is not an entry here: it follows from X4 and k5.
    void Desires(double x1, double x2, double x4)
    {
        Zone(1).desireeBT = x1;
        Zone(2).desireeBT = x2;
        Zone(4).desireeBT = x4;
    }
};

} // namespace

TEST_F(CalculsPXLC, ZonesSurLeursRouesCodeuses)
{
    Desires(4, 4, 12);
    ReglerZonesPXLC();
    const auto& r = reglagesPXLC;
    // The X4 wheels follow 500 / (In x (N + 1)). For 12 ohm, 500 / 12 - 1 = 40.67 gives N4 = 41,
    // which sets 11.90 ohm.
    EXPECT_EQ(r.valeursN[4], 41);
    EXPECT_NEAR(Zone(4).regleeBT, 500.0 / 42, 1e-12);
    EXPECT_NEAR(Zone(4).regleeHT, 5000.0 / 42, 1e-9);
    EXPECT_EQ(r.facteurA1, 5);
    EXPECT_EQ(r.pa1, 2);
    // Zones 1 and 2 follow 20 x a / (In x (N + 1)). The same 4 ohm gives two positions: zone 2
    // takes 24 and lands on 100 / 25 = 4, while zone 1 takes 25 and is set one step shorter, at
    // 100 / 26 = 3.85.
    EXPECT_EQ(r.valeursN[1], 25);
    EXPECT_NEAR(Zone(1).regleeBT, 100.0 / 26, 1e-12);
    EXPECT_EQ(r.facteurA2, 5);
    EXPECT_EQ(r.valeursN[2], 24);
    EXPECT_NEAR(Zone(2).regleeBT, 4, 1e-12);
    // k5 = 1: X5 set = X4 set.
    EXPECT_NEAR(Zone(5).regleeBT, Zone(4).regleeBT, 1e-12);

    // The multiplier's test is strict.
    Zone(1).desireeBT = 1;
    // An entry of 1 ohm with In = 1 sits on the limit between the multipliers 1 and 5, and takes
    // 5.
    ReglerZonesPXLC();
    EXPECT_EQ(reglagesPXLC.facteurA1, 5);
}

TEST_F(CalculsPXLC, K5TapeResteEnModeSimpleEtMonteEnModeRetour)
{
    Desires(4, 4, 12);
    reglagesPXLC.coefficientK5 = 0.3;
    ReglerZonesPXLC();
    EXPECT_EQ(reglagesPXLC.coefficientK5, 0.3);
    EXPECT_NEAR(Zone(5).regleeBT, 0.3 * Zone(4).regleeBT, 1e-12);

    // The three limits are equal, so X4 becomes 120 / 10 = 12 ohm BT whichever one is retained. k5
    // no longer stays at 0.3 but goes up to the next step, 0.5, whose code is 3.
    reglerTout = -1;
    calculPXLC.x4LimiteTriphase = calculPXLC.x4LimiteMaximal = calculPXLC.x4LimiteMonophase = 120;
    ReglerZonesPXLC();
    EXPECT_EQ(Zone(4).desireeBT, 12);
    EXPECT_EQ(reglagesPXLC.coefficientK5, 0.5);
    EXPECT_EQ(reglagesPXLC.codeK5, 3);
}

TEST_F(CalculsPXLC, ReactanceHorsDesRouesEstBorneeEtSignalee)
{
    // X2 beyond 20 a2 / In: N2 would be -1; the wheels stop at 0 and the check says so.
    Desires(4, 2500, 12);
    ReglerZonesPXLC();
    DiagnostiquerReglagesPXLC();
    EXPECT_EQ(reglagesPXLC.valeursN[2], 0);
    EXPECT_NEAR(Zone(2).regleeBT, 2000, 1e-9);
    EXPECT_EQ(drapeauxDiagnostic[DiagnosticRouesZonesPXLC], -1);
    // The value reported is the reach really set, in HT: 2000 ohm BT x 10.
    EXPECT_NEAR(valeursDiagnostic[DiagnosticRouesZonesPXLC], 20000, 1e-6);

    // A zero X4 becomes 0.01 ohm: the wheels stop at 99.
    Desires(4, 4, 0);
    ReglerZonesPXLC();
    EXPECT_EQ(reglagesPXLC.valeursN[4], 99);
    EXPECT_NEAR(Zone(4).regleeBT, 5, 1e-12);

    Desires(4, 4, 12);
    ReglerZonesPXLC();
    DiagnostiquerReglagesPXLC();
    // A pass with reachable values has to lower the flag raised above.
    EXPECT_EQ(drapeauxDiagnostic[DiagnosticRouesZonesPXLC], 0);
}

TEST_F(CalculsPXLC, ZoneDesireeNulleDevient001)
{
    // X1: 0.01 ohm BT first, then its HT; X2: its HT first, so 0.
    Desires(0, 0, 12);
    ReglerZonesPXLC();
    EXPECT_EQ(reglagesPXLC.facteurA1, 1);
    EXPECT_EQ(Zone(1).desireeBT, 0.01);
    EXPECT_NEAR(Zone(1).desireeHT, 0.1, 1e-12);
    EXPECT_EQ(reglagesPXLC.valeursN[1], 99);
    EXPECT_EQ(Zone(2).desireeBT, 0.01);
    EXPECT_EQ(Zone(2).desireeHT, 0);
}

TEST_F(CalculsPXLC, SaisiesDesZones)
{
    courantSecondaireTC = 5;
    SaisirZonePXLC(1, 2);
    // With In = 5, 20 x 25 / (5 x 50) = 2, so multiplier 25 and N1 = 49 meet the entry exactly.
    EXPECT_EQ(reglagesPXLC.facteurA1, 25);
    EXPECT_EQ(reglagesPXLC.pa1, 3);
    EXPECT_EQ(reglagesPXLC.valeursN[1], 49);
    EXPECT_NEAR(Zone(1).regleeBT, 2, 1e-12);
    SaisirZonePXLC(2, 3.3);
    // 3.3 ohm falls between two steps: 100 / 3.3 - 1 = 29.3. Zone 2 takes 29 and ends slightly
    // above, at 3.33. Zone 1 takes 30 below, so its reach stays under the entry, at 3.23.
    EXPECT_EQ(reglagesPXLC.valeursN[2], 29);
    EXPECT_NEAR(Zone(2).regleeBT, 500.0 / 150, 1e-12);
    SaisirZonePXLC(1, 3.3);
    EXPECT_EQ(reglagesPXLC.valeursN[1], 30);
    SaisirX4PXLC(10);
    EXPECT_EQ(reglagesPXLC.valeursN[4], 9);
    EXPECT_NEAR(Zone(4).regleeBT, 10, 1e-12);
    // The refused entry leaves the set X4 at 10, which the k5 cases below multiply.
    EXPECT_THROW(SaisirX4PXLC(0), vb::ErreurExecution);

    // X1 = 0: a1 = 1, N1 and the set values as they were.
    SaisirZonePXLC(1, 0);
    EXPECT_EQ(reglagesPXLC.facteurA1, 1);
    EXPECT_EQ(reglagesPXLC.valeursN[1], 30);

    struct Cas {
        double k5, attendu;
        int16_t code;
    };
    // k5 has the steps 0.125, 0.25, 0.5 and 1, coded 1 to 4. An entry between two steps goes up to
    // the next one, and 2 is held at 1.
    for (const Cas& c : {Cas{0.3, 0.5, 3}, Cas{0.1, 0.125, 1}, Cas{2, 1, 4}, Cas{0.25, 0.25, 2}}) {
        SCOPED_TRACE(c.k5);
        SaisirK5PXLC(c.k5);
        EXPECT_EQ(reglagesPXLC.coefficientK5, c.attendu);
        EXPECT_EQ(reglagesPXLC.codeK5, c.code);
        EXPECT_NEAR(Zone(5).regleeBT, 10 * c.attendu, 1e-12);
    }
    SaisirX4PXLC(10);
    SaisirK5PXLC(0.3);
    // The desired X5 is worked out with the typed 0.3, 10 x 0.3 = 3, not with the 0.5 that is set.
    EXPECT_NEAR(Zone(5).desireeBT, 3, 1e-12);
}

TEST_F(CalculsPXLC, RouesDeIrKoEtTeta)
{
    struct Angle {
        double angle;
        int16_t position, regle;
    };
    // The nearest angle on the wheel wins, and position numbers rise as angles fall: 84 goes to 83
    // and 85 to 86. 46 lies halfway between 47 and 45 and takes 45.
    for (const Angle& a : {Angle{84, 2, 83}, Angle{85, 1, 86}, Angle{47, 15, 47}, Angle{46, 16, 45}, Angle{70, 6, 69},
                           Angle{71, 5, 72}, Angle{64, 8, 63}}) {
        SCOPED_TRACE(a.angle);
        SaisirTetaPXLC(static_cast<float>(a.angle));
        EXPECT_EQ(reglagesPXLC.pteta, a.position);
        EXPECT_EQ(reglagesPXLC.tetaRegle, a.regle);
    }
    // The page's rule leaves the wheel alone below 45 degrees.
    int16_t p = 3, t = 79;
    RoueAnglePXLC(44, false, p, t);
    EXPECT_EQ(p, 3);
    EXPECT_EQ(t, 79);

    // The ko wheel counts tenths from 0 to 15, so 2 is held at 1.5 and -0.4 at 0.
    SaisirKoPXLC(2);
    EXPECT_EQ(reglagesPXLC.pko, 15);
    EXPECT_EQ(reglagesPXLC.koRegleRoue, 1.5);
    SaisirKoPXLC(-0.4);
    EXPECT_EQ(reglagesPXLC.pko, 0);

    // ir keeps its tenths: 0.2 A with In = 1 A is one step.
    SaisirIrPXLC(0.2);
    EXPECT_EQ(reglagesPXLC.pir, 1);
    EXPECT_NEAR(reglagesPXLC.irRegle, 0.2, 1e-12);
    courantSecondaireTC = 5;
    // One step is 0.2 x In, which is 1 A here. 40 A would need 40 steps and is held at position
    // 15.
    SaisirIrPXLC(40);
    EXPECT_EQ(reglagesPXLC.pir, 15);

    struct Delta {
        double tape, autorise;
    };
    // An entry comes down to the allowed value below it: 0.3 gives 0.2 and 0.04 gives 0. 5 is held
    // at the largest, 1.
    for (const Delta& d : {Delta{0.3, 0.2}, Delta{0.04, 0}, Delta{5, 1}, Delta{0.4, 0.4}}) {
        SaisirDeltaPXLC(d.tape);
        EXPECT_EQ(reglagesPXLC.deltaAntipompage, d.autorise);
    }
}

TEST_F(CalculsPXLC, PropositionDepuisLeGuideEtLaLigne)
{
    reglerTout = -1;
    Xprim1 = 40;
    Xprim2 = 60;
    koLigne = 0.66;
    phiLigne = vb::DegresEnRadians(72.5);
    ProposerReglagesPXLC();
    const auto& r = reglagesPXLC;
    // The guide values are in ohm HT: 40 / 10 = 4 and 60 / 10 = 6.
    EXPECT_EQ(Zone(1).desireeBT, 4);
    EXPECT_EQ(Zone(2).desireeBT, 6);
    EXPECT_EQ(r.coefficientK5, 1);
    EXPECT_EQ(r.teleactionAcceleration, 0);
    EXPECT_EQ(r.teleactionPresente, 0);
    EXPECT_EQ(r.koReglage, 0.66);
    // 72.5 becomes 72, and the 73.5 used further down becomes 74: a half goes to the even degree.
    EXPECT_EQ(r.tetaDesire, 72);
    EXPECT_NEAR(r.irDesire, 0.2, 1e-7);
    // A long line brings k5 down to 0.5 and turns acceleration on. r is a reference, so the checks
    // after the second call see the new proposal.
    ligneLongue = -1;
    phiLigne = vb::DegresEnRadians(73.5);
    ProposerReglagesPXLC();
    EXPECT_EQ(r.coefficientK5, 0.5);
    EXPECT_EQ(r.teleactionAcceleration, -1);
    EXPECT_EQ(r.tetaDesire, 74);

    // Page 1 in recalculate-all mode: ko 0.66 gives the wheel 7, ir one step.
    ReglerAutresReglagesPXLC();
    EXPECT_EQ(r.pko, 7);
    EXPECT_EQ(r.koRegleRoue, 0.7);
    EXPECT_EQ(r.pir, 1);

    // The limits 12.5 and 50 themselves belong to the smaller delta: 12.49 still gives 1 and 49.9
    // still gives 0.2.
    EXPECT_EQ(DeltaProposePXLC(12.5, 1), 0.4);
    EXPECT_EQ(DeltaProposePXLC(12.49, 1), 1);
    EXPECT_EQ(DeltaProposePXLC(49.9, 1), 0.2);
    EXPECT_EQ(DeltaProposePXLC(50, 1), 0.1);
}

TEST_F(CalculsPXLC, RouesDesParametresDeriveesEnModeSimple)
{
    auto& r = reglagesPXLC;
    courantSecondaireTC = 5;
    r.irDesire = 2;
    r.koReglage = 0.66;
    // The wheel angle is derived from angleCaracteristique here, and tetaRegle receives the
    // result: 70 gives 69, as with a typed angle.
    r.angleCaracteristique = 70;
    r.coefficientK5 = 0.5;
    DeriverRouesParametresPXLC();
    EXPECT_EQ(r.codeK5, 3);
    EXPECT_EQ(r.pir, 2);
    EXPECT_EQ(r.irRegle, 2);
    EXPECT_EQ(r.pko, 7);
    EXPECT_EQ(r.pteta, 6);
    EXPECT_EQ(r.tetaRegle, 69);
}

TEST_F(CalculsPXLC, LiaisonCentralePosteResteUnEchec)
{
    reglerTout = -1;
    typeLiaison = 2;
    // The catch is written out because the error number is checked as well as the type. Without
    // FAIL, a call that returned normally would pass.
    try {
        CalculerLimitesX4PXLC();
        FAIL() << "no error";
    } catch (const vb::ErreurExecution& e) {
        EXPECT_EQ(e.numero, 20);
    }
}

TEST_F(CalculsPXLC, PorteesEtControles)
{
    // k5 = 1: a start-up circle centred on the origin.
    Zone(4).regleeHT = Zone(5).regleeHT = 100;
    Zone(1).regleeHT = 50;
    Zone(2).regleeHT = 70;
    reglagesPXLC.deltaAntipompage = 0.2;
    CalculerAntipompagePXLC();
    // The circle has a radius of 100, and its diameter of 200 is divided by sqrt(3) or 1.8 for the
    // other reaches. Elements 1 to 3 equal 5 to 7 because X4 and X5 are the same.
    const auto& p = reglagesPXLC.porteesMiseEnRoute;
    EXPECT_NEAR(p[1], 100, 1e-9);
    EXPECT_NEAR(p[5], 100, 1e-9);
    EXPECT_NEAR(p[2], 200 / std::sqrt(3.0), 1e-9);
    EXPECT_NEAR(p[6], 200 / std::sqrt(3.0), 1e-9);
    EXPECT_NEAR(p[3], 200 / 1.8, 1e-9);
    EXPECT_NEAR(p[7], 200 / 1.8, 1e-9);
    EXPECT_NEAR(reglagesPXLC.resistanceMaxPoste, 200, 1e-9);
    // The line takes up 1.8 x 20 = 36 ohm of the circle. The root of 200² - 36² is 196.7, and less
    // 36 / tan 75 = 9.6 it leaves about 187.1 ohm; divided by X1 = 50 that gives a ratio of 3.74.
    const double x = 1.8 * 20;
    const double rext = std::sqrt(4 * 100 * 100 - x * x) - x / std::tan(phiLigne);
    EXPECT_NEAR(reglagesPXLC.resistanceMaxExtremite, rext, 1e-9);
    EXPECT_NEAR(reglagesPXLC.rapportRX, rext / 50, 1e-9);

    // Check 29 at its boundary: element 1 x sin(phi) against 1.2 X2.
    const double s = std::sin(phiLigne);
    // 100 x sin 75 is 96.6, so the limit for X2 is 80.5 ohm. Going 1e-6 to either side tests the
    // comparison without resting on an exact equality of doubles.
    Zone(2).regleeHT = 100 * s / 1.2 + 1e-6;
    DiagnostiquerReglagesPXLC();
    EXPECT_EQ(drapeauxDiagnostic[29], -1);
    Zone(2).regleeHT = 100 * s / 1.2 - 1e-6;
    DiagnostiquerReglagesPXLC();
    EXPECT_EQ(drapeauxDiagnostic[29], 0);

    // Check 34: the other end's first zone beyond the smallest reverse reach, short lines only.
    X1PB = (100 + 1.06 * 20) / 1.3 + 0.01;
    // The limit is (100 + 21.2) / 1.3 = 93.2 ohm, and X1PB lies 0.01 above it.
    DiagnostiquerReglagesPXLC();
    EXPECT_EQ(drapeauxDiagnostic[34], -1);
    ligneLongue = -1;
    DiagnostiquerReglagesPXLC();
    EXPECT_EQ(drapeauxDiagnostic[34], 0);
}

TEST_F(CalculsPXLC, DefautLointainHorsDeLaMiseEnRouteEstUnControleEchoue)
{
    // The circle is only 20 ohm across, less than the 1.8 x 20 = 36 needed at the far end, so the
    // resistance formula would take the root of a negative number. The calculation has to give 0
    // without throwing and leave the report to the diagnostic pass.
    Zone(4).regleeHT = Zone(5).regleeHT = 10;
    Zone(1).regleeHT = 8;
    Zone(2).regleeHT = 9;
    drapeauxDiagnostic[30] = -1; // from an earlier pass
    EXPECT_NO_THROW(CalculerAntipompagePXLC());
    EXPECT_EQ(reglagesPXLC.resistanceMaxExtremite, 0);
    DiagnostiquerReglagesPXLC();
    EXPECT_EQ(drapeauxDiagnostic[DiagnosticExtremitePXLC], -1);
    // 18 is 36 / 2, the radius at which that root becomes zero.
    EXPECT_NEAR(valeursDiagnostic[DiagnosticExtremitePXLC], 18, 1e-9);
    EXPECT_EQ(drapeauxDiagnostic[30], 0);
}

TEST_F(CalculsPXLC, Temporisations)
{
    struct Cas {
        int n;
        double tape;
        int16_t desire, position, regle;
    };
    // Delays are cut down to whole steps: 5 ms for T1, 10 or 100 ms for T2 and 100 ms for T3. 7 ms
    // stays as the desired value but sets 5, whereas 497 and 9999 lie beyond position 99 and the
    // desired value itself is brought back to 495 and 9900.
    for (const Cas& c : {Cas{1, 497, 495, 99, 495}, Cas{1, 7, 7, 1, 5}, Cas{2, 989, 989, 98, 980},
                         Cas{2, 990, 990, 9, 900}, Cas{3, 9999, 9900, 99, 9900}, Cas{4, -5, 0, 0, 0}}) {
        SCOPED_TRACE(c.tape);
        SaisirTempsPXLC(c.n, c.tape);
        const auto& r = reglagesPXLC;
        const int16_t desires[5] = {0, r.t1Desire, r.t2Desire, r.t3Desire, r.t4Desire};
        EXPECT_EQ(desires[c.n], c.desire);
        EXPECT_EQ(r.positionsT[c.n], c.position);
        EXPECT_EQ(r.tRegles[c.n], c.regle);
    }
    SaisirTempsPXLC(2, 989);
    // positionS6 tells the two T2 ranges apart. The change comes at 990 although 99 x 10 would
    // still fit, so 989 sets 980 ms and 990 sets only 900.
    EXPECT_EQ(reglagesPXLC.positionS6, 1);
    SaisirTempsPXLC(2, 990);
    EXPECT_EQ(reglagesPXLC.positionS6, 2);
    // 40000 is too large for the int16_t fields that hold the desired delays, and raises an error
    // where 9999 was merely limited.
    EXPECT_THROW(SaisirTempsPXLC(3, 40000), vb::ErreurExecution);

    // The first-stage warning: with acceleration or without teleaction, never for T1 = 0.
    auto& r = reglagesPXLC;
    // With T1 above zero the answer depends on the teleaction flags: of the three combinations
    // tried, only teleaction without acceleration gives no warning.
    r.t1Desire = 20;
    r.teleactionPresente = -1;
    r.teleactionAcceleration = -1;
    EXPECT_TRUE(ReglerTeleactionPXLC(true));
    EXPECT_EQ(r.positionS6QLD, 4);
    r.teleactionAcceleration = 0;
    EXPECT_FALSE(ReglerTeleactionPXLC(true));
    EXPECT_EQ(r.positionS6QLD, 2);
    r.teleactionPresente = 0;
    EXPECT_TRUE(ReglerTeleactionPXLC(false));
    r.t1Desire = 0;
    EXPECT_FALSE(ReglerTeleactionPXLC(false));
}

TEST_F(CalculsPXLC, RouesDeLaPSEL)
{
    auto& r = reglagesPXLC;
    courantSecondaireTC = 5;
    // The PSEL flags below need both this option and the 5 A secondary current.
    r.pselTracee = -1;
    struct X1 {
        double desire;
        int16_t rc1, rc2;
        double regle;
        bool hors;
    };
    // The set reach is 0.4 x rc1 x rc2, for example 0.4 x 5 x 15 = 30. 80 lies beyond 0.4 x 8 x 16
    // = 51.2 and 0 lies below 0.4 x 1 x 1, so both take the nearest end and raise the flag.
    for (const X1& c : {X1{10, 5, 5, 10, false}, X1{8, 2, 10, 8, false}, X1{20, 5, 10, 20, false},
                        X1{30, 5, 15, 30, false}, X1{80, 8, 16, 51.2, true}, X1{0, 1, 1, 0.4, true}}) {
        SCOPED_TRACE(c.desire);
        r.pselXAvalDesireBT = c.desire;
        r.pselRDesireBT = 10;
        CalculerPSELPXLC(true);
        EXPECT_EQ(r.pselRc1, c.rc1);
        EXPECT_EQ(r.pselRc2, c.rc2);
        EXPECT_NEAR(r.pselXAvalRegleBT, c.regle, 1e-9);
        EXPECT_EQ(drapeauxDiagnostic[DiagnosticRouesPSEL], c.hors ? -1 : 0);
    }
    struct R {
        double desire;
        int16_t rc4;
        double regle;
        bool hors;
    };
    r.pselXAvalDesireBT = 10;
    // R moves in steps of 2 ohm and is cut down: 31 gives 15 steps, 30 ohm. 40 is held at 16 steps
    // without a flag, while 1.5, which has to be raised to 2, is flagged.
    for (const R& c : {R{20.3, 10, 20, false}, R{20, 10, 20, false}, R{31, 15, 30, false}, R{40, 16, 32, false},
                       R{1.5, 1, 2, true}}) {
        SCOPED_TRACE(c.desire);
        r.pselRDesireBT = c.desire;
        CalculerPSELPXLC(true);
        EXPECT_EQ(r.pselRc4, c.rc4);
        EXPECT_EQ(r.pselRRegleBT, c.regle);
        EXPECT_EQ(r.pselRRegleHT, 10 * c.regle);
        EXPECT_EQ(drapeauxDiagnostic[DiagnosticRouesPSEL], c.hors ? -1 : 0);
    }
    r.pselXAmontDesireBT = 12.7;
    r.pselTetaDesire = 59;
    r.pselTempoDesire = 150;
    CalculerPSELPXLC(true);
    // X2 is cut to whole ohms. The angle is 46 + 2 x (rc5 - 1), so 59 gives rc5 = 7 and 58
    // degrees. The delay counts 20 ms steps: 150 gives 7 x 20 = 140, and this ordinary rounding
    // raises no flag.
    EXPECT_EQ(r.pselXAmontRegleBT, 12);
    EXPECT_EQ(r.pselTetaRegle, 58);
    EXPECT_EQ(r.pselRc5, 7);
    EXPECT_EQ(r.pselRc6, 7);
    EXPECT_EQ(r.pselTempoRegle, 140);
    EXPECT_EQ(drapeauxDiagnostic[DiagnosticTempoPSEL], 0);
    EXPECT_EQ(drapeauxDiagnostic[DiagnosticX2PSEL], 0);
    r.pselXAmontDesireBT = 20;
    r.pselTetaDesire = 80;
    r.pselTempoDesire = 2500;
    CalculerPSELPXLC(true);
    EXPECT_EQ(r.pselXAmontRegleBT, 16);
    EXPECT_EQ(r.pselTetaRegle, 76);
    EXPECT_EQ(r.pselRc5, 16);
    // Beyond wheels 6: set to their largest, and said, with the delay set in ms.
    EXPECT_EQ(r.pselRc6, 99);
    EXPECT_EQ(r.pselTempoRegle, 1980);
    EXPECT_EQ(drapeauxDiagnostic[DiagnosticTempoPSEL], -1);
    EXPECT_EQ(valeursDiagnostic[DiagnosticTempoPSEL], 1980);
    // 1980 is 99 x 20, the last delay the wheels reach. The set value is the same as for 2500, but
    // the flag has to fall.
    r.pselTempoDesire = 1980;
    CalculerPSELPXLC(true);
    EXPECT_EQ(drapeauxDiagnostic[DiagnosticTempoPSEL], 0);
    // X2 below wheel 3's first position: rc3 = 1, said in ohm HT.
    struct X2 {
        double desire, regle;
        bool hors;
    };
    for (const X2& c : {X2{0.3, 1, true}, X2{-2, 1, true}, X2{0.99, 1, true}, X2{1, 1, false}, X2{16.5, 16, false}}) {
        SCOPED_TRACE(c.desire);
        r.pselXAmontDesireBT = c.desire;
        CalculerPSELPXLC(true);
        EXPECT_EQ(r.pselXAmontRegleBT, c.regle);
        EXPECT_EQ(drapeauxDiagnostic[DiagnosticX2PSEL], c.hors ? -1 : 0);
        // The value is the 1 ohm BT really set, times 10; it is only checked when the flag is up.
        if (c.hors) EXPECT_EQ(valeursDiagnostic[DiagnosticX2PSEL], 10);
    }
    // 45 lies below the first position of the wheel and is raised to its 46 degrees.
    r.pselTetaDesire = 45;
    CalculerPSELPXLC(true);
    EXPECT_EQ(r.pselTetaRegle, 46);
    EXPECT_EQ(r.pselRc5, 1);
    // Plain mode: the option flag follows the clicks only.
    r.pselTracee = 0;
    CalculerPSELPXLC(true);
    EXPECT_EQ(r.pselTracee, 0);
    // A PSEL 3002 not in use fails no check.
    r.pselXAvalDesireBT = 80;
    r.pselXAmontDesireBT = 0;
    r.pselTempoDesire = 2500;
    // All three entries are out of range and would be flagged in use. Each turn tries the option
    // off with 5 A, then on with 1 A, and puts both back for the next slot.
    for (int16_t slot : {DiagnosticRouesPSEL, DiagnosticTempoPSEL, DiagnosticX2PSEL}) {
        CalculerPSELPXLC(true);
        EXPECT_EQ(drapeauxDiagnostic[slot], 0);
        r.pselTracee = -1;
        courantSecondaireTC = 1;
        CalculerPSELPXLC(true);
        EXPECT_EQ(drapeauxDiagnostic[slot], 0);
        r.pselTracee = 0;
        courantSecondaireTC = 5;
    }
}
