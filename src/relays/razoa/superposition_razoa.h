// The RAZOA in a superposition: each poste's store (a full copy of the working settings, with the
// poste's line), the superposed characteristic built, placed and drawn for each poste, and each
// poste's superposed settings page.
#pragma once
#include "relays/razoa/etat.h"
#include <array>

// The settings part of each poste's store (1 and 2; element 0 unused); the line part is the shared
// line store of the postes.
inline std::array<ReglagesRAZOA, 3> reglagesRAZOAPostes{};

void SauverSuperpositionRAZOA(int poste);
void RecupererSuperpositionRAZOA(int poste);
// Arcs 1 to 15 and segments 1 to 10 of the poste's table, in ohm HT, placed by the poste's
// disposition, and its box.
void ConstruireSuperpositionRAZOA(int poste);
void DessinerSuperpositionRAZOA(int poste);
void ImprimerSuperpositionRAZOA(int poste);
