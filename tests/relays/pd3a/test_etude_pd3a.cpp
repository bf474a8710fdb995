// A PD3A set end to end in a single-relay study: a new link, its line data, the proposal through
// "Régler" with the 6062 chosen, the characteristic on the main window, the save, the reopening and
// the report.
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
#include "relays/pd3a/etat.h"
#include "relays/pd3a/frmpd3a.h"
#include "shell/demarrage.h"
#include "etude/etat.h"
#include "shell/frmdemarre.h"
#include "data/frmnumero.h"
#include "support/etude.h"
#include "support/support.h"
#include <QApplication>
#include <QDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using namespace plateforme;

namespace {

using support::NumeroPuisOK;
using support::SaisirLigne;

} // namespace

TEST(EtudePD3A, NouvelleLiaisonRegleeSauveeRouverteEtImprimee)
{
    support::CreerLiaison("PD3A", 3);
    ASSERT_EQ(codeErreur, 0);
    ASSERT_EQ(typeProtection, 3);

    SaisirLigne();
    modeReport = 0;
    frmDemarre* principale = support::OuvrirEtude();
    EXPECT_EQ(reglageTrace, -1);
    EXPECT_FALSE(EstChargee<frmPD3A>()); // the builder unloads it once drawn

    // "Régler": the 6062 chosen, then OK; the form hides and the builder unloads it.
    support::AgirSurProchainModal([](QWidget* w) {
        auto* f = qobject_cast<frmPD3A*>(w);
        ASSERT_NE(f, nullptr);
        f->chktype1->click();
        f->Command1->click();
    });
    reglerTout = -1;
    int16_t montrer = 0;
    ChargerProtection(montrer);
    QApplication::processEvents();
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(donneesModifiees, -1);
    const ReglagesPD3A regles = reglagesPD3A;
    EXPECT_EQ(regles.modele6062, -1);
    EXPECT_NEAR(regles.reactancesZones[1].desireeHT, Xprim1, 0.005 * rapportImpedance); // as its box shows it
    EXPECT_LE(regles.reactancesZones[1].regleeHT, Xprim1); // zone 1 never overreaches
    EXPECT_GE(regles.reactancesZones[2].regleeHT, Xprim2 - 1e-9);
    // The characteristic is on the plot, over the load area.
    int caracteristique = 0;
    for (int i = 1; i <= nbSegmentsTraces; ++i)
        if (segmentsTraces[i].couleur == couleurTriphase || segmentsTraces[i].couleur == couleurAntipompage)
            ++caracteristique;
    EXPECT_GE(caracteristique, 8);
    const QString dossier = QString::fromLocal8Bit(qgetenv("MORVELINE_APERCUS"));
    if (!dossier.isEmpty()) principale->grab().save(QDir(dossier).filePath("principale_pd3a.png"));
    principale->hide();

    // Saved under number 1, then reopened: the same settings, the 6062 and its set reaches.
    NumeroPuisOK("1");
    ASSERT_TRUE(SauverDonnees());
    DechargerFormulairesReglages();
    reglagesPD3A = {};
    idReglage = 0;
    ChargerDonnees();
    EXPECT_EQ(codeErreur, 0);
    reglerTout = 0;
    nouvelleLiaison = 0;
    PreparerEtude();
    const auto& r = reglagesPD3A;
    EXPECT_EQ(r.modele6062, -1);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(r.reactancesZones[n].desireeHT, regles.reactancesZones[n].desireeHT) << n;
        EXPECT_NEAR(r.reactancesZones[n].regleeHT, regles.reactancesZones[n].regleeHT, 1e-9) << n;
    }
    EXPECT_EQ(r.parametreK1, regles.parametreK1);
    EXPECT_EQ(r.parametreK2, regles.parametreK2);
    EXPECT_EQ(r.positionRd, regles.positionRd);
    EXPECT_EQ(r.resistanceDesireeHT, regles.resistanceDesireeHT);
    EXPECT_EQ(r.t4Desire, regles.t4Desire);

    // The report's settings page shows the set values of the 6062.
    partiesImpression = {-1, -1, -1};
    nombreCopies = 1;
    ImprimerEtude();
    const QStringList& fichiers = Printer().FichiersEcrits();
    ASSERT_FALSE(fichiers.isEmpty());
    const QString texte = pdf::Texte(fichiers.last());
    EXPECT_EQ(pdf::NombrePages(fichiers.last()), 2);
    QString ligneX1, ligneA1;
    for (const QString& l : texte.split('\n')) {
        if (l.contains("Reactance de premiere zone : X1")) ligneX1 = l.simplified();
        if (l.contains("I secondaire")) ligneA1 = l.simplified();
    }
    EXPECT_TRUE(ligneX1.contains(" " + FormaterNombre(r.reactancesZones[1].regleeHT, "##0.00") + " "))
        << ligneX1.toStdString();
    EXPECT_TRUE(ligneA1.contains("PD3A 6062")) << ligneA1.toStdString();
    if (!dossier.isEmpty()) {
        QFile::remove(QDir(dossier).filePath("rapport_pd3a.pdf"));
        QFile::copy(fichiers.last(), QDir(dossier).filePath("rapport_pd3a.pdf"));
    }
}

