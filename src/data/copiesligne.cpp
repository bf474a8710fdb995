#include "data/copiesligne.h"
#include "line/etat.h"
#include "plateforme/format.h"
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

void NoterLigneDeLaLiaison() { copiesLiaison = CopiesEnCours(); }

namespace {
QString Nombre(double v) { return plateforme::FormaterNombre(v, QString()); }
QString Extremite(int16_t p) { return p >= 0 && p <= 2 ? QString(QChar('A' + p)) : QString::number(p); }
} // namespace

QString NoterCopiesDeLEtude()
{
    copiesEtude = CopiesEnCours();
    const CopiesLigne &e = copiesEtude, &l = copiesLiaison;
    QStringList ecarts;
    auto comparer = [&](bool differe, const char* quoi, const QString& etude, const QString& ligne) {
        if (differe)
            ecarts << QStringLiteral("- ") + QString::fromUtf8(quoi) + QStringLiteral(" : ") + etude +
                          QStringLiteral(" pour la protection, ") + ligne + QStringLiteral(" pour la ligne");
    };
    auto kV = [](int32_t u) { return QString::number(u) + QStringLiteral(" kV"); };
    comparer(e.CRt != l.CRt, "coefficient de report triphasé", Nombre(e.CRt), Nombre(l.CRt));
    comparer(e.CRm != l.CRm, "coefficient de report monophasé", Nombre(e.CRm), Nombre(l.CRm));
    comparer(e.XLA != l.XLA, "réactance directe de la liaison adjacente", Nombre(e.XLA), Nombre(l.XLA));
    comparer(e.UnA != l.UnA, "tension de la liaison adjacente", kV(e.UnA), kV(l.UnA));
    comparer(e.positionProtection != l.positionProtection, "extrémité de la protection", Extremite(e.positionProtection),
             Extremite(l.positionProtection));
    if (ecarts.isEmpty()) return QString();
    return QStringLiteral("La protection a été enregistrée avec d'autres valeurs que la ligne de la liaison :\n") +
           ecarts.join('\n') +
           QStringLiteral("\nElle garde les siennes ; la ligne ne change que si elles sont confirmées dans leur fenêtre.");
}

void ConfirmerReportDansLaLigne()
{
    copiesLiaison.CRt = CRt;
    copiesLiaison.CRm = CRm;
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
