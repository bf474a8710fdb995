/*
 * Drives the S321 settings form through Qt events and compares its boxes with the shared settings
 * and the study's globals. PreparerEtude fills the globals the form works from, the fixture opens
 * the form and unloads it after the test, and Saisir, Touche and Cliquer stand in for the user.
 * Settings are held in ohm HT while the boxes show ohm BT, linked here by a ratio of 2. As this
 * state is global, a test that wants other values at opening must assign them before it calls
 * Ouvrir.
 */
#include "data/etat.h"
#include "etude/etat_ligne.h"
#include "plateforme/ecran.h"
#include "plateforme/fenetres.h"
#include "plateforme/surface.h"
#include "plateforme/vb.h"
#include "plot/etat.h"
#include "plot/zonetransit.h"
#include "print/etat.h"
#include "relays/s321/etat.h"
#include "relays/s321/frms321.h"
#include "relays/s321/rapport_s321.h"
#include "print/impression_test.h"
#include "etude/etat.h"
#include "support/support.h"
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <cmath>

using plateforme::Charger;
using plateforme::EstChargee;

namespace {

// The expected texts rest on these figures: an impedance in ohm HT is halved for its BT box by
// rapportImpedance, and a current in A BT is multiplied by 1000 / 5 = 200 for its HT label.
// Changing a ratio here moves many assertions.
void PreparerEtude()
{
    reglagesS321 = {};
    rapportImpedance = 2;
    phiLigne = vb::DegresEnRadians(75);
    zLigne = 20.7;
    xLigne = 20;
    rLigne = 5.36;
    koLigne = 0.8;
    akoLigne = -10;
    kmLigne = 0;
    Xprim1 = 16;
    Xprim2 = 30;
    Xprim3 = 50;
    typeLiaison = 0;
    typeLigne = 0;
    ligneLongue = -1;
    tensionSimpleMin = 120;
    tensionSimpleMax = 140;
    Ittri = 900;
    Itmono = 800;
    Itmax = 1000;
    CRm = 1.4;
    CRt = 1.2;
    XSmini = 1;
    XS = 2;
    courantPrimaireTC = 1000;
    courantSecondaireTC = 5;
    xTransfoAval = 100;
    xTransfoAmont = 100;
    X1PB = 10;
    modeReport = 0;
    // -1 is the recalculate-all mode, in which opening the form proposes settings. Tests that
    // start from stored settings put it back to 0 before opening, or their values would be
    // replaced.
    reglerTout = -1;
    questionOuverte = 0;
    codeErreur = 0;
}

// The release lists no button as still held, which is how Qt reports a button that has just come
// up. Pending events are run before returning, so the caller can assert on the click's effects at
// once.
void Cliquer(QWidget* w)
{
    const QPoint p = w->rect().center();
    QMouseEvent appui(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &appui);
    QMouseEvent relache(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &relache);
    QApplication::processEvents();
}

// The key code and the text are separate because a letter's case shows only in the text: the
// page-key test sends Key_P with "p" and then with "P" and expects different results.
void Touche(QWidget* w, int touche, const QString& texte)
{
    QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, texte);
    QApplication::sendEvent(w, &appui);
    QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, texte);
    QApplication::sendEvent(w, &relache);
}

// Focus on the box, its text typed key by key, then the focus taken to another control.
void Saisir(plateforme::ZoneNumerique* z, const QString& texte, QWidget* suivant)
{
    z->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // With the whole text selected, the first key typed replaces the old value instead of being
    // added to it.
    z->selectAll();
    // Qt's key codes for Latin letters are those of the capitals, and those of digits, comma and
    // minus are the characters' own codes, so the upper-cased character serves as the key code
    // while the text keeps the case typed.
    for (QChar c : texte) Touche(z, c.toUpper().unicode(), QString(c));
    // Losing the focus is what ends the entry, so the next control must be able to take it, which
    // means one on the page currently in front.
    suivant->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

// Gives a test known globals on the way in and leaves no loaded form behind on the way out, since
// both would otherwise carry over to the next test in the same process.
class FormulaireS321 : public ::testing::Test {
protected:
    void SetUp() override
    {
        PreparerEtude();
        support::BoitesMessagesVues();
    }
    void TearDown() override
    {
        if (EstChargee<frmS321>()) plateforme::Decharger<frmS321>();
        QApplication::processEvents();
        support::OublierReponses();
        reglerTout = 0;
        // The plot area may point at an image local to a test body, so the pointer must not
        // survive into the next test.
        zoneTrace = nullptr;
        codeErreur = 0;
        typeLiaison = 0;
    }
    // Showing the form is needed by the tests that type or click, since Qt gives the keyboard
    // focus to visible widgets. Loading alone is enough to check proposals and displayed texts.
    frmS321* Ouvrir(bool montrer = false)
    {
        frmS321* f = Charger<frmS321>();
        if (montrer) {
            support::Montrer(f);
        }
        support::BoitesMessagesVues();
        return f;
    }
};

} // namespace

