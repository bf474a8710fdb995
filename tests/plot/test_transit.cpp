// The load-area drawing: transformer reactances, reach limits, line image, 30-degree lines, named
// points and the outline of the load area by link type and impossible corners.
#include "etude/etat_ligne.h"
#include "plateforme/fenetres.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "plot/etiquettes.h"
#include "plot/trace.h"
#include "plot/transit.h"
#include "plot/zonetransit.h"
#include "etude/etat.h"
#include "etude/etat_demarre.h"
#include "shell/frmdemarre.h"
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <gtest/gtest.h>
#include <cmath>
#include <vector>

namespace {

const double PI = 3.14159265358979;

Complexe Pt(double x, double y)
{
    Complexe z;
    DefinirComplexe(z, x, y);
    return z;
}

// The main window loaded (its case click only redraws), its view -300..300 ohms.
class TransitTest : public ::testing::Test {
protected:
    // The order matters: the drawing area is taken from the loaded form, and the view is then set
    // on that area. Each legend item gets its own colour, which lets Segments tell the drawings
    // apart.
    void SetUp() override
    {
        transitsCalcules = -1;
        f = plateforme::Charger<frmDemarre>();
        zoneTrace = f->imgCaracteristique;
        DefinirVue(-300, 300, 600, -600);
        afficherTransit = afficherImageLigne = afficherDroites30 = -1;
        couleurTransit = 0x0000FF;
        couleurImageLigne = 0x00FF00;
        couleurDroites30 = 0xFF0000;
    }
    // Presses the toggles without their own redraw.
    void Bascules(bool points, bool noms, bool cercles)
    {
        // The blockers silence the toggles until this function returns, so the caller must run
        // TracerTransit itself to see the new state.
        QSignalBlocker a(f->chkpoints), b(f->chklabels), c(f->chkcercles);
        f->chkpoints->setChecked(points);
        f->chklabels->setChecked(noms);
        f->chkcercles->setChecked(cercles);
    }
    QStringList Etiquettes() const
    {
        QStringList l;
        // Starts at 1 because slot 0 is the template, and skips slots that hold no label.
        for (int16_t i = 1; i <= f->picText->Borne(); ++i)
            if (Etiquette* e = (*f->picText)[i]) l << e->Caption();
        return l;
    }
    // Segments of one colour and style, in drawing order.
    std::vector<Segment> Segments(int32_t couleur, int16_t style) const
    {
        // Returns copies, so a result stays usable after a later redraw has rebuilt the global
        // list.
        std::vector<Segment> r;
        for (int i = 1; i <= nbSegmentsTraces; ++i)
            if (segmentsTraces[i].couleur == couleur && segmentsTraces[i].styleTrait == style) r.push_back(segmentsTraces[i]);
        return r;
    }
    // Null until SetUp has loaded the form.
    frmDemarre* f = nullptr;
};

// The 225 kV interconnection of the load-area computation: 200 / 245 kV, 1500 A, 30 ohm at 75 degrees.
void Interconnexion225kV()
{
    // Fills the globals the computation reads, then runs it, so pointsTransit holds computed
    // corners when the test goes on. The voltages are phase-to-earth values, 200 / sqrt(3) = 115.5
    // and 245 / sqrt(3) = 141.5 kV, and the line is about 7.76 + j28.98 ohms.
    typeLigne = 0;
    typeLiaison = 0;
    modeReport = 2;
    Itmax = 1500;
    CRt = CRm = 1;
    tensionSimpleMin = 200 / std::sqrt(3.0);
    tensionSimpleMax = 245 / std::sqrt(3.0);
    zLigne = 30;
    phiLigne = 75 * PI / 180;
    rLigne = 30 * std::cos(phiLigne);
    xLigne = 30 * std::sin(phiLigne);
    ligneCalculee = -1; // as the line computation leaves it
    CalculerZoneTransit();
}

// Checks one recorded arc, numbered from 1 in drawing order. A fatal check here only leaves this
// helper, not the calling test.
void AttendreArc(int i, const Complexe& centre, const Complexe& debut, const Complexe& fin)
{
    SCOPED_TRACE(i);
    // Stops before reading past the recorded arcs.
    ASSERT_LE(i, nbArcsTraces);
    const Arc& a = arcsTraces[i];
    EXPECT_NEAR(a.centre.re, centre.re, 1e-6);
    EXPECT_NEAR(a.centre.im, centre.im, 1e-6);
    EXPECT_NEAR(a.debut.re, debut.re, 1e-6);
    EXPECT_NEAR(a.debut.im, debut.im, 1e-6);
    EXPECT_NEAR(a.fin.re, fin.re, 1e-6);
    EXPECT_NEAR(a.fin.im, fin.im, 1e-6);
}

} // namespace

