#include "etude/etat_ligne.h"
#include "plateforme/fenetres.h"
#include "plateforme/vb.h"
#include "plot/zonetransit.h"
#include "relays/commun/etat.h"
#include "relays/commun/valeurs.h"
#include "relays/pds/calculs_pds.h"
#include "relays/pds/etat.h"
#include "relays/pds/frmpds.h"
#include "relays/pds/etude_pds.h"
#include "dialogues/routines.h"
#include "support/support.h"
#include <QApplication>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

using plateforme::Charger;
using plateforme::EstChargee;

namespace {

class CalculsPDS : public ::testing::Test {
protected:
    void SetUp() override
    {
        etudepds::Preparer();
        support::BoitesMessagesVues();
    }
    void TearDown() override
    {
        if (EstChargee<frmPDS>()) plateforme::Decharger<frmPDS>();
        QApplication::processEvents();
    }
    frmPDS* Ouvrir() { return Charger<frmPDS>(); }
};

const double tan75 = std::tan(vb::DegresEnRadians(75));

} // namespace

TEST(ReglesPDS, FacteurReportMonophase)
{
    EXPECT_NEAR(FacteurReportMonophase(0.7, 0, 1.5), 1.1279, 1e-4);
    EXPECT_EQ(FacteurReportMonophase(0.7, 0.2, 1), 1);
    // ko - km = -1 with CRm = 1, or ko = 0 with km = 1, leave no finite factor: no widening.
    EXPECT_EQ(FacteurReportMonophase(0.5, 1.5, 1), 1);
    EXPECT_EQ(FacteurReportMonophase(0, 1, 1.3), 1);
}

TEST(ReglesPDS, TroisiemeStadeEtSonParametre)
{
    const struct {
        double saisi;
        int16_t td, parametre;
    } cas[] = {{0, 0, 0}, {1, 10, 2}, {10, 10, 2}, {11, 20, 4}, {1500, 1500, 300},
               {9990, 9990, 1998}, {12000, 9990, 1998}, {1e9, 9990, 1998}, {-15, 0, 0}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.saisi);
        EXPECT_EQ(TempsTroisiemeStade(c.saisi), c.td);
        EXPECT_EQ(ParametreTd(c.td), c.parametre);
    }
    EXPECT_EQ(ParametreC(9.99), 1);
    EXPECT_EQ(ParametreC(10), 5);
}

TEST_F(CalculsPDS, PropositionDesZonesDepuisLeGuide)
{
    Xprim3 = 45;
    itclient = 2000; // small load radius: the fault resistance stays small, X4 keeps its proposal
    frmPDS* f = Ouvrir();
    const auto& r = reglagesPDS;
    const auto& z = r.reactancesZonesBTHT;
    EXPECT_NEAR(z[1].bt, 12, 1e-9);
    EXPECT_EQ(r.parametreC, 5);
    EXPECT_NEAR(r.parametreX, 2.4, 1e-12);
    EXPECT_EQ(f->txtC->text(), "5");
    EXPECT_EQ(f->txtX->text(), "2,40");
    EXPECT_NEAR(r.parametreK2, 1.5, 1e-12);
    EXPECT_NEAR(z[2].bt, 18, 1e-9);
    EXPECT_NEAR(r.parametreK3, 1.875, 1e-12);
    EXPECT_NEAR(z[3].bt, 22.5, 1e-9);
    EXPECT_EQ(f->txtx3_bt->text(), "22,50");
    EXPECT_EQ(f->txtX3_HT->text(), "45,00");
    EXPECT_EQ(r.deltaAntipompage, 6);
    EXPECT_TRUE(f->chkdelta[6]->isChecked());
    EXPECT_EQ(f->chkdelta[6]->text(), "6");
    EXPECT_EQ(f->chkdelta[12]->text(), "");
    ASSERT_LE(r.resistanceDesireeBT / 4, 12.5);
    EXPECT_EQ(z[4].bt, 12.5);
    EXPECT_EQ(z[4].ht, 25);
    EXPECT_NEAR(r.angleCaracteristique, 75, 1e-4);
    EXPECT_EQ(f->txtPTETA->text(), "75");
    EXPECT_EQ(r.koReglage, 0.7);
    EXPECT_EQ(f->txtko->text(), "0,700");
    EXPECT_EQ(codeErreur, 0);
}

