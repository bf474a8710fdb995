#include "data/etat.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/fenetres.h"
#include "plateforme/format.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "print/etat.h"
#include "relays/7sa511/etat.h"
#include "relays/7sa511/frmsa511.h"
#include "saisie/saisie.h"
#include "plot/zonetransit.h"
#include "relays/commun/etat.h"
#include "relays/commun/transit.h"
#include "etude/etat.h"
#include "dialogues/routines.h"
#include "support/support.h"
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <cmath>

using plateforme::Charger;
using plateforme::EstChargee;

namespace {

const double K = 2; // ohm HT per ohm BT

// An interconnection line seen through a ratio of 2, with a load area wholly inside +-30 degrees.
void PreparerEtude()
{
    rapportImpedance = K;
    rapportTC = 1000;
    phiLigne = vb::DegresEnRadians(75);
    xLigne = 20;
    rLigne = 5.36;
    zLigne = 20.7;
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
    transitCourant = 1000;
    CRt = 1.2;
    modeReport = 2;
    reglerTout = -1;
    const double angles[7] = {0, 0, vb::PI, 25 * vb::PI / 180, 155 * vb::PI / 180, 335 * vb::PI / 180,
                              205 * vb::PI / 180};
    for (int j = 1; j <= 6; ++j) DefinirComplexePolaire(pointsTransit[j], 100, angles[j]);
    reglages7SA511 = {};
}

double Valeur(plateforme::ZoneNumerique* z) { return vb::CDbl(LireValeur(z)); }

class Formulaire7SA511 : public ::testing::Test {
protected:
    void SetUp() override { PreparerEtude(); }
    void TearDown() override
    {
        if (EstChargee<frmsa511>()) plateforme::Decharger<frmsa511>();
        QApplication::processEvents();
    }
    frmsa511* Ouvrir()
    {
        frmsa511* f = Charger<frmsa511>();
        support::BoitesMessagesVues();
        return f;
    }
};

} // namespace

TEST_F(Formulaire7SA511, PropositionEnModeRecalculTotal)
{
    frmsa511* f = Ouvrir();
    const auto& r = reglages7SA511;
    EXPECT_EQ(modeReport, 2); // set to 0 then 2 for the clearances, then put back
    EXPECT_EQ(f->ongletCourant, 0);
    EXPECT_TRUE(f->options[0]->isEnabled());
    EXPECT_FALSE(f->options[1]->isEnabled());
    EXPECT_EQ(f->windowTitle(), QStringLiteral("MORVELINE [") + nomPoste + "]");

    EXPECT_EQ(r.bandeAntipompageBT, 3.0);
    EXPECT_EQ(r.vitesseAntipompageHT, 200 * K);
    EXPECT_EQ(f->txtphia->text(), QStringLiteral("30,00"));
    EXPECT_NEAR(r.phia, vb::PI / 6, 1e-12);
    EXPECT_EQ(r.phiae, r.phia);
    // The start-up resistances come from the smallest clearance, less the band for the phase loops.
    EXPECT_NEAR(transitMinimalBT, transitMinimal / K, 1e-12);
    const double ra1 = std::clamp(transitMinimalBT - 3.0, 0.1, 200.0);
    EXPECT_NEAR(r.ra1BT, ra1, 0.005);
    EXPECT_NEAR(r.ra1eBT, std::clamp(transitMinimalBT, 0.1, 200.0), 0.005);
    EXPECT_NEAR(r.ra2BT, std::clamp(r.ra1BT / (1 - std::tan(vb::PI / 6) / std::tan(phiLigne)), 0.1, 200.0), 0.005);
    EXPECT_EQ(r.xZones[1], 8);
    EXPECT_EQ(r.xZones[2], 15);
    EXPECT_EQ(r.xMiseEnRouteAvalBT, 18.75);
    EXPECT_EQ(r.xMiseEnRouteAmontBT, 8.75);
    EXPECT_EQ(f->lblXV->text(), QStringLiteral("37,50"));
    EXPECT_NEAR(r.r1PhaseTerreBT, std::clamp(r.ra1eBT, 0.05, 65.0), 0.005);
    EXPECT_EQ(r.r1PhasePhaseBT, r.r1PhaseTerreBT);
    EXPECT_EQ(r.x1bBT, 15);
    EXPECT_EQ(r.r1bPhasePhaseBT, r.r2PhaseTerreBT);
    // The ratio is the one its label names, from the values as shown.
    EXPECT_NEAR(r.rapportRX, Valeur(f->txtr1) / Valeur(f->txtx1), 1e-12);
    EXPECT_EQ(f->txtro->text(), plateforme::FormaterNombre(r.rapportRX, "#0.##"));
    // 0.1 x In on a 1 A CT keeps its decimals.
    EXPECT_EQ(f->txtie->text(), QStringLiteral("0,10"));
    EXPECT_EQ(r.courantMinimalTerre, 0.1);
    EXPECT_EQ(r.courantMinimalPhase, 0.1);
    EXPECT_EQ(f->lbliph->text(), QStringLiteral("100"));
    // Stage delays and teleaction proposals.
    for (int i = 0; i <= 7; ++i) EXPECT_EQ(f->txttempo[i]->text(), QStringLiteral("0"));
    EXPECT_EQ(r.teleactionPresente, 0);
    EXPECT_EQ(r.porteeReduite, 0);
    EXPECT_TRUE(f->chkporteeetendue->isChecked());
    EXPECT_EQ(r.prolongationEmission, 0.01f);
    EXPECT_EQ(f->txtte->text(), QStringLiteral("0,010"));
}

