#include "data/etat.h"
#include "line/controles.h"
#include "etude/etat_ligne.h"
#include "plateforme/ecran.h"
#include "plateforme/fenetres.h"
#include "plateforme/surface.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "plot/zonetransit.h"
#include "print/etat.h"
#include "relays/commun/etat.h"
#include "relays/rel100/etat.h"
#include "relays/rel100/frmrel100.h"
#include "relays/rel100/rapport_rel100.h"
#include "print/impression_test.h"
#include "etude/etat.h"
#include "dialogues/routines.h"
#include "support/support.h"
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>

using plateforme::Charger;
using plateforme::EstChargee;

namespace {

void PreparerEtude()
{
    reglagesREL100 = {};
    reglagesREL100.xZones[1] = 4; // a zero X1 is an error of the page chain
    rapportImpedance = 2;
    phiLigne = vb::DegresEnRadians(75);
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
    reglerTout = -1;
    questionOuverte = 0;
    codeErreur = 0;
}

QString HT(double v) { return plateforme::FormaterNombre(v, QStringLiteral("#0.##")); }

// A press and release of the left button on the control (its middle unless told).
void Cliquer(QWidget* w, Qt::KeyboardModifiers m = Qt::NoModifier, QPoint p = QPoint(-1, -1))
{
    if (p.x() < 0) p = w->rect().center();
    QMouseEvent appui(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, m);
    QApplication::sendEvent(w, &appui);
    QMouseEvent relache(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, m);
    QApplication::sendEvent(w, &relache);
    QApplication::processEvents();
}

using support::Touche;

// Focus on the box (its text selected), then the text typed key by key.
void Taper(plateforme::ZoneNumerique* z, const QString& texte)
{
    z->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    z->selectAll();
    for (QChar c : texte) Touche(z, c.toUpper().unicode(), Qt::NoModifier, QString(c));
}

class FormulaireREL100 : public ::testing::Test {
protected:
    void SetUp() override
    {
        PreparerEtude();
        support::BoitesMessagesVues();
    }
    void TearDown() override
    {
        if (EstChargee<frmREL100>()) plateforme::Decharger<frmREL100>();
        QApplication::processEvents();
        support::OublierReponses();
        reglerTout = 0;
        zoneTrace = nullptr;
    }
    // The form loaded (its load computes everything) and shown, as "Régler" shows it, without its
    // modal loop.
    frmREL100* Ouvrir(bool montrer = false)
    {
        frmREL100* f = Charger<frmREL100>();
        if (montrer) {
            support::Montrer(f);
        }
        support::BoitesMessagesVues();
        return f;
    }
};

} // namespace

