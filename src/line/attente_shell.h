// Until the main window lands: the two validation flags of the network dialogs.
#pragma once
#include <cstdint>

inline int16_t optionsReseauValidees = 0;
inline int16_t valeursReseauValidees = 0;
