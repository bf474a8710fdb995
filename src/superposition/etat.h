// What the superposition window keeps of its two postes: the relay model and the relay end of each.
#pragma once
#include <cstdint>

inline int16_t typeProtectionPoste1 = 0, typeProtectionPoste2 = 0;
inline int16_t positionProtectionPoste1 = 0, positionProtectionPoste2 = 0;
