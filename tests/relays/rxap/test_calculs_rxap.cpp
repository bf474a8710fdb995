/*
 * Checks the RXAP setting calculations: zone steps, start-up proposals, common settings with their
 * reaches, the choice of variant and the diagnostics. Inputs and results pass through globals,
 * chiefly reglagesRXAP, the line values and the impedance ratio, so a test fills these, calls one
 * function and reads them back. The flag reglerTout decides where inputs come from: at -1 values
 * are derived afresh from the study, at 0 those already held are used. Tests often plant a
 * recognisable value beforehand to show whether a call overwrites or keeps it.
 */
#include "line/calcul.h"
#include "etude/etat_ligne.h"
#include "plateforme/vb.h"
#include "plot/zonetransit.h"
#include "print/etat.h"
#include "relays/rxap/calculs_rxap.h"
#include "relays/rxap/etat.h"
#include "relays/rxap/etude_rxap.h"
#include "etude/etat.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

// One desired BT reactance, given to both zones, with the step and resulting reactance expected
// for each. The result is step x facteur, halved when parallele is true: 3.9 gives 1.95 in
// parallel, and 3.9 x 1.5 = 5.85 without. In these rows both zones share the same parallel state,
// which ends between 3.19 and 3.2 at factor 1.
struct CasZone {
    float facteur;
    double desire;
    float n1;
    double regle1;
    float n2;
    double regle2;
    bool parallele;
};

class ZonesRXAP : public ::testing::TestWithParam<CasZone> {};

} // namespace

TEST_P(ZonesRXAP, PremiereZoneEnDessousDeuxiemeZoneAuDessus)
{
    const CasZone c = GetParam();
    reglagesRXAP = {};
    // At 0 the desired values set below are used as they are; at -1 they would be replaced by the
    // guide's, as the next test shows.
    reglerTout = 0;
    rapportImpedance = 2;
    reglagesRXAP.facteurType = c.facteur;
    reglagesRXAP.reactancesZones[1].desireeBT = c.desire;
    reglagesRXAP.reactancesZones[2].desireeBT = c.desire;
    CalculerZonesRXAP();
    const auto& r = reglagesRXAP;
    EXPECT_FLOAT_EQ(r.reglageN1, c.n1);
    EXPECT_NEAR(r.reactancesZones[1].regleeBT, c.regle1, 1e-6);
    EXPECT_NEAR(r.reactancesZones[1].regleeHT, 2 * c.regle1, 1e-6);
    EXPECT_FLOAT_EQ(r.reglageN2, c.n2);
    EXPECT_NEAR(r.reactancesZones[2].regleeBT, c.regle2, 1e-6);
    EXPECT_EQ(r.paralleleZone1, c.parallele ? -1 : 0);
    EXPECT_EQ(r.paralleleZone2, c.parallele ? -1 : 0);
    EXPECT_DOUBLE_EQ(r.reactancesZones[1].desireeHT, 2 * c.desire);
}

INSTANTIATE_TEST_SUITE_P(
    Echelons, ZonesRXAP,
    ::testing::Values(CasZone{1, 2.0, 3.9f, 1.95, 4.1f, 2.05, true},
                      // A step met exactly: zone 1 takes the one below it.
                      CasZone{1, 5.0, 4.75f, 4.75, 5.0f, 5.0, false},
                      CasZone{1, 3.2, 3.04f, 3.04, 3.2f, 3.2, false},
                      CasZone{1, 3.19, 6.1f, 3.05, 6.4f, 3.2, true},
                      CasZone{1.5f, 6.0, 3.9f, 5.85, 4.1f, 6.15, false},
                      // Below the first step zone 1 is set to 0.01; beyond the last both take 6.4.
                      CasZone{1, 0.05, 0.0f, 0.01, 0.2f, 0.1, true},
                      CasZone{1, 10, 6.4f, 6.4, 6.4f, 6.4, false},
                      CasZone{1, 0, 0.0f, 0.01, 0.2f, 0.1, true}));

