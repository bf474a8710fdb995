// The ordered value list of a settings record (table TR): position positionTR of idReglage.
#pragma once
#include <QString>
#include <QVariant>
#include <cstdint>

void DebuterListeTR();
// The stored value with the kind it was written with (short, int, float, double, QString, bool),
// or an invalid QVariant with lectureEchouee set to -1 when the position holds none.
QVariant LireValeurTR();
void EcrireValeurTR(int16_t valeur);
void EcrireValeurTR(int32_t valeur);
void EcrireValeurTR(float valeur);
void EcrireValeurTR(double valeur);
void EcrireValeurTR(bool valeur);
void EcrireValeurTR(const QString& valeur);
void EcrireValeurTR(const char* valeur);
void EcrireValeurTR(const QVariant& valeur);
