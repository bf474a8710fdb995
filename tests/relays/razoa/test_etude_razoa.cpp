// A RAZOA set end to end in a single-relay study: a new link, its line data, the proposal through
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
#include "relays/razoa/etat.h"
#include "relays/razoa/frmrazoa.h"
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

TEST(EtudeRAZOA, NouvelleLiaisonRegleeSauveeRouverteEtImprimee)
{
    support::CreerLiaison("RAZOA", 8);
    ASSERT_EQ(codeErreur, 0);
    ASSERT_EQ(typeProtection, 8);

    SaisirLigne();
    // CT 250/1 A: the guide's reaches within what a, b and p can set.
    courantPrimaireTC = 250;
    rapportTC = 250;
    rapportImpedance = rapportTT / rapportTC;
    frmDemarre* principale = support::OuvrirEtude();
    ASSERT_TRUE(EstChargee<frmRAZOA>());
    EXPECT_EQ(reglageTrace, -1);
    const int16_t casEtude = modeReport;

    // "Regler": the proposal accepted; OK rescales and hides the form.
    support::AgirSurProchainModal([](QWidget* w) {
        auto* f = qobject_cast<frmRAZOA*>(w);
        ASSERT_NE(f, nullptr);
        f->Command1->click();
    });
    reglerTout = -1;
    int16_t montrer = 0;
    ChargerProtection(montrer);
    QApplication::processEvents();
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(donneesModifiees, -1);
    EXPECT_EQ(modeReport, casEtude); // the proposal gave the study its case back
    const ReglagesRAZOA proposes = reglagesRAZOA;
    EXPECT_EQ(proposes.protectionAntipompee, -1);
    EXPECT_EQ(proposes.caracteristiqueCirculaire, -1);
    EXPECT_GT(proposes.razoaA, 4);
    EXPECT_GT(proposes.razoaZfDesireBT, 0.01);
    EXPECT_LE(proposes.reactancesZones[1].regleeBT, proposes.reactancesZones[1].desireeBT);
    for (int i = 50; i <= 56; ++i) EXPECT_TRUE(drapeauxDiagnostic[i] == 0 || drapeauxDiagnostic[i] == -1);
    // The characteristic is on the plot, over the load area.
    int zones = 0, demarrage = 0;
    for (int i = 1; i <= nbSegmentsTraces; ++i)
        if (segmentsTraces[i].couleur == couleurZones) ++zones;
    for (int i = 1; i <= nbArcsTraces; ++i)
        if (arcsTraces[i].couleur == couleurTriphase || arcsTraces[i].couleur == couleurMonophase) ++demarrage;
    EXPECT_EQ(zones, 6);
    EXPECT_GE(demarrage, 1);
    const QString dossier = QString::fromLocal8Bit(qgetenv("MORVELINE_APERCUS"));
    if (!dossier.isEmpty()) principale->grab().save(QDir(dossier).filePath("principale_razoa.png"));

    // A setting changed by hand: the second-stage delay, then OK outside recalculate-all mode.
    reglerTout = 0;
    support::AgirSurProchainModal([](QWidget* w) {
        auto* f = qobject_cast<frmRAZOA*>(w);
        ASSERT_NE(f, nullptr);
        f->ChangerOnglet(4);
        f->txttdes[2]->setText("310");
        f->Command1->click();
    });
    ChargerProtection(montrer);
    QApplication::processEvents();
    EXPECT_EQ(reglagesRAZOA.t2Desire, 310);
    EXPECT_EQ(reglagesRAZOA.razoaA, proposes.razoaA);
    EXPECT_EQ(reglagesRAZOA.razoaZfDesireBT, proposes.razoaZfDesireBT);
    principale->hide();

    // Saved under number 1, then reopened with the same settings.
    const ReglagesRAZOA regles = reglagesRAZOA;
    NumeroPuisOK("1");
    ASSERT_TRUE(SauverDonnees());
    DechargerFormulairesReglages();
    reglagesRAZOA = {};
    idReglage = 0;
    ChargerDonnees();
    EXPECT_EQ(codeErreur, 0);
    const auto& r = reglagesRAZOA;
    EXPECT_EQ(r.t2Desire, 310);
    EXPECT_EQ(r.razoaA, regles.razoaA);
    EXPECT_EQ(r.razoaP2, regles.razoaP2);
    EXPECT_EQ(r.reactancesZones[2].regleeBT, regles.reactancesZones[2].regleeBT);
    EXPECT_EQ(r.razoaZfDesireBT, regles.razoaZfDesireBT);
    EXPECT_EQ(r.protectionAntipompee, -1);
    EXPECT_EQ(r.teleactionPresente, regles.teleactionPresente);
    EXPECT_EQ(r.teleactionAcceleration, regles.teleactionAcceleration);

    // The report of the reopened study shows the set values.
    PreparerEtude();
    partiesImpression = {-1, -1, -1};
    nombreCopies = 1;
    ImprimerEtude();
    const QStringList& fichiers = Printer().FichiersEcrits();
    ASSERT_FALSE(fichiers.isEmpty());
    const QString texte = pdf::Texte(fichiers.last());
    EXPECT_EQ(pdf::NombrePages(fichiers.last()), 3);
    QString ligneX2, ligneT2;
    for (const QString& l : texte.split('\n')) {
        if (l.contains("Reactance de deuxieme zone")) ligneX2 = l.simplified();
        if (l.contains("Temporisation 2e stade")) ligneT2 = l.simplified();
    }
    EXPECT_TRUE(ligneX2.contains(" " + FormaterNombre(r.reactancesZones[2].regleeBT, "##0.00") + " "))
        << ligneX2.toStdString();
    EXPECT_EQ(ligneT2, QStringLiteral("Temporisation 2e stade (T2) = 6 300 ms"));
    EXPECT_TRUE(texte.contains("la protection est antipompee"));
    if (!dossier.isEmpty()) {
        QFile::remove(QDir(dossier).filePath("rapport_razoa.pdf"));
        QFile::copy(fichiers.last(), QDir(dossier).filePath("rapport_razoa.pdf"));
    }
}

