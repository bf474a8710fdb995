/*
 * Checks the line calculation, the load-transfer proposal, the error message and the wording given
 * when a line has no load area. The code under test takes its inputs from global variables and
 * leaves its results there, so a test sets globals, makes one call and reads globals back. That
 * state survives from one test to the next, which is why inputs, results and error codes are reset
 * before or after a call. Where a modal window may open, its handler is queued before the call,
 * because the call does not return until the window closes.
 */
#include "line/calcul.h"
#include "data/etat.h"
#include "data/tableligne.h"
#include "plot/zonetransit.h"
#include "support/modaux.h"
#include "etude/etat_ligne.h"
#include "line/frmreportcharge.h"
#include "line/frmvaleurs.h"
#include "plateforme/vb.h"
#include "etude/etat.h"
#include "support/support.h"
#include <QWidget>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A silent pass that never proposes the load-transfer dialog.
void CalculSilencieux()
{
    calculInteractif = 0;
    // The silent flag alone is not enough: in mode 0 or 1 a silent pass still opens the dialog
    // when the matching confirmation is 0, and a modal window would block the test.
    modeReport = 2;
    CalculerLigne();
}

// Sets the scalars and XL[1] alone. The other sections, resistances and zero-sequence arrays keep
// what an earlier test left, so a test that depends on them must fill them after this call.
void LigneSimple(double x, int32_t tension, int16_t longue)
{
    typeLigne = 0;
    ligneLongue = longue;
    tensionPrimaire = tension;
    courantCourtCircuit = 31.5;
    transitCourant = 1000;
    XL[1] = x;
}

} // namespace

TEST(ValeursReseau, SelonLeNiveauDeTension)
{
    struct Cas { int32_t u; double simpleMin, simpleMax, tt, xd, rd; };
    // The simple voltages are the compound limits over the square root of 3: at 400, 360 / 1.732 =
    // 207.846 and 420 / 1.732 = 242.487. At 150 the limits are 0.88 and 1.1 times the level.
    for (Cas c : {Cas{63, 31.177, 41.858, 600, 0.405, 0.18}, Cas{90, 44.918, 57.735, 900, 0.405, 0.15},
                  Cas{225, 115.470, 141.451, 2200, 0.405, 0.085}, Cas{400, 207.846, 242.487, 4000, 0.3, 0.032},
                  Cas{150, 76.210, 95.263, 1500, 0.7, 0.09}}) {
        SCOPED_TRACE(c.u);
        tensionPrimaire = c.u;
        // Seeded again for every level because 150 is expected to leave them as they are; without
        // this it would show the 0.3 and 0.032 of the 400 case before it.
        Xd = {0, 0.7, 0.7, 0.7};
        Rd = {0, 0.09, 0.09, 0.09};
        CalculerValeursReseau();
        EXPECT_NEAR(tensionSimpleMin, c.simpleMin, 5e-4);
        EXPECT_NEAR(tensionSimpleMax, c.simpleMax, 5e-4);
        EXPECT_DOUBLE_EQ(rapportTT, c.tt);
        for (int i = 1; i <= 3; ++i) {
            EXPECT_DOUBLE_EQ(Xd[i], c.xd);
            EXPECT_DOUBLE_EQ(Rd[i], c.rd);
        }
    }
    // Reads what the last case of the table left, so 150 must stay last: 0.88 x 150 = 132 and 1.1
    // x 150 = 165.
    EXPECT_NEAR(tensionComposeeMin, 132, 1e-9);
    EXPECT_NEAR(tensionComposeeMax, 165, 1e-9);
}

