/*
 * Turns desired PXLC settings into positions the relay's wheels can take, and works out the
 * reaches those positions really give. The full chain runs from the proposal to the X4 limits set
 * by the load area, then the zones, the other settings, the start-up reaches and finally the
 * diagnostics, each step reading what the earlier ones left in reglagesPXLC and calculPXLC. When
 * reglerTout is zero, the steps keep the desired values as they stand and only derive from them.
 * The Saisir functions handle a single typed value outside that chain. Out-of-range results are
 * remembered in file-level variables until the diagnostics are noted.
 */
#include "relays/pxlc/calculs_pxlc.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/zonetransit.h"
#include "relays/commun/feuille.h"
#include "relays/commun/diagnostics.h"
#include "relays/commun/etat.h"
#include "relays/commun/reglables.h"
#include "relays/commun/transit.h"
#include "relays/pxlc/etat.h"
#include "etude/etat.h"
#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Ascending order matters: the K5 switch code is the index plus one.
constexpr std::array<double, 4> ValeursK5{0.125, 0.25, 0.5, 1};
constexpr std::array<double, 5> ValeursDelta{0, 0.1, 0.2, 0.4, 1};

// Line-angle wheel, positions 1 to 16 (element 0 unused): the threshold and the angle set.
constexpr std::array<int16_t, 17> SeuilsAngle{0, 85, 82, 78, 75, 71, 68, 65, 62, 60, 57, 55, 53, 51, 49, 47, 45};
// Read in parallel with the thresholds, so both tables must keep the same length and order.
constexpr std::array<int16_t, 17> AnglesRoue{0, 86, 83, 79, 76, 72, 69, 66, 63, 60, 58, 55, 53, 51, 49, 47, 45};

// The wheels the relay has: N1, N2 on two wheels 0 to 99, N4 3 to 99, the PSEL delay 0 to 99.
constexpr int32_t NMaximum = 99;
// This lower stop also caps X4: with N4 = 3 the reach is 500 / (4 In), that is 25 ohm BT at 5 A.
constexpr int32_t N4Minimum = 3;

// Whether the last zone computation met a reach beyond the wheels, and the reach set instead.
struct HorsRoues {
    bool hors = false;
    double valeurHT = 0;
};
HorsRoues zonesHorsRoues;
// The PSEL 3002: X1 or R, the delay (its limit in ms), X2.
HorsRoues pselHorsRoues, pselTempoHorsRoues, pselX2HorsRoues;
// Set by CalculerAntipompagePXLC and read by the diagnostics, which therefore have to come after
// it.
bool extremiteHorsCaracteristique = false;

ReactanceZone& Zone(int n) { return reglagesPXLC.reactancesZones[n]; }

void Primaires(ReactanceZone& z)
{
    z.desireeHT = vb::Verifier(z.desireeBT * rapportImpedance);
    z.regleeHT = vb::Verifier(z.regleeBT * rapportImpedance);
}

// Only the first zone out of range is kept. ReglerZonesPXLC works in the order X4, X1, X2, so X4
// takes precedence.
void NoterHors(bool hors, const ReactanceZone& z)
{
    if (hors && !zonesHorsRoues.hors) zonesHorsRoues = {true, z.regleeHT};
}

// X1 or X2: a, N from 20 a / (In X) - decalage, the set reach.
void ReglerZone(int zone, double decalage)
{
    auto& r = reglagesPXLC;
    auto& z = Zone(zone);
    const double in = courantSecondaireTC;
    int16_t& a = zone == 1 ? r.facteurA1 : r.facteurA2;
    // The factor is chosen before a zero reach is replaced by 0.01 ohm; zero selects the smallest
    // factor, 1.
    a = FacteurAPXLC(z.desireeBT, courantSecondaireTC, zone == 1 ? r.pa1 : r.pa2);
    // A zero X1 is 0.01 ohm BT in its HT as well; the HT of a zero X2 is taken before, and shows 0.
    if (zone == 1 && z.desireeBT == 0) z.desireeBT = 0.01;
    z.desireeHT = vb::Verifier(z.desireeBT * rapportImpedance);
    if (z.desireeBT == 0) z.desireeBT = 0.01;
    bool hors = false;
    // The offset decides the side of the rounding. At 5 A, 3 ohm takes a = 25 and q = 33.3: offset
    // 0 gives N = 33 and 2.94 ohm, just under the wish, while offset 1 gives N = 32 and 3.03 ohm,
    // just over it.
    r.valeursN[zone] = RouesZonePXLC(vb::Diviser(20.0 * a, z.desireeBT * in), decalage, 0, NMaximum, hors);
    z.regleeBT = vb::Diviser(20.0 * a, in * (r.valeursN[zone] + 1.0));
    z.regleeHT = vb::Verifier(z.regleeBT * rapportImpedance);
    NoterHors(hors, z);
}

