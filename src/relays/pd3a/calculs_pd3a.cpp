/*
 * Turns the desired reaches, the load area and the timers into the switch positions and set values
 * held in reglagesPD3A, which every step shares. The order matters: ConvertirZonesPD3A gives the
 * set reaches and DefinirBandesAntipompagePD3A the swing bands, and CalculerLimitesTransitPD3A
 * needs both to find the largest resistance the load area leaves. ReglerResistancePD3A then takes
 * that resistance from HT to BT, bounds it and rounds it down to a position.
 * DiagnostiquerReglagesPD3A compares the results with the line and transformer reactances, so it
 * belongs after them.
 */
#include "relays/pd3a/calculs_pd3a.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/zonetransit.h"
#include "relays/commun/diagnostics.h"
#include "relays/commun/etat.h"
#include "relays/commun/reglables.h"
#include "relays/commun/transit.h"
#include "relays/pd3a/etat.h"
#include "etude/etat.h"
#include <cmath>

// The search needs ascending values, and the index carries both switches: index = 12 x K + M with
// M from 0 to 11. After the first row each row starts at a multiple of 12, so a row is one K and a
// column one M: 50 is at index 93, K = 7 and M = 9.
const float tableEchelonsPD3A[145] = {
    0,
    2.54f,  2.625f, 2.695f, 2.805f, 2.905f, 2.99f,  3.095f, 3.2f,   3.305f, 3.43f,  3.55f,
    3.65f,  3.84f,  3.97f,  4.07f,  4.235f, 4.385f, 4.52f,  4.68f,  4.84f,  4.995f, 5.2f,   5.35f,
    5.5f,   5.55f,  5.75f,  5.9f,   6.15f,  6.35f,  6.55f,  6.8f,   7.f,    7.25f,  7.5f,   7.8f,
    8.f,    8.25f,  8.5f,   8.75f,  9.1f,   9.4f,   9.7f,   10.05f, 10.4f,  10.75f, 11.1f,  11.5f,
    11.85f, 11.95f, 12.35f, 12.7f,  13.2f,  13.65f, 14.05f, 14.55f, 15.05f, 15.55f, 16.15f, 16.7f,
    17.2f,  17.7f,  18.3f,  18.75f, 19.5f,  20.2f,  20.8f,  21.85f, 22.3f,  23.f,   23.85f, 24.7f,
    25.4f,  26.1f,  27.f,   27.7f,  28.85f, 29.85f, 30.75f, 31.85f, 32.95f, 34.f,   35.25f, 36.5f,
    37.55f, 38.5f,  39.85f, 40.85f, 42.5f,  44.f,   45.35f, 46.95f, 48.55f, 50.f,   52.f,   54.f,
    55.5f,  56.5f,  58.5f,  60.f,   62.5f,  65.f,   66.5f,  69.f,   71.5f,  74.f,   76.5f,  79.f,
    81.5f,  83.5f,  86.f,   88.5f,  92.f,   95.f,   98.f,   101.5f, 105.f,  108.5f, 112.5f, 116.5f,
    120.f,  121.5f, 125.5f, 129.f,  134.f,  139.f,  143.f,  148.f,  153.f,  158.f,  164.f,  169.5f,
    174.5f, 180.f,  186.f,  191.f,  198.5f, 205.f,  211.5f, 219.5f, 227.f,  234.f,  243.f,  251.5f,
    258.5f,
};
// In this table and the next two, the last factor is the ratio ConvertirZonesPD3A clamps to (5, 10
// and 2.5). A table changed alone would leave the clamp and the search in disagreement.
const float facteursK2PD3A[13] = {0, 1, 1.15f, 1.34f, 1.55f, 1.8f, 2.08f, 2.4f, 2.78f, 3.22f, 3.73f, 4.32f, 5};
const float facteursK3PD3A[13] = {0, 1, 1.23f, 1.51f, 1.87f, 2.31f, 2.84f, 3.51f, 4.32f, 5.33f, 6.57f, 8.11f, 10};
const float facteursK3Modele6562PD3A[13] = {0,     1,    1.09f, 1.18f, 1.29f, 1.4f, 1.52f,
                                            1.65f, 1.8f, 1.95f, 2.12f, 2.3f,  2.5f};
// Steps in ohm x A, not factors: the set reach is the step divided by the CT secondary current.
const float echelonsK4PD3A[13] = {0, 2.5f, 3.1f, 3.8f, 4.7f, 5.8f, 7.1f, 8.8f, 10.85f, 13.35f, 16.45f, 20.3f, 25};

