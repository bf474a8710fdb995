#include "relays/commun/valeurs.h"
#include "plateforme/erreurs.h"
#include "line/controles.h"
#include "line/etat.h"
#include "plateforme/vb.h"
#include "dialogues/routines.h"
#include <QLocale>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

// Why the box's domain refuses the number v typed there (a number whose derived values would not
// be finite among them); empty when it takes it.
QString MotifDomaine(plateforme::ZoneNumerique* zone, double v)
{
    ligne::Limites domaine;
    if (!ligne::DomaineDe(zone, domaine) || zone->text() == zone->textePrecedent()) return {};
    const QString motif = ligne::MotifRefus(v, domaine);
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
    return ligne::NombreTape(zone, v) ? MotifDomaine(zone, v) : QString();
}

// Says the refusal of what the box held under its setting's name. The box, and the labels that
// follow it, take back their value first: a number too large for them is never shown.
void RefuserHorsDomaine(plateforme::ZoneNumerique* zone, const QString& motif)
{
    const QString tape = zone->text();
    zone->Refuser();
    ligne::SignalerRefus(ligne::NomDomaine(zone), tape, motif);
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
        RefuserHorsDomaine(zone, lu ? QStringLiteral("valeur hors limites") : ligne::motifNonNumerique);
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
    if (zone->isModified() && !NombreAffiche(zone, v)) motif = ligne::motifNonNumerique;
    else if (motif = MotifDomaine(zone); motif.isEmpty() && SaisieHorsLimites(zone))
        motif = QStringLiteral("valeur hors limites");
    if (!motif.isEmpty()) RefuserHorsDomaine(zone, motif);
}

void SurveillerConfirmation(plateforme::ZoneNumerique* zone)
{
    // Enter leaves the box too, before it presses the form's button (the window's own rule).
    QObject::connect(zone, &plateforme::ZoneNumerique::jugement, zone, [zone] { RefuserDeriveesInfinies(zone); });
}

double LireNombreEntre(plateforme::ZoneNumerique* zone, double minimum, double maximum)
{
    if (!zone) vb::Lever(91);
    const QString precedent = zone->textePrecedent();
    const bool tape = zone->text() != precedent;
    const double v = LireNombre(zone);
    // A text put back as no number has been said already.
    if (!tape || (v >= minimum && v <= maximum) || zone->text() == precedent) return v;
    double avant = 0;
    if (zone->saisieEnCours()) {
        plateforme::Essayer([&] { avant = vb::CDbl(precedent); });
        return avant;
    }
    const QString motif = QStringLiteral("#0.###");
    plateforme::BoiteMessage(QStringLiteral("Valeur hors limites (entre ") + plateforme::FormaterNombre(minimum, motif) +
                             QStringLiteral(" et ") + plateforme::FormaterNombre(maximum, motif) +
                             QStringLiteral(")"));
    zone->Refuser(precedent);
    plateforme::Essayer([&] { avant = vb::CDbl(LireValeur(zone)); });
    return avant;
}

double ValeurAffichee(plateforme::ZoneNumerique* zone, double reglage)
{
    if (!zone) return reglage;
    AfficherValeur(zone, reglage);
    bool lu = false;
    const double v = QLocale().toDouble(zone->text(), &lu);
    return lu && std::isfinite(v) ? v : reglage;
}

void AfficherPrimaire(QLabel* etiquette, plateforme::ZoneNumerique* zone, double facteur)
{
    if (!etiquette || !zone) return;
    plateforme::Essayer([&] {
        const double lu = vb::CDbl(LireValeur(zone));
        if (!DeriveesFinies(lu)) return; // refused once confirmed
        const double v = vb::Verifier(lu * facteur);
        etiquette->setText(plateforme::FormaterNombre(v, zone->motif()));
    });
}

void LierPrimaire(plateforme::ZoneNumerique* zone, QLabel* etiquette, std::function<double()> facteur)
{
    QObject::connect(zone, &QLineEdit::textChanged, etiquette,
                     [zone, etiquette, facteur] { AfficherPrimaire(etiquette, zone, facteur()); });
}

void BornerZone(plateforme::ZoneNumerique* zone, double minimum, double maximum)
{
    plateforme::Essayer([&] {
        const double v = LireNombre(zone);
        if (v > maximum) AfficherValeur(zone, maximum);
        else if (v < minimum) AfficherValeur(zone, minimum);
    });
}

void DefinirOption(QRadioButton* bouton, bool selectionne)
{
    if (!bouton || bouton->isChecked() == selectionne) return;
    if (selectionne) {
        bouton->setChecked(true);
    } else {
        const bool exclusif = bouton->autoExclusive();
        bouton->setAutoExclusive(false);
        bouton->setChecked(false);
        bouton->setAutoExclusive(exclusif);
    }
}

void ChargerCase(QCheckBox* caseACocher, bool cochee)
{
    if (!caseACocher) return;
    const QSignalBlocker b(caseACocher);
    caseACocher->setChecked(cochee);
}

void ChargerOption(QRadioButton* bouton, bool selectionne)
{
    if (!bouton) return;
    std::vector<std::unique_ptr<QSignalBlocker>> bloqueurs;
    if (QWidget* groupe = bouton->parentWidget())
        for (QRadioButton* b : groupe->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            bloqueurs.push_back(std::make_unique<QSignalBlocker>(b));
    else
        bloqueurs.push_back(std::make_unique<QSignalBlocker>(bouton));
    DefinirOption(bouton, selectionne);
}

double ValeurPrimaireAffichee(plateforme::ZoneNumerique* zone, double reglageHT, double rapport)
{
    if (!zone) return reglageHT;
    const double bt = vb::Diviser(reglageHT, rapport);
    const double v = ValeurAffichee(zone, bt);
    return v == bt ? reglageHT : vb::Verifier(v * rapport);
}

void AfficherReglageBTHT(plateforme::ZoneNumerique* zone, double& bt, double& ht, double facteur)
{
    const double avant = bt;
    AfficherReglage(zone, bt);
    // An HT value that no longer follows the BT one (the BT raised after its HT was taken) follows
    // the box too; one held as a Single beside its BT is kept.
    const double suivi = vb::Verifier(bt * facteur);
    if (bt != avant || std::fabs(ht - suivi) > 1e-6 * std::max(std::fabs(suivi), 1e-3)) ht = suivi;
}
