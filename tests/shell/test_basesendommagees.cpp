// Bases made by this program, then damaged by hand while it was closed (a value list emptied, a
// line of 0 kV, a line record gone), opened in a new run of the program from the start window, as a
// single study and superposed: what the opening says, what it computes and what a save writes.
#include "data/etat.h"
#include "data/sauvegarde.h"
#include "line/etat.h"
#include "plateforme/fenetres.h"
#include "relays/7sa511/etat.h"
#include "relays/pds/etat.h"
#include "relays/pxlc/etat.h"
#include "relays/7sa511/superposition_7sa511.h"
#include "shell/demarrage.h"
#include "shell/etat.h"
#include "shell/etat_demarre.h"
#include "shell/frmchoixprotection.h"
#include "shell/frmtitre.h"
#include "superposition/etat.h"
#include "superposition/frmsuperposer.h"
#include "support/etude.h"
#include "support/support.h"
#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>
#include <limits>
#include <gtest/gtest.h>

namespace {

const char* const variableDossier = "MORVELINE_BASE_ENDOMMAGEE";
const char* const variableOuverture = "MORVELINE_OUVERTURE_ENDOMMAGEE";

void CommeAuDemarrage()
{
    for (int t = 1; t <= 12; ++t) {
        for (int cas = 0; cas <= 2; ++cas) reportsAutorises[cas][t] = -1;
        nomsProtections[t] = LegendeModele(t);
    }
    for (int t : {1, 2, 6, 7, 11}) reportsAutorises[1][t] = 0;
}

// A statement on the test's base through a connection of its own, closed at once (the copies of the
// file below need it closed).
QVariant Sql(const QString& sql)
{
    QVariant v;
    {
        QSqlDatabase bd = QSqlDatabase::addDatabase("QSQLITE", "endommagement");
        bd.setDatabaseName(QDir(support::DossierTest()).filePath("bd1.db"));
        EXPECT_TRUE(bd.open());
        QSqlQuery q(bd);
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        if (q.next()) v = q.value(0);
    }
    QSqlDatabase::removeDatabase("endommagement");
    return v;
}

// The settings record of the protection of poste - depart.
QString Reglage(const char* poste, const char* depart)
{
    return QString("(SELECT m.id_reglage FROM Morveline m JOIN Poste p ON p.id = m.id_poste JOIN Depart d ON "
                   "d.id = m.id_depart WHERE p.nom = '%1' AND d.nom = '%2')")
        .arg(poste, depart);
}
QString Ligne(const char* poste, const char* depart)
{
    return QString(Reglage(poste, depart)).replace("m.id_reglage", "m.id_ligne");
}

// The rows of that record's value list, "position=value" joined.
QString ValeursTR(const QString& reglage)
{
    return Sql("SELECT group_concat(id_pos || '=' || Valeur, ' ') FROM (SELECT id_pos, Valeur FROM TR WHERE id_key = " +
               reglage + " ORDER BY id_pos)")
        .toString();
}

class BasesEndommagees : public ::testing::Test {
protected:
    // Avoine - Chinon a 7SA511, Chinon - Avoine a PXLC, Avoine - Tours a PDS, each saved as number 1
    // on its own 225 kV line, by this run; the file kept to start each case from it.
    void SetUp() override
    {
        CommeAuDemarrage();
        support::CouleursDistinctes();
        support::EnregistrerProtection("Avoine", "Chinon", "7 SA 511", 22, 0, support::Regler7SA511);
        support::EnregistrerProtection("Chinon", "Avoine", "PXLC", 20, 0, [] {
            reglagesPXLC = {};
            reglagesPXLC.coefficientK5 = 0.5;
            reglagesPXLC.deltaAntipompage = 1;
            reglagesPXLC.koReglage = 0.7;
            for (int z : {1, 2, 4, 5}) reglagesPXLC.reactancesZones[z].regleeBT = 2 * z + 2;
        });
        support::EnregistrerProtection("Avoine", "Tours", "PDS", 30, 0, [] {});
        support::BoitesMessagesVues();
        base = QDir(support::DossierTest()).filePath("bd1.db");
        QFile::remove(base + ".garde");
        ASSERT_TRUE(QFile::copy(base, base + ".garde"));
    }

