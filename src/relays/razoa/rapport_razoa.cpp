/*
 * Prints the settings report by placing cells at fixed columns on the shared Printer, with values
 * taken from reglagesRAZOA and the line's globals. ImprimerReglagesRAZOA hands the page functions
 * to ImprimerPagesRapport as callbacks. In the settings table each row goes through Ligne, which
 * advances the progress bar, prints the italic label, runs the row's cells and ends the line. The
 * writing helpers test impressionAnnulee themselves, so a cancelled print runs on through the
 * remaining rows without writing text. The settings themselves are only read.
 */
#include "relays/razoa/rapport_razoa.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/imprimante.h"
#include "plateforme/vb.h"
#include "plot/etat.h"
#include "print/etat.h"
#include "print/impression.h"
#include "relays/commun/rapport.h"
#include "relays/razoa/calculs_razoa.h"
#include "relays/razoa/caracteristique_razoa.h"
#include "relays/razoa/etat.h"

using plateforme::Essayer;
using plateforme::Printer;

namespace {

// Follows the ohm sign, so impedances read as ohms per phase; the two maximum resistances of the
// table use "/b" instead.
const QString ParPhase = QStringLiteral("/ph");

// The other helpers print with the second argument false and leave the line open; this is what
// closes it, so a row can be built from several cells.
void FinLigne()
{
    if (!impressionAnnulee) Printer().Imprimer(QString(), true);
}

// Bold is switched off again after the text, so a caller never inherits it from the cell before.
void Texte(const QString& t, bool gras = false)
{
    if (impressionAnnulee) return;
    auto& p = Printer();
    p.DefinirGras(gras);
    p.Imprimer(t, false);
    p.DefinirGras(false);
}

void TexteEn(int16_t colonne, const QString& t, bool gras = false)
{
    AllerColonne(colonne);
    Texte(t, gras);
}

void Libelle(const QString& t)
{
    if (impressionAnnulee) return;
    auto& p = Printer();
    AllerColonne(0);
    p.DefinirItalique(true);
    p.Imprimer(t, false);
    p.DefinirItalique(false);
}

// Takes a QVariant so that integer positions, real values and the column headings share one path.
// Nu is the counterpart for values written as running text from the current position.
void Aligne(const QVariant& v, bool gras = true)
{
    if (impressionAnnulee) return;
    auto& p = Printer();
    p.DefinirGras(gras);
    ImprimerNombreAligne(v);
    p.DefinirGras(false);
}

void AligneEn(int16_t colonne, const QVariant& v, bool gras = true)
{
    AllerColonne(colonne);
    Aligne(v, gras);
}

void Nu(const QVariant& v) { Texte(TexteNombre(v), true); }

// A value in ohms at its column, its unit ten columns on.
void CelluleOhm(int16_t colonne, double valeur, const QString& unite)
{
    AligneEn(colonne, valeur);
    AllerColonne(colonne + 10);
    // The W is drawn in the symbol face, where it shows as the ohm sign; `unite` then follows in
    // the ordinary face.
    ImprimerSymbole(QStringLiteral(" W"));
    Texte(unite);
}

// The set delays and straps as the settings form shows them.
struct Tempos {
    // Times t1 to t4 are in milliseconds; p2 to p4 are the switch positions that give t2 to t4.
    // The first stage has no position because it is set by straps.
    int16_t t1, t2, t3, t4, p2, p3, p4;
};

// Rebuilds the set delays from the desired ones at each print. Stages 2 to 4 become a position
// first and a time second, so the two printed figures always agree: position 3 with a step of 50
// gives 150 ms.
Tempos TemposReglees()
{
    const auto& r = reglagesRAZOA;
    Tempos t{};
    t.t1 = RegleT1RAZOA(r.t1Desire);
    t.p2 = PositionTempoRAZOA(r.t2Desire, 50);
    t.p3 = PositionTempoRAZOA(r.t3Desire, 200);
    t.p4 = PositionTempoRAZOA(r.t4Desire, 400);
    // The step here must equal the one passed to PositionTempoRAZOA above. The product is narrowed
    // to 16 bits, which holds up to position 81 for the 400 ms step (32400).
    t.t2 = static_cast<int16_t>(50 * t.p2);
    t.t3 = static_cast<int16_t>(200 * t.p3);
    t.t4 = static_cast<int16_t>(400 * t.p4);
    return t;
}

// Fills page 2 from column 5 downwards and draws the frame last. The shape and angle lines come
// from the two public functions below.
void ImprimerResume()
{
    const auto& r = reglagesRAZOA;
    if (impressionAnnulee) return;
    auto& p = Printer();
    p.DefinirTaillePolice(10);
    p.CurrentY = cadreReglages[2] + 3 * uniteImpression;
    AvancerProgression(1);
    TexteEn(5, QStringLiteral("Caracteristiques de la protection"), true);
    FinLigne();
    FinLigne();
    AvancerProgression(1);
    TexteEn(5, r.protectionAntipompee != 0 ? QStringLiteral("la protection est antipompee")
                                           : QStringLiteral("la protection n'est pas antipompee"));
    FinLigne();
    FinLigne();
    AvancerProgression(1);
    ImprimerFormeRAZOA();
    FinLigne();
    AvancerProgression(1);
    // True adds a progress step between the two angle lines, in keeping with the steps taken
    // around the other lines here.
    ImprimerAnglesRAZOA(true);
    FinLigne();
    AvancerProgression(1);
    TexteEn(5, QStringLiteral("calibre"));
    AligneEn(105, courantSecondaireTC, false);
    TexteEn(110, QStringLiteral(" A"));
    FinLigne();
    FinLigne();
    AvancerProgression(1);
    // The two flags are read only when teleaction is present, and independently: both can print,
    // and a teleaction with neither prints no line at all.
    if (r.teleactionPresente != 0) {
        if (r.teleactionAcceleration != 0) {
            TexteEn(5, QStringLiteral("acceleration"));
            FinLigne();
        }
        if (r.teleactionVerrouillage != 0) {
            TexteEn(5, QStringLiteral("Verrouillage"));
            FinLigne();
        }
    } else {
        TexteEn(5, QStringLiteral("Pas de teleaction"));
        FinLigne();
    }
    ImprimerRectangle(cadreReglages);
}

// The cancel flag is read after the progress step, so the bar still moves for rows that are no
// longer printed. The line is ended outside `corps`, which keeps the rows below in place when a
// value fails inside Essayer. An empty label makes a continuation row, and `vide` adds a blank
// line to close a group.
void Ligne(const QString& libelle, const std::function<void()>& corps, bool vide = false)
{
    AvancerProgression(1);
    if (impressionAnnulee) return;
    Libelle(libelle);
    Essayer(corps);
    FinLigne();
    if (vide) FinLigne();
}

void CellulesBTHT(double bt, double ht, const QString& unite)
{
    // Each cell has its own Essayer, so a failure in the BT value does not take the HT one with
    // it.
    Essayer([&] { CelluleOhm(123, bt, unite); });
    Essayer([&] { CelluleOhm(153, ht, unite); });
}

// A row whose BT value is its HT one over rapportImpedance: with no ratio the BT cell stays empty.
void CellulesHT(double ht, const QString& unite)
{
    // The quotient is checked while the argument is evaluated, before CelluleOhm moves the column
    // or prints. With an HT value of 50 and a ratio of 2.5 the BT cell shows 20.
    Essayer([&] { CelluleOhm(123, vb::Verifier(vb::Diviser(ht, rapportImpedance)), unite); });
    Essayer([&] { CelluleOhm(153, ht, unite); });
}

// Prints page 3 from top to bottom. Switch names stand at column 90, their positions near 100, BT
// values at 123 and HT values at 153. Only the heading is guarded here, since each row tests the
// cancellation itself.
void ImprimerTableau()
{
    const auto& r = reglagesRAZOA;
    const auto& z = r.reactancesZones;
    const auto& portees = r.porteesMiseEnRoute;
    // Used to go from BT to HT by multiplying, the inverse of the division in CellulesHT.
    const double k = rapportImpedance;
    if (!impressionAnnulee) {
        auto& p = Printer();
        ImprimerRectangle(cadreReglagesPleinePage);
        p.DefinirTaillePolice(10);
        p.CurrentY = cadreLigne[2] + uniteImpression;
        TexteEn(0, QStringLiteral("Reglages"), true);
        AligneEn(106, QStringLiteral("Commutateurs"));
        AligneEn(134, QStringLiteral("Valeurs BT"));
        AligneEn(163, QStringLiteral("Valeurs HT"));
        for (int i = 0; i < 4; ++i) FinLigne();
    }
    const QString b = QStringLiteral("/b");
    Ligne(QStringLiteral("Resistance maximale detectable au poste"), [&] { CellulesHT(r.resistanceMaxPoste, b); }, true);
    Ligne(QStringLiteral("Resistance maximale detectable en bout de ligne"), [&] {
        // When the line's end lies outside the start-up characteristic there is no resistance to
        // give, so a text takes the place of both cells.
        if (ExtremiteHorsMiseEnRouteRAZOA()) TexteEn(123, texteExtremiteHorsMiseEnRoute);
        else CellulesHT(r.resistanceMaxExtremite, b);
    }, true);
    Ligne(QStringLiteral("Coefficient de terre : Ko"), [&] {
        TexteEn(90, QStringLiteral("(Y) = "), true);
        AligneEn(100, r.codeKo);
        AllerColonne(123);
        Nu(r.koReglage);
    });
    Ligne(QStringLiteral("Angle:"), [&] {
        // In the symbol face q shows as theta, the name of the angle switch.
        ImprimerSymbole(QStringLiteral("q"));
        TexteEn(90, QStringLiteral("("), true);
        ImprimerSymbole(QStringLiteral("q"));
        Texte(QStringLiteral(") = "), true);
        AllerColonne(100);
        Nu(r.angleCaracteristique);
        Texte(QStringLiteral(" °"));
    });
    // Io is computed in multiples of the rated current.
    Ligne(QStringLiteral("Seuil courant residuel : ir"), [&] {
        TexteEn(90, QStringLiteral("(Jo) = "), true);
        AllerColonne(100);
        Nu(r.razoaJo);
        AllerColonne(123);
        Nu(r.irDesire);
        Texte(QStringLiteral(" In"));
    }, true);
    // The start-up as the relay is set (at the ends of its range the desired reach is not settable).
    double zf = r.razoaZfDesireHT, zr = r.razoaDD * r.razoaZfDesireHT;
    // zf and zr start from the desired reach, which remains as the fallback if this call fails
    // before setting them. It has to run before the Zf and Zr rows, which both depend on zf.
    Essayer([&] { PorteesRegleesRAZOA(r.razoaZfDesireBT, r.razoaZrDesireBT, k, zf, zr); });
    Ligne(QStringLiteral("Mise en route aval : Zf"), [&] {
        TexteEn(90, QStringLiteral("A = "), true);
        AllerColonne(100);
        Nu(r.razoaAA);
        CellulesHT(zf, ParPhase);
    });
    Ligne(QString(), [&] {
        TexteEn(90, QStringLiteral("B = "), true);
        AligneEn(100, r.razoaBB);
    });
    Ligne(QStringLiteral("Mise en route amont : Zr"), [&] {
        TexteEn(90, QStringLiteral("D = "), true);
        AligneEn(100, r.razoaDD);
        // The reverse reach is the forward one times D: with zf at 30 and D at 0.5 the HT cell
        // shows 15, and the BT cell that value over the ratio.
        CellulesHT(r.razoaDD * zf, ParPhase);
    });
    Ligne(QStringLiteral("Parametre d'antipompage Z2 : "), [&] {
        TexteEn(90, QStringLiteral("m = "), true);
        AllerColonne(100);
        Nu(r.razoaM);
        CellulesBTHT(r.impedanceZ2BT, r.impedanceZ2, ParPhase);
    });
    Ligne(QString(), [&] {
        TexteEn(90, QStringLiteral("d = "), true);
        Aligne(r.razoaD);
    });
    Ligne(QString(), [&] {
        // The setting is shown as its two terms, not as their sum; the first is part of the text
        // and the second follows it.
        TexteEn(90, QStringLiteral("q = ") + TexteNombre(r.razoaQ1) + QStringLiteral(" + "), true);
        Nu(r.razoaQ2);
    }, true);
    Ligne(QStringLiteral("Parametres communs de zones"), [&] {
        TexteEn(90, QStringLiteral("a="), true);
        Aligne(r.razoaA);
        TexteEn(123, QStringLiteral("b="), true);
        Nu(r.razoaB);
    }, true);
    // Entry 0 is a filler, so that n from 1 to 3 indexes the labels, the p settings and
    // reactancesZones alike.
    const QString zones[4] = {QString(), QStringLiteral("Reactance de premiere zone : X1"),
                              QStringLiteral("Reactance de deuxieme zone : X2"),
                              QStringLiteral("Reactance de troisieme zone : X3")};
    const int16_t ps[4] = {0, r.razoaP1, r.razoaP2, r.razoaP3};
    // The row's lambda captures n by reference, which holds because Ligne runs it before the loop
    // moves on. The blank line comes after the third zone only.
    for (int n = 1; n <= 3; ++n)
        Ligne(zones[n], [&] {
            TexteEn(90, QStringLiteral("p%1=").arg(n), true);
            Aligne(ps[n]);
            CellulesBTHT(z[n].regleeBT, z[n].regleeBT * k, ParPhase);
        }, n == 3);
    // First-zone resistance is held in razoaRRegle, without a 1, beside razoaR1RegleHT. The HT
    // resistances are stored values, unlike the reactances above, which are multiplied by the
    // ratio.
    Ligne(QStringLiteral("Resistance de premiere zone : R1"),
          [&] { CellulesBTHT(r.razoaRRegle, r.razoaR1RegleHT, ParPhase); });
    Ligne(QStringLiteral("Resistance de deuxieme zone : R2"),
          [&] { CellulesBTHT(r.razoaR2Regle, r.razoaR2RegleHT, ParPhase); });
    Ligne(QStringLiteral("Resistance de troisieme zone : R3"),
          [&] { CellulesBTHT(r.razoaR3Regle, r.razoaR3RegleHT, ParPhase); }, true);
    const QString reaches[8] = {QStringLiteral("Portee aval biphasee"), QStringLiteral("Portee aval triphasee"),
                                QStringLiteral("Portee aval monophasee"), QStringLiteral("Portee amont biphasee"),
                                QStringLiteral("Portee amont triphasee"), QStringLiteral("Portee amont monophasee"),
                                QStringLiteral("Portee aval de l'antipompage")};
    // Maps the printing order to porteesMiseEnRoute, where the power swing reach sits at 4 between
    // the forward and reverse ones. Label 3, the first reverse reach, thus takes entry 5, and the
    // last label takes entry 4. Labels and indices must be changed together.
    const int indices[7] = {1, 2, 3, 5, 6, 7, 4};
    for (int i = 0; i < 7; ++i)
        Ligne(reaches[i], [&] { CellulesHT(portees[indices[i]], ParPhase); }, i == 2 || i == 6);
    Ligne(QStringLiteral("Rapport R/X"), [&] {
        TexteEn(123, plateforme::FormaterNombre(r.rapportRXReglage, QStringLiteral("0.00")), true);
    }, true);

    const Tempos t = TemposReglees();
    // The straps are derived from the set time, not the desired one, so the three strap rows match
    // the milliseconds printed beside the first.
    const auto straps = StrapsT1RAZOA(t.t1);
    auto temps = [&](int16_t ms, bool gras) {
        AligneEn(127, ms, gras);
        TexteEn(133, QStringLiteral("ms"));
    };
    Ligne(QStringLiteral("Temporisation 1er stade"), [&] {
        TexteEn(90, QStringLiteral("(str26) = "), true);
        TexteEn(105, straps[0], true);
        temps(t.t1, true);
    });
    Ligne(QString(), [&] {
        TexteEn(90, QStringLiteral("(str27) = "), true);
        TexteEn(105, straps[1], true);
    });
    Ligne(QString(), [&] {
        TexteEn(90, QStringLiteral("(str28) = "), true);
        TexteEn(105, straps[2], true);
    }, true);
    const QString stades[3] = {QStringLiteral("Temporisation 2e stade"), QStringLiteral("Temporisation troisieme stade"),
                               QStringLiteral("Temporisation MR amont")};
    // The arrays start at stage 2, hence the i + 2 in the switch name: i = 0 prints T2 with p2 and
    // t2.
    const int16_t positions[3] = {t.p2, t.p3, t.p4}, regles[3] = {t.t2, t.t3, t.t4};
    for (int i = 0; i < 3; ++i)
        Ligne(stades[i], [&] {
            TexteEn(90, QStringLiteral("(T%1) = ").arg(i + 2), true);
            AllerColonne(100);
            Nu(positions[i]);
            temps(regles[i], true);
        }, true);
    AvancerProgression(1);
    // This delay is printed only for a teleaction in blocking mode or for a line of type 3. It is
    // written without Ligne because the row is conditional, while the progress step above is taken
    // either way.
    if (!impressionAnnulee && ((r.teleactionPresente != 0 && r.teleactionVerrouillage != 0) || typeLigne == 3)) {
        Libelle(QStringLiteral("Temporisation de declenchement du relais RGZ30"));
        Essayer([&] { temps(r.razoaTReglee, false); });
    }
}

} // namespace

