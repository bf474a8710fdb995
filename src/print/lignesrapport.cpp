// Report rows: the column grid, decimal-aligned numbers, bold and Symbol texts, the settings row
// and the formula row with its inline markup.
#include "print/impression.h"
#include "plateforme/ecran.h"
#include "plateforme/format.h"
#include "plateforme/imprimante.h"
#include "etude/etat.h"
#include <QLocale>
#include <algorithm>
#include <cmath>

#include "plot/etat.h"

using plateforme::FormaterNombre;
using plateforme::Printer;

namespace {

// Rounded to whole points, halves to even: 9.75 gives 10 and 8.5 gives 8. The callers put this
// number back after a temporary change of size, so the whole size stays in force afterwards.
int TailleEntiere()
{
    return static_cast<int>(std::nearbyint(Printer().police.pointSizeF()));
}

// Strings pass through unchanged. Other values are formatted as numbers when they convert to a
// double, and fall back to their own text when they do not.
QString TexteValeur(const QVariant& valeur)
{
    if (valeur.typeId() == QMetaType::QString) return valeur.toString();
    bool ok = false;
    const double v = valeur.toDouble(&ok);
    if (ok && !std::isfinite(v)) return QString(); // never "inf" nor "nan" on paper
    return ok ? FormaterNombre(v, QString()) : valeur.toString();
}

void ImprimerEncadre(QString r)
{
    auto& p = Printer();
    // The trailing comma goes first, then a leading one gets its zero: ",5," becomes ",5" and then
    // "0,5". A lone "," ends up empty.
    if (r.endsWith(',')) r.chop(1);
    if (r.startsWith(',')) r.prepend('0');
    const double x0 = p.CurrentX, y0 = p.CurrentY;
    // Two extra spaces in the width: one is printed before the text below, the other stays as the
    // margin on its right.
    const double w = p.TextWidth(r + "  "), h = p.TextHeight(r);
    p.Boite(x0, y0, x0 + w, y0 + h, 0);
    p.CurrentX = x0;
    p.CurrentY = y0;
    p.DefinirGras(true);
    p.ForeColor = 0;
    p.Imprimer(" " + r, false);
    p.DefinirGras(false);
}

// In 8-point italics, its bottom on the bottom of the surrounding line.
void ImprimerPetit(const QString& r)
{
    auto& p = Printer();
    const int s = TailleEntiere();
    const double y0 = p.CurrentY;
    // Measured at the surrounding size, so before the change to 8 points. With heights of 5 and 3
    // and the pen at 100, the bottom is 105 and the small text starts at 102.
    const double bas = y0 + p.TextHeight(r);
    p.DefinirTaillePolice(8);
    p.CurrentY = bas - p.TextHeight(r);
    p.DefinirItalique(true);
    p.Imprimer(r, false);
    p.DefinirItalique(false);
    p.DefinirTaillePolice(s);
    // The height goes back to the line's own, while CurrentX stays after the text so that the next
    // run follows it.
    p.CurrentY = y0;
}

void ImprimerCaractereSymbole(const QString& c)
{
    auto& p = Printer();
    const QFont police = p.police;
    const int s = TailleEntiere();
    const double y0 = p.CurrentY;
    const double bas = y0 + p.TextHeight(c);
    p.DefinirTaillePolice(8);
    p.DefinirNomPolice("Symbol");
    p.CurrentY = bas - p.TextHeight(c);
    p.Imprimer(plateforme::TexteSymbole(c), false);
    // The whole font comes back first, family and style included, then the rounded size is laid
    // over it.
    p.DefinirPolice(police);
    p.DefinirTaillePolice(s);
    p.CurrentY = y0;
}

// Goes to the next multiple of 12 strictly beyond the pen, by inverting the formula of
// PositionColonne: column 30.4 leads to 36, and exactly 36 leads to 48.
void Tabuler()
{
    const double k = (Printer().CurrentX - cadreReglages[1]) / uniteImpression - 1;
    // A unit of 0 makes the division infinite or NaN; the pen then stays where it is.
    if (!std::isfinite(k)) return;
    const double cible = (std::floor(k / 12) + 1) * 12;
    AllerColonne(static_cast<int16_t>(std::clamp(cible, -32768.0, 32767.0)));
}

} // namespace

