/*
 * Prepares the plot picture zoneTrace, draws its graduated axes, changes its view and turns mouse
 * gestures into drawn elements. A gesture passes through AppuyerSurTrace, PoursuivreGeste and
 * TerminerGeste in that order: the press fixes the origin and the drawing mode, a move starts from
 * the last point left by the call before it, and the release takes off the rubber band and records
 * the element. Points, segments, arcs and labels sit in shared lists counted from 1, which
 * InitialiserTrace empties before the axes are added again. The vertical scale runs upwards, so
 * views are set with a negative height. The paper conversions read this same view.
 */
#include "plot/trace.h"
#include "plateforme/surface.h"
#include "plot/caracteristique.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "plot/etiquettes.h"
#include "plateforme/ecran.h"
#include "plateforme/erreurs.h"
#include "etude/etat.h"
#include <QApplication>
#include <QBitmap>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QCursor>
#include <QPainter>
#include <QPixmap>
#include <cmath>

#include "data/chargement.h"
#include "plateforme/imprimante.h"
#include "print/etat.h"

#include "plot/zonetransit.h"

namespace {

bool Fini(double x) { return std::isfinite(x); }

// A picture refuses a zero or undefined extent; what was set before stays.
void DefinirGauche(double v) { if (zoneTrace && Fini(v)) zoneTrace->DefinirScaleLeft(v); }
void DefinirHaut(double v) { if (zoneTrace && Fini(v)) zoneTrace->DefinirScaleTop(v); }
void DefinirLargeur(double v) { if (zoneTrace && Fini(v)) zoneTrace->DefinirScaleWidth(v); }
void DefinirHauteur(double v) { if (zoneTrace && Fini(v)) zoneTrace->DefinirScaleHeight(v); }

void TracerAxesFenetreCourante()
{
    if (modeSuperposition) TracerAxesSuperposition();
    else TracerAxes();
}

// The height of a text in the plot's vertical scale, which runs upwards: counted negative.
double HauteurTexteVerticale(const QString& texte)
{
    const double h = zoneTrace->TextHeight(texte);
    // With a ScaleHeight of -240, a text 6 high counts as -6.
    return zoneTrace->ScaleHeight() < 0 ? -h : h;
}

// The step of the ticks for the view's smaller extent; false when it would not fit 16 bits.
bool CalculerPas(double largeur, double hauteur, int16_t& pas)
{
    const double e = std::fabs(hauteur) > std::fabs(largeur) ? largeur : hauteur;
    const double nReel = std::floor(std::fabs(e / 10) + 0.5);
    // The test is made on the double, because converting too large a value to int is undefined. On
    // false, pas keeps its former value and TracerAxesCommun goes on with that one.
    if (!Fini(nReel) || nReel > 32767) return false;
    const int n = static_cast<int>(nReel);
    if (n < 2) {
        pas = 1;
        return true;
    }
    // The step is about a tenth of the extent, rounded to a multiple of c, and c grows with n to
    // keep the values round. A 600 by 600 view gives n = 60, c = 25 and floor(60 / 25 + 0.5) = 2,
    // so a step of 50. For n = 2 the rounding gives 0, which becomes a step of 1.
    const int c = n <= 7 ? 5 : n <= 59 ? 10 : n <= 149 ? 25 : n <= 599 ? 100 : n <= 1499 ? 250 : 1000;
    const double p = std::floor(static_cast<double>(n) / c + 0.5) * c;
    if (p > 32767) return false;
    pas = p == 0 ? 1 : static_cast<int16_t>(p);
    return true;
}

// One tick: its cross, and its value beside it unless it is the origin.
void TracerGraduation(double r, double x, double valeur)
{
    AjouterPointTrace(r, x);
    // The list keeps the tick where it is drawn, also beyond the +-1000 ohm bound.
    Complexe& p = pointsTraces[nbPointsTraces];
    // The polar form has to follow the restored re, and dernierPoint has to be copied again,
    // because the cross is drawn from dernierPoint and not from the list.
    if (p.re != r) {
        p.re = r;
        CartesienVersPolaire(p);
        dernierPoint = p;
    }
    TracerCroix(dernierPoint, zoneTrace->ForeColor, false);
    if (valeur != 0) AjouterEtiquetteCentree(QString::number(static_cast<qint64>(valeur)));
}

// The ticks of one run from 0 towards its end, kept to those inside the view [mini, maxi].
void TracerRun(bool surR, double sens, double fin, double mini, double maxi)
{
    const double pas = pasGraduation;
    // A run whose end lies on the other side of 0 has no ticks: in a view from R = 100 to 500, the
    // negative run receives fin = 100 and stops here.
    if (pas <= 0 || sens * fin < 0) return;
    // Values sens*k*pas for k = 0, 1, ... up to the run's end, inside the view.
    const double kFin = std::floor(std::fabs(fin) / pas);
    // Starting at the first multiple inside the view avoids stepping up from 0. With a step of 40
    // and a view from 100 to 500, k goes from ceil(2.5) = 3 to floor(12.5) = 12, so the ticks run
    // from 120 to 480.
    double kDebut = 0;
    if (sens > 0 && mini > 0) kDebut = std::ceil(mini / pas);
    if (sens < 0 && maxi < 0) kDebut = std::ceil(-maxi / pas);
    // Bounds the drawing when the step is tiny against this axis, as in a view much wider than
    // high, where the step comes from the height. Counting k as a double also avoids an integer
    // overflow for a huge kFin.
    constexpr double MAXI_GRADUATIONS = 1000;
    for (double k = kDebut; k <= kFin && k - kDebut < MAXI_GRADUATIONS; ++k) {
        const double v = static_cast<float>(sens * k * pas);
        if (v < mini || v > maxi) continue;
        if (surR) TracerGraduation(v, 0, v);
        else TracerGraduation(0, v, v);
    }
}

// Relies on AjouterEtiquette leaving compteurTextes at the index of the new label. The result is
// null when no label array is current or the element is not loaded, so callers test it.
Etiquette* NouvelleEtiquette(const QString& texte)
{
    AjouterEtiquette(texte);
    TableauEtiquettes* t = TableauEtiquettesCourant();
    return t ? (*t)[compteurTextes] : nullptr;
}

void TracerAxesCommun()
{
    // The set-up must come first: it empties the picture, the lists and the labels, and it may go
    // through AppliquerVueEnregistree, so the extents are read after it.
    plateforme::Essayer([] { InitialiserTrace(); });
    if (!zoneTrace) return;
    const double L = zoneTrace->ScaleLeft(), T = zoneTrace->ScaleTop();
    const double W = zoneTrace->ScaleWidth(), H = zoneTrace->ScaleHeight();
    const int32_t avantPlan = zoneTrace->ForeColor;

    // Both axes span the whole view, even beyond +-1000 ohms.
    Complexe a, b;
    a.re = L;
    b.re = L + W;
    AjouterSegment(a, b, avantPlan, 0, 1);
    TracerSegment(dernierSegment, false);
    a = Complexe{};
    b = Complexe{};
    a.im = T;
    b.im = T + H;
    AjouterSegment(a, b, avantPlan, 0, 1);
    TracerSegment(dernierSegment, false);

    // The Symbol font draws the letter W as a capital omega, the ohm sign. Fonts are set before
    // widths are read, and HT is placed against the right edge first because the sign's place is
    // counted from it.
    if (Etiquette* ohm = NouvelleEtiquette(QStringLiteral("W"))) {
        ohm->DefinirFontName(QStringLiteral("Symbol"));
        ohm->DefinirFontSize(9);
        ohm->DefinirTop(T - 2);
        if (Etiquette* ht = NouvelleEtiquette(QStringLiteral(" HT"))) {
            ht->DefinirFontSize(10);
            ht->DefinirTop(T - 2);
            ht->DefinirLeft(L + W - ht->Width() - 5);
            ohm->DefinirLeft(ht->Left() - ohm->Width());
        }
    }
    if (Etiquette* r = NouvelleEtiquette(QStringLiteral("R "))) {
        r->DefinirFontSize(10);
        // The height is negative in an upward scale, so the label's top edge lands two text
        // heights above the R axis.
        r->DefinirTop(-2 * HauteurTexteVerticale(QStringLiteral(" ")));
        r->DefinirLeft(L + W - r->Width() - 2);
    }
    if (Etiquette* x = NouvelleEtiquette(QStringLiteral("X "))) {
        x->DefinirFontSize(10);
        x->DefinirTop(T - 2);
        x->DefinirLeft(-x->Width());
    }

    CalculerPas(W, H, pasGraduation);
    const double rMin = std::min(L, L + W), rMax = std::max(L, L + W);
    const double xMin = std::min(T, T + H), xMax = std::max(T, T + H);
    // The ticks of an axis that lies outside the view would not be seen.
    if (xMin <= 0 && 0 <= xMax) {
        TracerRun(true, 1, L + W, rMin, rMax);
        TracerRun(true, -1, L, rMin, rMax);
    }
    if (rMin <= 0 && 0 <= rMax) {
        // With a negative H the bottom of the view is T + H, so the negative run ends there and
        // the positive one ends at T.
        TracerRun(false, -1, T + H, xMin, xMax);
        TracerRun(false, 1, T, xMin, xMax);
    }
}

} // namespace

