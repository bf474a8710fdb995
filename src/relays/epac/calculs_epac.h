// The EPAC's design rules that do not depend on the form's controls: the load-area clearance, the
// power-swing band, the fault resistances and zone reaches it proposes, and its six checks.
// Every function lets a run-time error through to the form procedure that traps it.
#pragma once
#include <cstdint>

// The band width in ohm HT per hertz of slip: (xLigne + XS) x 0.015 x pi.
double BandeParHertzEPAC();

// The load-area distances of the link type (distancesTransitTriphase / distancesTransitMaximal);
// with `signaler`, a customer feeder whose reduced load radius is below the third-zone reach shows
// "donnees incompatibles" (the computation goes on). The study's load case is left as found.
void CalculerDistancesTransitEPAC(bool signaler);

// transitMinimal from the distances of the last computation.
void CalculerTransitMinimalEPAC();

// The four fault resistances from transitMinimal and the band (transitMinimalBT kept on the way).
void CalculerResistancesEPAC();
// The four resistances' HT values from their BT ones.
void CalculerResistancesHTEPAC();

// The band for a slip of 2 Hz, within 0.2 to 25 ohm BT (deltaF set to 2).
void ProposerBandeEPAC();
// Every HT value of the settings from its BT one, through rapportImpedance.
void SuivreBTEPAC();

// deltaF from the band as it is set.
void CalculerDeltaFEPAC();

// Zone reaches 1 to 5 from the guide reaches and the phase-earth resistance.
void ProposerZonesEPAC();

// Stage delay rounding: capped at 10000 ms, then to the nearest multiple of `pas`, half to even.
int32_t ArrondirTemporisationEPAC(int32_t valeur, int32_t pas);

// The HT zone copies, the outer power-swing reaches and the checks of slots 7 to 12.
void DiagnostiquerEPAC(double& antipompageExterieurAvalHT, double& antipompageExterieurAmontHT);