// Column 0 lies one unit inside the left edge of cadreReglages. With that edge at 10 and a unit of
// 2, column 5 is at 10 + 10 + 2 = 22. The grid follows the frame, so cadreReglages must be set
// before columns are used.
int32_t PositionColonne(int16_t colonne)
{
    const double x = colonne * uniteImpression + cadreReglages[1] + uniteImpression;
    if (!std::isfinite(x)) return 0;
    // Limited before the cast, because converting a double outside the int32_t range is undefined.
    return static_cast<int32_t>(std::clamp(std::nearbyint(x), -2147483648.0, 2147483647.0));
}

namespace {
// Where the last column change put the pen, and whether a number was printed since; both on the
// sheet they were noted on only.
double colonneX = -1, colonneY = -HUGE_VAL;
// Set by ImprimerNombreAligne and used up by the next AllerColonne, which clears it whether or not
// the pen had to be pushed.
bool apresNombre = false;
// The same pen height recurs on later sheets, so a match of CurrentY alone would not prove that it
// is still the same line.
qint64 feuilleColonne = -1, feuilleNombre = -1;
} // namespace

// Wraps at spaces, from column 0 up to droite; runs of spaces count as one. A single word wider
// than the line is printed whole on its own line. Empty text prints nothing.
void ImprimerTexteCoupe(const QString& texte, double droite)
{
    if (impressionAnnulee) return;
    auto& p = Printer();
    QString ligne;
    auto imprimer = [&] {
        AllerColonne(0);
        p.Imprimer(ligne, true);
        ligne.clear();
    };
    for (const QString& mot : texte.split(' ', Qt::SkipEmptyParts)) {
        const QString essai = ligne.isEmpty() ? mot : ligne + ' ' + mot;
        // The pen must stand at column 0 here, since the test below adds the width of the trial
        // line to CurrentX.
        AllerColonne(0);
        if (!ligne.isEmpty() && p.CurrentX + p.TextWidth(essai) > droite) imprimer();
        // Built again rather than taken from essai: imprimer may just have emptied ligne, and the
        // word then starts a new line.
        ligne = ligne.isEmpty() ? mot : ligne + ' ' + mot;
    }
    if (!ligne.isEmpty()) imprimer();
}

// Changes CurrentX and leaves the height alone. If a number ended at 50 and a space is 1 wide, a
// column at 48 is moved to 51.
void AllerColonne(int16_t colonne)
{
    if (impressionAnnulee) return;
    auto& p = Printer();
    p.CurrentX = PositionColonne(colonne);
    // After a number, however wide, the next column on its line starts after it, not over it.
    if (apresNombre && feuilleNombre == p.NumeroFeuille() && p.FinTexteY == p.CurrentY)
        p.CurrentX = std::max(p.CurrentX, p.FinTexteX + p.TextWidth(" "));
    apresNombre = false;
    // The position after any push is noted, so that ImprimerNombreAligne can recognise a pen that
    // has not moved since.
    colonneX = p.CurrentX;
    colonneY = p.CurrentY;
    feuilleColonne = p.NumeroFeuille();
    plateforme::PatienterEvenements();
}

void ImprimerGras(const QVariant& valeur)
{
    if (impressionAnnulee) return;
    auto& p = Printer();
    const bool gras = p.police.bold();
    p.DefinirGras(true);
    p.Imprimer(TexteValeur(valeur), false);
    p.DefinirGras(gras);
}

void ImprimerSymbole(const QString& texte)
{
    if (impressionAnnulee) return;
    auto& p = Printer();
    const int s = TailleEntiere();
    p.DefinirTaillePolice(s - 1);
    p.DefinirNomPolice("Symbol");
    p.Imprimer(plateforme::TexteSymbole(texte), false);
    // The face becomes policeTrace whatever it was before, so a caller using another one must set
    // it again.
    p.DefinirNomPolice(policeTrace);
    p.DefinirTaillePolice(s);
}

