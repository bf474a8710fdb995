/*
 * Checks how the PD3A characteristic of one or two postes is stored, built, placed, printed and
 * drawn for superposition. Regler loads one known set of settings into the globals; saving copies
 * them to a numbered poste, and recovering or building brings that poste back into the globals.
 * Expected coordinates are worked out again from the settings and compared with the segment table.
 * Since the state is global, each test calls Regler first and saves a poste before using it.
 */
#include "etude/etat_ligne.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "print/impression_test.h"
#include "relays/pd3a/etat.h"
#include "relays/commun/poste.h"
#include "relays/pd3a/superposition_pd3a.h"
#include "etude/etat_superposition.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

const double X3 = 30, X4 = 5, RS = 20, DP = 7.5, DX = 11;

void Regler()
{
    auto& r = reglagesPD3A;
    r = {};
    // The leading 0 is padding that lets the index match the zone numbers 1 to 4.
    const double x[5] = {0, 10, 20, X3, X4};
    for (int n = 1; n <= 4; ++n) {
        // Desired values differ from the set ones by 1 (11 against 10 in zone 1), so using the
        // wrong member would show in the results.
        r.reactancesZones[n].desireeHT = x[n] + 1;
        r.reactancesZones[n].regleeHT = x[n];
    }
    r.resistanceRegleeHT = RS;
    r.resistanceDesireeHT = 26;
    r.parametreAntipompage = DP;
    r.bandeReactiveAntipompage = DX;
    r.protectionAntipompee = -1;
    r.positionTeta = 7;
    // With position 7 the build must give 40 + 35 = 75 degrees; 12 would remain if it used the
    // stored angle.
    r.angleCaracteristique = 12; // the superposition takes 40 + 5 x position
    r.koReglage = 0.7;
    r.modele6062 = -1;
    CRm = 1.5;
    coefficientReport = 1.25;
    phiLigne = vb::DegresEnRadians(80);
    couleurAntipompage = 0x0000FF;
    couleurMonophase = 0x00FF00;
    couleurTriphase = 0xFF0000;
    couleurZones = 0x00FFFF;
    couleurDirectionnel = 0xFF00FF;
}

} // namespace

TEST(SuperpositionPD3A, LeMagasinDUnPosteNeTouchePasLAutre)
{
    Regler();
    SauverSuperpositionPD3A(1);
    const ReglagesPD3A poste1 = reglagesPD3A;
    reglagesPD3A.modele6062 = 0;
    reglagesPD3A.modele6562 = -1;
    reglagesPD3A.reactancesZones[1].regleeHT = 99;
    reglagesPD3A.t4Desire = 1200;
    SauverSuperpositionPD3A(2);
    // Emptied so that the values checked next can come only from the store.
    reglagesPD3A = {};
    RecupererSuperpositionPD3A(1);
    EXPECT_EQ(reglagesPD3A.reactancesZones[1].regleeHT, 10);
    EXPECT_EQ(reglagesPD3A.modele6062, -1); // the variant goes with the poste
    EXPECT_EQ(reglagesPD3A.t4Desire, poste1.t4Desire);
    EXPECT_EQ(reglagesPD3A.protectionAntipompee, -1);
    RecupererSuperpositionPD3A(2);
    EXPECT_EQ(reglagesPD3A.reactancesZones[1].regleeHT, 99);
    EXPECT_EQ(reglagesPD3A.modele6562, -1);
    EXPECT_EQ(reglagesPD3A.t4Desire, 1200);
}

