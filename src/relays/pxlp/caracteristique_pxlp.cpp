/*
 * Turns the working settings into drawable shapes in the impedance plane, in ohm HT. The set
 * reactances are converted from BT to HT first, since the lenses and the zone lines read the HT
 * values. The axis, the arc directions and the power-swing ratio are taken ready from the
 * settings, so CalculerAnglesLentillePXLP has to run before. Drawing rebuilds the shapes each
 * time, so they follow the current settings.
 */
#include "relays/pxlp/caracteristique_pxlp.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"
#include "plot/caracteristique.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "relays/commun/trace.h"
#include "relays/pxlp/etat.h"
#include <cmath>

using plateforme::Essayer;

void ConstruireCaracteristiquePXLP()
{
    auto& r = reglagesPXLP;
    const double pi = vb::PI;
    const Complexe origine = Cartesien(0, 0);
    // Taken before the colours are told apart.
    const int32_t couleurDegeneres = couleurAntipompage;
    RemplirArc(3, origine, origine, origine, couleurDegeneres, 0);
    RemplirArc(4, origine, origine, origine, couleurDegeneres, 0);
    for (int n = 1; n <= 5; ++n)
        Essayer([&] { r.reactancesZones[n].regleeHT = vb::Verifier(r.reactancesZones[n].regleeBT * rapportImpedance); });
    Essayer([] { DistinguerCouleurs(); });

    // Directional line, through the origin across the line angle, as long as the load impedance.
    Essayer([&] {
        const double d = vb::Diviser(tensionSimpleMin * 1000, coefficientReport * transitCourant);
        const Complexe plus = Cartesien(d * std::cos(phiLigne + pi / 2), d * std::sin(phiLigne + pi / 2));
        const Complexe moins = Cartesien(d * std::cos(phiLigne - pi / 2), d * std::sin(phiLigne - pi / 2));
        RemplirSegment(4, plus, moins, couleurDirectionnel, 1);
    });

    const double theta = r.angleAxeLentille, alpha = vb::DegresEnRadians(r.angleLentille);
    const double k = r.coefficientK5, kp = r.coefficientK5Antipompage, x4 = r.reactancesZones[4].regleeHT;
    auto s = [&](double q) { return vb::Racine(vb::Carre(1 + q) - 4 * q * vb::Carre(std::sin(alpha))); };

    // Start-up lens.
    Essayer([&] {
        // X4 is a height on the reactance axis, so the reach along the inclined axis is X4 /
        // sin(theta): 10 ohm at 30 degrees gives 20.
        const double d = vb::Diviser(x4, std::sin(theta));
        // Despite its name, this is the distance from the origin to each arc centre, not the arc's
        // radius. With k = 1 and alpha = 90 degrees, s is 0 and both centres fall on the origin.
        const double rayon = vb::Diviser(d * s(k), 2 * std::sin(alpha));
        const Complexe a = Polaire(d, theta), b = Polaire(k * d, theta + pi);
        RemplirArc(1, Polaire(rayon, 2 * theta - r.angleArcMiseEnRoute1), a, b, couleurTriphase, 0);
        RemplirArc(2, Polaire(rayon, r.angleArcMiseEnRoute1), b, a, couleurTriphase, 0);
    });

    // Power-swing lens.
    if (r.protectionAntipompee != 0) {
        Essayer([&] {
            // Delta adds the same reactance at both ends: with X4 = 10, k = 0.5 and delta = 0.2
            // they reach 12 forward and 7 reverse. kp has to equal rp / dp, here 7 / 12, for both
            // ends to lie on the arcs.
            const double dp = vb::Diviser((1 + r.deltaAntipompage) * x4, std::sin(theta));
            const double rp = vb::Diviser((k + r.deltaAntipompage) * x4, std::sin(theta));
            r.porteeAxeAntipompageAval = dp;
            r.porteeAxeAntipompageAmont = rp;
            const double rayon = vb::Diviser(dp * s(kp), 2 * std::sin(alpha));
            const Complexe a = Cartesien(dp * std::cos(theta), dp * std::sin(theta));
            const Complexe b = Cartesien(-rp * std::cos(theta), -rp * std::sin(theta));
            RemplirArc(5, Polaire(rayon, 2 * theta - r.angleArcAntipompage1), a, b, couleurAntipompage, 0);
            RemplirArc(6, Polaire(rayon, r.angleArcAntipompage1), b, a, couleurAntipompage, 0);
        });
    } else {
        RemplirArc(5, origine, origine, origine, couleurAntipompage, 0);
        RemplirArc(6, origine, origine, origine, couleurAntipompage, 0);
    }

    // Zone lines, cut by the circles through both ends of the start-up lens.
    Essayer([&] {
        const double d = vb::Diviser(x4, std::sin(theta)), kd = k * d;
        const double rr = (d + kd) / 2, c = (d - kd) / 2, t = r.rapportAB;
        const double mx = c * std::cos(theta), my = c * std::sin(theta);
        // rayon^2 - h^2 = rr^2, so both circles pass through the ends of the lens; t = 1 gives h =
        // 0 and a single circle.
        const double h = vb::Diviser((1 - t * t) / 2, t) * rr;
        const double rayon = vb::Diviser((t * t + 1) / 2, t) * rr;
        const double q1re = mx + h * std::cos(theta - pi / 2), q1im = my + h * std::sin(theta - pi / 2);
        const double q2re = mx + h * std::cos(theta + pi / 2), q2im = my + h * std::sin(theta + pi / 2);
        for (int n = 1; n <= 3; ++n) {
            const double x = r.reactancesZones[n].regleeHT;
            // Each edge comes from the circle centred on the opposite side, which keeps the
            // narrower intersection. A line at or above X4 misses the lens and runs from -x to x.
            const double gauche = x < x4 ? q1re - std::sqrt(std::fabs(rayon * rayon - vb::Carre(x - q1im))) : -x;
            const double droite = x < x4 ? q2re + std::sqrt(std::fabs(rayon * rayon - vb::Carre(x - q2im))) : x;
            RemplirSegment(n, Cartesien(gauche, x), Cartesien(droite, x), couleurZones, 2);
        }
    });
}

void TracerCaracteristiquePXLP()
{
    ConstruireCaracteristiquePXLP();
    // No single-phase element: arcs 3 and 4, degenerate, in the single-phase colour stay undrawn.
    TracerArcsCaracteristique(1, 6, {}, false);
    TracerSegmentsCaracteristique(1, 4);
}
