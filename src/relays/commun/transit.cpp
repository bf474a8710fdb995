/*
 * Brings the corners of the load area held in pointsTransit back onto fixed directions and turns
 * load points into clearances on the R axis. Corner 1 is only read: its modulus gives the radius
 * used for corners 3 to 6, so the points must have been computed beforehand. The two distance
 * functions keep no state and apply the same margin.
 */
#include "relays/commun/transit.h"
#include "data/tableligne.h"
#include "line/calcul.h"
#include "line/controles.h"
#include "etude/etat_ligne.h"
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
    // The far crossing of the ray with the circle: with a line impedance of 10 at 80 degrees,
    // direction 30 and R = 50 it is 6.4 + 49.4 = 55.8. fabs keeps the root real when the ray
    // misses the circle.
    double m = zLigne * std::cos(ecart) + std::sqrt(std::fabs(rayon * rayon - vb::Carre(zLigne * std::sin(ecart))));
    if (m < rayon) m = rayon;
    return m;
}

} // namespace

void RamenerCoinTransit(int coin)
{
    const double pi = vb::PI;
    const double r = pointsTransit[1].module;
    const bool toujours = angleImpossible1 != 0;
    Complexe& p = pointsTransit[coin];
    switch (coin) {
    case 3:
        if (toujours || p.argument > pi / 6) {
            p.module = SurCercleTransit(pi / 6, r);
            p.argument = pi / 6;
        }
        break;
    case 4:
        if (toujours || p.argument < 5 * pi / 6) {
            p.module = SurCercleTransit(5 * pi / 6, r);
            p.argument = 5 * pi / 6;
        }
        break;
    case 5:
        if (toujours || p.argument < 11 * pi / 6) {
            // Corners 5 and 6 lie on the circle centred on the origin, so the radius itself is the
            // modulus, with no shift by the line impedance.
            p.module = r;
            p.argument = 11 * pi / 6;
        }
        break;
    case 6:
        if (toujours || p.argument > 7 * pi / 6) {
            p.module = r;
            p.argument = 7 * pi / 6;
        }
        break;
    default: break;
    }
}

void RamenerCoinsTransit()
{
    for (int coin = 3; coin <= 6; ++coin) RamenerCoinTransit(coin);
}

double DegagementResistif(const Complexe& p) { return AvecMargeTransit(std::fabs(std::cos(p.argument)) * p.module); }

double DistanceTransitLigne(const Complexe& p, double phi)
{
    return AvecMargeTransit(std::fabs(vb::Diviser(std::sin(phi - p.argument), std::sin(phi))) * p.module);
}

void SignalerSansPlaceResistance(int16_t cas)
{
    const CourantDeZone courant = CourantDeLaZoneTransit(cas);
    ligne::SignalerRefus(LibelleLigne(courant.colonne), plateforme::FormaterNombre(courant.valeur, QStringLiteral("###0")),
                         QString::fromUtf8("la zone de transit de la ligne ne laisse aucune place à la résistance de "
                                           "défaut, proposée nulle"));
}
