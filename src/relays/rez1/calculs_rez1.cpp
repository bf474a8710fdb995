#include "relays/rez1/calculs_rez1.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/zonetransit.h"
#include "relays/commun/diagnostics.h"
#include "relays/commun/etat.h"
#include "relays/commun/transit.h"
#include "relays/rez1/etat.h"
#include "dialogues/routines.h"
#include <algorithm>
#include <cmath>

using vb::Diviser;
using vb::Verifier;

namespace {

// 16-bit and 32-bit floors of the switch codes: out of range is the run-time error 6.
int16_t PlancherEntier(double x) { return vb::CInt(vb::Int(Verifier(x))); }
int32_t PlancherLong(double x) { return vb::CLng(vb::Int(Verifier(x))); }

// A code split in two hexadecimal digits, the high one at most 15: no digit goes negative.
void DeuxChiffres(int32_t& code, int32_t& b16, int32_t& b1)
{
    if (code < 0) code = 0;
    b16 = code / 16;
    b1 = code % 16;
    if (b16 > 15) b16 = b1 = 15;
    code = 16 * b16 + b1;
}

// The characteristic angle's rounding: a multiple of 5 degrees within 45..85.
double AngleArrondi(double radians)
{
    double a = 5 * vb::Int(RadiansEnDegres(radians) / 5 + 0.5);
    if (a < 45) a = 45;
    if (a > 85) a = 85;
    return a;
}

template <std::size_t N> double PlusPetite(const std::array<double, N>& d, int premier, int dernier)
{
    double m = d[premier];
    for (int i = premier + 1; i <= dernier; ++i)
        if (d[i] < m) m = d[i];
    return m;
}

// The three load cases of an interconnection line, measured from the characteristic angle.
void DegagerInterconnexion(double theta)
{
    auto& r = reglagesREZ1;
    const GarderModeReport garde;
    std::array<double, 9> maximal{};
    for (int16_t cas = 0; cas <= 2; ++cas) {
        modeReport = cas;
        CalculerZoneTransit();
        if (cas < 2) RamenerCoinsTransit();
        for (int i = 1; i <= 6; ++i) {
            const double d = DistanceTransitLigne(pointsTransit[i], theta);
            if (cas == 0) distancesTransitTriphase[i] = d;
            else if (cas == 1) distancesTransitMonophase[i] = d;
            else maximal[i] = d;
        }
    }
    for (int i = 1; i <= 6; ++i) distancesTransitMaximal[i] = maximal[i];
    double rp = distancesTransitTriphase[1];
    for (int i = 1; i <= 6; ++i) {
        if (distancesTransitTriphase[i] < rp) rp = distancesTransitTriphase[i];
        if (distancesTransitMaximal[i] < rp) rp = distancesTransitMaximal[i];
    }
    r.rpProposeHT = rp;
    r.resistanceLimiteHT = PlusPetite(distancesTransitMonophase, 1, 6);
    r.resistanceLimiteBT = Verifier(Diviser(r.resistanceLimiteHT, rapportImpedance));
    r.xpProposeHT = 1.1 / 0.9 * Xprim3;
}

// A plant-substation link: the load area as it stands, measured from the line angle.
void DegagerCentralePoste()
{
    auto& r = reglagesREZ1;
    r.rpProposeHT = DistanceTransitLigne(pointsTransit[1], phiLigne);
    for (int i : {2, 3, 5, 7, 8}) {
        distancesTransitMaximal[i] = DistanceTransitLigne(pointsTransit[i], phiLigne);
        if (distancesTransitMaximal[i] < r.rpProposeHT) r.rpProposeHT = distancesTransitMaximal[i];
    }
    r.resistanceLimiteHT = r.rpProposeHT;
    r.resistanceLimiteBT = Verifier(Diviser(r.rpProposeHT, rapportImpedance));
    r.xpProposeHT = 1.1 / 0.9 * Xprim3;
}

// A customer feeder: the power swing kept inside load-area point 1.
void DegagerClient()
{
    auto& r = reglagesREZ1;
    CalculerZoneTransit();
    r.xpProposeHT = 1.15 * Xprim3;
    const double x = r.xpProposeHT / 0.8;
    const double m = pointsTransit[1].module;
    if (x > m) plateforme::BoiteMessage(QStringLiteral("donnees incompatibles"));
    r.rpProposeHT = Verifier((std::sqrt(std::fabs(x * x - m * m)) - Diviser(x, std::tan(phiLigne))) * 0.9 / 1.1);
    r.resistanceLimiteHT = r.rpProposeHT;
    r.resistanceLimiteBT = Verifier(Diviser(r.rpProposeHT, rapportImpedance));
}

void NoterZone(int16_t& facteurA, double x, int zone)
{
    auto& r = reglagesREZ1;
    facteurA = x >= 4.9 ? 20 : 1;
    r.rez1ModeBCC[zone] = 1;
    r.rez1CodesX[zone] = CodeReactanceREZ1(x, facteurA);
}

} // namespace

