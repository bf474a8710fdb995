#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"
#include "plot/zonetransit.h"
#include "print/etat.h"
#include "relays/commun/etat.h"
#include "relays/epac/calculs_epac.h"
#include "relays/epac/etat.h"
#include "etude/etat.h"
#include "support/support.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

class CalculsEPAC : public ::testing::Test {
protected:
    void SetUp() override
    {
        reglagesEPAC = {};
        rapportImpedance = 1;
        phiLigne = vb::DegresEnRadians(75);
        xLigne = 20;
        rLigne = 5.36;
        zLigne = 20.7;
        typeLigne = 0;
        typeLiaison = 0;
        ligneLongue = 0;
        reglerTout = -1;
        support::BoitesMessagesVues();
    }
};

} // namespace

TEST_F(CalculsEPAC, ResistancesDuDegagementMoinsLaBande)
{
    struct Cas {
        double transitBT, bande, rmoc, rmor;
    };
    const Cas cas[] = {
        {60.9, 3.0, 57, 114},   // 57.9 floored
        {155.2, 5.0, 150, 200}, // fast loops capped at 200
        {250, 0, 200, 200},     // both capped
        {5, 7.5, -3, -6},       // a band wider than the clearance: no lower bound
    };
    for (const Cas& c : cas) {
        rapportImpedance = 2;
        transitMinimal = c.transitBT * 2;
        reglagesEPAC.bandeAntipompageBT = c.bande;
        CalculerResistancesEPAC();
        const auto& r = reglagesEPAC;
        EXPECT_EQ(r.rmocBT, c.rmoc) << c.transitBT;
        EXPECT_EQ(r.rbicBT, c.rmoc);
        EXPECT_EQ(r.rbirBT, c.rmoc);
        EXPECT_EQ(r.rmorBT, c.rmor);
        EXPECT_EQ(r.rmorHT, 2 * c.rmor);
        EXPECT_DOUBLE_EQ(transitMinimalBT, c.transitBT);
    }
}

TEST_F(CalculsEPAC, BandeProposeePourDeuxHertzEtBornee)
{
    XS = 80; // xLigne + XS = 100
    ProposerBandeEPAC();
    EXPECT_NEAR(reglagesEPAC.bandeAntipompageBT, 9.42477796, 1e-8);
    EXPECT_EQ(reglagesEPAC.deltaF, 2);

    rapportImpedance = 100; // 0.094 BT
    ProposerBandeEPAC();
    EXPECT_EQ(reglagesEPAC.bandeAntipompageBT, 0.2);
    rapportImpedance = 0.1; // 94 BT
    ProposerBandeEPAC();
    EXPECT_EQ(reglagesEPAC.bandeAntipompageBT, 25);

    // The slip back from a typed band, not clamped.
    rapportImpedance = 1;
    reglagesEPAC.bandeAntipompageBT = 4.7;
    CalculerDeltaFEPAC();
    EXPECT_NEAR(reglagesEPAC.deltaF, 4.7 / 9.42477796 * 2, 1e-9);
    reglagesEPAC.bandeAntipompageBT = 0;
    CalculerDeltaFEPAC();
    EXPECT_EQ(reglagesEPAC.deltaF, 0);
}

TEST_F(CalculsEPAC, ZonesDuGuide)
{
    rapportImpedance = 2;
    Xprim1 = 16;
    Xprim2 = 30;
    Xprim3 = 50;
    reglagesEPAC.rmocBT = 8;
    ProposerZonesEPAC();
    const auto& x = reglagesEPAC.xZones;
    EXPECT_EQ(x[1], 8);
    EXPECT_EQ(x[2], 15);
    EXPECT_EQ(x[3], 25);
    EXPECT_EQ(x[4], 25);
    EXPECT_EQ(x[5], 15); // X4 - xLigne / k, above R/4 and v
    // Limited to twice the line.
    Xprim3 = 120;
    ProposerZonesEPAC();
    EXPECT_EQ(x[4], 60);
    EXPECT_EQ(x[5], 20);
    // Three-ended: X3 = 1.25 X2 whatever the guide's third zone.
    typeLigne = 3;
    ProposerZonesEPAC();
    EXPECT_EQ(x[3], 18.75);
    EXPECT_EQ(x[4], 18.75);
    // Capped at 200.
    typeLigne = 0;
    Xprim1 = 1000;
    ProposerZonesEPAC();
    EXPECT_EQ(x[1], 200);
}

