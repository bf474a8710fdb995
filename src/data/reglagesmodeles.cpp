#include "data/reglagesmodeles.h"
#include "relays/modeles.h"

void LireReglagesModele(int32_t type) { AppelerModele(Modele(type).lireReglages); }

void OublierReglagesModele(int32_t type) { AppelerModele(Modele(type).oublierReglages); }

void EcrireReglagesModele(int32_t type) { AppelerModele(Modele(type).ecrireReglages); }
