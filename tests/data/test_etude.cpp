// A study's life in the database: opened, created after "Creer ?", saved under a number,
// reopened, deleted; and what must never happen to the stored data on the way.
#include "data/stockage.h"
#include "etude/etat_ligne.h"
#include "outils.h"
#include "etude/etat.h"
#include "etude/etat_demarre.h"
#include "data/frmchoixprotection.h"
#include "data/frmnumero.h"
#include "relays/7sa511/etat.h"
#include <QFile>
#include <cmath>
#include <functional>
#include <memory>
#include <limits>
#include <gtest/gtest.h>

namespace {

void Selectionner(const QString& poste, const QString& depart, const QString& piquage, const QString& protection,
                  int16_t numero)
{
    nomPoste = poste;
    nomDepart = depart;
    nomPiquage = piquage;
    nomProtection = protection;
    idNumero = numero;
    codeErreur = 0;
}

// Opens the selection, answering "&Creer" when asked.
void Ouvrir()
{
    support::RepondreAuProchainModal("&Creer");
    ChargerDonnees();
    support::OublierReponses();
}

// The number request, then the number window with that number confirmed (or cancelled).
void RepondreNumero(const QString& numero, bool confirmer = true)
{
    support::RepondreAuProchainModal("OK");
    support::AgirSurProchainModal([numero, confirmer](QWidget* w) {
        auto* f = qobject_cast<frmnumero*>(w);
        ASSERT_NE(f, nullptr);
        f->txtnumero->setText(numero);
        f->Command1->click();
        (confirmer ? f->Command3 : f->Command2)->click();
    });
}

int Lignes(const char* table) { return verif::Nombre(QStringLiteral("SELECT count(*) FROM ") + table); }

// What the opening says of a saved protection whose value list holds no value.
const QString sansValeur = "Réglages manquants : aucun réglage de la protection n'est enregistré ; elle est ouverte comme "
                           "une nouvelle protection.\nLe courant secondaire des TC, enregistré avec ses réglages, est "
                           "perdu avec eux : rien n'est proposé ni sauvegardé avant qu'il soit confirmé par les Options "
                           "Réseau (onglet TC et TT).";

} // namespace

TEST(Etude, UneLiaisonNeuveCreeeSauveeSousLeNumero2RouverteEtSupprimee)
{
    Selectionner("Avoine", "Chinon", "", "EPAC", 0);
    support::RepondreAuProchainModal("&Creer");
    ChargerDonnees();
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(titreMessage, "MORVELINE : attention !");
    EXPECT_EQ(texteMessage, "la protection  EPAC  numero 0  de la liaison Avoine  Chinon   n'existe pas.\r\n\r\nCreer ?");
    EXPECT_EQ(Lignes("Poste"), 1);
    EXPECT_EQ(Lignes("Depart"), 1);
    EXPECT_EQ(Lignes("Ligne"), 1);
    EXPECT_EQ(Lignes("Reglage"), 1);
    EXPECT_EQ(verif::Nombre("SELECT count(*) FROM Morveline WHERE id_numero = 0 AND id_protection = 2 AND id_ligne = 1 "
                            "AND id_reglage = 1 AND id_piquage = 0"),
              1);
    EXPECT_EQ(nouvelleLiaison, -1);
    EXPECT_EQ(tensionPrimaire, 63);

    tensionPrimaire = 225;
    modeReport = 2;
    donneesModifiees = -1;
    RepondreNumero("2");
    EXPECT_TRUE(SauverDonnees());
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(donneesModifiees, 0);
    EXPECT_EQ(idNumero, 2); // kept: the next save does not ask again
    EXPECT_EQ(verif::Nombre("SELECT Up FROM Ligne WHERE id = 1"), 225);
    EXPECT_EQ(verif::Nombre("SELECT count(*) FROM Morveline"), 1);
    EXPECT_EQ(verif::Nombre("SELECT id_numero FROM Morveline"), 2);
    const int reglage = verif::Nombre("SELECT id_reglage FROM Morveline");
    EXPECT_EQ(idReglage, reglage);
    EXPECT_EQ(verif::Nombre("SELECT TypeReportCharge FROM Reglage WHERE id = ?", {reglage}), 2);
    EXPECT_EQ(Lignes("Reglage"), 1); // the number-0 settings record went with its association
    EXPECT_EQ(LireIni("Postes", "id_numero"), "2");

    // A second save asks nothing and adds nothing.
    ASSERT_TRUE(SauverDonnees());
    EXPECT_EQ(Lignes("Morveline"), 1);
    EXPECT_EQ(Lignes("Reglage"), 1);

    Selectionner("AVOINE", "chinon", "", "epac", 2);
    tensionPrimaire = 0;
    ChargerDonnees(); // no question: nothing queued
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(idReglage, reglage);
    EXPECT_EQ(tensionPrimaire, 225);
    EXPECT_EQ(modeReport, 2);
    EXPECT_EQ(nouvelleLiaison, 0);
    EXPECT_EQ(Lignes("Poste"), 1);

    SupprimerProtection();
    EXPECT_EQ(Lignes("Reglage"), 0);
    EXPECT_EQ(Lignes("TR"), 0);
    // The link keeps its line record; no association names a deleted settings record.
    EXPECT_EQ(verif::Nombre("SELECT count(*) FROM Morveline m WHERE m.id_reglage <> 0 AND NOT EXISTS "
                            "(SELECT 1 FROM Reglage r WHERE r.id = m.id_reglage)"),
              0);
    EXPECT_EQ(verif::Nombre("SELECT id_ligne FROM Morveline"), 1);

    SupprimerDepart();
    EXPECT_EQ(Lignes("Morveline"), 0);
    EXPECT_EQ(Lignes("Depart"), 0);
    EXPECT_EQ(Lignes("Ligne"), 0);
    SupprimerPoste();
    EXPECT_EQ(Lignes("Poste"), 0);
    EXPECT_TRUE(support::BoitesMessagesVues().isEmpty());
}

