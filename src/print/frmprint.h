// Print options dialog: parts of the report, colours or black, dotted or solid lines, copies.
#pragma once
#include "plateforme/fenetres.h"
#include "plateforme/format.h"
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>

// Edits the shared print options and tells through codeErreur which button closed it. Form_Load
// fills the widgets from the options and cmd_Click stores them on OK. A close from the system menu
// is refused until a button has been accepted.
class frmPrint : public plateforme::Feuille {
    Q_OBJECT
public:
    frmPrint();
    void Form_Load() override;
    void Form_QueryUnload(int16_t& annuler, int16_t modeFermeture) override;
    void cmd_Click(int16_t index);
    void txtcopies_GotFocus();
    void txtcopies_LostFocus();

    QFrame* Forme1;
    QLabel* Label1;
    QFrame* Ligne1;
    QGroupBox* fraOptions;
    QCheckBox* chkblack;
    QCheckBox* chknodots;
    QGroupBox* fraImprimer;
    std::array<QCheckBox*, 3> chkpart{};
    QFrame* fraCopies;
    QLabel* Label3;
    plateforme::ZoneNumerique* txtcopies;
    QFrame* fraBoutons;
    std::array<QPushButton*, 2> cmd{};

private:
    // Set once by cmd_Click and not reset, so it holds for the rest of this instance's life.
    bool fermetureParBouton = false;
};
