#include "relays/rxap/calculs_rxap.h"
#include "etude/etat_ligne.h"
#include "plateforme/vb.h"
#include "plot/zonetransit.h"
#include "relays/commun/diagnostics.h"
#include "relays/commun/etat.h"
#include "relays/commun/transit.h"
#include "relays/rxap/etat.h"
#include "etude/etat.h"
#include <algorithm>
#include <array>
#include <cmath>

using vb::Diviser;
using vb::Racine;

namespace {

constexpr float Echelons[71] = {
    0.2f,  0.21f, 0.221f, 0.232f, 0.244f, 0.257f, 0.27f, 0.283f, 0.298f, 0.312f, 0.328f, 0.345f,
    0.362f, 0.381f, 0.4f, 0.42f,  0.442f, 0.464f, 0.488f, 0.512f, 0.539f, 0.566f, 0.594f, 0.624f,
    0.656f, 0.69f, 0.724f, 0.762f, 0.8f,  0.84f,  0.884f, 0.928f, 0.975f, 1.02f, 1.08f,  1.13f,
    1.19f, 1.25f, 1.31f,  1.38f,  1.45f, 1.52f,  1.6f,   1.68f,  1.77f, 1.86f,  1.95f,  2.05f,
    2.15f, 2.26f, 2.38f,  2.5f,   2.62f, 2.76f,  2.9f,   3.04f,  3.2f,  3.36f,  3.53f,  3.71f,
    3.9f,  4.1f,  4.3f,   4.52f,  4.75f, 5.0f,   5.25f,  5.52f,  5.8f,  6.1f,   6.4f};

constexpr double SeuilSerie = 3.2;
const double Racine3 = std::sqrt(3.0);

// The set reach of a zone from its step: whole steps in series, half steps in parallel.
double ReachRegle(float facteur, float echelon, bool parallele)
{
    const double v = double(facteur) * double(echelon);
    return parallele ? v / 2 : v;
}

void CalculerZone(ReactanceZone& zone, double& reduit, int16_t& parallele, float& echelon, bool premiereZone)
{
    const auto& r = reglagesRXAP;
    reduit = Diviser(zone.desireeBT, r.facteurType);
    parallele = ParalleleRXAP(zone.desireeBT, r.facteurType);
    const double cible = parallele == 0 ? reduit : 2 * reduit;
    const float t = vb::CSng(cible);
    if (premiereZone) {
        // Zone 1 never overreaches: the step strictly below the first one that reaches t, so that
        // a t equal to a step takes the one below (index 0, a zero reach, below the first step).
        int k = 1;
        while (t > tableEchelons[k] && k < 72) ++k;
        echelon = tableEchelons[k - 1];
    } else {
        echelon = tableEchelons[IndexReglable(tableEchelons, 1, 71, t, Sens::VersLeHaut)];
    }
    zone.regleeBT = ReachRegle(r.facteurType, echelon, parallele != 0);
    if (premiereZone && zone.regleeBT == 0) zone.regleeBT = 0.01;
    zone.regleeHT = zone.regleeBT * rapportImpedance;
}

// The smallest of elements 1 to 6, the first kept on equality.
template <class Tableau> double Minimum(const Tableau& t)
{
    double m = t[1];
    for (int i = 2; i <= 6; ++i)
        if (t[i] < m) m = t[i];
    return m;
}

// The load area of a case, its corners brought back into their sectors.
void ZoneTransitAjustee(int16_t cas)
{
    modeReport = cas;
    CalculerZoneTransit();
    RamenerCoinsTransit();
}

// The smallest focal distance for which the load points of the current area lie on the ellipse of
// eccentricity e (ohm HT, with the margin).
double FocaleMinimale(float e)
{
    const double theta = vb::DegresEnRadians(double(reglagesRXAP.angleCaracteristique) - 30);
    const double ee = e;
    const double e2 = vb::CSng(ee * ee);
    const double a = 1 - 9 * (e2 * e2) / 16;
    for (int i = 1; i <= 6; ++i) {
        const double module = pointsTransit[i].module;
        const double d = theta - pointsTransit[i].argument;
        const double b = (3 * Racine3 / 2) * ee * e2 * module * std::cos(d);
        const double c = -3 * vb::Carre(ee * module * std::cos(d)) -
                         3 * Diviser(vb::Carre(ee * module * std::sin(d)), 1 - 0.75 * e2);
        rxapDistancesFocales[i] = Diviser((-b + Racine(b * b - 4 * a * c)) * (0.9 / 1.1), 2 * a);
    }
    return Minimum(rxapDistancesFocales);
}

float ExcentriciteDeRecherche(int k)
{
    if (k < 1 || k > 5) throw vb::ErreurExecution{9, vb::TexteErreur(9)};
    return reglagesRXAP.protectionAntipompee == -1 ? rxapExcentricitesAntipompage[k] : rxapExcentricitesMiseEnRoute[k];
}

// The first row whose smallest focal distance for that case reaches the set focal distance.
int RechercherExcentricite(int16_t cas, double& minimum)
{
    for (int k = 1;; ++k) {
        const float e = ExcentriciteDeRecherche(k); // past row 5: error 9
        ZoneTransitAjustee(cas);
        minimum = FocaleMinimale(e);
        if (Diviser(minimum, rapportImpedance) >= reglagesRXAP.distanceFocale) return k;
    }
}

void RemplirExcentricites()
{
    const float mr[6] = {0, 0.8f, 0.83f, 0.87f, 0.88f, 0.9f};
    const float ap[6] = {0, 0.65f, 0.68f, 0.71f, 0.72f, 0.73f};
    for (int i = 0; i <= 5; ++i) {
        rxapExcentricitesMiseEnRoute[i] = mr[i];
        rxapExcentricitesAntipompage[i] = ap[i];
    }
}

void ProposerElliptique()
{
    auto& r = reglagesRXAP;
    const float e5 = ExcentriciteDeRecherche(5);
    ZoneTransitAjustee(0);
    distanceMinReportTriphase = FocaleMinimale(e5);
    ZoneTransitAjustee(2);
    distanceMinTransit = FocaleMinimale(e5);
    const double f = distanceMinTransit < distanceMinReportTriphase ? Diviser(distanceMinTransit, rapportImpedance)
                                                                    : Diviser(distanceMinReportTriphase, rapportImpedance);
    r.distanceFocale = FocaleReglable(f);
    const int k0 = RechercherExcentricite(0, distanceMinReportTriphase);
    const int k2 = RechercherExcentricite(2, distanceMinTransit);
    const int k = k0 >= k2 ? k0 : k2;
    r.excentriciteAntipompage = rxapExcentricitesAntipompage[k];
    r.excentriciteMiseEnRoute = rxapExcentricitesMiseEnRoute[k];
    float angle = vb::CSng(vb::Int(vb::RadiansEnDegres(phiLigne)));
    if (angle > 85) angle = 85;
    if (angle < 70) angle = 70;
    r.angleCaracteristique = angle;
}

// The circular settings within their type's ranges; another factor keeps them.
void BornerCirculaire(bool miseEnRoute, bool antipompage)
{
    auto& r = reglagesRXAP;
    const std::optional<PlagesCirculaires> p = PlagesCirculairesRXAP(r.facteurType);
    if (!p) return;
    auto borner = [](double& v, double mini, double maxi) {
        if (v > maxi) v = maxi;
        if (v < mini) v = mini;
    };
    if (miseEnRoute) borner(r.reglageMiseEnRoute, p->miseEnRouteMin, p->miseEnRouteMax);
    if (antipompage) borner(r.reglageAntipompage, p->antipompageMin, p->antipompageMax);
}

// The circular setting (ohm HT) whose circle, about the image point c (ohm BT, on the 55 degree
// axis, when there is an image), passes through the load point p. The proposal takes the point
// with the margin; the warning that the circle reaches into the load area takes it as it stands.
double SurCercle(const Complexe& p, bool image, double c, bool avecMarge)
{
    const double d = avecMarge ? p.module * 0.9 / 1.1 : p.module;
    if (!image) return Racine3 / 2 * d;
    const double ch = c * rapportImpedance;
    return Racine(ch * ch + 0.75 * d * d - Racine3 * ch * d * std::cos(vb::DegresEnRadians(55) - p.argument));
}

// The smallest circular setting through a load point of case `cas` (ohm HT), with the margin,
// left in distancesTransit; in sansMarge the same for the points as they stand.
double MinimumCirculaire(int16_t cas, int16_t n, double& sansMarge)
{
    const auto& r = reglagesRXAP;
    ZoneTransitAjustee(cas);
    const bool image = r.image == -1;
    const double c = (n - 1) * 0.15;
    std::array<double, 7> brut{};
    for (int i = 1; i <= 6; ++i) {
        distancesTransit[i] = SurCercle(pointsTransit[i], image, c, true);
        brut[i] = SurCercle(pointsTransit[i], image, c, false);
    }
    sansMarge = Minimum(brut);
    return Minimum(distancesTransit);
}

void ProposerCirculaireInterconnexion()
{
    auto& r = reglagesRXAP;
    r.reglageAntipompage = 0;
    r.reglageImage = 0;
    int16_t n = 0;
    if (r.image == -1) n = vb::CInt(vb::Int(Diviser(zLigne, rapportImpedance * 0.3)) + 1);
    double triSansMarge = 0, transitSansMarge = 0;
    distanceMinReportTriphase = MinimumCirculaire(0, n, triSansMarge);
    distanceMinTransit = MinimumCirculaire(2, n, transitSansMarge);
    const double tri = Diviser(distanceMinReportTriphase, rapportImpedance);
    const double transit = Diviser(distanceMinTransit, rapportImpedance);
    const double m = tri < transit ? tri : transit;
    r.reglageAntipompage = m;
    r.reglageImage = r.image == -1 ? (n - 1) * 0.15 : 0;
    r.reglageMiseEnRoute = r.protectionAntipompee != 0 ? r.reglageAntipompage / 1.5 : m;
    BornerCirculaire(true, true);
    // Raised to its range the circle may still clear the load area itself, margin aside.
    const double atteint = Diviser(std::min(triSansMarge, transitSansMarge), rapportImpedance);
    rxapAntipompageEnglobeTransit = r.protectionAntipompee != 0 && r.reglageAntipompage > atteint;
    r.angleCaracteristique = 85;
}

void ProposerCirculaireClient()
{
    auto& r = reglagesRXAP;
    CalculerZoneTransit();
    r.reglageAntipompage = Diviser((Racine3 / 2) * 0.9 * pointsTransit[1].module, rapportImpedance * 1.1);
    if (r.protectionAntipompee != 0) {
        r.reglageMiseEnRoute = r.reglageAntipompage / 1.5;
        BornerCirculaire(true, true);
        rxapAntipompageEnglobeTransit = r.reglageAntipompage > Diviser(SurCercle(pointsTransit[1], false, 0, false), rapportImpedance);
    } else {
        r.reglageMiseEnRoute = r.reglageAntipompage;
        BornerCirculaire(true, false);
        r.reglageAntipompage = r.reglageMiseEnRoute;
    }
    r.angleCaracteristique = 85;
}

void PointsElliptiques(double k)
{
    auto& r = reglagesRXAP;
    const double e = r.excentriciteMiseEnRoute, ea = r.excentriciteAntipompage, f = r.distanceFocale;
    const double ri = rapportImpedance, phi = phiLigne;
    const double theta = vb::DegresEnRadians(r.angleCaracteristique);
    const double psi = phi - vb::DegresEnRadians(double(r.angleCaracteristique) - 30);
    const double zk = (k + 1) * zLigne;
    const double e2 = e * e;
    const double d = 1 - e2 * vb::Carre(std::cos(theta));
    r.resistanceMaxPoste = *ResistanceMaxPosteRXAP(r, ri);
    const double u = zk * std::cos(phi - theta) - f * ri;
    const double v = zk * std::sin(phi - theta);
    const double b = Diviser((1 - e2) * u * std::cos(theta) + v * std::sin(theta), d);
    const double c = Diviser((e2 * u * u - f * f * ri * ri) * (1 - e2) + e2 * v * v, e2 * d);
    // A far end outside the ellipse has no crossing: not computable, not an error.
    const bool calculable = b * b - c >= 0;
    const double extremite = calculable ? std::sqrt(b * b - c) - b : 0;
    const double rapport = calculable ? Diviser(extremite, r.reactancesZones[1].regleeHT) : 0;
    const double ea2 = ea * ea;
    const double p[9] = {0,
                         (Diviser(1, e) + 1) * (f / 2) * std::sin(theta),
                         Diviser((4 - 3 * e2) * f, e * (4 * Racine3 - 6 * e * std::cos(psi))),
                         Diviser((Diviser(1, e) + 1) * f * std::sin(theta), k + 1),
                         Diviser((4 - 3 * ea2) * f, ea * (4 * Racine3 - 6 * ea * std::cos(psi))),
                         (Diviser(1, e) - 1) * (f / 2) * std::sin(theta),
                         Diviser((4 - 3 * e2) * f, e * (4 * Racine3 + 6 * e * std::cos(psi))),
                         Diviser((Diviser(1, e) - 1) * f * std::sin(theta), k + 1),
                         Diviser((4 - 3 * ea2) * f, ea * (4 * Racine3 + 6 * ea * std::cos(psi)))};
    r.resistanceMaxExtremite = extremite;
    r.rapportRXReglage = rapport;
    r.extremiteCalculable = calculable;
    for (int i = 1; i <= 8; ++i) r.porteesMiseEnRoute[i] = p[i];
}

void PointsCirculaires(double k)
{
    auto& r = reglagesRXAP;
    const double m = r.reglageMiseEnRoute, ap = r.reglageAntipompage, i = r.reglageImage;
    const double ri = rapportImpedance, phi = phiLigne;
    const double theta = vb::DegresEnRadians(r.angleCaracteristique);
    const double psi = phi - vb::DegresEnRadians(double(r.angleCaracteristique) - 30);
    const double zk = (k + 1) * zLigne;
    if (const auto rmax = ResistanceMaxPosteRXAP(r, ri)) r.resistanceMaxPoste = *rmax;
    distancesTransit[1] = 2 * i * ri * std::cos(theta) - zk * std::cos(phi);
    distancesTransit[2] = vb::Carre(2 * i * ri) + zk * zk - 4 * i * ri * zk * std::cos(phi - theta) - vb::Carre(2 * m * ri);
    const double p1 = distancesTransit[1], p2 = distancesTransit[2];
    // The far end outside the circle: the horizontal through it misses the circle.
    const bool calculable = p1 * p1 - p2 >= 0;
    const double extremite = calculable ? p1 + std::sqrt(p1 * p1 - p2) : 0;
    if (xLigne == 0) xLigne = 0.01;
    const double rapport = calculable ? Diviser(extremite, xLigne) : 0;
    auto rac = [](double x) { return std::sqrt(std::fabs(x)); };
    const double c3 = 2 / Racine3;
    const double k1 = Diviser(2, k + 1);
    const double p[9] = {0,
                         rac(i * i + m * m + 2 * i * m * std::cos(theta - phi)),
                         c3 * (i * std::cos(psi) + rac(m * m - vb::Carre(i * std::sin(psi)))),
                         k1 * (i * std::cos(phi - theta) + rac(m * m - vb::Carre(i * std::sin(phi - theta)))),
                         c3 * (i * std::cos(psi) + rac(ap * ap - vb::Carre(i * std::sin(psi)))),
                         rac(i * i + m * m - 2 * i * m * std::cos(theta - phi)),
                         c3 * (-i * std::cos(psi) + rac(m * m - vb::Carre(i * std::sin(psi)))),
                         k1 * (-i * std::cos(phi - theta) + rac(m * m - vb::Carre(i * std::sin(phi - theta)))),
                         c3 * (-i * std::cos(psi) + rac(ap * ap - vb::Carre(i * std::sin(psi))))};
    r.resistanceMaxExtremite = extremite;
    r.rapportRXReglage = rapport;
    r.extremiteCalculable = calculable;
    for (int n = 1; n <= 8; ++n) r.porteesMiseEnRoute[n] = p[n];
}

} // namespace

