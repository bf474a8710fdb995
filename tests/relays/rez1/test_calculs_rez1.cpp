/*
 * Checks the REZ1 arithmetic: desired values become step codes, codes become the secondary and
 * primary values really set, and proposals and diagnostics build on those. Everything passes
 * through the global reglagesREZ1 and a few line globals, which the fixture resets before each
 * test. ConvertirValeursREZ1(0) derives the codes from the desires, while -1 keeps the codes and
 * recomputes the values from them. The proposals convert on their way, so a test of the final
 * state converts once more after copying a proposal into the desires.
 */
#include "etude/etat_ligne.h"
#include "plateforme/vb.h"
#include "print/etat.h"
#include "relays/rez1/calculs_rez1.h"
#include "relays/rez1/etat.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

// Factors and desired reactances start non-zero and the ratio is 1, so a test sets just the values
// it is about and primary equals secondary.
class CalculsREZ1 : public ::testing::Test {
protected:
    void SetUp() override
    {
        reglagesREZ1 = {};
        auto& r = reglagesREZ1;
        r.facteurA1 = r.facteurA2 = r.facteurA3 = r.facteurAE = 1;
        r.x1Desire = r.x2Desire = r.x3Desire = r.xEDesire = 10;
        rapportImpedance = 1;
        koLigne = 0.8;
        typeLiaison = 99;
    }
};

// One reactance setting and its expected code, split into digits: code = 256 x p256 + 16 x p16 +
// p1, so 981 is 3, 13, 5.
struct CasReactance {
    int zone;
    int16_t facteur;
    double desire;
    int16_t code, p256, p16, p1;
    double regle;
};

} // namespace

TEST_F(CalculsREZ1, ReactanceDeChaqueZoneSurSonPas)
{
    // The value set is 250 x factor / (20 + code): factor 20 and code 980 give exactly 5. Zone 1
    // must stay under its desire and so takes 981, or 4.995. Codes are held between 0 and 1023,
    // hence 12.5 for a desire of 400 with factor 1.
    const CasReactance cas[] = {
        {1, 20, 5.0, 981, 3, 13, 5, 5000.0 / 1001}, // strictly below the desire
        {2, 20, 5.0, 980, 3, 13, 4, 5.0},           // at or above it
        {1, 1, 12.5, 1, 0, 0, 1, 250.0 / 21},
        {2, 1, 12.5, 0, 0, 0, 0, 12.5},
        {4, 20, 97, 32, 0, 2, 0, 5000.0 / 52},
        {2, 1, 0.2, 1023, 3, 15, 15, 250.0 / 1043}, // a code above 1023 is held there
        {3, 1, 400, 0, 0, 0, 0, 12.5},              // above the range: the top value
    };
    for (const CasReactance& c : cas) {
        // Each case starts from fresh settings, so no code or value of the previous one can make
        // it pass.
        SetUp();
        auto& r = reglagesREZ1;
        // z refers to the zone's fields inside r: what is written through it is read by the
        // conversion, and z.xBT shows the result afterwards.
        ZoneREZ1 z = ZoneDeREZ1(r, c.zone);
        z.facteurA = c.facteur;
        z.xDesire = c.desire;
        ConvertirValeursREZ1(0);
        EXPECT_EQ(r.rez1CodesX[c.zone], c.code) << c.zone << " " << c.desire;
        // Digits are stored from the lowest up, so index 2 holds the 256s.
        EXPECT_EQ(r.rez1ChiffresX[c.zone][2], c.p256);
        EXPECT_EQ(r.rez1ChiffresX[c.zone][1], c.p16);
        EXPECT_EQ(r.rez1ChiffresX[c.zone][0], c.p1);
        EXPECT_DOUBLE_EQ(z.xBT, c.regle) << c.zone << " " << c.desire;
    }
}

