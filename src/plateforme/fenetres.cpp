#include "plateforme/fenetres.h"
#include "plateforme/erreurs.h"
#include "plateforme/format.h"
#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcutEvent>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace plateforme {

QString TexteModeFermeture(int16_t mode)
{
    switch (mode) {
    case FermetureMenuSysteme: return QStringLiteral("Fermeture");
    case FermetureCode: return QStringLiteral("Quitter");
    case FermetureWindows: return QStringLiteral("Quitter Windows");
    case FermetureGestionnaire: return QStringLiteral("Fermeture brutale");
    default: return QStringLiteral("Fermeture");
    }
}

namespace {
// The windows whose events are being delivered, innermost last.
std::vector<QPointer<Feuille>>& FeuillesEnLivraison()
{
    static std::vector<QPointer<Feuille>> pile;
    return pile;
}

// The window in front: the active one, else (its activation still to come, a box shown from its
// first activation) the shown window whose handler is running.
QWidget* FenetreDevant()
{
    if (QWidget* actif = QApplication::activeWindow()) return actif;
    const auto& pile = FeuillesEnLivraison();
    for (auto it = pile.rbegin(); it != pile.rend(); ++it)
        if (*it && (*it)->isVisible() && !(*it)->estDechargee()) return it->data();
    return nullptr;
}
} // namespace

void PreparerBoiteDevant(QDialog* boite)
{
    boite->setWindowModality(Qt::ApplicationModal);
    QWidget* devant = FenetreDevant();
    if (!devant || devant == boite || !devant->windowHandle()) return;
    // Placed over it (centred when shown) without being its child: the link lapses with the window.
    boite->createWinId();
    boite->windowHandle()->setTransientParent(devant->windowHandle());
}

void Feuille::DebuterLivraison()
{
    ++livraisons;
    FeuillesEnLivraison().push_back(this);
}

ActivationRendue::ActivationRendue() : devant(FenetreDevant()) {}

ActivationRendue::~ActivationRendue()
{
    QWidget* actif = QApplication::activeWindow();
    if (actif && actif->isVisible()) return; // given back already
    QWidget* cible = QApplication::activeModalWidget();
    if (!cible) cible = devant;
    if (!cible || !cible->isVisible()) return;
    if (auto* f = qobject_cast<Feuille*>(cible); f && f->estDechargee()) return;
    cible->activateWindow();
    // At once, so that what follows the box (a refused box given the focus back) gets its events.
    QApplication::setActiveWindow(cible);
}

QColor ChoisirCouleur(const QColor& initiale, const QString& titre)
{
    QColorDialog dialogue(initiale);
    dialogue.setOption(QColorDialog::DontUseNativeDialog);
    if (!titre.isEmpty()) dialogue.setWindowTitle(titre);
    PreparerBoiteDevant(&dialogue);
    const ActivationRendue activation;
    if (dialogue.exec() != QDialog::Accepted) return QColor();
    return dialogue.selectedColor();
}

std::vector<QPointer<Feuille>>& PileModale()
{
    static std::vector<QPointer<Feuille>> pile;
    return pile;
}

namespace {

bool EvenementUtilisateur(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Wheel: return true;
    default: return false;
    }
}

// The controls of a window (buttons, options, lists, pictures) are Qt's own: their clicks and
// focus changes are delivered here under the trap, so that a handler they call cannot end the
// program. The windows and the numeric boxes trap their own events.
class GardienEvenements : public QObject {
public:
    bool eventFilter(QObject* objet, QEvent* evenement) override
    {
        if (!EvenementUtilisateur(evenement->type()) || !objet->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(objet);
        if (qobject_cast<Feuille*>(w) || qobject_cast<ZoneNumerique*>(w)) return false;
        QWidget* parent = w->parentWidget();
        while (parent && !qobject_cast<Feuille*>(parent)) parent = parent->parentWidget();
        if (!parent) return false;
        for (QEvent* e : enCours)
            if (e == evenement) return false; // the delivery below
        if (evenement->type() == QEvent::MouseButtonPress) {
            // The focus this press moved ran a box's exit that refused or stopped on its message: the
            // control (a button, a tab) is not pressed, but a cancelling button cancels at once (the
            // message took the release).
            const ZoneNumerique::SortieInterrompue sortie = ZoneNumerique::PrendreSortieInterrompueParClic();
            if (sortie.zone) {
                evenement->accept();
                auto* feuille = static_cast<Feuille*>(parent);
                auto* bouton = qobject_cast<QAbstractButton*>(w);
                if (bouton && !feuille->estDechargee() && EstAnnulation(bouton) && bouton->isEnabled()) {
                    const LivraisonTenue tenue(feuille);
                    PiegerEvenement([&] {
                        bouton->click();
                        return true;
                    });
                }
                return true;
            }
        }
        enCours.push_back(evenement);
        bool accepte = true;
        QPointer<Feuille> feuille(static_cast<Feuille*>(parent));
        feuille->DebuterLivraison();
        PiegerEvenement([&] {
            QCoreApplication::sendEvent(objet, evenement);
            accepte = evenement->isAccepted();
            return true;
        });
        if (feuille) feuille->TerminerLivraison();
        enCours.pop_back();
        // Delivered whole, to the parents too: the caller must not pass it on again.
        if (!accepte) evenement->accept();
        return true;
    }

private:
    std::vector<QEvent*> enCours;
};

void InstallerGardien()
{
    static GardienEvenements* gardien = nullptr;
    if (gardien || !qApp) return;
    gardien = new GardienEvenements;
    gardien->setParent(qApp);
    qApp->installEventFilter(gardien);
}

} // namespace

