/*
 * Drives the PDS settings form as a user would, by typing, moving the focus and clicking, then
 * compares its boxes with the global reglagesPDS. A typed value is handled when the focus leaves
 * its box: it is refused with a message, or limited, stored and carried to the boxes derived from
 * it. Changing page can compute pages again and, in recalculate-all mode, going left asks first.
 * The form, the messages, the queued replies and the settings are shared state, so the fixture
 * prepares them before a test and clears up after it.
 */
#include "etude/etat_ligne.h"
#include "plateforme/ecran.h"
#include "plateforme/fenetres.h"
#include "plateforme/surface.h"
#include "plateforme/vb.h"
#include "plot/etat.h"
#include "relays/commun/valeurs.h"
#include "relays/pds/etat.h"
#include "relays/pds/etude_pds.h"
#include "relays/pds/frmpds.h"
#include "etude/etat.h"
#include "dialogues/routines.h"
#include "support/support.h"
#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using plateforme::Charger;
using plateforme::EstChargee;
using plateforme::ZoneNumerique;

namespace {

// Tests call Montrer first, bring up the page that holds the box, then use Saisir or Cliquer. The
// base settings give 2 ohm HT per ohm BT, with X1 12, X2 18 and X3 27 ohm BT.
class FormulairePDS : public ::testing::Test {
protected:
    void SetUp() override
    {
        etudepds::Preparer();
        // Reading the messages also empties their list, so that a test sees just those its own
        // input causes.
        support::BoitesMessagesVues();
    }
    void TearDown() override
    {
        // A reply queued for a dialog that did not open would otherwise answer one in the next
        // test.
        support::OublierReponses();
        if (EstChargee<frmPDS>()) plateforme::Decharger<frmPDS>();
        QApplication::processEvents();
        // The test of OK points this global at an image on its own stack, which no longer exists
        // once that test ends.
        zoneTrace = nullptr;
    }
    // The form shown as "Régler" shows it, without its modal loop.
    frmPDS* Montrer()
    {
        frmPDS* f = Charger<frmPDS>();
        support::Montrer(f);
        support::BoitesMessagesVues();
        return f;
    }
    // Types into a box as the user does, then moves the focus on.
    void Saisir(ZoneNumerique* zone, const QString& texte, QWidget* suivant)
    {
        // The box needs the real focus: its value is taken when the focus leaves it, so setting
        // the text alone would not run the checks.
        zone->setFocus(Qt::TabFocusReason);
        plateforme::PatienterEvenements();
        // A box on a hidden page cannot take the focus. ASSERT only leaves this helper: the
        // calling test goes on, already marked as failed.
        ASSERT_EQ(QApplication::focusWidget(), zone) << "the box is not on the page shown";
        // Typing replaces the selection, so the old value does not mix with the new one.
        zone->selectAll();
        support::TaperALaSuite(texte, zone);
        suivant->setFocus(Qt::TabFocusReason);
        plateforme::PatienterEvenements();
    }
    // A click on the box or the button of an option or check box, as on its caption.
    static void Cliquer(QAbstractButton* bouton)
    {
        // Aims 6 pixels from the left edge, at mid-height, where the box or the button is drawn,
        // whatever the length of the caption.
        support::Cliquer(bouton, Qt::NoModifier, QPoint(6, bouton->height() / 2));
    }
};

} // namespace

TEST_F(FormulairePDS, PremiereZoneSaisieSuitLeModeleDuRelais)
{
    frmPDS* f = Montrer();
    const auto& r = reglagesPDS;
    ASSERT_EQ(f->ongletCourant, 0);
    // At 10 or more, C is 5 and X = 55 / 5 = 11, which is limited to 10. X1 is then rebuilt as 5 x
    // 10 = 50 ohm BT, or 100 HT.
    Saisir(f->txtX1_bt, "55", f->txtX2_bt);
    EXPECT_EQ(r.parametreC, 5);
    EXPECT_EQ(f->txtX->text(), "10,0000");
    EXPECT_EQ(f->txtX1_bt->text(), "50,00");
    EXPECT_EQ(f->txtX1_HT->text(), "100,00");
    // K2 and K3 are X2 and X3 over the new X1, as a reopening derives them: 18 / 50 and 27 / 50,
    // both clamped to 1, so that X2 and X3 follow X1.
    EXPECT_EQ(f->txtK2->text(), "1,00");
    EXPECT_EQ(f->txtX2_bt->text(), "50,00");
    EXPECT_EQ(f->txtx3_bt->text(), "50,00");
    // A reach below 0 is refused in words: the zone stays as it was.
    support::BoitesMessagesVues();
    Saisir(f->txtX1_bt, "-3", f->txtX2_bt);
    EXPECT_EQ(support::BoitesMessagesVues(),
              QStringList{QString::fromUtf8("Réactance de la première zone (X1) : valeur négative (-3)")});
    EXPECT_EQ(r.parametreC, 5);
    EXPECT_EQ(f->txtX1_bt->text(), "50,00");
    // Just under the change of C at 10: C returns to 1 and X equals the reach itself.
    Saisir(f->txtX1_bt, "9,99", f->txtX2_bt);
    EXPECT_EQ(f->txtC->text(), "1");
    EXPECT_EQ(f->txtX->text(), "9,9900");
}

