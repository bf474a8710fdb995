// The start procedure, the study loop and the preparation of a study.
#pragma once
#include <cstdint>

// Fills the relay model tables, runs the study loop until the user quits; returns the exit code.
int Main();
void PreparerEtude();
void PreparerSuperposition();
// What a study computes of its line as it opens, before its settings form: its load case as its
// link allows it, then the silent pass of the line computation for each case (a stored link only).
// The superposition runs it for each poste.
void CalculerLigneDeLEtude();
// Non-zero: loads the current model's settings form hidden; 0: shows it modally.
void ChargerProtection(int16_t& chargerSeulement);
// A line found damaged at the opening and not confirmed yet: nothing may be proposed from it (said
// in words, naming the dialogs still to confirm); false when the study's line is its own.
bool PropositionRefusee();
// Says by its box's name that the load current of casSansZoneTransit gives the line no load area.
void SignalerCourantSansZoneTransit();
// A stored study in that state: its settings form loaded hidden, its list read as the form reads
// it, the load area and what needs it left out; its characteristic drawn when every zone is set.
void ChargerReglagesSansZoneTransit();
void RecalculerTransit();
// The load current of the study's case (modeReport) and its load area, which settles the case's
// coefficient: RecalculerTransit without the main window's options and plot.
void CalculerZoneDuCas();
// True when the user chose "&Annuler": the window must stay open.
bool DemanderSauvegarde();
void ChoisirPolice();
// Unloads the relay settings forms left loaded by the previous study, so that the next study
// initialises its form afresh.
void DechargerFormulairesReglages();
// Unloads every window that one study or one superposed poste loads for itself and may leave
// loaded (the settings forms, the network dialogs, the diagnostics), so that the next study loads
// each of them anew from its own records, as in a new run of the program.
void DechargerFenetresDeLEtude();
