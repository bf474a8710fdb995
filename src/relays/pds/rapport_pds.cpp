/*
 * Prints the PDS settings report: the diagnostics, then the line characteristics followed by the
 * table of settings. ImprimerTableau reads the working settings without changing them and builds
 * each row from pieces placed by column: label, relay parameter, secondary value, primary value. A
 * row stays open until FinLigne ends it, and italic or bold is switched off again by whoever
 * switched it on. The rows test impressionAnnulee before they print, so a cancelled printing stops
 * between two rows and not inside one.
 */
#include "relays/pds/rapport_pds.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/format.h"
#include "plateforme/imprimante.h"
#include "plateforme/vb.h"
#include "plot/etat.h"
#include "print/etat.h"
#include "print/impression.h"
#include "relays/commun/rapport.h"
#include "relays/pds/calculs_pds.h"
#include "relays/pds/etat.h"

using plateforme::Essayer;
using plateforme::FormaterNombre;
using plateforme::Printer;

namespace {

// A number as the printer writes one: the sign's place (a blank when positive), then a blank.
QString NombreImprime(const QVariant& valeur)
{
    // 5 becomes " 5 " and -5 becomes "-5 ", so the digits start in the same place whatever the
    // sign.
    const QString t = TexteNombre(valeur);
    return (t.startsWith('-') ? QString() : QStringLiteral(" ")) + t + QStringLiteral(" ");
}

// The second argument tells whether the line ends: text printed here leaves the row open for the
// next piece, and FinLigne closes it.
void Imprimer(const QString& texte) { Printer().Imprimer(texte, false); }
void FinLigne() { Printer().Imprimer(QString(), true); }

void Libelle(int16_t colonne, const QString& libelle)
{
    auto& p = Printer();
    AllerColonne(colonne);
    // The style belongs to the printer and lasts until changed, so it is put back before the next
    // piece of the row.
    p.DefinirItalique(true);
    Imprimer(libelle);
    p.DefinirItalique(false);
}

// The relay's parameter as its display shows it: the label at 86, the value in bold at `colonne`.
void Crochet(const QString& libelle, const QString& valeur, int16_t colonne = 99)
{
    auto& p = Printer();
    AllerColonne(86);
    Imprimer(libelle);
    AllerColonne(colonne);
    p.DefinirGras(true);
    Imprimer(valeur);
    p.DefinirGras(false);
}

void ValeurAlignee(int16_t colonne, double valeur)
{
    AllerColonne(colonne);
    Printer().DefinirGras(true);
    ImprimerNombreAligne(valeur);
    Printer().DefinirGras(false);
}

// BT at 123 and HT at 153, each with the ohm sign and its unit text.
void ValeursOhm(double bt, double ht, const QString& unite)
{
    // The columns are absolute and taken from left to right, each value ten columns before its
    // unit.
    ValeurAlignee(123, bt);
    AllerColonne(133);
    ImprimerSymbole(QStringLiteral(" W"));
    Imprimer(unite);
    ValeurAlignee(153, ht);
    AllerColonne(163);
    ImprimerSymbole(QStringLiteral(" W"));
    Imprimer(unite);
}

void LigneZone(const QString& libelle, const QString& crochet, const QString& parametre, int zone)
{
    // `parametre` arrives as text because the formats differ by zone: up to three decimals for X,
    // two for the others. `zone` is the index 1 to 4 of the reach printed beside it.
    if (impressionAnnulee) return;
    const auto& z = reglagesPDS.reactancesZonesBTHT[zone];
    Libelle(0, libelle);
    Crochet(crochet, parametre);
    ValeursOhm(z.bt, z.ht, QStringLiteral("/ph"));
    FinLigne();
}

void LigneTemps(const QString& libelle, const QString& crochet, int16_t parametre, int16_t temps)
{
    // The progress step is part of this row, so ImprimerTableau adds none after TA, TB and TC. A
    // cancelled row does not advance it, unlike the zone rows, whose step is taken by the caller.
    if (impressionAnnulee) return;
    Libelle(5, libelle);
    Crochet(crochet, NombreImprime(parametre));
    ValeurAlignee(127, temps);
    AllerColonne(133);
    Imprimer(QStringLiteral("ms"));
    FinLigne();
    AvancerProgression(1);
}

void ImprimerTableau()
{
    const auto& r = reglagesPDS;
    auto& p = Printer();
    ImprimerEnTeteReglages({{106, QStringLiteral("Potentiometres")},
                            {134, QStringLiteral("Valeurs BT")},
                            {163, QStringLiteral("Valeurs HT")}});
    FinLigne();
    ImprimerRectangle(cadreReglages);
    FinLigne();
    FinLigne();

    ImprimerSousTitre(QStringLiteral("Resistance maximale detectable "));
    AvancerProgression(2);
    if (!impressionAnnulee) {
        Libelle(5, QStringLiteral("au poste"));
        Crochet(QStringLiteral("(Rd) = "), FormaterNombre(r.resistanceDesireeBT, QStringLiteral("0.00")));
        ValeursOhm(r.resistanceDesireeBT, r.resistanceDesireeHT, QStringLiteral("/b"));
        FinLigne();
    }
    AvancerProgression(1);
    if (!impressionAnnulee) {
        Libelle(5, QStringLiteral("en limite de premiere zone"));
        ValeursOhm(r.resistanceDesireeBT, r.resistanceDesireeHT, QStringLiteral("/b"));
        FinLigne();
        FinLigne();
    }
    AvancerProgression(1);

    LigneZone(QStringLiteral("Reactance de premiere zone : X1"), QStringLiteral("(X) = "),
              FormaterNombre(r.parametreX, QStringLiteral("#0.###")), 1);
    if (!impressionAnnulee) {
        // The second parameter of X1, on a row of its own under X: C = 5 and X = 4 make the 20
        // ohms BT printed above. It starts one column further left because NombreImprime puts a
        // blank before the digit.
        Crochet(QStringLiteral("(C) = "), NombreImprime(r.parametreC), 98);
        FinLigne();
    }
    AvancerProgression(1);
    LigneZone(QStringLiteral("Reactance de deuxieme zone : X2"), QStringLiteral("(K2) = "),
              FormaterNombre(r.parametreK2, QStringLiteral("0.00")), 2);
    AvancerProgression(1);
    LigneZone(QStringLiteral("Reactance de troisieme zone : X3"), QStringLiteral("(K3) = "),
              FormaterNombre(r.parametreK3, QStringLiteral("0.00")), 3);
    AvancerProgression(1);
    LigneZone(QStringLiteral("Reactance de quatrieme zone (amont): X4"), QStringLiteral("(X4) = "),
              FormaterNombre(r.parametreAmont, QStringLiteral("0.00")), 4);
    AvancerProgression(1);

    if (!impressionAnnulee) {
        Libelle(0, QStringLiteral("Rapport R / X1"));
        // Without a first zone the ratio is left out and the blank line ends the row.
        Essayer([&] {
            // The division comes first in the block, so a failure leaves nothing half printed
            // after the label. With Rd at 50 and X1 at 20 the row shows 2.50.
            const double rapport = vb::Diviser(r.resistanceDesireeBT, r.reactancesZonesBTHT[1].bt);
            AllerColonne(99);
            Imprimer(FormaterNombre(rapport, QStringLiteral("0.00")));
            FinLigne();
        });
        FinLigne();
    }
    AvancerProgression(1);

    if (!impressionAnnulee) {
        Libelle(0, QStringLiteral("Coefficient de terre: ko"));
        Crochet(QStringLiteral("(Ko) = "), FormaterNombre(r.koReglage, QStringLiteral("0.00")));
        FinLigne();
    }
    AvancerProgression(1);

    if (!impressionAnnulee) {
        Libelle(0, QStringLiteral("Argument de la ligne: "));
        p.DefinirItalique(true);
        ImprimerSymbole(QStringLiteral("q"));
        p.DefinirItalique(false);
        AllerColonne(86);
        // The bracket mixes ordinary text with a symbol, so it is printed piece by piece at the
        // columns Crochet would use.
        Imprimer(QStringLiteral("("));
        ImprimerSymbole(QStringLiteral("q"));
        Imprimer(QStringLiteral(") = "));
        AllerColonne(99);
        p.DefinirGras(true);
        Imprimer(FormaterNombre(r.angleCaracteristique, QStringLiteral("#0")));
        p.DefinirGras(false);
        // The angle appears twice, at 99 as the relay's parameter and here as the value in
        // degrees.
        ValeurAlignee(127, r.angleCaracteristique);
        AllerColonne(133);
        Imprimer(QStringLiteral("°"));
        FinLigne();
        FinLigne();
    }

    ImprimerSousTitre(QStringLiteral("Temporisations "));
    AvancerProgression(2);
    LigneTemps(QStringLiteral("1er stade: TA"), QStringLiteral("(TA) ="), r.t1Desire, r.t1Desire);
    LigneTemps(QStringLiteral("2e stade rapide: TB"), QStringLiteral("(TB) ="), r.t2rDesire, r.t2rDesire);
    LigneTemps(QStringLiteral("2e stade naturel: TC"), QStringLiteral("(TC) ="), r.t2nDesire, r.t2nDesire);
    // The relay's [Td] as the settings form shows it.
    if (!impressionAnnulee) {
        Libelle(5, QStringLiteral("3e et 4e stade: TD"));
        // Unlike the other stages, the parameter and the time are different numbers: the bracket
        // holds ParametreTd of the time, and column 127 the milliseconds.
        Crochet(QStringLiteral("(TD) ="), NombreImprime(ParametreTd(r.t3Desire)));
        ValeurAlignee(127, r.t3Desire);
        AllerColonne(133);
        Imprimer(QStringLiteral("ms"));
        FinLigne();
        FinLigne();
    }

    // The details are read only when the flag is -1, because they keep their last values after the
    // teleaction is switched off.
    if (r.teleactionPresente == 0) {
        ImprimerLigneTexte(QStringLiteral("Pas de teleaction"));
    } else if (r.teleactionPresente == -1) {
        if (r.teleactionDoublee == -1) ImprimerLigneTexte(QStringLiteral("Teleaction doublee"));
        if (r.teleactionAcceleration == -1) ImprimerLigneTexte(QStringLiteral("Acceleration"));
        if (r.teleactionVerrouillage == -1) ImprimerLigneTexte(QStringLiteral("Verrouillage"));
    }
}

} // namespace

void ImprimerReglagesPDS()
{
    // ImprimerTableau is passed as a function, not called here: it reads reglagesPDS when its step
    // runs, so the table shows the settings of that moment.
    ImprimerPagesRapport({
        {EtapeDiagnostics(4)},
        {EtapeCaracteristiquesLigne(), {16, QStringLiteral("Page 2 : reglages"), ImprimerTableau}},
    });
}
