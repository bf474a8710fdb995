#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"
#include "plot/zonetransit.h"
#include "print/etat.h"
#include "relays/commun/etat.h"
#include "relays/s321/calculs_s321.h"
#include "relays/s321/etat.h"
#include "support/support.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

double Degres(double d) { return vb::DegresEnRadians(d); }

// A 225 kV interconnection line at 75 degrees, CT ratio 1, power-swing blocking.
void LigneInterconnexion()
{
    reglagesS321 = {};
    reglagesS321.protectionAntipompee = -1;
    typeLiaison = 0;
    typeLigne = 0;
    rapportImpedance = 1;
    phiLigne = Degres(75);
    zLigne = 20.7;
    xLigne = 20;
    rLigne = 5.36;
    koLigne = 0.7;
    kmLigne = 0;
    CRm = 1.4;
    CRt = 1.2;
    tensionSimpleMin = 120;
    tensionSimpleMax = 140;
    Ittri = 900;
    Itmono = 800;
    Itmax = 1000;
    XSmini = 1;
    XS = 2;
    modeReport = 0;
    codeErreur = 0;
}

// The customer feeder whose load area's point 1 lies at 100 ohm on the R axis.
void DepartClient(double z)
{
    reglagesS321 = {};
    reglagesS321.protectionAntipompee = -1;
    reglagesS321.facteurReportMonophase = 0; // as a first study leaves it
    typeLiaison = 3;
    typeLigne = 0;
    zLigne = z;
    phiLigne = Degres(90);
    xLigne = 40;
    tensionSimpleMin = 100;
    tensionSimpleMax = 110;
    itclient = 1000;
    modeReport = 2;
    XSmini = 1;
    XS = 2;
    codeErreur = 0;
}

class CalculsS321 : public ::testing::Test {
protected:
    void SetUp() override { support::BoitesMessagesVues(); }
    void TearDown() override
    {
        reglagesS321 = {};
        support::BoitesMessagesVues();
    }
};

} // namespace

TEST_F(CalculsS321, DepartClientProposeSurLePoint1EtUnFacteurDe1Virgule5)
{
    DepartClient(50);
    double resistance = 0;
    ASSERT_TRUE(ProposerReglagesS321(resistance));
    const auto& r = reglagesS321;
    ASSERT_NEAR(pointsTransit[1].module, 100, 1e-9);
    const double b = 0.1 * (2 * XSmini + 2 * XS + xLigne);
    EXPECT_NEAR(r.Z4, 81.818, 5e-4);
    EXPECT_NEAR(r.Z3, 31.818, 5e-4);
    EXPECT_NEAR(r.R1R6, 81.818, 5e-4);
    EXPECT_EQ(r.R1L6, r.R1R6);
    EXPECT_NEAR(r.R1R5, r.R1R6 - b, 1e-4);
    EXPECT_NEAR(r.R1L5, r.R1R6 - b, 1e-4);
    EXPECT_NEAR(r.X1T6, 163.636, 1e-3);
    EXPECT_EQ(r.X1B6, r.X1T6);
    EXPECT_NEAR(r.X1T5, r.X1T6 - b, 1e-4);
    EXPECT_NEAR(resistance, 54.545, 5e-4);
    // The feeder's divisor assumes f = 1.5; the phase-earth zones must not collapse.
    EXPECT_EQ(r.facteurReportMonophase, 1.5);
    EXPECT_EQ(modeReport, 2);
    EXPECT_TRUE(support::BoitesMessagesVues().isEmpty());

    DepartClient(90);
    ASSERT_TRUE(ProposerReglagesS321(resistance));
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{"donnees incompatibles"});
    EXPECT_NEAR(reglagesS321.Z3, -8.182, 5e-4);
}

