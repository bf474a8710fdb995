#include "plot/caracteristique.h"
#include "plot/etat.h"
#include "data/etat.h"
#include "plateforme/ecran.h"
#include "etude/etat.h"
#include <QtGlobal>

#include "plot/transit.h"

#include "relays/modeles.h"

void TracerCaracteristiqueCourante()
{
    try {
        TracerTransit();
        if ((~reglageTrace | protectionInconnue) != 0) return;
        AppelerModele(Modele(typeProtection).tracerCaracteristique);
        while (plateforme::SablierAffiche()) plateforme::RestaurerPointeur();
        caracteristiqueTracee = -1;
    } catch (...) {
        caracteristiqueTracee = 0;
    }
}

void RedessinerCaracteristique()
{
    // The superposition window redraws its own plot.
    if (modeSuperposition) return;
    try {
        TracerCaracteristiqueCourante();
    } catch (...) {
    }
}

// The five category colours made distinct in one call, each within the 24-bit colour range:
// a colour equal to one after it in the order antipompage, monophase, triphase, zones,
// directionnel moves to the next free value above it (below it, from white).
void DistinguerCouleurs()
{
    int32_t* couleurs[5] = {&couleurAntipompage, &couleurMonophase, &couleurTriphase, &couleurZones,
                            &couleurDirectionnel};
    constexpr int32_t BLANC = 0xFFFFFF;
    for (int32_t* c : couleurs) *c = qBound(0, *c, BLANC);
    auto prise = [&](int i, int32_t v) {
        for (int j = i + 1; j < 5; ++j)
            if (*couleurs[j] == v) return true;
        return false;
    };
    for (int i = 3; i >= 0; --i) {
        int32_t v = *couleurs[i];
        if (!prise(i, v)) continue;
        int32_t candidat = v;
        while (candidat < BLANC && prise(i, candidat)) ++candidat;
        if (prise(i, candidat)) {
            candidat = v;
            while (candidat > 0 && prise(i, candidat)) --candidat;
        }
        *couleurs[i] = candidat;
    }
}
