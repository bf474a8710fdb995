// Diagnostics window.
#pragma once
#include "plateforme/fenetres.h"

class frmDiagnostics : public plateforme::Feuille {
public:
    frmDiagnostics() = default;
};
