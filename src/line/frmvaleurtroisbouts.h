// Placeholder, filled in with the line dialogs.
#pragma once
#include "plateforme/fenetres.h"

class frmvaleurtroisbouts : public plateforme::Feuille {
public:
    frmvaleurtroisbouts() = default;
};
