// The project's test script on a planted test folder: the X lane's tests are this program's
// Reprise.* tests, run by ctest as the X lane runs its own. Only a test whose first failure is a wait
// for the window system that ran out runs once more, whatever else failed, and the script's last
// lines name it; a process a test left running is named and stopped, and fails the lane.
#include "support/support.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QWidget>
#include <cctype>
#include <gtest/gtest.h>

namespace {

const char* const variableEssais = "MORVELINE_ESSAIS_REPRISE";

// True the first time a test of that name runs in the planted folder.
bool PremierEssai(const char* nom)
{
    QFile essai(QDir(qEnvironmentVariable(variableEssais)).filePath(nom));
    if (essai.exists()) return false;
    essai.open(QIODevice::WriteOnly);
    return true;
}

// A window the test waits for and that never comes to the front (never shown).
void AttendreUneFenetreJamaisMontree()
{
    QWidget fenetre;
    fenetre.setWindowTitle("Jamais montrée");
    support::AttendreActivation(&fenetre);
}

struct Cas {
    const char* test;
    bool reussit;
    const char* bilanX;
    // What ctest's name adds to a parameterized test's name.
    const char* suffixe = "";
    // The last line, when not that of one X test.
    const char* total = nullptr;
};
void PrintTo(const Cas& c, std::ostream* os) { *os << c.test; }

// The planted folder: one offscreen test that passes, and the X lane's tests (separated by spaces),
// those of this program; what scripts/test said, and its exit status.
QPair<QString, int> ScriptTestSur(const QString& tests, const QString& suffixe)
{
    QTemporaryDir dossier, essais;
    QFile liste(dossier.filePath("CTestTestfile.cmake"));
    if (!liste.open(QIODevice::WriteOnly)) return {"CTestTestfile.cmake", -1};
    const QString programme = QCoreApplication::applicationFilePath();
    liste.write(QString("add_test(Ecran.Passe \"%1\" \"--gtest_filter=Reprise.Passe\")\n").arg(programme).toUtf8());
    for (const QString& test : tests.split(' '))
        liste.write(QString("add_test([=[X.%2%5]=] \"%1\" \"--gtest_filter=%2\")\n"
                            "set_tests_properties([=[X.%2%5]=] PROPERTIES LABELS X ENVIRONMENT \"QT_QPA_PLATFORM=offscreen;%3=%4\")\n")
                        .arg(programme, test, variableEssais, essais.path(), suffixe)
                        .toUtf8());
    liste.close();
    QProcess script;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("MORVELINE_DOSSIER_TESTS", dossier.path());
    env.insert("MORVELINE_COEURS", "2");
    env.remove("MORVELINE_MARQUES_ATTENTE");
    script.setProcessEnvironment(env);
    script.setProcessChannelMode(QProcess::MergedChannels);
    const QString racine = QFileInfo(QStringLiteral(MORVELINE_SCHEMA)).absoluteDir().filePath("../..");
    script.start("bash", {QDir(racine).filePath("scripts/test")});
    if (!script.waitForFinished(60000)) return {"scripts/test sans fin", -1};
    return {QString::fromUtf8(script.readAll()), script.exitCode()};
}

} // namespace

// Run by the planted folder's ctest (MORVELINE_ESSAIS_REPRISE set): each fails as its name says.
TEST(Reprise, Passe)
{
    if (qEnvironmentVariableIsEmpty(variableEssais)) GTEST_SKIP() << "lancé par ScriptTest.*";
}

TEST(Reprise, AttenteExpireeUneFois)
{
    if (qEnvironmentVariableIsEmpty(variableEssais)) GTEST_SKIP() << "lancé par ScriptTest.*";
    if (!PremierEssai("attente")) return;
    AttendreUneFenetreJamaisMontree();
    EXPECT_EQ(1, 2) << "ce qui suit une attente expirée";
}

TEST(Reprise, ValeurFausseUneFois)
{
    if (qEnvironmentVariableIsEmpty(variableEssais)) GTEST_SKIP() << "lancé par ScriptTest.*";
    if (!PremierEssai("valeur")) return;
    EXPECT_EQ(QString("7,46").toStdString(), "7,456");
    AttendreUneFenetreJamaisMontree();
}

TEST(Reprise, AttenteExpireeChaqueFois)
{
    if (qEnvironmentVariableIsEmpty(variableEssais)) GTEST_SKIP() << "lancé par ScriptTest.*";
    AttendreUneFenetreJamaisMontree();
}

// A child program's wait that ran out, seen by the parent as the child's failure.
TEST(Reprise, EnfantEnAttenteUneFois)
{
    if (qEnvironmentVariableIsEmpty(variableEssais)) GTEST_SKIP() << "lancé par ScriptTest.*";
    QProcess enfant;
    support::DemarrerTestEnfant(enfant, "Reprise.AttenteExpireeUneFois", {});
    ASSERT_TRUE(enfant.waitForFinished(30000));
    EXPECT_EQ(enfant.exitCode(), 0);
}