    // The base as this run left it, then damaged by those statements.
    void Endommager(const QStringList& damages)
    {
        QFile::remove(base);
        ASSERT_TRUE(QFile::copy(base + ".garde", base));
        for (const QString& d : damages) Sql(d);
    }

    // What a new run of the program showed opening `ouverture` ("etude|poste|depart|protection" or
    // "superposition|protection 1|protection 2") on the base, then saving it.
    static QStringList Ouvrir(const QString& ouverture)
    {
        QProcess enfant;
        support::DemarrerTestEnfant(enfant, "BasesEndommageesEnfant.OuvertureDansUnNouveauProgramme",
                                    {{variableDossier, support::DossierTest()}, {variableOuverture, ouverture}});
        EXPECT_TRUE(enfant.waitForFinished(120000));
        QStringList vu;
        for (const QString& l : QString::fromUtf8(enfant.readAllStandardOutput()).split('\n'))
            if (l.startsWith("VU|")) vu << l.mid(3);
        return vu;
    }

    QString base;
};

// The values of the model that the opening shows and that its damage used to leave at defaults.
QString ValeursDuModele()
{
    switch (typeProtection) {
    case 1: return QString("bande HT %1").arg(reglages7SA511.bandeAntipompageHT);
    case 4: return QString("X1 HT %1").arg(reglagesPDS.parametreXHT);
    case 5: {
        const auto& z = reglagesPXLC.reactancesZones;
        return QString("X1 %1 X2 %2 X4 %3").arg(z[1].desireeBT).arg(z[2].desireeBT).arg(z[4].desireeBT);
    }
    default: return QString();
    }
}

} // namespace

// Run by the tests below as a new process on their base: the study opened from the start window,
// its window shown, then saved (each poste by its own menu when superposed).
TEST(BasesEndommageesEnfant, OuvertureDansUnNouveauProgramme)
{
    const QString dossier = qEnvironmentVariable(variableDossier);
    if (dossier.isEmpty()) GTEST_SKIP() << "run by the BasesEndommagees tests";
    QDir::setCurrent(dossier);
    repertoireDonnees = dossier;
    CommeAuDemarrage();
    support::FermerLesModauxImprevus();
    support::BoitesMessagesVues();
    QStringList etude = qEnvironmentVariable(variableOuverture).split('|');
    // "... sans sauvegarde": left as opened.
    const bool sauver = !etude.last().endsWith(" sans sauvegarde");
    etude.last().remove(" sans sauvegarde");
    ASSERT_EQ(etude.size(), etude[0] == "etude" ? 4 : 3);
    QStringList vu;
    auto dit = [&](const char* quand) { vu << QString(quand) + " : " + support::BoitesMessagesVues().join(" | "); };
    if (etude[0] == "etude") {
        support::OuvrirDepuisLeDepart(etude[1], etude[2], etude[3]);
        vu << QString("ouverte : code %1 nouvelle %2 a proposer %3").arg(codeErreur).arg(nouvelleLiaison).arg(reglagesAProposer);
        frmDemarre* f = support::MontrerEtude();
        vu << QString("etude : ligne calculee %1 trace %2 options reseau %3 Up %4 Ip %5")
                  .arg(ligneCalculee)
                  .arg(reglageTrace)
                  .arg(optionsReseauValidees)
                  .arg(tensionPrimaire)
                  .arg(courantPrimaireTC);
        vu << ValeursDuModele();
        dit("dit");
        if (sauver) {
            donneesModifiees = -1;
            vu << QString("sauvee %1").arg(SauverDonnees());
            dit("sauvegarde");
        }
        support::FermerEtude(f);
    } else {
        frmsuperposer* s = support::SuperposerDepuisLeDepart(etude[1], etude[2]);
        vu << QString("ouverte : %1").arg(s != nullptr);
        dit("dit");
        if (s) {
            vu << QString("postes : %1 %2").arg(typeProtectionPoste1).arg(typeProtectionPoste2);
            if (sauver) {
                s->mnusauve1->trigger();
                s->mnusauve2->trigger();
                dit("sauvegardes");
            }
        }
    }
    for (const QString& l : vu) std::printf("VU|%s\n", l.toUtf8().constData());
    std::fflush(stdout);
}

