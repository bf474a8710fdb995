/*
 * Checks the arithmetic that turns desired PD3A settings into positions the relay can take, and
 * the checks made on the result. Desired values are bounded, multiplied by the secondary current
 * and matched to tables of steps, and the position and the reach it really gives are stored in
 * reglagesPD3A. Zone 1 is settled first because later zones may be multiples of an earlier one: X2
 * and X3 follow X1 on the 6062, while X3 follows X2 on the 6562. The diagnosis then works from the
 * set HT reaches, not the desired ones.
 */
#include "etude/etat_ligne.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/zonetransit.h"
#include "print/etat.h"
#include "relays/commun/etat.h"
#include "relays/pd3a/calculs_pd3a.h"
#include "relays/pd3a/etat.h"
#include "etude/etat.h"
#include <gtest/gtest.h>
#include <cmath>
#include <functional>

namespace {

class CalculsPD3A : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The settings are global, so they are emptied before each test. With a secondary current
        // of 1 and a ratio of 10, an HT value is simply ten times its BT value.
        reglagesPD3A = {};
        courantSecondaireTC = 1;
        rapportImpedance = 10;
    }
    // The two flags are kept opposite, with -1 meaning true, so that one variant is chosen and not
    // both.
    static void Variante(bool v6062)
    {
        reglagesPD3A.modele6062 = v6062 ? -1 : 0;
        reglagesPD3A.modele6562 = v6062 ? 0 : -1;
    }
    // Converts with the other reaches left at comfortable values.
    static void Convertir(double x1, double x2 = 20, double x3 = 30, double x4 = 5)
    {
        // The conversion writes the bounded values back into its arguments. Here it changes only
        // the local copies, which is why callers can pass constants.
        ConvertirZonesPD3A(x1, x2, x3, x4);
    }
    static double Regle(int zone) { return reglagesPD3A.reactancesZones[zone].regleeBT; }
};

} // namespace

// The first zone takes the largest step not above the desired reach, for both divisors.
TEST_F(CalculsPD3A, PremiereZoneAuPasInferieur)
{
    struct Cas {
        bool v6062;
        float in;
        double x1;
        int k1, m1;
        float pas;
    };
    // The division is done in float and then widened, as a held step would be. Computed in double,
    // the value could fall just below the step and take the one before it.
    const double exact50 = static_cast<double>(50.0f / 5.18f); // a desired value equal to a held step
    const Cas cas[] = {
        {true, 1, 10, 7, 9, 50},          // 51.8 -> step 50
        {true, 1, exact50, 7, 9, 50},     // exactly on the step takes it
        {true, 1, 0, 0, 1, 2.54f},        // empty box raised to 2.61 / c
        {true, 1, 1000, 11, 11, 251.5f},  // lowered to 257.9 / c, never step 144
        {false, 1, 10, 7, 9, 50},         // 51.2 lies between 50 and 52: the step below
        {false, 5, 1000, 11, 11, 251.5f},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.x1);
        courantSecondaireTC = c.in;
        Variante(c.v6062);
        Convertir(c.x1);
        // The variant decides the divisor: 5.18 for the 6062 and 5.12 for the 6562. The last case
        // gives 251.5 / (5 x 5.12) = 9.824 ohm BT.
        const float d = c.v6062 ? 5.18f : 5.12f;
        EXPECT_EQ(reglagesPD3A.parametreK1, c.k1);
        EXPECT_EQ(reglagesPD3A.parametreM1, c.m1);
        EXPECT_FLOAT_EQ(Regle(1), c.pas / (c.in * d));
        EXPECT_DOUBLE_EQ(reglagesPD3A.reactancesZones[1].regleeHT, Regle(1) * 10);
        EXPECT_EQ(reglagesPD3A.diviseurEchelonsX1, d);
    }
    // The worked example: 50 / 5.18 = 9.653 ohm BT.
    courantSecondaireTC = 1;
    Variante(true);
    Convertir(10);
    EXPECT_NEAR(Regle(1), 9.653, 0.0005);
}