TEST_F(TransitTest, ReactancesDesTransformateursDuCoteDuRelaisAChaqueRedessin)
{
    XAM = 15;
    XAV = 20;
    XAZ = 30;
    zLigne = 10;
    typeLiaison = 3;
    pointsTransit[1] = Pt(50, 0);
    struct Cas {
        int16_t position;
        // The relay's position permutes the three reactances: position 1 swaps upstream and
        // downstream, position 2 brings the third winding upstream and moves the other two along.
        float amont, aval, tiers;
    } cas[] = {{0, 15, 20, 30}, {1, 20, 15, 30}, {2, 30, 15, 20}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.position);
        positionProtection = c.position;
        // An impossible value in all three shows that every redraw derives them again from XAM,
        // XAV and XAZ.
        xTransfoAmont = xTransfoAval = xTransfoTiers = -1; // what an end dialog may have left
        TracerTransit();
        EXPECT_EQ(xTransfoAmont, c.amont);
        EXPECT_EQ(xTransfoAval, c.aval);
        EXPECT_EQ(xTransfoTiers, c.tiers);
        const auto limites = Segments(couleurTransit, 2);
        // Exactly two after each pass also shows that a redraw replaces the recorded segments
        // rather than adding to them.
        ASSERT_EQ(limites.size(), 2u);
        // Upper reach limit at position 0: (0.9 * 10 + 0.8 * 20) / 1.15 = 21.739 ohms. The lower
        // one is -0.8 * 15 / 1.15 = -10.435. At position 2 they become 18.261 and -20.870. The
        // reactances are floats, hence the wider tolerance.
        EXPECT_NEAR(limites[0].debut.im, (0.9 * 10 + 0.8 * c.aval) / 1.15, 1e-4);
        EXPECT_NEAR(limites[1].debut.im, -0.8 * c.amont / 1.15, 1e-4);
        EXPECT_DOUBLE_EQ(limites[0].debut.re, -300);
        EXPECT_DOUBLE_EQ(limites[0].fin.re, 300);
    }
    // Going back to the first position must give the first limits again, with nothing kept from
    // position 2.
    positionProtection = 0;
    TracerTransit();
    EXPECT_NEAR(Segments(couleurTransit, 2)[0].debut.im, 21.739, 1e-3);
    EXPECT_NEAR(Segments(couleurTransit, 2)[1].debut.im, -10.435, 1e-3);
}