int32_t CodeXpREZ1(double xpDesire)
{
    // Bounded before it is counted: past either end the code is the end's, whatever the desire.
    int32_t code = PlancherLong(std::clamp((xpDesire - 10 - 0.1) / 20, -1.0, 16.0)) + 1;
    if (code < 0) code = 0;
    if (code > 15) code = 15;
    return code;
}

int16_t CodeReactanceREZ1(double x, int16_t facteurA)
{
    const int16_t a250 = vb::CInt(250.0 * facteurA);
    return PlancherEntier(Diviser(a250 - 20 * x, x));
}

void ConvertirValeursREZ1(int16_t garderCodes)
{
    auto& r = reglagesREZ1;
    const bool garder = garderCodes == -1;
    const double k = rapportImpedance;

    // Power-swing resistance: steps of 0.5 ohm BT from 0 to 127.5; a negative desire gives 0.
    int32_t code = garder ? r.rez1CodeRp : PlancherLong(2 * r.rpDesire);
    DeuxChiffres(code, r.rez1RpB16, r.rez1RpB1);
    r.rez1CodeRp = code;
    r.rpBT = r.rez1CodeRp / 2.0;
    r.rpHT = Verifier(r.rpBT * k);

    // Power-swing reactance: 10 to 310 ohm BT in steps of 20.
    code = garder ? r.rez1CodeXp : CodeXpREZ1(r.xpDesire);
    if (code < 0) code = 0;
    if (code > 15) code = 15;
    r.rez1CodeXp = code;
    r.xpBT = 20 * code + 10;
    r.xpHT = vb::CLng(r.xpBT * k);

    for (int z = 1; z <= 4; ++z) {
        ZoneREZ1 zone = ZoneDeREZ1(r, z);
        // Reactance: zones 1 and E on the step strictly below the desire, zones 2 and 3 at or above.
        const int16_t a250 = vb::CInt(250.0 * zone.facteurA);
        int32_t cx;
        if (garder) {
            cx = r.rez1CodesX[z];
        } else if (zone.xDesire < 0) {
            // Below every settable reach: the switches at their far end give the smallest reach,
            // never the widest that a code of 0 gives.
            cx = 1023;
        } else {
            if (zone.xDesire == 0) zone.xDesire = 1;
            cx = PlancherEntier(Diviser(a250 - 20 * zone.xDesire, zone.xDesire));
            if (z == 1 || z == 4) cx = vb::CInt(cx + 1.0);
        }
        if (cx < 0) cx = 0;
        int16_t p256 = static_cast<int16_t>(cx / 256);
        r.octetBasCode = cx % 256;
        int16_t p16 = static_cast<int16_t>(r.octetBasCode / 16);
        int16_t p1 = static_cast<int16_t>(r.octetBasCode % 16);
        if (p256 > 3) p256 = 3, p16 = 15, p1 = 15;
        r.rez1CodesX[z] = static_cast<int16_t>(256 * p256 + 16 * p16 + p1);
        r.rez1ChiffresX[z] = {p1, p16, p256};
        zone.xBT = Verifier(Diviser(a250, r.rez1CodesX[z] + 20.0));
        zone.xHT = Verifier(zone.xBT * k);

        // Resistance: steps of 0.5 ohm BT from 0 to 127.5; a negative desire gives 0.
        int32_t cr = garder ? r.rez1CodesR[z] : PlancherEntier(2 * zone.rDesire);
        int32_t b16 = 0, b1 = 0;
        DeuxChiffres(cr, b16, b1);
        r.rez1CodesR[z] = static_cast<int16_t>(cr);
        r.rez1ChiffresR[z] = {static_cast<int16_t>(b16), static_cast<int16_t>(b1)};
        zone.rBT = cr / 2.0;
        zone.rHT = Verifier(zone.rBT * k);

        zone.kn = garder ? koLigne : static_cast<double>(zone.knDesire);
        // Rounded on the decimal as typed: held as a Single, 0.35 sits just below its half.
        const double kn = garder ? vb::Decimale15(zone.kn) : vb::DecimaleDeSimple(zone.knDesire);
        zone.knRegle = CoefficientTerreREZ1(kn, r.rez1ChiffresKnC[z], r.rez1ChiffresKnD[z]);
    }
}

