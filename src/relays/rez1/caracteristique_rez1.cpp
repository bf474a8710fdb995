#include "relays/rez1/caracteristique_rez1.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"
#include "plot/caracteristique.h"
#include "plot/etat.h"
#include "relays/commun/trace.h"
#include "relays/rez1/etat.h"
#include "dialogues/routines.h"
#include <cmath>

using vb::Diviser;
using vb::Verifier;

namespace {

constexpr double Borne = 1000;

// A point on a ray from the origin, brought within the plot's bound along that same ray.
Complexe SurRayon(double re, double im)
{
    const double m = std::max(std::fabs(re), std::fabs(im));
    if (m > Borne) {
        re *= Borne / m;
        im *= Borne / m;
    }
    return Cartesien(re, im);
}

// The point of the same argument and negated modulus: the mirror through the origin.
Complexe Miroir(const Complexe& p) { return Polaire(-std::hypot(p.re, p.im), std::atan2(p.im, p.re)); }

// The two crossings of the circle (centre, rho) with the line y = t x + e; the first from the root
// with + sqrt, which is taken of |D| so that it never fails.
void Intersections(const Complexe& centre, double rho, double t, double e, Complexe& p1, Complexe& p2)
{
    const double cx = centre.re, cy = centre.im;
    const double a = 1 + t * t;
    const double b = -2 * cx + 2 * t * e - 2 * cy * t;
    const double c = cx * cx + e * e + cy * cy - 2 * cy * e - rho * rho;
    const double d = std::sqrt(std::fabs(b * b - 4 * a * c));
    const double x1 = ((-b + d) / 2) / a, x2 = ((-b - d) / 2) / a;
    p1 = Cartesien(x1, Verifier(t * x1 + e));
    p2 = Cartesien(x2, Verifier(t * x2 + e));
}

} // namespace

void ConstruireAntipompageREZ1(double rp, double xp, double phi, const TracerSegmentREZ1& segment)
{
    const double dx = Verifier(Diviser(xp, std::tan(phi)));
    for (double f : {1.0, 0.8}) {
        const Complexe a1 = Cartesien(f * (rp - dx), f * -xp), a2 = Cartesien(f * (rp + dx), f * xp);
        const Complexe a3 = Cartesien(f * (-rp + dx), f * xp), a4 = Cartesien(f * (-rp - dx), f * -xp);
        segment(a1, a2);
        segment(a2, a3);
        segment(a3, a4);
        segment(a4, a1);
    }
}

void ConstruireZoneREZ1(double x, double r, bool aval, bool bcc, double phi, bool basPerpendiculaire,
                        const TracerSegmentREZ1& segment, const TracerArcREZ1& arc)
{
    const double t = std::tan(phi);
    const double s = std::sin(phi), co = std::cos(phi);
    // The circle through the origin and F; a far end beyond the plot's bound is brought back along
    // the zone's own direction, so that the circle still passes through the origin.
    double rho = Verifier(Diviser(x, s) / 2);
    if (std::fabs(2 * rho) > Borne) rho = std::copysign(Borne / 2, rho);
    const Complexe o = Cartesien(0, 0);
    Complexe c = Polaire(rho, phi);
    Complexe f = Polaire(2 * rho, phi);
    // T: where the line through F 7 degrees below the horizontal meets the reach line y = t (x - r).
    const double m = -std::tan(7 * vb::PI / 180);
    const double g = f.im - m * f.re;
    const double k = -t * r;
    const double xt = Verifier(Diviser(k - g, m - t));
    Complexe tc = Cartesien(xt, m * xt + g);
    // Q: on the line through the origin 7 degrees down, or at the foot of the perpendicular.
    Complexe q;
    if (aval && !basPerpendiculaire) {
        const double xq = Verifier(Diviser(t * r, t - m));
        q = SurRayon(xq, m * xq);
    } else {
        q = SurRayon(r * s * s, -r * s * co);
    }
    const bool plein = x / 2 <= r;

    if (aval) {
        segment(f, tc);
        segment(o, q);
        if (plein) {
            segment(q, tc);
            arc(c, f, o);
        } else if (!bcc) {
            Complexe p1, p2;
            Intersections(c, rho, t, -t * r, p1, p2);
            segment(p1, tc);
            segment(p2, q);
            arc(c, p2, p1);
            arc(c, f, o);
        } else {
            segment(q, tc);
            Complexe p3, p4;
            Intersections(c, rho, t, t * r, p3, p4);
            segment(p4, p3);
            arc(c, f, p3);
            arc(c, p4, o);
        }
        return;
    }

    f = Miroir(f);
    tc = Miroir(tc);
    q = Miroir(q);
    c = Miroir(c);
    segment(f, tc);
    segment(o, q);
    if (plein) {
        segment(q, tc);
        arc(c, f, o);
    } else if (!bcc) {
        arc(c, f, o);
        Complexe p1, p2;
        Intersections(c, rho, t, t * r, p1, p2);
        segment(p1, q);
        segment(p2, tc);
        arc(c, p1, p2);
    } else {
        segment(q, tc);
        Complexe p3, p4;
        Intersections(c, rho, t, -t * r, p3, p4);
        segment(p4, p3);
        arc(c, f, p4);
        arc(c, p3, o);
    }
}

void TracerCaracteristiqueREZ1()
{
    const auto& r = reglagesREZ1;
    plateforme::Essayer([] { DistinguerCouleurs(); });
    int16_t nbSegments = 0, nbArcs = 0;
    const int32_t antipompage = couleurAntipompage, zonesCouleur = couleurZones;
    double phi = 0;
    plateforme::Essayer([&] { phi = DegresEnRadians(r.angleCaracteristique); });

    auto segmentAntipompage = [&](const Complexe& a, const Complexe& b) {
        RemplirSegment(++nbSegments, a, b, antipompage, 0);
    };
    if (modeReport == 0 || modeReport == 2) {
        plateforme::Essayer([&] { ConstruireAntipompageREZ1(r.rpHT, r.xpHT, phi, segmentAntipompage); });
    } else if (modeReport == 1) {
        for (int i = 1; i <= 8; ++i) segmentAntipompage(Cartesien(0, 0), Cartesien(0, 0));
    }

    auto segmentZone = [&](const Complexe& a, const Complexe& b) { RemplirSegment(++nbSegments, a, b, zonesCouleur, 0); };
    auto arcZone = [&](const Complexe& c, const Complexe& a, const Complexe& b) {
        RemplirArc(++nbArcs, c, a, b, zonesCouleur, 0);
    };
    const double x[5] = {0, r.reactancesZonesBTHT[2], r.reactancesZonesBTHT[4], r.reactancesZonesBTHT[6], r.xEHT};
    const double rr[5] = {0, r.r1HT, r.r2HT, r.r3HT, r.rEHT};
    for (int z = 1; z <= 4; ++z)
        plateforme::Essayer([&] {
            ConstruireZoneREZ1(x[z], rr[z], r.rez1DirectionAval[z] != 0, r.rez1ModeBCC[z] != 0, phi, false,
                               segmentZone, arcZone);
        });

    TracerSegmentsCaracteristique(1, nbSegments);
    TracerArcsCaracteristique(1, nbArcs);
}