TEST_F(FormulaireREL100, PropositionEnModeRecalculTotal)
{
    drapeauxDiagnostic.fill(7);
    frmREL100* f = Ouvrir();
    const auto& r = reglagesREL100;
    EXPECT_EQ(f->windowTitle(), QStringLiteral("MORVELINE [") + nomPoste + "]");
    EXPECT_EQ(f->ongletCourant, 0);
    EXPECT_TRUE(f->options[0]->isEnabled());
    EXPECT_FALSE(f->options[1]->isEnabled());
    EXPECT_EQ(modeReport, 0); // the study's case is back

    // Every value is what its box shows.
    EXPECT_EQ(f->txtx1->text(), QStringLiteral("8,00"));
    EXPECT_EQ(f->lblX1->text(), QStringLiteral("16,00"));
    EXPECT_EQ(f->txtx3->text(), QStringLiteral("18,75"));
    EXPECT_EQ(f->txtx4->text(), QStringLiteral("8,75"));
    EXPECT_EQ(f->txtkn1->text(), QStringLiteral("0,800"));
    EXPECT_EQ(f->txtio3->text(), QStringLiteral("20,000"));
    EXPECT_EQ(r.r1BT, vb::CDbl(f->txtr1->text()));
    EXPECT_NEAR(r.r1BT, transitMinimal / 2, 0.005); // no power-swing blocking: the whole clearance
    EXPECT_EQ(r.r1HT, 2 * r.r1BT);
    EXPECT_EQ(f->lblR1->text(), HT(r.r1HT));
    EXPECT_EQ(f->lblRN3->text(), HT(r.rn3HT));
    EXPECT_EQ(r.rapportRX, r.rn1BT / 8);
    EXPECT_EQ(f->lblRsurX->text(), plateforme::FormaterNombre(r.rapportRX, "#0.0"));
    EXPECT_EQ(f->lblxph_bt->text(), QStringLiteral("28,13"));
    EXPECT_EQ(f->lblxph_ht->text(), QStringLiteral("56,25"));
    EXPECT_EQ(f->chkPompage->isChecked(), false);
    EXPECT_EQ(r.parametreAntipompage, 1.0f);

    // A long line: reduced reach with acceleration, teleaction, single-phase tripping on zones 1 and 2.
    EXPECT_TRUE(f->chkTeleaction->isChecked());
    EXPECT_FALSE(f->panTeleaction->isHidden());
    EXPECT_TRUE(f->chkporteereduite->isChecked());
    EXPECT_FALSE(f->chkporteeetendue->isChecked());
    EXPECT_TRUE(f->panEtendue->isHidden());
    EXPECT_FALSE(f->chkVer1Zone->isChecked());
    EXPECT_TRUE(f->chkmono->isChecked());
    EXPECT_FALSE(f->panMono->isHidden());
    EXPECT_TRUE(f->chkZone12->isChecked());
    EXPECT_FALSE(f->chkzone1->isChecked());
    EXPECT_EQ(r.porteeReduite, -1);
    EXPECT_EQ(r.teleactionPresente, -1);
    EXPECT_EQ(r.monoAutorise, -1);
    EXPECT_EQ(r.monoZone1Seule, 0);
    for (int i = 57; i <= 62; ++i) EXPECT_NE(drapeauxDiagnostic[i], 7) << i;
    EXPECT_TRUE(f->txtInerr->isHidden());
}

TEST_F(FormulaireREL100, LigneCourteEtCourantSecondaire5)
{
    ligneLongue = 0;
    courantSecondaireTC = 5;
    frmREL100* f = Ouvrir();
    EXPECT_FALSE(f->txtInerr->isHidden());
    EXPECT_TRUE(f->chkporteeetendue->isChecked());
    EXPECT_FALSE(f->panEtendue->isHidden());
    EXPECT_EQ(reglagesREL100.porteeReduite, 0);
    EXPECT_EQ(f->txtx2->text(), QStringLiteral("15,00")); // proposed as for 1 A
}

TEST_F(FormulaireREL100, HorsRecalculLesBoitesMontrentLesReglages)
{
    reglerTout = 0;
    auto& r = reglagesREL100;
    r.r1BT = 12.346;
    r.rn1BT = 6;
    r.xZones = {0, 4, 9, 10, 2, 0};
    r.r3HT = 20;
    r.r3BT = 10;
    r.kn2 = 0.6667;
    r.temporisations[2] = 350;
    r.protectionAntipompee = -1;
    r.monoAutorise = 0;
    r.monoZone1Seule = -1;
    r.verrouillageZone1Independante = -1;
    pointsTransit[1].module = 123;
    frmREL100* f = Ouvrir();
    EXPECT_EQ(pointsTransit[1].module, 123); // no load area computed
    EXPECT_EQ(f->txtr1->text(), QStringLiteral("12,35"));
    EXPECT_EQ(r.r1BT, 12.35);
    EXPECT_EQ(r.r1HT, 24.7);
    EXPECT_EQ(f->lblR1->text(), QStringLiteral("24,7"));
    EXPECT_EQ(r.kn2, 0.667);
    EXPECT_EQ(f->txtt[2]->text(), QStringLiteral("350"));
    EXPECT_TRUE(f->chkPompage->isChecked());
    EXPECT_EQ(r.parametreAntipompage, 1.25f);
    EXPECT_EQ(reglerTout, 0); // ticking the box from the stored flag forces nothing
    EXPECT_FALSE(f->chkmono->isChecked());
    EXPECT_TRUE(f->panMono->isHidden());
    EXPECT_TRUE(f->chkzone1->isChecked());
    EXPECT_TRUE(f->chkVer1Zone->isChecked());
    EXPECT_EQ(r.monoZone1Seule, -1);
    // The phase selector, not stored, is derived again from X3 and R3.
    EXPECT_EQ(f->lblxph_bt->text(), QStringLiteral("15,00"));
    EXPECT_EQ(f->lblRph_ht->text(), plateforme::FormaterNombre(10 * 0.31 * 2 + 20 * 1.75, "#0.00"));
}

