#include "plateforme/fichiers.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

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

bool RenommerSansRemplacer(const QString& ancien, const QString& nouveau)
{
    const QByteArray de = QFile::encodeName(ancien);
    const QByteArray vers = QFile::encodeName(nouveau);
    // A second link fails if the name exists, in one step; the old name is dropped after.
    if (::link(de.constData(), vers.constData()) == 0) {
        ::unlink(de.constData());
        return true;
    }
    if (errno == EEXIST) return false;
    // File systems without links: the kernel's rename that never replaces.
#if defined(SYS_renameat2)
    constexpr unsigned int sansRemplacer = 1; // RENAME_NOREPLACE
    if (::syscall(SYS_renameat2, AT_FDCWD, de.constData(), AT_FDCWD, vers.constData(), sansRemplacer) == 0) return true;
    if (errno == EEXIST) return false;
#endif
    // Neither: the name is first taken by an exclusive creation, then the file renamed over it.
    const int fd = ::open(vers.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) return false;
    ::close(fd);
    if (::rename(de.constData(), vers.constData()) == 0) return true;
    ::unlink(vers.constData());
    return false;
}

namespace {

// The system's reason, for the file or folder named.
QString TexteErreurSysteme(int erreur, const QString& quoi)
{
    switch (erreur) {
    case EACCES:
    case EPERM: return quoi + QStringLiteral(" est en lecture seule");
    case EROFS: return QStringLiteral("le disque est en lecture seule");
    // A file-size limit stops a write as a full disk does.
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return QStringLiteral("le disque est plein");
    case ENOENT:
    case ENOTDIR: return quoi + QStringLiteral(" n'existe pas");
    default: return QString();
    }
}

} // namespace

QString CauseEcritureImpossible(const QString& chemin)
{
    const QFileInfo info(chemin);
    const QString dossier = QDir::toNativeSeparators(info.absolutePath());
    const QString fichier = QDir::toNativeSeparators(info.absoluteFilePath());
    if (!QFileInfo::exists(info.absolutePath())) return QStringLiteral("le dossier ") + dossier + QStringLiteral(" n'existe pas");
    if (info.exists()) {
        const int fd = ::open(QFile::encodeName(fichier).constData(), O_WRONLY);
        if (fd < 0) return TexteErreurSysteme(errno, QStringLiteral("le fichier ") + fichier);
        ::close(fd);
    }
    // A file of the folder written as the program writes one: its creation, then some room.
    const QString essai = QDir(info.absolutePath())
                              .filePath(QStringLiteral(".morveline_essai_") +
                                        QString::number(QCoreApplication::applicationPid()));
    const QByteArray nom = QFile::encodeName(essai);
    const int fd = ::open(nom.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return TexteErreurSysteme(errno, QStringLiteral("le dossier ") + dossier);
    // A write past a file-size limit must fail with its error, not end the program.
    struct sigaction ancienne {}, ignorer {};
    ignorer.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignorer, &ancienne);
    const QByteArray bloc(64 * 1024, '\0');
    int erreur = 0;
    if (placeLibreFichier >= 0 && placeLibreFichier < bloc.size()) {
        erreur = ENOSPC;
    } else {
        for (qsizetype ecrits = 0; ecrits < bloc.size() && erreur == 0;) {
            const ssize_t n = ::write(fd, bloc.constData() + ecrits, size_t(bloc.size() - ecrits));
            if (n < 0 && errno != EINTR) erreur = errno;
            if (n > 0) ecrits += n;
        }
        if (erreur == 0 && ::fsync(fd) != 0) erreur = errno;
    }
    ::sigaction(SIGXFSZ, &ancienne, nullptr);
    ::close(fd);
    ::unlink(nom.constData());
    return erreur == 0 ? QString() : TexteErreurSysteme(erreur, QStringLiteral("le dossier ") + dossier);
}

} // namespace plateforme
