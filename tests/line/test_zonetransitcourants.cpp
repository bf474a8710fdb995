// The load currents of a three-ended line and of a customer feeder, typed in "Options Réseau..." of a
// study whose line is known: a current with which the load area of the study's own line cannot be
// computed is refused in words that name its box, one with which it computes is taken.
#include "data/etat.h"
#include "line/etat.h"
#include "line/frmreseauoptions.h"
#include "line/frmreseauvaleurs.h"
#include "plateforme/fenetres.h"
#include "plot/zonetransit.h"
#include "shell/etat.h"
#include "shell/frmdemarre.h"
#include "support/etude.h"
#include "support/support.h"
#include <QApplication>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using namespace plateforme;
using support::Cliquer;
using support::CliquerOption;
using support::Taper;

namespace {

// "Options Réseau..." of a new link: interconnection or customer feeder, that voltage, CT 1000/1 A,
// each end's current 1000 A (a three-ended line) or the feeder's current given.
void OptionsLien(QWidget* w, int tension, bool client, const QString& courantClient = {})
{
    auto* o = qobject_cast<frmReseauOptions*>(w);
    ASSERT_NE(o, nullptr) << w->metaObject()->className();
    CliquerOption(client ? o->chkliaisonclient : o->chkinterconnexion);
    Cliquer(o->onglets[1].titre);
    CliquerOption(o->Option3d4[tension]);
    CliquerOption(o->Option3D1[10]);
    CliquerOption(o->Option3d2[1]);
    Cliquer(o->onglets[3].titre);
    if (client) {
        Taper(o->txtitclient, courantClient);
        QTest::keyClick(o->txtitclient, Qt::Key_Tab);
    } else {
        for (QWidget* z : {o->txtita, o->txtitb, o->txtitc}) Taper(z, "1000");
    }
    Cliquer(o->Command1);
}

// "Valeurs Réseau...": each section `longueur` km of R + jX and R0 + jX0 (a three-ended line: its
// three sections, so that the relay's path is two of them).
void ValeursLigne(QWidget* w, bool troisBouts, const QStringList& section)
{
    auto* v = qobject_cast<frmreseauvaleurs*>(w);
    ASSERT_NE(v, nullptr) << w->metaObject()->className();
    if (!troisBouts) {
        support::RemplirValeursLigne(v, section);
    } else {
        for (int i = 1; i <= 3; ++i) {
            Cliquer(v->onglets[i].titre);
            plateforme::ZoneNumerique* zones[] = {v->txtlongueur[i], v->txtrl[i], v->txtxl[i], v->txtro[i], v->txtxo[i]};
            for (int k = 0; k < 5; ++k) {
                Taper(zones[k], section[k]);
                QTest::keyClick(zones[k], Qt::Key_Tab);
            }
        }
    }
    Cliquer(v->Command1);
}

} // namespace

