#include "support/support.h"
#include "support/serveurx.h"
#include "relays/commun/feuille.h"
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QDir>
#include <QRegularExpression>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QPointer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QElapsedTimer>
#include <QStyleHints>
#include <QKeySequence>
#include <algorithm>
#include <csignal>
#include <utility>
#include <vector>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <stdexcept>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

namespace support {

namespace {
QString SansEsperluette(QString s) { return s.remove('&'); }

// The folder where a test whose first failure was a wait for the window system that ran out leaves
// a file (its name on the first line): scripts/test runs those tests once more.
const char* const variableMarques = "MORVELINE_MARQUES_ATTENTE";
const char* const enteteAttente = "Attente du système de fenêtres expirée : ";

// Where this process's children leave theirs.
QString DossierMarquesEnfants()
{
    static QTemporaryDir* dossier = new QTemporaryDir;
    return dossier->path();
}

class MarqueDesAttentes : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        premiere = Aucune;
        QDir enfants(DossierMarquesEnfants());
        for (const QString& f : enfants.entryList(QDir::Files)) enfants.remove(f);
    }
    void OnTestPartResult(const ::testing::TestPartResult& r) override
    {
        if (!r.failed() || premiere != Aucune) return;
        const bool enfant = !QDir(DossierMarquesEnfants()).entryList(QDir::Files).isEmpty();
        premiere = enfant || QString::fromUtf8(r.message()).contains(enteteAttente) ? Attente : Autre;
        raison = QString::fromUtf8(r.message());
    }
    void OnTestEnd(const ::testing::TestInfo& test) override
    {
        const QString dossier = qEnvironmentVariable(variableMarques);
        if (!test.result()->Failed() || premiere != Attente || dossier.isEmpty()) return;
        const QString nom = QString("%1.%2").arg(test.test_suite_name(), test.name());
        // CTest names a test of a printable parameter by its value in place of its index.
        QString nomCTest = nom;
        if (test.value_param()) nomCTest.replace(QRegularExpression("/[0-9]+$"), QString("/") + test.value_param());
        QFile marque(QDir(dossier).filePath(QString(nom).replace('/', '_')));
        if (marque.open(QIODevice::WriteOnly)) marque.write((nom + '\n' + nomCTest + '\n' + raison + '\n').toUtf8());
    }
    enum { Aucune, Attente, Autre } premiere = Aucune;
    QString raison;
};
} // namespace

void InstallerMarqueDesAttentes()
{
    signalerAttenteExpiree = [](const QString& quoi) { ADD_FAILURE() << enteteAttente << quoi.toStdString(); };
    ::testing::UnitTest::GetInstance()->listeners().Append(new MarqueDesAttentes);
}

QString DossierTest() { return QDir::currentPath(); }

void CreerBase(const QString& dossier)
{
    const QString chemin = QDir(dossier).filePath("bd1.db");
    QFile::remove(chemin);
    QFile schema(QStringLiteral(MORVELINE_SCHEMA));
    if (!schema.open(QIODevice::ReadOnly)) return; // no schema yet: no database
    const QString texte = QString::fromUtf8(schema.readAll());
    {
        QSqlDatabase bd = QSqlDatabase::addDatabase("QSQLITE", "creation_test");
        bd.setDatabaseName(chemin);
        if (!bd.open()) throw std::runtime_error("bd1.db");
        QSqlQuery q(bd);
        for (const QString& instruction : texte.split(';')) {
            if (instruction.trimmed().isEmpty()) continue;
            if (!q.exec(instruction))
                throw std::runtime_error(("schema: " + q.lastError().text()).toStdString());
        }
        bd.close();
    }
    QSqlDatabase::removeDatabase("creation_test");
}

