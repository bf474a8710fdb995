/*
 * Prints the PXLN relay's settings report as four pages: diagnostics, a table of line
 * characteristics and settings, then a two-page listing of the relay's parameters.
 * ImprimerReglagesPXLN hands the pages to ImprimerPagesRapport as steps, and the page functions
 * build their lines through small helpers that place the text and advance the progress count.
 * Values come from the shared reglagesPXLN, its parametresPXLN list and the line study's globals,
 * which must be filled in beforehand. The shared impressionAnnulee flag stops the drawing while
 * progress goes on counting. Option texts are looked up from the stored index by TexteOptionPXLN.
 */
#include "relays/pxln/rapport_pxln.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/format.h"
#include "plateforme/imprimante.h"
#include "plateforme/vb.h"
#include "print/etat.h"
#include "print/impression.h"
#include "relays/commun/rapport.h"
#include "relays/pxln/calculs_pxln.h"
#include "relays/pxln/etat.h"
#include "dialogues/routines.h"
#include <algorithm>
#include <cmath>

using plateforme::Essayer;
using plateforme::FormaterNombre;
using plateforme::Printer;

namespace {

// The letter W stands for the ohm as the unit of table rows; the listing pages write it inside
// their texts as #W.
const QString Ohm = QStringLiteral("W");

// An empty pattern leaves the number without a fixed count of decimals, unlike Format below, where
// the caller chooses it.
QString General(const QVariant& v) { return FormaterNombre(v, QString()); }
QString Format(const QVariant& v, const QString& motif) { return FormaterNombre(v, motif); }
QString Option(ListePXLN liste, int element, const QString& cherche, const QString& remplacement)
{
    return TexteOptionPXLN(static_cast<int>(liste), element, cherche, remplacement);
}

// Prints one impedance row of the table in ohms, with suffixe telling per phase or per loop. Rows
// that have no percentage pass 0 for pct. The progress step is counted here, so callers must not
// add their own.
void Ligne(int16_t colonne, const QString& libelle, double bt, double ht, double pct, const QString& suffixe)
{
    ImprimerLigneReglage(colonne, libelle, bt, ht, pct, Ohm, suffixe);
    AvancerProgression(1);
}

// Prints a delay row: label in italics, number in bold, then the unit. The step is counted outside
// the test, so progress still moves on after a cancelled print.
void LigneTempo(const QString& libelle, int32_t ms)
{
    if (!impressionAnnulee) {
        auto& p = Printer();
        AllerColonne(0);
        p.DefinirItalique(true);
        p.Imprimer(libelle, false);
        p.DefinirItalique(false);
        AllerColonne(95);
        p.DefinirGras(true);
        // The leading space holds the place of a minus sign, so 500 prints as " 500" and -5 as
        // "-5", and the digits start after the same one-character slot.
        p.Imprimer((ms < 0 ? QString() : QStringLiteral(" ")) + QString::number(ms), false);
        p.DefinirGras(false);
        // A number that reaches the unit's column keeps its space before the unit (10000 ms).
        const double finNombre = p.CurrentX;
        // The end of the number had to be read before this move, since AllerColonne changes
        // CurrentX. The unit then starts at whichever is further right: column 105, or one space
        // past the number.
        AllerColonne(105);
        p.CurrentX = std::max(p.CurrentX, finNombre + p.TextWidth(" "));
        p.Imprimer(QStringLiteral("ms"), true);
    }
    AvancerProgression(1);
}

// Draws the settings table of page 2 from values already worked out in reglagesPXLN; the one
// figure computed here is the R/X ratio. The header and frame come first because the rows follow
// from the position they leave.
void ImprimerTableau()
{
    const auto& r = reglagesPXLN;
    ImprimerEnTeteReglages(TitresValeursPourcentage());
    if (!impressionAnnulee) {
        Printer().Imprimer(QString(), true);
        ImprimerRectangle(cadreReglages);
        Printer().Imprimer(QString(), true);
        Printer().Imprimer(QString(), true);
    }
    const QString phase = QStringLiteral("/ph.");
    ImprimerResistancesPXLN();
    // Index 0 of the zone arrays is unused, so i is the zone number itself, in step with
    // LibelleZonePXLN.
    for (int i = 1; i <= 5; ++i) Ligne(0, LibelleZonePXLN(i), r.xZonesBTCalculees[i], r.xZonesHT[i], r.xZones[i], phase);
    // The ratio has no unit, so it bypasses Ligne, which adds ohms. For example, rmorHT 30 over a
    // first zone of 15 gives 2, passed in the first value's place with 0 for the others. A
    // division that fails drops this row and leaves the rest of the table.
    Essayer([&] {
        const double rx = vb::Diviser(r.rmorHT, r.xZonesHT[1]);
        ImprimerLigneReglage(0, QStringLiteral("Rapport R/X en premiere zone sur mesure rapide"), rx, 0, 0, QString(),
                             QString());
    });
    // Counted by hand because the row did not go through Ligne, and outside Essayer so that a
    // dropped row still counts.
    AvancerProgression(1);
    ImprimerLigneVide();
    Ligne(0, QStringLiteral("Largeur de bande d'antipompage"), r.bandeAntipompageBT, r.bandeAntipompageHT, 0, phase);
    ImprimerLigneVide();
    ImprimerLigneVide();
    LigneTempo(QStringLiteral("Temporisation 1er stade"), r.temporisations[1]);
    LigneTempo(QStringLiteral("Temporisation 2eme stade"), r.temporisations[2]);
    LigneTempo(QStringLiteral("Temporisation 3eme stade"), r.temporisations[3]);
    LigneTempo(QStringLiteral("Temporisation 4eme stade"), r.temporisations[4]);
}

// ---- the listing's lines ----

void Espacer(int demiLignes)
{
    // Works in half lines: Espacer(3), used before headings, leaves a gap of one and a half lines.
    if (impressionAnnulee) return;
    for (int i = 0; i < demiLignes; ++i) SauterDemiInterligne();
}

// Prints a heading of the listing. The keyword is indented by colonne according to its level,
// while the comment starts at column 60 whatever the level. Pass espace as false for a heading
// that opens a page, where no gap is wanted above it.
void Section(int16_t colonne, const QString& motCle, const QString& commentaire, bool espace = true)
{
    if (!impressionAnnulee) {
        if (espace) Espacer(3);
        AllerColonne(colonne);
        ImprimerGras(motCle);
        AllerColonne(60);
        ImprimerTexteBalise(commentaire);
    }
    AvancerProgression(1);
}

// One parameter line; a line whose text cannot be made is left out whole.
template <class F> void Parametre(int16_t colonne, const QString& motCle, F texte)
{
    // The text comes as a callable so that its divisions and conversions run inside Essayer. It is
    // built in full before anything is drawn, so a failure cannot leave a keyword without its
    // value. The callable runs at once, which is why callers may capture locals and loop counters
    // by reference.
    Essayer([&] {
        const QString t = texte();
        if (!impressionAnnulee) ImprimerLigneFormule(colonne, motCle, t);
    });
    AvancerProgression(1);
}

QString Deverrouillage(int16_t drapeau, double seuil)
{
    const QString mot = drapeau == -1 ? QStringLiteral("   oui    ") : QStringLiteral("   non");
    return QString::number(std::abs(drapeau)) + QStringLiteral("\\") + mot + QStringLiteral("~") +
           Format(seuil, QStringLiteral("0.##")) + QStringLiteral("\\    en #% In");
}

// Prints the first half of the listing: line data, double line, stage delays, teleprotection and
// the tripping mode. The numbers given to e[] and to Option are positions in the same
// parametresPXLN list, so changing that list's order means changing them here and on page 4.
void ImprimerPage3()
{
    const auto& r = reglagesPXLN;
    const auto& e = r.parametresPXLN;
    if (!impressionAnnulee) {
        Printer().DefinirTaillePolice(10);
        ImprimerRectangle(cadreReglagesPleinePage);
        AllerColonne(0);
        ImprimerGras(QStringLiteral(".PARA"));
        AllerColonne(60);
        ImprimerTexteBalise(QStringLiteral("\\parametres de la PXLN"));
    }
    AvancerProgression(1);
    Section(10, QStringLiteral("*LIGN"), QStringLiteral("\\acquisition des parametres de ligne"));
    Parametre(20, QStringLiteral("**FN"), [&] {
        return Option(ListePXLN::Frequence, 1, QString(), QString()) + QStringLiteral("\\    frequence du reseau en Hz");
    });
    Parametre(20, QStringLiteral("**UN"),
              [&] { return TexteNombre(e[2]) + QStringLiteral("\\    tension nominale secondaire TT en V"); });
    Parametre(20, QStringLiteral("**IN"), [&] {
        return TexteNombre(courantSecondaireTC) + QStringLiteral("\\    intensite nominale secondaire TC en A");
    });
    Parametre(20, QStringLiteral("**L"),
              [&] { return General(longueurLigne) + QStringLiteral("\\    longueur de la ligne en km"); });
    const QString m = QStringLiteral("0.000");
    // Turns a whole-line impedance into a secondary value per km, dividing by rapportImpedance and
    // then by longueurLigne. With 30 ohms, a ratio of 20 and 50 km: 30 / 20 = 1.5, then 1.5 / 50 =
    // 0.030.
    auto lineique = [&](double grandeur) {
        return Format(vb::Diviser(vb::Diviser(grandeur, rapportImpedance), longueurLigne), m);
    };
    Parametre(20, QStringLiteral("**RO"), [&] {
        return lineique(roLigne) + QStringLiteral("\\    resistance homopolaire lineique en #W/km");
    });
    Parametre(20, QStringLiteral("**RD"),
              [&] { return lineique(rLigne) + QStringLiteral("\\    resistance directe lineique en #W/km"); });
    // Single-phase loop reactance, (2 Xd + Xo) / 3, brought to the secondary and per km. With Xd
    // 30, Xo 90, 50 km and a ratio of 20: 150 / 50 = 3, then 3 / 60 = 0.050.
    Parametre(20, QStringLiteral("**REAL"), [&] {
        return Format(vb::Diviser(vb::Diviser(2 * xLigne + xoLigne, longueurLigne), 3 * rapportImpedance), m) +
               QStringLiteral("\\    reactance lineïque de boucle monophasee en #W/km");
    });
    // Mutual reactance, (Xo - Xd) / 3, on the same basis. The same figures give 60 / 50 = 1.2,
    // then 1.2 / 60 = 0.020; subtracted from the loop's 0.050 this gives back the direct reactance
    // of 0.030, a quick check on the three lines.
    Parametre(20, QStringLiteral("**REAM"), [&] {
        return Format(vb::Diviser(vb::Diviser(xoLigne - xLigne, longueurLigne), 3 * rapportImpedance), m) +
               QStringLiteral("\\    reactance lineïque mutuelle en #W/km");
    });
    Parametre(20, QStringLiteral("**XO"), [&] {
        return lineique(xoLigne) + QStringLiteral("\\   reactance homopolaire lineique en #W/km ");
    });
    Parametre(20, QStringLiteral("**XD"),
              [&] { return lineique(xLigne) + QStringLiteral("\\    reactance directe lineique en #W/km"); });

    Section(10, QStringLiteral("*LIGD"), QStringLiteral("\\acquisition des parametres de ligne double"));
    // The order of the tests matters: the master flag counts only once the line is known to be
    // double and teleprotection present. A double line without teleprotection prints 1 whatever
    // ligneDoubleMaitre holds.
    Parametre(20, QStringLiteral("**TYPE"), [&] {
        // A double-circuit line, as the settings form and the extra settings window tell it.
        if (typeLigne != 1) return QStringLiteral("0\\    ligne simple");
        if (r.teleactionPresente != -1) return QStringLiteral("1\\    ligne double sans transmission entre les PXLN");
        if (r.ligneDoubleMaitre != 0) return QStringLiteral("2\\    ligne double avec transmission entre les PXLN (maitre)");
        return QStringLiteral("3\\    ligne double avec transmission entre les PXLN (esclave)");
    });
    Parametre(20, QStringLiteral("**TEMPO"), [&] {
        return General(r.tempoMaintienDirectionnel) +
               QStringLiteral("\\    temporisation du maintien du directionnel amont en ms");
    });

    Section(10, QStringLiteral("*TEMPOS"), QStringLiteral("\\acquisition des temporisations de stade"));
    // The empty first entry lets the stage number index the words directly, as it does
    // r.temporisations.
    const QString stades[5] = {QString(), QStringLiteral("premier"), QStringLiteral("deuxieme"),
                               QStringLiteral("troisieme"), QStringLiteral("quatrieme")};
    for (int i = 1; i <= 4; ++i)
        Parametre(20, QStringLiteral("**T%1").arg(i), [&] {
            return General(r.temporisations[i]) + QStringLiteral("\\    Temporisation de ") + stades[i] +
                   QStringLiteral(" stade en ms");
        });

    Section(10, QStringLiteral("*TELEAC"), QStringLiteral("\\acquisition des parametres de teleaction"));
    // porteeReduite is looked at only when teleprotection is present: nonzero prints PRS, zero
    // prints PEV.
    Parametre(20, QStringLiteral("**TYPE"), [&] {
        if (r.teleactionPresente == 0) return QStringLiteral("PAS\\    pas de teleaction");
        return r.porteeReduite != 0 ? QStringLiteral("PRS\\    acceleration de stade")
                                    : QStringLiteral("PEV\\    verrouillage");
    });
    // The list's text carries its own separator, which is swapped for the backslash used between
    // value and explanation: a text "A : b" becomes "A\b".
    Parametre(20, QStringLiteral("**DEVER"),
              [&] { return Option(ListePXLN::HF, 3, QStringLiteral(" : "), QStringLiteral("\\")); });
    Section(20, QStringLiteral("**WI/ECHO"), QStringLiteral("\\mode \"Weak Infeed\" et echo"));
    // The separator must match the spacing of the list texts exactly, otherwise there is nothing
    // to replace and the text prints with its colon. This is why several separators exist across
    // the two pages.
    const QString large = QStringLiteral("   : ");
    Parametre(30, QStringLiteral("***SELECT"),
              [&] { return Option(ListePXLN::Mode_WI, 4, large, QStringLiteral("\\  ")); });
    Parametre(30, QStringLiteral("***CONFU"), [&] {
        // The confirmation's threshold is a share of the rated voltage.
        return Option(ListePXLN::confu, 5, large, QStringLiteral("\\  ")) + QStringLiteral(" ~ ") +
               Format(e[15], QStringLiteral("0.0#")) + QStringLiteral("\\   Un");
    });
    Parametre(30, QStringLiteral("***DECL"), [&] {
        return Option(ListePXLN::DECL_WI, 6, large, QStringLiteral(" \\ ")) +
               QStringLiteral(" (sur reception de teleaction)    ");
    });
    Parametre(30, QStringLiteral("***ISEUIL"), [&] {
        return Option(ListePXLN::SEUIL_WI, 7, large, QStringLiteral(" \\ ")) +
               QStringLiteral(" (seuil de courant minimum)    ");
    });
    Parametre(30, QStringLiteral("***TEMPDEC"), [&] {
        return General(e[16]) + QStringLiteral("\\   temporisation de declenchement sur weak infeed en ms");
    });
    Parametre(30, QStringLiteral("***TEMPVER"), [&] {
        return General(e[17]) + QStringLiteral("\\   temporisation de verouillage weak infeed en ms");
    });
    Espacer(2);
    Parametre(20, QStringLiteral("**EMISSIO"),
              [&] { return Option(ListePXLN::EMISSIO_WI, 8, large, QStringLiteral(" \\ ")); });
    Espacer(2);
    // The test keeps the index inside decl. For any other value the line is not printed at all and
    // its progress step is not counted either.
    if (r.declenchementMonophase >= 0 && r.declenchementMonophase <= 2) {
        static const char* const decl[3] = {"BAN1\\    banalisation triphasee systematique en toutes zones",
                                            "BAN2\\    banalisation triphasee en zones 2, 3 et 4",
                                            "MONO\\    declenchement monophase"};
        Parametre(10, QStringLiteral("*DECL"), [&] { return QString::fromUtf8(decl[r.declenchementMonophase]); });
    }
}

// Prints the second half of the listing: power swing, voltage transformer type, zones,
// resistances, fuse failure, seal-in and line energising. It sets its own font size and frame, so
// it does not lean on what page 3 left behind.
void ImprimerPage4()
{
    const auto& r = reglagesPXLN;
    const auto& e = r.parametresPXLN;
    if (!impressionAnnulee) {
        Printer().DefinirTaillePolice(10);
        ImprimerRectangle(cadreReglagesPleinePage);
    }
    const QString barre = QStringLiteral("\\"), court = QStringLiteral(" : ");
    // No gap is asked for, as this heading is the first thing on the page.
    Section(10, QStringLiteral("*POMP"), QStringLiteral("\\fonctions de verrouillage sur pompage"), false);
    Parametre(20, QStringLiteral("**DECL"), [&] {
        return Option(ListePXLN::TypeDecl, 9, court, barre) + QStringLiteral("\\   (sur defaut en pompage)   ");
    });
    Parametre(20, QStringLiteral("**VERPOMP"), [&] {
        // The blocking choice as the settings keep it.
        static const char* const textes[5] = {"0\\    pas de verrouillage", "2\\   deverrouillage zone 1",
                                              "3\\    deverrouillage zones 1 et 2",
                                              "4\\    deverrouillage zones 1, 2 et 3", "1\\    verrouillage general"};
        // The stored choice is not the printed code: 1, 2 and 3 print as 2, 3 and 4, and 4, the
        // general blocking, prints as 1. Anything outside 1 to 4 falls back to entry 0, no
        // blocking, which also keeps the index within textes.
        const int v = r.zonesVerrouillees >= 1 && r.zonesVerrouillees <= 4 ? r.zonesVerrouillees : 0;
        return QString::fromUtf8(textes[v]);
    });
    // Here and for VERRTEL just below, -1 alone counts as blocking; any other value prints the 0
    // line.
    Parametre(20, QStringLiteral("**VERETEL"), [&] {
        return r.verrouillageEmission == -1 ? QStringLiteral("1\\    verrouillage emission teleaction sur pompage")
                                            : QStringLiteral("0\\    non verrouillage emission teleaction sur pompage");
    });
    Parametre(20, QStringLiteral("**VERRTEL"), [&] {
        return r.verrouillageReception == -1 ? QStringLiteral("1\\    verrouillage reception teleaction sur pompage")
                                             : QStringLiteral("0\\    non verrouillage reception teleaction sur pompage");
    });
    const QString cinq = QStringLiteral("     : ");
    // The option's text already holds one backslash after the replacement, and the fixed
    // explanation adds a second: "A     : b" gives "A\b\verrouillage...".
    Parametre(20, QStringLiteral("**VERWI"), [&] {
        return Option(ListePXLN::VerrWI, 10, cinq, barre) + QStringLiteral("\\verrouillage du mode weak infeed sur pompage");
    });
    Parametre(20, QStringLiteral("**Z1IND"), [&] {
        return Option(ListePXLN::Verr1, 11, cinq, barre) + QStringLiteral("\\zone 1 independante sur pompage");
    });
    Parametre(20, QStringLiteral("**SPIR"), [&] { return Deverrouillage(r.deverrouillageIo, r.seuilIo); });
    Parametre(20, QStringLiteral("**SPII"), [&] { return Deverrouillage(r.deverrouillageIi, r.seuilIi); });
    Parametre(20, QStringLiteral("**SPIF"), [&] { return Deverrouillage(r.deverrouillageIphase, r.seuilIphase); });
    // The listing takes the BT value of the band, whereas the table on page 2 shows it beside the
    // HT one.
    Parametre(20, QStringLiteral("**BDPOMP"), [&] {
        return Format(r.bandeAntipompageBT, QStringLiteral("#0.##")) + QStringLiteral("\\    bande de pompage en #W");
    });
    Parametre(20, QStringLiteral("**TEMPO"), [&] {
        return General(r.tempoDeverrouillage) + QStringLiteral("\\    temporisation de deverrouillage sur pompage en ms");
    });
    Espacer(2);
    Parametre(10, QStringLiteral("*REDUC"), [&] {
        return r.reducteurCapacitif == 0 ? QStringLiteral("0\\    reducteur de type inductif")
                                         : QStringLiteral("1\\    reducteur de type capacitif");
    });
    Section(10, QStringLiteral("*ZONE"), QStringLiteral("\\acquistion des zones de surveillance"));
    // These are the percentages that the page 2 table gives in its last value column, not the
    // reactances in ohms.
    for (int i = 1; i <= 5; ++i)
        Parametre(20, QStringLiteral("**X%1").arg(i), [&] { return General(r.xZones[i]) + QStringLiteral("\\     en #%"); });
    Section(10, QStringLiteral("*RESI"), QStringLiteral("\\acquistion des resistances de boucle"));
    const QString parBoucle = QStringLiteral("\\    en #W/b.");
    // The four BT resistances appear with the fast measurement first (RMOR, RBIR), then the
    // classic one (RMOC, RBIC), the reverse of the order in ImprimerResistancesPXLN.
    Parametre(20, QStringLiteral("**RMOR"), [&] { return General(r.rmorBT) + parBoucle; });
    Parametre(20, QStringLiteral("**RBIR"), [&] { return General(r.rbirBT) + parBoucle; });
    Parametre(20, QStringLiteral("**RMOC"), [&] { return General(r.rmocBT) + parBoucle; });
    Parametre(20, QStringLiteral("**RBIC"), [&] { return General(r.rbicBT) + parBoucle; });
    Section(10, QStringLiteral("*FFUS"), QStringLiteral("\\acquisition des parametres de la fusion fusible"));
    // This delay is given in seconds, while the other delays of the listing are in milliseconds.
    Parametre(20, QStringLiteral("**TEMPO"), [&] { return General(e[18]) + QStringLiteral("\\    en s."); });
    Parametre(20, QStringLiteral("**ISEUIL"), [&] { return General(e[19]) + QStringLiteral("\\    In"); });
    Espacer(2);
    // Two settings share the line: the option chosen in element 12 and, after the tilde, its
    // current threshold from element 20.
    Parametre(10, QStringLiteral("*SEALIN"), [&] {
        return Option(ListePXLN::SEALIN, 12, court, barre) + QStringLiteral("~") + Format(e[20], QStringLiteral("0.0#")) +
               QStringLiteral("\\   In");
    });
    Espacer(2);
    Parametre(10, QStringLiteral("*VERRENC"), [&] { return Option(ListePXLN::VERRENC, 13, court, barre); });
    Section(10, QStringLiteral("*ENCLEN"), QStringLiteral("\\parametres d'enclenchement de la ligne"));
    Parametre(20, QStringLiteral("**ISEUIL"), [&] { return General(e[21]) + QStringLiteral("\\    In"); });
    // The listing's order is not that of the settings: ENCMONO reads element 22 and comes before
    // EMISSIO, which reads element 14.
    Parametre(20, QStringLiteral("**ENCMONO"), [&] { return Option(ListePXLN::ENCMONO, 22, court, barre); });
    Parametre(20, QStringLiteral("**EMISSIO"), [&] { return Option(ListePXLN::EMISSIO, 14, court, barre); });
}

} // namespace

