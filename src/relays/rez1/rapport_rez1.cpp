#include "relays/rez1/rapport_rez1.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/imprimante.h"
#include "plateforme/vb.h"
#include "print/etat.h"
#include "print/impression.h"
#include "relays/commun/rapport.h"
#include "relays/rez1/etat.h"

using plateforme::Essayer;
using plateforme::Printer;

namespace {

const QString Ohm = QStringLiteral("W");

// A reach row at column 3: BT, HT and, for a reactance, its share of the line reactance. A row whose
// percentage cannot be computed is left out.
void LigneZone(const QString& libelle, double bt, double ht, bool pourcentage, const QString& unite)
{
    Essayer([&] {
        const double pct = pourcentage ? vb::Verifier(vb::Diviser(100 * ht, xLigne)) : 0;
        ImprimerLigneReglage(3, libelle, bt, ht, pct, Ohm, unite);
    });
    AvancerProgression(1);
}

void BlocZone(const QString& titre, double rBT, double rHT, double xBT, double xHT, float knRegle)
{
    if (!impressionAnnulee) ImprimerSousTitre(titre);
    LigneZone(QStringLiteral("Limite resistive"), rBT, rHT, false, QStringLiteral("/b."));
    LigneZone(QStringLiteral("Limite reactive"), xBT, xHT, true, QStringLiteral("/ph."));
    Essayer([&] { ImprimerLigneReglage(3, QStringLiteral("Coefficient de terre"), knRegle, 0, 0, QString(), QString()); });
    AvancerProgression(1);
    ImprimerLigneVide();
}

// R/X is a percentage: it carries its sign, as the RXAP's does.
void LigneRapportRX(double rapport)
{
    if (impressionAnnulee) return;
    auto& p = Printer();
    AllerColonne(0);
    p.DefinirItalique(true);
    p.Imprimer(QStringLiteral("Rapport R/X"), false);
    p.DefinirItalique(false);
    AllerColonne(95);
    if (rapport != 0) {
        p.DefinirGras(true);
        ImprimerNombreAligne(rapport);
        p.DefinirGras(false);
        ImprimerUnite(QString(), QStringLiteral("%"), 105);
    }
    p.Imprimer(QString(), true);
}

void ImprimerPage2()
{
    const auto& r = reglagesREZ1;
    ImprimerEnTeteReglages({{106, QStringLiteral("Valeurs BT")}, {134, QStringLiteral("Valeurs HT")}});
    ImprimerLigneVide();
    const auto& x = r.reactancesZonesBTHT;
    BlocZone(QStringLiteral("Reglage de la premiere zone "), r.r1BT, r.r1HT, x[1], x[2], r.kn1Regle);
    BlocZone(QStringLiteral("Reglage de la deuxieme zone "), r.r2BT, r.r2HT, x[3], x[4], r.kn2Regle);
    BlocZone(QStringLiteral("Reglage de la troisieme zone "), r.r3BT, r.r3HT, x[5], x[6], r.kn3Regle);
    BlocZone(QStringLiteral("Reglage de la zone E"), r.rEBT, r.rEHT, r.xEBT, r.xEHT, r.knERegle);
    if (!impressionAnnulee) ImprimerSousTitre(QStringLiteral("Reglage de l'anti-pompage"));
    LigneZone(QStringLiteral("Limite resistive"), r.rpBT, r.rpHT, false, QStringLiteral("/ph."));
    LigneZone(QStringLiteral("Limite reactive"), r.xpBT, r.xpHT, true, QStringLiteral("/ph."));
    ImprimerLigneVide();
    Essayer([&] { LigneRapportRX(r.rapportRX); });
}

void LigneTempo(const QString& libelle, int16_t valeur)
{
    if (impressionAnnulee) return;
    auto& p = Printer();
    AllerColonne(5);
    p.DefinirItalique(true);
    p.Imprimer(libelle, false);
    p.DefinirItalique(false);
    AllerColonne(99);
    p.DefinirGras(true);
    p.Imprimer(TexteNombre(QVariant(valeur)), false);
    p.DefinirGras(false);
    AllerColonne(115);
    p.Imprimer(QStringLiteral("ms"), true);
}

void ImprimerPage3()
{
    const auto& r = reglagesREZ1;
    auto& p = Printer();
    ImprimerRectangle(cadreReglagesPleinePage);
    AvancerProgression(1);
    if (!impressionAnnulee) {
        AllerColonne(0);
        p.DefinirTaillePolice(10);
        p.DefinirGras(true);
        p.Imprimer(QStringLiteral("temporisations"), true);
        p.DefinirGras(false);
    }
    LigneTempo(QStringLiteral("Temporisation 2e stade"), r.t2Desire);
    AvancerProgression(1);
    LigneTempo(QStringLiteral("Temporisation 3e stade"), r.t3Desire);
    AvancerProgression(1);
    LigneTempo(QStringLiteral("Temporisation zone amont"), r.t4Desire);
    AvancerProgression(1);
    LigneTempo(QStringLiteral("Temporisation de blocage"), r.t1Desire);
    ImprimerLigneVide();
    QString mode;
    if (r.teleactionPresente != -1) mode = QStringLiteral("Pas de teleaction");
    else if (r.teleactionAcceleration == -1) mode = QStringLiteral("acceleration");
    else if (r.teleactionAcceleration == 0) mode = QStringLiteral("verrouillage");
    if (!mode.isEmpty()) ImprimerLigneTexte(mode);
}

} // namespace

void ImprimerReglagesREZ1()
{
    const EtapeRapport diagnostics{7, QStringLiteral("Page 1 : diagnostics"), [] {
                                       Printer().DefinirTaillePolice(8);
                                       ImprimerDiagnostics();
                                   }, false};
    ImprimerPagesRapport({{diagnostics},
                          {EtapeCaracteristiquesLigne(), {14, QStringLiteral("Page 2 : reglages"), ImprimerPage2}},
                          {{4, QStringLiteral("Page 3 : reglages"), ImprimerPage3}}});
}
