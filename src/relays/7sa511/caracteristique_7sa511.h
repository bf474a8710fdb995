// The 7SA511 characteristic in the R-X plane, in primary ohms.
#pragma once
#include <array>
#include <cstdint>
#include <span>

struct Segment;

// -1 when the entry of the same index of `segments` belongs to the characteristic (1 to 100).
inline std::array<int16_t, 101> segmentValide{};

void TracerCaracteristique7SA511();
// Fills entries 1 to 12, 14 to 17, 33 and 41 to 52 of a table (indexed from 1) and their flags from
// the working settings, in primary ohms, drawing nothing; the directional line takes the style given.
void Construire7SA511(std::span<Segment> table, std::span<int16_t> valide, int16_t styleDirectionnel);
