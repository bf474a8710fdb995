/*
 * Checks how REL 100 settings are kept for two postes, turned into a superposed drawing, drawn and
 * printed. Working values live in globals: Poste() fills them, a save copies them with the line
 * data into one poste's store, and the builder restores that store before it computes segments and
 * frame. A test must therefore save before it builds, and build before it draws. The last tests
 * cover a zero coefficient and the printed pages, where each poste has to show its own values.
 */
#include "etude/etat_ligne.h"
#include "plateforme/format.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "print/etat.h"
#include "print/impression_test.h"
#include "relays/commun/poste.h"
#include "relays/modeles.h"
#include "relays/rel100/etat.h"
#include "relays/rel100/superposition_rel100.h"
#include "etude/etat_superposition.h"
#include "support/support.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

// Slope of the directional lines, 15 degrees off the axes: one end at R = 30 lies at (30, -8.04),
// the other at X = 24 lies at (-6.43, 24).
const double T = std::tan(15 * vb::PI / 180);
// All different from one another and from the two poste colours, so a colour found on a segment
// tells its category.
constexpr int32_t IL = 0x111111, AP = 0x0000FF, MO = 0x00FF00, TR = 0xFF0000, ZO = 0x00FFFF, DI = 0xFF00FF;

// A REL 100 poste: X1 8, X2 16, X3 24, X4 4 ohm HT through a ratio of 2; R1 10, R2 20, R3 30,
// R4 15; RN' = RN x CRm / coefficientReport = RN / 2.
void Poste(double decalage, int16_t antipompage)
{
    auto& r = reglagesREL100;
    // Emptied first, so a field not set below is zero whatever an earlier test left. decalage then
    // moves r1HT, r1BT, reserveREL100 and rLigne: with 1 they become 11, 5.5, 4.5 and 6, which
    // tells two stored postes apart.
    r = {};
    r.xZones = {0, 4, 8, 12, 2, 0};
    r.r1HT = 10 + decalage, r.r2HT = 20, r.r3HT = 30, r.r4HT = 15;
    r.r1BT = r.r1HT / 2, r.r2BT = 10, r.r3BT = 15, r.r4BT = 7.5;
    r.rn1HT = 6, r.rn2HT = 12, r.rn3HT = 18, r.rn4HT = 9;
    r.rn1BT = 3, r.rn2BT = 6, r.rn3BT = 9, r.rn4BT = 4.5;
    r.kn1 = 0.8, r.kn2 = 0.7, r.kn3 = 0.6, r.kn4 = 0.5;
    r.io3 = 20;
    r.rapportRX = 0.75;
    r.temporisations = {0, 100, 200, 300, 10000, 0, 0, 0, 0};
    r.teleactionPresente = -1;
    r.porteeReduite = -1;
    r.verrouillageZone1Independante = -1;
    r.monoAutorise = -1;
    r.monoZone1Seule = -1;
    r.protectionAntipompee = antipompage;
    r.parametreAntipompage = 1.25f;
    r.reserveREL100 = 3.5 + decalage;
    rapportImpedance = 2;
    CRm = 1.5;
    CRt = 1.2;
    coefficientReport = 3;
    positionProtection = 0;
    typeLiaison = 0;
    typeLigne = 0;
    rLigne = 5 + decalage;
    xLigne = 20;
    zLigne = 20.6;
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
    // Flags 1 to 6 are all switched on again because a test may clear one to hide a category.
    for (int p = 1; p <= 2; ++p) TracePosteNumero(p).afficher = {0, -1, -1, -1, -1, -1, -1};
}

// The ends are compared in order, so a segment drawn from its other end fails. The tolerance
// absorbs the rounding of T.
void Attendre(const Segment& s, double x1, double y1, double x2, double y2)
{
    EXPECT_NEAR(s.debut.re, x1, 1e-9);
    EXPECT_NEAR(s.debut.im, y1, 1e-9);
    EXPECT_NEAR(s.fin.re, x2, 1e-9);
    EXPECT_NEAR(s.fin.im, y2, 1e-9);
}

} // namespace

