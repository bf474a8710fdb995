#include "data/etat.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/fenetres.h"
#include "plateforme/vb.h"
#include "print/etat.h"
#include "relays/commun/etat.h"
#include "relays/pxln/etat.h"
#include "relays/pxln/frmpxln.h"
#include "relays/pxln/frmpxln_p.h"
#include "etude/etat.h"
#include "support/support.h"
#include <QApplication>
#include <QTest>
#include <array>
#include <functional>
#include <gtest/gtest.h>

using plateforme::Charger;
using plateforme::EstChargee;

namespace {

class FormulairePXLN : public ::testing::Test {
protected:
    void SetUp() override
    {
        reglagesPXLN = {};
        for (int k = 1; k <= 22; ++k) reglagesPXLN.parametresPXLN[k] = QVariant::fromValue<short>(-1);
        rapportImpedance = 2;
        courantSecondaireTC = 1;
        phiLigne = vb::DegresEnRadians(75);
        xLigne = 10;
        XS = 0;
        Xprim1 = 8;
        Xprim2 = 12;
        Xprim3 = 15;
        typeLigne = 0;
        typeLiaison = 4; // no load area of its own: the clearance below stays
        distancesTransitMaximal = {0, 130, 0, 0, 0, 0, 0, 0, 0};
        ligneLongue = 0;
        xTransfoAval = xTransfoAmont = 200;
        X1PB = 0;
        conserverGuide = 0;
        modeSuperposition = 0;
        codeErreur = 0;
        reglerTout = -1;
    }
    void TearDown() override
    {
        if (EstChargee<frmPXLN_p>()) plateforme::Decharger<frmPXLN_p>();
        if (EstChargee<frmPXLN>()) plateforme::Decharger<frmPXLN>();
        QApplication::processEvents();
        support::OublierReponses();
    }
    frmPXLN* Ouvrir()
    {
        frmPXLN* f = Charger<frmPXLN>();
        support::BoitesMessagesVues();
        return f;
    }
    static void Taper(plateforme::ZoneNumerique* z, const QString& texte, QWidget* suivant)
    {
        support::AttendreActivation(z);
        z->setFocus();
        QApplication::processEvents();
        z->selectAll();
        support::TaperALaSuite(texte, z);
        suivant->setFocus();
        QApplication::processEvents();
    }
    // The stored settings of a study, opened outside recalculate-all mode.
    static void Stocker()
    {
        auto& r = reglagesPXLN;
        r.bandeAntipompageBT = 1.5;
        r.deltaF = 3;
        r.zonesVerrouillees = 4;
        r.deverrouillageIo = -1;
        r.seuilIo = 30;
        r.deverrouillageIi = 0;
        r.seuilIi = 20;
        r.deverrouillageIphase = -1;
        r.seuilIphase = 5;
        r.tempoDeverrouillage = 2000;
        r.verrouillageEmission = -1;
        r.rmocBT = 20;
        r.rbicBT = 21;
        r.rmorBT = 40;
        r.rbirBT = 22;
        r.xZones = {0, 80, 120, 160, 400, 100};
        r.rapportRX = 5;
        r.temporisations = {0, 0, 350, 700, 1200};
        r.tempoMaintienDirectionnel = 60;
        r.ligneDoubleMaitre = 0;
        r.teleactionPresente = -1;
        r.porteeReduite = -1;
        r.declenchementRapide = 0;
        r.zoneSignal = 1;
        r.declenchementMonophase = 2;
        r.reducteurCapacitif = 0;
    }
};

} // namespace

