/*
 * Checks the RAZOA calculations against worked values: proposed and typed zones, the power-swing
 * band, the start-up reach and its A and B parameters, delays, and diagnostics 50 to 56. The
 * functions read and write the shared reglagesRAZOA and line globals, so each test fills those,
 * calls one function and reads the results back from the same place. SetUp restores only part of
 * that state, which is why tests set the line angle, transformer reactances and transit points
 * they need. Settings out of range are either brought to a limit, refused with false, or raised as
 * vb::ErreurExecution, and the tests fix which applies.
 */
#include "etude/etat_ligne.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/zonetransit.h"
#include "print/etat.h"
#include "relays/razoa/calculs_razoa.h"
#include "relays/razoa/etat.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

class CalculsRAZOA : public ::testing::Test {
protected:
    // The starting point is an impedance ratio of 1, a secondary current of 1 and a long line.
    // Globals not listed here keep what the previous test left in them.
    void SetUp() override
    {
        reglagesRAZOA = {};
        rapportImpedance = 1;
        courantSecondaireTC = 1;
        ligneLongue = -1;
        typeLiaison = 0;
    }
};

// One proposal case: the current, the long-line flag and the three primary reactances go in; a, b,
// the three p values and the set X1 and R1 are expected back.
struct CasZones {
    float in;
    int16_t longue;
    double x1, x2, x3;
    int a, b, p1, p2, p3;
    double x1Regle, r1Regle;
};

} // namespace

TEST_F(CalculsRAZOA, ZonesProposeesSurLesExemples)
{
    // The expected settings fit 3.2 x a / (p x In): 3.2 x 91 / 30 = 9.7067 in the first case, and
    // a fifth of it, 1.9413, in the last one. With In = 5 and reactances five times smaller, the
    // last case has the same a, b and p as the first.
    const CasZones cas[] = {
        {1, -1, 10, 15, 25, 91, 91, 30, 19, 11, 9.7067, 9.7067},
        {1, 0, 10, 15, 25, 42, 84, 14, 8, 5, 9.6, 19.2},
        {1, -1, 2, 3, 5, 59, 59, 95, 62, 37, 1.9874, 1.9874},
        {5, -1, 2, 3, 5, 91, 91, 30, 19, 11, 1.9413, 1.9413},
    };
    for (const CasZones& c : cas) {
        // Cleared for each case, so that no result of the previous one can pass for a new one.
        reglagesRAZOA = {};
        courantSecondaireTC = c.in;
        ligneLongue = c.longue;
        Xprim1 = c.x1, Xprim2 = c.x2, Xprim3 = c.x3;
        EXPECT_TRUE(ProposerZonesRAZOA()) << c.x1 << " In " << c.in << " longue " << c.longue;
        const auto& r = reglagesRAZOA;
        EXPECT_EQ(r.razoaA, c.a) << c.x1 << " In " << c.in;
        EXPECT_EQ(r.razoaB, c.b);
        EXPECT_EQ(r.razoaP1, c.p1);
        EXPECT_EQ(r.razoaP2, c.p2);
        EXPECT_EQ(r.razoaP3, c.p3);
        EXPECT_NEAR(r.reactancesZones[1].regleeBT, c.x1Regle, 1e-4);
        EXPECT_NEAR(r.razoaRRegle, c.r1Regle, 1e-4);
        // The proposal also makes the set resistance the desired one.
        EXPECT_EQ(r.razoaR1Desire, r.razoaRRegle);
    }
    // Short line: each resistance twice its reactance.
    ligneLongue = 0;
    courantSecondaireTC = 1;
    Xprim1 = 10, Xprim2 = 15, Xprim3 = 25;
    ASSERT_TRUE(ProposerZonesRAZOA());
    // b is 84, twice a = 42, with p2 = 8 and p3 = 5: 3.2 x 84 / 8 = 33.6 and 3.2 x 84 / 5 = 53.76,
    // while X3 is 3.2 x 42 / 5 = 26.88.
    EXPECT_NEAR(reglagesRAZOA.razoaR2Regle, 33.6, 1e-9);
    EXPECT_NEAR(reglagesRAZOA.razoaR3Regle, 53.76, 1e-9);
    EXPECT_NEAR(reglagesRAZOA.reactancesZones[3].regleeBT, 26.88, 1e-9);
}

