/*
 * Checks the superposition of two postes, from the stored settings to the drawing and the printed
 * page. Saving copies the global working settings and line into the numbered poste's store;
 * building recalls that store and computes the poste's shapes; drawing adds them to the shared
 * lists of arcs and segments. A poste must therefore be saved before it is built, and built before
 * it is drawn. The last tests go through the real window, with an RXAP facing a 7SA511 and both
 * read from the database.
 */
#include "data/etat.h"
#include "data/ini.h"
#include "data/stockage.h"
#include "etude/etat_ligne.h"
#include "plateforme/fenetres.h"
#include "plateforme/imprimante.h"
#include "print/impression.h"
#include "print/pdf.h"
#include "relays/7sa511/etat.h"
#include "superposition/frmsuperposer.h"
#include "support/etude.h"
#include "support/support.h"
#include <QApplication>
#include <QDir>
#include <functional>
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "print/impression_test.h"
#include "relays/commun/poste.h"
#include "relays/modeles.h"
#include "relays/rxap/etat.h"
#include "relays/rxap/superposition_rxap.h"
#include "relays/7sa511/superposition_7sa511.h"
#include "shell/demarrage.h"
#include "etude/etat_superposition.h"
#include <gtest/gtest.h>
#include <cmath>

using namespace plateforme;

namespace {

// All six differ, so the colour of a shape tells which element it belongs to.
constexpr int32_t IL = 0x111111, AP = 0x0000FF, MO = 0x00FF00, TR = 0xFF0000, ZO = 0x00FFFF, DI = 0xFF00FF;
const double D = vb::PI / 180;

// A circular poste seen through sqrt(3) / 2 (circles' factor 1), the shapes along 55 degrees.
void Poste(double mr, int16_t circulaire)
{
    auto& r = reglagesRXAP;
    r = {};
    r.facteurType = 1;
    r.caracteristiqueCirculaire = circulaire;
    r.protectionAntipompee = -1;
    r.image = -1;
    r.reglageMiseEnRoute = mr;
    r.reglageAntipompage = 6;
    r.reglageImage = 0;
    r.distanceFocale = 4;
    r.excentriciteMiseEnRoute = 0.8;
    r.excentriciteAntipompage = 0.73;
    r.angleCaracteristique = 85;
    r.koReglage = 0.8;
    r.reactancesZones[1].regleeHT = 2;
    r.reactancesZones[2].regleeHT = 3;
    r.t2Desire = 250;
    // Cancels the circles' factor 2 / sqrt(3), so a setting of 4 gives a circle of radius 4 in HT
    // ohms and the expected geometry can be written directly from the settings.
    rapportImpedance = std::sqrt(3.0) / 2;
    rLigne = 5;
    xLigne = 20;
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
    // Elements count from 1, so index 0 is unused and the six others are shown. Index 5 is the
    // zones.
    for (int p = 1; p <= 2; ++p) TracePosteNumero(p).afficher = {0, -1, -1, -1, -1, -1, -1};
}

} // namespace

TEST(MagasinRXAP, ChaquePosteGardeSaCopieEnSimplePrecisionEtDegresEntiers)
{
    Poste(2.15, -1);
    // The store rounds a half to the even integer, as Visual Basic does: 74.5 gives 74, and 75.5
    // below gives 76. Rounding halves up would give 75 and 76, truncation 74 and 75.
    reglagesRXAP.angleCaracteristique = 74.5f;
    AppelerModelePoste(Modele(11).sauverPoste, 1);
    Poste(3, 0);
    reglagesRXAP.angleCaracteristique = 75.5f;
    reglagesRXAP.t2Desire = 400;
    rLigne = 7;
    AppelerModelePoste(Modele(11).sauverPoste, 2);
    // 2.15 after a pass through single precision. The exact figure shows that the store narrows
    // the value, and that it was not overwritten when poste 2 was saved.
    EXPECT_EQ(reglagesRXAPPostes[1].reglageMiseEnRoute, 2.1500000953674316); // poste 2's save left it

    reglagesRXAP = {};
    AppelerModelePoste(Modele(11).recupererPoste, 1);
    EXPECT_EQ(reglagesRXAP.reglageMiseEnRoute, 2.1500000953674316);
    EXPECT_EQ(reglagesRXAP.angleCaracteristique, 74);
    EXPECT_EQ(reglagesRXAP.caracteristiqueCirculaire, -1);
    EXPECT_EQ(reglagesRXAP.t2Desire, 250); // the delays are kept per poste too
    // Unlike the start-up setting, ko comes back as the exact double; a float would have given
    // 0.800000012.
    EXPECT_EQ(reglagesRXAP.koReglage, 0.8);
    // The line impedance is recalled with the settings: 5 for poste 1, 7 for poste 2.
    EXPECT_EQ(rLigne, 5);
    AppelerModelePoste(Modele(11).recupererPoste, 2);
    EXPECT_EQ(reglagesRXAP.angleCaracteristique, 76);
    EXPECT_EQ(reglagesRXAP.caracteristiqueCirculaire, 0);
    EXPECT_EQ(reglagesRXAP.t2Desire, 400);
    EXPECT_EQ(rLigne, 7);
}