TEST_F(FormulaireS321, OuvertureEnRecalculTotal)
{
    // 7 serves as a marker: the loop over flags 79 to 87 further down finds it gone only if
    // opening the form has run the checks that write them.
    drapeauxDiagnostic.fill(7);
    frmS321* f = Ouvrir();
    const auto& r = reglagesS321;
    EXPECT_EQ(f->windowTitle(), QStringLiteral("MORVELINE [") + nomPoste + "]");
    EXPECT_EQ(f->ongletCourant, 0);
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(modeReport, 0);
    // Defaults with In = 5 A.
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(r.Ir[i], 1.0f);
        EXPECT_EQ(r.Iab[i], 1.0f);
        EXPECT_EQ(r.Ia[i], 1.0f);
    }
    EXPECT_EQ(r.Iav, 2.5f);
    EXPECT_EQ(r.Iam, 2.5f);
    EXPECT_EQ(r.A2, 0.1f);
    EXPECT_EQ(r.protectionAntipompee, -1);
    EXPECT_TRUE(f->chkPompage->isChecked());
    // 1,0 A BT times 200 gives the 200 A HT label, and the 2,5 A of Iav gives 500.
    EXPECT_EQ(f->txtiab_bt[1]->text(), QStringLiteral("1,0"));
    EXPECT_EQ(f->txtiab_ht[1]->text(), QStringLiteral("200"));
    EXPECT_EQ(f->txtiav_ht->text(), QStringLiteral("500"));
    // Zones from the guide, shown in ohm BT with their HT beside them.
    EXPECT_NEAR(r.xHT[1], 16, 1e-12);
    EXPECT_EQ(f->txtX[1]->text(), QStringLiteral("8,00"));
    EXPECT_EQ(f->txtX_HT[1]->text(), QStringLiteral("16,0"));
    EXPECT_EQ(f->txtX[3]->text(), QStringLiteral("15,00")); // 50 - 20, in BT
    EXPECT_GT(r.Z4, 0);
    EXPECT_EQ(f->txtz[4]->text(), plateforme::FormaterNombre(r.Z4 / 2, "##0.00"));
    // The proposed resistance as its box shows it in ohm BT, times the ratio.
    EXPECT_EQ(r.r1HT, vb::CDbl(f->txtr[1]->text()) * 2);
    // The box keeps two decimals, so rounding moves the BT value by at most 0,005 ohm, which is
    // 0,01 ohm HT once multiplied by 2. That is the tolerance used here.
    EXPECT_NEAR(r.r1HT, f->resistanceProposee, 0.01);
    EXPECT_EQ(f->txtrap->text(), plateforme::FormaterNombre(r.r1HT / 16, "#0.0#"));
    // Directional settings and delays.
    EXPECT_FLOAT_EQ(r.Zav, vb::CSng(vb::CDbl(f->txtzav_bt->text()) * 2));
    // A quarter of the line impedance is 5,175 ohm HT, or 2,5875 BT. The box shows 2,59, so the
    // setting ends at 5,18, within the tolerance.
    EXPECT_NEAR(r.Zav, 0.25f * 20.7f, 0.01);
    EXPECT_EQ(r.ko1, 0.8);
    EXPECT_EQ(r.Ako2, -10);
    EXPECT_EQ(r.Delta, 15);
    EXPECT_EQ(r.Dviv, 10);
    EXPECT_EQ(f->txtdelta->text(), QStringLiteral("15"));
    EXPECT_EQ(f->txtdelt->text(), QStringLiteral("0,5"));
    // 15 ms is no whole number of half cycles: said where its cycles are shown, kept in ms.
    EXPECT_EQ(f->txtdelt->toolTip(), QString::fromUtf8("15 ms : pas un nombre entier de demi-cycles, 0,5 cycle "
                                                       "retenu (le demi-cycle au-dessous)"));
    // 10 ms is exactly half of a 20 ms cycle, so nothing is lost in the display and no tooltip is
    // expected.
    EXPECT_EQ(f->txtdvi->toolTip(), QString());
    for (int i = 79; i <= 87; ++i) EXPECT_NE(drapeauxDiagnostic[i], 7) << i;
    // Page captures are optional: with the environment variable unset or empty this block is
    // skipped and the test writes no file.
    const QString dossier = QString::fromLocal8Bit(qgetenv("MORVELINE_APERCUS"));
    if (!dossier.isEmpty()) {
        f->show();
        for (int16_t page = 0; page < 5; ++page) {
            f->bandeOnglets->AmenerDevant(page);
            // Lets the page brought to the front be laid out and painted before it is captured.
            QApplication::processEvents();
            f->grab().save(dossier + QStringLiteral("/s321_page%1.png").arg(page));
            f->bandeOnglets->RenvoyerDerriere(page);
        }
    }
}

