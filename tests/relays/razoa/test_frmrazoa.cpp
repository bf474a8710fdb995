#include "data/etat.h"
#include "etude/etat_ligne.h"
#include "plateforme/ecran.h"
#include "plateforme/fenetres.h"
#include "plateforme/surface.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "plot/zonetransit.h"
#include "print/etat.h"
#include "print/impression_test.h"
#include "relays/razoa/etat.h"
#include "relays/razoa/frmrazoa.h"
#include "relays/razoa/rapport_razoa.h"
#include "etude/etat.h"
#include "dialogues/routines.h"
#include "saisie/saisie.h"
#include "support/support.h"
#include "plateforme/erreurs.h"
#include <QApplication>
#include <QTest>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <cmath>
#include <vector>

using plateforme::Charger;
using plateforme::EstChargee;

namespace {

void PreparerEtude()
{
    reglagesRAZOA = {};
    rapportImpedance = 2;
    phiLigne = vb::DegresEnRadians(75);
    zLigne = 20.7;
    xLigne = 20;
    rLigne = 5.36;
    koLigne = 0.84;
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
    reglerTout = -1;
    questionOuverte = 0;
    codeErreur = 0;
}

using support::Cliquer;
using support::Touche;

// Focus on the box (its text selected), the text typed key by key, then the focus moved on.
void Saisir(plateforme::ZoneNumerique* z, const QString& texte, QWidget* suivant)
{
    z->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    z->selectAll();
    for (QChar c : texte) Touche(z, c.toUpper().unicode(), Qt::NoModifier, QString(c));
    suivant->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
}

class FormulaireRAZOA : public ::testing::Test {
protected:
    void SetUp() override
    {
        PreparerEtude();
        support::BoitesMessagesVues();
    }
    void TearDown() override
    {
        if (EstChargee<frmRAZOA>()) plateforme::Decharger<frmRAZOA>();
        QApplication::processEvents();
        support::OublierReponses();
        reglerTout = 0;
        zoneTrace = nullptr;
    }
    frmRAZOA* Ouvrir()
    {
        frmRAZOA* f = Charger<frmRAZOA>();
        support::Montrer(f);
        support::BoitesMessagesVues();
        return f;
    }
};

} // namespace

TEST_F(FormulaireRAZOA, PropositionEnModeRecalculTotal)
{
    drapeauxDiagnostic.fill(7);
    frmRAZOA* f = Ouvrir();
    const auto& r = reglagesRAZOA;
    EXPECT_EQ(f->windowTitle(), QStringLiteral("MORVELINE [") + nomPoste + "]");
    EXPECT_EQ(f->ongletCourant, 0);
    EXPECT_EQ(codeErreur, 0);
    // The proposal walked the load cases; the study's own case is back.
    EXPECT_EQ(modeReport, 0);

    // Zones from the guide's reactances in ohm BT (8, 15, 25): every label shows its value.
    EXPECT_EQ(f->txtX1_bt->text(), QStringLiteral("8,00"));
    EXPECT_EQ(f->txtX1_HT->text(), QStringLiteral("16,00"));
    EXPECT_EQ(f->txta->text(), QString::number(r.razoaA));
    EXPECT_EQ(r.razoaB, r.razoaA); // long line
    EXPECT_EQ(f->txtX1reg_BT->text(), plateforme::FormaterNombre(r.reactancesZones[1].regleeBT, "#0.00"));
    EXPECT_LE(r.reactancesZones[1].regleeBT, 8.0);
    EXPECT_GT(r.reactancesZones[2].regleeBT, 15.0);

    // Power swing from the load area, in service.
    EXPECT_TRUE(f->chkPompage->isChecked());
    EXPECT_EQ(r.protectionAntipompee, -1);
    EXPECT_GT(r.impedanceZ2, 0);
    EXPECT_EQ(r.impedanceZ2BT, r.impedanceZ2 / 2);
    EXPECT_EQ(f->txtq1->text(), plateforme::FormaterNombre(r.razoaQ1, "00"));

    // Start-up: circular, 60 degrees, D = Dmini = 0.2 (between the reaches as their boxes show
    // them), Zf clear of the load area.
    EXPECT_TRUE(f->chkmrc->isChecked());
    EXPECT_EQ(r.caracteristiqueCirculaire, -1);
    EXPECT_EQ(r.angleCaracteristique, 60);
    EXPECT_NEAR(r.razoaDD, 0.2, 1e-3);
    EXPECT_EQ(r.razoaDD, vb::CDbl(f->txtZr_bt->text()) / vb::CDbl(f->txtZf_bt->text()));
    EXPECT_GT(r.razoaZfDesireHT, 0);
    EXPECT_LE(r.razoaZfDesireHT, r.porteeMaxAntipompage);
    EXPECT_EQ(f->txtdmini->text(), QStringLiteral("0,2"));
    EXPECT_EQ(f->txtAA->text(), QString::number(r.razoaAA));

    // Other parameters: Jo 1 (Io 0.2), Y = Int(8.4) = 8, long line so acceleration and T1 = 0.
    EXPECT_EQ(f->txtJo->text(), QStringLiteral("1"));
    EXPECT_EQ(f->txt_io->text(), QStringLiteral("0,2"));
    EXPECT_EQ(f->txt_y->text(), QStringLiteral("8"));
    EXPECT_EQ(f->txt_koprot->text(), QStringLiteral("0,8"));
    EXPECT_TRUE(f->chkac->isChecked());
    EXPECT_EQ(r.teleactionAcceleration, -1);
    EXPECT_EQ(r.teleactionPresente, -1); // the box is ticked: the report says so
    EXPECT_EQ(r.t1Desire, 0);
    EXPECT_EQ(f->str26->text(), QString());
    EXPECT_TRUE(f->Frame3D14->isHidden());
    for (int i = 50; i <= 56; ++i) EXPECT_NE(drapeauxDiagnostic[i], 7) << i;
}

