// The two print jobs: the study report and the superposition report, copy by copy.
#include "data/etat.h"
#include "data/tableligne.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/imprimante.h"
#include "print/impression.h"
#include "etude/etat_superposition.h"
#include "relays/modeles.h"
#include "etude/etat.h"
#include <QFileInfo>

#include "plot/etat.h"

using plateforme::Printer;

namespace {

constexpr int32_t BLANC = 0xFFFFFF;
constexpr int32_t ROUGE = 255;

// The relay models' report pages, by type code; a model not built yet prints none.
void ImprimerReglagesModele(int32_t type) { AppelerModele(Modele(type).imprimerReglages); }
void ImprimerSuperpositionModele(int32_t type, int poste) { AppelerModelePoste(Modele(type).imprimerSuperposition, poste); }

// Printer font, millimetre scale and the copy count; false when nothing is to be printed.
bool PreparerTravail(int& copies)
{
    if (impressionAnnulee) return false;
    auto& p = Printer();
    p.DefinirNomPolice(policeTrace);
    p.EchelleMillimetres();
    // The corrected count is written back to nombreCopies: 0 becomes 1, and values above 999
    // become 999.
    if (nombreCopies == 0) nombreCopies = 1;
    if (nombreCopies > 999) nombreCopies = 999;
    copies = nombreCopies;
    return true;
}

// Erases what the plot replay drew outside its window, before the frames go on.
void MasquerHorsFenetre()
{
    auto& p = Printer();
    const double sx = p.ScaleLeft(), sy = p.ScaleTop(), sw = p.ScaleWidth(), sh = p.ScaleHeight();
    const double gauche = fenetreTraceImprimee[1], haut = fenetreTraceImprimee[2];
    const double droite = gauche + fenetreTraceImprimee[3], bas = haut + fenetreTraceImprimee[4];
    // Four white filled strips, above, below, left and right of the window. They run the full
    // width or height of the page, so they overlap at the corners.
    p.Boite(sx, sy, sx + sw, haut, BLANC, true);
    p.Boite(sx, bas, sx + sw, sy + sh, BLANC, true);
    p.Boite(sx, sy, gauche, sy + sh, BLANC, true);
    p.Boite(droite, sy, sx + sw, sy + sh, BLANC, true);
}

// Drawn after the masking, whose strips reach right up to the window's edge and would cover part
// of this line.
void EncadrerFenetreTrace()
{
    auto& p = Printer();
    p.DrawWidth = 3;
    ImprimerRectangle(fenetreTraceImprimee);
    p.DrawWidth = 1;
}

void TerminerCopie()
{
    auto& p = Printer();
    // An abandoned document still goes through FinDocument, so both outcomes end the same way.
    if (impressionAnnulee) p.AbandonnerDocument();
    p.FinDocument();
}

// Without a printer the documents are files: the user is told where they are.
// A file that could not be written is said too, with its full path.
void SignalerFichiers(qsizetype avant, qsizetype echecsAvant)
{
    // These lists keep growing from job to job. The sizes noted before the job separate its own
    // entries: with avant = 2 and four files, entries 2 and 3 are reported.
    const QStringList& fichiers = Printer().FichiersEcrits();
    const QStringList& echecs = Printer().FichiersEnEchec();
    QStringList textes;
    if (fichiers.size() > avant) {
        QStringList noms;
        for (qsizetype i = avant; i < fichiers.size(); ++i) noms << QFileInfo(fichiers.at(i)).fileName();
        textes << (noms.size() == 1
                       ? QStringLiteral("Le document a été enregistré dans le fichier ") + noms.first()
                       : QStringLiteral("Les documents ont été enregistrés dans les fichiers :\n") + noms.join('\n'));
    }
    if (echecs.size() > echecsAvant) {
        const QStringList perdus = echecs.mid(echecsAvant);
        // The system's reasons first, each once, as sentences.
        QStringList causes;
        // Skips the same number of entries as for the failed files, which relies on both lists
        // being filled in step.
        for (const QString& c : Printer().CausesEchecs().mid(echecsAvant))
            if (!c.isEmpty() && !causes.contains(c)) causes << c;
        // Turns a reason into a sentence: "disque plein" becomes "Disque plein."
        for (const QString& c : causes) textes << c.left(1).toUpper() + c.mid(1) + '.';
        textes << (perdus.size() == 1
                       ? QStringLiteral("Le document n'a pas pu être enregistré dans le fichier ") + perdus.first()
                       : QStringLiteral("Les documents n'ont pas pu être enregistrés dans les fichiers :\n") +
                             perdus.join('\n'));
    }
    if (!textes.isEmpty()) plateforme::BoiteMessage(textes.join('\n'), QStringLiteral("MORVELINE : impression"));
}

QString TexteCasReport()
{
    switch (modeReport) {
    case 0: return QStringLiteral("report de charge triphase");
    case 1: return QStringLiteral("report de charge monophase");
    case 2: return QStringLiteral("transit maximal sans report");
    default: return QString();
    }
}

void ImprimerIdentitePoste(const QString& poste, const QString& depart, const QString& piquage,
                           const QString& protection, int16_t position)
{
    auto& p = Printer();
    // Bold and colour are set for each line, so nothing carries over from the one before. The last
    // call, for the protection, leaves plain black text for what follows.
    auto ligne = [&](const QString& libelle, const QString& nom, bool relais) {
        p.DefinirGras(relais);
        p.ForeColor = relais ? ROUGE : 0;
        AllerColonne(50);
        p.Imprimer(libelle, false);
        AllerColonne(100);
        p.Imprimer(nom, true);
    };
    ligne("Poste A :", poste, position == 0);
    ligne("Poste B :", depart, position == 1);
    if (!piquage.isEmpty()) ligne("poste C :", piquage, position == 2);
    ligne("Protection :", protection, false);
}

// A poste whose load current gives its line no load area: said under its identity.
void ImprimerSansZonePoste(int poste)
{
    // Indexed directly by substation number, 1 or 2 in the calls below. An empty entry means there
    // is nothing to report.
    const QString& texte = texteSansZonePoste[poste];
    if (texte.isEmpty()) return;
    auto& p = Printer();
    p.DefinirGras(false);
    p.ForeColor = 0;
    ImprimerTexteCoupe(QStringLiteral("Poste ") + QString::number(poste) + QStringLiteral(" : ") + texte + suiteSansZoneTransit, cadreReglages[1] + cadreReglages[3] - uniteImpression);
}

// Fills cadreReglages from one unit below its top, with one block per substation. Column positions
// come from the same frame, so it must still be the one for page 1.
void ImprimerIdentites()
{
    auto& p = Printer();
    p.DefinirTaillePolice(10);
    p.DefinirGras(false);
    p.ForeColor = 0;
    p.CurrentY = cadreReglages[2] + uniteImpression;
    AllerColonne(0);
    p.Imprimer("   la protection se trouve placee au poste indique en caracteres gras:", true);
    p.Imprimer(QString(), true);
    AllerColonne(0);
    p.Imprimer("   protection 1", true);
    p.Imprimer(QString(), true);
    ImprimerIdentitePoste(nomPoste1, nomDepart1, nomPiquage1, nomProtection1, PositionProtectionPoste(1));
    ImprimerSansZonePoste(1);
    p.Imprimer(QString(), true);
    p.Imprimer(QString(), true);
    ImprimerIdentitePoste(nomPoste2, nomDepart2, nomPiquage2, nomProtection2, PositionProtectionPoste(2));
    ImprimerSansZonePoste(2);
    p.Imprimer(QString(), true);
}

} // namespace

