// Process-wide mode and study flags, and the message channel. Flags hold -1 (true) or 0.
#pragma once
#include "plateforme/erreurs.h"
#include <QString>
#include <array>
#include <cstdint>

// Mode and study flags.
inline int16_t quitterProgramme = 0;
inline int16_t choixValide = 0;
inline int16_t changerPoste = 0;
inline int16_t modeSuperposition = 0;
inline int16_t reglerTout = 0;
inline int16_t donneesModifiees = 0;
inline int16_t reglageTrace = 0;
inline int16_t nouvelleLiaison = 0;
// The study's settings record holds no value yet, on a link whose line record was read: its
// opening proposes the settings from that line, as a new link's network dialogs do.
inline int16_t reglagesAProposer = 0;
// The study's stored values were lost, and with them the CT secondary current kept with each
// relay's settings: nothing is proposed or saved before the network options confirm it.
inline int16_t secondaireTCPerdu = 0;
inline int16_t calculInteractif = 0;
inline int16_t protectionInconnue = 0;
inline int16_t transitsCalcules = 0;
inline int16_t reportMonoConfirme = 0;
inline int16_t reportTriConfirme = 0;
inline int16_t questionOuverte = 0;
inline int16_t traceInitialiseEtude = 0;
inline int16_t vueAppliqueeEtude = 0;
inline int16_t margeCalculeeEtude = 0;

// The load cases each model offers, [case 0..2][type 1..12]: every case but the single-phase one
// of the 7SA511, EPAC, PXLP, PXLN and RXAP.
inline std::array<std::array<int16_t, 13>, 3> ReportsDesModeles()
{
    std::array<std::array<int16_t, 13>, 3> r{};
    for (int t = 1; t <= 12; ++t)
        for (int cas = 0; cas <= 2; ++cas) r[cas][t] = -1;
    for (int t : {1, 2, 6, 7, 11}) r[1][t] = 0;
    return r;
}
// Tables filled by Main: reportsAutorises, nomsProtections[1..12]. The load cases hold their values
// from the start too, since the load-area checks read them whoever calls them.
inline std::array<std::array<int16_t, 13>, 3> reportsAutorises = ReportsDesModeles();
inline std::array<QString, 13> nomsProtections{};

inline QString repertoireDonnees;
inline int32_t typeProtectionChoisi = 0;
// 1 from a study window's change menu until the start window has loaded again.
inline int16_t retourParChanger = 0;
inline QString policeTrace;

// Message channel of frmMessage and frmQuery; never reset by the boxes.
inline QString titreMessage;
inline QString texteMessage;
inline int16_t iconeMessage = 0;
inline std::array<QString, 3> boutonsQuestion{};
inline int16_t reponseQuestion = 0;
