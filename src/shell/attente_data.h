// The storage services the start window calls, and until the plot lands its two marks.
#pragma once
#include "data/stockage.h"
#include "plot/etat.h"
#include <cstdint>