void ReglerX4(double decalage, bool& hors)
{
    auto& r = reglagesPXLC;
    auto& z = Zone(4);
    const double in = courantSecondaireTC;
    // With offset 0 the set X4 stays below the desired one, hence outside the load area. At 5 A, 8
    // ohm gives q = 12.5, N = 12 and 7.69 ohm. Only the stop at N = 99 can push the reach above
    // the wish.
    r.valeursN[4] = RouesZonePXLC(vb::Diviser(vb::Diviser(500, in), z.desireeBT), decalage, N4Minimum, NMaximum, hors);
    z.regleeBT = vb::Diviser(500, in * (r.valeursN[4] + 1.0));
    Primaires(z);
}

// The six load points' X4 limits for one load case, their smallest returned.
double LimitesTransit(int16_t mode, std::array<double, 7>& distances)
{
    const auto& r = reglagesPXLC;
    const double k5 = r.coefficientK5, f = calculPXLC.facteurCercle, pi = vb::PI;
    // The mode has to be set before the load zone is computed, and the shared pointsTransit are
    // overwritten on each call, so the distances must be taken out before the next case.
    modeReport = mode;
    CalculerZoneTransit();
    RamenerCoinsTransit();
    for (int i = 1; i <= 6; ++i) {
        const double m = pointsTransit[i].module, t = pointsTransit[i].argument;
        if (mode == 1) {
            const double s = (1 - k5) * std::sin(t);
            // Finds the X4 whose single-phase circle, from 2 X4 down to -2 k5 X4 on the reactance
            // axis, passes through the load point. With k5 = 1 the circle is centred on the origin
            // and the limit is half the corrected modulus.
            distances[i] = AvecMargeTransit(m * vb::Diviser(coefficientReport, CRm)) *
                           vb::Diviser(vb::Racine(4 * k5 + s * s) - s, 4 * k5);
        } else {
            const double c = (1 - k5) * std::cos(pi / 3 - t);
            // The same intersection for a circle widened by the antipompage band, whose effect is
            // held in facteurCercle. CalculerLimitesX4PXLC must have filled it beforehand.
            distances[i] = std::sqrt(3.0) * AvecMargeTransit(m) * vb::Diviser(std::sqrt(std::fabs(c * c + f)) - c, f);
        }
    }
    // The smallest limit governs, since one characteristic has to stay clear of all six points.
    double minimum = distances[1];
    for (int i = 2; i <= 6; ++i)
        if (distances[i] < minimum) minimum = distances[i];
    return minimum;
}

void ReglerTemps(int n)
{
    auto& r = reglagesPXLC;
    int16_t* desires[5] = {nullptr, &r.t1Desire, &r.t2Desire, &r.t3Desire, &r.t4Desire};
    int16_t& t = *desires[n];
    // The limits are written back into the desired time through the reference, so an excessive
    // entry is itself changed. n must lie between 1 and 4.
    t = std::clamp<int16_t>(t, 0, n == 1 ? 495 : 9900);
    int16_t pas = 100;
    if (n == 1) pas = 5;
    if (n == 2) {
        // T2 has two ranges: below 990 it moves in steps of 10, from there on in steps of 100.
        // Thus 987 gives position 98 and 980, while 1234 gives position 12 and 1200.
        r.positionS6 = t < 990 ? 1 : 2;
        pas = r.positionS6 == 1 ? 10 : 100;
    }
    r.positionsT[n] = static_cast<int16_t>(vb::Int(t / static_cast<double>(pas)));
    r.tRegles[n] = static_cast<int16_t>(pas * r.positionsT[n]);
}

} // namespace

// ---- wheels ----