TEST(ZonesRXAP, EnModeRetourLesPorteesDesireesViennentDuGuide)
{
    reglagesRXAP = {};
    reglagesRXAP.facteurType = 1;
    reglerTout = -1;
    rapportImpedance = 4;
    // The guide reaches are HT values, so they are divided by the ratio: 8 / 4 = 2 and 14 / 4 =
    // 3.5. A zero ratio must raise the run-time error and not yield an infinite reach.
    Xprim1 = 8;
    Xprim2 = 14;
    CalculerZonesRXAP();
    EXPECT_DOUBLE_EQ(reglagesRXAP.reactancesZones[1].desireeBT, 2);
    EXPECT_DOUBLE_EQ(reglagesRXAP.reactancesZones[2].desireeBT, 3.5);
    rapportImpedance = 0;
    EXPECT_THROW(CalculerZonesRXAP(), vb::ErreurExecution);
}

TEST(MiseEnRouteRXAP, FocaleReglableEnDessousDeLaValeurAdmise)
{
    // The result is the ladder step strictly below the input: 4 gives 3.5, while 4.01 gives 4. The
    // ends are held, so 2.5 still gives 3, above the input, and 40 gives 12.
    const std::pair<double, double> cas[] = {{2.5, 3}, {3.2, 3}, {3.5, 3}, {4, 3.5}, {4.01, 4},
                                             {10, 8.5}, {12, 10}, {12.01, 12}, {40, 12}};
    for (const auto& [f, attendu] : cas) EXPECT_DOUBLE_EQ(FocaleReglable(f), attendu) << f;
}

namespace {

// The line as the relay sees it; the refusal paths need no load area.
void PreparerLigne()
{
    reglagesRXAP = {};
    typeLiaison = 0;
    ligneLongue = -1;
    courantSecondaireTC = 5;
    rapportImpedance = 11;
    zLigne = 20.4;
    phiLigne = 1.36;
    reglerTout = -1;
}

} // namespace

TEST(MiseEnRouteRXAP, ElliptiqueRefuseeHorsInterconnexionEtHorsModeRetourRienNeChange)
{
    PreparerLigne();
    reglagesRXAP.facteurType = 1;
    // A non-zero focal distance is planted to show that the refusal clears it.
    reglagesRXAP.distanceFocale = 7;
    typeLiaison = 1;
    EXPECT_EQ(ProposerMiseEnRouteRXAP(false), IssueMiseEnRoute::RefusCentrale);
    EXPECT_EQ(reglagesRXAP.distanceFocale, 0);
    EXPECT_EQ(reglagesRXAP.caracteristiqueCirculaire, 0);
    typeLiaison = 3;
    EXPECT_EQ(ProposerMiseEnRouteRXAP(false), IssueMiseEnRoute::RefusClient);
    // This link type with the circular shape ends without a proposal, and the start-up setting
    // must come through untouched.
    typeLiaison = 2;
    reglagesRXAP.reglageMiseEnRoute = 3.3;
    EXPECT_EQ(ProposerMiseEnRouteRXAP(true), IssueMiseEnRoute::Terminer);
    EXPECT_EQ(reglagesRXAP.reglageMiseEnRoute, 3.3);

    reglerTout = 0;
    typeLiaison = 0;
    // The call below asks for the circular shape, yet outside recalculate-all mode it must leave
    // both this flag and the settings alone and just ask for the display.
    reglagesRXAP.caracteristiqueCirculaire = 0;
    EXPECT_EQ(ProposerMiseEnRouteRXAP(true), IssueMiseEnRoute::Afficher);
    EXPECT_EQ(reglagesRXAP.caracteristiqueCirculaire, 0);
    EXPECT_EQ(reglagesRXAP.reglageMiseEnRoute, 3.3);
}