TEST(Etude, AnnulerLaCreationNEcritRien)
{
    Selectionner("Avoine", "Chinon", "", "EPAC", 1);
    support::RepondreAuProchainModal("&Annuler");
    ChargerDonnees();
    EXPECT_EQ(codeErreur, -1);
    for (const char* t : {"Poste", "Depart", "Ligne", "Reglage", "Morveline"}) EXPECT_EQ(Lignes(t), 0) << t;
}

TEST(Etude, AnnulerLeNumeroAnnuleLaSauvegarde)
{
    Selectionner("Avoine", "Chinon", "", "EPAC", 0);
    Ouvrir();
    tensionPrimaire = 400;
    donneesModifiees = -1;
    RepondreNumero("2", false);
    EXPECT_FALSE(SauverDonnees());
    EXPECT_EQ(donneesModifiees, -1);
    EXPECT_EQ(idNumero, 0);
    EXPECT_EQ(verif::Nombre("SELECT Up FROM Ligne"), 63);
    EXPECT_EQ(verif::Nombre("SELECT count(*) FROM Morveline WHERE id_numero = 0"), 1);
    EXPECT_EQ(Lignes("Reglage"), 1);
    EXPECT_TRUE(support::BoitesMessagesVues().isEmpty()); // the user's choice, not a failure
}

TEST(Etude, UneSauvegardeQuiEchoueEnRouteLaisseLaBaseCommeElleEtait)
{
    Selectionner("Avoine", "Chinon", "", "EPAC", 3);
    Ouvrir();
    ASSERT_EQ(codeErreur, 0);
    verif::Executer("CREATE TRIGGER refus BEFORE UPDATE ON Reglage BEGIN SELECT RAISE(ABORT, 'refus'); END");
    nomDepart = "Chinon 2";
    tensionPrimaire = 400;
    donneesModifiees = -1;
    EXPECT_FALSE(SauverDonnees());
    EXPECT_EQ(donneesModifiees, -1);
    EXPECT_EQ(verif::Nombre("SELECT Up FROM Ligne"), 63);
    EXPECT_EQ(verif::Valeur("SELECT nom FROM Depart").toString(), "Chinon");
    EXPECT_EQ(support::BoitesMessagesVues().size(), 1);

    verif::Executer("DROP TRIGGER refus");
    EXPECT_TRUE(SauverDonnees());
    EXPECT_EQ(verif::Nombre("SELECT Up FROM Ligne"), 400);
    EXPECT_EQ(verif::Valeur("SELECT nom FROM Depart").toString(), "Chinon 2");
}

TEST(Etude, SansBaseLaSauvegardeNeDitPasQuElleAReussi)
{
    Selectionner("Avoine", "Chinon", "", "EPAC", 3);
    Ouvrir();
    QFile::remove(support::DossierTest() + "/bd1.db");
    donneesModifiees = -1;
    EXPECT_FALSE(SauverDonnees());
    EXPECT_EQ(donneesModifiees, -1);
    EXPECT_EQ(support::BoitesMessagesVues().size(), 1);
}

