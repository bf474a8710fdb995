// A PXLP set end to end in a single-relay study: a new link, its line data, the proposal through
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
#include "relays/pxlp/etat.h"
#include "relays/pxlp/frmpxlp.h"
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

TEST(EtudePXLP, NouvelleLiaisonRegleeSauveeRouverteEtImprimee)
{
    support::CreerLiaison("PXLP", 6);
    ASSERT_EQ(codeErreur, 0);
    ASSERT_EQ(typeProtection, 6);

    SaisirLigne();
    frmDemarre* principale = support::OuvrirEtude();
    ASSERT_TRUE(EstChargee<frmPXLP>());
    EXPECT_EQ(reglageTrace, -1);
    EXPECT_EQ(modeReport, 0);

    // "Régler": the proposal accepted as it stands; OK unloads the form.
    support::AgirSurProchainModal([](QWidget* w) {
        auto* f = qobject_cast<frmPXLP*>(w);
        ASSERT_NE(f, nullptr);
        if (f->ReglageErreur->isVisible()) f->CmdAnnuler->click();
        f->Command1->click();
    });
    reglerTout = -1;
    int16_t montrer = 0;
    ChargerProtection(montrer);
    QApplication::processEvents();
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_FALSE(EstChargee<frmPXLP>());
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(donneesModifiees, -1);
    const ReglagesPXLP regles = reglagesPXLP;
    EXPECT_EQ(regles.protectionAntipompee, -1);
    EXPECT_EQ(regles.rapportAB, 1);
    EXPECT_EQ(regles.coefficientK5, 1);
    EXPECT_GT(regles.reactancesZones[4].regleeBT, regles.reactancesZones[1].regleeBT);
    // The outermost lens clears the load area: its forward reach is the clearance.
    EXPECT_LE(regles.reactanceAntipompageAvalHT, regles.porteeAvalMaxHT + 1e-9);
    int lentilles = 0, zones = 0;
    for (int i = 1; i <= nbArcsTraces; ++i)
        if (arcsTraces[i].couleur == couleurTriphase || arcsTraces[i].couleur == couleurAntipompage) ++lentilles;
    for (int i = 1; i <= nbSegmentsTraces; ++i)
        if (segmentsTraces[i].couleur == couleurZones) ++zones;
    EXPECT_GE(lentilles, 4);
    EXPECT_EQ(zones, 3);
    const QString dossier = QString::fromLocal8Bit(qgetenv("MORVELINE_APERCUS"));
    if (!dossier.isEmpty()) principale->grab().save(QDir(dossier).filePath("principale_pxlp.png"));

    // A setting changed by hand: T2 typed on its page, kept through OK.
    support::AgirSurProchainModal([](QWidget* w) {
        auto* f = qobject_cast<frmPXLP*>(w);
        ASSERT_NE(f, nullptr);
        f->ChangerOnglet(4);
        support::Focaliser(f->txttdes[2]);
        f->txttdes[2]->setText("1250");
        support::Focaliser(f->txttdes[3]);
        f->Command1->click();
    });
    reglerTout = 0;
    ChargerProtection(montrer);
    QApplication::processEvents();
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(reglagesPXLP.t2Desire, 1250);
    EXPECT_EQ(reglagesPXLP.tRegles[2], 1200);
    EXPECT_EQ(reglagesPXLP.positionS6, 2);
    principale->hide();

    // Saved under number 1, then reopened with the same settings.
    NumeroPuisOK("1");
    ASSERT_TRUE(SauverDonnees());
    DechargerFormulairesReglages();
    reglagesPXLP = {};
    idReglage = 0;
    ChargerDonnees();
    EXPECT_EQ(codeErreur, 0);
    const auto& r = reglagesPXLP;
    EXPECT_EQ(r.reactancesZones[1].regleeBT, regles.reactancesZones[1].regleeBT);
    EXPECT_EQ(r.reactancesZones[4].desireeBT, regles.reactancesZones[4].desireeBT);
    EXPECT_EQ(r.angleCaracteristique, regles.angleCaracteristique);
    EXPECT_EQ(r.protectionAntipompee, -1);
    EXPECT_EQ(r.t2Desire, 1250);

    // The report's settings pages show the set values.
    reglerTout = 0;
    int16_t charger = -1;
    ChargerProtection(charger);
    partiesImpression = {-1, -1, -1};
    nombreCopies = 1;
    ImprimerEtude();
    const QStringList& fichiers = Printer().FichiersEcrits();
    ASSERT_FALSE(fichiers.isEmpty());
    const QString texte = pdf::Texte(fichiers.last());
    EXPECT_EQ(pdf::NombrePages(fichiers.last()), 3);
    EXPECT_TRUE(texte.contains("Mise en route aval : X4")) << texte.toStdString();
    EXPECT_TRUE(texte.contains("Temporisation 2e stade"));
    if (!dossier.isEmpty()) {
        QFile::remove(QDir(dossier).filePath("etude_pxlp.pdf"));
        QFile::copy(fichiers.last(), QDir(dossier).filePath("etude_pxlp.pdf"));
    }
    DechargerFormulairesReglages();
}