// 63 kV, CT 3000/1 A, a short line of 3 km lightly loaded: the start-up proposed, about 168 ohm BT,
// lies beyond the 88,89 that A = 80 and B = 4,5 set, and the page sets it there without a word.
// Through "Régler", a Zf typed beyond the range and left with Tab is refused in words naming the
// box, which takes back the proposal; a click on OK then leaves the proposal as the program put it
// and closes the form with no message: the settings are the proposal's, A = 80 and B = 4,5.
TEST(EtudeRAZOA, LaZfProposeeAuDelaDeLaGammeEstPriseAuOKApresUnRefus)
{
    support::ModelesCommeAuDemarrage();
    const support::Lien court{"VESOUL", "GRAY", 63, 30, "70", "85", "300", "250", "400", "3", "0,25", "1", "17", "110"};
    QStringList vu;
    frmDemarre* f = support::EntrerLien(8, court, vu);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(vu.filter(" erreur"), QStringList()) << vu.join(" | ").toStdString();
    const ReglagesRAZOA propose = reglagesRAZOA;
    ASSERT_GT(propose.razoaZfDesireBT, 400 / 4.5);
    EXPECT_EQ(propose.razoaAA, 80);
    EXPECT_EQ(propose.razoaBB, 4.5f);

    bool ferme = false;
    QStringList refus, auOK;
    support::AgirSurProchainModal([&](QWidget* w) {
        auto* r = qobject_cast<frmRAZOA*>(w);
        ASSERT_NE(r, nullptr);
        support::BoitesMessagesVues();
        support::Cliquer(r->TitreOnglet[2]);
        const QString zf = r->txtZf_bt->text();
        support::Taper(r->txtZf_bt, "1000");
        support::Touche(r->txtZf_bt, Qt::Key_Tab, {}, QString());
        refus = support::BoitesMessagesVues();
        EXPECT_EQ(r->txtZf_bt->text(), zf);
        EXPECT_EQ(QApplication::focusWidget(), r->txtZf_bt);
        support::Cliquer(r->Command1);
        auOK = support::BoitesMessagesVues();
        ferme = !r->isVisible();
        if (!ferme) r->Decharger(plateforme::FermetureCode);
    });
    support::Cliquer(f->chkpanneauprotection);
    support::Cliquer(f->cmdextra);
    EXPECT_TRUE(support::ReponsesEpuisees());
    support::OublierReponses();
    EXPECT_EQ(refus, QStringList{QString::fromUtf8("Impédance aval Zf : valeur supérieure à 88,88 (1000)")});
    EXPECT_EQ(auOK, QStringList());
    EXPECT_TRUE(ferme);
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(reglagesRAZOA.razoaAA, 80);
    EXPECT_EQ(reglagesRAZOA.razoaBB, 4.5f);
    EXPECT_NEAR(reglagesRAZOA.razoaZfDesireBT, propose.razoaZfDesireBT, 0.005); // as its box shows it
    support::FermerEtude(f);
}

