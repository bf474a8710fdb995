/*
 * Runs CalculerZoneTransit, which takes no arguments: a test fills the line, link, power and
 * current globals, calls it, then reads back pointsTransit, the error and angle flags, and inputs
 * it may have normalised. Ligne() sets only part of that state, so it comes first and a test's own
 * overrides follow it. Expected points are in ohms, and their moduli largely come from 1000 x
 * voltage in kV / current in A. Filling the points with -777 before a call shows which elements
 * that link type or failure leaves unwritten.
 */
#include "etude/etat_ligne.h"
#include "plateforme/vb.h"
#include "plot/zonetransit.h"
#include "etude/etat.h"
#include "support/support.h"
#include <cmath>
#include <gtest/gtest.h>

namespace {

const double deg = vb::PI / 180;

// 225 kV level: Vmin = 200 / sqrt(3), Vmax = 245 / sqrt(3); a line of z ohms at 75 degrees.
void Ligne(double z, int16_t liaison)
{
    // The currents, group powers, modeReport, kmLigne and kom are not touched here and keep their
    // previous values, so a caller must set those its case depends on. Vmin comes to 115.47 kV and
    // Vmax to 141.45 kV; z = 30 gives rLigne = 7.765 and xLigne = 28.978.
    typeLigne = 0;
    typeLiaison = liaison;
    tensionSimpleMin = 200 / std::sqrt(3.0);
    tensionSimpleMax = 245 / std::sqrt(3.0);
    zLigne = z;
    phiLigne = 75 * deg;
    rLigne = z * std::cos(phiLigne);
    xLigne = z * std::sin(phiLigne);
    koLigne = 2.0 / 3;
    CRt = CRm = 1;
}

// Marks the points so that an element left unwritten shows.
void MarquerPoints()
{
    for (int i = 1; i <= 9; ++i) pointsTransit[i] = Complexe{-777, -777, 0, 0};
}

void AttendrePoint(int i, double re, double im)
{
    SCOPED_TRACE(testing::Message() << "element " << i);
    EXPECT_NEAR(pointsTransit[i].re, re, 1e-3);
    EXPECT_NEAR(pointsTransit[i].im, im, 1e-3);
}

void AttendreEgaux(int i, int j)
{
    // Exact equality, with no tolerance, because one element is expected to be a copy of the other
    // and not a second computation of the same point.
    EXPECT_EQ(pointsTransit[i].re, pointsTransit[j].re) << i << " " << j;
    EXPECT_EQ(pointsTransit[i].im, pointsTransit[j].im) << i << " " << j;
    EXPECT_EQ(pointsTransit[i].module, pointsTransit[j].module) << i << " " << j;
}

} // namespace

TEST(ZoneTransit, InterconnexionExempleComplet)
{
    Ligne(30, 0);
    modeReport = 2;
    Itmax = 1500;
    xLigne = 8; // for XS only: the 225 kV case of the load-transfer worked example
    XSmini = 225 / (std::sqrt(3.0) * 31.5);
    Itmax = 1000;
    CalculerZoneTransit();
    EXPECT_NEAR(XS, 86.046, 5e-4);

    // Puts xLigne back to 28.978 after the value of 8 used for XS; the corners below depend on it.
    Ligne(30, 0);
    Itmax = 1500;
    MarquerPoints();
    CalculerZoneTransit();
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(angleImpossible1, 0);
    EXPECT_EQ(coefficientReport, 1);
    EXPECT_EQ(transitCourant, 1500);
    EXPECT_NEAR(pointsTransit[1].module, 76.98, 5e-3);
    // 78.76 degrees is acos(30 x 1500 / (2000 x 115.47)) = acos(0.1949). Arguments are kept in [0,
    // 2 pi), so element 1 is stored at 356.24 degrees, not -3.76, and a full turn has to be added
    // to the difference.
    EXPECT_NEAR((phiLigne - pointsTransit[1].argument + 2 * vb::PI) / deg, 78.76, 5e-3);
    // The six corners pair up around the line impedance (7.765, 28.978): 1 with 2, 3 with 6 and 4
    // with 5 add up to it. For example 76.814 - 69.049 = 7.765 and -5.053 + 34.031 = 28.978.
    AttendrePoint(1, 76.814, -5.053);
    AttendrePoint(2, -69.049, 34.031);
    AttendrePoint(3, 83.178, 44.430);
    AttendrePoint(4, -49.819, 80.067);
    AttendrePoint(5, 57.583, -51.089);
    AttendrePoint(6, -75.413, -15.453);
    // Elements 3 and 4 lie at the Vmax radius, 141451 / 1500 = 94.301, where element 1 lies at the
    // Vmin radius, 76.98.
    EXPECT_NEAR(pointsTransit[3].module, 94.301, 5e-4);
    EXPECT_NEAR(pointsTransit[4].module, 94.301, 5e-4);
    for (int i = 1; i <= 6; ++i) {
        EXPECT_GE(pointsTransit[i].argument, 0);
        EXPECT_LT(pointsTransit[i].argument, 2 * vb::PI);
    }
    EXPECT_EQ(pointsTransit[7].re, -777);
}

