/*
 * Prints the settings report of the 7SA511 relay to PDF and checks the text line by line. The
 * fixture fills the shared line data and reglages7SA511 with round values before each test. A test
 * may then change a few of them, and must do so before calling Imprimer, since the text, the page
 * count and numeroPage are read from that print.
 */
#include "etude/etat_ligne.h"
#include "plateforme/vb.h"
#include "print/impression_test.h"
#include "relays/7sa511/etat.h"
#include "relays/7sa511/rapport_7sa511.h"
#include <QFile>
#include <gtest/gtest.h>

namespace {

class Rapport7SA511 : public EtudeImprimee {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so that the values below have the last word.
        EtudeImprimee::SetUp();
        // Turns secondary ohms into primary ones: X1 = 8 prints as 8 and 16. The line data go the
        // other way, xdLigne = 0.4 giving 0,200 secondary.
        rapportImpedance = 2;
        rapportTC = 1000;
        // Must agree with the per-km values below: 0.1 and 0.4 over 50 km give 5 and 20.
        rLigne = 5;
        xLigne = 20;
        longueurLigne = 50;
        koLigne = 0;
        akoLigne = 0;
        rdLigne = 0.1;
        xdLigne = 0.4;
        kom = 0.25;
        phiLigne = vb::DegresEnRadians(75);
        auto& r = reglages7SA511;
        // The settings are global, so a field set by one test alone, such as prolongationEmission,
        // would otherwise reach the next test.
        r = {};
        r.bandeAntipompageBT = 3;
        r.bandeAntipompageHT = 6;
        r.vitesseAntipompageBT = 200;
        r.dureeBlocageAntipompage = 1;
        r.zonesVerrouillees = 2;
        r.phia = vb::DegresEnRadians(30);
        r.phiae = vb::DegresEnRadians(60);
        r.ra1BT = 5;
        r.ra2BT = 15;
        r.ra1eBT = 10;
        r.ra2eBT = 20;
        r.xMiseEnRouteAvalBT = 18.75;
        r.xMiseEnRouteAmontBT = 8.75;
        r.courantMinimalTerre = 0.1;
        r.courantMinimalPhase = 0.1;
        r.xZones[1] = 8;
        r.xZones[2] = 15;
        r.r1PhasePhaseBT = 0; // printed with empty value cells
        r.r1PhaseTerreBT = 10;
        r.r2PhaseTerreBT = 20;
        r.r2PhasePhaseBT = 20;
        r.x1bBT = 15;
        r.r1bPhaseTerreBT = 20;
        r.r1bPhasePhaseBT = 20;
        // Position 0 prints as T1 1ph and position 2 as T2 1ph, in ms.
        r.temporisations = {0, 0, 350, 400, 0, 0, 1200, 1300, 0};
        r.teleactionPresente = -1;
        r.porteeReduite = 0;
        r.prolongationVerrouillageEmission = 0.05f;
        r.prolongationVerrouillageReception = 0.1f;
    }
    static QString Imprimer() { return ImprimerRapport(ImprimerReglages7SA511); }
};

} // namespace

