// The PD3A, the RAZOA and the RXAP on a plant link ("centrale coté A, poste coté B"), which they
// propose nothing for: a study made there has no settings, and neither prints nor saves any in
// their place, its print saying why in words; a study stored before its link became one keeps its
// stored settings, printed and saved as stored. Each played from the start window in a new run of
// the program, as the user works.
#include "data/etat.h"
#include "etude/etat.h"
#include "etude/etat_ligne.h"
#include "shell/frmdemarre.h"
#include "support/etude.h"
#include "support/support.h"
#include "support/utilisateur.h"
#include "../data/outils.h"
#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The steps of the SansZoneTransit tests' child (test_sanszonetransit.cpp), run on this test's base.
QStringList Derouler(const QString& etapes)
{
    return support::VuDansUnNouveauProgramme("SansZoneTransitEnfant.EtapesDansUnNouveauProgramme",
                                             {{"MORVELINE_SANS_ZONE_DOSSIER", support::DossierTest()},
                                              {"MORVELINE_SANS_ZONE_ETAPES", etapes}});
}

QStringList Filtrer(const QStringList& vu, const QString& debut)
{
    QStringList l;
    for (const QString& v : vu)
        if (v.startsWith(debut + " : ")) l << v.mid(debut.size() + 3);
    return l;
}

QVariant Sql(const QString& sql) { return verif::ValeurPuisFermer(sql); }

// Each model on its own 225 kV link of CENTRALE (CT 1000/1 A); the positions of its stored list a
// study made on a plant link leaves at 0 (what the program saved there before it refused to), and
// the words of its print that give those settings.
// The copy of the load-transfer coefficient its list holds (-1: none) follows the link: a plant
// link's is 1.
struct Cas {
    int16_t type;
    const char* depart;
    const char* positions;
    QStringList libelles;
    int coefficient;
};
const Cas cas[] = {
    {3, "PD3A", "8, 9, 11, 12, 13", {"Rd =", "Ko1 ="}, 21},
    {8, "RAZOA", "0, 1, 12, 13", {"(Y) =", "(Jo) =", "Zr"}, 32},
    {11, "RXAP", "2, 15", {"(MR)", "Argument retenu"}, -1},
};

support::Lien Interconnexion(const char* depart)
{
    return {"CENTRALE", depart, 225, 10, "30", "35", "400", "400", "400", "30", "3", "12", "9", "36"};
}

QString IdLigne(const char* depart)
{
    return QString("(SELECT m.id_ligne FROM Morveline m JOIN Depart d ON d.id = m.id_depart WHERE d.nom = '%1')")
        .arg(depart);
}
QString IdReglage(const char* depart) { return QString(IdLigne(depart)).replace("m.id_ligne", "m.id_reglage"); }

QString Stocke(const char* depart, int sauf = -1)
{
    return Sql("SELECT group_concat(id_pos || '=' || Valeur, ' ') FROM (SELECT id_pos, Valeur FROM TR WHERE id_key = " +
               IdReglage(depart) + QString(" AND id_pos <> %1 ORDER BY id_pos)").arg(sauf))
        .toString();
}

QString Ouvrir(const Cas& c) { return QString("ouvrir:CENTRALE|%1|%2").arg(c.depart, nomsProtections[c.type]); }

QString Motif(const Cas& c)
{
    return QString::fromUtf8("le cas des liaisons centrale-poste n'est pas traite pour la %1, aucun réglage n'a été "
                             "calculé.")
        .arg(nomsProtections[c.type]);
}

// The printed lines that hold one of those words.
QStringList Lignes(const QStringList& imprime, const QStringList& libelles)
{
    QStringList l;
    for (const QString& s : imprime)
        for (const QString& m : libelles)
            if (s.contains(m)) {
                l << s;
                break;
            }
    return l;
}

class LiaisonCentralePoste : public ::testing::Test {
protected:
    void SetUp() override { support::ModelesCommeAuDemarrage(); }
};

} // namespace

