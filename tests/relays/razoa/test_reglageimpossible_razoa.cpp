// A RAZOA on a long line whose zones cannot be set (VESOUL - GRAY, CT 3000/1 A): a new study keeps
// what the zone search found before it failed, its OK computes the other pages, and neither its
// report nor its diagnostics window declares conform a relay that is not set, in the run that made
// it and in a new run alike; a stored study whose proposal fails keeps its stored settings, and
// on a plant link, "Régler" again after that failed "Retour" keeps them through its OK.
#include "data/etat.h"
#include "etude/etat_ligne.h"
#include "line/frmreseauoptions.h"
#include "plateforme/fenetres.h"
#include "print/etat.h"
#include "print/frmdiagnostics.h"
#include "relays/razoa/etat.h"
#include "relays/razoa/frmrazoa.h"
#include "etude/etat.h"
#include "shell/frmdemarre.h"
#include "support/etude.h"
#include "support/support.h"
#include "../../data/outils.h"
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <cstdio>
#include <gtest/gtest.h>

using namespace plateforme;

namespace {

// 225 kV, CT 3000/1 A: 2250 / 3000 = 0,75 ohm HT per ohm BT; long line of X 34 ohm.
const support::Lien vesoulGray{"VESOUL", "GRAY", 225, 30, "70", "85", "1500", "1300", "1750",
                               "85", "4,25", "34", "17", "110", 1, true};
const char* const variableDossier = "MORVELINE_DOSSIER_RAZOA_IMPOSSIBLE";

// The zone page as the form shows it.
QStringList PageZones(frmRAZOA* f)
{
    QStringList l;
    for (QWidget* w : std::initializer_list<QWidget*>{f->txtX1_bt, f->txtX2_bt, f->txtx3_bt, f->txtX1reg_BT, f->txtX1Reg_HT,
                                                      f->txta, f->txtb, f->txtP1, f->txtP2, f->txtp3}) {
        if (auto* z = qobject_cast<QLineEdit*>(w)) l << z->text();
        else l << qobject_cast<QLabel*>(w)->text();
    }
    return l;
}

// Page 1 of the report printed through the main window's button.
QString PageUne(frmDemarre* f) { return support::ImprimerParLeBouton(f).section('\f', 0, 0); }

// What the diagnostics window says in the place of its checks.
QString FenetreDiagnostics(frmDemarre* f)
{
    QString dit;
    support::AgirSurProchainModal([&dit](QWidget* w) {
        auto* d = qobject_cast<frmDiagnostics*>(w);
        ASSERT_NE(d, nullptr) << w->metaObject()->className();
        if (d->aucun[8]->isVisibleTo(d)) dit += d->aucun[8]->text();
        if (d->nonCalcules[8]->isVisibleTo(d)) dit += d->nonCalcules[8]->text();
        support::Cliquer(d->Command1);
    });
    support::Cliquer(f->cmdDiagnostics);
    support::OublierReponses();
    return dit;
}

} // namespace

// Run by the test below as a new run of the program on its base: the stored study opened from the
// start window, its zone page, its diagnostics window and its printed page 1 written out.
TEST(ReglageImpossibleRAZOA, Enfant)
{
    const QString dossier = qEnvironmentVariable(variableDossier);
    if (dossier.isEmpty()) GTEST_SKIP() << "run by ReglageImpossibleRAZOA.NouvelleEtudeGardeLaRecherche";
    QDir::setCurrent(dossier);
    repertoireDonnees = dossier;
    support::ModelesCommeAuDemarrage();
    support::OuvrirDepuisLeDepart("VESOUL", "GRAY", nomsProtections[8]);
    ASSERT_EQ(codeErreur, 0);
    frmDemarre* f = support::MontrerEtude();
    QStringList zones;
    support::Cliquer(f->chkpanneauprotection);
    QStringList vu;
    support::Regler(f, vu, false, [&zones](FeuilleReglages* w) { zones = PageZones(qobject_cast<frmRAZOA*>(w)); });
    std::printf("ZONES|%s\n", zones.join(' ').toUtf8().constData());
    std::printf("ERREURS|%s\n", vu.filter(" erreur").join(' ').toUtf8().constData());
    std::printf("FENETRE|%s\n", FenetreDiagnostics(f).toUtf8().constData());
    for (const QString& l : PageUne(f).split('\n'))
        if (!l.simplified().isEmpty()) std::printf("PAGE|%s\n", l.simplified().toUtf8().constData());
    std::fflush(stdout);
}