TEST_F(CalculsREZ1, ReactanceNulleDevientUnOhmEtHTSuitLeRapport)
{
    auto& r = reglagesREZ1;
    // A zero reactance cannot be divided by; the conversion writes 1 back into the desire itself.
    r.x3Desire = 0;
    rapportImpedance = 2;
    ConvertirValeursREZ1(0);
    EXPECT_EQ(r.x3Desire, 1);
    // Zone n has its secondary value at index 2n - 1 and its primary value at 2n, so zone 3 uses 5
    // and 6.
    EXPECT_DOUBLE_EQ(r.reactancesZonesBTHT[6], 2 * r.reactancesZonesBTHT[5]);
}

TEST_F(CalculsREZ1, ResistancesEtCoefficientsDeTerre)
{
    auto& r = reglagesREZ1;
    // Resistances go down to steps of 0.5: 3.3 gives code 6, so 3.0 secondary and 12 primary at
    // ratio 4. The top is code 255, or 127.5, and 0.49 falls to 0.
    r.r1Desire = 3.3;
    r.r2Desire = 200;  // b16 = b1 = 15
    r.r3Desire = -2;   // no negative digits, no negative reach
    r.rEDesire = 0.49;
    r.kn1Desire = 0.66f;
    r.kn2Desire = 1.55f;
    r.kn3Desire = 1.6f;
    r.knEDesire = 4.0f;
    rapportImpedance = 4;
    ConvertirValeursREZ1(0);
    EXPECT_EQ(r.rez1CodesR[1], 6);
    EXPECT_EQ(r.r1BT, 3.0);
    EXPECT_EQ(r.r1HT, 12.0);
    EXPECT_EQ(r.rez1ChiffresR[2][0], 15);
    EXPECT_EQ(r.rez1ChiffresR[2][1], 15);
    EXPECT_EQ(r.r2BT, 127.5);
    EXPECT_EQ(r.rez1CodesR[3], 0);
    EXPECT_EQ(r.rez1ChiffresR[3][0], 0);
    EXPECT_EQ(r.rez1ChiffresR[3][1], 0);
    EXPECT_EQ(r.r3BT, 0);
    EXPECT_EQ(r.rEBT, 0);
    // The coefficient set is D plus a tenth of C: 0 and 7 give 0.7, 2 and -4 give 1.6.
    EXPECT_EQ(r.rez1ChiffresKnD[1], 0);
    EXPECT_EQ(r.rez1ChiffresKnC[1], 7);
    EXPECT_FLOAT_EQ(r.kn1Regle, 0.7f);
    EXPECT_FLOAT_EQ(r.kn2Regle, 1.5f);
    EXPECT_EQ(r.rez1ChiffresKnD[3], 2);
    EXPECT_EQ(r.rez1ChiffresKnC[3], -4); // the Part's negative c below 1.95
    EXPECT_FLOAT_EQ(r.kn3Regle, 1.6f);
    EXPECT_FLOAT_EQ(r.knERegle, 3.5f);

    r.kn1Desire = -0.4f; // no negative digit: 0
    ConvertirValeursREZ1(0);
    EXPECT_EQ(r.rez1ChiffresKnC[1], 0);
    EXPECT_EQ(r.rez1ChiffresKnD[1], 0);
    EXPECT_EQ(r.kn1Regle, 0.0f);
}

