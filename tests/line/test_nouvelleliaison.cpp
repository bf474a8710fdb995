// A new link: its study becomes computable once the network options and the line values are
// confirmed through the main window's menus, and the load area is then drawn.
#include "data/etat.h"
#include "line/etat.h"
#include "plot/etat.h"
#include "plot/zonetransit.h"
#include "shell/demarrage.h"
#include "shell/etat.h"
#include "shell/etat_demarre.h"
#include "shell/frmdemarre.h"
#include "support/support.h"
#include <gtest/gtest.h>

using namespace plateforme;

TEST(EtudeNouvelleLiaison, OptionsPuisValeursConfirmeesDessinentLaZoneDeTransit)
{
    nomPoste = "TAVEL";
    nomDepart = "REALTOR";
    typeProtection = 3;
    nouvelleLiaison = -1;
    typeLiaison = 0;
    tensionPrimaire = 225;
    courantPrimaireTC = 1000;
    courantSecondaireTC = 1;
    Itmono = Ittri = Itmax = 800;
    transitsCalcules = -1; // the window's own load computes nothing of this new link
    frmDemarre* f = Charger<frmDemarre>();
    optionsReseauValidees = valeursReseauValidees = 0;
    transitsCalcules = 0;
    transitTrace = 0;

    support::RepondreAuProchainModal("&OK");
    f->mnuOptionsReseau_Click();
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(optionsReseauValidees, -1);
    EXPECT_EQ(transitTrace, 0); // nothing computed while the line values are not confirmed

    // The line values, then the computed values and the load-transfer coefficient of the first pass.
    support::RepondreAuxProchainsModaux({"&OK", "&Continuer", "&Continuer"});
    // The relay's settings form then opens in recalculate-all mode: put it away.
    support::AgirSurProchainModal([](QWidget* w) { w->hide(); });
    Longueur[1] = 12;
    XL[1] = 4.8;
    RL[1] = 1;
    f->mnuValeursReseau_Click();
    EXPECT_EQ(valeursReseauValidees, -1);
    EXPECT_EQ(transitsCalcules, -1);
    EXPECT_NE(transitTrace, 0);
    EXPECT_GT(pointsTransit[1].module, 0);
    EXPECT_DOUBLE_EQ(xLigne, 4.8);
    EXPECT_EQ(reportTriConfirme, -1);
    support::OublierReponses();
}

// The flags of the study before (a stored link, both counted as confirmed) do not carry over to the
// new link of the next study: one confirmed dialog computes nothing.
TEST(EtudeNouvelleLiaison, LesValidationsDeLEtudePrecedenteNeComptentPas)
{
    nomPoste = "TAVEL";
    nomDepart = "REALTOR";
    typeProtection = 3;
    typeLiaison = 0;
    tensionPrimaire = 225;
    courantPrimaireTC = 1000;
    courantSecondaireTC = 1;
    Itmono = Ittri = Itmax = 800;
    optionsReseauValidees = valeursReseauValidees = -1; // left by the last study
    nouvelleLiaison = -1;
    PreparerEtude();
    frmDemarre* f = Charger<frmDemarre>();
    EXPECT_EQ(optionsReseauValidees, 0);
    EXPECT_EQ(valeursReseauValidees, 0);
    transitTrace = 0;
    support::RepondreAuProchainModal("&OK");
    f->mnuOptionsReseau_Click();
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(optionsReseauValidees, -1);
    EXPECT_EQ(transitTrace, 0);
    EXPECT_EQ(transitsCalcules, 0); // the three cases wait for the line values
}
