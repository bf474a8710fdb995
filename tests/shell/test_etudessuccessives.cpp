// Studies done one after the other in one run of the program, as the user does them: each opened
// from the start window, its main window used, then left through "Changer...". What one study
// leaves in the process-wide state must not change how the next one computes or opens.
#include "data/etat.h"
#include "data/sauvegarde.h"
#include "line/etat.h"
#include "plateforme/fenetres.h"
#include "relays/pds/etat.h"
#include "relays/pds/frmpds.h"
#include "relays/pxln/etat.h"
#include "relays/pxln/frmpxln.h"
#include "superposition/frmsuperposer.h"
#include "shell/demarrage.h"
#include "shell/etat.h"
#include "shell/frmchoixprotection.h"
#include "shell/frmdemarre.h"
#include "shell/frmtitre.h"
#include "support/etude.h"
#include "support/support.h"
#include <QApplication>
#include <gtest/gtest.h>

using namespace plateforme;

namespace {

using support::Choisir;
using support::Taper;

class EtudesSuccessives : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int t = 1; t <= 12; ++t)
            for (int cas = 0; cas <= 2; ++cas)
                reportsAutorises[cas][t] = (cas == 1 && (t == 1 || t == 2 || t == 6 || t == 7 || t == 11)) ? 0 : -1;
        nomsProtections[4] = "PDS";
        support::CouleursDistinctes();
    }

    // A PDS of Avoine - Chinon on a long line of 20 ohm, saved as number 1 with settings typed by
    // hand: its line record holds no guide reaches, as one saved before they were ever computed.
    static void EnregistrerPDSSansGuide()
    {
        support::EnregistrerProtection("Avoine", "Chinon", "PDS", 20, -1, [] {
            Xprim1 = Xprim2 = Xprim3 = 0;
            auto& r = reglagesPDS;
            const double ht[] = {0, 18, 27, 36, 9};
            for (int n = 1; n <= 4; ++n) r.reactancesZonesBTHT[n] = {ht[n] / 2.25, ht[n]};
            r.angleCaracteristique = 75;
            r.koReglage = 0.7;
            r.deltaAntipompage = 12;
            r.resistanceDesireeBT = 10;
            modeReport = 0;
        });
    }


    // "Retour" then "Régler": the form proposes from the line; its proposal noted, then its OK.
    static double ProposerParRegler(frmDemarre* f)
    {
        double x1 = -1;
        support::AgirSurProchainModal([&x1](QWidget* w) {
            auto* p = qobject_cast<frmPDS*>(w);
            ASSERT_NE(p, nullptr);
            x1 = reglagesPDS.reactancesZonesBTHT[1].ht;
            support::Focaliser(p->Command1);
            support::Cliquer(p->Command1);
        });
        support::Cliquer(f->chkreglertout);
        support::Cliquer(f->cmdextra);
        EXPECT_TRUE(support::ReponsesEpuisees());
        support::OublierReponses();
        return x1;
    }
};

} // namespace

// The same stored study, opened twice in one run: the second time, after a settings form was shown
// in the first, its line still gives the guide reaches (16, 24, 30 ohm) and the proposal built on them.
TEST_F(EtudesSuccessives, LeGuideDeLaLigneEstCalculeDansChaqueEtude)
{
    EnregistrerPDSSansGuide();
    support::BoitesMessagesVues();
    for (int etude : {1, 2}) {
        SCOPED_TRACE(etude);
        support::OuvrirDepuisLeDepart("Avoine", "Chinon", "PDS");
        ASSERT_EQ(codeErreur, 0);
        ASSERT_EQ(typeProtection, 4);
        frmDemarre* f = support::MontrerEtude();
        EXPECT_DOUBLE_EQ(Xprim1, 16);
        EXPECT_DOUBLE_EQ(Xprim2, 24);
        EXPECT_DOUBLE_EQ(Xprim3, 30);
        const double x1 = ProposerParRegler(f);
        EXPECT_EQ(codeErreur, 0);
        EXPECT_NEAR(x1, 16, 0.5);
        EXPECT_EQ(reglageTrace, -1);
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
        support::Changer(f);
    }
}