// In recalculate-all mode a control that recomputes the form measures the three load cases; whichever
// it is, the form, OK and the plot are left with the study's case (three-phase here).
TEST(EtudePD3A, ChaqueCalculFinitSurLeCasDeLEtude)
{
    struct Cas {
        const char* depart;
        std::function<void(frmPD3A*)> geste;
    };
    const Cas cas[] = {
        {"Chinon", [](frmPD3A* f) { support::CliquerOption(f->chktype1); }},
        {"Tours",
         [](frmPD3A* f) {
             support::Taper(f->txtX1_bt, "7");
             QTest::keyClick(f->txtX1_bt, Qt::Key_Tab);
         }},
        {"Blois",
         [](frmPD3A* f) {
             support::Cliquer(f->TitreOnglet[1]);
             support::Cliquer(f->chkTeleaction);
         }},
        {"Vierzon",
         [](frmPD3A* f) {
             support::Cliquer(f->TitreOnglet[1]);
             support::Cliquer(f->chkPompage);
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.depart);
        support::CreerLiaison("PD3A", 3, "Avoine", c.depart);
        ASSERT_EQ(codeErreur, 0);
        SaisirLigne();
        modeReport = 0;
        frmDemarre* principale = support::OuvrirEtude();
        ASSERT_EQ(modeReport, 0);
        // The three-phase loop drawn, the single-phase one not.
        auto casTrace = [] {
            int triphases = 0, monophases = 0;
            for (int i = 1; i <= nbSegmentsTraces; ++i) {
                const auto& s = segmentsTraces[i];
                if (s.debut.re == s.fin.re && s.debut.im == s.fin.im) continue;
                if (s.couleur == couleurTriphase) ++triphases;
                if (s.couleur == couleurMonophase) ++monophases;
            }
            return triphases >= 4 && monophases == 0 ? 0 : monophases > 0 ? 1 : -1;
        };
        int16_t casDansLaFeuille = -1;
        support::AgirSurProchainModal([&](QWidget* w) {
            auto* f = qobject_cast<frmPD3A*>(w);
            ASSERT_NE(f, nullptr);
            c.geste(f);
            casDansLaFeuille = modeReport;
            support::Focaliser(f->Command1);
            support::Cliquer(f->Command1);
        });
        // "Retour" chosen (the new study shows it already chosen, its proposal made), then "Régler".
        support::CliquerOption(principale->chkpanneauprotection);
        support::CliquerOption(principale->chkreglertout);
        ASSERT_EQ(reglerTout, -1);
        support::Cliquer(principale->cmdextra);
        ASSERT_TRUE(support::ReponsesEpuisees());
        EXPECT_EQ(casDansLaFeuille, 0);
        EXPECT_EQ(modeReport, 0);
        EXPECT_TRUE(principale->chktriphase->isChecked());
        EXPECT_EQ(casTrace(), 0);
        support::FermerEtude(principale);
    }
}