TEST(ReglagesCommunsRXAP, CoefficientDeTerreSurSaGrille)
{
    // The line's coefficient goes to the nearest tenth and is held between 0.4 and 1, so 0.2 rises
    // to 0.4 and 1.4 drops to 1.
    const std::pair<double, double> enRetour[] = {{0.66, 0.7}, {0.64, 0.6}, {0.2, 0.4}, {1.4, 1}};
    for (const auto& [ligne, attendu] : enRetour) {
        reglagesRXAP = {};
        reglerTout = -1;
        koLigne = ligne;
        reglagesRXAP.caracteristiqueCirculaire = 5; // neither shape: only the coefficient
        CalculerReglagesCommunsRXAP();
        EXPECT_DOUBLE_EQ(reglagesRXAP.koReglage, attendu) << ligne;
    }
    reglerTout = 0;
    // In this mode the relay's own coefficient is used: 0.3 rises to 0.4. The line's value, still
    // 1.4 from the last case, would have given 1.
    reglagesRXAP.koReglage = 0.3;
    reglagesRXAP.t2Desire = 250;
    CalculerReglagesCommunsRXAP();
    EXPECT_DOUBLE_EQ(reglagesRXAP.koReglage, 0.4);
    EXPECT_EQ(reglagesRXAP.codeKo, 4);
    EXPECT_EQ(reglagesRXAP.t2Desire, 250); // delays cleared only in recalculate-all mode
}

TEST(ReglagesCommunsRXAP, CercleSansImage)
{
    reglagesRXAP = {};
    reglerTout = 0;
    auto& r = reglagesRXAP;
    r.caracteristiqueCirculaire = -1;
    r.koReglage = 0.6;
    r.reglageMiseEnRoute = 4;
    r.reglageAntipompage = 6;
    r.angleCaracteristique = 85;
    rapportImpedance = 3;
    phiLigne = vb::DegresEnRadians(80);
    zLigne = 0;
    xLigne = 0;
    CalculerReglagesCommunsRXAP();
    // Twice the start-up setting times the ratio: 2 x 4 x 3 = 24. With a line of zero length the
    // far end sees the same resistance as the poste.
    EXPECT_NEAR(r.resistanceMaxPoste, 8 * 3, 1e-9);
    EXPECT_NEAR(r.resistanceMaxExtremite, 8 * 3, 1e-9);
    // The calculation writes the replacement value back into the global, which avoids a division
    // by zero: 24 / 0.01 = 2400.
    EXPECT_EQ(xLigne, 0.01); // the ratio is taken on 0.01
    EXPECT_NEAR(r.rapportRXReglage, 24 / 0.01, 1e-6);
    EXPECT_NEAR(r.porteesMiseEnRoute[1], 4, 1e-12);
    EXPECT_NEAR(r.porteesMiseEnRoute[5], 4, 1e-12);
    // With no image, reach 3 is twice the setting over one plus the 0.6 coefficient, 8 / 1.6 = 5.
    // Reach 4 comes from the power swing setting: 2 / sqrt(3) x 6 = 6.93.
    EXPECT_NEAR(r.porteesMiseEnRoute[3], 8 / 1.6, 1e-12);
    EXPECT_NEAR(r.porteesMiseEnRoute[4], 2 / std::sqrt(3.0) * 6, 1e-12);
}

TEST(ReglagesCommunsRXAP, CercleQuiNeCoupePasLAxeGardeLaResistanceEtExtremiteHorsCercleNonCalculable)
{
    reglagesRXAP = {};
    reglerTout = 0;
    auto& r = reglagesRXAP;
    r.caracteristiqueCirculaire = -1;
    r.koReglage = 0.5;
    r.reglageMiseEnRoute = 1;
    // An image of 2 with a start-up setting of 1 leaves the origin outside the circle, so there is
    // no crossing to compute at the poste.
    r.reglageImage = 2;
    r.angleCaracteristique = 80;
    // Two planted values with opposite fates: 123 must survive because nothing replaces it, while
    // the 7 below must be overwritten by the computed reach.
    r.resistanceMaxPoste = 123;
    r.porteesMiseEnRoute[1] = 7;
    rapportImpedance = 1;
    phiLigne = vb::DegresEnRadians(80);
    zLigne = 40; // far end outside the circle
    xLigne = 39;
    EXPECT_NO_THROW(CalculerReglagesCommunsRXAP());
    EXPECT_EQ(r.resistanceMaxPoste, 123);
    // A far end outside the circle is reported by this flag and a zero resistance, not by an
    // exception.
    EXPECT_FALSE(r.extremiteCalculable);
    EXPECT_EQ(r.resistanceMaxExtremite, 0);
    // The reaches are still computed: sqrt(4 + 1 + 4 cos 0) = 3.
    EXPECT_NEAR(r.porteesMiseEnRoute[1], 3, 1e-12);

    zLigne = 3; // back inside: computable again
    // The flag is set anew on each call, so an earlier failure does not stick.
    CalculerReglagesCommunsRXAP();
    EXPECT_TRUE(r.extremiteCalculable);
    EXPECT_GT(r.resistanceMaxExtremite, 0);
}