float CoefficientTerreREZ1(double kn, int16_t& c, int16_t& d)
{
    // d + c / 10: 0 to 1.5 and 1.6 to 3.5; a negative coefficient gives 0.
    d = kn >= 1.6 ? 2 : 0;
    // Bounded before it is counted: above 3.5 the wheel stays at its last position.
    c = PlancherEntier(std::min(vb::Decimale15(10 * (kn - d)) + 0.5, 16.0));
    if (c > 15) c = 15;
    if (kn < 0) c = 0, d = 0;
    return vb::CSng(c * 0.1 + d);
}

float KnRegleREZ1(float knDesire)
{
    int16_t c = 0, d = 0;
    return CoefficientTerreREZ1(vb::DecimaleDeSimple(knDesire), c, d);
}

void ProposerReglagesREZ1()
{
    auto& r = reglagesREZ1;
    r.angleCaracteristique = static_cast<float>(AngleArrondi(phiLigne));
    r.angleHomopolaire = vb::CInt(AngleArrondi(phioLigne));
    switch (typeLiaison) {
    case 0: DegagerInterconnexion(DegresEnRadians(r.angleCaracteristique)); break;
    case 1:
    case 2: DegagerCentralePoste(); break;
    case 3: DegagerClient(); break;
    default: break; // the earlier proposal stands
    }
}

void ProposerPompageREZ1()
{
    auto& r = reglagesREZ1;
    const float ko = vb::CSng(koLigne);
    r.kn1Desire = r.kn2Desire = r.kn3Desire = r.knEDesire = ko;
    r.rpProposeBT = Verifier(Diviser(r.rpProposeHT, rapportImpedance));
    r.xpProposeBT = Verifier(Diviser(r.xpProposeHT, rapportImpedance) / 0.8);
}

void ProposerZone1REZ1()
{
    auto& r = reglagesREZ1;
    r.rez1DirectionAval = {0, -1, -1, -1, 0};
    r.x1Propose = Verifier(Diviser(Xprim1, rapportImpedance));
    r.facteurA1 = r.x1Propose >= 4.9 ? 20 : 1;
    r.rez1ModeBCC[1] = 1;
    // 0.8 x Rp on the power-swing resistance's steps, with the margin, within the load-area bound.
    r.rez1CodeRp = PlancherLong(1.6 * r.rpProposeBT);
    r.rpReduitBT = (1 / 1.15) * r.rez1CodeRp / 2;
    r.resistanceBorneeBT = r.rpReduitBT < r.resistanceLimiteBT ? r.rpReduitBT : r.resistanceLimiteBT;
    int32_t code = PlancherEntier(2 * r.resistanceBorneeBT);
    int32_t b16 = 0, b1 = 0;
    DeuxChiffres(code, b16, b1);
    r.rez1CodesR[3] = static_cast<int16_t>(code);
    r.rez1ChiffresR[3] = {static_cast<int16_t>(b16), static_cast<int16_t>(b1)};
    r.resistanceMaxBT = code / 2.0;
    r.resistanceMaxHT = Verifier(r.resistanceMaxBT * rapportImpedance);
    r.rez1CodesX[1] = CodeReactanceREZ1(r.x1Propose, r.facteurA1);
}

