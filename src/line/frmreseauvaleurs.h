// Line values dialog.
#pragma once
#include "plateforme/fenetres.h"

class frmreseauvaleurs : public plateforme::Feuille {
public:
    frmreseauvaleurs() = default;
};
