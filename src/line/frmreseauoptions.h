// Network options dialog.
#pragma once
#include "plateforme/fenetres.h"

class frmReseauOptions : public plateforme::Feuille {
public:
    frmReseauOptions() = default;
};
