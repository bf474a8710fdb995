/*
 * Works out proposed settings from the load area, brings them within the relay's ranges and checks
 * them against the line and its transformers. The functions share one block of working settings.
 * ProposerReglagesS321 comes first: it sets zones 3 and 4 and hands the resistive reach to its
 * caller, who passes it on to ProposerZonesS321. Bounding follows the proposals, because a
 * proposed reach can be negative or too large, and the checks are meant for the bounded values.
 */
#include "relays/s321/calculs_s321.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/format.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/zonetransit.h"
#include "relays/commun/diagnostics.h"
#include "relays/commun/etat.h"
#include "relays/commun/transit.h"
#include "relays/s321/etat.h"
#include <cmath>

namespace {

constexpr double MargeTransit = 0.9 / 1.1;

// Mho diameter, along the line angle, of the circle through the load point; 0 for a point more
// than 90 degrees away from the line angle, which no forward circle passes through.
double Diametre(const Complexe& p, double phi)
{
    // A circle through the origin with diameter D at angle phi passes through p when |p| = D
    // cos(phi - arg p), hence the division. With |p| = 100 at 60 degrees from phi, the diameter is
    // 0.818 x 100 / 0.5 = 163.6.
    const double c = std::cos(phi - p.argument);
    if (!(c > 0)) return 0;
    return vb::Verifier(MargeTransit * p.module / c);
}

void Diametres(std::array<double, 5>& diametres, double phi)
{
    for (int i = 1; i <= 4; ++i) diametres[i] = Diametre(pointsTransit[i], phi);
}

// The smallest of the power-swing distances of points premier, premier + 2, premier + 4, compared
// in single precision, starting from `depart` (or the first of them).
float Plus(float depart, bool avecDepart, const std::array<double, 7>& d, int premier)
{
    // Without a start value the first point seeds the minimum; with one, the minimum of an earlier
    // load case carries over. A premier of 1 compares points 1, 3 and 5, a premier of 2 points 2,
    // 4 and 6.
    float m = avecDepart ? depart : vb::CSng(d[premier]);
    for (int i = premier; i <= 6; i += 2)
        if (vb::CSng(d[i]) < m) m = vb::CSng(d[i]);
    return m;
}

void DistancesPompage(std::array<double, 7>& d)
{
    for (int i = 1; i <= 6; ++i) d[i] = DegagementResistif(pointsTransit[i]);
}

void BandePompage()
{
    auto& r = reglagesS321;
    // R1R6 and R1L6 must be final before this runs. With XSmini 10, XS 5 and xLigne 20, b is 0.1 x
    // 50 = 5, so an R1R6 of 40 gives R1R5 35, X1T6 80 and X1T5 75.
    const double b = 0.1 * (2 * XSmini + 2 * XS + xLigne);
    r.R1R5 = vb::CSng(r.R1R6 - b);
    r.R1L5 = vb::CSng(r.R1L6 - b);
    r.X1T6 = vb::CSng(2.0 * r.R1R6);
    r.X1B6 = vb::CSng(2.0 * r.R1L6);
    r.X1T5 = vb::CSng(r.X1T6 - b);
    r.X1B5 = vb::CSng(r.X1B6 - b);
}

void ProposerInterconnexion(double& resistanceProposee)
{
    auto& r = reglagesS321;
    const double phi = AngleLigneS321(phiLigne);
    const bool pompage = r.protectionAntipompee == -1;

    // The load cases share pointsTransit: modeReport is set before each computation, and the
    // points are used before the next case replaces them.
    modeReport = 0;
    CalculerZoneTransit();
    RamenerCoinsTransit();
    if (pompage) {
        DistancesPompage(distancesTransitTriphase);
        r.R1R6 = Plus(0, false, distancesTransitTriphase, 1);
        r.R1L6 = Plus(0, false, distancesTransitTriphase, 2);
    }
    Diametres(diametresTransitTriphase, phi);

    modeReport = 2;
    CalculerZoneTransit();
    RamenerCoinsTransit();
    if (pompage) {
        std::array<double, 7> d{};
        DistancesPompage(d);
        for (int i = 1; i <= 6; ++i) distancesTransitMaximal[i] = d[i];
        // The three-phase minimum is the start value here, so each limit ends as the smallest of
        // six distances over both cases. The inner rectangle is derived only after that.
        r.R1R6 = Plus(r.R1R6, true, d, 1);
        r.R1L6 = Plus(r.R1L6, true, d, 2);
        BandePompage();
    }
    Diametres(diametresTransitMaximal, phi);

    // The smallest diameter of the points a forward circle can pass through.
    bool trouve = false;
    // If no point qualifies, Z4 keeps its present value; otherwise the first usable diameter
    // replaces it, even when larger.
    double z4 = r.Z4;
    for (const auto* diametres : {&diametresTransitTriphase, &diametresTransitMaximal})
        for (int i = 1; i <= 4; ++i) {
            const double d = (*diametres)[i];
            if (d <= 0) continue;
            if (!trouve || d < z4) z4 = d;
            trouve = true;
        }
    r.Z4 = z4;
    r.Z3 = r.Z4 - zLigne;

    modeReport = 1;
    CalculerZoneTransit();
    RamenerCoinsTransit();
    const double f = FacteurReportMonophaseS321();
    r.facteurReportMonophase = f;
    for (int i = 1; i <= 6; ++i) {
        const Complexe& p = pointsTransit[i];
        // |sin(phi - arg p)| x |p| is the distance of the point from the line at angle phi. For
        // |p| = 100, 30 degrees off, and f = 1.5, the result is 0.5 x 100 x 0.9 / 1.65 = 27.3.
        distancesTransitMonophase[i] =
            vb::Verifier(vb::Diviser(std::fabs(std::sin(phi - p.argument)) * p.module * 0.9, 1.1 * f));
    }
    resistanceProposee = distancesTransitMonophase[1];
    for (int i = 2; i <= 6; ++i)
        if (distancesTransitMonophase[i] < resistanceProposee) resistanceProposee = distancesTransitMonophase[i];
}

void ProposerDepartClient(double& resistanceProposee)
{
    auto& r = reglagesS321;
    const double phi = AngleLigneS321(phiLigne);
    // A feeder is sized from load point 1 alone, in the load case the study is in; modeReport is
    // not changed.
    CalculerZoneTransit();
    const Complexe& p1 = pointsTransit[1];
    if (r.protectionAntipompee == -1) {
        r.R1R6 = vb::CSng(MargeTransit * p1.module * std::cos(p1.argument));
        r.R1L6 = r.R1R6;
        BandePompage();
    }
    r.Z4 = MargeTransit * p1.module;
    // The message does not end the proposal: Z3 comes out negative, and BornerZonesS321 later
    // raises it to its minimum.
    if (r.Z4 < zLigne) plateforme::BoiteMessage(QStringLiteral("donnees incompatibles"));
    r.Z3 = r.Z4 - zLigne;
    resistanceProposee = std::fabs(std::sin(phi - p1.argument)) * p1.module * 0.9 / (3.3 / 2);
    // The feeder's divisor above is 1.1 x 1.5: its single-phase factor is 1.5.
    r.facteurReportMonophase = 1.5;
}

void Borner(double& v, double minimum, double maximum)
{
    // The limits are in ohm BT and v in ohm HT: with a ratio of 4, the range 0.05 to 64 becomes
    // 0.2 to 256.
    const double k = rapportImpedance;
    if (vb::Diviser(v, k) < minimum) v = minimum * k;
    if (vb::Diviser(v, k) > maximum) v = maximum * k;
}

void Borner(float& v, double minimum, double maximum)
{
    double d = v;
    Borner(d, minimum, maximum);
    if (d != v) v = vb::CSng(d);
}

void Plafonner(float& v, double maximum)
{
    // There is no lower limit, since the power-swing limits are signed.
    const double k = rapportImpedance;
    if (vb::Diviser(v, k) > maximum) v = vb::CSng(maximum * k);
}

template <class T> void Encadrer(T& v, double minimum, double maximum)
{
    if (v < minimum) v = static_cast<T>(minimum);
    if (v > maximum) v = static_cast<T>(maximum);
}

} // namespace

