// A 7SA511 set end to end in a single-relay study: a new link, its line data, the proposal through
// "Régler", the characteristic on the main window, the checks, the save, the reopening and the report.
#include "data/etat.h"
#include "data/ini.h"
#include "data/stockage.h"
#include "etude/etat_ligne.h"
#include "plateforme/ecran.h"
#include "plateforme/fenetres.h"
#include "plateforme/imprimante.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "print/etat.h"
#include "print/impression.h"
#include "print/pdf.h"
#include "relays/7sa511/caracteristique_7sa511.h"
#include "relays/7sa511/etat.h"
#include "line/frmreseauoptions.h"
#include "relays/7sa511/frmsa511.h"
#include "shell/demarrage.h"
#include "etude/etat.h"
#include "shell/frmdemarre.h"
#include "data/frmnumero.h"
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

TEST(Etude7SA511, NouvelleLiaisonRegleeSauveeRouverteEtImprimee)
{
    support::CreerLiaison("7 SA 511", 1);
    ASSERT_EQ(codeErreur, 0);
    ASSERT_EQ(typeProtection, 1);

    // The network options and values confirmed: the study is computed and its form proposes.
    SaisirLigne();
    frmDemarre* principale = support::OuvrirEtude();
    ASSERT_TRUE(EstChargee<frmsa511>());
    EXPECT_EQ(reglageTrace, -1);
    EXPECT_GT(xLigne, 0);

    // "Régler": the form shown, accepted as proposed; OK rescales and unloads the form.
    support::AgirSurProchainModal([](QWidget* w) {
        auto* f = qobject_cast<frmsa511*>(w);
        ASSERT_NE(f, nullptr);
        f->Command1->click();
    });
    reglerTout = -1;
    int16_t montrer = 0;
    ChargerProtection(montrer);
    QApplication::processEvents();
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_FALSE(EstChargee<frmsa511>());
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(donneesModifiees, -1);
    const Reglages7SA511 regles = reglages7SA511;
    EXPECT_NEAR(regles.xZones[1], Xprim1 / rapportImpedance, 0.005); // as its box shows it
    EXPECT_GT(regles.ra1eBT, 0.1);
    // The characteristic is on the plot, over the load area.
    EXPECT_EQ(segmentValide[1], -1);
    int caracteristique = 0;
    for (int i = 1; i <= nbSegmentsTraces; ++i)
        if (segmentsTraces[i].couleur == couleurTriphase || segmentsTraces[i].couleur == couleurAntipompage)
            ++caracteristique;
    EXPECT_GE(caracteristique, 8);
    const QString dossier = QString::fromLocal8Bit(qgetenv("MORVELINE_APERCUS"));
    if (!dossier.isEmpty()) principale->grab().save(QDir(dossier).filePath("principale_7sa511.png"));
    principale->hide();

    // Saved under number 1, then reopened with the same settings.
    NumeroPuisOK("1");
    ASSERT_TRUE(SauverDonnees());
    DechargerFormulairesReglages();
    reglages7SA511 = {};
    idReglage = 0;
    ChargerDonnees();
    EXPECT_EQ(codeErreur, 0);
    const auto& r = reglages7SA511;
    EXPECT_EQ(r.ra1BT, regles.ra1BT);
    EXPECT_EQ(r.xMiseEnRouteAvalBT, regles.xMiseEnRouteAvalBT);
    EXPECT_EQ(r.phia, regles.phia);
    EXPECT_EQ(r.rapportRX, regles.rapportRX);
    EXPECT_EQ(r.courantMinimalTerre, 0.1);
    EXPECT_EQ(r.zonesVerrouillees, regles.zonesVerrouillees);
    EXPECT_EQ(r.prolongationEmission, regles.prolongationEmission);

    // The report's settings pages show the set values.
    partiesImpression = {-1, -1, -1};
    nombreCopies = 1;
    ImprimerEtude();
    const QStringList& fichiers = Printer().FichiersEcrits();
    ASSERT_FALSE(fichiers.isEmpty());
    const QString texte = pdf::Texte(fichiers.last());
    EXPECT_EQ(pdf::NombrePages(fichiers.last()), 3);
    QString ligneX1;
    for (const QString& l : texte.split('\n'))
        if (l.contains("X1 = Reactance de premiere zone (1302)")) ligneX1 = l.simplified();
    EXPECT_TRUE(ligneX1.contains(" " + FormaterNombre(r.xZones[1], "##0.00") + " ")) << ligneX1.toStdString();
    EXPECT_TRUE(texte.contains("Reglage de la mise en route"));
    if (!dossier.isEmpty()) {
        QFile::remove(QDir(dossier).filePath("rapport_7sa511.pdf"));
        QFile::copy(fichiers.last(), QDir(dossier).filePath("rapport_7sa511.pdf"));
    }

    // A typing mistake while setting is the user's to correct: OK keeps the settings and the mode,
    // and the study is drawn again.
    const Reglages7SA511 avant = reglages7SA511;
    support::BoitesMessagesVues();
    support::AgirSurProchainModal([](QWidget* w) {
        auto* f = qobject_cast<frmsa511*>(w);
        ASSERT_NE(f, nullptr);
        f->txtdeltar->setText("3,x");
        f->Command1->click();
    });
    reglerTout = 0;
    int16_t regler = 0;
    ChargerProtection(regler);
    QApplication::processEvents();
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{QString::fromUtf8("ΔR : valeur non numérique (3,x)")});
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(reglerTout, 0);
    EXPECT_EQ(reglageTrace, -1);
    EXPECT_EQ(reglages7SA511.bandeAntipompageBT, avant.bandeAntipompageBT);
    EXPECT_EQ(reglages7SA511.ra1BT, avant.ra1BT);
    EXPECT_EQ(reglages7SA511.xZones[1], avant.xZones[1]);
}

