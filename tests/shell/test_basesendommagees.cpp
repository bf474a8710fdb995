// Bases made by this program, then damaged by hand while it was closed (a value list emptied, a
// line of 0 kV, a line record gone), opened in a new run of the program from the start window, as a
// single study and superposed: what the opening says, what it computes and what a save writes.
#include "data/etat.h"
#include "data/reglagesmodeles.h"
#include "data/sauvegarde.h"
#include "etude/etat_ligne.h"
#include "line/frmreportcharge.h"
#include "line/frmreseauoptions.h"
#include "line/frmreseauvaleurs.h"
#include "line/frmtroisbouts.h"
#include "plateforme/fenetres.h"
#include "plateforme/imprimante.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "print/etat.h"
#include "print/impression.h"
#include "print/pdf.h"
#include "relays/7sa511/etat.h"
#include "relays/pds/etat.h"
#include "relays/pxlc/etat.h"
#include "relays/7sa511/superposition_7sa511.h"
#include "shell/demarrage.h"
#include "etude/etat.h"
#include "etude/etat_demarre.h"
#include "data/frmchoixprotection.h"
#include "shell/frmdemarre.h"
#include "shell/frmtitre.h"
#include "etude/etat_superposition.h"
#include "superposition/frmsuperposer.h"
#include "support/etude.h"
#include "support/support.h"
#include "../data/outils.h"
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QFile>
#include <QProcess>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <algorithm>
#include <cstdio>
#include <limits>
#include <gtest/gtest.h>

namespace {

const char* const variableDossier = "MORVELINE_BASE_ENDOMMAGEE";
const char* const variableOuverture = "MORVELINE_OUVERTURE_ENDOMMAGEE";
const char* const variableEtapes = "MORVELINE_ETAPES_ENDOMMAGEE";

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
QVariant Sql(const QString& sql) { return verif::ValeurPuisFermer(sql); }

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

// A base made in SetUp, kept, then damaged for each case.
class BaseGardee : public ::testing::Test {
protected:
    void Garder()
    {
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

    QString base;
};

class BasesEndommagees : public BaseGardee {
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
        Garder();
    }

