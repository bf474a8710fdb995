// Working settings of the RAZOA: one block, so that a poste's copy is an assignment and a test resets
// it with `= {}`. Ohm values on the side their name gives (BT secondary, HT primary), delays in ms.
#pragma once
#include "relays/commun/reglables.h"
#include <array>
#include <cstdint>

struct ReglagesRAZOA {
    // Zones: set reactance 3.2 a / (p In), set resistance 3.2 b / (p In).
    std::array<ReactanceZone, 4> reactancesZones{}; // zones 1 to 3
    int16_t razoaA = 0, razoaB = 0, razoaP1 = 0, razoaP2 = 0, razoaP3 = 0;
    double razoaR1Desire = 0, razoaR1DesireHT = 0;
    double razoaRRegle = 0, razoaR2Regle = 0, razoaR3Regle = 0;
    double razoaR1RegleHT = 0, razoaR2RegleHT = 0, razoaR3RegleHT = 0;

    // Power swing: set inner band width 8 m d (q1 + q2) / (22 In).
    int16_t protectionAntipompee = 0;
    double impedanceZ2BT = 0, impedanceZ2 = 0;
    int16_t razoaM = 0, razoaQ1 = 0, razoaQ2 = 0;
    float razoaD = 0;
    double razoaZ2Regle = 0, razoaZ2RegleHT = 0;
    double porteeMaxAntipompage = 10000; // bound the power swing puts on the forward start-up reach

    // Start-up: set forward reach 5 A / (B In), set reverse reach D x Zf.
    int16_t caracteristiqueCirculaire = 0, caracteristiqueLenticulaire = 0;
    float angleCaracteristique = 0; // 60 or 75
    double angleCaracteristiqueRad = 0;
    float razoaDmini = 0;
    int16_t razoaAA = 0;
    float razoaBB = 0;
    double razoaDD = 0;
    double razoaZfDesireBT = 0, razoaZrDesireBT = 0, razoaZfDesireHT = 0, razoaZrDesireHT = 0;
    double razoaZfRegleBT = 0, razoaZrRegleBT = 0, razoaZfRegleHT = 0, razoaZrRegleHT = 0;
    // Reaches on their axes (ohm HT): 1 to 4 forward two-phase, three-phase, single-phase, power
    // swing; 5 to 8 the same reverse.
    std::array<double, 9> porteesMiseEnRoute{};

    // Residual current, earth coefficient, teleaction.
    int16_t codeKo = 0;
    double koReglage = 0;
    int16_t razoaJo = 0;
    float razoaIo = 0;
    double irDesire = 0; // multiples of In
    int16_t teleactionPresente = 0, teleactionVerrouillage = 0, teleactionAcceleration = 0;
    double resistanceMaxPoste = 0, resistanceMaxExtremite = 0, rapportRXReglage = 0;
    double razoaSinusLentille = 0, razoaAngleLentille = 0;
    double porteeAmontMinimale = 0, razoaZfMaximale = 0, razoaPorteeAvalMaximale = 0;

    // Delays.
    int16_t t1Desire = 0, t2Desire = 0, t3Desire = 0, t4Desire = 0;
    int16_t razoaT1Reglee = 0, razoaT2Reglee = 0, razoaT3Reglee = 0, razoaT4Reglee = 0;
    int16_t razoaPT2 = 0, razoaPT3 = 0, razoaPT4 = 0;
    int16_t razoaTReglee = 0; // RGZA30 trip time: the set T2 or the set T3

    bool operator==(const ReglagesRAZOA&) const = default;
};

inline ReglagesRAZOA reglagesRAZOA;