// On the 6062 zones 2 and 3 are the set X1 times a factor from a table, and the first factor not
// below the wanted ratio is taken. Zone 1 rounds down and these round up. The ratio uses the set
// X1, 9.653, and not the 10 asked for.
TEST_F(CalculsPD3A, Variante6062ZonesDeuxEtTroisAuPasSuperieur)
{
    Variante(true);
    // X1 set = 50 / 5.18.
    const double x1s = static_cast<double>(50.0f / 5.18f);
    struct Cas {
        double x2, x3;
        int k2, k3;
    };
    const Cas cas[] = {
        {1, 1, 1, 1},                  // below X1: X2 = X3 = X1
        {100, 200, 12, 12},            // above 5 X1 and 10 X1: the last positions
        {1.5 * x1s, 2 * x1s, 4, 5},    // 1.55 and 2.31 are the first not below
        {1.15f * x1s, 1.23f * x1s, 2, 2}, // exactly on a held factor takes it
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.x2);
        Convertir(10, c.x2, c.x3);
        EXPECT_EQ(reglagesPD3A.parametreK2, c.k2);
        EXPECT_EQ(reglagesPD3A.parametreK3, c.k3);
        EXPECT_DOUBLE_EQ(Regle(2), facteursK2PD3A[c.k2] * x1s);
        EXPECT_DOUBLE_EQ(Regle(3), facteursK3PD3A[c.k3] * x1s);
    }
}

// On the 6562 zone 2 has its own steps, divided by the secondary current alone, and takes the
// first one at or above the request. Zone 3 is then a factor of the set X2.
TEST_F(CalculsPD3A, Variante6562ZoneDeuxSurLaTableEtZoneTroisSurX2)
{
    Variante(false);
    struct Cas {
        float in;
        double x2;
        int k2, m2;
        float pas;
    };
    const Cas cas[] = {
        {1, 258, 12, 0, 258.5f}, // 258 exactly: index 144
        {1, 2.6, 0, 2, 2.625f},  // 2.6 exactly: index 2
        {1, 0, 0, 2, 2.625f},    // raised to 2.61
        {1, 500, 12, 0, 258.5f}, // lowered to 257.9, then the step above
        {5, 10, 7, 9, 50},       // In x X2 = 50, a held step
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.x2);
        courantSecondaireTC = c.in;
        // X3 is asked at 1, below any X2 of the table, so its factor is held at position 1 and X3
        // equals X2.
        Convertir(1, c.x2, 1, 1);
        EXPECT_EQ(reglagesPD3A.parametreK2, c.k2);
        EXPECT_EQ(reglagesPD3A.parametreM2, c.m2);
        EXPECT_FLOAT_EQ(Regle(2), c.pas / c.in);
        // X3 below X2 gives K3 1.
        EXPECT_EQ(reglagesPD3A.parametreK3, 1);
        EXPECT_DOUBLE_EQ(Regle(3), Regle(2));
    }
    courantSecondaireTC = 1;
    Convertir(1, 20, 1000, 1);
    EXPECT_EQ(reglagesPD3A.parametreK3, 12); // 2.5 x X2 or more: 2.49 x X2, the last position
    EXPECT_DOUBLE_EQ(Regle(3), 2.5f * Regle(2));
}

// The upstream reach takes the first step at or above current times X4: 5 x 1 = 5 gives position
// 5. Zero and negative requests end on position 2, one above what 2.5 takes, because the floor is
// 2.51.
TEST_F(CalculsPD3A, ZoneAmontAuPasSuperieur)
{
    Variante(false);
    struct Cas {
        float in;
        double x4;
        int k4;
    };
    // The held Single 7.1f takes its step; the Double 7.1 lies just above it and takes the next.
    const Cas cas[] = {{1, 0, 2}, {1, 2.5, 1}, {1, -3, 2}, {1, 30, 12}, {5, 1, 5}, {1, 7.1f, 6}, {1, 7.1, 7}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.x4);
        courantSecondaireTC = c.in;
        Convertir(5, 20, 30, c.x4);
        EXPECT_EQ(reglagesPD3A.parametreAmont, c.k4);
        EXPECT_FLOAT_EQ(Regle(4), echelonsK4PD3A[c.k4] / c.in);
    }
}

TEST_F(CalculsPD3A, LeClampRendLaValeurBorneeEtLaissePasserLesDivisionsParZero)
{
    Variante(true);
    // Variables are needed here, not constants, as the test reads back what the conversion wrote
    // into them.
    double x1 = 0, x2 = 0, x3 = 0, x4 = 0;
    ConvertirZonesPD3A(x1, x2, x3, x4);
    EXPECT_DOUBLE_EQ(x1, 2.61 / (1 * 5.18f));
    EXPECT_DOUBLE_EQ(x4, 2.51);
    // A zero secondary current makes a zero divisor. The error must come out of the conversion so
    // that the caller can deal with it.
    courantSecondaireTC = 0;
    x1 = 5;
    EXPECT_THROW(ConvertirZonesPD3A(x1, x2, x3, x4), vb::ErreurExecution);
}

