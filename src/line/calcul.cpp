// Network values of the voltage level and the line computation of two-ended lines.
#include "line/calcul.h"
#include "data/copiesligne.h"
#include "data/etat.h"
#include "etude/etat_ligne.h"
#include "line/frmreportcharge.h"
#include "line/frmvaleurs.h"
#include "plateforme/erreurs.h"
#include "plateforme/fenetres.h"
#include "plateforme/vb.h"
#include "plot/zonetransit.h"
#include "print/etat.h"
#include "etude/etat.h"
#include "dialogues/frmmessage.h"
#include "dialogues/routines.h"
#include <algorithm>
#include <cmath>
#include <limits>

using plateforme::Essayer;
using vb::Diviser;
using vb::Verifier;

namespace {

const double racine3 = std::sqrt(3.0);

// Source reactance seen behind the relay for the current load current (A, taken in kA).
double ReactanceSource(double x, double vMax, double vMin, double courant, double xsMini)
{
    double i = courant / 1000;
    // Voltages in kV over a current in kA give ohms, so the sum is in square ohms. With x = 4,
    // vMax = 5, vMin = 4, courant = 2000 and xsMini = 1 it is 16 + 36 / 4 = 25, and the result is
    // (5 - 4) / 2 + 2 = 2.5.
    double terme = Verifier(x * x + Diviser(4 * (vMax * vMax - vMin * vMin), Verifier(i * i)));
    return Verifier((std::sqrt(std::fabs(terme)) - x) / 2 + 2 * xsMini);
}

double ArrondiOhm(double v) { return vb::CLng(v); }

// Whole-ohm minimum of a short line's first and second zones, by voltage level.
double MinimumNiveau()
{
    switch (tensionPrimaire) {
    case 63: return ArrondiOhm(2.4);
    case 90: return ArrondiOhm(3.5);
    case 225: return ArrondiOhm(4.3);
    case 400: return ArrondiOhm(3.9);
    default: return 0;
    }
}

// conserverGuide is a double, so it is rounded before the test: -0.8 counts as -1. If the
// conversion fails, garder stays true and the callers leave Xprim1 to Xprim3 alone.
bool GuideConserve()
{
    bool garder = true; // a test that cannot be evaluated lets its statements run
    Essayer([&] { garder = vb::CLng(conserverGuide) == -1; });
    return garder;
}

// Gives both zones the same whole-ohm reach. At 63 kV, x = 1.2 rounds to 1 and is raised to the
// floor of 2. The caller has already multiplied x by its own factor.
void ReachesLigneCourte(double x)
{
    Essayer([&] {
        Xprim1 = std::max(ArrondiOhm(x), MinimumNiveau());
        Xprim2 = Xprim1;
    });
}

double Rad75() { return vb::DegresEnRadians(75); }

// Fills in what is still zero once the line's values are derived. A nonzero zLigne also matters to
// ZoneTransitCalculableSelon, which takes zero to mean that no line has been computed.
void RemplacerZerosDoubleTerne()
{
    if (xLigne == 0) xLigne = 0.1;
    if (rLigne == 0) rLigne = 0.01;
    if (zLigne == 0) zLigne = 0.1;
    if (longueurLigne == 0) longueurLigne = 1;
    if (phiLigne == 0) phiLigne = Rad75();
    if (phioLigne == 0) phioLigne = Rad75();
}

void CopierTroncon1()
{
    xLigne = Verifier(XL[1]);
    rLigne = Verifier(RL[1]);
    zLigne = Verifier(ZL[1]);
    longueurLigne = Verifier(Longueur[1]);
    xdLigne = Verifier(Xd[1]);
    rdLigne = Verifier(Rd[1]);
    phiLigne = Verifier(PHI[1]);
}

// The network values of a voltage level: its line voltages, its VT rating and, for a standard level,
// its usual per-km line values.
struct NiveauTension {
    double uMin, uMax, uTT, xd = 0, rd = 0;
    bool normalise = false;
};

NiveauTension NiveauDeTension(int32_t tension)
{
    switch (tension) {
    case 63: return {54, 72.5, 60, 0.405, 0.18, true};
    case 90: return {77.8, 100, 90, 0.405, 0.15, true};
    case 225: return {200, 245, 220, 0.405, 0.085, true};
    case 400: return {360, 420, 400, 0.3, 0.032, true};
    default: return {0.88 * tension, 1.1 * tension, double(tension)};
    }
}

} // namespace