TEST_F(FormulaireRAZOA, LigneCourteVerrouillageEtRGZA30)
{
    ligneLongue = 0;
    frmRAZOA* f = Ouvrir();
    const auto& r = reglagesRAZOA;
    EXPECT_EQ(r.razoaB, 2 * r.razoaA);
    EXPECT_TRUE(f->chkver->isChecked());
    EXPECT_EQ(r.t1Desire, 40);
    EXPECT_EQ(f->txttreg[1]->text(), QStringLiteral("40"));
    EXPECT_EQ(f->str26->text(), QStringLiteral("on"));
    EXPECT_FALSE(f->Frame3D14->isHidden());
    // The RGZA30 trip on the set T3.
    Cliquer(f->TitreOnglet[4]);
    Saisir(f->txttdes[3], "620", f->txttdes[2]);
    EXPECT_EQ(f->txttreg[3]->text(), QStringLiteral("600"));
    EXPECT_EQ(f->txtPT[3]->text(), QStringLiteral("3"));
    Cliquer(f->chkrgzb);
    EXPECT_EQ(r.razoaTReglee, 600);
    EXPECT_EQ(f->txtTReg->text(), QStringLiteral("600"));
}

TEST_F(FormulaireRAZOA, ALaReouvertureLesChoixStockesRestentDansLesControles)
{
    // A study stored lenticular, 75 degrees, without power swing, with blocking teleaction absent.
    auto& r = reglagesRAZOA;
    reglerTout = 0;
    r.reactancesZones[1] = {8, 16, 7.9, 15.8};
    r.reactancesZones[2] = {15, 30, 15.2, 30.4};
    r.reactancesZones[3] = {25, 50, 26, 52};
    r.razoaR1Desire = 7.9;
    r.razoaA = 91, r.razoaB = 91, r.razoaP1 = 37, r.razoaP2 = 19, r.razoaP3 = 11;
    r.razoaRRegle = 7.9, r.razoaR2Regle = 15.2, r.razoaR3Regle = 26;
    r.impedanceZ2BT = 10;
    r.caracteristiqueCirculaire = 0;
    r.caracteristiqueLenticulaire = -1;
    r.angleCaracteristique = 75;
    r.razoaDmini = 0.3f;
    r.razoaDD = 0.3;
    r.razoaZfDesireBT = 20;
    r.razoaZrDesireBT = 6;
    r.protectionAntipompee = 0;
    r.teleactionPresente = 0;
    r.teleactionVerrouillage = -1;
    r.teleactionAcceleration = 0;
    r.codeKo = 7;
    r.razoaJo = 3;
    r.t2Desire = 300;
    phiLigne = vb::DegresEnRadians(85);
    const double z2 = r.impedanceZ2BT;
    frmRAZOA* f = Ouvrir();
    EXPECT_FALSE(f->chkPompage->isChecked());
    EXPECT_TRUE(f->chkmrl->isChecked());
    EXPECT_TRUE(f->chktet75->isChecked());
    EXPECT_TRUE(f->chkver->isChecked());
    EXPECT_FALSE(f->chkTeleaction->isChecked());
    EXPECT_EQ(reglerTout, 0); // setting the controls from the stored flags forces nothing
    EXPECT_EQ(f->txtJo->text(), QStringLiteral("3"));
    EXPECT_EQ(f->txt_y->text(), QStringLiteral("7"));
    EXPECT_EQ(f->txttreg[2]->text(), QStringLiteral("300"));
    // OK keeps every one of them.
    Cliquer(f->Command1);
    EXPECT_EQ(r.protectionAntipompee, 0);
    EXPECT_EQ(r.caracteristiqueLenticulaire, -1);
    EXPECT_EQ(r.caracteristiqueCirculaire, 0);
    EXPECT_EQ(r.angleCaracteristique, 75);
    EXPECT_EQ(r.teleactionVerrouillage, -1);
    EXPECT_EQ(r.teleactionPresente, 0);
    EXPECT_EQ(r.impedanceZ2BT, z2);
    EXPECT_EQ(r.razoaZfDesireBT, 20);
    EXPECT_FALSE(f->isVisible());
}

