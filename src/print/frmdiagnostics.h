// Diagnostics window: the failed setting checks of the current relay, each with its limit.
#pragma once
#include "plateforme/fenetres.h"
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <array>

class frmDiagnostics : public plateforme::Feuille {
    Q_OBJECT
public:
    frmDiagnostics();
    void Form_Load() override;
    void Form_Unload(int16_t& annuler) override;
    void AfficherDiagnostics();
    void Command1_Click();

    QPushButton* Command1;
    // One panel per relay type code, 1 to 12.
    std::array<QFrame*, 13> Panel3D1{};
    std::array<QLabel*, 13> Label4{};
    std::array<QLabel*, 13> aucun{};
    std::array<QLabel*, 13> nonCalcules{}; // in the place of "Aucune non conformité", before any check ran
    std::array<QLabel*, 13> erreurTC{}; // the CT secondary current the relay is not made for
    // Rows indexed by the check's slot, 1 to 100 (null for slots no model uses).
    std::array<QLabel*, 101> Label1{};
    std::array<QLabel*, 101> txtD1{};
    std::array<QLabel*, 101> Label3{};
};
