// The main window of a single-relay study: closing questions, load-transfer options, legend and
// colours, help line, keys, drawing tools and zooms, line-length warning.
#include "data/etat.h"
#include "data/ini.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/fenetres.h"
#include "plateforme/surface.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "plot/etiquettes.h"
#include "plot/trace.h"
#include "plot/zonetransit.h"
#include "print/etat.h"
#include "etude/etat.h"
#include "etude/etat_demarre.h"
#include "shell/frmdemarre.h"
#include "data/frmnumero.h"
#include "dialogues/frmquery.h"
#include "support/support.h"
#include "support/utilisateur.h"
#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace plateforme;

namespace {

// A stored interconnection whose three cases are computed: the case click only redraws.
class FenetreTest : public ::testing::Test {
protected:
    // The globals come before Charger because loading the window reads them: the title, the legend
    // and the load-transfer options all depend on them. Anything changed afterwards reaches the
    // window only through a later call, such as ActiverChoixReport or Form_Load.
    void SetUp() override
    {
        // Flags here are VB style, -1 for true and 0 for false, so the checks compare with -1
        // rather than 1.
        nomPoste = QStringLiteral("TAVEL");
        transitsCalcules = -1;
        typeLiaison = 0;
        typeProtection = 3;
        f = Charger<frmDemarre>();
        support::Montrer(f); // the mouse reaches shown controls only, the keys the window in front
        // The arguments are left, top, width and height. The negative height makes y grow upwards,
        // so the plot runs from -300 to 300 on both axes with the origin in the middle. The mouse
        // handlers called directly below take coordinates in these units.
        DefinirVue(-300, 300, 600, -600);
        donneesModifiees = 0; // the load's case click marked the study modified
    }
    // A key typed into the window, as the keyboard gives it (the window takes every key first).
    void Touche(int touche, const QString& texte = QString()) { support::Touche(f, touche, Qt::NoModifier, texte); }
    // Sends the entry event straight to the control, without moving a pointer. It is handled
    // before the call returns, so the help line can be read at once, and the control need not be
    // visible.
    void Survoler(QWidget* w)
    {
        QEvent entree(QEvent::Enter);
        QApplication::sendEvent(w, &entree);
    }
    // A plain pointer that is not cleared when the window closes. After a close that succeeds, ask
    // EstChargee or a QPointer instead of using f.
    frmDemarre* f = nullptr;
};

} // namespace

// Checks the state a stored link leaves right after loading, before any click. The other tests of
// the fixture start from it, notably from tool 1 and from a legend with every flag at -1.
TEST_F(FenetreTest, ChargementLegendeOutilEtTitre)
{
    EXPECT_EQ(f->windowTitle(), "MORVELINE [TAVEL]");
    EXPECT_EQ(outilTrace, 1);
    EXPECT_TRUE(f->chktriphase->isChecked()); // modeReport 0
    EXPECT_EQ(descriptionReport, "report de charge triphase");
    EXPECT_EQ(chargementFenetre, 0);
    EXPECT_EQ(nouvelleLiaison, 0);
    EXPECT_EQ(optionsReseauValidees, -1); // a stored link: both network dialogs count as confirmed
    EXPECT_EQ(valeursReseauValidees, -1);
    // zoneTrace is the surface that the zoom tests read their scales from, so it must point at
    // this window's plot.
    EXPECT_EQ(zoneTrace, f->imgCaracteristique);
    for (QPushButton* b : {f->chkcercles, f->chkpoints, f->chklabels}) EXPECT_FALSE(b->isChecked());
    for (int16_t* drapeau : {&afficherTransit, &afficherImageLigne, &afficherAntipompage, &afficherMonophase,
                             &afficherDroites30, &afficherTriphase, &afficherZones, &afficherDirectionnel})
        EXPECT_EQ(*drapeau, -1);
    EXPECT_FALSE(f->Line[4]->isHidden()); // PD3A has a single-phase start-up
    // With a view of 600 by 600 units, a square surface gives both axes the same scale, so a
    // circle is drawn round.
    EXPECT_EQ(f->imgCaracteristique->width(), f->imgCaracteristique->height());
}

// Does without the fixture because the model must be set before each load: the legend entry is
// hidden or shown while the window loads.
TEST(Fenetre, LegendeMonoMasqueePourLesModelesSansMiseEnRouteMono)
{
    for (int32_t type : {1, 2, 6, 7, 11, 3, 12}) {
        SCOPED_TRACE(type);
        transitsCalcules = -1;
        typeProtection = type;
        frmDemarre* f = Charger<frmDemarre>();
        const bool sansMono = type == 1 || type == 2 || type == 6 || type == 7 || type == 11;
        EXPECT_EQ(f->Line[4]->isHidden(), sansMono);
        EXPECT_EQ(f->txtmono->isHidden(), sansMono);
        // Only the entry on screen depends on the model. The flag stays at -1 even where the entry
        // is hidden, so the flag alone does not tell whether the model has a single-phase
        // start-up.
        EXPECT_EQ(afficherMonophase, -1);
        delete f;
        // The window is deleted directly, without the closing questions. The shared instance is
        // cleared by hand so that the next pass loads a new window instead of meeting the deleted
        // one.
        InstanceFeuille<frmDemarre>() = nullptr;
    }
}

// An option needs two permissions: the table reportsAutorises, indexed by transfer mode then
// model, and the kind of link. With link 0 and model 1 the table refuses row 1, so only
// single-phase is disabled. With link 1 and model 3 the table allows everything, yet only the
// maximal option stays enabled.
TEST_F(FenetreTest, OptionsDeTransitSelonLaLiaisonEtLeModele)
{
    // The whole table is cleared first, so column 0, which the loop does not fill, refuses all
    // three modes. The last case relies on that.
    reportsAutorises = {};
    for (int t = 1; t <= 12; ++t) {
        reportsAutorises[0][t] = reportsAutorises[2][t] = -1;
        reportsAutorises[1][t] = (t == 1 || t == 2 || t == 6 || t == 7 || t == 11) ? 0 : -1;
    }
    struct Cas {
        int16_t liaison, type;
        bool tri, mono, max;
    } cas[] = {
        {0, 3, true, true, true}, {0, 1, true, false, true}, {0, 11, true, false, true},
        {1, 3, false, false, true}, {2, 3, false, false, true}, {3, 3, false, false, true},
        {0, 0, false, false, true}, // out of range: unchanged from the case before
    };
    // The order of the cases matters. Model 0 must leave the buttons as {3, 3} set them: had
    // column 0 of the table been applied, the maximal option would have been disabled.
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.liaison << " " << c.type);
        typeLiaison = c.liaison;
        ActiverChoixReport(c.type);
        EXPECT_EQ(f->chktriphase->isEnabled(), c.tri);
        EXPECT_EQ(f->chkmonophase->isEnabled(), c.mono);
        EXPECT_EQ(f->chkmaximal->isEnabled(), c.max);
    }
}

