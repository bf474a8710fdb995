#include "data/etat.h"
#include "etude/etat_ligne.h"
#include "plateforme/ecran.h"
#include "plateforme/fenetres.h"
#include "plateforme/surface.h"
#include "plateforme/vb.h"
#include "plot/etat.h"
#include "print/etat.h"
#include "relays/commun/etat.h"
#include "relays/epac/calculs_epac.h"
#include "relays/epac/etat.h"
#include "relays/epac/frmepac.h"
#include "relays/epac/reglages_epac.h"
#include "relays/modeles.h"
#include "saisie/saisie.h"
#include "etude/etat.h"
#include "support/support.h"
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>

using plateforme::Charger;
using plateforme::FormaterNombre;
using plateforme::EstChargee;
using plateforme::PatienterEvenements;

namespace {

const double K = 2; // ohm HT per ohm BT

// An interconnection line seen through a ratio of 2.
void PreparerEtude()
{
    rapportImpedance = K;
    phiLigne = vb::DegresEnRadians(75);
    xLigne = 20;
    rLigne = 5.36;
    zLigne = 20.7;
    XS = 0;
    Xprim1 = 16;
    Xprim2 = 30;
    Xprim3 = 50;
    typeLiaison = 0;
    typeLigne = 0;
    ligneLongue = 0;
    courantSecondaireTC = 1;
    xTransfoAval = 100;
    xTransfoAmont = 100;
    X1PB = 10;
    tensionSimpleMin = 120;
    tensionSimpleMax = 140;
    Ittri = 800;
    Itmax = 1000;
    CRt = 1.2;
    modeReport = 2;
    reglerTout = -1;
    modeSuperposition = 0;
    ligneTroisBouts = 0;
    reglagesEPAC = {};
}

// Stored resistances, zones and band within their boxes' ranges, as a study saved by the form.
void ResistancesZonesEtBande()
{
    auto& r = reglagesEPAC;
    r.rmocBT = r.rbicBT = r.rmorBT = r.rbirBT = 30;
    r.xZones = {0, 4, 8, 12, 16, 3};
    r.bandeAntipompageBT = 4;
}

// Types a text into a box as the user does: focus, select all, the keys.
void Taper(QWidget* zone, const QString& texte)
{
    zone->setFocus(Qt::MouseFocusReason);
    PatienterEvenements();
    QKeyEvent tout(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    QApplication::sendEvent(zone, &tout);
    for (QChar c : texte) {
        QKeyEvent appui(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(zone, &appui);
    }
}

// The focus goes to the OK button, as a click elsewhere moves it.
void Quitter(frmEpac* f)
{
    f->Command1->setFocus(Qt::MouseFocusReason);
    PatienterEvenements();
}

void Cliquer(QWidget* w)
{
    const QPointF centre(w->width() / 2.0, w->height() / 2.0);
    QMouseEvent appui(QEvent::MouseButtonPress, centre, w->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent relache(QEvent::MouseButtonRelease, centre, w->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(w, &appui);
    QApplication::sendEvent(w, &relache);
    PatienterEvenements();
}

class FormulaireEPAC : public ::testing::Test {
protected:
    void SetUp() override { PreparerEtude(); }
    void TearDown() override
    {
        if (EstChargee<frmEpac>()) plateforme::Decharger<frmEpac>();
        QApplication::processEvents();
    }
    // Loaded as the study preparation does, then shown (its activation initialises it again).
    frmEpac* Ouvrir(bool afficher = true)
    {
        Modele(2).chargerFormulaire();
        frmEpac* f = plateforme::InstanceFeuille<frmEpac>();
        if (afficher) {
            support::Montrer(f);
        }
        support::BoitesMessagesVues();
        return f;
    }
};

} // namespace

TEST_F(FormulaireEPAC, PropositionEnModeRecalculTotal)
{
    frmEpac* f = Ouvrir();
    const auto& r = reglagesEPAC;
    EXPECT_EQ(modeReport, 2); // set to 0 then 2 for the clearances, then put back
    EXPECT_EQ(f->ongletCourant, 0);
    EXPECT_FALSE(f->options[0]->isHidden());
    EXPECT_TRUE(f->options[3]->isHidden());

    // Band for 2 Hz, resistances from the smallest clearance less the band.
    EXPECT_EQ(r.deltaF, 2);
    const double bande = std::clamp((20 + XS) * 2 * 0.047123889803846845 / K, 0.2, 25.0);
    // Read back from its box at the box's precision.
    EXPECT_EQ(r.bandeAntipompageBT, vb::CDbl(plateforme::FormaterNombre(bande, QStringLiteral("##0.0"))));
    EXPECT_EQ(f->txt_deltar->text(), plateforme::FormaterNombre(bande, QStringLiteral("##0.0")));
    ASSERT_GT(transitMinimal, 0);
    const double rmoc = std::floor(transitMinimal / K - r.bandeAntipompageBT);
    EXPECT_EQ(r.rmocBT, rmoc);
    EXPECT_EQ(r.rbicBT, rmoc);
    EXPECT_EQ(r.rmorBT, std::min(2 * rmoc, 200.0));
    EXPECT_EQ(f->txt_rmoc_bt->text(), QString::number(rmoc));
    EXPECT_EQ(f->txt_rmoc_ht->text(), QStringLiteral("(%1 ohm HT)").arg(rmoc * K));
    // Zones from the guide, in ohm BT.
    EXPECT_EQ(r.xZones[1], 8);
    EXPECT_EQ(r.xZones[2], 15);
    EXPECT_EQ(r.xZones[3], 25);
    EXPECT_EQ(r.xZones[4], 25);
    EXPECT_EQ(f->txtX[4]->text(), QStringLiteral("25,00"));
    EXPECT_EQ(f->txt_zone_ht[4]->text(), QStringLiteral("(50 ohm HT)"));
    EXPECT_EQ(f->txtro->text(), plateforme::FormaterNombre(rmoc / 8, QStringLiteral("#0.0#")));
    // Other proposals.
    EXPECT_EQ(r.deverrouillageIr, -1);
    EXPECT_EQ(r.seuilIr, 60);
    EXPECT_EQ(r.seuilIi, 20);
    EXPECT_EQ(r.seuilIphase, 4);
    EXPECT_TRUE(f->chk_ip->isChecked());
    EXPECT_EQ(r.tempoDeverrouillage, 4000);
    EXPECT_EQ(r.zonesVerrouillees, 2);
    EXPECT_TRUE(f->verap[2]->isChecked());
    EXPECT_EQ(r.declenchementMonophase, 1);
    EXPECT_TRUE(f->chkmono[1]->isChecked());
    EXPECT_EQ(r.typeTeleaction, 6); // short line; no button selected keeps the proposal
    EXPECT_EQ(r.zoneSignal, 5);     // neither button 1 nor 2 selected
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(f->txtt[i]->text(), QStringLiteral("0"));
    // The checks ran: zone 4 (50 HT) covers 1.2 x zone 2 (36 HT).
    EXPECT_EQ(r.xZonesHT[4], 50);
    EXPECT_EQ(drapeauxDiagnostic[7], 0);
    EXPECT_EQ(valeursDiagnostic[7], 36);
}

TEST_F(FormulaireEPAC, LigneLongueAccelerationEtChoixDeLUtilisateurGarde)
{
    ligneLongue = -1;
    frmEpac* f = Ouvrir();
    EXPECT_EQ(reglagesEPAC.typeTeleaction, 4);
    // The user's choice on the first page survives every pass of the chain.
    f->chkportee[2]->click();
    f->chksignal[1]->click();
    f->CalculerOnglet(0);
    EXPECT_EQ(reglagesEPAC.typeTeleaction, 2);
    EXPECT_EQ(reglagesEPAC.zoneSignal, 1);
}

TEST_F(FormulaireEPAC, ReglagesEnregistresMontresHorsRecalcul)
{
    reglerTout = 0;
    auto& r = reglagesEPAC;
    r.bandeAntipompageBT = 4;
    r.rmocBT = 30;
    r.rbicBT = 31;
    r.rmorBT = 60;
    r.rbirBT = 32;
    r.xZones = {0, 0, 12, 20, 26.5, 9};
    r.typeTeleaction = 3;
    r.zoneSignal = 2;
    r.porteuseHF = 0; // no button for 0
    r.declenchementMonophase = 2;
    r.declenchementSourceFaible = 3;
    r.verrouillageReenclencheur = 4;
    r.zonesVerrouillees = 0;
    r.temporisations = {0, 15, 300, 600, 900, 1200};
    r.seuilManqueTension = 0.5f;
    r.tempoAlarmeFusionFusible = 5;
    r.seuilIr = 50;
    r.independancePremiereZone = 1;
    ligneTroisBouts = -1;
    frmEpac* f = Ouvrir();
    EXPECT_EQ(r.rmocBT, 30); // not recomputed
    EXPECT_EQ(r.bandeAntipompageHT, 8);
    EXPECT_EQ(r.xZones[1], 1); // a zone 1 of 0 becomes 1
    EXPECT_EQ(r.rapportRX, 30);
    EXPECT_TRUE(f->chkportee[3]->isChecked());
    EXPECT_TRUE(f->chksignal[2]->isChecked());
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(f->chkhf[i]->isChecked());
    EXPECT_EQ(r.porteuseHF, 0);
    EXPECT_TRUE(f->chkmono[2]->isChecked());
    EXPECT_EQ(r.declenchementMonophase, 2);
    EXPECT_TRUE(f->weak[3]->isChecked());
    EXPECT_TRUE(f->encl[4]->isChecked());
    EXPECT_TRUE(f->verap[0]->isChecked());
    EXPECT_EQ(r.zonesVerrouillees, 0);
    EXPECT_EQ(f->txtt[3]->text(), QStringLiteral("600"));
    EXPECT_EQ(r.temporisations[5], 1200);
    EXPECT_EQ(f->txtvn->text(), QStringLiteral("0,5"));
    EXPECT_TRUE(f->chkindependante->isChecked());
    EXPECT_TRUE(f->Lblpiquage->isVisibleTo(f->options[0]));
    EXPECT_FALSE(f->txtInerr->isVisibleTo(f->options[0]));
    // The user selects a carrier use and leaves the page: it is read back.
    f->chkhf[2]->click();
    f->CalculerOnglet(0);
    EXPECT_EQ(r.porteuseHF, 2);
}

// Stored or proposed settings with more decimals than their boxes show: once opened, the settings
// are the boxes' values and every HT label beside them is computed from those.
TEST_F(FormulaireEPAC, LibellesHTCalculesDesValeursDesBoites)
{
    for (int16_t mode : {0, -1}) {
        SCOPED_TRACE(mode);
        PreparerEtude();
        reglerTout = mode;
        rapportImpedance = 2.25;
        auto& r = reglagesEPAC;
        r.bandeAntipompageBT = 3.5822;
        r.bandeAntipompageHT = 3.5822 * 2.25;
        r.rmocBT = 30.004;
        r.rbicBT = 31;
        r.rmorBT = 60.4;
        r.rbirBT = 32;
        r.xZones = {0, 4.2667, 12.3456, 20, 26.5, 9};
        frmEpac* f = Ouvrir();
        const QString ht = QStringLiteral(" ohm HT)");
        for (int i = 1; i <= 5; ++i) {
            EXPECT_EQ(r.xZones[i], vb::CDbl(f->txtX[i]->text())) << i;
            EXPECT_EQ(f->txt_zone_ht[i]->text(), "(" + FormaterNombre(r.xZones[i] * 2.25, "##0.##") + ht) << i;
        }
        EXPECT_EQ(r.bandeAntipompageBT, vb::CDbl(f->txt_deltar->text()));
        EXPECT_EQ(f->txt_deltar_ht->text(), FormaterNombre(r.bandeAntipompageBT * 2.25, "##0.##"));
        EXPECT_EQ(r.rmorBT, vb::CDbl(f->txt_rmor_bt->text()));
        EXPECT_EQ(f->txt_rmor_ht->text(), "(" + FormaterNombre(r.rmorBT * 2.25, "##0") + ht);
        if (mode == 0) {
            EXPECT_EQ(r.xZones[1], 4.27);
            EXPECT_EQ(f->txt_zone_ht[1]->text(), QStringLiteral("(9,61 ohm HT)"));
            EXPECT_EQ(f->txt_deltar_ht->text(), QStringLiteral("8,1"));
        }
        plateforme::Decharger<frmEpac>();
    }
}

// A value typed beyond its range is brought back as the box is left: the box shows the bound at
// once and says so under its name; one within it (a step between two) is taken as typed, without a
// word, the page computation rounding it.
TEST_F(FormulaireEPAC, SaisiesRameneesQuandLaZonePerdLeFocus)
{
    reglerTout = 0;
    frmEpac* f = Ouvrir();
    auto& r = reglagesEPAC;
    struct Cas {
        int16_t page;
        plateforme::ZoneNumerique* zone;
        QString tape;
        std::function<double()> valeur;
        double attendu;
        QString montre;      // what the box shows once left
        QString dit = {};    // the bound said, empty when nothing is
    };
    const Cas cas[] = {
        {0, f->txttv, "37", [&] { return r.prolongationVerrouillageAmont; }, 30, "37"},
        {0, f->txttv, "155", [&] { return r.prolongationVerrouillageAmont; }, 150, "150", "150"},
        {2, f->txtpva, "149", [&] { return r.tempoProlongationVerrouillageAmont; }, 140, "149"},
        {2, f->txtff, "0", [&] { return r.tempoAlarmeFusionFusible; }, 1, "1", "1"},
        {2, f->txtff, "21", [&] { return r.tempoAlarmeFusionFusible; }, 20, "20", "20"},
        {2, f->txtvn, "1,5", [&] { return r.seuilManqueTension; }, 1, "1,0", "1"},
        {2, f->txtsIoIi, "0,01", [&] { return r.seuilDetectionIoIi; }, 0.05f, "0,05", "0,05"},
        {2, f->txtsm, "0,01", [&] { return r.seuilCourantMaintien; }, 0.1f, "0,1", "0,1"},
        // Clamped by the page computation, from what the box shows.
        {2, f->txtsed, "12", [&] { return r.seuilEnclenchementDefaut; }, 12, "9,9", "9,9"},
        {4, f->txtt[2], "25", [&] { return r.temporisations[2]; }, 25, "25"}, // rounded by the page computation
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tape.toStdString());
        f->ChangerOnglet(c.page);
        Taper(c.zone, c.tape);
        support::BoitesMessagesVues();
        Quitter(f);
        EXPECT_EQ(c.valeur(), c.attendu);
        EXPECT_EQ(c.zone->text(), c.montre);
        EXPECT_EQ(support::BoitesMessagesVues(),
                  c.dit.isEmpty() ? QStringList{}
                                  : QStringList{saisie::NomDomaine(c.zone) + QString::fromUtf8(" : valeur ramenée à ") +
                                                c.dit + " (" + c.tape + ")"});
    }
}

TEST_F(FormulaireEPAC, PagesBornentEtArrondissentCeQuiEstTape)
{
    reglerTout = 0;
    frmEpac* f = Ouvrir();
    auto& r = reglagesEPAC;
    f->ChangerOnglet(4);
    const QString t[] = {"", "13", "35", "25", "99999", "-7"};
    for (int i = 1; i <= 5; ++i) f->txtt[i]->setText(t[i]);
    f->txt_Ir->setText("5");
    f->txt_Ii->setText("150");
    f->txt_Ip->setText("25");
    f->txtsed->setText("12");
    f->txtff->setText("21");
    f->CalculerOnglet(2); // pages 2, 3 and 4
    EXPECT_EQ(r.temporisations[1], 15);
    EXPECT_EQ(r.temporisations[2], 40);
    EXPECT_EQ(r.temporisations[3], 20);
    EXPECT_EQ(r.temporisations[4], 10000);
    EXPECT_EQ(r.temporisations[5], -10);
    EXPECT_EQ(r.seuilIr, 10);
    EXPECT_EQ(r.seuilIi, 100);
    EXPECT_EQ(r.seuilIphase, 20);
    EXPECT_EQ(r.seuilEnclenchementDefaut, 9.9f);
    EXPECT_EQ(r.tempoAlarmeFusionFusible, 20);
    f->txtt[1]->setText("12");
    f->CalculerOnglet(4);
    EXPECT_EQ(r.temporisations[1], 10);
}

TEST_F(FormulaireEPAC, BandeTapeeRecalculeLesResistancesTouteSeule)
{
    reglerTout = 0;
    frmEpac* f = Ouvrir();
    auto& r = reglagesEPAC;
    r.rmocBT = 1;
    f->ChangerOnglet(3);
    Taper(f->txt_deltar, "12,34");
    EXPECT_TRUE(f->Label7->isVisibleTo(f->options[3]));
    Quitter(f);
    EXPECT_FALSE(f->Label7->isVisibleTo(f->options[3]));
    EXPECT_EQ(r.bandeAntipompageBT, 12.3);
    EXPECT_NEAR(r.bandeAntipompageHT, 24.6, 1e-12);
    EXPECT_EQ(transitMinimalBT, transitMinimal / K);
    const double rmoc = std::floor(transitMinimalBT - 12.3);
    EXPECT_EQ(r.rmocBT, rmoc);
    EXPECT_EQ(r.rmorBT, std::min(200.0, 2 * rmoc));
    EXPECT_NEAR(r.deltaF, 24.6 / ((20 + XS) * 0.047123889803846845), 1e-12);
    EXPECT_EQ(f->Txtdeltaf->text(), plateforme::FormaterNombre(r.deltaF, QStringLiteral("#0.##")));
    EXPECT_EQ(modeReport, 2);
    // A band of 0: no slip, resistances from the whole clearance.
    Taper(f->txt_deltar, "0");
    Quitter(f);
    EXPECT_EQ(r.deltaF, 0);
    EXPECT_EQ(r.rmocBT, std::min(200.0, std::floor(transitMinimalBT)));
}

TEST_F(FormulaireEPAC, SaisieQuiNEstPasUnNombreSignaleeSansRienPerdre)
{
    reglerTout = 0;
    auto& r = reglagesEPAC;
    r.bandeAntipompageBT = 4;
    r.tempoAlarmeFusionFusible = 5;
    frmEpac* f = Ouvrir();
    f->ChangerOnglet(3);
    Taper(f->txt_deltar, "abc");
    Quitter(f);
    // A typing mistake: the box takes back its value and the band stays.
    EXPECT_EQ(support::BoitesMessagesVues(),
              QStringList{QString::fromUtf8("Impédance de la bande de pompage : valeur non numérique (abc)")});
    EXPECT_EQ(f->txt_deltar->text(), QStringLiteral("4,0"));
    EXPECT_EQ(r.bandeAntipompageBT, 4);
    EXPECT_EQ(codeErreur, 0);
    // An Integer beyond its range: refused in words naming the box, not by the trap of its conversion.
    f->ChangerOnglet(2);
    Taper(f->txtff, "99999");
    Quitter(f);
    EXPECT_EQ(support::BoitesMessagesVues(),
              QStringList{QString::fromUtf8("Temporisation de l'alarme fusion fusible : valeur supérieure à 32767 (99999)")});
    EXPECT_EQ(r.tempoAlarmeFusionFusible, 5);
    EXPECT_EQ(codeErreur, 0);
    // The page computation reads the value the box took back.
    f->CalculerOnglet(2);
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList());
    EXPECT_EQ(r.tempoAlarmeFusionFusible, 5);
}

TEST_F(FormulaireEPAC, QuestionAvantDeRevenirAGaucheEnRecalcul)
{
    frmEpac* f = Ouvrir();
    Cliquer(f->Onglet[3]);
    EXPECT_EQ(f->ongletCourant, 3);
    EXPECT_FALSE(f->options[3]->isHidden());
    EXPECT_TRUE(f->options[0]->isHidden());
    // Going left computes page 3 first, then asks.
    f->txt_tempo->setText("3000");
    support::RepondreAuProchainModal("&Annuler");
    Cliquer(f->TitreOnglet[1]);
    EXPECT_EQ(f->ongletCourant, 3);
    EXPECT_EQ(reglagesEPAC.tempoDeverrouillage, 3000);
    EXPECT_EQ(questionOuverte, 0);
    support::RepondreAuProchainModal("&Continuer");
    f->txtX[2]->setText("99");
    Cliquer(f->Onglet[1]);
    EXPECT_EQ(f->ongletCourant, 1);
    EXPECT_FALSE(f->options[1]->isHidden());
    EXPECT_TRUE(f->options[3]->isHidden());
    EXPECT_EQ(reglagesEPAC.xZones[2], 15); // page 1 is shown, not computed
    EXPECT_TRUE(support::ReponsesEpuisees());
}

TEST_F(FormulaireEPAC, TouchesDesOngletsApresUnClicAvecAlt)
{
    reglerTout = 0;
    frmEpac* f = Ouvrir();
    auto touche = [&](int code, QChar texte) {
        QKeyEvent appui(QEvent::KeyPress, code, Qt::NoModifier, QString(texte));
        QApplication::sendEvent(f->Command1, &appui);
        QKeyEvent relache(QEvent::KeyRelease, code, Qt::NoModifier, QString(texte));
        QApplication::sendEvent(f->Command1, &relache);
        PatienterEvenements();
    };
    touche(Qt::Key_Z, 'Z');
    EXPECT_EQ(f->ongletCourant, 0); // no Alt-click yet
    QMouseEvent appui(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::LeftButton,
                      Qt::AltModifier);
    QApplication::sendEvent(f, &appui);
    EXPECT_EQ(f->clicAvecAlt, -1);
    const struct {
        int code;
        QChar texte;
        int16_t page;
    } cas[] = {{Qt::Key_Z, 'Z', 2}, {Qt::Key_T, 'T', 3}, {Qt::Key_L, 'L', 4}, {Qt::Key_R, 'R', 1},
               {Qt::Key_Y, 'Y', 1}, {Qt::Key_A, 'a', 1}, {Qt::Key_A, 'A', 0}};
    for (const auto& c : cas) {
        touche(c.code, c.texte);
        EXPECT_EQ(f->ongletCourant, c.page) << QString(c.texte).toStdString();
    }
    // A press without Alt ends the page keys.
    f->Form_MouseDown(Qt::NoModifier);
    touche(Qt::Key_L, 'L');
    EXPECT_EQ(f->ongletCourant, 0);
}

// The page key as the user types it, Shift held before the letter, after the Alt-click on the form.
TEST_F(FormulaireEPAC, ToucheDePageTapeeAvecMaj)
{
    reglerTout = 0;
    frmEpac* f = Ouvrir();
    support::ToucheDePageApresClicAvecAlt(f, Qt::Key_T, "T");
    EXPECT_EQ(f->ongletCourant, 3);
}

TEST_F(FormulaireEPAC, OKRecadreEnRecalculEtMasqueLaFeuille)
{
    plateforme::ZoneImage image;
    image.resize(500, 500);
    zoneTrace = &image;
    image.DefinirEchelle(-100, 100, 200, -200);
    reglageTrace = 0; // no characteristic drawn: its build would unload the form
    frmEpac* f = Ouvrir();
    f->ChangerOnglet(3);
    donneesModifiees = 0;
    Cliquer(f->Command1);
    const auto& r = reglagesEPAC;
    const double c = 1.2 * std::max(r.xZonesHT[4], r.rmocHT);
    EXPECT_NEAR(image.ScaleLeft(), -c, 1e-9);
    EXPECT_NEAR(image.ScaleTop(), c, 1e-9);
    EXPECT_NEAR(image.ScaleWidth(), 2 * c, 1e-9);
    EXPECT_NEAR(image.ScaleHeight(), -2 * c, 1e-9);
    EXPECT_EQ(donneesModifiees, -1);
    EXPECT_TRUE(f->isHidden());
    EXPECT_TRUE(EstChargee<frmEpac>()); // hidden, not unloaded

    // Shown again it starts on page 0 alone, the boxes filled again.
    f->show();
    PatienterEvenements();
    EXPECT_EQ(f->ongletCourant, 0);
    EXPECT_FALSE(f->options[0]->isHidden());
    EXPECT_TRUE(f->options[3]->isHidden());

    // Outside recalculate-all mode the view stays and nothing is marked modified.
    reglerTout = 0;
    donneesModifiees = 0;
    image.DefinirEchelle(-100, 100, 200, -200);
    Cliquer(f->Command1);
    EXPECT_EQ(image.ScaleLeft(), -100);
    EXPECT_EQ(donneesModifiees, 0);
    EXPECT_TRUE(f->isHidden());
    zoneTrace = nullptr;
}

TEST_F(FormulaireEPAC, CourantSecondaireAutreQue1Signale)
{
    courantSecondaireTC = 5;
    frmEpac* f = Ouvrir();
    EXPECT_TRUE(f->txtInerr->isVisibleTo(f->options[0]));
    EXPECT_EQ(f->txtInerr->text(), QStringLiteral("Erreur: le courant secondaire doit être 1 A"));
}

TEST_F(FormulaireEPAC, DelaiQuiNEstPasUnNombreReprendSaValeur)
{
    reglerTout = 0;
    reglagesEPAC.temporisations[3] = 400;
    frmEpac* f = Ouvrir();
    f->ChangerOnglet(4);
    Taper(f->txtt[3], "4x0");
    Quitter(f);
    EXPECT_EQ(support::BoitesMessagesVues(),
              QStringList{QString::fromUtf8("Temporisation de troisième stade : valeur non numérique (4x0)")});
    EXPECT_EQ(f->txtt[3]->text(), QStringLiteral("400"));
    EXPECT_EQ(reglagesEPAC.temporisations[3], 400);
    // The page computation goes on with it.
    f->CalculerOnglet(4);
    EXPECT_EQ(reglagesEPAC.temporisations[3], 400);
    EXPECT_TRUE(support::BoitesMessagesVues().isEmpty());
}

TEST_F(FormulaireEPAC, ValeurHorsDesLimitesDuLibelleRefuseeAuOK)
{
    // Typed with the keys on its page, confirmed by a click on OK: outside the range its label
    // states a value gets one message naming the box, the setting stays and the form stays open;
    // inside it is stored.
    reglerTout = 0;
    auto& r = reglagesEPAC;
    struct Cas {
        int page;
        plateforme::ZoneNumerique* frmEpac::*boite;
        int indice; // of txtX, 0 for a single box
        QString tape, message;
        std::function<double()> reglage;
        double attendu;
    };
    const Cas cas[] = {
        {1, &frmEpac::txt_rmoc_bt, 0, "250",
         QString::fromUtf8("Résistance limite des boucles phase-terre (résistances des boucles classiques) : valeur "
                           "supérieure à 200 (250)"),
         [&] { return r.rmocBT; }, 30},
        // Below 0, and 0 for a zone, no relay can be set: refused in the words that name the box.
        {1, &frmEpac::txt_rbir_bt, 0, "-3",
         QString::fromUtf8("Résistance limite des boucles phase-phase (résistances des boucles rapides) : valeur "
                           "négative (-3)"),
         [&] { return r.rbirBT; }, 30},
        {1, &frmEpac::txt_rbic_bt, 0, "120", "", [&] { return r.rbicBT; }, 120},
        {1, nullptr, 3, "1000000", QString::fromUtf8("Impédance zone 3 : valeur supérieure à 200 (1000000)"),
         [&] { return r.xZones[3]; }, 12},
        {1, nullptr, 5, "0", QString::fromUtf8("Impédance zone 5 : valeur nulle (0)"), [&] { return r.xZones[5]; }, 3},
        {1, nullptr, 4, "0,05", QString::fromUtf8("Impédance zone 4 : valeur inférieure à 0,1 (0,05)"),
         [&] { return r.xZones[4]; }, 16},
        {1, nullptr, 2, "199,99", "", [&] { return r.xZones[2]; }, 199.99},
        {3, &frmEpac::txt_deltar, 0, "26", QString::fromUtf8("Impédance de la bande de pompage : valeur supérieure à 25 (26)"),
         [&] { return r.bandeAntipompageBT; }, 4},
        {3, &frmEpac::txt_tempo, 0, "40000",
         QString::fromUtf8("Temporisation de déverrouillage sur pompage : valeur supérieure à 30000 (40000)"),
         [&] { return r.tempoDeverrouillage; }, 2000},
        {3, &frmEpac::txt_tempo, 0, "30000", "", [&] { return r.tempoDeverrouillage; }, 30000},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tape.toStdString());
        ResistancesZonesEtBande();
        r.tempoDeverrouillage = 2000;
        frmEpac* f = Ouvrir();
        QTest::mouseClick(f->TitreOnglet[c.page], Qt::LeftButton);
        PatienterEvenements();
        ASSERT_EQ(f->ongletCourant, c.page);
        plateforme::ZoneNumerique* z = c.boite ? f->*(c.boite) : f->txtX[c.indice];
        z->setFocus(Qt::TabFocusReason);
        QTest::keyClick(z, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(z, c.tape);
        support::BoitesMessagesVues();
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        PatienterEvenements();
        EXPECT_EQ(support::BoitesMessagesVues(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        // A refusal keeps the form open, as after Tab; the next click confirms what the box shows.
        EXPECT_EQ(f->isVisible(), !c.message.isEmpty());
        if (f->isVisible()) {
            QTest::mouseClick(f->Command1, Qt::LeftButton);
            PatienterEvenements();
            EXPECT_EQ(support::BoitesMessagesVues(), QStringList());
        }
        EXPECT_DOUBLE_EQ(c.reglage(), c.attendu);
        EXPECT_FALSE(f->isVisible());
        plateforme::Decharger<frmEpac>();
        QApplication::processEvents();
    }
}

// The values the study's list stores, in their order.
QVariantList ValeursStockees()
{
    QVariantList v;
    for (const VariableTR& x : ListeReglagesEPAC())
        std::visit([&](auto* p) { v << QVariant::fromValue(*p); }, x);
    return v;
}

// A band typed beyond its label's 25 ohm, left by Tab, is refused in words naming its box before
// anything is computed: the ΔF proposed (2 Hz), the resistances and the whole stored list stay as
// they were. The band left as it was, its ΔF is still the proposal's, and OK stores it.
TEST_F(FormulaireEPAC, BandeHorsDeSonDomaineRefuseeSansRienCalculer)
{
    frmEpac* f = Ouvrir();
    auto& r = reglagesEPAC;
    support::Cliquer(f->TitreOnglet[3]);
    ASSERT_EQ(f->ongletCourant, 3);
    ASSERT_EQ(r.deltaF, 2);
    const QString bande = f->txt_deltar->text();
    const QVariantList avant = ValeursStockees();
    support::Taper(f->txt_deltar, "30");
    support::BoitesMessagesVues();
    support::Touche(f->txt_deltar, Qt::Key_Tab, {}, QString());
    PatienterEvenements();
    EXPECT_EQ(support::BoitesMessagesVues(),
              QStringList{QString::fromUtf8("Impédance de la bande de pompage : valeur supérieure à 25 (30)")});
    EXPECT_EQ(f->txt_deltar->text(), bande);
    EXPECT_EQ(f->Txtdeltaf->text(), "2");
    EXPECT_EQ(ValeursStockees(), avant);
    // Visited and left unchanged.
    support::Focaliser(f->txt_deltar);
    support::Touche(f->txt_deltar, Qt::Key_Tab, {}, QString());
    PatienterEvenements();
    EXPECT_EQ(f->Txtdeltaf->text(), "2");
    EXPECT_EQ(ValeursStockees(), avant);
    support::Cliquer(f->Command1);
    PatienterEvenements();
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList());
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(r.deltaF, 2);
}

// A stage delay typed beyond what its Long holds is refused in words naming the box, not by the
// trap of its conversion: the form stays, the delay as it was, and OK then stores the study's.
TEST_F(FormulaireEPAC, TemporisationQueSaVariableNeTientPasRefuseeEnMots)
{
    reglerTout = 0;
    auto& r = reglagesEPAC;
    ResistancesZonesEtBande();
    r.temporisations = {0, 0, 300, 600, 1000, 1500};
    frmEpac* f = Ouvrir();
    support::Cliquer(f->TitreOnglet[4]);
    ASSERT_EQ(f->ongletCourant, 4);
    const QString avant = f->txtt[1]->text();
    support::Taper(f->txtt[1], "9999999999");
    support::BoitesMessagesVues();
    support::Touche(f->txtt[1], Qt::Key_Tab, {}, QString());
    PatienterEvenements();
    EXPECT_EQ(support::BoitesMessagesVues(),
              QStringList{QString::fromUtf8("Temporisation de premier stade : valeur supérieure à 2147483647 (9999999999)")});
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->txtt[1]->text(), avant);
    EXPECT_EQ(r.temporisations[1], 0);
    support::Cliquer(f->Command1);
    PatienterEvenements();
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList());
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(r.temporisations[1], 0);
    EXPECT_EQ(r.temporisations[3], 600);
}

// Each threshold and prolongation the relay brings within its range, typed far above it with the
// keys and left by Tab: said under the box's name with the value typed and the top of the range,
// which the box shows at once; OK says nothing more, stores it, and the form opened again shows it.
// The fuse alarm, read as an Integer, is brought back from the most an Integer holds.
TEST_F(FormulaireEPAC, SeuilsEtProlongationsRamenesAuHautDeLeurPlage)
{
    reglerTout = 0;
    auto& r = reglagesEPAC;
    struct Cas {
        int16_t page;
        plateforme::ZoneNumerique* frmEpac::*boite;
        QString tape;
        std::function<double()> reglage;
        double attendu;
        QString montre; // at once, and by the form opened again
        QString dit;    // the top of the range, in the words that say it
    };
    const QString demesure = QStringLiteral("9999999999");
    const Cas cas[] = {
        {0, &frmEpac::txttv, demesure, [&] { return r.prolongationVerrouillageAmont; }, 150, "150", "150"},
        {2, &frmEpac::txtvn, demesure, [&] { return r.seuilManqueTension; }, 1, "1,0", "1"},
        {2, &frmEpac::txtsIoIi, demesure, [&] { return r.seuilDetectionIoIi; }, 1, "1,00", "1"},
        {2, &frmEpac::txtff, "32767", [&] { return r.tempoAlarmeFusionFusible; }, 20, "20", "20"},
        {2, &frmEpac::txtsm, demesure, [&] { return r.seuilCourantMaintien; }, 1, "1,0", "1"},
        {2, &frmEpac::txtsed, demesure, [&] { return r.seuilEnclenchementDefaut; }, 9.9f, "9,9", "9,9"},
        {2, &frmEpac::txtpva, demesure, [&] { return r.tempoProlongationVerrouillageAmont; }, 150, "150", "150"},
        {3, &frmEpac::txt_Ir, demesure, [&] { return r.seuilIr; }, 100, "100", "100"},
        {3, &frmEpac::txt_Ii, demesure, [&] { return r.seuilIi; }, 100, "100", "100"},
        {3, &frmEpac::txt_Ip, demesure, [&] { return r.seuilIphase; }, 20, "20", "20"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.montre.toStdString() + " " + std::to_string(c.page));
        ResistancesZonesEtBande();
        r.prolongationVerrouillageAmont = r.tempoProlongationVerrouillageAmont = 50;
        r.seuilManqueTension = r.seuilDetectionIoIi = r.seuilCourantMaintien = 0.5f;
        r.seuilEnclenchementDefaut = 2;
        r.tempoAlarmeFusionFusible = 5;
        r.seuilIr = r.seuilIi = 50;
        r.seuilIphase = 4;
        frmEpac* f = Ouvrir();
        support::Cliquer(f->TitreOnglet[c.page]);
        ASSERT_EQ(f->ongletCourant, c.page);
        plateforme::ZoneNumerique* z = f->*(c.boite);
        support::Taper(z, c.tape);
        support::BoitesMessagesVues();
        support::Touche(z, Qt::Key_Tab, {}, QString());
        PatienterEvenements();
        EXPECT_EQ(support::BoitesMessagesVues(),
                  QStringList{saisie::NomDomaine(z) + QString::fromUtf8(" : valeur ramenée à ") + c.dit + " (" + c.tape + ")"});
        EXPECT_EQ(z->text(), c.montre);
        support::Cliquer(f->Command1);
        PatienterEvenements();
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList());
        EXPECT_FALSE(f->isVisible());
        EXPECT_FLOAT_EQ(c.reglage(), c.attendu);
        plateforme::Decharger<frmEpac>();
        QApplication::processEvents();
        f = Ouvrir();
        support::Cliquer(f->TitreOnglet[c.page]);
        EXPECT_EQ((f->*(c.boite))->text(), c.montre);
        plateforme::Decharger<frmEpac>();
        QApplication::processEvents();
    }
}

