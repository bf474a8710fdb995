// The two postes of a superposition as the relay models see them: the line part of each poste's
// store, the tables each poste's characteristic is built into, the placing of a built
// characteristic by its disposition, its bounding box, and the draw loop of a poste.
#pragma once
#include "etude/etat_ligne.h"
#include "plot/complexe.h"
#include "etude/etat_superposition.h"
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <type_traits>

// Every variable of the line record, of the line as the relay sees it and of the network values:
// the whole study line, so that a poste's copy leaves nothing to be taken from the other poste.
#define MORV_CHAMPS_LIGNE_POSTE(X)                                                                                    \
    X(typeLigne) X(ligneLongue) X(cableDeGarde) X(typeLiaison) X(tensionPrimaire) X(courantPrimaireTC)                \
    X(courantCourtCircuit) X(XAM) X(XAV) X(XAZ) X(X1PB) X(Pmax) X(Smax) X(Itmono) X(Ittri) X(Itmax) X(XL) X(RL)       \
    X(ZL) X(PHI) X(Longueur) X(Xd) X(Rd) X(Xo) X(Ro) X(zo) X(phio) X(ko) X(ako) X(kom) X(positionProtection)         \
    X(iccDisponibles) X(ICCACM) X(ICCACT) X(ICCBCM) X(ICCBCT) X(ICCABM) X(ICCABT) X(ICCCBM) X(ICCCBT) X(IPCACM)      \
    X(IPCACT) X(IPCBCM) X(IPCBCT) X(IPCBAM) X(IPCBAT) X(IPCCAM) X(IPCCAT) X(IPCCBM) X(IPCCBT) X(IPCABM) X(IPCABT)    \
    X(Xprim1) X(Xprim2) X(Xprim3) X(CRm) X(CRt) X(XLA) X(XLD) X(UnA) X(XSmini) X(XS) X(ItA) X(ItB) X(ItC)           \
    X(ordreExtremites) X(itclient) X(courantSecondaireTC) X(rapportTT) X(rapportTC) X(rapportImpedance)             \
    X(xTransfoAmont) X(xTransfoAval) X(xTransfoTiers) X(transitCourant) X(modeReport) X(coefficientReport)           \
    X(coefficientReportCalcule) X(transitTroisBouts) X(conserverGuide) X(resultatMonophase) X(resultatTriphase)      \
    X(troisExtremitesActives) X(extremiteAPassive) X(extremiteBPassive) X(extremiteCPassive) X(preparerReport)      \
    X(ligneTroisBouts) X(xLigne) X(rLigne) X(zLigne) X(longueurLigne) X(phiLigne) X(xdLigne) X(rdLigne) X(xoLigne)   \
    X(roLigne) X(phioLigne) X(koLigne) X(akoLigne) X(kmLigne) X(tensionComposeeMin) X(tensionComposeeMax)            \
    X(tensionSimpleMin) X(tensionSimpleMax)

// The line part of a poste's store; members carry the names of the working variables.
struct LignePoste {
#define MORV_MEMBRE(nom) std::remove_cv_t<decltype(::nom)> nom{};
    MORV_CHAMPS_LIGNE_POSTE(MORV_MEMBRE)
#undef MORV_MEMBRE
};

LignePoste LigneCourante();                 // the working line variables as they stand
void DefinirLigneCourante(const LignePoste&); // puts a copy back into the working variables

// One store per poste (1 and 2; element 0 unused). A model's store save is
// `lignesPostes[p] = LigneCourante()` with its settings copy, its restore the reverse.
inline std::array<LignePoste, 3> lignesPostes{};
inline void SauverLignePoste(int poste) { lignesPostes[poste == 1 ? 1 : 2] = LigneCourante(); }
inline void RecupererLignePoste(int poste) { DefinirLigneCourante(lignesPostes[poste == 1 ? 1 : 2]); }

