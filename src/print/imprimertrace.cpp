// The plot replayed on paper into the printed plot window: points, arcs, segments, then labels.
#include "plateforme/ecran.h"
#include "plateforme/imprimante.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "plot/etiquettes.h"
#include "plot/trace.h"
#include "print/impression.h"
#include "etude/fenetres.h"
#include <QPushButton>
#include "plateforme/erreurs.h"
#include <cmath>

using plateforme::Printer;

namespace {

// The main window's circles toggle; off when that window is not there.
bool CerclesCompletsDemarre()
{
    return fenetresEtude->Cercles();
}

// Element i of n of a stage that starts at b per cent fills its 20 per cent.
void Progression(int b, int32_t i, int32_t n)
{
    const double v = b + 0.5 + 20.0 * i / n;
    PositionnerProgression(static_cast<int16_t>(std::nearbyint(v)));
}

void ImprimerEtiquettes(TableauEtiquettes* etiquettes)
{
    auto& p = Printer();
    const double tailleAvant = std::nearbyint(p.police.pointSizeF());
    p.DefinirTaillePolice(8);
    const float fx = fenetreTraceImprimee[1], fy = fenetreTraceImprimee[2];
    const float fw = fenetreTraceImprimee[3], fh = fenetreTraceImprimee[4];
    for (int32_t i = 1; i <= compteurTextes; ++i) {
        plateforme::PatienterEvenements();
        Progression(80, i, compteurTextes);
        const QFont police = p.police;
        const double taille = std::nearbyint(p.police.pointSizeF());
        // A label removed by the user leaves its index empty: it is skipped.
        Etiquette* e = etiquettes ? (*etiquettes)[static_cast<int16_t>(i)] : nullptr;
        if (e) {
            p.DefinirNomPolice(e->FontName());
            p.DefinirTaillePolice(e->FontSize());
            const float x = XTraceVersPapier(e->Left()), y = YTraceVersPapier(e->Top());
            const float w = p.TextWidth(e->Caption()), h = p.TextHeight(e->Caption());
            // Printed only wholly inside the window: a label crossing an edge is left out whole.
            if (std::isfinite(x) && std::isfinite(y) && x >= fx && x + w <= fx + fw && y >= fy && y + h <= fy + fh) {
                p.CurrentX = x;
                p.CurrentY = y;
                p.Imprimer(e->Caption(), true);
            }
        }
        p.DefinirPolice(police);
        p.DefinirTaillePolice(taille);
        if (impressionAnnulee) return;
    }
    p.DefinirTaillePolice(tailleAvant);
    PositionnerProgression(100);
}

void Rejouer(bool cerclesComplets, TableauEtiquettes* etiquettes)
{
    if (impressionAnnulee) return;
    for (int32_t i = 1; i <= nbPointsTraces && i < static_cast<int32_t>(pointsTraces.size()); ++i) {
        plateforme::PatienterEvenements();
        Progression(20, i, nbPointsTraces);
        plateforme::Essayer([&] { TracerCroix(pointsTraces[i], 0, true); });
        if (impressionAnnulee) return;
    }
    PositionnerProgression(40);
    if (impressionAnnulee) return;
    for (int32_t i = 1; i <= nbArcsTraces && i < static_cast<int32_t>(arcsTraces.size()); ++i) {
        plateforme::PatienterEvenements();
        Progression(40, i, nbArcsTraces);
        plateforme::Essayer([&] { TracerArc(arcsTraces[i], cerclesComplets, true); });
        if (impressionAnnulee) return;
    }
    PositionnerProgression(60);
    if (impressionAnnulee) return;
    for (int32_t i = 1; i <= nbSegmentsTraces && i < static_cast<int32_t>(segmentsTraces.size()); ++i) {
        plateforme::PatienterEvenements();
        Progression(60, i, nbSegmentsTraces);
        plateforme::Essayer([&] { TracerSegment(segmentsTraces[i], true); });
        if (impressionAnnulee) return;
    }
    PositionnerProgression(80);
    Printer().DrawStyle = 0;
    if (impressionAnnulee) return;
    ImprimerEtiquettes(etiquettes);
}

} // namespace

void ImprimerTrace() { Rejouer(CerclesCompletsDemarre(), etiquettesDemarre); }

// The superposition never completes its arcs into circles.
void ImprimerTraceSuperposition() { Rejouer(false, etiquettesSuperposition); }
