// An EPAC set end to end in a single-relay study: a new link, the proposal through "Régler", the
// characteristic on the main window, a setting changed by hand, the save, the reopening and the report.
#include "data/etat.h"
#include "data/ini.h"
#include "data/stockage.h"
#include "etude/etat_ligne.h"
#include "plateforme/fenetres.h"
#include "plateforme/format.h"
#include "plateforme/imprimante.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "print/etat.h"
#include "print/impression.h"
#include "print/pdf.h"
#include "relays/epac/etat.h"
#include "relays/epac/frmepac.h"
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

TEST(EtudeEPAC, NouvelleLiaisonRegleeSauveeRouverteEtImprimee)
{
    support::CreerLiaison("EPAC", 2);
    ASSERT_EQ(codeErreur, 0);
    ASSERT_EQ(typeProtection, 2);

    SaisirLigne();
    frmDemarre* principale = support::OuvrirEtude();
    EXPECT_EQ(reglageTrace, -1);

    // "Régler": the proposal accepted; OK rescales, redraws (the build unloads the form).
    support::AgirSurProchainModal([](QWidget* w) {
        auto* f = qobject_cast<frmEpac*>(w);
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
    const ReglagesEPAC proposes = reglagesEPAC;
    EXPECT_NEAR(proposes.xZones[1], Xprim1 / rapportImpedance, 0.005);
    EXPECT_GT(proposes.rmocBT, 0);
    EXPECT_EQ(proposes.declenchementMonophase, 1);
    // The characteristic is on the plot, over the load area.
    int caracteristique = 0;
    for (int i = 1; i <= nbSegmentsTraces; ++i)
        if (segmentsTraces[i].couleur == couleurTriphase || segmentsTraces[i].couleur == couleurAntipompage)
            ++caracteristique;
    EXPECT_EQ(caracteristique, 8);
    const QString dossier = QString::fromLocal8Bit(qgetenv("MORVELINE_APERCUS"));
    if (!dossier.isEmpty()) principale->grab().save(QDir(dossier).filePath("principale_epac.png"));

    // A delay changed by hand on its page, outside recalculate-all mode.
    support::AgirSurProchainModal([](QWidget* w) {
        auto* f = qobject_cast<frmEpac*>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->txtX[1]->text(), FormaterNombre(reglagesEPAC.xZones[1], "##0.00"));
        f->ChangerOnglet(4);
        f->txtt[1]->setText("103");
        f->txtt[5]->setText("1234");
        f->Command1->click();
    });
    reglerTout = 0;
    ChargerProtection(montrer);
    QApplication::processEvents();
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(reglagesEPAC.temporisations[1], 105);
    EXPECT_EQ(reglagesEPAC.temporisations[5], 1230); // to the nearest 10 ms below it
    principale->hide();

    // Saved under number 1, then reopened with the same settings.
    NumeroPuisOK("1");
    ASSERT_TRUE(SauverDonnees());
    DechargerFormulairesReglages();
    const ReglagesEPAC regles = reglagesEPAC;
    reglagesEPAC = {};
    idReglage = 0;
    ChargerDonnees();
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(nouvelleLiaison, 0);
    const auto& r = reglagesEPAC;
    EXPECT_EQ(r.rmocBT, regles.rmocBT);
    EXPECT_EQ(r.xZones[4], regles.xZones[4]);
    EXPECT_EQ(r.bandeAntipompageBT, regles.bandeAntipompageBT);
    EXPECT_EQ(r.temporisations[1], 105);
    EXPECT_EQ(r.temporisations[5], 1230);
    EXPECT_EQ(r.zonesVerrouillees, 2);

    // The report's settings pages show the set values.
    partiesImpression = {-1, -1, -1};
    nombreCopies = 1;
    ImprimerEtude();
    const QStringList& fichiers = Printer().FichiersEcrits();
    ASSERT_FALSE(fichiers.isEmpty());
    const QString texte = pdf::Texte(fichiers.last());
    EXPECT_EQ(pdf::NombrePages(fichiers.last()), 3);
    QString ligneT1, ligneX1;
    for (const QString& l : texte.split('\n')) {
        if (l.contains("Temporisation 1er stade")) ligneT1 = l.simplified();
        if (l.contains("Reactance de premiere zone")) ligneX1 = l.simplified();
    }
    EXPECT_EQ(ligneT1, QStringLiteral("Temporisation 1er stade 105 ms"));
    EXPECT_TRUE(ligneX1.contains(" " + FormaterNombre(r.xZones[1], "##0.00") + " ")) << ligneX1.toStdString();
    if (!dossier.isEmpty()) {
        QFile::remove(QDir(dossier).filePath("rapport_epac.pdf"));
        QFile::copy(fichiers.last(), QDir(dossier).filePath("rapport_epac.pdf"));
    }
}