// A stored study whose desired values carry more decimals than their boxes show: once opened, the
// settings are the boxes' values and every HT label and the report are computed from those.
TEST_F(FormulaireRAZOA, EtudeStockeeCalculeeDesValeursDesBoites)
{
    auto& r = reglagesRAZOA;
    reglerTout = 0;
    r.reactancesZones[1] = {8.0049, 16.0098, 7.9, 15.8};
    r.reactancesZones[2] = {15.0049, 30.0098, 15.2, 30.4};
    r.reactancesZones[3] = {25, 50, 26, 52};
    r.razoaR1Desire = 7.9049;
    r.razoaA = 91, r.razoaB = 91, r.razoaP1 = 37, r.razoaP2 = 19, r.razoaP3 = 11;
    r.razoaRRegle = 7.9, r.razoaR2Regle = 15.2, r.razoaR3Regle = 26;
    r.impedanceZ2BT = 9.7549;
    r.protectionAntipompee = -1;
    r.caracteristiqueCirculaire = -1;
    r.angleCaracteristique = 60;
    r.razoaDmini = 0.3f;
    r.razoaZfDesireBT = 20.0049;
    r.razoaZrDesireBT = 6.0049;
    r.codeKo = 7;
    r.razoaJo = 3;
    frmRAZOA* f = Ouvrir();
    ASSERT_EQ(codeErreur, 0);
    struct Cas {
        plateforme::ZoneNumerique* boite;
        QLabel* ht;
        double reglage, htCalcule;
        const char* motif;
    };
    const Cas cas[] = {
        {f->txtX1_bt, f->txtX1_HT, r.reactancesZones[1].desireeBT, r.reactancesZones[1].desireeHT, "#0.00"},
        {f->txtX2_bt, f->txtX2_HT, r.reactancesZones[2].desireeBT, r.reactancesZones[2].desireeHT, "#0.00"},
        {f->txtr1_bt, f->txtR1_HT, r.razoaR1Desire, r.razoaR1DesireHT, "#0.0#"},
        {f->txtz2_bt, f->txtZ2_HT, r.impedanceZ2BT, r.impedanceZ2, "#0.0#"},
        {f->txtZf_bt, f->txtZf_HT, r.razoaZfDesireBT, r.razoaZfDesireHT, "#0.0#"},
        {f->txtZr_bt, f->txtZr_HT, r.razoaZrDesireBT, r.razoaZrDesireHT, "#0.0#"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.boite->text().toStdString());
        const double boite = vb::CDbl(c.boite->text());
        EXPECT_EQ(c.reglage, boite);
        EXPECT_EQ(c.htCalcule, boite * 2);
        EXPECT_EQ(c.ht->text(), plateforme::FormaterNombre(boite * 2, c.motif));
    }
    EXPECT_EQ(f->txtX1_HT->text(), QStringLiteral("16,00"));
    EXPECT_EQ(r.razoaDD, 6.0 / 20.0);

    ImpressionSeule impression;
    const QString t = impression.ImprimerRapport(&ImprimerReglagesRAZOA);
    const QString o = QStringLiteral(" \u2126/ph");
    EXPECT_EQ(impression.Ligne(t, "Parametre d'antipompage"),
              QStringLiteral("Parametre d'antipompage Z2 : m= ") + QString::number(r.razoaM) + " 9,75" + o + " 19,50" + o);
}

TEST_F(FormulaireRAZOA, UneZfQueLeRelaisNePeutPasPrendreEstRefusee)
{
    frmRAZOA* f = Ouvrir();
    Cliquer(f->TitreOnglet[2]);
    ASSERT_EQ(f->ongletCourant, 2);
    const ReglagesRAZOA avant = reglagesRAZOA;
    const QString aa = f->txtAA->text(), regle = f->txtZfreg_BT->text(), zf = f->txtZf_bt->text();
    codeErreur = 0;
    Saisir(f->txtZf_bt, "1", f->txtZr_bt); // 25 / 1 is above 10.5
    EXPECT_TRUE(support::BoitesMessagesVues().contains(QString::fromUtf8("Impédance aval Zf : valeur inférieure à 2,39 (1)")));
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(reglagesRAZOA, avant);
    EXPECT_EQ(f->txtAA->text(), aa);
    EXPECT_EQ(f->txtZfreg_BT->text(), regle);
    EXPECT_EQ(f->txtZf_bt->text(), zf);

    // A settable one is taken, without recomputing the other pages.
    Saisir(f->txtZf_bt, "10", f->txtZr_bt);
    EXPECT_EQ(reglagesRAZOA.razoaZfDesireBT, 10);
    EXPECT_EQ(f->txtAA->text(), QStringLiteral("10"));
    EXPECT_EQ(f->txtZfreg_BT->text(), QStringLiteral("10,0"));
    // A reverse reach above Zf gives D = 1.
    Saisir(f->txtZr_bt, "50", f->txtZf_bt);
    EXPECT_EQ(reglagesRAZOA.razoaDD, 1);
    EXPECT_EQ(f->txtZr_bt->text(), QStringLiteral("10,00"));
}