int16_t FacteurAPXLC(double x, float courant, int16_t& position)
{
    // The comparisons are made in single precision and are strict, so a reach equal to a threshold
    // takes the next factor. At 5 A the thresholds are 0.2, 1 and 4 ohm: exactly 1 ohm gives a =
    // 25 at position 3.
    const float v = vb::CSng(x);
    if (vb::CSng(vb::Diviser(1, courant)) > v) { position = 1; return 1; }
    if (vb::CSng(vb::Diviser(5, courant)) > v) { position = 2; return 5; }
    if (vb::CSng(vb::Diviser(20, courant)) > v) { position = 3; return 25; }
    position = 4;
    return 100;
}

int32_t RouesZonePXLC(double q, double decalage, int32_t minimum, int32_t maximum, bool& hors)
{
    // A negative q is a desired reach below 0, below every settable one: the wheels at their far
    // end give the smallest reach, never the widest that N = 0 gives.
    const double n = q < 0 ? maximum + 1.0 : vb::Int(vb::Verifier(q - decalage));
    // The flag is taken before clamping, which would hide the overrun. For q = 250 with a maximum
    // of 99, the result is 99 and hors is true.
    hors = n < minimum || n > maximum;
    return static_cast<int32_t>(std::clamp<double>(n, minimum, maximum));
}

double K5AutorisePXLC(double k5, int16_t& code)
{
    // Rounding goes upwards: 0.3 becomes 0.5 with code 3.
    const int i = IndexReglable(ValeursK5, 0, 3, k5, Sens::VersLeHaut);
    code = static_cast<int16_t>(i + 1);
    return ValeursK5[i];
}

double PorteeMaxZonePXLC(int zone, double courant)
{
    // The widest reach comes from the smallest N, which is 3 for X4 and 0 elsewhere, with a = 100.
    // At 5 A that is 25 ohm and 400 ohm.
    return zone == 4 ? 500 / (courant * (N4Minimum + 1)) : 20.0 * 100 / courant;
}

// Rounding goes downwards, so 0.3 gives 0.2 and the band is not wider than asked.
double DeltaAutorisePXLC(double delta) { return ValeursDelta[IndexReglable(ValeursDelta, 0, 4, delta, Sens::VersLeBas)]; }

double DeltaProposePXLC(double x3, float courant)
{
    // The band is relative, so a short X3 gets a larger share. At 5 A the limits are 2.5, 5 and 10
    // ohm: an X3 of 4 ohm gives 0.4.
    if (vb::Diviser(12.5, courant) > x3) return 1;
    if (vb::CSng(vb::Diviser(25, courant)) > vb::CSng(x3)) return 0.4;
    if (vb::CSng(vb::Diviser(50, courant)) > vb::CSng(x3)) return 0.2;
    return 0.1;
}

void RoueAnglePXLC(double angle, bool saisi, int16_t& position, int16_t& angleRegle)
{
    // The thresholds decrease, so the first one reached is the right position: 70 degrees passes
    // 68 at position 6 and sets 69.
    for (int i = 1; i <= 15; ++i)
        if (angle >= SeuilsAngle[i]) {
            position = static_cast<int16_t>(i);
            angleRegle = AnglesRoue[i];
            return;
        }
    // Below 45 degrees a typed angle is held at the last position, whereas a computed one leaves
    // position and set angle unchanged.
    if (saisi || angle >= SeuilsAngle[16]) {
        position = 16;
        angleRegle = AnglesRoue[16];
    }
}

void RoueIrPXLC()
{
    auto& r = reglagesPXLC;
    const double pas = 0.2 * courantSecondaireTC;
    // Rounds to the nearest step of 0.2 In. At 5 A, 2.6 A becomes position 3 and 3 A; the limit is
    // position 15, or 3 In.
    r.pir = static_cast<int16_t>(std::clamp(vb::Int(vb::Diviser(r.irDesire, pas) + 0.5), 0.0, 15.0));
    r.irRegle = r.pir * pas;
}

void RoueKoPXLC()
{
    auto& r = reglagesPXLC;
    // The wheel counts tenths from 0 to 1.5, so 0.67 sets 0.7. The desired ko keeps its exact
    // value for the reach calculations.
    r.pko = static_cast<int16_t>(std::clamp(vb::Int(vb::Verifier(r.koReglage * 10 + 0.5)), 0.0, 15.0));
    r.koRegleRoue = r.pko / 10.0;
}

// ---- the page chain's steps ----

