// The rows of a settings form, placed in twips: captions (in the Symbol font where "W" is the ohm
// sign, "D" delta, "F" phi, "q" theta), value boxes, the computed-value labels, the box in ohm BT
// with its HT twin beside it, and the desired / set pair of a reach.
#pragma once
#include "plateforme/format.h"
#include "relays/commun/reglables.h"
#include <QLabel>
#include <QString>

QLabel* Legende(QWidget* parent, const QString& texte, double gauche, double haut, double largeur,
                bool symbole = false);
// A numeric box on the caption line of a row at `haut` (its frame rises a little above the text).
plateforme::ZoneNumerique* ZoneValeur(QWidget* parent, const QString& motif, double gauche, double haut,
                                      double largeur = 900);
// A right-aligned label that shows a computed value.
QLabel* Affichage(QWidget* parent, double gauche, double haut, double largeur = 900);
// The ohm sign then the side's text ("BT", "HT)", "BT / ph  ("): 960 twips in all from gauche.
void UniteOhm(QWidget* parent, const QString& cote, double gauche, double haut, double largeurCote = 780);

// Caption at 200, the box in ohm BT at colonneZone, "W" texteBT, its primary value (box x
// rapportImpedance, kept following the box, in the box's pattern), "W" texteHT.
plateforme::ZoneNumerique* LigneOhm(QWidget* page, double haut, const QString& libelle, double colonneZone,
                                    QLabel*& primaire, const QString& texteBT, const QString& texteHT,
                                    const QString& motif = QStringLiteral("##0.00"));

// A reach's desired value (a box in ohm BT and its HT label) and its set value (BT and HT labels),
// each part on its own frame: the forms put the desired values and the set ones side by side.
struct PaireReglage {
    plateforme::ZoneNumerique* desiree = nullptr;
    QLabel* desireeHT = nullptr;
    QLabel* regleeBT = nullptr;
    QLabel* regleeHT = nullptr;
};
PaireReglage LignePaire(QWidget* cadreDesirees, double gaucheDesiree, QWidget* cadreReglees, double gaucheReglee,
                        double haut, const QString& motif = QStringLiteral("##0.00"));
// The desired BT in its box, the three others in the labels, all with `motif`.
void AfficherPaire(const PaireReglage& paire, const ReactanceZone& zone,
                   const QString& motifEtiquettes = QStringLiteral("#0.00"));
