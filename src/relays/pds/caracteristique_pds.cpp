#include "relays/pds/caracteristique_pds.h"
#include "line/etat.h"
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

// The build's two working points: a point whose computation fails keeps the value it had, the
// matching end of the element before (the origin at the start of the build).
struct Constructeur {
    Complexe debut, fin;

    template <class F> void Point(Complexe& p, F&& calcul)
    {
        Essayer([&] {
            double re = 0, im = 0;
            calcul(re, im);
            DefinirComplexe(p, vb::Verifier(re), vb::Verifier(im));
        });
    }

    template <class F, class G> void Element(int i, F&& calculDebut, G&& calculFin, int32_t couleur, int16_t style)
    {
        Point(debut, calculDebut);
        Point(fin, calculFin);
        RemplirSegment(i, debut, fin, couleur, style);
    }

    void Vides(int premier, int dernier, int32_t couleur)
    {
        for (int i = premier; i <= dernier; ++i) RemplirSegment(i, Cartesien(0, 0), Cartesien(0, 0), couleur, 0);
    }
};

// The slope of the characteristic line: the point of reactance x lies at resistance x / t.
double Pente() { return std::tan(vb::DegresEnRadians(reglagesPDS.angleCaracteristique)); }

double X(int zone) { return reglagesPDS.reactancesZonesBTHT[zone].ht; }

// The quadrilateral of half-width h in elements k to k + 3: right side, top, left side, bottom.
void Quadrilatere(Constructeur& c, int k, double h, int32_t couleur, int16_t style)
{
    auto a = [&](double& re, double& im) { re = h - vb::Diviser(X(4), Pente()); im = -X(4); };
    auto b = [&](double& re, double& im) { re = h + vb::Diviser(X(3), Pente()); im = X(3); };
    auto cc = [&](double& re, double& im) { re = -h + vb::Diviser(X(3), Pente()); im = X(3); };
    auto d = [&](double& re, double& im) { re = -h - vb::Diviser(X(4), Pente()); im = -X(4); };
    c.Element(k, a, b, couleur, style);
    c.Element(k + 1, cc, b, couleur, style);
    c.Element(k + 2, cc, d, couleur, style);
    c.Element(k + 3, a, d, couleur, style);
}

// The zone lines of half-width h, centred on the characteristic line: X1, X2, X3, then -X4.
void LignesZones(Constructeur& c, double h)
{
    for (int n = 1; n <= 3; ++n)
        c.Element(
            n, [&](double& re, double& im) { re = h + vb::Diviser(X(n), Pente()); im = X(n); },
            [&](double& re, double& im) { re = -h + vb::Diviser(X(n), Pente()); im = X(n); }, couleurZones, 1);
    c.Element(
        4, [&](double& re, double& im) { re = h - vb::Diviser(X(4), Pente()); im = -X(4); },
        [&](double& re, double& im) { re = -h - vb::Diviser(X(4), Pente()); im = -X(4); }, couleurZones, 1);
}

} // namespace

void TracerCaracteristiquePDS()
{
    auto& r = reglagesPDS;
    const double pi = vb::PI;
    Essayer([] { DistinguerCouleurs(); });
    Constructeur c;
    DefinirComplexe(c.debut, 0, 0);
    DefinirComplexe(c.fin, 0, 0);

    // The directional line, through the origin and perpendicular to the line image.
    auto zc = [] { return vb::Diviser(tensionSimpleMin * 1000, coefficientReport * transitCourant); };
    c.Element(
        25, [&](double& re, double& im) { re = zc() * std::cos(phiLigne + pi / 2); im = zc() * std::sin(phiLigne + pi / 2); },
        [&](double& re, double& im) { re = zc() * std::cos(phiLigne - pi / 2); im = zc() * std::sin(phiLigne - pi / 2); },
        couleurDirectionnel, 1);

    const double rd = r.resistanceDesireeHT;
    const double bande = r.deltaAntipompage * rapportImpedance;
    if (typeLiaison == 0) {
        const bool monophase = modeReport == 1;
        c.Vides(5, 5, couleurTriphase);
        if (monophase) c.Vides(9, 12, couleurTriphase);
        else Quadrilatere(c, 9, rd / 2, couleurTriphase, 0);
        if (monophase) {
            r.facteurReportMonophase = FacteurReportMonophase(koLigne, kmLigne, CRm);
            Quadrilatere(c, 17, r.facteurReportMonophase * rd / 2, couleurMonophase, 0);
        } else {
            c.Vides(17, 20, couleurMonophase);
        }
        const double f = r.facteurReportMonophase;
        c.Vides(6, 8, couleurAntipompage);
        c.Vides(13, 16, couleurAntipompage);
        // In the single-phase case the widened band belongs to the single-phase start-up.
        if (monophase) Quadrilatere(c, 21, f * rd / 2 + f * bande, couleurMonophase, 1);
        else Quadrilatere(c, 21, rd / 2 + bande, couleurAntipompage, 0);
        LignesZones(c, monophase ? f * rd / 2 : rd / 2);
    } else {
        c.Vides(5, 8, couleurTriphase);
        c.Vides(13, 16, couleurTriphase);
        Quadrilatere(c, 9, rd / 2, couleurTriphase, 0);
        Quadrilatere(c, 21, rd / 2 + bande, couleurAntipompage, 0);
        LignesZones(c, rd / 2);
        c.Vides(17, 20, couleurMonophase);
    }

    TracerSegmentsCaracteristique(1, 25);

    // The next opening of the settings form starts afresh from the working settings.
    if (plateforme::EstChargee<frmPDS>()) plateforme::Decharger<frmPDS>();
}
