// Another program holding the base with an exclusive lock, as a program in the middle of its commit
// holds it, while the user opens a study, superposes two postes, creates or deletes from the start
// window: what is said, what is asked, what the window keeps, and the same click once the base is
// free.
#include "data/etat.h"
#include "data/frmchoixprotection.h"
#include "etude/etat.h"
#include "etude/etat_superposition.h"
#include "plateforme/ecran.h"
#include "plateforme/fenetres.h"
#include "shell/demarrage.h"
#include "shell/frmdemarre.h"
#include "shell/frmsupprimerposte.h"
#include "shell/frmtitre.h"
#include "superposition/frmsuperposer.h"
#include "support/etude.h"
#include "support/support.h"
#include "../data/outils.h"
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>
#include <ostream>
#include <memory>
#include <utility>

using namespace plateforme;

// The messages a failure shows, readable.
static void PrintTo(const QStringList& l, std::ostream* os) { *os << '"' << l.join("\" | \"").toStdString() << '"'; }
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

const QString occupee = QStringLiteral("La base de données est utilisée par un autre programme.");
const QString nonOuverte = occupee + QStringLiteral("\nL'étude n'a pas été ouverte.");

// The sqlite3 shell, another process, holding the test's base in an exclusive transaction from its
// construction until Laisser() (or its end); each step waits until the shell has answered it.
class AutreProgrammeTenant {
public:
    AutreProgrammeTenant()
    {
        shell.setProcessChannelMode(QProcess::MergedChannels);
        shell.start("sqlite3", {"-batch", QDir(support::DossierTest()).filePath("bd1.db")});
        EXPECT_TRUE(shell.waitForStarted(10000)) << "sqlite3";
        tenue = Envoyer(".timeout 5000\nBEGIN EXCLUSIVE;\nSELECT 'tenue';\n", "tenue");
    }
    ~AutreProgrammeTenant()
    {
        Laisser();
        shell.closeWriteChannel();
        if (!shell.waitForFinished(10000)) {
            shell.kill();
            shell.waitForFinished(10000);
        }
    }
    void Laisser()
    {
        if (std::exchange(tenue, false)) Envoyer("ROLLBACK;\nSELECT 'libre';\n", "libre");
    }

private:
    bool Envoyer(const char* commandes, const QByteArray& reponse)
    {
        shell.write(commandes);
        QByteArray lu;
        while (!lu.contains(reponse) && shell.state() == QProcess::Running && shell.waitForReadyRead(30000))
            lu += shell.readAll();
        EXPECT_TRUE(lu.contains(reponse)) << lu.toStdString();
        return lu.contains(reponse);
    }
    QProcess shell;
    bool tenue = false;
};

QStringList Entrees(QComboBox* liste)
{
    QStringList l;
    for (int i = 0; i < liste->count(); ++i) l << liste->itemText(i);
    return l;
}

// The boxes of the start window as the user sees them: each text, then the list under it.
QString Selection(frmtitre* t, bool superpose)
{
    QStringList vu;
    QList<QComboBox*> boites{t->txtposte, t->txtDepart, t->txtProtection, t->txtnumero};
    if (superpose) boites << QList<QComboBox*>{t->txtposte2, t->txtdepart2, t->txtprotection2, t->txtnumero2};
    for (QComboBox* b : boites) vu << b->currentText() + " [" + Entrees(b).join(",") + "]";
    return vu.join(" | ");
}

int Associations() { return verif::Nombre("SELECT count(*) FROM Morveline"); }

class BaseTenueParUnAutreProgramme : public ::testing::Test {
protected:
    void SetUp() override
    {
        support::ModelesCommeAuDemarrage();
        // EPAC n° 1 of P2 - D2 and PXLC n° 1 of D2 - P2, saved by this program.
        support::EnregistrerEtudeSaisie("EPAC", 2, "P2", "D2");
        support::EnregistrerEtudeSaisie("PXLC", 5, "D2", "P2");
        // A question that comes is closed as unexpected, its text noted among the messages.
        support::FermerLesModauxImprevus();
        support::BoitesMessagesVues();
    }
};

} // namespace

