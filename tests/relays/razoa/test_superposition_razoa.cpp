/*
 * Exercises a RAZOA as one of the two postes of a superposition, from its saved copy to its
 * drawing and its printed page. The working globals are filled, then saved under poste 1 or 2;
 * building or printing a poste first restores its copy into those same globals, so saving has to
 * come first and the working values change as a side effect. Building fills the poste's own trace,
 * which drawing then adds to the common lists of arcs and segments. The last test runs the whole
 * path through the superposition form, with a 7SA511 on the other poste.
 */
#include "data/etat.h"
#include "data/ini.h"
#include "data/stockage.h"
#include "etude/etat_ligne.h"
#include "plateforme/fenetres.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "print/etat.h"
#include "print/impression_test.h"
#include "relays/7sa511/etat.h"
#include "relays/commun/poste.h"
#include "relays/modeles.h"
#include "relays/razoa/etat.h"
#include "relays/razoa/superposition_razoa.h"
#include "relays/7sa511/superposition_7sa511.h"
#include "etude/etat.h"
#include "data/frmnumero.h"
#include "etude/etat_superposition.h"
#include "superposition/frmsuperposer.h"
#include "support/etude.h"
#include "support/support.h"
#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>
#include <cmath>

namespace {

// Six different values, so that an arc built with the colour of another family is noticed.
constexpr int32_t IL = 0x111111, AP = 0x0000FF, MO = 0x00FF00, TR = 0xFF0000, ZO = 0x00FFFF, DI = 0xFF00FF;

// A RAZOA poste: Zf 10, Zr 2 ohm BT (set as desired at 1 A), ratio 2; zones X 4, 8, 12 and R 5, 10,
// 15 ohm BT; Z2 5 ohm BT.
void Poste(int16_t circulaire, int16_t antipompage, double angle = 60)
{
    auto& r = reglagesRAZOA;
    r = {};
    r.razoaZfDesireBT = 10;
    r.razoaZrDesireBT = 2;
    r.razoaDD = 0.2;
    r.angleCaracteristique = static_cast<float>(angle);
    r.caracteristiqueCirculaire = circulaire;
    // The two start-up shapes exclude each other: a circular poste has the lenticular flag at 0,
    // and the reverse.
    r.caracteristiqueLenticulaire = circulaire ? 0 : -1;
    r.protectionAntipompee = antipompage;
    r.impedanceZ2BT = 5;
    r.reactancesZones[1].regleeBT = 4;
    r.reactancesZones[2].regleeBT = 8;
    r.reactancesZones[3].regleeBT = 12;
    r.razoaRRegle = 5, r.razoaR2Regle = 10, r.razoaR3Regle = 15;
    r.razoaA = 91;
    r.t1Desire = 40;
    r.razoaTReglee = 150;
    r.koReglage = 0.8;
    r.resistanceMaxPoste = 30;
    // HT ohms are BT ohms times this ratio: Zf 10 becomes 20, Zr 2 becomes 4, Z2 5 becomes 10, and
    // the zone-2 corner (10, 8) becomes (20, 16). The expected values of the tests below rest on
    // these figures.
    rapportImpedance = 2;
    courantSecondaireTC = 1;
    CRm = 2;
    CRt = 1.2;
    coefficientReport = 1;
    rLigne = 5;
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
    // Entries 1 to 6 are switched on again for both postes, because the traces outlive a test and
    // one of the tests hides the zones of poste 2.
    for (int p = 1; p <= 2; ++p) TracePosteNumero(p).afficher = {0, -1, -1, -1, -1, -1, -1};
}

double Distance(const Complexe& a, const Complexe& b) { return std::hypot(a.re - b.re, a.im - b.im); }

} // namespace

