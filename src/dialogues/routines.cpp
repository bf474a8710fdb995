/*
 * Places windows in the middle of the screen and replaces text; neither routine keeps any state.
 */
#include "dialogues/routines.h"
#include "plateforme/ecran.h"
#include "plateforme/erreurs.h"
#include "etude/etat.h"
#include <QWidget>

using plateforme::ZoneNumerique;

void CentrerFeuille(QWidget* feuille)
{
    if (!feuille) return;
    if (feuille->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) return;
    const QRect ecran = plateforme::TailleEcran();
    feuille->move(ecran.x() + (ecran.width() - feuille->width()) / 2,
                  ecran.y() + (ecran.height() - feuille->height()) / 2);
}

QString Remplacer(const QString& texte, const QString& cherche, const QString& remplacement)
{
    // An empty search text matches at each position, so the loop would not end.
    if (cherche.isEmpty()) return texte;
    QString t = texte;
    qsizetype k = 0;
    for (;;) {
        const qsizetype pos = t.indexOf(cherche, k);
        if (pos < 0) break;
        t = t.left(pos) + remplacement + t.mid(pos + cherche.size());
        // Resumes after the inserted text, so replacing "a" with "aa" does not loop.
        k = pos + remplacement.size();
    }
    return t;
}
