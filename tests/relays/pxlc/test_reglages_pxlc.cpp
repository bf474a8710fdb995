/*
 * Checks how the PXLC settings are saved to and reloaded from the TR table, one row per value,
 * keyed by id_key and ordered by id_pos. A helper fills the settings and the line globals, the
 * writer stores them, and the tests look at the rows directly or read them back over changed
 * globals. The second test covers a list with no rows and one cut short, where each missing value
 * needs a defined result.
 */
#include "data/base.h"
#include "data/etat.h"
#include "data/listetr.h"
#include "etude/etat_ligne.h"
#include "relays/pxlc/etat.h"
#include "relays/pxlc/reglages_pxlc.h"
#include <QSqlQuery>
#include "support/reglages.h"
#include <gtest/gtest.h>

namespace {

// Every position holds a different value of its kind.
void RemplirReglages()
{
    auto& r = reglagesPXLC;
    // Zone 3 is left out because the list has no position for it.
    for (int n : {1, 2, 4, 5}) {
        r.reactancesZones[n].desireeBT = 1.25 * n;
        r.reactancesZones[n].regleeBT = 1.5 * n + 0.01;
        r.reactancesZones[n].regleeHT = 99; // not stored
    }
    r.t1Desire = 15;
    r.t2Desire = 350;
    r.t3Desire = 1200;
    r.t4Desire = 2500;
    // 72.5 is exact in a float, so it can be compared for equality after the round trip; the same
    // holds for 37.5 below.
    r.angleCaracteristique = 72.5f;
    r.irDesire = 0.2;
    r.deltaAntipompage = 0.4;
    r.coefficientK5 = 0.25;
    r.teleactionPresente = -1;
    r.teleactionAcceleration = -1;
    r.koReglage = 0.66;
    r.tetaDesire = 71;
    r.rapportRX = 1.75;
    CRm = 1.9;
    CRt = 1.35;
    positionProtection = 2;
    coefficientReport = 1.2;
    r.pselXAvalDesireBT = 12.3;
    r.pselXAmontDesireBT = 4.5;
    r.pselRDesireBT = 20.3;
    r.pselTetaDesire = 37.5f;
    r.pselTempoDesire = 480;
    r.pselTracee = -1;
    rLigne = 2.345;
    xLigne = 19.87;
    XLA = 33.3;
    UnA = 225;
    courantSecondaireTC = 5;
    r.pko = 7; // not stored
}

using ListeTRPXLC = support::BaseReglages<31>;

} // namespace

TEST_F(ListeTRPXLC, TrenteSixValeursChacuneASaPlace)
{
    RemplirReglages();
    EcrireReglagesPXLC();
    // The index is the id_pos: 0 to 3 are the desired reactances of zones 1, 2, 4 and 5, 4 to 7
    // their set values, and 35 the secondary current.
    const double attendus[36] = {1.25, 2.5,  5.0, 6.25, 1.51,  3.01, 6.01, 7.51, 15,  350, 1200, 2500,
                                 72.5, 0.2,  0.4, 0.25, -1,    -1,   0.66, 71,   1.75, 1.9, 1.35, 2,
                                 1.2,  12.3, 4.5, 20.3, 37.5, 480,  -1,   2.345, 19.87, 33.3, 225, 5};
    QSqlQuery q(stockage::Connexion());
    ASSERT_TRUE(q.exec("SELECT id_pos, Valeur FROM TR WHERE id_key = 31 ORDER BY id_pos"));
    int i = 0;
    while (q.next()) {
        SCOPED_TRACE(i);
        // Stops before an extra row could index past the table; the count after the loop catches
        // missing rows.
        ASSERT_LT(i, 36);
        EXPECT_EQ(q.value(0).toInt(), i);
        EXPECT_NEAR(q.value(1).toDouble(), attendus[i], 1e-6);
        ++i;
    }
    EXPECT_EQ(i, 36);

    // A copy by value, so it survives the clearing below. With the globals at zero, nonzero values
    // found after the read must come from the table.
    const ReglagesPXLC ecrits = reglagesPXLC;
    reglagesPXLC = {};
    CRt = CRm = rLigne = xLigne = XLA = coefficientReport = 0;
    UnA = 0;
    positionProtection = 0;
    courantSecondaireTC = 0;
    LireReglagesPXLC();
    const auto& r = reglagesPXLC;
    for (int n : {1, 2, 4, 5}) {
        EXPECT_EQ(r.reactancesZones[n].desireeBT, ecrits.reactancesZones[n].desireeBT);
        EXPECT_EQ(r.reactancesZones[n].regleeBT, ecrits.reactancesZones[n].regleeBT);
        // Written as 99 but not stored, and reading does not recompute it from the BT value.
        EXPECT_EQ(r.reactancesZones[n].regleeHT, 0);
    }
    EXPECT_EQ(r.t4Desire, 2500);
    EXPECT_EQ(r.angleCaracteristique, 72.5f);
    EXPECT_EQ(r.irDesire, 0.2);
    EXPECT_EQ(r.coefficientK5, 0.25);
    EXPECT_EQ(r.teleactionAcceleration, -1);
    EXPECT_EQ(r.tetaDesire, 71);
    EXPECT_EQ(r.pselXAvalDesireBT, 12.3);
    EXPECT_EQ(r.pselTetaDesire, 37.5f);
    EXPECT_EQ(r.pselTempoDesire, 480);
    EXPECT_EQ(r.pselTracee, -1);
    EXPECT_EQ(r.pko, 0);
    EXPECT_EQ(coefficientReport, 1.2);
    EXPECT_EQ(xLigne, 19.87);
    EXPECT_EQ(UnA, 225);
    EXPECT_EQ(positionProtection, 2);
    EXPECT_EQ(courantSecondaireTC, 5.0f);
}

TEST_F(ListeTRPXLC, ListeVideOuCourteDonneZeroEtUnAmpere)
{
    RemplirReglages();
    idReglage = 97; // a relay just created: no rows
    LireReglagesPXLC();
    // The filled value must be overwritten with 0, not left over from the previous relay.
    EXPECT_EQ(reglagesPXLC.reactancesZones[1].desireeBT, 0);
    EXPECT_EQ(reglagesPXLC.pselTracee, 0);
    EXPECT_EQ(UnA, 225); // a line-record value: the link's own is kept
    EXPECT_EQ(courantSecondaireTC, 1.0f);

    // A list that stops after position 29: the rows present stay at their places.
    idReglage = 31;
    // Filled again because the read for relay 97 has just zeroed the settings.
    RemplirReglages();
    EcrireReglagesPXLC();
    QSqlQuery q(stockage::Connexion());
    // Position 29 is pselTempoDesire, the last value kept; pselTracee at 30 is the first one
    // missing.
    ASSERT_TRUE(q.exec("DELETE FROM TR WHERE id_key = 31 AND id_pos > 29"));
    LireReglagesPXLC();
    EXPECT_EQ(reglagesPXLC.pselTempoDesire, 480);
    EXPECT_EQ(reglagesPXLC.pselTracee, 0);
    // Unlike UnA in the empty list, a missing line reactance reads as 0 and the old 19.87 is lost.
    EXPECT_EQ(xLigne, 0);
    EXPECT_EQ(courantSecondaireTC, 1.0f);
}