TEST_F(FenetreTest, CasDejaCalculeNeFaitQueRedessiner)
{
    donneesModifiees = 0;
    // setChecked emits toggled but not clicked, so the mode, the description and the redraw
    // checked below come from the change of state, whatever caused it.
    f->chkmaximal->setChecked(true);
    EXPECT_EQ(modeReport, 2);
    EXPECT_EQ(descriptionReport, "transit maximal sans report");
    EXPECT_EQ(donneesModifiees, -1);
    EXPECT_EQ(transitTrace, -1); // redrawn
    f->chkmonophase->setChecked(true);
    EXPECT_EQ(modeReport, 1);
    EXPECT_EQ(descriptionReport, "report de charge monophase");
    // The settings modes.
    f->ChoisirModeRetour();
    EXPECT_EQ(reglerTout, -1);
    f->ChoisirModeModifier();
    EXPECT_EQ(reglerTout, 0);
}

// A double click on a load-transfer option that the link does not allow does nothing.
TEST_F(FenetreTest, DoubleClicSurUneOptionDesactiveeNeFaitRien)
{
    // The load has already set the buttons for link 0, so changing the global is not enough:
    // ActiverChoixReport must run again to disable the two options.
    typeLiaison = 1; // a plant link: neither three-phase nor single-phase transfer
    ActiverChoixReport(3);
    for (QRadioButton* option : {f->chktriphase, f->chkmonophase}) {
        ASSERT_FALSE(option->isEnabled());
        // Both marks are lowered before each double click, so a handler that ran in spite of the
        // disabled button would show up as a -1.
        donneesModifiees = 0;
        reglerTout = 0;
        const int16_t mode = modeReport;
        const bool coche = option->isChecked();
        bool boiteVue = false;
        // This action is expected not to run. If a box does open, the callback notes it and hides
        // it, so the test fails on boiteVue instead of waiting on a modal window.
        support::AgirSurProchainModal([&boiteVue](QWidget* w) {
            boiteVue = true;
            w->hide();
        });
        support::DoubleCliquer(option);
        // Withdraws the action that was not used. Left armed, it would catch the first modal
        // window of the next pass or of another test.
        support::OublierReponses();
        EXPECT_FALSE(boiteVue);
        EXPECT_EQ(donneesModifiees, 0);
        EXPECT_EQ(reglerTout, 0);
        EXPECT_EQ(modeReport, mode);
        EXPECT_EQ(option->isChecked(), coche);
    }
}

// ---- closing ----

TEST_F(FenetreTest, FermetureParLaCaseQuestionDeQuitterAnnulable)
{
    QPointer<frmDemarre> garde(f);
    // The answer is queued before the call because Decharger does not return until its question is
    // answered. ReponsesEpuisees then proves that the question was really asked.
    support::RepondreAuProchainModal("&Annuler");
    EXPECT_FALSE(f->Decharger(FermetureMenuSysteme));
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(titreMessage, "MORVELINE : Fermeture");
    EXPECT_EQ(boutonsQuestion[0], "&Quitter");
    EXPECT_EQ(iconeMessage, 3);
    EXPECT_EQ(quitterProgramme, 0);
    EXPECT_TRUE(EstChargee<frmDemarre>());

    support::RepondreAuProchainModal("&Quitter");
    EXPECT_TRUE(f->Decharger(FermetureMenuSysteme));
    // On this path the quit mark goes up only once the question is confirmed: it was still 0 after
    // "&Annuler". The quit button behaves differently and raises it before asking.
    EXPECT_EQ(quitterProgramme, -1);
    EXPECT_FALSE(EstChargee<frmDemarre>());
}

TEST_F(FenetreTest, BoutonQuitterPuisAnnulerGardeLaFenetre)
{
    // With changerPoste at -1 the window would close without the quit question. The button has to
    // lower it first, otherwise the queued "&Annuler" would never be used.
    changerPoste = -1; // left by an earlier "Changer..."
    support::RepondreAuProchainModal("&Annuler");
    f->cmdQuitter_Click();
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(titreMessage, "MORVELINE : Quitter");
    EXPECT_EQ(changerPoste, 0);
    // The mark stays at -1 although the quit was cancelled and the window is still open. It
    // therefore tells that a quit was requested, not that one took place.
    EXPECT_EQ(quitterProgramme, -1);
    EXPECT_TRUE(EstChargee<frmDemarre>());
    // A later change sets the quit mark back.
    f->mnuChangerPoste_Click();
    EXPECT_EQ(quitterProgramme, 0);
    EXPECT_FALSE(EstChargee<frmDemarre>());
}

TEST_F(FenetreTest, QuestionDeSauvegardeDAbordEtAnnulable)
{
    // Only modified data brings up the save question, which comes before the window is unloaded.
    donneesModifiees = -1;
    traceInitialiseEtude = vueAppliqueeEtude = margeCalculeeEtude = -1;
    support::RepondreAuProchainModal("&Annuler");
    f->mnuChangerPoste_Click();
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(texteMessage, "Sauvegarder les nouvelles valeurs ?");
    EXPECT_EQ(titreMessage, "MORVELINE : Changer...");
    EXPECT_TRUE(EstChargee<frmDemarre>());
    // Cancelling keeps the window but does not undo what the menu did before asking: changerPoste
    // stays at -1 and the three study marks are already back to 0.
    EXPECT_EQ(changerPoste, -1);
    EXPECT_EQ(quitterProgramme, 0);
    EXPECT_EQ(traceInitialiseEtude, 0);
    EXPECT_EQ(vueAppliqueeEtude, 0);
    EXPECT_EQ(margeCalculeeEtude, 0);
}

