// The slots of the setting checks each relay model writes, and the "##0.##" form of the limits.
#pragma once
#include <QString>
#include <cstdint>
#include <vector>

// A model's slots in the order they are shown and printed: its own range, then the slots it
// was given later (the PXLC's PSEL 3002 delay and X2); none for a code outside 1 to 12.
std::vector<int> SlotsDiagnosticsModele(int32_t type);

// The error of a CT secondary current the current relay model is not made for; empty when none.
QString ErreurCourantSecondaire();

// True once the relay's checks ran on the study's computed line and its settings set every zone: until
// then no check counts as passed, and none of the arrays' rows is the study's.
bool ReglagesVerifies();

// "##0.##" as the original formatted it: the decimal separator stays when no decimal remains.
QString FormaterLimiteEcran(double valeur);
