// The start window's selection lists, filled from the database.
#pragma once

class QComboBox;

void RemplirListesSelection(QComboBox* postes, QComboBox* departs, QComboBox* piquages, QComboBox* protections,
                            QComboBox* numeros);
void RemplirListePostes(QComboBox* liste);
void RemplirListeDeparts(QComboBox* liste);
void RemplirListePiquages(QComboBox* liste);
void RemplirListeProtections(QComboBox* liste);
void ActualiserListeProtections(QComboBox* liste);
void RemplirListeNumeros(QComboBox* liste);
