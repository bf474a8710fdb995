// What the line dialogs share: building their controls in twips, options that run their click
// handling when selected from code, numbers read from the boxes, and drawn tab headers.
#pragma once
#include "line/etat.h"
#include "plateforme/cliquable.h"
#include "plateforme/format.h"
#include "plateforme/onglets.h"
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMetaType>
#include <QPushButton>
#include <QPixmap>
#include <QRadioButton>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace ligne {

QLabel* CreerEtiquette(QWidget* parent, const QString& texte, double gauche, double haut, double largeur,
                       double hauteur);
// A computed value shown right-aligned in a sunken frame.
QLabel* CreerValeur(QWidget* parent, double gauche, double haut);
// A label whose text is in the Symbol font: "W" is the ohm sign.
QLabel* CreerSymbole(QWidget* parent, const QString& texte, double gauche, double haut);
plateforme::ZoneNumerique* CreerZone(QWidget* parent, const QString& motif, double gauche, double haut,
                                     double largeur, double hauteur = 285);
QRadioButton* CreerOption(QWidget* parent, const QString& texte, double gauche, double haut, double largeur,
                          double hauteur = 255);
QCheckBox* CreerCase(QWidget* parent, const QString& texte, double gauche, double haut, double largeur,
                     double hauteur = 255);
QGroupBox* CreerCadre(QWidget* parent, const QString& titre, double gauche, double haut, double largeur,
                      double hauteur);
QPushButton* CreerBouton(QWidget* parent, const QString& texte, double gauche, double haut, double largeur,
                         double hauteur = 375);

// Selecting an option from code runs its click handling, even when it was already selected.
void Selectionner(QRadioButton* option);
// Ticks or clears a check box from code; its click handling runs when the state changes.
void Cocher(QCheckBox* c, bool coche);

// The box's value as a number, read as displayed (error 13 when the text is no number).
double LireNombre(plateforme::ZoneNumerique* zone);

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

// The domain of the quantity a box holds: what no line or relay can have is refused. A number must
// be finite (its derived values too); besides, a value below 0 (`positive`), 0 itself when the
// quantity has no zero (`nul` false, with `positive`), a value below `minimum` (an earth factor below
// -1/3) or above `maximum`. A text that is no number is in no box's domain.
struct Limites {
    bool positive = false;
    double maximum = std::numeric_limits<double>::infinity();
    bool nul = true;
    double minimum = -std::numeric_limits<double>::infinity();
};
// The domains most boxes have.
namespace domaine {
inline constexpr Limites Reel{};                                   // any finite value, signed
inline constexpr Limites PositifOuNul{true};                       // 0 is a value (a delay, a kept zero)
inline constexpr Limites Positif{true, std::numeric_limits<double>::infinity(), false}; // a reach
inline constexpr Limites FacteurTerre{false, std::numeric_limits<double>::infinity(), true, -1.0 / 3};
inline constexpr Limites Entre(double minimum, double maximum)
{
    return {false, maximum, true, minimum};
}
// The line's quantities, each named once for its boxes and for the line record's column that
// holds it: a value read outside its box's domain is unreadable.
// A load current: 0 is a passive end's; beyond 99 999 A no line carries it.
inline constexpr Limites CourantTransit{true, 99999, true};
// A transformer or first-zone reactance, a VT primary of one's own: no zero, and no text.
inline constexpr Limites ReactanceReseau = Positif;
// A section's length, R, X and their moduli, direct and zero-sequence: none of 0 or below.
inline constexpr Limites GrandeurTroncon = Positif;
// A load-transfer coefficient multiplies its case's current: beyond ten times no transfer has a
// meaning; one from 0 to 1 is the load area's 1.
inline constexpr Limites CoefficientReport{true, 10, true};
inline constexpr Limites ReactanceAdjacente = Positif;
// A three-ended line's short-circuit and load currents: 0 is a passive end.
inline constexpr Limites CourantTroisBouts = PositifOuNul;
} // namespace domaine
// The words of the refusal of a text that is no number, in every box.
inline const QString motifNonNumerique = QString::fromUtf8("valeur non numérique");
// The words of the refusal of a load current or coefficient with which the line has no load area.
inline const QString motifSansZoneTransit = QString::fromUtf8("la zone de transit de la ligne ne peut pas être calculée");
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

// A tab header: the tab picture with its caption label on it. A click on it leaves the box being
// edited as the settings forms' tabs do (plateforme::SortieParOnglet).
struct Onglet {
    plateforme::EtiquetteCliquable* image = nullptr;
    plateforme::EtiquetteCliquable* titre = nullptr;
    plateforme::SortieParOnglet* sortie = nullptr;
};
Onglet CreerOnglet(QWidget* parent, const QString& titre, double gauche, double haut, double largeur,
                   double hauteur);
// Runs surImage or surTitre when the tab or its title is clicked and the box left took its value.
void SurClicOnglet(const Onglet& o, QObject* contexte, std::function<void()> surImage,
                   std::function<void()> surTitre);
// Draws the tab in front (raised, bold) or behind.
void MontrerOnglet(const Onglet& o, bool devant);

// The relay connected to the line: lit face (blue, with the characteristic sign) or grey face.
QPixmap ImageRelais(bool allume);

// The legs of the line as they stand, so that a cancelled dialog can put back the order it found.
struct TronconsSauves {
    std::array<TableTroncons, 13> tables{};
    std::array<int16_t, 4> ordre{};
};
TronconsSauves SauverTroncons();
void RestaurerTroncons(const TronconsSauves& t);

} // namespace ligne

Q_DECLARE_METATYPE(ligne::Limites)