// An association whose line record is gone: the reopened study gets a new one and saves again.
TEST(Etude, UneLigneDisparueEstRecreeeAuChargement)
{
    Selectionner("Avoine", "Chinon", "", "EPAC", 3);
    Ouvrir();
    ASSERT_EQ(codeErreur, 0);
    tensionPrimaire = 400;
    ASSERT_TRUE(SauverDonnees());
    verif::Executer("DELETE FROM Ligne");

    Selectionner("Avoine", "Chinon", "", "EPAC", 3);
    nouvelleLiaison = 0;
    ChargerDonnees(); // no question: the association is there
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(nouvelleLiaison, -1); // its line data are asked for again, as for a new link
    EXPECT_EQ(Lignes("Ligne"), 1);
    EXPECT_EQ(verif::Nombre("SELECT count(*) FROM Morveline m JOIN Ligne l ON l.id = m.id_ligne"), 1);

    tensionPrimaire = 225;
    donneesModifiees = -1;
    support::BoitesMessagesVues();
    EXPECT_TRUE(SauverDonnees());
    EXPECT_TRUE(support::BoitesMessagesVues().isEmpty());
    EXPECT_EQ(verif::Nombre("SELECT l.Up FROM Morveline m JOIN Ligne l ON l.id = m.id_ligne"), 225);
}

TEST(Etude, UneLiaisonADeuxBoutsNeTouchePasCelleATroisBoutsDuMemeDepart)
{
    Selectionner("Avoine", "Chinon", "Bourgueil", "EPAC", 1);
    Ouvrir();
    const int32_t reglageTrois = idReglage, ligneTrois = idLigne;
    Selectionner("Avoine", "Chinon", "", "EPAC", 1);
    Ouvrir();
    EXPECT_NE(idReglage, reglageTrois);
    EXPECT_NE(idLigne, ligneTrois);
    EXPECT_EQ(Lignes("Morveline"), 2);

    tensionPrimaire = 90;
    ASSERT_TRUE(SauverDonnees());
    EXPECT_EQ(verif::Nombre("SELECT Up FROM Ligne WHERE id = ?", {ligneTrois}), 63);

    SupprimerDepart();
    EXPECT_EQ(verif::Nombre("SELECT count(*) FROM Morveline WHERE id_reglage = ?", {reglageTrois}), 1);
    EXPECT_EQ(Lignes("Depart"), 1); // still used by the three-ended link
    EXPECT_EQ(verif::Nombre("SELECT count(*) FROM Ligne WHERE id = ?", {ligneTrois}), 1);

    Selectionner("Avoine", "Chinon", "Bourgueil", "EPAC", 1);
    ChargerDonnees();
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(idReglage, reglageTrois);
}

TEST(Etude, UneNouvelleProtectionSurUneLiaisonPartageSaLigne)
{
    Selectionner("Avoine", "Chinon", "", "EPAC", 1);
    Ouvrir();
    const int32_t ligne = idLigne;
    Selectionner("Avoine", "Chinon", "", "RXAP", 2);
    Ouvrir();
    EXPECT_EQ(idLigne, ligne);
    EXPECT_EQ(Lignes("Ligne"), 1);
    EXPECT_EQ(Lignes("Morveline"), 2);
    EXPECT_EQ(Lignes("Reglage"), 2);
    SupprimerProtection();
    EXPECT_EQ(Lignes("Morveline"), 1);
    EXPECT_EQ(Lignes("Reglage"), 1);
}

TEST(Etude, ApostrophesEtAccentsPartout)
{
    const QString poste = QString::fromUtf8("Saint-Jean-d'Angély"), depart = QString::fromUtf8("L'Isle-d'Abeau \"Nord\"");
    Selectionner(poste, depart, QString::fromUtf8("Écully"), "EPAC", 4);
    Ouvrir();
    ASSERT_EQ(codeErreur, 0);
    ASSERT_TRUE(SauverDonnees());
    EXPECT_EQ(verif::Valeur("SELECT nom FROM Poste").toString(), poste);
    EXPECT_EQ(verif::Valeur("SELECT nom FROM Depart").toString(), depart);
    const int32_t reglage = idReglage;
    Selectionner(QString::fromUtf8("SAINT-JEAN-D'ANGÉLY"), depart.toLower(), QString::fromUtf8("écully"), "epac", 4);
    ChargerDonnees();
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(idReglage, reglage);
    EXPECT_EQ(Lignes("Poste"), 1);
    EXPECT_EQ(Lignes("Piquage"), 1);
    ASSERT_TRUE(SauverDonnees());
    EXPECT_EQ(LireIni("Postes", "Poste"), QString::fromUtf8("SAINT-JEAN-D'ANGÉLY"));
}

TEST(Etude, UnModeleSansLigneProtectionPrendSonNomEtPasCeluiDeLaNouvelleProtection)
{
    verif::Executer("DELETE FROM Protection WHERE id = 3");
    Selectionner("Avoine", "Chinon", "", "(Nouvelle Protection)", 0);
    support::AgirSurProchainModal([](QWidget* w) {
        auto* f = qobject_cast<frmChoixProtection*>(w);
        ASSERT_NE(f, nullptr);
        f->Option3D1[3]->setChecked(true);
        f->Command1->click();
    });
    support::RepondreAuProchainModal("&Creer");
    ChargerDonnees();
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(typeProtection, 3);
    EXPECT_EQ(verif::Valeur("SELECT nom FROM Protection WHERE id = 3").toString(), "PD3A");
    EXPECT_EQ(verif::Nombre("SELECT id_protection FROM Morveline"), 3);
}

