/*
 * Checks how numbers become French text and come back. Tables of value, pattern and expected text
 * run through FormaterNombre, then parentless ZoneNumerique boxes are filled by setText or
 * AfficherValeur and read by LireValeur, which applies the box's pattern. The last tests cover
 * text replacement and the drawing surface's font-dependent widths.
 */
#include "plateforme/format.h"
#include "dialogues/routines.h"
#include "data/etat.h"
#include <gtest/gtest.h>

using plateforme::FormaterNombre;
using plateforme::ZoneNumerique;

TEST(MotifsAffichage, ArrondiEtChiffresSelonLeMotif)
{
    struct Cas { double v; const char* motif; const char* attendu; };
    // A 0 in the pattern forces a digit and a # drops a needless zero, so 0.5 under "#.##" gives
    // ",5". Halves round away from zero: 2.5 gives 3, not the even 2. A negative that rounds to
    // zero loses its sign.
    const Cas cas[] = {
        {12.346, "##0.00", "12,35"}, {0, "##0.00", "0,00"}, {3, "###0", "3"}, {1.5, "#0.##", "1,5"},
        {2, "#0.##", "2"}, {0.25, "0.0#", "0,25"}, {0.2, "0.0#", "0,2"}, {7, "00", "07"},
        {-1.234, "#0.000", "-1,234"}, {-0.0001, "0.00", "0,00"}, {1234.5, "####0", "1235"},
        {0, "####", ""}, {0.5, "#.##", ",5"}, {2.5, "0", "3"}, {9.99, "0.0", "10,0"},
        {0, "#.", ","}, {2000, "# ##0", "2 000"}, {500, "# ##0", "500"}, {12345.4, "# ##0", "12 345"},
    };
    for (const Cas& c : cas) EXPECT_EQ(FormaterNombre(c.v, c.motif), QString::fromUtf8(c.attendu)) << c.v << " " << c.motif;
}

// Showing a number changes it by the rounding its pattern asks and nothing more, however large.
TEST(MotifsAffichage, GrandsNombresMontresTelsQuels)
{
    struct Cas { double v; const char* motif; const char* attendu; };
    // Rounding follows the decimal as written, not the binary value: 1.005 is stored slightly
    // below itself yet must give 1,01. The literal 9007199254740993.0 is 2^53 + 1, which a double
    // cannot hold, so it is already ...992 before formatting.
    const Cas cas[] = {
        {600000000, "###0", "600000000"},      {123456789.4, "###0", "123456789"},
        {999999999.5, "0", "1000000000"},      {9999999999999, "##0.00", "9999999999999,00"},
        {-600000000, "##0.000", "-600000000,000"}, {1e15, "0", "1000000000000000"},
        {9007199254740993.0, "0", "9007199254740992"}, {2.675, "0.00", "2,68"},
        {1.005, "0.00", "1,01"},               {0.125, "0.00", "0,13"},
        {0.0004, "0.000", "0,000"},            {0.6, "#", "1"},
        {99.995, "##0.00", "100,00"},          {-0.004, "0.00", "0,00"},
    };
    for (const Cas& c : cas) EXPECT_EQ(FormaterNombre(c.v, c.motif), QString::fromUtf8(c.attendu)) << c.v << " " << c.motif;
    ZoneNumerique z(nullptr, "###0");
    z.setText("600000000");
    EXPECT_EQ(LireValeur(&z), QString("600000000"));
}

TEST(MotifsAffichage, TexteNonNumeriqueRendTelQuel)
{
    EXPECT_EQ(FormaterNombre(QVariant(QString("abc")), "##0.00"), "abc");
    EXPECT_EQ(FormaterNombre(QVariant(QString("1,5")), "##0.00"), "1,50");
    EXPECT_EQ(FormaterNombre(QVariant(QString("12,346")), "##0.00"), "12,35");
}

TEST(ZonesNumeriques, AfficherValeur)
{
    ZoneNumerique z(nullptr, "##0.00");
    AfficherValeur(&z, QString());
    EXPECT_EQ(z.text(), "0,00");
    AfficherValeur(&z, 12.346);
    EXPECT_EQ(z.text(), "12,35");
    ZoneNumerique e(nullptr, "###0");
    AfficherValeur(&e, 3);
    EXPECT_EQ(e.text(), "3");
    AfficherValeur(&e, QString("texte"));
    EXPECT_EQ(e.text(), "texte");
}

TEST(ZonesNumeriques, LireValeurRendLaValeurAffichee)
{
    ZoneNumerique z(nullptr, "##0.00");
    struct Cas { const char* texte; QVariant attendu; };
    // Numeric text comes back rounded to the pattern, so 12,346 reads as 12,35 and the extra digit
    // is lost. A zero entry must equal the number 0, not the text 0,00.
    const Cas cas[] = {{"1,5", QString("1,50")}, {"12,346", QString("12,35")}, {"0", 0}, {",", 0}, {"", 0},
                       {"abc", QString("abc")}};
    for (const Cas& c : cas) {
        z.setText(QString::fromUtf8(c.texte));
        EXPECT_EQ(LireValeur(&z), c.attendu) << c.texte;
    }
    ZoneNumerique brute(nullptr, QString());
    // Two commas make no number, so the text must survive the reading unchanged.
    brute.setText("2,5,3");
    EXPECT_EQ(LireValeur(&brute), QString("2,5,3"));
    EXPECT_EQ(brute.text(), "2,5,3"); // the French separator is the comma: nothing changes
}

TEST(RoutinesCommunes, RemplacerEtNomExtremite)
{
    EXPECT_EQ(Remplacer("a : b : c", " : ", "\\"), "a\\b\\c");
    // Inserted text is not searched again, otherwise replacing a by aa would never end.
    EXPECT_EQ(Remplacer("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(NomExtremite(0), "");
    EXPECT_EQ(NomExtremite(4), "");
}

#include "plateforme/surface.h"

TEST(SurfaceDessin, TexteEnPoliceSymboleMontreLesSignes)
{
    // The ohm sign is written W in the Symbol font; the same W in Times New Roman (the same
    // installed face) stays a letter.
    plateforme::ZoneImage zone;
    zone.resize(200, 50);
    zone.Cls();
    zone.DefinirNomPolice("Symbol");
    const double largeurOhm = zone.TextWidth("W");
    zone.DefinirNomPolice("Times New Roman");
    const double largeurW = zone.TextWidth("W");
    // TextWidth measures in the current font, so Symbol must be set again before the ohm sign is
    // measured.
    zone.DefinirNomPolice("Symbol");
    EXPECT_DOUBLE_EQ(zone.TextWidth(QString(QChar(0x2126))), largeurOhm);
    // Both names use the same face, so a W left as a letter would give equal widths.
    EXPECT_NE(largeurOhm, largeurW);
}
