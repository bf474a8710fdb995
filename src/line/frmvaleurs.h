// Placeholder, filled in with the line dialogs.
#pragma once
#include "plateforme/fenetres.h"

class frmValeurs : public plateforme::Feuille {
public:
    frmValeurs() = default;
};