// The desired resistance is first held between 0 and 80 ohm BT. The set value is then 5 x position
// / current, rounded down: 12.3 gives position 2 and 10 ohm, and 3 ohm at 5 A gives position 3 and
// 3 ohm. Position 11 is the highest, so 80 is set to 55.
TEST_F(CalculsPD3A, ResistanceDeDemarrageEtSaPosition)
{
    struct Cas {
        float in;
        double rdBT;
        double attenduBT;
        int position;
        float regle;
    };
    const Cas cas[] = {
        {1, 12.3, 12.3, 2, 10}, {1, 80, 80, 11, 55}, {1, 100, 80, 11, 55}, {1, -4, 0, 0, 0}, {5, 0.9, 0.9, 0, 0},
        {5, 3, 3, 3, 3},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.rdBT);
        courantSecondaireTC = c.in;
        reglagesPD3A.resistanceDesireeHT = c.rdBT * rapportImpedance;
        ReglerResistancePD3A();
        const auto& r = reglagesPD3A;
        EXPECT_NEAR(r.resistanceDesireeBT, c.attenduBT, 1e-12);
        // The HT request is rewritten after bounding: a request of 1000 ohm HT comes back as 800.
        EXPECT_NEAR(r.resistanceDesireeHT, c.attenduBT * 10, 1e-9);
        EXPECT_EQ(r.positionRd, c.position);
        EXPECT_FLOAT_EQ(r.resistanceRegleeBT, c.regle);
        EXPECT_FLOAT_EQ(r.resistanceRegleeHT, c.regle * 10);
    }
}

TEST_F(CalculsPD3A, AngleCoefficientDeTerreEtTemporisations)
{
    // The angle is 40 + 5 x position, and halves go up: 82.5 gives position 9 and 85 degrees. 30
    // degrees gives -2, which is not bounded here; PositionsHorsPlagePD3A reports such positions.
    const struct {
        double degres;
        int position;
        float angle;
    } angles[] = {{80, 8, 80}, {82.5, 9, 85}, {82.4, 8, 80}, {30, -2, 30}};
    for (const auto& a : angles) {
        phiLigne = vb::DegresEnRadians(a.degres);
        ReglerAnglePD3A(true);
        EXPECT_EQ(reglagesPD3A.positionTeta, a.position) << a.degres;
        EXPECT_EQ(reglagesPD3A.angleCaracteristique, a.angle) << a.degres;
    }
    reglagesPD3A.positionTeta = 3;
    ReglerAnglePD3A(false); // the stored position stays
    EXPECT_EQ(reglagesPD3A.angleCaracteristique, 55.0f);

    // The coefficient is rounded to one decimal and split: Ko2 / 10 - 1 is the whole part and Ko1
    // the tenths. 3.2 gives Ko2 = 40 and Ko1 = 2.
    const struct {
        double koLigne, ko;
        int ko1, ko2;
    } kos[] = {{0.67, 0.7, 7, 10}, {1.04, 1.0, 0, 20}, {0.05, 0.1, 1, 10}, {3.2, 3.2, 2, 40}};
    for (const auto& k : kos) {
        koLigne = k.koLigne;
        ReglerCoefficientTerrePD3A(true);
        EXPECT_NEAR(reglagesPD3A.koReglage, k.ko, 1e-12) << k.koLigne;
        EXPECT_EQ(reglagesPD3A.positionKo1, k.ko1) << k.koLigne;
        EXPECT_EQ(reglagesPD3A.positionKo2, k.ko2) << k.koLigne;
    }

    // T1 up to two digits is its own code with multiplier 1, and 250 becomes code 25 with
    // multiplier 10. T2 and T3 drop to the ten below, 257 to 250, and T4 to the hundred below,
    // 9999 to 9900. Negative delays become 0.
    const struct {
        int16_t t1, t2, t4;
        int16_t t1Regle, code, c, t2Regle, t4Regle;
    } tempos[] = {{95, 257, 9999, 95, 95, 1, 250, 9900}, {250, -5, 150, 250, 25, 10, 0, 100},
                  {1500, 1200, -1, 999, 99, 10, 990, 0}};
    for (const auto& t : tempos) {
        auto& r = reglagesPD3A;
        r.t1Desire = t.t1;
        r.t2Desire = t.t2;
        r.t3Desire = t.t2;
        r.t4Desire = t.t4;
        ReglerTemporisationsPD3A();
        EXPECT_EQ(r.t1Desire, t.t1Regle);
        EXPECT_EQ(r.codeT1, t.code);
        EXPECT_EQ(r.multiplicateurT1, t.c);
        EXPECT_EQ(r.t2Desire, t.t2Regle);
        EXPECT_EQ(r.t3Desire, t.t2Regle);
        EXPECT_EQ(r.t4Desire, t.t4Regle);
    }
}