    // What a new run of the program showed opening `ouverture` ("etude|poste|depart|protection" or
    // "superposition|protection 1|protection 2") on the base, then saving it (a study, its "Options
    // Réseau..." confirmed as they show first when it ends with " options confirmees").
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
    const bool options = etude.last().endsWith(" options confirmees");
    etude.last().remove(" options confirmees");
    ASSERT_EQ(etude.size(), etude[0] == "etude" ? 4 : 3);
    QStringList vu;
    auto dit = [&](const char* quand) {
        QStringList boites = support::BoitesMessagesVues();
        for (QString& b : boites) b.replace('\n', " / ");
        vu << QString(quand) + " : " + boites.join(" | ");
    };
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
        if (options) {
            QStringList boites;
            support::MenuPuisSuite(
                f->mnuOptionsReseau,
                [&vu](QWidget* w) {
                    auto* o = qobject_cast<frmReseauOptions*>(w);
                    ASSERT_NE(o, nullptr) << w->metaObject()->className();
                    vu << QString("options : page %1").arg(o->ongletCourant);
                    support::Cliquer(o->Command1);
                },
                boites);
            vu << "puis : " + boites.join(", ");
            dit("dit");
        }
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
// deleted too, opens as a new protection of its link: said, with its CT secondary lost with its
// values; nothing is proposed, drawn or saved before the network options confirm it (a save is
// refused in words and writes no list); both damages alike.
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
        EXPECT_EQ(vu[0].toStdString(), "ouverte : code 0 nouvelle -1 a proposer -1");
        EXPECT_TRUE(vu[1].startsWith("etude : ligne calculee 0 trace 0 options reseau 0 ")) << vu[1].toStdString();
        EXPECT_EQ(vu[3].toStdString(), "dit : Réglages manquants : aucun réglage de la protection n'est enregistré ; elle "
                                       "est ouverte comme une nouvelle protection. / Le courant secondaire des TC, "
                                       "enregistré avec ses réglages, est perdu avec eux : rien n'est proposé ni "
                                       "sauvegardé avant qu'il soit confirmé par les Options Réseau (onglet TC et TT).");
        EXPECT_EQ(vu.mid(4).join('\n').toStdString(),
                  "sauvee 0\nsauvegarde : Les valeurs n'ont pas été sauvegardées : le courant secondaire des TC, perdu "
                  "avec les réglages de la protection, n'est pas encore confirmé par les Options Réseau.");
        EXPECT_EQ(vus[0].join('\n').toStdString(), vu.join('\n').toStdString());
        EXPECT_EQ(sauvees[1].toStdString(), "");
        EXPECT_EQ(sauvees[0].toStdString(), "");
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
        // Named as the single study names it.
        const QString neSeraPas = " ; sa protection ne sera ni tracée ni sauvegardée.";
        cas.push_back({"Up NULL", p, "UPDATE Ligne SET Up = NULL WHERE id = " + ligne(p),
                       "Poste " + n + " : Valeurs de la ligne illisibles : tension du primaire (TC et TT)" + neSeraPas});
        cas.push_back({"XL0 'abc'", p, "UPDATE Ligne SET XL0 = 'abc' WHERE id = " + ligne(p),
                       "Poste " + n + " : Valeurs de la ligne illisibles : Réactance directe (tronçon 1)" + neSeraPas});
        cas.push_back({"alim 9", p, "UPDATE Ligne SET alim = 9 WHERE id = " + ligne(p),
                       "Poste " + n + " : Valeurs de la ligne illisibles : type de liaison (Type de ligne)" + neSeraPas});
        cas.push_back({"disparue", p, "DELETE FROM Ligne WHERE id = " + ligne(p),
                       "Poste " + n + " : Enregistrement de la ligne manquant" + neSeraPas});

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

namespace {

// The thick segment of the line image, from the origin to the line as the relay sees it.
QString ImageDeLaLigne()
{
    for (int i = 1; i <= nbSegmentsTraces; ++i) {
        const Segment& s = segmentsTraces[i];
        if (s.couleur == couleurImageLigne && s.epaisseurTrait == 3)
            return QString("image de la ligne : %1 ; %2").arg(s.fin.re).arg(s.fin.im);
    }
    return "image de la ligne : aucune";
}

// The load area's arcs and the two transformer limits (dotted) on the plot.
QString ZoneDeTransit()
{
    int arcs = 0, limites = 0;
    for (int i = 1; i <= nbArcsTraces; ++i) arcs += arcsTraces[i].couleur == couleurTransit;
    for (int i = 1; i <= nbSegmentsTraces; ++i)
        limites += segmentsTraces[i].couleur == couleurTransit && segmentsTraces[i].styleTrait == 2;
    return QString("trace : zone de transit %1 arcs, %2 limites des transformateurs").arg(arcs).arg(limites);
}

QString EtatEtude()
{
    return QString("etude : ligne calculee %1 trace %2 Up %3 Ip %4 In %5")
        .arg(ligneCalculee)
        .arg(reglageTrace)
        .arg(tensionPrimaire)
        .arg(courantPrimaireTC)
        .arg(courantSecondaireTC);
}

// PD3A n° 1 on ALPHA - BETA (225 kV, CT 1000/1) and RXAP n° 1 on GAMMA - DELTA (90 kV, CT 500/5),
// each made from the start window through the network dialogs, its proposal accepted.
const support::Lien alphaBeta{"ALPHA", "BETA", 225, 10, "60", "70", "900", "800", "1100", "40", "2", "16", "8", "48"};
const support::Lien gammaDelta{"GAMMA", "DELTA", 90, 5, "30", "35", "400", "350", "450", "12", "1,44", "4,8", "4,8", "14,4", 5};

// What a new run of the program showed going through `etapes` (BasesEndommageesEnfant.Etapes...).
QStringList Derouler(const QString& etapes)
{
    return support::VuDansUnNouveauProgramme("BasesEndommageesEnfant.EtapesDansUnNouveauProgramme",
                                             {{variableDossier, support::DossierTest()}, {variableEtapes, etapes}});
}

class LiaisonsSaisies : public BaseGardee {
protected:
    void SetUp() override
    {
        support::ModelesCommeAuDemarrage();
        support::Etudier(3, alphaBeta);
        support::Etudier(11, gammaDelta);
        Garder();
    }
};

} // namespace

// Run by the LiaisonsSaisies tests as a new process on their base: the steps, separated by ';',
// each a verb and its arguments after ':' separated by '|':
//   ouvrir:poste|depart|protection[|piquage]   the study opened from the start window, its window shown;
//   options:kV|primary option|secondary[|XA A|XA B|I tri|I mono|I max]   "Options Réseau..." as the
//                                    user fills it, then what follows it accepted;
//   valeurs[:length|R|X|R0|X0[|CRt]] "Valeurs Réseau..." typed (or confirmed as shown), then what
//                                    follows it accepted, the proposal included (the load-transfer
//                                    coefficient typed first when given);
//   imprimer                         the whole study printed by "Imprimer..." (Ctrl+P), its three parts:
//                                    the kz and first-zone lines, or what a refusal says;
//   sauver                           the save button;
//   superposer:poste|depart|protection|poste|depart|protection   the two superposed from the start
//                                    window, then each poste's save menu;
//   depart:poste|depart              the start window opened, the link typed, then left;
//   trace                            the load area's arcs and transformer limits on the plot;
//   cas:0|1|2                        the load-transfer case option clicked;
//   troisbouts:current               "Ligne à trois extrémités" with that current typed in Icctri A - C,
//                                    then its OK;
//   regler[:retour]                  "Régler" (in "Retour" mode when asked), the form accepted by its OK;
//   doublecas:0|1|2                  the load-transfer case option double-clicked, every box gone on with;
//   zoom                             the plot zoomed out by its menu;
//   etudier:type|poste|depart        the study open left by "Changer..." (answered "&Non"), then a
//                                    new protection of that model on that new link, entered as
//                                    ALPHA - BETA was (support::Etudier) and saved;
//   nouvelle:poste|depart|type       "(Nouvelle Protection)" of that model on the link from the start
//                                    window, "&Creer", its study window shown (its caption noted);
//   rouvrir:poste|depart|protection|numero   that numbered protection opened, as "ouvrir";
//   imprimer:texte|...               as "imprimer", each printed line holding one of the texts noted
//                                    too, from that text on;
//   sauver:numero                    as "sauver", the number dialog answered with that number.
TEST(BasesEndommageesEnfant, EtapesDansUnNouveauProgramme)
{
    const QString dossier = qEnvironmentVariable(variableDossier);
    if (dossier.isEmpty() || qEnvironmentVariable(variableEtapes).isEmpty()) GTEST_SKIP() << "run by LiaisonsSaisies";
    support::CommeUnNouveauProgramme(dossier);
    QStringList vu;
    frmDemarre* f = nullptr;
    auto dit = [&](const QString& quand) { vu << quand + " : " + support::MessagesEnUneLigne(); };
    auto suite = [&](QAction* menu, const std::function<void(QWidget*)>& premiere,
                     const std::function<void(frmReportCharge*)>& report = {}) {
        QStringList boites;
        support::MenuPuisSuite(menu, premiere, boites, report);
        vu << "puis : " + boites.join(", ");
        vu << EtatEtude();
        dit("dit");
    };
    for (const QString& etape : qEnvironmentVariable(variableEtapes).split(';')) {
        const QString verbe = etape.section(':', 0, 0);
        const QStringList a = etape.section(':', 1).split('|', Qt::SkipEmptyParts);
        if (verbe == "ouvrir") {
            support::OuvrirDepuisLeDepart(a[0], a[1], a[2], "1", a.value(3));
            vu << QString("ouverte : code %1 nouvelle %2").arg(codeErreur).arg(nouvelleLiaison);
            f = support::MontrerEtude();
            vu << EtatEtude() << ImageDeLaLigne();
            dit("dit");
        } else if (verbe == "nouvelle" || verbe == "rouvrir") {
            if (verbe == "nouvelle") support::CreerDepuisLeDepart(a[0], a[1], int16_t(a[2].toInt()));
            else support::OuvrirDepuisLeDepart(a[0], a[1], a[2], a[3]);
            vu << QString("ouverte : code %1 nouvelle %2").arg(codeErreur).arg(nouvelleLiaison);
            dit("ouverture");
            if (codeErreur != 0) continue;
            f = support::MontrerEtude();
            vu << EtatEtude() << "titre : " + f->windowTitle();
            dit("dit");
        } else if (verbe == "options") {
            suite(f->mnuOptionsReseau, [&](QWidget* w) {
                auto* o = qobject_cast<frmReseauOptions*>(w);
                ASSERT_NE(o, nullptr) << w->metaObject()->className();
                vu << QString("options : page %1").arg(o->ongletCourant);
                support::Cliquer(o->onglets[1].titre);
                support::CliquerOption(o->Option3d4[a[0].toInt()]);
                support::CliquerOption(o->Option3D1[a[1].toInt()]);
                support::CliquerOption(o->Option3d2[a[2].toInt()]);
                if (a.size() > 3) {
                    support::Cliquer(o->onglets[2].titre);
                    support::Taper(o->txtxam, a[3]);
                    support::Taper(o->txtxav, a[4]);
                    support::Cliquer(o->onglets[3].titre);
                    support::Taper(o->txtittri, a[5]);
                    support::Taper(o->txtitmono, a[6]);
                    support::Taper(o->txtitmax, a[7]);
                }
                support::Cliquer(o->Command1);
            });
        } else if (verbe == "valeurs") {
            suite(f->mnuValeursReseau, [&](QWidget* w) {
                auto* v = qobject_cast<frmreseauvaleurs*>(w);
                ASSERT_NE(v, nullptr) << w->metaObject()->className();
                support::RemplirValeursLigne(v, a.mid(0, 5));
                support::Cliquer(v->Command1);
            }, [&](frmReportCharge* r) {
                if (a.size() > 5) support::Taper(r->txtcrt, a[5]);
            });
        } else if (verbe == "imprimer") {
            partiesImpression = {-1, -1, -1};
            nombreCopies = 1;
            const qsizetype avant = plateforme::Printer().FichiersEcrits().size();
            support::RepondreAuProchainModal("&OK");
            f->mnuImprimer->trigger();
            support::OublierReponses();
            QStringList boites = support::BoitesMessagesVues().filter(QRegularExpression("^(?!Le document a été enregistré)"));
            if (!boites.isEmpty()) vu << "impression : " + boites.join(" | ");
            const QStringList& fichiers = plateforme::Printer().FichiersEcrits();
            const QString texte = fichiers.size() == avant ? QString() : pdf::Texte(fichiers.last());
            for (const QString& l : texte.split('\n')) {
                if (l.contains("kz :")) vu << "imprime : " + l.mid(l.indexOf("kz :")).simplified();
                else if (l.contains("Reactance de premiere zone")) vu << "imprime : " + l.simplified();
                for (const QString& m : a)
                    if (const QString t = l.simplified(); t.contains(m)) vu << "texte : " + t.mid(t.indexOf(m));
            }
        } else if (verbe == "sauver") {
            donneesModifiees = -1;
            if (!a.isEmpty()) support::NumeroPuisOK(a[0]);
            support::Cliquer(f->cmdsave);
            support::OublierReponses();
            vu << QString("sauvee %1").arg(donneesModifiees == 0);
            dit("sauvegarde");
        } else if (verbe == "superposer") {
            frmsuperposer* sup = support::SuperposerDepuisLeDepart(a[0], a[1], a[2], a[3], a[4], a[5]);
            vu << QString("superposee : %1").arg(sup != nullptr);
            dit("dit");
            if (sup) {
                vu << QString("postes : %1 %2").arg(typeProtectionPoste1).arg(typeProtectionPoste2);
                sup->mnusauve1->trigger();
                sup->mnusauve2->trigger();
                dit("sauvegardes");
                support::QuitterSuperposition(sup);
            }
        } else if (verbe == "depart") {
            frmtitre* t = plateforme::Charger<frmtitre>();
            support::MontrerPeinte(t);
            dit("fenetre de depart");
            support::Taper(t->txtposte, a[0]);
            support::Taper(t->txtDepart, a[1]);
            support::Focaliser(t->txtProtection);
            QStringList protections;
            for (int i = 0; i < t->txtProtection->count(); ++i) protections << t->txtProtection->itemText(i);
            vu << "protections : " + protections.join(", ");
            dit("liaison choisie");
            plateforme::Decharger<frmtitre>();
        } else if (verbe == "trace") {
            vu << ZoneDeTransit();
        } else if (verbe == "cas") {
            QRadioButton* const options[] = {f->chktriphase, f->chkmonophase, f->chkmaximal};
            support::CliquerOption(options[a[0].toInt()]);
            dit("cas");
        } else if (verbe == "troisbouts") {
            suite(f->mnutroisbouts, [&](QWidget* w) {
                auto* t = qobject_cast<frmtroisbouts*>(w);
                ASSERT_NE(t, nullptr) << w->metaObject()->className();
                support::Cliquer(t->onglets[2].titre);
                support::Taper(t->txticcact, a[0]);
                support::Cliquer(t->Command1);
            });
        } else if (verbe == "regler") {
            QStringList regle;
            support::Regler(f, regle, a.value(0) == "retour");
            for (const QString& l : regle) vu << "regler : " + l;
        } else if (verbe == "doublecas") {
            QRadioButton* const options[] = {f->chktriphase, f->chkmonophase, f->chkmaximal};
            QStringList boites;
            support::ActionPuisSuite([&] { support::DoubleCliquer(options[a[0].toInt()]); }, {}, boites);
            vu << "double clic : " + boites.join(", ");
            dit("dit");
        } else if (verbe == "zoom") {
            f->mnuZoomOut->trigger();
            vu << QString("vue : %1 %2 %3 %4")
                      .arg(zoneTrace->ScaleLeft())
                      .arg(zoneTrace->ScaleWidth())
                      .arg(zoneTrace->ScaleTop())
                      .arg(zoneTrace->ScaleHeight());
        } else if (verbe == "etudier") {
            if (f) support::Changer(f);
            f = nullptr;
            const QByteArray poste = a[1].toUtf8(), depart = a[2].toUtf8();
            support::Lien lien = alphaBeta;
            lien.poste = poste.constData();
            lien.depart = depart.constData();
            support::Etudier(int16_t(a[0].toInt()), lien);
            dit("etudiee");
        } else {
            ADD_FAILURE() << etape.toStdString();
        }
    }
    if (f) support::FermerEtude(f);
    for (const QString& l : vu) std::printf("VU|%s\n", l.toUtf8().constData());
    std::fflush(stdout);
}

namespace {

struct LigneAbimee {
    const char* nom;
    const char* damage; // on the PD3A's line record, `%1` its id
    const char* dit;    // at the first opening
    const char* redit;  // at the next one, after a save with no dialog confirmed
};

void PrintTo(const LigneAbimee& c, std::ostream* os) { *os << c.nom; }

const char* const illisibleUp = "Valeurs de la ligne illisibles : tension du primaire (TC et TT) ; valeurs par défaut "
                                "proposées, à confirmer par les Options Réseau et les Valeurs Réseau.";
const char* const illisibleIp = "Valeurs de la ligne illisibles : intensité du primaire (TC et TT) ; valeurs par défaut "
                                "proposées, à confirmer par les Options Réseau et les Valeurs Réseau.";

const char* const illisibleXL0 = "Valeurs de la ligne illisibles : Réactance directe (tronçon 1) ; valeurs par défaut "
                                 "proposées, à confirmer par les Options Réseau et les Valeurs Réseau.";
const char* const illisibleLongueur0 = "Valeurs de la ligne illisibles : Longueur de la ligne (tronçon 1) ; valeurs par "
                                       "défaut proposées, à confirmer par les Options Réseau et les Valeurs Réseau.";

const char* const illisibleIttri = "Valeurs de la ligne illisibles : Admettant un cycle de réenclenchement triphasé "
                                   "(Intensités Transit) ; valeurs par défaut proposées, à confirmer par les Options "
                                   "Réseau et les Valeurs Réseau.";
const char* const illisibleXAM = "Valeurs de la ligne illisibles : impedance des transformateurs au poste A (Impédances "
                                 "Puissance) ; valeurs par défaut proposées, à confirmer par les Options Réseau et les "
                                 "Valeurs Réseau.";
const char* const illisibleRo0 = "Valeurs de la ligne illisibles : Résistance homopolaire (tronçon 1) ; valeurs par "
                                 "défaut proposées, à confirmer par les Options Réseau et les Valeurs Réseau.";

const char* const illisibleAlim = "Valeurs de la ligne illisibles : type de liaison (Type de ligne) ; valeurs par défaut "
                                  "proposées, à confirmer par les Options Réseau et les Valeurs Réseau.";
const char* const illisibleTl = "Valeurs de la ligne illisibles : Type de ligne ; valeurs par défaut proposées, à "
                                "confirmer par les Options Réseau et les Valeurs Réseau.";
const char* const illisibleEx1 = "Valeurs de la ligne illisibles : extrémité atteinte par le tronçon 1 ; valeurs par "
                                 "défaut proposées, à confirmer par les Options Réseau et les Valeurs Réseau.";

const LigneAbimee lignesAbimees[] = {
    {"UpNul", "UPDATE Ligne SET Up = NULL WHERE id = %1", illisibleUp, illisibleUp},
    {"UpTexte", "UPDATE Ligne SET Up = 'abc' WHERE id = %1", illisibleUp, illisibleUp},
    {"IpNul", "UPDATE Ligne SET Ip = NULL WHERE id = %1", illisibleIp, illisibleIp},
    // Values no line can have.
    {"IpNegatif", "UPDATE Ligne SET Ip = -1 WHERE id = %1", illisibleIp, illisibleIp},
    {"UpNegatif", "UPDATE Ligne SET Up = -1 WHERE id = %1", illisibleUp, illisibleUp},
    {"XL0Immense", "UPDATE Ligne SET XL0 = 1e308 WHERE id = %1", illisibleXL0, illisibleXL0},
    {"Longueur0Immense", "UPDATE Ligne SET Longueur0 = 9e15 WHERE id = %1", illisibleLongueur0, illisibleLongueur0},
    // Values outside the domain of the box that shows them, as an earlier version could store them.
    {"IttriNegatif", "UPDATE Ligne SET Ittri = -1 WHERE id = %1", illisibleIttri, illisibleIttri},
    {"XAMNegatif", "UPDATE Ligne SET XAM = -5 WHERE id = %1", illisibleXAM, illisibleXAM},
    {"XAMNul", "UPDATE Ligne SET XAM = 0 WHERE id = %1", illisibleXAM, illisibleXAM},
    {"R0Negatif", "UPDATE Ligne SET Ro0 = -5 WHERE id = %1", illisibleRo0, illisibleRo0},
    {"XL0Nul", "UPDATE Ligne SET XL0 = 0 WHERE id = %1", illisibleXL0, illisibleXL0},
    {"Longueur0Nulle", "UPDATE Ligne SET Longueur0 = 0 WHERE id = %1", illisibleLongueur0, illisibleLongueur0},
    // Codes no choice of the network options stands for: a link kind, a line type (the three-ended
    // one on a link without a tap), an end.
    {"AlimNeuf", "UPDATE Ligne SET alim = 9 WHERE id = %1", illisibleAlim, illisibleAlim},
    {"AlimNegatif", "UPDATE Ligne SET alim = -1 WHERE id = %1", illisibleAlim, illisibleAlim},
    {"TlSept", "UPDATE Ligne SET Tl = 7 WHERE id = %1", illisibleTl, illisibleTl},
    {"TlNegatif", "UPDATE Ligne SET Tl = -1 WHERE id = %1", illisibleTl, illisibleTl},
    {"TlTroisSansPiquage", "UPDATE Ligne SET Tl = 3 WHERE id = %1", illisibleTl, illisibleTl},
    {"Ex1Neuf", "UPDATE Ligne SET Ex1 = 9 WHERE id = %1", illisibleEx1, illisibleEx1},
    {"Supprimee", "DELETE FROM Ligne WHERE id = %1",
     "Enregistrement de la ligne manquant : une nouvelle ligne de 63 kV / 500 A est proposée, à confirmer par les Options "
     "Réseau et les Valeurs Réseau.",
     "Ligne de la liaison à confirmer : la protection a été réglée sur une ligne que l'enregistrement de la liaison n'a "
     "pas (63 kV / 500 A, sans longueur ni impédance de tronçon) ; à confirmer par les Options Réseau et les Valeurs "
     "Réseau."},
};

class LigneEndommagee : public LiaisonsSaisies, public ::testing::WithParamInterface<LigneAbimee> {};

// The PD3A's line record as stored: the VT, the CT primary, section 1, the load coefficient and
// current, the line type, the link kind and the first section's end.
QString LigneStockee()
{
    return Sql("SELECT quote(Up) || ' ' || quote(Ip) || ' ' || quote(Longueur0) || ' ' || quote(XL0) || ' ' || "
               "quote(RL0) || ' ' || quote(CRt) || ' ' || quote(Ittri) || ' ' || quote(Tl) || ' ' || quote(alim) || "
               "' ' || quote(Ex1) FROM Ligne WHERE id = " +
               Ligne("ALPHA", "BETA"))
        .toString();
}

QStringList Filtrer(const QStringList& vu, const QString& debut) { return vu.filter(QRegularExpression("^" + debut)); }

} // namespace

// A line voltage or CT primary that cannot be read (null, a text), a value outside the domain of the
// box that shows it (a negative load current, R0 or transformer reactance, a zero transformer
// reactance, section X or length), or a line record that is gone:
// the study opens as a new link's, said, nothing computed, drawn or proposed from a default: no
// load area nor transformer limit on the plot, and its report is not printed (said in words: its
// ratio, HT reaches and percentages would be the default line's). A save with no dialog confirmed
// writes neither the default over the stored column nor a default line, nor the source reactance
// and load area computed from it, and leaves the settings list as stored; the next opening says it
// again (the new record made for a gone one as a line to confirm, never compared with the
// protection's copies) and refuses the print again. Once "Options Réseau..." and "Valeurs
// Réseau..." are confirmed with the link's values, the study is the one saved through the dialogs:
// same print (kz 2,25), same plot, its line stored, and the next opening says nothing.
TEST_P(LigneEndommagee, NeDevientJamaisLaLigneParDefaut)
{
    const LigneAbimee& c = GetParam();
    const QString reglage = Reglage("ALPHA", "BETA");
    const QString ouvrir = "ouvrir:ALPHA|BETA|PD3A;";
    const QStringList saine = Derouler(ouvrir + "trace;imprimer");
    ASSERT_EQ(Filtrer(saine, "imprime").join('\n').toStdString(),
              "imprime : kz : 2,25\nimprime : Reactance de premiere zone : X1 K1 = 6 5,63 Ω/ph 12,68 Ω/ph");
    ASSERT_EQ(Filtrer(saine, "image").join('\n').toStdString(), "image de la ligne : 2 ; 16");
    ASSERT_TRUE(Filtrer(saine, "trace").join('\n').contains(
        QRegularExpression("^trace : zone de transit [1-9][0-9]* arcs, 2 limites des transformateurs$")))
        << saine.join('\n').toStdString();
    const QString stockees = ValeursTR(reglage);
    const QString ligneSaine = LigneStockee();
    ASSERT_EQ(ligneSaine.toStdString(), "225 1000 40.0 16.0 2.0 1.851 900.0 0 0 1");
    const QString derivees = "SELECT quote(XS) || ' ' || quote(n1) FROM Ligne WHERE id = " + Ligne("ALPHA", "BETA");
    const QString deriveesSaines = Sql(derivees).toString();
    ASSERT_FALSE(deriveesSaines.startsWith("0.0")) << deriveesSaines.toStdString();

    Endommager({QString(c.damage).arg(Ligne("ALPHA", "BETA"))});
    const QString abimee = LigneStockee();
    const bool supprimee = std::string(c.nom) == "Supprimee";
    QStringList vus[2];
    for (int fois = 0; fois < 2; ++fois) {
        SCOPED_TRACE(fois);
        const QStringList& vu = vus[fois] = Derouler(ouvrir + "trace;imprimer;sauver");
        ASSERT_EQ(vu.size(), 8) << vu.join('\n').toStdString();
        EXPECT_EQ(vu[0].toStdString(), "ouverte : code 0 nouvelle -1");
        EXPECT_TRUE(vu[1].startsWith("etude : ligne calculee 0 trace 0 ")) << vu[1].toStdString();
        EXPECT_EQ(vu[2].toStdString(), "image de la ligne : 0 ; 0");
        EXPECT_EQ(vu[3].toStdString(), std::string("dit : ") + (fois == 0 ? c.dit : c.redit));
        EXPECT_EQ(vu[4].toStdString(), "trace : zone de transit 0 arcs, 0 limites des transformateurs");
        EXPECT_EQ(vu[5].toStdString(),
                  "impression : L'étude n'est pas imprimée : la ligne de la liaison est à confirmer par les Options "
                  "Réseau et les Valeurs Réseau ; rien n'est imprimé de la ligne proposée par défaut.");
        EXPECT_EQ(vu.mid(6).join('\n').toStdString(), "sauvee 1\nsauvegarde : ");
        EXPECT_EQ(LigneStockee().toStdString(),
                  (supprimee ? std::string("63 500 0.0 0.0 0.0 0.0 1.0 0 0 1") : abimee.toStdString()));
        EXPECT_EQ(Sql(derivees).toString().toStdString(), supprimee ? "0.0 0.0" : deriveesSaines.toStdString());
        EXPECT_EQ(ValeursTR(reglage).toStdString(), stockees.toStdString());
    }

    // The dialogs confirmed as the user entered the link; between the two, the print still waits
    // for the line values.
    const QStringList confirmee = Derouler(
        ouvrir + "options:225|10|1|60|70|900|800|1100;imprimer;valeurs:40|2|16|8|48;trace;imprimer;sauver");
    EXPECT_EQ(Filtrer(confirmee, "options").join('\n').toStdString(), "options : page 0");
    EXPECT_EQ(Filtrer(confirmee, "puis").join('\n').toStdString(),
              "puis : \npuis : boite : frmValeurs, boite : frmReportCharge CRt 1,851, boite : frmPD3A");
    EXPECT_EQ(Filtrer(confirmee, "imprime"), Filtrer(saine, "imprime"));
    EXPECT_EQ(Filtrer(confirmee, "impression").join('\n').toStdString(),
              "impression : L'étude n'est pas imprimée : la ligne de la liaison est à confirmer par les Valeurs "
              "Réseau ; rien n'est imprimé de la ligne proposée par défaut.");
    EXPECT_EQ(Filtrer(confirmee, "trace"), Filtrer(saine, "trace"));
    EXPECT_EQ(Filtrer(confirmee, "sauve").join('\n').toStdString(), "sauvee 1\nsauvegarde : ");
    EXPECT_EQ(LigneStockee().toStdString(), ligneSaine.toStdString());
    EXPECT_EQ(Sql(derivees).toString().toStdString(), deriveesSaines.toStdString());
    const QStringList rouverte = Derouler(ouvrir + "imprimer");
    EXPECT_EQ(rouverte.mid(0, 4).join('\n').toStdString(),
              "ouverte : code 0 nouvelle 0\netude : ligne calculee -1 trace -1 Up 225 Ip 1000 In 1\n"
              "image de la ligne : 2 ; 16\ndit : ");
    EXPECT_EQ(Filtrer(rouverte, "imprime"), Filtrer(saine, "imprime"));
}

INSTANTIATE_TEST_SUITE_P(Ligne, LigneEndommagee, ::testing::ValuesIn(lignesAbimees),
                         [](const auto& info) { return std::string(info.param.nom); });

// A line record whose every value is null (another tool's) is said, and a save before the network
// dialogs leaves it as stored, as other unreadable columns are, and goes through with the settings
// list as stored; once the dialogs confirm the link's line, the save writes it.
TEST_F(LiaisonsSaisies, UneLigneToutIllisibleResteCommeEnregistree)
{
    const QString ligne = Ligne("ALPHA", "BETA");
    const QString reglage = Reglage("ALPHA", "BETA");
    const QString stockees = ValeursTR(reglage);
    const QString ligneSaine = LigneStockee();
    const QString nulles =
        Sql("SELECT group_concat(name || ' = NULL', ', ') FROM pragma_table_info('Ligne') WHERE name <> 'id'").toString();
    ASSERT_TRUE(nulles.contains("XS = NULL")) << nulles.toStdString();
    const QString renseignees = "SELECT " +
                                Sql("SELECT group_concat('(' || name || ' IS NOT NULL)', ' + ') FROM "
                                    "pragma_table_info('Ligne') WHERE name <> 'id'")
                                    .toString() +
                                " FROM Ligne WHERE id = " + ligne;
    Endommager({"UPDATE Ligne SET " + nulles + " WHERE id = " + ligne});
    ASSERT_EQ(Sql(renseignees).toInt(), 0);
    for (int fois = 0; fois < 2; ++fois) {
        SCOPED_TRACE(fois);
        const QStringList vu = Derouler("ouvrir:ALPHA|BETA|PD3A;sauver");
        ASSERT_EQ(vu.size(), 6) << vu.join('\n').toStdString();
        EXPECT_EQ(vu[0].toStdString(), "ouverte : code 0 nouvelle -1");
        EXPECT_TRUE(vu[3].contains("Valeurs de la ligne illisibles : Type de ligne, ligne courte ou longue "
                                     "(Type de ligne), cables de garde (Type de ligne), type de liaison (Type de "
                                     "ligne) et "))
            << vu[3].toStdString();
        EXPECT_EQ(vu.mid(4).join('\n').toStdString(), "sauvee 1\nsauvegarde : ");
        EXPECT_EQ(Sql(renseignees).toInt(), 0);
        EXPECT_EQ(ValeursTR(reglage).toStdString(), stockees.toStdString());
    }
    const QStringList confirmee =
        Derouler("ouvrir:ALPHA|BETA|PD3A;options:225|10|1|60|70|900|800|1100;valeurs:40|2|16|8|48;sauver");
    EXPECT_EQ(Filtrer(confirmee, "sauve").join('\n').toStdString(), "sauvee 1\nsauvegarde : ");
    EXPECT_EQ(LigneStockee().toStdString(), ligneSaine.toStdString());
}

// A protection whose values were all lost (its settings record kept or gone too, or its association
// naming no record at all, which this program never writes) opens as a new protection and says that
// its CT secondary, kept with its values, was lost with them: nothing is proposed or drawn, a save is
// refused in words and writes nothing; "Options Réseau..." opens on its "TC et TT" page, and once it
// is confirmed with 5 A the proposal is made on 5 A, the one the study made through the dialogs made:
// same print, same list stored, in the one record its association names. Superposed first, it is
// said and neither drawn nor saved, and leaves no record that nothing names.
TEST_F(LiaisonsSaisies, DesReglagesPerdusAttendentLeSecondaireConfirme)
{
    const QString reglage = Reglage("GAMMA", "DELTA");
    const QString ouvrir = "ouvrir:GAMMA|DELTA|RXAP;";
    const QStringList saine = Derouler(ouvrir + "imprimer");
    ASSERT_EQ(Filtrer(saine, "imprime").join('\n').toStdString(),
              "imprime : kz : 9,\nimprime : Reactance de premiere zone : X1 N1 = 0,84 0,42 Ω/ph 3,78 Ω/ph");
    const QString stockees = ValeursTR(reglage);
    ASSERT_TRUE(stockees.endsWith(" 27=5.0")) << stockees.toStdString();
    const QString id = Sql("SELECT " + reglage).toString();
    const QString orphelins = "SELECT count(*) FROM Reglage WHERE id NOT IN (SELECT id_reglage FROM Morveline)";
    struct Perte {
        const char* nom;
        QStringList damages;
        bool aucunNomme; // the association names no record
    };
    const Perte pertes[] = {
        {"reglage garde", {"DELETE FROM TR WHERE id_key = " + id}, false},
        {"reglage supprime", {"DELETE FROM TR WHERE id_key = " + id, "DELETE FROM Reglage WHERE id = " + id}, false},
        {"association sans reglage",
         {"UPDATE Morveline SET id_reglage = 0 WHERE id_reglage = " + id, "DELETE FROM TR WHERE id_key = " + id,
          "DELETE FROM Reglage WHERE id = " + id},
         true},
    };
    for (const Perte& p : pertes) {
        SCOPED_TRACE(p.nom);
        Endommager(p.damages);
        const int reglages = Sql("SELECT count(*) FROM Reglage").toInt();
        EXPECT_EQ(Derouler("superposer:GAMMA|DELTA|RXAP|ALPHA|BETA|PD3A").join('\n').toStdString(),
                  "superposee : 1\ndit : Aucun reglage de la protection du poste 1 n'est enregistre : elle ne sera ni "
                  "tracee ni sauvegardee.\npostes : 0 3\nsauvegardes : Les reglages du poste 1 ne peuvent pas etre "
                  "sauvegardes.");
        EXPECT_EQ(ValeursTR(reglage).toStdString(), "");
        EXPECT_EQ(Sql(orphelins).toInt(), 0);
        if (p.aucunNomme) EXPECT_EQ(Sql("SELECT count(*) FROM Reglage").toInt(), reglages);
        const QStringList vu = Derouler(ouvrir + "sauver;options:90|5|5;imprimer;sauver");
        EXPECT_EQ(vu.mid(0, 6).join('\n').toStdString(),
                  "ouverte : code 0 nouvelle -1\n"
                  "etude : ligne calculee 0 trace 0 Up 90 Ip 500 In 1\n"
                  "image de la ligne : 0 ; 0\n"
                  "dit : Réglages manquants : aucun réglage de la protection n'est enregistré ; elle est ouverte comme "
                  "une nouvelle protection. / Le courant secondaire des TC, enregistré avec ses réglages, est perdu "
                  "avec eux : rien n'est proposé ni sauvegardé avant qu'il soit confirmé par les Options Réseau "
                  "(onglet TC et TT).\n"
                  "sauvee 0\n"
                  "sauvegarde : Les valeurs n'ont pas été sauvegardées : le courant secondaire des TC, perdu avec les "
                  "réglages de la protection, n'est pas encore confirmé par les Options Réseau.");
        EXPECT_EQ(vu.mid(6, 4).join('\n').toStdString(),
                  "options : page 1\npuis : boite : frmValeurs, boite : frmReportCharge CRt 1,950, boite : frmRXAP\n"
                  "etude : ligne calculee -1 trace -1 Up 90 Ip 500 In 5\ndit : ");
        EXPECT_EQ(Filtrer(vu, "imprime"), Filtrer(saine, "imprime"));
        EXPECT_EQ(vu.mid(vu.size() - 2).join('\n').toStdString(), "sauvee 1\nsauvegarde : ");
        EXPECT_EQ(ValeursTR(reglage).toStdString(), stockees.toStdString());
        EXPECT_EQ(Sql(orphelins).toInt(), 0);
        // Named by nothing, the save adds the one record the association then names.
        if (p.aucunNomme) EXPECT_EQ(Sql("SELECT count(*) FROM Reglage").toInt(), reglages + 1);
    }
}

// A refused save (a PD3A whose values were lost with their CT secondary, its record on the
// single-phase case, or on the maximal transit that every model has) leaves nothing of itself: the
// next study of the run, a new protection on a new link entered through the dialogs and saved, is
// the one a fresh run makes (its load case, its line, its settings), for a 7SA511 as for a PD3A.
TEST_F(LiaisonsSaisies, UneSauvegardeRefuseeNeLaisseRienALEtudeSuivante)
{
    const QString id = Sql("SELECT " + Reglage("ALPHA", "BETA")).toString();
    auto nouvelle = [] {
        const QString reglage = Reglage("EPSILON", "ZETA");
        return (Sql("SELECT quote(TypeReportCharge) FROM Reglage WHERE id = " + reglage).toString() + " | " +
                Sql("SELECT quote(CRt) || ' ' || quote(CRm) || ' ' || quote(XS) || ' ' || quote(n1) FROM Ligne "
                    "WHERE id = " + Ligne("EPSILON", "ZETA"))
                    .toString() +
                " | " + ValeursTR(reglage))
            .toStdString();
    };
    const std::pair<int, int> cas[] = {{1, 2}, {3, 1}, {3, 2}}; // the new study's model, the refused one's case
    for (const auto& [type, report] : cas) {
        SCOPED_TRACE(QString("modele %1 cas %2").arg(type).arg(report).toStdString());
        const QStringList damages{"DELETE FROM TR WHERE id_key = " + id,
                                  QString("UPDATE Reglage SET TypeReportCharge = %1 WHERE id = %2").arg(report).arg(id)};
        const QString etudier = QString("etudier:%1|EPSILON|ZETA").arg(type);
        Endommager(damages);
        Derouler(etudier);
        const std::string fraiche = nouvelle();
        ASSERT_TRUE(fraiche.starts_with("0 | 1.")) << fraiche;
        Endommager(damages);
        const QStringList vu = Derouler("ouvrir:ALPHA|BETA|PD3A;sauver;" + etudier);
        EXPECT_EQ(Filtrer(vu, "sauvee").join('\n').toStdString(), "sauvee 0");
        EXPECT_TRUE(Filtrer(vu, "sauvegarde").join('\n').startsWith("sauvegarde : Les valeurs n'ont pas été sauvegardées"))
            << vu.join('\n').toStdString();
        EXPECT_EQ(nouvelle(), fraiche);
    }
}

// The settings list's copy of the three-phase coefficient damaged. 0,5 and 0 are coefficients the
// box takes (the study reads them as 1): the opening says the line changes only if it is confirmed.
// -1 is one no box takes: said unreadable, the study computes with the line's 1,851. Either way a
// plain save leaves the line's 1,851 and the load area computed from it (n1), and the list's copy,
// as stored, so that the next opening says the same again; once the load-transfer dialog confirms
// the line's coefficient, the save writes it into the list.
TEST_F(LiaisonsSaisies, UneCopieEndommageeNeChangePasLaLigne)
{
    const QString reglage = Reglage("ALPHA", "BETA");
    const QString crt = "SELECT quote(CRt) || ' ' || quote(n1) FROM Ligne WHERE id = " + Ligne("ALPHA", "BETA");
    const QString stockee = Sql(crt).toString();
    ASSERT_TRUE(stockee.startsWith("1.851 ")) << stockee.toStdString();
    const QString copieStockee = "SELECT quote(Valeur + 0.0) FROM TR WHERE id_pos = 19 AND id_key = " + reglage;
    struct Copie {
        const char* copie;
        const char* dit;
    };
    const Copie copies[] = {
        {"0.5", "- coefficient de report triphasé : 0,5 pour la protection, 1,851 pour la ligne / Elle garde les "
                "siennes ; la ligne ne change que si elles sont confirmées dans leur fenêtre."},
        {"0", "- coefficient de report triphasé : 0 pour la protection, 1,851 pour la ligne / Elle garde les siennes ; "
              "la ligne ne change que si elles sont confirmées dans leur fenêtre."},
        {"-1", "Valeurs de la ligne illisibles : coefficient de report de charge triphasé (-1 pour la protection, 1,851 "
               "pour la ligne) ; celles de la ligne sont prises, la protection garde les siennes enregistrées tant que "
               "le report de charge n'est pas confirmé."},
    };
    for (const Copie& c : copies) {
        SCOPED_TRACE(c.copie);
        Endommager({QString("UPDATE TR SET Valeur = %1 WHERE id_pos = 19 AND id_key = %2").arg(c.copie, reglage)});
        const QString abimee = Sql(copieStockee).toString();
        for (int fois = 0; fois < 2; ++fois) {
            SCOPED_TRACE(fois);
            const QStringList vu = Derouler("ouvrir:ALPHA|BETA|PD3A;sauver");
            ASSERT_EQ(vu.size(), 6) << vu.join('\n').toStdString();
            EXPECT_TRUE(vu[3].contains(QString::fromUtf8(c.dit))) << vu[3].toStdString();
            EXPECT_EQ(vu.mid(4).join('\n').toStdString(), "sauvee 1\nsauvegarde : ");
            EXPECT_EQ(Sql(crt).toString().toStdString(), stockee.toStdString());
            EXPECT_EQ(Sql(copieStockee).toString().toStdString(), abimee.toStdString());
        }
    }
    const QStringList confirmee = Derouler("ouvrir:ALPHA|BETA|PD3A;options:225|10|1|60|70|900|800|1100;"
                                           "valeurs:40|2|16|8|48;sauver");
    EXPECT_EQ(Filtrer(confirmee, "sauve").join('\n').toStdString(), "sauvee 1\nsauvegarde : ");
    EXPECT_EQ(Sql(crt).toString().toStdString(), stockee.toStdString());
    EXPECT_EQ(Sql(copieStockee).toString().toStdString(), "1.851");
}

// A coefficient below 1 typed in the load-transfer dialog and confirmed is the load area's 1: the
// line record and the list store 1, as the computation takes it.
TEST_F(LiaisonsSaisies, UnCoefficientSousUnConfirmeEstEnregistreCommeUn)
{
    const QString crt = "SELECT quote(CRt) FROM Ligne WHERE id = " + Ligne("ALPHA", "BETA");
    ASSERT_EQ(Sql(crt).toString().toStdString(), "1.851");
    const QStringList vu =
        Derouler("ouvrir:ALPHA|BETA|PD3A;options:225|10|1|60|70|900|800|1100;valeurs:40|2|16|8|48|0,5;sauver");
    EXPECT_EQ(Filtrer(vu, "sauve").join('\n').toStdString(), "sauvee 1\nsauvegarde : ");
    EXPECT_EQ(Sql(crt).toString().toStdString(), "1.0");
    EXPECT_EQ(Sql("SELECT quote(Valeur) FROM TR WHERE id_pos = 19 AND id_key = " + Reglage("ALPHA", "BETA"))
                  .toString()
                  .toStdString(),
              "1.0");
}

// A load case of the settings record that cannot be read (a text, null, not a case) is said at the
// opening, which takes the three-phase case, and stays as stored through a save; once the user
// clicks a case, the save writes it and the next opening says nothing.
TEST_F(LiaisonsSaisies, UnCasDeReportIllisibleEstDitEtGarde)
{
    const QString id = Sql("SELECT " + Reglage("ALPHA", "BETA")).toString();
    const QString cas = "SELECT quote(TypeReportCharge) FROM Reglage WHERE id = " + id;
    const char* const illisibles[] = {"'x'", "NULL", "7"};
    for (const char* illisible : illisibles) {
        SCOPED_TRACE(illisible);
        Endommager({QString("UPDATE Reglage SET TypeReportCharge = %1 WHERE id = %2").arg(illisible, id)});
        const QStringList vu = Derouler("ouvrir:ALPHA|BETA|PD3A;sauver");
        EXPECT_EQ(vu.mid(3).join('\n').toStdString(),
                  "dit : Choix du report de charge illisible : le report triphasé est proposé ; la valeur enregistrée "
                  "est gardée tant qu'aucun cas n'est choisi.\nsauvee 1\nsauvegarde : ");
        EXPECT_EQ(Sql(cas).toString().toStdString(), illisible);
        const QStringList choisi = Derouler("ouvrir:ALPHA|BETA|PD3A;cas:2;sauver");
        EXPECT_EQ(Filtrer(choisi, "sauv").join('\n').toStdString(), "sauvee 1\nsauvegarde : ");
        EXPECT_EQ(Sql(cas).toString().toStdString(), "2");
        EXPECT_EQ(Derouler("ouvrir:ALPHA|BETA|PD3A").mid(3).join('\n').toStdString(), "dit : ");
    }
}

// An association naming a settings record that no row can have (-1, 9e15) opens as one that names
// none: its values lost are said, no opening adds a record, a save is refused before the network
// options confirm the CT secondary; the save after them adds the one record the association then
// names, and no later opening adds another.
TEST_F(LiaisonsSaisies, UneAssociationAuReglageImpossibleNeLaissePasDOrphelin)
{
    const QString id = Sql("SELECT " + Reglage("ALPHA", "BETA")).toString();
    const QString association =
        Sql("SELECT " + QString(Reglage("ALPHA", "BETA")).replace("m.id_reglage", "m.id")).toString();
    const QString orphelins = "SELECT count(*) FROM Reglage WHERE id NOT IN (SELECT id_reglage FROM Morveline)";
    const QString nomme = "SELECT id_reglage FROM Morveline WHERE id = " + association;
    for (const char* impossible : {"-1", "9e15"}) {
        SCOPED_TRACE(impossible);
        Endommager({QString("UPDATE Morveline SET id_reglage = %1 WHERE id = %2").arg(impossible, association)});
        const int reglages = Sql("SELECT count(*) FROM Reglage").toInt(), seuls = Sql(orphelins).toInt();
        for (int fois = 0; fois < 2; ++fois) {
            SCOPED_TRACE(fois);
            const QStringList vu = Derouler("ouvrir:ALPHA|BETA|PD3A;sauver");
            ASSERT_EQ(vu.size(), 6) << vu.join('\n').toStdString();
            EXPECT_TRUE(vu[3].startsWith("dit : Réglages manquants : aucun réglage de la protection n'est enregistré"))
                << vu[3].toStdString();
            EXPECT_EQ(vu[4].toStdString(), "sauvee 0");
            EXPECT_EQ(Sql("SELECT count(*) FROM Reglage").toInt(), reglages);
            EXPECT_EQ(Sql(orphelins).toInt(), seuls);
        }
        const QStringList confirmee = Derouler("ouvrir:ALPHA|BETA|PD3A;options:225|10|1;sauver");
        EXPECT_EQ(Filtrer(confirmee, "sauv").join('\n').toStdString(), "sauvee 1\nsauvegarde : ");
        EXPECT_EQ(Sql("SELECT count(*) FROM Reglage").toInt(), reglages + 1);
        EXPECT_EQ(Sql(orphelins).toInt(), seuls);
        const int nouveau = Sql(nomme).toInt();
        EXPECT_EQ(Sql(QString("SELECT count(*) FROM Reglage WHERE id = %1").arg(nouveau)).toInt(), 1);
        EXPECT_EQ(Derouler("ouvrir:ALPHA|BETA|PD3A").mid(3).join('\n').toStdString(), "dit : ");
        EXPECT_EQ(Sql("SELECT count(*) FROM Reglage").toInt(), reglages + 1);
        EXPECT_EQ(Sql(nomme).toInt(), nouveau);
    }
}

// Two rows for one position of a list (the value table rebuilt without its key, by another tool,
// a second row added): said at the opening with its cause; the save goes through, keeping the row
// the opening read, and leaves one row per position. Rebuilt without its key and without a
// second row, the table is saved into as before, with nothing said.
TEST_F(LiaisonsSaisies, DeuxValeursPourUnePositionSontDites)
{
    const QString reglage = Reglage("ALPHA", "BETA");
    const QString stockees = ValeursTR(reglage);
    const QStringList sansCle{"CREATE TABLE TR2 (id_key INTEGER, id_pos INTEGER, Valeur, genre INTEGER)",
                              "INSERT INTO TR2 SELECT * FROM TR ORDER BY id_key, id_pos", "DROP TABLE TR",
                              "ALTER TABLE TR2 RENAME TO TR"};
    struct Cas {
        const char* nom;
        QStringList damages;
        const char* dit;
    };
    const Cas cas[] = {
        {"sans cle", sansCle, ""},
        {"en double", sansCle + QStringList{"INSERT INTO TR VALUES (" + reglage + ", 5, 77.5, 5)", "INSERT INTO TR VALUES (" + reglage + ", 12, 3, 2)"},
         "Réglages en double : positions 5, 12 ; la table TR y a plusieurs valeurs : la première, lue ici, est gardée, "
         "les autres sont effacées à la sauvegarde."},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Endommager(c.damages);
        const QStringList vu = Derouler("ouvrir:ALPHA|BETA|PD3A;sauver");
        EXPECT_EQ(vu.join('\n').toStdString(),
                  "ouverte : code 0 nouvelle 0\netude : ligne calculee -1 trace -1 Up 225 Ip 1000 In 1\n"
                  "image de la ligne : 2 ; 16\ndit : " +
                      std::string(c.dit) + "\nsauvee 1\nsauvegarde : ");
        EXPECT_EQ(ValeursTR(reglage).toStdString(), stockees.toStdString());
        EXPECT_EQ(Sql("SELECT count(*) - count(DISTINCT id_pos) FROM TR WHERE id_key = " + reglage).toInt(), 0);
        // Said once: the save left one row per position.
        EXPECT_EQ(Derouler("ouvrir:ALPHA|BETA|PD3A").mid(3).join('\n').toStdString(), "dit : ");
    }
}

// A saved protection whose model the base has no row for (id 13), or whose substation row is gone,
// cannot be listed: the start window says it, once a run, when the link is chosen or as it opens;
// its rows and values stay in the base as they were.
TEST_F(LiaisonsSaisies, UneProtectionQueLaBaseNeRelieplusEstDite)
{
    // The ids, as the damages leave the names unable to find them.
    const QString reglage = Sql("SELECT " + Reglage("ALPHA", "BETA")).toString();
    const QString association = Sql("SELECT " + QString(Reglage("ALPHA", "BETA")).replace("m.id_reglage", "m.id")).toString();
    const QString stockees = ValeursTR(reglage);
    struct Cas {
        const char* nom;
        QString damage;
        const char* vu;
    };
    const Cas cas[] = {
        {"modele inconnu", "UPDATE Morveline SET id_protection = 13 WHERE id = " + association,
         "fenetre de depart : \nprotections : (Nouvelle Protection)\nliaison choisie : Protection de la liaison ALPHA - "
         "BETA dont le modèle n'est pas dans la base : modèle 13 n° 1 ; elle ne peut pas être ouverte, ses valeurs "
         "restent dans la base.\nfenetre de depart : \nprotections : (Nouvelle Protection)\nliaison choisie : "},
        // Named as stored, not cut to a Long.
        {"modele immense", "UPDATE Morveline SET id_protection = 9e15 WHERE id = " + association,
         "fenetre de depart : \nprotections : (Nouvelle Protection)\nliaison choisie : Protection de la liaison ALPHA - "
         "BETA dont le modèle n'est pas dans la base : modèle 9000000000000000 n° 1 ; elle ne peut pas être ouverte, ses "
         "valeurs restent dans la base.\nfenetre de depart : \nprotections : (Nouvelle Protection)\nliaison choisie : "},
        {"poste supprime", "DELETE FROM Poste WHERE nom = 'ALPHA'",
         "fenetre de depart : Protection enregistrée dont la liaison n'est plus dans la base : PD3A n° 1 de (poste A "
         "supprimé) - BETA ; elle ne peut pas être ouverte, ses valeurs restent dans la base.\nprotections : (Nouvelle "
         "Protection)\nliaison choisie : \nfenetre de depart : \nprotections : (Nouvelle Protection)\nliaison choisie : "},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Endommager({c.damage});
        const QString rangees = Sql("SELECT group_concat(id || ':' || id_protection || ':' || id_reglage, ' ') FROM Morveline").toString();
        EXPECT_EQ(Derouler("depart:ALPHA|BETA;depart:ALPHA|BETA").join('\n').toStdString(), c.vu);
        EXPECT_EQ(Sql("SELECT group_concat(id || ':' || id_protection || ':' || id_reglage, ' ') FROM Morveline").toString(), rangees);
        EXPECT_EQ(ValeursTR(reglage).toStdString(), stockees.toStdString());
    }
    // A sound base says nothing.
    Endommager({});
    EXPECT_EQ(Derouler("depart:GAMMA|DELTA").join('\n').toStdString(),
              "fenetre de depart : \nprotections : (Nouvelle Protection), RXAP\nliaison choisie : ");
}

// Superposed, a poste whose line record, made new for its gone one and saved by its study with no
// dialog confirmed, holds no line is said and neither drawn nor saved; the other poste is.
TEST_F(LiaisonsSaisies, UnPosteSurUneLigneAConfirmerNEstNiTraceNiSauve)
{
    const QString reglage = Reglage("ALPHA", "BETA");
    Endommager({"DELETE FROM Ligne WHERE id = " + Ligne("ALPHA", "BETA")});
    Derouler("ouvrir:ALPHA|BETA|PD3A;sauver");
    const QString stockees = ValeursTR(reglage);
    EXPECT_EQ(Derouler("superposer:ALPHA|BETA|PD3A|GAMMA|DELTA|RXAP").join('\n').toStdString(),
              "superposee : 1\ndit : La ligne du poste 1 n'a pas ete saisie : sa protection ne sera ni tracee ni "
              "sauvegardee.\npostes : 0 11\nsauvegardes : Les reglages du poste 1 ne peuvent pas etre sauvegardes.");
    EXPECT_EQ(Derouler("superposer:GAMMA|DELTA|RXAP|ALPHA|BETA|PD3A").join('\n').toStdString(),
              "superposee : 1\ndit : La ligne du poste 2 n'a pas ete saisie : sa protection ne sera ni tracee ni "
              "sauvegardee.\npostes : 11 0\nsauvegardes : Les reglages du poste 2 ne peuvent pas etre sauvegardes.");
    EXPECT_EQ(ValeursTR(reglage).toStdString(), stockees.toStdString());
}

namespace {
class LigneRecreee : public BaseGardee, public ::testing::WithParamInterface<int16_t> {};
} // namespace

// Each model, saved through the dialogs on a 90 kV link, its line record then deleted: the opening
// makes a new one and says so; saved with no dialog confirmed, the next opening says it is a line
// to confirm, and computes, draws, proposes and prints nothing of it; the list stays as stored.
TEST_P(LigneRecreee, ResteAConfirmerJusquAuxDialogues)
{
    const int16_t type = GetParam();
    support::ModelesCommeAuDemarrage();
    const support::Lien lien{"KAPPA", "LAMBDA", 90, 15, "30", "35", "800", "700", "900", "12", "1,44", "4,8", "4,8", "14,4"};
    support::Etudier(type, lien);
    Garder();
    const QString reglage = Reglage("KAPPA", "LAMBDA");
    const QString stockees = ValeursTR(reglage);
    ASSERT_FALSE(stockees.isEmpty());
    Endommager({"DELETE FROM Ligne WHERE id = " + Ligne("KAPPA", "LAMBDA")});
    const QString ouvrir = "ouvrir:KAPPA|LAMBDA|" + nomsProtections[type];
    const QStringList premiere = Derouler(ouvrir + ";sauver");
    ASSERT_GE(premiere.size(), 4);
    EXPECT_TRUE(premiere[3].startsWith("dit : Enregistrement de la ligne manquant")) << premiere[3].toStdString();
    EXPECT_EQ(Derouler(ouvrir + ";imprimer").join('\n').toStdString(),
              "ouverte : code 0 nouvelle -1\netude : ligne calculee 0 trace 0 Up 63 Ip 500 In 1\n"
              "image de la ligne : 0 ; 0\ndit : Ligne de la liaison à confirmer : la protection a été réglée sur une "
              "ligne que l'enregistrement de la liaison n'a pas (63 kV / 500 A, sans longueur ni impédance de "
              "tronçon) ; à confirmer par les Options Réseau et les Valeurs Réseau.\nimpression : L'étude n'est pas "
              "imprimée : la ligne de la liaison est à confirmer par les Options Réseau et les Valeurs Réseau ; rien "
              "n'est imprimé de la ligne proposée par défaut.");
    EXPECT_EQ(ValeursTR(reglage).toStdString(), stockees.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Modeles, LigneRecreee, ::testing::Range(int16_t(1), int16_t(13)));

namespace {
class LigneAConfirmerEnRetour : public BaseGardee, public ::testing::WithParamInterface<int16_t> {};

const char* const propositionRefusee = "Les réglages ne sont pas proposés : la ligne de la liaison est à confirmer par "
                                       "les Options Réseau et les Valeurs Réseau ; rien n'est calculé de la ligne "
                                       "proposée par défaut.";
} // namespace

// Each model saved through the dialogs, its line's transformer reactance at A then set to -5, or its
// voltage to -1: on that line to confirm, "Régler" in "Retour" and a double click on a load case propose nothing from the
// default line and say why; the save that follows keeps the stored list, read back as it was.
TEST_P(LigneAConfirmerEnRetour, NeProposeRienEtGardeLaListe)
{
    const int16_t type = GetParam();
    support::ModelesCommeAuDemarrage();
    const support::Lien lien{"KAPPA", "LAMBDA", 90, 15, "30", "35", "800", "700", "900", "12", "1,44", "4,8", "4,8", "14,4"};
    support::Etudier(type, lien);
    Garder();
    const QString reglage = Reglage("KAPPA", "LAMBDA");
    const QString stockees = ValeursTR(reglage);
    ASSERT_FALSE(stockees.isEmpty());
    const std::pair<const char*, const char*> damages[] = {{"XAM = -5", illisibleXAM}, {"Up = -1", illisibleUp}};
    const std::pair<const char*, std::string> actions[] = {
        {"regler:retour", std::string("regler : message : ") + propositionRefusee},
        {"doublecas:0", std::string("double clic : \ndit : ") + propositionRefusee}};
    for (const auto& [damage, illisible] : damages) {
        Endommager({QString("UPDATE Ligne SET %1 WHERE id = %2").arg(damage, Ligne("KAPPA", "LAMBDA"))});
        for (const auto& [action, dit] : actions) {
            SCOPED_TRACE(std::string(damage) + " " + action);
            const QStringList vu = Derouler("ouvrir:KAPPA|LAMBDA|" + nomsProtections[type] + ";" + action + ";sauver");
            ASSERT_GE(vu.size(), 4) << vu.join('\n').toStdString();
            EXPECT_EQ(vu[3].toStdString(), std::string("dit : ") + illisible);
            EXPECT_EQ(vu.mid(4).join('\n').toStdString(), dit + "\nsauvee 1\nsauvegarde : ");
            EXPECT_EQ(ValeursTR(reglage).toStdString(), stockees.toStdString());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modeles, LigneAConfirmerEnRetour, ::testing::Range(int16_t(1), int16_t(13)));

// The PD3A's line record with a value no box takes (a load current of -100 A, a section of
// 6000 km, a k0 of 4e6): "Régler" in "Retour" proposes nothing and says why, and the save keeps the
// stored list; once both network dialogs are confirmed with the link's values, the proposal is made.
TEST_F(LiaisonsSaisies, UneLigneAConfirmerNeProposeRienEnRetour)
{
    const QString reglage = Reglage("ALPHA", "BETA");
    const QString stockees = ValeursTR(reglage);
    const char* const damages[] = {"Ittri = -100", "Longueur0 = 6000", "ko0 = 4e6"};
    for (const char* damage : damages) {
        SCOPED_TRACE(damage);
        Endommager({QString("UPDATE Ligne SET %1 WHERE id = %2").arg(damage, Ligne("ALPHA", "BETA"))});
        const QStringList vu = Derouler("ouvrir:ALPHA|BETA|PD3A;regler:retour;sauver");
        EXPECT_EQ(Filtrer(vu, "(regler|sauve)").join('\n').toStdString(),
                  std::string("regler : message : ") + propositionRefusee + "\nsauvee 1\nsauvegarde : ");
        EXPECT_EQ(ValeursTR(reglage).toStdString(), stockees.toStdString());
    }
    Endommager({"UPDATE Ligne SET Ittri = -100 WHERE id = " + Ligne("ALPHA", "BETA")});
    const QStringList confirmee = Derouler("ouvrir:ALPHA|BETA|PD3A;options:225|10|1|60|70|900|800|1100;"
                                           "valeurs:40|2|16|8|48;regler:retour");
    EXPECT_EQ(Filtrer(confirmee, "regler").join('\n').toStdString(), "regler : forme frmPD3A");
}

// A numbered protection whose association names no settings record (its record and values gone,
// which this program never writes): an opening, alone or superposed, adds no record, however often.
// Its values lost, and its CT secondary with them, it is said (once loaded superposed and proposed
// from its line, now neither drawn nor saved there, F1 refused); alone it is saved only once its
// network options are confirmed, and that save adds the one record its association then names.
TEST_F(BasesEndommagees, UneAssociationSansReglageNeLaissePasDeReglageOrphelin)
{
    const QString id = Sql("SELECT " + Reglage("Avoine", "Chinon")).toString();
    Endommager({"UPDATE Morveline SET id_reglage = 0 WHERE id_reglage = " + id, "DELETE FROM Reglage WHERE id = " + id,
                "DELETE FROM TR WHERE id_key = " + id});
    const int reglages = Sql("SELECT count(*) FROM Reglage").toInt();
    const QString orphelins = "SELECT count(*) FROM Reglage WHERE id NOT IN (SELECT id_reglage FROM Morveline)";
    const std::string perdus = "dit : Réglages manquants : aucun réglage de la protection n'est enregistré ; elle est "
                               "ouverte comme une nouvelle protection. / Le courant secondaire des TC, enregistré avec "
                               "ses réglages, est perdu avec eux : rien n'est proposé ni sauvegardé avant qu'il soit "
                               "confirmé par les Options Réseau (onglet TC et TT).";
    const std::string superpose = "ouverte : 1\ndit : Aucun reglage de la protection du poste 1 n'est enregistre : "
                                  "elle ne sera ni tracee ni sauvegardee.\npostes : 0 5";
    const char* const ouvertures[] = {"etude|Avoine|Chinon|7 SA 511", "etude|Avoine|Chinon|7 SA 511",
                                      "superposition|7 SA 511|PXLC", "superposition|7 SA 511|PXLC"};
    for (const char* o : ouvertures) {
        SCOPED_TRACE(o);
        const QStringList vu = Ouvrir(QString(o) + " sans sauvegarde");
        ASSERT_FALSE(vu.isEmpty());
        if (std::string(o).starts_with("etude")) {
            ASSERT_EQ(vu.size(), 4) << vu.join('\n').toStdString();
            EXPECT_EQ(vu[0].toStdString(), "ouverte : code 0 nouvelle -1 a proposer -1");
            EXPECT_TRUE(vu[1].startsWith("etude : ligne calculee 0 trace 0 options reseau 0 ")) << vu[1].toStdString();
            EXPECT_EQ(vu[3].toStdString(), perdus);
        } else {
            EXPECT_EQ(vu.join('\n').toStdString(), superpose);
        }
        EXPECT_EQ(Sql("SELECT count(*) FROM Reglage").toInt(), reglages);
        EXPECT_EQ(Sql(orphelins).toInt(), 0);
    }
    // Saved superposed: refused, nothing written.
    EXPECT_EQ(Ouvrir("superposition|7 SA 511|PXLC").join('\n').toStdString(),
              superpose + "\nsauvegardes : Les reglages du poste 1 ne peuvent pas etre sauvegardes.");
    EXPECT_EQ(Sql("SELECT count(*) FROM Reglage").toInt(), reglages);
    EXPECT_EQ(Sql("SELECT id_reglage FROM Morveline WHERE id_protection = 1").toInt(), 0);
    // Saved alone once its options are confirmed (1 A, this line's secondary).
    const QStringList vu = Ouvrir("etude|Avoine|Chinon|7 SA 511 options confirmees");
    ASSERT_EQ(vu.size(), 9) << vu.join('\n').toStdString();
    EXPECT_EQ(vu[4].toStdString(), "options : page 1");
    EXPECT_EQ(vu.mid(6).join('\n').toStdString(), "dit : \nsauvee 1\nsauvegarde : ");
    EXPECT_EQ(Sql("SELECT count(*) FROM Reglage").toInt(), reglages + 1);
    EXPECT_EQ(Sql(orphelins).toInt(), 0);
    EXPECT_GT(Sql("SELECT id_reglage FROM Morveline WHERE id_protection = 1").toInt(), 0);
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
// write, said as its values lost are (once drawn, proposed from its line), never as a failed write;
// a settings record gone from the base, which the opening puts back, is said as what could not be
// written, with the disk's cause, never as the link or its line.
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
        {"sans reglage", 1, true,
         "ouverte : 1 | postes : 0 5 | Aucun reglage de la protection du poste 1 n'est enregistre : elle ne sera ni "
         "tracee ni sauvegardee."},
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

namespace {

// A three-ended line with Brenox (PXLC n° 1 on BETA - DELTA - GAMMA), made through its dialogs.
support::Lien LienTroisBouts(const char* poste, const char* depart, const char* piquage, bool brenox)
{
    support::Lien l{poste, depart, 225, 10, "60", "70", "900", "800", "1100", "20", "1,2", "8", "3,6", "24"};
    l.piquage = piquage;
    l.brenox = brenox;
    return l;
}

class LiaisonTroisBouts : public BaseGardee {
protected:
    void SetUp() override
    {
        support::ModelesCommeAuDemarrage();
        support::Etudier(5, LienTroisBouts("BETA", "DELTA", "GAMMA", true));
        Garder();
    }
};

} // namespace

// A three-ended current with Brenox stored below 0 is named as the engineer finds it, with the
// dialog that shows it; no save writes it, nor what the study computes, until that dialog is
// confirmed (the two network dialogs confirmed are not enough); then the current typed is stored.
TEST_F(LiaisonTroisBouts, UnCourantIllisibleAttendSonDialogue)
{
    const QString ligne = Ligne("BETA", "DELTA");
    const QString courants = "SELECT quote(ICCACT) || ' ' || quote(ICCBCT) || ' ' || quote(IPCACM) || ' ' || quote(XS) "
                             "|| ' ' || quote(cc) || ' ' || quote(Tl) FROM Ligne WHERE id = " + ligne;
    const QString sains = Sql(courants).toString();
    ASSERT_TRUE(sains.startsWith("2040.0 2050.0 3000.0 ")) << sains.toStdString();
    ASSERT_TRUE(sains.endsWith(" -1 3")) << sains.toStdString();
    Endommager({"UPDATE Ligne SET ICCACT = -5 WHERE id = " + ligne});
    const QString abimes = Sql(courants).toString();
    const QString ouvrir = "ouvrir:BETA|DELTA|PXLC|GAMMA;";
    const std::string illisible = "dit : Valeurs de la ligne illisibles : Ligne à trois extrémités, Brenox  Icc : Icctri "
                                  "A - C ; valeurs par défaut proposées, à confirmer par les Options Réseau, les Valeurs "
                                  "Réseau et la Ligne à trois extrémités.";
    for (int fois = 0; fois < 2; ++fois) {
        SCOPED_TRACE(fois);
        const QStringList vu = Derouler(ouvrir + "sauver");
        ASSERT_GE(vu.size(), 4) << vu.join('\n').toStdString();
        EXPECT_EQ(vu[0].toStdString(), "ouverte : code 0 nouvelle -1");
        EXPECT_EQ(vu[3].toStdString(), illisible);
        EXPECT_EQ(Filtrer(vu, "sauve").join('\n').toStdString(), "sauvee 1\nsauvegarde : ");
        EXPECT_EQ(Sql(courants).toString().toStdString(), abimes.toStdString());
    }
    // The two network dialogs confirmed: the current no box showed stays as stored, and so does
    // what is computed from the line; the print waits for the three-ended dialog.
    const QStringList reseau = Derouler(ouvrir + "options:225|10|1;valeurs;imprimer;sauver");
    EXPECT_EQ(Filtrer(reseau, "impression").join('\n').toStdString(),
              "impression : L'étude n'est pas imprimée : la ligne de la liaison est à confirmer par la Ligne à trois "
              "extrémités ; rien n'est imprimé de la ligne proposée par défaut.");
    EXPECT_EQ(Filtrer(reseau, "sauve").join('\n').toStdString(), "sauvee 1\nsauvegarde : ");
    EXPECT_EQ(Sql(courants).toString().toStdString(), abimes.toStdString());
    // Confirmed in its box: stored as typed, the rest of the line as saved through the dialogs.
    const QStringList confirmee = Derouler(ouvrir + "options:225|10|1;valeurs;troisbouts:2040;sauver");
    EXPECT_EQ(Filtrer(confirmee, "sauve").join('\n').toStdString(), "sauvee 1\nsauvegarde : ");
    EXPECT_EQ(Sql(courants).toString().toStdString(), sains.toStdString());
    const QStringList rouverte = Derouler(ouvrir.chopped(1));
    ASSERT_GE(rouverte.size(), 4) << rouverte.join('\n').toStdString();
    EXPECT_EQ(rouverte[0].toStdString(), "ouverte : code 0 nouvelle 0");
    EXPECT_EQ(rouverte[3].toStdString(), "dit : ");
}

// A settings record whose plot view cannot be read (null, a text, past a Single, empty, 10 kB of
// text) is said at the opening, which shows a new protection's view; a save leaves the stored view;
// once the user changes the view, the save stores it, and the next opening says nothing.
class VueIllisible : public LiaisonsSaisies, public ::testing::WithParamInterface<const char*> {};

TEST_P(VueIllisible, EstDiteEtGardee)
{
    const QString reglage = Reglage("ALPHA", "BETA");
    const QString vue = "SELECT quote(TypeReportCharge) || ' ' || quote(\"Left\") || ' ' || quote(\"Width\") || ' ' || "
                        "quote(\"Top\") || ' ' || quote(\"Height\") FROM Reglage WHERE id = " + reglage;
    const QString stockees = ValeursTR(reglage);
    const std::string dit = "dit : Vue du tracé illisible : la vue d'une nouvelle protection est proposée ; la valeur "
                            "enregistrée est gardée tant que la vue n'est pas changée.";
    Endommager({QString("UPDATE Reglage SET %1 WHERE id = %2").arg(GetParam(), reglage)});
    const QString abimee = Sql(vue).toString();
    const QStringList vu = Derouler("ouvrir:ALPHA|BETA|PD3A;sauver");
    ASSERT_EQ(vu.size(), 6) << vu.join('\n').toStdString();
    EXPECT_EQ(vu[0].toStdString(), "ouverte : code 0 nouvelle 0");
    EXPECT_EQ(vu[3].toStdString(), dit);
    EXPECT_EQ(vu.mid(4).join('\n').toStdString(), "sauvee 1\nsauvegarde : ");
    EXPECT_EQ(Sql(vue).toString().toStdString(), abimee.toStdString());
    EXPECT_EQ(ValeursTR(reglage).toStdString(), stockees.toStdString());
    const QStringList change = Derouler("ouvrir:ALPHA|BETA|PD3A;zoom;sauver");
    EXPECT_EQ(Filtrer(change, "vue").join('\n').toStdString(), "vue : -40 80 40 -80");
    EXPECT_EQ(Sql(vue).toString().toStdString(), "0 -40.0 80.0 40.0 -80.0");
    EXPECT_EQ(Derouler("ouvrir:ALPHA|BETA|PD3A")[3].toStdString(), "dit : ");
}

std::string NomDeLaVue(const ::testing::TestParamInfo<const char*>& i)
{
    static const char* const noms[] = {"GaucheNulle", "LargeurTexte", "HautTropGrand", "HauteurVide", "LargeurDixKo"};
    return noms[i.index];
}

INSTANTIATE_TEST_SUITE_P(Vues, VueIllisible,
                         ::testing::Values("\"Left\" = NULL", "\"Width\" = 'abc'", "\"Top\" = 1e308", "\"Height\" = ''",
                                           "\"Width\" = printf('%.10000c', 'x')"),
                         NomDeLaVue);

namespace {
struct LiaisonFaite {
    const char* nom;
    int16_t type;
    support::Lien lien;
    const char* codes; // Tl alim lc (a long line 0) cdg cc as stored
};
void PrintTo(const LiaisonFaite& c, std::ostream* os) { *os << c.nom; }

support::Lien Varier(support::Lien l, const std::function<void(support::Lien&)>& varier)
{
    varier(l);
    return l;
}

const support::Lien interconnexion{"ALPHA", "BETA", 225, 10, "60", "70", "900", "800", "1100", "40", "2", "16", "8", "48"};

const LiaisonFaite liaisonsFaites[] = {
    {"InterconnexionCourte", 3, Varier(interconnexion, [](support::Lien& l) { l.courte = true; }), "0 0 -1 0 0"},
    {"InterconnexionLongue", 3, Varier(interconnexion, [](support::Lien& l) { l.longue = true; }), "0 0 0 0 0"},
    {"DepartClient", 4,
     Varier({"LILLE", "CLIENT", 63, 5, "", "70", "", "", "", "12", "1,44", "4,8", "4,8", "14,4", 5},
            [](support::Lien& l) { l.client = "400"; }),
     "0 3 0 0 0"},
    {"LiaisonCentrale", 4,
     Varier(interconnexion, [](support::Lien& l) {
         l.centrale = true;
         l.pmax = "250";
         l.smax = "300";
     }),
     "0 1 0 0 0"},
    {"TroisExtremites", 5, LienTroisBouts("BETA", "DELTA", "GAMMA", false), "3 0 0 0 0"},
    {"TroisExtremitesBrenox", 5, LienTroisBouts("BETA", "DELTA", "GAMMA", true), "3 0 0 0 -1"},
    {"DoubleTerne", 3, Varier(interconnexion, [](support::Lien& l) { l.terne = 1; }), "1 0 0 0 0"},
    {"DeuxTroncons", 3, Varier(interconnexion, [](support::Lien& l) { l.terne = 2; }), "2 0 0 0 0"},
};

class BaseFaiteParLeProgramme : public ::testing::TestWithParam<LiaisonFaite> {};
} // namespace

// What the program itself writes is never found unreadable: a base made through the dialogs for
// each kind of link, saved, opens in a new run of the program with nothing said, computed and drawn.
TEST_P(BaseFaiteParLeProgramme, SOuvreSansValeurIllisible)
{
    const LiaisonFaite& c = GetParam();
    support::ModelesCommeAuDemarrage();
    support::Etudier(c.type, c.lien);
    EXPECT_EQ(Sql(QString("SELECT Tl || ' ' || alim || ' ' || lc || ' ' || cdg || ' ' || cc FROM Ligne WHERE id = ") +
                  Ligne(c.lien.poste, c.lien.depart))
                  .toString()
                  .toStdString(),
              c.codes);
    QString ouvrir = QString("ouvrir:%1|%2|%3").arg(c.lien.poste, c.lien.depart, LegendeModele(c.type));
    if (c.lien.piquage) ouvrir += QString("|") + c.lien.piquage;
    const QStringList vu = Derouler(ouvrir);
    ASSERT_EQ(vu.size(), 4) << vu.join('\n').toStdString();
    EXPECT_EQ(vu[0].toStdString(), "ouverte : code 0 nouvelle 0");
    EXPECT_TRUE(vu[1].startsWith("etude : ligne calculee -1 trace -1 ")) << vu[1].toStdString();
    EXPECT_EQ(vu[3].toStdString(), "dit : ");
}

INSTANTIATE_TEST_SUITE_P(Liaisons, BaseFaiteParLeProgramme, ::testing::ValuesIn(liaisonsFaites),
                         [](const auto& info) { return std::string(info.param.nom); });

namespace {

// CESTAS - BRUGES, 90 kV, CT 500/5 A: a 7SA511 saved as n° 1 through the network dialogs; and for
// each model a second protection is tried with, the same link entered alike through the dialogs
// under another feeder's name (BRUGES 1, BRUGES 4...): what the second protection must propose.
const support::Lien cestasBruges{"CESTAS", "BRUGES", 90, 5, "45", "40", "400", "450", "500", "20", "2", "8", "6", "24", 5};

struct Seconde {
    int16_t type;
    const char* nom;
    int positionSecondaire; // of its value list
};
const Seconde secondes[] = {{1, "7 SA 511", 49}, {11, "RXAP", 27}, {4, "PDS", 28}};

class SecondairesDesLiaisons : public BaseGardee {
protected:
    void SetUp() override
    {
        support::ModelesCommeAuDemarrage();
        support::Etudier(1, cestasBruges);
        for (const Seconde& s : secondes) {
            const QByteArray depart = QString("BRUGES %1").arg(s.type).toUtf8();
            support::Lien jumeau = cestasBruges;
            jumeau.depart = depart.constData();
            support::Etudier(s.type, jumeau);
        }
        Garder();
    }
};

// The settings record of that numbered protection of the model on poste - depart.
QString ReglageNumero(const QString& depart, int type, int numero)
{
    return QString("(SELECT m.id_reglage FROM Morveline m JOIN Poste p ON p.id = m.id_poste JOIN Depart d ON d.id = "
                   "m.id_depart WHERE p.nom = 'CESTAS' AND d.nom = '%1' AND m.id_protection = %2 AND m.id_numero = %3)")
        .arg(depart)
        .arg(type)
        .arg(numero);
}
QString Secondaire(const QString& depart, const Seconde& s, int numero)
{
    return Sql(QString("SELECT Valeur FROM TR WHERE id_pos = %1 AND id_key = ").arg(s.positionSecondaire) +
               ReglageNumero(depart, s.type, numero))
        .toString();
}

} // namespace

// The position each model's value list keeps its CT secondary at, read from its own list: the one a
// new protection of a link reads in the lists of the link's others.
TEST(SecondaireDesListes, ChaqueModeleLeGardeASaPlace)
{
    const int positions[13] = {-1, 49, 52, 31, 28, 35, 37, 68, 43, 43, 57, 27, 57};
    for (int type = 1; type <= 12; ++type) EXPECT_EQ(PositionSecondaireTCModele(type), positions[type]) << type;
    EXPECT_EQ(PositionSecondaireTCModele(0), -1);
    EXPECT_EQ(PositionSecondaireTCModele(13), -1);
}

// A second 7SA511, RXAP or PDS on the 500/5 link, from the start window's "(Nouvelle Protection)":
// its study takes the 5 A the link's n° 1 was confirmed with, says so on its window, and proposes,
// prints and stores what the same model entered through the network dialogs at 5 A does (the
// whole value list alike, its CT secondary 5.0); reopened in a new run it is that study, said
// nothing of.
TEST_F(SecondairesDesLiaisons, UneSecondeProtectionPrendLeSecondaireDeLaLiaison)
{
    for (const Seconde& s : secondes) {
        SCOPED_TRACE(s.nom);
        Endommager({});
        const QString jumeau = QString("BRUGES %1").arg(s.type);
        const QString attendues = ValeursTR(ReglageNumero(jumeau, s.type, 1));
        ASSERT_EQ(Secondaire(jumeau, s, 1).toStdString(), "5");
        const QStringList vu = Derouler(QString("nouvelle:CESTAS|BRUGES|%1;imprimer:TC :;sauver:2").arg(s.type));
        ASSERT_GE(vu.size(), 6) << vu.join('\n').toStdString();
        EXPECT_EQ(vu.mid(0, 4).join('\n').toStdString(),
                  "ouverte : code 0 nouvelle 0\nouverture : \netude : ligne calculee -1 trace -1 Up 90 Ip 500 In 5\n"
                  "titre : MORVELINE [CESTAS] - Courant secondaire des TC : 5 A, repris de la protection n° 1 de la liaison "
                  "(7 SA 511)");
        EXPECT_EQ(Filtrer(vu, "texte").join('\n').toStdString(), "texte : TC : 500/5 Un : 90000 V ku : 900 ki : 100 ⇒ kz : 9,");
        EXPECT_EQ(vu.mid(vu.size() - 2).join('\n').toStdString(), "sauvee 1\nsauvegarde : ");
        EXPECT_EQ(Secondaire("BRUGES", s, 2).toStdString(), "5");
        EXPECT_EQ(ValeursTR(ReglageNumero("BRUGES", s.type, 2)).toStdString(), attendues.toStdString());
        EXPECT_EQ(Secondaire("BRUGES", {1, "", 49}, 1).toStdString(), "5");

        const QStringList rouverte = Derouler(QString("rouvrir:CESTAS|BRUGES|%1|2;imprimer:TC :").arg(s.nom));
        EXPECT_EQ(rouverte.mid(0, 5).join('\n').toStdString(),
                  "ouverte : code 0 nouvelle 0\nouverture : \netude : ligne calculee -1 trace -1 Up 90 Ip 500 In 5\n"
                  "titre : MORVELINE [CESTAS]\ndit : ");
        EXPECT_EQ(Filtrer(rouverte, "texte").join('\n').toStdString(), "texte : TC : 500/5 Un : 90000 V ku : 900 ki : 100 ⇒ kz : 9,");
        EXPECT_EQ(Filtrer(rouverte, "imprime"), Filtrer(vu, "imprime"));
    }
}

// A link whose two protections were saved with different secondaries (n° 2 at the 1 A the last
// version gave a second protection): each opens saying so, with both values and the other's
// number, keeps its own, prints and stores it. A third protection then takes neither: nothing is
// proposed, its save is refused in words, until "Options Réseau..." (on its "TC et TT" page) is
// confirmed; then it is proposed and stored on the secondary confirmed.
TEST_F(SecondairesDesLiaisons, DesSecondairesDifferentsSontDitsEtAttendentLesOptions)
{
    const Seconde sa511 = secondes[0];
    Endommager({});
    // N° 2 proposed and saved on 1 A, as the last version did.
    ASSERT_EQ(Derouler("nouvelle:CESTAS|BRUGES|1;options:90|5|1;sauver:2").filter("sauvee").join('\n').toStdString(),
              "sauvee 1");
    ASSERT_EQ(Secondaire("BRUGES", sa511, 2).toStdString(), "1");
    const QString stockees = ValeursTR(ReglageNumero("BRUGES", 1, 2));

    const QStringList deux = Derouler("rouvrir:CESTAS|BRUGES|7 SA 511|2;imprimer:TC :;sauver");
    ASSERT_GE(deux.size(), 5) << deux.join('\n').toStdString();
    EXPECT_EQ(deux.mid(0, 5).join('\n').toStdString(),
              "ouverte : code 0 nouvelle 0\nouverture : Courant secondaire des TC : 1 A pour la protection, 5 A pour "
              "la protection n° 1 de la liaison (7 SA 511). Elle garde le sien, qui ne change que par les Options "
              "Réseau.\netude : ligne calculee -1 trace -1 Up 90 Ip 500 In 1\ntitre : MORVELINE [CESTAS]\ndit : ");
    EXPECT_EQ(Filtrer(deux, "texte").join('\n').toStdString(), "texte : TC : 500/1 Un : 90000 V ku : 900 ki : 500 ⇒ kz : 1,8");
    EXPECT_EQ(Filtrer(deux, "sauve").join('\n').toStdString(), "sauvee 1\nsauvegarde : ");
    EXPECT_EQ(Secondaire("BRUGES", sa511, 2).toStdString(), "1");
    EXPECT_EQ(ValeursTR(ReglageNumero("BRUGES", 1, 2)).toStdString(), stockees.toStdString());
    const QStringList un = Derouler("rouvrir:CESTAS|BRUGES|7 SA 511|1");
    ASSERT_GE(un.size(), 2);
    EXPECT_EQ(un[1].toStdString(), "ouverture : Courant secondaire des TC : 5 A pour la protection, 1 A pour la "
                                   "protection n° 2 de la liaison (7 SA 511). Elle garde le sien, qui ne change que "
                                   "par les Options Réseau.");

    const QStringList trois = Derouler("nouvelle:CESTAS|BRUGES|1;sauver;options:90|5|5;imprimer:TC :;sauver:3");
    const std::string motif = "les protections de la liaison en ont de différents (5 A pour la protection n° 1 de la "
                              "liaison (7 SA 511), 1 A pour la protection n° 2 de la liaison (7 SA 511))";
    ASSERT_GE(trois.size(), 12) << trois.join('\n').toStdString();
    EXPECT_EQ(trois.mid(0, 3).join('\n').toStdString(),
              "ouverte : code 0 nouvelle -1\nouverture : Courant secondaire des TC de la nouvelle protection : " +
                  motif +
                  " ; rien n'est proposé ni sauvegardé avant qu'il soit confirmé par les Options Réseau (onglet TC et "
                  "TT).\netude : ligne calculee 0 trace 0 Up 90 Ip 500 In 1");
    EXPECT_EQ(Filtrer(trois, "texte").join('\n').toStdString(), "texte : TC : 500/5 Un : 90000 V ku : 900 ki : 100 ⇒ kz : 9,");
    EXPECT_EQ(Filtrer(trois, "sauve").join('\n').toStdString(),
              "sauvee 0\nsauvegarde : Les valeurs n'ont pas été sauvegardées : le courant secondaire des TC de la "
              "nouvelle protection n'est pas encore confirmé par les Options Réseau (" +
                  motif + ").\nsauvee 1\nsauvegarde : ");
    EXPECT_EQ(Filtrer(trois, "options").join('\n').toStdString(), "options : page 1");
    EXPECT_TRUE(Filtrer(trois, "etude").last().endsWith("In 5")) << trois.join('\n').toStdString();
    EXPECT_EQ(Secondaire("BRUGES", sa511, 3).toStdString(), "5");
    // Proposed on the 5 A confirmed, it is n° 1's study.
    EXPECT_EQ(ValeursTR(ReglageNumero("BRUGES", 1, 3)).toStdString(),
              ValeursTR(ReglageNumero("BRUGES", 1, 1)).toStdString());
}

namespace {

// The legs of the three-ended line of BETA - DELTA - GAMMA as stored: lengths, ends reached, reactances.
QString TronconsStockes(const QString& ligne)
{
    return Sql("SELECT quote(Longueur0) || ' ' || quote(Longueur1) || ' ' || quote(Longueur2) || ' ' || quote(Ex1) || "
               "' ' || quote(Ex2) || ' ' || quote(Ex3) || ' ' || quote(XL0) || ' ' || quote(XL1) || ' ' || quote(XL2) "
               "|| ' ' || quote(Xprim1) FROM Ligne WHERE id = " +
               ligne)
        .toString();
}

} // namespace

// DURAS / EYMET / FUMEL typed with DURAS's leg the longest (20, 10 and 15 km): "Valeurs Réseau..."
// refuses its OK in words, naming each end's leg and the order to name them in, stays open with
// what was typed, and once cancelled nothing of the line is computed. Typed in order (10, 15 and
// 20 km), the same line is taken and computed from DURAS, as before.
TEST_F(LiaisonTroisBouts, UneLigneTapeeHorsDeLOrdreNEstPasCalculee)
{
    struct Cas {
        const char* nom;
        QStringList troncons[3]; // length, R, X, R0, X0 of the legs of DURAS, EYMET, FUMEL
        bool refusee;
    };
    const Cas cas[] = {
        {"hors de l'ordre",
         {{"20", "2", "8", "6", "24"}, {"10", "1", "4", "3", "12"}, {"15", "1,5", "6", "4,5", "18"}},
         true},
        {"dans l'ordre",
         {{"10", "1", "4", "3", "12"}, {"15", "1,5", "6", "4,5", "18"}, {"20", "2", "8", "6", "24"}},
         false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        support::BoitesMessagesVues();
        support::CreerDepuisLeDepart("DURAS", "EYMET", 1, "FUMEL");
        ASSERT_EQ(codeErreur, 0);
        frmDemarre* f = support::MontrerEtude();
        QStringList vu;
        support::MenuPuisSuite(
            f->mnuOptionsReseau,
            [](QWidget* w) {
                auto* o = qobject_cast<frmReseauOptions*>(w);
                ASSERT_NE(o, nullptr) << w->metaObject()->className();
                support::Cliquer(o->onglets[1].titre);
                support::CliquerOption(o->Option3d4[225]);
                support::CliquerOption(o->Option3D1[10]);
                support::CliquerOption(o->Option3d2[1]);
                support::Cliquer(o->Command1);
            },
            vu);
        bool resteOuverte = false;
        QStringList ditALaConfirmation;
        support::MenuPuisSuite(
            f->mnuValeursReseau,
            [&](QWidget* w) {
                // Null once OK has unloaded the dialog.
                const QPointer<frmreseauvaleurs> v = qobject_cast<frmreseauvaleurs*>(w);
                ASSERT_NE(v.data(), nullptr) << w->metaObject()->className();
                for (int i = 1; i <= 3; ++i) {
                    support::Cliquer(v->onglets[i].titre);
                    support::RemplirValeursLigne(v, c.troncons[i - 1], true, i);
                }
                support::BoitesMessagesVues();
                support::Cliquer(v->Command1);
                ditALaConfirmation = support::BoitesMessagesVues();
                resteOuverte = v && v->isVisible();
                if (resteOuverte) support::Cliquer(v->Command2);
            },
            vu);
        EXPECT_EQ(resteOuverte, c.refusee);
        if (c.refusee) {
            EXPECT_EQ(ditALaConfirmation.join(" | ").toStdString(),
                      "Les extrémités de la ligne ne vérifient pas AP < BP < CP (AP = 20 km (DURAS), BP = 10 km (EYMET), "
                      "CP = 15 km (FUMEL)) : la ligne n'est pas calculée, le calcul placerait le relais à une autre "
                      "extrémité que la sienne. Les postes A, B et C de la liaison sont à nommer dans l'ordre des "
                      "tronçons croissants : EYMET, FUMEL, DURAS.");
            EXPECT_EQ(ligneCalculee, 0);
            EXPECT_EQ(Xprim1, 0);
        } else {
            EXPECT_EQ(ditALaConfirmation.join(" | ").toStdString(), "");
            EXPECT_EQ(ligneCalculee, -1);
            // The relay at DURAS: 0,8 x (4 + 6) ohm.
            EXPECT_NEAR(Xprim1, 8, 1e-6);
            EXPECT_EQ(positionProtection, 0);
        }
        support::FermerEtude(f);
        support::BoitesMessagesVues();
    }
}

// A three-ended study stored in order opens as it did; one stored as the last version stored a line
// typed against AP < BP < CP (its legs in length order, ends 2, 3, 1), proposed from the leg its
// relay-end index names, opens saying so with both names, its line untouched by the opening, and
// computes nothing: its settings stay as stored through a save.
TEST_F(LiaisonTroisBouts, UneEtudeEnregistreeHorsDeLOrdreGardeSesReglages)
{
    const QString ligne = Ligne("BETA", "DELTA");
    const QString reglage = Reglage("BETA", "DELTA");
    const QString stockees = ValeursTR(reglage);
    const QString ouvrir = "ouvrir:BETA|DELTA|PXLC|GAMMA";
    const QStringList rangee = Derouler(ouvrir);
    ASSERT_GE(rangee.size(), 4) << rangee.join('\n').toStdString();
    EXPECT_EQ(rangee[0].toStdString(), "ouverte : code 0 nouvelle 0");
    EXPECT_TRUE(rangee[1].startsWith("etude : ligne calculee -1 trace -1")) << rangee[1].toStdString();
    EXPECT_EQ(rangee[3].toStdString(), "dit : ");

    Endommager({"UPDATE Ligne SET Longueur0 = 10, Longueur1 = 15, Longueur2 = 20, Ex1 = 2, Ex2 = 3, Ex3 = 1 WHERE id = " +
                ligne});
    const QString troncons = TronconsStockes(ligne);
    const std::string dit = "dit : Ligne à trois extrémités enregistrée hors de l'ordre AP < BP < CP (AP = 20 km (BETA), BP = "
                        "10 km (DELTA), CP = 15 km (GAMMA)) : les réglages de la protection ont été proposés depuis "
                        "DELTA, son enregistrement la place à BETA. Elle garde ses réglages ; rien n'est recalculé tant "
                        "que les postes A, B et C de la liaison ne sont pas nommés dans l'ordre des tronçons croissants "
                        ": DELTA, GAMMA, BETA.";
    const QStringList vu = Derouler(ouvrir);
    ASSERT_GE(vu.size(), 4) << vu.join('\n').toStdString();
    EXPECT_EQ(vu[0].toStdString(), "ouverte : code 0 nouvelle -1");
    EXPECT_TRUE(vu[1].startsWith("etude : ligne calculee 0 trace 0")) << vu[1].toStdString();
    EXPECT_EQ(vu[3].toStdString(), dit);
    EXPECT_EQ(TronconsStockes(ligne).toStdString(), troncons.toStdString());
    const QStringList sauvee = Derouler(ouvrir + ";sauver");
    ASSERT_GE(sauvee.size(), 4) << sauvee.join('\n').toStdString();
    EXPECT_EQ(sauvee[3].toStdString(), dit);
    EXPECT_EQ(ValeursTR(reglage).toStdString(), stockees.toStdString());
}

// A superposed poste created anew on the 500/5 link (its RXAP's association gone once the start
// window listed it, "&Creer" answered): it takes the 5 A of the link's 7SA511 n° 1, is proposed and
// drawn on it and stores it. With no stored secondary to take (the 7SA511 gone the same way, the
// RXAP's list emptied), it is said and neither drawn nor saved.
TEST_F(SecondairesDesLiaisons, UnPosteSuperposeNouveauPrendLeSecondaireDeLaLiaison)
{
    struct Cas {
        const char* nom;
        int type; // of the poste created anew
        const char* modele;
        bool pris;
    };
    const Cas cas[] = {{"repris", 11, "RXAP", true}, {"aucun", 1, "7 SA 511", false}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Endommager({});
        ASSERT_EQ(Derouler("nouvelle:CESTAS|BRUGES|11;sauver:1").filter("sauvee").join('\n').toStdString(), "sauvee 1");
        const QString rxap = Sql("SELECT " + ReglageNumero("BRUGES", 11, 1)).toString();
        if (!c.pris) Sql("DELETE FROM TR WHERE id_key = " + rxap);
        const int id = Sql("SELECT " + QString(ReglageNumero("BRUGES", c.type, 1)).replace("m.id_reglage", "m.id")).toInt();
        const QString reglage = Sql("SELECT " + ReglageNumero("BRUGES", c.type, 1)).toString();
        ASSERT_GT(id, 0);
        support::ModelesCommeAuDemarrage();
        support::BoitesMessagesVues();
        support::RepondreAuxProchainsModaux(QStringList(2, "&Creer"));
        frmsuperposer* s = support::SuperposerDepuisLeDepart("CESTAS", "BRUGES", c.modele, "CESTAS", "BRUGES 1",
                                                            "7 SA 511", [&] {
                                                                Sql(QString("DELETE FROM TR WHERE id_key = %1").arg(reglage));
                                                                Sql(QString("DELETE FROM Reglage WHERE id = %1").arg(reglage));
                                                                Sql(QString("DELETE FROM Morveline WHERE id = %1").arg(id));
                                                            });
        support::OublierReponses();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->posteCharge[1], c.pris);
        EXPECT_TRUE(s->posteCharge[2]);
        EXPECT_EQ(support::BoitesMessagesVues().join(" | ").toStdString(),
                  c.pris ? std::string()
                         : "Le courant secondaire des TC de la nouvelle protection du poste 1 n'est pas connu : aucune "
                           "protection de la liaison n'en a d'enregistré ; elle ne sera ni tracée ni sauvegardée.");
        if (c.pris) EXPECT_EQ(lignesPostes[1].courantSecondaireTC, 5);
        s->mnusauve1->trigger();
        support::OublierReponses();
        support::BoitesMessagesVues();
        if (c.pris) {
            EXPECT_EQ(Sql("SELECT group_concat(t.Valeur) FROM TR t JOIN Morveline m ON m.id_reglage = t.id_key JOIN "
                          "Depart d ON d.id = m.id_depart WHERE d.nom = 'BRUGES' AND m.id_protection = 11 AND t.id_pos = 27")
                          .toString()
                          .toStdString(),
                      "5.0");
        } else {
            EXPECT_EQ(Sql("SELECT count(*) FROM TR WHERE id_key IN (SELECT id_reglage FROM Morveline WHERE id_protection "
                          "= 1 AND id_depart = (SELECT id FROM Depart WHERE nom = 'BRUGES'))")
                          .toInt(),
                      0);
        }
        support::QuitterSuperposition(s);
    }
}

// On a link without a tap, a three-ended current stored as a text or below 0 is shown by no window
// of the study: never named, it blocks nothing. The study prints as the sound one in every new run,
// and its save keeps the current as stored.
TEST_F(LiaisonsSaisies, UnCourantQueNulleFenetreNeMontreNeBloqueRien)
{
    const QString ouvrir = "ouvrir:ALPHA|BETA|PD3A;";
    const QStringList saine = Derouler(ouvrir + "imprimer");
    ASSERT_EQ(Filtrer(saine, "imprime").size(), 2) << saine.join('\n').toStdString();
    const char* const damages[] = {"IPCABT = 'abc'", "ICCACT = 'abc'", "ICCACT = -5"};
    for (const char* damage : damages) {
        SCOPED_TRACE(damage);
        Endommager({QString("UPDATE Ligne SET %1 WHERE id = %2").arg(damage, Ligne("ALPHA", "BETA"))});
        const QString colonne = QString(damage).section(' ', 0, 0);
        const QString courant = "SELECT quote(" + colonne + ") FROM Ligne WHERE id = " + Ligne("ALPHA", "BETA");
        const QString stocke = Sql(courant).toString();
        for (int fois = 0; fois < 2; ++fois) {
            SCOPED_TRACE(fois);
            const QStringList vu = Derouler(ouvrir + "imprimer;sauver");
            ASSERT_GE(vu.size(), 4) << vu.join('\n').toStdString();
            EXPECT_EQ(vu[0].toStdString(), "ouverte : code 0 nouvelle 0");
            EXPECT_EQ(vu[3].toStdString(), "dit : ");
            EXPECT_EQ(Filtrer(vu, "impression").join('\n').toStdString(), "");
            EXPECT_EQ(Filtrer(vu, "imprime"), Filtrer(saine, "imprime"));
            EXPECT_EQ(Filtrer(vu, "sauve").join('\n').toStdString(), "sauvee 1\nsauvegarde : ");
            EXPECT_EQ(Sql(courant).toString().toStdString(), stocke.toStdString());
        }
    }
}

// A sound three-ended study opened in a new run and saved with nothing changed writes nothing
// different: its line record (the guide reaches stored as the dialogs left them included) and its
// list read back as they were, the second time too.
TEST_F(LiaisonTroisBouts, SauveeSansChangementNEcritRienDAutre)
{
    const QString colonnes =
        Sql("SELECT group_concat('quote(' || name || ')', ' || '' '' || ') FROM pragma_table_info('Ligne')").toString();
    const QString ligne = "SELECT " + colonnes + " FROM Ligne WHERE id = " + Ligne("BETA", "DELTA");
    const QString stockee = Sql(ligne).toString();
    const QString liste = ValeursTR(Reglage("BETA", "DELTA"));
    for (int fois = 0; fois < 2; ++fois) {
        SCOPED_TRACE(fois);
        const QStringList vu = Derouler("ouvrir:BETA|DELTA|PXLC|GAMMA;sauver");
        EXPECT_EQ(Filtrer(vu, "sauve").join('\n').toStdString(), "sauvee 1\nsauvegarde : ");
        EXPECT_EQ(Sql(ligne).toString().toStdString(), stockee.toStdString());
        EXPECT_EQ(ValeursTR(Reglage("BETA", "DELTA")).toStdString(), liste.toStdString());
    }
}
