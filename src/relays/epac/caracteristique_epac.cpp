#include "relays/epac/caracteristique_epac.h"
#include "line/etat.h"
#include "plateforme/erreurs.h"
#include "plateforme/fenetres.h"
#include "plateforme/vb.h"
#include "plot/caracteristique.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "relays/commun/trace.h"
#include "relays/epac/etat.h"
#include "relays/epac/frmepac.h"
#include <array>
#include <cmath>

using plateforme::Essayer;
using vb::Diviser;

namespace {

// The builder's own points, kept from one build to the next: a point whose computation fails
// keeps the last one.
struct Boucle {
    std::array<Complexe, 5> coins{}; // C1 to C4
};
Boucle demarrage, antipompage;
std::array<Complexe, 4> debutsZones{}, finsZones{}; // 1 X3, 2 X2, 3 X1

// A loop of half-width w, top reach haut and bottom reach bas whose sides rise at the line angle,
// into slots premier to premier + 3: right side, top, left side, bottom.
void RemplirBoucle(Boucle& b, int premier, double w, double haut, double bas, double t, int32_t couleur)
{
    auto& c = b.coins;
    Essayer([&] { DefinirComplexe(c[1], vb::Verifier(w - Diviser(bas, t)), -bas); });
    Essayer([&] { DefinirComplexe(c[2], vb::Verifier(w + Diviser(haut, t)), haut); });
    Essayer([&] { DefinirComplexe(c[3], vb::Verifier(-w + Diviser(haut, t)), haut); });
    Essayer([&] { DefinirComplexe(c[4], vb::Verifier(-w - Diviser(bas, t)), -bas); });
    DefinirSegment(segments[premier], c[1], c[2], couleur, 0, 1);
    DefinirSegment(segments[premier + 1], c[2], c[3], couleur, 0, 1);
    DefinirSegment(segments[premier + 2], c[3], c[4], couleur, 0, 1);
    DefinirSegment(segments[premier + 3], c[4], c[1], couleur, 0, 1);
}

// The chord of the start-up loop at height x, dotted.
void RemplirZone(int i, int slot, double w, double x, double t)
{
    Essayer([&] { DefinirComplexe(debutsZones[i], vb::Verifier(-w + Diviser(x, t)), x); });
    Essayer([&] { DefinirComplexe(finsZones[i], vb::Verifier(w + Diviser(x, t)), x); });
    DefinirSegment(segments[slot], debutsZones[i], finsZones[i], couleurZones, 2, 1);
}

} // namespace

void RemplirBouclesEPAC()
{
    const auto& r = reglagesEPAC;
    const auto& x = r.xZonesHT;
    const double w = r.rmocHT, d = r.bandeAntipompageHT;
    const double t = std::tan(phiLigne);
    RemplirBoucle(demarrage, 2, w, x[4], x[5], t, couleurTriphase);
    RemplirBoucle(antipompage, 6, w + d, x[4] + d, x[5] + d, t, couleurAntipompage);
    RemplirZone(1, 10, w, x[3], t);
    RemplirZone(2, 11, w, x[2], t);
    RemplirZone(3, 12, w, x[1], t);
}

void TracerCaracteristiqueEPAC()
{
    Essayer([] { DistinguerCouleurs(); });

    // Directional line through the origin at -30 degrees, of half-length the load impedance at
    // minimum voltage (or the unit's impedance on a plant link).
    const double angle = -vb::PI / 6;
    Complexe a, b;
    Essayer([&] {
        switch (typeLiaison) {
        case 0:
        case 3: {
            const double g = Diviser(tensionSimpleMin * 1000, coefficientReport * transitCourant);
            DefinirComplexePolaire(a, -g, angle);
            DefinirComplexePolaire(b, g, angle);
            break;
        }
        case 1:
        case 2: {
            const double g = Diviser(3 * tensionSimpleMin * tensionSimpleMin, Smax);
            DefinirComplexePolaire(a, g, angle);
            DefinirComplexePolaire(b, -g, angle);
            break;
        }
        default: break;
        }
    });
    DefinirSegment(segments[1], a, b, couleurDirectionnel, 0, 1);
    RemplirBouclesEPAC();

    TracerSegmentsCaracteristique(1, 12);

    // The next showing of the settings loads the form again and recomputes its pages.
    if (plateforme::EstChargee<frmEpac>()) plateforme::Decharger<frmEpac>();
}
