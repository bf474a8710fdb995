// Numeric rules of the original runtime, in one place: every computation goes through these.
#pragma once
#include <QString>
#include <QVariant>
#include <cstdint>
#include <utility>

namespace vb {

// The decimal literal the original used in every angle computation.
constexpr double PI = 3.14159265358979;

// A run-time error with the original's number (5, 6, 7, 9, 11, 13 ...).
struct ErreurExecution {
    int32_t numero;
    QString texte;
    bool dite = false; // already said to the user in words: no handler shows its number
};

QString TexteErreur(int32_t numero);
[[noreturn]] void Lever(int32_t numero);

double Int(double x);   // floor
double Fix(double x);   // truncation toward zero
int16_t CInt(double x); // nearest, half to even; error 6 out of range
int32_t CLng(double x); // nearest, half to even; error 6 out of range
float CSng(double x);   // Single rounding; error 6 out of range
double CDbl(const QVariant& v); // text read with the locale's rules; error 13 when it is no number
float CSng(const QVariant& v);
int16_t CInt(const QVariant& v);
int32_t CLng(const QVariant& v);
bool EstNumerique(const QVariant& v);

// The decimal value a number stands for, where a half must round as written: a Single as the
// 7 significant digits it was typed with (0.35f is 0.35), a Double as its 15 significant digits,
// which the display patterns round on (10 x 0.35 is 3.5).
double DecimaleDeSimple(float x);
double Decimale15(double x);

double Verifier(double x);            // error 6 when x is not a finite Double
double Diviser(double a, double b);   // a / 0 -> 11, 0 / 0 -> 6
double Racine(double x);              // error 5 for a negative
double ArcCosinus(double x);          // radians in [0, PI]; error 9 when x*x > 1
double ArcSinus(double x);            // radians in [-PI/2, PI/2]; error 9 when x*x > 1
double Atn(double x);
// Error 6 when the angle is past what a Double holds once converted.
inline double RadiansEnDegres(double angle) { return Verifier(angle / PI * 180); }
inline double DegresEnRadians(double angle) { return Verifier(angle * PI / 180); }
template <class T> T Carre(T x) { return x * x; }
template <class T> void Echanger(T& a, T& b) { std::swap(a, b); }

// VB colours are Longs 0x00BBGGRR.
constexpr int32_t RGB(int r, int g, int b) { return r + 256 * g + 65536 * b; }

} // namespace vb
