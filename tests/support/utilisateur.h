// The user in front of the screen while a settings form opens: closes each message that no queued
// answer waits for with its first button, and leaves a settings form left open with its OK. Past a
// bound the form is looping: the user unloads it.
#pragma once
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>

class QAction;

namespace support {

class Utilisateur {
public:
    static constexpr int Borne = 30;

    Utilisateur();
    int messages = 0;
    bool boucle = false;
    // The text of each message window closed (texteMessage when it came).
    QStringList textes;
    // Run when the user is about to press the OK of a form left open: the form as it opened.
    std::function<void()> avantOK;

private:
    void Regarder();
    QTimer minuterie;
    QPointer<QWidget> dernier, formulaire;
    int attente = 0;
};

// An item of a window's menus chosen as the user chooses it: a click on its menu's title in the
// window's menu bar, then one on the item in the list that opens (on an X server both through the
// server). An item the user cannot reach (no menu bar of a window on the screen, hidden, disabled)
// is not chosen: the test fails saying so.
void ChoisirAuMenu(QAction* element);

} // namespace support
