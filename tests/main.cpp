// Every test runs in its own process (CTest), in a fresh working folder with a new bd1.db,
// in the French locale, on the offscreen platform unless one is given (the X lane's xcb, each
// process on an X server of its own: scripts/serveur-x).
#include "etude/etat.h"
#include "support/support.h"
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <execinfo.h>
#include <pthread.h>
#include <thread>
#include <unistd.h>
#include <gtest/gtest.h>

namespace support { void InstallerInterceptionBoites(); }

namespace {
// A test still running 100 s after it started (ctest stops it at 120 s, with nothing said of where)
// writes the main thread's stack on the error output: what it is blocked in, for addr2line.
std::atomic<long long> debutDuTest{0};
char nomDuTest[256];
pthread_t filPrincipal;

void EcrirePile(int)
{
    static const char titre[] = "morveline_tests : pile du fil principal :\n";
    (void)!::write(2, titre, sizeof titre - 1);
    void* adresses[64];
    backtrace_symbols_fd(adresses, backtrace(adresses, 64), 2);
}

long long Secondes()
{
    using namespace std::chrono;
    return duration_cast<seconds>(steady_clock::now().time_since_epoch()).count();
}

struct DureeDesTests : ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& t) override
    {
        std::snprintf(nomDuTest, sizeof nomDuTest, "%s.%s", t.test_suite_name(), t.name());
        debutDuTest = Secondes();
    }
    void OnTestEnd(const ::testing::TestInfo&) override { debutDuTest = 0; }
};

void SurveillerLaDuree()
{
    filPrincipal = pthread_self();
    std::signal(SIGUSR2, EcrirePile);
    ::testing::UnitTest::GetInstance()->listeners().Append(new DureeDesTests);
    std::thread([] {
        long long ecrit = 0;
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            const long long debut = debutDuTest;
            if (debut == 0 || debut == ecrit || Secondes() - debut < 100) continue;
            ecrit = debut;
            std::fprintf(stderr, "morveline_tests : %s tourne depuis 100 s\n", nomDuTest);
            std::fflush(stderr);
            pthread_kill(filPrincipal, SIGUSR2);
        }
    }).detach();
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    QTemporaryDir dossier;
    QDir::setCurrent(dossier.path());
    repertoireDonnees = dossier.path();
    support::CreerBase(dossier.path());
    support::InstallerInterceptionBoites();
    support::InstallerMarqueDesAttentes();
    SurveillerLaDuree();
    const int r = RUN_ALL_TESTS();
    QDir::setCurrent(QDir::tempPath());
    // Once the tests have run, the process ends within seconds: one held at its exit (a window, a
    // thread, a child) would keep ctest waiting until its time limit on a test that passed.
    std::thread([] {
        std::this_thread::sleep_for(std::chrono::seconds(10));
        static const char dit[] = "morveline_tests : le processus n'a pas fini 10 s après ses tests : arrêté\n";
        (void)!::write(2, dit, sizeof dit - 1);
        ::_exit(1);
    }).detach();
    return r;
}