void CalculerValeursReseau()
{
    for (int i = 1; i <= 3; ++i)
        if (Longueur[i] == 0) Longueur[i] = 1;

    const NiveauTension n = NiveauDeTension(tensionPrimaire);
    tensionComposeeMin = n.uMin;
    tensionComposeeMax = n.uMax;
    if (n.normalise)
        for (int i = 1; i <= 3; ++i) {
            Xd[i] = n.xd;
            Rd[i] = n.rd;
        }
    // The rating is in kV and the divisor is 0.1 kV, so 220 gives a ratio of 2200.
    rapportTT = n.uTT / 0.1;
    tensionSimpleMin = tensionComposeeMin / racine3;
    tensionSimpleMax = tensionComposeeMax / racine3;
    Essayer([] { XSmini = Diviser(tensionPrimaire, racine3 * courantCourtCircuit); });
    Essayer([] { XS = ReactanceSource(xLigne, tensionSimpleMax, tensionSimpleMin, transitCourant, XSmini); });
}

void InitialiserCalcul()
{
    resultatMonophase.clear();
    resultatTriphase.clear();
    CalculerValeursReseau();
}

int16_t NombreTroncons() { return typeLigne == 2 ? 2 : typeLigne == 3 ? 3 : 1; }

// The zeroed zLigne tells ZoneTransitCalculableSelon that there is no computed line, and the
// zeroed phase voltages make CauseSansZoneTransit answer Tension.
void OublierLigneCalculee()
{
    xLigne = rLigne = zLigne = longueurLigne = phiLigne = 0;
    xdLigne = rdLigne = xoLigne = roLigne = phioLigne = 0;
    koLigne = akoLigne = kmLigne = 0;
    tensionComposeeMin = tensionComposeeMax = tensionSimpleMin = tensionSimpleMax = 0;
}

// A value past a Double's range anywhere in the line (a section of 1e200 ohm) is the overflow
// error 6, as the original runtime raised it: nothing is computed from it.
void CalculerLigne()
{
    // The relay's checks are to run again on what this pass computes.
    ligneCalculee = 0;
    reglagesVerifies = 0;
    plateforme::Pieger(1, [] {
        InitialiserCalcul();
        for (int i = 1; i <= 3; ++i) {
            // Written as a negated >= so that a NaN, which fails the comparison, is replaced as
            // well.
            if (!(XL[i] >= reactanceMinimale)) XL[i] = reactanceMinimale;
            if (!(RL[i] >= resistanceMinimale)) RL[i] = resistanceMinimale;
        }
        switch (typeLigne) {
        case 0:
            CalculerLigneVue(0);
            CalculerLigneSimple();
            break;
        case 1:
            CalculerLigneVue(1);
            CalculerLigneDoubleTerne();
            break;
        case 2:
            CalculerLigneVue(2);
            CalculerLigneDeuxTroncons();
            break;
        case 3:
            CalculerLigneTroisBouts();
            break;
        default:
            break;
        }
        // Last statement of the trapped block: an error thrown above skips it and leaves the 0 set
        // at the start.
        ligneCalculee = -1;
    });
}