TEST(ReglagesCommunsRXAP, EllipseDontLExtremiteEstDehorsNonCalculable)
{
    reglagesRXAP = {};
    reglerTout = 0;
    auto& r = reglagesRXAP;
    r.caracteristiqueCirculaire = 0;
    r.koReglage = 0.5;
    r.distanceFocale = 3;
    r.excentriciteMiseEnRoute = 0.8;
    r.excentriciteAntipompage = 0.73;
    r.angleCaracteristique = 80;
    r.reactancesZones[1].regleeHT = 5;
    rapportImpedance = 1;
    phiLigne = vb::DegresEnRadians(80);
    zLigne = 200;
    xLigne = 197;
    EXPECT_NO_THROW(CalculerReglagesCommunsRXAP());
    EXPECT_FALSE(r.extremiteCalculable);
    EXPECT_GT(r.porteesMiseEnRoute[2], 0);
    zLigne = 2;
    CalculerReglagesCommunsRXAP();
    EXPECT_TRUE(r.extremiteCalculable);
    // For the ellipse the divisor is zone 1's set HT reactance, 5, and not the line reactance,
    // which is still 197.
    EXPECT_NEAR(r.rapportRXReglage, r.resistanceMaxExtremite / 5, 1e-12);
}

TEST(ReglagesCommunsRXAP, VarianteSelonTypeLigneImageEtForme)
{
    struct Cas {
        float facteur;
        int16_t longue, image, circulaire;
        int variante;
    };
    // Columns are factor, long line, image, circular, then the variant, with -1 as true. For a
    // circle at factor 1 on a short line the image makes no difference, as the first two rows
    // show. On a long line, circles give 2 or 3 without the image and 4 or 5 with it, the higher
    // number for factor 1.5.
    const Cas cas[] = {{1, 0, -1, -1, 1}, {1, 0, 0, -1, 1},      {1, -1, 0, -1, 2}, {1.5f, -1, 0, -1, 3},
                       {1, -1, -1, -1, 4}, {1.5f, -1, -1, -1, 5}, {1, -1, -1, 0, 6}, {1.5f, 0, 0, -1, 10},
                       {1.5f, -1, 0, 0, 10}, {1, 0, 0, 0, 10}};
    for (const Cas& c : cas) {
        reglagesRXAP.facteurType = c.facteur;
        ligneLongue = c.longue;
        reglagesRXAP.image = c.image;
        reglagesRXAP.caracteristiqueCirculaire = c.circulaire;
        EXPECT_EQ(VarianteRXAP(), c.variante) << c.facteur << c.longue << c.image << c.circulaire;
    }
}