TEST(SuperpositionRXAP, ConstruiteDepuisLeMagasinPlaceeEtBornee)
{
    Couleurs();
    Poste(4, -1);
    reglagesRXAP.image = 0; // the image option is not read: circles about the image point
    reglagesRXAP.reglageImage = 0.6;
    SauverSuperpositionRXAP(1);
    Poste(4, -1);
    rLigne = 4;
    xLigne = 18;
    SauverSuperpositionRXAP(2);
    dispositionPoste1 = 0;
    // If the builder used these, the start-up circle would have radius 9 and the elliptic elements
    // would be filled in.
    Poste(9, 0); // the working values are not what the builder reads
    ConstruireSuperpositionRXAP(1);
    const auto& t = TracePosteNumero(1);
    // The store holds the image in single precision, so the expected value takes the same
    // narrowing; the plain double 0.6 would be off by about 2e-8, more than the 1e-9 tolerated.
    const double i = double(float(0.6));
    const double cre = i * std::cos(55 * D), cim = i * std::sin(55 * D);
    EXPECT_NEAR(t.arcs[1].centre.re, cre, 1e-9);
    EXPECT_NEAR(t.arcs[1].centre.im, cim, 1e-9);
    EXPECT_NEAR(std::hypot(t.arcs[2].debut.re - cre, t.arcs[2].debut.im - cim), 6, 1e-9);
    // Zone lines solid, their left end on the directional line.
    EXPECT_EQ(t.segments[1].styleTrait, 0);
    // The zone 1 line lies at X = 2. The directional line runs at 130 degrees, so it crosses that
    // height at 2 / tan(130°) = -1.68.
    EXPECT_NEAR(t.segments[1].fin.re, 2 / std::tan(130 * D), 1e-9);
    // The right end lies on the start-up circle of radius 4 around the image point (0.344, 0.491):
    // 0.344 + sqrt(16 - 1.509²) = 4.05.
    EXPECT_NEAR(t.segments[1].debut.re, cre + std::sqrt(16 - vb::Carre(2 - cim)), 1e-9);
    // The elliptic elements are empty.
    EXPECT_EQ(t.arcs[3].couleur, TR);
    // The element exists and has its colour, but its points stay at the origin.
    EXPECT_EQ(t.arcs[3].debut.re, 0);
    EXPECT_EQ(t.segments[5].couleur, DI);
    // The box counts each circle whole.
    EXPECT_NEAR(t.cadre.xmax, cre + 6, 1e-9);
    // The power swing circle, radius 6, shares its centre with the start-up circle and encloses
    // it, so it alone sets the box.
    EXPECT_NEAR(t.cadre.ymin, cim - 6, 1e-9);

    // Disposition 2: half turn, then shifted by the other poste's line (4, 18).
    const Segment avant = t.segments[1];
    dispositionPoste1 = 2;
    // Rebuilding overwrites what t refers to, which is why the segment was copied beforehand.
    ConstruireSuperpositionRXAP(1);
    // A point z becomes (4, 18) - z: the right end (4.05, 2) goes to (-0.05, 16).
    EXPECT_NEAR(t.segments[1].debut.re, 4 - avant.debut.re, 1e-9);
    EXPECT_NEAR(t.segments[1].debut.im, 18 - avant.debut.im, 1e-9);
    // Disposition 3: the null elements move too.
    dispositionPoste1 = 3;
    ConstruireSuperpositionRXAP(1);
    // An empty element sits at the origin, so after the move its centre is exactly the other
    // poste's line.
    EXPECT_NEAR(t.arcs[3].centre.re, 4, 1e-9);
    EXPECT_NEAR(t.arcs[3].centre.im, 18, 1e-9);
    // Building leaves the recalled poste in the working settings: the 9 set earlier has been
    // replaced by the stored 4.
    EXPECT_EQ(reglagesRXAP.reglageMiseEnRoute, 4); // poste 1 restored
}

