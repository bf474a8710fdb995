// A poste's settings proposed again ("retour") on a line where the proposal fails before its boxes
// get the settings: no form opens, as none opens in its study, the form keeps the study's settings
// in its boxes, and the poste drawn, saved and printed is the one its study's settings give
// ("poste2", OK).
#include "data/etat.h"
#include "data/stockage.h"
#include "etude/etat_ligne.h"
#include "plateforme/fenetres.h"
#include "plateforme/format.h"
#include "plateforme/imprimante.h"
#include "print/etat.h"
#include "print/impression.h"
#include "print/pdf.h"
#include "relays/7sa511/etat.h"
#include "relays/commun/feuille.h"
#include "relays/commun/poste.h"
#include "relays/epac/frmepac.h"
#include "relays/epac/superposition_epac.h"
#include "relays/pxln/frmpxln.h"
#include "relays/pxln/superposition_pxln.h"
#include "shell/demarrage.h"
#include "etude/etat.h"
#include "shell/frmdemarre.h"
#include "etude/etat_superposition.h"
#include "superposition/frmsuperposer.h"
#include "support/etude.h"
#include "support/support.h"
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

using namespace plateforme;

namespace {

// A study of that model on Chinon - Avoine: its line entered, its settings proposed, saved as
// number 1, its windows closed.
void EnregistrerEtude(const QString& modele, int16_t type) { support::EnregistrerEtudeSaisie(modele, type, "Chinon", "Avoine"); }

// The box shows the setting as it shows a stored study's.
void Montre(ZoneNumerique* z, double reglage)
{
    EXPECT_EQ(z->text(), FormaterNombre(reglage, z->motif())) << z->objectName().toStdString();
}

// What the poste's report frame says, from its heading on.
QString PageDuPoste2()
{
    partiesImpression = {-1, -1, -1};
    nombreCopies = 1;
    impressionAnnulee = 0;
    ImprimerEtudeSuperposition();
    const QString texte = pdf::Texte(Printer().FichiersEcrits().last());
    return texte.mid(texte.indexOf(QStringLiteral("REGLAGES DU POSTE 2:")));
}

// The poste's characteristic as the window drew it: its box and its segments' ends.
QList<double> Trace(int poste)
{
    const TracePoste& t = TracePosteNumero(poste);
    QList<double> v{t.cadre.xmin, t.cadre.xmax, t.cadre.ymin, t.cadre.ymax};
    for (const Segment& s : t.segments) v << s.debut.re << s.debut.im << s.fin.re << s.fin.im;
    for (const Arc& a : t.arcs) v << a.centre.re << a.centre.im << a.debut.re << a.debut.im << a.fin.re << a.fin.im;
    return v;
}

struct Cas {
    int16_t type;
    const char* nom;
    QString message;                            // the proposal's failure
    bool ouverte;                               // the form stays open after it
    std::function<void(FeuilleReglages*)> voir; // the boxes of the form left hidden, against the poste's store
};

} // namespace

