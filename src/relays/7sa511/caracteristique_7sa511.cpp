/*
 * Turns the working settings into the line segments of the R-X figure: the start-up polygon, the
 * wider power-swing polygon, the directional line and two zones resting on it. Each polygon is
 * first laid out whole in twelve entries, then cut at its top and bottom lines, so filling has to
 * come before cutting. Everything passes through the shared tables segments and segmentValide,
 * where a flag of 0 drops an entry. One entry point draws from those tables; the other copies them
 * to its caller and puts the former contents back. Secondary settings are multiplied by
 * rapportImpedance on the way in.
 */
#include "relays/7sa511/caracteristique_7sa511.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"
#include "plot/caracteristique.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "relays/7sa511/etat.h"
#include "relays/commun/trace.h"
#include "etude/etat_demarre.h"
#include <cmath>
#include <initializer_list>

namespace {

// The indices are absolute, so callers working on a polygon add its base themselves; -1 keeps an
// entry and 0 drops it.
void Valider(std::initializer_list<int> entrees, int16_t valeur)
{
    for (int i : entrees) segmentValide[i] = valeur;
}

// The start-up polygon (entries 1 to 12, or 41 to 52 with base 40) filled for resistances ra1, ra2
// and reactances haut (X+A) and bas (X-A), with the RA1 and RA2 points shifted outwards by d.
void RemplirPolygone(int base, double ra2, double haut, double bas, double m1, double m2, double phia, double d,
                     int32_t couleur)
{
    const double pi = vb::PI;
    const Complexe hg = Cartesien(-ra2, haut), hd = Cartesien(ra2, haut);
    const Complexe bg = Cartesien(-ra2, -bas), bd = Cartesien(ra2, -bas);
    // Both forms name the same direction, phia below the R axis; only the value of the argument
    // differs between the two polygons.
    const double angleBas = base == 0 ? 2 * pi - phia : -phia;
    // Entry 1 is the top and entry 12 the bottom; between them even entries lie on the left and
    // odd ones on the right. DecouperPolygone depends on this numbering and on the direction of
    // each segment.
    RemplirSegment(base + 1, hg, hd, couleur, 0);
    RemplirSegment(base + 2, Cartesien(-ra2, haut), Decaler(Polaire(m2, pi - phia), -d), couleur, 0);
    RemplirSegment(base + 3, Cartesien(ra2, haut), Decaler(Polaire(m2, phia), d), couleur, 0);
    // The slanted sides start at the RA1 corner and finish at the RA2 corner, here and in entries
    // 8 and 9, so a cut replaces their end and keeps their start.
    RemplirSegment(base + 4, Decaler(Polaire(m1, pi - phia), -d), Decaler(Polaire(m2, pi - phia), -d), couleur, 0);
    RemplirSegment(base + 5, Decaler(Polaire(m1, phia), d), Decaler(Polaire(m2, phia), d), couleur, 0);
    // The inner uprights run downwards: the top cut replaces their start, the bottom cut their
    // end.
    RemplirSegment(base + 6, Decaler(Polaire(m1, pi - phia), -d), Decaler(Polaire(m1, pi + phia), -d), couleur, 0);
    RemplirSegment(base + 7, Decaler(Polaire(m1, phia), d), Decaler(Polaire(m1, angleBas), d), couleur, 0);
    RemplirSegment(base + 8, Decaler(Polaire(m1, pi + phia), -d), Decaler(Polaire(m2, pi + phia), -d), couleur, 0);
    RemplirSegment(base + 9, Decaler(Polaire(m1, angleBas), d), Decaler(Polaire(m2, angleBas), d), couleur, 0);
    RemplirSegment(base + 10, Decaler(Polaire(m2, pi + phia), -d), Cartesien(-ra2, -bas), couleur, 0);
    RemplirSegment(base + 11, Decaler(Polaire(m2, angleBas), d), Cartesien(ra2, -bas), couleur, 0);
    RemplirSegment(base + 12, bg, bd, couleur, 0);
}

// Cuts the polygon of entries base+1 to base+12 at its top (X+A) and bottom (-(X-A)) lines.
void DecouperPolygone(int base)
{
    auto& s = segments;
    const int haut = base + 1, bas = base + 12;
    Complexe i1, i2;
    // Tells which sides the top line crosses by the height of the upper RA1 corner. With RA1 = 10
    // and phia = 30 degrees that corner is at 5.77: a top at 5 crosses the inner uprights, and
    // entries 2 to 5 above it are dropped; a top at 8 passes to the slanted sides.
    if (s[base + 5].debut.im >= s[haut].debut.im) {
        Valider({base + 2, base + 3, base + 4, base + 5}, 0);
        const bool a = IntersecterSegments(i1, s[haut], s[base + 6]);
        const bool b = IntersecterSegments(i2, s[haut], s[base + 7]);
        if (a && b) {
            RemplirSegment(haut, i1, i2, s[haut].couleur, 0);
            RemplirSegment(base + 6, i1, s[base + 6].fin, s[base + 6].couleur, 0);
            RemplirSegment(base + 7, i2, s[base + 7].fin, s[base + 7].couleur, 0);
        }
    } else {
        const bool a = IntersecterSegments(i1, s[haut], s[base + 4]);
        const bool b = IntersecterSegments(i2, s[haut], s[base + 5]);
        // If the top line misses either slanted side it lies beyond the RA2 corners, so the outer
        // uprights stay and the top keeps its full width.
        Valider({base + 2, base + 3}, a && b ? 0 : -1);
        if (a && b) {
            RemplirSegment(haut, i1, i2, s[haut].couleur, 0);
            RemplirSegment(base + 4, s[base + 4].debut, i1, s[base + 4].couleur, 0);
            RemplirSegment(base + 5, s[base + 5].debut, i2, s[base + 5].couleur, 0);
        }
    }
    // Mirror image of the test above. With the lower RA1 corner at -5.77, a bottom line at -5
    // drops entries 8 to 11 and ends the inner uprights.
    if (s[base + 9].debut.im <= s[bas].debut.im) {
        Valider({base + 8, base + 9, base + 10, base + 11}, 0);
        const bool a = IntersecterSegments(i1, s[bas], s[base + 6]);
        const bool b = IntersecterSegments(i2, s[bas], s[base + 7]);
        if (a && b) {
            RemplirSegment(bas, i1, i2, s[bas].couleur, 0);
            // The start is read from the table because the top cut may already have moved it; the
            // upright then spans just the two lines.
            RemplirSegment(base + 6, s[base + 6].debut, i1, s[base + 6].couleur, 0);
            RemplirSegment(base + 7, s[base + 7].debut, i2, s[base + 7].couleur, 0);
        }
    } else {
        const bool a = IntersecterSegments(i1, s[bas], s[base + 8]);
        const bool b = IntersecterSegments(i2, s[bas], s[base + 9]);
        Valider({base + 10, base + 11}, a && b ? 0 : -1);
        if (a && b) {
            RemplirSegment(bas, i1, i2, s[bas].couleur, 0);
            RemplirSegment(base + 8, s[base + 8].debut, i1, s[base + 8].couleur, 0);
            RemplirSegment(base + 9, s[base + 9].debut, i2, s[base + 9].couleur, 0);
        }
    }
}

// Fills the builders' tables from the working settings, drawing nothing.
void RemplirCaracteristique(int16_t styleDirectionnel)
{
    using plateforme::Essayer;
    const auto& r = reglages7SA511;
    const double pi = vb::PI;
    const double k = rapportImpedance;

    // Cutting only clears some flags, so each fill begins with its entries marked as drawn.
    for (int i = 1; i <= 12; ++i) segmentValide[i] = -1;
    Valider({14, 15, 16, 17, 33}, -1);
    for (int i = 41; i <= 52; ++i) segmentValide[i] = -1;

    // Multi-phase start-up polygon, then its clipping.
    Essayer([&] {
        // Dividing by the cosine puts the corner exactly above the resistance: RA1 = 20 primary
        // ohms at 30 degrees gives a module of 23.09 and a corner at (20, 11.55).
        const double m1 = r.ra1BT * k / std::cos(r.phia), m2 = r.ra2BT * k / std::cos(r.phia);
        RemplirPolygone(0, r.ra2BT * k, r.xMiseEnRouteAvalBT * k, r.xMiseEnRouteAmontBT * k, m1, m2, r.phia, 0,
                        couleurTriphase);
    });
    Essayer([] { DecouperPolygone(0); });

    // Power-swing polygon: the start-up polygon widened by dR on every side.
    Essayer([&] {
        // The modules stay those of the start-up polygon, and the shift d moves their corners out.
        // The outer uprights and both reactances get dR directly, so RA2 = 10 and dR = 3 put them
        // at 13 in secondary ohms.
        const double d = r.bandeAntipompageBT * k;
        const double m1 = r.ra1BT * k / std::cos(r.phia), m2 = r.ra2BT * k / std::cos(r.phia);
        RemplirPolygone(40, (r.ra2BT + r.bandeAntipompageBT) * k, (r.xMiseEnRouteAvalBT + r.bandeAntipompageBT) * k,
                        (r.xMiseEnRouteAmontBT + r.bandeAntipompageBT) * k, m1, m2, r.phia, d, couleurAntipompage);
    });
    Essayer([] { DecouperPolygone(40); });

    // Directional line, then zones 1 and 2 closed on it.
    const double q1 = r.r1PhaseTerreBT * k / std::cos(r.phiae), q2 = r.r2PhaseTerreBT * k / std::cos(r.phiae);
    const double t = std::tan(r.phiae);
    RemplirSegment(33, Polaire(q2, pi - r.phiae), Polaire(q2, 2 * pi - r.phiae), couleurDirectionnel, styleDirectionnel);
    const Complexe coin1 = Cartesien(r.r1PhaseTerreBT * k, r.xZones[1] * k);
    const Complexe coin2 = Cartesien(r.r2PhaseTerreBT * k, r.xZones[2] * k);
    // Seeded from the table, so that a division that fails on a zero tangent leaves the start the
    // entry already had.
    Complexe debut14 = segments[14].debut, debut15 = segments[15].debut;
    // The zone starts where its reactance line meets the directional line: X1 = 10 at 45 degrees
    // starts at (-10, 10).
    Essayer([&] { debut14 = Cartesien(-vb::Diviser(r.xZones[1] * k, t), r.xZones[1] * k); });
    RemplirSegment(14, debut14, coin1, couleurZones, 2);
    // The right side rises from the directional line, below the axis at R1E, to the zone's corner.
    RemplirSegment(16, Polaire(q1, -r.phiae), coin1, couleurZones, 2);
    Essayer([&] { debut15 = Cartesien(-vb::Diviser(r.xZones[2] * k, t), r.xZones[2] * k); });
    RemplirSegment(15, debut15, coin2, couleurZones, 2);
    RemplirSegment(17, Polaire(q2, -r.phiae), coin2, couleurZones, 2);

    // A zone whose reactance is not strictly inside the start-up range is not drawn at all.
    auto dedans = [](int i) {
        // Both comparisons are strict, so a zone whose reactance equals X+A is left out.
        return segments[i].debut.im < segments[1].debut.im && segments[i].debut.im > segments[12].debut.im;
    };
    segmentValide[14] = dedans(14) ? -1 : 0;
    segmentValide[15] = dedans(15) ? -1 : 0;
    // The upright follows the flag of its reactance line, which keeps a zone from being half
    // drawn.
    segmentValide[16] = segmentValide[14];
    segmentValide[17] = segmentValide[15];
}

} // namespace

