// A number typed that the relay brings back within what it sets, said in words: the clamp each
// clamping box of the settings forms declares, and the words that say it.
#pragma once
#include "saisie/domaines.h"
#include <QString>
#include <functional>
#include <limits>

namespace plateforme {
class ZoneNumerique;
}

namespace saisie {

// What the relay makes of a number typed beyond the range it sets, said once the box's exit ran
// (the form's handlers included), in words naming the box, the value typed and the value set: the
// box brought back to its bound (`Ramene`: the bound shown there at once, unless the form showed
// what it sets itself), or the desired value kept while the relay is set on its last step
// (`DernierCran`, `cran` the value that step sets, the maximum when none is given). Where the
// form's exit shows the value its clamp leaves and nothing else (`RameneParLaFeuille`: bounds that
// follow the model, the current or the other boxes), a number shown other than the one typed is
// that clamp. Said once: the number is then the box's own, and neither a later exit, a page change
// nor OK says it again.
struct Bornage {
    enum Mode { Ramene, DernierCran, RameneParLaFeuille };
    Mode mode = Ramene;
    double minimum = -domaine::infini;
    double maximum = domaine::infini;
    double cran = std::numeric_limits<double>::quiet_NaN();
};
inline Bornage RameneEntre(double minimum, double maximum) { return {Bornage::Ramene, minimum, maximum}; }
inline Bornage DernierCranAu(double seuil, double cran = std::numeric_limits<double>::quiet_NaN())
{
    return {Bornage::DernierCran, -domaine::infini, seuil, cran};
}
inline Bornage RameneParLaFeuille() { return {Bornage::RameneParLaFeuille}; }

// The box's clamp, read at each exit (its bounds may follow the study or another box).
void DefinirBornage(plateforme::ZoneNumerique* zone, std::function<Bornage()> bornage);
void DefinirBornage(plateforme::ZoneNumerique* zone, const Bornage& bornage);
// The box brought within its declared range now, as BornerZone does (an exit's own clamp, which
// the form computes on); said once the exit is over.
void BornerSelonBornage(plateforme::ZoneNumerique* zone);
// The words that say it, after the box's name: "valeur ramenée à 50", "valeur réglée au dernier
// cran, 250", the typed text following in brackets.
QString MotifBornage(const Bornage& bornage, double regle);

} // namespace saisie
