/*
 * Prints the EPAC settings report from reglagesEPAC, which the page procedures here read through a
 * const reference. The entry point at the end gives ImprimerPagesRapport a table of page steps,
 * and each step calls the small line helpers above it. The helpers share one Printer, whose bold,
 * italic, size and position stay as last set, so the order of the calls decides how each line
 * looks. They also share impressionAnnulee: once it is set the line helpers print nothing, while
 * the progress steps still run.
 */
#include "relays/epac/rapport_epac.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/format.h"
#include "plateforme/imprimante.h"
#include "plateforme/vb.h"
#include "plot/etat.h"
#include "print/etat.h"
#include "print/impression.h"
#include "relays/commun/rapport.h"
#include "relays/epac/etat.h"

using plateforme::Essayer;
using plateforme::FormaterNombre;
using plateforme::Printer;

namespace {

// Holds the letter W, not the ohm character. LigneOhm passes it apart from the unit suffix, "/b."
// or "/ph.".
const QString Ohm = QStringLiteral("W");

// A section title at column 20, ending its line.
void Titre(const QString& texte)
{
    // Tested before moving the column, so a cancelled report leaves the printer position
    // untouched.
    if (impressionAnnulee) return;
    AllerColonne(20);
    Printer().Imprimer(texte, true);
}

// Prints an empty text with a line end: it closes a line left open, or gives a blank line when the
// previous one is already closed.
void FinLigne()
{
    if (impressionAnnulee) return;
    Printer().Imprimer(QString(), true);
}

// Sets both attributes at once, so neither is inherited from the section before. The effect lasts
// until the next change, and there is no cancel test because nothing is printed.
void Police(bool gras, bool italique)
{
    Printer().DefinirGras(gras);
    Printer().DefinirItalique(italique);
}

// The option line of the code, none for a code without a text.
void Option(int code, std::initializer_list<std::pair<int, const char*>> textes)
{
    // Callers with a plain yes/no setting pass the constant 1 and a single entry for 1, after
    // testing the flag themselves, so fixed lines and coded choices share this cancel test and
    // layout.
    if (impressionAnnulee) return;
    for (const auto& [valeur, texte] : textes)
        if (valeur == code) {
            ImprimerSousTitre(QString::fromUtf8(texte));
            return;
        }
}

// Label at column 0, value at 105, unit at 120 ending the line.
void LigneValeur(const QString& libelle, double valeur, const QString& motif, const QString& unite)
{
    // Does not advance the progress, unlike LigneOhm; callers add their own steps where they want
    // one.
    if (impressionAnnulee) return;
    auto& p = Printer();
    AllerColonne(0);
    p.Imprimer(libelle, false);
    AllerColonne(105);
    p.Imprimer(FormaterNombre(valeur, motif), false);
    AllerColonne(120);
    p.Imprimer(unite, true);
}

// A row of resistances or reactances with no percentage.
void LigneOhm(int16_t colonne, const QString& libelle, double bt, double ht, const QString& unite)
{
    if (!impressionAnnulee)
        Essayer([&] { ImprimerLigneReglage(colonne, libelle, bt, ht, 0, Ohm, unite); });
    // Outside the cancel test and the Essayer block, so a skipped row still counts. Callers must
    // not add a step of their own for the row.
    AvancerProgression(1);
}

// The size is set before the shared diagnostics are printed and is not restored here;
// ImprimerAutresReglages sets its own size of 10.
void ImprimerDiagnosticsEPAC()
{
    Printer().DefinirTaillePolice(8);
    ImprimerDiagnostics();
}

// Prints resistances from stored BT and HT fields, but works out the HT reactances on the spot. It
// sets no vertical start position, as it follows the line characteristics step on the same page.
void ImprimerImpedances()
{
    const auto& r = reglagesEPAC;
    // Used for the reactances only: with a ratio of 4, a BT reactance of 2.5 prints as 2.5 and 10.
    // The HT resistances are printed as stored, so they must already match the ratio.
    const double k = rapportImpedance;
    ImprimerEnTeteReglages({{106, QStringLiteral("Valeurs BT")}, {134, QStringLiteral("Valeurs HT")}});
    FinLigne();
    ImprimerRectangle(cadreReglages);
    FinLigne();
    FinLigne();
    if (!impressionAnnulee) {
        AllerColonne(20);
        Printer().Imprimer(QStringLiteral("Reglages d'impedance"), true);
    }
    FinLigne();
    const QString b = QStringLiteral("/b."), ph = QStringLiteral("/ph.");
    if (!impressionAnnulee) ImprimerSousTitre(QStringLiteral("Resistance maximale detectable sur mesure classique"));
    AvancerProgression(1);
    LigneOhm(5, QStringLiteral("en monophase"), r.rmocBT, r.rmocHT, b);
    LigneOhm(5, QStringLiteral("en biphase"), r.rbicBT, r.rbicHT, b);
    FinLigne();
    if (!impressionAnnulee) ImprimerSousTitre(QStringLiteral("Resistance maximale detectable sur mesure rapide"));
    AvancerProgression(1);
    LigneOhm(5, QStringLiteral("en monophase"), r.rmorBT, r.rmorHT, b);
    LigneOhm(5, QStringLiteral("en biphase"), r.rbirBT, r.rbirHT, b);
    FinLigne();
    // The empty first entry lets the same index, 1 to 5, serve both this table and xZones.
    const char* zones[] = {"", "Reactance de premiere zone", "Reactance de deuxieme zone",
                           "Reactance de troisieme zone", "Reactance de mise en route aval",
                           "Reactance de mise en route amont"};
    for (int i = 1; i <= 5; ++i) {
        // A blank line separates the three zones from the two starting reaches, indices 4 and 5.
        if (i == 4) FinLigne();
        LigneOhm(0, QString::fromUtf8(zones[i]), r.xZones[i], k * r.xZones[i], ph);
    }
    FinLigne();
    // The lines below use the printer directly, without the helpers' cancel test. Leaving here
    // loses no progress, since every step of this page has already been counted.
    if (impressionAnnulee) return;
    auto& p = Printer();
    AllerColonne(0);
    p.Imprimer(QStringLiteral("Rapport R/X en premiere zone sur mesure classique"), false);
    AllerColonne(105);
    // The ratio uses BT values: a resistance of 6 and a reactance of 4 give 1.5. The first zone
    // reactance is the divisor, so the division runs inside Essayer together with its printing,
    // while the line end stays outside.
    Essayer([&] { p.Imprimer(FormaterNombre(vb::Diviser(r.rmocBT, r.xZones[1]), QStringLiteral("0.##")), false); });
    p.Imprimer(QString(), true);
}

// Each section sets its font, prints a title, then prints its options or values. Sections change
// only the attributes they need, so moving one can alter the look of the next.
void ImprimerAutresReglages()
{
    const auto& r = reglagesEPAC;
    auto& p = Printer();
    ImprimerRectangle(cadreReglagesPleinePage);
    p.DefinirTaillePolice(10);
    // Places the text just below a frame line, as nothing has been printed on this page before it.
    p.CurrentY = cadreLigne[2] + uniteImpression;

    Police(true, false);
    Titre(QStringLiteral("Type de declenchement"));
    Police(false, true);
    // This flag comes from outside the EPAC settings. Its progress step is counted only when the
    // line applies.
    if (ligneTroisBouts != 0) {
        Option(1, {{1, "presence d'un piquage"}});
        AvancerProgression(1);
    }
    Option(r.declenchementMonophase, {{0, "declenchement triphase pour tous les stades"},
                                      {1, "declenchement monophase pour le premier stade"},
                                      {2, "declenchement monophase pour les stades 1 et 2"}});
    AvancerProgression(1);

    Police(true, false);
    FinLigne();
    Titre(QStringLiteral("Choix du systeme de teleaction"));
    Police(false, true);
    Option(r.typeTeleaction, {{1, "pas de teleaction"},
                              {2, "portee reduite et autorisation"},
                              {3, "portee etendue et autorisation"},
                              {4, "portee reduite et acceleration"},
                              {5, "portee reduite et verrouillage"},
                              {6, "portee etendue et verrouillage"}});
    AvancerProgression(1);

    Police(true, false);
    FinLigne();
    Titre(QStringLiteral("Type d'emission du signal de teleaction"));
    Police(false, true);
    // The codes are zone numbers and are not contiguous: 3 or 4 would print no line.
    Option(r.zoneSignal, {{1, "emission de la teleaction sur zone 1"},
                          {2, "emission de la teleaction sur zone 2"},
                          {5, "emission de la teleaction sur zone 5 (amont)"}});
    AvancerProgression(1);

    Police(true, false);
    FinLigne();
    Titre(QStringLiteral("Deverrouillage ou prise en compte de la porteuse"));
    Police(false, true);
    Option(r.porteuseHF, {{1, "ni deverrouillage, ni prise en compte de la porteuse"},
                          {2, "deverrouillage"},
                          {3, "prise en compte de la porteuse"}});
    FinLigne();
    AvancerProgression(1);
    // Not the same field as the similarly worded delay under the miscellaneous parameters, which
    // is tempoProlongationVerrouillageAmont.
    LigneValeur(QStringLiteral("prolongation du verrouillage amont"), r.prolongationVerrouillageAmont,
                QStringLiteral("##0"), QStringLiteral("ms"));
    FinLigne();
    AvancerProgression(1);

    Police(true, false);
    // When the mode is off, its options and voltage threshold are left out even if they hold
    // values. The bold set above is then simply set again for the next title.
    if (r.activationSourceFaible != 0) {
        Titre(QStringLiteral("Activation du mode source faible"));
        Police(false, true);
        if (r.verrouillageSourceFaiblePompage != 0) {
            Option(1, {{1, "verrouillage sur pompage"}});
            AvancerProgression(1);
        }
        if (r.confirmationManqueTension != 0) {
            Option(1, {{1, "confirmation par manque de tension"}});
            AvancerProgression(1);
        }
        LigneValeur(QStringLiteral("seuil manque de tension"), r.seuilManqueTension, QStringLiteral("0.##"),
                    QStringLiteral("Vn"));
        if (!impressionAnnulee) AllerColonne(0);
        // Code 3 means three-phase tripping; there is no text for 2.
        Option(r.declenchementSourceFaible,
               {{0, "pas de declenchement"}, {1, "declenchement monophase"}, {3, "declenchement triphase"}});
    }
    AvancerProgression(1);
    FinLigne();

    Police(true, false);
    Titre(QStringLiteral("Autres parametres"));
    if (!impressionAnnulee) AllerColonne(0);
    // Italics are already off since the title, so the values below print upright.
    p.DefinirGras(false);
    LigneValeur(QStringLiteral("detection de seuil Io et Ii"), r.seuilDetectionIoIi, QStringLiteral("0.##"),
                QStringLiteral("In"));
    LigneValeur(QStringLiteral("temporisation de l'alarme fusion fusible"), r.tempoAlarmeFusionFusible,
                QStringLiteral("0"), QStringLiteral("s"));
    // The current threshold is printed only when holding is enabled, as it has no use otherwise.
    if (r.maintienDeclenchement != 0) {
        Option(1, {{1, "maintien du declenchement par presence de courant"}});
        AvancerProgression(1);
        LigneValeur(QStringLiteral("Seuil de courant pour le maintien"), r.seuilCourantMaintien,
                    QStringLiteral("0.##"), QStringLiteral("In"));
    }
    LigneValeur(QStringLiteral("Seuil d'enclenchement sur defaut"), r.seuilEnclenchementDefaut, QStringLiteral("0.##"),
                QStringLiteral("In"));
    LigneValeur(QStringLiteral("Temporisation de prolongation de verrouillage amont"),
                r.tempoProlongationVerrouillageAmont, QStringLiteral("##0"), QStringLiteral("ms"));
    // From 2 upwards the code equals the stage: 2 gives T2, 4 gives T4. Code 1 means no blocking.
    Option(r.verrouillageReenclencheur, {{1, "pas de verrouillage du reenclencheur"},
                                         {2, "verrouillage du reenclencheur a T2"},
                                         {3, "verrouillage du reenclencheur a T3"},
                                         {4, "verrouillage du reenclencheur a T4"}});
    AvancerProgression(1);
    FinLigne();

    p.DefinirGras(true);
    Titre(QStringLiteral("Parametres d'antipompage"));
    FinLigne();
    p.DefinirGras(false);
    LigneOhm(0, QStringLiteral("Largeur de bande d'antipompage"), r.bandeAntipompageBT, r.bandeAntipompageHT,
             QStringLiteral("/ph."));
    LigneValeur(QStringLiteral("Temporisation de deverrouillage sur pompage"), r.tempoDeverrouillage,
                QStringLiteral("###0"), QStringLiteral("ms"));
    p.DefinirItalique(true);
    if (r.independancePremiereZone != 0) Option(1, {{1, "premiere zone independante"}});
    if (r.blocageEmission != 0) Option(1, {{1, "blocage emission teleaction"}});
    if (r.blocageReception != 0) Option(1, {{1, "blocage reception teleaction"}});
    AvancerProgression(1);
    // Each unblocking line keeps the italics left by the lines before it.
    auto deverrouillage = [&](int16_t actif, const QString& ligne, const QString& libelle, double seuil,
                              const QString& unite) {
        // An inactive threshold returns before italics are switched off. An active one prints its
        // heading in the current style and its value upright, which is why the caller restores
        // italics before the next call.
        if (actif == 0 || impressionAnnulee) return;
        AllerColonne(0);
        p.Imprimer(ligne, true);
        p.DefinirItalique(false);
        LigneValeur(libelle, seuil, QStringLiteral("#0"), unite);
    };
    deverrouillage(r.deverrouillageIr, QStringLiteral("deverrouillage sur seuil de courant Ir"),
                   QStringLiteral("coefficient kr du seuil Ir"), r.seuilIr, QStringLiteral("%"));
    p.DefinirItalique(true);
    deverrouillage(r.deverrouillageIphase, QStringLiteral("deverrouillage sur seuil de courant Imax"),
                   QStringLiteral("seuil Imax de deverrouillage"), r.seuilIphase, QStringLiteral("In"));
    p.DefinirItalique(true);
    deverrouillage(r.deverrouillageIi, QStringLiteral("deverrouillage sur seuil de courant Ii"),
                   QStringLiteral("coefficient ki du seuil Ii"), r.seuilIi, QStringLiteral("%"));
    // Needed because the last unblocking call may have returned early with italics still on.
    p.DefinirItalique(false);
    // Each blocking programme prints what the form shows for it.
    Option(r.zonesVerrouillees, {{0, "aucune zone n'est verrouillee"},
                                 {1, "premiere zone non verrouillee"},
                                 {2, "zones 1 et 2 non verrouillees"},
                                 {3, "zones 1, 2, et 3 non verrouillees"},
                                 {4, "toutes les zones sont verrouillees"}});
    FinLigne();
    AvancerProgression(1);

    p.DefinirGras(true);
    Titre(QStringLiteral("Temporisations"));
    FinLigne();
    if (!impressionAnnulee) AllerColonne(0);
    p.DefinirGras(false);
    const char* stades[] = {"", "1er", "2eme", "3eme", "4eme", "5eme"};
    for (int i = 1; i <= 5; ++i) {
        LigneValeur(QStringLiteral("Temporisation %1 stade").arg(QString::fromUtf8(stades[i])), r.temporisations[i],
                    QStringLiteral("0"), QStringLiteral("ms"));
        // The fifth delay adds no step. This page thus makes 14 fixed steps, plus up to 4 for
        // optional lines (tee, two weak source options, trip holding), reaching at most the 18
        // declared for it.
        if (i <= 4) AvancerProgression(1);
    }
}

} // namespace

void ImprimerReglagesEPAC()
{
    // The number in each entry goes with the steps its procedure makes: 11 for the impedances is 2
    // headings, 4 resistance rows and 5 reactance rows. Adding or removing a progress step means
    // changing it too. The second page holds two steps, printed in that order.
    ImprimerPagesRapport({
        {{6, QStringLiteral("Page 1 : diagnostics"), ImprimerDiagnosticsEPAC}},
        {EtapeCaracteristiquesLigne(), {11, QStringLiteral("Page 2 : reglages"), ImprimerImpedances}},
        {{18, QStringLiteral("Page 3 : reglages"), ImprimerAutresReglages}},
    });
}
