// Opening and saving one study, and filling the substation list and the start window's lists, in a
// bd1.db of 10 000 studies (MORVELINE_POSTES_MESURES substations of 10 feeders each when set: 5000
// for 50 000 studies).
// The studies are those of commun/etudes.h. Run by hand: build/bench_stockage (each must stay well
// under 50 ms, the list under 100 ms).
#include "commun/etudes.h"
#include "commun/mesures.h"
#include "data/stockage.h"
#include "etude/etat_ligne.h"
#include "etude/etat.h"
#include "support/modaux.h"
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

namespace {

const int nombrePostes = mesures::NombrePostes(1000);
using mesures::valeursEtude;

// The case differs from the stored "Poste 517" and "Depart 4", so the search must match names
// whatever their case. The base needs at least 517 substations for this study to exist.
void Selectionner()
{
    nomPoste = "poste 517";
    nomDepart = "DEPART 4";
    nomPiquage.clear();
    nomProtection = "7 SA 511";
    idNumero = 1;
    codeErreur = 0;
}

void BM_ChargerDonnees(benchmark::State& etat)
{
    for (auto _ : etat) {
        // Selected again on each pass because the load works on these globals and codeErreur must
        // be 0 before it is tested.
        Selectionner();
        ChargerDonnees();
        if (!mesures::SansBoite(etat)) break;
        if (codeErreur != 0) {
            mesures::Echouer(etat, "chargement refusé");
            break;
        }
    }
    // Compared once, outside the timed loop: the study opened is a copy, yet must hold the values
    // saved for Poste 1.
    if (!etat.error_occurred() && !RienANouveau(valeursEtude))
        mesures::Echouer(etat, "l'étude ouverte n'est pas celle qui a été enregistrée");
}
BENCHMARK(BM_ChargerDonnees)->Unit(benchmark::kMillisecond);

void BM_SauverDonnees(benchmark::State& etat)
{
    Selectionner();
    ChargerDonnees();
    // The benchmark is already marked as failed here, so it may return without entering its loop.
    if (!mesures::SansBoite(etat)) return;
    for (auto _ : etat) {
        // Marked as modified before every save, so that no pass depends on the state the previous
        // save left.
        donneesModifiees = -1;
        const bool sauvee = SauverDonnees();
        if (!mesures::SansBoite(etat)) break;
        if (!sauvee) {
            mesures::Echouer(etat, "sauvegarde échouée");
            break;
        }
    }
}
BENCHMARK(BM_SauverDonnees)->Unit(benchmark::kMillisecond);

void BM_RemplirListePostes(benchmark::State& etat)
{
    QComboBox liste;
    liste.setEditable(true);
    for (auto _ : etat) {
        RemplirListePostes(&liste);
        if (!mesures::SansBoite(etat)) break;
        // The same list is refilled each time, so equality also catches entries left over: two
        // fills without clearing would give 2000 for 1000 substations.
        if (liste.count() != nombrePostes) {
            mesures::Echouer(etat, "liste incomplète");
            break;
        }
    }
}
BENCHMARK(BM_RemplirListePostes)->Unit(benchmark::kMillisecond);

// The five lists of the start window, as each of its showings fills them.
void BM_RemplirListesSelection(benchmark::State& etat)
{
    QComboBox postes, departs, piquages, protections, numeros;
    for (QComboBox* liste : {&postes, &departs, &piquages, &protections}) liste->setEditable(true);
    for (auto _ : etat) {
        Selectionner();
        RemplirListesSelection(&postes, &departs, &piquages, &protections, &numeros);
        if (!mesures::SansBoite(etat)) break;
        // Of the five lists, only the substations have a count to compare with.
        if (postes.count() != nombrePostes) {
            mesures::Echouer(etat, "liste incomplète");
            break;
        }
    }
}
BENCHMARK(BM_RemplirListesSelection)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    mesures::PreparerPlateforme();
    QApplication application(argc, argv);
    mesures::SurveillerBoites();
    QTemporaryDir dossier;
    QDir::setCurrent(dossier.path());
    // Must be set before RemplirBase, whose first study is saved in the folder named here.
    repertoireDonnees = dossier.path();
    if (!mesures::RemplirBase(dossier.path(), nombrePostes)) {
        const QStringList boites = support::BoitesMessagesVues();
        std::fprintf(stderr, "Base des mesures non remplie%s%s\n", boites.isEmpty() ? "" : " : ",
                     boites.join(" | ").toUtf8().constData());
        QDir::setCurrent(QDir::tempPath());
        return 1;
    }
    const int resultat = mesures::Lancer(argc, argv);
    // As on the failure path, the folder is left before the destructor of dossier removes it.
    QDir::setCurrent(QDir::tempPath());
    return resultat;
}
