/*
 * Prints the REZ1 settings report to PDF and checks the text read back from it. The fixture fills
 * the global settings and line data with fixed numbers, Imprimer runs the print from opening the
 * first page to closing the document, and Ligne picks single rows out of the resulting text. The
 * diagnostic flags and partiesImpression steer what is printed, so a test changes them before
 * calling Imprimer.
 */
#include "etude/etat_ligne.h"
#include "plateforme/format.h"
#include "plateforme/vb.h"
#include "print/impression_test.h"
#include "relays/rez1/etat.h"
#include "relays/rez1/rapport_rez1.h"
#include <QFile>
#include <gtest/gtest.h>

namespace {

class RapportREZ1 : public EtudeImprimee {
protected:
    void SetUp() override
    {
        // The base fixture goes first, so that the values below are laid over what it prepares.
        EtudeImprimee::SetUp();
        typeProtection = 10;
        nomsProtections[10] = "REZ1";
        rapportImpedance = 2;
        xLigne = 15;
        zLigne = 15.5;
        rLigne = 4;
        longueurLigne = 50;
        phiLigne = vb::DegresEnRadians(75);
        auto& r = reglagesREZ1;
        r = {};
        r.r1BT = 6, r.r1HT = 12, r.r2BT = 0, r.r2HT = 0, r.r3BT = 10.5, r.r3HT = 21, r.rEBT = 4, r.rEHT = 8;
        // BT and HT values alternate from index 1: zone 1 has 2.25 and 4.5, zone 2 has 5 and 10,
        // zone 3 has 12.5 and 25. Zone E has its own two fields.
        r.reactancesZonesBTHT = {0, 2.25, 4.5, 5, 10, 12.5, 25, 0, 0};
        r.xEBT = 3, r.xEHT = 6;
        r.kn1Regle = 0.8f, r.kn2Regle = 0.7f, r.kn3Regle = 1.6f, r.knERegle = 0.8f;
        r.rpBT = 20.5, r.rpHT = 41, r.xpBT = 30, r.xpHT = 60;
        r.rapportRX = 45.5;
        r.t2Desire = 300, r.t3Desire = 450, r.t4Desire = 1000, r.t1Desire = 15;
        r.teleactionPresente = -1;
        r.teleactionAcceleration = -1;
        drapeauxDiagnostic.fill(0);
    }
    QString Imprimer()
    {
        OuvrirPage1();
        ImprimerReglagesREZ1();
        const QString t = Terminer();
        const QString dossier = QString::fromLocal8Bit(qgetenv("MORVELINE_APERCUS"));
        // Happens when the environment variable names a folder. QFile::copy does not overwrite, so
        // an older copy there has to be removed to get a new one.
        if (!dossier.isEmpty()) QFile::copy(Dernier(), dossier + "/rapport_rez1.pdf");
        return t;
    }
    static QString Ligne(const QString& texte, const QString& debut, int rang = 0)
    {
        // Finds the row of zero-based rank rang among those containing debut. The && skips rang--
        // on other rows, so the rank counts down on matches alone; with too few matches the result
        // is an empty string.
        for (const QString& l : texte.split('\n'))
            if (l.contains(debut) && rang-- == 0) return l.simplified();
        return QString();
    }
};

} // namespace

