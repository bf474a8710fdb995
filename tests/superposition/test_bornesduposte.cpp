// Two postes of one model whose studies have a CT secondary of 1 A and of 5 A: the form each
// poste's button opens judges a value typed by the bound of that poste's own secondary, whichever
// poste was opened first and after going from one to the other and back, and the poste that takes
// the value stores it, the other keeping its own.
#include "data/frmchoixprotection.h"
#include "etude/etat.h"
#include "relays/7sa511/frmsa511.h"
#include "relays/commun/feuille.h"
#include "relays/pxlc/frmpxlc.h"
#include "relays/razoa/frmrazoa.h"
#include "superposition/frmsuperposer.h"
#include "support/etude.h"
#include "support/support.h"
#include "support/utilisateur.h"
#include <QApplication>
#include <array>
#include <gtest/gtest.h>

using namespace plateforme;

namespace {

using support::Lien;

const Lien unAmpere{"GAMMA", "DELTA", 90, 15, "30", "35", "800", "700", "900", "12", "1,44", "4,8", "4,8", "14,4"};
const Lien cinqAmperes{"THETA", "IOTA", 225, 5, "150", "160", "1200", "1000", "1400", "60", "1,8", "24", "9", "72", 5};

struct Modele {
    int16_t type;
    int16_t page; // the box's page
    ZoneNumerique* (*boite)(FeuilleReglages*);
    const char* tape;
    int secondairePris; // the CT secondary (A) whose bound takes the value; the other one's refuses it
    const char* refus;
};

const Modele modeles[] = {
    // Up to 4 In: 20 A at 5 A, 4 A at 1 A.
    {1, 1, [](FeuilleReglages* f) { return static_cast<frmsa511*>(f)->txtiph; }, "10", 5,
     "Courant minimal de phase : valeur supérieure à 4 (10)"},
    // Up to 2000 / In: 2000 ohms at 1 A, 400 ohms at 5 A.
    {5, 0, [](FeuilleReglages* f) { return static_cast<frmPXLC*>(f)->txtX1_bt; }, "1000", 1,
     "X1 désiré : valeur supérieure à 400 (1000)"},
    // Up to 3,2 x 99 / (5 In): 63,36 ohms at 1 A, 12,672 ohms at 5 A.
    {8, 0, [](FeuilleReglages* f) { return static_cast<frmRAZOA*>(f)->txtx3_bt; }, "30", 1,
     "Réactance de troisième zone : valeur supérieure à 12,672 (30)"},
};

struct Cas {
    const Modele* modele;
    int posteCinq; // the 5 A poste
    int premier;   // the poste whose form is opened first
};

std::vector<Cas> TousLesCas()
{
    std::vector<Cas> cas;
    for (const Modele& m : modeles)
        for (int cinq : {1, 2})
            for (int premier : {1, 2}) cas.push_back({&m, cinq, premier});
    return cas;
}

const std::vector<Cas> table = TousLesCas();

double Nombre(QString texte) { return texte.replace(',', '.').toDouble(); }

class BornesDuPoste : public ::testing::TestWithParam<size_t> {
protected:
    void SetUp() override
    {
        reportsAutorises = ReportsDesModeles();
        for (int t = 1; t <= 12; ++t) nomsProtections[t] = LegendeModele(t);
        support::CouleursDistinctes();
        support::FermerLesModauxImprevus();
    }
};

} // namespace

TEST_P(BornesDuPoste, ChaquePosteJugeParLeSecondaireDeSonEtude)
{
    const Cas& c = table.at(GetParam());
    const Modele& m = *c.modele;
    const Lien& lien1 = c.posteCinq == 1 ? cinqAmperes : unAmpere;
    const Lien& lien2 = c.posteCinq == 1 ? unAmpere : cinqAmperes;
    support::Etudier(m.type, lien1);
    support::Etudier(m.type, lien2);
    ASSERT_FALSE(HasFailure());
    const QString modele = nomsProtections[m.type];
    auto superposer = [&] {
        return support::SuperposerDepuisLeDepart(lien1.poste, lien1.depart, modele, lien2.poste, lien2.depart, modele);
    };
    auto prend = [&](int n) { return (n == c.posteCinq ? 5 : 1) == m.secondairePris; };
    auto bouton = [](frmsuperposer* s, int n) { return n == 1 ? s->cmdregposte1 : s->cmdregposte2; };
    // The box's text as poste n's form first showed it, and as it left it.
    std::array<QString, 3> avant, apres;

    frmsuperposer* s = superposer();
    ASSERT_NE(s, nullptr);
    ASSERT_TRUE(s->posteCharge[1] && s->posteCharge[2]);
    for (int n : {c.premier, 3 - c.premier, c.premier}) {
        SCOPED_TRACE("poste " + std::to_string(n));
        QStringList vu, dit;
        support::ReglerPar(bouton(s, n), vu, [&](FeuilleReglages* f) {
            if (m.page != 0) support::Cliquer(f->TitreOnglet[m.page]);
            ZoneNumerique* z = m.boite(f);
            if (avant[n].isNull()) avant[n] = z->text();
            support::BoitesMessagesVues();
            support::Taper(z, m.tape);
            support::Touche(z, Qt::Key_Tab, {}, QString());
            QApplication::processEvents();
            dit = support::BoitesMessagesVues();
            apres[n] = z->text();
        });
        EXPECT_EQ(vu.filter(" erreur"), QStringList());
        EXPECT_EQ(dit, prend(n) ? QStringList() : QStringList{QString::fromUtf8(m.refus)});
        // A refused value leaves the box as it was.
        EXPECT_EQ(Nombre(apres[n]), Nombre(prend(n) ? m.tape : avant[n]));
    }
    for (QAction* sauve : {s->mnusauve1, s->mnusauve2}) {
        support::ChoisirAuMenu(sauve);
        support::OublierReponses();
    }
    support::BoitesMessagesVues();
    support::QuitterSuperposition(s);

    // Superposed again from the base: each form shows what its poste stored.
    s = superposer();
    ASSERT_NE(s, nullptr);
    for (int n : {1, 2}) {
        SCOPED_TRACE("poste " + std::to_string(n) + " rouvert");
        QStringList vu;
        QString montre;
        support::ReglerPar(bouton(s, n), vu, [&](FeuilleReglages* f) {
            if (m.page != 0) support::Cliquer(f->TitreOnglet[m.page]);
            montre = m.boite(f)->text();
        });
        // The value taken shows in the form's format.
        EXPECT_EQ(Nombre(montre), Nombre(prend(n) ? m.tape : avant[n]));
        EXPECT_NE(Nombre(avant[n]), Nombre(m.tape));
    }
    support::QuitterSuperposition(s);
}

INSTANTIATE_TEST_SUITE_P(Postes, BornesDuPoste, ::testing::Range(size_t(0), table.size()),
                         [](const ::testing::TestParamInfo<size_t>& i) {
                             const Cas& c = table[i.param];
                             return std::string(c.modele->type == 1 ? "SA511" : c.modele->type == 5 ? "PXLC" : "RAZOA") + "_cinqAmperesPoste" +
                                    std::to_string(c.posteCinq) + "_dAbordPoste" + std::to_string(c.premier);
                         });
