/*
 * Drives the print options dialog as a user would and checks what it leaves in the global options.
 * AfficherModal returns only once the dialog has closed, so a test first registers the action to
 * run on the next modal window, then opens it. Inside that action the dialog can be inspected;
 * after AfficherModal returns, only the globals and values captured by reference can. Button 0
 * accepts, storing the options with codeErreur at 0, and button 1 cancels, leaving them alone with
 * codeErreur at -1.
 */
#include "data/etat.h"
#include "plateforme/erreurs.h"
#include "plateforme/format.h"
#include "print/etat.h"
#include "print/frmprint.h"
#include "etude/etat.h"
#include "support/support.h"
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

using plateforme::AfficherModal;

namespace {
// Looks at the dialog, changes it, then presses one of its buttons.
void Repondre(std::function<void(frmPrint*)> agir, int bouton)
{
    // Must be registered before AfficherModal is called. The inner lambda holds its own copy of
    // agir, because it runs after this function has returned; the test's locals that agir captures
    // by reference are still alive then, since the test is waiting in AfficherModal.
    support::AgirSurProchainModal([agir, bouton](QWidget* w) {
        auto* f = qobject_cast<frmPrint*>(w);
        ASSERT_NE(f, nullptr);
        agir(f);
        f->cmd[bouton]->click();
    });
}
} // namespace

TEST(frmPrint, PremiereOuvertureEtOK)
{
    typeProtection = 1;
    // Shows that the action really ran; otherwise its expectations would be skipped without a
    // failure.
    bool vu = false;
    Repondre([&](frmPrint* f) {
        vu = true;
        EXPECT_EQ(f->windowTitle(), "MORVELINE : imprimer");
        EXPECT_TRUE(f->chkblack->isChecked());
        EXPECT_FALSE(f->chknodots->isChecked());
        for (auto* c : f->chkpart) EXPECT_FALSE(c->isChecked());
        EXPECT_FALSE(f->chkpart[2]->isHidden());
        EXPECT_EQ(f->txtcopies->text(), "1");
        f->chkblack->setChecked(false);
        f->chknodots->setChecked(true);
        f->chkpart[0]->setChecked(true);
        f->chkpart[2]->setChecked(true);
        f->txtcopies->setText("3");
    }, 0);
    AfficherModal<frmPrint>();
    EXPECT_TRUE(vu);
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(nombreCopies, 3);
    // The two flags take -1 from opposite states of their boxes: chkblack was cleared, chknodots
    // was ticked.
    EXPECT_EQ(impressionNoir, -1);
    EXPECT_EQ(impressionSansPointilles, -1);
    // Boxes 0 and 2 were ticked and box 1 left alone; a ticked part is stored as -1 and the others
    // as 0.
    EXPECT_EQ(partiesImpression, (std::array<int16_t, 3>{-1, 0, -1}));
    EXPECT_FALSE(plateforme::EstChargee<frmPrint>());
}

TEST(frmPrint, AnnullerNeChangeAucuneOption)
{
    impressionSansPointilles = -1;
    partiesImpression = {-1, -1, 0};
    nombreCopies = 2;
    Repondre([](frmPrint* f) {
        // The stored -1 comes back as a ticked box, so the edits that follow really differ from
        // the options they must not reach.
        EXPECT_TRUE(f->chknodots->isChecked());
        f->chknodots->setChecked(false);
        f->chkpart[0]->setChecked(false);
        f->txtcopies->setText("7");
    }, 1);
    AfficherModal<frmPrint>();
    EXPECT_EQ(codeErreur, -1);
    EXPECT_EQ(impressionSansPointilles, -1);
    EXPECT_EQ(partiesImpression, (std::array<int16_t, 3>{-1, -1, 0}));
    EXPECT_EQ(nombreCopies, 2);
}

TEST(frmPrint, CopiesBorneesDe1A999MemeSansPerteDuFocus)
{
    // Counts are held between 1 and 999: -3 becomes 1 and 1500 becomes 999.
    const struct { const char* saisie; const char* affiche; int16_t copies; } cas[] = {
        {"0", "1", 1}, {"-3", "1", 1}, {"1500", "999", 999}, {"12", "12", 12}};
    partiesImpression = {-1, 0, 0}; // a part to print, so that OK closes
    for (const auto& c : cas) {
        Repondre([&](frmPrint* f) {
            f->txtcopies->setText(c.saisie);
            // Called directly, so the correction on leaving the field is checked apart from the
            // one made at OK.
            f->txtcopies_LostFocus();
            EXPECT_EQ(f->txtcopies->text(), c.affiche);
            f->txtcopies->setText(c.saisie); // typed again: OK checks it all the same
        }, 0);
        AfficherModal<frmPrint>();
        EXPECT_EQ(nombreCopies, c.copies) << c.saisie;
    }
}

