// Order of the legs of a three-ended line: end order (A, B, C) or increasing length.
#include "line/calcul.h"
#include "etude/etat_ligne.h"
#include "plateforme/vb.h"

std::array<TableTroncons*, 13> TablesParTroncon()
{
    return {&Longueur, &XL, &RL, &ZL, &ko, &ako, &PHI, &Xo, &Ro, &phio, &zo, &Xd, &Rd};
}

void EchangerTroncons(int16_t i, int16_t j)
{
    if (i < 1 || i > 3 || j < 1 || j > 3) return;
    // Every per-leg value moves with its leg, so nothing is left on another leg.
    for (TableTroncons* t : TablesParTroncon()) vb::Echanger((*t)[i], (*t)[j]);
    vb::Echanger(ordreExtremites[i], ordreExtremites[j]);
}

void TrierTronconsParExtremite()
{
    if (typeLigne != 3) return;
    if (ordreExtremites[1] != 1) EchangerTroncons(1, 2);
    if (ordreExtremites[1] != 1) EchangerTroncons(1, 3);
    if (ordreExtremites[2] != 2) EchangerTroncons(2, 3);
}

void TrierTronconsParLongueur()
{
    if (typeLigne != 3) return;
    if (Longueur[1] > Longueur[2]) EchangerTroncons(1, 2);
    if (Longueur[2] > Longueur[3]) EchangerTroncons(2, 3);
    if (Longueur[1] > Longueur[2]) EchangerTroncons(1, 2);
}
