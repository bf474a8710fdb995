/*
 * Copies the working line variables into and out of a poste's store, and takes a built
 * characteristic through placing, measuring and drawing. The tables behind TracePosteNumero are
 * the shared state: they are emptied, filled by a builder, placed, then boxed and drawn. Placing
 * reads the other poste's line from lignesPostes, not from the working variables, so that store
 * must be up to date first.
 */
#include "relays/commun/poste.h"
#include "plateforme/erreurs.h"
#include "plateforme/fenetres.h"
#include "plot/etat.h"
#include "etude/fenetres.h"
#include <QPushButton>
#include <algorithm>
#include <cmath>

LignePoste LigneCourante()
{
    LignePoste l;
// The field list generates the struct and both copies, so a variable added to
// MORV_CHAMPS_LIGNE_POSTE is carried here without further change.
#define MORV_LIRE(nom) l.nom = ::nom;
    MORV_CHAMPS_LIGNE_POSTE(MORV_LIRE)
#undef MORV_LIRE
    return l;
}

void DefinirLigneCourante(const LignePoste& l)
{
#define MORV_ECRIRE(nom) ::nom = l.nom;
    MORV_CHAMPS_LIGNE_POSTE(MORV_ECRIRE)
#undef MORV_ECRIRE
}

namespace {

const LignePoste& LigneAutrePoste(int poste) { return lignesPostes[poste == 1 ? 2 : 1]; }

void Retourner(Complexe& z)
{
    z.re = -z.re;
    z.im = -z.im;
}

void Decaler(Complexe& z, double r, double x)
{
    z.re += r;
    z.im += x;
}

void Elargir(CadrePoste& c, double x, double y)
{
    if (x < c.xmin) c.xmin = x;
    if (x > c.xmax) c.xmax = x;
    if (y > c.ymax) c.ymax = y;
    if (y < c.ymin) c.ymin = y;
}

// Ranges are cut to 1..55, so element 0 is never touched. An element lying in two overlapping
// ranges is visited twice, and PlacerPoste would then move it twice.
template <class F> void Parcourir(Plages plages, F&& f)
{
    for (const Plage& p : plages)
        for (int i = std::max(p.debut, 1); i <= std::min(p.fin, 55); ++i) f(i);
}

} // namespace

void ViderTracePoste(int poste)
{
    TracePoste& t = TracePosteNumero(poste);
    // The toggles are copied out before the reset. The segmentValide flags return to 0, so a draw
    // with selonValidite shows nothing until the builder sets them.
    const auto afficher = t.afficher;
    t = {};
    t.afficher = afficher;
}

void PlacerPoste(int poste, Plages segments, Plages arcs)
{
    TracePoste& t = TracePosteNumero(poste);
    const int16_t disposition = DispositionPoste(poste);
    // The half turn must come before the shift, or the other line would be negated too. With
    // disposition 2, point (1, 2) and other line (3, 10): (-1, -2), then (2, 8). The result
    // overwrites the built points, so a second call would move them again.
    if (disposition == 2 || disposition == 4) {
        Parcourir(segments, [&](int i) {
            Retourner(t.segments[i].debut);
            Retourner(t.segments[i].fin);
        });
        Parcourir(arcs, [&](int i) {
            Retourner(t.arcs[i].centre);
            Retourner(t.arcs[i].debut);
            Retourner(t.arcs[i].fin);
        });
    }
    if (disposition == 2 || disposition == 3) {
        const double r = LigneAutrePoste(poste).rLigne, x = LigneAutrePoste(poste).xLigne;
        Parcourir(segments, [&](int i) {
            Decaler(t.segments[i].debut, r, x);
            Decaler(t.segments[i].fin, r, x);
        });
        Parcourir(arcs, [&](int i) {
            Decaler(t.arcs[i].centre, r, x);
            Decaler(t.arcs[i].debut, r, x);
            Decaler(t.arcs[i].fin, r, x);
        });
    }
}

void BornerPoste(int poste, Plages segments, Plages arcs)
{
    TracePoste& t = TracePosteNumero(poste);
    CadrePoste c;
    // Starting from a real point keeps the origin out of the box when the characteristic lies away
    // from it; segment 1 must therefore be filled even if no range names it.
    c.xmin = c.xmax = t.segments[1].debut.re;
    c.ymax = c.ymin = t.segments[1].debut.im;
    Parcourir(segments, [&](int i) {
        Elargir(c, t.segments[i].debut.re, t.segments[i].debut.im);
        Elargir(c, t.segments[i].fin.re, t.segments[i].fin.im);
    });
    Parcourir(arcs, [&](int i) {
        const Arc& a = t.arcs[i];
        const double dr = a.centre.re - a.debut.re, dx = a.centre.im - a.debut.im;
        // The radius is the distance from centre to start point: centre (0, 0) and start (3, 4)
        // give 5, hence a box from -5 to 5 on both axes.
        const double r = std::sqrt(std::abs(dr * dr + dx * dx));
        Elargir(c, a.centre.re - r, a.centre.im - r);
        Elargir(c, a.centre.re + r, a.centre.im + r);
    });
    t.cadre = c;
}

int16_t CategorieCouleur(int32_t couleur, Classement classement)
{
    if (classement == Classement::ImageLigneDAbord && couleur == couleurImageLigne) return 1;
    if (couleur == couleurAntipompage) return 2;
    if (couleur == couleurMonophase) return 3;
    if (couleur == couleurTriphase) return 4;
    if (couleur == couleurZones) return 5;
    if (couleur == couleurDirectionnel) return 6;
    return 0;
}

namespace {

bool Affiche(const TracePoste& t, int32_t couleur, Classement classement)
{
    const int16_t k = CategorieCouleur(couleur, classement);
    return k != 0 && t.afficher[k] != 0;
}

int32_t CouleurPoste(int poste) { return poste == 1 ? couleurPoste1 : couleurPoste2; }

} // namespace

void DessinerSegmentsPoste(int poste, Plages segments, bool selonValidite, Classement classement)
{
    const TracePoste& t = TracePosteNumero(poste);
    const int32_t couleur = CouleurPoste(poste);
    Parcourir(segments, [&](int i) {
        const Segment& s = t.segments[i];
        if (selonValidite && t.segmentValide[i] == 0) return;
        // The element's own colour only tells its category; the stroke itself takes the poste's
        // colour.
        if (!Affiche(t, s.couleur, classement)) return;
        AjouterSegment(s.debut, s.fin, couleur, s.styleTrait, s.epaisseurTrait);
        TracerSegment(dernierSegment, false);
    });
}

void DessinerArcsPoste(int poste, Plages arcs, Classement classement)
{
    const TracePoste& t = TracePosteNumero(poste);
    const int32_t couleur = CouleurPoste(poste);
    // The main window's whole-circle toggle; a main window never loaded has it released.
    const bool cercles = fenetresEtude->Cercles();
    Parcourir(arcs, [&](int i) {
        const Arc& a = t.arcs[i];
        if (!Affiche(t, a.couleur, classement)) return;
        AjouterArc(a.centre, a.debut, a.fin, couleur, a.styleTrait, a.epaisseurTrait);
        TracerArc(dernierArc, cercles, false);
    });
}

bool PiegerPoste(int32_t numeroProcedure, const std::function<void()>& corps)
{
    try {
        corps();
        return true;
    } catch (const vb::ErreurExecution& e) {
        // Only vb::ErreurExecution is caught, other exceptions pass through. The code is not reset
        // on success, and whatever the body had done before the error stays done.
        codeErreurSuperposition = e.numero;
        plateforme::SignalerArret(numeroProcedure);
        return false;
    }
}
