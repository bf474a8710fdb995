#include "plateforme/format.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QRegularExpression>
#include <QTimer>
#include <cmath>
#include <utility>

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

// The digits of a number rounded half away from zero to that many decimals, with a point: the
// rounding is taken on the number's 15 significant digits, the platform's precision, so that a
// binary 2.675 shows 2,68, and a number of more digits than that keeps them all.
static QString ChiffresArrondis(double absolue, int decimales)
{
    if (absolue >= 1e15) {
        QString r = QString::number(absolue, 'f', 0);
        if (decimales > 0) r += '.' + QString(decimales, '0');
        return r;
    }
    const QString e = QString::number(absolue, 'e', 14);
    const qsizetype posE = e.indexOf('e');
    QString mantisse = e.left(posE);
    mantisse.remove('.');
    const int exposant = e.mid(posE + 1).toInt();
    const int garder = exposant + 1 + decimales; // digits of the rounded number
    QString n;
    if (garder >= mantisse.size()) {
        n = mantisse + QString(garder - mantisse.size(), '0');
    } else if (garder >= 0) {
        n = mantisse.left(garder);
        if (mantisse.at(garder) >= '5') {
            int i = int(n.size()) - 1;
            for (; i >= 0 && n.at(i) == '9'; --i) n[i] = '0';
            if (i >= 0) n[i] = QChar(n.at(i).unicode() + 1);
            else n.prepend('1');
        }
    }
    if (n.size() < decimales + 1) n.prepend(QString(decimales + 1 - n.size(), '0'));
    if (decimales == 0) return n;
    return n.left(n.size() - decimales) + '.' + n.right(decimales);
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

    if (!std::isfinite(valeur)) return FormeGenerale(valeur);
    QString chiffres = ChiffresArrondis(std::fabs(valeur), decimalesMax);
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

    const bool nul = !chiffres.contains(QRegularExpression(QStringLiteral("[1-9]")));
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
        if (!ok || t.trimmed().isEmpty() || !std::isfinite(v)) return t;
        return FormaterNombre(v, motif);
    }
    bool ok = false;
    double v = valeur.toDouble(&ok);
    if (!ok) return valeur.toString();
    return FormaterNombre(v, motif);
}

namespace {
ZoneNumerique::SortieInterrompue interrompueParClic;
}

ZoneNumerique::ZoneNumerique(QWidget* parent, const QString& motif) : QLineEdit(parent), motif_(motif)
{
    // A text set by the program leaves the box unmodified; the user's typing modifies it.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& texte) {
        if (!isModified() && vb::EstNumerique(texte)) textePrecedent_ = texte;
    });
}

void ZoneNumerique::Refuser(const QString& repris)
{
    ++refus_;
    textePrecedent_ = repris;
    setText(repris);
    // Whatever way left the box, the correction typed next is for it: the focus back, its text
    // selected. An exit never refuses a value left as the program put it, so this never holds
    // the user in a box he did not type in without saying so at a confirmation.
    if (!isVisible() || !isEnabled()) return;
    setFocus(Qt::OtherFocusReason);
    selectAll();
}

bool ZoneNumerique::event(QEvent* e)
{
    return PiegerEvenement([&] { return QLineEdit::event(e); });
}

void ZoneNumerique::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    if (aLeFocus_) return; // back from a message box or another window
    // The window active again once a message of the box being left is closed: the focus is not
    // this box's yet, that exit may refuse and keep it.
    if (sortieEnCours_ && sortieEnCours_ != this && e->reason() == Qt::ActiveWindowFocusReason) return;
    aLeFocus_ = true;
    emit priseFocus();
}

void ZoneNumerique::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    // A message box or another window taking the focus is not the user leaving the box.
    if (e->reason() == Qt::PopupFocusReason || e->reason() == Qt::ActiveWindowFocusReason) return;
    if (!aLeFocus_) return;
    aLeFocus_ = false;
    const uint64_t refus = refus_, arrets = NombreArrets();
    ZoneNumerique* const englobante = std::exchange(sortieEnCours_, this);
    emit jugement();
    if (refus_ == refus) emit perteFocus();
    // A number the exit took, whoever reads it later (a page chain, OK), is the box's last
    // accepted value: a later refusal gives it back.
    if (refus_ == refus && NombreArrets() == arrets && vb::EstNumerique(text())) textePrecedent_ = text();
    sortieEnCours_ = englobante;
    // Selected once the exit is over: its later handlers may show the box's value again.
    if (refus_ != refus)
        if (auto* refusee = qobject_cast<ZoneNumerique*>(QApplication::focusWidget())) refusee->selectAll();
    if (e->reason() != Qt::MouseFocusReason || (refus_ == refus && NombreArrets() == arrets)) return;
    interrompueParClic = {this, refus_ != refus};
    QTimer::singleShot(0, [] { interrompueParClic = {}; });
}

ZoneNumerique::SortieInterrompue ZoneNumerique::PrendreSortieInterrompueParClic()
{
    return std::exchange(interrompueParClic, {});
}

} // namespace plateforme

void plateforme::ZoneNumerique::keyPressEvent(QKeyEvent* e)
{
    // Alt and a letter is a button's shortcut, never a character of the box (AltGr is not Alt).
    const Qt::KeyboardModifiers m = e->modifiers();
    if ((m & Qt::AltModifier) && !(m & Qt::ControlModifier) && !e->text().isEmpty() && e->text().at(0).isPrint()) {
        e->ignore();
        return;
    }
    const bool avant = saisieEnCours_;
    saisieEnCours_ = true;
    QLineEdit::keyPressEvent(e);
    saisieEnCours_ = avant;
}
