#include "etude/etat_ligne.h"
#include "plateforme/fenetres.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "relays/epac/caracteristique_epac.h"
#include "relays/epac/etat.h"
#include "relays/epac/frmepac.h"
#include "relays/modeles.h"
#include "etude/etat.h"
#include "etude/etat_demarre.h"
#include <QApplication>
#include <gtest/gtest.h>
#include <cmath>

namespace {

struct Point {
    double re, im;
};

void AttendrePoint(const Complexe& z, Point p, const char* quoi)
{
    EXPECT_NEAR(z.re, p.re, 1e-9) << quoi;
    EXPECT_NEAR(z.im, p.im, 1e-9) << quoi;
}

class CaracteristiqueEPAC : public ::testing::Test {
protected:
    void SetUp() override
    {
        couleurAntipompage = 0x0000FF;
        couleurMonophase = 0x00FF00;
        couleurTriphase = 0xFF0000;
        couleurZones = 0x00FFFF;
        couleurDirectionnel = 0xFF00FF;
        afficherAntipompage = afficherMonophase = afficherTriphase = afficherZones = afficherDirectionnel = -1;
        phiLigne = std::atan(2.0); // t = 2
        typeLiaison = 0;
        tensionSimpleMin = 120;
        coefficientReport = 1.5;
        transitCourant = 1000; // G = 80
        Smax = 300;
        auto& r = reglagesEPAC;
        r = {};
        r.xZonesHT = {0, 10, 20, 30, 40, 8};
        r.rmocHT = 12;
        r.bandeAntipompageHT = 2;
        nbSegmentsTraces = 0;
        segmentsTraces.assign(1, Segment{});
    }
};

} // namespace

TEST_F(CaracteristiqueEPAC, BouclesEtZonesDansLeursEmplacements)
{
    Modele(2).tracerCaracteristique();
    const auto& s = segments;
    // Start-up loop: w 12, top 40, bottom 8, sides rising at t = 2.
    AttendrePoint(s[2].debut, {12 - 4, -8}, "C1");
    AttendrePoint(s[2].fin, {12 + 20, 40}, "C2");
    AttendrePoint(s[3].fin, {-12 + 20, 40}, "C3");
    AttendrePoint(s[4].fin, {-12 - 4, -8}, "C4");
    AttendrePoint(s[5].fin, {12 - 4, -8}, "back to C1");
    // Power-swing loop widened by 2 on every side.
    AttendrePoint(s[6].debut, {14 - 5, -10}, "C1 band");
    AttendrePoint(s[7].debut, {14 + 21, 42}, "C2 band");
    AttendrePoint(s[8].debut, {-14 + 21, 42}, "C3 band");
    AttendrePoint(s[9].debut, {-14 - 5, -10}, "C4 band");
    // Zone lines X3, X2, X1, from the left side to the right side of the start-up loop.
    AttendrePoint(s[10].debut, {-12 + 15, 30}, "X3 left");
    AttendrePoint(s[10].fin, {12 + 15, 30}, "X3 right");
    AttendrePoint(s[11].debut, {-12 + 10, 20}, "X2");
    AttendrePoint(s[12].fin, {12 + 5, 10}, "X1");
    for (int i = 2; i <= 9; ++i) {
        EXPECT_EQ(s[i].couleur, i <= 5 ? couleurTriphase : couleurAntipompage) << i;
        EXPECT_EQ(s[i].styleTrait, 0);
        EXPECT_EQ(s[i].epaisseurTrait, 1);
    }
    for (int i = 10; i <= 12; ++i) {
        EXPECT_EQ(s[i].couleur, couleurZones);
        EXPECT_EQ(s[i].styleTrait, 2);
    }
    // Every slot drawn in slot order.
    ASSERT_EQ(nbSegmentsTraces, 12);
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(segmentsTraces[i].debut.re, s[i].debut.re) << i;
        EXPECT_EQ(segmentsTraces[i].fin.im, s[i].fin.im) << i;
    }
}