// A protection saved as number 1 whose value list was emptied, its settings record kept or
// deleted too, opens as a new protection of its link: said, proposed from its line (never the
// model's defaults: a PXLC's 0,01 ohm, a PDS's zero reaches), saved with the proposal; both damages
// alike.
TEST_F(BasesEndommagees, UneProtectionSansValeurSOuvreCommeUneNouvelle)
{
    const std::pair<const char*, const char*> liaisons[] = {{"Chinon", "Avoine"}, {"Avoine", "Tours"}};
    for (const auto& [poste, depart] : liaisons) {
        SCOPED_TRACE(poste + std::string(" - ") + depart);
        const QString reglage = Reglage(poste, depart);
        const QString protection = std::string(poste) == "Chinon" ? "PXLC" : "PDS";
        QStringList vus[2];
        QString sauvees[2];
        for (int gardee = 0; gardee < 2; ++gardee) {
            QStringList damages{"DELETE FROM TR WHERE id_key = " + reglage};
            if (!gardee) damages << "DELETE FROM Reglage WHERE id = " + reglage;
            Endommager(damages);
            vus[gardee] = Ouvrir(QString("etude|%1|%2|%3").arg(poste, depart, protection));
            sauvees[gardee] = ValeursTR(reglage);
        }
        const QStringList& vu = vus[1];
        ASSERT_EQ(vu.size(), 6) << vu.join('\n').toStdString();
        EXPECT_EQ(vu[0].toStdString(), "ouverte : code 0 nouvelle 0 a proposer -1");
        EXPECT_EQ(vu[1].left(32).toStdString(), "etude : ligne calculee -1 trace ");
        EXPECT_EQ(vu[1].mid(32, 2).toStdString(), "-1");
        EXPECT_FALSE(vu[2].contains("0.01") || vu[2].endsWith(" 0")) << vu[2].toStdString();
        EXPECT_EQ(vu[3].toStdString(), "dit : Réglages manquants : aucun réglage de la protection n'est enregistré ; elle "
                                       "est ouverte comme une nouvelle protection.");
        EXPECT_EQ(vu.mid(4).join('\n').toStdString(), "sauvee 1\nsauvegarde : ");
        EXPECT_EQ(vus[0].join('\n').toStdString(), vu.join('\n').toStdString());
        EXPECT_EQ(sauvees[1].count('='), protection == "PXLC" ? 36 : 29) << sauvees[1].toStdString();
        EXPECT_EQ(sauvees[0].toStdString(), sauvees[1].toStdString());
    }
}

