#include "relays/pxln/superposition_pxln.h"
#include "line/etat.h"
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
#include <cmath>

using plateforme::Essayer;
using plateforme::Printer;

namespace {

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
    static std::array<CoinsPXLN, 3> coins{};
    PiegerPoste(p == 1 ? 158 : 168, [&] {
        RecupererSuperpositionPXLN(p);
        auto& r = reglagesPXLN;
        const double xl = lignesPostes[p].xLigne;
        for (int i = 1; i <= 5; ++i) r.xZonesHT[i] = vb::Verifier(r.xZones[i] / 100 * xl);
        // The directional line does not follow the load here: it spans 1.2 R on either side.
        const double rf = r.rmocHT, t30 = std::tan(vb::DegresEnRadians(30));
        ConstruireCaracteristiquePXLN(Cartesien(rf * 1.2, -rf * t30 * 1.2), Cartesien(-rf * 1.2, t30 * rf * 1.2), rf,
                                      coins[p]);
        TracePoste& t = TracePosteNumero(p);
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
    const QString ohm = QStringLiteral("W"), boucle = QStringLiteral("/b."), phase = QStringLiteral("/ph.");
    auto ligne = [&](int16_t colonne, const QString& libelle, double bt, double ht, double pct, const QString& suffixe) {
        ImprimerLigneReglage(colonne, libelle, bt, ht, pct, ohm, suffixe);
        AvancerProgression(1);
    };
    ImprimerSousTitre(QStringLiteral("Resistance maximale detectable sur mesure classique"));
    ligne(5, QStringLiteral("en monophase"), r.rmocBT, r.rmocHT, 0, boucle);
    ligne(5, QStringLiteral("en biphase"), r.rbicBT, r.rbicHT, 0, boucle);
    ImprimerSousTitre(QStringLiteral("Resistance maximale detectable sur mesure rapide"));
    ligne(5, QStringLiteral("en monophase"), r.rmorBT, r.rmorHT, 0, boucle);
    ligne(5, QStringLiteral("en biphase"), r.rbirBT, r.rbirHT, 0, boucle);
    ImprimerLigneVide();
    const QString zones[6] = {QString(),
                              QStringLiteral("Reactance de premiere zone"),
                              QStringLiteral("Reactance de deuxieme zone"),
                              QStringLiteral("Reactance de troisieme zone"),
                              QStringLiteral("Reactance de mise en route aval"),
                              QStringLiteral("Reactance de mise en route amont")};
    for (int i = 1; i <= 5; ++i)
        Essayer([&] {
            // The reach from this poste's own line reactance.
            const double ht = vb::Verifier(r.xZones[i] / 100 * xl);
            ligne(0, zones[i], vb::Diviser(ht, rapportImpedance), ht, r.xZones[i], phase);
        });
    ImprimerLigneVide();
    ligne(0, QStringLiteral("Largeur de bande d'antipompage"), r.bandeAntipompageBT, r.bandeAntipompageHT, 0, phase);
    ImprimerLigneVide();
}
