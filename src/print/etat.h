// Print state, print options, page layout and the diagnostics arrays. Flags hold -1 (true) or 0.
#pragma once
#include <array>
#include <cstdint>

// A page-layout rectangle in millimetres on the printer: [1] x, [2] y of the top left corner,
// [3] width, [4] height ([0] unused).
using Cadre = std::array<double, 5>;

// Cancellation and progress of a print job.
inline int16_t impressionAnnulee = 0;  // Escape pressed during the print
inline int16_t progressionActive = 0;  // a print job is running its stages
inline double pasProgression = 0;      // per cent per step of the current stage
inline int16_t numeroPage = 0;         // logical number of the report page being printed

// Print options, kept in section Impression of MORV.INI.
inline int16_t nombreCopies = 0;                      // 0 (never set) counts as 1
inline std::array<int16_t, 3> partiesImpression{};   // 0 plot + diagnostics, 1 line, 2 settings
inline int16_t impressionNoir = 0;                    // every plot element in black
inline int16_t impressionSansPointilles = 0;          // every plot element in solid lines

// Page layout of the current copy.
inline Cadre cadrePage{};
inline Cadre cadreEnTete{};
inline Cadre cadreTitreProtection{};
inline Cadre fenetreTraceImprimee{};
inline Cadre cadreDiagnostics{};
inline Cadre cadreLigne{};
inline Cadre cadreReglages{};
inline Cadre cadreReglagesPleinePage{};

// True once a selected page was left since the current sheet was begun.
inline bool pageUtilisee = false;
// Left margin kept for the study (see margeCalculeeEtude).
inline int16_t margeGaucheEtude = 0;

// Diagnostics window shown (-1) or not.
inline int16_t diagnosticsAffiches = 0;
// Setting checks written by the relay forms: slot i failed when -1; its limit in ohms HT.
inline std::array<int16_t, 101> drapeauxDiagnostic{};
inline std::array<double, 101> valeursDiagnostic{};
// -1 once the relay's checks ran on this study's line as last computed: until then the arrays say
// nothing of it (they may hold another study's checks) and no check counts as passed.
inline int16_t reglagesVerifies = 0;