void ImprimerEtude()
{
    int copies = 0;
    if (!PreparerTravail(copies)) return;
    auto& p = Printer();
    // Noted before the first copy, so that the message at the end covers all copies of this job
    // and no earlier one.
    const qsizetype avant = p.FichiersEcrits().size(), echecsAvant = p.FichiersEnEchec().size();
    for (int copie = 1; copie <= copies && !impressionAnnulee; ++copie) {
        // Each copy is a document of its own and starts again at page 1 with an unused sheet.
        numeroPage = 1;
        pageUtilisee = false;
        CalculerMiseEnPageEtude();
        if (PageAImprimer()) {
            DemarrerProgression(100, "Page 1 : trace");
            ImprimerTrace();
            MasquerHorsFenetre();
            EncadrerFenetreTrace();
            ImprimerCadrePage();
            // Set after the header, which moves the pen and changes the font. The position is
            // fixed in millimetres and does not follow the frames.
            p.CurrentX = 80;
            p.CurrentY = 175;
            p.DefinirTaillePolice(10);
            p.DefinirNomPolice("Arial");
            // The study's own load-transfer case, whether or not one was clicked.
            p.Imprimer(TexteCasReport(), true);
        }
        // Outside the page 1 test, so the model's routine is called even when page 1 is not
        // selected.
        if (!impressionAnnulee) ImprimerReglagesModele(typeProtection);
        // Also reached after a cancellation during the copy, so that the open document is
        // abandoned and closed.
        TerminerCopie();
    }
    ArreterProgression();
    SignalerFichiers(avant, echecsAvant);
}