TEST(ValeursReseau, ReactancesDeSource)
{
    tensionPrimaire = 400;
    courantCourtCircuit = 63;
    CalculerValeursReseau();
    // Level in kV over root 3 times the short-circuit current in kA: 400 / (1.732 x 63) = 3.6657
    // ohm.
    EXPECT_NEAR(XSmini, 3.6657, 5e-5);

    // The xLigne left by the previous computation is the one used.
    tensionPrimaire = 225;
    courantCourtCircuit = 31.5;
    transitCourant = 1000;
    xLigne = 8;
    CalculerValeursReseau();
    EXPECT_NEAR(XSmini, 4.1239, 5e-5);
    EXPECT_NEAR(XS, 86.046, 5e-4);

    // A division by zero leaves its target as it was.
    courantCourtCircuit = 0;
    transitCourant = 0;
    CalculerValeursReseau();
    EXPECT_NEAR(XSmini, 4.1239, 5e-5);
    EXPECT_NEAR(XS, 86.046, 5e-4);
}

TEST(ValeursReseau, LongueurNulleDevientUnKilometre)
{
    // An exact 0 is replaced by 1, while the negative length passes through unchanged. Index 0 is
    // filler, as the sections are numbered from 1.
    Longueur = {0, 0, -2, 7};
    CalculerValeursReseau();
    EXPECT_EQ(Longueur[1], 1);
    EXPECT_EQ(Longueur[2], -2);
    EXPECT_EQ(Longueur[3], 7);
}

TEST(CalculLigne, ReachesDuGuide)
{
    // On a long line a single circuit gives 0.8 and 1.2 times its reactance, a double one 0.7 and
    // 1.7 with the guard wire flag set, 0.6 and 1.9 without. Type 2 adds a double and a single
    // section: 0.7 x 10 + 0.8 x 5 = 11 and 1.7 x 10 + 1.2 x 5 = 23. The third reach is 1.25 times
    // the second: 1.25 x 23 = 28.75.
    struct Cas { int16_t type, longue, garde; int32_t u; double x1, x2, p1, p2, p3; };
    // On a short line the first two reaches are equal: 2.4 times the reactance for type 0, 3.4
    // times for types 1 and 2, rounded to a whole number. So 2.4 x 2.5 = 6, and 3.4 x 10 = 34.
    for (Cas c : {
             Cas{0, 0, 0, 225, 1.2, 0, 4, 4, 5},       // R(2.88) = 3 under the level minimum
             Cas{0, 0, 0, 150, 1.2, 0, 3, 3, 3.75},    // no minimum at another level
             Cas{0, 0, 0, 90, 1.25, 0, 4, 4, 5},
             Cas{0, 0, 0, 90, 2.5, 0, 6, 6, 7.5},
             Cas{0, 0, 0, 63, 0.5, 0, 2, 2, 2.5},      // minimum R(2.4) = 2, not 2.4
             Cas{0, -1, 0, 225, 20, 0, 16, 24, 30},
             Cas{0, -1, -1, 225, 20, 0, 16, 24, 30},   // guard wire not considered
             Cas{1, -1, -1, 225, 10, 0, 7, 17, 21.25},
             Cas{1, -1, 0, 225, 10, 0, 6, 19, 23.75},
             Cas{1, 0, -1, 63, 10, 0, 34, 34, 42.5},
             Cas{2, -1, -1, 225, 10, 5, 11, 23, 28.75},
             Cas{2, -1, 0, 225, 10, 5, 10, 25, 31.25},
             Cas{2, 0, 0, 400, 1, 1, 7, 7, 8.75},      // R(3.4 x 2) on the whole line
         }) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " x1 " << c.x1 << " U " << c.u);
        LigneSimple(c.x1, c.u, c.longue);
        typeLigne = c.type;
        cableDeGarde = c.garde;
        XL[2] = c.x2;
        // Types 1 and 2 divide by zero-sequence values, so zeros here would stop the calculation
        // with error 6 or 11 before the reaches.
        Xo = {0, 30, 15, 0};
        Ro = {0, 10, 5, 0};
        codeErreur = 0;
        CalculSilencieux();
        EXPECT_EQ(codeErreur, 0);
        EXPECT_NEAR(Xprim1, c.p1, 1e-9);
        EXPECT_NEAR(Xprim2, c.p2, 1e-9);
        EXPECT_NEAR(Xprim3, c.p3, 1e-9);
    }
}

