/*
 * Keeps complex points in both Cartesian and polar form, appends points, segments and arcs to
 * display lists, and draws them on the screen plot or on paper. Appending only records; drawing is
 * a separate call to TracerCroix, TracerSegment or TracerArc, whose surImprimante flag picks the
 * surface. On screen they draw nothing without zoneTrace; on paper they convert ohms to
 * millimetres, keep to the window held in fenetreTraceImprimee and draw nothing once
 * impressionAnnulee is set. Segments and arcs put the pen's style and width back afterwards, since
 * the surface is shared.
 */
#include "plot/complexe.h"
#include "plot/etat.h"
#include "plot/trace.h"
#include "plateforme/vb.h"
#include <cmath>

#include "plateforme/imprimante.h"
#include "print/etat.h"

namespace {

constexpr double PI = vb::PI;
constexpr int32_t BLANC = 0xFFFFFF;

bool Fini(double x) { return std::isfinite(x); }

// The printed plot window, millimetres.
struct FenetreImprimee {
    double gauche, haut, largeur, hauteur;
};
FenetreImprimee CadreImprime()
{
    // The window sits in elements 1 to 4; element 0 is not read here.
    return {fenetreTraceImprimee[1], fenetreTraceImprimee[2], fenetreTraceImprimee[3], fenetreTraceImprimee[4]};
}

// The colour an element prints in: white for the plot's background colour, else black when
// printing in black only.
int32_t CouleurImpression(int32_t couleur)
{
    const int32_t fond = zoneTrace ? zoneTrace->BackColor : BLANC;
    // Tested before the black-only option, so that an element hidden in the background colour on
    // screen stays hidden on paper instead of coming out black.
    if (couleur == fond) return BLANC;
    if (impressionNoir) return 0;
    return couleur;
}

plateforme::SurfaceDessin& Papier() { return surfaceImpression ? *surfaceImpression : plateforme::Printer(); }

} // namespace

// ---- complex numbers ----

void CartesienVersPolaire(Complexe& z)
{
    const double m = std::sqrt(std::fabs(z.re * z.re + z.im * z.im));
    if (Fini(m)) z.module = m;
    if (z.re != 0) {
        // atan only covers the right half plane, so PI is added for a negative re, then a full
        // turn if the angle is still negative. For -1 - i: atan(1) = PI / 4, plus PI gives 5 PI /
        // 4. For 1 - i: -PI / 4 becomes 7 PI / 4.
        double a = std::atan(z.im / z.re);
        if (!Fini(a)) return;
        if (z.re < 0) a += PI;
        if (a < 0) a += 2 * PI;
        z.argument = a;
    } else {
        // The imaginary axis has no quotient to take; a zero value also lands here and gets 3 PI /
        // 2.
        z.argument = z.im > 0 ? PI / 2 : 3 * PI / 2;
    }
}

void NormaliserPolaire(Complexe& z)
{
    // A negative module is the same point seen from the opposite direction: module -2 at angle 0
    // becomes 2 at PI.
    if (z.module < 0) {
        z.module = -z.module;
        z.argument += PI;
    }
    if (!Fini(z.argument)) return;
    // A huge angle would never come back by steps of 2*pi.
    if (std::fabs(z.argument) > 1e6) z.argument = std::fmod(z.argument, 2 * PI);
    while (z.argument < 0) z.argument += 2 * PI;
    while (z.argument >= 2 * PI) z.argument -= 2 * PI;
}

void PolaireVersCartesien(Complexe& z)
{
    NormaliserPolaire(z);
    const double re = std::cos(z.argument) * z.module;
    const double im = std::sin(z.argument) * z.module;
    if (Fini(re)) z.re = re;
    if (Fini(im)) z.im = im;
}

void DefinirComplexe(Complexe& z, double re, double im)
{
    // The bound comes before the polar form is computed, so module and argument describe the
    // bounded point. A NaN re becomes -1000; im is taken as given.
    if (std::isnan(re) || re < -1000) re = -1000;
    if (re > 1000) re = 1000;
    z.re = re;
    z.im = im;
    CartesienVersPolaire(z);
}

void DefinirComplexePolaire(Complexe& z, double module, double argument)
{
    if (module > 1000) module = 1000;
    if (module < -1000) module = -1000;
    // NaN passes both bounds above and leaves z untouched. A negative module is accepted, as
    // PolaireVersCartesien normalises it before computing re and im.
    if (std::isnan(module)) return;
    z.module = module;
    z.argument = argument;
    PolaireVersCartesien(z);
}

