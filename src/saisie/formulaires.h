// How the relay settings forms read their boxes: a typed mistake is said in words under the
// setting's name and never stops a page chain (the line dialogs judge at the exit, saisie.h).
#pragma once
#include "saisie/saisie.h"

// The box's value as a number, at the precision of its pattern. A text typed that is no number is
// the user's typing mistake: said in words under the setting's name ("valeur non numérique"), the
// box takes back its previous value, which is returned, and the error is over (codeErreur as it
// was): it never stops a page chain nor makes the study discard its settings. A number typed
// outside the box's stated domain, or whose derived values would not be finite (DeriveesFinies),
// is refused the same way, in the words of its domain; a text the program put there that is no
// number gives " erreur2".
double LireNombre(plateforme::ZoneNumerique* zone);
// The same refusal as soon as the box is confirmed (Tab, the focus leaving it, Enter, a click),
// before any handler of the form reads it, and then none runs: a refused value computes nothing.
// Every value box of the settings forms is watched so; there a box given a domain by DefinirDomaine
// also refuses a number typed outside it. A number the user typed outside it (the box's text
// changed since the form or an accepted reading put it there) is refused, in words that name the
// setting; the box takes back its last value. What the form showed there itself (a proposal, a
// stored setting), left as it is or typed again, is the form's and is taken. The number is judged
// as typed, before the box's pattern rounds it and before the form's own clamp.
void RefuserDeriveesInfinies(plateforme::ZoneNumerique* zone);
void SurveillerConfirmation(plateforme::ZoneNumerique* zone);
using saisie::DefinirDomaine;

// A box kept within limits when it loses the focus: above the maximum it gets the maximum, then below
// the minimum it gets the minimum (shown again through its pattern). The clamps a relay's settable
// range makes, where its domain takes the number.
void BornerZone(plateforme::ZoneNumerique* zone, double minimum, double maximum);