// Right-aligns the integer part four spaces beyond the pen and lets the decimals follow, so the
// separators of a column line up. With the pen at 100 and four spaces worth 8, a part 5 wide
// starts at 103. One 12 wide would start at 96, unless gauche or earlier text holds it further
// right.
void ImprimerNombreAligne(const QVariant& valeur, double gauche)
{
    if (impressionAnnulee) return;
    auto& p = Printer();
    const double quatreEspaces = p.TextWidth("    ");
    // A number too wide for its column starts after the text before the column, never over it.
    if (feuilleColonne == p.NumeroFeuille() && p.CurrentX == colonneX && p.CurrentY == colonneY && p.FinTexteY == p.CurrentY)
        gauche = std::max(gauche, p.FinTexteX + p.TextWidth(" "));
    auto aligner = [&](const QString& entier) {
        p.CurrentX = std::max(p.CurrentX + quatreEspaces - p.TextWidth(entier), gauche);
        p.Imprimer(entier, false);
        apresNombre = true;
        feuilleNombre = p.NumeroFeuille();
    };
    if (valeur.typeId() == QMetaType::QString) {
        // A string is placed in one piece: its last character, not its separator, ends at the
        // alignment point.
        aligner(valeur.toString());
    } else {
        const double v = valeur.toDouble();
        // A value that could not be computed leaves its cell blank.
        if (!std::isfinite(v)) return;
        double a = std::fabs(v);
        // Past the digits a Double keeps, its own general form; never a clipped value.
        if (a >= 1e15) {
            aligner(FormaterNombre(v, QString()));
            plateforme::PatienterEvenements();
            return;
        }
        // Rounded to the two decimals printed first, as the display patterns round (18,525 gives
        // 18,53): split first, the decimals alone would round from 0,524999...
        bool lu = false;
        // Formatted and read back through the locale; if the text cannot be read, the unrounded
        // value is kept.
        const double arrondi = QLocale().toDouble(FormaterNombre(a, "0.00"), &lu);
        if (lu) a = arrondi;
        double e = std::floor(a);
        double f = a - std::floor(a);
        // Carry for a value left unrounded: 4.997 would give 4 and a fraction that rounds to 1, so
        // it becomes 5 with no decimals.
        if (1 - f <= 0.005) {
            e += 1;
            f = 0;
        }
        QString s = FormaterNombre(e, "##0");
        // The sign comes from v, because the integer part may be zero: -0.3 prints "-0" followed
        // by its decimals.
        if (v < 0) s.prepend('-');
        aligner(s);
        if (f >= 0.005) p.Imprimer(FormaterNombre(f, ".00"), false);
    }
    plateforme::PatienterEvenements();
}

// The figure ends at the pen and the suffix starts there. Rounding is done on the magnitude:
// -12.346 gives floor(1234.6 + 0.5) / 100 = 12.35, then the minus sign is put back.
void ImprimerPourcentageXL(double pourcentage)
{
    if (!std::isfinite(pourcentage)) return;
    auto& p = Printer();
    const double r = std::floor(std::fabs(pourcentage) * 100 + 0.5) / 100;
    QString s = FormaterNombre(r, "###0.00");
    if (pourcentage < 0) s.prepend('-');
    p.CurrentX -= p.TextWidth(s);
    p.DefinirGras(true);
    p.Imprimer(s, false);
    p.DefinirGras(false);
    p.Imprimer(" % XL", false);
}

void ImprimerUnite(const QString& uniteSymbole, const QString& uniteTexte, int16_t colonne)
{
    AllerColonne(colonne);
    ImprimerSymbole(uniteSymbole);
    Printer().Imprimer(uniteTexte, false);
}

namespace {
// A null valeurHT drops the second value and its unit altogether, whereas a value of zero leaves a
// blank cell with its unit still printed.
void ImprimerLigne(int16_t colonne, const QString& libelle, double valeurBT, const double* valeurHT,
                   double pourcentage, const QString& uniteSymbole, const QString& uniteTexte)
{
    auto& p = Printer();
    AllerColonne(colonne);
    p.DefinirItalique(true);
    p.Imprimer(libelle, false);
    p.DefinirItalique(false);
    AllerColonne(95);
    p.DefinirGras(true);
    if (valeurBT != 0) ImprimerNombreAligne(valeurBT);
    p.DefinirGras(false);
    ImprimerUnite(uniteSymbole, uniteTexte, 105);
    if (valeurHT) {
        AllerColonne(123);
        p.DefinirGras(true);
        if (*valeurHT != 0) ImprimerNombreAligne(*valeurHT);
        p.DefinirGras(false);
        ImprimerUnite(uniteSymbole, uniteTexte, 133);
    }
    AllerColonne(158);
    if (pourcentage != 0) ImprimerPourcentageXL(pourcentage);
    p.Imprimer(QString(), true);
}
} // namespace