// A line record of 0 kV or 0 A (the network options dialog takes 63 kV and 500 A for them), or
// gone, is said at the opening, and the study opens as a new link's: nothing computed, drawn or
// proposed before the network dialogs are confirmed, a save writes back the settings as stored.
TEST_F(BasesEndommagees, UneLigneNulleOuDisparueSOuvreCommeUneNouvelleLiaison)
{
    const QString ligne = Ligne("Avoine", "Chinon");
    const QString reglage = Reglage("Avoine", "Chinon");
    // Its settings, without its copies of the line's load-transfer coefficients (CRt, CRm at 34
    // and 35), which a save takes from the line record.
    auto reglages = [&] {
        QStringList l = ValeursTR(reglage).split(' ');
        l.removeIf([](const QString& v) { return v.startsWith("34=") || v.startsWith("35="); });
        return l.join(' ').toStdString();
    };
    const std::string stockees = reglages();
    ASSERT_EQ(std::count(stockees.begin(), stockees.end(), '='), 48);
    ASSERT_NE(stockees.find(" 1=4.4 "), std::string::npos) << stockees;
    struct Cas {
        const char* nom;
        QString damage;
        QString dit;
        const char* ligne; // Up and Ip as opened
    };
    const QString confirmer = " proposés, à confirmer par les Options Réseau.";
    const Cas cas[] = {
        {"0 kV 0 A", "UPDATE Ligne SET Up = 0, Ip = 0 WHERE id = " + ligne,
         "Valeurs de la ligne nulles : tension du primaire (TC et TT), intensité du primaire (TC et TT) ; 63 kV / 500 A" +
             confirmer,
         "Up 0 Ip 0"},
        {"0 kV", "UPDATE Ligne SET Up = 0 WHERE id = " + ligne,
         "Valeurs de la ligne nulles : tension du primaire (TC et TT) ; 63 kV" + confirmer, "Up 0 Ip 1000"},
        {"0 A", "UPDATE Ligne SET Ip = 0 WHERE id = " + ligne,
         "Valeurs de la ligne nulles : intensité du primaire (TC et TT) ; 500 A" + confirmer, "Up 225 Ip 0"},
        {"disparue", "DELETE FROM Ligne WHERE id = " + ligne,
         "Enregistrement de la ligne manquant : une nouvelle ligne de 63 kV / 500 A est proposée, à confirmer par les "
         "Options Réseau et les Valeurs Réseau.",
         "Up 63 Ip 500"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Endommager({c.damage});
        const QStringList vu = Ouvrir("etude|Avoine|Chinon|7 SA 511");
        ASSERT_EQ(vu.size(), 6) << vu.join('\n').toStdString();
        EXPECT_EQ(vu[0].toStdString(), "ouverte : code 0 nouvelle -1 a proposer 0");
        EXPECT_EQ(vu[1].toStdString(),
                  "etude : ligne calculee 0 trace 0 options reseau 0 " + std::string(c.ligne));
        // What the line's copies in the list say comes after; no bare error box.
        EXPECT_TRUE(vu[3].startsWith("dit : " + c.dit)) << vu[3].toStdString();
        EXPECT_FALSE(vu[3].contains("erreur")) << vu[3].toStdString();
        EXPECT_EQ(vu.mid(4).join('\n').toStdString(), "sauvee 1\nsauvegarde : ");
        EXPECT_EQ(reglages(), stockees);
    }
}

// Superposed, a poste whose value list was emptied, whose line is of 0 kV or cannot be read, or is
// gone, is said naming it and neither drawn nor saved, poste 1 as poste 2: the window opens with
// the other poste drawn; the poste's stored rows stay as they were.
TEST_F(BasesEndommagees, UnPosteInutilisableEstDitEtNiTraceNiSauve)
{
    struct Cas {
        const char* nom;
        int poste;
        QString damage;
        QString dit;
    };
    auto reglage = [](int poste) { return poste == 1 ? Reglage("Avoine", "Chinon") : Reglage("Chinon", "Avoine"); };
    auto ligne = [](int poste) { return poste == 1 ? Ligne("Avoine", "Chinon") : Ligne("Chinon", "Avoine"); };
    const QString sansTrace = " : sa protection ne sera ni tracee ni sauvegardee.";
    std::vector<Cas> cas;
    for (int p : {1, 2}) {
        const QString n = QString::number(p);
        cas.push_back({"sans valeur", p, "DELETE FROM TR WHERE id_key = " + reglage(p),
                       "Aucun reglage de la protection du poste " + n + " n'est enregistre : elle ne sera ni tracee ni "
                                                                        "sauvegardee."});
        cas.push_back({"0 kV 0 A", p, "UPDATE Ligne SET Up = 0, Ip = 0 WHERE id = " + ligne(p),
                       "La ligne du poste " + n + " a des valeurs nulles (tension du primaire, intensite du primaire)" +
                           sansTrace});
        cas.push_back({"Up NULL", p, "UPDATE Ligne SET Up = NULL WHERE id = " + ligne(p),
                       "La ligne du poste " + n + " n'a pas pu etre lue" + sansTrace});
        cas.push_back({"XL0 'abc'", p, "UPDATE Ligne SET XL0 = 'abc' WHERE id = " + ligne(p),
                       "La ligne du poste " + n + " n'a pas pu etre lue" + sansTrace});
        cas.push_back({"disparue", p, "DELETE FROM Ligne WHERE id = " + ligne(p),
                       "La ligne du poste " + n + " n'a pas pu etre lue" + sansTrace});
    }
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.nom) + " poste " + std::to_string(c.poste));
        Endommager({c.damage});
        const QString avant = ValeursTR(reglage(c.poste));
        const QStringList vu = Ouvrir("superposition|7 SA 511|PXLC");
        const QString n = QString::number(c.poste);
        EXPECT_EQ(vu.join('\n').toStdString(),
                  ("ouverte : 1\ndit : " + c.dit + "\npostes : " + (c.poste == 1 ? "0 5" : "1 0") +
                   "\nsauvegardes : Les reglages du poste " + n + " ne peuvent pas etre sauvegardes.")
                      .toStdString());
        EXPECT_EQ(ValeursTR(reglage(c.poste)).toStdString(), avant.toStdString());
    }
}

