// The PDS in a superposition: each poste's store (a full copy of the working settings, with the
// poste's line values kept by the superposition), the superposed characteristic of each poste, built
// into its own table, placed and drawn in its colour, and the superposed-settings page of each poste.
#pragma once
#include "relays/pds/etat.h"
#include <array>

// The settings part of each poste's store (1 and 2; element 0 unused).
inline std::array<ReglagesPDS, 3> reglagesPDSPostes{};

void SauverSuperpositionPDSPoste1();
void SauverSuperpositionPDSPoste2();
void RecupererSuperpositionPDSPoste1();
void RecupererSuperpositionPDSPoste2();

void ConstruireSuperpositionPDSPoste1();
void ConstruireSuperpositionPDSPoste2();
void DessinerSuperpositionPDSPoste1();
void DessinerSuperpositionPDSPoste2();

void ImprimerSuperpositionPDSPoste1();
void ImprimerSuperpositionPDSPoste2();