TEST_F(Formulaire7SA511, CoinsDeLaZoneDeTransitRamenesSurLesSecteurs)
{
    // Corner 3 above 30 degrees goes onto the 30-degree ray at the circle of radius |P1| centred on
    // the line impedance, never nearer than |P1|; corners already within their sectors stay.
    zLigne = 20;
    phiLigne = vb::DegresEnRadians(80);
    DefinirComplexePolaire(pointsTransit[1], 50, 0);
    DefinirComplexePolaire(pointsTransit[3], 60, vb::DegresEnRadians(40));
    DefinirComplexePolaire(pointsTransit[4], 60, vb::DegresEnRadians(160));
    DefinirComplexePolaire(pointsTransit[5], 60, vb::DegresEnRadians(320));
    DefinirComplexePolaire(pointsTransit[6], 60, vb::DegresEnRadians(200));
    const double re3 = pointsTransit[3].re;
    angleImpossible1 = 0;
    RamenerCoinsTransit();
    const double e = vb::DegresEnRadians(50);
    EXPECT_NEAR(pointsTransit[3].module, 20 * std::cos(e) + std::sqrt(2500 - std::pow(20 * std::sin(e), 2)), 1e-9);
    EXPECT_NEAR(pointsTransit[3].argument, vb::PI / 6, 1e-12);
    EXPECT_EQ(pointsTransit[3].re, re3); // only the modulus and the argument change
    EXPECT_EQ(pointsTransit[4].module, 60);
    EXPECT_EQ(pointsTransit[5].module, 50);
    EXPECT_NEAR(pointsTransit[5].argument, 11 * vb::PI / 6, 1e-12);
    EXPECT_EQ(pointsTransit[6].module, 60);
    // With angleImpossible1 every corner moves.
    DefinirComplexePolaire(pointsTransit[4], 60, vb::DegresEnRadians(160));
    DefinirComplexePolaire(pointsTransit[6], 60, vb::DegresEnRadians(200));
    angleImpossible1 = -1;
    RamenerCoinsTransit();
    const double f = vb::DegresEnRadians(70);
    EXPECT_NEAR(pointsTransit[4].module, 20 * std::cos(f) + std::sqrt(2500 - std::pow(20 * std::sin(f), 2)), 1e-9);
    EXPECT_NEAR(pointsTransit[4].argument, 5 * vb::PI / 6, 1e-12);
    EXPECT_EQ(pointsTransit[6].module, 50);
    angleImpossible1 = 0;
    // The clearance is the resistive coordinate with the 0.9 / 1.1 margin.
    EXPECT_NEAR(DegagementResistif(pointsTransit[6]), std::fabs(std::cos(7 * vb::PI / 6)) * 50 * 0.9 / 1.1, 1e-12);
}

TEST_F(Formulaire7SA511, GrandesReactancesBorneesEtAmontNegatif)
{
    Xprim2 = 300 * K; // 300 ohm BT
    xLigne = 400 * K;
    Ouvrir();
    EXPECT_EQ(reglages7SA511.xZones[2], 130);
    EXPECT_EQ(reglages7SA511.xMiseEnRouteAvalBT, 162.5);
    EXPECT_EQ(reglages7SA511.xMiseEnRouteAmontBT, 162.5 - 400);
    EXPECT_EQ(plateforme::InstanceFeuille<frmsa511>()->txtxm->text(), QStringLiteral("-237,50"));
}

