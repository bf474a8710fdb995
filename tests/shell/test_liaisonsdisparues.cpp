// A saved protection whose substation row is gone (deleted by another tool): the start window says
// it once a run, in front of the window once it is painted with its lists filled, never holding up
// its first showing.
#include "data/base.h"
#include "data/listes.h"
#include "plateforme/erreurs.h"
#include "plateforme/fenetres.h"
#include "shell/demarrage.h"
#include "shell/frmtitre.h"
#include "support/etude.h"
#include "support/support.h"
#include "../data/outils.h"
#include "etude/etat.h"
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <QEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

const support::Lien alphaBeta{"ALPHA", "BETA", 225, 10, "60", "70", "900", "800", "1100", "40", "2", "16", "8", "48"};
const support::Lien gammaDelta{"GAMMA", "DELTA", 90, 5, "30", "35", "400", "350", "450", "12", "1,44", "4,8", "4,8", "14,4", 5};

// Notes whether the window was painted.
class Peinture : public QObject {
public:
    bool peinte = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) peinte = true;
        return false;
    }
};

// What the start window's showing made of the box: "peinte <painted> postes <count> : <text>" for
// each box, as the window stood when the box came.
QStringList MontrerFenetreDeDepart()
{
    QStringList vu;
    frmtitre* t = nullptr;
    Peinture peinture;
    const auto interception = plateforme::interceptionBoiteMessage;
    plateforme::interceptionBoiteMessage = [&](const QString& texte, const QString& titre) {
        vu << QString("peinte %1 postes %2 : %3").arg(peinture.peinte).arg(t ? t->txtposte->count() : -1).arg(texte);
        interception(texte, titre);
    };
    t = plateforme::Charger<frmtitre>();
    t->installEventFilter(&peinture);
    support::MontrerPeinte(t);
    plateforme::interceptionBoiteMessage = interception;
    t->removeEventFilter(&peinture);
    plateforme::Decharger<frmtitre>();
    support::BoitesMessagesVues();
    return vu;
}

const char* const variableDossier = "MORVELINE_LIAISONS_DISPARUES";

// The user's first click, given once the start window's first paint is done: queued, as the
// window system queues it, behind what that paint queued. Notes it reached the window.
class PremierClic : public QObject {
public:
    explicit PremierClic(QStringList& vu) : vu(vu) {}

protected:
    bool eventFilter(QObject* objet, QEvent* e) override
    {
        auto* titre = static_cast<QWidget*>(objet);
        if (e->type() == QEvent::Paint && !peinte) {
            peinte = true;
            QTimer::singleShot(0, titre, [titre] { support::PosterAppui(titre); });
        } else if (e->type() == QEvent::MouseButtonPress && peinte) {
            vu << "clic";
        }
        return false;
    }

private:
    QStringList& vu;
    bool peinte = false;
};

// In a child process started by VuParUnNouveauProgramme: its folder is the parent's, its start the
// program's. False in any other.
bool CommeUnNouveauProgramme()
{
    const QString dossier = qEnvironmentVariable(variableDossier);
    if (dossier.isEmpty()) return false;
    QDir::setCurrent(dossier);
    repertoireDonnees = dossier;
    support::ModelesCommeAuDemarrage();
    return true;
}

// What that child test, a new run of the program on this test's base, said it saw ("VU|" lines).
QStringList VuParUnNouveauProgramme(const QString& test)
{
    QProcess enfant;
    support::DemarrerTestEnfant(enfant, test, {{variableDossier, support::DossierTest()}});
    EXPECT_TRUE(enfant.waitForFinished(120000));
    QStringList vu;
    for (const QString& l : QString::fromUtf8(enfant.readAllStandardOutput()).split('\n'))
        if (l.startsWith("VU|")) vu << l.mid(3);
    return vu;
}

