// The RXAP characteristic, in ohm HT: the directional line, the start-up element with the power
// swing around it (circles, or ellipses drawn as two half circles joined by their sides) and the
// two zone lines. The superposed builders use the same construction.
#pragma once
#include "plot/complexe.h"
#include "relays/rxap/etat.h"

// The settings a build reads, from the working settings or from a poste's store.
struct DonneesTraceRXAP {
    double rapportImpedance = 0;
    double angle = 0; // characteristic angle, degrees
    double miseEnRoute = 0, antipompage = 0, image = 0, focale = 0;
    double excentriciteMiseEnRoute = 0, excentriciteAntipompage = 0;
    double x1 = 0, x2 = 0; // set zone reactances, ohm HT
    bool circulaire = true;
    bool antipompee = false;
    bool centreImage = true;    // circles about the image point (else the origin)
    bool zonesAuDirectionnel = false; // circular zone lines end on the directional line
    int16_t styleZones = 2;
};
DonneesTraceRXAP DonneesTraceCourantes();

// Fills segments 1 to 7 and arcs 1 to 4 of `segments`/`arcs` (the tables given) from the data; a
// failing statement is skipped. A circular shape fills arcs 1 and 2 and segments 1 to 3 only.
void ConstruireRXAP(const DonneesTraceRXAP& d, Segment* segments, Arc* arcs);

// The box of the start-up and power-swing elements the data build (every arc as its full circle).
struct EtendueTrace {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
};
EtendueTrace EtendueRXAP(const DonneesTraceRXAP& d);

void TracerCaracteristiqueRXAP();
