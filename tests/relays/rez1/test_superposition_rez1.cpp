/*
 * Checks the REZ1 settings of two postes through saving, restoring, plotting and printing. The
 * working settings are globals: a test fills them, saves them under poste 1 or 2, and often
 * overwrites them so that a later result can only come from the saved copy. The builder turns a
 * saved copy into that poste's trace of segments and arcs, and the drawing call appends the shown
 * part of the trace to one common list. The globals outlive a test, so the state a test needs is
 * set before it acts.
 */
#include "etude/etat_ligne.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "print/etat.h"
#include "print/impression_test.h"
#include "relays/commun/poste.h"
#include "relays/modeles.h"
#include "relays/rez1/etat.h"
#include "relays/rez1/superposition_rez1.h"
#include "etude/etat_superposition.h"
#include "support/support.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

constexpr int32_t IL = 0x111111, AP = 0x0000FF, MO = 0x00FF00, TR = 0xFF0000, ZO = 0x00FFFF, DI = 0xFF00FF;
constexpr double E = 1e-4;

// Rp 20, Xp 30, angle 75; every zone X 10, R 3, forward, BCC off; k = CRm / coefficientReport = 1.
void Poste(double decalage)
{
    // The offset moves the zone 1 resistance, its desired reactance and the line resistance, so
    // copies saved with different offsets can be told apart.
    auto& r = reglagesREZ1;
    r = {};
    r.angleCaracteristique = 75;
    r.rpHT = 20, r.xpHT = 30;
    // The BT values are the HT ones over the ratio of 4: 20 / 4 = 5, and 30 / 4 = 7.5, held as the
    // whole number 8.
    r.rpBT = 5, r.xpBT = 8;
    r.reactancesZonesBTHT = {0, 2.5, 10, 2.5, 10, 2.5, 10, 0, 0};
    r.xEHT = 10;
    r.r1HT = 3 + decalage, r.r2HT = r.r3HT = r.rEHT = 3;
    r.rez1DirectionAval = {0, -1, -1, -1, -1};
    r.x1Desire = 2.5 + decalage;
    r.kn1Desire = 0.8f;
    r.t2Desire = 300;
    r.teleactionAcceleration = -1;
    rapportImpedance = 4;
    CRm = 1.5;
    CRt = 1.2;
    coefficientReport = 1.5;
    positionProtection = 0;
    typeLiaison = 0;
    typeLigne = 0;
    rLigne = 5 + decalage;
    xLigne = 20;
}

void Couleurs()
{
    couleurImageLigne = IL;
    couleurAntipompage = AP;
    couleurMonophase = MO;
    couleurTriphase = TR;
    couleurZones = ZO;
    couleurDirectionnel = DI;
    couleurPoste1 = 0x123456;
    couleurPoste2 = 0x654321;
    // Entries 1 to 6 switch the colour categories on, -1 being true. The drawing test relies on
    // entry 5 for the zones and entry 1 for the line image.
    for (int p = 1; p <= 2; ++p) TracePosteNumero(p).afficher = {0, -1, -1, -1, -1, -1, -1};
}

void Point(const Complexe& p, double re, double im)
{
    EXPECT_NEAR(p.re, re, E);
    EXPECT_NEAR(p.im, im, E);
}

} // namespace

