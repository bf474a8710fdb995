// The load currents of a three-ended line and of a customer feeder, typed in "Options Réseau..." of a
// study whose line is known: a current with which the load area of the study's own line cannot be
// computed is refused in words that name its box, one with which it computes is taken.
#include "data/etat.h"
#include "etude/etat_ligne.h"
#include "line/frmreseauoptions.h"
#include "line/frmreseauvaleurs.h"
#include "plateforme/fenetres.h"
#include "plateforme/format.h"
#include "plot/zonetransit.h"
#include "relays/commun/feuille.h"
#include "line/frmreportcharge.h"
#include "etude/etat.h"
#include "shell/frmdemarre.h"
#include "superposition/frmsuperposer.h"
#include "plot/etat.h"
#include "print/etat.h"
#include "print/frmdiagnostics.h"
#include "relays/pd3a/etat.h"
#include "relays/pds/etat.h"
#include <QLabel>
#include <QPushButton>
#include "support/etude.h"
#include "support/support.h"
#include "../data/outils.h"
#include <QApplication>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>
#include <gtest/gtest.h>

using namespace plateforme;
using support::Cliquer;
using support::CliquerOption;
using support::Taper;

namespace {

// "Options Réseau..." of a new link: interconnection or customer feeder, that voltage, CT 1000/1 A,
// each end's current as given (a three-ended line, 1000 A unless given) or the feeder's current given.
void OptionsLien(QWidget* w, int tension, bool client, const QString& courantClient = {},
                 const QStringList& extremites = {"1000", "1000", "1000"})
{
    auto* o = qobject_cast<frmReseauOptions*>(w);
    ASSERT_NE(o, nullptr) << w->metaObject()->className();
    // The dialog may open on another page (a link whose CT secondary is still to confirm): its
    // first page brought to the front as the user does.
    Cliquer(o->onglets[0].titre);
    // A three-ended line is an interconnection, its choice already made and not shown.
    QAbstractButton* liaison = client ? o->chkliaisonclient : o->chkinterconnexion;
    if (!liaison->isChecked()) CliquerOption(liaison);
    Cliquer(o->onglets[1].titre);
    CliquerOption(o->Option3d4[tension]);
    CliquerOption(o->Option3D1[10]);
    CliquerOption(o->Option3d2[1]);
    Cliquer(o->onglets[3].titre);
    if (client) {
        Taper(o->txtitclient, courantClient);
        QTest::keyClick(o->txtitclient, Qt::Key_Tab);
    } else {
        QWidget* const zones[] = {o->txtita, o->txtitb, o->txtitc};
        for (int i = 0; i < 3; ++i) Taper(zones[i], extremites[i]);
    }
    Cliquer(o->Command1);
}

// "Options Réseau..." of a new two-ended link before its line: an interconnection of that voltage,
// CT 1000/1 A (unless tension is 0: that page as it stands), the three-phase, single-phase and
// no-reclosing currents typed, then "&OK".
void IntensitesAvantLaLigne(QWidget* w, int tension, const QStringList& courants)
{
    auto* o = qobject_cast<frmReseauOptions*>(w);
    ASSERT_NE(o, nullptr) << w->metaObject()->className();
    if (tension != 0) {
        Cliquer(o->onglets[0].titre);
        if (!o->chkinterconnexion->isChecked()) CliquerOption(o->chkinterconnexion);
        Cliquer(o->onglets[1].titre);
        CliquerOption(o->Option3d4[tension]);
        CliquerOption(o->Option3D1[10]);
        CliquerOption(o->Option3d2[1]);
    }
    Cliquer(o->onglets[3].titre);
    plateforme::ZoneNumerique* const zones[] = {o->txtittri, o->txtitmono, o->txtitmax};
    for (int i = 0; i < 3; ++i) Taper(zones[i], courants[i]);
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

// "Options Réseau..." of the study shown on its "Intensités Transit" page to `saisir`, every box that
// follows noted in `vu` and gone on with.
void SurLesIntensites(frmDemarre* f, QStringList& vu, const std::function<void(frmReseauOptions*)>& saisir)
{
    support::MenuPuisSuite(
        f->mnuOptionsReseau,
        [&](QWidget* w) {
            auto* o = qobject_cast<frmReseauOptions*>(w);
            ASSERT_NE(o, nullptr) << w->metaObject()->className();
            Cliquer(o->onglets[3].titre);
            saisir(o);
        },
        vu);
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
        SurLesIntensites(f, vu, [&](frmReseauOptions* o) {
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
        });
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

namespace {

// The boxes the study shows from the main window's `action` on, each noted in `vu` with the
// messages said before it, and gone on with ("Continuer", "OK", the settings form's OK); the
// network options, shown to correct a current, handed to `corriger`.
void SuiteDesBoites(const std::function<void()>& action, const std::function<void(QWidget*)>& premiere,
                    QStringList& vu, const std::function<void(frmReseauOptions*)>& corriger)
{
    std::function<void(QWidget*)> suite = [&](QWidget* w) {
        for (const QString& b : support::BoitesMessagesVues()) vu << "message : " + b;
        vu << QString("boite : ") + w->metaObject()->className();
        support::AgirSurProchainModal(suite);
        if (auto* o = qobject_cast<frmReseauOptions*>(w)) {
            corriger(o);
            return;
        }
        if (auto* p = qobject_cast<FeuilleReglages*>(w)) {
            support::Cliquer(p->Command1);
            return;
        }
        EXPECT_TRUE(support::Continuer(w)) << w->metaObject()->className();
    };
    support::AgirSurProchainModal([&](QWidget* w) {
        for (const QString& b : support::BoitesMessagesVues()) vu << "message : " + b;
        support::AgirSurProchainModal(suite);
        premiere(w);
    });
    action();
    support::OublierReponses();
    for (const QString& b : support::BoitesMessagesVues()) vu << "message : " + b;
}

} // namespace

// A load current typed on a new 63 kV link before its line (30 km, 3 + j12 ohm, CT 1000/1 A): the
// three-phase 5 000 A gives an area with a coefficient of 1 but not with the 1,273 the load-transfer
// dialog computes; 5 100 A in the no-reclosing case gives none with any; 5 100 A single-phase raises
// the no-reclosing current to 5 100 A as well (never below the single-phase one). Said by its box's
// name once the values it needs are known (the three-phase one at the coefficient's "Continuer",
// the others before the coefficient is proposed), the line values stored; the network options then
// show that box, its text selected, and the 3 000 typed goes there, no other box changed: once
// confirmed, the study computes again and the next current without an area is said and corrected
// in its own box in turn, then the settings are computed with no bare error. Cancelled, the current
// stays as it was and nothing is computed from it; "Régler" then says it again.
TEST(ZoneTransitCourants, UnCourantTapeAvantLaLigneSeCorrigeDansSaCase)
{
    // A box refused in turn: its case, and whether it is said after the coefficient is proposed.
    struct Refus {
        int16_t mode;
        bool apresLeCoefficient;
    };
    struct Cas {
        int16_t mode;
        const char* courant;
        std::vector<Refus> refus;
        bool annuler;
    };
    const char* const noms[] = {"Admettant un cycle de réenclenchement triphasé",
                                "Admettant un cycle de réenclenchement monophasé", "Sans cycle de réenclenchement"};
    for (const Cas& c : {Cas{0, "5000", {{0, true}}, false}, Cas{2, "5100", {{2, false}}, false},
                         Cas{1, "5100", {{1, false}, {2, false}}, false}, Cas{0, "5000", {{0, true}}, true}}) {
        SCOPED_TRACE(std::to_string(c.mode) + (c.annuler ? " annule" : ""));
        support::ModelesCommeAuDemarrage();
        support::BoitesMessagesVues();
        QStringList vu;
        support::CreerDepuisLeDepart("OMEGA", QString("PSI%1%2").arg(c.mode).arg(c.annuler), 5);
        ASSERT_EQ(codeErreur, 0);
        frmDemarre* f = support::MontrerEtude();
        QStringList courants = {"400", "400", "400"};
        courants[c.mode] = c.courant;
        support::MenuPuisSuite(f->mnuOptionsReseau, [&](QWidget* w) { IntensitesAvantLaLigne(w, 63, courants); }, vu);
        // A three-phase or single-phase current above the no-reclosing one raises it, in words.
        const char* const releve[] = {"triphasé", "monophasé"};
        ASSERT_EQ(support::BoitesMessagesVues(),
                  c.mode == 2 ? QStringList{}
                              : QStringList{QString::fromUtf8("Sans cycle de réenclenchement (Intensités Transit) relevée à ") +
                                            c.courant + QString::fromUtf8(" (Admettant un cycle de réenclenchement ") +
                                            QString::fromUtf8(releve[c.mode]) + ")"});
        const double* const courant[] = {&Ittri, &Itmono, &Itmax};
        ASSERT_DOUBLE_EQ(*courant[c.mode], std::stod(c.courant));
        // What each box shows, as the options stored it (the no-reclosing current raised).
        QString attenduZones[3];
        for (int i = 0; i < 3; ++i) attenduZones[i] = plateforme::FormaterNombre(*courant[i], "###0");

        auto message = [&](int16_t mode) {
            return QString::fromUtf8(noms[mode]) +
                   QString::fromUtf8(" (Intensités Transit) : la zone de transit de la ligne ne peut pas être calculée (") +
                   c.courant + ")";
        };
        size_t corrections = 0;
        auto corriger = [&](frmReseauOptions* o) {
            ASSERT_LT(corrections, c.refus.size());
            const int16_t mode = c.refus[corrections++].mode;
            plateforme::ZoneNumerique* const zones[] = {o->txtittri, o->txtitmono, o->txtitmax};
            plateforme::ZoneNumerique* zone = zones[mode];
            EXPECT_TRUE(support::AttendreActivation(o));
            EXPECT_EQ(o->ongletCourant, 3);
            EXPECT_EQ(support::FocusHorsDeLaPage(o, o->fraOpt[3]), "");
            EXPECT_EQ(QApplication::focusWidget(), zone);
            EXPECT_EQ(zone->text(), c.courant);
            EXPECT_EQ(zone->selectedText(), zone->text());
            for (int i = 0; i < 3; ++i) EXPECT_EQ(zones[i]->text(), attenduZones[i]) << i;
            if (c.annuler) {
                Cliquer(o->Command2);
                return;
            }
            // Confirmed as it stands, it is refused at "&OK" in the same words, the focus kept.
            Cliquer(o->Command1);
            EXPECT_EQ(support::BoitesMessagesVues(), QStringList{message(mode)});
            EXPECT_EQ(QApplication::focusWidget(), zone);
            QTest::keyClicks(support::Focalise(), "3000");
            attenduZones[mode] = "3000";
            for (int i = 0; i < 3; ++i) EXPECT_EQ(zones[i]->text(), attenduZones[i]) << i;
            Cliquer(o->Command1);
        };
        SuiteDesBoites(
            [&] { f->mnuValeursReseau->trigger(); },
            [](QWidget* w) { ValeursLigne(w, false, {"30", "3", "12", "9", "36"}); }, vu, corriger);
        EXPECT_EQ(corrections, c.annuler ? 1 : c.refus.size()) << vu.join(" | ").toStdString();
        // The line values stored whatever the current.
        EXPECT_DOUBLE_EQ(Longueur[1], 30);
        EXPECT_DOUBLE_EQ(RL[1], 3);
        EXPECT_DOUBLE_EQ(XL[1], 12);
        EXPECT_EQ(vu.filter(" erreur"), QStringList{}) << vu.join(" | ").toStdString();
        QStringList attendu;
        for (const Refus& r : c.refus) {
            attendu << "boite : frmValeurs";
            if (r.apresLeCoefficient) attendu << "boite : frmReportCharge";
            attendu << "message : " + message(r.mode) << "boite : frmReseauOptions";
            if (c.annuler) break;
        }
        if (!c.annuler) attendu << "boite : frmValeurs" << "boite : frmReportCharge" << "boite : frmPXLC";
        EXPECT_EQ(vu, attendu) << vu.join(" | ").toStdString();
        // Each correction in its own box, every other current as typed.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(plateforme::FormaterNombre(*courant[i], "###0"), attenduZones[i]) << i;
        EXPECT_EQ(reglageTrace, c.annuler ? 0 : -1);
        const QString message0 = message(c.refus[0].mode);
        if (c.annuler) {
            // Nothing computed from the area; asked again at the next computation.
            vu.clear();
            SuiteDesBoites([&] { Cliquer(f->cmdextra); }, [&](QWidget* w) {
                vu << QString("boite : ") + w->metaObject()->className();
                if (auto* o = qobject_cast<frmReseauOptions*>(w)) Cliquer(o->Command2);
            }, vu, corriger);
            EXPECT_EQ(vu, (QStringList{"message : " + message0, "boite : frmReseauOptions"})) << vu.join(" | ").toStdString();
        }
        donneesModifiees = 0;
        support::Changer(f);
    }
}

// The same current stored (another program's, or kept by a cancel): a study saved with 400 A, its
// three-phase current made 5 100 A in the base. Reopened from the start window, it says the same
// words, with no bare error and no settings computed from the area; its stored settings drawn.
TEST(ZoneTransitCourants, UnCourantEnregistreSansZoneDeTransitEstDitALOuverture)
{
    support::ModelesCommeAuDemarrage();
    const support::Lien l{"OMEGA", "RHO", 63, 10, "30", "35", "400", "400", "400", "30", "3", "12", "9", "36"};
    support::Etudier(5, l);
    ASSERT_TRUE(verif::Executer("UPDATE Ligne SET Ittri = 5100"));
    const int32_t reglage = idReglage;
    const QStringList stockee = support::LignesTR(reglage);
    const QString ligne = verif::Valeur("SELECT group_concat(XAM || ' ' || XL0 || ' ' || CRt || ' ' || n1) FROM Ligne").toString();
    ASSERT_FALSE(stockee.isEmpty());
    support::BoitesMessagesVues();
    support::OuvrirDepuisLeDepart("OMEGA", "RHO", nomsProtections[5]);
    ASSERT_EQ(codeErreur, 0);
    frmDemarre* f = support::MontrerEtude();
    const QStringList vus = support::BoitesMessagesVues();
    EXPECT_EQ(vus, QStringList{QString::fromUtf8("Admettant un cycle de réenclenchement triphasé (Intensités Transit) : la "
                                                 "zone de transit de la ligne ne peut pas être calculée (5100)")})
        << vus.join(" | ").toStdString();
    EXPECT_DOUBLE_EQ(Ittri, 5100);
    // Its stored settings read and drawn.
    EXPECT_EQ(reglageTrace, -1);
    // Saved as it stands, the stored settings and line stay as they were.
    support::RepondreAuProchainModal("OK");
    support::Cliquer(f->cmdsave);
    support::OublierReponses();
    support::BoitesMessagesVues();
    EXPECT_EQ(support::LignesTR(reglage), stockee);
    EXPECT_EQ(verif::Valeur("SELECT group_concat(XAM || ' ' || XL0 || ' ' || CRt || ' ' || n1) FROM Ligne").toString(), ligne);
    EXPECT_DOUBLE_EQ(verif::Valeur("SELECT Ittri FROM Ligne").toDouble(), 5100);
    // Corrected by the menu, the study computes again with no word of it, and "Régler" opens the form.
    QStringList vu;
    SurLesIntensites(f, vu, [](frmReseauOptions* o) {
        Taper(o->txtittri, "400");
        Cliquer(o->Command1);
    });
    vu << support::BoitesMessagesVues();
    EXPECT_EQ(vu.filter("boite : frmPXLC"), QStringList{"boite : frmPXLC"}) << vu.join(" | ").toStdString();
    EXPECT_EQ(vu.filter("message"), QStringList{}) << vu.join(" | ").toStdString();
    EXPECT_DOUBLE_EQ(Ittri, 400);
    vu.clear();
    support::Regler(f, vu, false);
    EXPECT_EQ(vu, QStringList{"forme frmPXLC"}) << vu.join(" | ").toStdString();
    EXPECT_EQ(reglageTrace, -1);
    donneesModifiees = 0;
    support::Changer(f);
}

// Two links of one substation saved with 400 A, RHO's three-phase current then made 5 100 A in the
// base, superposed in either order: RHO's poste says the words, after its name, at the opening and at
// each of its buttons, with no form and no bare error; the other poste's form opens and computes as its study
// does, whichever poste was loaded last.
TEST(ZoneTransitCourants, UnPosteSuperposeSansZoneDeTransitLeDitEtLAutreSeRegle)
{
    const QString message = QString::fromUtf8("Admettant un cycle de réenclenchement triphasé (Intensités Transit) : la "
                                              "zone de transit de la ligne ne peut pas être calculée (5100)");
    for (int16_t posteRho : {1, 2}) {
        SCOPED_TRACE(posteRho);
        support::ModelesCommeAuDemarrage();
        const support::Lien rho{"OMEGA", "RHO", 63, 10, "30", "35", "400", "400", "400", "30", "3", "12", "9", "36"};
        const support::Lien sigma{"OMEGA", "SIGMA", 63, 10, "30", "35", "400", "400", "400", "30", "3", "12", "9", "36"};
        support::Etudier(5, rho);
        const int32_t ligneRho = idLigne;
        support::Etudier(5, sigma);
        ASSERT_TRUE(verif::Executer("UPDATE Ligne SET Ittri = 5100 WHERE id = ?", {ligneRho}));
        support::BoitesMessagesVues();
        const support::Lien& l1 = posteRho == 1 ? rho : sigma;
        const support::Lien& l2 = posteRho == 1 ? sigma : rho;
        frmsuperposer* s = support::SuperposerDepuisLeDepart(l1.poste, l1.depart, nomsProtections[5], l2.poste,
                                                              l2.depart, nomsProtections[5]);
        ASSERT_NE(s, nullptr);
        const QString poste = QString("Poste %1 : ").arg(posteRho);
        EXPECT_EQ(support::BoitesMessagesVues().join(" | ").toStdString(), (poste + message).toStdString());
        ASSERT_TRUE(s->posteCharge[1] && s->posteCharge[2]);
        const bool rhoUn = posteRho == 1;
        for (QPushButton* b : {s->cmdregposte1, s->cmdretour1, s->cmdregposte2, s->cmdretour2}) {
            const bool deRho = (b == s->cmdregposte1 || b == s->cmdretour1) == rhoUn;
            QStringList vu;
            support::ReglerPar(b, vu);
            vu << support::BoitesMessagesVues();
            if (deRho) EXPECT_EQ(vu.join(" | ").toStdString(), ("message : " + poste + message).toStdString());
            else {
                EXPECT_EQ(vu.filter("forme "), QStringList{"forme frmPXLC"}) << vu.join(" | ").toStdString();
                EXPECT_EQ(vu.filter(" erreur"), QStringList{}) << vu.join(" | ").toStdString();
            }
        }
        s->posteModifie = {};
        donneesModifiees = 0;
        plateforme::Decharger<frmsuperposer>();
        modeSuperposition = 0;
    }
}

// The same on BETA - DELTA - GAMMA (63 kV, CT 1000/1 A, each section 15 km of 1,5 + j6 ohm, the relay
// at end A): 5 000 A typed at end A before the line, 1 000 A at the others. At the line values' OK
// the path's current is said by its box's name, the line values stored, and the network options
// show that box; 1 000 A typed there, the study computes its settings with no bare error.
TEST(ZoneTransitCourants, UnCourantDExtremiteTapeAvantLaLigneSeCorrigeDansSaCase)
{
    support::ModelesCommeAuDemarrage();
    support::BoitesMessagesVues();
    QStringList vu;
    support::CreerDepuisLeDepart("BETA", "DELTA", 5, "GAMMA");
    ASSERT_EQ(codeErreur, 0);
    frmDemarre* f = support::MontrerEtude();
    support::MenuPuisSuite(
        f->mnuOptionsReseau, [&](QWidget* w) { OptionsLien(w, 63, false, {}, {"5000", "1000", "1000"}); }, vu);
    ASSERT_EQ(support::BoitesMessagesVues(), QStringList{});
    ASSERT_DOUBLE_EQ(ItA, 5000);

    const QString message = QString::fromUtf8("intensité maximale transitée en A (Intensités Transit) : la zone de "
                                              "transit de la ligne ne peut pas être calculée (5000)");
    int corrections = 0;
    auto corriger = [&](frmReseauOptions* o) {
        ++corrections;
        EXPECT_TRUE(support::AttendreActivation(o));
        EXPECT_EQ(o->ongletCourant, 3);
        EXPECT_EQ(QApplication::focusWidget(), o->txtita);
        EXPECT_EQ(o->txtita->text(), "5000");
        EXPECT_EQ(o->txtita->selectedText(), "5000");
        // Confirmed as it stands, refused in the same words; corrected, it goes on.
        Cliquer(o->Command1);
        EXPECT_EQ(support::BoitesMessagesVues(), QStringList{message});
        EXPECT_EQ(QApplication::focusWidget(), o->txtita);
        QTest::keyClicks(support::Focalise(), "1000");
        Cliquer(o->Command1);
    };
    vu.clear();
    SuiteDesBoites(
        [&] { f->mnuValeursReseau->trigger(); },
        [](QWidget* w) { ValeursLigne(w, true, {"15", "1,5", "6", "4,5", "18"}); }, vu, corriger);
    EXPECT_EQ(corrections, 1) << vu.join(" | ").toStdString();
    for (int i = 1; i <= 3; ++i) {
        EXPECT_DOUBLE_EQ(Longueur[i], 15) << i;
        EXPECT_DOUBLE_EQ(RL[i], 1.5) << i;
        EXPECT_DOUBLE_EQ(XL[i], 6) << i;
    }
    EXPECT_EQ(vu.filter(" erreur"), QStringList{}) << vu.join(" | ").toStdString();
    const QStringList attendu = {"boite : frmvaleurtroisbouts", "message : " + message, "boite : frmReseauOptions",
                                 "boite : frmvaleurtroisbouts", "boite : frmReportCharge", "boite : frmPXLC"};
    EXPECT_EQ(vu, attendu) << vu.join(" | ").toStdString();
    EXPECT_DOUBLE_EQ(ItA, 1000);
    EXPECT_EQ(reglageTrace, -1);
    donneesModifiees = 0;
    support::Changer(f);
}

// A current judged with the network the options are confirmed with. 5 100 A without reclosing on the
// 63 kV line of 30 km, 3 + j12 ohm has no load area (Vmin 54 kV), on the same line at 225 kV
// (Vmin 200 kV) it has one. Typed before the line on a 63 kV link, the options shown on its box:
// 225 kV chosen there, "&OK" takes it and the study computes its settings. From the menu of a
// 225 kV study with that line: 63 kV chosen and 5 100 A typed, "&OK" refuses it by its box's name,
// nothing stored.
TEST(ZoneTransitCourants, LaCorrectionEstJugeeAvecLeReseauQuElleConfirme)
{
    const QString message = QString::fromUtf8("Sans cycle de réenclenchement (Intensités Transit) : la zone de "
                                              "transit de la ligne ne peut pas être calculée (5100)");
    for (const int tension : {63, 225}) {
        SCOPED_TRACE(tension);
        const bool corrigee = tension == 63; // 225 kV chosen in the correction, else 63 kV from the menu
        support::ModelesCommeAuDemarrage();
        support::BoitesMessagesVues();
        QStringList vu;
        support::CreerDepuisLeDepart("OMEGA", QString("TAU%1").arg(tension), 5);
        ASSERT_EQ(codeErreur, 0);
        frmDemarre* f = support::MontrerEtude();
        const QStringList courants = {"400", "400", corrigee ? "5100" : "400"};
        support::MenuPuisSuite(f->mnuOptionsReseau, [&](QWidget* w) { IntensitesAvantLaLigne(w, tension, courants); }, vu);
        ASSERT_EQ(support::BoitesMessagesVues(), QStringList{});
        int corrections = 0;
        auto corriger = [&](frmReseauOptions* o) {
            ++corrections;
            EXPECT_TRUE(support::AttendreActivation(o));
            EXPECT_EQ(QApplication::focusWidget(), o->txtitmax);
            Cliquer(o->onglets[1].titre);
            CliquerOption(o->Option3d4[225]);
            Cliquer(o->Command1);
            if (!EstChargee<frmReseauOptions>()) return;
            ADD_FAILURE() << "refusée : " << support::BoitesMessagesVues().join(" | ").toStdString();
            Cliquer(o->Command2);
        };
        vu.clear();
        SuiteDesBoites(
            [&] { f->mnuValeursReseau->trigger(); },
            [](QWidget* w) { ValeursLigne(w, false, {"30", "3", "12", "9", "36"}); }, vu, corriger);
        EXPECT_EQ(vu.filter(" erreur"), QStringList{}) << vu.join(" | ").toStdString();
        EXPECT_EQ(corrections, corrigee ? 1 : 0) << vu.join(" | ").toStdString();
        QStringList attendu;
        if (corrigee) attendu << "boite : frmValeurs" << "message : " + message << "boite : frmReseauOptions";
        attendu << "boite : frmValeurs" << "boite : frmReportCharge" << "boite : frmPXLC";
        EXPECT_EQ(vu, attendu) << vu.join(" | ").toStdString();
        EXPECT_EQ(tensionPrimaire, 225);
        EXPECT_EQ(reglageTrace, -1);
        if (!corrigee) {
            vu.clear();
            bool vus = false;
            SurLesIntensites(f, vu, [&](frmReseauOptions* o) {
                Cliquer(o->onglets[1].titre);
                CliquerOption(o->Option3d4[63]);
                Cliquer(o->onglets[3].titre);
                Taper(o->txtitmax, "5100");
                Cliquer(o->Command1);
                EXPECT_EQ(support::BoitesMessagesVues(), QStringList{message});
                vus = true;
                ASSERT_TRUE(EstChargee<frmReseauOptions>());
                EXPECT_EQ(o->ongletCourant, 3);
                EXPECT_EQ(QApplication::focusWidget(), o->txtitmax);
                Cliquer(o->Command2);
            });
            EXPECT_TRUE(vus);
            EXPECT_EQ(tensionPrimaire, 225);
            EXPECT_DOUBLE_EQ(Itmax, 400);
        }
        EXPECT_EQ(support::BoitesMessagesVues().filter(" erreur"), QStringList{});
        donneesModifiees = 0;
        support::Changer(f);
    }
}

// "Options Réseau..." of a new link, before its line: a no-reclosing current below the three-phase
// or the single-phase one is raised to it at "&OK", and said in words naming both boxes; one at
// least as high is stored as typed, with no word.
TEST(ZoneTransitCourants, UnCourantReleveParLesOptionsEstDit)
{
    struct Cas {
        QStringList courants; // three-phase, single-phase, no reclosing
        double maximal;
        const char* message;
    };
    const Cas cas[] = {
        {{"400", "5000", "450"}, 5000,
         "Sans cycle de réenclenchement (Intensités Transit) relevée à 5000 (Admettant un cycle de réenclenchement monophasé)"},
        {{"5000", "400", "450"}, 5000,
         "Sans cycle de réenclenchement (Intensités Transit) relevée à 5000 (Admettant un cycle de réenclenchement triphasé)"},
        {{"400", "400", "450"}, 450, nullptr},
    };
    int n = 0;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.courants.join(" / ").toStdString());
        support::ModelesCommeAuDemarrage();
        support::BoitesMessagesVues();
        QStringList vu;
        support::CreerDepuisLeDepart("PIERREL", QString("QUINSAC%1").arg(++n), 5);
        ASSERT_EQ(codeErreur, 0);
        frmDemarre* f = support::MontrerEtude();
        support::MenuPuisSuite(f->mnuOptionsReseau, [&](QWidget* w) { IntensitesAvantLaLigne(w, 0, c.courants); }, vu);
        EXPECT_EQ(support::BoitesMessagesVues(),
                  c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{});
        EXPECT_FALSE(EstChargee<frmReseauOptions>());
        EXPECT_DOUBLE_EQ(Itmax, c.maximal);
        EXPECT_DOUBLE_EQ(Ittri, c.courants[0].toDouble());
        EXPECT_DOUBLE_EQ(Itmono, c.courants[1].toDouble());
        donneesModifiees = 0;
        support::Changer(f);
    }
}

// The study of the test below, whose load area leaves the fault resistance no room: that is said
// once per computation that gives it. Once at the proposal through the network dialogs; once more
// at "Régler" in "Retour", which proposes again; the page changes by clicks on their tabs (back to
// the first page, which computes every page again, included) and OK, which compute again from the
// same values, say nothing more.
TEST(ZoneTransitCourants, UneResistanceSansPlaceEstDiteUneFoisParCalcul)
{
    const QString sansPlace = QString::fromUtf8(
        " : la zone de transit de la ligne ne laisse aucune place à la résistance de défaut, proposée nulle (5000)");
    // Each lack of room said, by the box of the current that leaves none (the PDS says each case's),
    // and how many times the one said most often is.
    const auto compter = [&](const QStringList& l) {
        QStringList dits = l.filter(sansPlace);
        for (QString& d : dits) d.remove(QStringLiteral("dit en ouvrant : "));
        qsizetype plus = 0;
        for (const QString& d : dits) plus = std::max(plus, dits.count(d));
        return plus;
    };
    for (const int16_t type : {3, 4}) {
        SCOPED_TRACE(type);
        support::ModelesCommeAuDemarrage();
        support::BoitesMessagesVues();
        QStringList vu;
        const support::Lien l{"PIERREL", type == 3 ? "QUINSAC" : "DAVEZE", 63, 5, "30", "35", "500", "5000", "450",
                              "30", "3", "12", "9", "36"};
        frmDemarre* f = support::EntrerLien(type, l, vu);
        ASSERT_NE(f, nullptr);
        vu << support::BoitesMessagesVues();
        EXPECT_EQ(compter(vu), 1) << vu.join(" | ").toStdString();

        QStringList regler, pages;
        support::Regler(f, regler, true, [&](FeuilleReglages* w) {
            const int n = int(w->bandeOnglets->TitreOnglet.size());
            for (int page = 1; page < n; ++page) support::Cliquer(w->bandeOnglets->TitreOnglet[page]);
            // Back to the first page, which asks before it computes every page again.
            support::RepondreAuProchainModal("&Continuer");
            support::Cliquer(w->bandeOnglets->TitreOnglet[0]);
            EXPECT_TRUE(support::ReponsesEpuisees());
            support::OublierReponses();
            pages = support::BoitesMessagesVues();
        });
        EXPECT_EQ(compter(regler), 1) << regler.join(" | ").toStdString();
        EXPECT_EQ(compter(regler.filter("dit en ouvrant : ")), 1) << regler.join(" | ").toStdString();
        EXPECT_EQ(compter(pages), 0) << pages.join(" | ").toStdString();
        EXPECT_EQ(type == 3 ? reglagesPD3A.resistanceRegleeBT : reglagesPDS.resistanceDesireeBT, 0);
        support::BoitesMessagesVues();
        donneesModifiees = 0;
        support::Changer(f);
    }
}

// A proposal whose load area leaves the fault resistance no room: a PD3A and a PDS on a 63 kV line
// of 30 km, 3 + j12 ohm, CT 500/1 A, 500 / 5 000 / 450 A typed before the line (the no-reclosing
// current raised to 5 000 A, in words). The proposal says which current leaves no room, by its
// box's name, and proposes a resistance of 0; the diagnostics window and page 1 of the print list
// the resistance set to 0.
TEST(ZoneTransitCourants, UneResistanceSansPlaceEstDiteEtDiagnostiquee)
{
    const QString releve = QString::fromUtf8(
        "Sans cycle de réenclenchement (Intensités Transit) relevée à 5000 (Admettant un cycle de réenclenchement monophasé)");
    const QString diagnostic = QString::fromUtf8("La résistance de défaut réglée est nulle");
    for (const int16_t type : {3, 4}) {
        SCOPED_TRACE(type);
        support::ModelesCommeAuDemarrage();
        support::BoitesMessagesVues();
        QStringList vu;
        const support::Lien l{"PIERREL", type == 3 ? "QUINSAC" : "DAVEZE", 63, 5, "30", "35", "500", "5000", "450",
                              "30", "3", "12", "9", "36"};
        frmDemarre* f = support::EntrerLien(type, l, vu);
        ASSERT_NE(f, nullptr);
        const QStringList messages = support::BoitesMessagesVues();
        EXPECT_EQ(vu.filter(" erreur"), QStringList{}) << vu.join(" | ").toStdString();
        EXPECT_EQ(messages.filter(" erreur"), QStringList{}) << messages.join(" | ").toStdString();
        EXPECT_TRUE(messages.contains(releve)) << messages.join(" | ").toStdString();
        const QStringList sansPlace = messages.filter(QString::fromUtf8(
            " : la zone de transit de la ligne ne laisse aucune place à la résistance de défaut, proposée nulle (5000)"));
        ASSERT_FALSE(sansPlace.isEmpty()) << messages.join(" | ").toStdString();
        EXPECT_TRUE(sansPlace[0].startsWith(QString::fromUtf8("Admettant un cycle de réenclenchement monophasé (Intensités Transit)")) ||
                    sansPlace[0].startsWith(QString::fromUtf8("Sans cycle de réenclenchement (Intensités Transit)")))
            << sansPlace[0].toStdString();
        EXPECT_EQ(type == 3 ? reglagesPD3A.resistanceRegleeBT : reglagesPDS.resistanceDesireeBT, 0);

        QStringList textes;
        support::AgirSurProchainModal([&](QWidget* w) {
            auto* d = qobject_cast<frmDiagnostics*>(w);
            ASSERT_NE(d, nullptr) << w->metaObject()->className();
            for (QLabel* e : d->Panel3D1[type]->findChildren<QLabel*>())
                if (e->isVisibleTo(d)) textes << e->text();
            Cliquer(d->Command1);
        });
        Cliquer(f->cmdDiagnostics);
        EXPECT_TRUE(support::ReponsesEpuisees());
        EXPECT_FALSE(textes.filter(diagnostic).isEmpty()) << textes.join(" | ").toStdString();
        EXPECT_FALSE(textes.contains(QString::fromUtf8("Aucune non conformité avec le guide de réglage")));
        const QString imprime = support::ImprimerParLeBouton(f).split('\f').value(0).simplified();
        EXPECT_TRUE(imprime.contains("La resistance de defaut reglee est nulle")) << imprime.toStdString();
        support::BoitesMessagesVues();
        donneesModifiees = 0;
        support::Changer(f);
    }
}