// The new study's opening says "Reglage impossible" then " erreur357" and keeps a, b, p1 to p3 and
// the reaches the search computed: desired X1 = 0,8 x 34 / 0,75 = 36,27, X2 = 1,2 x 34 / 0,75 = 54,4,
// X3 = 1,5 x 34 / 0,75 = 68 ohm BT; from a = p1 = 99, p1 falls to 7 (3,2 x 99 / 8 = 39,6 is more
// than 0,1 % above X1), a to 77 (3,2 x 77 / 7 = 35,2 is 2,9 % under X1), so X1 set = 35,2 ohm BT
// (26,4 HT); zone 2 finds no p2 above 4 (3,2 x 77 / 5 = 49,28 is under 54,4), where the search
// stops: p3 and b keep their start value 99, zones 2 and 3 no set value. "Régler" then shows them
// and its OK computes the other pages without error. Saved and reopened in a new run, the study
// shows the same zones; neither run's report or diagnostics window says the relay conform.
TEST(ReglageImpossibleRAZOA, NouvelleEtudeGardeLaRecherche)
{
    support::ModelesCommeAuDemarrage();
    QStringList vu;
    frmDemarre* f = support::EntrerLien(8, vesoulGray, vu);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(texteMessage, "Reglage impossible");
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{" erreur357"});
    const auto& r = reglagesRAZOA;
    const auto& z = r.reactancesZones;
    EXPECT_EQ(r.razoaA, 77);
    EXPECT_EQ(r.razoaB, 99);
    EXPECT_EQ(r.razoaP1, 7);
    EXPECT_EQ(r.razoaP2, 4);
    EXPECT_EQ(r.razoaP3, 99);
    const double desirees[4] = {0, 27.2 / 0.75, 40.8 / 0.75, 51 / 0.75};
    for (int n = 1; n <= 3; ++n) {
        EXPECT_NEAR(z[n].desireeBT, desirees[n], 1e-9) << n;
        EXPECT_NEAR(z[n].desireeHT, desirees[n] * 0.75, 1e-9) << n;
    }
    EXPECT_NEAR(z[1].regleeBT, 35.2, 1e-9);
    EXPECT_NEAR(z[1].regleeHT, 26.4, 1e-9);
    EXPECT_EQ(z[2].regleeBT, 0);
    EXPECT_EQ(z[3].regleeBT, 0);

    QStringList zones, regler;
    support::Cliquer(f->chkpanneauprotection);
    support::Regler(f, regler, false, [&zones](FeuilleReglages* w) { zones = PageZones(qobject_cast<frmRAZOA*>(w)); });
    const QString attendues = "36,27 54,40 68,00 35,20 26,40 77 99 7 4 99";
    EXPECT_EQ(zones.join(QChar(0x20)).toStdString(), attendues.toStdString());
    EXPECT_EQ(regler.filter(" erreur"), QStringList()) << regler.join(" | ").toStdString();
    EXPECT_EQ(r.razoaA, 77);
    EXPECT_NEAR(z[1].regleeBT, 35.2, 1e-9);

    const QString nonCalcules = "Les reglages n'ont pas ete calcules : pas de diagnostic.";
    EXPECT_EQ(FenetreDiagnostics(f).toStdString(), "Les réglages n'ont pas été calculés : pas de diagnostic");
    const QString page = PageUne(f);
    EXPECT_FALSE(page.contains("Aucune non conformite")) << page.toStdString();
    EXPECT_TRUE(page.contains(nonCalcules)) << page.toStdString();

    support::NumeroPuisOK("1");
    support::Cliquer(f->cmdsave);
    support::OublierReponses();
    EXPECT_EQ(donneesModifiees, 0);
    support::Changer(f);

    QProcess enfant;
    support::DemarrerTestEnfant(enfant, "ReglageImpossibleRAZOA.Enfant", {{variableDossier, support::DossierTest()}});
    ASSERT_TRUE(enfant.waitForFinished(120000));
    const QString sortie = QString::fromUtf8(enfant.readAllStandardOutput());
    ASSERT_EQ(enfant.exitCode(), 0) << sortie.toStdString();
    QStringList pageRouverte;
    QString zonesRouvertes, erreurs = "(rien)", fenetre = "(rien)";
    for (const QString& l : sortie.split('\n')) {
        if (l.startsWith("ZONES|")) zonesRouvertes = l.mid(6);
        if (l.startsWith("ERREURS|")) erreurs = l.mid(8);
        if (l.startsWith("FENETRE|")) fenetre = l.mid(8);
        if (l.startsWith("PAGE|")) pageRouverte << l.mid(5);
    }
    EXPECT_EQ(zonesRouvertes.toStdString(), attendues.toStdString());
    EXPECT_EQ(erreurs, "");
    EXPECT_EQ(fenetre.toStdString(), "Les réglages n'ont pas été calculés : pas de diagnostic");
    EXPECT_TRUE(pageRouverte.filter("Aucune non conformite").isEmpty()) << pageRouverte.join('\n').toStdString();
    EXPECT_FALSE(pageRouverte.filter(nonCalcules).isEmpty()) << pageRouverte.join('\n').toStdString();
}

