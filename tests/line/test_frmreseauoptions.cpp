#include "line/frmreseauoptions.h"
#include "data/tableligne.h"
#include "line/calcul.h"
#include "line/frmreseauvaleurs.h"
#include "support/modaux.h"
#include "data/etat.h"
#include "etude/etat_demarre.h"
#include "etude/etat_ligne.h"
#include "etude/etat.h"
#include "shell/frmdemarre.h"
#include "support/etude.h"
#include "support/support.h"
#include <QApplication>
#include <QTest>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace plateforme;

namespace {

struct OptionsReseau : ::testing::Test {
    void SetUp() override
    {
        nomPoste = "LYON";
        nomDepart = "GRENOBLE";
        support::ReseauDesDialogues();
    }
    frmReseauOptions* Ouvrir() { return Charger<frmReseauOptions>(); }
};

bool Visible(frmReseauOptions* f, QWidget* w) { return w->isVisibleTo(f); }

} // namespace

// The load derives the ratios from the line record; the record keeps a voltage or a CT current of 0.
TEST_F(OptionsReseau, LeChargementDeriveLesRapports)
{
    struct Cas {
        int32_t ip; float is; int32_t up;
        int optionIp; int optionUp; const char* autreIp; const char* autreIs;
        double tt, tc, impedance, icc;
    };
    const Cas cas[] = {
        {1200, 1, 225, 0, 225, "1200", "", 2250, 1200, 1.875, 31.5},
        {0, 0, 0, 5, 63, "", "", 630, 500, 1.26, 31.5},
        {1000, 5, 400, 10, 400, "", "", 4000, 200, 20, 63},
        {1000, 2.5f, 90, 10, 90, "", "2,5", 900, 400, 2.25, 31.5},
        {3000, 1, 150, 30, 0, "", "", 1500, 3000, 0.5, 31.5},
    };
    for (const Cas& c : cas) {
        courantPrimaireTC = c.ip;
        courantSecondaireTC = c.is;
        tensionPrimaire = c.up;
        courantCourtCircuit = 0;
        frmReseauOptions* f = Ouvrir();
        EXPECT_TRUE(f->Option3D1[c.optionIp]->isChecked()) << c.ip;
        EXPECT_TRUE(f->Option3d4[c.optionUp]->isChecked()) << c.up;
        if (c.optionIp == 0) EXPECT_EQ(f->txtcustomip->text(), c.autreIp);
        EXPECT_EQ(f->chkcustomis->isChecked(), *c.autreIs != 0) << c.is;
        EXPECT_EQ(f->txtcustomis->text(), c.autreIs);
        EXPECT_DOUBLE_EQ(rapportTT, c.tt) << c.up;
        EXPECT_DOUBLE_EQ(rapportTC, c.tc) << c.ip;
        EXPECT_DOUBLE_EQ(rapportImpedance, c.impedance) << c.ip;
        EXPECT_DOUBLE_EQ(courantCourtCircuit, c.icc) << c.up;
        EXPECT_EQ(tensionPrimaire, c.up); // kept until "&OK"
        EXPECT_EQ(courantPrimaireTC, c.ip);
        EXPECT_EQ(courantSecondaireTC, c.is == 0 ? 1.f : c.is);
        f->Command2_Click();
        EXPECT_FALSE(EstChargee<frmReseauOptions>());
    }
}

TEST_F(OptionsReseau, OkEnregistreLesChoixEtLesIntensites)
{
    frmReseauOptions* f = Ouvrir();
    f->Option3D1[0]->setChecked(true);
    f->txtcustomip->setText("1200");
    f->txtcustomip_LostFocus();
    f->Option3d4[400]->setChecked(true);
    EXPECT_DOUBLE_EQ(courantCourtCircuit, 31.5); // a choice reaches the record only through "&OK"
    f->chklignelongue->setChecked(true);
    f->chktypeligne[1]->setChecked(true);
    f->chkcdg->setChecked(true);
    f->txtxam->setText("7,25");
    f->txtitmax->setText("300");
    f->txtittri->setText("500");
    f->txtitmono->setText("800");
    f->txtita->setText("0");
    codeErreur = 0;
    f->Command1_Click();
    EXPECT_FALSE(EstChargee<frmReseauOptions>());
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(optionsReseauValidees, -1);
    EXPECT_EQ(donneesModifiees, -1);
    EXPECT_EQ(typeLigne, 1);
    EXPECT_EQ(ligneLongue, -1);
    EXPECT_EQ(cableDeGarde, -1);
    EXPECT_EQ(courantPrimaireTC, 1200);
    EXPECT_EQ(tensionPrimaire, 400);
    EXPECT_DOUBLE_EQ(courantCourtCircuit, 63);
    EXPECT_DOUBLE_EQ(rapportTT, 4000);
    EXPECT_DOUBLE_EQ(rapportTC, 1200);
    EXPECT_FLOAT_EQ(XAM, 7.25f);
    EXPECT_DOUBLE_EQ(Itmax, 800); // raised to the larger of the two reclosing currents
    EXPECT_DOUBLE_EQ(ItA, 0);     // stored as typed
}

TEST_F(OptionsReseau, ZerosDevenusUnEtDepartClient)
{
    typeLiaison = 3;
    Itmax = 250;
    frmReseauOptions* f = Ouvrir();
    EXPECT_TRUE(f->chkliaisonclient->isChecked());
    EXPECT_TRUE(Visible(f, f->frmClient));
    EXPECT_FALSE(Visible(f, f->frmautre[0]));
    f->txtitclient->setText("0");
    f->txtittri->setText("900");
    f->Command1_Click();
    EXPECT_DOUBLE_EQ(itclient, 1);
    EXPECT_DOUBLE_EQ(Itmono, 1);
    EXPECT_DOUBLE_EQ(Ittri, 1);
    EXPECT_DOUBLE_EQ(Itmax, 250);

    typeLiaison = 0;
    f = Ouvrir();
    f->txtittri->setText("");
    f->txtitmono->setText("0");
    f->txtitmax->setText("0");
    f->Command1_Click();
    EXPECT_DOUBLE_EQ(Ittri, 1);
    EXPECT_DOUBLE_EQ(Itmono, 1);
    EXPECT_DOUBLE_EQ(Itmax, 1);
}

