/*
 * Keeps one copy of the PDS settings for each of two postes and turns each copy into a
 * characteristic and a printed page. Saving copies the working settings and the line into the
 * poste's store. Building and printing first bring that store back into the working settings,
 * which they overwrite, and then compute from there. Drawing only uses the segments already in the
 * poste's table, so the build has to come before it.
 */
#include "relays/pds/superposition_pds.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/imprimante.h"
#include "plateforme/vb.h"
#include "plot/caracteristique.h"
#include "plot/etat.h"
#include "print/etat.h"
#include "print/impression.h"
#include "relays/commun/poste.h"
#include "relays/commun/rapport.h"
#include "relays/commun/trace.h"
#include "relays/pds/caracteristique_pds.h"
#include <cmath>

using plateforme::Essayer;
using plateforme::Printer;

namespace {

// Any number other than 1 counts as poste 2, so the index stays on the two used elements of the
// store.
int Numero(int poste) { return poste == 1 ? 1 : 2; }

// Each row is printed inside its own Essayer, so a row that fails does not stop the rest of the
// page.
void Ligne(int16_t colonne, const QString& libelle, double bt, double ht, const QString& symbole,
           const QString& unite)
{
    Essayer([&] { ImprimerLigneReglage(colonne, libelle, bt, ht, 0, symbole, unite); });
}

} // namespace

void SauverSuperpositionPDS(int poste)
{
    ReglagesPDS& copie = reglagesPDSPostes[Numero(poste)];
    copie = reglagesPDS;
    // The store keeps the angle in whole degrees.
    Essayer([&] { copie.angleCaracteristique = vb::CInt(reglagesPDS.angleCaracteristique); });
    // The line values have their own store, so both halves must be saved together for a later
    // recovery to give a consistent poste.
    SauverLignePoste(poste);
}

void RecupererSuperpositionPDS(int poste)
{
    reglagesPDS = reglagesPDSPostes[Numero(poste)];
    RecupererLignePoste(poste);
}

// On return the working settings are still those of this poste: nothing puts the earlier ones
// back.
void ConstruireSuperpositionPDS(int poste)
{
    PiegerPoste(poste == 1 ? 156 : 166, [&] {
        RecupererSuperpositionPDS(poste);
        TracePoste& t = TracePosteNumero(poste);
        const auto& r = reglagesPDS;
        const double rd = r.resistanceDesireeHT, f = r.facteurReportMonophase;
        const double bande = rapportImpedance * r.deltaAntipompage;
        // The builder hands over segments by index, and they are stored in the poste's own table
        // rather than drawn. The quadrilaterals start at 9, 13, 17 and 21, and the directional
        // segment takes 25, the last index placed, bounded and drawn.
        ConstructeurPDS c(
            [&](int i, const Complexe& debut, const Complexe& fin, int32_t couleur, int16_t style) {
                DefinirSegment(t.segments[i], debut, fin, couleur, style, 1);
            },
            false);

        // The directional segment, perpendicular to the poste's line image, W |sin phi| each side.
        const double w = f * rd / 2 + bande;
        // With u = tan phi the line runs along (1, u), and the end (u * u, -u) is at right angles
        // to it. For u = 1 the ends are (w/2, -w/2) and (-w/2, w/2), each w * 0.707 from the
        // origin.
        const double u = std::tan(phiLigne);
        const double d = u * u + 1;
        c.Element(
            25, [&](double& re, double& im) { re = w * u * u / d; im = -w * u / d; },
            [&](double& re, double& im) { re = -w * u * u / d; im = w * u / d; }, couleurDirectionnel, 0);
        c.Quadrilatere(9, rd / 2, couleurTriphase, 0);
        c.Quadrilatere(13, rd / 2 + bande, couleurAntipompage, 0);
        c.Quadrilatere(17, f * rd / 2, couleurMonophase, 0);
        c.Quadrilatere(21, f * rd / 2 + f * bande, couleurMonophase, 0);
        c.LignesZones(f * rd / 2, 0);
        c.Vides(5, 8, couleurTriphase);

        // Bounds are taken after placing, so that they cover the segments where they will be
        // drawn.
        PlacerPoste(poste, {{1, 25}});
        BornerPoste(poste, {{1, 25}});
    });
}

void DessinerSuperpositionPDS(int poste)
{
    PiegerPoste(poste == 1 ? 177 : 189, [&] {
        DistinguerCouleurs();
        DessinerSegmentsPoste(poste, {{1, 25}});
    });
}

void ImprimerSuperpositionPDS(int poste)
{
    RecupererSuperpositionPDS(poste);
    auto& r = reglagesPDS;
    auto& z = r.reactancesZonesBTHT;
    // The BT sides from the HT values the store keeps; a zero ratio leaves them as they were.
    for (int n = 1; n <= 4; ++n) Essayer([&] { z[n].bt = vb::Diviser(z[n].ht, rapportImpedance); });
    Essayer([&] { r.resistanceDesireeBT = vb::Diviser(r.resistanceDesireeHT, rapportImpedance); });

    DemarrerProgression(15, poste == 1 ? QStringLiteral("Page 1 : reglages superposes")
                                       : QStringLiteral("Page 2 : reglages superposes"));
    // A cancelled print stops before anything is sent to the printer, but the working settings
    // have already been replaced by the poste's.
    if (impressionAnnulee) return;
    auto& p = Printer();
    p.Imprimer(QString(), true);
    p.DefinirTaillePolice(10);
    p.DefinirGras(true);
    AllerColonne(0);
    p.Imprimer(QStringLiteral("Protection PDS"), true);
    p.Imprimer(QString(), true);
    p.DefinirGras(false);

    const QString ohm = QStringLiteral("W");
    Ligne(0, QStringLiteral("Resistance maximale detectable "), r.resistanceDesireeBT, r.resistanceDesireeHT, ohm,
          QStringLiteral("/b"));
    AvancerProgression(1);
    ImprimerLigneVide();
    ImprimerSousTitre(QStringLiteral("Reglages des zones"));
    AvancerProgression(1);
    const QString ph = QStringLiteral("/ph");
    Ligne(5, QStringLiteral("Reactance de premiere zone"), z[1].bt, z[1].ht, ohm, ph);
    AvancerProgression(1);
    Ligne(5, QStringLiteral("Reactance de deuxieme zone"), z[2].bt, z[2].ht, ohm, ph);
    AvancerProgression(1);
    Ligne(5, QStringLiteral("Reactance de troisieme zone: X3"), z[3].bt, z[3].ht, ohm, ph);
    AvancerProgression(1);
    Ligne(5, QStringLiteral("Reactance de quatrieme zone (amont): X4"), z[4].bt, z[4].ht, ohm, ph);
    AvancerProgression(1);
    ImprimerLigneVide();
    Ligne(0, QStringLiteral("Coefficient de terre"), r.koReglage, 0, QString(), QString());
    AvancerProgression(1);
    ImprimerLigneArgumentSuperpose(r.angleCaracteristique);
    ImprimerLigneVide();
    // Without a first zone the ratio's row is left out.
    Essayer([&] {
        // The division comes before the print inside the same Essayer, so a zero X1 skips the row
        // instead of printing a stale figure. R = 10 with X1 = 4 prints 2.5.
        const double rapport = vb::Diviser(r.resistanceDesireeBT, z[1].bt);
        ImprimerLigneReglage(0, QStringLiteral("Rapport R/X"), rapport, 0, 0, QString(), QString());
    });
    AvancerProgression(1);
}
