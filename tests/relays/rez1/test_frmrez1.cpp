/*
 * Drives the REZ1 settings form with simulated keys and clicks, then checks its widgets and the
 * values it leaves in the shared globals. PreparerEtude puts a known line study into those
 * globals, Ouvrir loads the form from them, and Saisir and Cliquer act as the user. Stored values
 * and the mode are set before Ouvrir, because loading converts them. With reglerTout at -1 the
 * form proposes settings from the line data; at 0 it works from the stored ones. TearDown unloads
 * the form and resets shared state, so that one test doesn't feed the next.
 */
#include "data/etat.h"
#include "etude/etat_ligne.h"
#include "plateforme/fenetres.h"
#include "plateforme/surface.h"
#include "plateforme/vb.h"
#include "plot/etat.h"
#include "print/etat.h"
#include "relays/rez1/etat.h"
#include "relays/rez1/frmrez1.h"
#include "relays/rez1/rapport_rez1.h"
#include "print/impression_test.h"
#include "etude/etat.h"
#include "dialogues/routines.h"
#include "support/support.h"
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

using plateforme::Charger;
using plateforme::EstChargee;

namespace {

// Flags are -1 for true and 0 for false, as in Visual Basic. The line figures agree with one
// another: the square root of 5.36² + 20² is about 20.7, and 20 / 5.36 is the tangent of about 75
// degrees. Changing one means changing the others.
void PreparerEtude()
{
    reglagesREZ1 = {};
    reglagesREZ1.t1Desire = 15;
    reglagesREZ1.t2Desire = 300;
    reglagesREZ1.t3Desire = 450;
    reglagesREZ1.t4Desire = 1000;
    // An HT value is twice its BT value, so the primary reactance of 16 corresponds to 8 ohm BT.
    rapportImpedance = 2;
    phiLigne = vb::DegresEnRadians(75);
    phioLigne = vb::DegresEnRadians(72);
    zLigne = 20.7;
    xLigne = 20;
    rLigne = 5.36;
    koLigne = 0.8;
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
    courantSecondaireTC = 1;
    xTransfoAval = 100;
    xTransfoAmont = 100;
    X1PB = 10;
    modeReport = 0;
    // Tests about stored settings put this back to 0 before they open the form.
    reglerTout = -1;
    questionOuverte = 0;
    codeErreur = 0;
}

void Cliquer(QWidget* w)
{
    // Events are processed before returning, so work queued by the click is done when the caller
    // checks its result.
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
    QApplication::processEvents();
}

// Focus on the box, its text typed key by key, then Tab to leave it.
void Saisir(plateforme::ZoneNumerique* z, const QString& texte)
{
    z->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // Selecting the old text makes the first key replace it. An empty texte types nothing, so the
    // box keeps its content and is merely left.
    z->selectAll();
    for (QChar c : texte) QTest::keyClick(z, c.toLatin1());
    // Leaving the box is what starts its conversion, so there is no result to check before this
    // Tab.
    QTest::keyClick(z, Qt::Key_Tab);
    QApplication::processEvents();
}

class FormulaireREZ1 : public ::testing::Test {
protected:
    void SetUp() override
    {
        PreparerEtude();
        // Called for its side effect: reading the list of messages also empties it, so that later
        // exact comparisons see just the messages of their own step.
        support::BoitesMessagesVues();
    }
    void TearDown() override
    {
        // The form goes first, while the globals it works with still hold the test's values.
        // Leftover modal answers are dropped after it, so they can't reply to a dialog of the next
        // test.
        if (EstChargee<frmREZ1>()) plateforme::Decharger<frmREZ1>();
        QApplication::processEvents();
        support::OublierReponses();
        reglerTout = 0;
        // The pointer may hold the address of a picture local to a test, so it must not survive
        // into the next one.
        zoneTrace = nullptr;
    }
    // With montrer false the form stays off screen. That is enough for checks of text and of
    // isVisibleTo, which asks whether a widget would show if the given ancestor did. Tests that
    // type or click have the form shown.
    frmREZ1* Ouvrir(bool montrer = true)
    {
        frmREZ1* f = Charger<frmREZ1>();
        if (montrer) {
            support::Montrer(f);
        }
        support::BoitesMessagesVues();
        return f;
    }
};

} // namespace