TEST_F(CalculsRAZOA, UnTresPetitX1ArretteAA4EtPorteP1A100)
{
    // With a at 4 and p1 at 100, the set X1 is 3.2 x 4 / 100 = 0.128, above the 0.1 asked for.
    Xprim1 = 0.1, Xprim2 = 0.2, Xprim3 = 0.3;
    ProposerZonesRAZOA();
    EXPECT_EQ(reglagesRAZOA.razoaA, 4);
    EXPECT_EQ(reglagesRAZOA.razoaP1, 100);
    EXPECT_NEAR(reglagesRAZOA.reactancesZones[1].regleeBT, 0.128, 1e-12);
}

TEST_F(CalculsRAZOA, ZonesSaisies)
{
    reglagesRAZOA.razoaDmini = 0.3f;
    // The arguments are the desired X1, X2, X3 and then R1. R1 is twice X1, and b / a = 95 / 48
    // comes close to that ratio; R1 is then set at 3.2 x 95 / 76 = 4.
    ASSERT_TRUE(CalculerZonesSaisiesRAZOA(2, 3, 5, 4));
    const auto& r = reglagesRAZOA;
    EXPECT_EQ(r.razoaA, 48);
    EXPECT_EQ(r.razoaP1, 76);
    EXPECT_EQ(r.razoaP2, 51);
    EXPECT_EQ(r.razoaP3, 30);
    EXPECT_EQ(r.razoaB, 95);
    EXPECT_NEAR(r.razoaRRegle, 4.0, 1e-9);
    EXPECT_FLOAT_EQ(r.razoaDD, 0.3f); // D goes back to Dmini

    // No p fits: refused.
    EXPECT_FALSE(CalculerZonesSaisiesRAZOA(10, 15, 25, 30));
    // R1 more than 99 times X1: a starts at 0.
    EXPECT_FALSE(CalculerZonesSaisiesRAZOA(0.01, 3, 5, 2));
    // A desired 0 is used as 0.01.
    CalculerZonesSaisiesRAZOA(0, 3, 5, 4);
    EXPECT_EQ(r.reactancesZones[1].desireeBT, 0.01);
}

TEST_F(CalculsRAZOA, BandeDAntipompage)
{
    // Each case gives the current and the band width, then the expected M, D, Q1, Q2, set value
    // and warning. The set values fit 4 x (Q1 + Q2) x M x D / (11 x In): 4 x 27 / 11 = 9.8182 in
    // the first case. Widths 5 and 0 give the warning, while 100, set at only 61.71, does not.
    struct Cas {
        float in;
        double largeur;
        int m;
        float d;
        int q1, q2;
        double regle;
        bool avertir;
    } cas[] = {
        {1, 10, 1, 1, 25, 2, 9.8182, false},
        {5, 10, 4, 1.4142135f, 22, 2, 9.8738, false},
        {1, 5, 1, 1, 13, 0, 4.7273, true},
        {1, 100, 4, 1.4142135f, 28, 2, 61.7111, false},
        {1, 0, 1, 1, -2, 2, 0, true},
    };
    for (const Cas& c : cas) {
        courantSecondaireTC = c.in;
        reglagesRAZOA.impedanceZ2BT = c.largeur;
        EXPECT_EQ(CalculerBandeAntipompageRAZOA(), c.avertir) << c.largeur;
        const auto& r = reglagesRAZOA;
        EXPECT_EQ(r.razoaM, c.m);
        EXPECT_FLOAT_EQ(r.razoaD, c.d);
        EXPECT_EQ(r.razoaQ1, c.q1);
        EXPECT_EQ(r.razoaQ2, c.q2);
        EXPECT_NEAR(r.razoaZ2Regle, c.regle, 1e-4);
    }
    // Past the 16-bit range of n: the overflow error.
    reglagesRAZOA.impedanceZ2BT = 20000;
    EXPECT_THROW(CalculerBandeAntipompageRAZOA(), vb::ErreurExecution);
}

TEST_F(CalculsRAZOA, DistancesDAntipompage)
{
    // The angle is passed in radians.
    EXPECT_NEAR(DistanceAntipompage(100, vb::DegresEnRadians(20)), 57.5598, 1e-4);
    EXPECT_NEAR(DistanceAntipompage(80, vb::DegresEnRadians(150)), 49.9648, 1e-4);
}