TEST(SuperpositionRXAP, DessinSelonLaFormeDuPosteDansSaCouleur)
{
    Couleurs();
    Poste(4, 0); // poste 1 elliptic
    SauverSuperpositionRXAP(1);
    Poste(4, -1); // poste 2 circular
    SauverSuperpositionRXAP(2);
    dispositionPoste1 = dispositionPoste2 = 0;
    ConstruireSuperpositionRXAP(1);
    ConstruireSuperpositionRXAP(2); // the working shape is now poste 2's
    EffacerElementsTraces();
    // The working shape is circular at this point, so four arcs come out only if drawing follows
    // poste 1's own stored shape. A circular poste has two.
    DessinerSuperpositionRXAP(1);
    EXPECT_EQ(nbArcsTraces, 4);
    EXPECT_EQ(nbSegmentsTraces, 7);
    // In the superposition the poste's colour replaces the colours of the separate elements.
    for (int i = 1; i <= nbArcsTraces; ++i) EXPECT_EQ(arcsTraces[i].couleur, 0x123456);
    // The drawn lists are shared and would add up; they are emptied so that the counts below are
    // poste 2's alone.
    EffacerElementsTraces();
    TracePosteNumero(2).afficher[5] = 0; // poste 2 hides its zones
    DessinerSuperpositionRXAP(2);
    EXPECT_EQ(nbArcsTraces, 2);
    // The hidden zones take away two segments, one per zone line.
    EXPECT_EQ(nbSegmentsTraces, 7 - 2);
    EXPECT_EQ(segmentsTraces[1].couleur, 0x654321);
}

namespace {

class PageSuperposeeRXAP : public EtudeImprimee {};

} // namespace

TEST_F(PageSuperposeeRXAP, ChaquePosteImprimeSesReglages)
{
    ligneLongue = -1;
    Poste(4, -1);
    // The ratio is saved with the poste, so it has to be set before the save. Poste 2 gets 2
    // below, and each page must use its own.
    rapportImpedance = 4;
    reglagesRXAP.reactancesZones[1].regleeHT = 12;
    reglagesRXAP.resistanceMaxPoste = 40; // left by another computation: not this poste's
    reglagesRXAP.image = -1;
    SauverSuperpositionRXAP(1);
    Poste(4, 0);
    reglagesRXAP.protectionAntipompee = 0;
    rapportImpedance = 2;
    SauverSuperpositionRXAP(2);
    OuvrirPage1();
    ImprimerSuperpositionRXAP(1);
    ImprimerSuperpositionRXAP(2);
    const QString t = Terminer();
    const QString o = QStringLiteral(" +\u2126/ph");
    EXPECT_EQ(t.count("Protection RXAP"), 2);
    EXPECT_TRUE(t.contains("RXAP 6205 avec image, 5A, avec ou sans acceleration, pour ligne longue"));
    // Its own circle: 2 x MR 4 ohm BT, through its ratio 4.
    EXPECT_TRUE(t.contains(QRegularExpression("Resistance maximale detectable au poste +8 +\u2126/b +32 +\u2126/b")));
    // The BT value is worked back from the stored HT one: 12 / 4 = 3.
    EXPECT_TRUE(t.contains(QRegularExpression("Reactance de premiere zone : X1 +3" + o + " +12" + o)));
    // 2 x 4 / sqrt(3) = 4.62 BT, then x 4 = 18.48 HT.
    EXPECT_TRUE(t.contains(QRegularExpression("rayon du cercle de mise en route +4,62" + o + " +18,48" + o)));
    EXPECT_TRUE(t.contains(QRegularExpression("Argument retenu :\u03b8 +\\(\u03b8\\) = +85°")));
    // Poste 2: elliptic without power swing, its eccentricity as such.
    EXPECT_TRUE(t.contains(QRegularExpression("focale +4 +8\n")));
    // The line end in the pattern matters: it proves that no HT column follows the eccentricity.
    EXPECT_TRUE(t.contains(QRegularExpression("excentricite de la mise en route +0,80\n")));
    EXPECT_TRUE(t.contains("pas d'antipompage"));
    EXPECT_EQ(TexteEtapeProgression(), QStringLiteral("Page 1 : reglages superposes"));
}

