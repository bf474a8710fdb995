// The user's keyboard and mouse on the X lane: keys and buttons given to the X server through its
// test extension, which sends them where it sends a user's, to the window it has focused or the one
// under the pointer, its window manager seeing them first.
#pragma once
#include <QPoint>
#include <QString>
#include <cstdint>

class QWidget;

namespace support::serveur {

// True on an X server with its test extension: the keys and clicks go through it.
bool Actif();
// A key of Qt's pressed or released on the server's keyboard; false when no key of its keyboard
// gives it (nothing sent).
bool Touche(int touche, bool appui);
// Each character typed by the key of the server's keyboard that gives it, Shift held around it when
// the character is on the key's second level; false, nothing sent, when a character has no key.
bool Texte(const QString& texte);
// That point of a top-level window on the screen, where the server has the window now (its manager
// may have moved it since Qt last heard).
QPoint Position(QWidget* fenetre, QPoint point);
// Where a click at that point of a top-level window goes: once the server shows the window (mapped,
// with every window around it) and has that point of it under the pointer there (its manager has
// placed it, nothing covers it), the point on the screen, read from the server's geometry at that
// moment. Waits 5 seconds at most: then false, the test failing as for a wait of the window system.
bool Viser(QWidget* fenetre, QPoint point, QPoint& global);
// The pointer moved to that point of the screen; a button pressed or released there (the server's
// numbers: 1 the left one, 3 the right one).
void Pointer(QPoint global);
void Bouton(bool appui, int bouton = 1);
// The presses of the pointer's button the program has had, and the top-level window of the program
// the one of that rank (from 1) went to (none when it went to no window of the program's, or is
// too old to be kept).
uint32_t Appuis();
QWidget* FenetreDeLAppui(uint32_t rang);
// Waits until the program has taken all the server sent it up to now (the server keeps the order of
// what it sends): false, the test failing as for a wait of the window system, when it has not in 5
// seconds.
bool Attendre();

} // namespace support::serveur
