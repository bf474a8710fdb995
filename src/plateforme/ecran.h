// Screen facilities: twips placement, fonts, mouse pointer, pending events, screen size.
#pragma once
#include <QFont>
#include <QRect>
#include <QString>

class QWidget;

namespace plateforme {

constexpr int TwipsParPixel = 15; // at 96 dpi

inline int Pixels(double twips) { return static_cast<int>(twips / TwipsParPixel + 0.5); }
inline double Twips(int pixels) { return pixels * static_cast<double>(TwipsParPixel); }

// Positions and sizes as the forms' tables give them, in twips.
void Placer(QWidget* controle, double gauche, double haut, double largeur, double hauteur);

// "MS Sans Serif", "Small Fonts", "Arial", "Times New Roman", "Courier New", "Symbol" mapped onto
// installed fonts.
QFont Police(const QString& nom, double points, bool gras = false, bool italique = false);
QString FamillePolice(const QString& nom);

// Text written in the Symbol font (W for the ohm sign...) turned into its Unicode signs.
QString TexteSymbole(const QString& texte);

// Mouse pointer: the hourglass and back. SablierAffiche() tells whether the hourglass is shown.
void AfficherSablier();
void RestaurerPointeur();
bool SablierAffiche();

// Processes pending window events (the original's DoEvents).
void PatienterEvenements();

QRect TailleEcran();

// Numbers (decimal comma) and dates read and written the French way, whatever the machine's locale:
// every number box, report and header takes the process's default locale.
void AdopterLocaleFrancaise();

// Qt's own texts (stock buttons, the colour chooser) in French, as the rest of the program;
// false when the translation files are not installed (the texts then stay in English).
bool ChargerTraductionsQt();

} // namespace plateforme
