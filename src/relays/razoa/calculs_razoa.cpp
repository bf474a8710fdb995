/*
 * Turns the line's reactances and the load area into relay settings, working in place on
 * reglagesRAZOA and the shared load-area tables. Zones come first, because the power-swing bound
 * on the start-up reach reads the zone 2 resistance as well as impedanceZ2. The reaches are then
 * taken from the Zf the relay can really be set to, and DiagnostiquerRAZOA compares them with the
 * zones, so it must follow CalculerPorteesRAZOA. Proposals that scan several load cases leave
 * modeReport on the last one; a GarderCasDeCharge held by the caller brings the study's case back.
 */
#include "relays/razoa/calculs_razoa.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/zonetransit.h"
#include "relays/commun/diagnostics.h"
#include "relays/commun/etat.h"
#include "relays/commun/transit.h"
#include "relays/razoa/etat.h"
#include "etude/etat.h"
#include <cmath>

using vb::Diviser;
using vb::Verifier;

namespace {

// Tells GarderCasDeCharge to recompute even when modeReport ends where it began. Proposals also
// move points of the tables in place: a study in case 1 would otherwise keep the corner 3 changed
// by the lenticular proposal.
bool zoneRecalculee = false;

// The load area of the case `mode`.
void ZoneDuCas(int16_t mode)
{
    // The case is handed over through modeReport, so it is set before the call; the old mode is
    // not put back here.
    modeReport = mode;
    zoneRecalculee = true;
    CalculerZoneTransit();
}

double In() { return courantSecondaireTC; }

// Relative error of the zone-1 pair (a, p) against the desired X1 (ohm BT).
double Ecart(double x1, int a, int p) { return Verifier(Diviser(In() * x1 - 3.2 * a / p, In() * x1)); }

// The zone-1 search: from a and p1 as given, with the over-reach and under-reach limits of e and the
// correction of p1 in the branch of a small X1.
void ChercherZone1(double x1, int& a, int& p1, double surPortee, double sousPortee, int correction)
{
    double e = 0;
    // From 3.2 up, a / p1 must be at least 1, so p1 comes down first and a then trims the
    // overreach; below 3.2 the order is reversed. With In 5, x1 1, a 49, p1 99 and limits -0.001
    // and 0.019, p1 falls until 31 gives 5.06 against 5 and leaves the loop at 30; a then falls
    // until 45 gives 4.8. The pair 45/30 sets 0.96 ohm.
    if (In() * x1 >= 3.2) {
        do {
            e = Ecart(x1, a, p1);
            // The step comes after the test, so p1 leaves the loop one below the value that was
            // tested.
            --p1;
        } while (!(e < surPortee || p1 <= 4));
        do {
            e = Ecart(x1, a, p1);
            --a;
        } while (!(e > sousPortee || a <= 4 || p1 <= 4));
        // Takes back the last step, so that a is the value just tested.
        ++a;
    } else {
        do {
            e = Ecart(x1, a, p1);
            --a;
        } while (!(e > sousPortee || a <= 4));
        do {
            e = Ecart(x1, a, p1);
            --p1;
        } while (!(e < surPortee || p1 <= 4 || a <= 4));
        // A correction of 1 returns to the p1 last tested; 2 goes one higher, to a slightly
        // shorter reactance.
        p1 += correction;
    }
}

// The largest p at most p1 whose set reactance exceeds x (ohm BT); 4 when none does.
int ChercherZone(double x, int a, int p1)
{
    // Starts one above p1 because the loop steps down before testing, so p1 itself is tried. With
    // a 45, p1 30, In 5 and x 1.5, 144 / p must exceed 7.5, which gives 19. The search stops at 4
    // whether or not 4 fits, hence callers take 4 as a failure.
    int p = p1 + 1;
    do {
        --p;
    } while (!(3.2 * a / p > In() * x || p <= 4));
    return p;
}

double XRegle(int a, int p) { return Verifier(Diviser(a, p) * Diviser(3.2, In())); }

void RemplirZone(ReactanceZone& z, int a, int p)
{
    z.regleeBT = XRegle(a, p);
    z.regleeHT = z.regleeBT * rapportImpedance;
}

// Common end of both searches: a, p2, p3 and the set reactances. False when no p2 or p3 fits.
bool ReglerZones(int a, int p1, bool testerP1)
{
    auto& r = reglagesRAZOA;
    auto& z = r.reactancesZones;
    r.razoaA = vb::CInt(a);
    r.razoaP1 = vb::CInt(p1);
    // Typed zones skip this test and still get their zone 1 values, but with p1 at 4 ChercherZone
    // can only return 4, so they fail at p2 instead.
    if (testerP1 && p1 == 4) return false;
    RemplirZone(z[1], a, p1);
    const int p2 = ChercherZone(z[2].desireeBT, a, p1);
    r.razoaP2 = vb::CInt(p2);
    if (p2 == 4) return false;
    RemplirZone(z[2], a, p2);
    // Starts again from p1, not p2, so the choice of p3 does not depend on p2.
    const int p3 = ChercherZone(z[3].desireeBT, a, p1);
    r.razoaP3 = vb::CInt(p3);
    if (p3 == 4) return false;
    RemplirZone(z[3], a, p3);
    return true;
}

// Keeps the desired values off zero, since the zone searches divide by X1 and by R1.
void Plancher(double& v)
{
    if (v < 0.01) v = 0.01;
}

} // namespace

