// Files written whole or not at all, and the stand-in for a full file system that tests set.
#pragma once
#include <QByteArray>
#include <QString>

class QIODevice;

namespace plateforme {

// Bytes a file can still take before its file system is full; negative: no limit. Tests set it
// to make a write fail mid-way as a full disk does.
inline qint64 placeLibreFichier = -1;

// Writes as the file system does: no more than it still takes. The number of bytes written, -1 for none.
qint64 EcrireOctets(QIODevice& fichier, const QByteArray& octets);
// A file written by a writer the platform does not drive (the PDF engine), cut where a full file
// system would have cut it.
void LimiterAPlaceLibre(const QString& chemin);
// Replaces the file's content through a temporary file and a rename. When any byte could not be
// written, the file is left as it was, byte for byte, and the result is false.
bool RemplacerFichier(const QString& chemin, const QByteArray& octets);
// Gives the file the new name only if no file holds it, checked and done in one step: a file
// another program gives that name at the same instant is never replaced. False when the name was
// taken or the rename failed; the file then keeps its old name.
bool RenommerSansRemplacer(const QString& ancien, const QString& nouveau);
// Why the system does not let that file be written, as the user is told it ("le disque est plein",
// "le fichier … est en lecture seule", "le dossier … est en lecture seule"...): the file and its
// folder are tried as a writer would. Empty when the system names no cause.
QString CauseEcritureImpossible(const QString& chemin);

} // namespace plateforme
