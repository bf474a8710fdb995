/*
 * Checks how the PDS settings are stored as numbered rows of the TR table and read back.
 * ListeReglagesPDS gives a list of typed pointers to globals, and the index in that list is the
 * row's id_pos, so the order and the pointer types make up the storage format. The tests fill the
 * globals, write them with EcrireReglagesPDS, then alter rows or clear the globals and read again
 * with LireReglagesPDS. Part of the values lies outside reglagesPDS, in globals of the line and
 * the study, and has to be cleared and checked separately.
 */
#include "data/base.h"
#include "data/etat.h"
#include "data/listetr.h"
#include "etude/etat_ligne.h"
#include "relays/pds/etat.h"
#include "relays/pds/reglages_pds.h"
#include <QSqlQuery>
#include "support/reglages.h"
#include <gtest/gtest.h>

namespace {

// Every position holds a different, non-round value of its kind.
void RemplirReglages()
{
    // The BT reactances and the BT resistance are left out because the list holds only the HT
    // ones.
    auto& r = reglagesPDS;
    r.reactancesZonesBTHT[1] = {12.1, 24.2};
    r.reactancesZonesBTHT[2] = {18.3, 36.6};
    r.reactancesZonesBTHT[3] = {22.55, 45.1};
    r.reactancesZonesBTHT[4] = {12.75, 25.5};
    r.resistanceDesireeHT = 91.0625;
    r.deltaAntipompage = 6;
    // 0.712 has no exact binary form, so the round trip only gives it back equal if the stored
    // value keeps enough digits.
    r.koReglage = 0.712;
    r.teleactionPresente = -1;
    r.teleactionAcceleration = -1;
    r.teleactionDoublee = -1;
    r.teleactionVerrouillage = 0;
    r.angleCaracteristique = 77.25f;
    r.t1Desire = 15;
    r.t2rDesire = 250;
    r.t2nDesire = 400;
    r.t3Desire = 1510;
    CRm = 1.45;
    CRt = 1.3;
    coefficientReport = 1.17;
    r.facteurReportMonophase = 1.1279;
    rLigne = 5.125;
    xLigne = 19.875;
    XLA = 33.5;
    UnA = 225;
    positionProtection = 2;
    courantSecondaireTC = 5;
}

class ListeTRPDS : public support::BaseReglages<7> {
protected:
    // Rewrites one stored row directly, so that a test can make two positions disagree. An UPDATE
    // that matches no row still succeeds, so the position has to exist already. The ASSERT leaves
    // only this helper, not the calling test.
    void EcrireALaPosition(int position, const QString& valeur)
    {
        QSqlQuery q(stockage::Connexion());
        q.prepare("UPDATE TR SET Valeur = ?, genre = 2 WHERE id_key = 7 AND id_pos = ?");
        q.addBindValue(valeur);
        q.addBindValue(position);
        ASSERT_TRUE(q.exec());
    }
};

} // namespace

// std::get throws when the entry holds another pointer type, so each check covers the kind of the
// value as well as its address. Inserting a position in the middle would shift the later ones and
// make records already stored read into the wrong fields.
TEST_F(ListeTRPDS, VingtNeufPositionsDansLOrdreEtLeursGenres)
{
    const ListeTR liste = ListeReglagesPDS();
    ASSERT_EQ(liste.size(), 29u);
    auto& r = reglagesPDS;
    EXPECT_EQ(std::get<double*>(liste[0]), &r.reactancesZonesBTHT[1].ht);
    EXPECT_EQ(std::get<double*>(liste[3]), &r.reactancesZonesBTHT[4].ht);
    EXPECT_EQ(std::get<double*>(liste[4]), &r.resistanceDesireeHT);
    EXPECT_EQ(std::get<double*>(liste[5]), &r.deltaAntipompage);
    EXPECT_EQ(std::get<double*>(liste[6]), &r.koReglage);
    EXPECT_EQ(std::get<int16_t*>(liste[7]), &r.teleactionPresente);
    EXPECT_EQ(std::get<int16_t*>(liste[8]), &r.teleactionAcceleration);
    EXPECT_EQ(std::get<int16_t*>(liste[9]), &r.teleactionDoublee);
    EXPECT_EQ(std::get<float*>(liste[10]), &r.angleCaracteristique);
    EXPECT_EQ(std::get<int16_t*>(liste[11]), &r.t1Desire);
    EXPECT_EQ(std::get<int16_t*>(liste[14]), &r.t3Desire);
    EXPECT_EQ(std::get<double*>(liste[15]), &CRm);
    EXPECT_EQ(std::get<double*>(liste[16]), &CRt);
    EXPECT_EQ(std::get<double*>(liste[17]), &coefficientReport);
    EXPECT_EQ(std::get<double*>(liste[18]), &r.facteurReportMonophase);
    EXPECT_EQ(std::get<double*>(liste[19]), &rLigne);
    EXPECT_EQ(std::get<double*>(liste[20]), &xLigne);
    EXPECT_EQ(std::get<double*>(liste[21]), &XLA);
    EXPECT_EQ(std::get<int32_t*>(liste[22]), &UnA);
    EXPECT_EQ(std::get<int16_t*>(liste[23]), &positionProtection);
    // Positions 24 to 26 point again at the flags of 7 to 9, but in another order: acceleration is
    // 8 and then 26, doubling is 9 and then 25.
    EXPECT_EQ(std::get<int16_t*>(liste[24]), &r.teleactionPresente);
    EXPECT_EQ(std::get<int16_t*>(liste[25]), &r.teleactionDoublee);
    EXPECT_EQ(std::get<int16_t*>(liste[26]), &r.teleactionAcceleration);
    EXPECT_EQ(std::get<int16_t*>(liste[27]), &r.teleactionVerrouillage);
    EXPECT_EQ(std::get<float*>(liste[28]), &courantSecondaireTC);
}

