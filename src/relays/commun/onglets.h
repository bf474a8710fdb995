// What every settings form does with its tab pages: the question before going left in
// recalculate-all mode, the page change itself, and the page keys (a letter after an Alt-click).
#pragma once
#include "plateforme/onglets.h"
#include <QString>
#include <Qt>
#include <cstdint>

// The question's usual text.
QString TexteQuestionOnglet();

// True when the page may change. Going to a page left of the current one in recalculate-all mode
// first asks "&Continuer" / "&Annuler" (questionOuverte set while the question is open); a form
// whose question reads otherwise gives its text.
bool AccepterChangementOnglet(int16_t ongletCourant, int16_t onglet, const QString& texte = TexteQuestionOnglet());

// The question, then the frames: brings page onglet to the front, sends the old one back, and
// updates ongletCourant. Returns false when the user refused. The computation of the page being
// left is the form's (it differs between models).
bool BasculerOnglet(plateforme::BandeOnglets& bande, int16_t& ongletCourant, int16_t onglet,
                    const QString& texte = TexteQuestionOnglet());

// -1 when the mouse press was made with the Alt key alone held, else 0 (the forms' clicAvecAlt).
int16_t ClicAvecAlt(Qt::KeyboardModifiers modificateurs);

// The page of an upper-case page letter (lettres[i] chooses page i), or -1.
int16_t OngletDeTouche(int codeAscii, const QString& lettres);