TEST(MagasinREL100, ChaquePosteGardeSaCopieEntiere)
{
    Poste(0, -1);
    const ReglagesREL100 poste1 = reglagesREL100;
    AppelerModelePoste(Modele(9).sauverPoste, 1);
    Poste(1, 0);
    const ReglagesREL100 poste2 = reglagesREL100;
    AppelerModelePoste(Modele(9).sauverPoste, 2);
    EXPECT_TRUE(reglagesREL100Postes[1] == poste1); // saving poste 2 leaves poste 1's store

    // The working values are wiped so that a restore which did nothing could not pass.
    reglagesREL100 = {};
    rLigne = 0;
    rapportImpedance = 0;
    AppelerModelePoste(Modele(9).recupererPoste, 1);
    EXPECT_TRUE(reglagesREL100 == poste1);
    // The line and the impedance ratio come back with the settings: they belong to the poste's
    // store too.
    EXPECT_EQ(rLigne, 5);
    EXPECT_EQ(rapportImpedance, 2);
    EXPECT_EQ(reglagesREL100.protectionAntipompee, -1);
    EXPECT_EQ(reglagesREL100.temporisations[4], 10000);
    EXPECT_EQ(reglagesREL100.verrouillageZone1Independante, -1);
    EXPECT_EQ(reglagesREL100.reserveREL100, 3.5);
    EXPECT_TRUE(reglagesREL100Postes[2] == poste2); // restoring poste 1 leaves poste 2's store
    AppelerModelePoste(Modele(9).recupererPoste, 2);
    EXPECT_TRUE(reglagesREL100 == poste2);
    EXPECT_EQ(rLigne, 6);
    EXPECT_EQ(reglagesREL100.reserveREL100, 4.5);
}

TEST(MagasinREL100, RestaurerAvantToutEnregistrementDonneZero)
{
    Poste(0, -1);
    // An empty store is restored like a full one: it overwrites the working settings and the line
    // with zeros instead of keeping them.
    RecupererSuperpositionREL100(1);
    EXPECT_TRUE(reglagesREL100 == ReglagesREL100{});
    EXPECT_EQ(rLigne, 0);
    EXPECT_EQ(xLigne, 0);
}

TEST(SuperpositionREL100, LesDeuxBouclesSansCoupureEtLeCadre)
{
    Couleurs();
    Poste(0, -1);
    SauverSuperpositionREL100(1);
    Poste(0, 0);
    rLigne = 4;
    xLigne = 18;
    SauverSuperpositionREL100(2);
    // Disposition 1 leaves the drawing at its own origin, so the coordinates below are plain
    // settings.
    dispositionPoste1 = 1;
    TracePosteNumero(1).segments[29].couleur = 777;
    Poste(5, 0); // the working values are not what the builder reads
    ConstruireSuperpositionREL100(1);
    const auto& s = TracePosteNumero(1).segments;
    EXPECT_EQ(reglagesREL100.protectionAntipompee, -1); // poste 1 restored
    // Right side of the inner band, at R3 = 30, from -X4 = -4 up to X3 = 24.
    Attendre(s[1], 30, -4, 30, 24);
    // Bottom of the outer band, the inner one times 1.25: R3 gives 37.5, X4 gives -5 and R4 gives
    // -18.75.
    Attendre(s[8], 37.5, -5, -18.75, -5);
    // Single-phase loop on RN' (3, 6, 9, 4.5), its directional lines in its own colour, unclipped.
    Attendre(s[9], 9, 24, -24 * T, 24);
    Attendre(s[10], 4 * T, -4, -24 * T, 24);
    // Runs from -RN'4 = -4.5 to RN'3 = 9, each end on the same 15 degree slope.
    Attendre(s[13], -4.5, 4.5 * T, 9, -9 * T);
    // Zone 2's limit in this loop stands at RN'2 = 6, from the directional line up to X2 = 16.
    Attendre(s[17], 6, -6 * T, 6, 16);
    for (int i = 9; i <= 15; ++i) EXPECT_EQ(s[i].couleur, MO) << i;
    EXPECT_EQ(s[16].couleur, ZO);
    EXPECT_EQ(s[16].styleTrait, 2);
    // Multi-phase loop: R3 t = 8.04 runs below -X4, nothing is cut.
    Attendre(s[23], -15, 15 * T, 30, -30 * T);
    // The side at R3 goes down to the directional line at -8.04 and does not stop at -X4 = -4.
    Attendre(s[24], 30, 24, 30, -30 * T);
    Attendre(s[28], -16 * T, 16, 20, 16);
    EXPECT_EQ(s[20].couleur, TR);
    EXPECT_EQ(s[29].couleur, 777); // beyond 28 nothing is touched
    const CadrePoste& c = TracePosteNumero(1).cadre;
    // The frame takes its extremes from different curves: left, right and top come from the outer
    // band (1.25 x 15, 1.25 x 30, 1.25 x 24), the bottom from the multi-phase loop, whose -8.04 is
    // lower than the band's -5.
    EXPECT_NEAR(c.xmin, -18.75, 1e-9);
    EXPECT_NEAR(c.xmax, 37.5, 1e-9);
    EXPECT_NEAR(c.ymax, 30, 1e-9);
    EXPECT_NEAR(c.ymin, -30 * T, 1e-9);
}

