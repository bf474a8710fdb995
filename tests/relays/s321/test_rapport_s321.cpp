/*
 * Prints the S321 settings report and checks the text of its lines, its page count and the notes
 * it adds. The fixture loads a complete study into the shared globals, a test alters a few of
 * them, and Imprimer returns the printed text, in which Ligne finds one line by a fragment of it.
 * Columns read BT then HT, with an impedance ratio of 2 and a current ratio of 200. Changes to the
 * globals must come before Imprimer, since the report is built from their values at that moment.
 */
#include "etude/etat_ligne.h"
#include "plateforme/format.h"
#include "plateforme/vb.h"
#include "print/impression_test.h"
#include "relays/s321/etat.h"
#include "relays/s321/rapport_s321.h"
#include <QFile>
#include <gtest/gtest.h>
#include <cmath>

namespace {

// Builds on EtudeImprimee, whose SetUp runs first so that the values assigned here are the ones in
// force when a test prints.
class RapportS321 : public EtudeImprimee {
protected:
    void SetUp() override
    {
        EtudeImprimee::SetUp();
        typeProtection = 12;
        rapportImpedance = 2;
        xLigne = 20;
        zLigne = 20.7;
        rLigne = 5.36;
        longueurLigne = 50;
        phiLigne = vb::DegresEnRadians(75);
        // The zero-sequence angle is deliberately unlike the 75 degrees of the positive sequence,
        // so a report using the wrong one would print another modulus.
        xoLigne = 60;
        phioLigne = vb::DegresEnRadians(60);
        courantPrimaireTC = 1000;
        courantSecondaireTC = 5;
        auto& r = reglagesS321;
        // Cleared first, so that fields not assigned below hold their defaults and not what an
        // earlier test left.
        r = {};
        // The zones mix whole and fractional values to exercise both forms of printing: 25,5 gives
        // 12,75 and 25,50, while 60 gives 30 and 60.
        r.Z1 = 25.5f, r.impedanceZ2 = 30, r.Z3 = 12, r.Z4 = 60;
        r.xHT = {0, 16, 24, 10, 50};
        r.r1HT = 10, r.r2HT = 12, r.r3HT = 14, r.r4HT = 40;
        r.ko1 = 0.667, r.Ako1 = -12.5f, r.ko2 = 0.7, r.Ako2 = 5;
        r.protectionAntipompee = -1;
        r.X1T5 = 100, r.X1B5 = 90, r.R1R5 = 45, r.R1L5 = 40, r.X1T6 = 110, r.X1B6 = 100, r.R1R6 = 50, r.R1L6 = 45;
        r.Delta = 30, r.Dviv = 40;
        r.Zav = 5, r.Zam = 15;
        r.Iav = 2.5f, r.Iam = 1.2f, r.A2 = 0.1f;
        for (int i = 1; i <= 4; ++i) r.Ir[i] = r.Iab[i] = r.Ia[i] = 1;
        r.Iab[1] = 1.2f;
        // 30 and 390 ms are not whole numbers of 20 ms cycles, so they show how the report rounds;
        // 400 ms is exactly 20 cycles.
        r.T2b = 30, r.T3b = 390, r.T4b = 400, r.T2m = 410, r.T3m = 1000, r.T4m = 1500;
        drapeauxDiagnostic.fill(0);
    }
    void TearDown() override { reglagesS321 = {}; }
    // Static because it needs nothing from the fixture but the globals already set; the report
    // routine is handed over as a function for ImprimerRapport to run.
    static QString Imprimer() { return ImprimerRapport(ImprimerReglagesS321); }
};

} // namespace