TEST(MagasinRAZOA, ChaquePosteGardeSaCopieEntiere)
{
    Poste(-1, -1, 60);
    const ReglagesRAZOA poste1 = reglagesRAZOA;
    AppelerModelePoste(Modele(8).sauverPoste, 1);
    // Poste 2: another RAZOA with other settings and another line.
    Poste(0, 0, 75);
    reglagesRAZOA.razoaA = 42;
    reglagesRAZOA.t1Desire = 0;
    rapportImpedance = 3;
    CRm = 1.4;
    rLigne = 7;
    const ReglagesRAZOA poste2 = reglagesRAZOA;
    AppelerModelePoste(Modele(8).sauverPoste, 2);
    // Saving poste 2 must leave the copy of poste 1 as it was, although both were taken from the
    // same working globals.
    EXPECT_TRUE(reglagesRAZOAPostes[1] == poste1);

    reglagesRAZOA = {};
    rapportImpedance = 0;
    AppelerModelePoste(Modele(8).recupererPoste, 1);
    EXPECT_TRUE(reglagesRAZOA == poste1);
    // The impedance ratio and the line values lie outside ReglagesRAZOA, so comparing the
    // structures does not cover them. They have to come back with the poste too, or its shapes
    // would be scaled with the other one's ratio.
    EXPECT_EQ(rapportImpedance, 2);
    EXPECT_EQ(CRm, 2);
    EXPECT_EQ(rLigne, 5);
    EXPECT_EQ(reglagesRAZOA.angleCaracteristique, 60);
    EXPECT_EQ(reglagesRAZOA.caracteristiqueCirculaire, -1);
    EXPECT_EQ(reglagesRAZOA.protectionAntipompee, -1);
    EXPECT_EQ(reglagesRAZOA.t1Desire, 40);
    EXPECT_EQ(reglagesRAZOA.razoaTReglee, 150);
    AppelerModelePoste(Modele(8).recupererPoste, 2);
    EXPECT_TRUE(reglagesRAZOA == poste2);
    EXPECT_EQ(rapportImpedance, 3);
    EXPECT_EQ(reglagesRAZOA.angleCaracteristique, 75);

    // A 7SA511 computed and saved on poste 2 leaves the RAZOA of poste 1 alone.
    reglages7SA511 = {};
    AppelerModelePoste(Modele(1).sauverPoste, 2);
    reglagesRAZOA = {};
    AppelerModelePoste(Modele(8).recupererPoste, 1);
    EXPECT_TRUE(reglagesRAZOA == poste1);
}

TEST(MagasinRAZOA, RestaurerAvantToutEnregistrementDonneZero)
{
    // Both stores are emptied because earlier tests may have saved postes in them. The working
    // values are then filled, so the zeros found afterwards can only come from the restored copy.
    reglagesRAZOAPostes = {};
    lignesPostes = {};
    Poste(-1, -1);
    RecupererSuperpositionRAZOA(1);
    EXPECT_TRUE(reglagesRAZOA == ReglagesRAZOA{});
    EXPECT_EQ(rLigne, 0);
}

