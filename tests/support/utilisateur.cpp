#include "support/utilisateur.h"
#include "support/modaux.h"
#include "relays/commun/feuille.h"
#include "etude/etat.h"
#include "support/serveurx.h"
#include "support/support.h"
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace support {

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
            f->Command1->click();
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
            b->click();
            return;
        }
    }
}

namespace {
template <class T> T* Porteur(QAction* a)
{
    for (QObject* o : a->associatedObjects())
        if (auto* t = qobject_cast<T*>(o)) return t;
    return nullptr;
}
} // namespace

void ChoisirAuMenu(QAction* element)
{
    const QString nom = element->text().remove('&');
    const QPointer<QMenu> menu = Porteur<QMenu>(element);
    QMenuBar* barre = menu ? Porteur<QMenuBar>(menu->menuAction()) : nullptr;
    if (!barre || !barre->window()->isVisible() || !barre->isVisible()) {
        ADD_FAILURE() << "« " << nom.toStdString() << " » n'est dans aucun menu d'une barre à l'écran : rien n'est choisi";
        return;
    }
    const QString titre = menu->title().remove('&');
    if (!menu->menuAction()->isVisible() || !menu->menuAction()->isEnabled() || !element->isVisible() || !element->isEnabled()) {
        ADD_FAILURE() << "« " << titre.toStdString() << " > " << nom.toStdString()
                      << " » caché ou grisé, que l'utilisateur ne peut pas choisir : rien n'est choisi";
        return;
    }
    // The title's click opens the list, which stays open once the button is released.
    Cliquer(barre, Qt::NoModifier, barre->actionGeometry(menu->menuAction()).center());
    if (!QTest::qWaitFor([&] { return !menu || menu->isVisible(); }, 5000) || !menu) {
        if (menu) AttenteExpiree(QString("le menu « %1 » ne s'est pas ouvert en 5 s").arg(titre));
        return;
    }
    const QPoint point = menu->actionGeometry(element).center();
    if (!serveur::Actif()) {
        QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, point);
        QApplication::processEvents();
        return;
    }
    // A list that opens takes the pointer, never the activation: aimed at where the server shows it.
    QPoint cible;
    if (!serveur::Viser(menu, point, cible)) return;
    serveur::Pointer(cible);
    serveur::Bouton(true);
    serveur::Bouton(false);
    serveur::Attendre();
}

} // namespace support