int16_t ParalleleRXAP(double desireeBT, float facteurType)
{
    return Diviser(desireeBT, facteurType) >= SeuilSerie ? 0 : -1;
}

std::optional<double> ResistanceMaxPosteRXAP(const ReglagesRXAP& r, double ri)
{
    const double theta = vb::DegresEnRadians(r.angleCaracteristique);
    if (r.caracteristiqueCirculaire == -1) {
        const double m = r.reglageMiseEnRoute, i = r.reglageImage;
        const double sousRacine = m * m - i * i * vb::Carre(std::sin(theta));
        if (!(sousRacine > 0)) return std::nullopt;
        return 2 * ri * (i * std::cos(theta) + std::sqrt(sousRacine));
    }
    if (r.caracteristiqueCirculaire != 0) return std::nullopt;
    const double e = r.excentriciteMiseEnRoute, f = r.distanceFocale, e2 = e * e;
    const double d = 1 - e2 * vb::Carre(std::cos(theta));
    const double a = Diviser((1 - e2) * f * std::cos(theta), d);
    return ri * (a + Racine(a * a + Diviser(vb::Carre(Diviser((1 - e2) * f, e)), d)));
}

void RemplirTableEchelons()
{
    for (int i = 1; i <= 71; ++i) tableEchelons[i] = Echelons[i - 1];
}

