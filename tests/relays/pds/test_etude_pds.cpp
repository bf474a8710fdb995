// A PDS set end to end in a single-relay study: a new link, its line data, the proposal through
// "Régler", a reach changed by hand, the characteristic on the main window, the checks, the save, the
// reopening and the report.
#include "data/chargement.h"
#include "data/etat.h"
#include "data/ini.h"
#include "data/sauvegarde.h"
#include "etude/etat_ligne.h"
#include "plateforme/ecran.h"
#include "plateforme/erreurs.h"
#include "plateforme/fenetres.h"
#include "plateforme/imprimante.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "print/etat.h"
#include "print/frmdiagnostics.h"
#include "print/impression.h"
#include "print/pdf.h"
#include "relays/commun/valeurs.h"
#include "relays/pds/etat.h"
#include "relays/pds/frmpds.h"
#include "shell/demarrage.h"
#include "etude/etat.h"
#include "shell/frmdemarre.h"
#include "data/frmnumero.h"
#include "support/etude.h"
#include "support/support.h"
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <map>
#include <string>
#include <gtest/gtest.h>

using namespace plateforme;

namespace {

using support::NumeroPuisOK;
using support::SaisirLigne;

// 63 kV, CT 500/1 A, 20 km of 2,4 + j8 ohms.
const support::Lien corbasDaveze{"CORBAS", "DAVEZE", 63, 5, "30", "35", "400", "400", "400",
                                 "20", "2,4", "8", "7,2", "24"};

// The text of every box of the form, on every page.
std::map<const ZoneNumerique*, std::string> TextesDesBoites(QWidget* f)
{
    std::map<const ZoneNumerique*, std::string> t;
    for (auto* z : f->findChildren<ZoneNumerique*>()) t[z] = z->text().toStdString();
    return t;
}

} // namespace

