// The PXLN in a superposition: each poste's store, the superposed characteristic of a poste, its
// draw routine and its superposed settings page.
#pragma once
#include "relays/pxln/etat.h"
#include <array>

// The settings part of each poste's store (element 0 unused): a full copy of the working settings.
inline std::array<ReglagesPXLN, 3> reglagesPXLNPoste{};

void SauverSuperpositionPXLN(int poste);    // working settings and line -> store of the poste
void RecupererSuperpositionPXLN(int poste); // store of the poste -> working settings and line

// Builds the poste's characteristic from its store into its table, placed and bounded.
void ConstruireSuperpositionPXLN(int poste);
// Draws the poste's table in the poste's colour, by category.
void DessinerSuperpositionPXLN(int poste);
// The poste's superposed settings block.
void ImprimerSuperpositionPXLN(int poste);
