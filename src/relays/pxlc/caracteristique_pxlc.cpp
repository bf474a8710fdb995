/*
 * Turns the set reaches of the relay into circles and lines of the impedance plane, in ohm HT.
 * ConstruireCaracteristiquePXLC converts the reaches from BT, then writes the shared `arcs` and
 * `segments` arrays; the single-relay study draws from these arrays afterwards. The set BT reaches
 * must therefore be ready beforehand and, outside superposition, so must forward power-swing reach
 * 4, which is read from the settings. The load case `modeReport` selects the single-phase or the
 * polyphase elements, unless the poste is superposed.
 */
#include "relays/pxlc/caracteristique_pxlc.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"
#include "plot/caracteristique.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "relays/commun/trace.h"
#include "relays/pxlc/etat.h"
#include <array>
#include <cmath>

using plateforme::Essayer;

namespace {
std::array<Complexe, 5> sommetsPsel{}; // corners S1 to S4, kept between builds
}

bool ConstruireCaracteristiquePXLC(bool superpose)
{
    auto& r = reglagesPXLC;
    auto& z = r.reactancesZones;
    const double pi = vb::PI, racine3 = std::sqrt(3.0);
    const Complexe origine = Cartesien(0, 0);
    for (int n : {1, 2, 4, 5}) Essayer([&] { z[n].regleeHT = vb::Verifier(z[n].regleeBT * rapportImpedance); });
    const double x1 = z[1].regleeHT, x2 = z[2].regleeHT, x4 = z[4].regleeHT, x5 = z[5].regleeHT;
    const double phi = phiLigne, delta = r.deltaAntipompage;
    const bool polyphase = superpose || modeReport != 1;
    Essayer([] { DistinguerCouleurs(); });

    // The arcs start as points at the origin, so a circle that this load case does not build
    // leaves no trace of an earlier build.
    for (int i = 1; i <= 4; ++i) RemplirArc(i, origine, origine, origine, couleurMonophase, 0);

    // Directional line, across the line angle through the origin.
    Essayer([&] {
        const double l = superpose ? 1.6 * x4 : vb::Diviser(1000 * tensionSimpleMin, coefficientReport * transitCourant);
        RemplirSegment(3, Cartesien(l * std::cos(phi + pi / 2), l * std::sin(phi + pi / 2)),
                       Cartesien(l * std::cos(phi - pi / 2), l * std::sin(phi - pi / 2)), couleurDirectionnel,
                       superpose ? 0 : 1);
    });

    // Single-phase start-up circle: diameter on the X axis from -2 X5 k to 2 X4 k.
    double k = 0;
    const bool monophase = superpose || modeReport == 1;
    if (monophase)
        Essayer([&] {
            k = vb::Diviser(CRm, coefficientReport);
            // Start and end are the same point, which gives a full circle. With X4 = 10, X5 = 5
            // and k = 1 the centre is at 5 and the top at 20, so the radius is 15 and the bottom
            // falls at -10.
            const Complexe sommet = Cartesien(0, 2 * x4 * k);
            RemplirArc(1, Cartesien(0, (x4 - x5) * k), sommet, sommet, couleurMonophase, 0);
        });

    // Polyphase start-up circle: diameter on the 60 degree axis.
    const Complexe c2 = Cartesien((x4 - x5) / (2 * racine3), (x4 - x5) / 2);
    if (polyphase) {
        // With X4 = 10 and X5 = 5 the centre lies 2.89 along the 60 degree axis and this point at
        // 11.55, hence a radius of 8.66, which is (X4 + X5) / sqrt(3).
        const Complexe p2 = Cartesien(2 * x4 / racine3 * std::cos(pi / 3), 2 * x4 / racine3 * std::sin(pi / 3));
        RemplirArc(2, c2, p2, p2, couleurTriphase, 0);
    } else {
        RemplirArc(2, origine, origine, origine, couleurTriphase, 0);
    }

    // Power-swing circle, concentric with the polyphase one.
    if (delta > 0 && polyphase) {
        double zps = r.porteesMiseEnRoute[4];
        if (superpose) {
            const double c = std::cos(phi - pi / 3), s = std::sin(phi - pi / 3);
            // Distance from the origin, along the line angle, to a circle about c2 of radius (X4 +
            // X5 + delta X4) / sqrt(3). With X4 = 10, X5 = 5, delta = 0.2 and phi at 60 degrees:
            // (5 + 17) / sqrt(3) = 12.70.
            zps = ((x4 - x5) * c + std::sqrt(std::fabs(vb::Carre(x4 + x5 + delta * x4) - vb::Carre(x4 - x5) * s * s))) /
                  racine3;
            // The result replaces reach 4 in the working settings, so later readers get this
            // value.
            r.porteesMiseEnRoute[4] = zps;
        }
        const Complexe p3 = Cartesien(zps * std::cos(phi), zps * std::sin(phi));
        RemplirArc(4, c2, p3, p3, couleurAntipompage, superpose ? 2 : 0);
    } else {
        RemplirArc(4, origine, origine, origine, couleurAntipompage, 0);
    }
    if (superpose) {
        arcs[3] = Arc{};
        arcs[3].centre = arcs[3].debut = arcs[3].fin = origine;
    }

    // Zone lines at X1 and X2, cut at the start-up circle of the case.
    for (int n : {1, 2}) {
        const double xn = n == 1 ? x1 : x2;
        if (polyphase) {
            const double rayon = (x4 + x5) / racine3, xc = (x4 - x5) / racine3 * std::cos(pi / 3),
                         yc = (x4 - x5) / racine3 * std::sin(pi / 3);
            // Half chord of the circle at height xn. For X4 = 10, X5 = 5, X1 = 6: sqrt(75 - 3.5²)
            // = 7.92, so the line runs from 9.36 to -6.48. The absolute value keeps the root
            // defined when xn lies beyond the circle.
            const double h = std::sqrt(std::fabs(rayon * rayon - vb::Carre(xn - yc)));
            RemplirSegment(n, Cartesien(xc + h, xn), Cartesien(xc - h, xn), couleurZones, 2);
        } else {
            const double rayon = (x4 + x5) * k, y1 = (x4 - x5) * k;
            const double h = std::sqrt(std::fabs(rayon * rayon - vb::Carre(xn - y1)));
            RemplirSegment(n, Cartesien(h, xn), Cartesien(-h, xn), couleurZones, 2);
        }
    }

    // PSEL 3002 quadrilateral: reactances -X2p and +X1p, sides at theta through -Rp and +Rp.
    const bool psel = courantSecondaireTC == 5 && r.pselTracee != 0 && (superpose || modeReport != 1);
    if (psel) {
        Essayer([&] {
            const double t = std::tan(vb::DegresEnRadians(r.pselTetaRegle));
            const double rp = r.pselRRegleHT, xp1 = r.pselXAvalRegleBT * rapportImpedance,
                         xp2 = r.pselXAmontRegleBT * rapportImpedance;
            // With R = 10, X1 = 20, X2 = 5 and theta = 45 degrees the corners are (30, 20), (5,
            // -5), (10, 20) and (-15, -5).
            sommetsPsel[1] = Cartesien(rp + vb::Diviser(xp1, t), xp1);
            sommetsPsel[2] = Cartesien(rp - vb::Diviser(xp2, t), -xp2);
            sommetsPsel[3] = Cartesien(-rp + vb::Diviser(xp1, t), xp1);
            sommetsPsel[4] = Cartesien(-rp - vb::Diviser(xp2, t), -xp2);
        });
    }
    if (psel || superpose) {
        const auto& s = sommetsPsel;
        const bool vide = !psel;
        // The sides go S1, S2, S4, S3 and back to S1; following the numbers instead would draw the
        // diagonals.
        RemplirSegment(4, vide ? origine : s[1], vide ? origine : s[2], couleurDirectionnel, 0);
        RemplirSegment(5, vide ? origine : s[2], vide ? origine : s[4], couleurDirectionnel, 0);
        RemplirSegment(6, vide ? origine : s[4], vide ? origine : s[3], couleurDirectionnel, 0);
        RemplirSegment(7, vide ? origine : s[3], vide ? origine : s[1], couleurDirectionnel, 0);
    }
    return psel;
}

void TracerCaracteristiquePXLC()
{
    const bool psel = ConstruireCaracteristiquePXLC(false);
    TracerArcsCaracteristique(1, 4);
    TracerSegmentsCaracteristique(1, 3);
    // The PSEL sides are drawn whatever the legend shows.
    if (psel)
        for (int i = 4; i <= 7; ++i)
            Essayer([&] {
                const Segment& s = segments[i];
                AjouterSegment(s.debut, s.fin, s.couleur, s.styleTrait, s.epaisseurTrait);
                TracerSegment(dernierSegment, false);
            });
}
