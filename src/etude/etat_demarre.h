// State of the main window's legend, load-transfer choice and free-drawing pen.
#pragma once
#include <QString>
#include <array>
#include <cstdint>

// Legend flags: -1 while the category is shown, 0 while hidden; the main window's load shows all.
inline int16_t afficherTransit = 0;
inline int16_t afficherImageLigne = 0;
inline int16_t afficherAntipompage = 0;
inline int16_t afficherMonophase = 0;
inline int16_t afficherDroites30 = 0;
inline int16_t afficherTriphase = 0;
inline int16_t afficherZones = 0;
inline int16_t afficherDirectionnel = 0;

// Text of the load-transfer case last selected (read by the study print job).
inline QString descriptionReport;
// -1 while the main window's load runs: the case options then compute silently.
inline int16_t chargementFenetre = 0;
// Set to -1 when the network options / line values dialogs were confirmed, and by the main
// window's load for a link found in the database.
inline int16_t optionsReseauValidees = 0;
inline int16_t valeursReseauValidees = 0;
// Set to -1 when the three-ended line's dialog was confirmed in this study.
inline int16_t troisBoutsValide = 0;

// Free-drawing pen (section "Trace" of the settings file): red, green, blue; width; line style.
inline std::array<int16_t, 3> couleurStylo{};
inline int16_t largeurStylo = 1;
inline int16_t styleStylo = 0;

inline int32_t CouleurStylo()
{
    return (couleurStylo[0] & 0xff) + 256 * (couleurStylo[1] & 0xff) + 65536 * (couleurStylo[2] & 0xff);
}