TEST_F(FormulaireREZ1, PropositionEnModeRecalculTotal)
{
    frmREZ1* f = Ouvrir(false);
    const auto& r = reglagesREZ1;
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("MORVELINE [") + nomPoste + "]");
    EXPECT_EQ(f->ongletCourant, 0);
    EXPECT_EQ(modeReport, 0);
    EXPECT_EQ(r.angleCaracteristique, 75);
    EXPECT_EQ(r.angleHomopolaire, 70);
    // 16 / 2 = 8 ohm BT, above the 4.9 from which a typed reactance also selects the multiplier
    // 20.
    EXPECT_EQ(r.x1Desire, 8);
    EXPECT_EQ(r.facteurA1, 20);
    EXPECT_EQ(f->zones[1].txt_x_des->text(), QStringLiteral("8,000"));
    EXPECT_TRUE(f->zones[1].chk_a_20->isChecked());
    for (int z = 1; z <= 4; ++z) {
        const ZoneREZ1 zone = ZoneDeREZ1(reglagesREZ1, z);
        EXPECT_EQ(zone.rDesire, r.resistanceMaxBT) << z;
        EXPECT_FLOAT_EQ(zone.knDesire, 0.8f);
        EXPECT_EQ(r.rez1ModeBCC[z], 1);
        EXPECT_TRUE(f->zones[z].chk_BCC->isChecked());
        // Zones 1 to 3 look downstream; zone 4 looks upstream, stored as 0 in
        // rez1DirectionAval[4].
        EXPECT_EQ(f->zones[z].aval->isChecked(), z != 4);
    }
    EXPECT_EQ(r.rez1DirectionAval[4], 0);
    EXPECT_GT(r.resistanceMaxBT, 0);
    EXPECT_EQ(std::fmod(r.resistanceMaxBT, 0.5), 0);
    // The power swing's final step keeps zone 3 inside it.
    EXPECT_EQ(r.xpBT, 20 * r.rez1CodeXp + 10);
    EXPECT_EQ(drapeauxDiagnostic[67], 0);
    EXPECT_EQ(f->lbl_X_apreg->text(), plateforme::FormaterNombre(r.xpBT, "###0.##"));
    EXPECT_EQ(r.teleactionPresente, -1);
    EXPECT_EQ(r.teleactionAcceleration, -1); // a long line
    EXPECT_TRUE(f->chkAcceleration->isChecked());
    EXPECT_FALSE(f->grpBlocage->isVisibleTo(f->options[4]));
    EXPECT_EQ(f->txtt2->text(), QStringLiteral("300"));
    // 300 ms is 60 steps of 5, shown as two base-16 digits with the low one first: 60 = 3 x 16 +
    // 12.
    EXPECT_EQ(f->lblT2[0]->text(), QStringLiteral("12"));
    EXPECT_EQ(f->lblT2[1]->text(), QStringLiteral("3"));
    EXPECT_FALSE(f->txtInerr->isVisibleTo(f->options[0]));
}

TEST_F(FormulaireREZ1, HorsRecalculLesReglagesStockesSontConvertis)
{
    auto& r = reglagesREZ1;
    reglerTout = 0;
    r.facteurA1 = r.facteurA2 = r.facteurA3 = r.facteurAE = 1;
    r.x1Desire = 5, r.x2Desire = 8, r.x3Desire = 10, r.xEDesire = 4;
    r.r1Desire = r.r2Desire = r.r3Desire = r.rEDesire = 6;
    r.rpDesire = 20, r.xpDesire = 30;
    // Index 0 is a filler in these arrays, zones run from 1 to 4.
    r.rez1DirectionAval = {0, -1, -1, 0, 0};
    r.rez1ModeBCC = {0, 0, 1, 0, 1};
    r.teleactionPresente = -1;
    courantSecondaireTC = 5;
    frmREZ1* f = Ouvrir(false);
    EXPECT_EQ(codeErreur, 0);
    EXPECT_TRUE(f->txtInerr->isVisibleTo(f->options[0]));
    EXPECT_EQ(r.x1Desire, 5);
    EXPECT_EQ(r.rpBT, 20);
    EXPECT_EQ(r.xpBT, 30);
    EXPECT_TRUE(f->zones[3].amont->isChecked());
    EXPECT_EQ(r.rez1DirectionAval[3], 0);
    EXPECT_FALSE(f->zones[1].chk_BCC->isChecked());
    EXPECT_TRUE(f->zones[2].chk_BCC->isChecked());
    EXPECT_EQ(r.rez1ModeBCC[2], 1);
    // Locking with the teleaction: the blocking time shows.
    EXPECT_TRUE(f->chkVerrouillage->isChecked());
    EXPECT_TRUE(f->grpBlocage->isVisibleTo(f->options[4]));
    // 250 / 8 - 20 = 11.25 gives code 11 and a reach of 250 / 31 = 8.06, slightly over the desired
    // 8. Zone 1 adds one to its code instead, which here would give 250 / 32 = 7.81, short of the
    // desired value.
    EXPECT_EQ(f->zones[2].lbl_X_reg->text(), QStringLiteral("8,06"));
}

