// Print options dialog.
#pragma once
#include "plateforme/fenetres.h"

class frmPrint : public plateforme::Feuille {
public:
    frmPrint() = default;
};