TEST_F(CalculsRAZOA, ParametresAEtB)
{
    // The set reach fits 5 x A / (B x In). At In = 1 the ends seen here are 5 x 5 / 10.5 = 2.381
    // and 5 x 80 / 4.5 = 88.89, so a Zf of 2 or 100 is brought to the nearer end. At In = 5 a Zf
    // of 2 can be set exactly.
    struct Cas {
        float in;
        double zf;
        int a;
        float b;
        double regle;
        bool refuse;
    } cas[] = {
        {5, 2, 10, 5, 2, false},
        {1, 2, 5, 10.5f, 2.38095, true},
        {1, 100, 80, 4.5f, 88.8889, true},
        {1, 10, 10, 5, 10, false},
    };
    for (const Cas& c : cas) {
        courantSecondaireTC = c.in;
        int16_t a = 0;
        float b = 0;
        ChoisirABRAZOA(c.zf, a, b);
        EXPECT_EQ(a, c.a) << c.zf;
        EXPECT_FLOAT_EQ(b, c.b);
        EXPECT_NEAR(ZfRegleRAZOA(c.zf), c.regle, 1e-3);
        // The 7s are markers: with the last argument true, a Zf beyond the ends throws instead of
        // being brought back, and the outputs must not have been touched by then.
        int16_t a2 = 7;
        float b2 = 7;
        if (c.refuse) {
            EXPECT_THROW(ChoisirABRAZOA(c.zf, a2, b2, true), vb::ErreurExecution);
            EXPECT_EQ(a2, 7); // left alone
        } else {
            ChoisirABRAZOA(c.zf, a2, b2, true);
            EXPECT_EQ(a2, c.a);
        }
    }
    courantSecondaireTC = 1;
    int16_t a = 0;
    float b = 0;
    // Zero throws even without the strict argument, whereas other values that are too small are
    // brought to the nearest setting.
    EXPECT_THROW(ChoisirABRAZOA(0, a, b), vb::ErreurExecution); // a typed Zf of 0
}

TEST_F(CalculsRAZOA, PropositionSurUnDepartClient)
{
    typeLiaison = 3;
    auto& r = reglagesRAZOA;
    r.caracteristiqueCirculaire = -1;
    // Set far above any reach expected here, so the power-swing limit does not take part in the
    // result.
    r.porteeMaxAntipompage = 10000;
    DefinirComplexePolaire(pointsTransit[1], 100, 0.3);
    ASSERT_TRUE(ProposerMiseEnRouteRAZOA());
    EXPECT_NEAR(r.razoaZfDesireHT, 81.82, 0.01);
    EXPECT_EQ(r.razoaDD, 1);

    // Lenticular on a customer feeder: no proposal.
    r.caracteristiqueCirculaire = 0;
    r.caracteristiqueLenticulaire = -1;
    r.razoaZfDesireHT = 5;
    EXPECT_FALSE(ProposerMiseEnRouteRAZOA());
    // A refused proposal leaves the previous desired reach in place.
    EXPECT_EQ(r.razoaZfDesireHT, 5);
    // Plant-substation link: none either.
    typeLiaison = 1;
    EXPECT_FALSE(ProposerMiseEnRouteRAZOA());
}

TEST_F(CalculsRAZOA, LAntipompageBorneLaPorteeAval)
{
    typeLiaison = 3;
    auto& r = reglagesRAZOA;
    r.caracteristiqueCirculaire = -1;
    r.protectionAntipompee = -1;
    r.impedanceZ2 = 10;
    r.razoaR2RegleHT = 20; // 10 / cos 10 degrees is below 1.15 x 20
    r.porteeMaxAntipompage = 10000;
    DefinirComplexePolaire(pointsTransit[1], 100, 0.3);
    ASSERT_TRUE(ProposerMiseEnRouteRAZOA());
    // The proposal writes the limit it computes back into porteeMaxAntipompage, and the desired
    // reach is cut from 81.82 to that same value.
    EXPECT_NEAR(r.porteeMaxAntipompage, 7.53, 1e-9);
    EXPECT_NEAR(r.razoaZfDesireHT, 7.53, 1e-9);
    // A wide band sets no bound.
    r.porteeMaxAntipompage = 10000;
    r.razoaR2RegleHT = 5;
    ProposerMiseEnRouteRAZOA();
    EXPECT_NEAR(r.razoaZfDesireHT, 81.82, 0.01);
}