void CalculerZonesRXAP()
{
    auto& r = reglagesRXAP;
    auto& z1 = r.reactancesZones[1];
    auto& z2 = r.reactancesZones[2];
    if (reglerTout != 0) {
        z1.desireeBT = Diviser(Xprim1, rapportImpedance);
        z2.desireeBT = Diviser(Xprim2, rapportImpedance);
    }
    z1.desireeHT = z1.desireeBT * rapportImpedance;
    z2.desireeHT = z2.desireeBT * rapportImpedance;
    RemplirTableEchelons();
    CalculerZone(z1, rxapX1Reduit, r.paralleleZone1, r.reglageN1, true);
    CalculerZone(z2, rxapX2Reduit, r.paralleleZone2, r.reglageN2, false);
}

double FocaleReglable(double f)
{
    struct Palier {
        double jusqua, focale;
    };
    static constexpr Palier paliers[] = {{3.5, 3}, {4, 3.5}, {5, 4}, {6, 5}, {7, 6}, {8.5, 7}, {10, 8.5}, {12, 10}};
    for (const auto& p : paliers)
        if (f <= p.jusqua) return p.focale;
    return focaleMaxRXAP;
}

std::optional<PlagesCirculaires> PlagesCirculairesRXAP(float facteurType)
{
    if (facteurType == 1.0f) return PlagesCirculaires{2, 6, 4, 8};
    if (facteurType == 1.5f) return PlagesCirculaires{3, 9, 6, 12};
    return std::nullopt;
}