// Passes, and leaves a process running that it started and never waited for (its output elsewhere:
// ctest, whose output it would hold, ends).
TEST(Reprise, LaisseUnProcessus)
{
    if (qEnvironmentVariableIsEmpty(variableEssais)) GTEST_SKIP() << "lancé par ScriptTest.*";
    QProcess reste;
    reste.setProgram("sleep");
    reste.setArguments({"297"});
    reste.setStandardOutputFile(QProcess::nullDevice());
    reste.setStandardErrorFile(QProcess::nullDevice());
    ASSERT_TRUE(reste.startDetached());
}

// A parameterized test: ctest names it with its parameter after its gtest name.
class AttenteParametree : public ::testing::TestWithParam<int> {};

TEST_P(AttenteParametree, ExpireeUneFois)
{
    if (qEnvironmentVariableIsEmpty(variableEssais)) GTEST_SKIP() << "lancé par ScriptTest.*";
    if (!PremierEssai("parametree")) return;
    AttendreUneFenetreJamaisMontree();
}

INSTANTIATE_TEST_SUITE_P(RepriseParametree, AttenteParametree, ::testing::Values(0));

class ScriptTest : public ::testing::TestWithParam<Cas> {};

TEST_P(ScriptTest, SeulUneAttenteExpireeEstRepriseEtNommee)
{
    const Cas& c = GetParam();
    const auto [sortie, statut] = ScriptTestSur(c.test, c.suffixe);
    QStringList lignes = sortie.trimmed().split('\n');
    ASSERT_GE(lignes.size(), 3) << sortie.toStdString();
    lignes = lignes.mid(lignes.size() - 3);
    EXPECT_EQ(statut, c.reussit ? 0 : 1) << sortie.toStdString();
    EXPECT_EQ(lignes[0].toStdString(), "offscreen : 1 réussis, 0 échoués");
    EXPECT_EQ(lignes[1].toStdString(), c.bilanX) << sortie.toStdString();
    EXPECT_EQ(lignes[2].toStdString(), c.total ? c.total : c.reussit ? "2 passed, 0 failed" : "1 passed, 1 failed");
}

// A test that passed and left a process running fails the lane, the process named and stopped.
TEST(ScriptTest, UnProcessusLaisseParUnTestEstNommeEtArrete)
{
    const auto [sortie, statut] = ScriptTestSur("Reprise.LaisseUnProcessus", "");
    EXPECT_EQ(statut, 1) << sortie.toStdString();
    EXPECT_TRUE(sortie.contains(QRegularExpression("\nProcessus restés après les tests de la voie X, arrêtés : [0-9]+ \\S*sleep 297\n")))
        << sortie.toStdString();
    QProcess pgrep;
    pgrep.start("pgrep", {"-f", "(^|/)sleep 297$"});
    ASSERT_TRUE(pgrep.waitForFinished(10000));
    EXPECT_EQ(pgrep.readAllStandardOutput().toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Voies, ScriptTest,
    ::testing::Values(
        Cas{"Reprise.AttenteExpireeUneFois", true,
            "X : 1 réussis, dont 1 après une reprise : X.Reprise.AttenteExpireeUneFois"},
        Cas{"Reprise.EnfantEnAttenteUneFois", true,
            "X : 1 réussis, dont 1 après une reprise : X.Reprise.EnfantEnAttenteUneFois"},
        Cas{"Reprise.ValeurFausseUneFois", false,
            "X : 0 réussis, dont 0 après une reprise ; 1 échoués : X.Reprise.ValeurFausseUneFois"},
        Cas{"Reprise.AttenteExpireeChaqueFois", false,
            "X : 0 réussis, dont 0 après une reprise ; 1 échoués : X.Reprise.AttenteExpireeChaqueFois"},
        // The wait retried even though another test failed otherwise.
        Cas{"Reprise.AttenteExpireeUneFois Reprise.ValeurFausseUneFois", false,
            "X : 1 réussis, dont 1 après une reprise : X.Reprise.AttenteExpireeUneFois ; 1 échoués : "
            "X.Reprise.ValeurFausseUneFois",
            "", "2 passed, 1 failed"},
        Cas{"RepriseParametree/AttenteParametree.ExpireeUneFois/0", true,
            "X : 1 réussis, dont 1 après une reprise : X.RepriseParametree/AttenteParametree.ExpireeUneFois/0",
            "  # GetParam() = 0"}),
    [](const auto& info) {
        std::string nom = std::string(info.param.test).substr(std::string(info.param.test).find('.') + 1);
        std::erase_if(nom, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
        return nom;
    });