TEST(Etude, UneProtectionInconnueEstRefuseeAvecSonMessage)
{
    typeProtectionChoisi = 0;
    Selectionner("Avoine", "Chinon", "", "XR 99", 1);
    support::RepondreAuxProchainsModaux({"&Creer", "OK"});
    ChargerDonnees();
    EXPECT_EQ(codeErreur, -1);
    EXPECT_EQ(texteMessage, "La protection\"XR 99\" n'est pas geree par MORVELINE.");
    EXPECT_EQ(Lignes("Protection"), 12);
    EXPECT_EQ(Lignes("Morveline"), 0);
    EXPECT_EQ(Lignes("Poste"), 1); // the ends created before the refusal stay
}

TEST(Etude, EnSuperpositionSeulesLesValeursDuModeleSontSauvees)
{
    Selectionner("Avoine", "Chinon", "", "EPAC", 1);
    modeSuperposition = -1;
    support::RepondreAuProchainModal("&Creer"); // superposing too, nothing is created without the question
    ChargerDonnees();
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(Lignes("Morveline"), 1);
    // A new link's protection has no line to be proposed from: the poste is neither drawn nor saved.
    EXPECT_EQ(codeErreur, -1);
    EXPECT_EQ(reglagesNonEnregistres, -1);
    // Its study saved, with the case and view of a new record, once its CT secondary (lost with the
    // values its numbered protection never got) is confirmed in the network options.
    modeSuperposition = 0;
    Selectionner("Avoine", "Chinon", "", "EPAC", 1);
    ChargerDonnees();
    ASSERT_EQ(codeErreur, 0);
    EXPECT_EQ(secondaireTCPerdu, -1);
    optionsReseauValidees = -1;
    modeReport = 0;
    vueGauche = -20;
    ASSERT_TRUE(SauverDonnees());
    modeSuperposition = -1;
    Selectionner("Avoine", "Chinon", "", "EPAC", 1);
    ChargerDonnees();
    ASSERT_EQ(codeErreur, 0);
    modeReport = 2;
    vueGauche = 5;
    donneesModifiees = -1;
    EXPECT_TRUE(SauverReglage());
    EXPECT_EQ(donneesModifiees, 0);
    EXPECT_EQ(verif::Nombre("SELECT TypeReportCharge FROM Reglage WHERE id = ?", {idReglage}), 0);
    EXPECT_EQ(verif::Nombre("SELECT \"Left\" FROM Reglage WHERE id = ?", {idReglage}), -20);
    optionsReseauValidees = 0;
}

// A write that fails and takes the transaction with it (a full disk does so): nothing after it is
// written on its own, and the save says it did not save.
TEST(Etude, UneEcritureQuiAnnuleLaTransactionNeLaissePasLaSuiteSEcrire)
{
    Selectionner("Avoine", "Chinon", "", "7 SA 511", 3);
    Ouvrir();
    ASSERT_EQ(codeErreur, 0);
    ASSERT_TRUE(SauverDonnees());
    idNumero = 3;
    const int valeurs = Lignes("TR");
    ASSERT_GT(valeurs, 0);
    const QVariant avant = verif::Valeur("SELECT Valeur FROM TR WHERE id_pos = 0");
    verif::Executer("CREATE TRIGGER plein BEFORE UPDATE ON Reglage BEGIN SELECT RAISE(ROLLBACK, 'plein'); END");
    tensionPrimaire = 400;
    reglages7SA511.bandeAntipompageBT = 42;
    donneesModifiees = -1;
    support::BoitesMessagesVues();
    EXPECT_FALSE(SauverDonnees());
    EXPECT_EQ(donneesModifiees, -1);
    EXPECT_EQ(support::BoitesMessagesVues().size(), 1);
    EXPECT_EQ(verif::Nombre("SELECT Up FROM Ligne"), 63);
    EXPECT_EQ(Lignes("TR"), valeurs);
    EXPECT_EQ(verif::Valeur("SELECT Valeur FROM TR WHERE id_pos = 0"), avant);
}

// A value that is not a finite number never reaches the base: the save refuses, and says so.
TEST(Etude, UneValeurNonFinieNEstJamaisEnregistree)
{
    Selectionner("Avoine", "Chinon", "", "7 SA 511", 3);
    Ouvrir();
    ASSERT_TRUE(SauverDonnees());
    idNumero = 3;
    for (double faute : {std::numeric_limits<double>::infinity(), std::nan("")}) {
        XL[1] = faute;
        support::BoitesMessagesVues();
        EXPECT_FALSE(SauverDonnees()) << faute;
        // The message names what failed, not the base.
        EXPECT_EQ(support::BoitesMessagesVues(),
                  QStringList{"Les valeurs n'ont pas été sauvegardées : une valeur de la table Ligne n'est pas un "
                              "nombre fini."});
        EXPECT_EQ(verif::Valeur("SELECT typeof(XL0) FROM Ligne").toString(), "real") << faute;
        EXPECT_TRUE(std::isfinite(verif::Valeur("SELECT XL0 FROM Ligne").toDouble())) << faute;
        idNumero = 3;
    }
}

