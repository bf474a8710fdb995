// Diagnostics box of page 1: the failed setting checks of the relay with their limits.
#include "print/diagnostics.h"
#include "data/reglagesmodeles.h"
#include "data/etat.h"
#include "data/tableligne.h"
#include "plateforme/format.h"
#include "plateforme/imprimante.h"
#include "print/impression.h"
#include "print/textesdiagnostics.h"

#include "etude/etat_ligne.h"
#include "plot/etat.h"
#include "relays/modeles.h"

using plateforme::Printer;

std::vector<int> SlotsDiagnosticsModele(int32_t type)
{
    auto plage = [](int premier, int dernier) {
        std::vector<int> l;
        for (int i = premier; i <= dernier; ++i) l.push_back(i);
        return l;
    };
    // The PXLC's PSEL 3002 delay and X2 (88, 89) follow its other wheel check (28); a PD3A's and a
    // PDS's fault resistance set to 0 (90, 91) come after their checks; the S321-5's first zones
    // beyond the second (92, 93) before its own.
    static const std::vector<int> listes[13] = {{},
                                                plage(1, 6),
                                                plage(7, 12),
                                                {15, 16, 17, 18, 19, 20, 21, 90},
                                                {22, 23, 24, 25, 91},
                                                {26, 27, 28, 88, 89, 29, 30, 31, 32, 33, 34},
                                                plage(35, 41),
                                                plage(44, 49),
                                                plage(50, 56),
                                                plage(57, 62),
                                                plage(64, 70),
                                                plage(71, 76),
                                                {92, 93, 79, 80, 81, 82, 83, 84, 85, 86, 87}};
    if (type < 1 || type > 12) return {};
    return listes[type];
}

QString ErreurCourantSecondaire()
{
    const ModeleRelais& modele = Modele(typeProtection);
    if (modele.courantSecondaireExige == 0 || !modele.erreurCourantSecondaire) return QString();
    if (courantSecondaireTC == modele.courantSecondaireExige) return QString();
    return QString::fromUtf8(modele.erreurCourantSecondaire);
}

bool ReglagesVerifies()
{
    // Checks run on settings with a zone at 0 stand for nothing: that relay is not set. Nor those
    // run without the load area they read.
    return reglagesVerifies != 0 && ZonesToutesReglees(Modele(typeProtection)) && casSansZoneTransit < 0 &&
           MotifSansReglagesModele(typeProtection).isEmpty();
}

QString FormaterLimiteEcran(double valeur)
{
    QString t = plateforme::FormaterNombre(valeur, "##0.##");
    if (!t.contains(plateforme::SeparateurDecimal())) t += plateforme::SeparateurDecimal();
    return t;
}

static const MessageDiagnostic* MessageImprime(int slot)
{
    for (const MessageDiagnostic& m : messagesDiagnosticImprimes)
        if (m.slot == slot) return &m;
    return nullptr;
}

// The box is full: the messages go on in a full-page frame on a new sheet, under the same header.
static double ContinuerSurFeuilleSuivante()
{
    auto& p = Printer();
    p.NouvellePage();
    ImprimerCadrePage();
    ImprimerRectangle(cadreReglagesPleinePage);
    p.DefinirTaillePolice(10);
    p.CurrentY = cadreReglagesPleinePage[2] + uniteImpression;
    p.DefinirGras(true);
    AllerColonne(0);
    p.Imprimer("Diagnostics (suite)", true);
    p.DefinirGras(false);
    p.Imprimer(QString(), true);
    return cadreReglagesPleinePage[2] + cadreReglagesPleinePage[4];
}

void ImprimerDiagnostics()
{
    if (impressionAnnulee) return;
    auto& p = Printer();
    ImprimerRectangle(cadreDiagnostics);
    p.CurrentY = static_cast<float>(cadreDiagnostics[2] + uniteImpression);
    p.DefinirTaillePolice(10);
    p.DefinirGras(true);
    AllerColonne(0);
    p.Imprimer("Diagnostics", true);
    p.DefinirGras(false);
    p.Imprimer(QString(), true);

    const std::vector<int> liste = SlotsDiagnosticsModele(typeProtection);
    if (liste.empty()) return;
    double bas = cadreDiagnostics[2] + cadreDiagnostics[4];
    bool imprime = false;
    // A relay fed by a CT it is not made for measures nothing right: said before the checks.
    if (const QString erreur = ErreurCourantSecondaire(); !erreur.isEmpty()) {
        AllerColonne(0);
        p.Imprimer(erreur, true);
        p.Imprimer(QString(), true);
        imprime = true;
    }
    // Without a load area none of the checks is judged: what they read of it was never computed.
    const QString sansZone = TexteSansZoneTransit();
    if (!sansZone.isEmpty()) {
        ImprimerTexteCoupe(sansZone + suiteSansZoneTransit, cadreDiagnostics[1] + cadreDiagnostics[3] - uniteImpression);
        AvancerProgression(static_cast<int16_t>(liste.size()));
        return;
    }
    const bool verifies = ReglagesVerifies();
    for (int i : liste) {
        const MessageDiagnostic* m = MessageImprime(i);
        if (verifies && drapeauxDiagnostic[i] != 0 && m) {
            const double hauteur = (m->lignes.size() + 2) * p.TextHeight(" ");
            if (p.CurrentY + hauteur > bas && !impressionAnnulee) bas = ContinuerSurFeuilleSuivante();
            for (const QString& ligne : m->lignes) {
                AllerColonne(0);
                p.Imprimer(ligne, true);
            }
            AllerColonne(m->lignes.isEmpty() ? 0 : 5);
            p.Imprimer(m->introduction, false);
            // A limit in ms is a whole number of them.
            p.Imprimer(plateforme::FormaterNombre(valeursDiagnostic[i], m->unite.isEmpty() ? "##0.0#" : "##0"), false);
            if (m->unite.isEmpty()) {
                ImprimerSymbole(" W");
                p.Imprimer(" HT", true);
            } else {
                p.Imprimer(m->unite, true);
            }
            p.Imprimer(QString(), true);
            imprime = true;
        }
        AvancerProgression(1);
    }
    AllerColonne(0);
    if (!verifies) {
        p.Imprimer(QStringLiteral("Les reglages n'ont pas ete calcules : pas de diagnostic."), true);
    } else if (!imprime) {
        p.Imprimer(typeProtection == 12 ? QStringLiteral("Aucune non-conformite avec le guide de reglage.")
                                        : QStringLiteral("Aucune non conformite avec le guide de reglages."),
                   true);
    }
}