// "&Oui" to the save question closes the window only when the study was written.
TEST_F(FenetreTest, SauvegardeNonFaiteGardeLaFenetreOuverte)
{
    struct Cas {
        const char* nom;
        bool sansBase;
    } cas[] = {{"numero annule", false}, {"base non ecrite", true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // A pass that goes as expected leaves the window open for the next one. It is loaded again
        // only when the pass before closed it after all, so that one failure does not bring down
        // the second case.
        if (!EstChargee<frmDemarre>()) {
            f = Charger<frmDemarre>();
            f->show();
        }
        nomPoste = "TAVEL";
        nomDepart = "ARAMON";
        typeProtection = 1;
        // With number 0 the save must first ask for one, which gives the user a chance to cancel.
        // With number 2 it goes straight on to the database, whose file has just been removed in
        // that case.
        idNumero = c.sansBase ? 2 : 0;
        donneesModifiees = -1;
        changerPoste = -1; // no quit question after the save question
        quitterProgramme = 0;
        if (c.sansBase) {
            QFile::remove(support::DossierTest() + "/bd1.db");
            support::RepondreAuProchainModal("&Oui");
        } else {
            // The number request, then the number window cancelled: "Annuller" shows once a number
            // is typed and "OK" clicked.
            support::RepondreAuxProchainsModaux({"&Oui", "OK"});
            support::AgirSurProchainModal([](QWidget* w) {
                auto* n = qobject_cast<frmnumero*>(w);
                ASSERT_NE(n, nullptr);
                // The order matters: the cancel button appears only after a number has been typed
                // and Command1 clicked, so Command2 could not be clicked first.
                support::Taper(n->txtnumero, "1");
                support::Cliquer(n->Command1);
                support::Cliquer(n->Command2);
            });
        }
        // The result is dropped on purpose: reading the list empties it, so the count at the end
        // of the pass covers only the boxes shown by this close.
        support::BoitesMessagesVues();
        f->close(); // the close box
        EXPECT_TRUE(support::ReponsesEpuisees());
        support::OublierReponses();
        EXPECT_TRUE(EstChargee<frmDemarre>());
        EXPECT_EQ(donneesModifiees, -1);
        EXPECT_EQ(quitterProgramme, 0);
        // The failed write is reported in one message box, which uses up none of the queued
        // answers. A cancelled number is the user's own choice and brings no message.
        EXPECT_EQ(support::BoitesMessagesVues().size(), c.sansBase ? 1 : 0);
    }
}

// Unmodified data and a change of study leave nothing to ask, so the window closes at once. The
// three marks must fall with it, otherwise the next study would start as if it had already been
// prepared.
TEST_F(FenetreTest, ChangerSansQuestionDeQuitterEtMarquesEffacees)
{
    traceInitialiseEtude = vueAppliqueeEtude = margeCalculeeEtude = -1;
    f->mnuChangerPoste_Click();
    EXPECT_FALSE(EstChargee<frmDemarre>()); // no question was asked: nothing was queued
    EXPECT_EQ(changerPoste, -1);
    EXPECT_EQ(quitterProgramme, 0);
    EXPECT_EQ(angleImpossible1, 1);
    EXPECT_EQ(traceInitialiseEtude, 0);
    EXPECT_EQ(vueAppliqueeEtude, 0);
    EXPECT_EQ(margeCalculeeEtude, 0);

    // The next study of the run: the menu "Quitter" leads back to the start window.
    transitsCalcules = -1;
    frmDemarre* g = Charger<frmDemarre>();
    // Loading marks the study as modified, through its case click. Without this reset the save
    // question would open, and no answer is queued for it.
    donneesModifiees = 0;
    // Unlike the quit button, this menu entry takes the same path as "Changer...": same title, no
    // quit question, and the quit mark stays at 0.
    g->mnuQuitter_Click();
    EXPECT_EQ(titreMessage, "MORVELINE : Changer...");
    EXPECT_FALSE(EstChargee<frmDemarre>());
    EXPECT_EQ(quitterProgramme, 0);
}

// ---- legend and colours ----

TEST_F(FenetreTest, ClicsDeLaLegende)
{
    // The arguments are the index of the legend entry and the mouse button. Button 1 switches the
    // entry, button 2 opens the colour chooser. Entry 7 goes -1, 0, -1 over the two left clicks,
    // and the help text must announce the opposite of the current state each time.
    f->Legende_MouseDown(7, 1);
    EXPECT_TRUE(f->Line[7]->isHidden());
    EXPECT_EQ(afficherZones, 0);
    Survoler(f->txtZones);
    EXPECT_EQ(f->Status->text(), "Si tu cliques, les zones seront affichees");
    f->lblline_MouseDown(7, 1); // the sample line's area never shows an entry again
    EXPECT_TRUE(f->Line[7]->isHidden());
    EXPECT_EQ(afficherZones, 0);
    f->Legende_MouseDown(7, 1);
    EXPECT_FALSE(f->Line[7]->isHidden());
    EXPECT_EQ(afficherZones, -1);
    Survoler(f->txtZones);
    EXPECT_EQ(f->Status->text(), "Si tu cliques, les zones ne seront plus affichees");
    // On an entry still shown, the sample line's area does act: it takes entry 1 from -1 to 0. It
    // works in one direction only, and the name alone brings an entry back.
    f->lblline_MouseDown(1, 1);
    EXPECT_EQ(afficherTransit, 0);
}

TEST_F(FenetreTest, CouleurChoisieAppliqueeEtGardee)
{
    // A start value unlike the colour chosen below, so that the check cannot pass without the
    // chooser's answer being stored.
    couleurZones = 0x123456;
    support::AgirSurProchainModal([](QWidget* w) {
        auto* d = qobject_cast<QColorDialog*>(w);
        ASSERT_NE(d, nullptr);
        d->setCurrentColor(QColor(10, 20, 30));
        d->accept();
    });
    f->Legende_MouseDown(7, 2); // a right click: the colour, never the visibility
    EXPECT_TRUE(support::ReponsesEpuisees());
    // vb::RGB puts red in the lowest byte: 10 + 20 * 256 + 30 * 65536 = 1971210. A QColor read as
    // a hexadecimal number has red and blue the other way round, so the two forms must be
    // converted, never copied.
    EXPECT_EQ(couleurZones, vb::RGB(10, 20, 30));
    EXPECT_FALSE(f->Line[7]->isHidden());
    EXPECT_EQ(f->txtZones->palette().color(QPalette::WindowText), QColor(10, 20, 30));
    // The settings file must give back the same integer, 1971210, since the colour is kept from
    // one run to the next.
    EXPECT_EQ(LireIni("Couleurs", "Zones").toInt(), vb::RGB(10, 20, 30));

    // The chooser starts on the colour of the entry chosen, by its menu or a right click on its
    // name, never on the last colour it returned (nor on black).
    couleurTransit = vb::RGB(200, 100, 50);
    couleurAntipompage = vb::RGB(0, 128, 255);
    // Each case pairs a way of opening the chooser with the colour it must start on. The third
    // expects 10, 20, 30, the colour stored for entry 7 by the first half of this test, so the two
    // halves cannot be separated or swapped.
    const struct {
        std::function<void()> ouvrir;
        int32_t couleur;
    } cas[] = {
        {[this] { support::ChoisirAuMenu(f->mnuCouleur[1]); }, vb::RGB(200, 100, 50)},
        {[this] { support::CliquerDroit(f->etiquettesLegende[3]); }, vb::RGB(0, 128, 255)},
        {[this] { support::CliquerDroit(f->etiquettesLegende[7]); }, vb::RGB(10, 20, 30)},
    };
    for (const auto& c : cas) {
        // A default QColor is invalid and differs from every real colour, black included, so a
        // chooser that never opened fails the comparison.
        QColor depart;
        support::AgirSurProchainModal([&depart](QWidget* w) {
            auto* d = qobject_cast<QColorDialog*>(w);
            ASSERT_NE(d, nullptr);
            depart = d->currentColor();
            d->accept();
        });
        c.ouvrir();
        EXPECT_TRUE(support::ReponsesEpuisees());
        support::OublierReponses();
        EXPECT_EQ(depart, plateforme::CouleurVB(c.couleur));
    }
    // The chooser was accepted without a change, so the entry gets its own colour back. This also
    // shows that the conversion there and back loses nothing.
    EXPECT_EQ(couleurTransit, vb::RGB(200, 100, 50));
}

TEST_F(FenetreTest, CouleurAnnuleeNeChangeRien)
{
    couleurDirectionnel = 0x00AA00;
    support::AgirSurProchainModal([](QWidget* w) {
        auto* d = qobject_cast<QColorDialog*>(w);
        d->setCurrentColor(Qt::red);
        d->reject();
    });
    f->mnuCouleur_Click(8);
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(couleurDirectionnel, 0x00AA00);
    // The check covers the whole current directory, so an ini file lying there before the test
    // would fail it too.
    EXPECT_TRUE(QDir::current().entryList({"*.ini", "*.INI"}, QDir::Files).isEmpty()); // nothing written
}

// ---- help line ----

TEST_F(FenetreTest, TextesDAideAuSurvol)
{
    // The texts are tried with direct entry events, so the list may hold controls that are not on
    // screen. The legend text supposes that the transit is shown, as it is after loading. The
    // window itself comes last and brings back the program's name.
    struct Cas {
        QWidget* controle;
        QString texte;
    } cas[] = {
        {f->Status, "Ligne d'aide"},
        {f->chkmaximal, "Choix du report de charge definissant la zone de transit"},
        {f->panel3d1, "Choix du report de charge definissant la zone de transit"},
        {f->chkreglertout, "La modification d'une valeur relance le calcul des autres valeurs"},
        {f->chkpanneauprotection, "Chaque valeur est reglee independamment"},
        {f->cmdextra, "Reglage de la protection"},
        {f->cmdDiagnostics, "Diagnostics de reglages"},
        {f->cmdprint, "Impression du reglage"},
        {f->cmdsave, "Sauvegarde de l'ensemble des informations (Reseau + Protection)"},
        {f->cmdQuitter, "Quitter MORVELINE"},
        {f->cmdhelp, QString::fromUtf8("Une petite aide sur les icônes")},
        {f->Label2[3], QString::fromUtf8("Une petite aide sur les icônes...")},
        {f->chkcercles, "Cercles complets (en pointilles)"},
        {f->chklabels, "Points caracteristiques du trace, avec leur nom"},
        {f->printbar, "Barre d'avancement de l'impression"},
        {f->Label1, "VDN - KSO Est"},
        {f->cmdoption[2], "Option de trace : dessin a main levee (Shift-click pour le menu de trace)"},
        {f->txtTransit1, "Si tu cliques, le transit ne sera plus affiche"},
        {f, "MORVELINE"},
    };
    for (const Cas& c : cas) {
        Survoler(c.controle);
        EXPECT_EQ(f->Status->text(), c.texte);
    }
    f->imgCaracteristique_MouseMove(0, 0, 10, 10);
    EXPECT_EQ(f->Status->text(), "Zone de trace : cliquer pour inserer un texte");
    // The plot's text depends on what a click would do: arming the square zoom replaces the
    // invitation to insert a text. Both moves are made with button 0, so no gesture starts.
    zoomRectangle = -1;
    f->imgCaracteristique_MouseMove(0, 0, 10, 10);
    EXPECT_EQ(f->Status->text(), "Zone de trace : cliquer sur le centre du carre, maintenir pour agrandir");
}

// The pointer moved over each control, as the mouse does it: the text stays that of the control.
TEST_F(FenetreTest, TextesDAideSousLaSouris)
{
    // Pointer moves reach a window only once it is really on screen, so the test stops here rather
    // than report wrong texts.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    struct Cas {
        QWidget* controle;
        QString texte;
    } cas[] = {
        {f->Status, "Ligne d'aide"},
        {f->chkmaximal, "Choix du report de charge definissant la zone de transit"},
        {f->chktriphase, "Choix du report de charge definissant la zone de transit"},
        {f->chkreglertout, "La modification d'une valeur relance le calcul des autres valeurs"},
        {f->chkpanneauprotection, "Chaque valeur est reglee independamment"},
        {f->cmdextra, "Reglage de la protection"},
        {f->cmdDiagnostics, "Diagnostics de reglages"},
        {f->cmdprint, "Impression du reglage"},
        {f->cmdsave, "Sauvegarde de l'ensemble des informations (Reseau + Protection)"},
        {f->cmdQuitter, "Quitter MORVELINE"},
        {f->cmdhelp, QString::fromUtf8("Une petite aide sur les icônes")},
        {f->chkcercles, "Cercles complets (en pointilles)"},
        {f->chkpoints, "Points caracteristiques du trace"},
        {f->chklabels, "Points caracteristiques du trace, avec leur nom"},
        {f->Label1, "VDN - KSO Est"},
        {f->cmdoption[2], "Option de trace : dessin a main levee (Shift-click pour le menu de trace)"},
        {f->txtTransit1, "Si tu cliques, le transit ne sera plus affiche"},
    };
    for (const Cas& c : cas) {
        ASSERT_TRUE(c.controle->isVisible()) << c.texte.toStdString();
        // Several controls share one text, for example the transfer options. Emptying the line
        // first makes sure that the text read belongs to this control and was not left by the one
        // before.
        f->Status->setText(QString());
        const QPoint centre = c.controle->rect().center();
        // The first move enters the control and the second stays inside it. The text must survive
        // the second one, which a parent reacting to moves could otherwise overwrite.
        QTest::mouseMove(c.controle, centre - QPoint(1, 1));
        QTest::mouseMove(c.controle, centre);
        EXPECT_EQ(f->Status->text(), c.texte);
    }
}

