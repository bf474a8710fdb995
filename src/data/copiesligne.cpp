#include "data/copiesligne.h"
#include "data/base.h"
#include "line/controles.h"
#include "etude/etat_ligne.h"
#include "plateforme/format.h"
#include "plot/zonetransit.h"
#include <QStringList>

CopiesLigne CopiesEnCours() { return {CRt, CRm, XLA, UnA, positionProtection}; }

void RemettreCopies(const CopiesLigne& copies)
{
    CRt = copies.CRt;
    CRm = copies.CRm;
    XLA = copies.XLA;
    UnA = copies.UnA;
    positionProtection = copies.positionProtection;
}

namespace {
bool reportConfirme = false;
} // namespace

void NoterLigneDeLaLiaison()
{
    copiesLiaison = CopiesEnCours();
    reportConfirme = false;
}

namespace {
QString Nombre(double v) { return plateforme::FormaterNombre(v, QString()); }
QString Extremite(int16_t p) { return p >= 0 && p <= 2 ? QString(QChar('A' + p)) : QString::number(p); }
} // namespace

QString NoterCopiesDeLEtude()
{
    copiesEtude = CopiesEnCours();
    const CopiesLigne &e = copiesEtude, &l = copiesLiaison;
    // A copy outside its box's domain is unreadable: the study computes with the line's, and the
    // list keeps the copy as stored until the load-transfer dialog confirms one. A zero is the
    // program's own (no transfer yet, no adjacent link).
    QStringList illisibles;
    auto juger = [&](double& variable, double copie, double deLaLigne, const ligne::Limites& domaine,
                     const char* libelle) {
        if (copie == 0 || ligne::MotifRefus(copie, domaine).isEmpty()) return false;
        variable = deLaLigne;
        illisibles << QString::fromUtf8(libelle) + QStringLiteral(" (") + Nombre(copie) +
                          QStringLiteral(" pour la protection, ") + Nombre(deLaLigne) + QStringLiteral(" pour la ligne)");
        return true;
    };
    const bool crt = juger(CRt, e.CRt, l.CRt, ligne::domaine::CoefficientReport,
                           "coefficient de report de charge triphasé");
    const bool crm = juger(CRm, e.CRm, l.CRm, ligne::domaine::CoefficientReport,
                           "coefficient de report de charge monophasé");
    const bool xla = juger(XLA, e.XLA, l.XLA, ligne::domaine::ReactanceAdjacente,
                           "Réactance directe de la liaison adjacente");
    QStringList textes;
    if (!illisibles.isEmpty())
        textes << QStringLiteral("Valeurs de la ligne illisibles : ") + stockage::Enumerer(illisibles) +
                      QStringLiteral(" ; celles de la ligne sont prises, la protection garde les siennes enregistrées "
                                     "tant que le report de charge n'est pas confirmé.");
    QStringList ecarts;
    auto comparer = [&](bool differe, const char* quoi, const QString& etude, const QString& ligne) {
        if (differe)
            ecarts << QStringLiteral("- ") + QString::fromUtf8(quoi) + QStringLiteral(" : ") + etude +
                          QStringLiteral(" pour la protection, ") + ligne + QStringLiteral(" pour la ligne");
    };
    auto kV = [](int32_t u) { return QString::number(u) + QStringLiteral(" kV"); };
    comparer(!crt && e.CRt != l.CRt, "coefficient de report triphasé", Nombre(e.CRt), Nombre(l.CRt));
    comparer(!crm && e.CRm != l.CRm, "coefficient de report monophasé", Nombre(e.CRm), Nombre(l.CRm));
    comparer(!xla && e.XLA != l.XLA, "réactance directe de la liaison adjacente", Nombre(e.XLA), Nombre(l.XLA));
    comparer(e.UnA != l.UnA, "tension de la liaison adjacente", kV(e.UnA), kV(l.UnA));
    comparer(e.positionProtection != l.positionProtection, "extrémité de la protection", Extremite(e.positionProtection),
             Extremite(l.positionProtection));
    if (!ecarts.isEmpty())
        textes << QStringLiteral("La protection a été enregistrée avec d'autres valeurs que la ligne de la liaison :\n") +
                      ecarts.join('\n') +
                      QStringLiteral("\nElle garde les siennes ; la ligne ne change que si elles sont confirmées dans "
                                     "leur fenêtre.");
    return textes.join('\n');
}

void ConfirmerReportDansLaLigne()
{
    copiesLiaison.CRt = CoefficientReportPris(CRt);
    copiesLiaison.CRm = CoefficientReportPris(CRm);
    reportConfirme = true;
    copiesLiaison.XLA = XLA;
    copiesLiaison.UnA = UnA;
}

void ConfirmerExtremiteDansLaLigne() { copiesLiaison.positionProtection = positionProtection; }

// A copy the opening found as the line's follows the study (the study computed or confirmed it);
// one the opening said differs from the line's (another tool's, damaged) changes the line only when
// its dialog confirms it (copiesLiaison), never by the study's own reading of it (below 1 read as 1).
CopiesLigne CopiesPourLaLigne()
{
    const CopiesLigne en = CopiesEnCours(), &e = copiesEtude, &l = copiesLiaison;
    auto suivre = [](auto etude, auto ouverture, auto ligne) { return ouverture == ligne ? etude : ligne; };
    return {suivre(en.CRt, e.CRt, l.CRt), suivre(en.CRm, e.CRm, l.CRm), suivre(en.XLA, e.XLA, l.XLA),
            suivre(en.UnA, e.UnA, l.UnA),
            static_cast<int16_t>(suivre(en.positionProtection, e.positionProtection, l.positionProtection))};
}

bool ReportEnAttente()
{
    // A plant link's load area takes none of them.
    if (reportConfirme || typeLiaison == 1 || typeLiaison == 2) return false;
    const CopiesLigne &e = copiesEtude, &l = copiesLiaison;
    return e.CRt != l.CRt || e.CRm != l.CRm || e.XLA != l.XLA || e.UnA != l.UnA;
}

CopiesLigne CopiesPourLaListe()
{
    CopiesLigne copies = CopiesEnCours();
    if (!ReportEnAttente()) return copies;
    copies.CRt = copiesEtude.CRt;
    copies.CRm = copiesEtude.CRm;
    copies.XLA = copiesEtude.XLA;
    copies.UnA = copiesEtude.UnA;
    return copies;
}
