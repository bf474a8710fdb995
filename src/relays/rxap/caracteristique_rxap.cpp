#include "relays/rxap/caracteristique_rxap.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"
#include "plot/caracteristique.h"
#include "plot/etat.h"
#include "relays/commun/trace.h"
#include <array>
#include <cmath>

using plateforme::Essayer;

DonneesTraceRXAP DonneesTraceCourantes()
{
    const auto& r = reglagesRXAP;
    DonneesTraceRXAP d;
    d.rapportImpedance = rapportImpedance;
    d.angle = r.angleCaracteristique;
    d.miseEnRoute = r.reglageMiseEnRoute;
    d.antipompage = r.reglageAntipompage;
    d.image = r.reglageImage;
    d.focale = r.distanceFocale;
    d.excentriciteMiseEnRoute = r.excentriciteMiseEnRoute;
    d.excentriciteAntipompage = r.excentriciteAntipompage;
    d.x1 = r.reactancesZones[1].regleeHT;
    d.x2 = r.reactancesZones[2].regleeHT;
    d.circulaire = r.caracteristiqueCirculaire != 0;
    d.antipompee = r.protectionAntipompee == -1;
    d.centreImage = r.image == -1;
    return d;
}

namespace {

const Complexe Origine{};

// The corners and half-circle centres of an elliptic shape.
struct FormeElliptique {
    Complexe c1, c2, p1, p2, p3, p4;
    double rayon = 0;
};

// The elliptic shape of eccentricity e: two half circles of radius kF x s about c1 and c2 on the
// axis theta, joined by straight sides. A quantity that cannot be computed keeps its value (the
// centres of `forme` as they came in).
void ConstruireForme(FormeElliptique& forme, double kF, double theta, double e)
{
    double s = 0, u = 0;
    Essayer([&] { s = vb::Racine(vb::Diviser(1, 3 * e * e) - 0.25); });
    const bool uCalcule = Essayer([&] { u = vb::Diviser(1, std::sqrt(3.0) * e); });
    if (uCalcule) {
        forme.c1 = Polaire(kF * (s - u + 0.5), theta);
        forme.c2 = Polaire(kF * (u - s + 0.5), theta);
    }
    const Complexe d = Polaire(kF * s, theta + vb::PI / 2);
    forme.p1 = Cartesien(forme.c1.re + d.re, forme.c1.im + d.im);
    forme.p2 = Cartesien(forme.c1.re - d.re, forme.c1.im - d.im);
    forme.p3 = Cartesien(forme.c2.re + d.re, forme.c2.im + d.im);
    forme.p4 = Cartesien(forme.c2.re - d.re, forme.c2.im - d.im);
    forme.rayon = kF * s;
}

// Where the horizontal at x crosses the line a-b (extended); the origin when it is horizontal.
Complexe SurCote(const Complexe& a, const Complexe& b, double x)
{
    Complexe z = Origine;
    Essayer([&] { z = Cartesien(a.re + (b.re - a.re) * vb::Diviser(x - a.im, b.im - a.im), x); });
    return z;
}

} // namespace

