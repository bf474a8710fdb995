#include "data/etat.h"
#include "etude/etat_ligne.h"
#include "plateforme/fenetres.h"
#include "plateforme/surface.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "print/etat.h"
#include "relays/pd3a/etat.h"
#include "relays/pd3a/frmpd3a.h"
#include "etude/etat.h"
#include "dialogues/routines.h"
#include "saisie/saisie.h"
#include "support/support.h"
#include <QApplication>
#include <QMouseEvent>
#include <QKeyEvent>
#include <gtest/gtest.h>
#include <cmath>

using plateforme::Charger;
using plateforme::EstChargee;

namespace {

const double K = 10; // ohm HT per ohm BT

// An interconnection line seen through a ratio of 10 on a 1 A CT.
void PreparerEtude()
{
    rapportImpedance = K;
    rapportTC = 1000;
    courantPrimaireTC = 1000;
    courantSecondaireTC = 1;
    phiLigne = vb::DegresEnRadians(80);
    xLigne = 40;
    rLigne = 7.05;
    zLigne = 40.6;
    koLigne = 0.67;
    Xprim1 = 32;
    Xprim2 = 60;
    Xprim3 = 100;
    typeLiaison = 0;
    typeLigne = 0;
    ligneLongue = 0;
    xTransfoAval = 400;
    xTransfoAmont = 400;
    X1PB = 30;
    tensionSimpleMin = 120;
    transitCourant = 1000;
    Ittri = Itmono = Itmax = 1000;
    CRt = 1.2;
    CRm = 1.5;
    modeReport = 2;
    reglerTout = -1;
    modeSuperposition = 0;
    questionOuverte = 0;
    codeErreur = 0;
    reglagesPD3A = {};
}

class FormulairePD3A : public ::testing::Test {
protected:
    void SetUp() override { PreparerEtude(); }
    void TearDown() override
    {
        if (EstChargee<frmPD3A>()) plateforme::Decharger<frmPD3A>();
        QApplication::processEvents();
    }
    frmPD3A* Ouvrir()
    {
        frmPD3A* f = Charger<frmPD3A>();
        support::BoitesMessagesVues();
        return f;
    }
    // The form shown and active, as the user has it in front of him.
    frmPD3A* Montrer()
    {
        frmPD3A* f = Ouvrir();
        support::Montrer(f);
        EXPECT_TRUE(f->isActiveWindow());
        return f;
    }
    // Types a text into a box and leaves it with Tab.
    static void Saisir(plateforme::ZoneNumerique* zone, const QString& texte)
    {
        zone->setFocus();
        QApplication::processEvents();
        EXPECT_TRUE(zone->hasFocus());
        Touche(zone, Qt::Key_A, Qt::ControlModifier); // the whole text, as on entering the box
        for (QChar c : texte) Touche(zone, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        Touche(zone, Qt::Key_Tab);
        QApplication::processEvents();
    }
    static void Touche(QWidget* w, int touche, Qt::KeyboardModifiers m = Qt::NoModifier, const QString& texte = {})
    {
        QKeyEvent appui(QEvent::KeyPress, touche, m, texte), relache(QEvent::KeyRelease, touche, m, texte);
        QApplication::sendEvent(w, &appui);
        QApplication::sendEvent(w, &relache);
    }
    static void Cliquer(QWidget* w)
    {
        const QPointF centre(w->width() / 2.0, w->height() / 2.0);
        QMouseEvent appui(QEvent::MouseButtonPress, centre, w->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QMouseEvent relache(QEvent::MouseButtonRelease, centre, w->mapToGlobal(centre), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &appui);
        QApplication::sendEvent(w, &relache);
        QApplication::processEvents();
    }
    static double Regle(int zone) { return reglagesPD3A.reactancesZones[zone].regleeHT; }
};

} // namespace

TEST_F(FormulairePD3A, PropositionEnModeRecalculTotal)
{
    frmPD3A* f = Ouvrir();
    const auto& r = reglagesPD3A;
    EXPECT_EQ(f->windowTitle(), QStringLiteral("MORVELINE [") + nomPoste + "]");
    EXPECT_EQ(f->ongletCourant, 0);
    EXPECT_TRUE(f->Options[0]->isEnabled());
    EXPECT_FALSE(f->Options[1]->isEnabled());
    // The guide reaches, the 6562, power-swing blocking and blocking teleaction on a short line.
    EXPECT_TRUE(f->chktype2->isChecked());
    EXPECT_EQ(r.modele6562, -1);
    EXPECT_EQ(r.reactancesZones[1].desireeHT, 32);
    EXPECT_EQ(r.reactancesZones[4].desireeHT, 60);
    EXPECT_EQ(f->txtX1_bt->text(), QStringLiteral("3,20"));
    EXPECT_EQ(f->txtX1_HT->text(), QStringLiteral("32,00"));
    // 3.2 x 5.12 = 16.38: step 16.15 (K4 m10), X1 = 16.15 / 5.12.
    EXPECT_EQ(r.parametreK1, 4);
    EXPECT_EQ(r.parametreM1, 10);
    EXPECT_EQ(f->txtk1->text(), QStringLiteral("4"));
    EXPECT_NEAR(Regle(1), 16.15 / 5.12 * K, 1e-4);
    EXPECT_EQ(f->txtX1reg_HT->text(), plateforme::FormaterNombre(Regle(1), "#0.00"));
    // X2 = 6 A x ohm: step 6.15 (K2 2, m2 4).
    EXPECT_EQ(r.parametreK2, 2);
    EXPECT_EQ(r.parametreM2, 4);
    EXPECT_EQ(f->txtm2->text(), QStringLiteral("4"));
    EXPECT_TRUE(f->chkPompage->isChecked());
    EXPECT_EQ(r.protectionAntipompee, -1);
    EXPECT_EQ(r.bandeReactiveAntipompage, 110.0f);
    EXPECT_EQ(r.parametreAntipompage, 75.0f);
    EXPECT_EQ(r.teleactionPresente, -1);
    EXPECT_EQ(r.teleactionVerrouillage, -1);
    EXPECT_EQ(r.teleactionAcceleration, 0);
    EXPECT_TRUE(f->chkVerrouillage->isChecked());
    // The start-up from the load area, within 0 to 80 ohm BT.
    EXPECT_EQ(modeReport, 2); // the study's case, back once the proposal has measured the others
    double limite = r.resistanceMaxReportTriphase - 150;
    limite = std::min(limite, r.resistanceMaxTransit - 150);
    limite = std::min(limite, r.resistanceMaxReportMonophase);
    EXPECT_NEAR(r.resistanceDesireeHT, std::clamp(limite / K, 0.0, 80.0) * K, 1e-9);
    EXPECT_EQ(r.positionRd, std::min(11, static_cast<int>(std::floor(r.resistanceDesireeBT / 5))));
    EXPECT_EQ(f->txtRd->text(), QString::number(r.positionRd));
    // 80 degrees: position 8, ko 0.7 on Ko1 7 and Ko2 10, threshold 0.24 x 1000 A.
    EXPECT_EQ(r.positionTeta, 8);
    EXPECT_EQ(f->txtteta->text(), QStringLiteral("80"));
    EXPECT_EQ(f->txtko1->text(), QStringLiteral("7"));
    EXPECT_EQ(f->txtko2->text(), QStringLiteral("10"));
    EXPECT_EQ(f->txtko_reg->text(), QStringLiteral("0,7"));
    EXPECT_EQ(f->txtir_ht->text(), QStringLiteral("240"));
    EXPECT_EQ(codeErreur, 0);
}

TEST_F(FormulairePD3A, TeleactionEnAccelerationSurLigneLongue)
{
    ligneLongue = -1;
    frmPD3A* f = Ouvrir();
    EXPECT_EQ(reglagesPD3A.teleactionAcceleration, -1);
    EXPECT_EQ(reglagesPD3A.teleactionVerrouillage, 0);
    EXPECT_TRUE(f->chkAcceleration->isChecked());
    EXPECT_FALSE(f->chkAcceleration->isHidden());
}

// The variant chosen stays with the study: the form opens again on it with the same set reaches.
TEST_F(FormulairePD3A, LaVarianteChoisieResteALaReouverture)
{
    frmPD3A* f = Montrer();
    Cliquer(f->chktype1);
    EXPECT_EQ(reglagesPD3A.modele6062, -1);
    // 3.2 x 5.18 = 16.58: step 16.15 again, but X1 = 16.15 / 5.18; X2 = K2 x X1, 6 / 3.118 = 1.92
    // taking the factor 2.08 (position 6).
    EXPECT_NEAR(Regle(1), 16.15 / 5.18 * K, 1e-4);
    EXPECT_EQ(reglagesPD3A.parametreK2, 6);
    EXPECT_NEAR(Regle(2), 2.08 * Regle(1), 1e-4);
    EXPECT_EQ(f->txtm2->text(), QStringLiteral("4")); // kept from the 6562, as the relay's note says
    const double x1 = Regle(1), x2 = Regle(2);
    reglerTout = 0;
    Cliquer(f->Command1);
    EXPECT_TRUE(f->isHidden());
    plateforme::Decharger<frmPD3A>();
    QApplication::processEvents();

    f = Ouvrir();
    EXPECT_TRUE(f->chktype1->isChecked());
    EXPECT_FALSE(f->chktype2->isChecked());
    EXPECT_EQ(Regle(1), x1);
    EXPECT_EQ(Regle(2), x2);
}

TEST_F(FormulairePD3A, SaisieDeRdDesTempsEtDeTeta)
{
    reglerTout = 0;
    frmPD3A* f = Montrer();
    f->ChangerOnglet(1);
    const auto& r = reglagesPD3A;
    Saisir(f->txtRd_bt, "100");
    EXPECT_EQ(f->txtRd_bt->text(), QStringLiteral("80,00"));
    EXPECT_EQ(r.positionRd, 11);
    EXPECT_EQ(f->txtRd->text(), QStringLiteral("11"));
    EXPECT_EQ(f->txtrreg_BT->text(), QStringLiteral("55"));
    EXPECT_EQ(f->txtrreg_HT->text(), QStringLiteral("550"));
    EXPECT_EQ(r.resistanceDesireeHT, 800);

    // Text that is no number: the box's error, and the box takes back the resistance it held.
    Saisir(f->txtRd_bt, "abc");
    EXPECT_TRUE(support::BoitesMessagesVues().contains(QString::fromUtf8("Rd désirée : valeur non numérique (abc)")));
    EXPECT_EQ(r.resistanceDesireeHT, 800);
    EXPECT_EQ(f->txtRd_bt->text(), QStringLiteral("80,00"));

    Saisir(f->txtteta, "77");
    EXPECT_EQ(f->txtteta->text(), QStringLiteral("75"));
    EXPECT_EQ(f->txtpos_teta->text(), QStringLiteral("7"));
    EXPECT_TRUE(f->lblHorsPlage->text().isEmpty());
    // Outside the 45 to 85° its positions set, an angle is refused in words; the box and the position
    // stay as they were.
    support::BoitesMessagesVues();
    Saisir(f->txtteta, "39");
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{QString::fromUtf8("θ : valeur inférieure à 45 (39)")});
    EXPECT_EQ(f->txtteta->text(), QStringLiteral("75"));
    EXPECT_EQ(r.positionTeta, 7);
    EXPECT_TRUE(f->lblHorsPlage->text().isEmpty());