TEST_F(Formulaire7SA511, ProgrammeAbsentDevient3HorsRecalcul)
{
    reglerTout = 0;
    reglages7SA511.xZones[2] = 10;
    reglages7SA511.xMiseEnRouteAvalBT = 20;
    frmsa511* f = Ouvrir();
    EXPECT_EQ(reglages7SA511.zonesVerrouillees, 3);
    EXPECT_EQ(modeReport, 2);
    EXPECT_EQ(reglages7SA511.bandeAntipompageBT, 0); // kept as stored: no proposal
    EXPECT_EQ(reglages7SA511.xMiseEnRouteAvalBT, 20);
    f->chkzone1->setChecked(true);
    f->CalculerOnglet(0);
    EXPECT_EQ(reglages7SA511.zonesVerrouillees, 1);
}

TEST_F(Formulaire7SA511, BornesDesZonesQuandEllesPerdentLeFocus)
{
    frmsa511* f = Ouvrir();
    struct Cas {
        plateforme::ZoneNumerique* zone;
        void (frmsa511::*perte)();
        QString saisi, attendu;
    };
    const Cas cas[] = {
        {f->txtphia, &frmsa511::txtphia_LostFocus, "5", "30,00"},
        {f->txtphia, &frmsa511::txtphia_LostFocus, "95", "80,00"},
        {f->txtphiae, &frmsa511::txtphiae_LostFocus, "45,5", "45,5"},
        {f->txtte, &frmsa511::txtte_LostFocus, "0", "0,010"},
        {f->txtts, &frmsa511::txtts_LostFocus, "-1", "0,000"},
        {f->txttvs, &frmsa511::txttvs_LostFocus, "40", "32,000"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.saisi.toStdString());
        c.zone->setText(c.saisi);
        (f->*c.perte)();
        EXPECT_EQ(c.zone->text(), c.attendu);
    }
    f->txttempo[2]->setText("40000");
    f->txttempo_LostFocus(2);
    EXPECT_EQ(reglages7SA511.temporisations[2], 32000);
    EXPECT_EQ(f->txttempo[2]->text(), QStringLiteral("32000"));
    f->txttempo[3]->setText("-5");
    f->txttempo_LostFocus(3);
    EXPECT_EQ(reglages7SA511.temporisations[3], 0);
    f->txttempo[4]->setText("abc"); // not a number: nothing stored, nothing fails
    f->txttempo_LostFocus(4);
    EXPECT_EQ(reglages7SA511.temporisations[4], 0);
}

// Each teleaction prolongation typed far above the relay's 32 s with the keys, left by Tab: said
// under its name with the value typed and 32 s, which the box shows; OK says nothing more and
// stores 32 s.
TEST_F(Formulaire7SA511, ProlongationsDeTeleactionRameneesA32s)
{
    reglerTout = 0;
    auto& r = reglages7SA511;
    struct Cas {
        int16_t porteeReduite;
        plateforme::ZoneNumerique* frmsa511::*zone;
        float* reglage;
    };
    const Cas cas[] = {
        {-1, &frmsa511::txtte, &r.prolongationEmission},
        {-1, &frmsa511::txtts, &r.prolongationReception},
        {0, &frmsa511::txttve, &r.prolongationVerrouillageEmission},
        {0, &frmsa511::txttvs, &r.prolongationVerrouillageReception},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.porteeReduite);
        r.teleactionPresente = -1;
        r.porteeReduite = c.porteeReduite;
        r.prolongationEmission = r.prolongationVerrouillageEmission = 0.02f;
        r.prolongationReception = r.prolongationVerrouillageReception = 0.1f;
        frmsa511* f = Ouvrir();
        support::Montrer(f);
        support::Cliquer(f->TitreOnglet[4]);
        ASSERT_EQ(f->ongletCourant, 4);
        plateforme::ZoneNumerique* z = f->*(c.zone);
        ASSERT_TRUE(z->isVisible());
        support::Taper(z, "9999999999");
        support::Touche(z, Qt::Key_Tab, {}, QString());
        QApplication::processEvents();
        EXPECT_EQ(support::BoitesMessagesVues(),
                  QStringList{saisie::NomDomaine(z) + QString::fromUtf8(" : valeur ramenée à 32 (9999999999)")});
        EXPECT_EQ(z->text(), QStringLiteral("32,000"));
        support::Cliquer(f->Command1);
        QApplication::processEvents();
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList());
        EXPECT_FALSE(EstChargee<frmsa511>());
        EXPECT_EQ(*c.reglage, 32.0f);
        QApplication::processEvents();
    }
}

