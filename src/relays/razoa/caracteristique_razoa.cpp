/*
 * Fills the shared arc and segment tables with the RAZOA's start-up shape, power-swing band and
 * three zones, then traces them. The shape functions only compute geometry and hand it to the
 * callbacks they receive, so they can fill other tables than those used here. Slots are fixed:
 * arcs 1 and 2 for the circles, 3 to 8 for the lenses, 9 to 12 for the band and 13 to 15 for the
 * zones; segments 1 to 4 for the band and 5 to 10 for the zones. TracerCaracteristiqueRAZOA
 * refreshes the HT values first, since the shapes are built from them.
 */
#include "relays/razoa/caracteristique_razoa.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"
#include "plot/caracteristique.h"
#include "plot/etat.h"
#include "relays/commun/trace.h"
#include "relays/razoa/calculs_razoa.h"
#include "relays/razoa/etat.h"
#include <cmath>

using plateforme::Essayer;

namespace {

Complexe P(double module, double degres) { return Polaire(module, vb::DegresEnRadians(degres)); }
Complexe Somme(const Complexe& a, const Complexe& b) { return Cartesien(a.re + b.re, a.im + b.im); }
const Complexe Origine{};

} // namespace

// The circle crosses its axis at a in front and -b behind. With k 0.5, zf 10 and zr 2 its centre
// is at 4 and its radius 6. Start and end are the same point, which stands for a full turn.
void CercleRAZOA(const RemplirArcRAZOA& remplir, int i, double k, double theta, double zf, double zr, int32_t couleur)
{
    const double a = 2 * k * zf, b = 2 * k * zr;
    remplir(i, P((a - b) / 2, theta), P(a, theta), P(a, theta), couleur);
}

// Three arcs joined at the two front corners and the rear point. The front one has its centre at
// 2a / 3 and radius a / 3; the side ones would meet at a if it did not cut them. With k 0.5, zf 15
// and zr 0, a is 15, the front centre 10, and the corners lie at 6 along the axis and 3 to each
// side, 5 from that centre.
void LentilleRAZOA(const RemplirArcRAZOA& remplir, int premier, double k, double theta, double zf, double zr,
                   int32_t couleur)
{
    const double a = 2 * k * zf, b = 2 * k * zr;
    const double n = 5 * zf * zf + 12 * zf * zr + 9 * zr * zr;
    const double u = vb::Verifier(vb::Diviser((zf + zr) * a * (zf + 3 * zr), n));
    const double v = vb::Verifier(vb::Diviser(2 * a * (zf * zf + 3 * zf * zr + 3 * zr * zr), n));
    const Complexe droite = Somme(P(v, theta), P(u, theta - 90));
    const Complexe gauche = Somme(P(v, theta), P(u, theta + 90));
    const Complexe arriere = P(-b, theta);
    remplir(premier, P(2 * a / 3, theta), droite, gauche, couleur);
    remplir(premier + 1, Somme(P((a - b) / 2, theta), P((a + b) / 2, theta - 90)), gauche, arriere, couleur);
    remplir(premier + 2, Somme(P((a - b) / 2, theta), P((a + b) / 2, theta + 90)), arriere, droite, couleur);
}

void AntipompageRAZOA(const RemplirArcRAZOA& arc, const RemplirSegmentRAZOA& segment, bool present, double z2)
{
    const int32_t c = couleurAntipompage;
    if (!present) {
        // Empties the band's slots, so that a band from an earlier drawing does not remain.
        for (int i = 1; i <= 4; ++i) {
            segment(i, Origine, Origine, c);
            arc(i + 8, Origine, Origine, Origine, c);
        }
        return;
    }
    // End arcs are centred at Z2 on the 80 degree axis. The inner corners, at root 2 x Z2 and 45
    // degrees from that axis, stand Z2 along it and Z2 aside; the outer ones are 1.25 times
    // further out.
    const Complexe haut = P(z2, 80), bas = P(z2, -100);
    const double r2 = std::sqrt(2.0);
    auto I = [&](double t) { return P(r2 * z2, t); };
    auto O = [&](double t) { return P(1.25 * r2 * z2, t); };
    arc(9, haut, I(35), I(125), c);
    arc(10, bas, I(-145), I(-55), c);
    arc(11, haut, O(35), O(125), c);
    arc(12, bas, O(-145), O(-55), c);
    segment(1, I(35), I(-55), c);
    segment(2, I(125), I(-145), c);
    segment(3, O(35), O(-55), c);
    segment(4, O(125), O(-145), c);
}

void ZonesRAZOA(const RemplirArcRAZOA& arc, const RemplirSegmentRAZOA& segment, const double r[4], const double x[4])
{
    const int32_t c = couleurZones;
    for (int n = 1; n <= 3; ++n) {
        // Half circle on the diagonal from (0, X) to (R, 0), which passes through the origin; the
        // two segments close the zone along the top and the right side.
        arc(12 + n, Cartesien(r[n] / 2, x[n] / 2), Cartesien(0, x[n]), Cartesien(r[n], 0), c);
        segment(3 + 2 * n, Cartesien(0, x[n]), Cartesien(r[n], x[n]), c);
        segment(4 + 2 * n, Cartesien(r[n], 0), Cartesien(r[n], x[n]), c);
    }
}

