/*
 * Forwards each call to the entry Modele gives for the type code, so callers need no branch per
 * relay.
 */
#include "data/reglagesmodeles.h"
#include "relays/modeles.h"

void LireReglagesModele(int32_t type) { AppelerModele(Modele(type).lireReglages); }

void OublierReglagesModele(int32_t type) { AppelerModele(Modele(type).oublierReglages); }

void EcrireReglagesModele(int32_t type) { AppelerModele(Modele(type).ecrireReglages); }

QString MotifSansReglagesModele(int32_t type)
{
    const ModeleRelais& m = Modele(type);
    // The hook may be unset; the empty text then lets SauverDonnees go on.
    return m.motifSansReglages ? m.motifSansReglages() : QString();
}

int32_t PositionSecondaireTCModele(int32_t type) { return Modele(type).positionSecondaireTC; }
