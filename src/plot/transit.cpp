#include "plot/transit.h"
#include "plot/puissancesgroupe.h"
#include "data/tableligne.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "plot/etiquettes.h"
#include "plot/trace.h"
#include "plot/zonetransit.h"
#include "etude/etat.h"
#include "etude/etat_demarre.h"
#include "etude/fenetres.h"
#include <QPushButton>
#include <cmath>

using plateforme::Essayer;

namespace {

constexpr int32_t rouge = 255;

struct Bascules {
    bool cercles = false, points = false, noms = false;
};

Complexe Point(double x, double y)
{
    Complexe z;
    DefinirComplexe(z, x, y);
    return z;
}

void TracerSegmentTransit(const Complexe& p, const Complexe& q, int32_t couleur, int16_t style, int16_t epaisseur)
{
    AjouterSegment(p, q, couleur, style, epaisseur);
    TracerSegment(dernierSegment, false);
}

// The arc of the circle about c through a, counter-clockwise from a's direction to b's; with
// avecCercle the dotted rest of the circle follows the toggle chkcercles.
void TracerArcTransit(const Bascules& b, const Complexe& c, const Complexe& a, const Complexe& fin,
                      bool avecCercle = true)
{
    AjouterArc(c, a, fin, couleurTransit, 0, 1);
    TracerArc(dernierArc, avecCercle && b.cercles, false);
}

void MarquerCentre(const Bascules& b, const Complexe& c, const QString& nom)
{
    if (!(b.points || b.noms)) return;
    AjouterPointTrace(c.re, c.im);
    TracerCroix(dernierPoint, rouge, false);
    if (b.noms) AjouterEtiquetteCentree(nom);
}

void MarquerPoint(const Bascules& b, int i, int32_t couleur)
{
    const Complexe& p = pointsTransit[i];
    AjouterPointTrace(p.re, p.im);
    TracerCroix(dernierPoint, couleur, false);
    if (b.noms) AjouterEtiquetteCentree(QStringLiteral("N") + QString::number(i));
}

void TracerZoneInterconnexion(const Bascules& b, const Complexe& O, const Complexe& ZL, const Complexe& A1,
                              const Complexe& A2)
{
    const auto& P = pointsTransit;
    if (angleImpossible1 == -1) {
        Essayer([&] { TracerArcTransit(b, O, P[2], P[1]); });
        Essayer([&] { MarquerCentre(b, O, "C1"); });
        Essayer([&] { TracerArcTransit(b, ZL, P[1], P[2]); });
        Essayer([&] { MarquerCentre(b, ZL, "C2"); });
        return;
    }
    Essayer([&] { TracerArcTransit(b, O, P[2], P[6]); });
    Essayer([&] { TracerArcTransit(b, O, P[5], P[1], false); });
    Essayer([&] { MarquerCentre(b, O, "C1"); });
    Essayer([&] { TracerArcTransit(b, ZL, P[4], P[2]); });
    Essayer([&] { TracerArcTransit(b, ZL, P[1], P[3], false); });
    Essayer([&] { MarquerCentre(b, ZL, "C2"); });
    Essayer([&] { TracerArcTransit(b, A1, P[3], P[4]); });
    Essayer([&] { MarquerCentre(b, A1, "C3"); });
    Essayer([&] { TracerArcTransit(b, A2, P[6], P[5]); });
    Essayer([&] { MarquerCentre(b, A2, "C4"); });
}

// Plant link seen from the plant end (S about O, the voltage circles about A1 and A2, the active
// power circle about (d, 0)), or its mirror image seen from the substation end: S about ZL, the
// voltage circles swapped, the power circle about ZL - (d, 0), the height tests reversed.
void TracerZoneCentrale(const Bascules& b, bool vuDuPoste, const Complexe& centreS, const Complexe& centre34,
                        const Complexe& centre56, const Complexe& centreP)
{
    const auto& P = pointsTransit;
    auto plusBas = [&](int i, int j) { return vuDuPoste ? P[i].im > P[j].im : P[i].im < P[j].im; };
    if (angleImpossible2 == 0 && angleImpossible3 == 0) {
        Essayer([&] { if (plusBas(1, 3)) TracerArcTransit(b, centreS, P[1], P[3]); });
        Essayer([&] { if (plusBas(5, 2)) TracerArcTransit(b, centreS, P[5], P[2]); });
        Essayer([&] { TracerArcTransit(b, centre34, P[3], P[4]); });
        Essayer([&] { MarquerCentre(b, centre34, "C3"); });
        Essayer([&] { TracerArcTransit(b, centre56, P[6], P[5]); });
        Essayer([&] { MarquerCentre(b, centre56, "C4"); });
    } else if (angleImpossible2 == 0 && angleImpossible3 == -1) {
        Essayer([&] {
            if (plusBas(1, 3)) {
                TracerArcTransit(b, centreS, P[1], P[3]);
                TracerArcTransit(b, centreS, P[6], P[2]);
            }
        });
        Essayer([&] { TracerArcTransit(b, centre34, P[3], P[4]); });
        Essayer([&] { MarquerCentre(b, centre34, "C3"); });
    } else if (angleImpossible2 == -1) {
        Essayer([&] { TracerArcTransit(b, centreS, P[1], P[4]); });
        Essayer([&] { TracerArcTransit(b, centreS, P[6], P[2]); });
    }
    Essayer([&] { TracerArcTransit(b, centreP, P[2], P[1]); });
    Essayer([&] { MarquerCentre(b, centreP, "C2"); });
}

} // namespace

void DefinirReactancesTransfo() { DefinirReactancesTransfo(positionProtection); }

