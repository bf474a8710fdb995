#include "line/controles.h"
#include "line/calcul.h"
#include "line/etat.h"
#include "plateforme/erreurs.h"
#include "plateforme/ecran.h"
#include "plateforme/vb.h"
#include "dialogues/routines.h"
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

double LireNombre(ZoneNumerique* zone) { return vb::CDbl(LireValeur(zone)); }

QString MotifRefus(double valeur, bool positive, const std::vector<Derivee>& derivees)
{
    if (!DeriveesFinies(valeur)) return QStringLiteral("valeur hors limites");
    if (positive && valeur < 0) return QString::fromUtf8("valeur négative");
    for (const Derivee& d : derivees)
        if (d.valeur < 0) return d.motif;
    return QString();
}

void SignalerRefus(const QString& nom, ZoneNumerique* zone, const QString& motif)
{
    SignalerRefus(nom, zone->text(), motif);
}

void SignalerRefus(const QString& nom, const QString& tape, const QString& motif)
{
    QString texte = tape;
    if (texte.size() > 24) texte = texte.left(24) + QStringLiteral("...");
    plateforme::BoiteMessage(nom + QStringLiteral(" : ") + motif + QStringLiteral(" (") + texte + QStringLiteral(")"),
                             QStringLiteral("MORVELINE : Attention !"));
}

QString MotifRefus(double v, const Limites& limites)
{
    const QString motif = MotifRefus(v, limites.positive);
    if (!motif.isEmpty()) return motif;
    if (limites.positive && !limites.nul && v == 0) return QStringLiteral("valeur nulle");
    const QString nombre = QStringLiteral("#0.###");
    if (v < limites.minimum) {
        // Below -1/3 an earth factor gives a zero-sequence impedance below 0.
        if (limites.minimum == domaine::FacteurTerre.minimum)
            return QString::fromUtf8("donne une impédance homopolaire négative");
        return QString::fromUtf8("valeur inférieure à ") + plateforme::FormaterNombre(limites.minimum, nombre);
    }
    if (v > limites.maximum)
        return QString::fromUtf8("valeur supérieure à ") + plateforme::FormaterNombre(limites.maximum, nombre);
    return QString();
}

QString MotifRefus(ZoneNumerique* zone, const Limites& limites)
{
    double v = 0;
    if (!NombreAffiche(zone, v)) return motifNonNumerique;
    // Judged as typed, before the pattern rounds it; a zero the program showed there (a stored
    // value its computation raises) is not typed.
    NombreTape(zone, v);
    Limites l = limites;
    if (zone->text() == zone->textePrecedent()) l.nul = true;
    return MotifRefus(v, l);
}

bool AccepterSaisie(const QString& nom, ZoneNumerique* zone, const Limites& limites,
                    const std::function<Conversion()>& convertir)
{
    if (!zone) return true;
    double v = 0;
    if (zone->text() == zone->textePrecedent()) {
        // As the program put it: never refused at the exit, and nothing wrong computed from it.
        if (convertir && NombreAffiche(zone, v)) {
            const Conversion c = convertir();
            if (!MotifRefus(v, false, c.derivees).isEmpty() && c.defaire) c.defaire();
        }
        return true;
    }
    QString motif = MotifRefus(zone, limites);
    if (motif.isEmpty() && convertir) {
        // Read by the conversion, the box's number counts as taken: the one before is kept here.
        const QString precedent = zone->textePrecedent();
        const uint64_t arrets = plateforme::NombreArrets();
        const Conversion c = convertir();
        double avant = 0;
        const bool nouveau = !plateforme::Essayer([&] { avant = vb::CDbl(precedent); }) || avant != v;
        if (plateforme::NombreArrets() != arrets && nouveau) {
            // A conversion of a number typed that stopped on its own message: what it had shown is
            // undone and the box takes back its value, so that no form holds values of another number.
            if (c.defaire) c.defaire();
            zone->Refuser(precedent);
            return false;
        }
        motif = MotifRefus(v, limites.positive, c.derivees);
        // Put back before the message, so that nothing computed from the refused number is seen.
        if (!motif.isEmpty() && c.defaire) c.defaire();
    }
    if (motif.isEmpty()) {
        zone->retenirTexte();
        return true;
    }
    SignalerRefus(nom, zone, motif);
    zone->Refuser();
    return false;
}

void RefuserALaConfirmation(const QString& nom, ZoneNumerique* zone, const QString& motif)
{
    SignalerRefus(nom, zone, motif);
    zone->Refuser();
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

void SurClicOnglet(const Onglet& o, QObject* contexte, std::function<void()> surImage, std::function<void()> surTitre)
{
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

namespace {
const char* const proprieteDomaine = "morveline.domaine";
const char* const proprieteNomDomaine = "morveline.nomDomaine";
} // namespace

bool NombreTape(const ZoneNumerique* zone, double& valeur)
{
    if (!zone) return false;
    QString t = zone->text();
    if (t.isEmpty() || t == QStringLiteral("0") || t == QStringLiteral(",")) {
        valeur = 0;
        return true;
    }
    t.replace(QLatin1Char(','), plateforme::SeparateurDecimal());
    return plateforme::Essayer([&] { valeur = vb::CDbl(QVariant(t)); });
}

void DefinirDomaine(ZoneNumerique* zone, const QString& nom, const Limites& limites)
{
    if (!zone) return;
    zone->setProperty(proprieteDomaine, QVariant::fromValue(limites));
    zone->setProperty(proprieteNomDomaine, nom);
}

bool DomaineDe(const ZoneNumerique* zone, Limites& limites)
{
    if (!zone) return false;
    const QVariant v = zone->property(proprieteDomaine);
    if (!v.canConvert<Limites>()) return false;
    limites = v.value<Limites>();
    return true;
}

QString NomDomaine(const ZoneNumerique* zone) { return zone ? zone->property(proprieteNomDomaine).toString() : QString(); }

bool AccepterSaisie(ZoneNumerique* zone, const std::function<Conversion()>& convertir)
{
    Limites limites;
    DomaineDe(zone, limites);
    return AccepterSaisie(NomDomaine(zone), zone, limites, convertir);
}

QString MotifRefus(ZoneNumerique* zone)
{
    Limites limites;
    DomaineDe(zone, limites);
    return MotifRefus(zone, limites);
}

} // namespace ligne
