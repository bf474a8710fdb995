#include "relays/7sa511/superposition_7sa511.h"
#include "plateforme/erreurs.h"
#include "plateforme/imprimante.h"
#include "plateforme/vb.h"
#include "plot/caracteristique.h"
#include "print/impression.h"
#include "relays/7sa511/caracteristique_7sa511.h"
#include "relays/commun/poste.h"
#include "relays/commun/rapport.h"
#include <cmath>

using plateforme::Essayer;

namespace {

int Numero(int poste) { return poste == 1 ? 1 : 2; }

} // namespace

void SauverSuperposition7SA511(int poste)
{
    reglages7SA511Poste[Numero(poste)] = reglages7SA511;
    SauverLignePoste(poste);
}

void RecupererSuperposition7SA511(int poste)
{
    reglages7SA511 = reglages7SA511Poste[Numero(poste)];
    RecupererLignePoste(poste);
}

void ConstruireSuperposition7SA511(int poste)
{
    PiegerPoste(Numero(poste) == 1 ? 153 : 163, [poste] {
        RecupererSuperposition7SA511(poste);
        DistinguerCouleurs();
        TracePoste& t = TracePosteNumero(poste);
        Construire7SA511(t.segments, t.segmentValide, 0);
        // All 55 entries are placed and bounded, the ones the 7SA511 does not fill included.
        PlacerPoste(poste, {{1, 55}});
        BornerPoste(poste, {{1, 55}});
    });
}

void DessinerSuperposition7SA511(int poste)
{
    PiegerPoste(Numero(poste) == 1 ? 174 : 186, [poste] {
        DistinguerCouleurs();
        DessinerSegmentsPoste(poste, {{1, 55}}, true);
    });
}

namespace {

// The start-up resistance met at the zone-1 reactance, less the line's share at that reactance.
double LimitePremiereZone(double premiere, double seconde, double angle, double phiPoste)
{
    const double x1 = reglages7SA511.xZones[1];
    const double t = std::tan(angle);
    double r;
    if (premiere * t >= x1) r = premiere;
    else if (seconde * t <= x1) r = seconde;
    else r = vb::Diviser(x1, t);
    return vb::Verifier(r - x1 * std::cos(phiPoste));
}

// A row in ohms; with pourcentage the HT value as a share of the poste's line reactance, and the
// row left out when that share cannot be computed.
void Ligne(int16_t colonne, const QString& libelle, double bt, double ht, bool pourcentage, double xLignePoste,
           const QString& unite)
{
    Essayer([&] {
        const double pct = pourcentage ? vb::Diviser(ht * 100, xLignePoste) : 0;
        ImprimerLigneReglage(colonne, libelle, vb::Verifier(bt), vb::Verifier(ht), pct, QStringLiteral("W"), unite);
    });
    AvancerProgression(1);
}

} // namespace

void ImprimerSuperposition7SA511(int poste)
{
    const int n = Numero(poste);
    RecupererSuperposition7SA511(n);
    const auto& r = reglages7SA511;
    const LignePoste& l = lignesPostes[n];
    const double k = rapportImpedance, ko = l.koLigne, phiP = l.phiLigne, xLP = l.xLigne;
    auto& p = plateforme::Printer();

    DemarrerProgression(15, n == 1 ? QStringLiteral("Page 1 : reglages superposes")
                                   : QStringLiteral("Page 2 : reglages superposes"));
    ImprimerLigneVide();
    p.DefinirTaillePolice(10);
    p.DefinirGras(true);
    AllerColonne(0);
    p.Imprimer(QStringLiteral("Protection 7SA511"), true);
    ImprimerLigneVide();
    p.DefinirGras(false);

    const QString boucle = QStringLiteral("/b."), phase = QStringLiteral("/ph.");
    ImprimerSousTitre(QStringLiteral("Resistance maximale detectable au poste"));
    AvancerProgression(1);
    Ligne(5, QStringLiteral("en monophase"), (1 + ko) * r.ra1eBT, (1 + ko) * r.ra1eBT * k, false, xLP, boucle);
    Ligne(5, QStringLiteral("en biphase"), 2 * r.ra1BT, 2 * r.ra1BT * k, false, xLP, boucle);
    ImprimerSousTitre(QStringLiteral("Resistance maximale detectable en limite de premiere zone"));
    AvancerProgression(1);
    // Each loop against its own start-up angle, as in the settings report.
    double limite = 0;
    if (Essayer([&] { limite = (1 + ko) * LimitePremiereZone(r.ra1eBT, r.ra2eBT, r.phiae, phiP); }))
        Ligne(5, QStringLiteral("en monophase"), limite, limite * k, false, xLP, boucle);
    else AvancerProgression(1);
    if (Essayer([&] { limite = 2 * LimitePremiereZone(r.ra1BT, r.ra2BT, r.phia, phiP); }))
        Ligne(5, QStringLiteral("en biphase"), limite, limite * k, false, xLP, boucle);
    else AvancerProgression(1);
    ImprimerLigneVide();

    Ligne(0, QStringLiteral("Resistance de premiere zone"), r.r1PhaseTerreBT, r.r1PhaseTerreBT * k, false, xLP, phase);
    Ligne(0, QStringLiteral("Reactance de premiere zone"), r.xZones[1], r.xZones[1] * k, true, xLP, phase);
    Ligne(0, QStringLiteral("Resistance de deuxieme zone"), r.r2PhaseTerreBT, r.r2PhaseTerreBT * k, false, xLP, phase);
    Ligne(0, QStringLiteral("Reactance de deuxieme zone"), r.xZones[2], r.xZones[2] * k, true, xLP, phase);
    Ligne(0, QStringLiteral("Resistance de premiere zone allongee"), r.r1bPhaseTerreBT, r.r1bPhaseTerreBT * k, false,
          xLP, phase);
    Ligne(0, QStringLiteral("Reactance de premiere zone allongee"), r.x1bBT, r.x1bBT * k, true, xLP, phase);
    Ligne(0, QStringLiteral("Reactance de mise en route aval"), r.xMiseEnRouteAvalBT, r.xMiseEnRouteAvalBT * k, true,
          xLP, phase);
    Ligne(0, QStringLiteral("Reactance de mise en route amont"), r.xMiseEnRouteAmontBT, r.xMiseEnRouteAmontBT * k,
          true, xLP, phase);
    ImprimerLigneVide();
    Ligne(0, QStringLiteral("Largeur de bande d'antipompage"), r.bandeAntipompageBT, r.bandeAntipompageHT, false, xLP,
          phase);
    ImprimerLigneVide();
}