void TracerCaracteristique7SA511()
{
    // Runs before the fill, which passes the colour variables into the segments as they stand at
    // that moment.
    plateforme::Essayer([] { DistinguerCouleurs(); });
    RemplirCaracteristique(1);
    TracerSegmentsCaracteristique(1, 55, [](int i) { return segmentValide[i] != 0; });
}

// Gives the caller a copy without disturbing the shared tables: they are saved, emptied, filled,
// copied out and put back.
void Construire7SA511(std::span<Segment> table, std::span<int16_t> valide, int16_t styleDirectionnel)
{
    // Built in the builders' tables, which the single-relay study keeps as they were.
    const auto segmentsGardes = segments;
    const auto valideGardes = segmentValide;
    // From empty tables: the slots the 7SA511 leaves unfilled hold nothing of another model's study.
    segments = {};
    segmentValide = {};
    RemplirCaracteristique(styleDirectionnel);
    // Entry 0 is not copied, and the shorter table ends the loop; a caller needs at least 53
    // elements to receive entry 52.
    for (size_t i = 1; i < table.size() && i < segments.size(); ++i) table[i] = segments[i];
    for (size_t i = 1; i < valide.size() && i < segmentValide.size(); ++i) valide[i] = segmentValide[i];
    segments = segmentsGardes;
    segmentValide = valideGardes;
}