TEST(CalculLigne, GuideConserveMaisLigneRecalculee)
{
    LigneSimple(20, 225, -1);
    Xprim1 = 1;
    Xprim2 = 2;
    Xprim3 = 3;
    conserverGuide = -0.8; // -1 once taken to the nearest whole number
    CalculSilencieux();
    EXPECT_EQ(xLigne, 20);
    EXPECT_EQ(Xprim1, 1);
    EXPECT_EQ(Xprim2, 2);
    EXPECT_EQ(Xprim3, 3);
    // Lowers the flag for the tests that follow as well; the same line then gives 0.8 x 20 = 16 in
    // place of the kept 1.
    conserverGuide = 0;
    CalculSilencieux();
    EXPECT_DOUBLE_EQ(Xprim1, 16);
}

TEST(CalculLigne, LigneSimpleValeursParDefaut)
{
    LigneSimple(10, 225, -1);
    XL[2] = 0;
    RL = {0, -3, 0, 0.5};
    ZL[1] = 11;
    Longueur[1] = 25;
    Xo[1] = 30;
    Ro[1] = 12;
    CalculSilencieux();
    // A reactance of 0 is raised to 0.1 and a resistance of -3 to 0.01, while 0.5 is kept. The
    // line's own resistance is taken after this replacement, hence 0.01 below.
    EXPECT_EQ(XL[2], 0.1);
    EXPECT_EQ(XL[3], 0.1);
    EXPECT_EQ(RL[1], 0.01);
    EXPECT_EQ(RL[3], 0.5);
    EXPECT_EQ(rLigne, 0.01);
    // Taken from ZL[1] as entered: recomputing it from 10 and 0.01 ohm would give about 10.
    EXPECT_EQ(zLigne, 11);
    EXPECT_EQ(longueurLigne, 25);
    // The value of the 225 level, not 10 ohm / 25 km = 0.4.
    EXPECT_DOUBLE_EQ(xdLigne, 0.405);
    EXPECT_NEAR(phiLigne, 75 * vb::PI / 180, 1e-15);
    EXPECT_NEAR(phioLigne, 75 * vb::PI / 180, 1e-15);
    EXPECT_DOUBLE_EQ(koLigne, 2.0 / 3.0);
    EXPECT_EQ(xoLigne, 30);
    EXPECT_EQ(roLigne, 12);
}

TEST(CalculLigne, DoubleTerneSurUnePartie)
{
    typeLigne = 2;
    ligneLongue = -1;
    tensionPrimaire = 225;
    XL = {0, 6, 4, 0};
    RL = {0, 2, 1, 0};
    Longueur = {0, 10, 5, 0};
    Xo = {0, 18, 12, 0};
    Ro = {0, 6, 3, 0};
    ko = {0, 0.8, 0.6, 0};
    ako = {0, 10, 20, 0};
    kom = 0.5;
    CalculSilencieux();
    EXPECT_EQ(codeErreur, 0);
    EXPECT_DOUBLE_EQ(xLigne, 10);
    EXPECT_DOUBLE_EQ(rLigne, 3);
    // The sections add up to 10 and 3 ohm, and the root of 100 + 9 is 10.44031. The values per km
    // divide by the total length: 10 / 15 and 3 / 15.
    EXPECT_NEAR(zLigne, 10.44031, 1e-5);
    EXPECT_DOUBLE_EQ(longueurLigne, 15);
    EXPECT_NEAR(xdLigne, 0.66667, 1e-5);
    EXPECT_NEAR(rdLigne, 0.2, 1e-12);
    EXPECT_NEAR(phiLigne, std::atan(10.0 / 3), 1e-12);
    // Zero-sequence values are weighted by length: (10 x 18 + 5 x 12) / (10 x 6 + 5 x 3) = 240 /
    // 75 = 3.2.
    EXPECT_NEAR(phioLigne, std::atan(3.2), 1e-12);
    // The earth coefficient and its angle are weighted by reactance, not length: (6 x 0.8 + 4 x
    // 0.6) / 10 = 0.72 and (6 x 10 + 4 x 20) / 10 = 14.
    EXPECT_NEAR(koLigne, 0.72, 1e-12);
    EXPECT_NEAR(akoLigne, 14, 1e-12);
    // Rebuilt from the averaged coefficient, 10 x (1 + 3 x 0.72) = 31.6; the resistance then
    // follows from the angle, 31.6 / 3.2 = 9.875.
    EXPECT_NEAR(xoLigne, 31.6, 1e-12);
    EXPECT_NEAR(roLigne, 9.875, 1e-12);
    // The mutual coefficient counts for the double section's share of the length: 0.5 x 10 / 15.
    EXPECT_NEAR(kmLigne, 1.0 / 3, 1e-12);
}