// The names the store entries go by.
inline double& rLignePoste1 = lignesPostes[1].rLigne;
inline double& xLignePoste1 = lignesPostes[1].xLigne;
inline double& zLignePoste1 = lignesPostes[1].zLigne;
inline double& phiLignePoste1 = lignesPostes[1].phiLigne;
inline double& koLignePoste1 = lignesPostes[1].koLigne;
inline double& rapportImpedancePoste1 = lignesPostes[1].rapportImpedance;
inline int16_t& positionProtectionPoste1 = lignesPostes[1].positionProtection;
inline int16_t& typeLignePoste1 = lignesPostes[1].typeLigne;
inline int16_t& typeLiaisonPoste1 = lignesPostes[1].typeLiaison;
inline double& rLignePoste2 = lignesPostes[2].rLigne;
inline double& xLignePoste2 = lignesPostes[2].xLigne;
inline double& zLignePoste2 = lignesPostes[2].zLigne;
inline double& phiLignePoste2 = lignesPostes[2].phiLigne;
inline double& koLignePoste2 = lignesPostes[2].koLigne;
inline double& rapportImpedancePoste2 = lignesPostes[2].rapportImpedance;
inline int16_t& positionProtectionPoste2 = lignesPostes[2].positionProtection;
inline int16_t& typeLignePoste2 = lignesPostes[2].typeLigne;
inline int16_t& typeLiaisonPoste2 = lignesPostes[2].typeLiaison;

// Bounding box of a poste's placed characteristic, ohm HT.
struct CadrePoste {
    double xmin = 0, xmax = 0, ymax = 0, ymin = 0;
};

// What the superposition window keeps of one poste's characteristic, elements 1 to 55.
struct TracePoste {
    std::array<Segment, 56> segments{};
    std::array<Arc, 56> arcs{};
    std::array<int16_t, 56> segmentValide{}; // -1 to draw; only the models that clip use it
    CadrePoste cadre;
    int16_t nbSegments = 0, nbArcs = 0;      // for the models that fill with running counts
    std::array<int16_t, 7> afficher{};       // 1 line image, 2 power swing, 3 single-phase start-up,
                                             // 4 multi-phase start-up, 5 zones, 6 directional
};
// Emptied by the superposition window as it is created.
inline std::array<TracePoste, 3> tracesPostes{};
// Working corners of a zone polygon, for the builders that need them.
inline std::array<Complexe, 5> coinsZone{};

inline TracePoste& TracePosteNumero(int poste) { return tracesPostes[poste == 1 ? 1 : 2]; }
// Empties the poste's tables before its build, the legend's toggles kept: whatever model built there
// last, the poste then holds only the entries its own builder fills.
void ViderTracePoste(int poste);

// A range of element indices, both ends included.
struct Plage {
    int debut, fin;
};
using Plages = std::initializer_list<Plage>;

// Places the built elements of a poste by its disposition: a half turn about the origin for 2
// and 4, then for 2 and 3 the other poste's line added to every point (segment ends; arc centre,
// start and end). 0, 1 and any other code leave them as built.
void PlacerPoste(int poste, Plages segments, Plages arcs = {});
// The poste's box over the placed elements of the ranges: it starts at segment 1's start point,
// then every segment end and every arc's whole circle widen it. Hidden elements count.
void BornerPoste(int poste, Plages segments, Plages arcs = {});

// How a model tells an element's category from its colour: most test the line-image colour first,
// so that a category colour equal to it follows the line-image toggle; some compare only the five
// category colours.
enum class Classement { ImageLigneDAbord, CategoriesSeules };

// Category (1 to 6) of an element by its colour; 0 for a colour of no category.
int16_t CategorieCouleur(int32_t couleur, Classement classement = Classement::ImageLigneDAbord);
// Draws the elements of the ranges whose category the poste shows, in the poste's colour, into
// the display lists and on the plot; with selonValidite a segment whose flag is 0 is skipped.
// The caller runs DistinguerCouleurs first.
void DessinerSegmentsPoste(int poste, Plages segments, bool selonValidite = false,
                           Classement classement = Classement::ImageLigneDAbord);
void DessinerArcsPoste(int poste, Plages arcs, Classement classement = Classement::ImageLigneDAbord);

// Runs a superposed builder's or draw routine's body; on a run-time error stores its number in
// codeErreurSuperposition, shows " erreur" + the procedure's number, and returns false.
bool PiegerPoste(int32_t numeroProcedure, const std::function<void()>& corps);
