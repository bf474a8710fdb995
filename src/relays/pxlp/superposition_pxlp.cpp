/*
 * Keeps the PXLP settings of two postes so that their characteristics can be superposed.
 * SauverSuperpositionPXLP copies the live settings into a poste's slot; building and printing
 * first load that slot back, which overwrites the live reglagesPXLP. Building leaves the finished
 * segments and arcs in the poste's trace, and drawing works by poste number without reloading the
 * settings, so a poste must be saved, then built, before it is drawn. Printing needs only the
 * saved slot.
 */
#include "relays/pxlp/superposition_pxlp.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/imprimante.h"
#include "plateforme/vb.h"
#include "plot/caracteristique.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "print/impression.h"
#include "relays/commun/poste.h"
#include "relays/commun/rapport.h"
#include "relays/commun/trace.h"
#include "relays/pxlp/calculs_pxlp.h"
#include "relays/pxlp/caracteristique_pxlp.h"
#include <cmath>

using plateforme::Essayer;
using plateforme::Printer;

namespace {

// Any number other than 1 means poste 2, so the slot index is 1 or 2 whatever the caller passes.
int Numero(int poste) { return poste == 1 ? 1 : 2; }

} // namespace

void SauverSuperpositionPXLP(int poste)
{
    const int p = Numero(poste);
    SauverLignePoste(p);
    // Rounding is done on a copy, so the live settings keep their exact angles: 82.5 is stored as
    // 82 and 83.5 as 84.
    ReglagesPXLP copie = reglagesPXLP;
    // The store keeps both angles as whole degrees (half to even).
    Essayer([&] { copie.angleCaracteristique = vb::CInt(copie.angleCaracteristique); });
    Essayer([&] { copie.angleLentille = vb::CInt(copie.angleLentille); });
    reglagesPXLPPoste[p] = copie;
}

// Replaces the live line data and settings; whatever was not saved before is lost.
void RecupererSuperpositionPXLP(int poste)
{
    const int p = Numero(poste);
    RecupererLignePoste(p);
    reglagesPXLP = reglagesPXLPPoste[p];
}

void ConstruireSuperpositionPXLP(int poste)
{
    const int p = Numero(poste);
    PiegerPoste(p == 1 ? 159 : 169, [&] {
        // Must come first: the X4 used below is read from the live settings, which have to be this
        // poste's.
        RecupererSuperpositionPXLP(p);
        CalculerAnglesLentillePXLP();
        ConstruireCaracteristiquePXLP();
        // The directional line: half-length X4 across the poste's own line angle, solid.
        const double pi = vb::PI, x4 = reglagesPXLP.reactancesZones[4].regleeHT;
        // With X4 = 10 and a line angle of 80 degrees, the ends lie 10 from the origin at 170 and
        // -10 degrees. Slot 4 is filled after the characteristic is built, so this line is the one
        // that stays there.
        RemplirSegment(4, Cartesien(x4 * std::cos(phiLigne + pi / 2), x4 * std::sin(phiLigne + pi / 2)),
                       Cartesien(x4 * std::cos(phiLigne - pi / 2), x4 * std::sin(phiLigne - pi / 2)),
                       couleurDirectionnel, 0);
        TracePoste& t = TracePosteNumero(p);
        // The working arrays are shared by both postes; the copy keeps this trace when the other
        // one is built.
        for (int i = 1; i <= 4; ++i) t.segments[i] = segments[i];
        for (int i = 1; i <= 6; ++i) t.arcs[i] = arcs[i];
        // Placing comes before bounding. Both cover segments 1 to 4 and arcs 1 to 6, the same
        // ranges as the copies above and the drawing.
        PlacerPoste(p, {{1, 4}}, {{1, 6}});
        BornerPoste(p, {{1, 4}}, {{1, 6}});
    });
}

void DessinerSuperpositionPXLP(int poste)
{
    const int p = Numero(poste);
    PiegerPoste(p == 1 ? 180 : 192, [&] {
        DistinguerCouleurs();
        DessinerArcsPoste(p, {{1, 6}});
        DessinerSegmentsPoste(p, {{1, 4}});
    });
}