void DefinirReactancesTransfo(int16_t position)
{
    switch (position) {
    case 0: xTransfoAmont = XAM; xTransfoAval = XAV; xTransfoTiers = XAZ; break;
    case 1: xTransfoAmont = XAV; xTransfoAval = XAM; xTransfoTiers = XAZ; break;
    // A relay at the tap: its own transformer upstream, end A's beyond the line, end B's third.
    case 2: xTransfoAmont = XAZ; xTransfoAval = XAM; xTransfoTiers = XAV; break;
    default: break;
    }
}

void TracerTransit()
{
    using vb::Diviser;
    DefinirReactancesTransfo();
    Essayer([] { TracerAxes(); });
    if (modeSuperposition) return;

    // The toggles are released while the main window is not loaded; a redraw never loads it.
    Bascules b;
    Essayer([&] {
        b.cercles = fenetresEtude->Cercles();
        b.points = fenetresEtude->Points();
        b.noms = fenetresEtude->Noms();
    });

    double L = 0, T = 0, W = 0, H = 0;
    if (zoneTrace) {
        L = zoneTrace->ScaleLeft();
        T = zoneTrace->ScaleTop();
        W = zoneTrace->ScaleWidth();
        H = zoneTrace->ScaleHeight();
    }

    if (afficherImageLigne == -1) {
        Essayer([&] {
            const double t = std::tan(phiLigne);
            const Complexe a = Point(Diviser(T, t), T);
            const Complexe bas = Point(Diviser(T + H, t), T + H);
            TracerSegmentTransit(a, bas, couleurImageLigne, 3, 1);
        });
        // The line as the relay sees it is the study's computed line: before it is computed (a new
        // link, a line to confirm) the values a stored list left are no line of the study.
        const bool calculee = ligneCalculee != 0;
        Essayer([&] {
            TracerSegmentTransit(Point(0, 0), calculee ? Point(rLigne, xLigne) : Point(0, 0), couleurImageLigne, 0, 3);
        });
    }

    if (afficherDroites30 == -1 && typeLiaison == 0) {
        for (double angle : {vb::PI / 6, 5 * vb::PI / 6}) {
            Essayer([&] {
                const double t = std::tan(angle);
                TracerSegmentTransit(Point(L, L * t), Point(L + W, (W + L) * t), couleurDroites30, 3, 1);
            });
        }
    }

    // A line found damaged and not confirmed yet is the default one: no load area or transformer
    // limit is drawn from it.
    const bool ligneDeLEtude = LigneConfirmee();
    if (afficherTransit == -1 && ligneDeLEtude) {
        Essayer([&] {
            const double xf = (0.9 * zLigne + 0.8 * xTransfoAval) / 1.15;
            TracerSegmentTransit(Point(L, xf), Point(L + W, xf), couleurTransit, 2, 1);
        });
        Essayer([&] {
            const double xb = -0.8 * xTransfoAmont / 1.15;
            TracerSegmentTransit(Point(L, xb), Point(L + W, xb), couleurTransit, 2, 1);
        });
    }

    // Nor from a load current with which the line has no area.
    const bool zoneCalculee = ligneDeLEtude && casSansZoneTransit < 0;
    if (afficherImageLigne == -1 && zoneCalculee && (b.points || b.noms)) {
        const auto& P = pointsTransit;
        if (typeLiaison == 0) {
            for (int i = 1; i <= 6; ++i) {
                if (i > 2 && angleImpossible1 == -1) continue;
                Essayer([&] { MarquerPoint(b, i, rouge); });
            }
        } else if (typeLiaison == 1 || typeLiaison == 2) {
            for (int i = 1; i <= 8; ++i) {
                bool montre = true;
                if (i == 3) montre = angleImpossible2 == 0 && P[3].argument != P[1].argument;
                if (i == 5) montre = angleImpossible3 == 0 && P[5].argument != P[2].argument;
                if (i == 7) montre = angleImpossible4 == 0 && P[7].argument != P[1].argument;
                if (i == 8) montre = P[8].argument != P[2].argument;
                if (montre) Essayer([&] { MarquerPoint(b, i, couleurImageLigne); });
            }
        }
    }

    if (afficherTransit == -1 && zoneCalculee) {
        const double vmin = tensionSimpleMin, vmax = tensionSimpleMax;
        const Complexe O = Point(0, 0);
        const Complexe ZL = Point(rLigne, xLigne);
        // A failed step leaves a centre at its previous value, the origin.
        Complexe A1 = Point(0, 0), A2 = Point(0, 0);
        double d = 0;
        Essayer([&] {
            const double k = Diviser(vmax * vmax, vmax * vmax - vmin * vmin);
            A1 = Point(rLigne * k, xLigne * k);
        });
        Essayer([&] {
            const double k = Diviser(vmin * vmin, vmax * vmax - vmin * vmin);
            A2 = Point(-rLigne * k, -xLigne * k);
        });
        Essayer([&] { d = Diviser(1.5 * vmin * vmin, PmaxPris()); });
        switch (typeLiaison) {
        case 0: TracerZoneInterconnexion(b, O, ZL, A1, A2); break;
        case 1: TracerZoneCentrale(b, false, O, A1, A2, Point(d, 0)); break;
        case 2: TracerZoneCentrale(b, true, ZL, A2, A1, Point(rLigne - d, xLigne)); break;
        case 3:
            Essayer([&] { TracerArcTransit(b, O, pointsTransit[1], pointsTransit[1]); });
            Essayer([&] { MarquerCentre(b, O, "C"); });
            break;
        default: break;
        }
    }

    transitTrace = -1;
}