void InitialiserTrace()
{
    // When changerPoste is set, the study's own flag decides whether the set-up runs; -1 means it
    // is done.
    if (changerPoste) traceInitialise = traceInitialiseEtude;
    if (traceInitialise != -1) {
        traceInitialiseEtude = -1;
        AppliquerVueEnregistree();
        if (!surfaceImpression) plateforme::Printer().EchelleMillimetres();
        plateforme::SurfaceDessin& papier = surfaceImpression ? *surfaceImpression : plateforme::Printer();
        papier.DefinirNomPolice(policeTrace.isEmpty() ? QStringLiteral("Arial") : policeTrace);
        papier.DefinirGras(false);
        uniteImpression = 1.0;
        // Without a plot picture the set-up fails here and runs again at the next call.
        if (!zoneTrace) vb::Lever(91);
        zoneTrace->DrawStyle = 0;
        traceInitialise = -1;
    }
    // Done at every call that gets this far, set-up or not, so that the picture and the lists
    // start empty together.
    if (zoneTrace) zoneTrace->Cls();
    EffacerElementsTraces();
}

void AjusterEchelleInitiale()
{
    // The view reaches 1.5 times the module on each side of the origin. A module of 80 gives a
    // left of -120, a top of 120 and extents of 240 and -240; the cap of 200 limits the view to
    // 300 each way.
    double s = pointsTransit[1].module;
    if (s > 200) s = 200;
    DefinirGauche(-1.5 * s);
    DefinirHaut(1.5 * s);
    DefinirHauteur(-3 * s);
    DefinirLargeur(3 * s);
    TracerAxesFenetreCourante();
}