// A CT secondary of 0.5 A is a rating of its own, not a division by zero.
TEST_F(OptionsReseau, LeSecondaireGardeSesDecimales)
{
    frmReseauOptions* f = Ouvrir();
    f->chkcustomis->setChecked(true);
    f->txtcustomis->setText("0,5");
    f->txtcustomis_LostFocus();
    f->Command1_Click();
    EXPECT_EQ(codeErreur, 0);
    EXPECT_FLOAT_EQ(courantSecondaireTC, 0.5f);
    EXPECT_DOUBLE_EQ(rapportTC, 2000);
    EXPECT_DOUBLE_EQ(rapportImpedance, 1.125);
}

// A CT current of 0 or a box that holds no number stores nothing and is not a confirmation; the
// dialog stays open with what was typed (a refused box with its last value).
TEST_F(OptionsReseau, UnEnregistrementImpossibleNeChangeRien)
{
    const QString secondaireManquant =
        QString::fromUtf8("Indique l'intensité du secondaire du TC (autre), en A : une valeur entre 0,1 et 10.");
    struct Cas { const char* secondaire; const char* xav; QString message; const char* montre; };
    // A reactance that is no number is said in words that name it, its box back to its value.
    const Cas cas[] = {{"0", "5", secondaireManquant, "5"},
                       {"", "5", secondaireManquant, "5"},
                       {"1", "abc",
                        QString::fromUtf8("impedance des transformateurs au poste B (Impédances Puissance) : valeur non "
                                          "numérique (abc)"),
                        "20,00"}};
    for (const Cas& c : cas) {
        optionsReseauValidees = 0;
        donneesModifiees = 0;
        codeErreur = 0;
        frmReseauOptions* f = Ouvrir();
        f->chkcustomis->setChecked(true);
        f->txtcustomis->setText(c.secondaire);
        f->Option3d4[400]->setChecked(true);
        f->txtxav->setText(c.xav);
        support::BoitesMessagesVues();
        f->Command1_Click();
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList{c.message}) << c.secondaire;
        EXPECT_TRUE(EstChargee<frmReseauOptions>());
        EXPECT_EQ(f->txtxav->text(), c.montre);
        EXPECT_EQ(optionsReseauValidees, 0);
        EXPECT_EQ(donneesModifiees, 0);
        EXPECT_EQ(tensionPrimaire, 225);
        EXPECT_FLOAT_EQ(courantSecondaireTC, 1);
        EXPECT_FLOAT_EQ(XAV, 20);
        EXPECT_DOUBLE_EQ(rapportTC, 1000);
        f->Command2_Click();
    }
}

// A CT current typed in an "autre" box beyond the range of real CTs: refused in words naming the
// box as the click on "&OK" leaves it, and the dialog stays open.
TEST_F(OptionsReseau, UnCourantTCHorsDeSaPlageDitLaPlage)
{
    struct Cas { bool primaire; const char* texte; QString message; };
    // A number no box can hold is refused by the box itself as the click leaves it, before OK.
    const QString horsLimites = QString::fromUtf8(" (TC et TT) : valeur hors limites (1e308)");
    const Cas cas[] = {{false, "1e308", QString::fromUtf8("intensité du secondaire (autre)") + horsLimites},
                       // Beyond its range, refused in words at the box's exit.
                       {false, "11", QString::fromUtf8("intensité du secondaire (autre) (TC et TT) : valeur supérieure à 10 (11)")},
                       // Below 0 no CT has it: the box's own domain says so in words as it is left.
                       {false, "-1", QString::fromUtf8("intensité du secondaire (autre) (TC et TT) : valeur négative (-1)")},
                       {true, "1e308", QString::fromUtf8("intensité du primaire (autre)") + horsLimites},
                       {true, "100000", QString::fromUtf8("intensité du primaire (autre) (TC et TT) : valeur supérieure à 99999 (100000)")}};
    for (const Cas& c : cas) {
        optionsReseauValidees = 0;
        frmReseauOptions* f = Ouvrir();
        f->show();
        f->AfficherOnglet(1);
        QWidget* option = c.primaire ? static_cast<QWidget*>(f->Option3D1[0]) : f->chkcustomis;
        support::Cliquer(option, Qt::NoModifier, QPoint(5, 5));
        plateforme::ZoneNumerique* zone = c.primaire ? f->txtcustomip : f->txtcustomis;
        support::Taper(zone, c.texte);
        support::BoitesMessagesVues();
        support::Cliquer(f->Command1);
        const QStringList vus = support::BoitesMessagesVues();
        EXPECT_TRUE(vus.contains(c.message)) << c.texte << " " << vus.join("|").toStdString();
        EXPECT_TRUE(EstChargee<frmReseauOptions>()) << c.texte;
        EXPECT_EQ(optionsReseauValidees, 0) << c.texte;
        EXPECT_FLOAT_EQ(courantSecondaireTC, 1) << c.texte;
        EXPECT_EQ(courantPrimaireTC, 1000) << c.texte;
        f->Command2_Click();
    }
}