TEST(MagasinREZ1, ChaquePosteGardeSaCopieEntiere)
{
    Poste(0);
    // Halfway values tell the rounding rules apart: 72.5 goes to 72 and 73.5 to 74, where rounding
    // halves up would give 73 and 74.
    reglagesREZ1.angleCaracteristique = 72.5f;
    ReglagesREZ1 poste1 = reglagesREZ1;
    AppelerModelePoste(Modele(10).sauverPoste, 1);
    Poste(1);
    reglagesREZ1.angleCaracteristique = 73.5f;
    reglagesREZ1.t2Desire = 450;
    reglagesREZ1.teleactionAcceleration = 0;
    ReglagesREZ1 poste2 = reglagesREZ1;
    CRm = 1.0;
    AppelerModelePoste(Modele(10).sauverPoste, 2);

    // Wiping the working values first means that a restore which did nothing could not pass.
    reglagesREZ1 = {};
    CRm = 0;
    rapportImpedance = 0;
    AppelerModelePoste(Modele(10).recupererPoste, 1);
    poste1.angleCaracteristique = 72; // kept in whole degrees, halves to even
    EXPECT_TRUE(reglagesREZ1 == poste1);
    EXPECT_EQ(CRm, 1.5);
    EXPECT_EQ(rapportImpedance, 4);
    EXPECT_EQ(rLigne, 5);
    AppelerModelePoste(Modele(10).recupererPoste, 2);
    poste2.angleCaracteristique = 74;
    EXPECT_TRUE(reglagesREZ1 == poste2);
    EXPECT_EQ(CRm, 1.0);
    EXPECT_EQ(reglagesREZ1.t2Desire, 450); // the timers stay with their own poste
    AppelerModelePoste(Modele(10).recupererPoste, 1);
    EXPECT_EQ(CRm, 1.5);
    EXPECT_EQ(reglagesREZ1.t2Desire, 300);
    EXPECT_EQ(reglagesREZ1.teleactionAcceleration, -1);
}

TEST(MagasinREZ1, RestaurerAvantToutEnregistrementDonneZero)
{
    // Both stores are emptied because earlier tests may have saved into them. Restoring must then
    // overwrite the filled working values with zeros, not leave them as they were.
    reglagesREZ1Postes = {};
    lignesPostes = {};
    Poste(0);
    RecupererSuperpositionREZ1(1);
    EXPECT_TRUE(reglagesREZ1 == ReglagesREZ1{});
    EXPECT_EQ(rLigne, 0);
}

TEST(SuperpositionREZ1, PompageEtZonesAvecLeFacteurDeResistance)
{
    Couleurs();
    Poste(0);
    SauverSuperpositionREZ1(1);
    dispositionPoste1 = 0;
    Poste(9); // the working values are not what the builder reads
    ConstruireSuperpositionREZ1(1);
    const TracePoste& t = TracePosteNumero(1);
    EXPECT_EQ(t.nbSegments, 24); // 8 + 4 zones of 4 in the union case
    EXPECT_EQ(t.nbArcs, 8);
    // The right side leans at 75 degrees through R = 20: 30 / tan 75 = 8.0385, so it runs from 20
    // - 8.0385 to 20 + 8.0385. The second outline is this one scaled by 0.8: 0.8 x 11.9615 =
    // 9.5692 at X = -24.
    Point(t.segments[1].debut, 11.9615, -30);
    Point(t.segments[1].fin, 28.0385, 30);
    Point(t.segments[5].debut, 9.5692, -24);
    EXPECT_EQ(t.segments[1].styleTrait, 0);
    EXPECT_EQ(t.segments[1].couleur, AP);
    // Forward zone: its bottom corner at the foot of the perpendicular.
    Point(t.segments[9].debut, 2.6795, 10);
    Point(t.segments[9].fin, 5.5839, 9.6434);
    // The zone's right side is the 75 degree line through the origin moved by R = 3: at X = -0.75
    // that gives 3 - 0.75 / tan 75 = 2.7990. The other corners near R = 3 to 5.6 obey the same
    // rule.
    Point(t.segments[10].fin, 2.7990, -0.75);
    Point(t.segments[11].debut, 5.2489, 8.3931);
    Point(t.segments[12].debut, 3.0286, 0.1069);
    EXPECT_EQ(t.segments[9].styleTrait, 2);
    EXPECT_EQ(t.segments[9].couleur, ZO);
    EXPECT_EQ(t.arcs[2].styleTrait, 2);
    // The half-circle counts whole in the box.
    EXPECT_LE(t.cadre.xmin, -3.8367 + E);
    EXPECT_NEAR(t.cadre.ymax, 30, E);
    EXPECT_NEAR(t.cadre.xmax, 28.0385, E);

    // k = 1.2 / 1.5 = 0.8 narrows every resistive reach.
    Poste(0);
    CRm = 1.2;
    SauverSuperpositionREZ1(1);
    ConstruireSuperpositionREZ1(1);
    // Only the reach is scaled, not the slope: 0.8 x 20 - 8.0385 = 7.9615. Scaling the finished
    // point would give 9.5692 instead.
    Point(t.segments[1].debut, 7.9615, -30);
    Point(t.segments[2].fin, -7.9615, 30);
}