// X1 or R1E typed: the R/X label shows at once the ratio of the boxes, as the next page and a
// reopened study do.
TEST_F(Formulaire7SA511, RapportRXSuitX1EtR1Tapes)
{
    reglerTout = 0;
    reglages7SA511.xZones[1] = 8;
    reglages7SA511.r1PhaseTerreBT = 65;
    frmsa511* f = Ouvrir();
    f->show();
    QApplication::processEvents();
    for (int page = 0; page < f->bandeOnglets->NombrePages(); ++page)
        if (f->bandeOnglets->options[page]->isAncestorOf(f->txtx1)) support::Cliquer(f->bandeOnglets->TitreOnglet[page]);
    const double r1 = Valeur(f->txtr1);
    ASSERT_EQ(f->txtro->text(), plateforme::FormaterNombre(r1 / Valeur(f->txtx1), "#0.##"));
    support::Taper(f->txtx1, "4,5");
    support::Focaliser(f->txtx2);
    EXPECT_EQ(f->txtro->text(), plateforme::FormaterNombre(r1 / 4.5, "#0.##"));
    support::Taper(f->txtr1, "9");
    support::Focaliser(f->txtx2);
    EXPECT_EQ(f->txtro->text(), QStringLiteral("2"));
    EXPECT_DOUBLE_EQ(reglages7SA511.rapportRX, 2);
}

TEST_F(Formulaire7SA511, TeleactionDecocheeMasqueLePanneau)
{
    frmsa511* f = Ouvrir();
    f->chkTeleaction->setChecked(true);
    EXPECT_FALSE(f->panTeleaction->isHidden());
    EXPECT_EQ(reglages7SA511.teleactionPresente, -1);
    reglages7SA511.prolongationVerrouillageEmission = 0.5f;
    f->chkTeleaction->setChecked(false);
    EXPECT_TRUE(f->panTeleaction->isHidden());
    EXPECT_EQ(reglages7SA511.teleactionPresente, 0);
    EXPECT_EQ(reglages7SA511.prolongationVerrouillageEmission, 0.5f);
    f->chkporteereduite->setChecked(true);
    EXPECT_EQ(reglages7SA511.porteeReduite, -1);
    EXPECT_FALSE(f->fraporteereduite->isHidden());
    EXPECT_TRUE(f->fraporteeetendue->isHidden());
}

TEST_F(Formulaire7SA511, TeleactionEnregistreeSurvitALOuverture)
{
    reglerTout = 0;
    auto& r = reglages7SA511;
    r.teleactionPresente = -1;
    r.porteeReduite = 0;
    r.premiereZoneIndependante = -1;
    r.blocagePremiereZoneAllongee = -1;
    r.prolongationVerrouillageEmission = 0.2f;
    r.zonesVerrouillees = 2;
    frmsa511* f = Ouvrir();
    EXPECT_EQ(r.teleactionPresente, -1);
    EXPECT_TRUE(f->chkTeleaction->isChecked());
    EXPECT_TRUE(f->Checkindependante->isChecked());
    EXPECT_TRUE(f->Checkblocage->isChecked());
    EXPECT_EQ(r.premiereZoneIndependante, -1);
    EXPECT_TRUE(f->chktouteszones->isChecked());
    EXPECT_EQ(r.prolongationVerrouillageEmission, 0.2f);
    // Any other stored value of the independent-first-zone flag becomes 0.
    plateforme::Decharger<frmsa511>();
    QApplication::processEvents();
    r.premiereZoneIndependante = 5;
    f = Ouvrir();
    EXPECT_EQ(r.premiereZoneIndependante, 0);
    EXPECT_FALSE(f->Checkindependante->isChecked());
}

// Each page's computation reads its own boxes and runs the pages to its right, down to the checks.
TEST_F(Formulaire7SA511, ChaineDesOngletsDepuisChaquePage)
{
    reglerTout = 0;
    auto& r = reglages7SA511;
    r.xZones = {0, 8, 15};
    r.xMiseEnRouteAvalBT = 18;
    r.xMiseEnRouteAmontBT = 4;
    r.bandeAntipompageBT = 3;
    r.zonesVerrouillees = 2;
    frmsa511* f = Ouvrir();
    struct Cas {
        int16_t page;
        plateforme::ZoneNumerique* zone;
        QString texte;
        std::function<bool()> lu;
    };
    const Cas cas[] = {
        {0, f->txtdeltar, "4", [&] { return r.bandeAntipompageBT == 4 && r.bandeAntipompageHT == 8; }},
        {1, f->txtxv, "17", [&] { return r.xMiseEnRouteAvalBT == 17; }},
        {2, f->txtx2, "14,5", [&] { return r.xZones[2] == 14.5; }},
        {3, f->txtxv, "99", [&] { return r.xMiseEnRouteAvalBT == 17; }}, // page 1 is not read again
        {4, f->txttvs, "2", [&] { return r.prolongationVerrouillageReception == 2.0f; }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.page);
        drapeauxDiagnostic[1] = 7;
        c.zone->setText(c.texte);
        f->CalculerOnglet(c.page);
        EXPECT_TRUE(c.lu());
        EXPECT_NE(drapeauxDiagnostic[1], 7); // the checks ran at the end of the chain
        EXPECT_EQ(codeErreur, 0);
    }
    // Check 1 sees the values read: 1.2 x 14.5 = 17.4 > 17.
    EXPECT_EQ(drapeauxDiagnostic[1], -1);
    // A pending error is cleared instead of computing.
    codeErreur = 11;
    drapeauxDiagnostic[1] = 7;
    f->CalculerOnglet(0);
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(drapeauxDiagnostic[1], 7);
}

