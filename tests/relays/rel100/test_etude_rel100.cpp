// A REL 100 set end to end in a single-relay study: a new link, its line data, the proposal through
// "Régler", the characteristic on the main window, a setting changed by hand, the save, the
// reopening and the report.
#include "data/etat.h"
#include "data/ini.h"
#include "data/stockage.h"
#include "etude/etat_ligne.h"
#include "plateforme/fenetres.h"
#include "plateforme/imprimante.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "print/etat.h"
#include "print/impression.h"
#include "print/pdf.h"
#include "relays/rel100/etat.h"
#include "relays/rel100/frmrel100.h"
#include "shell/demarrage.h"
#include "etude/etat.h"
#include "shell/frmdemarre.h"
#include "data/frmnumero.h"
#include "dialogues/routines.h"
#include "support/etude.h"
#include "support/support.h"
#include "support/utilisateur.h"
#include "line/frmreseauoptions.h"
#include "plateforme/format.h"
#include <QApplication>
#include <QDir>
#include <gtest/gtest.h>

using namespace plateforme;

namespace {

using support::NumeroPuisOK;
using support::SaisirLigne;

} // namespace

TEST(EtudeREL100, NouvelleLiaisonRegleeSauveeRouverteEtImprimee)
{
    support::CreerLiaison("REL 100", 9);
    ASSERT_EQ(codeErreur, 0);
    ASSERT_EQ(typeProtection, 9);

    SaisirLigne();
    frmDemarre* principale = support::OuvrirEtude();
    ASSERT_TRUE(EstChargee<frmREL100>());
    EXPECT_EQ(reglageTrace, -1);
    const int16_t casEtude = modeReport;

    // "Régler": the proposal with power-swing blocking ticked, accepted; OK rescales and unloads.
    support::AgirSurProchainModal([](QWidget* w) {
        auto* f = qobject_cast<frmREL100*>(w);
        ASSERT_NE(f, nullptr);
        f->chkPompage->click();
        f->Command1->click();
    });
    reglerTout = -1;
    int16_t montrer = 0;
    ChargerProtection(montrer);
    QApplication::processEvents();
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_FALSE(EstChargee<frmREL100>());
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(donneesModifiees, -1);
    EXPECT_EQ(modeReport, casEtude); // the proposal gave the study its case back
    const ReglagesREL100 proposes = reglagesREL100;
    EXPECT_EQ(proposes.protectionAntipompee, -1);
    EXPECT_NEAR(proposes.xZones[1], Xprim1 / rapportImpedance, 0.005);
    EXPECT_GT(proposes.r3BT, 0.1);
    for (int i = 57; i <= 62; ++i) EXPECT_TRUE(drapeauxDiagnostic[i] == 0 || drapeauxDiagnostic[i] == -1);
    // The characteristic is on the plot, over the load area.
    int caracteristique = 0;
    for (int i = 1; i <= nbSegmentsTraces; ++i)
        if (segmentsTraces[i].couleur == couleurTriphase || segmentsTraces[i].couleur == couleurAntipompage)
            ++caracteristique;
    EXPECT_GE(caracteristique, 16);
    const QString dossier = QString::fromLocal8Bit(qgetenv("MORVELINE_APERCUS"));
    if (!dossier.isEmpty()) principale->grab().save(QDir(dossier).filePath("principale_rel100.png"));

    // A setting changed by hand: X2 typed, then OK outside recalculate-all mode.
    reglerTout = 0;
    support::AgirSurProchainModal([](QWidget* w) {
        auto* f = qobject_cast<frmREL100*>(w);
        ASSERT_NE(f, nullptr);
        f->txtx2->setText("12,5");
        f->ChangerOnglet(4);
        f->Command1->click();
    });
    ChargerProtection(montrer);
    QApplication::processEvents();
    EXPECT_EQ(reglagesREL100.xZones[2], 12.5);
    EXPECT_EQ(reglagesREL100.r1BT, proposes.r1BT);
    principale->hide();

    // Saved under number 1, then reopened with the same settings.
    const ReglagesREL100 regles = reglagesREL100;
    NumeroPuisOK("1");
    ASSERT_TRUE(SauverDonnees());
    DechargerFormulairesReglages();
    reglagesREL100 = {};
    idReglage = 0;
    ChargerDonnees();
    EXPECT_EQ(codeErreur, 0);
    const auto& r = reglagesREL100;
    EXPECT_EQ(r.xZones[2], 12.5);
    EXPECT_EQ(r.r3HT, regles.r3HT);
    EXPECT_EQ(r.rn1BT, regles.rn1BT);
    EXPECT_EQ(r.kn1, regles.kn1);
    EXPECT_EQ(r.protectionAntipompee, -1);
    EXPECT_EQ(r.monoAutorise, regles.monoAutorise);
    EXPECT_EQ(r.porteeReduite, regles.porteeReduite);

    // The report of the reopened study shows the set values and the phase selector.
    PreparerEtude();
    partiesImpression = {-1, -1, -1};
    nombreCopies = 1;
    ImprimerEtude();
    const QStringList& fichiers = Printer().FichiersEcrits();
    ASSERT_FALSE(fichiers.isEmpty());
    const QString texte = pdf::Texte(fichiers.last());
    EXPECT_EQ(pdf::NombrePages(fichiers.last()), 3);
    QString ligneX2, ligneSelecteur;
    for (const QString& l : texte.split('\n')) {
        if (l.contains("Reactance de deuxieme zone")) ligneX2 = l.simplified();
        if (l.contains("Limite reactive du selecteur de phase")) ligneSelecteur = l.simplified();
    }
    EXPECT_TRUE(ligneX2.contains(" 12,50 ")) << ligneX2.toStdString();
    EXPECT_TRUE(ligneSelecteur.contains(" " + FormaterNombre(r.xZones[3] * 1.5, "##0.00") + " "))
        << ligneSelecteur.toStdString();
    EXPECT_TRUE(texte.contains("protection antipompee"));
    if (!dossier.isEmpty()) {
        QFile::remove(QDir(dossier).filePath("rapport_rel100.pdf"));
        QFile::copy(fichiers.last(), QDir(dossier).filePath("rapport_rel100.pdf"));
    }
}

