// The PXLC in a superposition: each poste's store, the superposed characteristic of a poste, its
// draw routine and its superposed settings page.
#pragma once
#include "relays/pxlc/etat.h"
#include <array>

// The settings part of each poste's store (element 0 unused): a full copy of the working settings,
// PSEL 3002 set values included, so that two PXLC postes each draw their own quadrilateral.
inline std::array<ReglagesPXLC, 3> reglagesPXLCPoste{};

void SauverSuperpositionPXLC(int poste);    // working settings and line -> store of the poste
void RecupererSuperpositionPXLC(int poste); // store of the poste -> working settings and line

// Builds the poste's characteristic from its store into its tables, placed and bounded.
void ConstruireSuperpositionPXLC(int poste);
// Draws the poste's tables in the poste's colour, by kind.
void DessinerSuperpositionPXLC(int poste);
// The poste's superposed settings page.
void ImprimerSuperpositionPXLC(int poste);