// A stored study whose desired values carry more decimals than their boxes show: on opening, the
// codes are converted from the boxes' values, as if they had been typed, and the report follows.
TEST_F(FormulaireREZ1, EtudeStockeeConvertieDesValeursDesBoites)
{
    auto& r = reglagesREZ1;
    reglerTout = 0;
    r.facteurA1 = r.facteurA2 = r.facteurA3 = r.facteurAE = 1;
    // Each one just below a step its box's value reaches.
    r.x1Desire = 5.0004, r.x2Desire = 8, r.x3Desire = 10, r.xEDesire = 4;
    // In its box 2.4996 reads as 2.5, and 0.2499 as 0.25, a half step that goes up to 0.3. Taken
    // raw, 0.2499 would give 0.2.
    r.r1Desire = 2.4996, r.r2Desire = r.r3Desire = r.rEDesire = 6;
    r.kn1Desire = 0.2499f, r.kn2Desire = r.kn3Desire = r.knEDesire = 0.8f;
    r.rpDesire = 20.4996, r.xpDesire = 30;
    r.rez1DirectionAval = {0, -1, -1, 0, 0};
    frmREZ1* f = Ouvrir(false);
    ASSERT_EQ(codeErreur, 0);
    const auto& z = f->zones[1];
    // Opening also writes the box's value back: the stored 5.0004 becomes 5, so the setting and
    // the display can't disagree.
    EXPECT_EQ(r.x1Desire, vb::CDbl(z.txt_x_des->text()));
    EXPECT_EQ(r.r1Desire, vb::CDbl(z.txt_r_des->text()));
    EXPECT_EQ(r.kn1Desire, vb::CSng(vb::CDbl(z.txt_kn_des->text())));
    EXPECT_EQ(r.rpDesire, vb::CDbl(f->txt_r_apdes->text()));
    // The raw 5.0004 would give 250 / 5.0004 - 20 = 29.996, hence code 30 and a reach of 5.00.
    // Code 31 gives 250 / 51 = 4.90, the value the label and the report must carry.
    EXPECT_EQ(r.rez1CodesX[1], 31); // Int(250 / 5 - 20) + 1
    EXPECT_EQ(z.lbl_X_reg->text(), QStringLiteral("4,9"));
    EXPECT_EQ(z.lbl_R_reg->text(), QStringLiteral("2,5"));
    EXPECT_EQ(z.lbl_kn_reg->text(), QStringLiteral("0,3"));
    EXPECT_EQ(r.rpBT, 20.5);

    ImpressionSeule impression;
    const QString t = impression.ImprimerRapport(&ImprimerReglagesREZ1);
    // Zone 1 comes first, then the power swing.
    const QString b = QStringLiteral(" \u2126/b."), ph = QStringLiteral(" \u2126/ph.");
    EXPECT_EQ(impression.Ligne(t, "Limite resistive"), QStringLiteral("Limite resistive 2,50") + b + " 5" + b);
    // The percentage uses the unrounded reach: 2 x 250 / 51 = 9.8039 over an xLigne of 20 is 49.02
    // %, where the printed 9.80 would give 49.00 %.
    EXPECT_EQ(impression.Ligne(t, "Limite reactive"), QStringLiteral("Limite reactive 4,90") + ph + " 9,80" + ph + " 49,02 % XL");
    EXPECT_EQ(impression.Ligne(t, "Coefficient de terre"), QStringLiteral("Coefficient de terre 0,30"));
    // Zones and power swing share their row titles, so the text is cut at the swing's heading
    // before searching.
    const QString pompage = t.mid(t.indexOf("Reglage de l'anti-pompage"));
    EXPECT_EQ(impression.Ligne(pompage, "Limite resistive"), QStringLiteral("Limite resistive 20,50") + ph + " 41" + ph);
}