TEST_F(FormulaireEPAC, ZoneUnQueSaBoiteMontreNulleDevientUn)
{
    // A very short link: 0,0088 ohm HT at a ratio of 2,2 is 0,004 ohm BT, which its box shows 0,00.
    rapportImpedance = 2.2;
    Xprim1 = 0.0088;
    drapeauxDiagnostic.fill(7);
    support::BoitesMessagesVues();
    Modele(2).chargerFormulaire();
    frmEpac* f = plateforme::InstanceFeuille<frmEpac>();
    support::Montrer(f);
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList());
    EXPECT_EQ(codeErreur, 0);
    EXPECT_FALSE(f->isHidden());
    const auto& r = reglagesEPAC;
    EXPECT_EQ(r.xZones[1], 1);
    EXPECT_EQ(f->txtX[1]->text(), QStringLiteral("1,00"));
    EXPECT_EQ(f->txt_zone_ht[1]->text(), QStringLiteral("(2,2 ohm HT)"));
    EXPECT_EQ(f->txtro->text(), FormaterNombre(r.rmocBT, QStringLiteral("#0.0#")));
    // The chain went on to its end: delays and checks.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(f->txtt[i]->text(), QStringLiteral("0")) << i;
    for (int i = 7; i <= 12; ++i) EXPECT_NE(drapeauxDiagnostic[i], 7) << i;
}

