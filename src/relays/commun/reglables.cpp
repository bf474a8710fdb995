/*
 * Brings a desired value to one the relay can take, on a stepped range or in a table, then to the
 * figure its box really shows.
 */
#include "relays/commun/reglables.h"
#include "plateforme/vb.h"
#include "relays/commun/valeurs.h"
#include "dialogues/routines.h"
#include <cmath>

double ValeurReglable(double desire, double minimum, double maximum, double pas, Sens sens)
{
    if (desire <= minimum) return minimum;
    if (desire >= maximum) return maximum;
    if (!(pas > 0)) return desire;
    double n = (desire - minimum) / pas;
    const double entier = std::round(n);
    // Division noise is absorbed first: (0.3 - 0.1) / 0.1 gives 1.9999999999999998, which floor
    // would turn into 0.2.
    if (std::fabs(n - entier) < 1e-9 * std::max(1.0, std::fabs(n))) n = entier;
    n = sens == Sens::VersLeBas ? std::floor(n) : std::ceil(n);
    // The maximum may lie off the grid: from 1 to 10 by 4, 9.5 upwards gives 13, cut to 10.
    return std::clamp(minimum + n * pas, minimum, maximum);
}

int IndexReglable(int premier, int dernier, const std::function<double(int)>& valeur, double desire, Sens sens)
{
    if (sens == Sens::VersLeBas) {
        int choisi = premier;
        // Stops at the first larger value, hence the increasing table.
        for (int i = premier; i <= dernier && valeur(i) <= desire; ++i) choisi = i;
        return choisi;
    }
    for (int i = premier; i <= dernier; ++i)
        if (valeur(i) >= desire) return i;
    return dernier;
}

double AuMotif(double valeur, const QString& motif)
{
    if (motif.isEmpty()) return valeur;
    return vb::CDbl(plateforme::FormaterNombre(valeur, motif));
}

double AfficherDansZone(plateforme::ZoneNumerique* zone, double valeur)
{
    AfficherValeur(zone, valeur);
    return LireNombre(zone);
}
