/*
 * Checks how the REL 100 settings travel between global variables and rows of the TR table.
 * ListeReglagesREL100 gives an ordered list of typed pointers, and the index in that list is the
 * id_pos of the stored row, so order and type together form the storage format. Two single-phase
 * options follow the list at positions 44 and 45. The tests fill the globals, write them, disturb
 * either memory or the table, then read back and look at both the values and lectureEchouee.
 */
#include "data/base.h"
#include "data/etat.h"
#include "data/listetr.h"
#include "etude/etat_ligne.h"
#include "relays/rel100/etat.h"
#include "relays/rel100/reglages_rel100.h"
#include <QSqlQuery>
#include "support/reglages.h"
#include <gtest/gtest.h>

namespace {

// Every position holds a different, non-round value of its kind.
void RemplirReglages()
{
    // Distinct values make a swap of two positions visible after a round trip. The two
    // single-phase options are set to 0 and -1, the opposite of the defaults used when their rows
    // are absent, so a default cannot pass for a stored value.
    auto& r = reglagesREL100;
    r = {};
    r.r1BT = 1.01, r.rn1BT = 1.02, r.r1HT = 1.03, r.rn1HT = 1.04, r.kn1 = 1.05;
    r.r2BT = 2.01, r.rn2BT = 2.02, r.r2HT = 2.03, r.rn2HT = 2.04, r.kn2 = 2.05;
    r.r3BT = 3.01, r.rn3BT = 3.02, r.r3HT = 3.03, r.rn3HT = 3.04, r.kn3 = 3.05;
    r.r4BT = 4.01, r.rn4BT = 4.02, r.r4HT = 4.03, r.rn4HT = 4.04, r.kn4 = 4.05;
    r.io3 = 20.5;
    // The many decimals would be lost if the value went through a float or a rounded text.
    r.rapportRX = 1.234567890123;
    // The last slot holds 99 as a marker: it lies outside the list and must not come back after a
    // read. The 7s in temporisations play the same part.
    r.xZones = {0, 5.1, 5.2, 5.3, 5.4, 99};
    r.temporisations = {7, 110, 220, 330, 10000, 7, 7, 7, 7};
    r.teleactionPresente = -1;
    r.porteeReduite = -1;
    r.verrouillageZone1Independante = -1;
    r.reserveREL100 = 6.125;
    r.protectionAntipompee = -1;
    r.monoAutorise = 0;
    r.monoZone1Seule = -1;
    CRm = 1.7;
    CRt = 1.3;
    positionProtection = 2;
    coefficientReport = 1.45;
    rLigne = 2.5;
    xLigne = 19.5;
    XLA = 33.25;
    UnA = 225;
    courantSecondaireTC = 5;
}

using ListeTRREL100 = support::BaseReglages<21>;

} // namespace

TEST_F(ListeTRREL100, QuaranteQuatrePositionsDansLOrdreEtLeursGenres)
{
    const ListeTR liste = ListeReglagesREL100();
    // Stops the test on a wrong size, because the indexing below goes up to 43 without a bounds
    // check.
    ASSERT_EQ(liste.size(), 44u);
    auto& r = reglagesREL100;
    // std::get throws if the entry holds another pointer type, so these lines check the type as
    // well as the address. Each of the four zones takes five positions, which puts kn4 at 19.
    EXPECT_EQ(std::get<double*>(liste[0]), &r.r1BT);
    EXPECT_EQ(std::get<double*>(liste[3]), &r.rn1HT);
    EXPECT_EQ(std::get<double*>(liste[19]), &r.kn4);
    EXPECT_EQ(std::get<double*>(liste[21]), &r.rapportRX);
    EXPECT_EQ(std::get<double*>(liste[22]), &r.xZones[1]);
    EXPECT_EQ(std::get<double*>(liste[25]), &r.xZones[4]);
    EXPECT_EQ(std::get<int32_t*>(liste[26]), &r.temporisations[1]);
    EXPECT_EQ(std::get<int32_t*>(liste[29]), &r.temporisations[4]);
    EXPECT_EQ(std::get<int16_t*>(liste[32]), &r.verrouillageZone1Independante);
    EXPECT_EQ(std::get<double*>(liste[33]), &CRm);
    EXPECT_EQ(std::get<double*>(liste[35]), &r.reserveREL100);
    EXPECT_EQ(std::get<int16_t*>(liste[36]), &r.protectionAntipompee);
    EXPECT_EQ(std::get<int16_t*>(liste[37]), &positionProtection);
    EXPECT_EQ(std::get<double*>(liste[38]), &coefficientReport);
    EXPECT_EQ(std::get<int32_t*>(liste[42]), &UnA);
    EXPECT_EQ(std::get<float*>(liste[43]), &courantSecondaireTC);
}