TEST_F(CalculsS321, FacteurDeReportMonophase)
{
    CRm = 1;
    for (double ko : {0.0, 0.7, 2.5}) {
        koLigne = ko;
        kmLigne = 0.2;
        EXPECT_NEAR(FacteurReportMonophaseS321(), 1.5, 1e-12) << ko;
    }
    CRm = 2;
    koLigne = 0.7;
    kmLigne = 0;
    EXPECT_NEAR(FacteurReportMonophaseS321(), 9.2 / 11.14, 1e-12);
}

TEST_F(CalculsS321, InterconnexionLaissePointsHorsDAtteinteEtRendLeCasDeLEtude)
{
    LigneInterconnexion();
    // At 50 degrees the load area's corner brought back to 150 degrees lies 100 degrees away.
    phiLigne = Degres(50);
    double resistance = 0;
    ASSERT_TRUE(ProposerReglagesS321(resistance));
    const auto& r = reglagesS321;
    EXPECT_EQ(modeReport, 0); // the study's case and its load area are back

    // Only the points a forward circle can pass through count; the smallest of their diameters.
    double minimum = 1e300;
    int retenus = 0, laisses = 0;
    for (const auto* d : {&diametresTransitTriphase, &diametresTransitMaximal})
        for (int i = 1; i <= 4; ++i) {
            if ((*d)[i] > 0) {
                ++retenus;
                minimum = std::min(minimum, (*d)[i]);
            } else {
                ++laisses;
            }
        }
    EXPECT_GT(retenus, 0);
    EXPECT_GT(laisses, 0); // the load area's left-hand points lie more than 90 degrees away
    EXPECT_EQ(r.Z4, minimum);
    EXPECT_GT(r.Z4, 0);
    EXPECT_DOUBLE_EQ(r.Z3, r.Z4 - zLigne);

    EXPECT_DOUBLE_EQ(r.facteurReportMonophase, FacteurReportMonophaseS321());
    double m = distancesTransitMonophase[1];
    for (int i = 2; i <= 6; ++i) m = std::min(m, distancesTransitMonophase[i]);
    EXPECT_EQ(resistance, m);
    EXPECT_GT(resistance, 0);

    // Power swing: the smallest clearance of both cases, then the band.
    for (int i : {1, 3, 5}) {
        EXPECT_LE(r.R1R6, vb::CSng(distancesTransitTriphase[i]));
        EXPECT_LE(r.R1R6, vb::CSng(distancesTransitMaximal[i]));
    }
    for (int i : {2, 4, 6}) EXPECT_LE(r.R1L6, vb::CSng(distancesTransitMaximal[i]));
    const double b = r.R1R6 - r.R1R5;
    EXPECT_GT(b, 0);
    EXPECT_NEAR(r.R1L6 - r.R1L5, b, 1e-4);
    EXPECT_NEAR(r.X1T6, 2.0 * r.R1R6, 1e-4);
    EXPECT_NEAR(r.X1B6, 2.0 * r.R1L6, 1e-4);
    EXPECT_NEAR(r.X1T6 - r.X1T5, b, 1e-4);
    EXPECT_NEAR(r.X1B6 - r.X1B5, b, 1e-4);
}

