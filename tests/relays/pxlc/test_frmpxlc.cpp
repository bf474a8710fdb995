/*
 * Drives the PXLC settings form as a user would: it loads the form from global settings, clicks
 * tabs and boxes, types values, then compares the boxes with reglagesPXLC. With reglerTout at -1
 * the form opens on a proposal; at 0 it starts from the desired values already in the record and
 * derives the wheels again. Leaving a box or a page is what validates an entry and reruns the
 * calculations. Modal boxes are answered from a queue filled beforehand, and the messages seen are
 * collected in a list that reading empties. The last tests concern captions, unsupported link
 * types and agreement between BT boxes and HT labels.
 */
#include "data/etat.h"
#include "etude/etat_ligne.h"
#include "plateforme/fenetres.h"
#include "plateforme/vb.h"
#include "print/etat.h"
#include "relays/pxlc/calculs_pxlc.h"
#include "relays/pxlc/etat.h"
#include "relays/pxlc/frmpxlc.h"
#include "etude/etat.h"
#include "saisie/saisie.h"
#include "support/support.h"
#include <QApplication>
#include <QLabel>
#include <algorithm>
#include <QTest>
#include <gtest/gtest.h>

using plateforme::Charger;
using plateforme::EstChargee;

namespace {

// Common starting point: a ratio of 10, so each HT value is ten times its BT value, a 1 A
// secondary and recalculation mode on. Tests that start from stored settings must set reglerTout
// to 0 before opening the form.
class FormulairePXLC : public ::testing::Test {
protected:
    void SetUp() override
    {
        reglagesPXLC = {};
        calculPXLC = {};
        drapeauxDiagnostic = {};
        rapportImpedance = 10;
        courantSecondaireTC = 1;
        phiLigne = vb::DegresEnRadians(75);
        koLigne = 0.66;
        xLigne = 20;
        zLigne = 20.7;
        Xprim1 = 20;
        Xprim2 = 50;
        Xprim3 = 60;
        typeLiaison = 4; // no load area of its own: the clearance below stays
        ligneLongue = 0;
        xTransfoAval = xTransfoAmont = 200;
        X1PB = 10;
        modeSuperposition = 0;
        codeErreur = 0;
        reglerTout = -1;
        // All three limits are equal, so whichever one governs, the proposed X4 is 120 / 10 = 12
        // ohm BT.
        calculPXLC.x4LimiteTriphase = calculPXLC.x4LimiteMaximal = calculPXLC.x4LimiteMonophase = 120;
    }
    void TearDown() override
    {
        // The form outlives the test that opened it, and OK only hides it; left loaded, it would
        // pass its boxes on to the next test. The answer queue and the message list are emptied
        // for the same reason.
        if (EstChargee<frmPXLC>()) plateforme::Decharger<frmPXLC>();
        QApplication::processEvents();
        support::OublierReponses();
        support::BoitesMessagesVues();
    }
    // Loads the form without showing it and drops the messages raised by the load, so that later
    // checks see only their own. A test that wants the load's messages must call Charger directly.
    frmPXLC* Ouvrir()
    {
        frmPXLC* f = Charger<frmPXLC>();
        support::BoitesMessagesVues();
        return f;
    }
    // Selecting everything makes the typed text replace the old one. The value is validated only
    // when focus moves on to `suivant`, so both boxes must be on the page being shown.
    static void Taper(plateforme::ZoneNumerique* z, const QString& texte, QWidget* suivant)
    {
        support::AttendreActivation(z);
        z->setFocus();
        QApplication::processEvents();
        z->selectAll();
        support::TaperALaSuite(texte, z);
        suivant->setFocus();
        QApplication::processEvents();
    }
};

} // namespace

