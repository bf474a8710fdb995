// Creating a link writes its rows as one whole: a program killed in the middle leaves either the
// whole link (substation, feeder, line record, settings record, association) or nothing of it.
#include "data/listes.h"
#include "data/stockage.h"
#include "shell/frmtitre.h"
#include "etude/etat_ligne.h"
#include "outils.h"
#include "etude/etat.h"
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>
#include <cstdio>
#include "support/etude.h"
#include "support/support.h"
#include <gtest/gtest.h>

static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

const char* const variableDossier = "MORVELINE_DOSSIER_CREATION";

QStringList Incoherences()
{
    QStringList fautes;
    auto compter = [&](const char* quoi, const QString& sql) {
        const int n = verif::Nombre(sql);
        if (n != 0) fautes << QString::number(n) + " " + quoi;
    };
    compter("substation(s) without a feeder",
            "SELECT count(*) FROM Poste p WHERE NOT EXISTS (SELECT 1 FROM Depart d WHERE d.id_poste = p.id)");
    compter("feeder(s) without an association",
            "SELECT count(*) FROM Depart d WHERE NOT EXISTS (SELECT 1 FROM Morveline m WHERE m.id_depart = d.id)");
    compter("association(s) without their line record",
            "SELECT count(*) FROM Morveline m WHERE NOT EXISTS (SELECT 1 FROM Ligne l WHERE l.id = m.id_ligne)");
    compter("association(s) without their settings record",
            "SELECT count(*) FROM Morveline m WHERE NOT EXISTS (SELECT 1 FROM Reglage r WHERE r.id = m.id_reglage)");
    compter("line record(s) of no association",
            "SELECT count(*) FROM Ligne l WHERE NOT EXISTS (SELECT 1 FROM Morveline m WHERE m.id_ligne = l.id)");
    compter("settings record(s) of no association",
            "SELECT count(*) FROM Reglage r WHERE NOT EXISTS (SELECT 1 FROM Morveline m WHERE m.id_reglage = r.id)");
    return fautes;
}

// Opens the 7 SA 511 number 1 of Avoine - Chinon, answering "&Creer" when asked.
void OuvrirAvoineChinon() { support::OuvrirProtection("Avoine", "Chinon", "7 SA 511", 1); }

} // namespace

// Run by the test below as a child process, in its folder: creates links one after the other
// until it is killed, saying each one done.
TEST(CreationInterrompue, Enfant)
{
    const QString dossier = qEnvironmentVariable(variableDossier);
    if (dossier.isEmpty()) GTEST_SKIP() << "run by CreationInterrompue.LaBaseGardeDesLiaisonsEntieres";
    QDir::setCurrent(dossier);
    repertoireDonnees = dossier;
    modeSuperposition = -1; // the protection is named: no model to choose
    nomProtection = "7 SA 511";
    typeProtectionChoisi = 1;
    for (int i = 1;; ++i) {
        nomPoste = QStringLiteral("P%1_%2").arg(QCoreApplication::applicationPid()).arg(i);
        nomDepart = QStringLiteral("D%1").arg(i);
        nomPiquage.clear();
        idNumero = 1;
        codeErreur = 0;
        support::RepondreAuProchainModal("&Creer");
        ChargerDonnees();
        support::OublierReponses();
        std::fputs("liaison\n", stdout);
        std::fflush(stdout);
    }
}

TEST(CreationInterrompue, LaBaseGardeDesLiaisonsEntieres)
{
    QRandomGenerator alea(20261215);
    int liaisons = 0;
    for (int essai = 0; essai < 8; ++essai) {
        QProcess enfant;
        support::DemarrerTestEnfant(enfant, "CreationInterrompue.Enfant", {{variableDossier, support::DossierTest()}});
        ASSERT_TRUE(enfant.waitForStarted(5000));
        // Killed after a few whole links, at a random point of the next one: counted in links
        // rather than in time, so that a loaded machine kills as deep into the work.
        const int attendues = 1 + alea.bounded(3);
        for (int vues = 0; vues < attendues;) {
            if (!enfant.canReadLine()) {
                ASSERT_TRUE(enfant.waitForReadyRead(20000)) << "the child stopped creating links";
                continue;
            }
            if (enfant.readLine().trimmed() == "liaison") ++vues; // not the test runner's own lines
        }
        QThread::msleep(alea.bounded(60));
        enfant.kill();
        enfant.waitForFinished(5000);
        const QStringList fautes = Incoherences();
        EXPECT_EQ(fautes.join("; ").toStdString(), "") << "kill " << essai;
        if (!fautes.isEmpty()) break;
        liaisons = verif::Nombre("SELECT count(*) FROM Morveline");
    }
    EXPECT_GT(liaisons, 8);
}