// The angle must come from the signs of both coordinates. From the ratio y / x alone, (-10, -10)
// would give 45 instead of -135, (-10, 10) would give -45 instead of 135, and (0, 5) would divide
// by zero.
TEST(Fenetre, CoordonneesDansLesQuatreQuadrants)
{
    struct Cas {
        double x, y;
        QString angle;
    } cas[] = {{10, 10, "45"}, {-10, 10, "135"}, {-10, -10, "-135"}, {10, -10, "-45"}, {0, 5, "90"}};
    for (const Cas& c : cas) {
        const QString t = frmDemarre::TexteCoordonnees(c.x, c.y);
        SCOPED_TRACE(t.toStdString());
        // The text has two lines separated by a carriage return. The second one holds the polar
        // form, modulus first and angle in degrees last.
        const QStringList lignes = t.split(QChar(13));
        ASSERT_EQ(lignes.size(), 2);
        EXPECT_TRUE(lignes[1].endsWith(QChar(0xD0) + QString(" ") + c.angle + QString::fromUtf8(" °")));
    }
    // The modulus is the square root of 3 * 3 + 4 * 4, which is 5. Comparing the first three
    // characters also checks that a whole number is written without decimals.
    EXPECT_EQ(frmDemarre::TexteCoordonnees(3, 4).split(QChar(13))[1].left(3), "5 W");
}