TEST_F(ListeTRREL100, AllerRetourRendChaqueValeurASaPlace)
{
    RemplirReglages();
    const ReglagesREL100 ecrits = reglagesREL100;
    EcrireReglagesREL100();
    // 44 positions, then the two single-phase trip options.
    EXPECT_EQ(NombreLignes(21), 46);
    // A second write must replace the rows of the first, leaving 46 and not 92.
    EcrireReglagesREL100();
    EXPECT_EQ(NombreLignes(21), 46);

    // Memory is cleared so that the values found afterwards can only come from the table.
    reglagesREL100 = {};
    CRm = CRt = coefficientReport = rLigne = xLigne = XLA = 0;
    UnA = 0;
    positionProtection = 0;
    courantSecondaireTC = 0;
    LireReglagesREL100();
    const auto& r = reglagesREL100;
    const double lus[] = {r.r1BT, r.rn1BT, r.r1HT, r.rn1HT, r.kn1, r.r2BT, r.rn2BT, r.r2HT, r.rn2HT, r.kn2,
                          r.r3BT, r.rn3BT, r.r3HT, r.rn3HT, r.kn3, r.r4BT, r.rn4BT, r.r4HT, r.rn4HT, r.kn4};
    const double attendus[] = {1.01, 1.02, 1.03, 1.04, 1.05, 2.01, 2.02, 2.03, 2.04, 2.05,
                               3.01, 3.02, 3.03, 3.04, 3.05, 4.01, 4.02, 4.03, 4.04, 4.05};
    for (int i = 0; i < 20; ++i) EXPECT_EQ(lus[i], attendus[i]) << "position " << i;
    EXPECT_EQ(r.io3, 20.5);
    EXPECT_EQ(r.rapportRX, ecrits.rapportRX);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(r.xZones[i], ecrits.xZones[i]);
    EXPECT_EQ(r.xZones[5], 0); // not in the list
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(r.temporisations[i], ecrits.temporisations[i]);
    EXPECT_EQ(r.temporisations[0], 0);
    EXPECT_EQ(r.teleactionPresente, -1);
    EXPECT_EQ(r.porteeReduite, -1);
    EXPECT_EQ(r.verrouillageZone1Independante, -1);
    EXPECT_EQ(r.reserveREL100, 6.125);
    EXPECT_EQ(r.protectionAntipompee, -1);
    EXPECT_EQ(r.monoAutorise, 0);
    EXPECT_EQ(r.monoZone1Seule, -1);
    EXPECT_EQ(CRm, 1.7);
    EXPECT_EQ(CRt, 1.3);
    EXPECT_EQ(positionProtection, 2);
    EXPECT_EQ(coefficientReport, 1.45);
    EXPECT_EQ(rLigne, 2.5);
    EXPECT_EQ(xLigne, 19.5);
    EXPECT_EQ(XLA, 33.25);
    EXPECT_EQ(UnA, 225);
    EXPECT_EQ(courantSecondaireTC, 5.0f);
    EXPECT_EQ(lectureEchouee, 0);
}

TEST_F(ListeTRREL100, SansLignesToutVautZeroEtLeCourantSecondaire1)
{
    RemplirReglages();
    // Points the read at a settings record that has no rows, while memory still holds non-zero
    // values; the zeros expected below must therefore be assigned by the read itself.
    idReglage = 98;
    LireReglagesREL100();
    const auto& r = reglagesREL100;
    EXPECT_EQ(r.r1BT, 0);
    EXPECT_EQ(r.kn4, 0);
    EXPECT_EQ(r.xZones[1], 0);
    EXPECT_EQ(r.temporisations[4], 0);
    EXPECT_EQ(r.protectionAntipompee, 0);
    EXPECT_EQ(r.reserveREL100, 0);
    EXPECT_DOUBLE_EQ(CRm, 1.7); // a line-record value: the link's own is kept
    EXPECT_EQ(UnA, 225); // a line-record value: the link's own is kept
    // The secondary current falls back to 1 where other settings fall back to 0.
    EXPECT_EQ(courantSecondaireTC, 1.0f);
    EXPECT_EQ(lectureEchouee, -1);
}

TEST_F(ListeTRREL100, UnEnregistrementSansLesOptionsMonophaseesLitLeursDefautsSansEchec)
{
    RemplirReglages();
    EcrireReglagesREL100();
    QSqlQuery q(stockage::Connexion());
    // Leaves the 44 listed positions and removes just the two options. Their absence is accepted
    // with defaults of -1 and 0 and does not raise lectureEchouee, unlike a record with no rows at
    // all.
    ASSERT_TRUE(q.exec("DELETE FROM TR WHERE id_key = 21 AND id_pos >= 44"));
    ASSERT_TRUE(q.exec("UPDATE TR SET Valeur = 0 WHERE id_key = 21 AND id_pos = 43"));
    LireReglagesREL100();
    EXPECT_EQ(lectureEchouee, 0);
    EXPECT_EQ(reglagesREL100.monoAutorise, -1);
    EXPECT_EQ(reglagesREL100.monoZone1Seule, 0);
    EXPECT_EQ(reglagesREL100.kn4, 4.05);
    EXPECT_EQ(courantSecondaireTC, 1.0f); // a stored 0 reads as 1
}

TEST_F(ListeTRREL100, ValeurIllisibleLaisseLaVariable)
{
    RemplirReglages();
    EcrireReglagesREL100();
    QSqlQuery q(stockage::Connexion());
    // Position 20 is io3, between kn4 at 19 and rapportRX at 21.
    ASSERT_TRUE(q.exec("UPDATE TR SET Valeur = 'abc', genre = 8 WHERE id_key = 21 AND id_pos = 20"));
    // 12.5 differs from both the stored 20.5 and 0, so finding it again shows that the read left
    // the variable alone.
    reglagesREL100.io3 = 12.5;
    reglagesREL100.rapportRX = 0;
    LireReglagesREL100();
    EXPECT_EQ(reglagesREL100.io3, 12.5);
    // The position after the unreadable one is still loaded: one bad row does not end the read.
    EXPECT_EQ(reglagesREL100.rapportRX, 1.234567890123);
}
