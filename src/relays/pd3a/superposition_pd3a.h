// The PD3A in a superposition: each poste's store, the superposed characteristic of a poste and its
// superposed settings page.
#pragma once
#include "relays/pd3a/etat.h"
#include <array>

struct Segment;

// The settings part of each poste's store (element 0 unused): a full copy of the working settings,
// the variant included; the line part is the shared one of each poste.
inline std::array<ReglagesPD3A, 3> reglagesPD3APoste{};

// Working settings and line values -> store of the poste, and back.
void SauverSuperpositionPD3A(int poste);
void RecupererSuperpositionPD3A(int poste);

// The poste's characteristic from its store, placed by its disposition, with its box; then drawn
// in the poste's colour for the categories it shows. Each traps its own errors.
void ConstruireSuperpositionPD3A(int poste);
void DessinerSuperpositionPD3A(int poste);

// The superposed characteristic of the settings held into table[1] to table[25], as built (no
// placing): zone lines as wide as both start-up loops, the three loops and the directional line.
// The angle is 40 + 5 x the teta position. Throws on a run-time error (t = 0, k = 0).
void ConstruireCaracteristiqueSuperposeePD3A(Segment* table);

// The superposed settings page of the poste, into its frame of the settings sheet.
void ImprimerSuperpositionPD3A(int poste);