namespace {

// A Single quotient, as the relay's tables are held.
float DiviserSimple(float a, float b) { return vb::CSng(vb::Diviser(a, b)); }

// The first position 1..12 whose factor x base is not below the desired value.
int PremierAuDessus(const float (&table)[13], double base, double desire)
{
    // Element 0 of the tables is a filler, so the search starts at 1. The product compared here is
    // the one the caller stores as the set reach.
    return IndexReglable(1, 12, [&](int k) { return table[k] * base; }, desire, Sens::VersLeHaut);
}

const double racine3 = std::sqrt(3.0);

// The resistive limit of a multi-phase loop whose line crosses the R axis at d.
double LimitePolyphasee(double d)
{
    // With the line at 60 degrees the factor is 2 x 1.732 / (0.577 + 1.732) = 1.5, so a clearance
    // of 40 ohm allows 60 ohm. ConstruireCaracteristiquePD3A applies the inverse to get a
    // half-width from the set resistance.
    return vb::Verifier(d * 2 * racine3 / (vb::Diviser(std::cos(phiLigne), std::sin(phiLigne)) + racine3));
}

} // namespace

void ConvertirZonesPD3A(double& x1, double& x2, double& x3, double& x4)
{
    auto& r = reglagesPD3A;
    auto& z = r.reactancesZones;
    const float in = courantSecondaireTC;
    float c = r.diviseurEchelonsX1;
    // With neither variant chosen the divisor already held is kept. With both flags set the second
    // assignment wins, and both blocks for zones 2 and 3 run, the 6562 one last.
    if (r.modele6062 != 0) c = 5.18f;
    if (r.modele6562 != 0) c = 5.12f;
    r.diviseurEchelonsX1 = c;

    // Zone 1: the nearest step at or below the desired reach.
    if (vb::CSng(vb::Diviser(258, c)) < vb::CSng(in * x1)) x1 = vb::Diviser(257.9, in * c);
    // Both clamps land just inside the table, at 257.9 and 2.61, so that rounding cannot put the
    // value beyond the end that the search can reach.
    if (vb::Diviser(2.6, c) > in * x1) x1 = vb::Diviser(2.61, in * c);
    // Zone 1 rounds down so that it never reaches further than asked. With in = 5, c = 5.18 and x1
    // = 2, the target is 10: step 50 gives 9.65 and step 52 gives 10.04, so index 93 is kept and
    // the set reach is 50 / 25.9 = 1.93 ohm.
    const int i = IndexReglable(
        1, 144, [&](int k) { return static_cast<double>(DiviserSimple(tableEchelonsPD3A[k], c)); }, in * x1,
        Sens::VersLeBas);
    r.parametreK1 = static_cast<int16_t>(i / 12);
    r.parametreM1 = static_cast<int16_t>(i - 12 * r.parametreK1);
    z[1].regleeBT = DiviserSimple(tableEchelonsPD3A[i], in * c);
    z[1].regleeHT = vb::Verifier(z[1].regleeBT * rapportImpedance);
    const double x1s = z[1].regleeBT;

    // Zones 2 and 3: the nearest value at or above the desired reach.
    if (r.modele6062 != 0) {
        // On this variant zones 2 and 3 are both multiples of the set zone 1 reach, not of the
        // desired one, so zone 1 must be settled first. With x1s = 2 and x2 = 3, factor 1.34 gives
        // 2.68, too short, and 1.55 gives 3.1, so position 4 is kept.
        if (5 * x1s < x2) x2 = 4.99 * x1s;
        if (x2 < x1s) x2 = x1s;
        const int k2 = PremierAuDessus(facteursK2PD3A, x1s, x2);
        r.parametreK2 = k2;
        z[2].regleeBT = facteursK2PD3A[k2] * x1s;
        z[2].regleeHT = vb::Verifier(z[2].regleeBT * rapportImpedance);

        if (10 * x1s < x3) x3 = 9.99 * x1s;
        if (x3 < x1s) x3 = x1s;
        const int k3 = PremierAuDessus(facteursK3PD3A, x1s, x3);
        r.parametreK3 = k3;
        z[3].regleeBT = facteursK3PD3A[k3] * x1s;
        z[3].regleeHT = vb::Verifier(z[3].regleeBT * rapportImpedance);
    }
    if (r.modele6562 != 0) {
        if (in * x2 > 258) x2 = vb::Diviser(257.9, in);
        if (in * x2 < 2.6) x2 = vb::Diviser(2.61, in);
        // On this variant zone 2 has its own K and M from the step table, and the zone 1 divisor
        // plays no part in it.
        const int j = IndexReglable(tableEchelonsPD3A, 1, 144, in * x2, Sens::VersLeHaut);
        r.parametreK2 = static_cast<int16_t>(j / 12);
        r.parametreM2 = static_cast<int16_t>(j - 12 * static_cast<int>(r.parametreK2));
        z[2].regleeBT = DiviserSimple(tableEchelonsPD3A[j], in);
        z[2].regleeHT = vb::Verifier(z[2].regleeBT * rapportImpedance);
        const double x2s = z[2].regleeBT;

        // Zone 3 is here a multiple of the set zone 2 reach, up to 2.5 times. The negated test
        // also clamps a value exactly at the limit.
        if (!(2.5 * x2s > x3)) x3 = 2.49 * x2s;
        if (x3 < x2s) x3 = x2s;
        const int k3 = PremierAuDessus(facteursK3Modele6562PD3A, x2s, x3);
        r.parametreK3 = k3;
        z[3].regleeBT = facteursK3Modele6562PD3A[k3] * x2s;
        z[3].regleeHT = vb::Verifier(z[3].regleeBT * rapportImpedance);
    }

    // Zone 4, upstream.
    if (in * x4 > 25) x4 = vb::Diviser(24.9, in);
    if (in * x4 < 2.5) x4 = vb::Diviser(2.51, in);
    // With in = 5 and x4 = 1.2 the target is 6: step 5.8 is too short, so position 6 (7.1) is
    // taken and the set reach is 1.42 ohm.
    const int k4 = IndexReglable(echelonsK4PD3A, 1, 12, in * x4, Sens::VersLeHaut);
    r.parametreAmont = k4;
    z[4].regleeBT = DiviserSimple(echelonsK4PD3A[k4], in);
    z[4].regleeHT = vb::Verifier(z[4].regleeBT * rapportImpedance);
}