namespace {
// The modifiers' keys, in the order a user presses them (released in the reverse order).
const std::pair<Qt::KeyboardModifier, Qt::Key> modificatrices[] = {
    {Qt::ShiftModifier, Qt::Key_Shift}, {Qt::ControlModifier, Qt::Key_Control}, {Qt::AltModifier, Qt::Key_Alt}};

// A key pressed or released, with the modifiers held and the text it types.
struct Frappe {
    bool appui;
    int touche;
    Qt::KeyboardModifiers modificateurs;
    QString texte;
};

// True when the key gives that text on the server's keyboard: a letter's case is Shift's (a capital
// typed with Caps Lock on goes to Qt).
bool TexteDuServeur(int touche, Qt::KeyboardModifiers modificateurs, const QString& texte)
{
    if (!serveur::Actif()) return false;
    if (touche < Qt::Key_A || touche > Qt::Key_Z || texte.size() != 1) return true;
    return texte.at(0).isUpper() == bool(modificateurs & Qt::ShiftModifier);
}

// The modifiers' own presses (in a user's order), or their releases (in the reverse order).
std::vector<Frappe> Modificatrices(bool appui, Qt::KeyboardModifiers modificateurs)
{
    std::vector<Frappe> frappes;
    Qt::KeyboardModifiers tenues = appui ? Qt::NoModifier : modificateurs;
    for (const auto& [m, touche] : modificatrices) {
        if (!(modificateurs & m)) continue;
        frappes.push_back({appui, touche, tenues, QString()});
        tenues ^= m;
    }
    if (!appui) std::reverse(frappes.begin(), frappes.end());
    return frappes;
}

// The keys pressed and released as the keyboard gives them: on an X server through the server, else
// each to the focus widget of its moment, built where the last one was as the window system builds
// them (a form's preview must take each for a new key).
void Frapper(bool serveurX, const std::vector<Frappe>& frappes)
{
    for (const Frappe& k : frappes) {
        if (!serveurX) {
            QTest::simulateEvent(Focalise(), k.appui, k.touche, k.modificateurs, k.texte, false);
        } else if (!serveur::Touche(k.touche, k.appui)) {
            // Never given by Qt instead: the test would pass on a key no user's keyboard sent.
            // The others still sent: a modifier pressed is released.
            ADD_FAILURE() << "la touche " << qPrintable(QKeySequence(k.touche).toString())
                          << " n'est sur aucune touche du clavier du serveur X : elle n'est pas frappée";
        }
    }
}
} // namespace

namespace {
// The clicks on the X lane: count presses within the double-click time and distance of the last one
// as the second of a double click.
QElapsedTimer depuisLeDernierClic;
QPoint dernierClic;

QString NomDeFenetre(QWidget* w);

// The given number of clicks at that point of the control through the server, the first one a new
// click, those after it within the double-click time.
void CliquerParLeServeur(QWidget* controle, Qt::KeyboardModifiers modificateurs, QPoint p, int clics, int bouton = 1)
{
    // Where the user sees it, in the window in front: the server gives the click to the window
    // under the pointer. A menu dropped down is never made active: the window it drops from is.
    const QPointer<QWidget> c(controle);
    if (controle->window()->windowType() != Qt::Popup) AttendreActivation(controle);
    if (!c) return;
    // A new click, not the second of a double click: on the place of the last one, it comes once
    // the double-click time counted from the last one (received) has passed.
    QPoint cible;
    const QStyleHints* h = QGuiApplication::styleHints();
    if (!serveur::Viser(c->window(), c->mapTo(c->window(), p), cible) || !c) return;
    if (depuisLeDernierClic.isValid() && (cible - dernierClic).manhattanLength() <= 2 * h->mouseDoubleClickDistance()) {
        QTest::qWaitFor([&] { return depuisLeDernierClic.elapsed() > h->mouseDoubleClickInterval(); }, 5000);
        // Aimed again from where the server has the window after the wait.
        if (!c || !serveur::Viser(c->window(), c->mapTo(c->window(), p), cible)) return;
    }
    // A popup grabs the pointer: the press goes to it wherever it is aimed.
    const bool sousUnPopup = QApplication::activePopupWidget() != nullptr;
    for (int essai = 0;; ++essai) {
        const uint32_t appuis = serveur::Appuis();
        Frapper(true, Modificatrices(true, modificateurs));
        serveur::Pointer(cible);
        for (int i = 0; i < clics; ++i) {
            serveur::Bouton(true, bouton);
            serveur::Bouton(false, bouton);
        }
        Frapper(true, Modificatrices(false, modificateurs));
        const bool recu = serveur::Attendre();
        dernierClic = cible;
        depuisLeDernierClic.start();
        if (!recu || !c || sousUnPopup || serveur::Appuis() == appuis) return;
        // This click's own press: the press may have run a modal window answered by clicks of its own.
        QWidget* recue = serveur::FenetreDeLAppui(appuis + 1);
        if (!recue || recue == c->window()) return;
        // The manager moved the window between the aim and the click, which went to a window of the
        // program under it. Under a modal window, which blocks the others, that click did nothing:
        // the user clicks again where the window now is.
        const bool bloquee = QApplication::activeModalWidget() == c->window();
        if (essai == 0 && bloquee && serveur::Viser(c->window(), c->mapTo(c->window(), p), cible) && c) {
            QTest::qWaitFor([&] { return depuisLeDernierClic.elapsed() > h->mouseDoubleClickInterval(); }, 5000);
            if (c && serveur::Viser(c->window(), c->mapTo(c->window(), p), cible)) continue;
        }
        AttenteExpiree(QString("le clic visé sur %1 de la fenêtre %2 est arrivé à la fenêtre %3")
                           .arg(c ? c->objectName() : QString(), c ? NomDeFenetre(c->window()) : QString(), NomDeFenetre(recue)));
        return;
    }
}
} // namespace