TEST(ZoneTransit, InterconnexionSecondCoinImpossible)
{
    // The two radii are 115.47 and 141.45 ohms. Circles of those radii centred on the two ends of
    // a 10 ohm line never meet, since they differ by 25.98; on the 30 ohm line at 1500 A the
    // difference is only 17.32.
    Ligne(10, 0);
    modeReport = 2;
    Itmax = 1000;
    MarquerPoints();
    CalculerZoneTransit();
    EXPECT_EQ(angleImpossible1, -1);
    EXPECT_NEAR(pointsTransit[1].module, 115.47, 5e-3);
    EXPECT_NEAR((phiLigne + 2 * vb::PI - pointsTransit[1].argument) / deg, 87.52, 5e-3);
    for (int i = 3; i <= 8; ++i) EXPECT_EQ(pointsTransit[i].re, -777) << i;

    // A later computation clears the flag.
    Ligne(30, 0);
    Itmax = 1500;
    // Starts from a value the computation does not give in these tests, so reading 0 afterwards
    // proves the flag was written.
    angleImpossible1 = 1;
    CalculerZoneTransit();
    EXPECT_EQ(angleImpossible1, 0);
}

TEST(ZoneTransit, InterconnexionTransfertTropGrandDonneErreur3)
{
    Ligne(30, 0);
    modeReport = 2;
    Itmax = 10000; // 30 x 10000 > 2000 x Vmin
    MarquerPoints();
    // Called for its side effect: it empties the list of message boxes, so the check below sees
    // only those of this call.
    support::BoitesMessagesVues();
    CalculerZoneTransit();
    // The cosine would be 300000 / 230940 = 1.299, which has no angle; the call reports the error
    // before writing an element.
    EXPECT_EQ(codeErreur, 9);
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{" erreur3"});
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(pointsTransit[i].re, -777) << i;
}

TEST(ZoneTransit, ValeursNormaliseesEtEcrites)
{
    Ligne(30, 0);
    // A coefficient below 1 is raised to 1, and a zero impedance or angle gets a small nonzero
    // value. These are written back to the globals, unlike the group powers in
    // CentralePuissancesParDefaut.
    CRm = 0.8;
    CRt = 0;
    zLigne = 0;
    phiLigne = 0;
    modeReport = 0;
    Ittri = 0;
    CalculerZoneTransit();
    EXPECT_EQ(CRm, 1);
    EXPECT_EQ(CRt, 1);
    EXPECT_EQ(zLigne, 0.001);
    EXPECT_EQ(phiLigne, 0.1);
    EXPECT_EQ(transitCourant, 1);
    // At 1 A the radius would be 115470 ohms; the modulus is held at 1000.
    EXPECT_EQ(pointsTransit[1].module, 1000);
    EXPECT_EQ(pointsTransit[2].module, 1000);
}

