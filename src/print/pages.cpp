// Page layout, page frames, the two report headers and the passage from one page to the next.
#include "relays/modeles.h"
#include "data/etat.h"
#include "etude/etat_ligne.h"
#include "plateforme/ecran.h"
#include "plateforme/imprimante.h"
#include "print/impression.h"
#include "etude/etat.h"
#include <QDateTime>
#include <QLocale>
#include <cmath>

#include "plot/etat.h"

using plateforme::Printer;

namespace {

constexpr int32_t ROUGE = 255;

// A Cadre holds left, top, width and height at indices 1 to 4; index 0 is filled with 0.
double Bas(const Cadre& c) { return c[2] + c[4]; }

// Whole millimetres, halves to even, then halved toward zero.
double DemiEntier(double v)
{
    if (!std::isfinite(v)) return 0;
    // A difference of 23 gives 11, and -7 gives -3: text wider than its cell is still centred,
    // sticking out on both sides.
    return std::trunc(std::nearbyint(v) / 2);
}

QString DateHeure()
{
    const QLocale l;
    // Read once, so that date and time belong to the same instant even around midnight.
    const QDateTime t = QDateTime::currentDateTime();
    return l.toString(t.date(), QLocale::ShortFormat) + " - " + l.toString(t.time(), QLocale::ShortFormat);
}

// Emblem, name column and date of both headers (steps shared by the two headers).
void ImprimerNomEtDate(double& x0, double& x1, double& y1)
{
    auto& p = Printer();
    const double u = uniteImpression;
    const double T = cadreEnTete[2], H = cadreEnTete[4];
    p.DefinirTaillePolice(25);
    p.DefinirGras(true);
    ImprimerLogo();
    // ImprimerLogo leaves the pen at the emblem's top right corner, which becomes the left edge of
    // the name cell. x0, x1 and y1 go back to the header, which passes them to ImprimerDate for
    // the space under the name.
    x0 = p.CurrentX;
    p.CurrentX = x0 + u;
    p.Imprimer("MORVELINE", false);
    x1 = p.CurrentX + u;
    // The height of one line at 25 points, so it has to be taken before the size is reduced.
    y1 = T + p.TextHeight(" ");
    p.Ligne(x0, T, x0, T + H, 0);
    p.Ligne(x0, y1, x1, y1, 0);
    p.Ligne(x1, T, x1, T + H, 0);
}

void ImprimerDate(double x0, double x1, double y1)
{
    auto& p = Printer();
    p.DefinirTaillePolice(10);
    p.DefinirGras(false);
    p.CurrentY = y1 + uniteImpression;
    const QString texte = DateHeure();
    // Measured after the change to 10 points and plain weight; an earlier width would put the date
    // off centre.
    p.CurrentX = x0 + DemiEntier(x1 - x0 - p.TextWidth(texte));
    p.Imprimer(texte, false);
}

// Right-aligned one unit inside the header frame. Bold and italics are inherited: the study header
// turns them off first, the superposition header turns them on.
void ImprimerNumeroPage()
{
    auto& p = Printer();
    p.DefinirTaillePolice(25);
    const QString n = QString::number(numeroPage);
    p.CurrentY = cadreEnTete[2];
    p.CurrentX = cadreEnTete[1] + cadreEnTete[3] - uniteImpression - p.TextWidth(n);
    p.Imprimer(n, true);
}

// Bold may still be on when this returns; the next call clears it before its label, while the
// colour is put back to black here.
void ImprimerLignePoste(double x, const QString& libelle, const QString& nom, bool extremiteRelais)
{
    auto& p = Printer();
    p.CurrentX = x;
    p.DefinirGras(false);
    p.Imprimer(libelle, false);
    if (extremiteRelais) {
        p.DefinirGras(true);
        p.ForeColor = ROUGE;
    }
    // Columns are counted from cadreReglages, not from the header frame, so the page layout must
    // have been computed first.
    AllerColonne(90);
    p.Imprimer(nom.toUpper(), true);
    p.ForeColor = 0;
}

} // namespace

// The width of 13 spaces at 10 points, rounded to a whole number. It is measured on the first call
// and kept until margeCalculeeEtude is set to 0 again, so the printer's font and scale must be
// ready by then.
int16_t MargeGauche()
{
    if (margeCalculeeEtude == 0) {
        margeCalculeeEtude = -1;
        auto& p = Printer();
        const double taille = std::nearbyint(p.police.pointSizeF());
        p.DefinirTaillePolice(10);
        margeGaucheEtude = static_cast<int16_t>(std::nearbyint(13 * p.TextWidth(" ")));
        p.DefinirTaillePolice(taille);
    }
    return margeGaucheEtude;
}