TEST(CalculLigne, DivisionParZeroArreteLeCalculSansValeurInfinie)
{
    // Type 2: 10 km x Ro(1) + 5 km x Ro(2) = 0, or no zero-sequence reactance at all (tan 0).
    struct Cas { int16_t type; double xo, ro1, ro2; int32_t erreur; };
    // Zero over zero is error 6 and a nonzero value over zero is error 11, as in Visual Basic. In
    // the last case the angle comes out as 0, and dividing by its tangent gives 11.
    for (Cas c : {Cas{1, 30, 0, 0, 11}, Cas{1, 0, 0, 0, 6}, Cas{2, 0, 0, 0, 6}, Cas{2, 30, -15, 30, 11},
                  Cas{2, 0, 6, 3, 11}}) {
        SCOPED_TRACE(c.type);
        LigneSimple(10, 225, -1);
        typeLigne = c.type;
        Longueur = {0, 10, 5, 0};
        Xo = {0, c.xo, 0, 0};
        Ro = {0, c.ro1, c.ro2, 0};
        Xprim1 = Xprim2 = Xprim3 = 0;
        phioLigne = roLigne = 0;
        // Reading the recorded messages also empties the list, so the check below sees those of
        // this pass alone.
        support::BoitesMessagesVues();
        CalculSilencieux();
        EXPECT_EQ(codeErreur, c.erreur);
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList{" erreur1"});
        EXPECT_EQ(Xprim1, 0);
        EXPECT_EQ(Xprim3, 0);
        EXPECT_TRUE(std::isfinite(phioLigne));
        EXPECT_TRUE(std::isfinite(roLigne));
    }
}

// A value past a Double's range anywhere in the line is the overflow error, and nothing (the
// impedance, the guide's reaches) is computed from it.
TEST(CalculLigne, DepassementDeCapaciteArreteLeCalcul)
{
    struct Cas { const char* quoi; int16_t type; double xl1, xl2, ro1, ko1, longueur2; };
    // 1e200 is itself finite, but its square in the impedance is not; 1e308 * 10 is already
    // infinite.
    for (Cas c : {Cas{"reactance du troncon 2", 2, 6, 1e200, 6, 0.8, 5},
                  Cas{"reactance du troncon 1", 2, 1e200, 4, 6, 0.8, 5},
                  Cas{"longueur du troncon 2", 2, 6, 4, 6, 0.8, 1e308 * 10},
                  Cas{"coefficient de terre", 2, 6, 4, 6, 1e307, 5},
                  Cas{"ligne simple", 0, 1e308 * 10, 0, 6, 0.8, 5},
                  Cas{"double terne", 1, 6, 0, 6, std::nan(""), 5}}) {
        SCOPED_TRACE(c.quoi);
        LigneSimple(10, 225, -1);
        typeLigne = c.type;
        XL = {0, c.xl1, c.xl2, 0};
        RL = {0, 2, 1, 0};
        ZL = {0, c.xl1, 0, 0};
        Longueur = {0, 10, c.longueur2, 0};
        Xo = {0, 18, 12, 0};
        Ro = {0, c.ro1, 3, 0};
        ko = {0, c.ko1, 0.6, 0};
        ako = {0, 10, 20, 0};
        kom = 0.5;
        zLigne = 7;
        Xprim1 = Xprim2 = Xprim3 = 0;
        support::BoitesMessagesVues();
        CalculSilencieux();
        EXPECT_EQ(codeErreur, 6);
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList{" erreur1"});
        for (double v : {xLigne, rLigne, zLigne, longueurLigne, xdLigne, rdLigne, phiLigne, phioLigne, koLigne,
                         akoLigne, xoLigne, roLigne, kmLigne})
            EXPECT_TRUE(std::isfinite(v));
        EXPECT_EQ(Xprim1, 0);
        EXPECT_EQ(Xprim2, 0);
        EXPECT_EQ(Xprim3, 0);
        // Otherwise the 6 left by one case could satisfy the check of the next.
        codeErreur = 0;
    }
}