TEST_F(CalculsPDS, BornesDesParametresProposes)
{
    struct Cas {
        const char* nom;
        double xprim1, xprim2, xprim3, ri, ko, phiDeg;
        int16_t c;
        double x, k2, k3, deltaR, koAttendu;
        float theta;
    };
    const Cas cas[] = {
        {"X1 sous 10", 18, 36, 54, 2, 0.7, 75, 1, 9, 2, 3, 6, 0.7, 75},
        {"X1 a 10", 20, 36, 54, 2, 0.7, 75, 5, 2, 1.8, 2.7, 6, 0.7, 75},
        {"X1 a 9,99", 19.98, 36, 54, 2, 0.7, 75, 1, 9.99, 36 / 19.98, 54 / 19.98, 6, 0.7, 75},
        // X from X1 as its box shows it (8,33 and 9,09), as a reopened study takes it.
        {"X2 sous X1, X3 a 12 X1", 10, 8, 120, 1.2, 0.1, 88, 1, 8.33, 1, 10, 6, 0.2, 85},
        {"rapport 1,1 et angle 60", 10, 20, 30, 1.1, 2, 60, 1, 9.09, 2, 3, 12, 1.5, 70},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        etudepds::Preparer();
        Xprim1 = c.xprim1;
        Xprim2 = c.xprim2;
        Xprim3 = c.xprim3;
        rapportImpedance = c.ri;
        koLigne = c.ko;
        phiLigne = vb::DegresEnRadians(c.phiDeg);
        frmPDS* f = Ouvrir();
        const auto& r = reglagesPDS;
        EXPECT_EQ(r.parametreC, c.c);
        EXPECT_NEAR(r.parametreX, c.x, 1e-9);
        // The boxes are read back at their two decimals.
        EXPECT_NEAR(r.reactancesZonesBTHT[1].bt, c.c * c.x, 0.005);
        EXPECT_NEAR(r.parametreK2, c.k2, 1e-9);
        EXPECT_NEAR(r.reactancesZonesBTHT[2].bt, c.k2 * c.c * c.x, 0.005);
        EXPECT_EQ(r.reactancesZonesBTHT[2].bt, LireNombre(f->txtX2_bt));
        EXPECT_NEAR(r.parametreK3, c.k3, 1e-9);
        EXPECT_EQ(r.deltaAntipompage, c.deltaR);
        EXPECT_NEAR(r.koReglage, c.koAttendu, 1e-12);
        EXPECT_NEAR(r.angleCaracteristique, c.theta, 1e-4);
        plateforme::Decharger<frmPDS>();
        QApplication::processEvents();
        (void)f;
    }
}

TEST_F(CalculsPDS, AmontNulPuisReleveAuQuartDeRd)
{
    Xprim3 = 20; // equal to xLigne: X4 HT 0
    Xprim1 = 10;
    Xprim2 = 15;
    frmPDS* f = Ouvrir();
    const auto& r = reglagesPDS;
    ASSERT_GT(r.resistanceDesireeBT, 0);
    EXPECT_NEAR(r.reactancesZonesBTHT[4].bt, r.resistanceDesireeBT / 4, 0.005); // read back from its box
    EXPECT_NEAR(r.parametreAmont, r.resistanceDesireeBT / 4, 1e-12);
    EXPECT_EQ(f->txtX4->text(), plateforme::FormaterNombre(r.resistanceDesireeBT / 4, "0.00"));
}

TEST_F(CalculsPDS, DepartClientLaCharge)
{
    frmPDS* f = Ouvrir();
    const auto& r = reglagesPDS;
    // r = 110 x 0.9 / 1.1 = 90 meets X3 = 54 at R = 72, less the line image 54 / tan 75.
    const double d = 72 - 54 / tan75;
    EXPECT_NEAR(distancesTransitMaximal[1], d, 1e-9);
    // Proposed 2 (d - 12) = 91,06 HT, 45,53 BT; the setting is what its box shows, in whole ohms.
    ASSERT_NEAR(2 * (d - 12), 91.06, 0.005);
    EXPECT_EQ(r.resistanceDesireeBT, 46);
    EXPECT_EQ(r.resistanceDesireeHT, 92);
    EXPECT_EQ(f->txtRd_bt->text(), "46");
    EXPECT_EQ(f->txtRd_HT->text(), "92,00");
    EXPECT_EQ(f->txtrd->text(), "46,00");
    EXPECT_NEAR(r.rapportRX, r.resistanceDesireeBT / 12, 1e-9);
    EXPECT_EQ(r.reactancesZonesBTHT[4].bt, 17); // (54 - 20) / 2, above Rd / 4
    EXPECT_TRUE(support::BoitesMessagesVues().isEmpty());

    // A load circle inside the third zone: warned, and the computation goes on.
    plateforme::Decharger<frmPDS>();
    QApplication::processEvents();
    itclient = 1800; // radius 61.1 x 0.9 / 1.1 = 50 < 54
    Ouvrir();
    EXPECT_TRUE(support::BoitesMessagesVues().contains("donnees incompatibles"));
}

