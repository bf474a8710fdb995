// The values a relay can be set to: a range walked by a step, or a table of steps. Zone 1 takes
// the nearest settable value at or below the desired reach (it must never overreach), the other
// zones the nearest at or above it.
#pragma once
#include "plateforme/format.h"
#include <QString>
#include <functional>

// A zone's reach as the forms show it: desired and set, in ohm BT and ohm HT.
struct ReactanceZone {
    double desireeBT = 0;
    double desireeHT = 0;
    double regleeBT = 0;
    double regleeHT = 0;

    bool operator==(const ReactanceZone&) const = default;
};

enum class Sens { VersLeBas, VersLeHaut };
inline Sens SensDeZone(int zone) { return zone == 1 ? Sens::VersLeBas : Sens::VersLeHaut; }

// The settable value of [minimum, maximum] on the grid minimum + k x pas nearest the desired one on
// that side; a desired value on the grid (within rounding noise) is kept, one outside the range
// gives the nearer bound.
double ValeurReglable(double desire, double minimum, double maximum, double pas, Sens sens);

// In a table increasing with its index (premier to dernier): the index of the largest value at or
// below the desired one (VersLeBas) or of the smallest at or above it (VersLeHaut); a desired
// value beyond the table gives the index at that end. A value equal to a step takes that step.
int IndexReglable(int premier, int dernier, const std::function<double(int)>& valeur, double desire, Sens sens);
template <class Table> int IndexReglable(const Table& table, int premier, int dernier, double desire, Sens sens)
{
    return IndexReglable(premier, dernier, [&](int i) { return static_cast<double>(table[i]); }, desire, sens);
}

// The value as a box with that pattern shows it: what reading the box back gives.
double AuMotif(double valeur, const QString& motif);
// Shows the value in the box and returns it as the box reads it back.
double AfficherDansZone(plateforme::ZoneNumerique* zone, double valeur);
