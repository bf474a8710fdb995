// A base whose table holds an id at the top of the Long range (2147483647, or 9e15 written by
// another tool): a row the program must add to that table has no id left. The opening of a new
// link and the save of a new study then say which row could not be added, write nothing, and
// never name a row 0.
#include "data/etat.h"
#include "shell/demarrage.h"
#include "etude/etat.h"
#include "shell/frmdemarre.h"
#include "shell/frmtitre.h"
#include "plateforme/fenetres.h"
#include "support/etude.h"
#include "support/support.h"
#include "../data/outils.h"
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// PD3A n° 1 on ALPHA - BETA, made from the start window through the network dialogs.
const support::Lien alphaBeta{"ALPHA", "BETA", 225, 10, "60", "70", "900", "800", "1100", "40", "2", "16", "8", "48"};
// The new study: an RXAP on GAMMA - DELTA.
const support::Lien gammaDelta{"GAMMA", "DELTA", 90, 5, "30", "35", "400", "350", "450", "12", "1,44", "4,8", "4,8", "14,4", 5};

const char* const tables[] = {"Poste", "Depart", "Piquage", "Protection", "Morveline", "Ligne", "Reglage"};

// Every row of the base, by its ids and the ids it names, and the value lists by their keys.
QString Contenu()
{
    QStringList l;
    for (const char* t : tables)
        l << t + QString(" ") + verif::Valeur(QString("SELECT group_concat(id) FROM (SELECT id FROM %1 ORDER BY id)").arg(t)).toString();
    l << verif::Valeur("SELECT group_concat(r) FROM (SELECT id_poste || '/' || id_depart || '/' || id_piquage || '/' || "
                       "id_protection || '/' || id_numero || '/' || id_ligne || '/' || id_reglage AS r FROM Morveline "
                       "ORDER BY id)").toString();
    l << "TR " + verif::Valeur("SELECT count(*) || ' ' || group_concat(DISTINCT id_key) FROM TR").toString();
    return l.join('\n');
}

// Rows under id 0, or naming one.
int RangeesZero()
{
    int n = verif::Nombre("SELECT count(*) FROM TR WHERE id_key = 0") +
            verif::Nombre("SELECT count(*) FROM Morveline WHERE id_poste = 0 OR id_depart = 0 OR id_protection = 0 "
                          "OR id_ligne = 0 OR id_reglage = 0");
    for (const char* t : tables) n += verif::Nombre(QString("SELECT count(*) FROM %1 WHERE id = 0").arg(t));
    return n;
}

struct Obstacle {
    const char* table;
    const char* ajout; // the row the other tool wrote, its id bound
    const char* dit;   // the start of the reason the program gives
};

void PrintTo(const Obstacle& o, std::ostream* os) { *os << o.table; }

const Obstacle obstaclesOuverture[] = {
    {"Poste", "INSERT INTO Poste (id, nom, nom_cle) VALUES (?, 'AUTRE', 'autre')", "le poste ne peut pas être ajouté"},
    {"Depart", "INSERT INTO Depart (id, id_poste, nom) VALUES (?, 1, 'AUTRE')", "le départ ne peut pas être ajouté"},
    {"Ligne", "INSERT INTO Ligne (id) VALUES (?)", "l'enregistrement de la ligne ne peut pas être ajouté"},
    {"Reglage", "INSERT INTO Reglage (id) VALUES (?)", "l'enregistrement des réglages ne peut pas être ajouté"},
};

// The largest ids the program can meet: a Long's largest, and 9e15 (stored by SQLite as the whole
// number it is).
const QVariant plusGrands[] = {QVariant(2147483647), QVariant(9e15)};

QString Raison(const Obstacle& o, const QVariant& id)
{
    return QString("%1 : le plus grand identifiant de la table %2, %3, ne laisse aucun identifiant libre (limite "
                   "2147483647).")
        .arg(o.dit, o.table, id.toDouble() == 9e15 ? "9000000000000000" : "2147483647");
}