TEST_F(Formulaire7SA511, QuestionAvantDeRevenirAGaucheEnRecalcul)
{
    frmsa511* f = Ouvrir();
    f->ChangerOnglet(2);
    EXPECT_EQ(f->ongletCourant, 2);
    EXPECT_FALSE(f->options[0]->isEnabled());
    support::RepondreAuProchainModal("&Annuler");
    f->ChangerOnglet(0);
    EXPECT_EQ(f->ongletCourant, 2);
    EXPECT_EQ(texteMessage, QStringLiteral("Attention, en mode \"retour\"\r\nla selection d'un onglet plus a gauche "
                                           "provoquera le recalcul de tous les onglets de droite."));
    EXPECT_EQ(titreMessage, QStringLiteral("MORVELINE : Attention"));
    EXPECT_EQ(questionOuverte, 0);
    support::RepondreAuProchainModal("&Continuer");
    f->ChangerOnglet(1);
    EXPECT_EQ(f->ongletCourant, 1);
    EXPECT_TRUE(f->options[1]->isEnabled());
    EXPECT_FALSE(f->options[2]->isEnabled());
    EXPECT_TRUE(support::ReponsesEpuisees());
    // Outside recalculate-all mode nothing is asked.
    reglerTout = 0;
    f->ChangerOnglet(0);
    EXPECT_EQ(f->ongletCourant, 0);
}

TEST_F(Formulaire7SA511, TouchesDesOngletsApresUnClicAvecAlt)
{
    reglerTout = 0;
    frmsa511* f = Ouvrir();
    int touche = 'Z';
    f->Form_KeyPress(touche);
    EXPECT_EQ(f->ongletCourant, 0); // no Alt-click yet
    f->Form_MouseDown(Qt::AltModifier);
    f->Form_KeyPress(touche);
    EXPECT_EQ(f->ongletCourant, 2);
    touche = 'l';
    f->Form_KeyPress(touche);
    EXPECT_EQ(f->ongletCourant, 2); // lower case does nothing
    touche = 'L';
    f->Form_KeyPress(touche);
    EXPECT_EQ(f->ongletCourant, 4);
    f->Form_MouseDown(Qt::AltModifier | Qt::ShiftModifier);
    touche = 'A';
    f->Form_KeyPress(touche);
    EXPECT_EQ(f->ongletCourant, 4);
    // A real press on the form's surface with Alt held.
    QMouseEvent appui(QEvent::MouseButtonPress, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton, Qt::LeftButton,
                      Qt::AltModifier);
    QApplication::sendEvent(f, &appui);
    EXPECT_EQ(f->clicAvecAlt, -1);
    f->Form_KeyPress(touche);
    EXPECT_EQ(f->ongletCourant, 0);
}

// The page key as the user types it, Shift held before the letter, after the Alt-click on the form.
TEST_F(Formulaire7SA511, ToucheDePageTapeeAvecMaj)
{
    reglerTout = 0;
    frmsa511* f = Ouvrir();
    support::ToucheDePageApresClicAvecAlt(f, Qt::Key_L, "L");
    EXPECT_EQ(f->ongletCourant, 4);
}

