#include "relays/rel100/caracteristique_rel100.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"
#include "plot/caracteristique.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "relays/commun/trace.h"
#include "relays/rel100/etat.h"
#include "etude/etat_demarre.h"
#include <cmath>

using plateforme::Essayer;

namespace {

Complexe C(double re, double im) { return Cartesien(re, im); }

void Degenerer(int premier, int dernier, int32_t couleur)
{
    for (int i = premier; i <= dernier; ++i) RemplirSegment(i, C(0, 0), C(0, 0), couleur, 0);
}

// One loop (single-phase on RN', multi-phase on R): the start-up zones forward and reverse, the two
// directional lines and zones 1 and 2, each resistive side floored at -X4 where the -15 degree line
// passes below it. `premier` is the first element (9 or 29), `fond` the closing side (27 or 28).
void RemplirBoucle(int premier, int fond, double ra1, double ra2, double ra3, double ra4, double x1, double x2,
                   double x3, double x4, int32_t couleur)
{
    const double t = std::tan(vb::PI / 12);
    const int32_t dir = couleurDirectionnel;
    auto coupe = [&](double a) { return x4 < a * t; };
    RemplirSegment(premier, C(ra3, x3), C(-x3 * t, x3), couleur, 0);
    RemplirSegment(premier + 1, C(x4 * t, -x4), C(-x3 * t, x3), dir, 0);
    RemplirSegment(premier + 2, C(x4 * t, -x4), C(-ra4, -x4), couleur, 0);
    RemplirSegment(premier + 3, C(-ra4, ra4 * t), C(-ra4, -x4), couleur, 0);
    if (coupe(ra3)) {
        RemplirSegment(premier + 4, C(-ra4, ra4 * t), C(x4 / t, -x4), dir, 0);
        RemplirSegment(premier + 5, C(ra3, x3), C(ra3, -x4), couleur, 0);
        RemplirSegment(fond, C(x4 / t, -x4), C(ra3, -x4), couleur, 0);
    } else {
        RemplirSegment(premier + 4, C(-ra4, ra4 * t), C(ra3, -ra3 * t), dir, 0);
        RemplirSegment(premier + 5, C(ra3, x3), C(ra3, -ra3 * t), couleur, 0);
    }
    RemplirSegment(premier + 6, coupe(ra1) ? C(ra1, -x4) : C(ra1, -ra1 * t), C(ra1, x1), couleur, 2);
    RemplirSegment(premier + 7, C(-x1 * t, x1), C(ra1, x1), couleurZones, 2);
    RemplirSegment(premier + 8, coupe(ra2) ? C(ra2, -x4) : C(ra2, -ra2 * t), C(ra2, x2), couleur, 2);
    RemplirSegment(premier + 9, C(-x2 * t, x2), C(ra2, x2), couleurZones, 2);
}

} // namespace

void TracerCaracteristiqueREL100()
{
    auto& r = reglagesREL100;
    const double k = rapportImpedance;
    const double x1 = r.xZones[1] * k, x2 = r.xZones[2] * k, x3 = r.xZones[3] * k, x4 = r.xZones[4] * k;

    Essayer([] { DistinguerCouleurs(); });
    Degenerer(19, 28, couleurTriphase);

    // Power-swing band: the rectangle of the multi-phase start-up reaches and one 1.25 times larger.
    if (r.protectionAntipompee != 0) r.parametreAntipompage = 1.25f;
    if (r.protectionAntipompee != 0 && modeReport != 1) {
        const int32_t c = couleurAntipompage;
        for (double f : {1.0, 1.25}) {
            const int base = f == 1.0 ? 0 : 4;
            const double a = f * r.r3HT, b = f * r.r4HT, h = f * x3, bas = f * x4;
            RemplirSegment(base + 1, C(a, -bas), C(a, h), c, 0);
            RemplirSegment(base + 2, C(-b, h), C(a, h), c, 0);
            RemplirSegment(base + 3, C(-b, h), C(-b, -bas), c, 0);
            RemplirSegment(base + 4, C(a, -bas), C(-b, -bas), c, 0);
        }
    } else {
        Degenerer(1, 8, couleurAntipompage);
    }

    if (modeReport == 1) {
        // The single-phase limits scaled by the load transfer; with no coefficient there is no loop.
        if (!Essayer([&] {
                const double f = vb::Diviser(CRm, coefficientReport);
                RemplirBoucle(9, 27, r.rn1HT * f, r.rn2HT * f, r.rn3HT * f, r.rn4HT * f, x1, x2, x3, x4,
                              couleurMonophase);
            }))
            Degenerer(9, 18, couleurMonophase);
        Degenerer(29, 38, couleurAntipompage);
    } else {
        Degenerer(9, 18, couleurMonophase);
        RemplirBoucle(29, 28, r.r1HT, r.r2HT, r.r3HT, r.r4HT, x1, x2, x3, x4, couleurTriphase);
    }

    TracerSegmentsCaracteristique(1, 38);
}
