/*
 * Checks the superposition of PDS characteristics for two postes, from the saved copies to the
 * drawing and the printed page. Each poste has its own copy of the settings and of the line
 * values, and the operations are reached through the function tables of Modele(4), indexed by
 * poste. Building loads that copy into the working globals and fills the poste's trace. Drawing
 * then puts the elements whose category is shown into the global segment list, so a build has to
 * come before it. The expected coordinates are worked out from the poste that StockerPoste stores.
 */
#include "etude/etat_ligne.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "print/impression_test.h"
#include "relays/commun/poste.h"
#include "relays/modeles.h"
#include "relays/pds/etat.h"
#include "relays/pds/superposition_pds.h"
#include "etude/etat_superposition.h"
#include "support/support.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

// The colours are all different because drawing recognises the category of an element by its
// colour; two equal ones merge their categories.
const int32_t ANTIPOMPAGE = 0x0000FF, MONO = 0x00FF00, TRI = 0xFF0000, ZONES = 0x00FFFF, DIRECTIONNEL = 0xFF00FF,
              IMAGE = 0x808080, POSTE1 = 0x112233, POSTE2 = 0x445566;

// The poste of the worked example, stored as the superposition keeps it.
void StockerPoste(int poste)
{
    // The whole settings copy is replaced, but only two fields of the line record are set, so a
    // test that depends on rLigne or xLigne gives them itself. Reaches are given in HT only.
    ReglagesPDS r;
    r.reactancesZonesBTHT[1].ht = 10;
    r.reactancesZonesBTHT[2].ht = 20;
    r.reactancesZonesBTHT[3].ht = 30;
    r.reactancesZonesBTHT[4].ht = 8;
    r.resistanceDesireeHT = 40;
    r.deltaAntipompage = 6;
    r.angleCaracteristique = 75;
    r.facteurReportMonophase = 1.2;
    r.koReglage = 0.7;
    reglagesPDSPostes[poste] = r;
    lignesPostes[poste].rapportImpedance = 2;
    lignesPostes[poste].phiLigne = vb::DegresEnRadians(75);
}

class SuperpositionPDS : public ::testing::Test {
protected:
    void SetUp() override
    {
        couleurAntipompage = ANTIPOMPAGE;
        couleurMonophase = MONO;
        couleurTriphase = TRI;
        couleurZones = ZONES;
        couleurDirectionnel = DIRECTIONNEL;
        couleurImageLigne = IMAGE;
        couleurPoste1 = POSTE1;
        couleurPoste2 = POSTE2;
        tracesPostes = {};
        for (int p = 1; p <= 2; ++p)
            for (int k = 1; k <= 6; ++k) tracesPostes[p].afficher[k] = -1;
        typeProtectionPoste1 = typeProtectionPoste2 = 4;
        // Disposition 1 leaves the characteristic where it is built, which the coordinate checks
        // rely on.
        dispositionPoste1 = dispositionPoste2 = 1;
        codeErreurSuperposition = 0;
        EffacerElementsTraces();
        // The returned list is dropped on purpose: a later check expects exactly one message, and
        // one left over from another test would break it.
        support::BoitesMessagesVues();
    }
};

// The tolerance of 0.005 fits expected values written to two decimals.
void AttendreSegment(const Segment& s, double x1, double y1, double x2, double y2)
{
    EXPECT_NEAR(s.debut.re, x1, 0.005);
    EXPECT_NEAR(s.debut.im, y1, 0.005);
    EXPECT_NEAR(s.fin.re, x2, 0.005);
    EXPECT_NEAR(s.fin.im, y2, 0.005);
}

} // namespace

TEST_F(SuperpositionPDS, ChaquePosteGardeSaCopie)
{
    reglagesPDS = {};
    reglagesPDS.angleCaracteristique = 77.5f;
    reglagesPDS.resistanceDesireeHT = 50;
    reglagesPDS.teleactionVerrouillage = -1;
    xLigne = 20;
    rapportImpedance = 2;
    UnA = 225;
    Modele(4).sauverPoste[1]();

    reglagesPDS.angleCaracteristique = 76.5f;
    reglagesPDS.resistanceDesireeHT = 70;
    reglagesPDS.teleactionVerrouillage = 0;
    xLigne = 35;
    UnA = 400;
    Modele(4).sauverPoste[2]();
    EXPECT_EQ(reglagesPDSPostes[1].resistanceDesireeHT, 50); // saving poste 2 leaves poste 1 alone
    EXPECT_EQ(lignesPostes[1].xLigne, 20);

    reglagesPDS = {};
    Modele(4).recupererPoste[1]();
    // 77.5 goes up to 78 here, while the 76.5 of poste 2 goes down to 76; rounding halves upward
    // would give 77 there.
    EXPECT_EQ(reglagesPDS.angleCaracteristique, 78); // whole degrees, a half to the even one
    EXPECT_EQ(reglagesPDS.resistanceDesireeHT, 50);
    EXPECT_EQ(reglagesPDS.teleactionVerrouillage, -1);
    EXPECT_EQ(xLigne, 20);
    EXPECT_EQ(UnA, 225);
    Modele(4).recupererPoste[2]();
    EXPECT_EQ(reglagesPDS.angleCaracteristique, 76);
    EXPECT_EQ(reglagesPDS.resistanceDesireeHT, 70);
    EXPECT_EQ(reglagesPDS.teleactionVerrouillage, 0);
    EXPECT_EQ(xLigne, 35);
    // Saving again replaces the earlier copy, so 80 has to come back and not 76.
    reglagesPDS.angleCaracteristique = 80;
    Modele(4).sauverPoste[2]();
    Modele(4).recupererPoste[2]();
    EXPECT_EQ(reglagesPDS.angleCaracteristique, 80);
}