// ---- keys ----

TEST_F(FenetreTest, ToucheEchapSeulementPendantUneImpression)
{
    impressionAnnulee = 0;
    // Escape counts as a cancel only while progressionActive is raised. A cancel noted with no
    // print running could otherwise be taken for one by the next print.
    progressionActive = 0;
    Touche(Qt::Key_Escape);
    EXPECT_EQ(impressionAnnulee, 0);
    progressionActive = -1;
    Touche(Qt::Key_Escape);
    EXPECT_EQ(impressionAnnulee, -1);
}

TEST_F(FenetreTest, SaisieDUnTexteDuTrace)
{
    // The text tool is the one selected at load. The new text is created on the release, at the
    // point given, and becomes texteEnCours, which receives the keys until Return or Escape.
    f->imgCaracteristique_MouseDown(1, 0, 50, 40);
    f->imgCaracteristique_MouseUp(1, 0, 50, 40);
    ASSERT_NE(texteEnCours, nullptr);
    // A copy of the pointer is kept because Return sets texteEnCours back to null while the text
    // itself stays on the plot.
    Etiquette* e = texteEnCours;
    Touche(Qt::Key_A, "a");
    Touche(Qt::Key_B, "b");
    Touche(Qt::Key_Backspace);
    Touche(Qt::Key_C, "c");
    EXPECT_EQ(e->Caption(), "ac");
    // A capital as the keyboard gives it, Shift pressed before the letter.
    support::Touche(f, Qt::Key_D, Qt::ShiftModifier, "D");
    EXPECT_EQ(e->Caption(), "acD");
    Touche(Qt::Key_Return, "\r");
    EXPECT_EQ(texteEnCours, nullptr);
    EXPECT_EQ(e->Caption(), "acD");

    // Escape removes the text being typed.
    f->imgCaracteristique_MouseUp(1, 0, -50, -40);
    ASSERT_NE(texteEnCours, nullptr);
    // Escape destroys the text, so its pointer cannot be used afterwards. The index is noted while
    // it still exists, and the slot in picText must then read null.
    const int16_t index = texteEnCours->Index;
    Touche(Qt::Key_X, "x");
    Touche(Qt::Key_Escape);
    EXPECT_EQ(texteEnCours, nullptr);
    EXPECT_EQ((*f->picText)[index], nullptr);
}

