// Drawing of the load area: the first step of every redraw of a single-relay study.
#pragma once
#include "plot/etat.h" // transitTrace
#include <cstdint>

// Sets the transformer reactances seen from the relay's end, clears the plot and draws the axes;
// in single-relay mode then the line image, the 30-degree lines, the transformer reach limits,
// the named corner points and the outline of the load area.
void TracerTransit();
// The transformer reactances of the relay's own end, far end and third end, by positionProtection;
// the relay end dialogs apply the same rule to the end clicked.
void DefinirReactancesTransfo();
void DefinirReactancesTransfo(int16_t position);
