// Start window: choice of the link, the protection and its number.
#pragma once
#include "plateforme/fenetres.h"

class frmtitre : public plateforme::Feuille {
public:
    frmtitre() = default;
};