// Gives the label of zones 1 to 5, where 4 and 5 are the downstream and upstream starting
// reactances. Any other number, such as 0 or 6, gives an empty text instead of reading outside the
// table.
QString LibelleZonePXLN(int zone)
{
    static const QString zones[6] = {QString(),
                                     QStringLiteral("Reactance de premiere zone"),
                                     QStringLiteral("Reactance de deuxieme zone"),
                                     QStringLiteral("Reactance de troisieme zone"),
                                     QStringLiteral("Reactance de mise en route aval"),
                                     QStringLiteral("Reactance de mise en route amont")};
    return zone >= 1 && zone <= 5 ? zones[zone] : QString();
}

// Prints the four loop resistances under two subtitles and ends with a blank line, so a caller can
// go straight on with its next rows. It counts four progress steps, one for each row printed
// through Ligne.
void ImprimerResistancesPXLN()
{
    const auto& r = reglagesPXLN;
    const QString boucle = QStringLiteral("/b.");
    ImprimerSousTitre(QStringLiteral("Resistance maximale detectable sur mesure classique"));
    Ligne(5, QStringLiteral("en monophase"), r.rmocBT, r.rmocHT, 0, boucle);
    Ligne(5, QStringLiteral("en biphase"), r.rbicBT, r.rbicHT, 0, boucle);
    ImprimerSousTitre(QStringLiteral("Resistance maximale detectable sur mesure rapide"));
    Ligne(5, QStringLiteral("en monophase"), r.rmorBT, r.rmorHT, 0, boucle);
    Ligne(5, QStringLiteral("en biphase"), r.rbirBT, r.rbirHT, 0, boucle);
    ImprimerLigneVide();
}