TEST_F(FormulairePDS, ZonesDeuxTroisEtAmontSaisies)
{
    frmPDS* f = Montrer();
    const auto& r = reglagesPDS;
    // X1 is 12 ohm BT (24 HT).
    Saisir(f->txtX2_bt, "100", f->txtx3_bt);
    EXPECT_EQ(r.parametreK2, 5);
    EXPECT_EQ(f->txtX2_bt->text(), "60,00");
    EXPECT_EQ(f->txtK2->text(), "5,00");
    // The lower limit: K3 = 6 / 12 = 0.5 is raised to 1, which brings X3 to X1, 12 ohm BT or 24
    // HT.
    Saisir(f->txtx3_bt, "6", f->txtX4_bt);
    EXPECT_EQ(r.parametreK3, 1);
    EXPECT_EQ(f->txtX3_HT->text(), "24,00");
    // X4 has no factor on X1: the reach itself is limited, to 30 ohm BT.
    Saisir(f->txtX4_bt, "45", f->txtX1_bt);
    EXPECT_EQ(f->txtX4_bt->text(), "30,00");
    EXPECT_EQ(f->txtX4_HT->text(), "60,00");
    EXPECT_EQ(f->txtX4->text(), "30,00");
}

TEST_F(FormulairePDS, SaisieSansNombreOuSurPremiereZoneNulleGardeLesReglages)
{
    frmPDS* f = Montrer();
    const ReglagesPDS avant = reglagesPDS;
    Saisir(f->txtX2_bt, "abc", f->txtx3_bt);
    EXPECT_EQ(f->txtX2_bt->text(), "18,00");
    EXPECT_EQ(reglagesPDS.reactancesZonesBTHT[2].ht, avant.reactancesZonesBTHT[2].ht);
    f->ChangerOnglet(3);
    Saisir(f->txtt1, "x", f->txtt2r);
    EXPECT_EQ(f->txtt1->text(), "0");
    // Both refusals are read together, in the order they were typed. The list is then empty for
    // the check on a null X1.
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList({QString::fromUtf8("Réactance de la deuxième zone (X2) : valeur non numérique (abc)"),
                                                        QString::fromUtf8("Temporisation de premier stade : valeur non numérique (x)")}));

    // With X1 HT at 0, K2 cannot be derived: X2 stays as it was.
    reglerTout = 0;
    f->ChangerOnglet(0);
    // Written straight into the settings, after the page change, so that no box handler corrects
    // the 0 before X2 is typed.
    reglagesPDS.reactancesZonesBTHT[1].ht = 0;
    Saisir(f->txtX2_bt, "20", f->txtx3_bt);
    EXPECT_EQ(f->txtX2_bt->text(), "18,00");
    EXPECT_NEAR(reglagesPDS.parametreK2, 1.5, 1e-12);
    EXPECT_TRUE(support::BoitesMessagesVues().isEmpty());
}