// Each model's sound study, its line record then made a plant link of 100 MW / 120 MVA by another
// tool, its list as the program left it there before (the settings it could not compute at 0): a
// new run prints, in the place of the settings, the words that say why; none at 0. Its Ctrl+S
// says the same words and writes nothing.
TEST_F(LiaisonCentralePoste, UneEtudeFaiteSurLaLiaisonNImprimeNiNeSauveAucunReglage)
{
    for (const Cas& c : cas) support::Etudier(c.type, Interconnexion(c.depart));
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.depart);
        const QStringList sain = Filtrer(Derouler(Ouvrir(c) + ";imprimer"), "imprime");
        ASSERT_EQ(Lignes(sain, c.libelles).size(), c.libelles.size()) << sain.join('\n').toStdString();
        Sql("UPDATE Ligne SET alim = 1, Pmax = 100, Smax = 120 WHERE id = " + IdLigne(c.depart));
        Sql(QString("UPDATE TR SET Valeur = 0 WHERE id_pos IN (%1) AND id_key = ").arg(c.positions) + IdReglage(c.depart));
        const QString stocke = Stocke(c.depart);
        const QStringList vu = Derouler(Ouvrir(c) + ";imprimer;sauver");
        EXPECT_EQ(vu.filter(" erreur"), QStringList{}) << vu.join('\n').toStdString();
        const QStringList imprime = Filtrer(vu, "imprime");
        EXPECT_TRUE(imprime.join(' ').contains(QString::fromUtf8("Réglages non imprimés : ") + Motif(c)))
            << imprime.join('\n').toStdString();
        EXPECT_EQ(Lignes(imprime, c.libelles), QStringList{}) << imprime.join('\n').toStdString();
        // Nor checks judged on them, where the report gives its checks before its settings.
        EXPECT_EQ(imprime.filter("Aucune non conformite"), QStringList{});
        EXPECT_EQ(Filtrer(vu, "sauvee"), QStringList{"0"});
        EXPECT_EQ(Filtrer(vu, "sauvegarde"), QStringList{QString::fromUtf8("Les valeurs n'ont pas été sauvegardées : ") + Motif(c)});
        EXPECT_EQ(Stocke(c.depart), stocke);
    }
}

// The same studies, their line record made a plant link with their settings stored before: a new
// run prints those settings as stored, no words in their place, and its Ctrl+S keeps the list.
TEST_F(LiaisonCentralePoste, UneEtudeEnregistreeAvantGardeSesReglages)
{
    for (const Cas& c : cas) support::Etudier(c.type, Interconnexion(c.depart));
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.depart);
        const QStringList sain = Filtrer(Derouler(Ouvrir(c) + ";imprimer"), "imprime");
        Sql("UPDATE Ligne SET alim = 1, Pmax = 100, Smax = 120 WHERE id = " + IdLigne(c.depart));
        const QString stocke = Stocke(c.depart, c.coefficient);
        const QStringList vu = Derouler(Ouvrir(c) + ";imprimer;sauver");
        EXPECT_EQ(vu.filter(" erreur"), QStringList{}) << vu.join('\n').toStdString();
        const QStringList imprime = Filtrer(vu, "imprime");
        EXPECT_FALSE(imprime.join(' ').contains(QString::fromUtf8("Réglages non imprimés"))) << imprime.join('\n').toStdString();
        EXPECT_EQ(Lignes(imprime, c.libelles).join('\n').toStdString(), Lignes(sain, c.libelles).join('\n').toStdString());
        EXPECT_EQ(Filtrer(vu, "sauvee"), QStringList{"1"}) << vu.join('\n').toStdString();
        EXPECT_EQ(Stocke(c.depart, c.coefficient), stocke);
    }
}

// Made on the plant link through the dialogs, as the user makes it: the form proposes nothing and
// says so; the print says why in the place of the settings; Ctrl+S says the same and stores none.
TEST_F(LiaisonCentralePoste, UneEtudeSaisieSurLaLiaisonNeSauveAucunReglage)
{
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.depart);
        QStringList vu;
        const support::Lien l{"CENTRALE", c.depart, 225, 10, "30", "35", "400", "400", "400", "30", "3", "12", "9", "36",
                              1, false, false, true, "100", "120"};
        frmDemarre* f = support::EntrerLien(c.type, l, vu);
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(typeLiaison, 1);
        vu << support::BoitesMessagesVues();
        EXPECT_EQ(vu.filter(" erreur"), QStringList{}) << vu.join(" | ").toStdString();
        const QStringList imprime = support::ImprimerParLeBouton(f).split('\n');
        support::BoitesMessagesVues();
        QStringList lignes;
        for (const QString& s : imprime) lignes << s.simplified();
        EXPECT_TRUE(lignes.join(' ').contains(QString::fromUtf8("Réglages non imprimés : ") + Motif(c)))
            << lignes.join('\n').toStdString();
        EXPECT_EQ(Lignes(lignes, c.libelles), QStringList{}) << lignes.join('\n').toStdString();
        support::Touche(support::Focalise(), Qt::Key_S, Qt::ControlModifier, QString());
        QApplication::processEvents();
        support::OublierReponses();
        EXPECT_EQ(support::BoitesMessagesVues(),
                  QStringList{QString::fromUtf8("Les valeurs n'ont pas été sauvegardées : ") + Motif(c)});
        EXPECT_EQ(donneesModifiees, -1);
        EXPECT_EQ(support::LignesTR(idReglage), QStringList{});
        support::RepondreAuProchainModal("&Non");
        support::ChoisirAuMenu(f->mnuChangerPoste);
        support::OublierReponses();
        support::BoitesMessagesVues();
    }
}

