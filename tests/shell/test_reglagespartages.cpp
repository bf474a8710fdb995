// A settings record that two associations name (an edited or damaged base): a save or a deletion
// of the one never takes the record or its values from the other.
#include "data/base.h"
#include "data/etat.h"
#include "data/sauvegarde.h"
#include "plateforme/fenetres.h"
#include "shell/demarrage.h"
#include "etude/etat.h"
#include "data/frmchoixprotection.h"
#include "shell/frmdemarre.h"
#include "shell/frmsupprimerposte.h"
#include "shell/frmtitre.h"
#include "support/etude.h"
#include "support/support.h"
#include "../data/outils.h"
#include <QApplication>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace plateforme;

namespace {

// The models the damaged bases were found on.
const int16_t modelesTrouves[] = {3, 7, 11, 12, 1};

class ReglagePartage : public ::testing::TestWithParam<int16_t> {
protected:
    void SetUp() override { support::ModelesCommeAuDemarrage(); }
    const int16_t type = GetParam();
    const QString modele = LegendeModele(GetParam());
};

// Adds, as another program would, a copy of the association that names `reglage`, on the link
// poste - depart (the rows it lacks added) under that number.
void NommerAussi(int32_t reglage, const QString& poste, const QString& depart, int numero)
{
    int p = verif::Nombre("SELECT id FROM Poste WHERE nom = ?", {poste});
    if (p == 0) {
        p = verif::Nombre("SELECT max(id) + 1 FROM Poste");
        ASSERT_TRUE(verif::Executer("INSERT INTO Poste (id, nom, nom_cle) VALUES (?, ?, ?)", {p, poste, stockage::CleNom(poste)}));
    }
    int d = verif::Nombre("SELECT id FROM Depart WHERE nom = ? AND id_poste = ?", {depart, p});
    if (d == 0) {
        d = verif::Nombre("SELECT max(id) + 1 FROM Depart");
        ASSERT_TRUE(verif::Executer("INSERT INTO Depart (id, id_poste, nom) VALUES (?, ?, ?)", {d, p, depart}));
    }
    ASSERT_TRUE(verif::Executer("INSERT INTO Morveline (id, id_poste, id_depart, id_piquage, id_protection, id_numero, "
                                "id_ligne, id_reglage) SELECT (SELECT max(id) + 1 FROM Morveline), ?, ?, 0, "
                                "id_protection, ?, id_ligne, id_reglage FROM Morveline WHERE id_reglage = ?",
                                {p, d, numero, reglage}));
}

// What the stored record holds: its row and the positions of its values.
QStringList Enregistrement(int32_t reglage)
{
    QStringList l{QString("Reglage %1").arg(verif::Nombre("SELECT count(*) FROM Reglage WHERE id = ?", {reglage}))};
    for (const QString& v : support::LignesTR(reglage)) l << v.section('=', 0, 0);
    return l;
}

// Opened from the start window, then left: what it said opening.
QStringList OuvrirPuisQuitter(const QString& poste, const QString& depart, const QString& modele)
{
    support::BoitesMessagesVues();
    support::OuvrirDepuisLeDepart(poste, depart, modele);
    EXPECT_EQ(codeErreur, 0);
    QStringList vus = support::BoitesMessagesVues();
    support::Changer(support::MontrerEtude());
    return vus;
}

} // namespace

// Number 1 saved while the link's number-0 association of its model names the same record: the
// number-0 association goes, the record and its values stay, and the protection opens again
// without a missing value.
TEST_P(ReglagePartage, LaSauvegardeGardeLeReglageQueNommeLAssociationProvisoire)
{
    support::EnregistrerEtudeSaisie(modele, type);
    const int32_t reglage = idReglage;
    const QStringList avant = Enregistrement(reglage);
    ASSERT_GT(avant.size(), 20);
    NommerAussi(reglage, "Avoine", "Chinon", 0);
    ASSERT_EQ(verif::Nombre("SELECT count(*) FROM Morveline WHERE id_reglage = ?", {reglage}), 2);

    support::BoitesMessagesVues();
    support::OuvrirDepuisLeDepart("Avoine", "Chinon", modele);
    ASSERT_EQ(codeErreur, 0);
    frmDemarre* f = support::MontrerEtude();
    support::Cliquer(f->cmdsave);
    EXPECT_EQ(donneesModifiees, 0);
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList());
    support::Changer(f);

    EXPECT_EQ(verif::Nombre("SELECT count(*) FROM Morveline WHERE id_numero = 0"), 0);
    EXPECT_EQ(verif::Nombre("SELECT count(*) FROM Morveline WHERE id_numero = 1 AND id_reglage = ?", {reglage}), 1);
    EXPECT_EQ(Enregistrement(reglage), avant);
    EXPECT_EQ(OuvrirPuisQuitter("Avoine", "Chinon", modele), QStringList());
}

// Each deletion of the start window (protection, link, substation A) of a protection whose record
// another link's association names too: the other keeps the record and its values, and opens as
// it was saved.
TEST_P(ReglagePartage, UneSuppressionGardeLeReglageQueNommeUneAutreAssociation)
{
    struct Cas {
        const char* depart;
        QRadioButton* frmSupprimerPoste::*option;
    };
    const Cas cas[] = {{"Protection", &frmSupprimerPoste::chksupprimerprotection},
                       {"Liaison", &frmSupprimerPoste::chksupprimerdepart},
                       {"Poste", &frmSupprimerPoste::chksupprimerposte}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.depart);
        const QString poste = QString("Avoine ") + c.depart;
        support::EnregistrerEtudeSaisie(modele, type, poste, "Chinon");
        const int32_t reglage = idReglage;
        const QStringList avant = Enregistrement(reglage);
        ASSERT_GT(avant.size(), 20);
        NommerAussi(reglage, QString("Chinon ") + c.depart, "Avoine", 1);

        frmtitre* titre = Charger<frmtitre>();
        titre->show();
        support::Taper(titre->txtposte, poste);
        support::Taper(titre->txtDepart, "Chinon");
        support::Choisir(titre->txtProtection, modele);
        support::Choisir(titre->txtnumero, "1");
        support::AgirSurProchainModal([&c](QWidget* w) {
            QTimer::singleShot(0, w, [&c, w] {
                auto* s = static_cast<frmSupprimerPoste*>(w);
                support::CliquerOption(s->*c.option);
                support::Cliquer(s->cmdOK);
            });
        });
        support::RepondreAuProchainModal("&Supprimer");
        support::Cliquer(titre->cmdSupprimer);
        EXPECT_TRUE(support::ReponsesEpuisees());
        support::OublierReponses();
        Decharger<frmtitre>();
        EXPECT_EQ(verif::Nombre("SELECT count(*) FROM Morveline m JOIN Poste p ON p.id = m.id_poste WHERE p.nom = ? "
                                "AND m.id_reglage = ?",
                                {poste, reglage}),
                  0);

        EXPECT_EQ(Enregistrement(reglage), avant);
        EXPECT_EQ(OuvrirPuisQuitter(QString("Chinon ") + c.depart, "Avoine", modele), QStringList());
    }
}

INSTANTIATE_TEST_SUITE_P(Modeles, ReglagePartage, ::testing::ValuesIn(modelesTrouves));
