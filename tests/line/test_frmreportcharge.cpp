#include "line/frmreportcharge.h"
#include "data/etat.h"
#include "etude/etat_ligne.h"
#include "data/etat.h"
#include "data/sauvegarde.h"
#include "line/frmreseauvaleurs.h"
#include "plot/etat.h"
#include "plot/zonetransit.h"
#include "shell/frmdemarre.h"
#include "support/etude.h"
#include "etude/etat.h"
#include "support/support.h"
#include <QAction>
#include "plateforme/erreurs.h"
#include <QApplication>
#include <QLocale>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>

using namespace plateforme;

namespace {

struct FenetreReportCharge : ::testing::Test {
    void SetUp() override
    {
        nomPoste = "LYON";
        typeProtection = 3;
        typeLiaison = 0;
        tensionPrimaire = 225;
        courantCourtCircuit = 31.5;
        xLigne = 8;
        transitCourant = 1000;
        tensionSimpleMin = 200 / std::sqrt(3.0);
        tensionSimpleMax = 245 / std::sqrt(3.0);
        modeReport = 0;
        UnA = 400;
        XLA = 20;
    }
    frmReportCharge* Ouvrir()
    {
        preparerReport = -1;
        return Charger<frmReportCharge>();
    }
};

} // namespace

// The worked example: adjacent link at 400 kV with 20 ohm, line of 8 ohm at 225 kV.
TEST_F(FenetreReportCharge, ExempleDuCalcul)
{
    frmReportCharge* f = Ouvrir();
    EXPECT_EQ(preparerReport, 0);
    EXPECT_TRUE(f->chk400kv->isChecked());
    EXPECT_EQ(f->txtxla->text(), "20,00"); // the stored adjacent link, not the line
    EXPECT_NEAR(XSmini, 4.1239, 1e-4);
    EXPECT_NEAR(XLD, 6.3281, 1e-4);
    EXPECT_NEAR(XS, 76.968, 1e-3);
    EXPECT_NEAR(CRt, 2.1452, 1e-4);
    EXPECT_EQ(f->txtcrt->text(), "2,145");
    EXPECT_EQ(f->Command2->text(), "&Continuer");
    EXPECT_TRUE(f->chksaisie->isChecked());
    EXPECT_EQ(UnA, 400);

    // The adjacent link at the line's voltage with 8 ohm.
    f->chk225kv->setChecked(true);
    EXPECT_EQ(f->Command2->text(), "&Calculer");
    f->txtxla->setText("8");
    f->Command2_Click();
    EXPECT_NEAR(XS, 86.046, 1e-3);
    EXPECT_NEAR(CRt, 1.9149, 1e-4);
    EXPECT_EQ(f->Command2->text(), "&Continuer");
    EXPECT_EQ(XLA, 8);
    EXPECT_EQ(UnA, 225);
}

TEST_F(FenetreReportCharge, ConfirmerUnCasNeConfirmePasLAutre)
{
    frmReportCharge* f = Ouvrir();
    f->txtcrt->setText("1,8");
    EXPECT_EQ(f->Command2->text(), "&Continuer"); // typing a coefficient keeps "&Continuer"
    f->Command2_Click();
    EXPECT_FALSE(EstChargee<frmReportCharge>());
    EXPECT_DOUBLE_EQ(CRt, 1.8);
    EXPECT_EQ(reportTriConfirme, -1);
    EXPECT_EQ(reportMonoConfirme, 0);

    // A confirmed case opens with its stored coefficient and computes nothing.
    XS = 0;
    f = Ouvrir();
    EXPECT_EQ(f->txtcrt->text(), "1,800");
    EXPECT_DOUBLE_EQ(XS, 0);
    f->Command2_Click();
    EXPECT_DOUBLE_EQ(CRt, 1.8);
}

