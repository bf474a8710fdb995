// The 7SA511's stored value list (table TR, 50 values).
#pragma once

void LireReglages7SA511();
void EcrireReglages7SA511();
