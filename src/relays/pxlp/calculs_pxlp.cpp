/*
 * Converts desired reaches, angles and delays into the positions the relay's wheels and switches
 * can take, then works back to the values those positions really give. The results live in the
 * global PXLP settings, and each step reads what earlier ones left there. The page chain runs
 * zones, lens angles, load clearance, proposed X4, set X4 and X5, resistances, then diagnostics.
 * The functions for typed values redo only their own setting and do not rerun the chain.
 */
#include "relays/pxlp/calculs_pxlp.h"
#include "etude/etat_ligne.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/zonetransit.h"
#include "relays/commun/diagnostics.h"
#include "relays/commun/reglables.h"
#include "relays/commun/transit.h"
#include "relays/pxlp/etat.h"
#include "etude/etat.h"
#include <array>
#include <cmath>

namespace {

// Line-angle wheel, positions 1 to 16 (element 0 unused).
constexpr std::array<float, 17> AnglesRoue{0, 86, 83, 79, 76, 72, 69, 66, 63, 60, 58, 55, 53, 51, 49, 47, 43};

// Searches are bounded to indexes 0 to 3, which leaves the trailing 0 out of them.
constexpr std::array<double, 5> ValeursK5{0.125, 0.25, 0.5, 1, 0};     // increasing, 0 to 3
constexpr std::array<double, 4> ValeursDelta{0.1, 0.2, 0.4, 1};        // increasing

int32_t Borner(int32_t v, int32_t minimum, int32_t maximum) { return v < minimum ? minimum : v > maximum ? maximum : v; }

// The wheel position nearest a desired angle; a tie goes to the larger angle or to the smaller.
int16_t PositionLaPlusProche(double teta, const std::array<float, 17>& angles, bool egaliteVersLeHaut)
{
    // Starting at 1 keeps the unused element 0 out of the comparison. For 81 degrees, 83 and 79
    // are both 2 away: the upward tie gives position 2, the downward one position 3. The angles
    // are whole numbers, so the equality test is exact.
    int16_t choisie = 1;
    for (int16_t i = 1; i <= 16; ++i) {
        const double ecart = std::fabs(angles[i] - teta), meilleur = std::fabs(angles[choisie] - teta);
        if (ecart < meilleur || (ecart == meilleur && (egaliteVersLeHaut ? angles[i] > angles[choisie]
                                                                         : angles[i] < angles[choisie])))
            choisie = i;
    }
    return choisie;
}

ReactanceZone& Zone(int n) { return reglagesPXLP.reactancesZones[n]; }

// The number N of two coding wheels, 0 to 99, for a desired reach in ohm BT. A reach below 0 lies
// below every settable one: the wheels' far end, 99, the smallest reach. Any other reach gets the
// N of the path's own rule.
template <class Regle> int32_t PositionRoues(double desireBT, Regle regle)
{
    // The rule divides by the reach and runs for 0 as well, so callers setting a zone or a typed
    // X4 replace 0 beforehand.
    return desireBT < 0 ? 99 : regle();
}

// Returns a reference so that ReglerZone can store the factor through it; any zone other than 1 or
// 2 gets the third one.
int16_t& FacteurA(int zone)
{
    auto& r = reglagesPXLP;
    return zone == 1 ? r.facteurA1 : zone == 2 ? r.facteurA2 : r.facteurA3;
}

// a, N and the set reach of zone 1 to 3 from its desired BT, typed or computed. Zone 1 never
// overreaches: N := Int(q), the largest wheel value strictly below the desired reach; the others
// take the smallest at or above it, N := Int(q) - 1.
void ReglerZone(int zone)
{
    auto& z = Zone(zone);
    const double in = courantSecondaireTC;
    z.desireeHT = vb::Verifier(z.desireeBT * rapportImpedance);
    const int16_t a = FacteurAPXLP(z.desireeBT);
    FacteurA(zone) = a;
    reglagesPXLP.valeursN[zone] = PositionRoues(z.desireeBT, [&] {
        // With 3 ohm desired and In = 1, a is 10 and the quotient 66.67. Zone 1 takes N = 66, a
        // reach of 200/67 = 2.985; zones 2 and 3 take N = 65, a reach of 200/66 = 3.03. An exact
        // quotient still leaves zone 1 short: 4 ohm gives N = 50 and 3.92.
        return vb::CLng(vb::Int(vb::Diviser(20.0 * a, in * z.desireeBT))) - (zone == 1 ? 0 : 1);
    });
    z.regleeBT = ReactanceRouesPXLP(a, reglagesPXLP.valeursN[zone], in);
    z.regleeHT = vb::Verifier(z.regleeBT * rapportImpedance);
}

// The clearance through the points of an interconnection line's load area for one load case.
double DegagementInterconnexion(int16_t mode)
{
    auto& r = reglagesPXLP;
    // The load case is a global that has to be set before the zone is computed; it is left changed
    // on return. Corners 3 and 5 are then adjusted before they are measured.
    modeReport = mode;
    CalculerZoneTransit();
    RamenerCoinTransit(3);
    RamenerCoinTransit(5);
    double m = 0;
    bool premier = true;
    for (int j : {1, 3, 5}) {
        const double x = PorteeParPointPXLP(pointsTransit[j], r.angleArcAntipompage1, r.coefficientK5Antipompage,
                                            r.angleLentille, r.angleAxeLentille);
        // The smallest reach wins, since the lens must clear all three points. The flag makes the
        // first point count whatever its value, instead of competing with the initial 0.
        if (premier || x < m) m = x;
        premier = false;
    }
    return AvecMargeTransit(m);
}

} // namespace

