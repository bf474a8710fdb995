// 7SA511 settings form.
#pragma once
#include "plateforme/fenetres.h"

class frmsa511 : public plateforme::Feuille {
public:
    frmsa511() = default;
};
