// What the characteristic builders share: the points they place, the slots of `segments` and
// `arcs` they fill (pen width 1), and the draw loop: an element's category is its colour, and an
// element is drawn only while its category is shown, appended to the plot's lists that printing
// replays. An element whose colour is no category's is not drawn.
#pragma once
#include "plot/complexe.h"
#include <cstdint>
#include <functional>

Complexe Cartesien(double re, double im);          // re bounded to +-1000
Complexe Polaire(double module, double argument);  // module bounded to +-1000
// The point moved by (dre, dim).
Complexe Decaler(const Complexe& p, double dre, double dim = 0);

void RemplirSegment(int i, const Complexe& debut, const Complexe& fin, int32_t couleur, int16_t style);
void RemplirArc(int i, const Complexe& centre, const Complexe& debut, const Complexe& fin, int32_t couleur,
                int16_t style);

// The display flag of the category told by the colour (antipompage, monophase, triphase, zones,
// directionnel, compared in that order); 0 for a colour of no category. Without `monophase` the
// single-phase colour is no category (a model without a single-phase element).
int16_t AfficherCategorie(int32_t couleur, bool monophase = true);
// The main window's whole-circle toggle (false while the main window is not loaded).
bool CerclesComplets();

// Draws segments[premier..dernier] (arcs[...]) in index order: each one the builder counts
// (`retenu`, all when empty) whose category is shown. A failing element is skipped.
void TracerSegmentsCaracteristique(int premier, int dernier, const std::function<bool(int)>& retenu = {});
void TracerArcsCaracteristique(int premier, int dernier, const std::function<bool(int)>& retenu = {},
                               bool monophase = true);
