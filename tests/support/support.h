// What many tests need: the working folder, the database, answering modal boxes.
#pragma once
#include <QString>
#include <QStringList>
#include <QtCore/qnamespace.h>
#include <functional>

class QComboBox;
class QWidget;

namespace support {

// The test's working folder (fresh for each test process, holding a new bd1.db and no MORV.INI).
QString DossierTest();

// Creates bd1.db from the project's schema in the folder (replacing one that is there).
void CreerBase(const QString& dossier);

// Answers the next modal windows, in order, by clicking the button with that caption
// (with or without its '&'). Nested modal windows are answered as they come.
void RepondreAuProchainModal(const QString& legende);
void RepondreAuxProchainsModaux(const QStringList& legendes);
// Runs an action on the next modal window (to type into it, check it...), instead of a click.
void AgirSurProchainModal(std::function<void(QWidget*)> action);
// True when every queued answer was used.
bool ReponsesEpuisees();
void OublierReponses();

// A left click at the middle of a control, as the mouse gives it (press then release, with the
// keyboard modifiers held), then the events it posted.
void Cliquer(QWidget* controle, Qt::KeyboardModifiers modificateurs = Qt::NoModifier);
// A click on an option button's round mark (its middle may lie beyond its caption).
void CliquerOption(QWidget* option);
// Clicks the first visible button of a box that goes on ("Continuer", "OK" or "Oui"); false when
// it has none.
bool Continuer(QWidget* boite);
// One key pressed and released on a control, with the text it types.
void Touche(QWidget* controle, int touche, Qt::KeyboardModifiers modificateurs, const QString& texte);

// Gives a control the keyboard focus as the user's click would: its window made the active one
// first (a window not active yet only notes the focus for later), then the focus events delivered.
void Focaliser(QWidget* controle);

// The box gets the focus as by a click, its whole text selected and replaced by what is typed.
void Taper(QWidget* zone, const QString& texte);

// A list-only box: the focus comes, the user picks the entry (which must be there).
void Choisir(QComboBox* liste, const QString& texte);

// Texts shown by the platform's plain message box since the last call.
QStringList BoitesMessagesVues();

} // namespace support