// A stored view that cannot be drawn or written back (infinite, past a Single, not a number, no
// size) gives the new record's view, a load case outside 0..2 gives case 0: the study saves again.
// The case and the view that could not be read are said and stay as stored (no case chosen, the
// view not changed since).
TEST(Etude, UneVueOuUnCasEnregistreInutilisableEstRemplaceEtLEtudeSeSauve)
{
    Selectionner("Avoine", "Chinon", "", "7 SA 511", 3);
    Ouvrir();
    ASSERT_TRUE(SauverDonnees());
    const QString illisible = "Choix du report de charge illisible : le report triphasé est proposé ; la valeur "
                              "enregistrée est gardée tant qu'aucun cas n'est choisi.";
    const QString vueIllisible = "Vue du tracé illisible : la vue d'une nouvelle protection est proposée ; la valeur "
                                 "enregistrée est gardée tant que la vue n'est pas changée.";
    const struct {
        const char* colonnes;
        int cas;
        const char* garde; // TypeReportCharge after the save
        bool dit;
        bool vue; // the view said unreadable
    } fautes[] = {
        {"\"Left\" = 9e999, \"Width\" = -9e999, TypeReportCharge = 7", 0, "7", true, true},
        {"\"Left\" = 1e300, TypeReportCharge = -1", 0, "-1", true, true},
        {"\"Top\" = 'haut', TypeReportCharge = 'x'", 0, "'x'", true, true},
        {"TypeReportCharge = NULL", 0, "NULL", true, false},
        {"TypeReportCharge = 1.5", 0, "1.5", true, false},
        {"\"Width\" = NULL, TypeReportCharge = 2", 2, "2", false, true},
        {"\"Height\" = 0, TypeReportCharge = 1", 1, "1", false, true},
    };
    const QString vue = "SELECT quote(\"Left\") || ' ' || quote(\"Width\") || ' ' || quote(\"Top\") || ' ' || "
                        "quote(\"Height\") FROM Reglage";
    for (const auto& faute : fautes) {
        // Each damage on the view as the study saved it.
        ASSERT_TRUE(verif::Executer(QStringLiteral("UPDATE Reglage SET \"Left\" = -20, \"Width\" = 40, \"Top\" = 20, "
                                                   "\"Height\" = -40, ") + faute.colonnes));
        const QString stockee = verif::Valeur(vue).toString();
        support::BoitesMessagesVues();
        Selectionner("Avoine", "Chinon", "", "7 SA 511", 3);
        ChargerDonnees();
        ASSERT_EQ(codeErreur, 0) << faute.colonnes;
        EXPECT_EQ(modeReport, faute.cas) << faute.colonnes;
        EXPECT_EQ((std::array<double, 4>{vueGauche, vueLargeur, vueHaut, vueHauteur}), vueParDefaut) << faute.colonnes;
        QStringList dits;
        if (faute.dit) dits << illisible;
        if (faute.vue) dits << vueIllisible;
        EXPECT_EQ(support::BoitesMessagesVues().join(" | "), dits.join('\n')) << faute.colonnes;
        donneesModifiees = -1;
        EXPECT_TRUE(SauverDonnees()) << faute.colonnes;
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList{}) << faute.colonnes;
        EXPECT_EQ(verif::Valeur(vue).toString().toStdString(),
                  (faute.vue ? stockee : QString("-20.0 40.0 20.0 -40.0")).toStdString())
            << faute.colonnes;
        EXPECT_EQ(verif::Valeur("SELECT quote(TypeReportCharge) FROM Reglage").toString().toStdString(), faute.garde)
            << faute.colonnes;
    }
}

// A protection row of a model code the program does not have is refused as an unknown name is.
TEST(Etude, UneProtectionDeCodeHorsDesModelesEstRefuseeCommeLeCode0)
{
    Selectionner("Avoine", "Chinon", "", "EPAC", 1);
    Ouvrir();
    ASSERT_TRUE(SauverDonnees());
    for (const int code : {0, 13, -1}) {
        typeProtectionChoisi = 0;
        const QString nom = QStringLiteral("DISTO ") + QString::number(code);
        ASSERT_TRUE(verif::Executer("INSERT INTO Protection (id, nom) VALUES (?, ?)", {code, nom}));
        ASSERT_TRUE(verif::Executer("UPDATE Morveline SET id_protection = ?", {code}));
        Selectionner("Avoine", "Chinon", "", nom, 1);
        support::RepondreAuxProchainsModaux({"OK"});
        ChargerDonnees();
        support::OublierReponses();
        EXPECT_EQ(codeErreur, -1) << code;
        EXPECT_EQ(texteMessage, "La protection\"" + nom + "\" n'est pas geree par MORVELINE.") << code;
        ASSERT_TRUE(verif::Executer("DELETE FROM Protection WHERE id = ?", {code}));
        texteMessage.clear();
    }
    EXPECT_EQ(Lignes("Morveline"), 1);
}

