// The numeric text-box convention and the small routines every window shares.
#pragma once
#include "plateforme/format.h"
#include "plateforme/vb.h"
#include <QString>
#include <QVariant>

class QWidget;

void AfficherValeur(plateforme::ZoneNumerique* zone, const QVariant& valeur);
// The box's text formatted with its own pattern (a QString), or the number 0 for "", "0" and ",".
QVariant LireValeur(plateforme::ZoneNumerique* zone);
void SelectionnerContenu(QWidget* controle);
// A numeric box with its pattern, right-aligned, placed in twips, that selects its text on focus.
plateforme::ZoneNumerique* CreerZoneNumerique(QWidget* parent, const QString& motif, double gauche, double haut,
                                              double largeur, double hauteur);
void CentrerFeuille(QWidget* feuille);
QString Remplacer(const QString& texte, const QString& cherche, const QString& remplacement);

using vb::ArcCosinus;
using vb::ArcSinus;
using vb::Carre;
using vb::DegresEnRadians;
using vb::Echanger;
using vb::RadiansEnDegres;
