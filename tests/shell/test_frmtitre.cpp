#include "shell/frmtitre.h"
#include "data/base.h"
#include "data/etat.h"
#include "data/sauvegarde.h"
#include "data/stockage.h"
#include "data/tableligne.h"
#include "etude/etat_ligne.h"
#include "line/frmreseauoptions.h"
#include "plateforme/ecran.h"
#include "plateforme/erreurs.h"
#include "plot/zonetransit.h"
#include "relays/7sa511/frmsa511.h"
#include "shell/demarrage.h"
#include "etude/etat.h"
#include "shell/frmdemarre.h"
#include "data/frmchoixprotection.h"
#include "data/frmnumero.h"
#include "dialogues/frmquery.h"
#include "shell/frmsupprimerposte.h"
#include "support/etude.h"
#include "support/support.h"
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QPointer>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace plateforme;

namespace {

// Rows written straight into the test's bd1.db, as an earlier run of the program would have left them.
class Base {
public:
    Base()
    {
        bd = QSqlDatabase::addDatabase("QSQLITE", "essai_titre");
        bd.setDatabaseName(QDir(support::DossierTest()).filePath("bd1.db"));
        bd.open();
    }
    ~Base()
    {
        bd.close();
        bd = QSqlDatabase();
        QSqlDatabase::removeDatabase("essai_titre");
    }
    int Executer(const QString& sql, const QVariantList& valeurs = {})
    {
        QSqlQuery q(bd);
        q.prepare(sql);
        for (const QVariant& v : valeurs) q.addBindValue(v);
        EXPECT_TRUE(q.exec()) << sql.toStdString();
        return q.next() ? q.value(0).toInt() : 0;
    }
    int Compter(const QString& table, const QString& condition = "1", const QVariantList& valeurs = {})
    {
        return Executer("SELECT COUNT(*) FROM " + table + " WHERE " + condition, valeurs);
    }
    int Poste(const QString& nom)
    {
        const int id = Executer("SELECT COALESCE(MAX(id), 0) + 1 FROM Poste");
        Executer("INSERT INTO Poste (id, nom, nom_cle) VALUES (?, ?, ?)", {id, nom, stockage::CleNom(nom)});
        return id;
    }
    int Depart(int poste, const QString& nom)
    {
        const int id = Executer("SELECT COALESCE(MAX(id), 0) + 1 FROM Depart");
        Executer("INSERT INTO Depart (id, id_poste, nom) VALUES (?, ?, ?)", {id, poste, nom});
        return id;
    }
    // A protection of a link with its line record and settings record.
    void Protection(int poste, int depart, int type, int numero)
    {
        int ligne = Executer("SELECT id_ligne FROM Morveline WHERE id_poste = ? AND id_depart = ?", {poste, depart});
        if (ligne == 0) {
            // Every column written, as the program's creation of a link writes them.
            OuvrirBase();
            AjouterLigne();
            FermerBase();
            ligne = idLigne;
            Executer("UPDATE Ligne SET Tl = 0, Up = 225, Ip = 1000, Icc = 31.5 WHERE id = ?", {ligne});
        }
        const int reglage = Executer("SELECT COALESCE(MAX(id), 0) + 1 FROM Reglage");
        Executer("INSERT INTO Reglage (id, TypeReportCharge, \"Left\", \"Width\", \"Top\", \"Height\") "
                 "VALUES (?, 0, -20, 40, 20, -40)",
                 {reglage});
        const int id = Executer("SELECT COALESCE(MAX(id), 0) + 1 FROM Morveline");
        Executer("INSERT INTO Morveline (id, id_poste, id_depart, id_piquage, id_protection, id_numero, id_ligne, "
                 "id_reglage) VALUES (?, ?, ?, 0, ?, ?, ?, ?)",
                 {id, poste, depart, type, numero, ligne, reglage});
    }
    QSqlDatabase bd;
};

QStringList Entrees(QComboBox* liste)
{
    QStringList l;
    for (int i = 0; i < liste->count(); ++i) l << liste->itemText(i);
    return l;
}

// What the user does in a box of the start window on the screen: the focus comes, a text is typed
// (an empty one deleted) or an entry chosen, then Tab leaves the box.
void Saisir(frmtitre* f, ZoneListe* zone, const QString& texte)
{
    if (!f->isVisible()) support::Montrer(f);
    if (!zone->isEditable()) {
        support::Choisir(zone, texte);
    } else {
        support::Taper(zone, texte);
        if (texte.isEmpty()) support::Touche(zone, Qt::Key_Delete, {}, QString());
    }
    support::Touche(zone, Qt::Key_Tab, {}, QString());
}

// TAVEL - GRANDE ILE with EPAC n° 3 and n° 1 (rows in that order) and PXLC n° 2.
void EpacEtPxlcDeTavel()
{
    Base b;
    const int p = b.Poste("TAVEL");
    const int d = b.Depart(p, "GRANDE ILE");
    b.Protection(p, d, 2, 3);
    b.Protection(p, d, 2, 1);
    b.Protection(p, d, 5, 2);
}

void SauverImage(QWidget* w, const QString& nom)
{
    const QString dossier = qEnvironmentVariable("MORVELINE_IMAGES");
    if (!dossier.isEmpty()) w->grab().save(QDir(dossier).filePath(nom));
}

// The start window with the link TAVEL - GRANDE ILE typed, its EPAC and number 1 chosen.
frmtitre* ChoisirEpac1DeTavel()
{
    frmtitre* f = Charger<frmtitre>();
    Saisir(f, f->txtposte, "TAVEL");
    Saisir(f, f->txtDepart, "GRANDE ILE");
    Saisir(f, f->txtProtection, "EPAC");
    Saisir(f, f->txtnumero, "1");
    return f;
}

} // namespace