// Stored values that are there but cannot be read are said once after loading, by position.
TEST(Etude, DesReglagesIllisiblesSontDitsUneFoisApresLeChargement)
{
    Selectionner("Avoine", "Chinon", "", "7 SA 511", 3);
    Ouvrir();
    reglages7SA511.ra1BT = 8;
    reglages7SA511.xZones[1] = 6;
    reglages7SA511.rapportRX = 1;
    positionProtection = 1;
    ASSERT_TRUE(SauverDonnees());
    ASSERT_TRUE(verif::Executer("UPDATE TR SET Valeur = 'abc' WHERE id_pos = 5"));
    ASSERT_TRUE(verif::Executer("UPDATE TR SET Valeur = '1,5' WHERE id_pos = 12"));
    ASSERT_TRUE(verif::Executer("UPDATE TR SET Valeur = 1e308 WHERE id_pos = 13"));
    ASSERT_TRUE(verif::Executer("UPDATE TR SET Valeur = X'00FF' WHERE id_pos = 16"));
    ASSERT_TRUE(verif::Executer("UPDATE TR SET Valeur = 9e999 WHERE id_pos = 19"));
    ASSERT_TRUE(verif::Executer("UPDATE TR SET Valeur = 99999 WHERE id_pos = 40"));
    support::BoitesMessagesVues();
    Selectionner("Avoine", "Chinon", "", "7 SA 511", 3);
    nouvelleLiaison = 0;
    ChargerDonnees();
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(support::BoitesMessagesVues(),
              QStringList{"Réglages illisibles : positions 5, 12, 13, 16, 19, 40 ; valeurs par défaut proposées."});
    // Each takes the value a missing one gives (the link's own for a line-record value); the study is
    // not taken for a new one.
    EXPECT_EQ(reglages7SA511.ra1BT, 0);
    EXPECT_EQ(reglages7SA511.xZones[1], 0);
    EXPECT_EQ(reglages7SA511.rapportRX, 0);
    EXPECT_EQ(positionProtection, 1); // a line-record value: the link's own is kept
    EXPECT_EQ(nouvelleLiaison, 0);
    // Saved again, every value reads.
    donneesModifiees = -1;
    ASSERT_TRUE(SauverDonnees());
    Selectionner("Avoine", "Chinon", "", "7 SA 511", 3);
    ChargerDonnees();
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
}

// A base the system does not let the program write (the file, its folder, a full disk: here the
// immutable attribute, which binds root too, and a file-size limit of 0): the save says that the
// base cannot be written and why, never that the line is gone; once writable the save goes through.
TEST(Etude, UneBaseQuiNePeutEtreEcriteLeDitAvecSaCause)
{
    Selectionner("Avoine", "Chinon", "", "EPAC", 3);
    Ouvrir();
    ASSERT_EQ(codeErreur, 0);
    ASSERT_TRUE(SauverDonnees());
    const QString base = support::DossierTest() + "/bd1.db";
    struct Cas {
        const char* nom;
        std::function<std::shared_ptr<void>()> empecher; // for the life of what it gives
        QString cause;
    };
    const Cas cas[] = {
        {"fichier", [&] { return std::make_shared<support::Immuable>(base); },
         "(le fichier " + base + " est en lecture seule)."},
        {"dossier", [&] { return std::make_shared<support::Immuable>(support::DossierTest()); },
         "(le dossier " + support::DossierTest() + " est en lecture seule)."},
        {"disque plein", [] { return std::make_shared<support::LimiteTailleFichiers>(0); }, "(le disque est plein)."},
    };
    int16_t tension = 100;
    for (const Cas& c : cas) {
        tensionPrimaire = ++tension;
        donneesModifiees = -1;
        support::BoitesMessagesVues();
        {
            const auto empechement = c.empecher();
            EXPECT_FALSE(SauverDonnees()) << c.nom;
        }
        EXPECT_EQ(donneesModifiees, -1) << c.nom;
        const QStringList vues = support::BoitesMessagesVues();
        ASSERT_EQ(vues.size(), 1) << c.nom;
        EXPECT_EQ(vues.first(), "Les valeurs n'ont pas été sauvegardées : la base de données ne peut pas être écrite " +
                                    c.cause)
            << c.nom;
        EXPECT_EQ(verif::Nombre("SELECT Up FROM Ligne"), tension - 1 == 100 ? 63 : tension - 1) << c.nom;
        ASSERT_TRUE(SauverDonnees()) << c.nom;
        EXPECT_EQ(verif::Nombre("SELECT Up FROM Ligne"), tension) << c.nom;
    }
}

