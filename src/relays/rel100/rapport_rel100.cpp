/*
 * Prints the settings held in reglagesREL100 and the current line state as three report pages.
 * ImprimerReglagesREL100 gives the page functions to ImprimerPagesRapport as steps, and they write
 * through the shared Printer at its current position, so statement order is the layout on paper.
 * Row helpers keep the columns alike and move the progress bar on. Once impressionAnnulee is set,
 * the text written directly here is skipped. Nothing here changes the settings.
 */
#include "relays/rel100/rapport_rel100.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/imprimante.h"
#include "plateforme/vb.h"
#include "plot/etat.h"
#include "print/etat.h"
#include "data/etat.h"
#include "print/impression.h"
#include "relays/commun/rapport.h"
#include "relays/modeles.h"
#include "relays/rel100/etat.h"
#include <cmath>

using plateforme::Essayer;
using plateforme::Printer;

namespace {

const QString Ohm = QStringLiteral("W");
const QString ParPhase = QStringLiteral("/ph.");

// A settings row in ohms; one whose values cannot be computed is left out whole.
template <class F> void Ligne(const QString& libelle, F valeurs)
{
    // The values are computed inside the guarded block and before the print call, so a failure
    // while computing leaves no half-printed label. The percentage stays at 0 for the rows built
    // here, since none of the callers sets it.
    Essayer([&] {
        double bt = 0, ht = 0, pct = 0;
        valeurs(bt, ht, pct);
        ImprimerLigneReglage(0, libelle, bt, ht, pct, Ohm, ParPhase);
    });
    // Outside the guarded block, so a row that was left out still counts as a step.
    AvancerProgression(1);
}

void LigneBTHT(const QString& libelle, double bt, double ht)
{
    // Both sides are already stored, so the lambda only copies them. It captures by reference,
    // which holds because Ligne calls it before returning.
    Ligne(libelle, [&](double& b, double& h, double&) { b = bt, h = ht; });
}

// A reactance with its share of the line reactance.
void LigneReactance(const QString& libelle, double xBT) { ImprimerLigneOhm(0, libelle, xBT, ParPhase, true, 1); }

// Unlike the ohm rows, a coefficient is one number without unit or BT and HT pair, so it is laid
// out by hand at column 95.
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
    // The number's line has already been ended above; this second line end leaves an empty line
    // before the next row.
    p.Imprimer(QString(), true);
}

// The table header of page 3, where the text goes on after the frame.
void EnTeteTableauSuite()
{
    if (impressionAnnulee) return;
    auto& p = Printer();
    p.DefinirTaillePolice(10);
    p.DefinirGras(true);
    AllerColonne(0);
    p.Imprimer(QStringLiteral("Reglages"), false);
    // The titles and columns come from the same list that page 2 gives to ImprimerEnTeteReglages,
    // so a change there moves both headers together.
    for (const auto& [colonne, titre] : TitresValeursPourcentage()) {
        AllerColonne(colonne);
        ImprimerNombreAligne(titre);
    }
    p.DefinirGras(false);
    p.Imprimer(QString(), true);
    p.Imprimer(QString(), true);
}