TEST_F(CalculsPDS, RdBorneALaPlageDuRelaisAvantTout)
{
    itclient = 400; // radius 275: Rd BT far above 80
    frmPDS* f = Ouvrir();
    const auto& r = reglagesPDS;
    EXPECT_EQ(r.resistanceDesireeBT, 80);
    EXPECT_EQ(r.resistanceDesireeHT, 160); // the primary value of what the relay is set to
    EXPECT_EQ(f->txtRd_HT->text(), "160,00");
    EXPECT_NEAR(r.rapportRX, 80 / r.reactancesZonesBTHT[1].bt, 1e-12);
    EXPECT_EQ(r.reactancesZonesBTHT[4].bt, 20); // floor 80 / 4
    EXPECT_EQ(r.reactancesZonesBTHT[4].ht, 40);

    // Outside recalculate-all mode a stored value is converted, then clamped the same way.
    plateforme::Decharger<frmPDS>();
    QApplication::processEvents();
    reglerTout = 0;
    reglagesPDS.resistanceDesireeHT = 250;
    Ouvrir();
    EXPECT_EQ(reglagesPDS.resistanceDesireeBT, 80);
    EXPECT_EQ(reglagesPDS.resistanceDesireeHT, 160);
    plateforme::Decharger<frmPDS>();
    QApplication::processEvents();
    reglagesPDS.resistanceDesireeHT = 60;
    Ouvrir();
    EXPECT_EQ(reglagesPDS.resistanceDesireeBT, 30);
    EXPECT_EQ(reglagesPDS.resistanceDesireeHT, 60);
}

TEST_F(CalculsPDS, MargeNegativeDonneZeroEtLeDit)
{
    // The load circle (radius 50 after the margin) is nearer than the power-swing band can allow.
    itclient = 1800;
    Xprim3 = 40;
    Xprim1 = 20;
    rapportImpedance = 5; // band 6 x 5 = 30 ohm HT
    Ouvrir();
    const QStringList vus = support::BoitesMessagesVues();
    // Said by the box of the current that leaves no room.
    EXPECT_TRUE(vus.contains(QString::fromUtf8("Courant total transitant sur les deux lignes (Intensités Transit) : la "
                                               "zone de transit de la ligne ne laisse aucune place à la résistance de "
                                               "défaut, proposée nulle (1800)")))
        << vus.join('|').toStdString();
    EXPECT_EQ(reglagesPDS.resistanceDesireeHT, 0);
    EXPECT_EQ(reglagesPDS.resistanceDesireeBT, 0);
}