// Clears the flag so that only load areas recomputed during this object's life count at its end.
GarderCasDeCharge::GarderCasDeCharge() : mode(modeReport), coefficient(coefficientReport) { zoneRecalculee = false; }

GarderCasDeCharge::~GarderCasDeCharge()
{
    // A changed coefficient counts too, as does a recomputation under the same mode. With none of
    // these the tables are still the study's own and the work is skipped.
    const bool changer = zoneRecalculee || modeReport != mode || coefficientReport != coefficient;
    modeReport = mode;
    zoneRecalculee = false;
    if (!changer) return;
    // Keeps the error code left by the page's own computation from being replaced by that of this
    // recomputation.
    const int32_t erreur = codeErreur;
    CalculerZoneTransit();
    codeErreur = erreur;
}

// ---- zones ----

bool ProposerZonesRAZOA()
{
    auto& r = reglagesRAZOA;
    auto& z = r.reactancesZones;
    const double k = rapportImpedance;
    z[1].desireeBT = Verifier(Diviser(Xprim1, k));
    z[2].desireeBT = Verifier(Diviser(Xprim2, k));
    z[3].desireeBT = Verifier(Diviser(Xprim3, k));
    for (int n = 1; n <= 3; ++n) z[n].desireeHT = z[n].desireeBT * k;
    // A short line takes b = 2a, and b must stay within 99: starting at 49 gives 98 at most. A
    // long line takes b = a and can start at 99.
    int a = ligneLongue != 0 ? 99 : 49;
    int p1 = 99;
    // Set before the search, so that after a failure the settings not reached hold 99 and not the
    // result of an earlier run.
    r.razoaB = 99;
    r.razoaP1 = r.razoaP2 = r.razoaP3 = 99;
    ChercherZone1(z[1].desireeBT, a, p1, -0.001, 0.019, 2);
    if (!ReglerZones(a, p1, true)) return false;
    // A long line sets b = a, a short one b = 2a: R = X or R = 2X.
    const double f = ligneLongue != 0 ? 1 : 2;
    r.razoaB = vb::CInt(f * a);
    r.razoaRRegle = f * z[1].regleeBT;
    r.razoaR2Regle = f * z[2].regleeBT;
    r.razoaR3Regle = f * z[3].regleeBT;
    r.razoaR1RegleHT = f * z[1].regleeHT;
    r.razoaR2RegleHT = f * z[2].regleeHT;
    r.razoaR3RegleHT = f * z[3].regleeHT;
    r.razoaR1Desire = r.razoaRRegle;
    r.razoaR1DesireHT = r.razoaR1RegleHT;
    return true;
}

void PlancherZonesRAZOA()
{
    auto& r = reglagesRAZOA;
    for (int n = 1; n <= 3; ++n) Plancher(r.reactancesZones[n].desireeBT);
    Plancher(r.razoaR1Desire);
}