TEST_F(FormulairePDS, RdSaisiBorneAvantSesValeursDerivees)
{
    frmPDS* f = Montrer();
    const auto& r = reglagesPDS;
    const double amont = r.reactancesZonesBTHT[4].bt;
    f->ChangerOnglet(1);
    // The limit of 80 applies before anything is derived: Rd HT is 80 x 2 = 160 and R/X is 80 /
    // 12, not 100 / 12.
    Saisir(f->txtRd_bt, "100", f->txtko);
    EXPECT_EQ(f->txtRd_bt->text(), "80");
    EXPECT_EQ(r.resistanceDesireeHT, 160);
    EXPECT_EQ(f->txtRd_HT->text(), "160,00");
    EXPECT_EQ(f->txtrd->text(), "80,00");
    EXPECT_NEAR(r.rapportRX, 80 / 12.0, 1e-9);
    EXPECT_EQ(r.reactancesZonesBTHT[4].bt, amont); // a typed Rd does not raise X4 to Rd / 4
    // Guards the line above: if X4 already stood at 80 / 4 = 20, that check would prove nothing.
    EXPECT_NE(amont, 20);
    Saisir(f->txtko, "0,1", f->txtteta);
    EXPECT_EQ(f->txtko->text(), "0,200");
    EXPECT_EQ(f->txtpKo->text(), "0,20");
    Saisir(f->txtteta, "88", f->txtko);
    EXPECT_EQ(f->txtteta->text(), "85");
    EXPECT_EQ(f->txtPTETA->text(), "85");
}

TEST_F(FormulairePDS, TempsSaisis)
{
    frmPDS* f = Montrer();
    f->ChangerOnglet(3);
    Saisir(f->txtt1, "1000", f->txtt2r);
    EXPECT_EQ(f->txtt1->text(), "999");
    EXPECT_EQ(f->txtTA->text(), "999");
    Saisir(f->txtt2r, "5", f->txtt3);
    EXPECT_EQ(f->txtTB->text(), "005");
    // 1495 is rounded to 1500, and the relay's own value is a fifth of it, 300.
    Saisir(f->txtt3, "1495", f->txtt1);
    EXPECT_EQ(f->txtt3->text(), "1500");
    EXPECT_EQ(f->txtTD->text(), "300");
    // Computing the page again must keep the typed times and not put a proposal in their place.
    f->CalculerOnglet(3);
    EXPECT_EQ(reglagesPDS.t1Desire, 999);
    EXPECT_EQ(reglagesPDS.t3Desire, 1500);
}

TEST_F(FormulairePDS, RetourAGaucheEnModeRecalculDemande)
{
    frmPDS* f = Montrer();
    support::Cliquer(f->TitreOnglet[2]);
    ASSERT_EQ(f->ongletCourant, 2);
    EXPECT_FALSE(f->options[0]->isEnabled());
    // The computation replaces this 1, so a changed flag proves that page 2 was computed even
    // though the move is then cancelled.
    drapeauxDiagnostic[22] = 1; // page 2 is computed before the question
    // Queued before the click, because the question is modal and the click does not return until
    // it is answered.
    support::RepondreAuProchainModal("&Annuler");
    support::Cliquer(f->TitreOnglet[0]);
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(f->ongletCourant, 2);
    EXPECT_NE(drapeauxDiagnostic[22], 1);
    EXPECT_EQ(texteMessage, QStringLiteral("Attention, en mode \"retour\"\r\nla selection d'un onglet plus a gauche "
                                           "provoquera le recalcul de tous les onglets de droite."));
    support::RepondreAuProchainModal("&Continuer");
    support::Cliquer(f->TitreOnglet[0]);
    EXPECT_EQ(f->ongletCourant, 0);
    EXPECT_TRUE(f->options[0]->isEnabled());
    EXPECT_EQ(questionOuverte, 0);

    // Outside recalculate-all mode, nothing is asked.
    reglerTout = 0;
    support::Cliquer(f->TitreOnglet[3]);
    support::Cliquer(f->TitreOnglet[1]);
    EXPECT_EQ(f->ongletCourant, 1);
}

