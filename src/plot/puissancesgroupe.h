// The group powers a plant link's load area is computed with, and what reads that area: a power
// stored as 0 counts as 1 MW (active) or 2 MVA (apparent), an apparent power below 1,01 times the
// active one as that. The study's own powers stay as stored.
#pragma once
#include "etude/etat_ligne.h"
#include "plateforme/vb.h"

inline float PmaxPris() { return Pmax == 0 ? 1.0f : Pmax; }

inline float SmaxPris()
{
    float s = Smax == 0 ? 2.0f : Smax;
    if (vb::CSng(PmaxPris() * 1.01) > s) s = vb::CSng(PmaxPris() * 1.01);
    return s;
}
