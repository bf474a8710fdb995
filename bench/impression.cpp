// Prints a full 7SA511 study report to PDF (plot, diagnostics, line and settings pages) in a
// temporary folder; the box naming the PDF file ends each print, as the user sees it.
// Run by hand: build/bench_impression
#include "commun/mesures.h"
#include "data/etat.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/imprimante.h"
#include "print/impression.h"
#include "etude/etat.h"
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "plot/etat.h"

namespace {

// The study is set straight into the globals the print reads, so this benchmark needs no base.
void PreparerEtude()
{
    uniteImpression = 1;
    policeTrace = "Arial";
    nomsProtections[1] = "7 SA 511";
    nomPoste = "Avoine";
    nomDepart = "Chinon";
    typeProtection = 1;
    idNumero = 2;
    partiesImpression = {-1, -1, -1};
    nombreCopies = 1;
    typeLigne = 0;
    typeLiaison = 0;
    tensionPrimaire = 225;
    Longueur[1] = 42.5;
    RL[1] = 2.5; XL[1] = 14.2; Ro[1] = 8.1; Xo[1] = 44.7;
    Ittri = 1200; Itmono = 1500; Itmax = 1800; CRt = 1.25; CRm = 1.5;
    courantPrimaireTC = 1000; courantSecondaireTC = 1;
    // The last ratio is written out, not computed, and must follow the other two: 2200 / 1000 =
    // 2.2.
    rapportTT = 2200; rapportTC = 1000; rapportImpedance = 2.2;
    XAM = 60; XAV = 72.5;
    // Indices run from 1 to 6, with values from 10.5 to 63.
    for (int i = 1; i <= 6; ++i) {
        drapeauxDiagnostic[i] = -1;
        valeursDiagnostic[i] = 10.5 * i;
    }
}

// Counts the stages the print goes through and the figures it shows.
struct Suivi : AffichageProgression {
    QString barre;
    int etapes = 0, mises = 0;
    QString TexteBarre() const override { return barre; }
    void DefinirBarre(const QString& t) override { barre = t; ++mises; }
    void DefinirEtape(const QString&) override { ++etapes; }
};

void BM_ImprimerEtude(benchmark::State& etat)
{
    PreparerEtude();
    Suivi suivi;
    // The global points at a local object, so it must be cleared before this function returns.
    affichageProgression = &suivi;
    auto& p = plateforme::Printer();
    for (auto _ : etat) {
        // The cancel flag is shared state: reset here, it cannot carry over from one print to the
        // next.
        impressionAnnulee = 0;
        ImprimerEtude();
        if (!mesures::SansBoite(etat, QString::fromUtf8("Le document a été enregistré dans le fichier "))) break;
    }
    affichageProgression = nullptr;
    // kAvgIterations divides the total by the iterations: 24 stages over 3 prints show as 8.
    etat.counters["etapes"] = benchmark::Counter(suivi.etapes, benchmark::Counter::kAvgIterations);
    etat.counters["figures"] = benchmark::Counter(suivi.mises, benchmark::Counter::kAvgIterations);
    // Deleting after the loop keeps the file removal out of the measured time.
    if (!qEnvironmentVariableIsSet("MORVELINE_GARDER_PDF"))
        for (const QString& f : p.FichiersEcrits()) QFile::remove(f);
}
BENCHMARK(BM_ImprimerEtude)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    mesures::PreparerPlateforme();
    QApplication application(argc, argv);
    mesures::SurveillerBoites();
    QTemporaryDir dossier;
    const bool garder = qEnvironmentVariableIsSet("MORVELINE_GARDER_PDF");
    const QString ici = QDir::currentPath();
    // When the PDFs are to be kept, the directory the program was started in stays current.
    if (!garder) QDir::setCurrent(dossier.path());
    const int resultat = mesures::Lancer(argc, argv);
    // Leaves the temporary folder before its destructor deletes it, since some systems refuse to
    // remove a current directory.
    QDir::setCurrent(ici);
    return resultat;
}
