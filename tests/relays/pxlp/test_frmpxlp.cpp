#include "data/etat.h"
#include "etude/etat_ligne.h"
#include "plateforme/fenetres.h"
#include "plateforme/vb.h"
#include "print/etat.h"
#include "print/impression_test.h"
#include "relays/pxlp/etat.h"
#include "relays/pxlp/frmpxlp.h"
#include "relays/pxlp/rapport_pxlp.h"
#include "etude/etat.h"
#include "support/support.h"
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using plateforme::Charger;
using plateforme::EstChargee;

namespace {

class FormulairePXLP : public ::testing::Test {
protected:
    void SetUp() override
    {
        reglagesPXLP = {};
        rapportImpedance = 10;
        courantSecondaireTC = 1;
        phiLigne = vb::DegresEnRadians(80.4);
        koLigne = 0.66;
        xLigne = 20;
        zLigne = 20.3;
        Xprim1 = 20;
        Xprim2 = 50;
        Xprim3 = 60;
        typeLigne = 0;
        typeLiaison = 4; // no load area of its own: the clearance below stays
        ligneLongue = 0;
        xTransfoAval = xTransfoAmont = 200;
        X1PB = 10;
        modeSuperposition = 0;
        codeErreur = 0;
        reglerTout = -1;
        reglagesPXLP.porteeAvalMaxHT = 120;
        reglagesPXLP.protectionAntipompee = 0; // stored off: the proposal puts it on
    }
    void TearDown() override
    {
        if (EstChargee<frmPXLP>()) plateforme::Decharger<frmPXLP>();
        QApplication::processEvents();
        support::OublierReponses();
    }
    frmPXLP* Ouvrir()
    {
        frmPXLP* f = Charger<frmPXLP>();
        support::BoitesMessagesVues();
        return f;
    }
    static void Taper(plateforme::ZoneNumerique* z, const QString& texte, QWidget* suivant)
    {
        support::AttendreActivation(z);
        z->setFocus();
        QApplication::processEvents();
        z->selectAll();
        QTest::keyClicks(z, texte);
        suivant->setFocus();
        QApplication::processEvents();
    }
};

} // namespace

// A stored study whose desired values carry more decimals than their boxes show: once opened, the
// settings are the boxes' values, and the HT labels, the wheels and the report follow them.
TEST_F(FormulairePXLP, EtudeStockeeCalculeeDesValeursDesBoites)
{
    reglerTout = 0;
    auto& r = reglagesPXLP;
    r.protectionAntipompee = -1;
    r.deltaAntipompage = 0.2;
    r.rapportAB = 1;
    r.coefficientK5 = 1;
    r.angleCaracteristique = 79;
    r.tetaDesire = 80;
    // X1 1.996 would take a = 5 and N1 = 50 (1.96 set); the box's 2 takes a = 10 and N1 = 100.
    const double stockes[5] = {0, 1.996, 4.9951, 12.3449, 9.996};
    for (int n = 1; n <= 4; ++n) r.reactancesZones[n].desireeBT = stockes[n];
    r.irDesire = 0.249;
    r.koReglage = 0.6666;
    frmPXLP* f = Ouvrir();
    ASSERT_EQ(codeErreur, 0);
    plateforme::ZoneNumerique* boites[5] = {nullptr, f->txtX1_bt, f->txtX2_bt, f->txtx3_bt, f->txtX4_bt};
    QLabel* ht[5] = {nullptr, f->txtX1_HT, f->txtX2_HT, f->txtX3_HT, f->txtX4_HT};
    for (int n = 1; n <= 4; ++n) {
        const double boite = vb::CDbl(boites[n]->text());
        EXPECT_EQ(r.reactancesZones[n].desireeBT, boite) << n;
        EXPECT_EQ(ht[n]->text(), plateforme::FormaterNombre(boite * 10, "####0.0#")) << n;
    }
    EXPECT_EQ(f->txtX1_HT->text(), QStringLiteral("20,0"));
    EXPECT_EQ(f->txtX4_HT->text(), QStringLiteral("100,0"));
    EXPECT_EQ(r.facteurA1, 10);
    EXPECT_EQ(r.valeursN[1], 100);
    EXPECT_EQ(r.irDesire, 0.25);
    EXPECT_EQ(r.koReglage, 0.667);

    ImpressionSeule impression;
    const QString t = impression.ImprimerRapport(&ImprimerReglagesPXLP);
    EXPECT_EQ(impression.Ligne(t, "premiere zone : X1"),
              QStringLiteral("Reactance de premiere zone : X1 N1 = 100 1,98 \u2126/ph 19,80 \u2126/ph"));
    EXPECT_EQ(impression.Ligne(t, "Seuil courant residuel"), QStringLiteral("Seuil courant residuel : ir (I) = 1 0,3 A"));
}

