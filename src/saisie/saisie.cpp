#include "saisie/saisie.h"
#include "saisie/formulaires.h"
#include "saisie/bornage.h"
#include "etude/etat_ligne.h"
#include "plateforme/ecran.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <limits>

using plateforme::ZoneNumerique;
using plateforme::Essayer;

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
bool DeriveesFinies(double valeur)
{
    if (!std::isfinite(valeur)) return false;
    // The factors the forms and reports apply to a typed value: its HT twin, its primary current
    // and voltage, its share of the line; the results are held as Singles in places.
    double facteur = 1;
    for (double f : {rapportImpedance, rapportTC, rapportTT}) facteur = std::max(facteur, std::fabs(f));
    if (xLigne != 0) facteur = std::max(facteur, std::fabs(100 * rapportImpedance / xLigne));
    return std::isfinite(facteur) && std::fabs(valeur) * facteur <= std::numeric_limits<float>::max();
}
bool NombreAffiche(plateforme::ZoneNumerique* zone, double& valeur)
{
    if (!zone) return false;
    const int32_t avant = codeErreur;
    const QVariant texte = LireValeur(zone);
    const bool nombre = codeErreur == avant && Essayer([&] { valeur = vb::CDbl(texte); });
    codeErreur = avant;
    return nombre;
}
bool SaisieHorsLimites(plateforme::ZoneNumerique* zone)
{
    if (!zone || zone->text() == zone->textePrecedent()) return false;
    double v = 0;
    return NombreAffiche(zone, v) && !DeriveesFinies(v);
}
namespace saisie {

namespace {
const char* const proprieteDomaine = "morveline.domaine";
const char* const proprieteNomDomaine = "morveline.nomDomaine";
} // namespace

double NombreLu(ZoneNumerique* zone) { return vb::CDbl(LireValeur(zone)); }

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
namespace {
// The clamp a box declares, a child of the box so that it lives as long as it. It watches the
// box's exits: what the user had typed when one begins, and once the form's handlers of that exit
// ran (the one-shot connection made then runs after them), what the relay made of it.
class BornageDeZone : public QObject {
public:
    BornageDeZone(ZoneNumerique* zone, std::function<Bornage()> b) : QObject(zone), zone(zone), bornage(std::move(b))
    {
        zone->installEventFilter(this);
    }
    ZoneNumerique* const zone;
    std::function<Bornage()> bornage;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (objet != zone || e->type() != QEvent::FocusOut) return false;
        const auto raison = static_cast<QFocusEvent*>(e)->reason();
        // A message box or another window taking the focus is not the user leaving the box.
        if (raison == Qt::PopupFocusReason || raison == Qt::ActiveWindowFocusReason) return false;
        QObject::disconnect(sortie);
        tape = zone->text() != zone->textePrecedent() ? zone->text() : QString();
        if (tape.isEmpty()) return false;
        // Run only when the exit took the number (a refusal runs no handler of the form).
        sortie = QObject::connect(zone, &ZoneNumerique::perteFocus, this, [this] {
            QObject::disconnect(sortie);
            Dire();
        });
        return false;
    }

private:
    QString tape;
    QMetaObject::Connection sortie;

    void Dire() const
    {
        double v = 0;
        if (!bornage || !plateforme::Essayer([&] {
                QString t = tape;
                t.replace(QLatin1Char(','), plateforme::SeparateurDecimal());
                v = vb::CDbl(QVariant(t));
            }))
            return;
        const Bornage b = bornage();
        // What the box shows of the number typed, as its pattern rounds it.
        double montre = 0;
        const qsizetype point = zone->motif().indexOf(QLatin1Char('.'));
        const double tolerance =
            (point < 0 ? 0.5 : 0.5 * std::pow(10.0, -int(zone->motif().size() - point - 1))) * (1 + 1e-9);
        const bool lisible = NombreTape(zone, montre);
        const bool commeTape = lisible && std::fabs(montre - v) <= tolerance;
        if (b.mode == Bornage::RameneParLaFeuille) {
            if (commeTape || !lisible) return;
        } else if (!(v > b.maximum) && !(v < b.minimum)) {
            return;
        }
        double regle = v > b.maximum ? b.maximum : b.minimum;
        if (b.mode != Bornage::DernierCran) {
            // The form that left the number typed there shows the bound now; one that showed what
            // it sets is read.
            if (commeTape) AfficherValeur(zone, regle);
            if (NombreTape(zone, montre)) regle = montre;
        } else if (!std::isnan(b.cran)) {
            regle = b.cran;
        }
        // Said once: the number is the box's own from now on.
        zone->retenirTexte();
        SignalerRefus(NomDomaine(zone), tape, MotifBornage(b, regle));
    }
};
BornageDeZone* BornageDe(const ZoneNumerique* zone)
{
    if (zone)
        for (QObject* enfant : zone->children())
            if (auto* b = dynamic_cast<BornageDeZone*>(enfant)) return b;
    return nullptr;
}
} // namespace

void DefinirBornage(ZoneNumerique* zone, std::function<Bornage()> bornage)
{
    if (!zone) return;
    if (BornageDeZone* b = BornageDe(zone)) b->bornage = std::move(bornage);
    else new BornageDeZone(zone, std::move(bornage));
}
void DefinirBornage(ZoneNumerique* zone, const Bornage& bornage)
{
    DefinirBornage(zone, std::function<Bornage()>([bornage] { return bornage; }));
}
void BornerSelonBornage(ZoneNumerique* zone)
{
    const BornageDeZone* b = BornageDe(zone);
    if (!b || !b->bornage) return;
    const Bornage bornage = b->bornage();
    BornerZone(zone, bornage.minimum, bornage.maximum);
}
QString MotifBornage(const Bornage& bornage, double regle)
{
    QString nombre = plateforme::FormaterNombre(regle, QStringLiteral("#0.###"));
    return bornage.mode != Bornage::DernierCran ? QString::fromUtf8("valeur ramenée à ") + nombre
                                           : QString::fromUtf8("valeur réglée au dernier cran, ") + nombre;
}

} // namespace saisie