TEST_F(FenetreReportCharge, NouvelleLiaisonEtModeles)
{
    // Without a stored adjacent link the line itself stands for it: 2 - xLigne / (xLigne + XS).
    XLA = 0;
    UnA = 0;
    modeReport = 1;
    frmReportCharge* f = Ouvrir();
    EXPECT_TRUE(f->chk225kv->isChecked());
    EXPECT_EQ(UnA, 225);
    EXPECT_DOUBLE_EQ(XLD, 8);
    EXPECT_NEAR(CRm, 2 - 8 / (8 + XS), 1e-12);
    EXPECT_TRUE(f->txtcrm->isVisibleTo(f));
    f->Command2_Click();
    EXPECT_EQ(reportMonoConfirme, -1);
    EXPECT_EQ(reportTriConfirme, 0);

    for (int32_t type : {1, 2, 6, 7, 11}) {
        typeProtection = type;
        f = Ouvrir();
        EXPECT_FALSE(f->Label5->isVisibleTo(f)) << type;
        EXPECT_FALSE(f->txtcrm->isVisibleTo(f)) << type;
        Decharger<frmReportCharge>();
    }
}

TEST_F(FenetreReportCharge, TensionAutreEtDepartClient)
{
    tensionPrimaire = 150;
    UnA = 0;
    frmReportCharge* f = Ouvrir();
    EXPECT_TRUE(f->chkautre->isChecked());
    EXPECT_EQ(f->chkautre->text(), "     150  kV");
    EXPECT_EQ(UnA, 150);
    Decharger<frmReportCharge>();

    // A customer feeder computes nothing: "&Calculer" copies the last coefficient into the case.
    tensionPrimaire = 225;
    typeLiaison = 3;
    coefficientReportCalcule = 1.3;
    CRt = 0;
    XS = 0;
    f = Ouvrir();
    EXPECT_DOUBLE_EQ(CRt, 1.3);
    EXPECT_DOUBLE_EQ(XS, 0);
    coefficientReportCalcule = 0;
    f->chkcalcul->setChecked(true);
    EXPECT_FALSE(f->txtcrt->isEnabled());
    f->Command2_Click();
    EXPECT_DOUBLE_EQ(CRt, 0);
    EXPECT_FALSE(f->txtcrt->isVisibleTo(f)); // a coefficient of 0 hides its box
    Decharger<frmReportCharge>();
}

TEST_F(FenetreReportCharge, ReactanceAdjacenteNulle)
{
    frmReportCharge* f = Ouvrir();
    const double avant = CRt;
    f->txtxla->setText("0");
    support::BoitesMessagesVues();
    f->Command2_Click();
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{" erreur388"});
    EXPECT_DOUBLE_EQ(XLA, 0);
    EXPECT_DOUBLE_EQ(XLD, 0);
    EXPECT_NEAR(XS, 2 * XSmini, 1e-12);
    EXPECT_DOUBLE_EQ(CRt, avant); // the coefficient is not computed
    Decharger<frmReportCharge>();
}

// Closing with an edited, unsettled box asks; "&Annuler" keeps the window, "Con&firmer" stores.
TEST_F(FenetreReportCharge, FermerAvecDesValeursNonConfirmees)
{
    frmReportCharge* f = Ouvrir();
    f->chkcalcul->setChecked(true);
    f->chksaisie->setChecked(true);
    f->txtxla->setText("10");
    f->txtcrt->blockSignals(true);
    f->txtcrt->setText("1,5");
    f->txtcrt->blockSignals(false);
    EXPECT_EQ(f->valeursNonConfirmees, -1);
    support::RepondreAuProchainModal("&Annuler");
    f->close();
    EXPECT_TRUE(EstChargee<frmReportCharge>());
    EXPECT_EQ(texteMessage, "Valeurs non confirmees. Continuer avec les anciennes valeurs ?");
    support::RepondreAuProchainModal("Con&firmer");
    f->close();
    EXPECT_FALSE(EstChargee<frmReportCharge>());
    // Recomputed from the edited adjacent link.
    EXPECT_DOUBLE_EQ(XLA, 10);
    EXPECT_DOUBLE_EQ(XLD, 10 * (225.0 / 400) * (225.0 / 400));
    EXPECT_NEAR(CRt, 8 / XLD + 1 - (64 / XLD) / (8 + XS), 1e-12);
}

