/*
 * Routes the platform's messages through one filter, then to the test hook or a modal box.
 * Openings form a stack linked through the innermost one, which the filter walks to drop repeats.
 * Stops and untrapped errors end in that same path.
 */
#include "plateforme/erreurs.h"
#include "plateforme/fenetres.h"
#include <QMessageBox>
#include <utility>

namespace plateforme {

namespace {
MessagesDeLOuverture* ouvertureEnCours = nullptr;
}

MessagesDeLOuverture::MessagesDeLOuverture(const QSet<QString>& dits) : englobante(ouvertureEnCours), ditsJuste(dits)
{
    ouvertureEnCours = this;
}

// Openings must end in the reverse order of their start, or this restores the wrong one.
MessagesDeLOuverture::~MessagesDeLOuverture() { ouvertureEnCours = englobante; }

bool MessagesDeLOuverture::AMontrer(const QString& texte)
{
    MessagesDeLOuverture* o = ouvertureEnCours;
    if (!o) return true;
    bool dit = o->ditsJuste.contains(texte);
    for (MessagesDeLOuverture* e = o; e; e = e->englobante) {
        // Tested before the insert below, which would otherwise make every text a repeat of
        // itself. Left-out texts are noted too.
        dit = dit || (e->redites && e->montres.contains(texte));
        e->montres.insert(texte);
    }
    return !dit;
}

HorsDesOuvertures::HorsDesOuvertures() : enCours(std::exchange(ouvertureEnCours, nullptr)) {}

HorsDesOuvertures::~HorsDesOuvertures() { ouvertureEnCours = enCours; }

void BoiteMessage(const QString& texte, const QString& titre)
{
    if (!MessagesDeLOuverture::AMontrer(texte)) return;
    if (interceptionBoiteMessage) {
        interceptionBoiteMessage(texte, titre);
        return;
    }
    QMessageBox boite(QMessageBox::NoIcon, titre.isEmpty() ? QStringLiteral("MORVELINE") : titre, texte,
                      QMessageBox::Ok);
    PreparerBoiteDevant(&boite);
    const ActivationRendue activation;
    boite.exec();
}

namespace {
uint64_t arrets = 0;
}

void SignalerArret(const QString& texte, const QString& titre)
{
    // Counted even when the box is left out as a repeat: QuitterSaisie compares this count before
    // and after an exit.
    ++arrets;
    BoiteMessage(texte, titre);
}

// Number 12 gives " erreur12".
void SignalerArret(int32_t numeroProcedure) { SignalerArret(QStringLiteral(" erreur") + QString::number(numeroProcedure)); }

uint64_t NombreArrets() { return arrets; }

void SignalerErreurNonPiegee(int32_t numero, const QString& texte)
{
    codeErreur = numero;
    BoiteMessage(QStringLiteral("Erreur d'exécution '") + QString::number(numero) + QStringLiteral("' :\n\n") + texte);
}

} // namespace plateforme
