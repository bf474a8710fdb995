#include "etude/etat_ligne.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/zonetransit.h"
#include "print/etat.h"
#include "relays/commun/etat.h"
#include "relays/pxln/calculs_pxln.h"
#include "relays/pxln/etat.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

class CalculsPXLN : public ::testing::Test {
protected:
    void SetUp() override
    {
        reglagesPXLN = {};
        rapportImpedance = 1;
        xLigne = 10;
        XS = 0;
        phiLigne = vb::DegresEnRadians(75);
        typeLigne = 0;
        typeLiaison = 0;
        ligneLongue = 0;
        xTransfoAval = 1000;
        xTransfoAmont = 1000;
        X1PB = 0;
        drapeauxDiagnostic = {};
        valeursDiagnostic = {};
    }
};

} // namespace

TEST_F(CalculsPXLN, BandeDAntipompageSurDeuxHertz)
{
    struct Cas {
        double xs, xl, ri, bt, ht;
    };
    const Cas cas[] = {
        {4, 6, 2, 0.47123889803846847, 0.9424777960769369},
        {0.5, 0.5, 1, 0.2, 0.094247779607693691}, // raised to 0.2 BT, HT left for page 0
        {100, 200, 1, 25, 28.274333882308106},    // cut to 25
    };
    for (const Cas& c : cas) {
        XS = c.xs;
        xLigne = c.xl;
        rapportImpedance = c.ri;
        reglagesPXLN.deltaF = 2;
        ProposerAntipompagePXLN();
        EXPECT_NEAR(reglagesPXLN.bandeAntipompageBT, c.bt, 1e-15) << c.xl;
        EXPECT_NEAR(reglagesPXLN.bandeAntipompageHT, c.ht, 1e-12) << c.xl;
    }
    const auto& r = reglagesPXLN;
    EXPECT_EQ(r.zonesVerrouillees, 2);
    EXPECT_EQ(r.deverrouillageIi, -1);
    EXPECT_EQ(r.seuilIphase, 4);
    EXPECT_EQ(r.tempoDeverrouillage, 4000);
    EXPECT_EQ(r.verrouillageEmission, 0);
}

TEST_F(CalculsPXLN, ResistancesDuDegagementMoinsLaBande)
{
    auto& r = reglagesPXLN;
    r.bandeAntipompageBT = 2.5;
    EXPECT_TRUE(ProposerResistancesPXLN(130));
    EXPECT_EQ(r.rmocBT, 127);
    EXPECT_EQ(r.rbicBT, 127);
    EXPECT_EQ(r.rmorBT, 200); // 254 cut
    EXPECT_EQ(r.rbirBT, 127);
    EXPECT_TRUE(ProposerResistancesPXLN(300));
    EXPECT_EQ(r.rmocBT, 200);
    EXPECT_EQ(r.rmorBT, 200);

    // A band wider than the clearance: nothing to set, and said so.
    r.bandeAntipompageBT = 5;
    EXPECT_FALSE(ProposerResistancesPXLN(3.2));
    EXPECT_EQ(r.rmocBT, 0);
    EXPECT_EQ(r.rmorBT, 0);
    EXPECT_TRUE(ProposerResistancesPXLN(5)); // no room at all is still a setting
    EXPECT_EQ(r.rmocBT, 0);
}

TEST_F(CalculsPXLN, LeDegagementLePlusCourtDesCasDeTransit)
{
    distancesTransitTriphase = {0, 50, 40, 30, 60, 70, 80};
    distancesTransitMaximal = {0, 45, 35, 25, 65, 75, 85, 5, 1};
    typeLiaison = 0;
    EXPECT_EQ(TransitMinimalPXLN(), 25);
    typeLiaison = 1;
    EXPECT_EQ(TransitMinimalPXLN(), 35);
    typeLiaison = 3;
    EXPECT_EQ(TransitMinimalPXLN(), 45);

    // The resistive distance of a corner to the line angle, with the margin.
    phiLigne = vb::PI / 2;
    DefinirComplexe(pointsTransit[1], 40, 30);
    EXPECT_NEAR(DistanceTransitPXLN(1), 40 * 0.9 / 1.1, 1e-9);
}