TEST(SuperpositionREL100, PlaceeSelonSaDisposition)
{
    Couleurs();
    Poste(0, 0);
    rLigne = 4;
    xLigne = 18;
    SauverSuperpositionREL100(2);
    Poste(0, -1);
    SauverSuperpositionREL100(1);
    struct Cas {
        int16_t disposition;
        double r, x; // where the point (30, 24) lands
    };
    // 0 leaves the point, 4 turns it half round the origin, 3 shifts it by the line and 2 does
    // both. The line is the other poste's, 4 + j18 as saved for poste 2, not poste 1's own 5 +
    // j20: hence (34, 42) and (-26, -6).
    for (const Cas& c : {Cas{0, 30, 24}, Cas{4, -30, -24}, Cas{3, 34, 42}, Cas{2, 4 - 30, 18 - 24}}) {
        dispositionPoste1 = c.disposition;
        ConstruireSuperpositionREL100(1);
        EXPECT_NEAR(TracePosteNumero(1).segments[1].fin.re, c.r, 1e-9) << c.disposition;
        EXPECT_NEAR(TracePosteNumero(1).segments[1].fin.im, c.x, 1e-9) << c.disposition;
    }
    // Without power-swing blocking the band lies at the moved origin, inside the box.
    dispositionPoste2 = 3;
    rLigne = 7;
    xLigne = 9;
    // Poste 2 is shifted by poste 1's line in the same way, so the new 7 + j9 has to be saved
    // under poste 1 before poste 2 is built.
    SauverSuperpositionREL100(1);
    ConstruireSuperpositionREL100(2);
    const auto& t = TracePosteNumero(2);
    for (int i = 1; i <= 8; ++i) Attendre(t.segments[i], 7, 9, 7, 9);
    EXPECT_LE(t.cadre.xmin, 7);
    EXPECT_GE(t.cadre.xmax, 7);
    EXPECT_EQ(reglagesREL100.protectionAntipompee, 0); // poste 2 restored last
}

TEST(SuperpositionREL100, DessinParGenreDansLaCouleurDuPoste)
{
    Couleurs();
    Poste(0, -1);
    SauverSuperpositionREL100(1);
    SauverSuperpositionREL100(2);
    dispositionPoste1 = dispositionPoste2 = 0;
    ConstruireSuperpositionREL100(1);
    ConstruireSuperpositionREL100(2);
    // The display list is emptied after both builds, so the counts below come from the drawing
    // calls alone.
    EffacerElementsTraces();
    TracePosteNumero(1).afficher[5] = 0; // poste 1 hides its zones
    DessinerSuperpositionREL100(1);
    EXPECT_EQ(nbSegmentsTraces, 28 - 4);
    // The category colour decides whether a segment is shown, but it is drawn in its poste's
    // colour.
    for (int i = 1; i <= nbSegmentsTraces; ++i) EXPECT_EQ(segmentsTraces[i].couleur, 0x123456);
    DessinerSuperpositionREL100(2);
    // A second drawing adds to the list: 24 segments of poste 1, then all 28 of poste 2.
    EXPECT_EQ(nbSegmentsTraces, 28 - 4 + 28);
    EXPECT_EQ(segmentsTraces[nbSegmentsTraces].couleur, 0x654321);

    // The line image's colour comes first: a category of that colour follows flag 1.
    couleurImageLigne = TR;
    // The segments were built before the line image took the multi-phase colour, so the match is
    // made when drawing.
    TracePosteNumero(2).afficher[1] = 0;
    EffacerElementsTraces();
    DessinerSuperpositionREL100(2);
    EXPECT_EQ(nbSegmentsTraces, 28 - 8); // the multi-phase loop's eight sides
}