// "autre" for the CT primary with its box left empty: "&OK" says what is missing and keeps the dialog
// and every edit; once the current is typed, "&OK" stores them all.
TEST_F(OptionsReseau, PrimaireAutreVideSignaleEtGardeLesSaisies)
{
    frmReseauOptions* f = Ouvrir();
    f->show();
    f->AfficherOnglet(2);
    f->txtxav->setText("33");
    f->AfficherOnglet(1);
    support::Cliquer(f->Option3D1[0], Qt::NoModifier, QPoint(5, 5));
    ASSERT_TRUE(f->Option3D1[0]->isChecked());
    f->txtcustomip->clear();
    support::BoitesMessagesVues();
    support::Cliquer(f->Command1);
    EXPECT_EQ(support::BoitesMessagesVues(),
              QStringList{QString::fromUtf8("Indique l'intensité du primaire du TC (autre), en A : une valeur entre 1 et 99999.")});
    ASSERT_TRUE(EstChargee<frmReseauOptions>());
    EXPECT_TRUE(f->Option3D1[0]->isChecked());
    EXPECT_EQ(f->txtxav->text(), "33");
    EXPECT_EQ(optionsReseauValidees, 0);
    EXPECT_FLOAT_EQ(XAV, 20);

    support::TaperALaSuite("1200", f->txtcustomip);
    support::Cliquer(f->Command1);
    EXPECT_FALSE(EstChargee<frmReseauOptions>());
    EXPECT_EQ(optionsReseauValidees, -1);
    EXPECT_EQ(courantPrimaireTC, 1200);
    EXPECT_FLOAT_EQ(XAV, 33);
    EXPECT_TRUE(support::BoitesMessagesVues().isEmpty());
}

// Cancel, Escape and the close box change nothing and tell the caller not to go on.
TEST_F(OptionsReseau, AnnulerOuFermerNeChangeRien)
{
    typeLigne = 3;
    nomPiquage = "VIENNE";
    Longueur = {0, 2, 5, 8};
    XL = {0, 0.8, 2, 3.2};
    // Values computed for each leg, which move with it when the legs are put in end order.
    zo = {0, 11, 12, 13};
    Xd = {0, 21, 22, 23};
    Rd = {0, 31, 32, 33};
    ordreExtremites = {0, 3, 1, 2};
    for (int fermeture = 0; fermeture < 3; ++fermeture) {
        codeErreur = 0;
        frmReseauOptions* f = Ouvrir();
        EXPECT_EQ(ordreExtremites, (std::array<int16_t, 4>{0, 1, 2, 3})); // end order while it is open
        f->Option3d4[400]->setChecked(true);
        f->txtxam->setText("99");
        f->txtxam->perteFocus();
        f->txtita->setText("700");
        f->txtita->perteFocus();
        f->Option3D1[0]->setChecked(true);
        f->txtcustomip->setText("2500");
        f->txtcustomip_LostFocus();
        if (fermeture == 0) f->Command2_Click();
        else if (fermeture == 1) f->close();
        else {
            // From the box, its page brought to the front by its tab, as the user presses it.
            if (!f->isVisible()) support::Montrer(f);
            support::Cliquer(f->onglets[2].titre);
            support::Focaliser(f->txtxam);
            support::Touche(f->txtxam, Qt::Key_Escape, Qt::NoModifier, QString());
        }
        EXPECT_FALSE(EstChargee<frmReseauOptions>());
        EXPECT_EQ(codeErreur, -1);
        EXPECT_EQ(optionsReseauValidees, 0);
        EXPECT_EQ(donneesModifiees, 0);
        EXPECT_DOUBLE_EQ(courantCourtCircuit, 31.5);
        EXPECT_FLOAT_EQ(XAM, 12.5f);
        EXPECT_DOUBLE_EQ(ItA, 0);
        EXPECT_EQ(courantPrimaireTC, 1000);
        EXPECT_EQ(tensionPrimaire, 225);
        EXPECT_EQ(ordreExtremites, (std::array<int16_t, 4>{0, 3, 1, 2}));
        EXPECT_EQ(Longueur, (TableTroncons{0, 2, 5, 8}));
        EXPECT_EQ(zo, (TableTroncons{0, 11, 12, 13}));
        EXPECT_EQ(Xd, (TableTroncons{0, 21, 22, 23}));
        EXPECT_EQ(Rd, (TableTroncons{0, 31, 32, 33}));
    }
}

TEST_F(OptionsReseau, LigneATroisExtremites)
{
    nomPiquage = "VIENNE";
    typeLigne = 0;
    typeLiaison = 2;
    Longueur = {0, 5, 3, 4};
    XL = {0, 2, 1.2, 1.6};
    ordreExtremites = {0, 1, 2, 3};
    ItA = 300;
    frmReseauOptions* f = Ouvrir();
    EXPECT_EQ(ligneTroisBouts, -1);
    EXPECT_EQ(typeLigne, 3);
    EXPECT_TRUE(Visible(f, f->triple));
    EXPECT_TRUE(Visible(f, f->Label13));
    for (QWidget* w : std::initializer_list<QWidget*>{f->chktypeligne[0], f->chktypeligne[1], f->chktypeligne[2],
                                                      f->chklignecourte, f->chklignelongue, f->chkinterconnexion,
                                                      f->chkliaisoncentrale, f->chkliaisonclient, f->chkcdg,
                                                      f->txtx1pb, f->frmautre[0]})
        EXPECT_FALSE(Visible(f, w));
    for (QWidget* w : std::initializer_list<QWidget*>{f->txtxam, f->txtxav, f->txtxaz, f->Label3, f->frmautre[1]})
        EXPECT_TRUE(Visible(f, w));
    EXPECT_EQ(f->Label3->text(), "impedance des transformateurs au poste C");
    EXPECT_EQ(f->txtita->text(), "300");
    f->txtitb->setText("450");
    // Legs of 5, 3 and 4 km break AP < BP < CP: the OK is refused in words, nothing is stored.
    support::BoitesMessagesVues();
    f->Command1_Click();
    const QStringList dit = support::BoitesMessagesVues();
    ASSERT_EQ(dit.size(), 1);
    EXPECT_TRUE(dit[0].startsWith(QString::fromUtf8("Les extrémités de la ligne ne vérifient pas AP < BP < CP (AP = 5 km ")))
        << dit[0].toStdString();
    EXPECT_TRUE(EstChargee<frmReseauOptions>());
    EXPECT_EQ(typeLiaison, 2);
    EXPECT_DOUBLE_EQ(ItB, 0);
    f->Command2_Click();
    EXPECT_EQ(Longueur, (TableTroncons{0, 5, 3, 4}));
    EXPECT_EQ(ordreExtremites, (std::array<int16_t, 4>{0, 1, 2, 3}));
    // In order (3, 4 and 5 km), the options are stored and the legs stay on their ends.
    Longueur = {0, 3, 4, 5};
    XL = {0, 1.2, 1.6, 2};
    f = Ouvrir();
    f->txtitb->setText("450");
    f->Command1_Click();
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList());
    EXPECT_EQ(typeLigne, 3);
    EXPECT_EQ(typeLiaison, 0);
    EXPECT_DOUBLE_EQ(ItB, 450);
    EXPECT_EQ(Longueur, (TableTroncons{0, 3, 4, 5}));
    EXPECT_EQ(XL, (TableTroncons{0, 1.2, 1.6, 2}));
    EXPECT_EQ(ordreExtremites, (std::array<int16_t, 4>{0, 1, 2, 3}));
}

