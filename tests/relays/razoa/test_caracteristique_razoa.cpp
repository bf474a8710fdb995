/*
 * The tests draw the RAZOA start-up shape, power-swing band and zones from global settings, then
 * compare the points left in the arcs and segments arrays with geometry worked out independently
 * in polar form. Preparer has to run before a draw, since settings, plot arrays and drawn counts
 * are shared globals that survive from one case to the next. Changes particular to a case go
 * between Preparer and the draw. Some slots are left blank but still count as drawn, so the tests
 * check positions, blanks and totals together.
 */
#include "etude/etat_ligne.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "relays/razoa/caracteristique_razoa.h"
#include "relays/razoa/etat.h"
#include "etude/etat_demarre.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

// The five values differ from one another, so a colour found on an arc or segment tells which kind
// of element it belongs to.
constexpr int32_t AP = 0x0000FF, MO = 0x00FF00, TR = 0xFF0000, ZO = 0x00FFFF, DI = 0xFF00FF;

// Zf 20, Zr 4 ohm HT (settable: A = 10, B = 5 at In 1 A), zones X 8, 16, 24 and R 10, 20, 30 ohm HT.
void Preparer(int16_t mode, int16_t circulaire, int16_t antipompage = -1)
{
    auto& r = reglagesRAZOA;
    // Clearing first leaves at zero whatever is not set below, so nothing from an earlier test
    // reaches the draw.
    r = {};
    r.razoaZfDesireBT = 10;
    r.razoaZrDesireBT = 2;
    r.angleCaracteristique = 60;
    r.caracteristiqueCirculaire = circulaire;
    // Exactly one shape is in service here, with -1 as true; a test wanting neither must clear
    // this flag afterwards.
    r.caracteristiqueLenticulaire = circulaire ? 0 : -1;
    r.protectionAntipompee = antipompage;
    r.impedanceZ2 = 10;
    r.reactancesZones[1].regleeBT = 4;
    r.reactancesZones[2].regleeBT = 8;
    r.reactancesZones[3].regleeBT = 12;
    r.razoaRRegle = 5, r.razoaR2Regle = 10, r.razoaR3Regle = 15;
    rapportImpedance = 2;
    courantSecondaireTC = 1;
    // With coefficientReport at 3, this gives the single-phase factor 1.5 / 3 = 0.5 that the tests
    // expect in case 1.
    CRm = 1.5;
    coefficientReport = 3;
    modeReport = mode;
    couleurAntipompage = AP;
    couleurMonophase = MO;
    couleurTriphase = TR;
    couleurZones = ZO;
    couleurDirectionnel = DI;
    afficherAntipompage = afficherMonophase = afficherTriphase = afficherZones = afficherDirectionnel = -1;
    EffacerElementsTraces();
    for (auto& a : arcs) a = Arc{};
    for (auto& s : segments) s = Segment{};
}

Complexe P(double m, double degres)
{
    return {m * std::cos(degres * vb::PI / 180), m * std::sin(degres * vb::PI / 180), 0, 0};
}

void Proche(const Complexe& a, const Complexe& b, const char* quoi)
{
    EXPECT_NEAR(a.re, b.re, 1e-9) << quoi;
    EXPECT_NEAR(a.im, b.im, 1e-9) << quoi;
}

double Distance(const Complexe& a, const Complexe& b) { return std::hypot(a.re - b.re, a.im - b.im); }

// The colour is left out on purpose of the test: a blank slot can still carry one, as arcs[2] does
// in case 0.
bool Blanc(const Arc& a) { return a.centre.re == 0 && a.centre.im == 0 && a.debut.re == 0 && a.fin.im == 0; }

} // namespace

