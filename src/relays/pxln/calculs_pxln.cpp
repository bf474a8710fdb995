#include "relays/pxln/calculs_pxln.h"
#include "plot/puissancesgroupe.h"
#include "etude/etat_ligne.h"
#include "plateforme/vb.h"
#include "plot/zonetransit.h"
#include "print/etat.h"
#include "relays/commun/diagnostics.h"
#include "relays/commun/etat.h"
#include "relays/commun/transit.h"
#include "relays/pxln/etat.h"
#include <cmath>

namespace {

void DistancesInterconnexion()
{
    GarderModeReport garde;
    modeReport = 0;
    CalculerZoneTransit();
    RamenerCoinsTransit();
    for (int i = 1; i <= 6; ++i) distancesTransitTriphase[i] = DistanceTransitPXLN(i);
    modeReport = 2;
    CalculerZoneTransit();
    RamenerCoinsTransit();
    for (int i = 1; i <= 6; ++i) distancesTransitMaximal[i] = DistanceTransitPXLN(i);
}

double ReactanceP1() { return std::fabs(std::sin(pointsTransit[1].argument)) * pointsTransit[1].module; }

// A customer feeder: where the load circle crosses the height of the third zone.
bool DistanceClient(double x3)
{
    const double c = AvecMargeTransit(pointsTransit[1].module);
    distancesTransitMaximal[1] =
        vb::Verifier(std::sqrt(std::fabs(c * c - x3 * x3)) - vb::Diviser(x3, std::tan(phiLigne)));
    return c >= x3;
}

} // namespace

const QStringList& TextesListePXLN(ListePXLN liste)
{
    static const QStringList nonOui{QStringLiteral("0 : non"), QStringLiteral("1 : oui")};
    static const QStringList textes[] = {
        {QStringLiteral("50"), QStringLiteral("60")},
        {QStringLiteral("NO : ni deverrouillage ni prise en compte HF"), QStringLiteral("DE : deverrouillage"),
         QStringLiteral("HF : prise en compte presence HF (perte de porteuse)")},
        {QStringLiteral("0 : \"Weak Infeed\" (mode source faible) et echo inhibes"),
         QStringLiteral("1 : mode echo uniquement"),
         QStringLiteral("2 : \"Weak Infeed\" (mode source faible) et echo actives")},
        nonOui,
        {QStringLiteral("0 : declenchement monophase"), QStringLiteral("1 : declenchement triphase")},
        {QStringLiteral("0 : 0,05 In"), QStringLiteral("1 : 0 In")},
        {QStringLiteral("EZ1 : emission teleaction en zone 1"), QStringLiteral("EZ2 : emission teleaction en zone 2"),
         QStringLiteral("EZ5 : emission blocage en zone 5")},
        {QStringLiteral("0 :    declenchement triphase systematique"),
         QStringLiteral("1 :    declenchement monophase uniquement")},
        {QStringLiteral("0 : non verrouillage du mode \"Weak Infeed\""),
         QStringLiteral("1 : verrouillage du mode \"Weak Infeed\"")},
        {QStringLiteral("0 : Zone 1 non independante du pompage"), QStringLiteral("1 : Zone 1 independante du pompage")},
        nonOui,
        {QStringLiteral("1 : pas de verrouillage"), QStringLiteral("2 : verrouillage pour t2"),
         QStringLiteral("3 : verrouillage pour t3"), QStringLiteral("4 : verrouillage pour t4")},
        {QStringLiteral("0 : pas d'emission de teleaction"),
         QStringLiteral("1 : emission de teleaction pour un declenchement monophase"),
         QStringLiteral("2 : emission de teleaction pour tout type de declenchement")},
        nonOui,
    };
    return textes[static_cast<int>(liste)];
}

double DistanceTransitPXLN(int k) { return vb::Verifier(DistanceTransitLigne(pointsTransit[k], phiLigne)); }

