// A deletion from the start window of a new run of the program, on a base the program made, one id
// column of an association then damaged by another tool (past a Long, negative, or a text): the
// deletion never takes the damaged id for another row, deletes no row that id does not name, leaves
// no association naming a deleted row, and when it cannot, says so, deletes nothing and keeps the
// selection.
#include "data/base.h"
#include "data/etat.h"
#include "plateforme/fenetres.h"
#include "etude/etat.h"
#include "data/frmchoixprotection.h"
#include "shell/frmsupprimerposte.h"
#include "shell/frmtitre.h"
#include "support/etude.h"
#include "support/support.h"
#include "../data/outils.h"
#include <QDir>
#include <QProcess>
#include <QRadioButton>
#include <QTimer>
#include <cstdio>
#include <gtest/gtest.h>

using namespace plateforme;

namespace {

const char* const tables[] = {"Poste", "Depart", "Piquage", "Morveline", "Ligne", "Reglage"};
const char* const colonnesIds[] = {"id_poste", "id_depart", "id_piquage", "id_ligne", "id_reglage"};
const char* const tablesIds[] = {"Poste", "Depart", "Piquage", "Ligne", "Reglage"};

// Every row of the base by its id, each association with the ids it names, and the value lists.
QString Contenu()
{
    QStringList l;
    for (const char* t : tables)
        l << t + QString(" ") + verif::Valeur(QString("SELECT group_concat(id) FROM (SELECT id FROM %1 ORDER BY id)").arg(t)).toString();
    l << verif::Valeur("SELECT group_concat(r) FROM (SELECT id_poste || '/' || id_depart || '/' || id_piquage || '/' || "
                       "id_protection || '/' || id_ligne || '/' || id_reglage AS r FROM Morveline ORDER BY id)").toString();
    l << "TR " + verif::Valeur("SELECT count(*) || ' ' || group_concat(DISTINCT id_key) FROM TR").toString();
    return l.join('\n');
}

// The association's ids, as stored.
QString Association(int id)
{
    return verif::Valeur("SELECT quote(id_poste) || '/' || quote(id_depart) || '/' || quote(id_piquage) || '/' || "
                         "quote(id_protection) || '/' || quote(id_ligne) || '/' || quote(id_reglage) FROM Morveline "
                         "WHERE id = ?", {id}).toString();
}

// The associations' ids (whole numbers of the Long range, not 0) that name no row.
QStringList Orphelins()
{
    QStringList l;
    for (size_t i = 0; i < std::size(colonnesIds); ++i) {
        const QString sql = QString("SELECT group_concat(m.id) FROM Morveline m WHERE typeof(m.%1) = 'integer' AND "
                                    "m.%1 BETWEEN 1 AND 2147483647 AND NOT EXISTS (SELECT 1 FROM %2 t WHERE t.id = m.%1)")
                                .arg(colonnesIds[i], tablesIds[i]);
        const QString ids = verif::Valeur(sql).toString();
        if (!ids.isEmpty()) l << QString(colonnesIds[i]) + " " + ids;
    }
    return l;
}

// The deletion offered by the dialog: "supprimer poste A", "supprimer poste B (et C)" or
// "supprimer protection numéro n...".
enum class Suppression { poste, liaison, protection };

struct Cas {
    const char* nom;
    const char* depart;  // the damaged association's link: OMEGA - depart
    const char* colonne; // its damaged column
    QVariant valeur;
    Suppression suppression; // of the substation, of the link OMEGA - RHO or of its protection
    bool faite;              // the deletion goes through
};

void PrintTo(const Cas& c, std::ostream* os) { *os << c.nom; }

const Cas cas[] = {
    // The first association of the substation: nothing of it may go.
    {"PosteDepartGrand", "RHO", "id_depart", QVariant(9e15), Suppression::poste, false},
    // The last one, after RHO's link went: RHO is put back.
    {"PosteDepartTexte", "SIGMA", "id_depart", QVariant("abc"), Suppression::poste, false},
    {"PostePiquage", "RHO", "id_piquage", QVariant(9e15), Suppression::poste, false},
    // Its link has no tap: it names no link of the substation, whose feeder RHO goes.
    {"LiaisonDepart", "RHO", "id_depart", QVariant(-1), Suppression::liaison, true},
    {"LiaisonPiquage", "RHO", "id_piquage", QVariant(-1), Suppression::liaison, false},
    {"LiaisonProtection", "RHO", "id_protection", QVariant(4294967299.0), Suppression::liaison, false},
    {"ProtectionProtection", "RHO", "id_protection", QVariant(-1), Suppression::protection, false},
    // The association still names RHO's feeder, line and settings: its link lists no protection.
    {"ProtectionPosteTexte", "RHO", "id_poste", QVariant("abc"), Suppression::protection, false},
    {"LiaisonPosteNegatif", "RHO", "id_poste", QVariant(-1), Suppression::liaison, false},
    // Chosen by SIGMA, whose association is whole.
    {"PostePosteGrand", "RHO", "id_poste", QVariant(9e15), Suppression::poste, false},
    // The line or settings id names no row: the association goes, the record it does not name stays.
    {"LiaisonLigne", "RHO", "id_ligne", QVariant(9e15), Suppression::liaison, true},
    {"LiaisonReglage", "RHO", "id_reglage", QVariant("abc"), Suppression::liaison, true},
    {"ProtectionReglage", "RHO", "id_reglage", QVariant(-1), Suppression::protection, true},
};

const char* const variableDossier = "MORVELINE_SUPPRESSION_ENDOMMAGEE";
const char* const variableSelection = "MORVELINE_SUPPRESSION_SELECTION";

class SuppressionEndommagee : public ::testing::TestWithParam<Cas> {
protected:
    void SetUp() override { support::ModelesCommeAuDemarrage(); }
};

} // namespace

