/*
 * Prints the RXAP settings as a study report: checks on the first page, then the line data and the
 * settings table. ImprimerReglagesRXAP hands the page steps to the shared report code, and
 * ImprimerPage2 fills the table from the working settings in reglagesRXAP, the global impedance
 * ratio and the flag ligneLongue. Rows are built from small pieces that share one printer cursor,
 * so within a row the columns are printed in order and the last piece ends the line. The flag
 * impressionAnnulee is tested before each row, and a cancelled report goes through the remaining
 * steps without printing them.
 */
#include "relays/rxap/rapport_rxap.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/imprimante.h"
#include "plot/etat.h"
#include "print/etat.h"
#include "print/impression.h"
#include "relays/commun/rapport.h"
#include "relays/rxap/calculs_rxap.h"
#include "relays/rxap/etat.h"
#include <cmath>

using plateforme::Essayer;
using plateforme::Printer;

// The variant number is worked out afresh by VarianteRXAP at each call, so the caption follows the
// working settings. Page 2 tests for the empty result and then leaves the caption out.
QString LegendeVarianteRXAP()
{
    switch (VarianteRXAP()) {
    case 1: return QStringLiteral("RXAP 6755 sans image, 5A, avec verrouillage, pour ligne courte");
    case 2: return QStringLiteral("RXAP 6005 sans image, 5A, avec ou sans acceleration, pour ligne longue");
    case 3: return QStringLiteral("RXAP 6005 sans image, 3,3 A, avec ou sans acceleration, pour ligne longue");
    case 4: return QStringLiteral("RXAP 6205 avec image, 5A, avec ou sans acceleration, pour ligne longue");
    case 5: return QStringLiteral("RXAP 6205 avec image, 3,3A, avec ou sans acceleration, pour ligne longue");
    case 6: return QStringLiteral("RXAP 7000 elliptique, 5A, avec ou sans acceleration, pour ligne longue");
    default: return QString();
    }
}

void LibelleRXAP(const QString& texte)
{
    auto& p = Printer();
    AllerColonne(0);
    p.DefinirItalique(true);
    p.Imprimer(texte, false);
    p.DefinirItalique(false);
}

// Taking a QVariant lets one path print a double, an integer delay or a text such as "non
// calculable". Bold is switched off again, because the pieces that follow rely on normal weight.
void NombreRXAP(int16_t colonne, const QVariant& valeur)
{
    auto& p = Printer();
    AllerColonne(colonne);
    p.DefinirGras(true);
    ImprimerNombreAligne(valeur);
    p.DefinirGras(false);
}

// With finLigne false the line stays open, which a row needs after its BT unit so that the HT
// value can follow on the same line.
void UniteRXAP(int16_t colonne, const QString& texte, bool finLigne)
{
    AllerColonne(colonne);
    ImprimerSymbole(QStringLiteral(" W"));
    Printer().Imprimer(texte, finLigne);
}