void ProposerReglagesPXLC()
{
    auto& r = reglagesPXLC;
    const double ri = rapportImpedance;
    Zone(1).desireeBT = vb::Diviser(Xprim1, ri);
    Zone(2).desireeBT = vb::Diviser(Xprim2, ri);
    r.x3GuideBT = vb::Diviser(Xprim3, ri);
    r.irDesire = 0.2 * courantSecondaireTC;
    // Depends on the X3 guide value assigned just above, so that has to come first.
    r.deltaAntipompage = DeltaProposePXLC(r.x3GuideBT, courantSecondaireTC);
    r.teleactionAcceleration = ligneLongue;
    r.coefficientK5 = ligneLongue == -1 ? 0.5 : 1;
    r.koReglage = koLigne;
    r.tetaDesire = vb::CInt(vb::RadiansEnDegres(phiLigne));
    // Proposed once, when the settings are loaded: the user's tick then stands.
    r.teleactionPresente = 0;
}

void DeriverRouesParametresPXLC()
{
    auto& r = reglagesPXLC;
    RoueIrPXLC();
    RoueKoPXLC();
    RoueAnglePXLC(r.angleCaracteristique, true, r.pteta, r.tetaRegle);
    // The K5 switch shows the wheel value k5 is raised to; k5 itself stays as stored.
    K5AutorisePXLC(r.coefficientK5, r.codeK5);
}

void CalculerLimitesX4PXLC()
{
    const auto& r = reglagesPXLC;
    auto& c = calculPXLC;
    const double d = r.deltaAntipompage, k5 = r.coefficientK5;
    // Equals (2 + d)(2 k5 + d), four times the product of the downstream and upstream reaches,
    // band included, for X4 = 1. With d = 0.4 and k5 = 1 it is 5.76, the square of 2.4.
    c.facteurCercle = d * d + 4 * k5 + 2 * d + 2 * k5 * d;
    if (reglerTout == 0) return;
    switch (typeLiaison) {
    case 0:
        c.x4LimiteTriphase = LimitesTransit(0, distancesTransitTriphase);
        {
            std::array<double, 7> maximal{};
            c.x4LimiteMaximal = LimitesTransit(2, maximal);
            for (int i = 1; i <= 6; ++i) distancesTransitMaximal[i] = maximal[i];
        }
        c.x4LimiteMonophase = LimitesTransit(1, distancesTransitMonophase);
        break;
    case 3: {
        CalculerZoneTransit();
        // A single load modulus is used here, and the same limit serves the three load cases.
        const double l = std::sqrt(3.0) * vb::Diviser(AvecMargeTransit(pointsTransit[1].module), d + 2);
        c.x4LimiteTriphase = c.x4LimiteMaximal = c.x4LimiteMonophase = l;
        break;
    }
    case 1:
    case 2:
        // No clearance for a plant-substation link: reported as a failure, never as a success.
        RefuserLiaisonCentralePoste(QStringLiteral("PXLC"));
    default: break;
    }
}

void ReglerZonesPXLC()
{
    auto& r = reglagesPXLC;
    auto& c = calculPXLC;
    const bool tout = reglerTout != 0;
    zonesHorsRoues = {};
    if (tout) {
        // X4 has to clear the three load cases at once, so the smallest limit wins before
        // conversion to BT.
        c.x4LimiteHT = c.x4LimiteTriphase;
        if (c.x4LimiteMonophase < c.x4LimiteHT) c.x4LimiteHT = c.x4LimiteMonophase;
        if (c.x4LimiteMaximal < c.x4LimiteHT) c.x4LimiteHT = c.x4LimiteMaximal;
        Zone(4).desireeBT = vb::Diviser(c.x4LimiteHT, rapportImpedance);
    }
    auto& z4 = Zone(4);
    if (z4.desireeBT == 0) z4.desireeBT = 0.01;
    bool hors4 = false;
    // X4 is set first because X5 is a fraction of the X4 actually obtained, not of the desired
    // one.
    ReglerX4(0, hors4);
    NoterHors(hors4, z4);

    auto& z5 = Zone(5);
    if (tout) {
        z5.desireeBT = r.coefficientK5 * z4.regleeBT;
        // Dividing by the set X4 gives k5 back, and it is then raised to a switch value. The set
        // X5 below uses that value: X4 = 7.69 with k5 = 0.5 gives about 3.85 ohm.
        r.coefficientK5 = K5AutorisePXLC(vb::Diviser(z5.desireeBT, z4.regleeBT), r.codeK5);
    }
    z5.regleeBT = r.coefficientK5 * z4.regleeBT;
    Primaires(z5);

    // Offset 0 keeps X1 from exceeding the desired reach and offset 1 keeps X2 from falling short
    // of it, as long as the wheels are within range.
    ReglerZone(1, 0);
    ReglerZone(2, 1);
}

