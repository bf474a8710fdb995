// Scratch of the relay settings forms' load-area clearance (ohm HT), written and read within one
// computation, shared by the models.
#pragma once
#include <array>

inline std::array<double, 7> distancesTransitTriphase{}; // 1 to 6
inline std::array<double, 9> distancesTransitMaximal{};  // 1 to 8
inline std::array<double, 7> distancesTransitMonophase{}; // 1 to 6
inline std::array<double, 7> distancesTransit{};          // 1 to 6
inline double transitMinimal = 0;   // ohm HT
inline double transitMinimalBT = 0; // ohm BT
