// The line dialogs' refusals, as the user meets them: the real message box closed by a click on its
// OK, then the correction typed at once. A text that is no number is refused in words like any other
// value; a value the program put in a box is never refused as the box is left, and at "&OK" it is,
// the focus in its box every time, so that the correction goes there.
#include "line/frmreportcharge.h"
#include "line/frmreseauoptions.h"
#include "line/frmreseauvaleurs.h"
#include "data/etat.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"
#include "etude/etat.h"
#include "etude/etat_demarre.h"
#include "support/etude.h"
#include "support/support.h"
#include <QApplication>
#include <QTest>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace plateforme;

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '{' << l.join(" | ").toStdString() << '}'; }

namespace {

struct RefusDesDialoguesDeLigne : ::testing::Test {
    void SetUp() override
    {
        nomPoste = "LYON";
        nomDepart = "GRENOBLE";
        nomPiquage.clear();
        typeLigne = 0;
        ligneLongue = 0;
        support::LigneDesDialogues();
        support::ReseauDesDialogues();
        optionsReseauValidees = 0;
    }
    template <class F> static F* Montrer()
    {
        F* f = Charger<F>();
        support::Montrer(f);
        return f;
    }
    // What the user's action shows: the real box, closed by a click on its OK; the window in
    // front again once it has gone.
    static QStringList BoitesFermeesParUnClic(QWidget* fenetre, const std::function<void()>& action)
    {
        support::BoitesMessagesVues();
        const auto interception = interceptionBoiteMessage;
        interceptionBoiteMessage = nullptr;
        support::CliquerAuProchainModal("OK");
        action();
        QApplication::processEvents();
        interceptionBoiteMessage = interception;
        const bool fermee = support::ReponsesEpuisees();
        support::OublierReponses();
        EXPECT_TRUE(fermee);
        EXPECT_TRUE(support::AttendreActivation(fenetre));
        return support::BoitesMessagesVues();
    }
    static void Tab() { QTest::keyClick(support::Focalise(), Qt::Key_Tab); }
    // The focus in the box, its whole text selected: what is typed next replaces it.
    static void ReprendLeFocus(ZoneNumerique* zone)
    {
        ASSERT_EQ(QApplication::focusWidget(), zone);
        EXPECT_EQ(zone->selectedText(), zone->text());
    }
};

} // namespace

// R0 "abc" left by Tab: said in words, R0 back to its value with the focus; the 4 typed next is R0's,
// X0 keeps 14 and no later exit speaks of R0's text.
TEST_F(RefusDesDialoguesDeLigne, UnTexteQuiNEstPasUnNombreEnR0)
{
    frmreseauvaleurs* f = Montrer<frmreseauvaleurs>();
    support::Taper(f->txtro[1], "abc");
    EXPECT_EQ(BoitesFermeesParUnClic(f, Tab),
              QStringList{QString::fromUtf8("Résistance homopolaire : valeur non numérique (abc)")});
    EXPECT_EQ(f->txtro[1]->text(), "3,000");
    ReprendLeFocus(f->txtro[1]);
    QTest::keyClicks(support::Focalise(), "4");
    Tab();
    EXPECT_EQ(QApplication::focusWidget(), f->txtxo[1]);
    EXPECT_EQ(f->txtxo[1]->text(), "14,000");
    Tab();
    support::Cliquer(f->Command1);
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
    EXPECT_FALSE(EstChargee<frmreseauvaleurs>());
    EXPECT_DOUBLE_EQ(Ro[1], 4);
    EXPECT_DOUBLE_EQ(Xo[1], 14);
}

// "autre" under the CT primary, "abc" left by Tab: said in words under the box's name, the box keeps
// the focus; 800 typed at once is the CT's primary.
TEST_F(RefusDesDialoguesDeLigne, UnTexteQuiNEstPasUnNombreDansLeTCAutre)
{
    frmReseauOptions* f = Montrer<frmReseauOptions>();
    support::Cliquer(f->onglets[1].titre);
    support::CliquerOption(f->Option3D1[0]);
    ASSERT_TRUE(f->Option3D1[0]->isChecked());
    support::Taper(f->txtcustomip, "abc");
    EXPECT_EQ(BoitesFermeesParUnClic(f, Tab),
              QStringList{QString::fromUtf8("intensité du primaire (autre) (TC et TT) : valeur non numérique (abc)")});
    ReprendLeFocus(f->txtcustomip);
    QTest::keyClicks(support::Focalise(), "800");
    support::Cliquer(f->Command1);
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
    EXPECT_FALSE(EstChargee<frmReseauOptions>());
    EXPECT_EQ(courantPrimaireTC, 800);
}