bool CalculerZonesSaisiesRAZOA(double x1, double x2, double x3, double r1)
{
    auto& r = reglagesRAZOA;
    auto& z = r.reactancesZones;
    const double k = rapportImpedance;
    z[1].desireeBT = x1;
    z[2].desireeBT = x2;
    z[3].desireeBT = x3;
    r.razoaR1Desire = r1;
    // The floor comes before the HT values and the divisions below, so both units carry the same
    // bounded figures.
    PlancherZonesRAZOA();
    for (int n = 1; n <= 3; ++n) z[n].desireeHT = k * z[n].desireeBT;
    r.razoaR1DesireHT = k * r.razoaR1Desire;
    // b will be about a x R1 / X1, so a starts at 99 x X1 / R1 to keep b within 99. X1 = 1 and R1
    // = 2 start a at 49.
    double depart = vb::Int(Verifier(Diviser(z[1].desireeBT, r.razoaR1Desire)) * 99);
    if (depart > 99) depart = 99;
    int a = vb::CInt(depart);
    // Typing zones also puts the start-up's D back to its minimum.
    r.razoaDD = r.razoaDmini;
    r.razoaB = 99;
    r.razoaP1 = r.razoaP2 = r.razoaP3 = 99;
    int p1 = 99;
    ChercherZone1(z[1].desireeBT, a, p1, -0.005, 0.015, 1);
    if (!ReglerZones(a, p1, false)) return false;
    // Example with In 5 and R1 2: a 46 and p1 30 set X1 to 0.981 ohm, 2 / 0.981 x 46 is 93.75, so
    // b is 93 and the set R1 1.984 ohm. The resistances below use the bounded b, so they can
    // differ from the desired one.
    double b = vb::Int(Verifier(Diviser(r.razoaR1Desire, z[1].regleeBT)) * a);
    if (b > 99) b = 99;
    if (b < 5) b = 5;
    r.razoaB = vb::CInt(b);
    r.razoaRRegle = Diviser(b * z[1].regleeBT, a);
    r.razoaR2Regle = Diviser(b * z[2].regleeBT, a);
    r.razoaR3Regle = Diviser(b * z[3].regleeBT, a);
    r.razoaR1RegleHT = Diviser(b * z[1].regleeHT, a);
    r.razoaR2RegleHT = Diviser(b * z[2].regleeHT, a);
    r.razoaR3RegleHT = Diviser(b * z[3].regleeHT, a);
    return true;
}

// ---- power swing ----

double DistanceAntipompage(double module, double argument)
{
    // The band's sides run parallel to an axis at 80 degrees. The cosine of argument + 10 degrees
    // gives the point's distance across that axis, and dividing by cos 10 measures it along the
    // resistance axis instead. A module of 100 at argument 0 gives 65.5.
    const double dix = vb::DegresEnRadians(10);
    return (0.9 / 1.375) * module * std::fabs(std::cos(argument + dix)) / std::cos(dix);
}

namespace {

double DistanceMinimale()
{
    // The corners are brought back first because the distances are read from the moved points.
    RamenerCoinsTransit();
    double minimum = 0;
    for (int i = 1; i <= 6; ++i) {
        const double d = DistanceAntipompage(pointsTransit[i].module, pointsTransit[i].argument);
        distancesTransit[i] = d;
        if (i == 1 || d < minimum) minimum = d;
    }
    return minimum;
}

} // namespace

bool ProposerAntipompageRAZOA()
{
    auto& r = reglagesRAZOA;
    switch (typeLiaison) {
    case 0: {
        // Both cases use the same tables, so the first minimum is taken before the second case
        // overwrites them. The smaller clearance satisfies both.
        ZoneDuCas(0);
        const double triphase = DistanceMinimale();
        ZoneDuCas(2);
        const double transit = DistanceMinimale();
        r.impedanceZ2 = transit < triphase ? transit : triphase;
        return true;
    }
    case 3:
        // The mode does not change here, so the flag is set by hand; otherwise the recomputation
        // would go unnoticed.
        zoneRecalculee = true;
        CalculerZoneTransit();
        // Only the first point counts for this link: a module of 100 gives 32.7.
        r.impedanceZ2 = 0.9 * pointsTransit[1].module / 2.75;
        return true;
    case 1:
    case 2: return false;
    // Other link types keep the impedanceZ2 they had.
    default: return true;
    }
}

