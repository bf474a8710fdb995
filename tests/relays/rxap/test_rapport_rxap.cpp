/*
 * Prints the RXAP settings report from the global settings and checks the text of the resulting
 * pdf. The fixture fills one complete set of values; a test then changes the few globals it is
 * about, prints, and compares whole lines, so labels, rounding, units and column order are all
 * pinned. Since the report takes its input from globals, everything must be set before Imprimer is
 * called.
 */
#include "etude/etat_ligne.h"
#include "plateforme/format.h"
#include "plateforme/vb.h"
#include "print/impression_test.h"
#include "relays/rxap/etat.h"
#include "relays/rxap/rapport_rxap.h"
#include <QFile>
#include <gtest/gtest.h>
#include <cmath>

namespace {

const QString O = QStringLiteral(" \u2126/ph");

class RapportRXAP : public EtudeImprimee {
protected:
    void SetUp() override
    {
        EtudeImprimee::SetUp();
        typeProtection = 11;
        nomsProtections[11] = "RXAP";
        rapportImpedance = 2;
        // X 20 and R 5.36 agree with the other two line values: the modulus is sqrt(20² + 5.36²) =
        // 20.7 and the argument atan(20 / 5.36) = 75 degrees. Change them together.
        xLigne = 20;
        zLigne = 20.7;
        rLigne = 5.36;
        longueurLigne = 50;
        phiLigne = vb::DegresEnRadians(75);
        // Flags follow the Visual Basic convention: -1 is true, 0 is false.
        ligneLongue = -1;
        auto& r = reglagesRXAP;
        r = {};
        r.facteurType = 1;
        r.image = -1;
        r.caracteristiqueCirculaire = -1;
        r.protectionAntipompee = -1;
        r.koReglage = 0.8;
        r.angleCaracteristique = 85;
        r.reglageImage = 0.6;
        r.reglageMiseEnRoute = 3;
        r.reglageAntipompage = 6;
        r.reglageN1 = 3.9f;
        r.reglageN2 = 4.1f;
        r.paralleleZone1 = -1;
        // The pairs are desired BT and HT, then set BT and HT, each HT being twice its BT through
        // the ratio 2. The report prints the second pair.
        r.reactancesZones[1] = {2, 4, 1.95, 3.9};
        r.reactancesZones[2] = {4, 8, 4.1, 8.2};
        r.resistanceMaxPoste = 20;
        r.resistanceMaxExtremite = 15;
        r.rapportRXReglage = 0.75;
        // Each reach equals its own index, so the printed number tells which element the report
        // took: 4 for the forward power swing, 8 for the backward one.
        r.porteesMiseEnRoute = {0, 1, 2, 3, 4, 5, 6, 7, 8};
        r.t1Desire = 0;
        r.t2Desire = 250;
        r.t3Desire = 600;
        r.t4Desire = 1200;
        // The flags are global and decide which messages are printed, so each test starts with
        // none raised and raises its own.
        drapeauxDiagnostic.fill(0);
    }
    static QString Imprimer() { return ImprimerRapport(ImprimerReglagesRXAP); }
};

} // namespace

TEST_F(RapportRXAP, CerclesAvecImageSurLigneLongue)
{
    // The flag brings the message out, and the value at the same index supplies its figure, 18,0.
    drapeauxDiagnostic[72] = -1;
    valeursDiagnostic[72] = 18;
    const QString t = Imprimer();
    EXPECT_EQ(pdf::NombrePages(Dernier()), 2);
    EXPECT_TRUE(t.contains("La mise en route aval sur defaut triphase risque de voir les defauts au-dela des transformateurs du poste"));
    EXPECT_TRUE(t.contains("elle ne devrait pas depasser 18,0 \u2126 HT"));
    EXPECT_FALSE(t.contains("Aucune non conformite"));
    EXPECT_EQ(Ligne(t, "Type de protection:"),
              "Type de protection: RXAP 6205 avec image, 5A, avec ou sans acceleration, pour ligne longue");
    EXPECT_EQ(Ligne(t, "Commutateurs"), "Reglages Commutateurs Valeurs BT Valeurs HT");
    EXPECT_EQ(Ligne(t, "Coefficient de terre"), "Coefficient de terre : ko (K) = 0,80 0,8");
    EXPECT_EQ(Ligne(t, "Argument retenu"), QStringLiteral("Argument retenu :\u03b8 (\u03b8) = 85 °"));
    // Circle settings are multiplied by 2 / sqrt(3): 0.6 gives 0.693 BT, then x 2 = 1.386 HT. The
    // HT figure comes from the unrounded BT value; doubling the printed 0,69 would give 1,38.
    EXPECT_EQ(Ligne(t, "(Image)"), "image (Image) = 0,60 0,69 1,39");
    // MR 3 with a ratio of 2: 3, 3.46 and 6.93.
    EXPECT_EQ(Ligne(t, "rayon du cercle de mise en route"), "rayon du cercle de mise en route (MR) = 3 3,46" + O + " 6,93" + O);
    EXPECT_EQ(Ligne(t, "rayon du cercle d'antipompage"), "rayon du cercle d'antipompage (MRAP) = 6 6,93" + O + " 13,86" + O);
    EXPECT_FALSE(t.contains("focale"));
    EXPECT_EQ(Ligne(t, "premiere zone : X1"), "Reactance de premiere zone : X1 N1 = 3,90 1,95" + O + " 3,90" + O);
    // Only zone 1 has its parallel flag set, so a second occurrence would mean that zone 2 prints
    // it too.
    EXPECT_EQ(t.count("branchement parallele"), 1);
    EXPECT_EQ(Ligne(t, "deuxieme zone : X2"), "Reactance de deuxieme zone : X2 N2 = 4,10 4,10" + O + " 8,20" + O);
    EXPECT_EQ(Ligne(t, "detectable au poste"), QStringLiteral("Resistance maximale detectable au poste 20 \u2126/b"));
    EXPECT_EQ(Ligne(t, "detectable a l'autre"), QStringLiteral("Resistance maximale detectable a l'autre extremite 15 \u2126/b"));
    EXPECT_EQ(Ligne(t, "Rapport R/X"), QStringLiteral("Rapport R/X 75%"));
    // The reaches in print order: two-phase, three-phase, power swing, single-phase.
    EXPECT_EQ(Ligne(t, "Portee aval biphasee"), "Portee aval biphasee 1" + O + " 2" + O);
    EXPECT_EQ(Ligne(t, "Portee aval de l'antipompage"), "Portee aval de l'antipompage 4" + O + " 8" + O);
    EXPECT_EQ(Ligne(t, "Portee aval monophasee"), "Portee aval monophasee 3" + O + " 6" + O);
    EXPECT_EQ(Ligne(t, "Portee amont de l'antipompage"), "Portee amont de l'antipompage 8" + O + " 16" + O);
    EXPECT_EQ(Ligne(t, "Portee amont monophasee"), "Portee amont monophasee 7" + O + " 14" + O);
    EXPECT_FALSE(t.contains("Temporisation 1er stade")); // no first stage on a long line
    EXPECT_EQ(Ligne(t, "Temporisation 2e stade"), QStringLiteral("Temporisation 2e stade 250 ms"));
    EXPECT_EQ(Ligne(t, "Temporisation 4e stade"), QStringLiteral("Temporisation 4e stade 1200 ms"));
}

