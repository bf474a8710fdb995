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

// A copy the study's computations changed (a coefficient below 1 read as 1) is no value the user
// confirmed: the line keeps its own until a dialog confirms one.
CopiesLigne CopiesPourLaLigne() { return copiesLiaison; }
