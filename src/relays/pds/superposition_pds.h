// The PDS in a superposition: each poste's store (a full copy of the working settings, with the
// poste's line values kept by the superposition), the superposed characteristic of each poste, built
// into its own table, placed and drawn in its colour, and the superposed-settings page of each poste.
#pragma once
#include "relays/pds/etat.h"
#include <array>

// The settings part of each poste's store (1 and 2; element 0 unused).
inline std::array<ReglagesPDS, 3> reglagesPDSPostes{};

void SauverSuperpositionPDS(int poste);    // working settings and line -> store of the poste
void RecupererSuperpositionPDS(int poste); // store of the poste -> working settings and line

// Builds the poste's characteristic from its store into its table, placed and bounded.
void ConstruireSuperpositionPDS(int poste);
// Draws the poste's table in the poste's colour, by category.
void DessinerSuperpositionPDS(int poste);
// The poste's superposed settings page.
void ImprimerSuperpositionPDS(int poste);