TEST_F(FormulairePXLC, PropositionALOuverture)
{
    frmPXLC* f = Ouvrir();
    const auto& r = reglagesPXLC;
    EXPECT_EQ(f->windowTitle(), QStringLiteral("MORVELINE [") + nomPoste + "]");
    EXPECT_EQ(f->ongletCourant, 0);
    EXPECT_EQ(r.coefficientK5, 1);
    EXPECT_EQ(r.teleactionAcceleration, 0);
    EXPECT_TRUE(f->chkVerrouillage->isChecked());
    EXPECT_EQ(f->txtX4_bt->text(), QStringLiteral("12,00"));
    // 500 / 12 = 41.67 is cut to 41, and the wheel then gives 500 / 42 = 11.90, just under the 12
    // desired.
    EXPECT_EQ(f->txtN4->text(), QStringLiteral("41"));
    EXPECT_EQ(f->txtX4reg_BT->text(), QStringLiteral("11,9"));
    EXPECT_EQ(f->txta1->text(), QStringLiteral("5"));
    EXPECT_EQ(f->txtN1->text(), QStringLiteral("50"));
    // From the two wheels above: 20 x 5 / (50 + 1) = 1.96.
    EXPECT_EQ(f->txtX1reg_BT->text(), QStringLiteral("1,96"));
    // The proposed ir of 0.2 A keeps its tenths through its box.
    EXPECT_EQ(f->txtir->text(), QStringLiteral("0,2"));
    EXPECT_NEAR(r.irDesire, 0.2, 1e-6);
    EXPECT_EQ(f->txtPir->text(), QStringLiteral("1"));
    EXPECT_EQ(f->txtko->text(), QStringLiteral("0,700"));
    EXPECT_EQ(f->txtPTETA->text(), QStringLiteral("4"));
    // The wheel moves in steps, so a line at 75 degrees ends up set at 76.
    EXPECT_EQ(f->txtTETA_regle->text(), QStringLiteral("76"));
    // The chain ran to its end: the PSEL page and the checks.
    EXPECT_EQ(f->txtpselxavaldesbt->text(), QStringLiteral("6,00"));
    // A new relay: the PSEL 3002 option is off.
    EXPECT_TRUE(f->chkpsel[1]->isChecked());
    EXPECT_EQ(r.pselTracee, 0);
    // Every check passes: the shown form carries no warning.
    f->show();
    QApplication::processEvents();
    // A child of a hidden form is never visible, so this check means something only because the
    // form was shown first.
    EXPECT_FALSE(f->erreur->isVisible());
}

TEST_F(FormulairePXLC, LaCaseTeleactionResteCocheeEnModeRetour)
{
    frmPXLC* f = Ouvrir();
    f->show();
    QApplication::processEvents();
    f->ChangerOnglet(2);
    // The click lands 5 pixels from the left edge, on the tick itself, rather than at the centre
    // of a widget that may be wider than its caption.
    support::Cliquer(f->chkTeleaction, Qt::NoModifier, QPoint(5, f->chkTeleaction->height() / 2));
    EXPECT_EQ(reglagesPXLC.teleactionPresente, -1);
    EXPECT_TRUE(f->frmTeleaction->isVisible());
    support::Cliquer(f->chkAcceleration, Qt::NoModifier, QPoint(5, f->chkAcceleration->height() / 2));
    EXPECT_EQ(reglagesPXLC.teleactionAcceleration, -1);
    EXPECT_EQ(f->txtQLDS6->text(), QStringLiteral("4"));
    // Leaving the page runs the chain again; the tick stands, up to OK.
    support::Cliquer(f->TitreOnglet[3]);
    // Moving right raises no question even in recalculation mode, so no answer is queued.
    EXPECT_EQ(f->ongletCourant, 3);
    EXPECT_EQ(reglagesPXLC.teleactionPresente, -1);
    support::Cliquer(f->Command1);
    EXPECT_EQ(reglagesPXLC.teleactionPresente, -1);
    EXPECT_TRUE(f->chkTeleaction->isChecked());
    EXPECT_FALSE(f->isVisible()); // OK hides the form, never unloads it
    EXPECT_TRUE(EstChargee<frmPXLC>());
}

