// Relay model dialog.
#pragma once
#include "plateforme/fenetres.h"

// An empty dialog that adds nothing to its Feuille base.
class frmChoixProtection : public plateforme::Feuille {
public:
    frmChoixProtection() = default;
};
