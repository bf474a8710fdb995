/*
 * Turns the working settings into circles and line segments and draws them. The geometry is
 * computed apart from its destination: the builder hands each element to two callbacks, and the
 * drawing function supplies callbacks that fill the plot's tables before it traces them. Element
 * numbers are fixed, so the numbering in the builder and the ranges traced at the end must stay in
 * step.
 */
#include "relays/s321/caracteristique_s321.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"
#include "plot/caracteristique.h"
#include "plot/etat.h"
#include "relays/commun/trace.h"
#include <cmath>

using plateforme::Essayer;

namespace {

// A mho reach bounded as the plot's points are, so that the circle still passes through the origin.
double Portee(double z) { return std::clamp(z, -1000.0, 1000.0); }

} // namespace

void ConstruireElementsS321(const ReglagesS321& r, double phi, double k, bool cercles, bool rectangles,
                            bool quadrilateres, const ElementsS321& sortie)
{
    const double pi = vb::PI;
    // Elements not asked for are still sent, as points at the origin, so that they replace
    // whatever an earlier build left under the same numbers.
    const Complexe o = Polaire(0, 0);
    const int32_t mono = couleurMonophase, pompage = couleurAntipompage;

    // Mho circles: centre at half the reach, start and end on the reach, a whole circle.
    const struct {
        double z, angle;
        int32_t couleur;
    } cercle[5] = {{}, {r.Z1, phi, couleurZones}, {r.impedanceZ2, phi, couleurZones},
                   {r.Z3, phi + pi, couleurTriphase}, {r.Z4, phi, couleurTriphase}};
    for (int i = 1; i <= 4; ++i)
        Essayer([&] {
            if (!cercles) return sortie.arc(i, o, o, o, mono);
            // The centre and the end point both use the bounded reach: 1500 becomes 1000, with the
            // centre at 500.
            const double z = Portee(cercle[i].z);
            const Complexe p = Polaire(z, cercle[i].angle);
            sortie.arc(i, Polaire(z / 2, cercle[i].angle), p, p, cercle[i].couleur);
        });

    // Power-swing rectangles: zone 6 then zone 5.
    const float limites[2][4] = {{r.R1R6, r.R1L6, r.X1T6, r.X1B6}, {r.R1R5, r.R1L5, r.X1T5, r.X1B5}};
    for (int n = 0; n < 2; ++n) {
        // Zone 6 takes segments 1 to 4 and zone 5 segments 5 to 8.
        const int base = 4 * n;
        if (!rectangles) {
            for (int i = 1; i <= 4; ++i) sortie.segment(base + i, o, o, pompage);
            continue;
        }
        const double rr = limites[n][0], rl = limites[n][1], xt = limites[n][2], xb = limites[n][3];
        Essayer([&] {
            const Complexe a = Cartesien(rr, xt), b = Cartesien(-rl, xt), c = Cartesien(-rl, -xb),
                           d = Cartesien(rr, -xb);
            sortie.segment(base + 1, a, b, pompage);
            sortie.segment(base + 2, c, b, pompage);
            sortie.segment(base + 3, c, d, pompage);
            sortie.segment(base + 4, a, d, pompage);
        });
    }

    // Phase-earth quadrilaterals: sides at the line angle k r either side of the line, the top
    // (bottom upstream) at the reactance, closed by the directional line through the origin.
    const struct {
        double x, r;
        int32_t couleur;
        bool amont;
    } zone[4] = {{r.xHT[1], r.r1HT, couleurZones, false},
                 {r.xHT[2], r.r2HT, couleurZones, false},
                 {r.xHT[3], r.r3HT, mono, true},
                 {r.xHT[4], r.r4HT, mono, false}};
    for (int z = 0; z < 4; ++z) {
        // The four zones take segments 9 to 12, 13 to 16, 17 to 20 and 21 to 24.
        const int n = 9 + 4 * z;
        if (!quadrilateres) {
            for (int i = 0; i < 4; ++i) sortie.segment(n + i, o, o, pompage);
            continue;
        }
        Essayer([&] {
            const double t = std::tan(phi), s = std::sin(phi);
            const double x = zone[z].x, kr = k * zone[z].r;
            // At 45 degrees with x = 10, r = 4 and k = 1.5, kr is 6 and xt is 10. The top runs
            // from (16, 10) to (4, 10), and f1 and f2 are (-3, 3) and (3, -3), so both sides have
            // slope 1 and cross the R axis at -6 and 6.
            const double xt = vb::Verifier(vb::Diviser(x, t));
            const Complexe e1 = zone[z].amont ? Cartesien(kr - xt, -x) : Cartesien(xt + kr, x);
            const Complexe e2 = zone[z].amont ? Cartesien(-kr - xt, -x) : Cartesien(xt - kr, x);
            const Complexe f1 = Polaire(kr * s, phi + pi / 2), f2 = Polaire(kr * s, phi - pi / 2);
            sortie.segment(n, e1, e2, zone[z].couleur);
            sortie.segment(n + 1, f1, e2, zone[z].couleur);
            sortie.segment(n + 2, f1, f2, couleurDirectionnel);
            sortie.segment(n + 3, e1, f2, zone[z].couleur);
        });
    }
}

void TracerCaracteristiqueS321()
{
    const auto& r = reglagesS321;
    // Done before the build, which reads the colour variables; trapped, so that a failure here
    // does not prevent the drawing.
    Essayer([] { DistinguerCouleurs(); });
    const bool monophase = modeReport == 1;
    ElementsS321 sortie;
    sortie.segment = [](int i, const Complexe& a, const Complexe& b, int32_t c) { RemplirSegment(i, a, b, c, 0); };
    sortie.arc = [](int i, const Complexe& c, const Complexe& d, const Complexe& f, int32_t couleur) {
        RemplirArc(i, c, d, f, couleur, 0);
    };
    // Only the single-phase case uses the load-transfer factor, which widens the quadrilaterals.
    ConstruireElementsS321(r, AngleLigneS321(phiLigne), r.facteurReportMonophase, !monophase,
                           !monophase && r.protectionAntipompee == -1, monophase, sortie);
    TracerArcsCaracteristique(1, 4);
    TracerSegmentsCaracteristique(1, 24);
}
