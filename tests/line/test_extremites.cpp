#include "line/frmdeuxbouts.h"
#include "line/frmreseauoptions.h"
#include "line/frmtroisbouts.h"
#include "data/etat.h"
#include "etude/etat_ligne.h"
#include "plateforme/ecran.h"
#include "plot/transit.h"
#include "etude/etat.h"
#include "support/support.h"
#include <QApplication>
#include <gtest/gtest.h>

using namespace plateforme;

namespace {

struct ExtremitesRelais : ::testing::Test {
    void SetUp() override
    {
        nomPoste = "LYON";
        nomDepart = "GRENOBLE";
        nomPiquage = "VIENNE";
        XAM = 10;
        XAV = 20;
        XAZ = 30;
        xTransfoAmont = xTransfoAval = xTransfoTiers = 0;
    }
};

bool Allumee(QLabel* image, QLabel* allumee) { return image->pixmap().toImage() == allumee->pixmap().toImage(); }

} // namespace

TEST_F(ExtremitesRelais, DeuxExtremites)
{
    positionProtection = 1;
    ordreExtremites = {0, 1, 2, 3};
    frmdeuxbouts* f = Charger<frmdeuxbouts>();
    EXPECT_EQ(f->windowTitle(), "MORVELINE [LYON]");
    EXPECT_EQ(f->Label14[1]->text(), "LYON");
    EXPECT_EQ(f->Label14[2]->text(), "GRENOBLE");
    EXPECT_EQ(f->extremiteChoisie, 1);
    EXPECT_TRUE(Allumee(f->imgprotec[1], f->picture1[1]));
    EXPECT_FALSE(Allumee(f->imgprotec[0], f->picture1[1]));
    f->imgprotec[0]->clic();
    EXPECT_FLOAT_EQ(xTransfoAmont, 10);
    EXPECT_FLOAT_EQ(xTransfoAval, 20);
    EXPECT_TRUE(Allumee(f->imgprotec[0], f->picture1[1]));
    EXPECT_FALSE(Allumee(f->imgprotec[1], f->picture1[1]));
    codeErreur = 0;
    f->Command1_Click();
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(positionProtection, 0);
    EXPECT_EQ(donneesModifiees, -1);
    EXPECT_FALSE(EstChargee<frmdeuxbouts>());
}

// Cancel and the close box leave the position and the reactances as they were.
TEST_F(ExtremitesRelais, AnnulerNeChangeRien)
{
    for (int fermeture = 0; fermeture < 2; ++fermeture) {
        positionProtection = 0;
        xTransfoAmont = 10;
        xTransfoAval = 20;
        codeErreur = 0;
        frmdeuxbouts* f = Charger<frmdeuxbouts>();
        f->imgprotec_Click(1);
        EXPECT_FLOAT_EQ(xTransfoAmont, 20);
        EXPECT_FLOAT_EQ(xTransfoAval, 10);
        if (fermeture == 0) f->Command2_Click();
        else f->close();
        EXPECT_EQ(codeErreur, -1);
        EXPECT_EQ(positionProtection, 0);
        EXPECT_FLOAT_EQ(xTransfoAmont, 10);
        EXPECT_FLOAT_EQ(xTransfoAval, 20);
        EXPECT_EQ(donneesModifiees, 0);
    }
}

// A relay at the tap has no picture on a two-ended line: said, and "OK" then places it at end A.
TEST_F(ExtremitesRelais, PositionSansImage)
{
    positionProtection = 2;
    support::BoitesMessagesVues();
    frmdeuxbouts* f = Charger<frmdeuxbouts>();
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{" erreur263"});
    EXPECT_EQ(f->extremiteChoisie, 0);
    EXPECT_FALSE(Allumee(f->imgprotec[0], f->picture1[1]));
    f->Command1_Click();
    EXPECT_EQ(positionProtection, 0);
}