TEST_F(CalculsEPAC, ZoneAmontReleveeParLaResistance)
{
    // X5 = X4 - line is negative; R/4 = 10 and v = R tan(phi) tan(30) / (tan(30) + tan(phi)).
    Xprim1 = 4;
    Xprim2 = 8;
    Xprim3 = 10;
    xLigne = 20;
    const double t30 = std::tan(vb::PI / 6), tphi = std::tan(phiLigne);
    reglagesEPAC.rmocBT = 40;
    ProposerZonesEPAC();
    const double v = 40 * tphi * t30 / (t30 + tphi); // 18.2 > 10
    EXPECT_DOUBLE_EQ(reglagesEPAC.xZones[5], 1.1 * v);
    // With a steep angle v stays under R/4... and with a flat one it is R/4 that wins.
    phiLigne = vb::DegresEnRadians(10);
    const double v10 = 40 * std::tan(phiLigne) * t30 / (t30 + std::tan(phiLigne)); // 9.2 < 10
    ASSERT_LT(v10, 10);
    ProposerZonesEPAC();
    EXPECT_DOUBLE_EQ(reglagesEPAC.xZones[5], 10);
}

TEST_F(CalculsEPAC, TemporisationsArrondiesAuPas)
{
    struct Cas {
        int32_t tape, pas, attendu;
    };
    const Cas cas[] = {{12, 5, 10}, {13, 5, 15}, {25, 10, 20}, {35, 10, 40}, {12000, 5, 10000},
                       {10004, 10, 10000}, {-7, 5, -5}, {-1000000, 10, -1000000}};
    for (const Cas& c : cas) EXPECT_EQ(ArrondirTemporisationEPAC(c.tape, c.pas), c.attendu) << c.tape;
}

TEST_F(CalculsEPAC, ControlesALeurLimite)
{
    // Zones in ohm HT through a ratio of 2: X2 = 10 HT, X4 = 12 HT, X5 = 8 HT; band 1 HT.
    rapportImpedance = 2;
    auto& r = reglagesEPAC;
    r.xZones = {0, 4, 5, 5.5, 6, 4};
    r.bandeAntipompageHT = 1;
    xLigne = 20;
    xTransfoAval = 0;   // T = 18: 1.15 X4 = 13.8 passes; T / 1.15 recorded
    xTransfoAmont = 11.5; // U = 9.2 = 1.15 x 8: passes (not strictly below)
    X1PB = 20;          // 26 - 21.2 = 4.8 < 8 passes
    double aval = 0, amont = 0;
    DiagnostiquerEPAC(aval, amont);
    EXPECT_EQ(aval, 13);
    EXPECT_EQ(amont, 9);
    EXPECT_EQ(r.xZonesHT[4], 12);
    EXPECT_EQ(drapeauxDiagnostic[7], 0); // 1.2 x 10 = 12 is not above 12
    EXPECT_EQ(valeursDiagnostic[7], 12);
    EXPECT_EQ(drapeauxDiagnostic[8], 0);
    EXPECT_DOUBLE_EQ(valeursDiagnostic[8], 18 / 1.15);
    EXPECT_EQ(drapeauxDiagnostic[9], 0); // 1.15 x 13 = 14.95 < 18
    EXPECT_EQ(drapeauxDiagnostic[10], 0);
    EXPECT_EQ(drapeauxDiagnostic[11], -1); // 1.15 x 9 > 9.2
    EXPECT_EQ(drapeauxDiagnostic[12], 0);
    EXPECT_NEAR(valeursDiagnostic[12], 4.8, 1e-12);

    // Just over each limit.
    r.xZones[2] = 5.01;  // 1.2 x 10.02 > 12
    xTransfoAval = -6.5; // T = 12.8 < 13.8
    xTransfoAmont = 11;  // U = 8.8 < 9.2
    X1PB = 23;           // 29.9 - 21.2 = 8.7 > 8
    DiagnostiquerEPAC(aval, amont);
    EXPECT_EQ(drapeauxDiagnostic[7], -1);
    EXPECT_EQ(drapeauxDiagnostic[8], -1);
    EXPECT_EQ(drapeauxDiagnostic[9], -1);
    EXPECT_EQ(drapeauxDiagnostic[10], -1);
    EXPECT_EQ(drapeauxDiagnostic[12], -1);

    // On a long line check 12 passes and keeps its last value.
    ligneLongue = -1;
    valeursDiagnostic[12] = 123;
    DiagnostiquerEPAC(aval, amont);
    EXPECT_EQ(drapeauxDiagnostic[12], 0);
    EXPECT_EQ(valeursDiagnostic[12], 123);
}

