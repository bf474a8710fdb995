// Every model's settings form in the shared life cycle: shown modally on a line where its proposal
// fails, with each message closed as the user closes it, the form's opening ends; a proposal leaves
// the study on its own load case.
#include "data/etat.h"
#include "line/etat.h"
#include "plateforme/erreurs.h"
#include "plateforme/fenetres.h"
#include "relays/commun/feuille.h"
#include "relays/modeles.h"
#include "shell/demarrage.h"
#include "shell/etat.h"
#include "shell/frmdemarre.h"
#include "shell/frmmessage.h"
#include "support/etude.h"
#include "support/support.h"
#include "support/utilisateur.h"
#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <functional>
#include <vector>
#include <gtest/gtest.h>

namespace {

struct Cas {
    int16_t type;
    const char* nom;
    std::function<void()> ligne; // what makes the proposal fail on the standard line
};

// A voltage transformer ratio left at 0: no impedance can be brought to the relay's side.
void SansRapportTT()
{
    rapportTT = 0;
    rapportImpedance = 0;
}

// Each model on a line where its proposal fails.
std::vector<Cas> OuverturesQuiEchouent()
{
    return {
        {1, "7 SA 511", SansRapportTT}, {2, "EPAC", SansRapportTT},   {3, "PD3A", SansRapportTT},  {4, "PDS", SansRapportTT},
        {5, "PXLC", SansRapportTT},     {6, "PXLP", SansRapportTT},   {7, "PXLN", SansRapportTT},  {8, "RAZOA", [] {}},
        {9, "REL 100", SansRapportTT},  {10, "REZ1", SansRapportTT},  {11, "RXAP", SansRapportTT}, {12, "S321-5", SansRapportTT},
    };
}

// The link of a case created, its line entered and made to fail, no form of the last case left.
void PreparerLiaison(const Cas& c)
{
    DechargerFormulairesReglages();
    support::CreerLiaison(QString::fromLatin1(c.nom), c.type);
    support::SaisirLigne();
    c.ligne();
}

} // namespace

TEST(FormulairesDesModeles, UneOuvertureQuiEchoueNeBouclePas)
{
    const std::vector<Cas> cas = OuverturesQuiEchouent();
    for (const Cas& c : cas) {
        for (int16_t superposition : {int16_t(0), int16_t(-1)}) {
            SCOPED_TRACE(std::string(c.nom) + (superposition ? " superposition" : ""));
            PreparerLiaison(c);
            ASSERT_EQ(typeProtection, c.type);
            support::Utilisateur utilisateur;
            support::BoitesMessagesVues();
            frmDemarre* principale = support::OuvrirEtude(); // the form loads hidden and proposes
            const int auChargement = utilisateur.messages;
            const QStringList vuesAuChargement = support::BoitesMessagesVues();
            modeSuperposition = superposition;
            reglerTout = -1;
            if (superposition) {
                AppelerModele(Modele(c.type).afficherFormulaire); // a poste button of the superposition
            } else {
                int16_t montrer = 0;
                ChargerProtection(montrer); // "Régler"
            }
            QApplication::processEvents();
            const QStringList vues = support::BoitesMessagesVues();
            EXPECT_FALSE(utilisateur.boucle);
            EXPECT_LE(utilisateur.messages - auChargement, 4);
            bool erreur = false;
            for (const QString& t : vues) erreur = erreur || t.startsWith(QStringLiteral(" erreur"));
            EXPECT_TRUE(erreur) << vues.join('|').toStdString() << " / " << vuesAuChargement.join('|').toStdString()
                                << " / " << utilisateur.messages;
            modeSuperposition = 0;
            principale->hide();
            QApplication::processEvents();
        }
    }
    DechargerFormulairesReglages();
    reglerTout = 0;
}

namespace {

// A long line whose load area cannot be computed and on which the RAZOA zones cannot be set.
void Ligne100km()
{
    support::TaperValeursLigne("100", "20", "300", "60", "900");
    Ittri = Itmax = 1000;
}

// The messages of one step, said by plain boxes or by message windows, each at most once.
void UneFoisChacun(const QStringList& boites, const QStringList& fenetres, const char* etape)
{
    const QStringList tous = boites + fenetres;
    for (const QString& t : tous)
        EXPECT_EQ(tous.count(t), 1) << etape << ": " << tous.join('|').toStdString();
}

} // namespace