// Prints the heading and the power-swing mode, then four rows for each of the zones 1 to 4:
// single-phase resistance, multi-phase resistance, reactance and earth coefficient. The phase
// selector and the earth current relay close the table.
void ImprimerPage2()
{
    const auto& r = reglagesREL100;
    const double k = rapportImpedance;
    auto& p = Printer();
    ImprimerEnTeteReglages(TitresValeursPourcentage());
    ImprimerLigneVide();
    ImprimerRectangle(cadreReglages);
    p.Imprimer(QString(), true);
    p.Imprimer(QString(), true);
    AllerColonne(0);
    // 1.25 is exact in binary, so testing for equality is reliable here. Any other value prints
    // the "non antipompee" text.
    p.Imprimer(r.parametreAntipompage == 1.25f ? QStringLiteral("protection antipompee")
                                               : QStringLiteral("protection non antipompee"),
               true);

    LigneBTHT(QStringLiteral("Resistance monophasee de premiere zone"), r.rn1BT, r.rn1HT);
    LigneBTHT(QStringLiteral("Resistance polyphasee de premiere zone"), r.r1BT, r.r1HT);
    LigneReactance(QStringLiteral("Reactance de premiere zone"), r.xZones[1]);
    LigneCoefficient(QStringLiteral("Coefficient de terre de premiere zone"), r.kn1);
    LigneBTHT(QStringLiteral("Resistance monophasee de deuxieme zone"), r.rn2BT, r.rn2HT);
    LigneBTHT(QStringLiteral("Resistance polyphasee de deuxieme zone"), r.r2BT, r.r2HT);
    LigneReactance(QStringLiteral("Reactance de deuxieme zone"), r.xZones[2]);
    LigneCoefficient(QStringLiteral("Coefficient de terre de deuxieme zone"), r.kn2);
    LigneBTHT(QStringLiteral("Limite resistive monophasee de mise en route aval"), r.rn3BT, r.rn3HT);
    LigneBTHT(QStringLiteral("Limite resistive polyphasee de mise en route aval"), r.r3BT, r.r3HT);
    LigneReactance(QStringLiteral("Limite reactive de mise en route aval"), r.xZones[3]);
    LigneCoefficient(QStringLiteral("Coefficient de terre de troisieme zone"), r.kn3);
    LigneBTHT(QStringLiteral("Limite resistive monophasee de mise en route amont"), r.rn4BT, r.rn4HT);
    LigneBTHT(QStringLiteral("Limite resistive polyphasee de mise en route amont"), r.r4BT, r.r4HT);
    LigneReactance(QStringLiteral("Limite reactive de mise en route amont"), r.xZones[4]);
    LigneCoefficient(QStringLiteral("Coefficient de terre de quatrieme zone"), r.kn4);
    // The selector's resistance is stored on the HT side only, so BT is derived by dividing by the
    // impedance ratio: with k = 4, 20 ohms HT gives 5 ohms BT.
    Ligne(QStringLiteral("Limite resistive du selecteur de phase"), [&](double& b, double& h, double&) {
        b = vb::Verifier(vb::Diviser(r.rSelecteurPhaseHT, k));
        h = r.rSelecteurPhaseHT;
    });
    // The reactance is stored the other way round, on the BT side, so HT is the product: with k =
    // 4, 3 ohms BT gives 12 ohms HT.
    Ligne(QStringLiteral("Limite reactive du selecteur de phase"), [&](double& b, double& h, double&) {
        b = r.xSelecteurPhaseBT;
        h = vb::Verifier(r.xSelecteurPhaseBT * k);
    });

    if (!impressionAnnulee) {
        p.Imprimer(QString(), true);
        AllerColonne(0);
        p.DefinirItalique(true);
        p.Imprimer(QStringLiteral("Relais de courant terre"), false);
        p.DefinirItalique(false);
        AllerColonne(158);
        p.DefinirGras(true);
        ImprimerNombreAligne(r.io3);
        p.DefinirGras(false);
        p.Imprimer(QStringLiteral("%"), true);
        ImprimerRectangle(cadreReglages);
    }
}

