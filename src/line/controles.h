// What the line dialogs share: building their controls in twips, options that run their click
// handling when selected from code, numbers read from the boxes, and drawn tab headers.
#pragma once
#include "etude/etat_ligne.h"
#include "plateforme/cliquable.h"
#include "plateforme/format.h"
#include "plateforme/onglets.h"
#include "saisie/saisie.h"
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

// The number box's names as the line dialogs have used them (the box itself: saisie/saisie.h).
inline double LireNombre(plateforme::ZoneNumerique* zone) { return saisie::NombreLu(zone); }
using saisie::AccepterSaisie;
using saisie::Conversion;
using saisie::DefinirDomaine;
using saisie::Derivee;
using saisie::DomaineDe;
using saisie::Limites;
using saisie::MotifRefus;
using saisie::motifNonNumerique;
using saisie::NomDomaine;
using saisie::NombreTape;
using saisie::RefusSelon;
using saisie::RefuserALaConfirmation;
using saisie::SignalerRefus;
namespace domaine = saisie::domaine;
// The words of the refusal of a load current or coefficient with which the line has no load area.
inline const QString motifSansZoneTransit = QString::fromUtf8("la zone de transit de la ligne ne peut pas être calculée");

// A tab header: the tab picture with its caption label on it. A click on it leaves the box being
// edited as the settings forms' tabs do (plateforme::SortieParOnglet).
struct Onglet {
    plateforme::EtiquetteCliquable* image = nullptr;
    plateforme::EtiquetteCliquable* titre = nullptr;
    plateforme::SortieParOnglet* sortie = nullptr;
};
Onglet CreerOnglet(QWidget* parent, const QString& titre, double gauche, double haut, double largeur,
                   double hauteur);
// Runs surImage or surTitre when the tab or its title is clicked and the box left took its value;
// then, as after a double click, the first control of the page in front (pageDevant) gets the focus.
void SurClicOnglet(const Onglet& o, QObject* contexte, std::function<void()> surImage,
                   std::function<void()> surTitre, std::function<QWidget*()> pageDevant);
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
