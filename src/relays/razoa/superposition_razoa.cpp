#include "relays/razoa/superposition_razoa.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/imprimante.h"
#include "plateforme/vb.h"
#include "plot/caracteristique.h"
#include "plot/etat.h"
#include "print/etat.h"
#include "print/impression.h"
#include "relays/commun/poste.h"
#include "relays/commun/rapport.h"
#include "relays/commun/trace.h"
#include "relays/razoa/caracteristique_razoa.h"
#include "relays/razoa/rapport_razoa.h"
#include <cmath>

using plateforme::Essayer;
using plateforme::Printer;

namespace {

int Indice(int poste) { return poste == 1 ? 1 : 2; }

} // namespace

void SauverSuperpositionRAZOA(int poste)
{
    reglagesRAZOAPostes[Indice(poste)] = reglagesRAZOA;
    SauverLignePoste(poste);
}

void RecupererSuperpositionRAZOA(int poste)
{
    reglagesRAZOA = reglagesRAZOAPostes[Indice(poste)];
    RecupererLignePoste(poste);
}

void ConstruireSuperpositionRAZOA(int poste)
{
    PiegerPoste(poste == 1 ? 160 : 170, [&] {
        RecupererSuperpositionRAZOA(poste);
        auto& r = reglagesRAZOA;
        auto& z = r.reactancesZones;
        const double k = rapportImpedance;
        TracePoste& t = TracePosteNumero(poste);
        const RemplirArcRAZOA arc = [&](int i, const Complexe& c, const Complexe& d, const Complexe& f, int32_t couleur) {
            DefinirArc(t.arcs[i], c, d, f, couleur, 0, 1);
        };
        const RemplirSegmentRAZOA segment = [&](int i, const Complexe& d, const Complexe& f, int32_t couleur) {
            DefinirSegment(t.segments[i], d, f, couleur, 0, 1);
        };
        for (int n = 1; n <= 3; ++n) z[n].regleeHT = z[n].regleeBT * k;
        r.razoaR1RegleHT = r.razoaRRegle * k;
        r.razoaR2RegleHT = r.razoaR2Regle * k;
        r.razoaR3RegleHT = r.razoaR3Regle * k;
        r.razoaZfDesireHT = r.razoaZfDesireBT * k;
        r.razoaZrDesireHT = r.razoaZrDesireBT * k;
        double zf = r.razoaZfDesireHT, zr = r.razoaZrDesireHT;
        Essayer([&] { PorteesRegleesRAZOA(r.razoaZfDesireBT, r.razoaZrDesireBT, k, zf, zr); });

        // Both start-up shapes of every load case; the single-phase one on its own scale. As the
        // study's own drawing does, a shape that cannot be built from the settings is left out.
        const double phi = r.angleCaracteristique;
        const double triphase = 1 / std::sqrt(3.0);
        const bool circulaire = r.caracteristiqueCirculaire != 0;
        Essayer([&] {
            if (circulaire) CercleRAZOA(arc, 1, triphase, phi + 30, zf, zr, couleurTriphase);
            else LentilleRAZOA(arc, 3, triphase, phi + 30, zf, zr, couleurTriphase);
        });
        Essayer([&] {
            const double monophase = vb::Verifier(vb::Diviser(4, (4 - CRm) * coefficientReport));
            if (circulaire) CercleRAZOA(arc, 2, monophase, phi, zf, zr, couleurMonophase);
            else LentilleRAZOA(arc, 6, monophase, phi, zf, zr, couleurMonophase);
        });
        if (r.protectionAntipompee != 0) r.impedanceZ2 = r.impedanceZ2BT * k;
        Essayer([&] { AntipompageRAZOA(arc, segment, r.protectionAntipompee != 0, r.impedanceZ2); });
        Essayer([&] {
            const double rz[4] = {0, r.razoaR1RegleHT, r.razoaR2RegleHT, r.razoaR3RegleHT};
            const double xz[4] = {0, z[1].regleeHT, z[2].regleeHT, z[3].regleeHT};
            ZonesRAZOA(arc, segment, rz, xz);
        });

        PlacerPoste(poste, {{1, 10}}, {{1, 15}});
        if (circulaire) BornerPoste(poste, {{1, 10}}, {{1, 2}, {9, 15}});
        else BornerPoste(poste, {{1, 10}}, {{3, 15}});
    });
}

void DessinerSuperpositionRAZOA(int poste)
{
    PiegerPoste(poste == 1 ? 181 : 193, [&] {
        const ReglagesRAZOA& r = reglagesRAZOAPostes[Indice(poste)];
        DistinguerCouleurs();
        if (r.caracteristiqueCirculaire == -1) DessinerArcsPoste(poste, {{1, 2}});
        if (r.caracteristiqueLenticulaire == -1) DessinerArcsPoste(poste, {{3, 8}});
        DessinerArcsPoste(poste, {{9, 15}});
        DessinerSegmentsPoste(poste, {{1, 10}});
    });
}