// A stored list that lacks values (short, with holes, nulls) is said once after
// loading, by position, and opens as the stored study with default values in those places, as an
// unreadable one does; a saved list without any value is said and opens as a new study's.
TEST(Etude, DesReglagesManquantsSontDitsUneFoisApresLeChargement)
{
    Selectionner("Avoine", "Chinon", "", "7 SA 511", 3);
    Ouvrir();
    reglages7SA511.ra1BT = 8;
    positionProtection = 1;
    ASSERT_TRUE(SauverDonnees());
    ASSERT_EQ(Lignes("TR"), 50);
    ASSERT_TRUE(verif::Executer("CREATE TABLE TRgarde AS SELECT * FROM TR"));
    struct Cas {
        const char* nom;
        QStringList damages;
        QString attendu;
    };
    const Cas cas[] = {
        {"courte", {"DELETE FROM TR WHERE id_pos >= 47"}, "positions 47, 48, 49"},
        {"trous", {"DELETE FROM TR WHERE id_pos IN (5, 12)"}, "positions 5, 12"},
        {"nulle", {"UPDATE TR SET Valeur = NULL WHERE id_pos = 13"}, "position 13"},
        // Saved as number 3: a list without any value is said, with the CT secondary lost with it.
        {"sans valeur", {"DELETE FROM TR"}, ""},
    };
    for (const Cas& c : cas) {
        ASSERT_TRUE(verif::Executer("DELETE FROM TR"));
        ASSERT_TRUE(verif::Executer("INSERT INTO TR SELECT * FROM TRgarde"));
        for (const QString& d : c.damages) ASSERT_TRUE(verif::Executer(d)) << c.nom;
        support::BoitesMessagesVues();
        Selectionner("Avoine", "Chinon", "", "7 SA 511", 3);
        nouvelleLiaison = 0;
        ChargerDonnees();
        EXPECT_EQ(codeErreur, 0) << c.nom;
        const QString dit = c.attendu.isEmpty() ? sansValeur
                                                : "Réglages manquants : " + c.attendu + " ; valeurs par défaut proposées.";
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList{dit}) << c.nom;
        // The line of this base was never entered: the study starts as a new link's.
        EXPECT_EQ(nouvelleLiaison, c.attendu.isEmpty() ? -1 : 0) << c.nom;
        EXPECT_EQ(reglagesAProposer, 0) << c.nom;
    }
}

namespace {
// Settings records and value lists that no association names.
QString ReglagesOrphelins()
{
    return QString::number(verif::Nombre("SELECT count(*) FROM Reglage r WHERE NOT EXISTS "
                                         "(SELECT 1 FROM Morveline m WHERE m.id_reglage = r.id)")) +
           " record(s), " +
           QString::number(verif::Nombre("SELECT count(DISTINCT id_key) FROM TR t WHERE NOT EXISTS "
                                         "(SELECT 1 FROM Morveline m WHERE m.id_reglage = t.id_key)")) +
           " list(s)";
}
} // namespace

