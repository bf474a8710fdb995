/*
 * Keeps a copy of the settings for each of two stations and draws or prints them for comparison.
 * Saving copies the working settings and line data into a station's slot, and recovering copies
 * them back over the working ones. The characteristic is first built as 28 numbered segments in HT
 * ohms and drawn later from that store. The printed page reads the same slot.
 */
#include "relays/rel100/superposition_rel100.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/imprimante.h"
#include "plateforme/vb.h"
#include "plot/caracteristique.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "print/etat.h"
#include "print/impression.h"
#include "relays/commun/poste.h"
#include "relays/commun/rapport.h"
#include "relays/commun/trace.h"
#include <cmath>

using plateforme::Essayer;
using plateforme::Printer;

namespace {

// Any number other than 1 falls into slot 2, so an unexpected station number still gives a valid
// index.
int Indice(int poste) { return poste == 1 ? 1 : 2; }

} // namespace

// Settings and line data are saved as a pair: the drawing converts the stored reactances with the
// ratio saved beside them, so saving one without the other would scale them wrongly.
void SauverSuperpositionREL100(int poste)
{
    reglagesREL100Postes[Indice(poste)] = reglagesREL100;
    SauverLignePoste(poste);
}

// Replaces the working settings and line data. Values not saved beforehand are lost, and both
// building and printing call this.
void RecupererSuperpositionREL100(int poste)
{
    reglagesREL100 = reglagesREL100Postes[Indice(poste)];
    RecupererLignePoste(poste);
}

// ---- the superposed characteristic ----

void ConstruireSuperpositionREL100(int poste)
{
    PiegerPoste(poste == 1 ? 161 : 171, [&] {
        // Needed before the rest: the power-swing test below reads the working copy, while the
        // dimensions come from the station's slot.
        RecupererSuperpositionREL100(poste);
        const ReglagesREL100& r = reglagesREL100Postes[Indice(poste)];
        const LignePoste& l = lignesPostes[Indice(poste)];
        TracePoste& t = TracePosteNumero(poste);
        auto remplir = [&](int i, double x1, double y1, double x2, double y2, int32_t couleur, int16_t style) {
            DefinirSegment(t.segments[i], Cartesien(x1, y1), Cartesien(x2, y2), couleur, style, 1);
        };
        const double k = l.rapportImpedance;
        // Reactances are stored in BT ohms but the resistances used below are HT values, so these
        // are converted first: 5 ohms BT with a ratio of 4 is drawn at 20.
        const double x1 = r.xZones[1] * k, x2 = r.xZones[2] * k, x3 = r.xZones[3] * k, x4 = r.xZones[4] * k;
        // Slope of the inclined edges, 15 degrees from an axis, about 0.268.
        const double ta = std::tan(15 * vb::PI / 180);

        // Power-swing band: the multi-phase start-up rectangle and one 1.25 times larger.
        const int32_t ap = couleurAntipompage;
        // Only the exact value -1 draws the band.
        if (reglagesREL100.protectionAntipompee == -1) {
            for (int n = 0; n < 2; ++n) {
                // The first pass fills segments 1 to 4, the second 5 to 8. With r3HT = 40, the
                // right-hand sides stand at 40 and 50.
                const double f = n == 0 ? 1.0 : 1.25;
                const double a = f * r.r3HT, b = f * r.r4HT, h = f * x3, bas = f * x4;
                remplir(4 * n + 1, a, -bas, a, h, ap, 0);
                remplir(4 * n + 2, -b, h, a, h, ap, 0);
                remplir(4 * n + 3, -b, h, -b, -bas, ap, 0);
                remplir(4 * n + 4, a, -bas, -b, -bas, ap, 0);
            }
        } else {
            // Zero-length segments overwrite whatever an earlier build left in these places, since
            // the whole range 1 to 28 is placed and drawn regardless.
            for (int i = 1; i <= 8; ++i) remplir(i, 0, 0, 0, 0, ap, 0);
        }

        // Both loops, whatever the load case, unclipped, each in its own colour.
        const double f = vb::Diviser(l.CRm, l.coefficientReport);
        // One fault loop: its first segment number, its resistive reaches for zones 1 to 4 and the
        // colour of its outline.
        struct Boucle {
            int premier;
            double a1, a2, a3, a4;
            int32_t couleur;
        };
        // Each loop takes ten segments, 9 to 18 and 19 to 28, after the eight of the band. Adding
        // a segment to a loop means moving these starts and the ranges below.
        const Boucle boucles[] = {
            {9, r.rn1HT * f, r.rn2HT * f, r.rn3HT * f, r.rn4HT * f, couleurMonophase},
            {19, r.r1HT, r.r2HT, r.r3HT, r.r4HT, couleurTriphase},
        };
        for (const Boucle& b : boucles) {
            const int i = b.premier;
            const int32_t c = b.couleur;
            // The first six segments form the start-up outline. The two inclined lines pass
            // through the origin and share their ends with the straight sides. With x3 = 40, the
            // top edge stops at about -10.7, where the steep line ends.
            remplir(i, b.a3, x3, -x3 * ta, x3, c, 0);
            remplir(i + 1, x4 * ta, -x4, -x3 * ta, x3, c, 0);
            remplir(i + 2, x4 * ta, -x4, -b.a4, -x4, c, 0);
            remplir(i + 3, -b.a4, b.a4 * ta, -b.a4, -x4, c, 0);
            remplir(i + 4, -b.a4, b.a4 * ta, b.a3, -b.a3 * ta, c, 0);
            remplir(i + 5, b.a3, x3, b.a3, -b.a3 * ta, c, 0);
            // Zones 1 and 2 need only a right side and a top, because their free ends lie on the
            // inclined lines already drawn. The tops use a common colour, as both loops have the
            // same zone reactances.
            remplir(i + 6, b.a1, -b.a1 * ta, b.a1, x1, c, 2);
            remplir(i + 7, -x1 * ta, x1, b.a1, x1, couleurZones, 2);
            remplir(i + 8, b.a2, -b.a2 * ta, b.a2, x2, c, 2);
            remplir(i + 9, -x2 * ta, x2, b.a2, x2, couleurZones, 2);
        }

        PlacerPoste(poste, {{1, 28}});
        BornerPoste(poste, {{1, 28}});
    });
}

