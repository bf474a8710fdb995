// Load area: the region of the R-X plane that the load impedance can reach at the relay.
#include "plot/zonetransit.h"
#include "plot/puissancesgroupe.h"
#include "data/tableligne.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"
#include <cmath>

using vb::ArcCosinus;
using vb::Diviser;
using vb::PI;
using vb::Racine;
using vb::Verifier;

namespace {

Complexe Polaire(double module, double argument)
{
    Complexe z;
    DefinirComplexePolaire(z, Verifier(module), Verifier(argument));
    return z;
}

Complexe Cartesien(double re, double im)
{
    Complexe z;
    DefinirComplexe(z, Verifier(re), Verifier(im));
    return z;
}

double Carre(double x) { return Verifier(x * x); }

// Source reactance for the current of the case, taken in kA.
void CalculerXS(double vMin, double vMax, double courant)
{
    double terme = Verifier(xLigne * xLigne + Diviser(4 * (Carre(vMax) - Carre(vMin)), Carre(courant / 1000)));
    XS = Verifier((std::sqrt(std::fabs(terme)) - xLigne) * 0.5 + 2 * XSmini);
}

void ConstruireInterconnexion(double vMin, double vMax, double cr, double i, double z, double phi)
{
    auto& p = pointsTransit;
    CalculerXS(vMin, vMax, i);
    const double m = Diviser(1000 * vMin, cr * i);
    const double alpha1 = ArcCosinus(Diviser(cr * i * z, 2000 * vMin));
    p[1] = Polaire(m, phi - alpha1);
    p[2] = Polaire(m, phi + alpha1);
    const double c2 = Diviser(1000 * (Carre(vMax) - Carre(vMin)), 2 * z * vMin * cr * i) -
                      Diviser(z * cr * i, 2000 * vMin);
    if (std::fabs(c2) > 1) {
        angleImpossible1 = -1;
        return;
    }
    const double alpha2 = ArcCosinus(c2);
    Complexe zl;
    DefinirComplexe(zl, rLigne, xLigne);
    p[3] = Polaire(m, phi - alpha2);
    AjouterComplexe(p[3], zl);
    p[4] = Polaire(m, phi + alpha2);
    AjouterComplexe(p[4], zl);
    p[5] = Polaire(-m, phi + alpha2);
    p[6] = Polaire(-m, phi - alpha2);
}

void ConstruireCentrale(double vMin, double vMax, double z, double phi)
{
    auto& p = pointsTransit;
    // A group of no power is computed as one of 1 MW, 2 MVA: the powers stay the study's, 0.
    const float smax = SmaxPris(), pmax = PmaxPris();
    transitCourant = Diviser(smax * 1000.0, 3 * vMin);
    const double alpha1 = ArcCosinus(Diviser(pmax, smax));
    CalculerXS(vMin, vMax, transitCourant);

    // Circle S of the full apparent power at Vmin, circle P of the active power limit.
    const double m = Diviser(3 * Carre(vMin), smax);
    p[1] = Polaire(m, alpha1);
    p[2] = Polaire(m, -alpha1);

    // Circle A1 (ratio Vmin / Vmax to ZL and to the origin).
    const double ecart = Carre(vMax) - Carre(vMin);
    const double a = Diviser(z * Carre(vMax), ecart);
    const double b = Diviser(z * vMin * vMax, ecart);
    const double c3 = std::fabs(Diviser(Diviser(Diviser(m * m + a * a - b * b, 2), a), m));
    if (c3 > 1) {
        angleImpossible2 = -1;
    } else {
        p[3] = Polaire(m, phi - ArcCosinus(c3));
    }
    p[4] = Polaire(a + b, phi);

    const double d = Diviser(1.5 * Carre(vMin), pmax);
    const double grandD = Racine(Verifier(a * a + d * d - 2 * a * d * std::cos(phi)));
    const double c4 = Diviser(2 * d * d + a * a - 2 * a * d * std::cos(phi) - b * b, 2 * d * grandD);
    if (c4 > 1) {
        angleImpossible4 = -1;
    } else {
        const double beta1 = ArcCosinus(Diviser(d - a * std::cos(phi), grandD));
        const double beta2 = ArcCosinus(c4);
        const double gamma = PI - beta1 - beta2;
        p[7] = Cartesien(d + d * std::cos(gamma), d * std::sin(gamma));
    }

    // Circle A2 (ratio Vmax / Vmin), on the reversed line.
    const double a2 = Diviser(z * Carre(vMin), ecart);
    const double c3b = Diviser(Diviser(Diviser(m * m + a2 * a2 - b * b, 2), a2), m);
    if (std::fabs(c3b) > 1) {
        angleImpossible3 = -1;
    } else {
        p[5] = Polaire(m, phi + PI + ArcCosinus(c3b));
    }
    p[6] = Polaire(a2 + b, phi + PI);

    const double grandD2 = Racine(Verifier(a2 * a2 + d * d + 2 * a2 * d * std::cos(phi)));
    const double beta1b = ArcCosinus(Diviser(a2 * std::cos(phi) + d, grandD2));
    const double beta2b = ArcCosinus(Diviser(2 * d * d + a2 * a2 + 2 * a2 * d * std::cos(phi) - b * b, 2 * d * grandD2));
    const double gammaB = beta1b - PI + beta2b;
    p[8] = Cartesien(d + d * std::cos(gammaB), d * std::sin(gammaB));

    // Corners.
    if (angleImpossible4 == -1) p[7] = p[1];
    if (angleImpossible2 == 0) {
        if (p[1].im > p[3].im) {
            p[3] = p[7];
            p[1] = p[7];
        } else {
            p[7] = p[1];
        }
    } else if (angleImpossible2 == -1) {
        p[3] = p[1];
        p[4] = Cartesien(std::cos(phi) * p[1].module, std::sin(phi) * p[1].module);
        p[7] = p[1];
    }
    if (angleImpossible3 == 0) {
        if (p[5].im > p[2].im) {
            p[5] = p[8];
            p[2] = p[8];
        } else {
            p[8] = p[2];
        }
    } else if (angleImpossible3 == -1) {
        p[5] = p[2];
        p[6] = Cartesien(-p[2].module * std::cos(phi), -p[2].module * std::sin(phi));
        p[8] = p[2];
    }
}

} // namespace

