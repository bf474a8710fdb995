// A study proposed, printed and saved, then reopened in another run of the program: the same report,
// the same form and the same stored values.
#include "data/etat.h"
#include "data/sauvegarde.h"
#include "etude/etat_ligne.h"
#include "line/frmreseauoptions.h"
#include "line/frmreseauvaleurs.h"
#include "plateforme/fenetres.h"
#include "print/etat.h"
#include "print/impression.h"
#include "print/pdf.h"
#include "plateforme/imprimante.h"
#include "relays/commun/feuille.h"
#include "shell/demarrage.h"
#include "etude/etat.h"
#include "data/frmchoixprotection.h"
#include "shell/frmdemarre.h"
#include "support/etude.h"
#include "support/support.h"
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

using namespace plateforme;

namespace {

const char* const variableDossier = "MORVELINE_DOSSIER_REOUVERTURE";
const char* const variableCas = "MORVELINE_CAS_REOUVERTURE";

// The link a study is made on: its options and the values of its one section.
struct Liaison {
    bool client;
    int tension;        // kV
    int primaireTC;     // A: 1000 or 600
    int secondaireTC;   // A: 1 or 5
    const char* courant;
    const char* longueur;
    const char* r;
    const char* x;
    const char* r0;
    const char* x0;
};
const Liaison interconnexion{false, 225, 1000, 1, "1000", "30", "1,8", "12", "6", "36"};

struct Cas {
    int16_t type;
    Liaison liaison;
};

Liaison Client(int secondaire) { return {true, 63, 600, secondaire, "500", "10", "1,2", "4", "3,6", "12"}; }

void PrintTo(const Cas& c, std::ostream* os)
{
    *os << c.type << (c.liaison.client ? " client" : " interconnexion");
}

// As the program's start leaves them.
void DemarrerProgramme()
{
    for (int t = 1; t <= 12; ++t) {
        for (int cas = 0; cas <= 2; ++cas) reportsAutorises[cas][t] = -1;
        nomsProtections[t] = LegendeModele(t);
    }
    for (int t : {1, 2, 6, 7, 11}) reportsAutorises[1][t] = 0;
}

using support::CliquerOption;
using support::Continuer;

// What a settings form shows, control by control in the form's own order: each box's and label's
// text, each check box's and option's state, each list's choice, or that the control is hidden.
QStringList Controles(QWidget* feuille)
{
    QStringList l;
    int i = 0;
    for (QWidget* w : feuille->findChildren<QWidget*>()) {
        ++i;
        const QString n = QString::number(i) + " ";
        if (w->isHidden()) {
            l << n + "(cache)";
        } else if (auto* z = qobject_cast<QLineEdit*>(w)) {
            if (!qobject_cast<QComboBox*>(z->parentWidget())) l << n + "zone " + z->text();
        } else if (auto* e = qobject_cast<QLabel*>(w)) {
            l << n + "etiquette " + e->text();
        } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable()) {
            l << n + b->text() + (b->isChecked() ? " [x]" : " [ ]");
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            l << n + "liste " + c->currentText();
        }
    }
    return l;
}

// "Régler" on the main window: what its form shows kept in `vu`, then the form left by `quitter`.
void Regler(frmDemarre* f, QStringList& vu, std::function<void(FeuilleReglages*)> quitter)
{
    support::AgirSurProchainModal([&vu, quitter](QWidget* w) {
        auto* r = qobject_cast<FeuilleReglages*>(w);
        ASSERT_NE(r, nullptr) << w->metaObject()->className();
        vu = Controles(r);
        quitter(r);
    });
    support::Cliquer(f->cmdextra);
    EXPECT_TRUE(support::ReponsesEpuisees());
    support::OublierReponses();
}

// The whole study printed; the text of its pages.
QString Imprimer()
{
    partiesImpression = {-1, -1, -1};
    nombreCopies = 1;
    ImprimerEtude();
    const QStringList& fichiers = Printer().FichiersEcrits();
    return fichiers.isEmpty() ? QString() : pdf::Texte(fichiers.last());
}

