// Until the line helper lands the load area (plot/zonetransit.h).
#pragma once
#if __has_include("plot/zonetransit.h")
#include "plot/zonetransit.h"
#else
#include "plot/complexe.h"
#include <array>
#include <cstdint>
extern std::array<Complexe, 10> pointsTransit;
inline int16_t angleImpossible1 = 0;
inline int16_t angleImpossible2 = 0;
inline int16_t angleImpossible3 = 0;
inline int16_t angleImpossible4 = 0;
#endif