// ---- wheels ----

int16_t FacteurAPXLP(double x)
{
    // The limits belong to the upper range: exactly 1 gives 5, 2 gives 10 and 10 gives 50.
    if (x < 1) return 1;
    if (x < 2) return 5;
    if (x < 10) return 10;
    return 50;
}

double ReactanceRouesPXLP(int16_t a, int32_t n, double courant)
{
    // The + 1 keeps the divisor above zero at n = 0, which is the widest reach for a given factor:
    // a = 10 at 1 A gives 200 ohm.
    return vb::Diviser(20.0 * a, (static_cast<double>(n) + 1) * courant);
}

float AngleRoueProposePXLP(int16_t teta) { return AnglesRoue[PositionLaPlusProche(teta, AnglesRoue, true)]; }

float AngleRoueSaisiPXLP(int16_t teta, int16_t& position)
{
    std::array<float, 17> angles = AnglesRoue;
    // Position 16 stands for 45 here and for 43 in the wheel table. A typed 46 lies 1 from both 47
    // and 45, and the downward tie gives 45 at position 16.
    angles[16] = 45; // the lowest typed angle
    position = PositionLaPlusProche(teta, angles, false);
    return angles[position];
}

// Looks for an exact match in the wheel table. On failure the position is left untouched, so a
// caller may ignore the result and keep the previous one.
bool PositionAngleRouePXLP(float angle, int16_t& position)
{
    for (int16_t i = 1; i <= 16; ++i)
        if (AnglesRoue[i] == angle) {
            position = i;
            return true;
        }
    return false;
}

double RapportABSaisiPXLP(double rapport, double& angleLentille)
{
    if (rapport >= 1) { angleLentille = 90; return 1; }
    if (rapport >= 0.84) { angleLentille = 100; return 0.84; }
    if (rapport >= 0.70) { angleLentille = 110; return 0.70; }
    if (rapport >= 0.58) { angleLentille = 120; return 0.58; }
    angleLentille = 130;
    return 0.47;
}

double DeltaAutorisePXLP(double delta)
{
    return ValeursDelta[IndexReglable(ValeursDelta, 0, 3, delta, Sens::VersLeBas)];
}

double K5VersLeBasPXLP(double k5) { return ValeursK5[IndexReglable(ValeursK5, 0, 3, k5, Sens::VersLeBas)]; }
double K5VersLeHautPXLP(double k5) { return ValeursK5[IndexReglable(ValeursK5, 0, 3, k5, Sens::VersLeHaut)]; }

// The three fractions are exact in binary, so equality is reliable. Any other value gets code 4,
// which the page chain turns into a coefficient of 1.
int16_t CodeK5PXLP(double k5)
{
    if (k5 == 0.125) return 1;
    if (k5 == 0.25) return 2;
    if (k5 == 0.5) return 3;
    return 4;
}

// ---- lenses ----

