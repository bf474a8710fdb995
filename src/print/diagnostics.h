// The slots of the setting checks each relay model writes, and the "##0.##" form of the limits.
#pragma once
#include <QString>
#include <cstdint>

struct PlageDiagnostics {
    int premier = 0;
    int dernier = -1; // empty range for a code outside 1 to 12
};
PlageDiagnostics PlageDiagnosticsModele(int32_t type);

// The error of a CT secondary current the current relay model is not made for; empty when none.
QString ErreurCourantSecondaire();

// "##0.##" as the original formatted it: the decimal separator stays when no decimal remains.
QString FormaterLimiteEcran(double valeur);
