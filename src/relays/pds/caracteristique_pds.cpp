/*
 * Turns the PDS working settings into 25 coloured segments of the R-X plane.
 * TracerCaracteristiquePDS picks the shapes by link type and report mode, and the builder computes
 * the two ends of each segment and hands them to the fill callback. Both ends are members reused
 * from one element to the next, so the order of the calls decides what a failed point falls back
 * on. Element numbers are fixed slots: a shape that does not apply is filled with null segments,
 * and each branch fills all of 1 to 24.
 */
#include "relays/pds/caracteristique_pds.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/fenetres.h"
#include "plateforme/vb.h"
#include "plot/caracteristique.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "relays/commun/trace.h"
#include "relays/pds/calculs_pds.h"
#include "relays/pds/etat.h"
#include "relays/pds/frmpds.h"
#include <cmath>

using plateforme::Essayer;

namespace {

// The slope of the characteristic line: the point of reactance x lies at resistance x / t.
double Pente() { return std::tan(vb::DegresEnRadians(reglagesPDS.angleCaracteristique)); }

// X4 is held as a positive magnitude, so the shapes below negate it themselves to go under the R
// axis.
double X(int zone) { return reglagesPDS.reactancesZonesBTHT[zone].ht; }

} // namespace

ConstructeurPDS::ConstructeurPDS(Remplir remplir, bool garderPoints)
    : remplir_(std::move(remplir)), garderPoints_(garderPoints)
{
    DefinirComplexe(debut_, 0, 0);
    DefinirComplexe(fin_, 0, 0);
}

void ConstructeurPDS::Point(Complexe& p, const Calcul& calcul)
{
    // Both coordinates are computed and checked before DefinirComplexe runs, so a failure on
    // either leaves the whole old point, not half of a new one.
    auto calculer = [&] {
        double re = 0, im = 0;
        calcul(re, im);
        DefinirComplexe(p, vb::Verifier(re), vb::Verifier(im));
    };
    if (garderPoints_) Essayer(calculer);
    else calculer();
}

void ConstructeurPDS::Element(int i, const Calcul& debut, const Calcul& fin, int32_t couleur, int16_t style)
{
    Point(debut_, debut);
    Point(fin_, fin);
    remplir_(i, debut_, fin_, couleur, style);
}

void ConstructeurPDS::Vides(int premier, int dernier, int32_t couleur)
{
    for (int i = premier; i <= dernier; ++i) remplir_(i, Cartesien(0, 0), Cartesien(0, 0), couleur, 0);
}

void ConstructeurPDS::Quadrilatere(int k, double h, int32_t couleur, int16_t style)
{
    // With h = 10, X3 = 20, X4 = 5 and a slope of 2: a = (7.5, -5), b = (20, 20), c = (0, 20), d =
    // (-12.5, -5).
    auto a = [&](double& re, double& im) { re = h - vb::Diviser(X(4), Pente()); im = -X(4); };
    auto b = [&](double& re, double& im) { re = h + vb::Diviser(X(3), Pente()); im = X(3); };
    auto c = [&](double& re, double& im) { re = -h + vb::Diviser(X(3), Pente()); im = X(3); };
    auto d = [&](double& re, double& im) { re = -h - vb::Diviser(X(4), Pente()); im = -X(4); };
    Element(k, a, b, couleur, style);
    Element(k + 1, c, b, couleur, style);
    Element(k + 2, c, d, couleur, style);
    Element(k + 3, a, d, couleur, style);
}

void ConstructeurPDS::LignesZones(double h, int16_t style)
{
    // The lambdas hold n by reference, which works because Element runs them before the loop moves
    // on.
    for (int n = 1; n <= 3; ++n)
        Element(
            n, [&](double& re, double& im) { re = h + vb::Diviser(X(n), Pente()); im = X(n); },
            [&](double& re, double& im) { re = -h + vb::Diviser(X(n), Pente()); im = X(n); }, couleurZones, style);
    Element(
        4, [&](double& re, double& im) { re = h - vb::Diviser(X(4), Pente()); im = -X(4); },
        [&](double& re, double& im) { re = -h - vb::Diviser(X(4), Pente()); im = -X(4); }, couleurZones, style);
}

void TracerCaracteristiquePDS()
{
    auto& r = reglagesPDS;
    const double pi = vb::PI;
    Essayer([] { DistinguerCouleurs(); });
    ConstructeurPDS c(RemplirSegment, true);

    // The directional line, through the origin and perpendicular to the line image.
    auto zc = [] { return vb::Diviser(tensionSimpleMin * 1000, coefficientReport * transitCourant); };
    // The impedance is worked out inside the lambdas so that a zero current fails within Point. As
    // this is the first element built, both ends then stay at the origin.
    c.Element(
        25, [&](double& re, double& im) { re = zc() * std::cos(phiLigne + pi / 2); im = zc() * std::sin(phiLigne + pi / 2); },
        [&](double& re, double& im) { re = zc() * std::cos(phiLigne - pi / 2); im = zc() * std::sin(phiLigne - pi / 2); },
        couleurDirectionnel, 1);

    const double rd = r.resistanceDesireeHT;
    // The band is set in secondary ohms, the plane is in primary: 6 ohms with a ratio of 10 widen
    // each side by 60.
    const double bande = r.deltaAntipompage * rapportImpedance;
    if (typeLiaison == 0) {
        const bool monophase = modeReport == 1;
        c.Vides(5, 5, couleurTriphase);
        if (monophase) c.Vides(9, 12, couleurTriphase);
        else c.Quadrilatere(9, rd / 2, couleurTriphase, 0);
        if (monophase) {
            // Written back to the working settings, then read again as f just below. With f = 0.8
            // and Rd = 50 the half-width is 20.
            r.facteurReportMonophase = FacteurReportMonophase(koLigne, kmLigne, CRm);
            c.Quadrilatere(17, r.facteurReportMonophase * rd / 2, couleurMonophase, 0);
        } else {
            c.Vides(17, 20, couleurMonophase);
        }
        const double f = r.facteurReportMonophase;
        c.Vides(6, 8, couleurAntipompage);
        c.Vides(13, 16, couleurAntipompage);
        // In the single-phase case the widened band belongs to the single-phase start-up.
        if (monophase) c.Quadrilatere(21, f * rd / 2 + f * bande, couleurMonophase, 1);
        else c.Quadrilatere(21, rd / 2 + bande, couleurAntipompage, 0);
        c.LignesZones(monophase ? f * rd / 2 : rd / 2, 1);
    } else {
        c.Vides(5, 8, couleurTriphase);
        c.Vides(13, 16, couleurTriphase);
        c.Quadrilatere(9, rd / 2, couleurTriphase, 0);
        c.Quadrilatere(21, rd / 2 + bande, couleurAntipompage, 0);
        c.LignesZones(rd / 2, 1);
        c.Vides(17, 20, couleurMonophase);
    }

    TracerSegmentsCaracteristique(1, 25);

    // The next opening of the settings form starts afresh from the working settings.
    if (plateforme::EstChargee<frmPDS>()) plateforme::Decharger<frmPDS>();
}