TEST(CaracteristiqueRAZOA, CercleMultiphaseOuMonophaseSelonLeCasDeCharge)
{
    Preparer(0, -1);
    TracerCaracteristiqueRAZOA();
    // Case 0 scales by 2 / sqrt(3) and turns the 60 degree axis to 90: a is about 23.09 and b
    // about 4.62, so the centre lies at 9.24 and the radius is 13.86.
    const double a = 2 * 20 / std::sqrt(3.0), b = 2 * 4 / std::sqrt(3.0);
    Proche(arcs[1].centre, P((a - b) / 2, 90), "centre");
    Proche(arcs[1].debut, P(a, 90), "debut");
    // Start and end coincide because the arc is a full circle.
    Proche(arcs[1].fin, P(a, 90), "fin");
    EXPECT_EQ(arcs[1].couleur, TR);
    EXPECT_TRUE(Blanc(arcs[2]));
    EXPECT_EQ(arcs[2].couleur, MO);
    EXPECT_EQ(reglagesRAZOA.razoaZfDesireHT, 20);
    // Arcs 1, 2 (the blank too) and 9 to 15; segments 1 to 10.
    EXPECT_EQ(nbArcsTraces, 9);
    EXPECT_EQ(nbSegmentsTraces, 10);

    Preparer(1, -1);
    TracerCaracteristiqueRAZOA();
    EXPECT_TRUE(Blanc(arcs[1]));
    EXPECT_EQ(arcs[1].couleur, MO);
    const double k = 1.5 / 3;
    // In case 1 the axis stays at 60 degrees: the tip is at 20, the centre at 8, and the radius is
    // therefore 12.
    Proche(arcs[2].debut, P(2 * k * 20, 60), "monophase");
    Proche(arcs[2].centre, P(k * (20 - 4), 60), "centre monophase");
    EXPECT_EQ(arcs[2].couleur, MO);

    // With Zr = 0 the circle passes through the origin.
    Preparer(0, -1);
    reglagesRAZOA.razoaZrDesireBT = 0;
    TracerCaracteristiqueRAZOA();
    EXPECT_NEAR(Distance(arcs[1].centre, arcs[1].debut), Distance(arcs[1].centre, Complexe{}), 1e-9);
}

TEST(CaracteristiqueRAZOA, LaLentilleEstUnContourFerme)
{
    for (int16_t mode : {0, 1}) {
        Preparer(mode, 0);
        arcs[1].centre.re = 77; // an earlier circle: kept, not drawn
        TracerCaracteristiqueRAZOA();
        // Slots 3 to 5 hold the multiphase lens and 6 to 8 the single-phase one; the group not in
        // use is blanked.
        const int premier = mode == 1 ? 6 : 3, blanc = mode == 1 ? 3 : 6;
        const Arc &cap = arcs[premier], &gauche = arcs[premier + 1], &droite = arcs[premier + 2];
        Proche(cap.fin, gauche.debut, "P'");
        Proche(gauche.fin, droite.debut, "Q");
        Proche(droite.fin, cap.debut, "P");
        const double k = mode == 1 ? 0.5 : 1 / std::sqrt(3.0);
        const double theta = mode == 1 ? 60 : 90;
        // Case 1 gives a = 20 and b = 4, hence a cap radius of 6.67 and side radii of 24 / sqrt(2)
        // = 16.97.
        const double a = 2 * k * 20, b = 2 * k * 4;
        Proche(gauche.fin, P(-b, theta), "back point");
        EXPECT_NEAR(Distance(cap.centre, cap.debut), a / 3, 1e-9);
        EXPECT_NEAR(Distance(gauche.centre, gauche.debut), (a + b) / std::sqrt(2.0), 1e-9);
        EXPECT_NEAR(Distance(gauche.centre, gauche.fin), (a + b) / std::sqrt(2.0), 1e-9);
        EXPECT_NEAR(Distance(droite.centre, droite.debut), (a + b) / std::sqrt(2.0), 1e-9);
        // The cap's circle passes through the tip.
        EXPECT_NEAR(Distance(cap.centre, P(a, theta)), a / 3, 1e-9);
        EXPECT_EQ(cap.couleur, mode == 1 ? MO : TR);
        for (int i = blanc; i < blanc + 3; ++i) EXPECT_TRUE(Blanc(arcs[i])) << i;
        EXPECT_EQ(arcs[1].centre.re, 77);
        EXPECT_EQ(nbArcsTraces, 3 + 3 + 7);
    }
}