    f->ChangerOnglet(2);
    Saisir(f->txtt1, "1500");
    EXPECT_EQ(f->txtt1->text(), QStringLiteral("999"));
    EXPECT_EQ(f->txtTA[0]->text(), QStringLiteral("99"));
    EXPECT_EQ(f->txtTA[1]->text(), QStringLiteral("10"));
    Saisir(f->txtt2, "257");
    EXPECT_EQ(f->txtt2->text(), QStringLiteral("250"));
    EXPECT_EQ(f->txtTB->text(), QStringLiteral("25"));
    Saisir(f->txtt4, "99999"); // beyond an Integer: refused in words naming the box, the time as it was
    EXPECT_TRUE(support::BoitesMessagesVues().contains(saisie::NomDomaine(f->txtt4) + QString::fromUtf8(" : valeur supérieure à 32767 (99999)")));
    EXPECT_EQ(r.t4Desire, 0);
    EXPECT_EQ(f->txtt4->text(), QStringLiteral("0"));
}

TEST_F(FormulairePD3A, ReactancesSaisiesConvertiesAuPerteDuFocus)
{
    reglerTout = 0;
    frmPD3A* f = Montrer();
    Saisir(f->txtX1_bt, "10");
    const auto& r = reglagesPD3A;
    EXPECT_EQ(r.reactancesZones[1].desireeHT, 100);
    // 10 x 5.12 = 51.2: step 50 (K7 m9).
    EXPECT_EQ(f->txtk1->text(), QStringLiteral("7"));
    EXPECT_EQ(f->txtm1->text(), QStringLiteral("9"));
    EXPECT_NEAR(Regle(1), 50 / 5.12 * K, 1e-4);
    // A desired X4 of 0 is raised to 2.51 and shown so.
    Saisir(f->txtX4_bt, "0");
    EXPECT_EQ(f->txtX4_bt->text(), QStringLiteral("2,51"));
    EXPECT_EQ(f->txtk4->text(), QStringLiteral("2"));
    Saisir(f->txtX2_bt, "x");
    EXPECT_TRUE(support::BoitesMessagesVues().contains(QString::fromUtf8("Réactance de deuxième zone : valeur non numérique (x)")));
    EXPECT_EQ(codeErreur, 0);
    EXPECT_NEAR(Regle(1), 50 / 5.12 * K, 1e-4);
}

TEST_F(FormulairePD3A, QuestionAvantDeRevenirAGaucheEtTouchesDesPages)
{
    frmPD3A* f = Ouvrir();
    f->ChangerOnglet(2);
    EXPECT_EQ(f->ongletCourant, 2);
    support::RepondreAuProchainModal("&Annuler");
    Cliquer(f->TitreOnglet[0]);
    EXPECT_EQ(f->ongletCourant, 2);
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(questionOuverte, 0);

    // Alt-click on the background, then the page letters; T and L name no page of this form.
    reglerTout = 0;
    QMouseEvent appui(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::LeftButton,
                      Qt::AltModifier);
    QApplication::sendEvent(f, &appui);
    EXPECT_EQ(f->clicAvecAlt, -1);
    for (const auto& [touche, page] : {std::pair{'M', 1}, {'T', 1}, {'L', 1}, {'A', 0}, {'Z', 2}}) {
        int code = touche;
        f->Form_KeyPress(code);
        EXPECT_EQ(f->ongletCourant, page) << touche;
    }
    EXPECT_EQ(codeErreur, 0);
}

// The page key as the user types it, Shift held before the letter, after the Alt-click on the form.
TEST_F(FormulairePD3A, ToucheDePageTapeeAvecMaj)
{
    reglerTout = 0;
    frmPD3A* f = Montrer();
    support::ToucheDePageApresClicAvecAlt(f, Qt::Key_M, "M");
    EXPECT_EQ(f->ongletCourant, 1);
}

TEST_F(FormulairePD3A, OKRecadreEnRecalculMemeSansTermeDeReport)
{
    plateforme::ZoneImage image;
    image.resize(500, 500);
    zoneTrace = &image;
    image.DefinirEchelle(-100, 100, 200, -200);
    frmPD3A* f = Ouvrir();
    donneesModifiees = 0;
    CRm = 4; // (4 - CRm) x k is 0: the start-up term is left out of the scale
    Cliquer(f->Command1);
    const double c = std::max(1.2 * Regle(3), 1.2 * Regle(4));
    EXPECT_NEAR(image.ScaleLeft(), -c, 1e-9);
    EXPECT_NEAR(image.ScaleTop(), c, 1e-9);
    EXPECT_NEAR(image.ScaleWidth(), 2 * c, 1e-9);
    EXPECT_EQ(donneesModifiees, -1);
    EXPECT_TRUE(f->isHidden());
    zoneTrace = nullptr;
}

TEST_F(FormulairePD3A, LiaisonCentralePosteAvertieEtNonCalculee)
{
    typeLiaison = 2;
    support::RepondreAuxProchainsModaux({"OK", "OK"});
    drapeauxDiagnostic[15] = 7;
    frmPD3A* f = Charger<frmPD3A>();
    EXPECT_TRUE(support::BoitesMessagesVues().contains(QString::fromUtf8("Attention, le cas des liaisons centrale-poste n'est pas traite pour la PD3A : aucun réglage n'est proposé.")));
    EXPECT_EQ(texteMessage, QStringLiteral("Attention, le cas des liaisons centrale-poste n'est pas traite pour la PD3A."));
    EXPECT_EQ(codeErreur, 20); // still reported to the caller
    EXPECT_EQ(drapeauxDiagnostic[15], 7); // no checks
    EXPECT_TRUE(f->isHidden());
    EXPECT_EQ(reglagesPD3A.bandeReactiveAntipompage, 110.0f);
    support::OublierReponses();
}

// The power-swing box recomputes the bands and the desired Rd at once, in every mode, and shows
// them at the next computation of the start-up page; a failure is the page's error, not a crash.
TEST_F(FormulairePD3A, CaseAntipompageRecalculeBandesEtResistance)
{
    reglerTout = 0;
    reglagesPD3A.protectionAntipompee = -1;
    frmPD3A* f = Montrer();
    f->ChangerOnglet(1);
    const auto& r = reglagesPD3A;
    const double avant = r.resistanceDesireeHT;
    Cliquer(f->chkPompage);
    EXPECT_FALSE(f->chkPompage->isChecked());
    EXPECT_EQ(r.protectionAntipompee, 0);
    EXPECT_EQ(r.bandeReactiveAntipompage, 0.0f);
    EXPECT_EQ(r.parametreAntipompage, 0.0f);
    // Without the band, Rd is the smallest of the three load-area limits.
    const double limite =
        std::min({r.resistanceMaxReportTriphase, r.resistanceMaxTransit, r.resistanceMaxReportMonophase});
    EXPECT_EQ(r.resistanceDesireeHT, limite);
    EXPECT_NE(r.resistanceDesireeHT, avant);
    EXPECT_EQ(modeReport, 2); // the study's case, back once the limits are measured

    courantSecondaireTC = 0;
    Cliquer(f->chkPompage);
    EXPECT_TRUE(support::BoitesMessagesVues().contains(" erreur284"));
    EXPECT_EQ(r.bandeReactiveAntipompage, 0.0f);
    courantSecondaireTC = 1;
}

TEST_F(FormulairePD3A, ClientDontLaZoneDeTransitNAtteintPasX3)
{
    typeLiaison = 3;
    Xprim2 = Xprim3 = 5000; // far beyond the load circle
    Charger<frmPD3A>();
    EXPECT_TRUE(support::BoitesMessagesVues().contains("donnees incompatibles"));
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(modeReport, 2); // the case of the study is kept for a customer feeder
}

// Shown by "Régler" on a plant link: each opening warns once, its load and the activation that
// follows it together, and closing the warning does not open the form again (which would warn
// again, endlessly).
TEST_F(FormulairePD3A, AvertissementCentralePosteUneFoisParOuverture)
{
    typeLiaison = 1;
    reglerTout = 0;
    support::RepondreAuxProchainsModaux({"OK", "&OK"});
    plateforme::AfficherModal<frmPD3A>();
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(questionOuverte, 0);
    EXPECT_EQ(texteMessage, QStringLiteral("Attention, le cas des liaisons centrale-poste n'est pas traite pour la PD3A."));
    ASSERT_TRUE(EstChargee<frmPD3A>());
    EXPECT_TRUE(plateforme::InstanceFeuille<frmPD3A>()->isHidden());
    support::OublierReponses();
}

// Stored or proposed reaches and Rd with more decimals than their boxes show: once opened, the
// desired values are the boxes' values and every HT label beside them is computed from those.
TEST_F(FormulairePD3A, LibellesHTCalculesDesValeursDesBoites)
{
    for (int16_t mode : {0, -1}) {
        SCOPED_TRACE(mode);
        PreparerEtude();
        reglerTout = mode;
        Xprim1 = 32.04;
        Xprim2 = 60.06;
        auto& r = reglagesPD3A;
        const double stockes[5] = {0, 123.456, 234.567, 345.678, 34.567};
        for (int n = 1; n <= 4; ++n) r.reactancesZones[n].desireeHT = stockes[n];
        r.resistanceDesireeHT = 456.789;
        r.protectionAntipompee = -1;
        frmPD3A* f = Ouvrir();
        plateforme::ZoneNumerique* boites[5] = {nullptr, f->txtX1_bt, f->txtX2_bt, f->txtx3_bt, f->txtX4_bt};
        QLabel* ht[5] = {nullptr, f->txtX1_HT, f->txtX2_HT, f->txtX3_HT, f->txtX4_HT};
        for (int n = 1; n <= 4; ++n) {
            const double boite = vb::CDbl(boites[n]->text());
            EXPECT_EQ(r.reactancesZones[n].desireeBT, boite) << n;
            EXPECT_DOUBLE_EQ(r.reactancesZones[n].desireeHT, boite * K) << n;
            EXPECT_EQ(ht[n]->text(), plateforme::FormaterNombre(boite * K, "#0.00")) << n;
        }
        EXPECT_EQ(r.resistanceDesireeBT, vb::CDbl(f->txtRd_bt->text()));
        EXPECT_DOUBLE_EQ(r.resistanceDesireeHT, r.resistanceDesireeBT * K);
        EXPECT_EQ(f->txtrd_HT->text(), plateforme::FormaterNombre(r.resistanceDesireeBT * K, "0.00"));
        if (mode == 0) {
            EXPECT_EQ(f->txtX1_HT->text(), QStringLiteral("123,50"));
            EXPECT_EQ(f->txtrd_HT->text(), QStringLiteral("456,80"));
        } else {
            EXPECT_EQ(f->txtX1_HT->text(), QStringLiteral("32,00"));
        }
        plateforme::Decharger<frmPD3A>();
    }
}

TEST_F(FormulairePD3A, ZoneTapeeQueLaBorneDeplaceEstLaValeurDeSaBoite)
{
    // 0,09 ohm BT is below the first step: raised to 2,61 / 5,18 = 0,503861, shown 0,50, and said.
    // What is set and what its HT label says are the box's 0,50.
    reglerTout = 0;
    auto& z = reglagesPD3A.reactancesZones;
    const double stockees[5] = {0, 40, 60, 100, 40};
    for (int n = 1; n <= 4; ++n) z[n].desireeHT = stockees[n];
    reglagesPD3A.modele6062 = -1;
    frmPD3A* f = Montrer();
    ASSERT_TRUE(f->chktype1->isChecked());
    Saisir(f->txtX1_bt, QStringLiteral("0,09"));
    EXPECT_EQ(support::BoitesMessagesVues(),
              QStringList{QString::fromUtf8("Réactance de première zone : valeur ramenée à 0,5 (0,09)")});
    EXPECT_EQ(f->txtX1_bt->text(), QStringLiteral("0,50"));
    EXPECT_EQ(z[1].desireeBT, 0.5);
    EXPECT_DOUBLE_EQ(z[1].desireeHT, 5);
    EXPECT_EQ(f->txtX1_HT->text(), QStringLiteral("5,00"));
    EXPECT_EQ(reglagesPD3A.parametreK1, 0);
    EXPECT_EQ(reglagesPD3A.parametreM1, 1);
    // A reach no clamp moved keeps its typed value and HT.
    Saisir(f->txtX2_bt, QStringLiteral("1,2"));
    EXPECT_EQ(z[2].desireeBT, 1.2);
    EXPECT_DOUBLE_EQ(z[2].desireeHT, 12);
    EXPECT_EQ(f->txtX2_HT->text(), QStringLiteral("12,00"));
}