// Another program holding the file: the start window says so once, soon, and a new link is not
// opened as a study on rows that were never written.
TEST(BaseOccupee, DitUneFoisEtNOuvrePasDEtudeSansLignes)
{
    QSqlDatabase autre = QSqlDatabase::addDatabase("QSQLITE", "autre_programme");
    autre.setDatabaseName(QDir(support::DossierTest()).filePath("bd1.db"));
    ASSERT_TRUE(autre.open());
    QSqlQuery verrou(autre);
    ASSERT_TRUE(verrou.exec("BEGIN EXCLUSIVE"));

    support::BoitesMessagesVues();
    QElapsedTimer chrono;
    chrono.start();
    plateforme::Charger<frmtitre>(); // fills its lists
    RemplirListePostes(plateforme::Charger<frmtitre>()->txtposte);
    EXPECT_LT(chrono.elapsed(), 6000);
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{"La base de données est utilisée par un autre programme."});

    OuvrirAvoineChinon();
    EXPECT_EQ(codeErreur, -1);
    EXPECT_EQ(idLigne, 0);
    EXPECT_EQ(idReglage, 0);
    const QStringList vues = support::BoitesMessagesVues();
    ASSERT_EQ(vues.size(), 1);
    EXPECT_TRUE(vues.first().contains("utilisée par un autre programme")) << vues.first().toStdString();

    verrou.exec("ROLLBACK");
    verrou.finish();
    autre.close();
    EXPECT_EQ(verif::Nombre("SELECT count(*) FROM Poste"), 0);
    plateforme::Decharger<frmtitre>();
}

// Another program holding the base during a save, reading or writing: each attempt waits once,
// briefly, then says that the base is in use; once the base is free the save goes through.
TEST(BaseOccupee, UneSauvegardeAttendPeuEtDitQueLaBaseEstUtilisee)
{
    OuvrirAvoineChinon();
    ASSERT_EQ(codeErreur, 0);
    ASSERT_TRUE(SauverDonnees());

    QSqlDatabase autre = QSqlDatabase::addDatabase("QSQLITE", "autre_programme");
    autre.setDatabaseName(QDir(support::DossierTest()).filePath("bd1.db"));
    ASSERT_TRUE(autre.open());
    for (const char* verrou : {"BEGIN EXCLUSIVE", "BEGIN IMMEDIATE"}) {
        QSqlQuery tenue(autre);
        ASSERT_TRUE(tenue.exec(verrou));
        for (int essai = 0; essai < 2; ++essai) {
            support::BoitesMessagesVues();
            donneesModifiees = -1;
            QElapsedTimer chrono;
            chrono.start();
            EXPECT_FALSE(SauverDonnees()) << verrou;
            EXPECT_LT(chrono.elapsed(), 1000) << verrou << " " << essai;
            const QStringList vues = support::BoitesMessagesVues();
            ASSERT_EQ(vues.size(), 1) << verrou;
            EXPECT_TRUE(vues.first().startsWith("La base de données est utilisée par un autre programme."))
                << vues.first().toStdString();
            EXPECT_FALSE(vues.first().contains("ne peut pas être écrite")) << vues.first().toStdString();
            EXPECT_EQ(donneesModifiees, -1);
        }
        tenue.exec("ROLLBACK");
    }
    autre.close();
    EXPECT_TRUE(SauverDonnees());
    EXPECT_TRUE(support::BoitesMessagesVues().isEmpty());
}

