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

// The line's quantities.
// A load current: 0 is a passive end's; beyond 99 999 A no line carries it.
inline constexpr Limites CourantTransit{true, 99999, true};
// A transformer or first-zone reactance, a VT primary of one's own: no zero, and no text.
inline constexpr Limites ReactanceReseau = Positif;
// A section's length, R, X and their moduli, direct and zero-sequence: none of 0 or below.
inline constexpr Limites GrandeurTroncon = Positif;
// A load-transfer coefficient multiplies its case's current: beyond ten times no transfer has a
// meaning; one from 0 to 1 is the load area's 1.
inline constexpr Limites CoefficientReport{true, 10, true};
inline constexpr Limites ReactanceAdjacente = Positif;
// A three-ended line's short-circuit and load currents: 0 is a passive end.
inline constexpr Limites CourantTroisBouts = PositifOuNul;
} // namespace domaine

} // namespace saisie