double AngleLigneS321(double phi)
{
    // Holding the angle at 40 degrees or more keeps its sine, a divisor in the zone proposals, at
    // 0.64 or more.
    const double degres = vb::RadiansEnDegres(phi);
    if (degres < 40) return vb::DegresEnRadians(40);
    if (degres > 90) return vb::DegresEnRadians(90);
    return phi;
}

double FacteurReportMonophaseS321()
{
    const double k = koLigne - kmLigne;
    // With CRm = 1 the terms in CRm - 1 vanish, leaving 3(k + 1) / 2(k + 1) = 1.5, the factor
    // ProposerDepartClient uses.
    return vb::Verifier(vb::Diviser(3 * CRm * k + 2 * CRm + 1,
                                    2 * (k + 1) * (3 * koLigne * (CRm - 1) + CRm) - 4 * koLigne * (CRm - 1)));
}

bool ProposerReglagesS321(double& resistanceProposee)
{
    if (typeLiaison == 1 || typeLiaison == 2) return false;
    if (typeLiaison != 0 && typeLiaison != 3) return true;
    // The proposal walks the load cases; the study's own case and its load area come back
    // afterwards, whether the proposal succeeds or not.
    struct Restaurer {
        int16_t mode;
        ~Restaurer()
        {
            // The destructor also runs while an exception unwinds, so the recomputation must be
            // trapped; the error code is kept aside and put back so that the proposal's own error
            // survives it.
            const int32_t erreur = codeErreur;
            modeReport = mode;
            plateforme::Essayer([] { CalculerZoneTransit(); });
            codeErreur = erreur;
        }
    } restaurer{modeReport};
    if (typeLiaison == 0) ProposerInterconnexion(resistanceProposee);
    else ProposerDepartClient(resistanceProposee);
    return true;
}

