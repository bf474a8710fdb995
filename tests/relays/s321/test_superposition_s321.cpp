/*
 * Checks that S321 settings are kept separately for postes 1 and 2, turned into overlaid
 * characteristics and printed with each poste's own values. Poste() fills the current settings and
 * line globals, a save files them under a poste number, and building reads that saved copy into
 * the poste's TracePoste. Drawing then appends the shown elements to the shared arcsTraces and
 * segmentsTraces counts and lists. The order is therefore save, build, draw, and because all this
 * state is global, each test sets what it needs first.
 */
#include "etude/etat_ligne.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "print/etat.h"
#include "print/impression_test.h"
#include "relays/commun/poste.h"
#include "relays/modeles.h"
#include "relays/s321/etat.h"
#include "relays/s321/superposition_s321.h"
#include "etude/etat_superposition.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

// One distinct colour per category, so a colour check tells which category an element was built
// under.
constexpr int32_t IL = 0x111111, AP = 0x0000FF, MO = 0x00FF00, TR = 0xFF0000, ZO = 0x00FFFF, DI = 0xFF00FF;

// An S321-5 poste on a 90-degree line, CT ratio 2.
void Poste(double decalage, int16_t antipompage)
{
    auto& r = reglagesS321;
    // Clears fields not listed below, so whole-struct comparisons don't depend on an earlier test.
    r = {};
    r.Z1 = 10, r.impedanceZ2 = 20, r.Z3 = 8, r.Z4 = 40 + decalage;
    r.xHT = {0, 10, 20, 6, 30};
    r.r1HT = 5 + decalage, r.r2HT = 6, r.r3HT = 7, r.r4HT = 8;
    r.R1R6 = 30, r.R1L6 = 25, r.X1T6 = 60, r.X1B6 = 50;
    r.R1R5 = 27, r.R1L5 = 22, r.X1T5 = 57, r.X1B5 = 47;
    r.facteurReportMonophase = 1;
    r.protectionAntipompee = antipompage;
    r.T2m = 400 + static_cast<int16_t>(decalage);
    r.Delta = 20;
    rapportImpedance = 2;
    CRm = 1.5;
    rLigne = 5 + decalage;
    xLigne = 20;
    zLigne = 20.6;
    phiLigne = vb::DegresEnRadians(90);
    typeLiaison = 0;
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
    // Entries 1 to 6 are display flags: -1 shows a category and 0 hides it.
    for (int p = 1; p <= 2; ++p) TracePosteNumero(p).afficher = {0, -1, -1, -1, -1, -1, -1};
}

} // namespace

TEST(MagasinS321, ChaquePosteGardeSaCopieEntiere)
{
    Poste(0, -1);
    // A copy, not a reference: the next Poste() call overwrites reglagesS321 in place.
    const ReglagesS321 poste1 = reglagesS321;
    AppelerModelePoste(Modele(12).sauverPoste, 1);
    Poste(1, 0);
    const ReglagesS321 poste2 = reglagesS321;
    AppelerModelePoste(Modele(12).sauverPoste, 2);
    EXPECT_TRUE(reglagesS321Postes[1] == poste1); // saving poste 2 leaves poste 1's store

    // Wiped first, so the values checked after the restore can only come from the store. rLigne
    // and rapportImpedance are globals outside the struct and must come back with it.
    reglagesS321 = {};
    rLigne = 0;
    rapportImpedance = 0;
    AppelerModelePoste(Modele(12).recupererPoste, 1);
    EXPECT_TRUE(reglagesS321 == poste1);
    EXPECT_EQ(rLigne, 5);
    EXPECT_EQ(rapportImpedance, 2);
    // The delays travel with their poste, the two power-swing ones included.
    EXPECT_EQ(reglagesS321.T2m, 400);
    EXPECT_EQ(reglagesS321.Delta, 20);
    EXPECT_TRUE(reglagesS321Postes[2] == poste2);
    AppelerModelePoste(Modele(12).recupererPoste, 2);
    EXPECT_TRUE(reglagesS321 == poste2);
    EXPECT_EQ(reglagesS321.T2m, 401);
    EXPECT_EQ(rLigne, 6);
}