bool CalculerBandeAntipompageRAZOA()
{
    auto& r = reglagesRAZOA;
    const double w = In() * r.impedanceZ2BT;
    const float racine2 = static_cast<float>(std::sqrt(2.0));
    // The products m x d grow by a factor of root 2 from one pair to the next, so the first pair
    // with n at 30 or less has the finest step that can hold the width.
    const int16_t ms[6] = {1, 1, 2, 2, 4, 4};
    const float ds[6] = {1, racine2, 1, racine2, 1, racine2};
    auto nombre = [&](int i) {
        const float diviseur = static_cast<float>(8 * ms[i]) * ds[i];
        return vb::CInt(vb::Int(Verifier(Diviser(w, diviseur)) * 22));
    };
    int i = 0;
    int16_t n = nombre(0);
    while (i < 5 && n > 30) n = nombre(++i);
    // Reached when even the widest pair gives too many steps: the width is then held at its
    // maximum.
    if (n > 30) n = 30;
    // For n of 1 or more, q1 is the highest of 1, 4, 7 and so on that n contains, and q2 the 0 to
    // 2 left over. With In x Z2 = 20, n goes 55, 38, then 27 at m 2 and d 1: q1 is 25 and q2 is 2.
    // From n = 22 on, q1 reaches 22 and the result is false, with the settings stored all the
    // same.
    const int16_t q1 = vb::CInt(3 * vb::Int((n - 1) / 3.0) + 1);
    r.razoaQ1 = q1;
    r.razoaQ2 = vb::CInt(n - q1);
    r.razoaM = ms[i];
    r.razoaD = ds[i];
    r.razoaZ2Regle = Verifier(Diviser(static_cast<float>(8 * n * ms[i]) * static_cast<double>(ds[i]), In() * 22));
    r.razoaZ2RegleHT = r.razoaZ2Regle * rapportImpedance;
    return q1 < 22;
}

// ---- start-up ----

void ChoisirABRAZOA(double zfBT, int16_t& a, float& b, bool strict)
{
    const double produit = In() * zfBT;
    // B is 5A / (In x Zf), tried from the smallest A. With In 5 and Zf 3, A 5 gives 1.67, A 10
    // gives 3.33 and A 20 gives 6.67, which is kept.
    int16_t aa = 5;
    float bb = static_cast<float>(Verifier(Diviser(25, produit)));
    if (bb > 10.5f) {
        if (strict) vb::Lever(20);
        bb = 10.5f;
    }
    // Each step doubles A and so B: a B below 4.5 becomes at most 9 and cannot jump past 10.5.
    for (int16_t suivant : {10, 20, 40, 80}) {
        if (!(bb < 4.5f)) break;
        aa = suivant;
        bb = static_cast<float>(Verifier(Diviser(5.0 * suivant, produit)));
    }
    if (bb < 4.5f) {
        if (strict) vb::Lever(20);
        bb = 4.5f;
    }
    a = aa;
    b = bb;
}

// Inverts B = 5A / (In x Zf). Within the range the desired reach comes back; at the ends it does
// not. With In 5, 0.4 ohm asks for B 12.5, is held at 10.5 and gives 0.476 ohm.
double ZfRegleRAZOA(double zfBT)
{
    int16_t a = 0;
    float b = 0;
    ChoisirABRAZOA(zfBT, a, b);
    return Verifier(Diviser(5.0 * a, In() * b));
}