namespace {
// The study both programs open: asked about only the first time.
bool OuvrirEpac3() { return support::OuvrirProtection("Avoine", "Chinon", "EPAC", 3); }

// Another program opens the study, changes its line's voltage and saves it.
void AutreProgrammeSauve(int tension)
{
    support::AutreProgrammeSauve("Avoine", "Chinon", "EPAC", 3, tension);
    EXPECT_EQ(verif::Nombre("SELECT Up FROM Ligne"), tension);
}
} // namespace

// Run by the two-program tests as a child process, in their folder: the other program.
TEST(DeuxProgrammes, Enfant)
{
    if (!support::FaireCommeAutreProgramme()) GTEST_SKIP() << "run by the tests of two programs on one base";
}

// Two programs on one base, each with the study open (no lock held meanwhile: the other saves at
// once): a save that finds the study changed by the other asks before replacing it; "&Annuler"
// keeps the other's save and this program's changes; without another save in between nothing is asked.
TEST(DeuxProgrammes, UneSauvegardeNeRemplaceJamaisSansLeDemanderCelleDUnAutre)
{
    EXPECT_TRUE(OuvrirEpac3());
    ASSERT_EQ(codeErreur, 0);
    ASSERT_TRUE(SauverDonnees());
    EXPECT_FALSE(OuvrirEpac3());
    ASSERT_EQ(codeErreur, 0);

    AutreProgrammeSauve(400);
    tensionPrimaire = 225;
    donneesModifiees = -1;
    texteMessage.clear();
    support::RepondreAuProchainModal("&Annuler");
    EXPECT_FALSE(SauverDonnees());
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(texteMessage, "la protection  EPAC  numero 3  de la liaison Avoine  Chinon   a été modifiée par un autre "
                            "programme depuis son ouverture.\r\n\r\nRemplacer ?");
    EXPECT_EQ(boutonsQuestion[0], "&Remplacer");
    EXPECT_EQ(verif::Nombre("SELECT Up FROM Ligne"), 400);
    EXPECT_EQ(donneesModifiees, -1);
    EXPECT_EQ(tensionPrimaire, 225);

    support::RepondreAuProchainModal("&Remplacer");
    EXPECT_TRUE(SauverDonnees());
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(verif::Nombre("SELECT Up FROM Ligne"), 225);

    // Nothing saved elsewhere since: no question.
    tensionPrimaire = 90;
    support::RepondreAuProchainModal("&Annuler");
    EXPECT_TRUE(SauverDonnees());
    EXPECT_FALSE(support::ReponsesEpuisees());
    support::OublierReponses();
    EXPECT_EQ(verif::Nombre("SELECT Up FROM Ligne"), 90);

    // The other program again: asked again.
    AutreProgrammeSauve(150);
    support::RepondreAuProchainModal("&Annuler");
    EXPECT_FALSE(SauverDonnees());
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(verif::Nombre("SELECT Up FROM Ligne"), 150);
    EXPECT_TRUE(support::BoitesMessagesVues().isEmpty());
}

namespace {
// The rows of each table, to tell that nothing was written.
QString NombresDeLignes()
{
    QStringList n;
    for (const char* table : {"Poste", "Depart", "Piquage", "Ligne", "Morveline", "Reglage", "TR"})
        n << QString::number(verif::Nombre(QString("SELECT count(*) FROM ") + table));
    return n.join(' ');
}
} // namespace

