// The settings forms' value boxes: a secondary (BT) value typed or computed in a box, and its
// primary twin shown beside it in a label with the box's own pattern.
#pragma once
#include "plateforme/format.h"
#include <QLabel>
#include <QRadioButton>
#include <functional>

// The box's value as a number, at the precision of its pattern (error 13 when the text is no number).
double LireNombre(plateforme::ZoneNumerique* zone);

// label := box value x facteur, formatted with the box's pattern. Never fails: a box holding no
// number leaves the label as it was.
void AfficherPrimaire(QLabel* etiquette, plateforme::ZoneNumerique* zone, double facteur);

// Keeps the label following the box: on every change of its text the primary value is shown again
// with the factor of that moment (rapportImpedance, rapportTC...).
void LierPrimaire(plateforme::ZoneNumerique* zone, QLabel* etiquette, std::function<double()> facteur);

// A box kept within limits when it loses the focus: above the maximum it gets the maximum, then below
// the minimum it gets the minimum (shown again through its pattern).
void BornerZone(plateforme::ZoneNumerique* zone, double minimum, double maximum);

// Selects or clears an option button, even the selected one of its group.
void DefinirOption(QRadioButton* bouton, bool selectionne);