namespace {

constexpr double Pi = 3.14159265358979;

// Algorithm 1: the bound the power swing puts on the forward reach.
void BornerParAntipompage(bool circulaire, bool client)
{
    auto& r = reglagesRAZOA;
    // Here and when the band is wide enough for 1.15 times R2, porteeMaxAntipompage is not written
    // and keeps its value.
    if (r.protectionAntipompee == 0) return;
    const double dix = vb::DegresEnRadians(10);
    if (!(r.impedanceZ2 / std::cos(dix) < 1.15 * r.razoaR2RegleHT)) return;
    const double dmin = r.razoaDmini;
    // 0.753 is root 3 / 2.3, the circular formula below with D = 1, the D a customer feeder is
    // given.
    if (client) r.porteeMaxAntipompage = 0.753 * r.impedanceZ2;
    else if (circulaire)
        r.porteeMaxAntipompage =
            Verifier(Diviser(std::sqrt(3.0) * r.impedanceZ2, (1 - dmin) * std::sin(dix) + 1.15 * (1 + dmin)));
    else r.porteeMaxAntipompage = 1.685 * r.impedanceZ2;
}

// Largest reach of the candidate d clear of every load-area point, the circle along `axe` through
// each point scaled by 1 / echelle.
double PorteeCandidat(double d, double axe, double numerateur, bool monophase)
{
    double minimum = 0;
    for (int j = 1; j <= 6; ++j) {
        const double c = std::cos(axe - pointsTransit[j].argument);
        const double m = pointsTransit[j].module;
        // A circle running from -D x F to F on its axis passes through a point of module m when F
        // = 2m / ((1 - D) c + root). The reach is F brought back to Zf by the scale of the case.
        // With D = 1 the bottom is 2, so a three-phase point at 100 allows 70.9.
        const double racine = vb::Racine(monophase ? vb::Carre((1 - d) * c) + 4 * d : (1 - d) * (1 - d) * c * c + 4 * d);
        const double portee = Verifier(Diviser(monophase ? Diviser(m, numerateur) : numerateur * m, (1 - d) * c + racine));
        if (j == 1 || portee < minimum) minimum = portee;
    }
    return minimum;
}

// A reach with the D that produced it, kept together so that the limiting case brings its own D.
struct Resultat {
    double portee = 0;
    double d = 0;
};

Resultat MeilleurCandidat(int nombre, double axe, double numerateur, bool monophase)
{
    Resultat meilleur;
    for (int i = 1; i <= nombre; ++i) {
        // D runs from razoaDmini in steps of 0.05: a minimum of 0.25 gives 16 candidates, the last
        // at D = 1.
        const double d = 0.05 * i + (reglagesRAZOA.razoaDmini - 0.05);
        const double portee = PorteeCandidat(d, axe, numerateur, monophase);
        if (i == 1 || portee > meilleur.portee) meilleur = {portee, d};
    }
    return meilleur;
}

// For each load case, finds the D that allows the longest reach, then keeps the shortest of these
// three reaches with its D. The three-phase and transit cases use the axis turned by 30 degrees;
// the single-phase case uses the plain axis and its own scale.
void ProposerCirculaire()
{
    auto& r = reglagesRAZOA;
    BornerParAntipompage(true, false);
    const double theta = vb::DegresEnRadians(r.angleCaracteristique);
    const double theta30 = vb::DegresEnRadians(r.angleCaracteristique + 30);
    const double triphase = std::sqrt(3.0) * (0.9 / 1.1);
    ZoneDuCas(0);
    RamenerCoinsTransit();
    const int16_t nombre = vb::CInt(vb::Int(20 * (1 - static_cast<double>(r.razoaDmini))) + 1);
    if (nombre > 16) vb::Lever(9); // more candidates than the search holds
    Resultat resultat = MeilleurCandidat(nombre, theta30, triphase, false);
    ZoneDuCas(2);
    RamenerCoinsTransit();
    const Resultat transit = MeilleurCandidat(nombre, theta30, triphase, false);
    // Computed last, and before the coefficient is read for the ratio below.
    ZoneDuCas(1);
    // The load-transfer ratio keeps its decimals: rounding it would make a small one 0.
    const double k = Verifier(Diviser((1.1 / 0.9) * CRm, coefficientReport));
    if (k == 0) vb::Lever(11);
    const Resultat monophase = MeilleurCandidat(nombre, theta, k, true);
    if (nombre < 1) return; // no candidate: the reach stays as it was
    if (transit.portee < resultat.portee) resultat = transit;
    if (monophase.portee < resultat.portee) resultat = monophase;
    r.razoaZfDesireHT = resultat.portee;
    r.razoaDD = resultat.d;
}

// The shape has no search on D: it takes the minimum D and the smallest of three reaches, one for
// each load case.
void ProposerLenticulaire()
{
    auto& r = reglagesRAZOA;
    BornerParAntipompage(false, false);
    const double theta = vb::DegresEnRadians(r.angleCaracteristique);
    const double theta30 = vb::DegresEnRadians(r.angleCaracteristique + 30);
    const double marge = 0.9 / 1.15;
    ZoneDuCas(0);
    RamenerCoinTransit(4);
    // A reference into the shared table, so z0 has to be worked out before the next ZoneDuCas
    // overwrites the point.
    const Complexe& p4 = pointsTransit[4];
    const double z0 = r.angleCaracteristique == 60
                          ? marge * 2.25 * p4.module
                          : -2 * std::sqrt(3.0) * marge * p4.module * std::sin(theta30 - p4.argument) * std::sin(theta30);
    ZoneDuCas(2);
    RamenerCoinTransit(4);
    const double zt = marge * 2.25 * pointsTransit[4].module;
    ZoneDuCas(1);
    // Corner 3 onto its 30 degree line, without raising it to the radius of point 1.
    Complexe& p3 = pointsTransit[3];
    if (angleImpossible1 != 0 || p3.argument > Pi / 6) {
        const double ecart = phiLigne - Pi / 6;
        const double r1 = pointsTransit[1].module;
        // Where the 30 degree line meets the circle of radius r1 around the line's end. For zLigne
        // 10 at 90 degrees and r1 50, this is 5 + 49.2 = 54.2. The absolute value keeps the root
        // real.
        p3.module = zLigne * std::cos(ecart) + std::sqrt(std::fabs(r1 * r1 - vb::Carre(zLigne * std::sin(ecart))));
        p3.argument = Pi / 6;
    }
    const double z1 = Verifier(marge * 0.5 * p3.module * std::sin(theta - p3.argument) *
                               Diviser(4 * coefficientReport, CRm) * std::sin(theta));
    double zf = z0;
    if (zt < zf) zf = zt;
    if (z1 < zf) zf = z1;
    r.razoaZfDesireHT = zf;
    r.razoaDD = r.razoaDmini;
}

} // namespace

