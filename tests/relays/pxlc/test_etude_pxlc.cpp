// A PXLC set end to end in a single-relay study: a new link, its line data, the proposal through
// "Régler", the characteristic over the load area, a setting changed by hand, the save, the
// reopening and the report.
#include "data/etat.h"
#include "data/ini.h"
#include "data/stockage.h"
#include "line/etat.h"
#include "plateforme/fenetres.h"
#include "plateforme/imprimante.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "print/etat.h"
#include "print/impression.h"
#include "print/pdf.h"
#include "relays/pxlc/etat.h"
#include "relays/pxlc/frmpxlc.h"
#include "shell/demarrage.h"
#include "shell/etat.h"
#include "shell/frmdemarre.h"
#include "shell/frmnumero.h"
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
    // The forward start-up clears the load area: its set reach is below the clearance.
    EXPECT_LE(regles.reactancesZones[4].regleeHT, calculPXLC.x4LimiteHT + 1e-9);
    EXPECT_GT(regles.reactancesZones[4].regleeHT, 0.9 * calculPXLC.x4LimiteHT);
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
        f->ChangerOnglet(3);
        QApplication::setActiveWindow(f);
        f->txttdes[2]->setFocus();
        f->txttdes[2]->setText("1250");
        f->txttdes[3]->setFocus();
        QApplication::processEvents();
        f->Command1->click();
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