// A proposal that failed (a new link whose line was never entered: its X1 HT is 0) leaves its error
// behind; the next link is still created from the start window and reaches its main window.
TEST_F(EtudesSuccessives, UnePropositionEchoueeNEmpechePasLaLiaisonSuivante)
{
    struct Lien {
        const char* poste;
        const char* depart;
    };
    for (const Lien& l : {Lien{"Avoine", "Chinon"}, Lien{"Avoine", "Tours"}}) {
        SCOPED_TRACE(l.depart);
        frmtitre* titre = Charger<frmtitre>();
        titre->show();
        Taper(titre->txtposte, l.poste);
        Taper(titre->txtDepart, l.depart);
        Choisir(titre->txtProtection, "(Nouvelle Protection)");
        support::AgirSurProchainModal([](QWidget* w) {
            auto* c = qobject_cast<frmChoixProtection*>(w);
            ASSERT_NE(c, nullptr);
            c->Option3D1[4]->click();
            c->Command1->click();
        });
        support::RepondreAuProchainModal("&Creer");
        support::Cliquer(titre->cmdOK);
        ASSERT_TRUE(support::ReponsesEpuisees());
        ASSERT_EQ(codeErreur, 0);
        ASSERT_EQ(choixValide, -1);
        ASSERT_EQ(typeProtection, 4);
        ASSERT_EQ(nouvelleLiaison, -1);

        frmDemarre* f = support::MontrerEtude();
        support::AgirSurProchainModal([](QWidget* w) {
            auto* p = qobject_cast<frmPDS*>(w);
            ASSERT_NE(p, nullptr);
            support::Cliquer(p->Command1);
        });
        support::Cliquer(f->chkreglertout);
        support::Cliquer(f->cmdextra);
        support::OublierReponses();
        EXPECT_EQ(reglageTrace, 0);
        EXPECT_TRUE(support::BoitesMessagesVues().contains(" erreur301"));
        EXPECT_GT(codeErreur, 0); // left for the next study to meet
        support::Changer(f);
    }
}

// The superposition's "retour" proposes from each poste's guide as in the first study of the run,
// also after a single study whose settings form was shown.
TEST_F(EtudesSuccessives, LaSuperpositionProposeCommeEnPremiereEtude)
{
    nomsProtections[7] = "PXLN";
    // Two PXLN of one long line, their first zone typed at 70 % instead of the guide's 80 %.
    for (const auto& [poste, depart] : {std::pair{"Avoine", "Chinon"}, std::pair{"Chinon", "Avoine"}}) {
        support::CreerLiaison("PXLN", 7, poste, depart);
        ASSERT_EQ(codeErreur, 0);
        support::SaisirLigne();
        ligneLongue = -1;
        frmDemarre* f = support::OuvrirEtude();
        ASSERT_DOUBLE_EQ(reglagesPXLN.xZones[1], 80);
        reglagesPXLN.xZones[1] = 70;
        support::NumeroPuisOK("1");
        ASSERT_TRUE(SauverDonnees());
        support::OublierReponses();
        f->hide();
        changerPoste = -1;
        Decharger<frmDemarre>();
        DechargerFormulairesReglages();
    }

    // A single study first: Avoine's PXLN opened, its form shown by "Régler" and accepted.
    support::OuvrirDepuisLeDepart("Avoine", "Chinon", "PXLN");
    ASSERT_EQ(codeErreur, 0);
    frmDemarre* f = support::MontrerEtude();
    support::AgirSurProchainModal([](QWidget* w) {
        auto* p = qobject_cast<frmPXLN*>(w);
        ASSERT_NE(p, nullptr);
        support::Cliquer(p->Command1);
    });
    support::Cliquer(f->cmdextra);
    ASSERT_TRUE(support::ReponsesEpuisees());
    support::Changer(f);

    // Then the two superposed, poste 1 set again with "retour1".
    frmsuperposer* s = support::SuperposerDepuisLeDepart("PXLN", "PXLN");
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->posteCharge[1]);
    double propose = 0;
    support::AgirSurProchainModal([&propose](QWidget* w) {
        auto* p = qobject_cast<frmPXLN*>(w);
        ASSERT_NE(p, nullptr);
        propose = reglagesPXLN.xZones[1];
        support::Cliquer(p->Command1);
    });
    support::Cliquer(s->cmdretour1);
    ASSERT_TRUE(support::ReponsesEpuisees());
    EXPECT_DOUBLE_EQ(propose, 80);
    s->posteModifie = {};
    donneesModifiees = 0;
    changerPoste = -1;
    Decharger<frmsuperposer>();
}