TEST_F(FormulairePXLP, PropositionAvecSonAntipompage)
{
    frmPXLP* f = Ouvrir();
    const auto& r = reglagesPXLP;
    EXPECT_EQ(f->windowTitle(), QStringLiteral("MORVELINE [") + nomPoste + "]");
    EXPECT_EQ(f->ongletCourant, 0);
    EXPECT_EQ(r.protectionAntipompee, -1);
    EXPECT_TRUE(f->chkPompage->isChecked()); // the box shows the power swing the proposal uses
    EXPECT_EQ(r.rapportAB, 1);
    EXPECT_EQ(r.deltaAntipompage, 0.2);
    EXPECT_EQ(r.coefficientK5, 1);
    EXPECT_EQ(r.angleCaracteristique, 79);
    EXPECT_EQ(f->txtPTETA->text(), QStringLiteral("3"));
    EXPECT_EQ(f->txtPko->text(), QStringLiteral("7"));
    EXPECT_EQ(f->txtir->text(), QStringLiteral("0,2")); // the proposal keeps its decimals
    EXPECT_EQ(f->txtPir->text(), QStringLiteral("1"));
    EXPECT_EQ(f->txtN1->text(), QStringLiteral("100"));
    EXPECT_EQ(f->txtX1reg_BT->text(), QStringLiteral("1,98"));
    // X4 desired: the clearance of the power-swing lens divided by 1 + delta.
    EXPECT_NEAR(r.reactancesZones[4].desireeBT, 12 / 1.2, 1e-12);
    EXPECT_EQ(r.valeursN[4], 50);
    EXPECT_EQ(f->txtX4reg_BT->text(), QStringLiteral("9,8"));
    EXPECT_EQ(r.teleactionAcceleration, 0);
    EXPECT_TRUE(f->chkVerrouillage->isChecked());
    // No teleaction: its page shows the box unticked and not the frame of its modes.
    f->show();
    QApplication::processEvents();
    f->ChangerOnglet(3);
    ASSERT_TRUE(f->chkTeleaction->isVisible());
    EXPECT_FALSE(f->chkTeleaction->isChecked());
    EXPECT_FALSE(f->frmTeleaction->isVisible());
}

TEST_F(FormulairePXLP, LesLegendesDesParametresTiennentDansLeurCadre)
{
    frmPXLP* f = Ouvrir();
    f->show();
    QApplication::processEvents();
    // Every caption of the page shows whole: its text fits its label, the label its frame.
    int vues = 0;
    for (QLabel* l : f->options[0]->findChildren<QLabel*>()) {
        if (l->text().isEmpty() || !l->text().startsWith(QStringLiteral("Valeurs"))) continue;
        SCOPED_TRACE(l->text().toStdString());
        ++vues;
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width());
        EXPECT_LE(l->geometry().right(), l->parentWidget()->width());
        EXPECT_LE(l->geometry().bottom(), l->parentWidget()->height());
    }
    EXPECT_EQ(vues, 3);
    const QString dossier = QString::fromLocal8Bit(qgetenv("MORVELINE_APERCUS"));
    if (!dossier.isEmpty()) f->grab().save(dossier + QStringLiteral("/pxlp_parametres.png"));
}