TEST_F(OptionsReseau, TypeDeLiaisonSelonLExtremiteDuRelais)
{
    struct Cas { int16_t stocke; int16_t position; int16_t attendu; };
    const Cas cas[] = {{2, 0, 1}, {1, 1, 2}, {2, 2, 2}, {0, 0, 0}};
    for (const Cas& c : cas) {
        typeLiaison = c.stocke;
        positionProtection = c.position;
        frmReseauOptions* f = Ouvrir();
        EXPECT_EQ(f->chkliaisoncentrale->isChecked(), c.stocke != 0);
        EXPECT_EQ(f->typeLiaisonChoisi, c.attendu) << c.stocke << " " << c.position;
        f->Command1_Click();
        EXPECT_EQ(typeLiaison, c.attendu);
    }
    // With the relay at the tap, choosing the plant link leaves the link type as it was.
    typeLiaison = 0;
    positionProtection = 2;
    frmReseauOptions* f = Ouvrir();
    f->chkliaisoncentrale->setChecked(true);
    EXPECT_EQ(f->typeLiaisonChoisi, 0);
    f->Command2_Click();
}

TEST_F(OptionsReseau, AffichageSelonLaLigneEtLaLiaison)
{
    frmReseauOptions* f = Ouvrir();
    EXPECT_TRUE(Visible(f, f->txtx1pb)); // short two-ended line
    EXPECT_FALSE(Visible(f, f->chkcdg));
    EXPECT_FALSE(Visible(f, f->txtpmax));
    f->chklignelongue->setChecked(true);
    EXPECT_FALSE(Visible(f, f->txtx1pb));
    EXPECT_FALSE(Visible(f, f->lblX1PB[0]));
    f->chktypeligne[2]->setChecked(true);
    EXPECT_TRUE(Visible(f, f->chkcdg));
    positionProtection = 0;
    f->chkliaisoncentrale->setChecked(true);
    EXPECT_TRUE(Visible(f, f->txtpmax));
    EXPECT_TRUE(Visible(f, f->aidecentrale));
    EXPECT_FALSE(Visible(f, f->txtxam));
    EXPECT_FALSE(Visible(f, f->frmautre[0]));
    EXPECT_EQ(ligneTroisBouts, 0);

    // Hints of the load currents follow the voltage chosen when a tab title is clicked.
    f->TitreOnglet_Click(3);
    EXPECT_EQ(f->ongletCourant, 3);
    EXPECT_EQ(f->aidetri->text(), "IMAP (Hiver2)");
    EXPECT_EQ(f->aidemax->text(), "IS3 (Hiver2)");
    f->Option3d4[63]->setChecked(true);
    f->TitreOnglet_Click(0);
    EXPECT_EQ(f->aidemax->text(), "1,15 x IMAP (Hiver2)");
    EXPECT_EQ(f->Aidemono->text(), "Il n'est pas obligatoire de renseigner cette valeur");
    f->Command2_Click();
}

// Shown modally from the menu: the caption names end A, and "&OK" ends the modal showing.
TEST_F(OptionsReseau, AfficheeModalement)
{
    support::AgirSurProchainModal([](QWidget* w) {
        auto* f = qobject_cast<frmReseauOptions*>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), "MORVELINE [LYON]");
        f->Option3d2[5]->setChecked(true);
        support::Cliquer(f->Command1);
    });
    codeErreur = 0;
    AfficherModal<frmReseauOptions>();
    EXPECT_EQ(codeErreur, 0);
    EXPECT_FLOAT_EQ(courantSecondaireTC, 5);
    EXPECT_DOUBLE_EQ(rapportTC, 200);
    EXPECT_EQ(optionsReseauValidees, -1);
}

