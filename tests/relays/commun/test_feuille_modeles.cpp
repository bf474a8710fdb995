// Every model's settings form in the shared life cycle: shown modally on a line where its proposal
// fails, with each message closed as the user closes it, the form's opening ends; a proposal leaves
// the study on its own load case.
#include "data/etat.h"
#include "etude/etat_ligne.h"
#include "line/frmreseauoptions.h"
#include "plateforme/erreurs.h"
#include "plateforme/fenetres.h"
#include "relays/commun/feuille.h"
#include "relays/modeles.h"
#include "shell/demarrage.h"
#include "etude/etat.h"
#include "shell/frmdemarre.h"
#include "dialogues/frmmessage.h"
#include "support/etude.h"
#include "support/support.h"
#include "support/utilisateur.h"
#include "print/etat.h"
#include "print/impression_test.h"
#include "relays/commun/etat.h"
#include "relays/epac/etat.h"
#include "relays/epac/rapport_epac.h"
#include "relays/pxlc/etat.h"
#include "relays/pxlc/frmpxlc.h"
#include "relays/pxln/etat.h"
#include "relays/rel100/etat.h"
#include "relays/rez1/etat.h"
#include "relays/rez1/frmrez1.h"
#include "relays/s321/etat.h"
#include "relays/s321/frms321.h"
#include "relays/s321/rapport_s321.h"
#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include "plateforme/vb.h"
#include <algorithm>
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

// A long line whose load area cannot be computed with its load currents and on which the RAZOA
// zones cannot be set.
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
        // What the opening says: a form left open says again what its OK computes.
        QStringList aRegler, fenetres;
        bool ouverte = false;
        utilisateur.avantOK = [&] {
            aRegler = support::BoitesMessagesVues();
            fenetres = utilisateur.textes;
            ouverte = true;
        };
        // A current that gives the line no area is refused in the network options, shown in the
        // place of the form: the user leaves them by "Annuler".
        if (casSansZoneTransit >= 0)
            support::AgirSurProchainModal([](QWidget* w) {
                auto* o = qobject_cast<frmReseauOptions*>(w);
                ASSERT_NE(o, nullptr) << w->metaObject()->className();
                support::Cliquer(o->Command2);
            });
        int16_t montrer = 0;
        ChargerProtection(montrer); // "Régler"
        QApplication::processEvents();
        support::OublierReponses();
        if (!ouverte) {
            aRegler = support::BoitesMessagesVues();
            fenetres = utilisateur.textes;
        }
        UneFoisChacun(aRegler, fenetres, "Régler");
        EXPECT_FALSE(aRegler.isEmpty());
        principale->hide();
        QApplication::processEvents();
    }
    DechargerFormulairesReglages();
    reglerTout = 0;
}

namespace {

template <class F> F* FormulaireDe()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<F*>(w)) return f;
    return nullptr;
}

// No check of the last opening is left to be taken for this one's.
void SansDiagnostics()
{
    drapeauxDiagnostic = {};
    valeursDiagnostic = {};
}

bool Calcules(int premier, int dernier)
{
    for (int i = premier; i <= dernier; ++i)
        if (valeursDiagnostic[i] == 0) return false;
    return true;
}

struct Reprise {
    int16_t type;
    const char* nom;
    std::function<void()> echec;   // after the study opened: what makes the next opening fail
    QStringList messages;          // what "Régler" says, each once
    std::function<void()> verifier; // the form as it opened, the settings, the report
};

} // namespace

