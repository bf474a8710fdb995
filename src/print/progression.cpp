// Progress of a print job (figure 0 to 100 and stage text) and the page selection.
#include "print/impression.h"
#include "plateforme/vb.h"
#include <algorithm>
#include <cmath>

namespace {
QString barre;
QString etape;

// When a display is attached, its text is the figure that counts; barre stands in without one.
QString LireBarre() { return affichageProgression ? affichageProgression->TexteBarre() : barre; }
void EcrireBarre(int v)
{
    barre = QString::number(v);
    if (affichageProgression) affichageProgression->DefinirBarre(barre);
}

// Steps turned into whole per cent, halves to even.
int PourCent(int16_t n)
{
    const double v = pasProgression * n + 0.5;
    // Keeps values that CLng could not hold away from it: large positive ones give 100, NaN and
    // large negative ones 0.
    if (!std::isfinite(v) || std::fabs(v) > 1e9) return v > 0 ? 100 : 0;
    return vb::CLng(v);
}

int Borner(long long v) { return static_cast<int>(std::clamp<long long>(v, 0, 100)); }
} // namespace

QString TexteBarreProgression() { return LireBarre(); }
QString TexteEtapeProgression() { return etape; }

void DemarrerProgression(int16_t nbEtapes, const QString& texte)
{
    if (nbEtapes != 0) pasProgression = 100.0 / nbEtapes; // a stage of 0 steps keeps the last step size
    etape = texte;
    if (affichageProgression) affichageProgression->DefinirEtape(texte);
    // Must precede PositionnerProgression, which does nothing while progress is inactive.
    progressionActive = -1;
    PositionnerProgression(0);
}

// Adds to the figure read back as text; text that is not a whole number counts as 0.
void AvancerProgression(int16_t n)
{
    if (progressionActive != -1) return;
    bool ok = false;
    long long v = LireBarre().trimmed().toLongLong(&ok);
    if (!ok) v = 0;
    EcrireBarre(Borner(v + PourCent(n)));
}

void PositionnerProgression(int16_t n)
{
    if (progressionActive != -1) return;
    EcrireBarre(Borner(PourCent(n)));
}

void ArreterProgression() { progressionActive = 0; }

// Pages from 3 onwards share the third selection entry.
bool PageAImprimer()
{
    const int16_t np = numeroPage;
    const int16_t page1 = np == 1 ? -1 : 0, page2 = np == 2 ? -1 : 0, suite = np >= 3 ? -1 : 0;
    const int16_t choisie = static_cast<int16_t>((page1 & partiesImpression[0]) | (page2 & partiesImpression[1]) |
                                                 (suite & partiesImpression[2]));
    // Bitwise test: 0 inverts to all ones and -1 to 0, so impressionAnnulee must be 0 or -1 for a
    // cancelled job to be refused here.
    return (static_cast<int16_t>(~impressionAnnulee) & choisie) != 0;
}
