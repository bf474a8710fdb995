/*
 * Prints a settings report by walking pages made of stages, each stage being a callback with its
 * progress text. The row helpers write at the printer's current position, so their order on paper
 * is their order of call, and they restore the italic or bold they set. Most of them test
 * impressionAnnulee before touching the printer. Rows that compute values run under Essayer, with
 * the progress step kept outside it so that the bar advances even when a row is dropped.
 */
#include "relays/commun/rapport.h"
#include "data/etat.h"
#include "data/reglagesmodeles.h"
#include "plateforme/format.h"
#include "plateforme/imprimante.h"
#include "print/etat.h"
#include "print/impression.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"
#include "plot/etat.h"
#include <QLocale>
#include <algorithm>
#include <cmath>

using plateforme::Printer;

QString TexteNombre(const QVariant& valeur)
{
    // A value that could not be computed prints blank, never "inf" nor "nan".
    bool nombre = false;
    const double v = valeur.toDouble(&nombre);
    // Strings are exempt: a text that happens to read as a non-finite number is still handed on as
    // text.
    if (nombre && valeur.typeId() != QMetaType::QString && !std::isfinite(v)) return QString();
    // A Single prints with the seven digits it holds.
    if (valeur.typeId() == QMetaType::Float) {
        // Widening a float to double exposes digits it never held (0.1 becomes 0.10000000149), and
        // seven significant digits hide them again. The locale also groups thousands, so the
        // separator is taken out afterwards.
        QString s = QLocale().toString(static_cast<double>(valeur.toFloat()), 'g', 7);
        s.remove(QLocale().groupSeparator());
        return s;
    }
    return plateforme::FormaterNombre(valeur, QString());
}

void ImprimerLigneDuree(const QString& libelle, const QVariant& valeur, const QString& unite)
{
    if (impressionAnnulee) return;
    auto& p = Printer();
    AllerColonne(0);
    p.DefinirItalique(true);
    p.Imprimer(libelle, false);
    p.DefinirItalique(false);
    AllerColonne(95);
    p.DefinirGras(true);
    p.Imprimer(TexteNombre(valeur), false);
    p.DefinirGras(false);
    // A number that reaches the unit's column keeps its space before the unit (32000 ms).
    const double finNombre = p.CurrentX;
    AllerColonne(105);
    p.CurrentX = std::max(p.CurrentX, finNombre + p.TextWidth(" "));
    p.Imprimer(unite, true);
}

void ImprimerLigneTexte(const QString& texte)
{
    if (impressionAnnulee) return;
    AllerColonne(0);
    Printer().Imprimer(texte, true);
}

void ImprimerTexteColonne(int16_t colonne, const QString& texte)
{
    if (impressionAnnulee) return;
    auto& p = Printer();
    // The right limit is the frame's left edge plus its width, less one uniteImpression of margin.
    const double droite = cadreReglages[1] + cadreReglages[3] - uniteImpression;
    QString ligne;
    for (const QString& mot : texte.split(' ')) {
        const QString essai = ligne.isEmpty() ? mot : ligne + ' ' + mot;
        // A line is flushed only when it already holds something, so a single word wider than the
        // frame gets a line of its own and runs over instead of looping or vanishing. Widths are
        // measured in the font current at the call.
        if (!ligne.isEmpty() && PositionColonne(colonne) + p.TextWidth(essai) > droite) {
            AllerColonne(colonne);
            p.Imprimer(ligne, true);
            ligne = mot;
        } else {
            ligne = essai;
        }
    }
    // The last line is still pending when the loop ends; an empty text also arrives here and
    // prints one empty line.
    AllerColonne(colonne);
    p.Imprimer(ligne, true);
}

void ImprimerTitreReglages(const QString& texte)
{
    if (impressionAnnulee) return;
    auto& p = Printer();
    AllerColonne(0);
    p.DefinirGras(true);
    p.Imprimer(texte, true);
    p.DefinirGras(false);
    p.Imprimer(QString(), true);
}