// Finds the text of a chosen option: parametresPXLN[element] holds the index of the choice and
// liste says which list it belongs to. element is not checked here, so it must be a valid
// position. An empty cherche returns the text as it stands.
QString TexteOptionPXLN(int liste, int element, const QString& cherche, const QString& remplacement)
{
    const int16_t i = vb::CInt(reglagesPXLN.parametresPXLN[element]);
    const QStringList& textes = TextesListePXLN(static_cast<ListePXLN>(liste));
    // An index outside the list gives an empty text, not a failure, so the parameter line still
    // prints with just the fixed part added by its caller.
    const QString texte = i >= 0 && i < textes.size() ? textes[i] : QString();
    return cherche.isEmpty() ? texte : Remplacer(texte, cherche, remplacement);
}

// Entry point of the report. Each inner list is one page, and page 2 takes two steps: the line
// characteristics first, then the table that continues below them.
void ImprimerReglagesPXLN()
{
    ImprimerPagesRapport({
        {{9, QStringLiteral("Page 1 : diagnostics"),
          [] {
              // The size is set when the page's step runs, not when the list of pages is built, so
              // it applies to the page being drawn; pages 3 and 4 choose size 10 in the same way.
              if (!impressionAnnulee) Printer().DefinirTaillePolice(8);
              ImprimerDiagnostics();
          }}},
        {EtapeCaracteristiquesLigne(), {17, QStringLiteral("Page 2 : reglages"), ImprimerTableau}},
        {{25, QStringLiteral("Page 3 : reglages"), ImprimerPage3}},
        {{20, QStringLiteral("Page 4 : reglages"), ImprimerPage4}},
    });
}
