// Until the main window lands: the free-drawing pen.
#pragma once
#include <array>
#include <cstdint>
inline std::array<int16_t, 3> couleurStylo{};
inline int16_t largeurStylo = 1;
inline int16_t styleStylo = 0;
