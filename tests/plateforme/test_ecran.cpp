// Qt's own texts in French: the stock buttons of a message box and the colour chooser.
#include "plateforme/ecran.h"
#include <QColorDialog>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(TraductionsQt, BoutonsEtSelecteurDeCouleurEnFrancais)
{
    ASSERT_TRUE(plateforme::ChargerTraductionsQt());
    EXPECT_TRUE(plateforme::ChargerTraductionsQt()); // loaded once, asked again
    QMessageBox boite(QMessageBox::NoIcon, "MORVELINE", "texte", QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(boite.button(QMessageBox::Cancel)->text(), "Annuler");
    QColorDialog couleurs;
    QStringList textes;
    for (QPushButton* b : couleurs.findChildren<QPushButton*>()) textes << b->text();
    EXPECT_TRUE(textes.contains("Annuler")) << textes.join(" | ").toStdString();
    EXPECT_FALSE(textes.contains("&Add to Custom Colors"));
}