TEST_F(FormulaireREZ1, LaReactanceTapeeChoisitLeFacteur)
{
    reglerTout = 0;
    reglagesREZ1.facteurA1 = 1;
    reglagesREZ1.x1Desire = 2;
    frmREZ1* f = Ouvrir();
    f->ChangerOnglet(1);
    Saisir(f->zones[1].txt_x_des, "4,9");
    EXPECT_EQ(reglagesREZ1.facteurA1, 20);
    EXPECT_TRUE(f->zones[1].chk_a_20->isChecked());
    // 98 is 20 x 4.9, so this is 5000 / 4.9 - 20 = 1000.4, which gives code 1001 and a reach of
    // 5000 / 1021 = 4.897 ohm.
    EXPECT_EQ(reglagesREZ1.rez1CodesX[1], vb::CInt((5000 - 98) / 4.9) + 1);
    Saisir(f->zones[1].txt_x_des, "4,89");
    EXPECT_EQ(reglagesREZ1.facteurA1, 1);
    EXPECT_TRUE(f->zones[1].chk_a_1->isChecked());
    // With multiplier 1, 250 / 4.89 - 20 = 31.1 gives code 32, and 32 + 20 is the divisor 52.
    EXPECT_EQ(f->zones[1].lbl_X_reg->text(), plateforme::FormaterNombre(250.0 / 52, "###0.##"));
    // The option clicked by hand converts at once.
    Cliquer(f->zones[1].chk_a_20);
    EXPECT_EQ(reglagesREZ1.facteurA1, 20);
    // The click wins over the choice made for the typed 4.89: 5000 / 4.89 - 20 = 1002.49 gives
    // code 1003 and 5000 / 1023 = 4.888 ohm.
    EXPECT_NEAR(reglagesREZ1.reactancesZonesBTHT[1], 5000.0 / (vb::Int((5000 - 97.8) / 4.89) + 21), 1e-9);
}

// A zone 1 reactance below 0 that the form shows (a value earlier versions took), below every
// settable one, left as it is: the switches at their far end (code 1023, digits 3, 15, 15), the
// smallest reach 250 / 1043 ohm BT, never the widest (code 0, 12,5 ohm). Typed, a reach below 0 is
// refused in words.
TEST_F(FormulaireREZ1, UneReactanceTapeeSousZeroPrendLaPlusPetite)
{
    reglerTout = 0;
    frmREZ1* f = Ouvrir();
    f->ChangerOnglet(1);
    // setText avoids the keystrokes, and the empty Saisir then just leaves the box. A typed -1 is
    // refused, as the end of the test shows, so it would not reach this conversion.
    f->zones[1].txt_x_des->setText(QStringLiteral("-1"));
    Saisir(f->zones[1].txt_x_des, QString());
    EXPECT_EQ(reglagesREZ1.rez1CodesX[1], 1023);
    EXPECT_NEAR(reglagesREZ1.reactancesZonesBTHT[1], 250.0 / 1043, 1e-9);
    EXPECT_EQ(f->zones[1].lbl_p256->text(), QStringLiteral("3"));
    EXPECT_EQ(f->zones[1].lbl_p16->text(), QStringLiteral("15"));
    EXPECT_EQ(f->zones[1].lbl_p1->text(), QStringLiteral("15"));
    EXPECT_EQ(f->zones[1].lbl_X_reg->text(), plateforme::FormaterNombre(250.0 / 1043, "###0.##"));
    support::BoitesMessagesVues();
    // A valid reach first moves the code away from 1023; otherwise the refusal below could not be
    // told from another conversion to the far end.
    Saisir(f->zones[1].txt_x_des, "2");
    const int16_t code = reglagesREZ1.rez1CodesX[1];
    EXPECT_NE(code, 1023);
    Saisir(f->zones[1].txt_x_des, "-1");
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{QString::fromUtf8("X1 désiré : valeur négative (-1)")});
    EXPECT_EQ(reglagesREZ1.rez1CodesX[1], code);
}