TEST_F(CalculsS321, InterconnexionA75DegresProposeLesValeursDuCalculALaMain)
{
    LigneInterconnexion();
    rapportImpedance = 4; // every proposed value then lies inside the relay's setting ranges
    double resistance = 0;
    ASSERT_TRUE(ProposerReglagesS321(resistance));
    BornerZonesS321();
    const auto& r = reglagesS321;
    // k = 0.9/1.1; three-phase M = 120 kV / 1.08 kA = 111.11, point 3 brought to 30 deg at 20.7 cos 45 + sqrt(M^2 -
    // (20.7 sin 45)^2) = 124.78: Z4 = k 124.78 / cos 45; points 5, 6 at M, 330 and 210 deg: R1R6 = R1L6 = k M cos 30.
    EXPECT_NEAR(r.Z4, 144.381, 5e-4);
    EXPECT_NEAR(r.Z3, 144.381 - 20.7, 5e-4);
    EXPECT_NEAR(r.R1R6, 78.730, 5e-4);
    EXPECT_NEAR(r.R1L6, 78.730, 5e-4);
    EXPECT_NEAR(r.X1T6, 157.459, 1e-3);
    EXPECT_NEAR(r.X1B6, 157.459, 1e-3);
    // Single-phase CR = 1.9106, M = 120 / (1.9106 x 0.8) = 78.51, alpha2 = acos 0.5530; point 6 lies
    // 0.9 M sin alpha2 / (1.1 f) off the line, f = 6.74 / 6.496.
    EXPECT_NEAR(r.facteurReportMonophase, 1.03756, 5e-6);
    EXPECT_NEAR(resistance, 51.583, 5e-4);
}

TEST_F(CalculsS321, SansAntipompageLesLimitesDAntipompageRestent)
{
    LigneInterconnexion();
    reglagesS321.protectionAntipompee = 0;
    reglagesS321.R1R6 = 7;
    reglagesS321.X1B5 = 9;
    double resistance = 0;
    ASSERT_TRUE(ProposerReglagesS321(resistance));
    EXPECT_EQ(reglagesS321.R1R6, 7);
    EXPECT_EQ(reglagesS321.X1B5, 9);
    EXPECT_GT(reglagesS321.Z4, 0);
    EXPECT_GT(resistance, 0);
}

TEST_F(CalculsS321, LiaisonCentralePosteNeProposeRien)
{
    for (int16_t type : {1, 2}) {
        LigneInterconnexion();
        typeLiaison = type;
        reglagesS321.Z4 = 12;
        double resistance = 3;
        EXPECT_FALSE(ProposerReglagesS321(resistance));
        EXPECT_EQ(reglagesS321.Z4, 12);
        EXPECT_EQ(resistance, 3);
    }
}

TEST_F(CalculsS321, ZonesProposeesDesReactancesDuGuide)
{
    Xprim1 = 10, Xprim2 = 15, Xprim3 = 18.75, xLigne = 12.5;
    rapportImpedance = 1;
    phiLigne = Degres(90);
    ProposerZonesS321(7);
    auto& r = reglagesS321;
    EXPECT_FLOAT_EQ(r.Z1, 10);
    EXPECT_DOUBLE_EQ(r.impedanceZ2, 15);
    EXPECT_EQ(r.xHT[1], 10);
    EXPECT_EQ(r.xHT[2], 15);
    EXPECT_EQ(r.xHT[3], 6.25);
    EXPECT_EQ(r.xHT[4], 18.75);
    EXPECT_EQ(r.r4HT, 7);
    phiLigne = Degres(45);
    ProposerZonesS321(7);
    EXPECT_NEAR(r.Z1, 14.142, 5e-4);
    EXPECT_NEAR(r.impedanceZ2, 21.213, 5e-4);
    // The S321-5 works with its own angle, held within 40 to 90 degrees; the study's is untouched.
    phiLigne = Degres(30);
    ProposerZonesS321(7);
    EXPECT_NEAR(r.Z1, 10 / std::sin(Degres(40)), 1e-5);
    EXPECT_EQ(phiLigne, Degres(30));
}

TEST_F(CalculsS321, AngleDeLaS321)
{
    const struct {
        double degres, attendu;
    } cas[] = {{35, 40}, {40, 40}, {60, 60}, {90, 90}, {95, 90}};
    for (const auto& c : cas) EXPECT_NEAR(vb::RadiansEnDegres(AngleLigneS321(Degres(c.degres))), c.attendu, 1e-9);
}