TEST(FenetreDepart, ListesTrieesEtPrechargeesDeLaDerniereSelection)
{
    {
        Base b;
        const int tavel = b.Poste("TAVEL");
        b.Poste("ALBERTVILLE");
        b.Poste("Éguzon");
        const int gi = b.Depart(tavel, "GRANDE ILE");
        b.Depart(tavel, "COULANGE");
        b.Protection(tavel, gi, 2, 1);  // EPAC 1
        b.Protection(tavel, gi, 5, 1);  // PXLC 1
        b.Protection(tavel, gi, 5, 3);  // PXLC 3
    }
    QFile ini(QDir(support::DossierTest()).filePath("MORV.INI"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Postes]\r\nPoste=TAVEL\r\nDepart=GRANDE ILE\r\nPiquage=\r\nidxProtection=2\r\nid_Protection=5\r\n"
              "id_numero=3\r\n");
    ini.close();

    frmtitre* f = Charger<frmtitre>();
    EXPECT_EQ(f->windowTitle(), "MORVELINE");
    EXPECT_EQ(repertoireDonnees, QDir::currentPath());
    EXPECT_EQ(Entrees(f->txtposte), (QStringList{"ALBERTVILLE", "Éguzon", "TAVEL"}));
    EXPECT_EQ(f->txtposte->currentText(), "TAVEL");
    EXPECT_EQ(Entrees(f->txtDepart), (QStringList{"COULANGE", "GRANDE ILE"}));
    EXPECT_EQ(f->txtDepart->currentText(), "GRANDE ILE");
    EXPECT_EQ(Entrees(f->txtProtection), (QStringList{"(Nouvelle Protection)", "EPAC", "PXLC"}));
    EXPECT_EQ(f->txtProtection->currentText(), "PXLC");
    EXPECT_TRUE(f->txtnumero->isVisibleTo(f));
    EXPECT_FALSE(f->Onglet[1]->isVisibleTo(f));
    EXPECT_TRUE(f->cmdSupprimer->isVisibleTo(f));
    EXPECT_FALSE(f->Status->isVisibleTo(f));

    f->show();
    SauverImage(f, "frmtitre.png");
}