TEST_F(CalculsEPAC, ControleSeptCompareLaZoneQuatre)
{
    auto& r = reglagesEPAC;
    r.xZones = {0, 4, 10, 11, 12.5, 4}; // X3 < 1.2 X2 <= X4
    double aval = 0, amont = 0;
    DiagnostiquerEPAC(aval, amont);
    EXPECT_EQ(drapeauxDiagnostic[7], 0);
}

TEST_F(CalculsEPAC, InterconnexionDeuxCasDeChargeEtCasRetabli)
{
    tensionSimpleMin = 120;
    tensionSimpleMax = 140;
    Ittri = 800;
    Itmax = 1000;
    CRt = 1.5;
    modeReport = 1;
    CalculerDistancesTransitEPAC(true);
    EXPECT_EQ(modeReport, 1);
    // Point 1 of the maximum transit: modulus 1000 Vmin / I at phi - alpha, alpha = acos(I z / 2000 Vmin).
    const double m = 1000.0 * 120 / 1000, alpha = std::acos(1000 * zLigne / (2000.0 * 120));
    EXPECT_NEAR(distancesTransitMaximal[1], std::sin(alpha) / std::sin(phiLigne) * m * 0.9 / 1.1, 1e-9);
    const double m0 = 1000.0 * 120 / (1.5 * 800), alpha0 = std::acos(1.5 * 800 * zLigne / (2000.0 * 120));
    EXPECT_NEAR(distancesTransitTriphase[1], std::sin(alpha0) / std::sin(phiLigne) * m0 * 0.9 / 1.1, 1e-9);
    CalculerTransitMinimalEPAC();
    double plusPetit = distancesTransitMaximal[1];
    for (int i = 1; i <= 6; ++i)
        plusPetit = std::min({plusPetit, distancesTransitTriphase[i], distancesTransitMaximal[i]});
    EXPECT_EQ(transitMinimal, plusPetit);
}

TEST_F(CalculsEPAC, CentraleLimiteeParLaPuissanceActive)
{
    typeLiaison = 1;
    modeReport = 2;
    tensionSimpleMin = 120;
    tensionSimpleMax = 140;
    Smax = 200;
    Pmax = 100;
    Xprim3 = 10;
    CalculerDistancesTransitEPAC(true);
    const double l = 1.5 * 120 * 120 / 100.0;
    const double d = (l + std::sqrt(l * l - 100)) * 0.9 / 1.1;
    EXPECT_NEAR(distancesTransitMaximal[1], d, 1e-9);
    EXPECT_NEAR(distancesTransitMaximal[2], d, 1e-9);
    distancesTransitMaximal[2] = d - 1;
    CalculerTransitMinimalEPAC();
    EXPECT_EQ(transitMinimal, d - 1);
    // A third zone the load point does not clear: the distances of the two corners.
    Xprim3 = 160;
    CalculerDistancesTransitEPAC(true);
    EXPECT_LT(distancesTransitMaximal[1], d);
    EXPECT_EQ(modeReport, 2);
}

TEST_F(CalculsEPAC, ClientMesureLaTroisiemeZoneEnOhmsHT)
{
    typeLiaison = 3;
    modeReport = 2;
    tensionSimpleMin = 120;
    tensionSimpleMax = 140;
    itclient = 1000; // load radius 120 ohm, reduced to 98.18
    rapportImpedance = 2;
    const double e = 120 * 0.9 / 1.1;
    const double tphi = std::tan(phiLigne);

    // Recalculate-all: the guide reach, in ohm HT, with the message when it is beyond the radius.
    Xprim3 = 150;
    reglagesEPAC.xZones[3] = 30; // 60 HT, not used here
    CalculerDistancesTransitEPAC(true);
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{QStringLiteral("donnees incompatibles")});
    EXPECT_NEAR(distancesTransitMaximal[1], std::sqrt(150.0 * 150 - e * e) - 150 / tphi, 1e-9);
    // The band box recomputes without the message.
    CalculerDistancesTransitEPAC(false);
    EXPECT_TRUE(support::BoitesMessagesVues().isEmpty());

    // Otherwise the reach as set, in ohm HT: 30 BT x 2.
    reglerTout = 0;
    CalculerDistancesTransitEPAC(true);
    EXPECT_TRUE(support::BoitesMessagesVues().isEmpty());
    EXPECT_NEAR(distancesTransitMaximal[1], std::sqrt(e * e - 60.0 * 60) - 60 / tphi, 1e-9);
    CalculerTransitMinimalEPAC();
    EXPECT_EQ(transitMinimal, distancesTransitMaximal[1]);
}