// Once the dialog is gone, the main window's load-transfer options follow the link type chosen.
TEST_F(OptionsReseau, FermetureRegleLesOptionsDeTransitDeLaFenetrePrincipale)
{
    typeProtection = 3;
    reportsAutorises[1][3] = -1;
    transitsCalcules = -1;
    frmDemarre* principale = Charger<frmDemarre>();
    struct Cas { int16_t liaison; int32_t type; bool mono, tri; };
    const Cas cas[] = {{0, 3, true, true}, {0, 1, false, true}, {1, 3, false, false}, {3, 3, false, false}};
    for (const Cas& c : cas) {
        typeLiaison = c.liaison;
        typeProtection = c.type;
        principale->chkmonophase->setEnabled(!c.mono);
        principale->chktriphase->setEnabled(!c.tri);
        frmReseauOptions* f = Ouvrir();
        f->Command2_Click();
        EXPECT_EQ(principale->chkmonophase->isEnabled(), c.mono) << c.liaison << " " << c.type;
        EXPECT_EQ(principale->chktriphase->isEnabled(), c.tri) << c.liaison << " " << c.type;
    }
    // "&OK" shows the line-end menu of the line type stored.
    nomPiquage = "VIENNE";
    frmReseauOptions* f = Ouvrir();
    f->Command1_Click();
    EXPECT_TRUE(principale->mnutroisbouts->isVisible());
    EXPECT_FALSE(principale->mnudeuxbouts->isVisible());
}

// A number whose derived values would not be finite is refused in words that name the box and its
// page: left by Tab, or by Enter (which leaves the box before it presses OK), the box takes back its
// value and the dialog stays open on the box's page. Nothing of it reaches the line record.
TEST_F(OptionsReseau, UneValeurSansGrandeursDeriveesFiniesEstRefusee)
{
    rapportTT = 2250;
    rapportTC = 1000;
    rapportImpedance = 2.25;
    const QString limites = QStringLiteral(" : valeur hors limites (1e308)");
    struct Cas {
        plateforme::ZoneNumerique* frmReseauOptions::*zone;
        int16_t page;
        QString nom;
        QString avant;
    };
    const Cas cas[] = {
        {&frmReseauOptions::txtittri, 3, QString::fromUtf8("Admettant un cycle de réenclenchement triphasé (Intensités Transit)"), "500"},
        {&frmReseauOptions::txtitmono, 3, QString::fromUtf8("Admettant un cycle de réenclenchement monophasé (Intensités Transit)"), "400"},
        {&frmReseauOptions::txtitmax, 3, QString::fromUtf8("Sans cycle de réenclenchement (Intensités Transit)"), "600"},
        {&frmReseauOptions::txtxav, 2, QString::fromUtf8("impedance des transformateurs au poste B (Impédances Puissance)"), "20,00"},
    };
    for (const Cas& c : cas) {
        for (int touche : {Qt::Key_Tab, Qt::Key_Return}) {
            optionsReseauValidees = 0;
            frmReseauOptions* f = Ouvrir();
            f->show();
            f->AfficherOnglet(0);
            support::Cliquer(f->onglets[c.page].titre);
            plateforme::ZoneNumerique* z = f->*c.zone;
            support::Taper(z, "1e308");
            support::BoitesMessagesVues();
            support::Touche(z, touche, {}, QString());
            QApplication::processEvents();
            EXPECT_EQ(support::BoitesMessagesVues(), QStringList{c.nom + limites}) << c.nom.toStdString();
            ASSERT_TRUE(EstChargee<frmReseauOptions>()) << c.nom.toStdString();
            EXPECT_EQ(z->text(), c.avant) << c.nom.toStdString();
            EXPECT_EQ(f->ongletCourant, c.page);
            EXPECT_EQ(optionsReseauValidees, 0);
            f->Command2_Click();
            EXPECT_DOUBLE_EQ(Ittri, 500);
            EXPECT_DOUBLE_EQ(Itmono, 400);
            EXPECT_DOUBLE_EQ(Itmax, 600);
            EXPECT_FLOAT_EQ(XAV, 20);
        }
    }
}

// A load current no line can carry, typed in its box (below 0, beyond the largest CT primary, no
// number), is refused in words that name the box and its page, by Tab as by Return or Alt+O (which
// leave the box before they press OK): the box takes back its value, the dialog stays open, nothing
// is stored. A three-ended link's end currents the same; 99999 A is taken.
TEST_F(OptionsReseau, UneIntensiteQuAucuneLigneNePorteEstRefuseeParSonNom)
{
    using F = frmReseauOptions;
    struct Cas {
        bool troisBouts;
        plateforme::ZoneNumerique* F::*zone;
        const char* nom;
        const char* avant;
    };
    const Cas cas[] = {
        {false, &F::txtittri, "Admettant un cycle de réenclenchement triphasé", "500"},
        {false, &F::txtitmono, "Admettant un cycle de réenclenchement monophasé", "400"},
        {false, &F::txtitmax, "Sans cycle de réenclenchement", "600"},
        {true, &F::txtitc, "intensité maximale transitée en C", "700"},
    };
    const std::pair<const char*, const char*> saisies[] = {
        {"-5", "valeur négative (-5)"},
        {"9e15", "valeur supérieure à 99999 (9e15)"},
        {"nan", "valeur non numérique (nan)"},
    };
    ItC = 700;
    for (const Cas& c : cas) {
        nomPiquage = c.troisBouts ? "VIENNE" : "";
        typeLigne = 0; // the three-ended link's load makes it 3
        for (const auto& [texte, motif] : saisies) {
            for (int touche : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_O}) { // Key_O: Alt+O, "&OK"'s shortcut
                SCOPED_TRACE(std::string(c.nom) + " " + texte + " " + std::to_string(touche));
                optionsReseauValidees = 0;
                donneesModifiees = 0;
                frmReseauOptions* f = Ouvrir();
                f->show();
                f->AfficherOnglet(0);
                support::Cliquer(f->onglets[3].titre);
                plateforme::ZoneNumerique* z = f->*c.zone;
                support::Taper(z, texte);
                support::BoitesMessagesVues();
                if (touche == Qt::Key_O) support::Touche(z, Qt::Key_O, Qt::AltModifier, QString());
                else support::Touche(z, touche, {}, touche == Qt::Key_Return ? "\r" : "");
                QApplication::processEvents();
                EXPECT_EQ(support::BoitesMessagesVues(),
                          QStringList{QString::fromUtf8(c.nom) + QString::fromUtf8(" (Intensités Transit) : ") +
                                      QString::fromUtf8(motif)});
                ASSERT_TRUE(EstChargee<frmReseauOptions>());
                EXPECT_EQ(z->text(), c.avant);
                EXPECT_EQ(f->ongletCourant, 3);
                EXPECT_EQ(optionsReseauValidees, 0);
                EXPECT_EQ(donneesModifiees, 0);
                f->Command2_Click();
                EXPECT_DOUBLE_EQ(Ittri, 500);
                EXPECT_DOUBLE_EQ(Itmono, 400);
                EXPECT_DOUBLE_EQ(Itmax, 600);
                EXPECT_DOUBLE_EQ(ItC, 700);
            }
        }
    }
    // The largest current a box takes, confirmed by Return, on a line short enough to carry it.
    nomPiquage.clear();
    typeLigne = 0;
    typeLiaison = 0;
    tensionSimpleMin = 360 / std::sqrt(3.0);
    tensionSimpleMax = 420 / std::sqrt(3.0);
    zLigne = 2;
    phiLigne = 1.3;
    frmReseauOptions* f = Ouvrir();
    f->show();
    support::Cliquer(f->onglets[3].titre);
    support::Taper(f->txtitmax, "99999");
    support::BoitesMessagesVues();
    support::Touche(f->txtitmax, Qt::Key_Return, {}, "\r");
    QApplication::processEvents();
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
    EXPECT_FALSE(EstChargee<frmReseauOptions>());
    EXPECT_DOUBLE_EQ(Itmax, 99999);
}