TEST(SuperpositionPD3A, CaracteristiqueSuperposeeDesDeuxLargeurs)
{
    Regler();
    std::array<Segment, 56> table{};
    ConstruireCaracteristiqueSuperposeePD3A(table.data());
    EXPECT_EQ(reglagesPD3A.angleCaracteristique, 75.0f);
    const double t = std::tan(vb::DegresEnRadians(75));
    // Half widths with these settings: r0 = 1.5 x 20 / 1.25 = 24 for single-phase, r3 = 1.1547 x
    // 10 = 11.547 for multi-phase. The power-swing loop adds dr = 1.1547 x 7.5 = 8.660.
    const double r0 = CRm * RS / coefficientReport;
    const double r3 = (1 / (t * std::sqrt(3.0)) + 1) * RS / 2;
    const double dr = (1 / (t * std::sqrt(3.0)) + 1) * DP;
    auto attendre = [&](int i, double x1, double y1, double x2, double y2, int32_t couleur) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(table[i].debut.re, x1, 1e-9);
        EXPECT_NEAR(table[i].debut.im, y1, 1e-9);
        EXPECT_NEAR(table[i].fin.re, x2, 1e-9);
        EXPECT_NEAR(table[i].fin.im, y2, 1e-9);
        EXPECT_EQ(table[i].couleur, couleur);
        EXPECT_EQ(table[i].styleTrait, 0);
    };
    // Zone X2 at both widths, the upstream line at R0.
    attendre(2, r0 + 20 / t, 20, -r0 + 20 / t, 20, couleurMonophase);
    // A reach of 20 shifts the line by 20 / tan 75 = 5.359, so this one runs from 16.906 to
    // -6.188, while the single-phase one runs from 29.359 to -18.641.
    attendre(6, r3 + 20 / t, 20, -r3 + 20 / t, 20, couleurZones);
    attendre(4, r0 - X4 / t, -X4, -r0 - X4 / t, -X4, couleurMonophase);
    // Right sides of the three loops.
    attendre(9, r3 - X4 / t, -X4, r3 + X3 / t, X3, couleurTriphase);
    // The band DX lowers the bottom end from -5 to -16 but leaves the top at X3 = 30.
    attendre(13, r3 + dr - (X4 + DX) / t, -(X4 + DX), r3 + dr + X3 / t, X3, couleurAntipompage);
    attendre(17, r0 - X4 / t, -X4, r0 + X3 / t, X3, couleurMonophase);
    // These four entries have no length and sit at the origin, yet keep the power-swing colour.
    for (int i = 21; i <= 24; ++i) attendre(i, 0, 0, 0, 0, couleurAntipompage);
    const double s = std::sin(phiLigne), c = std::cos(phiLigne);
    // Passes through the origin at right angles to the line angle of 80 degrees, from (19.397,
    // -3.420) to (-19.397, 3.420).
    attendre(25, RS * s * s, -RS * s * c, -RS * s * s, RS * s * c, couleurDirectionnel);

    // A zero load-transfer coefficient stops the build.
    coefficientReport = 0;
    // The coefficient is still 0 when this test ends; the following tests get 1.25 back from
    // Regler.
    EXPECT_THROW(ConstruireCaracteristiqueSuperposeePD3A(table.data()), vb::ErreurExecution);
}

class PageSuperposeePD3A : public EtudeImprimee {};

TEST_F(PageSuperposeePD3A, ValeursBTDuRapportDuPoste)
{
    Regler();
    rapportImpedance = 10;
    SauverSuperpositionPD3A(2);
    // The settings printed must come from the saved poste 2, as the current ones are now empty.
    reglagesPD3A = {};
    auto& p = plateforme::Printer();
    p.DefinirNomPolice(policeTrace);
    CalculerMiseEnPageSuperposition();
    cadreReglages = {0, 20, 40, 170, 120};
    p.CurrentX = cadreReglages[1];
    p.CurrentY = cadreReglages[2];
    ImprimerSuperpositionPD3A(2);
    const QString t = Terminer();
    EXPECT_FALSE(Ligne(t, "Protection PD3A").isEmpty());
    // The label appears twice: first the desired 26, then the set 20. The left figure is the right
    // one divided by the ratio of 10.
    EXPECT_EQ(Lignes(t, "Resistance maximale detectable").value(0), QStringLiteral("Resistance maximale detectable 2,60 \u2126/b 26 \u2126/b"));
    EXPECT_EQ(Lignes(t, "Resistance maximale detectable").value(1), QStringLiteral("Resistance maximale detectable 2 \u2126/b 20 \u2126/b"));
    EXPECT_EQ(Ligne(t, "Reactance de premiere zone"), QStringLiteral("Reactance de premiere zone 1 \u2126/ph 10 \u2126/ph"));
    EXPECT_EQ(Ligne(t, "X4reg"), QStringLiteral("Reactance de quatrieme zone (amont): X4reg 0,50 \u2126/ph 5 \u2126/ph"));
    EXPECT_EQ(Ligne(t, "Coefficient de terre"), QStringLiteral("Coefficient de terre 0,70"));
    EXPECT_TRUE(t.contains("Reglages des zones"));
}

