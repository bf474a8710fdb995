// Guide reaches and first-zone coverage of a three-ended line, then the line seen by the relay.
#include "line/calcul.h"
#include "etude/etat_ligne.h"
#include "line/frmvaleurtroisbouts.h"
#include "plateforme/erreurs.h"
#include "plateforme/fenetres.h"
#include "plateforme/vb.h"
#include "etude/etat.h"
#include <algorithm>
#include <cmath>
#include <functional>

using plateforme::Essayer;
using vb::Diviser;
using vb::Verifier;

namespace {

const QString monoPas = QStringLiteral("Premier stade pas toujours assure sur defaut monophase");
const QString monoToujours = QStringLiteral("Premier stade toujours assure sur defaut monophase");
const QString triPas = QStringLiteral("Premier stade pas toujours assure sur defaut triphase");
const QString triToujours = QStringLiteral("Premier stade toujours assure sur defaut triphase");

// A coverage test holds only when it could be evaluated: one that overflows is not ensured.
bool Tient(const std::function<double()>& valeur, bool positif)
{
    bool tient = false;
    Essayer([&] {
        double v = Verifier(valeur());
        tient = positif ? v > 0 : v < 0;
    });
    return tient;
}

void Couverture(QString& resultat, const QString& texteToujours, bool tient)
{
    if (tient) resultat = texteToujours;
}

// Tests of an end passive: 1.1 x Xy x (Iz / Iy + 1) + (1.1 - m) x Xp - m x Xz below 0.
double TestPassif(double xPassif, double iZ, double iY, double xY, double xZ)
{
    const double m = 0.9 * 0.8;
    return 1.1 * xPassif * (Diviser(iZ, iY) + 1) + (1.1 - m) * xY - m * xZ;
}

void TestsPassifs(double xPassif, double xY, double xZ, double iZyM, double iYzM, double iZyT, double iYzT)
{
    // iZyM / iYzM and so on: the currents seen at the two active ends for a bolted fault at the passive end.
    Couverture(resultatMonophase, monoToujours, Tient([&] { return TestPassif(xPassif, iZyM, iYzM, xY, xZ); }, false));
    Couverture(resultatTriphase, triToujours, Tient([&] { return TestPassif(xPassif, iZyT, iYzT, xY, xZ); }, false));
    Couverture(resultatMonophase, monoToujours, Tient([&] { return TestPassif(xPassif, iYzM, iZyM, xZ, xY); }, false));
    Couverture(resultatTriphase, triToujours, Tient([&] { return TestPassif(xPassif, iYzT, iZyT, xZ, xY); }, false));
}

double Candidat(double propre, double loin, double iNum, double iDen)
{
    return Verifier(1.2 * (propre + (Diviser(iNum, iDen) + 1) * loin));
}

double Moyenne(const TableTroncons& v, int k)
{
    return Diviser(v[1] * Longueur[1] + v[k] * Longueur[k], Longueur[1] + Longueur[k]);
}

} // namespace

void DeduireExtremitesPassives()
{
    troisExtremitesActives = (ICCACT > 10 && ICCBCT > 10 && ICCABT > 10 && ICCCBT > 10) ? -1 : 0;
    extremiteAPassive = ICCACT < 10 ? -1 : 0;
    extremiteBPassive = ICCBCT < 10 ? -1 : 0;
    extremiteCPassive = ICCCBT < 10 ? -1 : 0;
}