void DessinerSuperpositionREL100(int poste)
{
    // Draws what ConstruireSuperpositionREL100 has stored and computes no geometry itself, so the
    // build must come first.
    PiegerPoste(poste == 1 ? 182 : 194, [&] {
        DistinguerCouleurs();
        DessinerSegmentsPoste(poste, {{1, 28}});
    });
}

// ---- the superposed settings page ----

namespace {

const QString ParPhase = QStringLiteral("/ph.");

void LigneBTHT(const QString& libelle, double bt, double ht)
{
    // A failure while printing costs this row alone; the step below is still counted.
    Essayer([&] { ImprimerLigneReglage(0, libelle, bt, ht, 0, QStringLiteral("W"), ParPhase); });
    AvancerProgression(1);
}

void LigneCoefficient(const QString& libelle, double valeur)
{
    if (impressionAnnulee) return;
    auto& p = Printer();
    AllerColonne(0);
    p.DefinirItalique(true);
    p.Imprimer(libelle, false);
    p.DefinirItalique(false);
    AllerColonne(95);
    p.DefinirGras(true);
    ImprimerNombreAligne(valeur);
    p.Imprimer(QString(), true);
    AvancerProgression(1);
    p.DefinirGras(false);
    p.Imprimer(QString(), true);
}

// The heading takes two lines: "ou valeurs BT" stands under "Coefficients" at the same column 106,
// because that column serves both kinds of row.
void EnTete()
{
    if (impressionAnnulee) return;
    auto& p = Printer();
    p.DefinirTaillePolice(10);
    p.DefinirGras(true);
    AllerColonne(0);
    p.Imprimer(QStringLiteral("Protection REL 100"), false);
    AllerColonne(106);
    ImprimerNombreAligne(QStringLiteral("Coefficients"));
    AllerColonne(134);
    ImprimerNombreAligne(QStringLiteral("Valeurs HT"));
    AllerColonne(163);
    ImprimerNombreAligne(QStringLiteral("pourcentage"));
    AvancerProgression(1);
    p.Imprimer(QString(), true);
    AllerColonne(106);
    ImprimerNombreAligne(QStringLiteral("ou valeurs BT"));
    p.DefinirGras(false);
    p.Imprimer(QString(), true);
    p.Imprimer(QString(), true);
}

} // namespace

