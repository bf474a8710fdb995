// Main window of a single-relay study: the plot, its legend, the load-transfer choice, the
// commands, the menus, the display toggles, the drawing tools and the help line.
#pragma once
#include "plateforme/fenetres.h"
#include "plateforme/surface.h"
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <map>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QMenu;
class QMenuBar;
class QProgressBar;
class QPushButton;
class QRadioButton;
class Etiquette;
class TableauEtiquettes;
struct AffichageProgression;

// Enables the three load-transfer options for a relay type (reportsAutorises, typeLiaison).
void ActiverChoixReport(int16_t type);
// The load-transfer case the study takes: `cas` when its option is enabled for the link type and
// the relay type, else the enabled one (three-phase before maximum transit).
int16_t CasDeReportAutorise(int16_t cas, int16_t type);

class frmDemarre : public plateforme::Feuille {
    Q_OBJECT
public:
    frmDemarre();
    ~frmDemarre() override;

    void Form_Load() override;
    void Form_QueryUnload(int16_t& annuler, int16_t modeFermeture) override;
    void Form_Unload(int16_t& annuler) override;
    void Form_KeyDown(int& codeTouche, int majuscule) override;
    void Form_KeyPress(int& codeAscii) override;

    // Legend and colours.
    void InitialiserLegende();
    void ColorierLegende();
    void ChoisirCouleur(int i); // the colour procedure of legend entry i (1..8)
    void mnuCouleur_Click(int i);
    void Legende_MouseDown(int i, int bouton);     // label i
    void lblline_MouseDown(int i, int bouton);     // click area i

    // Load-transfer choice, settings mode, network menus.
    void ChoisirModeRetour();
    void ChoisirModeModifier();
    void VerifierLongueurLigne();
    void SelectionnerCas(int16_t cas); // selects the option of a case (0 tri, 1 mono, 2 max)
    void chktriphase_Click();
    void chkmonophase_Click();
    void chkmaximal_Click();
    void chktriphase_DblClick();
    void chkmonophase_DblClick();
    void chkmaximal_DblClick();
    void chkreglertout_Click();
    void chkpanneauprotection_Click();
    void cmdextra_Click();
    void mnuOptionsReseau_Click();
    // The network options shown with the load current of casSansZoneTransit refused in its box;
    // once confirmed, the study is computed again as after any network option.
    void CorrigerCourantSansZoneTransit();
    void mnuValeursReseau_Click();
    void mnudeuxbouts_Click();
    void mnutroisbouts_Click();

    // Commands.
    void chkcercles_Click();
    void chklabels_Click();
    void chkpoints_Click();
    void cmdhelp_Click();
    void cmdDiagnostics_Click();
    void cmdprint_Click();
    void cmdsave_Click();
    void cmdQuitter_Click();
    void mnuSauvegarde_Click();
    void mnuChangerPoste_Click();
    void mnuQuitter_Click();
    void mnuImprimer_Click();
    void mnuAPropos_Click();
    void mnuClearScreen_Click();
    void mnuZoomIdeal_Click();
    void mnuZoomIn_Click();
    void mnuZoomOut_Click();
    void mnuCustomZoom_Click();

    // Drawing tools and plot mouse handling (plot coordinates in ohms).
    void cmdoption_Click(int i);
    void cmdoption_MouseDown(int i);
    void cmdoption_MouseUp(int i);
    void cmdoption_MouseMove(int i);
    void imgCaracteristique_MouseDown(int bouton, int majuscule, double x, double y);
    void imgCaracteristique_MouseMove(int bouton, int majuscule, double x, double y);
    void imgCaracteristique_MouseUp(int bouton, int majuscule, double x, double y);
    void picText_Click(Etiquette* etiquette);
    void picText_MouseMove(Etiquette* etiquette);
    // The two lines of the coordinates frame for a plot position.
    static QString TexteCoordonnees(double x, double y);

    // Plot.
    QFrame* panCaracteristique;
    plateforme::ZoneImage* imgCaracteristique;
    QLabel* coordonnees;
    TableauEtiquettes* picText = nullptr; // element 0 is the template "Lg"

    // Legend ("Caractéristiques"): entries 1..8, element 0 unused.
    QGroupBox* legende;
    QLabel *txtTransit1, *txtTransit2, *txtZoneanti, *txtmono, *txttransit3, *txttri, *txtZones, *txtdir;
    std::array<QLabel*, 9> etiquettesLegende{};
    std::array<QFrame*, 9> Line{};    // sample lines Line1..Line8
    std::array<QLabel*, 9> lblline{}; // click areas lblline1..lblline8

    // Load-transfer choice and settings mode.
    QGroupBox* panel3d1;
    QRadioButton *chkmaximal, *chkmonophase, *chktriphase;
    QFrame* Picture1;
    QLabel* Label6;
    QRadioButton *chkreglertout, *chkpanneauprotection;

    // Commands and toggles.
    QPushButton *cmdextra, *cmdDiagnostics, *cmdprint, *cmdsave, *cmdQuitter, *cmdhelp;
    QPushButton *chkcercles, *chkpoints, *chklabels; // pressed state: isChecked()
    std::array<QPushButton*, 6> cmdoption{};
    QPushButton* Status;

    // Print progress.
    QFrame* frmImpress;
    QLabel* Label4;
    QProgressBar* printbar;
    QLabel* printstatus;
    QLabel* Logo;

    // Icon help.
    QFrame* panHelp;
    std::array<QLabel*, 13> Label2{};
    std::array<QLabel*, 12> Picture2{};
    QLabel *Label5, *Label1;

    // Menus.
    QMenuBar* barreMenus;
    QMenu *mnuPoste, *mnuReseau, *mnuCouleurs, *mnuZoom;
    QAction *mnuSauvegarde, *mnuChangerPoste, *mnuQuitter;
    QAction *mnuOptionsReseau, *mnuValeursReseau, *mnudeuxbouts, *mnutroisbouts;
    std::array<QAction*, 9> mnuCouleur{};
    QAction* mnuImprimer;
    QAction* mnuAPropos;
    QAction *mnuClearScreen, *mnuZoomIdeal, *mnuZoomIn, *mnuZoomOut, *mnuCustomZoom;

    // Gesture state of the plot.
    int16_t gesteEnCours = 0;
    float dernierX = 0, dernierY = 0;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void ConstruireControles();
    void ConstruireMenus();
    void CliquerCas(int16_t cas, bool doubleClic);
    void CalculerTroisCas(int16_t cas);
    void FinReseau();
    void ImprimerApresOptions(bool demanderOptions);
    void MontrerImpression(bool montrer);
    AffichageProgression* affichage = nullptr;
};
