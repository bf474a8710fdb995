/*
 * Prints the PXLC settings report from values already held in reglagesPXLC and the shared line
 * state. ImprimerReglagesPXLC describes the pages as lists of blocks, each with a print function,
 * and hands them to ImprimerPagesRapport. The two table functions build their rows from small cell
 * helpers, which move to a column, print without ending the line and leave italics or bold off.
 * The shared flag impressionAnnulee is tested again in front of each group of direct printer calls
 * in the tables, so a cancellation during a table silences the cells that follow while the
 * progress steps still advance.
 */
#include "relays/pxlc/rapport_pxlc.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/imprimante.h"
#include "plateforme/vb.h"
#include "plot/etat.h"
#include "print/etat.h"
#include "print/impression.h"
#include "relays/commun/rapport.h"
#include "relays/pxlc/calculs_pxlc.h"
#include "relays/pxlc/etat.h"

using plateforme::Essayer;
using plateforme::Printer;

namespace {

// Leaves the line open so that the code and value cells can follow on the same row; the row is
// closed by FinLigne or ValeursOhm.
void Etiquette(int16_t colonne, const QString& texte)
{
    if (impressionAnnulee) return;
    AllerColonne(colonne);
    Printer().DefinirItalique(true);
    Printer().Imprimer(texte, false);
    Printer().DefinirItalique(false);
}

void Texte(int16_t colonne, const QString& texte, bool gras = false)
{
    if (impressionAnnulee) return;
    AllerColonne(colonne);
    // Bold is set in both directions, so a plain cell does not inherit bold from earlier code, and
    // bold is off afterwards whatever the argument was.
    Printer().DefinirGras(gras);
    Printer().Imprimer(texte, false);
    Printer().DefinirGras(false);
}

void Gras(int16_t colonne, const QString& texte) { Texte(colonne, texte, true); }

void GrasAligne(int16_t colonne, double valeur)
{
    if (impressionAnnulee) return;
    AllerColonne(colonne);
    Printer().DefinirGras(true);
    ImprimerNombreAligne(valeur);
    Printer().DefinirGras(false);
}

// The plain form of a number: a blank before one that is not negative, a blank after.
QString Simple(double valeur)
{
    // The leading blank stands where a minus sign would be, so digits start at the same place: 5
    // gives blank, 5, blank, and -5 gives -5 and a blank. Zero takes the leading blank too.
    return (valeur < 0 ? QString() : QStringLiteral(" ")) + TexteNombre(valeur) + QStringLiteral(" ");
}

void FinLigne()
{
    if (!impressionAnnulee) Printer().Imprimer(QString(), true);
}

void Unite(int16_t colonne, const QString& cote)
{
    if (impressionAnnulee) return;
    AllerColonne(colonne);
    // W in the Symbol font is the capital omega, so the cell reads as ohms followed by the suffix,
    // /b or /ph.
    ImprimerSymbole(QStringLiteral(" W"));
    Printer().Imprimer(cote, false);
}

// BT at 123 and HT at 153, aligned, each with its unit; a value that cannot be computed leaves
// its cell empty.
void ValeursOhm(const std::function<double()>& bt, const std::function<double()>& ht, const QString& cote)
{
    // The value arrives as a function so that a failing division happens inside Essayer. It is
    // evaluated before GrasAligne is entered, so a failure neither moves the column nor leaves
    // bold on. BT and HT are tried separately: with a zero impedance ratio the BT cell can stay
    // empty while HT still prints.
    Essayer([&] { GrasAligne(123, bt()); });
    Unite(133, cote);
    Essayer([&] { GrasAligne(153, ht()); });
    Unite(163, cote);
    // The row is closed here, so a FinLigne straight after a call to this function yields a blank
    // line, and a cell printed after it starts on the next row.
    FinLigne();
}

// A label in italics at 0 and its Symbol-font letter.
void EtiquetteSymbole(const QString& texte, const QString& symbole, const QString& suite = QString())
{
    if (impressionAnnulee) return;
    Etiquette(0, texte);
    // Etiquette has switched italics off again, so they are turned back on for the symbol and its
    // suffix.
    Printer().DefinirItalique(true);
    ImprimerSymbole(symbole);
    if (!suite.isEmpty()) Printer().Imprimer(suite, false);
    Printer().DefinirItalique(false);
}

// Prints stored settings as they stand and derives only a few cells, such as BT values from HT
// ones, so the calculations must have been run beforehand. Columns are fixed: label at 0, switch
// name at 90, its position at 100, BT from 123 and HT from 153.
void ImprimerTableauPXLC()
{
    const auto& r = reglagesPXLC;
    const auto& z = r.reactancesZones;
    const auto& p = r.porteesMiseEnRoute;
    // Ratio of HT to BT ohms: an HT value is divided by it to get BT. With a ratio of 2, 10 ohms
    // HT prints as 5 ohms BT.
    const double ri = rapportImpedance;
    const QString b = QStringLiteral("/b"), ph = QStringLiteral("/ph");
    ImprimerRectangle(cadreReglages);
    if (!impressionAnnulee) {
        Printer().DefinirTaillePolice(10);
        Printer().DefinirGras(false);
        // Places the first row from the frame's own coordinate rather than from wherever the
        // previous block left the cursor.
        Printer().CurrentY = cadreReglages[2] + uniteImpression;
    }
    AvancerProgression(1);
    if (!impressionAnnulee) {
        Printer().DefinirGras(true);
        AllerColonne(0);
        Printer().Imprimer(QStringLiteral("Reglages de la PXLC"), false);
        AllerColonne(106);
        ImprimerNombreAligne(QStringLiteral("Commutateurs"));
        AllerColonne(134);
        ImprimerNombreAligne(QStringLiteral("Valeurs BT"));
        AllerColonne(163);
        ImprimerNombreAligne(QStringLiteral("Valeurs HT"));
        Printer().DefinirGras(false);
    }
    FinLigne();
    FinLigne();

    // One progress step per table row, taken even when printing has been cancelled.
    auto etape = [] { AvancerProgression(1); };
    etape();
    Etiquette(0, QStringLiteral("Resistance maximale detectable au poste"));
    ValeursOhm([&] { return vb::Diviser(r.resistanceMaxPoste, ri); }, [&] { return r.resistanceMaxPoste; }, b);
    etape();
    Etiquette(0, QStringLiteral("Resistance maximale a l'autre extremite"));
    // The text replaces both ohm cells and leaves the row open, so the FinLigne below closes it.
    // In the other branch the row is already closed and the same FinLigne adds a blank line.
    if (ExtremiteHorsCaracteristiquePXLC()) Texte(123, texteExtremiteHorsMiseEnRoute);
    else ValeursOhm([&] { return vb::Diviser(r.resistanceMaxExtremite, ri); }, [&] { return r.resistanceMaxExtremite; }, b);
    FinLigne();
    etape();
    Etiquette(0, QStringLiteral("Coefficient de terre : ko"));
    Gras(90, QStringLiteral("(K) = "));
    GrasAligne(100, r.pko);
    Gras(123, Simple(r.koReglage));
    FinLigne();
    etape();
    // The letter f in the Symbol font is phi.
    EtiquetteSymbole(QStringLiteral("Argument de la ligne :"), QStringLiteral("f"));
    if (!impressionAnnulee) {
        AllerColonne(90);
        Printer().DefinirGras(true);
        Printer().Imprimer(QStringLiteral("("), false);
        ImprimerSymbole(QStringLiteral("f"));
        Printer().Imprimer(QStringLiteral(") = "), false);
        Printer().DefinirGras(false);
    }
    Gras(100, Simple(r.pteta));
    Gras(123, Simple(r.tetaRegle) + QStringLiteral("°"));
    FinLigne();
    etape();
    Etiquette(0, QStringLiteral("Seuil courant residuel : ir"));
    Gras(90, QStringLiteral("(I) = "));
    Gras(100, Simple(r.pir));
    Gras(123, Simple(r.irDesire));
    Gras(133, QStringLiteral(" A"));
    // A current scales with the current transformer ratio, not with the impedance ratio: 0.2 A at
    // a ratio of 300 prints 60 A on the HT side.
    Gras(153, Simple(r.irDesire * rapportTC));
    Gras(163, QStringLiteral("A"));
    FinLigne();
    etape();
    Etiquette(0, QStringLiteral("Coefficient k5"));
    Gras(90, QStringLiteral("(K5) = "));
    Gras(100, Simple(r.codeK5));
    Gras(123, Simple(r.coefficientK5));
    FinLigne();
    FinLigne();
    etape();
    Etiquette(0, QStringLiteral("Mise en route aval : X4"));
    Gras(90, QStringLiteral("(N4) = "));
    // Both valeursN and reactancesZones are indexed by the number in the setting's name, so index
    // 4 belongs to X4 and N4.
    Gras(100, Simple(r.valeursN[4]));
    ValeursOhm([&] { return z[4].regleeBT; }, [&] { return z[4].regleeHT; }, ph);
    etape();
    Etiquette(0, QStringLiteral("Mise en route amont : X5=k5*X4"));
    // No switch position is printed for X5, since it follows from k5 and X4, both shown above.
    ValeursOhm([&] { return z[5].regleeBT; }, [&] { return z[5].regleeHT; }, ph);
    etape();
    EtiquetteSymbole(QStringLiteral("Bande d'antipompage : "), QStringLiteral("D"), QStringLiteral("X"));
    if (!impressionAnnulee) {
        AllerColonne(90);
        Printer().DefinirGras(true);
        ImprimerSymbole(QStringLiteral("D"));
        Printer().Imprimer(QStringLiteral("X = "), false);
        Printer().DefinirGras(false);
    }
    Gras(100, Simple(r.deltaAntipompage));
    // The band is a fraction of the set X4, so the factor multiplies each side: 0.3 with X4 at 10
    // ohms BT gives 3 ohms BT.
    ValeursOhm([&] { return r.deltaAntipompage * z[4].regleeBT; }, [&] { return r.deltaAntipompage * z[4].regleeHT; },
               ph);
    etape();
    Etiquette(0, QStringLiteral("Reactance de premiere zone : X1"));
    Gras(90, QStringLiteral("N1 = "));
    Gras(100, Simple(r.valeursN[1]));
    ValeursOhm([&] { return z[1].regleeBT; }, [&] { return z[1].regleeHT; }, ph);
    // Printed under the X1 row, which ValeursOhm has already ended; a2 is placed the same way
    // under X2.
    Texte(90, QStringLiteral("a1 = "));
    Texte(100, Simple(r.facteurA1));
    FinLigne();
    etape();
    Etiquette(0, QStringLiteral("Reactance de deuxieme zone : X2"));
    Gras(90, QStringLiteral("N2 = "));
    Gras(100, Simple(r.valeursN[2]));
    ValeursOhm([&] { return z[2].regleeBT; }, [&] { return z[2].regleeHT; }, ph);
    Gras(90, QStringLiteral("a2 = "));
    Gras(100, Simple(r.facteurA2));
    FinLigne();
    // Labels share their index with porteesMiseEnRoute. Slots 0, 4 and 8 are empty and the loop
    // below skips them, so a new reach needs both a label and an entry in the loop's list.
    const QString portees[9] = {QString(),
                                QStringLiteral("Portee aval biphasee"),
                                QStringLiteral("Portee aval triphasee"),
                                QStringLiteral("Portee aval monophasee"),
                                QString(),
                                QStringLiteral("Portee amont biphasee"),
                                QStringLiteral("Portee amont triphasee"),
                                QStringLiteral("Portee amont monophasee")};
    for (int i : {1, 2, 3, 5, 6, 7}) {
        etape();
        Etiquette(0, portees[i]);
        // Reaches are stored in HT ohms and divided for BT. Capturing i by reference is sound
        // because ValeursOhm calls both functions before it returns.
        ValeursOhm([&] { return vb::Diviser(p[i], ri); }, [&] { return p[i]; }, ph);
    }
    etape();
    Etiquette(0, QStringLiteral("Rapport R/X"));
    GrasAligne(123, r.rapportRX);
    FinLigne();
    FinLigne();
    const QString tempos[5] = {QString(), QStringLiteral("Temporisation 1er stade"),
                               QStringLiteral("Temporisation 2e stade"), QStringLiteral("Temporisation MR aval"),
                               QStringLiteral("Temporisation MR amont")};
    // Timers are numbered from 1, matching T1 to T4 in the printed switch names; element 0 of the
    // labels is a filler.
    for (int n = 1; n <= 4; ++n) {
        etape();
        Etiquette(0, tempos[n]);
        Gras(90, QStringLiteral("(T%1) = ").arg(n));
        Gras(100, Simple(r.positionsT[n]));
        GrasAligne(127, r.tRegles[n]);
        Texte(133, QStringLiteral("ms"));
        FinLigne();
    }
    FinLigne();

    if (r.teleactionPresente == 0) {
        ImprimerLigneTexte(QStringLiteral("pas de teleaction"));
    } else {
        // Only -1, the Visual Basic True, selects acceleration; another value prints as locking.
        // The S6 position is given only when teleaction is present.
        ImprimerLigneTexte(r.teleactionAcceleration == -1 ? QStringLiteral("Acceleration")
                                                          : QStringLiteral("Verrouillage"));
        ImprimerLigneTexte(QStringLiteral("Carte QLD : S6 doit être en position ") + Simple(r.positionS6QLD));
    }
}

// Same columns as the PXLC table, for the PSEL 3002. The reactances are stored in BT and
// multiplied by the ratio for HT, whereas the resistance has its own stored HT value.
void ImprimerTableauPSEL()
{
    const auto& r = reglagesPXLC;
    const double ri = rapportImpedance;
    const QString ph = QStringLiteral("/ph");
    ImprimerRectangle(cadreReglages);
    if (!impressionAnnulee) {
        Printer().DefinirTaillePolice(10);
        Printer().DefinirGras(true);
        Printer().CurrentY = cadreReglages[2] + uniteImpression;
    }
    AvancerProgression(1);
    if (!impressionAnnulee) {
        AllerColonne(0);
        // The title ends its line, so the column headings fall on the next one, unlike in the PXLC
        // table.
        Printer().Imprimer(QStringLiteral("Reglage de la PSEL 3002"), true);
        AllerColonne(106);
        ImprimerNombreAligne(QStringLiteral("Commutateurs"));
        AllerColonne(134);
        ImprimerNombreAligne(QStringLiteral("Valeurs BT"));
        AllerColonne(163);
        ImprimerNombreAligne(QStringLiteral("Valeurs HT"));
        Printer().DefinirGras(false);
    }
    FinLigne();
    AvancerProgression(1);
    Etiquette(0, QStringLiteral("Mise en route aval"));
    Gras(90, QStringLiteral("(rc1) = "));
    Gras(100, Simple(r.pselRc1));
    ValeursOhm([&] { return r.pselXAvalRegleBT; }, [&] { return r.pselXAvalRegleBT * ri; }, ph);
    // The downstream reactance has two switches; rc2 goes on a second row because the values have
    // closed the first.
    Gras(90, QStringLiteral("(rc2) = "));
    Gras(100, Simple(r.pselRc2));
    FinLigne();
    FinLigne();
    AvancerProgression(1);
    Etiquette(0, QStringLiteral("Mise en route amont"));
    Gras(90, QStringLiteral("(rc3) = "));
    Gras(100, Simple(r.pselXAmontRegleBT));
    ValeursOhm([&] { return r.pselXAmontRegleBT; }, [&] { return r.pselXAmontRegleBT * ri; }, ph);
    FinLigne();
    AvancerProgression(1);
    Etiquette(0, QStringLiteral("Resistance"));
    Gras(90, QStringLiteral("rc4 = "));
    Gras(100, Simple(r.pselRc4));
    ValeursOhm([&] { return r.pselRRegleBT; }, [&] { return r.pselRRegleHT; }, ph);
    FinLigne();
    AvancerProgression(1);
    EtiquetteSymbole(QStringLiteral("argument"), QStringLiteral("Q"));
    Gras(90, QStringLiteral("rc5 = "));
    Gras(100, Simple(r.pselRc5));
    // An angle has no HT counterpart, and neither has the delay below, so these rows fill only the
    // BT column and close themselves.
    GrasAligne(123, r.pselTetaRegle);
    Texte(133, QStringLiteral("°"));
    FinLigne();
    FinLigne();
    AvancerProgression(1);
    Etiquette(0, QStringLiteral("Temporisation"));
    Gras(90, QStringLiteral("rc6 = "));
    Gras(100, Simple(r.pselRc6));
    GrasAligne(123, r.pselTempoRegle);
    Texte(133, QStringLiteral("ms"));
    FinLigne();
}

} // namespace

// Both conditions are needed: with a 1 A secondary the page is left out even if the option is
// chosen.
bool PageRapportPSEL() { return reglagesPXLC.pselTracee != 0 && courantSecondaireTC == 5; }

void ImprimerReglagesPXLC()
{
    // The outer list holds pages and each inner list the blocks of one page, in print order.
    std::vector<PageRapport> pages{
        {{6, QStringLiteral("Page 1 : diagnostics"),
          [] {
              Printer().DefinirTaillePolice(8);
              ImprimerDiagnostics();
          }}},
        {{13, QStringLiteral("Page 2 : caracteristiques de la ligne"), [] { ImprimerCaracteristiquesLigne(); }},
         {22, QStringLiteral("Page 2 : reglages"), ImprimerTableauPXLC}},
    };
    // Decided before printing starts. The line characteristics are repeated at the head of this
    // page, above the PSEL table.
    if (PageRapportPSEL())
        pages.push_back({{13, QStringLiteral("Page 3 : caracteristiques de la ligne"), [] { ImprimerCaracteristiquesLigne(); }},
                         {6, QStringLiteral("Page 3 : reglages"), ImprimerTableauPSEL}});
    ImprimerPagesRapport(pages);
}
