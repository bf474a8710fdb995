/*
 * Checks how the PXLP settings are stored as a numbered list in table TR and read back.
 * RemplirReglages fills reglagesPXLP and the line globals, EcrireReglagesPXLP writes 38 rows under
 * the current idReglage, and LireReglagesPXLP restores them. The first test pins the place of each
 * value and then the round trip. The second pins what reading gives when rows are absent or a
 * stored value is 0. Both rest on globals, which have to be refilled after a read has replaced
 * them.
 */
#include "data/base.h"
#include "data/etat.h"
#include "data/listetr.h"
#include "etude/etat_ligne.h"
#include "relays/pxlp/etat.h"
#include "relays/pxlp/reglages_pxlp.h"
#include <QSqlQuery>
#include "support/reglages.h"
#include <gtest/gtest.h>

namespace {

// Every position holds a different value of its kind.
void RemplirReglages()
{
    // Desired reactances run from 1.25 to 6.25 and set ones from 1.51 to 7.51 with no value in
    // common, so an exchange between the two groups shows up.
    auto& r = reglagesPXLP;
    for (int n = 1; n <= 5; ++n) {
        r.reactancesZones[n].desireeBT = 1.25 * n;
        r.reactancesZones[n].regleeBT = 1.5 * n + 0.01;
        r.reactancesZones[n].desireeHT = 99; // not stored
    }
    r.angleCaracteristique = 72.5f;
    r.coefficientK5 = 0.25;
    r.rapportAB = 0.58;
    r.angleLentille = 120;
    r.valeurG = 10;
    r.deltaAntipompage = 0.4;
    r.tetaDesire = 71;
    r.teleactionPresente = -1;
    r.teleactionAcceleration = -1;
    r.teleactionDoublee = -1;
    r.t1Desire = 15;
    r.t2Desire = 350;
    r.t3Desire = 1200;
    r.t4Desire = 2500;
    r.t5Desire = 800;
    r.resistanceMaxBT = 23.456;
    r.rapportRX = 1.75;
    r.koReglage = 0.66;
    r.irDesire = 0.2;
    r.protectionAntipompee = -1;
    r.pko = 7; // not stored
    CRt = 1.35;
    CRm = 1.9;
    rLigne = 2.345;
    xLigne = 19.87;
    XLA = 33.3;
    UnA = 225;
    positionProtection = 2;
    courantSecondaireTC = 5;
}

using ListeTRPXLP = support::BaseReglages<21>;

} // namespace

TEST_F(ListeTRPXLP, TrenteHuitValeursChacuneASaPlace)
{
    RemplirReglages();
    EcrireReglagesPXLP();
    // Positions 0 to 4 are the desired reactances, 5 to 9 the set ones, 10 to 29 the other relay
    // settings and 30 to 37 the line, link and current globals. The order is the storage format:
    // inserting a value in the middle would shift the ones after it in lists already stored.
    const QVariant attendus[38] = {1.25, 2.5, 3.75, 5.0, 6.25, 1.51, 3.01, 4.51, 6.01, 7.51, 72.5, 0.25, 0.58, 120.0,
                                   10, 0.4, 71, -1, -1, -1, 15, 350, 1200, 2500, 800, 23.456, 1.75, 0.66, 0.2, -1,
                                   1.35, 1.9, 2.345, 19.87, 33.3, 225, 2, 5.0};
    QSqlQuery q(stockage::Connexion());
    ASSERT_TRUE(q.exec("SELECT id_pos, Valeur FROM TR WHERE id_key = 21 ORDER BY id_pos"));
    int i = 0;
    while (q.next()) {
        SCOPED_TRACE(i);
        // Stops before attendus is read beyond its end if more than 38 rows were written.
        ASSERT_LT(i, 38);
        EXPECT_EQ(q.value(0).toInt(), i);
        EXPECT_NEAR(q.value(1).toDouble(), attendus[i].toDouble(), 1e-6);
        ++i;
    }
    EXPECT_EQ(i, 38);

    const ReglagesPXLP ecrits = reglagesPXLP;
    // Everything is cleared so that a value found after the read can only have come from the
    // table.
    reglagesPXLP = {};
    CRt = CRm = rLigne = xLigne = XLA = 0;
    UnA = 0;
    positionProtection = 0;
    courantSecondaireTC = 0;
    LireReglagesPXLP();
    const auto& r = reglagesPXLP;
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(r.reactancesZones[n].desireeBT, ecrits.reactancesZones[n].desireeBT);
        EXPECT_EQ(r.reactancesZones[n].regleeBT, ecrits.reactancesZones[n].regleeBT);
        // The desired HT reactance was 99 when written; 0 after the read shows that it has no row.
        EXPECT_EQ(r.reactancesZones[n].desireeHT, 0);
    }
    EXPECT_EQ(r.angleCaracteristique, 72.5f);
    EXPECT_EQ(r.rapportAB, 0.58);
    EXPECT_EQ(r.angleLentille, 120);
    EXPECT_EQ(r.valeurG, 10);
    EXPECT_EQ(r.tetaDesire, 71);
    EXPECT_EQ(r.teleactionDoublee, -1);
    EXPECT_EQ(r.t5Desire, 800);
    EXPECT_EQ(r.resistanceMaxBT, 23.456);
    EXPECT_EQ(r.irDesire, 0.2);
    EXPECT_EQ(r.protectionAntipompee, -1);
    EXPECT_EQ(r.pko, 0);
    EXPECT_EQ(XLA, 33.3);
    EXPECT_EQ(UnA, 225);
    EXPECT_EQ(positionProtection, 2);
    EXPECT_EQ(courantSecondaireTC, 5.0f);
}

TEST_F(ListeTRPXLP, ValeursAbsentesEtZerosDonnentLesValeursParDefaut)
{
    RemplirReglages();
    idReglage = 98; // no rows at all
    // Cleared before each read, so that the -1 checked afterwards comes from that read.
    lectureEchouee = 0;
    LireReglagesPXLP();
    EXPECT_EQ(lectureEchouee, -1);
    EXPECT_EQ(reglagesPXLP.rapportAB, 0);
    EXPECT_EQ(reglagesPXLP.protectionAntipompee, 0);
    EXPECT_EQ(reglagesPXLP.angleLentille, 90.0);
    EXPECT_EQ(courantSecondaireTC, 1.0f);
    EXPECT_EQ(UnA, 225); // a line-record value: the link's own is kept

    // A list that stops after position 29, and a stored lens angle of 0.
    idReglage = 21;
    // The read above has put defaults in place of the settings, so they are filled again before
    // being written under key 21.
    RemplirReglages();
    reglagesPXLP.angleLentille = 0;
    EcrireReglagesPXLP();
    QSqlQuery q(stockage::Connexion());
    // Position 29, the power-swing flag, is the last row kept; the rows from CRt to the secondary
    // current go.
    ASSERT_TRUE(q.exec("DELETE FROM TR WHERE id_key = 21 AND id_pos > 29"));
    lectureEchouee = 0;
    LireReglagesPXLP();
    EXPECT_EQ(lectureEchouee, -1);
    EXPECT_EQ(reglagesPXLP.protectionAntipompee, -1);
    EXPECT_EQ(reglagesPXLP.angleLentille, 90.0);
    EXPECT_DOUBLE_EQ(CRt, 1.35); // a line-record value: the link's own is kept
    EXPECT_EQ(positionProtection, 2); // a line-record value: the link's own is kept
    // The current was 5 before the read, but unlike the line-record values it is not kept: without
    // its row it becomes 1.
    EXPECT_EQ(courantSecondaireTC, 1.0f);
}
