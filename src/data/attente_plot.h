// Until the study windows land: the binding of the plot to the study window's picture.
#pragma once
void LierZoneTrace();
