/*
 * Checks the text of the printed PXLP settings report against a known set of settings. The fixture
 * writes the values straight into reglagesPXLP and the line globals, and no calculation is called
 * before printing, so the expected lines depend on those literals. Each test may change some
 * fields, then calls Imprimer, which opens the first page, prints and returns the document's text,
 * and looks up lines by a fragment of their wording. The page selection in partiesImpression has
 * to be set before Imprimer is called.
 */
#include "etude/etat_ligne.h"
#include "plateforme/vb.h"
#include "print/impression_test.h"
#include "relays/pxlp/etat.h"
#include "relays/pxlp/rapport_pxlp.h"
#include <QDir>
#include <gtest/gtest.h>

namespace {

class RapportPXLP : public EtudeImprimee {
protected:
    // Overriding SetUp replaces the base one, so it is called explicitly, and before the values
    // below are written.
    void SetUp() override
    {
        EtudeImprimee::SetUp();
        typeProtection = 6;
        nomsProtections[6] = "PXLP";
        rapportImpedance = 2;
        xLigne = 20;
        longueurLigne = 50;
        auto& r = reglagesPXLP;
        r = {};
        r.resistanceMaxBT = 12.3456;
        r.resistanceMaxHT = 24.6912;
        r.pko = 7;
        r.koRegleRoue = 0.7;
        r.deltaAntipompage = 0.2;
        r.protectionAntipompee = -1;
        r.pteta = 4;
        r.angleCaracteristique = 76;
        r.pir = 1;
        r.irDesire = 0.2;
        r.irRegle = 0.2;
        r.rapportAB = 0.47;
        r.valeurG = 10;
        r.valeursN = {0, 100, 39, 39, 50};
        r.facteurA1 = 10;
        r.facteurA2 = 10;
        r.facteurA3 = 50;
        const double bt[6] = {0, 1.98, 5, 25, 9.8, 4.9};
        for (int n = 1; n <= 5; ++n) {
            r.reactancesZones[n].regleeBT = bt[n];
            // The HT values follow rapportImpedance = 2 set above, as with 1.98 giving 3.96 for
            // zone 1. Change both together, since the report tests expect both columns.
            r.reactancesZones[n].regleeHT = 2 * bt[n];
        }
        r.codeK5 = 3;
        r.coefficientK5 = 0.5;
        r.x5MonophaseBT = 2.5;
        r.x5MonophaseHT = 5;
        // These agree with the zones above by hand: forward 1.2 x 9.8 = 11.76 and reverse 0.2 x
        // 9.8 + 4.9 = 6.86. A change of delta, X4 or X5 has to be carried over here.
        r.reactanceAntipompageAvalBT = 11.76;
        r.reactanceAntipompageAvalHT = 23.52;
        r.reactanceAntipompageAmontBT = 6.86;
        r.reactanceAntipompageAmontHT = 13.72;
        r.teleactionPresente = -1;
        r.teleactionAcceleration = 0;
        r.positionS6QLD = 4;
        r.positionsT = {0, 2, 35, 12, 25, 8};
        r.tRegles = {0, 10, 350, 1200, 2500, 800};
        r.positionS6 = 1;
    }
    QString Imprimer()
    {
        OuvrirPage1();
        ImprimerReglagesPXLP();
        const QString t = Terminer();
        const QString dossier = QString::fromLocal8Bit(qgetenv("MORVELINE_APERCUS"));
        // QFile::copy does not overwrite: when the folder already holds a report of this name,
        // that earlier one stays.
        if (!dossier.isEmpty()) QFile::copy(Dernier(), QDir(dossier).filePath("rapport_pxlp.pdf"));
        return t;
    }
};

} // namespace