TEST_F(CalculsREZ1, PompageSurSesPas)
{
    struct Cas {
        double rp, xp;
        int32_t codeRp, b16, b1;
        double rpBT;
        int32_t codeXp, xpBT;
    };
    // Rp goes down to steps of 0.5: 40.3 gives code 80, so 40. Xp is 10 + 20 x code and goes up:
    // 31 gives code 2, so 50, though 30.05 still counts as 30. Both are held at their top codes,
    // 255 and 15.
    const Cas cas[] = {
        {200, 400, 255, 15, 15, 127.5, 15, 310},
        {40.3, 30, 80, 5, 0, 40, 1, 30},
        {-5, 30.05, 0, 0, 0, 0, 1, 30},
        {0.5, 31, 1, 0, 1, 0.5, 2, 50},
        {0, 0, 0, 0, 0, 0, 0, 10},
    };
    for (const Cas& c : cas) {
        SetUp();
        auto& r = reglagesREZ1;
        r.rpDesire = c.rp;
        r.xpDesire = c.xp;
        ConvertirValeursREZ1(0);
        EXPECT_EQ(r.rez1CodeRp, c.codeRp) << c.rp;
        EXPECT_EQ(r.rez1RpB16, c.b16);
        EXPECT_EQ(r.rez1RpB1, c.b1);
        EXPECT_EQ(r.rpBT, c.rpBT);
        EXPECT_EQ(r.rez1CodeXp, c.codeXp) << c.xp;
        EXPECT_EQ(r.xpBT, c.xpBT) << c.xp;
    }
    // xpHT is a whole number of ohms, halves to even.
    auto& r = reglagesREZ1;
    // Set after the loop because SetUp puts the ratio back to 1. 50 x 1.25 = 62.5 goes to 62 and
    // 70 x 1.25 = 87.5 goes to 88.
    rapportImpedance = 1.25;
    r.xpDesire = 50;
    ConvertirValeursREZ1(0);
    EXPECT_EQ(r.xpHT, 62);
    r.xpDesire = 70;
    ConvertirValeursREZ1(0);
    EXPECT_EQ(r.xpHT, 88);
}

TEST_F(CalculsREZ1, CodesGardesEtCoefficientDeLaLigne)
{
    auto& r = reglagesREZ1;
    r.rez1CodesX = {0, 480, 100, 50, 32};
    r.rez1CodesR = {0, 10, 20, 30, 40};
    r.rez1CodeRp = 64;
    r.rez1CodeXp = 3;
    r.facteurA1 = 20;
    r.kn1Desire = 2.5f;
    koLigne = 0.83;
    // With -1 the desires are ignored: code 480 gives 5000 / 500, and Xp code 3 gives 10 + 60 =
    // 70. The earth coefficients all come from the line's 0.83, not from the desired 2.5.
    ConvertirValeursREZ1(-1);
    EXPECT_DOUBLE_EQ(r.reactancesZonesBTHT[1], 5000.0 / 500);
    EXPECT_EQ(r.r3BT, 15);
    EXPECT_EQ(r.rpBT, 32);
    EXPECT_EQ(r.xpBT, 70);
    for (float kn : {r.kn1Regle, r.kn2Regle, r.kn3Regle, r.knERegle}) EXPECT_FLOAT_EQ(kn, 0.8f);
}

TEST_F(CalculsREZ1, UnCodeHorsDesSeizeBitsEstUneErreur)
{
    auto& r = reglagesREZ1;
    r.rpDesire = 20;
    r.x2Desire = 0.005; // (250 - 0.1) / 0.005 is past 32 767
    EXPECT_THROW(ConvertirValeursREZ1(0), vb::ErreurExecution);
    // Rp is converted before the zones, so an error in zone 2 leaves the settings partly updated.
    EXPECT_EQ(r.rpBT, 20);      // done before
    EXPECT_EQ(r.r2BT, 0);       // not reached
}

TEST_F(CalculsREZ1, AnglesArrondisAuMultipleDeCinq)
{
    // Nearest multiple of five, but not under 45: 40 is raised to 45.
    const std::pair<double, float> cas[] = {{72.4, 70}, {87, 85}, {40, 45}, {77.5, 80}};
    for (const auto& [degres, attendu] : cas) {
        phiLigne = vb::DegresEnRadians(degres);
        phioLigne = vb::DegresEnRadians(degres);
        ProposerReglagesREZ1();
        EXPECT_EQ(reglagesREZ1.angleCaracteristique, attendu) << degres;
        EXPECT_EQ(reglagesREZ1.angleHomopolaire, attendu) << degres;
    }
}