TEST(SuperpositionS321, ConstruitDepuisLeMagasinSansToucherAuxReglages)
{
    Couleurs();
    Poste(0, -1);
    SauverSuperpositionS321(1);
    Poste(0, 0);
    // The current set now differs from the saved one in Z1 (99 against 10) and in
    // protectionAntipompee (0 against -1), so a build reading the current set would miss the
    // expectations below.
    reglagesS321.Z1 = 99;
    const ReglagesS321 courant = reglagesS321;
    dispositionPoste1 = 1;
    ConstruireSuperpositionS321(1);
    EXPECT_TRUE(reglagesS321 == courant); // nothing restored
    const TracePoste& t = TracePosteNumero(1);
    // Every element whatever the load case: circles, poste 1's rectangles and quadrilaterals.
    EXPECT_NEAR(t.arcs[1].debut.im, 10, 1e-9);
    EXPECT_EQ(t.arcs[1].couleur, ZO);
    EXPECT_NEAR(t.arcs[3].debut.im, -8, 1e-9);
    // R1R6 and X1T6 of the saved set. With the current flag of 0 this corner would sit at the
    // origin.
    EXPECT_NEAR(t.segments[1].debut.re, 30, 1e-9);
    EXPECT_NEAR(t.segments[1].debut.im, 60, 1e-9);
    EXPECT_EQ(t.segments[1].couleur, AP);
    EXPECT_NEAR(t.segments[9].debut.re, 5, 1e-9); // k r at 90 degrees
    EXPECT_NEAR(t.segments[9].debut.im, 10, 1e-9);
    EXPECT_EQ(t.segments[11].couleur, DI);
    // Its box: the rectangle and the downstream circle.
    EXPECT_NEAR(t.cadre.xmin, -25, 1e-9);
    EXPECT_NEAR(t.cadre.xmax, 30, 1e-9);
    EXPECT_NEAR(t.cadre.ymax, 60, 1e-9);
    EXPECT_NEAR(t.cadre.ymin, -50, 1e-9);
}

TEST(SuperpositionS321, DispositionsEtPosteSansAntipompage)
{
    Couleurs();
    Poste(0, 0);
    SauverSuperpositionS321(1);
    rLignePoste2 = 10;
    xLignePoste2 = 30;
    // Expected start of segment 9, which is (5, 10) unmoved. With the poste 2 line at (10, 30),
    // disposition 2 subtracts the point from it, giving (5, 20), 3 adds it, giving (15, 40), and 4
    // negates the point.
    const struct {
        int16_t disposition;
        double re, im;
    } cas[] = {{0, 5, 10}, {1, 5, 10}, {2, 10 - 5, 30 - 10}, {3, 5 + 10, 10 + 30}, {4, -5, -10}};
    for (const auto& c : cas) {
        dispositionPoste1 = c.disposition;
        // Rebuilt without saving again: the disposition is applied at build time, not stored with
        // the settings.
        ConstruireSuperpositionS321(1);
        const TracePoste& t = TracePosteNumero(1);
        EXPECT_NEAR(t.segments[9].debut.re, c.re, 1e-9) << c.disposition;
        EXPECT_NEAR(t.segments[9].debut.im, c.im, 1e-9) << c.disposition;
    }
    // Without power-swing blocking the rectangles sit at the (moved) origin.
    dispositionPoste1 = 2;
    ConstruireSuperpositionS321(1);
    const TracePoste& t = TracePosteNumero(1);
    // Segments 1 to 8 are the sides of the two rectangles. Disposition 2 sends the origin to (10 -
    // 0, 30 - 0).
    for (int i = 1; i <= 8; ++i) {
        EXPECT_NEAR(t.segments[i].debut.re, 10, 1e-9);
        EXPECT_NEAR(t.segments[i].fin.im, 30, 1e-9);
    }
    // These globals outlive the test, so they are put back for the ones that follow.
    dispositionPoste1 = 0;
    rLignePoste2 = xLignePoste2 = 0;
}