TEST_F(FormulairePXLN, PropositionDeTousLesReglages)
{
    XS = 4;
    xLigne = 6;
    frmPXLN* f = Ouvrir();
    const auto& r = reglagesPXLN;
    EXPECT_EQ(f->windowTitle(), QStringLiteral("MORVELINE [") + nomPoste + "]");
    EXPECT_EQ(f->ongletCourant, 0);
    // The band passes through its box: two decimals.
    EXPECT_EQ(r.deltaF, 2);
    EXPECT_EQ(f->txt_deltar->text(), QStringLiteral("0,47"));
    EXPECT_EQ(r.bandeAntipompageBT, 0.47);
    EXPECT_NEAR(r.bandeAntipompageHT, 0.94, 1e-12);
    EXPECT_TRUE(f->chk_zone2->isChecked());
    EXPECT_EQ(r.zonesVerrouillees, 2);
    EXPECT_TRUE(f->txt_Ii->isEnabled());
    EXPECT_EQ(f->txt_tempo->text(), QStringLiteral("4000"));
    EXPECT_TRUE(f->txtInerr->isHidden());
    // 130 / 2 - 0.47.
    EXPECT_EQ(r.rmocBT, 64);
    EXPECT_EQ(r.rmorBT, 128);
    EXPECT_EQ(f->txt_Rmor_HT->text(), QStringLiteral("(256 ohm HT)"));
    // Zones from the guide in percent of the 6 ohm line.
    EXPECT_NEAR(r.xZones[1], 133.3, 1e-9);
    EXPECT_EQ(f->txtX[2]->text(), QStringLiteral("200,1"));
    EXPECT_EQ(r.xZones[4], r.xZones[3]);
    EXPECT_EQ(f->txtfxl->text(), QStringLiteral("6,0"));
    EXPECT_EQ(r.temporisations[2], 0);
    EXPECT_EQ(r.tempoMaintienDirectionnel, 50);
    EXPECT_EQ(r.teleactionPresente, -1);
    // A short line: extended reach with blocking, no signal options.
    EXPECT_EQ(r.porteeReduite, 0);
    EXPECT_TRUE(f->chkPorteeEtendue->isChecked());
    EXPECT_TRUE(f->Panel3D3->isHidden());
    EXPECT_EQ(r.ligneDoubleMaitre, -1);
    EXPECT_EQ(r.declenchementMonophase, 1);
    EXPECT_TRUE(f->chkMono12->isChecked());
    EXPECT_EQ(r.reducteurCapacitif, -1);
    EXPECT_NEAR(r.xZonesHT[4], r.xZones[4] / 100 * 6, 1e-12);
    EXPECT_EQ(f->EtendueVue(), 1.2 * std::max({r.rmocHT, r.xZonesHT[4], r.xZonesHT[5]}));
    EXPECT_TRUE(support::BoitesMessagesVues().isEmpty());

    // On a long line: reduced reach, signal zone 2 and the fast tripping shown.
    plateforme::Decharger<frmPXLN>();
    ligneLongue = -1;
    courantSecondaireTC = 5;
    f = Ouvrir();
    EXPECT_EQ(reglagesPXLN.porteeReduite, -1);
    EXPECT_TRUE(f->chkPorteeReduite->isChecked());
    EXPECT_FALSE(f->Panel3D3->isHidden());
    EXPECT_TRUE(f->chkSignal2->isChecked());
    EXPECT_TRUE(f->chkDeclenchementRapide->isChecked());
    EXPECT_FALSE(f->txtInerr->isHidden());
}

// The band proposed, visited and left by Tab as it is, computes nothing: ΔF stays the proposal's
// 2 Hz and the resistances stay, and OK keeps them; a band typed is computed as before.
TEST_F(FormulairePXLN, UneBandeLaisseeTelleQuelleNeRecalculeRien)
{
    XS = 4;
    xLigne = 6;
    frmPXLN* f = Ouvrir();
    f->show();
    const auto& r = reglagesPXLN;
    ASSERT_EQ(r.deltaF, 2);
    const ReglagesPXLN propose = r;
    support::Focaliser(f->txt_deltar);
    support::Touche(f->txt_deltar, Qt::Key_Tab, {}, QString());
    QApplication::processEvents();
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
    EXPECT_EQ(r.deltaF, 2);
    EXPECT_EQ(f->Txtdeltaf->text(), QStringLiteral("2"));
    EXPECT_EQ(r.rmocBT, propose.rmocBT);
    EXPECT_EQ(r.rmorBT, propose.rmorBT);
    support::Cliquer(f->Command1);
    QApplication::processEvents();
    EXPECT_EQ(r.deltaF, 2);
    EXPECT_EQ(r.bandeAntipompageBT, propose.bandeAntipompageBT);
}

TEST_F(FormulairePXLN, UneBandePlusLargeQueLeDegagementEstSignalee)
{
    distancesTransitMaximal[1] = 0.2; // 0.1 ohm BT of room for a band of 0.2
    xLigne = 1;
    Xprim1 = 0.8;
    Xprim2 = 1.2;
    Xprim3 = 1.5;
    support::BoitesMessagesVues();
    Charger<frmPXLN>();
    EXPECT_EQ(reglagesPXLN.rmocBT, 0);
    EXPECT_EQ(reglagesPXLN.rmorBT, 0);
    const QStringList vues = support::BoitesMessagesVues();
    ASSERT_FALSE(vues.isEmpty());
    EXPECT_TRUE(vues.first().startsWith(QStringLiteral("donnees incompatibles")));
}

