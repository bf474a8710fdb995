#include "relays/pxln/caracteristique_pxln.h"
#include "plot/puissancesgroupe.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/fenetres.h"
#include "plateforme/vb.h"
#include "plot/caracteristique.h"
#include "plot/etat.h"
#include "relays/commun/trace.h"
#include "relays/pxln/etat.h"
#include "relays/pxln/frmpxln.h"
#include <cmath>

using plateforme::Essayer;

void ConstruireCaracteristiquePXLN(const Complexe& d1, const Complexe& d2, double r, CoinsPXLN& c)
{
    const auto& p = reglagesPXLN;
    const auto& x = p.xZonesHT;
    const double dr = p.bandeAntipompageHT;
    auto sur = [](double reactance) { return vb::Diviser(reactance, std::tan(phiLigne)); };
    RemplirSegment(1, d1, d2, couleurDirectionnel, 0);

    auto& s = c.coins;
    Essayer([&] { s[1] = Cartesien(r - sur(x[5]), -x[5]); });
    Essayer([&] { s[2] = Cartesien(r + sur(x[4]), x[4]); });
    Essayer([&] { s[3] = Cartesien(-r + sur(x[4]), x[4]); });
    Essayer([&] { s[4] = Cartesien(-r - sur(x[5]), -x[5]); });
    for (int i = 1; i <= 4; ++i) RemplirSegment(1 + i, s[i], s[i % 4 + 1], couleurTriphase, 0);

    Essayer([&] { s[1] = Cartesien(r + dr - sur(x[5] + dr), -x[5] - dr); });
    Essayer([&] { s[2] = Cartesien(r + dr + sur(x[4] + dr), x[4] + dr); });
    Essayer([&] { s[3] = Cartesien(-r - dr + sur(x[4] + dr), x[4] + dr); });
    Essayer([&] { s[4] = Cartesien(-r - dr - sur(x[5] + dr), -x[5] - dr); });
    for (int i = 1; i <= 4; ++i) RemplirSegment(5 + i, s[i], s[i % 4 + 1], couleurAntipompage, 0);

    const int zones[3] = {3, 2, 1};
    for (int n = 0; n < 3; ++n) {
        const double xz = x[zones[n]];
        Essayer([&] { c.bouts[1] = Cartesien(-r + sur(xz), xz); });
        Essayer([&] { c.bouts[2] = Cartesien(r + sur(xz), xz); });
        RemplirSegment(10 + n, c.bouts[1], c.bouts[2], couleurZones, 2);
    }
}

void TracerCaracteristiquePXLN()
{
    static CoinsPXLN coins;
    Essayer([] { DistinguerCouleurs(); });
    const double pi = vb::PI;
    Complexe d1 = Cartesien(0, 0), d2 = d1;
    // The directional line as long as the load impedance (or the unit's power) at minimum voltage.
    Essayer([&] {
        if (typeLiaison == 0 || typeLiaison == 3) {
            const double zc = vb::Diviser(1000 * tensionSimpleMin, coefficientReport * transitCourant);
            d1 = Polaire(-zc, -pi / 6);
            d2 = Polaire(zc, -pi / 6);
        } else if (typeLiaison == 1 || typeLiaison == 2) {
            const double zs = vb::Diviser(3 * tensionSimpleMin * tensionSimpleMin, SmaxPris());
            d1 = Polaire(zs, -pi / 6);
            d2 = Polaire(-zs, -pi / 6);
        }
    });
    ConstruireCaracteristiquePXLN(d1, d2, reglagesPXLN.rmocHT, coins);
    TracerSegmentsCaracteristique(1, 12);
    // Every use of the form starts from a fresh load.
    if (plateforme::EstChargee<frmPXLN>()) plateforme::Decharger<frmPXLN>();
}