IssueMiseEnRoute ProposerMiseEnRouteRXAP(bool circulaireChoisie)
{
    auto& r = reglagesRXAP;
    rxapAntipompageEnglobeTransit = false;
    if (reglerTout == 0) return IssueMiseEnRoute::Afficher;
    r.caracteristiqueCirculaire = circulaireChoisie ? -1 : 0;
    if (r.caracteristiqueCirculaire == 0) {
        RemplirExcentricites();
        r.distanceFocale = 0;
        switch (typeLiaison) {
        case 0: ProposerElliptique(); break;
        case 1: case 2: return IssueMiseEnRoute::RefusCentrale;
        case 3: return IssueMiseEnRoute::RefusClient;
        default: break;
        }
    } else {
        switch (typeLiaison) {
        case 0: ProposerCirculaireInterconnexion(); break;
        case 3: ProposerCirculaireClient(); break;
        case 1: case 2: return IssueMiseEnRoute::Terminer;
        default: break;
        }
    }
    return IssueMiseEnRoute::Afficher;
}

void CalculerReglagesCommunsRXAP()
{
    auto& r = reglagesRXAP;
    double k = r.koReglage;
    if (reglerTout != 0) {
        r.codeKo = vb::CInt(vb::Int(koLigne * 10 + 0.5));
        k = r.codeKo / 10.0;
    }
    if (k < 0.4) k = 0.4;
    if (k > 1) k = 1;
    r.codeKo = vb::CInt(vb::Int(k * 10 + 0.5));
    k = r.codeKo / 10.0;
    r.koReglage = k;
    if (r.caracteristiqueCirculaire == -1) PointsCirculaires(k);
    else if (r.caracteristiqueCirculaire == 0) PointsElliptiques(k);
    if (reglerTout != 0) r.t1Desire = r.t2Desire = r.t3Desire = r.t4Desire = 0;
}