TEST_F(FormulairePXLN, LesReglagesStockesSontRelusTelsQuels)
{
    reglerTout = 0;
    typeLigne = 1; // a double line: the master or slave choice is shown
    Stocker();
    frmPXLN* f = Ouvrir();
    const auto& r = reglagesPXLN;
    EXPECT_EQ(f->txt_deltar->text(), QStringLiteral("1,5"));
    EXPECT_EQ(f->Txtdeltaf->text(), QStringLiteral("3"));
    EXPECT_TRUE(f->chk_MiseEnRoute->isChecked());
    EXPECT_FALSE(f->txt_Ii->isEnabled());
    EXPECT_EQ(r.rmocBT, 20);
    EXPECT_EQ(r.rmorBT, 40);
    EXPECT_EQ(r.xZones[4], 400);
    EXPECT_EQ(r.temporisations[4], 1200);
    // Slave and reduced reach were saved: the opening keeps them.
    EXPECT_EQ(r.ligneDoubleMaitre, 0);
    EXPECT_TRUE(f->chkEsclave->isChecked());
    EXPECT_EQ(r.porteeReduite, -1);
    EXPECT_TRUE(f->chkPorteeReduite->isChecked());
    EXPECT_TRUE(f->chkSignal1->isChecked());
    EXPECT_EQ(r.zoneSignal, 1);
    EXPECT_EQ(r.declenchementRapide, 0);
    EXPECT_TRUE(f->chkMonoTout->isChecked());
    EXPECT_TRUE(f->chkInductif->isChecked());
    EXPECT_EQ(r.reducteurCapacitif, 0);
    EXPECT_EQ(r.rapportRX, 5); // kept as stored
    EXPECT_NEAR(r.xZonesHT[5], 10, 1e-12);

    // Master chosen on page 4 and the page left to the right.
    support::Montrer(f);
    f->ChangerOnglet(4);
    support::CliquerOption(f->chkmaitre);
    f->ChangerOnglet(5);
    EXPECT_EQ(r.ligneDoubleMaitre, -1);
    f->ChangerOnglet(4);
    EXPECT_TRUE(f->chkmaitre->isChecked()); // a later timer page keeps the choice
    support::CliquerOption(f->chkPorteeEtendue);
    EXPECT_EQ(r.porteeReduite, 0);
    EXPECT_TRUE(f->Panel3D3->isHidden());
    EXPECT_TRUE(support::BoitesMessagesVues().isEmpty());
}

TEST_F(FormulairePXLN, SaisiesBorneesAuClavier)
{
    reglerTout = 0;
    Stocker();
    reglagesPXLN.deverrouillageIi = -1;
    frmPXLN* f = Ouvrir();
    f->show();
    struct Cas {
        int page;
        plateforme::ZoneNumerique* zone;
        const char* tape;
        const char* montre;
    };
    const Cas cas[] = {
        {0, f->txt_Ii, "60", "20"},      {0, f->txt_Ii, "5", "20"},       {0, f->txt_Ii, "50", "50"},
        {0, f->txt_Ip, "11", "5"},       {0, f->txt_Ip, "1", "1"},        {0, f->txt_tempo, "30001", "2000"},
        {0, f->txt_tempo, "30000", "30000"}, {0, f->txt_Io, "10", "10"}, {3, f->txtT2, "10001", "350"},
        {3, f->txtT2, "10000", "10000"}, {3, f->txtT3, "-5", "700"},      {4, f->txtTd, "200", "150"},
        {4, f->txtTd, "-5", "150"},
    };
    for (const Cas& c : cas) {
        f->ChangerOnglet(static_cast<int16_t>(c.page));
        Taper(c.zone, c.tape, f->Command1);
        EXPECT_EQ(c.zone->text(), QString::fromUtf8(c.montre)) << c.tape;
    }
    // No threshold or delay outside its label's range, no delay below 0: refused in words, the box
    // back to its value, never made the default.
    EXPECT_EQ(support::BoitesMessagesVues(),
              (QStringList{QString::fromUtf8("Déverrouillage par Ii : valeur supérieure à 50 (60)"),
                           QString::fromUtf8("Déverrouillage par Ii : valeur inférieure à 10 (5)"),
                           QString::fromUtf8("Déverrouillage par I phase : valeur supérieure à 10 (11)"),
                           QString::fromUtf8("Temporisation de déverrouillage : valeur supérieure à 30000 (30001)"),
                           QString::fromUtf8("Temporisation de deuxième stade : valeur supérieure à 10000 (10001)"),
                           QString::fromUtf8("Temporisation de troisième stade : valeur négative (-5)"),
                           QString::fromUtf8("Garde d'inversion de l'élément directionnel : valeur négative (-5)")}));

    // A negative fault resistance is refused in words; a positive one updates its HT label and the
    // ratio.
    EXPECT_TRUE(support::BoitesMessagesVues().isEmpty());
    f->ChangerOnglet(1);
    Taper(f->txt_rmoc_bt, "-3", f->txt_rbic_bt);
    EXPECT_EQ(f->txt_rmoc_bt->text(), QStringLiteral("20"));
    EXPECT_EQ(support::BoitesMessagesVues(),
              QStringList{QString::fromUtf8("Résistance monophasée classique : valeur négative (-3)")});
    Taper(f->txt_rmoc_bt, "16", f->txt_rbic_bt);
    EXPECT_EQ(reglagesPXLN.rmocBT, 16);
    EXPECT_EQ(f->txt_Rmoc_HT->text(), QStringLiteral("(32 ohm HT)"));
    EXPECT_NEAR(reglagesPXLN.rapportRX, 32 / 8.0, 1e-12);
    Taper(f->txt_rmor_bt, "-1", f->txt_rbir_bt);
    EXPECT_EQ(f->txt_rmor_bt->text(), QStringLiteral("40"));
    EXPECT_EQ(support::BoitesMessagesVues(),
              QStringList{QString::fromUtf8("Résistance monophasée rapide : valeur négative (-1)")});

    // The label "Temporisation" toggles the fast tripping: twice gives it back.
    f->ChangerOnglet(3);
    const bool avant = f->chkDeclenchementRapide->isChecked();
    support::Cliquer(f->Label15, Qt::NoModifier, QPoint(4, 4));
    EXPECT_NE(f->chkDeclenchementRapide->isChecked(), avant);
    support::Cliquer(f->Label15, Qt::NoModifier, QPoint(4, 4));
    EXPECT_EQ(f->chkDeclenchementRapide->isChecked(), avant);
    EXPECT_TRUE(support::BoitesMessagesVues().isEmpty());
}

