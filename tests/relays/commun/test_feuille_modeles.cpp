// Every model's settings form in the shared life cycle: shown modally on a line where its proposal
// fails, with each message closed as the user closes it, the form's opening ends.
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