void AjouterComplexe(Complexe& z, const Complexe& w)
{
    z.re = z.re + w.re;
    z.im = z.im + w.im;
    CartesienVersPolaire(z);
}

// ---- points ----

void AjouterPointTrace(double x, double y)
{
    nbPointsTraces = nbPointsTraces + 1;
    // Numbering starts at 1, so the vector holds one element more than the count. The counter and
    // the size must move together in all three lists.
    pointsTraces.resize(static_cast<size_t>(nbPointsTraces) + 1);
    DefinirComplexe(pointsTraces[nbPointsTraces], x, y);
    // A copy, not a reference: later changes to the list do not reach dernierPoint.
    dernierPoint = pointsTraces[nbPointsTraces];
}

void TracerCroix(const Complexe& point, int32_t couleur, bool surImprimante)
{
    if (!surImprimante) {
        if (!zoneTrace) return;
        // About one screen pixel, in ohms.
        const double u = std::fabs(zoneTrace->ScaleWidth()) / std::max(1, zoneTrace->LargeurPixels());
        // The arms run from 3 pixels before the centre to 4 after it. The horizontal one is drawn
        // last so that the pen ends to the right of the cross, where a label can start.
        zoneTrace->Ligne(point.re, point.im - 3 * u, point.re, point.im + 4 * u, couleur);
        zoneTrace->Ligne(point.re - 3 * u, point.im, point.re + 4 * u, point.im, couleur);
        return;
    }
    if (impressionAnnulee) return;
    const double px = XTraceVersPapier(point.re);
    const double py = YTraceVersPapier(point.im);
    const FenetreImprimee c = CadreImprime();
    if (!Fini(px) || !Fini(py)) return;
    // The test is on the centre alone: a cross centred outside the printed window is dropped
    // whole, not cut.
    if (px < c.gauche || px > c.gauche + c.largeur || py < c.haut || py > c.haut + c.hauteur) return;
    const int32_t teinte = impressionNoir ? 0 : couleur;
    Papier().Ligne(px, py - 1, px, py + 1, teinte);
    Papier().Ligne(px - 1, py, px + 1, py, teinte);
}

// ---- segments ----

void DefinirSegment(Segment& seg, const Complexe& p1, const Complexe& p2, int32_t couleur, int16_t style,
                    int16_t epaisseur)
{
    // p1 or p2 may be an end of seg itself.
    const double x1 = p1.re, y1 = p1.im, x2 = p2.re, y2 = p2.im;
    // Just re and im of the ends are written; their module and argument keep whatever seg held
    // before.
    seg.debut.re = x1;
    seg.debut.im = y1;
    seg.fin.re = x2;
    seg.fin.im = y2;
    seg.couleur = couleur;
    seg.styleTrait = style;
    seg.epaisseurTrait = epaisseur;
}

void AjouterSegment(const Complexe& p1, const Complexe& p2, int32_t couleur, int16_t style, int16_t epaisseur)
{
    const Complexe a = p1, b = p2; // the arguments may live in the list being grown
    nbSegmentsTraces = nbSegmentsTraces + 1;
    segmentsTraces.resize(static_cast<size_t>(nbSegmentsTraces) + 1);
    DefinirSegment(segmentsTraces[nbSegmentsTraces], a, b, couleur, style, epaisseur);
    dernierSegment = segmentsTraces[nbSegmentsTraces];
}

