// The start window's selection lists, filled from the database, and the last selection they start
// from (section "Postes" of the settings file).
#pragma once

#include <QString>
#include <cstdint>

class QComboBox;

void RemplirListesSelection(QComboBox* postes, QComboBox* departs, QComboBox* piquages, QComboBox* protections,
                            QComboBox* numeros);
// Saved protections whose substation, feeder or tap row is gone, which no link of the lists reaches,
// said once a run. Looked for a slice of the saved protections a call, so that the user's events are
// handled between two: true once the search is over, false while slices are left, the next call
// going on from there; depuisLeDebut starts it again (one left unfinished by a window closed).
bool SignalerLiaisonsDisparues(bool depuisLeDebut);
void RemplirListePostes(QComboBox* liste);
void RemplirListeDeparts(QComboBox* liste);
void RemplirListePiquages(QComboBox* liste);
void RemplirListeProtections(QComboBox* liste);
void ActualiserListeProtections(QComboBox* liste);
void RemplirListeNumeros(QComboBox* liste);
// Where the start window lists that protection of the current link (0: the new-protection entry).
int16_t PositionDansListeProtections(const QString& nom);
// Writes the current selection to the settings file, for the lists' next first fill.
void MemoriserSelection();
