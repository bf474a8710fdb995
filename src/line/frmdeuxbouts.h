// Relay end dialog of a two-ended line.
#pragma once
#include "plateforme/fenetres.h"

class frmdeuxbouts : public plateforme::Feuille {
public:
    frmdeuxbouts() = default;
};