TEST_F(CalculsS321, BornesDesZonesEnOhmsBT)
{
    rapportImpedance = 2;
    const struct {
        double ht, attendu;
    } cas[] = {{0.02, 0.1}, {0.1, 0.1}, {-4, 0.1}, {0, 0.1}, {50, 50}, {128, 128}, {200, 128}};
    auto& r = reglagesS321;
    for (const auto& c : cas) {
        r.Z1 = vb::CSng(c.ht);
        r.impedanceZ2 = r.Z3 = r.Z4 = c.ht;
        for (int i = 1; i <= 4; ++i) r.xHT[i] = c.ht;
        r.r1HT = r.r2HT = r.r3HT = r.r4HT = c.ht;
        BornerZonesS321();
        EXPECT_EQ(r.Z1, vb::CSng(c.attendu)) << c.ht;
        EXPECT_DOUBLE_EQ(r.Z4, c.attendu) << c.ht;
        EXPECT_DOUBLE_EQ(r.xHT[3], c.attendu) << c.ht;
        EXPECT_DOUBLE_EQ(r.r4HT, c.attendu) << c.ht;
    }
    // Power swing: only an upper bound, 70 ohm BT for resistances and 96 for reactances.
    r.R1R6 = 160, r.R1L5 = 140, r.X1T6 = 200, r.X1B5 = -10, r.R1R5 = -10;
    BornerZonesS321();
    EXPECT_EQ(r.R1R6, 140);
    EXPECT_EQ(r.R1L5, 140);
    EXPECT_EQ(r.X1T6, 192);
    EXPECT_EQ(r.X1B5, -10);
    EXPECT_EQ(r.R1R5, -10);

    rapportImpedance = 0;
    EXPECT_THROW(BornerZonesS321(), vb::ErreurExecution);
}

TEST_F(CalculsS321, BornesDesSeuilsEtDesTemporisations)
{
    rapportImpedance = 2;
    auto& r = reglagesS321;
    r.Zav = 200, r.Zam = -200;
    r.ko1 = 5, r.ko2 = -1;
    r.Ako1 = 60, r.Ako2 = -50;
    r.Ir = {0, 0, 0.1f, 25, 7};
    r.Iab = {0, 0.1f, 0.2f, 40, 20};
    r.Ia = {0, 0.05f, 20, 21, 3};
    r.Iav = 6, r.Iam = 0.2f;
    r.A2 = 0.6f;
    BornerSeuilsS321();
    EXPECT_EQ(r.Zav, 128);
    EXPECT_EQ(r.Zam, -128);
    EXPECT_EQ(r.ko1, 4);
    EXPECT_EQ(r.ko2, -1);
    EXPECT_EQ(r.Ako1, 45);
    EXPECT_EQ(r.Ako2, -45);
    EXPECT_EQ(r.Ir[1], 0.1f);
    EXPECT_EQ(r.Ir[2], 0.1f);
    EXPECT_EQ(r.Ir[3], 20);
    EXPECT_EQ(r.Ir[4], 7);
    EXPECT_EQ(r.Iab[1], 0.2f);
    EXPECT_EQ(r.Iab[3], 34);
    EXPECT_EQ(r.Ia[1], 0.1f);
    EXPECT_EQ(r.Ia[3], 20);
    EXPECT_EQ(r.Iav, 5);
    EXPECT_EQ(r.Iam, 0.5f);
    EXPECT_EQ(r.A2, 0.5f);
    r.A2 = 0.01f;
    BornerSeuilsS321();
    EXPECT_EQ(r.A2, 0.02f);

    const struct {
        int16_t delta, dviv, delta2, dviv2;
    } cas[] = {{0, 0, 10, 10}, {15, 3000, 15, 2400}, {10, 2400, 10, 2400}, {-5, 11, 10, 11}};
    for (const auto& c : cas) {
        r.Delta = c.delta;
        r.Dviv = c.dviv;
        BornerTemporisationsS321();
        EXPECT_EQ(r.Delta, c.delta2);
        EXPECT_EQ(r.Dviv, c.dviv2);
    }
}