// Cuts the segment to the printed window before drawing it. The ends stay in ohms during the
// cutting and go through px and py for each comparison and for the final stroke, so the caller's
// segment is not altered.
static void TracerSegmentPapier(const Segment& seg)
{
    if (impressionAnnulee) return;
    plateforme::SurfaceDessin& papier = Papier();
    const FenetreImprimee c = CadreImprime();
    const double droite = c.gauche + c.largeur, bas = c.haut + c.hauteur;
    double x1 = seg.debut.re, y1 = seg.debut.im, x2 = seg.fin.re, y2 = seg.fin.im;
    auto px = [](double x) { return XTraceVersPapier(x); };
    auto py = [](double y) { return YTraceVersPapier(y); };

    // Both ends beyond the same edge means that no point of the segment can be inside.
    if ((px(x1) < c.gauche && px(x2) < c.gauche) || (px(x1) > droite && px(x2) > droite) ||
        (py(y1) < c.haut && py(y2) < c.haut) || (py(y1) > bas && py(y2) > bas))
        return;

    // The window edges are taken back to ohms because the line's equation is written in plot
    // coordinates.
    const double xg = XPapierVersTrace(c.gauche), xd = XPapierVersTrace(droite);
    const double yh = YPapierVersTrace(c.haut), yb = YPapierVersTrace(bas);
    const bool vertical = x1 == x2;
    double pente = 0, ordonnee = 0;
    if (!vertical) {
        pente = (y1 - y2) / (x1 - x2);
        ordonnee = y1 - pente * x1;
    }
    // Moves an end along the line to a left or right edge. With ends (-20, -10) and (20, 30),
    // pente is 1 and ordonnee 10, so a left edge at -10 gives y = 0. A vertical segment does not
    // get here: its ends share one x, so the test above has already dropped it if that x is
    // outside.
    auto surLigneX = [&](double& x, double& y, double bord) {
        x = bord;
        const double v = pente * x + ordonnee;
        if (Fini(v)) y = v;
    };
    auto surLigneY = [&](double& x, double& y, double bord) {
        y = bord;
        if (vertical || pente == 0) return; // the division would fail: x keeps its value
        const double v = (y - ordonnee) / pente;
        if (Fini(v)) x = v;
    };
    if (px(x1) < c.gauche) surLigneX(x1, y1, xg);
    if (px(x2) < c.gauche) surLigneX(x2, y2, xg);
    if (px(x1) > droite) surLigneX(x1, y1, xd);
    if (px(x2) > droite) surLigneX(x2, y2, xd);
    // These tests read the ends as the left and right cuts left them, so an end can be moved
    // twice.
    if (py(y1) < c.haut) surLigneY(x1, y1, yh);
    if (py(y2) < c.haut) surLigneY(x2, y2, yh);
    if (py(y1) > bas) surLigneY(x1, y1, yb);
    if (py(y2) > bas) surLigneY(x2, y2, yb);

    const int32_t teinte = CouleurImpression(seg.couleur);
    if (!impressionSansPointilles) papier.DrawStyle = seg.styleTrait;
    // Screen widths are tripled on paper; a width of 1 or less keeps the surface's own setting,
    // which is put back to 1 after each segment.
    if (seg.epaisseurTrait > 1) papier.DrawWidth = 3 * seg.epaisseurTrait;
    papier.Ligne(px(x1), py(y1), px(x2), py(y2), teinte);
    papier.DrawWidth = 1;
    papier.DrawStyle = 0;
}

void TracerSegment(const Segment& seg, bool surImprimante)
{
    if (surImprimante) {
        TracerSegmentPapier(seg);
        return;
    }
    if (!zoneTrace) return;
    zoneTrace->DrawStyle = seg.styleTrait;
    if (seg.epaisseurTrait >= 1) zoneTrace->DrawWidth = seg.epaisseurTrait; // 0 is refused
    zoneTrace->Ligne(XTraceVersEcran(seg.debut.re), YTraceVersEcran(seg.debut.im), XTraceVersEcran(seg.fin.re),
                     YTraceVersEcran(seg.fin.im), seg.couleur);
    // Without this reset the next shape on the picture would inherit this segment's width and
    // style.
    zoneTrace->DrawWidth = 1;
    zoneTrace->DrawStyle = 0;
}

