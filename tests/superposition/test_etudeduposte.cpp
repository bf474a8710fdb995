// A superposed poste is set from its own study: "retour n" proposes what "Retour" then "Régler" give
// in poste n's own study in a new run of the program, and F n stores what that study stores, whatever
// the other poste's model and link and whatever this run computed before (none: the superposition as
// the first study of a run). Each poste's study is saved through its form, then compared with the
// study of that poste opened alone in another process on a copy of the base.
#include "data/etat.h"
#include "data/sauvegarde.h"
#include "etude/etat_ligne.h"
#include "plateforme/fenetres.h"
#include "relays/commun/feuille.h"
#include "shell/demarrage.h"
#include "etude/etat.h"
#include "shell/frmdemarre.h"
#include "etude/etat_superposition.h"
#include "superposition/frmsuperposer.h"
#include "support/etude.h"
#include "support/support.h"
#include "support/utilisateur.h"
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>
#include <cstdio>

using namespace plateforme;

namespace {

const char* const variableEnfant = "MORVELINE_ETUDE_DU_POSTE";

// Three single-circuit interconnection lines, as their network dialogs are typed.
using Liaison = support::Lien;
const Liaison EpsilonZeta{"EPSILON", "ZETA", 400, 20, "50", "60", "2500", "2200", "3000", "100", "2,8", "32", "20", "100"};
const Liaison ThetaIota{"THETA", "IOTA", 225, 5, "150", "160", "1200", "1000", "1400", "60", "1,8", "24", "9", "72"};
const Liaison GammaDelta{"GAMMA", "DELTA", 90, 15, "40", "40", "900", "800", "1000", "30", "3,6", "12", "10", "36"};

// The protection of that model on the link, entered from the start window, its settings proposed
// and saved as number 1: a study whose zones are set.
void EnregistrerEtude(const char*, int16_t type, const Liaison& l)
{
    support::ModelesCommeAuDemarrage();
    support::Etudier(type, l);
}

// The settings form as it opens: each box's text and each option's state, in the form's order.
QStringList Formulaire(QWidget* f)
{
    QStringList l;
    for (QLineEdit* e : f->findChildren<QLineEdit*>()) l << e->objectName() + "=" + e->text();
    for (QAbstractButton* b : f->findChildren<QAbstractButton*>())
        if (b->isCheckable()) l << b->text() + (b->isChecked() ? "=x" : "=o");
    return l;
}

// What the user sees of a click that opens a settings form: the form as it opened (its OK then
// clicked), and the list stored after the save that follows.
struct Vu {
    QStringList formulaire, enregistre;
};

// Runs the click with the user in front of the screen; the form is noted as it opened.
QStringList OuvrirFormulaire(const std::function<void()>& clic)
{
    QStringList vu;
    support::Utilisateur utilisateur;
    utilisateur.avantOK = [&] {
        if (QWidget* f = QApplication::activeModalWidget()) vu = Formulaire(f);
    };
    clic();
    QApplication::processEvents();
    return vu;
}

// The start window with "superposer" ticked, each poste (substation, feeder, model) chosen with its
// number 1, OK, and the superposition window as the study loop shows it.
frmsuperposer* Superposer(const QStringList& poste1, const QStringList& poste2)
{
    return support::SuperposerDepuisLeDepart(poste1[0], poste1[1], poste1[2], poste2[0], poste2[1], poste2[2]);
}

// "retour n" clicked, the form accepted, then F n.
Vu RetourPuisSauver(frmsuperposer* s, int n)
{
    Vu vu;
    vu.formulaire = OuvrirFormulaire([&] { support::Cliquer(n == 1 ? s->cmdretour1 : s->cmdretour2); });
    (n == 1 ? s->mnusauve1 : s->mnusauve2)->trigger();
    vu.enregistre = support::LignesTR(s->idsPoste(n)[2]);
    return vu;
}

void FermerSuperposition(frmsuperposer* s)
{
    s->posteModifie = {};
    donneesModifiees = 0;
    changerPoste = -1;
    Decharger<frmsuperposer>();
    DechargerFenetresDeLEtude();
    modeSuperposition = 0;
    reglerTout = 0;
}

// Poste n's own study opened alone from the start window, "Retour" then "Régler", its form
// accepted, then saved.
Vu EtudeSeule(const QString& poste, const QString& depart, const QString& modele)
{
    Vu vu;
    support::OuvrirDepuisLeDepart(poste, depart, modele, "1");
    EXPECT_EQ(codeErreur, 0);
    frmDemarre* f = support::MontrerEtude();
    support::CliquerOption(f->chkreglertout);
    vu.formulaire = OuvrirFormulaire([&] { support::Cliquer(f->cmdextra); });
    {
        support::Utilisateur utilisateur;
        support::Cliquer(f->cmdsave);
    }
    vu.enregistre = support::LignesTR(idReglage);
    return vu;
}

void Ecrire(const char* cle, const Vu& vu)
{
    for (const QString& l : vu.formulaire) std::printf("VU|%s|formulaire|%s\n", cle, l.toUtf8().constData());
    for (const QString& l : vu.enregistre) std::printf("VU|%s|enregistre|%s\n", cle, l.toUtf8().constData());
    std::fflush(stdout);
}

// What the child process saw under that key.
Vu Lire(const QString& sortie, const QString& cle)
{
    Vu vu;
    for (const QString& l : sortie.split('\n')) {
        const QStringList c = l.split('|');
        if (c.size() < 4 || c[0] != "VU" || c[1] != cle) continue;
        (c[2] == "formulaire" ? vu.formulaire : vu.enregistre) << c.mid(3).join('|');
    }
    return vu;
}

// This test program on a copy of the test's base, in another process: "etude" opens poste n's
// study alone; "superposition" opens the pair as the run's first study, then "retour n" and F n.
QString Enfant(const QStringList& role)
{
    QProcess enfant;
    support::DemarrerTestEnfant(enfant, "EtudeDuPoste.Enfant",
                                {{variableEnfant, (QStringList{support::DossierTest()} + role).join('|')}});
    EXPECT_TRUE(enfant.waitForFinished(300000));
    return QString::fromUtf8(enfant.readAllStandardOutput());
}

void Comparer(const Vu& vu, const Vu& attendu)
{
    ASSERT_FALSE(attendu.formulaire.isEmpty());
    ASSERT_FALSE(attendu.enregistre.isEmpty());
    EXPECT_EQ(vu.formulaire.join('\n').toStdString(), attendu.formulaire.join('\n').toStdString());
    EXPECT_EQ(vu.enregistre.join('\n').toStdString(), attendu.enregistre.join('\n').toStdString());
}

struct Paire {
    const char* nom;
    const char* modele1;
    int16_t type1;
    const Liaison* liaison1;
    const char* modele2;
    int16_t type2;
    const Liaison* liaison2;
    int n; // the poste whose "retour" is clicked
};

void PrintTo(const Paire& p, std::ostream* os) { *os << p.nom; }

class EtudeDuPoste : public ::testing::TestWithParam<Paire> {};

} // namespace

