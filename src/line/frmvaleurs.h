// The computed values of a two-ended line shown for checking: guide reaches, ratios, ends.
#pragma once
#include "plateforme/fenetres.h"
#include <QLabel>
#include <QPushButton>
#include <array>

class frmValeurs : public plateforme::Feuille {
    Q_OBJECT
public:
    frmValeurs();

    void Form_Load() override;
    void AfficherValeurs();
    void ProposerFermeture();
    void Command2_Click();

    QLabel *txtxprim1 = nullptr, *txtxprim2 = nullptr, *txtxprim3 = nullptr;
    QLabel *txtUn = nullptr, *txtIn = nullptr, *txtkv = nullptr, *txtki = nullptr, *txtkz = nullptr;
    std::array<QLabel*, 3> label3{}; // 1 and 2
    QPushButton* Command2 = nullptr;

protected:
};