TEST_F(FormulairePXLC, SaisiesAuClavierEtQuestionDesOnglets)
{
    // Recalculation is off so that the values placed below are kept instead of being replaced by a
    // proposal.
    reglerTout = 0;
    auto& r = reglagesPXLC;
    courantSecondaireTC = 5;
    r.coefficientK5 = 0.5;
    r.reactancesZones[1].desireeBT = 2;
    r.reactancesZones[2].desireeBT = 3;
    r.reactancesZones[4].desireeBT = 10;
    // The stored settings keep no wheel: they are derived again when the form loads.
    r.irDesire = 2;
    r.koReglage = 0.66;
    r.angleCaracteristique = 70;
    frmPXLC* f = Ouvrir();
    f->show();
    QApplication::processEvents();
    // 2 A on a 5 A secondary is 0.4 In and gives position 2, where 0.2 A on 1 A gave position 1 in
    // the proposal test.
    EXPECT_EQ(f->txtPir->text(), QStringLiteral("2"));
    EXPECT_EQ(f->txtPko->text(), QStringLiteral("7"));
    EXPECT_EQ(f->txtPTETA->text(), QStringLiteral("6"));
    // The 70 degrees desired fall between two positions; position 6 is worth 69.
    EXPECT_EQ(r.tetaRegle, 69);

    Taper(f->txtX2_bt, "3,3", f->txtX4_bt);
    EXPECT_EQ(f->txtN2->text(), QStringLiteral("29"));
    // The value set can lie above the one typed: 3,3 comes back as 3,33.
    EXPECT_EQ(f->txtX2reg_BT->text(), QStringLiteral("3,33"));
    Taper(f->txtpk5, "0,3", f->txtX1_bt);
    // 0,3 is not kept: the record and the box both hold 0,5 once focus has left.
    EXPECT_EQ(r.coefficientK5, 0.5);
    EXPECT_EQ(f->txtk5->text(), QStringLiteral("3"));
    EXPECT_EQ(f->txtpk5->text(), QStringLiteral("0,5"));
    // The ir and delta boxes are on this page, which must be showing before they can take the
    // focus.
    support::Cliquer(f->TitreOnglet[1]);
    Taper(f->txtir, "0,2", f->txtko);
    EXPECT_NEAR(r.irDesire, 0.2, 1e-12);
    // The same 0.2 A is only 0.04 In on a 5 A secondary, hence position 0; the desired value
    // itself stays as typed.
    EXPECT_EQ(f->txtPir->text(), QStringLiteral("0"));
    Taper(f->txtdelta, "0,3", f->txtko);
    EXPECT_EQ(f->txtdelta->text(), QStringLiteral("0,2"));
    EXPECT_EQ(r.deltaAntipompage, 0.2);
    support::Cliquer(f->TitreOnglet[3]);
    // The corrections of pk5 and delta are silent, unlike that of the delay below. Reading the
    // list also empties it, so the next check starts afresh.
    EXPECT_TRUE(support::BoitesMessagesVues().isEmpty());
    // Beyond its wheels' last position the delay is brought back to it, shown and said.
    Taper(f->txttdes[1], "497", f->txttdes[2]);
    // Position 99 at 5 per step gives 495, the most these wheels can reach.
    EXPECT_EQ(r.t1Desire, 495);
    EXPECT_EQ(f->txtPT[1]->text(), QStringLiteral("99"));
    EXPECT_EQ(f->txttdes[1]->text(), QStringLiteral("495"));
    EXPECT_EQ(support::BoitesMessagesVues(),
              QStringList{QString::fromUtf8("Temporisation de premier stade : valeur ramenée à 495 (497)")});
    // Outside recalculate-all mode going left asks nothing; leaving the page shows the warning of
    // a first-stage time without teleaction.
    support::Cliquer(f->TitreOnglet[0]);
    EXPECT_EQ(f->ongletCourant, 0);
    EXPECT_TRUE(f->erreur->isVisible());
    // The warning is shown on the form itself, in `erreur`, and opens no message box.
    EXPECT_TRUE(support::BoitesMessagesVues().isEmpty());

    // After the recalculation button, going left asks; "&Annuler" keeps the page.
    support::Cliquer(f->TitreOnglet[1]);
    // This button puts the form back into recalculation mode, which is what makes the move to the
    // left further down ask its question.
    support::Cliquer(f->Command2);
    EXPECT_EQ(reglerTout, -1);
    support::Cliquer(f->TitreOnglet[3]);
    // The answer must be queued before the click, because the click does not return until the
    // modal box is closed.
    support::RepondreAuProchainModal("&Annuler");
    support::Cliquer(f->TitreOnglet[0]);
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(f->ongletCourant, 3);
}

