#include "relays/pxlc/superposition_pxlc.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/imprimante.h"
#include "plateforme/vb.h"
#include "plot/caracteristique.h"
#include "plot/complexe.h"
#include "print/etat.h"
#include "print/impression.h"
#include "relays/commun/poste.h"
#include "relays/commun/rapport.h"
#include "relays/pxlc/calculs_pxlc.h"
#include "relays/pxlc/caracteristique_pxlc.h"
#include <cmath>

using plateforme::Essayer;
using plateforme::Printer;

namespace {
int Numero(int poste) { return poste == 1 ? 1 : 2; }
} // namespace

void SauverSuperpositionPXLC(int poste)
{
    const int p = Numero(poste);
    SauverLignePoste(p);
    reglagesPXLCPoste[p] = reglagesPXLC;
}

void RecupererSuperpositionPXLC(int poste)
{
    const int p = Numero(poste);
    RecupererLignePoste(p);
    reglagesPXLC = reglagesPXLCPoste[p];
}

void ConstruireSuperpositionPXLC(int poste)
{
    const int p = Numero(poste);
    PiegerPoste(p == 1 ? 157 : 167, [&] {
        RecupererSuperpositionPXLC(p);
        ConstruireCaracteristiquePXLC(true);
        TracePoste& t = TracePosteNumero(p);
        for (int i = 1; i <= 7; ++i) t.segments[i] = segments[i];
        for (int i = 1; i <= 4; ++i) t.arcs[i] = arcs[i];
        PlacerPoste(p, {{1, 7}}, {{1, 4}});
        // The PSEL sides stay out of the box.
        BornerPoste(p, {{1, 3}}, {{1, 4}});
    });
}

void DessinerSuperpositionPXLC(int poste)
{
    const int p = Numero(poste);
    PiegerPoste(p == 1 ? 178 : 190, [&] {
        DistinguerCouleurs();
        DessinerArcsPoste(p, {{1, 4}});
        DessinerSegmentsPoste(p, {{1, 7}});
    });
}

void ImprimerSuperpositionPXLC(int poste)
{
    const int p = Numero(poste);
    RecupererSuperpositionPXLC(p);
    auto& r = reglagesPXLC;
    auto& z = r.reactancesZones;
    const double ri = rapportImpedance;
    for (int n : {1, 2, 4, 5}) Essayer([&] { z[n].regleeHT = vb::Verifier(z[n].regleeBT * ri); });

    // The reaches with the poste's own line angle.
    const double a = z[4].regleeHT, b = z[5].regleeHT, ko = r.koReglage, pi = vb::PI;
    const double s = std::sin(phiLigne), c = std::cos(phiLigne - pi / 3);
    const double sa = std::sqrt(std::fabs((a - b) * (a - b) * s * s + 4 * a * b));
    const double sc = std::sqrt(std::fabs((a - b) * (a - b) * c * c + 4 * a * b));
    auto& e = r.porteesMiseEnRoute;
    e[1] = 0.5 * ((a - b) * s + sa);
    e[2] = ((a - b) * c + sc) / std::sqrt(3.0);
    Essayer([&] { e[3] = vb::Diviser((a - b) * s + sa, 1 + ko); });
    e[5] = 0.5 * ((b - a) * s + sa);
    e[6] = ((b - a) * c + sc) / std::sqrt(3.0);
    Essayer([&] { e[7] = vb::Diviser((b - a) * s + sa, 1 + ko); });
    // The resistance its label names: the one detected at the substation.
    r.resistanceMaxPoste = 2 * a * std::sqrt(std::fabs(r.coefficientK5));
    // The base keeps no wheel: the angle's comes from the poste's stored angle as its form sets it,
    // never from the one another study left.
    RoueAnglePXLC(r.angleCaracteristique, true, r.pteta, r.tetaRegle);

    DemarrerProgression(15, QStringLiteral("Page %1 : reglages superposes").arg(p));
    auto& pr = Printer();
    ImprimerLigneVide();
    ImprimerLigneVide();
    if (!impressionAnnulee) {
        pr.DefinirGras(false);
        pr.DefinirTaillePolice(10);
        pr.DefinirGras(true);
        AllerColonne(0);
        pr.Imprimer(QStringLiteral("Protection PXLC"), false);
        AllerColonne(106);
        ImprimerNombreAligne(QStringLiteral("Coefficients"));
        AllerColonne(134);
        ImprimerNombreAligne(QStringLiteral("Valeurs HT"));
        AllerColonne(163);
        ImprimerNombreAligne(QStringLiteral("pourcentage"));
    }
    AvancerProgression(1);
    if (!impressionAnnulee) {
        pr.Imprimer(QString(), true);
        AllerColonne(106);
        ImprimerNombreAligne(QStringLiteral("ou valeurs BT"));
        pr.DefinirGras(false);
        pr.Imprimer(QString(), true);
    }
    ImprimerLigneVide();
    ImprimerLigneVide();

    auto ligne = [&](int16_t colonne, const QString& libelle, double ht, const QString& cote) {
        Essayer([&] {
            ImprimerLigneReglage(colonne, libelle, vb::Diviser(ht, ri), ht, 100 * vb::Diviser(ht, xLigne),
                                 QStringLiteral("W"), cote);
        });
        AvancerProgression(1);
    };
    auto simple = [&](const QString& libelle, double valeur, const QString& unite) {
        Essayer([&] { ImprimerLigneReglage(0, libelle, valeur, 0, 0, unite, QString()); });
        AvancerProgression(1);
    };
    const QString ph = QStringLiteral("/ph");
    ligne(0, QStringLiteral("Resistance maximale detectable au poste"), r.resistanceMaxPoste, QStringLiteral("/b"));
    ImprimerLigneVide();
    ImprimerSousTitre(QStringLiteral("Reglages des zones"));
    AvancerProgression(1);
    ligne(5, QStringLiteral("Reactance de premiere zone"), z[1].regleeHT, ph);
    ligne(5, QStringLiteral("Reactance de deuxieme zone"), z[2].regleeHT, ph);
    ImprimerLigneVide();
    ligne(0, QStringLiteral("Portee aval biphasee"), e[1], ph);
    ligne(0, QStringLiteral("Portee aval triphasee"), e[2], ph);
    ligne(0, QStringLiteral("Portee aval monophasee"), e[3], ph);
    ligne(0, QStringLiteral("Portee amont biphasee"), e[5], ph);
    ligne(0, QStringLiteral("Portee amont triphasee"), e[6], ph);
    ligne(0, QStringLiteral("Portee amont monophasee"), e[7], ph);
    ImprimerLigneVide();
    simple(QStringLiteral("Coefficient de terre"), r.koReglage, QString());
    ImprimerLigneArgumentSuperpose(r.tetaRegle);
    ImprimerLigneVide();
    simple(QStringLiteral("Rapport R/X"), r.rapportRX, QString());
}