TEST_F(FormulaireREZ1, UneConversionImpossibleEstSignaleeEtGardeSonErreur)
{
    reglerTout = 0;
    reglagesREZ1.facteurA2 = 1;
    frmREZ1* f = Ouvrir();
    f->ChangerOnglet(1);
    const QString avant = f->zones[2].lbl_X_reg->text();
    // 250 / 0.001 is 250000, far past the 32767 that a 16-bit code can hold, hence Visual Basic's
    // overflow error 6.
    Saisir(f->zones[2].txt_x_des, "0,001");
    EXPECT_TRUE(support::BoitesMessagesVues().contains(QStringLiteral(" erreur429")));
    EXPECT_EQ(codeErreur, 6);
    EXPECT_EQ(f->zones[2].lbl_X_reg->text(), avant); // the labels keep their values
    EXPECT_TRUE(f->isVisible());                       // the form never hides itself
}

TEST_F(FormulaireREZ1, TemporisationsArrondiesOuAuChoix)
{
    reglerTout = 0;
    frmREZ1* f = Ouvrir();
    f->ChangerOnglet(4);
    Saisir(f->txtt3, "450"); // a multiple of 15: no choice
    EXPECT_FALSE(f->frmChoixTempo->isVisibleTo(f->options[4]));
    EXPECT_EQ(reglagesREZ1.t3Desire, 450);
    // This timer moves in steps of 15: 450 / 15 = 30 = 1 x 16 + 14.
    EXPECT_EQ(f->lblT3[0]->text(), QStringLiteral("14"));
    EXPECT_EQ(f->lblT3[1]->text(), QStringLiteral("1"));

    Saisir(f->txtt2, "298");
    EXPECT_TRUE(f->frmChoixTempo->isVisibleTo(f->options[4]));
    EXPECT_FALSE(f->fraTeleaction->isVisibleTo(f->options[4]));
    // 298 lies between 59 and 60 steps of 5, so both neighbours are offered. CmdDefaut takes the
    // lower one, cmdExces the higher.
    EXPECT_EQ(f->Choix[0]->text(), QStringLiteral("295"));
    EXPECT_EQ(f->Choix[1]->text(), QStringLiteral("300"));
    // OK and the other timer are locked until the choice is made, so an off-step delay can't be
    // confirmed.
    EXPECT_FALSE(f->Command1->isEnabled());
    EXPECT_FALSE(f->txtt3->isEnabled());
    // The tabs cannot be used while the choice waits.
    Cliquer(f->TitreOnglet[0]);
    EXPECT_EQ(f->ongletCourant, 4);
    Cliquer(f->cmdExces);
    EXPECT_EQ(f->txtt2->text(), QStringLiteral("300"));
    EXPECT_EQ(reglagesREZ1.t2Desire, 300);
    EXPECT_EQ(f->lblT2[0]->text(), QStringLiteral("12"));
    EXPECT_EQ(f->lblT2[1]->text(), QStringLiteral("3"));
    EXPECT_TRUE(f->Command1->isEnabled());
    EXPECT_TRUE(f->fraTeleaction->isVisibleTo(f->options[4]));

    Saisir(f->txtt3, "451");
    EXPECT_EQ(f->Choix[0]->text(), QStringLiteral("450"));
    EXPECT_EQ(f->Choix[1]->text(), QStringLiteral("465"));
    Cliquer(f->CmdDefaut);
    EXPECT_EQ(reglagesREZ1.t3Desire, 450);

    // Below 0 no delay: refused in words, the box back to its delay.
    support::BoitesMessagesVues();
    Saisir(f->txtt2, "-5");
    EXPECT_EQ(support::BoitesMessagesVues(),
              QStringList{QString::fromUtf8("Temporisation de deuxième stade : valeur négative (-5)")});
    EXPECT_EQ(f->txtt2->text(), QStringLiteral("300"));
    EXPECT_EQ(reglagesREZ1.t2Desire, 300);
    Saisir(f->txtt2, "5000");
    // 1195 is 239 steps of 5. The limited value is already on a step, so no rounding question
    // follows.
    EXPECT_EQ(f->txtt2->text(), QStringLiteral("1195"));
    EXPECT_FALSE(f->frmChoixTempo->isVisibleTo(f->options[4]));
    EXPECT_EQ(reglagesREZ1.t2Desire, 1195);

    // A box left holding no number gets its previous value back; the chain goes on.
    codeErreur = 0;
    Saisir(f->txtte, "abc");
    EXPECT_EQ(f->txtte->text(), QStringLiteral("1000"));
    EXPECT_EQ(reglagesREZ1.t4Desire, 1000);
    EXPECT_EQ(codeErreur, 0);
    f->CalculerOnglet(3);
    // The restored 1000 still converts: 1000 / 50 is 20 ms to the step.
    EXPECT_EQ(f->codeTE, 50);
}

