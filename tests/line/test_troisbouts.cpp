/*
 * Runs CalculerLigne on three-ended lines and checks the results it leaves in the study's global
 * variables. TroisBouts fills those globals with a plain case, each test then changes what it
 * needs, and the order matters because TroisBouts overwrites legs, relay position and several
 * fault currents. The last test checks the dialogs shown in interactive mode.
 */
#include "line/calcul.h"
#include "etude/etat_ligne.h"
#include "line/frmreportcharge.h"
#include "line/frmvaleurtroisbouts.h"
#include "support/support.h"
#include <QWidget>
#include "etude/etat.h"
#include <cmath>
#include <gtest/gtest.h>

namespace {

const QString monoPas = "Premier stade pas toujours assure sur defaut monophase";
const QString monoToujours = "Premier stade toujours assure sur defaut monophase";
const QString triPas = "Premier stade pas toujours assure sur defaut triphase";
const QString triToujours = "Premier stade toujours assure sur defaut triphase";

// Legs sit at indexes 1 to 3, while position counts the ends from 0 (A, B, C). iccDisponibles is
// left alone, so a case that needs the current-based rules sets it itself.
void TroisBouts(double x1, double x2, double x3, int16_t position)
{
    typeLigne = 3;
    tensionPrimaire = 225;
    calculInteractif = 0;
    modeReport = 2; // no load-transfer dialog
    XL = {0, x1, x2, x3};
    positionProtection = position;
    ICCACT = ICCBCT = ICCABT = ICCCBT = 100; // every end feeds the fault
}

// An end is passive when its stored three-phase short-circuit current is below 10 A.
void Passives(bool a, bool b, bool c)
{
    ICCACT = a ? 1 : 100;
    ICCBCT = b ? 1 : 100;
    ICCCBT = c ? 1 : 100;
}

} // namespace

TEST(TroisBouts, ExtremitesActivesSansCourants)
{
    TroisBouts(4, 6, 8, 0);
    // Old text put there so that the check below proves CalculerLigne empties it.
    resultatMonophase = "ancien";
    CalculerLigne();
    EXPECT_TRUE(resultatMonophase.isEmpty());
    EXPECT_TRUE(resultatTriphase.isEmpty());
    EXPECT_DOUBLE_EQ(Xprim1, 0.8 * (4 + 6));
    EXPECT_DOUBLE_EQ(Xprim2, 1.2 * (4 + 2 * 8));
    EXPECT_DOUBLE_EQ(Xprim3, 1.25 * Xprim2);

    TroisBouts(4, 6, 10, 2);
    conserverGuide = -1; // plays no part here
    CalculerLigne();
    EXPECT_DOUBLE_EQ(Xprim1, 0.8 * (4 + 10));
    // 36 is 1.2 x (10 + 2 x 10); doubling the longer of the other two legs, 6, would give 26.4.
    EXPECT_NEAR(Xprim2, 36, 1e-12);
    EXPECT_NEAR(Xprim3, 45, 1e-12);

    TroisBouts(4, 6, 10, 1);
    CalculerLigne();
    EXPECT_DOUBLE_EQ(Xprim2, 1.2 * (6 + 2 * 10));
}

TEST(TroisBouts, CasDesExtremitesPassives)
{
    // The first passive end in the order A, B, C decides; three passive ends count as three active.
    struct Cas { int16_t a, b, c, actives; double xprim1; };
    // The deciding end's leg is left out of Xprim1: with A and B passive, 0.8 x (6 + 8) = 11.2. C
    // passive gives 8 just as three active ends do, so only troisExtremitesActives tells those
    // cases apart.
    for (Cas c : {Cas{-1, -1, 0, 0, 0.8 * (6 + 8)}, Cas{0, -1, 0, 0, 0.8 * (4 + 8)}, Cas{0, 0, -1, 0, 0.8 * (4 + 6)},
                  Cas{-1, -1, -1, -1, 0.8 * (4 + 6)}, Cas{0, 0, 0, -1, 0.8 * (4 + 6)}}) {
        TroisBouts(4, 6, 8, 0);
        Passives(c.a, c.b, c.c);
        extremiteAPassive = extremiteBPassive = extremiteCPassive = 0; // left by an earlier study
        CalculerLigne();
        EXPECT_EQ(troisExtremitesActives, c.actives);
        EXPECT_DOUBLE_EQ(Xprim1, c.xprim1);
    }
}

