// A settings form left by its OK on another page than the first, then shown again (the study's
// "Régler" once more): one page only in front, the first.
#include "etude/etat.h"
#include "etude/etat_ligne.h"
#include "plateforme/fenetres.h"
#include "plateforme/vb.h"
#include "plot/etat.h"
#include "relays/razoa/etat.h"
#include "relays/razoa/frmrazoa.h"
#include "relays/s321/etat.h"
#include "relays/s321/frms321.h"
#include "support/support.h"
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <gtest/gtest.h>

using namespace plateforme;

namespace {

// The line and network of the forms' own tests: 225 kV, a 20 ohm line at 75 degrees.
void PreparerLigne()
{
    rapportImpedance = 2;
    phiLigne = vb::DegresEnRadians(75);
    zLigne = 20.7;
    xLigne = 20;
    rLigne = 5.36;
    koLigne = 0.8;
    akoLigne = -10;
    kmLigne = 0;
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
    XSmini = 1;
    XS = 2;
    courantPrimaireTC = 1000;
    xTransfoAval = 100;
    xTransfoAmont = 100;
    X1PB = 10;
    modeReport = 0;
    reglerTout = -1;
    questionOuverte = 0;
    codeErreur = 0;
}

// The pages in front as the user sees them: each frame shown, and each tab title in bold.
QString PagesDevant(FeuilleReglages* f)
{
    QStringList cadres, titres;
    for (size_t i = 0; i < f->options.size(); ++i) {
        if (f->options[i]->isVisible()) cadres << QString::number(i);
        if (f->TitreOnglet[i]->font().bold()) titres << QString::number(i);
    }
    return "cadres " + cadres.join(",") + " ; onglets " + titres.join(",");
}

template <class F> QString PagesALaReouverture()
{
    F* f = Charger<F>();
    support::Montrer(f);
    support::Cliquer(f->TitreOnglet[2]);
    EXPECT_EQ(f->ongletCourant, 2);
    support::Cliquer(f->Command1);
    EXPECT_FALSE(f->isVisible());
    QString vu;
    support::AgirSurProchainModal([&vu](QWidget* w) {
        auto* g = static_cast<F*>(w);
        support::AttendreActivation(g);
        vu = PagesDevant(g);
        support::Cliquer(g->Command1);
    });
    AfficherModal<F>();
    EXPECT_TRUE(support::ReponsesEpuisees());
    support::OublierReponses();
    Decharger<F>();
    QApplication::processEvents();
    return vu;
}

} // namespace

TEST(OngletsALaReouverture, UnSeulOngletDevant)
{
    support::FermerLesModauxImprevus();
    PreparerLigne();
    reglagesRAZOA = {};
    courantSecondaireTC = 1;
    EXPECT_EQ(PagesALaReouverture<frmRAZOA>().toStdString(), "cadres 0 ; onglets 0") << "RAZOA";
    PreparerLigne();
    reglagesS321 = {};
    courantSecondaireTC = 5;
    EXPECT_EQ(PagesALaReouverture<frmS321>().toStdString(), "cadres 0 ; onglets 0") << "S321-5";
}
