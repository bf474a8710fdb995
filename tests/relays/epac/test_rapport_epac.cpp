/*
 * Prints the settings report for protection model 2 from global settings and checks the text and
 * page count of the resulting PDF. A fixture loads one full set of values before each test. The
 * tests then change some globals if needed, print, and compare lines of the extracted text with
 * the expected French wording, numbers and units. Since printing takes its input from globals,
 * every change has to be made before the print call.
 */
#include "etude/etat_ligne.h"
#include "plateforme/vb.h"
#include "print/impression_test.h"
#include "relays/epac/etat.h"
#include "relays/modeles.h"
#include <QFile>
#include <gtest/gtest.h>

namespace {

// The protection type, the slot in the name table and the model number passed to Modele are all 2
// and have to stay in step.
class RapportEPAC : public EtudeImprimee {
protected:
    void SetUp() override
    {
        // The base set-up runs first so that the assignments below have the last word.
        EtudeImprimee::SetUp();
        nomsProtections[2] = "EPAC";
        typeProtection = 2;
        // The zone reactances are stored once, not as a BT/HT pair. The tests expect an HT column
        // at twice the BT value, in line with this 2: 8 gives 16 and 12.5 gives 25.
        rapportImpedance = 2;
        xLigne = 20;
        longueurLigne = 50;
        phiLigne = vb::DegresEnRadians(75);
        ligneTroisBouts = 0;
        auto& r = reglagesEPAC;
        // The settings are global and the tests modify them, so clearing them here keeps one
        // test's options from leaking into the next. Options not assigned below stay at zero,
        // which the checks for absent lines rely on.
        r = {};
        r.rmocBT = 57;
        r.rmocHT = 114;
        r.rbicBT = 57;
        r.rbicHT = 114;
        r.rmorBT = 114;
        r.rmorHT = 228;
        r.rbirBT = 0; // empty value cells, units kept
        // Index 0 is a filler: the first zone is read from index 1, and index 5 holds the upstream
        // starting reactance.
        r.xZones = {0, 8, 15, 25, 25, 12.5};
        r.bandeAntipompageBT = 1.9;
        r.bandeAntipompageHT = 3.8;
        r.tempoDeverrouillage = 4000;
        r.declenchementMonophase = 1;
        r.typeTeleaction = 6;
        r.zoneSignal = 5;
        r.porteuseHF = 2;
        r.prolongationVerrouillageAmont = 30;
        r.seuilDetectionIoIi = 0.13f;
        r.tempoAlarmeFusionFusible = 5;
        r.seuilEnclenchementDefaut = 2.5f;
        r.tempoProlongationVerrouillageAmont = 140;
        r.verrouillageReenclencheur = 3;
        r.deverrouillageIr = -1;
        r.seuilIr = 60;
        r.deverrouillageIphase = -1;
        r.seuilIphase = 4;
        r.zonesVerrouillees = 2;
        // Indexed by stage number, so stage 1 is 15 and stage 5 is 1234; index 0 is not a stage.
        r.temporisations = {0, 15, 300, 600, 900, 1234};
    }
    static QString Imprimer() { return ImprimerRapport([] { Modele(2).imprimerReglages(); }); }
};

} // namespace

TEST_F(RapportEPAC, PagesDeReglagesAvecLesValeursReglees)
{
    const QString t = Imprimer();
    EXPECT_EQ(pdf::NombrePages(Dernier()), 3);
    // The program's own page counter has to agree with the pages really present in the PDF.
    EXPECT_EQ(numeroPage, 3);
    EXPECT_EQ(Ligne(t, "Valeurs BT"), QStringLiteral("Reglages Valeurs BT Valeurs HT"));
    EXPECT_TRUE(t.contains("Reglages d'impedance"));
    const qsizetype rapide = t.indexOf("Resistance maximale detectable sur mesure rapide");
    // The same row labels occur in two resistance blocks, and the text is cut at this heading to
    // reach the second one. Without the heading the later lookups would be meaningless, so the
    // test stops here.
    ASSERT_GT(rapide, 0);
    EXPECT_EQ(Ligne(t, "en monophase"), QStringLiteral("en monophase 57 \u2126/b. 114 \u2126/b."));
    EXPECT_EQ(Ligne(t.mid(rapide), "en monophase"), QStringLiteral("en monophase 114 \u2126/b. 228 \u2126/b."));
    EXPECT_EQ(Ligne(t.mid(rapide), "en biphase"), QStringLiteral("en biphase \u2126/b. \u2126/b."));
    EXPECT_EQ(Ligne(t, "Reactance de premiere zone"), QStringLiteral("Reactance de premiere zone 8 \u2126/ph. 16 \u2126/ph."));
    // Fractions print with a comma and two decimals, while whole values such as 8 or 25 print
    // bare.
    EXPECT_EQ(Ligne(t, "mise en route amont"), QStringLiteral("Reactance de mise en route amont 12,50 \u2126/ph. 25 \u2126/ph."));
    // 57 / 8 = 7.125, shown as 7,13.
    EXPECT_EQ(Ligne(t, "Rapport R/X"), QStringLiteral("Rapport R/X en premiere zone sur mesure classique 7,13"));

    EXPECT_TRUE(t.contains("declenchement monophase pour le premier stade"));
    EXPECT_FALSE(t.contains("presence d'un piquage"));
    EXPECT_TRUE(t.contains("portee etendue et verrouillage"));
    EXPECT_TRUE(t.contains("emission de la teleaction sur zone 5 (amont)"));
    EXPECT_EQ(Ligne(t, "Deverrouillage ou prise"), QStringLiteral("Deverrouillage ou prise en compte de la porteuse"));
    // The word also occurs inside longer lines, such as the delay on pompage, so a plain contains
    // would prove nothing. Only a line made of this word alone counts.
    bool porteuse = false;
    for (const QString& l : t.split('\n')) porteuse = porteuse || l.simplified() == QStringLiteral("deverrouillage");
    EXPECT_TRUE(porteuse);
    EXPECT_EQ(Ligne(t, "prolongation du verrouillage amont"), QStringLiteral("prolongation du verrouillage amont 30 ms"));
    EXPECT_FALSE(t.contains("Activation du mode source faible"));
    EXPECT_EQ(Ligne(t, "detection de seuil Io"), QStringLiteral("detection de seuil Io et Ii 0,13 In"));
    EXPECT_EQ(Ligne(t, "alarme fusion"), QStringLiteral("temporisation de l'alarme fusion fusible 5 s"));
    EXPECT_FALSE(t.contains("maintien du declenchement"));
    EXPECT_EQ(Ligne(t, "Seuil d'enclenchement"), QStringLiteral("Seuil d'enclenchement sur defaut 2,5 In"));
    // Differs from the earlier 30 ms row only by "de" instead of "du"; they are two separate
    // settings.
    EXPECT_EQ(Ligne(t, "prolongation de verrouillage amont"),
              QStringLiteral("Temporisation de prolongation de verrouillage amont 140 ms"));
    EXPECT_TRUE(t.contains("verrouillage du reenclencheur a T3"));
    EXPECT_EQ(Ligne(t, "Largeur de bande"), QStringLiteral("Largeur de bande d'antipompage 1,90 \u2126/ph. 3,80 \u2126/ph."));
    EXPECT_EQ(Ligne(t, "deverrouillage sur pompage"), QStringLiteral("Temporisation de deverrouillage sur pompage 4000 ms"));
    EXPECT_TRUE(t.contains("deverrouillage sur seuil de courant Ir"));
    EXPECT_EQ(Ligne(t, "coefficient kr"), QStringLiteral("coefficient kr du seuil Ir 60 %"));
    EXPECT_EQ(Ligne(t, "seuil Imax"), QStringLiteral("seuil Imax de deverrouillage 4 In"));
    EXPECT_FALSE(t.contains("coefficient ki"));
    EXPECT_TRUE(t.contains("zones 1 et 2 non verrouillees"));
    EXPECT_EQ(Ligne(t, "Temporisation 1er stade"), QStringLiteral("Temporisation 1er stade 15 ms"));
    EXPECT_EQ(Ligne(t, "Temporisation 5eme stade"), QStringLiteral("Temporisation 5eme stade 1234 ms"));
}