void ProposerZonesS321(double resistanceProposee)
{
    auto& r = reglagesS321;
    const double s = std::sin(AngleLigneS321(phiLigne));
    // Dividing by the sine turns a reactance into a reach along the line angle: 8 ohm with a sine
    // of 0.8 gives 10.
    r.Z1 = vb::CSng(vb::Diviser(Xprim1, s));
    r.impedanceZ2 = vb::Verifier(vb::Diviser(Xprim2, s));
    r.xHT[1] = Xprim1;
    r.xHT[2] = Xprim2;
    r.xHT[4] = Xprim3;
    r.xHT[3] = Xprim3 - xLigne;
    r.r1HT = r.r2HT = r.r3HT = r.r4HT = resistanceProposee;
}

void BornerZonesS321()
{
    auto& r = reglagesS321;
    Borner(r.Z1, 0.05, 64);
    Borner(r.impedanceZ2, 0.05, 64);
    Borner(r.Z3, 0.05, 64);
    Borner(r.Z4, 0.05, 64);
    for (int i = 1; i <= 4; ++i) Borner(r.xHT[i], 0.05, 64);
    for (double* v : {&r.r1HT, &r.r2HT, &r.r3HT, &r.r4HT}) Borner(*v, 0.05, 64);
    for (float* v : {&r.R1R6, &r.R1L6, &r.R1R5, &r.R1L5}) Plafonner(*v, 70);
    for (float* v : {&r.X1T6, &r.X1B6, &r.X1T5, &r.X1B5}) Plafonner(*v, 96);
}

