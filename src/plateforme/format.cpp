#include "plateforme/format.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"
#include <QLocale>
#include <cmath>

namespace plateforme {

QChar SeparateurDecimal()
{
    const QString s = QLocale().decimalPoint();
    return s.isEmpty() ? QChar('.') : s.at(0);
}

static QString FormeGenerale(double v)
{
    QString s = QLocale().toString(v, 'g', 15);
    s.remove(QLocale().groupSeparator());
    return s;
}

QString FormaterNombre(double valeur, const QString& motif)
{
    if (motif.isEmpty()) return FormeGenerale(valeur);
    const int point = motif.indexOf('.');
    const QString partieEntiere = point < 0 ? motif : motif.left(point);
    const QString partieDecimale = point < 0 ? QString() : motif.mid(point + 1);
    const int chiffresEntiersMin = partieEntiere.count('0');
    const int decimalesMin = partieDecimale.count('0');
    const int decimalesMax = decimalesMin + partieDecimale.count('#');

    // Rounds half away from zero to the digits shown, like the platform's formatting.
    const double echelle = std::pow(10.0, decimalesMax);
    double absolue = std::fabs(valeur);
    double arrondie = std::floor(absolue * echelle + 0.5 + 1e-9 * std::max(1.0, absolue * echelle)) / echelle;
    if (!std::isfinite(arrondie)) return FormeGenerale(valeur);

    QString chiffres = QString::number(arrondie, 'f', decimalesMax);
    QString entiers = chiffres;
    QString decimales;
    const int p = chiffres.indexOf('.');
    if (p >= 0) {
        entiers = chiffres.left(p);
        decimales = chiffres.mid(p + 1);
    }
    while (decimales.size() > decimalesMin && decimales.endsWith('0')) decimales.chop(1);
    if (entiers == "0" && chiffresEntiersMin == 0) entiers.clear();
    while (entiers.size() < chiffresEntiersMin) entiers.prepend('0');
    // A blank among the integer placeholders ("# ##0") separates the thousands when digits reach it.
    int inseres = 0;
    for (int i = partieEntiere.size() - 1, aDroite = 0; i >= 0; --i) {
        const QChar c = partieEntiere.at(i);
        if (c == '0' || c == '#') ++aDroite;
        else if (c == ' ' && entiers.size() - inseres > aDroite) {
            entiers.insert(entiers.size() - aDroite - inseres, ' ');
            ++inseres;
        }
    }

    const bool nul = arrondie == 0;
    QString r = (valeur < 0 && !nul) ? QStringLiteral("-") : QString();
    r += entiers;
    if (!decimales.isEmpty()) r += SeparateurDecimal() + decimales;
    else if (point >= 0 && decimalesMax == 0) r += SeparateurDecimal(); // "#." keeps its separator
    return r;
}

QString FormaterNombre(const QVariant& valeur, const QString& motif)
{
    if (!valeur.isValid() || valeur.isNull()) return FormaterNombre(0.0, motif);
    if (valeur.typeId() == QMetaType::QString) {
        const QString t = valeur.toString();
        if (motif.isEmpty()) return t;
        bool ok = false;
        double v = QLocale().toDouble(t.trimmed(), &ok);
        if (!ok || t.trimmed().isEmpty()) return t;
        return FormaterNombre(v, motif);
    }
    bool ok = false;
    double v = valeur.toDouble(&ok);
    if (!ok) return valeur.toString();
    return FormaterNombre(v, motif);
}

ZoneNumerique::ZoneNumerique(QWidget* parent, const QString& motif) : QLineEdit(parent), motif_(motif)
{
    // A text set by the program leaves the box unmodified; the user's typing modifies it.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& texte) {
        if (!isModified() && vb::EstNumerique(texte)) textePrecedent_ = texte;
    });
}

bool ZoneNumerique::event(QEvent* e)
{
    return PiegerEvenement([&] { return QLineEdit::event(e); });
}

void ZoneNumerique::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    emit priseFocus();
}

void ZoneNumerique::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    emit perteFocus();
}

} // namespace plateforme
