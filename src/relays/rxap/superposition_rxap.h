// The RXAP in a superposition: each poste's store (a full copy of the working settings, with the
// poste's line), the superposed characteristic built, placed and drawn for each poste, and each
// poste's superposed settings page.
#pragma once
#include "relays/rxap/etat.h"
#include <array>

// The settings part of each poste's store (1 and 2; element 0 unused); the line part is the
// shared line store of the postes. The circle, image, focal and eccentricity settings are kept in
// single precision and the angle in whole degrees.
inline std::array<ReglagesRXAP, 3> reglagesRXAPPostes{};

void SauverSuperpositionRXAP(int poste);
void RecupererSuperpositionRXAP(int poste);
// Segments 1 to 7 and arcs 1 to 4 of the poste's tables, in ohm HT, placed by the poste's
// disposition, and its box.
void ConstruireSuperpositionRXAP(int poste);
void DessinerSuperpositionRXAP(int poste);
void ImprimerSuperpositionRXAP(int poste);