TEST_F(RapportRXAP, EllipseSansAntipompageEtExtremiteNonCalculable)
{
    auto& r = reglagesRXAP;
    r.caracteristiqueCirculaire = 0;
    r.protectionAntipompee = 0;
    r.distanceFocale = 8.5;
    r.excentriciteMiseEnRoute = 0.87;
    r.excentriciteAntipompage = 0.71;
    // The 15 ohm and the 0.75 from SetUp are still in place; this flag alone must turn both lines
    // into "non calculable".
    r.extremiteCalculable = false;
    ligneLongue = 0;
    courantSecondaireTC = 5; // the CT the RXAP is made for
    const QString t = Imprimer();
    EXPECT_TRUE(t.contains("Aucune non conformite avec le guide de reglages."));
    // Elliptic on a short line: no variant.
    EXPECT_EQ(Ligne(t, "Type de protection:"), QStringLiteral("Type de protection:"));
    // The focal distance does not get the circles' 2 / sqrt(3): 8.5 stays 8.5 BT and becomes 17 HT
    // through the ratio 2.
    EXPECT_EQ(Ligne(t, "focale"), QStringLiteral("focale (focale) = 8,50 8,50 17"));
    // An eccentricity is printed as such, not as an impedance.
    EXPECT_EQ(Ligne(t, "excentricite de la mise en route"), QStringLiteral("excentricite de la mise en route (exmr) = 0,87"));
    EXPECT_FALSE(t.contains("excentricite de l'antipompage"));
    EXPECT_TRUE(t.contains("pas d'antipompage"));
    EXPECT_FALSE(t.contains("rayon du cercle"));
    EXPECT_EQ(Ligne(t, "detectable a l'autre"), QStringLiteral("Resistance maximale detectable a l'autre extremite non calculable"));
    EXPECT_EQ(Ligne(t, "Rapport R/X"), QStringLiteral("Rapport R/X non calculable"));
    // On a short line the first stage is printed even when its delay is 0; zero is a delay, not a
    // missing value.
    EXPECT_EQ(Ligne(t, "Temporisation 1er stade"), QStringLiteral("Temporisation 1er stade 0 ms"));
}

TEST_F(RapportRXAP, LesControlesDeLaRXAPDisentCeQuIlsCalculent)
{
    for (int i = 71; i <= 76; ++i) {
        // Each value is its own index, so the figure in a message shows which slot it was read
        // from: 71,0 from slot 71 and 76,0 from slot 76.
        drapeauxDiagnostic[i] = -1;
        valeursDiagnostic[i] = i;
    }
    partiesImpression = {-1, 0, 0};
    const QString t = Imprimer();
    EXPECT_TRUE(t.contains("La mise en route aval sur defaut biphase est inferieure a 1,2 fois la deuxieme zone, soit 71,0"));
    EXPECT_FALSE(t.contains("troisieme zone"));
    EXPECT_TRUE(t.contains("La zone d'antipompage aval sur defaut triphase"));
    EXPECT_TRUE(t.contains("La mise en route amont sur defaut triphase"));
    EXPECT_FALSE(t.contains("biphase risque"));
    EXPECT_TRUE(t.contains("Cette derniere devrait au moins être egale a 76,0"));
    // The search is case sensitive: it looks for the capitalised heading of the settings page, not
    // for the word inside a message.
    EXPECT_FALSE(t.contains("Reglages")); // page 2 not selected
}
