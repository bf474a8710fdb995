// A superposed poste whose numbered protection has no settings record: its association naming none
// (an edited or damaged base, its values lost) it is said and neither drawn nor saved, and no record
// is added; its association gone since the start window listed it (another program), it is created
// again on its line and proposed from it, and "Régler" then its save store the values in the one
// record its new association names.
#include "data/etat.h"
#include "plateforme/fenetres.h"
#include "relays/commun/feuille.h"
#include "shell/demarrage.h"
#include "etude/etat.h"
#include "data/frmchoixprotection.h"
#include "superposition/frmsuperposer.h"
#include "support/etude.h"
#include "support/support.h"
#include "../data/outils.h"
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSqlDatabase>
#include <gtest/gtest.h>

using namespace plateforme;

namespace {

class ReglageNeufSuperpose : public ::testing::TestWithParam<int16_t> {};

int NonNommes()
{
    return verif::Nombre("SELECT count(*) FROM Reglage WHERE id NOT IN (SELECT id_reglage FROM Morveline)");
}

} // namespace

// Poste 1 (read by the start window, then by the superposition window) and poste 2, each in turn.
// Its association naming no record (once taken for a new record, proposed from its line and saved
// into one record added here) is now said, its buttons open nothing, its save is refused and no
// record is added or left unnamed. Deleted once listed (an EPAC keeps the link's line), its
// protection created again (one record added, by the opening, named by its new association),
// "Régler" and its save store its values there.
TEST_P(ReglageNeufSuperpose, LaSauvegardeDuPosteAjouteUnSeulReglage)
{
    const int16_t type = GetParam();
    support::ModelesCommeAuDemarrage();
    const QString modele = LegendeModele(type);
    support::EnregistrerEtudeSaisie(modele, type, "Avoine", "Chinon");
    support::EnregistrerEtudeSaisie("PXLC", 5, "Chinon", "Avoine");
    support::EnregistrerEtudeSaisie("EPAC", 2, "Avoine", "Chinon");
    support::EnregistrerEtudeSaisie("EPAC", 2, "Chinon", "Avoine");
    // Each case starts from the base as entered.
    const QString base = QDir(support::DossierTest()).filePath("bd1.db");
    QFile::remove(base + ".garde");
    ASSERT_TRUE(QFile::copy(base, base + ".garde"));
    for (int poste = 1; poste <= 2; ++poste)
        for (const bool supprimee : {false, true}) {
            QSqlDatabase::database("verification").close();
            QFile::remove(base);
            ASSERT_TRUE(QFile::copy(base + ".garde", base));
            SCOPED_TRACE(std::string(supprimee ? "association supprimee" : "sans reglage") + " poste " +
                         std::to_string(poste));
            const char* const nomPoste = poste == 1 ? "Avoine" : "Chinon";
            const int typePoste = poste == 1 ? int(type) : 5;
            const int id = verif::Nombre("SELECT m.id FROM Morveline m JOIN Poste p ON p.id = m.id_poste WHERE "
                                         "p.nom = ? AND m.id_protection = ? AND m.id_numero = 1",
                                         {nomPoste, typePoste});
            ASSERT_GT(id, 0);
            const int reglage = verif::Nombre("SELECT id_reglage FROM Morveline WHERE id = ?", {id});
            auto oter = [&] {
                ASSERT_TRUE(verif::Executer("DELETE FROM TR WHERE id_key = ?", {reglage}));
                ASSERT_TRUE(verif::Executer("DELETE FROM Reglage WHERE id = ?", {reglage}));
                ASSERT_TRUE(supprimee ? verif::Executer("DELETE FROM Morveline WHERE id = ?", {id})
                                      : verif::Executer("UPDATE Morveline SET id_reglage = 0 WHERE id = ?", {id}));
            };
            // The records left once the poste's own is deleted.
            const int avant = verif::Nombre("SELECT count(*) FROM Reglage WHERE id <> ?", {reglage});
            if (!supprimee) oter();
            const int nonNommes = NonNommes();

            support::BoitesMessagesVues();
            // Its number list then empty, it is a new protection (number 0), asked about at the
            // start window's OK (poste 1) and as the window loads the poste.
            if (supprimee) support::RepondreAuxProchainsModaux(QStringList(3 - poste, "&Creer"));
            frmsuperposer* s = supprimee ? support::SuperposerDepuisLeDepart("Avoine", "Chinon", modele, "Chinon",
                                                                               "Avoine", "PXLC", oter)
                                         : support::SuperposerDepuisLeDepart(modele, "PXLC");
            ASSERT_NE(s, nullptr);
            if (supprimee) EXPECT_TRUE(support::ReponsesEpuisees());
            support::OublierReponses();
            EXPECT_EQ(s->posteCharge[poste], supprimee);
            EXPECT_TRUE(s->posteCharge[3 - poste]);
            const QString n = QString::number(poste);
            EXPECT_EQ(support::BoitesMessagesVues(),
                      supprimee ? QStringList()
                                : QStringList{"Aucun reglage de la protection du poste " + n +
                                              " n'est enregistre : elle ne sera ni tracee ni sauvegardee."});
            // "Régler", its messages closed, its form left with OK; then the poste's save.
            bool formulaire = false;
            std::function<void(QWidget*)> regler = [&](QWidget* w) {
                if (auto* f = qobject_cast<FeuilleReglages*>(w)) {
                    formulaire = true;
                    support::Focaliser(f->Command1);
                    support::Cliquer(f->Command1);
                    return;
                }
                if (support::Continuer(w)) support::AgirSurProchainModal(regler);
            };
            support::AgirSurProchainModal(regler);
            support::Cliquer(poste == 1 ? s->cmdregposte1 : s->cmdregposte2);
            EXPECT_EQ(support::ReponsesEpuisees(), supprimee);
            EXPECT_EQ(formulaire, supprimee);
            support::OublierReponses();
            support::BoitesMessagesVues();
            (poste == 1 ? s->mnusauve1 : s->mnusauve2)->trigger();
            support::OublierReponses();
            EXPECT_EQ(support::BoitesMessagesVues(),
                      supprimee ? QStringList()
                                : QStringList{"Les reglages du poste " + n + " ne peuvent pas etre sauvegardes."});

            EXPECT_EQ(verif::Nombre("SELECT count(*) FROM Reglage"), avant + (supprimee ? 1 : 0));
            EXPECT_EQ(NonNommes(), nonNommes);
            if (supprimee) {
                const int nomme = verif::Nombre("SELECT m.id_reglage FROM Morveline m JOIN Poste p ON "
                                                "p.id = m.id_poste WHERE p.nom = ? AND m.id_protection = ?",
                                                {nomPoste, typePoste});
                EXPECT_GT(nomme, 0);
                EXPECT_GT(verif::Nombre("SELECT count(*) FROM TR WHERE id_key = ?", {nomme}), 20);
            } else {
                EXPECT_EQ(verif::Nombre("SELECT id_reglage FROM Morveline WHERE id = ?", {id}), 0);
            }

            support::QuitterSuperposition(s);
        }
}

INSTANTIATE_TEST_SUITE_P(Modeles, ReglageNeufSuperpose, ::testing::Values(int16_t(3), int16_t(7), int16_t(11), int16_t(12), int16_t(1)));
