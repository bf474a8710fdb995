// The X lane of scripts/test: each test process on xcb, on an X server of its own (scripts/serveur-x)
// under a window manager, where a window is active only once the server makes it so and a message
// box is shown for real. On the offscreen lane only the child process's platform is checked.
#include "plateforme/erreurs.h"
#include "support/support.h"
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

// The X lane is the one whose script or test environment gives an X server.
bool VoieX() { return !qEnvironmentVariableIsEmpty("MORVELINE_SERVEUR_X") || qgetenv("QT_QPA_PLATFORM") == "xcb"; }

} // namespace

// Run by ServeurX.UnEnfantAUnServeurAlui: says its platform and its display.
TEST(ServeurX, Enfant)
{
    if (qEnvironmentVariableIsEmpty("MORVELINE_ENFANT_SERVEUR_X")) GTEST_SKIP() << "run by UnEnfantAUnServeurAlui";
    std::printf("ECRAN|%s|%s\n", qPrintable(QGuiApplication::platformName()), qgetenv("DISPLAY").constData());
    std::fflush(stdout);
}

TEST(ServeurX, LaVoieXTourneSurXcbSousUnGestionnaireDeFenetres)
{
    if (!VoieX()) GTEST_SKIP() << "voie offscreen";
    ASSERT_EQ(QGuiApplication::platformName().toStdString(), "xcb");
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("MORVELINE_SERVEUR_X")) << "hors de scripts/serveur-x";
    EXPECT_EQ(qgetenv("DISPLAY"), qgetenv("MORVELINE_SERVEUR_X"));

    // A window shown is activated by the server and framed by the manager.
    QWidget fenetre;
    fenetre.resize(300, 200);
    fenetre.show();
    ASSERT_TRUE(support::AttendreActivation(&fenetre));
    EXPECT_TRUE(support::AuClavierDuServeur(&fenetre));
    EXPECT_TRUE(QTest::qWaitFor([&] { return fenetre.frameGeometry().height() > fenetre.geometry().height(); }, 5000))
        << "pas de cadre : aucun gestionnaire de fenetres";

    // A message box shown for real, in front and active, closed by a click on its button.
    const auto interception = plateforme::interceptionBoiteMessage;
    plateforme::interceptionBoiteMessage = nullptr;
    QString montree;
    bool active = false;
    bool fenetreSansClavier = false;
    support::AgirSurProchainModal([&](QWidget* boite) {
        montree = boite->metaObject()->className();
        // Qt holds it active once it has asked for it: wait for the server to give it the keyboard,
        // which the window under it has no longer.
        active = QTest::qWaitFor([boite] { return QApplication::activeWindow() == boite && support::AuClavierDuServeur(boite); }, 5000);
        fenetreSansClavier = !support::AuClavierDuServeur(&fenetre);
        for (QAbstractButton* b : boite->findChildren<QAbstractButton*>())
            if (b->text() == "OK") support::Cliquer(b);
    });
    plateforme::BoiteMessage("valeur hors limites");
    plateforme::interceptionBoiteMessage = interception;
    EXPECT_TRUE(support::ReponsesEpuisees());
    support::OublierReponses();
    EXPECT_EQ(montree.toStdString(), "QMessageBox");
    EXPECT_TRUE(active);
    EXPECT_TRUE(fenetreSansClavier);

    // As every test leaves it, a message box is noted and shown for real too, then closed by a click
    // once it is in front.
    struct Montrees : QObject {
        int n = 0;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Show && qobject_cast<QMessageBox*>(o)) ++n;
            return false;
        }
    } montrees;
    qApp->installEventFilter(&montrees);
    support::BoitesMessagesVues();
    plateforme::BoiteMessage("valeur non numérique");
    qApp->removeEventFilter(&montrees);
    EXPECT_EQ(montrees.n, 1);
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{"valeur non numérique"});
    EXPECT_TRUE(support::AttendreActivation(&fenetre));
}

// A child process of a test shows its windows on the test's platform; on xcb on an X server of its
// own, never on its parent's, whose focus and activation it would take.
TEST(ServeurX, UnEnfantAUnServeurAlui)
{
    QProcess enfant;
    support::DemarrerTestEnfant(enfant, "ServeurX.Enfant", {{"MORVELINE_ENFANT_SERVEUR_X", "1"}});
    ASSERT_TRUE(enfant.waitForFinished(30000));
    ASSERT_EQ(enfant.exitCode(), 0);
    QString ecran;
    for (const QString& l : QString::fromUtf8(enfant.readAllStandardOutput()).split('\n'))
        if (l.startsWith("ECRAN|")) ecran = l;
    const QStringList champs = ecran.split('|');
    ASSERT_EQ(champs.size(), 3) << ecran.toStdString();
    EXPECT_EQ(champs[1], QGuiApplication::platformName());
    if (QGuiApplication::platformName() == "xcb") {
        EXPECT_FALSE(champs[2].isEmpty());
        EXPECT_NE(champs[2], qgetenv("DISPLAY"));
    }
}

namespace {

struct DemarrageXvfb {
    const char* nom;
    // What the Xvfb the script finds first does before the real one, or instead of it.
    const char* avant;
    bool demarre;
    // What the script says on its error output.
    const char* dit;
};
void PrintTo(const DemarrageXvfb& c, std::ostream* os) { *os << c.nom; }

class ScriptServeurX : public ::testing::TestWithParam<DemarrageXvfb> {};

} // namespace