// A coefficient or an adjacent reactance whose derived values would not be finite is refused in
// words that name its box: left by Tab, or by Return (which leaves the box before it presses the
// button), the box takes back its value; the dialog stays, and nothing is computed or confirmed
// from it.
TEST_F(FenetreReportCharge, UneValeurSansGrandeursDeriveesFiniesEstRefusee)
{
    rapportTT = 2250;
    rapportTC = 1000;
    rapportImpedance = 2.25;
    struct Cas {
        bool calcul; // the adjacent link's reactance, under "Calcul du coefficient"
        int touche;
        QString message;
        QString texte; // what the box shows after
    };
    const QString crt = QString::fromUtf8("coefficient de report de charge triphasé : valeur hors limites (1e308)");
    const QString xla = QString::fromUtf8("Réactance directe de la liaison adjacente : valeur hors limites (1e308)");
    const Cas cas[] = {{false, Qt::Key_Tab, crt, "2,145"},
                       {false, Qt::Key_Return, crt, "2,145"},
                       {true, Qt::Key_Tab, xla, "20,00"},
                       {true, Qt::Key_Return, xla, "20,00"}};
    for (const Cas& c : cas) {
        reportTriConfirme = 0;
        frmReportCharge* f = Ouvrir();
        f->show();
        QApplication::processEvents();
        ASSERT_NEAR(CRt, 2.1452, 1e-4);
        if (c.calcul) support::CliquerOption(f->chkcalcul);
        plateforme::ZoneNumerique* z = c.calcul ? f->txtxla : f->txtcrt;
        support::Taper(z, "1e308");
        support::BoitesMessagesVues();
        support::Touche(z, c.touche, {}, QString());
        QApplication::processEvents();
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList{c.message}) << c.message.toStdString();
        ASSERT_TRUE(EstChargee<frmReportCharge>());
        EXPECT_EQ(z->text(), c.texte) << c.message.toStdString();
        EXPECT_NEAR(CRt, 2.1452, 1e-4);
        EXPECT_DOUBLE_EQ(XLA, 20);
        EXPECT_EQ(reportTriConfirme, 0);
        // Closed going on with the old values, if asked.
        support::RepondreAuProchainModal("&Continuer");
        f->Decharger(FermetureCode);
        support::OublierReponses();
        EXPECT_NEAR(CRt, 2.1452, 1e-4);
    }
}

// A coefficient no load transfer can have, typed in its box (below 0, beyond ten times the load
// current, no number), is refused in words that name it, whatever confirms it: Tab, Return, or
// Escape (which presses "&Continuer"). The box takes back its value, the dialog stays, nothing is
// stored or confirmed. The same for an adjacent reactance below 0.
TEST_F(FenetreReportCharge, UneValeurQuAucunReportNePeutAvoirEstRefuseeParSonNom)
{
    rapportTT = 2250;
    rapportTC = 1000;
    rapportImpedance = 2.25;
    const QString crt = QString::fromUtf8("coefficient de report de charge triphasé : ");
    const QString crm = QString::fromUtf8("coefficient de report de charge monophasé : ");
    const QString xla = QString::fromUtf8("Réactance directe de la liaison adjacente : ");
    struct Cas {
        int16_t mode; // 0 the three-phase case, 1 the single-phase one
        bool calcul;  // the adjacent link's reactance, under "Calcul du coefficient"
        const char* texte;
        QString message;
    };
    const Cas cas[] = {
        {0, false, "-1,5", crt + QString::fromUtf8("valeur négative (-1,5)")},
        {0, false, "9e15", crt + QString::fromUtf8("valeur supérieure à 10 (9e15)")},
        {0, false, "1e20", crt + QString::fromUtf8("valeur supérieure à 10 (1e20)")},
        {0, false, "10,001", crt + QString::fromUtf8("valeur supérieure à 10 (10,001)")},
        {0, false, "nan", crt + QString::fromUtf8("valeur non numérique (nan)")},
        {1, false, "-0,5", crm + QString::fromUtf8("valeur négative (-0,5)")},
        {1, false, "9e15", crm + QString::fromUtf8("valeur supérieure à 10 (9e15)")},
        {1, false, "nan", crm + QString::fromUtf8("valeur non numérique (nan)")},
        {0, true, "-16", xla + QString::fromUtf8("valeur négative (-16)")},
    };
    const std::pair<int, QString> confirmations[] = {
        {Qt::Key_Tab, QString()}, {Qt::Key_Return, QStringLiteral("\r")}, {Qt::Key_Escape, QString()}};
    for (const Cas& c : cas) {
        for (const auto& [touche, texte] : confirmations) {
            SCOPED_TRACE(c.message.toStdString() + " " + std::to_string(touche));
            modeReport = c.mode;
            reportTriConfirme = reportMonoConfirme = 0;
            frmReportCharge* f = Ouvrir();
            f->show();
            QApplication::processEvents();
            const double avant = c.mode == 0 ? CRt : CRm;
            ASSERT_NEAR(avant, 2.1452, 1e-4);
            if (c.calcul) support::CliquerOption(f->chkcalcul);
            plateforme::ZoneNumerique* z = c.calcul ? f->txtxla : c.mode == 0 ? f->txtcrt : f->txtcrm;
            const QString montre = z->text();
            support::Taper(z, c.texte);
            support::BoitesMessagesVues();
            support::Touche(z, touche, {}, texte);
            QApplication::processEvents();
            EXPECT_EQ(support::BoitesMessagesVues(), QStringList{c.message});
            ASSERT_TRUE(EstChargee<frmReportCharge>());
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(z->text(), montre);
            EXPECT_DOUBLE_EQ(c.mode == 0 ? CRt : CRm, avant);
            EXPECT_DOUBLE_EQ(XLA, 20);
            EXPECT_EQ(reportTriConfirme, 0);
            EXPECT_EQ(reportMonoConfirme, 0);
            support::RepondreAuProchainModal("&Continuer");
            f->Decharger(FermetureCode);
            support::OublierReponses();
        }
    }
}