// ---- an RXAP and a 7SA511 at the two ends of one link, in the superposition window ----

namespace {

void ReglerRXAP()
{
    auto& r = reglagesRXAP;
    r = {};
    r.facteurType = 1;
    r.caracteristiqueCirculaire = -1;
    r.protectionAntipompee = -1;
    r.image = -1;
    r.reglageMiseEnRoute = 4;
    r.reglageAntipompage = 6;
    r.reglageImage = 0.3;
    r.angleCaracteristique = 85;
    r.koReglage = 0.8;
    // Only the desired BT and set HT reactances are given, the two that the table keeps for each
    // zone.
    r.reactancesZones[1].desireeBT = 5;
    r.reactancesZones[2].desireeBT = 8;
    r.reactancesZones[1].regleeHT = 10;
    r.reactancesZones[2].regleeHT = 16;
    r.t2Desire = 300;
}

void Regler7SA511()
{
    auto& r = reglages7SA511;
    r = {};
    r.ra1BT = 8, r.ra2BT = 12, r.ra1eBT = 9, r.ra2eBT = 14;
    // These angles are held in radians, whereas the RXAP's characteristic angle is in degrees.
    r.phia = r.phiae = vb::DegresEnRadians(60);
    r.xMiseEnRouteAvalBT = 20, r.xMiseEnRouteAmontBT = 8;
    r.bandeAntipompageBT = 2, r.bandeAntipompageHT = 4.4;
    r.xZones[1] = 6, r.xZones[2] = 14;
    r.r1PhaseTerreBT = 6, r.r2PhaseTerreBT = 9;
    r.x1bBT = 11, r.r1bPhaseTerreBT = 7;
    r.temporisations = {0, 400, 800, 0, 0, 0, 0, 0, 0};
}

class SuperpositionAvec7SA511 : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        // Poste1 and Poste2 must differ, because the test tells the two postes' shapes apart by
        // colour.
        const std::pair<const char*, int32_t> couleurs[] = {
            {"Antipompage", 0x0000FF}, {"Monophase", 0x00C000}, {"Triphase", 0xC00000}, {"Zones", 0x008000},
            {"Directionnel", 0x800080}, {"Poste1", 0x0000C0},  {"Poste2", 0xC00000},   {"Ligne", 0x000000},
            {"PosteAval", 0x808080}};
        for (const auto& [cle, couleur] : couleurs) EcrireIni("Couleurs", cle, couleur);
        nomsProtections[1] = "7 SA 511";
        nomsProtections[11] = "RXAP";
        // Each end is saved with its own line reactance, 20 here and 22 at the other end, so a
        // mix-up of the ends shows in the test.
        support::EnregistrerProtection("Avoine", "Chinon", "RXAP", 20, 0, ReglerRXAP);
        support::EnregistrerProtection("Chinon", "Avoine", "7 SA 511", 22, 0, Regler7SA511);
        support::BoitesMessagesVues();
    }
    void TearDown() override
    {
        // Runs even after a failed ASSERT. The form is still loaded when a test ends; its
        // modification marks are cleared before it is unloaded, and the global mode is reset so
        // that it does not reach later tests.
        if (EstChargee<frmsuperposer>()) {
            Charger<frmsuperposer>()->posteModifie = {};
            changerPoste = -1;
            Decharger<frmsuperposer>();
        }
        modeSuperposition = 0;
    }
};

} // namespace

