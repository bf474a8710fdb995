/*
 * Runs the REL 100 setting proposal, the phase selector and the diagnostic checks, and compares
 * what they leave behind with values worked out by hand. Inputs, settings and results all live in
 * globals: a test fills the line data, sets the power-swing divisor, calls the calculation, then
 * reads reglagesREL100, the transit distances or the diagnostic arrays. Names ending in HT and BT
 * hold the same quantity on either side of rapportImpedance, HT being BT times the ratio. The last
 * suite is table-driven, placing settings just inside and just outside the limits.
 */
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/zonetransit.h"
#include "print/etat.h"
#include "relays/commun/etat.h"
#include "relays/rel100/calculs_rel100.h"
#include "relays/rel100/etat.h"
#include "support/support.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <ostream>

namespace {

// An interconnection line seen through a ratio of 2.
void PreparerLigne()
{
    // These globals outlive a test, so the settings are cleared and every input is written again;
    // otherwise a ratio of 0 or a link kind set by one test would leak into the next.
    reglagesREL100 = {};
    rapportImpedance = 2;
    phiLigne = vb::DegresEnRadians(75);
    zLigne = 20.7;
    xLigne = 20;
    rLigne = 5.36;
    koLigne = 0.8;
    Xprim1 = 16;
    Xprim2 = 30;
    Xprim3 = 50;
    typeLiaison = 0;
    typeLigne = 0;
    tensionSimpleMin = 120;
    tensionSimpleMax = 140;
    Ittri = 900;
    Itmono = 800;
    Itmax = 1000;
    CRm = 1.4;
    CRt = 1.2;
    modeReport = 1;
    codeErreur = 0;
}

// SetUp runs before each TEST_F, so a test overrides only the inputs it is about and must do so
// before calling the proposal.
class PropositionREL100 : public ::testing::Test {
protected:
    void SetUp() override { PreparerLigne(); }
};

} // namespace

TEST_F(PropositionREL100, LigneDInterconnexion)
{
    auto& r = reglagesREL100;
    r.parametreAntipompage = 1.25f;
    ASSERT_TRUE(ProposerReglagesREL100());

    // The smallest clearance over the three-phase and maximum-transit cases, 0.8 of it with
    // power-swing blocking.
    double m = distancesTransitTriphase[1];
    // Slots run from 1 to 6. Taking a minimum picks one of the stored distances without
    // arithmetic, which is why the next check can demand exact equality.
    for (int i = 1; i <= 6; ++i) m = std::min({m, distancesTransitTriphase[i], distancesTransitMaximal[i]});
    EXPECT_EQ(transitMinimal, m);
    EXPECT_GT(transitMinimal, 0);
    EXPECT_DOUBLE_EQ(r.r1HT, transitMinimal / 1.25);
    EXPECT_EQ(r.r4HT, r.r1HT);
    EXPECT_DOUBLE_EQ(r.r3BT, std::clamp(r.r3HT / 2, 0.1, 150.0));

    // The single-phase limits come from the single-phase case.
    modeReport = 1;
    // Computes the load area again for the single-phase case, so that coefficientReport and the
    // distances read below belong to that case.
    CalculerZoneTransit();
    const double cr = coefficientReport;
    EXPECT_EQ(transitMinimalMonophase, *std::min_element(distancesTransitMonophase.begin() + 1,
                                                         distancesTransitMonophase.end()));
    EXPECT_DOUBLE_EQ(r.rn2HT, cr * transitMinimalMonophase / CRm);
    EXPECT_DOUBLE_EQ(r.rn2BT, std::clamp(r.rn2HT / 2, 0.1, 150.0));

    // Reaches are the Xprim values over the ratio: 16 / 2 = 8 and 30 / 2 = 15. X3 is 1.25 x 15 =
    // 18.75, X4 agrees with 18.75 less the line's 20 / 2, and the selector's reactance is 1.5 x
    // 18.75 = 28.125.
    EXPECT_EQ(r.xZones[1], 8);
    EXPECT_EQ(r.xZones[2], 15);
    EXPECT_EQ(r.xZones[3], 18.75);
    EXPECT_EQ(r.xZones[4], 8.75);
    EXPECT_EQ(r.kn1, 0.8);
    EXPECT_EQ(r.kn4, 0.8);
    EXPECT_EQ(r.io3, 20);
    EXPECT_DOUBLE_EQ(r.xSelecteurPhaseBT, 28.125);
    EXPECT_DOUBLE_EQ(r.rSelecteurPhaseHT, 18.75 * 0.31 * 2 + r.r3HT * 1.75);
}

TEST_F(PropositionREL100, SansAntipompageLaPorteeEstLeDegagementEntier)
{
    reglagesREL100.parametreAntipompage = 1.0f;
    ASSERT_TRUE(ProposerReglagesREL100());
    EXPECT_DOUBLE_EQ(reglagesREL100.r2HT, transitMinimal);
}