void ConstruireRXAP(const DonneesTraceRXAP& d, Segment* segments, Arc* arcs)
{
    const double k = 2 * d.rapportImpedance / std::sqrt(3.0);
    const double theta = vb::DegresEnRadians(d.angle - 30);
    const double mr = d.miseEnRoute, im = d.image;
    const double cre = k * im * std::cos(theta), cim = k * im * std::sin(theta);
    const double rayon = k * mr;
    auto segment = [&](int i, const Complexe& a, const Complexe& b, int32_t couleur, int16_t style) {
        DefinirSegment(segments[i], a, b, couleur, style, 1);
    };
    auto arc = [&](int i, const Complexe& c, const Complexe& a, const Complexe& b, int32_t couleur, int16_t style) {
        DefinirArc(arcs[i], c, a, b, couleur, style, 1);
    };

    // Directional line through the origin, on the circle about the image point.
    double rho75 = 0, rho105 = 0;
    auto rho = [&](double degres) {
        const double a = vb::DegresEnRadians(degres);
        return k * (im * std::cos(a) + vb::Racine(mr * mr - vb::Carre(im * std::sin(a))));
    };
    Essayer([&] { rho75 = rho(75); });
    rho105 = rho75;
    Essayer([&] { rho105 = rho(105); });
    segment(3, Polaire(rho75, vb::DegresEnRadians(130)), Polaire(rho105, vb::DegresEnRadians(-50)),
            couleurDirectionnel, 0);

    if (d.circulaire) {
        const Complexe centre = d.centreImage ? Cartesien(cre, cim) : Origine;
        const double base = d.centreImage ? im : 0;
        const Complexe mise = Polaire(k * (base + mr), theta);
        arc(1, centre, mise, mise, couleurTriphase, 0);
        if (d.antipompee) {
            const Complexe ap = Polaire(k * (base + d.antipompage), theta);
            arc(2, centre, ap, ap, couleurAntipompage, 0);
        } else {
            arc(2, Origine, Origine, Origine, couleurAntipompage, 2);
        }
        const double x[3] = {0, d.x1, d.x2};
        for (int n = 1; n <= 2; ++n) {
            const double h = std::sqrt(std::fabs(rayon * rayon - vb::Carre(x[n] - cim)));
            double gauche = x[n] / std::tan(vb::DegresEnRadians(130));
            if (!d.zonesAuDirectionnel && cre - h > gauche) gauche = cre - h;
            segment(n, Cartesien(cre + h, x[n]), Cartesien(gauche, x[n]), couleurZones, d.styleZones);
        }
        return;
    }

    const double kF = d.rapportImpedance * d.focale;
    FormeElliptique forme;
    ConstruireForme(forme, kF, theta, d.excentriciteMiseEnRoute);
    segment(4, forme.p1, forme.p3, couleurTriphase, 0);
    segment(5, forme.p2, forme.p4, couleurTriphase, 0);
    arc(1, forme.c1, forme.p1, forme.p2, couleurTriphase, 0);
    arc(3, forme.c2, forme.p4, forme.p3, couleurTriphase, 0);
    if (d.antipompee) {
        ConstruireForme(forme, kF, theta, d.excentriciteAntipompage);
        segment(6, forme.p1, forme.p3, couleurAntipompage, 0);
        segment(7, forme.p2, forme.p4, couleurAntipompage, 0);
        arc(2, forme.c1, forme.p1, forme.p2, couleurAntipompage, 0);
        arc(4, forme.c2, forme.p4, forme.p3, couleurAntipompage, 0);
    } else {
        arc(2, Origine, Origine, Origine, couleurAntipompage, 2);
        arc(4, Origine, Origine, Origine, couleurAntipompage, 2);
        segment(6, Origine, Origine, couleurDirectionnel, 0);
        segment(7, Origine, Origine, couleurDirectionnel, 0);
    }
    // The zone lines reach the sides of the outer shape.
    segment(1, SurCote(forme.p1, forme.p3, d.x1), SurCote(forme.p2, forme.p4, d.x1), couleurZones, d.styleZones);
    segment(2, SurCote(forme.p1, forme.p3, d.x2), SurCote(forme.p2, forme.p4, d.x2), couleurZones, d.styleZones);
}

EtendueTrace EtendueRXAP(const DonneesTraceRXAP& d)
{
    std::array<Segment, 8> s{};
    std::array<Arc, 5> a{};
    ConstruireRXAP(d, s.data(), a.data());
    EtendueTrace e;
    bool premier = true;
    auto etendre = [&](double x, double y) {
        if (premier || x < e.xmin) e.xmin = x;
        if (premier || x > e.xmax) e.xmax = x;
        if (premier || y < e.ymin) e.ymin = y;
        if (premier || y > e.ymax) e.ymax = y;
        premier = false;
    };
    const int dernierArc = d.circulaire ? 2 : 4;
    for (int i = 1; i <= dernierArc; ++i) {
        const Arc& c = a[i];
        const double r = std::hypot(c.centre.re - c.debut.re, c.centre.im - c.debut.im);
        etendre(c.centre.re - r, c.centre.im - r);
        etendre(c.centre.re + r, c.centre.im + r);
    }
    return e;
}

void TracerCaracteristiqueRXAP()
{
    Essayer([] { DistinguerCouleurs(); });
    const DonneesTraceRXAP d = DonneesTraceCourantes();
    ConstruireRXAP(d, segments.data(), arcs.data());
    if (d.circulaire) {
        TracerArcsCaracteristique(1, 2);
        TracerSegmentsCaracteristique(1, 3);
    } else {
        TracerArcsCaracteristique(1, 4);
        TracerSegmentsCaracteristique(1, 7);
    }
}