TEST(TroisBouts, CouvertureTroisExtremitesActives)
{
    TroisBouts(4, 6, 8, 0);
    iccDisponibles = -1;
    CalculerLigne();
    // 1.89 x 4 is not above 8 but is above 6.
    EXPECT_EQ(resultatMonophase, monoToujours);
    EXPECT_EQ(resultatTriphase, triToujours);
    EXPECT_DOUBLE_EQ(Xprim1, 8);

    // 1.89 x 2 = 3.78 is above neither 5 nor 6, so the currents decide. The single-phase sum below
    // is 1.16, above 0 and so covered; the last three-phase one is 15.08 - 17.3 = -2.22, not
    // covered.
    TroisBouts(2, 5, 6, 0);
    ICCBCM = 100, ICCACM = 100; // (0.72 + 0.34) x 2 + 0.72 x 5 - 0.38 x 6 x 2 > 0
    ICCBCT = 300, ICCACT = 100; // < 0
    ICCCBT = 1000, ICCABT = 100; // (7.2 + 0.34) x 2 + (0.34 - 3.8) x 5 < 0
    ICCCBM = 0;                  // left at 0, a dividend only
    CalculerLigne();
    EXPECT_EQ(resultatMonophase, monoToujours);
    EXPECT_EQ(resultatTriphase, triPas);
    EXPECT_EQ(ICCCBM, 0);
    EXPECT_EQ(ICCABM, 1); // a divisor of 0 becomes 1
}

TEST(TroisBouts, CouvertureExtremitePassive)
{
    TroisBouts(1, 4, 6, 0);
    iccDisponibles = -1;
    Passives(true, false, false);
    // With a passive end the sign reads the other way: this sum is -0.6, and below 0 means
    // covered.
    IPCCAM = 100, IPCBAM = 100; // 1.1 x 1 x 2 + 0.38 x 4 - 0.72 x 6 < 0
    IPCCAT = 300, IPCBAT = 100;
    CalculerLigne();
    EXPECT_DOUBLE_EQ(Xprim1, 8);
    EXPECT_EQ(resultatMonophase, monoToujours);
    EXPECT_EQ(resultatTriphase, triPas);
}

TEST(TroisBouts, TestImpossibleAEvaluerNEstPasAssure)
{
    // Every test overflows: coverage is not claimed and no infinite value is stored.
    for (int16_t passive : {0, -1}) {
        TroisBouts(1.5e308, 1.5e308, 1.5e308, 0);
        iccDisponibles = -1;
        ICCBCM = ICCBCT = ICCCBM = ICCCBT = 1e10;
        ICCACT = passive ? 1 : 10; // end A passive below 10 A
        ICCABT = 1;
        // Marker values: a result that overflows must leave the earlier one in place.
        Xprim1 = 5;
        Xprim2 = 6;
        xLigne = 7;
        CalculerLigne();
        EXPECT_EQ(resultatMonophase, monoPas);
        EXPECT_EQ(resultatTriphase, triPas);
        EXPECT_EQ(Xprim1, 5);
        EXPECT_EQ(Xprim2, 6);
        EXPECT_EQ(xLigne, 7);
        EXPECT_TRUE(std::isfinite(Xprim3));
    }
}