// A load current below 0 that a line record holds (stored before it was refused) opens as it is;
// "&OK" refuses it in the words its box uses and stores nothing before it is mended. A current of
// 0 keeps its rules: 1 A for the reclosing cases.
TEST_F(OptionsReseau, OkRefuseUneIntensiteEnregistreeNegative)
{
    Ittri = -5;
    frmReseauOptions* f = Ouvrir();
    f->show();
    EXPECT_EQ(f->txtittri->text(), "-5");
    support::BoitesMessagesVues();
    support::Cliquer(f->Command1);
    EXPECT_EQ(support::BoitesMessagesVues(),
              QStringList{QString::fromUtf8("Admettant un cycle de réenclenchement triphasé (Intensités Transit) : "
                                            "valeur négative (-5)")});
    ASSERT_TRUE(EstChargee<frmReseauOptions>());
    EXPECT_EQ(f->ongletCourant, 3);
    EXPECT_EQ(optionsReseauValidees, 0);
    EXPECT_DOUBLE_EQ(Ittri, -5);
    support::Taper(f->txtittri, "0");
    support::Touche(f->txtittri, Qt::Key_Return, {}, "\r");
    QApplication::processEvents();
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
    EXPECT_FALSE(EstChargee<frmReseauOptions>());
    EXPECT_EQ(optionsReseauValidees, -1);
    EXPECT_DOUBLE_EQ(Ittri, 1);
}

// A transformer reactance, a CT or a VT that no network has (0 or below, or no number) is refused in
// words that name the box, by Tab as by "&OK": the box takes back its value and nothing is stored.
TEST_F(OptionsReseau, UneValeurQuAucunReseauNAPasEstRefuseeParSonNom)
{
    using F = frmReseauOptions;
    struct Cas {
        int16_t page;
        plateforme::ZoneNumerique* F::*zone;
        const char* texte;
        const char* message;
    };
    const Cas cas[] = {
        {2, &F::txtxam, "-5",
         "impedance des transformateurs au poste A (Impédances Puissance) : valeur négative (-5)"},
        {2, &F::txtxav, "0", "impedance des transformateurs au poste B (Impédances Puissance) : valeur nulle (0)"},
        {2, &F::txtx1pb, "-5",
         "Impédance de première zone vue à l'autre extrémité (Impédances Puissance) : valeur négative (-5)"},
        {1, &F::txtcustomup, "0", "tension du primaire (autre) (TC et TT) : valeur nulle (0)"},
        {2, &F::txtxam, "abc", "impedance des transformateurs au poste A (Impédances Puissance) : valeur non numérique (abc)"},
    };
    for (const Cas& c : cas) {
        for (bool parOK : {false, true}) {
            SCOPED_TRACE(std::string(c.texte) + (parOK ? " OK" : " Tab"));
            optionsReseauValidees = 0;
            tensionPrimaire = 225;
            XAM = 12.5f;
            XAV = 20;
            frmReseauOptions* f = Ouvrir();
            f->show();
            support::Cliquer(f->onglets[c.page].titre);
            if (c.zone == &F::txtcustomup) support::Cliquer(f->Option3d4[0], Qt::NoModifier, QPoint(5, 5));
            plateforme::ZoneNumerique* z = f->*c.zone;
            ASSERT_TRUE(z->isEnabled() && z->isVisible());
            const QString avant = z->text();
            support::Taper(z, c.texte);
            support::BoitesMessagesVues();
            if (parOK) support::Cliquer(f->Command1);
            else support::Touche(z, Qt::Key_Tab, {}, QString());
            QApplication::processEvents();
            EXPECT_EQ(support::BoitesMessagesVues(), QStringList{QString::fromUtf8(c.message)});
            ASSERT_TRUE(EstChargee<frmReseauOptions>());
            EXPECT_EQ(z->text(), avant);
            EXPECT_EQ(optionsReseauValidees, 0);
            f->Command2_Click();
            EXPECT_FLOAT_EQ(XAM, 12.5f);
            EXPECT_FLOAT_EQ(XAV, 20);
            EXPECT_EQ(tensionPrimaire, 225);
        }
    }
}