TEST_F(TransitTest, Interconnexion225kVAvecSesPointsNommes)
{
    Interconnexion225kV();
    // The six-arc outline below applies only while this corner flag is 0, so the test stops if the
    // computation sets it.
    ASSERT_EQ(angleImpossible1, 0);
    Bascules(false, true, false);
    transitTrace = 0;
    TracerTransit();
    EXPECT_EQ(transitTrace, -1);

    // Line image: dash-dot through the origin at 75 degrees, then the impedance itself, 3 wide.
    const auto image = Segments(couleurImageLigne, 3);
    ASSERT_EQ(image.size(), 1u);
    // The ratio gives the line's slope wherever the view cuts it, so the test does not depend on
    // the end point.
    EXPECT_NEAR(image[0].debut.im / image[0].debut.re, std::tan(phiLigne), 1e-9);
    const auto impedance = Segments(couleurImageLigne, 0);
    ASSERT_EQ(impedance.size(), 1u);
    EXPECT_EQ(impedance[0].epaisseurTrait, 3);
    EXPECT_NEAR(impedance[0].fin.re, rLigne, 1e-9);
    EXPECT_NEAR(impedance[0].fin.im, xLigne, 1e-9);
    // The 30-degree lines across the view.
    const auto droites = Segments(couleurDroites30, 3);
    ASSERT_EQ(droites.size(), 2u);
    EXPECT_NEAR(droites[0].fin.im, 300 * std::tan(PI / 6), 1e-9);
    // The tangent of 150 degrees is negative, so the second line ends at -173.2 on the right edge
    // while the first ends at +173.2.
    EXPECT_NEAR(droites[1].fin.im, 300 * std::tan(5 * PI / 6), 1e-9);

    const auto& P = pointsTransit;
    const Complexe O = Pt(0, 0), ZL = Pt(rLigne, xLigne);
    // The factors that place the centres of arcs 5 and 6 along the line impedance. The 1/3 of the
    // squared voltages cancels: k1 = 60025 / 20025 = 2.9975 and k2 = 40000 / 20025 = 1.9975, so
    // they differ by exactly 1.
    const double k1 = tensionSimpleMax * tensionSimpleMax /
                      (tensionSimpleMax * tensionSimpleMax - tensionSimpleMin * tensionSimpleMin);
    const double k2 = tensionSimpleMin * tensionSimpleMin /
                      (tensionSimpleMax * tensionSimpleMax - tensionSimpleMin * tensionSimpleMin);
    ASSERT_EQ(nbArcsTraces, 6);
    // The arcs are not recorded in outline order, but end to end they close it: corner 2 to 6, 5,
    // 1, 3, 4 and back to 2.
    AttendreArc(1, O, P[2], P[6]);
    AttendreArc(2, O, P[5], P[1]);
    AttendreArc(3, ZL, P[4], P[2]);
    AttendreArc(4, ZL, P[1], P[3]);
    AttendreArc(5, Pt(rLigne * k1, xLigne * k1), P[3], P[4]);
    AttendreArc(6, Pt(-rLigne * k2, -xLigne * k2), P[6], P[5]);
    // A fixed number checks the computation itself; the arc checks alone would accept any corners,
    // since they compare with pointsTransit.
    EXPECT_NEAR(P[3].module, 94.301, 1e-3);

    const QStringList noms = Etiquettes();
    // Six corners but only four centre names, because arcs 1 and 2 share the origin and arcs 3 and
    // 4 share the end of the line impedance.
    for (const char* n : {"N1", "N2", "N3", "N4", "N5", "N6", "C1", "C2", "C3", "C4"})
        EXPECT_TRUE(noms.contains(n)) << n;
    EXPECT_FALSE(noms.contains("N7"));
}

TEST_F(TransitTest, CoinsImpossiblesDeLInterconnexion)
{
    Interconnexion225kV();
    // Forced after the computation, which left it at 0, to reach the other outline with the same
    // corners.
    angleImpossible1 = -1;
    Bascules(true, true, true);
    TracerTransit();
    const Complexe O = Pt(0, 0), ZL = Pt(rLigne, xLigne);
    ASSERT_EQ(nbArcsTraces, 2);
    // Two arcs remain, from corner 2 to 1 around the origin and back around the line impedance, so
    // the outline is still closed.
    AttendreArc(1, O, pointsTransit[2], pointsTransit[1]);
    AttendreArc(2, ZL, pointsTransit[1], pointsTransit[2]);
    const QStringList noms = Etiquettes();
    EXPECT_TRUE(noms.contains("N1") && noms.contains("N2") && noms.contains("C1") && noms.contains("C2"));
    EXPECT_FALSE(noms.contains("N3") || noms.contains("C3") || noms.contains("C4"));
}