TEST(SuperpositionREZ1, PlaceeSelonSaDisposition)
{
    Couleurs();
    Poste(0);
    // Poste 2 gets 4 where poste 1 keeps 5, so the expected points show whose line resistance is
    // used for the shift.
    rLigne = 4;
    xLigne = 20;
    SauverSuperpositionREZ1(2);
    Poste(0);
    SauverSuperpositionREZ1(1);
    struct Cas {
        int16_t disposition;
        double r, x; // where F (2.6795, 10) of zone 1 lands
    };
    // With F = (2.6795, 10) and poste 2's line (4, 20), dispositions 0 and 1 leave F alone, 4
    // negates it, 3 adds the line to give (6.6795, 30), and 2 subtracts F from the line to give
    // (1.3205, 10).
    for (const Cas& c : {Cas{0, 2.6795, 10}, Cas{1, 2.6795, 10}, Cas{4, -2.6795, -10}, Cas{3, 6.6795, 30},
                         Cas{2, 1.3205, 10}}) {
        dispositionPoste1 = c.disposition;
        ConstruireSuperpositionREZ1(1);
        SCOPED_TRACE(c.disposition);
        Point(TracePosteNumero(1).segments[9].debut, c.r, c.x);
    }
    // The disposition is a global, so it is put back for the tests that follow.
    dispositionPoste1 = 0;
}

TEST(SuperpositionREZ1, DessinParGenreDansLaCouleurDuPoste)
{
    Couleurs();
    Poste(0);
    SauverSuperpositionREZ1(1);
    SauverSuperpositionREZ1(2);
    dispositionPoste1 = dispositionPoste2 = 0;
    ConstruireSuperpositionREZ1(1);
    ConstruireSuperpositionREZ1(2);
    EffacerElementsTraces();
    // Without the zones, only the 8 power swing segments of the 24 remain. The arcs all belong to
    // the zones, so none is drawn.
    TracePosteNumero(1).afficher[5] = 0; // poste 1 hides its zones
    DessinerSuperpositionREZ1(1);
    EXPECT_EQ(nbSegmentsTraces, 8);
    EXPECT_EQ(nbArcsTraces, 0);
    for (int i = 1; i <= nbSegmentsTraces; ++i) EXPECT_EQ(segmentsTraces[i].couleur, 0x123456);
    DessinerSuperpositionREZ1(2);
    EXPECT_EQ(nbSegmentsTraces, 8 + 24);
    EXPECT_EQ(nbArcsTraces, 8);
    EXPECT_EQ(segmentsTraces[nbSegmentsTraces].couleur, 0x654321);
    EXPECT_EQ(segmentsTraces[nbSegmentsTraces].styleTrait, 2);
    // Drawing appends, so entry 9 is the first segment of poste 2, a solid power swing side placed
    // after the 8 of poste 1.
    EXPECT_EQ(segmentsTraces[9].styleTrait, 0);

    // The line image's colour comes first.
    couleurImageLigne = ZO;
    // The zones now share the line image's colour and are filed under category 1. Hiding that
    // category removes them even though entry 5 is still on.
    TracePosteNumero(2).afficher[1] = 0;
    EffacerElementsTraces();
    DessinerSuperpositionREZ1(2);
    EXPECT_EQ(nbSegmentsTraces, 8);
}

TEST(SuperpositionREZ1, CoefficientNulSignaleParLeConstructeur)
{
    Couleurs();
    Poste(0);
    coefficientReport = 0;
    SauverSuperpositionREZ1(2);
    // Messages raised by earlier tests are read off here, so the comparison below sees just the
    // one from the builder.
    support::BoitesMessagesVues();
    codeErreurSuperposition = 0;
    codeErreur = 0;
    ConstruireSuperpositionREZ1(2);
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{" erreur172"});
    // Dividing by the zero coefficient gives run-time error 11, which goes to the superposition's
    // own code and leaves the general one at 0.
    EXPECT_EQ(codeErreurSuperposition, 11);
    EXPECT_EQ(codeErreur, 0);
    // The trace must end empty, without shapes from a previous build of this poste.
    EXPECT_EQ(TracePosteNumero(2).nbSegments, 0);
    EXPECT_EQ(TracePosteNumero(2).nbArcs, 0);
}