TEST_F(FormulairePXLC, PageDeLaPSEL)
{
    // As for any stored study, the mode is switched off before opening; otherwise the proposal
    // would overwrite the PSEL values set here.
    reglerTout = 0;
    auto& r = reglagesPXLC;
    r.reactancesZones[1].desireeBT = 2;
    r.reactancesZones[2].desireeBT = 3;
    r.reactancesZones[4].desireeBT = 10;
    r.coefficientK5 = 1;
    r.koReglage = 0.7;
    r.angleCaracteristique = 75;
    r.pselXAvalDesireBT = 10;
    r.pselRDesireBT = 20;
    r.pselTetaDesire = 70;
    r.pselTempoDesire = 150;
    r.pselTracee = 0; // stored off: "Annulle" is selected
    frmPXLC* f = Ouvrir();
    f->show();
    QApplication::processEvents();
    // The stored 0 must select the second option when the form loads, before anything is clicked.
    EXPECT_TRUE(f->chkpsel[1]->isChecked());
    support::Cliquer(f->TitreOnglet[4]);
    Taper(f->txtpselxavaldesbt, "8", f->txtpselrdesbt);
    EXPECT_EQ(f->txtPselrc1->text(), QStringLiteral("2"));
    EXPECT_EQ(f->txtpselrc2->text(), QStringLiteral("10"));
    EXPECT_EQ(f->txtpselxavalregbt->text(), QStringLiteral("8,0"));
    Taper(f->txtpselrdesbt, "20,3", f->txtpseltetades);
    // R is set in steps too: 20,3 is brought to 20, while 8 above is reached exactly.
    EXPECT_EQ(f->txtpselrregbt->text(), QStringLiteral("20"));
    EXPECT_EQ(f->txtpselrc4->text(), QStringLiteral("10"));
    // A delay past a 16-bit number: refused in words naming the box, and the form goes on.
    Taper(f->txtpseltempodes, "40000", f->txtpselxavaldesbt);
    // 32767 is the largest signed 16-bit value. The refusal leaves the stored delay at 150, as the
    // next check confirms.
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{saisie::NomDomaine(f->txtpseltempodes) + QString::fromUtf8(" : valeur supérieure à 32767 (40000)")});
    EXPECT_EQ(r.pselTempoDesire, 150);
    support::Cliquer(f->chkpsel[0], Qt::NoModifier, QPoint(5, f->chkpsel[0]->height() / 2));
    EXPECT_EQ(r.pselTracee, -1);
    // The two options exclude each other. This one is clicked near its right edge, and has to
    // respond there too.
    support::Cliquer(f->chkpsel[1], Qt::NoModifier, QPoint(f->chkpsel[1]->width() - 5, f->chkpsel[1]->height() / 2));
    EXPECT_EQ(r.pselTracee, 0);
}

