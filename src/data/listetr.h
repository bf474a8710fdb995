// The ordered value list of a settings record (table TR): position positionTR of idReglage.
#pragma once
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <vector>

void DebuterListeTR();
// The stored value with the kind it was written with (short, int, float, double, QString, bool),
// or an invalid QVariant with lectureEchouee set to -1 when the position holds none. A value that
// cannot be read gives the invalid QVariant too, and is noted in positionsIllisibles.
QVariant LireValeurTR();
// Notes a position whose value could not be read (kept once in positionsIllisibles); the reader
// itself says nothing.
void NoterPositionIllisible(int32_t position);
// "Réglages illisibles : positions 5, 12 ; valeurs par défaut proposées.", empty when every stored
// value was read.
QString TexteReglagesIllisibles();
// The positions of the list of idReglage that hold more than one row (a table rebuilt without
// its key by another tool); the loading reads the first of each.
std::vector<int32_t> PositionsEnDouble();
// What the opening says of positionsEnDouble; empty when there are none.
QString TexteReglagesEnDouble();
// Keeps, at each position of the list of idReglage, only the row the loading read: run by a save
// before the list is written.
void GarderValeursLuesTR();
// "Réglages manquants : positions 30, 31 ; valeurs par défaut proposées." for the positions of a
// stored list that hold no value (short, with holes, nulls); empty when it holds all, and when it
// holds none at all (a new study's list).
QString TexteReglagesManquants();
void EcrireValeurTR(int16_t valeur);
void EcrireValeurTR(int32_t valeur);
void EcrireValeurTR(float valeur);
void EcrireValeurTR(double valeur);
void EcrireValeurTR(bool valeur);
void EcrireValeurTR(const QString& valeur);
void EcrireValeurTR(const char* valeur);
void EcrireValeurTR(const QVariant& valeur);
// What `ecrire` would store through the writers above (each value with its kind, in order),
// written nowhere.
QVariantList ReleverValeursTR(const std::function<void()>& ecrire);
// Runs `lire` with LireValeurTR taking its values, in order, from a list ReleverValeursTR gave
// instead of the base: the settings read back as that list would store them.
void RelireValeursTR(const QVariantList& valeurs, const std::function<void()>& lire);
