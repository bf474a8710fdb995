/*
 * Gives numeric conversion, division, roots and inverse trigonometry the error behaviour of a
 * Basic runtime: failures leave through Lever as an ErreurExecution carrying a number and its
 * French text. A QVariant is first read as a double by LireNombre, which CDbl and EstNumerique
 * share; the typed conversions then hand CDbl's result to their double overload, which checks the
 * range. Diviser ends in Verifier, so an overflowing quotient raises error 6 instead of giving
 * infinity.
 */
#include "plateforme/vb.h"
#include <QLocale>
#include <cfloat>
#include <cmath>
#include <limits>

namespace vb {

QString TexteErreur(int32_t numero)
{
    switch (numero) {
    case 5: return QStringLiteral("Argument ou appel de procédure incorrect");
    case 6: return QStringLiteral("Dépassement de capacité");
    case 7: return QStringLiteral("Mémoire insuffisante");
    case 9: return QStringLiteral("L'indice n'appartient pas à la sélection");
    case 11: return QStringLiteral("Division par zero");
    case 13: return QStringLiteral("Type incompatible");
    default: return QStringLiteral("Erreur définie par l'application ou par l'objet");
    }
}

void Lever(int32_t numero) { throw ErreurExecution{numero, TexteErreur(numero)}; }

double Int(double x) { return std::floor(x); }
double Fix(double x) { return std::trunc(x); }

static double ArrondiPair(double x)
{
    // NaN has to stop here: it would pass both range comparisons in CInt and CLng and reach an
    // undefined cast.
    if (!std::isfinite(x)) Lever(6);
    return std::nearbyint(x); // default rounding mode: half to even
}

int16_t CInt(double x)
{
    double r = ArrondiPair(x);
    // The range is tested after rounding: 32767.4 becomes 32767 and is kept, 32767.5 becomes the
    // even 32768 and raises error 6.
    if (r < -32768.0 || r > 32767.0) Lever(6);
    return static_cast<int16_t>(r);
}

int32_t CLng(double x)
{
    double r = ArrondiPair(x);
    if (r < -2147483648.0 || r > 2147483647.0) Lever(6);
    return static_cast<int32_t>(r);
}

float CSng(double x)
{
    if (std::isnan(x)) Lever(6);
    if (std::fabs(x) > FLT_MAX) Lever(6);
    return static_cast<float>(x);
}

static bool LireNombreBrut(const QVariant& v, double& resultat)
{
    // Null and unset values read as 0 here, yet EstNumerique turns an unset one down before
    // asking.
    if (!v.isValid() || v.isNull()) { resultat = 0; return true; }
    switch (v.typeId()) {
    case QMetaType::QString: {
        QString t = v.toString().trimmed();
        if (t.isEmpty()) return false;
        bool ok = false;
        resultat = QLocale().toDouble(t, &ok);
        if (!ok) {
            // The runtime also takes a number written with the C conventions when the locale fails.
            resultat = QLocale::c().toDouble(t, &ok);
        }
        return ok;
    }
    case QMetaType::Bool: resultat = v.toBool() ? -1 : 0; return true;
    default: {
        bool ok = false;
        resultat = v.toDouble(&ok);
        return ok;
    }
    }
}

// "inf", "NaN" and a value past a Double's range are no number, whatever the locale reads in them.
static bool LireNombre(const QVariant& v, double& resultat)
{
    return LireNombreBrut(v, resultat) && std::isfinite(resultat);
}

bool EstNumerique(const QVariant& v)
{
    double r;
    if (!v.isValid()) return false;
    return LireNombre(v, r);
}

double CDbl(const QVariant& v)
{
    double r = 0;
    if (!LireNombre(v, r)) Lever(13);
    return Verifier(r);
}
float CSng(const QVariant& v) { return CSng(CDbl(v)); }
int16_t CInt(const QVariant& v) { return CInt(CDbl(v)); }
int32_t CLng(const QVariant& v) { return CLng(CDbl(v)); }

double Verifier(double x)
{
    if (!std::isfinite(x)) Lever(6);
    return x;
}

double Diviser(double a, double b)
{
    if (b == 0) {
        // 0 / 0 is told apart first, because Lever does not return and the next line would report
        // 11.
        if (a == 0 || std::isnan(a)) Lever(6);
        Lever(11);
    }
    return Verifier(a / b);
}

double Racine(double x)
{
    if (x < 0) Lever(5);
    return std::sqrt(x);
}

double Atn(double x) { return std::atan(x); }

double DecimaleDeSimple(float x)
{
    if (!std::isfinite(x)) return x;
    // 0.35f widened to double is about 0.349999994; written with 7 digits and read back it is
    // 0.35.
    return QString::number(static_cast<double>(x), 'g', 7).toDouble();
}

double Decimale15(double x)
{
    if (!std::isfinite(x)) return x;
    return QString::number(x, 'g', 15).toDouble();
}

double ArcCosinus(double x)
{
    if (x * x > 1) Lever(9);
    // At 1 and -1 the square root below is 0, so both ends are answered before the division. For
    // 0.5 the formula gives atan(-0.57735) + PI / 2 = 1.0472.
    if (x == 1) return 0;
    if (x == -1) return PI;
    return std::atan(-x / std::sqrt(std::fabs(1 - x * x))) + PI / 2;
}

double ArcSinus(double x)
{
    if (x * x > 1) Lever(9);
    if (x == 1) return PI / 2;
    if (x == -1) return -PI / 2;
    return std::atan(x / std::sqrt(std::fabs(1 - x * x)));
}

} // namespace vb
