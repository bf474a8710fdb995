// What the superposition keeps of its two postes between openings of its window: the relay model
// of each, where each is placed, the poste the next per-poste operation concerns, and the window's
// own error code.
#pragma once
#include <QString>
#include <array>
#include <cstdint>

inline int16_t typeProtectionPoste1 = 0, typeProtectionPoste2 = 0;
// 0 or 1 as built, 2 half turn then shifted by the other poste's line, 3 shifted, 4 half turn.
inline int16_t dispositionPoste1 = 0, dispositionPoste2 = 0;
// Any value other than 1 counts as poste 2.
inline int16_t posteEnCours = 0;
// The superposition window's procedures (the models' superposed builders and draw routines
// included) store a trapped error here and leave codeErreur alone.
inline int32_t codeErreurSuperposition = 0;
// For each poste whose load current gives its line no load area, the words that say it; empty
// for the others.
inline std::array<QString, 3> texteSansZonePoste{};

inline int16_t TypeProtectionPoste(int poste) { return poste == 1 ? typeProtectionPoste1 : typeProtectionPoste2; }
inline int16_t DispositionPoste(int poste) { return poste == 1 ? dispositionPoste1 : dispositionPoste2; }