// The same study set on a CT of 1000/1 A, saved, reopened, then its CT changed to 3000/1 A: its
// "Retour" proposal fails as the new study's does, and the settings it had stay, zones and all.
TEST(ReglageImpossibleRAZOA, EtudeEnregistreeGardeSesReglages)
{
    support::ModelesCommeAuDemarrage();
    support::FermerLesModauxImprevus();
    support::Lien mille = vesoulGray;
    mille.primaireTC = 10;
    support::Etudier(8, mille);
    ASSERT_FALSE(HasFailure());
    support::OuvrirDepuisLeDepart("VESOUL", "GRAY", nomsProtections[8]);
    ASSERT_EQ(codeErreur, 0);
    frmDemarre* f = support::MontrerEtude();
    QStringList vu;
    support::MenuPuisSuite(
        f->mnuOptionsReseau,
        [](QWidget* w) {
            auto* o = qobject_cast<frmReseauOptions*>(w);
            ASSERT_NE(o, nullptr) << w->metaObject()->className();
            support::Cliquer(o->onglets[1].titre);
            support::CliquerOption(o->Option3D1[30]);
            support::Cliquer(o->Command1);
        },
        vu);
    support::BoitesMessagesVues();
    ASSERT_EQ(courantPrimaireTC, 3000);
    const ReglagesRAZOA etude = reglagesRAZOA;
    ASSERT_NE(etude.razoaA, 77);
    ASSERT_NE(etude.reactancesZones[2].regleeBT, 0);
    QStringList retour;
    support::Regler(f, retour, true);
    EXPECT_EQ(texteMessage, "Reglage impossible");
    EXPECT_FALSE(retour.filter(" erreur357").isEmpty()) << retour.join(" | ").toStdString();
    EXPECT_TRUE(reglagesRAZOA == etude);
    donneesModifiees = 0;
    support::Changer(f);
}

// A stored RAZOA on a plant link (its settings stored before the link became one: made there, it
// has none to store): its "Retour" fails (the form hidden, then the plant link's warning shown);
// "Modifier" then "Régler" opens the form again and its OK, no box typed into, keeps every setting:
// the warning's closing gave the hidden form no focus in a box whose exit would compute the zones
// again from the boxes.
TEST(ReglageImpossibleRAZOA, ReglerApresUnRetourEnEchecGardeLesReglages)
{
    support::ModelesCommeAuDemarrage();
    support::FermerLesModauxImprevus();
    const support::Lien bugeyLoyettes{"BUGEY", "LOYETTES", 225, 10, "", "40", "400", "400", "400", "20", "1", "8", "3", "24"};
    support::Etudier(8, bugeyLoyettes);
    ASSERT_FALSE(HasFailure());
    verif::ValeurPuisFermer("UPDATE Ligne SET alim = 1, Pmax = 300, Smax = 350 WHERE id = (SELECT m.id_ligne FROM "
                            "Morveline m JOIN Depart d ON d.id = m.id_depart WHERE d.nom = 'LOYETTES')");
    support::OuvrirDepuisLeDepart("BUGEY", "LOYETTES", nomsProtections[8]);
    ASSERT_EQ(codeErreur, 0);
    frmDemarre* f = support::MontrerEtude();
    auto regler = [f](bool retour) {
        QStringList vu;
        if (!retour) support::Cliquer(f->chkpanneauprotection);
        support::Regler(f, vu, retour);
        return vu;
    };
    auto zones = [] {
        const ReglagesRAZOA& r = reglagesRAZOA;
        return QString("a %1 b %2 p %3 %4 %5 X1 %6").arg(r.razoaA).arg(r.razoaB).arg(r.razoaP1).arg(r.razoaP2)
            .arg(r.razoaP3).arg(r.reactancesZones[1].regleeBT);
    };
    const QStringList modifier = regler(false);
    ASSERT_FALSE(modifier.filter("frmRAZOA").isEmpty()) << modifier.join(" | ").toStdString();
    const ReglagesRAZOA etude = reglagesRAZOA;
    const QString attendu = zones();
    const QStringList retour = regler(true);
    EXPECT_FALSE(retour.filter(QString::fromUtf8("Attention, le cas des liaisons centrale-poste n'est pas traite pour la RAZOA : aucun réglage n'est proposé.")).isEmpty()) << retour.join(" | ").toStdString();
    EXPECT_EQ(zones().toStdString(), attendu.toStdString());
    const QStringList encore = regler(false);
    EXPECT_FALSE(encore.filter("frmRAZOA").isEmpty()) << encore.join(" | ").toStdString();
    EXPECT_EQ(zones().toStdString(), attendu.toStdString());
    EXPECT_TRUE(reglagesRAZOA == etude);
    donneesModifiees = 0;
    support::Changer(f);
}
