/*
 * Checks the start loop run by Main, the preparation of a study, the save question and the change
 * of study, through the globals they share. The loop tests queue one action per expected modal
 * window, in order, before calling Main, and the last action is Quitter, which ends the loop. The
 * other tests set the globals, call one function and read back the globals and the loaded windows.
 * The flags among these globals hold -1 when set and 0 when clear.
 */
#include "data/etat.h"
#include "etude/etat_ligne.h"
#include "relays/7sa511/frmsa511.h"
#include "shell/demarrage.h"
#include "etude/etat.h"
#include "shell/frmdemarre.h"
#include "shell/frmtitre.h"
#include "superposition/frmsuperposer.h"
#include "support/support.h"
#include <QSignalBlocker>
#include <gtest/gtest.h>

using namespace plateforme;

namespace {
// What the loop showed, by window class.
QStringList fenetresVues;

// Queues an action on the next modal window, recording its class.
void Ensuite(std::function<void(QWidget*)> action)
{
    // The class is recorded before the action runs, so the list keeps the order of showing. A
    // window of another class is listed under its Qt class name and shows up as a mismatch in the
    // comparison.
    support::AgirSurProchainModal([action](QWidget* w) {
        if (dynamic_cast<frmtitre*>(w)) fenetresVues << "frmtitre";
        else if (dynamic_cast<frmDemarre*>(w)) fenetresVues << "frmDemarre";
        else if (dynamic_cast<frmsuperposer*>(w)) fenetresVues << "frmsuperposer";
        else fenetresVues << w->metaObject()->className();
        action(w);
    });
}

void Quitter(QWidget* w)
{
    // Hiding the window only ends its display: without this flag the loop shows the start window
    // again.
    quitterProgramme = -1;
    w->hide();
}
} // namespace

TEST(BoucleEtudes, TablesDesModelesRempliesAuDemarrage)
{
    // Main shows the start window even here, so one action must be waiting to close it; the tables
    // are read after the loop has ended.
    Ensuite(Quitter);
    Main();
    EXPECT_EQ(nomsProtections[1], "7 SA 511");
    EXPECT_EQ(nomsProtections[9], "REL 100");
    EXPECT_EQ(nomsProtections[12], "S321-5");
    for (int t = 1; t <= 12; ++t) {
        // Only the middle row varies by model: 6 expects 0 there and 8 expects -1, while the first
        // and last rows are -1 for all twelve.
        const bool sansMono = t == 1 || t == 2 || t == 6 || t == 7 || t == 11;
        EXPECT_EQ(reportsAutorises[0][t], -1) << t;
        EXPECT_EQ(reportsAutorises[1][t], sansMono ? 0 : -1) << t;
        EXPECT_EQ(reportsAutorises[2][t], -1) << t;
    }
}

TEST(BoucleEtudes, CaseDeFermetureRemontreLaFenetreDeDepartEtQuitterNePrepareRien)
{
    fenetresVues.clear();
    Ensuite([](QWidget* w) { w->hide(); }); // closed with neither a choice nor quitting
    Ensuite(Quitter);
    // Serves as a witness: opening a study sets it to "Arial", as the next test checks, so it
    // stays empty if none was prepared.
    policeTrace.clear();
    Main();
    EXPECT_EQ(fenetresVues, (QStringList{"frmtitre", "frmtitre"}));
    EXPECT_TRUE(policeTrace.isEmpty()); // no study was prepared
}

TEST(BoucleEtudes, UnChoixOuvreLaFenetreDEtudePuisRevientAuDepart)
{
    struct Cas { int16_t superposition; const char* fenetre; };
    for (Cas c : {Cas{0, "frmDemarre"}, Cas{-1, "frmsuperposer"}}) {
        fenetresVues.clear();
        nouvelleLiaison = -1; // a new link: nothing to compute
        Ensuite([c](QWidget* w) {
            // This flag tells a choice from a plain closing; modeSuperposition then selects the
            // window, 0 for frmDemarre and -1 for frmsuperposer.
            choixValide = -1;
            modeSuperposition = c.superposition;
            w->hide();
        });
        Ensuite([](QWidget* w) { w->hide(); }); // the study window closed through its change menu
        Ensuite(Quitter);
        Main();
        EXPECT_EQ(fenetresVues, (QStringList{"frmtitre", c.fenetre, "frmtitre"})) << c.fenetre;
        EXPECT_EQ(policeTrace, "Arial");
    }
}

TEST(PreparationEtude, NouvelleLiaisonNeCalculeNiNeChargeRien)
{
    nouvelleLiaison = -1;
    typeProtection = 1;
    // These three flags start at -1, the opposite of what is expected, so the 0 read afterwards
    // proves that PreparerEtude cleared them.
    donneesModifiees = -1;
    protectionInconnue = -1;
    reglageTrace = -1;
    PreparerEtude();
    EXPECT_EQ(transitsCalcules, -1);
    EXPECT_EQ(reglageTrace, 0);
    EXPECT_FALSE(EstChargee<frmsa511>());
    EXPECT_FALSE(EstChargee<frmDemarre>());
    EXPECT_EQ(donneesModifiees, 0);
    EXPECT_EQ(protectionInconnue, 0);
    EXPECT_EQ(reportTriConfirme, -1);
    EXPECT_EQ(reportMonoConfirme, -1);
}