TEST_F(RapportS321, TroisPagesAvecLesValeursReglees)
{
    // A raised flag makes the report add its warning sentence, which is looked for below; SetUp
    // leaves the flags at 0.
    drapeauxDiagnostic[85] = -1;
    valeursDiagnostic[85] = 69.57;
    const QString t = Imprimer();
    EXPECT_EQ(pdf::NombrePages(Dernier()), 3);
    EXPECT_EQ(numeroPage, 3);
    EXPECT_TRUE(t.contains("La mise en route amont sur defaut biphase risque de voir"));
    // Page 2: BT then HT, aligned on the decimal point, no decimals for a whole value.
    EXPECT_EQ(Ligne(t, "impedance zone 1"), QStringLiteral("impedance zone 1 Z1MG 12,75 25,50"));
    EXPECT_EQ(Ligne(t, "impedance zone aval"), QStringLiteral("impedance zone aval Z4MG 30 60"));
    EXPECT_EQ(Ligne(t, "reactance amont"), QStringLiteral("reactance amont XG3 5 10"));
    EXPECT_EQ(Ligne(t, "resistance aval"), QStringLiteral("resistance aval RG4 20 40"));
    // The factor has no unit to convert, so the line carries one value, 0,667 rounded to 0,67.
    EXPECT_EQ(Ligne(t, "ko de la zone 1"), QStringLiteral("ko de la zone 1 KO1M 0,67"));
    EXPECT_EQ(Ligne(t, "KO1A"), QStringLiteral("KO1A -12,50 degres"));
    EXPECT_TRUE(t.contains("Valeurs BT"));

    // Page 3.
    EXPECT_EQ(Ligne(t, "reactance aval zone 5"), QStringLiteral("reactance aval zone 5 X1T5 50 100"));
    EXPECT_EQ(Ligne(t, "resistance amont zone 6"), QStringLiteral("resistance amont zone 6 R1L6 22,50 45"));
    // 30 ms / 20 = 1,5 cycles: the power-swing delays keep their half cycle, unlike the zone
    // delays checked further down.
    EXPECT_EQ(Ligne(t, "detection d'antipompage"),
              QStringLiteral("temporisation de detection d'antipompage OSBD 1,50 cycles"));
    EXPECT_EQ(Ligne(t, "deverrouillage par courant inverse"),
              QStringLiteral("temporisation de deverrouillage par courant inverse UBD 2 cycles"));
    EXPECT_EQ(Ligne(t, "impedance amont"), QStringLiteral("impedance amont Z2R 7,50 15"));
    // 1,2 A x 200 = 240 A on the HT side.
    EXPECT_EQ(Ligne(t, "courant amont"), QStringLiteral("courant amont 50QR 1,20 240"));
    EXPECT_EQ(Ligne(t, "Rapport minimal"),
              QStringLiteral("Rapport minimal entre courant inverse et courant direct A2 0,10"));
    EXPECT_EQ(Ligne(t, "courant Iab ou Ibc ou Ica, zone 1"),
              QStringLiteral("courant Iab ou Ibc ou Ica, zone 1 50PP1 1,20 240"));
    EXPECT_EQ(Ligne(t, "courant Ir, zone aval"), QStringLiteral("courant Ir, zone aval 50G4 1 200"));
    // T2b of 30 ms is 1,5 cycles but prints as 1: zone delays are cut to whole cycles. In the same
    // way 390 ms gives 19 and 400 ms gives 20.
    EXPECT_EQ(Ligne(t, "deuxieme zone des boucles phase-phase"),
              QStringLiteral("deuxieme zone des boucles phase-phase Z2PD 1 cycles"));
    EXPECT_EQ(Ligne(t, "zone amont des boucles phase-phase"),
              QStringLiteral("zone amont des boucles phase-phase Z3PD 19 cycles"));
    EXPECT_EQ(Ligne(t, "zone aval des boucles phase-phase"),
              QStringLiteral("zone aval des boucles phase-phase Z4PD 20 cycles"));
    EXPECT_EQ(Ligne(t, "resistance maximale detectable"), QStringLiteral("resistance maximale detectable 40 \u2126"));
    EXPECT_EQ(Ligne(t, "rapport R / X"), QStringLiteral("rapport R / X 2,50"));
    EXPECT_EQ(Ligne(t, "portee aval sur defaut polyphase"), QStringLiteral("portee aval sur defaut polyphase 60 \u2126"));
    // The single-phase reach is the length along the line angle whose reactance is that of the
    // downstream zone: 50 / sin 75 is about 51,76 ohm.
    EXPECT_EQ(Ligne(t, "portee aval sur defaut monophase"),
              "portee aval sur defaut monophase " + plateforme::FormaterNombre(50 / std::sin(phiLigne), "##0.00") +
                  QStringLiteral(" \u2126"));
    EXPECT_EQ(Ligne(t, "nom de la protection"), QStringLiteral("nom de la protection RELID S 321-5"));
    EXPECT_EQ(Ligne(t, "module de l'impedance directe"),
              QStringLiteral("module de l'impedance directe de la ligne Z1MAG 20,70"));
    EXPECT_EQ(Ligne(t, "argument de l'impedance directe"),
              QStringLiteral("argument de l'impedance directe de la ligne Z1ANG 75"));
    // The zero-sequence modulus from its own angle: 60 / sin 60.
    EXPECT_EQ(Ligne(t, "module de l'impedance homopolaire"),
              "module de l'impedance homopolaire de la ligne ZOMAG " +
                  plateforme::FormaterNombre(60 / std::sin(phioLigne), "##0.00"));
    EXPECT_EQ(Ligne(t, "argument de l'impedance homopolaire"),
              QStringLiteral("argument de l'impedance homopolaire de la ligne ZOANG 60"));
}

