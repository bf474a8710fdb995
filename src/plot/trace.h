// The plot area: once-per-study set-up, graduated axes, zooms, mouse pointer, and the conversions
// between plot ohms and paper millimetres used by the print replay.
#pragma once
#include <QString>
#include <cstdint>

class QFrame;
class QLabel;
class QMenu;
class QWidget;

namespace plateforme {
class ZoneImage;
}

// A window's plot area: the sunken panel (120 twips from the left, `haut` from the top, 8400 twips
// square), the white picture filling it, and the pointer's coordinates label over it, hidden.
struct ZoneTraceFenetre {
    QFrame* panneau;
    plateforme::ZoneImage* image;
    QLabel* coordonnees;
};
ZoneTraceFenetre CreerZoneTrace(QWidget* fenetre, double haut);

void InitialiserTrace();
void AjusterEchelleInitiale();   // view fitted to the load area, then the axes
void TracerAxes();               // clears the plot, its lists and labels, then draws the axes
void TracerAxesSuperposition();
void ZoomerAvant();              // halves the view around the origin, then the axes
void ZoomerArriere();            // doubles it
void ZoomerCarre(float x, float y); // square view from the gesture origin, then redraw
void TracerCadreZoom(float x, float y, int32_t couleur);
// One mouse move of a drawing gesture held down on a plot: the free-hand pen or the eraser draws
// from the last point, the circle, line and zoom tools move their rubber band (exclusive-or, red);
// the last point then follows the pointer.
void PoursuivreGeste(plateforme::ZoneImage* img, float& dernierX, float& dernierY, double x, double y,
                     int32_t couleurStylo, int16_t styleStylo, int16_t largeurStylo);
// The left button pressed on a plot: the gesture starts (the pointer beeps, the circle, line and
// zoom tools take their origin and draw exclusive-or).
void CommencerGeste(plateforme::ZoneImage* img, int16_t& gesteEnCours, double x, double y);
// The left button released: the text tool places a text, the circle and line tools add their
// element, the zoom tool applies its square. True when the zoom tool was the one released.
bool TerminerGeste(plateforme::ZoneImage* img, float dernierX, float dernierY, double x, double y,
                   int32_t couleurStylo, int16_t styleStylo, int16_t largeurStylo);
// A button pressed on a plot: an open text is closed, the right button opens the zoom menu
// where the pointer is, the left one starts a gesture; the last point is the pointer's.
void AppuyerSurTrace(plateforme::ZoneImage* img, QMenu* menuZoom, int bouton, int16_t& gesteEnCours,
                     float& dernierX, float& dernierY, double x, double y);
// The pointer's coordinates over a plot, shown while Shift is held.
void MontrerCoordonnees(QLabel* coordonnees, const QString& texte, bool visible);
// The status line's help for the plot area under the pointer, by tool.
QString AideZoneTrace();
void ChoisirPointeurSouris();

// Sets zoneTrace's view (left, top, width, height), skipping a zero extent as the picture does.
void DefinirVue(double gauche, double haut, double largeur, double hauteur);

double EchellePapier(); // millimetres of paper per ohm
double XTraceVersPapier(double x);
double YTraceVersPapier(double y);
double XPapierVersTrace(double x);
double YPapierVersTrace(double y);
inline double XTraceVersEcran(double x) { return x; }
inline double YTraceVersEcran(double y) { return y; }