// A PXLC at end A of BETA - DELTA - GAMMA, CT 1000/1 A, 1000 A at each end, every section 15 km of
// 1,5 + j6 ohm: the relay's path is 30 km of 3 + j12 ohm. On 63 kV (Vmin 54 kV) 5 000 A at end A
// asks a coefficient times 5 000 A times 12,37 ohm below 2 x 54 000 / sqrt 3 V: the load area cannot
// be computed, and the current is refused by name at Tab and at "&OK", the box back to 1000, nothing
// stored. On 225 kV (Vmin 200 kV) it computes: taken and stored, and the study computes no error.
TEST(ZoneTransitCourants, UnCourantDExtremiteSansZoneDeTransitEstRefuseParSonNom)
{
    for (const int tension : {63, 225}) {
        SCOPED_TRACE(tension);
        const bool refuse = tension == 63;
        support::ModelesCommeAuDemarrage();
        support::BoitesMessagesVues();
        QStringList vu;
        support::CreerDepuisLeDepart("BETA", "DELTA" + QString::number(tension), 5, "GAMMA");
        ASSERT_EQ(codeErreur, 0);
        frmDemarre* f = support::MontrerEtude();
        support::MenuPuisSuite(f->mnuOptionsReseau, [&](QWidget* w) { OptionsLien(w, tension, false); }, vu);
        support::MenuPuisSuite(
            f->mnuValeursReseau, [](QWidget* w) { ValeursLigne(w, true, {"15", "1,5", "6", "4,5", "18"}); }, vu);
        ASSERT_EQ(typeLigne, 3);
        ASSERT_EQ(positionProtection, 0);
        ASSERT_NEAR(zLigne, std::hypot(3, 12), 0.01); // each section's modulus as its box rounds it
        ASSERT_EQ(support::BoitesMessagesVues(), QStringList{}) << vu.join(" | ").toStdString();

        const QString message = QString::fromUtf8("intensité maximale transitée en A (Intensités Transit) : la zone "
                                                  "de transit de la ligne ne peut pas être calculée (5000)");
        vu.clear();
        bool vus = false;
        support::MenuPuisSuite(
            f->mnuOptionsReseau,
            [&](QWidget* w) {
                auto* o = qobject_cast<frmReseauOptions*>(w);
                ASSERT_NE(o, nullptr) << w->metaObject()->className();
                Cliquer(o->onglets[3].titre);
                // Left by Tab, then confirmed by "&OK" without leaving the box.
                Taper(o->txtita, "5000");
                QTest::keyClick(o->txtita, Qt::Key_Tab);
                QApplication::processEvents();
                EXPECT_EQ(support::BoitesMessagesVues(), refuse ? QStringList{message} : QStringList{});
                EXPECT_EQ(o->txtita->text(), refuse ? "1000" : "5000");
                Taper(o->txtita, "5000");
                Cliquer(o->Command1);
                QApplication::processEvents();
                EXPECT_EQ(support::BoitesMessagesVues(), refuse ? QStringList{message} : QStringList{});
                vus = true;
                if (!refuse) return;
                ASSERT_TRUE(EstChargee<frmReseauOptions>());
                EXPECT_EQ(o->txtita->text(), "1000");
                EXPECT_DOUBLE_EQ(ItA, 1000);
                Cliquer(o->Command2);
            },
            vu);
        EXPECT_TRUE(vus);
        EXPECT_FALSE(EstChargee<frmReseauOptions>());
        EXPECT_DOUBLE_EQ(ItA, refuse ? 1000 : 5000);
        EXPECT_EQ(vu.filter(" erreur"), QStringList{}) << vu.join(" | ").toStdString();
        EXPECT_EQ(support::BoitesMessagesVues().filter(" erreur"), QStringList{});
        donneesModifiees = 0;
        support::Changer(f);
    }
}

// A customer feeder's current does not reach the load area's traps: its area is one point, 1000 Vmin /
// I on the R axis, which any current above 0 gives. 5 000 A and 99 999 A on the 63 kV line of 30 km,
// 3 + j12 ohm, CT 1000/1 A, are taken, and the study computes its area with no error of its own.
TEST(ZoneTransitCourants, LeCourantDUnDepartClientDonneToujoursSaZone)
{
    for (const char* courant : {"5000", "99999"}) {
        SCOPED_TRACE(courant);
        support::ModelesCommeAuDemarrage();
        support::BoitesMessagesVues();
        QStringList vu;
        support::CreerDepuisLeDepart("LILLE", QString("CLIENT") + courant, 4);
        ASSERT_EQ(codeErreur, 0);
        frmDemarre* f = support::MontrerEtude();
        support::MenuPuisSuite(f->mnuOptionsReseau, [&](QWidget* w) { OptionsLien(w, 63, true, courant); }, vu);
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
        EXPECT_DOUBLE_EQ(itclient, std::stod(courant));
        support::MenuPuisSuite(
            f->mnuValeursReseau, [](QWidget* w) { ValeursLigne(w, false, {"30", "3", "12", "9", "36"}); }, vu);
        EXPECT_EQ(typeLiaison, 3);
        EXPECT_EQ(modeReport, 2);
        EXPECT_EQ(vu.filter(" erreur"), QStringList{}) << vu.join(" | ").toStdString();
        EXPECT_EQ(support::BoitesMessagesVues().filter(" erreur"), QStringList{});
        EXPECT_NEAR(pointsTransit[1].re, 1000 * 54 / std::sqrt(3.0) / std::stod(courant), 1e-9);
        EXPECT_NEAR(pointsTransit[1].im, 0, 1e-9);
        donneesModifiees = 0;
        support::Changer(f);
    }
}