void ReglerAutresReglagesPXLC()
{
    auto& r = reglagesPXLC;
    if (reglerTout != 0) {
        r.irDesire = 0.2 * courantSecondaireTC;
        r.pir = 1;
        r.irRegle = 0.2 * courantSecondaireTC;
        r.angleCaracteristique = r.tetaDesire;
        r.pko = static_cast<int16_t>(vb::Int(vb::Verifier(10 * r.koReglage + 0.5)));
        r.koRegleRoue = r.pko / 10.0;
        RoueAnglePXLC(r.tetaDesire, false, r.pteta, r.tetaRegle);
    }
    // The bands follow the set X4, so ReglerZonesPXLC has to run before this step. They are
    // refreshed even when reglerTout is zero.
    calculPXLC.largeurBandeBT = Zone(4).regleeBT * r.deltaAntipompage;
    calculPXLC.largeurBandeHT = Zone(4).regleeHT * r.deltaAntipompage;
}

void CalculerAntipompagePXLC()
{
    auto& r = reglagesPXLC;
    auto& p = r.porteesMiseEnRoute;
    const double x4 = Zone(4).regleeHT, x5 = Zone(5).regleeHT, x1 = Zone(1).regleeHT;
    const double k5 = r.coefficientK5, ko = r.koReglage, phi = phiLigne, pi = vb::PI, delta = r.deltaAntipompage;
    // Half-chord of the single-phase circle at the relay: the square root of 2 X4 times 2 k5 X4.
    // X4 = 10 and k5 = 0.25 give 10.
    r.resistanceMaxPoste = 2 * x4 * vb::Racine(k5);
    const double x = (ko + 1) * xLigne;
    // Expanded form of (2 X4 - x)(x + 2 k5 X4), the squared half-chord at the height x of the
    // far-end fault. It turns negative once x passes 2 X4.
    const double sousRacine = 4 * k5 * x4 * x4 + 2 * (1 - k5) * x4 * x - x * x;
    // A far-end fault outside the single-phase start-up: no resistance is detected there.
    extremiteHorsCaracteristique = sousRacine < 0;
    r.resistanceMaxExtremite = 0;
    // The ratio is a stored setting: a stored list read on a line changed since keeps its own.
    if (reglerTout != 0) r.rapportRX = 0;
    if (!extremiteHorsCaracteristique) {
        // The line is already x / tan(phi) along the resistance axis at that height, so only the
        // remainder up to the circle is available for the fault resistance.
        r.resistanceMaxExtremite = std::sqrt(sousRacine) - vb::Diviser(x, std::tan(phi));
        r.rapportRX = vb::Diviser(r.resistanceMaxExtremite, x1);
    }

    const double d = x4 - x5, s = std::sin(phi), c = std::cos(phi - pi / 3);
    // These roots come from intersecting a circle, of reach X4 downstream and X5 upstream, with a
    // line through the origin.
    const double sa = std::sqrt(std::fabs(d * d * s * s + 4 * x4 * x5));
    const double sb = std::sqrt(std::fabs(d * d * c * c + 4 * x4 * x5));
    auto& f = calculPXLC;
    f.porteeAntipompageAval = x4 + x4 * delta / 2;
    f.porteeAntipompageAmont = delta / 2 * x4 + x5;
    const double sp = std::sqrt(std::fabs(d * d * c * c + 4 * f.porteeAntipompageAval * f.porteeAntipompageAmont));
    // Elements 1 to 4 are downstream reaches and 5 to 8 upstream ones; reversing the sign of d
    // swaps the two sides. With k5 = 1, d is 0 and both sides match: X4 = 10 gives p[1] = p[5] =
    // 10.
    for (int sens : {1, -1}) {
        const int base = sens == 1 ? 0 : 4;
        const double dd = sens * d;
        p[base + 1] = (dd * s + sa) * 0.5;
        p[base + 2] = (dd * c + sb) / std::sqrt(3.0);
        p[base + 3] = vb::Diviser(dd * s + sa, ko + 1);
        p[base + 4] = (dd * c + sp) / std::sqrt(3.0);
    }
}