// The box reads Zf at its two decimals: its range is what A and B set, 25 / (10,5 In) to
// 400 / (4,5 In), as two decimals hold it. A reach typed key by key just beyond (2,381 is read 2,38
// at 1 A) is refused in words naming the box, the box and the settings as they were; one at the
// two-decimal bound is taken with the A it needs.
TEST_F(FormulaireRAZOA, UneZfSeJugeAuxDeuxDecimalesDeSaBoite)
{
    struct Cas {
        float in;
        const char* tape;
        const char* refus; // empty: taken, with A
        int16_t a;
    };
    const Cas cas[] = {{1, "2,381", "valeur inférieure à 2,39", 0},   {1, "88,8888", "valeur supérieure à 88,88", 0},
                       {1, "2,39", "", 5},                           {1, "88,88", "", 80},
                       {5, "0,476", "valeur inférieure à 0,48", 0},  {5, "17,7778", "valeur supérieure à 17,77", 0},
                       {5, "0,48", "", 5},                           {5, "17,77", "", 80}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tape);
        PreparerEtude();
        courantSecondaireTC = c.in;
        rapportImpedance *= c.in; // the same CT primary: 5 A, five times the ohms HT per ohm BT
        frmRAZOA* f = Ouvrir();
        Cliquer(f->TitreOnglet[2]);
        const ReglagesRAZOA avant = reglagesRAZOA;
        const QString zf = f->txtZf_bt->text(), regle = f->txtZfreg_BT->text();
        Saisir(f->txtZf_bt, QString::fromLatin1(c.tape), f->txtZr_bt);
        const QStringList messages = support::BoitesMessagesVues();
        EXPECT_EQ(codeErreur, 0);
        if (*c.refus) {
            EXPECT_EQ(messages, QStringList{QString::fromUtf8("Impédance aval Zf : ") + QString::fromUtf8(c.refus) + " (" +
                                            QString::fromLatin1(c.tape) + ")"});
            EXPECT_EQ(reglagesRAZOA, avant);
            EXPECT_EQ(f->txtZf_bt->text(), zf);
            EXPECT_EQ(f->txtZfreg_BT->text(), regle);
        } else {
            EXPECT_EQ(messages, QStringList());
            EXPECT_EQ(f->txtZf_bt->text(), QString::fromLatin1(c.tape));
            EXPECT_EQ(reglagesRAZOA.razoaZfDesireBT, QString::fromLatin1(c.tape).replace(',', '.').toDouble());
            EXPECT_EQ(reglagesRAZOA.razoaAA, c.a);
        }
        plateforme::Decharger<frmRAZOA>();
        QApplication::processEvents();
    }
}

// Confirmed by Return, Alt+O or a click on OK, a Zf the relay cannot take is refused by the box's
// exit as after Tab (in words naming the box, its message box closed by a click on its OK): the form stays open,
// the box shows the reach the settings hold, has the focus and its text selected, and nothing of the
// settings changes. Confirmed again, the form closes with that reach.
TEST_F(FormulaireRAZOA, UneZfRefuseeGardeLeFormulaireOuvertCommeTab)
{
    enum class Confirmation { Retour, AltO, ClicOK };
    const auto confirmer = [](frmRAZOA* f, Confirmation c) {
        switch (c) {
        case Confirmation::Retour: QTest::keyClick(support::Focalise(), Qt::Key_Return); break;
        case Confirmation::AltO: QTest::keyClick(support::Focalise(), Qt::Key_O, Qt::AltModifier); break;
        case Confirmation::ClicOK: QTest::mouseClick(f->Command1, Qt::LeftButton); break; // the press moves the focus
        }
        support::AttendreClicsDesRaccourcis();
    };
    const auto interception = plateforme::interceptionBoiteMessage;
    for (Confirmation c : {Confirmation::Retour, Confirmation::AltO, Confirmation::ClicOK}) {
        SCOPED_TRACE(int(c));
        PreparerEtude();
        frmRAZOA* f = Ouvrir();
        Cliquer(f->TitreOnglet[2]);
        ASSERT_EQ(f->ongletCourant, 2);
        const ReglagesRAZOA avant = reglagesRAZOA;
        const QString aa = f->txtAA->text(), regle = f->txtZfreg_BT->text(), zf = f->txtZf_bt->text();
        codeErreur = 0;
        support::Taper(f->txtZf_bt, "0,2"); // 25 / 0,2 is above 10.5 for In = 1 A
        plateforme::interceptionBoiteMessage = nullptr; // the real box, which takes the activation
        support::CliquerAuProchainModal("OK");
        confirmer(f, c);
        plateforme::interceptionBoiteMessage = interception;
        EXPECT_TRUE(support::ReponsesEpuisees());
        support::OublierReponses();
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList{QString::fromUtf8("Impédance aval Zf : valeur inférieure à 2,39 (0,2)")});
        ASSERT_TRUE(f->isVisible());
        EXPECT_EQ(codeErreur, 0);
        EXPECT_EQ(reglagesRAZOA, avant);
        EXPECT_EQ(f->txtAA->text(), aa);
        EXPECT_EQ(f->txtZfreg_BT->text(), regle);
        EXPECT_TRUE(support::AttendreActivation(f)); // in front again once the box has gone
        EXPECT_EQ(QApplication::focusWidget(), f->txtZf_bt);
        EXPECT_EQ(f->txtZf_bt->text(), zf);
        EXPECT_EQ(f->txtZf_bt->selectedText(), zf);
        confirmer(f, c);
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
        EXPECT_FALSE(f->isVisible()); // OK hides the form
        EXPECT_NEAR(reglagesRAZOA.razoaZfDesireBT, avant.razoaZfDesireBT, 0.005); // as its box shows it
        plateforme::Decharger<frmRAZOA>();
        QApplication::processEvents();
    }
}