TEST(FenetreDepart, RetourParChangerCacheLeNumero)
{
    {
        Base b;
        const int p = b.Poste("TAVEL");
        b.Protection(p, b.Depart(p, "GRANDE ILE"), 2, 1);
    }
    QFile ini(QDir(support::DossierTest()).filePath("MORV.INI"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Postes]\r\nPoste=TAVEL\r\nDepart=GRANDE ILE\r\nidxProtection=1\r\n");
    ini.close();
    angleImpossible1 = 1; // left by the change menu
    frmtitre* f = Charger<frmtitre>();
    EXPECT_EQ(f->txtProtection->currentText(), "EPAC");
    EXPECT_FALSE(f->txtnumero->isVisibleTo(f));
    EXPECT_FALSE(f->lblnumero->isVisibleTo(f));
    EXPECT_EQ(retourParChanger, 0);
    EXPECT_EQ(angleImpossible1, 0);
    support::Choisir(f->txtProtection, "(Nouvelle Protection)");
    support::Choisir(f->txtProtection, "EPAC");
    EXPECT_TRUE(f->txtnumero->isVisibleTo(f));
}

// "&Ouvrir" follows the boxes as the focus moves, and the status label says what is missing. The
// boxes' entries are run from code, the window never shown: each rule alone, in states (a box emptied
// behind the focus) that the user's Tab order would not reach one by one.
TEST(FenetreDepart, OuvrirSuitLaSelection)
{
    frmtitre* f = Charger<frmtitre>();
    f->txtposte->setEditText("TAVEL");
    f->txtDepart_GotFocus();
    EXPECT_FALSE(f->Status->isVisibleTo(f));
    EXPECT_FALSE(f->cmdOK->isEnabled()); // no protection yet

    f->txtposte->setEditText("");
    f->txtDepart_GotFocus();
    EXPECT_TRUE(f->Status->isVisibleTo(f));
    EXPECT_EQ(f->Status->text(), "Tu dois selectionner un poste prealablement");

    f->txtposte->setEditText("TAVEL");
    f->txtPiquage_GotFocus();
    EXPECT_EQ(f->Status->text(), "Tu dois selectionner un poste et un depart prealablement");
    EXPECT_TRUE(f->Status->isVisibleTo(f));

    f->txtProtection->setCurrentIndex(-1);
    f->txtProtection_GotFocus(); // no feeder named: nothing to offer
    EXPECT_EQ(f->Status->text(), "Tu dois utiliser des postes existants ");
    EXPECT_FALSE(f->cmdOK->isEnabled());

    f->txtDepart->setEditText("GRANDE ILE");
    f->txtPiquage_GotFocus();
    EXPECT_FALSE(f->Status->isVisibleTo(f));
    f->txtProtection_GotFocus(); // a new link still offers a new protection
    EXPECT_EQ(f->txtProtection->currentText(), "(Nouvelle Protection)");
    EXPECT_FALSE(f->txtnumero->isVisibleTo(f));
    EXPECT_FALSE(f->Status->isVisibleTo(f));
    EXPECT_TRUE(f->cmdOK->isEnabled());
    f->txtProtection_LostFocus();
    EXPECT_EQ(nomProtection, "(Nouvelle Protection)");
    EXPECT_EQ(idNumero, 0);
    EXPECT_FALSE(f->cmdSupprimer->isEnabled()); // the link is not stored

    f->txtposte->setEditText("");
    f->txtposte_GotFocus();
    EXPECT_FALSE(f->cmdOK->isEnabled());
    f->txtposte->setEditText("TAVEL");
    f->txtposte_GotFocus();
    EXPECT_TRUE(f->cmdOK->isEnabled());
    f->txtnumero_GotFocus();
    EXPECT_TRUE(f->cmdOK->isEnabled());
    f->txtnumero_LostFocus();
    EXPECT_EQ(idNumero, 0);

    // Superposing: both tabs must name a protection.
    f->chksuperposer->setChecked(true);
    EXPECT_EQ(modeSuperposition, -1);
    EXPECT_TRUE(f->Onglet[1]->isVisibleTo(f));
    EXPECT_FALSE(f->cmdSupprimer->isVisibleTo(f));
    EXPECT_EQ(f->txtposte->currentText(), "");
    EXPECT_EQ(f->txtDepart->currentText(), "");
    EXPECT_EQ(f->txtProtection->currentIndex(), -1);
    EXPECT_EQ(f->ongletCourant, 0);
    f->AfficherOnglet(1);
    EXPECT_FALSE(f->cmdOK->isEnabled());
    EXPECT_TRUE(f->options[1]->isEnabled());
    EXPECT_FALSE(f->options[0]->isEnabled());
    EXPECT_FALSE(f->TitreOnglet[0]->isEnabled());
    f->txtposte2->setEditText("TAVEL");
    f->txtdepart2->setEditText("GRANDE ILE");
    f->txtprotection2_GotFocus(); // no stored protection, and no new one while superposing
    EXPECT_EQ(f->txtprotection2->count(), 0);
    EXPECT_EQ(f->Status->text(), "tu dois utiliser des postes existants ");
    EXPECT_FALSE(f->cmdOK->isEnabled());
    f->chksuperposer->setChecked(false);
    EXPECT_EQ(modeSuperposition, 0);
    EXPECT_FALSE(f->Onglet[1]->isVisibleTo(f));
    EXPECT_TRUE(f->cmdSupprimer->isVisibleTo(f));
}

TEST(FenetreDepart, ChangerDePosteVideLesAutresBoites)
{
    {
        Base b;
        const int p = b.Poste("TAVEL");
        b.Protection(p, b.Depart(p, "GRANDE ILE"), 2, 1);
        b.Poste("COULANGE");
    }
    frmtitre* f = Charger<frmtitre>();
    Saisir(f, f->txtposte, "TAVEL");
    EXPECT_EQ(Entrees(f->txtDepart), QStringList{"GRANDE ILE"});
    Saisir(f, f->txtDepart, "GRANDE ILE");
    f->txtPiquage->setEditText("X");
    Saisir(f, f->txtposte, "TAVEL"); // unchanged: the other boxes stay
    EXPECT_EQ(f->txtDepart->currentText(), "GRANDE ILE");
    EXPECT_EQ(f->txtPiquage->currentText(), "X");
    Saisir(f, f->txtposte, "COULANGE");
    EXPECT_EQ(f->txtDepart->currentText(), "");
    EXPECT_EQ(f->txtPiquage->currentText(), "");
    EXPECT_EQ(f->txtDepart->count(), 0);
    EXPECT_EQ(nomPoste, "COULANGE");
    Saisir(f, f->txtposte, "INCONNU");
    EXPECT_FALSE(f->cmdSupprimer->isEnabled());
}

TEST(FenetreDepart, NouvelleLiaisonCreeeParLeModeleEtCreer)
{
    frmtitre* f = Charger<frmtitre>();
    Saisir(f, f->txtposte, "TAVEL");
    Saisir(f, f->txtDepart, "GRANDE ILE");
    Saisir(f, f->txtProtection, "(Nouvelle Protection)");
    ASSERT_TRUE(f->cmdOK->isEnabled());

    // First refused at "Creer ?": the window stays, on its protection.
    support::AgirSurProchainModal([](QWidget* w) {
        auto* c = static_cast<frmChoixProtection*>(w);
        support::CliquerOption(c->Option3D1[2]);
        support::Cliquer(c->Command1);
    });
    support::RepondreAuProchainModal("&Annuler");
    support::Cliquer(f->cmdOK);
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(codeErreur, -1);
    EXPECT_TRUE(EstChargee<frmtitre>());
    EXPECT_EQ(choixValide, 0);
    EXPECT_EQ(f->txtProtection->currentText(), "(Nouvelle Protection)");

    support::AgirSurProchainModal([](QWidget* w) {
        auto* c = static_cast<frmChoixProtection*>(w);
        support::CliquerOption(c->Option3D1[2]);
        support::Cliquer(c->Command1);
    });
    support::RepondreAuProchainModal("&Creer");
    support::Cliquer(f->cmdOK);
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(choixValide, -1);
    EXPECT_FALSE(EstChargee<frmtitre>());
    EXPECT_TRUE(EstChargee<frmReseauOptions>());
    EXPECT_EQ(typeProtection, 2);
    EXPECT_EQ(nomPoste1, "TAVEL");
    EXPECT_EQ(nomDepart1, "GRANDE ILE");
    EXPECT_EQ(ligneTroisBouts, 0);
    Base b;
    EXPECT_EQ(b.Compter("Poste", "nom = 'TAVEL'"), 1);
    EXPECT_EQ(b.Compter("Morveline", "id_protection = 2"), 1);
    EXPECT_EQ(LireIni("Postes", "Poste"), "TAVEL");
    EXPECT_EQ(LireIni("Postes", "Depart"), "GRANDE ILE");
}

// After the first save of a new protection, the next start window (in a new run, or back through
// "Changer...") opens on it and its number: "&Ouvrir" reopens it without asking to create anything.
TEST(FenetreDepart, LaProtectionSauveeSeRouvreDUnClic)
{
    for (bool parChanger : {false, true}) {
        SCOPED_TRACE(parChanger);
        support::CreerBase(support::DossierTest());
        QFile::remove(QDir(support::DossierTest()).filePath("MORV.INI"));
        frmtitre* f = Charger<frmtitre>();
        Saisir(f, f->txtposte, "TAVEL");
        Saisir(f, f->txtDepart, "GRANDE ILE");
        Saisir(f, f->txtProtection, "(Nouvelle Protection)");
        support::AgirSurProchainModal([](QWidget* w) {
            auto* c = static_cast<frmChoixProtection*>(w);
            support::CliquerOption(c->Option3D1[2]);
            support::Cliquer(c->Command1);
        });
        support::RepondreAuProchainModal("&Creer");
        support::Cliquer(f->cmdOK);
        ASSERT_EQ(codeErreur, 0);
        PatienterEvenements();
        support::RepondreAuProchainModal("OK"); // "choisis un numero de 1 a 6"
        support::AgirSurProchainModal([](QWidget* w) {
            auto* n = qobject_cast<frmnumero*>(w);
            ASSERT_NE(n, nullptr);
            support::Taper(n->txtnumero, "2");
            support::Cliquer(n->Command1);
            support::Cliquer(n->Command3);
        });
        ASSERT_TRUE(SauverDonnees());

        // What a new run, or the change menu, leaves for the next start window.
        nomProtection.clear();
        idNumero = 0;
        indexProtection = 0;
        typeProtection = 0;
        typeProtectionChoisi = 0;
        angleImpossible1 = parChanger ? 1 : 0;
        f = Charger<frmtitre>();
        f->show();
        EXPECT_EQ(f->txtProtection->currentText(), "EPAC");
        EXPECT_TRUE(f->txtnumero->isVisibleTo(f));
        EXPECT_EQ(f->txtnumero->currentText(), "2");
        support::RepondreAuProchainModal("&Annuler"); // a creation question would take it
        support::Cliquer(f->cmdOK);
        EXPECT_FALSE(support::ReponsesEpuisees());
        support::OublierReponses();
        EXPECT_EQ(codeErreur, 0);
        EXPECT_FALSE(EstChargee<frmtitre>());
        EXPECT_EQ(idNumero, 2);
        Base b;
        EXPECT_EQ(b.Compter("Morveline"), 1);
        EXPECT_EQ(b.Compter("Morveline", "id_protection = 2 AND id_numero = 2"), 1);
        Decharger<frmReseauOptions>();
        PatienterEvenements();
    }
}

TEST(FenetreDepart, EtudeExistanteRouverteDepuisLesListes)
{
    EpacEtPxlcDeTavel();
    frmtitre* f = Charger<frmtitre>();
    Saisir(f, f->txtposte, "TAVEL");
    Saisir(f, f->txtDepart, "GRANDE ILE");
    Saisir(f, f->txtPiquage, "");
    support::Focaliser(f->txtProtection);
    EXPECT_EQ(Entrees(f->txtProtection), (QStringList{"(Nouvelle Protection)", "EPAC", "PXLC"}));
    support::Choisir(f->txtProtection, "EPAC");
    EXPECT_TRUE(f->txtnumero->isVisibleTo(f));
    support::Touche(f->txtProtection, Qt::Key_Tab, {}, QString());
    EXPECT_TRUE(f->cmdSupprimer->isEnabled());
    EXPECT_EQ(Entrees(f->txtnumero), (QStringList{"1", "3"}));
    Saisir(f, f->txtnumero, "3");
    EXPECT_EQ(idNumero, 3);
    Charger<frmsa511>(); // left loaded by the last study
    support::Cliquer(f->cmdOK); // no question: everything exists
    EXPECT_FALSE(EstChargee<frmsa511>()); // the new study initialises its own form
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(choixValide, -1);
    EXPECT_FALSE(EstChargee<frmtitre>());
    EXPECT_EQ(typeProtection, 2);
    EXPECT_EQ(idNumero1, 3);
    EXPECT_EQ(nomProtection1, "EPAC");
    EXPECT_EQ(indexProtection1, 1);
    EXPECT_EQ(LireIni("Postes", "idxProtection"), "1");
    EXPECT_EQ(LireIni("Postes", "id_numero"), "3");

    // The next start window opens on that study.
    PatienterEvenements();
    f = Charger<frmtitre>();
    EXPECT_EQ(f->txtposte->currentText(), "TAVEL");
    EXPECT_EQ(f->txtDepart->currentText(), "GRANDE ILE");
    EXPECT_EQ(f->txtProtection->currentText(), "EPAC");
}

TEST(FenetreDepart, QuitterEtCaseDeFermeture)
{
    support::AgirSurProchainModal([](QWidget* w) { w->close(); });
    AfficherModal<frmtitre>();
    EXPECT_EQ(quitterProgramme, 0);
    EXPECT_EQ(choixValide, 0);
    EXPECT_FALSE(EstChargee<frmtitre>());
    support::RepondreAuProchainModal("&Quitter");
    AfficherModal<frmtitre>();
    EXPECT_EQ(quitterProgramme, -1);
    EXPECT_FALSE(EstChargee<frmtitre>());
}

TEST(FenetreDepart, SuppressionConfirmee)
{
    {
        Base b;
        const int p = b.Poste("TAVEL");
        const int d = b.Depart(p, "GRANDE ILE");
        b.Protection(p, d, 2, 1);
        b.Protection(p, d, 5, 1);
    }
    frmtitre* f = ChoisirEpac1DeTavel();
    ASSERT_TRUE(f->cmdSupprimer->isEnabled());

    QStringList vus;
    // The clicks run from the dialog's own loop, so that the question boxes they open get answered.
    support::AgirSurProchainModal([&vus](QWidget* w) {
        QTimer::singleShot(0, w, [&vus, w] {
            auto* s = static_cast<frmSupprimerPoste*>(w);
            vus << s->windowTitle() << s->lblPoste->text() << s->lblDepart->text() << s->lblPiquage->text()
                << s->lblProtection->text() << s->lblnumero->text();
            EXPECT_TRUE(s->chksupprimerprotection->isChecked());
            support::Cliquer(s->cmdOK); // answered "&Annuler": nothing deleted, the dialog stays
            vus << titreMessage << texteMessage;
            EXPECT_TRUE(EstChargee<frmSupprimerPoste>());
            support::Cliquer(s->cmdOK); // answered "&Supprimer"
        });
    });
    support::RepondreAuxProchainsModaux({"&Annuler", "&Supprimer"});
    support::Cliquer(f->cmdSupprimer);
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(vus, (QStringList{"MORVELINE : Suppression", "TAVEL", "GRANDE ILE", "", "EPAC", "1",
                                "MORVELINE : Suppression de protection",
                                "STP Confirme la suppression  de la protection EPAC numero 1 de la liaison TAVEL "
                                "GRANDE ILE"}));
    EXPECT_FALSE(EstChargee<frmSupprimerPoste>());
    EXPECT_EQ(f->txtProtection->currentIndex(), 0);
    Base b;
    EXPECT_EQ(b.Compter("Morveline", "id_protection = 2"), 0);
    EXPECT_EQ(b.Compter("Morveline", "id_protection = 5"), 1);
}

// The three deletions: their question and which boxes of the start window they empty. The dialog's
// OK is run from code on a tap that the base does not hold (no user selection reaches it); the
// deletions clicked as the user clicks them are SuppressionConfirmee's.
TEST(FenetreDepart, SuppressionDeLiaisonEtDePoste)
{
    struct Cas { int option; const char* titre; const char* texte; bool posteVide; int postesRestants; };
    const Cas cas[] = {
        {1, "MORVELINE : Suppression de liaison", "STP Confirme la suppression de la liaison TAVEL GRANDE ILEBEAUCAIRE",
         false, 1},
        {2, "MORVELINE : Suppression de poste A", "STP Confirme la suppression du poste A TAVEL", true, 0},
    };
    for (const Cas& c : cas) {
        {
            Base b;
            b.Executer("DELETE FROM Morveline");
            b.Executer("DELETE FROM Poste");
            b.Executer("DELETE FROM Depart");
            const int p = b.Poste("TAVEL");
            b.Protection(p, b.Depart(p, "GRANDE ILE"), 2, 1);
        }
        frmtitre* f = Charger<frmtitre>();
        f->txtposte->setEditText("TAVEL");
        f->txtDepart->setEditText("GRANDE ILE");
        f->txtPiquage->setEditText("BEAUCAIRE");
        nomPoste = "TAVEL";
        nomDepart = "GRANDE ILE";
        nomPiquage = "BEAUCAIRE";
        frmSupprimerPoste* s = Charger<frmSupprimerPoste>();
        (c.option == 1 ? s->chksupprimerdepart : s->chksupprimerposte)->setChecked(true);
        support::RepondreAuProchainModal("&Supprimer");
        s->cmdOK_Click();
        EXPECT_EQ(titreMessage, c.titre);
        EXPECT_EQ(texteMessage, c.texte);
        EXPECT_EQ(boutonsQuestion[2], "");
        EXPECT_EQ(f->txtDepart->currentText(), "");
        EXPECT_EQ(f->txtPiquage->currentText(), "");
        EXPECT_EQ(f->txtposte->currentText().isEmpty(), c.posteVide);
        EXPECT_FALSE(EstChargee<frmSupprimerPoste>());
        Decharger<frmtitre>();
        PatienterEvenements();
        Base b;
        EXPECT_EQ(b.Compter("Poste"), c.postesRestants) << c.option;
    }
}

// Another program holding the base, reading or writing: each of the three deletions, confirmed,
// says that the base is in use by another program, deletes nothing, and leaves the selection as
// it was, ready to be deleted again once the base is free.
TEST(FenetreDepart, UneSuppressionRefuseeParUnAutreProgrammeLeDit)
{
    {
        Base b;
        const int p = b.Poste("TAVEL");
        b.Protection(p, b.Depart(p, "GRANDE ILE"), 2, 1);
    }
    QSqlDatabase autre = QSqlDatabase::addDatabase("QSQLITE", "autre_programme");
    autre.setDatabaseName(QDir(support::DossierTest()).filePath("bd1.db"));
    ASSERT_TRUE(autre.open());
    for (const char* verrou : {"BEGIN EXCLUSIVE", "BEGIN IMMEDIATE"}) {
        for (int option = 0; option < 3; ++option) {
            frmtitre* f = ChoisirEpac1DeTavel();
            support::BoitesMessagesVues();
            QSqlQuery tenue(autre);
            ASSERT_TRUE(tenue.exec(verrou));
            support::AgirSurProchainModal([option](QWidget* w) {
                QTimer::singleShot(0, w, [option, w] {
                    auto* s = static_cast<frmSupprimerPoste*>(w);
                    QRadioButton* choix[] = {s->chksupprimerprotection, s->chksupprimerdepart, s->chksupprimerposte};
                    support::CliquerOption(choix[option]);
                    support::Cliquer(s->cmdOK);
                });
            });
            support::RepondreAuProchainModal("&Supprimer");
            support::Cliquer(f->cmdSupprimer);
            EXPECT_TRUE(support::ReponsesEpuisees());
            tenue.exec("ROLLBACK");
            EXPECT_EQ(support::BoitesMessagesVues(),
                      QStringList{"La suppression n'a pas été faite : la base de données est utilisée par un autre "
                                  "programme."})
                << verrou << " " << option;
            EXPECT_EQ(QStringList({f->txtposte->currentText(), f->txtDepart->currentText(), f->txtProtection->currentText(),
                                   f->txtnumero->currentText()})
                          .join(" | ")
                          .toStdString(),
                      "TAVEL | GRANDE ILE | EPAC | 1")
                << verrou << " " << option;
            EXPECT_TRUE(f->cmdOK->isEnabled());
            Base b;
            EXPECT_EQ(b.Compter("Morveline", "id_protection = 2 AND id_numero = 1"), 1) << verrou << " " << option;
            EXPECT_EQ(b.Compter("Poste"), 1);
            EXPECT_EQ(b.Compter("Depart"), 1);
            Decharger<frmtitre>();
            PatienterEvenements();
        }
    }
    autre.close();
}

// The rules run as the focus really moves from box to box, not when the box's own list drops down.
TEST(FenetreDepart, LeFocusDeclencheLesRegles)
{
    {
        Base b;
        const int p = b.Poste("TAVEL");
        b.Depart(p, "GRANDE ILE");
    }
    frmtitre* f = Charger<frmtitre>();
    support::Montrer(f);
    ASSERT_EQ(QApplication::focusWidget(), f->txtposte);
    EXPECT_EQ(Entrees(f->txtposte), QStringList{"TAVEL"});
    support::Taper(f->txtposte, "TAVEL");
    // Dropped and closed from code: on a server the open list takes the keyboard and the pointer.
    f->txtposte->showPopup();
    PatienterEvenements();
    f->txtposte->hidePopup();
    PatienterEvenements();
    EXPECT_EQ(f->txtDepart->count(), 0); // still in the box
    support::Touche(f->txtposte, Qt::Key_Tab, {}, QString());
    PatienterEvenements();
    EXPECT_EQ(nomPoste, "TAVEL");
    EXPECT_EQ(Entrees(f->txtDepart), QStringList{"GRANDE ILE"});
    EXPECT_FALSE(f->Status->isVisibleTo(f));
    support::Touche(f->txtDepart, Qt::Key_Tab, {}, QString());
    PatienterEvenements();
    EXPECT_EQ(f->Status->text(), "Tu dois selectionner un poste et un depart prealablement");
    EXPECT_TRUE(f->Status->isVisibleTo(f));
}

// Two protections: "&Ouvrir" hands both selections over and makes poste 1 the working one. Poste 2's
// tab and boxes are run from code (their entries and exits one by one); its typing and its tab
// clicked as the user does are support::SuperposerDepuisLeDepart's.
TEST(FenetreDepart, SuperpositionDeDeuxProtections)
{
    {
        Base b;
        const int tavel = b.Poste("TAVEL");
        b.Protection(tavel, b.Depart(tavel, "GRANDE ILE"), 2, 1);
        const int gi = b.Poste("GRANDE ILE");
        b.Protection(gi, b.Depart(gi, "TAVEL"), 5, 2);
    }
    frmtitre* f = Charger<frmtitre>();
    f->chksuperposer->setChecked(true);
    Saisir(f, f->txtposte, "TAVEL");
    Saisir(f, f->txtDepart, "GRANDE ILE");
    support::Focaliser(f->txtProtection);
    EXPECT_EQ(Entrees(f->txtProtection), QStringList{"EPAC"}); // no new protection while superposing
    support::Touche(f->txtProtection, Qt::Key_Tab, {}, QString());
    Saisir(f, f->txtnumero, "1");

    f->Onglet_Click(1);
    EXPECT_FALSE(f->cmdOK->isEnabled());
    SauverImage(f, "frmtitre_poste2.png");
    f->txtposte2_GotFocus();
    f->txtposte2->setEditText("GRANDE ILE");
    f->txtposte2_LostFocus();
    f->txtdepart2_GotFocus();
    f->txtdepart2->setEditText("TAVEL");
    f->txtdepart2_LostFocus();
    f->txtprotection2_GotFocus();
    EXPECT_EQ(f->txtprotection2->currentText(), "PXLC");
    EXPECT_TRUE(f->txtnumero2->isVisibleTo(f));
    f->txtprotection2_LostFocus();
    EXPECT_TRUE(f->cmdOK->isEnabled());
    f->txtnumero2_GotFocus();
    EXPECT_EQ(Entrees(f->txtnumero2), QStringList{"2"});
    f->txtnumero2->setCurrentIndex(0);
    f->txtnumero2_LostFocus();
    EXPECT_EQ(idNumero2, 2);

    support::Cliquer(f->cmdOK);
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(choixValide, -1);
    EXPECT_EQ(modeSuperposition, -1);
    EXPECT_EQ(nomPoste1, "TAVEL");
    EXPECT_EQ(nomProtection1, "EPAC");
    EXPECT_EQ(idNumero1, 1);
    EXPECT_EQ(nomPoste2, "GRANDE ILE");
    EXPECT_EQ(nomDepart2, "TAVEL");
    EXPECT_EQ(nomPiquage2, "");
    EXPECT_EQ(nomProtection2, "PXLC");
    EXPECT_EQ(indexProtection2, 0);
    EXPECT_EQ(nomPoste, "TAVEL");
    EXPECT_EQ(nomDepart, "GRANDE ILE");
    EXPECT_EQ(typeProtection, 2);
}

// From the study loop: a new user names a link, asks for a new protection, picks its model, answers
// "Creer ?" and reaches the main window.
TEST(FenetreDepart, UnNouvelUtilisateurArriveALaFenetreDEtude)
{
    QStringList vues;
    support::AgirSurProchainModal([&vues](QWidget* w) {
        vues << w->metaObject()->className();
        // From the window's own loop, so that the dialogs "&Ouvrir" opens get answered.
        QTimer::singleShot(0, w, [w] {
            auto* f = static_cast<frmtitre*>(w);
            Saisir(f, f->txtposte, "TAVEL");
            Saisir(f, f->txtDepart, "GRANDE ILE");
            Saisir(f, f->txtProtection, "(Nouvelle Protection)");
            support::Cliquer(f->cmdOK);
        });
    });
    support::AgirSurProchainModal([&vues](QWidget* w) {
        vues << w->metaObject()->className();
        auto* c = static_cast<frmChoixProtection*>(w);
        support::CliquerOption(c->Option3D1[1]);
        support::Cliquer(c->Command1);
    });
    support::RepondreAuProchainModal("&Creer");
    // The start window is still in front for a moment after the question: wait for the main window.
    std::function<void(QWidget*)> quitter = [&vues, &quitter](QWidget* w) {
        if (!dynamic_cast<frmDemarre*>(w)) {
            support::AgirSurProchainModal(quitter);
            return;
        }
        vues << w->metaObject()->className();
        quitterProgramme = -1;
        w->hide();
    };
    support::AgirSurProchainModal(quitter);
    Main();
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(vues, (QStringList{"frmtitre", "frmChoixProtection", "frmDemarre"}));
    EXPECT_EQ(typeProtection, 1);
    EXPECT_EQ(nomPoste, "TAVEL");
    Base b;
    EXPECT_EQ(b.Compter("Morveline", "id_protection = 1"), 1);
}

// A stored protection chosen and opened at once, without going into its number list (which fills
// only when it takes the focus): the study opens on its first number, with no creation question,
// and nothing is written.
TEST(FenetreDepart, UneProtectionEnregistreeSOuvreSurSonPremierNumero)
{
    EpacEtPxlcDeTavel();
    const struct {
        QString protection;
        int16_t numero, type;
    } cas[] = {{"EPAC", 1, 2}, {"PXLC", 2, 5}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.protection.toStdString());
        frmtitre* f = Charger<frmtitre>();
        f->show();
        support::Taper(f->txtposte, "TAVEL");
        support::Taper(f->txtDepart, "GRANDE ILE");
        support::Choisir(f->txtProtection, c.protection);
        EXPECT_TRUE(support::OuvrirSansQuestion(f));
        EXPECT_EQ(codeErreur, 0);
        EXPECT_FALSE(EstChargee<frmtitre>());
        EXPECT_EQ(typeProtection, c.type);
        EXPECT_EQ(idNumero, c.numero);
        EXPECT_EQ(idNumero1, c.numero);
        EXPECT_EQ(LireIni("Postes", "id_numero"), QString::number(c.numero));
        Base b;
        EXPECT_EQ(b.Compter("Morveline"), 3);
        EXPECT_EQ(b.Compter("Morveline", "id_numero = 0"), 0);
        if (EstChargee<frmReseauOptions>()) Decharger<frmReseauOptions>();
        PatienterEvenements();
    }
}

