/*
 * Builds small reports from in-memory pages, prints them through the fixture's base class and
 * checks the resulting text. Each page is a list of steps, and each step carries a callback that
 * does the printing. The first test checks which pages get through the part selection; the second
 * checks the columns of the ohm and delay rows. The ratio and line reactance are globals, so they
 * must be set before printing.
 */
#include "etude/etat_ligne.h"
#include "print/impression_test.h"
#include "relays/commun/rapport.h"
#include <gtest/gtest.h>

namespace {

class RapportDeReglages : public EtudeImprimee {
protected:
    QString Imprimer(const std::vector<PageRapport>& pages)
    {
        OuvrirPage1();
        ImprimerPagesRapport(pages);
        return Terminer();
    }
    // The printed text, each line with its blanks made single.
    static QString Simplifie(const QString& texte)
    {
        QStringList lignes;
        // Splitting comes first because simplified() would also turn the line breaks into spaces
        // and merge the rows.
        for (const QString& l : texte.split('\n')) lignes << l.simplified();
        return lignes.join('\n');
    }
    static EtapeRapport Etape(const QString& texte)
    {
        // The text is captured by value because the callback runs after the reference parameter
        // has gone.
        return {1, texte, [texte] { ImprimerLigneTexte(texte); }};
    }
};

} // namespace

TEST_F(RapportDeReglages, SeulesLesPagesChoisiesEtToujoursDeuxPassages)
{
    partiesImpression = {0, 0, -1}; // only the settings part: pages 3 and beyond
    const QString t = Imprimer({{Etape("alpha")}, {Etape("beta"), Etape("delta")}, {Etape("gamma")}});
    EXPECT_EQ(numeroPage, 3);
    EXPECT_FALSE(t.contains("alpha"));
    EXPECT_FALSE(t.contains("beta"));
    EXPECT_TRUE(t.contains("gamma"));
    EXPECT_EQ(TexteEtapeProgression(), QStringLiteral("gamma"));
}

TEST_F(RapportDeReglages, EnTeteLigneOhmEtTempo)
{
    rapportImpedance = 2;
    xLigne = 20;
    // Captures nothing: the globals are read when the step runs, so the same callback serves again
    // once xLigne is 0.
    const auto imprimer = [] {
        ImprimerEnTeteReglages(TitresValeursPourcentage());
        ImprimerLigneOhm(0, "X1 = zone 1", 8, "/ph.", true);
        ImprimerLigneOhm(0, "R1 = zone 1", 5, "/ph.", false);
        ImprimerLigneTempo("T1 = tempo", 350);
    };
    QString t = Simplifie(Imprimer({{}, {{1, "Page 2 : reglages", imprimer}}}));
    EXPECT_TRUE(t.contains(QStringLiteral("Reglages Valeurs BT Valeurs HT Pourcentage")));
    // 8 ohm BT times the ratio 2 gives 16 ohm HT, and 16 over the line's 20 ohm is 80 %.
    EXPECT_TRUE(t.contains(QStringLiteral("X1 = zone 1 8 \u2126/ph. 16 \u2126/ph. 80,00 % XL")));
    EXPECT_TRUE(t.contains(QStringLiteral("R1 = zone 1 5 \u2126/ph. 10 \u2126/ph.")));
    EXPECT_TRUE(t.contains(QStringLiteral("T1 = tempo 350 ms")));
    // With no line reactance the rows that carry a percentage are left out, the others stay.
    xLigne = 0;
    t = Simplifie(Imprimer({{}, {{1, "Page 2 : reglages", imprimer}}}));
    EXPECT_FALSE(t.contains(QStringLiteral("X1 = zone 1")));
    EXPECT_TRUE(t.contains(QStringLiteral("R1 = zone 1 5")));
}