TEST_F(FormulairePXLN, LaBandeRecalculeLesResistancesEtLEcartDeFrequence)
{
    reglerTout = 0;
    Stocker();
    frmPXLN* f = Ouvrir();
    f->show();
    modeReport = 1;
    // Outside recalculate-all mode too: 130 / 2 - 5.
    Taper(f->txt_deltar, "5", f->txt_Io);
    const auto& r = reglagesPXLN;
    EXPECT_TRUE(f->Label29->isHidden());
    EXPECT_EQ(r.bandeAntipompageBT, 5);
    EXPECT_EQ(r.rmocBT, 60);
    EXPECT_EQ(r.rmorBT, 120);
    EXPECT_NEAR(transitMinimalBT, 65, 1e-12);
    EXPECT_EQ(f->Txtdeltaf->text(), QStringLiteral("21,22"));
    EXPECT_EQ(modeReport, 1);
    // A band below 0.2 stays as typed; a band of 0 is none: refused in words, the box back to 0,1.
    Taper(f->txt_deltar, "0,1", f->txt_Io);
    EXPECT_EQ(r.bandeAntipompageBT, 0.1);
    support::BoitesMessagesVues();
    Taper(f->txt_deltar, "0", f->txt_Io);
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{QString::fromUtf8("ΔR : valeur nulle (0)")});
    EXPECT_EQ(f->txt_deltar->text(), QStringLiteral("0,1"));
    EXPECT_EQ(r.bandeAntipompageBT, 0.1);
    f->ChangerOnglet(1);
    EXPECT_EQ(f->txt_rmoc_bt->text(), QStringLiteral("64"));

    // A computation that fails puts the band back as it was.
    xLigne = 0;
    XS = 0;
    f->ChangerOnglet(0);
    Taper(f->txt_deltar, "3", f->txt_Io);
    EXPECT_EQ(r.bandeAntipompageBT, 0.1);
    EXPECT_EQ(f->txt_deltar->text(), QStringLiteral("0,1"));
    EXPECT_EQ(r.rmocBT, 64);
    const QStringList vues = support::BoitesMessagesVues();
    ASSERT_EQ(vues.size(), 1);
    EXPECT_TRUE(vues.first().startsWith(QStringLiteral("Le calcul est impossible avec les valeurs saisies.")));
}