TEST(ReportCharge, LiaisonCentraleSuitLExtremiteDuRelais)
{
    struct Cas { int16_t position, avant, apres; };
    // Position 1 turns link 1 into 2 and position 0 turns 2 into 1; the other combinations stay as
    // they are.
    for (Cas c : {Cas{1, 1, 2}, Cas{0, 2, 1}, Cas{0, 1, 1}, Cas{1, 2, 2}, Cas{2, 1, 1}}) {
        positionProtection = c.position;
        typeLiaison = c.avant;
        coefficientReportCalcule = 0;
        calculInteractif = -1;
        modeReport = 0;
        ProposerReportCharge(); // no dialog for a plant link: a modal window would hang the test
        EXPECT_EQ(typeLiaison, c.apres);
        EXPECT_EQ(coefficientReportCalcule, 1);
        EXPECT_EQ(preparerReport, -1);
    }
}

TEST(ReportCharge, DialogueProposeSelonLeCasEtLaConfirmation)
{
    typeLiaison = 0;
    QStringList vus;
    auto noter = [&](QWidget* w) {
        if (dynamic_cast<frmReportCharge*>(w)) vus << "frmReportCharge";
        w->close();
    };
    // Silent passes propose it only for an unconfirmed case; an interactive one always, but never case 2.
    struct Cas { int16_t interactif, mode, tri, mono; bool montre; };
    // In a silent pass mode 0 looks at the three-phase confirmation and mode 1 at the single-phase
    // one; the other flag has no effect.
    for (Cas c : {Cas{0, 0, 0, -1, true}, Cas{0, 0, -1, 0, false}, Cas{0, 1, -1, 0, true}, Cas{0, 1, 0, -1, false},
                  Cas{-1, 0, -1, -1, true}, Cas{-1, 1, -1, -1, true}, Cas{-1, 2, 0, 0, false}, Cas{0, 2, 0, 0, false}}) {
        vus.clear();
        calculInteractif = c.interactif;
        modeReport = c.mode;
        reportTriConfirme = c.tri;
        reportMonoConfirme = c.mono;
        support::AgirSurProchainModal(noter);
        ProposerReportCharge();
        EXPECT_EQ(vus.size(), c.montre ? 1 : 0) << c.interactif << " " << c.mode;
        // Drops the handler left waiting when no dialog opened, which would otherwise answer a
        // later window.
        support::OublierReponses();
    }
}

