// Until the main window lands: the free-drawing pen.
#pragma once
#if __has_include("shell/etat_demarre.h")
#include "shell/etat_demarre.h"
#else
#include <array>
#include <cstdint>
inline std::array<int16_t, 3> couleurStylo{};
inline int16_t largeurStylo = 1;
inline int16_t styleStylo = 0;
#endif
