/*
 * Lets two postes share the single set of working EPAC settings by swapping copies in and out.
 * Saving copies the working settings and line to the poste's store; building and printing first
 * copy that store back, so both replace whatever the working settings held. Building derives the
 * HT values, fills the poste's segment table and bounds it, and drawing then works from that table
 * alone.
 */
#include "relays/epac/superposition_epac.h"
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
#include "relays/epac/caracteristique_epac.h"
#include <cmath>

using plateforme::Essayer;
using plateforme::Printer;

namespace {

// A number other than 1 falls to slot 2, so the index stays within the store and element 0 is
// never touched.
int Indice(int poste) { return poste == 1 ? 1 : 2; }

// Prints one setting in BT and HT, with its share of the line reactance for zone rows. With bt =
// 2, a ratio of 5 and xLP = 40, ht is 10 and the percentage 25. Progress moves on even if printing
// is cancelled or the row fails.
void LigneHT(int16_t colonne, const QString& libelle, double bt, const QString& unite, double xLP, bool pourcentage)
{
    // A zone row whose percentage cannot be computed is left out whole.
    if (!impressionAnnulee)
        Essayer([&] {
            const double ht = vb::Verifier(bt * rapportImpedance);
            // Rows without a percentage skip the division, so they still print when xLP is 0.
            const double pct = pourcentage ? vb::Diviser(ht * 100, xLP) : 0;
            ImprimerLigneReglage(colonne, libelle, bt, ht, pct, QStringLiteral("W"), unite);
        });
    AvancerProgression(1);
}

} // namespace

void SauverSuperpositionEPAC(int poste)
{
    reglagesPostesEPAC[Indice(poste)] = reglagesEPAC;
    SauverLignePoste(poste);
}

void RecupererSuperpositionEPAC(int poste)
{
    reglagesEPAC = reglagesPostesEPAC[Indice(poste)];
    RecupererLignePoste(poste);
}

// The poste must have been saved first. The HT values computed here stay in the working settings
// and are not copied back to the store.
void ConstruireSuperpositionEPAC(int poste)
{
    PiegerPoste(poste == 1 ? 154 : 164, [&] {
        RecupererSuperpositionEPAC(poste);
        auto& r = reglagesEPAC;
        const double k = rapportImpedance;
        for (int i = 1; i <= 5; ++i) r.xZonesHT[i] = vb::Verifier(k * r.xZones[i]);
        r.rmocHT = vb::Verifier(r.rmocBT * k);
        r.rbicHT = vb::Verifier(r.rbicBT * k);
        r.bandeAntipompageHT = vb::Verifier(r.bandeAntipompageBT * k);
        if (poste == 1) DistinguerCouleurs();
        TracePoste& t = TracePosteNumero(poste);
        // The directional line: through the origin at -30 degrees, 1.2 W to either side.
        const double w = r.rmocHT, s = std::tan(vb::DegresEnRadians(30));
        // With w = 10, s is about 0.577, giving ends (12, -6.93) and (-12, 6.93). This needs
        // rmocHT, hence its computation above.
        Complexe a, b;
        DefinirComplexe(a, w * 1.2, -w * s * 1.2);
        DefinirComplexe(b, -w * 1.2, s * w * 1.2);
        DefinirSegment(t.segments[1], a, b, couleurDirectionnel, 0, 1);
        RemplirBouclesEPAC(t.segments.data(), false);
        // The range 1 to 12 is repeated in the draw routine; a segment added past 12 needs it
        // widened in all these calls.
        PlacerPoste(poste, {{1, 12}});
        BornerPoste(poste, {{1, 12}});
    });
}

// Does not reload the poste's settings, so the table must have been built beforehand.
void DessinerSuperpositionEPAC(int poste)
{
    PiegerPoste(poste == 1 ? 175 : 187, [&] {
        DistinguerCouleurs();
        DessinerSegmentsPoste(poste, {{1, 12}});
    });
}

void ImprimerSuperpositionEPAC(int poste)
{
    RecupererSuperpositionEPAC(poste);
    const auto& r = reglagesEPAC;
    const double xLP = poste == 1 ? xLignePoste1 : xLignePoste2;
    DemarrerProgression(15, poste == 1 ? QStringLiteral("Page 1 : reglages superposes")
                                       : QStringLiteral("Page 2 : reglages superposes"));
    auto& p = Printer();
    ImprimerLigneVide();
    if (!impressionAnnulee) {
        p.DefinirTaillePolice(10);
        p.DefinirGras(true);
        AllerColonne(0);
        p.Imprimer(QStringLiteral("Protection EPAC"), true);
        p.Imprimer(QString(), true);
        p.DefinirGras(false);
    }
    const QString b = QStringLiteral("/b."), ph = QStringLiteral("/ph.");
    auto sousTitre = [&](const QString& texte) {
        if (!impressionAnnulee) ImprimerSousTitre(texte);
        AvancerProgression(1);
    };
    sousTitre(QStringLiteral("Resistance maximale detectable sur mesure classique"));
    LigneHT(5, QStringLiteral("en monophase"), r.rmocBT, b, xLP, false);
    LigneHT(5, QStringLiteral("en biphase"), r.rbicBT, b, xLP, false);
    sousTitre(QStringLiteral("Resistance maximale detectable sur mesure rapide"));
    LigneHT(5, QStringLiteral("en monophase"), r.rmorBT, b, xLP, false);
    LigneHT(5, QStringLiteral("en biphase"), r.rbirBT, b, xLP, false);
    ImprimerLigneVide();
    const char* zones[] = {"", "Reactance de premiere zone", "Reactance de deuxieme zone",
                           "Reactance de troisieme zone", "Reactance de mise en route aval",
                           "Reactance de mise en route amont"};
    // The names start with an empty one so that they share the index of xZones, whose element 0 is
    // unused.
    for (int i = 1; i <= 5; ++i) LigneHT(0, QString::fromUtf8(zones[i]), r.xZones[i], ph, xLP, true);
    ImprimerLigneVide();
    LigneHT(0, QStringLiteral("Largeur de bande d'antipompage"), r.bandeAntipompageBT, ph, xLP, false);
    ImprimerLigneVide();
    ImprimerLigneVide();
}