// The band whose computation fails, confirmed by Return: its exit stops on "Le calcul est
// impossible..." (the message box closed by a click on its OK) and puts the band back; the form
// stays open, as after Tab, the box given the focus back with its text selected. Return again
// confirms the band put back.
TEST_F(FormulairePXLN, UneBandeDontLeCalculEchoueGardeLeFormulaireOuvert)
{
    reglerTout = 0;
    Stocker();
    frmPXLN* f = Ouvrir();
    f->show();
    QApplication::processEvents();
    xLigne = 0;
    XS = 0;
    support::Taper(f->txt_deltar, "3");
    const auto interception = plateforme::interceptionBoiteMessage;
    plateforme::interceptionBoiteMessage = nullptr; // the real box, which takes the activation
    support::CliquerAuProchainModal("OK");
    support::Touche(f->txt_deltar, Qt::Key_Return, Qt::NoModifier, QString());
    QApplication::processEvents();
    plateforme::interceptionBoiteMessage = interception;
    EXPECT_TRUE(support::ReponsesEpuisees());
    const QStringList vues = support::BoitesMessagesVues();
    ASSERT_EQ(vues.size(), 1);
    EXPECT_TRUE(vues.first().startsWith(QStringLiteral("Le calcul est impossible avec les valeurs saisies.")));
    ASSERT_TRUE(f->isVisible());
    EXPECT_EQ(reglagesPXLN.bandeAntipompageBT, 1.5);
    EXPECT_TRUE(support::AttendreActivation(f)); // in front again once the box has gone
    EXPECT_EQ(QApplication::focusWidget(), f->txt_deltar);
    EXPECT_EQ(f->txt_deltar->text(), QStringLiteral("1,5"));
    EXPECT_EQ(f->txt_deltar->selectedText(), QStringLiteral("1,5"));
    xLigne = 10;
    support::Touche(f->txt_deltar, Qt::Key_Return, Qt::NoModifier, QString());
    QApplication::processEvents();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(reglagesPXLN.bandeAntipompageBT, 1.5);
}

TEST_F(FormulairePXLN, OngletsAuClavierEtQuestionEnRecalcul)
{
    frmPXLN* f = Ouvrir();
    // The page keys typed on the form's OK, as the user types them.
    support::Focaliser(f->Command1);
    support::Touche(f->Command1, Qt::Key_Z, Qt::ShiftModifier, "Z");
    EXPECT_EQ(f->ongletCourant, 0); // no Alt-click yet
    support::Cliquer(f, Qt::AltModifier, QPoint(3, 3));
    EXPECT_EQ(f->clicAvecAlt, -1);
    support::Touche(f, Qt::Key_Y, Qt::ShiftModifier, "Y");
    EXPECT_EQ(f->ongletCourant, 5);
    support::Touche(f, Qt::Key_L, Qt::NoModifier, "l");
    EXPECT_EQ(f->ongletCourant, 5);
    // Going left in recalculate-all mode asks: "&Annuler" keeps the page.
    support::RepondreAuProchainModal("&Annuler");
    support::Cliquer(f->TitreOnglet[3]);
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(f->ongletCourant, 5);
    support::RepondreAuProchainModal("&Continuer");
    support::Cliquer(f->TitreOnglet[2]);
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(f->ongletCourant, 2);
    // Outside recalculate-all mode nothing is asked.
    reglerTout = 0;
    support::Cliquer(f->TitreOnglet[1]);
    EXPECT_EQ(f->ongletCourant, 1);
}

// The page key as the user types it, Shift held before the letter, after the Alt-click on the form.
TEST_F(FormulairePXLN, ToucheDePageTapeeAvecMaj)
{
    reglerTout = 0;
    frmPXLN* f = Ouvrir();
    support::ToucheDePageApresClicAvecAlt(f, Qt::Key_Y, "Y");
    EXPECT_EQ(f->ongletCourant, 5);
}

