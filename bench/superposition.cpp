// Redraw of the superposition window's plot: axes, both line images and two full characteristics
// (55 segments and 55 arcs each) drawn from the postes' tables. It must stay within one 60 Hz frame
// (16 ms). Run by hand: build/bench_superposition
#include "commun/mesures.h"
#include "plateforme/vb.h"
#include "plot/caracteristique.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "relays/commun/poste.h"
#include "etude/etat.h"
#include "etude/etat_superposition.h"
#include "superposition/frmsuperposer.h"
#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void RemplirPoste(int poste)
{
    TracePoste& t = TracePosteNumero(poste);
    const int32_t couleurs[5] = {couleurAntipompage, couleurTriphase, couleurZones, couleurDirectionnel, couleurMonophase};
    for (int i = 1; i <= 55; ++i) {
        Complexe a, b, c;
        DefinirComplexePolaire(a, 10 + i, (i % 12) * vb::PI / 6);
        DefinirComplexePolaire(b, 10 + i, ((i % 12) + 1) * vb::PI / 6);
        DefinirSegment(t.segments[i], a, b, couleurs[i % 5], int16_t(i % 3), 1);
        DefinirComplexe(c, i - 27, poste * 5);
        DefinirArc(t.arcs[i], c, a, i % 4 == 0 ? a : b, couleurs[i % 5], 0, 1);
        t.segmentValide[i] = -1;
    }
    t.afficher = {0, -1, -1, -1, -1, -1, -1};
}

// The window's redraw, then the two postes as a model with segments and arcs draws them.
void Redessiner(frmsuperposer& f)
{
    f.RedessinerSuperposition();
    DistinguerCouleurs();
    for (int p : {1, 2}) {
        DessinerSegmentsPoste(p, {{1, 55}}, true);
        DessinerArcsPoste(p, {{1, 55}});
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_RedessinerSuperposition(benchmark::State& etat)
{
    modeSuperposition = -1;
    couleurAntipompage = vb::RGB(0, 0, 255), couleurMonophase = vb::RGB(0, 192, 0);
    couleurTriphase = vb::RGB(192, 0, 0), couleurZones = vb::RGB(0, 128, 0), couleurDirectionnel = vb::RGB(128, 0, 128);
    couleurPoste1 = vb::RGB(192, 0, 0), couleurPoste2 = vb::RGB(0, 0, 192);
    frmsuperposer f;
    zoneTrace = f.imgCaracteristique;
    f.posteCharge = {false, true, true};
    RemplirPoste(1);
    RemplirPoste(2);
    rLignePoste1 = 4, xLignePoste1 = 20, rLignePoste2 = 4, xLignePoste2 = 22;
    dispositionPoste1 = 1, dispositionPoste2 = 2;
    f.CalculerCadre();
    for (auto _ : etat) {
        Redessiner(f);
        if (!mesures::SansBoite(etat)) break;
    }
    etat.counters["segments"] = nbSegmentsTraces;
    etat.counters["arcs"] = nbArcsTraces;
    zoneTrace = nullptr;
}
BENCHMARK(BM_RedessinerSuperposition)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    mesures::PreparerPlateforme();
    QApplication application(argc, argv);
    mesures::SurveillerBoites();
    return mesures::Lancer(argc, argv);
}