TEST_F(FormulaireS321, HorsRecalculLesBoitesMontrentLesReglages)
{
    reglerTout = 0;
    auto& r = reglagesS321;
    r.Z1 = 10;
    r.impedanceZ2 = 20;
    r.Z3 = 6;
    r.Z4 = 40;
    r.xHT = {0, 8, 16, 4, 30};
    r.r1HT = r.r2HT = r.r3HT = r.r4HT = 12;
    r.T2m = 390;
    r.T4b = 1210;
    r.Delta = 30;
    r.Dviv = 25;
    r.Iab[2] = 3;
    r.protectionAntipompee = -1;
    frmS321* f = Ouvrir();
    EXPECT_EQ(reglerTout, 0); // the power-swing box follows the setting without proposing
    EXPECT_TRUE(f->chkPompage->isChecked());
    EXPECT_EQ(f->txtz[1]->text(), QStringLiteral("5,00"));
    EXPECT_EQ(f->txtZ_HT[4]->text(), QStringLiteral("40,0"));
    EXPECT_EQ(f->txtr[2]->text(), QStringLiteral("6,00"));
    // The delays, the two power-swing ones included, come from the settings.
    EXPECT_EQ(f->txtt2m->text(), QStringLiteral("390"));
    // 390 ms is 19,5 cycles of 20 ms, and the box shows the whole cycles below, 19.
    EXPECT_EQ(f->txt2m->text(), QStringLiteral("19"));
    EXPECT_EQ(f->txtt4b->text(), QStringLiteral("1210"));
    EXPECT_EQ(f->txtdelta->text(), QStringLiteral("30"));
    EXPECT_EQ(f->txtdelt->text(), QStringLiteral("1,5"));
    // 25 ms is 1,25 cycles, shown as 1,0 at the half cycle below. The setting must still be 25
    // afterwards: displaying a delay in cycles does not write it back.
    EXPECT_EQ(f->txtdvi->text(), QStringLiteral("1,0"));
    EXPECT_EQ(r.Delta, 30);
    EXPECT_EQ(r.Dviv, 25);
    EXPECT_EQ(f->txtiab_bt[2]->text(), QStringLiteral("3,0"));
    EXPECT_EQ(r.Z1, 10);

    // The form is unloaded first so that the second opening sets the check box afresh from the
    // cleared setting.
    plateforme::Decharger<frmS321>();
    QApplication::processEvents();
    r.protectionAntipompee = 0;
    f = Ouvrir();
    EXPECT_FALSE(f->chkPompage->isChecked());
}