bool ProposerMiseEnRouteRAZOA()
{
    auto& r = reglagesRAZOA;
    if (typeLiaison == 0) {
        if (r.caracteristiqueCirculaire != 0) ProposerCirculaire();
        else if (r.caracteristiqueLenticulaire != 0) ProposerLenticulaire();
    } else if (typeLiaison == 3) {
        // Set before the shape test, so D is 1 even when the proposal is refused.
        r.razoaDD = 1;
        if (r.caracteristiqueCirculaire == 0) return false;
        BornerParAntipompage(true, true);
        // Reads point 1 as it stands: the load area must already be computed for this link.
        r.razoaZfDesireHT = pointsTransit[1].module * 0.9 / 1.1;
    } else if (typeLiaison == 1 || typeLiaison == 2) {
        return false;
    }
    // Applied to link type 0 even when neither shape is chosen, in which case the stored reach is
    // the one capped.
    if (r.razoaZfDesireHT > r.porteeMaxAntipompage) r.razoaZfDesireHT = r.porteeMaxAntipompage;
    return true;
}

// ---- start-up figures ----

namespace {
// The far end of the line outside the start-up at the last computation of the reaches.
bool extremiteHorsMiseEnRoute = false;
} // namespace

bool ExtremiteHorsMiseEnRouteRAZOA() { return extremiteHorsMiseEnRoute; }