// A stored X3 and R3 with more decimals than their boxes show: the phase selector, derived again on
// opening, is computed from the boxes' values, on screen and in the report.
TEST_F(FormulaireREL100, SelecteurDePhaseCalculeDesValeursDesBoites)
{
    reglerTout = 0;
    auto& r = reglagesREL100;
    r.xZones = {0, 4, 9, 10.0049, 2, 0};
    r.r3BT = 10.0049;
    r.r3HT = 20.0098;
    frmREL100* f = Ouvrir();
    ASSERT_EQ(codeErreur, 0);
    EXPECT_EQ(r.xZones[3], vb::CDbl(f->txtx3->text()));
    EXPECT_EQ(r.r3BT, vb::CDbl(f->txtr3->text()));
    EXPECT_EQ(r.xSelecteurPhaseBT, 15);
    EXPECT_EQ(f->lblxph_bt->text(), QStringLiteral("15,00"));
    EXPECT_EQ(f->lblxph_ht->text(), QStringLiteral("30,00"));
    EXPECT_EQ(f->lblRph_ht->text(), plateforme::FormaterNombre(10 * 0.31 * 2 + 20 * 1.75, "#0.00"));

    ImpressionSeule impression;
    const QString t = impression.ImprimerRapport(&ImprimerReglagesREL100);
    const QString o = QStringLiteral(" \u2126/ph.");
    EXPECT_EQ(impression.Ligne(t, "Limite reactive du selecteur"),
              QStringLiteral("Limite reactive du selecteur de phase 15") + o + " 30" + o);
    EXPECT_EQ(impression.Ligne(t, "Limite resistive du selecteur"),
              QStringLiteral("Limite resistive du selecteur de phase 20,60") + o + " 41,20" + o);
}

TEST_F(FormulaireREL100, SaisieLueAuChangementDePage)
{
    reglerTout = 0;
    reglagesREL100.xZones = {0, 4, 9, 10, 2, 0};
    frmREL100* f = Ouvrir(true);
    Cliquer(f->TitreOnglet[1]);
    ASSERT_EQ(f->ongletCourant, 1);
    Taper(f->txtr1, QStringLiteral("12,346"));
    EXPECT_EQ(f->lblR1->text(), QStringLiteral("24,70")); // the box's value at its pattern, "##0.00"
    Taper(f->txtrn1, QStringLiteral("10"));
    EXPECT_EQ(f->lblRsurX->text(), QStringLiteral("2,5"));
    Cliquer(f->TitreOnglet[2]);
    EXPECT_EQ(f->ongletCourant, 2);
    EXPECT_EQ(reglagesREL100.r1BT, 12.35);
    EXPECT_EQ(f->lblR1->text(), QStringLiteral("24,7"));
    EXPECT_EQ(reglagesREL100.rapportRX, 2.5);
}