bool ExtremiteHorsCaracteristiquePXLC() { return extremiteHorsCaracteristique; }

void DiagnostiquerReglagesPXLC()
{
    auto& r = reglagesPXLC;
    const auto& p = r.porteesMiseEnRoute;
    // Multiplying a reach by this sine projects it onto the reactance axis, where it can be
    // compared with reactances.
    const double s = std::sin(phiLigne);
    const double x2 = Zone(2).regleeHT;
    const double aval = 0.8 * xTransfoAval + 0.9 * xLigne, amont = 0.8 * xTransfoAmont;
    NoterDiagnostic(29, p[1] * s < 1.2 * x2, 1.2 * x2);
    NoterDiagnostic(30, aval < 1.15 * p[2] * s, aval / 1.15);
    NoterDiagnostic(31, aval < 1.15 * p[4] * s, aval / 1.15);
    NoterDiagnostic(32, amont < 1.15 * p[6] * s, amont / 1.15);
    NoterDiagnostic(33, amont < 1.15 * p[8] * s, amont / 1.15);
    // The upstream minimum has to be complete before diagnostic 34, which compares the other end's
    // reach with it.
    r.xAmontMinimalHT = p[7];
    if (p[5] < r.xAmontMinimalHT) r.xAmontMinimalHT = p[5];
    if (p[6] < r.xAmontMinimalHT) r.xAmontMinimalHT = p[6];
    const double autreExtremite = 1.3 * X1PB - 1.06 * xLigne;
    NoterDiagnostic(34, autreExtremite > r.xAmontMinimalHT && ligneLongue == 0, autreExtremite);
    // The single-phase start-up reaches 2 X4 on the reactance axis.
    NoterDiagnostic(DiagnosticExtremitePXLC, extremiteHorsCaracteristique, (r.koReglage + 1) * xLigne / 2);
    NoterDiagnostic(DiagnosticRouesZonesPXLC, zonesHorsRoues.hors, zonesHorsRoues.valeurHT);
}

bool ReglerTeleactionPXLC(bool teleactionCochee)
{
    auto& r = reglagesPXLC;
    if (teleactionCochee) r.positionS6QLD = r.teleactionAcceleration != 0 ? 4 : 2;
    // A warning is due when T1 is not zero and either there is no teleaction or it works by
    // acceleration. It is decided before the times are brought within their limits.
    const bool avertir = r.t1Desire != 0 && (r.teleactionPresente == 0 || r.teleactionAcceleration != 0);
    for (int n = 1; n <= 4; ++n) ReglerTemps(n);
    return avertir;
}

