#include "relays/rez1/superposition_rez1.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/imprimante.h"
#include "plateforme/vb.h"
#include "plot/caracteristique.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "print/etat.h"
#include "print/impression.h"
#include "relays/commun/poste.h"
#include "relays/commun/rapport.h"
#include "relays/rez1/calculs_rez1.h"
#include "relays/rez1/caracteristique_rez1.h"
#include "dialogues/routines.h"

using plateforme::Essayer;
using plateforme::Printer;

namespace {

int Indice(int poste) { return poste == 1 ? 1 : 2; }

} // namespace

void SauverSuperpositionREZ1(int poste)
{
    ReglagesREZ1& copie = reglagesREZ1Postes[Indice(poste)];
    copie = reglagesREZ1;
    Essayer([&] { copie.angleCaracteristique = vb::CInt(static_cast<double>(reglagesREZ1.angleCaracteristique)); });
    SauverLignePoste(poste);
}

void RecupererSuperpositionREZ1(int poste)
{
    reglagesREZ1 = reglagesREZ1Postes[Indice(poste)];
    RecupererLignePoste(poste);
}

// ---- the superposed characteristic ----

void ConstruireSuperpositionREZ1(int poste)
{
    TracePoste& t = TracePosteNumero(poste);
    t.nbSegments = 0;
    t.nbArcs = 0;
    PiegerPoste(poste == 1 ? 162 : 172, [&] {
        RecupererSuperpositionREZ1(poste);
        const ReglagesREZ1& r = reglagesREZ1;
        const LignePoste& l = lignesPostes[Indice(poste)];
        const double k = vb::Verifier(vb::Diviser(l.CRm, l.coefficientReport));
        const double phi = DegresEnRadians(r.angleCaracteristique);
        const int32_t antipompage = couleurAntipompage, zones = couleurZones;

        ConstruireAntipompageREZ1(r.rpHT * k, r.xpHT, phi, [&](const Complexe& a, const Complexe& b) {
            ++t.nbSegments;
            DefinirSegment(t.segments[t.nbSegments], a, b, antipompage, 0, 1);
        });
        auto segment = [&](const Complexe& a, const Complexe& b) {
            ++t.nbSegments;
            DefinirSegment(t.segments[t.nbSegments], a, b, zones, 2, 1);
        };
        auto arc = [&](const Complexe& c, const Complexe& a, const Complexe& b) {
            ++t.nbArcs;
            DefinirArc(t.arcs[t.nbArcs], c, a, b, zones, 2, 1);
        };
        const double x[5] = {0, r.reactancesZonesBTHT[2], r.reactancesZonesBTHT[4], r.reactancesZonesBTHT[6], r.xEHT};
        const double rr[5] = {0, r.r1HT, r.r2HT, r.r3HT, r.rEHT};
        for (int z = 1; z <= 4; ++z)
            ConstruireZoneREZ1(x[z], rr[z] * k, r.rez1DirectionAval[z] != 0, r.rez1ModeBCC[z] != 0, phi, true, segment,
                               arc);

        PlacerPoste(poste, {{1, t.nbSegments}}, {{1, t.nbArcs}});
        BornerPoste(poste, {{1, t.nbSegments}}, {{1, t.nbArcs}});
    });
}

void DessinerSuperpositionREZ1(int poste)
{
    const TracePoste& t = TracePosteNumero(poste);
    PiegerPoste(poste == 1 ? 183 : 195, [&] {
        DistinguerCouleurs();
        const int n = t.nbSegments, na = t.nbArcs;
        DessinerSegmentsPoste(poste, {{1, n}});
        DessinerArcsPoste(poste, {{1, na}});
    });
}

// ---- the superposed settings page ----

namespace {

void Ligne(const QString& libelle, double bt, double ht, double xLignePoste, bool pourcentage, const QString& unite)
{
    Essayer([&] {
        const double pct = pourcentage ? vb::Verifier(vb::Diviser(100 * ht, xLignePoste)) : 0;
        ImprimerLigneReglage(3, libelle, bt, ht, pct, QStringLiteral("W"), unite);
    });
    AvancerProgression(1);
}

} // namespace

void ImprimerSuperpositionREZ1(int poste)
{
    RecupererSuperpositionREZ1(poste);
    auto& r = reglagesREZ1;
    const double k = rapportImpedance;
    auto bt = [&](double& cible, double ht) { Essayer([&] { cible = vb::Verifier(vb::Diviser(ht, k)); }); };
    bt(r.r1BT, r.r1HT);
    bt(r.r2BT, r.r2HT);
    bt(r.r3BT, r.r3HT);
    bt(r.rEBT, r.rEHT);
    for (int z = 1; z <= 3; ++z) bt(r.reactancesZonesBTHT[2 * z - 1], r.reactancesZonesBTHT[2 * z]);
    bt(r.xEBT, r.xEHT);
    bt(r.rpBT, r.rpHT);
    Essayer([&] { r.xpBT = vb::CLng(vb::Diviser(r.xpHT, k)); });

    const double xl = poste == 1 ? xLignePoste1 : xLignePoste2;
    DemarrerProgression(15, poste == 1 ? QStringLiteral("Page 1 : reglages superposes")
                                       : QStringLiteral("Page 2 : reglages superposes"));
    if (!impressionAnnulee) {
        auto& p = Printer();
        p.Imprimer(QString(), true);
        p.DefinirTaillePolice(10);
        p.DefinirGras(true);
        AllerColonne(0);
        p.Imprimer(QStringLiteral("Protection REZ1"), true);
        p.Imprimer(QString(), true);
        p.DefinirGras(false);
    }
    struct Bloc {
        const char* titre;
        double rBT, rHT, xBT, xHT;
        float knDesire;
    };
    const auto& x = r.reactancesZonesBTHT;
    const Bloc blocs[4] = {
        {"Reglage de la premiere zone ", r.r1BT, r.r1HT, x[1], x[2], r.kn1Desire},
        {"Reglage de la deuxieme zone ", r.r2BT, r.r2HT, x[3], x[4], r.kn2Desire},
        {"Reglage de la troisieme zone ", r.r3BT, r.r3HT, x[5], x[6], r.kn3Desire},
        {"Reglage de la zone E", r.rEBT, r.rEHT, r.xEBT, r.xEHT, r.knEDesire},
    };
    for (const Bloc& b : blocs) {
        if (!impressionAnnulee) ImprimerSousTitre(QString::fromLatin1(b.titre));
        Ligne(QStringLiteral("Limite resistive"), b.rBT, b.rHT, xl, false, QStringLiteral("/b."));
        Ligne(QStringLiteral("Limite reactive"), b.xBT, b.xHT, xl, true, QStringLiteral("/ph."));
        // The set coefficient from the poste's stored desire: the working one may be another study's.
        Essayer([&] {
            ImprimerLigneReglage(3, QStringLiteral("Coefficient de terre"), KnRegleREZ1(b.knDesire), 0, 0, QString(),
                                 QString());
        });
        AvancerProgression(1);
    }
    ImprimerLigneVide();
    if (!impressionAnnulee) ImprimerSousTitre(QStringLiteral("Reglage de l'anti-pompage"));
    Ligne(QStringLiteral("Limite resistive"), r.rpBT, r.rpHT, xl, false, QStringLiteral("/ph."));
    Ligne(QStringLiteral("Limite reactive"), r.xpBT, r.xpHT, xl, true, QStringLiteral("/ph."));
}