namespace {

const double Racine3 = std::sqrt(3.0);
const QString ParPhase = QStringLiteral("/ph");

void Symbole(const QString& texte)
{
    auto& p = Printer();
    AllerColonne(90);
    p.DefinirGras(true);
    p.Imprimer(texte, false);
    p.DefinirGras(false);
}

// One row: its statements apart from the others, then its step of the bar.
template <class F> void Ligne(bool etape, F corps)
{
    // The bar advances before the cancellation test, so a cancelled row still counts and the
    // progress total does not depend on when the user stops.
    if (etape) AvancerProgression(1);
    if (impressionAnnulee) return;
    Essayer(corps);
}

void LigneVide()
{
    // A blank line makes no progress step, so adding or removing one leaves the step count alone.
    if (!impressionAnnulee) Printer().Imprimer(QString(), true);
}

// A setting with its switch value, and its impedance BT and HT (no unit when `unite` is empty).
void LigneReglage(const QString& libelle, const QString& symbole, double reglage, double bt, double ht,
                  const QString& unite)
{
    // The line is ended exactly once: by the empty print when there is no unit, otherwise by the
    // last UniteRXAP, whose finLigne defaults to true. The BT unit passes false for that reason.
    // The caller supplies bt and ht already converted; nothing is scaled here.
    Ligne(true, [&] {
        LibelleRXAP(libelle);
        Symbole(symbole);
        NombreRXAP(110, reglage);
        NombreRXAP(123, bt);
        if (!unite.isEmpty()) UniteRXAP(133, unite, false);
        NombreRXAP(153, ht);
        if (unite.isEmpty()) Printer().Imprimer(QString(), true);
        else UniteRXAP(163, unite);
    });
}

// An eccentricity is a ratio: its value alone.
void LigneExcentricite(const QString& libelle, const QString& symbole, double e)
{
    Ligne(true, [&] {
        LibelleRXAP(libelle);
        Symbole(symbole);
        NombreRXAP(110, e);
        Printer().Imprimer(QString(), true);
    });
}

void LigneTexte(const QString& libelle)
{
    Ligne(true, [&] {
        LibelleRXAP(libelle);
        Printer().Imprimer(QString(), true);
    });
}

void LigneParallele(int16_t parallele)
{
    // Only -1 counts as true here. The mention makes no progress step, so the count stays the same
    // whether a zone is parallel or not.
    if (parallele != -1 || impressionAnnulee) return;
    AllerColonne(90);
    Printer().Imprimer(QStringLiteral("branchement parallele"), true);
}

void LignePortee(const QString& libelle, double portee)
{
    // The reach comes in as a BT value and is scaled here for the HT column: 4 with a ratio of 2.5
    // prints 4 and 10.
    Ligne(true, [&] {
        LibelleRXAP(libelle);
        NombreRXAP(123, portee);
        UniteRXAP(133, ParPhase, false);
        NombreRXAP(153, portee * rapportImpedance);
        UniteRXAP(163, ParPhase);
    });
}

void ImprimerPage2()
{
    // Read only: the table shows what the calculation steps last left in reglagesRXAP, so those
    // must have run before printing.
    const auto& r = reglagesRXAP;
    const double ri = rapportImpedance;
    auto& p = Printer();
    AvancerProgression(1);
    if (!impressionAnnulee) {
        p.Imprimer(QString(), true);
        AllerColonne(0);
        p.Imprimer(QStringLiteral("Type de protection:"), false);
        const QString legende = LegendeVarianteRXAP();
        if (!legende.isEmpty()) {
            AllerColonne(40);
            p.DefinirGras(false);
            p.Imprimer(legende, true);
        }
    }
    ImprimerEnTeteReglages(
        {{106, QStringLiteral("Commutateurs")}, {134, QStringLiteral("Valeurs BT")}, {163, QStringLiteral("Valeurs HT")}});
    if (!impressionAnnulee) {
        p.Imprimer(QString(), true);
        ImprimerRectangle(cadreReglages);
        p.Imprimer(QString(), true);
        p.Imprimer(QString(), true);
    }

    Ligne(true, [&] {
        LibelleRXAP(QStringLiteral("Coefficient de terre : ko"));
        Symbole(QStringLiteral("(K) = "));
        // The earth coefficient has no BT or HT form, so the same number stands in the switch
        // column and again at column 123, the second time as plain text that ends the line.
        NombreRXAP(110, r.koReglage);
        AllerColonne(123);
        p.DefinirGras(true);
        p.Imprimer(TexteNombre(r.koReglage), true);
        p.DefinirGras(false);
    });
    Ligne(true, [&] {
        LibelleRXAP(QStringLiteral("Argument retenu :"));
        ImprimerSymbole(QStringLiteral("q"));
        AllerColonne(90);
        p.DefinirGras(true);
        p.Imprimer(QStringLiteral("("), false);
        ImprimerSymbole(QStringLiteral("q"));
        p.Imprimer(QStringLiteral(") = "), false);
        p.DefinirGras(false);
        NombreRXAP(123, r.angleCaracteristique);
        p.Imprimer(QStringLiteral("  °"), true);
    });
    LigneVide();

    // Converts the circle settings from switch value to BT impedance, about 1.155. An image
    // setting of 3 with a ratio of 2 prints 3, then 3.46 BT and 6.93 HT. The focal distance of the
    // elliptic shape does not take this factor, so its switch and BT values are equal.
    const double c = 2 / Racine3;
    // Each shape makes three progress steps, with or without power-swing protection, because the
    // text row replaces the missing setting. A row added to one branch needs a counterpart in the
    // other to keep the counts equal.
    if (r.caracteristiqueCirculaire != 0) {
        LigneReglage(QStringLiteral("image"), QStringLiteral("(Image) = "), r.reglageImage, c * r.reglageImage,
                     c * r.reglageImage * ri, QString());
        LigneReglage(QStringLiteral("rayon du cercle de mise en route"), QStringLiteral("(MR) = "),
                     r.reglageMiseEnRoute, c * r.reglageMiseEnRoute, c * r.reglageMiseEnRoute * ri, ParPhase);
        if (r.protectionAntipompee != 0)
            LigneReglage(QStringLiteral("rayon du cercle d'antipompage"), QStringLiteral("(MRAP) = "),
                         r.reglageAntipompage, c * r.reglageAntipompage, c * r.reglageAntipompage * ri, ParPhase);
        else LigneTexte(QStringLiteral("pas d'antipompage"));
    } else {
        LigneReglage(QStringLiteral("focale"), QStringLiteral("(focale) = "), r.distanceFocale, r.distanceFocale,
                     r.distanceFocale * ri, QString());
        LigneExcentricite(QStringLiteral("excentricite de la mise en route"), QStringLiteral("(exmr) = "),
                          r.excentriciteMiseEnRoute);
        if (r.protectionAntipompee != 0)
            LigneExcentricite(QStringLiteral("excentricite de l'antipompage"), QStringLiteral("(exap) = "),
                              r.excentriciteAntipompage);
        else LigneTexte(QStringLiteral("pas d'antipompage"));
    }
    LigneVide();

    // Index 0 is not used: zone n is at index n. Both impedances are read as stored, unlike the
    // circle radii, which are converted while printing.
    const auto &z1 = r.reactancesZones[1], &z2 = r.reactancesZones[2];
    LigneReglage(QStringLiteral("Reactance de premiere zone : X1"), QStringLiteral("N1 = "), r.reglageN1, z1.regleeBT,
                 z1.regleeHT, ParPhase);
    LigneParallele(r.paralleleZone1);
    LigneReglage(QStringLiteral("Reactance de deuxieme zone : X2"), QStringLiteral("N2 = "), r.reglageN2, z2.regleeBT,
                 z2.regleeHT, ParPhase);
    LigneParallele(r.paralleleZone2);
    LigneVide();

    const QString nonCalculable = QStringLiteral("non calculable");
    Ligne(true, [&] {
        LibelleRXAP(QStringLiteral("Resistance maximale detectable au poste"));
        NombreRXAP(153, r.resistanceMaxPoste);
        UniteRXAP(163, QStringLiteral("/b"));
    });
    // Passing false makes this row print without a step of its own; it shares the step of the row
    // above.
    Ligne(false, [&] {
        LibelleRXAP(QStringLiteral("Resistance maximale detectable a l'autre extremite"));
        // The numeric result is read only when extremiteCalculable is set; otherwise the text
        // takes its column and no unit follows. The R/X row below obeys the same flag.
        if (r.extremiteCalculable) {
            NombreRXAP(153, r.resistanceMaxExtremite);
            UniteRXAP(163, QStringLiteral("/b"));
        } else {
            NombreRXAP(153, nonCalculable);
            p.Imprimer(QString(), true);
        }
    });
    Ligne(true, [&] {
        LibelleRXAP(QStringLiteral("Rapport R/X"));
        if (r.extremiteCalculable) {
            // The ratio is stored as a fraction, so 0.35 prints as 35 %.
            NombreRXAP(90, r.rapportRXReglage * 100);
            p.Imprimer(QStringLiteral("%"), true);
        } else {
            NombreRXAP(90, nonCalculable);
            p.Imprimer(QString(), true);
        }
    });

    // The print order is not the index order: 1, 2, 4, 3 downstream, then 5, 6, 8, 7 upstream,
    // which puts the power-swing reach before the single-phase one. Keep label and index together
    // when moving a row.
    const auto& m = r.porteesMiseEnRoute;
    LignePortee(QStringLiteral("Portee aval biphasee"), m[1]);
    LignePortee(QStringLiteral("Portee aval triphasee"), m[2]);
    LignePortee(QStringLiteral("Portee aval de l'antipompage"), m[4]);
    LignePortee(QStringLiteral("Portee aval monophasee"), m[3]);
    LignePortee(QStringLiteral("Portee amont biphasee"), m[5]);
    LignePortee(QStringLiteral("Portee amont triphasee"), m[6]);
    LignePortee(QStringLiteral("Portee amont de l'antipompage"), m[8]);
    LignePortee(QStringLiteral("Portee amont monophasee"), m[7]);
    LigneVide();

    const QString stades[5] = {QString(), QStringLiteral("Temporisation 1er stade"),
                               QStringLiteral("Temporisation 2e stade"), QStringLiteral("Temporisation 3e stade"),
                               QStringLiteral("Temporisation 4e stade")};
    // The unused first element lets stage n be read at t[n], in step with its label in stades[n].
    const int16_t t[5] = {0, r.t1Desire, r.t2Desire, r.t3Desire, r.t4Desire};
    for (int n = 1; n <= 4; ++n) {
        // A long line has no first stage; its step is made all the same.
        if (n == 1 && ligneLongue == -1) {
            AvancerProgression(1);
            continue;
        }
        Ligne(true, [&] {
            LibelleRXAP(stades[n]);
            NombreRXAP(127, t[n]);
            AllerColonne(133);
            p.Imprimer(QStringLiteral("ms"), true);
        });
    }
}

} // namespace

// The outer list holds the pages and each inner list the steps printed on that page, in order. The
// diagnostics set their own font size first.
void ImprimerReglagesRXAP()
{
    const EtapeRapport diagnostics{6, QStringLiteral("Page 1 : diagnostics"), [] {
                                       Printer().DefinirTaillePolice(8);
                                       ImprimerDiagnostics();
                                   }, false};
    ImprimerPagesRapport(
        {{diagnostics}, {EtapeCaracteristiquesLigne(), {24, QStringLiteral("Page 2 : reglages"), ImprimerPage2}}});
}