TEST_P(SuperpositionAvec7SA511, LaRXAPEnPoste1OuEnPoste2)
{
    // Poste `rxap` is the RXAP at Avoine, the other the 7SA511 at Chinon.
    const int rxap = GetParam(), autre = 3 - rxap;
    // Entry 0 is empty so that the index is the poste number.
    const QString postes[3] = {QString(), rxap == 1 ? "Avoine" : "Chinon", rxap == 1 ? "Chinon" : "Avoine"};
    modeSuperposition = -1;
    nomPoste1 = nomPoste = postes[1], nomDepart1 = postes[2], nomPiquage1.clear();
    nomProtection1 = rxap == 1 ? "RXAP" : "7 SA 511";
    nomPoste2 = postes[2], nomDepart2 = postes[1], nomPiquage2.clear();
    nomProtection2 = rxap == 2 ? "RXAP" : "7 SA 511";
    idNumero1 = idNumero2 = 1;
    // Cleared so that the RXAP values checked below cannot be leftovers of the fixture's save.
    reglagesRXAP = {};
    frmsuperposer* f = Charger<frmsuperposer>();
    EXPECT_EQ(rxap == 1 ? typeProtectionPoste1 : typeProtectionPoste2, 11);
    EXPECT_EQ(rxap == 1 ? typeProtectionPoste2 : typeProtectionPoste1, 1);
    // The RXAP poste's store holds its own settings, its line the RXAP end's.
    const ReglagesRXAP& s = reglagesRXAPPostes[rxap];
    EXPECT_EQ(s.reglageMiseEnRoute, 4);
    EXPECT_EQ(s.t2Desire, 300);
    EXPECT_DOUBLE_EQ(lignesPostes[rxap].xLigne, 20);
    EXPECT_DOUBLE_EQ(lignesPostes[autre].xLigne, 22);
    // Its circles drawn in its poste's colour, the other poste drawn too.
    const int32_t couleur = rxap == 1 ? couleurPoste1 : couleurPoste2;
    const int32_t couleurAutre = rxap == 1 ? couleurPoste2 : couleurPoste1;
    int cercles = 0, autres = 0;
    for (int i = 1; i <= nbArcsTraces; ++i)
        if (arcsTraces[i].couleur == couleur) ++cercles;
    for (int i = 1; i <= nbSegmentsTraces; ++i)
        if (segmentsTraces[i].couleur == couleurAutre) ++autres;
    // The start-up and the power swing circles; the RXAP is circular here, so it has no other arc.
    EXPECT_EQ(cercles, 2);
    EXPECT_GE(autres, 10);
    const TracePoste& t = TracePosteNumero(rxap);
    // 2 / sqrt(3) x 4 = 4.62 BT, which the RXAP end's ratio of 2.25 brings to 10.39 in the
    // drawing.
    EXPECT_NEAR(std::hypot(t.arcs[1].debut.re - t.arcs[1].centre.re, t.arcs[1].debut.im - t.arcs[1].centre.im),
                2 * lignesPostes[rxap].rapportImpedance / std::sqrt(3.0) * 4, 1e-5);
    const QString dossier = QString::fromLocal8Bit(qgetenv("MORVELINE_APERCUS"));
    // Runs only when the variable names a folder: the window is shown, its pending events are
    // handled so that it is painted, and an image is saved. One poste order is enough for the
    // picture.
    if (!dossier.isEmpty() && rxap == 1) {
        f->show();
        QApplication::processEvents();
        f->grab().save(QDir(dossier).filePath("superposition_rxap.png"));
    }

    // The report: each poste's page with its own model's block.
    partiesImpression = {-1, -1, -1};
    nombreCopies = 1;
    impressionAnnulee = 0;
    ImprimerEtudeSuperposition();
    const QStringList& fichiers = Printer().FichiersEcrits();
    ASSERT_FALSE(fichiers.isEmpty());
    // The last entry is the file just written; the ASSERT before it matters because last() must
    // not be called on an empty list.
    const QString texte = pdf::Texte(fichiers.last());
    const int posteRXAP = texte.indexOf("Protection RXAP"), poste7SA = texte.indexOf("Protection 7SA511");
    // indexOf gives -1 for a missing block, and -1 would pass as "before" in the order check
    // below, so both must be found first.
    ASSERT_GE(posteRXAP, 0) << texte.toStdString();
    ASSERT_GE(poste7SA, 0);
    // The blocks follow the poste numbers, not the protection types.
    EXPECT_EQ(posteRXAP < poste7SA, rxap == 1);
    // Its set X1 of 10 ohm HT through the RXAP end's ratio of 2.25.
    EXPECT_TRUE(texte.contains(QRegularExpression("Reactance de premiere zone : X1 +4,44 +\u2126/ph +10 +\u2126/ph")))
        << texte.toStdString();
}