TEST_F(Rapport7SA511, PagesDeReglagesAvecLesValeursReglees)
{
    const QString t = Imprimer();
    EXPECT_EQ(pdf::NombrePages(Dernier()), 3);
    EXPECT_EQ(numeroPage, 3);
    EXPECT_EQ(Ligne(t, "Ro/Rd"), QStringLiteral("Ro/Rd (1117) 1"));
    EXPECT_EQ(Ligne(t, "Xm/Xd"), QStringLiteral("Xm/Xd (1120) 0,75"));
    EXPECT_EQ(Ligne(t, "Reactance lineique directe"),
              QStringLiteral("Reactance lineique directe (1122) 0,200 \u2126/km 0,400 \u2126/km"));
    EXPECT_EQ(Ligne(t, "Longueur de la ligne"), QStringLiteral("Longueur de la ligne (1124) 50km"));
    // The percentage compares primary values: 16 / 20 = 80 %.
    EXPECT_EQ(Ligne(t, "X1 = Reactance"), QStringLiteral("X1 = Reactance de premiere zone (1302) 8 \u2126/ph. 16 \u2126/ph. 80,00 % XL"));
    EXPECT_EQ(Ligne(t, "R1 = Resistance"), QStringLiteral("R1 = Resistance phase-phase de premiere zone(1301) \u2126/ph. \u2126/ph."));
    EXPECT_EQ(Ligne(t, "T2 1ph"), QStringLiteral("T2 1ph = tempo 2eme zone, defaut monophase (1315) 350 ms"));
    EXPECT_EQ(Ligne(t, "X+A ="), QStringLiteral("X+A = Reactance de mise en route aval (1622) 18,75 \u2126/ph. 37,50 \u2126/ph. 187,50 % XL"));
    // Currents scale by rapportTC: 0.1 A x 1000 = 100 A.
    EXPECT_EQ(Ligne(t, "Ie>"), QStringLiteral("Ie> = Courant minimal de terre (1602) 0,10 A 100 A"));
    EXPECT_EQ(Ligne(t, "Phiae(1629)"), QStringLiteral("Phiae(1629) 60 °"));
    EXPECT_EQ(Ligne(t, "Programme de verrouillage"),
              QStringLiteral("Programme de verrouillage par antipompage (2002) l'antipompage verrouille toutes les zones"));
    EXPECT_EQ(Ligne(t, "Duree de blocage"), QStringLiteral("Duree de blocage de la protection (2005) 1 s"));
    EXPECT_EQ(Ligne(t, "(2203)"), QStringLiteral("prolongation du signal de verrouillage a la reception (2203) 0,10 s"));
    EXPECT_FALSE(t.contains("premiere zone independante (2201)"));
    EXPECT_FALSE(t.contains("pas de teleaction"));
    // At the end of zone 1 the phase-earth loop is taken against PHIAE: 10 - 8 cos 75 = 7,93.
    const qsizetype limite = t.indexOf("Resistance maximale detectable en limite de premiere zone");
    // A missing heading gives -1, and mid(-1) would return the whole report, so the test stops
    // here.
    ASSERT_GE(limite, 0);
    const QString fin = t.mid(limite);
    EXPECT_EQ(Ligne(fin, "en monophase"), QStringLiteral("en monophase 7,93 \u2126/b. 15,86 \u2126/b."));
    // Here the limit lies on the PHIA slope: 8 / tan 30 - 8 cos 75 = 13,86 - 2,07 = 11,79, doubled
    // on the primary side.
    EXPECT_EQ(Ligne(fin, "en biphase"), QStringLiteral("en biphase 11,79 \u2126/b. 23,57 \u2126/b."));
}

TEST_F(Rapport7SA511, SeulementLesReglagesEtCasLimites)
{
    // Only the third part is printed: the PDF holds one page, yet numeroPage still ends at 3.
    partiesImpression = {0, 0, -1};
    xLigne = 0; // the rows with a percentage of XL are left out
    // With 0 the label stays and no text follows it, whereas 2 names all the zones.
    reglages7SA511.zonesVerrouillees = 0;
    reglages7SA511.porteeReduite = -1;
    reglages7SA511.prolongationEmission = 0.02f;
    const QString t = Imprimer();
    EXPECT_EQ(pdf::NombrePages(Dernier()), 1);
    EXPECT_EQ(numeroPage, 3);
    EXPECT_FALSE(t.contains("Ro/Rd"));
    EXPECT_FALSE(t.contains("Diagnostics"));
    EXPECT_TRUE(t.contains("Reglage de la mise en route"));
    EXPECT_FALSE(t.contains("X+A = Reactance"));
    EXPECT_EQ(Ligne(t, "Programme de verrouillage"), QStringLiteral("Programme de verrouillage par antipompage (2002)"));
    EXPECT_TRUE(t.contains("portee reduite et acceleration en service (2101)"));
    EXPECT_EQ(Ligne(t, "(2103)"), QStringLiteral("prolongation du signal a l'emission (2103) 0,02 s"));
}

// The longest delays the relay takes keep the space before their unit, as the short ones do.
TEST_F(Rapport7SA511, UneLongueTemporisationGardeSonEspaceAvantMs)
{
    // Only the first delay differs from the fixture, so T2 1ph shows that a short value beside it
    // keeps its layout.
    reglages7SA511.temporisations = {32000, 0, 350, 400, 0, 0, 1200, 1300, 0};
    const QString t = Imprimer();
    EXPECT_EQ(Ligne(t, "T1 1ph"), QStringLiteral("T1 1ph = tempo 1ere zone, defaut monophase (1305) 32000 ms"));
    EXPECT_EQ(Ligne(t, "T2 1ph"), QStringLiteral("T2 1ph = tempo 2eme zone, defaut monophase (1315) 350 ms"));
}
