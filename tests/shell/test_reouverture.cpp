// A study opened again from the start window, as the user does it, after a superposition that edited
// and saved it.
#include "data/etat.h"
#include "data/ini.h"
#include "data/sauvegarde.h"
#include "data/stockage.h"
#include "etude/etat_ligne.h"
#include "line/frmreseauoptions.h"
#include "plateforme/fenetres.h"
#include "plateforme/format.h"
#include "plateforme/vb.h"
#include "relays/7sa511/etat.h"
#include "relays/pxlc/etat.h"
#include "relays/pxlc/frmpxlc.h"
#include "relays/pxlc/superposition_pxlc.h"
#include "relays/commun/feuille.h"
#include "relays/pds/etat.h"
#include "relays/pds/frmpds.h"
#include "shell/demarrage.h"
#include "etude/etat.h"
#include "shell/frmdemarre.h"
#include "data/frmchoixprotection.h"
#include "shell/frmtitre.h"
#include "superposition/frmsuperposer.h"
#include "support/etude.h"
#include "support/support.h"
#include "support/utilisateur.h"
#include <QApplication>
#include <QSqlQuery>
#include <QTest>
#include <gtest/gtest.h>

using namespace plateforme;

namespace {

using support::Choisir;
using support::Taper;

void ReglerPXLC()
{
    auto& r = reglagesPXLC;
    r = {};
    r.coefficientK5 = 0.5;
    r.deltaAntipompage = 1;
    r.koReglage = 0.7;
    r.reactancesZones[1].regleeBT = 4;
    r.reactancesZones[2].regleeBT = 6;
    r.reactancesZones[4].regleeBT = 12;
    r.reactancesZones[5].regleeBT = 6;
    modeReport = 2; // saved without transfer
}

class Reouverture : public ::testing::Test {
protected:
    void SetUp() override
    {
        reportsAutorises = ReportsDesModeles();
        support::CouleursDistinctes();
        support::EnregistrerProtection("Avoine", "Chinon", "7 SA 511", 22, 0, support::Regler7SA511);
        support::EnregistrerProtection("Chinon", "Avoine", "PXLC", 20, 0, ReglerPXLC);
        support::BoitesMessagesVues();
    }

};

} // namespace

// The superposition leaves recalculate-all mode and its postes' load cases behind: the study opened
// next from the start window still shows its own saved settings and case, in "Modifier" mode.
TEST_F(Reouverture, ApresUneSuperpositionLEtudeRouverteEstCelleEnregistree)
{
    frmsuperposer* s = support::SuperposerDepuisLeDepart("7 SA 511", "PXLC");
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->posteCharge[2]);

    // "retour2": the PXLC's form in recalculate-all mode; delta 1 becomes 0,4.
    support::AgirSurProchainModal([](QWidget* w) {
        auto* p = qobject_cast<frmPXLC*>(w);
        ASSERT_NE(p, nullptr);
        for (int page = 0; page < p->bandeOnglets->NombrePages(); ++page)
            if (p->bandeOnglets->options[page]->isAncestorOf(p->txtdelta))
                support::Cliquer(p->bandeOnglets->TitreOnglet[page]);
        Taper(p->txtdelta, "0,4");
        support::Focaliser(p->Command1);
        support::Cliquer(p->Command1);
    });
    support::Cliquer(s->cmdretour2);
    ASSERT_TRUE(support::ReponsesEpuisees());
    s->mnusauve2->trigger();
    support::OublierReponses();
    EXPECT_EQ(donneesModifiees, 0);
    const ReglagesPXLC sauve = reglagesPXLCPoste[2];
    ASSERT_NEAR(sauve.deltaAntipompage, 0.4, 1e-6);
    s->mnuchangerposte->trigger();
    support::OublierReponses();
    QApplication::processEvents();
    ASSERT_FALSE(EstChargee<frmsuperposer>());

    EXPECT_EQ(reglerTout, -1); // what the poste's "retour" leaves behind

    // The next start window finds the protection the superposition opened, not "(Nouvelle Protection)".
    frmtitre* titre = Charger<frmtitre>();
    titre->show();
    EXPECT_EQ(titre->txtposte->currentText(), "Avoine");
    EXPECT_EQ(titre->txtProtection->currentText(), "7 SA 511");

    support::OuvrirDepuisLeDepart("Chinon", "Avoine", "PXLC");
    ASSERT_EQ(codeErreur, 0);
    ASSERT_EQ(typeProtection, 5);
    frmDemarre* f = support::MontrerEtude();
    EXPECT_EQ(reglerTout, 0);
    EXPECT_TRUE(f->chkpanneauprotection->isChecked());
    EXPECT_EQ(modeReport, 2);
    EXPECT_TRUE(f->chkmaximal->isChecked());
    EXPECT_NEAR(reglagesPXLC.deltaAntipompage, 0.4, 1e-6);
    for (int n = 1; n <= 5; ++n)
        EXPECT_DOUBLE_EQ(reglagesPXLC.reactancesZones[n].regleeBT, sauve.reactancesZones[n].regleeBT) << n;
    donneesModifiees = 0;
    f->hide();
}