// A tab clicked while an off-step timer is still being typed: the rounding question is asked on
// the timer's page, still in front, and the page changes only once it is answered.
TEST_F(FormulaireREZ1, LaQuestionDArrondiPrecedeLeChangementDePage)
{
    reglerTout = 0;
    frmREZ1* f = Ouvrir();
    Cliquer(f->TitreOnglet[4]);
    ASSERT_EQ(f->ongletCourant, 4);
    f->txtt2->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    f->txtt2->selectAll();
    // No Tab follows the keys: the click on the other title is what takes the focus away and so
    // starts the check of the timer.
    for (QChar c : QStringLiteral("298")) QTest::keyClick(f->txtt2, c.toLatin1());
    Cliquer(f->TitreOnglet[1]);
    EXPECT_EQ(f->ongletCourant, 4);
    EXPECT_TRUE(f->options[4]->isVisible());
    EXPECT_TRUE(f->frmChoixTempo->isVisible());
    EXPECT_TRUE(f->cmdExces->isVisible() && f->cmdExces->isEnabled());
    Cliquer(f->cmdExces);
    EXPECT_EQ(reglagesREZ1.t2Desire, 300);
    EXPECT_TRUE(f->Command1->isEnabled());
    Cliquer(f->TitreOnglet[1]);
    EXPECT_EQ(f->ongletCourant, 1);
    EXPECT_TRUE(f->options[1]->isVisible());
    EXPECT_FALSE(f->options[4]->isVisible());
    EXPECT_EQ(reglagesREZ1.t2Desire, 300);
}

// A reactance the conversion cannot take is said once, though it also selects the other multiplier.
TEST_F(FormulaireREZ1, UneReactanceImpossibleEstSignaleeUneFois)
{
    reglerTout = 0;
    reglagesREZ1.facteurA1 = 20;
    reglagesREZ1.x1Desire = 8;
    frmREZ1* f = Ouvrir();
    Cliquer(f->TitreOnglet[1]);
    support::BoitesMessagesVues();
    // 0.005 calls for multiplier 1, and switching the option could start a second conversion. 250
    // / 0.005 = 50000 overflows 16 bits, and comparing the whole list proves a single message.
    Saisir(f->zones[1].txt_x_des, "0,005");
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{QStringLiteral(" erreur428")});
    EXPECT_TRUE(f->zones[1].chk_a_1->isChecked());
    EXPECT_EQ(reglagesREZ1.facteurA1, 1);
}

// Earth coefficients typed on a half of the step go up, as written, whatever a Single makes of them.
TEST_F(FormulaireREZ1, CoefficientDeTerreArrondiSurLaDecimaleTapee)
{
    reglerTout = 0;
    frmREZ1* f = Ouvrir();
    Cliquer(f->TitreOnglet[1]);
    // As a Single, 0.35 is about 0.34999999 and would round down to 0.3. The last pair is the
    // counter-case, truly below the half.
    const std::pair<const char*, double> cas[] = {{"0,35", 0.4}, {"0,45", 0.5}, {"0,55", 0.6}, {"0,65", 0.7},
                                                  {"0,95", 1.0}, {"1,05", 1.1}, {"2,35", 2.4}, {"0,34", 0.3}};
    for (const auto& [tape, regle] : cas) {
        Saisir(f->zones[1].txt_kn_des, QString::fromLatin1(tape));
        EXPECT_EQ(reglagesREZ1.kn1Regle, vb::CSng(regle)) << tape;
        EXPECT_EQ(f->zones[1].lbl_kn_reg->text(), plateforme::FormaterNombre(regle, "0.##")) << tape;
    }
}