TEST(CalculLigne, PassageInteractifMontreLesValeursPuisLeReport)
{
    LigneSimple(10, 225, -1);
    reportTriConfirme = -1;
    calculInteractif = -1;
    modeReport = 0;
    QStringList vus;
    auto noter = [&](QWidget* w) {
        vus << (dynamic_cast<frmValeurs*>(w) ? "frmValeurs" : dynamic_cast<frmReportCharge*>(w) ? "frmReportCharge" : "?");
        w->close();
    };
    // One handler serves one window, so it is queued twice: the values first, then the load
    // transfer.
    support::AgirSurProchainModal(noter);
    support::AgirSurProchainModal(noter);
    CalculerLigne();
    EXPECT_EQ(vus, (QStringList{"frmValeurs", "frmReportCharge"}));
}

TEST(ErreurCalcul, MessageSelonLeNumero)
{
    struct Cas { int32_t numero; QString cause; };
    for (Cas c : {Cas{6, "Depassement de capacite"}, Cas{7, "Memoire insuffisante"}, Cas{11, "Division par zero"},
                  Cas{5, "Erreur \"" + vb::TexteErreur(5) + "\""}}) {
        calculInteractif = -1;
        codeErreur = c.numero;
        texteMessage.clear();
        support::AgirSurProchainModal([](QWidget* w) { w->close(); });
        AfficherErreurCalcul();
        EXPECT_EQ(titreMessage, "MORVELINE : Attention !");
        EXPECT_EQ(texteMessage, "Le calcul est impossible avec les valeurs saisies.\r\n\r\n(" + c.cause + ")");
        EXPECT_EQ(iconeMessage, 1);
        // Once shown, the error number becomes -1; the silent pass below shows nothing and keeps
        // 11 for its caller.
        EXPECT_EQ(codeErreur, -1);
    }
    calculInteractif = 0;
    codeErreur = 11;
    texteMessage.clear();
    AfficherErreurCalcul();
    EXPECT_TRUE(texteMessage.isEmpty());
    EXPECT_EQ(codeErreur, 11);
}

TEST(CalculLigne, ErreurDansLaFenetreDesValeursSauteLeReport)
{
    LigneSimple(10, 225, -1);
    calculInteractif = -1;
    modeReport = 0;
    int montres = 0;
    support::AgirSurProchainModal([&](QWidget* w) {
        ++montres;
        // Stands for an error raised while the values window is open. The second handler must then
        // stay unused, and the number must come out unchanged.
        codeErreur = 65;
        w->close();
    });
    support::AgirSurProchainModal([&](QWidget* w) {
        ++montres;
        w->close();
    });
    CalculerLigne();
    EXPECT_EQ(montres, 1);
    EXPECT_EQ(codeErreur, 65);
    support::OublierReponses();
}

namespace {

// An interconnection line of 3 + j12 ohm seen by the relay, on that voltage level, load currents
// 400 / 350 / 500 A, coefficients 1, the line's k0 2/3 and no kom.
void LigneSansCause(int32_t tension)
{
    typeProtection = 0;
    typeLigne = 0;
    typeLiaison = 0;
    tensionPrimaire = tension;
    // Derives the voltage limits from the level, so it must follow tensionPrimaire; the line's
    // values are then set directly, without a run of the line calculation.
    CalculerValeursReseau();
    rLigne = 3;
    xLigne = 12;
    zLigne = std::hypot(3.0, 12.0);
    phiLigne = std::atan2(12.0, 3.0);
    koLigne = 2.0 / 3;
    kmLigne = kom = 0;
    CRt = CRm = 1;
    Ittri = 400;
    Itmono = 350;
    Itmax = 500;
    positionProtection = 0;
}

} // namespace