TEST_F(Formulaire7SA511, OKRecadreEnRecalculEtDechargeToujours)
{
    plateforme::ZoneImage image;
    image.resize(500, 500);
    zoneTrace = &image;
    image.DefinirEchelle(-100, 100, 200, -200);
    frmsa511* f = Ouvrir();
    donneesModifiees = 0;
    f->Command1_Click();
    const auto& r = reglages7SA511;
    const double s = 1.2 * K * (r.ra1eBT > r.xMiseEnRouteAvalBT ? r.ra2eBT : r.xMiseEnRouteAvalBT);
    EXPECT_NEAR(image.ScaleLeft(), -s, 1e-9);
    EXPECT_NEAR(image.ScaleTop(), s, 1e-9);
    EXPECT_NEAR(image.ScaleWidth(), 2 * s, 1e-9);
    EXPECT_NEAR(image.ScaleHeight(), -2 * s, 1e-9);
    EXPECT_EQ(donneesModifiees, -1);
    EXPECT_FALSE(EstChargee<frmsa511>());
    QApplication::processEvents();

    // Outside recalculate-all mode the view stays and nothing is marked modified.
    reglerTout = 0;
    donneesModifiees = 0;
    f = Ouvrir();
    f->Command1_Click();
    EXPECT_NEAR(image.ScaleLeft(), -s, 1e-9);
    EXPECT_EQ(donneesModifiees, 0);
    EXPECT_FALSE(EstChargee<frmsa511>());
    QApplication::processEvents();

    // A zero extent keeps the previous view.
    reglerTout = -1;
    f = Ouvrir();
    f->txtxv->setText("0");
    f->txtxm->setText("0");
    f->txtra1e->setText("0");
    f->txtra2e->setText("0");
    f->ongletCourant = 1;
    f->Command1_Click();
    EXPECT_NEAR(image.ScaleLeft(), -s, 1e-9);
    EXPECT_EQ(donneesModifiees, -1);
    zoneTrace = nullptr;
}

TEST_F(Formulaire7SA511, ErreurDeCalculArreteLaChaineEtResteSignalee)
{
    rapportImpedance = 0;
    drapeauxDiagnostic[1] = 7;
    Charger<frmsa511>();
    EXPECT_TRUE(support::BoitesMessagesVues().contains(" erreur102"));
    EXPECT_NE(codeErreur, 0);
    EXPECT_EQ(drapeauxDiagnostic[1], 7); // the checks did not run
    EXPECT_TRUE(plateforme::InstanceFeuille<frmsa511>()->isHidden());
}

TEST_F(Formulaire7SA511, ClientDontLaZoneDeTransitNAtteintPasX3)
{
    typeLiaison = 3;
    Xprim3 = 1e6; // far beyond any load circle
    Ouvrir();
    plateforme::Decharger<frmsa511>();
    QApplication::processEvents();
    support::BoitesMessagesVues();
    Charger<frmsa511>();
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{"donnees incompatibles"});
    // The clearance is still computed, and the chain still runs.
    EXPECT_NEAR(distancesTransitMaximal[1], std::sqrt(std::fabs(std::pow(pointsTransit[1].module * 0.9 / 1.1, 2) - 1e12)),
                1e-3);
    EXPECT_EQ(codeErreur, 0);
    plateforme::Decharger<frmsa511>();
    QApplication::processEvents();
    reglerTout = 0;
    Charger<frmsa511>();
    EXPECT_TRUE(support::BoitesMessagesVues().isEmpty());
}