void ImprimerSuperpositionPXLP(int poste)
{
    const int p = Numero(poste);
    RecupererSuperpositionPXLP(p);
    const auto& r = reglagesPXLP;
    const double k = rapportImpedance;
    const auto& z = r.reactancesZones;
    // With X5 = 12 and Ko = 0.5 the single-phase reach is 8.
    const double x5Mono = vb::Diviser(z[5].regleeBT, 1 + r.koReglage);
    // The power-swing reaches always include delta here.
    const double aval = (1 + r.deltaAntipompage) * z[4].regleeBT;
    // With delta 0.3, X4 = 10 and X5 = 5, the forward reach is 13 and the reverse reach 8: both
    // grow by the same 3, a share of X4.
    const double amont = r.deltaAntipompage * z[4].regleeBT + z[5].regleeBT;

    DemarrerProgression(15, QStringLiteral("Page %1 : reglages superposes").arg(p));
    auto& pr = Printer();
    ImprimerLigneVide();
    if (!impressionAnnulee) {
        pr.DefinirTaillePolice(10);
        pr.DefinirGras(true);
    }
    ImprimerLigneTexte(QStringLiteral("Protection PXLP"));
    ImprimerLigneVide();
    if (!impressionAnnulee) pr.DefinirGras(false);
    // Derives the HT value and its percentage of the line reactance: BT 2 with a ratio of 4 gives
    // 8, which is 80 % of a line of 10. The progress step sits outside Essayer, so it does not
    // depend on the row's calculation.
    auto ligne = [&](const QString& libelle, double bt) {
        Essayer([&] {
            const double ht = vb::Verifier(bt * k);
            ImprimerLigneReglage(0, libelle, bt, ht, vb::Diviser(ht, xLigne) * 100, QStringLiteral("W"),
                                 QStringLiteral("/ph"));
        });
        AvancerProgression(1);
    };
    ligne(QStringLiteral("Reactance de premiere zone"), z[1].regleeBT);
    ligne(QStringLiteral("Reactance de deuxieme zone"), z[2].regleeBT);
    ligne(QStringLiteral("Reactance de troisieme zone"), z[3].regleeBT);
    ImprimerLigneVide();
    ligne(QStringLiteral("Reactance de mise en route avale"), z[4].regleeBT);
    ligne(QStringLiteral("Reactance de mise en route amont polyphase"), z[5].regleeBT);
    ligne(QStringLiteral("Reactance de mise en route amont monophase"), x5Mono);
    ImprimerLigneVide();
    ligne(QStringLiteral("Reactance aval d'antipompage"), aval);
    ligne(QStringLiteral("Reactance amont d'antipompage"), amont);
    ImprimerLigneVide();

    // Same number form as Simple in the settings report, which is local to that file.
    auto simple = [](double v) { return (v < 0 ? QString() : QStringLiteral(" ")) + TexteNombre(v) + " "; };
    if (!impressionAnnulee) {
        AllerColonne(0);
        pr.DefinirItalique(true);
        pr.Imprimer(QStringLiteral("Seuil de courant residuel"), false);
        pr.DefinirItalique(false);
        // The threshold as a primary current.
        AllerColonne(97);
        pr.DefinirGras(true);
        // 0.2 A at a transformer ratio of 500 gives 100 A, shown as 0.1 kA.
        pr.Imprimer(simple(r.irDesire * rapportTC / 1000) + QStringLiteral("  kA"), false);
        pr.DefinirGras(false);
        AllerColonne(125);
        pr.DefinirGras(true);
        pr.Imprimer(simple(r.irDesire) + QStringLiteral("  A"), true);
        pr.DefinirGras(false);
    }
    AvancerProgression(1);
    // Ko has no unit and no HT counterpart, hence the zeros and empty texts.
    Essayer([&] { ImprimerLigneReglage(0, QStringLiteral("Coefficient de terre"), r.koReglage, 0, 0, QString(), QString()); });
    AvancerProgression(1);
    if (!impressionAnnulee) {
        AllerColonne(0);
        pr.DefinirItalique(true);
        pr.Imprimer(QStringLiteral("Argument de la ligne"), false);
        pr.DefinirItalique(false);
        AllerColonne(97);
        pr.DefinirGras(true);
        // The true argument ends the row, so the next label starts on a new line.
        pr.Imprimer(simple(r.angleCaracteristique) + QStringLiteral("  °"), true);
        pr.DefinirGras(false);
        AllerColonne(0);
        pr.DefinirItalique(true);
        pr.Imprimer(QStringLiteral("Compoundage du relais homoplaire"), false);
        pr.DefinirItalique(false);
        AllerColonne(97);
        pr.DefinirGras(true);
        pr.Imprimer(simple(r.valeurG), false);
        pr.DefinirGras(false);
        ImprimerSymbole(QStringLiteral("  W"));
    }
}