// Combines the sections into one line as the given type sees it. The type is an argument and
// typeLigne is left alone, which lets ZoneTransitCalculableSelon try another one. A type outside 0
// to 2 changes nothing.
void CalculerLigneVue(int16_t type)
{
    switch (type) {
    case 0:
        CopierTroncon1();
        if (phiLigne == 0) phiLigne = Rad75();
        koLigne = Verifier(ko[1]);
        // With none entered, 2/3 is taken: by the formula xo = (3 ko + 1) x used for type 2, that
        // means a zero-sequence reactance of three times x.
        if (koLigne == 0) koLigne = 2.0 / 3.0;
        akoLigne = Verifier(ako[1]);
        xoLigne = Verifier(Xo[1]);
        roLigne = Verifier(Ro[1]);
        phioLigne = vb::DegresEnRadians(phio[1]);
        if (phioLigne == 0) phioLigne = Rad75();
        break;
    case 1:
        CopierTroncon1();
        koLigne = Verifier(ko[1]);
        akoLigne = Verifier(ako[1]);
        xoLigne = Verifier(Xo[1]);
        roLigne = Verifier(Ro[1]);
        phioLigne = std::atan(Diviser(Xo[1], Ro[1]));
        kmLigne = Verifier(kom);
        RemplacerZerosDoubleTerne();
        break;
    case 2: {
        xLigne = Verifier(XL[1] + XL[2]);
        rLigne = Verifier(RL[1] + RL[2]);
        zLigne = std::sqrt(std::fabs(Verifier(rLigne * rLigne + xLigne * xLigne)));
        longueurLigne = Verifier(Longueur[1] + Longueur[2]);
        xdLigne = Diviser(xLigne, longueurLigne);
        rdLigne = Diviser(rLigne, longueurLigne);
        phiLigne = std::atan(Diviser(xLigne, rLigne));
        // Xo and Ro are weighted by section length, the coefficients below by section reactance.
        // With XL of 10 and 30 and ko of 0.6 and 1, koLigne = 36 / 40 = 0.9 and xoLigne = 3.7 * 40
        // = 148.
        phioLigne = std::atan(Diviser(Verifier(Xo[2] * Longueur[2] + Xo[1] * Longueur[1]),
                                      Verifier(Ro[2] * Longueur[2] + Ro[1] * Longueur[1])));
        koLigne = Diviser(Verifier(ko[2] * XL[2] + ko[1] * XL[1]), xLigne);
        akoLigne = Diviser(Verifier(ako[2] * XL[2] + ako[1] * XL[1]), xLigne);
        xoLigne = Verifier((3 * koLigne + 1) * xLigne);
        roLigne = Diviser(xoLigne, std::tan(phioLigne));
        // Coupling counts for section 1 alone, spread over the full length: kom = 0.5 with lengths
        // 20 and 30 gives 0.2.
        kmLigne = Diviser(Verifier(kom * Longueur[1]), Verifier(Longueur[1] + Longueur[2]));
        RemplacerZerosDoubleTerne();
        break;
    }
    default:
        break;
    }
}

// Tries a choice of network on the live study variables, then restores them. A further variable
// that CalculerLigneVue comes to write must join the saved list, or the trial would leak into the
// study.
bool ZoneTransitCalculableSelon(const ReseauChoisi& reseau, int16_t mode, const std::function<void()>& hypothese)
{
    // Everything the line and the network values chosen write, put back whatever they give.
    double* const variables[] = {&xLigne,   &rLigne,  &zLigne,  &longueurLigne, &phiLigne,  &xdLigne,
                                 &rdLigne,  &xoLigne, &roLigne, &phioLigne,     &koLigne,   &akoLigne,
                                 &kmLigne,  &tensionSimpleMin, &tensionSimpleMax};
    double reels[std::size(variables)];
    for (size_t i = 0; i < std::size(variables); ++i) reels[i] = *variables[i];
    const int16_t types[] = {typeLigne, typeLiaison, ligneLongue};
    // A line not computed yet has no area to judge; a computed one is seen as the type chosen makes it.
    const bool ligneConnue = zLigne != 0;
    bool vue = true;
    // A three-ended line, type 3, has no case in CalculerLigneVue, so a change to or from it keeps
    // the line values as they are.
    if (ligneConnue && reseau.typeLigne != typeLigne && reseau.typeLigne < 3 && typeLigne < 3)
        vue = Essayer([&] { CalculerLigneVue(reseau.typeLigne); });
    typeLigne = reseau.typeLigne;
    typeLiaison = reseau.typeLiaison;
    ligneLongue = reseau.ligneLongue;
    const NiveauTension n = NiveauDeTension(reseau.tension);
    tensionSimpleMin = n.uMin / racine3;
    tensionSimpleMax = n.uMax / racine3;
    // A view that could not be computed counts as no objection: true is returned without asking.
    const bool calculee = !vue || ZoneTransitCalculable(mode, hypothese);
    for (size_t i = 0; i < std::size(variables); ++i) *variables[i] = reels[i];
    typeLigne = types[0], typeLiaison = types[1], ligneLongue = types[2];
    return calculee;
}