// Prints the detectable fault resistances, the R/X ratio, the four delays and the wording of the
// teleaction and single-phase trip options. Progress steps in the body stand outside the
// cancellation tests, so the count goes on even when no text is written.
void ImprimerPage3()
{
    const auto& r = reglagesREL100;
    const double k = rapportImpedance;
    auto& p = Printer();
    ImprimerRectangle(cadreReglagesPleinePage);
    AvancerProgression(1);
    ImprimerLigneVide();
    EnTeteTableauSuite();

    // At the relay's own end no line lies in the loop, so the single-phase reach of zone 1 is the
    // detectable resistance as it stands.
    LigneBTHT(QStringLiteral("Resistance maximale detectable au poste"), r.rn1BT, r.rn1HT);
    // At the far end the loop has also seen the line's resistance, earth return included. A relay
    // whose zones were never set (a link kind it has no proposal for) has no such resistance.
    if (ZonesToutesReglees(Modele(typeProtection)))
        Ligne(QStringLiteral("Resistance maximale detectable a l'autre extremite"), [&](double& b, double& h, double&) {
            // The resistive part of the line impedance, raised by the earth coefficient. With
            // zLigne = 10, a cosine of 0.5 and kn1 = 0.6 it is 8 ohms; an HT reach of 30 then
            // leaves 22. With k = 4 the BT side gives 7.5 - 2 = 5.5, the same result divided by 4.
            const double resistance = zLigne * std::cos(phiLigne) * (1 + r.kn1);
            b = vb::Verifier(r.rn1BT - vb::Diviser(zLigne, k) * std::cos(phiLigne) * (1 + r.kn1));
            h = vb::Verifier(r.rn1HT - resistance);
        });
    AvancerProgression(1);

    if (!impressionAnnulee) {
        p.Imprimer(QString(), true);
        AllerColonne(0);
        p.DefinirItalique(true);
        p.Imprimer(QStringLiteral("Rapport R/X"), false);
        p.DefinirItalique(false);
        AllerColonne(158);
        p.DefinirGras(true);
        ImprimerNombreAligne(r.rapportRX);
        p.DefinirGras(false);
    }
    AvancerProgression(1);
    if (!impressionAnnulee) {
        p.Imprimer(QString(), true);
        p.Imprimer(QString(), true);
    }
    AvancerProgression(1);

    // Element 0 is an empty filler so that the index matches temporisations, whose delays are
    // elements 1 to 4.
    const QString libelles[5] = {QString(), QStringLiteral("Temporisation 1er stade"),
                                 QStringLiteral("Temporisation 2eme stade"),
                                 QStringLiteral("Temporisation 3eme stade"),
                                 QStringLiteral("Temporisation mise en route")};
    if (!impressionAnnulee) {
        AllerColonne(0);
        p.DefinirTaillePolice(10);
        p.DefinirGras(true);
        p.DefinirItalique(false);
        p.Imprimer(QStringLiteral(" Temporisations"), true);
        p.Imprimer(QString(), true);
    }
    for (int i = 1; i <= 4; ++i) {
        if (!impressionAnnulee) {
            AllerColonne(5);
            p.DefinirItalique(true);
            p.DefinirGras(false);
            p.Imprimer(libelles[i], false);
            p.DefinirItalique(false);
            p.DefinirGras(true);
            AllerColonne(123);
            ImprimerNombreAligne(r.temporisations[i]);
            p.DefinirGras(false);
            AllerColonne(133);
            p.Imprimer(QStringLiteral("ms"), true);
        }
        AvancerProgression(1);
    }

    if (!impressionAnnulee) {
        p.DefinirItalique(true);
        p.DefinirGras(false);
        p.Imprimer(QString(), true);
        p.Imprimer(QString(), true);
        AllerColonne(0);
        // The order of the tests matters: reduced reach is looked at only when teleaction is
        // present, and the independent first zone only when the reach is not reduced. With
        // teleactionPresente = -1, porteeReduite = 0 and verrouillageZone1Independante = -1, the
        // text is the blocking one with independent first zone.
        QString teleaction;
        if (r.teleactionPresente == 0) teleaction = QStringLiteral("pas de teleaction");
        else if (r.porteeReduite != 0) teleaction = QStringLiteral("acceleration de stade");
        else if (r.verrouillageZone1Independante != 0)
            teleaction = QStringLiteral("verrouillage avec premiere zone independante");
        else teleaction = QStringLiteral("verrouillage");
        p.Imprimer(teleaction, true);
        p.Imprimer(QString(), true);
        p.Imprimer(QString(), true);
    }
    AvancerProgression(1);
    if (!impressionAnnulee) {
        AllerColonne(0);
        // monoZone1Seule counts only when single-phase tripping is allowed. The values -1 and 0,
        // the defaults for older records, print the text for the first and second zones.
        QString mono;
        if (r.monoAutorise == 0) mono = QStringLiteral("le declenchement monophase n'est pas autorise");
        else if (r.monoZone1Seule != 0) mono = QStringLiteral("declenchement monophase autorise en premiere zone");
        else mono = QStringLiteral("declenchement monophase autorise en premiere et deuxieme zone");
        p.Imprimer(mono, true);
        p.DefinirItalique(false);
    }
}

} // namespace

void ImprimerReglagesREL100()
{
    const EtapeRapport diagnostics{6, QStringLiteral("Page 1 : diagnostics"), [] {
                                       Printer().DefinirTaillePolice(8);
                                       ImprimerDiagnostics();
                                   }, false};
    // Each inner list is one page. Page 2 has two steps, the line characteristics first, so
    // ImprimerPage2 starts below them and not at the top of the sheet.
    ImprimerPagesRapport({{diagnostics},
                          {EtapeCaracteristiquesLigne(), {20, QStringLiteral("Page 2 : reglages"), ImprimerPage2}},
                          {{7, QStringLiteral("Page 3 : reglages"), ImprimerPage3}}});
}