namespace {
QString NomDeFenetre(QWidget* w);

// On an X server the user clicks only what the screen shows: a window loaded and never shown is
// shown first; a control still hidden then is not clicked, and the test fails saying so.
bool CliquableSurLeServeur(QWidget* controle, const char* quoi)
{
    const QPointer<QWidget> c(controle);
    QWidget* fenetre = controle->window();
    if (!fenetre->isVisible() && !fenetre->testAttribute(Qt::WA_WState_ExplicitShowHide)) Montrer(fenetre);
    if (!c) return false;
    if (c->isVisible()) return true;
    const auto* bouton = qobject_cast<QAbstractButton*>(c.data());
    ADD_FAILURE() << quoi << " sur " << qPrintable(c->objectName()) << " (" << c->metaObject()->className()
                  << (bouton ? " « " + bouton->text().toStdString() + " »" : std::string()) << ") de " << qPrintable(NomDeFenetre(c->window()))
                  << ", que l'utilisateur ne voit pas : aucun clic";
    return false;
}
} // namespace

void Cliquer(QWidget* controle, Qt::KeyboardModifiers modificateurs, QPoint point)
{
    // Delivered as the window system delivers a press: the control that takes the focus on a
    // click gets it first, the box left running its exit.
    const QPoint p = point.x() < 0 ? controle->rect().center() : point;
    if (serveur::Actif()) {
        if (CliquableSurLeServeur(controle, "un clic")) CliquerParLeServeur(controle, modificateurs, p, 1);
        return;
    }
    QPointer<QWidget> cible(controle);
    QTest::mousePress(controle, Qt::LeftButton, modificateurs, p);
    if (cible) QTest::mouseRelease(cible, Qt::LeftButton, modificateurs, p);
    QApplication::processEvents();
}

void CliquerDroit(QWidget* controle)
{
    const QPoint p = controle->rect().center();
    if (serveur::Actif()) {
        if (CliquableSurLeServeur(controle, "un clic droit")) CliquerParLeServeur(controle, Qt::NoModifier, p, 1, 3);
        return;
    }
    QPointer<QWidget> cible(controle);
    QTest::mousePress(controle, Qt::RightButton, {}, p);
    if (cible) QTest::mouseRelease(cible, Qt::RightButton, {}, p);
    QApplication::processEvents();
}