TEST(SuperpositionRAZOA, LesDeuxFormesDeMiseEnRouteEtLeCadre)
{
    Couleurs();
    Poste(-1, -1);
    SauverSuperpositionRAZOA(1);
    Poste(0, 0);
    SauverSuperpositionRAZOA(2);
    dispositionPoste1 = dispositionPoste2 = 0;
    Poste(0, 0); // the working values are not what the builder reads
    ConstruireSuperpositionRAZOA(1);
    const TracePoste& t = TracePosteNumero(1);
    EXPECT_EQ(reglagesRAZOA.protectionAntipompee, -1); // poste 1 restored
    // Multi-phase circle on 90 degrees, single-phase on 60 with 4 / ((4 - CRm) coefficientReport) = 2.
    const double a = 2 * 20 / std::sqrt(3.0), b = 2 * 4 / std::sqrt(3.0);
    // The multi-phase circle starts at its forward end, 2 x 20 / 1.732 = 23.09 ohm straight up the
    // X axis, and reaches 4.62 ohm behind the origin, hence a radius of 13.86.
    EXPECT_NEAR(t.arcs[1].debut.im, a, 1e-9);
    EXPECT_NEAR(Distance(t.arcs[1].centre, t.arcs[1].debut), (a + b) / 2, 1e-9);
    EXPECT_EQ(t.arcs[1].couleur, TR);
    // The single-phase scale of 2 doubles the reaches again: 2 x 20 x 2 = 80 forward and 2 x 4 x 2
    // = 16 behind, so the radius is 48.
    EXPECT_NEAR(Distance(t.arcs[2].centre, t.arcs[2].debut), (80 + 16) / 2.0, 1e-9);
    EXPECT_EQ(t.arcs[2].couleur, MO);
    // Zone sides solid; Z2 = 10 ohm HT.
    EXPECT_EQ(t.segments[5].styleTrait, 0);
    // The distance is taken from the origin to the centre of the arc, not to its rim: arc 9 sits
    // at the end of Z2, 5 x 2 = 10 ohm away.
    EXPECT_NEAR(Distance(t.arcs[9].centre, Complexe{}), 10, 1e-9);
    // The box holds the single-phase circle whole: 80 forward along 60 degrees.
    EXPECT_NEAR(t.cadre.ymax, t.arcs[2].centre.im + 48, 1e-9);
    EXPECT_NEAR(t.cadre.xmax, t.arcs[2].centre.re + 48, 1e-9);

    // Poste 2, lenticular: both lenses, each closed; poste 1 keeps its circles.
    ConstruireSuperpositionRAZOA(2);
    const TracePoste& u = TracePosteNumero(2);
    // A lens is made of three consecutive arcs, 3 to 5 and 6 to 8. Each arc must end where the
    // next begins, and the third must come back to the start of the first, or the outline would
    // show a gap.
    for (int premier : {3, 6}) {
        EXPECT_NEAR(Distance(u.arcs[premier].fin, u.arcs[premier + 1].debut), 0, 1e-9);
        EXPECT_NEAR(Distance(u.arcs[premier + 1].fin, u.arcs[premier + 2].debut), 0, 1e-9);
        EXPECT_NEAR(Distance(u.arcs[premier + 2].fin, u.arcs[premier].debut), 0, 1e-9);
    }
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(u.segments[i].debut.re, 0) << i; // no power swing: blanks
    EXPECT_EQ(reglagesRAZOA.protectionAntipompee, 0); // poste 2 restored last

    // The lists are emptied before each drawing so that the counts belong to one poste alone.
    EffacerElementsTraces();
    DessinerSuperpositionRAZOA(1);
    EXPECT_EQ(nbArcsTraces, 2 + 7);
    EXPECT_EQ(nbSegmentsTraces, 10);
    // Built arcs carry the colour of their family, as checked above; once drawn they carry that of
    // their poste, which is what tells the two relays apart on the common plot.
    for (int i = 1; i <= nbArcsTraces; ++i) EXPECT_EQ(arcsTraces[i].couleur, 0x123456);
    EffacerElementsTraces();
    // The choice is changed after the build and still takes effect, so hiding a family needs only
    // a new drawing.
    TracePosteNumero(2).afficher[5] = 0; // poste 2 hides its zones
    DessinerSuperpositionRAZOA(2);
    EXPECT_EQ(nbArcsTraces, 6 + 4);
    EXPECT_EQ(nbSegmentsTraces, 4);
    for (int i = 1; i <= nbSegmentsTraces; ++i) EXPECT_EQ(segmentsTraces[i].couleur, 0x654321);
}

TEST(SuperpositionRAZOA, PlaceeSelonSaDisposition)
{
    Couleurs();
    Poste(-1, -1);
    // Poste 2 gets a line of (4, 18) while poste 1 keeps (5, 20), so the shifts expected below
    // show which of the two lines is used.
    rLigne = 4;
    xLigne = 18;
    SauverSuperpositionRAZOA(2);
    Poste(-1, -1);
    SauverSuperpositionRAZOA(1);
    struct Cas {
        int16_t disposition;
        double r, x; // where the zone-2 corner (20, 16) lands
    };
    // Disposition 0 leaves the corner in place and 4 turns it about the origin. Disposition 3 adds
    // the line of poste 2, (20 + 4, 16 + 18) = (24, 34), and 2 turns the corner before adding it,
    // which gives (-16, 2).
    for (const Cas& c : {Cas{0, 20, 16}, Cas{4, -20, -16}, Cas{3, 24, 34}, Cas{2, 4 - 20, 18 - 16}}) {
        dispositionPoste1 = c.disposition;
        ConstruireSuperpositionRAZOA(1);
        EXPECT_NEAR(TracePosteNumero(1).segments[7].fin.re, c.r, 1e-9) << c.disposition;
        EXPECT_NEAR(TracePosteNumero(1).segments[7].fin.im, c.x, 1e-9) << c.disposition;
    }
    // An impossible single-phase scale (CRm 4) leaves out that start-up shape, as the study's own
    // drawing leaves out what it cannot build: no error of the superposition, the zones built.
    Poste(-1, -1);
    // The scale 4 / ((4 - CRm) coefficientReport) would divide by zero here.
    CRm = 4;
    SauverSuperpositionRAZOA(2);
    codeErreurSuperposition = 0;
    ConstruireSuperpositionRAZOA(2);
    EXPECT_EQ(codeErreurSuperposition, 0);
    EXPECT_NE(TracePosteNumero(2).segments[7].fin.im, 0);
}

