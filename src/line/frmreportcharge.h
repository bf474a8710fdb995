// Placeholder, filled in with the line dialogs.
#pragma once
#include "plateforme/fenetres.h"

class frmReportCharge : public plateforme::Feuille {
public:
    frmReportCharge() = default;
};
