// The program's start up to the moment its start window answers a click, in a bd1.db of 50 000
// studies (MORVELINE_POSTES_MESURES substations of 10 feeders each when set, 5000 otherwise), the
// studies of commun/etudes.h; and, to compare, up to the end of that window's first paint. Each
// iteration is a fresh process, as a user's start is: this program run with --premier-clic (or
// --premier-affichage) in the base's folder starts as the program's main does and ends there (wall
// time). The click comes as the user's first one does, once the paint is done, after what that paint
// queued; what the window does once painted is between the two figures.
// By hand, in instructions:
//   build/bench_demarrage --creer-base    (in an empty folder: its bd1.db)
//   valgrind --tool=callgrind build/bench_demarrage --premier-clic    (in that folder)
#include "commun/etudes.h"
#include "commun/mesures.h"
#include "plateforme/ecran.h"
#include "shell/demarrage.h"
#include "etude/etat.h"
#include "shell/frmtitre.h"
#include "support/modaux.h"
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const int nombrePostes = mesures::NombrePostes(5000);

// Ends the process once the start window's first paint is done (the event that paints it has
// returned), or, with a click, once a click given then reaches the window: what it shows by then is
// written out for the parent to check.
class Fin : public QObject {
public:
    explicit Fin(bool clic) : clic(clic) {}

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        auto* titre = qobject_cast<frmtitre*>(objet);
        if (!titre) return false;
        if (e->type() == QEvent::Paint && !peint) {
            peint = true;
            QTimer::singleShot(0, [this, titre] {
                if (!clic) return Finir(titre, "premier affichage");
                support::PosterAppui(titre);
            });
        } else if (e->type() == QEvent::MouseButtonPress && clic && peint) {
            Finir(titre, "premier clic");
        }
        return false;
    }

private:
    static void Finir(frmtitre* titre, const char* quoi)
    {
        std::printf("%s : %d postes\n", quoi, int(titre->txtposte->count()));
        for (const QString& b : support::BoitesMessagesVues()) std::printf("boite : %s\n", b.toUtf8().constData());
        std::fflush(stdout);
        std::_Exit(0);
    }
    const bool clic;
    bool peint = false;
};

// The process a user starts, up to the first paint or the first click.
int Demarrage(int argc, char** argv, bool clic)
{
    mesures::PreparerPlateforme();
    plateforme::AdopterLocaleFrancaise();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("MORVELINE"));
    plateforme::ChargerTraductionsQt();
    // A box would hold the start: noted and closed, then said.
    support::InstallerInterceptionBoites();
    Fin fin(clic);
    application.installEventFilter(&fin);
    Main();
    std::fprintf(stderr, "la fenêtre de départ n'a jamais été peinte\n");
    return 1;
}

QString dossierBase;

void Mesurer(benchmark::State& etat, const char* argument, const char* quoi)
{
    const QByteArray attendu = QByteArray(quoi) + " : " + QByteArray::number(nombrePostes) + " postes\n";
    for (auto _ : etat) {
        QProcess enfant;
        enfant.setWorkingDirectory(dossierBase);
        enfant.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(argument)});
        const bool fini = enfant.waitForFinished(120000);
        const QByteArray sortie = enfant.readAllStandardOutput();
        if (!fini || enfant.exitCode() != 0 || sortie != attendu) {
            mesures::Echouer(etat, QString::fromUtf8(sortie + enfant.readAllStandardError()));
            break;
        }
    }
}

void BM_PremierClic(benchmark::State& etat) { Mesurer(etat, "--premier-clic", "premier clic"); }
BENCHMARK(BM_PremierClic)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PremierAffichage(benchmark::State& etat) { Mesurer(etat, "--premier-affichage", "premier affichage"); }
BENCHMARK(BM_PremierAffichage)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--premier-affichage") == 0) return Demarrage(argc, argv, false);
    if (argc > 1 && std::strcmp(argv[1], "--premier-clic") == 0) return Demarrage(argc, argv, true);
    mesures::PreparerPlateforme();
    QApplication application(argc, argv);
    mesures::SurveillerBoites();
    if (argc > 1 && std::strcmp(argv[1], "--creer-base") == 0) {
        repertoireDonnees = QDir::currentPath();
        return mesures::RemplirBase(QDir::currentPath(), nombrePostes) ? 0 : 1;
    }
    QTemporaryDir dossier;
    dossierBase = dossier.path();
    QDir::setCurrent(dossier.path());
    repertoireDonnees = dossier.path();
    const bool remplie = mesures::RemplirBase(dossier.path(), nombrePostes);
    // The program the child runs starts from its own state, never from this one's files but the base.
    QDir::setCurrent(QDir::tempPath());
    if (!remplie) {
        const QStringList boites = support::BoitesMessagesVues();
        std::fprintf(stderr, "Base des mesures non remplie%s%s\n", boites.isEmpty() ? "" : " : ",
                     boites.join(" | ").toUtf8().constData());
        return 1;
    }
    return mesures::Lancer(argc, argv);
}