// A REL 100 on a plant link (CENTRALE - POSTE, 225 kV, CT 1000/1 A, a 100 MW, 120 MVA group): the
// model has no proposal for that link kind. Its creation and "Régler" say so in words, never a bare
// error number; no settings form takes a proposal; its print computes nothing from the settings
// never computed (no far-end resistance of a relay not set).
TEST(EtudeREL100, UneLiaisonCentralePosteLeDitEnMotsSansRienCalculer)
{
    const QString motif = QString::fromUtf8(
        "Attention, le cas des liaisons centrale-poste n'est pas traite pour la REL 100 : aucun réglage n'est proposé.");
    support::ModelesCommeAuDemarrage();
    support::BoitesMessagesVues();
    QStringList vu;
    const support::Lien l{"CENTRALE", "POSTE", 225, 10, "30", "35", "400", "400", "400", "30", "3", "12", "9", "36",
                          1, false, false, true, "100", "120"};
    frmDemarre* f = support::EntrerLien(9, l, vu);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(typeLiaison, 1);
    QStringList messages = support::BoitesMessagesVues();
    EXPECT_EQ(vu.filter(" erreur"), QStringList{}) << vu.join(" | ").toStdString();
    EXPECT_EQ(messages.filter(" erreur"), QStringList{}) << messages.join(" | ").toStdString();
    EXPECT_TRUE(messages.contains(motif)) << messages.join(" | ").toStdString();
    EXPECT_EQ(reglageTrace, 0);

    vu.clear();
    support::Regler(f, vu, false);
    vu << support::BoitesMessagesVues();
    EXPECT_EQ(vu.filter(" erreur"), QStringList{}) << vu.join(" | ").toStdString();
    EXPECT_TRUE(vu.contains(motif) || vu.contains("dit en ouvrant : " + motif)) << vu.join(" | ").toStdString();
    EXPECT_EQ(reglageTrace, 0);

    const QString imprime = support::ImprimerParLeBouton(f).simplified();
    support::BoitesMessagesVues();
    EXPECT_TRUE(imprime.contains("Les reglages n'ont pas ete calcules")) << imprime.toStdString();
    EXPECT_FALSE(imprime.contains("Resistance maximale detectable a l'autre extremite")) << imprime.toStdString();

    // Saved by Ctrl+S, the save button, the menu, or in closing the study with "Oui": no settings
    // are stored in the place of those never computed, and the save says so; the study stays
    // unsaved, and "Non" closes it.
    const QString nonSauvee = QString::fromUtf8(
        "Les valeurs n'ont pas été sauvegardées : le cas des liaisons centrale-poste n'est pas traite pour la "
        "REL 100, aucun réglage n'a été calculé.");
    const std::pair<const char*, std::function<void()>> sauvegardes[] = {
        {"Ctrl+S", [] { support::Touche(support::Focalise(), Qt::Key_S, Qt::ControlModifier, QString()); }},
        {"bouton", [f] { support::Cliquer(f->cmdsave); }},
        {"menu", [f] { support::ChoisirAuMenu(f->mnuSauvegarde); }},
        {"fermeture", [f] {
             support::RepondreAuProchainModal("&Oui");
             support::ChoisirAuMenu(f->mnuChangerPoste);
             EXPECT_TRUE(support::ReponsesEpuisees());
             support::OublierReponses();
         }},
    };
    for (const auto& [nom, sauver] : sauvegardes) {
        SCOPED_TRACE(nom);
        support::BoitesMessagesVues();
        sauver();
        QApplication::processEvents();
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList{nonSauvee});
        EXPECT_EQ(donneesModifiees, -1);
        EXPECT_TRUE(EstChargee<frmDemarre>());
        EXPECT_EQ(support::LignesTR(idReglage), QStringList{});
    }
    EXPECT_TRUE(support::Changer(f));
    EXPECT_EQ(support::LignesTR(idReglage), QStringList{});
}