void DefinirBandesAntipompagePD3A()
{
    auto& r = reglagesPD3A;
    if (r.protectionAntipompee != 0) {
        // Two distinct bands: this one lowers the bottom of the swing loop and enters the
        // diagnostics, while parametreAntipompage widens the loop and reduces the resistance. With
        // an impedance ratio of 10 and a 5 A secondary they are 22 and 15 ohm.
        r.bandeReactiveAntipompage = vb::CSng(vb::Diviser(rapportImpedance * 11, courantSecondaireTC));
        r.parametreAntipompage = vb::CSng(vb::Diviser(rapportImpedance * 7.5, courantSecondaireTC));
    } else {
        r.bandeReactiveAntipompage = 0;
        r.parametreAntipompage = 0;
    }
}

void DegagerSecteurPD3A(double* distances)
{
    // The corners must be brought back before the distances are measured, as the clearance is
    // taken from the corrected points.
    RamenerCoinsTransit();
    for (int i = 1; i <= 6; ++i) distances[i] = DistanceTransitLigne(pointsTransit[i], phiLigne);
    distancesTransit[1] = distances[1];
    for (int i = 2; i <= 6; ++i)
        if (distances[i] < distancesTransit[1]) distancesTransit[1] = distances[i];
}

namespace {

// The load area's lack of room for the fault resistance as last said: its case and the resistance
// left. A computation that gives the same again (a page change or OK proposing from the same
// values) says nothing more; one that leaves room forgets it.
struct SansPlaceDite {
    bool dite = false;
    int16_t cas = 0;
    double resistance = 0;
};
SansPlaceDite sansPlaceDite;

void AvertirSansPlace(bool sansPlace, int16_t cas, double resistance)
{
    if (!sansPlace) {
        sansPlaceDite = {};
        return;
    }
    // The warning is repeated only when the limiting case or the resistance left differs, compared
    // exactly.
    if (sansPlaceDite.dite && sansPlaceDite.cas == cas && sansPlaceDite.resistance == resistance) return;
    sansPlaceDite = {true, cas, resistance};
    SignalerSansPlaceResistance(cas);
}

} // namespace

void OublierAvertissementsPD3A() { sansPlaceDite = {}; }

