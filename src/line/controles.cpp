#include "line/controles.h"
#include "line/calcul.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/ecran.h"
#include "plateforme/vb.h"
#include <QPainter>

using plateforme::Placer;
using plateforme::ZoneNumerique;

namespace ligne {

QLabel* CreerEtiquette(QWidget* parent, const QString& texte, double gauche, double haut, double largeur,
                       double hauteur)
{
    auto* l = new QLabel(texte, parent);
    l->setWordWrap(hauteur > 300);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Placer(l, gauche, haut, largeur, hauteur);
    return l;
}

QLabel* CreerSymbole(QWidget* parent, const QString& texte, double gauche, double haut)
{
    auto* l = new QLabel(plateforme::TexteSymbole(texte), parent);
    l->setFont(plateforme::Police("Symbol", 9.75));
    Placer(l, gauche, haut, 255, 285);
    return l;
}

ZoneNumerique* CreerZone(QWidget* parent, const QString& motif, double gauche, double haut, double largeur,
                         double hauteur)
{
    return CreerZoneNumerique(parent, motif, gauche, haut, largeur, hauteur);
}

QRadioButton* CreerOption(QWidget* parent, const QString& texte, double gauche, double haut, double largeur,
                          double hauteur)
{
    auto* o = new QRadioButton(texte, parent);
    Placer(o, gauche, haut, largeur, hauteur);
    return o;
}

QCheckBox* CreerCase(QWidget* parent, const QString& texte, double gauche, double haut, double largeur,
                     double hauteur)
{
    auto* c = new QCheckBox(texte, parent);
    Placer(c, gauche, haut, largeur, hauteur);
    return c;
}

QGroupBox* CreerCadre(QWidget* parent, const QString& titre, double gauche, double haut, double largeur,
                      double hauteur)
{
    auto* g = new QGroupBox(titre, parent);
    Placer(g, gauche, haut, largeur, hauteur);
    return g;
}

QPushButton* CreerBouton(QWidget* parent, const QString& texte, double gauche, double haut, double largeur,
                         double hauteur)
{
    auto* b = new QPushButton(texte, parent);
    b->setAutoDefault(false);
    Placer(b, gauche, haut, largeur, hauteur);
    return b;
}

void Selectionner(QRadioButton* option)
{
    if (!option) return;
    if (option->isChecked()) emit option->toggled(true);
    else option->setChecked(true);
}

void Cocher(QCheckBox* c, bool coche)
{
    if (c) c->setChecked(coche);
}

Onglet CreerOnglet(QWidget* parent, const QString& titre, double gauche, double haut, double largeur,
                   double hauteur)
{
    Onglet o;
    o.image = new plateforme::EtiquetteCliquable(parent);
    o.image->setFrameStyle(QFrame::Panel | QFrame::Raised);
    o.image->setLineWidth(2);
    o.image->setAutoFillBackground(true);
    Placer(o.image, gauche, haut, largeur, hauteur);
    o.titre = new plateforme::EtiquetteCliquable(titre, o.image);
    o.titre->setAlignment(Qt::AlignCenter);
    o.titre->setGeometry(3, 3, o.image->width() - 6, o.image->height() - 6);
    o.sortie = new plateforme::SortieParOnglet(o.image, o.titre);
    MontrerOnglet(o, false);
    return o;
}

void SurClicOnglet(const Onglet& o, QObject* contexte, std::function<void()> surImage, std::function<void()> surTitre,
                   std::function<QWidget*()> pageDevant)
{
    o.sortie->DefinirPageDevant(std::move(pageDevant));
    QObject::connect(o.sortie, &plateforme::SortieParOnglet::clic, contexte,
                     [titre = o.titre, surImage = std::move(surImage), surTitre = std::move(surTitre)](QWidget* partie) {
                         if (partie == titre) surTitre();
                         else surImage();
                     });
}

void MontrerOnglet(const Onglet& o, bool devant)
{
    if (!o.image) return;
    QPalette p = o.image->palette();
    p.setColor(QPalette::Window, devant ? QColor(236, 236, 236) : QColor(200, 200, 200));
    o.image->setPalette(p);
    o.image->setFrameShadow(devant ? QFrame::Raised : QFrame::Sunken);
    QFont f = o.titre->font();
    f.setBold(devant);
    o.titre->setFont(f);
    if (devant) o.image->raise();
    else o.image->lower();
}

QPixmap ImageRelais(bool allume)
{
    QPixmap p(36, 40);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(Qt::black, 2));
    g.drawLine(18, 0, 18, 8); // the connection to the line
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(QColor(160, 160, 160));
    g.drawRect(3, 8, 30, 30);
    g.setBrush(allume ? QColor(40, 90, 230) : QColor(205, 205, 205));
    g.drawRect(7, 12, 22, 22);
    if (allume) {
        // The characteristic sign: a circle through the origin and the line's image.
        g.setPen(QPen(Qt::white, 1.5));
        g.setBrush(Qt::NoBrush);
        g.drawEllipse(QRectF(11, 15, 13, 13));
        g.drawLine(QPointF(12, 31), QPointF(25, 15));
    }
    return p;
}

TronconsSauves SauverTroncons()
{
    TronconsSauves t;
    const auto tables = TablesParTroncon();
    for (size_t i = 0; i < tables.size(); ++i) t.tables[i] = *tables[i];
    t.ordre = ordreExtremites;
    return t;
}

void RestaurerTroncons(const TronconsSauves& t)
{
    const auto tables = TablesParTroncon();
    for (size_t i = 0; i < tables.size(); ++i) *tables[i] = t.tables[i];
    ordreExtremites = t.ordre;
}

QLabel* CreerValeur(QWidget* parent, double gauche, double haut)
{
    QLabel* l = CreerEtiquette(parent, QString(), gauche, haut, 1000, 285);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return l;
}

} // namespace ligne
