#include "line/etat.h"
#include "plateforme/vb.h"
#include "print/impression_test.h"
#include "relays/pds/etat.h"
#include "relays/pds/rapport_pds.h"
#include <QFile>
#include <gtest/gtest.h>

namespace {

class RapportPDS : public EtudeImprimee {
protected:
    void SetUp() override
    {
        EtudeImprimee::SetUp();
        typeProtection = 4;
        nomsProtections[4] = "PDS";
        rapportImpedance = 2;
        xLigne = 20;
        longueurLigne = 50;
        phiLigne = vb::DegresEnRadians(75);
        auto& r = reglagesPDS;
        r = {};
        r.reactancesZonesBTHT[1] = {12, 24};
        r.reactancesZonesBTHT[2] = {18, 36};
        r.reactancesZonesBTHT[3] = {22.5, 45};
        r.reactancesZonesBTHT[4] = {12.996, 25.992};
        r.parametreX = 2.4;
        r.parametreC = 5;
        r.parametreK2 = 1.5;
        r.parametreK3 = 1.875;
        r.parametreAmont = 12.996;
        r.resistanceDesireeBT = 45.53;
        r.resistanceDesireeHT = 91.06;
        r.koReglage = 0.7;
        r.angleCaracteristique = 75;
        r.t1Desire = 0;
        r.t2rDesire = 250;
        r.t2nDesire = 400;
        r.t3Desire = 1500;
        r.teleactionPresente = -1;
        r.teleactionDoublee = -1;
        r.teleactionAcceleration = -1;
        r.teleactionVerrouillage = 0;
        drapeauxDiagnostic = {};
        valeursDiagnostic = {};
        drapeauxDiagnostic[22] = -1;
        valeursDiagnostic[22] = 43.2;
    }
    static QString Imprimer() { return ImprimerRapport(ImprimerReglagesPDS); }
};

} // namespace

TEST_F(RapportPDS, TableauDesReglages)
{
    const QString t = Imprimer();
    EXPECT_EQ(pdf::NombrePages(Dernier()), 2);
    EXPECT_EQ(numeroPage, 2);
    EXPECT_TRUE(t.contains("la troisieme zone est inferieure a 1,2 fois la deuxieme zone, soit 43,2")) << t.toStdString();
    EXPECT_EQ(Ligne(t, "Reglages"), QStringLiteral("Reglages Potentiometres Valeurs BT Valeurs HT"));
    EXPECT_EQ(Ligne(t, "(Rd) ="), QStringLiteral("au poste (Rd) = 45,53 45,53 \u2126/b 91,06 \u2126/b"));
    EXPECT_EQ(Ligne(t, "en limite de premiere zone"), QStringLiteral("en limite de premiere zone 45,53 \u2126/b 91,06 \u2126/b"));
    EXPECT_EQ(Ligne(t, "premiere zone : X1"), QStringLiteral("Reactance de premiere zone : X1 (X) = 2,4 12 \u2126/ph 24 \u2126/ph"));
    EXPECT_EQ(Ligne(t, "(C) ="), QStringLiteral("(C) = 5"));
    EXPECT_EQ(Ligne(t, "deuxieme zone : X2"), QStringLiteral("Reactance de deuxieme zone : X2 (K2) = 1,50 18 \u2126/ph 36 \u2126/ph"));
    EXPECT_EQ(Ligne(t, "troisieme zone : X3"), QStringLiteral("Reactance de troisieme zone : X3 (K3) = 1,88 22,50 \u2126/ph 45 \u2126/ph"));
    // 12.996 prints as 13.
    EXPECT_EQ(Ligne(t, "(amont): X4"), QStringLiteral("Reactance de quatrieme zone (amont): X4 (X4) = 13,00 13 \u2126/ph 25,99 \u2126/ph"));
    EXPECT_EQ(Ligne(t, "Rapport R / X1"), QStringLiteral("Rapport R / X1 3,79"));
    EXPECT_EQ(Ligne(t, "Coefficient de terre"), QStringLiteral("Coefficient de terre: ko (Ko) = 0,70"));
    EXPECT_EQ(Ligne(t, "Argument de la ligne"), QStringLiteral("Argument de la ligne: \u03b8 (\u03b8) = 75 75 °"));
    EXPECT_EQ(Ligne(t, "1er stade"), QStringLiteral("1er stade: TA (TA) = 0 0 ms"));
    EXPECT_EQ(Ligne(t, "2e stade rapide"), QStringLiteral("2e stade rapide: TB (TB) = 250 250 ms"));
    // [Td] as the settings form shows it beside "ms = 5 * [Td]".
    EXPECT_EQ(Ligne(t, "3e et 4e stade"), QStringLiteral("3e et 4e stade: TD (TD) = 300 1500 ms"));
    EXPECT_TRUE(t.contains("Teleaction doublee"));
    EXPECT_TRUE(t.contains("Acceleration"));
    EXPECT_FALSE(t.contains("Verrouillage"));
    EXPECT_FALSE(t.contains("Pas de teleaction"));
}

TEST_F(RapportPDS, PartiesChoisiesEtCasLimites)
{
    partiesImpression = {0, -1, 0};
    reglagesPDS.teleactionPresente = 0;
    reglagesPDS.teleactionVerrouillage = -1;
    reglagesPDS.reactancesZonesBTHT[1].bt = 0;
    reglagesPDS.t3Desire = 10;
    QString t = Imprimer();
    EXPECT_FALSE(t.contains("Diagnostics"));
    EXPECT_TRUE(t.contains("Pas de teleaction"));
    EXPECT_FALSE(t.contains("Verrouillage"));
    EXPECT_FALSE(t.contains("Acceleration"));
    EXPECT_EQ(Ligne(t, "Rapport R / X1"), QStringLiteral("Rapport R / X1"));
    EXPECT_EQ(Ligne(t, "premiere zone : X1"), QStringLiteral("Reactance de premiere zone : X1 (X) = 2,4 0 \u2126/ph 24 \u2126/ph"));
    EXPECT_EQ(Ligne(t, "3e et 4e stade"), QStringLiteral("3e et 4e stade: TD (TD) = 2 10 ms"));

    // Without the line part, page 2 prints nothing at all.
    partiesImpression = {-1, 0, -1};
    t = Imprimer();
    EXPECT_TRUE(t.contains("Diagnostics"));
    EXPECT_FALSE(t.contains("Reglages"));
    EXPECT_FALSE(t.contains("Resistance maximale"));
}