// Integer division: a left margin of 29 gives 14.
int16_t MargeHaute() { return static_cast<int16_t>(MargeGauche() / 2); }

// Printer scale, header frame and page frame shared by both reports.
static void CalculerCadrePageEtEnTete()
{
    auto& p = Printer();
    const double u = uniteImpression;
    const double M = MargeGauche(), N = MargeHaute();
    const double sx = p.ScaleLeft(), sy = p.ScaleTop(), sw = p.ScaleWidth(), sh = p.ScaleHeight();
    p.DefinirTaillePolice(13);
    const double t13 = p.TextHeight(" ");
    // The right margin is half the left one: on a width of 210 with M = 20, the frame starts at
    // 20, is 180 wide and leaves 10.
    cadrePage = {0, sx + M, sy + N, sw - 1.5 * M, sh - 2 * N};
    // Room for three lines at 13 points, as many as the study header has substations, with one
    // unit above and below.
    cadreEnTete = {0, cadrePage[1] + u, cadrePage[2] + u, cadrePage[3] - 2 * u, 3 * t13 + 2 * u};
}

// Frames are stacked downwards, each placed from the bottom of an earlier one, so the order of the
// assignments matters. cadreLigne and fenetreTraceImprimee start at the same height and occupy the
// same space.
void CalculerMiseEnPageEtude()
{
    const double u = uniteImpression;
    CalculerCadrePageEtEnTete();
    const double x = cadreEnTete[1], w = cadreEnTete[3];
    cadreTitreProtection = {0, x, Bas(cadreEnTete) + u, w, 15};
    // A square window, set in by 25 on both sides of the header's width.
    fenetreTraceImprimee = {0, x + 25, Bas(cadreTitreProtection) + u, w - 50, w - 50};
    // Takes the height left on the page: the 13 units are the 12 of spacing above this frame and
    // one below it.
    cadreDiagnostics = {0, x, Bas(fenetreTraceImprimee) + 9 * u, w,
                        cadrePage[4] - cadreEnTete[4] - cadreTitreProtection[4] - fenetreTraceImprimee[4] - 13 * u};
    cadreLigne = {0, x, Bas(cadreTitreProtection) + u, w, 115};
    cadreReglages = {0, x, Bas(cadreLigne) + u, w,
                     cadrePage[4] - cadreLigne[4] - cadreEnTete[4] - cadreTitreProtection[4] - 5 * u};
    cadreReglagesPleinePage = {0, x, Bas(cadreTitreProtection) + u, w,
                               cadrePage[4] - cadreEnTete[4] - cadreTitreProtection[4] - 5 * u};
}

// Sets the frames that the superposition report uses; cadreTitreProtection and cadreLigne keep
// their former values.
void CalculerMiseEnPageSuperposition()
{
    const double u = uniteImpression;
    CalculerCadrePageEtEnTete();
    const double x = cadreEnTete[1], w = cadreEnTete[3];
    fenetreTraceImprimee = {0, x, Bas(cadreEnTete) + u, w, w};
    cadreReglages = {0, x, Bas(fenetreTraceImprimee) + u, w,
                     cadrePage[4] - cadreEnTete[4] - fenetreTraceImprimee[4] - 3 * u};
}

// The lines take the DrawWidth in force, so callers set it beforehand and put it back to 1.
void ImprimerRectangle(const Cadre& cadre)
{
    if (impressionAnnulee) return;
    auto& p = Printer();
    const double x = cadre[1], y = cadre[2], w = cadre[3], h = cadre[4];
    p.Ligne(x, y, x + w, y);
    p.Ligne(x + w, y, x + w, y + h);
    p.Ligne(x + w, y + h, x, y + h);
    p.Ligne(x, y + h, x, y);
}

void ImprimerLogo()
{
    if (impressionAnnulee) return;
    auto& p = Printer();
    const double L = cadreEnTete[1], T = cadreEnTete[2], H = cadreEnTete[4];
    const double pi = 3.14159265358979;
    // Two arches over a ground line and a mast: a line leaving its substation.
    const double r = H / 4, base = T + H * 0.78;
    // The proportions follow the header height. For H = 20 the arches have radius 5 and centres at
    // 6 and 14, so they span 1 to 11 and 9 to 19 and overlap in the middle.
    p.Arc(L + H * 0.30, base, r, 0, 0, pi);
    p.Arc(L + H * 0.70, base, r, 0, 0, pi);
    p.Arc(L + H * 0.50, T + H * 0.30, H / 8, 0, pi, 2 * pi);
    p.Ligne(L + H * 0.08, base, L + H * 0.92, base, 0);
    p.Ligne(L + H * 0.50, T + H * 0.12, L + H * 0.50, base, 0);
    // ImprimerNomEtDate reads this position as the start of the name cell.
    p.CurrentX = L + H;
    p.CurrentY = T;
}