// "(Nouvelle Protection)", then "&OK" of the model dialog before any model is chosen: nothing
// happens until one is; then the study is created with it, and no "n'est pas geree" is said.
TEST(FenetreDepart, LeModeleDUneNouvelleProtectionEstAttendu)
{
    frmtitre* f = Charger<frmtitre>();
    f->show();
    support::Taper(f->txtposte, "TAVEL");
    support::Taper(f->txtDepart, "GRANDE ILE");
    support::Choisir(f->txtProtection, "(Nouvelle Protection)");
    bool restee = false;
    support::AgirSurProchainModal([&restee](QWidget* w) {
        QPointer<frmChoixProtection> c = qobject_cast<frmChoixProtection*>(w);
        ASSERT_NE(c, nullptr);
        support::Cliquer(c->Command1);
        if (c) support::Touche(c, Qt::Key_Return, {}, "\r");
        restee = c && c->isVisible() && EstChargee<frmChoixProtection>();
        if (!restee) return;
        support::CliquerOption(c->Option3D1[8]);
        support::Cliquer(c->Command1);
    });
    QString question;
    support::AgirSurProchainModal([&question](QWidget* w) {
        auto* q = qobject_cast<frmQuery*>(w);
        ASSERT_NE(q, nullptr);
        question = texteMessage;
        support::Cliquer(q->Command1[0]); // "&Creer"
    });
    support::RepondreAuProchainModal("OK"); // a message after the question would take it
    support::Focaliser(f->cmdOK);
    support::Cliquer(f->cmdOK);
    EXPECT_TRUE(restee);
    EXPECT_FALSE(support::ReponsesEpuisees());
    support::OublierReponses();
    EXPECT_TRUE(question.startsWith("la protection  RAZOA  numero 0  de la liaison TAVEL  GRANDE ILE")) << question.toStdString();
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(typeProtection, 8);
    EXPECT_EQ(idNumero, 0);
    Base b;
    EXPECT_EQ(b.Compter("Morveline", "id_protection = 8"), 1);
    EXPECT_EQ(b.Compter("Protection", "nom = '(Nouvelle Protection)'"), 0);
}