TEST_F(CalculsRAZOA, TemporisationsReglees)
{
    // T1 has the settings 0, 40, 50, 60 and 80. Halves go up, so 44 gives 40 and 45 gives 50.
    // There is no 70: 64 still gives 60, but 65 already gives 80. Longer requests stay at 80 and a
    // negative one gives 0.
    struct Cas {
        int16_t desire, regle;
        const char* s26;
    } t1[] = {{0, 0, ""}, {34, 40, "on"}, {44, 40, "on"}, {45, 50, "off"}, {55, 60, "off"},
              {64, 60, "off"}, {65, 80, "off"}, {74, 80, "off"}, {1000, 80, "off"}, {-6, 0, ""}};
    for (const Cas& c : t1) {
        EXPECT_EQ(RegleT1RAZOA(c.desire), c.regle) << c.desire;
        EXPECT_EQ(StrapsT1RAZOA(c.regle)[0], QString::fromLatin1(c.s26));
    }
    EXPECT_EQ(StrapsT1RAZOA(50)[1], "on");
    EXPECT_EQ(StrapsT1RAZOA(60)[2], "on");
    EXPECT_EQ(StrapsT1RAZOA(80)[2], "off");
    // The position is the desired delay divided by the step, rounded with halves going up and held
    // between 0 and 15: 24 / 50 = 0.48 gives 0, 25 / 50 = 0.5 gives 1, and 1000 / 50 = 20 gives
    // 15.
    struct Position {
        int16_t desire, pas, position;
    } p[] = {{24, 50, 0}, {25, 50, 1}, {1000, 50, 15}, {99, 200, 0}, {100, 200, 1}, {199, 400, 0},
             {200, 400, 1}, {10000, 400, 15}, {-300, 50, 0}, {32767, 400, 15}};
    for (const Position& c : p) EXPECT_EQ(PositionTempoRAZOA(c.desire, c.pas), c.position) << c.desire;
}

TEST_F(CalculsRAZOA, ChaqueControleASaLimite)
{
    auto& r = reglagesRAZOA;
    // With the sine and the impedance ratio both 1, reaches and reactances compare directly and
    // the limits can be written by hand.
    phiLigne = vb::PI / 2; // sin phi = 1
    rapportImpedance = 1;
    xTransfoAval = 100;
    xTransfoAmont = 100;
    xLigne = 20;
    X1PB = 10;
    r.caracteristiqueCirculaire = -1;
    r.razoaDD = 0.2;
    r.angleCaracteristique = 60;
    auto& p = r.porteesMiseEnRoute;
    // Every check exactly at its boundary passes.
    r.reactancesZones[2].regleeBT = 10;
    p[1] = 12;
    // 80 + 18 = 98 ohms, which puts the largest forward reach at 98 / 1.15 = 85.22.
    const double aval = 0.8 * 100 + 0.9 * 20;
    p[3] = aval / 1.15;
    p[4] = aval / 1.15;
    r.reactancesZones[3].regleeBT = 18;
    r.razoaZ2RegleHT = 11;
    p[7] = 80 / 1.15;
    p[8] = 80 / 1.15;
    p[5] = p[6] = 100;
    // The smallest reverse reach is p[7] = 69.57, since p[5] and p[6] are 100. The limit on X1PB
    // is therefore (69.57 + 21.2) / 1.3, about 69.82.
    X1PB = (p[7] + 1.06 * 20) / 1.3;
    DiagnostiquerRAZOA();
    for (int i = 50; i <= 56; ++i) EXPECT_EQ(drapeauxDiagnostic[i], 0) << i;
    EXPECT_DOUBLE_EQ(valeursDiagnostic[50], 12);
    EXPECT_NEAR(valeursDiagnostic[52], aval / 2.3, 1e-9);
    EXPECT_NEAR(valeursDiagnostic[53], 11, 1e-9);
    EXPECT_NEAR(valeursDiagnostic[54], 80 / 1.15, 1e-9);
    EXPECT_NEAR(valeursDiagnostic[55], 80 / 2.3, 1e-9);
    // Just past each boundary, each fails.
    p[1] = 11.999;
    p[3] = aval / 1.15 + 0.001;
    p[4] = aval / 1.15 + 0.001;
    r.razoaZ2RegleHT = 10.999;
    p[7] = 80 / 1.15 + 0.001;
    p[8] = 80 / 1.15 + 0.001;
    // Raising p[7] by 0.001 also raises this limit by about 0.0008, so X1PB has to move by more
    // than that for its check to fail.
    X1PB += 0.01;
    DiagnostiquerRAZOA();
    for (int i = 50; i <= 56; ++i) EXPECT_EQ(drapeauxDiagnostic[i], -1) << i;
    // Check 56 takes the smallest reverse reach.
    p[5] = 1;
    DiagnostiquerRAZOA();
    EXPECT_EQ(r.porteeAmontMinimale, 1);
}

