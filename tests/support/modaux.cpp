#include "support/modaux.h"
#include "plateforme/erreurs.h"
#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <utility>
#include <xcb/xcb.h>

namespace support {

bool AuClavierDuServeur(QWidget* fenetre)
{
    // Only xcb's: the offscreen platform may hold an X connection of its own for its drawing.
    if (QGuiApplication::platformName() != "xcb" || !fenetre->windowHandle()) return true;
    auto* x = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x ? x->connection() : nullptr;
    if (!c) return true;
    xcb_get_input_focus_reply_t* r = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const bool oui = r && r->focus == fenetre->winId();
    std::free(r);
    return oui;
}

namespace {
struct Reponse {
    QString legende;
    std::function<void(QWidget*)> action;
};
std::deque<Reponse>& File()
{
    static std::deque<Reponse> f;
    return f;
}
QPointer<QWidget>& DernierRepondu()
{
    static QPointer<QWidget> w;
    return w;
}
QTimer*& Minuterie()
{
    static QTimer* t = nullptr;
    return t;
}
QStringList& Boites()
{
    static QStringList l;
    return l;
}

bool& ImprevusFermes()
{
    static bool b = false;
    return b;
}

// The platform's box now showing is one the user closes: noted, and answered by nothing queued.
bool& BoiteDeLUtilisateur()
{
    static bool b = false;
    return b;
}

// The platform's boxes now up that the user closes: the windows under them are not answered meanwhile
// (the form the box was shown from is no unexpected window, whatever the server made active).
int& BoitesDeLUtilisateurOuvertes()
{
    static int n = 0;
    return n;
}

QString SansEsperluette(QString s) { return s.remove('&'); }

// Forgets the last answered window as soon as it hides: the same window may be shown again at once.
struct OubliAuMasquage : QObject {
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        if (e->type() == QEvent::Hide && objet == DernierRepondu()) DernierRepondu() = nullptr;
        return false;
    }
};

void Retenir(QWidget* modal)
{
    static OubliAuMasquage* filtre = new OubliAuMasquage;
    DernierRepondu() = modal;
    modal->installEventFilter(filtre);
}

// A press and release of the mouse on the button, as the user closes a window.
void AppuyerRelacher(QAbstractButton* b)
{
    const QPoint p = b->rect().center();
    QMouseEvent appui(QEvent::MouseButtonPress, p, b->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(b, &appui);
    QMouseEvent relache(QEvent::MouseButtonRelease, p, b->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(b, &relache);
}

// The user reads the box once the server has brought it to the front, then clicks its button. One
// still not in front 5 seconds after it showed fails the test; it is closed all the same.
void FermerQuandActive(QPointer<QWidget> boite, qint64 montree);
// What a window says: the text of its message (the program's boxes show it in a text area), else
// its labels, else its title.
QString TexteFenetre(QWidget* w)
{
    QStringList textes;
    for (QPlainTextEdit* e : w->findChildren<QPlainTextEdit*>())
        if (e->isVisible() && !e->toPlainText().trimmed().isEmpty()) textes << e->toPlainText();
    if (textes.isEmpty())
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->isVisible() && !l->text().trimmed().isEmpty()) textes << l->text();
    return textes.isEmpty() ? w->windowTitle() : textes.join(' ');
}

void FermerImprevu(QWidget* modal)
{
    Boites() << TexteFenetre(modal);
    Retenir(modal);
    QList<QAbstractButton*> boutons;
    for (QAbstractButton* b : modal->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled()) boutons << b;
    QAbstractButton* choisi = boutons.size() == 1 ? boutons.front() : nullptr;
    for (QAbstractButton* b : boutons)
        if (SansEsperluette(b->text()).startsWith("Annul")) choisi = b;
    QPointer<QWidget> fenetre = modal;
    if (choisi) choisi->click();
    // A window its button leaves open (or without one) is hidden, which ends its modal loop.
    if (fenetre && fenetre->isVisible()) fenetre->hide();
}

qint64 Maintenant()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// How long the window system may take to bring a window to the front before the test says it never came.
constexpr qint64 delaiActivation = 5000;

QString NomFenetre(QWidget* w)
{
    const QString titre = w->windowTitle();
    return QString("%1%2").arg(w->metaObject()->className(), titre.isEmpty() ? QString() : " « " + titre + " »");
}

void FermerQuandActive(QPointer<QWidget> boite, qint64 montree)
{
    if (!boite || !boite->isVisible()) return;
    if (QApplication::activeWindow() != boite || !AuClavierDuServeur(boite)) {
        if (Maintenant() - montree < delaiActivation) {
            QTimer::singleShot(15, qApp, [boite, montree] { FermerQuandActive(boite, montree); });
            return;
        }
        AttenteExpiree(QString("la boîte %1 (« %2 ») n'est pas venue devant en %3 s")
                           .arg(NomFenetre(boite), TexteFenetre(boite))
                           .arg(delaiActivation / 1000));
    }
    for (QAbstractButton* b : boite->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled()) {
            AppuyerRelacher(b);
            return;
        }
}

// The user acts on a window once it is in front: on an X server that is when its window manager has
// activated it (placed and framed it, the focus given). One still not in front 5 seconds after it
// showed (or after it was first looked at) fails the test, and is answered all the same.
bool EnFace(QWidget* modal)
{
    if (QGuiApplication::platformName() == "offscreen" || (QApplication::activeWindow() == modal && AuClavierDuServeur(modal)))
        return true;
    qint64 montree = modal->property("morveline_montree_le").toLongLong();
    if (montree <= 0) {
        montree = Maintenant();
        modal->setProperty("morveline_montree_le", montree);
    }
    if (Maintenant() - montree < delaiActivation) return false;
    AttenteExpiree(QString("la fenêtre modale %1 (« %2 ») n'est pas venue devant en %3 s")
                       .arg(NomFenetre(modal), TexteFenetre(modal))
                       .arg(delaiActivation / 1000));
    return true;
}

// Answers the window in front; with `seulement`, only when that window is the one in front.
void Examiner(QWidget* seulement = nullptr)
{
    if (File().empty() && !ImprevusFermes()) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    if (seulement && modal != seulement) return;
    if (modal == DernierRepondu()) return; // still closing after the last answer
    // A window an answer is driving (its action still running, a window it opened answered since)
    // is the test's: the answers queued meanwhile are for the windows it opens.
    if (modal->property("morveline_action_en_cours").toBool()) return;
    if (!EnFace(modal)) {
        // Looked at again soon: the shared timer does not tick while an answer it ran is still
        // running (a window opened by that answer's click).
        if (!modal->property("morveline_reexamen").toBool()) {
            modal->setProperty("morveline_reexamen", true);
            QTimer::singleShot(15, qApp, [m = QPointer<QWidget>(modal)] {
                if (!m) return;
                m->setProperty("morveline_reexamen", false);
                Examiner(m);
            });
        }
        return;
    }
    if (modal->property("morveline_utilisateur").toBool()) return; // the user closes it
    if (BoitesDeLUtilisateurOuvertes() > 0) return;
    if (File().empty()) {
        FermerImprevu(modal);
        return;
    }
    Reponse r = File().front();
    if (r.action) {
        File().pop_front();
        Retenir(modal);
        const QPointer<QWidget> pilotee(modal);
        modal->setProperty("morveline_action_en_cours", true);
        r.action(modal);
        if (pilotee) pilotee->setProperty("morveline_action_en_cours", false);
        return;
    }
    for (QAbstractButton* b : modal->findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || !b->isEnabled()) continue;
        if (b->text() == r.legende || SansEsperluette(b->text()) == SansEsperluette(r.legende)) {
            File().pop_front();
            Retenir(modal);
            b->click();
            return;
        }
    }
}

// A window coming up is answered as soon as its fois has run (its activation, posted when it
// shows, comes first) rather than at the next tick of the timer, so that the tests that open many
// dialogs do not wait for it.
struct ExamenALaMontree : QObject {
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        // A window waited for is answered once the server has activated it, not at the next look
        // (every 15 ms), once what its activation set (the focus) is done.
        if (e->type() == QEvent::WindowActivate && objet->isWidgetType()) {
            QPointer<QWidget> activee = static_cast<QWidget*>(objet);
            const bool boiteDeLUtilisateur = activee->property("morveline_utilisateur").toBool();
            if (boiteDeLUtilisateur || activee->property("morveline_reexamen").toBool())
                QTimer::singleShot(0, qApp, [activee, boiteDeLUtilisateur] {
                    if (!activee) return;
                    if (boiteDeLUtilisateur) FermerQuandActive(activee, activee->property("morveline_montree_le").toLongLong());
                    else Examiner(activee);
                });
            return false;
        }
        if (e->type() == QEvent::Show && BoiteDeLUtilisateur() && qobject_cast<QMessageBox*>(objet)) {
            BoiteDeLUtilisateur() = false;
            objet->setProperty("morveline_utilisateur", true);
            objet->setProperty("morveline_montree_le", Maintenant());
            QTimer::singleShot(0, qApp, [boite = QPointer<QWidget>(static_cast<QWidget*>(objet)), t = Maintenant()] { FermerQuandActive(boite, t); });
            return false;
        }
        if (e->type() != QEvent::Show || !objet->isWidgetType() || (File().empty() && !ImprevusFermes())) return false;
        QPointer<QWidget> montree = static_cast<QWidget*>(objet);
        if (!montree->isWindow()) return false;
        // A window hidden then shown again is the same object: only its latest showing is answered.
        const int fois = montree->property("morveline_montree").toInt() + 1;
        montree->setProperty("morveline_montree", fois);
        montree->setProperty("morveline_montree_le", Maintenant());
        QTimer::singleShot(0, qApp, [montree, fois] {
            QTimer::singleShot(0, qApp, [montree, fois] {
                if (montree && montree->isVisible() && montree->property("morveline_montree").toInt() == fois)
                    Examiner(montree);
            });
        });
        return false;
    }
};

