/*
 * Lets two postes share the one set of working S321-5 settings by keeping a copy for each, from
 * which the superposed drawing and report are made. Building reads the copies directly and fills
 * the poste's arcs and segments, which drawing then shows. Printing instead loads the copy back
 * into the working settings first. A poste must therefore be saved before it is built or printed,
 * and built before it is drawn.
 */
#include "relays/s321/superposition_s321.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/imprimante.h"
#include "plot/caracteristique.h"
#include "plot/etat.h"
#include "print/etat.h"
#include "print/impression.h"
#include "relays/commun/poste.h"
#include "relays/s321/caracteristique_s321.h"
#include "relays/s321/rapport_s321.h"

using plateforme::Essayer;
using plateforme::Printer;

namespace {

// Any number other than 1 falls on the second store, so the index stays within the array and
// element 0 is never touched.
int Indice(int poste) { return poste == 1 ? 1 : 2; }

} // namespace

// Settings and line are saved together, since the characteristic needs both. Later changes to the
// working settings reach the store only at the next save.
void SauverSuperpositionS321(int poste)
{
    reglagesS321Postes[Indice(poste)] = reglagesS321;
    SauverLignePoste(poste);
}

// Overwrites the working settings and line; whatever was not saved before the call is lost.
void RecupererSuperpositionS321(int poste)
{
    reglagesS321 = reglagesS321Postes[Indice(poste)];
    RecupererLignePoste(poste);
}

// ---- the superposed characteristic ----

void ConstruireSuperpositionS321(int poste)
{
    const ReglagesS321& r = reglagesS321Postes[Indice(poste)];
    const LignePoste& l = lignesPostes[Indice(poste)];
    TracePoste& t = TracePosteNumero(poste);
    // Tried on its own, so that a failure over the colours does not stop the construction.
    Essayer([] { DistinguerCouleurs(); });
    ElementsS321 sortie;
    // The builder only hands out numbered elements; these two functions write them into this
    // poste's tables under the same numbers.
    sortie.segment = [&t](int i, const Complexe& a, const Complexe& b, int32_t c) {
        DefinirSegment(t.segments[i], a, b, c, 0, 1);
    };
    sortie.arc = [&t](int i, const Complexe& c, const Complexe& d, const Complexe& f, int32_t couleur) {
        DefinirArc(t.arcs[i], c, d, f, couleur, 0, 1);
    };
    // Every element whatever the load case; each poste with its own relay's line angle.
    ConstruireElementsS321(r, AngleLigneS321(l.phiLigne), r.facteurReportMonophase, true,
                           r.protectionAntipompee == -1, true, sortie);
    // Placing comes before the box, which has to enclose the elements where they finally lie. Each
    // is tried separately, so a failed placing does not skip the box.
    Essayer([&] { PlacerPoste(poste, {{1, 24}}, {{1, 4}}); });
    Essayer([&] { BornerPoste(poste, {{1, 24}}, {{1, 4}}); });
}

void DessinerSuperpositionS321(int poste)
{
    PiegerPoste(poste == 1 ? 185 : 197, [&] {
        DistinguerCouleurs();
        // The ranges, arcs 1 to 4 and segments 1 to 24, must stay equal to those placed and boxed
        // in the construction.
        DessinerArcsPoste(poste, {{1, 4}}, Classement::CategoriesSeules);
        DessinerSegmentsPoste(poste, {{1, 24}}, false, Classement::CategoriesSeules);
    });
}

// ---- the superposed settings block ----

