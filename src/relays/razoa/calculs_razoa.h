// The RAZOA's design rules on the working settings: the zone settings a, b, p1 to p3, the power-swing
// band, the start-up settings A and B and the start-up proposal from the load area, the start-up
// figures, the delays, and the seven setting checks (slots 50 to 56). A failing computation throws
// its run-time error; a setting no value fits throws error 20.
#pragma once
#include <QString>
#include <array>
#include <cstdint>

// Recalculate-all zones from the guide's reactances: a, b, p1 to p3 and the set values. False when
// no p fits (the setting is impossible); the values reached so far stay.
bool ProposerZonesRAZOA();
// The zones from the typed X1, X2, X3 and R1 (ohm BT). False when no p2 or p3 fits.
bool CalculerZonesSaisiesRAZOA(double x1, double x2, double x3, double r1);
// Every desired value below 0.01 ohm BT becomes 0.01.
void PlancherZonesRAZOA();

// The load-area clearance of the power swing: impedanceZ2 (ohm HT) from the load area. False for a
// plant-substation link, which the RAZOA does not treat.
bool ProposerAntipompageRAZOA();
// Power-swing distance of a load-area point (ohm HT).
double DistanceAntipompage(double module, double argument);
// m, d, q1, q2 and the set width from impedanceZ2BT; true when q1 is below the relay's 22.
bool CalculerBandeAntipompageRAZOA();

// A and B for a desired forward reach (ohm BT): B bounded to 4.5 .. 10.5. With `strict` a reach no A
// brings within those bounds throws error 20 and leaves the outputs alone.
void ChoisirABRAZOA(double zfBT, int16_t& a, float& b, bool strict = false);
// The forward reach the relay is set to for a desired one (ohm BT).
double ZfRegleRAZOA(double zfBT);

// The start-up proposal (ohm HT in razoaZfDesireHT, D in razoaDD), by link type and shape; false when
// there is none (plant-substation link, lenticular shape on a customer feeder).
bool ProposerMiseEnRouteRAZOA();

// The start-up figures: reaches on their axes, the largest detectable fault resistances, R/X.
void CalculerPorteesRAZOA();
// Whether its last run found the far end of the line outside the start-up: no resistance is
// detected there, and the reaches are computed all the same.
bool ExtremiteHorsMiseEnRouteRAZOA();

// Delays: the set first stage (0, 40, 50, 60 or 80 ms) and its three straps; the switch position and
// set delay of stages 2 to 4 (step 50, 200, 400 ms). A negative desired delay counts as 0.
int16_t RegleT1RAZOA(int16_t desire);
std::array<QString, 3> StrapsT1RAZOA(int16_t regle);
int16_t PositionTempoRAZOA(int16_t desire, int16_t pas);
// The four set delays from the desired ones.
void ReglerTemposRAZOA();

// Records checks 50 to 56.
void DiagnostiquerRAZOA();

// While a page computes the load area of another case, the study's own case, its coefficient and its
// load area come back when it is done.
struct GarderCasDeCharge {
    GarderCasDeCharge();
    ~GarderCasDeCharge();
    GarderCasDeCharge(const GarderCasDeCharge&) = delete;
    GarderCasDeCharge& operator=(const GarderCasDeCharge&) = delete;
    int16_t mode;
    double coefficient;
};