TEST(PreparationEtude, SansModeleLaFenetreDEtudeSeChargeCommeApresUnSucces)
{
    transitsCalcules = -1; // the three cases computed, as PreparerEtude leaves them
    // Type 0 stands for no model: the call must still end without an error code, load the study
    // window and bring reglerTout back from -1 to 0.
    typeProtection = 0;
    int16_t montrer = 0;
    reglerTout = -1;
    ChargerProtection(montrer);
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(reglageTrace, -1);
    EXPECT_EQ(reglerTout, 0);
    EXPECT_EQ(donneesModifiees, -1);
    EXPECT_TRUE(EstChargee<frmDemarre>());
}

TEST(PreparationEtude, CasDeReportSelonLesOptionsDeLaFenetre)
{
    // Four different currents, so the value found in transitCourant tells which one was taken.
    Itmax = 700;
    Ittri = 500;
    Itmono = 300;
    itclient = 100;
    transitsCalcules = -1; // the three cases computed, as PreparerEtude leaves them
    frmDemarre* f = Charger<frmDemarre>();
    // No option selected: case 0.
    // The options are set without their click handling (which computes the line interactively).
    for (auto* o : {f->chktriphase, f->chkmonophase, f->chkmaximal}) {
        QSignalBlocker bloque(o);
        // Qt refuses to uncheck the selected button of an auto-exclusive group, so exclusivity is
        // lifted for the change and then restored.
        o->setAutoExclusive(false);
        o->setChecked(false);
        o->setAutoExclusive(true);
    }
    // Starts at 2 so that the 0 below shows the mode was read again from the options; the current
    // is then Ittri, 500.
    modeReport = 2;
    RecalculerTransit();
    EXPECT_EQ(modeReport, 0);
    EXPECT_EQ(transitCourant, 500);
    // Case 2 takes Itmax on an interconnection line and itclient on a customer feeder (a plant
    // link's current comes from the load area's own computation).
    struct Cas { int16_t liaison; double attendu; };
    for (Cas c : {Cas{0, 700}, Cas{3, 100}}) {
        {
            // The inner block ends the blocking before RecalculerTransit is called, so only the
            // setting of the option is silent.
            QSignalBlocker bloque(f->chkmaximal);
            f->chkmaximal->setEnabled(true);
            f->chkmaximal->setChecked(true);
        }
        typeLiaison = c.liaison;
        // 42 is none of the four currents, so a value left unchanged would be noticed.
        transitCourant = 42;
        RecalculerTransit();
        EXPECT_EQ(modeReport, 2) << c.liaison;
        EXPECT_EQ(transitCourant, c.attendu) << c.liaison;
    }
}

TEST(DemandeSauvegarde, NeDemandeRienSansModification)
{
    donneesModifiees = 0;
    support::RepondreAuProchainModal("&Oui");
    EXPECT_FALSE(DemanderSauvegarde());
    EXPECT_FALSE(support::ReponsesEpuisees()); // no box was shown
    // The queued answer was not used and must be dropped, or it would answer the next modal box of
    // a later test.
    support::OublierReponses();
}

TEST(DemandeSauvegarde, AnnulerGardeLaFenetreOuverte)
{
    donneesModifiees = -1;
    titreMessage = "MORVELINE : Fermeture";
    QString texteVu;
    support::AgirSurProchainModal([&texteVu](QWidget* w) {
        texteVu = w->windowTitle() + " | " + texteMessage;
        for (auto* b : w->findChildren<QPushButton*>())
            if (b->text() == "&Annuler") b->click();
    });
    // True tells the caller to stay where it is. The caption is the one set above, while the text
    // and icon 3 come from the call.
    EXPECT_TRUE(DemanderSauvegarde());
    EXPECT_EQ(texteVu, "MORVELINE : Fermeture | Sauvegarder les nouvelles valeurs ?");
    EXPECT_EQ(iconeMessage, 3);
}

TEST(ChangementEtude, LesFormulairesDeReglageDeLEtudePrecedenteSontDecharges)
{
    Charger<frmsa511>();
    // Makes sure the form was loaded, since otherwise the check after the unloading would prove
    // nothing.
    ASSERT_TRUE(EstChargee<frmsa511>());
    DechargerFormulairesReglages();
    EXPECT_FALSE(EstChargee<frmsa511>());
}

TEST(ChangementEtude, LeMenuChangerDechargeLeFormulaireDeReglagesDeLEtude)
{
    transitsCalcules = -1; // as the study's preparation leaves it
    Charger<frmsa511>();
    frmDemarre* f = Charger<frmDemarre>();
    // With nothing modified no save question is expected, and no answer is queued for one.
    donneesModifiees = 0;
    f->mnuChangerPoste_Click();
    // The click unloads the study window, so f must not be used from here on.
    EXPECT_FALSE(EstChargee<frmDemarre>());
    EXPECT_FALSE(EstChargee<frmsa511>());
    // changerPoste set with quitterProgramme clear distinguishes changing the study from leaving
    // the program.
    EXPECT_EQ(changerPoste, -1);
    EXPECT_EQ(quitterProgramme, 0);
}