void ImprimerSuperpositionS321(int poste)
{
    // The poste's settings and line stay the working ones after the printing; nothing here puts
    // the former ones back.
    RecupererSuperpositionS321(poste);
    const ReglagesS321& r = reglagesS321;
    auto& p = Printer();
    if (!impressionAnnulee) {
        if (poste != 1) p.Imprimer(QString(), true);
        p.DefinirTaillePolice(10);
        p.DefinirGras(true);
        AllerColonne(0);
        p.Imprimer(QStringLiteral("Protection S 321-5"), true);
        p.Imprimer(QString(), true);
    }
    // Progress advances before the cancellation test, so the count of steps is the same for a
    // cancelled printing. This block makes 14 steps, or 23 with the power swing.
    auto titre = [&](const QString& texte) {
        AvancerProgression(1);
        if (impressionAnnulee) return;
        AllerColonne(0);
        p.DefinirGras(true);
        p.Imprimer(texte, true);
    };
    auto ligne = [&](const QString& libelle, const QString& code, double ht) {
        AvancerProgression(1);
        // The stored value is in ohm HT and goes in the second column; the first is that value
        // divided by rapportImpedance. With a ratio of 4, 20 prints as 5 and 20. The division is
        // passed as a function so that its failure costs only its own column.
        ImprimerLigneS321(libelle, code, [ht] { return vb::Diviser(ht, rapportImpedance); }, [ht] { return ht; });
    };
    titre(QStringLiteral("reglage des boucles phase-phase"));
    ligne(QStringLiteral("impedance zone 1"), QStringLiteral("Z1MG "), r.Z1);
    ligne(QStringLiteral("impedance zone 2"), QStringLiteral("Z2MG "), r.impedanceZ2);
    ligne(QStringLiteral("impedance zone amont"), QStringLiteral("Z3MG "), r.Z3);
    ligne(QStringLiteral("impedance zone aval"), QStringLiteral("Z4MG "), r.Z4);
    if (!impressionAnnulee) p.Imprimer(QString(), true);
    titre(QStringLiteral("reglage des boucles phase-terre"));
    ligne(QStringLiteral("reactance zone 1"), QStringLiteral("XG1 "), r.xHT[1]);
    ligne(QStringLiteral("reactance zone 2"), QStringLiteral("XG2 "), r.xHT[2]);
    ligne(QStringLiteral("reactance amont"), QStringLiteral("XG3 "), r.xHT[3]);
    ligne(QStringLiteral("reactance aval"), QStringLiteral("XG4 "), r.xHT[4]);
    ligne(QStringLiteral("resistance zone 1"), QStringLiteral("RG1 "), r.r1HT);
    ligne(QStringLiteral("resistance zone 2"), QStringLiteral("RG2 "), r.r2HT);
    ligne(QStringLiteral("resistance amont"), QStringLiteral("RG3 "), r.r3HT);
    ligne(QStringLiteral("resistance aval"), QStringLiteral("RG4 "), r.r4HT);
    if (!impressionAnnulee) p.Imprimer(QString(), true);
    // The value -1 means the protection is on, the same test that the construction passes to the
    // builder, so the rows appear exactly when the characteristic is asked for.
    if (r.protectionAntipompee == -1) {
        titre(QStringLiteral("reglage de la caracteristique d'antipompage"));
        ligne(QStringLiteral("reactance aval zone 5"), QStringLiteral("X1T5 "), r.X1T5);
        ligne(QStringLiteral("reactance amont zone 5"), QStringLiteral("X1B5 "), r.X1B5);
        ligne(QStringLiteral("resistance aval zone 5"), QStringLiteral("R1R5 "), r.R1R5);
        ligne(QStringLiteral("resistance amont zone 5"), QStringLiteral("R1L5 "), r.R1L5);
        ligne(QStringLiteral("reactance aval zone 6"), QStringLiteral("X1T6 "), r.X1T6);
        ligne(QStringLiteral("reactance amont zone 6"), QStringLiteral("X1B6 "), r.X1B6);
        ligne(QStringLiteral("resistance aval zone 6"), QStringLiteral("R1R6 "), r.R1R6);
        ligne(QStringLiteral("resistance amont zone 6"), QStringLiteral("R1L6 "), r.R1L6);
    }
    // Bold and italic are turned off so that what is printed next does not inherit them; the font
    // size stays at 10.
    if (!impressionAnnulee) {
        p.DefinirGras(false);
        p.DefinirItalique(false);
    }
}
