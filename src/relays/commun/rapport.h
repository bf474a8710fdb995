// A model's settings report: its page sequence, the header of its settings table, and the rows
// besides the settings row of the printing framework (the ohm row, a delay or duration row, a plain
// text row, a bold heading, an empty line). Nothing prints once the user cancelled the job.
#pragma once
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// One stage of a page: the steps it announces to the progress bar, its stage text, what it prints.
struct EtapeRapport {
    int16_t etapes = 0;
    QString texte;
    std::function<void()> imprimer;
    // It prints settings: none when the study has none (MotifSansReglagesModele).
    bool reglages = true;
};
using PageRapport = std::vector<EtapeRapport>;

// The pages from page 1 (the plot's, already printed) on: each page's stages run only when the
// page is selected (PageAImprimer), and PasserPageSuivante comes between two pages whatever is
// selected. A study with no settings (a link kind its model proposes nothing for) prints the words
// that say why in the place of its first settings stage, and nothing after it.
void ImprimerPagesRapport(const std::vector<PageRapport>& pages);
// The usual stages: the diagnostics box of page 1, the line characteristics page 2 opens with.
EtapeRapport EtapeDiagnostics(int16_t etapes);
EtapeRapport EtapeCaracteristiquesLigne();

// The settings table's header: font size 10 in bold, at 1 mm below the top of cadreReglages,
// "Reglages" at column 0 then each heading right-aligned at its column; bold off, end of line.
void ImprimerEnTeteReglages(const std::vector<std::pair<int16_t, QString>>& titres);
// The headings "Valeurs BT", "Valeurs HT" and "Pourcentage" at columns 106, 134 and 163.
std::vector<std::pair<int16_t, QString>> TitresValeursPourcentage();

// A setting in ohms: its BT value, its HT value (BT x rapportImpedance) and, with `pourcentage`,
// the HT value as a share of xLigne. A row whose values cannot be computed (xLigne 0 for the
// percentage) is left out whole. Then `progression` steps of the bar.
void ImprimerLigneOhm(int16_t colonne, const QString& libelle, double valeurBT, const QString& unite,
                      bool pourcentage, int16_t progression = 0);
// A delay row in ms (ImprimerLigneDuree), then `progression` steps of the bar.
void ImprimerLigneTempo(const QString& libelle, int32_t millisecondes, int16_t progression = 0);

// The label in italics at column 0, the value in bold at column 95 in the plain number form, the unit
// in the normal font at column 105, then the end of the line.
void ImprimerLigneDuree(const QString& libelle, const QVariant& valeur, const QString& unite);
// A text at column 0 in the normal font, then the end of the line.
void ImprimerLigneTexte(const QString& texte);
// Prints a text at a column and ends the line; a text too long for the settings frame goes on, word
// by word, on the next lines at the same column instead of running past the frame.
void ImprimerTexteColonne(int16_t colonne, const QString& texte);
// A text at column 0 in bold, the end of the line, then an empty line.
void ImprimerTitreReglages(const QString& texte);
void ImprimerLigneVide();
// A superposed page's "Argument de la ligne" row: the angle in degrees, no HT column (a row that
// cannot be printed is left out), then one step of the bar.
void ImprimerLigneArgumentSuperpose(double degres);
// Printed in the place of the largest resistance detected at the far end when a fault there lies
// outside the start-up: there is none, and 0 would read as a setting.
inline const QString texteExtremiteHorsMiseEnRoute = QStringLiteral("aucune, bout de ligne hors de la mise en route");
// The plain number form of a printed number ("150", "0,5").
QString TexteNombre(const QVariant& valeur);