TEST_F(Formulaire7SA511, LesSixControlesASesLimites)
{
    reglerTout = 0;
    frmsa511* f = Ouvrir();
    struct Cas {
        const char* nom;
        std::function<void()> modifier;
        std::array<int16_t, 7> drapeaux;
    };
    const Cas cas[] = {
        {"tout passe", [] {}, {0, 0, 0, 0, 0, 0, 0}},
        {"X+A juste sous 1,2 X2", [] { reglages7SA511.xMiseEnRouteAvalBT = 11.99; }, {0, -1, 0, 0, 0, 0, 0}},
        {"transformateurs aval proches", [] { xTransfoAval = 5; }, {0, 0, -1, -1, 0, 0, 0}},
        {"antipompage aval seul", [] { xTransfoAval = 8; }, {0, 0, 0, -1, 0, 0, 0}},
        {"antipompage amont seul", [] { xTransfoAmont = 6; }, {0, 0, 0, 0, 0, -1, 0}},
        {"amont trop court", [] { X1PB = 20; }, {0, 0, 0, 0, 0, 0, -1}},
        {"ligne longue", [] { X1PB = 20; ligneLongue = -1; }, {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        rapportImpedance = 1;
        xLigne = 10;
        xTransfoAval = 50;
        xTransfoAmont = 40;
        X1PB = 5;
        ligneLongue = 0;
        auto& r = reglages7SA511;
        r.xZones[2] = 10;
        r.xMiseEnRouteAvalBT = 12; // exactly 1.2 x X2: check 1 passes
        r.xMiseEnRouteAmontBT = 4;
        r.bandeAntipompageBT = 2;
        c.modifier();
        f->DiagnostiquerReglages();
        for (int i = 1; i <= 6; ++i) EXPECT_EQ(drapeauxDiagnostic[i], c.drapeaux[i]) << "slot " << i;
        EXPECT_NEAR(valeursDiagnostic[1], 12, 1e-12);
        EXPECT_NEAR(valeursDiagnostic[2], (0.8 * xTransfoAval + 0.9 * xLigne) / 1.15, 1e-9);
        EXPECT_EQ(valeursDiagnostic[3], valeursDiagnostic[2]);
        EXPECT_NEAR(valeursDiagnostic[5], 0.8 * xTransfoAmont / 1.15, 1e-9);
        EXPECT_NEAR(valeursDiagnostic[6], 1.3 * X1PB - 1.06 * xLigne, 1e-9);
    }
}

// The reactance the plant-link clearance is measured up to is X+A as this computation proposes it,
// in primary ohms, not the secondary value held before the chain.
TEST_F(Formulaire7SA511, LiaisonCentralePosteMesureJusquaXPlusAProposee)
{
    typeLiaison = 1;
    Pmax = 300;
    tensionSimpleMin = 130;
    reglages7SA511.xMiseEnRouteAvalBT = 0; // a new study
    Ouvrir();
    const double xc = std::clamp(1.25 * std::min(Xprim2 / K, 130.0), 0.1, 200.0) * K;
    const Complexe& p1 = pointsTransit[1];
    double attendu;
    if (1.1 / 0.9 * xc > std::fabs(std::sin(p1.argument)) * p1.module) {
        attendu = DegagementResistif(p1);
    } else {
        const double w = 1.5 * tensionSimpleMin * tensionSimpleMin / Pmax;
        attendu = (w + std::sqrt(w * w - xc * xc)) * 0.9 / 1.1;
    }
    EXPECT_NEAR(distancesTransitMaximal[1], attendu, 1e-9);
    EXPECT_NEAR(transitMinimal, std::min(distancesTransitMaximal[1], distancesTransitMaximal[2]), 1e-12);
    EXPECT_EQ(modeReport, 2);
    plateforme::Decharger<frmsa511>();
    QApplication::processEvents();

    // A failure inside the clearance still gives the study its load case back.
    rapportImpedance = 0;
    Charger<frmsa511>();
    EXPECT_TRUE(support::BoitesMessagesVues().contains(" erreur110"));
    EXPECT_EQ(modeReport, 2);
    EXPECT_NE(codeErreur, 0);
}

TEST_F(Formulaire7SA511, ValeurHorsDesLimitesDuLibelleRefuseeAuOK)
{
    // Typed with the keys, confirmed by a click on OK: outside the range of its label a value gets
    // one message naming the box, the setting stays and the form stays open; inside it is stored.
    reglerTout = 0;
    const auto& r = reglages7SA511;
    const std::function<double()> bande = [&] { return r.bandeAntipompageBT; };
    const std::function<double()> vitesse = [&] { return r.vitesseAntipompageBT; };
    const std::function<double()> duree = [&] { return static_cast<double>(r.dureeBlocageAntipompage); };
    const std::function<double()> phase = [&] { return r.courantMinimalPhase; };
    const std::function<double()> terre = [&] { return r.courantMinimalTerre; };
    struct Cas {
        plateforme::ZoneNumerique* frmsa511::*zone;
        QString tape, message; // no message: accepted
        std::function<double()> reglage;
        double attendu;
        int16_t page = 0;
        float secondaire = 1; // the CT's, A
    };
    const Cas cas[] = {
        {&frmsa511::txtdeltar, "60", QString::fromUtf8("ΔR : valeur supérieure à 50 (60)"), bande, 3},
        {&frmsa511::txtdeltar, "0,05", QString::fromUtf8("ΔR : valeur inférieure à 0,1 (0,05)"), bande, 3},
        {&frmsa511::txtdeltar, "12,5", "", bande, 12.5},
        {&frmsa511::txtderivr, "250", QString::fromUtf8("dR/dt : valeur supérieure à 200 (250)"), vitesse, 150},
        // Below 0, no value at all: refused in words that name the box.
        {&frmsa511::txtderivr, "-1", QString::fromUtf8("dR/dt : valeur négative (-1)"), vitesse, 150},
        {&frmsa511::txtact, "40", QString::fromUtf8("Durée de blocage de la protection : valeur supérieure à 32 (40)"), duree, 1},
        {&frmsa511::txtact, "0", QString::fromUtf8("Durée de blocage de la protection : valeur nulle (0)"), duree, 1},
        {&frmsa511::txtact, "32", "", duree, 32},
        // The minimum currents go up to 4 In, at the study's CT secondary.
        {&frmsa511::txtiph, "9999999999", QString::fromUtf8("Courant minimal de phase : valeur supérieure à 4 (9999999999)"),
         phase, 0.5, 1},
        {&frmsa511::txtie, "4,5", QString::fromUtf8("Courant minimal de terre : valeur supérieure à 4 (4,5)"), terre, 0.5, 1},
        {&frmsa511::txtiph, "4", "", phase, 4, 1},
        {&frmsa511::txtie, "20", "", terre, 20, 1, 5},
        {&frmsa511::txtiph, "21", QString::fromUtf8("Courant minimal de phase : valeur supérieure à 20 (21)"), phase, 0.5, 1, 5},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.tape.toStdString());
        reglages7SA511.bandeAntipompageBT = 3;
        reglages7SA511.vitesseAntipompageBT = 150;
        reglages7SA511.dureeBlocageAntipompage = 1;
        reglages7SA511.courantMinimalPhase = reglages7SA511.courantMinimalTerre = 0.5;
        courantSecondaireTC = c.secondaire;
        frmsa511* f = Ouvrir();
        support::Montrer(f);
        if (c.page != 0) support::Cliquer(f->TitreOnglet[c.page]);
        ASSERT_EQ(f->ongletCourant, c.page);
        plateforme::ZoneNumerique* z = f->*(c.zone);
        support::Focaliser(z);
        QTest::keyClick(z, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(z, c.tape);
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList()); // nothing said while typing
        QTest::mouseClick(f->Command1, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(support::BoitesMessagesVues(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
        // A refusal keeps the form open, as after Tab; the next click confirms what the box shows.
        EXPECT_EQ(EstChargee<frmsa511>(), !c.message.isEmpty());
        if (EstChargee<frmsa511>()) {
            QTest::mouseClick(f->Command1, Qt::LeftButton);
            QApplication::processEvents();
            EXPECT_EQ(support::BoitesMessagesVues(), QStringList());
        }
        EXPECT_FLOAT_EQ(c.reglage(), c.attendu);
        EXPECT_FALSE(EstChargee<frmsa511>());
        QApplication::processEvents();
    }
}

// A text that is no number typed in RA1 (a box whose only handler is its Change) is refused by the
// box's exit however the box is confirmed, by Tab, Return, Alt+O or a click on OK, in words under
// its name (its message box closed by a click on its OK), the box takes back its value and the form stays open;
// confirmed otherwise than by Tab, the box has the focus back, its text selected.
TEST_F(Formulaire7SA511, UnTexteQuiNEstPasUnNombreEstRefuseALaSortieDeLaCase)
{
    enum class Confirmation { Tab, Retour, AltO, ClicOK };
    const auto interception = plateforme::interceptionBoiteMessage;
    for (Confirmation c : {Confirmation::Tab, Confirmation::Retour, Confirmation::AltO, Confirmation::ClicOK}) {
        SCOPED_TRACE(int(c));
        PreparerEtude();
        reglerTout = 0;
        reglages7SA511.ra1BT = 30.06;
        frmsa511* f = Ouvrir();
        support::Montrer(f);
        support::Cliquer(f->TitreOnglet[1]);
        ASSERT_EQ(f->ongletCourant, 1);
        const double ra1 = reglages7SA511.ra1BT;
        const QString avant = f->txtra1->text();
        ASSERT_EQ(avant, "30,06");
        support::Taper(f->txtra1, "abc");
        support::BoitesMessagesVues();
        plateforme::interceptionBoiteMessage = nullptr; // the real box, which takes the activation
        support::CliquerAuProchainModal("OK");
        switch (c) {
        case Confirmation::Tab: QTest::keyClick(f->txtra1, Qt::Key_Tab); break;
        case Confirmation::Retour: QTest::keyClick(f->txtra1, Qt::Key_Return); break;
        case Confirmation::AltO: QTest::keyClick(f->txtra1, Qt::Key_O, Qt::AltModifier); break;
        case Confirmation::ClicOK: QTest::mouseClick(f->Command1, Qt::LeftButton); break;
        }
        support::AttendreClicsDesRaccourcis();
        plateforme::interceptionBoiteMessage = interception;
        EXPECT_TRUE(support::ReponsesEpuisees());
        support::OublierReponses();
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList{QString::fromUtf8("RA1 : valeur non numérique (abc)")});
        ASSERT_TRUE(EstChargee<frmsa511>());
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->txtra1->text(), avant);
        EXPECT_EQ(reglages7SA511.ra1BT, ra1);
        EXPECT_TRUE(support::AttendreActivation(f)); // in front again once the box has gone
        if (c != Confirmation::Tab) {
            EXPECT_EQ(QApplication::focusWidget(), f->txtra1);
            EXPECT_EQ(f->txtra1->selectedText(), avant);
        }
        plateforme::Decharger<frmsa511>();
        QApplication::processEvents();
    }
}
