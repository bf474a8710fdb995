// Window life cycle of the original toolkit: a window is loaded once (its Form_Load runs, hidden),
// shown modally (nesting through exec), hidden, and unloaded (its closing steps run, then it is
// deleted later, never under running code). Charger<F>() is also the implicit load of a window
// whose control is read.
#pragma once
#include <QDialog>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

class QAbstractButton;
class QColor;
class QCloseEvent;
class QKeyEvent;
class QPushButton;

namespace plateforme {

// Why a window is being closed (the original's unload modes).
enum ModeFermeture : int16_t {
    FermetureMenuSysteme = 0, // close box or system menu: "Fermeture"
    FermetureCode = 1,        // Unload from the program: "Quitter"
    FermetureWindows = 2,     // the session ends: "Quitter Windows"
    FermetureGestionnaire = 3 // the task manager: "Fermeture brutale"
};
QString TexteModeFermeture(int16_t mode);

class Feuille : public QDialog {
    Q_OBJECT
public:
    explicit Feuille(QWidget* parent = nullptr);
    ~Feuille() override;

    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_QueryUnload(int16_t& annuler, int16_t modeFermeture) {}
    virtual void Form_Unload(int16_t& annuler) {}
    // Key preview (the original's KeyPreview): the form sees the keys before its controls.
    // Setting codeTouche / codeAscii to 0 discards the key.
    virtual void Form_KeyDown(int& codeTouche, int majuscule) {}
    virtual void Form_KeyPress(int& codeAscii) {}

    // Runs the closing steps (QueryUnload, Unload); false when one of them cancelled.
    bool Decharger(int16_t mode = FermetureCode);
    void Masquer() { hide(); }
    // chargeeALInstant: the window was loaded for this showing, so that its first activation follows
    // its load with nothing of the user's in between.
    void AfficherModal(bool chargeeALInstant = false);
    bool estDechargee() const { return dechargee; }
    // An event delivered to the window or to one of its controls: its handlers may still run on
    // the window after it is unloaded (a click processed while they wait for events), so the
    // window is deleted only once no delivery is under way.
    void DebuterLivraison();
    void TerminerLivraison();

    // Runs the exit of the control being edited, its checks and conversions, as the focus moving
    // to the button does when the button is clicked. False when that exit refused what a box held
    // (the box then has the focus back, its text selected) or stopped on its own message: the
    // button is not to be pressed.
    bool QuitterSaisie(QAbstractButton* bouton);

    bool apercuTouches = false; // KeyPreview
    QAbstractButton* boutonAnnulation = nullptr; // the button Escape presses (a cancel or not)
    std::function<void()> oublier; // set by Charger: forgets the instance

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;
    // A key press that came to the window or one of its controls, previewed by the form
    // (Form_KeyDown, then Form_KeyPress for a character); false when the form discarded it.
    bool ApercevoirTouche(QKeyEvent* e);
    void reject() override {} // Escape does not close a window by itself

    // The status-line help of a control, shown by the window while the pointer is over it.
    void AideSur(QWidget* controle, std::function<QString()> texte);
    const std::function<QString()>* AideDe(QObject* objet) const;
    // True once, at the first activation of a showing that loaded the window.
    bool ActivationSuitLeChargement() { return std::exchange(activationApresChargement, false); }

private:
    // Presses the button as a click does, the box being edited left first.
    void PresserApresSaisie(QPushButton* bouton);
    bool activationApresChargement = false;
    std::map<QObject*, std::function<QString()>> aides;
    bool dechargee = false;
    bool enFermeture = false;
    int livraisons = 0;
    bool suppressionAttendue = false;
    bool filtreInstalle = false;
    bool exposee = false; // shown by its window system during its last modal showing
    std::vector<const QEvent*> touchesEnCours; // key presses being delivered after their preview
};

// The role of a button that cancels its window, nothing of it stored ("&Annuler", "annuller"), set
// where the button is made: a click on it is never held by a box's exit that refused or stopped on
// its message, it cancels at once.
void DefinirAnnulation(QAbstractButton* bouton);
bool EstAnnulation(const QAbstractButton* bouton);

// Holds a window's deletion for a scope that runs on it while letting events run (a print): a
// close reached meanwhile unloads it, and it is deleted once the scope is left.
class LivraisonTenue {
public:
    explicit LivraisonTenue(Feuille* f) : feuille(f) { feuille->DebuterLivraison(); }
    ~LivraisonTenue() { feuille->TerminerLivraison(); }
    LivraisonTenue(const LivraisonTenue&) = delete;
    LivraisonTenue& operator=(const LivraisonTenue&) = delete;

private:
    Feuille* feuille;
};

// Held while a box or dialog is shown modally: when it closes, the window that was in front (or the
// modal window now in front) is made the active one again, as a window manager does; there may be
// none (offscreen, a bare display). A window that is not active gets no focus events and no
// shortcuts: its boxes' exits would not run and an Alt+letter would not reach its button.
class ActivationRendue {
public:
    ActivationRendue();
    ~ActivationRendue();
    ActivationRendue(const ActivationRendue&) = delete;
    ActivationRendue& operator=(const ActivationRendue&) = delete;

private:
    QPointer<QWidget> devant;
};

// Prepares a box or dialog of the platform (message box, colour chooser) to be shown modally over
// the window in front. It belongs to no window: the one in front may be a form unloaded just before,
// whose posted deletion runs while the box is open and would take the box with it.
void PreparerBoiteDevant(QDialog* boite);
// The colour chooser on that colour, so prepared; an invalid colour when cancelled. An empty title
// keeps the chooser's own.
QColor ChoisirCouleur(const QColor& initiale, const QString& titre = QString());

// Windows currently shown modally, innermost last.
std::vector<QPointer<Feuille>>& PileModale();

template <class F> F*& InstanceFeuille()
{
    static F* instance = nullptr;
    return instance;
}

template <class F> bool EstChargee() { return InstanceFeuille<F>() != nullptr; }

template <class F> F* Charger()
{
    F*& instance = InstanceFeuille<F>();
    if (instance) return instance;
    F* f = new F();
    instance = f;
    f->oublier = [] { InstanceFeuille<F>() = nullptr; };
    f->Form_Load();
    return f; // still alive even when its load unloaded it (deleted later)
}

template <class F> void AfficherModal()
{
    const bool chargee = EstChargee<F>();
    F* f = Charger<F>();
    if (f->estDechargee()) return;
    f->AfficherModal(!chargee);
}

template <class F> bool Decharger(int16_t mode = FermetureCode)
{
    F* f = InstanceFeuille<F>();
    if (!f) return true;
    return f->Decharger(mode);
}

template <class F> void Masquer()
{
    if (F* f = InstanceFeuille<F>()) f->hide();
}

} // namespace plateforme