void CalculerPorteesRAZOA()
{
    auto& r = reglagesRAZOA;
    auto& p = r.porteesMiseEnRoute;
    r.angleCaracteristiqueRad = vb::DegresEnRadians(r.angleCaracteristique);
    const double d = r.razoaDD;
    // The reach the relay is set to: at the ends of its range it differs from the desired one.
    const double zf = Verifier(ZfRegleRAZOA(r.razoaZfDesireBT) * rapportImpedance);
    const double t = r.angleCaracteristiqueRad;
    const double phi = phiLigne;
    const double ko = r.koReglage;
    const double zl = zLigne;
    const double a30 = vb::DegresEnRadians(30);
    const double x1HT = r.reactancesZones[1].regleeBT * rapportImpedance;
    // A far-end fault outside the start-up (a line longer than Zf reaches, a stored Zf read on a
    // line changed since): no resistance is detected there, and nothing else stops for it.
    extremiteHorsMiseEnRoute = false;
    auto racine = [](double x) { return vb::Racine(x); };
    if (r.caracteristiqueCirculaire != 0) {
        // k / 2 is the forward reach of the circle at an angle a off its axis, as a share of its
        // full reach; k2 / 2 is the same backwards. With D 0.2, Zf 10 and the line on the axis, k
        // is 2 and k2 is 0.4, so p[1] is 10 and p[5] is 2.
        auto k = [&](double a) { return (1 - d) * std::cos(a) + racine(vb::Carre((1 - d) * std::cos(a)) + 4 * d); };
        auto k2 = [&](double a) { return (d - 1) * std::cos(a) + racine(vb::Carre((1 - d) * std::cos(a)) + 4 * d); };
        r.resistanceMaxPoste = Verifier(k(t) * zf);
        r.rapportRXReglage = Verifier(Diviser(r.resistanceMaxPoste, x1HT));
        // The line's end sets a height on the circle of centre (1 - D) Zf and radius (1 + D) Zf. A
        // negative value means that height misses the circle, and its root must not be taken.
        const double sous = vb::Carre((1 + d) * zf) - vb::Carre((ko + 1) * zl * std::sin(phi) - (1 - d) * zf * std::sin(t));
        extremiteHorsMiseEnRoute = sous < 0;
        r.resistanceMaxExtremite =
            sous < 0 ? 0 : Verifier((1 - d) * zf * std::cos(t) + std::sqrt(sous) - (ko + 1) * zl * std::cos(phi));
        p[1] = k(t - phi) * zf / 2;
        p[2] = k(t - phi + a30) * zf / std::sqrt(3.0);
        p[3] = Verifier(Diviser(k(t - phi) * zf, ko + 1));
        p[5] = k2(t - phi) * zf / 2;
        p[6] = k2(t - phi + a30) * zf / std::sqrt(3.0);
        p[7] = Verifier(Diviser(k2(t - phi) * zf, ko + 1));
    }
    if (r.caracteristiqueLenticulaire != 0) {
        const double tg = std::tan(t);
        // u and v are the direction of a side arc's centre, both divided by cos t; w brings them
        // back to unit length.
        const double u = (1 - d) * tg + 1 + d;
        const double v = (d + 1) * tg - 1 + d;
        const double w = racine(u * u + v * v);
        // c serves the front arc, whose centre lies at two thirds of the reach and whose radius is
        // one third. It is real only up to 30 degrees off the axis. g serves the side arcs.
        auto c = [&](double a) { return 2 * std::cos(a) + racine(4 * vb::Carre(std::cos(a)) - 3); };
        auto g = [&](double a) {
            return std::sqrt(d * d + 1) * std::cos(a) + racine((d * d + 1) * vb::Carre(std::cos(a)) + 2 * d);
        };
        const double s = Verifier(Diviser(-std::sqrt(d * d + 1) * u, (d + 1) * w));
        r.razoaSinusLentille = s;
        r.resistanceMaxPoste =
            Verifier((Diviser(-std::sqrt(2 * (d * d + 1)) * v, w) + (d + 1) * racine(2 * (1 - s * s))) * zf);
        r.rapportRXReglage = Verifier(Diviser(r.resistanceMaxPoste, x1HT));
        // Height of the line's end above the front arc's centre, as a share of its radius: beyond
        // 1 either way the end lies outside the arc.
        const double s2 = Verifier(Diviser(3 * (ko + 1) * zl * std::sin(phi), 2 * zf) - 2 * std::sin(t));
        r.razoaSinusLentille = s2;
        extremiteHorsMiseEnRoute = 1 - s2 * s2 < 0;
        r.resistanceMaxExtremite = extremiteHorsMiseEnRoute
                                       ? 0
                                       : (2 * std::cos(t) + std::sqrt(1 - s2 * s2)) * 2 * zf / 3 - (ko + 1) * zl * std::cos(phi);
        p[1] = c(t - phi) * zf / 3;
        p[2] = c(t - phi + a30) * 2 * zf / (3 * std::sqrt(3.0));
        p[3] = Verifier(Diviser(c(t - phi) * 2 * zf, 3 * (ko + 1)));
        // The arctangent stays within 90 degrees. When (1 + D) sin t exceeds (1 - D) cos t it
        // therefore points opposite the side arc's centre, which makes g(beta - phi) a rear reach.
        const double beta = vb::Atn(Verifier(
            Diviser(-((1 - d) * std::sin(t) + (d + 1) * std::cos(t)), (d + 1) * std::sin(t) - (1 - d) * std::cos(t))));
        r.razoaAngleLentille = beta;
        p[5] = g(beta - phi) * zf / std::sqrt(2.0);
        const double cb = std::cos(beta + phi + a30);
        p[6] = (racine((d * d + 1) * cb * cb + 2 * d) - std::sqrt(d * d + 1) * cb) * zf * std::sqrt(2.0 / 3.0);
        p[7] = Verifier(Diviser(g(beta - phi) * zf * std::sqrt(2.0), ko + 1));
    }
    // The inner band is a straight part of half length Z2 closed by half circles of radius Z2, so
    // it extends 2 x Z2 both ways.
    p[4] = 2 * r.impedanceZ2;
    p[8] = 2 * r.impedanceZ2;
}

// ---- delays ----

int16_t RegleT1RAZOA(int16_t desire)
{
    if (desire < 0) desire = 0;
    // Rounds to the nearest 10 ms, then moves to a value the straps offer: 4 gives 0, 5 gives 40,
    // 64 gives 60, and 65 rounds to 70 and so gives 80.
    int32_t t = static_cast<int32_t>(vb::Int((desire + 5) / 10.0)) * 10;
    if (t > 0 && t < 40) t = 40;
    if (t > 80) t = 80;
    if (t == 70) t = 80;
    return static_cast<int16_t>(t);
}

std::array<QString, 3> StrapsT1RAZOA(int16_t regle)
{
    const QString on = QStringLiteral("on"), off = QStringLiteral("off");
    switch (regle) {
    case 40: return {on, off, off};
    case 50: return {off, on, off};
    case 60: return {off, off, on};
    case 80: return {off, off, off};
    // A set delay of 0 has no strap pattern: the three strings stay empty.
    default: return {};
    }
}

