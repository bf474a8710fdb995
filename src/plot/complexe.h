// Points, segments and arcs of the R-X plane, and the display lists that record what is drawn on
// the plot so that the print jobs can replay it on paper.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

// A plain record: several callers rewrite module/argument and keep re/im on purpose.
struct Complexe {
    double re = 0;
    double im = 0;
    double module = 0;
    double argument = 0; // radians, [0, 2*pi) once built
};

struct Segment {
    Complexe debut; // only re and im are meaningful
    Complexe fin;
    int32_t couleur = 0;
    int16_t styleTrait = 0;     // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot, 5 invisible, 6 inside solid
    int16_t epaisseurTrait = 0; // screen pixels
};

// Counter-clockwise from the direction of debut to that of fin seen from centre, radius
// |debut - centre| (at most 2000); a full circle when the two directions are under one degree apart.
struct Arc {
    Complexe centre;
    Complexe debut;
    Complexe fin;
    int32_t couleur = 0;
    int16_t styleTrait = 0;
    int16_t epaisseurTrait = 0;
};

void DefinirComplexe(Complexe& z, double re, double im);            // re bounded to +-1000
void DefinirComplexePolaire(Complexe& z, double module, double argument); // module bounded to +-1000
void AjouterComplexe(Complexe& z, const Complexe& w);               // not bounded
void CartesienVersPolaire(Complexe& z);
void PolaireVersCartesien(Complexe& z);
void NormaliserPolaire(Complexe& z);

// Display lists, used from index 1 (element 0 holds nothing).
inline std::vector<Complexe> pointsTraces(1);
inline int32_t nbPointsTraces = 0;
inline Complexe dernierPoint;
inline std::vector<Segment> segmentsTraces(1);
inline int32_t nbSegmentsTraces = 0;
inline Segment dernierSegment;
inline std::vector<Arc> arcsTraces(1);
inline int32_t nbArcsTraces = 0;
inline Arc dernierArc;

// The characteristic builders' tables, elements 1 to 100.
inline std::array<Segment, 101> segments{};
inline std::array<Arc, 101> arcs{};

void AjouterPointTrace(double x, double y);
// The cross marking a point, on zoneTrace or on paper; on screen it leaves the pen just right of it.
void TracerCroix(const Complexe& point, int32_t couleur, bool surImprimante);

void DefinirSegment(Segment& seg, const Complexe& p1, const Complexe& p2, int32_t couleur, int16_t style,
                    int16_t epaisseur);
void AjouterSegment(const Complexe& p1, const Complexe& p2, int32_t couleur, int16_t style, int16_t epaisseur);
void TracerSegment(const Segment& seg, bool surImprimante);
// Crossing of the lines carrying s1 and s2; -1 when it lies strictly within the R span of one of
// them, else 0 (parallel or both vertical: point unchanged).
int16_t IntersecterSegments(Complexe& point, const Segment& s1, const Segment& s2);

void DefinirArc(Arc& arc, const Complexe& centre, const Complexe& debut, const Complexe& fin, int32_t couleur,
                int16_t style, int16_t epaisseur);
void AjouterArc(const Complexe& centre, const Complexe& debut, const Complexe& fin, int32_t couleur, int16_t style,
                int16_t epaisseur);
// The arc's radius (at most 2000) and its start and end angles seen from the centre; true when
// it is drawn as a full circle (directions under one degree apart).
bool MesurerArc(const Arc& arc, double& rayon, double& angleDebut, double& angleFin);
// With cercleComplet the rest of the circle is drawn dotted.
void TracerArc(const Arc& arc, bool cercleComplet, bool surImprimante);
float DistanceOrigineTrace(float x, float y);

// Unloads the plot's labels and empties the point, segment and arc lists.
void EffacerElementsTraces();
