// Reading printed documents back: the text of a PDF file (pdftotext) and its pages as images.
#pragma once
#include <QImage>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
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

// The printed runs of a document in order, each with its weight (pdftohtml's bold marks).
struct Morceau {
    QString texte;
    bool gras = false;
};
inline QList<Morceau> Morceaux(const QString& fichier)
{
    QProcess p;
    p.start("pdftohtml", {"-xml", "-i", "-stdout", "-q", fichier});
    p.waitForFinished(30000);
    const QString xml = QString::fromUtf8(p.readAllStandardOutput());
    QList<Morceau> morceaux;
    static const QRegularExpression ligne(QStringLiteral("<text[^>]*>(.*)</text>"));
    static const QRegularExpression marque(QStringLiteral("</?b>"));
    for (auto it = ligne.globalMatch(xml); it.hasNext();) {
        QString contenu = it.next().captured(1);
        contenu.remove(QStringLiteral("<i>")).remove(QStringLiteral("</i>"));
        bool gras = false;
        qsizetype debut = 0;
        auto ajouter = [&](qsizetype fin) {
            QString t = contenu.mid(debut, fin - debut);
            t.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&#39;", "'").replace("&amp;", "&");
            if (!t.trimmed().isEmpty()) morceaux.append({t, gras});
        };
        for (auto m = marque.globalMatch(contenu); m.hasNext();) {
            const auto r = m.next();
            ajouter(r.capturedStart());
            gras = r.captured() == QStringLiteral("<b>");
            debut = r.capturedEnd();
        }
        ajouter(contenu.size());
    }
    return morceaux;
}
// Whether a run holding that text is printed bold (true), only in the normal weight (false).
inline bool EnGras(const QString& fichier, const QString& texte)
{
    bool vu = false;
    for (const Morceau& m : Morceaux(fichier))
        if (m.texte.contains(texte)) {
            if (!m.gras) return false;
            vu = true;
        }
    return vu;
}

// The run printed right after the first one holding that text (an empty one when none).
inline Morceau MorceauApres(const QList<Morceau>& morceaux, const QString& texte)
{
    for (qsizetype i = 0; i + 1 < morceaux.size(); ++i)
        if (morceaux[i].texte.contains(texte)) return morceaux[i + 1];
    return {};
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