// The two flags are tested separately, so a relay with both set gets both lines.
void ImprimerFormeRAZOA()
{
    const auto& r = reglagesRAZOA;
    if (r.caracteristiqueCirculaire != 0) {
        TexteEn(5, QStringLiteral("caracteristique circulaire"));
        FinLigne();
    }
    if (r.caracteristiqueLenticulaire != 0) {
        TexteEn(5, QStringLiteral("caracteristique lenticulaire modifiee"));
        FinLigne();
    }
}

void ImprimerAnglesRAZOA(bool avancerAvantSeconde)
{
    // Any angle other than 60, zero included, prints the 75° pair. In both pairs the balanced
    // angle is 30° above the single-phase one; the texts are fixed, not computed.
    const bool soixante = reglagesRAZOA.angleCaracteristique == 60;
    TexteEn(5, soixante ? QStringLiteral("angle de la caracteristique sur defaut monophase ou biphase isole: 60°")
                        : QStringLiteral("angle de la caracteristique sur defaut monophase ou biphase isole: 75°"));
    FinLigne();
    if (avancerAvantSeconde) AvancerProgression(1);
    TexteEn(5, soixante ? QStringLiteral("angle de la caracteristique en regime equilibre: 90°")
                        : QStringLiteral("angle de la caracteristique en regime equilibre: 105°"));
    FinLigne();
}

// Unlike a row of the settings table, this one does not advance the progress bar, which is left to
// the caller.
void ImprimerLigneBTHTRAZOA(const QString& libelle, double bt, double ht, const QString& unite)
{
    if (impressionAnnulee) return;
    Libelle(libelle);
    CellulesBTHT(bt, ht, unite);
    FinLigne();
}

void ImprimerReglagesRAZOA()
{
    // Each inner list is one page and its steps run in order, so page 2 prints the line's
    // characteristics before the relay's summary. The page functions are passed here, not called.
    ImprimerPagesRapport({{EtapeDiagnostics(8)},
                          {EtapeCaracteristiquesLigne(), {9, QStringLiteral("Page 2 : caracteristiques"), ImprimerResume}},
                          {{32, QStringLiteral("Page 3 : reglages"), ImprimerTableau}}});
}
