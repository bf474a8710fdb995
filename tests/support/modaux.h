// Answering the modal windows and noting the message boxes, as the tests and the benchmarks do it
// (no test framework here: the benchmarks use it too).
#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

namespace support {

// True when the X server gives the keyboard to that window: its window manager has activated it. Qt
// holds a window active as soon as it has asked for that (it hears its own request), so that a box
// closed meanwhile is one the server never brought to the front, and the window under it, which
// kept the server's focus, is never activated again. Always true off X.
bool AuClavierDuServeur(QWidget* fenetre);

// Answers the next modal windows, in order, by clicking the button with that caption
// (with or without its '&'). Nested modal windows are answered as they come.
void RepondreAuProchainModal(const QString& legende);
void RepondreAuxProchainsModaux(const QStringList& legendes);
// Runs an action on the next modal window (to type into it, check it...), instead of a click.
void AgirSurProchainModal(std::function<void(QWidget*)> action);
// Closes the next modal window as the user closes it: a mouse press and release on its button with
// that caption, its text noted among the message boxes'. Nothing makes a window active: the box's
// closing is left to do it (the tests of the platform's boxes, shown with their interception off).
void CliquerAuProchainModal(const QString& legende);
// True when every queued answer was used.
bool ReponsesEpuisees();
// True while an answer is queued, or while the last one acts on that window (a dialog it fills in).
bool ReponseAttendue(QWidget* modal);
void OublierReponses();

// The platform's plain message box notes its text instead of showing itself.
void InstallerInterceptionBoites();
// Texts shown by the platform's plain message box since the last call (and those of the windows
// FermerLesModauxImprevus closed).
QStringList BoitesMessagesVues();

// From now on a modal window that comes while no answer is queued is closed at once, never waited
// on: its text noted among the message boxes', then its cancelling button clicked (or its only
// button), and the window hidden if it is still shown.
void FermerLesModauxImprevus();

// A wait for the window system that ran out (a window never activated, never brought to the front):
// said through the handler the tests set, which fails the test and marks it so (scripts/test may
// run such a test once more); without one (the benchmarks) written on the error output.
void AttenteExpiree(const QString& quoi);
extern std::function<void(const QString&)> signalerAttenteExpiree;

// The user's left press on the window, near its corner where no control is, posted as the window
// system queues one: delivered after the events queued before it.
void PosterAppui(QWidget* fenetre);

} // namespace support