// A far-end first-zone reach of 0 is a reach not given, as a new line has it: typed, it is taken as
// the stored one is read.
TEST_F(OptionsReseau, UnePorteeDeLAutreExtremiteNulleEstPrise)
{
    typeLigne = 0;
    ligneLongue = 0;
    X1PB = 16;
    optionsReseauValidees = 0;
    frmReseauOptions* f = Ouvrir();
    f->show();
    support::Cliquer(f->onglets[2].titre);
    ASSERT_TRUE(f->txtx1pb->isVisible());
    support::Taper(f->txtx1pb, "0");
    support::BoitesMessagesVues();
    support::Touche(f->txtx1pb, Qt::Key_Tab, {}, QString());
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
    EXPECT_NE(QApplication::focusWidget(), f->txtx1pb);
    support::Cliquer(f->Command1);
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
    EXPECT_FALSE(EstChargee<frmReseauOptions>());
    EXPECT_EQ(optionsReseauValidees, -1);
    EXPECT_FLOAT_EQ(X1PB, 0);
}

// A load current with which the study's own line has no load area (5 000 A on a 63 kV line of
// 3 + j12 ohm with a coefficient of 1,2) is refused in words that name the box; on a 225 kV line of
// 8 ohm it computes and is taken.
TEST_F(OptionsReseau, UnCourantSansZoneDeTransitSurLaLigneEstRefuseParSonNom)
{
    struct Cas {
        double kV, r, x;
        bool refuse;
    };
    for (const Cas& c : {Cas{63, 3, 12, true}, Cas{225, 2, 8, false}}) {
        SCOPED_TRACE(c.kV);
        support::LigneDeLaZoneTransit(c.kV, c.r, c.x);
        CRt = 1.2;
        nomPiquage.clear();
        optionsReseauValidees = 0;
        frmReseauOptions* f = Ouvrir();
        f->show();
        support::Cliquer(f->onglets[3].titre);
        support::Taper(f->txtittri, "5000");
        support::BoitesMessagesVues();
        support::Touche(f->txtittri, Qt::Key_Tab, {}, QString());
        QApplication::processEvents();
        if (c.refuse) {
            EXPECT_EQ(support::BoitesMessagesVues(),
                      QStringList{QString::fromUtf8("Admettant un cycle de réenclenchement triphasé (Intensités Transit) : "
                                                    "la zone de transit de la ligne ne peut pas être calculée (5000)")});
            EXPECT_EQ(f->txtittri->text(), "500");
        } else {
            EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
            EXPECT_EQ(f->txtittri->text(), "5000");
        }
        support::Cliquer(f->Command1);
        QApplication::processEvents();
        support::BoitesMessagesVues();
        EXPECT_FALSE(EstChargee<frmReseauOptions>());
        EXPECT_DOUBLE_EQ(Ittri, c.refuse ? 500 : 5000);
        Ittri = 500;
    }
}

// The single-phase current is judged by the load area only for a model that takes that transfer:
// 5 000 A on the 63 kV line of 3 + j12 ohm is refused for a PD3A, taken for a 7SA511 and an RXAP.
TEST_F(OptionsReseau, UnCourantMonophaseNEstJugeQuePourUnModeleQuiLePrend)
{
    for (const auto& [type, refuse] : {std::pair<int16_t, bool>{3, true}, {1, false}, {11, false}}) {
        SCOPED_TRACE(type);
        typeProtection = type;
        support::LigneDeLaZoneTransit(63, 3, 12);
        CRm = 1.2;
        nomPiquage.clear();
        optionsReseauValidees = 0;
        frmReseauOptions* f = Ouvrir();
        f->show();
        support::Cliquer(f->onglets[3].titre);
        const QString avant = f->txtitmono->text();
        support::Taper(f->txtitmono, "5000");
        support::BoitesMessagesVues();
        support::Touche(f->txtitmono, Qt::Key_Tab, {}, QString());
        QApplication::processEvents();
        if (refuse) {
            EXPECT_EQ(support::BoitesMessagesVues(),
                      QStringList{QString::fromUtf8("Admettant un cycle de réenclenchement monophasé (Intensités Transit) : "
                                                    "la zone de transit de la ligne ne peut pas être calculée (5000)")});
            EXPECT_EQ(f->txtitmono->text(), avant);
        } else {
            EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
            EXPECT_EQ(f->txtitmono->text(), "5000");
        }
        f->Command2_Click();
        EXPECT_FALSE(EstChargee<frmReseauOptions>());
    }
}