// A line without a load area is said by what makes it fail, with the value to mend: a double
// circuit whose k0 - kom + 1 is 0 (the single-phase coefficient divides by it for every current),
// a three-ended line whose single-phase coefficient is 4 (it divides by 4 - CRm), a line at 0 kV;
// the current is named only when it is the cause.
TEST(CauseSansZoneTransit, NommeCeQuiEmpecheLaZone)
{
    struct Cas {
        const char* nom;
        std::function<void()> ligne;
        int16_t cas;
        const char* dit;
    };
    // Every case starts from the same sound line and spoils it. The number is 0 for a three-phase
    // or voltage cause, 1 for a single-phase one. At 0 kV the currents are raised to 800 A too,
    // yet the voltage is what must be named.
    const Cas tous[] = {
        {"double terne k0 0 kom 1",
         [] {
             LigneSansCause(63);
             typeLigne = 1;
             koLigne = 0;
             kmLigne = kom = 1;
         },
         1,
         "module de k0 (0) et kom (1) de la ligne : la zone de transit de la ligne ne peut pas être calculée "
         "(k0 - kom + 1 = 0)"},
        {"trois extremites CRm 4",
         [] {
             LigneSansCause(63);
             typeLigne = 3;
             ItA = ItB = ItC = transitTroisBouts = 400;
             CRm = 4;
         },
         1, "coefficient de report de charge monophasé : la zone de transit de la ligne ne peut pas être calculée (4)"},
        {"0 kV",
         [] {
             LigneSansCause(0);
             Ittri = Itmono = Itmax = 800;
         },
         0, "tension du primaire (TC et TT) : la zone de transit de la ligne ne peut pas être calculée (0 kV)"},
        {"courant", [] {
             LigneSansCause(63);
             Ittri = 50000;
         },
         0, "Admettant un cycle de réenclenchement triphasé (Intensités Transit) : la zone de transit de la ligne ne "
            "peut pas être calculée (50000)"},
    };
    for (const Cas& c : tous) {
        SCOPED_TRACE(c.nom);
        c.ligne();
        // Stored in the global because the text function takes no argument and reads the case from
        // there.
        casSansZoneTransit = CasSansZoneTransit();
        EXPECT_EQ(casSansZoneTransit, c.cas);
        EXPECT_EQ(TexteSansZoneTransit().toStdString(), c.dit);
    }
    casSansZoneTransit = -1;
}

// A plant link whose load area cannot be built is said in words, by the group's powers or by a
// voltage level without a spread, never by a bare number.
TEST(CauseSansZoneTransit, UneLiaisonCentraleLeDitEnMots)
{
    struct Cas {
        const char* nom;
        float pmax, smax;
        bool tensionsEgales;
        const char* dit;
    };
    // At 400 kV, 3300 MVA is 160000 / 3300 = 48 ohm, less than the line's 103, so the powers are
    // named. 120 MVA is 1333 ohm, which leaves the equal voltages as the cause.
    const Cas tous[] = {
        {"groupe", 3000, 3300, false,
         "Puissance maximale du groupe (Impédances Puissance) et Puissance maximale apparente du groupe (Impédances "
         "Puissance) : la zone de transit de la ligne ne peut pas être calculée (3000 MW / 3300 MVA)"},
        {"tensions egales", 100, 120, true,
         "tension du primaire (TC et TT) : la zone de transit de la ligne ne peut pas être calculée (400 kV)"},
    };
    support::BoitesMessagesVues();
    for (const Cas& c : tous) {
        SCOPED_TRACE(c.nom);
        // A line of 25 + j100 ohm.
        LigneSansCause(400);
        rLigne = 25;
        xLigne = 100;
        zLigne = std::hypot(25.0, 100.0);
        phiLigne = std::atan2(100.0, 25.0);
        typeLiaison = 1;
        Pmax = c.pmax;
        Smax = c.smax;
        // Must come after LigneSansCause, which recomputes both limits and would set them apart
        // again.
        if (c.tensionsEgales) tensionSimpleMax = tensionSimpleMin;
        CalculerZoneTransit();
        EXPECT_NE(codeErreur, 0);
        // Joining the messages makes a second, unexpected one fail the comparison too.
        EXPECT_EQ(support::BoitesMessagesVues().join(" | ").toStdString(), c.dit);
    }
    // Back to an ordinary link without error, since a plant link would keep the load-transfer
    // dialog from opening in later tests.
    typeLiaison = 0;
    codeErreur = 0;
}