double SLentillePXLP(double r, double alphaDegres)
{
    // Distance from the origin to the centre of a lens arc, in units of L / (2 sin alpha), where
    // the lens runs from -r L to L along its axis. For r between 0 and 1 the radicand is at least
    // (1 - r) squared, so the root exists. At 90 degrees with r = 0.25 it is 0.75.
    const double sa = std::sin(vb::DegresEnRadians(alphaDegres));
    return vb::Racine(vb::Carre(1 + r) - 4 * r * vb::Carre(sa));
}

// Angle between the lens axis and the direction of an arc's centre: the centre lies above the
// middle of the chord, (1 - r) L / 2 along the axis. At 90 degrees with r = 1 the divisor is 0, so
// the caller handles 90 apart. With r = 1 and another angle the result is 90 degrees.
double EcartArcPXLP(double r, double alphaDegres)
{
    const double sa = std::sin(vb::DegresEnRadians(alphaDegres));
    return vb::ArcCosinus(vb::Diviser((1 - r) * sa, SLentillePXLP(r, alphaDegres)));
}

double PorteeParPointPXLP(const Complexe& p, double beta, double r, double alphaDegres, double theta)
{
    const double sa = std::sin(vb::DegresEnRadians(alphaDegres));
    const double c = std::cos(beta - p.argument), s = std::sin(beta - p.argument);
    // Solves the arc's polar equation for the lens that just passes through p, beta being the
    // direction of the arc's centre. The factor sin(theta) turns length along the axis into
    // reactance. Check with r = 1 at 90 degrees: d is 2 and the reach is |p| sin(theta), a circle
    // around the origin.
    const double d = SLentillePXLP(r, alphaDegres) * c +
                     vb::Racine(vb::Carre(1 + r) * c * c + 4 * r * sa * sa * s * s);
    return vb::Verifier(vb::Diviser(p.module * 2 * sa * std::sin(theta), d));
}

// ---- page chain ----

void CalculerZonesPXLP()
{
    auto& r = reglagesPXLP;
    const double in = courantSecondaireTC;
    // With -1 the desired values are taken afresh from the line study, replacing typed ones;
    // otherwise the stored ones are kept and only their positions are worked out again.
    const bool recalcul = reglerTout == -1;
    if (recalcul) {
        Zone(1).desireeBT = vb::Diviser(Xprim1, rapportImpedance);
        Zone(2).desireeBT = vb::Diviser(Xprim2, rapportImpedance);
        Zone(3).desireeBT = vb::Diviser(Xprim3, rapportImpedance);
        r.irDesire = 0.2 * in;
    }
    // ReglerZone divides by the desired reach, so 0 has to be replaced before the loop that calls
    // it. Negative reaches pass through and end at N = 99.
    for (int n = 1; n <= 3; ++n)
        if (Zone(n).desireeBT == 0) Zone(n).desireeBT = 0.01;
    for (int n = 1; n <= 3; ++n)
        if (Zone(n).desireeBT >= 200) Zone(n).desireeBT = 200;
    for (int n = 1; n <= 3; ++n) ReglerZone(n);

    if (recalcul) {
        // Int(x + 0.5) rounds halves up, so 74.5 becomes 75, where a VB integer conversion would
        // round to the even 74.
        r.tetaDesire = vb::CInt(vb::Int(vb::RadiansEnDegres(phiLigne) + 0.5));
        r.angleCaracteristique = AngleRoueProposePXLP(r.tetaDesire);
    }
    if (r.angleCaracteristique == 0) r.angleCaracteristique = 75;
    // An angle missing from the wheel table leaves pteta as it was. This keeps position 16 for a
    // typed 45, which SaisirTetaPXLP has already stored.
    PositionAngleRouePXLP(r.angleCaracteristique, r.pteta);

    // The earth-coefficient and residual-current wheels have 16 positions.
    if (recalcul) {
        r.koReglage = koLigne;
        r.pko = vb::CInt(Borner(vb::CLng(vb::Int(10 * koLigne + 0.5)), 0, 15));
    } else {
        r.pko = vb::CInt(Borner(vb::CLng(10 * r.koReglage), 0, 15));
    }
    r.koRegleRoue = r.pko * 0.1;
    // Steps of 0.2 In, rounded to the nearest: 0.65 A with In = 1 gives 3.75, hence position 3 and
    // 0.6 A. The top position, 15, is 3 In.
    r.pir = vb::CInt(Borner(vb::CLng(vb::Int(vb::Diviser(r.irDesire / 0.2, in) + 0.5)), 0, 15));
    r.irRegle = r.pir * in * 0.2;

    if (recalcul) r.valeurG = typeLigne == 1 ? 0 : xLigne >= 30 ? 10 : 1;

    r.codeK5 = CodeK5PXLP(r.coefficientK5);
    if (r.codeK5 == 4) r.coefficientK5 = 1;

    // RapportABSaisiPXLP returns these same literals, which is what lets the equality tests match.
    // Any other ratio, 0 included, becomes 0.47 with 130 degrees.
    if (r.rapportAB == 1) r.angleLentille = 90;
    else if (r.rapportAB == 0.84) r.angleLentille = 100;
    else if (r.rapportAB == 0.70) r.angleLentille = 110;
    else if (r.rapportAB == 0.58) r.angleLentille = 120;
    else {
        r.angleLentille = 130;
        r.rapportAB = 0.47;
    }

    r.deltaAntipompage = DeltaAutorisePXLP(r.deltaAntipompage);
    // Has to come after the rounding: 0.01 is not a settable delta and would be replaced by a
    // table value.
    if (r.protectionAntipompee != -1) r.deltaAntipompage = 0.01;
}