// A click on a text of the plot is the text's: it is selected for editing, never a new text, and
// the circle tool leaves the plot as it was.
TEST_F(FenetreTest, UnClicSurUnTexteDuTraceLeSelectionne)
{
    // Counts the texts that exist, from slot 1 up to the bound. Slots emptied by a removal stay in
    // the array as null, so the bound alone would give too many.
    auto charges = [this] {
        int n = 0;
        for (int16_t i = 1; i <= f->picText->Borne(); ++i)
            if ((*f->picText)[i]) ++n;
        return n;
    };
    f->cmdoption_Click(1);
    // A real click, in pixels of the widget, unlike the direct handler calls elsewhere, which use
    // plot units. Only a real click shows whether the text or the surface below receives it.
    support::Cliquer(f->imgCaracteristique, Qt::NoModifier, QPoint(200, 150));
    ASSERT_NE(texteEnCours, nullptr);
    QPointer<Etiquette> e = texteEnCours;
    Touche(Qt::Key_A, "a");
    Touche(Qt::Key_B, "b");
    Touche(Qt::Key_Return, "\r");
    ASSERT_EQ(texteEnCours, nullptr);
    const int avant = charges();

    // In Qt a mouse press that a child does not accept goes on to its parent. If the text let it
    // through, the plot would create a second text there. Typing then resumes at the end, so "ab"
    // becomes "abc".
    support::Cliquer(e, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(charges(), avant);
    EXPECT_EQ(texteEnCours, e);
    Touche(Qt::Key_C, "c");
    EXPECT_EQ(e->Caption(), "abc");
    Touche(Qt::Key_Return, "\r");

    f->cmdoption_Click(4);
    const int arcs = nbArcsTraces;
    support::Cliquer(e, Qt::NoModifier, QPoint(2, 2));
    EXPECT_EQ(charges(), avant);
    EXPECT_EQ(nbArcsTraces, arcs);
    // Neither a recorded arc nor a drawing mode other than the normal one may remain, which shows
    // that the circle tool never began a gesture.
    EXPECT_EQ(f->imgCaracteristique->DrawMode, ModeCopie);
}

// ---- drawing tools and zooms ----

TEST_F(FenetreTest, OutilsDeDessinEnregistrentLeTraceFini)
{
    // The pen is held in globals, with the colour as red, green and blue parts. Each tool copies
    // them into what it records, and the checks below look for these values.
    couleurStylo = {0, 0, 255};
    largeurStylo = 2;
    styleStylo = 1;

    f->cmdoption_Click(0); // pointer: nothing drawn or recorded
    // The totals are compared with their values at this point, because drawing the plot at load
    // may already have recorded segments and arcs.
    const int segmentsAvant = nbSegmentsTraces, arcsAvant = nbArcsTraces;
    f->imgCaracteristique_MouseDown(1, 0, 10, 10);
    f->imgCaracteristique_MouseMove(1, 0, 20, 20);
    f->imgCaracteristique_MouseUp(1, 0, 20, 20);
    EXPECT_EQ(nbSegmentsTraces, segmentsAvant);
    EXPECT_EQ(nbArcsTraces, arcsAvant);

    f->cmdoption_Click(4); // a click with the circle tool: a circle of radius 0
    f->imgCaracteristique_MouseDown(1, 0, 30, 40);
    f->imgCaracteristique_MouseUp(1, 0, 30, 40);
    ASSERT_EQ(nbArcsTraces, arcsAvant + 1);
    EXPECT_EQ(dernierArc.centre.re, 30);
    EXPECT_EQ(dernierArc.debut.re, 30);
    EXPECT_EQ(dernierArc.fin.im, 40);
    EXPECT_EQ(dernierArc.couleur, vb::RGB(0, 0, 255));
    EXPECT_EQ(f->imgCaracteristique->DrawMode, ModeCopie);

    // The move through (50, 50) is only a preview: one segment is recorded on the release, ending
    // at x = 100. That brings the total to segmentsAvant + 1.
    f->cmdoption_Click(5); // straight line: from the press to the release
    f->imgCaracteristique_MouseDown(1, 0, 0, 0);
    f->imgCaracteristique_MouseMove(1, 0, 50, 50);
    f->imgCaracteristique_MouseMove(1, 0, 100, 50);
    f->imgCaracteristique_MouseUp(1, 0, 100, 50);
    EXPECT_EQ(nbSegmentsTraces, segmentsAvant + 1);
    EXPECT_EQ(dernierSegment.fin.re, 100);
    EXPECT_EQ(dernierSegment.styleTrait, 1);
    EXPECT_EQ(dernierSegment.epaisseurTrait, 2);

    // Here each of the two moves records its own segment, and the release at the last point adds
    // nothing: 1 + 2 = 3.
    f->cmdoption_Click(2); // free hand: one segment per move
    f->imgCaracteristique_MouseDown(1, 0, 0, 0);
    f->imgCaracteristique_MouseMove(1, 0, 5, 5);
    f->imgCaracteristique_MouseMove(1, 0, 10, 5);
    f->imgCaracteristique_MouseUp(1, 0, 10, 5);
    EXPECT_EQ(nbSegmentsTraces, segmentsAvant + 3);

    // The eraser ignores the pen set above. No release follows its move, so the gesture is still
    // under way when the right press arrives, which is the situation checked next.
    f->cmdoption_Click(3); // the eraser: 18 wide in the background colour
    f->imgCaracteristique_MouseDown(1, 0, 0, 0);
    f->imgCaracteristique_MouseMove(1, 0, 5, 5);
    EXPECT_EQ(dernierSegment.epaisseurTrait, 18);
    EXPECT_EQ(dernierSegment.couleur, f->imgCaracteristique->BackColor);

    // A right press pops the zoom menu up and ends the gesture without recording.
    f->imgCaracteristique_MouseDown(2, 0, 5, 5);
    EXPECT_EQ(f->gesteEnCours, 0);
    // The menu is closed so that it does not stay open over the window. The move that follows must
    // add nothing: the total stays at 1 + 2 + 1 = 4, the fourth being the eraser's.
    f->mnuZoom->hide();
    f->imgCaracteristique_MouseMove(1, 0, 50, 50);
    EXPECT_EQ(nbSegmentsTraces, segmentsAvant + 4);
}

// The press gives the centre and the horizontal distance to the release gives half the side. From
// (10, 10) to (40, 20) that is 30, so the left edge is 10 - 30 = -20, the top 10 + 30 = 40 and the
// side 60. The vertical distance of 10 plays no part.
TEST_F(FenetreTest, ZoomCarreEtZoomsDuMenu)
{
    donneesModifiees = 0;
    f->mnuCustomZoom_Click();
    EXPECT_EQ(zoomRectangle, -1);
    f->imgCaracteristique_MouseDown(1, 0, 10, 10);
    EXPECT_EQ(outilTrace, 6);
    f->imgCaracteristique_MouseMove(1, 0, 30, 15);
    f->imgCaracteristique_MouseUp(1, 0, 40, 20);
    EXPECT_EQ(zoomRectangle, 0);
    EXPECT_EQ(donneesModifiees, -1);
    EXPECT_DOUBLE_EQ(zoneTrace->ScaleLeft(), -20);
    EXPECT_DOUBLE_EQ(zoneTrace->ScaleTop(), 40);
    EXPECT_DOUBLE_EQ(zoneTrace->ScaleWidth(), 60);
    EXPECT_DOUBLE_EQ(zoneTrace->ScaleHeight(), -60);

    // Released on the vertical through its start: no zoom, but disarmed and marked modified.
    donneesModifiees = 0;
    f->mnuCustomZoom_Click();
    // Only the vertical position changes, so half the side would be 0 and the view would have no
    // width. The view of 60 must be kept.
    f->imgCaracteristique_MouseDown(1, 0, 0, 0);
    f->imgCaracteristique_MouseUp(1, 0, 0, 25);
    EXPECT_EQ(zoomRectangle, 0);
    EXPECT_EQ(donneesModifiees, -1);
    EXPECT_DOUBLE_EQ(zoneTrace->ScaleWidth(), 60);

    donneesModifiees = 0;
    // Zooming out doubles the width and also centres the view on the origin again: the left edge
    // goes to -60, whereas keeping the centre at x = 10 would have given -50. Zooming in halves it
    // back to 60, from -30 to 30.
    f->mnuZoomOut_Click();
    EXPECT_DOUBLE_EQ(zoneTrace->ScaleWidth(), 120);
    EXPECT_DOUBLE_EQ(zoneTrace->ScaleLeft(), -60);
    EXPECT_EQ(donneesModifiees, -1);
    donneesModifiees = 0;
    f->mnuZoomIn_Click();
    EXPECT_DOUBLE_EQ(zoneTrace->ScaleWidth(), 60);
    EXPECT_DOUBLE_EQ(zoneTrace->ScaleLeft(), -30);
    EXPECT_EQ(donneesModifiees, -1);
    donneesModifiees = 0;
    // The ideal zoom takes its scale from the transit points: a module of 100 gives a view 300
    // wide, three times as much.
    pointsTransit[1].module = 100;
    f->mnuZoomIdeal_Click();
    EXPECT_DOUBLE_EQ(zoneTrace->ScaleWidth(), 300);
    EXPECT_EQ(donneesModifiees, -1);
}

// ---- line-length warning ----

TEST_F(FenetreTest, AvertissementDeLongueurDeLigne)
{
    // Under 10 km a line should not be called long, over 15 km not short, and both limits are
    // strict: 10 and 15 bring no warning. Type 2 adds its two lengths, 9 + 7 = 16. A length of 1
    // and line type 3 are exempt.
    struct Cas {
        int16_t typeLigne, longue, valide;
        double l1, l2;
        QString texte; // empty: no warning
    } cas[] = {
        {0, -1, -1, 8, 0, "Attention, tu consideres comme longue une ligne de moins de 10 km."},
        {0, 0, -1, 20, 0, "Attention, tu consideres comme courte une ligne de plus de 15 km."},
        {2, 0, -1, 9, 7, "Attention, tu consideres comme courte une ligne de plus de 15 km."},
        {0, -1, -1, 10, 0, ""},
        {1, 0, -1, 15, 0, ""},
        {0, -1, -1, 1, 0, ""},
        {3, 0, -1, 40, 0, ""},
        {0, -1, 0, 8, 0, ""}, // the network data not confirmed yet
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.typeLigne << " " << c.l1 << " " << c.longue);
        typeLigne = c.typeLigne;
        ligneLongue = c.longue;
        optionsReseauValidees = valeursReseauValidees = c.valide;
        Longueur[1] = c.l1;
        Longueur[2] = c.l2;
        // texteMessage keeps the last message shown, so it is emptied first. Otherwise a silent
        // case would read the warning of the case before.
        texteMessage.clear();
        if (!c.texte.isEmpty()) support::RepondreAuProchainModal("OK");
        f->VerifierLongueurLigne();
        EXPECT_TRUE(support::ReponsesEpuisees());
        EXPECT_EQ(texteMessage, c.texte);
        // An answer left unused by a case that failed must not be given to the next case's box.
        support::OublierReponses();
    }
}