// From 0 up to 10 a typed coefficient is taken: one below 1 is the load area's 1, as the
// computation makes it; 10 is taken as it is and its load area computed on this line.
TEST_F(FenetreReportCharge, UnCoefficientDeZeroADixEstPris)
{
    zLigne = 8.5;
    rLigne = 2;
    phiLigne = std::atan2(8.0, 2.0);
    koLigne = 0.6;
    typeLigne = 0;
    Ittri = 800;
    struct Cas { const char* texte; double tape, calcule; };
    const Cas cas[] = {{"0,5", 0.5, 1}, {"0", 0, 1}, {"1,5", 1.5, 1.5}, {"10", 10, 10}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        reportTriConfirme = 0;
        modeReport = 0;
        frmReportCharge* f = Ouvrir();
        f->show();
        QApplication::processEvents();
        support::Taper(f->txtcrt, c.texte);
        support::BoitesMessagesVues();
        support::Touche(f->txtcrt, Qt::Key_Return, {}, "\r");
        QApplication::processEvents();
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
        EXPECT_FALSE(EstChargee<frmReportCharge>());
        EXPECT_DOUBLE_EQ(CRt, c.tape);
        EXPECT_EQ(reportTriConfirme, -1);
        CalculerZoneTransit();
        EXPECT_EQ(codeErreur, 0);
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
        EXPECT_DOUBLE_EQ(CRt, c.calcule);
        EXPECT_DOUBLE_EQ(coefficientReport, c.calcule);
    }
}

