/*
 * Gives the forms their screen services: twips geometry, substitute fonts, Symbol text as Unicode,
 * the wait cursor, and the French locale and Qt texts. Two values last between calls: the
 * hourglass depth, which pairs AfficherSablier with RestaurerPointeur, and the installed
 * translator, which makes a repeated load harmless. ChargerTraductionsQt needs the application
 * object to exist.
 */
#include "plateforme/ecran.h"
#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QScreen>
#include <QWidget>

namespace plateforme {

void Placer(QWidget* controle, double gauche, double haut, double largeur, double hauteur)
{
    if (!controle) return;
    // Each value is rounded to the nearest pixel on its own: 6000 twips give 400 pixels, 100 give
    // 7.
    controle->setGeometry(Pixels(gauche), Pixels(haut), Pixels(largeur), Pixels(hauteur));
}

QString FamillePolice(const QString& nom)
{
    const QString n = nom.trimmed().toLower();
    if (n == "times new roman" || n == "symbol") return QStringLiteral("Liberation Serif");
    if (n == "courier new" || n == "courier") return QStringLiteral("Liberation Mono");
    return QStringLiteral("Liberation Sans"); // MS Sans Serif, Small Fonts, Arial
}

QFont Police(const QString& nom, double points, bool gras, bool italique)
{
    QFont f(FamillePolice(nom));
    // Qt rejects a point size of zero or less, so such a size falls back to 8.25.
    f.setPointSizeF(points > 0 ? points : 8.25);
    f.setBold(gras);
    f.setItalic(italique);
    return f;
}

QString TexteSymbole(const QString& texte)
{
    static const QHash<QChar, QChar> table = {
        {'a', QChar(0x03B1)}, {'b', QChar(0x03B2)}, {'g', QChar(0x03B3)}, {'d', QChar(0x03B4)},
        {'e', QChar(0x03B5)}, {'f', QChar(0x03C6)}, {'j', QChar(0x03D5)}, {'l', QChar(0x03BB)},
        {'m', QChar(0x03BC)}, {'p', QChar(0x03C0)}, {'q', QChar(0x03B8)}, {'r', QChar(0x03C1)},
        {'s', QChar(0x03C3)}, {'t', QChar(0x03C4)}, {'w', QChar(0x03C9)}, {'W', QChar(0x03A9)},
        {'D', QChar(0x0394)}, {'F', QChar(0x03A6)}, {'Q', QChar(0x0398)}, {'P', QChar(0x03A0)},
        {'S', QChar(0x03A3)}, {'L', QChar(0x039B)}, {QChar(0xD0), QChar(0x2220)},
        {QChar(0xB0), QChar(0x00B0)}, {QChar(0xB1), QChar(0x00B1)}, {QChar(0xA3), QChar(0x2264)},
        {QChar(0xB3), QChar(0x2265)}, {QChar(0xB9), QChar(0x2260)}, {QChar(0xAE), QChar(0x2192)},
        {QChar(0xDE), QChar(0x21D2)},
    };
    QString r;
    r.reserve(texte.size());
    for (QChar c : texte) {
        if (c == 'W') { r += QChar(0x2126); continue; } // the ohm sign
        // A character without an entry, such as a digit or a space, is kept as it is.
        r += table.value(c, c);
    }
    return r;
}

// Qt stacks override cursors, so this counts the ones pushed here and not yet popped. The
// hourglass goes away only after as many restores as displays.
static int profondeurSablier = 0;

void AfficherSablier()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ++profondeurSablier;
}

void RestaurerPointeur()
{
    // A surplus call does nothing, so it cannot pop a cursor that other code has pushed.
    if (profondeurSablier > 0) {
        QApplication::restoreOverrideCursor();
        --profondeurSablier;
    }
}

bool SablierAffiche() { return profondeurSablier > 0; }

void PatienterEvenements() { QCoreApplication::processEvents(); }

QRect TailleEcran()
{
    if (QScreen* s = QGuiApplication::primaryScreen()) return s->geometry();
    return QRect(0, 0, 1024, 768);
}

} // namespace plateforme

namespace plateforme {

void AdopterLocaleFrancaise() { QLocale::setDefault(QLocale(QLocale::French, QLocale::France)); }

bool ChargerTraductionsQt()
{
    // Kept for the whole process: the application holds on to installed translators.
    static QTranslator* traducteur = nullptr;
    if (traducteur) return true;
    auto* t = new QTranslator(qApp);
    // On failure traducteur stays null, so a later call tries again.
    if (!t->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    traducteur = t;
    return true;
}

} // namespace plateforme