// 1e308 in "Impédance de première zone vue à l'autre extrémité" of a short two-ended line, left by
// Tab: refused in words, the message closed by a click on its OK, the box has the focus back, its
// text selected; the 17 typed next and Alt+O store what the same 17 typed with no refusal stores,
// the load currents untouched.
TEST_F(OptionsReseau, ApresUnRefusParTabLaCorrectionVaDansLaCase)
{
    nomPiquage.clear();
    typeLigne = 0;
    ligneLongue = 0;
    const auto interception = interceptionBoiteMessage;
    struct Enregistre {
        float x1pb;
        double ittri, itmono, itmax;
        bool operator==(const Enregistre&) const = default;
    };
    std::vector<Enregistre> enregistres;
    for (bool refus : {false, true}) {
        SCOPED_TRACE(refus ? "apres un refus" : "sans refus");
        SetUp();
        X1PB = 16;
        optionsReseauValidees = 0;
        frmReseauOptions* f = Ouvrir();
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f)); // a window manager gives it the keyboard
        support::Cliquer(f->onglets[2].titre);
        ASSERT_TRUE(f->txtx1pb->isVisible());
        if (refus) {
            support::Taper(f->txtx1pb, "1e308");
            support::BoitesMessagesVues();
            interceptionBoiteMessage = nullptr; // the real box, closed by a click
            support::CliquerAuProchainModal("OK");
            support::Touche(f->txtx1pb, Qt::Key_Tab, Qt::NoModifier, QString());
            QApplication::processEvents();
            interceptionBoiteMessage = interception;
            EXPECT_TRUE(support::ReponsesEpuisees());
            support::OublierReponses();
            EXPECT_EQ(support::BoitesMessagesVues(),
                      QStringList{QString::fromUtf8("Impédance de première zone vue à l'autre extrémité "
                                                    "(Impédances Puissance) : valeur hors limites (1e308)")});
            EXPECT_TRUE(support::AttendreActivation(f)); // in front again once the box has gone
            ASSERT_EQ(QApplication::focusWidget(), f->txtx1pb);
            EXPECT_EQ(f->txtx1pb->selectedText(), f->txtx1pb->text());
            support::TaperALaSuite("17");
        } else {
            support::Taper(f->txtx1pb, "17");
        }
        support::Touche(support::Focalise(), Qt::Key_O, Qt::AltModifier, QString());
        support::AttendreClicsDesRaccourcis();
        EXPECT_FALSE(EstChargee<frmReseauOptions>());
        EXPECT_EQ(optionsReseauValidees, -1);
        enregistres.push_back({X1PB, Ittri, Itmono, Itmax});
    }
    EXPECT_FLOAT_EQ(enregistres[0].x1pb, 17);
    EXPECT_DOUBLE_EQ(enregistres[0].ittri, 500);
    EXPECT_TRUE(enregistres[1] == enregistres[0]) << enregistres[1].x1pb << " " << enregistres[1].ittri;
}

// A load current refused at its exit (-5, 1e308) when a click on "&Annuler" leaves the box: the
// refusal is said, then the same click cancels: the dialog closes, nothing stored.
TEST_F(OptionsReseau, AnnulerApresUnRefusAnnuleDUnSeulClic)
{
    const auto interception = interceptionBoiteMessage;
    for (const char* texte : {"-5", "1e308"}) {
        SCOPED_TRACE(texte);
        SetUp();
        optionsReseauValidees = 0;
        donneesModifiees = 0;
        frmReseauOptions* f = Ouvrir();
        f->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f)); // a window manager gives it the keyboard
        support::Cliquer(f->onglets[3].titre);
        support::Taper(f->txtittri, texte);
        support::BoitesMessagesVues();
        interceptionBoiteMessage = nullptr;
        support::CliquerAuProchainModal("OK");
        support::Cliquer(f->Command2);
        interceptionBoiteMessage = interception;
        EXPECT_TRUE(support::ReponsesEpuisees());
        support::OublierReponses();
        EXPECT_EQ(support::BoitesMessagesVues().size(), 1);
        EXPECT_FALSE(EstChargee<frmReseauOptions>());
        EXPECT_EQ(optionsReseauValidees, 0);
        EXPECT_EQ(donneesModifiees, 0);
        EXPECT_DOUBLE_EQ(Ittri, 500);
        QApplication::processEvents();
    }
}

// A line without a load area for a cause that is no current: the study's window says the cause in
// words, then opens the dialog that can mend it. A double circuit whose k0 - kom + 1 is 0: the line
// values; a voltage level without a spread (0 kV): the network options on the instrument
// transformers' page, the voltage chosen focused; a current: the network options on its box.
TEST_F(OptionsReseau, UneZoneSansTransitOuvreLaFenetreQuiLaCorrige)
{
    typeProtection = 3;
    transitsCalcules = -1;
    frmDemarre* principale = Charger<frmDemarre>();
    struct Cas {
        const char* nom;
        std::function<void()> ligne;
        int16_t cas;
        const char* vu;
    };
    const Cas tous[] = {
        {"k0 et kom",
         [] {
             typeLigne = 1;
             koLigne = 0;
             kmLigne = kom = 1;
         },
         1, "frmreseauvaleurs"},
        {"0 kV",
         [] {
             tensionPrimaire = 0;
             tensionSimpleMin = tensionSimpleMax = 0;
         },
         0, "frmReseauOptions page 1 tension 63 kV"},
        {"courant", [] { Ittri = 50000; }, 0, "frmReseauOptions page 3"},
    };
    for (const Cas& c : tous) {
        SCOPED_TRACE(c.nom);
        support::ReseauDesDialogues();
        CalculerValeursReseau();
        typeLigne = 0;
        typeLiaison = 0;
        rLigne = 3;
        xLigne = 12;
        zLigne = std::hypot(3.0, 12.0);
        phiLigne = std::atan2(12.0, 3.0);
        koLigne = 2.0 / 3;
        kmLigne = kom = 0;
        CRt = CRm = 1;
        c.ligne();
        casSansZoneTransit = c.cas;
        const QString dit = TexteSansZoneTransit();
        support::BoitesMessagesVues();
        QString vu;
        support::AgirSurProchainModal([&](QWidget* w) {
            vu = w->metaObject()->className();
            if (auto* o = qobject_cast<frmReseauOptions*>(w)) {
                vu += QString(" page %1").arg(o->ongletCourant);
                if (w->focusWidget() == o->Option3d4[63]) vu += " tension 63 kV";
                support::Cliquer(o->Command2);
            } else if (auto* v = qobject_cast<frmreseauvaleurs*>(w)) {
                support::Cliquer(v->Command2);
            }
        });
        principale->CorrigerCourantSansZoneTransit();
        support::OublierReponses();
        EXPECT_EQ(vu.toStdString(), c.vu);
        const QStringList boites = support::BoitesMessagesVues();
        ASSERT_FALSE(boites.isEmpty());
        EXPECT_EQ(boites[0].toStdString(), dit.toStdString());
    }
    casSansZoneTransit = -1;
}