void TracerAxes() { TracerAxesCommun(); }
void TracerAxesSuperposition() { TracerAxesCommun(); }

void DefinirVue(double gauche, double haut, double largeur, double hauteur)
{
    DefinirGauche(gauche);
    DefinirHaut(haut);
    DefinirLargeur(largeur);
    DefinirHauteur(hauteur);
}

void ZoomerAvant()
{
    if (!zoneTrace) return;
    const double w = std::fabs(zoneTrace->ScaleWidth()), h = std::fabs(zoneTrace->ScaleHeight());
    // A 240 by 240 view becomes -60 to 60 on both axes. It is centred on the origin even if the
    // former view was not, and drawing the axes empties the lists of what was drawn before.
    DefinirVue(-w / 4, h / 4, w / 2, -h / 2);
    TracerAxesFenetreCourante();
}

void ZoomerArriere()
{
    if (!zoneTrace) return;
    const double w = std::fabs(zoneTrace->ScaleWidth()), h = std::fabs(zoneTrace->ScaleHeight());
    DefinirVue(-w, h, 2 * w, -2 * h);
    TracerAxesFenetreCourante();
}

void ZoomerCarre(float x, float y)
{
    const double x0 = origineTraceX, y0 = origineTraceY;
    // The larger offset is taken so that the released point stays inside the square. From an
    // origin of (50, 50) to (80, 60), d is 30 and the view runs from 20 to 80 on both axes.
    const double d = std::max(std::fabs(x0 - x), std::fabs(y0 - y));
    DefinirVue(x0 - d, y0 + d, 2 * d, -2 * d);
    RedessinerCaracteristique();
}

