// Reading printed documents back: the text of a PDF file (pdftotext) and its pages as images.
#pragma once
#include <QImage>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace pdf {

inline QString Texte(const QString& fichier, bool disposition = true)
{
    QProcess p;
    QStringList args;
    if (disposition) args << "-layout";
    args << fichier << "-";
    p.start("pdftotext", args);
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline int NombrePages(const QString& fichier)
{
    QProcess p;
    p.start("pdfinfo", {fichier});
    p.waitForFinished(30000);
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
        if (l.startsWith("Pages:")) return l.mid(6).trimmed().toInt();
    return 0;
}

// Page n (from 1) rendered at the given resolution, saved as PNG next to the file.
inline QString Image(const QString& fichier, int page, int dpi = 60)
{
    const QString base = fichier + "_p" + QString::number(page);
    QProcess p;
    p.start("pdftoppm", {"-png", "-r", QString::number(dpi), "-f", QString::number(page), "-l",
                         QString::number(page), "-singlefile", fichier, base});
    p.waitForFinished(30000);
    return base + ".png";
}

} // namespace pdf