// A PD3A study on a 225 kV line of 1100 A: in its load-transfer dialog, reached as the user reaches
// it after "Valeurs Réseau...", a mistyped coefficient is refused in words and the dialog waits for
// another; 0,5 becomes 1 once the load area is computed; 10, the largest one taken (chosen again by
// a double click on "avec report triphasé"), gives a load area and settings computed with no error;
// the save stores what was taken.
TEST(ReportDeChargeDansUneEtude, UnCoefficientRefuseNEstNiCalculeNiEnregistre)
{
    support::ModelesCommeAuDemarrage();
    support::CreerLiaison("PD3A", 3);
    ASSERT_EQ(codeErreur, 0);
    support::SaisirLigne();
    Ittri = 1100;
    frmDemarre* f = support::OuvrirEtude();
    support::BoitesMessagesVues();
    QStringList refus;
    // False once the dialog took what was typed and closed.
    auto taper = [&](plateforme::ZoneNumerique* z, const char* texte, int touche) {
        support::Taper(z, texte);
        support::Touche(z, touche, {}, touche == Qt::Key_Return ? "\r" : "");
        QApplication::processEvents();
        refus << support::BoitesMessagesVues();
        EXPECT_TRUE(EstChargee<frmReportCharge>()) << texte;
        return EstChargee<frmReportCharge>();
    };
    QStringList vu;
    const char* coefficient = "0,5";
    const auto saisir = [&](frmReportCharge* r) {
        ASSERT_EQ(modeReport, 0);
        if (!taper(r->txtcrt, "-1,5", Qt::Key_Return) || !taper(r->txtcrt, "9e15", Qt::Key_Tab) ||
            !taper(r->txtcrt, "1e20", Qt::Key_Return) || !taper(r->txtcrt, "nan", Qt::Key_Tab))
            return;
        // Left in the box: "&Continuer" takes it.
        support::Taper(r->txtcrt, coefficient);
    };
    support::MenuPuisSuite(
        f->mnuValeursReseau,
        [](QWidget* w) {
            auto* v = qobject_cast<frmreseauvaleurs*>(w);
            ASSERT_NE(v, nullptr);
            support::Cliquer(v->Command1);
        },
        vu, saisir);
    const QString crt = QString::fromUtf8("coefficient de report de charge triphasé : ");
    const QStringList attendus{crt + QString::fromUtf8("valeur négative (-1,5)"),
                               crt + QString::fromUtf8("valeur supérieure à 10 (9e15)"),
                               crt + QString::fromUtf8("valeur supérieure à 10 (1e20)"),
                               crt + QString::fromUtf8("valeur non numérique (nan)")};
    EXPECT_EQ(refus, attendus);
    EXPECT_EQ(vu.filter("frmReportCharge").size(), 1) << vu.join(" | ").toStdString();
    EXPECT_EQ(support::BoitesMessagesVues().filter(" erreur"), QStringList{});
    EXPECT_DOUBLE_EQ(CRt, 1);

    refus.clear();
    vu.clear();
    coefficient = "10";
    support::ActionPuisSuite([f] { QTest::mouseDClick(f->chktriphase, Qt::LeftButton, {}, QPoint(6, 6)); }, {}, vu,
                             saisir);
    EXPECT_EQ(refus, attendus);
    EXPECT_EQ(vu.filter("frmReportCharge").size(), 1) << vu.join(" | ").toStdString();
    EXPECT_EQ(support::BoitesMessagesVues().filter(" erreur"), QStringList{});
    EXPECT_EQ(modeReport, 0);
    EXPECT_DOUBLE_EQ(CRt, 10);
    EXPECT_DOUBLE_EQ(coefficientReport, 10);
    EXPECT_GT(pointsTransit[1].module, 0);

    support::NumeroPuisOK("1");
    ASSERT_TRUE(SauverDonnees());
    support::OublierReponses();
    const QStringList tr = support::LignesTR(idReglage);
    EXPECT_TRUE(tr.contains("19=10")) << tr.join(' ').toStdString();
    support::FermerEtude(f);
}

