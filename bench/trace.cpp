// Redraw of a plot on the screen picture: axes with their labels, 100 segments and 15 arcs.
// It must stay within one 60 Hz frame (16 ms). Run by hand:
//   build/bench_trace                     the benchmark
//   build/bench_trace --apercu=plot.png   also writes the drawn plot (picture and labels) to a PNG
#include "commun/mesures.h"
#include "plateforme/ecran.h"
#include "plateforme/surface.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "plot/etiquettes.h"
#include "plot/trace.h"
#include "plateforme/vb.h"
#include <QApplication>
#include <QString>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstring>

namespace {

// A characteristic-like picture: a quadrilateral zone ladder, directional lines and circles.
void RemplirTables()
{
    const double pi = vb::PI;
    for (int i = 1; i <= 100; ++i) {
        Complexe a, b;
        const double r = 20 + 2.5 * i;
        DefinirComplexePolaire(a, r, (i % 12) * pi / 6);
        DefinirComplexePolaire(b, r, ((i % 12) + 1) * pi / 6);
        const int32_t couleur = i % 3 == 0 ? vb::RGB(255, 0, 0) : i % 3 == 1 ? vb::RGB(0, 128, 0) : vb::RGB(0, 0, 255);
        DefinirSegment(segments[i], a, b, couleur, static_cast<int16_t>(i % 3), static_cast<int16_t>(1 + i % 2));
    }
    for (int i = 1; i <= 15; ++i) {
        Complexe c, d, f;
        DefinirComplexe(c, 10 * i - 75, 5 * i);
        DefinirComplexe(d, 10 * i - 75 + 20 + 12 * i, 5 * i);
        DefinirComplexe(f, 10 * i - 75, 5 * i + 20 + 12 * i);
        DefinirArc(arcs[i], c, d, i % 4 == 0 ? d : f, vb::RGB(128, 0, 128), 0, 1);
    }
}

void Redessiner()
{
    TracerAxes();
    for (int i = 1; i <= 100; ++i) {
        AjouterSegment(segments[i].debut, segments[i].fin, segments[i].couleur, segments[i].styleTrait,
                       segments[i].epaisseurTrait);
        TracerSegment(dernierSegment, false);
    }
    for (int i = 1; i <= 15; ++i) {
        AjouterArc(arcs[i].centre, arcs[i].debut, arcs[i].fin, arcs[i].couleur, arcs[i].styleTrait,
                   arcs[i].epaisseurTrait);
        TracerArc(dernierArc, true, false);
    }
    // The labels unloaded by the redraw go at the next turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct Plot {
    plateforme::ZoneImage image;
    TableauEtiquettes picText{&image};
    Plot()
    {
        image.resize(600, 600);
        image.police = plateforme::Police("Small Fonts", 6);
        image.Cls();
        zoneTrace = &image;
        DefinirVue(-300, 300, 600, -600);
        RemplirTables();
    }
};

void BM_RedessinerTrace(benchmark::State& etat)
{
    Plot plot;
    for (auto _ : etat) {
        Redessiner();
        if (!mesures::SansBoite(etat)) break;
    }
    etat.counters["etiquettes"] = compteurTextes;
}
BENCHMARK(BM_RedessinerTrace)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    mesures::PreparerPlateforme();
    QApplication application(argc, argv);
    mesures::SurveillerBoites();
    QString apercu;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--apercu=", 9) == 0) apercu = QString::fromLocal8Bit(argv[i] + 9);
    if (!apercu.isEmpty()) {
        Plot plot;
        Redessiner();
        plot.image.grab().save(apercu);
        zoneTrace = nullptr;
    }
    return mesures::Lancer(argc, argv);
}