// The two bands are 110 and 75 divided by the secondary current, so 5 A gives 22 and 15. Both are
// 0 when the blocking is off.
TEST_F(CalculsPD3A, BandesAntipompage)
{
    reglagesPD3A.protectionAntipompee = -1;
    DefinirBandesAntipompagePD3A();
    EXPECT_EQ(reglagesPD3A.bandeReactiveAntipompage, 110.0f);
    EXPECT_EQ(reglagesPD3A.parametreAntipompage, 75.0f);
    courantSecondaireTC = 5;
    DefinirBandesAntipompagePD3A();
    EXPECT_EQ(reglagesPD3A.bandeReactiveAntipompage, 22.0f);
    EXPECT_EQ(reglagesPD3A.parametreAntipompage, 15.0f);
    reglagesPD3A.protectionAntipompee = 0;
    DefinirBandesAntipompagePD3A();
    EXPECT_EQ(reglagesPD3A.bandeReactiveAntipompage, 0.0f);
    EXPECT_EQ(reglagesPD3A.parametreAntipompage, 0.0f);
}

// Each check on both sides of its boundary (set reaches in ohm HT).
TEST_F(CalculsPD3A, ChaqueControleASaFrontiere)
{
    auto& r = reglagesPD3A;
    auto& z = r.reactancesZones;
    // Sets the four reaches directly in HT, with X1 fixed at 10, so no step rounding disturbs the
    // boundaries.
    auto poser = [&](double x2, double x3, double x4) {
        z[1].regleeHT = 10;
        z[2].regleeHT = x2;
        z[3].regleeHT = x3;
        z[4].regleeHT = x4;
    };
    xTransfoAval = 100;
    xTransfoAmont = 50;
    xLigne = 20;
    X1PB = 10;
    r.protectionAntipompee = -1;
    r.bandeReactiveAntipompage = 10;
    r.resistanceDesireeHT = 40;

    // All passing: 15: 1.2 x 20 = 24 < 30; 16: 34.5 - 20 = 14.5 >= 10; 17: 34.5 < 98;
    // 18: 1.15 x 10 = 11.5 < 40; 19: 23 < 40; 20: 40 / 4 = 10, not above 10; 21: 13 - 21.2 < 10.
    poser(20, 30, 10);
    DiagnostiquerReglagesPD3A();
    for (int s = 15; s <= 21; ++s) EXPECT_EQ(drapeauxDiagnostic[s], 0) << s;
    EXPECT_DOUBLE_EQ(valeursDiagnostic[15], 24);
    EXPECT_DOUBLE_EQ(valeursDiagnostic[16], 10);
    EXPECT_DOUBLE_EQ(valeursDiagnostic[17], 98 / 1.15);
    EXPECT_DOUBLE_EQ(valeursDiagnostic[18], 40 / 1.15);
    EXPECT_DOUBLE_EQ(valeursDiagnostic[20], 40); // the resistance the upstream reach allows
    EXPECT_DOUBLE_EQ(valeursDiagnostic[21], 13 - 21.2);

    const struct {
        int slot;
        std::function<void()> faire;
    } echecs[] = {
        {15, [&] { poser(20, 23.9, 10); }},
        {16, [&] { poser(20, 26, 10); }}, // 29.9 - 20 = 9.9 < 10
        {17, [&] { poser(20, 85.3, 10); }},                  // 98.095 > 98
        {18, [&] { poser(20, 30, 34.8); }},                  // 40.02 > 40
        {19, [&] { poser(20, 30, 24.8); }},                  // 1.15 x 34.8 = 40.02 > 40
        {20, [&] { poser(20, 30, 9.99); }},                  // 10 > 9.99
    };
    for (const auto& e : echecs) {
        X1PB = 10;
        e.faire();
        DiagnostiquerReglagesPD3A();
        // Only the slot under test is read, because one setting can trip several checks: X3 = 23.9
        // also leaves 27.485 - 20 = 7.485 for check 16.
        EXPECT_EQ(drapeauxDiagnostic[e.slot], -1) << e.slot;
    }
    // Check 21 just above its boundary.
    poser(20, 30, 10);
    // 1.3 x 24.1 - 21.2 = 10.13 is above 10 and trips the check, while 23.9 gives 9.87 and passes.
    X1PB = 24.1f;
    DiagnostiquerReglagesPD3A();
    EXPECT_EQ(drapeauxDiagnostic[21], -1);
    X1PB = 23.9f;
    DiagnostiquerReglagesPD3A();
    EXPECT_EQ(drapeauxDiagnostic[21], 0);

    // Without power-swing blocking check 16 passes whatever the gap.
    r.protectionAntipompee = 0;
    // The gap is 1.15 x 20 - 20 = 3, which would fail against the band of 10 if the blocking were
    // on.
    poser(20, 20, 10);
    DiagnostiquerReglagesPD3A();
    EXPECT_EQ(drapeauxDiagnostic[16], 0);
}