TEST_F(PropositionREL100, LeCasDeReportDeLEtudeEtSaZoneDeChargeReviennent)
{
    modeReport = 1;
    CalculerZoneTransit();
    // A copy taken before the proposal, which must leave the same load area behind; the comparison
    // is exact, with no tolerance.
    const auto zone = pointsTransit;
    reglagesREL100.parametreAntipompage = 1.25f;
    ASSERT_TRUE(ProposerReglagesREL100());
    EXPECT_EQ(modeReport, 1);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_EQ(pointsTransit[i].module, zone[i].module) << i;
        EXPECT_EQ(pointsTransit[i].argument, zone[i].argument) << i;
    }
    EXPECT_EQ(codeErreur, 0);
}

TEST_F(PropositionREL100, ValeursBorneesA150EtA0Virgule1)
{
    Xprim1 = 400;  // 200 ohm BT
    Xprim2 = 0.1;  // 0.05 ohm BT; X3 then 0.0625, X4 below zero
    reglagesREL100.parametreAntipompage = 1.25f;
    ASSERT_TRUE(ProposerReglagesREL100());
    EXPECT_EQ(reglagesREL100.xZones[1], 150);
    EXPECT_EQ(reglagesREL100.xZones[2], 0.1);
    // X3 comes from X2 before clamping: 1.25 x 0.05 = 0.0625, raised to 0.1. Starting from the
    // clamped 0.1 would give 0.125. Likewise the selector's 1.5 x 0.0625 = 0.094 is raised to 0.1,
    // not 0.15.
    EXPECT_EQ(reglagesREL100.xZones[3], 0.1);
    EXPECT_EQ(reglagesREL100.xZones[4], 0.1);
    EXPECT_EQ(reglagesREL100.xSelecteurPhaseBT, 0.1);
}

TEST_F(PropositionREL100, DepartClient)
{
    typeLiaison = 3;
    rapportImpedance = 10;
    tensionSimpleMin = 115;
    itclient = 100; // zc = 115000 / 115 = 1000 ohm HT
    Xprim3 = 400;
    auto& r = reglagesREL100;
    r.parametreAntipompage = 1.25f;
    r.rn1HT = 7; // not proposed for a feeder
    // Reading the list of message boxes also empties it, so this call discards earlier ones and
    // the later checks see just this test's.
    support::BoitesMessagesVues();
    ASSERT_TRUE(ProposerReglagesREL100());
    // For a feeder the clearance is a side of a right triangle: zc = 1000 and 1.25 x 400 = 500
    // give about 866 ohm HT, hence R1 near 693 HT and 69.3 BT.
    EXPECT_NEAR(transitMinimal, std::sqrt(1000.0 * 1000 - 500.0 * 500), 1e-9);
    EXPECT_NEAR(r.r1HT, transitMinimal / 1.25, 1e-9);
    EXPECT_NEAR(r.r1BT, transitMinimal / 12.5, 1e-9);
    EXPECT_EQ(r.rn1HT, 7);
    EXPECT_TRUE(support::BoitesMessagesVues().isEmpty());

    // 1.25 x Xprim3 beyond zc: a warning, and the proposal goes on.
    Xprim3 = 900;
    ASSERT_TRUE(ProposerReglagesREL100());
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{QStringLiteral("donnees incompatibles")});
    EXPECT_NEAR(transitMinimal, std::sqrt(1125.0 * 1125 - 1000.0 * 1000), 1e-9);
}

TEST_F(PropositionREL100, LiaisonCentralePosteNonTraitee)
{
    for (int16_t t : {1, 2}) {
        typeLiaison = t;
        // A marker value: a refused link kind must return false without writing to the settings.
        reglagesREL100.r1HT = 3;
        EXPECT_FALSE(ProposerReglagesREL100());
        EXPECT_EQ(reglagesREL100.r1HT, 3);
    }
}

TEST_F(PropositionREL100, DivisionParZeroArreteLaProposition)
{
    CRm = 0; // raised to 1 by the load area; the ratio then fails
    rapportImpedance = 0;
    reglagesREL100.parametreAntipompage = 1.25f;
    // Caught by hand because the error number matters as well as the type; 11 is Visual Basic's
    // division by zero.
    try {
        ProposerReglagesREL100();
        FAIL() << "no error";
    } catch (const vb::ErreurExecution& e) {
        EXPECT_EQ(e.numero, 11);
    }
    // The study's case must be in place even when the proposal is left through an exception.
    EXPECT_EQ(modeReport, 1);
}

