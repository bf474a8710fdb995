#include "relays/commun/valeurs.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"
#include "shell/routines.h"

double LireNombre(plateforme::ZoneNumerique* zone) { return vb::CDbl(LireValeur(zone)); }

void AfficherPrimaire(QLabel* etiquette, plateforme::ZoneNumerique* zone, double facteur)
{
    if (!etiquette || !zone) return;
    plateforme::Essayer([&] {
        const double v = vb::Verifier(vb::CDbl(LireValeur(zone)) * facteur);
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