void TracerCadreZoom(float x, float y, int32_t couleur)
{
    if (!zoneTrace) return;
    const double x0 = origineTraceX, y0 = origineTraceY;
    double dx = std::fabs(x0 - x), dy = std::fabs(y0 - y);
    if (zoomRectangle) dx = dy = std::max(dx, dy);
    // The sides use the picture's current DrawMode. In exclusive-or, a second call with the same
    // point takes the frame off again, which the zoom gesture depends on.
    zoneTrace->Ligne(x0 - dx, y0 - dy, x0 + dx, y0 - dy, couleur);
    zoneTrace->Ligne(x0 + dx, y0 - dy, x0 + dx, y0 + dy, couleur);
    zoneTrace->Ligne(x0 + dx, y0 + dy, x0 - dx, y0 + dy, couleur);
    zoneTrace->Ligne(x0 - dx, y0 + dy, x0 - dx, y0 - dy, couleur);
}

// The eraser's pointer: a small hollow square.
static QCursor PointeurGomme()
{
    QPixmap image(16, 16);
    image.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixmap is handed to the cursor. The white
        // square inside the black one keeps the pointer visible on dark and light grounds.
        QPainter p(&image);
        p.setPen(Qt::black);
        p.drawRect(4, 4, 7, 7);
        p.setPen(Qt::white);
        p.drawRect(5, 5, 5, 5);
    }
    return QCursor(image, 8, 8);
}

void ChoisirPointeurSouris()
{
    if (!zoneTrace) return;
    // A pending square zoom takes precedence over the chosen tool, as it does in CommencerGeste.
    if (zoomRectangle) {
        zoneTrace->setCursor(Qt::CrossCursor);
        return;
    }
    switch (outilTrace) {
    case 0: zoneTrace->setCursor(Qt::ArrowCursor); break;
    case 1: zoneTrace->setCursor(Qt::IBeamCursor); break;
    case 3: zoneTrace->setCursor(PointeurGomme()); break;
    default: zoneTrace->setCursor(Qt::CrossCursor); break;
    }
}

void EffacerElementsTraces()
{
    if (TableauEtiquettes* t = TableauEtiquettesCourant()) {
        const int16_t n = compteurTextes;
        // Starts at 1 because element 0 is the template that later labels are copied from.
        for (int16_t i = 1; i <= n; ++i) t->Decharger(i);
    }
    compteurTextes = 0;
    // Each list keeps one unused element at index 0, so that the counter is also the index of the
    // last element.
    arcsTraces.assign(1, Arc{});
    nbArcsTraces = 0;
    segmentsTraces.assign(1, Segment{});
    nbSegmentsTraces = 0;
    pointsTraces.assign(1, Complexe{});
    nbPointsTraces = 0;
}

// ---- paper conversions ----

double EchellePapier()
{
    const double w = zoneTrace ? zoneTrace->ScaleWidth() : 0;
    // One scale serves both directions, taken from the widths: 180 mm for 240 ohms gives 0.75 mm
    // per ohm. It is 0 without a picture or a width, which the inverse conversions test before
    // dividing.
    return w != 0 ? fenetreTraceImprimee[3] / w : 0;
}

double XTraceVersPapier(double x)
{
    const double l = zoneTrace ? zoneTrace->ScaleLeft() : 0;
    return (x - l) * EchellePapier() + fenetreTraceImprimee[1];
}

double YTraceVersPapier(double y)
{
    const double t = zoneTrace ? zoneTrace->ScaleTop() : 0;
    // Paper ordinates grow downwards and plot ordinates upwards, hence t - y.
    return (t - y) * EchellePapier() + fenetreTraceImprimee[2];
}

double XPapierVersTrace(double x)
{
    const double l = zoneTrace ? zoneTrace->ScaleLeft() : 0;
    const double s = EchellePapier();
    return s != 0 ? (x - fenetreTraceImprimee[1]) / s + l : l;
}

