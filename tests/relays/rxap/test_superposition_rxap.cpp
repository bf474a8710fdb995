#include "line/etat.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "print/impression_test.h"
#include "relays/commun/poste.h"
#include "relays/modeles.h"
#include "relays/rxap/etat.h"
#include "relays/rxap/superposition_rxap.h"
#include "superposition/etat.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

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
    for (int p = 1; p <= 2; ++p) TracePosteNumero(p).afficher = {0, -1, -1, -1, -1, -1, -1};
}

} // namespace

TEST(MagasinRXAP, ChaquePosteGardeSaCopieEnSimplePrecisionEtDegresEntiers)
{
    Poste(2.15, -1);
    reglagesRXAP.angleCaracteristique = 74.5f;
    AppelerModelePoste(Modele(11).sauverPoste, 1);
    Poste(3, 0);
    reglagesRXAP.angleCaracteristique = 75.5f;
    reglagesRXAP.t2Desire = 400;
    rLigne = 7;
    AppelerModelePoste(Modele(11).sauverPoste, 2);
    EXPECT_EQ(reglagesRXAPPostes[1].reglageMiseEnRoute, 2.1500000953674316); // poste 2's save left it

    reglagesRXAP = {};
    AppelerModelePoste(Modele(11).recupererPoste, 1);
    EXPECT_EQ(reglagesRXAP.reglageMiseEnRoute, 2.1500000953674316);
    EXPECT_EQ(reglagesRXAP.angleCaracteristique, 74);
    EXPECT_EQ(reglagesRXAP.caracteristiqueCirculaire, -1);
    EXPECT_EQ(reglagesRXAP.t2Desire, 250); // the delays are kept per poste too
    EXPECT_EQ(reglagesRXAP.koReglage, 0.8);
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
    Poste(9, 0); // the working values are not what the builder reads
    ConstruireSuperpositionRXAP(1);
    const auto& t = TracePosteNumero(1);
    const double i = double(float(0.6));
    const double cre = i * std::cos(55 * D), cim = i * std::sin(55 * D);
    EXPECT_NEAR(t.arcs[1].centre.re, cre, 1e-9);
    EXPECT_NEAR(t.arcs[1].centre.im, cim, 1e-9);
    EXPECT_NEAR(std::hypot(t.arcs[2].debut.re - cre, t.arcs[2].debut.im - cim), 6, 1e-9);
    // Zone lines solid, their left end on the directional line.
    EXPECT_EQ(t.segments[1].styleTrait, 0);
    EXPECT_NEAR(t.segments[1].fin.re, 2 / std::tan(130 * D), 1e-9);
    EXPECT_NEAR(t.segments[1].debut.re, cre + std::sqrt(16 - vb::Carre(2 - cim)), 1e-9);
    // The elliptic elements are empty.
    EXPECT_EQ(t.arcs[3].couleur, TR);
    EXPECT_EQ(t.arcs[3].debut.re, 0);
    EXPECT_EQ(t.segments[5].couleur, DI);
    // The box counts each circle whole.
    EXPECT_NEAR(t.cadre.xmax, cre + 6, 1e-9);
    EXPECT_NEAR(t.cadre.ymin, cim - 6, 1e-9);

    // Disposition 2: half turn, then shifted by the other poste's line (4, 18).
    const Segment avant = t.segments[1];
    dispositionPoste1 = 2;
    ConstruireSuperpositionRXAP(1);
    EXPECT_NEAR(t.segments[1].debut.re, 4 - avant.debut.re, 1e-9);
    EXPECT_NEAR(t.segments[1].debut.im, 18 - avant.debut.im, 1e-9);
    // Disposition 3: the null elements move too.
    dispositionPoste1 = 3;
    ConstruireSuperpositionRXAP(1);
    EXPECT_NEAR(t.arcs[3].centre.re, 4, 1e-9);
    EXPECT_NEAR(t.arcs[3].centre.im, 18, 1e-9);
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
    DessinerSuperpositionRXAP(1);
    EXPECT_EQ(nbArcsTraces, 4);
    EXPECT_EQ(nbSegmentsTraces, 7);
    for (int i = 1; i <= nbArcsTraces; ++i) EXPECT_EQ(arcsTraces[i].couleur, 0x123456);
    EffacerElementsTraces();
    TracePosteNumero(2).afficher[5] = 0; // poste 2 hides its zones
    DessinerSuperpositionRXAP(2);
    EXPECT_EQ(nbArcsTraces, 2);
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
    rapportImpedance = 4;
    reglagesRXAP.reactancesZones[1].regleeHT = 12;
    reglagesRXAP.resistanceMaxPoste = 40;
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
    EXPECT_TRUE(t.contains(QRegularExpression("Resistance maximale detectable au poste +10 +\u2126/b +40 +\u2126/b")));
    EXPECT_TRUE(t.contains(QRegularExpression("Reactance de premiere zone : X1 +3" + o + " +12" + o)));
    EXPECT_TRUE(t.contains(QRegularExpression("rayon du cercle de mise en route +4,62" + o + " +18,48" + o)));
    EXPECT_TRUE(t.contains(QRegularExpression("Argument retenu :\u03b8 +\\(\u03b8\\) = +85°")));
    // Poste 2: elliptic without power swing, its eccentricity as such.
    EXPECT_TRUE(t.contains(QRegularExpression("focale +4 +8\n")));
    EXPECT_TRUE(t.contains(QRegularExpression("excentricite de la mise en route +0,80\n")));
    EXPECT_TRUE(t.contains("pas d'antipompage"));
    EXPECT_EQ(TexteEtapeProgression(), QStringLiteral("Page 1 : reglages superposes"));
}