TEST(FormulairesDesModeles, UneOuvertureQuiEchoueDitChaqueMessageUneFois)
{
    std::vector<Cas> cas = OuverturesQuiEchouent();
    cas.push_back({8, "RAZOA", Ligne100km});
    int rang = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::string(c.nom) + " " + std::to_string(++rang));
        PreparerLiaison(c);
        ASSERT_EQ(typeProtection, c.type);
        support::Utilisateur utilisateur;
        support::BoitesMessagesVues();
        frmDemarre* principale = support::OuvrirEtude(); // the form loads hidden and proposes
        const QStringList auChargement = support::BoitesMessagesVues();
        UneFoisChacun(auChargement, utilisateur.textes, "chargement");
        EXPECT_FALSE(auChargement.isEmpty());
        utilisateur.textes.clear();
        reglerTout = -1;
        int16_t montrer = 0;
        ChargerProtection(montrer); // "Régler"
        QApplication::processEvents();
        const QStringList aRegler = support::BoitesMessagesVues();
        UneFoisChacun(aRegler, utilisateur.textes, "Régler");
        EXPECT_FALSE(aRegler.isEmpty());
        principale->hide();
        QApplication::processEvents();
    }
    DechargerFormulairesReglages();
    reglerTout = 0;
}

// Every model's proposal measures the load area of other cases than the study's: while its form
// shows the proposal ("Retour" then "Régler") and after its OK, the study is on its own case again,
// the one its main window shows. The table lists each model and case left otherwise.
TEST(FormulairesDesModeles, LaPropositionRendLeCasDeReportDeLEtude)
{
    // RAZOA's proposal fails on this line (see above): its form is not shown.
    const std::pair<int16_t, const char*> modeles[] = {
        {1, "7 SA 511"}, {2, "EPAC"},    {3, "PD3A"}, {4, "PDS"},  {5, "PXLC"},
        {6, "PXLP"},     {7, "PXLN"},    {9, "REL 100"}, {10, "REZ1"}, {11, "RXAP"}, {12, "S321-5"},
    };
    // The cases each model offers, as the program's start fills them.
    for (int t = 1; t <= 12; ++t)
        for (int c = 0; c <= 2; ++c) reportsAutorises[c][t] = (c == 1 && (t == 1 || t == 2 || t == 6 || t == 7 || t == 11)) ? 0 : -1;
    QStringList laisses;
    for (const auto& [type, nom] : modeles) {
        for (const int16_t cas : {int16_t(0), int16_t(2)}) {
            SCOPED_TRACE(std::string(nom) + " cas " + std::to_string(cas));
            DechargerFormulairesReglages();
            support::CreerLiaison(QString::fromLatin1(nom), type);
            ASSERT_EQ(typeProtection, type);
            support::SaisirLigne();
            // The messages of a proposal closed as they come; the form, once shown, accepted.
            int16_t pendant = -1;
            std::function<void(QWidget*)> regarder = [&](QWidget* w) {
                if (auto* p = qobject_cast<FeuilleReglages*>(w)) {
                    pendant = modeReport;
                    support::Cliquer(p->Command1);
                    return;
                }
                support::AgirSurProchainModal(regarder);
                EXPECT_TRUE(support::Continuer(w)) << w->metaObject()->className();
            };
            support::AgirSurProchainModal(regarder);
            frmDemarre* f = support::OuvrirEtude(); // the form loads hidden and proposes
            if (cas == 2) f->chkmaximal->click();
            const auto selectionne = [f] {
                return f->chktriphase->isChecked() ? 0 : f->chkmonophase->isChecked() ? 1 : f->chkmaximal->isChecked() ? 2 : -1;
            };
            const int ouverte = selectionne();
            support::Cliquer(f->chkreglertout);
            support::Cliquer(f->cmdextra);
            EXPECT_TRUE(support::ReponsesEpuisees());
            support::OublierReponses();
            const QString ligne = QString("%1 cas %2 : ouverte sur %3, pendant %4, apres %5 (%6)")
                                      .arg(nom).arg(cas).arg(ouverte).arg(pendant).arg(modeReport).arg(selectionne());
            if (ouverte != cas || pendant != cas || modeReport != cas || selectionne() != cas) laisses << ligne;
            donneesModifiees = 0;
            f->hide();
            changerPoste = -1;
            plateforme::Decharger<frmDemarre>();
            changerPoste = 0;
        }
    }
    EXPECT_EQ(laisses.join('\n').toStdString(), "");
    DechargerFormulairesReglages();
    reglerTout = 0;
}