TEST(EtudePDS, NouvelleLiaisonRegleeSauveeRouverteEtImprimee)
{
    support::CreerLiaison("PDS", 4);
    ASSERT_EQ(codeErreur, 0);
    ASSERT_EQ(typeProtection, 4);

    SaisirLigne();
    frmDemarre* principale = support::OuvrirEtude();
    EXPECT_EQ(reglageTrace, -1);
    EXPECT_GT(xLigne, 0);
    // The builder has drawn and discarded the form.
    EXPECT_FALSE(EstChargee<frmPDS>());

    // "Régler": the proposal, the second zone changed by hand, OK.
    double x2Saisi = 0;
    support::AgirSurProchainModal([&](QWidget* w) {
        auto* f = qobject_cast<frmPDS*>(w);
        ASSERT_NE(f, nullptr);
        x2Saisi = reglagesPDS.reactancesZonesBTHT[1].bt * 1.8;
        support::Taper(f->txtX2_bt, FormaterNombre(x2Saisi, "0.00"));
        QTest::keyClick(f->txtX2_bt, Qt::Key_Tab);
        support::Cliquer(f->Command1);
    });
    reglerTout = -1;
    int16_t montrer = 0;
    ChargerProtection(montrer);
    QApplication::processEvents();
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(donneesModifiees, -1);
    EXPECT_FALSE(EstChargee<frmPDS>());
    const ReglagesPDS regles = reglagesPDS;
    EXPECT_NEAR(regles.reactancesZonesBTHT[1].ht, Xprim1, 0.02);
    EXPECT_NEAR(regles.parametreK2, 1.8, 0.001); // kept, not proposed again
    EXPECT_GT(regles.resistanceDesireeHT, 0);

    // The characteristic is on the plot, over the load area.
    int quadrilateres = 0;
    for (int i = 1; i <= nbSegmentsTraces; ++i)
        if (segmentsTraces[i].couleur == couleurTriphase || segmentsTraces[i].couleur == couleurAntipompage) {
            const auto& s = segmentsTraces[i];
            if (s.debut.re != s.fin.re || s.debut.im != s.fin.im) ++quadrilateres;
        }
    EXPECT_EQ(quadrilateres, 8);
    const QString dossier = QString::fromLocal8Bit(qgetenv("MORVELINE_APERCUS"));
    if (!dossier.isEmpty()) principale->grab().save(QDir(dossier).filePath("principale_pds.png"));
    principale->hide();
    // The checks were recorded for the settings confirmed.
    const auto& z = regles.reactancesZonesBTHT;
    EXPECT_EQ(drapeauxDiagnostic[22], z[3].ht < 1.2 * z[2].ht ? -1 : 0);
    EXPECT_NEAR(valeursDiagnostic[22], 1.2 * z[2].ht, 1e-9);
    EXPECT_NEAR(valeursDiagnostic[23], (0.8 * xTransfoAval + 0.9 * xLigne) / 1.15, 1e-3);

    // Saved under number 1, then reopened with the same settings.
    NumeroPuisOK("1");
    ASSERT_TRUE(SauverDonnees());
    DechargerFormulairesReglages();
    reglagesPDS = {};
    idReglage = 0;
    ChargerDonnees();
    EXPECT_EQ(codeErreur, 0);
    const auto& r = reglagesPDS;
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(r.reactancesZonesBTHT[n].ht, regles.reactancesZonesBTHT[n].ht) << n;
    EXPECT_EQ(r.resistanceDesireeHT, regles.resistanceDesireeHT);
    EXPECT_EQ(r.angleCaracteristique, regles.angleCaracteristique);
    EXPECT_EQ(r.deltaAntipompage, regles.deltaAntipompage);
    EXPECT_EQ(r.koReglage, regles.koReglage);
    nouvelleLiaison = 0;
    reglerTout = 0;
    PreparerEtude();
    EXPECT_NEAR(reglagesPDS.parametreK2, 1.8, 0.001);
    EXPECT_NEAR(reglagesPDS.reactancesZonesBTHT[2].bt, regles.reactancesZonesBTHT[2].bt, 0.005);

    // The report's settings page shows the set values.
    partiesImpression = {-1, -1, -1};
    nombreCopies = 1;
    ImprimerEtude();
    const QStringList& fichiers = Printer().FichiersEcrits();
    ASSERT_FALSE(fichiers.isEmpty());
    const QString texte = pdf::Texte(fichiers.last());
    EXPECT_EQ(pdf::NombrePages(fichiers.last()), 2);
    QString ligneK2;
    for (const QString& l : texte.split('\n'))
        if (l.contains("Reactance de deuxieme zone : X2")) ligneK2 = l.simplified();
    EXPECT_TRUE(ligneK2.contains("(K2) = 1,80")) << ligneK2.toStdString();
    if (!dossier.isEmpty()) {
        QFile::remove(QDir(dossier).filePath("rapport_pds.pdf"));
        QFile::copy(fichiers.last(), QDir(dossier).filePath("rapport_pds.pdf"));
    }
}

