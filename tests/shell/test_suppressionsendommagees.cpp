// A deletion from the start window on a base made by the program, one id column of an association
// then damaged by another tool (past a Long, or a text): the deletion never takes the damaged id for
// another row, deletes no row that id does not name, leaves no association naming a deleted row,
// and does not clear the selection as done when it could not delete what it was asked to.
#include "data/base.h"
#include "data/etat.h"
#include "plateforme/fenetres.h"
#include "shell/etat.h"
#include "shell/frmchoixprotection.h"
#include "shell/frmsupprimerposte.h"
#include "shell/frmtitre.h"
#include "support/etude.h"
#include "support/support.h"
#include "../data/outils.h"
#include <QRadioButton>
#include <QTimer>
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

struct Cas {
    const char* nom;
    const char* depart;  // the damaged association's link: OMEGA - depart
    const char* colonne; // its damaged column
    QVariant valeur;
    bool poste; // the substation deleted (else the link OMEGA - RHO)
    bool faite; // the deletion goes through
};

void PrintTo(const Cas& c, std::ostream* os) { *os << c.nom; }

const Cas cas[] = {
    // The first association of the substation: nothing of it may go.
    {"PosteDepartGrand", "RHO", "id_depart", QVariant(9e15), true, false},
    // The last one, after RHO's link went: RHO is put back.
    {"PosteDepartTexte", "SIGMA", "id_depart", QVariant("abc"), true, false},
    {"PostePiquage", "RHO", "id_piquage", QVariant(9e15), true, false},
    {"LiaisonProtection", "RHO", "id_protection", QVariant(4294967299.0), false, false},
    // The line id names no row: the association goes, the line record it does not name stays.
    {"LiaisonLigne", "RHO", "id_ligne", QVariant(9e15), false, true},
};

class SuppressionEndommagee : public ::testing::TestWithParam<Cas> {
protected:
    void SetUp() override { support::ModelesCommeAuDemarrage(); }
};

// PD3A n° 1 on OMEGA - RHO, OMEGA - SIGMA and KAPPA - LAMBDA, their lines typed in the dialogs; the
// column of OMEGA - depart's association damaged; then "supprimer poste A" (chosen by OMEGA's other
// link) or "supprimer poste B (et C)" of OMEGA - RHO, answered "&Supprimer".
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
    const int ligneRho = verif::Nombre("SELECT id_ligne FROM Morveline WHERE id = ?", {rho});
    const int kappa = verif::Nombre("SELECT id FROM Poste WHERE nom = ?", {QString("KAPPA ") + c.nom});
    const QString kappaAvant = verif::Valeur("SELECT group_concat(id || id_depart || id_ligne || id_reglage) FROM Morveline "
                                             "WHERE id_poste = ?", {kappa}).toString();
    ASSERT_TRUE(verif::Executer(QString("UPDATE Morveline SET %1 = ? WHERE id = ?").arg(c.colonne),
                                {c.valeur, association(c.depart)}));
    const QString avant = Contenu();
    support::BoitesMessagesVues();

    frmtitre* titre = Charger<frmtitre>();
    titre->show();
    support::Taper(titre->txtposte, omega);
    // A substation is chosen by a link of it whose association names its feeder.
    support::Taper(titre->txtDepart, c.poste && QString(c.depart) == "RHO" ? "SIGMA" : "RHO");
    // A protection whose model id names no model is in no list: the link alone is chosen.
    support::Focaliser(titre->txtProtection);
    if (titre->txtProtection->findText(modele) >= 0) {
        support::Choisir(titre->txtProtection, modele);
        support::Choisir(titre->txtnumero, "1");
    }
    support::AgirSurProchainModal([&c](QWidget* w) {
        QTimer::singleShot(0, w, [&c, w] {
            auto* s = static_cast<frmSupprimerPoste*>(w);
            support::CliquerOption(c.poste ? s->chksupprimerposte : s->chksupprimerdepart);
            support::Cliquer(s->cmdOK);
        });
    });
    support::RepondreAuProchainModal("&Supprimer");
    support::Cliquer(titre->cmdSupprimer);
    EXPECT_TRUE(support::ReponsesEpuisees());
    support::OublierReponses();
    const QStringList dits = support::BoitesMessagesVues();
    const QString poste = titre->txtposte->currentText();
    Decharger<frmtitre>();

    EXPECT_EQ(Orphelins(), QStringList{});
    EXPECT_EQ(verif::Valeur("SELECT group_concat(id || id_depart || id_ligne || id_reglage) FROM Morveline "
                            "WHERE id_poste = ?", {kappa}).toString(),
              kappaAvant);
    if (!c.faite) {
        // The start window may have said the damaged association as it read the link's lists.
        EXPECT_EQ(dits.filter("suppression"), QStringList{"La suppression n'a pas été faite : une association de la "
                                                          "table Morveline a un identifiant illisible."})
            << dits.join(" | ").toStdString();
        EXPECT_EQ(Contenu().toStdString(), avant.toStdString());
        EXPECT_EQ(poste, omega);
    } else {
        EXPECT_EQ(dits, QStringList{});
        EXPECT_EQ(verif::Nombre("SELECT count(*) FROM Morveline WHERE id = ?", {rho}), 0);
        EXPECT_EQ(verif::Nombre("SELECT count(*) FROM Ligne WHERE id = ?", {ligneRho}), 1);
        EXPECT_NE(association("SIGMA"), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, SuppressionEndommagee, ::testing::ValuesIn(cas),
                         [](const auto& info) { return std::string(info.param.nom); });

} // namespace