namespace {
// The captions just right of a value on its line (the ohm sign then the side), up to the
// next value.
QString UniteApres(QWidget* valeur)
{
    QList<QLabel*> apres;
    // Only siblings are searched, because positions are relative to the parent and could not be
    // compared across frames.
    for (QLabel* l : valeur->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        // Two widgets are on the same line when their vertical centres are less than 4 pixels
        // apart, which tolerates boxes and labels of different heights.
        const bool ligne = std::abs(l->geometry().center().y() - valeur->geometry().center().y()) < 4;
        // The 2 pixel margin accepts a caption that slightly overlaps the value's edge.
        if (ligne && l != valeur && l->x() >= valeur->geometry().right() - 2) apres << l;
    }
    // findChildren does not return labels from left to right, and the walk below depends on that
    // order.
    std::sort(apres.begin(), apres.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
    QStringList textes;
    int bord = valeur->geometry().right();
    for (QLabel* l : apres) {
        // A right-aligned label is taken for the next value. Otherwise a gap of more than 20
        // pixels ends the unit: with the edge at 100, a label at 120 is kept and one at 121 stops
        // the walk.
        if (l->alignment() & Qt::AlignRight || l->x() > bord + 20) break; // the next value, or far off
        textes << l->text();
        // The edge advances by the width of the text, not of the label, since a label may be much
        // wider than what it shows.
        bord = l->x() + l->fontMetrics().horizontalAdvance(l->text());
    }
    return textes.join(' ');
}

// What a line reads before a value: the captions left of it, in their order.
QString TexteAvant(QWidget* valeur)
{
    QList<QLabel*> avant;
    for (QLabel* l : valeur->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        // Same line rule as in UniteApres, but with no limit on the gap: everything to the left
        // belongs to the caption.
        const bool ligne = std::abs(l->geometry().center().y() - valeur->geometry().center().y()) < 4;
        if (ligne && l != valeur && l->x() < valeur->x()) avant << l;
    }
    std::sort(avant.begin(), avant.end(), [](QLabel* a, QLabel* b) { return a->x() < b->x(); });
    QStringList textes;
    for (QLabel* l : avant) textes << l->text().trimmed();
    return textes.join(' ');
}
} // namespace

TEST_F(FormulairePXLC, UnitesDeLaPageDeLaPSEL)
{
    frmPXLC* f = Ouvrir();
    f->show();
    QApplication::processEvents();
    support::Cliquer(f->TitreOnglet[4]);
    QApplication::processEvents();
    EXPECT_EQ(f->ongletCourant, 4);
    // U+2126 is the ohm sign, a different character from the Greek capital omega, so a caption
    // using the letter would not match.
    const QString btOhm = QStringLiteral("\u2126 BT"), htOhm = QStringLiteral("\u2126 HT");
    struct Cas {
        QWidget* valeur;
        QString unite;
    };
    for (const Cas& c : {Cas{f->txtpselxavaldesbt, btOhm}, Cas{f->pselxavaldesht, htOhm},
                         Cas{f->txtpselxavalregbt, btOhm}, Cas{f->pselxavalreght, htOhm},
                         Cas{f->txtpselxamontdesbt, btOhm}, Cas{f->pselxamontdesht, htOhm},
                         Cas{f->txtpselxamontregbt, btOhm}, Cas{f->pselxamontreght, htOhm},
                         Cas{f->txtpselrdesbt, btOhm}, Cas{f->txtpselrdesht, htOhm}, Cas{f->txtpselrregbt, btOhm},
                         Cas{f->txtpselrreght, htOhm}, Cas{f->txtpseltempodes, QStringLiteral("ms")},
                         Cas{f->txtpseltemporeg, QStringLiteral("ms")}}) {
        // Names the widget and its position in a failure message, since every row goes through the
        // same checks.
        SCOPED_TRACE(c.valeur->objectName().toStdString() + " " + std::to_string(c.valeur->x()));
        EXPECT_EQ(UniteApres(c.valeur), c.unite);
        // Inside its frame.
        EXPECT_LE(c.valeur->geometry().right(), c.valeur->parentWidget()->width());
    }
    // Each wheel's line reads its range, then the wheel: no unit stands at the head of a line.
    for (const Cas& c : {Cas{f->txtPselrc1, QStringLiteral("Roue codeuse n° 1 (de 1 à 8)")},
                         Cas{f->txtpselrc2, QStringLiteral("Roue codeuse n° 2 (de 1 à 16)")},
                         Cas{f->pselrc3, QStringLiteral("Roue codeuse n° 3 (de 1 à 16)")},
                         Cas{f->txtpselrc4, QStringLiteral("Roue codeuse n° 4 (de 1 à 16)")},
                         Cas{f->txtpselrc5, QStringLiteral("Roue codeuse n° 5 (de 1 à 16)")},
                         Cas{f->pselrc6, QStringLiteral("Roues codeuses n° 6 (de 0 à 99)")}}) {
        SCOPED_TRACE(c.valeur->objectName().toStdString());
        // Here `unite` holds the whole caption expected before the wheel, so a stray unit at the
        // head of the line would make the comparison fail.
        EXPECT_EQ(TexteAvant(c.valeur), c.unite);
    }
    // The picture is written only when this variable names a folder; otherwise the test leaves no
    // file behind.
    const QString dossier = QString::fromLocal8Bit(qgetenv("MORVELINE_APERCUS"));
    if (!dossier.isEmpty()) f->grab().save(dossier + QStringLiteral("/pxlc_psel.png"));
}

TEST_F(FormulairePXLC, LiaisonCentralePosteAvertitAChaqueOnglet)
{
    typeLiaison = 2;
    reglerTout = 0;
    reglagesPXLC.reactancesZones[4].desireeBT = 10;
    reglagesPXLC.coefficientK5 = 1;
    // At the load, at the showing, then at the change of page.
    support::RepondreAuxProchainsModaux({"OK", "OK"});
    frmPXLC* f = Charger<frmPXLC>();
    f->show();
    QApplication::processEvents();
    // An exhausted queue proves that both boxes really appeared, one at the load and one at the
    // showing.
    EXPECT_TRUE(support::ReponsesEpuisees());
    support::RepondreAuProchainModal("OK");
    support::Cliquer(f->TitreOnglet[1]);
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(f->ongletCourant, 1);
}

TEST_F(FormulairePXLC, LiaisonCentralePosteEnModeRetourResteUnEchec)
{
    typeLiaison = 1;
    support::RepondreAuProchainModal("OK");
    // Charger is called directly because Ouvrir would empty the message list read below. The
    // fixture leaves reglerTout at -1, and a single box is expected in that mode.
    Charger<frmPXLC>();
    EXPECT_TRUE(support::ReponsesEpuisees());
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{QString::fromUtf8("Attention, le cas des liaisons centrale-poste n'est pas traite pour la PXLC : aucun réglage n'est proposé.")});
}