TEST_F(FormulairePXLN, FenetreDesParametresSupplementaires)
{
    reglerTout = 0;
    Stocker();
    reglagesPXLN.parametresPXLN[1] = QVariant::fromValue<short>(0);
    reglagesPXLN.parametresPXLN[2] = QVariant::fromValue<short>(100);
    reglagesPXLN.parametresPXLN[9] = QVariant::fromValue<short>(0);
    for (int k = 15; k <= 21; ++k) reglagesPXLN.parametresPXLN[k] = QString();
    longueurLigne = 50;
    roLigne = 25;
    typeLigne = 1;
    frmPXLN* f = Ouvrir();
    f->show();

    // "&Annuler" drops the edits, "&OK" keeps them and the settings form opens again on them.
    support::AgirSurProchainModal([](QWidget* w) {
        auto* p = qobject_cast<frmPXLN_p*>(w);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Frequence->currentText(), QStringLiteral("50"));
        EXPECT_EQ(p->Tension->text(), QStringLiteral("100"));
        EXPECT_EQ(p->TypeDecl->currentIndex(), 0);
        EXPECT_EQ(p->HF->currentIndex(), -1);
        EXPECT_EQ(p->VERRENC->currentIndex(), -1);
        EXPECT_EQ(p->Tempdec->text(), QStringLiteral("0"));
        EXPECT_EQ(p->Ligne_double_commentaire->text(), QStringLiteral("ligne double avec transmission entre les PXLN (esclave)"));
        EXPECT_EQ(p->Resistance_homopolaire->text(), QStringLiteral("250"));
        EXPECT_EQ(p->Tempo_zone[1]->text(), QStringLiteral("0"));
        EXPECT_EQ(p->Tempo_zone[2]->text(), QStringLiteral("350"));
        EXPECT_EQ(p->TypeVerr->text(), QStringLiteral("1"));
        EXPECT_EQ(p->TypeVerr_commentaire->text(), QStringLiteral("verrouillage general"));
        EXPECT_EQ(p->SPII_comm[0]->text(), QStringLiteral("Non"));
        EXPECT_EQ(p->TypeDecl_divers->text(), QStringLiteral("MONO"));
        p->VERRENC->setCurrentIndex(2);
        support::Cliquer(p->Command2);
    });
    support::Cliquer(f->Command2);
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(reglagesPXLN.parametresPXLN[13].toInt(), -1);

    support::AgirSurProchainModal([](QWidget* w) {
        auto* p = qobject_cast<frmPXLN_p*>(w);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->VERRENC->currentIndex(), -1);
        struct Cas {
            plateforme::ZoneNumerique* zone;
            const char* tape;
            const char* montre;
        };
        const Cas cas[] = {{p->Tension, "30", "40"},       {p->Tension, "130", "120"},   {p->Iseuil_divers, "-3", "0"},
                           {p->Iseuil_divers, "12", "10"}, {p->Tempo_FFUS, "25", "20"}, {p->Tempo_FFUS, "0", "0"},
                           {p->SEALIN_seuil, "-1", "0,0"}, {p->SEALIN_seuil, "50", "50,0"},
                           {p->seuilCONFU, "0,1", "0,2"}};
        for (const Cas& c : cas) {
            p->AfficherOnglet(c.zone == p->Tension ? 0 : c.zone == p->seuilCONFU ? 2 : 4);
            Taper(c.zone, c.tape, p->Command1);
            EXPECT_EQ(c.zone->text(), QString::fromUtf8(c.montre)) << c.tape;
        }
        p->VERRENC->setCurrentIndex(2);
        p->HF->setEditText(QStringLiteral("rien de tel"));
        support::Cliquer(p->Command1);
    });
    support::Cliquer(f->Command2);
    EXPECT_TRUE(support::ReponsesEpuisees());
    const auto& e = reglagesPXLN.parametresPXLN;
    EXPECT_EQ(e[13].toInt(), 2);
    EXPECT_EQ(e[3].toInt(), -1);
    EXPECT_EQ(e[2].toString(), QStringLiteral("120"));
    EXPECT_EQ(e[20].toString(), QStringLiteral("50,0"));
    EXPECT_EQ(e[21].toString(), QStringLiteral("10"));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->ongletCourant, 0); // still on its page
}

// The two thresholds of the parameter listing whose caption gives no range, once stored and printed
// with ten digits ("**ISEUIL 9999999999 In", "*SEALIN 9999999999,0 In"): beyond what an Integer
// counts they are refused in words naming the box, typed and left by Tab; 50 In is still taken.
TEST_F(FormulairePXLN, LesSeuilsSansPlageDesParametresRefusentDixChiffres)
{
    reglerTout = 0;
    Stocker();
    for (int k = 15; k <= 21; ++k) reglagesPXLN.parametresPXLN[k] = QString();
    frmPXLN* f = Ouvrir();
    support::Montrer(f);
    QStringList refus, montres;
    support::AgirSurProchainModal([&](QWidget* w) {
        auto* p = qobject_cast<frmPXLN_p*>(w);
        ASSERT_NE(p, nullptr);
        support::Montrer(p);
        support::Cliquer(p->bandeOnglets->TitreOnglet[4]);
        for (plateforme::ZoneNumerique* z : {p->ISeuil, p->SEALIN_seuil}) {
            support::BoitesMessagesVues();
            support::Taper(z, QStringLiteral("9999999999"));
            support::Touche(z, Qt::Key_Tab, {}, QString());
            QApplication::processEvents();
            refus << support::BoitesMessagesVues();
            montres << z->text();
            support::Taper(z, QStringLiteral("50"));
            support::Touche(z, Qt::Key_Tab, {}, QString());
            QApplication::processEvents();
            refus << support::BoitesMessagesVues();
        }
        support::Cliquer(p->Command1);
    });
    support::Cliquer(f->Command2);
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(refus, (QStringList{QString::fromUtf8("Seuil de courant homopolaire et inverse : valeur supérieure à 32767 (9999999999)"),
                                  QString::fromUtf8("Seuil de maintien du déclenchement : valeur supérieure à 32767 (9999999999)")}));
    EXPECT_EQ(montres, (QStringList{QStringLiteral("0"), QStringLiteral("0,0")}));
    const auto& e = reglagesPXLN.parametresPXLN;
    EXPECT_EQ(e[19].toString(), QStringLiteral("50"));
    EXPECT_EQ(e[20].toString(), QStringLiteral("50,0"));
}