// Run by the test below as a new run of the program on its base: the link typed in the start window
// (its protection chosen when listed), then the deletion asked ("poste", "liaison" or "protection")
// chosen in the dialog and confirmed "&Supprimer". Writes the boxes said and the selection left.
TEST(SuppressionEndommageeEnfant, SupprimerDansUnNouveauProgramme)
{
    const QString dossier = qEnvironmentVariable(variableDossier);
    if (dossier.isEmpty()) GTEST_SKIP() << "run by SuppressionEndommagee";
    QDir::setCurrent(dossier);
    repertoireDonnees = dossier;
    support::ModelesCommeAuDemarrage();
    const QStringList selection = qEnvironmentVariable(variableSelection).split('|');
    ASSERT_EQ(selection.size(), 4);
    const QString modele = selection[3];
    support::BoitesMessagesVues();

    frmtitre* titre = Charger<frmtitre>();
    titre->show();
    support::Taper(titre->txtposte, selection[0]);
    support::Taper(titre->txtDepart, selection[1]);
    // A protection whose association cannot be read is in no list: the link alone is chosen.
    support::Focaliser(titre->txtProtection);
    if (titre->txtProtection->findText(modele) >= 0) {
        support::Choisir(titre->txtProtection, modele);
        support::Choisir(titre->txtnumero, "1");
    }
    const QString protection = titre->txtProtection->currentText();
    const QString option = selection[2];
    support::AgirSurProchainModal([option](QWidget* w) {
        QTimer::singleShot(0, w, [option, w] {
            auto* s = static_cast<frmSupprimerPoste*>(w);
            support::CliquerOption(option == "poste"     ? s->chksupprimerposte
                                   : option == "liaison" ? s->chksupprimerdepart
                                                         : s->chksupprimerprotection);
            support::Cliquer(s->cmdOK);
        });
    });
    support::RepondreAuProchainModal("&Supprimer");
    support::Cliquer(titre->cmdSupprimer);
    EXPECT_TRUE(support::ReponsesEpuisees());
    support::OublierReponses();
    for (QString b : support::BoitesMessagesVues()) std::printf("VU|%s\n", b.replace('\n', " / ").toUtf8().constData());
    std::printf("SELECTION|%s\n", QStringList{titre->txtposte->currentText(), titre->txtDepart->currentText(), protection,
                                              titre->txtProtection->currentText()}
                                      .join('|')
                                      .toUtf8()
                                      .constData());
    std::fflush(stdout);
    Decharger<frmtitre>();
}

