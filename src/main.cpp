/*
 * Sets the French locale before any widget exists, creates the Qt application, loads its
 * translations, then returns Main's result as exit code.
 */
#include "plateforme/ecran.h"
#include "shell/demarrage.h"
#include <QApplication>

int main(int argc, char* argv[])
{
    plateforme::AdopterLocaleFrancaise();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("MORVELINE"));
    plateforme::ChargerTraductionsQt();
    return Main();
}