TEST(CaracteristiqueRAZOA, BandesDAntipompageEtZones)
{
    Preparer(0, -1);
    TracerCaracteristiqueRAZOA();
    // The inner arc is a half circle of radius 10 centred 10 along the 80 degree axis, so its ends
    // lie at 14.14, 45 degrees either side: 35 and 125.
    const double z2 = 10, r2 = std::sqrt(2.0);
    Proche(arcs[9].centre, P(z2, 80), "U");
    Proche(arcs[9].debut, P(r2 * z2, 35), "I35");
    Proche(arcs[9].fin, P(r2 * z2, 125), "I125");
    Proche(arcs[10].centre, P(z2, -100), "L");
    // The outer contour is the inner one enlarged by 1.25, here 17.68 from the origin.
    Proche(arcs[12].debut, P(1.25 * r2 * z2, -145), "O-145");
    Proche(segments[1].debut, P(r2 * z2, 35), "s1");
    Proche(segments[1].fin, P(r2 * z2, -55), "s1 fin");
    Proche(segments[4].fin, P(1.25 * r2 * z2, -145), "s4");
    EXPECT_EQ(segments[3].couleur, AP);
    // Zone 2: half circle on the diagonal to (R2, X2), then its two sides dashed.
    Proche(arcs[14].centre, {10, 8, 0, 0}, "zone 2");
    // The ends (0, 16) and (20, 0) are opposite each other about the centre (10, 8), so the circle
    // also passes through the origin and (20, 16).
    Proche(arcs[14].debut, {0, 16, 0, 0}, "zone 2 debut");
    Proche(arcs[14].fin, {20, 0, 0, 0}, "zone 2 fin");
    Proche(segments[7].debut, {0, 16, 0, 0}, "X2");
    Proche(segments[7].fin, {20, 16, 0, 0}, "X2 fin");
    Proche(segments[8].debut, {20, 0, 0, 0}, "R2");
    EXPECT_EQ(segments[8].styleTrait, 1);
    EXPECT_EQ(arcs[14].styleTrait, 0);
    // The draw also writes the HT values back into the settings: 10 x 2 = 20 here, 12 x 2 = 24
    // below.
    EXPECT_EQ(reglagesRAZOA.razoaR2RegleHT, 20);
    EXPECT_EQ(reglagesRAZOA.reactancesZones[3].regleeHT, 24);

    // Without power-swing blocking after a relay with it: blanks, nothing of the old band left.
    Preparer(0, -1, 0);
    arcs[9].centre.re = 5;
    segments[2].debut.re = 5;
    TracerCaracteristiqueRAZOA();
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(segments[i].debut.re, 0) << i;
        EXPECT_TRUE(Blanc(arcs[i + 8])) << i;
    }
}

TEST(CaracteristiqueRAZOA, LegendeEtPorteeRegleeEnBoutDePlage)
{
    Preparer(0, -1);
    afficherZones = 0;
    TracerCaracteristiqueRAZOA();
    for (int i = 1; i <= nbArcsTraces; ++i) EXPECT_NE(arcsTraces[i].couleur, ZO);
    for (int i = 1; i <= nbSegmentsTraces; ++i) EXPECT_NE(segmentsTraces[i].couleur, ZO);
    // Of the ten segments, the six zone sides are gone and the four of the power-swing band
    // remain.
    EXPECT_EQ(nbSegmentsTraces, 4);

    // 100 ohm BT at 1 A: the relay is set to 400 / 4.5 ohm BT; the circle is drawn as set.
    Preparer(0, -1);
    reglagesRAZOA.razoaZfDesireBT = 100;
    reglagesRAZOA.razoaZrDesireBT = 20;
    TracerCaracteristiqueRAZOA();
    const double zf = 2 * 400 / 4.5;
    Proche(arcs[1].debut, P(2 * zf / std::sqrt(3.0), 90), "set reach");
    EXPECT_EQ(reglagesRAZOA.razoaZfDesireHT, 200); // the working desired value stays

    // Neither shape: no start-up element is drawn.
    Preparer(0, 0);
    reglagesRAZOA.caracteristiqueLenticulaire = 0;
    TracerCaracteristiqueRAZOA();
    // Only arcs 9 to 15 remain: four for the band and three for the zones.
    EXPECT_EQ(nbArcsTraces, 7);
}
