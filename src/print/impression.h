// Print jobs, progress, page frames and headers, plot replay, report rows and the common pages.
// Every routine prints on plateforme::Printer() in millimetres and does nothing more once the
// user cancelled (impressionAnnulee), except where said.
#pragma once
#include <cmath>
#include "print/etat.h"
#include <QString>
#include <QVariant>
#include <cstdint>

// ---- print jobs ----
void ImprimerEtude();
void ImprimerEtudeSuperposition();

// ---- progress and page selection ----
void DemarrerProgression(int16_t nbEtapes, const QString& texte);
void AvancerProgression(int16_t n);
void PositionnerProgression(int16_t n);
void ArreterProgression();
bool PageAImprimer();

// Where the progress figure and stage text are shown (the main window's print panel).
// Without one, the figure is kept here only.
struct AffichageProgression {
    virtual ~AffichageProgression() = default;
    virtual QString TexteBarre() const = 0;         // printbar
    virtual void DefinirBarre(const QString& t) = 0;
    virtual void DefinirEtape(const QString& t) = 0; // printstatus
};
inline AffichageProgression* affichageProgression = nullptr;
QString TexteBarreProgression();  // what printbar shows
QString TexteEtapeProgression();  // what printstatus shows

// ---- page layout, frames, headers and page passage ----
int16_t MargeGauche();
int16_t MargeHaute();
void CalculerMiseEnPageEtude();
void CalculerMiseEnPageSuperposition();
void ImprimerRectangle(const Cadre& cadre);
void ImprimerLogo();
void PasserPageSuivante();
void ImprimerEnTete();
void ImprimerEnTeteSuperposition();
void ImprimerCadrePage();
void ImprimerCadrePageSuperposition();

// ---- plot replay ----
void ImprimerTrace();
void ImprimerTraceSuperposition();

// ---- report rows and text markup ----
int32_t PositionColonne(int16_t colonne);
void AllerColonne(int16_t colonne);
// The text from column 0, cut between words into lines that end before x = droite.
void ImprimerTexteCoupe(const QString& texte, double droite);
void ImprimerGras(const QVariant& valeur);
void ImprimerSymbole(const QString& texte);
// A number whose integer part is wider than the room left of its alignment point never starts left
// of `gauche` (the text before it): it pushes the rest of the row to the right instead.
void ImprimerNombreAligne(const QVariant& valeur, double gauche = -HUGE_VAL);
void ImprimerPourcentageXL(double pourcentage);
void ImprimerUnite(const QString& uniteSymbole, const QString& uniteTexte, int16_t colonne);
void ImprimerLigneReglage(int16_t colonne, const QString& libelle, double valeurBT, double valeurHT,
                          double pourcentage, const QString& uniteSymbole, const QString& uniteTexte);
// A settings row whose value has no HT counterpart (an angle): the unit beside the value only.
void ImprimerLigneReglageSansHT(int16_t colonne, const QString& libelle, double valeur, const QString& uniteSymbole,
                                const QString& uniteTexte);
void ImprimerLigneFormule(int16_t colonne, const QString& libelle, const QString& formule);
void ImprimerTexteBalise(const QString& texte);
void SauterDemiInterligne();
void ImprimerSousTitre(const QString& texte);

// ---- common pages ----
void ImprimerCaracteristiquesLigne();
void ImprimerDiagnostics();