TEST_F(RapportS321, SansAntipompageEtAngleBorne)
{
    // Turns on the third part of the report alone, hence the single page expected and the absence
    // of Z1MG, which belongs to the second part.
    partiesImpression = {0, 0, -1};
    // With the function off, its delays and zones must leave the page entirely, so the word itself
    // is searched for rather than one line.
    reglagesS321.protectionAntipompee = 0;
    phiLigne = vb::DegresEnRadians(95);
    const QString t = Imprimer();
    EXPECT_EQ(pdf::NombrePages(Dernier()), 1);
    EXPECT_FALSE(t.contains("antipompage"));
    EXPECT_FALSE(t.contains("Z1MG"));
    EXPECT_TRUE(t.contains("seuils du relais directionnel a composante inverse"));
    // The S321-5's own angle, held at 90 degrees: the reaches equal the reactances.
    EXPECT_EQ(Ligne(t, "argument de l'impedance directe"),
              QStringLiteral("argument de l'impedance directe de la ligne Z1ANG 90"));
    // sin 90 = 1, so the upstream reach is the zone 3 reactance unchanged, 10 / 1 = 10 ohm.
    EXPECT_EQ(Ligne(t, "portee amont sur defaut monophase"),
              QStringLiteral("portee amont sur defaut monophase 10 \u2126"));
}

TEST_F(RapportS321, SansRapportDImpedanceLesValeursBTManquent)
{
    partiesImpression = {0, -1, 0};
    // With a ratio of 0 there is no BT value to print: the line keeps the HT figure alone, 30,
    // where a ratio of 2 would give 15 and 30.
    rapportImpedance = 0;
    const QString t = Imprimer();
    EXPECT_EQ(pdf::NombrePages(Dernier()), 1);
    EXPECT_EQ(Ligne(t, "impedance zone 2"), QStringLiteral("impedance zone 2 Z2MG 30"));
    EXPECT_TRUE(t.contains("KOA"));
}

// The power-swing delays in the half cycles the form shows (rounded down to the half cycle, the
// relay's step): 15 ms is 0,5 cycle on the print as on the form, and said to be no whole number of
// half cycles; 30 ms and 40 ms are printed as they are, with nothing said; the ms stay as stored.
TEST_F(RapportS321, LesTemporisationsDAntipompageEnDemiCycles)
{
    // The two delays in ms, the end of the line expected for each, and the note expected, null
    // when both delays are whole numbers of half cycles.
    struct Cas {
        int16_t delta, dviv;
        const char *osbd, *ubd, *note;
    };
    // At most one delay in a row falls between half cycles. 15 ms is 0,75 cycle, brought down to
    // 0,5; 25 ms is 1,25, brought down to 1; 30 and 40 ms are 1,5 and 2 exactly.
    const Cas cas[] = {
        {15, 40, "OSBD 0,50 cycles", "UBD 2 cycles", "15 ms : pas un nombre entier de demi-cycles, 0,5 cycle retenu (le demi-cycle au-dessous)"},
        {30, 25, "OSBD 1,50 cycles", "UBD 1 cycles", "25 ms : pas un nombre entier de demi-cycles, 1,0 cycle retenu (le demi-cycle au-dessous)"},
        {30, 40, "OSBD 1,50 cycles", "UBD 2 cycles", nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.delta);
        reglagesS321.Delta = c.delta;
        reglagesS321.Dviv = c.dviv;
        const QString t = Imprimer();
        EXPECT_EQ(Ligne(t, "detection d'antipompage"),
                  QStringLiteral("temporisation de detection d'antipompage ") + c.osbd);
        EXPECT_EQ(Ligne(t, "deverrouillage par courant inverse"),
                  QStringLiteral("temporisation de deverrouillage par courant inverse ") + c.ubd);
        // Matching lines are joined before comparing, so a second note would fail the test just as
        // a missing one would; a null note stands for an empty result.
        EXPECT_EQ(Lignes(t, "demi-cycles").join('|'), c.note ? QString::fromUtf8(c.note) : QString());
        EXPECT_EQ(reglagesS321.Delta, c.delta);
    }
}