// The opening's words about one superposed poste name it, each said once: a short list of poste 1
// (read by the start window, then by the superposition window) and one of poste 2.
TEST_F(BasesEndommagees, LesMessagesDUnPosteSuperposeLeNomment)
{
    Endommager({"DELETE FROM TR WHERE id_pos >= 48 AND id_key = " + Reglage("Avoine", "Chinon"),
                "DELETE FROM TR WHERE id_pos = 35 AND id_key = " + Reglage("Chinon", "Avoine")});
    const QStringList vu = Ouvrir("superposition|7 SA 511|PXLC");
    EXPECT_EQ(vu.join('\n').toStdString(),
              "ouverte : 1\n"
              "dit : Poste 1 : Réglages manquants : positions 48, 49 ; valeurs par défaut proposées. | "
              "Poste 2 : Réglages manquants : position 35 ; valeurs par défaut proposées.\n"
              "postes : 1 5\n"
              "sauvegardes : ");
}

// A save of one superposed poste that fails (a value that is no finite number) says so naming the
// poste, and writes nothing.
TEST_F(BasesEndommagees, LEchecDeLaSauvegardeDUnPosteLeNomme)
{
    const QString avant = ValeursTR(Reglage("Avoine", "Chinon"));
    frmsuperposer* s = support::SuperposerDepuisLeDepart("7 SA 511", "PXLC");
    ASSERT_NE(s, nullptr);
    support::BoitesMessagesVues();
    reglages7SA511Poste[1].xZones[1] = std::numeric_limits<double>::infinity();
    s->posteModifie[1] = true;
    s->mnusauve1->trigger();
    EXPECT_EQ(support::BoitesMessagesVues().join(" | ").toStdString(),
              "Poste 1 : Les valeurs n'ont pas été sauvegardées : une valeur de la table TR n'est pas un nombre fini.");
    EXPECT_EQ(ValeursTR(Reglage("Avoine", "Chinon")).toStdString(), avant.toStdString());
    s->posteModifie = {};
    donneesModifiees = 0;
    changerPoste = -1;
    plateforme::Decharger<frmsuperposer>();
    modeSuperposition = 0;
}