void DoubleCliquer(QWidget* controle)
{
    const QPoint p = controle->rect().center();
    if (serveur::Actif()) {
        if (CliquableSurLeServeur(controle, "un double clic")) CliquerParLeServeur(controle, Qt::NoModifier, p, 2);
        return;
    }
    // As the window system gives a double click to a control: the first click, then the second
    // press as a double click, then its release.
    QPointer<QWidget> cible(controle);
    QTest::mousePress(controle, Qt::LeftButton, {}, p);
    if (cible) QTest::mouseRelease(cible, Qt::LeftButton, {}, p);
    if (cible) QTest::mouseDClick(cible, Qt::LeftButton, {}, p);
    if (cible) QTest::mouseRelease(cible, Qt::LeftButton, {}, p);
    QApplication::processEvents();
}

void CliquerOption(QWidget* option)
{
    Cliquer(option, Qt::NoModifier, QPoint(6, option->height() / 2));
}

bool Continuer(QWidget* boite)
{
    for (auto* b : boite->findChildren<QAbstractButton*>()) {
        const QString t = SansEsperluette(b->text());
        if (b->isVisible() && (t == "Continuer" || t == "OK" || t == "Oui")) {
            // Clicked as the user clicks it: the box typed into is left first, its exit run.
            Cliquer(b);
            return true;
        }
    }
    return false;
}

namespace {
// The keys the user presses on that control go to the focus widget: the control itself, or a part of
// it (an editable list's text, a window's box). Otherwise the test fails, naming where they went.
QWidget* DestinataireDesTouches(QWidget* controle, const QString& quoi)
{
    QWidget* focus = Focalise();
    QWidget* attendu = controle;
    while (attendu->focusProxy()) attendu = attendu->focusProxy();
    if (focus != controle && focus != attendu && !controle->isAncestorOf(focus))
        ADD_FAILURE() << quoi.toStdString() << " : le focus n'est pas dans " << qPrintable(controle->objectName())
                      << " (" << controle->metaObject()->className() << ") mais dans "
                      << qPrintable(focus->objectName()) << " (" << focus->metaObject()->className() << ")";
    return focus;
}
} // namespace

namespace {
// A key with its modifiers pressed and released as the keyboard gives them, to the focus widget.
void Combinaison(int touche, Qt::KeyboardModifiers modificateurs, const QString& texte)
{
    // On an X server the keys go to the window the server has focused: the user types into the
    // window in front.
    const bool serveurX = serveur::Actif();
    if (serveurX && !TexteDuServeur(touche, modificateurs, texte)) {
        // Never given by Qt instead: no key of the server's keyboard types it so.
        ADD_FAILURE() << "la touche " << qPrintable(QKeySequence(touche | modificateurs).toString()) << " tapant « "
                      << texte.toStdString() << " » : le clavier du serveur X ne la donne pas ainsi, rien n'est frappé";
        return;
    }
    if (serveurX && QApplication::focusWidget()) AttendreActivation(QApplication::focusWidget());
    std::vector<Frappe> frappes = Modificatrices(true, modificateurs);
    frappes.push_back({true, touche, modificateurs, texte});
    frappes.push_back({false, touche, modificateurs, texte});
    for (const Frappe& k : Modificatrices(false, modificateurs)) frappes.push_back(k);
    Frapper(serveurX, frappes);
    if (serveurX) serveur::Attendre();
}

// Characters typed one after the other into the focus widget.
void Saisir(const QString& texte)
{
    if (!serveur::Actif()) {
        QTest::keyClicks(Focalise(), texte);
        return;
    }
    if (QApplication::focusWidget()) AttendreActivation(QApplication::focusWidget());
    if (serveur::Texte(texte)) serveur::Attendre();
    else
        // Never given by Qt instead: the test would pass on a text no user's keyboard typed.
        ADD_FAILURE() << "« " << texte.toStdString() << " » a un caractère sur aucune touche du clavier du serveur X : rien n'est tapé";
}
} // namespace

void Touche(QWidget* controle, int touche, Qt::KeyboardModifiers modificateurs, const QString& texte)
{
    DestinataireDesTouches(controle, QString("touche %1").arg(QKeySequence(touche | modificateurs).toString()));
    Combinaison(touche, modificateurs, texte);
}