// A 5 A CT: the form's error is a failed check, in the diagnostics window and on the printed page,
// never "Aucune non conformité".
TEST(EtudePDS, CourantSecondaireDe5AEstUneNonConformite)
{
    const QString erreur = QString::fromUtf8("Erreur: le courant secondaire doit être 1 A");
    for (float secondaire : {5.0f, 1.0f}) {
        SCOPED_TRACE(secondaire);
        support::CreerLiaison("PDS", 4, "Avoine", secondaire == 5 ? "Chinon" : "Tours");
        ASSERT_EQ(codeErreur, 0);
        SaisirLigne();
        courantSecondaireTC = secondaire;
        rapportTC = 1000 / secondaire;
        frmDemarre* principale = support::OuvrirEtude();
        QStringList textes;
        bool aucune = false;
        support::AgirSurProchainModal([&](QWidget* w) {
            auto* d = qobject_cast<frmDiagnostics*>(w);
            ASSERT_NE(d, nullptr);
            for (QLabel* l : d->Panel3D1[4]->findChildren<QLabel*>())
                if (l->isVisibleTo(d)) textes << l->text();
            aucune = d->aucun[4]->isVisibleTo(d);
            support::Cliquer(d->Command1);
        });
        support::Cliquer(principale->cmdDiagnostics);
        ASSERT_TRUE(support::ReponsesEpuisees());
        EXPECT_EQ(textes.contains(erreur), secondaire == 5) << textes.join(" | ").toStdString();
        if (secondaire == 5) EXPECT_FALSE(aucune);

        partiesImpression = {-1, 0, 0};
        nombreCopies = 1;
        ImprimerEtude();
        support::BoitesMessagesVues();
        const QString texte = pdf::Texte(Printer().FichiersEcrits().last()).simplified();
        EXPECT_EQ(texte.contains(erreur), secondaire == 5);
        if (secondaire == 5) EXPECT_FALSE(texte.contains("Aucune non conformite"));
        principale->hide();
        donneesModifiees = 0;
        changerPoste = -1; // closed as "Changer..." closes it: no quit question
        Decharger<frmDemarre>();
        DechargerFormulairesReglages();
    }
}

// A zone 1 of 0 saved (as earlier versions took it typed; typed now, it is refused): the reopened
// study stops its conversion with " erreur301", once C and X are computed (C 1 for the 0,01 ohm BT
// the zone is raised to, X 0), and the report prints them.
TEST(EtudePDS, PremiereZoneNulleRouverteArreteApresCEtX)
{
    support::CreerLiaison("PDS", 4);
    ASSERT_EQ(codeErreur, 0);
    SaisirLigne();
    frmDemarre* principale = support::OuvrirEtude();
    support::AgirSurProchainModal([](QWidget* w) {
        auto* f = qobject_cast<frmPDS*>(w);
        ASSERT_NE(f, nullptr);
        f->txtX1_bt->setText(QStringLiteral("0"));
        support::Focaliser(f->txtX1_bt);
        QTest::keyClick(f->txtX1_bt, Qt::Key_Tab);
        EXPECT_EQ(f->txtC->text(), QStringLiteral("1"));
        EXPECT_EQ(f->txtX1_HT->text(), QStringLiteral("0,00"));
        support::Focaliser(f->Command1);
        support::Cliquer(f->Command1);
    });
    support::Cliquer(principale->cmdextra);
    ASSERT_TRUE(support::ReponsesEpuisees());
    ASSERT_EQ(reglagesPDS.reactancesZonesBTHT[1].ht, 0);
    NumeroPuisOK("1");
    ASSERT_TRUE(SauverDonnees());
    support::FermerEtude(principale);
    support::BoitesMessagesVues();

    reglagesPDS = {};
    support::OuvrirDepuisLeDepart("Avoine", "Chinon", "PDS");
    ASSERT_EQ(typeProtection, 4);
    principale = support::MontrerEtude();
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{" erreur301"});
    const auto& r = reglagesPDS;
    EXPECT_EQ(r.parametreC, 1);
    EXPECT_EQ(r.parametreX, 0);

    partiesImpression = {0, -1, -1};
    nombreCopies = 1;
    const qsizetype imprimes = Printer().FichiersEcrits().size();
    ImprimerEtude();
    ASSERT_GT(Printer().FichiersEcrits().size(), imprimes);
    const QString texte = pdf::Texte(Printer().FichiersEcrits().last());
    QString ligneX1, ligneC;
    for (const QString& l : texte.split('\n')) {
        if (l.contains("Reactance de premiere zone : X1")) ligneX1 = l.simplified();
        if (l.contains("(C) =")) ligneC = l.simplified();
    }
    EXPECT_TRUE(ligneX1.contains("(X) = 0 ")) << ligneX1.toStdString();
    EXPECT_EQ(ligneC, QStringLiteral("(C) = 1"));
    support::FermerEtude(principale);
}