void ImprimerLigneVide()
{
    if (impressionAnnulee) return;
    Printer().Imprimer(QString(), true);
}

void ImprimerLigneArgumentSuperpose(double degres)
{
    plateforme::Essayer([&] {
        ImprimerLigneReglageSansHT(0, QStringLiteral("Argument de la ligne"), degres, QStringLiteral("  °"), QString());
    });
    AvancerProgression(1);
}

void ImprimerPagesRapport(const std::vector<PageRapport>& pages)
{
    // An empty motif means the study has settings and every stage of a selected page runs.
    const QString motif = MotifSansReglagesModele(typeProtection);
    bool dit = false;
    for (std::size_t i = 0; i < pages.size() && !dit; ++i) {
        // The page is advanced before the selection test, so an unselected page still counts and
        // the following ones keep their rank.
        if (i > 0) PasserPageSuivante();
        if (!PageAImprimer()) continue;
        for (const EtapeRapport& e : pages[i]) {
            if (!motif.isEmpty() && e.reglages) {
                if (!dit) {
                    ImprimerLigneVide();
                    ImprimerTexteColonne(0, QString::fromUtf8("Réglages non imprimés : ") + motif);
                }
                // This ends the walk over pages, not over the stages of this one: a later stage
                // here with reglages false still runs. As an unselected page never reaches this
                // point, the words go to the first selected page that has a settings stage.
                dit = true;
                continue;
            }
            DemarrerProgression(e.etapes, e.texte);
            if (e.imprimer) e.imprimer();
        }
    }
}

EtapeRapport EtapeDiagnostics(int16_t etapes)
{
    // With reglages false this stage prints even for a study without settings.
    return {etapes, QStringLiteral("Page 1 : diagnostics"), [] { ImprimerDiagnostics(); }, false};
}

EtapeRapport EtapeCaracteristiquesLigne()
{
    return {13, QStringLiteral("Page 2 : Ligne"), [] { ImprimerCaracteristiquesLigne(); }, false};
}

void ImprimerEnTeteReglages(const std::vector<std::pair<int16_t, QString>>& titres)
{
    if (impressionAnnulee) return;
    auto& p = Printer();
    p.DefinirTaillePolice(10);
    p.DefinirGras(true);
    p.CurrentY = cadreReglages[2] + uniteImpression;
    AllerColonne(0);
    p.Imprimer(QStringLiteral("Reglages"), false);
    for (const auto& [colonne, titre] : titres) {
        AllerColonne(colonne);
        ImprimerNombreAligne(titre);
    }
    p.DefinirGras(false);
    p.Imprimer(QString(), true);
}

std::vector<std::pair<int16_t, QString>> TitresValeursPourcentage()
{
    return {
        {106, QStringLiteral("Valeurs BT")}, {134, QStringLiteral("Valeurs HT")}, {163, QStringLiteral("Pourcentage")}};
}

void ImprimerLigneOhm(int16_t colonne, const QString& libelle, double valeurBT, const QString& unite, bool pourcentage,
                      int16_t progression)
{
    plateforme::Essayer([&] {
        // Both values are computed before anything is printed, so an error leaves no half-written
        // row. For BT 2, rapportImpedance 5 and xLigne 20: HT 10, percentage 50.
        const double ht = vb::Verifier(valeurBT * rapportImpedance);
        const double pct = pourcentage ? vb::Diviser(ht * 100, xLigne) : 0;
        ImprimerLigneReglage(colonne, libelle, valeurBT, ht, pct, QStringLiteral("W"), unite);
    });
    if (progression > 0) AvancerProgression(progression);
}

void ImprimerLigneTempo(const QString& libelle, int32_t millisecondes, int16_t progression)
{
    ImprimerLigneDuree(libelle, QVariant(millisecondes), QStringLiteral("ms"));
    if (progression > 0) AvancerProgression(progression);
}