TEST_F(FormulaireREZ1, TeleactionEtTempsDeBlocage)
{
    reglerTout = 0;
    frmREZ1* f = Ouvrir();
    f->ChangerOnglet(4);
    // The mode boxes stay hidden until teleaction is ticked. The modes exclude each other, with
    // teleactionAcceleration at 0 for locking and -1 for acceleration, and the blocking time goes
    // with locking.
    EXPECT_FALSE(f->chkVerrouillage->isVisibleTo(f->options[4]));
    Cliquer(f->chkTeleaction);
    EXPECT_EQ(reglagesREZ1.teleactionPresente, -1);
    EXPECT_TRUE(f->chkVerrouillage->isVisibleTo(f->options[4]));
    Cliquer(f->chkVerrouillage);
    EXPECT_EQ(reglagesREZ1.teleactionAcceleration, 0);
    EXPECT_TRUE(f->grpBlocage->isVisibleTo(f->options[4]));
    Cliquer(f->chkAcceleration);
    EXPECT_EQ(reglagesREZ1.teleactionAcceleration, -1);
    EXPECT_FALSE(f->grpBlocage->isVisibleTo(f->options[4]));
}

TEST_F(FormulaireREZ1, QuestionAvantDeRevenirAGaucheEnRecalcul)
{
    frmREZ1* f = Ouvrir();
    Cliquer(f->TitreOnglet[2]);
    EXPECT_EQ(f->ongletCourant, 2);
    EXPECT_TRUE(support::ReponsesEpuisees());
    // The answer is queued before the click, because a modal dialog holds up the click until it is
    // closed. The queue being empty afterwards proves that the question was asked.
    support::RepondreAuProchainModal("&Annuler");
    Cliquer(f->TitreOnglet[1]);
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(f->ongletCourant, 2);
    EXPECT_TRUE(f->options[2]->isEnabled());
    EXPECT_EQ(questionOuverte, 0);
    support::RepondreAuProchainModal("&Continuer");
    Cliquer(f->TitreOnglet[1]);
    EXPECT_EQ(f->ongletCourant, 1);

    reglerTout = 0; // outside recalculate-all mode nothing is asked
    Cliquer(f->TitreOnglet[0]);
    EXPECT_EQ(f->ongletCourant, 0);
}

TEST_F(FormulaireREZ1, OKRecadreEnRecalculEtCacheToujours)
{
    plateforme::ZoneImage image;
    image.resize(500, 500);
    zoneTrace = &image;
    // Left, top, width and height, the last one negative because the vertical axis points up.
    image.DefinirEchelle(-100, 100, 200, -200);
    frmREZ1* f = Ouvrir();
    f->ChangerOnglet(4); // OK from here runs the checks only
    // Set after loading, which proposes power swing values of its own in this mode.
    reglagesREZ1.xpHT = 150;
    reglagesREZ1.rpHT = 40;
    donneesModifiees = 0;
    Cliquer(f->Command1);
    // 1.2 x 150 = 180: the view reaches a fifth beyond the power swing's reactance.
    EXPECT_NEAR(image.ScaleLeft(), -180, 1e-9);
    EXPECT_NEAR(image.ScaleTop(), 180, 1e-9);
    EXPECT_EQ(donneesModifiees, -1);
    EXPECT_TRUE(EstChargee<frmREZ1>());
    EXPECT_FALSE(f->isVisible());

    f = Ouvrir();
    f->ChangerOnglet(4);
    reglagesREZ1.xpHT = 900;
    Cliquer(f->Command1);
    // 1.2 x 900 would be 1080, but the view stops at 1000.
    EXPECT_NEAR(image.ScaleLeft(), -1000, 1e-9);

    reglerTout = 0;
    donneesModifiees = 0;
    image.DefinirEchelle(-100, 100, 200, -200);
    f = Ouvrir();
    Cliquer(f->Command1);
    EXPECT_NEAR(image.ScaleLeft(), -100, 1e-9);
    EXPECT_EQ(donneesModifiees, 0);
}
