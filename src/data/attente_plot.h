// Until the plot lands: the modulus of the first load-area point (column n1) and the colours.
#pragma once
#include <cstdint>
double& ModuleTransit1();
inline int32_t couleurTransit = 0, couleurImageLigne = 0, couleurDroites30 = 0, couleurAntipompage = 0,
               couleurMonophase = 0, couleurTriphase = 0, couleurZones = 0, couleurDirectionnel = 0,
               couleurPoste1 = 0, couleurPoste2 = 0, couleurLigne = 0, couleurPosteAval = 0;
// Binds zoneTrace to the study window's plot and gives it the view.
void AppliquerVueSurTrace(double gauche, double largeur, double haut, double hauteur);
// The current user scale of zoneTrace; false when no plot is bound.
bool LireVueTrace(double& gauche, double& largeur, double& haut, double& hauteur);
