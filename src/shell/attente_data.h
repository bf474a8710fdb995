// The storage services the start window calls, and until the plot lands its two marks.
#pragma once
#include "data/stockage.h"
#include <cstdint>
extern int16_t caracteristiqueTracee;
extern int16_t transitTrace;
