// The PDS's zone factors after X1 is typed: one rule for the form, the save, the report and a
// reopening in a new run. K2 and K3 are the reaches over the new X1; X2 and X3 stay as typed.
#include "data/etat.h"
#include "plateforme/fenetres.h"
#include "plateforme/format.h"
#include "plateforme/vb.h"
#include "relays/pds/etat.h"
#include "relays/pds/frmpds.h"
#include "etude/etat.h"
#include "shell/frmdemarre.h"
#include "support/etude.h"
#include "support/support.h"
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <cstdio>
#include <gtest/gtest.h>

using namespace plateforme;

namespace {

// 90 kV, CT 1000/1 A: 900 / 1000 = 0,9 ohm HT per ohm BT; X 15,2 ohm.
const support::Lien cornasDiemoz{"CORNAS", "DIEMOZ", 90, 10, "30", "35", "800", "700", "900",
                                 "38", "4,6", "15,2", "13,8", "45,6"};
const char* const variableDossier = "MORVELINE_DOSSIER_FACTEURS_PDS";

// The report's rows of zones 1 to 3, each with its parameter, its BT and its HT reach.
QStringList LignesZones(const QString& texte)
{
    QStringList l;
    for (const QString& ligne : texte.split('\n'))
        if (ligne.contains(QRegularExpression("Reactance de (premiere|deuxieme|troisieme) zone")))
            l << ligne.simplified();
    return l;
}

} // namespace

// Run by the test below as a new run of the program on its base: the stored study opened from the
// start window, its zone boxes and its report's zone rows written out.
TEST(FacteursPDS, Enfant)
{
    const QString dossier = qEnvironmentVariable(variableDossier);
    if (dossier.isEmpty()) GTEST_SKIP() << "run by FacteursPDS.X1TapeLesFacteursSuiventCommeALaReouverture";
    QDir::setCurrent(dossier);
    repertoireDonnees = dossier;
    support::ModelesCommeAuDemarrage();
    support::OuvrirDepuisLeDepart("CORNAS", "DIEMOZ", nomsProtections[4]);
    ASSERT_EQ(codeErreur, 0);
    frmDemarre* f = support::MontrerEtude();
    for (const QString& l : LignesZones(support::ImprimerParLeBouton(f)))
        std::printf("ZONE|%s\n", l.toUtf8().constData());
    std::fflush(stdout);
}

// The proposal: X1 0,8 x 15,2 / 0,9 = 13,51, X2 20,27, X3 25,33 ohm BT (K2 1,50, K3 1,88). "Modifier",
// "Régler", X1 13 then Tab: C 5 (X1 of 10 or more), X = 13 x 0,9 / 5 / 0,9 = 2,6; K2 = 20,27 / 13 =
// 1,56 and K3 = 25,33 / 13 = 1,95 (within 1..5 and 1..10: X2 and X3 stay). OK, the save and the
// report give those; the same study reopened in a new run prints the same rows.
TEST(FacteursPDS, X1TapeLesFacteursSuiventCommeALaReouverture)
{
    support::ModelesCommeAuDemarrage();
    QStringList vu;
    frmDemarre* f = support::EntrerLien(4, cornasDiemoz, vu);
    ASSERT_NE(f, nullptr);
    const auto& z = reglagesPDS.reactancesZonesBTHT;
    EXPECT_NEAR(z[1].bt, 13.51, 1e-9); // as its box shows it
    EXPECT_NEAR(z[3].bt, 25.33, 1e-9);

    QStringList regler;
    QString boites, rapport, rapportAttendu;
    support::Cliquer(f->chkpanneauprotection);
    support::Regler(f, regler, false, [&](FeuilleReglages* w) {
        auto* p = qobject_cast<frmPDS*>(w);
        ASSERT_NE(p, nullptr);
        support::Taper(p->txtX1_bt, "13");
        QTest::keyClick(p->txtX1_bt, Qt::Key_Tab);
        // Rd / X1 over the new X1 (Rd as its box shows it, below the relay's 80 ohm).
        rapport = p->txtrxo->text();
        rapportAttendu = FormaterNombre(vb::CDbl(p->txtRd_bt->text()) / 13, "#0.00");
        for (QWidget* c : std::initializer_list<QWidget*>{p->txtC, p->txtX, p->txtX1_bt, p->txtK2, p->txtX2_bt, p->txtK3,
                                                          p->txtx3_bt})
            boites += (qobject_cast<QLineEdit*>(c) ? qobject_cast<QLineEdit*>(c)->text() : qobject_cast<QLabel*>(c)->text()) + " ";
    });
    EXPECT_EQ(boites.trimmed().toStdString(), "5 2,6000 13,00 1,56 20,27 1,95 25,33");
    EXPECT_EQ(rapport.toStdString(), rapportAttendu.toStdString());
    EXPECT_EQ(regler.filter(" erreur"), QStringList()) << regler.join(" | ").toStdString();
    EXPECT_NEAR(reglagesPDS.parametreK2, 20.27 / 13, 1e-9);
    EXPECT_NEAR(reglagesPDS.parametreK3, 25.33 / 13, 1e-9);
    EXPECT_NEAR(z[2].bt, 20.27, 1e-9);
    EXPECT_NEAR(z[3].bt, 25.33, 1e-9);

    support::NumeroPuisOK("1");
    support::Cliquer(f->cmdsave);
    support::OublierReponses();
    EXPECT_EQ(donneesModifiees, 0);
    const QStringList imprimees = LignesZones(support::ImprimerParLeBouton(f));
    ASSERT_EQ(imprimees.size(), 3) << imprimees.join('\n').toStdString();
    EXPECT_TRUE(imprimees[0].contains("(X) = 2,6 13 ")) << imprimees[0].toStdString();
    EXPECT_TRUE(imprimees[1].contains("(K2) = 1,56 20,27 ")) << imprimees[1].toStdString();
    EXPECT_TRUE(imprimees[2].contains("(K3) = 1,95 25,33 ")) << imprimees[2].toStdString();
    support::Changer(f);

    QProcess enfant;
    support::DemarrerTestEnfant(enfant, "FacteursPDS.Enfant", {{variableDossier, support::DossierTest()}});
    ASSERT_TRUE(enfant.waitForFinished(120000));
    const QString sortie = QString::fromUtf8(enfant.readAllStandardOutput());
    ASSERT_EQ(enfant.exitCode(), 0) << sortie.toStdString();
    QStringList rouvertes;
    for (const QString& l : sortie.split('\n'))
        if (l.startsWith("ZONE|")) rouvertes << l.mid(5);
    EXPECT_EQ(rouvertes, imprimees) << rouvertes.join('\n').toStdString();
}
