#include "relays/7sa511/rapport_7sa511.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/format.h"
#include "plateforme/imprimante.h"
#include "plateforme/vb.h"
#include "plot/etat.h"
#include "print/etat.h"
#include "print/impression.h"
#include "relays/7sa511/etat.h"
#include "relays/commun/rapport.h"
#include <cmath>

using plateforme::Essayer;
using plateforme::Printer;

namespace {

// A ratio: its label and its value only.
void LigneRapport(const QString& libelle, double valeur)
{
    ImprimerLigneReglage(0, libelle, valeur, 0, 0, QString(), QString());
    AvancerProgression(1);
}

// The value at column 95 aligned, not bold, then "s" at column 105.
void LigneProlongation(const QString& libelle, float valeur)
{
    if (impressionAnnulee) return;
    AllerColonne(0);
    Printer().Imprimer(libelle, false);
    AllerColonne(95);
    ImprimerNombreAligne(static_cast<double>(valeur));
    AllerColonne(105);
    Printer().Imprimer(QStringLiteral("s"), true);
}

// The resistance a loop still detects at the end of zone 1, in ohm BT.
double LimitePremiereZone(double premiere, double seconde, double angle)
{
    const double x1 = reglages7SA511.xZones[1];
    const double t = std::tan(angle);
    double r;
    if (premiere * t >= x1) r = premiere;
    else if (seconde * t <= x1) r = seconde;
    else r = vb::Diviser(x1, t);
    return vb::Verifier(r - x1 * std::cos(phiLigne));
}

void ImprimerPage2()
{
    const auto& r = reglages7SA511;
    auto& p = Printer();
    ImprimerEnTeteReglages(TitresValeursPourcentage());
    p.Imprimer(QString(), true);
    ImprimerRectangle(cadreReglages);
    p.Imprimer(QString(), true);
    p.Imprimer(QString(), true);

    // Zero-sequence ratios from k0 = koLigne at akoLigne degrees: Zo = Zd (1 + 3 k0) holds with the
    // line's own per-km values, not the voltage level's standard ones that rdLigne and xdLigne hold.
    const double k = koLigne, a = vb::DegresEnRadians(akoLigne);
    double rd = 0, xd = 0, roRd = 0, xoXd = 0;
    Essayer([&] { rd = vb::Diviser(rLigne, longueurLigne); });
    Essayer([&] { xd = vb::Diviser(xLigne, longueurLigne); });
    Essayer([&] { roRd = vb::Diviser((1 + 3 * k * std::cos(a)) * rd - 3 * k * std::sin(a) * xd, rd); });
    Essayer([&] { xoXd = vb::Diviser((1 + 3 * k * std::cos(a)) * xd + 3 * k * std::sin(a) * rd, xd); });
    LigneRapport(QStringLiteral("Ro/Rd                        (1117)"), roRd);
    LigneRapport(QStringLiteral("Xo/Xd                        (1118)"), xoXd);
    LigneRapport(QStringLiteral("Rm/Rd                        (1119)"), 3 * kom);
    LigneRapport(QStringLiteral("Xm/Xd                        (1120)"), 3 * kom);
    ImprimerLigneVide();

    if (!impressionAnnulee) {
        AllerColonne(0);
        p.Imprimer(QStringLiteral("Reactance lineique directe   (1122)"), false);
        AllerColonne(95);
        p.DefinirGras(true);
        Essayer([&] {
            const double v = vb::Diviser(vb::Diviser(xLigne, longueurLigne), rapportImpedance);
            p.Imprimer(plateforme::FormaterNombre(v, QStringLiteral("0.000")), false);
        });
        p.DefinirGras(false);
        ImprimerSymbole(QStringLiteral(" W"));
        p.Imprimer(QStringLiteral("/km"), false);
        AllerColonne(123);
        p.DefinirGras(true);
        Essayer([&] {
            const double v = vb::Diviser(xLigne, longueurLigne);
            p.Imprimer(plateforme::FormaterNombre(v, QStringLiteral("0.000")), false);
        });
        p.DefinirGras(false);
        AllerColonne(133);
        ImprimerSymbole(QStringLiteral(" W"));
        p.Imprimer(QStringLiteral("/km"), true);

        AllerColonne(0);
        p.Imprimer(QStringLiteral("Longueur de la ligne   (1124)"), false);
        AllerColonne(95);
        p.DefinirGras(true);
        p.Imprimer(plateforme::FormaterNombre(longueurLigne, QStringLiteral("##0.#")), false);
        p.DefinirGras(false);
        p.Imprimer(QStringLiteral("km"), true);
    }

    const QString ph = QStringLiteral("/ph.");
    ImprimerLigneOhm(0, QStringLiteral("R1 = Resistance phase-phase de premiere zone(1301)"), r.r1PhasePhaseBT, ph,
                     false, 1);
    ImprimerLigneOhm(0, QStringLiteral("X1 = Reactance de premiere zone (1302)"), r.xZones[1], ph, true, 1);
    ImprimerLigneOhm(0, QStringLiteral("R1E = Resistance phase-terre de premiere zone(1303)"), r.r1PhaseTerreBT, ph,
                     false, 2);
    ImprimerLigneTempo(QStringLiteral("T1 1ph = tempo 1ere zone, defaut monophase (1305)"), r.temporisations[0], 1);
    ImprimerLigneTempo(QStringLiteral("T1 = tempo 1ere zone, defaut polyphase (1306)"), r.temporisations[1], 0);
    ImprimerLigneVide();
    ImprimerLigneOhm(0, QStringLiteral("R2 = Resistance phase-phase de deuxieme zone(1311)"), r.r2PhasePhaseBT, ph,
                     false, 1);
    ImprimerLigneOhm(0, QStringLiteral("X2 = Reactance de deuxieme zone(1312)"), r.xZones[2], ph, true, 1);
    ImprimerLigneOhm(0, QStringLiteral("R2E = Resistance phase-terre de deuxieme zone(1313)"), r.r2PhaseTerreBT, ph,
                     false, 2);
    ImprimerLigneTempo(QStringLiteral("T2 1ph = tempo 2eme zone, defaut monophase (1315)"), r.temporisations[2], 1);
    ImprimerLigneTempo(QStringLiteral("T2 = tempo 2eme zone, defaut polyphase (1316)"), r.temporisations[3], 0);
    ImprimerLigneVide();
    ImprimerLigneOhm(0, QStringLiteral("R1b = Resistance ph-ph de premiere zone allongee(1401)"), r.r1bPhasePhaseBT, ph,
                     false, 1);
    ImprimerLigneOhm(0, QStringLiteral("X1B = Reactance de premiere zone allongee(1402)"), r.x1bBT, ph, true, 1);
    ImprimerLigneOhm(0, QStringLiteral("R1be = Resistance ph-t de premiere zone allongee (1403)"), r.r1bPhaseTerreBT,
                     ph, false, 2);
    ImprimerLigneTempo(QStringLiteral("T1B 1ph = tempo 1ere zone allongee, defaut mono (1405)"), r.temporisations[4],
                       1);
    ImprimerLigneTempo(QStringLiteral("T1B>1ph = tempo 1ere zone allongee, defaut poly (1406)"), r.temporisations[5],
                       0);
    ImprimerLigneVide();
}

void ImprimerPage3()
{
    const auto& r = reglages7SA511;
    auto& p = Printer();
    ImprimerRectangle(cadreReglagesPleinePage);
    p.DefinirTaillePolice(10);
    p.DefinirGras(false);
    p.CurrentY = cadreLigne[2] + uniteImpression;

    auto ligneCourant = [&](const QString& libelle, double valeur) {
        Essayer([&] {
            ImprimerLigneReglage(0, libelle, valeur, vb::Verifier(valeur * rapportTC), 0, QStringLiteral("A"),
                                 QString());
        });
        AvancerProgression(1);
    };
    ligneCourant(QStringLiteral("Ie>  = Courant minimal de terre (1602)"), r.courantMinimalTerre);
    ligneCourant(QStringLiteral("Iph> = courant minimal de phase (1621)"), r.courantMinimalPhase);
    ImprimerTitreReglages(QStringLiteral("Reglage de la mise en route"));
    const QString ph = QStringLiteral("/ph.");
    ImprimerLigneOhm(0, QStringLiteral("X+A = Reactance de mise en route aval (1622)"), r.xMiseEnRouteAvalBT, ph, true,
                     1);
    ImprimerLigneOhm(0, QStringLiteral("X-A = Reactance de mise en route amont (1623)"), r.xMiseEnRouteAmontBT, ph,
                     true, 1);
    ImprimerLigneVide();
    ImprimerLigneOhm(0, QStringLiteral("Ra1 = Resistance ph-ph de la m. e. r. (phi < phia)(1624)"), r.ra1BT, ph, false,
                     1);
    ImprimerLigneOhm(0, QStringLiteral("Ra2 = Resistance ph-ph de la m. e. r. (phi > phia)(1625)"), r.ra2BT, ph, false,
                     1);
    ImprimerLigneVide();
    ImprimerLigneOhm(0, QStringLiteral("Ra1e= Resistance ph-t de la m. e. r. (phi <phiae)(1626)"), r.ra1eBT, ph, false,
                     1);
    ImprimerLigneOhm(0, QStringLiteral("Ra2e= Resistance ph-t de la m. e. r. (phi >phiae)(1627)"), r.ra2eBT, ph, false,
                     1);
    ImprimerLigneVide();
    ImprimerLigneReglageSansHT(0, QStringLiteral("Phia(1628)"), vb::RadiansEnDegres(r.phia), QStringLiteral("°"), QString());
    AvancerProgression(1);
    ImprimerLigneReglageSansHT(0, QStringLiteral("Phiae(1629)"), vb::RadiansEnDegres(r.phiae), QStringLiteral("°"), QString());
    AvancerProgression(2);
    ImprimerLigneTempo(QStringLiteral("tempo de declenchement sur mise en route aval (1203)"), r.temporisations[6], 1);
    ImprimerLigneTempo(QStringLiteral("tempo de declenchement sur mise en route amont (1204)"), r.temporisations[7], 0);
    ImprimerLigneVide();
    AvancerProgression(1);

    if (!impressionAnnulee) {
        AllerColonne(0);
        p.DefinirGras(true);
        p.Imprimer(QStringLiteral("Programme de verrouillage par antipompage (2002)"), false);
        p.DefinirGras(false);
        QString programme;
        switch (r.zonesVerrouillees) {
        case 1: programme = QStringLiteral("l'antipompage verrouille la zone 1"); break;
        case 2: programme = QStringLiteral("l'antipompage verrouille toutes les zones"); break;
        case 3: programme = QStringLiteral("l'antipompage verrouille toutes les zones sauf la zone 1"); break;
        default: break;
        }
        // With no programme the row is ended by the empty line that follows.
        if (!programme.isEmpty()) {
            p.DefinirItalique(true);
            ImprimerTexteColonne(105, programme);
            p.DefinirItalique(false);
        }
    }
    ImprimerLigneVide();
    Essayer([&] {
        ImprimerLigneReglage(0, QStringLiteral("Largeur de bande d'antipompage (2003)"), r.bandeAntipompageBT,
                             r.bandeAntipompageHT, 0, QStringLiteral("W"), ph);
    });
    AvancerProgression(1);
    ImprimerLigneOhm(0, QStringLiteral("vitesse de variation de l'impedance (2004)"), r.vitesseAntipompageBT,
             QStringLiteral("/s."), false, 2);
    ImprimerLigneDuree(QStringLiteral("Duree de blocage de la protection (2005)"), QVariant(r.dureeBlocageAntipompage),
                       QStringLiteral("s"));
    ImprimerLigneVide();

    if (r.teleactionPresente == 0) {
        ImprimerLigneTexte(QStringLiteral("pas de teleaction"));
    } else if (r.porteeReduite != 0) {
        ImprimerLigneTexte(QStringLiteral("portee reduite et acceleration en service (2101)"));
        LigneProlongation(QStringLiteral("prolongation du signal a l'emission (2103)"), r.prolongationEmission);
        LigneProlongation(QStringLiteral("prolongation du signal a la reception (2104)"), r.prolongationReception);
        ImprimerLigneVide();
    } else {
        if (r.premiereZoneIndependante != 0) ImprimerLigneTexte(QStringLiteral("premiere zone independante (2201)"));
        if (r.blocagePremiereZoneAllongee != 0)
            ImprimerLigneTexte(QStringLiteral("blocage sur premiere zone allongee (2202)"));
        LigneProlongation(QStringLiteral("prolongation du signal de verrouillage a la reception (2203)"),
                          r.prolongationVerrouillageReception);
        LigneProlongation(QStringLiteral("prolongation du signal de verrouillage a l'emission (2106)"),
                          r.prolongationVerrouillageEmission);
        ImprimerLigneVide();
    }
    ImprimerLigneVide();

    ImprimerTitreReglages(QStringLiteral(" Performances de la protection"));
    ImprimerSousTitre(QStringLiteral("Resistance maximale detectable au poste"));
    AvancerProgression(1);
    const QString boucle = QStringLiteral("/b.");
    ImprimerLigneOhm(5, QStringLiteral("en monophase"), r.ra1eBT, boucle, false, 1);
    ImprimerLigneOhm(5, QStringLiteral("en biphase"), r.ra1BT, boucle, false, 1);
    ImprimerLigneVide();
    ImprimerSousTitre(QStringLiteral("Resistance maximale detectable en limite de premiere zone"));
    AvancerProgression(1);
    // Each loop against its own start-up angle: the phase-earth resistances are set against PHIAE.
    double limite = 0;
    if (Essayer([&] { limite = LimitePremiereZone(r.ra1eBT, r.ra2eBT, r.phiae); }))
        ImprimerLigneOhm(5, QStringLiteral("en monophase"), limite, boucle, false, 0);
    AvancerProgression(1);
    if (Essayer([&] { limite = LimitePremiereZone(r.ra1BT, r.ra2BT, r.phia); }))
        ImprimerLigneOhm(5, QStringLiteral("en biphase"), limite, boucle, false, 0);
    AvancerProgression(1);
}

} // namespace

void ImprimerReglages7SA511()
{
    ImprimerPagesRapport({
        {EtapeDiagnostics(6)},
        {EtapeCaracteristiquesLigne(), {20, QStringLiteral("Page 2 : reglages"), ImprimerPage2}},
        {{22, QStringLiteral("Page 3 : reglages"), ImprimerPage3}},
    });
}