// The end clicked gives the reactances the next redraw gives for that end: the checks read the same
// values before and after it.
TEST_F(ExtremitesRelais, ReactancesVuesDeChaqueExtremite)
{
    struct Cas { int extremite; float amont, aval, tiers; };
    const Cas cas[] = {{0, 10, 20, 30}, {1, 20, 10, 30}, {2, 30, 10, 20}};
    for (const Cas& c : cas) {
        positionProtection = c.extremite == 0 ? 1 : 0;
        frmtroisbouts* f = Charger<frmtroisbouts>();
        f->imgprotec[c.extremite]->clic();
        EXPECT_EQ(f->extremiteChoisie, c.extremite);
        EXPECT_FLOAT_EQ(xTransfoAmont, c.amont) << c.extremite;
        EXPECT_FLOAT_EQ(xTransfoAval, c.aval) << c.extremite;
        EXPECT_FLOAT_EQ(xTransfoTiers, c.tiers) << c.extremite;
        for (int k = 0; k < 3; ++k) EXPECT_EQ(Allumee(f->imgprotec[k], f->picture1[1]), k == c.extremite);
        f->Command1_Click();
        EXPECT_EQ(positionProtection, c.extremite);
        xTransfoAmont = xTransfoAval = xTransfoTiers = 0;
        DefinirReactancesTransfo(); // what the redraw sets
        EXPECT_FLOAT_EQ(xTransfoAmont, c.amont) << c.extremite;
        EXPECT_FLOAT_EQ(xTransfoAval, c.aval) << c.extremite;
        EXPECT_FLOAT_EQ(xTransfoTiers, c.tiers) << c.extremite;
        PatienterEvenements();
    }
}

TEST_F(ExtremitesRelais, CourantsBrenoxEtOnglets)
{
    ordreExtremites = {0, 1, 2, 3};
    iccDisponibles = -1;
    ICCACT = 2500;
    IPCCBM = 1234.5;
    frmtroisbouts* f = Charger<frmtroisbouts>();
    EXPECT_EQ(f->Label14[3]->text(), "VIENNE");
    EXPECT_TRUE(f->chkbrenox->isChecked());
    EXPECT_TRUE(f->onglets[2].image->isVisibleTo(f));
    EXPECT_TRUE(f->onglets[3].image->isVisibleTo(f));
    EXPECT_EQ(f->txticcact->text(), "2500");
    EXPECT_EQ(f->txtipccbm->text(), "1234,5");
    EXPECT_EQ(f->ongletCourant, 1);
    f->TitreOnglet_Click(3);
    EXPECT_EQ(f->ongletCourant, 3);
    f->chkbrenox->setChecked(false);
    EXPECT_FALSE(f->onglets[2].image->isVisibleTo(f));
    EXPECT_FALSE(f->onglets[3].image->isVisibleTo(f));
    f->txtipcabt->setText("870");
    f->Command1_Click();
    EXPECT_EQ(iccDisponibles, 0);
    EXPECT_DOUBLE_EQ(IPCABT, 870); // hidden tabs are read all the same
    EXPECT_DOUBLE_EQ(ICCACT, 2500);
    EXPECT_DOUBLE_EQ(IPCCBM, 1234.5);
    EXPECT_DOUBLE_EQ(ICCBCM, 1); // a box left at 0 stores 1 A
    EXPECT_DOUBLE_EQ(IPCBAT, 1);
}

// End states come from the three-phase currents alone, whatever an earlier study left.
TEST_F(ExtremitesRelais, ExtremitesPassivesSelonLesCourants)
{
    struct Cas { const char* act; const char* bct; const char* abt; const char* cbt; int16_t actives, a, b, c; };
    const Cas cas[] = {
        {"500", "400", "300", "200", -1, 0, 0, 0},
        {"5", "400", "300", "200", 0, -1, 0, 0},
        {"10", "400", "300", "200", 0, 0, 0, 0},
        {"500", "400", "3", "200", 0, 0, 0, 0},
        {"500", "0", "300", "2", 0, 0, -1, -1},
    };
    for (const Cas& c : cas) {
        troisExtremitesActives = extremiteAPassive = extremiteBPassive = extremiteCPassive = 7;
        frmtroisbouts* f = Charger<frmtroisbouts>();
        f->txticcact->setText(c.act);
        f->txticcbct->setText(c.bct);
        f->txticcabt->setText(c.abt);
        f->txticccbt->setText(c.cbt);
        f->Command1_Click();
        EXPECT_EQ(troisExtremitesActives, c.actives) << c.act << " " << c.abt;
        EXPECT_EQ(extremiteAPassive, c.a) << c.act;
        EXPECT_EQ(extremiteBPassive, c.b) << c.bct;
        EXPECT_EQ(extremiteCPassive, c.c) << c.cbt;
    }
    // Opening a three-ended study derives them from its own stored currents.
    ICCACT = 3;
    ICCBCT = ICCABT = ICCCBT = 800;
    extremiteAPassive = 0;
    extremiteCPassive = -1;
    Charger<frmReseauOptions>();
    EXPECT_EQ(extremiteAPassive, -1);
    EXPECT_EQ(extremiteCPassive, 0);
}