void CalculerLimitesTransitPD3A(bool avertir)
{
    auto& r = reglagesPD3A;
    const double bande = r.parametreAntipompage;
    switch (typeLiaison) {
    case 0: {
        // Whichever control of the form started the computation, it ends on the study's case.
        const GarderModeReport garde;
        // Each pass sets modeReport before computing the area, and its limit is taken at once,
        // because the next pass overwrites pointsTransit and distancesTransit[1].
        modeReport = 0;
        CalculerZoneTransit();
        DegagerSecteurPD3A(distancesTransitTriphase.data());
        r.resistanceMaxReportTriphase = LimitePolyphasee(distancesTransit[1]);
        modeReport = 2;
        CalculerZoneTransit();
        DegagerSecteurPD3A(distancesTransitMaximal.data());
        r.resistanceMaxTransit = LimitePolyphasee(distancesTransit[1]);
        modeReport = 1;
        CalculerZoneTransit();
        DegagerSecteurPD3A(distancesTransitMonophase.data());
        r.resistanceMaxReportMonophase = vb::Verifier(vb::Diviser(coefficientReport * distancesTransit[1], CRm));
        double rd = r.resistanceMaxReportTriphase - 2 * bande;
        int16_t limitant = 0;
        // The swing loop is as wide as a loop of resistance Rd + 2 x bande, hence the margin on
        // both multi-phase limits; the single-phase limit has none. With limits 60, 56 and 48 and
        // a band of 5, the candidates are 50, 46 and 48: 46 is kept, with case 2. A tie keeps the
        // earlier case.
        if (r.resistanceMaxTransit - 2 * bande < rd) rd = r.resistanceMaxTransit - 2 * bande, limitant = 2;
        if (r.resistanceMaxReportMonophase < rd) rd = r.resistanceMaxReportMonophase, limitant = 1;
        r.resistanceDesireeHT = rd;
        // A load area that leaves it no room: the resistance proposed is 0, said by its current's box.
        if (avertir) AvertirSansPlace(rd <= 0, limitant, rd);
        break;
    }
    case 3: {
        CalculerZoneTransit();
        const double rayon = AvecMargeTransit(pointsTransit[1].module);
        const double x3 = XRegleHT(3);
        if (avertir && rayon < x3)
            plateforme::BoiteMessage(QStringLiteral("donnees incompatibles"), QStringLiteral("MORVELINE : Attention"));
        // The point where the load circle meets the zone 3 height, brought down to the R axis
        // along the line angle: a radius of 50, x3 = 30 and 45 degrees give 40 - 30 = 10. The
        // absolute value keeps the root real when the radius is below x3.
        distancesTransit[1] =
            vb::Verifier(std::sqrt(std::fabs(rayon * rayon - x3 * x3)) - vb::Diviser(x3, std::tan(phiLigne)));
        // The same limit as LimitePolyphasee, less twice the band.
        r.resistanceDesireeHT = vb::Verifier(
            (racine3 * distancesTransit[1] / (vb::Diviser(std::cos(phiLigne), std::sin(phiLigne)) + racine3) - bande) *
            2);
        if (avertir) AvertirSansPlace(r.resistanceDesireeHT <= 0, modeReport, r.resistanceDesireeHT);
        break;
    }
    default: break;
    }
}

void PositionnerResistancePD3A()
{
    auto& r = reglagesPD3A;
    const float in = courantSecondaireTC;
    // A position is worth 5 / in ohm and rounding down keeps the set value within the limit: at 1
    // A, 7.4 ohm gives position 1, or 5 ohm. Above 11 the position is capped, so 80 ohm at 1 A is
    // set to 55.
    double position = vb::Int(in * r.resistanceDesireeBT / 5);
    if (position > 11) position = 11;
    r.positionRd = vb::CInt(position);
    r.resistanceRegleeBT = vb::CSng(vb::Diviser(5, in) * r.positionRd);
    r.resistanceRegleeHT = vb::CSng(r.resistanceRegleeBT * rapportImpedance);
}

void ReglerResistancePD3A()
{
    auto& r = reglagesPD3A;
    r.resistanceDesireeBT = vb::Diviser(r.resistanceDesireeHT, rapportImpedance);
    if (r.resistanceDesireeBT < 0) r.resistanceDesireeBT = 0;
    if (r.resistanceDesireeBT > 80) r.resistanceDesireeBT = 80;
    r.resistanceDesireeHT = r.resistanceDesireeBT * rapportImpedance;
    PositionnerResistancePD3A();
}

void ReglerAnglePD3A(bool proposer)
{
    auto& r = reglagesPD3A;
    // Rounds to the nearest 5 degrees: 78 gives position 8, or 80 degrees. Nothing bounds the
    // position here; PositionsHorsPlagePD3A reports one outside 1 to 9.
    if (proposer) r.positionTeta = vb::CInt(vb::Int((vb::RadiansEnDegres(phiLigne) - 37.5) / 5));
    r.angleCaracteristique = vb::CSng(5.0 * r.positionTeta + 40);
}

