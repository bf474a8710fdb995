#include "plateforme/listes.h"
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using plateforme::ZoneListe;

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {
QStringList Entrees(QComboBox* liste)
{
    QStringList l;
    for (int i = 0; i < liste->count(); ++i) l << liste->itemText(i);
    return l;
}
} // namespace

// A sorted box keeps alphabetical order whatever the order of the additions, case and accents aside,
// so that an index given afterwards names the sorted entry.
TEST(ListeTriee, OrdreAlphabetiqueSansCasseNiAccents)
{
    ZoneListe liste(nullptr, false, true);
    liste.addItem("PXLC");
    liste.addItem("(Nouvelle Protection)");
    liste.addItem("epac");
    liste.addItem("Éguzon");
    liste.addItem("EPAD");
    liste.addItems({"7SA511", "REL 100"});
    EXPECT_EQ(Entrees(&liste), (QStringList{"(Nouvelle Protection)", "7SA511", "Éguzon", "epac", "EPAD", "PXLC",
                                           "REL 100"}));
    liste.setCurrentIndex(5);
    liste.addItem("ALBERTVILLE"); // the chosen entry stays chosen as the others move
    EXPECT_EQ(liste.currentText(), "PXLC");
    EXPECT_EQ(liste.currentIndex(), 6);

    ZoneListe brute(nullptr, false, false);
    brute.addItems({"B", "A"});
    EXPECT_EQ(Entrees(&brute), (QStringList{"B", "A"}));
}

TEST(ListeTriee, UnNomTapeNEstPasAjouteALaListe)
{
    ZoneListe liste(nullptr, true, true);
    liste.addItems({"TAVEL", "COULANGE"});
    liste.setEditText("NOUVEAU");
    liste.lineEdit()->returnPressed();
    EXPECT_EQ(liste.count(), 2);
    EXPECT_EQ(liste.currentText(), "NOUVEAU");
    liste.addItem("ALBERTVILLE"); // a sort does not touch the typed text
    EXPECT_EQ(liste.currentText(), "NOUVEAU");
}

// A name pasted or set with line breaks or tabs loses them: they would split a settings-file line.
TEST(ListeModifiable, LesCaracteresDeControleNeRestentPasDansLeNom)
{
    ZoneListe liste(nullptr, true, true);
    liste.show();
    liste.setFocus();
    QApplication::clipboard()->setText("LYON\r\n[Postes]\tX\x01");
    QTest::keyClick(liste.lineEdit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(liste.currentText(), "LYON[Postes]X");
    liste.setEditText("TAVEL\nBIS");
    EXPECT_EQ(liste.currentText(), "TAVELBIS");
    QTest::keyClicks(liste.lineEdit(), " 2");
    EXPECT_EQ(liste.currentText(), "TAVELBIS 2");
}
