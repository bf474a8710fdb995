// The program's question box: the channel's text and picture and up to three buttons; the index of
// the pressed one goes to reponseQuestion. It closes only through a button.
#pragma once
#include "plateforme/fenetres.h"
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

class frmQuery : public plateforme::Feuille {
    Q_OBJECT
public:
    frmQuery();
    void Form_Load() override;
    void Form_QueryUnload(int16_t& annuler, int16_t modeFermeture) override;
    void Command1_Click(int index);

    QPlainTextEdit* lblMessage = nullptr;
    std::array<QPushButton*, 3> Command1{};
    QLabel* imgIcon = nullptr;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;
};

// The title of the questions asked while a plot window closes: "Changer..." when the user changes
// poste, else the way the window is being closed.
void TitrerFermeture(int16_t modeFermeture);
// Asks whether to quit MORVELINE while a plot window closes; false (the closing cancelled) when
// the user prefers to study another poste.
bool ConfirmerQuitter();
