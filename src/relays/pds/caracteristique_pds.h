// The PDS characteristic in the R-X plane, in primary ohms: elements 1 to 25 of `segments`.
#pragma once
#include "plot/complexe.h"
#include <cstdint>
#include <functional>

void TracerCaracteristiquePDS();

// The PDS elements from the working settings, into a builder's table: the single study's or a
// superposed poste's. Every point is bounded by DefinirComplexe.
class ConstructeurPDS {
public:
    using Remplir = std::function<void(int i, const Complexe& debut, const Complexe& fin, int32_t couleur,
                                       int16_t style)>;
    using Calcul = std::function<void(double& re, double& im)>;

    // With garderPoints a point whose computation fails keeps the value it had, the matching end
    // of the element before (the origin at the start); without, the error goes on to the caller.
    ConstructeurPDS(Remplir remplir, bool garderPoints);

    void Element(int i, const Calcul& debut, const Calcul& fin, int32_t couleur, int16_t style);
    void Vides(int premier, int dernier, int32_t couleur);
    // The quadrilateral of half-width h in elements k to k + 3: right side, top, left side, bottom,
    // from -X4 to X3 with the slope of the characteristic angle.
    void Quadrilatere(int k, double h, int32_t couleur, int16_t style);
    // Elements 1 to 4: the zone lines at X1, X2, X3 and -X4, 2h wide, centred on the characteristic
    // line.
    void LignesZones(double h, int16_t style);

private:
    void Point(Complexe& p, const Calcul& calcul);
    Remplir remplir_;
    bool garderPoints_;
    Complexe debut_, fin_;
};
