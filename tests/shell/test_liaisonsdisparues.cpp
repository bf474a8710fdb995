// A saved protection whose substation row is gone (deleted by another tool): the start window says
// it once a run, in front of the window once it is painted with its lists filled, never holding up
// its first showing.
#include "plateforme/erreurs.h"
#include "plateforme/fenetres.h"
#include "shell/frmtitre.h"
#include "support/etude.h"
#include "support/support.h"
#include "../data/outils.h"
#include "etude/etat.h"
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <cstdio>
#include <QEvent>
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

} // namespace

// Run by the test below as a new run of the program on its base: the start window shown twice.
TEST(LiaisonsDisparuesEnfant, FenetreDeDepartDansUnNouveauProgramme)
{
    const QString dossier = qEnvironmentVariable(variableDossier);
    if (dossier.isEmpty()) GTEST_SKIP() << "run by LiaisonsDisparues";
    QDir::setCurrent(dossier);
    repertoireDonnees = dossier;
    support::ModelesCommeAuDemarrage();
    for (int fois = 1; fois <= 2; ++fois)
        for (const QString& l : MontrerFenetreDeDepart()) std::printf("VU|%d %s\n", fois, l.toUtf8().constData());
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
    QProcess enfant;
    support::DemarrerTestEnfant(enfant, "LiaisonsDisparuesEnfant.FenetreDeDepartDansUnNouveauProgramme",
                                {{variableDossier, support::DossierTest()}});
    ASSERT_TRUE(enfant.waitForFinished(120000));
    const QByteArray sortie = enfant.readAllStandardOutput();
    QStringList vu;
    for (const QString& l : QString::fromUtf8(sortie).split('\n'))
        if (l.startsWith("VU|")) vu << l.mid(3);
    EXPECT_EQ(vu.join('\n').toStdString(),
              "1 peinte 1 postes 1 : Protection enregistrée dont la liaison n'est plus dans la base : PD3A n° 1 de "
              "(poste A supprimé) - BETA ; elle ne peut pas être ouverte, ses valeurs restent dans la base.");
}