namespace {

const char* const NomsModeles[13] = {"",     "7 SA 511", "EPAC",    "PD3A", "PDS",  "PXLC",  "PXLP",
                                     "PXLN", "RAZOA",    "REL 100", "REZ1", "RXAP", "S321-5"};

// A stored study of that model on Avoine - Chinon: its line entered, its settings proposed, saved
// as number 1, its windows closed.
void EnregistrerEtude(int16_t type)
{
    reportsAutorises = ReportsDesModeles();
    support::CreerLiaison(NomsModeles[type], type);
    ASSERT_EQ(codeErreur, 0);
    support::SaisirLigne();
    if (type == 8) { // the RAZOA's reaches are settable on a 250 A CT
        courantPrimaireTC = 250;
        rapportTC = 250;
        rapportImpedance = rapportTT / rapportTC;
    }
    frmDemarre* f = support::OuvrirEtude();
    support::NumeroPuisOK("1");
    ASSERT_TRUE(SauverDonnees());
    support::OublierReponses();
    f->hide();
    changerPoste = -1;
    Decharger<frmDemarre>();
    DechargerFormulairesReglages();
    support::BoitesMessagesVues();
}

// Opened with "&Ouvrir", then prepared and shown as the study loop does.
frmDemarre* Rouvrir(int16_t type)
{
    support::OuvrirDepuisLeDepart("Avoine", "Chinon", NomsModeles[type]);
    EXPECT_EQ(codeErreur, 0);
    return support::MontrerEtude();
}

// "Régler", the form then left by `quitter`.
void Regler(frmDemarre* f, std::function<void(FeuilleReglages*)> quitter)
{
    support::AgirSurProchainModal([quitter](QWidget* w) {
        auto* r = qobject_cast<FeuilleReglages*>(w);
        ASSERT_NE(r, nullptr);
        quitter(r);
    });
    support::Cliquer(f->cmdextra);
    EXPECT_TRUE(support::ReponsesEpuisees());
    support::OublierReponses();
}

void OK(FeuilleReglages* r)
{
    support::Focaliser(r->Command1);
    support::Cliquer(r->Command1);
}

// What the user does with the reopened study before leaving it.
enum class Geste { Regarder, ReglerPuisOK, ReglerPuisFermer, RetourPuisOK };

class ReouvertureRegardee : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override { EnregistrerEtude(type); }
    const int16_t type = static_cast<int16_t>(GetParam());
};

} // namespace

// Only looking at a reopened study, its settings form included (OK or its close box, in "Modifier"
// mode), leaves nothing to save; the settings proposed again ("Retour") are new and are asked about.
TEST_P(ReouvertureRegardee, SeuleUneModificationDemandeLaSauvegarde)
{
    const std::pair<Geste, bool> gestes[] = {{Geste::Regarder, false},
                                             {Geste::ReglerPuisOK, false},
                                             {Geste::ReglerPuisFermer, false},
                                             {Geste::RetourPuisOK, true}};
    for (const auto& [geste, demandee] : gestes) {
        SCOPED_TRACE(int(geste));
        frmDemarre* f = Rouvrir(type);
        EXPECT_TRUE(f->chkpanneauprotection->isChecked());
        switch (geste) {
        case Geste::ReglerPuisOK: Regler(f, OK); break;
        case Geste::ReglerPuisFermer: Regler(f, [](FeuilleReglages* r) { r->close(); }); break;
        case Geste::RetourPuisOK:
            support::Cliquer(f->chkreglertout);
            Regler(f, OK);
            break;
        default: break;
        }
        EXPECT_EQ(codeErreur, 0);
        EXPECT_EQ(support::Changer(f), demandee);
    }
}

INSTANTIATE_TEST_SUITE_P(Modeles, ReouvertureRegardee, ::testing::Range(1, 13));

