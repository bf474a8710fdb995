// The settings file MORV.INI of repertoireDonnees: colours, print options, pen, last selection.
#pragma once
#include <QString>
#include <QVariant>
#include <cstdint>

// Empty text with lectureEchouee set to -1 when the key is missing.
QString LireIni(const QString& section, const QString& cle);
void EcrireIni(const QString& section, const QString& cle, const QVariant& valeur);
int32_t LireCouleur(const QString& cle);
void LireOptionsIni();
void EcrireOptionsIni();
