/*
 * Prints the PD3A report, whose settings page is laid out by column from the values held in
 * reglagesPD3A, without changing them. ImprimerReglagesPD3A hands the page function to the common
 * report code, which runs it as a step. Each row goes through Imprimer or LigneTemps, or is
 * written directly, and moves from left to right before ending its line. The printer is shared
 * state: a helper that turns on bold or italics turns it off again, and the next row relies on
 * that.
 */
#include "relays/pd3a/rapport_pd3a.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/format.h"
#include "plateforme/imprimante.h"
#include "plateforme/vb.h"
#include "plot/etat.h"
#include "print/etat.h"
#include "print/impression.h"
#include "relays/commun/rapport.h"
#include "relays/pd3a/etat.h"
#include <optional>

using plateforme::FormaterNombre;
using plateforme::Printer;

namespace {

// A value of a settings row, in bold.
void Gras(const QVariant& valeur, bool aligne)
{
    auto& p = Printer();
    p.DefinirGras(true);
    // Aligned printing is for the columns of values, so that their digits line up; a switch
    // position is written from the current column onwards.
    if (aligne) ImprimerNombreAligne(valeur);
    else p.Imprimer(valeur.toString(), false);
    p.DefinirGras(false);
}

// The ohm sign, then "/b" or "/ph" in the normal font.
void UniteOhm(const QString& suite)
{
    // In the symbol font the letter W is drawn as the ohm sign.
    ImprimerSymbole(QStringLiteral(" W"));
    Printer().Imprimer(suite, false);
}

// One row of the settings table, each part optional. The numbers are std::optional so that a value
// of 0 is printed while an absent one leaves its column blank.
struct LigneReglage {
    int16_t colonne = 0;
    QString libelle;          // in italics; none when empty
    QString nom;              // the switch setting's name at column 86
    std::optional<QString> position; // the switch setting at column 99
    std::optional<double> bt; // at 123, its unit at 133
    std::optional<double> ht; // at 153, its unit at 163
    QString unite;            // "/b", "/ph", or none
};

// Fills the row in increasing column order and skips what is absent. A unit is printed only beside
// a value, so a row with a unit but no HT value shows it once.
void Imprimer(const LigneReglage& l)
{
    auto& p = Printer();
    if (!l.libelle.isEmpty()) {
        AllerColonne(l.colonne);
        p.DefinirItalique(true);
        p.Imprimer(l.libelle, false);
        p.DefinirItalique(false);
    }
    if (!l.nom.isEmpty()) {
        AllerColonne(86);
        p.Imprimer(l.nom, false);
    }
    if (l.position) {
        AllerColonne(99);
        Gras(*l.position, false);
    }
    if (l.bt) {
        AllerColonne(123);
        Gras(*l.bt, true);
        if (!l.unite.isEmpty()) {
            AllerColonne(133);
            UniteOhm(l.unite);
        }
    }
    if (l.ht) {
        AllerColonne(153);
        Gras(*l.ht, true);
        if (!l.unite.isEmpty()) {
            AllerColonne(163);
            UniteOhm(l.unite);
        }
    }
    // Ends the line whatever was printed, so each call takes exactly one row.
    p.Imprimer(QString(), true);
}

QString Position(double v) { return FormaterNombre(v, QStringLiteral("#0")); }

// A number as the printer prints it bare: a blank for the sign, its digits, a blank.
QString NombreNu(double v) { return (v < 0 ? QString() : QStringLiteral(" ")) + TexteNombre(v) + QStringLiteral(" "); }

// A timer row, or its continuation when libelle is empty: the caption, the milliseconds and their
// unit are then left out and ms is ignored, as for the row of C.
void LigneTemps(const QString& libelle, const QString& nom, double reglage, int16_t ms)
{
    auto& p = Printer();
    if (!libelle.isEmpty()) {
        AllerColonne(5);
        p.DefinirItalique(true);
        p.Imprimer(libelle, false);
        p.DefinirItalique(false);
    }
    AllerColonne(86);
    p.Imprimer(nom, false);
    AllerColonne(99);
    Gras(NombreNu(reglage), false);
    if (!libelle.isEmpty()) {
        AllerColonne(127);
        Gras(static_cast<double>(ms), true);
        AllerColonne(133);
        p.Imprimer(QStringLiteral("ms"), false);
    }
    p.Imprimer(QString(), true);
}

void ImprimerReglagesPage2()
{
    const auto& r = reglagesPD3A;
    const auto& z = r.reactancesZones;
    auto& p = Printer();

    // Heading rows: variant, power swing and CT secondary current, then the column titles.
    p.DefinirTaillePolice(10);
    p.DefinirGras(true);
    // The heading starts one unit below the position held in cadreReglages[2]; the rows after it
    // follow from the line ends alone.
    p.CurrentY = cadreReglages[2] + uniteImpression;
    AllerColonne(0);
    p.Imprimer(QStringLiteral("caracteristiques"), false);
    p.DefinirGras(false);
    AllerColonne(40);
    // Two separate tests, so the name is left blank if no variant is held.
    if (r.modele6062 != 0) p.Imprimer(QStringLiteral("PD3A  6062"), false);
    if (r.modele6562 != 0) p.Imprimer(QStringLiteral("PD3A  6562"), false);
    AllerColonne(65);
    p.Imprimer(r.protectionAntipompee != 0 ? QStringLiteral("protection antipompee")
                                           : QStringLiteral("protection non antipompee"),
               false);
    AllerColonne(130);
    p.Imprimer(QStringLiteral("I secondaire ="), false);
    AllerColonne(160);
    p.Imprimer(FormaterNombre(static_cast<double>(courantSecondaireTC), QStringLiteral("0")), false);
    AllerColonne(165);
    p.Imprimer(QStringLiteral("A"), true);
    p.DefinirGras(true);
    p.Imprimer(QString(), true);
    AvancerProgression(1);
    AllerColonne(0);
    p.Imprimer(QStringLiteral("Reglages"), false);
    AllerColonne(106);
    // The titles use the same aligned printing as the figures below them.
    ImprimerNombreAligne(QStringLiteral("Potentiometres"));
    AllerColonne(134);
    ImprimerNombreAligne(QStringLiteral("Valeurs BT"));
    AllerColonne(163);
    ImprimerNombreAligne(QStringLiteral("Valeurs HT"));
    p.DefinirGras(false);
    p.Imprimer(QString(), true);
    p.Imprimer(QString(), true);
    ImprimerRectangle(cadreReglages);
    for (int i = 0; i < 4; ++i) p.Imprimer(QString(), true);

    // Start-up resistance, zones, earth coefficient, angle and ratio.
    ImprimerSousTitre(QStringLiteral("Resistance maximale detectable "));
    AvancerProgression(1);
    AvancerProgression(1);
    const QString b = QStringLiteral("/b"), ph = QStringLiteral("/ph");
    const double rdBT = r.resistanceRegleeBT, rdHT = r.resistanceRegleeHT;
    // The same set resistance fills this row and the next one, at the substation and at the
    // first-zone limit.
    Imprimer({5, QStringLiteral("au poste"), QStringLiteral("Rd = "), Position(r.positionRd), rdBT, rdHT, b});
    AvancerProgression(1);
    Imprimer({5, QStringLiteral("en limite de premiere zone"), {}, {}, rdBT, rdHT, b});
    p.Imprimer(QString(), true);
    AvancerProgression(1);
    Imprimer({0, QStringLiteral("Reactance de premiere zone : X1"), QStringLiteral("K1 = "), Position(r.parametreK1),
              z[1].regleeBT, z[1].regleeHT, ph});
    AvancerProgression(1);
    // A continuation row: no caption and no values, since X1 is already on the row of K1 and M1
    // only completes its setting.
    Imprimer({0, {}, QStringLiteral("M1 = "), Position(r.parametreM1), {}, {}, {}});
    AvancerProgression(1);
    Imprimer({0, QStringLiteral("Reactance de deuxieme zone : X2"), QStringLiteral("K2 = "), Position(r.parametreK2),
              z[2].regleeBT, z[2].regleeHT, ph});
    // K2 and M2 share the X2 step index only on the 6562: index 29 prints as K2 = 2 and M2 = 5. On
    // the 6062, K2 alone sets the zone and the row is omitted.
    if (r.modele6562 != 0) {
        AvancerProgression(1);
        Imprimer({0, {}, QStringLiteral("M2 = "), Position(r.parametreM2), {}, {}, {}});
    }
    AvancerProgression(1);
    Imprimer({0, QStringLiteral("Reactance de troisieme zone : X3"), QStringLiteral("K3 = "), Position(r.parametreK3),
              z[3].regleeBT, z[3].regleeHT, ph});
    AvancerProgression(1);
    Imprimer({0, QStringLiteral("Reactance de quatrieme zone (amont): X4"), QStringLiteral("K4 = "),
              Position(r.parametreAmont), z[4].regleeBT, z[4].regleeHT, ph});
    p.Imprimer(QString(), true);
    AvancerProgression(1);
    // The coefficient has no unit and borrows the BT column; with Ko1 = 4 and Ko2 = 10 it is 0.1 x
    // 14 = 1.4.
    Imprimer({0, QStringLiteral("Coefficient de terre: ko"), QStringLiteral("Ko1 = "), Position(r.positionKo1),
              r.koReglage, {}, {}});
    AvancerProgression(1);
    Imprimer({0, {}, QStringLiteral("Ko2 = "), Position(r.positionKo2), {}, {}, {}});
    AvancerProgression(1);
    // Written out by hand because the caption ends with theta in the symbol font, which a
    // LigneReglage cannot hold.
    AllerColonne(0);
    p.DefinirItalique(true);
    p.Imprimer(QStringLiteral("Argument de la ligne: "), false);
    ImprimerSymbole(QStringLiteral("q"));
    p.DefinirItalique(false);
    AllerColonne(86);
    p.Imprimer(QStringLiteral("position"), false);
    AllerColonne(99);
    Gras(Position(r.positionTeta), false);
    AllerColonne(127);
    Gras(static_cast<double>(r.angleCaracteristique), true);
    AllerColonne(133);
    p.Imprimer(QStringLiteral("°"), true);
    p.Imprimer(QString(), true);
    AvancerProgression(1);
    AllerColonne(0);
    p.Imprimer(QStringLiteral("rapport Rd / X1"), false);
    AllerColonne(127);
    // No ratio when the first zone is not set.
    plateforme::Essayer([&] {
        // Worked out again from the two set values: 10 over 4 gives 2.5. If it fails, only the
        // number is missing, and the line end after the trap still closes the row.
        const double rapport = vb::Verifier(vb::Diviser(r.resistanceRegleeBT, z[1].regleeBT));
        // Written as every other number of the report, its unit digit kept (0,2, never ,2).
        Gras(FormaterNombre(rapport, QStringLiteral("#0.##")), false);
    });
    p.Imprimer(QString(), true);
    p.Imprimer(QString(), true);

    // Time stages.
    ImprimerSousTitre(QStringLiteral("Temporisations "));
    AvancerProgression(1);
    AvancerProgression(1);
    LigneTemps(QStringLiteral("1er stade: T1"), QStringLiteral("T1 ="), r.codeT1, r.t1Desire);
    AvancerProgression(1);
    LigneTemps({}, QStringLiteral("C="), r.multiplicateurT1, 0);
    AvancerProgression(1);
    // The setting is the delay counted in steps, 10 ms for T2 and T3 and 100 ms for T4: 250 ms
    // gives 25, and 1500 ms for T4 gives 15. T1 prints its stored code and, on the next row, its
    // multiplier C.
    LigneTemps(QStringLiteral("2e stade: T2"), QStringLiteral("T2 ="), r.t2Desire / 10.0, r.t2Desire);
    AvancerProgression(1);
    LigneTemps(QStringLiteral("3e stade: T3"), QStringLiteral("T3 ="), r.t3Desire / 10.0, r.t3Desire);
    AvancerProgression(1);
    LigneTemps(QStringLiteral("4e stade: T4"), QStringLiteral("T4 ="), r.t4Desire / 100.0, r.t4Desire);
    p.Imprimer(QString(), true);

    // Teleprotection.
    auto ligne = [&](const QString& texte) {
        AllerColonne(0);
        p.Imprimer(texte, true);
    };
    // Presence is tested first, because the two mode flags keep their last values when teleaction
    // is switched off.
    if (r.teleactionPresente != 0) {
        if (r.teleactionAcceleration != 0) ligne(QStringLiteral("acceleration"));
        if (r.teleactionVerrouillage != 0) ligne(QStringLiteral("verrouillage"));
    } else {
        ligne(QStringLiteral("pas de teleaction"));
    }
}

} // namespace

// Two groups of steps: the diagnostics, then the line characteristics followed by the settings
// page. For a 6562 that page calls AvancerProgression(1) 20 times, the same number as the 20 given
// with it; a 6062 skips the M2 row and makes 19 calls.
void ImprimerReglagesPD3A()
{
    ImprimerPagesRapport({
        {EtapeDiagnostics(7)},
        {EtapeCaracteristiquesLigne(), {20, QStringLiteral("Page 2 : reglages"), ImprimerReglagesPage2}},
    });
}