void CalculerLigneTroisBouts()
{
    // Never left from an earlier study: the end states follow the currents stored now.
    DeduireExtremitesPassives();
    if (XL[1] == 0) XL[1] = 0.1;
    if (XL[2] == 0) XL[2] = 0.1;
    for (double* i : {&ICCACM, &ICCABM, &ICCACT, &ICCABT, &IPCBAM, &IPCBAT, &IPCCAM, &IPCCAT, &IPCABM, &IPCABT,
                      &IPCCBM, &IPCCBT, &IPCBCM, &IPCBCT, &IPCACM, &IPCACT})
        if (*i == 0) *i = 1;

    const bool a = extremiteAPassive != 0, b = extremiteBPassive != 0, c = extremiteCPassive != 0;
    troisExtremitesActives = ((a && b && c) || (!a && !b && !c)) ? -1 : 0;

    const double x1 = XL[1], x2 = XL[2], x3 = XL[3];
    const bool icc = iccDisponibles != 0;
    if (icc) {
        resultatMonophase = monoPas;
        resultatTriphase = triPas;
    }

    if (troisExtremitesActives != 0) {
        if (positionProtection == 0 || positionProtection == 1) Essayer([&] { Xprim1 = Verifier(0.8 * (x1 + x2)); });
        else if (positionProtection == 2) Essayer([&] { Xprim1 = Verifier(0.8 * (x1 + x3)); });
        if (icc) {
            if (Tient([&] { return 1.89 * x1 - x3; }, true) || Tient([&] { return 1.89 * x1 - x2; }, true)) {
                resultatMonophase = monoToujours;
                resultatTriphase = triToujours;
            } else {
                auto test1 = [&](double iBC, double iAC) {
                    return Tient([&] {
                        double r = Diviser(iBC, iAC);
                        return (0.72 * r + 0.34) * x1 + 0.72 * x2 - 0.38 * x3 * (r + 1);
                    }, true);
                };
                auto test2 = [&](double iCB, double iAB) {
                    return Tient([&] {
                        double r = Diviser(iCB, iAB);
                        return (0.72 * r + 0.34) * x1 + (0.34 - 0.38 * r) * x2;
                    }, true);
                };
                Couverture(resultatMonophase, monoToujours, test1(ICCBCM, ICCACM));
                Couverture(resultatTriphase, triToujours, test1(ICCBCT, ICCACT));
                Couverture(resultatMonophase, monoToujours, test2(ICCCBM, ICCABM));
                Couverture(resultatTriphase, triToujours, test2(ICCCBT, ICCABT));
            }
        }
    } else if (a) {
        Essayer([&] { Xprim1 = Verifier(0.8 * (x2 + x3)); });
        if (icc) TestsPassifs(x1, x2, x3, IPCCAM, IPCBAM, IPCCAT, IPCBAT);
    } else if (b) {
        Essayer([&] { Xprim1 = Verifier(0.8 * (x1 + x3)); });
        if (icc) TestsPassifs(x2, x1, x3, IPCCBM, IPCABM, IPCCBT, IPCABT);
    } else if (c) {
        Essayer([&] { Xprim1 = Verifier(0.8 * (x1 + x2)); });
        if (icc) TestsPassifs(x3, x1, x2, IPCBCM, IPCACM, IPCBCT, IPCACT);
    }

    // Second zone: the largest candidate, single-phase before three-phase for each far leg.
    auto retenir = [](bool& premier, double valeur) {
        if (premier || valeur > Xprim2) Xprim2 = valeur;
        premier = false;
    };
    if (icc) {
        struct Cas { double propre, loin, iNumM, iDenM, iNumT, iDenT; };
        std::array<Cas, 2> cas{};
        bool connu = true;
        switch (positionProtection) {
        case 0:
            cas = {Cas{x1, x2, IPCCBM, IPCABM, IPCCBT, IPCABT}, Cas{x1, x3, IPCBCM, IPCACM, IPCBCT, IPCACT}};
            break;
        case 1:
            cas = {Cas{x2, x1, IPCCAM, IPCBAM, IPCCAT, IPCBAT}, Cas{x2, x3, IPCACM, IPCBCM, IPCACT, IPCBCT}};
            break;
        case 2:
            cas = {Cas{x3, x1, IPCBAM, IPCCAM, IPCBAT, IPCCAT}, Cas{x3, x2, IPCABM, IPCCBM, IPCABT, IPCCBT}};
            break;
        default: connu = false; break;
        }
        if (connu) {
            bool premier = true;
            for (const Cas& k : cas) {
                Essayer([&] { retenir(premier, Candidat(k.propre, k.loin, k.iNumM, k.iDenM)); });
                Essayer([&] { retenir(premier, Candidat(k.propre, k.loin, k.iNumT, k.iDenT)); });
            }
        }
    } else {
        switch (positionProtection) {
        case 0: Essayer([&] { Xprim2 = Verifier(1.2 * (x1 + 2 * x3)); }); break;
        case 1: Essayer([&] { Xprim2 = Verifier(1.2 * (x2 + 2 * x3)); }); break;
        case 2: Essayer([&] { Xprim2 = Verifier(1.2 * 3 * x3); }); break;
        default: break;
        }
    }
    Essayer([] { Xprim3 = Verifier(1.25 * Xprim2); });
    AfficherValeursTroisBouts();
}

TransitsTroisBouts TransitsDesExtremites(int16_t position, double a, double b, double c)
{
    TransitsTroisBouts t;
    switch (position) {
    case 0:
        t.chemin = b > c ? b : c;
        t.relais = a > t.chemin ? a : t.chemin;
        t.chemin = t.relais;
        break;
    case 1:
        t.chemin = a > c ? a : c;
        t.relais = b > t.chemin ? b : t.chemin;
        break;
    case 2:
        t.chemin = a > b ? a : b;
        t.relais = c > t.chemin ? c : t.chemin;
        break;
    default: break;
    }
    return t;
}

int16_t ExtremiteDuChemin(int16_t position, double a, double b, double c)
{
    const double chemin = TransitsDesExtremites(position, a, b, c).chemin;
    // The relay's own end takes part in its path only at end A.
    if (a == chemin) return 0;
    if (b == chemin && position != 1) return 1;
    return 2;
}

void AfficherValeursTroisBouts()
{
    if (calculInteractif != 0) {
        codeErreur = 0;
        plateforme::AfficherModal<frmvaleurtroisbouts>();
    }
    int k = 0;
    if (positionProtection == 0 || positionProtection == 1) k = 2;
    else if (positionProtection == 2) k = 3;
    if (k != 0) {
        Essayer([&] { xLigne = Verifier(XL[1] + XL[k]); });
        Essayer([&] { rLigne = Verifier(RL[1] + RL[k]); });
        Essayer([&] { zLigne = Verifier(ZL[1] + ZL[k]); });
        Essayer([&] { longueurLigne = Verifier(Longueur[1] + Longueur[k]); });
        // Per-km values of the path, as for a line of two sections (the sum of two per-km values is none).
        Essayer([&] { xdLigne = Diviser(xLigne, longueurLigne); });
        Essayer([&] { rdLigne = Diviser(rLigne, longueurLigne); });
        Essayer([&] { xoLigne = Verifier(Xo[1] + Xo[k]); });
        Essayer([&] { roLigne = Verifier(Ro[1] + Ro[k]); });
        Essayer([&] { phiLigne = Moyenne(PHI, k); });
        Essayer([&] { koLigne = Moyenne(ko, k); });
        Essayer([&] { akoLigne = Moyenne(ako, k); });
        Essayer([&] { phioLigne = vb::DegresEnRadians(Moyenne(phio, k)); });

        if (positionProtection >= 0 && positionProtection <= 2) {
            const TransitsTroisBouts t = TransitsDesExtremites(positionProtection, ItA, ItB, ItC);
            transitTroisBouts = t.chemin;
            transitCourant = t.relais;
        }
    }
    ProposerReportCharge();
}
