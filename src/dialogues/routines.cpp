#include "dialogues/routines.h"
#include "plateforme/ecran.h"
#include "plateforme/erreurs.h"
#include "etude/etat.h"
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

using plateforme::ZoneNumerique;

void AfficherValeur(ZoneNumerique* zone, const QVariant& valeur)
{
    if (!zone) return;
    QVariant v = valeur;
    if (!v.isValid() || v.isNull() || (v.typeId() == QMetaType::QString && v.toString().isEmpty()))
        v = QStringLiteral("0");
    zone->setText(plateforme::FormaterNombre(v, zone->motif()));
}

QVariant LireValeur(ZoneNumerique* zone)
{
    QVariant resultat;
    plateforme::Pieger(2, [&] {
        if (!zone) vb::Lever(91);
        QString t = zone->text();
        const int virgule = t.indexOf(',');
        if (virgule >= 0) {
            t[virgule] = plateforme::SeparateurDecimal();
            if (t != zone->text()) zone->setText(t);
        }
        if (t != "0" && t != "," && !t.isEmpty()) {
            if (zone->motif().isEmpty()) resultat = t;
            else resultat = plateforme::FormaterNombre(QVariant(t), zone->motif());
        } else {
            resultat = 0;
        }
    });
    return resultat;
}

void SelectionnerContenu(QWidget* controle)
{
    if (auto* l = qobject_cast<QLineEdit*>(controle)) l->setSelection(0, l->text().size());
    else if (auto* c = qobject_cast<QComboBox*>(controle)) {
        if (c->lineEdit()) c->lineEdit()->setSelection(0, c->lineEdit()->text().size());
    }
}

ZoneNumerique* CreerZoneNumerique(QWidget* parent, const QString& motif, double gauche, double haut,
                                  double largeur, double hauteur)
{
    auto* z = new ZoneNumerique(parent, motif);
    z->setAlignment(Qt::AlignRight);
    plateforme::Placer(z, gauche, haut, largeur, hauteur);
    QObject::connect(z, &ZoneNumerique::priseFocus, z, [z] { SelectionnerContenu(z); });
    return z;
}

void CentrerFeuille(QWidget* feuille)
{
    if (!feuille) return;
    if (feuille->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) return;
    const QRect ecran = plateforme::TailleEcran();
    feuille->move(ecran.x() + (ecran.width() - feuille->width()) / 2,
                  ecran.y() + (ecran.height() - feuille->height()) / 2);
}

QString Remplacer(const QString& texte, const QString& cherche, const QString& remplacement)
{
    if (cherche.isEmpty()) return texte;
    QString t = texte;
    qsizetype k = 0;
    for (;;) {
        const qsizetype pos = t.indexOf(cherche, k);
        if (pos < 0) break;
        t = t.left(pos) + remplacement + t.mid(pos + cherche.size());
        k = pos + remplacement.size();
    }
    return t;
}