TEST_F(CalculsREZ1, ZoneUnProposeeEtResistanceDeToutesLesZones)
{
    auto& r = reglagesREZ1;
    Xprim1 = 20;
    rapportImpedance = 2;
    r.rpProposeBT = 40;
    r.resistanceLimiteBT = 50;
    ProposerZone1REZ1();
    EXPECT_EQ(r.x1Propose, 10);
    EXPECT_EQ(r.facteurA1, 20);
    // Code 64 is Rp = 32, which is 0.8 of the proposed 40. Then 32 / 1.15 = 27.826 goes down to
    // code 55, a resistance of 27.5.
    EXPECT_EQ(r.rez1CodeRp, 64);
    EXPECT_NEAR(r.rpReduitBT, 27.826, 0.001);
    EXPECT_EQ(r.rez1CodesR[3], 55);
    EXPECT_EQ(r.resistanceMaxBT, 27.5);
    EXPECT_EQ(r.resistanceMaxHT, 55);
    EXPECT_EQ(r.rez1DirectionAval[1], -1);
    EXPECT_EQ(r.rez1DirectionAval[4], 0);
    // The final conversion from the desired values.
    r.x1Desire = r.x1Propose;
    ConvertirValeursREZ1(0);
    // Zone 1 must lie strictly under 10, so the conversion takes code 481: 5000 / 501 = 9.98.
    EXPECT_NEAR(r.reactancesZonesBTHT[1], 9.98, 0.001);

    r.resistanceLimiteBT = 20; // the load area's bound is the smaller
    ProposerZone1REZ1();
    EXPECT_EQ(r.resistanceMaxBT, 20);
}

TEST_F(CalculsREZ1, PompageReleveUneFoisEtGardePourLaTroisiemeZone)
{
    auto& r = reglagesREZ1;
    rapportImpedance = 1;
    xTransfoAval = 500;
    xTransfoAmont = 500;
    xLigne = 10;
    ligneLongue = -1;
    r.xpDesire = 50; // the proposed Xp
    r.x2Propose = 30;
    ProposerZone3REZ1();
    EXPECT_EQ(r.rez1CodeXp, 3);
    EXPECT_EQ(r.xpBT, 70);
    // The raised step has to reach the desire as well, or the next conversion would bring Xp back
    // to 50.
    EXPECT_EQ(r.xpDesire, 70); // the raised step is the final one
    // 0.8 x 70 / 1.15 = 48.70. Step 50 would give just 34.8, too close to X2 = 30, but enough in
    // the second case, where X2 is 20.
    EXPECT_NEAR(r.x3Propose, 48.70, 0.005);
    EXPECT_EQ(r.facteurA3, 20);

    // After the chain's last conversion Xp stays on the raised step and X3 clears the inner
    // power swing: check 67 passes.
    r.x3Desire = r.x3Propose;
    r.x2Desire = r.x2Propose;
    r.facteurA2 = 20;
    ConvertirValeursREZ1(0);
    EXPECT_EQ(r.xpBT, 70);
    DiagnostiquerREZ1();
    EXPECT_EQ(drapeauxDiagnostic[67], 0);

    // With room enough the step stays.
    r.xpDesire = 50;
    r.x2Propose = 20;
    ProposerZone3REZ1();
    EXPECT_EQ(r.xpBT, 50);
    EXPECT_EQ(r.xpDesire, 50);
}

TEST_F(CalculsREZ1, ZoneAmontEntreLeQuartDeLaResistanceEtLaTroisiemeZone)
{
    auto& r = reglagesREZ1;
    rapportImpedance = 1;
    xTransfoAmont = 100; // 69.57 ohm before the bounds
    r.x3Propose = 40;
    r.resistanceMaxBT = 20;
    ProposerZoneEREZ1();
    // 69.57 is cut to zone 3's 40, and a quarter of the resistance, 5, does not interfere. With
    // 200 that quarter is 50 and prevails even over zone 3.
    EXPECT_EQ(r.xEPropose, 40);
    r.resistanceMaxBT = 200; // the lower bound wins
    ProposerZoneEREZ1();
    EXPECT_EQ(r.xEPropose, 50);
    EXPECT_EQ(r.facteurAE, 20);
    EXPECT_EQ(r.rez1ModeBCC[4], 1);
}