// Writes each line as y = a * x + b and solves for the common x. For (0,0)-(10,10) and
// (0,10)-(10,0): a1 = 1, b1 = 0, a2 = -1, b2 = 10, so x = 10 / 2 = 5 and y = -5 + 10 = 5. Once a
// finite crossing is found, point is rewritten even if the answer is false, so callers must test
// the result before using it.
static bool Intersection(Complexe& point, const Segment& s1, const Segment& s2)
{
    const double x1d = s1.debut.re, y1d = s1.debut.im, x1f = s1.fin.re, y1f = s1.fin.im;
    const double x2d = s2.debut.re, y2d = s2.debut.im, x2f = s2.fin.re, y2f = s2.fin.im;
    auto entre = [](double v, double a, double b) { return (v > a && v < b) || (v > b && v < a); };
    // Ends less than 0.1 ohm apart in R count as vertical, which keeps the slope's divisor away
    // from zero.
    const bool vertical1 = std::fabs(x1d - x1f) < 0.1;
    const bool vertical2 = std::fabs(x2d - x2f) < 0.1;
    if (vertical1 && vertical2) return false;
    double a1 = 0, b1 = 0, a2 = 0, b2 = 0;
    if (!vertical1) {
        a1 = (y1d - y1f) / (x1d - x1f);
        b1 = y1d - x1d * a1;
    }
    if (!vertical2) {
        a2 = (y2d - y2f) / (x2d - x2f);
        b2 = y2d - x2d * a2;
    }
    if (!vertical1 && !vertical2) {
        if (a1 == a2) return false;
        const double x = (b2 - b1) / (a1 - a2);
        const double y = (b2 - b1) * a2 / (a1 - a2) + b2;
        if (!Fini(x) || !Fini(y)) return false;
        DefinirComplexe(point, x, y);
        // One span is enough: the crossing may lie on the extension of the other segment.
        return entre(point.re, x1d, x1f) || entre(point.re, x2d, x2f);
    }
    if (vertical1) {
        const double y = a2 * x1d + b2;
        if (!Fini(y)) return false;
        DefinirComplexe(point, x1d, y);
        // Only s2 is tested, since s1 has almost no width in R to lie within. The last case below
        // mirrors this one.
        return entre(point.re, x2d, x2f);
    }
    const double y = a1 * x2d + b1;
    if (!Fini(y)) return false;
    DefinirComplexe(point, x2d, y);
    return entre(point.re, x1d, x1f);
}

int16_t IntersecterSegments(Complexe& point, const Segment& s1, const Segment& s2)
{
    return Intersection(point, s1, s2) ? -1 : 0;
}

// ---- arcs ----

void DefinirArc(Arc& arc, const Complexe& centre, const Complexe& debut, const Complexe& fin, int32_t couleur,
                int16_t style, int16_t epaisseur)
{
    // All six coordinates are read before the first write, because the arguments may be points of
    // arc itself.
    const double cx = centre.re, cy = centre.im, dx = debut.re, dy = debut.im, fx = fin.re, fy = fin.im;
    arc.centre.re = cx;
    arc.centre.im = cy;
    arc.debut.re = dx;
    arc.debut.im = dy;
    arc.fin.re = fx;
    arc.fin.im = fy;
    arc.couleur = couleur;
    arc.styleTrait = style;
    arc.epaisseurTrait = epaisseur;
}

void AjouterArc(const Complexe& centre, const Complexe& debut, const Complexe& fin, int32_t couleur, int16_t style,
                int16_t epaisseur)
{
    // Copied first: the resize may move the list and leave references into it dangling.
    const Complexe c = centre, d = debut, f = fin;
    nbArcsTraces = nbArcsTraces + 1;
    arcsTraces.resize(static_cast<size_t>(nbArcsTraces) + 1);
    DefinirArc(arcsTraces[nbArcsTraces], c, d, f, couleur, style, epaisseur);
    dernierArc = arcsTraces[nbArcsTraces];
}

float DistanceOrigineTrace(float x, float y)
{
    // Measures from the shared origin, which a mouse gesture sets and Geometrie also overwrites,
    // so the result depends on what ran last.
    return std::sqrt(std::fabs((x - origineTraceX) * (x - origineTraceX) + (y - origineTraceY) * (y - origineTraceY)));
}