// A stored study whose settings, held in ohm HT, show in their ohm BT boxes with more decimals than
// the boxes keep: once opened, each setting is its box's value times the ratio (as a typed one is),
// and the HT labels and the report are computed from those.
TEST_F(FormulaireS321, EtudeStockeeCalculeeDesValeursDesBoites)
{
    reglerTout = 0;
    auto& r = reglagesS321;
    r.Z1 = 10;
    r.impedanceZ2 = 20;
    r.Z3 = 6;
    // 40,0098 / 2 = 20,0049 shows as 20,00, so the setting becomes 40 and the report prints 20 and
    // 40.
    r.Z4 = 40.0098;
    // 24,6949 / 2 = 12,34745 shows as 12,35, which gives back 24,70. A label made from the stored
    // value would read 24,69, so the 24,7 expected below tells the two ways of computing apart.
    r.xHT = {0, 24.6949, 16, 4, 30};
    r.r1HT = 12.3349;
    r.r2HT = r.r3HT = r.r4HT = 12;
    r.Zav = 5.1749f;
    r.Zam = 15;
    r.ko1 = r.ko2 = 0.80049;
    r.Ir = {0, 1.26f, 1, 1, 1};
    r.Iab = r.Ia = {0, 1, 1, 1, 1};
    r.Iav = r.Iam = 2.5f;
    r.A2 = 0.1f;
    r.protectionAntipompee = -1;
    frmS321* f = Ouvrir();
    ASSERT_EQ(codeErreur, 0);
    // One row pairs a BT box with its HT label, the setting behind both and the pattern the label
    // is formatted with.
    struct Cas {
        plateforme::ZoneNumerique* boite;
        QLabel* ht;
        double reglageHT;
        const char* motif;
    };
    // The table is built after opening, so reglageHT copies the settings as the form has rewritten
    // them, not the values assigned above.
    const Cas cas[] = {{f->txtz[4], f->txtZ_HT[4], r.Z4, "#0.0#"},
                       {f->txtX[1], f->txtX_HT[1], r.xHT[1], "#0.0#"},
                       {f->txtr[1], f->txtR_HT[1], r.r1HT, "#0.0#"},
                       {f->txtzav_bt, f->txtzav_ht, r.Zav, "#0.0#"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.boite->text().toStdString());
        const double boite = vb::CDbl(c.boite->text());
        // Compared at float precision because Zav is a float while the other settings in the table
        // are doubles.
        EXPECT_FLOAT_EQ(c.reglageHT, boite * 2);
        EXPECT_EQ(c.ht->text(), plateforme::FormaterNombre(boite * 2, c.motif));
    }
    EXPECT_EQ(f->txtX_HT[1]->text(), QStringLiteral("24,7"));
    // 12,34 / 24,7 is about 0,4996, computed from the two box values rather than from the stored
    // 12,3349 and 24,6949.
    EXPECT_EQ(f->txtrap->text(), plateforme::FormaterNombre(12.34 / 24.7, "#0.0#"));
    EXPECT_EQ(r.Ir[1], 1.3f);
    // 1,26 A is kept as the 1,3 its box shows, and 1,3 x 200 = 260; the stored value would have
    // given 252.
    EXPECT_EQ(f->txtir_ht[1]->text(), QStringLiteral("260"));
    EXPECT_EQ(r.ko1, 0.8);

    ImpressionSeule impression;
    // The report is printed from the settings while the form is open, so it must agree with the
    // boxes to the last decimal.
    const QString t = impression.ImprimerRapport(&ImprimerReglagesS321);
    const std::pair<const char*, const char*> lignes[] = {
        {"impedance zone aval", "impedance zone aval Z4MG 20 40"},
        {"reactance zone 1", "reactance zone 1 XG1 12,35 24,70"},
        {"resistance zone 1", "resistance zone 1 RG1 6,17 12,34"},
        {"courant Ir, zone 1", "courant Ir, zone 1 50G1 1,30 260"}};
    for (const auto& [debut, ligne] : lignes) EXPECT_EQ(impression.Ligne(t, debut), QString(ligne));
}

