// The RXAP's computations without its form: zone steps, the start-up proposal, the common points,
// the variant and the checks. Errors are thrown (vb::ErreurExecution) for the form's steps to trap.
#pragma once
#include <cstdint>
#include <optional>

struct ReglagesRXAP;

void RemplirTableEchelons();

// A zone's connection by its desired reach: -1 parallel (half steps) below the series threshold, 0 series.
int16_t ParalleleRXAP(double desireeBT, float facteurType);
// The largest resistance the start-up shape detects at the poste, ohm HT, from the settings alone
// (none for a circle the image leaves no crossing to, or an unknown shape).
std::optional<double> ResistanceMaxPosteRXAP(const ReglagesRXAP& r, double ri);

// Zone 1 at the largest step strictly below the desired reach, zone 2 at the smallest at or above
// it, in series or parallel (half steps) by the reduced reach. The type factor is the form's.
void CalculerZonesRXAP();

// The focal distance the relay can be set to for a largest admitted one F (ohm BT).
double FocaleReglable(double F);
// The largest focal distance the relay sets (ohm BT).
inline constexpr double focaleMaxRXAP = 12;

// The settable ranges of the circular start-up and power-swing settings (ohm BT) for a type factor:
// 5 A, then 3,3 A; none for another factor.
struct PlagesCirculaires {
    double miseEnRouteMin, miseEnRouteMax, antipompageMin, antipompageMax;
};
std::optional<PlagesCirculaires> PlagesCirculairesRXAP(float facteurType);

enum class IssueMiseEnRoute {
    Afficher,      // show the page, then the next step
    RefusCentrale, // elliptic shape on a plant link
    RefusClient,   // elliptic shape on a customer feeder
    Terminer,      // circular shape on a plant link: nothing is computed
};
// In recalculate-all mode, the start-up and power-swing proposal for the shape chosen on the form.
IssueMiseEnRoute ProposerMiseEnRouteRXAP(bool circulaireChoisie);

// The earth coefficient on its 0.1 grid, the shape's reaches and detectable resistances, and the
// delays cleared in recalculate-all mode.
void CalculerReglagesCommunsRXAP();

// The variant the options make: 1 to 6 (the captions' order) or 10 for incompatible data.
int VarianteRXAP();

// Slots 71 to 76.
void DiagnostiquerRXAP();
