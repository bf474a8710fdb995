/*
 * Checks the numeric rules of the vb layer: rounding, overflow, division, inverse trigonometry and
 * text parsing. Failures are expected as a thrown ErreurExecution, so a failing call is wrapped in
 * a lambda and NumeroErreur turns the exception into the number the test compares. Successful
 * results are compared directly, with a tolerance where the last digits may differ.
 */
#include "plateforme/vb.h"
#include <QLocale>
#include <cmath>
#include <limits>
#include <gtest/gtest.h>

using namespace vb;

// Gives 0 when f completes, so an expected 6 or 13 also fails if nothing is thrown. Other
// exception types pass through to the test framework.
static int32_t NumeroErreur(const std::function<void()>& f)
{
    try {
        f();
    } catch (const ErreurExecution& e) {
        return e.numero;
    }
    return 0;
}

TEST(NumeriqueVB, ConversionsArrondissentAuPairEtDebordentEnErreur6)
{
    struct Cas { double x; int32_t attendu; };
    // Ties go to the even neighbour: 2.5 gives 2 but 3.5 gives 4. 2.4999 is no tie and rounds to
    // the nearest, 2.
    for (Cas c : {Cas{2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.5, 0}, {1.5, 2}, {2.4999, 2}, {-0.6, -1}})
        EXPECT_EQ(CInt(c.x), c.attendu) << c.x;
    // The 16-bit limit applies to the rounded value, so 32767.4 still fits.
    EXPECT_EQ(CInt(32767.4), 32767);
    EXPECT_EQ(NumeroErreur([] { CInt(32767.5); }), 6); // rounds to 32768
    EXPECT_EQ(NumeroErreur([] { CInt(-32769.0); }), 6);
    EXPECT_EQ(CLng(2147483647.0), 2147483647);
    EXPECT_EQ(NumeroErreur([] { CLng(2147483648.0); }), 6);
    // Int goes down to the next lower integer while Fix drops the fraction, so they differ on
    // negative fractions.
    EXPECT_EQ(Int(-1.5), -2);
    EXPECT_EQ(Fix(-1.5), -1);
    EXPECT_EQ(NumeroErreur([] { CSng(1e40); }), 6);
    EXPECT_EQ(CSng(0.1), 0.1f);
}

TEST(NumeriqueVB, DivisionsEtRacines)
{
    EXPECT_EQ(NumeroErreur([] { Diviser(1, 0); }), 11);
    // Zero over zero is reported as overflow, not as division by zero.
    EXPECT_EQ(NumeroErreur([] { Diviser(0, 0); }), 6);
    EXPECT_EQ(NumeroErreur([] { Diviser(1e308, 1e-10); }), 6);
    EXPECT_DOUBLE_EQ(Diviser(1, 4), 0.25);
    EXPECT_EQ(NumeroErreur([] { Racine(-1); }), 5);
    EXPECT_EQ(TexteErreur(11), "Division par zero");
}

TEST(NumeriqueVB, ArcCosinusEtArcSinus)
{
    EXPECT_EQ(ArcCosinus(1), 0);
    EXPECT_EQ(ArcCosinus(-1), PI);
    EXPECT_NEAR(ArcCosinus(0), PI / 2, 1e-15);
    EXPECT_NEAR(ArcCosinus(0.5), 1.0471975511966, 1e-12);
    EXPECT_EQ(NumeroErreur([] { ArcCosinus(1.2); }), 9);
    EXPECT_EQ(ArcSinus(1), PI / 2);
    EXPECT_EQ(ArcSinus(-1), -PI / 2);
    EXPECT_NEAR(ArcSinus(0.5), 0.523598775598299, 1e-12);
    EXPECT_EQ(NumeroErreur([] { ArcSinus(-1.0001); }), 9);
    EXPECT_EQ(RadiansEnDegres(PI), 180);
    EXPECT_EQ(DegresEnRadians(90), PI / 2);
    // An angle typed at the edge of a Double overflows once converted, never becomes infinite.
    EXPECT_EQ(NumeroErreur([] { DegresEnRadians(1e308); }), 6);
    // -1e307 radians is about -5.7e308 degrees, past the range of a double.
    EXPECT_EQ(NumeroErreur([] { RadiansEnDegres(-1e307); }), 6);
}

TEST(NumeriqueVB, TexteEnNombreSelonLaLocale)
{
    EXPECT_DOUBLE_EQ(CDbl(QVariant(QString("1,50"))), 1.5);
    EXPECT_DOUBLE_EQ(CDbl(QVariant(0)), 0);
    EXPECT_EQ(NumeroErreur([] { CDbl(QVariant(QString("abc"))); }), 13);
    EXPECT_EQ(NumeroErreur([] { CDbl(QVariant(QString(""))); }), 13);
    EXPECT_EQ(CInt(QVariant(QString("3"))), 3);
}

// A text that is no finite number is no number: never an infinity or a NaN that fails further on.
TEST(NumeriqueVB, TexteNonFiniNEstPasUnNombre)
{
    // 1e309 exceeds the double range, yet as text it gives 13 (not a number) rather than the
    // overflow error 6.
    for (const char* texte : {"inf", "-inf", "NaN", "nan", "infinity", "1e309", "-1e309"}) {
        EXPECT_FALSE(EstNumerique(QVariant(QString(texte)))) << texte;
        EXPECT_EQ(NumeroErreur([&] { CDbl(QVariant(QString(texte))); }), 13) << texte;
    }
    EXPECT_FALSE(EstNumerique(QVariant(std::numeric_limits<double>::infinity())));
    EXPECT_FALSE(EstNumerique(QVariant(std::nan(""))));
    EXPECT_TRUE(EstNumerique(QVariant(QString("1e308"))));
    EXPECT_TRUE(EstNumerique(QVariant(QString("-0"))));
}
