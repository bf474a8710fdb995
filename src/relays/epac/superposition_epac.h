// The EPAC in a superposition: each poste's store (a full copy of the settings with the poste's
// line), the superposed builder and draw routine of each poste, and its superposed settings page.
#pragma once
#include "relays/epac/etat.h"
#include <array>

// Elements 1 and 2: the settings of poste 1 and poste 2 (element 0 unused).
inline std::array<ReglagesEPAC, 3> reglagesPostesEPAC{};

void SauverSuperpositionEPAC(int poste);    // working settings and line -> store of the poste
void RecupererSuperpositionEPAC(int poste); // store of the poste -> working settings and line

// Builds the poste's characteristic from its store into its table, placed and bounded.
void ConstruireSuperpositionEPAC(int poste);
// Draws the poste's table in the poste's colour, by category.
void DessinerSuperpositionEPAC(int poste);
// The poste's superposed settings page.
void ImprimerSuperpositionEPAC(int poste);