// A copy count that is no number is refused at OK with the buttons' error; the dialog stays open.
TEST(frmPrint, CopiesQuiNeSontPasUnNombreRefuseesAuOK)
{
    nombreCopies = 4;
    partiesImpression = {-1, 0, 0}; // a part to print, so that OK closes
    // Besides plain text, these are spellings a number parser may accept as infinite or not a
    // number, and 1e309, which is too large for a double.
    for (const char* texte : {"abc", "inf", "NaN", "1e309"}) {
        support::BoitesMessagesVues();
        Repondre([&](frmPrint* f) {
            f->txtcopies->setText(texte);
            // This first OK is the refused one. Repondre presses the button again after the
            // action, by which time the field holds 2 and the dialog can close.
            f->cmd[0]->click();
            EXPECT_TRUE(f->isVisible()) << texte;
            EXPECT_EQ(support::BoitesMessagesVues(),
                      QStringList{QString::fromUtf8("Nombre de copies : valeur non numérique (") + texte + ")"})
                << texte;
            // The refusal puts the stored count back in the field, so the rejected text is gone.
            EXPECT_EQ(f->txtcopies->text(), "4") << texte;
            EXPECT_EQ(nombreCopies, 4) << texte;
            f->txtcopies->setText("2");
        }, 0);
        AfficherModal<frmPrint>();
        EXPECT_EQ(nombreCopies, 2) << texte;
        // The accepted 2 has replaced the stored count; the next round expects to find 4 again.
        nombreCopies = 4;
    }
}

TEST(frmPrint, ReglagesOffertsSelonLeModele)
{
    // The third part is offered for types 1, 6 and 12 but not for 3, 4 and 11, and a superposition
    // of -1 withdraws it even from type 1.
    const struct { int32_t type; int16_t superpose; bool offert; } cas[] = {
        {1, 0, true}, {3, 0, false}, {4, 0, false}, {11, 0, false}, {6, 0, true}, {12, 0, true}, {1, -1, false}};
    for (const auto& c : cas) {
        typeProtection = c.type;
        modeSuperposition = c.superpose;
        // Closes with button 1, since OK would be refused if no part were chosen.
        Repondre([&](frmPrint* f) { EXPECT_EQ(!f->chkpart[2]->isHidden(), c.offert) << c.type; }, 1);
        AfficherModal<frmPrint>();
    }
    modeSuperposition = 0;
}

// OK with no part chosen (the first run's default) says so and leaves the options open.
TEST(frmPrint, AucunePartieChoisieEstSignalee)
{
    typeProtection = 1;
    partiesImpression = {0, 0, 0};
    QStringList vues;
    bool resteOuverte = false;
    // Registered directly and not through Repondre, because OK is pressed twice here with checks
    // in between.
    support::AgirSurProchainModal([&](QWidget* w) {
        auto* f = qobject_cast<frmPrint*>(w);
        ASSERT_NE(f, nullptr);
        support::BoitesMessagesVues();
        QTest::mouseClick(f->cmd[0], Qt::LeftButton);
        // The messages and the dialog's state are read before the second OK, which closes the
        // dialog.
        vues = support::BoitesMessagesVues();
        resteOuverte = f->isVisible() && plateforme::EstChargee<frmPrint>();
        QTest::mouseClick(f->chkpart[1], Qt::LeftButton);
        EXPECT_TRUE(f->chkpart[1]->isChecked());
        QTest::mouseClick(f->cmd[0], Qt::LeftButton);
        if (plateforme::EstChargee<frmPrint>()) f->cmd[1]->click(); // never left open
    });
    AfficherModal<frmPrint>();
    EXPECT_EQ(vues, QStringList{QString::fromUtf8("Aucune partie n'est choisie : coche au moins une partie à imprimer.")});
    EXPECT_TRUE(resteOuverte);
    EXPECT_EQ(codeErreur, 0);
    EXPECT_EQ(partiesImpression, (std::array<int16_t, 3>{0, -1, 0}));
    EXPECT_FALSE(plateforme::EstChargee<frmPrint>());
}

// "abc" typed in "Nombre de copies", then one click on "Annuller": the refusal is said (the real
// box, closed by a click) and that same click cancels the dialog; no option changes.
TEST(frmPrint, AnnullerFermeAuPremierClicQuoiQuAitRecuLaCase)
{
    typeProtection = 1;
    nombreCopies = 2;
    partiesImpression = {-1, 0, 0};
    bool fermeAuPremierClic = false;
    support::AgirSurProchainModal([&](QWidget* w) {
        auto* f = qobject_cast<frmPrint*>(w);
        ASSERT_NE(f, nullptr);
        support::Taper(f->txtcopies, "abc");
        support::BoitesMessagesVues();
        const auto interception = plateforme::interceptionBoiteMessage;
        // With the interception removed, the refusal opens a real message box, which takes the
        // focus as it would for a user. The click that closes it must be prepared before the click
        // on button 1, as that click makes the field lose the focus and so opens the box.
        plateforme::interceptionBoiteMessage = nullptr;
        support::CliquerAuProchainModal("OK");
        support::Cliquer(f->cmd[1]);
        QApplication::processEvents();
        // Put back before the action ends; without it, later messages would open real boxes and
        // wait for an answer.
        plateforme::interceptionBoiteMessage = interception;
        // Read before the fallback click below, which would hide a first click that had been lost.
        fermeAuPremierClic = !plateforme::EstChargee<frmPrint>();
        if (!fermeAuPremierClic) support::Cliquer(f->cmd[1]); // never left open
    });
    AfficherModal<frmPrint>();
    EXPECT_TRUE(support::ReponsesEpuisees());
    // The refusal appears once: cancelling does not check the field a second time.
    EXPECT_EQ(support::BoitesMessagesVues(),
              QStringList{QString::fromUtf8("Nombre de copies : valeur non numérique (abc)")});
    EXPECT_TRUE(fermeAuPremierClic);
    EXPECT_FALSE(plateforme::EstChargee<frmPrint>());
    EXPECT_EQ(codeErreur, -1);
    EXPECT_EQ(nombreCopies, 2);
    EXPECT_EQ(partiesImpression, (std::array<int16_t, 3>{-1, 0, 0}));
}