// A numbered protection whose association names no settings record (its record and values gone):
// an opening left without a save, alone or superposed, adds no record, however often; the
// superposed poste is loaded and proposed from its line as its study is, and its save (F1) adds
// the one record its association then names.
TEST_F(BasesEndommagees, UneAssociationSansReglageNeLaissePasDeReglageOrphelin)
{
    const QString id = Sql("SELECT " + Reglage("Avoine", "Chinon")).toString();
    Endommager({"UPDATE Morveline SET id_reglage = 0 WHERE id_reglage = " + id, "DELETE FROM Reglage WHERE id = " + id,
                "DELETE FROM TR WHERE id_key = " + id});
    const int reglages = Sql("SELECT count(*) FROM Reglage").toInt();
    const QString orphelins = "SELECT count(*) FROM Reglage WHERE id NOT IN (SELECT id_reglage FROM Morveline)";
    const char* const ouvertures[] = {"etude|Avoine|Chinon|7 SA 511", "etude|Avoine|Chinon|7 SA 511",
                                      "superposition|7 SA 511|PXLC", "superposition|7 SA 511|PXLC"};
    for (const char* o : ouvertures) {
        SCOPED_TRACE(o);
        const QStringList vu = Ouvrir(QString(o) + " sans sauvegarde");
        ASSERT_FALSE(vu.isEmpty());
        if (std::string(o).starts_with("etude")) {
            EXPECT_EQ(vu[0].toStdString(), "ouverte : code 0 nouvelle 0 a proposer -1");
            EXPECT_EQ(vu[1].left(34).toStdString(), "etude : ligne calculee -1 trace -1");
        } else {
            EXPECT_EQ(vu.join('\n').toStdString(), "ouverte : 1\ndit : \npostes : 1 5");
        }
        EXPECT_EQ(Sql("SELECT count(*) FROM Reglage").toInt(), reglages);
        EXPECT_EQ(Sql(orphelins).toInt(), 0);
    }
    const QStringList vu = Ouvrir("superposition|7 SA 511|PXLC");
    EXPECT_EQ(vu.join('\n').toStdString(), "ouverte : 1\ndit : \npostes : 1 5\nsauvegardes : ");
    EXPECT_EQ(Sql("SELECT count(*) FROM Reglage").toInt(), reglages + 1);
    EXPECT_EQ(Sql(orphelins).toInt(), 0);
    // The proposal from the line, not zero reaches.
    EXPECT_EQ(Sql("SELECT count(*) FROM TR WHERE id_key = " + Reglage("Avoine", "Chinon")).toInt(), 50);
    EXPECT_GT(Sql("SELECT Valeur FROM TR WHERE id_pos = 1 AND id_key = " + Reglage("Avoine", "Chinon")).toDouble(), 0);
}

// The start window's OK on a base of another structure (a table renamed while it was open) says so
// and the window stays open, whatever the last study found: a superposition whose poste 2's line
// could not be read, left through "Changer", leaves nothing that stands for this load's findings.
TEST_F(BasesEndommagees, UneBaseDUneAutreStructureLaisseLaFenetreDeDepartOuverte)
{
    const QString autreStructure =
        "La base de données n'est pas celle de cette version de MORVELINE : il y manque la table Piquage.";
    auto ouvrir = [&] {
        support::BoitesMessagesVues();
        choixValide = 0; // as the study loop shows the start window
        frmsuperposer* s = support::SuperposerDepuisLeDepart("Avoine", "Chinon", "7 SA 511", "Chinon", "Avoine", "PXLC",
                                                             [] { Sql("ALTER TABLE Piquage RENAME TO PiquageAutre"); });
        EXPECT_EQ(s, nullptr);
        EXPECT_EQ(choixValide, 0);
        EXPECT_TRUE(plateforme::EstChargee<frmtitre>());
        EXPECT_EQ(support::BoitesMessagesVues().join(" | ").toStdString(), autreStructure.toStdString());
        if (s) support::QuitterSuperposition(s);
        if (plateforme::EstChargee<frmtitre>()) plateforme::Decharger<frmtitre>();
        Sql("ALTER TABLE PiquageAutre RENAME TO Piquage");
    };
    {
        SCOPED_TRACE("first study of the run");
        ouvrir();
    }
    SCOPED_TRACE("after a superposition whose poste 2's line could not be read");
    Endommager({"UPDATE Ligne SET Up = NULL WHERE id = " + Ligne("Chinon", "Avoine")});
    frmsuperposer* s = support::SuperposerDepuisLeDepart("7 SA 511", "PXLC");
    ASSERT_NE(s, nullptr);
    ASSERT_FALSE(s->posteCharge[2]);
    support::QuitterSuperposition(s);
    ouvrir();
}