void PorteesRegleesRAZOA(double zfBT, double zrBT, double rapport, double& zfHT, double& zrHT)
{
    const double regle = ZfRegleRAZOA(zfBT);
    zfHT = vb::Verifier(regle * rapport);
    // The rear reach keeps the desired ratio Zr / Zf, so when the set Zf differs the shape changes
    // size but not proportions.
    zrHT = vb::Verifier(vb::Diviser(zrBT, zfBT) * regle * rapport);
}

void TracerCaracteristiqueRAZOA()
{
    auto& r = reglagesRAZOA;
    auto& z = r.reactancesZones;
    const double k = rapportImpedance;
    Essayer([] { DistinguerCouleurs(); });
    // Recomputed from the BT values, which are the reference here, so the drawing follows a
    // changed impedance ratio.
    for (int n = 1; n <= 3; ++n) z[n].regleeHT = z[n].regleeBT * k;
    r.razoaR1RegleHT = r.razoaRRegle * k;
    r.razoaR2RegleHT = r.razoaR2Regle * k;
    r.razoaR3RegleHT = r.razoaR3Regle * k;
    r.razoaZfDesireHT = r.razoaZfDesireBT * k;
    r.razoaZrDesireHT = r.razoaZrDesireBT * k;

    const RemplirArcRAZOA arc = [](int i, const Complexe& c, const Complexe& d, const Complexe& f, int32_t couleur) {
        RemplirArc(i, c, d, f, couleur, 0);
    };
    // The start-up as the relay is set: at the ends of its range the set reach differs from the desired.
    double zf = r.razoaZfDesireHT, zr = r.razoaZrDesireHT;
    // zf and zr already hold the desired reaches, which serve if the set ones cannot be computed.
    Essayer([&] { PorteesRegleesRAZOA(r.razoaZfDesireBT, r.razoaZrDesireBT, k, zf, zr); });
    const double phi = r.angleCaracteristique;
    const bool monophase = modeReport == 1;
    if (r.caracteristiqueCirculaire != 0) {
        Essayer([&] {
            if (monophase) {
                // The circle of the other case is emptied, so only the one matching modeReport
                // shows.
                arc(1, Origine, Origine, Origine, couleurMonophase);
                CercleRAZOA(arc, 2, vb::Diviser(CRm, coefficientReport), phi, zf, zr, couleurMonophase);
            } else {
                // The three-phase shape is scaled by 1 / root 3 and turned by 30 degrees, as in
                // the start-up proposal; the single-phase one uses CRm over the coefficient on the
                // plain axis.
                CercleRAZOA(arc, 1, 1 / std::sqrt(3.0), phi + 30, zf, zr, couleurTriphase);
                arc(2, Origine, Origine, Origine, couleurMonophase);
            }
        });
    }
    if (r.caracteristiqueLenticulaire != 0) {
        Essayer([&] {
            if (monophase) {
                for (int i = 3; i <= 5; ++i) arc(i, Origine, Origine, Origine, couleurTriphase);
                LentilleRAZOA(arc, 6, vb::Diviser(CRm, coefficientReport), phi, zf, zr, couleurMonophase);
            } else {
                LentilleRAZOA(arc, 3, 1 / std::sqrt(3.0), phi + 30, zf, zr, couleurTriphase);
                for (int i = 6; i <= 8; ++i) arc(i, Origine, Origine, Origine, couleurMonophase);
            }
        });
    }
    Essayer([&] {
        AntipompageRAZOA(arc, [](int i, const Complexe& d, const Complexe& f, int32_t c) { RemplirSegment(i, d, f, c, 0); },
                         r.protectionAntipompee != 0, r.impedanceZ2);
    });
    Essayer([&] {
        // Element 0 is padding, so that the index is the zone number.
        const double rz[4] = {0, r.razoaR1RegleHT, r.razoaR2RegleHT, r.razoaR3RegleHT};
        const double xz[4] = {0, z[1].regleeHT, z[2].regleeHT, z[3].regleeHT};
        ZonesRAZOA(arc, [](int i, const Complexe& d, const Complexe& f, int32_t c) { RemplirSegment(i, d, f, c, 1); }, rz,
                   xz);
    });

    const int16_t circulaire = r.caracteristiqueCirculaire, lenticulaire = r.caracteristiqueLenticulaire;
    // The slots of a shape that is not selected were not refilled above, so the filter must keep
    // them out. A selected shape is stored as -1.
    TracerArcsCaracteristique(1, 15, [&](int i) {
        if (i <= 2) return circulaire == -1;
        if (i <= 8) return lenticulaire == -1;
        return true;
    });
    TracerSegmentsCaracteristique(1, 10);
}