// ---- print and "Régler" ----

TEST_F(FenetreTest, ImpressionAnnuleeNImprimeRienEtRangeLePanneau)
{
    codeErreur = -1; // an earlier dialog's cancel must not decide for the print options
    bool panneauVisible = false;
    // The panel exists on screen only while the print runs, so its place has to be checked from
    // inside the options dialog. By the time cmdprint_Click returns, everything is back as it was.
    support::AgirSurProchainModal([&](QWidget* w) {
        // Beside the logo, in the maker's place, never over the logo.
        panneauVisible = f->frmImpress->isVisible() && f->Logo->isVisible() &&
                         !f->frmImpress->geometry().intersects(f->Logo->geometry()) && !f->Label5->isVisible() &&
                         !f->Label1->isVisible();
        EXPECT_EQ(f->printstatus->text(), "impression du reglage");
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (b->text() == "&Annuller") {
                support::Cliquer(b); // the dialog may be gone after its click
                return;
            }
    });
    f->cmdprint_Click();
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_TRUE(panneauVisible);
    EXPECT_EQ(codeErreur, -1);
    EXPECT_FALSE(f->frmImpress->isVisible());
    EXPECT_TRUE(f->Logo->isVisible());
    EXPECT_TRUE(f->Label5->isVisible());
    // Cancelling the options is not the same as stopping a print with Escape, so this mark must
    // not be raised.
    EXPECT_EQ(impressionAnnulee, 0);
}