// A new link of that model on Avoine - depart, its network options and values entered in the main
// window's dialogs; the settings form the study then opens is looked at and confirmed.
frmDemarre* NouvelleEtude(const Cas& c, QStringList& formulaire, const QString& depart = "Chinon")
{
    support::CouleursDistinctes();
    support::CreerLiaison(nomsProtections[c.type], c.type, "Avoine", depart);
    EXPECT_EQ(codeErreur, 0);
    PreparerEtude();
    frmDemarre* f = Charger<frmDemarre>();
    f->show();
    QApplication::processEvents();

    const Liaison l = c.liaison;
    support::AgirSurProchainModal([l](QWidget* w) {
        auto* o = qobject_cast<frmReseauOptions*>(w);
        ASSERT_NE(o, nullptr);
        CliquerOption(l.client ? o->chkliaisonclient : o->chkinterconnexion);
        if (!l.client) CliquerOption(o->chklignelongue);
        support::Cliquer(o->onglets[1].titre);
        CliquerOption(o->Option3d4[l.tension]);
        if (l.primaireTC == 1000) {
            CliquerOption(o->Option3D1[10]);
        } else {
            CliquerOption(o->Option3D1[0]);
            support::Taper(o->txtcustomip, QString::number(l.primaireTC));
        }
        CliquerOption(o->Option3d2[l.secondaireTC]);
        support::Cliquer(o->onglets[3].titre);
        if (l.client) {
            support::Taper(o->txtitclient, l.courant);
        } else {
            for (auto* z : {o->txtittri, o->txtitmono, o->txtitmax}) support::Taper(z, l.courant);
        }
        support::Cliquer(o->Command1);
    });
    f->mnuOptionsReseau->trigger();
    EXPECT_TRUE(support::ReponsesEpuisees());
    support::OublierReponses();
    EXPECT_EQ(typeLiaison, l.client ? 3 : 0);
    EXPECT_EQ(courantSecondaireTC, l.secondaireTC);

    bool formulaireVu = false;
    std::function<void(QWidget*)> suite = [&](QWidget* w) {
        if (auto* r = qobject_cast<FeuilleReglages*>(w)) {
            formulaireVu = true;
            formulaire = Controles(r);
            support::Focaliser(r->Command1);
            support::Cliquer(r->Command1);
            return;
        }
        const bool clique = Continuer(w);
        EXPECT_TRUE(clique) << w->metaObject()->className();
        if (clique) support::AgirSurProchainModal(suite);
    };
    support::AgirSurProchainModal([&, l](QWidget* w) {
        auto* v = qobject_cast<frmreseauvaleurs*>(w);
        ASSERT_NE(v, nullptr);
        support::RemplirValeursLigne(v, {l.longueur, l.r, l.x, l.r0, l.x0});
        support::AgirSurProchainModal(suite);
        support::Focaliser(v->Command1);
        support::Cliquer(v->Command1);
    });
    f->mnuValeursReseau->trigger();
    support::OublierReponses();
    EXPECT_TRUE(formulaireVu);
    EXPECT_EQ(codeErreur, 0);
    return f;
}

// What a run shows and stores of the study: the report's text, the settings form's controls, the
// stored value list.
struct Vu {
    QString rapport;
    QStringList formulaire;
    QStringList valeurs;
};

QString Fichier(const QString& nom) { return QDir(qEnvironmentVariable(variableDossier)).filePath(nom); }

void Ecrire(const QString& nom, const QString& texte)
{
    QFile f(Fichier(nom));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texte.toUtf8());
}

QString Lire(const QString& dossier, const QString& nom)
{
    QFile f(QDir(dossier).filePath(nom));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The report without the protection's number, which only the save gives, nor the time of printing.
QString SansNumero(QString rapport)
{
    rapport.replace(QRegularExpression(QStringLiteral("(N° *|numéro *|n° *)\\d*")), QStringLiteral("N°"));
    rapport.replace(QRegularExpression(QStringLiteral("\\d\\d/\\d\\d/\\d{4} - \\d\\d:\\d\\d")), QStringLiteral("(date)"));
    return rapport;
}

// The entries of two lists that differ, side by side.
QString Differences(const QStringList& avant, const QStringList& apres)
{
    QString d;
    for (qsizetype i = 0; i < std::max(avant.size(), apres.size()); ++i) {
        const QString a = i < avant.size() ? avant[i] : QString("(rien)");
        const QString b = i < apres.size() ? apres[i] : QString("(rien)");
        if (a != b) d += a.simplified() + "  ->  " + b.simplified() + "\n";
    }
    return d;
}

class EtudeRouverte : public ::testing::TestWithParam<Cas> {};

} // namespace

