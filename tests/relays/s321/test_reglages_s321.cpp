/*
 * Checks how the S321 settings are stored as numbered rows of table TR and read back.
 * ListeReglagesS321 gives 58 typed pointers whose index is the row's position, and the two
 * power-swing delays follow at positions 58 and 59. RemplirReglages gives the variables
 * recognisable values, then the tests write them, disturb the variables or the rows, and read
 * again. The order and type of the list form the storage format, so moving an entry would send
 * stored values to the wrong variables.
 */
#include "data/base.h"
#include "data/etat.h"
#include "data/listetr.h"
#include "etude/etat_ligne.h"
#include "relays/s321/etat.h"
#include "relays/s321/reglages_s321.h"
#include <QSqlQuery>
#include "support/reglages.h"
#include <gtest/gtest.h>

namespace {

// Every position holds a different, non-round value of its kind.
void RemplirReglages()
{
    auto& r = reglagesS321;
    r = {};
    for (int i = 1; i <= 4; ++i) {
        r.Ir[i] = 0.25f * i;
        r.Iab[i] = 1.5f + i;
        r.Ia[i] = 0.125f + i;
        r.xHT[i] = 10.1 * i;
    }
    r.Iav = 2.5f, r.Iam = 3.5f, r.A2 = 0.35f;
    r.Z1 = 12.75f, r.impedanceZ2 = 21.123456789, r.Z3 = 33.3, r.Z4 = 44.4;
    r.r1HT = 5.5, r.r2HT = 6.5, r.r3HT = 7.5, r.r4HT = 8.5;
    r.R1R6 = 60.5f, r.R1L6 = 61.5f, r.R1R5 = 55.25f, r.R1L5 = 56.25f;
    r.X1T6 = 121, r.X1B6 = 123, r.X1T5 = 115.5f, r.X1B5 = 117.5f;
    r.Zav = 5.25f, r.Zam = -15.75f;
    r.ko1 = 0.667, r.ko2 = 0.701, r.Ako1 = -12.5f, r.Ako2 = 7.25f;
    r.protectionAntipompee = -1;
    r.facteurReportMonophase = 0.82585278276481;
    r.T2m = 390, r.T3m = 1200, r.T4m = 1500, r.T2b = 400, r.T3b = 1210, r.T4b = 1510;
    r.Delta = 30, r.Dviv = 2400;
    // From here on the values live outside reglagesS321 although they are stored in the same list,
    // so comparing the structure does not cover them.
    CRm = 1.7;
    CRt = 1.3;
    coefficientReport = 1.45;
    rLigne = 2.5;
    xLigne = 19.5;
    XLA = 33.25;
    UnA = 225;
    positionProtection = 2;
    courantSecondaireTC = 5;
}

// The template argument is the record key, the same 31 that the SQL statements below use as
// id_key.
class ListeTRS321 : public support::BaseReglages<31> {
protected:
    void TearDown() override
    {
        BaseReglages::TearDown();
        reglagesS321 = {};
    }
};

} // namespace

TEST_F(ListeTRS321, CinquanteHuitPositionsDansLOrdreEtLeursGenres)
{
    const ListeTR liste = ListeReglagesS321();
    // Stops the test here if the size is wrong, since the indexes below would otherwise run past
    // the end of the list.
    ASSERT_EQ(liste.size(), 58u);
    auto& r = reglagesS321;
    // std::get throws if the entry holds another pointer type, so one line checks both the type
    // and the address. The checks fall mostly on the ends of each run of fields.
    EXPECT_EQ(std::get<float*>(liste[0]), &r.Ir[1]);
    EXPECT_EQ(std::get<float*>(liste[3]), &r.Ir[4]);
    EXPECT_EQ(std::get<float*>(liste[4]), &r.Iab[1]);
    EXPECT_EQ(std::get<float*>(liste[11]), &r.Ia[4]);
    EXPECT_EQ(std::get<float*>(liste[12]), &r.Iav);
    EXPECT_EQ(std::get<float*>(liste[14]), &r.A2);
    // Z1 is a float while the other zone impedances after it are doubles, so the type changes
    // between positions 15 and 16.
    EXPECT_EQ(std::get<float*>(liste[15]), &r.Z1);
    EXPECT_EQ(std::get<double*>(liste[16]), &r.impedanceZ2);
    EXPECT_EQ(std::get<double*>(liste[18]), &r.Z4);
    EXPECT_EQ(std::get<double*>(liste[19]), &r.xHT[1]);
    EXPECT_EQ(std::get<double*>(liste[22]), &r.xHT[4]);
    EXPECT_EQ(std::get<double*>(liste[23]), &r.r1HT);
    EXPECT_EQ(std::get<double*>(liste[26]), &r.r4HT);
    EXPECT_EQ(std::get<float*>(liste[27]), &r.R1R6);
    EXPECT_EQ(std::get<float*>(liste[30]), &r.R1L5);
    EXPECT_EQ(std::get<float*>(liste[31]), &r.X1T6);
    EXPECT_EQ(std::get<float*>(liste[34]), &r.X1B5);
    EXPECT_EQ(std::get<float*>(liste[35]), &r.Zav);
    EXPECT_EQ(std::get<double*>(liste[37]), &r.ko1);
    EXPECT_EQ(std::get<float*>(liste[40]), &r.Ako2);
    EXPECT_EQ(std::get<int16_t*>(liste[41]), &r.protectionAntipompee);
    EXPECT_EQ(std::get<double*>(liste[42]), &CRm);
    EXPECT_EQ(std::get<double*>(liste[44]), &coefficientReport);
    EXPECT_EQ(std::get<double*>(liste[45]), &r.facteurReportMonophase);
    EXPECT_EQ(std::get<double*>(liste[46]), &rLigne);
    EXPECT_EQ(std::get<double*>(liste[48]), &XLA);
    EXPECT_EQ(std::get<int32_t*>(liste[49]), &UnA);
    EXPECT_EQ(std::get<int16_t*>(liste[50]), &positionProtection);
    EXPECT_EQ(std::get<int16_t*>(liste[51]), &r.T2m);
    EXPECT_EQ(std::get<int16_t*>(liste[56]), &r.T4b);
    EXPECT_EQ(std::get<float*>(liste[57]), &courantSecondaireTC);
}

