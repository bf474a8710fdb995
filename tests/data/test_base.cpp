#include "data/base.h"
#include "data/liaisons.h"
#include "data/etat.h"
#include "data/listes.h"
#include "outils.h"
#include "shell/etat.h"
#include <QComboBox>
#include <QFile>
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