TEST_F(RapportREZ1, TroisPagesAvecLesValeursReglees)
{
    // A raised flag selects a message and the value at the same index fills it in: 18 prints as
    // 18,0 and 7.25 as 7,25.
    drapeauxDiagnostic[64] = -1;
    valeursDiagnostic[64] = 18;
    drapeauxDiagnostic[70] = -1;
    valeursDiagnostic[70] = 7.25;
    const QString t = Imprimer();
    EXPECT_EQ(pdf::NombrePages(Dernier()), 3);
    EXPECT_EQ(numeroPage, 3);
    EXPECT_TRUE(t.contains("La troisieme zone est inferieure a 1,2 fois la deuxieme zone, soit 18,0 \u2126 HT"));
    EXPECT_TRUE(t.contains("La premiere zone de la protection situee a l'autre extremite risque de depasser"));
    EXPECT_TRUE(t.contains("Cette derniere devrait au moins être egale a 7,25 \u2126 HT"));
    EXPECT_FALSE(t.contains("Aucune non conformite"));

    const QString b = QStringLiteral(" \u2126/b."), ph = QStringLiteral(" \u2126/ph.");
    EXPECT_TRUE(t.contains("Valeurs BT"));
    EXPECT_EQ(Ligne(t, "Limite resistive", 0), "Limite resistive 6" + b + " 12" + b);
    // 4.5 ohm HT over an xLigne of 15 is 30 %. Ranks 0 to 4 stand for zones 1, 2, 3 and E, then
    // the power swing.
    EXPECT_EQ(Ligne(t, "Limite reactive", 0), "Limite reactive 2,25" + ph + " 4,50" + ph + " 30,00 % XL");
    EXPECT_EQ(Ligne(t, "Coefficient de terre", 0), QStringLiteral("Coefficient de terre 0,80"));
    // A zero set value leaves its column blank, its units are printed.
    EXPECT_EQ(Ligne(t, "Limite resistive", 1), "Limite resistive" + b + b);
    EXPECT_EQ(Ligne(t, "Coefficient de terre", 2), QStringLiteral("Coefficient de terre 1,60"));
    EXPECT_EQ(Ligne(t, "Limite reactive", 3), "Limite reactive 3" + ph + " 6" + ph + " 40,00 % XL");
    EXPECT_TRUE(t.contains("Reglage de la zone E"));
    EXPECT_TRUE(t.contains("Reglage de l'anti-pompage"));
    EXPECT_EQ(Ligne(t, "Limite resistive", 4), "Limite resistive 20,50" + ph + " 41" + ph);
    EXPECT_EQ(Ligne(t, "Limite reactive", 4), "Limite reactive 30" + ph + " 60" + ph + " 400,00 % XL");
    // Printed as stored, not worked out from the limits: 41 / 60 would be about 68 %.
    EXPECT_EQ(Ligne(t, "Rapport R/X"), QStringLiteral("Rapport R/X 45,50 %"));

    EXPECT_TRUE(t.contains("temporisations"));
    EXPECT_EQ(Ligne(t, "Temporisation 2e stade"), QStringLiteral("Temporisation 2e stade 300 ms"));
    EXPECT_EQ(Ligne(t, "Temporisation zone amont"), QStringLiteral("Temporisation zone amont 1000 ms"));
    EXPECT_EQ(Ligne(t, "Temporisation de blocage"), QStringLiteral("Temporisation de blocage 15 ms"));
    EXPECT_TRUE(t.contains("acceleration"));
}

TEST_F(RapportREZ1, SeulementLesReglagesEtModesDeTeleaction)
{
    partiesImpression = {0, 0, -1};
    reglagesREZ1.teleactionAcceleration = 0;
    QString t = Imprimer();
    EXPECT_EQ(pdf::NombrePages(Dernier()), 1);
    // The page number still ends at 3, although the PDF holds a single page.
    EXPECT_EQ(numeroPage, 3);
    EXPECT_FALSE(t.contains("Limite resistive"));
    EXPECT_EQ(Ligne(t, "Temporisation 3e stade"), QStringLiteral("Temporisation 3e stade 450 ms"));
    EXPECT_TRUE(t.contains("verrouillage"));

    reglagesREZ1.teleactionPresente = 0; // whatever the mode holds
    t = Imprimer();
    EXPECT_TRUE(t.contains("Pas de teleaction"));
    EXPECT_FALSE(t.contains("verrouillage"));
}

TEST_F(RapportREZ1, AucunControleEchoueEtLigneSansReactance)
{
    partiesImpression = {-1, -1, 0};
    xLigne = 0; // the rows with a percentage are left out
    courantSecondaireTC = 1; // the CT the REZ1 is made for
    const QString t = Imprimer();
    EXPECT_TRUE(t.contains("Aucune non conformite avec le guide de reglages."));
    // Reactance rows end in a percentage of xLigne, which can't be worked out from 0. Resistance
    // rows carry none, so they stay.
    EXPECT_FALSE(t.contains("Limite reactive"));
    EXPECT_TRUE(t.contains("Limite resistive"));
    EXPECT_FALSE(t.contains("temporisations"));
}