// Two links' protections, the first one's substation row deleted, and 3000 provisional copies of the
// second's (never said) before a second number of the first: searched in several slices.
void BaseDeMilliersDeProtections()
{
    support::ModelesCommeAuDemarrage();
    support::Etudier(3, alphaBeta);
    support::Etudier(11, gammaDelta);
    ASSERT_TRUE(verif::Executer(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
        "INSERT INTO Morveline (id, id_poste, id_depart, id_piquage, id_protection, id_numero, id_ligne, id_reglage) "
        "SELECT (SELECT MAX(id) FROM Morveline) + i, m.id_poste, m.id_depart, m.id_piquage, m.id_protection, 0, "
        "m.id_ligne, m.id_reglage FROM n, Morveline m WHERE m.id_protection = 11"));
    ASSERT_TRUE(verif::Executer(
        "INSERT INTO Morveline (id, id_poste, id_depart, id_piquage, id_protection, id_numero, id_ligne, id_reglage) "
        "SELECT (SELECT MAX(id) FROM Morveline) + 1, id_poste, id_depart, id_piquage, id_protection, 2, id_ligne, "
        "id_reglage FROM Morveline WHERE id_protection = 3"));
    ASSERT_TRUE(verif::Executer("DELETE FROM Poste WHERE nom = 'ALPHA'"));
}
const std::string deuxDisparues =
    "Protections enregistrées dont la liaison n'est plus dans la base : PD3A n° 1 de (poste A supprimé) - BETA, "
    "PD3A n° 2 de (poste A supprimé) - BETA ; elles ne peuvent pas être ouvertes, leurs valeurs restent dans la "
    "base.";

} // namespace

// Run by the test below as a new run of the program on its base: the start window shown twice.
TEST(LiaisonsDisparuesEnfant, FenetreDeDepartDansUnNouveauProgramme)
{
    if (!CommeUnNouveauProgramme()) GTEST_SKIP() << "run by LiaisonsDisparues";
    for (int fois = 1; fois <= 2; ++fois)
        for (const QString& l : MontrerFenetreDeDepart()) std::printf("VU|%d %s\n", fois, l.toUtf8().constData());
    std::fflush(stdout);
}

// Run by the test below: the start window shown, clicked once painted; what came, in order.
TEST(LiaisonsDisparuesEnfant, ClicPendantLaRecherche)
{
    if (!CommeUnNouveauProgramme()) GTEST_SKIP() << "run by LiaisonsDisparues";
    QStringList vu;
    const auto interception = plateforme::interceptionBoiteMessage;
    plateforme::interceptionBoiteMessage = [&](const QString& texte, const QString& titre) {
        vu << texte;
        interception(texte, titre);
    };
    frmtitre* t = plateforme::Charger<frmtitre>();
    PremierClic clic(vu);
    t->installEventFilter(&clic);
    t->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return vu.size() >= 2; }, 10000)) << vu.join('\n').toStdString();
    plateforme::interceptionBoiteMessage = interception;
    t->removeEventFilter(&clic);
    for (const QString& l : vu) std::printf("VU|%s\n", l.toUtf8().constData());
    std::fflush(stdout);
}

// Said once the window is painted, its one substation left listed, once a run: the next showing
// says nothing.
TEST(LiaisonsDisparues, SontDitesDevantLaFenetrePeinte)
{
    support::ModelesCommeAuDemarrage();
    support::Etudier(3, alphaBeta);
    support::Etudier(11, gammaDelta);
    ASSERT_TRUE(verif::Executer("DELETE FROM Poste WHERE nom = 'ALPHA'"));
    const QStringList vu = VuParUnNouveauProgramme("LiaisonsDisparuesEnfant.FenetreDeDepartDansUnNouveauProgramme");
    EXPECT_EQ(vu.join('\n').toStdString(),
              "1 peinte 1 postes 1 : Protection enregistrée dont la liaison n'est plus dans la base : PD3A n° 1 de "
              "(poste A supprimé) - BETA ; elle ne peut pas être ouverte, ses valeurs restent dans la base.");
}

// A base of many saved protections is searched a slice at a time: the user's first click, given
// once the window is painted, is handled before the search is over, which still says every
// protection whose link is gone, the first saved and the last.
TEST(LiaisonsDisparues, LePremierClicNAttendPasLaRecherche)
{
    ASSERT_NO_FATAL_FAILURE(BaseDeMilliersDeProtections());
    const QStringList vu = VuParUnNouveauProgramme("LiaisonsDisparuesEnfant.ClicPendantLaRecherche");
    EXPECT_EQ(vu.join('\n').toStdString(), "clic\n" + deuxDisparues);
}

