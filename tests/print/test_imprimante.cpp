#include "plateforme/imprimante.h"
#include "plateforme/ecran.h"
#include "pdf.h"
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using plateforme::Printer;

TEST(Imprimante, SansImprimanteChaqueDocumentDevientUnFichierPdf)
{
    auto& p = Printer();
    ASSERT_TRUE(p.VersFichierPdf());
    p.EchelleMillimetres();
    EXPECT_GT(p.ScaleWidth(), 150);
    EXPECT_GT(p.ScaleHeight(), 250);
    EXPECT_FALSE(p.DocumentOuvert());

    p.DefinirNomPolice("Arial");
    p.DefinirTaillePolice(10);
    const double hauteur = p.TextHeight(" ");
    EXPECT_NEAR(hauteur, 4.0, 1.5); // a 10-point line is about 4 mm
    EXPECT_FALSE(p.DocumentOuvert()); // measuring opens no document

    p.CurrentX = 20;
    p.CurrentY = 30;
    p.Imprimer("Premiere ligne");
    EXPECT_EQ(p.CurrentX, 0);
    EXPECT_NEAR(p.CurrentY, 30 + hauteur, 0.01);
    p.CurrentX = 20;
    p.Imprimer("Zd : 12 ", false);
    const double x = p.CurrentX;
    EXPECT_NEAR(x, 20 + p.TextWidth("Zd : 12 "), 0.01);
    p.DefinirNomPolice("Symbol");
    p.Imprimer(plateforme::TexteSymbole("W"));
    p.Boite(10, 10, 100, 50, 0);
    p.NouvellePage();
    p.DefinirNomPolice("Arial");
    p.Imprimer("Seconde page");
    p.FinDocument();
    p.Imprimer("Autre document");
    p.FinDocument();

    ASSERT_EQ(p.FichiersEcrits().size(), 2);
    const QString f = p.FichiersEcrits().at(0);
    EXPECT_TRUE(f.endsWith(".pdf"));
    EXPECT_EQ(pdf::NombrePages(f), 2);
    const QString t = pdf::Texte(f);
    EXPECT_TRUE(t.contains("Premiere ligne"));
    EXPECT_TRUE(t.contains(QString("Zd : 12 ") + QChar(0x2126)) || t.contains(QChar(0x2126))) << t.toStdString();
    EXPECT_TRUE(t.contains("Seconde page"));
    EXPECT_TRUE(pdf::Texte(p.FichiersEcrits().at(1)).contains("Autre document"));
}

TEST(Imprimante, DocumentAbandonneNeLaisseAucunFichier)
{
    auto& p = Printer();
    p.Imprimer("a jeter");
    EXPECT_TRUE(p.DocumentOuvert());
    p.AbandonnerDocument();
    p.FinDocument(); // ending after the abort changes nothing
    EXPECT_FALSE(p.DocumentOuvert());
    EXPECT_TRUE(p.FichiersEcrits().isEmpty());
    EXPECT_TRUE(QDir(QDir::currentPath()).entryList({"*.pdf"}).isEmpty());
}
