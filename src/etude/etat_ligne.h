// The line record of the study, the line as seen by the relay and the network values.
// Impedances in primary ohms, voltages in kV, currents in A. Section arrays are indexed 1 to 3.
#pragma once
#include <QString>
#include <array>
#include <cstdint>

using TableTroncons = std::array<double, 4>; // element 0 unused

// Stored fields (table Ligne).
inline int16_t typeLigne = 0;          // Tl: 0 simple, 1 double, 2 double sur une partie, 3 trois extrémités
inline int16_t ligneLongue = 0;        // -1 long line; the column lc holds its negation
inline int16_t cableDeGarde = 0;       // cdg
inline int16_t typeLiaison = 0;        // alim: 0 interconnexion, 1 centrale côté relais, 2 poste côté relais, 3 client
inline int32_t tensionPrimaire = 0;    // Up (kV)
inline int32_t courantPrimaireTC = 0;  // Ip (A)
inline double courantCourtCircuit = 0; // Icc (kA)
inline float XAM = 0, XAV = 0, XAZ = 0;
inline float X1PB = 0;
inline float Pmax = 0, Smax = 0;
inline double Itmono = 0, Ittri = 0, Itmax = 0;
inline TableTroncons XL{}, RL{}, ZL{}, PHI{}, Longueur{};
inline TableTroncons Xd{}, Rd{}, Xo{}, Ro{}, zo{}, phio{}, ko{}, ako{};
inline double kom = 0;
inline int16_t positionProtection = 0; // pp: 0 A, 1 B, 2 C
inline int16_t iccDisponibles = 0;     // cc

// Three-ended currents (A HT): ICC + seeing end + leg + M/T, IPC + seeing end + faulted end + M/T.
inline double ICCACM = 0, ICCACT = 0, ICCBCM = 0, ICCBCT = 0, ICCABM = 0, ICCABT = 0, ICCCBM = 0, ICCCBT = 0;
inline double IPCACM = 0, IPCACT = 0, IPCBCM = 0, IPCBCT = 0, IPCBAM = 0, IPCBAT = 0, IPCCAM = 0, IPCCAT = 0;
inline double IPCCBM = 0, IPCCBT = 0, IPCABM = 0, IPCABT = 0;

inline double Xprim1 = 0, Xprim2 = 0, Xprim3 = 0;
inline double CRm = 0, CRt = 0;
inline double XLA = 0, XLD = 0;
inline int32_t UnA = 0;
inline double XSmini = 0, XS = 0;
inline double ItA = 0, ItB = 0, ItC = 0;
inline std::array<int16_t, 4> ordreExtremites{0, 1, 2, 3}; // Ex1..Ex3: end reached by section i
inline double itclient = 0;

// Study fields that are not columns of table Ligne.
inline float courantSecondaireTC = 0;
inline double rapportTT = 0, rapportTC = 0, rapportImpedance = 0;
inline float xTransfoAmont = 0, xTransfoAval = 0, xTransfoTiers = 0;
inline double transitCourant = 0;
inline int16_t modeReport = 0; // 0 report triphasé, 1 report monophasé, 2 transit maximal
inline double coefficientReport = 0;
inline double coefficientReportCalcule = 0;
inline double transitTroisBouts = 0;
inline double conserverGuide = 0; // -1 (to the nearest whole number) keeps Xprim1..Xprim3
inline QString resultatMonophase, resultatTriphase;
inline int16_t troisExtremitesActives = 0;
inline int16_t extremiteAPassive = 0, extremiteBPassive = 0, extremiteCPassive = 0;
inline int16_t preparerReport = 0;
inline int16_t ligneTroisBouts = 0;
// -1 once the line computation of the study went through to its end, 0 while it is to be done or
// after it stopped.
inline int16_t ligneCalculee = 0;
// The load case (0 three-phase, 1 single-phase, 2 no reclosing) whose current gives the line no load
// area, as the last line computation judged it; -1 when each case has one. Nothing is computed from
// the area while it is set.
inline int16_t casSansZoneTransit = -1;
// The case whose current the network options dialog refuses as it is shown, so that the user
// corrects it there (-1: none).
inline int16_t courantARefuser = -1;

// The line as seen by the relay.
inline double xLigne = 0, rLigne = 0, zLigne = 0, longueurLigne = 0, phiLigne = 0;
inline double xdLigne = 0, rdLigne = 0, xoLigne = 0, roLigne = 0, phioLigne = 0;
inline double koLigne = 0, akoLigne = 0, kmLigne = 0;

// Network values of the voltage level.
inline double tensionComposeeMin = 0, tensionComposeeMax = 0;
inline double tensionSimpleMin = 0, tensionSimpleMax = 0;