namespace {

class PagesSuperposeesREZ1 : public EtudeImprimee {
protected:
    void SetUp() override
    {
        EtudeImprimee::SetUp();
        typeProtection = 10;
        nomsProtections[10] = "REZ1";
    }
    // Returns the first line at or after the given offset that contains the label, with its
    // spacing collapsed, or an empty string. The offset matters because the same labels recur in
    // several sections and for both postes.
    static QString Ligne(const QString& texte, const QString& debut, int apres = 0)
    {
        for (const QString& l : texte.mid(apres).split('\n'))
            if (l.contains(debut)) return l.simplified();
        return QString();
    }
};

} // namespace

TEST_F(PagesSuperposeesREZ1, ChaquePosteImprimeSesValeurs)
{
    Poste(0);
    // 12 over the ratio of 4 prints as 3. The desired reactance 2.5 prints as 10 HT, which is 50 %
    // of this poste's line reactance of 20 and 25 % of the 40 given to poste 2.
    reglagesREZ1.r1HT = 12;
    reglagesREZ1.xpHT = 130;
    reglagesREZ1.kn1Regle = 0.3f; // left by another study: not this poste's
    SauverSuperpositionREZ1(1);
    Poste(0);
    reglagesREZ1.r1HT = 20;
    reglagesREZ1.xEHT = 0;
    reglagesREZ1.kn1Desire = 0.55f;
    xLigne = 40;
    SauverSuperpositionREZ1(2);
    OuvrirPage1();
    AppelerModelePoste(Modele(10).imprimerSuperposition, 1);
    AppelerModelePoste(Modele(10).imprimerSuperposition, 2);
    const QString t = Terminer();
    // The second heading marks where poste 2's print begins; searches without this offset find
    // poste 1's values.
    const qsizetype p2 = t.indexOf("Protection REZ1", t.indexOf("Protection REZ1") + 1);
    ASSERT_GT(p2, 0);
    const QString b = QStringLiteral(" \u2126/b."), ph = QStringLiteral(" \u2126/ph.");
    EXPECT_EQ(Ligne(t, "Limite resistive"), "Limite resistive 3" + b + " 12" + b);
    EXPECT_EQ(Ligne(t, "Limite reactive"), "Limite reactive 2,50" + ph + " 10" + ph + " 50,00 % XL");
    EXPECT_EQ(Ligne(t, "Coefficient de terre"), QStringLiteral("Coefficient de terre 0,80"));
    // xpHT 130 / 4 = 32.5: 32, halves to even.
    const qsizetype ap1 = t.indexOf("Reglage de l'anti-pompage");
    EXPECT_EQ(Ligne(t, "Limite reactive", ap1), "Limite reactive 32" + ph + " 130" + ph + " 650,00 % XL");
    // Poste 2: its own values, its own line reactance; a zone-E reactance of 0 prints blank.
    EXPECT_EQ(Ligne(t, "Limite resistive", p2), "Limite resistive 5" + b + " 20" + b);
    EXPECT_EQ(Ligne(t, "Limite reactive", p2), "Limite reactive 2,50" + ph + " 10" + ph + " 25,00 % XL");
    // Its desired 0.55 on the switch: 0.6.
    EXPECT_EQ(Ligne(t, "Coefficient de terre", p2), QStringLiteral("Coefficient de terre 0,60"));
    const qsizetype e2 = t.indexOf("Reglage de la zone E", p2);
    EXPECT_EQ(Ligne(t, "Limite reactive", e2), "Limite reactive" + ph + ph);
    // Printing reloads a poste's saved settings into the working globals, so they are left holding
    // the last poste printed.
    EXPECT_EQ(reglagesREZ1.r1HT, 20); // poste 2 restored last
}