TEST_F(CalculsPDS, InterconnexionTroisCasDeCharge)
{
    typeLiaison = 0;
    modeReport = 2;
    Ittri = 800;
    Itmono = 700;
    Itmax = 600;
    tensionSimpleMin = 120;
    tensionSimpleMax = 130;
    Ouvrir();
    const auto& r = reglagesPDS;
    EXPECT_EQ(modeReport, 2); // the study's case, set back after the three cases
    const double s = 12;
    auto minimum = [](const std::array<double, 7>& d) { return *std::min_element(d.begin() + 1, d.end()); };
    const double m3 = minimum(distancesTransitTriphase);
    double mT = distancesTransitMaximal[1];
    for (int i = 2; i <= 6; ++i) mT = std::min(mT, distancesTransitMaximal[i]);
    const double m1 = minimum(distancesTransitMonophase);
    ASSERT_GT(m3, s);
    EXPECT_NEAR(r.resistanceMaxReportTriphase, 2 * (m3 - s), 1e-9);
    EXPECT_NEAR(r.resistanceMaxTransit, 2 * (mT - s), 1e-9);
    EXPECT_NEAR(r.facteurReportMonophase, 1.1279, 1e-4);
    EXPECT_NEAR(r.resistanceMaxReportMonophase, 2 * (m1 / r.facteurReportMonophase - s), 1e-9);
    // The smallest of the three, as the Rd box shows it in whole ohms BT.
    const double rd = std::min({r.resistanceMaxReportTriphase, r.resistanceMaxTransit, r.resistanceMaxReportMonophase});
    EXPECT_EQ(r.resistanceDesireeBT, std::round(rd / rapportImpedance));
    EXPECT_EQ(r.resistanceDesireeHT, r.resistanceDesireeBT * rapportImpedance);
    // The corners beyond their sectors were brought onto the sector directions.
    EXPECT_LE(pointsTransit[3].argument, vb::PI / 6 + 1e-12);
    EXPECT_GE(pointsTransit[4].argument, 5 * vb::PI / 6 - 1e-12);
}

TEST_F(CalculsPDS, FacteurMonophaseAChaqueInitialisation)
{
    // A customer feeder, stored settings: F is still computed (1 for CRm = 1).
    reglerTout = 0;
    reglagesPDS.reactancesZonesBTHT[1].ht = 24;
    reglagesPDS.reactancesZonesBTHT[2].ht = 36;
    reglagesPDS.reactancesZonesBTHT[3].ht = 54;
    CRm = 1;
    Ouvrir();
    EXPECT_EQ(reglagesPDS.facteurReportMonophase, 1);
    plateforme::Decharger<frmPDS>();
    QApplication::processEvents();
    CRm = 1.5;
    Ouvrir();
    EXPECT_NEAR(reglagesPDS.facteurReportMonophase, 1.1279, 1e-4);
}

TEST_F(CalculsPDS, PremiereZoneNulleArreteLaConversion)
{
    reglerTout = 0; // nothing stored for zone 1
    reglagesPDS.reactancesZonesBTHT[2].ht = 36;
    Ouvrir();
    EXPECT_EQ(codeErreur, 11);
    EXPECT_TRUE(support::BoitesMessagesVues().contains(" erreur301"));
}

TEST_F(CalculsPDS, ControlesASaLimite)
{
    frmPDS* f = Ouvrir();
    auto& z = reglagesPDS.reactancesZonesBTHT;
    struct Cas {
        const char* nom;
        double x2, x3, x4;
        float aval, amont, x1pb;
        int16_t longue;
        int slot;
        int16_t drapeau;
        double valeur;
    };
    const Cas cas[] = {
        {"X3 = 1,2 X2", 50, 60, 1, 100, 100, 10, 0, 22, 0, 60},
        {"X3 sous 1,2 X2", 50, 59.9, 1, 100, 100, 10, 0, 22, -1, 60},
        {"aval juste", 20, 85.2, 1, 100, 100, 10, 0, 23, 0, 98 / 1.15},
        {"aval depasse", 20, 85.3, 1, 100, 100, 10, 0, 23, -1, 98 / 1.15},
        {"sans transformateur amont", 20, 30, 0.5, 100, 0, 10, 0, 24, -1, 0},
        {"amont juste", 20, 30, 80 / 1.15, 100, 100, 10, 0, 24, 0, 80 / 1.15},
        {"zone distante couverte", 20, 30, 5, 100, 100, 20, 0, 25, 0, 26 - 21.2},
        {"zone distante depassee", 20, 30, 4.7, 100, 100, 20, 0, 25, -1, 26 - 21.2},
        {"ligne longue", 20, 30, 0, 100, 100, 20, -1, 25, 0, 26 - 21.2},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        z[2].ht = c.x2;
        z[3].ht = c.x3;
        z[4].ht = c.x4;
        xTransfoAval = c.aval;
        xTransfoAmont = c.amont;
        X1PB = c.x1pb;
        ligneLongue = c.longue;
        drapeauxDiagnostic[c.slot] = -1; // a result left by an earlier run
        f->DiagnostiquerReglages();
        EXPECT_EQ(drapeauxDiagnostic[c.slot], c.drapeau);
        EXPECT_NEAR(valeursDiagnostic[c.slot], c.valeur, 1e-4);
    }
}