TEST_F(CalculsREZ1, ChaqueControleASaLimite)
{
    auto& r = reglagesREZ1;
    xLigne = 10;
    xTransfoAval = 100;   // 0.8 x 100 + 0.9 x 10 = 89
    xTransfoAmont = 100;  // 80
    X1PB = 10;            // 1.3 x 10 - 1.06 x 10 = 2.4
    ligneLongue = 0;
    // Writes primary values straight into the settings, without conversion, so each limit can be
    // approached to the hundredth.
    auto controler = [&](double x2, double x3, int32_t xp, double xE) {
        r.reactancesZonesBTHT[4] = x2;
        r.reactancesZonesBTHT[6] = x3;
        r.xpHT = xp;
        r.xEHT = xE;
        DiagnostiquerREZ1();
    };
    controler(10, 12, 50, 60);
    EXPECT_EQ(drapeauxDiagnostic[64], 0); // 12 is not above 12
    EXPECT_EQ(valeursDiagnostic[64], 12);
    controler(10, 11.99, 50, 60);
    EXPECT_EQ(drapeauxDiagnostic[64], -1);

    controler(10, 40, 46, 60); // 1.15 x 40 = 46, not above
    EXPECT_EQ(drapeauxDiagnostic[67], 0);
    EXPECT_EQ(drapeauxDiagnostic[65], 0);
    // The value shown is the limit times 0.9 / 1.1, about 37.6 here, not the bare limit used in
    // the comparison.
    EXPECT_DOUBLE_EQ(valeursDiagnostic[67], 46 * 0.9 / 1.1);
    controler(10, 40.01, 46, 60);
    EXPECT_EQ(drapeauxDiagnostic[67], -1);
    // 1.15 x 78 = 89.7 and 1.4375 x 62 = 89.125 both exceed 89, so zone 3 and the power swing fail
    // together and share one displayed value.
    controler(10, 78, 62, 60); // 89 < 89.7
    EXPECT_EQ(drapeauxDiagnostic[65], -1);
    EXPECT_EQ(drapeauxDiagnostic[66], -1); // 89 < 1.4375 x 62
    EXPECT_EQ(valeursDiagnostic[66], valeursDiagnostic[65]);
    EXPECT_DOUBLE_EQ(valeursDiagnostic[65], 89 * 0.9 / 1.1);

    controler(10, 40, 55, 69.6); // 80 < 80.04
    EXPECT_EQ(drapeauxDiagnostic[68], -1);
    EXPECT_EQ(drapeauxDiagnostic[69], 0); // 80 is not below 1.4375 x 55
    EXPECT_DOUBLE_EQ(valeursDiagnostic[68], 80 * 0.9 / 1.1);
    EXPECT_EQ(valeursDiagnostic[69], valeursDiagnostic[68]);
    // 1.4375 x 56 = 80.5 passes 80 while 1.15 x 60 = 69 does not: check 69 can fail without 68.
    controler(10, 40, 56, 60);
    EXPECT_EQ(drapeauxDiagnostic[68], 0);
    EXPECT_EQ(drapeauxDiagnostic[69], -1);

    controler(10, 40, 50, 2.3); // a short line: zone E below 2.4
    EXPECT_EQ(drapeauxDiagnostic[70], -1);
    EXPECT_NEAR(valeursDiagnostic[70], 2.4, 1e-9);
    // The same 2.3 raises nothing once the line counts as long.
    ligneLongue = -1;
    controler(10, 40, 50, 2.3);
    EXPECT_EQ(drapeauxDiagnostic[70], 0);
}