void ReprendreResistanceMaxREZ1()
{
    auto& r = reglagesREZ1;
    int32_t code = PlancherEntier(2 * r.r3Desire);
    int32_t b16 = 0, b1 = 0;
    DeuxChiffres(code, b16, b1);
    r.resistanceMaxBT = code / 2.0;
    r.resistanceMaxHT = Verifier(r.resistanceMaxBT * rapportImpedance);
}

void CalculerRapportRXREZ1()
{
    auto& r = reglagesREZ1;
    const double x1HT = r.reactancesZonesBTHT[2];
    const double angle = DegresEnRadians(r.angleCaracteristique);
    r.resistanceRapportRX = Verifier((std::tan(angle) - std::tan(phiLigne)) * x1HT + r.resistanceMaxHT);
    r.rapportRX = Verifier(Diviser(100 * r.resistanceRapportRX, x1HT));
}

void ProposerZone2REZ1()
{
    auto& r = reglagesREZ1;
    r.x2Propose = Verifier(Diviser(Xprim2, rapportImpedance));
    NoterZone(r.facteurA2, r.x2Propose, 2);
}

void ProposerZone3REZ1()
{
    auto& r = reglagesREZ1;
    // The step comes from the proposed Xp; when X3 must clear 1.25 x X2 the step goes up once, and
    // that raised step is the power swing's final reactance.
    r.rez1CodeXp = CodeXpREZ1(r.xpDesire);
    r.xpBT = 20 * r.rez1CodeXp + 10;
    r.x3Propose = r.xpBT / 1.15 * 0.8;
    if (1.25 * r.x2Propose > r.x3Propose) {
        r.rez1CodeXp = r.rez1CodeXp + 1 > 15 ? 15 : r.rez1CodeXp + 1;
        r.xpBT = 20 * r.rez1CodeXp + 10;
        r.x3Propose = r.xpBT / 1.15 * 0.8;
        r.xpDesire = r.xpBT;
    }
    r.xpHT = vb::CLng(r.xpBT * rapportImpedance);
    NoterZone(r.facteurA3, r.x3Propose, 3);
}

void ProposerZoneEREZ1()
{
    auto& r = reglagesREZ1;
    double x = Verifier(Diviser(xTransfoAmont * 0.8 / 1.15, rapportImpedance));
    if (x > r.x3Propose) x = r.x3Propose;
    if (r.resistanceMaxBT / 4 > x) x = r.resistanceMaxBT / 4;
    r.xEPropose = x;
    NoterZone(r.facteurAE, r.xEPropose, 4);
}

void ProposerTeleactionREZ1()
{
    auto& r = reglagesREZ1;
    r.teleactionPresente = -1;
    r.teleactionAcceleration = ligneLongue != 0 ? -1 : 0;
}

TempoREZ1 TempoDeREZ1(int n)
{
    switch (n) {
    case 2: return {5, 1195};
    case 3: return {15, 3585};
    case 4: return {20, 4780};
    default: return {5, 75};
    }
}

void DiagnostiquerREZ1()
{
    const auto& r = reglagesREZ1;
    const double x2 = r.reactancesZonesBTHT[4], x3 = r.reactancesZonesBTHT[6];
    const double aval = 0.8 * xTransfoAval + 0.9 * xLigne;
    const double amont = 0.8 * xTransfoAmont;
    NoterDiagnostic(64, 1.2 * x2 > x3, 1.2 * x2);
    NoterDiagnostic(65, aval < 1.15 * x3, aval * 0.9 / 1.1);
    // 1.4375 x Xp is the outer power swing, Xp the inner one.
    NoterDiagnostic(66, aval < 1.4375 * r.xpHT, aval * 0.9 / 1.1);
    NoterDiagnostic(67, 1.15 * x3 > r.xpHT, r.xpHT * 0.9 / 1.1);
    NoterDiagnostic(68, amont < 1.15 * r.xEHT, amont * 0.9 / 1.1);
    NoterDiagnostic(69, amont < 1.4375 * r.xpHT, amont * 0.9 / 1.1);
    const double amontPB = 1.3 * X1PB - 1.06 * xLigne;
    NoterDiagnostic(70, ligneLongue == 0 && amontPB > r.xEHT, amontPB);
}