// Saving poste 2 never touches poste 1, line values included; the built poste is placed by its
// disposition and bounded after the placing; it is drawn in its colour for the categories shown.
TEST(SuperpositionPD3A, PosteConstruitPlaceBorneEtDessine)
{
    Regler();
    rapportImpedance = 10;
    rLigne = 3;
    xLigne = 40;
    SauverSuperpositionPD3A(1);
    rapportImpedance = 4;
    rLigne = 5;
    xLigne = 30;
    reglagesPD3A.reactancesZones[3].regleeHT = 50;
    SauverSuperpositionPD3A(2);
    EXPECT_EQ(rapportImpedancePoste1, 10);
    EXPECT_EQ(xLignePoste1, 40);
    EXPECT_EQ(reglagesPD3APoste[1].reactancesZones[3].regleeHT, X3);

    dispositionPoste1 = 0;
    ConstruireSuperpositionPD3A(1);
    // Copied by value, because the next build overwrites the table of the same poste.
    const std::array<Segment, 56> tel = TracePosteNumero(1).segments;
    EXPECT_EQ(rapportImpedance, 10); // poste 1 restored
    dispositionPoste1 = 2; // half turn, then shifted by poste 2's line
    ConstruireSuperpositionPD3A(1);
    const auto& place = TracePosteNumero(1);
    double xmin = place.segments[1].debut.re, ymax = place.segments[1].debut.im;
    for (int i = 1; i <= 25; ++i) {
        SCOPED_TRACE(i);
        // The half turn negates both coordinates, then poste 2's rLigne = 5 and xLigne = 30 are
        // added: (16.906, 20) would land on (-11.906, 10).
        EXPECT_NEAR(place.segments[i].debut.re, -tel[i].debut.re + 5, 1e-9);
        EXPECT_NEAR(place.segments[i].fin.im, -tel[i].fin.im + 30, 1e-9);
        for (const Segment& s = place.segments[i]; const Complexe* c : {&s.debut, &s.fin}) {
            xmin = std::min(xmin, c->re);
            ymax = std::max(ymax, c->im);
        }
    }
    // Exact equality works because the bounds are taken from these same placed points; bounds
    // computed before the placing would not match.
    EXPECT_EQ(place.cadre.xmin, xmin);
    EXPECT_EQ(place.cadre.ymax, ymax);
    EXPECT_LE(place.cadre.ymin, 30); // the placeholders put the placed origin in the box

    couleurPoste1 = 0x123456;
    TracePosteNumero(1).afficher = {0, 0, 0, 0, 0, -1, 0}; // zones only
    // Empties the drawn list, so the count below covers this drawing alone.
    EffacerElementsTraces();
    DessinerSuperpositionPD3A(1);
    ASSERT_EQ(nbSegmentsTraces, 4); // entries 5 to 8, the zone lines at the multi-phase width
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(segmentsTraces[i].couleur, 0x123456) << i;
    // Drawn segments count from 1 and start with entry 5, so the second is entry 6.
    EXPECT_NEAR(segmentsTraces[2].debut.im, place.segments[6].debut.im, 1e-9);
    EXPECT_EQ(codeErreurSuperposition, 0);
    // Puts the global disposition back to 0 so that later tests do not inherit the half turn.
    dispositionPoste1 = 0;
}
