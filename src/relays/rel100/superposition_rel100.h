// The REL 100 in a superposition: each poste's store (a full copy of the working settings, with
// the poste's line), the superposed characteristic built, placed and drawn for each poste, and
// each poste's superposed settings page.
#pragma once
#include "relays/rel100/etat.h"
#include <array>

// The settings part of each poste's store (1 and 2; element 0 unused); the line part is the
// shared line store of the postes.
inline std::array<ReglagesREL100, 3> reglagesREL100Postes{};

void SauverSuperpositionREL100(int poste);
void RecupererSuperpositionREL100(int poste);
// Elements 1 to 28 of the poste's table, in ohm HT, placed by the poste's disposition, and its box.
void ConstruireSuperpositionREL100(int poste);
void DessinerSuperpositionREL100(int poste);
// The poste's settings block of the superposition report.
void ImprimerSuperpositionREL100(int poste);