// A stored study, then the same as poste 1 of a superposition with a stored poste 2: "&Ouvrir"
// clicked while the other program holds the base says so, asks nothing, writes nothing and leaves
// the selection and its lists as they were, also as the focus goes through the boxes; once the
// base is let go the same click opens it.
TEST_F(BaseTenueParUnAutreProgramme, LaFenetreDeDepartLeDitGardeSaSelectionEtOuvreUneFoisLaBaseLibre)
{
    const int associations = Associations();
    for (const bool superpose : {false, true}) {
        choixValide = 0;
        frmtitre* titre = Charger<frmtitre>();
        support::MontrerPeinte(titre);
        if (superpose) support::Cliquer(titre->chksuperposer);
        support::Taper(titre->txtposte, "P2");
        support::Taper(titre->txtDepart, "D2");
        support::Choisir(titre->txtProtection, "EPAC");
        support::Choisir(titre->txtnumero, "1");
        if (superpose) {
            support::Cliquer(titre->TitreOnglet[1]);
            support::Taper(titre->txtposte2, "D2");
            support::Taper(titre->txtdepart2, "P2");
            support::Choisir(titre->txtprotection2, "PXLC");
            support::Choisir(titre->txtnumero2, "1");
        }
        support::Focaliser(titre->cmdOK);
        const QString choisie = Selection(titre, superpose);
        support::BoitesMessagesVues();
        {
            AutreProgrammeTenant autre;
            for (int clic = 1; clic <= 2; ++clic) {
                support::Cliquer(titre->cmdOK);
                ASSERT_TRUE(EstChargee<frmtitre>()) << superpose;
                EXPECT_EQ(support::BoitesMessagesVues(), QStringList{superpose ? "Poste 1 : " + nonOuverte : nonOuverte})
                    << superpose << " clic " << clic;
                EXPECT_EQ(Selection(titre, superpose).toStdString(), choisie.toStdString()) << superpose;
                EXPECT_TRUE(titre->cmdOK->isEnabled());
                EXPECT_TRUE(superpose || titre->cmdSupprimer->isEnabled());
                EXPECT_NE(choixValide, -1);
            }
            // The focus through the boxes: each list, not read again, keeps its names; the base
            // held is said once.
            if (!superpose) {
                for (QWidget* boite : {static_cast<QWidget*>(titre->txtposte), static_cast<QWidget*>(titre->txtDepart),
                                       static_cast<QWidget*>(titre->txtnumero), static_cast<QWidget*>(titre->cmdOK)})
                    support::Focaliser(boite);
                EXPECT_EQ(support::BoitesMessagesVues(), QStringList{occupee});
                EXPECT_EQ(Selection(titre, superpose).toStdString(), choisie.toStdString());
                EXPECT_TRUE(titre->cmdSupprimer->isEnabled());
            }
        }
        EXPECT_EQ(Associations(), associations);
        support::Cliquer(titre->cmdOK);
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList{}) << superpose;
        EXPECT_EQ(codeErreur, 0);
        EXPECT_EQ(choixValide, -1);
        EXPECT_FALSE(EstChargee<frmtitre>());
        EXPECT_EQ(typeProtection, 2);
        EXPECT_EQ(idNumero1, 1);
        EXPECT_EQ(modeSuperposition, superpose ? -1 : 0);
        if (superpose) {
            EXPECT_EQ(nomProtection2, "PXLC");
            EXPECT_EQ(idNumero2, 1);
        }
        EXPECT_EQ(Associations(), associations);
        DechargerFenetresDeLEtude();
        modeSuperposition = 0;
        PatienterEvenements();
    }
}

