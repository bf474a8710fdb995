// A PXLC set end to end in a single-relay study: a new link, its line data, the proposal through
// "Régler", the characteristic over the load area, a setting changed by hand, the save, the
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
#include "relays/pxlc/calculs_pxlc.h"
#include "relays/pxlc/etat.h"
#include "relays/pxlc/frmpxlc.h"
#include "shell/demarrage.h"
#include "etude/etat.h"
#include "shell/frmdemarre.h"
#include "data/frmnumero.h"
#include "support/etude.h"
#include "support/support.h"
#include <QApplication>
#include <QDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace plateforme;

namespace {

using support::NumeroPuisOK;
using support::SaisirLigne;

} // namespace

TEST(EtudePXLC, NouvelleLiaisonRegleeSauveeRouverteEtImprimee)
{
    support::CreerLiaison("PXLC", 5);
    ASSERT_EQ(codeErreur, 0);
    ASSERT_EQ(typeProtection, 5);

    SaisirLigne();
    frmDemarre* principale = support::OuvrirEtude();
    ASSERT_TRUE(EstChargee<frmPXLC>());
    EXPECT_EQ(reglageTrace, -1);

    // "Régler": the proposal accepted as it stands; OK hides the form.
    support::AgirSurProchainModal([](QWidget* w) {
        auto* f = qobject_cast<frmPXLC*>(w);
        ASSERT_NE(f, nullptr);
        f->Command1->click();
    });
    reglerTout = -1;
    int16_t montrer = 0;
    ChargerProtection(montrer);
    QApplication::processEvents();
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_TRUE(EstChargee<frmPXLC>());
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(donneesModifiees, -1);
    const ReglagesPXLC regles = reglagesPXLC;
    EXPECT_EQ(regles.coefficientK5, 1);
    // k5 = 1, delta 0.2: three-phase sqrt3 x 0.9/1.1 x M / 2.2, M = 115.47 kV / (1.2 x 0.8 kA) (1 x 1 kA: 74.38);
    // single-phase 0.9/1.1 x 115.47 / 0.8 / 1.5 / 2 = 39.365 HT, 17.893 BT shown 17.89, whose HT is 17.89 x 2.2 = 39.358; N4 = Int(27.94) = 27, 500 / 28.
    EXPECT_NEAR(calculPXLC.x4LimiteTriphase, 77.479, 5e-4);
    EXPECT_NEAR(calculPXLC.x4LimiteMaximal, 74.380, 5e-4);
    EXPECT_NEAR(calculPXLC.x4LimiteMonophase, 39.365, 5e-4);
    EXPECT_NEAR(calculPXLC.x4LimiteHT, 39.365, 5e-4);
    const auto& x4 = regles.reactancesZones[4];
    EXPECT_DOUBLE_EQ(x4.desireeBT, 17.89);
    EXPECT_NEAR(x4.desireeHT, 39.358, 5e-4);
    EXPECT_EQ(regles.valeursN[4], 27);
    EXPECT_NEAR(x4.regleeBT, 17.857, 5e-4);
    EXPECT_NEAR(x4.regleeHT, 39.286, 5e-4);
    int cercles = 0, zones = 0;
    for (int i = 1; i <= nbArcsTraces; ++i)
        if (arcsTraces[i].couleur == couleurTriphase || arcsTraces[i].couleur == couleurAntipompage) ++cercles;
    for (int i = 1; i <= nbSegmentsTraces; ++i)
        if (segmentsTraces[i].couleur == couleurZones) ++zones;
    EXPECT_EQ(cercles, 2);
    EXPECT_EQ(zones, 2);
    const QString dossier = QString::fromLocal8Bit(qgetenv("MORVELINE_APERCUS"));
    if (!dossier.isEmpty()) principale->grab().save(QDir(dossier).filePath("principale_pxlc.png"));

    // A setting changed by hand: T2 typed on its page, kept through OK.
    support::AgirSurProchainModal([](QWidget* w) {
        auto* f = qobject_cast<frmPXLC*>(w);
        ASSERT_NE(f, nullptr);
        support::Cliquer(f->TitreOnglet[3]);
        support::Taper(f->txttdes[2], "1250");
        QTest::keyClick(f->txttdes[2], Qt::Key_Tab);
        support::Cliquer(f->Command1);
    });
    reglerTout = 0;
    ChargerProtection(montrer);
    QApplication::processEvents();
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(reglagesPXLC.t2Desire, 1250);
    EXPECT_EQ(reglagesPXLC.tRegles[2], 1200);
    EXPECT_EQ(reglagesPXLC.positionS6, 2);
    principale->hide();

    // Saved under number 1, then reopened with the same settings.
    NumeroPuisOK("1");
    ASSERT_TRUE(SauverDonnees());
    DechargerFormulairesReglages();
    reglagesPXLC = {};
    idReglage = 0;
    ChargerDonnees();
    EXPECT_EQ(codeErreur, 0);
    const auto& r = reglagesPXLC;
    EXPECT_EQ(r.reactancesZones[1].regleeBT, regles.reactancesZones[1].regleeBT);
    EXPECT_EQ(r.reactancesZones[4].desireeBT, regles.reactancesZones[4].desireeBT);
    EXPECT_EQ(r.angleCaracteristique, regles.angleCaracteristique);
    EXPECT_EQ(r.t2Desire, 1250);

    // The report's settings page shows the set values, the wheels derived again at the load.
    reglerTout = 0;
    int16_t charger = -1;
    ChargerProtection(charger);
    EXPECT_EQ(reglagesPXLC.pko, regles.pko);
    EXPECT_EQ(reglagesPXLC.pteta, regles.pteta);
    partiesImpression = {-1, -1, -1};
    nombreCopies = 1;
    ImprimerEtude();
    const QStringList& fichiers = Printer().FichiersEcrits();
    ASSERT_FALSE(fichiers.isEmpty());
    const QString texte = pdf::Texte(fichiers.last());
    EXPECT_EQ(pdf::NombrePages(fichiers.last()), 2);
    EXPECT_TRUE(texte.contains("Mise en route aval : X4")) << texte.toStdString();
    EXPECT_TRUE(texte.contains("Temporisation 2e stade"));
    if (!dossier.isEmpty()) {
        QFile::remove(QDir(dossier).filePath("etude_pxlc.pdf"));
        QFile::copy(fichiers.last(), QDir(dossier).filePath("etude_pxlc.pdf"));
    }
    DechargerFormulairesReglages();
}