// A stored study whose desired reaches hold more decimals than their boxes show: once opened, the
// desired values are the boxes' values and the HT labels beside them are computed from those.
TEST_F(FormulairePXLC, RouverteLibellesHTCalculesDesValeursDesBoites)
{
    reglerTout = 0;
    auto& r = reglagesPXLC;
    auto& z = r.reactancesZones;
    z[1].desireeBT = 1.2345;
    z[2].desireeBT = 2.3456;
    z[4].desireeBT = 12.3456;
    r.coefficientK5 = 0.5;
    r.deltaAntipompage = 0.2;
    r.irDesire = 0.2;
    r.koReglage = 0.7;
    r.angleCaracteristique = 75;
    r.pselRDesireBT = 12.3456;
    r.pselXAvalDesireBT = 6.789;
    r.pselXAmontDesireBT = 3.456;
    r.pselTetaDesire = 75;
    r.pselTempoDesire = 100;
    frmPXLC* f = Ouvrir();
    struct Cas { plateforme::ZoneNumerique* boite; QLabel* ht; const double& bt; const double* htRegle; };
    const Cas cas[] = {{f->txtX1_bt, f->txtX1_HT, z[1].desireeBT, &z[1].desireeHT},
                       {f->txtX2_bt, f->txtX2_HT, z[2].desireeBT, &z[2].desireeHT},
                       {f->txtX4_bt, f->txtX4_HT, z[4].desireeBT, &z[4].desireeHT},
                       {f->txtpselrdesbt, f->txtpselrdesht, r.pselRDesireBT, &r.pselRDesireHT},
                       {f->txtpselxavaldesbt, f->pselxavaldesht, r.pselXAvalDesireBT, nullptr},
                       {f->txtpselxamontdesbt, f->pselxamontdesht, r.pselXAmontDesireBT, nullptr}};
    // `bt` refers to the live record, so this compares the settings as they stand after opening,
    // not the decimals stored above. Rows with a null `htRegle` check only the label.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.boite->text().toStdString());
        const double boite = vb::CDbl(c.boite->text());
        EXPECT_EQ(c.bt, boite);
        if (c.htRegle) EXPECT_DOUBLE_EQ(*c.htRegle, boite * 10);
        EXPECT_EQ(c.ht->text(), plateforme::FormaterNombre(boite * 10, "#0.0#"));
    }
    // 12.3456 shows as 12,35, hence 123,5; computed from the stored value it would read 123,46.
    // Likewise 6.789 becomes 6,79 and 67,9 instead of 67,89.
    EXPECT_EQ(f->txtX4_HT->text(), QStringLiteral("123,5"));
    EXPECT_EQ(f->pselxavaldesht->text(), QStringLiteral("67,9"));
}