// A number past what the CT or VT primary of one's own can hold is refused in words at its exit,
// not by the bare trap of its conversion; the value typed next is stored.
TEST_F(RefusDesDialoguesDeLigne, UnPrimaireDemesureEstRefuseEnMots)
{
    struct Cas {
        const char* nom;
        plateforme::ZoneNumerique* frmReseauOptions::*zone;
        std::map<int, QRadioButton*> frmReseauOptions::*option;
        const char* borne;
    };
    const Cas cas[] = {{"intensité du primaire (autre) (TC et TT)", &frmReseauOptions::txtcustomip, &frmReseauOptions::Option3D1, "99999"},
                       {"tension du primaire (autre) (TC et TT)", &frmReseauOptions::txtcustomup, &frmReseauOptions::Option3d4, "1500"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        frmReseauOptions* f = Montrer<frmReseauOptions>();
        support::Cliquer(f->onglets[1].titre);
        support::CliquerOption((f->*c.option)[0]);
        plateforme::ZoneNumerique* z = f->*c.zone;
        support::Taper(z, "9999999999");
        EXPECT_EQ(BoitesFermeesParUnClic(f, Tab),
                  QStringList{QString::fromUtf8(c.nom) + QString::fromUtf8(" : valeur supérieure à ") + c.borne + " (9999999999)"});
        ReprendLeFocus(z);
        QTest::keyClicks(support::Focalise(), "400");
        support::Cliquer(f->Command1);
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
        EXPECT_FALSE(EstChargee<frmReseauOptions>());
    }
    EXPECT_EQ(courantPrimaireTC, 400);
    EXPECT_EQ(tensionPrimaire, 400);
}

// A stored XAM of -5 (XAV 20): left by Tab with nothing typed, nothing is said and the focus goes on;
// "&OK" refuses it in words, each time it is clicked, with the focus in XAM and its text selected, so
// that the 70 typed next is XAM's; XAV keeps 20.
TEST_F(RefusDesDialoguesDeLigne, UnXAMEnregistreNegatifSeCorrigeDansSaCase)
{
    XAM = -5;
    frmReseauOptions* f = Montrer<frmReseauOptions>();
    support::Cliquer(f->onglets[2].titre);
    support::Focaliser(f->txtxam);
    support::BoitesMessagesVues();
    Tab();
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
    EXPECT_EQ(QApplication::focusWidget(), f->txtxav);
    const QStringList refus{QString::fromUtf8(
        "impedance des transformateurs au poste A (Impédances Puissance) : valeur négative (-5,00)")};
    for (int clic = 1; clic <= 2; ++clic) {
        SCOPED_TRACE(clic);
        EXPECT_EQ(BoitesFermeesParUnClic(f, [f] { support::Cliquer(f->Command1); }), refus);
        ASSERT_TRUE(EstChargee<frmReseauOptions>());
        ReprendLeFocus(f->txtxam);
    }
    QTest::keyClicks(support::Focalise(), "70");
    support::Cliquer(f->Command1);
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
    EXPECT_FALSE(EstChargee<frmReseauOptions>());
    EXPECT_FLOAT_EQ(XAM, 70);
    EXPECT_FLOAT_EQ(XAV, 20);
}

// A stored R0 of -5 (X0 14): the same in "Valeurs Réseau...": Tab through R0 says nothing, "&OK"
// refuses it each time with the focus in R0; the 6 typed next is R0's, X0 keeps 14.
TEST_F(RefusDesDialoguesDeLigne, UnR0EnregistreNegatifSeCorrigeDansSaCase)
{
    Ro[1] = -5;
    frmreseauvaleurs* f = Montrer<frmreseauvaleurs>();
    support::Focaliser(f->txtro[1]);
    support::BoitesMessagesVues();
    Tab();
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
    EXPECT_EQ(QApplication::focusWidget(), f->txtxo[1]);
    EXPECT_EQ(f->txtxo[1]->text(), "14,000");
    const QStringList refus{QString::fromUtf8("Résistance homopolaire : valeur négative (-5,000)")};
    for (int clic = 1; clic <= 2; ++clic) {
        SCOPED_TRACE(clic);
        EXPECT_EQ(BoitesFermeesParUnClic(f, [f] { support::Cliquer(f->Command1); }), refus);
        ASSERT_TRUE(EstChargee<frmreseauvaleurs>());
        ReprendLeFocus(f->txtro[1]);
    }
    QTest::keyClicks(support::Focalise(), "6");
    support::Cliquer(f->Command1);
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
    EXPECT_FALSE(EstChargee<frmreseauvaleurs>());
    EXPECT_DOUBLE_EQ(Ro[1], 6);
    EXPECT_DOUBLE_EQ(Xo[1], 14);
    EXPECT_DOUBLE_EQ(Longueur[1], 12);
}

// A stored adjacent reactance of -5: the coefficient the opening computes from it (-5,887) is the
// program's, never refused as its box is left; "&Continuer" refuses it in words, each time, with the
// focus in its box, and the 2 typed next is the coefficient confirmed.
TEST_F(RefusDesDialoguesDeLigne, UnCoefficientCalculeDUneReactanceNegativeSeCorrigeDansSaCase)
{
    typeProtection = 3;
    typeLiaison = 0;
    xLigne = 8;
    transitCourant = 1000;
    tensionSimpleMin = 200 / std::sqrt(3.0);
    tensionSimpleMax = 245 / std::sqrt(3.0);
    modeReport = 0;
    UnA = 400;
    XLA = -5;
    preparerReport = -1;
    frmReportCharge* f = Montrer<frmReportCharge>();
    ASSERT_EQ(f->txtcrt->text(), "-5,887");
    support::Focaliser(f->txtcrt);
    support::BoitesMessagesVues();
    Tab();
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
    for (int clic = 1; clic <= 2; ++clic) {
        SCOPED_TRACE(clic);
        EXPECT_EQ(BoitesFermeesParUnClic(f, [f] { support::Cliquer(f->Command2); }),
                  QStringList{QString::fromUtf8("coefficient de report de charge triphasé : valeur négative (-5,887)")});
        ASSERT_TRUE(EstChargee<frmReportCharge>());
        ReprendLeFocus(f->txtcrt);
    }
    QTest::keyClicks(support::Focalise(), "2");
    support::Cliquer(f->Command2);
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
    EXPECT_FALSE(EstChargee<frmReportCharge>());
    EXPECT_DOUBLE_EQ(CRt, 2);
    EXPECT_EQ(reportTriConfirme, -1);
}
