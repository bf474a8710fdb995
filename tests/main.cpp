// Every test runs in its own process (CTest), in a fresh working folder with a new bd1.db,
// in the French locale, on the offscreen platform unless one is given (the X lane's xcb, each
// process on an X server of its own: scripts/serveur-x).
#include "etude/etat.h"
#include "support/support.h"
#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <chrono>
#include <thread>
#include <unistd.h>
#include <gtest/gtest.h>

namespace support { void InstallerInterceptionBoites(); }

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
