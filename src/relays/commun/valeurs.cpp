/*
 * Moves numbers between settings and their boxes so that a setting ends up equal to the rounded
 * text the user sees, and keeps the paired primary values in step with it. ValeurAffichee does the
 * write and read-back that the BT and HT variants build on. The Charger functions set option
 * buttons and check boxes with their signals blocked.
 */
#include "relays/commun/valeurs.h"
#include "plateforme/erreurs.h"
#include "line/controles.h"
#include "etude/etat_ligne.h"
#include "plateforme/vb.h"
#include <QLocale>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

double ValeurAffichee(plateforme::ZoneNumerique* zone, double reglage)
{
    if (!zone) return reglage;
    AfficherValeur(zone, reglage);
    bool lu = false;
    // The text is read back, not the number: 12.4 under the pattern ##0 comes back as 12.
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

void DefinirOption(QRadioButton* bouton, bool selectionne)
{
    if (!bouton || bouton->isChecked() == selectionne) return;
    if (selectionne) {
        bouton->setChecked(true);
    } else {
        const bool exclusif = bouton->autoExclusive();
        // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is
        // lifted for the change and then restored.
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
    // Checking a button unchecks its sibling, which would signal too; the whole group is muted
    // until the blockers go out of scope on return.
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
    // An unrounded value returns the HT setting itself, free of the error of dividing and
    // multiplying back. HT 100 with ratio 3 and one decimal shows 33.3 and becomes 99.9.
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