void ImprimerEtudeSuperposition()
{
    int copies = 0;
    if (!PreparerTravail(copies)) return;
    auto& p = Printer();
    const double u = uniteImpression;
    const qsizetype avant = p.FichiersEcrits().size(), echecsAvant = p.FichiersEnEchec().size();
    for (int copie = 1; copie <= copies && !impressionAnnulee; ++copie) {
        numeroPage = 1;
        pageUtilisee = false;
        // Computed again for each copy, because the second page replaces cadreReglages with its
        // own two frames.
        CalculerMiseEnPageSuperposition();
        if (PageAImprimer()) {
            DemarrerProgression(100, "Page 1 : trace");
            ImprimerTraceSuperposition();
            MasquerHorsFenetre();
            EncadrerFenetreTrace();
            ImprimerCadrePageSuperposition();
            if (!impressionAnnulee) {
                ImprimerIdentites();
                ImprimerRectangle(cadreReglages);
            }
            // Inside the test: when page 1 is left out, the second page goes straight onto the
            // first sheet.
            p.NouvellePage();
        }
        // Set directly, without PasserPageSuivante, which would draw the study report's frames.
        // The header below prints this number.
        numeroPage = 2;
        const double y1 = cadrePage[2] + cadreEnTete[4] + 2 * u;
        // About half the height below the header. With a page height of 270, y1 = 40 and u = 1,
        // this is 229 / 2 + 2 = 116.5; the second frame then starts at 157.5 and is 117.5 high.
        const double h1 = (cadrePage[4] - y1 - u) / 2 + 2 * u;
        // The column grid hangs on this frame, so it must be in place before the header and the
        // model's rows are printed.
        cadreReglages = {0, cadreEnTete[1], y1, cadreEnTete[3], h1};
        p.DefinirNomPolice(policeTrace);
        p.EchelleMillimetres();
        ImprimerCadrePageSuperposition();
        p.DefinirTaillePolice(10);
        p.DefinirGras(true);
        ImprimerRectangle(cadreReglages);
        if (!impressionAnnulee) {
            p.CurrentX = cadreReglages[1];
            p.CurrentY = y1 + u;
            p.Imprimer("REGLAGES DU POSTE 1:", true);
            ImprimerSuperpositionModele(typeProtectionPoste1, 1);
            // Font, scale, size and weight are set again, so the second half does not depend on
            // what the first model left behind.
            p.DefinirNomPolice(policeTrace);
            p.EchelleMillimetres();
            p.DefinirTaillePolice(10);
            p.DefinirGras(true);
            // Moves the frame to the lower half before the second model is called; left edge and
            // width stay, so the columns of both halves line up.
            cadreReglages[2] = y1 + h1 + u;
            cadreReglages[4] = h1 + u;
            ImprimerRectangle(cadreReglages);
            p.CurrentX = cadreReglages[1];
            p.CurrentY = cadreReglages[2] + u;
            p.Imprimer("REGLAGES DU POSTE 2:", true);
            ImprimerSuperpositionModele(typeProtectionPoste2, 2);
        }
        TerminerCopie();
    }
    ArreterProgression();
    SignalerFichiers(avant, echecsAvant);
}