// For xLigne = 10 a long line gets 8, 12 and 15 ohms, a short one 24, 24 and 30. Xprim3 is taken
// from Xprim2 and so must follow it.
void CalculerLigneSimple()
{
    if (!GuideConserve()) {
        if (ligneLongue != 0) {
            Essayer([] { Xprim1 = Verifier(0.8 * xLigne); });
            Essayer([] { Xprim2 = Verifier(1.2 * xLigne); });
        } else {
            ReachesLigneCourte(2.4 * xLigne);
        }
        Essayer([] { Xprim3 = Verifier(1.25 * Xprim2); });
    }
    VerifierValeursCalculees();
}

void CalculerLigneDoubleTerne()
{
    if (!GuideConserve()) {
        const double x1 = XL[1];
        if (ligneLongue != 0 && cableDeGarde != 0) {
            Essayer([&] { Xprim1 = Verifier(0.7 * x1); });
            Essayer([&] { Xprim2 = Verifier(1.7 * x1); });
        } else if (ligneLongue != 0) {
            Essayer([&] { Xprim1 = Verifier(0.6 * x1); });
            Essayer([&] { Xprim2 = Verifier(1.9 * x1); });
        } else {
            ReachesLigneCourte(3.4 * x1);
        }
        Essayer([] { Xprim3 = Verifier(1.25 * Xprim2); });
    }
    VerifierValeursCalculees();
}

// Section 1 takes the double line's factors, section 2 the single line's 0.8 and 1.2. With
// reactances 10 and 5, a long line gets 11, 23 and 28.75 with cableDeGarde set.
void CalculerLigneDeuxTroncons()
{
    if (!GuideConserve()) {
        const double x1 = XL[1], x2 = XL[2];
        if (ligneLongue != 0 && cableDeGarde != 0) {
            Essayer([&] { Xprim1 = Verifier(0.7 * x1 + 0.8 * x2); });
            Essayer([&] { Xprim2 = Verifier(1.7 * x1 + 1.2 * x2); });
        } else if (ligneLongue != 0) {
            Essayer([&] { Xprim1 = Verifier(0.6 * x1 + 0.8 * x2); });
            Essayer([&] { Xprim2 = Verifier(1.9 * x1 + 1.2 * x2); });
        } else {
            ReachesLigneCourte(3.4 * xLigne);
        }
        Essayer([] { Xprim3 = Verifier(1.25 * Xprim2); });
    }
    VerifierValeursCalculees();
}

void VerifierValeursCalculees()
{
    if (calculInteractif != 0) {
        // Cleared so that a code left from earlier is not taken for a failure of the dialog.
        codeErreur = 0;
        plateforme::AfficherModal<frmValeurs>();
        if (codeErreur != 0) return;
    }
    ProposerReportCharge();
}

void ProposerReportCharge()
{
    preparerReport = -1;
    casSansZoneTransit = -1;
    // Makes the link type agree with the relay's end: at A a 2 becomes 1, at B a 1 becomes 2, and
    // at C it stays.
    if (positionProtection == 0 && typeLiaison == 2) typeLiaison = 1;
    else if (positionProtection == 1 && typeLiaison == 1) typeLiaison = 2;
    if (typeLiaison == 1 || typeLiaison == 2) {
        coefficientReportCalcule = 1;
        return;
    }
    // A current that gives no area whatever the coefficient: none is proposed.
    casSansZoneTransit = CasSansZoneTransit(1);
    if (casSansZoneTransit >= 0) return;
    int16_t confirme = -1;
    if (modeReport == 0) confirme = reportTriConfirme;
    else if (modeReport == 1) confirme = reportMonoConfirme;
    // Outside an interactive run, the dialog opens only while the current mode's coefficient is
    // unconfirmed; mode 2 never opens it.
    if (modeReport != 2 && (calculInteractif != 0 || confirme == 0)) {
        if (plateforme::EstChargee<frmReportCharge>()) plateforme::Decharger<frmReportCharge>();
        plateforme::AfficherModal<frmReportCharge>();
        ConfirmerReportDansLaLigne();
    }
    // Then with the coefficients the study now holds.
    casSansZoneTransit = CasSansZoneTransit();
}