void Demarrer()
{
    if (!Minuterie()) {
        qApp->installEventFilter(new ExamenALaMontree);
        Minuterie() = new QTimer(qApp);
        Minuterie()->setInterval(15);
        QObject::connect(Minuterie(), &QTimer::timeout, [] {
            if (DernierRepondu() && !DernierRepondu()->isVisible()) DernierRepondu() = nullptr;
            Examiner();
        });
    }
    Minuterie()->start();
}
} // namespace

void RepondreAuProchainModal(const QString& legende)
{
    File().push_back({legende, {}});
    Demarrer();
}

void RepondreAuxProchainsModaux(const QStringList& legendes)
{
    for (const QString& l : legendes) File().push_back({l, {}});
    Demarrer();
}

void AgirSurProchainModal(std::function<void(QWidget*)> action)
{
    File().push_back({QString(), std::move(action)});
    Demarrer();
}

void CliquerAuProchainModal(const QString& legende)
{
    AgirSurProchainModal([legende](QWidget* modal) {
        Boites() << TexteFenetre(modal);
        for (QAbstractButton* b : modal->findChildren<QAbstractButton*>()) {
            if (!b->isVisible() || !b->isEnabled() || SansEsperluette(b->text()) != SansEsperluette(legende)) continue;
            AppuyerRelacher(b);
            return;
        }
    });
}