bool CalculerDistancesTransitPXLN(bool proposition)
{
    const double k = 0.9 / 1.1, xl = xLigne;
    switch (typeLiaison) {
    case 0: DistancesInterconnexion(); return true;
    case 1:
        CalculerZoneTransit();
        if (!proposition || (1.1 / 0.9) * Xprim3 > ReactanceP1()) {
            distancesTransitMaximal[1] = DistanceTransitPXLN(1);
            distancesTransitMaximal[2] = DistanceTransitPXLN(2);
        } else {
            const double m = vb::Diviser(1.5 * tensionSimpleMin * tensionSimpleMin, PmaxPris());
            distancesTransitMaximal[1] = vb::Verifier((m + vb::Racine(m * m - Xprim3 * Xprim3)) * k);
            distancesTransitMaximal[2] = distancesTransitMaximal[1];
        }
        return true;
    case 2:
        CalculerZoneTransit();
        if (!proposition) {
            const Complexe& p1 = pointsTransit[1];
            distancesTransitMaximal[1] =
                vb::Verifier(std::fabs(vb::Diviser(std::sin(phiLigne - p1.argument), std::sin(phiLigne))) * p1.module / 1.15);
            distancesTransitMaximal[2] = DistanceTransitPXLN(2);
        } else if ((0.9 / 1.1) * Xprim3 > ReactanceP1()) {
            distancesTransitMaximal[1] = DistanceTransitPXLN(1);
            distancesTransitMaximal[2] = DistanceTransitPXLN(2);
        } else {
            for (int j = 1; j <= 2; ++j)
                distancesTransitMaximal[j] =
                    vb::Verifier(vb::Racine(vb::Carre(pointsTransit[j].module) - vb::Carre(Xprim3 - xl)) +
                                 vb::Diviser(xl, std::tan(phiLigne)));
        }
        return true;
    case 3:
        CalculerZoneTransit();
        // The third zone in primary ohms: the guide reach for the proposal (the zones come later in
        // the chain), the zone as set for a change of the band.
        if (proposition) return DistanceClient(Xprim3);
        DistanceClient(vb::Verifier(reglagesPXLN.xZones[3] / 100 * xl));
        return true;
    default: return true;
    }
}

double TransitMinimalPXLN()
{
    double t = distancesTransitMaximal[1];
    if (typeLiaison == 0) {
        for (int i = 1; i <= 6; ++i) t = std::min({t, distancesTransitTriphase[i], distancesTransitMaximal[i]});
    } else if (typeLiaison == 1 || typeLiaison == 2) {
        t = std::min(distancesTransitMaximal[1], distancesTransitMaximal[2]);
    }
    return t;
}

void ProposerAntipompagePXLN()
{
    auto& r = reglagesPXLN;
    r.bandeAntipompageHT = vb::Verifier((XS + xLigne) * r.deltaF * 0.047123889803846845);
    r.bandeAntipompageBT = vb::Diviser(r.bandeAntipompageHT, rapportImpedance);
    if (r.bandeAntipompageBT < 0.2) r.bandeAntipompageBT = 0.2;
    if (r.bandeAntipompageBT > BandeMaxPXLN) r.bandeAntipompageBT = BandeMaxPXLN;
    r.deverrouillageIo = -1;
    r.seuilIo = 20;
    r.deverrouillageIi = -1;
    r.seuilIi = 20;
    r.deverrouillageIphase = -1;
    r.seuilIphase = 4;
    r.tempoDeverrouillage = 4000;
    r.verrouillageEmission = 0;
    r.verrouillageReception = 0;
    r.zonesVerrouillees = 2;
}

bool ProposerResistancesPXLN(double transitBT)
{
    auto& r = reglagesPXLN;
    double rmoc = vb::Int(vb::Verifier(transitBT - r.bandeAntipompageBT));
    // A band wider than the clearance leaves no resistance to set.
    const bool possible = rmoc >= 0;
    if (!possible) rmoc = 0;
    if (rmoc > ResistanceMaxPXLN) rmoc = ResistanceMaxPXLN;
    r.rmocBT = rmoc;
    r.rbicBT = rmoc;
    r.rmorBT = 2 * rmoc > ResistanceMaxPXLN ? ResistanceMaxPXLN : 2 * rmoc;
    r.rbirBT = rmoc;
    return possible;
}