// A stored PDS, "Modifier", "Régler": X4 typed 0 then Tab; on "Résistance et Ligne" Rd typed -1
// then Tab is refused in words (the real box, closed by a click) and Rd takes back its value and
// the focus. However Rd is left then with its value as it stands (a click on the tab "Zones", Tab,
// a click on ko), no box changes and X4 stays 0: only the proposal raises X4 to Rd / 4. OK keeps 0.
TEST(EtudePDS, QuitterRdLaisseX4CommeIlEst)
{
    support::ModelesCommeAuDemarrage();
    support::Etudier(4, corbasDaveze);
    enum class Sortie { ClicOnglet, Tab, ClicAilleurs };
    for (Sortie sortie : {Sortie::ClicOnglet, Sortie::Tab, Sortie::ClicAilleurs}) {
        SCOPED_TRACE(static_cast<int>(sortie));
        support::OuvrirDepuisLeDepart("CORBAS", "DAVEZE", nomsProtections[4]);
        ASSERT_EQ(codeErreur, 0);
        frmDemarre* principale = support::MontrerEtude();
        support::Cliquer(principale->chkpanneauprotection);
        QStringList vu;
        support::Regler(principale, vu, false, [&](FeuilleReglages* w) {
            auto* f = qobject_cast<frmPDS*>(w);
            ASSERT_NE(f, nullptr);
            ASSERT_EQ(f->ongletCourant, 0);
            support::Taper(f->txtX4_bt, "0");
            support::Touche(f->txtX4_bt, Qt::Key_Tab, {}, QString());
            QApplication::processEvents();
            ASSERT_EQ(f->txtX4_bt->text(), QStringLiteral("0,00"));
            ASSERT_EQ(f->txtX4_HT->text(), QStringLiteral("0,00"));
            support::Cliquer(f->TitreOnglet[1]);
            ASSERT_EQ(f->ongletCourant, 1);
            ASSERT_GT(reglagesPDS.resistanceDesireeBT / 4, 0.005); // a floor X4 0 would show
            const auto avant = TextesDesBoites(f);

            support::Taper(f->txtRd_bt, "-1");
            support::BoitesMessagesVues();
            const auto interception = interceptionBoiteMessage;
            interceptionBoiteMessage = nullptr;
            support::CliquerAuProchainModal("OK");
            support::Touche(f->txtRd_bt, Qt::Key_Tab, {}, QString());
            QApplication::processEvents();
            interceptionBoiteMessage = interception;
            EXPECT_EQ(support::BoitesMessagesVues(),
                      QStringList{QString::fromUtf8("Résistance du défaut (Rd) : valeur négative (-1)")});
            EXPECT_TRUE(support::AttendreActivation(f));
            ASSERT_EQ(QApplication::focusWidget(), f->txtRd_bt);

            if (sortie == Sortie::Tab) support::Touche(f->txtRd_bt, Qt::Key_Tab, {}, QString());
            if (sortie == Sortie::ClicAilleurs) support::Cliquer(f->txtko);
            support::Cliquer(f->TitreOnglet[0]);
            QApplication::processEvents();
            ASSERT_EQ(f->ongletCourant, 0);
            EXPECT_EQ(f->txtX4_bt->text(), QStringLiteral("0,00"));
            EXPECT_EQ(f->txtX4_HT->text(), QStringLiteral("0,00"));
            EXPECT_EQ(TextesDesBoites(f), avant);
            EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
        });
        EXPECT_EQ(reglagesPDS.reactancesZonesBTHT[4].bt, 0) << vu.join(" | ").toStdString();
        EXPECT_EQ(reglagesPDS.reactancesZonesBTHT[4].ht, 0);
        support::FermerEtude(principale);
    }
}
