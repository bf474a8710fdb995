/*
 * Prints the settings report of the S321 relay in three pages, reading reglagesS321 and the shared
 * line and transformer data without changing them. ImprimerReglagesS321 hands the page steps to
 * ImprimerPagesRapport, and the page functions build their text from small row helpers that share
 * fixed columns: label at 0, relay setting name at 90, value at 123, second value or unit further
 * right. Values reach the helpers as callbacks, so conversions and divisions run while the row is
 * printed, inside Essayer. The row helpers test impressionAnnulee before touching the printer, so
 * direct printer calls in a page need the same test.
 */
#include "relays/s321/rapport_s321.h"
#include "etude/etat_ligne.h"
#include "plateforme/ecran.h"
#include "plateforme/erreurs.h"
#include "plateforme/imprimante.h"
#include "plateforme/vb.h"
#include "plot/etat.h"
#include "print/etat.h"
#include "print/impression.h"
#include "relays/commun/rapport.h"
#include "relays/s321/calculs_s321.h"
#include "relays/s321/etat.h"
#include "etude/etat.h"
#include <cmath>

using plateforme::Essayer;
using plateforme::Printer;

// Prints one row: label in italic, setting name and first value in bold, second value in plain
// type. An empty callback leaves its column blank, which is how a ratio with no HT counterpart is
// printed.
void ImprimerLigneS321(const QString& libelle, const QString& nom, const std::function<double()>& valeur123,
                       const std::function<double()>& valeur153)
{
    if (impressionAnnulee) return;
    auto& p = Printer();
    AllerColonne(0);
    p.DefinirGras(false);
    p.DefinirItalique(true);
    p.Imprimer(libelle, false);
    p.DefinirItalique(false);
    p.DefinirGras(true);
    AllerColonne(90);
    p.Imprimer(nom, false);
    AllerColonne(123);
    // The callback is called here and not by the caller, so a conversion that divides runs under
    // Essayer. Each value has its own call, which keeps the two columns independent.
    if (valeur123) Essayer([&] { ImprimerNombreAligne(vb::Verifier(valeur123())); });
    AllerColonne(153);
    p.DefinirGras(false);
    if (valeur153) Essayer([&] { ImprimerNombreAligne(vb::Verifier(valeur153())); });
    // The line end stands outside both Essayer calls because it belongs to the row, not to a
    // value; a row with two blank columns still has to move to the next line.
    p.Imprimer(QString(), true);
}