TEST(ZoneTransit, CoefficientDuCasDeReport)
{
    struct Cas { int16_t typeLigne, mode; double k0, km, crm, crt, coefficient; };
    // With k0 = 2/3 this is (0.2857 + 4) / 3 = 1.4286. The divisor 3 goes with CRm = 1 and falls
    // to zero at CRm = 4, the failure checked at the end.
    const double troisBouts = (2.0 / 3 / (2 * 2.0 / 3 + 1) + 4) / 3;
    // Mode 0 takes CRt as the coefficient, mode 1 computes it from the line's coefficients and
    // mode 2 gives 1. The second row comes to 2 + 1.6667 = 3.6667.
    for (Cas c : {Cas{0, 1, 2.0 / 3, 0.4, 1.5, 1, 2.1},        // coupling ignored on a single circuit
                  Cas{1, 1, 1, 0.5, 2, 1, 2 + (3 - 2 / 1.5) * 1 * 1},
                  Cas{2, 0, 1, 0.5, 2, 1.7, 1.7},
                  Cas{0, 2, 1, 0, 2, 1.7, 1},
                  Cas{3, 1, 2.0 / 3, 0, 1, 1, troisBouts},
                  Cas{3, 0, 2.0 / 3, 0, 1, 1.3, 1.3}}) {
        SCOPED_TRACE(testing::Message() << c.typeLigne << " " << c.mode);
        Ligne(30, 0);
        typeLigne = c.typeLigne;
        modeReport = c.mode;
        koLigne = c.k0;
        kmLigne = c.km;
        // Nonzero on purpose: only the single circuit in mode 1 is expected to reset kom to 0.
        kom = 0.9;
        CRm = c.crm;
        CRt = c.crt;
        // Equal currents keep the mode from mattering, so a result of 120 can only come from
        // transitTroisBouts.
        Ittri = Itmono = Itmax = 100;
        transitTroisBouts = 120;
        CalculerZoneTransit();
        EXPECT_NEAR(coefficientReport, c.coefficient, 1e-12);
        EXPECT_EQ(kom, c.typeLigne == 0 && c.mode == 1 ? 0 : 0.9);
        EXPECT_EQ(transitCourant, c.typeLigne == 3 ? 120 : 100);
    }

    // CRm = 4 on a three-ended line divides by zero.
    Ligne(30, 0);
    typeLigne = 3;
    modeReport = 1;
    CRm = 4;
    transitTroisBouts = 100;
    support::BoitesMessagesVues();
    CalculerZoneTransit();
    EXPECT_EQ(codeErreur, 11);
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{" erreur3"});
}

TEST(ZoneTransit, CentraleExempleComplet)
{
    // The mode and the 77 A currents must have no effect here, because the current is derived from
    // Smax: 350000 / (3 x 115.47) = 1010.4 A.
    for (int16_t mode : {0, 1, 2}) {
        Ligne(30, 1);
        modeReport = mode;
        Pmax = 300;
        Smax = 350;
        Ittri = Itmono = Itmax = 77;
        CalculerZoneTransit();
        EXPECT_EQ(codeErreur, 0);
        EXPECT_NEAR(transitCourant / 1000, 1.0104, 5e-5);
        EXPECT_EQ(angleImpossible2, 0);
        EXPECT_EQ(angleImpossible3, 0);
        EXPECT_EQ(angleImpossible4, 0);
        EXPECT_NEAR(pointsTransit[1].module, 114.286, 5e-4);
        // acos(300 / 350) = 31.00 degrees, the angle set by the ratio of active to apparent power.
        EXPECT_NEAR(pointsTransit[1].argument / deg, 31.00, 5e-3);
        AttendrePoint(1, 97.959, 58.866);
        AttendrePoint(2, 97.959, -58.866);
        AttendrePoint(3, 93.550, 65.647);
        // Elements 4 and 6 lie along the line angle of 75 degrees, at 30 + 133.33 = 163.33 ohms
        // and at 133.33 ohms the opposite way, 133.33 being 200 x 200 / 300.
        AttendrePoint(4, 42.274, 157.768);
        AttendrePoint(5, 38.492, -107.609);
        AttendrePoint(6, -34.509, -128.790);
        AttendreEgaux(7, 1);
        AttendreEgaux(8, 2);
    }
}