TEST_F(FormulaireREL100, TemporisationBorneeEnQuittantLaBoite)
{
    reglerTout = 0;
    reglagesREL100.temporisations[2] = 300;
    reglagesREL100.xZones[1] = 4;
    frmREL100* f = Ouvrir(true);
    Cliquer(f->TitreOnglet[2]);
    struct Cas {
        const char* tape;
        const char* montre;
        int32_t garde;
    };
    // A delay below 0 is refused in words: the box takes back the delay it held.
    for (const Cas& c : {Cas{"20000", "10000", 10000}, Cas{"-5", "10000", 10000}, Cas{"250", "250", 250},
                         Cas{"abc", "250", 250}, Cas{"99999999999", "10000", 10000}}) {
        Taper(f->txtt[2], QString::fromLatin1(c.tape));
        f->txtt[3]->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(f->txtt[2]->text(), QString::fromLatin1(c.montre)) << c.tape;
        EXPECT_EQ(reglagesREL100.temporisations[2], c.garde) << c.tape;
    }
}

TEST_F(FormulaireREL100, TouchesDesOngletsApresUnClicAvecAlt)
{
    reglerTout = 0;
    frmREL100* f = Ouvrir(true);
    Touche(f, Qt::Key_Z, Qt::ShiftModifier, "Z");
    EXPECT_EQ(f->ongletCourant, 0); // no Alt-click yet
    support::Cliquer(f, Qt::AltModifier, QPoint(3, 3));
    EXPECT_EQ(f->clicAvecAlt, -1);
    Touche(f, Qt::Key_Z, Qt::NoModifier, "z");
    EXPECT_EQ(f->ongletCourant, 0); // "z" does nothing
    Touche(f, Qt::Key_Z, Qt::ShiftModifier, "Z");
    EXPECT_EQ(f->ongletCourant, 1);
    Touche(f, Qt::Key_D, Qt::ShiftModifier, "D");
    EXPECT_EQ(f->ongletCourant, 4);
    Touche(f, Qt::Key_A, Qt::ShiftModifier, "A");
    EXPECT_EQ(f->ongletCourant, 3);
    support::Cliquer(f, Qt::AltModifier | Qt::ShiftModifier, QPoint(3, 3));
    EXPECT_EQ(f->clicAvecAlt, 0);
    Touche(f, Qt::Key_M, Qt::ShiftModifier, "M");
    EXPECT_EQ(f->ongletCourant, 3);
}

TEST_F(FormulaireREL100, QuestionAvantDeRevenirAGaucheEnRecalcul)
{
    frmREL100* f = Ouvrir(true);
    Cliquer(f->TitreOnglet[3]);
    EXPECT_EQ(f->ongletCourant, 3);
    EXPECT_TRUE(support::ReponsesEpuisees()); // going right asks nothing
    support::RepondreAuProchainModal("&Annuler");
    Cliquer(f->TitreOnglet[1]);
    EXPECT_EQ(f->ongletCourant, 3);
    EXPECT_TRUE(f->options[3]->isEnabled());
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(questionOuverte, 0);
    support::RepondreAuProchainModal("&Continuer");
    Cliquer(f->TitreOnglet[1]);
    EXPECT_EQ(f->ongletCourant, 1);
    EXPECT_FALSE(f->options[3]->isEnabled());
}

TEST_F(FormulaireREL100, OKRecadreEnRecalculEtDechargeToujours)
{
    plateforme::ZoneImage image;
    image.resize(500, 500);
    zoneTrace = &image;
    image.DefinirEchelle(-100, 100, 200, -200);
    rapportImpedance = 1;
    frmREL100* f = Ouvrir(true);
    f->txtr3->setText("10");
    f->txtr4->setText("5");
    f->txtx3->setText("20");
    f->txtx4->setText("5");
    donneesModifiees = 0;
    Cliquer(f->Command1);
    // 1.5 x R4 < 1.5 x R3: e = 15, then 1.2 x X3 = 24.
    EXPECT_NEAR(image.ScaleLeft(), -24, 1e-9);
    EXPECT_NEAR(image.ScaleTop(), 24, 1e-9);
    EXPECT_NEAR(image.ScaleWidth(), 48, 1e-9);
    EXPECT_NEAR(image.ScaleHeight(), -48, 1e-9);
    EXPECT_EQ(donneesModifiees, -1);
    EXPECT_FALSE(EstChargee<frmREL100>());
    QApplication::processEvents();

    f = Ouvrir(true);
    f->txtx3->setText("900");
    Cliquer(f->Command1);
    EXPECT_NEAR(image.ScaleLeft(), -1000, 1e-9);
    QApplication::processEvents();

    // Outside recalculate-all mode the view stays and nothing is marked modified.
    reglerTout = 0;
    donneesModifiees = 0;
    f = Ouvrir(true);
    f->txtx3->setText("30");
    Cliquer(f->Command1);
    EXPECT_NEAR(image.ScaleLeft(), -1000, 1e-9);
    EXPECT_EQ(reglagesREL100.xZones[3], 30);
    EXPECT_EQ(donneesModifiees, 0);
    EXPECT_FALSE(EstChargee<frmREL100>());
}