namespace {

// Converts an impedance from ohm HT to ohm BT: with rapportImpedance at 4, a 12 ohm HT reach
// prints as 3 ohm BT.
double BT(double ht) { return vb::Diviser(ht, rapportImpedance); }
// Converts a current from A BT to A HT through the current transformer ratio: 2 A with a 1000/5
// transformer gives 2 * 1000 / 5 = 400 A. Impedances are held in HT and currents in BT, so the two
// helpers work in opposite directions.
double HT(double courant) { return vb::Diviser(courant * courantPrimaireTC, courantSecondaireTC); }

// Sets bold but leaves italic alone, so it relies on the row helpers switching italic off before
// they return. A new helper that ended in italic would slant the next title.
void Titre(const QString& texte)
{
    if (impressionAnnulee) return;
    auto& p = Printer();
    AllerColonne(0);
    p.DefinirGras(true);
    p.Imprimer(texte, true);
}

// A row whose second value is a unit printed at `colonne`, not bold.
void LigneUnite(const QString& libelle, const QString& nom, const std::function<double()>& valeur,
                const QString& unite, int16_t colonne)
{
    // The name and the callback may both be empty: the notes under the power-swing delays use this
    // row for their text alone, with nothing at column 123 and an empty unit.
    if (impressionAnnulee) return;
    auto& p = Printer();
    AllerColonne(0);
    p.DefinirGras(false);
    p.DefinirItalique(true);
    p.Imprimer(libelle, false);
    p.DefinirItalique(false);
    p.DefinirGras(true);
    AllerColonne(90);
    p.Imprimer(nom, false);
    AllerColonne(123);
    if (valeur) Essayer([&] { ImprimerNombreAligne(vb::Verifier(valeur())); });
    p.DefinirGras(false);
    AllerColonne(colonne);
    p.Imprimer(unite, true);
}

// The ohm BT / ohm HT row of a setting held in ohm HT.
void LigneOhmS321(const QString& libelle, const QString& nom, double ht, bool progression = true)
{
    // Progress advances even when printing has been cancelled, since the cancel test is inside the
    // row function called next. Pass false when the caller has already counted the step for this
    // row.
    if (progression) AvancerProgression(1);
    ImprimerLigneS321(libelle, nom, [ht] { return BT(ht); }, [ht] { return ht; });
}

// Prints the zone reaches and earth factors, below the line characteristics that share this page.
// Reaches go through LigneOhmS321, so each shows its BT value first and the stored HT value
// second. In the arrays and names used here, index 3 is the upstream zone and 4 the downstream
// one.
void ImprimerPage2()
{
    const auto& r = reglagesS321;
    auto& p = Printer();
    AvancerProgression(1);
    ImprimerEnTeteReglages({{134, QStringLiteral("Valeurs BT")}, {163, QStringLiteral("Valeurs HT")}});
    ImprimerLigneVide();
    ImprimerRectangle(cadreReglages);
    ImprimerLigneVide();
    ImprimerLigneVide();

    AvancerProgression(1);
    Titre(QStringLiteral("reglage des boucles phase-phase"));
    LigneOhmS321(QStringLiteral("impedance zone 1"), QStringLiteral("Z1MG "), r.Z1);
    LigneOhmS321(QStringLiteral("impedance zone 2"), QStringLiteral("Z2MG "), r.impedanceZ2);
    LigneOhmS321(QStringLiteral("impedance zone amont"), QStringLiteral("Z3MG "), r.Z3);
    LigneOhmS321(QStringLiteral("impedance zone aval"), QStringLiteral("Z4MG "), r.Z4);
    ImprimerLigneVide();

    AvancerProgression(1);
    Titre(QStringLiteral("reglage des boucles phase-terre"));
    LigneOhmS321(QStringLiteral("reactance zone 1"), QStringLiteral("XG1 "), r.xHT[1]);
    LigneOhmS321(QStringLiteral("reactance zone 2"), QStringLiteral("XG2 "), r.xHT[2]);
    LigneOhmS321(QStringLiteral("reactance amont"), QStringLiteral("XG3 "), r.xHT[3]);
    LigneOhmS321(QStringLiteral("reactance aval"), QStringLiteral("XG4 "), r.xHT[4]);
    LigneOhmS321(QStringLiteral("resistance zone 1"), QStringLiteral("RG1 "), r.r1HT);
    LigneOhmS321(QStringLiteral("resistance zone 2"), QStringLiteral("RG2 "), r.r2HT);
    LigneOhmS321(QStringLiteral("resistance amont"), QStringLiteral("RG3 "), r.r3HT);
    LigneOhmS321(QStringLiteral("resistance aval"), QStringLiteral("RG4 "), r.r4HT);
    ImprimerLigneVide();

    AvancerProgression(1);
    Titre(QStringLiteral("reglage des coefficients de terre"));
    AvancerProgression(1);
    const double ko1 = r.ko1, ko2 = r.ko2, ako1 = r.Ako1, ako2 = r.Ako2;
    // The earth factor is a ratio, identical in BT and HT, so the second callback is empty. Its
    // angle follows on a row of its own and is printed as held, with no radian conversion, unlike
    // the line angles on page 3.
    ImprimerLigneS321(QStringLiteral(" ko de la zone 1"), QStringLiteral("KO1M "), [ko1] { return ko1; }, {});
    LigneUnite(QString(), QStringLiteral("KO1A "), [ako1] { return ako1; }, QStringLiteral("degres"), 143);
    ImprimerLigneS321(QStringLiteral(" ko des autres zones"), QStringLiteral("KOM "), [ko2] { return ko2; }, {});
    LigneUnite(QString(), QStringLiteral("KOA "), [ako2] { return ako2; }, QStringLiteral("degres"), 143);
    ImprimerLigneVide();
    (void)p;
}

// A performance row: the value in bold at column 123 followed by the ohm sign at column 153.
void LignePerformance(const QString& libelle, const std::function<double()>& valeur)
{
    // Counted before the cancel test, so the progress steps do not depend on whether the row is
    // printed.
    AvancerProgression(1);
    if (impressionAnnulee) return;
    auto& p = Printer();
    AllerColonne(0);
    p.DefinirGras(false);
    p.DefinirItalique(true);
    p.Imprimer(libelle, false);
    p.DefinirItalique(false);
    p.DefinirGras(true);
    AllerColonne(123);
    Essayer([&] { ImprimerNombreAligne(vb::Verifier(valeur())); });
    AllerColonne(153);
    // In the Symbol font the letter W is drawn as a capital omega, the ohm sign. The font must go
    // back to policeTrace right after, or the following rows would come out in Greek letters.
    p.DefinirNomPolice(QStringLiteral("symbol"));
    p.Imprimer(plateforme::TexteSymbole(QStringLiteral("W")), true);
    p.DefinirNomPolice(policeTrace);
}

// A row of the line block, all in bold.
void LigneLigne(const QString& libelle, const QString& nom, const std::function<double()>& valeur, bool finLigne)
{
    if (impressionAnnulee) return;
    auto& p = Printer();
    p.DefinirGras(true);
    p.DefinirItalique(false);
    AllerColonne(0);
    p.Imprimer(libelle, false);
    AllerColonne(90);
    p.Imprimer(nom, false);
    AllerColonne(123);
    Essayer([&] { ImprimerNombreAligne(vb::Verifier(valeur())); });
    // Without this line end the print position stays on the row, which the caller asks for on the
    // last row of the block.
    if (finLigne) p.Imprimer(QString(), true);
}

// Prints the optional power-swing block, then directional thresholds, current thresholds, delays,
// performances and the line data. The line angle is worked out once at the top, in radians, and
// serves both the reach calculations and the Z1ANG row.
void ImprimerPage3()
{
    const auto& r = reglagesS321;
    auto& p = Printer();
    const double phi = AngleLigneS321(phiLigne);
    ImprimerRectangle(cadreReglagesPleinePage);
    // The starting height is set after the frame is drawn, so the first row does not depend on
    // where drawing the rectangle left the print position.
    if (!impressionAnnulee) p.CurrentY = cadreLigne[2] + uniteImpression;
    AvancerProgression(1);
    if (!impressionAnnulee) {
        AllerColonne(0);
        p.DefinirTaillePolice(10);
        p.DefinirGras(true);
    }

    // The option is held as a Visual Basic boolean, where True is -1. The test is for exactly that
    // value: storing 1 would leave the whole block out.
    if (r.protectionAntipompee == -1) {
        AvancerProgression(1);
        Titre(QStringLiteral("reglage de la caracteristique d'antipompage"));
        AvancerProgression(1);
        ImprimerLigneVide();
        // Passes false because a step has just been counted above, before the blank line.
        LigneOhmS321(QStringLiteral("reactance aval zone 5"), QStringLiteral("X1T5 "), r.X1T5, false);
        LigneOhmS321(QStringLiteral("reactance amont zone 5"), QStringLiteral("X1B5 "), r.X1B5);
        LigneOhmS321(QStringLiteral("resistance aval zone 5"), QStringLiteral("R1R5 "), r.R1R5);
        LigneOhmS321(QStringLiteral("resistance amont zone 5"), QStringLiteral("R1L5 "), r.R1L5);
        LigneOhmS321(QStringLiteral("reactance aval zone 6"), QStringLiteral("X1T6 "), r.X1T6);
        LigneOhmS321(QStringLiteral("reactance amont zone 6"), QStringLiteral("X1B6 "), r.X1B6);
        LigneOhmS321(QStringLiteral("resistance aval zone 6"), QStringLiteral("R1R6 "), r.R1R6);
        LigneOhmS321(QStringLiteral("resistance amont zone 6"), QStringLiteral("R1L6 "), r.R1L6);
        const double delta = r.Delta, dviv = r.Dviv;
        AvancerProgression(1);
        // In the half cycles the form shows, the relay's step; a delay off that step is said.
        LigneUnite(QStringLiteral("temporisation de detection d'antipompage"), QStringLiteral("OSBD "),
                   [delta] { return DemiCyclesS321(delta); }, QStringLiteral("cycles"), 143);
        // An empty note means there is nothing to say about the delay, and no row is printed, so
        // the block grows by a line only when needed.
        if (const QString n = NoteDemiCyclesS321(r.Delta); !n.isEmpty()) LigneUnite(n, QString(), {}, QString(), 143);
        AvancerProgression(1);
        LigneUnite(QStringLiteral("temporisation de deverrouillage par courant inverse"), QStringLiteral("UBD "),
                   [dviv] { return DemiCyclesS321(dviv); }, QStringLiteral("cycles"), 143);
        if (const QString n = NoteDemiCyclesS321(r.Dviv); !n.isEmpty()) LigneUnite(n, QString(), {}, QString(), 143);
        ImprimerLigneVide();
    }

    Titre(QStringLiteral("seuils du relais directionnel a composante inverse"));
    ImprimerLigneVide();
    LigneOhmS321(QStringLiteral("impedance aval"), QStringLiteral("Z2F "), r.Zav);
    LigneOhmS321(QStringLiteral("impedance amont"), QStringLiteral("Z2R "), r.Zam);
    const double iav = r.Iav, iam = r.Iam, a2 = r.A2;
    AvancerProgression(1);
    ImprimerLigneS321(QStringLiteral("courant aval"), QStringLiteral("50QF "), [iav] { return iav; },
                      [iav] { return HT(iav); });
    AvancerProgression(1);
    ImprimerLigneS321(QStringLiteral("courant amont"), QStringLiteral("50QR "), [iam] { return iam; },
                      [iam] { return HT(iam); });
    AvancerProgression(1);
    // A ratio of two currents has no BT and HT forms, so only the first column is filled.
    ImprimerLigneS321(QStringLiteral("Rapport minimal entre courant inverse et courant direct"), QStringLiteral("A2 "),
                      [a2] { return a2; }, {});
    ImprimerLigneVide();

    AvancerProgression(1);
    Titre(QStringLiteral("seuils de courant"));
    ImprimerLigneVide();
    // Entry 0 is a filler so that the zone number indexes this table and the Iab, Ia and Ir arrays
    // alike; the loops below run from 1 to 4. For i = 3 the first loop prints "zone amont" with
    // the name 50PP3.
    const QString zones[5] = {QString(), QStringLiteral("zone 1"), QStringLiteral("zone 2"),
                              QStringLiteral("zone amont"), QStringLiteral("zone aval")};
    auto seuil = [&](const QString& libelle, const QString& nom, double i) {
        AvancerProgression(1);
        ImprimerLigneS321(libelle, nom, [i] { return i; }, [i] { return HT(i); });
    };
    for (int i = 1; i <= 4; ++i)
        seuil(QStringLiteral("courant Iab ou Ibc ou Ica, ") + zones[i], QStringLiteral("50PP%1 ").arg(i), r.Iab[i]);
    for (int i = 1; i <= 4; ++i)
        seuil(QStringLiteral("courant Ia ou Ib ou Ic, ") + zones[i], QStringLiteral("50L%1 ").arg(i), r.Ia[i]);
    for (int i = 1; i <= 4; ++i)
        seuil(QStringLiteral("courant Ir, ") + zones[i], QStringLiteral("50G%1 ").arg(i), r.Ir[i]);
    ImprimerLigneVide();

    AvancerProgression(1);
    Titre(QStringLiteral("Temporisations"));
    // Phase-phase loops take the delays ending in b, phase-earth loops those ending in m. The P or
    // G in the setting name has to agree with that choice, so change the two together.
    const std::pair<QString, std::pair<QString, int16_t>> delais[] = {
        {QStringLiteral("deuxieme zone des boucles phase-phase"), {QStringLiteral("Z2PD "), r.T2b}},
        {QStringLiteral("zone amont des boucles phase-phase"), {QStringLiteral("Z3PD "), r.T3b}},
        {QStringLiteral("zone aval des boucles phase-phase"), {QStringLiteral("Z4PD "), r.T4b}},
        {QStringLiteral("deuxieme zone des boucles phase-terre"), {QStringLiteral("Z2GD "), r.T2m}},
        {QStringLiteral("zone amont des boucles phase-terre"), {QStringLiteral("Z3GD "), r.T3m}},
        {QStringLiteral("zone aval des boucles phase-terre"), {QStringLiteral("Z4GD "), r.T4m}}};
    for (const auto& [libelle, delai] : delais) {
        const int16_t t = delai.second;
        AvancerProgression(1);
        // The delay is held in ms and a cycle lasts 20 ms at 50 Hz. Only whole cycles are printed:
        // 500 ms gives 25, and 310 ms gives 15.5, shown as 15.
        LigneUnite(libelle, delai.first, [t] { return vb::Int(t / 20.0); }, QStringLiteral("cycles"), 153);
    }
    ImprimerLigneVide();

    AvancerProgression(1);
    Titre(QStringLiteral("Performances"));
    const double r4 = r.r4HT, x1 = r.xHT[1], x3 = r.xHT[3], x4 = r.xHT[4], z3 = r.Z3, z4 = r.Z4;
    const double s = std::sin(phi);
    LignePerformance(QStringLiteral("resistance maximale detectable"), [r4] { return r4; });
    AvancerProgression(1);
    if (!impressionAnnulee) {
        AllerColonne(0);
        p.DefinirGras(false);
        p.DefinirItalique(true);
        p.Imprimer(QStringLiteral("rapport R / X"), false);
        p.DefinirItalique(false);
        p.DefinirGras(true);
        AllerColonne(90);
        // Divides the downstream zone's resistance by the zone 1 reactance, both in ohm HT: 40
        // over 8 prints 5. The ratio has no unit, hence a row built by hand instead of
        // LignePerformance, which would add an ohm sign.
        Essayer([&] { ImprimerNombreAligne(vb::Verifier(vb::Diviser(r4, x1))); });
        p.Imprimer(QString(), true);
    }
    // A reactance X is reached on the line at the impedance X / sin(phi): 8.66 ohm at 60 degrees
    // gives about 10 ohm. The phase-phase settings below are already impedance moduli and are
    // printed undivided.
    LignePerformance(QStringLiteral("portee aval sur defaut monophase"), [x4, s] { return vb::Diviser(x4, s); });
    LignePerformance(QStringLiteral("portee amont sur defaut monophase"), [x3, s] { return vb::Diviser(x3, s); });
    LignePerformance(QStringLiteral("portee aval sur defaut polyphase"), [z4] { return z4; });
    LignePerformance(QStringLiteral("portee amont sur defaut polyphase"), [z3] { return z3; });
    ImprimerLigneVide();

    AvancerProgression(1);
    if (!impressionAnnulee) {
        p.DefinirGras(true);
        p.DefinirItalique(false);
        AllerColonne(0);
        p.Imprimer(QStringLiteral("nom de la protection"), false);
        AllerColonne(90);
        p.Imprimer(QStringLiteral("RELID"), false);
        AllerColonne(123);
        p.Imprimer(QStringLiteral("S 321-5"), true);
    }
    LigneLigne(QStringLiteral("module de l'impedance directe de la ligne"), QStringLiteral("Z1MAG"),
               [] { return zLigne; }, true);
    LigneLigne(QStringLiteral("argument de l'impedance directe de la ligne"), QStringLiteral("Z1ANG"),
               [phi] { return phi * 180 / 3.14159265358979; }, true);
    // The zero-sequence impedance's modulus from its own angle.
    LigneLigne(QStringLiteral("module de l'impedance homopolaire de la ligne"), QStringLiteral("ZOMAG"),
               [] { return vb::Diviser(xoLigne, std::sin(phioLigne)); }, true);
    // Last row of the page, so it is left open with no line end after it.
    LigneLigne(QStringLiteral("argument de l'impedance homopolaire de la ligne"), QStringLiteral("ZOANG"),
               [] { return vb::RadiansEnDegres(phioLigne); }, false);
}

} // namespace

// Describes the report as a list of pages, each a list of steps. The line characteristics and
// ImprimerPage2 sit in the same inner list because they share page 2, and their order is the order
// on paper.
void ImprimerReglagesS321()
{
    const EtapeRapport diagnostics{9, QStringLiteral("Page 1 : diagnostics"), [] {
                                       // Diagnostics are set in size 8; page 3 selects size 10 for
                                       // itself and does not inherit this one.
                                       Printer().DefinirTaillePolice(8);
                                       ImprimerDiagnostics();
                                   }, false};
    ImprimerPagesRapport({{diagnostics},
                          {EtapeCaracteristiquesLigne(), {16, QStringLiteral("Page 2 : reglages"), ImprimerPage2}},
                          {{39, QStringLiteral("Page 3 : reglages"), ImprimerPage3}}});
}