TEST_F(ListeTRS321, AllerRetourRendChaqueValeurASaPlace)
{
    RemplirReglages();
    // A copy taken before writing, as the structure itself is cleared before the reading.
    const ReglagesS321 ecrits = reglagesS321;
    EcrireReglagesS321();
    // 58 positions, then the two power-swing delays.
    EXPECT_EQ(NombreLignes(31), 60);
    // Writing the same key again must replace its rows, so the count stays at 60 and does not
    // double.
    EcrireReglagesS321();
    EXPECT_EQ(NombreLignes(31), 60);

    reglagesS321 = {};
    // Zeroed explicitly so that the 30 and 2400 checked below can only come from the stored rows.
    reglagesS321.Delta = reglagesS321.Dviv = 0;
    CRm = CRt = coefficientReport = rLigne = xLigne = XLA = 0;
    UnA = 0;
    positionProtection = 0;
    courantSecondaireTC = 0;
    LireReglagesS321();
    // An exact comparison, floating-point fields included: the round trip may not change a value
    // even in its last digit.
    EXPECT_TRUE(reglagesS321 == ecrits);
    EXPECT_EQ(reglagesS321.impedanceZ2, 21.123456789);
    EXPECT_EQ(reglagesS321.A2, 0.35f);
    EXPECT_EQ(reglagesS321.protectionAntipompee, -1);
    EXPECT_EQ(reglagesS321.Delta, 30);
    EXPECT_EQ(reglagesS321.Dviv, 2400);
    EXPECT_EQ(CRm, 1.7);
    EXPECT_EQ(CRt, 1.3);
    EXPECT_EQ(coefficientReport, 1.45);
    EXPECT_EQ(rLigne, 2.5);
    EXPECT_EQ(xLigne, 19.5);
    EXPECT_EQ(XLA, 33.25);
    EXPECT_EQ(UnA, 225);
    EXPECT_EQ(positionProtection, 2);
    EXPECT_EQ(courantSecondaireTC, 5.0f);
    EXPECT_EQ(lectureEchouee, 0);
}

TEST_F(ListeTRS321, SansLignesToutVautZeroEtLeCourantSecondaire1)
{
    RemplirReglages();
    // A key with no rows. The variables were filled beforehand, so the zeros below show that
    // reading reset them, and -1 in lectureEchouee reports the empty record.
    idReglage = 97;
    LireReglagesS321();
    const auto& r = reglagesS321;
    EXPECT_EQ(r.Ir[1], 0);
    EXPECT_EQ(r.Z4, 0);
    EXPECT_EQ(r.protectionAntipompee, 0);
    EXPECT_EQ(r.T4b, 0);
    EXPECT_EQ(UnA, 225); // a line-record value: the link's own is kept
    EXPECT_EQ(courantSecondaireTC, 1.0f);
    EXPECT_EQ(lectureEchouee, -1);
}

TEST_F(ListeTRS321, UnEnregistrementSansLesDelaisDAntipompageLitLeursDefautsSansEchec)
{
    RemplirReglages();
    EcrireReglagesS321();
    QSqlQuery q(stockage::Connexion());
    // Leaves positions 0 to 57, a record without the two delays. Reading must then use 15 and 10
    // ms and not count the missing rows as a failure.
    ASSERT_TRUE(q.exec("DELETE FROM TR WHERE id_key = 31 AND id_pos >= 58"));
    // Position 57 is the secondary current, the last entry of the list.
    ASSERT_TRUE(q.exec("UPDATE TR SET Valeur = 0 WHERE id_key = 31 AND id_pos = 57"));
    LireReglagesS321();
    EXPECT_EQ(lectureEchouee, 0);
    EXPECT_EQ(reglagesS321.Delta, 15);
    EXPECT_EQ(reglagesS321.Dviv, 10);
    EXPECT_EQ(reglagesS321.T4b, 1510);
    EXPECT_EQ(courantSecondaireTC, 1.0f); // a stored 0 reads as 1
}

TEST_F(ListeTRS321, ValeurIllisibleLaisseLaVariable)
{
    RemplirReglages();
    EcrireReglagesS321();
    QSqlQuery q(stockage::Connexion());
    // Position 15 is Z1, which now holds a text that is no number.
    ASSERT_TRUE(q.exec("UPDATE TR SET Valeur = 'abc', genre = 8 WHERE id_key = 31 AND id_pos = 15"));
    // Unlike the 12,75 written earlier, so the check below shows that the variable kept its value
    // from before the reading.
    reglagesS321.Z1 = 9.5f;
    // Zeroed so that finding 21,123456789 again shows the reading went on to position 16 after the
    // unreadable row.
    reglagesS321.impedanceZ2 = 0;
    LireReglagesS321();
    EXPECT_EQ(reglagesS321.Z1, 9.5f);
    EXPECT_EQ(reglagesS321.impedanceZ2, 21.123456789);
    EXPECT_EQ(lectureEchouee, 0);
}
