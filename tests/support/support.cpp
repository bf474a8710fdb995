#include "support/support.h"
#include "plateforme/erreurs.h"
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTimer>
#include <csignal>
#include <deque>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <stdexcept>
#include <gtest/gtest.h>

namespace support {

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

// Answers the window in front; with `seulement`, only when that window is the one in front.
void Examiner(QWidget* seulement = nullptr)
{
    if (File().empty()) return;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    if (seulement && modal != seulement) return;
    if (modal == DernierRepondu()) return; // still closing after the last answer
    Reponse r = File().front();
    if (r.action) {
        File().pop_front();
        Retenir(modal);
        r.action(modal);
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
        if (e->type() != QEvent::Show || !objet->isWidgetType() || File().empty()) return false;
        QPointer<QWidget> montree = static_cast<QWidget*>(objet);
        if (!montree->isWindow()) return false;
        // A window hidden then shown again is the same object: only its latest showing is answered.
        const int fois = montree->property("morveline_montree").toInt() + 1;
        montree->setProperty("morveline_montree", fois);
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

bool ReponsesEpuisees() { return File().empty(); }
void OublierReponses() { File().clear(); }

QStringList BoitesMessagesVues()
{
    QStringList l = Boites();
    Boites().clear();
    return l;
}

void InstallerInterceptionBoites()
{
    plateforme::interceptionBoiteMessage = [](const QString& texte, const QString&) { Boites() << texte; };
}

void Cliquer(QWidget* controle, Qt::KeyboardModifiers modificateurs)
{
    const QPoint p = controle->rect().center();
    QMouseEvent appui(QEvent::MouseButtonPress, p, controle->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                      modificateurs);
    QApplication::sendEvent(controle, &appui);
    QMouseEvent relache(QEvent::MouseButtonRelease, p, controle->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                        modificateurs);
    QApplication::sendEvent(controle, &relache);
    QApplication::processEvents();
}

void CliquerOption(QWidget* option)
{
    QTest::mouseClick(option, Qt::LeftButton, Qt::NoModifier, QPoint(6, option->height() / 2));
}

bool Continuer(QWidget* boite)
{
    for (auto* b : boite->findChildren<QAbstractButton*>()) {
        const QString t = SansEsperluette(b->text());
        if (b->isVisible() && (t == "Continuer" || t == "OK" || t == "Oui")) {
            b->click();
            return true;
        }
    }
    return false;
}

void Touche(QWidget* controle, int touche, Qt::KeyboardModifiers modificateurs, const QString& texte)
{
    QKeyEvent appui(QEvent::KeyPress, touche, modificateurs, texte);
    QApplication::sendEvent(controle, &appui);
    QKeyEvent relache(QEvent::KeyRelease, touche, modificateurs, texte);
    QApplication::sendEvent(controle, &relache);
}

void Taper(QWidget* zone, const QString& texte)
{
    Focaliser(zone);
    QTest::keyClick(zone, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(zone, texte);
}

void Choisir(QComboBox* liste, const QString& texte)
{
    Focaliser(liste);
    const int i = liste->findText(texte);
    ASSERT_GE(i, 0) << texte.toStdString();
    liste->setCurrentIndex(i);
}

void Focaliser(QWidget* controle)
{
    QWidget* fenetre = controle->window();
    fenetre->activateWindow();
    QApplication::setActiveWindow(fenetre);
    controle->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
}

void DemarrerTestEnfant(QProcess& enfant, const QString& test, const QList<QPair<QString, QString>>& variables)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    for (const auto& [nom, valeur] : variables) env.insert(nom, valeur);
    enfant.setProcessEnvironment(env);
    enfant.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + test});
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
