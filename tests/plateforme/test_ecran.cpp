// Qt's own texts in French: the stock buttons of a message box and the colour chooser; numbers in
// the French way.
#include "plateforme/ecran.h"
#include "etude/etat_ligne.h"
#include "line/frmreseauvaleurs.h"
#include "plateforme/fenetres.h"
#include "plateforme/format.h"
#include "plateforme/vb.h"
#include "dialogues/routines.h"
#include "support/support.h"
#include <QLocale>
#include <QTest>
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

// Under a machine locale that is not French (C.UTF-8), the boxes still show and read the decimal
// comma: a value shown, and "9,6" typed by the user, leaving the box.
TEST(LocaleDuProgramme, LesBoitesMontrentEtLisentLaVirguleQuelleQueSoitLaMachine)
{
    QLocale::setDefault(QLocale::c());
    plateforme::AdopterLocaleFrancaise();
    typeLigne = 0;
    Longueur = {0, 12.5, 0, 0};
    XL = {0, 4.8, 0, 0};
    RL = {0, 1.02, 0, 0};
    frmreseauvaleurs* f = plateforme::Charger<frmreseauvaleurs>();
    f->show();
    EXPECT_EQ(f->txtlongueur[1]->text(), "12,500");
    support::Focaliser(f->txtxl[1]);
    QTest::keyClick(f->txtxl[1], Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f->txtxl[1], "9,6");
    support::Focaliser(f->txtrl[1]);
    EXPECT_DOUBLE_EQ(vb::CDbl(LireValeur(f->txtxl[1])), 9.6);
    EXPECT_DOUBLE_EQ(XL[1], 4.8); // nothing stored before "&OK"
    EXPECT_TRUE(f->txtxl[1]->text().startsWith("9,6")) << f->txtxl[1]->text().toStdString();
    f->hide();
    plateforme::Decharger<frmreseauvaleurs>();
}