// The button Return or Enter presses, as the dialog finds it: the default one shown.
static QPushButton* BoutonParDefaut(QDialog* d)
{
    for (QPushButton* b : d->findChildren<QPushButton*>())
        if (b->isDefault() && b->isVisible()) return b;
    return nullptr;
}

namespace {
const char* const proprieteAnnulation = "morveline.annulation";
}

void DefinirAnnulation(QAbstractButton* bouton)
{
    if (bouton) bouton->setProperty(proprieteAnnulation, true);
}

bool EstAnnulation(const QAbstractButton* bouton)
{
    return bouton && bouton->property(proprieteAnnulation).toBool();
}

Feuille::Feuille(QWidget* parent) : QDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    InstallerGardien();
}

bool Feuille::event(QEvent* e)
{
    if (e->type() == QEvent::DeferredDelete) {
        if (livraisons == 0) return QDialog::event(e); // deletes the window
        suppressionAttendue = true;
        return true;
    }
    DebuterLivraison();
    const bool traite = PiegerEvenement([&] { return QDialog::event(e); });
    TerminerLivraison();
    // An activation the window system queued while the window was shown, delivered once it is
    // hidden again (a failure hid it): a hidden window is not the active one, and its focus stays
    // where it was, not moved to its first box whose exit the next click would run.
    if (e->type() == QEvent::WindowActivate && !isVisible() && QApplication::activeWindow() == this)
        QApplication::setActiveWindow(nullptr);
    return traite;
}

void Feuille::TerminerLivraison()
{
    auto& pile = FeuillesEnLivraison();
    for (auto it = pile.rbegin(); it != pile.rend(); ++it)
        if (*it == this) {
            pile.erase(std::next(it).base());
            break;
        }
    if (--livraisons == 0 && std::exchange(suppressionAttendue, false)) deleteLater();
}

Feuille::~Feuille()
{
    if (!dechargee && oublier) oublier();
}

void Feuille::AideSur(QWidget* controle, std::function<QString()> texte)
{
    if (!controle) return;
    controle->setMouseTracking(true);
    aides[controle] = std::move(texte);
}

const std::function<QString()>* Feuille::AideDe(QObject* objet) const
{
    auto it = aides.find(objet);
    return it != aides.end() ? &it->second : nullptr;
}

bool Feuille::Decharger(int16_t mode)
{
    if (dechargee) return true;
    if (enFermeture) return false;
    enFermeture = true;
    int16_t annuler = 0;
    Form_QueryUnload(annuler, mode);
    if (annuler == 0) Form_Unload(annuler);
    enFermeture = false;
    if (annuler != 0) return false;
    dechargee = true;
    if (oublier) oublier();
    hide(); // ends a modal showing
    deleteLater();
    return true;
}

void Feuille::AfficherModal(bool chargeeALInstant)
{
    activationApresChargement = chargeeALInstant;
    PileModale().push_back(this);
    QPointer<Feuille> moi(this);
    {
        const ActivationRendue activation;
        const HorsDesOuvertures horsDesOuvertures;
        exposee = false;
        exec();
    }
    // Hidden before the window manager had mapped it (a load that failed at once), the window would
    // be mapped and withdrawn by it after it is shown again: the next showing gets a window of its own.
    if (moi && !isVisible() && !exposee && windowHandle()) destroy();
    if (moi) activationApresChargement = false;
    auto& pile = PileModale();
    for (auto it = pile.begin(); it != pile.end();) {
        if (it->isNull() || *it == moi) it = pile.erase(it); else ++it;
    }
    // The window that opened this one is activated again, as the original did.
    if (!pile.empty() && pile.back() && !pile.back()->estDechargee()) pile.back()->Form_Activate();
}

void Feuille::closeEvent(QCloseEvent* e)
{
    e->ignore();
    if (!dechargee) Decharger(FermetureMenuSysteme);
}

void Feuille::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!filtreInstalle) {
        // Installed once the window is built, so that no handler runs on a half-built window.
        qApp->installEventFilter(this);
        filtreInstalle = true;
    }
    QPointer<Feuille> moi(this);
    QTimer::singleShot(0, this, [moi] {
        if (!moi || !moi->isVisible() || moi->estDechargee()) return;
        // Shown again while the window system still holds it as the focused window (it never
        // heard of its hiding): it is the active window, as it was.
        if (!QApplication::activeWindow() && moi->windowHandle() && QGuiApplication::focusWindow() == moi->windowHandle())
            QApplication::setActiveWindow(moi);
        moi->Form_Activate();
    });
}

