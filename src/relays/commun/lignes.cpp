/*
 * Builds the rows of a settings form from labels and numeric boxes, and fills the desired / set
 * pairs. Legende, ZoneValeur and Affichage each create one widget; UniteOhm, LigneOhm and
 * LignePaire lay these out at fixed offsets from a starting column, and AfficherPaire later writes
 * a reach's values into the widgets LignePaire returned. Nothing is remembered here: each widget
 * belongs to its Qt parent, and callers keep only the pointers.
 */
#include "relays/commun/lignes.h"
#include "etude/etat_ligne.h"
#include "plateforme/ecran.h"
#include "relays/commun/valeurs.h"
#include "dialogues/routines.h"

using plateforme::Placer;
using plateforme::ZoneNumerique;

QLabel* Legende(QWidget* parent, const QString& texte, double gauche, double haut, double largeur, bool symbole)
{
    auto* l = new QLabel(parent);
    if (symbole) {
        l->setFont(plateforme::Police("Symbol", 8.25));
        l->setText(plateforme::TexteSymbole(texte));
    } else {
        l->setText(texte);
    }
    Placer(l, gauche, haut, largeur, 285);
    return l;
}

ZoneNumerique* ZoneValeur(QWidget* parent, const QString& motif, double gauche, double haut, double largeur)
{
    // The box starts 30 higher and is 315 tall, so its bottom edge meets that of the 285-tall
    // labels: at haut 600 both end at 885.
    ZoneNumerique* z = CreerZoneNumerique(parent, motif, gauche, haut - 30, largeur, 315);
    SurveillerConfirmation(z);
    return z;
}

QLabel* Affichage(QWidget* parent, double gauche, double haut, double largeur)
{
    auto* l = new QLabel(parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Placer(l, gauche, haut, largeur, 285);
    return l;
}

void UniteOhm(QWidget* parent, const QString& cote, double gauche, double haut, double largeurCote)
{
    Legende(parent, QStringLiteral("W"), gauche, haut, 200, true);
    Legende(parent, cote, gauche + 180, haut, largeurCote);
}

ZoneNumerique* LigneOhm(QWidget* page, double haut, const QString& libelle, double colonneZone, QLabel*& primaire,
                        const QString& texteBT, const QString& texteHT, const QString& motif)
{
    // The caption stops 100 short of the box: with colonneZone 3000 it runs from 200 to 2900, then
    // come the box at 3000, its unit at 3960, the primary value at 4960 and its unit at 5920.
    Legende(page, libelle, 200, haut, colonneZone - 300);
    auto* z = ZoneValeur(page, motif, colonneZone, haut);
    const double x = colonneZone + 960;
    UniteOhm(page, texteBT, x, haut, 900);
    primaire = Affichage(page, x + 1000, haut);
    UniteOhm(page, texteHT, x + 1960, haut, 500);
    // The ratio is passed as a function reading rapportImpedance at each call, not as the number
    // it held when the row was built.
    LierPrimaire(z, primaire, [] { return rapportImpedance; });
    return z;
}

PaireReglage LignePaire(QWidget* cadreDesirees, double gaucheDesiree, QWidget* cadreReglees, double gaucheReglee,
                        double haut, const QString& motif)
{
    PaireReglage p;
    p.desiree = ZoneValeur(cadreDesirees, motif, gaucheDesiree, haut);
    UniteOhm(cadreDesirees, QStringLiteral("BT"), gaucheDesiree + 960, haut, 400);
    p.desireeHT = Affichage(cadreDesirees, gaucheDesiree + 1560, haut);
    UniteOhm(cadreDesirees, QStringLiteral("HT"), gaucheDesiree + 2520, haut, 400);
    p.regleeBT = Affichage(cadreReglees, gaucheReglee, haut);
    UniteOhm(cadreReglees, QStringLiteral("BT"), gaucheReglee + 960, haut, 400);
    p.regleeHT = Affichage(cadreReglees, gaucheReglee + 1560, haut);
    UniteOhm(cadreReglees, QStringLiteral("HT"), gaucheReglee + 2520, haut, 400);
    return p;
}

void AfficherPaire(const PaireReglage& paire, const ReactanceZone& zone, const QString& motifEtiquettes)
{
    // motifEtiquettes formats only the labels, not the box; a label missing from the pair is
    // skipped.
    AfficherValeur(paire.desiree, zone.desireeBT);
    if (paire.desireeHT) paire.desireeHT->setText(plateforme::FormaterNombre(zone.desireeHT, motifEtiquettes));
    if (paire.regleeBT) paire.regleeBT->setText(plateforme::FormaterNombre(zone.regleeBT, motifEtiquettes));
    if (paire.regleeHT) paire.regleeHT->setText(plateforme::FormaterNombre(zone.regleeHT, motifEtiquettes));
}
