#include "data/etat.h"
#include "etude/etat_ligne.h"
#include "print/etat.h"
#include "print/frmdiagnostics.h"
#include "relays/modeles.h"
#include "support/support.h"
#include "support/zones.h"
#include <gtest/gtest.h>

using plateforme::Charger;

TEST(frmDiagnostics, LignesDesControlesEchouesSeulement)
{
    ReglerLesZonesDeChaqueModele();
    typeProtection = 1;
    reglagesVerifies = -1; // the checks ran on the computed line
    nomPoste = "POSTE1";
    drapeauxDiagnostic[2] = -1;
    valeursDiagnostic[2] = 12.5;
    drapeauxDiagnostic[5] = -1;
    valeursDiagnostic[5] = 7;
    drapeauxDiagnostic[8] = -1; // another model's slot
    frmDiagnostics* f = Charger<frmDiagnostics>();
    EXPECT_EQ(f->windowTitle(), "MORVELINE [POSTE1]");
    EXPECT_EQ(diagnosticsAffiches, -1);
    EXPECT_FALSE(f->Panel3D1[1]->isHidden());
    EXPECT_TRUE(f->Panel3D1[2]->isHidden());
    EXPECT_TRUE(f->aucun[1]->isHidden());
    for (int i = 1; i <= 6; ++i) {
        const bool echoue = i == 2 || i == 5;
        EXPECT_EQ(!f->Label1[i]->isHidden(), echoue) << i;
        EXPECT_EQ(!f->txtD1[i]->isHidden(), echoue) << i;
        EXPECT_EQ(!f->Label3[i]->isHidden(), echoue) << i;
    }
    EXPECT_EQ(f->txtD1[2]->text(), "12,5");
    // Written as the print writes it (7,0).
    EXPECT_EQ(f->txtD1[5]->text(), "7,0");
    EXPECT_EQ(f->Label3[2]->text(), "ohm HT");
    EXPECT_TRUE(f->Label1[1]->text().startsWith(QString::fromUtf8("La troisième zone")));
    // Rows keep their places: slot 5 stands lower than slot 2.
    EXPECT_GT(f->Label1[5]->y(), f->Label1[2]->y());
    support::RepondreAuProchainModal("&OK");
    f->AfficherModal();
    EXPECT_FALSE(plateforme::EstChargee<frmDiagnostics>());
    EXPECT_EQ(diagnosticsAffiches, 0);
}

// Checks that never ran on this study's computed line: no row, and no all-clear either.
TEST(frmDiagnostics, ReglagesJamaisCalcules)
{
    typeProtection = 1;
    reglagesVerifies = 0;
    drapeauxDiagnostic[2] = -1;
    frmDiagnostics* f = Charger<frmDiagnostics>();
    EXPECT_TRUE(f->aucun[1]->isHidden());
    EXPECT_FALSE(f->nonCalcules[1]->isHidden());
    EXPECT_EQ(f->nonCalcules[1]->text(), QString::fromUtf8("Les réglages n'ont pas été calculés : pas de diagnostic"));
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(f->Label1[i]->isHidden()) << i;
}

// Checks run on settings with a zone at 0 (never computed, saved after a failed proposal): that
// relay is set to nothing, and no model's window calls it conform.
TEST(frmDiagnostics, ZoneAZeroPasDeDiagnostic)
{
    reglagesVerifies = -1;
    drapeauxDiagnostic = {};
    for (int32_t t = 1; t <= 12; ++t) {
        typeProtection = t;
        courantSecondaireTC = Modele(t).courantSecondaireExige != 0 ? Modele(t).courantSecondaireExige : 1;
        ReglerLesZonesDeChaqueModele();
        AppelerModele(Modele(t).oublierReglages);
        plateforme::Decharger<frmDiagnostics>();
        frmDiagnostics* f = Charger<frmDiagnostics>();
        EXPECT_TRUE(f->aucun[t]->isHidden()) << t;
        EXPECT_FALSE(f->nonCalcules[t]->isHidden()) << t;
    }
    plateforme::Decharger<frmDiagnostics>();
}

