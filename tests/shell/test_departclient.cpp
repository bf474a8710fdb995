// A new customer feeder, entered as a new user enters it: the start window, the relay model, the
// two network dialogs of the main window, then the settings form the study opens.
#include "data/etat.h"
#include "data/stockage.h"
#include "etude/etat_ligne.h"
#include "line/frmreseauoptions.h"
#include "line/frmreseauvaleurs.h"
#include "plateforme/fenetres.h"
#include "plateforme/format.h"
#include "relays/pds/frmpds.h"
#include "shell/demarrage.h"
#include "etude/etat.h"
#include "etude/etat_demarre.h"
#include "dialogues/routines.h"
#include "plateforme/vb.h"
#include "data/frmchoixprotection.h"
#include "shell/frmdemarre.h"
#include "shell/frmtitre.h"
#include "support/etude.h"
#include "support/support.h"
#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QSqlQuery>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace plateforme;

namespace {

using support::CliquerOption;
using support::Continuer;
using support::Taper;

} // namespace

TEST(DepartClient, LaNouvelleLiaisonPrendLeCasDeReportQueLeDepartPermet)
{
    // As the start of the program leaves them, with the case the last study left: three-phase transfer.
    reportsAutorises = ReportsDesModeles();
    modeReport = 0;

    frmtitre* titre = Charger<frmtitre>();
    titre->show();
    Taper(titre->txtposte, "LILLE");
    Taper(titre->txtDepart, "CLIENT");
    support::Focaliser(titre->txtProtection);
    ASSERT_EQ(titre->txtProtection->currentText(), "(Nouvelle Protection)");
    support::AgirSurProchainModal([](QWidget* w) {
        auto* c = qobject_cast<frmChoixProtection*>(w);
        ASSERT_NE(c, nullptr);
        c->Option3D1[4]->click(); // PDS
        c->Command1->click();
    });
    support::RepondreAuProchainModal("&Creer");
    support::Cliquer(titre->cmdOK);
    ASSERT_EQ(codeErreur, 0);
    ASSERT_EQ(typeProtection, 4);
    ASSERT_EQ(nouvelleLiaison, -1);

    PreparerEtude();
    frmDemarre* f = Charger<frmDemarre>();
    f->show();
    QApplication::processEvents();

    // 63 kV, CT 600/5, a customer feeder of 400 A.
    support::OptionsDepartClient(f);
    ASSERT_EQ(typeLiaison, 3);
    ASSERT_EQ(tensionPrimaire, 63);
    ASSERT_EQ(courantPrimaireTC, 600);
    ASSERT_EQ(courantSecondaireTC, 5);
    ASSERT_DOUBLE_EQ(itclient, 400);
    ASSERT_EQ(optionsReseauValidees, -1);
    // From the moment the link is a customer feeder, the window shows the case that is computed.
    const QString apercus = QString::fromLocal8Bit(qgetenv("MORVELINE_APERCUS"));
    if (!apercus.isEmpty()) f->grab().save(QDir(apercus).filePath("departclient_options.png"));
    EXPECT_TRUE(f->chkmaximal->isChecked());
    EXPECT_TRUE(f->chkmaximal->isEnabled());
    EXPECT_FALSE(f->chktriphase->isChecked());
    EXPECT_FALSE(f->chktriphase->isEnabled());
    EXPECT_FALSE(f->chkmonophase->isEnabled());
    EXPECT_EQ(modeReport, 2);

    // 12 km of line, then the boxes that follow, until the relay's settings form opens.
    support::AgirSurProchainModal([](QWidget* w) {
        auto* v = qobject_cast<frmreseauvaleurs*>(w);
        ASSERT_NE(v, nullptr);
        Taper(v->txtlongueur[1], "12");
        Taper(v->txtrl[1], "1,2");
        Taper(v->txtxl[1], "4,8");
        support::Cliquer(v->Command1);
    });
    double rdBT = 0;
    QString rdHT;
    bool formulaireVu = false;
    std::function<void(QWidget*)> suite = [&](QWidget* w) {
        if (auto* pds = qobject_cast<frmPDS*>(w)) {
            formulaireVu = true;
            rdBT = vb::CDbl(LireValeur(pds->txtRd_bt));
            rdHT = pds->txtRd_HT->text();
            support::Cliquer(pds->Command1);
            return;
        }
        const bool clique = Continuer(w);
        EXPECT_TRUE(clique) << w->metaObject()->className();
        if (clique) support::AgirSurProchainModal(suite);
    };
    support::AgirSurProchainModal(suite);
    f->mnuValeursReseau->trigger();
    support::OublierReponses();

    ASSERT_TRUE(formulaireVu);
    // The only case a customer feeder offers, selected and enabled, is the one computed.
    EXPECT_EQ(modeReport, 2);
    EXPECT_TRUE(f->chkmaximal->isChecked());
    EXPECT_TRUE(f->chkmaximal->isEnabled());
    EXPECT_FALSE(f->chktriphase->isChecked());
    // The load current of the feeder bounds the fault resistance: the proposal is not the relay's cap.
    EXPECT_GT(rdBT, 0);
    EXPECT_LT(rdBT, 80) << rdHT.toStdString();

    // And the study keeps that case.
    support::NumeroPuisOK("1");
    support::Cliquer(f->cmdsave);
    support::OublierReponses();
    QSqlQuery q(stockage::Connexion());
    ASSERT_TRUE(q.exec("SELECT r.TypeReportCharge FROM Reglage r JOIN Morveline m ON m.id_reglage = r.id "
                       "WHERE m.id_protection = 4"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);
    donneesModifiees = 0;
    f->hide();
}