// Two programs on one base: the other deletes the study this one has open. The save says that it
// was deleted: a deleted protection (one of the link's two, or its only one) is written again by
// "&Remplacer", "&Annuler" writes nothing; a study whose link or substation is gone cannot be saved
// there, is not offered to be, and nothing is written.
TEST(DeuxProgrammes, UneEtudeSupprimeeParUnAutreLeDit)
{
    const QString etude = "la protection  EPAC  numero 3  de la liaison Avoine  Chinon  ";
    const QString supprimee = etude + " a été supprimée par un autre programme depuis son ouverture.\r\n\r\nRemplacer ?";
    const QString plusIci = etude + " ne peut plus y être sauvegardée : ";
    struct Cas {
        const char* suppression;
        bool autreProtection;
        QString dit;
    };
    const Cas cas[] = {
        {"protection", true, supprimee},
        {"protection", false, supprimee},
        {"liaison", false, plusIci + "la liaison a été supprimée par un autre programme depuis son ouverture."},
        {"poste", true, plusIci + "le poste Avoine a été supprimé par un autre programme depuis son ouverture."},
    };
    for (const Cas& c : cas) {
        const std::string nom = std::string(c.suppression) + (c.autreProtection ? " of two" : "");
        QSqlDatabase::database("verification").close();
        support::CreerBase(support::DossierTest());
        EXPECT_TRUE(OuvrirEpac3());
        ASSERT_TRUE(SauverDonnees()) << nom;
        if (c.autreProtection) {
            EXPECT_TRUE(support::OuvrirProtection("Avoine", "Chinon", "EPAC", 4));
            ASSERT_TRUE(SauverDonnees()) << nom;
        }
        EXPECT_FALSE(OuvrirEpac3());
        ASSERT_EQ(codeErreur, 0);
        support::AutreProgrammeSupprime("Avoine", "Chinon", "EPAC", 3, c.suppression);
        const QString restees = NombresDeLignes();

        tensionPrimaire = 225;
        donneesModifiees = -1;
        texteMessage.clear();
        support::BoitesMessagesVues();
        support::RepondreAuProchainModal("&Annuler");
        EXPECT_FALSE(SauverDonnees()) << nom;
        EXPECT_EQ(NombresDeLignes(), restees) << nom;
        EXPECT_EQ(donneesModifiees, -1) << nom;
        if (c.dit != supprimee) {
            EXPECT_FALSE(support::ReponsesEpuisees()) << nom << ": asked";
            support::OublierReponses();
            EXPECT_EQ(support::BoitesMessagesVues(), QStringList{c.dit}) << nom;
            continue;
        }
        EXPECT_TRUE(support::ReponsesEpuisees()) << nom;
        EXPECT_EQ(texteMessage, c.dit) << nom;
        EXPECT_EQ(boutonsQuestion[0], "&Remplacer") << nom;
        EXPECT_TRUE(support::BoitesMessagesVues().isEmpty()) << nom;

        support::RepondreAuProchainModal("&Remplacer");
        EXPECT_TRUE(SauverDonnees()) << nom;
        EXPECT_TRUE(support::ReponsesEpuisees()) << nom;
        // Opened again, the study is there as saved.
        tensionPrimaire = 0;
        EXPECT_FALSE(OuvrirEpac3()) << nom << ": offered to be created";
        EXPECT_EQ(tensionPrimaire, 225) << nom;
        EXPECT_GT(verif::Nombre("SELECT count(*) FROM TR WHERE id_key = " + QString::number(idReglage)), 0) << nom;
        EXPECT_TRUE(support::BoitesMessagesVues().isEmpty()) << nom;
    }
}

namespace {
const char* const variableDossierNonSauvee = "MORVELINE_DOSSIER_NON_SAUVEE";
const char* const variableModeleNonSauvee = "MORVELINE_MODELE_NON_SAUVEE";

QStringList Entrees(QComboBox* liste)
{
    QStringList l;
    for (int i = 0; i < liste->count(); ++i) l << liste->itemText(i);
    return l;
}

// The protections the start window lists for Avoine - Chinon, as the user reaches its box.
QStringList ProtectionsListees()
{
    frmtitre* f = plateforme::Charger<frmtitre>();
    f->show();
    support::Taper(f->txtposte, "Avoine");
    support::Taper(f->txtDepart, "Chinon");
    support::Focaliser(f->txtProtection);
    const QStringList l = Entrees(f->txtProtection);
    plateforme::Decharger<frmtitre>();
    QCoreApplication::processEvents();
    return l;
}

// Another program that opens a new protection of that model ("name|code") on Avoine - Chinon.
void LancerNouvelleProtection(QProcess& enfant, const QString& modele)
{
    support::DemarrerTestEnfant(enfant, "ProtectionNonSauvee.Enfant",
                                {{variableDossierNonSauvee, support::DossierTest()}, {variableModeleNonSauvee, modele}});
    ASSERT_TRUE(enfant.waitForStarted(5000));
    ASSERT_TRUE(support::AttendreLigneEnfant(enfant, "ouverte")) << modele.toStdString();
}
} // namespace

