// The S321-5 in a superposition: each poste's store (a full copy of the working settings, with the
// poste's line), the superposed characteristic built from the store, placed and drawn for each
// poste, and each poste's superposed settings block.
#pragma once
#include "relays/s321/etat.h"
#include <array>

// The settings part of each poste's store (1 and 2; element 0 unused); the line part is the
// shared line store of the postes.
inline std::array<ReglagesS321, 3> reglagesS321Postes{};

void SauverSuperpositionS321(int poste);
void RecupererSuperpositionS321(int poste);
// Arcs 1 to 4 and segments 1 to 24 of the poste's tables, in ohm HT, from the poste's store alone
// (no working setting is read or changed), placed by the poste's disposition, and its box.
void ConstruireSuperpositionS321(int poste);
void DessinerSuperpositionS321(int poste);
// The poste's settings block of the superposition report.
void ImprimerSuperpositionS321(int poste);