TEST_F(FormulaireREL100, CocherAntipompageRelanceLaProposition)
{
    reglerTout = 0;
    frmREL100* f = Ouvrir(true);
    Cliquer(f->chkPompage);
    EXPECT_EQ(reglerTout, -1);
    const auto& r = reglagesREL100;
    EXPECT_EQ(r.protectionAntipompee, -1);
    EXPECT_EQ(r.parametreAntipompage, 1.25f);
    EXPECT_NEAR(r.r2BT, transitMinimal / 1.25 / 2, 0.005);
    EXPECT_EQ(f->txtx2->text(), QStringLiteral("15,00"));
}

TEST_F(FormulaireREL100, X1NulArreteLaChaineAvecErreur378)
{
    reglerTout = 0;
    reglagesREL100.xZones = {0, 4, 9, 10, 2, 0};
    reglagesREL100.temporisations[1] = 40;
    reglagesREL100.rn1BT = 5;
    frmREL100* f = Ouvrir(true);
    Cliquer(f->TitreOnglet[1]);
    // Typed, a zero reach is refused in words before any computation.
    Taper(f->txtx1, QStringLiteral("0"));
    Cliquer(f->TitreOnglet[2]);
    EXPECT_EQ(support::BoitesMessagesVues(),
              QStringList{QString::fromUtf8("Réactance de première zone (X1) : valeur nulle (0)")});
    EXPECT_EQ(f->txtx1->text(), QStringLiteral("4,00"));
    EXPECT_EQ(reglagesREL100.xZones[1], 4);
    Cliquer(f->TitreOnglet[1]);
    // One the program put there (a stored zero) stops the chain with the relay's own error.
    f->txtx1->setText("0");
    f->txtt[1]->setText("77");
    drapeauxDiagnostic.fill(7);
    Cliquer(f->TitreOnglet[2]);
    EXPECT_TRUE(support::BoitesMessagesVues().contains(" erreur378"));
    EXPECT_EQ(f->ongletCourant, 2); // the page changes all the same
    EXPECT_EQ(reglagesREL100.xZones[1], 4); // nothing read
    EXPECT_EQ(reglagesREL100.temporisations[1], 40);
    EXPECT_EQ(drapeauxDiagnostic[57], 7);
    EXPECT_NE(f->lblRsurX->text(), QString()); // the program goes on
    codeErreur = 0;
}

