// Line characteristics page: the network, the line sections, the adjacent link, the load
// currents, the bay's transformers and the transformer reactances.
#include "data/tableligne.h"
#include "etude/etat_ligne.h"
#include "plateforme/format.h"
#include "plateforme/imprimante.h"
#include "print/diagnostics.h"
#include "print/impression.h"
#include <QLocale>
#include <cmath>

#include "plot/etat.h"

using plateforme::FormaterNombre;
using plateforme::Printer;

namespace {

// The false keeps the line open and the cursor just after the text, so several calls can fill one
// row; only CurrentX is set, and the row stays where the last line end left it.
void Texte(double x, const QString& t)
{
    Printer().CurrentX = x;
    Printer().Imprimer(t, false);
}
void Suite(const QString& t) { Printer().Imprimer(t, false); }
void FinLigne() { Printer().Imprimer(QString(), true); }
// The line is ended while bold is still on, and bold is then turned off outright, not put back to
// an earlier state.
void Gras(double x, const QString& t)
{
    auto& p = Printer();
    p.DefinirGras(true);
    Texte(x, t);
    FinLigne();
    p.DefinirGras(false);
}

QString General(double v) { return FormaterNombre(v, QString()); }
// Seven significant digits suit a float's precision; widened to double first, 0.1f could show
// digits that were never entered. The locale's group separators are taken out, its decimal sign
// stays.
QString General(float v)
{
    QString s = QLocale().toString(v, 'g', 7);
    s.remove(QLocale().groupSeparator());
    return s;
}
QString General(int32_t v) { return QString::number(v); }

// An unknown link gives an empty string, which the caller tests to skip the text and its line end.
QString TexteLiaison()
{
    switch (typeLiaison) {
    case 0: return QStringLiteral("liaison d'interconnexion");
    case 1: return QStringLiteral("liaison centrale-poste");
    case 2: return QStringLiteral("liaison poste-centrale");
    case 3: return QStringLiteral("liaison d'alimentation d'un client");
    default: return QString();
    }
}

QString TexteTension() { return QStringLiteral("ligne ") + General(tensionPrimaire); }

// A number aligned after a label ending in blanks: a wide one may take all but one of them,
// never the label itself.
void NombreApres(double valeur)
{
    // The position passed is worked out from where the cursor stands, so this must directly follow
    // the label it belongs to, on the same line.
    ImprimerNombreAligne(valeur, Printer().CurrentX - Printer().TextWidth("  "));
}

// "Zd :   R +   j   X W" or the zero-sequence one, from x.
void Impedance(double x, const QString& nom, double r, double xx, const QString& ohm)
{
    // Only the label has a fixed position; the rest follows the cursor, so the order of these
    // calls is the order on paper. The line is left open for a second impedance or the caller's
    // FinLigne.
    Texte(x, nom);
    NombreApres(r);
    Suite(" +   j   ");
    NombreApres(xx);
    ImprimerSymbole(ohm);
}

void Longueur_(double x, const QString& libelle, int troncon)
{
    // Sections count from 1, as in RL, XL, Ro and Xo.
    Texte(x, libelle + General(Longueur[troncon]) + " km     ");
}

void Coefficient(double x, double valeur)
{
    // One decimal is forced and a second is optional: 1.25 keeps both, 1 is written with a single
    // zero.
    Texte(x, QStringLiteral("report de charge equilibre correspondant : ") + FormaterNombre(valeur, "##0.0#"));
}

QString Courant(double i) { return FormaterNombre(i, "###0") + " A"; }

} // namespace