// On a full disk, superposed: an association that names no settings record opens with nothing to
// write, both postes drawn; a settings record gone from the base, which the opening puts back, is
// said as what could not be written, with the disk's cause, never as the link or its line.
TEST_F(BasesEndommagees, UnDisquePleinALOuvertureDitCeQuiNAPasPuEtreEcrit)
{
    const QString plein = "la base de données ne peut pas être écrite (le disque est plein).";
    struct Cas {
        const char* nom;
        int poste;
        bool sansReglage; // else the record alone is gone
        std::string vu;
    };
    const Cas cas[] = {
        {"sans reglage", 1, true, "ouverte : 1 | postes : 1 5"},
        {"reglage disparu", 2, false,
         ("ouverte : 1 | postes : 1 0 | Poste 2 : L'enregistrement des réglages n'a pas été rétabli : " + plein +
          " | La protection du poste 2 n'a pas pu etre chargee : elle ne sera ni tracee ni sauvegardee.")
             .toStdString()},
        // Poste 1 is read by the start window's OK, which stays open: its load failed.
        {"reglage disparu", 1, false,
         ("ouverte : 0 | postes : 0 0 | Poste 1 : L'enregistrement des réglages n'a pas été rétabli : " + plein)
             .toStdString()},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.nom) + " poste " + std::to_string(c.poste));
        const QString id =
            Sql("SELECT " + (c.poste == 1 ? Reglage("Avoine", "Chinon") : Reglage("Chinon", "Avoine"))).toString();
        QStringList damages{"DELETE FROM Reglage WHERE id = " + id};
        if (c.sansReglage)
            damages << "UPDATE Morveline SET id_reglage = 0 WHERE id_reglage = " + id << "DELETE FROM TR WHERE id_key = " + id;
        Endommager(damages);
        const int reglages = Sql("SELECT count(*) FROM Reglage").toInt();
        support::BoitesMessagesVues();
        choixValide = 0;
        typeProtectionPoste1 = typeProtectionPoste2 = 0;
        frmsuperposer* s = nullptr;
        {
            const support::LimiteTailleFichiers plein(0);
            s = support::SuperposerDepuisLeDepart("7 SA 511", "PXLC");
        }
        QStringList vu{QString("ouverte : %1").arg(s != nullptr),
                       QString("postes : %1 %2").arg(typeProtectionPoste1).arg(typeProtectionPoste2)};
        vu << support::BoitesMessagesVues();
        EXPECT_EQ(vu.join(" | ").toStdString(), c.vu);
        EXPECT_EQ(Sql("SELECT count(*) FROM Reglage").toInt(), reglages);
        if (s) support::QuitterSuperposition(s);
        if (plateforme::EstChargee<frmtitre>()) plateforme::Decharger<frmtitre>();
        modeSuperposition = 0;
    }
}

// A save of one superposed poste on a disk too full for its last pages (the file may not grow past
// 8 KiB: the statements go through, the commit fails) says the disk's cause, as the single study's
// save says it.
TEST_F(BasesEndommagees, LaSauvegardeDUnPosteSurUnDisquePleinDitSaCause)
{
    const std::string plein =
        "Les valeurs n'ont pas été sauvegardées : la base de données ne peut pas être écrite (le disque est plein).";
    frmsuperposer* s = support::SuperposerDepuisLeDepart("7 SA 511", "PXLC");
    ASSERT_NE(s, nullptr);
    support::BoitesMessagesVues();
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        const QString avant = ValeursTR(n == 1 ? Reglage("Avoine", "Chinon") : Reglage("Chinon", "Avoine"));
        {
            const support::LimiteTailleFichiers presquePlein(8192);
            (n == 1 ? s->mnusauve1 : s->mnusauve2)->trigger();
        }
        EXPECT_EQ(support::BoitesMessagesVues().join(" | ").toStdString(), "Poste " + std::to_string(n) + " : " + plein);
        EXPECT_EQ(ValeursTR(n == 1 ? Reglage("Avoine", "Chinon") : Reglage("Chinon", "Avoine")).toStdString(),
                  avant.toStdString());
    }
    support::QuitterSuperposition(s);
    // The single study's save on the same disk.
    support::OuvrirDepuisLeDepart("Avoine", "Chinon", "7 SA 511");
    frmDemarre* f = support::MontrerEtude();
    support::BoitesMessagesVues();
    donneesModifiees = -1;
    {
        const support::LimiteTailleFichiers presquePlein(8192);
        EXPECT_FALSE(SauverDonnees());
    }
    EXPECT_EQ(support::BoitesMessagesVues().join(" | ").toStdString(), plein);
    support::FermerEtude(f);
}