void CalculerPSELPXLC(bool optionCochee)
{
    auto& r = reglagesPXLC;
    const double ri = rapportImpedance;
    const bool tout = reglerTout != 0;
    if (tout) {
        r.pselTracee = optionCochee ? -1 : 0;
        r.pselXAvalDesireBT = vb::Diviser(Xprim3, ri);
        r.pselXAmontDesireBT = vb::Diviser(Xprim3 - xLigne, ri);
        r.pselTetaDesire = r.tetaDesire;
    }

    // X1 = 0.4 rc1 rc2: the largest product not above the desired reach.
    const double n = vb::Int(vb::Verifier(2.5 * r.pselXAvalDesireBT + 1e-9));
    int meilleur = 0;
    for (int rc1 = 1; rc1 <= 8; ++rc1)
        for (int rc2 = 1; rc2 <= 16; ++rc2)
            if (rc1 * rc2 <= n && rc1 * rc2 > meilleur) {
                // Only a strictly larger product replaces the pair, so the smallest rc1 is kept
                // for equal products. For 7 ohm, n is 17, the best product is 16 with rc1 = 1 and
                // rc2 = 16, and X1 is set to 6.4 ohm.
                meilleur = rc1 * rc2;
                r.pselRc1 = static_cast<int16_t>(rc1);
                r.pselRc2 = static_cast<int16_t>(rc2);
            }
    // Out of range means below 0.4 ohm or beyond the largest product, 128, which is 51.2 ohm.
    const bool x1Hors = meilleur == 0 || n > 8 * 16;
    if (meilleur == 0) r.pselRc1 = r.pselRc2 = 1;
    r.pselXAvalRegleBT = r.pselRc1 * 0.4 * r.pselRc2;

    if (tout) {
        if (typeLiaison == 0) {
            std::array<double, 7> maximal{};
            for (int16_t mode : {0, 2}) {
                auto& distances = mode == 0 ? distancesTransitTriphase : maximal;
                modeReport = mode;
                CalculerZoneTransit();
                RamenerCoinsTransit();
                for (int i = 1; i <= 6; ++i) distances[i] = DistanceTransitLigne(pointsTransit[i], phiLigne);
            }
            for (int i = 1; i <= 6; ++i) distancesTransitMaximal[i] = maximal[i];
            // R takes the smallest distance over both load cases, so that it clears each of them.
            double m = distancesTransitTriphase[1];
            for (int i = 1; i <= 6; ++i) {
                if (distancesTransitTriphase[i] < m) m = distancesTransitTriphase[i];
                if (maximal[i] < m) m = maximal[i];
            }
            r.pselRDesireHT = m;
            r.pselRDesireBT = vb::Diviser(m, ri);
        } else if (typeLiaison == 3) {
            CalculerZoneTransit();
            const double rho = AvecMargeTransit(pointsTransit[1].module);
            const double x = r.pselXAvalRegleBT * ri;
            if (x > rho) plateforme::BoiteMessage(QStringLiteral("donnee incompatibles"));
            // At the height of the set X1, the load circle's half-chord less the line's own
            // resistance leaves the room for R. With rho = 50 and x = 30 the half-chord is 40. X1
            // must therefore already be set.
            r.pselRDesireHT = std::sqrt(std::fabs(rho * rho - x * x)) - vb::Diviser(x, std::tan(phiLigne));
            r.pselRDesireBT = vb::Diviser(r.pselRDesireHT, ri);
        }
    }

    // R = 2 rc4, taken down so that it stays out of the load area.
    r.pselRDesireHT = vb::Verifier(r.pselRDesireBT * ri);
    const double rc4 = vb::Int(vb::Verifier(r.pselRDesireBT / 2 + 1e-9));
    // Only a raise to the minimum of 2 ohm is flagged, since it could enter the load area; a cap
    // at 32 ohm merely shortens R. For 7.5 ohm, rc4 is 3 and R is 6.
    const bool rHors = rc4 < 1;
    r.pselRc4 = static_cast<int16_t>(std::clamp(rc4, 1.0, 16.0));
    r.pselRRegleBT = 2.0 * r.pselRc4;
    r.pselRRegleHT = r.pselRRegleBT * ri;

    // rc3 = X2 goes from 1 to 16.
    const double rc3 = vb::Int(r.pselXAmontDesireBT);
    r.pselXAmontRegleBT = std::clamp(rc3, 1.0, 16.0);
    // Likewise, only an X2 raised to 1 ohm is flagged, not one brought down to 16.
    pselX2HorsRoues = {rc3 < 1, r.pselXAmontRegleBT * ri};

    // The angle is taken down to an even number and kept between 46 and 76, which makes rc5 run
    // from 1 to 16. For 61 degrees the result is 60 and rc5 = 8.
    r.pselTetaRegle = std::clamp<int16_t>(vb::CInt(2 * vb::Int(r.pselTetaDesire / 2.0)), 46, 76);
    r.pselRc5 = static_cast<int16_t>(vb::Int(r.pselTetaRegle / 2.0) - 22);

    const double rc6 = vb::Int(r.pselTempoDesire / 20.0);
    r.pselRc6 = static_cast<int16_t>(std::clamp(rc6, 0.0, static_cast<double>(NMaximum)));
    // The delay goes down to a multiple of 20, up to 1980: 110 gives rc6 = 5 and 100.
    r.pselTempoRegle = static_cast<int16_t>(20 * r.pselRc6);
    pselTempoHorsRoues = {rc6 < 0 || rc6 > NMaximum, static_cast<double>(r.pselTempoRegle)};

    // One diagnostic serves both X1 and R; when both are out of range, the value reported is that
    // of X1.
    pselHorsRoues = {x1Hors || rHors, x1Hors ? r.pselXAvalRegleBT * ri : r.pselRRegleHT};
    NoterDiagnosticPSEL();
}