void ImprimerSuperpositionREL100(int poste)
{
    // Comes first so that the working settings and line data belong to this station: the row
    // helpers below are not told which station is printed.
    RecupererSuperpositionREL100(poste);
    const ReglagesREL100& r = reglagesREL100Postes[Indice(poste)];
    auto& p = Printer();
    DemarrerProgression(15, poste == 1 ? QStringLiteral("Page 1 : reglages superposes")
                                       : QStringLiteral("Page 2 : reglages superposes"));
    if (!impressionAnnulee) {
        // Station 1 opens with the title, while the other only leaves two empty lines before its
        // table.
        if (poste == 1) {
            p.Imprimer(QString(), true);
            p.DefinirTaillePolice(10);
            p.DefinirGras(true);
            AllerColonne(0);
            p.Imprimer(QStringLiteral("Protection REL100"), true);
            p.Imprimer(QString(), true);
            p.DefinirGras(false);
        } else {
            p.Imprimer(QString(), true);
            p.Imprimer(QString(), true);
        }
    }
    EnTete();
    if (poste == 1 && !impressionAnnulee) {
        // Poste 1's own power-swing blocking, as its store holds it.
        AllerColonne(0);
        p.Imprimer(r.protectionAntipompee != 0 ? QStringLiteral("protection antipompee")
                                               : QStringLiteral("protection non antipompee"),
                   true);
    }
    // The sixteen rows follow the zone order of the single-relay report, but the multi-phase
    // fields are labelled "biphasee" here.
    LigneBTHT(QStringLiteral("Resistance monophasee de premiere zone"), r.rn1BT, r.rn1HT);
    LigneBTHT(QStringLiteral("Resistance biphasee de premiere zone"), r.r1BT, r.r1HT);
    ImprimerLigneOhm(0, QStringLiteral("Reactance de premiere zone"), r.xZones[1], ParPhase, true, 1);
    LigneCoefficient(QStringLiteral("Coefficient de terre de premiere zone"), r.kn1);
    LigneBTHT(QStringLiteral("Resistance monophasee de deuxieme zone"), r.rn2BT, r.rn2HT);
    LigneBTHT(QStringLiteral("Resistance biphasee de deuxieme zone"), r.r2BT, r.r2HT);
    ImprimerLigneOhm(0, QStringLiteral("Reactance de deuxieme zone"), r.xZones[2], ParPhase, true, 1);
    LigneCoefficient(QStringLiteral("Coefficient de terre de deuxieme zone"), r.kn2);
    LigneBTHT(QStringLiteral("Limite resistive monophasee de mise en route aval"), r.rn3BT, r.rn3HT);
    LigneBTHT(QStringLiteral("Limite resistive biphasee de mise en route aval"), r.r3BT, r.r3HT);
    ImprimerLigneOhm(0, QStringLiteral("Limite reactive de mise en route aval"), r.xZones[3], ParPhase, true, 1);
    LigneCoefficient(QStringLiteral("Coefficient de terre de troisieme zone"), r.kn3);
    LigneBTHT(QStringLiteral("Limite resistive monophasee de mise en route amont"), r.rn4BT, r.rn4HT);
    LigneBTHT(QStringLiteral("Limite resistive biphasee de mise en route amont"), r.r4BT, r.r4HT);
    ImprimerLigneOhm(0, QStringLiteral("Limite reactive de mise en route amont"), r.xZones[4], ParPhase, true, 1);
    LigneCoefficient(QStringLiteral("Coefficient de terre de quatrieme zone"), r.kn4);
    if (poste == 1) ImprimerLigneVide();
}