// A stored REL 100 study (CENTRALE - POSTE, its settings proposed on an interconnection line) whose
// link becomes a plant link: its settings are the stored ones, never 0, in its form, its report and
// every save, and once reopened.
TEST(EtudeREL100, UneEtudeEnregistreeSurUneLiaisonCentralePosteGardeSesReglages)
{
    support::ModelesCommeAuDemarrage();
    const support::Lien l{"CENTRALE", "POSTE", 225, 10, "30", "35", "400", "400", "400", "30", "3", "12", "9", "36"};
    support::Etudier(9, l);
    support::OuvrirDepuisLeDepart("CENTRALE", "POSTE", "REL 100");
    frmDemarre* f = support::MontrerEtude();
    ASSERT_EQ(typeProtection, 9);
    const int32_t reglage = idReglage;
    const QStringList stockes = support::LignesTR(reglage).mid(0, 33); // the settings, before the line's
    ASSERT_EQ(stockes.size(), 33);
    const double x1 = reglagesREL100.xZones[1];
    ASSERT_GT(x1, 0.1);

    QStringList vu;
    support::MenuPuisSuite(
        f->mnuOptionsReseau,
        [](QWidget* w) {
            auto* o = qobject_cast<frmReseauOptions*>(w);
            ASSERT_NE(o, nullptr) << w->metaObject()->className();
            support::CliquerOption(o->chkliaisoncentrale);
            support::Cliquer(o->onglets[2].titre);
            support::Taper(o->txtpmax, "100");
            support::Taper(o->txtsmax, "120");
            support::Cliquer(o->Command1);
        },
        vu);
    ASSERT_EQ(typeLiaison, 1);
    vu << support::BoitesMessagesVues();
    EXPECT_EQ(vu.filter(" erreur"), QStringList{}) << vu.join(" | ").toStdString();
    EXPECT_EQ(reglagesREL100.xZones[1], x1);

    auto verifier = [&](frmDemarre* principale) {
        // Its form shows the stored reach; its report prints it; a save stores the same settings.
        QStringList regle;
        support::Regler(principale, regle, false, [x1](FeuilleReglages* w) {
            auto* r = qobject_cast<frmREL100*>(w);
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->txtx1->text(), FormaterNombre(x1, r->txtx1->motif()));
        });
        EXPECT_EQ(regle.filter(" erreur"), QStringList{}) << regle.join(" | ").toStdString();
        EXPECT_EQ(reglagesREL100.xZones[1], x1);
        const QString imprime = support::ImprimerParLeBouton(principale).simplified();
        EXPECT_TRUE(imprime.contains(" " + FormaterNombre(x1, "##0.00") + " ")) << imprime.toStdString();
        support::BoitesMessagesVues();
        support::NumeroPuisOK("1");
        support::Touche(support::Focalise(), Qt::Key_S, Qt::ControlModifier, QString());
        QApplication::processEvents();
        support::OublierReponses();
        EXPECT_EQ(support::BoitesMessagesVues().filter(QString::fromUtf8("n'ont pas été sauvegardées")), QStringList{});
        EXPECT_EQ(donneesModifiees, 0);
        EXPECT_EQ(support::LignesTR(reglage).mid(0, 33), stockes);
    };
    verifier(f);
    support::Changer(f);
    support::Utilisateur utilisateur; // closes the plant-link warning of the opening
    support::OuvrirDepuisLeDepart("CENTRALE", "POSTE", "REL 100");
    f = support::MontrerEtude();
    ASSERT_EQ(typeLiaison, 1);
    EXPECT_EQ(reglagesREL100.xZones[1], x1);
    verifier(f);
    donneesModifiees = 0;
    support::Changer(f);
}