// A value typed in the form, in "Modifier" mode, is a change: closing asks to save it.
TEST(ReouvertureModifiee, UneValeurTapeeDemandeLaSauvegarde)
{
    EnregistrerEtude(4);
    frmDemarre* f = Rouvrir(4);
    const double x2 = reglagesPDS.reactancesZonesBTHT[2].bt;
    Regler(f, [x2](FeuilleReglages* r) {
        auto* p = qobject_cast<frmPDS*>(r);
        ASSERT_NE(p, nullptr);
        Taper(p->txtX2_bt, FormaterNombre(x2 * 1.2, "0.00"));
        support::Focaliser(p->txtx3_bt);
        OK(p);
    });
    EXPECT_GT(reglagesPDS.reactancesZonesBTHT[2].bt, x2 * 1.1);
    EXPECT_TRUE(support::Changer(f));
}

// Back from a superposition through "&Changer": the start window shows the last selection complete,
// "&Ouvrir" is usable on it, going into the number list keeps the protection, and "&Ouvrir" opens
// that study alone.
TEST_F(Reouverture, ApresUneSuperpositionLaDerniereSelectionSeRouvre)
{
    frmsuperposer* s = support::SuperposerDepuisLeDepart("7 SA 511", "PXLC");
    ASSERT_NE(s, nullptr);
    s->posteModifie = {};
    donneesModifiees = 0;
    s->mnuchangerposte->trigger();
    support::OublierReponses();
    QApplication::processEvents();
    ASSERT_FALSE(EstChargee<frmsuperposer>());

    frmtitre* titre = Charger<frmtitre>();
    titre->show();
    QApplication::processEvents();
    EXPECT_FALSE(titre->chksuperposer->isChecked());
    EXPECT_EQ(titre->txtposte->currentText(), "Avoine");
    EXPECT_EQ(titre->txtDepart->currentText(), "Chinon");
    EXPECT_EQ(titre->txtProtection->currentText(), "7 SA 511");
    EXPECT_EQ(titre->txtnumero->currentText(), "1");
    EXPECT_TRUE(titre->cmdOK->isEnabled());
    support::Focaliser(titre->txtnumero);
    EXPECT_EQ(titre->txtProtection->currentText(), "7 SA 511");
    EXPECT_TRUE(titre->cmdOK->isEnabled());
    support::Choisir(titre->txtnumero, "1");
    EXPECT_TRUE(support::OuvrirSansQuestion(titre));
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(choixValide, -1);
    EXPECT_EQ(modeSuperposition, 0);
    EXPECT_EQ(typeProtection, 1);
    EXPECT_EQ(nomPoste, "Avoine");
    EXPECT_EQ(idNumero, 1);
}

// Superposing, each poste's protection chosen and "&Ouvrir" pressed without going into the number
// lists: each poste opens on its protection's first number, never on a number 0 to create.
TEST_F(Reouverture, SuperposerSansChoisirLesNumerosPrendLeurPremierNumero)
{
    frmtitre* titre = Charger<frmtitre>();
    titre->show();
    support::Cliquer(titre->chksuperposer);
    Taper(titre->txtposte, "Avoine");
    Taper(titre->txtDepart, "Chinon");
    Choisir(titre->txtProtection, "7 SA 511");
    support::Cliquer(titre->TitreOnglet[1]);
    Taper(titre->txtposte2, "Chinon");
    Taper(titre->txtdepart2, "Avoine");
    Choisir(titre->txtprotection2, "PXLC");
    ASSERT_TRUE(support::OuvrirSansQuestion(titre));
    ASSERT_EQ(codeErreur, 0);
    // Poste 1 is the working selection; each poste keeps its stored number.
    EXPECT_EQ(QStringList({nomPoste, QString::number(typeProtection), QString::number(modeSuperposition),
                           QString::number(idNumero1), QString::number(idNumero2)}),
              QStringList({"Avoine", "1", "-1", "1", "1"}));
}

namespace {

class ReglagesSansValeur : public ::testing::TestWithParam<int16_t> {};

// The positions of a stored list, as the message about missing ones names them.
QString Positions(const QStringList& lignes)
{
    QStringList p;
    for (const QString& l : lignes) p << l.section('=', 0, 0);
    return (p.size() == 1 ? "position " : "positions ") + p.join(", ");
}

} // namespace

