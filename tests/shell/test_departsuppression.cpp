// The start window's deletion of a protection the link no longer has, of a new protection, the
// poste A picked from its list, and Escape in the questions, as the user does them.
#include "data/etat.h"
#include "dialogues/frmquery.h"
#include "etude/etat.h"
#include "plateforme/ecran.h"
#include "plateforme/fenetres.h"
#include "shell/demarrage.h"
#include "shell/frmsupprimerposte.h"
#include "shell/frmtitre.h"
#include "support/etude.h"
#include "support/support.h"
#include "../data/outils.h"
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <ostream>

using namespace plateforme;

// The messages a failure shows, readable.
static void PrintTo(const QStringList& l, std::ostream* os) { *os << '"' << l.join("\" | \"").toStdString() << '"'; }
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// "&Supprimer" of the start window, the option the dialog offers looked at, then its OK (the
// deletion confirmed by "&Supprimer"), or its cancel.
struct Proposee {
    bool protectionOfferte = false;
    bool protectionCochee = false;
    bool liaisonCochee = false;
};
Proposee Supprimer(frmtitre* titre, bool confirmer)
{
    Proposee vu;
    support::AgirSurProchainModal([&vu, confirmer](QWidget* w) {
        // From the dialog's own loop, so that the question its OK asks is answered.
        QTimer::singleShot(0, w, [&vu, confirmer, w] {
            auto* s = static_cast<frmSupprimerPoste*>(w);
            vu.protectionOfferte = s->chksupprimerprotection->isEnabled();
            vu.protectionCochee = s->chksupprimerprotection->isChecked();
            vu.liaisonCochee = s->chksupprimerdepart->isChecked();
            // Driven by this answer until its click returns: once the question is answered and
            // before the click's deletion has closed it, no look takes it for an unexpected window.
            const QPointer<QWidget> garde(w);
            w->setProperty("morveline_action_en_cours", true);
            support::Cliquer(confirmer ? s->cmdOK : s->cmdcancel);
            if (garde) garde->setProperty("morveline_action_en_cours", false);
        });
    });
    if (confirmer) support::RepondreAuProchainModal("&Supprimer");
    support::Cliquer(titre->cmdSupprimer);
    EXPECT_TRUE(support::ReponsesEpuisees());
    support::OublierReponses();
    return vu;
}

frmtitre* Choisir(const QString& poste, const QString& depart, const QString& protection, const QString& numero = {})
{
    frmtitre* titre = Charger<frmtitre>();
    support::MontrerPeinte(titre);
    support::Taper(titre->txtposte, poste);
    support::Taper(titre->txtDepart, depart);
    support::Choisir(titre->txtProtection, protection);
    if (!numero.isEmpty()) support::Choisir(titre->txtnumero, numero);
    return titre;
}

} // namespace

// PXLC n° 1 of P5 - D5, saved, then changed by another program after the start window listed it:
// the number moved, or the association's feeder id made one that names no row. Deleting it deletes
// nothing, says so, and keeps the selection.
TEST(SuppressionDepuisLeDepart, UneProtectionQueLaLiaisonNAPlusNeSupprimeRienEtLeDit)
{
    support::ModelesCommeAuDemarrage();
    support::EnregistrerEtudeSaisie("PXLC", 5, "P5", "D5");
    support::FermerLesModauxImprevus();
    const QVariant depart = verif::Valeur("SELECT id_depart FROM Morveline");
    const int lignes = verif::Nombre("SELECT count(*) FROM Morveline");
    const int reglages = verif::Nombre("SELECT count(*) FROM Reglage");
    const char* const changements[] = {"id_numero = 2", "id_depart = 'abc'", "id_depart = -1", "id_depart = 9e15",
                                       "id_depart = NULL", "id_depart = 1.5", "id_depart = 2147483648"};
    for (const char* changement : changements) {
        frmtitre* titre = Choisir("P5", "D5", "PXLC", "1");
        ASSERT_TRUE(verif::Executer(QString("UPDATE Morveline SET ") + changement));
        support::BoitesMessagesVues();
        const Proposee vu = Supprimer(titre, true);
        EXPECT_TRUE(vu.protectionOfferte && vu.protectionCochee);
        EXPECT_EQ(support::BoitesMessagesVues(),
                  QStringList{QString::fromUtf8("La suppression n'a pas été faite : la liaison P5 - D5 n'a pas de "
                                                "protection PXLC numéro 1.")})
            << changement;
        EXPECT_EQ(titre->txtProtection->currentText(), "PXLC") << changement;
        EXPECT_EQ(titre->txtnumero->currentText(), "1") << changement;
        EXPECT_EQ(verif::Nombre("SELECT count(*) FROM Morveline"), lignes) << changement;
        EXPECT_EQ(verif::Nombre("SELECT count(*) FROM Reglage"), reglages) << changement;
        ASSERT_TRUE(verif::Executer("UPDATE Morveline SET id_numero = 1, id_depart = ?", {depart}));
        Decharger<frmtitre>();
        PatienterEvenements();
    }
    // Put back, it is deleted.
    frmtitre* titre = Choisir("P5", "D5", "PXLC", "1");
    Supprimer(titre, true);
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
    EXPECT_EQ(verif::Nombre("SELECT count(*) FROM Morveline WHERE id_protection = 5"), 0);
}