namespace {
// TEST_F names its suite after the fixture class, so this empty class gives these tests a name of
// their own on the shared printing fixture.
class PageSuperposeeRAZOA : public EtudeImprimee {};
} // namespace

TEST_F(PageSuperposeeRAZOA, ChaquePosteSesValeurs)
{
    Poste(-1, -1, 60);
    SauverSuperpositionRAZOA(1);
    Poste(0, 0, 75);
    rapportImpedance = 3;
    SauverSuperpositionRAZOA(2);
    OuvrirPage1();
    ImprimerSuperpositionRAZOA(1);
    ImprimerSuperpositionRAZOA(2);
    const QString t = Terminer();
    EXPECT_EQ(t.count("Protection RAZOA"), 2);
    EXPECT_TRUE(t.contains("caracteristique circulaire"));
    EXPECT_TRUE(t.contains("caracteristique lenticulaire modifiee"));
    // The balanced-load angle is the characteristic angle plus 30 degrees: 60 gives 90 on poste 1
    // and 75 gives 105 on poste 2.
    EXPECT_TRUE(t.contains("regime equilibre: 90°"));
    EXPECT_TRUE(t.contains("regime equilibre: 105°"));
    // X2 of 8 ohm BT: 16 ohm HT on poste 1, 24 on poste 2.
    QStringList x2;
    for (const QString& l : t.split('\n'))
        if (l.contains("Reactance de deuxieme zone")) x2 << l.simplified();
    ASSERT_EQ(x2.size(), 2);
    // simplified() reduces the column spacing to single spaces, so the check bears on the words
    // and values and not on the layout.
    EXPECT_EQ(x2[0], QStringLiteral("Reactance de deuxieme zone : X2 8 \u2126/ph 16 \u2126/ph"));
    EXPECT_EQ(x2[1], QStringLiteral("Reactance de deuxieme zone : X2 8 \u2126/ph 24 \u2126/ph"));
    EXPECT_TRUE(t.contains("Coefficient de terre : Ko"));
}

namespace {

void ReglerRAZOA()
{
    Poste(-1, -1);
    auto& r = reglagesRAZOA;
    // These are stored settings that Poste leaves at 0; the record is written to the base with
    // them filled in.
    r.reactancesZones[1].desireeBT = 4;
    r.reactancesZones[2].desireeBT = 7;
    r.reactancesZones[3].desireeBT = 11;
    r.razoaR1Desire = 5;
    r.razoaB = 91, r.razoaP1 = 73, r.razoaP2 = 41, r.razoaP3 = 26;
    r.codeKo = 8;
    r.razoaJo = 1;
    r.razoaDmini = 0.2f;
}

void Regler7SA511()
{
    auto& r = reglages7SA511;
    r = {};
    r.ra1BT = 8, r.ra2BT = 12, r.ra1eBT = 9, r.ra2eBT = 14;
    // The angles are held in radians here, whereas the RAZOA keeps its characteristic angle in
    // degrees.
    r.phia = r.phiae = vb::DegresEnRadians(60);
    r.xMiseEnRouteAvalBT = 20, r.xMiseEnRouteAmontBT = 8;
    r.bandeAntipompageBT = 2, r.bandeAntipompageHT = 4.4;
    r.xZones[1] = 6, r.xZones[2] = 14;
    r.r1PhaseTerreBT = 6, r.r2PhaseTerreBT = 9;
    r.x1bBT = 11, r.r1bPhaseTerreBT = 7;
    r.temporisations = {0, 400, 800, 0, 0, 0, 0, 0, 0};
}

} // namespace

