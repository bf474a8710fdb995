#include "shell/frmtitre.h"
#include "data/etat.h"
#include "shell/etat.h"
#include "support/support.h"
#include <QDir>
#include <gtest/gtest.h>

using namespace plateforme;

TEST(FenetreDepart, Image)
{
    frmtitre* f = Charger<frmtitre>();
    f->txtposte->addItems({"TAVEL", "ALBERTVILLE", "GRANDE ILE"});
    f->txtposte->setEditText("ALBERTVILLE");
    f->txtDepart->setEditText("GRANDE ILE");
    f->txtProtection->addItems({"PXLC", "(Nouvelle Protection)", "EPAC"});
    f->txtProtection->setCurrentIndex(1);
    f->txtnumero->addItems({"1", "3"});
    f->show();
    f->grab().save("/tmp/titre.png");
    EXPECT_EQ(f->txtposte->itemText(0), "ALBERTVILLE");
    EXPECT_EQ(f->txtProtection->itemText(0), "(Nouvelle Protection)");
}
