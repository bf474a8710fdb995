// The REZ1 in a superposition: each poste's store (a full copy of the working settings, with the
// poste's line), the superposed characteristic built, placed and drawn for each poste, and each
// poste's superposed settings page.
#pragma once
#include "relays/rez1/etat.h"
#include <array>

// The settings part of each poste's store (1 and 2; element 0 unused); the line part is the
// shared line store of the postes. The characteristic angle is kept in whole degrees.
inline std::array<ReglagesREZ1, 3> reglagesREZ1Postes{};

void SauverSuperpositionREZ1(int poste);
void RecupererSuperpositionREZ1(int poste);
// The poste's characteristic in ohm HT into its tables, placed by its disposition, and its box.
void ConstruireSuperpositionREZ1(int poste);
void DessinerSuperpositionREZ1(int poste);
// The poste's settings block of the superposition report.
void ImprimerSuperpositionREZ1(int poste);
