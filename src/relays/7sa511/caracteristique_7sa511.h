// The 7SA511 characteristic in the R-X plane, in primary ohms.
#pragma once
#include <array>
#include <cstdint>

// -1 when the entry of the same index of `segments` belongs to the characteristic (1 to 100).
inline std::array<int16_t, 101> segmentValide{};

void TracerCaracteristique7SA511();