TEST_F(FormulaireRAZOA, JoYEtDelaisBornes)
{
    frmRAZOA* f = Ouvrir();
    auto& r = reglagesRAZOA;
    Cliquer(f->TitreOnglet[3]);
    struct Cas {
        const char* tape;
        const char* montre;
        const char* io;
    };
    // Jo has no zero and Y, a code, none beyond 15 nor below -3: refused in words, the box kept.
    support::BoitesMessagesVues();
    for (const Cas& c : {Cas{"12", "8", "1,6"}, Cas{"0", "8", "1,6"}, Cas{"5", "5", "1,0"}, Cas{"abc", "5", "1,0"}}) {
        Saisir(f->txtJo, QString::fromLatin1(c.tape), f->txt_y);
        EXPECT_EQ(f->txtJo->text(), QString::fromLatin1(c.montre)) << c.tape;
        EXPECT_EQ(f->txt_io->text(), QString::fromLatin1(c.io)) << c.tape;
    }
    // Above its label's 8 it is brought back, and said.
    EXPECT_EQ(support::BoitesMessagesVues(),
              (QStringList{QString::fromUtf8("Jo : valeur ramenée à 8 (12)"), QStringLiteral("Jo : valeur nulle (0)"),
                           QString::fromUtf8("Jo : valeur non numérique (abc)")}));
    // -3 is kept as typed, a ko of -0,3 (the least the line's k0 takes).
    for (const Cas& c : {Cas{"15", "15", "1,5"}, Cas{"20", "15", "1,5"}, Cas{"-3", "-3", "-0,3"}, Cas{"-4", "-3", "-0,3"},
                         Cas{"9", "9", "0,9"}}) {
        Saisir(f->txt_y, QString::fromLatin1(c.tape), f->txtJo);
        EXPECT_EQ(f->txt_y->text(), QString::fromLatin1(c.montre)) << c.tape;
        EXPECT_EQ(f->txt_koprot->text(), QString::fromLatin1(c.io)) << c.tape;
        EXPECT_DOUBLE_EQ(r.koReglage, r.codeKo / 10.0);
    }
    EXPECT_EQ(support::BoitesMessagesVues(), (QStringList{QString::fromUtf8("Y : valeur supérieure à 15 (20)"),
                                                          QString::fromUtf8("Y : valeur inférieure à -3 (-4)")}));
    Cliquer(f->TitreOnglet[4]);
    Saisir(f->txttdes[1], "0", f->txttdes[2]);
    EXPECT_EQ(r.t1Desire, 0);
    EXPECT_EQ(f->txttreg[1]->text(), QStringLiteral("0"));
    Saisir(f->txttdes[1], "-6", f->txttdes[2]);
    EXPECT_EQ(support::BoitesMessagesVues(),
              QStringList{QString::fromUtf8("Temporisation de premier stade : valeur négative (-6)")});
    EXPECT_EQ(r.t1Desire, 0);
    EXPECT_EQ(f->txttdes[1]->text(), QStringLiteral("0"));
    EXPECT_EQ(f->txttreg[1]->text(), QStringLiteral("0"));
    Saisir(f->txttdes[1], "45", f->txttdes[2]);
    EXPECT_EQ(f->txttreg[1]->text(), QStringLiteral("50"));
    EXPECT_EQ(f->str27->text(), QStringLiteral("on"));
    // Past what a delay holds: refused in words naming the box, the delay as it was.
    const int16_t t4 = r.t4Desire;
    support::BoitesMessagesVues();
    Saisir(f->txttdes[4], "99999", f->txttdes[2]);
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{saisie::NomDomaine(f->txttdes[4]) + QString::fromUtf8(" : valeur supérieure à 32767 (99999)")});
    EXPECT_EQ(r.t4Desire, t4);
    Saisir(f->txttdes[4], "10000", f->txttdes[2]);
    EXPECT_EQ(f->txttreg[4]->text(), QStringLiteral("6000"));
    EXPECT_EQ(f->txtPT[4]->text(), QStringLiteral("15"));
}

