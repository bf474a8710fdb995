// Start window: choice of the link, the protection and its number (or two of them to superpose).
#pragma once
#include "plateforme/fenetres.h"
#include "plateforme/listes.h"
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <array>
#include <cstdint>

// Holds the widgets and little state of its own: the selection lives in shared variables outside
// the class. The widgets are created in the constructor and owned through their Qt parents, so the
// pointers last as long as the window and must not be deleted by hand.
class frmtitre : public plateforme::Feuille {
    Q_OBJECT
public:
    frmtitre();
    void Form_Load() override;
    void Form_Unload(int16_t& annuler) override;
    // Sets codeAscii to 0 when it has used the key.
    void Form_KeyPress(int& codeAscii) override;

    // Takes 0 for poste 1 or 1 for poste 2, and also updates "&Ouvrir" while superposing.
    void AfficherOnglet(int16_t index);
    void Onglet_Click(int16_t index);
    void TitreOnglet_Click(int16_t index);
    void chksuperposer_Click();

    void txtposte_GotFocus();
    void txtposte_LostFocus();
    void txtDepart_GotFocus();
    void txtDepart_LostFocus();
    void txtPiquage_GotFocus();
    void txtPiquage_LostFocus();
    void txtProtection_GotFocus();
    void txtProtection_LostFocus();
    // Runs on every change of the selected index, including those made by code.
    void txtProtection_Click();
    void txtnumero_GotFocus();
    void txtnumero_LostFocus();
    void txtposte2_GotFocus();
    void txtposte2_LostFocus();
    void txtdepart2_GotFocus();
    void txtdepart2_LostFocus();
    void txtPiquage2_GotFocus();
    void txtPiquage2_LostFocus();
    void txtprotection2_GotFocus();
    void txtprotection2_LostFocus();
    void txtprotection2_Click();
    void txtnumero2_GotFocus();
    void txtnumero2_LostFocus();

    void cmdOK_Click();
    void cmdSupprimer_Click();
    void cmdQuitter_Click();
    void a_propos_Click();

    QMenuBar* menuPrincipal;
    QAction* a_propos;
    QWidget* fond; // the client area below the menu bar
    QCheckBox* chksuperposer;
    // These three arrays share one index: 0 for poste 1, 1 for poste 2.
    std::array<QFrame*, 2> Onglet{};
    std::array<QLabel*, 2> TitreOnglet{};
    std::array<QFrame*, 2> options{};
    plateforme::ZoneListe* txtposte;
    plateforme::ZoneListe* txtDepart;
    plateforme::ZoneListe* txtPiquage;
    plateforme::ZoneListe* txtProtection;
    plateforme::ZoneListe* txtnumero;
    QLabel* lblnumero;
    plateforme::ZoneListe* txtposte2;
    plateforme::ZoneListe* txtdepart2;
    plateforme::ZoneListe* txtPiquage2;
    plateforme::ZoneListe* txtprotection2;
    plateforme::ZoneListe* txtnumero2;
    QLabel* lblnumero2;
    QPushButton* cmdOK;
    QPushButton* cmdSupprimer;
    QPushButton* cmdQuitter;
    QLabel* Status;

    // The panel in front, which AfficherOnglet lowers on a change; it must stay 0 or 1.
    int16_t ongletCourant = 0;
    // "&Ouvrir" was taken: the search for lost links stops here (the next start window makes it again).
    bool rechercheArretee = false;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    void paintEvent(QPaintEvent* e) override;

private:
    // Set by Form_Load and cleared by the first paint after it.
    bool liaisonsDisparuesAChercher = false;
    bool Superpose() const;
    bool LiaisonNommee1() const;
    bool SelectionComplete1() const;
    bool LiaisonNommee2() const;
    bool SelectionComplete2() const;
    void AfficherStatut(const QString& texte);
    void ActiverSupprimer();
    void LireSuperposition();
    // Expects the shared names of the link to be set, may refill the number list and change
    // nomProtection, and returns 0 when there is no number.
    int16_t NumeroAOuvrir(plateforme::ZoneListe* protection, plateforme::ZoneListe* numero);
};
