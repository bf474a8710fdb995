// What every benchmark under bench/ shares: its platform, and the boxes it must never wait on.
// A box the program shows during a benchmark is closed at once and the benchmark fails with its text.
#pragma once
#include <QString>
#include <benchmark/benchmark.h>

namespace mesures {

// Before the QApplication: the offscreen platform unless one is given, the French locale.
void PreparerPlateforme();
// After it: every box the program shows from now on is noted with its text and closed.
void SurveillerBoites();

// False when a box came since the last call (other than those whose text starts with `attendue`):
// the benchmark then fails with their texts, and its loop must stop (break).
bool SansBoite(benchmark::State& etat, const QString& attendue = QString());
// The benchmark fails with that text.
void Echouer(benchmark::State& etat, const QString& texte);

// Runs the benchmarks the command line selects; with --planter-boites, also one that meets each
// kind of box the program shows. 1 when one failed, or a box came while they were prepared.
int Lancer(int argc, char** argv);

} // namespace mesures
