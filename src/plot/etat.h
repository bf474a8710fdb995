// Process-wide state of the R-X plot: the picture drawn into, its gesture and tool state, the
// once-per-study set-up flag and the twelve plot colours.
#pragma once
#include "plateforme/surface.h"
#include <cstdint>

// The plot picture currently drawn into: imgCaracteristique of frmsuperposer while superposing,
// else of frmDemarre. Bound once per study by AppliquerVueEnregistree.
inline plateforme::ZoneImage* zoneTrace = nullptr;

// The paper the paper paths of TracerCroix/TracerSegment/TracerArc draw on, in millimetres:
// plateforme::Printer() unless pointed at another surface.
inline plateforme::SurfaceDessin* surfaceImpression = nullptr;

inline int16_t pasGraduation = 0;      // step of the axis ticks, ohms
inline float origineTraceX = 0;        // mouse-down point of the current gesture, ohms
inline float origineTraceY = 0;
inline int16_t outilTrace = 0;         // 0 pointer, 1 text, 2 free hand, 3 eraser, 4 circle, 5 line, 6 zoom square
inline int16_t zoomRectangle = 0;      // -1 while the zoom square is armed
inline int16_t traceInitialise = 0;    // kept by InitialiserTrace; public copy traceInitialiseEtude (shell)
inline double uniteImpression = 0;     // spacing unit of the printed pages, millimetres
inline int16_t caracteristiqueTracee = 0; // -1 once the current relay's builder has run
inline int16_t transitTrace = 0;          // -1 once the load area has been drawn (TracerTransit)

// Labels of the plot: picText elements 1 to compteurTextes of the current window (the label
// being typed, texteEnCours, is in plot/etiquettes.h).
inline int16_t compteurTextes = 0;

// Plot colours, RGB Longs (red in the low byte). The five category colours tell the elements of a
// characteristic apart; DistinguerCouleurs keeps them distinct.
inline int32_t couleurTransit = 0;
inline int32_t couleurImageLigne = 0;
inline int32_t couleurDroites30 = 0;
inline int32_t couleurAntipompage = 0;
inline int32_t couleurMonophase = 0;
inline int32_t couleurTriphase = 0;
inline int32_t couleurZones = 0;
inline int32_t couleurDirectionnel = 0;
inline int32_t couleurPoste1 = 0;
inline int32_t couleurPoste2 = 0;
inline int32_t couleurLigne = 0;
inline int32_t couleurPosteAval = 0;