TEST_F(ExtremitesRelais, TroisExtremitesAnnulerOuTexteNonNumerique)
{
    positionProtection = 0;
    ICCACT = 400;
    frmtroisbouts* f = Charger<frmtroisbouts>();
    f->imgprotec_Click(2);
    f->txticcact->setText("abc");
    codeErreur = 0;
    support::BoitesMessagesVues();
    f->Command1_Click();
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{QString::fromUtf8("Icctri A - C : valeur non numérique (abc)")});
    EXPECT_TRUE(EstChargee<frmtroisbouts>()); // stays open to be corrected
    EXPECT_EQ(f->txticcact->text(), "400");
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(positionProtection, 0);
    EXPECT_DOUBLE_EQ(ICCACT, 400);
    f->close();
    EXPECT_EQ(codeErreur, -1);
    EXPECT_FLOAT_EQ(xTransfoAmont, 0);
    EXPECT_EQ(positionProtection, 0);
    EXPECT_EQ(donneesModifiees, 0);
}

// A current whose derived values would not be finite is refused by name when its box is left and at
// OK, as the other line dialogs refuse one, and so is a current below 0; the box takes back its
// value. 9999999999999 A is taken, and 0 (a passive end).
TEST_F(ExtremitesRelais, CourantsHorsLimitesRefusesParLeurNom)
{
    rapportTC = 1000;
    ICCACM = 1200;
    ICCABT = 3000;
    IPCBAM = 800;
    IPCABT = 900;
    iccDisponibles = -1;
    frmtroisbouts* f = Charger<frmtroisbouts>();
    f->show();
    QApplication::processEvents();
    struct Cas { int onglet; plateforme::ZoneNumerique* zone; const char* nom; };
    const Cas cas[] = {{2, f->txticcacm, "Icc mono A - C"},
                       {2, f->txticcabt, "Icctri A - B"},
                       {3, f->txtipcbam, "IPC mono B - A"},
                       {3, f->txtipcabt, "IPC tri A - B"}};
    for (const Cas& c : cas) {
        support::Cliquer(f->onglets[c.onglet].titre);
        const QString avant = c.zone->text();
        for (const char* texte : {"1e308", "1e154"}) {
            support::BoitesMessagesVues();
            support::Taper(c.zone, texte);
            support::Touche(c.zone, Qt::Key_Tab, {}, QString());
            QApplication::processEvents();
            EXPECT_EQ(support::BoitesMessagesVues(),
                      QStringList{QString(c.nom) + " : valeur hors limites (" + texte + ")"});
            EXPECT_EQ(c.zone->text(), avant) << c.nom;
        }
    }
    // Above 100 000 A no network's current: refused by name; at that bound, taken.
    support::Taper(f->txtipcabt, "9999999999999");
    support::Touche(f->txtipcabt, Qt::Key_Tab, {}, QString());
    EXPECT_EQ(support::BoitesMessagesVues(),
              QStringList{QString::fromUtf8("IPC tri A - B : valeur supérieure à 100000 (9999999999999)")});
    support::Taper(f->txtipcabt, "100000");
    support::Touche(f->txtipcabt, Qt::Key_Tab, {}, QString());
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
    // 0 is a passive end: taken; below 0 no current: refused by name.
    support::Taper(f->txtipcabt, "0");
    support::Touche(f->txtipcabt, Qt::Key_Tab, {}, QString());
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
    EXPECT_EQ(f->txtipcabt->text(), "0");
    support::Taper(f->txtipcabt, "-5");
    support::Touche(f->txtipcabt, Qt::Key_Tab, {}, QString());
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{QString::fromUtf8("IPC tri A - B : valeur négative (-5)")});
    EXPECT_EQ(f->txtipcabt->text(), "0");

    // Confirmed by Enter without leaving its box: said at OK, its page in front, nothing stored.
    support::Cliquer(f->onglets[2].titre);
    support::Taper(f->txticcabt, "1e154");
    support::Touche(f->txticcabt, Qt::Key_Return, {}, QString());
    QApplication::processEvents();
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{"Icctri A - B : valeur hors limites (1e154)"});
    ASSERT_TRUE(EstChargee<frmtroisbouts>());
    EXPECT_EQ(f->ongletCourant, 2);
    EXPECT_DOUBLE_EQ(ICCABT, 3000);
    EXPECT_DOUBLE_EQ(IPCABT, 900);
    support::Taper(f->txticcabt, "2500");
    support::Cliquer(f->Command1);
    EXPECT_FALSE(EstChargee<frmtroisbouts>());
    EXPECT_DOUBLE_EQ(ICCABT, 2500);
    EXPECT_DOUBLE_EQ(ICCACM, 1200);
    EXPECT_DOUBLE_EQ(IPCABT, 1); // the 0 of a passive end, stored as 1 A

    // A stored value beyond the limits (a damaged base) is said at OK, on a hidden page too.
    ICCACM = 1e300;
    iccDisponibles = 0;
    f = Charger<frmtroisbouts>();
    f->show();
    QApplication::processEvents();
    support::BoitesMessagesVues();
    support::Cliquer(f->Command1);
    const QStringList messages = support::BoitesMessagesVues();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith("Icc mono A - C : valeur hors limites (")) << messages[0].toStdString();
    EXPECT_TRUE(EstChargee<frmtroisbouts>());
    EXPECT_EQ(f->ongletCourant, 2);
    EXPECT_DOUBLE_EQ(ICCACM, 1e300);
    f->Command2_Click();
}

