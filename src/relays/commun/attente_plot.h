// Until the line helper lands the load area (plot/zonetransit.h) and the main window its legend
// flags (shell/etat_demarre.h): their declarations.
#pragma once
#if __has_include("plot/zonetransit.h")
#include "plot/zonetransit.h"
#else
#include "plot/complexe.h"
#include <array>
#include <cstdint>
extern std::array<Complexe, 10> pointsTransit;
extern int16_t angleImpossible1;
void CalculerZoneTransit();
#endif
#if __has_include("shell/etat_demarre.h")
#include "shell/etat_demarre.h"
#else
#include <cstdint>
inline int16_t afficherAntipompage = -1, afficherMonophase = -1, afficherTriphase = -1, afficherZones = -1,
               afficherDirectionnel = -1;
#endif
