// Relay end dialog of a three-ended line.
#pragma once
#include "plateforme/fenetres.h"

class frmtroisbouts : public plateforme::Feuille {
public:
    frmtroisbouts() = default;
};