TEST_F(RapportPXLP, PagesDeReglagesAvecLesValeursReglees)
{
    const QString t = Imprimer();
    EXPECT_EQ(pdf::NombrePages(Dernier()), 3);
    EXPECT_EQ(numeroPage, 3);
    EXPECT_EQ(Ligne(t, "Au poste"), QStringLiteral("Au poste 12,35 \u2126/b 24,69 \u2126/b"));
    EXPECT_EQ(Ligne(t, "Coefficient de terre"), QStringLiteral("Coefficient de terre : Ko (K) = 7 0,7"));
    EXPECT_EQ(Ligne(t, "Delta"), QStringLiteral("Delta (\u0394) = 0,20 0,2"));
    EXPECT_EQ(Ligne(t, "Rapport a/b"), QStringLiteral("Rapport a/b (a/b) = 5 0,47"));
    // Two captions differ only by "de": this line shows the wheel position and the value, while
    // the one with "Seuil de courant residuel" shows the value alone with two decimals.
    EXPECT_EQ(Ligne(t, "Seuil courant residuel"), QStringLiteral("Seuil courant residuel : ir (I) = 1 0,2 A"));
    EXPECT_EQ(Ligne(t, "premiere zone : X1"), QStringLiteral("Reactance de premiere zone : X1 N1 = 100 1,98 \u2126/ph 3,96 \u2126/ph"));
    EXPECT_EQ(Ligne(t, "(a3)"), QStringLiteral("(a3) = 50"));
    EXPECT_EQ(Ligne(t, "Mise en route aval"), QStringLiteral("Mise en route aval : X4 (N4) = 50 9,80 \u2126/ph 19,60 \u2126/ph"));
    EXPECT_EQ(Ligne(t, "Coefficient k5"), QStringLiteral("Coefficient k5 (K5) = 3 0,500"));
    EXPECT_EQ(Ligne(t, "Reactance aval d'antipompage"),
              QStringLiteral("Reactance aval d'antipompage 11,76 \u2126/ph 23,52 \u2126/ph"));
    EXPECT_EQ(Ligne(t, "Seuil de courant residuel"), QStringLiteral("Seuil de courant residuel 0,20 A"));
    EXPECT_TRUE(t.contains("Verrouillage"));
    EXPECT_EQ(Ligne(t, "Carte QLD"), QStringLiteral("Carte QLD : S6 doit être en position 4"));
    EXPECT_FALSE(t.contains("Teleaction doublee"));
    EXPECT_EQ(Ligne(t, "Temporisation 2e stade"), QStringLiteral("Temporisation 2e stade (T2) = 35 350 ms S6 = 1"));
    EXPECT_EQ(Ligne(t, "Temporisation MR amont"), QStringLiteral("Temporisation MR amont (T5) = 8 800 ms"));
}

TEST_F(RapportPXLP, SansAntipompageNiTeleactionEtSeulementLesReglages)
{
    auto& r = reglagesPXLP;
    r.protectionAntipompee = 0;
    r.deltaAntipompage = 0.01;
    r.teleactionPresente = 0;
    r.teleactionDoublee = -1;
    r.rapportAB = 0.84;
    partiesImpression = {0, -1, 0};
    const QString t = Imprimer();
    // The page number still ends at 3 although the third page was left out of the selection.
    EXPECT_EQ(numeroPage, 3);
    // No power-swing reaches for a relay set without power swing.
    EXPECT_FALSE(t.contains("Delta"));
    EXPECT_FALSE(t.contains("d'antipompage"));
    EXPECT_EQ(Ligne(t, "Rapport a/b"), QStringLiteral("Rapport a/b (a/b) = 2 0,84"));
    EXPECT_FALSE(t.contains("pas de teleaction")); // page 3 not selected

    // The settings changed above stay in force for this second print. Only the third page is
    // selected, so the document has one page, and the k5 line has to be absent.
    partiesImpression = {0, 0, -1};
    const QString page3 = Imprimer();
    EXPECT_EQ(pdf::NombrePages(Dernier()), 1);
    EXPECT_TRUE(page3.contains("pas de teleaction"));
    EXPECT_FALSE(page3.contains("Teleaction doublee"));
    EXPECT_FALSE(page3.contains("Coefficient k5"));
}