// Works from the remembered results alone, so it can be called again after the option or the
// current changes without recalculating the wheels.
void NoterDiagnosticPSEL()
{
    // Only a PSEL 3002 that is drawn and printed, that is with its option and a 5 A relay.
    const bool utilisee = reglagesPXLC.pselTracee != 0 && courantSecondaireTC == 5;
    NoterDiagnostic(DiagnosticRouesPSEL, utilisee && pselHorsRoues.hors, pselHorsRoues.valeurHT);
    NoterDiagnostic(DiagnosticTempoPSEL, utilisee && pselTempoHorsRoues.hors, pselTempoHorsRoues.valeurHT);
    NoterDiagnostic(DiagnosticX2PSEL, utilisee && pselX2HorsRoues.hors, pselX2HorsRoues.valeurHT);
}

// ---- typed values ----

void SaisirZonePXLC(int zone, double x)
{
    auto& r = reglagesPXLC;
    auto& z = Zone(zone);
    const double in = courantSecondaireTC;
    z.desireeBT = x;
    z.desireeHT = vb::Verifier(x * rapportImpedance);
    int16_t& a = zone == 1 ? r.facteurA1 : r.facteurA2;
    a = FacteurAPXLC(x, courantSecondaireTC, zone == 1 ? r.pa1 : r.pa2);
    // A zero entry would divide by zero below, so the previous N and set reach are kept, while the
    // factor has already been updated.
    if (in * x == 0) return;
    bool hors = false;
    // The offset of 0.1 lets an exactly settable X1 come back unchanged: q = 34 gives N = 33 and
    // the typed reach, where offset 0 would go one step lower.
    r.valeursN[zone] = RouesZonePXLC(vb::Diviser(20.0 * a, in * x), zone == 1 ? 0.1 : 1, 0, NMaximum, hors);
    z.regleeBT = vb::Diviser(20.0 * a, in * (r.valeursN[zone] + 1.0));
    z.regleeHT = vb::Verifier(z.regleeBT * rapportImpedance);
}

void SaisirX4PXLC(double x)
{
    auto& z = Zone(4);
    z.desireeBT = x;
    z.desireeHT = vb::Verifier(x * rapportImpedance);
    bool hors = false;
    // With the 0.1 offset, 10 ohm at 5 A gives q = 10, N = 9 and 10 ohm again. X5 is not
    // recalculated here.
    ReglerX4(0.1, hors);
}

void SaisirK5PXLC(double k5)
{
    auto& r = reglagesPXLC;
    auto& z5 = Zone(5);
    r.coefficientK5 = k5;
    // The desired X5 uses the typed k5, before it is raised, and is cut to tenths: 7.7 ohm with
    // 0.3 gives 2.3. The set X5 then uses the raised value, 0.5, and the set X4.
    z5.desireeBT = vb::Int(vb::Verifier(Zone(4).desireeBT * k5 * 10)) / 10;
    r.coefficientK5 = K5AutorisePXLC(k5, r.codeK5);
    z5.regleeBT = Zone(4).regleeBT * r.coefficientK5;
    Primaires(z5);
}

void SaisirIrPXLC(double ir)
{
    reglagesPXLC.irDesire = ir;
    RoueIrPXLC();
}

void SaisirKoPXLC(double ko)
{
    reglagesPXLC.koReglage = ko;
    RoueKoPXLC();
}

void SaisirTetaPXLC(float teta)
{
    auto& r = reglagesPXLC;
    r.angleCaracteristique = teta;
    // Passing true makes an angle below 45 degrees settle on the last position instead of leaving
    // the wheel where it was.
    RoueAnglePXLC(teta, true, r.pteta, r.tetaRegle);
}

void SaisirDeltaPXLC(double delta) { reglagesPXLC.deltaAntipompage = DeltaAutorisePXLC(delta); }

void SaisirTempsPXLC(int n, double temps)
{
    auto& r = reglagesPXLC;
    int16_t* desires[5] = {nullptr, &r.t1Desire, &r.t2Desire, &r.t3Desire, &r.t4Desire};
    *desires[n] = vb::CInt(temps);
    // Only the typed time is limited and rounded again; the other three keep their positions.
    ReglerTemps(n);
}
