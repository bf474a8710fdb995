#include "data/base.h"
#include "data/liaisons.h"
#include "data/etat.h"
#include "data/listes.h"
#include "outils.h"
#include "support/etude.h"
#include "etude/etat.h"
#include "data/chargement.h"
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <gtest/gtest.h>

TEST(ProchainIdentifiant, UnDePlusQueLePlusGrandDeUnEtDesIdsPresents)
{
    struct Cas {
        QList<int> ids;
        int attendu;
    };
    const Cas cas[] = {{{}, 1}, {{1}, 2}, {{0}, 2}, {{7, 3, 5}, 8}};
    for (const Cas& c : cas) {
        ASSERT_TRUE(verif::Executer("DELETE FROM Poste"));
        for (int id : c.ids) verif::Executer("INSERT INTO Poste (id, nom) VALUES (?, 'x')", {id});
        OuvrirBase();
        EXPECT_EQ(ProchainIdentifiant("Poste"), c.attendu) << c.ids.size();
    }
}

TEST(ProchainIdentifiant, UnIdSupprimeNeRevientQueSIlEtaitLePlusGrand)
{
    OuvrirBase();
    for (const char* nom : {"A", "B", "C"}) {
        nomPoste = nom;
        AjouterPoste();
    }
    EXPECT_EQ(idPoste, 3);
    verif::Executer("DELETE FROM Poste WHERE id = 3");
    nomPoste = "D";
    AjouterPoste();
    EXPECT_EQ(idPoste, 3);
    verif::Executer("DELETE FROM Poste WHERE id = 1");
    nomPoste = "E";
    AjouterPoste();
    EXPECT_EQ(idPoste, 4);
}

TEST(OuvrirBase, UnInsertApresFermerBaseEcritToujours)
{
    OuvrirBase();
    FermerBase();
    nomPoste = "Avoine";
    AjouterPoste();
    EXPECT_EQ(verif::Nombre("SELECT count(*) FROM Poste WHERE nom = 'Avoine'"), 1);
}

TEST(OuvrirBase, SansFichierRienNestCreeEtLaListeLeDit)
{
    QFile::remove(support::DossierTest() + "/bd1.db");
    OuvrirBase();
    EXPECT_FALSE(stockage::BaseOuverte());
    nomPoste = "Avoine";
    AjouterPoste();
    QComboBox postes;
    postes.setEditable(true);
    RemplirListePostes(&postes);
    EXPECT_EQ(postes.count(), 0);
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{"base de données non installée"});
    EXPECT_FALSE(QFile::exists(support::DossierTest() + "/bd1.db"));
}

TEST(OuvrirBase, LesNomsSeComparentSansEgardALaCasseAccentsCompris)
{
    OuvrirBase();
    nomPoste = "Saint-Jean-d'Angély";
    AjouterPoste();
    const int32_t id = idPoste;
    for (const char* saisi : {"saint-jean-d'angély", "SAINT-JEAN-D'ANGÉLY", "Saint-Jean-d'Angély"}) {
        nomPoste = QString::fromUtf8(saisi);
        ChercherIdPoste();
        EXPECT_EQ(idPoste, id) << saisi;
        EXPECT_EQ(nouvelleLiaison, 0);
    }
    for (const char* autre : {"Saint-Jean-d'Angely", "Saint-Jean-d'Angély ", "Saint-Jean-d\"Angély"}) {
        nomPoste = QString::fromUtf8(autre);
        ChercherIdPoste();
        EXPECT_EQ(idPoste, 0) << autre;
        EXPECT_EQ(nouvelleLiaison, -1);
    }
}

namespace {
// The start window's substation list filled twice, then the study opened: what the user is told.
QStringList MessagesDuDepart()
{
    support::BoitesMessagesVues();
    for (int i = 0; i < 2; ++i) {
        QComboBox postes;
        postes.setEditable(true);
        RemplirListePostes(&postes);
    }
    EXPECT_FALSE(support::OuvrirProtection("Avoine", "Chinon", "EPAC", 1)) << "the study was offered to be created";
    EXPECT_EQ(codeErreur, -1);
    return support::BoitesMessagesVues();
}
} // namespace

// A base of another version (a table or a column missing): said once, naming what is missing,
// and nothing is asked or created in it.
TEST(OuvrirBase, UneBaseDUneAutreStructureLeDitEtNEstPasTouchee)
{
    const std::pair<const char*, QString> cas[] = {
        {"DROP TABLE TR", "il y manque la table TR."},
        {"ALTER TABLE Ligne DROP COLUMN Up", "il y manque la colonne Up de la table Ligne."},
        {"ALTER TABLE Morveline RENAME COLUMN id_reglage TO reglage",
         "il y manque la colonne id_reglage de la table Morveline."},
    };
    for (const auto& [modification, manque] : cas) {
        QSqlDatabase::database("verification").close();
        support::CreerBase(support::DossierTest());
        QSqlDatabase::database("verification").open();
        ASSERT_TRUE(verif::Executer(modification)) << modification;
        EXPECT_EQ(MessagesDuDepart(),
                  QStringList{"La base de données n'est pas celle de cette version de MORVELINE : " + manque})
            << modification;
        for (const char* table : {"Poste", "Depart", "Morveline", "Reglage"})
            EXPECT_EQ(verif::Nombre(QString("SELECT count(*) FROM ") + table), 0) << modification << " " << table;
    }
}

// A base left with a stopped program's journal in a folder nobody may write (the immutable
// attribute, which binds root too): the journal cannot be rolled back, and that is said once, not
// "base de données non installée".
TEST(OuvrirBase, UnJournalQuiNePeutEtreAnnuleLeDitUneFois)
{
    const QString dossier = support::DossierTest() + "/arret";
    ASSERT_TRUE(QDir().mkpath(dossier));
    {
        // The files as a program stopped in the middle of its commit leaves them: the journal is
        // whole (its header marked as written) and the base not yet changed.
        QSqlQuery q(verif::Base());
        ASSERT_TRUE(q.exec("BEGIN"));
        ASSERT_TRUE(q.exec("UPDATE Protection SET nom = 'autre'"));
        ASSERT_TRUE(QFile::copy(support::DossierTest() + "/bd1.db", dossier + "/bd1.db"));
        ASSERT_TRUE(QFile::copy(support::DossierTest() + "/bd1.db-journal", dossier + "/bd1.db-journal"));
        ASSERT_TRUE(q.exec("ROLLBACK"));
        QFile journal(dossier + "/bd1.db-journal");
        ASSERT_TRUE(journal.open(QIODevice::ReadWrite));
        journal.write(QByteArray::fromHex("d9d505f920a163d700000001"));
    }
    repertoireDonnees = dossier;
    {
        support::Immuable fige(dossier);
        ASSERT_TRUE(fige.Posee());
        EXPECT_EQ(MessagesDuDepart(),
                  QStringList{"La base de données ne peut pas être ouverte : une sauvegarde interrompue n'a pas pu "
                              "y être annulée (le dossier " + dossier + " est en lecture seule)."});
    }
    // Once the folder can be written, the journal is rolled back and the base is whole.
    OuvrirBase();
    EXPECT_TRUE(stockage::BaseOuverte());
    EXPECT_FALSE(QFile::exists(dossier + "/bd1.db-journal"));
}