namespace {

// PD3A n° 1 on OMEGA - RHO, OMEGA - SIGMA and KAPPA - LAMBDA, their lines typed in the dialogs; the
// column of OMEGA - depart's association damaged; then a new run of the program asks the case's
// deletion: "supprimer poste A" (chosen by OMEGA's other link), "supprimer poste B (et C)" or
// "supprimer protection numéro n..." of OMEGA - RHO, answered "&Supprimer".
TEST_P(SuppressionEndommagee, NeSupprimeQueCeQueNommentSesIdentifiants)
{
    const Cas& c = GetParam();
    const QString modele = LegendeModele(3);
    // Names of this case's own: the base is the run's.
    const QString omega = QString("OMEGA ") + c.nom;
    for (const char* depart : {"RHO", "SIGMA"}) support::EnregistrerEtudeSaisie(modele, 3, omega, depart);
    support::EnregistrerEtudeSaisie(modele, 3, QString("KAPPA ") + c.nom, "LAMBDA");
    const int idOmega = verif::Nombre("SELECT id FROM Poste WHERE nom = ?", {omega});
    auto association = [&](const char* depart) {
        return verif::Nombre("SELECT m.id FROM Morveline m JOIN Depart d ON d.id = m.id_depart WHERE d.nom = ? AND "
                             "m.id_poste = ?", {depart, idOmega});
    };
    const int rho = association("RHO");
    const int departRho = verif::Nombre("SELECT id_depart FROM Morveline WHERE id = ?", {rho});
    const int endommagee = association(c.depart);
    const int nommee = verif::Nombre(QString("SELECT %1 FROM Morveline WHERE id = ?").arg(c.colonne), {endommagee});
    const int kappa = verif::Nombre("SELECT id FROM Poste WHERE nom = ?", {QString("KAPPA ") + c.nom});
    const QString kappaAvant = verif::Valeur("SELECT group_concat(id || id_depart || id_ligne || id_reglage) FROM Morveline "
                                             "WHERE id_poste = ?", {kappa}).toString();
    ASSERT_TRUE(verif::Executer(QString("UPDATE Morveline SET %1 = ? WHERE id = ?").arg(c.colonne), {c.valeur, endommagee}));
    const QString avant = Contenu();
    const QString stockee = Association(endommagee);
    support::BoitesMessagesVues();

    // A substation is chosen by a link of it whose association names its feeder.
    const bool poste = c.suppression == Suppression::poste;
    const QString depart = poste && QString(c.depart) == "RHO" ? "SIGMA" : "RHO";
    const char* option = poste ? "poste" : c.suppression == Suppression::liaison ? "liaison" : "protection";
    QProcess enfant;
    support::DemarrerTestEnfant(enfant, "SuppressionEndommageeEnfant.SupprimerDansUnNouveauProgramme",
                                {{variableDossier, support::DossierTest()},
                                 {variableSelection, QStringList{omega, depart, option, modele}.join('|')}});
    ASSERT_TRUE(enfant.waitForFinished(120000));
    const QString sortie = QString::fromUtf8(enfant.readAllStandardOutput());
    EXPECT_EQ(enfant.exitCode(), 0) << sortie.toStdString();
    QStringList dits, selection;
    for (const QString& l : sortie.split('\n')) {
        if (l.startsWith("VU|")) dits << l.mid(3);
        if (l.startsWith("SELECTION|")) selection = l.mid(10).split('|');
    }
    ASSERT_EQ(selection.size(), 4) << sortie.toStdString();

    EXPECT_EQ(Orphelins().join(" | ").toStdString(), "");
    EXPECT_EQ(verif::Valeur("SELECT group_concat(id || id_depart || id_ligne || id_reglage) FROM Morveline "
                            "WHERE id_poste = ?", {kappa}).toString(),
              kappaAvant);
    if (!c.faite) {
        // The start window may have said the damaged association as it read the link's lists.
        EXPECT_EQ(dits.filter("suppression").join(" | ").toStdString(),
                  "La suppression n'a pas été faite : une association de la table Morveline a un identifiant illisible.")
            << dits.join(" | ").toStdString();
        EXPECT_EQ(Contenu().toStdString(), avant.toStdString());
        // The selection as it was: substation, feeder and protection.
        EXPECT_EQ(selection.join('|').toStdString(), QStringList({omega, depart, selection[2], selection[2]}).join('|').toStdString());
    } else {
        // Nothing said but, at the start, a protection whose link is gone.
        dits.removeIf([](const QString& d) { return d.startsWith("Protection enregistrée dont la liaison n'est plus"); });
        EXPECT_EQ(dits.join(" | ").toStdString(), "");
        if (QString(c.colonne) == "id_depart") {
            // It names no link any more: left as it is, with the line and settings it names.
            EXPECT_EQ(Association(endommagee).toStdString(), stockee.toStdString());
        } else {
            // What the damaged id named before stays, named by nothing.
            const QString table = QString(c.colonne) == "id_ligne" ? "Ligne" : "Reglage";
            EXPECT_EQ(verif::Nombre(QString("SELECT count(*) FROM %1 WHERE id = ?").arg(table), {nommee}), 1);
        }
        if (c.suppression == Suppression::liaison) {
            if (QString(c.colonne) != "id_depart") EXPECT_EQ(verif::Nombre("SELECT count(*) FROM Morveline WHERE id = ?", {rho}), 0);
            EXPECT_EQ(verif::Nombre("SELECT count(*) FROM Depart WHERE id = ?", {departRho}), 0);
            EXPECT_EQ(selection.mid(0, 2).join('|').toStdString(), (omega + '|').toStdString());
        } else {
            // The link's last association stays as its own row.
            EXPECT_EQ(verif::Valeur("SELECT id_protection || '/' || id_reglage FROM Morveline WHERE id = ?", {rho}).toString(),
                      "0/0");
            EXPECT_EQ(selection.mid(0, 3).join('|').toStdString(), QStringList({omega, depart, modele}).join('|').toStdString());
        }
        EXPECT_NE(association("SIGMA"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, SuppressionEndommagee, ::testing::ValuesIn(cas),
                         [](const auto& info) { return std::string(info.param.nom); });

} // namespace
