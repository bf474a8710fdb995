// A PXLP set end to end in a single-relay study: a new link, its line data, the proposal through
// "Régler", the characteristic over the load area, a setting changed by hand, the save, the
// reopening and the report.
#include "data/etat.h"
#include "data/ini.h"
#include "data/stockage.h"
#include "etude/etat_ligne.h"
#include "plateforme/fenetres.h"
#include "plateforme/format.h"
#include "plateforme/imprimante.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "print/etat.h"
#include "print/impression.h"
#include "print/pdf.h"
#include "relays/pxlp/etat.h"
#include "relays/pxlp/frmpxlp.h"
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

namespace {

// The printed line that starts with that text, its spaces made single.
QString LigneImprimee(const QString& texte, const QString& debut)
{
    for (const QString& l : texte.split('\n'))
        if (l.simplified().startsWith(debut)) return l.simplified();
    return {};
}

} // namespace

// Reaches below 0 in "Modifier" mode (X1, X2, X3 and X4 "-1", as earlier versions took them typed;
// typed now, they are refused), each shown in its box and left with Tab: the
// smallest settable reach on every wheel (zones: a = 1, N = 99, 20 / 100 ohm BT; start-up: N4 = 99,
// 500 / 100 ohm BT), the desired value kept as typed; after OK, in the form reopened, in the stored
// list, after a reload and on the report. X5 and the power-swing reactances follow X4 as set.
TEST(EtudePXLP, PorteesTapeesSousZeroReglentLaPlusPetitePartout)
{
    support::CreerLiaison("PXLP", 6);
    ASSERT_EQ(codeErreur, 0);
    SaisirLigne();
    frmDemarre* principale = support::OuvrirEtude();
    support::CliquerOption(principale->chkpanneauprotection);
    ASSERT_EQ(reglerTout, 0);
    const double k = rapportImpedance;
    const QString ht = "####0.0#";
    // What the pages show once every reach is the smallest.
    auto montreLaPlusPetite = [&](frmPXLP* f) {
        const plateforme::ZoneNumerique* boites[4] = {f->txtX1_bt, f->txtX2_bt, f->txtx3_bt, f->txtX4_bt};
        QLabel* n[4] = {f->txtN1, f->txtN2, f->txtN3, f->txtN4};
        QLabel* a[3] = {f->txta1, f->txta2, f->txta3};
        QLabel* bt[4] = {f->txtX1reg_BT, f->txtX2reg_BT, f->txtX3reg_BT, f->txtX4reg_BT};
        QLabel* reg[4] = {f->txtX1Reg_HT, f->txtX2Reg_HT, f->txtX3reg_HT, f->txtX4Reg_HT};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i + 1);
            const double regle = i < 3 ? 0.2 : 5;
            EXPECT_EQ(vb::CDbl(boites[i]->text()), -1);
            EXPECT_EQ(n[i]->text(), QStringLiteral("99"));
            if (i < 3) EXPECT_EQ(a[i]->text(), QStringLiteral("1"));
            EXPECT_EQ(bt[i]->text(), FormaterNombre(regle, ht));
            EXPECT_EQ(reg[i]->text(), FormaterNombre(regle * k, ht));
        }
    };

    support::AgirSurProchainModal([&](QWidget* w) {
        auto* f = qobject_cast<frmPXLP*>(w);
        ASSERT_NE(f, nullptr);
        support::Cliquer(f->TitreOnglet[1]);
        for (plateforme::ZoneNumerique* z : {f->txtX1_bt, f->txtX2_bt, f->txtx3_bt}) {
            z->setText(QStringLiteral("-1"));
            support::Focaliser(z);
            QTest::keyClick(z, Qt::Key_Tab);
        }
        support::Cliquer(f->TitreOnglet[2]);
        f->txtX4_bt->setText(QStringLiteral("-1"));
        support::Focaliser(f->txtX4_bt);
        QTest::keyClick(f->txtX4_bt, Qt::Key_Tab);
        support::Cliquer(f->TitreOnglet[1]);
        support::Cliquer(f->TitreOnglet[2]);
        montreLaPlusPetite(f);
        support::Focaliser(f->Command1);
        support::Cliquer(f->Command1);
    });
    support::Cliquer(principale->cmdextra);
    ASSERT_TRUE(support::ReponsesEpuisees());
    auto reglesLaPlusPetite = [&] {
        const auto& r = reglagesPXLP;
        const auto& z = r.reactancesZones;
        for (int n = 1; n <= 4; ++n) {
            SCOPED_TRACE(n);
            EXPECT_EQ(r.valeursN[n], 99);
            EXPECT_EQ(z[n].desireeBT, -1);
            EXPECT_NEAR(z[n].regleeBT, n < 4 ? 0.2 : 5, 1e-12);
            EXPECT_NEAR(z[n].regleeHT, (n < 4 ? 0.2 : 5) * k, 1e-12);
        }
        EXPECT_EQ(r.facteurA1, 1);
        EXPECT_EQ(z[5].desireeBT, -r.coefficientK5);
        EXPECT_NEAR(z[5].regleeBT, 5 * r.coefficientK5, 1e-12);
        EXPECT_NEAR(r.reactanceAntipompageAvalBT, (1 + r.deltaAntipompage) * 5, 1e-12);
        EXPECT_NEAR(r.reactanceAntipompageAmontBT, (r.coefficientK5 + r.deltaAntipompage) * 5, 1e-12);
    };
    reglesLaPlusPetite();

    // The form reopened shows the same wheels; its OK keeps them.
    bool rouvert = false;
    support::AgirSurProchainModal([&](QWidget* w) {
        auto* f = qobject_cast<frmPXLP*>(w);
        ASSERT_NE(f, nullptr);
        rouvert = true;
        montreLaPlusPetite(f);
        support::Cliquer(f->TitreOnglet[2]);
        montreLaPlusPetite(f);
        support::Focaliser(f->Command1);
        support::Cliquer(f->Command1);
    });
    support::Cliquer(principale->cmdextra);
    ASSERT_TRUE(rouvert);
    reglesLaPlusPetite();

    // Stored: the desired reaches as typed, the reaches as set.
    support::NumeroPuisOK("1");
    ASSERT_TRUE(SauverDonnees());
    const QStringList lignes = support::LignesTR(idReglage);
    for (int n = 0; n < 4; ++n) {
        EXPECT_EQ(vb::CDbl(lignes.value(n).section('=', 1)), -1) << lignes.value(n).toStdString();
        EXPECT_NEAR(vb::CDbl(lignes.value(5 + n).section('=', 1)), n < 3 ? 0.2 : 5, 1e-12)
            << lignes.value(5 + n).toStdString();
    }
    principale->hide();
    DechargerFormulairesReglages();
    reglagesPXLP = {};
    reglerTout = 0;
    ChargerDonnees();
    EXPECT_EQ(codeErreur, 0);
    int16_t charger = -1;
    ChargerProtection(charger);
    reglesLaPlusPetite();

    partiesImpression = {-1, -1, -1};
    nombreCopies = 1;
    ImprimerEtude();
    const QString texte = pdf::Texte(Printer().FichiersEcrits().last());
    const QString ohm = QStringLiteral(" \u2126/ph ");
    const QString zone = QStringLiteral(" = 99 0,20") + ohm + QStringLiteral("0,44 \u2126/ph");
    EXPECT_EQ(LigneImprimee(texte, "Reactance de premiere zone"), "Reactance de premiere zone : X1 N1" + zone);
    EXPECT_EQ(LigneImprimee(texte, "Reactance de deuxieme zone"), "Reactance de deuxieme zone : X2 N2" + zone);
    EXPECT_EQ(LigneImprimee(texte, "Reactance de troisieme zone"), "Reactance de troisieme zone : X3 N3" + zone);
    EXPECT_EQ(LigneImprimee(texte, "Mise en route aval"),
              "Mise en route aval : X4 (N4) = 99 5" + ohm + QStringLiteral("11 \u2126/ph"));
    DechargerFormulairesReglages();
}
