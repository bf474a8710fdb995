// Superposition window: two protections on one plot.
#pragma once
#include "plateforme/fenetres.h"

class frmsuperposer : public plateforme::Feuille {
public:
    frmsuperposer() = default;
};