// A new RXAP on poste - depart from the start window, with the obstacle's row at each of the
// largest ids: refused in words starting so, nothing written, no row naming 0.
void CreationRefusee(const Obstacle& o, const char* poste, const char* depart, const QString& debut)
{
    for (const QVariant& id : plusGrands) {
        SCOPED_TRACE(id.toString().toStdString());
        ASSERT_TRUE(verif::Executer(o.ajout, {id}));
        const QString avant = Contenu();
        support::CreerDepuisLeDepart(poste, depart, 11);
        EXPECT_EQ(codeErreur, -1);
        EXPECT_EQ(support::BoitesMessagesVues().join(" | ").toStdString(), (debut + Raison(o, id)).toStdString());
        EXPECT_EQ(Contenu().toStdString(), avant.toStdString());
        EXPECT_EQ(RangeesZero(), 0);
        plateforme::Decharger<frmtitre>();
        ASSERT_TRUE(verif::Executer(QString("DELETE FROM %1 WHERE id = ?").arg(o.table), {id}));
    }
}

class IdentifiantsEpuises : public ::testing::TestWithParam<Obstacle> {
protected:
    void SetUp() override
    {
        support::ModelesCommeAuDemarrage();
        support::Etudier(3, alphaBeta);
        support::BoitesMessagesVues();
    }
};

} // namespace

// A new link on the start window ("&Ouvrir", "&Creer"): the link is not created, said with the row
// it lacks; nothing is written, no row names 0; once the other tool's row is gone, the same link
// is created and its study saved.
TEST_P(IdentifiantsEpuises, UneNouvelleLiaisonNEstPasCreee)
{
    const Obstacle& o = GetParam();
    CreationRefusee(o, "GAMMA", "DELTA", "La liaison n'a pas été créée : ");
    support::Etudier(11, gammaDelta);
    EXPECT_EQ(verif::Nombre("SELECT count(*) FROM Morveline m JOIN Reglage r ON r.id = m.id_reglage JOIN Ligne l ON "
                            "l.id = m.id_ligne WHERE m.id_numero = 1"),
              2);
    EXPECT_EQ(RangeesZero(), 0);
}

INSTANTIATE_TEST_SUITE_P(Tables, IdentifiantsEpuises, ::testing::ValuesIn(obstaclesOuverture),
                         [](const auto& info) { return std::string(info.param.table); });

namespace {

// Rows a first save adds: the numbered protection's settings record and its association.
const Obstacle obstaclesSauvegarde[] = {
    {"Reglage", "INSERT INTO Reglage (id) VALUES (?)", "l'enregistrement des réglages ne peut pas être ajouté"},
    {"Morveline", "INSERT INTO Morveline (id) VALUES (?)", "l'association de la protection ne peut pas être ajoutée"},
};

class SauvegardeSansIdentifiant : public IdentifiantsEpuises {};

} // namespace