TEST_F(FormulaireEPAC, LiaisonCentraleSansDistancesDeTransitGardeLesReglagesDeLEtude)
{
    // A plant link whose load-area distance is the square root of a negative number: the proposal
    // stops before any box gets the settings. The page computed next could only read those boxes:
    // the study's settings stay, their HT values following their BT ones.
    typeLiaison = 1;
    Xprim3 = -1e6;
    auto& r = reglagesEPAC;
    r.xZones = {0, 5, 8, 11, 14, 3};
    r.deltaF = 1.5;
    r.bandeAntipompageBT = 4;
    r.rmocBT = 9;
    r.temporisations[2] = 300;
    const ReglagesEPAC etude = r;
    frmEpac* f = Ouvrir(false);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(codeErreur, 5);
    codeErreur = 0;
    EXPECT_EQ(r.xZones, etude.xZones);
    EXPECT_EQ(r.deltaF, 1.5);
    EXPECT_EQ(r.bandeAntipompageBT, 4);
    EXPECT_EQ(r.rmocBT, 9);
    EXPECT_EQ(r.temporisations[2], 300);
    for (int i = 1; i <= 5; ++i) EXPECT_DOUBLE_EQ(r.xZonesHT[i], K * r.xZones[i]) << i;
    EXPECT_DOUBLE_EQ(r.rmocHT, K * 9);
    EXPECT_DOUBLE_EQ(r.bandeAntipompageHT, K * 4);
    // The boxes show the study's settings, as a stored study's.
    EXPECT_EQ(f->txt_rmoc_bt->text(), QStringLiteral("9"));
}
