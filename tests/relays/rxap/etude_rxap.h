// The RXAP study the tests open: a 225 kV interconnection seen with an impedance ratio of 2, its
// load area computed from the values below (no line dialog is run).
#pragma once
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"
#include "plot/zonetransit.h"
#include "relays/rxap/etat.h"
#include "etude/etat.h"

inline void PreparerEtudeRXAP()
{
    reglagesRXAP = {};
    rapportImpedance = 2;
    phiLigne = vb::DegresEnRadians(75);
    zLigne = 20.7;
    xLigne = 20;
    rLigne = 5.36;
    koLigne = 0.8;
    Xprim1 = 4;
    Xprim2 = 6;
    X1PB = 10;
    typeLiaison = 0;
    typeLigne = 0;
    ligneLongue = -1;
    tensionSimpleMin = 120;
    tensionSimpleMax = 140;
    Ittri = 900;
    Itmono = 800;
    Itmax = 1000;
    CRm = 1.4;
    CRt = 1.2;
    courantSecondaireTC = 1;
    xTransfoAval = 100;
    xTransfoAmont = 100;
    modeReport = 0;
    angleImpossible1 = 0;
    reglerTout = -1;
    modeSuperposition = 0;
    questionOuverte = 0;
    codeErreur = 0;
}