// A saved study reopened in a new run: its checks read this study's transformer reactances at once,
// before any redraw or "Régler", on screen and on paper.
TEST(Etude7SA511, RouverteDansUnNouveauProcessusGardeSesDiagnostics)
{
    support::CreerLiaison("7 SA 511", 1);
    ASSERT_EQ(codeErreur, 0);
    SaisirLigne();
    XAM = 40;
    XAV = 60;
    nouvelleLiaison = 0;
    reglerTout = -1;
    PreparerEtude();
    Charger<frmDemarre>();
    support::AgirSurProchainModal([](QWidget* w) { qobject_cast<frmsa511*>(w)->Command1->click(); });
    int16_t montrer = 0;
    ChargerProtection(montrer);
    ASSERT_TRUE(support::ReponsesEpuisees());
    const double aval = (0.8 * 60 + 0.9 * xLigne) / 1.15, amont = 0.8 * 40 / 1.15;
    ASSERT_NEAR(valeursDiagnostic[2], aval, 1e-6);
    ASSERT_NEAR(valeursDiagnostic[4], amont, 1e-6);
    const auto drapeaux = drapeauxDiagnostic;
    ASSERT_EQ(drapeaux[2], -1); // the far-end limit is passed: its value is printed
    ASSERT_EQ(drapeaux[4], -1);
    NumeroPuisOK("1");
    ASSERT_TRUE(SauverDonnees());
    changerPoste = -1; // closed as by "Changer...": no quit question
    Decharger<frmDemarre>();
    changerPoste = 0;
    DechargerFormulairesReglages();
    PatienterEvenements();

    // What a new run starts with.
    reglages7SA511 = {};
    xTransfoAmont = xTransfoAval = xTransfoTiers = 0;
    drapeauxDiagnostic = {};
    valeursDiagnostic = {};
    idReglage = 0;
    reglerTout = 0;
    ChargerDonnees();
    ASSERT_EQ(codeErreur, 0);
    PreparerEtude();
    EXPECT_NEAR(valeursDiagnostic[2], aval, 1e-6);
    EXPECT_NEAR(valeursDiagnostic[4], amont, 1e-6);
    EXPECT_EQ(drapeauxDiagnostic, drapeaux);

    partiesImpression = {-1, 0, 0};
    nombreCopies = 1;
    ImprimerEtude();
    const QString texte = pdf::Texte(Printer().FichiersEcrits().last());
    for (int slot : {2, 4}) {
        const double limite = slot < 4 ? aval : amont;
        EXPECT_TRUE(texte.contains(FormaterNombre(limite, "##0.00"))) << slot;
    }
}