TEST_F(CaracteristiqueEPAC, DirectionnelleSelonLeTypeDeLiaison)
{
    const double c = std::cos(vb::PI / 6), sn = std::sin(vb::PI / 6);
    struct Cas {
        int16_t type;
        double debutRe, debutIm; // the start of the line
        double g;
    };
    const Cas cas[] = {
        {0, -80 * c, 80 * sn, 80},          // from 150 degrees to -30 degrees
        {3, -80 * c, 80 * sn, 80},
        {1, 144 * c, -144 * sn, 144},       // 3 x 120 x 120 / 300, from -30 to 150 degrees
        {2, 144 * c, -144 * sn, 144},
        {7, 0, 0, 0},                       // any other kind: a point at the origin
    };
    for (const Cas& k : cas) {
        typeLiaison = k.type;
        TracerCaracteristiqueEPAC();
        const Segment& d = segments[1];
        EXPECT_NEAR(d.debut.re, k.debutRe, 1e-9) << k.type;
        EXPECT_NEAR(d.debut.im, k.debutIm, 1e-9) << k.type;
        EXPECT_NEAR(d.fin.re, -k.debutRe, 1e-9) << k.type;
        EXPECT_NEAR(d.fin.im, -k.debutIm, 1e-9) << k.type;
        EXPECT_EQ(d.couleur, couleurDirectionnel);
    }
    // More load current, shorter line; a huge impedance is held at 1000 ohm.
    typeLiaison = 0;
    transitCourant = 2000;
    TracerCaracteristiqueEPAC();
    EXPECT_NEAR(segments[1].fin.re, 40 * c, 1e-9);
    transitCourant = 1;
    TracerCaracteristiqueEPAC();
    EXPECT_NEAR(std::hypot(segments[1].fin.re, segments[1].fin.im), 1000, 1e-9);
    // Nothing to divide by: the line starts at the origin at every build.
    transitCourant = 0;
    TracerCaracteristiqueEPAC();
    EXPECT_EQ(segments[1].debut.re, 0);
    EXPECT_EQ(segments[1].fin.im, 0);
}

TEST_F(CaracteristiqueEPAC, CasLimites)
{
    auto& r = reglagesEPAC;
    // No band: both loops coincide. Zone 5 at 0: the bottom on the R axis.
    r.bandeAntipompageHT = 0;
    r.xZonesHT[5] = 0;
    TracerCaracteristiqueEPAC();
    for (int i = 2; i <= 5; ++i) {
        EXPECT_EQ(segments[i].debut.re, segments[i + 4].debut.re);
        EXPECT_EQ(segments[i].fin.im, segments[i + 4].fin.im);
    }
    EXPECT_EQ(segments[5].debut.im, 0);
    // A corner beyond 1000 ohm moves onto R = 1000 and keeps its X.
    r.rmocHT = 1200;
    TracerCaracteristiqueEPAC();
    EXPECT_EQ(segments[2].fin.re, 1000);
    EXPECT_EQ(segments[2].fin.im, 40);
    // A line angle of 0 cannot be divided by: the points of the last build stay.
    const Segment avant = segments[3];
    phiLigne = 0;
    TracerCaracteristiqueEPAC();
    EXPECT_EQ(segments[3].debut.re, avant.debut.re);
    EXPECT_EQ(segments[3].fin.re, avant.fin.re);
}

TEST_F(CaracteristiqueEPAC, CategorieMasqueeConstruiteMaisNonTracee)
{
    afficherZones = 0;
    afficherMonophase = 0; // no single-phase element: no effect
    TracerCaracteristiqueEPAC();
    ASSERT_EQ(nbSegmentsTraces, 9);
    EXPECT_EQ(segmentsTraces[9].couleur, couleurAntipompage);
    EXPECT_EQ(segments[12].couleur, couleurZones); // built all the same
    // Colours made distinct first, so a slot's colour still tells its category.
    couleurZones = couleurTriphase;
    afficherZones = -1;
    nbSegmentsTraces = 0;
    TracerCaracteristiqueEPAC();
    EXPECT_NE(couleurZones, couleurTriphase);
    EXPECT_EQ(nbSegmentsTraces, 12);
}

TEST_F(CaracteristiqueEPAC, LaConstructionDechargeLaFeuille)
{
    reglerTout = 0;
    plateforme::Charger<frmEpac>();
    ASSERT_TRUE(plateforme::EstChargee<frmEpac>());
    TracerCaracteristiqueEPAC();
    EXPECT_FALSE(plateforme::EstChargee<frmEpac>());
    QApplication::processEvents();
}