// The script waits for its server as long as it lives, beyond any fixed limit (a loaded machine's
// Xvfb took more than 20 s), says how long a slow start took, and one that ends is said at once.
TEST_P(ScriptServeurX, AttendSonServeurTantQuIlVit)
{
    const DemarrageXvfb& c = GetParam();
    const QString xvfb = QStandardPaths::findExecutable("Xvfb");
    if (xvfb.isEmpty()) GTEST_SKIP() << "Xvfb absent";
    QTemporaryDir chemin;
    QFile faux(chemin.filePath("Xvfb"));
    ASSERT_TRUE(faux.open(QIODevice::WriteOnly));
    faux.write(QString("#!/bin/sh\n%1\nexec '%2' \"$@\"\n").arg(c.avant, xvfb).toUtf8());
    faux.close();
    faux.setPermissions(faux.permissions() | QFileDevice::ExeOwner);
    QProcess script;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("PATH", chemin.path() + ':' + env.value("PATH"));
    script.setProcessEnvironment(env);
    const QString racine = QFileInfo(QStringLiteral(MORVELINE_SCHEMA)).absoluteDir().filePath("../..");
    script.start(QDir(racine).filePath("scripts/serveur-x"), {"printenv", "DISPLAY"});
    ASSERT_TRUE(script.waitForFinished(90000));
    const QString erreurs = QString::fromUtf8(script.readAllStandardError());
    EXPECT_EQ(script.exitCode(), c.demarre ? 0 : 1) << erreurs.toStdString();
    EXPECT_EQ(QString::fromUtf8(script.readAllStandardOutput()).startsWith(':'), c.demarre);
    EXPECT_TRUE(erreurs.contains(QRegularExpression(c.dit))) << erreurs.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Demarrages, ScriptServeurX,
    ::testing::Values(DemarrageXvfb{"Lent", "sleep 21", true, "^serveur-x : Xvfb a démarré en 2[1-9],[0-9] s\n"},
                      DemarrageXvfb{"Arrete", "echo 'écran refusé' >&2; exit 1", false,
                                    "^serveur-x : Xvfb n'a pas démarré\nécran refusé\n"}),
    [](const auto& info) { return std::string(info.param.nom); });

// A process the command started and left running (as a child's server left by a test that passed)
// is named and stopped within seconds of the command's end, and the script fails; the command's own
// output and status are kept otherwise.
TEST(ScriptServeurX, UnProcessusLaisseParLaCommandeEstNommeEtArrete)
{
    if (QStandardPaths::findExecutable("Xvfb").isEmpty()) GTEST_SKIP() << "Xvfb absent";
    const QString racine = QFileInfo(QStringLiteral(MORVELINE_SCHEMA)).absoluteDir().filePath("../..");
    struct Cas {
        const char* commande;
        int statut;
        bool reste;
    };
    // Beside what the script may say of a slow start.
    const QRegularExpression dit("(^|\\n)serveur-x : processus resté après la commande : [0-9]+ \\(\\S*sleep 296 \\) "
                                 "toujours là 5 s après, tué\\n");
    for (const Cas& c : {Cas{"sleep 296 & echo fini", 1, true}, Cas{"(sleep 0.5; true) & echo fini; exit 3", 3, false}}) {
        SCOPED_TRACE(c.commande);
        QProcess script;
        script.start(QDir(racine).filePath("scripts/serveur-x"), {"sh", "-c", c.commande});
        // Well before the process left would end by itself.
        ASSERT_TRUE(script.waitForFinished(60000));
        const QString erreurs = QString::fromUtf8(script.readAllStandardError());
        EXPECT_EQ(script.exitCode(), c.statut) << erreurs.toStdString();
        EXPECT_EQ(script.readAllStandardOutput().toStdString(), "fini\n");
        EXPECT_EQ(erreurs.contains(dit), c.reste) << erreurs.toStdString();
        EXPECT_EQ(erreurs.contains("processus resté"), c.reste) << erreurs.toStdString();
        QProcess pgrep;
        pgrep.start("pgrep", {"-f", "(^|/)sleep 296$"});
        ASSERT_TRUE(pgrep.waitForFinished(10000));
        EXPECT_EQ(pgrep.readAllStandardOutput().toStdString(), "");
    }
}

// The X lane's filter (written beside this program by CMake): each pattern, of the lane or kept off
// it, selects at least one test of this program. A parameterized suite named without its prefix
// selects nothing, and would run offscreen only.
TEST(VoieX, ChaqueMotifSelectionneDesTests)
{
    QFile fichier(QDir(QCoreApplication::applicationDirPath()).filePath("voie_x.filtre"));
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly)) << fichier.fileName().toStdString();
    const QString filtre = QString::fromUtf8(fichier.readAll()).trimmed();
    QStringList noms;
    const ::testing::UnitTest& tous = *::testing::UnitTest::GetInstance();
    for (int i = 0; i < tous.total_test_suite_count(); ++i)
        for (int j = 0; j < tous.GetTestSuite(i)->total_test_count(); ++j)
            noms << QString("%1.%2").arg(tous.GetTestSuite(i)->name(), tous.GetTestSuite(i)->GetTestInfo(j)->name());
    QStringList motifs = filtre.section('-', 0, 0).split(':', Qt::SkipEmptyParts);
    motifs += filtre.section('-', 1).split(':', Qt::SkipEmptyParts);
    ASSERT_GT(motifs.size(), 10) << filtre.toStdString();
    for (const QString& motif : motifs) {
        // gtest's patterns: '*' any text, '?' one character.
        QString re = QRegularExpression::escape(motif);
        re.replace("\\*", ".*").replace("\\?", ".");
        const QRegularExpression expression(QRegularExpression::anchoredPattern(re));
        EXPECT_FALSE(noms.filter(expression).isEmpty()) << motif.toStdString() << " ne sélectionne aucun test";
    }
}