// A failed first computation of an opening is followed by the second one, which starts from what
// the first left: its values are the form's, the study's and the report's, and it says only what
// is new. Where it could only read boxes the failed computation never filled, the study's settings
// stay as they were, their HT values following their BT ones.
TEST(FormulairesDesModeles, ApresUnPremierCalculEchoueLaPremierePageEstCalculeeDeNouveau)
{
    const Reprise cas[] = {
        {12, "S321-5",
         [] {
             // A single-phase factor whose denominator is 0.
             koLigne = 0;
             kmLigne = 1;
             CRm = 2;
             reglagesS321 = {};
         },
         {QStringLiteral(" erreur51")},
         [] {
             auto& r = reglagesS321;
             frmS321* f = FormulaireDe<frmS321>();
             ASSERT_NE(f, nullptr);
             // Zone 1 as proposed: Xprim1 brought to the relay's side, as its box shows it.
             EXPECT_EQ(f->txtX[1]->text(), plateforme::FormaterNombre(Xprim1 / rapportImpedance, "0.00"));
             EXPECT_FLOAT_EQ(r.xHT[1], vb::CDbl(f->txtX[1]->text()) * rapportImpedance);
             EXPECT_NE(r.r1HT, 0);
             for (int i = 1; i <= 4; ++i) EXPECT_NE(f->txtX[i]->text(), QStringLiteral("0,00")) << i;
             EXPECT_EQ(f->txtX_HT[1]->text(), plateforme::FormaterNombre(r.xHT[1], "#0.0#"));
             EXPECT_TRUE(Calcules(79, 87));
             ImpressionSeule impression;
             const QString t = impression.ImprimerRapport(&ImprimerReglagesS321);
             EXPECT_EQ(impression.Ligne(t, "reactance zone 1"),
                       QStringLiteral("reactance zone 1 XG1 ") + f->txtX[1]->text() + " " +
                           plateforme::FormaterNombre(r.xHT[1], "#0.##"));
         }},
        {5, "PXLC",
         [] {
             typeLiaison = 1;
             reglagesPXLC = {};
         },
         {QString::fromUtf8("Attention, le cas des liaisons centrale-poste n'est pas traite pour la PXLC : aucun réglage n'est proposé."), QStringLiteral("Attention, le cas des liaisons centrale-poste n'est pas traite pour la PXLC.")},
         [] {
             frmPXLC* f = FormulaireDe<frmPXLC>();
             ASSERT_NE(f, nullptr);
             EXPECT_NE(reglagesPXLC.reactancesZones[1].desireeBT, 0);
             EXPECT_NE(f->txtN1->text(), QStringLiteral("0"));
             EXPECT_NE(f->txtX1_bt->text(), QString());
             EXPECT_TRUE(Calcules(29, 34));
         }},
        {10, "REZ1",
         [] {
             rapportTT = 0;
             rapportImpedance = 0;
             reglagesREZ1.kn1Desire = reglagesREZ1.knEDesire = 0.66f;
         },
         {QStringLiteral(" erreur416"), QStringLiteral(" erreur406")},
         [] {
             EXPECT_EQ(reglagesREZ1.kn1Desire, static_cast<float>(koLigne));
             EXPECT_EQ(reglagesREZ1.knEDesire, static_cast<float>(koLigne));
         }},
        {2, "EPAC",
         [] {
             rapportTT = 0;
             rapportImpedance = 0;
             transitMinimal = 0;
         },
         {QStringLiteral(" erreur210"), QStringLiteral(" erreur201")},
         [] { EXPECT_NE(transitMinimal, 0); }},
    };
    for (const Reprise& c : cas) {
        SCOPED_TRACE(c.nom);
        PreparerLiaison({c.type, c.nom, [] {}});
        ASSERT_EQ(typeProtection, c.type);
        support::Utilisateur utilisateur;
        frmDemarre* principale = support::OuvrirEtude();
        ASSERT_EQ(codeErreur, 0);
        c.echec();
        SansDiagnostics();
        support::BoitesMessagesVues();
        utilisateur.textes.clear();
        QStringList vus;
        bool verifie = false;
        utilisateur.avantOK = [&] {
            vus = support::BoitesMessagesVues() + utilisateur.textes;
            c.verifier();
            verifie = true;
        };
        reglerTout = -1;
        int16_t montrer = 0;
        ChargerProtection(montrer); // "Régler"
        QApplication::processEvents();
        if (!verifie) {
            vus = support::BoitesMessagesVues() + utilisateur.textes;
            c.verifier();
        }
        // A form loaded again for the showing is opened twice (its load, its activation).
        QStringList attendus = c.messages;
        std::sort(attendus.begin(), attendus.end());
        vus.removeDuplicates();
        std::sort(vus.begin(), vus.end());
        EXPECT_EQ(vus, attendus);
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
    reportsAutorises = ReportsDesModeles();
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

// A new protection on a plant link (CENTRALE - POSTE, 225 kV, CT 1000/1 A, a 100 MW, 120 MVA group)
// of each model that has no proposal for that link kind: its creation says so in words, never by a
// bare error number, and no settings are drawn.
TEST(FormulairesDesModeles, UneLiaisonCentralePosteSansPropositionLeDitEnMots)
{
    for (const auto& [type, modele] : {std::pair<int16_t, const char*>{3, "PD3A"}, {5, "PXLC"}, {8, "RAZOA"},
                                       {9, "REL 100"}}) {
        SCOPED_TRACE(modele);
        support::ModelesCommeAuDemarrage();
        support::BoitesMessagesVues();
        QStringList vu;
        const QByteArray depart = "POSTE" + QByteArray::number(type);
        const support::Lien l{"CENTRALE", depart.constData(), 225, 10, "30", "35", "400", "400", "400", "30", "3", "12",
                              "9", "36", 1, false, false, true, "100", "120"};
        frmDemarre* f = support::EntrerLien(type, l, vu);
        ASSERT_NE(f, nullptr);
        const QStringList messages = support::BoitesMessagesVues();
        EXPECT_EQ(vu.filter(" erreur"), QStringList{}) << vu.join(" | ").toStdString();
        EXPECT_EQ(messages, QStringList{QStringLiteral("Attention, le cas des liaisons centrale-poste n'est pas traite pour la ") +
                                        modele + QString::fromUtf8(" : aucun réglage n'est proposé.")})
            << messages.join(" | ").toStdString();
        EXPECT_EQ(reglageTrace, 0);
        donneesModifiees = 0;
        support::Changer(f);
    }
}