TEST(frmDiagnostics, SansEchecEtModeleInconnu)
{
    ReglerLesZonesDeChaqueModele();
    typeProtection = 12;
    reglagesVerifies = -1;
    frmDiagnostics* f = Charger<frmDiagnostics>();
    EXPECT_FALSE(f->aucun[12]->isHidden());
    EXPECT_EQ(f->aucun[12]->text(), QString::fromUtf8("Aucune non conformité avec le guide de réglage"));
    EXPECT_EQ(f->Label4[12]->text(), "Diagnostics concernant la S 321-5");
    plateforme::Decharger<frmDiagnostics>();

    typeProtection = 0;
    support::BoitesMessagesVues();
    f = Charger<frmDiagnostics>();
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{" erreur267"});
    EXPECT_EQ(diagnosticsAffiches, -1);
    for (int t = 1; t <= 12; ++t) EXPECT_TRUE(f->Panel3D1[t]->isHidden());
}

TEST(frmDiagnostics, ControlesDeLaPSELAvecLeursUnites)
{
    ReglerLesZonesDeChaqueModele();
    typeProtection = 5;
    reglagesVerifies = -1;
    drapeauxDiagnostic = {};
    drapeauxDiagnostic[88] = -1;
    valeursDiagnostic[88] = 1980;
    drapeauxDiagnostic[89] = -1;
    valeursDiagnostic[89] = 10;
    plateforme::Decharger<frmDiagnostics>();
    frmDiagnostics* f = Charger<frmDiagnostics>();
    EXPECT_TRUE(f->aucun[5]->isHidden());
    EXPECT_FALSE(f->Label1[88]->isHidden());
    EXPECT_TRUE(f->Label1[88]->text().startsWith(QString::fromUtf8("La temporisation désirée de la PSEL 3002")));
    EXPECT_EQ(f->txtD1[88]->text(), "1980");
    EXPECT_EQ(f->Label3[88]->text(), "ms");
    EXPECT_EQ(f->txtD1[89]->text(), "10,0");
    EXPECT_EQ(f->Label3[89]->text(), "ohm HT");
    // After the PSEL's other wheel check, before the guide's checks, all inside the panel.
    EXPECT_GT(f->Label1[88]->y(), f->Label1[28]->y());
    EXPECT_GT(f->Label1[29]->y(), f->Label1[89]->y());
    EXPECT_LE(f->Label3[34]->geometry().bottom(), f->Panel3D1[5]->height());
    const QString dossier = QString::fromLocal8Bit(qgetenv("MORVELINE_APERCUS"));
    if (!dossier.isEmpty()) f->grab().save(dossier + QStringLiteral("/diagnostics_pxlc.png"));
    plateforme::Decharger<frmDiagnostics>();
    drapeauxDiagnostic = {};
}

// Every check of every model, all failed at once: each row holds its whole text, wrapped at its
// words, and stands inside its panel, which stands inside the window (the PD3A's last row, "... Sa
// valeur désirée est de:", was cut).
TEST(frmDiagnostics, ChaqueLigneSeLitEntiere)
{
    ReglerLesZonesDeChaqueModele();
    reglagesVerifies = -1;
    for (int t = 1; t <= 12; ++t) {
        SCOPED_TRACE(t);
        typeProtection = t;
        drapeauxDiagnostic.fill(-1);
        frmDiagnostics* f = Charger<frmDiagnostics>();
        QFrame* panneau = f->Panel3D1[t];
        EXPECT_LE(panneau->geometry().bottom(), f->height());
        for (int i = 1; i <= 100; ++i) {
            QLabel* l = f->Label1[i];
            if (!l || l->parentWidget() != panneau) continue;
            SCOPED_TRACE(l->text().toStdString());
            EXPECT_FALSE(l->isHidden());
            const QRect texte = l->fontMetrics().boundingRect(QRect(0, 0, l->width(), 100000), Qt::TextWordWrap, l->text());
            EXPECT_GE(l->height(), texte.height());
            EXPECT_LE(l->geometry().bottom(), panneau->height());
            EXPECT_LE(f->txtD1[i]->geometry().bottom(), panneau->height());
        }
        plateforme::Decharger<frmDiagnostics>();
    }
    drapeauxDiagnostic.fill(0);
}
