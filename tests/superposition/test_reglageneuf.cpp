// A superposed poste whose numbered protection names no settings record yet (an edited or damaged
// base): "Régler" then its save adds one record, the one its association names, as the single
// study's save does.
#include "data/etat.h"
#include "plateforme/fenetres.h"
#include "relays/commun/feuille.h"
#include "shell/demarrage.h"
#include "shell/etat.h"
#include "shell/frmchoixprotection.h"
#include "superposition/frmsuperposer.h"
#include "support/etude.h"
#include "support/support.h"
#include "../data/outils.h"
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace plateforme;

namespace {

class ReglageNeufSuperpose : public ::testing::TestWithParam<int16_t> {};

int NonNommes()
{
    return verif::Nombre("SELECT count(*) FROM Reglage WHERE id NOT IN (SELECT id_reglage FROM Morveline)");
}

} // namespace

// Poste 1 (read by the start window, then by the superposition window) and poste 2, each in turn
// without a record: one record added, named by the association and holding the poste's values.
TEST_P(ReglageNeufSuperpose, LaSauvegardeDuPosteAjouteUnSeulReglage)
{
    const int16_t type = GetParam();
    support::ModelesCommeAuDemarrage();
    const QString modele = LegendeModele(type);
    support::EnregistrerEtudeSaisie(modele, type, "Avoine", "Chinon");
    support::EnregistrerEtudeSaisie("PXLC", 5, "Chinon", "Avoine");
    for (int poste = 1; poste <= 2; ++poste) {
        SCOPED_TRACE(poste);
        // The poste's association names no record: its record and values gone.
        const int id = verif::Nombre("SELECT m.id FROM Morveline m JOIN Poste p ON p.id = m.id_poste WHERE p.nom = ? "
                                     "AND m.id_protection = ? AND m.id_numero = 1",
                                     {poste == 1 ? "Avoine" : "Chinon", poste == 1 ? int(type) : 5});
        ASSERT_GT(id, 0);
        const int reglage = verif::Nombre("SELECT id_reglage FROM Morveline WHERE id = ?", {id});
        ASSERT_TRUE(verif::Executer("DELETE FROM TR WHERE id_key = ?", {reglage}));
        ASSERT_TRUE(verif::Executer("DELETE FROM Reglage WHERE id = ?", {reglage}));
        ASSERT_TRUE(verif::Executer("UPDATE Morveline SET id_reglage = 0 WHERE id = ?", {id}));
        const int avant = verif::Nombre("SELECT count(*) FROM Reglage"), nonNommes = NonNommes();

        frmsuperposer* s = support::SuperposerDepuisLeDepart(modele, "PXLC");
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(s->posteCharge[poste]);
        // "Régler", its messages closed, its form left with OK; then the poste's save.
        std::function<void(QWidget*)> regler = [&](QWidget* w) {
            if (auto* f = qobject_cast<FeuilleReglages*>(w)) {
                support::Focaliser(f->Command1);
                support::Cliquer(f->Command1);
                return;
            }
            if (support::Continuer(w)) support::AgirSurProchainModal(regler);
        };
        support::AgirSurProchainModal(regler);
        support::Cliquer(poste == 1 ? s->cmdregposte1 : s->cmdregposte2);
        EXPECT_TRUE(support::ReponsesEpuisees());
        support::OublierReponses();
        (poste == 1 ? s->mnusauve1 : s->mnusauve2)->trigger();
        support::OublierReponses();

        EXPECT_EQ(verif::Nombre("SELECT count(*) FROM Reglage"), avant + 1);
        EXPECT_EQ(NonNommes(), nonNommes);
        const int nomme = verif::Nombre("SELECT id_reglage FROM Morveline WHERE id = ?", {id});
        EXPECT_GT(nomme, 0);
        EXPECT_GT(verif::Nombre("SELECT count(*) FROM TR WHERE id_key = ?", {nomme}), 20);

        support::QuitterSuperposition(s);
    }
}

INSTANTIATE_TEST_SUITE_P(Modeles, ReglageNeufSuperpose, ::testing::Values(int16_t(3), int16_t(7), int16_t(11), int16_t(12), int16_t(1)));