int16_t PositionTempoRAZOA(int16_t desire, int16_t pas)
{
    if (desire < 0) desire = 0;
    // Nearest position, halves going up, held at 15: 130 ms in steps of 50 gives position 3, so
    // 150 ms.
    double position = vb::Int((desire + pas / 2.0) / pas);
    if (position > 15) position = 15;
    return static_cast<int16_t>(position);
}

void ReglerTemposRAZOA()
{
    auto& r = reglagesRAZOA;
    r.razoaT1Reglee = RegleT1RAZOA(r.t1Desire);
    r.razoaPT2 = PositionTempoRAZOA(r.t2Desire, 50);
    r.razoaT2Reglee = static_cast<int16_t>(50 * r.razoaPT2);
    r.razoaPT3 = PositionTempoRAZOA(r.t3Desire, 200);
    r.razoaT3Reglee = static_cast<int16_t>(200 * r.razoaPT3);
    r.razoaPT4 = PositionTempoRAZOA(r.t4Desire, 400);
    r.razoaT4Reglee = static_cast<int16_t>(400 * r.razoaPT4);
}

// ---- checks ----

void DiagnostiquerRAZOA()
{
    auto& r = reglagesRAZOA;
    const auto& p = r.porteesMiseEnRoute;
    const double phi = phiLigne;
    const double sinPhi = std::sin(phi);
    const double k = rapportImpedance;
    const double x2 = r.reactancesZones[2].regleeBT * k, x3 = r.reactancesZones[3].regleeBT * k;
    const double aval = 0.8 * xTransfoAval + 0.9 * xLigne;
    const double amont = 0.8 * xTransfoAmont;
    const double amontDistant = 1.3 * X1PB - 1.06 * xLigne;
    // The shortest of the three rear reaches of the start-up; the power-swing reach p[8] is left
    // out. Check 56 needs it before the table below.
    r.porteeAmontMinimale = p[7];
    if (r.porteeAmontMinimale > p[5]) r.porteeAmontMinimale = p[5];
    if (r.porteeAmontMinimale > p[6]) r.porteeAmontMinimale = p[6];

    const bool echecs[7] = {
        p[1] * sinPhi < 1.2 * x2,
        aval < 1.15 * p[3] * sinPhi,
        aval < 1.15 * p[4] * sinPhi,
        1.8 * r.razoaZ2RegleHT < 1.1 * x3,
        amont < 1.15 * p[7] * sinPhi,
        amont < 1.15 * p[8] * sinPhi,
        amontDistant > r.porteeAmontMinimale,
    };
    // The largest forward reach Zf whose single-phase reach stays short of the far-end transformers,
    // by the formula of the relay's own shape.
    r.razoaPorteeAvalMaximale = Verifier(Diviser(aval, 1.15 * sinPhi));
    const double d = r.razoaDD, t = vb::DegresEnRadians(r.angleCaracteristique);
    const double ko = r.koReglage;
    // Both branches invert the p[3] formula of CalculerPorteesRAZOA. The circular one also serves
    // when both shapes are set.
    if (r.caracteristiqueLenticulaire != 0 && r.caracteristiqueCirculaire == 0) {
        const double c = 2 * std::cos(t - phi) + vb::Racine(4 * vb::Carre(std::cos(t - phi)) - 3);
        r.razoaZfMaximale = Verifier(Diviser(3 * (ko + 1) * r.razoaPorteeAvalMaximale, 2 * c));
    } else {
        const double c = (1 - d) * std::cos(phi - t);
        r.razoaZfMaximale = Verifier(Diviser((ko + 1) * r.razoaPorteeAvalMaximale, c + vb::Racine(c * c + 4 * d)));
    }
    // Limits on the reaches themselves: each divided by sin phi as the check compares reach x sin phi.
    const double valeurs[7] = {
        1.2 * x2,
        r.razoaZfMaximale,
        Verifier(Diviser(aval, 2.3 * sinPhi)),
        1.1 * x3 / 1.8,
        Verifier(Diviser(amont, 1.15 * sinPhi)),
        Verifier(Diviser(amont, 2.3 * sinPhi)),
        amontDistant,
    };
    // The two tables share one index, so an entry moved in one must move in the other. Recording
    // comes last: a failing computation above throws before a slot is written.
    for (int i = 0; i < 7; ++i) NoterDiagnostic(static_cast<int16_t>(50 + i), echecs[i], valeurs[i]);
}
