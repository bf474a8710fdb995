// The base the storage and start-up benchmarks measure: copies of one study the program creates
// and saves first, as the user does (a 7SA511 on a 225 kV line, its settings proposed), on
// `departsParPoste` feeders of each substation.
#pragma once
#include <QString>
#include <QVariantList>

namespace mesures {

constexpr int departsParPoste = 10;
// MORVELINE_POSTES_MESURES when set, else parDefaut.
int NombrePostes(int parDefaut);

// bd1.db of that folder made from the schema and filled with nombrePostes substations ("Poste 1"
// ...) of feeders "Depart 1" to "Depart 10", each with the study as number 1. False when a step
// failed (the boxes seen tell why).
bool RemplirBase(const QString& dossier, int nombrePostes);

// The values a save of the study saved first would write.
extern QVariantList valeursEtude;

} // namespace mesures
