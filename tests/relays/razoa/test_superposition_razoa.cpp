#include "line/etat.h"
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
#include "superposition/etat.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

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
    EXPECT_TRUE(reglagesRAZOAPostes[1] == poste1);

    reglagesRAZOA = {};
    rapportImpedance = 0;
    AppelerModelePoste(Modele(8).recupererPoste, 1);
    EXPECT_TRUE(reglagesRAZOA == poste1);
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
    EXPECT_NEAR(t.arcs[1].debut.im, a, 1e-9);
    EXPECT_NEAR(Distance(t.arcs[1].centre, t.arcs[1].debut), (a + b) / 2, 1e-9);
    EXPECT_EQ(t.arcs[1].couleur, TR);
    EXPECT_NEAR(Distance(t.arcs[2].centre, t.arcs[2].debut), (80 + 16) / 2.0, 1e-9);
    EXPECT_EQ(t.arcs[2].couleur, MO);
    // Zone sides solid; Z2 = 10 ohm HT.
    EXPECT_EQ(t.segments[5].styleTrait, 0);
    EXPECT_NEAR(Distance(t.arcs[9].centre, Complexe{}), 10, 1e-9);
    // The box holds the single-phase circle whole: 80 forward along 60 degrees.
    EXPECT_NEAR(t.cadre.ymax, t.arcs[2].centre.im + 48, 1e-9);
    EXPECT_NEAR(t.cadre.xmax, t.arcs[2].centre.re + 48, 1e-9);

    // Poste 2, lenticular: both lenses, each closed; poste 1 keeps its circles.
    ConstruireSuperpositionRAZOA(2);
    const TracePoste& u = TracePosteNumero(2);
    for (int premier : {3, 6}) {
        EXPECT_NEAR(Distance(u.arcs[premier].fin, u.arcs[premier + 1].debut), 0, 1e-9);
        EXPECT_NEAR(Distance(u.arcs[premier + 1].fin, u.arcs[premier + 2].debut), 0, 1e-9);
        EXPECT_NEAR(Distance(u.arcs[premier + 2].fin, u.arcs[premier].debut), 0, 1e-9);
    }
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(u.segments[i].debut.re, 0) << i; // no power swing: blanks
    EXPECT_EQ(reglagesRAZOA.protectionAntipompee, 0); // poste 2 restored last

    EffacerElementsTraces();
    DessinerSuperpositionRAZOA(1);
    EXPECT_EQ(nbArcsTraces, 2 + 7);
    EXPECT_EQ(nbSegmentsTraces, 10);
    for (int i = 1; i <= nbArcsTraces; ++i) EXPECT_EQ(arcsTraces[i].couleur, 0x123456);
    EffacerElementsTraces();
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
    rLigne = 4;
    xLigne = 18;
    SauverSuperpositionRAZOA(2);
    Poste(-1, -1);
    SauverSuperpositionRAZOA(1);
    struct Cas {
        int16_t disposition;
        double r, x; // where the zone-2 corner (20, 16) lands
    };
    for (const Cas& c : {Cas{0, 20, 16}, Cas{4, -20, -16}, Cas{3, 24, 34}, Cas{2, 4 - 20, 18 - 16}}) {
        dispositionPoste1 = c.disposition;
        ConstruireSuperpositionRAZOA(1);
        EXPECT_NEAR(TracePosteNumero(1).segments[7].fin.re, c.r, 1e-9) << c.disposition;
        EXPECT_NEAR(TracePosteNumero(1).segments[7].fin.im, c.x, 1e-9) << c.disposition;
    }
    // An impossible single-phase scale (CRm 4) stops the builder with its own error.
    Poste(-1, -1);
    CRm = 4;
    SauverSuperpositionRAZOA(2);
    codeErreurSuperposition = 0;
    ConstruireSuperpositionRAZOA(2);
    EXPECT_NE(codeErreurSuperposition, 0);
}

namespace {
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
    EXPECT_TRUE(t.contains("regime equilibre: 90°"));
    EXPECT_TRUE(t.contains("regime equilibre: 105°"));
    // X2 of 8 ohm BT: 16 ohm HT on poste 1, 24 on poste 2.
    QStringList x2;
    for (const QString& l : t.split('\n'))
        if (l.contains("Reactance de deuxieme zone")) x2 << l.simplified();
    ASSERT_EQ(x2.size(), 2);
    EXPECT_EQ(x2[0], QStringLiteral("Reactance de deuxieme zone : X2 8 \u2126/ph 16 \u2126/ph"));
    EXPECT_EQ(x2[1], QStringLiteral("Reactance de deuxieme zone : X2 8 \u2126/ph 24 \u2126/ph"));
    EXPECT_TRUE(t.contains("Coefficient de terre : Ko"));
}