double YPapierVersTrace(double y)
{
    const double t = zoneTrace ? zoneTrace->ScaleTop() : 0;
    const double s = EchellePapier();
    return s != 0 ? t - (y - fenetreTraceImprimee[2]) / s : t;
}

void PoursuivreGeste(plateforme::ZoneImage* img, float& dernierX, float& dernierY, double x, double y,
                     int32_t couleurStylo, int16_t styleStylo, int16_t largeurStylo)
{
    constexpr int32_t rouge = 255;
    const float fx = static_cast<float>(x), fy = static_cast<float>(y);
    plateforme::Essayer([&] {
        switch (outilTrace) {
        case 2:
        case 3: {
            Complexe p, q;
            DefinirComplexe(p, dernierX, dernierY);
            DefinirComplexe(q, x, y);
            // The eraser removes nothing from the lists: it adds a wide segment in the background
            // colour, which covers what was drawn earlier.
            if (outilTrace == 2) AjouterSegment(p, q, couleurStylo, styleStylo, largeurStylo);
            else AjouterSegment(p, q, img->BackColor, 0, 18);
            TracerSegment(dernierSegment, false);
            break;
        }
        case 4:
            // In exclusive-or, drawing the former circle again erases it before the new one is
            // drawn. The last point must therefore be the one used for the previous drawing.
            img->Cercle(origineTraceX, origineTraceY, DistanceOrigineTrace(dernierX, dernierY), rouge);
            img->Cercle(origineTraceX, origineTraceY, DistanceOrigineTrace(fx, fy), rouge);
            break;
        case 5:
            img->Ligne(origineTraceX, origineTraceY, dernierX, dernierY, rouge);
            img->Ligne(origineTraceX, origineTraceY, x, y, rouge);
            break;
        case 6:
            TracerCadreZoom(dernierX, dernierY, rouge);
            TracerCadreZoom(fx, fy, rouge);
            break;
        default: break;
        }
    });
    dernierX = fx;
    dernierY = fy;
}

void CommencerGeste(plateforme::ZoneImage* img, int16_t& gesteEnCours, double x, double y)
{
    constexpr int32_t rouge = 255;
    if (zoomRectangle) outilTrace = 6;
    gesteEnCours = -1;
    // Back to plain copying first, since only the circle, line and zoom tools need exclusive-or.
    img->DrawMode = plateforme::ModeCopie;
    img->DrawWidth = 1;
    img->DrawStyle = 0;
    if (outilTrace == 0) {
        QApplication::beep();
    } else if (outilTrace >= 4 && outilTrace <= 6) {
        origineTraceX = static_cast<float>(x);
        origineTraceY = static_cast<float>(y);
        img->DrawMode = plateforme::ModeXor;
        if (outilTrace == 4 || outilTrace == 6) img->PSet(x, y, rouge);
    }
}

bool TerminerGeste(plateforme::ZoneImage* img, float dernierX, float dernierY, double x, double y,
                   int32_t couleurStylo, int16_t styleStylo, int16_t largeurStylo)
{
    constexpr int32_t rouge = 255;
    switch (outilTrace) {
    case 1: CreerTexteUtilisateur(x, y); break;
    case 4: {
        // The dot and the last rubber band are drawn a second time to erase them, which has to
        // happen before DrawMode returns to copying.
        img->PSet(origineTraceX, origineTraceY, rouge);
        img->Cercle(origineTraceX, origineTraceY, DistanceOrigineTrace(dernierX, dernierY), rouge);
        img->DrawMode = plateforme::ModeCopie;
        Complexe c, p;
        DefinirComplexe(c, origineTraceX, origineTraceY);
        DefinirComplexe(p, x, y);
        // The same point as start and end stands for a full circle.
        AjouterArc(c, p, p, couleurStylo, styleStylo, largeurStylo);
        TracerArc(dernierArc, false, false);
        break;
    }
    case 5: {
        img->Ligne(origineTraceX, origineTraceY, dernierX, dernierY, rouge);
        img->DrawMode = plateforme::ModeCopie;
        Complexe p, q;
        DefinirComplexe(p, origineTraceX, origineTraceY);
        DefinirComplexe(q, x, y);
        AjouterSegment(p, q, couleurStylo, styleStylo, largeurStylo);
        TracerSegment(dernierSegment, false);
        break;
    }
    case 6:
        img->PSet(origineTraceX, origineTraceY, rouge);
        TracerCadreZoom(dernierX, dernierY, rouge);
        img->DrawMode = plateforme::ModeCopie;
        if (zoomRectangle) {
            // A release level with the origin on either axis leaves the view as it was.
            if (static_cast<float>(x) != origineTraceX && static_cast<float>(y) != origineTraceY)
                ZoomerCarre(static_cast<float>(x), static_cast<float>(y));
            zoomRectangle = 0;
            ChoisirPointeurSouris();
            donneesModifiees = -1;
        }
        return true;
    default: break;
    }
    return false;
}