TEST_F(FormulairePXLC, X2DesireeNulleMontreeAvecSonHT)
{
    // A desired X2 below the smallest step (0,001, shown 0,00) is set as 0,01 ohm BT: its HT label is
    // that value's, not the one typed. (A typed 0 is no reach: refused.)
    reglerTout = 0;
    auto& z = reglagesPXLC.reactancesZones;
    z[1].desireeBT = 2;
    z[2].desireeBT = 3;
    z[4].desireeBT = 10;
    reglagesPXLC.coefficientK5 = 0.5;
    frmPXLC* f = Ouvrir();
    f->show();
    QApplication::processEvents();
    // Discards anything raised by the showing, so that the exact lists compared below hold only
    // the messages of the typing.
    support::BoitesMessagesVues();
    support::Taper(f->txtX2_bt, QStringLiteral("0"));
    support::Touche(f->txtX2_bt, Qt::Key_Tab, Qt::NoModifier, QString());
    QApplication::processEvents();
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{QString::fromUtf8("X2 désiré : valeur nulle (0)")});
    // The refused 0 puts the previous value back in the box.
    EXPECT_EQ(f->txtX2_bt->text(), QStringLiteral("3,00"));
    support::Taper(f->txtX2_bt, QStringLiteral("0,001"));
    support::Touche(f->txtX2_bt, Qt::Key_Tab, Qt::NoModifier, QString());
    QApplication::processEvents();
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList());
    // Changing page reruns the calculations, after which the box, the record and the label must
    // agree on 0,01.
    support::Cliquer(f->TitreOnglet[1]);
    EXPECT_EQ(f->ongletCourant, 1);
    EXPECT_EQ(f->txtX2_bt->text(), QStringLiteral("0,01"));
    EXPECT_EQ(z[2].desireeBT, 0.01);
    // 0.01 x 10 gives 0.1 ohm HT; the 0,001 typed would have given 0.01.
    EXPECT_DOUBLE_EQ(z[2].desireeHT, 0.01 * 10);
    EXPECT_EQ(f->txtX2_HT->text(), plateforme::FormaterNombre(0.01 * 10, "#0.0#"));
}