// The new study entered through its dialogs, then the other tool's row written before its first
// save: the save button says the values were not saved and why, writes nothing of the study (no
// value list, no row under 0), and the study stays to be saved; once the row is gone, the next
// click saves it.
TEST_P(SauvegardeSansIdentifiant, NeDitJamaisSauveeEtNEcritRien)
{
    const Obstacle& o = GetParam();
    QStringList vu;
    frmDemarre* f = support::EntrerLien(11, gammaDelta, vu);
    ASSERT_NE(f, nullptr);
    support::BoitesMessagesVues();
    for (const QVariant& id : plusGrands) {
        SCOPED_TRACE(id.toString().toStdString());
        ASSERT_TRUE(verif::Executer(o.ajout, {id}));
        const QString avant = Contenu();
        support::NumeroPuisOK("1");
        support::Cliquer(f->cmdsave);
        support::OublierReponses();
        const QStringList boites = support::BoitesMessagesVues();
        ASSERT_FALSE(boites.isEmpty());
        EXPECT_TRUE(boites.last().endsWith("Les valeurs n'ont pas été sauvegardées : " + Raison(o, id)))
            << boites.join(" | ").toStdString();
        EXPECT_EQ(donneesModifiees, -1);
        EXPECT_EQ(Contenu().toStdString(), avant.toStdString());
        EXPECT_EQ(RangeesZero(), 0);
        ASSERT_TRUE(verif::Executer(QString("DELETE FROM %1 WHERE id = ?").arg(o.table), {id}));
    }
    support::NumeroPuisOK("1");
    support::Cliquer(f->cmdsave);
    support::OublierReponses();
    EXPECT_EQ(donneesModifiees, 0) << support::BoitesMessagesVues().join(" | ").toStdString();
    const int reglage = verif::Nombre("SELECT m.id_reglage FROM Morveline m JOIN Poste p ON p.id = m.id_poste WHERE "
                                      "p.nom = 'GAMMA' AND m.id_numero = 1");
    EXPECT_EQ(verif::Nombre("SELECT count(*) FROM Reglage WHERE id = ?", {reglage}), 1);
    EXPECT_GT(support::LignesTR(reglage).size(), 0);
    EXPECT_EQ(RangeesZero(), 0);
    support::Changer(f);
}

INSTANTIATE_TEST_SUITE_P(Tables, SauvegardeSansIdentifiant, ::testing::ValuesIn(obstaclesSauvegarde),
                         [](const auto& info) { return std::string(info.param.table); });

namespace {
// Rows a new protection of a link already in the base adds at its opening: its settings record
// and its association.
const Obstacle obstaclesProtection[] = {obstaclesOuverture[3], obstaclesSauvegarde[1]};
class ProtectionSansIdentifiant : public IdentifiantsEpuises {};
} // namespace

// A new protection of ALPHA - BETA, whose PD3A is saved: the protection is not created, said as
// the protection (the link is there and stays); nothing is written, no row names 0.
TEST_P(ProtectionSansIdentifiant, NEstPasCreeeEtLeDit)
{
    CreationRefusee(GetParam(), "ALPHA", "BETA", "La protection n'a pas été créée : ");
}

INSTANTIATE_TEST_SUITE_P(Tables, ProtectionSansIdentifiant, ::testing::ValuesIn(obstaclesProtection),
                         [](const auto& info) { return std::string(info.param.table); });

namespace {
class LigneDisparue : public IdentifiantsEpuises {};
} // namespace

// The stored study's line record gone, and the largest Ligne id at the top of its range: reopened
// from the start window, the link's line record could not be put back, said as such (not as a
// link to create), nothing written, no row added under 0.
TEST_P(LigneDisparue, NEstPasRetablieEtLeDit)
{
    const Obstacle& o = GetParam();
    for (const QVariant& id : plusGrands) {
        SCOPED_TRACE(id.toString().toStdString());
        ASSERT_TRUE(verif::Executer("DELETE FROM Ligne"));
        ASSERT_TRUE(verif::Executer(o.ajout, {id}));
        const QString avant = Contenu();
        const int zeros = RangeesZero();
        support::OuvrirDepuisLeDepart("ALPHA", "BETA", nomsProtections[3]);
        EXPECT_EQ(codeErreur, -1);
        EXPECT_EQ(support::BoitesMessagesVues().join(" | ").toStdString(),
                  ("L'enregistrement de la ligne n'a pas été rétabli : " + Raison(o, id)).toStdString());
        EXPECT_EQ(Contenu().toStdString(), avant.toStdString());
        EXPECT_EQ(RangeesZero(), zeros);
        plateforme::Decharger<frmtitre>();
        ASSERT_TRUE(verif::Executer("DELETE FROM Ligne WHERE id = ?", {id}));
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, LigneDisparue, ::testing::Values(obstaclesOuverture[2]),
                         [](const auto& info) { return std::string(info.param.table); });
