// The relay models by type code (1 7SA511, 2 EPAC, 3 PD3A, 4 PDS, 5 PXLC, 6 PXLP, 7 PXLN, 8 RAZOA,
// 9 REL 100, 10 REZ1, 11 RXAP, 12 S321-5): every place that chooses by typeProtection, or by a
// poste's type code, goes through this table. A model fills its own row in modeles.cpp; an entry
// left empty does nothing, as for an unknown code.
#pragma once
#include <QString>
#include <array>
#include <cstdint>

using ProcedureModele = void (*)();

struct ModeleRelais {
    // Single-relay study.
    ProcedureModele chargerFormulaire = nullptr;   // loads the settings form hidden (its load computes and checks)
    ProcedureModele afficherFormulaire = nullptr;  // shows the settings form modally
    ProcedureModele dechargerFormulaire = nullptr; // unloads it when loaded
    ProcedureModele lireReglages = nullptr;        // the stored value list, from TR at positionTR
    // The working settings as a new run of the program has them: a study's loading starts from
    // them, so that nothing its list does not hold stays as the study before left it.
    ProcedureModele oublierReglages = nullptr;
    ProcedureModele ecrireReglages = nullptr;      // the stored value list, to TR at positionTR
    ProcedureModele tracerCaracteristique = nullptr;
    ProcedureModele imprimerReglages = nullptr;    // the settings report pages
    // Whether the print options offer the settings part (the reports with pages after page 2);
    // null keeps the option as it stands.
    bool (*offrePartieReglages)() = nullptr;
    // The model's name in the report header, when it differs from its caption; null keeps the caption.
    QString (*titreEnTete)() = nullptr;

    // How many of the model's zone reaches the working settings leave at 0: a list with a zone at 0
    // (never computed, or saved after a failed proposal) is no setting the checks could pass. It
    // reads the reaches the value list holds, so that a list just read, before any form derives
    // the others from it, counts as its study does. Null: none.
    int (*zonesNulles)() = nullptr;
    // Why the study has no settings to store (a link kind the model proposes nothing for, its
    // settings never computed): its save stores nothing and says so. Null, or empty: it has.
    QString (*motifSansReglages)() = nullptr;
    // The CT secondary current the relay is made for (0: any) and the error its form shows for
    // another; the diagnostics state it too.
    float courantSecondaireExige = 0;
    const char* erreurCourantSecondaire = nullptr;
    // The position of the value list that keeps the study's CT secondary current (-1: none).
    int32_t positionSecondaireTC = -1;
    // Superposition, indexed by poste (1 or 2; element 0 unused).
    std::array<ProcedureModele, 3> sauverPoste{};          // working settings and line values -> poste store
    std::array<ProcedureModele, 3> recupererPoste{};       // poste store -> working settings and line values
    std::array<ProcedureModele, 3> construireSuperposition{};
    std::array<ProcedureModele, 3> dessinerSuperposition{};
    std::array<ProcedureModele, 3> imprimerSuperposition{}; // the superposed settings page of the poste
};

// The row of a type code; a code outside 1 to 12 gets an empty row.
const ModeleRelais& Modele(int32_t type);

// Whether the working settings of that model set every zone's reach.
inline bool ZonesToutesReglees(const ModeleRelais& m) { return !m.zonesNulles || m.zonesNulles() == 0; }

// Runs an entry when it is there.
inline void AppelerModele(ProcedureModele procedure)
{
    if (procedure) procedure();
}
inline void AppelerModelePoste(const std::array<ProcedureModele, 3>& famille, int poste)
{
    if (poste == 1 || poste == 2) AppelerModele(famille[poste]);
}
// Where the protection of a superposed poste (1, any other 2) is placed, as its store holds it.
int16_t PositionProtectionPoste(int poste);
