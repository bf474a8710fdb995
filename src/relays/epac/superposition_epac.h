// The EPAC in a superposition: each poste's store (a full copy of the settings with the poste's
// line), the superposed builder and draw routine of each poste, and its superposed settings page.
#pragma once
#include "relays/epac/etat.h"
#include <array>

// Elements 1 and 2: the settings of poste 1 and poste 2 (element 0 unused).
inline std::array<ReglagesEPAC, 3> reglagesPostesEPAC{};

void SauverSuperpositionEPACPoste1();
void SauverSuperpositionEPACPoste2();
void RecupererSuperpositionEPACPoste1();
void RecupererSuperpositionEPACPoste2();

void ConstruireSuperpositionEPACPoste1();
void ConstruireSuperpositionEPACPoste2();
void DessinerSuperpositionEPACPoste1();
void DessinerSuperpositionEPACPoste2();

void ImprimerSuperpositionEPACPoste1();
void ImprimerSuperpositionEPACPoste2();