void CalculerResistancesHTPXLN()
{
    auto& r = reglagesPXLN;
    const double k = rapportImpedance;
    r.rmocHT = vb::Verifier(k * r.rmocBT);
    r.rbicHT = vb::Verifier(k * r.rbicBT);
    r.rmorHT = vb::Verifier(k * r.rmorBT);
    r.rbirHT = vb::Verifier(k * r.rbirBT);
}

void ProposerZonesPXLN()
{
    auto& r = reglagesPXLN;
    auto& x = r.xZones;
    const double xl = xLigne, ri = rapportImpedance, pi = vb::PI;
    x[1] = vb::Int(vb::Diviser(Xprim1 * 1000, xl)) / 10;
    if (x[1] > ZoneMaxPXLN[1]) x[1] = ZoneMaxPXLN[1];
    x[2] = vb::Int(vb::Diviser(Xprim2 * 1000, xl) + 1) / 10;
    if (x[2] > ZoneMaxPXLN[2]) x[2] = ZoneMaxPXLN[2];
    x[3] = typeLigne == 3 ? 1.25 * x[2] : vb::Int(vb::Diviser(Xprim3 * 1000, xl)) / 10;
    if (x[3] > ZoneMaxPXLN[3]) x[3] = ZoneMaxPXLN[3];
    x[4] = x[3];
    x[5] = x[4] - 100;
    const double x5BT = vb::Diviser(xl * x[5], ri * 100);
    const double q = r.rmocBT / 4;
    const double t = std::tan(phiLigne), t30 = std::tan(pi / 6);
    const double p = vb::Diviser(r.rmocBT * t * t30, t30 + t);
    if (q > x5BT || p > x5BT) {
        const double xlBT = vb::Diviser(xl, ri);
        x[5] = p < q ? vb::Diviser(q, xlBT) * 100 : vb::Diviser(1.1 * p, xlBT) * 100;
    }
    if (x[5] > ZoneMaxPXLN[5]) x[5] = ZoneMaxPXLN[5];
    r.rapportRX = RapportRXPXLN();
}

double RapportRXPXLN()
{
    const auto& r = reglagesPXLN;
    const double x1 = xLigne * r.xZones[1] / 100;
    if (x1 == 0) return 0;
    return vb::Verifier(r.rmocHT / x1);
}

void DiagnostiquerPXLN()
{
    auto& r = reglagesPXLN;
    const double xl = xLigne;
    for (int i = 1; i <= 5; ++i) {
        r.xZonesHT[i] = vb::Verifier(r.xZones[i] / 100 * xl);
        r.xZonesBTCalculees[i] = vb::Diviser(r.xZonesHT[i], rapportImpedance);
    }
    const auto& x = r.xZonesHT;
    const double bande = r.bandeAntipompageHT;
    r.porteeAvalAntipompage = bande + x[4];
    r.porteeAmontAntipompage = bande + x[5];
    const double aval = 0.8 * xTransfoAval + 0.9 * xl, amont = 0.8 * xTransfoAmont;
    NoterDiagnostic(44, 1.2 * x[2] > x[4], 1.2 * x[2]);
    NoterDiagnostic(45, 1.15 * x[4] > aval, aval / 1.15);
    NoterDiagnostic(46, 1.15 * (bande + x[4]) > aval, aval / 1.15);
    NoterDiagnostic(47, 1.15 * x[5] > amont, amont / 1.15);
    NoterDiagnostic(48, 1.15 * (bande + x[5]) > amont, amont / 1.15);
    if (ligneLongue == 0) NoterDiagnostic(49, 1.3 * X1PB - 1.06 * xl > x[5], 1.3 * X1PB - 1.06 * xl);
    else drapeauxDiagnostic[49] = 0;
}