QString AideZoneTrace()
{
    if (texteEnCours) return QStringLiteral("ESC efface le texte");
    QString t = QStringLiteral("Zone de trace");
    if (zoomRectangle || outilTrace == 6) t += " : cliquer sur le centre du carre, maintenir pour agrandir";
    else if (outilTrace == 1) t += " : cliquer pour inserer un texte";
    else if (outilTrace == 2) t += " : cliquer et maintenir pour dessiner";
    else if (outilTrace == 3) t += " : cliquer et maintenir pour effacer";
    else if (outilTrace == 4) t += " : cliquer sur le centre du cercle, maintenir pour agrandir";
    else if (outilTrace == 5) t += " : cliquer sur un extremite, maintenir pour positionner";
    else if (outilTrace == 0) t += " (Shift : coordonnees)";
    return t;
}

ZoneTraceFenetre CreerZoneTrace(QWidget* fenetre, double haut)
{
    ZoneTraceFenetre z;
    z.panneau = new QFrame(fenetre);
    z.panneau->setFrameShape(QFrame::Panel);
    z.panneau->setFrameShadow(QFrame::Sunken);
    z.panneau->setLineWidth(3);
    plateforme::Placer(z.panneau, 120, haut, 8400, 8400);
    z.image = new plateforme::ZoneImage(z.panneau);
    // The inset of 3 pixels matches the panel's line width, so the picture does not cover the
    // sunken border.
    z.image->setGeometry(3, 3, z.panneau->width() - 6, z.panneau->height() - 6);
    z.image->BackColor = vb::RGB(255, 255, 255);
    z.image->ForeColor = 0;
    z.image->police = plateforme::Police("Small Fonts", 6);
    z.image->Cls();
    z.coordonnees = new QLabel(z.image);
    z.coordonnees->setFrameShape(QFrame::Box);
    z.coordonnees->setAutoFillBackground(true);
    z.coordonnees->setFont(plateforme::Police("MS Sans Serif", 8.25, true));
    z.coordonnees->hide();
    return z;
}

void AppuyerSurTrace(plateforme::ZoneImage* img, QMenu* menuZoom, int bouton, int16_t& gesteEnCours,
                     float& dernierX, float& dernierY, double x, double y)
{
    if (texteEnCours) TerminerTexte();
    if (bouton == 2) {
        // The point is in the plot's scale, so it goes to picture pixels and then to the screen.
        // popup returns at once, without waiting for a choice.
        menuZoom->popup(img->mapToGlobal(QPoint(static_cast<int>(img->VersPixelX(x)), static_cast<int>(img->VersPixelY(y)))));
        gesteEnCours = 0;
    } else if (bouton == 1) {
        CommencerGeste(img, gesteEnCours, x, y);
    }
    dernierX = static_cast<float>(x);
    dernierY = static_cast<float>(y);
}

void MontrerCoordonnees(QLabel* coordonnees, const QString& texte, bool visible)
{
    plateforme::Essayer([&] {
        // Carriage returns become line feeds, which a QLabel shows as line breaks.
        coordonnees->setText(plateforme::TexteSymbole(texte).replace(QChar(13), QChar('\n')));
        coordonnees->setVisible(visible);
        coordonnees->raise();
    });
}