bool Feuille::QuitterSaisie(QAbstractButton* bouton)
{
    QPointer<QWidget> saisie = focusWidget();
    // A button the click does not give the focus to leaves the box being edited as it is.
    if (!saisie || saisie == bouton || !(bouton->focusPolicy() & Qt::ClickFocus)) return true;
    // The user acts on this window: one the desktop left inactive would not run the box's exit.
    if (QApplication::activeWindow() != this) {
        activateWindow();
        QApplication::setActiveWindow(this);
    }
    const uint64_t refus = ZoneNumerique::NombreRefus();
    const uint64_t arrets = NombreArrets();
    QPointer<Feuille> moi(this);
    bouton->setFocus(Qt::OtherFocusReason);
    if (!moi || dechargee) return false;
    // A refused box has taken the focus back itself.
    return ZoneNumerique::NombreRefus() == refus && NombreArrets() == arrets;
}

void Feuille::PresserApresSaisie(QPushButton* bouton)
{
    QPointer<QPushButton> b(bouton);
    if (bouton->isEnabled() && QuitterSaisie(bouton) && b && b->isVisible() && b->isEnabled()) b->click();
}

void Feuille::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        if (!boutonAnnulation) return;
        // A confirming button (the default one) is pressed as Return presses it; a cancelling one
        // leaves the box unjudged.
        auto* confirmation = qobject_cast<QPushButton*>(boutonAnnulation);
        if (confirmation && confirmation == BoutonParDefaut(this)) PresserApresSaisie(confirmation);
        else boutonAnnulation->click();
        return;
    }
    // The keys QDialog takes for its default button: Return or Enter alone, the keypad's Enter with
    // Shift or Control too.
    const bool entree = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const bool sansModificateur = !e->modifiers() || ((e->modifiers() & Qt::KeypadModifier) && e->key() == Qt::Key_Enter);
    if (entree && sansModificateur) {
        if (QPushButton* bouton = BoutonParDefaut(this)) {
            // Pressed as a click presses it: the box being edited is left first, and a box that
            // refuses what it holds keeps the dialog open.
            e->accept();
            PresserApresSaisie(bouton);
            return;
        }
    }
    QDialog::keyPressEvent(e);
}

static int CodeAscii(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    default: break;
    }
    QString t = e->text();
    if (t.size() == 1) return t.at(0).unicode();
    return 0;
}

static int CodeTouche(QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    default: break;
    }
    if (e->key() >= Qt::Key_F1 && e->key() <= Qt::Key_F12) return 112 + (e->key() - Qt::Key_F1);
    if (e->key() >= 0x20 && e->key() <= 0x5a) return e->key();
    return e->key() & 0xffff;
}

bool Feuille::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() == QEvent::Expose && objet == windowHandle()) {
        exposee = exposee || windowHandle()->isExposed();
        return false;
    }
    if (evenement->type() == QEvent::Shortcut) {
        // A button's keyboard shortcut presses it as a click does: the box being edited is left
        // first, and a refusal there leaves the button unpressed.
        auto* bouton = qobject_cast<QPushButton*>(objet);
        if (!bouton || bouton->window() != this || !bouton->isEnabled() || !isVisible()) return false;
        if (static_cast<QShortcutEvent*>(evenement)->isAmbiguous()) return false;
        bool refuse = false;
        PiegerEvenement([&] {
            refuse = !QuitterSaisie(bouton);
            return true;
        });
        return refuse;
    }
    if (!apercuTouches || evenement->type() != QEvent::KeyPress) return false;
    auto* w = qobject_cast<QWidget*>(objet);
    if (!w || w->window() != this) return false;
    for (const QEvent* e : touchesEnCours)
        if (e == evenement) return false; // the delivery below
    if (!ApercevoirTouche(static_cast<QKeyEvent*>(evenement))) return true;
    // Delivered from here, to the control and to the parents it passes the key on to, where it is
    // not previewed again. Once delivered the press is gone: the next one, built where it was (the
    // letter after its Shift, a key pressed while another is held), is a new key.
    touchesEnCours.push_back(evenement);
    bool accepte = true;
    const LivraisonTenue tenue(this);
    PiegerEvenement([&] {
        QCoreApplication::sendEvent(objet, evenement);
        accepte = evenement->isAccepted();
        return true;
    });
    touchesEnCours.pop_back();
    if (!accepte) evenement->accept();
    return true;
}

bool Feuille::ApercevoirTouche(QKeyEvent* e)
{
    int majuscule = 0;
    if (e->modifiers() & Qt::ShiftModifier) majuscule |= 1;
    if (e->modifiers() & Qt::ControlModifier) majuscule |= 2;
    if (e->modifiers() & Qt::AltModifier) majuscule |= 4;
    bool jete = false;
    DebuterLivraison();
    PiegerEvenement([&] {
        int code = CodeTouche(e);
        Form_KeyDown(code, majuscule);
        if (code == 0) return jete = true;
        int ascii = CodeAscii(e);
        if (ascii != 0) {
            Form_KeyPress(ascii);
            if (ascii == 0) return jete = true;
        }
        return false;
    });
    TerminerLivraison();
    return !jete;
}

} // namespace plateforme