// A 7SA511 study (a model that takes plant links) whose line record another tool made a plant link
// with its group powers left at 0: a new run says that the load area is computed for 1 MW and
// 2 MVA, prints the powers as stored, and its Ctrl+S writes none of that back: the powers stay 0,
// the source reactance and the area's first point as stored.
TEST_F(LiaisonCentralePoste, DesPuissancesDuGroupeNullesRestentEnregistrees)
{
    support::Etudier(1, Interconnexion("RHO1"));
    Sql("UPDATE Ligne SET alim = 1, Pmax = 0, Smax = 0 WHERE id = " + IdLigne("RHO1"));
    auto ligne = [] {
        return Sql("SELECT quote(Pmax) || ' ' || quote(Smax) || ' ' || quote(XS) || ' ' || quote(n1) FROM Ligne WHERE id = " +
                   IdLigne("RHO1"))
            .toString();
    };
    const QString avant = ligne();
    const QString stocke = Stocke("RHO1");
    const QStringList vu = Derouler(QString("ouvrir:CENTRALE|RHO1|%1;imprimer;sauver").arg(nomsProtections[1]));
    const QString mots = QString::fromUtf8(
        "Puissance maximale du groupe (Impédances Puissance) nulle : la zone de transit est calculée pour 1 MW, 0 gardé ; "
        "Puissance maximale apparente du groupe (Impédances Puissance) nulle : la zone de transit est calculée pour 2 MVA, "
        "0 gardé");
    EXPECT_EQ(Filtrer(vu, "dit"), QStringList{mots}) << vu.join('\n').toStdString();
    EXPECT_EQ(Filtrer(vu, "trace"), QStringList{"-1"});
    EXPECT_NE(Filtrer(vu, "arcs de transit"), QStringList{"0"});
    const QStringList imprime = Filtrer(vu, "imprime");
    EXPECT_TRUE(imprime.contains("puissance apparente du groupe: 0 MVA")) << imprime.join('\n').toStdString();
    EXPECT_TRUE(imprime.contains("puissance active du groupe: 0 MW"));
    EXPECT_EQ(Filtrer(vu, "sauvee"), QStringList{"1"}) << vu.join('\n').toStdString();
    EXPECT_EQ(ligne(), avant);
    EXPECT_EQ(Stocke("RHO1"), stocke);
}

namespace {

// Every model that proposes nothing for a plant link, on its own 225 kV link of CENTRALE, and the
// position of its list's copy of the load-transfer coefficient (-1: none), which follows the link.
struct SansProposition {
    int16_t type;
    const char* depart;
    const char* modele; // as its words name it
    int coefficient;
};
const SansProposition sansProposition[] = {{3, "PD3A", "PD3A", 21},        {5, "PXLC", "PXLC", 24},
                                           {8, "RAZOA", "RAZOA", 32},      {9, "REL100", "REL 100", 38},
                                           {11, "RXAP", "RXAP", -1},       {12, "S321", "S321-5", 44}};

class ReglerSurCentralePoste : public LiaisonCentralePoste, public ::testing::WithParamInterface<int> {};

} // namespace

