// The number box: how a box shows and reads its number, the domain each box states (its bounds and
// the name its refusals give), the words of its refusals, and the judgement of every way of leaving
// it. The line dialogs, the print and shell dialogs and the settings forms state their boxes'
// domains here; the judge of stored line values reads the same domains (saisie/domaines.h).
#pragma once
#include "plateforme/format.h"
#include "saisie/domaines.h"
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

class QWidget;

// Showing and reading a box through its pattern.
void AfficherValeur(plateforme::ZoneNumerique* zone, const QVariant& valeur);
// The box's text formatted with its own pattern (a QString), or the number 0 for "", "0" and ",".
QVariant LireValeur(plateforme::ZoneNumerique* zone);
void SelectionnerContenu(QWidget* controle);
// A numeric box with its pattern, right-aligned, placed in twips, that selects its text on focus.
plateforme::ZoneNumerique* CreerZoneNumerique(QWidget* parent, const QString& motif, double gauche, double haut,
                                              double largeur, double hauteur);

// A value typed for the line or a setting whose derived values (x rapportImpedance, rapportTC,
// rapportTT, its share of xLigne) are finite Singles: the rule every typed box is held to.
bool DeriveesFinies(double valeur);
// A box confirmed with a new number whose derived values are not finite (what the box's refusal
// tells); a text that is no number is left to whoever reads the box. codeErreur is kept.
bool SaisieHorsLimites(plateforme::ZoneNumerique* zone);
// The number a box holds, read as displayed without a message; false when its text is no number.
bool NombreAffiche(plateforme::ZoneNumerique* zone, double& valeur);

namespace saisie {

// The box's value as a number, read as displayed (error 13 when the text is no number).
double NombreLu(plateforme::ZoneNumerique* zone);

// A value that a box's number gives another box which may not hold one below 0 (the resistance
// that an angle gives), as that box shows it, with the words that say why the number is refused.
struct Derivee {
    double valeur = 0;
    QString motif;
};

// Why a number is refused from a box, empty when it is taken: derived values that would not be
// finite, below 0 where only a positive value has a meaning, or giving one of its derived values
// below 0.
QString MotifRefus(double valeur, bool positive = false, const std::vector<Derivee>& derivees = {});
// Tells that the box named nom refuses what it holds, and why, quoting the start of its text.
void SignalerRefus(const QString& nom, plateforme::ZoneNumerique* zone, const QString& motif);
// The same for the text the box held (it may have taken back its value since).
void SignalerRefus(const QString& nom, const QString& texte, const QString& motif);

// The words of the refusal of a text that is no number, in every box.
inline const QString motifNonNumerique = QString::fromUtf8("valeur non numérique");
// Why the number v is refused under those limits; empty when it is taken.
QString MotifRefus(double v, const Limites& limites);
// Why what the box holds is refused under those limits; empty when it is taken. A zero the
// program put there (a stored value its computation raises) is taken.
QString MotifRefus(plateforme::ZoneNumerique* zone, const Limites& limites);
// What leaving a box starts once its own number is taken: the conversions it feeds, run, with the
// values they gave that may not be below 0 and the way to put back what they changed.
struct Conversion {
    std::vector<Derivee> derivees;
    std::function<void()> defaire;
};
// A conversion that computes nothing of its own but refuses the box's number for the reason given
// (none when empty).
inline Conversion RefusSelon(const QString& motif)
{
    Conversion c;
    if (!motif.isEmpty()) c.derivees.push_back({-1, motif});
    return c;
}
// A box the user leaves: a text that is no number or a number outside its limits is said under the
// box's name and the box takes back the value the user last had there, the focus with its text
// selected; a number it takes becomes that value. What the box holds as the program put it there
// (read from the base, computed) is never refused here: that is for the confirmation. convertir,
// when given, runs whenever the box keeps its text; a new number whose conversion gives a value
// below 0 is refused in the same way, the conversion undone first, and so is one whose conversion
// stops on its own message (that message said, no other); a value left unchanged whose conversion
// gives a value below 0 has it undone in silence. True when the box keeps its text.
bool AccepterSaisie(const QString& nom, plateforme::ZoneNumerique* zone, const Limites& limites,
                    const std::function<Conversion()>& convertir = {});

// The box's number as typed, before its pattern rounds it (an empty box reads 0); false when its
// text is no number.
bool NombreTape(const plateforme::ZoneNumerique* zone, double& valeur);

// The box's stated domain and the name its refusals give, written once where the dialog or form
// names its boxes; every exit and OK judges the box by it.
void DefinirDomaine(plateforme::ZoneNumerique* zone, const QString& nom, const Limites& limites);
// The domain stated for the box; false when none was.
bool DomaineDe(const plateforme::ZoneNumerique* zone, Limites& limites);
QString NomDomaine(const plateforme::ZoneNumerique* zone);
// AccepterSaisie under the box's stated name and domain (none stated: any finite number).
bool AccepterSaisie(plateforme::ZoneNumerique* zone, const std::function<Conversion()>& convertir = {});
// MotifRefus under the box's stated domain.
QString MotifRefus(plateforme::ZoneNumerique* zone);
// A confirmation refuses what the box holds, typed or put there by the program: said under its name
// as at its exit, and the box takes back its last accepted value, the focus with its text selected,
// so that the correction typed next goes there. The box must be shown (its page in front).
void RefuserALaConfirmation(const QString& nom, plateforme::ZoneNumerique* zone, const QString& motif);

} // namespace saisie

Q_DECLARE_METATYPE(saisie::Limites)