// OK keeps what was typed, in recalculate-all mode too (a new study's first form opens in it).
TEST_F(FormulaireRAZOA, OKGardeLesValeursSaisiesEtRecadre)
{
    plateforme::ZoneImage image;
    image.resize(500, 500);
    zoneTrace = &image;
    image.DefinirEchelle(-100, 100, 200, -200);
    frmRAZOA* f = Ouvrir();
    auto& r = reglagesRAZOA;
    Cliquer(f->TitreOnglet[3]);
    Saisir(f->txt_y, "9", f->txtJo);
    Saisir(f->txtJo, "4", f->txt_y);
    EXPECT_EQ(f->txt_io->text(), QStringLiteral("0,8"));
    // OK from page 3 computes the pages after it: Jo, Io and Y stay as typed.
    donneesModifiees = 0;
    Cliquer(f->Command1);
    EXPECT_EQ(r.razoaJo, 4);
    EXPECT_DOUBLE_EQ(r.irDesire, 0.8); // what the report prints
    EXPECT_EQ(r.codeKo, 9);
    EXPECT_EQ(donneesModifiees, -1);
    EXPECT_FALSE(f->isVisible());
    const double a = std::min(1.2 * r.razoaZfDesireHT, 1000.0), b = std::min(1.2 * r.razoaZrDesireHT, 1000.0);
    const double c = std::min((1.2 * r.razoaZfDesireHT + 1.2 * r.razoaZrDesireHT) / 2, 1000.0);
    EXPECT_NEAR(image.ScaleLeft(), -b, 1e-9);
    EXPECT_NEAR(image.ScaleTop(), c, 1e-9);
    EXPECT_NEAR(image.ScaleWidth(), a + b, 1e-9);
    EXPECT_NEAR(image.ScaleHeight(), -2 * c, 1e-9);

    // The delays typed on the last page, then OK.
    f = Ouvrir();
    Cliquer(f->TitreOnglet[4]);
    const char* delais[5] = {"", "50", "300", "600", "1200"};
    for (int n = 1; n <= 4; ++n) Saisir(f->txttdes[n], QString::fromLatin1(delais[n]), f->txttdes[n % 4 + 1]);
    Cliquer(f->Command1);
    EXPECT_EQ(r.t1Desire, 50);
    EXPECT_EQ(r.t2Desire, 300);
    EXPECT_EQ(r.t3Desire, 600);
    EXPECT_EQ(r.t4Desire, 1200);
    EXPECT_EQ(f->txttreg[2]->text(), QStringLiteral("300"));
    EXPECT_FALSE(f->isVisible());

    // Outside recalculate-all mode a typed Jo reaches Io the same way.
    reglerTout = 0;
    f = Ouvrir();
    Cliquer(f->TitreOnglet[3]);
    Saisir(f->txtJo, "4", f->txt_y);
    Cliquer(f->Command1);
    EXPECT_DOUBLE_EQ(r.irDesire, 0.8);
}

TEST_F(FormulaireRAZOA, ToucheMajusculeChoisitLaPage)
{
    frmRAZOA* f = Ouvrir();
    Touche(f, Qt::Key_T, Qt::NoModifier, "t");
    EXPECT_EQ(f->ongletCourant, 0);
    Touche(f, Qt::Key_T, Qt::ShiftModifier, "T");
    EXPECT_EQ(f->ongletCourant, 2);
    Touche(f, Qt::Key_P, Qt::ShiftModifier, "P");
    EXPECT_EQ(f->ongletCourant, 3);
    // Going left in recalculate-all mode asks; "Annuler" keeps the page.
    support::RepondreAuProchainModal("&Annuler");
    Cliquer(f->TitreOnglet[1]);
    EXPECT_EQ(f->ongletCourant, 3);
    EXPECT_TRUE(support::ReponsesEpuisees());
    // The same question by its page key.
    support::RepondreAuProchainModal("&Annuler");
    Touche(f, Qt::Key_Z, Qt::ShiftModifier, "Z");
    EXPECT_EQ(f->ongletCourant, 3);
    EXPECT_TRUE(support::ReponsesEpuisees());
}

TEST_F(FormulaireRAZOA, ZonesSaisiesRefuseesLaissentLesReglages)
{
    frmRAZOA* f = Ouvrir();
    const ReglagesRAZOA avant = reglagesRAZOA;
    const QString a = f->txta->text();
    // R1 = 30 for X1 = 10: no p3 fits.
    f->txtX1_bt->setText("10");
    f->txtX2_bt->setText("15");
    f->txtx3_bt->setText("25");
    Saisir(f->txtr1_bt, "30", f->txtX1_bt);
    // Said under the box's name and the zone with no step, never as the procedure's number.
    EXPECT_EQ(support::BoitesMessagesVues(),
              QStringList{QString::fromUtf8("Résistance de première zone : aucun cran ne règle la troisième zone avec ces valeurs (30)")});
    EXPECT_EQ(codeErreur, 20);
    EXPECT_EQ(reglagesRAZOA, avant);
    EXPECT_EQ(f->txta->text(), a);
    // Typed values that fit.
    codeErreur = 0;
    f->txtX1_bt->setText("2");
    f->txtX2_bt->setText("3");
    f->txtx3_bt->setText("5");
    courantSecondaireTC = 1;
    rapportImpedance = 1;
    Saisir(f->txtr1_bt, "4", f->txtX1_bt);
    EXPECT_EQ(f->txta->text(), QStringLiteral("48"));
    EXPECT_EQ(f->txtb->text(), QStringLiteral("95"));
    EXPECT_EQ(f->txtp3->text(), QStringLiteral("30"));
}