TEST_F(FormulairePDS, AntipompageEtTeleaction)
{
    frmPDS* f = Montrer();
    f->ChangerOnglet(1);
    Cliquer(f->chkdelta[12]);
    EXPECT_EQ(reglagesPDS.deltaAntipompage, 12);
    EXPECT_EQ(f->chkdelta[12]->text(), "12");
    EXPECT_EQ(f->chkdelta[6]->text(), "");

    f->ChangerOnglet(2);
    EXPECT_TRUE(f->frmTeleaction->isHidden());
    Cliquer(f->chkTeleaction);
    EXPECT_FALSE(f->frmTeleaction->isHidden());
    EXPECT_EQ(reglagesPDS.teleactionPresente, -1);
    Cliquer(f->chkVerrouillage);
    Cliquer(f->chkDoublee);
    support::Cliquer(f->TitreOnglet[2]); // the page shown: computed again, nothing asked
    EXPECT_EQ(reglagesPDS.teleactionVerrouillage, -1);
    // Locking and acceleration exclude each other: ticking the first has cleared the second.
    EXPECT_EQ(reglagesPDS.teleactionAcceleration, 0);
    EXPECT_EQ(reglagesPDS.teleactionDoublee, -1);
    EXPECT_EQ(f->ongletCourant, 2);
    Cliquer(f->chkTeleaction);
    EXPECT_TRUE(f->frmTeleaction->isHidden());

    // Leaving page 1 in recalculate-all mode proposes the teleaction again: none.
    Cliquer(f->chkTeleaction);
    support::RepondreAuProchainModal("&Continuer");
    f->ChangerOnglet(1);
    f->ChangerOnglet(2);
    EXPECT_FALSE(f->chkTeleaction->isChecked());
    EXPECT_TRUE(f->frmTeleaction->isHidden());
    EXPECT_EQ(reglagesPDS.teleactionAcceleration, -1);
    EXPECT_TRUE(f->chkAcceleration->isChecked());
}

TEST_F(FormulairePDS, AvertissementCourantSecondaire)
{
    // Set before the form is shown, as loading it runs the check. The warning does not stop the
    // computation: there is no error code and Rd still gets a value.
    courantSecondaireTC = 5;
    frmPDS* f = Montrer();
    EXPECT_FALSE(f->txtInerr->isHidden());
    EXPECT_EQ(codeErreur, 0);
    EXPECT_GT(reglagesPDS.resistanceDesireeHT, 0);
}

TEST_F(FormulairePDS, OKGardeLesReglagesConfirmesEtRecadre)
{
    plateforme::ZoneImage image;
    image.resize(400, 400);
    image.DefinirEchelle(-50, 50, 100, -100);
    zoneTrace = &image;
    frmPDS* f = Montrer();
    // K2 = 20 / 12 = 1.67 and K3 = 50 / 12 = 4.17 lie within their limits, so both reaches are
    // kept as typed.
    Saisir(f->txtX2_bt, "20", f->txtx3_bt);
    Saisir(f->txtx3_bt, "50", f->txtX4_bt);
    donneesModifiees = 0;
    support::Cliquer(f->Command1);
    const auto& r = reglagesPDS;
    EXPECT_TRUE(f->isHidden());
    EXPECT_NEAR(r.reactancesZonesBTHT[2].bt, 20, 1e-9); // not proposed again
    EXPECT_NEAR(r.reactancesZonesBTHT[3].ht, 100, 1e-9);
    // The half-width is the largest of three spans, the first being 1.2 x X3 = 1.2 x 100 = 120.
    // The view is a square centred on the origin, and its negative height makes X grow upwards.
    const double b = std::max({120.0, r.resistanceDesireeHT * 1.5 / 1.7, 1.2 * r.reactancesZonesBTHT[4].ht});
    EXPECT_NEAR(image.ScaleLeft(), -b, 1e-9);
    EXPECT_NEAR(image.ScaleTop(), b, 1e-9);
    EXPECT_NEAR(image.ScaleWidth(), 2 * b, 1e-9);
    EXPECT_NEAR(image.ScaleHeight(), -2 * b, 1e-9);
    EXPECT_EQ(donneesModifiees, -1);

    // Reaches above 1000 ohm HT: the span stops at 1000.
    f = Montrer();
    // Changed behind the form's back, so that no box limits it: 1.2 x 2000 = 2400 goes past the
    // 1000 limit.
    reglagesPDS.reactancesZonesBTHT[3].ht = 2000;
    support::Cliquer(f->Command1);
    EXPECT_NEAR(image.ScaleLeft(), -1000, 1e-9);

    // Outside recalculate-all mode: hidden, the view and the modified flag stay.
    reglerTout = 0;
    donneesModifiees = 0;
    image.DefinirEchelle(-50, 50, 100, -100);
    f = Montrer();
    support::Cliquer(f->Command1);
    EXPECT_TRUE(f->isHidden());
    EXPECT_NEAR(image.ScaleLeft(), -50, 1e-9);
    EXPECT_EQ(donneesModifiees, 0);
}
