#include "relays/commun/transit.h"
#include "line/etat.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/zonetransit.h"
#include <cmath>

namespace {

// Distance along the ray at angle `direction` to the circle of radius R centred on the line
// impedance, never less than R.
double SurCercleTransit(double direction, double rayon)
{
    const double ecart = phiLigne - direction;
    double m = zLigne * std::cos(ecart) + std::sqrt(std::fabs(rayon * rayon - vb::Carre(zLigne * std::sin(ecart))));
    if (m < rayon) m = rayon;
    return m;
}

} // namespace

void RamenerCoinsTransit()
{
    const double pi = vb::PI;
    const double r = pointsTransit[1].module;
    const bool toujours = angleImpossible1 != 0;
    if (toujours || pointsTransit[3].argument > pi / 6) {
        pointsTransit[3].module = SurCercleTransit(pi / 6, r);
        pointsTransit[3].argument = pi / 6;
    }
    if (toujours || pointsTransit[4].argument < 5 * pi / 6) {
        pointsTransit[4].module = SurCercleTransit(5 * pi / 6, r);
        pointsTransit[4].argument = 5 * pi / 6;
    }
    if (toujours || pointsTransit[5].argument < 11 * pi / 6) {
        pointsTransit[5].module = r;
        pointsTransit[5].argument = 11 * pi / 6;
    }
    if (toujours || pointsTransit[6].argument > 7 * pi / 6) {
        pointsTransit[6].module = r;
        pointsTransit[6].argument = 7 * pi / 6;
    }
}

double DegagementResistif(const Complexe& p) { return AvecMargeTransit(std::fabs(std::cos(p.argument)) * p.module); }

double DistanceTransitLigne(const Complexe& p, double phi)
{
    return AvecMargeTransit(std::fabs(vb::Diviser(std::sin(phi - p.argument), std::sin(phi))) * p.module);
}
