// The settings forms' value boxes: a secondary (BT) value typed or computed in a box, and its
// primary twin shown beside it in a label with the box's own pattern.
#pragma once
#include "line/calcul.h"
#include "line/controles.h"
#include "saisie/formulaires.h"
#include "plateforme/format.h"
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <functional>

// Shows a setting in its box and makes the setting what the box shows (rounded by its pattern):
// the labels, the report and the builder computed from it next read the value the user sees.
// A box that does not show a number leaves the setting as it was.
double ValeurAffichee(plateforme::ZoneNumerique* zone, double reglage);
template <class T> void AfficherReglage(plateforme::ZoneNumerique* zone, T& reglage)
{
    reglage = static_cast<T>(ValeurAffichee(zone, static_cast<double>(reglage)));
}

// label := box value x facteur, formatted with the box's pattern. Never fails: a box holding no
// number leaves the label as it was.
void AfficherPrimaire(QLabel* etiquette, plateforme::ZoneNumerique* zone, double facteur);

// Keeps the label following the box: on every change of its text the primary value is shown again
// with the factor of that moment (rapportImpedance, rapportTC...).
void LierPrimaire(plateforme::ZoneNumerique* zone, QLabel* etiquette, std::function<double()> facteur);

// Selects or clears an option button, even the selected one of its group (its handlers run).
void DefinirOption(QRadioButton* bouton, bool selectionne);

// Setting a form's controls from the stored settings: their Click handlers never run (some switch
// the study to recalculate-all mode, others read back pages not yet filled). For an option, no
// button of its group hears of the change.
void ChargerCase(QCheckBox* caseACocher, bool cochee);
void ChargerOption(QRadioButton* bouton, bool selectionne);

// A setting held primary (HT) and shown in its box secondary (HT / rapport): the setting becomes the
// box's value x rapport, as a typed one is stored. A box that does not show a number leaves it.
double ValeurPrimaireAffichee(plateforme::ZoneNumerique* zone, double reglageHT, double rapport);
template <class T> void AfficherReglagePrimaire(plateforme::ZoneNumerique* zone, T& reglageHT, double rapport)
{
    reglageHT = static_cast<T>(ValeurPrimaireAffichee(zone, static_cast<double>(reglageHT), rapport));
}

// AfficherReglage for a BT value whose HT twin is held beside it: when the box changes the BT value,
// or when the HT value does not follow the BT one, the HT one becomes the box's value x facteur;
// otherwise the HT value is kept as it was.
void AfficherReglageBTHT(plateforme::ZoneNumerique* zone, double& bt, double& ht, double facteur);