TEST(SuperpositionS321, DessinDansLaCouleurDuPoste)
{
    Couleurs();
    Poste(0, -1);
    SauverSuperpositionS321(1);
    SauverSuperpositionS321(2);
    dispositionPoste1 = dispositionPoste2 = 0;
    ConstruireSuperpositionS321(1);
    ConstruireSuperpositionS321(2);
    EffacerElementsTraces();
    TracePosteNumero(1).afficher[5] = 0; // poste 1 hides its zones
    DessinerSuperpositionS321(1);
    // Zones: circles 1, 2 and the reactance line and sides of quadrilaterals 1 and 2.
    EXPECT_EQ(nbArcsTraces, 2);
    EXPECT_EQ(nbSegmentsTraces, 24 - 6);
    // The poste's colour replaces the category colours given at build time.
    for (int i = 1; i <= nbSegmentsTraces; ++i) EXPECT_EQ(segmentsTraces[i].couleur, 0x123456);
    // Drawing appends without clearing, so poste 2's 4 arcs and 24 segments add to poste 1's.
    DessinerSuperpositionS321(2);
    EXPECT_EQ(nbArcsTraces, 2 + 4);
    EXPECT_EQ(nbSegmentsTraces, 24 - 6 + 24);
    EXPECT_EQ(segmentsTraces[nbSegmentsTraces].couleur, 0x654321);
    TracePosteNumero(2).afficher = {};
    EffacerElementsTraces();
    DessinerSuperpositionS321(2);
    EXPECT_EQ(nbSegmentsTraces, 0);
}

namespace {

class PagesSuperposeesS321 : public EtudeImprimee {
protected:
    void SetUp() override
    {
        EtudeImprimee::SetUp();
        typeProtection = 12;
    }
    // Returns the first line containing debut anywhere, searching from offset apres, with runs of
    // spaces collapsed so table columns compare simply. Without a match the string is null and the
    // comparison fails.
    static QString Ligne(const QString& texte, const QString& debut, qsizetype apres = 0)
    {
        for (const QString& l : texte.mid(apres).split('\n'))
            if (l.contains(debut)) return l.simplified();
        return QString();
    }
};

} // namespace

TEST_F(PagesSuperposeesS321, ChaquePosteImprimeSesValeurs)
{
    Poste(0, 0);
    reglagesS321.r1HT = 10;
    SauverSuperpositionS321(1);
    Poste(2, -1);
    rapportImpedance = 2.5;
    SauverSuperpositionS321(2);
    // Puts Z4 back to 40, so the 42 found after printing shows that poste 2's settings were
    // restored.
    Poste(0, 0);
    OuvrirPage1();
    AppelerModelePoste(Modele(12).imprimerSuperposition, 1);
    AppelerModelePoste(Modele(12).imprimerSuperposition, 2);
    const QString t = Terminer();
    EXPECT_EQ(reglagesS321.Z4, 42); // poste 2 restored last
    // Offset of the second heading, which separates poste 1's page text from poste 2's.
    const qsizetype p2 = t.indexOf("Protection S 321-5", t.indexOf("Protection S 321-5") + 1);
    ASSERT_GT(p2, 0);
    EXPECT_EQ(Ligne(t, "resistance zone 1"), QStringLiteral("resistance zone 1 RG1 5 10"));
    EXPECT_EQ(Ligne(t, "resistance aval"), QStringLiteral("resistance aval RG4 4 8"));
    EXPECT_FALSE(t.left(p2).contains("antipompage"));
    // Secondary then primary value, each poste using its saved ratio: 42 / 2.5 = 16.80 here,
    // against 10 / 2 = 5 for poste 1's RG1.
    EXPECT_EQ(Ligne(t, "impedance zone aval", p2), QStringLiteral("impedance zone aval Z4MG 16,80 42"));
    EXPECT_EQ(Ligne(t, "resistance zone 1", p2), QStringLiteral("resistance zone 1 RG1 2,80 7"));
    EXPECT_EQ(Ligne(t, "reactance aval zone 6", p2), QStringLiteral("reactance aval zone 6 X1T6 24 60"));
}
