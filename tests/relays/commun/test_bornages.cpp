// A number typed beyond what the relay sets, on the studies where it was met, through the start
// window, the network dialogs and "Régler" with the user's keys: the value a form proposes is
// taken when typed; one that the relay brings back to a bound, or sets on its last step, is said
// at the box's exit under the box's name, with the value typed and the value set, once.
#include "etude/etat.h"
#include "etude/etat_ligne.h"
#include "plateforme/format.h"
#include "print/etat.h"
#include "relays/7sa511/etat.h"
#include "relays/7sa511/frmsa511.h"
#include "relays/commun/feuille.h"
#include "relays/pd3a/etat.h"
#include "relays/pd3a/frmpd3a.h"
#include "relays/pxlc/calculs_pxlc.h"
#include "relays/pxlc/etat.h"
#include "relays/pxlc/frmpxlc.h"
#include "relays/pxlp/etat.h"
#include "relays/pxlp/frmpxlp.h"
#include "relays/rez1/etat.h"
#include "relays/rez1/frmrez1.h"
#include "relays/rxap/frmrxap.h"
#include "relays/s321/etat.h"
#include "relays/s321/frms321.h"
#include "print/frmdiagnostics.h"
#include "shell/frmdemarre.h"
#include "support/etude.h"
#include "support/support.h"
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

using plateforme::ZoneNumerique;