TEST_F(CalculsS321, ControlesASesLimites)
{
    auto& r = reglagesS321;
    phiLigne = Degres(90);
    xLigne = 20;
    xTransfoAval = 10;
    xTransfoAmont = 50;
    X1PB = 10;
    ligneLongue = 0;
    auto passe = [&] {
        r = {};
        r.xHT = {0, 5, 10, 30, 12};
        r.impedanceZ2 = 10;
        r.Z4 = 12;
        r.Z3 = 30;
        r.X1T6 = 22;
        r.X1B6 = 34;
    };
    // Each check at its limit passes; just over it fails with its limit.
    passe();
    xLigne = 5;
    DiagnostiquerS321();
    xLigne = 20;
    const double lf = 26 / 1.15;
    passe();
    DiagnostiquerS321();
    for (int i = 79; i <= 86; ++i) EXPECT_EQ(drapeauxDiagnostic[i], 0) << i;
    r.xHT[4] = 11.9;
    DiagnostiquerS321();
    EXPECT_EQ(drapeauxDiagnostic[79], -1);
    EXPECT_DOUBLE_EQ(valeursDiagnostic[79], 12);
    passe();
    r.Z4 = 11.9;
    DiagnostiquerS321();
    EXPECT_EQ(drapeauxDiagnostic[80], -1);
    passe();
    r.xHT[4] = 23;
    r.xHT[2] = 1;
    DiagnostiquerS321();
    EXPECT_EQ(drapeauxDiagnostic[81], -1);
    EXPECT_NEAR(valeursDiagnostic[81], lf, 1e-12);
    passe();
    r.X1T6 = 23;
    DiagnostiquerS321();
    EXPECT_EQ(drapeauxDiagnostic[83], -1);
    passe();
    r.Z3 = 35; // 1.15 x 35 > 40
    DiagnostiquerS321();
    EXPECT_EQ(drapeauxDiagnostic[85], -1);
    EXPECT_NEAR(valeursDiagnostic[85], 40 / 1.15, 1e-12);
    passe();
    r.X1B6 = 35;
    DiagnostiquerS321();
    EXPECT_EQ(drapeauxDiagnostic[86], -1);

    // Short line: the upstream zone must reach 1.3 x X1PB - 1.06 x xLigne (7.7 with xLigne 5).
    xLigne = 5;
    passe();
    r.xHT[3] = 7;
    r.Z3 = 8;
    DiagnostiquerS321();
    EXPECT_EQ(drapeauxDiagnostic[87], -1);
    EXPECT_NEAR(valeursDiagnostic[87], 7.7, 1e-6);
    r.xHT[3] = 7.7;
    DiagnostiquerS321();
    EXPECT_EQ(drapeauxDiagnostic[87], 0);
    // A long line runs no such check: its slot is cleared.
    r.xHT[3] = 7;
    DiagnostiquerS321();
    ASSERT_EQ(drapeauxDiagnostic[87], -1);
    ligneLongue = -1;
    DiagnostiquerS321();
    EXPECT_EQ(drapeauxDiagnostic[87], 0);
    EXPECT_EQ(valeursDiagnostic[87], 0);
}

TEST_F(CalculsS321, LesControlesPrennentLAngleBorne)
{
    auto& r = reglagesS321;
    r = {};
    r.Z4 = 20;
    xLigne = 20;
    xTransfoAval = 10;
    ligneLongue = -1;
    // At 20 degrees the line angle is taken as 40: 1.15 x Z4 x sin 40 against 26.
    phiLigne = Degres(20);
    r.Z4 = 34; // 25.13 passes
    DiagnostiquerS321();
    EXPECT_EQ(drapeauxDiagnostic[82], 0);
    r.Z4 = 36; // 26.61 fails (with sin 20 it would pass)
    DiagnostiquerS321();
    EXPECT_EQ(drapeauxDiagnostic[82], -1);
}