// Run by the test below as a child process, on its folder: the study reopened from the start
// window, printed, saved again and its form looked at; what it saw is written in the folder.
TEST(EtudeRouverteEnfant, Rouvrir)
{
    const QString dossier = qEnvironmentVariable(variableDossier);
    if (dossier.isEmpty()) GTEST_SKIP() << "run by EtudeRouverte.*";
    QDir::setCurrent(dossier);
    repertoireDonnees = dossier;
    DemarrerProgramme();
    const int16_t type = static_cast<int16_t>(qEnvironmentVariableIntValue(variableCas));

    support::BoitesMessagesVues();
    support::OuvrirDepuisLeDepart("Avoine", "Chinon", nomsProtections[type]);
    ASSERT_EQ(codeErreur, 0);
    ASSERT_EQ(typeProtection, type);
    frmDemarre* f = support::MontrerEtude();
    Ecrire("messages2.txt", support::BoitesMessagesVues().join('\n'));
    Ecrire("rapport2.txt", Imprimer());
    ASSERT_TRUE(SauverDonnees());
    support::OublierReponses();
    Ecrire("valeurs2.txt", support::LignesTR(idReglage).join('\n'));
    QStringList formulaire;
    Regler(f, formulaire, [](FeuilleReglages* r) { r->close(); });
    Ecrire("formulaire2.txt", formulaire.join('\n'));
    donneesModifiees = 0;
    f->hide();
}