// The superposition window opened while the other program holds the base: each poste is said
// held, neither drawn nor saved, and nothing is asked.
TEST_F(BaseTenueParUnAutreProgramme, LaSuperpositionDitChaquePosteTenu)
{
    frmsuperposer* s = nullptr;
    {
        std::unique_ptr<AutreProgrammeTenant> autre;
        s = support::SuperposerDepuisLeDepart("P2", "D2", "EPAC", "D2", "P2", "PXLC",
                                              [&autre] { autre = std::make_unique<AutreProgrammeTenant>(); });
        // The start window could not read poste 1 either: it stays, said.
        ASSERT_EQ(s, nullptr);
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList{"Poste 1 : " + nonOuverte});
        ASSERT_TRUE(EstChargee<frmtitre>());
        frmtitre* titre = Charger<frmtitre>();
        autre->Laisser();
        support::Cliquer(titre->cmdOK);
        ASSERT_EQ(codeErreur, 0);
        ASSERT_EQ(choixValide, -1);
        // Held again before the superposition window reads its postes.
        autre = std::make_unique<AutreProgrammeTenant>();
        PreparerSuperposition();
        s = Charger<frmsuperposer>();
        s->show();
        QApplication::processEvents();
        const QString sansTrace = QString::fromUtf8("\nSa protection ne sera ni tracée ni sauvegardée.");
        EXPECT_EQ(support::BoitesMessagesVues(),
                  (QStringList{"Poste 1 : " + occupee + sansTrace, "Poste 2 : " + occupee + sansTrace}));
        EXPECT_FALSE(s->posteCharge[1]);
        EXPECT_FALSE(s->posteCharge[2]);
    }
    support::QuitterSuperposition(s);
}

// A new protection on a stored link, and on a new link: "&Ouvrir" while the base is held asks
// neither the model nor "Creer ?" and creates nothing; once free, the same click asks both and
// creates it.
TEST_F(BaseTenueParUnAutreProgramme, UneCreationNeDemandeRienTantQueLaBaseEstTenue)
{
    struct Cas {
        const char* poste;
        const char* depart;
    };
    for (const Cas& c : {Cas{"P2", "D2"}, Cas{"P7", "D7"}}) {
        frmtitre* titre = Charger<frmtitre>();
        support::MontrerPeinte(titre);
        support::Taper(titre->txtposte, c.poste);
        support::Taper(titre->txtDepart, c.depart);
        support::Choisir(titre->txtProtection, "(Nouvelle Protection)");
        support::Focaliser(titre->cmdOK);
        support::BoitesMessagesVues();
        const int associations = Associations();
        {
            AutreProgrammeTenant autre;
            support::Cliquer(titre->cmdOK);
            EXPECT_EQ(support::BoitesMessagesVues(), QStringList{nonOuverte}) << c.poste;
            ASSERT_TRUE(EstChargee<frmtitre>());
            EXPECT_EQ(titre->txtProtection->currentText(), "(Nouvelle Protection)");
        }
        EXPECT_EQ(Associations(), associations);
        support::AgirSurProchainModal([](QWidget* w) {
            auto* choix = qobject_cast<frmChoixProtection*>(w);
            ASSERT_NE(choix, nullptr) << w->metaObject()->className();
            // From the dialog's own loop, so that "Creer ?", which its OK brings, is answered.
            QTimer::singleShot(0, choix, [choix] {
                support::CliquerOption(choix->Option3D1[1]);
                support::Cliquer(choix->Command1);
            });
        });
        support::RepondreAuProchainModal("&Creer");
        support::Cliquer(titre->cmdOK);
        EXPECT_TRUE(support::ReponsesEpuisees()) << c.poste;
        support::OublierReponses();
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList{}) << c.poste;
        EXPECT_EQ(codeErreur, 0);
        EXPECT_EQ(typeProtection, 1);
        EXPECT_EQ(Associations(), associations + 1);
        DechargerFenetresDeLEtude();
        PatienterEvenements();
    }
}

// "Changer..." of a study while the other program holds the base: the start window comes back with
// the link's names, says the base held once and cannot open a protection it could not list (no
// "Creer ?"); once the base is free the protection chosen again opens.
TEST_F(BaseTenueParUnAutreProgramme, ChangerRevientSansRienDemander)
{
    support::OuvrirDepuisLeDepart("P2", "D2", "EPAC");
    ASSERT_EQ(codeErreur, 0);
    frmDemarre* etude = support::MontrerEtude();
    support::BoitesMessagesVues();
    frmtitre* titre = nullptr;
    {
        AutreProgrammeTenant autre;
        support::Changer(etude); // its save question, if any, answered "&Non"
        // The study loop shows the start window again.
        titre = Charger<frmtitre>();
        support::MontrerPeinte(titre);
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList{occupee});
        EXPECT_EQ(titre->txtposte->currentText(), "P2");
        EXPECT_EQ(titre->txtDepart->currentText(), "D2");
        EXPECT_FALSE(titre->cmdOK->isEnabled());
    }
    support::Choisir(titre->txtProtection, "EPAC");
    support::Choisir(titre->txtnumero, "1");
    support::Cliquer(titre->cmdOK);
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(choixValide, -1);
    EXPECT_EQ(typeProtection, 2);
    DechargerFenetresDeLEtude();
}