TEST_F(FormulaireREL100, ValeurQuiDebordeEnHTRefuseeCommeUneFauteDeFrappe)
{
    // 1e308 is a Double, but not once multiplied by rapportImpedance: refused in words under the
    // setting's name, the box takes back its value and the settings stay as they were, whichever
    // way the page is left.
    const auto horsLimites = [](plateforme::ZoneNumerique* z) {
        return QStringList{ligne::NomDomaine(z) + QStringLiteral(" : valeur hors limites (1e308)")};
    };
    reglerTout = 0;
    reglagesREL100.xZones = {0, 4, 9, 10, 2, 0};
    reglagesREL100.r1BT = 7;
    reglagesREL100.r3BT = 8;
    reglagesREL100.temporisations[1] = 40;
    frmREL100* f = Ouvrir(true);
    Cliquer(f->TitreOnglet[1]);
    Taper(f->txtr1, QStringLiteral("1e308"));
    f->txtt[1]->setText("77");
    Cliquer(f->TitreOnglet[2]);
    EXPECT_EQ(support::BoitesMessagesVues(), horsLimites(f->txtr1));
    EXPECT_EQ(reglagesREL100.r1BT, 7);
    EXPECT_EQ(f->txtr1->text(), QStringLiteral("7,00"));
    EXPECT_EQ(codeErreur, 0);

    Cliquer(f->TitreOnglet[0]);
    Taper(f->txtx3, QStringLiteral("1e308"));
    support::BoitesMessagesVues();
    const QStringList refusX3 = horsLimites(f->txtx3);
    Cliquer(f->Command1);
    EXPECT_EQ(support::BoitesMessagesVues(), refusX3);
    EXPECT_EQ(reglagesREL100.xZones[3], 10);
    for (double v : {reglagesREL100.r1HT, reglagesREL100.r3HT, reglagesREL100.xZones[3]}) EXPECT_TRUE(std::isfinite(v));
    EXPECT_EQ(codeErreur, 0);
}

TEST_F(FormulaireREL100, ValeurQuiDebordeRefuseeDesLaTabulation)
{
    // Said when the box is left, not at OK: the HT label never shows the 300 digits.
    reglerTout = 0;
    reglagesREL100.xZones = {0, 4.27, 9, 10, 2, 0};
    frmREL100* f = Ouvrir(true);
    Cliquer(f->TitreOnglet[1]);
    const QString ht = f->lblX1->text();
    support::BoitesMessagesVues();
    Taper(f->txtx1, QStringLiteral("1e308"));
    support::Touche(f->txtx1, Qt::Key_Tab, Qt::NoModifier, QString());
    QApplication::processEvents();
    EXPECT_EQ(support::BoitesMessagesVues(),
              QStringList{ligne::NomDomaine(f->txtx1) + QStringLiteral(" : valeur hors limites (1e308)")});
    EXPECT_EQ(f->txtx1->text(), QStringLiteral("4,27"));
    EXPECT_EQ(f->lblX1->text(), ht);
    Cliquer(f->Command1);
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList());
    EXPECT_EQ(reglagesREL100.xZones[1], 4.27);
}

TEST_F(FormulaireREL100, LiaisonCentralePoste)
{
    // Outside recalculate-all mode stored settings are computed, and every page change warns, the
    // initialisation's included; closing the warning does not start the initialisation again.
    reglerTout = 0;
    typeLiaison = 2;
    reglagesREL100.xZones = {0, 4, 9, 10, 2, 0};
    support::RepondreAuProchainModal("OK");
    frmREL100* f = Charger<frmREL100>();
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(texteMessage,
              QStringLiteral("Attention, le cas des liaisons centrale-poste n'est pas traite pour la REL 100."));
    EXPECT_EQ(titreMessage, QStringLiteral("MORVELINE : Attention"));
    // Shown modally, as "Régler" shows it: the warning's closing activates the form again, which
    // must not initialise it (and warn) once more.
    support::RepondreAuProchainModal("OK"); // the showing's own initialisation warns
    f->show();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(support::ReponsesEpuisees());
    plateforme::PileModale().push_back(f);
    support::RepondreAuxProchainsModaux({"OK", "OK"});
    f->ChangerOnglet(2);
    EXPECT_EQ(f->ongletCourant, 2);
    EXPECT_FALSE(support::ReponsesEpuisees()); // one warning only
    plateforme::PileModale().clear();
    support::OublierReponses();
    plateforme::Decharger<frmREL100>();
    QApplication::processEvents();

    // In recalculate-all mode there is no proposal, said in words; the form hides, and the working
    // settings stay as they were.
    reglerTout = -1;
    reglagesREL100.r1BT = 3.5;
    reglagesREL100.xZones[1] = 4;
    support::BoitesMessagesVues();
    support::RepondreAuProchainModal("OK");
    f = Charger<frmREL100>();
    EXPECT_EQ(support::BoitesMessagesVues(),
              QStringList{QString::fromUtf8("Attention, le cas des liaisons centrale-poste n'est pas traite pour la "
                                            "REL 100 : aucun réglage n'est proposé.")});
    EXPECT_EQ(codeErreur, 20);
    EXPECT_TRUE(f->isHidden());
    EXPECT_EQ(reglagesREL100.r1BT, 3.5);
    EXPECT_EQ(reglagesREL100.xZones[1], 4);
    codeErreur = 0;
}

