/*
 * Prints the PXLP settings report from the live reglagesPXLP, which the page functions only read.
 * ImprimerReglagesPXLP hands the pages to ImprimerPagesRapport, and pages 2 and 3 build their rows
 * from small column helpers that leave the line open until FinLigne or ValeursOhm ends it.
 * Cancelling is cooperative: the helpers test impressionAnnulee before touching the printer, and
 * the two page functions repeat the test around their direct Printer calls. Progress steps run
 * whether or not a row is printed, so their number stays equal to the one declared for the page.
 */
#include "relays/pxlp/rapport_pxlp.h"
#include "plateforme/format.h"
#include "plateforme/imprimante.h"
#include "plot/etat.h"
#include "print/etat.h"
#include "print/impression.h"
#include "relays/commun/rapport.h"
#include "relays/pxlp/etat.h"

using plateforme::Printer;

namespace {

// Italic goes on and off around the text, so the next cell starts in plain style. The cursor stays
// just after the label, which lets a caller add a symbol to it.
void Etiquette(int16_t colonne, const QString& texte)
{
    if (impressionAnnulee) return;
    AllerColonne(colonne);
    Printer().DefinirItalique(true);
    Printer().Imprimer(texte, false);
    Printer().DefinirItalique(false);
}

// A plain cell, which relies on the other helpers having switched italic and bold off again.
void Texte(int16_t colonne, const QString& texte)
{
    if (impressionAnnulee) return;
    AllerColonne(colonne);
    Printer().Imprimer(texte, false);
}

// "(", the symbol, ") = " at column 90.
void TexteSymbole(const QString& symbole)
{
    if (impressionAnnulee) return;
    AllerColonne(90);
    Printer().Imprimer(QStringLiteral("("), false);
    ImprimerSymbole(symbole);
    Printer().Imprimer(QStringLiteral(") = "), false);
}

void Gras(int16_t colonne, const QString& texte)
{
    if (impressionAnnulee) return;
    AllerColonne(colonne);
    Printer().DefinirGras(true);
    Printer().Imprimer(texte, false);
    Printer().DefinirGras(false);
}

// For figures that must line up between rows; Gras takes text the caller has already formatted.
void GrasAligne(int16_t colonne, double valeur)
{
    if (impressionAnnulee) return;
    AllerColonne(colonne);
    Printer().DefinirGras(true);
    ImprimerNombreAligne(valeur);
    Printer().DefinirGras(false);
}

// The plain form: a blank before a number that is not negative, a blank after.
QString Simple(double valeur)
{
    // 12 gets a blank on both sides; with -3 the minus sign takes the place of the leading blank.
    return (valeur < 0 ? QString() : QStringLiteral(" ")) + TexteNombre(valeur) + QStringLiteral(" ");
}

void FinLigne()
{
    // An empty text with true ends the open line; when the line is already closed, it leaves a
    // blank row.
    if (!impressionAnnulee) Printer().Imprimer(QString(), true);
}

// Set BT at 123 and HT at 153, each with its unit " W" and the side's text at 133 and 163.
void ValeursOhm(double bt, double ht, const QString& unite)
{
    // GrasAligne tests the cancel flag itself, but the direct calls after it need their own test.
    GrasAligne(123, bt);
    if (!impressionAnnulee) {
        AllerColonne(133);
        ImprimerSymbole(QStringLiteral(" W"));
        Printer().Imprimer(unite, false);
    }
    GrasAligne(153, ht);
    if (!impressionAnnulee) {
        AllerColonne(163);
        ImprimerSymbole(QStringLiteral(" W"));
        Printer().Imprimer(unite, false);
    }
    // The row is closed here, so a caller that adds FinLigne gets a blank row, as after the
    // first-zone resistance.
    FinLigne();
}

// Turns the a/b ratio into its switch position by exact comparison: 0.70 gives 3, and any value
// not listed, such as 0.5 or 0, gives 5.
QString PositionRapportAB(double ab)
{
    if (ab == 1) return QStringLiteral(" 1");
    if (ab == 0.84) return QStringLiteral(" 2");
    if (ab == 0.70) return QStringLiteral(" 3");
    if (ab == 0.58) return QStringLiteral(" 4");
    return QStringLiteral(" 5");
}

// Rows share one grid: label from the left, symbol at 90, switch setting at 100, BT value at 123,
// HT value at 153; a row fills only the cells it has. The progress steps add up to 17, three of
// them from the zone loop, and must stay equal to the 17 declared in ImprimerReglagesPXLP.
void ImprimerPage2()
{
    const auto& r = reglagesPXLP;
    ImprimerEnTeteReglages({{106, QStringLiteral("Commutateurs")},
                            {134, QStringLiteral("Valeurs BT")},
                            {163, QStringLiteral("Valeurs HT")}});
    FinLigne();
    ImprimerRectangle(cadreReglages);
    FinLigne();
    FinLigne();
    AvancerProgression(1);
    const QString b = QStringLiteral("/b"), ph = QStringLiteral("/ph");

    Etiquette(0, QStringLiteral("Resistance maximale detectable"));
    FinLigne();
    Etiquette(5, QStringLiteral("Au poste"));
    ValeursOhm(r.resistanceMaxBT, r.resistanceMaxHT, b);
    AvancerProgression(1);
    Etiquette(5, QStringLiteral("En limite de premiere zone"));
    ValeursOhm(r.resistanceLimiteZone1BT, r.resistanceLimiteZone1HT, b);
    FinLigne();
    AvancerProgression(1);

    Etiquette(0, QStringLiteral("Coefficient de terre : Ko"));
    Texte(90, QStringLiteral("(K) ="));
    GrasAligne(100, r.pko);
    Gras(123, plateforme::FormaterNombre(r.koRegleRoue, QStringLiteral("##0.0")));
    FinLigne();
    AvancerProgression(1);
    // A relay set without power swing has no delta to print.
    const bool antipompage = r.protectionAntipompee != 0;
    if (antipompage) {
        Etiquette(0, QStringLiteral("Delta"));
        TexteSymbole(QStringLiteral("D"));
        // Delta has no separate switch code: the same field fills both the switch column and the
        // value column.
        GrasAligne(100, r.deltaAntipompage);
        Gras(123, plateforme::FormaterNombre(r.deltaAntipompage, QStringLiteral("##0.0")));
        FinLigne();
    }
    // Outside the test, so that a relay without power swing still uses up this step of the 17.
    AvancerProgression(1);
    // The symbol continues the label on the same open line; ImprimerSymbole is called directly,
    // hence the test around it.
    if (!impressionAnnulee) {
        Etiquette(0, QStringLiteral("Argument regle de la ligne :"));
        ImprimerSymbole(QStringLiteral("q"));
    }
    TexteSymbole(QStringLiteral("q"));
    Gras(100, Simple(r.pteta));
    Gras(123, Simple(r.angleCaracteristique) + QStringLiteral("°"));
    FinLigne();
    AvancerProgression(1);
    Etiquette(0, QStringLiteral("Seuil courant residuel : ir"));
    Texte(90, QStringLiteral("(I) = "));
    Gras(100, Simple(r.pir));
    Gras(123, plateforme::FormaterNombre(r.irDesire, QStringLiteral("##0.0")));
    Texte(133, QStringLiteral(" A"));
    FinLigne();
    AvancerProgression(1);
    Etiquette(0, QStringLiteral("Rapport a/b"));
    Texte(90, QStringLiteral("(a/b) = "));
    Gras(100, PositionRapportAB(r.rapportAB));
    Gras(123, plateforme::FormaterNombre(r.rapportAB, QStringLiteral("##0.00")));
    FinLigne();
    AvancerProgression(1);
    Etiquette(0, QStringLiteral("Compoundage du relais homopolaire"));
    Gras(123, Simple(r.valeurG));
    if (!impressionAnnulee) {
        AllerColonne(133);
        ImprimerSymbole(QStringLiteral("W"));
    }
    FinLigne();
    FinLigne();
    AvancerProgression(1);

    // Index 0 is a filler here and in the factors, so that n is the zone number, as in valeursN
    // and reactancesZones.
    const QString zones[4] = {QString(), QStringLiteral("Reactance de premiere zone : X1"),
                              QStringLiteral("Reactance de deuxieme zone : X2"),
                              QStringLiteral("Reactance de troisieme zone : X3")};
    const int16_t facteurs[4] = {0, r.facteurA1, r.facteurA2, r.facteurA3};
    for (int n = 1; n <= 3; ++n) {
        Etiquette(0, zones[n]);
        Texte(90, QStringLiteral("N%1 = ").arg(n));
        Gras(100, Simple(r.valeursN[n]));
        // ValeursOhm ends the N row, so the a factor of the same zone lands on a row of its own
        // below.
        ValeursOhm(r.reactancesZones[n].regleeBT, r.reactancesZones[n].regleeHT, ph);
        Texte(90, QStringLiteral("(a%1) = ").arg(n));
        Gras(100, Simple(facteurs[n]));
        FinLigne();
        AvancerProgression(1);
    }
    Etiquette(0, QStringLiteral("Mise en route aval : X4"));
    Texte(90, QStringLiteral("(N4) = "));
    Gras(100, Simple(r.valeursN[4]));
    ValeursOhm(r.reactancesZones[4].regleeBT, r.reactancesZones[4].regleeHT, ph);
    AvancerProgression(1);
    Etiquette(0, QStringLiteral("Coefficient k5"));
    Texte(90, QStringLiteral("(K5) = "));
    Gras(100, Simple(r.codeK5));
    Gras(123, plateforme::FormaterNombre(r.coefficientK5, QStringLiteral("##0.000")));
    FinLigne();
    AvancerProgression(1);
    Etiquette(0, QStringLiteral("Mise en route amont polyphasee : X5"));
    ValeursOhm(r.reactancesZones[5].regleeBT, r.reactancesZones[5].regleeHT, ph);
    AvancerProgression(1);
    Etiquette(0, QStringLiteral("Mise en route amont monophasee : X'5"));
    // The single-phase reach has its own fields here; ImprimerSuperpositionPXLP works it out from
    // X5 and koReglage instead.
    ValeursOhm(r.x5MonophaseBT, r.x5MonophaseHT, ph);
    AvancerProgression(1);
    if (antipompage) {
        Etiquette(0, QStringLiteral("Reactance aval d'antipompage"));
        ValeursOhm(r.reactanceAntipompageAvalBT, r.reactanceAntipompageAvalHT, ph);
    }
    // The last two steps also run without power swing, for the same total.
    AvancerProgression(1);
    if (antipompage) {
        Etiquette(0, QStringLiteral("Reactance amont d'antipompage"));
        ValeursOhm(r.reactanceAntipompageAmontBT, r.reactanceAntipompageAmontHT, ph);
    }
}

// The steps come to 7, the number declared for this page: three before the timers and one after
// each of the first four timers.
void ImprimerPage3()
{
    const auto& r = reglagesPXLP;
    ImprimerRectangle(cadreReglagesPleinePage);
    if (!impressionAnnulee) {
        Printer().DefinirTaillePolice(10);
        Printer().DefinirGras(false);
        Printer().CurrentY = cadreLigne[2] + uniteImpression;
    }
    AvancerProgression(1);

    Etiquette(0, QStringLiteral("Seuil de courant residuel"));
    if (!impressionAnnulee) {
        AllerColonne(123);
        Printer().DefinirGras(true);
        // This is irRegle, while the residual current row of page 2 shows irDesire.
        ImprimerNombreAligne(r.irRegle);
        Printer().Imprimer(QStringLiteral("  A"), false);
        Printer().DefinirGras(false);
    }
    FinLigne();
    FinLigne();
    AvancerProgression(1);

    if (r.teleactionPresente == 0) {
        ImprimerLigneTexte(QStringLiteral("pas de teleaction"));
    } else {
        // The flags hold -1 for true, as in Visual Basic. Only exactly -1 counts for these two, so
        // any other teleactionAcceleration prints as Verrouillage, whereas any non-zero
        // teleactionPresente counts as present.
        if (r.teleactionDoublee == -1) ImprimerLigneTexte(QStringLiteral("Teleaction doublee"));
        ImprimerLigneTexte(r.teleactionAcceleration == -1 ? QStringLiteral("Acceleration")
                                                          : QStringLiteral("Verrouillage"));
        ImprimerLigneTexte(QStringLiteral("Carte QLD : S6 doit être en position ") + Simple(r.positionS6QLD));
    }
    FinLigne();
    AvancerProgression(1);

    const QString libelles[6] = {QString(), QStringLiteral("Temporisation 1er stade"),
                                 QStringLiteral("Temporisation 2e stade"), QStringLiteral("Temporisation 3eme stade"),
                                 QStringLiteral("Temporisation MR aval"), QStringLiteral("Temporisation MR amont")};
    for (int n = 1; n <= 5; ++n) {
        Etiquette(0, libelles[n]);
        Gras(90, QStringLiteral("(T%1) = ").arg(n));
        Gras(100, Simple(r.positionsT[n]));
        GrasAligne(127, r.tRegles[n]);
        Texte(133, QStringLiteral("ms"));
        // S6 goes with the second timer, so its position shares that row, to the right of the
        // milliseconds.
        if (n == 2) {
            Texte(158, QStringLiteral("S6 = "));
            if (!impressionAnnulee) {
                Printer().DefinirGras(true);
                ImprimerNombreAligne(r.positionS6);
                Printer().DefinirGras(false);
            }
        }
        FinLigne();
        if (n < 5) AvancerProgression(1);
    }
}

} // namespace

// Each step pairs a progress count and a title with the function to run. Page 2 has two steps, the
// line characteristics and then the settings table; the other pages have one.
void ImprimerReglagesPXLP()
{
    ImprimerPagesRapport({
        {{6, QStringLiteral("Page 1 : diagnostics"),
          [] {
              Printer().DefinirTaillePolice(8);
              ImprimerDiagnostics();
          }}},
        {EtapeCaracteristiquesLigne(), {17, QStringLiteral("Page 2 : reglages"), ImprimerPage2}},
        {{7, QStringLiteral("Page 3 : reglages"), ImprimerPage3}},
    });
}
