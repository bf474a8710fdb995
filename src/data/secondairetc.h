// The CT secondary current kept with each protection's settings (its value list), as the other
// protections of the study's link were saved with it: what a new protection of the link takes as
// its own first value, and what a stored one is compared with at its opening.
#pragma once
#include <QString>
#include <cstdint>
#include <vector>

struct SecondaireStocke {
    int16_t numero = 0;
    QString modele;
    float courant = 0;
};

// The link's numbered protections other than the study's, each with the secondary its list holds
// (read from the open base); one whose list holds none that a CT can have is left out.
std::vector<SecondaireStocke> SecondairesDeLaLiaison();

// At the opening, the model's list read: a new list takes the secondary the link's protections
// agree on, or, when they do not or none has one, waits for the network options (superposed, the
// poste is not loaded); a stored one keeps its own. Returns what the opening says; empty when nothing.
QString JugerSecondaireTC(bool nouvelleListe, bool aProposer);

// Said by the study window: where a new protection's secondary came from; empty when it took none.
inline QString origineSecondaireTC;
// -1 when the new protection's link gave it no secondary: a save is refused until the network
// options confirm one; superposed, the poste is neither drawn nor saved.
inline int16_t secondaireTCIntrouvable = 0;
// What the save refused says then, and what a superposed poste left out says (of poste n).
QString TexteSauvegardeSansSecondaire();
QString TextePosteSansSecondaire(int16_t poste);
