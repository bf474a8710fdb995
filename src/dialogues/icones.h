// The pictures of the message boxes and the maker's mark, drawn by the program itself.
#pragma once
#include <QPixmap>
#include <cstdint>

class QPushButton;
class QWidget;

// 1 stop sign, 2 no-entry sign, 3 warning triangle, 4 pointing hand, 5 diskette, 6 key, 7 note sheet;
// any other number gives an empty picture.
QPixmap IconeMessage(int16_t numero);
// The logo of the about box.
QPixmap LogoMorveline(int cote);
// The maker's mark shown by the three boxes: "VDN" on dark blue in the upper left corner and a red
// line across the top of the window at 360 twips.
void PoserMarqueFabricant(QWidget* feuille);

// The pictures of the plot windows' buttons: 0 pointer, 1 text, 2 free hand, 3 eraser, 4 circle,
// 5 straight line, 6 points, 7 named points, 8 dotted circles, 9 print, 10 diagnostics; and a flat button
// (no focus) carrying one of them, 11 being the diskette.
QPixmap Icone(int numero);
QPushButton* BoutonIcone(QWidget* parent, int icone, bool bascule = false);