void ToucheDePageApresClicAvecAlt(FeuilleReglages* f, int touche, const QString& lettre)
{
    Focaliser(f->Command1);
    Cliquer(f, Qt::AltModifier, QPoint(3, 3));
    EXPECT_EQ(f->clicAvecAlt, -1) << "clic avec Alt sur la feuille non vu";
    Touche(f, touche, Qt::ShiftModifier, lettre);
}

void AttendreClicsDesRaccourcis()
{
    auto enfonce = []() -> QAbstractButton* {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isDown()) return b;
        return nullptr;
    };
    if (!QTest::qWaitFor([&] { return !enfonce(); }, 5000))
        if (QAbstractButton* b = enfonce())
            AttenteExpiree(QString("le bouton « %1 » est resté enfoncé en 5 s").arg(SansEsperluette(b->text())));
    QApplication::processEvents();
}

QWidget* Focalise()
{
    if (QWidget* w = QApplication::focusWidget()) return w;
    static QWidget* nulle = new QWidget;
    return nulle;
}

QString FocusHorsDeLaPage(QWidget* fenetre, QWidget* page, QWidget* onglet)
{
    QWidget* w = QApplication::focusWidget();
    if (!w) return QStringLiteral("aucun focus");
    const QString nom = QString::fromLatin1(w->metaObject()->className()) + ' ' + w->objectName();
    if (w->window() != fenetre) return QStringLiteral("focus dans une autre fenêtre : ") + nom;
    if (!w->isVisible()) return QStringLiteral("focus sur un contrôle caché : ") + nom;
    if (!w->isEnabled()) return QStringLiteral("focus sur un contrôle désactivé : ") + nom;
    if (w != onglet && !page->isAncestorOf(w)) return QStringLiteral("focus hors de la page devant : ") + nom;
    QWidget* dessus = fenetre->childAt(w->mapTo(fenetre, w->rect().center()));
    if (dessus != w && !w->isAncestorOf(dessus) && !(onglet && onglet->isAncestorOf(dessus)))
        return QStringLiteral("focus sur un contrôle couvert : ") + nom;
    return QString();
}

namespace {
// The guards of the steps under way, innermost last: a window's closing is said by the first that
// sees it, never again by those around it.
std::vector<FenetreSuivie*>& Suivies()
{
    static std::vector<FenetreSuivie*> pile;
    return pile;
}
// Set on a window once its closing under the support has been said.
const char* const proprieteFermee = "morveline_fermee_sous_le_support";

// The name the user knows a window by: the menu's for the dialogs the tests fill in, else its class
// and its title.
QString NomDeFenetre(QWidget* w)
{
    static const std::pair<const char*, const char*> noms[] = {{"frmreseauvaleurs", "Valeurs Réseau"},
                                                               {"frmReseauOptions", "Options Réseau"}};
    for (const auto& [classe, nom] : noms)
        if (qstrcmp(w->metaObject()->className(), classe) == 0) return QString("« %1 »").arg(QString::fromUtf8(nom));
    return QString("%1%2").arg(w->metaObject()->className(), w->windowTitle().isEmpty() ? "" : " « " + w->windowTitle() + " »");
}
} // namespace

FenetreSuivie::FenetreSuivie(QWidget* controle) : fenetre(controle->window()), adresse(controle->window())
{
    nom = NomDeFenetre(fenetre);
    montree = fenetre->isVisible();
    dite = fenetre->property(proprieteFermee).toBool();
    fenetre->installEventFilter(this);
    Suivies().push_back(this);
}

FenetreSuivie::~FenetreSuivie()
{
    std::erase(Suivies(), this);
    if (fenetre) fenetre->removeEventFilter(this);
}

bool FenetreSuivie::Fermee() const
{
    return !fenetre || fenetre->property(proprieteFermee).toBool() || (montree && !fenetre->isVisible());
}

bool FenetreSuivie::eventFilter(QObject* objet, QEvent* e)
{
    if (objet == fenetre && e->type() == QEvent::Show) montree = true;
    // Its destruction, queued by its closing, waits for the end of the test: the test's steps hold it.
    if (objet == fenetre && e->type() == QEvent::DeferredDelete && Fermee()) return true;
    return false;
}

