// The 7SA511 in a superposition: the store of each poste, the superposed characteristic of each
// poste (built into the poste's tables, placed, bounded, then drawn in the poste's colour) and the
// superposed settings page of each poste. Postes are 1 and 2.
#pragma once
#include "relays/7sa511/etat.h"
#include <array>

// The settings copy of each poste (element 0 unused); the line part is lignesPostes.
inline std::array<Reglages7SA511, 3> reglages7SA511Poste{};

void SauverSuperposition7SA511(int poste);
void RecupererSuperposition7SA511(int poste);
void ConstruireSuperposition7SA511(int poste);
void DessinerSuperposition7SA511(int poste);
void ImprimerSuperposition7SA511(int poste);
