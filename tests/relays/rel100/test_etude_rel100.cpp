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
                          1, false, true, "100", "120"};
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
    donneesModifiees = 0;
    support::Changer(f);
}