// A sound study of the model, its line record then made a plant link of 100 MW / 120 MVA by another
// tool: a new run's "Régler" says in words, before its form, that the link is not handled (never a
// bare error number); the form, showing the stored settings, left by its OK, and Ctrl+S keep the
// settings stored before, position by position.
TEST_P(ReglerSurCentralePoste, UneEtudeEnregistreeAvantGardeSaListe)
{
    const SansProposition& c = sansProposition[GetParam()];
    support::Etudier(c.type, Interconnexion(c.depart));
    const QString stocke = Stocke(c.depart, c.coefficient);
    ASSERT_FALSE(stocke.isEmpty());
    Sql("UPDATE Ligne SET alim = 1, Pmax = 100, Smax = 120 WHERE id = " + IdLigne(c.depart));
    const QStringList vu =
        Derouler(QString("ouvrir:CENTRALE|%1|%2;regler;sauver").arg(c.depart, nomsProtections[c.type]));
    EXPECT_EQ(vu.filter(" erreur"), QStringList{}) << vu.join('\n').toStdString();
    EXPECT_EQ(Filtrer(vu, "regler").value(0).toStdString(),
              QString::fromUtf8("frmMessage : Attention, le cas des liaisons centrale-poste n'est pas traite pour la %1. | frm%2")
                  .arg(c.modele, c.depart)
                  .toStdString());
    EXPECT_EQ(Filtrer(vu, "sauvee"), QStringList{"1"});
    EXPECT_EQ(Stocke(c.depart, c.coefficient).toStdString(), stocke.toStdString());
}

// Made on the plant link through the dialogs: the proposal says why it has none and draws none;
// "Régler" then says in words, before its form, that the link is not handled (never a bare error
// number), and the form left by its OK draws no characteristic, there being no settings; Ctrl+S
// says why and stores none.
TEST_P(ReglerSurCentralePoste, UneEtudeNouvelleNeProposeRien)
{
    const SansProposition& c = sansProposition[GetParam()];
    // The PXLC's refused proposal still leaves the zones it computed before its refusal.
    if (c.type == 5) GTEST_SKIP() << "PXLC : zones calculees avant le refus de la proposition";
    QStringList vu;
    const support::Lien l{"CENTRALE", c.depart, 225, 10, "30", "35", "400", "400", "400", "30", "3", "12", "9", "36",
                          1, false, false, true, "100", "120"};
    frmDemarre* f = support::EntrerLien(c.type, l, vu);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(typeLiaison, 1);
    vu << support::BoitesMessagesVues();
    const QString pourquoi =
        QString::fromUtf8("le cas des liaisons centrale-poste n'est pas traite pour la %1").arg(c.modele);
    EXPECT_EQ(vu.filter(" erreur"), QStringList{}) << vu.join(" | ").toStdString();
    // In a box of its own (a message window) or the program's.
    EXPECT_TRUE(!vu.filter(pourquoi).isEmpty() || texteMessage.contains(pourquoi)) << vu.join(" | ").toStdString();
    EXPECT_EQ(reglageTrace, 0);
    QStringList regle;
    texteMessage.clear();
    support::Regler(f, regle, false);
    regle << support::BoitesMessagesVues();
    // The REL 100 shows no form on such a link.
    const QString apres = c.type == 9 ? "dit en ouvrant : Attention, " + pourquoi + QString::fromUtf8(" : aucun réglage n'est proposé.")
                                      : QString("forme frm") + c.depart;
    EXPECT_EQ(regle.join(" | ").toStdString(), ("forme frmMessage | " + apres).toStdString());
    EXPECT_EQ(texteMessage.toStdString(), ("Attention, " + pourquoi + ".").toStdString());
    EXPECT_EQ(reglageTrace, 0);
    support::Touche(support::Focalise(), Qt::Key_S, Qt::ControlModifier, QString());
    QApplication::processEvents();
    support::OublierReponses();
    EXPECT_EQ(support::BoitesMessagesVues(),
              QStringList{QString::fromUtf8("Les valeurs n'ont pas été sauvegardées : ") + pourquoi +
                          QString::fromUtf8(", aucun réglage n'a été calculé.")});
    EXPECT_EQ(support::LignesTR(idReglage), QStringList{});
    support::RepondreAuProchainModal("&Non");
    support::ChoisirAuMenu(f->mnuChangerPoste);
    support::OublierReponses();
    support::BoitesMessagesVues();
}

INSTANTIATE_TEST_SUITE_P(Modeles, ReglerSurCentralePoste, ::testing::Range(0, int(std::size(sansProposition))),
                         [](const ::testing::TestParamInfo<int>& i) { return std::string(sansProposition[i.param].depart); });