// A protection saved as number 1 whose settings record was then emptied holds no value: opened
// again from the start window, it is said and opens as a new protection of its link, its CT
// secondary (kept with its values) lost with them: nothing is proposed before "Options Réseau...",
// which opens on its "TC et TT" page, is confirmed; then it is proposed from the link's line, never
// on its defaults. Set to null, a list that keeps its empty texts (values) is a short one, said by
// position and opened on its defaults in those places; one without texts holds no value. One whose
// association names no settings record (which this program never writes for a numbered protection,
// once opened in silence as a new record) has lost its values as well: said and opened alike.
TEST_P(ReglagesSansValeur, UnReglageEnregistreSansValeurEstDitEtPropose)
{
    const int16_t type = GetParam();
    reportsAutorises = ReportsDesModeles();
    for (int t = 1; t <= 12; ++t) nomsProtections[t] = LegendeModele(t);
    support::CouleursDistinctes();
    struct Cas {
        const char* depart;
        const char* damage;
        bool dit;
        bool toutes; // every value lost, not only those the damage nulled
    };
    const Cas cas[] = {
        {"Videe", "DELETE FROM TR WHERE id_key = ?", true, true},
        {"Nulle", "UPDATE TR SET Valeur = NULL WHERE id_key = ?", true, false},
        {"Jamais", "UPDATE Morveline SET id_reglage = 0 WHERE id_reglage = ?", true, true},
    };
    QList<int16_t> proposees;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.depart);
        support::EnregistrerProtection("Avoine", c.depart, nomsProtections[type], 20, 0, [] {});
        const int32_t reglage = idReglage;
        const QStringList stockees = support::LignesTR(reglage);
        ASSERT_FALSE(stockees.isEmpty());
        QStringList manquantes;
        OuvrirBase();
        {
            QSqlQuery q(stockage::Connexion());
            q.prepare("SELECT id_pos, Valeur FROM TR WHERE id_key = ? AND genre NOT IN (0, 8) ORDER BY id_pos");
            q.addBindValue(reglage);
            ASSERT_TRUE(q.exec());
            while (q.next()) manquantes << q.value(0).toString() + "=" + q.value(1).toString();
            q.finish();
            q.prepare(c.damage);
            q.addBindValue(reglage);
            ASSERT_TRUE(q.exec());
        }
        FermerBase();
        if (c.toutes) manquantes = stockees;
        support::BoitesMessagesVues();
        support::Utilisateur utilisateur;

        support::OuvrirDepuisLeDepart("Avoine", c.depart, nomsProtections[type]);
        ASSERT_EQ(codeErreur, 0);
        const QStringList vus = support::BoitesMessagesVues();
        const bool courte = c.dit && manquantes.size() < stockees.size();
        const bool perdues = c.dit && !courte;
        EXPECT_EQ(reglagesAProposer, courte ? 0 : -1);
        EXPECT_EQ(nouvelleLiaison, perdues ? -1 : 0);
        EXPECT_EQ(secondaireTCPerdu, perdues ? -1 : 0);
        if (courte) {
            EXPECT_EQ(vus.join(" | ").toStdString(),
                      ("Réglages manquants : " + Positions(manquantes) + " ; valeurs par défaut proposées.").toStdString());
        } else if (c.dit) {
            EXPECT_EQ(vus.join(" | ").toStdString(),
                      "Réglages manquants : aucun réglage de la protection n'est enregistré ; elle est ouverte comme une "
                      "nouvelle protection.\nLe courant secondaire des TC, enregistré avec ses réglages, est perdu avec "
                      "eux : rien n'est proposé ni sauvegardé avant qu'il soit confirmé par les Options Réseau (onglet "
                      "TC et TT).");
        } else {
            EXPECT_EQ(vus.join(" | ").toStdString(), "");
        }
        frmDemarre* f = support::MontrerEtude();
        if (perdues) {
            EXPECT_EQ(reglageTrace, 0);
            EXPECT_EQ(ligneCalculee, 0);
            // The options confirmed as they open (1 A, the new run's secondary): then proposed.
            QStringList vu;
            int16_t page = -1;
            support::MenuPuisSuite(
                f->mnuOptionsReseau,
                [&page](QWidget* w) {
                    auto* o = qobject_cast<frmReseauOptions*>(w);
                    ASSERT_NE(o, nullptr) << w->metaObject()->className();
                    page = o->ongletCourant;
                    support::Cliquer(o->Command1);
                },
                vu);
            EXPECT_EQ(page, 1);
            EXPECT_EQ(ligneCalculee, -1);
            EXPECT_EQ(courantSecondaireTC, 1);
        }
        // Proposed as a protection never saved is at its opening (a RAZOA's proposal fails on this line).
        proposees << reglageTrace;
        support::BoitesMessagesVues();
        support::Changer(f);
    }
    EXPECT_EQ(proposees, QList<int16_t>(3, proposees.last()));
}

INSTANTIATE_TEST_SUITE_P(Modeles, ReglagesSansValeur, ::testing::Range(int16_t(1), int16_t(13)));
