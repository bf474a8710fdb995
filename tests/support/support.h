// What many tests need: the working folder, the database, answering modal boxes.
#pragma once
#include "support/modaux.h"
#include <QList>
#include <QObject>
#include <QPointer>
#include <QPair>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QtCore/qnamespace.h>
#include <functional>

class FeuilleReglages;
class QAction;
class QComboBox;
class QProcess;
class QWidget;

namespace support {

// The test's working folder (fresh for each test process, holding a new bd1.db and no MORV.INI).
QString DossierTest();

// Creates bd1.db from the project's schema in the folder (replacing one that is there).
void CreerBase(const QString& dossier);

// A left click at the middle of a control (or at that point of it), as the mouse gives it (press then
// release, the modifiers' keys held around it): a control that takes the focus on a click gets it,
// then the events it posted. On an X server the click goes through the server, to the window under
// the pointer.
void Cliquer(QWidget* controle, Qt::KeyboardModifiers modificateurs = Qt::NoModifier, QPoint point = QPoint(-1, -1));
// A right click at the middle of a control, as the mouse gives it (press then release); on an X
// server through the server.
void CliquerDroit(QWidget* controle);
// A double click at the middle of a control, as the mouse gives it: on an X server two clicks
// within the double-click time, else the first click, the second press as a double click and its
// release.
void DoubleCliquer(QWidget* controle);
// A click on an option button's round mark (its middle may lie beyond its caption).
void CliquerOption(QWidget* option);
// Clicks the first visible button of a message or question box that goes on ("Continuer", "OK",
// "Oui"); false when it has none.
bool Continuer(QWidget* boite);
// One key pressed and released, with the text it types, by the user on that control, as a keyboard
// gives it: the modifiers' own presses first (Shift, Control, Alt), their releases after the key's.
// The keys go to the focus widget, which must be that control (or a part of it), else the test fails;
// on an X server they go through the server, to the window it has focused.
void Touche(QWidget* controle, int touche, Qt::KeyboardModifiers modificateurs, const QString& texte);

// A page key of a settings form as the user types it, Shift held before the letter, after the
// Alt-click on the form's surface that the form asks first (the focus on its OK).
void ToucheDePageApresClicAvecAlt(FeuilleReglages* f, int touche, const QString& lettre);

// A button's keyboard shortcut shows the button pressed, then clicks it a moment later: waits until
// no button is held pressed so, its click done (5 seconds at most: then the test fails as for a wait
// of the window system), and lets what follows run.
void AttendreClicsDesRaccourcis();

// The user acts on a window once it has come to the front: waits until the window of that control
// is the active one (at once offscreen; on an X server when its window manager has activated it, 5
// seconds at most). Nothing is asked of the window: when it is still not active, false, and the test
// fails saying so (AttenteExpiree).
bool AttendreActivation(QWidget* fenetre);
// The window shown, then waited for as above.
void Montrer(QWidget* fenetre);
// The window shown as the user first sees it: once it is painted (5 seconds at most; a test
// failure when it never is), what its first paint leads to (a box said in front of it) let run.
void MontrerPeinte(QWidget* fenetre);

// Gives a control the keyboard focus as the user's click would, the focus events delivered, once its
// window is in front (AttendreActivation); a window loaded and never shown is shown first.
void Focaliser(QWidget* controle);

// Where the keys pressed now go: the control that has the focus; with none, a control of no window,
// where they are lost as on a desktop whose windows have no focus.
QWidget* Focalise();

// Why the keys pressed now would not go into the page in front of that window: no focus, the focus
// in another window, on a control hidden, disabled or covered by another, or outside the page (its
// tab, when given, counts as the page's). Empty when they would.
QString FocusHorsDeLaPage(QWidget* fenetre, QWidget* page, QWidget* onglet = nullptr);

// The box gets the focus as by a click, its whole text selected and replaced by what is typed: the
// keys go to the focus widget, which must be that box.
void Taper(QWidget* zone, const QString& texte);
// Characters typed one after the other where the focus is now, as the user types on without a click
// (on an X server through the server, to the window it has focused); the focus must be in that box
// when one is given, else the test fails.
void TaperALaSuite(const QString& texte, QWidget* zone = nullptr);

// The window of a control the test support acts on, followed across the events its steps let run.
// One closed under it (hidden, or destroyed) fails the test in words naming the window and the step,
// once; a window hidden that way is kept until the test ends, so that nothing acts on it freed.
class FenetreSuivie : public QObject {
public:
    explicit FenetreSuivie(QWidget* controle);
    ~FenetreSuivie() override;
    // True while the window is open; once it is closed, false, and the test has failed:
    // "« Valeurs Réseau » fermée pendant <etape>".
    bool Ouverte(const QString& etape);
    // The same, and the control acted on is there still (null: destroyed, the test fails).
    bool Ouverte(const QString& etape, const QObject* controle);

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;

private:
    bool Fermee() const;
    QPointer<QWidget> fenetre;
    // Compared only, never followed: the window may be gone.
    const void* adresse;
    QString nom;
    bool montree = false;
    bool dite = false;
};

// A list-only box: the focus comes, the user picks the entry (which must be there).
void Choisir(QComboBox* liste, const QString& texte);

// A wait for the window system that ran out fails the test and marks it for scripts/test (a file named
// after the test in the folder MORVELINE_MARQUES_ATTENTE gives) when it is the test's first failure,
// its own or a child program's (DemarrerTestEnfant).
void InstallerMarqueDesAttentes();

// Starts this test program on that one test (Suite.Nom) as a child process, another program, with
// the given environment variables added, on this process's platform (offscreen, or xcb on an X
// server of its own).
void DemarrerTestEnfant(QProcess& enfant, const QString& test, const QList<QPair<QString, QString>>& variables);
// Waits until the child has written that line on its output (its test framework writes before it);
// false when it ended or said nothing more for 30 seconds first.
bool AttendreLigneEnfant(QProcess& enfant, const QByteArray& ligne);

// A file or folder that nobody may write, root included (the immutable attribute), for the
// object's life. Posee() is false when the file system does not allow it.
class Immuable {
public:
    explicit Immuable(const QString& chemin);
    ~Immuable();
    Immuable(const Immuable&) = delete;
    Immuable& operator=(const Immuable&) = delete;
    bool Posee() const { return posee_; }

private:
    QString chemin_;
    bool posee_ = false;
};

// Files of this process take no more than that many bytes, for the object's life, as on a full
// disk: a write past it fails (SIGXFSZ ignored) instead of ending the process.
class LimiteTailleFichiers {
public:
    explicit LimiteTailleFichiers(long long octets);
    ~LimiteTailleFichiers();
    LimiteTailleFichiers(const LimiteTailleFichiers&) = delete;
    LimiteTailleFichiers& operator=(const LimiteTailleFichiers&) = delete;

private:
    long long ancienne_ = -1;
};

} // namespace support