bool ReponsesEpuisees() { return File().empty(); }
bool ReponseAttendue(QWidget* modal) { return !File().empty() || (modal && modal == DernierRepondu()); }
void OublierReponses() { File().clear(); }

QStringList BoitesMessagesVues()
{
    QStringList l = Boites();
    Boites().clear();
    return l;
}

namespace {
// The keys and clicks the test gives: a test driving a window is not waiting on it.
struct SaisiesDuTest : QObject {
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            saisies = 0;
            break;
        default:
            break;
        }
        return false;
    }
    int saisies = 0; // looks (one a second) since the last key or click
};

// A modal window that stays in front while the event loop runs, with nothing answering it and no
// key nor click given to any window, would hold the test until its time limit with nothing said: it
// fails the test as an expired wait (scripts/test may run it once more) naming the window, and is
// closed as an unexpected one. Counted in looks, not seconds: a test blocked in a child's wait
// gives the loop no turn, and is not waiting on the window.
constexpr int regardsAvantAbandon = 30;
void Veiller(SaisiesDuTest* saisies)
{
    static QPointer<QWidget> vue;
    static int fois = 0, regards = 0;
    ++saisies->saisies;
    QWidget* modal = QApplication::activeModalWidget();
    const int montree = modal ? modal->property("morveline_montree").toInt() : 0;
    if (!modal || !modal->isVisible() || modal != vue || montree != fois) {
        vue = modal, fois = montree, regards = 0;
        return;
    }
    if (++regards < regardsAvantAbandon || saisies->saisies < regardsAvantAbandon) return;
    if (modal->property("morveline_action_en_cours").toBool()) return;
    regards = 0;
    AttenteExpiree(QString("la fenêtre modale %1 (« %2 ») est restée devant %3 s sans réponse ni saisie "
                           "(%4 réponse(s) en attente) : fermée")
                       .arg(NomFenetre(modal), TexteFenetre(modal))
                       .arg(regardsAvantAbandon)
                       .arg(File().size()));
    OublierReponses();
    FermerImprevu(modal);
}

