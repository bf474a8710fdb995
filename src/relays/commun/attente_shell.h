// Until the main window's helper lands its legend flags (shell/etat_demarre.h).
#pragma once
#if __has_include("shell/etat_demarre.h")
#include "shell/etat_demarre.h"
#else
#include <cstdint>
inline int16_t afficherAntipompage = -1, afficherMonophase = -1, afficherTriphase = -1, afficherZones = -1,
               afficherDirectionnel = -1;
#endif