int VarianteRXAP()
{
    const auto& r = reglagesRXAP;
    const bool cinqA = r.facteurType == 1.0f, troisA = r.facteurType == 1.5f;
    const bool longue = ligneLongue == -1, courte = ligneLongue == 0;
    const bool image = r.image == -1, sansImage = r.image == 0;
    const bool circulaire = r.caracteristiqueCirculaire == -1, elliptique = r.caracteristiqueCirculaire == 0;
    if (cinqA && courte && circulaire) return 1;
    if (cinqA && longue && sansImage && circulaire) return 2;
    if (troisA && longue && sansImage && circulaire) return 3;
    if (cinqA && longue && image && circulaire) return 4;
    if (troisA && longue && image && circulaire) return 5;
    if (cinqA && longue && elliptique) return 6;
    return 10;
}

void DiagnostiquerRXAP()
{
    const auto& r = reglagesRXAP;
    const auto& p = r.porteesMiseEnRoute;
    const double ri = rapportImpedance, s = std::sin(phiLigne);
    const double x2 = r.reactancesZones[2].regleeHT;
    NoterDiagnostic(71, p[1] * ri * s < 1.2 * x2, 1.2 * x2);
    const double aval = 0.8 * xTransfoAval + 0.9 * xLigne;
    NoterDiagnostic(72, 1.15 * ri * p[2] * s > aval, aval / 1.15);
    NoterDiagnostic(73, 1.15 * ri * p[4] * s > aval, aval / 1.15);
    const double amont = 0.8 * xTransfoAmont;
    NoterDiagnostic(74, 1.15 * ri * p[6] * s > amont, amont / 1.15);
    NoterDiagnostic(75, 1.15 * ri * p[8] * s > amont, amont / 1.15);
    if (ligneLongue != 0) {
        // Not made on a long line: no failure of an earlier short-line computation stays behind.
        NoterDiagnostic(76, false, 0);
        return;
    }
    double minimale = p[7];
    if (minimale > p[5]) minimale = p[5];
    if (minimale > p[6]) minimale = p[6];
    reglagesRXAP.porteeAmontMinimale = minimale;
    const double limite = 1.3 * X1PB - 1.06 * xLigne;
    NoterDiagnostic(76, minimale * ri < limite, limite);
}
