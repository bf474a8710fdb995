#include "plateforme/fichiers.h"
#include <QFile>
#include <QSaveFile>

namespace plateforme {

qint64 EcrireOctets(QIODevice& fichier, const QByteArray& octets)
{
    if (placeLibreFichier < 0 || octets.size() <= placeLibreFichier) return fichier.write(octets);
    if (placeLibreFichier == 0) return -1;
    return fichier.write(octets.left(placeLibreFichier));
}

void LimiterAPlaceLibre(const QString& chemin)
{
    if (placeLibreFichier < 0) return;
    QFile f(chemin);
    if (f.size() > placeLibreFichier) f.resize(placeLibreFichier);
}

bool RemplacerFichier(const QString& chemin, const QByteArray& octets)
{
    QSaveFile sortie(chemin);
    if (!sortie.open(QIODevice::WriteOnly)) return false;
    // The buffered bytes reach the disk at flush: its failure, or a file shorter than what was
    // written, must never replace the old file (a full disk does both).
    const bool entier = EcrireOctets(sortie, octets) == octets.size() && sortie.flush() &&
                        sortie.error() == QFileDevice::NoError && sortie.size() == octets.size();
    if (!entier) {
        sortie.cancelWriting();
        return false;
    }
    return sortie.commit();
}

} // namespace plateforme