void CalculerAnglesLentillePXLP()
{
    auto& r = reglagesPXLP;
    const double delta = r.deltaAntipompage, k5 = r.coefficientK5;
    // The outer lens adds delta X4 at both ends, so its backward to forward ratio is (k5 + delta)
    // / (1 + delta): 0.25 and 0.2 give 0.45 / 1.2 = 0.375.
    r.coefficientK5Antipompage = r.protectionAntipompee != 0 ? (delta + k5) / (delta + 1) : k5;
    r.angleAxeLentille = vb::DegresEnRadians(r.angleCaracteristique);
    const double theta = r.angleAxeLentille;
    if (r.angleLentille != 90) {
        const double ecartAntipompage = EcartArcPXLP(r.coefficientK5Antipompage, r.angleLentille);
        r.angleArcAntipompage1 = theta + ecartAntipompage;
        r.angleArcAntipompage2 = theta - ecartAntipompage;
        const double ecart = EcartArcPXLP(k5, r.angleLentille);
        r.angleArcMiseEnRoute1 = theta + ecart;
        r.angleArcMiseEnRoute2 = theta - ecart;
    } else {
        // At 90 degrees the lens is a circle whose centre lies on the axis, so both arcs share its
        // angle. The general formula would divide by zero here for a ratio of 1.
        r.angleArcAntipompage1 = r.angleArcAntipompage2 = theta;
        r.angleArcMiseEnRoute1 = r.angleArcMiseEnRoute2 = theta;
    }
}

void CalculerDegagementPXLP()
{
    auto& r = reglagesPXLP;
    // Lives until the function returns, because the interconnection case changes the global
    // modeReport.
    const GarderModeReport garde;
    const double kappa = r.coefficientK5Antipompage, alpha = r.angleLentille, theta = r.angleAxeLentille;
    switch (typeLiaison) {
    case 0: {
        const double m0 = DegagementInterconnexion(0);
        const double m2 = DegagementInterconnexion(2);
        r.porteeAvalMaxHT = m0 < m2 ? m0 : m2;
        break;
    }
    case 1:
    case 2: {
        CalculerZoneTransit();
        // The two link types are limited by opposite arcs of the lens, so each is measured from
        // its own arc's centre.
        const double beta = typeLiaison == 1 ? r.angleArcAntipompage1 : r.angleArcAntipompage2;
        const double x1 = PorteeParPointPXLP(pointsTransit[1], beta, kappa, alpha, theta);
        const double x2 = PorteeParPointPXLP(pointsTransit[2], beta, kappa, alpha, theta);
        r.porteeAvalMaxHT = AvecMargeTransit(x2 < x1 ? x2 : x1);
        break;
    }
    case 3:
        CalculerZoneTransit();
        // Same result as PorteeParPointPXLP for a circle centred on the origin.
        r.porteeAvalMaxHT = AvecMargeTransit(std::sin(theta) * pointsTransit[1].module);
        break;
    // Other link types keep the HT clearance they had; the BT value below is still derived from
    // it.
    default: break;
    }
    r.porteeAvalMaxBT = vb::Diviser(r.porteeAvalMaxHT, rapportImpedance);
}