void Tab(QWidget* z) { support::Touche(z, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")); }

// The number a box or a label shows.
double Nombre(const QString& texte) { return QString(texte).replace(',', '.').toDouble(); }
double Montre(const ZoneNumerique* z) { return Nombre(z->text()); }

// The page of the form that holds the box brought to the front by a click on its tab.
void PageDe(FeuilleReglages* f, QWidget* z)
{
    for (size_t page = 0; page < f->bandeOnglets->options.size(); ++page)
        if (f->bandeOnglets->options[page]->isAncestorOf(z) && f->ongletCourant != int(page))
            support::Cliquer(f->bandeOnglets->TitreOnglet[page]);
}

// Typed in its box with the keys and left by Tab: the messages that came.
QStringList TaperPuisTab(FeuilleReglages* f, ZoneNumerique* z, const QString& texte)
{
    PageDe(f, z);
    support::BoitesMessagesVues();
    support::Taper(z, texte);
    Tab(z);
    QApplication::processEvents();
    return support::BoitesMessagesVues();
}

// AVOINE - CHINON 63 kV, CT 2000/1 A, transformers 40 / 40 ohm, 1000 / 1000 / 1200 A, 60 km,
// 6 + j25 / 18 + j75 ohm: the 7SA511 proposes X2 = X1B = 95,24 ohm BT, above the zones'
// resistances' 65. Typed, 95 in X2 and 70 in X1B are taken without a word, shown, stored.
TEST(Etude7SA511, UneReactanceDeZoneTapeeJusquaSaPropositionEstPrise)
{
    support::ModelesCommeAuDemarrage();
    QStringList vu;
    const support::Lien l{"AVOINE", "CHINON", 63, 20, "40", "40", "1000", "1000", "1200", "60", "6", "25", "18", "75"};
    frmDemarre* principale = support::EntrerLien(1, l, vu);
    ASSERT_NE(principale, nullptr);
    EXPECT_NEAR(reglages7SA511.xZones[2], 95.24, 0.005);
    EXPECT_NEAR(reglages7SA511.x1bBT, 95.24, 0.005);

    support::Regler(principale, vu, false, [&](FeuilleReglages* w) {
        auto* f = static_cast<frmsa511*>(w);
        // One step beyond the proposal's bound is refused in words naming the box.
        EXPECT_EQ(TaperPuisTab(f, f->txtx2, QStringLiteral("131")),
                  QStringList{QString::fromUtf8("Réactance de deuxième zone : valeur supérieure à 130 (131)")});
        EXPECT_NEAR(Montre(f->txtx2), 95.24, 0.005);
        const std::pair<ZoneNumerique*, const char*> saisies[] = {{f->txtx2, "95"}, {f->txtx1b, "70"}, {f->txtx1, "130"}};
        for (const auto& [zone, texte] : saisies) {
            SCOPED_TRACE(texte);
            EXPECT_EQ(TaperPuisTab(f, zone, QString::fromLatin1(texte)), QStringList{});
            EXPECT_EQ(Montre(zone), QString::fromLatin1(texte).toDouble());
        }
    });
    EXPECT_EQ(reglages7SA511.xZones[2], 95);
    EXPECT_EQ(reglages7SA511.x1bBT, 70);
    EXPECT_EQ(reglages7SA511.xZones[1], 130);
}

// The 7SA511's stage delays are brought to 32000 ms: said at the exit, the box showing 32000 at
// once, and said once though the page changes and OK follow.
TEST(Etude7SA511, UneTemporisationRameneeEstDiteUneFois)
{
    support::ModelesCommeAuDemarrage();
    QStringList vu;
    const support::Lien l{"AVOINE", "CHINON", 63, 20, "40", "40", "1000", "1000", "1200", "60", "6", "25", "18", "75"};
    frmDemarre* principale = support::EntrerLien(1, l, vu);
    ASSERT_NE(principale, nullptr);
    QStringList apres;
    support::Regler(principale, vu, false, [&](FeuilleReglages* w) {
        auto* f = static_cast<frmsa511*>(w);
        EXPECT_EQ(TaperPuisTab(f, f->txttempo[2], QStringLiteral("40000")),
                  QStringList{QString::fromUtf8("Deuxième zone, défaut monophasé : valeur ramenée à 32000 (40000)")});
        EXPECT_EQ(f->txttempo[2]->text(), QStringLiteral("32000"));
        // Through the box again, to another page and back: nothing more is said.
        support::Focaliser(f->txttempo[2]);
        Tab(f->txttempo[2]);
        support::Cliquer(f->bandeOnglets->TitreOnglet[2]);
        support::Cliquer(f->bandeOnglets->TitreOnglet[3]);
        apres = support::BoitesMessagesVues();
    });
    apres << support::BoitesMessagesVues();
    EXPECT_EQ(apres.filter(QString::fromUtf8("ramenée")), QStringList{}) << apres.join(" | ").toStdString();
    EXPECT_EQ(vu.filter(QString::fromUtf8("ramenée")), QStringList{}) << vu.join(" | ").toStdString();
    EXPECT_EQ(reglages7SA511.temporisations[2], 32000);
}

// A 63 kV line of 30 km (CT 1000/1 A, 3 + j12 / 9 + j36 ohm, load currents 100 A): the PXLC
// proposes "X4 désiré" 178,27, set at its wheels' end, 125 ohm BT with N4 = 3, and the check that
// names it. 177 typed is taken the same way: set there, said at the exit, and in the diagnostics
// as the proposal is; OK says nothing more.
TEST(EtudePXLC, UnX4TapeAuDelaDesRouesSeRegleCommeSaProposition)
{
    support::ModelesCommeAuDemarrage();
    QStringList vu;
    const support::Lien l{"AVOINE", "CHINON", 63, 10, "40", "40", "100", "100", "100", "30", "3", "12", "9", "36"};
    frmDemarre* principale = support::EntrerLien(5, l, vu);
    ASSERT_NE(principale, nullptr);
    const auto& z4 = reglagesPXLC.reactancesZones[4];
    EXPECT_NEAR(z4.desireeBT, 178.27, 0.005);
    EXPECT_NEAR(z4.regleeBT, 125, 1e-9);
    EXPECT_EQ(drapeauxDiagnostic[DiagnosticRouesZonesPXLC], -1);
    const double limite = valeursDiagnostic[DiagnosticRouesZonesPXLC];

    QStringList apres;
    support::Regler(principale, vu, false, [&](FeuilleReglages* w) {
        auto* f = static_cast<frmPXLC*>(w);
        EXPECT_EQ(TaperPuisTab(f, f->txtX4_bt, QStringLiteral("177")),
                  QStringList{QString::fromUtf8("X4 désiré : valeur réglée au dernier cran, 125 (177)")});
        EXPECT_EQ(Montre(f->txtX4_bt), 177);
        EXPECT_NEAR(Nombre(f->txtX4reg_BT->text()), 125, 0.005);
        EXPECT_EQ(Nombre(f->txtN4->text()), 3);
        // Beyond what an Integer counts, refused in words.
        EXPECT_EQ(TaperPuisTab(f, f->txtX4_bt, QStringLiteral("32768")),
                  QStringList{QString::fromUtf8("X4 désiré : valeur supérieure à 32767 (32768)")});
        EXPECT_EQ(Montre(f->txtX4_bt), 177);
        support::Cliquer(f->bandeOnglets->TitreOnglet[1]);
        apres = support::BoitesMessagesVues();
    });
    apres << support::BoitesMessagesVues();
    EXPECT_EQ(apres.filter(QStringLiteral("X4")), QStringList{}) << apres.join(" | ").toStdString();
    EXPECT_EQ(z4.desireeBT, 177);
    EXPECT_NEAR(z4.regleeBT, 125, 1e-9);
    EXPECT_EQ(reglagesPXLC.valeursN[4], 3);
    EXPECT_EQ(drapeauxDiagnostic[DiagnosticRouesZonesPXLC], -1);
    EXPECT_NEAR(valeursDiagnostic[DiagnosticRouesZonesPXLC], limite, 1e-9);
}

// Its PSEL 3002 page (400 A, 100 km, 10 + j40 / 30 + j120 ohm) proposes "Portée aval X1" 95,24 and
// sets 51,20 (rc1 8, rc2 16): 94 typed is set there too, and said; the X2 and R typed beyond
// their wheels likewise, each keeping the value typed.
TEST(EtudePXLC, UnePorteePSELTapeeAuDelaDeSesRouesSeRegleAuDernierCran)
{
    support::ModelesCommeAuDemarrage();
    QStringList vu;
    const support::Lien l{"AVOINE", "CHINON", 63, 10, "40", "40", "400", "400", "400", "100", "10", "40", "30", "120"};
    frmDemarre* principale = support::EntrerLien(5, l, vu);
    ASSERT_NE(principale, nullptr);
    EXPECT_NEAR(reglagesPXLC.pselXAvalDesireBT, 95.24, 0.005);
    EXPECT_NEAR(reglagesPXLC.pselXAvalRegleBT, 51.2, 1e-6);
    support::Regler(principale, vu, false, [&](FeuilleReglages* w) {
        auto* f = static_cast<frmPXLC*>(w);
        const std::pair<ZoneNumerique*, const char*> saisies[] = {
            {f->txtpselxavaldesbt, "Portée aval X1 : valeur réglée au dernier cran, 51,2 (94)"},
            {f->txtpselxamontdesbt, "Portée amont X2 : valeur réglée au dernier cran, 16 (94)"},
            {f->txtpselrdesbt, "Résistance R : valeur réglée au dernier cran, 32 (94)"}};
        for (const auto& [zone, dit] : saisies) {
            SCOPED_TRACE(dit);
            EXPECT_EQ(TaperPuisTab(f, zone, QStringLiteral("94")), QStringList{QString::fromUtf8(dit)});
            EXPECT_EQ(Montre(zone), 94);
        }
        EXPECT_NEAR(Nombre(f->txtpselxavalregbt->text()), 51.2, 0.005);
    });
    EXPECT_EQ(reglagesPXLC.pselXAvalDesireBT, 94);
    EXPECT_NEAR(reglagesPXLC.pselXAvalRegleBT, 51.2, 1e-6);
    EXPECT_EQ(reglagesPXLC.pselXAmontRegleBT, 16);
    EXPECT_EQ(reglagesPXLC.pselRRegleBT, 32);
}

// The same line at 20 A: the PXLP proposes an X4 beyond 500 / In, set at N4 = 0. 900 typed is set
// there too, said, and OK takes it with no other word.
TEST(EtudePXLP, UnX4TapeAuDelaDesRouesSeRegleCommeSaProposition)
{
    support::ModelesCommeAuDemarrage();
    QStringList vu;
    const support::Lien l{"AVOINE", "CHINON", 63, 10, "40", "40", "20", "20", "20", "30", "3", "12", "9", "36"};
    frmDemarre* principale = support::EntrerLien(6, l, vu);
    ASSERT_NE(principale, nullptr);
    const auto& z4 = reglagesPXLP.reactancesZones[4];
    EXPECT_GT(z4.desireeBT, 900);
    EXPECT_EQ(reglagesPXLP.valeursN[4], 0);
    QStringList apres;
    support::Regler(principale, vu, false, [&](FeuilleReglages* w) {
        auto* f = static_cast<frmPXLP*>(w);
        EXPECT_EQ(TaperPuisTab(f, f->txtX4_bt, QStringLiteral("900")),
                  QStringList{QString::fromUtf8("Réactance de la mise en route aval (X4) : valeur réglée au dernier cran, 500 (900)")});
        EXPECT_EQ(Nombre(f->txtN4->text()), 0);
        apres = support::BoitesMessagesVues();
    });
    apres << support::BoitesMessagesVues() << vu.filter("message");
    EXPECT_EQ(apres.filter(QStringLiteral("X4")), QStringList{}) << apres.join(" | ").toStdString();
    EXPECT_EQ(apres.filter(QStringLiteral("X5")), QStringList{}) << apres.join(" | ").toStdString();
    EXPECT_EQ(z4.desireeBT, 900);
    EXPECT_EQ(reglagesPXLP.valeursN[4], 0);
    EXPECT_NEAR(z4.regleeBT, 500, 1e-9);
}

// The PD3A's first zone typed 9999999999 (a typo) is brought to the potentiometers' last step:
// the box shows 50,37 ohm BT, said at once under its name; a value within its steps is taken
// without a word. A delay beyond its last code is brought back and said likewise.
TEST(EtudePD3A, UneZoneTapeeAuDelaDeSesEchelonsEstDite)
{
    support::ModelesCommeAuDemarrage();
    QStringList vu;
    const support::Lien l{"AVOINE", "CHINON", 63, 10, "40", "40", "100", "100", "100", "30", "3", "12", "9", "36"};
    frmDemarre* principale = support::EntrerLien(3, l, vu);
    ASSERT_NE(principale, nullptr);
    support::Regler(principale, vu, false, [&](FeuilleReglages* w) {
        auto* f = static_cast<frmPD3A*>(w);
        EXPECT_EQ(TaperPuisTab(f, f->txtX1_bt, QStringLiteral("9999999999")),
                  QStringList{QString::fromUtf8("Réactance de première zone : valeur ramenée à 50,37 (9999999999)")});
        EXPECT_EQ(f->txtX1_bt->text(), QStringLiteral("50,37"));
        EXPECT_EQ(TaperPuisTab(f, f->txtX1_bt, QStringLiteral("12")), QStringList{});
        EXPECT_EQ(TaperPuisTab(f, f->txtt1, QStringLiteral("5000")),
                  QStringList{QString::fromUtf8("Temporisation de premier stade sur ligne courte : valeur ramenée à 999 (5000)")});
        EXPECT_EQ(f->txtt1->text(), QStringLiteral("999"));
    });
    EXPECT_EQ(reglagesPD3A.t1Desire, 999);
}

// The REZ1 keeps a desired reactance typed beyond its top step and sets the relay there: said
// with the step set, the box keeping the value typed, the set value beside it.
TEST(EtudeREZ1, UneReactanceTapeeAuDelaDuDernierEchelonEstDite)
{
    support::ModelesCommeAuDemarrage();
    QStringList vu;
    const support::Lien l{"AVOINE", "CHINON", 63, 10, "40", "40", "100", "100", "100", "30", "3", "12", "9", "36"};
    frmDemarre* principale = support::EntrerLien(10, l, vu);
    ASSERT_NE(principale, nullptr);
    support::Regler(principale, vu, false, [&](FeuilleReglages* w) {
        auto* f = static_cast<frmREZ1*>(w);
        EXPECT_EQ(TaperPuisTab(f, f->zones[1].txt_x_des, QStringLiteral("300")),
                  QStringList{QString::fromUtf8("X1 désiré : valeur réglée au dernier cran, 250 (300)")});
        EXPECT_EQ(Montre(f->zones[1].txt_x_des), 300);
        EXPECT_NEAR(Nombre(f->zones[1].lbl_X_reg->text()), 250, 0.005);
        EXPECT_EQ(TaperPuisTab(f, f->txt_x_apdes, QStringLiteral("400")),
                  QStringList{QString::fromUtf8("Xp désiré : valeur réglée au dernier cran, 310 (400)")});
        EXPECT_EQ(TaperPuisTab(f, f->zones[1].txt_x_des, QStringLiteral("200")), QStringList{});
    });
    EXPECT_EQ(vu.filter(QString::fromUtf8("désiré")), QStringList{}) << vu.join(" | ").toStdString();
    EXPECT_EQ(reglagesREZ1.xpBT, 310);
}

// A desired reactance that the REZ1 or the RXAP keeps while it sets its last step beyond it is
// refused beyond what an Integer counts, in words naming the box, before anything is computed:
// 9999999999 and 32768 typed give back the value before; 32767 is taken and set on the last step.
TEST(EtudeREZ1, UneReactanceDesireeAuDelaDeCeQuUnEntierCompteEstRefusee)
{
    support::ModelesCommeAuDemarrage();
    QStringList vu;
    const support::Lien l{"AVOINE", "CHINON", 63, 10, "40", "40", "100", "100", "100", "30", "3", "12", "9", "36"};
    frmDemarre* principale = support::EntrerLien(10, l, vu);
    ASSERT_NE(principale, nullptr);
    support::Regler(principale, vu, false, [&](FeuilleReglages* w) {
        auto* f = static_cast<frmREZ1*>(w);
        const std::pair<ZoneNumerique*, const char*> boites[] = {
            {f->zones[1].txt_x_des, "X1 désiré"}, {f->zones[4].txt_x_des, "XE désiré"}, {f->txt_x_apdes, "Xp désiré"}};
        for (const auto& [zone, nom] : boites) {
            SCOPED_TRACE(nom);
            const QString avant = zone->text();
            const QString regle = f->lbl_X_apreg->text() + f->zones[1].lbl_X_reg->text() + f->zones[4].lbl_X_reg->text();
            for (const char* texte : {"9999999999", "32768"}) {
                EXPECT_EQ(TaperPuisTab(f, zone, QString::fromLatin1(texte)),
                          QStringList{QString::fromUtf8(nom) + QString::fromUtf8(" : valeur supérieure à 32767 (") + texte + ")"});
                EXPECT_EQ(zone->text(), avant);
                EXPECT_EQ(f->lbl_X_apreg->text() + f->zones[1].lbl_X_reg->text() + f->zones[4].lbl_X_reg->text(), regle);
            }
            const QStringList pris = TaperPuisTab(f, zone, QStringLiteral("32767"));
            ASSERT_EQ(pris.size(), 1);
            EXPECT_TRUE(pris[0].startsWith(QString::fromUtf8(nom) + QString::fromUtf8(" : valeur réglée au dernier cran, "))) << pris[0].toStdString();
            EXPECT_EQ(Montre(zone), 32767);
        }
    });
    EXPECT_EQ(reglagesREZ1.x1Desire, 32767);
    EXPECT_EQ(reglagesREZ1.xpDesire, 32767);
    EXPECT_EQ(reglagesREZ1.xpBT, 310);
}

TEST(EtudeRXAP, UneReactanceDesireeAuDelaDeCeQuUnEntierCompteEstRefusee)
{
    support::ModelesCommeAuDemarrage();
    QStringList vu;
    const support::Lien l{"GAMMA", "DELTA", 90, 5, "30", "35", "400", "350", "450", "12", "1,44", "4,8", "4,8", "14,4", 5};
    frmDemarre* principale = support::EntrerLien(11, l, vu);
    ASSERT_NE(principale, nullptr);
    support::Regler(principale, vu, false, [&](FeuilleReglages* w) {
        auto* f = static_cast<frmRXAP*>(w);
        const std::pair<ZoneNumerique*, const char*> boites[] = {{f->txtX1_bt, "Réactance de première zone"},
                                                                 {f->txtX2_bt, "Réactance de deuxième zone"}};
        for (const auto& [zone, nom] : boites) {
            SCOPED_TRACE(nom);
            const QString avant = zone->text();
            for (const char* texte : {"9999999999", "32768"}) {
                EXPECT_EQ(TaperPuisTab(f, zone, QString::fromLatin1(texte)),
                          QStringList{QString::fromUtf8(nom) + QString::fromUtf8(" : valeur supérieure à 32767 (") + texte + ")"});
                EXPECT_EQ(zone->text(), avant);
            }
            const QStringList pris = TaperPuisTab(f, zone, QStringLiteral("32767"));
            ASSERT_EQ(pris.size(), 1);
            EXPECT_TRUE(pris[0].startsWith(QString::fromUtf8(nom) + QString::fromUtf8(" : valeur réglée au dernier cran, "))) << pris[0].toStdString();
            EXPECT_EQ(Montre(zone), 32767);
        }
    });
}

// The S321-5's first phase-to-phase zone typed 70 (a slip for 7,0) is brought to its top step,
// 64 ohm BT, beyond the second zone: said at the exit, the box showing 64 at once; the diagnostics
// window and page 1 of the print follow the value set and name a first zone beyond the second, as
// the other zone checks are named. A first zone within the second is not named.
TEST(EtudeS321, UnePremiereZoneAuDelaDeLaDeuxiemeEstDiagnostiquee)
{
    const QString fenetre = QString::fromUtf8("La première zone biphasée dépasse la deuxième zone biphasée, soit:");
    const QString imprime = QStringLiteral("La premiere zone biphasee depasse la deuxieme zone biphasee, soit:");
    support::ModelesCommeAuDemarrage();
    QStringList vu;
    const support::Lien l{"AVOINE", "CHINON", 63, 10, "40", "40", "100", "100", "100", "30", "3", "12", "9", "36"};
    frmDemarre* principale = support::EntrerLien(12, l, vu);
    ASSERT_NE(principale, nullptr);
    const auto diagnostics = [&] {
        QStringList textes;
        support::AgirSurProchainModal([&](QWidget* w) {
            auto* d = qobject_cast<frmDiagnostics*>(w);
            ASSERT_NE(d, nullptr) << w->metaObject()->className();
            for (QLabel* e : d->Panel3D1[12]->findChildren<QLabel*>())
                if (e->isVisibleTo(d)) textes << e->text();
            support::Cliquer(d->Command1);
        });
        support::Cliquer(principale->cmdDiagnostics);
        EXPECT_TRUE(support::ReponsesEpuisees());
        return textes;
    };
    EXPECT_FALSE(diagnostics().contains(fenetre));
    EXPECT_FALSE(support::ImprimerParLeBouton(principale).split('\f').value(0).simplified().contains(imprime));
    const double z2 = reglagesS321.impedanceZ2;

    support::Regler(principale, vu, false, [&](FeuilleReglages* w) {
        auto* f = static_cast<frmS321*>(w);
        EXPECT_EQ(TaperPuisTab(f, f->txtz[1], QStringLiteral("70")),
                  QStringList{QString::fromUtf8("impédance biphasée première zone (Z1MG) : valeur ramenée à 64 (70)")});
        EXPECT_EQ(f->txtz[1]->text(), QStringLiteral("64,00"));
    });
    EXPECT_NEAR(reglagesS321.Z1, 64 * rapportImpedance, 1e-3);
    ASSERT_GT(reglagesS321.Z1, z2);
    const QStringList textes = diagnostics();
    const int i = int(textes.indexOf(fenetre));
    ASSERT_GE(i, 0) << textes.join(" | ").toStdString();
    EXPECT_EQ(textes.value(i + 1), plateforme::FormaterNombre(z2, "##0.0#"));
    const QString page1 = support::ImprimerParLeBouton(principale).split('\f').value(0).simplified();
    EXPECT_TRUE(page1.contains(imprime + " " + plateforme::FormaterNombre(z2, "##0.0#"))) << page1.toStdString();
    const QString rapport = support::ImprimerParLeBouton(principale).simplified();
    EXPECT_TRUE(rapport.contains("Z1MG 64 ")) << rapport.toStdString();
    support::BoitesMessagesVues();
    donneesModifiees = 0;
    support::Changer(principale);
}

} // namespace