TEST(ZoneTransit, CentraleCoinsImpossiblesOuRemplaces)
{
    Ligne(10, 1);
    Pmax = 300;
    Smax = 350;
    CalculerZoneTransit();
    EXPECT_EQ(angleImpossible2, -1);
    EXPECT_EQ(angleImpossible3, -1);
    // When a corner cannot be found, elements 3 and 5 fall back on 1 and 2, and elements 4 and 6
    // on the circle of element 1's radius.
    AttendreEgaux(3, 1);
    AttendreEgaux(7, 1);
    AttendreEgaux(5, 2);
    AttendreEgaux(8, 2);
    const double m = pointsTransit[1].module;
    AttendrePoint(4, m * std::cos(75 * deg), m * std::sin(75 * deg));
    AttendrePoint(6, -m * std::cos(75 * deg), -m * std::sin(75 * deg));

    // Element 1 above the crossing of S and A1: elements 1 and 3 both become element 7.
    Ligne(20, 1);
    Pmax = 600;
    Smax = 700;
    CalculerZoneTransit();
    // Without the replacement, element 1 would be at 57.143 ohms and 31.00 degrees, that is
    // (48.980, 29.433).
    AttendrePoint(1, 53.242, 26.735);
    AttendreEgaux(3, 1);
    AttendreEgaux(7, 1);
}

// Group powers of 0 are computed as 1 MW and 2 MVA, an apparent power below 1,01 times the active
// one as that: the area is the same, the study's powers are left as they are.
TEST(ZoneTransit, CentralePuissancesParDefaut)
{
    Ligne(30, 1);
    Pmax = 1;
    Smax = 2;
    CalculerZoneTransit();
    const auto parDefaut = pointsTransit;
    Pmax = 0;
    Smax = 0;
    CalculerZoneTransit();
    EXPECT_EQ(Pmax, 0.0f);
    EXPECT_EQ(Smax, 0.0f);
    for (int i = 1; i <= 8; ++i) {
        EXPECT_DOUBLE_EQ(pointsTransit[i].re, parDefaut[i].re) << i;
        EXPECT_DOUBLE_EQ(pointsTransit[i].im, parDefaut[i].im) << i;
    }

    Pmax = 100;
    Smax = 100;
    CalculerZoneTransit();
    EXPECT_EQ(Smax, 100.0f);
    // 100 is below 1.01 x 100, so the angle is computed with 101 while Smax still reads 100.
    EXPECT_NEAR(pointsTransit[1].argument, std::acos(100.0 / 101), 1e-6);
}

TEST(ZoneTransit, PosteCoteRelaisEstLImageDeLaCentrale)
{
    Ligne(30, 1);
    Pmax = 300;
    Smax = 350;
    CalculerZoneTransit();
    // The first area is set aside because the next call overwrites pointsTransit.
    auto centrale = pointsTransit;
    typeLiaison = 2;
    CalculerZoneTransit();
    // Each point is the line impedance minus the matching one: element 1 goes from (97.959,
    // 58.866) to (-90.194, -29.888).
    for (int i = 1; i <= 8; ++i) AttendrePoint(i, rLigne - centrale[i].re, xLigne - centrale[i].im);
}

TEST(ZoneTransit, DepartClientEtLiaisonInconnue)
{
    Ligne(30, 3);
    MarquerPoints();
    modeReport = 2;
    itclient = 400;
    CalculerZoneTransit();
    EXPECT_EQ(transitCourant, 400);
    // A customer feeder gives a single point on the resistive axis: 115470 / 400 = 288.675 ohms.
    AttendrePoint(1, 1000 * tensionSimpleMin / 400, 0);
    for (int i = 2; i <= 8; ++i) EXPECT_EQ(pointsTransit[i].re, -777) << i;

    // Case 0 leaves the feeder's current as it is.
    modeReport = 0;
    Ittri = 1;
    transitCourant = 250;
    CalculerZoneTransit();
    EXPECT_EQ(transitCourant, 250);

    Ligne(30, 5);
    MarquerPoints();
    XS = 12.5;
    // CRm is still raised to 1 for an unknown link type, so the inputs are normalised whatever the
    // link, while XS and the points stay as they were.
    CRm = 0.5;
    CalculerZoneTransit();
    EXPECT_EQ(CRm, 1);
    EXPECT_EQ(XS, 12.5);
    for (int i = 1; i <= 8; ++i) EXPECT_EQ(pointsTransit[i].re, -777) << i;
}
