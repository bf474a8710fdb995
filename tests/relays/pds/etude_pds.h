// A PDS study for the tests: a customer feeder seen through a ratio of 2 (its load area is the circle
// of radius 1000 x tensionSimpleMin / itclient), the guide reaches 24, 36 and 54 ohm HT.
#pragma once
#include "etude/etat_ligne.h"
#include "plateforme/vb.h"
#include "print/etat.h"
#include "relays/pds/etat.h"
#include "etude/etat.h"

namespace etudepds {

inline void Preparer()
{
    rapportImpedance = 2;
    rapportTC = 1000;
    phiLigne = vb::DegresEnRadians(75);
    xLigne = 20;
    rLigne = 5.36;
    zLigne = 20.706;
    koLigne = 0.7;
    kmLigne = 0;
    CRm = 1.5;
    CRt = 1.2;
    Xprim1 = 24;
    Xprim2 = 36;
    Xprim3 = 54;
    typeLiaison = 3;
    typeLigne = 0;
    modeReport = 2;
    itclient = 1000;
    tensionSimpleMin = 110;
    tensionSimpleMax = 120;
    ligneLongue = 0;
    courantSecondaireTC = 1;
    xTransfoAval = 100;
    xTransfoAmont = 100;
    X1PB = 10;
    reglerTout = -1;
    questionOuverte = 0;
    codeErreur = 0;
    reglagesPDS = {};
    drapeauxDiagnostic = {};
    valeursDiagnostic = {};
}

} // namespace etudepds