TEST_F(SuperpositionPDS, CaracteristiqueDuPosteTelleQueConstruite)
{
    StockerPoste(1);
    Modele(4).construireSuperposition[1]();
    const TracePoste& t = TracePosteNumero(1);
    // At y = 10 a line at 75 degrees has x = 10 / tan 75 = 2.68. The first zone extends 1.2 x 20 =
    // 24 to each side of it, which gives 26.68 and -21.32.
    AttendreSegment(t.segments[1], 26.68, 10, -21.32, 10);
    // These sides run at 75 degrees from y = -8 (X4) to y = 30 (X3), where x moves by -2.14 and
    // +8.04. They cross the axis at 40 / 2 = 20 for element 9, 20 + 2 x 6 = 32 for 13, 1.2 x 20 =
    // 24 for 17 and 1.2 x 32 = 38.4 for 21.
    AttendreSegment(t.segments[9], 17.86, -8, 28.04, 30);
    AttendreSegment(t.segments[13], 29.86, -8, 40.04, 30);
    AttendreSegment(t.segments[17], 21.86, -8, 32.04, 30);
    AttendreSegment(t.segments[21], 36.26, -8, 46.44, 30);
    // The directional passes through the origin at right angles to the line, 75 - 90 = -15
    // degrees, so its ends are opposite points.
    AttendreSegment(t.segments[25], 33.59, -9.00, -33.59, 9.00);
    for (int i = 5; i <= 8; ++i) AttendreSegment(t.segments[i], 0, 0, 0, 0);
    for (int i = 1; i <= 25; ++i) {
        EXPECT_EQ(t.segments[i].styleTrait, 0) << i;
        EXPECT_EQ(t.segments[i].epaisseurTrait, 1) << i;
    }
    EXPECT_EQ(t.segments[1].couleur, ZONES);
    EXPECT_EQ(t.segments[13].couleur, ANTIPOMPAGE);
    EXPECT_EQ(t.segments[21].couleur, MONO);
    EXPECT_EQ(t.segments[25].couleur, DIRECTIONNEL);
    // xmin is the left side of the widest outline at y = -8, that is -38.4 - 2.14. ymin is the end
    // of the directional, which lies lower than X4 at -8.
    EXPECT_NEAR(t.cadre.xmin, -40.54, 0.005);
    EXPECT_NEAR(t.cadre.xmax, 46.44, 0.005);
    EXPECT_NEAR(t.cadre.ymax, 30, 0.005);
    EXPECT_NEAR(t.cadre.ymin, -9.00, 0.005);
    // The working settings hold the poste's values after the build.
    EXPECT_EQ(reglagesPDS.facteurReportMonophase, 1.2);
    EXPECT_EQ(rapportImpedance, 2);
}

TEST_F(SuperpositionPDS, PlacementSelonLaDisposition)
{
    StockerPoste(1);
    // The shift applied to poste 1 is given in the line record of poste 2.
    lignesPostes[2].rLigne = 5;
    lignesPostes[2].xLigne = 20;
    // From the unplaced point (17.86, -8), disposition 2 negates it and adds (5, 20), 4 only
    // negates it and 3 only adds (5, 20). The order counts, since the checks after the loop read
    // the last build.
    const struct {
        int16_t disposition;
        double re, im;
    } cas[] = {{2, -12.86, 28}, {4, -17.86, 8}, {3, 22.86, 12}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.disposition);
        dispositionPoste1 = c.disposition;
        // Built twice: the placing never accumulates.
        Modele(4).construireSuperposition[1]();
        Modele(4).construireSuperposition[1]();
        const TracePoste& t = TracePosteNumero(1);
        EXPECT_NEAR(t.segments[9].debut.re, c.re, 0.005);
        EXPECT_NEAR(t.segments[9].debut.im, c.im, 0.005);
    }
    // Shifted only: the empty elements end at the placed origin.
    EXPECT_NEAR(TracePosteNumero(1).segments[5].fin.re, 5, 1e-12);
    EXPECT_NEAR(TracePosteNumero(1).segments[5].fin.im, 20, 1e-12);
}

