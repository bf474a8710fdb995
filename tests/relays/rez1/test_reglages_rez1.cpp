/*
 * Checks how the REZ1 settings travel to and from the TR table by way of a list of typed pointers
 * to global variables. ListeReglagesREZ1 fixes the order, and a value's position in it is what
 * ties a database row to its variable. RemplirReglages supplies the values, EcrireReglagesREZ1
 * stores them, and some tests then damage or delete rows with Executer before LireReglagesREZ1
 * reads them back. Moving a position would make stored studies load into the wrong variables.
 */
#include "data/base.h"
#include "data/etat.h"
#include "data/listetr.h"
#include "data/stockage.h"
#include "etude/etat_ligne.h"
#include "relays/rez1/etat.h"
#include "relays/rez1/reglages_rez1.h"
#include <QSqlQuery>
#include "support/reglages.h"
#include <gtest/gtest.h>

namespace {

// Every position holds a different, non-round value of its kind.
void RemplirReglages()
{
    auto& r = reglagesREZ1;
    r = {};
    r.temporisations = {11, 22, 33, 44};
    r.teleactionPresente = -1;
    r.facteurA1 = 1, r.facteurA2 = 20, r.facteurA3 = 20, r.facteurAE = 1;
    r.rez1ModeBCC = {0, 1, 0, 1, 1};
    r.r1Desire = 1.01, r.r1HT = 1.02, r.r2Desire = 2.01, r.r2HT = 2.02;
    r.r3Desire = 3.01, r.r3HT = 3.02, r.rEDesire = 4.01, r.rEHT = 4.02;
    r.rpDesire = 5.01, r.rpHT = 5.02;
    // Indexes 2, 4 and 6 are the HT values, which are stored. The others after 0 are filled as
    // well, so that the round trip can show they are not.
    r.x1Desire = 6.01, r.reactancesZonesBTHT = {0, 0.5, 6.02, 0.6, 7.02, 0.7, 8.02, 0.8, 0.9};
    r.x2Desire = 7.01, r.x3Desire = 8.01, r.xEDesire = 9.01, r.xEHT = 9.02;
    // 123456 does not fit in 16 bits, so it would not survive being handled as a smaller integer.
    r.xpDesire = 10.01, r.xpHT = 123456;
    r.kn1Desire = 0.61f, r.kn2Desire = 0.62f, r.kn3Desire = 0.63f, r.knEDesire = 0.64f;
    r.rez1DirectionAval = {0, -1, 0, -1, 0};
    r.angleCaracteristique = 72.5f;
    r.angleHomopolaire = 65;
    r.t1Desire = 15, r.t2Desire = 300, r.t3Desire = 450, r.t4Desire = 1000;
    r.teleactionAcceleration = -1;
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

// 31 is also the id_key by which the queries below find the rows.
class ListeTRREZ1 : public support::BaseReglages<31> {
protected:
    void Executer(const QString& sql)
    {
        QSqlQuery q(stockage::Connexion());
        // A failed ASSERT_TRUE returns from this helper alone: the calling test is marked as
        // failed but runs on.
        ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
    }
};

} // namespace

TEST_F(ListeTRREZ1, CinquanteHuitPositionsDansLOrdreEtLeursGenres)
{
    const ListeTR liste = ListeReglagesREZ1();
    // This has to stop the test on failure, since the lines below index up to 57.
    ASSERT_EQ(liste.size(), 58u);
    auto& r = reglagesREZ1;
    // std::get throws when the variant holds another type, so each of these lines checks a
    // position's kind as well as its address.
    EXPECT_EQ(std::get<int32_t*>(liste[0]), &r.temporisations[0]);
    EXPECT_EQ(std::get<int32_t*>(liste[3]), &r.temporisations[3]);
    EXPECT_EQ(std::get<int16_t*>(liste[4]), &r.teleactionPresente);
    EXPECT_EQ(std::get<int16_t*>(liste[8]), &r.facteurAE);
    EXPECT_EQ(std::get<int16_t*>(liste[9]), &r.rez1ModeBCC[1]);
    EXPECT_EQ(std::get<int16_t*>(liste[12]), &r.rez1ModeBCC[4]);
    EXPECT_EQ(std::get<double*>(liste[13]), &r.r1Desire);
    EXPECT_EQ(std::get<double*>(liste[20]), &r.rEHT);
    EXPECT_EQ(std::get<double*>(liste[22]), &r.rpHT);
    EXPECT_EQ(std::get<double*>(liste[24]), &r.reactancesZonesBTHT[2]);
    EXPECT_EQ(std::get<double*>(liste[26]), &r.reactancesZonesBTHT[4]);
    EXPECT_EQ(std::get<double*>(liste[28]), &r.reactancesZonesBTHT[6]);
    EXPECT_EQ(std::get<double*>(liste[30]), &r.xEHT);
    EXPECT_EQ(std::get<double*>(liste[31]), &r.xpDesire);
    // An int32_t, although xpDesire just before it is a double.
    EXPECT_EQ(std::get<int32_t*>(liste[32]), &r.xpHT);
    EXPECT_EQ(std::get<float*>(liste[33]), &r.kn1Desire);
    EXPECT_EQ(std::get<float*>(liste[36]), &r.knEDesire);
    EXPECT_EQ(std::get<int16_t*>(liste[37]), &r.rez1DirectionAval[1]);
    EXPECT_EQ(std::get<int16_t*>(liste[40]), &r.rez1DirectionAval[4]);
    EXPECT_EQ(std::get<float*>(liste[41]), &r.angleCaracteristique);
    EXPECT_EQ(std::get<int16_t*>(liste[42]), &r.angleHomopolaire);
    EXPECT_EQ(std::get<double*>(liste[43]), &CRm);
    EXPECT_EQ(std::get<double*>(liste[44]), &CRt);
    EXPECT_EQ(std::get<int16_t*>(liste[45]), &positionProtection);
    EXPECT_EQ(std::get<double*>(liste[46]), &coefficientReport);
    EXPECT_EQ(std::get<double*>(liste[47]), &rLigne);
    EXPECT_EQ(std::get<double*>(liste[48]), &xLigne);
    EXPECT_EQ(std::get<double*>(liste[49]), &XLA);
    EXPECT_EQ(std::get<int32_t*>(liste[50]), &UnA);
    EXPECT_EQ(std::get<int16_t*>(liste[51]), &r.t1Desire);
    EXPECT_EQ(std::get<int16_t*>(liste[54]), &r.t4Desire);
    // The same variable as at position 4; the copy read last decides its value.
    EXPECT_EQ(std::get<int16_t*>(liste[55]), &r.teleactionPresente);
    EXPECT_EQ(std::get<int16_t*>(liste[56]), &r.teleactionAcceleration);
    EXPECT_EQ(std::get<float*>(liste[57]), &courantSecondaireTC);
}

TEST_F(ListeTRREZ1, AllerRetourRendChaqueValeurASaPlace)
{
    RemplirReglages();
    ReglagesREZ1 ecrits = reglagesREZ1;
    EcrireReglagesREZ1();
    EXPECT_EQ(NombreLignes(31), 58);
    EcrireReglagesREZ1(); // updated in place
    EXPECT_EQ(NombreLignes(31), 58);

    // Clearing the globals first means that a value found after the read must have come from the
    // table.
    reglagesREZ1 = {};
    CRm = CRt = coefficientReport = rLigne = xLigne = XLA = 0;
    UnA = 0;
    positionProtection = 0;
    courantSecondaireTC = 0;
    LireReglagesREZ1();
    // The BT members of the reactances are not in the list.
    ecrits.reactancesZonesBTHT[1] = ecrits.reactancesZonesBTHT[3] = ecrits.reactancesZonesBTHT[5] = 0;
    ecrits.reactancesZonesBTHT[7] = ecrits.reactancesZonesBTHT[8] = 0;
    EXPECT_TRUE(reglagesREZ1 == ecrits);
    EXPECT_EQ(reglagesREZ1.angleCaracteristique, 72.5f);
    EXPECT_EQ(reglagesREZ1.xpHT, 123456);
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

TEST_F(ListeTRREZ1, LaSecondeCopieDeLaTeleactionEstCelleQuiReste)
{
    RemplirReglages();
    EcrireReglagesREZ1();
    // Position 4 still holds -1, so a 0 after reading can be put down to position 55.
    Executer("UPDATE TR SET Valeur = 0 WHERE id_key = 31 AND id_pos = 55");
    LireReglagesREZ1();
    EXPECT_EQ(reglagesREZ1.teleactionPresente, 0);
}

TEST_F(ListeTRREZ1, ListeCourteEtCourantNulLisentUnEtMarquentLEchec)
{
    RemplirReglages();
    EcrireReglagesREZ1();
    // Positions 0 to 39 remain, which covers the directions of zones 1 to 3 but not that of zone
    // 4, at position 40.
    Executer("DELETE FROM TR WHERE id_key = 31 AND id_pos >= 40");
    LireReglagesREZ1();
    const auto& r = reglagesREZ1;
    EXPECT_EQ(r.rez1DirectionAval[3], -1); // position 39 kept
    EXPECT_EQ(r.rez1DirectionAval[4], 0);
    EXPECT_EQ(r.angleCaracteristique, 0);
    EXPECT_EQ(r.t2Desire, 0);
    // Position 4 kept its -1, but the missing position 55 reads as 0 and comes later.
    EXPECT_EQ(r.teleactionPresente, 0);
    EXPECT_EQ(r.kn3Desire, 0.63f);
    // Position 57 is missing too, but this current becomes 1 where the other missing values become
    // 0.
    EXPECT_EQ(courantSecondaireTC, 1.0f);
    EXPECT_EQ(lectureEchouee, -1);

    idReglage = 99; // no rows at all
    // The globals are filled again, so that the zeros below show the read has overwritten them.
    RemplirReglages();
    LireReglagesREZ1();
    EXPECT_EQ(reglagesREZ1.x1Desire, 0);
    EXPECT_EQ(reglagesREZ1.temporisations[2], 0);
    EXPECT_EQ(courantSecondaireTC, 1.0f);
}

TEST_F(ListeTRREZ1, TexteIllisibleLaisseLaVariable)
{
    RemplirReglages();
    EcrireReglagesREZ1();
    Executer("UPDATE TR SET Valeur = 'abc', genre = 8 WHERE id_key = 31 AND id_pos = 52");
    // 77 differs from the 300 that was written and from the 0 of a missing row, so finding it
    // again shows that the variable was left alone. The next position must still be read, hence
    // t3Desire starting from 0.
    reglagesREZ1.t2Desire = 77;
    reglagesREZ1.t3Desire = 0;
    LireReglagesREZ1();
    EXPECT_EQ(reglagesREZ1.t2Desire, 77);
    EXPECT_EQ(reglagesREZ1.t3Desire, 450);
}