TEST_F(FormulaireRAZOA, LiaisonCentralePosteAvertitEtArreteLAntipompage)
{
    typeLiaison = 1;
    support::RepondreAuxProchainsModaux({"OK", "OK", "OK", "OK"});
    frmRAZOA* f = Charger<frmRAZOA>();
    const QStringList vues = support::BoitesMessagesVues();
    EXPECT_TRUE(vues.contains(QString::fromUtf8("Attention, le cas des liaisons centrale-poste n'est pas traite pour la RAZOA : aucun réglage n'est proposé.")));
    EXPECT_EQ(texteMessage, QStringLiteral("Attention, le cas des liaisons centrale-poste n'est pas traite pour la RAZOA."));
    EXPECT_FALSE(f->isVisible());
}

// The delays page: each delay carries its unit, and no text runs over another in a stage's frame.
TEST_F(FormulaireRAZOA, PageDesDelaisLisible)
{
    frmRAZOA* f = Ouvrir();
    Cliquer(f->TitreOnglet[4]);
    f->txttdes[2]->setText("1200"); // the widest values
    int ms = 0;
    for (QLabel* l : f->options[4]->findChildren<QLabel*>())
        if (l->text() == QStringLiteral("ms")) ++ms;
    EXPECT_EQ(ms, 8);
    // Where the text of a control sits in its frame.
    auto zone = [](QWidget* w) {
        auto* l = qobject_cast<QLabel*>(w);
        if (!l) return w->geometry();
        const int largeur = l->fontMetrics().horizontalAdvance(l->text());
        QRect r = l->geometry();
        if (l->alignment() & Qt::AlignRight) r.setLeft(r.right() - largeur);
        else r.setWidth(largeur);
        return r;
    };
    for (int n = 1; n <= 4; ++n) {
        QWidget* cadre = f->txttdes[n]->parentWidget();
        std::vector<QWidget*> textes;
        for (QWidget* w : cadre->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            auto* l = qobject_cast<QLabel*>(w);
            if (!l || !l->text().isEmpty()) textes.push_back(w);
        }
        for (std::size_t i = 0; i < textes.size(); ++i) {
            const QRect a = zone(textes[i]);
            EXPECT_LE(a.right(), cadre->width()) << n;
            for (std::size_t j = i + 1; j < textes.size(); ++j) {
                auto nom = [](QWidget* w) {
                    auto* l = qobject_cast<QLabel*>(w);
                    return (l ? l->text() : QString::fromLatin1(w->metaObject()->className())).toStdString();
                };
                EXPECT_FALSE(a.intersects(zone(textes[j]))) << n << ": " << nom(textes[i]) << " / " << nom(textes[j]);
            }
        }
    }
    const QString dossier = QString::fromLocal8Bit(qgetenv("MORVELINE_APERCUS"));
    if (!dossier.isEmpty()) f->grab().save(dossier + "/razoa_delais.png");
}

TEST_F(FormulaireRAZOA, ZrReleveeADminiDonneDDesValeursDesBoites)
{
    // Zr typed below Dmini x Zf is raised to 0,2 x 10,01 = 2,002, which its box shows 2,00, and
    // says: D is 2,00 / 10,01, and the set Zr and what follows are computed from that D.
    frmRAZOA* f = Ouvrir();
    Cliquer(f->TitreOnglet[2]);
    ASSERT_EQ(f->ongletCourant, 2);
    Saisir(f->txtZf_bt, "10,01", f->txtZr_bt);
    Saisir(f->txtZr_bt, "1", f->txtZf_bt);
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{QString::fromUtf8("Impédance amont Zr : valeur ramenée à 2 (1)")});
    const auto& r = reglagesRAZOA;
    EXPECT_EQ(r.razoaZfDesireBT, 10.01);
    EXPECT_EQ(r.razoaZrDesireBT, 2);
    EXPECT_EQ(vb::CDbl(f->txtZr_bt->text()), 2);
    EXPECT_DOUBLE_EQ(r.razoaDD, 2 / 10.01);
    EXPECT_DOUBLE_EQ(r.razoaZrDesireHT, 4);
    EXPECT_DOUBLE_EQ(r.razoaZrRegleBT, r.razoaZfRegleBT * (2 / 10.01));
    EXPECT_EQ(f->txtZrreg_BT->text(), plateforme::FormaterNombre(r.razoaZfRegleBT * (2 / 10.01), "#0.0#"));
    // OK keeps it: the stored D is the boxes' ratio.
    Cliquer(f->Command1);
    EXPECT_DOUBLE_EQ(r.razoaDD, 2 / 10.01);
    EXPECT_DOUBLE_EQ(r.razoaZrRegleBT, r.razoaZfRegleBT * (2 / 10.01));
}

