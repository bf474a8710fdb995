#include "relays/epac/caracteristique_epac.h"
#include "plot/puissancesgroupe.h"
#include "etude/etat_ligne.h"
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

// The points of a build: the single-study builder keeps its own from one build to the next, so
// that a point whose computation fails keeps the last one.
struct PointsEPAC {
    std::array<Complexe, 5> demarrage{}, antipompage{}; // corners C1 to C4
    std::array<Complexe, 4> debutsZones{}, finsZones{}; // 1 X3, 2 X2, 3 X1
};
PointsEPAC pointsEtude;

// Sets a point whose real part is computed by `re`: a failure is skipped (the point stays) or,
// without `sauter`, goes up to the caller.
template <class F> void Placer(Complexe& point, F&& re, double im, bool sauter)
{
    auto calculer = [&] { DefinirComplexe(point, vb::Verifier(re()), im); };
    if (sauter) Essayer(calculer);
    else calculer();
}

// A loop of half-width w, top reach haut and bottom reach bas whose sides rise at the line angle,
// into slots premier to premier + 3: right side, top, left side, bottom.
void RemplirBoucle(Segment* table, std::array<Complexe, 5>& c, int premier, double w, double haut, double bas,
                   double t, int32_t couleur, bool sauter)
{
    Placer(c[1], [&] { return w - Diviser(bas, t); }, -bas, sauter);
    Placer(c[2], [&] { return w + Diviser(haut, t); }, haut, sauter);
    Placer(c[3], [&] { return -w + Diviser(haut, t); }, haut, sauter);
    Placer(c[4], [&] { return -w - Diviser(bas, t); }, -bas, sauter);
    DefinirSegment(table[premier], c[1], c[2], couleur, 0, 1);
    DefinirSegment(table[premier + 1], c[2], c[3], couleur, 0, 1);
    DefinirSegment(table[premier + 2], c[3], c[4], couleur, 0, 1);
    DefinirSegment(table[premier + 3], c[4], c[1], couleur, 0, 1);
}

} // namespace

void RemplirBouclesEPAC(Segment* table, bool sauter)
{
    PointsEPAC locaux;
    PointsEPAC& p = sauter ? pointsEtude : locaux;
    const auto& r = reglagesEPAC;
    const auto& x = r.xZonesHT;
    const double w = r.rmocHT, d = r.bandeAntipompageHT;
    const double t = std::tan(phiLigne);
    RemplirBoucle(table, p.demarrage, 2, w, x[4], x[5], t, couleurTriphase, sauter);
    RemplirBoucle(table, p.antipompage, 6, w + d, x[4] + d, x[5] + d, t, couleurAntipompage, sauter);
    // The chords of the start-up loop at the zone reaches, dotted.
    const double reach[] = {0, x[3], x[2], x[1]};
    for (int i = 1; i <= 3; ++i) {
        Placer(p.debutsZones[i], [&] { return -w + Diviser(reach[i], t); }, reach[i], sauter);
        Placer(p.finsZones[i], [&] { return w + Diviser(reach[i], t); }, reach[i], sauter);
        DefinirSegment(table[9 + i], p.debutsZones[i], p.finsZones[i], couleurZones, 2, 1);
    }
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
            const double g = Diviser(3 * tensionSimpleMin * tensionSimpleMin, SmaxPris());
            DefinirComplexePolaire(a, g, angle);
            DefinirComplexePolaire(b, -g, angle);
            break;
        }
        default: break;
        }
    });
    DefinirSegment(segments[1], a, b, couleurDirectionnel, 0, 1);
    RemplirBouclesEPAC(segments.data(), true);

    TracerSegmentsCaracteristique(1, 12);

    // The next showing of the settings loads the form again and recomputes its pages.
    if (plateforme::EstChargee<frmEpac>()) plateforme::Decharger<frmEpac>();
}
