// The RXAP pages of the study report: its checks on page 1, the line and the settings table on
// page 2. The caption of the variant and the rows shared with the superposed page are here too.
#pragma once
#include <QString>
#include <QVariant>
#include <cstdint>

// The report's caption of the variant the settings make; empty when no variant matches.
QString LegendeVarianteRXAP();

// Row pieces shared by both RXAP tables: the label in italics at column 0, a bold number at a
// column, " W" and its unit text (ending the line unless told).
void LibelleRXAP(const QString& texte);
void NombreRXAP(int16_t colonne, const QVariant& valeur);
void UniteRXAP(int16_t colonne, const QString& texte, bool finLigne = true);

void ImprimerReglagesRXAP();
