// The PXLP in a superposition: each poste's store, the superposed characteristic of a poste, its
// draw routine and its superposed settings page.
#pragma once
#include "relays/pxlp/etat.h"
#include <array>

// The settings part of each poste's store (element 0 unused): a full copy of the working settings,
// the characteristic and lens angles kept in whole degrees as the store holds them.
inline std::array<ReglagesPXLP, 3> reglagesPXLPPoste{};

void SauverSuperpositionPXLP(int poste);    // working settings and line -> store of the poste
void RecupererSuperpositionPXLP(int poste); // store of the poste -> working settings and line

// Builds the poste's characteristic from its store into its tables, placed and bounded.
void ConstruireSuperpositionPXLP(int poste);
// Draws the poste's tables in the poste's colour, by category.
void DessinerSuperpositionPXLP(int poste);
// The poste's superposed settings block.
void ImprimerSuperpositionPXLP(int poste);