TEST(SelecteurPhaseREL100, LaLimiteResistiveEstBorneeEnBT)
{
    rapportImpedance = 10;
    // X3 is given in BT ohm and R3 in HT. The resistive limit, 381 BT, is cut to 300 and so reads
    // 3000 HT, while the reactive one, 1.5 x 100, is cut to 150. The floor for both is 0.1 BT,
    // that is 1 ohm HT here.
    CalculerSelecteurPhaseREL100(100, 2000); // (310 + 3500) / 10 = 381 ohm BT
    EXPECT_EQ(reglagesREL100.rSelecteurPhaseHT, 3000);
    EXPECT_EQ(reglagesREL100.xSelecteurPhaseBT, 150);
    CalculerSelecteurPhaseREL100(0.01, 0);
    EXPECT_EQ(reglagesREL100.rSelecteurPhaseHT, 1);
    EXPECT_EQ(reglagesREL100.xSelecteurPhaseBT, 0.1);
    CalculerSelecteurPhaseREL100(10, 20); // (31 + 35) / 10 = 6.6
    EXPECT_DOUBLE_EQ(reglagesREL100.rSelecteurPhaseHT, 66);
    EXPECT_EQ(reglagesREL100.xSelecteurPhaseBT, 15);
}

namespace {

// One row: reaches in BT ohm, two flags using -1 for true and 0 for false, then the slot to read
// with its expected flag (-1 when the check fails) and its expected limit in HT ohm.
struct CasControle {
    const char* nom;
    double x2, x3, x4;
    int16_t antipompage, longue;
    int slot;
    int16_t drapeau;
    double valeur;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// failures then show the row's name instead of raw bytes.
void PrintTo(const CasControle& c, std::ostream* os) { *os << c.nom; }

} // namespace

class ControlesREL100 : public ::testing::TestWithParam<CasControle> {};

TEST_P(ControlesREL100, SeuilDeChaqueControle)
{
    const CasControle& c = GetParam();
    reglagesREL100 = {};
    // Zone n sits at index n. With the ratio of 2, X2 = 10 puts the limit of check 57 at 1.2 x 10
    // x 2 = 24, which X3 = 12.5 (25 HT) meets and 11.9 (23.8) misses.
    reglagesREL100.xZones = {0, 5, c.x2, c.x3, c.x4, 0};
    reglagesREL100.protectionAntipompee = c.antipompage;
    rapportImpedance = 2;
    xTransfoAval = 20;
    xTransfoAmont = 23;
    xLigne = 10;
    X1PB = 20;
    ligneLongue = c.longue;
    // 7 is neither of the two flag values, so a slot still holding it was not written: 57 to 62
    // must all change, while neighbours 56 and 63 must not.
    drapeauxDiagnostic.fill(7);
    DiagnostiquerREL100();
    EXPECT_EQ(drapeauxDiagnostic[c.slot], c.drapeau) << c.nom;
    EXPECT_NEAR(valeursDiagnostic[c.slot], c.valeur, 1e-9) << c.nom;
    for (int i = 57; i <= 62; ++i) EXPECT_NE(drapeauxDiagnostic[i], 7);
    EXPECT_EQ(drapeauxDiagnostic[56], 7);
    EXPECT_EQ(drapeauxDiagnostic[63], 7);
}

// aval = 0.8 x 20 + 0.9 x 10 = 25; amont = 0.8 x 23 = 18.4; other end 1.3 x 20 - 1.06 x 10 = 15.4.
INSTANTIATE_TEST_SUITE_P(
    Seuils, ControlesREL100,
    ::testing::Values(CasControle{"57 passe a 1,25 X2", 10, 12.5, 8, -1, 0, 57, 0, 24},
                      CasControle{"57 echoue sous 1,2 X2", 10, 11.9, 8, -1, 0, 57, -1, 24},
                      CasControle{"58 passe: 23 <= 25", 1, 10, 8, -1, 0, 58, 0, 25 / 1.15},
                      CasControle{"58 echoue: 25,3 > 25", 1, 11, 8, -1, 0, 58, -1, 25 / 1.15},
                      CasControle{"59 echoue avec antipompage: 28,75 > 25", 1, 10, 8, -1, 0, 59, -1, 25 / 1.15},
                      CasControle{"59 sans antipompage ne signale rien", 1, 10, 8, 0, 0, 59, 0, 25 / 1.15},
                      CasControle{"59 passe: 1,25 x 8", 1, 8, 8, -1, 0, 59, 0, 25 / 1.15},
                      CasControle{"60 passe: 18,17 <= 18,4", 1, 10, 7.9, -1, 0, 60, 0, 18.4 / 1.15},
                      CasControle{"60 echoue", 1, 10, 8.1, -1, 0, 60, -1, 18.4 / 1.15},
                      CasControle{"61 echoue avec antipompage", 1, 10, 8, -1, 0, 61, -1, 18.4 / 1.15},
                      CasControle{"61 sans antipompage ne signale rien", 1, 10, 8, 0, 0, 61, 0, 18.4 / 1.15},
                      CasControle{"62 echoue sur ligne courte", 1, 10, 7.6, -1, 0, 62, -1, 15.4},
                      CasControle{"62 passe: 15,6 >= 15,4", 1, 10, 7.8, -1, 0, 62, 0, 15.4},
                      CasControle{"62 jamais sur ligne longue", 1, 10, 0, -1, -1, 62, 0, 15.4}));