void ProposerSeuilsS321()
{
    auto& r = reglagesS321;
    r.Zav = vb::CSng(0.25 * zLigne);
    r.Zam = vb::CSng(0.75 * zLigne);
    r.ko1 = r.ko2 = koLigne;
    r.Ako1 = r.Ako2 = vb::CSng(akoLigne);
    r.Delta = 15;
}

void BornerSeuilsS321()
{
    auto& r = reglagesS321;
    Borner(r.Zav, -64, 64);
    Borner(r.Zam, -64, 64);
    if (r.ko1 > 4) r.ko1 = 4;
    if (r.ko2 > 4) r.ko2 = 4;
    Encadrer(r.Ako1, -45, 45);
    Encadrer(r.Ako2, -45, 45);
    for (int i = 1; i <= 4; ++i) Encadrer(r.Ir[i], 0.1f, 20);
    for (int i = 1; i <= 4; ++i) Encadrer(r.Iab[i], 0.2f, 34);
    for (int i = 1; i <= 4; ++i) Encadrer(r.Ia[i], 0.1f, 20);
    Encadrer(r.Iav, 0.5, 5);
    Encadrer(r.Iam, 0.5, 5);
    Encadrer(r.A2, 0.02f, 0.5);
}

void BornerTemporisationsS321()
{
    auto& r = reglagesS321;
    if (r.Delta < 10) r.Delta = 10;
    Encadrer(r.Dviv, 10, 2400);
}

void DiagnostiquerS321()
{
    const auto& r = reglagesS321;
    const double s = std::sin(AngleLigneS321(phiLigne));
    const double aval = 0.8 * xTransfoAval + 0.9 * xLigne;
    const double amont = 0.8 * xTransfoAmont;
    // The checks compare 1.15 times the reach, so the limit reported is divided by 1.15: 115 ohm
    // gives 100.
    const double lf = aval / 1.15, lr = amont / 1.15;
    // A first zone beyond the second (a slip set on the top step) is said as the other zones are.
    NoterDiagnostic(92, r.xHT[1] > r.xHT[2], r.xHT[2]);
    NoterDiagnostic(93, r.Z1 > r.impedanceZ2, r.impedanceZ2);
    NoterDiagnostic(79, 1.2 * r.xHT[2] > r.xHT[4], 1.2 * r.xHT[2]);
    NoterDiagnostic(80, 1.2 * r.impedanceZ2 > r.Z4, 1.2 * r.impedanceZ2);
    NoterDiagnostic(81, 1.15 * r.xHT[4] > aval, lf);
    NoterDiagnostic(82, 1.15 * r.Z4 * s > aval, lf);
    NoterDiagnostic(83, 1.15 * r.X1T6 > aval, lf);
    NoterDiagnostic(84, 1.15 * r.xHT[3] > amont, lr);
    NoterDiagnostic(85, 1.15 * r.Z3 * s > amont, lr);
    NoterDiagnostic(86, 1.15 * r.X1B6 > amont, lr);
    if (ligneLongue == 0) {
        // With X1PB 100 and xLigne 50, lp is 130 - 53 = 77, and the check is raised if either
        // upstream reach falls short of it.
        const double lp = 1.3 * X1PB - 1.06 * xLigne;
        NoterDiagnostic(87, r.xHT[3] < lp || r.Z3 * s < lp, lp);
    } else {
        NoterDiagnostic(87, false, 0);
    }
}

// 35 ms is 3.5 half cycles, cut to 3, hence 1.5 cycles.
double DemiCyclesS321(double ms) { return vb::Int(ms / 10.0) / 2; }

QString NoteDemiCyclesS321(int16_t ms)
{
    if (ms % 10 == 0) return QString();
    return QString::number(ms) + QStringLiteral(" ms : pas un nombre entier de demi-cycles, ") +
           plateforme::FormaterNombre(DemiCyclesS321(ms), QStringLiteral("##0.0")) +
           QStringLiteral(" cycle retenu (le demi-cycle au-dessous)");
}
