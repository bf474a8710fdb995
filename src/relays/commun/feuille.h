// The settings form every relay model derives from: the shared life cycle.
//
// A new model writes, in its own folder: its working settings (etat.h), its value list
// (reglages_<m>, a ListeTR), its form deriving FeuilleReglages with its pages, its page chain
// (CalculerOnglet and the page procedures), ChargerReglages (its stored settings or its
// proposal into the controls) and EtendueVue (the OK rescale), its characteristic builder, its
// report pages and its superposition pieces, and its row in relays/modeles.cpp.
// It takes from here: load and activation running the initialisation, the page change with its
// question, the Alt-click page keys and OK (FeuilleReglages, with the model's differences in
// ParametresFeuille); the form rows (lignes.h); reading and setting the controls (valeurs.h); the
// settable values (reglables.h); the load-area rules (transit.h); the checks (diagnostics.h); the
// characteristic's draw loop and point helpers (trace.h); the report rows and page sequence
// (rapport.h); the stored list (listetr.h).
#pragma once
#include "plateforme/fenetres.h"
#include "plateforme/onglets.h"
#include <QPushButton>
#include <QSet>
#include <QString>
#include <cstdint>
#include <vector>

class QGroupBox;
class QLabel;
class QMouseEvent;

// What a form does after an error met while it opens or activates. A superposed poste's form does
// what its study's form does: a poste opens no form where its study opens none.
enum class ApresErreur : int16_t {
    Rien,
    Cacher,
    Decharger,
};

struct ParametresFeuille {
    // Numbers shown by the traps of the shared procedures.
    int32_t erreurChargement = 0;     // Form_Load
    int32_t erreurActivation = 0;     // Form_Activate
    int32_t erreurTouche = 0;         // Form_KeyPress
    int32_t erreurInitialisation = 0; // InitialiserFeuille
    int32_t erreurChangement = 0;     // ChangerOnglet
    // Page keys after an Alt-click: upper-case letter i chooses page i; empty for none.
    QString lettresOnglets;
    ApresErreur apresErreurInitialisation = ApresErreur::Cacher;
    ApresErreur apresErreurActivation = ApresErreur::Cacher;
    // The page change computes the page being left even after a cancelled operation (codeErreur -1).
    bool calculerApresAnnulation = false;
    // The page change clears codeErreur once the page left is computed.
    bool effacerErreurAuChangement = true;
    // The model named in "Attention, le cas des liaisons centrale-poste n'est pas traite pour la ...",
    // shown at every page change of a plant-substation link (typeLiaison 1 or 2); empty for none.
    QString modeleSansCentralePoste;
    // The page question's text, when the form's reads otherwise than the usual one.
    QString texteQuestionOnglet;
    // OK computes from the page after the current one (and keeps that index).
    bool okDepuisPageSuivante = false;
    // In recalculate-all mode OK sets the view to +-EtendueVue(), at most this (0: no cap).
    double plafondVue = 0;
    bool dechargerSurOK = false; // else OK hides the form
};

class FeuilleReglages : public plateforme::Feuille {
    Q_OBJECT
public:
    explicit FeuilleReglages(const ParametresFeuille& parametres);

    void Form_Load() override;
    void Form_Activate() override;
    void Form_KeyPress(int& codeAscii) override;
    void Form_MouseDown(Qt::KeyboardModifiers modificateurs);

    // The model's page chain: computes page onglet and the pages to its right.
    virtual void CalculerOnglet(int16_t onglet) = 0;
    // The model's first step of the initialisation: the stored settings (or, in recalculate-all
    // mode, the proposal) into the controls, usually running the whole chain.
    virtual void ChargerReglages() = 0;
    // The half extent of the view OK sets in recalculate-all mode, in ohm HT.
    virtual double EtendueVue() { return 0; }
    // Sets the view for OK in recalculate-all mode: +-EtendueVue() within the cap; a zero extent
    // keeps the view.
    virtual void RecadrerVue();
    // Runs on every page change after the page left was computed, before the question.
    virtual void AvantChangementOnglet(int16_t onglet) {}
    // Runs at the end of every page change, whether or not the page changed (a panel that stays above
    // the pages raises itself again here).
    virtual void ApresChangementOnglet() {}

    // The page chain as every caller runs it: the proposals measure the load area of other cases,
    // and the study's load case (modeReport) comes back however the chain ends.
    void CalculerPages(int16_t onglet);
    // The load, or activation, step: the chain from the working settings, then page 0. An error of
    // ChargerReglages stays in codeErreur for the caller; the page change clears it otherwise.
    // Boxes of the texts ditsJuste are not shown again; the result is what this step said.
    QSet<QString> InitialiserFeuille(const QSet<QString>& ditsJuste = {});
    void ChangerOnglet(int16_t onglet);
    void Command1_Click(); // OK

    int16_t ongletCourant = 0;
    int16_t clicAvecAlt = 0;

    plateforme::BandeOnglets* bandeOnglets;
    std::vector<QGroupBox*>& options;
    std::vector<QLabel*>& Onglet;
    std::vector<QLabel*>& TitreOnglet;
    QPushButton* Command1 = nullptr;

protected:
    // Shows a message box with its own title and icon. Its closing
    // activates the form again, which must not start the form's opening over: a message shown
    // from the opening would come back for ever.
    void AfficherMessage(const QString& texte, const QString& titre = QStringLiteral("MORVELINE : Attention"),
                         int16_t icone = 3);
    // Held by the form's own procedures while they run: the activation a message's closing brings
    // does nothing then.
    class Occupee {
    public:
        explicit Occupee(FeuilleReglages& f) : f(f) { ++f.procedures; }
        ~Occupee() { --f.procedures; }
        Occupee(const Occupee&) = delete;
        Occupee& operator=(const Occupee&) = delete;

    private:
        FeuilleReglages& f;
    };
    // For a ChargerReglages that failed before its boxes held the settings, once it has put the
    // study's settings back: the opening shows them in their boxes as it shows a stored study's,
    // and every later computation of this opening (page change, OK) starts from them as a stored
    // study's does, never from boxes left empty nor from what failed.
    void GarderReglagesDeLEtude() { reglagesDeLEtude = true; }
    // The OK button, placed in twips.
    void PlacerBoutonOK(const QString& legende, double gauche, double haut, double largeur, double hauteur);
    void mousePressEvent(QMouseEvent* e) override;
    const ParametresFeuille parametres;

private:
    void Reagir(ApresErreur reaction);
    int procedures = 0; // the form's own procedures running (see Occupee)
    bool reglagesDeLEtude = false; // this opening works on the study's settings kept
    QSet<QString> ditsAuChargement; // what the load said, for the activation that follows it
};

// A plant-substation link the model has no proposal for: said in words ("Attention, le cas des
// liaisons centrale-poste n'est pas traite pour la <modele> : aucun réglage n'est proposé."), then
// the running procedure stops as on error 20, with no bare error number.
[[noreturn]] void RefuserLiaisonCentralePoste(const QString& modele);
