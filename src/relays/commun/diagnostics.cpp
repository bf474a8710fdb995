#include "relays/commun/diagnostics.h"
#include "etude/etat_ligne.h"
#include "print/etat.h"

void NoterDiagnostic(int16_t slot, bool echoue, double valeurHT)
{
    if (slot < 1 || slot > 100) return;
    drapeauxDiagnostic[slot] = echoue ? -1 : 0;
    valeursDiagnostic[slot] = valeurHT;
    // Checks run on a line that could not be computed stand for nothing.
    reglagesVerifies = ligneCalculee;
}
