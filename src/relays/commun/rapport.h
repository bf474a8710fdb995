// The rows of a settings report page besides the settings row of the printing framework: a delay
// or duration row, a plain text row, a bold heading, an empty line. Nothing prints once the user
// cancelled the job.
#pragma once
#include <QString>
#include <QVariant>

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
// The plain number form of a printed number ("150", "0,5").
QString TexteNombre(const QVariant& valeur);
