// The S321-5's settings report: the diagnostics box on page 1, the line characteristics and the
// zone settings on page 2, power swing, directional element, thresholds, delays, performances and
// the relay's line settings on page 3.
#pragma once
#include <QString>
#include <functional>

void ImprimerReglagesS321();

// One settings row: the label in italics at column 0, the setting's name in bold at column 90, the
// first value in bold at column 123 and the second at column 153; a value that cannot be computed
// is left out, the rest of the row printed.
void ImprimerLigneS321(const QString& libelle, const QString& nom, const std::function<double()>& valeur123,
                       const std::function<double()>& valeur153);