bool ProposerMiseEnRoutePXLP()
{
    auto& r = reglagesPXLP;
    auto& x4 = Zone(4);
    // The clearance was made for the outermost lens, whose forward reactance is (1 + delta) X4.
    x4.desireeHT = r.protectionAntipompee != 0 ? r.porteeAvalMaxHT / (1 + r.deltaAntipompage) : r.porteeAvalMaxHT;
    x4.desireeBT = vb::Diviser(x4.desireeHT, rapportImpedance);
    // Under 1 ohm BT the proposal is dropped for 10, and false tells the caller that the clearance
    // did not provide it.
    if (x4.desireeBT < 1) {
        x4.desireeBT = 10;
        return false;
    }
    return true;
}

void ReglerX4X5PXLP()
{
    auto& r = reglagesPXLP;
    auto &x4 = Zone(4), &x5 = Zone(5);
    const double in = courantSecondaireTC;
    r.valeursN[4] = PositionRoues(x4.desireeBT, [&] {
        // Stays strictly below the desired reach: 20 ohm at In = 1 gives N = 25 and 500/26 =
        // 19.23. SaisirX4PXLP leaves out the final + 1 and gets N = 24, exactly 20.
        return vb::CLng(vb::Int(vb::Diviser(500, in * x4.desireeBT) - 1)) + 1;
    });
    x4.regleeBT = vb::Diviser(500, (static_cast<double>(r.valeursN[4]) + 1) * in);
    x4.regleeHT = vb::Verifier(x4.regleeBT * rapportImpedance);
    x5.desireeBT = r.coefficientK5 * x4.desireeBT;
    x5.desireeHT = vb::Verifier(x5.desireeBT * rapportImpedance);
    x5.regleeBT = r.coefficientK5 * x4.regleeBT;
    x5.regleeHT = vb::Verifier(x5.regleeBT * rapportImpedance);
}

void CalculerResistancesPXLP()
{
    auto& r = reglagesPXLP;
    const auto &x1 = Zone(1), &x4 = Zone(4), &x5 = Zone(5);
    const double k = rapportImpedance, delta = r.deltaAntipompage;
    const bool antipompage = r.protectionAntipompee != 0;
    r.reactanceAntipompageAvalBT = antipompage ? (1 + delta) * x4.regleeBT : x4.regleeBT;
    // Both ends widen by the same delta X4, not each by its own share: X4 = 20, X5 = 5 and delta =
    // 0.2 give 24 forward and 9 backward, the 0.375 ratio used for the lens angles.
    r.reactanceAntipompageAmontBT = antipompage ? x5.regleeBT + delta * x4.regleeBT : x5.regleeBT;
    r.reactanceAntipompageAvalHT = vb::Verifier(r.reactanceAntipompageAvalBT * k);
    r.reactanceAntipompageAmontHT = vb::Verifier(r.reactanceAntipompageAmontBT * k);

    // The start-up lens with its forward side scaled by the earth coefficient.
    const double ko = r.koRegleRoue, k5 = r.coefficientK5, beta = r.angleArcMiseEnRoute1;
    const double alpha = vb::DegresEnRadians(r.angleLentille), theta = r.angleAxeLentille;
    // With ko = 0 this equals SLentillePXLP for k5; ko + 1 stretches only the forward side.
    const double s = vb::Racine(vb::Carre(ko + 1) + 2 * (ko + 1) * k5 * std::cos(2 * alpha) + k5 * k5);
    // Gamma is the angle, seen from the arc's centre, of the point where the arc crosses zero
    // reactance. The resistance there is the centre's own plus the horizontal part of the radius.
    const double gamma = vb::ArcSinus(vb::Diviser(-s * std::sin(beta), ko + 1 + k5));
    const double m = s * std::cos(beta) + std::fabs(std::cos(gamma)) * (ko + 1 + k5);
    const double denominateur = 2 * std::sin(theta) * std::sin(alpha);
    r.resistanceMaxHT = vb::Verifier(vb::Diviser(x4.regleeHT * m, denominateur));
    r.resistanceMaxBT = vb::Diviser(r.resistanceMaxHT, k);

    // Gamma2 is the same arc taken at the height of zone 1's reactance times ko + 1, giving the
    // resistance left at that level. When X1 is not below 0.9 X4, both limit fields keep their
    // earlier values.
    if (0.9 * x4.regleeHT > x1.regleeHT) {
        const double gamma2 = vb::ArcSinus(
            vb::Diviser(2 * x1.regleeHT * std::sin(alpha) * std::sin(theta) * (ko + 1), (ko + 1 + k5) * x4.regleeHT) +
            std::sin(gamma));
        const double m2 = s * std::cos(beta) + std::fabs(std::cos(gamma2)) * (ko + 1 + k5);
        r.resistanceLimiteZone1HT =
            vb::Verifier(vb::Diviser(x4.regleeHT * m2, denominateur) - x1.regleeHT * std::cos(theta) * (ko + 1));
        r.resistanceLimiteZone1BT = vb::Diviser(r.resistanceLimiteZone1HT, k);
    }
}

