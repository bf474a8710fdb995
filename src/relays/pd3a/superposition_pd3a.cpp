/*
 * Keeps the PD3A settings of two superposed postes and turns them into a drawn characteristic and
 * a printed page. Building and printing first copy the poste's store over the working settings and
 * line values, then work from those globals. Drawing takes the segments that the last build left
 * for the poste, so a build has to come first.
 */
#include "relays/pd3a/superposition_pd3a.h"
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
#include "relays/pd3a/caracteristique_pd3a.h"
#include <cmath>

using plateforme::Printer;

// Any number other than 1 or 2 is ignored without a message, which keeps element 0 of the store
// untouched.
void SauverSuperpositionPD3A(int poste)
{
    if (poste != 1 && poste != 2) return;
    reglagesPD3APoste[poste] = reglagesPD3A;
    SauverLignePoste(poste);
}

// Replaces the working settings and line values, so whatever was not saved beforehand is lost.
// Another poste number leaves them as they were.
void RecupererSuperpositionPD3A(int poste)
{
    if (poste != 1 && poste != 2) return;
    reglagesPD3A = reglagesPD3APoste[poste];
    RecupererLignePoste(poste);
}

void ConstruireSuperpositionPD3A(int poste)
{
    PiegerPoste(poste == 1 ? 155 : 165, [&] {
        // The recall comes first because the builder takes no settings argument and reads the
        // working ones. Its segments are relative to the origin, hence the placing afterwards.
        RecupererSuperpositionPD3A(poste);
        ConstruireCaracteristiqueSuperposeePD3A(TracePosteNumero(poste).segments.data());
        PlacerPoste(poste, {{1, 25}});
        BornerPoste(poste, {{1, 25}});
    });
}

void DessinerSuperpositionPD3A(int poste)
{
    PiegerPoste(poste == 1 ? 176 : 188, [&] {
        DistinguerCouleurs();
        DessinerSegmentsPoste(poste, {{1, 25}}, false, Classement::CategoriesSeules);
    });
}

void ConstruireCaracteristiqueSuperposeePD3A(Segment* table)
{
    auto& r = reglagesPD3A;
    const double rs = r.resistanceRegleeHT;
    const double x3 = XRegleHT(3), x4 = XRegleHT(4);
    const double racine3 = std::sqrt(3.0);
    DistinguerCouleurs();

    // Directional line: through the origin across the line angle, half-length Rs sin phi.
    const double s = std::sin(phiLigne), c = std::cos(phiLigne);
    // With Rs = 10 and a line angle of 60 degrees, the ends are (7.5, -4.33) and (-7.5, 4.33),
    // each 8.66 from the origin.
    DefinirSegment(table[25], Cartesien(rs * s * s, -rs * s * c), Cartesien(-rs * s * s, rs * s * c),
                   couleurDirectionnel, 0, 1);

    // Position 4 gives 60 degrees. The result is written back to the working settings, replacing
    // the recalled angle.
    r.angleCaracteristique = vb::CInt(40 + 5 * static_cast<int32_t>(r.positionTeta));
    const double t = std::tan(vb::DegresEnRadians(r.angleCaracteristique));
    // Single-phase half of the figure: CRm = 1.2, Rs = 10 and a coefficient of 0.8 give 15. A zero
    // coefficient raises an error here, before any loop or zone is filled.
    const double r0 = vb::Verifier(vb::Diviser(CRm * rs, coefficientReport));
    RemplirBouclePD3A(table, 17, r0, x4, x3, t, couleurMonophase, 0);
    // Three-phase reach is Rs / 2 x (1 + 1 / (t x root 3)). At 60 degrees the factor is 1.333, so
    // Rs = 30 gives 20.
    const double facteur = vb::Diviser(1, t * racine3) + 1;
    const double r3 = vb::Verifier(facteur * rs / 2);
    RemplirBouclePD3A(table, 9, r3, x4, x3, t, couleurTriphase, 0);
    RemplirZonesPD3A(table, 1, r0, t, couleurMonophase, 0);
    RemplirZonesPD3A(table, 5, r3, t, couleurZones, 0);
    // The antipompage widening uses the same factor but is not halved: at 60 degrees a parameter
    // of 3 adds 4 to the three-phase reach.
    const double dr = vb::Verifier(facteur * r.parametreAntipompage);
    RemplirBouclePD3A(table, 13, r3 + dr, x4 + r.bandeReactiveAntipompage, x3, t, couleurAntipompage, 0);
    // These four slots have no line of their own. They are zeroed because the whole range 1 to 25
    // is placed, bounded and drawn, and a reused table would otherwise show old segments.
    for (int i = 21; i <= 24; ++i) DefinirSegment(table[i], Cartesien(0, 0), Cartesien(0, 0), couleurAntipompage, 0, 1);
}