void ImprimerLigneReglage(int16_t colonne, const QString& libelle, double valeurBT, double valeurHT,
                          double pourcentage, const QString& uniteSymbole, const QString& uniteTexte)
{
    ImprimerLigne(colonne, libelle, valeurBT, &valeurHT, pourcentage, uniteSymbole, uniteTexte);
}

void ImprimerLigneReglageSansHT(int16_t colonne, const QString& libelle, double valeur, const QString& uniteSymbole,
                                const QString& uniteTexte)
{
    ImprimerLigne(colonne, libelle, valeur, nullptr, 0, uniteSymbole, uniteTexte);
}

void ImprimerLigneFormule(int16_t colonne, const QString& libelle, const QString& formule)
{
    SauterDemiInterligne();
    AllerColonne(colonne);
    ImprimerGras(libelle);
    AllerColonne(60);
    ImprimerTexteBalise(formule);
}

// "~" opens a boxed value, "\" a small comment, and "#" inside a comment turns the next character
// into Symbol. "~12\R#W max" gives 12 in a box, a tab, small "R", Symbol "W" and small " max".
// Text without an opening mark starts as a boxed value.
void ImprimerTexteBalise(const QString& texte)
{
    enum Etat { Debut, ApresTilde, ApresBarre, Encadre, Petit, ApresDiese };
    Etat etat = Debut;
    QString run;
    // The state selects the drawing routine, so this must run before etat moves on to the next
    // run.
    auto imprimer = [&] {
        if (etat == Encadre) ImprimerEncadre(run);
        else if (etat == Petit) ImprimerPetit(run);
        else if (etat == ApresDiese) ImprimerCaractereSymbole(run);
        run.clear();
    };
    for (const QChar c : texte) {
        const bool tilde = c == '~', barre = c == '\\', diese = c == '#';
        switch (etat) {
        case Debut:
            if (tilde) etat = ApresTilde;
            else if (barre) etat = ApresBarre;
            else { run = c; etat = Encadre; }
            break;
        case ApresTilde:
            // A value left empty is still a value: the comment after it is no part of it.
            etat = Encadre;
            if (barre) {
                imprimer();
                Tabuler();
                etat = ApresBarre;
            } else {
                run = c;
            }
            break;
        case ApresBarre:
            // The first character after "\" is taken literally, even if it is a mark.
            run = c;
            etat = Petit;
            break;
        case Encadre:
        case Petit:
            if (tilde || barre) {
                imprimer();
                Tabuler();
                etat = tilde ? ApresTilde : ApresBarre;
            } else if (diese && etat == Petit) {
                imprimer();
                etat = ApresDiese;
            } else {
                run += c;
            }
            break;
        case ApresDiese:
            run = c;
            // A doubled "#" is not drawn here: it stays in run as an ordinary character of the
            // small text.
            if (!diese) imprimer();
            etat = Petit;
            break;
        }
    }
    if (etat == Encadre || etat == Petit || etat == ApresDiese) imprimer();
    // Ends the row even for empty text, and counts it as one progress step.
    Printer().Imprimer(QString(), true);
    AvancerProgression(1);
}

void SauterDemiInterligne()
{
    plateforme::PatienterEvenements();
    auto& p = Printer();
    // Two fifths of a line: 2 for a line height of 5.
    p.CurrentY += p.TextHeight(" ") / 2.5;
}

void ImprimerSousTitre(const QString& texte)
{
    auto& p = Printer();
    p.DefinirItalique(true);
    AllerColonne(0);
    p.Imprimer(texte, true);
    p.DefinirItalique(false);
}