void ImprimerEnTete()
{
    if (impressionAnnulee) return;
    auto& p = Printer();
    const double u = uniteImpression;
    double x0 = 0, x1 = 0, y1 = 0;
    ImprimerNomEtDate(x0, x1, y1);

    p.DefinirTaillePolice(13);
    p.CurrentY = cadreEnTete[2] + u;
    ImprimerLignePoste(x1 + u, "Poste A :", nomPoste, positionProtection == 0);
    ImprimerLignePoste(x1 + u, "Poste B:  ", nomDepart, positionProtection == 1);
    if (!nomPiquage.isEmpty()) ImprimerLignePoste(x1 + u, "Poste C:  ", nomPiquage, positionProtection == 2);

    ImprimerDate(x0, x1, y1);

    p.DefinirGras(true);
    p.DefinirItalique(true);
    // The range test protects the array index; other type codes start from an empty title.
    QString titre = typeProtection >= 1 && typeProtection <= 12 ? nomsProtections[typeProtection] : QString();
    // A title supplied by the model replaces the one from the table.
    if (auto propre = Modele(typeProtection).titreEnTete) titre = propre();
    titre += QStringLiteral("  n°  ") + QString::number(idNumero);
    p.DefinirTaillePolice(25);
    // Centred on the width in bold italics at 25 points, so style and size must be set before this
    // line.
    p.CurrentX = cadreTitreProtection[1] + DemiEntier(cadreTitreProtection[3] - p.TextWidth(titre));
    p.CurrentY = cadreTitreProtection[2] + u;
    p.Imprimer(titre, true);

    p.DefinirItalique(false);
    p.DefinirGras(false);
    ImprimerNumeroPage();
}

void ImprimerEnTeteSuperposition()
{
    if (impressionAnnulee) return;
    auto& p = Printer();
    const double u = uniteImpression;
    double x0 = 0, x1 = 0, y1 = 0;
    ImprimerNomEtDate(x0, x1, y1);

    p.DefinirTaillePolice(13);
    p.CurrentX = x1 + u;
    p.CurrentY = cadreEnTete[2] + u;
    p.DefinirGras(false);
    // An empty line moves the text down to the header's second row.
    p.Imprimer(QString(), true);
    p.CurrentX = x1 + u;
    p.Imprimer("   Superposition de deux reglages", false);

    ImprimerDate(x0, x1, y1);

    p.DefinirGras(true);
    p.DefinirItalique(true);
    ImprimerNumeroPage();
}

// The header comes last and leaves its own font and pen position, so whatever prints next must set
// both.
void ImprimerCadrePage()
{
    if (impressionAnnulee) return;
    auto& p = Printer();
    p.DrawWidth = 4;
    ImprimerRectangle(cadrePage);
    p.DrawWidth = 1;
    ImprimerRectangle(cadreEnTete);
    ImprimerRectangle(cadreTitreProtection);
    ImprimerEnTete();
}

void ImprimerCadrePageSuperposition()
{
    if (impressionAnnulee) return;
    auto& p = Printer();
    p.DrawWidth = 4;
    ImprimerRectangle(cadrePage);
    p.DrawWidth = 1;
    ImprimerRectangle(cadreEnTete);
    ImprimerEnTeteSuperposition();
}

// Counts pages even when they are not selected, and starts a sheet only if a selected page came
// before. With pages 1 and 3 chosen, the first call goes to 2 and stops; the second goes to 3 and
// ejects page 1. With page 2 alone, no sheet is ejected, as the first is still blank.
void PasserPageSuivante()
{
    if (impressionAnnulee) return;
    // Must come before the increment, because PageAImprimer judges the current numeroPage.
    pageUtilisee = pageUtilisee || PageAImprimer();
    numeroPage = static_cast<int16_t>(numeroPage + 1);
    if (!PageAImprimer()) return;
    if (pageUtilisee) Printer().NouvellePage();
    pageUtilisee = false;
    ImprimerCadrePage();
}