// After the save of EPAC n° 2, a new protection on the same link: it has no number (the question
// and the printed title say 0) until its first save, which asks for it.
TEST(FenetreDepart, UneNouvelleEtudeNAPasDeNumeroAvantSaPremiereSauvegarde)
{
    {
        Base b;
        const int p = b.Poste("TAVEL");
        b.Protection(p, b.Depart(p, "GRANDE ILE"), 2, 2);
    }
    frmtitre* f = Charger<frmtitre>();
    f->show();
    support::Taper(f->txtposte, "TAVEL");
    support::Taper(f->txtDepart, "GRANDE ILE");
    support::Choisir(f->txtProtection, "EPAC");
    support::Choisir(f->txtnumero, "2");
    support::Focaliser(f->cmdOK);
    support::Cliquer(f->cmdOK);
    ASSERT_EQ(codeErreur, 0);
    ASSERT_EQ(idNumero, 2);
    Decharger<frmReseauOptions>();
    PatienterEvenements();

    // The next start window opens on EPAC n° 2; the user picks a new protection there.
    angleImpossible1 = 1; // back through "Changer..."
    f = Charger<frmtitre>();
    f->show();
    ASSERT_EQ(f->txtnumero->currentText(), "2");
    support::Choisir(f->txtProtection, "(Nouvelle Protection)");
    support::AgirSurProchainModal([](QWidget* w) {
        auto* c = qobject_cast<frmChoixProtection*>(w);
        ASSERT_NE(c, nullptr);
        support::CliquerOption(c->Option3D1[8]);
        support::Cliquer(c->Command1);
    });
    QString question;
    support::AgirSurProchainModal([&question](QWidget* w) {
        question = texteMessage;
        support::Cliquer(qobject_cast<frmQuery*>(w)->Command1[0]);
    });
    support::Focaliser(f->cmdOK);
    support::Cliquer(f->cmdOK);
    EXPECT_TRUE(support::ReponsesEpuisees());
    ASSERT_EQ(codeErreur, 0);
    EXPECT_TRUE(question.contains("RAZOA  numero 0  de la liaison")) << question.toStdString();
    EXPECT_EQ(idNumero, 0);
    EXPECT_EQ(idNumero1, 0);

    // The first save asks the number.
    bool demande = false;
    support::RepondreAuProchainModal("OK"); // "choisis un numero de 1 a 6"
    support::AgirSurProchainModal([&demande](QWidget* w) {
        auto* n = qobject_cast<frmnumero*>(w);
        ASSERT_NE(n, nullptr);
        demande = true;
        support::Taper(n->txtnumero, "4");
        support::Cliquer(n->Command1);
        support::Cliquer(n->Command3);
    });
    ASSERT_TRUE(SauverDonnees());
    EXPECT_TRUE(demande);
    Base b;
    EXPECT_EQ(b.Compter("Morveline", "id_protection = 8 AND id_numero = 4"), 1);
    EXPECT_EQ(b.Compter("Morveline", "id_protection = 8 AND id_numero <> 4"), 0);
}