// A modal window left in front 30 s with nothing answering it and no key nor click given fails the test
// as an expired wait, naming it, and is closed: a test never hangs on it.
void VeillerSurLesModaux()
{
    static bool installee = false;
    if (installee) return;
    installee = true;
    auto* saisies = new SaisiesDuTest;
    qApp->installEventFilter(saisies);
    auto* t = new QTimer(qApp);
    t->setInterval(1000);
    QObject::connect(t, &QTimer::timeout, [saisies] { Veiller(saisies); });
    t->start();
}
} // namespace

void InstallerInterceptionBoites()
{
    plateforme::interceptionBoiteMessage = [](const QString& texte, const QString& titre) {
        Boites() << texte;
        if (QGuiApplication::platformName() == "offscreen") return;
        // On an X server the box is shown for real, taking the activation and the focus as it does
        // for the user, and closed by a click on its button once it is in front.
        const auto interception = std::exchange(plateforme::interceptionBoiteMessage, nullptr);
        {
            const plateforme::HorsDesOuvertures dejaDecidee; // the platform chose to show it already
            Demarrer();
            BoiteDeLUtilisateur() = true;
            ++BoitesDeLUtilisateurOuvertes();
            plateforme::BoiteMessage(texte, titre);
            --BoitesDeLUtilisateurOuvertes();
            BoiteDeLUtilisateur() = false;
        }
        plateforme::interceptionBoiteMessage = interception;
    };
    VeillerSurLesModaux();
}


void FermerLesModauxImprevus()
{
    ImprevusFermes() = true;
    Demarrer();
}

std::function<void(const QString&)> signalerAttenteExpiree;

void AttenteExpiree(const QString& quoi)
{
    if (signalerAttenteExpiree)
        signalerAttenteExpiree(quoi);
    else
        std::fprintf(stderr, "Attente du système de fenêtres expirée : %s\n", qPrintable(quoi));
}

void PosterAppui(QWidget* fenetre)
{
    const QPoint p(2, 2);
    QCoreApplication::postEvent(fenetre, new QMouseEvent(QEvent::MouseButtonPress, p, fenetre->mapToGlobal(p),
                                                         Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
}

} // namespace support
