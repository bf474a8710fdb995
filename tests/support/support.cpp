#include "support/support.h"
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QDir>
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
#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <stdexcept>
#include <gtest/gtest.h>

namespace support {

namespace {
QString SansEsperluette(QString s) { return s.remove('&'); }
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

void Cliquer(QWidget* controle, Qt::KeyboardModifiers modificateurs)
{
    // Delivered as the window system delivers a press: the control that takes the focus on a
    // click gets it first, the box left running its exit.
    const QPoint p = controle->rect().center();
    QPointer<QWidget> cible(controle);
    QTest::mousePress(controle, Qt::LeftButton, modificateurs, p);
    if (cible) QTest::mouseRelease(cible, Qt::LeftButton, modificateurs, p);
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

bool AttendreActivation(QWidget* fenetre)
{
    const QPointer<QWidget> f = fenetre->window();
    auto active = [&f] { return !f || QApplication::activeWindow() == f; };
    // Offscreen a window shown is active at once; on an X server the manager makes it so later.
    if (active() || QGuiApplication::platformName() == "offscreen") return active();
    return QTest::qWaitFor(active, 5000);
}

void Montrer(QWidget* fenetre)
{
    fenetre->show();
    QApplication::processEvents();
    AttendreActivation(fenetre);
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
    // What the paint posted runs at the next turn of the event loop.
    QTest::qWait(20);
}

void Focaliser(QWidget* controle)
{
    AttendreActivation(controle);
    // The window stays as the desktop left it: one not active only notes the focus for later.
    controle->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
}

void DemarrerTestEnfant(QProcess& enfant, const QString& test, const QList<QPair<QString, QString>>& variables)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto& [nom, valeur] : variables) env.insert(nom, valeur);
    const QString filtre = "--gtest_filter=" + test;
    // On the platform of this process: on xcb an X server of the child's own, since focus and
    // activation are the server's and the two run at once.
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