namespace {

// The computation itself; a run-time error leaves it.
// The current and the coefficient of the case, which the directional lines are drawn from too.
void DefinirCourantDuCas()
{
    CRm = CoefficientReportPris(CRm);
    CRt = CoefficientReportPris(CRt);
    if (phiLigne == 0) phiLigne = 0.1;

    const double k0 = koLigne;
    if (typeLigne >= 0 && typeLigne <= 2) {
        switch (modeReport) {
        case 0:
            if (typeLiaison != 3) transitCourant = Ittri;
            coefficientReport = CRt;
            break;
        case 1: {
            transitCourant = Itmono;
            if (typeLigne == 0) kom = 0;
            const double km = typeLigne == 0 ? 0 : kmLigne;
            coefficientReport = Verifier(CRm + (3 - Diviser(2, k0 - km + 1)) * k0 * (CRm - 1));
            break;
        }
        case 2:
            if (typeLiaison == 0) transitCourant = Itmax;
            else if (typeLiaison == 3) transitCourant = itclient;
            coefficientReport = 1;
            break;
        default: break;
        }
    } else if (typeLigne == 3) {
        transitCourant = transitTroisBouts;
        switch (modeReport) {
        case 0: coefficientReport = CRt; break;
        case 1:
            coefficientReport = Verifier((Diviser(k0 * CRm, 2 * k0 + 1) + 4) * Diviser(1, 4 - CRm));
            break;
        case 2: coefficientReport = 1; break;
        default: break;
        }
    }

    if (coefficientReport == 0) coefficientReport = 1;
    if (tensionSimpleMin == 0) tensionSimpleMin = 1;
    if (transitCourant == 0) transitCourant = 1;
    if (zLigne == 0) zLigne = 0.001;
}

void ConstruireZoneTransit()
{
    angleImpossible1 = angleImpossible2 = angleImpossible3 = angleImpossible4 = 0;
    DefinirCourantDuCas();

    const double vMin = tensionSimpleMin, vMax = tensionSimpleMax;
    switch (typeLiaison) {
    case 0: ConstruireInterconnexion(vMin, vMax, coefficientReport, transitCourant, zLigne, phiLigne); break;
    case 1:
    case 2: ConstruireCentrale(vMin, vMax, zLigne, phiLigne); break;
    case 3:
        CalculerXS(vMin, vMax, transitCourant);
        pointsTransit[1] = Polaire(Diviser(1000 * vMin, transitCourant), 0);
        break;
    default: break;
    }

    // Seen from the substation end: half a turn about the middle of the line.
    if (typeLiaison == 2)
        for (int i = 1; i <= 8; ++i)
            pointsTransit[i] = Cartesien(rLigne - pointsTransit[i].re, xLigne - pointsTransit[i].im);
}

} // namespace

void CalculerZoneTransit()
{
    // Nothing is computed from a current with which the line has no load area; the case's current
    // and coefficient are still its own, as the directional lines are drawn from them.
    if (casSansZoneTransit >= 0) {
        plateforme::Essayer([] { DefinirCourantDuCas(); });
        return;
    }
    codeErreur = 0;
    // A plant link's area that cannot be built is said by what makes it fail, never by a number.
    if (typeLiaison == 1 || typeLiaison == 2) {
        const float pmax = Pmax, smax = Smax;
        try {
            ConstruireZoneTransit();
        } catch (const vb::ErreurExecution& e) {
            codeErreur = e.numero;
            if (!e.dite)
                plateforme::SignalerArret(TexteCentraleSansZoneTransit(pmax, smax), QStringLiteral("MORVELINE : Attention !"));
        }
        return;
    }
    plateforme::Pieger(3, [] { ConstruireZoneTransit(); });
}

bool ZoneTransitCalculable(int16_t mode, const std::function<void()>& hypothese)
{
    // Everything the computation writes, put back whatever it gives.
    double* const variables[] = {&CRm, &CRt, &phiLigne, &transitCourant, &coefficientReport, &kom, &tensionSimpleMin,
                                 &zLigne, &XS, &Itmono, &Ittri, &Itmax, &itclient, &transitTroisBouts};
    double reels[std::size(variables)];
    for (size_t i = 0; i < std::size(variables); ++i) reels[i] = *variables[i];
    const auto points = pointsTransit;
    const int16_t angles[] = {angleImpossible1, angleImpossible2, angleImpossible3, angleImpossible4};
    const float puissances[] = {Pmax, Smax};
    const int16_t modeAvant = modeReport;
    const int32_t erreurAvant = codeErreur;
    modeReport = mode;
    hypothese();
    const bool calculee = plateforme::Essayer([] { ConstruireZoneTransit(); });
    pointsTransit = points;
    angleImpossible1 = angles[0], angleImpossible2 = angles[1], angleImpossible3 = angles[2], angleImpossible4 = angles[3];
    for (size_t i = 0; i < std::size(variables); ++i) *variables[i] = reels[i];
    Pmax = puissances[0], Smax = puissances[1];
    modeReport = modeAvant;
    codeErreur = erreurAvant;
    return calculee;
}
