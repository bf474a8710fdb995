// Network values, line computation and three-ended line computation.
#pragma once
#include "etude/etat_ligne.h"
#include "plateforme/format.h"
#include "saisie/saisie.h"
#include <array>
#include <cstdint>
#include <functional>

void CalculerValeursReseau();

void InitialiserCalcul();

// The smallest section R and X the computation takes: a smaller one (a negative one stored) is raised to it.
inline constexpr double resistanceMinimale = 0.01, reactanceMinimale = 0.1;
void CalculerLigne();
// The sections the line type has (1 to 3); the others hold nothing of the line.
int16_t NombreTroncons();
// The line as seen by the relay and the voltage level as a new run has them: a study's loading
// starts from them, so that a link whose line is not entered yet proposes from nothing of the
// link studied before.
void OublierLigneCalculee();
// The line as seen by the relay for a two-ended line type (0 to 2), from its sections.
void CalculerLigneVue(int16_t type);
// A voltage level, a link type, a line type and length kind chosen for the study and not stored yet.
struct ReseauChoisi {
    int32_t tension = 0;
    int16_t typeLiaison = 0;
    int16_t typeLigne = 0;
    int16_t ligneLongue = 0;
};
// ZoneTransitCalculable on the study's line sections with those network values instead of the
// study's; nothing of them kept. A line not computed yet has an area with any current.
bool ZoneTransitCalculableSelon(const ReseauChoisi& reseau, int16_t mode, const std::function<void()>& hypothese);
void CalculerLigneSimple();
void CalculerLigneDoubleTerne();
void CalculerLigneDeuxTroncons();
void VerifierValeursCalculees();
void ProposerReportCharge();
// The first load case of an interconnection line (0 three-phase, 1 single-phase, 2 no reclosing)
// whose current gives no load area with the values in use, each load-transfer coefficient taken as
// `coefficient` when given (1, the least any transfer gives); -1 when each case has one. A
// three-ended line's cases all take its path's current.
int16_t CasSansZoneTransit(double coefficient = 0);
// Whether the study's relay model takes load case `cas` (0 three-phase, 1 single-phase, 2 none):
// a case it never takes reads no load area.
bool CasPrisParLeModele(int16_t cas);
// The line record's column whose load current the area of case `cas` takes, and that current: the
// case's own on a two-ended interconnection line, the end's whose current is the path's on a
// three-ended line, the feeder's total on a customer feeder, the group's apparent power on a plant link.
struct CourantDeZone {
    QString colonne;
    double valeur = 0;
};
CourantDeZone CourantDeLaZoneTransit(int16_t cas);
// What keeps case `cas` from its load area: its current, the line's k0 and kom (the single-phase
// coefficient divides by k0 - kom + 1), the case's load-transfer coefficient, or the voltage level.
enum class CauseSansZone { Courant, K0EtKom, Coefficient, Tension };
CauseSansZone CauseSansZoneTransit(int16_t cas);
void AfficherErreurCalcul();

void CalculerLigneTroisBouts();
// The end states of a three-ended line, from the stored three-phase short-circuit currents.
void DeduireExtremitesPassives();
void AfficherValeursTroisBouts();
// The load currents of the relay at end `position` (0 to 2) from the ends' currents a, b and c: the
// path's (what the load area takes) and the relay's own.
struct TransitsTroisBouts {
    double chemin = 0;
    double relais = 0;
};
TransitsTroisBouts TransitsDesExtremites(int16_t position, double a, double b, double c);
// The end (0 A, 1 B, 2 C) whose current is the path's for the relay at end `position`: the first of
// the largest.
int16_t ExtremiteDuChemin(int16_t position, double a, double b, double c);

// Leg order of a three-ended line.
// Every per-leg value, which moves with its leg; a cancelled dialog puts back exactly these.
std::array<TableTroncons*, 13> TablesParTroncon();
void EchangerTroncons(int16_t i, int16_t j);
void TrierTronconsParExtremite();
void TrierTronconsParLongueur();