bool FenetreSuivie::Ouverte(const QString& etape)
{
    if (!Fermee()) {
        nom = NomDeFenetre(fenetre);
        return true;
    }
    if (fenetre) {
        QCoreApplication::removePostedEvents(fenetre, QEvent::DeferredDelete);
        fenetre->setProperty(proprieteFermee, true);
    }
    if (!dite) {
        for (FenetreSuivie* s : Suivies())
            if (s->adresse == adresse) s->dite = true;
        dite = true;
        ADD_FAILURE() << nom.toStdString() << " fermée pendant " << etape.toStdString();
    }
    return false;
}

bool FenetreSuivie::Ouverte(const QString& etape, const QObject* controle)
{
    if (!Ouverte(etape)) return false;
    if (controle) return true;
    ADD_FAILURE() << "un contrôle de " << nom.toStdString() << " détruit pendant " << etape.toStdString();
    return false;
}

namespace {
// Focaliser as a step of another: false when the window or the control went meanwhile (said).
bool FocaliserPendant(QWidget* controle, FenetreSuivie& suivie, const QString& etape)
{
    const QPointer<QWidget> cible(controle);
    // The user types only into a window on the screen: one loaded and never shown yet is shown first.
    QWidget* fenetre = controle->window();
    if (!fenetre->isVisible() && !fenetre->testAttribute(Qt::WA_WState_ExplicitShowHide)) Montrer(fenetre);
    if (!suivie.Ouverte(etape, cible)) return false;
    AttendreActivation(cible);
    if (!suivie.Ouverte(etape, cible)) return false;
    cible->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    return suivie.Ouverte(etape, cible);
}
} // namespace

void Taper(QWidget* zone, const QString& texte)
{
    const QString etape = "la saisie de « " + texte + " »";
    FenetreSuivie suivie(zone);
    if (!FocaliserPendant(zone, suivie, etape)) return;
    DestinataireDesTouches(zone, "« " + texte + " » tapé");
    Combinaison(Qt::Key_A, Qt::ControlModifier, QString());
    if (!suivie.Ouverte(etape)) return;
    Saisir(texte);
    suivie.Ouverte(etape);
}

void TaperALaSuite(const QString& texte, QWidget* zone)
{
    if (zone) DestinataireDesTouches(zone, "« " + texte + " » tapé");
    Saisir(texte);
}

void Choisir(QComboBox* liste, const QString& texte)
{
    const QString etape = "le choix de « " + texte + " »";
    FenetreSuivie suivie(liste);
    const QPointer<QComboBox> cible(liste);
    if (!FocaliserPendant(liste, suivie, etape)) return;
    const int i = liste->findText(texte);
    ASSERT_GE(i, 0) << texte.toStdString();
    liste->setCurrentIndex(i);
    suivie.Ouverte(etape, cible);
}

bool AttendreActivation(QWidget* fenetre)
{
    const QPointer<QWidget> f = fenetre->window();
    // Active for Qt, and on an X server given the keyboard by it.
    auto active = [&f] { return !f || (QApplication::activeWindow() == f && AuClavierDuServeur(f)); };
    // One the program hid meanwhile is not waited for.
    auto cachee = [&f] { return f && !f->isVisible() && f->testAttribute(Qt::WA_WState_ExplicitShowHide); };
    // Offscreen a window shown is active once the events its showing posted are delivered; on an X
    // server the manager makes it so later.
    const bool offscreen = QGuiApplication::platformName() == "offscreen";
    if (active()) return true;
    if (offscreen) QApplication::processEvents();
    if (active() || (!offscreen && QTest::qWaitFor([&] { return active() || cachee(); }, 5000) && active())) return true;
    if (cachee()) return false;
    const QWidget* autre = QApplication::activeWindow();
    AttenteExpiree(QString("la fenêtre %1%2 n'est pas devenue active%3 (active : %4)")
                       .arg(f->metaObject()->className(), f->windowTitle().isEmpty() ? "" : " « " + f->windowTitle() + " »",
                            offscreen ? "" : " en 5 s",
                            autre == f ? QString("%1, sans le clavier du serveur").arg(autre->metaObject()->className())
                            : autre   ? autre->metaObject()->className()
                                      : "aucune"));
    return false;
}