// A numbered protection whose settings record is gone from the base (damaged, edited elsewhere):
// with its values still stored, they are read, the record is put back under its id with a new
// record's load case and view, and the opening says that those were lost; with none, the opening
// says that its settings are missing and proposes new ones; an association that names no record
// (which this program never writes for a numbered protection) has lost its values as well: said
// alike, where it once opened in silence as a new record, and given no record by its opening.
// Saved, no record or value list is left that no association names.
TEST(Etude, UnEnregistrementDeReglagesDisparuEstDitEtSesValeursRestent)
{
    const QString perdu = "Enregistrement des réglages manquant : choix du report de charge et vue du tracé perdus ; "
                          "valeurs par défaut proposées.";
    const QString vide = sansValeur;
    struct Cas {
        const char* nom;
        QStringList damages;
        QStringList dit;
        bool valeursLues;
        bool nomme; // the association still names its record
    };
    const Cas cas[] = {
        {"values kept", {"DELETE FROM Reglage"}, {perdu}, true, true},
        {"no value", {"DELETE FROM Reglage", "DELETE FROM TR"}, {vide}, false, true},
        {"names none", {"UPDATE Morveline SET id_reglage = 0", "DELETE FROM Reglage", "DELETE FROM TR"}, {vide}, false,
         false},
    };
    for (const Cas& c : cas) {
        QSqlDatabase::database("verification").close();
        support::CreerBase(support::DossierTest());
        Selectionner("Avoine", "Chinon", "", "7 SA 511", 3);
        Ouvrir();
        ASSERT_EQ(codeErreur, 0) << c.nom;
        Longueur[1] = 50, XL[1] = 20, RL[1] = 4;
        reglages7SA511.ra1BT = 8;
        modeReport = 2;
        vueGauche = 5, vueLargeur = 30, vueHaut = 10, vueHauteur = -30;
        ASSERT_TRUE(SauverDonnees()) << c.nom;
        const int32_t reglage = idReglage;
        for (const QString& d : c.damages) ASSERT_TRUE(verif::Executer(d)) << c.nom;

        support::BoitesMessagesVues();
        Selectionner("Avoine", "Chinon", "", "7 SA 511", 3);
        reglages7SA511 = {};
        nouvelleLiaison = 0;
        ChargerDonnees(); // no question: the association is there
        ASSERT_EQ(codeErreur, 0) << c.nom;
        EXPECT_EQ(support::BoitesMessagesVues(), c.dit) << c.nom;
        EXPECT_EQ(reglages7SA511.ra1BT, c.valeursLues ? 8 : 0) << c.nom;
        EXPECT_EQ(reglagesAProposer, c.valeursLues ? 0 : -1) << c.nom;
        // Without values, nothing is proposed before the network options confirm the CT secondary.
        const bool perdues = !c.valeursLues && !c.dit.isEmpty();
        EXPECT_EQ(nouvelleLiaison, perdues ? -1 : 0) << c.nom;
        EXPECT_EQ(secondaireTCPerdu, perdues ? -1 : 0) << c.nom;
        EXPECT_EQ(modeReport, 0) << c.nom;
        EXPECT_EQ((std::array<double, 4>{vueGauche, vueLargeur, vueHaut, vueHauteur}), vueParDefaut) << c.nom;
        if (!c.nomme) {
            // No record is made for it by the opening: its save adds the one it names.
            EXPECT_EQ(idReglage, 0) << c.nom;
            EXPECT_EQ(Lignes("Reglage"), 0) << c.nom;
            continue;
        }
        // Back under its id, as a new record is written.
        EXPECT_EQ(idReglage, reglage) << c.nom;
        EXPECT_EQ(verif::Nombre("SELECT count(*) FROM Reglage WHERE id = ? AND TypeReportCharge = 0 AND \"Left\" = -20 "
                                "AND \"Width\" = 40 AND \"Top\" = 20 AND \"Height\" = -40",
                                {reglage}),
                  1)
            << c.nom;
    }
    // Each case saved once more after its opening.
    for (const Cas& c : cas) {
        QSqlDatabase::database("verification").close();
        support::CreerBase(support::DossierTest());
        Selectionner("Avoine", "Chinon", "", "7 SA 511", 3);
        Ouvrir();
        reglages7SA511.ra1BT = 8;
        ASSERT_TRUE(SauverDonnees()) << c.nom;
        for (const QString& d : c.damages) ASSERT_TRUE(verif::Executer(d)) << c.nom;
        Selectionner("Avoine", "Chinon", "", "7 SA 511", 3);
        reglages7SA511 = {};
        ChargerDonnees();
        ASSERT_EQ(codeErreur, 0) << c.nom;
        reglages7SA511.ra2BT = 12;
        modeReport = 1;
        donneesModifiees = -1;
        support::BoitesMessagesVues();
        if (secondaireTCPerdu) {
            // Refused in words until the options confirm the secondary, then saved.
            EXPECT_FALSE(SauverDonnees()) << c.nom;
            EXPECT_EQ(support::BoitesMessagesVues(),
                      QStringList{"Les valeurs n'ont pas été sauvegardées : le courant secondaire des TC, perdu avec les "
                                  "réglages de la protection, n'est pas encore confirmé par les Options Réseau."})
                << c.nom;
            EXPECT_EQ(Lignes("TR"), 0) << c.nom;
            optionsReseauValidees = -1; // as their "&OK" leaves it
        }
        ASSERT_TRUE(SauverDonnees()) << c.nom;
        optionsReseauValidees = 0;
        EXPECT_EQ(ReglagesOrphelins(), "0 record(s), 0 list(s)") << c.nom;
        EXPECT_EQ(Lignes("Reglage"), 1) << c.nom;
        EXPECT_EQ(verif::Nombre("SELECT count(*) FROM Morveline m JOIN Reglage r ON r.id = m.id_reglage "
                                "WHERE r.TypeReportCharge = 1"),
                  1)
            << c.nom;
        // Opened again, the study is the one saved, and nothing is said.
        Selectionner("Avoine", "Chinon", "", "7 SA 511", 3);
        reglages7SA511 = {};
        ChargerDonnees();
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList{}) << c.nom;
        EXPECT_EQ(reglages7SA511.ra1BT, c.valeursLues ? 8 : 0) << c.nom;
        EXPECT_EQ(reglages7SA511.ra2BT, 12) << c.nom;
        EXPECT_EQ(modeReport, 1) << c.nom;
    }
}