void ReglerTemporisationPXLP(int n)
{
    auto& r = reglagesPXLP;
    int16_t* desires[6] = {nullptr, &r.t1Desire, &r.t2Desire, &r.t3Desire, &r.t4Desire, &r.t5Desire};
    if (n < 1 || n > 5) return;
    int16_t& t = *desires[n];
    // The limits are 99 steps of the coarsest pitch: 99 x 5 = 495 and 99 x 100 = 9900. The desired
    // value itself is clamped, not just the position.
    t = static_cast<int16_t>(Borner(t, 0, n == 1 ? 495 : 9900));
    int16_t pas = 100;
    if (n == 1) pas = 5;
    if (n == 2) {
        // The second delay has two ranges, with a pitch of 10 below 990 and 100 from there on.
        // Division truncates, so 985 is set as 980 and 1250 as 1200.
        r.positionS6 = t < 990 ? 1 : 2;
        pas = r.positionS6 == 1 ? 10 : 100;
    }
    r.positionsT[n] = static_cast<int16_t>(t / pas);
    r.tRegles[n] = static_cast<int16_t>(pas * r.positionsT[n]);
}

// Needs the set reaches and the outer-lens reactances, so it runs after CalculerResistancesPXLP.
// Each third argument is the limit at which the condition turns: with aval = 23, check 36 trips
// once X4 exceeds 20. The return value reports only checks 35 and 38, where X4 fails to cover zone
// 2 or zone 3 with its margin.
bool NoterDiagnosticsPXLP()
{
    auto& r = reglagesPXLP;
    const auto &x5 = Zone(5);
    r.x5MonophaseBT = vb::Diviser(x5.regleeBT, r.koReglage + 1);
    r.x5MonophaseHT = vb::Verifier(r.x5MonophaseBT * rapportImpedance);

    const double x2 = Zone(2).regleeHT, x3 = Zone(3).regleeHT, x4 = Zone(4).regleeHT, x5ht = x5.regleeHT;
    const double aval = 0.8 * xTransfoAval + 0.9 * xLigne, amont = 0.8 * xTransfoAmont;
    const double distant = 1.3 * X1PB - 1.06 * xLigne;
    const bool echec35 = 1.2 * x2 > x4, echec38 = 1.15 * x3 > x4;
    NoterDiagnostic(35, echec35, 1.2 * x2);
    NoterDiagnostic(36, 1.15 * x4 > aval, aval / 1.15);
    NoterDiagnostic(37, 1.15 * r.reactanceAntipompageAvalHT > aval, aval / 1.15);
    NoterDiagnostic(38, echec38, 1.15 * x3);
    NoterDiagnostic(39, 1.15 * x5ht > amont, amont / 1.15);
    NoterDiagnostic(40, 1.15 * r.reactanceAntipompageAmontHT > amont, amont / 1.15);
    NoterDiagnostic(41, ligneLongue == 0 && distant > x5ht, distant);
    return echec35 || echec38;
}

// ---- typed values ----

void SaisirZonePXLP(int zone, double reactanceBT)
{
    if (zone < 1 || zone > 3) return;
    auto& z = Zone(zone);
    // A typed zone takes the position the page chain gives it. A typed 0 is set as 0.1, its
    // desired HT staying 0.
    z.desireeBT = reactanceBT == 0 ? 0.1 : reactanceBT;
    ReglerZone(zone);
    // Has to follow ReglerZone, which fills the desired HT from the substituted 0.1.
    z.desireeHT = vb::Verifier(reactanceBT * rapportImpedance);
}