TEST(DiagnosticsRXAP, ChaqueControleASaLimite)
{
    reglagesRXAP = {};
    auto& r = reglagesRXAP;
    rapportImpedance = 2;
    // The sine of 1 takes the angle out of the limits, so they can be worked out by hand.
    phiLigne = vb::PI / 2; // sin = 1
    xLigne = 10;
    xTransfoAval = 50;
    xTransfoAmont = 40;
    X1PB = 20;
    ligneLongue = 0;
    r.reactancesZones[2].regleeHT = 10;
    // Forward two-phase exactly at 1.2 x X2: passes; every other reach at its limit.
    r.porteesMiseEnRoute = {0, 6, (0.8 * 50 + 9) / 2.3, 0, (0.8 * 50 + 9) / 2.3 + 0.01, 3, 0.8 * 40 / 2.3, 1, 20};
    DiagnostiquerRXAP();
    EXPECT_EQ(drapeauxDiagnostic[71], 0);
    // Reach 1 is 6 BT, or 12 HT with the ratio of 2, which equals 1.2 x 10. Equality counts as a
    // pass.
    EXPECT_DOUBLE_EQ(valeursDiagnostic[71], 12);
    EXPECT_EQ(drapeauxDiagnostic[72], 0);
    EXPECT_EQ(drapeauxDiagnostic[73], -1);
    // The limit is in HT ohms, (0.8 x 50 + 9) / 1.15 = 42.61. The 2.3 used in the reaches above is
    // 1.15 times the ratio of 2, giving the same limit in BT, 21.30.
    EXPECT_DOUBLE_EQ(valeursDiagnostic[73], 49 / 1.15);
    EXPECT_EQ(drapeauxDiagnostic[74], 0);
    EXPECT_EQ(drapeauxDiagnostic[75], -1);
    // Short line: the smallest reverse reach is the single-phase one (1): 2 < 1.3 x 20 - 10.6.
    EXPECT_EQ(r.porteeAmontMinimale, 1);
    EXPECT_EQ(drapeauxDiagnostic[76], -1);
    EXPECT_DOUBLE_EQ(valeursDiagnostic[76], 1.3 * 20 - 10.6);

    // A long line clears slot 76, which it does not check.
    ligneLongue = -1;
    DiagnostiquerRXAP();
    // Both flag and value are cleared, so the result of the short line just diagnosed cannot
    // linger.
    EXPECT_EQ(drapeauxDiagnostic[76], 0);
    EXPECT_EQ(valeursDiagnostic[76], 0);
}

// The proposals on a load area computed from the study's values (no line dialog).
TEST(MiseEnRouteRXAP, AngleDeLEllipseSelonLaLigne)
{
    // Line angles in radians against relay angles in degrees: 1.5 is 85.9 and is held at 85, 1.2
    // is 68.8 and is raised to 70, and 1.35 is 77.3 and becomes 77.
    const std::pair<double, float> cas[] = {{1.5, 85}, {1.2, 70}, {1.35, 77}};
    for (const auto& [phi, angle] : cas) {
        PreparerEtudeRXAP();
        reglagesRXAP.protectionAntipompee = 0;
        phiLigne = phi;
        ASSERT_EQ(ProposerMiseEnRouteRXAP(false), IssueMiseEnRoute::Afficher) << phi;
        EXPECT_EQ(reglagesRXAP.angleCaracteristique, angle) << phi;
        EXPECT_EQ(modeReport, 2);
        // A focal distance of the ladder, the two eccentricities from one row.
        const double f = reglagesRXAP.distanceFocale;
        EXPECT_TRUE(f == 3 || f == 3.5 || f == 4 || f == 5 || f == 6 || f == 7 || f == 8.5 || f == 10 || f == 12);
        // Row 0 means no match, so the assertion below stops the test before the second table is
        // read. Both eccentricities must come from the same row.
        int ligne = 0;
        for (int k = 1; k <= 5; ++k)
            if (float(reglagesRXAP.excentriciteMiseEnRoute) == rxapExcentricitesMiseEnRoute[k]) ligne = k;
        ASSERT_GT(ligne, 0);
        EXPECT_EQ(float(reglagesRXAP.excentriciteAntipompage), rxapExcentricitesAntipompage[ligne]);
    }
}

TEST(MiseEnRouteRXAP, FocaleSousTroisOhmsLaRechercheSortDeLaTable)
{
    PreparerEtudeRXAP();
    rapportImpedance = 400; // every admitted focal distance below 3 ohm BT
    reglagesRXAP.excentriciteMiseEnRoute = 0.5;
    reglagesRXAP.excentriciteAntipompage = 0.4;
    try {
        ProposerMiseEnRouteRXAP(false);
        // Reaching this statement means the proposal returned normally, which must fail the test.
        ADD_FAILURE() << "no error";
    } catch (const vb::ErreurExecution& e) {
        // Run-time error 9 is the subscript out of range that the table search ends in.
        EXPECT_EQ(e.numero, 9);
    }
    // The focal distance is already written, held at the lowest step, when the search fails. The
    // eccentricities come after it and keep their planted values.
    EXPECT_EQ(reglagesRXAP.distanceFocale, 3);
    EXPECT_EQ(reglagesRXAP.excentriciteMiseEnRoute, 0.5); // kept
    EXPECT_EQ(reglagesRXAP.excentriciteAntipompage, 0.4);
}