// The range test comes first and guards the table index. A model outside 1 to 12 is taken to use
// each case.
bool CasPrisParLeModele(int16_t cas)
{
    // A case the relay model never takes reads no area.
    return !(typeProtection >= 1 && typeProtection <= 12 && reportsAutorises[cas][typeProtection] == 0);
}

// Returns the first failing case in the order 0, 1, 2, or -1. Only an interconnection, typeLiaison
// 0, is judged. A coefficient of 0 leaves CRt and CRm as the study holds them.
int16_t CasSansZoneTransit(double coefficient)
{
    if (typeLiaison != 0) return -1;
    for (int16_t cas = 0; cas < 3; ++cas) {
        if (!CasPrisParLeModele(cas)) continue;
        const bool calculee = ZoneTransitCalculable(cas, [coefficient] {
            if (coefficient != 0) CRt = CRm = coefficient;
        });
        if (!calculee) return cas;
    }
    return -1;
}

CourantDeZone CourantDeLaZoneTransit(int16_t cas)
{
    // Tested before the link type, since a three-ended line takes its current from one of its ends
    // whatever typeLiaison says. ExtremiteDuChemin must give an index from 0 to 2.
    if (typeLigne == 3) {
        const std::pair<const char*, double> extremites[] = {{"ItA", ItA}, {"ItB", ItB}, {"ItC", ItC}};
        const auto& [colonne, courant] = extremites[ExtremiteDuChemin(positionProtection, ItA, ItB, ItC)];
        return {colonne, courant};
    }
    if (typeLiaison == 3) return {QStringLiteral("itclient"), itclient};
    if (typeLiaison == 1 || typeLiaison == 2) return {QStringLiteral("Smax"), Smax};
    switch (cas) {
    case 0: return {QStringLiteral("Ittri"), Ittri};
    case 1: return {QStringLiteral("Itmono"), Itmono};
    default: return {QStringLiteral("Itmax"), Itmax};
    }
}

CauseSansZone CauseSansZoneTransit(int16_t cas)
{
    // A level without a spread between its least and highest voltage gives no area whatever the current.
    if (!(tensionSimpleMin > 0) || !(tensionSimpleMax > tensionSimpleMin)) return CauseSansZone::Tension;
    // A single line counts its coupling as 0, because its view leaves kmLigne untouched. On a
    // double line, koLigne = -0.5 with kmLigne = 0.5 makes the sum 0.
    if (cas == 1 && typeLigne >= 0 && typeLigne <= 2 && koLigne - (typeLigne == 0 ? 0 : kmLigne) + 1 == 0)
        return CauseSansZone::K0EtKom;
    // A three-ended line's single-phase coefficient divides by 4 - CRm whatever the current.
    if (cas == 1 && typeLigne == 3 && CRm == 4) return CauseSansZone::Coefficient;
    return CauseSansZone::Courant;
}

void AfficherErreurCalcul()
{
    if (calculInteractif == 0) return;
    titreMessage = QStringLiteral("MORVELINE") + QStringLiteral(" : Attention !");
    QString cause;
    switch (codeErreur) {
    case 6: cause = QStringLiteral("Depassement de capacite"); break;
    case 7: cause = QStringLiteral("Memoire insuffisante"); break;
    case 11: cause = QStringLiteral("Division par zero"); break;
    default: cause = QStringLiteral("Erreur \"") + vb::TexteErreur(codeErreur) + QStringLiteral("\""); break;
    }
    texteMessage = QStringLiteral("Le calcul est impossible avec les valeurs saisies.") + QStringLiteral("\r\n\r\n") +
                   QStringLiteral("(") + cause + QStringLiteral(")");
    iconeMessage = 1;
    plateforme::AfficherModal<frmMessage>();
    // Set after the box, since the text above is chosen from the original number; being nonzero,
    // it still tells a caller that the computation failed.
    codeErreur = -1;
}
