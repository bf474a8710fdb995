// Until the main window's helper lands TracerTransit: the axes alone.
#include "plot/trace.h"
void TracerTransit() { TracerAxes(); }