// Runs the test twice, with the RXAP as poste 1 and then as poste 2.
INSTANTIATE_TEST_SUITE_P(Postes, SuperpositionAvec7SA511, ::testing::Values(1, 2));

namespace {

// Reuses the parent's SetUp, which saves both ends to the database. It is used with TEST_F and so
// has no parameter: GetParam must not be called from it.
class SuperpositionRXAPRouverte : public SuperpositionAvec7SA511 {};

} // namespace

// The RXAP poste's page of a superposition opened as a new run does: nothing in memory but what
// bd1.db holds, the settings forms never loaded.
TEST_F(SuperpositionRXAPRouverte, PageDuPosteRemplieDepuisLaBase)
{
    // SetUp has just filled these globals while saving, so the forms, both models' settings, the
    // stores, the tables and the current line are all emptied. A value left out of this list could
    // hide a read that does not happen.
    DechargerFormulairesReglages();
    reglagesRXAP = {};
    reglages7SA511 = {};
    reglagesRXAPPostes = {};
    reglages7SA511Poste = {};
    tableEchelons = {};
    rxapExcentricitesMiseEnRoute = {};
    rxapExcentricitesAntipompage = {};
    rxapDistancesFocales = {};
    lignesPostes = {};
    DefinirLigneCourante(LignePoste{});
    tracesPostes = {};

    modeSuperposition = -1;
    nomPoste1 = nomPoste = "Avoine", nomDepart1 = "Chinon", nomPiquage1.clear(), nomProtection1 = "RXAP";
    nomPoste2 = "Chinon", nomDepart2 = "Avoine", nomPiquage2.clear(), nomProtection2 = "7 SA 511";
    idNumero1 = idNumero2 = 1;
    Charger<frmsuperposer>();
    // The type number is worked out again while the form loads; without it the RXAP page checked
    // below would have no model to print it.
    ASSERT_EQ(typeProtectionPoste1, 11);
    partiesImpression = {-1, -1, -1};
    nombreCopies = 1;
    impressionAnnulee = 0;
    ImprimerEtudeSuperposition();
    const QStringList& fichiers = Printer().FichiersEcrits();
    ASSERT_FALSE(fichiers.isEmpty());
    const QString texte = pdf::Texte(fichiers.last());
    const QString o = QStringLiteral(" +\u2126/ph");
    // X1 10 ohm HT over the end's ratio 2.25: 4.44 BT; start-up radius 2 x 4 / sqrt(3) = 4.62 BT,
    // x 2.25 = 10.39 HT.
    EXPECT_TRUE(texte.contains(QRegularExpression("Reactance de premiere zone : X1 +4,44" + o + " +10" + o)))
        << texte.toStdString();
    EXPECT_TRUE(texte.contains(QRegularExpression("rayon du cercle de mise en route +4,62" + o + " +10,39" + o)))
        << texte.toStdString();
    // The angle too has to survive the whole way from the table through the poste's store to the
    // page.
    EXPECT_TRUE(texte.contains(QRegularExpression("Argument retenu :\u03b8 +\\(\u03b8\\) = +85°")));
}
