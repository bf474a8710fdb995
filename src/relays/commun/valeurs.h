// The settings forms' value boxes: a secondary (BT) value typed or computed in a box, and its
// primary twin shown beside it in a label with the box's own pattern.
#pragma once
#include "line/calcul.h"
#include "line/controles.h"
#include "plateforme/format.h"
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <functional>

// The box's value as a number, at the precision of its pattern. A text typed that is no number is
// the user's typing mistake: said in words under the setting's name ("valeur non numérique"), the
// box takes back its previous value, which is returned, and the error is over (codeErreur as it
// was): it never stops a page chain nor makes the study discard its settings. A number typed whose
// derived values would not be finite (DeriveesFinies) is refused the same way ("valeur hors
// limites"); a text the program put there that is no number gives " erreur2".
double LireNombre(plateforme::ZoneNumerique* zone);
// The same refusal as soon as the box is confirmed (Tab, the focus leaving it, Enter, a click),
// before any handler of the form reads it, and then none runs: a refused value computes nothing.
// Every value box of the settings forms is watched so; there a box given a domain by DefinirDomaine
// (below) also refuses a number typed outside it.
void RefuserDeriveesInfinies(plateforme::ZoneNumerique* zone);
void SurveillerConfirmation(plateforme::ZoneNumerique* zone);

// The domain of the setting a box holds (ligne::domaine: a reach has no zero, a delay no value below
// 0...), stated once beside the box's name: a number the user typed outside it (the box's text
// changed since the form or an accepted reading put it there) is refused, in words that name the
// setting, as soon as the box is confirmed or read; the box takes back its last value. What the
// form showed there itself (a proposal, a stored setting), left as it is or typed again, is the
// form's and is taken. The number is judged as typed, before the box's pattern rounds it and
// before the form's own clamp.
using ligne::DefinirDomaine;

// LireNombre for a box whose label states a range: a number typed outside [minimum, maximum] is
// refused at confirmation with one message, the box takes back its previous value, which is
// returned (while the key is being typed, silently). What the program put in the box is not checked.
double LireNombreEntre(plateforme::ZoneNumerique* zone, double minimum, double maximum);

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

// A box kept within limits when it loses the focus: above the maximum it gets the maximum, then below
// the minimum it gets the minimum (shown again through its pattern).
void BornerZone(plateforme::ZoneNumerique* zone, double minimum, double maximum);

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
