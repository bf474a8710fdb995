/*
 * Gives the characteristic builders their points and table slots, then draws what they filled.
 * Builders write into the shared `segments` and `arcs`; the two draw loops read these back, filter
 * each element by the builder's predicate and by its category's flag, and append the rest to the
 * plot's lists before tracing them.
 */
#include "relays/commun/trace.h"
#include "plateforme/erreurs.h"
#include "plateforme/fenetres.h"
#include "plot/etat.h"
#include "etude/etat_demarre.h"
#include "etude/fenetres.h"
#include <QPushButton>
#include <algorithm>

Complexe Cartesien(double re, double im)
{
    Complexe z;
    DefinirComplexe(z, re, im);
    return z;
}

Complexe Polaire(double module, double argument)
{
    Complexe z;
    DefinirComplexePolaire(z, module, argument);
    return z;
}

// The moved point goes back through DefinirComplexe, so it is treated like a newly built one.
Complexe Decaler(const Complexe& p, double dre, double dim) { return Cartesien(p.re + dre, p.im + dim); }

void RemplirSegment(int i, const Complexe& debut, const Complexe& fin, int32_t couleur, int16_t style)
{
    // Slot 0 is unused, and an index outside the table is ignored without an error.
    if (i < 1 || i >= static_cast<int>(segments.size())) return;
    DefinirSegment(segments[i], debut, fin, couleur, style, 1);
}

void RemplirArc(int i, const Complexe& centre, const Complexe& debut, const Complexe& fin, int32_t couleur,
                int16_t style)
{
    if (i < 1 || i >= static_cast<int>(arcs.size())) return;
    DefinirArc(arcs[i], centre, debut, fin, couleur, style, 1);
}

int16_t AfficherCategorie(int32_t couleur, bool monophase)
{
    // The first match wins when two categories share a colour. Without `monophase`, a single-phase
    // colour equal to couleurZones follows the zones flag.
    if (couleur == couleurAntipompage) return afficherAntipompage;
    if (monophase && couleur == couleurMonophase) return afficherMonophase;
    if (couleur == couleurTriphase) return afficherTriphase;
    if (couleur == couleurZones) return afficherZones;
    if (couleur == couleurDirectionnel) return afficherDirectionnel;
    return 0;
}

bool CerclesComplets()
{
    return fenetresEtude->Cercles();
}

void TracerSegmentsCaracteristique(int premier, int dernier, const std::function<bool(int)>& retenu)
{
    for (int i = std::max(premier, 1); i <= dernier && i < static_cast<int>(segments.size()); ++i) {
        if (retenu && !retenu(i)) continue;
        const Segment& s = segments[i];
        if (AfficherCategorie(s.couleur) == 0) continue;
        // Each element has its own Essayer, so an error in one does not stop those after it.
        plateforme::Essayer([&] {
            AjouterSegment(s.debut, s.fin, s.couleur, s.styleTrait, s.epaisseurTrait);
            TracerSegment(dernierSegment, false);
        });
    }
}

void TracerArcsCaracteristique(int premier, int dernier, const std::function<bool(int)>& retenu, bool monophase)
{
    // Read once, so that all arcs of one pass are traced the same way.
    const bool cercles = CerclesComplets();
    for (int i = std::max(premier, 1); i <= dernier && i < static_cast<int>(arcs.size()); ++i) {
        if (retenu && !retenu(i)) continue;
        const Arc& a = arcs[i];
        if (AfficherCategorie(a.couleur, monophase) == 0) continue;
        plateforme::Essayer([&] {
            AjouterArc(a.centre, a.debut, a.fin, a.couleur, a.styleTrait, a.epaisseurTrait);
            TracerArc(dernierArc, cercles, false);
        });
    }
}