TEST_F(TransitTest, ContourDesLiaisonsDeCentraleSelonLesCoinsImpossibles)
{
    tensionSimpleMin = 200 / std::sqrt(3.0);
    tensionSimpleMax = 245 / std::sqrt(3.0);
    Pmax = 300;
    rLigne = 8;
    xLigne = 29;
    const double v2 = tensionSimpleMax * tensionSimpleMax, u2 = tensionSimpleMin * tensionSimpleMin;
    const Complexe O = Pt(0, 0), ZL = Pt(rLigne, xLigne);
    // The same two centres as on an interconnection, here from 8 + j29 ohms: A1 is about (23.98,
    // 86.93) and A2 about (-15.98, -57.93).
    const Complexe A1 = Pt(rLigne * v2 / (v2 - u2), xLigne * v2 / (v2 - u2));
    const Complexe A2 = Pt(-rLigne * u2 / (v2 - u2), -xLigne * u2 / (v2 - u2));
    // With u2 = 13333.3 and Pmax = 300, d = 66.67 ohms. The power-limit arc is centred at d from
    // the plant end, and at 8 - 66.67 = -58.67 ohms on R from the substation end.
    const double d = 1.5 * u2 / Pmax;
    // Corners 1 below 3 and 5 below 2 from the plant end; the reverse from the substation end.
    const std::array<Complexe, 9> bas = {Pt(0, 0),  Pt(98, 59),  Pt(98, -59), Pt(94, 66), Pt(42, 158),
                                         Pt(38, -108), Pt(-35, -129), Pt(98, 59), Pt(98, -59)};
    const std::array<Complexe, 9> haut = {Pt(0, 0),   Pt(98, 59),  Pt(98, -59), Pt(94, 40), Pt(42, 158),
                                          Pt(38, -40), Pt(-35, -129), Pt(98, 59), Pt(98, -59)};
    struct Attendu {
        Complexe centre;
        int debut, fin;
    };
    // With angleImpossible2 set, the first arc runs straight to corner 4 and the other starts at
    // 6, whatever angleImpossible3 says. With only angleImpossible3 set, corner 5 is dropped and 6
    // takes its place. When the corners are in the wrong order for the link type, both arcs around
    // the origin or the line impedance disappear.
    struct Cas {
        int16_t liaison, ai2, ai3;
        const std::array<Complexe, 9>* points;
        std::vector<Attendu> arcs;
    } cas[] = {
        {1, 0, 0, &bas, {{O, 1, 3}, {O, 5, 2}, {A1, 3, 4}, {A2, 6, 5}, {Pt(d, 0), 2, 1}}},
        {1, 0, -1, &bas, {{O, 1, 3}, {O, 6, 2}, {A1, 3, 4}, {Pt(d, 0), 2, 1}}},
        {1, 0, -1, &haut, {{A1, 3, 4}, {Pt(d, 0), 2, 1}}},
        {1, -1, 0, &bas, {{O, 1, 4}, {O, 6, 2}, {Pt(d, 0), 2, 1}}},
        {1, -1, -1, &bas, {{O, 1, 4}, {O, 6, 2}, {Pt(d, 0), 2, 1}}},
        {2, 0, 0, &haut, {{ZL, 1, 3}, {ZL, 5, 2}, {A2, 3, 4}, {A1, 6, 5}, {Pt(rLigne - d, xLigne), 2, 1}}},
        {2, 0, 0, &bas, {{A2, 3, 4}, {A1, 6, 5}, {Pt(rLigne - d, xLigne), 2, 1}}},
        {2, 0, -1, &haut, {{ZL, 1, 3}, {ZL, 6, 2}, {A2, 3, 4}, {Pt(rLigne - d, xLigne), 2, 1}}},
        {2, -1, 0, &haut, {{ZL, 1, 4}, {ZL, 6, 2}, {Pt(rLigne - d, xLigne), 2, 1}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.liaison << " " << c.ai2 << " " << c.ai3 << " "
                                        << (c.points == &bas ? "bas" : "haut"));
        typeLiaison = c.liaison;
        angleImpossible2 = c.ai2;
        angleImpossible3 = c.ai3;
        angleImpossible4 = 0;
        // The corners are written straight into the global without running the computation, so
        // each case draws exactly the set it names.
        std::copy(c.points->begin(), c.points->end(), pointsTransit.begin());
        TracerTransit();
        // A mismatch ends the test here, so the loop below never pairs an arc with the wrong
        // expectation.
        ASSERT_EQ(nbArcsTraces, static_cast<int>(c.arcs.size()));
        for (size_t i = 0; i < c.arcs.size(); ++i)
            AttendreArc(static_cast<int>(i) + 1, c.arcs[i].centre, pointsTransit[c.arcs[i].debut],
                        pointsTransit[c.arcs[i].fin]);
        EXPECT_TRUE(Segments(couleurDroites30, 3).empty()); // 30-degree lines on interconnections only
    }
}

TEST_F(TransitTest, PointsDUneLiaisonDeCentraleSansDoublons)
{
    typeLiaison = 1;
    tensionSimpleMin = 200 / std::sqrt(3.0);
    tensionSimpleMax = 245 / std::sqrt(3.0);
    Pmax = 300;
    angleImpossible2 = angleImpossible3 = angleImpossible4 = 0;
    // Corners 7 and 8 repeat corners 1 and 2 exactly, so naming them would stack two labels on one
    // spot.
    const std::array<Complexe, 9> p = {Pt(0, 0),  Pt(98, 59),   Pt(98, -59), Pt(94, 66), Pt(42, 158),
                                       Pt(38, -108), Pt(-35, -129), Pt(98, 59), Pt(98, -59)};
    std::copy(p.begin(), p.end(), pointsTransit.begin());
    Bascules(true, true, false);
    TracerTransit();
    const QStringList noms = Etiquettes();
    for (const char* n : {"N1", "N2", "N3", "N4", "N5", "N6", "C2", "C3", "C4"}) EXPECT_TRUE(noms.contains(n)) << n;
    EXPECT_FALSE(noms.contains("N7") || noms.contains("N8"));
    // Crosses of corner points in the line-image colour, without names while only the points are asked.
    Bascules(true, false, false);
    TracerTransit();
    // The pattern needs a digit after the letter, so axis names and tick values do not match it.
    EXPECT_TRUE(Etiquettes().filter(QRegularExpression("^[NC]\\d")).isEmpty());
    int croix = 0;
    // Corner 4 at (42, 158) lies off both axes, so no tick cross can be mistaken for it. One match
    // means it was drawn once and that the earlier redraw's crosses were cleared.
    for (int i = 1; i <= nbPointsTraces; ++i)
        if (std::fabs(pointsTraces[i].re - 42) < 1e-9 && std::fabs(pointsTraces[i].im - 158) < 1e-9) ++croix;
    EXPECT_EQ(croix, 1);
}

TEST_F(TransitTest, DepartClientUnCercleEtSonCentre)
{
    typeLiaison = 3;
    // Only this corner matters for a customer feeder: the area is a full circle of radius 120
    // around the origin, recorded as an arc whose start and end coincide.
    pointsTransit[1] = Pt(120, 0);
    Bascules(true, true, true);
    TracerTransit();
    ASSERT_EQ(nbArcsTraces, 1);
    AttendreArc(1, Pt(0, 0), pointsTransit[1], pointsTransit[1]);
    const QStringList noms = Etiquettes();
    EXPECT_TRUE(noms.contains("C"));
    // Corner names stay away even though the names toggle is pressed; only the centre is labelled.
    EXPECT_TRUE(noms.filter(QRegularExpression("^N\\d")).isEmpty());
}

TEST_F(TransitTest, SeulsLesAxesEnSuperpositionOuSansLegende)
{
    // Valid corners are computed first, so missing arcs below come from the mode or the legend and
    // not from missing data.
    Interconnexion225kV();
    modeSuperposition = -1;
    transitTrace = 0;
    TracerTransit();
    // The two segments are the axes.
    EXPECT_EQ(nbSegmentsTraces, 2);
    EXPECT_EQ(nbArcsTraces, 0);
    // In superposition the flag stays untouched, so the load area does not count as drawn.
    EXPECT_EQ(transitTrace, 0);

    modeSuperposition = 0;
    // With the whole legend off, the pressed toggles must add neither points nor names.
    afficherTransit = afficherImageLigne = afficherDroites30 = 0;
    Bascules(true, true, true);
    TracerTransit();
    EXPECT_EQ(nbSegmentsTraces, 2);
    EXPECT_EQ(nbArcsTraces, 0);
    EXPECT_EQ(nbPointsTraces > 0, true); // the axis ticks only
    EXPECT_FALSE(Etiquettes().contains("N1"));
    // Set even though nothing of the load area is visible: it records that the normal pass ran,
    // not that something was drawn.
    EXPECT_EQ(transitTrace, -1);
}