// A current below 0 is refused by its name when its box is left, by Tab or by Return, and at OK for
// a stored one, as a current beyond the limits is; 0 is taken and stored as 1 A.
TEST_F(ExtremitesRelais, UnCourantNegatifEstRefuseParSonNom)
{
    for (double* i : {&ICCACM, &ICCBCM, &ICCABM, &ICCCBM, &ICCACT, &ICCBCT, &ICCABT, &ICCCBT, &IPCACM, &IPCBCM,
                      &IPCBAM, &IPCCAM, &IPCCBM, &IPCABM, &IPCACT, &IPCBCT, &IPCBAT, &IPCCAT, &IPCCBT, &IPCABT})
        *i = 1000;
    ICCABM = 700;
    IPCCAT = 900;
    iccDisponibles = -1;
    frmtroisbouts* f = Charger<frmtroisbouts>();
    f->show();
    QApplication::processEvents();
    const QString refus = "Icc mono A - B : valeur négative (-1)";
    support::Cliquer(f->onglets[2].titre);
    for (int touche : {int(Qt::Key_Tab), int(Qt::Key_Return)}) {
        SCOPED_TRACE(touche);
        support::BoitesMessagesVues();
        support::Taper(f->txticcabm, "-1");
        support::Touche(f->txticcabm, touche, {}, touche == Qt::Key_Return ? "\r" : QString());
        QApplication::processEvents();
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList{refus});
        EXPECT_EQ(f->txticcabm->text(), "700");
        ASSERT_TRUE(EstChargee<frmtroisbouts>());
        EXPECT_DOUBLE_EQ(ICCABM, 700);
    }
    support::Cliquer(f->onglets[3].titre);
    support::Taper(f->txtipccat, "0");
    support::Touche(f->txtipccat, Qt::Key_Return, {}, "\r");
    QApplication::processEvents();
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
    EXPECT_FALSE(EstChargee<frmtroisbouts>());
    EXPECT_DOUBLE_EQ(IPCCAT, 1);
    EXPECT_DOUBLE_EQ(ICCABM, 700);

    // A stored current below 0 (a damaged base) is said at OK, nothing stored.
    ICCABM = -1;
    f = Charger<frmtroisbouts>();
    f->show();
    QApplication::processEvents();
    support::BoitesMessagesVues();
    support::Cliquer(f->Command1);
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{refus});
    ASSERT_TRUE(EstChargee<frmtroisbouts>());
    EXPECT_EQ(f->ongletCourant, 2);
    EXPECT_DOUBLE_EQ(ICCABM, -1);
    f->Command2_Click();
}