// A stored reach and a stored blocking duration with more decimals than their boxes show: once the
// study is opened, the settings are the boxes' values and the report prints those.
TEST(Etude7SA511, RouverteLeRapportCalculeDepuisLaValeurDeLaBoite)
{
    support::CreerLiaison("7 SA 511", 1);
    ASSERT_EQ(codeErreur, 0);
    SaisirLigne();
    support::OuvrirEtude();
    support::AgirSurProchainModal([](QWidget* w) { qobject_cast<frmsa511*>(w)->Command1->click(); });
    int16_t montrer = 0;
    ChargerProtection(montrer);
    ASSERT_TRUE(support::ReponsesEpuisees());
    // A value whose HT twin reads otherwise from the stored decimals than from the box's.
    double stocke = 12.345;
    while (FormaterNombre(vb::CDbl(FormaterNombre(stocke, "##0.00")) * rapportImpedance, "0.00") ==
           FormaterNombre(stocke * rapportImpedance, "0.00"))
        stocke += 0.01;
    reglages7SA511.xZones[1] = stocke;
    reglages7SA511.dureeBlocageAntipompage = 1.006f;
    NumeroPuisOK("1");
    ASSERT_TRUE(SauverDonnees());
    changerPoste = -1;
    Decharger<frmDemarre>();
    changerPoste = 0;
    DechargerFormulairesReglages();
    PatienterEvenements();

    reglages7SA511 = {};
    idReglage = 0;
    reglerTout = 0;
    ChargerDonnees();
    ASSERT_EQ(codeErreur, 0);
    ASSERT_EQ(reglages7SA511.xZones[1], stocke);
    PreparerEtude();
    const double boite = vb::CDbl(FormaterNombre(stocke, "##0.00"));
    EXPECT_EQ(reglages7SA511.xZones[1], boite);
    EXPECT_EQ(reglages7SA511.dureeBlocageAntipompage, 1.01f);

    partiesImpression = {0, -1, -1};
    nombreCopies = 1;
    ImprimerEtude();
    const QString texte = pdf::Texte(Printer().FichiersEcrits().last());
    QString ligneX1, ligneBlocage;
    for (const QString& l : texte.split('\n')) {
        if (l.contains("X1 = Reactance de premiere zone (1302)")) ligneX1 = l.simplified();
        if (l.contains("Duree de blocage de la protection (2005)")) ligneBlocage = l.simplified();
    }
    EXPECT_TRUE(ligneX1.contains(" " + FormaterNombre(boite * rapportImpedance, "0.00") + " ")) << ligneX1.toStdString() ;
    EXPECT_EQ(ligneBlocage, QStringLiteral("Duree de blocage de la protection (2005) 1,01 s"));
}

// The zero-sequence ratios are relay settings: they come from the line entered (Zd 3 + j24, Zo 12 + j72
// ohm on 60 km: R0/R1 4 and X0/X1 3), at a level with standard per-km values and at one without.
TEST(Etude7SA511, RapportsHomopolairesDeLaLigneSaisie)
{
    for (int tension : {225, 150}) {
        SCOPED_TRACE(tension);
        support::CreerLiaison("7 SA 511", 1, "Avoine", tension == 225 ? "Chinon" : "Tours");
        ASSERT_EQ(codeErreur, 0);
        SaisirLigne();
        // A long line at the level chosen in the network options, typed in its values dialog.
        support::AgirSurProchainModal([tension](QWidget* w) {
            auto* o = qobject_cast<frmReseauOptions*>(w);
            ASSERT_NE(o, nullptr);
            support::CliquerOption(o->chklignelongue);
            support::Cliquer(o->onglets[1].titre);
            if (tension == 225) {
                support::CliquerOption(o->Option3d4[225]);
            } else {
                support::CliquerOption(o->Option3d4[0]);
                support::Taper(o->txtcustomup, QString::number(tension));
            }
            support::Cliquer(o->Command1);
        });
        AfficherModal<frmReseauOptions>();
        ASSERT_TRUE(support::ReponsesEpuisees());
        ASSERT_EQ(tensionPrimaire, tension);
        support::TaperValeursLigne("60", "3", "24", "12", "72");
        ASSERT_EQ(codeErreur, 0);
        frmDemarre* principale = support::OuvrirEtude();
        ASSERT_EQ(rLigne, 3);
        ASSERT_EQ(xLigne, 24);

        partiesImpression = {0, -1, 0};
        nombreCopies = 1;
        ImprimerEtude();
        const QString texte = pdf::Texte(Printer().FichiersEcrits().last());
        QString roRd, xoXd;
        for (const QString& l : texte.split('\n')) {
            if (l.contains("(1117)")) roRd = l.simplified();
            if (l.contains("(1118)")) xoXd = l.simplified();
        }
        EXPECT_EQ(roRd, QStringLiteral("Ro/Rd (1117) 4"));
        EXPECT_EQ(xoXd, QStringLiteral("Xo/Xd (1118) 3"));
        support::FermerEtude(principale);
    }
}