TEST_F(CalculsRAZOA, LaZfMaximaleSuitLaFormeDeLaCaracteristique)
{
    auto& r = reglagesRAZOA;
    phiLigne = vb::DegresEnRadians(80);
    xTransfoAval = 100;
    xLigne = 20;
    r.koReglage = 0.8;
    r.razoaDD = 0.2;
    r.angleCaracteristique = 75;
    const double t = vb::DegresEnRadians(75), phi = phiLigne;
    const double portee = (0.8 * 100 + 0.9 * 20) / (1.15 * std::sin(phi));
    r.caracteristiqueCirculaire = -1;
    DiagnostiquerRAZOA();
    // With D = 0.2, 1 - D and 4 x D both equal 0.8: the factor here is 1 - D, and the 0.8 under
    // the root below is 4 x D. The 1.8 is 1 + ko. The result is about 78.08 ohms.
    const double c = 0.8 * std::cos(phi - t);
    EXPECT_NEAR(valeursDiagnostic[51], 1.8 * portee / (c + std::sqrt(c * c + 0.8)), 1e-9);
    // The lens's single-phase reach is c(t - phi) x 2 Zf / (3 (ko + 1)): its own bound.
    r.caracteristiqueCirculaire = 0;
    r.caracteristiqueLenticulaire = -1;
    DiagnostiquerRAZOA();
    // The angles differ by 5 degrees, so l is about 2.977 and the bound about 78.48, slightly
    // above the circle's. The root needs 4 cos² of that difference to be at least 3.
    const double l = 2 * std::cos(t - phi) + std::sqrt(4 * std::cos(t - phi) * std::cos(t - phi) - 3);
    EXPECT_NEAR(valeursDiagnostic[51], 3 * 1.8 * portee / (2 * l), 1e-9);
}

TEST_F(CalculsRAZOA, PorteesDeMiseEnRouteEtResistances)
{
    auto& r = reglagesRAZOA;
    rapportImpedance = 2;
    courantSecondaireTC = 1;
    phiLigne = vb::DegresEnRadians(75);
    zLigne = 10;
    r.razoaZfDesireBT = 20; // settable: A = 20, B = 5
    r.razoaDD = 0.25;
    r.koReglage = 0.8;
    r.angleCaracteristique = 75;
    r.impedanceZ2 = 12;
    r.reactancesZones[1].regleeBT = 5;
    r.caracteristiqueCirculaire = -1;
    CalculerPorteesRAZOA();
    const double zf = 40, d = 0.25;
    // Along the characteristic's own axis the circle reaches Zf forward and D x Zf back.
    EXPECT_NEAR(r.porteesMiseEnRoute[1], zf, 1e-9);
    EXPECT_NEAR(r.porteesMiseEnRoute[5], d * zf, 1e-9);
    // On the axis the circle's factor is 0.75 + sqrt(0.5625 + 1) = 2, hence 2 x 40 / 1.8 = 44.44
    // with ko = 0.8.
    EXPECT_NEAR(r.porteesMiseEnRoute[3], 2 * zf / 1.8, 1e-9);
    EXPECT_EQ(r.porteesMiseEnRoute[4], 24);
    EXPECT_EQ(r.porteesMiseEnRoute[8], 24);
    // The same factor taken along the resistance axis, 75 degrees away from the characteristic: k
    // is about 1.213, giving 48.5 ohms, and 4.85 once divided by zLigne = 10.
    const double k = (1 - d) * std::cos(vb::DegresEnRadians(75)) +
                     std::sqrt(std::pow((1 - d) * std::cos(vb::DegresEnRadians(75)), 2) + 4 * d);
    EXPECT_NEAR(r.resistanceMaxPoste, k * zf, 1e-9);
    EXPECT_NEAR(r.rapportRXReglage, k * zf / 10, 1e-9);

    // Beyond the settable range the relay's own reach counts: 100 ohm BT is set as 88.89.
    r.razoaZfDesireBT = 100;
    CalculerPorteesRAZOA();
    EXPECT_NEAR(r.porteesMiseEnRoute[1], 2 * 400 / 4.5, 1e-6);

    // The lens with a line angle below the characteristic angle: 4 cos^2 below 3.
    r.razoaZfDesireBT = 20;
    r.caracteristiqueCirculaire = 0;
    r.caracteristiqueLenticulaire = -1;
    phiLigne = vb::DegresEnRadians(40);
    EXPECT_THROW(CalculerPorteesRAZOA(), vb::ErreurExecution);
}