TEST_F(FenetreTest, EntreeAppuieSurReglerQuiChoisitDAbordLeCas)
{
    typeProtection = 0;
    for (QRadioButton* o : {f->chktriphase, f->chkmonophase, f->chkmaximal}) {
        // The signals are blocked because a change of state runs the case click, which would alter
        // modeReport.
        QSignalBlocker bloque(o);
        // Qt does not let the checked button of an exclusive group be unchecked, so the
        // exclusivity is lifted for the time of the change. This is the only way to have no case
        // selected.
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    modeReport = 1;
    reglerTout = -1;
    f->chkreglertout->setChecked(true);
    // Return must act as the settings button. With no case checked, the button first picks the one
    // that modeReport names, 1 for single-phase, and only then goes on.
    Touche(Qt::Key_Return, "\r");
    EXPECT_TRUE(f->chkmonophase->isChecked());
    EXPECT_EQ(modeReport, 1);
    EXPECT_EQ(codeErreur, 0);
    EXPECT_TRUE(f->chkpanneauprotection->isChecked()); // back to "Modifier" after the form
    EXPECT_EQ(reglerTout, 0);
}

// ---- network menus ----

TEST_F(FenetreTest, MenuReseauAnnuleAvertitPuisSArrete)
{
    // Both network dialogs must count as confirmed, otherwise the length warning would stay silent
    // and the queued "OK" would not be used. A long line of 8 km then triggers it.
    optionsReseauValidees = valeursReseauValidees = -1;
    typeLigne = 0;
    ligneLongue = -1;
    Longueur[1] = 8;
    reglerTout = 0;
    f->ChoisirModeModifier();
    // The answers are used in order: "&Annuler" for the values dialog, then "OK" for the warning,
    // which comes even though the dialog was cancelled.
    support::RepondreAuxProchainsModaux({"&Annuler", "OK"});
    f->mnuValeursReseau_Click();
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(texteMessage, "Attention, tu consideres comme longue une ligne de moins de 10 km.");
    EXPECT_EQ(codeErreur, -1);
    // Nothing further: no recomputation, no change of mode.
    EXPECT_EQ(transitsCalcules, -1);
    EXPECT_TRUE(f->chkpanneauprotection->isChecked());
}

TEST_F(FenetreTest, MenusDesExtremitesALaChargeSelonLaLigne)
{
    // The two menus are decided separately: 0 shows the first, -1 the second, and 1 shows both, so
    // the value is not a plain yes or no. Link type 3 hides both.
    struct Cas {
        int16_t troisBouts, liaison;
        bool deux, trois;
    } cas[] = {{0, 0, true, false}, {-1, 0, false, true}, {0, 3, false, false}, {1, 1, true, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.troisBouts << " " << c.liaison);
        ligneTroisBouts = c.troisBouts;
        typeLiaison = c.liaison;
        // Run again on the window already loaded, so that the menus follow the new globals without
        // building a window for each case.
        f->Form_Load();
        EXPECT_EQ(f->mnudeuxbouts->isVisible(), c.deux);
        EXPECT_EQ(f->mnutroisbouts->isVisible(), c.trois);
    }
}

// The print lets the user's events run: a quit clicked or keyed then closes the window, but the
// window and its plot texts must outlive the print that reads them.
TEST_F(FenetreTest, QuitterPendantUneImpressionLaisseFinirLImpression)
{
    struct Cas { const char* nom; bool parMenu; bool parTouche; };
    const Cas cas[] = {{"Ctrl+P puis bouton Quitter", false, false},
                       {"Ctrl+P puis Ctrl+X", false, true},
                       {"menu puis bouton Quitter", true, false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Each pass ends with its window destroyed and f set to null, so the following passes
        // build a new one with the same globals as the fixture.
        if (!f) SetUp();
        // Two finished texts are put on the plot so that the print has texts to read after the
        // quit has been requested.
        for (int x : {40, -40}) {
            f->imgCaracteristique_MouseUp(1, 0, x, x);
            ASSERT_NE(texteEnCours, nullptr);
            Touche(Qt::Key_A, "a");
            Touche(Qt::Key_Return, "\r");
        }
        // No save question may come in between: the only answer queued after the print options is
        // the one for the quit question.
        donneesModifiees = 0;
        changerPoste = 0;
        partiesImpression = {-1, -1, -1};
        nombreCopies = 1;
        ASSERT_TRUE(support::AttendreActivation(f)); // the shortcuts are the active window's
        // Becomes null when the window is really destroyed. It lets the callbacks below check that
        // the window still exists, and tells at the end that it has gone.
        QPointer<frmDemarre> garde(f);
        bool quitte = false, vivanteALaFin = false;
        auto quitter = [&, c] {
            if (quitte || !garde) return;
            quitte = true;
            support::AttendreActivation(garde); // back in front once the print dialog has gone
            if (c.parTouche) support::Touche(garde, Qt::Key_X, Qt::ControlModifier, QString());
            else support::Cliquer(garde->cmdQuitter);
        };
        // The quit is attached to the first change of the progress bar, once only. The timer of 0
        // ms delays it until the print next lets events run, so the click arrives as a user's
        // would and not from inside the bar's own signal.
        support::AgirSurProchainModal([&](QWidget* w) {
            // The quit comes while the print yields to events, at its first step.
            QObject::connect(garde->printbar, &QProgressBar::valueChanged, garde, [&] { QTimer::singleShot(0, quitter); },
                             Qt::SingleShotConnection);
            for (QPushButton* b : w->findChildren<QPushButton*>())
                if (b->text() == "&OK") {
                    support::Cliquer(b); // the dialog may be gone after its click
                    return;
                }
        });
        support::RepondreAuProchainModal("&Quitter");
        // The files written are told at the very end of the print.
        const auto intercepter = plateforme::interceptionBoiteMessage;
        // The message at the end of the print is the moment to check that the window still exists.
        // The call is then passed on to the function that was in place, so the box is still
        // handled as usual.
        plateforme::interceptionBoiteMessage = [&](const QString& texte, const QString& titre) {
            vivanteALaFin = garde;
            intercepter(texte, titre);
        };
        if (c.parMenu) {
            support::ChoisirAuMenu(f->mnuImprimer);
        } else {
            support::Touche(f, Qt::Key_P, Qt::ControlModifier, QString());
        }
        // Put back before the pass ends, because the replacement refers to local variables that
        // disappear with it.
        plateforme::interceptionBoiteMessage = intercepter;
        EXPECT_TRUE(support::ReponsesEpuisees());
        EXPECT_TRUE(quitte);
        EXPECT_TRUE(vivanteALaFin);
        EXPECT_FALSE(EstChargee<frmDemarre>());
        // The deletion was postponed to the event loop, which does not run between these lines.
        // The pending deletions are therefore carried out here, and only then can the QPointer be
        // null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(garde.isNull());
        f = nullptr;
    }
}