// No base to read (an empty file where bd1.db should be, or no file): one opening of the start
// window, its boxes visited by the user, says once that the base is not installed; once a base was
// found, a missing one is said again.
TEST(FenetreDepart, UneBaseNonInstalleeEstDiteUneFoisParOuverture)
{
    const QString base = QDir(support::DossierTest()).filePath("bd1.db");
    auto ouvrir = [] {
        support::BoitesMessagesVues();
        support::AgirSurProchainModal([](QWidget* w) {
            QTimer::singleShot(0, w, [w] {
                auto* f = static_cast<frmtitre*>(w);
                support::Focaliser(f->txtDepart);
                support::Focaliser(f->txtposte);
                support::Focaliser(f->txtDepart);
                support::Cliquer(f->cmdQuitter);
            });
        });
        AfficherModal<frmtitre>();
        EXPECT_TRUE(support::ReponsesEpuisees());
        return support::BoitesMessagesVues();
    };
    for (const bool vide : {true, false}) {
        QSqlDatabase::database("verification").close();
        QFile::remove(base);
        if (vide) {
            QFile f(base);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        EXPECT_EQ(ouvrir(), QStringList{"base de données non installée"}) << (vide ? "empty" : "missing");
        EXPECT_EQ(QFileInfo(base).exists(), vide);
        if (vide) EXPECT_EQ(QFileInfo(base).size(), 0);
        // The base installed: nothing to say.
        QFile::remove(base);
        support::CreerBase(support::DossierTest());
        EXPECT_EQ(ouvrir(), QStringList{});
    }
}

// The disk is full. The user answers "&Creer" for a new protection and clicks "Quitter" at once,
// while the program is still in its "&Ouvrir": the link is not created, and said so; the window
// goes once that click on "&Ouvrir" is over, never under it; the base holds nothing of the link.
TEST(FenetreDepart, QuitterJusteApresCreerSurUnDisquePlein)
{
    QPointer<frmtitre> titre;
    bool clicFini = false, detruiteSousLeClic = false;
    // The start window as the program shows it, then the user's typing and click on "&Ouvrir".
    support::AgirSurProchainModal([&](QWidget* w) {
        auto* f = qobject_cast<frmtitre*>(w);
        ASSERT_NE(f, nullptr);
        titre = f;
        QObject::connect(f, &QObject::destroyed, [&] { detruiteSousLeClic = !clicFini; });
        support::Taper(f->txtposte, "TAVEL");
        support::Taper(f->txtDepart, "GRANDE ILE");
        support::Choisir(f->txtProtection, "(Nouvelle Protection)");
        // Connected after the window's own handler: the click is over once that has returned.
        QObject::connect(f->cmdOK, &QPushButton::clicked, [&] { clicFini = true; });
        const support::LimiteTailleFichiers disquePlein(0);
        support::Cliquer(f->cmdOK);
    });
    support::AgirSurProchainModal([](QWidget* w) {
        auto* c = qobject_cast<frmChoixProtection*>(w);
        ASSERT_NE(c, nullptr);
        support::CliquerOption(c->Option3D1[12]);
        support::Cliquer(c->Command1);
    });
    // "&Creer", then the click on "Quitter": its press and release come from the screen while the
    // program waits for events. The start window, in front again before the question comes, waits.
    std::function<void(QWidget*)> creerPuisQuitter = [&](QWidget* w) {
        if (!qobject_cast<frmQuery*>(w)) {
            support::AgirSurProchainModal(creerPuisQuitter);
            return;
        }
        // Comes as soon as the program waits for events after the click on "&Creer".
        QTimer::singleShot(0, [&] {
            if (titre) support::Cliquer(titre->cmdQuitter);
        });
        for (auto* b : w->findChildren<QPushButton*>())
            if (b->text() == "&Creer") {
                support::Cliquer(b); // the box may be gone once the click is over
                break;
            }
    };
    support::AgirSurProchainModal(creerPuisQuitter);
    AfficherModal<frmtitre>();
    QApplication::processEvents();
    // The deletion the window posted once the click was over, delivered as the study loop's next wait
    // delivers it (offscreen the click's events come from no loop of their own).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(support::BoitesMessagesVues(),
              QStringList{"La liaison n'a pas été créée : la base de données ne peut pas être écrite (le disque "
                          "est plein)."});
    EXPECT_FALSE(detruiteSousLeClic);
    EXPECT_TRUE(titre.isNull());
    EXPECT_EQ(quitterProgramme, -1);
    EXPECT_EQ(choixValide, 0);
    Base b;
    EXPECT_EQ(b.Compter("Poste"), 0);
    EXPECT_EQ(b.Compter("Morveline"), 0);
}
