// The program's message box: the text and picture of the message channel and an "OK" button.
#pragma once
#include "plateforme/fenetres.h"
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

class frmMessage : public plateforme::Feuille {
    Q_OBJECT
public:
    frmMessage();
    void Form_Load() override;
    void Form_KeyDown(int& codeTouche, int majuscule) override;
    void lblMessage_Click();

    QPlainTextEdit* lbmMessage;
    QPushButton* lblMessage;
    std::array<QLabel*, 8> imgIcon{};
};

// Shows the message box with its own caption and icon (a warning unless told otherwise), never
// those the previous box left in the message channel; returns when the user has closed it.
void AfficherMessage(const QString& texte, const QString& titre = QStringLiteral("MORVELINE : Attention"),
                     int16_t icone = 3);

// Fixed dialog frame shared by the three small boxes: no system menu, light grey, bold 8.25 pt.
void PreparerBoiteFixe(plateforme::Feuille* f, double largeurTwips, double hauteurTwips);