TEST(TroisBouts, DeuxiemeZoneAvecCourants)
{
    TroisBouts(2, 3, 5, 0);
    iccDisponibles = -1;
    // Each current ratio r gives 1.2 x (2 + (1 + r) x leg) and the largest of the four is kept,
    // here the one with r = 300 / 100.
    IPCCBM = 200, IPCABM = 100; // 1.2 x (2 + 3 x 3) = 13.2
    IPCCBT = 300, IPCABT = 100; // 1.2 x (2 + 4 x 3) = 16.8
    IPCBCM = 100, IPCACM = 100; // 1.2 x (2 + 2 x 5) = 14.4
    IPCBCT = 50, IPCACT = 100;  // 11.4
    CalculerLigne();
    EXPECT_NEAR(Xprim2, 16.8, 1e-12);
    EXPECT_NEAR(Xprim3, 21, 1e-12);
}

TEST(TroisBouts, LigneVueDuRelaisEtTransit)
{
    TroisBouts(4, 6, 8, 0);
    RL = {0, 1, 2, 3};
    ZL = {0, 4.1, 6.3, 8.5};
    Longueur = {0, 10, 30, 20};
    PHI = {0, 1.0, 1.2, 1.4};
    Xo = {0, 12, 18, 24};
    Ro = {0, 3, 6, 9};
    ko = {0, 0.5, 0.7, 0.9};
    phio = {0, 70, 74, 80};
    ItA = 300, ItB = 500, ItC = 200;
    CalculerLigne();
    // The path runs from A to B, whose leg has less reactance than C's (6 against 8) but more
    // kilometres (30 against 20). Reactances and lengths add up along it; angles and coefficients
    // are averaged by length.
    EXPECT_DOUBLE_EQ(xLigne, 10);
    EXPECT_DOUBLE_EQ(rLigne, 3);
    EXPECT_DOUBLE_EQ(zLigne, 10.4);
    EXPECT_DOUBLE_EQ(longueurLigne, 40);
    EXPECT_DOUBLE_EQ(xdLigne, 0.25); // per km of the A-B path
    EXPECT_DOUBLE_EQ(xoLigne, 30);
    EXPECT_DOUBLE_EQ(roLigne, 9);
    EXPECT_DOUBLE_EQ(phiLigne, (1.0 * 10 + 1.2 * 30) / 40);
    EXPECT_DOUBLE_EQ(koLigne, (0.5 * 10 + 0.7 * 30) / 40);
    EXPECT_NEAR(phioLigne, 73 * 3.14159265358979 / 180, 1e-14);
    // The highest current of the three ends. transitTroisBouts matches the higher of the two ends
    // facing the relay, hence 300 with the relay at B.
    EXPECT_EQ(transitCourant, 500);
    EXPECT_EQ(transitTroisBouts, 500);

    positionProtection = 1;
    CalculerLigne();
    EXPECT_EQ(transitCourant, 500);
    EXPECT_EQ(transitTroisBouts, 300);

    positionProtection = 2;
    CalculerLigne();
    EXPECT_DOUBLE_EQ(xLigne, 12);
    EXPECT_DOUBLE_EQ(longueurLigne, 30);
    EXPECT_EQ(transitCourant, 500);
    EXPECT_EQ(transitTroisBouts, 500);
}

TEST(TroisBouts, PassageInteractifMontreLesResultatsPuisLeReport)
{
    TroisBouts(4, 6, 8, 0);
    calculInteractif = -1;
    modeReport = 1;
    QStringList vus;
    auto noter = [&](QWidget* w) {
        vus << (dynamic_cast<frmvaleurtroisbouts*>(w) ? "frmvaleurtroisbouts"
                : dynamic_cast<frmReportCharge*>(w)   ? "frmReportCharge"
                                                      : "?");
        w->close();
    };
    // Queued before the call, once per expected dialog, because a modal dialog holds CalculerLigne
    // until noter closes it.
    support::AgirSurProchainModal(noter);
    support::AgirSurProchainModal(noter);
    CalculerLigne();
    EXPECT_EQ(vus, (QStringList{"frmvaleurtroisbouts", "frmReportCharge"}));
}