void ImprimerSuperpositionRAZOA(int poste)
{
    RecupererSuperpositionRAZOA(poste);
    const ReglagesRAZOA& r = reglagesRAZOA;
    const auto& z = r.reactancesZones;
    const double k = rapportImpedance;
    auto& p = Printer();
    DemarrerProgression(15, poste == 1 ? QStringLiteral("Page 1 : reglages superposes")
                                       : QStringLiteral("Page 2 : reglages superposes"));
    auto ligne = [&] {
        if (!impressionAnnulee) p.Imprimer(QString(), true);
    };
    auto gras = [&](int16_t colonne, const QString& texte) {
        if (impressionAnnulee) return;
        AllerColonne(colonne);
        p.DefinirGras(true);
        p.Imprimer(texte, false);
        p.DefinirGras(false);
    };
    ligne();
    if (!impressionAnnulee) p.DefinirTaillePolice(10);
    gras(0, QStringLiteral("Protection RAZOA"));
    ligne();
    ligne();
    AvancerProgression(5);
    Essayer([] { ImprimerFormeRAZOA(); });
    ligne();
    AvancerProgression(5);
    Essayer([] { ImprimerAnglesRAZOA(); });
    ligne();
    AvancerProgression(1);
    gras(0, QStringLiteral("Reglages"));
    if (!impressionAnnulee) {
        p.DefinirGras(true);
        AllerColonne(134);
        ImprimerNombreAligne(QStringLiteral("Valeurs BT"));
        AllerColonne(163);
        ImprimerNombreAligne(QStringLiteral("Valeurs HT"));
        p.DefinirGras(false);
    }
    ligne();
    ligne();

    const QString ph = QStringLiteral("/ph");
    auto rangee = [&](const QString& libelle, double bt, double ht, const QString& unite, bool vide) {
        AvancerProgression(1);
        Essayer([&] { ImprimerLigneBTHTRAZOA(libelle, bt, ht, unite); });
        if (vide) ligne();
    };
    Essayer([&] {
        rangee(QStringLiteral("Resistance maximale detectable au poste"), vb::Verifier(vb::Diviser(r.resistanceMaxPoste, k)),
               r.resistanceMaxPoste, QStringLiteral("/b"), true);
    });
    AvancerProgression(1);
    if (!impressionAnnulee) {
        AllerColonne(0);
        p.DefinirItalique(true);
        p.Imprimer(QStringLiteral("Coefficient de terre : Ko"), false);
        p.DefinirItalique(false);
        gras(123, TexteNombre(r.koReglage));
        ligne();
    }
    AvancerProgression(1);
    if (!impressionAnnulee) {
        AllerColonne(0);
        p.DefinirItalique(true);
        p.Imprimer(QStringLiteral("Angle:"), false);
        p.DefinirItalique(false);
        ImprimerSymbole(QStringLiteral("q"));
        gras(90, QStringLiteral("("));
        ImprimerSymbole(QStringLiteral("q"));
        p.DefinirGras(true);
        p.Imprimer(QStringLiteral(") = "), false);
        gras(100, TexteNombre(r.angleCaracteristique));
        p.Imprimer(QStringLiteral(" °"), false);
        ligne();
    }
    double zf = r.razoaZfDesireBT * k, zr = r.razoaDD * zf;
    Essayer([&] { PorteesRegleesRAZOA(r.razoaZfDesireBT, r.razoaZrDesireBT, k, zf, zr); });
    Essayer([&] {
        rangee(QStringLiteral("Mise en route aval : Zf"), vb::Verifier(vb::Diviser(zf, k)), zf, ph, false);
    });
    Essayer([&] {
        rangee(QStringLiteral("Mise en route amont : Zr"), vb::Verifier(vb::Diviser(r.razoaDD * zf, k)), r.razoaDD * zf, ph,
               false);
    });
    rangee(QStringLiteral("Parametre d'antipompage Z2 : "), r.impedanceZ2BT, r.impedanceZ2BT * k, ph, true);
    rangee(QStringLiteral("Reactance de premiere zone : X1"), z[1].regleeBT, z[1].regleeBT * k, ph, false);
    rangee(QStringLiteral("Reactance de deuxieme zone : X2"), z[2].regleeBT, z[2].regleeBT * k, ph, false);
    rangee(QStringLiteral("Reactance de troisieme zone : X3"), z[3].regleeBT, z[3].regleeBT * k, ph, true);
    rangee(QStringLiteral("Resistance de premiere zone : R1"), r.razoaRRegle, r.razoaRRegle * k, ph, false);
    rangee(QStringLiteral("Resistance de deuxieme zone : R2"), r.razoaR2Regle, r.razoaR2Regle * k, ph, false);
    rangee(QStringLiteral("Resistance de troisieme zone : R3"), r.razoaR3Regle, r.razoaR3Regle * k, ph, false);
}