TEST_F(SuperpositionPDS, LigneDAngleNulEtAngleCaracteristiqueNul)
{
    StockerPoste(2);
    // With a line angle of zero the directional shrinks to a point and the build goes on.
    lignesPostes[2].phiLigne = 0;
    Modele(4).construireSuperposition[2]();
    AttendreSegment(TracePosteNumero(2).segments[25], 0, 0, 0, 0);

    // A zero characteristic angle stops the build after the directional segment.
    reglagesPDSPostes[2].angleCaracteristique = 0;
    lignesPostes[2].phiLigne = vb::DegresEnRadians(75);
    // Element 9 is kept from the previous build, which was complete. Finding it unchanged
    // afterwards shows that the failed build stopped before reaching it.
    const Segment avant = TracePosteNumero(2).segments[9];
    Modele(4).construireSuperposition[2]();
    EXPECT_EQ(codeErreurSuperposition, 11);
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{" erreur166"});
    EXPECT_NEAR(TracePosteNumero(2).segments[25].debut.re, 33.59, 0.005);
    EXPECT_EQ(TracePosteNumero(2).segments[9].debut.re, avant.debut.re);
}

TEST_F(SuperpositionPDS, DessinAuxCouleursDuPosteSelonSesCategories)
{
    StockerPoste(2);
    Modele(4).construireSuperposition[2]();
    tracesPostes[2].afficher[3] = 0; // single-phase start-up hidden: elements 17 to 24
    Modele(4).dessinerSuperposition[2]();
    // The 17 elements left include the empty ones 5 to 8, which are counted like the others.
    ASSERT_EQ(nbSegmentsTraces, 25 - 8);
    for (int i = 1; i <= nbSegmentsTraces; ++i) EXPECT_EQ(segmentsTraces[i].couleur, POSTE2);

    // The line image's colour is compared first: zones in that colour follow flag 1.
    EffacerElementsTraces();
    // Once the image shares the zones' colour, hiding flag 1 removes four elements although the
    // other flags are on. The poste is built again because each segment keeps the colour it was
    // built with.
    couleurImageLigne = ZONES;
    tracesPostes[2].afficher[3] = -1;
    tracesPostes[2].afficher[1] = 0;
    Modele(4).construireSuperposition[2]();
    Modele(4).dessinerSuperposition[2]();
    EXPECT_EQ(nbSegmentsTraces, 25 - 4);
}

// Based on the printing fixture, since this test needs an open page and no traces.
class PageSuperposeePDS : public EtudeImprimee {};

TEST_F(PageSuperposeePDS, ReglagesDuPoste)
{
    StockerPoste(2);
    // A zero ko leaves its row with the label alone.
    reglagesPDSPostes[2].koReglage = 0;
    reglagesPDSPostes[2].angleCaracteristique = 78;
    OuvrirPage1();
    cadreReglages = {0, 20, 40, 170, 100};
    plateforme::Printer().CurrentY = 45;
    Modele(4).imprimerSuperposition[2]();
    const QString t = Terminer();
    EXPECT_TRUE(t.contains("Protection PDS"));
    EXPECT_EQ(Ligne(t, "Resistance maximale"), QStringLiteral("Resistance maximale detectable 20 \u2126/b 40 \u2126/b"));
    EXPECT_TRUE(t.contains("Reglages des zones"));
    EXPECT_EQ(Ligne(t, "premiere zone"), QStringLiteral("Reactance de premiere zone 5 \u2126/ph 10 \u2126/ph"));
    EXPECT_EQ(Ligne(t, "(amont): X4"), QStringLiteral("Reactance de quatrieme zone (amont): X4 4 \u2126/ph 8 \u2126/ph"));
    EXPECT_EQ(Ligne(t, "Coefficient de terre"), QStringLiteral("Coefficient de terre"));
    EXPECT_EQ(Ligne(t, "Argument de la ligne"), QStringLiteral("Argument de la ligne 78 °"));
    // The ratio is the same on both sides: 20 / 5 in BT and 40 / 10 in HT.
    EXPECT_EQ(Ligne(t, "Rapport R/X"), QStringLiteral("Rapport R/X 4"));
    EXPECT_EQ(reglagesPDS.reactancesZonesBTHT[3].bt, 15); // derived from the stored HT value
}