// In recalculate-all mode, as a new study opens, the form shown as "Régler" shows it: a delay typed
// on "Tempo-risations", then "Paramètres..." closed by either button. The form is as the user left
// it: the delay, its page.
TEST_F(FormulairePXLN, LaFenetreDesParametresLaisseLeFormulaireTelQuel)
{
    struct Vu {
        int16_t page = -1;
        QString t2;
        int32_t temporisation = -1;
        bool fini = false;
    };
    std::array<Vu, 2> vus;
    support::AgirSurProchainModal([&vus](QWidget* w) {
        auto* f = qobject_cast<frmPXLN*>(w);
        ASSERT_NE(f, nullptr);
        const char* const boutons[2] = {"&Annuler", "&OK"};
        for (int i = 0; i < 2; ++i) {
            support::Cliquer(f->TitreOnglet[3]);
            support::Taper(f->txtT2, "400");
            const bool ok = QString(boutons[i]) == "&OK";
            support::AgirSurProchainModal([ok](QWidget* fenetre) {
                auto* p = qobject_cast<frmPXLN_p*>(fenetre);
                ASSERT_NE(p, nullptr);
                support::Cliquer(ok ? p->Command1 : p->Command2);
            });
            support::Cliquer(f->Command2);
            vus[i] = {f->ongletCourant, f->txtT2->text(), int32_t(reglagesPXLN.temporisations[2]),
                      support::ReponsesEpuisees()};
        }
        f->hide();
    });
    plateforme::AfficherModal<frmPXLN>();
    for (const Vu& v : vus) {
        EXPECT_TRUE(v.fini);
        EXPECT_EQ(v.page, 3);
        EXPECT_EQ(v.t2, QStringLiteral("400"));
        EXPECT_EQ(v.temporisation, 400);
    }
}

TEST_F(FormulairePXLN, IndexHorsDeSaListe)
{
    reglerTout = 0;
    Stocker();
    reglagesPXLN.parametresPXLN[13] = QVariant::fromValue<short>(4);
    reglagesPXLN.parametresPXLN[14] = QVariant::fromValue<short>(1);
    Ouvrir();
    auto* p = Charger<frmPXLN_p>();
    EXPECT_TRUE(support::BoitesMessagesVues().contains(QStringLiteral(" erreur47")));
    EXPECT_EQ(p->EMISSIO->count(), 0); // the lists after it are not refreshed
    EXPECT_EQ(p->SEALIN->count(), 2);
}

// Stored fault resistances with decimals their whole-ohm boxes do not show: once opened, the settings
// are the boxes' values and the HT labels beside them are computed from those.
TEST_F(FormulairePXLN, RouverteLibellesHTCalculesDesValeursDesBoites)
{
    reglerTout = 0;
    Stocker();
    auto& r = reglagesPXLN;
    r.rmocBT = 20.4;
    r.rbicBT = 21.3;
    r.rmorBT = 40.4;
    r.rbirBT = 22.45;
    frmPXLN* f = Ouvrir();
    struct Cas { plateforme::ZoneNumerique* boite; QLabel* ht; const double& bt; const double& htRegle; QString texte; };
    const Cas cas[] = {{f->txt_rmoc_bt, f->txt_Rmoc_HT, r.rmocBT, r.rmocHT, "(40 ohm HT)"},
                       {f->txt_rbic_bt, f->txt_Rbic_HT, r.rbicBT, r.rbicHT, "(42 ohm HT)"},
                       {f->txt_rmor_bt, f->txt_Rmor_HT, r.rmorBT, r.rmorHT, "(80 ohm HT)"},
                       {f->txt_rbir_bt, f->txt_Rbir_HT, r.rbirBT, r.rbirHT, "(44 ohm HT)"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte.toStdString());
        EXPECT_EQ(c.bt, vb::CDbl(c.boite->text()));
        EXPECT_EQ(c.htRegle, c.bt * 2);
        EXPECT_EQ(c.ht->text(), c.texte);
    }
}