TEST_F(CalculsPD3A, PositionsHorsDesPlagesDuRelaisSignalees)
{
    auto& r = reglagesPD3A;
    r.positionRd = 5;
    r.positionTeta = 7;
    r.positionKo2 = 20;
    EXPECT_TRUE(PositionsHorsPlagePD3A().isEmpty());
    r.positionRd = 0;
    r.positionTeta = -1;
    r.positionKo2 = 40;
    const QStringList hors = PositionsHorsPlagePD3A();
    // Stops here on a wrong count, since the next lines index three texts. They come in the order
    // Rd, teta, Ko2.
    ASSERT_EQ(hors.size(), 3);
    EXPECT_TRUE(hors[0].startsWith("Rd = 0"));
    EXPECT_TRUE(hors[1].startsWith("position teta = -1"));
    EXPECT_TRUE(hors[2].startsWith("Ko2 = 40"));
}

// Corners beyond their 30/150/210/330 degree lines are brought onto them; the others stay.
TEST_F(CalculsPD3A, DegagementParSecteurDesCoinsDeLaZoneDeCharge)
{
    phiLigne = vb::DegresEnRadians(75);
    zLigne = 20;
    angleImpossible1 = 0;
    // Element 0 is unused. Corners 4 and 6, at 140 and 215 degrees, lie beyond 150 and 210 and
    // have to move; 3 and 5, at 25 and 335, do not.
    const double degres[7] = {0, 0, 180, 25, 140, 335, 215};
    for (int i = 1; i <= 6; ++i) DefinirComplexePolaire(pointsTransit[i], 100, vb::DegresEnRadians(degres[i]));
    double d[7] = {};
    DegagerSecteurPD3A(d);
    EXPECT_NEAR(pointsTransit[3].argument, vb::DegresEnRadians(25), 1e-12);
    EXPECT_NEAR(pointsTransit[4].argument, 5 * vb::PI / 6, 1e-12);
    EXPECT_GE(pointsTransit[4].module, 100);
    EXPECT_NEAR(pointsTransit[5].argument, vb::DegresEnRadians(335), 1e-12);
    EXPECT_NEAR(pointsTransit[6].argument, 7 * vb::PI / 6, 1e-12);
    EXPECT_EQ(pointsTransit[6].module, 100);
    double plusPetite = d[1];
    for (int i = 1; i <= 6; ++i) {
        // This is the distance along the resistance axis from the corner to the line at phiLigne,
        // reduced by 0.9 / 1.1. Corner 1, at 100 and 0 degrees, gives 100 x 0.9 / 1.1 = 81.8. It
        // uses the corner as moved, so it must be computed after the call.
        const double attendu = std::fabs(std::sin(phiLigne - pointsTransit[i].argument) / std::sin(phiLigne)) *
                               pointsTransit[i].module * 0.9 / 1.1;
        EXPECT_NEAR(d[i], attendu, 1e-9) << i;
        plusPetite = std::min(plusPetite, d[i]);
    }
    // The smallest of the six distances is kept in the shared array for later use.
    EXPECT_EQ(distancesTransit[1], plusPetite);

    // With angleImpossible1 every corner moves, even one on its line.
    angleImpossible1 = -1;
    DefinirComplexePolaire(pointsTransit[5], 80, vb::DegresEnRadians(335));
    DegagerSecteurPD3A(d);
    EXPECT_NEAR(pointsTransit[5].argument, 11 * vb::PI / 6, 1e-12);
    EXPECT_EQ(pointsTransit[5].module, 100);
    // The flag is global, so it is put back for the tests that follow.
    angleImpossible1 = 0;
}
