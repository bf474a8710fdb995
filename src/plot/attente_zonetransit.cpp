// Until the line helper lands the load area: its points, all zero.
#if !__has_include("plot/zonetransit.h")
#include "plot/complexe.h"
#include <array>
std::array<Complexe, 10> pointsTransit{};
#endif
