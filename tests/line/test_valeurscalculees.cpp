/*
 * Checks the two dialogs that show the computed values, frmValeurs for two ends and
 * frmvaleurtroisbouts for three. Globals are set first because the dialog takes its texts from
 * them when loaded; the checks then read the labels, the button and whether the window is still
 * loaded. In the three-ended dialog, edited values reach the globals only when stored, either by
 * the button or by the answer given on closing.
 */
#include "line/frmvaleurs.h"
#include "line/frmvaleurtroisbouts.h"
#include "data/etat.h"
#include "etude/etat_ligne.h"
#include "etude/etat.h"
#include "support/support.h"
#include <gtest/gtest.h>

using namespace plateforme;

namespace {

struct ValeursCalculees : ::testing::Test {
    void SetUp() override
    {
        nomPoste = "LYON";
        nomDepart = "GRENOBLE";
        nomPiquage = "VIENNE";
        ordreExtremites = {0, 1, 2, 3};
    }
};

} // namespace

TEST_F(ValeursCalculees, ControleDUneLigneADeuxExtremites)
{
    struct Cas { double kz; const char* affiche; };
    // The ratio is shown with at least one decimal and at most two, so 1 reads "1,0" and 1.256
    // reads "1,26".
    const Cas cas[] = {{1.2, "1,2"}, {1, "1,0"}, {1.256, "1,26"}};
    for (const Cas& c : cas) {
        Xprim1 = 12.346;
        Xprim2 = 20;
        tensionPrimaire = 225;
        courantPrimaireTC = 2000;
        rapportTT = 2250;
        rapportTC = 2000;
        rapportImpedance = c.kz;
        positionProtection = 1;
        frmValeurs* f = Charger<frmValeurs>();
        EXPECT_EQ(f->windowTitle(), "MORVELINE [LYON]");
        EXPECT_EQ(f->txtxprim1->text(), "12,35");
        EXPECT_EQ(f->txtxprim2->text(), "20");
        EXPECT_EQ(f->txtIn->text(), "2 000");
        EXPECT_EQ(f->txtki->text(), "2 000");
        EXPECT_EQ(f->txtkv->text(), "2 250");
        EXPECT_EQ(f->txtUn->text(), "225");
        EXPECT_EQ(f->txtkz->text(), c.affiche);
        // Labels count the ends from 1 and positionProtection from 0, so position 1 puts label 2,
        // the relay's end, in bold.
        EXPECT_EQ(f->label3[1]->text(), "LYON");
        EXPECT_EQ(f->label3[2]->text(), "GRENOBLE");
        EXPECT_TRUE(f->label3[2]->font().bold());
        EXPECT_FALSE(f->label3[1]->font().bold());
        EXPECT_EQ(f->Command2->text(), "&Continuer");
        f->Command2->click();
        EXPECT_FALSE(EstChargee<frmValeurs>());
    }
}

TEST_F(ValeursCalculees, TroisExtremitesSansEtAvecCourants)
{
    Xprim1 = 8;
    Xprim2 = 26.4;
    ItA = 300;
    ItB = 500;
    ItC = 200;
    positionProtection = 2;
    iccDisponibles = 0;
    // Set although no currents are available: the passive label must stay hidden until
    // iccDisponibles is set, as the second half shows.
    extremiteAPassive = -1;
    resultatMonophase.clear();
    frmvaleurtroisbouts* f = Charger<frmvaleurtroisbouts>();
    EXPECT_EQ(f->txtxprim2->text(), "26,4");
    EXPECT_EQ(f->txtitb->text(), "500");
    EXPECT_TRUE(f->lblresultmono->text().isEmpty());
    EXPECT_FALSE(f->fraresults->isEnabled());
    for (QLabel* l : {f->txttroisexactives, f->txtapassive, f->txtbpassive, f->txtcpassive})
        EXPECT_FALSE(l->isVisibleTo(f));
    EXPECT_TRUE(f->label3[3]->font().bold());
    EXPECT_EQ(f->label3[3]->text(), "VIENNE");
    EXPECT_EQ(f->valeursModifiees, 0);
    EXPECT_EQ(f->Command2->text(), "&Continuer");
    // Nothing was changed, so a single click closes; the dialog has to be loaded again to pick up
    // the new globals.
    f->Command2_Click();
    EXPECT_FALSE(EstChargee<frmvaleurtroisbouts>());

    iccDisponibles = -1;
    resultatMonophase = "Premier stade toujours assure sur defaut monophase";
    f = Charger<frmvaleurtroisbouts>();
    EXPECT_TRUE(f->fraresults->isEnabled());
    EXPECT_EQ(f->lblresultmono->text(), resultatMonophase);
    EXPECT_TRUE(f->txtapassive->isVisibleTo(f));
    EXPECT_FALSE(f->txtbpassive->isVisibleTo(f));
    f->Command2_Click();
}

// A changed value offers to store it; a stored 0 A becomes 1 A, and a second click closes.
TEST_F(ValeursCalculees, EnregistrementDesValeursAffichees)
{
    ItA = 300;
    frmvaleurtroisbouts* f = Charger<frmvaleurtroisbouts>();
    f->ChangerLegende(f->txtita, "0");
    f->ChangerLegende(f->txtxprim1, "9,5");
    // Only the capital letter changes: "&continuer" marks values waiting to be stored, and
    // "&Continuer" comes back once they are.
    EXPECT_EQ(f->Command2->text(), "&continuer");
    f->Command2_Click();
    EXPECT_TRUE(EstChargee<frmvaleurtroisbouts>());
    EXPECT_DOUBLE_EQ(ItA, 1);
    EXPECT_DOUBLE_EQ(Xprim1, 9.5);
    EXPECT_EQ(f->Command2->text(), "&Continuer");
    f->Command2_Click();
    EXPECT_FALSE(EstChargee<frmvaleurtroisbouts>());
}

// Closing with unsaved values asks its own question; an answer left by an earlier one plays no part.
TEST_F(ValeursCalculees, FermerPoseSaPropreQuestion)
{
    ItB = 400;
    reponseQuestion = 0; // left by an earlier question
    frmvaleurtroisbouts* f = Charger<frmvaleurtroisbouts>();
    f->ChangerLegende(f->txtitb, "650");
    // The answer is queued before close(), which waits on the modal question. Cancelling keeps the
    // window open with 650 still in it, so the next close() asks again.
    support::RepondreAuProchainModal("&Annuler");
    f->close();
    EXPECT_TRUE(EstChargee<frmvaleurtroisbouts>());
    EXPECT_DOUBLE_EQ(ItB, 400);
    support::RepondreAuProchainModal("&Fermer");
    f->close();
    EXPECT_FALSE(EstChargee<frmvaleurtroisbouts>());
    EXPECT_DOUBLE_EQ(ItB, 400);

    // Loaded afresh, the dialog starts from the 400 still stored, and 650 is once more an unsaved
    // change.
    f = Charger<frmvaleurtroisbouts>();
    f->ChangerLegende(f->txtitb, "650");
    support::RepondreAuProchainModal("&Enregistrer");
    f->close();
    EXPECT_FALSE(EstChargee<frmvaleurtroisbouts>());
    EXPECT_DOUBLE_EQ(ItB, 650);
}