TEST_F(FormulairePXLP, SaisiesAuClavierEtQuestionDesOnglets)
{
    reglerTout = 0;
    auto& r = reglagesPXLP;
    r.rapportAB = 1;
    r.angleCaracteristique = 76;
    r.coefficientK5 = 0.5;
    r.reactancesZones[1].desireeBT = 3;
    r.reactancesZones[2].desireeBT = 5;
    r.reactancesZones[3].desireeBT = 6;
    r.reactancesZones[4].desireeBT = 10;
    r.t2Desire = 400;
    frmPXLP* f = Ouvrir();
    support::Montrer(f); // initialised on its first page as it comes to the front, before the user changes page
    f->ChangerOnglet(1);
    // A typed zone 1 keeps the page chain's position: never beyond the reach.
    Taper(f->txtX1_bt, "2", f->txtX2_bt);
    EXPECT_EQ(f->txtN1->text(), QStringLiteral("100"));
    EXPECT_EQ(f->txtX1reg_BT->text(), QStringLiteral("1,98"));
    Taper(f->txtX2_bt, "4,9", f->txtx3_bt);
    EXPECT_EQ(f->txtN2->text(), QStringLiteral("39"));
    EXPECT_EQ(f->txtX2reg_BT->text(), QStringLiteral("5,0"));
    f->ChangerOnglet(2);
    Taper(f->txtpk5, "0,3", f->txtX5_bT);
    EXPECT_EQ(r.coefficientK5, 0.25);
    EXPECT_EQ(f->txtk5->text(), QStringLiteral("2"));
    EXPECT_EQ(f->txtpk5->text(), QStringLiteral("0,25"));
    f->ChangerOnglet(4);
    EXPECT_TRUE(support::BoitesMessagesVues().isEmpty());
    // Beyond its wheels' last position the delay is brought back to it, shown and said.
    Taper(f->txttdes[1], "497", f->txttdes[2]);
    EXPECT_EQ(r.t1Desire, 495);
    EXPECT_EQ(f->txtPT[1]->text(), QStringLiteral("99"));
    EXPECT_EQ(f->txttdes[1]->text(), QStringLiteral("495"));
    EXPECT_EQ(support::BoitesMessagesVues(),
              QStringList{QString::fromUtf8("Temporisation de premier stade sur ligne courte : valeur ramenée à 495 (497)")});
    // Outside recalculate-all mode going left asks nothing.
    QTest::mouseClick(f->TitreOnglet[0], Qt::LeftButton);
    EXPECT_EQ(f->ongletCourant, 0);
    EXPECT_TRUE(support::BoitesMessagesVues().isEmpty());

    // In recalculate-all mode it asks; "&Annuler" keeps the page.
    reglerTout = -1;
    f->ChangerOnglet(4);
    support::RepondreAuProchainModal("&Annuler");
    QTest::mouseClick(f->TitreOnglet[0], Qt::LeftButton);
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(f->ongletCourant, 4);
}

// A forward start-up reach stored below 0 (as earlier versions took it): the wheels' far end N4 = 99,
// the smallest reach 500 / 100 ohm BT, never the widest (N4 = 0, 500 ohm BT). Typed, no reach below
// 0 is taken: refused in words, the reach kept.
TEST_F(FormulairePXLP, MiseEnRouteTapeeSousZeroPrendLaPlusPetite)
{
    reglerTout = 0;
    reglagesPXLP.reactancesZones[4].desireeBT = -1;
    frmPXLP* f = Ouvrir();
    support::Montrer(f); // initialised on its first page as it comes to the front, before the user changes page
    f->ChangerOnglet(2);
    EXPECT_EQ(reglagesPXLP.valeursN[4], 99);
    EXPECT_EQ(reglagesPXLP.reactancesZones[4].regleeBT, 5);
    EXPECT_EQ(f->txtN4->text(), QStringLiteral("99"));
    EXPECT_EQ(f->txtX4reg_BT->text(), QStringLiteral("5,0"));
    support::BoitesMessagesVues();
    Taper(f->txtX4_bt, "10", f->txtX5_bT);
    EXPECT_EQ(reglagesPXLP.valeursN[4], 49);
    Taper(f->txtX4_bt, "-1", f->txtX5_bT);
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{QString::fromUtf8("Réactance de la mise en route aval (X4) : valeur négative (-1)")});
    EXPECT_EQ(reglagesPXLP.valeursN[4], 49);
    EXPECT_EQ(reglagesPXLP.reactancesZones[4].regleeBT, 10);
    EXPECT_EQ(f->txtN4->text(), QStringLiteral("49"));
    EXPECT_EQ(f->txtX4reg_BT->text(), QStringLiteral("10,0"));
}

TEST_F(FormulairePXLP, PanneauDesProblemesDeReglage)
{
    // A second zone beyond X4 / 1.2: check 35 fails and the panel opens over the pages.
    Xprim2 = 110;
    frmPXLP* f = Ouvrir();
    f->show();
    QApplication::processEvents();
    EXPECT_EQ(drapeauxDiagnostic[35], -1);
    EXPECT_TRUE(f->ReglageErreur->isVisible());
    EXPECT_TRUE(f->frmdia4->isVisible());
    EXPECT_TRUE(f->frmdia4->title().contains(QStringLiteral("deuxième zone")));
    EXPECT_TRUE(f->chkab[100]->isChecked());
    QTest::mouseClick(f->CmdAnnuler, Qt::LeftButton);
    EXPECT_FALSE(f->ReglageErreur->isVisible());
    EXPECT_EQ(f->reglageErreurIgnore, -1);
    // Later failures no longer open it while the form stays loaded.
    f->ChangerOnglet(1);
    EXPECT_EQ(drapeauxDiagnostic[35], -1);
    EXPECT_FALSE(f->ReglageErreur->isVisible());
}