// After a refusal in the load-transfer dialog (1e308 or "abc" left by Return, each message box closed by a click on its OK) the box has taken back its last
// accepted value and has the focus, its text selected; the coefficient typed next is confirmed by
// "&Continuer"'s Alt+C or by Escape, which presses it: no letter goes into the box.
TEST_F(FenetreReportCharge, ApresUnRefusAltCEtEchapContinuent)
{
    struct Refus { const char* texte; QString message; };
    const Refus refus[] = {
        {"1e308", QString::fromUtf8("coefficient de report de charge triphasé : valeur hors limites (1e308)")},
        {"abc", QString::fromUtf8("coefficient de report de charge triphasé : valeur non numérique (abc)")},
    };
    const auto interception = interceptionBoiteMessage;
    for (const Refus& r : refus)
        for (bool echap : {false, true}) {
            SCOPED_TRACE(std::string(r.texte) + (echap ? ", Echap" : ", Alt+C"));
            reportTriConfirme = 0;
            frmReportCharge* f = Ouvrir();
            f->show();
            QApplication::processEvents();
            ASSERT_EQ(f->txtcrt->text(), "2,145");
            support::Taper(f->txtcrt, r.texte);
            support::BoitesMessagesVues();
            interceptionBoiteMessage = nullptr; // the real box, which takes the activation
            support::CliquerAuProchainModal("OK");
            QTest::keyClick(f->txtcrt, Qt::Key_Return);
            QApplication::processEvents();
            interceptionBoiteMessage = interception;
            EXPECT_TRUE(support::ReponsesEpuisees());
            support::OublierReponses();
            EXPECT_EQ(support::BoitesMessagesVues(), QStringList{r.message});
            ASSERT_TRUE(EstChargee<frmReportCharge>());
            EXPECT_EQ(reportTriConfirme, 0);
            EXPECT_TRUE(support::AttendreActivation(f)); // in front again once the box has gone
            EXPECT_EQ(QApplication::focusWidget(), f->txtcrt);
            EXPECT_EQ(f->txtcrt->text(), "2,145");
            EXPECT_EQ(f->txtcrt->selectedText(), "2,145");
            QTest::keyClicks(f->txtcrt, "1,5");
            if (echap) {
                QTest::keyClick(f->txtcrt, Qt::Key_Escape);
            } else {
                QTest::keyClick(f->txtcrt, Qt::Key_C, Qt::AltModifier);
                support::AttendreClicsDesRaccourcis();
            }
            EXPECT_FALSE(EstChargee<frmReportCharge>());
            EXPECT_DOUBLE_EQ(CRt, 1.5);
            EXPECT_EQ(reportTriConfirme, -1);
            if (EstChargee<frmReportCharge>()) Decharger<frmReportCharge>();
            QApplication::processEvents();
        }
}

// A coefficient with which the study's own line has no load area (63 kV, 30 km, 3 + j12 ohm, CT
// 1000/1, 1000/1000/1200 A: 10 puts the first corner beyond reach) is refused in words that name
// the box, by Return as by "Calculer, etc.", and nothing is stored; 5 (2 for the single-phase case,
// whose load coefficient grows with k0) computes and is taken. On the
// 225 kV line of the other cases, 10 computes (UnCoefficientDeZeroADixEstPris).
TEST_F(FenetreReportCharge, UnCoefficientSansZoneDeTransitSurLaLigneEstRefuseParSonNom)
{
    support::LigneDeLaZoneTransit(63, 3, 12);
    koLigne = 0.6;
    rapportTC = 1000;
    Ittri = Itmono = 1000;
    Itmax = 1200;
    struct Cas {
        plateforme::ZoneNumerique* frmReportCharge::*zone;
        const char* nom;
        double* coefficient;
        const char* pris;
    };
    const Cas cas[] = {{&frmReportCharge::txtcrt, "coefficient de report de charge triphasé", &CRt, "5"},
                       {&frmReportCharge::txtcrm, "coefficient de report de charge monophasé", &CRm, "2"}};
    for (const Cas& c : cas) {
        for (bool parBouton : {false, true}) {
            SCOPED_TRACE(std::string(c.nom) + (parBouton ? " bouton" : " Entrée"));
            CRt = CRm = 1.2;
            reportTriConfirme = reportMonoConfirme = 0;
            modeReport = c.coefficient == &CRm ? 1 : 0; // the case the dialog confirms
            frmReportCharge* f = Ouvrir();
            f->show();
            QApplication::processEvents();
            plateforme::ZoneNumerique* z = f->*c.zone;
            if (!z->isEnabled()) support::Cliquer(f->chksaisie);
            const QString avant = z->text();
            const double coefficient = *c.coefficient;
            support::Taper(z, "10");
            support::BoitesMessagesVues();
            if (parBouton) support::Cliquer(f->Command2);
            else support::Touche(z, Qt::Key_Return, {}, "\r");
            QApplication::processEvents();
            EXPECT_EQ(support::BoitesMessagesVues(),
                      QStringList{QString::fromUtf8(c.nom) +
                                  QString::fromUtf8(" : la zone de transit de la ligne ne peut pas être calculée (10)")});
            ASSERT_TRUE(EstChargee<frmReportCharge>());
            EXPECT_EQ(z->text(), avant);
            EXPECT_DOUBLE_EQ(*c.coefficient, coefficient);
            support::Taper(z, c.pris);
            support::Touche(z, Qt::Key_Return, {}, "\r");
            QApplication::processEvents();
            EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
            EXPECT_FALSE(EstChargee<frmReportCharge>());
            EXPECT_DOUBLE_EQ(*c.coefficient, QLocale().toDouble(c.pris));
            if (EstChargee<frmReportCharge>()) Decharger<frmReportCharge>();
        }
    }
}