TEST_F(FormulaireS321, LaSaisieDUneBoiteEstBorneeEtConvertie)
{
    reglerTout = 0;
    auto& r = reglagesS321;
    r.xHT = {0, 8, 16, 4, 30};
    // A value other than zero, so that the refused entry further down has something recognisable
    // to give back.
    r.T2m = 390;
    frmS321* f = Ouvrir(true);
    Saisir(f->txtz[1], QStringLiteral("12,5"), f->txtz[2]);
    EXPECT_FLOAT_EQ(r.Z1, 25);
    EXPECT_EQ(f->txtZ_HT[1]->text(), QStringLiteral("25,0"));
    // 0,01 BT is 0,02 ohm HT, below the minimum of 0,1 HT. The bounded setting is then shown again
    // as 0,1 / 2 = 0,05, so the box never keeps the value typed.
    Saisir(f->txtz[1], QStringLiteral("0,01"), f->txtz[2]);
    EXPECT_FLOAT_EQ(r.Z1, 0.1f);
    EXPECT_EQ(f->txtz[1]->text(), QStringLiteral("0,05"));
    // 100 BT would be 200 ohm HT; it is held at 128, shown as 64,00.
    Saisir(f->txtz[1], QStringLiteral("100"), f->txtz[2]);
    EXPECT_FLOAT_EQ(r.Z1, 128);
    EXPECT_EQ(f->txtz[1]->text(), QStringLiteral("64,00"));
    // The page must be in front before its boxes are typed in, since a box on a hidden page cannot
    // take the focus.
    Cliquer(f->TitreOnglet[1]);
    Saisir(f->txtr1r6_bt, QStringLiteral("80"), f->txtr1l6_bt);
    EXPECT_EQ(r.R1R6, 140);
    EXPECT_EQ(f->txtr1r6_bt->text(), QStringLiteral("70,00"));
    // A negative reactance is accepted here: -5 BT becomes -10 HT with its sign kept.
    Saisir(f->txtx1t6_bt, QStringLiteral("-5"), f->txtr1l6_bt);
    EXPECT_EQ(r.X1T6, -10);
    Cliquer(f->TitreOnglet[3]);
    Saisir(f->txtiab_bt[1], QStringLiteral("40"), f->txtiab_bt[2]);
    EXPECT_EQ(r.Iab[1], 34);
    EXPECT_EQ(f->txtiab_bt[1]->text(), QStringLiteral("34,0"));
    // The HT label follows the bounded current, 34 x 200 = 6800, and not the 40 that was typed.
    EXPECT_EQ(f->txtiab_ht[1]->text(), QStringLiteral("6800"));

    // A delay beyond what its Integer holds is refused in words naming it: the box gives its
    // previous value back, nothing is computed and nothing stops.
    Cliquer(f->TitreOnglet[2]);
    drapeauxDiagnostic.fill(7);
    support::BoitesMessagesVues();
    Saisir(f->txtt2m, QStringLiteral("40000"), f->txtt3m);
    EXPECT_EQ(support::BoitesMessagesVues(),
              QStringList{QString::fromUtf8("deuxième stade monophasé (Z2GD) : valeur supérieure à 32767 (40000)")});
    EXPECT_EQ(r.T2m, 390);
    EXPECT_EQ(f->txtt2m->text(), QStringLiteral("390"));
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(drapeauxDiagnostic[79], 7); // no check ran on it
    // Decimals are rounded to a whole millisecond, 126, and 126 / 20 = 6,3 is shown as 6 cycles.
    Saisir(f->txtt2m, QStringLiteral("125,7"), f->txtt3m);
    EXPECT_EQ(r.T2m, 126);
    EXPECT_EQ(f->txt2m->text(), QStringLiteral("6"));
    Saisir(f->txtdviv, QStringLiteral("3000"), f->txtt3m);
    EXPECT_EQ(r.Dviv, 2400);
    EXPECT_EQ(f->txtdviv->text(), QStringLiteral("2400"));
    // A text that is no number keeps the setting.
    Saisir(f->txtt3m, QStringLiteral("abc"), f->txtt2m);
    EXPECT_EQ(r.T3m, 0);
    EXPECT_TRUE(support::BoitesMessagesVues().contains(QString::fromUtf8("stade amont monophasé (Z3GD) : valeur non numérique (abc)")));
    EXPECT_FALSE(support::BoitesMessagesVues().contains(" erreur53"));
}

TEST_F(FormulaireS321, OKCalculeLaPageSuivanteEtRecadreAvalADroite)
{
    plateforme::ZoneImage image;
    image.resize(500, 500);
    zoneTrace = &image;
    // A starting scale unlike the expected one, so the assertions below hold only if OK has
    // rewritten it.
    image.DefinirEchelle(-100, 100, 200, -200);
    frmS321* f = Ouvrir(true);
    auto& r = reglagesS321;
    // Set after opening, because opening in recalculate-all mode proposes settings of its own.
    r.Z3 = 10;
    r.Z4 = 30;
    donneesModifiees = 0;
    Cliquer(f->Command1);
    EXPECT_EQ(f->ongletCourant, 1);
    // Upstream on the left, downstream on the right: R from -12 to 36, X from 24 to -24.
    EXPECT_NEAR(image.ScaleLeft(), -12, 1e-9);
    EXPECT_NEAR(image.ScaleTop(), 24, 1e-9);
    EXPECT_NEAR(image.ScaleWidth(), 48, 1e-9);
    EXPECT_NEAR(image.ScaleHeight(), -48, 1e-9);
    EXPECT_EQ(donneesModifiees, -1);
    // OK hides the form without unloading it, which is why the test can show the same form again
    // and go on clicking.
    EXPECT_TRUE(EstChargee<frmS321>());
    EXPECT_TRUE(f->isHidden());

    // No cap on the view.
    f->show();
    QApplication::processEvents();
    r.Z3 = 3000;
    r.Z4 = 5000;
    Cliquer(f->Command1);
    // 1,2 x 3000 = 3600, so the left edge follows Z3 however large it is.
    EXPECT_NEAR(image.ScaleLeft(), -3600, 1e-6);

    // Outside recalculate-all mode nothing of the plot moves; OK on page 3 computes nothing.
    reglerTout = 0;
    donneesModifiees = 0;
    f->show();
    QApplication::processEvents();
    Cliquer(f->TitreOnglet[3]);
    r.Iab[1] = 99; // out of range: only a computation would bound it
    Cliquer(f->Command1);
    EXPECT_EQ(r.Iab[1], 99);
    EXPECT_NEAR(image.ScaleLeft(), -3600, 1e-6);
    EXPECT_EQ(donneesModifiees, 0);
    EXPECT_TRUE(f->isHidden());
}

