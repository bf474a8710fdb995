// Every model's working settings with each of its zones set, as computed settings have them: the
// checks a test sets then count as the relay's (settings with a zone at 0 are no setting).
#pragma once
#include "relays/7sa511/etat.h"
#include "relays/epac/etat.h"
#include "relays/pd3a/etat.h"
#include "relays/pds/etat.h"
#include "relays/pxlc/etat.h"
#include "relays/pxln/etat.h"
#include "relays/pxlp/etat.h"
#include "relays/razoa/etat.h"
#include "relays/rel100/etat.h"
#include "relays/rez1/etat.h"
#include "relays/rxap/etat.h"
#include "relays/s321/etat.h"

inline void ReglerLesZonesDeChaqueModele()
{
    for (int n = 1; n <= 3; ++n) {
        const double x = 10.0 * n;
        reglages7SA511.xZones[n] = x;
        reglagesEPAC.xZones[n] = x;
        reglagesPD3A.reactancesZones[n].regleeBT = x;
        reglagesPD3A.reactancesZones[n].regleeHT = x;
        reglagesPDS.reactancesZonesBTHT[n].ht = x;
        reglagesPXLC.reactancesZones[n].regleeBT = x;
        reglagesPXLP.reactancesZones[n].regleeBT = x;
        reglagesPXLN.xZones[n] = x;
        reglagesRAZOA.reactancesZones[n].regleeBT = x;
        reglagesREL100.xZones[n] = x;
        reglagesREZ1.reactancesZonesBTHT[2 * n - 1] = x;
        reglagesREZ1.reactancesZonesBTHT[2 * n] = x;
        reglagesRXAP.reactancesZones[n < 3 ? n : 2].regleeBT = x;
        reglagesRXAP.reactancesZones[n < 3 ? n : 2].regleeHT = x;
        reglagesS321.xHT[n] = x;
    }
    reglagesS321.Z1 = 10;
    reglagesS321.impedanceZ2 = 20;
}