TEST_F(FormulairePXLN, LiaisonCentraleSansDistancesDeTransitGardeLesReglagesDeLEtude)
{
    // A plant link whose load-area distance is the square root of a negative number: the proposal
    // stops before any box gets the settings. The page computed next could only read those boxes:
    // the study's settings stay, their HT values following their BT ones.
    Stocker();
    typeLiaison = 1;
    tensionSimpleMin = 120;
    tensionSimpleMax = 140;
    Pmax = 1;
    Smax = 2;
    Xprim3 = -1e6;
    auto& r = reglagesPXLN;
    frmPXLN* f = Charger<frmPXLN>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{QStringLiteral(" erreur325")});
    codeErreur = 0;
    EXPECT_EQ(r.deltaF, 3);
    EXPECT_EQ(r.bandeAntipompageBT, 1.5);
    EXPECT_EQ(r.rmocBT, 20);
    EXPECT_EQ(r.temporisations[2], 350);
    EXPECT_DOUBLE_EQ(r.bandeAntipompageHT, 3);
    EXPECT_DOUBLE_EQ(r.rmocHT, 40);
    EXPECT_DOUBLE_EQ(r.xZonesHT[4], 40);
    // The boxes show the study's settings, as a stored study's.
    EXPECT_EQ(f->txt_deltar->text(), QStringLiteral("1,5"));
}

// A proposal that fails before any box got the settings, before its load-area distances (a plant
// link whose distance is the square root of a negative number) or after them (no impedance ratio):
// no form opens, alone as superposed, and the study's settings stay and are shown in its boxes.
// Without an impedance ratio the checks cannot be made, as for a stored study: " erreur312".
TEST_F(FormulairePXLN, PropositionEchoueeGardeLesReglagesDeLEtude)
{
    struct Cas {
        const char* nom;
        std::function<void()> ligne;
        QStringList dits;
    };
    const Cas cas[] = {
        {"sans distances",
         [] {
             typeLiaison = 1;
             tensionSimpleMin = 120;
             tensionSimpleMax = 140;
             Pmax = 1;
             Smax = 2;
             Xprim3 = -1e6;
         },
         {QStringLiteral(" erreur325")}},
        {"sans rapport d'impedance", [] { rapportImpedance = 0; },
         {QStringLiteral(" erreur325"), QStringLiteral(" erreur312")}},
    };
    for (const Cas& c : cas) {
        for (int16_t superposition : {int16_t(0), int16_t(-1)}) {
            SCOPED_TRACE(std::string(c.nom) + (superposition ? " superposee" : ""));
            SetUp();
            Stocker();
            c.ligne();
            modeSuperposition = superposition;
            auto& r = reglagesPXLN;
            const ReglagesPXLN etude = r;
            support::BoitesMessagesVues();
            bool vu = false;
            support::AgirSurProchainModal([&](QWidget*) { vu = true; });
            plateforme::AfficherModal<frmPXLN>();
            QApplication::processEvents();
            EXPECT_FALSE(vu);
            support::OublierReponses();
            EXPECT_EQ(support::BoitesMessagesVues(), c.dits);
            ASSERT_TRUE(EstChargee<frmPXLN>());
            frmPXLN* f = Charger<frmPXLN>();
            EXPECT_TRUE(f->isHidden());
            EXPECT_EQ(f->txt_deltar->text(), QStringLiteral("1,5"));
            EXPECT_EQ(f->txt_Io->text(), QStringLiteral("30"));
            EXPECT_EQ(f->txt_tempo->text(), QStringLiteral("2000"));
            EXPECT_TRUE(f->chk_MiseEnRoute->isChecked());
            EXPECT_EQ(f->txt_rmoc_bt->text(), QStringLiteral("20"));
            EXPECT_EQ(f->txtX[4]->text(), QStringLiteral("400"));
            EXPECT_EQ(f->txtT2->text(), QStringLiteral("350"));
            EXPECT_EQ(r.bandeAntipompageBT, etude.bandeAntipompageBT);
            EXPECT_EQ(r.seuilIo, etude.seuilIo);
            EXPECT_EQ(r.tempoDeverrouillage, etude.tempoDeverrouillage);
            EXPECT_EQ(r.zonesVerrouillees, etude.zonesVerrouillees);
            EXPECT_EQ(r.rmocBT, etude.rmocBT);
            EXPECT_EQ(r.rmorBT, etude.rmorBT);
            EXPECT_EQ(r.xZones, etude.xZones);
            EXPECT_EQ(r.temporisations, etude.temporisations);
            EXPECT_EQ(r.tempoMaintienDirectionnel, etude.tempoMaintienDirectionnel);
            EXPECT_EQ(r.zoneSignal, etude.zoneSignal);
            EXPECT_EQ(r.declenchementMonophase, etude.declenchementMonophase);
            if (EstChargee<frmPXLN>()) plateforme::Decharger<frmPXLN>();
            QApplication::processEvents();
            codeErreur = 0;
        }
    }
    modeSuperposition = 0;
}
