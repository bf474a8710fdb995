// The RAZOA's settings report: the diagnostics box of page 1, the relay's summary on page 2 and the
// settings table of page 3; and the rows its superposed page shares.
#pragma once
#include <QString>

void ImprimerReglagesRAZOA();

// Page 2's shape and angle lines, at column 5 (no line for a relay of neither shape).
void ImprimerFormeRAZOA();
// The study's summary advances the progress bar once more before the second line.
void ImprimerAnglesRAZOA(bool avancerAvantSeconde = false);
// A label in italics at column 0, then the BT value at 123 and the HT value at 153 in bold, each with
// the ohm sign and `unite`; the line ends.
void ImprimerLigneBTHTRAZOA(const QString& libelle, double bt, double ht, const QString& unite);
