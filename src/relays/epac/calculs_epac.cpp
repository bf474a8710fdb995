/*
 * Works out the proposed EPAC settings from the study's line, source and load data. The order
 * matters: load distances, then their minimum, then the band and the resistances, then the zones,
 * since zone 5 depends on rmocBT. Results go into reglagesEPAC, transitMinimal and the distance
 * arrays, where the next function finds them. Proposals are capped in BT, and HT values follow
 * through rapportImpedance.
 */
#include "relays/epac/calculs_epac.h"
#include "plot/puissancesgroupe.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/zonetransit.h"
#include "print/etat.h"
#include "relays/commun/diagnostics.h"
#include "relays/commun/etat.h"
#include "relays/commun/transit.h"
#include "relays/epac/etat.h"
#include "etude/etat.h"
#include <cmath>

using vb::Diviser;
using vb::Verifier;

namespace {

constexpr double FacteurBande = 0.047123889803846845; // 0.015 x pi
constexpr double PlafondBT = 200;

double D(const Complexe& p) { return Verifier(DistanceTransitLigne(p, phiLigne)); }

// The third-zone reach in ohm HT that a customer feeder's clearance is measured against: the guide
// reach while everything is recomputed, else the reach as set.
double X3ClientHT()
{
    return reglerTout == -1 ? Xprim3 : Verifier(reglagesEPAC.xZones[3] * rapportImpedance);
}

} // namespace

double BandeParHertzEPAC() { return Verifier((xLigne + XS) * FacteurBande); }

void CalculerDistancesTransitEPAC(bool signaler)
{
    const GarderModeReport garde;
    const double marge = 1.1 / 0.9;
    switch (typeLiaison) {
    case 0:
        modeReport = 0;
        CalculerZoneTransit();
        RamenerCoinsTransit();
        for (int i = 1; i <= 6; ++i) distancesTransitTriphase[i] = D(pointsTransit[i]);
        // The second load case overwrites pointsTransit, so the distances of the first must be
        // stored before this point.
        modeReport = 2;
        CalculerZoneTransit();
        RamenerCoinsTransit();
        for (int i = 1; i <= 6; ++i) distancesTransitMaximal[i] = D(pointsTransit[i]);
        break;
    case 1:
    case 2: {
        CalculerZoneTransit();
        const Complexe& p1 = pointsTransit[1];
        const double y = std::fabs(std::sin(p1.argument)) * p1.module;
        // True when corner 1, once reduced by the margin, is still at or above the third-zone
        // reach: with Xprim3 = 60 the limit is 73.3.
        if (y >= marge * Xprim3) {
            const double l = Diviser(1.5 * tensionSimpleMin * tensionSimpleMin, PmaxPris());
            // Larger resistance at which the constant-power circle, centred on (l, 0) with radius
            // l, passes the reactance Xprim3. With V = 200, P = 600 and Xprim3 = 60, l is 100 and
            // the result (100 + 80) x 0.9 / 1.1 = 147.3.
            const double d = Verifier(AvecMargeTransit(l + vb::Racine(l * l - Xprim3 * Xprim3)));
            distancesTransitMaximal[1] = d;
            distancesTransitMaximal[2] = d;
        } else {
            distancesTransitMaximal[1] = D(pointsTransit[1]);
            distancesTransitMaximal[2] = D(pointsTransit[2]);
        }
        break;
    }
    case 3: {
        CalculerZoneTransit();
        const double e = AvecMargeTransit(pointsTransit[1].module);
        const double x3 = X3ClientHT();
        if (signaler && reglerTout == -1 && e < x3)
            plateforme::BoiteMessage(QStringLiteral("donnees incompatibles"), QStringLiteral("MORVELINE : Attention !"));
        // Resistance on the load circle at the reactance x3, brought down to the R axis along the
        // line angle: e = 100, x3 = 60 and 80 degrees give 80 - 10.6 = 69.4. fabs keeps the root
        // real when e is below x3.
        distancesTransitMaximal[1] =
            Verifier(std::sqrt(std::fabs(e * e - x3 * x3)) - Diviser(x3, std::tan(phiLigne)));
        break;
    }
    default: break;
    }
}

void CalculerTransitMinimalEPAC()
{
    double t = distancesTransitMaximal[1];
    switch (typeLiaison) {
    case 0:
        for (int i = 1; i <= 6; ++i) {
            if (distancesTransitTriphase[i] < t) t = distancesTransitTriphase[i];
            if (distancesTransitMaximal[i] < t) t = distancesTransitMaximal[i];
        }
        break;
    case 1:
    case 2:
        if (distancesTransitMaximal[2] < t) t = distancesTransitMaximal[2];
        break;
    // Customer feeders fill slot 1 alone, so the starting value stands.
    default: break;
    }
    transitMinimal = t;
}

void CalculerResistancesEPAC()
{
    auto& r = reglagesEPAC;
    const double k = rapportImpedance;
    transitMinimalBT = Diviser(transitMinimal, k);
    // No lower bound: a band wider than the clearance gives a negative resistance.
    r.rmocBT = vb::Int(Verifier(transitMinimalBT - r.bandeAntipompageBT));
    // Capped before it is copied, so that rbicBT and rbirBT take the same ceiling. A clearance of
    // 47.8 with a band of 3.5 gives 44, and 88 for rmorBT.
    if (r.rmocBT > PlafondBT) r.rmocBT = PlafondBT;
    r.rbicBT = r.rmocBT;
    r.rbirBT = r.rmocBT;
    r.rmorBT = 2 * r.rmocBT;
    if (r.rmorBT > PlafondBT) r.rmorBT = PlafondBT;
    CalculerResistancesHTEPAC();
}

