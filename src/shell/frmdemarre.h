// Main window of a single-relay study.
#pragma once
#include "plateforme/fenetres.h"

class frmDemarre : public plateforme::Feuille {
public:
    frmDemarre() = default;
};