TEST_F(FormulaireRAZOA, EchecDUnePageDeDroiteDitUneFoisParOuverture)
{
    // An earth coefficient no setting can be coded from: the page of the other settings fails. The
    // opening and each showing say so once, and the form hides itself.
    koLigne = 1e6;
    support::BoitesMessagesVues();
    auto uneFois = [](QStringList vues) {
        EXPECT_EQ(vues.count(" erreur360"), 1) << vues.join('|').toStdString();
        EXPECT_EQ(vues.removeDuplicates(), 0) << vues.join('|').toStdString();
    };
    frmRAZOA* f = Charger<frmRAZOA>();
    uneFois(support::BoitesMessagesVues());
    support::Montrer(f);
    uneFois(support::BoitesMessagesVues());
    EXPECT_FALSE(f->isVisible());
    codeErreur = 0;
}

// Dmini has no value of 0 or below, and with the circular start-up of an interconnection none
// below 0,2, from which the proposal cannot search its candidates, nor above 1, the widest D:
// refused in words, the box kept, instead of " erreur369". 1 is taken.
TEST_F(FormulaireRAZOA, DminiSansProposantRefuseParSonNom)
{
    ASSERT_EQ(typeLiaison, 0);
    frmRAZOA* f = Ouvrir();
    Cliquer(f->TitreOnglet[2]);
    ASSERT_TRUE(f->chkmrc->isChecked());
    const QString avant = f->txtdmini->text();
    support::BoitesMessagesVues();
    for (const char* texte : {"-5", "0,1", "1,5"}) {
        Saisir(f->txtdmini, QString::fromLatin1(texte), f->txtZf_bt);
        EXPECT_EQ(f->txtdmini->text(), avant) << texte;
    }
    EXPECT_EQ(support::BoitesMessagesVues(),
              (QStringList{QString::fromUtf8("Dmini : valeur négative (-5)"),
                           QString::fromUtf8("Dmini : valeur inférieure à 0,2 avec la caractéristique circulaire (0,1)"),
                           QString::fromUtf8("Dmini : valeur supérieure à 1 (1,5)")}));
    Saisir(f->txtdmini, QStringLiteral("1"), f->txtZf_bt);
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
    EXPECT_EQ(f->txtdmini->text(), QStringLiteral("1,0"));
}

// An exit that refuses what its box holds, by the box's domain (Dmini -5) or because it stops on its
// own message (X1 2, within what the relay sets, where no p3 fits: said in words naming the box and
// the zone with no step, once a bare " erreur362"), left by Return, its message box
// closed by a click on its OK: the box takes back its value, the focus and its selection, the
// settings are as they were; Return again closes the form with the value the box shows: never a
// Dmini below 0, never an X1 shown but not stored.
TEST_F(FormulaireRAZOA, UneSortieArreteeRefuseLaValeur)
{
    struct Cas {
        const char* nom;
        plateforme::ZoneNumerique* frmRAZOA::*zone;
        int16_t page;
        const char* texte;
        const char* message;
    };
    const Cas cas[] = {{"Dmini", &frmRAZOA::txtdmini, 2, "-5", "Dmini : valeur négative (-5)"},
                       // X1 = 2 leaves a = 23, too small for the zones after it: no p3 fits.
                       {"X1", &frmRAZOA::txtX1_bt, 0, "2",
                        "Réactance de première zone : aucun cran ne règle la troisième zone avec ces valeurs (2)"}};
    const auto interception = plateforme::interceptionBoiteMessage;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        PreparerEtude();
        frmRAZOA* f = Ouvrir();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f)); // a window manager gives it the keyboard
        if (f->ongletCourant != c.page) Cliquer(f->TitreOnglet[c.page]);
        ASSERT_EQ(f->ongletCourant, c.page);
        plateforme::ZoneNumerique* z = f->*c.zone;
        const ReglagesRAZOA avant = reglagesRAZOA;
        const QString montre = z->text();
        codeErreur = 0;
        support::Taper(z, c.texte);
        support::BoitesMessagesVues();
        plateforme::interceptionBoiteMessage = nullptr; // the real box, closed by a click
        support::CliquerAuProchainModal("OK");
        QTest::keyClick(z, Qt::Key_Return);
        QApplication::processEvents();
        plateforme::interceptionBoiteMessage = interception;
        EXPECT_TRUE(support::ReponsesEpuisees());
        support::OublierReponses();
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList{QString::fromUtf8(c.message)});
        ASSERT_TRUE(f->isVisible());
        EXPECT_EQ(reglagesRAZOA, avant);
        EXPECT_EQ(z->text(), montre);
        EXPECT_EQ(QApplication::focusWidget(), z);
        EXPECT_EQ(z->selectedText(), montre);
        QTest::keyClick(support::Focalise(), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_FALSE(f->isVisible());
        EXPECT_GE(reglagesRAZOA.razoaDmini, 0);
        EXPECT_EQ(plateforme::FormaterNombre(c.page == 2 ? reglagesRAZOA.razoaDmini : reglagesRAZOA.reactancesZones[1].desireeBT, z->motif()),
                  montre);
        plateforme::Decharger<frmRAZOA>();
        QApplication::processEvents();
    }
}
