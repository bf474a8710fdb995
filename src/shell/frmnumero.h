// Protection number dialog (1 to 6).
#pragma once
#include "plateforme/fenetres.h"

class frmnumero : public plateforme::Feuille {
public:
    frmnumero() = default;
};