void Montrer(QWidget* fenetre)
{
    const QPointer<QWidget> f(fenetre);
    fenetre->show();
    QApplication::processEvents();
    if (f) AttendreActivation(f);
}

void MontrerPeinte(QWidget* fenetre)
{
    struct Peinture : QObject {
        bool peinte = false;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint) peinte = true;
            return false;
        }
    } peinture;
    fenetre->installEventFilter(&peinture);
    fenetre->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return peinture.peinte; }, 5000)) << "fenêtre jamais peinte";
    fenetre->removeEventFilter(&peinture);
    // What the paint posted (a timer of no delay) runs before a timer of no delay started after it.
    QObject garde;
    bool suivi = false;
    QTimer::singleShot(0, &garde, [&suivi] { suivi = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return suivi; }, 5000)) << "ce que la peinture a posté n'a pas été livré";
}

void Focaliser(QWidget* controle)
{
    FenetreSuivie suivie(controle);
    FocaliserPendant(controle, suivie, QString("le focus donné à %1 (%2)").arg(controle->objectName(), controle->metaObject()->className()));
}

void DemarrerTestEnfant(QProcess& enfant, const QString& test, const QList<QPair<QString, QString>>& variables)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto& [nom, valeur] : variables) env.insert(nom, valeur);
    const QString filtre = "--gtest_filter=" + test;
    // On the platform of this process: on xcb an X server of the child's own, since focus and
    // activation are the server's and the two run at once.
    // A wait of the child's that ran out is its parent's first failure too (MarqueDesAttentes).
    env.insert(variableMarques, DossierMarquesEnfants());
    if (QGuiApplication::platformName() == "xcb") {
        env.insert("QT_QPA_PLATFORM", "xcb");
        enfant.setProcessEnvironment(env);
        const QString script = QFileInfo(QStringLiteral(MORVELINE_SCHEMA)).absoluteDir().filePath("../../scripts/serveur-x");
        enfant.start(QDir::cleanPath(script), {QCoreApplication::applicationFilePath(), filtre});
        return;
    }
    env.insert("QT_QPA_PLATFORM", "offscreen");
    enfant.setProcessEnvironment(env);
    enfant.start(QCoreApplication::applicationFilePath(), {filtre});
}

bool AttendreLigneEnfant(QProcess& enfant, const QByteArray& ligne)
{
    QByteArray sortie;
    while (!sortie.contains(ligne + '\n') && enfant.waitForReadyRead(30000)) sortie += enfant.readAllStandardOutput();
    return sortie.contains(ligne + '\n');
}

namespace {
// Sets or clears the immutable attribute; false when the file system refuses.
bool MarquerImmuable(const QString& chemin, bool immuable)
{
    const int fd = ::open(QFile::encodeName(chemin).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return false;
    int attributs = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &attributs) == 0;
    if (ok) {
        attributs = immuable ? (attributs | FS_IMMUTABLE_FL) : (attributs & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &attributs) == 0;
    }
    ::close(fd);
    return ok;
}
} // namespace

Immuable::Immuable(const QString& chemin) : chemin_(chemin), posee_(MarquerImmuable(chemin, true)) {}

Immuable::~Immuable()
{
    if (posee_) MarquerImmuable(chemin_, false);
}

LimiteTailleFichiers::LimiteTailleFichiers(long long octets)
{
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limite{};
    ::getrlimit(RLIMIT_FSIZE, &limite);
    ancienne_ = static_cast<long long>(limite.rlim_cur);
    limite.rlim_cur = static_cast<rlim_t>(octets);
    ::setrlimit(RLIMIT_FSIZE, &limite);
}

LimiteTailleFichiers::~LimiteTailleFichiers()
{
    rlimit limite{};
    ::getrlimit(RLIMIT_FSIZE, &limite);
    limite.rlim_cur = static_cast<rlim_t>(ancienne_);
    ::setrlimit(RLIMIT_FSIZE, &limite);
}

} // namespace support
