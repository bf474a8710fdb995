// The domains of the quantities the boxes hold, each named once for its boxes and for the stored
// value that holds it: what the user may type there, and what a stored value may be to be read.
#pragma once
#include <limits>

namespace saisie {

// The domain of the quantity a box holds: what no line or relay can have is refused. A number must
// be finite (its derived values too); besides, a value below 0 (`positive`), 0 itself when the
// quantity has no zero (`nul` false, with `positive`), a value below `minimum` (an earth factor below
// -1/3) or above `maximum`. A text that is no number is in no box's domain.
struct Limites {
    bool positive = false;
    double maximum = std::numeric_limits<double>::infinity();
    bool nul = true;
    double minimum = -std::numeric_limits<double>::infinity();
};

namespace domaine {
inline constexpr double infini = std::numeric_limits<double>::infinity();
// The domains most boxes have.
inline constexpr Limites Reel{};                 // any finite value, signed
inline constexpr Limites PositifOuNul{true};     // 0 is a value (a delay, a kept zero)
inline constexpr Limites Positif{true, infini, false}; // a reach
inline constexpr Limites FacteurTerre{false, infini, true, -1.0 / 3};
inline constexpr Limites Entre(double minimum, double maximum) { return {false, maximum, true, minimum}; }
// A reach or resistance of no zero, at most `maximum`.
inline constexpr Limites PositifJusqua(double maximum) { return {true, maximum, false}; }
// A delay or a kept zero, at most `maximum`.
inline constexpr Limites PositifOuNulJusqua(double maximum) { return {true, maximum, true}; }

// What a box's variable can hold: a number beyond it is no setting (an Integer, a Long).
inline constexpr double maxEntier = 32767, maxLong = 2147483647;

// An angle in degrees: at most a turn either way. Beyond, the same direction is written otherwise,
// and no wheel's position or Integer of an angle is reached by what is typed.
inline constexpr double angleMax = 360;
inline constexpr Limites Angle = Entre(-angleMax, angleMax);

// The settings whose wheel, step or code the relay's computation takes in an Integer or a Long: a
// number beyond that is no setting, refused before it is computed (the wheels' own clamps keep
// every value below).
// An earth factor or a current threshold set on a wheel: beyond 32 767 none is meant (the wheel's
// last position is reached long before).
inline constexpr Limites FacteurTerreRoue{false, maxEntier, true, -1.0 / 3};
inline constexpr Limites SeuilRoue{true, maxEntier, false};
// A reach kept as desired while its zone is set on the relay's last step beyond it (the REZ1's
// zones and Xp, the RXAP's zones): what the form proposes there follows the line, past every
// step; up to what an Integer counts, as the PXLC's and PXLP's X4, beyond which no reach is meant.
inline constexpr Limites PorteeDesiree{true, maxEntier, false};
// A resistance coded in half ohms: in an Integer (the zones) or a Long (the power swing).
inline constexpr Limites ResistanceDemiOhmEntier{true, maxEntier / 2, false};
inline constexpr Limites ResistanceDemiOhmLong{true, maxLong / 2, false};

// The line's quantities. Their upper bounds are written here with their reason: wide enough for
// every real line, at every voltage the VT "autre" takes (up to 1 500 kV).
// No line section is longer than 5 000 km: the longest lines built are about 2 500 km.
inline constexpr double longueurMax = 5000;
// A section's R, X and their moduli, direct and zero-sequence: at most 10 000 ohm (5 000 km of the
// most resistive line, zero-sequence included).
inline constexpr double impedanceTronconMax = 10000;
// A transformer, first-zone or adjacent-line reactance: at most 100 000 ohm (a 10 MVA transformer
// of 12 % at 1 500 kV has 27 000 ohm).
inline constexpr double reactanceReseauMax = 100000;
// A short-circuit current of the network: at most 100 000 A, above any circuit-breaker's rating.
inline constexpr double courantReseauMax = 100000;
// A plant's power: at most 100 000 MW or MVA, above the largest plant in service (22 500 MW).
inline constexpr double puissanceGroupeMax = 100000;
// A CT secondary of one's own: at most 10 A (1, 2 and 5 A are built).
inline constexpr double courantSecondaireMax = 10;
// A VT primary of one's own: at most 1 500 kV, above the highest voltage in service (1 150 kV).
inline constexpr double tensionPrimaireMax = 1500;
// The k0 modulus (Z0 - Z1) / (3 Z1) of a section within those bounds: at most the largest Z0 over
// the smallest Z1 a box shows (0,001 ohm), so that no k0 the dialog derives from a line within them
// is refused; a k0 typed is held besides by the Z0 it gives.
inline constexpr double moduleK0Max = 3333333;
static_assert(moduleK0Max >= (impedanceTronconMax - 0.001) / (3 * 0.001) - 1e-6);
// What a stored line value may be to be read at all (past the bounds above, no column holds it).
inline constexpr double valeurLigneMax = 1e7;
static_assert(valeurLigneMax > moduleK0Max);
// An earth factor a relay keeps as desired and sets on its last step beyond its range: what the
// form proposes there is the line's k0, so at most the largest k0 a line within its bounds has.
inline constexpr Limites FacteurTerreDesire{false, moduleK0Max, true, -1.0 / 3};

// A load current: 0 is a passive end's; beyond 99 999 A no line carries it.
inline constexpr Limites CourantTransit{true, 99999, true};
// A plant's power: 0 keeps its own rules.
inline constexpr Limites PuissanceGroupe = PositifOuNulJusqua(puissanceGroupeMax);
// A transformer reactance: no zero, and no text.
inline constexpr Limites ReactanceReseau = PositifJusqua(reactanceReseauMax);
// The first-zone reach of the relay at the other end: 0 is the new line's, a reach not given, which
// the checks that read it pass over.
inline constexpr Limites PorteeAutreExtremite = PositifOuNulJusqua(reactanceReseauMax);
// A section's length, R, X and their moduli, direct and zero-sequence: none of 0 or below.
inline constexpr Limites LongueurTroncon = PositifJusqua(longueurMax);
inline constexpr Limites GrandeurTroncon = PositifJusqua(impedanceTronconMax);
// Below -1/3 the k0 is refused for the Z0 it gives.
inline constexpr Limites ModuleK0{false, moduleK0Max};
// A load-transfer coefficient multiplies its case's current: beyond ten times no transfer has a
// meaning; one from 0 to 1 is the load area's 1.
inline constexpr Limites CoefficientReport{true, 10, true};
inline constexpr Limites ReactanceAdjacente = PositifJusqua(reactanceReseauMax);
// A three-ended line's short-circuit and load currents: 0 is a passive end.
inline constexpr Limites CourantTroisBouts = PositifOuNulJusqua(courantReseauMax);
// The CT "autre": the ranges its confirmation states (1 to 99 999 A, 0,1 to 10 A).
inline constexpr Limites PrimaireTC{true, 99999, false, 1};
inline constexpr Limites SecondaireTC{true, courantSecondaireMax, false, 0.1};
inline constexpr Limites PrimaireTT = PositifJusqua(tensionPrimaireMax);
} // namespace domaine

} // namespace saisie
