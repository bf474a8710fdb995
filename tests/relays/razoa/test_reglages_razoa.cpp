/*
 * Checks how the RAZOA settings are stored as rows of table TR under key 31 and read back. A
 * helper fills the working settings and the line and CT globals with known values; the tests then
 * save them, alter the rows or the memory, and read again. The list test fixes the order and kind
 * of the positions, on which records already saved depend. The others cover a full round trip, a
 * key without rows, a missing last position and a text where a number belongs.
 */
#include "data/base.h"
#include "data/etat.h"
#include "data/listetr.h"
#include "etude/etat_ligne.h"
#include "relays/razoa/etat.h"
#include "relays/razoa/reglages_razoa.h"
#include <QSqlQuery>
#include "support/reglages.h"
#include <gtest/gtest.h>

namespace {

// Every stored position holds a different, non-round value of its kind.
void RemplirReglages()
{
    auto& r = reglagesRAZOA;
    r = {};
    r.codeKo = 8;
    r.razoaJo = 3;
    r.reactancesZones[1].desireeBT = 10.25;
    r.reactancesZones[2].desireeBT = 15.5;
    r.reactancesZones[3].desireeBT = 25.75;
    r.razoaR1Desire = 9.125;
    r.razoaA = 91, r.razoaB = 42, r.razoaP1 = 30, r.razoaP2 = 19, r.razoaP3 = 11;
    r.impedanceZ2BT = 9.8765;
    r.razoaZfDesireBT = 21.5;
    r.razoaZrDesireBT = 4.3;
    // These follow from a and p1 to p3 above as 3.2 a / p: 3.2 x 91 / 30 = 9.7067, 3.2 x 91 / 19 =
    // 15.3263 and 3.2 x 91 / 11 = 26.4727 ohm BT. The set resistances below are twice as large,
    // for instance 2 x 9.7067 = 19.4133.
    r.reactancesZones[1].regleeBT = 9.70666666;
    r.reactancesZones[2].regleeBT = 15.3263157;
    r.reactancesZones[3].regleeBT = 26.4727272;
    r.razoaRRegle = 19.4133, r.razoaR2Regle = 30.6526, r.razoaR3Regle = 52.9454;
    r.angleCaracteristique = 75;
    r.koReglage = 0.8;
    r.caracteristiqueCirculaire = 0;
    r.caracteristiqueLenticulaire = -1;
    r.protectionAntipompee = -1;
    r.teleactionVerrouillage = -1;
    r.teleactionAcceleration = 0;
    r.razoaDD = 0.2;
    r.resistanceMaxPoste = 33.3333333;
    r.razoaDmini = 0.35f;
    r.t1Desire = 44, r.t2Desire = 310, r.t3Desire = 620, r.t4Desire = 1210;
    r.razoaTReglee = 300;
    // 0 is the opposite of the -1 that a record lacking this position reads as, so a stored 0 can
    // be told from the default.
    r.teleactionPresente = 0;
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

using ListeTRRAZOA = support::BaseReglages<31>;

} // namespace

TEST_F(ListeTRRAZOA, QuaranteQuatrePositionsDansLOrdreEtLeursGenres)
{
    const ListeTR liste = ListeReglagesRAZOA();
    // Indexes run from 0 to 43 and are also the id_pos of the rows: razoaA is index 6 here and row
    // 6 in the last test. teleactionPresente is not in the list; it is saved after it, at position
    // 44.
    ASSERT_EQ(liste.size(), 44u);
    auto& r = reglagesRAZOA;
    auto& z = r.reactancesZones;
    // Comparing addresses ties an index to one variable whatever it holds, and std::get throws
    // when the entry is of another kind, so a changed type fails as well as a changed order.
    EXPECT_EQ(std::get<int16_t*>(liste[0]), &r.codeKo);
    EXPECT_EQ(std::get<int16_t*>(liste[1]), &r.razoaJo);
    EXPECT_EQ(std::get<double*>(liste[2]), &z[1].desireeBT);
    EXPECT_EQ(std::get<double*>(liste[4]), &z[3].desireeBT);
    EXPECT_EQ(std::get<double*>(liste[5]), &r.razoaR1Desire);
    EXPECT_EQ(std::get<int16_t*>(liste[6]), &r.razoaA);
    EXPECT_EQ(std::get<int16_t*>(liste[10]), &r.razoaP3);
    EXPECT_EQ(std::get<double*>(liste[11]), &r.impedanceZ2BT);
    EXPECT_EQ(std::get<double*>(liste[13]), &r.razoaZrDesireBT);
    EXPECT_EQ(std::get<double*>(liste[14]), &z[1].regleeBT);
    EXPECT_EQ(std::get<double*>(liste[19]), &r.razoaR3Regle);
    EXPECT_EQ(std::get<float*>(liste[20]), &r.angleCaracteristique);
    EXPECT_EQ(std::get<double*>(liste[21]), &r.koReglage);
    EXPECT_EQ(std::get<int16_t*>(liste[23]), &r.caracteristiqueLenticulaire);
    EXPECT_EQ(std::get<int16_t*>(liste[26]), &r.teleactionAcceleration);
    EXPECT_EQ(std::get<double*>(liste[27]), &r.razoaDD);
    EXPECT_EQ(std::get<double*>(liste[29]), &CRm);
    EXPECT_EQ(std::get<int16_t*>(liste[31]), &positionProtection);
    EXPECT_EQ(std::get<float*>(liste[33]), &r.razoaDmini);
    EXPECT_EQ(std::get<double*>(liste[36]), &XLA);
    EXPECT_EQ(std::get<int32_t*>(liste[37]), &UnA);
    EXPECT_EQ(std::get<int16_t*>(liste[38]), &r.t1Desire);
    EXPECT_EQ(std::get<int16_t*>(liste[42]), &r.razoaTReglee);
    EXPECT_EQ(std::get<float*>(liste[43]), &courantSecondaireTC);
}

TEST_F(ListeTRRAZOA, AllerRetourRendChaqueValeurASaPlace)
{
    RemplirReglages();
    const ReglagesRAZOA ecrits = reglagesRAZOA;
    EcrireReglagesRAZOA();
    EcrireReglagesRAZOA(); // a second save updates in place

    QSqlQuery q(stockage::Connexion());
    q.prepare("SELECT COUNT(*) FROM TR WHERE id_key = ?");
    q.addBindValue(31);
    ASSERT_TRUE(q.exec() && q.next());
    // The 44 entries of the list plus teleactionPresente make 45 rows; a second save that appended
    // instead of updating would leave 90.
    EXPECT_EQ(q.value(0).toInt(), 45);

    reglagesRAZOA = {};
    // The line, CT and report values are globals outside ReglagesRAZOA, so clearing the structure
    // does not touch them. Left as they were, they would pass the checks below even if nothing
    // were read.
    CRm = CRt = coefficientReport = rLigne = xLigne = XLA = 0;
    UnA = 0;
    positionProtection = 0;
    courantSecondaireTC = 0;
    LireReglagesRAZOA();
    // Only the stored values come back; the derived ones are computed again by the form.
    const auto& r = reglagesRAZOA;
    EXPECT_EQ(r.codeKo, 8);
    EXPECT_EQ(r.razoaJo, 3);
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(r.reactancesZones[n].desireeBT, ecrits.reactancesZones[n].desireeBT);
        EXPECT_EQ(r.reactancesZones[n].regleeBT, ecrits.reactancesZones[n].regleeBT);
        EXPECT_EQ(r.reactancesZones[n].regleeHT, 0);
    }
    EXPECT_EQ(r.razoaR1Desire, 9.125);
    EXPECT_EQ(r.razoaA, 91);
    EXPECT_EQ(r.razoaB, 42);
    EXPECT_EQ(r.razoaP1, 30);
    EXPECT_EQ(r.razoaP2, 19);
    EXPECT_EQ(r.razoaP3, 11);
    EXPECT_EQ(r.impedanceZ2BT, 9.8765);
    EXPECT_EQ(r.razoaZfDesireBT, 21.5);
    EXPECT_EQ(r.razoaZrDesireBT, 4.3);
    EXPECT_EQ(r.razoaRRegle, 19.4133);
    EXPECT_EQ(r.razoaR2Regle, 30.6526);
    EXPECT_EQ(r.razoaR3Regle, 52.9454);
    EXPECT_EQ(r.angleCaracteristique, 75.0f);
    EXPECT_EQ(r.koReglage, 0.8);
    EXPECT_EQ(r.caracteristiqueCirculaire, 0);
    EXPECT_EQ(r.caracteristiqueLenticulaire, -1);
    EXPECT_EQ(r.protectionAntipompee, -1);
    EXPECT_EQ(r.teleactionVerrouillage, -1);
    EXPECT_EQ(r.teleactionAcceleration, 0);
    EXPECT_EQ(r.razoaDD, 0.2);
    EXPECT_EQ(r.resistanceMaxPoste, 33.3333333);
    // razoaDmini is a float, hence the suffix: the double 0.35 is not equal to the nearest float
    // and the comparison would fail.
    EXPECT_EQ(r.razoaDmini, 0.35f);
    EXPECT_EQ(r.t1Desire, 44);
    EXPECT_EQ(r.t2Desire, 310);
    EXPECT_EQ(r.t3Desire, 620);
    EXPECT_EQ(r.t4Desire, 1210);
    EXPECT_EQ(r.razoaTReglee, 300);
    EXPECT_EQ(r.teleactionPresente, 0);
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

TEST_F(ListeTRRAZOA, SansLignesToutVautZeroEtLeCourantSecondaire1)
{
    RemplirReglages();
    // Nothing is stored under key 97. Since memory was filled just before, the checks show what
    // the reading resets by itself and what it leaves alone.
    idReglage = 97;
    LireReglagesRAZOA();
    const auto& r = reglagesRAZOA;
    EXPECT_EQ(r.codeKo, 0);
    EXPECT_EQ(r.razoaA, 0);
    EXPECT_EQ(r.razoaZfDesireBT, 0);
    EXPECT_EQ(r.angleCaracteristique, 0);
    EXPECT_EQ(r.t4Desire, 0);
    EXPECT_DOUBLE_EQ(CRm, 1.7); // a line-record value: the link's own is kept
    EXPECT_EQ(UnA, 225); // a line-record value: the link's own is kept
    // The secondary current falls back to 1 rather than 0, and the 5 set by the helper does not
    // survive.
    EXPECT_EQ(courantSecondaireTC, 1.0f);
    EXPECT_EQ(lectureEchouee, -1);
}

TEST_F(ListeTRRAZOA, UnEnregistrementSansLaPresenceDeTeleactionLaLitPresenteSansEchec)
{
    RemplirReglages();
    EcrireReglagesRAZOA();
    QSqlQuery q(stockage::Connexion());
    // Positions 0 to 43 remain, so teleactionPresente alone is absent. Its -1 below can come
    // neither from the saved 0 nor from the 0 still in memory, and the reading does not count as
    // failed.
    ASSERT_TRUE(q.exec("DELETE FROM TR WHERE id_key = 31 AND id_pos >= 44"));
    LireReglagesRAZOA();
    EXPECT_EQ(lectureEchouee, 0);
    EXPECT_EQ(reglagesRAZOA.teleactionPresente, -1);
    EXPECT_EQ(reglagesRAZOA.razoaTReglee, 300);
}

TEST_F(ListeTRRAZOA, UnTexteEnPosition6LaisseAEtLitLaSuite)
{
    RemplirReglages();
    EcrireReglagesRAZOA();
    QSqlQuery q(stockage::Connexion());
    ASSERT_TRUE(q.exec("UPDATE TR SET Valeur = 'abc', genre = 8 WHERE id_key = 31 AND id_pos = 6"));
    // 12 is neither the stored 91 nor a cleared 0, so finding it afterwards shows that the text
    // left the field untouched. b is zeroed so that its 42 must come from the row that follows.
    reglagesRAZOA.razoaA = 12;
    reglagesRAZOA.razoaB = 0;
    LireReglagesRAZOA();
    EXPECT_EQ(reglagesRAZOA.razoaA, 12);
    EXPECT_EQ(reglagesRAZOA.razoaB, 42);
}