// Proposed, printed and saved as number 1, then opened with "&Ouvrir" in a new run of the program
// and printed again: no message about its stored values, the same report but for the number, every
// control of the settings form as it was, and a second save writes the same value list.
TEST_P(EtudeRouverte, LEtudeRouverteEstLEtudeEnregistree)
{
    const Cas c = GetParam();
    DemarrerProgramme();
    Vu avant;
    frmDemarre* f = NouvelleEtude(c, avant.formulaire);
    ASSERT_FALSE(avant.formulaire.isEmpty());
    avant.rapport = Imprimer();
    ASSERT_FALSE(avant.rapport.isEmpty());
    support::NumeroPuisOK("1");
    ASSERT_TRUE(SauverDonnees());
    support::OublierReponses();
    avant.valeurs = support::LignesTR(idReglage);
    ASSERT_FALSE(avant.valeurs.isEmpty());
    donneesModifiees = 0;
    f->hide();

    QProcess enfant;
    enfant.setProcessChannelMode(QProcess::MergedChannels);
    support::DemarrerTestEnfant(enfant, "EtudeRouverteEnfant.Rouvrir",
                                {{variableDossier, support::DossierTest()}, {variableCas, QString::number(c.type)}});
    ASSERT_TRUE(enfant.waitForFinished(60000));
    const QString sortie = QString::fromUtf8(enfant.readAll());
    ASSERT_EQ(enfant.exitCode(), 0) << sortie.toStdString();
    ASSERT_FALSE(sortie.contains("SKIPPED")) << sortie.toStdString();

    Vu apres;
    apres.rapport = Lire(support::DossierTest(), "rapport2.txt");
    apres.formulaire = Lire(support::DossierTest(), "formulaire2.txt").split('\n');
    apres.valeurs = Lire(support::DossierTest(), "valeurs2.txt").split('\n');
    EXPECT_EQ(Lire(support::DossierTest(), "messages2.txt").toStdString(), "");
    EXPECT_EQ(Differences(SansNumero(avant.rapport).split('\n'), SansNumero(apres.rapport).split('\n')).toStdString(), "");
    EXPECT_EQ(Differences(avant.formulaire, apres.formulaire).toStdString(), "");
    EXPECT_EQ(Differences(avant.valeurs, apres.valeurs).toStdString(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Modeles, EtudeRouverte,
    ::testing::Values(Cas{1, interconnexion}, Cas{2, interconnexion}, Cas{3, interconnexion},
                      Cas{4, interconnexion}, Cas{5, interconnexion}, Cas{6, interconnexion},
                      Cas{7, interconnexion}, Cas{8, interconnexion}, Cas{9, interconnexion},
                      Cas{10, interconnexion}, Cas{11, interconnexion}, Cas{12, interconnexion},
                      Cas{1, Client(1)}, Cas{2, Client(1)}, Cas{3, Client(1)}, Cas{4, Client(1)},
                      Cas{5, Client(1)}, Cas{6, Client(1)}, Cas{7, Client(1)}, Cas{8, Client(1)},
                      Cas{9, Client(1)}, Cas{10, Client(1)}, Cas{11, Client(5)}, Cas{12, Client(1)}));

// Saved, then another study of the model on another link (a customer feeder, other line, other CT)
// proposed and saved, then the first opened again from the start window in the same run: the same
// report but for the number, and every control of its settings form as it was.
TEST(EtudeRouverte, ApresUneAutreEtudeDuModeleLEtudeRouverteEstLEtudeEnregistree)
{
    DemarrerProgramme();
    for (int16_t type = 1; type <= 12; ++type) {
        SCOPED_TRACE(type);
        const QString premier = "Chinon" + QString::number(type), autre = "Tours" + QString::number(type);
        Vu avant;
        frmDemarre* f = NouvelleEtude(Cas{type, interconnexion}, avant.formulaire, premier);
        avant.rapport = Imprimer();
        ASSERT_FALSE(avant.rapport.isEmpty());
        support::NumeroPuisOK("1");
        ASSERT_TRUE(SauverDonnees());
        support::OublierReponses();
        support::Changer(f);

        QStringList formulaireAutre;
        f = NouvelleEtude(Cas{type, Client(type == 11 ? 5 : 1)}, formulaireAutre, autre);
        support::NumeroPuisOK("1");
        ASSERT_TRUE(SauverDonnees());
        support::OublierReponses();
        support::Changer(f);

        support::BoitesMessagesVues();
        support::OuvrirDepuisLeDepart("Avoine", premier, nomsProtections[type]);
        ASSERT_EQ(codeErreur, 0);
        f = support::MontrerEtude();
        EXPECT_EQ(support::BoitesMessagesVues().join('\n').toStdString(), "");
        Vu apres;
        apres.rapport = Imprimer();
        Regler(f, apres.formulaire, [](FeuilleReglages* r) { r->close(); });
        EXPECT_EQ(Differences(SansNumero(avant.rapport).split('\n'), SansNumero(apres.rapport).split('\n')).toStdString(), "");
        EXPECT_EQ(Differences(avant.formulaire, apres.formulaire).toStdString(), "");
        donneesModifiees = 0;
        support::Changer(f);
    }
}

// Saved as number 1, then opened again from the start window and saved, twice, in the same run:
// each save writes the value list the first one wrote.
TEST_P(EtudeRouverte, ChaqueReouvertureEnregistreLesValeursDeLaPremiereSauvegarde)
{
    const Cas c = GetParam();
    DemarrerProgramme();
    QStringList formulaire;
    frmDemarre* f = NouvelleEtude(c, formulaire);
    support::NumeroPuisOK("1");
    ASSERT_TRUE(SauverDonnees());
    support::OublierReponses();
    const QStringList premiere = support::LignesTR(idReglage);
    ASSERT_FALSE(premiere.isEmpty());
    donneesModifiees = 0;
    support::FermerEtude(f);
    for (int fois = 1; fois <= 2; ++fois) {
        SCOPED_TRACE(fois);
        support::BoitesMessagesVues();
        support::OuvrirDepuisLeDepart("Avoine", "Chinon", nomsProtections[c.type]);
        ASSERT_EQ(codeErreur, 0);
        f = support::MontrerEtude();
        EXPECT_EQ(support::BoitesMessagesVues().join('\n').toStdString(), "");
        ASSERT_TRUE(SauverDonnees());
        support::OublierReponses();
        EXPECT_EQ(Differences(premiere, support::LignesTR(idReglage)).toStdString(), "");
        donneesModifiees = 0;
        support::FermerEtude(f);
    }
}
