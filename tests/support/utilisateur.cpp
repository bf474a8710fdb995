#include "support/utilisateur.h"
#include "support/modaux.h"
#include "relays/commun/feuille.h"
#include "etude/etat.h"
#include <QAbstractButton>
#include <QApplication>

namespace support {

namespace {
// Clicked as the answers click (cliquerBouton): the user's click.
void CliquerBouton(QAbstractButton* b)
{
    if (cliquerBouton) cliquerBouton(b);
    else b->click();
}
} // namespace

Utilisateur::Utilisateur()
{
    QObject::connect(&minuterie, &QTimer::timeout, [this] { Regarder(); });
    minuterie.start(5);
}

void Utilisateur::Regarder()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    if (auto* f = qobject_cast<FeuilleReglages*>(modal)) {
        // Left open once its opening is over: OK, as the user does.
        if (modal != formulaire) {
            formulaire = modal;
            attente = 0;
        } else if (++attente == 5 && f->Command1) {
            if (avantOK) avantOK();
            CliquerBouton(f->Command1);
        }
        return;
    }
    if (modal == dernier) return; // still closing
    // A window the test answers itself is left to it: closed by its first button, a dialog being
    // filled in would close under the test's keys.
    if (ReponseAttendue(modal)) return;
    // The platform's box shown for real on an X server is noted and closed as it comes already.
    if (modal->property("morveline_utilisateur").toBool()) return;
    dernier = modal;
    ++messages;
    textes << texteMessage;
    if (messages > Borne && !boucle) {
        boucle = true;
        if (auto* f = qobject_cast<FeuilleReglages*>(formulaire.data())) f->Decharger();
    }
    for (QAbstractButton* b : modal->findChildren<QAbstractButton*>()) {
        if (b->isVisible() && b->isEnabled()) {
            CliquerBouton(b);
            return;
        }
    }
}

} // namespace support
