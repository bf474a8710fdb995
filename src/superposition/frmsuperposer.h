// Superposition window: the characteristics of two protections on one R-X plot, each in its own
// colour, placed in one of seven dispositions; each poste's settings edited and saved from here;
// the superposition printed.
#pragma once
#include "plateforme/fenetres.h"
#include "plateforme/surface.h"
#include "relays/commun/poste.h"
#include <QByteArray>
#include <QString>
#include <QVariantList>
#include <array>
#include <cstdint>
#include <functional>
#include <map>

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class Etiquette;
class TableauEtiquettes;

class frmsuperposer : public plateforme::Feuille {
    Q_OBJECT
public:
    frmsuperposer();
    ~frmsuperposer() override;

    void Form_Load() override;
    void Form_QueryUnload(int16_t& annuler, int16_t modeFermeture) override;
    void Form_Unload(int16_t& annuler) override;
    void Form_KeyPress(int& codeAscii) override;

    // Loading, dispositions, line images and the automatic scale.
    void ChargerPoste(int16_t poste);
    // The settings of the poste being loaded proposed from its line, when none are stored.
    void ProposerReglagesPoste();
    void CalculerImageLigne(int16_t poste);
    void CadrerSuperposition();
    // The plot bounds from the two postes' boxes; false when one is out of the picture's range.
    bool CalculerCadre();
    void cmdPlace_Click(int disposition); // 1 to 7
    void ChoisirDisposition(int disposition);

    // Dispatch to the relay models and the redraw.
    void ConstruireSuperpositionPoste();
    void SauverSuperpositionPoste();
    void DessinerSuperposition();
    void RedessinerSuperposition();
    void DessinerImagesLigne();

    // Makes poste n's study the current one, as its own study has it when its settings form opens:
    // its store in the working variables, with its line as its relay's study computed it, its
    // selection, the flags of its line computation, its load area and the case's coefficient.
    void RendreEtudeCourante(int16_t poste);
    // Poste n as the current study selection: its names, model, record ids and number.
    void SelectionnerPoste(int16_t poste);

    // Per-poste settings and save, panels.
    void ReglerPoste(int16_t poste, bool recalculerTout);
    void cmdregposte1_Click() { ReglerPoste(1, false); }
    void cmdregposte2_Click() { ReglerPoste(2, false); }
    void cmdretour1_Click() { ReglerPoste(1, true); }
    void cmdretour2_Click() { ReglerPoste(2, true); }
    bool SauverPoste(int16_t poste); // false when nothing could be written
    void mnusauve1_Click() { SauverPoste(1); }
    void mnusauve2_Click() { SauverPoste(2); }
    void mnuchangerposte_Click();
    void ChangerPanneau(QPushButton* bouton, int32_t numeroErreur);

    // Plot tools, zoom, colours, legend.
    void cmdoption_Click(int i);
    void imgCaracteristique_MouseDown(int bouton, int majuscule, double x, double y);
    void imgCaracteristique_MouseMove(int bouton, int majuscule, double x, double y);
    void imgCaracteristique_MouseUp(int bouton, int majuscule, double x, double y);
    void picText_Click(Etiquette* etiquette);
    void mnuclearscreen_Click();
    void mnuzoomideal_Click();
    void mnuzoomin_Click();
    void mnuzoomout_Click();
    void mnucustomzoom_Click();
    void mnucouleur_Click(int index); // 9 to 12
    void RafraichirPanneaux();
    void BasculerCategorie(int k);             // both postes
    void BasculerCategoriePoste(int poste, int k);
    QString AideCategoriePoste(int poste, int k) const;

    // Print, close.
    void cmdprint_Click();
    void mnuimprimer_Click();
    void cmdQuitter_Click();
    void mnuquitter_Click();

    // State of the window.
    int16_t gesteEnCours = 0;
    float dernierX = 0, dernierY = 0;
    struct CadreTrace {
        int32_t gauche = 0, droite = 0, haut = 0, bas = 0;
    } cadreTrace;
    // Record ids of each poste: idAssociation, idLigne, idReglage, idPoste, idDepart, idPiquage.
    std::array<int32_t, 6> idsPoste1{}, idsPoste2{};
    std::array<int32_t, 6>& idsPoste(int16_t poste);
    std::array<bool, 3> posteCharge{};  // the poste's protection was loaded from the database
    std::array<bool, 3> posteModifie{}; // settings edited and not saved yet
    // Each poste's stored rows as this window read or wrote them: its save compares them with the base.
    std::array<QByteArray, 3> empreintePoste{};
    // Each poste's line as its own study computed it at loading (its store keeps the line's image
    // in the place of the line as the relay sees it), and whether that computation went through.
    std::array<LignePoste, 3> ligneEtude{};
    std::array<int16_t, 3> ligneCalculeePoste{};
    // Each poste's load case whose current gives its line no load area (casSansZoneTransit), -1: none.
    std::array<int16_t, 3> casSansZonePoste{-1, -1, -1};
    // Each poste's value list as its study would store it, noted as its store was saved, and as
    // its store gives it back: the store keeps some values narrowed (Singles, whole degrees) for
    // the drawing; the poste's form and save take them as its study has them, while the store
    // still holds what was saved.
    std::array<QVariantList, 3> valeursPoste{}, valeursStockees{};

    // Controls.
    QPushButton* Status;
    QFrame* panCaracteristique;
    plateforme::ZoneImage* imgCaracteristique;
    QLabel* coordonnees;
    TableauEtiquettes* picText = nullptr;
    QGroupBox *frmposition, *frmaffiche, *frmpostselec, *Frame3D2;
    std::array<std::array<QLabel*, 2>, 8> cmdPlace{}; // 1 to 7, element 0 not chosen, 1 chosen
    QLabel *txtP1, *txtP2;
    std::array<QFrame*, 7> Line1{}, Line2{};
    std::array<QLabel*, 7> autL1{}, autL2{};
    std::array<QLabel*, 7> categories{}; // txtTransit2, txtZoneanti, txtmono, txttri, txtZones, txtdir
    QLineEdit *Poste1, *RapPoste1, *RapDepart1, *RapPiquage1, *RapProtection1;
    QLineEdit *Poste2, *RapPoste2, *RapDepart2, *RapPiquage2, *RapProtection2;
    QPushButton *cmdpostes, *cmdaffiche;
    QPushButton *cmdregposte1, *cmdregposte2, *cmdretour1, *cmdretour2;
    std::array<QPushButton*, 6> cmdoption{};
    QPushButton *cmdprint, *cmdQuitter;
    QLabel* Etiquette1;
    QMenuBar* barreMenus;
    QMenu *mnuposte, *mnutrace, *mnuzoom;
    QAction *mnusauve1, *mnusauve2, *mnuchangerposte, *mnuquitter, *mnuimprimer, *mnuapropos;
    std::array<QAction*, 13> mnucouleur{};
    QAction *mnuclearscreen, *mnuzoomideal, *mnuzoomin, *mnuzoomout, *mnucustomzoom;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void ConstruireControles();
    void ConstruireMenus();
    void Imprimer(bool demanderOptions);
};