// A value refused at its exit, its message closed by a click on its OK: X2 -5 left by Tab, KN1
// -0,4 left by a click into RN2. The refused box has the focus back, its text selected, so that
// the correction typed next (14,66 for X2, 0,6 for KN1) is its own, never the next box's: OK stores
// the settings the same correction typed with no refusal stores.
TEST_F(FormulaireREL100, LaCorrectionApresUnRefusVaDansLaCaseRefusee)
{
    const auto interception = plateforme::interceptionBoiteMessage;
    struct Cas {
        const char* nom;
        plateforme::ZoneNumerique* frmREL100::*zone;
        const char* refuse;
        plateforme::ZoneNumerique* frmREL100::*clic; // the box clicked to leave it; Tab when none
        const char* correction;
    };
    const Cas cas[] = {{"X2 puis Tab", &frmREL100::txtx2, "-5", nullptr, "14,66"},
                       {"KN1 puis clic dans RN2", &frmREL100::txtkn1, "-0,4", &frmREL100::txtrn2, "0,6"}};
    const auto enregistrer = [&](const Cas& c, bool refus) {
        PreparerEtude();
        frmREL100* f = Ouvrir(true);
        EXPECT_TRUE(QTest::qWaitForWindowActive(f)); // a window manager gives it the keyboard
        reglerTout = 0;
        support::Cliquer(f->TitreOnglet[1]);
        plateforme::ZoneNumerique* z = f->*c.zone;
        EXPECT_TRUE(z->isVisible());
        if (refus) {
            support::Taper(z, c.refuse);
            support::BoitesMessagesVues();
            plateforme::interceptionBoiteMessage = nullptr; // the real box, closed by a click
            support::CliquerAuProchainModal("OK");
            if (c.clic) support::Cliquer(f->*c.clic);
            else QTest::keyClick(z, Qt::Key_Tab);
            QApplication::processEvents();
            plateforme::interceptionBoiteMessage = interception;
            EXPECT_TRUE(support::ReponsesEpuisees());
            support::OublierReponses();
            EXPECT_EQ(support::BoitesMessagesVues().size(), 1);
            EXPECT_TRUE(support::AttendreActivation(f)); // in front again once the box has gone
            EXPECT_EQ(QApplication::focusWidget(), z);
            EXPECT_EQ(z->selectedText(), z->text());
            QTest::keyClicks(support::Focalise(), c.correction);
        } else {
            support::Taper(z, c.correction);
        }
        const QPointer<frmREL100> forme(f);
        support::Cliquer(f->Command1);
        EXPECT_TRUE(!forme || !forme->isVisible()); // closed, and maybe deleted already
        const ReglagesREL100 r = reglagesREL100;
        if (EstChargee<frmREL100>()) plateforme::Decharger<frmREL100>();
        QApplication::processEvents();
        return r;
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const ReglagesREL100 sans = enregistrer(c, false);
        const ReglagesREL100 apres = enregistrer(c, true);
        EXPECT_TRUE(apres == sans) << "X2 " << apres.xZones[2] << "/" << sans.xZones[2] << " KN1 " << apres.kn1
                                   << "/" << sans.kn1 << " RN2 " << apres.rn2BT << "/" << sans.rn2BT;
    }
    EXPECT_DOUBLE_EQ(reglagesREL100.kn1, 0.6);
}