// Y typed -3 (a ko of -0,3, the least the box takes) through "Régler" and left with Tab: taken with
// no word and shown as typed, its ko -0,3; OK keeps it, the save stores it, the study opened again
// and its report show it.
TEST(EtudeRAZOA, UnYNegatifTapeEstGardeEnregistreEtImprime)
{
    support::ModelesCommeAuDemarrage();
    const support::Lien lien{"VESOUL", "LURE", 63, 10, "70", "85", "300", "250", "400", "20", "2", "8", "6", "24"};
    QStringList vu;
    frmDemarre* f = support::EntrerLien(8, lien, vu);
    ASSERT_NE(f, nullptr);
    QStringList messages;
    QString montre, ko;
    support::AgirSurProchainModal([&](QWidget* w) {
        auto* r = qobject_cast<frmRAZOA*>(w);
        ASSERT_NE(r, nullptr);
        support::BoitesMessagesVues();
        support::Cliquer(r->TitreOnglet[3]);
        support::Taper(r->txt_y, "-3");
        support::Touche(r->txt_y, Qt::Key_Tab, {}, QString());
        montre = r->txt_y->text();
        ko = r->txt_koprot->text();
        support::Cliquer(r->Command1);
        messages = support::BoitesMessagesVues();
        if (r->isVisible()) r->Decharger(plateforme::FermetureCode);
    });
    support::Cliquer(f->chkpanneauprotection);
    support::Cliquer(f->cmdextra);
    EXPECT_TRUE(support::ReponsesEpuisees());
    support::OublierReponses();
    EXPECT_EQ(messages, QStringList());
    EXPECT_EQ(montre, QStringLiteral("-3"));
    EXPECT_EQ(ko, QStringLiteral("-0,3"));
    EXPECT_EQ(reglagesRAZOA.codeKo, -3);
    EXPECT_DOUBLE_EQ(reglagesRAZOA.koReglage, -0.3);
    f->hide();
    NumeroPuisOK("1");
    ASSERT_TRUE(SauverDonnees());
    DechargerFormulairesReglages();
    reglagesRAZOA = {};
    idReglage = 0;
    ChargerDonnees();
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(reglagesRAZOA.codeKo, -3);
    PreparerEtude();
    partiesImpression = {-1, -1, -1};
    nombreCopies = 1;
    ImprimerEtude();
    ASSERT_FALSE(Printer().FichiersEcrits().isEmpty());
    QString ligneKo;
    for (const QString& l : pdf::Texte(Printer().FichiersEcrits().last()).split('\n'))
        if (l.contains("Coefficient de terre : Ko")) ligneKo = l.simplified();
    EXPECT_TRUE(ligneKo.contains("(Y) = -3 ") && ligneKo.endsWith(" -0,3")) << ligneKo.toStdString();
    support::FermerEtude(plateforme::Charger<frmDemarre>());
}
