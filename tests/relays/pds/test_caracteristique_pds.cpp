/*
 * Checks the lines that TracerCaracteristiquePDS builds in the R-X plane from the global settings,
 * against coordinates worked out by hand. A test starts from the fixture's settings, changes the
 * few it is about, builds, then reads two shared stores. The array segments gives each element a
 * fixed place from 1 to 25. The display list segmentsTraces receives the elements of the shown
 * categories, counted by nbSegmentsTraces, and a build adds to it without clearing it.
 */
#include "etude/etat_ligne.h"
#include "plateforme/fenetres.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "relays/pds/caracteristique_pds.h"
#include "relays/pds/etat.h"
#include "relays/pds/etude_pds.h"
#include "relays/pds/frmpds.h"
#include "etude/etat_demarre.h"
#include <QApplication>
#include <gtest/gtest.h>
#include <cmath>

namespace {

// One distinct colour per category, so that the colour of an element tells which category it was
// built for.
const int32_t ANTIPOMPAGE = 0x0000FF, MONO = 0x00FF00, TRI = 0xFF0000, ZONES = 0x00FFFF, DIRECTIONNEL = 0xFF00FF;

class CaracteristiquePDS : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Comes first, so that the values below stand whatever Preparer leaves in the settings.
        etudepds::Preparer();
        auto& r = reglagesPDS;
        r.reactancesZonesBTHT[1].ht = 10;
        r.reactancesZonesBTHT[2].ht = 20;
        r.reactancesZonesBTHT[3].ht = 30;
        r.reactancesZonesBTHT[4].ht = 8;
        r.resistanceDesireeHT = 40;
        r.deltaAntipompage = 6;
        r.angleCaracteristique = 75;
        typeLiaison = 0;
        modeReport = 0;
        koLigne = 0.7;
        kmLigne = 0;
        CRm = 1.5;
        // Zc = 114.32 kV x 1000 / (1 x 1000 A).
        tensionSimpleMin = 114.32;
        coefficientReport = 1;
        transitCourant = 1000;
        couleurAntipompage = ANTIPOMPAGE;
        couleurMonophase = MONO;
        couleurTriphase = TRI;
        couleurZones = ZONES;
        couleurDirectionnel = DIRECTIONNEL;
        afficherAntipompage = afficherMonophase = afficherTriphase = afficherZones = afficherDirectionnel = -1;
        // A build appends to the display list, so the exact counts in the tests hold only if it
        // starts empty. Clearing segments too keeps a line of the previous test from passing for
        // one of this test.
        EffacerElementsTraces();
        for (auto& s : segments) s = {};
    }
};

void AttendreSegment(int i, double x1, double y1, double x2, double y2)
{
    SCOPED_TRACE(i);
    EXPECT_NEAR(segments[i].debut.re, x1, 0.005);
    EXPECT_NEAR(segments[i].debut.im, y1, 0.005);
    EXPECT_NEAR(segments[i].fin.re, x2, 0.005);
    EXPECT_NEAR(segments[i].fin.im, y2, 0.005);
}

// An empty element keeps both ends at 0, yet the build still gives it a colour and style 0, so the
// caller passes the colour expected for the range.
void AttendreVides(int premier, int dernier, int32_t couleur)
{
    for (int i = premier; i <= dernier; ++i) {
        SCOPED_TRACE(i);
        AttendreSegment(i, 0, 0, 0, 0);
        EXPECT_EQ(segments[i].couleur, couleur);
        EXPECT_EQ(segments[i].styleTrait, 0);
    }
}

// Must stay equal to angleCaracteristique in SetUp. A side crossing the R axis at h has R = h + X
// / t: for h = 20 and X = 10, 20 + 10 / 3.732 = 22.68.
const double t = std::tan(vb::DegresEnRadians(75));

} // namespace

TEST_F(CaracteristiquePDS, InterconnexionReportTriphase)
{
    TracerCaracteristiquePDS();
    // h = 20: the zone lines, the multi-phase quadrilateral (A, B, C, D), the band at h = 32.
    AttendreSegment(1, 22.68, 10, -17.32, 10);
    AttendreSegment(2, 20 + 20 / t, 20, -20 + 20 / t, 20);
    AttendreSegment(4, 20 - 8 / t, -8, -20 - 8 / t, -8);
    // h is half of Rd, 40 / 2 = 20. The side runs from -X4 = -8 to X3 = 30, hence R = 20 - 8 / t =
    // 17.86 and 20 + 30 / t = 28.04.
    AttendreSegment(9, 17.86, -8, 28.04, 30);
    AttendreSegment(10, -20 + 30 / t, 30, 28.04, 30);
    AttendreSegment(11, -20 + 30 / t, 30, -20 - 8 / t, -8);
    AttendreSegment(12, 17.86, -8, -20 - 8 / t, -8);
    AttendreSegment(21, 29.86, -8, 40.04, 30);
    // The directional line passes through the origin at 75 - 90 = -15 degrees with length Zc on
    // each side: 114.32 x cos 15 = 110.42 and 114.32 x sin 15 = 29.59.
    AttendreSegment(25, -110.42, 29.59, 110.42, -29.59);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(segments[i].couleur, ZONES);
        EXPECT_EQ(segments[i].styleTrait, 1);
    }
    EXPECT_EQ(segments[9].couleur, TRI);
    EXPECT_EQ(segments[21].couleur, ANTIPOMPAGE);
    EXPECT_EQ(segments[21].styleTrait, 0);
    EXPECT_EQ(segments[25].couleur, DIRECTIONNEL);
    EXPECT_EQ(segments[25].styleTrait, 1);
    AttendreVides(5, 5, TRI);
    AttendreVides(6, 8, ANTIPOMPAGE);
    AttendreVides(13, 16, ANTIPOMPAGE);
    AttendreVides(17, 20, MONO);
    for (int i = 1; i <= 25; ++i) EXPECT_EQ(segments[i].epaisseurTrait, 1);
    // Every element of a shown category goes to the display list, empty ones included, in order.
    ASSERT_EQ(nbSegmentsTraces, 25);
    EXPECT_NEAR(segmentsTraces[9].debut.re, 17.86, 0.005);
    EXPECT_EQ(segmentsTraces[25].couleur, DIRECTIONNEL);
}

