/*
 * Exercises the protection model dialog, first as a loaded form whose buttons are clicked
 * directly, then as a modal dialog. AfficherModal blocks until the dialog closes, so the actions
 * for it are queued beforehand with AgirSurProchainModal. The index of an option button, used from
 * 1, is the model code that OK copies into typeProtection and typeProtectionChoisi.
 * donneesModifiees and codeErreur are shared flags holding 0 or -1.
 */
#include "data/frmchoixprotection.h"
#include "data/etat.h"
#include "etude/etat.h"
#include "shell/frmtitre.h"
#include "support/support.h"
#include <QKeyEvent>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

using namespace plateforme;

TEST(ChoixProtection, LesDouzeChoixDansLOrdreDesCodes)
{
    // The list counts from 0 and the buttons from 1, so button 7 is compared with entry 6, "PXLN".
    const QStringList attendus = {"7 SA 511", "EPAC", "PD3A", "PDS",     "PXLC", "PXLP",
                                  "PXLN",     "RAZOA", "REL 100", "REZ1", "RXAP", "S321-5"};
    frmChoixProtection* f = Charger<frmChoixProtection>();
    for (int t = 1; t <= 12; ++t) EXPECT_EQ(f->Option3D1[t]->text(), attendus[t - 1]) << t;
    // Loaded at start while no model is known: nothing chosen, nothing marked modified.
    for (int t = 1; t <= 12; ++t) EXPECT_FALSE(f->Option3D1[t]->isChecked());
    EXPECT_EQ(donneesModifiees, 0);
    EXPECT_EQ(f->typeChoisi, 0);
}

TEST(ChoixProtection, ModeleEnCoursPreselectionneEtAnnulerRendLEtat)
{
    // The current model must be set before loading, since loading checks its button, fills
    // nomProtection and raises donneesModifiees. Cancelling then has to lower that flag and leave
    // the model at 3.
    typeProtection = 3;
    nomPoste = "TAVEL";
    frmChoixProtection* f = Charger<frmChoixProtection>();
    EXPECT_TRUE(f->Option3D1[3]->isChecked());
    EXPECT_EQ(f->windowTitle(), "MORVELINE [TAVEL]");
    EXPECT_EQ(donneesModifiees, -1);
    EXPECT_EQ(nomProtection, "PD3A");
    f->Command2->click();
    EXPECT_EQ(donneesModifiees, 0);
    EXPECT_EQ(codeErreur, -1);
    EXPECT_EQ(typeProtection, 3);
    EXPECT_FALSE(EstChargee<frmChoixProtection>());
}

TEST(ChoixProtection, OKPrendLeModeleChoisiEtInterditLaSuppression)
{
    frmtitre* titre = Charger<frmtitre>();
    // Enabled first, so the last check passes only if confirming a model disables it.
    titre->cmdSupprimer->setEnabled(true);
    support::AgirSurProchainModal([](QWidget* w) {
        auto* f = static_cast<frmChoixProtection*>(w);
        f->Option3D1[7]->click();
        f->Command1->click();
    });
    AfficherModal<frmChoixProtection>();
    EXPECT_EQ(typeProtectionChoisi, 7);
    EXPECT_EQ(typeProtection, 7);
    EXPECT_EQ(nomProtection, "PXLN");
    EXPECT_EQ(donneesModifiees, -1);
    EXPECT_FALSE(titre->cmdSupprimer->isEnabled());
    EXPECT_FALSE(EstChargee<frmChoixProtection>());
}

TEST(ChoixProtection, EchapAnnuleEtOKAttendUnModele)
{
    // A value other than 0 shows that Escape keeps the earlier choice rather than resetting it.
    typeProtectionChoisi = 5;
    support::AgirSurProchainModal([](QWidget* w) {
        QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(w, &echap);
    });
    AfficherModal<frmChoixProtection>();
    EXPECT_EQ(codeErreur, -1);
    EXPECT_EQ(typeProtectionChoisi, 5);

    // "&OK" before any model is chosen, clicked or by Enter, does nothing: the dialog waits for one.
    codeErreur = 0;
    typeProtection = 0;
    // Both start at the failing value, so the checks below also fail if the queued action never
    // runs.
    bool ouverte = false, okActif = true;
    support::AgirSurProchainModal([&](QWidget* w) {
        // QPointer becomes null if the click on OK destroys the dialog, which keeps the following
        // key press and visibility test off a dead object.
        QPointer<frmChoixProtection> c = static_cast<frmChoixProtection*>(w);
        okActif = c->Command1->isEnabled();
        support::Cliquer(c->Command1);
        if (c) QTest::keyClick(c, Qt::Key_Return);
        ouverte = c && c->isVisible();
        if (!ouverte) return;
        QTest::mouseClick(c->Option3D1[4], Qt::LeftButton, {}, QPoint(5, c->Option3D1[4]->height() / 2));
        support::Cliquer(c->Command1);
    });
    AfficherModal<frmChoixProtection>();
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_FALSE(okActif);
    EXPECT_TRUE(ouverte);
    EXPECT_EQ(typeProtectionChoisi, 4);
    EXPECT_EQ(typeProtection, 4);
    EXPECT_EQ(codeErreur, 0);
}
