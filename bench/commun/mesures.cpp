/*
 * Turns the boxes a benchmark meets into failures and the failures into an exit code.
 * SurveillerBoites starts the noting of boxes, SansBoite hands unexpected texts to Echouer from
 * inside the loops, and Echouer marks the running benchmark and counts it in echecs, from which
 * Lancer draws its result. Lancer also looks for boxes before and after the run, where no
 * benchmark can be marked.
 */
#include "commun/mesures.h"
#include "data/chargement.h"
#include "dialogues/frmmessage.h"
#include "plateforme/erreurs.h"
#include "support/modaux.h"
#include <QLocale>
#include <cstdio>
#include <cstring>

namespace mesures {

namespace {

int echecs = 0;

// One benchmark for each kind of box: the platform's message, the program's message, its question.
void PlanterBoites()
{
    const std::pair<const char*, void (*)()> boites[] = {
        {"BM_BoitePlantee/BoiteMessage", [] { plateforme::BoiteMessage(QStringLiteral("Boîte plantée : message")); }},
        {"BM_BoitePlantee/frmMessage", [] { AfficherMessage(QStringLiteral("Boîte plantée : avertissement")); }},
        {"BM_BoitePlantee/frmQuery", [] { PoserQuestionEtude(QStringLiteral("Boîte plantée : question"), QStringLiteral("&Oui")); }},
    };
    // The function pointer is copied into the lambda, which runs long after boites is gone.
    for (const auto& [nom, montrer] : boites)
        benchmark::RegisterBenchmark(nom, [montrer = montrer](benchmark::State& etat) {
            for (auto _ : etat) {
                montrer();
                if (!SansBoite(etat)) break;
            }
        });
}

} // namespace

void PreparerPlateforme()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}

void SurveillerBoites()
{
    support::InstallerInterceptionBoites();
    support::FermerLesModauxImprevus();
}

bool SansBoite(benchmark::State& etat, const QString& attendue)
{
    QStringList imprevues;
    // The isEmpty test is needed because every text starts with an empty prefix: without it, a
    // call with no expected text would let all boxes pass.
    for (const QString& texte : support::BoitesMessagesVues())
        if (attendue.isEmpty() || !texte.startsWith(attendue)) imprevues << texte;
    if (imprevues.isEmpty()) return true;
    Echouer(etat, QStringLiteral("boîte : ") + imprevues.join(QStringLiteral(" | ")));
    return false;
}

void Echouer(benchmark::State& etat, const QString& texte)
{
    ++echecs;
    etat.SkipWithError(texte.toUtf8().constData());
}

int Lancer(int argc, char** argv)
{
    const QStringList preparation = support::BoitesMessagesVues();
    if (!preparation.isEmpty()) {
        std::fprintf(stderr, "Boîte pendant la préparation des mesures : %s\n",
                     preparation.join(QStringLiteral(" | ")).toUtf8().constData());
        return 1;
    }
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--planter-boites") == 0) PlanterBoites();
    // Initialize removes only the flags it knows, and the leftovers are not checked afterwards, so
    // --planter-boites raises no error.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const QStringList apres = support::BoitesMessagesVues();
    if (!apres.isEmpty()) {
        std::fprintf(stderr, "Boîte hors de la boucle d'une mesure : %s\n", apres.join(QStringLiteral(" | ")).toUtf8().constData());
        ++echecs;
    }
    return echecs == 0 ? 0 : 1;
}

} // namespace mesures