TEST_F(ListeTRPDS, AllerRetourRendChaqueValeurASaPlace)
{
    RemplirReglages();
    const ReglagesPDS ecrits = reglagesPDS;
    EcrireReglagesPDS();
    QSqlQuery q(stockage::Connexion());
    ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM TR WHERE id_key = 7"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 29);
    // Position 14 is t3Desire, which shows that id_pos counts from 0 like the list index.
    ASSERT_TRUE(q.exec("SELECT Valeur FROM TR WHERE id_key = 7 AND id_pos = 14"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 1510);

    // Everything is cleared so that a value found afterwards can only come from the table.
    // Resetting reglagesPDS does not touch the globals outside it, hence the separate assignments.
    reglagesPDS = {};
    CRm = CRt = coefficientReport = rLigne = xLigne = XLA = 0;
    UnA = 0;
    positionProtection = 0;
    courantSecondaireTC = 0;
    LireReglagesPDS();
    const auto& r = reglagesPDS;
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(r.reactancesZonesBTHT[n].ht, ecrits.reactancesZonesBTHT[n].ht);
        EXPECT_EQ(r.reactancesZonesBTHT[n].bt, 0); // BT values are derived, not stored
    }
    EXPECT_EQ(r.resistanceDesireeHT, 91.0625);
    EXPECT_EQ(r.deltaAntipompage, 6);
    EXPECT_EQ(r.koReglage, 0.712);
    EXPECT_EQ(r.teleactionPresente, -1);
    EXPECT_EQ(r.teleactionAcceleration, -1);
    EXPECT_EQ(r.teleactionDoublee, -1);
    EXPECT_EQ(r.teleactionVerrouillage, 0);
    EXPECT_EQ(r.angleCaracteristique, 77.25f);
    EXPECT_EQ(r.t1Desire, 15);
    EXPECT_EQ(r.t2rDesire, 250);
    EXPECT_EQ(r.t2nDesire, 400);
    EXPECT_EQ(r.t3Desire, 1510);
    EXPECT_EQ(r.facteurReportMonophase, 1.1279);
    EXPECT_EQ(r.resistanceDesireeBT, 0); // not stored
    EXPECT_EQ(CRm, 1.45);
    EXPECT_EQ(CRt, 1.3);
    EXPECT_EQ(coefficientReport, 1.17);
    EXPECT_EQ(rLigne, 5.125);
    EXPECT_EQ(xLigne, 19.875);
    EXPECT_EQ(XLA, 33.5);
    EXPECT_EQ(UnA, 225);
    EXPECT_EQ(positionProtection, 2);
    EXPECT_EQ(courantSecondaireTC, 5.0f);
}

// Presence stays at -1 through position 24 and doubling through position 25, although their first
// copies now say 0. Acceleration falls to 0 although position 8 still holds -1.
TEST_F(ListeTRPDS, LaSecondeCopieDesDrapeauxTeleactionPrevaut)
{
    RemplirReglages();
    EcrireReglagesPDS();
    EcrireALaPosition(7, "0");   // presence, first copy
    EcrireALaPosition(26, "0");  // acceleration, second copy
    EcrireALaPosition(9, "0");   // doubling, first copy
    reglagesPDS = {};
    LireReglagesPDS();
    EXPECT_EQ(reglagesPDS.teleactionPresente, -1);
    EXPECT_EQ(reglagesPDS.teleactionAcceleration, 0);
    EXPECT_EQ(reglagesPDS.teleactionDoublee, -1);
}

TEST_F(ListeTRPDS, ListeCourteOuAbsente)
{
    RemplirReglages();
    EcrireReglagesPDS();
    QSqlQuery q(stockage::Connexion());
    // An older record without its last positions: what is there is read at its place.
    ASSERT_TRUE(q.exec("DELETE FROM TR WHERE id_key = 7 AND id_pos >= 20"));
    reglagesPDS = {};
    LireReglagesPDS();
    EXPECT_EQ(reglagesPDS.t3Desire, 1510);
    EXPECT_EQ(rLigne, 5.125);
    // xLigne held 19.875 before the read, so 0 shows that its missing position is reset and not
    // skipped, unlike that of UnA.
    EXPECT_EQ(xLigne, 0);
    EXPECT_EQ(UnA, 225); // a line-record value: the link's own is kept
    // Position 7 still holds -1, but the missing second copy counts as 0 and wins.
    EXPECT_EQ(reglagesPDS.teleactionPresente, 0); // position 24 missing reads 0
    // A missing position 28 gives 1, neither 0 nor the 5 in force before the read.
    EXPECT_EQ(courantSecondaireTC, 1.0f);

    // A relay just created: no rows at all.
    RemplirReglages();
    // Record 99 has no rows. The globals have just been filled again, so the zeros below show that
    // reading clears the PDS settings instead of leaving those of the previous relay.
    idReglage = 99;
    LireReglagesPDS();
    EXPECT_EQ(reglagesPDS.reactancesZonesBTHT[1].ht, 0);
    EXPECT_EQ(reglagesPDS.angleCaracteristique, 0);
    EXPECT_EQ(reglagesPDS.t1Desire, 0);
    EXPECT_DOUBLE_EQ(CRm, 1.45); // a line-record value: the link's own is kept
    EXPECT_EQ(courantSecondaireTC, 1.0f);
}