// A zone 1 below what the wheels can set ("-1", as earlier versions took it typed; typed now, it is
// refused) shown in its box and left as it is: the smallest settable reach (a1 = 1, N1 at 99,
// 20 / 100 ohm BT), never the widest (N1 = 0, 20 ohm BT, beyond zone 2): on the page as it is left,
// after OK on the plot, in the check and on the report.
TEST(EtudePXLC, PremiereZoneTapeeSousLesRouesPrendLaPlusPetite)
{
    support::CreerLiaison("PXLC", 5);
    ASSERT_EQ(codeErreur, 0);
    SaisirLigne();
    frmDemarre* principale = support::OuvrirEtude();
    support::CliquerOption(principale->chkpanneauprotection);
    ASSERT_EQ(reglerTout, 0);
    const double plusPetite = 20.0 / 100, plusPetiteHT = plusPetite * rapportImpedance;
    support::AgirSurProchainModal([&](QWidget* w) {
        auto* f = qobject_cast<frmPXLC*>(w);
        ASSERT_NE(f, nullptr);
        f->txtX1_bt->setText(QStringLiteral("-1"));
        support::Focaliser(f->txtX1_bt);
        QTest::keyClick(f->txtX1_bt, Qt::Key_Tab);
        EXPECT_EQ(f->txtN1->text(), QStringLiteral("99"));
        EXPECT_EQ(f->txta1->text(), QStringLiteral("1"));
        EXPECT_NEAR(reglagesPXLC.reactancesZones[1].regleeBT, plusPetite, 1e-9);
        support::Focaliser(f->Command1);
        support::Cliquer(f->Command1);
    });
    support::Cliquer(principale->cmdextra);
    ASSERT_TRUE(support::ReponsesEpuisees());
    const auto& z = reglagesPXLC.reactancesZones;
    EXPECT_EQ(reglagesPXLC.valeursN[1], 99);
    EXPECT_NEAR(z[1].regleeBT, plusPetite, 1e-9);
    EXPECT_LT(z[1].regleeHT, z[2].regleeHT);
    EXPECT_EQ(drapeauxDiagnostic[DiagnosticRouesZonesPXLC], -1);
    EXPECT_NEAR(valeursDiagnostic[DiagnosticRouesZonesPXLC], plusPetiteHT, 1e-6);
    // Zones 1 and 2 are on the plot.
    int zones = 0;
    for (int i = 1; i <= nbSegmentsTraces; ++i)
        if (segmentsTraces[i].couleur == couleurZones) ++zones;
    EXPECT_EQ(zones, 2);

    partiesImpression = {-1, -1, 0};
    nombreCopies = 1;
    ImprimerEtude();
    const QString texte = pdf::Texte(Printer().FichiersEcrits().last());
    EXPECT_TRUE(texte.simplified().contains("La valeur reglee est bornee a " + FormaterNombre(plusPetiteHT, "0.0")))
        << texte.toStdString();
    support::FermerEtude(principale);
}