// "(Nouvelle Protection)" shown: the dialog offers no protection to delete, the link's deletion
// is the one chosen.
TEST(SuppressionDepuisLeDepart, UneNouvelleProtectionNEstPasProposee)
{
    support::ModelesCommeAuDemarrage();
    support::EnregistrerEtudeSaisie("PXLC", 5, "SAUCATS", "PAPETERIE");
    support::FermerLesModauxImprevus();
    support::BoitesMessagesVues();
    frmtitre* titre = Choisir("SAUCATS", "PAPETERIE", "(Nouvelle Protection)");
    ASSERT_TRUE(titre->cmdSupprimer->isEnabled());
    const Proposee vu = Supprimer(titre, false);
    EXPECT_FALSE(vu.protectionOfferte);
    EXPECT_FALSE(vu.protectionCochee);
    EXPECT_TRUE(vu.liaisonCochee);
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
    EXPECT_EQ(verif::Nombre("SELECT count(*) FROM Morveline WHERE id_protection = 5"), 1);
}

// CESTAS - LAPOUYADE PXLN n° 1 chosen, then poste A changed by its list with the arrow key: the
// feeder, protection and number boxes are emptied at once, and "&Ouvrir" waits for them.
TEST(SuppressionDepuisLeDepart, UnPosteAChoisiDansSaListeVideLesBoitesQuiEnDependent)
{
    support::ModelesCommeAuDemarrage();
    support::EnregistrerEtudeSaisie("PXLN", 7, "CESTAS", "LAPOUYADE");
    support::EnregistrerEtudeSaisie("EPAC", 2, "P2", "D2");
    support::FermerLesModauxImprevus();
    support::BoitesMessagesVues();
    frmtitre* titre = Choisir("CESTAS", "LAPOUYADE", "PXLN", "1");
    support::Focaliser(titre->txtposte);
    ASSERT_EQ(titre->txtposte->currentIndex(), titre->txtposte->findText("CESTAS"));
    support::Touche(titre->txtposte, Qt::Key_Down, Qt::NoModifier, QString());
    ASSERT_EQ(titre->txtposte->currentText(), "P2");
    EXPECT_EQ(titre->txtDepart->currentText(), "");
    EXPECT_EQ(titre->txtProtection->currentText(), "");
    EXPECT_FALSE(titre->txtnumero->isVisibleTo(titre));
    EXPECT_FALSE(titre->cmdOK->isEnabled());
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
}

// Escape in a question answers "&Annuler" where it has one (the save question of "Changer...",
// "Creer ?"); a question without it stays until a button is clicked.
TEST(BoiteQuestion, EchapEstAnnuler)
{
    struct Cas {
        QStringList boutons;
        int reponse; // -1: stays open
    };
    const Cas cas[] = {{{"&Oui", "&Annuler", "&Non"}, 1}, {{"&Creer", "&Annuler", ""}, 1}, {{"&Oui", "", ""}, -1}};
    for (const Cas& c : cas) {
        boutonsQuestion = {c.boutons[0], c.boutons[1], c.boutons[2]};
        reponseQuestion = -1;
        bool ouverte = false;
        support::AgirSurProchainModal([&ouverte](QWidget* w) {
            auto* q = static_cast<frmQuery*>(w);
            support::AttendreActivation(q);
            support::Touche(q->Command1[0], Qt::Key_Escape, Qt::NoModifier, QString());
            ouverte = EstChargee<frmQuery>() && q->isVisible();
            if (ouverte) support::Cliquer(q->Command1[0]);
        });
        AfficherModal<frmQuery>();
        EXPECT_EQ(ouverte, c.reponse == -1) << c.boutons.join(",").toStdString();
        EXPECT_EQ(reponseQuestion, c.reponse == -1 ? 0 : c.reponse) << c.boutons.join(",").toStdString();
    }
    // The save question itself: Escape keeps the study open.
    donneesModifiees = -1;
    support::AgirSurProchainModal([](QWidget* w) {
        auto* q = static_cast<frmQuery*>(w);
        support::AttendreActivation(q);
        support::Touche(q->Command1[0], Qt::Key_Escape, Qt::NoModifier, QString());
        // Still open: the user gives up with "&Non", which leaves the study.
        if (EstChargee<frmQuery>() && q->isVisible()) support::Cliquer(q->Command1[2]);
    });
    EXPECT_TRUE(DemanderSauvegarde());
    EXPECT_EQ(reponseQuestion, 1);
    donneesModifiees = 0;
}