namespace {

struct GeometrieArc {
    double rayon = 0, angleDebut = 0, angleFin = 0;
    bool cercle = false;
};

GeometrieArc Geometrie(const Arc& arc)
{
    // The arc's centre replaces the shared origin as a side effect, even when TracerArc then has
    // no surface to draw on.
    origineTraceX = static_cast<float>(arc.centre.re);
    origineTraceY = static_cast<float>(arc.centre.im);
    GeometrieArc g;
    g.cercle = MesurerArc(arc, g.rayon, g.angleDebut, g.angleFin);
    return g;
}

void TracerArcEcran(const Arc& arc, const GeometrieArc& g, bool cercleComplet)
{
    // zoneTrace must not be null here; TracerArc checks it before calling.
    plateforme::ZoneImage& z = *zoneTrace;
    z.DrawMode = plateforme::ModeCopie;
    z.FillStyle = 1;
    z.FillColor = arc.couleur;
    z.DrawStyle = arc.styleTrait;
    if (arc.epaisseurTrait >= 1) z.DrawWidth = arc.epaisseurTrait;
    const double cx = XTraceVersEcran(arc.centre.re), cy = YTraceVersEcran(arc.centre.im);
    if (g.cercle) z.Cercle(cx, cy, g.rayon, arc.couleur);
    else z.Arc(cx, cy, g.rayon, arc.couleur, g.angleDebut, g.angleFin);
    z.DrawStyle = 0;
    if (cercleComplet) {
        z.DrawStyle = 2;
        // Swapping the two angles gives the complement: for an arc from 0 to PI / 2, the dotted
        // part runs from PI / 2 round to 0.
        z.Arc(cx, cy, g.rayon, arc.couleur, g.angleFin, g.angleDebut);
        z.DrawStyle = 0;
    }
    z.DrawWidth = 1;
}

// On paper the arc is cut exactly at the printed window's edges, so that nothing of it lies
// outside the window (white masks would also erase the frame drawn around it).
void TracerArcPapier(const Arc& arc, const GeometrieArc& g, bool cercleComplet)
{
    if (impressionAnnulee) return;
    plateforme::SurfaceDessin& papier = Papier();
    const double s = EchellePapier();
    const double px = XTraceVersPapier(arc.centre.re), py = YTraceVersPapier(arc.centre.im);
    // The radius is in ohms and takes the paper scale; the angles need no conversion.
    const double r = g.rayon * s;
    if (!Fini(px) || !Fini(py) || !Fini(r)) return;
    const FenetreImprimee c = CadreImprime();
    // Compares the box of the whole circle with the window, so a short arc may be clipped
    // needlessly but one that sticks out is not missed.
    const bool horsCadre = py - r < c.haut || c.haut + c.hauteur < py + r || px - r < c.gauche ||
                           c.gauche + c.largeur < px + r;

    if (!impressionSansPointilles) papier.DrawStyle = arc.styleTrait;
    papier.FillStyle = arc.styleTrait == 6 ? 0 : 1;
    if (arc.epaisseurTrait > 1) papier.DrawWidth = 3 * arc.epaisseurTrait;
    const int32_t teinte = CouleurImpression(arc.couleur);
    papier.FillColor = teinte;
    if (horsCadre) papier.DefinirDecoupe(c.gauche, c.haut, c.gauche + c.largeur, c.haut + c.hauteur);
    if (g.cercle) papier.Cercle(px, py, r, teinte);
    else papier.Arc(px, py, r, teinte, g.angleDebut, g.angleFin);
    papier.DrawStyle = 0;
    if (cercleComplet) {
        papier.DrawStyle = 2;
        papier.Arc(px, py, r, teinte, g.angleFin, g.angleDebut);
        papier.DrawStyle = 0;
    }
    // The clipping must be lifted under the same condition that set it, or later drawing on this
    // paper would be cut too.
    if (horsCadre) papier.AnnulerDecoupe();
    papier.FillStyle = 1;
    papier.DrawWidth = 1;
}

} // namespace

bool MesurerArc(const Arc& arc, double& rayon, double& angleDebut, double& angleFin)
{
    Complexe v, w;
    // Only the direction of fin counts, while debut gives both radius and start angle. With centre
    // (10, 0) and debut (13, 4) the offset is (3, 4), hence radius 5 and angle 0.927. Going
    // through DefinirComplexe also bounds the horizontal offset to 1000 either way.
    DefinirComplexe(v, arc.debut.re - arc.centre.re, arc.debut.im - arc.centre.im);
    rayon = std::min(v.module, 2000.0);
    angleDebut = v.argument;
    DefinirComplexe(w, arc.fin.re - arc.centre.re, arc.fin.im - arc.centre.im);
    angleFin = w.argument;
    return std::fabs(angleDebut - angleFin) < PI / 180;
}

void TracerArc(const Arc& arc, bool cercleComplet, bool surImprimante)
{
    const GeometrieArc g = Geometrie(arc);
    if (surImprimante) TracerArcPapier(arc, g, cercleComplet);
    else if (zoneTrace) TracerArcEcran(arc, g, cercleComplet);
}