void ImprimerSuperpositionPD3A(int poste)
{
    RecupererSuperpositionPD3A(poste);
    auto& r = reglagesPD3A;
    // The store keeps no ohm BT: they come from the poste's own ratio.
    plateforme::Essayer([&] {
        // BT is HT divided by the impedance ratio: 12 ohm HT at a ratio of 4 gives 3 ohm BT. The
        // recall above must come first, as it sets both the settings and the poste's line values.
        for (int n = 1; n <= 4; ++n)
            r.reactancesZones[n].regleeBT = vb::Diviser(r.reactancesZones[n].regleeHT, rapportImpedance);
        r.resistanceRegleeBT = vb::CSng(vb::Diviser(r.resistanceRegleeHT, rapportImpedance));
        r.resistanceDesireeBT = vb::Diviser(r.resistanceDesireeHT, rapportImpedance);
    });
    DemarrerProgression(15, QStringLiteral("Page 2 : reglages superposes"));
    auto& p = Printer();
    ImprimerLigneVide();
    p.DefinirTaillePolice(10);
    p.DefinirGras(true);
    ImprimerLigneTexte(QStringLiteral("Protection PD3A"));
    ImprimerLigneVide();
    // The station-1 page keeps bold for its first row.
    if (poste == 2) p.DefinirGras(false);
    auto ligne = [](int16_t colonne, const QString& libelle, double bt, double ht, const QString& symbole,
                    const QString& texte) {
        // Each row has its own trap, so a row that fails does not take the following ones with it,
        // and the progress step is still counted.
        plateforme::Essayer([&] { ImprimerLigneReglage(colonne, libelle, bt, ht, 0, symbole, texte); });
        AvancerProgression(1);
    };
    const QString w = QStringLiteral("W"), b = QStringLiteral("/b"), ph = QStringLiteral("/ph");
    ligne(0, QStringLiteral("Resistance maximale detectable "), r.resistanceDesireeBT, r.resistanceDesireeHT, w, b);
    p.DefinirGras(false);
    ligne(0, QStringLiteral("Resistance maximale detectable "), r.resistanceRegleeBT, r.resistanceRegleeHT, w, b);
    ImprimerLigneVide();
    ImprimerSousTitre(QStringLiteral("Reglages des zones"));
    AvancerProgression(1);
    const auto& z = r.reactancesZones;
    ligne(5, QStringLiteral("Reactance de premiere zone"), z[1].regleeBT, z[1].regleeHT, w, ph);
    ligne(5, QStringLiteral("Reactance de deuxieme zone"), z[2].regleeBT, z[2].regleeHT, w, ph);
    ligne(5, QStringLiteral("Reactance de troisieme zone: X3reg"), z[3].regleeBT, z[3].regleeHT, w, ph);
    ligne(5, QStringLiteral("Reactance de quatrieme zone (amont): X4reg"), z[4].regleeBT, z[4].regleeHT, w, ph);
    ImprimerLigneVide();
    // The earth coefficient is a plain ratio, so it has no HT counterpart and no unit: 0 and empty
    // texts fill those columns.
    ligne(0, QStringLiteral("Coefficient de terre"), r.koReglage, 0, QString(), QString());
    ImprimerLigneArgumentSuperpose(r.angleCaracteristique);
    ImprimerLigneVide();
}