void SaisirX4PXLP(double reactanceBT)
{
    auto& r = reglagesPXLP;
    auto& x4 = Zone(4);
    const double in = courantSecondaireTC;
    x4.desireeBT = reactanceBT;
    x4.desireeHT = vb::Verifier(reactanceBT * rapportImpedance);
    if (x4.desireeBT == 0) x4.desireeBT = 0.1;
    // Past the widest reach N4 is 0.
    const int32_t n = PositionRoues(x4.desireeBT, [&] {
        const int32_t roues = vb::CLng(vb::Int(vb::Diviser(vb::Diviser(500, x4.desireeBT), in) - 1));
        // Beyond 500 / In the quotient falls below 1 and Int gives -1: 1000 ohm at In = 1 is set
        // as N = 0, 500 ohm.
        return roues < 0 ? 0 : roues;
    });
    r.valeursN[4] = n;
    x4.regleeBT = vb::Diviser(vb::Diviser(500, n + 1.0), in);
    x4.regleeHT = vb::Verifier(x4.regleeBT * rapportImpedance);
}

void SaisirK5PXLP(double k5)
{
    auto& r = reglagesPXLP;
    auto &x4 = Zone(4), &x5 = Zone(5);
    // The desired X5 keeps the typed coefficient, while the set X5 uses the rounded one. Both
    // build on the set X4, which must already be known.
    x5.desireeBT = vb::Verifier(x4.regleeBT * k5);
    x5.desireeHT = vb::Verifier(x5.desireeBT * rapportImpedance);
    r.coefficientK5 = K5VersLeBasPXLP(k5);
    r.codeK5 = CodeK5PXLP(r.coefficientK5);
    x5.regleeBT = r.coefficientK5 * x4.regleeBT;
    x5.regleeHT = vb::Verifier(x5.regleeBT * rapportImpedance);
}

void SaisirX5PXLP(double reactanceBT)
{
    auto& r = reglagesPXLP;
    auto &x4 = Zone(4), &x5 = Zone(5);
    x5.desireeBT = reactanceBT;
    if (x4.regleeBT == 0) x4.regleeBT = 0.1;
    // Goes the other way from SaisirK5PXLP: the coefficient is deduced from the reach and searched
    // upward. X5 = 5 with X4 = 20 asks for 0.25. The 0.1 above keeps the divisor from being 0.
    r.coefficientK5 = K5VersLeHautPXLP(vb::Diviser(x5.desireeBT, x4.regleeBT));
    x5.desireeHT = vb::Verifier(x5.desireeBT * rapportImpedance);
    r.codeK5 = CodeK5PXLP(r.coefficientK5);
    x5.regleeBT = r.coefficientK5 * x4.regleeBT;
    x5.regleeHT = vb::Verifier(x5.regleeBT * rapportImpedance);
}

void SaisirKoPXLP(double ko)
{
    auto& r = reglagesPXLP;
    r.koReglage = ko;
    // 0.67 gives position 7 and 0.7; anything from 1.45 up ends at position 15, which is 1.5.
    r.pko = vb::CInt(Borner(vb::CLng(vb::Int(10 * ko + 0.5)), 0, 15));
    r.koRegleRoue = r.pko / 10.0;
}

void SaisirIrPXLP(double ir)
{
    auto& r = reglagesPXLP;
    const double in = courantSecondaireTC;
    r.irDesire = ir;
    r.pir = vb::CInt(Borner(vb::CLng(vb::Int(vb::Diviser(ir / 0.2, in) + 0.5)), 0, 15));
    r.irRegle = r.pir * 0.2 * in;
}

void SaisirTetaPXLP(int16_t teta)
{
    auto& r = reglagesPXLP;
    // The clamp still allows angles outside the wheel, which take its end positions: 90 gives 86
    // at position 1, and 20 gives 45 at position 16.
    r.tetaDesire = static_cast<int16_t>(Borner(teta, 0, 90));
    r.angleCaracteristique = AngleRoueSaisiPXLP(r.tetaDesire, r.pteta);
}

void SaisirDeltaPXLP(double delta) { reglagesPXLP.deltaAntipompage = DeltaAutorisePXLP(delta); }

// Only 0, 1 and 10 can be set, so any other entry, such as 5, becomes 1.
void SaisirGPXLP(int16_t g) { reglagesPXLP.valeurG = (g == 0 || g == 10) ? g : 1; }