// « Calcul du coefficient », the adjacent link at 225 kV with 0,5 ohm, "&Calculer" clicked: the
// coefficient computed is beyond ten times the load current (the adjacent reactance brought to
// the line's voltage is far below the line's 8 ohm). It is said at the computation with its
// cause, and not taken: the case keeps its coefficient, which "&Continuer" then confirms as its
// box shows it.
TEST_F(FenetreReportCharge, UnCoefficientCalculeAuDelaDeDixDitPourquoiIlNEstPasPris)
{
    struct Cas { int16_t mode; const char* nom; double* coefficient; plateforme::ZoneNumerique* frmReportCharge::*zone; };
    const Cas cas[] = {{0, "coefficient de report de charge triphasé", &CRt, &frmReportCharge::txtcrt},
                       {1, "coefficient de report de charge monophasé", &CRm, &frmReportCharge::txtcrm}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        modeReport = c.mode;
        reportTriConfirme = reportMonoConfirme = 0;
        UnA = 400;
        XLA = 20;
        frmReportCharge* f = Ouvrir();
        f->show();
        QApplication::processEvents();
        const double avant = *c.coefficient;
        ASSERT_NEAR(avant, 2.1452, 1e-4);
        const QString montre = (f->*c.zone)->text();
        support::CliquerOption(f->chkcalcul);
        support::CliquerOption(f->chk225kv);
        support::Taper(f->txtxla, "0,5");
        support::BoitesMessagesVues();
        support::Cliquer(f->Command2);
        QApplication::processEvents();
        const double xs = 0.5 / 8.5 * (std::sqrt(64 + 4 * (245.0 * 245 - 200.0 * 200) / 3) - 8) + 2 * 225 / (31.5 * std::sqrt(3.0));
        const double calcule = 8 / 0.5 + 1 - (64 / 0.5) / (8 + xs);
        ASSERT_GT(calcule, 10);
        EXPECT_EQ(support::BoitesMessagesVues(),
                  QStringList{QString::fromUtf8("Calcul du ") + QString::fromUtf8(c.nom) +
                              QString::fromUtf8(" : valeur supérieure à 10 (") + FormaterNombre(calcule, "0.000") +
                              QString::fromUtf8("). Aucun report de charge ne dépasse 10 fois le courant : la réactance "
                                                "de la liaison adjacente ramenée à la tension de la ligne (0,5 ohm) est "
                                                "trop faible devant celle de la ligne (8 ohm). Vérifier la tension et "
                                                "la réactance de la liaison adjacente, ou saisir le coefficient. Le "
                                                "coefficient reste ") +
                              montre + "."});
        EXPECT_DOUBLE_EQ(*c.coefficient, avant);
        EXPECT_EQ((f->*c.zone)->text(), montre);
        ASSERT_TRUE(EstChargee<frmReportCharge>());
        EXPECT_EQ(f->Command2->text(), "&Continuer");
        support::Cliquer(f->Command2);
        QApplication::processEvents();
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
        EXPECT_FALSE(EstChargee<frmReportCharge>());
        EXPECT_DOUBLE_EQ(*c.coefficient, QLocale().toDouble(montre)); // as its box shows it
        EXPECT_EQ(c.mode == 0 ? reportTriConfirme : reportMonoConfirme, -1);
        if (EstChargee<frmReportCharge>()) Decharger<frmReportCharge>();
    }
}
