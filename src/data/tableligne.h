// The line record of the link (table Ligne) and the line-record variables of src/etude/etat_ligne.h.
#pragma once
#include <QString>
#include <QVariantList>

void AjouterLigne();
// False when the record could not be read (the line values are then left as they were). A column
// whose value cannot be read gives its variable a new record's value and is noted in
// colonnesLigneIllisibles.
bool LireLigne();
// "Valeurs de la ligne illisibles : XL0, Up ; ..." for the columns LireLigne could not read; empty
// when it read them all.
QString TexteLigneIllisible();
// Its first part: "Valeurs de la ligne illisibles : XL0, Up".
QString ValeursLigneIllisibles();
// The words that name the column's value, as its box and page name it ("Ittri": "Admettant un cycle
// de réenclenchement triphasé (Intensités Transit)").
QString LibelleLigne(const QString& colonne);
// "Admettant un cycle de réenclenchement triphasé (Intensités Transit) : la zone de transit de la
// ligne ne peut pas être calculée (5000)" for the case of casSansZoneTransit; empty when none.
QString TexteSansZoneTransit();
// On a plant link, a group power stored as 0: "Puissance maximale du groupe (Impédances Puissance)
// nulle : la zone de transit est calculée pour 1 MW, 0 gardé" (2 MVA for the apparent one), each
// joined by " ; "; empty when neither is 0. What the area gives is then not written back.
QString TextePuissancesGroupeNulles();
// The same for a plant link whose load area cannot be built with the group's powers `pmax` and
// `smax` as the study holds them: named by the voltage level when it has no spread, else by the powers.
QString TexteCentraleSansZoneTransit(float pmax, float smax);
// What the print adds to those words.
inline const QString suiteSansZoneTransit = QString::fromUtf8(" ; les contrôles de la zone de transit ne sont pas faits");
// "Valeurs de la ligne nulles : tension du primaire (TC et TT) ; 63 kV proposés, ..." for the
// columns of colonnesLigneNulles; empty when there are none.
QString TexteLigneNulle();
// The stored section R and X below zero, with the value the computation takes instead; empty when none.
QString TexteLigneRelevee();
// Whether the line record read holds a line: a section with a length or an impedance. A record as
// the link's creation wrote it holds none.
bool LigneSaisie();
// The study's line is the one the user gave: not a line found damaged at the opening (ligneAConfirmer)
// whose network dialogs are not both confirmed yet.
bool LigneConfirmee();
// The dialogs whose "&OK" the line found damaged still waits for ("les Options Réseau et les Valeurs
// Réseau"); empty once it is confirmed.
QString DialoguesLigneAConfirmer();
// False when the row could not be written (a save then rolls back).
bool EcrireLigne();
// The values EcrireLigne would write, column by column.
QVariantList ValeursLigne();
// Whether a variable is one the line record holds (a model's value list stores some of them too).
bool EstVariableLigne(const void* variable);