void ImprimerCaracteristiquesLigne()
{
    // Once printing is cancelled nothing is drawn, not even the frame.
    if (impressionAnnulee) return;
    auto& p = Printer();
    const double u = uniteImpression;
    ImprimerRectangle(cadreLigne);
    p.DefinirTaillePolice(10);
    const double L = cadreLigne[1] + u;
    // Element 3 is rounded to a whole number before halving, and the half is cut: 190.6 becomes
    // 191, then 95.
    const double M = L + std::trunc(std::nearbyint(cadreLigne[3]) / 2);
    const double F = cadreLigne[1] + 100;
    p.CurrentX = L;
    p.CurrentY = cadreLigne[2] + u;

    Gras(L, "Caracteristiques de la ligne");
    FinLigne();
    // The number of steps depends on typeLigne: the whole page advances ten for types 0 to 2 and
    // fifteen for type 3, which has more section rows and a third transformer.
    AvancerProgression(1);

    const QString lien = TexteLiaison();
    switch (typeLigne) {
    case 0:
        Texte(L, TexteTension() + " Kv simple terne a deux extremites");
        // Here the link shares the title's row, and the second FinLigne then leaves a blank row;
        // without a link there is just the one line end. Types 1 and 2 give the link a row of its
        // own.
        if (!lien.isEmpty()) {
            Texte(F, lien);
            FinLigne();
        }
        FinLigne();
        AvancerProgression(1);
        Longueur_(L, "Longueur           : ", 1);
        Impedance(M, "Zd :   ", RL[1], XL[1], " W");
        FinLigne();
        AvancerProgression(1);
        Impedance(M, "Zo :   ", Ro[1], Xo[1], " W");
        break;
    case 1:
        Texte(L, TexteTension() + " Kv a deux extremites avec support commun avec une autre ligne");
        FinLigne();
        if (!lien.isEmpty()) {
            Texte(L, lien);
            FinLigne();
        }
        AvancerProgression(1);
        Longueur_(L, "Longueur           : ", 1);
        Impedance(M, "Zd :   ", RL[1], XL[1], " W");
        FinLigne();
        AvancerProgression(1);
        Impedance(M, "Zo :   ", Ro[1], Xo[1], " W");
        Suite("     kom   :  ");
        NombreApres(kmLigne);
        break;
    case 2:
        Texte(L, TexteTension() +
                     QStringLiteral(" Kv a 2 extremites et 2 tronçons dont un avec support commun avec une autre ligne"));
        FinLigne();
        if (!lien.isEmpty()) {
            Texte(L, lien);
            FinLigne();
        }
        AvancerProgression(1);
        Longueur_(L, QStringLiteral("Longueur du tronçon 1 : "), 1);
        // Length, Zd and Zo share one row per section, at fixed offsets from L instead of the
        // half-width column M.
        Impedance(L + 60, "Zd :   ", RL[1], XL[1], " W     ");
        Impedance(L + 120, "Zo :   ", Ro[1], Xo[1], " W");
        FinLigne();
        AvancerProgression(1);
        Longueur_(L, QStringLiteral("Longueur du tronçon 2 : "), 2);
        Impedance(L + 60, "Zd :   ", RL[2], XL[2], " W   ");
        Impedance(L + 120, "Zo :   ", Ro[2], Xo[2], " W");
        FinLigne();
        Texte(L, "Coefficient d'inductance mutuelle homopolaire global kom   :  ");
        NombreApres(kmLigne);
        FinLigne();
        break;
    case 3:
        Texte(L, TexteTension() + " Kv simple terne a trois extremites");
        FinLigne();
        FinLigne();
        AvancerProgression(1);
        for (int t = 1; t <= 3; ++t) {
            Longueur_(L, QStringLiteral("Longueur du tronçon %1 : ").arg(t), t);
            Impedance(M, "Zd :   ", RL[t], XL[t], " W");
            FinLigne();
            AvancerProgression(1);
            Impedance(M, "Zo :   ", Ro[t], Xo[t], " W");
            // The last section's row stays open, because the FinLigne after the switch ends it.
            if (t < 3) {
                FinLigne();
                AvancerProgression(1);
            }
        }
        break;
    default: break;
    }

    // Ends the row that types 0, 1 and 3 leave open; type 2 has already ended its own, so there it
    // gives a blank row.
    FinLigne();
    Texte(L, QStringLiteral("tension de la liaison adjacente:  ") + General(UnA) + " kV    " + "sa reactance:   " +
                 General(XLA));
    ImprimerSymbole(" W");
    FinLigne();
    AvancerProgression(1);

    switch (typeLiaison) {
    case 0:
        if (typeLigne >= 0 && typeLigne <= 2) {
            Texte(L, QStringLiteral("Intensite admise avant report triphase  : ") + Courant(Ittri));
            Coefficient(M, CRt);
            FinLigne();
            // The row's text is the balanced coefficient: CRt, beside the single-phase current too.
            Texte(L, QStringLiteral("Intensite admise avant report monophase  : ") + Courant(Itmono));
            Coefficient(M, CRt);
            FinLigne();
            Texte(L, QStringLiteral("Intensite admise sans report permis  : ") + Courant(Itmax));
        } else if (typeLigne == 3) {
            const double courants[3] = {ItA, ItB, ItC};
            for (int e = 0; e < 3; ++e) {
                Texte(L, QStringLiteral("Intensite maximale sur le depart %1  : ").arg(QChar('A' + e)) +
                             Courant(courants[e]));
                // Ends A, B and C are 0, 1 and 2, as in positionProtection, so the coefficient
                // appears only beside the relay's own end.
                if (positionProtection == e) Coefficient(M, CRt);
                FinLigne();
            }
        }
        break;
    case 1:
    case 2:
        // Smax is an apparent power.
        Texte(L, QStringLiteral("puissance apparente du groupe:  ") + FormaterNombre(Smax, "###0") + " MVA");
        FinLigne();
        Texte(L, QStringLiteral("puissance active du groupe:     ") + FormaterNombre(Pmax, "###0") + " MW");
        FinLigne();
        // One string may carry several messages joined by " ; ", each given its own row. The test
        // is needed because splitting an empty string still yields one empty element, hence a
        // blank row.
        if (const QString nulles = TextePuissancesGroupeNulles(); !nulles.isEmpty()) {
            for (const QString& t : nulles.split(QStringLiteral(" ; "))) {
                Texte(L, t);
                FinLigne();
            }
        }
        break;
    case 3:
        Texte(L, QStringLiteral("Intensite maximale alimentant un client  : ") + Courant(itclient));
        break;
    default: break;
    }
    FinLigne();
    AvancerProgression(1);

    Gras(L, "Caracteristiques de la cellule");
    FinLigne();
    AvancerProgression(1);
    const double yCellule = p.CurrentY;
    Texte(L, QStringLiteral("TC    : ") + General(courantPrimaireTC) + "/" + General(courantSecondaireTC));
    // The cast picks the integer overload, which writes plain digits: 225 kV gives 225000. Any
    // fraction of a volt is cut.
    Texte(L + 30, QStringLiteral("Un    : ") + General(static_cast<int32_t>(tensionPrimaire * 1000)) + " V");
    Texte(L + 60, QStringLiteral("ku     : ") + General(rapportTT));
    Texte(L + 90, QStringLiteral("ki      : ") + General(rapportTC));
    FinLigne();
    // Goes back up to the row just ended, so that kz stands beside TC, Un, ku and ki; without it
    // kz would fall one row lower.
    p.CurrentY = yCellule;
    p.CurrentX = M + 60;
    ImprimerSymbole(QString(QChar(0xDE)));
    Suite(QStringLiteral(" kz :    ") + FormaterLimiteEcran(rapportImpedance));
    FinLigne();
    FinLigne();
    AvancerProgression(1);

    Gras(L, "Contraintes dues aux transformateurs");
    FinLigne();
    AvancerProgression(1);
    // The trailing blanks are the room NombreApres may use for a wide number.
    const QString debut = QStringLiteral("Impedance des transformateurs au poste %1 :              ");
    // Fixed order of ends A, B, C, whatever the relay's position: at position 1 xTransfoAmont is
    // XAV, yet row A still shows XAM.
    const float reactances[3] = {XAM, XAV, XAZ};
    for (int e = 0; e < (typeLigne == 3 ? 3 : 2); ++e) {
        Texte(L, debut.arg(QChar('A' + e)));
        NombreApres(static_cast<double>(reactances[e]));
        ImprimerSymbole(" W");
        Suite(" HT");
        FinLigne();
        AvancerProgression(1);
    }
}