// Run by the test below as a child process, in its folder: opens a new protection on Avoine -
// Chinon ("&Creer"), says so, then saves it as number 2 when told to, or waits to be killed.
TEST(ProtectionNonSauvee, Enfant)
{
    const QString dossier = qEnvironmentVariable(variableDossierNonSauvee);
    if (dossier.isEmpty()) GTEST_SKIP() << "run by ProtectionNonSauvee.LaFenetreDeDepartNeListeQueLesProtectionsSauvees";
    QDir::setCurrent(dossier);
    repertoireDonnees = dossier;
    const QStringList modele = qEnvironmentVariable(variableModeleNonSauvee).split('|');
    ASSERT_EQ(modele.size(), 2);
    support::CreerLiaison(modele[0], int16_t(modele[1].toInt()));
    ASSERT_EQ(codeErreur, 0);
    std::fputs("ouverte\n", stdout);
    std::fflush(stdout);
    char ligne[64] = {};
    if (!std::fgets(ligne, sizeof ligne, stdin) || QByteArray(ligne).trimmed() != "sauver") return;
    donneesModifiees = -1;
    support::NumeroPuisOK("2");
    EXPECT_TRUE(SauverDonnees());
    EXPECT_TRUE(support::ReponsesEpuisees());
}

// A protection never saved stays in the base as its program left it, its number-0 association and
// empty settings record, whether that program was killed or is still running. The start window
// lists only the link's saved protections, so that none it lists "n'existe pas", and removes
// nothing of the others: the program still running saves its protection afterwards, and what the
// killed one left stays.
TEST(ProtectionNonSauvee, LaFenetreDeDepartNeListeQueLesProtectionsSauvees)
{
    ASSERT_TRUE(support::OuvrirProtection("Avoine", "Chinon", "EPAC", 1));
    ASSERT_EQ(codeErreur, 0);
    ASSERT_TRUE(SauverDonnees());
    QProcess tuee, ouverte;
    LancerNouvelleProtection(tuee, "PDS|4");
    tuee.kill();
    ASSERT_TRUE(tuee.waitForFinished(5000));
    LancerNouvelleProtection(ouverte, "REL 100|9");
    const QString nonSauvees = "SELECT count(*) FROM Morveline m JOIN Reglage r ON r.id = m.id_reglage "
                               "WHERE m.id_numero = 0 AND m.id_protection = ?";
    ASSERT_EQ(verif::Nombre(nonSauvees, {4}), 1);
    ASSERT_EQ(verif::Nombre(nonSauvees, {9}), 1);

    EXPECT_EQ(ProtectionsListees(), (QStringList{"(Nouvelle Protection)", "EPAC"}));
    // The protection listed opens as it is, without the question.
    frmtitre* f = plateforme::Charger<frmtitre>();
    f->show();
    support::Taper(f->txtposte, "Avoine");
    support::Taper(f->txtDepart, "Chinon");
    support::Choisir(f->txtProtection, "EPAC");
    support::Choisir(f->txtnumero, "1");
    EXPECT_TRUE(support::OuvrirSansQuestion(f));
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(verif::Nombre(nonSauvees, {4}), 1);
    EXPECT_EQ(verif::Nombre(nonSauvees, {9}), 1);

    // The program still running saves its own.
    ouverte.write("sauver\n");
    ASSERT_TRUE(ouverte.waitForFinished(60000));
    EXPECT_EQ(ouverte.exitCode(), 0) << ouverte.readAllStandardOutput().toStdString();
    EXPECT_EQ(verif::Nombre(nonSauvees, {9}), 0);
    EXPECT_EQ(verif::Nombre("SELECT count(*) FROM Morveline WHERE id_protection = 9 AND id_numero = 2"), 1);
    EXPECT_EQ(verif::Nombre(nonSauvees, {4}), 1);
    if (plateforme::EstChargee<frmtitre>()) plateforme::Decharger<frmtitre>();
    EXPECT_EQ(ProtectionsListees(), (QStringList{"(Nouvelle Protection)", "EPAC", "REL 100"}));
}