TEST(SuperpositionREL100, CoefficientNulSignaleParLeConstructeur)
{
    Couleurs();
    Poste(0, -1);
    // The coefficient divides RN to give RN', so zero leaves the single-phase loop without a
    // value.
    coefficientReport = 0;
    SauverSuperpositionREL100(2);
    // Read once beforehand so that messages from an earlier test do not count in the comparison
    // below.
    support::BoitesMessagesVues();
    codeErreurSuperposition = 0;
    codeErreur = 0;
    ConstruireSuperpositionREL100(2);
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{" erreur171"});
    // The failure is reported in the superposition's own code; the general one keeps its zero.
    EXPECT_EQ(codeErreurSuperposition, 11);
    EXPECT_EQ(codeErreur, 0);
}

namespace {

class PagesSuperposeesREL100 : public EtudeImprimee {
protected:
    void SetUp() override
    {
        EtudeImprimee::SetUp();
        typeProtection = 9;
        nomsProtections[9] = "REL 100";
    }
    // Gives the first line holding debut from position apres on, with its spaces reduced to single
    // ones. An empty result means no such line, which is how a left-out row is tested.
    static QString Ligne(const QString& texte, const QString& debut, int apres = 0)
    {
        for (const QString& l : texte.mid(apres).split('\n'))
            if (l.contains(debut)) return l.simplified();
        return QString();
    }
};

} // namespace

TEST_F(PagesSuperposeesREL100, ChaquePosteImprimeSesValeurs)
{
    Poste(0, 0);
    SauverSuperpositionREL100(1);
    Poste(0, -1);
    reglagesREL100.kn1 = 0.55;
    reglagesREL100.xZones[1] = 5;
    xLigne = 0; // poste 2's reactance rows are left out
    SauverSuperpositionREL100(2);
    reglagesREL100.parametreAntipompage = 1.25f; // what the last proposal left: not poste 1's
    OuvrirPage1();
    AppelerModelePoste(Modele(9).imprimerSuperposition, 1);
    AppelerModelePoste(Modele(9).imprimerSuperposition, 2);
    const QString t = Terminer();
    EXPECT_EQ(reglagesREL100.kn1, 0.55); // poste 2 restored last
    // The second heading marks where poste 2's page begins. The assertion after it matters because
    // left() and mid() below split the text there.
    const qsizetype p2 = t.indexOf("Protection REL 100", t.indexOf("Protection REL 100") + 1);
    ASSERT_GT(p2, 0);
    EXPECT_TRUE(t.contains("Protection REL100"));
    // Poste 1's power-swing line follows its own store.
    EXPECT_TRUE(t.left(p2).contains("protection non antipompee"));
    EXPECT_FALSE(t.mid(p2).contains("antipompee"));
    const QString o = QStringLiteral(" \u2126/ph.");
    // Secondary value, primary value, then the share of the line: 8 / 20 = 40 %.
    EXPECT_EQ(Ligne(t, "Reactance de premiere zone"), "Reactance de premiere zone 4" + o + " 8" + o + " 40,00 % XL");
    EXPECT_EQ(Ligne(t, "Resistance biphasee de premiere zone"), "Resistance biphasee de premiere zone 5" + o + " 10" + o);
    EXPECT_EQ(Ligne(t, "Coefficient de terre de premiere zone"), "Coefficient de terre de premiere zone 0,80");
    EXPECT_EQ(Ligne(t, "Coefficient de terre de premiere zone", p2), "Coefficient de terre de premiere zone 0,55");
    EXPECT_EQ(Ligne(t, "Reactance de premiere zone", p2), QString());
    // Without a line reactance the resistance rows are still printed, here R4.
    EXPECT_EQ(Ligne(t, "Limite resistive biphasee de mise en route amont", p2),
              "Limite resistive biphasee de mise en route amont 7,50" + o + " 15" + o);
}
