// A study opened again from the start window, as the user does it, after a superposition that edited
// and saved it.
#include "data/etat.h"
#include "data/ini.h"
#include "data/sauvegarde.h"
#include "data/stockage.h"
#include "line/etat.h"
#include "plateforme/fenetres.h"
#include "plateforme/format.h"
#include "plateforme/vb.h"
#include "relays/7sa511/etat.h"
#include "relays/pxlc/etat.h"
#include "relays/pxlc/frmpxlc.h"
#include "relays/pxlc/superposition_pxlc.h"
#include "shell/demarrage.h"
#include "shell/etat.h"
#include "shell/frmdemarre.h"
#include "shell/frmtitre.h"
#include "superposition/frmsuperposer.h"
#include "support/etude.h"
#include "support/support.h"
#include <QApplication>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>

using namespace plateforme;

namespace {

using support::Choisir;
using support::Taper;

void Regler7SA511()
{
    Reglages7SA511 r;
    r.ra1BT = 8, r.ra2BT = 12, r.ra1eBT = 9, r.ra2eBT = 14;
    r.phia = r.phiae = vb::DegresEnRadians(60);
    r.xMiseEnRouteAvalBT = 20, r.xMiseEnRouteAmontBT = 8;
    r.bandeAntipompageBT = 2, r.bandeAntipompageHT = 4.4;
    r.xZones[1] = 6, r.xZones[2] = 14;
    reglages7SA511 = r;
    modeReport = 0;
}

void ReglerPXLC()
{
    auto& r = reglagesPXLC;
    r = {};
    r.coefficientK5 = 0.5;
    r.deltaAntipompage = 1;
    r.koReglage = 0.7;
    r.reactancesZones[1].regleeBT = 4;
    r.reactancesZones[2].regleeBT = 6;
    r.reactancesZones[4].regleeBT = 12;
    r.reactancesZones[5].regleeBT = 6;
    modeReport = 2; // saved without transfer
}

class Reouverture : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int t = 1; t <= 12; ++t)
            for (int cas = 0; cas <= 2; ++cas)
                reportsAutorises[cas][t] = (cas == 1 && (t == 1 || t == 2 || t == 6 || t == 7 || t == 11)) ? 0 : -1;
        support::CouleursDistinctes();
        support::EnregistrerProtection("Avoine", "Chinon", "7 SA 511", 22, 0, Regler7SA511);
        support::EnregistrerProtection("Chinon", "Avoine", "PXLC", 20, 0, ReglerPXLC);
        support::BoitesMessagesVues();
    }

    // The start window shown as the study loop shows it, the PXLC of Chinon - Avoine opened from it.
    static void OuvrirPXLC(frmtitre* titre)
    {
        Taper(titre->txtposte, "Chinon");
        Taper(titre->txtDepart, "Avoine");
        Choisir(titre->txtProtection, "PXLC");
        Choisir(titre->txtnumero, "1");
        support::Cliquer(titre->cmdOK);
        ASSERT_EQ(codeErreur, 0);
        ASSERT_EQ(typeProtection, 5);
    }

    // What the study loop does with the opened study: prepared, its window shown.
    static frmDemarre* MontrerEtude()
    {
        PreparerEtude();
        frmDemarre* f = Charger<frmDemarre>();
        f->show();
        QApplication::processEvents();
        return f;
    }
};

} // namespace

// The superposition leaves recalculate-all mode and its postes' load cases behind: the study opened
// next from the start window still shows its own saved settings and case, in "Modifier" mode.
TEST_F(Reouverture, ApresUneSuperpositionLEtudeRouverteEstCelleEnregistree)
{
    frmtitre* titre = Charger<frmtitre>();
    titre->show();
    support::Cliquer(titre->chksuperposer);
    Taper(titre->txtposte, "Avoine");
    Taper(titre->txtDepart, "Chinon");
    Choisir(titre->txtProtection, "7 SA 511");
    Choisir(titre->txtnumero, "1");
    support::Cliquer(titre->TitreOnglet[1]);
    Taper(titre->txtposte2, "Chinon");
    Taper(titre->txtdepart2, "Avoine");
    Choisir(titre->txtprotection2, "PXLC");
    Choisir(titre->txtnumero2, "1");
    support::Focaliser(titre->cmdOK);
    support::Cliquer(titre->cmdOK);
    ASSERT_EQ(codeErreur, 0);
    ASSERT_EQ(modeSuperposition, -1);

    PreparerSuperposition();
    frmsuperposer* s = Charger<frmsuperposer>();
    s->show();
    QApplication::processEvents();
    ASSERT_TRUE(s->posteCharge[2]);

    // "retour2": the PXLC's form in recalculate-all mode; delta 1 becomes 0,4.
    support::AgirSurProchainModal([](QWidget* w) {
        auto* p = qobject_cast<frmPXLC*>(w);
        ASSERT_NE(p, nullptr);
        for (int page = 0; page < p->bandeOnglets->NombrePages(); ++page)
            if (p->bandeOnglets->options[page]->isAncestorOf(p->txtdelta))
                support::Cliquer(p->bandeOnglets->TitreOnglet[page]);
        Taper(p->txtdelta, "0,4");
        support::Focaliser(p->Command1);
        support::Cliquer(p->Command1);
    });
    support::Cliquer(s->cmdretour2);
    ASSERT_TRUE(support::ReponsesEpuisees());
    s->mnusauve2->trigger();
    support::OublierReponses();
    EXPECT_EQ(donneesModifiees, 0);
    const ReglagesPXLC sauve = reglagesPXLCPoste[2];
    ASSERT_NEAR(sauve.deltaAntipompage, 0.4, 1e-6);
    s->mnuchangerposte->trigger();
    support::OublierReponses();
    QApplication::processEvents();
    ASSERT_FALSE(EstChargee<frmsuperposer>());

    EXPECT_EQ(reglerTout, -1); // what the poste's "retour" leaves behind

    // The next start window finds the protection the superposition opened, not "(Nouvelle Protection)".
    titre = Charger<frmtitre>();
    titre->show();
    EXPECT_EQ(titre->txtposte->currentText(), "Avoine");
    EXPECT_EQ(titre->txtProtection->currentText(), "7 SA 511");

    OuvrirPXLC(titre);
    frmDemarre* f = MontrerEtude();
    EXPECT_EQ(reglerTout, 0);
    EXPECT_TRUE(f->chkpanneauprotection->isChecked());
    EXPECT_EQ(modeReport, 2);
    EXPECT_TRUE(f->chkmaximal->isChecked());
    EXPECT_NEAR(reglagesPXLC.deltaAntipompage, 0.4, 1e-6);
    for (int n = 1; n <= 5; ++n)
        EXPECT_DOUBLE_EQ(reglagesPXLC.reactancesZones[n].regleeBT, sauve.reactancesZones[n].regleeBT) << n;
    donneesModifiees = 0;
    f->hide();
}
