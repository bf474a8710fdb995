/*
 * Keeps one set of line data and settings for each of two postes, and builds, draws and prints
 * each from its own set. Building and printing first load the poste's store into the working
 * settings, so whatever was there and not saved is lost. Drawing loads nothing: it uses the
 * segment table left by the build, which must therefore come first.
 */
#include "relays/pxln/superposition_pxln.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/imprimante.h"
#include "plateforme/vb.h"
#include "plot/caracteristique.h"
#include "plot/complexe.h"
#include "print/etat.h"
#include "print/impression.h"
#include "relays/commun/poste.h"
#include "relays/commun/rapport.h"
#include "relays/commun/trace.h"
#include "relays/pxln/caracteristique_pxln.h"
#include "relays/pxln/rapport_pxln.h"
#include <cmath>

using plateforme::Essayer;
using plateforme::Printer;

namespace {

// Any number other than 1 counts as 2, so the index stays inside the three-element stores, whose
// element 0 is unused.
int Numero(int poste) { return poste == 1 ? 1 : 2; }

} // namespace

void SauverSuperpositionPXLN(int poste)
{
    const int p = Numero(poste);
    SauverLignePoste(p);
    reglagesPXLNPoste[p] = reglagesPXLN;
}

void RecupererSuperpositionPXLN(int poste)
{
    const int p = Numero(poste);
    RecupererLignePoste(p);
    reglagesPXLN = reglagesPXLNPoste[p];
}

void ConstruireSuperpositionPXLN(int poste)
{
    const int p = Numero(poste);
    // Static, so each poste's corners outlive the call and building one poste leaves the other's
    // alone.
    static std::array<CoinsPXLN, 3> coins{};
    PiegerPoste(p == 1 ? 158 : 168, [&] {
        RecupererSuperpositionPXLN(p);
        auto& r = reglagesPXLN;
        const double xl = lignesPostes[p].xLigne;
        // The stored zones are percentages of the line reactance: 80 on a line of 25 ohm gives 20
        // ohm.
        for (int i = 1; i <= 5; ++i) r.xZonesHT[i] = vb::Verifier(r.xZones[i] / 100 * xl);
        // The directional line does not follow the load here: it spans 1.2 R on either side.
        const double rf = r.rmocHT, t30 = std::tan(vb::DegresEnRadians(30));
        // The two ends mirror each other through the origin: rf = 10 gives (12, -6.93) and (-12,
        // 6.93).
        ConstruireCaracteristiquePXLN(Cartesien(rf * 1.2, -rf * t30 * 1.2), Cartesien(-rf * 1.2, t30 * rf * 1.2), rf,
                                      coins[p]);
        TracePoste& t = TracePosteNumero(p);
        // The segments table is shared by both postes, so its result is copied out before the next
        // build; placing and bounding then work on the copy.
        for (int i = 1; i <= 12; ++i) t.segments[i] = segments[i];
        PlacerPoste(p, {{1, 12}});
        BornerPoste(p, {{1, 12}});
    });
}

void DessinerSuperpositionPXLN(int poste)
{
    const int p = Numero(poste);
    PiegerPoste(p == 1 ? 179 : 191, [&] {
        DistinguerCouleurs();
        DessinerSegmentsPoste(p, {{1, 12}});
    });
}

void ImprimerSuperpositionPXLN(int poste)
{
    const int p = Numero(poste);
    // Needed before the first row, since the shared resistance rows print from the working
    // settings.
    RecupererSuperpositionPXLN(p);
    const auto& r = reglagesPXLN;
    const double xl = lignesPostes[p].xLigne;
    DemarrerProgression(15, QStringLiteral("Page %1 : reglages superposes").arg(p));
    auto& pr = Printer();
    ImprimerLigneVide();
    if (!impressionAnnulee) {
        pr.DefinirTaillePolice(10);
        pr.DefinirGras(true);
    }
    ImprimerLigneTexte(QStringLiteral("Protection PXLN"));
    ImprimerLigneVide();
    if (!impressionAnnulee) pr.DefinirGras(false);
    const QString ohm = QStringLiteral("W"), phase = QStringLiteral("/ph.");
    auto ligne = [&](const QString& libelle, double bt, double ht, double pct) {
        ImprimerLigneReglage(0, libelle, bt, ht, pct, ohm, phase);
        AvancerProgression(1);
    };
    ImprimerResistancesPXLN();
    for (int i = 1; i <= 5; ++i)
        Essayer([&] {
            // The reach from this poste's own line reactance.
            const double ht = vb::Verifier(r.xZones[i] / 100 * xl);
            // BT is HT over the impedance ratio: 20 ohm with a ratio of 4 prints as 5.
            ligne(LibelleZonePXLN(i), vb::Diviser(ht, rapportImpedance), ht, r.xZones[i]);
        });
    ImprimerLigneVide();
    ligne(QStringLiteral("Largeur de bande d'antipompage"), r.bandeAntipompageBT, r.bandeAntipompageHT, 0);
    ImprimerLigneVide();
}