void CalculerResistancesHTEPAC()
{
    auto& r = reglagesEPAC;
    const double k = rapportImpedance;
    r.rmocHT = Verifier(r.rmocBT * k);
    r.rbicHT = Verifier(r.rbicBT * k);
    r.rmorHT = Verifier(r.rmorBT * k);
    r.rbirHT = Verifier(r.rbirBT * k);
}

void ProposerBandeEPAC()
{
    auto& r = reglagesEPAC;
    r.deltaF = 2;
    r.bandeAntipompageHT = Verifier(BandeParHertzEPAC() * 2);
    r.bandeAntipompageBT = Diviser(r.bandeAntipompageHT, rapportImpedance);
    // The limits act on the BT value alone; frmEpac derives the HT value again when it shows the
    // band.
    if (r.bandeAntipompageBT < 0.2) r.bandeAntipompageBT = 0.2;
    if (r.bandeAntipompageBT > 25) r.bandeAntipompageBT = 25;
}

void SuivreBTEPAC()
{
    auto& r = reglagesEPAC;
    const double k = rapportImpedance;
    r.bandeAntipompageHT = Verifier(k * r.bandeAntipompageBT);
    CalculerResistancesHTEPAC();
    for (int i = 1; i <= 5; ++i) r.xZonesHT[i] = Verifier(k * r.xZones[i]);
}

void CalculerDeltaFEPAC()
{
    auto& r = reglagesEPAC;
    r.bandeAntipompageHT = Verifier(rapportImpedance * r.bandeAntipompageBT);
    r.deltaF = Diviser(r.bandeAntipompageHT, BandeParHertzEPAC());
}

void ProposerZonesEPAC()
{
    auto& x = reglagesEPAC.xZones;
    const double k = rapportImpedance;
    x[1] = std::min(Diviser(Xprim1, k), PlafondBT);
    x[2] = std::min(Diviser(Xprim2, k), PlafondBT);
    x[3] = std::min(typeLigne == 3 ? 1.25 * x[2] : Diviser(Xprim3, k), PlafondBT);
    x[4] = x[3];
    const double ligneBT = Diviser(xLigne, k);
    x[5] = x[4] - ligneBT;
    // Zone 5 reaches at least the resistance quarter or the crossing of the line angle with the
    // 150-degree line through (R, 0).
    const double rr = reglagesEPAC.rmocBT;
    const double t30 = std::tan(vb::PI / 6), tphi = std::tan(phiLigne);
    const double u = rr / 4;
    const double v = Verifier(Diviser(rr * tphi * t30, t30 + tphi));
    // For rmocBT = 40 and a line at 80 degrees, u is 10 and v about 21, so a shorter zone 5
    // becomes 23.1.
    if (u > x[5] || v > x[5]) x[5] = v < u ? u : 1.1 * v;
    // Applied last, so twice the line wins over the minimum above.
    if (2 * ligneBT < x[5]) x[5] = 2 * ligneBT;
}

int32_t ArrondirTemporisationEPAC(int32_t valeur, int32_t pas)
{
    if (valeur > 10000) valeur = 10000;
    // For a step of 10, 1245 gives 124.5, rounded to 124, hence 1240.
    return vb::CLng(static_cast<double>(valeur) / pas) * pas;
}

void DiagnostiquerEPAC(double& antipompageExterieurAvalHT, double& antipompageExterieurAmontHT)
{
    auto& r = reglagesEPAC;
    for (int i = 1; i <= 5; ++i) r.xZonesHT[i] = Verifier(rapportImpedance * r.xZones[i]);
    antipompageExterieurAvalHT = r.bandeAntipompageHT + r.xZonesHT[4];
    antipompageExterieurAmontHT = r.bandeAntipompageHT + r.xZonesHT[5];
    const double t = 0.8 * xTransfoAval + 0.9 * xLigne;
    const double u = 0.8 * xTransfoAmont;
    NoterDiagnostic(7, 1.2 * r.xZonesHT[2] > r.xZonesHT[4], 1.2 * r.xZonesHT[2]);
    // Slots 8 to 11 flag a reach which, enlarged by 15%, passes the transformer limit; the figure
    // noted is the largest reach that fits. With t = 58 that is 50.4.
    NoterDiagnostic(8, t < 1.15 * r.xZonesHT[4], t / 1.15);
    NoterDiagnostic(9, t < 1.15 * antipompageExterieurAvalHT, t / 1.15);
    NoterDiagnostic(10, u < 1.15 * r.xZonesHT[5], u / 1.15);
    NoterDiagnostic(11, u < 1.15 * antipompageExterieurAmontHT, u / 1.15);
    if (ligneLongue == 0) {
        const double amontDistant = 1.3 * X1PB - 1.06 * xLigne;
        NoterDiagnostic(12, amontDistant > r.xZonesHT[5], amontDistant);
    } else {
        // Clears the flag so that an earlier result does not remain for a long line.
        drapeauxDiagnostic[12] = 0;
    }
}