TEST_F(FormulaireS321, ToucheDePageHorsDesBoites)
{
    reglerTout = 0;
    frmS321* f = Ouvrir(true);
    f->Command1->setFocus();
    QApplication::processEvents();
    Touche(f->Command1, Qt::Key_T, QStringLiteral("T"));
    EXPECT_EQ(f->ongletCourant, 2);
    // Same key code as the accepted "P" below, so the choice of page must rest on the text of the
    // key and not on its code.
    Touche(f->Command1, Qt::Key_P, QStringLiteral("p"));
    EXPECT_EQ(f->ongletCourant, 2); // lower case does nothing
    Touche(f->Command1, Qt::Key_P, QStringLiteral("P"));
    EXPECT_EQ(f->ongletCourant, 3);
    Touche(f->Command1, Qt::Key_Z, QStringLiteral("Z"));
    EXPECT_EQ(f->ongletCourant, 0);
    // Typed with Shift held before the letter.
    support::Touche(f->Command1, Qt::Key_D, Qt::ShiftModifier, QStringLiteral("D"));
    EXPECT_EQ(f->ongletCourant, 1);
    support::Touche(f->Command1, Qt::Key_Z, Qt::ShiftModifier, QStringLiteral("Z"));
    EXPECT_EQ(f->ongletCourant, 0);
    // A letter typed in a box is the box's.
    f->txtz[1]->setFocus();
    QApplication::processEvents();
    Touche(f->txtz[1], Qt::Key_D, QStringLiteral("D"));
    EXPECT_EQ(f->ongletCourant, 0);
}

TEST_F(FormulaireS321, CocherAntipompageReproposeTout)
{
    reglerTout = 0;
    frmS321* f = Ouvrir(true);
    // A click toggles the box, so the test means something only if it starts unchecked; otherwise
    // the click would clear it.
    ASSERT_FALSE(f->chkPompage->isChecked());
    EXPECT_EQ(reglagesS321.R1R6, 0);
    Cliquer(f->TitreOnglet[1]);
    Cliquer(f->chkPompage);
    EXPECT_EQ(reglerTout, -1);
    EXPECT_EQ(reglagesS321.protectionAntipompee, -1);
    EXPECT_GT(reglagesS321.R1R6, 0);
    EXPECT_GT(reglagesS321.Z4, 0);
}

TEST_F(FormulaireS321, UneInitialisationEnEchecResteSignalee)
{
    reglerTout = 0;
    // A ratio of zero makes the initialisation fail. PreparerEtude restores it to 2 for the next
    // test.
    rapportImpedance = 0;
    // Charger is called directly because Ouvrir itself calls BoitesMessagesVues before returning,
    // and the messages raised by opening are what this test looks at.
    frmS321* f = Charger<frmS321>();
    EXPECT_TRUE(support::BoitesMessagesVues().contains(" erreur52"));
    EXPECT_NE(codeErreur, 0);
    EXPECT_TRUE(f->isHidden());
}

TEST_F(FormulaireS321, LiaisonCentralePosteAvertitSansBoucler)
{
    reglerTout = -1;
    typeLiaison = 2;
    reglagesS321.Z4 = 7;
    // The reply has to be queued before the call, since the warning is modal and blocks inside
    // Charger until it is answered.
    support::RepondreAuProchainModal("OK");
    frmS321* f = Charger<frmS321>();
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(texteMessage,
              QStringLiteral("Attention, le cas des liaisons centrale-poste n'est pas traite pour la S321-5."));
    EXPECT_EQ(reglagesS321.Z4, 7); // nothing proposed
    // Shown: the warning's closing activates the form again, which must not warn once more.
    support::RepondreAuProchainModal("OK");
    f->show();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(reglagesS321.Z4, 7);
}