// Each pair saved, then "retour n" in this run (after the two studies computed) and as the first
// study of a new run: the form opens and F n stores as poste n's own study in a new run.
TEST_P(EtudeDuPoste, RetourProposeEtSauveCommeLEtudeDuPoste)
{
    const Paire& p = GetParam();
    EnregistrerEtude(p.modele1, p.type1, *p.liaison1);
    EnregistrerEtude(p.modele2, p.type2, *p.liaison2);
    if (HasFatalFailure()) return;
    const Liaison& l = p.n == 1 ? *p.liaison1 : *p.liaison2;
    const char* modele = p.n == 1 ? p.modele1 : p.modele2;

    const QString etude = Enfant({"etude", l.poste, l.depart, modele});
    const Vu attendu = Lire(etude, "etude");

    const QStringList poste1{p.liaison1->poste, p.liaison1->depart, p.modele1};
    const QStringList poste2{p.liaison2->poste, p.liaison2->depart, p.modele2};
    const QString premiere = Enfant(QStringList{"superposition", QString::number(p.n)} + poste1 + poste2);
    {
        SCOPED_TRACE("premiere etude du programme");
        Comparer(Lire(premiere, "superposition"), attendu);
    }

    frmsuperposer* s = Superposer(poste1, poste2);
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->posteCharge[1] && s->posteCharge[2]);
    {
        SCOPED_TRACE("apres les etudes des deux postes");
        Comparer(RetourPuisSauver(s, p.n), attendu);
    }
    FermerSuperposition(s);
}

INSTANTIATE_TEST_SUITE_P(
    Paires, EtudeDuPoste,
    ::testing::Values(Paire{"PXLC_EPAC", "PXLC", 5, &EpsilonZeta, "EPAC", 2, &ThetaIota, 1},
                      Paire{"EPAC_PXLC", "PXLC", 5, &EpsilonZeta, "EPAC", 2, &ThetaIota, 2},
                      Paire{"REL100_EPAC", "REL 100", 9, &GammaDelta, "EPAC", 2, &ThetaIota, 1}),
    [](const ::testing::TestParamInfo<Paire>& i) { return std::string(i.param.nom); });

// The other process: the test's base copied into its own folder, then the role it was given.
TEST(EtudeDuPoste, Enfant)
{
    const QStringList role = qEnvironmentVariable(variableEnfant).split('|');
    if (role.size() < 2) GTEST_SKIP() << "run by the tests of a superposed poste's own study";
    const QString base = QDir(support::DossierTest()).filePath("bd1.db");
    QFile::remove(base);
    ASSERT_TRUE(QFile::copy(QDir(role[0]).filePath("bd1.db"), base));
    if (role[1] == "etude") {
        Ecrire("etude", EtudeSeule(role[2], role[3], role[4]));
        return;
    }
    ASSERT_EQ(role.size(), 9);
    frmsuperposer* s = Superposer(role.mid(3, 3), role.mid(6, 3));
    ASSERT_NE(s, nullptr);
    Ecrire("superposition", RetourPuisSauver(s, role[2].toInt()));
}