using saisie::DomaineDe;
using saisie::NomDomaine;
using saisie::NombreTape;
using saisie::SignalerRefus;
using saisie::motifNonNumerique;

namespace {

// Why the box's domain refuses the number v typed there (a number whose derived values would not
// be finite among them); empty when it takes it.
QString MotifDomaine(plateforme::ZoneNumerique* zone, double v)
{
    saisie::Limites domaine;
    if (!saisie::DomaineDe(zone, domaine) || zone->text() == zone->textePrecedent()) return {};
    const QString motif = saisie::MotifRefus(v, domaine);
    if (motif.isEmpty()) return {};
    // The number the form showed there, typed again, is still the form's.
    double avant = 0;
    if (plateforme::Essayer([&] {
            avant = vb::CDbl(plateforme::FormaterNombre(QVariant(zone->textePrecedent()), zone->motif()));
        }) && avant == v)
        return {};
    return motif;
}

// MotifDomaine for what the box holds, judged on the number as typed, before the box's pattern
// rounds it (a small positive reach is not a zero).
QString MotifDomaine(plateforme::ZoneNumerique* zone)
{
    double v = 0;
    return saisie::NombreTape(zone, v) ? MotifDomaine(zone, v) : QString();
}

// Says the refusal of what the box held under its setting's name. The box, and the labels that
// follow it, take back their value first: a number too large for them is never shown.
void RefuserHorsDomaine(plateforme::ZoneNumerique* zone, const QString& motif)
{
    const QString tape = zone->text();
    zone->Refuser();
    saisie::SignalerRefus(saisie::NomDomaine(zone), tape, motif);
}

} // namespace

double LireNombre(plateforme::ZoneNumerique* zone)
{
    if (!zone) vb::Lever(91);
    const int32_t avant = codeErreur;
    double v = 0;
    // While the user is still typing in the box ("-" before "-5"), its text is left alone and the
    // last number it held stands: the mistake is said once the box is confirmed.
    if (zone->saisieEnCours()) {
        const QString t = zone->text();
        if (t.isEmpty() || t == QStringLiteral("0") || t == QStringLiteral(",")) return 0;
        if (plateforme::Essayer([&] {
                QString lu = t;
                lu.replace(QLatin1Char(','), plateforme::SeparateurDecimal());
                v = vb::CDbl(zone->motif().isEmpty() ? QVariant(lu) : QVariant(plateforme::FormaterNombre(QVariant(lu), zone->motif())));
            }) && DeriveesFinies(v) && MotifDomaine(zone).isEmpty())
            return v;
        v = 0;
        plateforme::Essayer([&] { v = vb::CDbl(zone->textePrecedent()); });
        return v;
    }
    const bool tape = zone->text() != zone->textePrecedent();
    const QVariant texte = LireValeur(zone); // reports its own failures
    const bool lu = codeErreur == avant && plateforme::Essayer([&] { v = vb::CDbl(texte); });
    // A number typed outside the setting's domain (beyond what its derived values can hold among
    // them) is said in words; in a box with no stated domain a number too large is a mistake like a
    // text that is no number.
    const QString motif = lu ? MotifDomaine(zone) : QString();
    if (lu && motif.isEmpty() && (!tape || DeriveesFinies(v))) {
        zone->retenirTexte();
        return v;
    }
    if (!motif.isEmpty()) {
        RefuserHorsDomaine(zone, motif);
        v = 0;
        plateforme::Essayer([&] { v = vb::CDbl(LireValeur(zone)); });
        codeErreur = avant;
        return v;
    }
    if (codeErreur == avant && tape) {
        // Typed: the same refusal in words as at the box's exit.
        RefuserHorsDomaine(zone, lu ? QStringLiteral("valeur hors limites") : saisie::motifNonNumerique);
    } else {
        if (codeErreur == avant) plateforme::BoiteMessage(QStringLiteral(" erreur2"));
        zone->Refuser();
    }
    v = 0;
    plateforme::Essayer([&] { v = vb::CDbl(LireValeur(zone)); });
    codeErreur = avant;
    return v;
}
void RefuserDeriveesInfinies(plateforme::ZoneNumerique* zone)
{
    double v = 0;
    // Typed: a text the program put in the box is left to the form.
    QString motif;
    if (zone->isModified() && !NombreAffiche(zone, v)) motif = saisie::motifNonNumerique;
    else if (motif = MotifDomaine(zone); motif.isEmpty() && SaisieHorsLimites(zone))
        motif = QStringLiteral("valeur hors limites");
    if (!motif.isEmpty()) RefuserHorsDomaine(zone, motif);
}
void SurveillerConfirmation(plateforme::ZoneNumerique* zone)
{
    // Enter leaves the box too, before it presses the form's button (the window's own rule).
    QObject::connect(zone, &plateforme::ZoneNumerique::jugement, zone, [zone] { RefuserDeriveesInfinies(zone); });
}
void BornerZone(plateforme::ZoneNumerique* zone, double minimum, double maximum)
{
    plateforme::Essayer([&] {
        const double v = LireNombre(zone);
        if (v > maximum) AfficherValeur(zone, maximum);
        else if (v < minimum) AfficherValeur(zone, minimum);
    });
}