TEST_F(RapportEPAC, ProgrammesDeVerrouillageEtOptions)
{
    // Every blocking programme prints what the form shows for it, 0 and 3 included.
    const struct {
        int16_t code;
        const char* texte;
    } cas[] = {{0, "aucune zone n'est verrouillee"}, {3, "zones 1, 2, et 3 non verrouillees"},
               {4, "toutes les zones sont verrouillees"}, {1, "premiere zone non verrouillee"}};
    // Each pass changes only the programme code and prints again. It also checks that the texts of
    // the other codes are absent, which works because none of these texts contains another. Code 2
    // is covered by the fixture's values in the first test.
    for (const auto& c : cas) {
        reglagesEPAC.zonesVerrouillees = c.code;
        const QString t = Imprimer();
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.texte))) << c.code;
        for (const auto& autre : cas)
            if (autre.code != c.code) EXPECT_FALSE(t.contains(QString::fromUtf8(autre.texte))) << c.code;
    }
}

TEST_F(RapportEPAC, SourceFaibleMaintienPiquageEtCodesSansTexte)
{
    auto& r = reglagesEPAC;
    ligneTroisBouts = -1;
    r.activationSourceFaible = 1;
    r.confirmationManqueTension = 1;
    r.seuilManqueTension = 0.7f;
    r.declenchementSourceFaible = 3;
    r.maintienDeclenchement = 1;
    r.seuilCourantMaintien = 0.3f;
    r.typeTeleaction = 0;  // no text: the title stands alone
    r.xZones[1] = 0;       // no ratio
    r.independancePremiereZone = 1;
    // With the first entry at zero the report loses a page, 2 instead of 3, and the Diagnostics
    // text is gone.
    partiesImpression = {0, -1, -1};
    const QString t = Imprimer();
    EXPECT_EQ(pdf::NombrePages(Dernier()), 2);
    EXPECT_FALSE(t.contains("Diagnostics"));
    EXPECT_TRUE(t.contains("presence d'un piquage"));
    EXPECT_TRUE(t.contains("Activation du mode source faible"));
    EXPECT_TRUE(t.contains("confirmation par manque de tension"));
    // The leading space matters: without it the search would also match inside "deverrouillage sur
    // pompage".
    EXPECT_FALSE(t.contains(" verrouillage sur pompage"));
    EXPECT_EQ(Ligne(t, "seuil manque de tension"), QStringLiteral("seuil manque de tension 0,7 Vn"));
    EXPECT_TRUE(t.contains("declenchement triphase\n") || t.contains("declenchement triphase "));
    EXPECT_TRUE(t.contains("maintien du declenchement par presence de courant"));
    EXPECT_EQ(Ligne(t, "Seuil de courant pour le maintien"), QStringLiteral("Seuil de courant pour le maintien 0,3 In"));
    for (const char* s : {"pas de teleaction", "portee reduite", "portee etendue"}) EXPECT_FALSE(t.contains(s));
    // The first zone reactance is the divisor, so at zero the label is printed with no number
    // after it.
    EXPECT_EQ(Ligne(t, "Rapport R/X"), QStringLiteral("Rapport R/X en premiere zone sur mesure classique"));
    EXPECT_TRUE(t.contains("premiere zone independante"));
}