// Run by the test below: a search left unfinished, started again, then gone on with to its end;
// what each call answered and what was said.
TEST(LiaisonsDisparuesEnfant, RechercheInterrompue)
{
    if (!CommeUnNouveauProgramme()) GTEST_SKIP() << "run by LiaisonsDisparues";
    // As the start window opens it.
    OuvrirBase();
    support::BoitesMessagesVues();
    QStringList appels;
    appels << QString::number(SignalerLiaisonsDisparues(true)) << QString::number(SignalerLiaisonsDisparues(true));
    int suite = 0;
    while (!SignalerLiaisonsDisparues(false) && suite < 10) ++suite;
    appels << QString("%1 de plus").arg(suite + 1);
    const QStringList dits = support::BoitesMessagesVues();
    appels << QString::number(SignalerLiaisonsDisparues(true));
    std::printf("VU|%s\n", appels.join(' ').toUtf8().constData());
    for (const QString& l : dits + support::BoitesMessagesVues()) std::printf("VU|%s\n", l.toUtf8().constData());
    std::fflush(stdout);
}

// A search left unfinished (its window closed) starts again from the first protection: each one
// said once, in the words said once a run, and a search over is not made again.
TEST(LiaisonsDisparues, UneRechercheInterrompueRepartDuDebut)
{
    ASSERT_NO_FATAL_FAILURE(BaseDeMilliersDeProtections());
    const QStringList vu = VuParUnNouveauProgramme("LiaisonsDisparuesEnfant.RechercheInterrompue");
    // 3003 protections: the first slice twice, then three more.
    EXPECT_EQ(vu.join('\n').toStdString(), "0 0 3 de plus 1\n" + deuxDisparues);
}

namespace {
// The user's click on "&Ouvrir" as soon as the start window (on the last study saved) is painted:
// queued as the window system queues it, during the search. What is said is noted in order, then
// "ouverte" once the study is opened, then what the next start window says.
class OuvrirDesLaPeinture : public QObject {
public:
    explicit OuvrirDesLaPeinture(frmtitre* t) : titre(t) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && !peinte) {
            peinte = true;
            QTimer::singleShot(0, titre, [t = titre] {
                const QPoint milieu = t->cmdOK->rect().center();
                QApplication::postEvent(t->cmdOK, new QMouseEvent(QEvent::MouseButtonPress, milieu,
                                                                  t->cmdOK->mapToGlobal(milieu), Qt::LeftButton,
                                                                  Qt::LeftButton, Qt::NoModifier));
                QApplication::postEvent(t->cmdOK, new QMouseEvent(QEvent::MouseButtonRelease, milieu,
                                                                  t->cmdOK->mapToGlobal(milieu), Qt::LeftButton,
                                                                  Qt::NoButton, Qt::NoModifier));
            });
        }
        return false;
    }

private:
    frmtitre* titre;
    bool peinte = false;
};
} // namespace

// Run by the test below.
TEST(LiaisonsDisparuesEnfant, OuvrirPendantLaRecherche)
{
    if (!CommeUnNouveauProgramme()) GTEST_SKIP() << "run by LiaisonsDisparues";
    QStringList vu;
    const auto interception = plateforme::interceptionBoiteMessage;
    plateforme::interceptionBoiteMessage = [&](const QString& texte, const QString& titre) {
        vu << texte;
        interception(texte, titre);
    };
    frmtitre* t = plateforme::Charger<frmtitre>();
    OuvrirDesLaPeinture ouvrir(t);
    t->installEventFilter(&ouvrir);
    t->show();
    EXPECT_TRUE(QTest::qWaitFor([] { return !plateforme::EstChargee<frmtitre>(); }, 10000));
    vu << QString("ouverte %1 %2").arg(codeErreur).arg(choixValide);
    DechargerFenetresDeLEtude();
    frmtitre* suivante = plateforme::Charger<frmtitre>();
    suivante->show();
    QTest::qWaitFor([&] { return vu.size() >= 2; }, 10000);
    plateforme::interceptionBoiteMessage = interception;
    plateforme::Decharger<frmtitre>();
    for (const QString& l : vu) std::printf("VU|%s\n", l.toUtf8().constData());
    std::fflush(stdout);
}

// "&Ouvrir" clicked while the search is under way opens the study at once, without going on with
// the search; the next start window searches again and says what it finds.
TEST(LiaisonsDisparues, UnOuvrirPendantLaRechercheLArreteEtOuvreAussitot)
{
    ASSERT_NO_FATAL_FAILURE(BaseDeMilliersDeProtections());
    const QStringList vu = VuParUnNouveauProgramme("LiaisonsDisparuesEnfant.OuvrirPendantLaRecherche");
    EXPECT_EQ(vu.join('\n').toStdString(), "ouverte 0 -1\n" + deuxDisparues);
}