TEST_F(CaracteristiquePDS, InterconnexionReportMonophase)
{
    modeReport = 1;
    TracerCaracteristiquePDS();
    // Read after the build, which computes the factor in this mode.
    const double f = reglagesPDS.facteurReportMonophase;
    EXPECT_NEAR(f, 1.1279, 1e-4);
    AttendreVides(9, 12, TRI);
    const double h = f * 20, hb = f * 20 + f * 12;
    EXPECT_NEAR(h, 22.56, 0.005);
    EXPECT_NEAR(hb, 36.09, 0.005);
    AttendreSegment(17, h - 8 / t, -8, h + 30 / t, 30);
    EXPECT_EQ(segments[17].couleur, MONO);
    EXPECT_EQ(segments[17].styleTrait, 0);
    AttendreSegment(21, hb - 8 / t, -8, hb + 30 / t, 30);
    EXPECT_EQ(segments[21].couleur, MONO);
    EXPECT_EQ(segments[21].styleTrait, 1);
    AttendreSegment(1, h + 10 / t, 10, -h + 10 / t, 10);

    // The band is single-phase here: hiding the power-swing legend line keeps it.
    EffacerElementsTraces();
    afficherAntipompage = 0;
    TracerCaracteristiquePDS();
    EXPECT_EQ(nbSegmentsTraces, 25 - 7); // only the empty elements 6 to 8 and 13 to 16 are left out
    EXPECT_EQ(segmentsTraces[nbSegmentsTraces].couleur, DIRECTIONNEL);
}

TEST_F(CaracteristiquePDS, AntipompageMasqueEnReportTriphase)
{
    afficherAntipompage = 0;
    TracerCaracteristiquePDS();
    // Besides the empty elements 6 to 8 and 13 to 16, the band 21 to 24 goes too, as it carries
    // the power-swing colour in this mode: 14 elements remain.
    EXPECT_EQ(nbSegmentsTraces, 25 - 3 - 4 - 4);
    for (int i = 1; i <= nbSegmentsTraces; ++i) EXPECT_NE(segmentsTraces[i].couleur, ANTIPOMPAGE);
}

TEST_F(CaracteristiquePDS, DepartClientConstruitCommeLeTriphase)
{
    typeLiaison = 3;
    modeReport = 1;
    // A marker value: if the build used it, h would fall from 20 to 10 and the segments checked
    // below would move.
    reglagesPDS.facteurReportMonophase = 0.5;
    TracerCaracteristiquePDS();
    EXPECT_EQ(reglagesPDS.facteurReportMonophase, 0.5); // neither computed nor used
    AttendreSegment(1, 22.68, 10, -17.32, 10);
    AttendreSegment(9, 17.86, -8, 28.04, 30);
    AttendreSegment(21, 29.86, -8, 40.04, 30);
    EXPECT_EQ(segments[21].couleur, ANTIPOMPAGE);
    AttendreVides(5, 8, TRI);
    AttendreVides(13, 16, TRI);
    AttendreVides(17, 20, MONO);
}

TEST_F(CaracteristiquePDS, BandeTropLargeEtDirectionnelleSansCourant)
{
    // h becomes 2000 / 2 + 12 = 1012 for the band, so its right side would run from R = 1009.86 to
    // 1020.04 without the limit.
    reglagesPDS.resistanceDesireeHT = 2000;
    transitCourant = 0;
    TracerCaracteristiquePDS();
    // The corners are pulled to R = 1000 while their reactances stay.
    AttendreSegment(21, 1000, -8, 1000, 30);
    AttendreSegment(22, -1000, 30, 1000, 30);
    // No load current: the directional line is empty.
    AttendreSegment(25, 0, 0, 0, 0);
}

TEST_F(CaracteristiquePDS, DeuxConstructionsDonnentLesMemesElements)
{
    TracerCaracteristiquePDS();
    // A copy, since the second build writes into the same array. The comparison is exact: a build
    // that altered its own inputs would show here.
    const auto premiers = segments;
    TracerCaracteristiquePDS();
    for (int i = 1; i <= 25; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(segments[i].debut.re, premiers[i].debut.re);
        EXPECT_EQ(segments[i].fin.im, premiers[i].fin.im);
    }
    EXPECT_EQ(nbSegmentsTraces, 50);
}

TEST_F(CaracteristiquePDS, LaConstructionDechargeLeFormulaire)
{
    reglerTout = 0;
    reglagesPDS.reactancesZonesBTHT[1].ht = 24;
    reglagesPDS.reactancesZonesBTHT[2].ht = 36;
    plateforme::Charger<frmPDS>();
    // Taken once the form is loaded, so that a change made by the loading itself is not blamed on
    // the build.
    const ReglagesPDS apres = reglagesPDS;
    TracerCaracteristiquePDS();
    EXPECT_FALSE(plateforme::EstChargee<frmPDS>());
    EXPECT_EQ(reglagesPDS.reactancesZonesBTHT[2].ht, apres.reactancesZonesBTHT[2].ht);
    QApplication::processEvents();
    TracerCaracteristiquePDS(); // not loaded: nothing happens
    EXPECT_FALSE(plateforme::EstChargee<frmPDS>());
}