TEST(MiseEnRouteRXAP, CerclesBornesSelonLeTypeEtImage)
{
    struct Cas {
        float facteur;
        int16_t antipompee;
        double rapport; // 5: large reaches; 400: small ones
        double miseEnRoute, antipompage;
    };
    // The ratio of 5 pushes both settings to their upper bounds and 400 to their lower ones. At
    // factor 1 these are 2 to 6 for start-up and 4 to 8 for power swing; at factor 1.5 they grow
    // by half, to 3 to 9 and 6 to 12.
    const Cas cas[] = {{1, -1, 5, 6, 8}, {1, 0, 400, 2, 4}, {1.5f, 0, 5, 9, 12}, {1.5f, -1, 400, 3, 6}};
    for (const Cas& c : cas) {
        PreparerEtudeRXAP();
        auto& r = reglagesRXAP;
        r.facteurType = c.facteur;
        r.protectionAntipompee = c.antipompee;
        r.image = 0;
        rapportImpedance = c.rapport;
        ASSERT_EQ(ProposerMiseEnRouteRXAP(true), IssueMiseEnRoute::Afficher);
        EXPECT_EQ(r.reglageMiseEnRoute, c.miseEnRoute) << c.facteur << " " << c.antipompee << " " << c.rapport;
        EXPECT_EQ(r.reglageAntipompage, c.antipompage) << c.facteur << " " << c.antipompee << " " << c.rapport;
        EXPECT_EQ(r.reglageImage, 0);
        EXPECT_EQ(r.angleCaracteristique, 85);
    }
    // The image setting from the line: zL 10 and a ratio of 5 give n = 7, 0.9; zL 4.4 gives 0.3.
    for (const auto& [z, image] : {std::pair{10.0, 0.9}, std::pair{4.4, 0.3}}) {
        PreparerEtudeRXAP();
        reglagesRXAP.facteurType = 1;
        reglagesRXAP.image = -1;
        rapportImpedance = 5;
        zLigne = z;
        ProposerMiseEnRouteRXAP(true);
        EXPECT_NEAR(reglagesRXAP.reglageImage, image, 1e-12) << z;
    }
}

TEST(MiseEnRouteRXAP, DepartClientLAntipompageSuitLaMiseEnRoute)
{
    PreparerEtudeRXAP();
    typeLiaison = 3;
    auto& r = reglagesRXAP;
    r.facteurType = 1;
    r.protectionAntipompee = 0;
    r.reglageImage = 0.45;
    rapportImpedance = 5;
    ASSERT_EQ(ProposerMiseEnRouteRXAP(true), IssueMiseEnRoute::Afficher);
    EXPECT_EQ(r.reglageMiseEnRoute, 6);
    // Without power swing blocking, the client feeder copies the start-up setting, 6, where the
    // circle test above gets 8 on an interconnection with the same factor and ratio.
    EXPECT_EQ(r.reglageAntipompage, 6);
    EXPECT_EQ(r.reglageImage, 0.45); // kept
    EXPECT_EQ(r.angleCaracteristique, 85);
}

TEST(MiseEnRouteRXAP, DepartClientEntreSesBornes)
{
    PreparerEtudeRXAP();
    typeLiaison = 3;
    modeReport = 2;
    tensionSimpleMin = 120;
    itclient = 1500;
    auto& r = reglagesRXAP;
    r.facteurType = 1.5f;
    // With blocking on, the power swing setting is worked out first and the start-up setting
    // derived from it, so the two differ, unlike in the test above.
    r.protectionAntipompee = -1;
    rapportImpedance = 5;
    ASSERT_EQ(ProposerMiseEnRouteRXAP(true), IssueMiseEnRoute::Afficher);
    // R1 = 1000 x 120 / 1500 = 80 ohm; power swing (sqrt(3) / 2) x 0.9 x 80 / (5 x 1.1) = 11.3371,
    // start-up 11.3371 / 1.5 = 7.5580: both inside 6-12 and 3-9.
    EXPECT_NEAR(r.reglageAntipompage, 11.337060, 1e-6);
    EXPECT_NEAR(r.reglageMiseEnRoute, 7.558040, 1e-6);
    EXPECT_EQ(r.angleCaracteristique, 85);
}