TEST_F(CalculsPXLN, ZonesProposeesDepuisLeGuide)
{
    auto& r = reglagesPXLN;
    Xprim1 = 8;
    Xprim2 = 12;
    Xprim3 = 15;
    r.rmocBT = 0;
    ProposerZonesPXLN();
    const double attendus[6] = {0, 80, 120.1, 150, 150, 50};
    for (int i = 1; i <= 5; ++i) EXPECT_NEAR(r.xZones[i], attendus[i], 1e-9) << i;

    typeLigne = 3;
    ProposerZonesPXLN();
    EXPECT_NEAR(r.xZones[3], 150.125, 1e-9);
    typeLigne = 0;

    // The fault resistance widens the upstream limit: p over q here.
    r.rmocBT = 12;
    r.rmocHT = 12;
    ProposerZonesPXLN();
    const double t = std::tan(phiLigne), t30 = std::tan(vb::PI / 6);
    const double p = 12 * t * t30 / (t30 + t);
    EXPECT_NEAR(r.xZones[5], 1.1 * p / 10 * 100, 1e-9);
    EXPECT_NEAR(r.rapportRX, 12 / 8.0, 1e-12);
    r.rmocBT = 100; // beyond 200 %
    ProposerZonesPXLN();
    EXPECT_EQ(r.xZones[5], 200);

    // A third zone under 100 %: the resistance rule replaces the negative provisional limit.
    Xprim3 = 5;
    r.rmocBT = 4;
    ProposerZonesPXLN();
    EXPECT_NEAR(r.xZones[5], 1.1 * (4 * t * t30 / (t30 + t)) / 10 * 100, 1e-9);

    // Zones read as 0 give no ratio rather than a division by zero.
    r.xZones = {};
    EXPECT_EQ(RapportRXPXLN(), 0);
}

TEST_F(CalculsPXLN, ControlesAChaqueBorne)
{
    auto& r = reglagesPXLN;
    struct Cas {
        int slot;
        double x2, x4, x5, bande;
        bool echoue;
        double limite;
    };
    xTransfoAval = 20;
    xTransfoAmont = 10;
    const double aval = 25 / 1.15, amont = 8 / 1.15;
    const Cas cas[] = {
        {44, 10, 11.9, 0, 0, true, 12},  {44, 10, 12, 0, 0, false, 12},
        {45, 0, 21.74, 0, 0, true, aval},   {45, 0, 21.73, 0, 0, false, aval},
        {46, 0, 21.6, 0, 0.2, true, aval}, {46, 0, 21.5, 0, 0.2, false, aval},
        {47, 0, 0, 7, 0, true, amont},   {47, 0, 0, 6.9, 0, false, amont},
        {48, 0, 0, 6.9, 0.2, true, amont}, {48, 0, 0, 6.5, 0.2, false, amont},
    };
    for (const Cas& c : cas) {
        r.xZones = {0, 0, c.x2 * 10, 0, c.x4 * 10, c.x5 * 10};
        r.bandeAntipompageHT = c.bande;
        DiagnostiquerPXLN();
        EXPECT_EQ(drapeauxDiagnostic[c.slot], c.echoue ? -1 : 0) << c.slot << " " << c.x4 << " " << c.x5;
        EXPECT_NEAR(valeursDiagnostic[c.slot], c.limite, 1e-12) << c.slot;
    }
    EXPECT_NEAR(r.porteeAmontAntipompage, 6.7, 1e-12);

    // The far end's first zone against the upstream limit, on a short line only.
    X1PB = 20;
    r.xZones = {0, 0, 0, 0, 0, 150};
    DiagnostiquerPXLN();
    EXPECT_EQ(drapeauxDiagnostic[49], -1);
    EXPECT_NEAR(valeursDiagnostic[49], 15.4, 1e-12);
    r.xZones[5] = 154;
    DiagnostiquerPXLN();
    EXPECT_EQ(drapeauxDiagnostic[49], 0);
    ligneLongue = -1;
    r.xZones[5] = 10;
    DiagnostiquerPXLN();
    EXPECT_EQ(drapeauxDiagnostic[49], 0);

    // The zones in ohm on both sides.
    rapportImpedance = 2;
    r.xZones = {0, 80, 120, 160, 400, 100};
    DiagnostiquerPXLN();
    EXPECT_NEAR(r.xZonesHT[4], 40, 1e-12);
    EXPECT_NEAR(r.xZonesBTCalculees[2], 6, 1e-12);
}

// A customer feeder: the load circle cut at the height of the third zone, in primary ohms.
TEST_F(CalculsPXLN, DepartClientALaHauteurDeLaTroisiemeZone)
{
    typeLiaison = 3;
    modeReport = 2;
    itclient = 1000;
    tensionSimpleMin = 110;
    zLigne = 10.4;
    xLigne = 10;
    Xprim3 = 40;
    reglagesPXLN.xZones[3] = 250; // percent of xLigne: 25 ohm
    const double c = 110 * 0.9 / 1.1, t = std::tan(phiLigne);
    EXPECT_TRUE(CalculerDistancesTransitPXLN(true));
    EXPECT_NEAR(distancesTransitMaximal[1], std::sqrt(c * c - 40 * 40) - 40 / t, 1e-9);
    EXPECT_EQ(modeReport, 2);
    EXPECT_TRUE(CalculerDistancesTransitPXLN(false));
    EXPECT_NEAR(distancesTransitMaximal[1], std::sqrt(c * c - 25 * 25) - 25 / t, 1e-9);
    // A third zone above the load circle: the proposal says so and goes on.
    Xprim3 = 100;
    EXPECT_FALSE(CalculerDistancesTransitPXLN(true));
    EXPECT_NEAR(distancesTransitMaximal[1], std::sqrt(100 * 100 - c * c) - 100 / t, 1e-9);
}
