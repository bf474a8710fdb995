/*
 * Builds the relay's characteristic in the R-X plane as line segments in the shared segments
 * table, then draws it. The set resistance, reaches and angle from reglagesPD3A become
 * half-widths, and two helpers turn these into loops and zone lines. modeReport selects either the
 * single-phase loop or the multi-phase loop with its swing band. Slots 1 to 25 are all rewritten
 * on each path, the unused ones as empty segments, so nothing of an earlier drawing stays in them.
 */
#include "relays/pd3a/caracteristique_pd3a.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/fenetres.h"
#include "plateforme/vb.h"
#include "plot/caracteristique.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "relays/commun/trace.h"
#include "relays/pd3a/etat.h"
#include "relays/pd3a/frmpd3a.h"
#include <cmath>

using plateforme::Essayer;

namespace {

void Vide(int i, int32_t couleur, int16_t style) { RemplirSegment(i, Cartesien(0, 0), Cartesien(0, 0), couleur, style); }

} // namespace

// A loop of half-width w and bottom reach b, its sides at the characteristic angle (t = tan theta),
// into slots base to base + 3: right side, top, left side, bottom.
void RemplirBouclePD3A(Segment* table, int base, double w, double b, double x3, double t,
                       int32_t couleur, int16_t style)
{
    // The corners start from what the slots hold, so a computation that fails inside Essayer
    // leaves its corner where it was. The sides lean with the angle: w = 40, t = 1.732 and x3 =
    // 34.64 put the top right corner at R = 60.
    Complexe p1 = table[base].debut, p2 = table[base].fin, p3 = table[base + 1].debut, p4 = table[base + 2].fin;
    Essayer([&] { p1 = Cartesien(w - vb::Diviser(b, t), -b); });
    Essayer([&] { p2 = Cartesien(w + vb::Diviser(x3, t), x3); });
    Essayer([&] { p3 = Cartesien(-w + vb::Diviser(x3, t), x3); });
    Essayer([&] { p4 = Cartesien(-w - vb::Diviser(b, t), -b); });
    DefinirSegment(table[base], p1, p2, couleur, style, 1);
    DefinirSegment(table[base + 1], p3, p2, couleur, style, 1);
    DefinirSegment(table[base + 2], p3, p4, couleur, style, 1);
    DefinirSegment(table[base + 3], p1, p4, couleur, style, 1);
}

// Forward zone lines X1, X2, X3 then the upstream line, half-width w, into slots base to base + 3.
void RemplirZonesPD3A(Segment* table, int base, double w, double t, int32_t couleur,
                      int16_t style)
{
    // Given the same half-width as the loop, the X3 line lies on its top and the upstream line on
    // its bottom.
    for (int n = 1; n <= 3; ++n) {
        const double x = XRegleHT(n);
        Complexe a = table[base + n - 1].debut, b = table[base + n - 1].fin;
        Essayer([&] { a = Cartesien(w + vb::Diviser(x, t), x); });
        Essayer([&] { b = Cartesien(-w + vb::Diviser(x, t), x); });
        DefinirSegment(table[base + n - 1], a, b, couleur, style, 1);
    }
    const double x4 = XRegleHT(4);
    Complexe a = table[base + 3].debut, b = table[base + 3].fin;
    Essayer([&] { a = Cartesien(w - vb::Diviser(x4, t), -x4); });
    Essayer([&] { b = Cartesien(-w - vb::Diviser(x4, t), -x4); });
    DefinirSegment(table[base + 3], a, b, couleur, style, 1);
}

void ConstruireCaracteristiquePD3A()
{
    const auto& r = reglagesPD3A;
    const double pi = vb::PI;
    const double rs = r.resistanceRegleeHT;
    const double x3 = XRegleHT(3), x4 = XRegleHT(4);
    const double racine3 = std::sqrt(3.0);
    const bool monophase = modeReport == 1;

    Essayer([] { DistinguerCouleurs(); });

    // Directional line, through the origin across the line angle.
    Complexe d1 = segments[25].debut, d2 = segments[25].fin;
    Essayer([&] {
        // Half-length of the directional line, drawn equally on both sides of the origin.
        const double g = vb::Verifier(vb::Diviser(tensionSimpleMin * 1000, CRt * transitCourant));
        d1 = Cartesien(g * std::cos(phiLigne + pi / 2), g * std::sin(phiLigne + pi / 2));
        d2 = Cartesien(g * std::cos(phiLigne - pi / 2), g * std::sin(phiLigne - pi / 2));
    });
    RemplirSegment(25, d1, d2, couleurDirectionnel, 1);

    // The sides follow the angle set on the relay, whereas the directional line above follows the
    // line's own angle.
    const double t = std::tan(vb::DegresEnRadians(r.angleCaracteristique));
    double r0 = 0, r3 = 0, dr = 0;
    // Inverse of the single-phase limit in CalculerLimitesTransitPD3A; a failure leaves the
    // half-width at 0.
    Essayer([&] { r0 = vb::Verifier(vb::Diviser(rs * CRm, coefficientReport)); });
    // Inverse of LimitePolyphasee, at the set angle: 60 ohm at 60 degrees gives 30 x (1/3 + 1) =
    // 40.
    Essayer([&] { r3 = vb::Verifier(rs / 2 * (vb::Diviser(1, racine3 * t) + 1)); });

    // Single-phase loop.
    if (monophase) RemplirBouclePD3A(segments.data(), 17, r0, x4, x3, t, couleurMonophase, 0);
    else
        for (int i = 17; i <= 20; ++i) Vide(i, couleurMonophase, 0);

    // Power swing.
    if (r.protectionAntipompee != 0) {
        Essayer([&] { dr = vb::Verifier(r.parametreAntipompage * (vb::Diviser(1, racine3 * t) + 1)); });
        if (monophase) {
            // Slots 6 to 8 need nothing here, as the single-phase branch further down empties 5 to
            // 12.
            for (int i = 13; i <= 16; ++i) Vide(i, couleurAntipompage, 0);
        } else {
            for (int i = 6; i <= 8; ++i) Vide(i, couleurAntipompage, 0);
            // The band widens the loop on both sides and lowers its bottom; the top stays at X3.
            RemplirBouclePD3A(segments.data(), 13, r3 + dr, x4 + r.bandeReactiveAntipompage, x3, t, couleurAntipompage, 0);
        }
    } else {
        for (int i : {6, 7, 8, 13, 14, 15, 16}) Vide(i, couleurAntipompage, 0);
    }

    // Multi-phase loop.
    if (monophase) {
        for (int i = 5; i <= 12; ++i) Vide(i, couleurTriphase, 0);
    } else {
        Vide(5, couleurTriphase, 0);
        RemplirBouclePD3A(segments.data(), 9, r3, x4, x3, t, couleurTriphase, 0);
    }

    // Zones, as wide as the loop of the case.
    RemplirZonesPD3A(segments.data(), 1, monophase ? r0 : r3, t, couleurZones, 1);
    for (int i = 21; i <= 24; ++i) Vide(i, couleurZones, 1);
}

void TracerCaracteristiquePD3A()
{
    ConstruireCaracteristiquePD3A();
    TracerSegmentsCaracteristique(1, 25);
    // The segments come from the settings and the line state, not from the form's fields, so the
    // form can go once the curve is drawn.
    if (plateforme::EstChargee<frmPD3A>()) plateforme::Decharger<frmPD3A>();
}
