#include "relays/commun/rapport.h"
#include "plateforme/format.h"
#include "plateforme/imprimante.h"
#include "print/etat.h"
#include "print/impression.h"
#include "plot/etat.h"
#include <QLocale>

using plateforme::Printer;

QString TexteNombre(const QVariant& valeur)
{
    // A Single prints with the seven digits it holds.
    if (valeur.typeId() == QMetaType::Float) {
        QString s = QLocale().toString(static_cast<double>(valeur.toFloat()), 'g', 7);
        s.remove(QLocale().groupSeparator());
        return s;
    }
    return plateforme::FormaterNombre(valeur, QString());
}

void ImprimerLigneDuree(const QString& libelle, const QVariant& valeur, const QString& unite)
{
    if (impressionAnnulee) return;
    auto& p = Printer();
    AllerColonne(0);
    p.DefinirItalique(true);
    p.Imprimer(libelle, false);
    p.DefinirItalique(false);
    AllerColonne(95);
    p.DefinirGras(true);
    p.Imprimer(TexteNombre(valeur), false);
    p.DefinirGras(false);
    AllerColonne(105);
    p.Imprimer(unite, true);
}

void ImprimerLigneTexte(const QString& texte)
{
    if (impressionAnnulee) return;
    AllerColonne(0);
    Printer().Imprimer(texte, true);
}

void ImprimerTexteColonne(int16_t colonne, const QString& texte)
{
    if (impressionAnnulee) return;
    auto& p = Printer();
    const double droite = cadreReglages[1] + cadreReglages[3] - uniteImpression;
    QString ligne;
    for (const QString& mot : texte.split(' ')) {
        const QString essai = ligne.isEmpty() ? mot : ligne + ' ' + mot;
        if (!ligne.isEmpty() && PositionColonne(colonne) + p.TextWidth(essai) > droite) {
            AllerColonne(colonne);
            p.Imprimer(ligne, true);
            ligne = mot;
        } else {
            ligne = essai;
        }
    }
    AllerColonne(colonne);
    p.Imprimer(ligne, true);
}

void ImprimerTitreReglages(const QString& texte)
{
    if (impressionAnnulee) return;
    auto& p = Printer();
    AllerColonne(0);
    p.DefinirGras(true);
    p.Imprimer(texte, true);
    p.DefinirGras(false);
    p.Imprimer(QString(), true);
}

void ImprimerLigneVide()
{
    if (impressionAnnulee) return;
    Printer().Imprimer(QString(), true);
}