TEST(SuperpositionRAZOAAvec7SA511, LaRAZOAEnPoste1PuisEnPoste2)
{
    const std::pair<const char*, int32_t> couleurs[] = {
        {"Antipompage", 0x0000FF}, {"Monophase", 0x00C000}, {"Triphase", 0xC00000}, {"Zones", 0x008000},
        {"Directionnel", 0x800080}, {"Poste1", 0x0000C0},  {"Poste2", 0xC00000},   {"Ligne", 0x000000},
        {"PosteAval", 0x808080}};
    for (const auto& [cle, couleur] : couleurs) EcrireIni("Couleurs", cle, couleur);
    nomsProtections[1] = "7 SA 511";
    nomsProtections[8] = "RAZOA";
    support::EnregistrerProtection("Avoine", "Chinon", "RAZOA", 20, -1, ReglerRAZOA);
    const ReglagesRAZOA razoa = reglagesRAZOA;
    support::EnregistrerProtection("Chinon", "Avoine", "7 SA 511", 22, -1, Regler7SA511);
    support::BoitesMessagesVues();

    // The RAZOA is tried on each poste in turn, so it is once followed and once preceded by the
    // other relay, and neither order may mix their settings.
    for (int rang : {1, 2}) {
        SCOPED_TRACE(rang);
        modeSuperposition = -1;
        reglerTout = 0;
        // The empty first entry lets the arrays be indexed by poste number. Each poste's departure
        // bears the name of the other, since they are the two ends of one line.
        const QString p[3] = {QString(), rang == 1 ? "Avoine" : "Chinon", rang == 1 ? "Chinon" : "Avoine"};
        const QString prot[3] = {QString(), rang == 1 ? "RAZOA" : "7 SA 511", rang == 1 ? "7 SA 511" : "RAZOA"};
        nomPoste1 = nomPoste = p[1], nomDepart1 = p[2], nomPiquage1.clear(), nomProtection1 = prot[1];
        nomPoste2 = p[2], nomDepart2 = p[1], nomPiquage2.clear(), nomProtection2 = prot[2];
        idNumero1 = idNumero2 = 1;
        // The working copy is cleared so that the settings found after loading cannot be those
        // left by the save or by the previous pass.
        reglagesRAZOA = {};
        frmsuperposer* f = plateforme::Charger<frmsuperposer>();
        EXPECT_EQ(rang == 1 ? typeProtectionPoste1 : typeProtectionPoste2, 8);
        // The RAZOA's poste holds its stored settings, whatever the other poste loaded after it.
        const ReglagesRAZOA& stocke = reglagesRAZOAPostes[rang];
        EXPECT_EQ(stocke.razoaA, razoa.razoaA);
        EXPECT_EQ(stocke.reactancesZones[2].regleeBT, razoa.reactancesZones[2].regleeBT);
        EXPECT_EQ(stocke.caracteristiqueCirculaire, -1);
        // 20 was given when the RAZOA was saved and 22 for the 7 SA 511, so a line overwritten by
        // the other poste would show here.
        EXPECT_EQ(lignesPostes[rang].XL[1], 20);
        // Both postes drawn in their colours.
        int enRAZOA = 0;
        const int32_t couleur = rang == 1 ? couleurPoste1 : couleurPoste2;
        for (int i = 1; i <= nbArcsTraces; ++i)
            if (arcsTraces[i].couleur == couleur) ++enRAZOA;
        // Nine is the count of the drawing test for the same shapes: two start-up circles and
        // seven other arcs.
        EXPECT_GE(enRAZOA, 9);
        const TracePoste& t = TracePosteNumero(rang);
        EXPECT_LT(t.cadre.xmin, t.cadre.xmax);
        f->show();
        QApplication::processEvents();
        const QString dossier = QString::fromLocal8Bit(qgetenv("MORVELINE_APERCUS"));
        // A picture is written only when the environment variable names a folder; the checks do
        // not depend on it.
        if (!dossier.isEmpty()) f->grab().save(QDir(dossier).filePath(QString("superposition_razoa_%1.png").arg(rang)));
        f->posteModifie = {};
        changerPoste = -1;
        plateforme::Decharger<frmsuperposer>();
        QApplication::processEvents();
    }
    // The mode is a global, put back to 0 so that later tests in the same process do not run as a
    // superposition.
    modeSuperposition = 0;
}