// The start window's "&Supprimer" while the other program holds the base, for the protection, the
// link and the poste A chosen in the deletion dialog and confirmed: the deletion says the base held,
// asks nothing more, deletes nothing and keeps the selection; once the base is free the same steps
// delete it.
TEST_F(BaseTenueParUnAutreProgramme, UneSuppressionNeSupprimeRienEtLeDit)
{
    support::EnregistrerEtudeSaisie("EPAC", 2, "P4", "D4");
    support::BoitesMessagesVues();
    struct Cas {
        const char* quoi;
        const char* poste;
        const char* depart;
        const char* protection;
        QRadioButton* frmSupprimerPoste::*option;
        const char* compte; // what the deletion done removes
    };
    const Cas cas[] = {
        {"protection", "P2", "D2", "EPAC", &frmSupprimerPoste::chksupprimerprotection,
         "SELECT count(*) FROM Morveline WHERE id_protection = 2 AND id_poste = (SELECT id FROM Poste WHERE nom = 'P2')"},
        {"liaison", "D2", "P2", "PXLC", &frmSupprimerPoste::chksupprimerdepart,
         "SELECT count(*) FROM Morveline WHERE id_poste = (SELECT id FROM Poste WHERE nom = 'D2')"},
        {"poste A", "P4", "D4", "EPAC", &frmSupprimerPoste::chksupprimerposte, "SELECT count(*) FROM Poste WHERE nom = 'P4'"},
    };
    const QString nonFaite = QString::fromUtf8("La suppression n'a pas été faite : la base de données est utilisée par un autre programme.");
    // "&Supprimer" of the start window, the option clicked in the dialog, its OK, "&Supprimer" to the
    // question; false when the dialog did not come.
    auto supprimer = [](frmtitre* titre, QRadioButton* frmSupprimerPoste::*option) {
        bool vue = false;
        support::AgirSurProchainModal([&vue, option](QWidget* w) {
            auto* s = qobject_cast<frmSupprimerPoste*>(w);
            ASSERT_NE(s, nullptr) << w->metaObject()->className();
            vue = true;
            // From the dialog's own loop, so that the question its OK asks is answered.
            QTimer::singleShot(0, s, [s, option] {
                support::CliquerOption(s->*option);
                support::Cliquer(s->cmdOK);
            });
        });
        support::RepondreAuProchainModal("&Supprimer");
        support::Cliquer(titre->cmdSupprimer);
        EXPECT_TRUE(support::ReponsesEpuisees());
        support::OublierReponses();
        return vue;
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        frmtitre* titre = Charger<frmtitre>();
        support::MontrerPeinte(titre);
        support::Taper(titre->txtposte, c.poste);
        support::Taper(titre->txtDepart, c.depart);
        support::Choisir(titre->txtProtection, c.protection);
        support::Choisir(titre->txtnumero, "1");
        support::Focaliser(titre->cmdOK);
        const QString choisie = Selection(titre, false);
        const int associations = Associations();
        const int avant = verif::Nombre(c.compte);
        ASSERT_GT(avant, 0);
        support::BoitesMessagesVues();
        {
            AutreProgrammeTenant autre;
            ASSERT_TRUE(supprimer(titre, c.option));
            EXPECT_EQ(support::BoitesMessagesVues(), QStringList{nonFaite});
            ASSERT_TRUE(EstChargee<frmtitre>());
            EXPECT_FALSE(EstChargee<frmSupprimerPoste>());
            EXPECT_EQ(Selection(titre, false).toStdString(), choisie.toStdString());
            EXPECT_TRUE(titre->cmdSupprimer->isEnabled());
            EXPECT_TRUE(titre->cmdOK->isEnabled());
        }
        EXPECT_EQ(Associations(), associations);
        EXPECT_EQ(verif::Nombre(c.compte), avant);
        ASSERT_TRUE(supprimer(titre, c.option));
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
        EXPECT_EQ(verif::Nombre(c.compte), 0);
        Decharger<frmtitre>();
        PatienterEvenements();
    }
}