void ReglerCoefficientTerrePD3A(bool proposer)
{
    auto& r = reglagesPD3A;
    if (proposer) r.koReglage = vb::Int(10 * koLigne + 0.5) * 0.1;
    // Ko2 carries the whole part of 1 + ko in tens and Ko1 its tenths: a line ko of 0.46 is
    // proposed as 0.5, giving Ko2 = 10 and Ko1 = 5.
    r.positionKo2 = 10 * vb::Int(r.koReglage + 1);
    r.positionKo1 = vb::Int(10 * (r.koReglage + 1) - r.positionKo2);
}

void ReglerT1PD3A()
{
    auto& r = reglagesPD3A;
    if (r.t1Desire < 0) r.t1Desire = 0;
    if (r.t1Desire > 999) r.t1Desire = 999;
    // The code has two digits at most, so from 100 up the last digit is dropped: 347 gives
    // multiplier 10 and code 34, while t1Desire keeps 347.
    r.multiplicateurT1 = r.t1Desire >= 100 ? 10 : 1;
    r.codeT1 = static_cast<int16_t>(r.t1Desire / r.multiplicateurT1);
}

void ReglerT2T3T4PD3A()
{
    auto& r = reglagesPD3A;
    auto borner = [](int16_t& t, int16_t maximum, int16_t pas) {
        if (t < 0) t = 0;
        if (t > maximum) t = maximum;
        // Unlike T1, the rounded value replaces the desired one: 257 becomes 250, and the maxima
        // end at 990 and 9900.
        t = static_cast<int16_t>(t / pas * pas);
    };
    borner(r.t2Desire, 999, 10);
    borner(r.t3Desire, 999, 10);
    borner(r.t4Desire, 9990, 100);
}

void ReglerTemporisationsPD3A()
{
    ReglerT1PD3A();
    ReglerT2T3T4PD3A();
}

void DiagnostiquerReglagesPD3A()
{
    const auto& r = reglagesPD3A;
    const double x2 = XRegleHT(2), x3 = XRegleHT(3), x4 = XRegleHT(4);
    const double bande = r.bandeReactiveAntipompage;
    const double aval = 0.8 * xTransfoAval + 0.9 * xLigne;
    const double amont = 0.8 * xTransfoAmont;
    const double amontDistant = 1.3 * X1PB - 1.06 * xLigne;
    // Each call gives the slot, the condition that raises it and the limit to show. With x2 = 20
    // and x3 = 22, slot 15 is raised with 24.
    NoterDiagnostic(15, 1.2 * x2 > x3, 1.2 * x2);
    NoterDiagnostic(16, r.protectionAntipompee != 0 && vb::CSng(1.15 * x3 - x2) < bande, bande);
    NoterDiagnostic(17, 1.15 * x3 > aval, aval / 1.15);
    NoterDiagnostic(18, 1.15 * x4 > amont, amont / 1.15);
    NoterDiagnostic(19, 1.15 * (bande + x4) > amont, amont / 1.15);
    // The fault resistance against the upstream reach, the reach the test has always used: the
    // limit recorded is the resistance that reach allows.
    NoterDiagnostic(20, r.resistanceDesireeHT / 4 > x4, 4 * x4);
    NoterDiagnostic(21, amontDistant > x4, amontDistant);
    // A resistance set to 0 (no room left by the load area, or below the relay's first step).
    NoterDiagnostic(slotResistanceNullePD3A, r.positionRd == 0, r.resistanceDesireeHT);
}

QStringList PositionsHorsPlagePD3A()
{
    const auto& r = reglagesPD3A;
    QStringList hors;
    // Positions are only reported, never corrected: a line at 88 degrees proposes teta 10, which
    // is listed.
    if (r.positionRd < 1 || r.positionRd > 11)
        hors << QStringLiteral("Rd = %1 (entier de 1 à 11)").arg(r.positionRd);
    if (r.positionTeta < 1 || r.positionTeta > 9)
        hors << QStringLiteral("position teta = %1 (entier de 1 à 9)").arg(r.positionTeta);
    if (r.positionKo2 < 10 || r.positionKo2 > 30)
        hors << QStringLiteral("Ko2 = %1 (10; 20; ou 30)").arg(r.positionKo2);
    return hors;
}