// The line made to fail as the forms' own tests make it: a plant link whose load-area distance is
// the square root of a negative number (EPAC, PXLN), a plant link the REL 100 proposes nothing for.
// The poste is then the one its study's settings give, whether the form stays open or not.
TEST(ReglagesGardes, RetourSansPropositionGardeLesReglagesDuPoste)
{
    support::EnregistrerProtection("Avoine", "Chinon", "7 SA 511", 22, 0, support::Regler7SA511);
    const Cas cas[] = {
        {2, "EPAC", QStringLiteral(" erreur210"), false,
         [](FeuilleReglages* w) {
             auto* f = qobject_cast<frmEpac*>(w);
             ASSERT_NE(f, nullptr);
             const ReglagesEPAC& e = reglagesPostesEPAC[2];
             Montre(f->txt_rmoc_bt, e.rmocBT);
             Montre(f->txt_rmor_bt, e.rmorBT);
             for (int i = 1; i <= 5; ++i) Montre(f->txtX[i], e.xZones[i]);
             Montre(f->txt_deltar, e.bandeAntipompageBT);
             Montre(f->txt_tempo, e.tempoDeverrouillage);
             Montre(f->txtt[2], e.temporisations[2]);
         }},
        {7, "PXLN", QStringLiteral(" erreur325"), false,
         [](FeuilleReglages* w) {
             auto* f = qobject_cast<frmPXLN*>(w);
             ASSERT_NE(f, nullptr);
             const ReglagesPXLN& e = reglagesPXLNPoste[2];
             Montre(f->txt_deltar, e.bandeAntipompageBT);
             Montre(f->txt_Io, e.seuilIo);
             Montre(f->txt_tempo, e.tempoDeverrouillage);
             Montre(f->txt_rmoc_bt, e.rmocBT);
             for (int i = 1; i <= 5; ++i) Montre(f->txtX[i], e.xZones[i]);
             Montre(f->txtTd, e.tempoMaintienDirectionnel);
         }},
        // Forms that keep nothing of the study's after the failure: the poste's store keeps its
        // settings.
        {3, "PD3A", QString::fromUtf8("Attention, le cas des liaisons centrale-poste n'est pas traite pour la PD3A : aucun réglage n'est proposé."), false, nullptr},
        {5, "PXLC", QString::fromUtf8("Attention, le cas des liaisons centrale-poste n'est pas traite pour la PXLC : aucun réglage n'est proposé."), false, nullptr},
        // The REL 100 hides itself after the failure, in a superposition too: no OK.
        {9, "REL 100",
         QString::fromUtf8("Attention, le cas des liaisons centrale-poste n'est pas traite pour la REL 100 : aucun "
                           "réglage n'est proposé."),
         false, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EnregistrerEtude(QString::fromLatin1(c.nom), c.type);
        frmsuperposer* s = support::SuperposerDepuisLeDepart("7 SA 511", c.nom);
        ASSERT_NE(s, nullptr);
        ASSERT_TRUE(s->posteCharge[2]);
        const int32_t reglage = s->idsPoste2[2];

        // The form opened on the study's settings ("poste2"), each of its messages closed, and its
        // OK clicked.
        bool vu = false;
        std::function<void(QWidget*)> regler = [&](QWidget* w) {
            if (auto* f = qobject_cast<FeuilleReglages*>(w)) {
                vu = true;
                support::Focaliser(f->Command1);
                support::Cliquer(f->Command1);
                return;
            }
            const bool clique = support::Continuer(w);
            EXPECT_TRUE(clique) << w->metaObject()->className();
            if (clique) support::AgirSurProchainModal(regler);
        };
        auto ouvrir = [&](QPushButton* bouton, bool ouverte) {
            SCOPED_TRACE(bouton->text().toStdString());
            vu = false;
            support::AgirSurProchainModal(regler);
            support::Cliquer(bouton);
            EXPECT_EQ(vu, ouverte);
            EXPECT_EQ(support::ReponsesEpuisees(), ouverte);
            support::OublierReponses();
        };
        // What the poste is with the study's settings: drawn, saved (F2) and printed.
        ouvrir(s->cmdregposte2, true);
        s->mnusauve2->trigger();
        const QStringList enregistres = support::LignesTR(reglage);
        ASSERT_FALSE(enregistres.isEmpty());
        const QList<double> trace = Trace(2);
        const QString page = PageDuPoste2();

        LignePoste& ligne = lignesPostes[2];
        ligne.typeLiaison = 1;
        ligne.Xprim3 = -1e6;
        support::BoitesMessagesVues();
        ouvrir(s->cmdretour2, c.ouverte);
        EXPECT_TRUE(support::BoitesMessagesVues().contains(c.message));
        if (c.voir) {
            FeuilleReglages* cachee = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = qobject_cast<FeuilleReglages*>(w)) cachee = f;
            ASSERT_NE(cachee, nullptr);
            EXPECT_TRUE(cachee->isHidden());
            c.voir(cachee);
        }
        EXPECT_EQ(Trace(2), trace);
        s->mnusauve2->trigger();
        EXPECT_EQ(support::LignesTR(reglage), enregistres);
        EXPECT_EQ(PageDuPoste2(), page);

        s->posteModifie = {};
        donneesModifiees = 0;
        s->mnuchangerposte->trigger();
        support::OublierReponses();
        QApplication::processEvents();
        ASSERT_FALSE(EstChargee<frmsuperposer>());
        DechargerFormulairesReglages();
        modeSuperposition = 0;
        reglerTout = 0;
    }
}
