/*
 * Checks how the RXAP settings are saved to and read back from the TR table. A list of typed
 * pointers to the globals fixes both the order and the type of the stored values, and writing and
 * reading go through the positions of that list. The tests pin the list itself, a full round trip
 * followed by a second save, and a read where the last positions are missing.
 */
#include "data/base.h"
#include "data/etat.h"
#include "data/listetr.h"
#include "data/stockage.h"
#include "etude/etat_ligne.h"
#include "relays/rxap/etat.h"
#include "relays/rxap/reglages_rxap.h"
#include <QSqlQuery>
#include "support/reglages.h"
#include <gtest/gtest.h>

namespace {

// 21 is the key under which these rows are stored, the same as id_key in the DELETE below.
class ListeTRRXAP : public support::BaseReglages<21> {
protected:
    void SetUp() override
    {
        reglagesRXAP = {};
        BaseReglages::SetUp();
    }
};

void Remplir()
{
    auto& r = reglagesRXAP;
    // The two 9s stand in the fields that are not stored, desired HT and set BT. They must come
    // back as 0, so a 9 after a read would show that they had been saved.
    r.reactancesZones[1] = {2.11, 9, 9, 10.55};
    r.reactancesZones[2] = {3.37, 9, 9, 16.85};
    r.reglageMiseEnRoute = 4.25;
    r.reglageAntipompage = 6.5;
    r.reglageImage = 0.45;
    r.distanceFocale = 8.5;
    r.excentriciteMiseEnRoute = 0.87;
    r.excentriciteAntipompage = 0.71;
    r.image = -1;
    r.protectionAntipompee = -1;
    r.caracteristiqueCirculaire = 0;
    r.koReglage = 0.7;
    r.facteurType = 1.5f;
    r.angleCaracteristique = 77;
    r.t1Desire = 15;
    r.t2Desire = 350;
    r.t3Desire = 700;
    // Close to 32767, the upper limit of a 16-bit delay.
    r.t4Desire = 32000;
    CRm = 1.25;
    CRt = 1.75;
    // Has more digits than a float keeps, so the exact comparison after the round trip fails if
    // the value passes through single precision.
    rLigne = 1.234567;
    xLigne = 17.5;
    XLA = 44.4;
    UnA = 400;
    positionProtection = 1;
    courantSecondaireTC = 5;
}

} // namespace

TEST_F(ListeTRRXAP, VingtHuitValeursDansLOrdreEtLeursGenres)
{
    const ListeTR liste = ListeReglagesRXAP();
    // Stops the test here if the size is wrong, since the indexes below go up to 27.
    ASSERT_EQ(liste.size(), 28u);
    const auto& r = reglagesRXAP;
    // std::get by type throws when the entry holds another pointer type, so each of these lines
    // checks the type as well as the address.
    EXPECT_EQ(std::get<double*>(liste[0]), &r.reactancesZones[1].desireeBT);
    EXPECT_EQ(std::get<int16_t*>(liste[8]), &r.image);
    EXPECT_EQ(std::get<float*>(liste[12]), &r.facteurType);
    EXPECT_EQ(std::get<double*>(liste[13]), &CRm);
    EXPECT_EQ(std::get<float*>(liste[15]), &r.angleCaracteristique);
    EXPECT_EQ(std::get<double*>(liste[17]), &r.reactancesZones[2].regleeHT);
    EXPECT_EQ(std::get<int16_t*>(liste[18]), &r.t1Desire);
    EXPECT_EQ(std::get<int32_t*>(liste[25]), &UnA);
    EXPECT_EQ(std::get<int16_t*>(liste[26]), &positionProtection);
    EXPECT_EQ(std::get<float*>(liste[27]), &courantSecondaireTC);
}

TEST_F(ListeTRRXAP, AllerRetourRendChaqueValeurEtNeGardePasLesValeursDerivees)
{
    Remplir();
    const ReglagesRXAP ecrits = reglagesRXAP;
    EcrireReglagesRXAP();
    EXPECT_EQ(NombreLignes(21), 28);

    // Wipes everything that was written, the line globals included, so that what is found below
    // can only come from the table.
    reglagesRXAP = {};
    CRm = CRt = rLigne = xLigne = XLA = 0;
    UnA = 0;
    positionProtection = 0;
    courantSecondaireTC = 0;
    lectureEchouee = 0;
    LireReglagesRXAP();
    const auto& r = reglagesRXAP;
    EXPECT_EQ(lectureEchouee, 0);
    EXPECT_EQ(r.reactancesZones[1].desireeBT, 2.11);
    EXPECT_EQ(r.reactancesZones[1].desireeHT, 0); // derived, not stored
    EXPECT_EQ(r.reactancesZones[1].regleeBT, 0);
    EXPECT_EQ(r.reactancesZones[2].regleeHT, 16.85);
    EXPECT_EQ(r.reglageImage, 0.45);
    EXPECT_EQ(r.excentriciteAntipompage, 0.71);
    EXPECT_EQ(r.image, -1);
    EXPECT_EQ(r.caracteristiqueCirculaire, 0);
    EXPECT_EQ(r.facteurType, 1.5f);
    EXPECT_EQ(r.angleCaracteristique, 77.0f);
    EXPECT_EQ(r.t4Desire, 32000);
    EXPECT_EQ(r.koReglage, ecrits.koReglage);
    EXPECT_EQ(rLigne, 1.234567);
    EXPECT_EQ(UnA, 400);
    EXPECT_EQ(positionProtection, 1);
    EXPECT_EQ(courantSecondaireTC, 5.0f);

    // A second save updates the same rows.
    reglagesRXAP.t2Desire = 400;
    EcrireReglagesRXAP();
    EXPECT_EQ(NombreLignes(21), 28);
    // Cleared so that the 400 must come from the second save and not from memory.
    reglagesRXAP.t2Desire = 0;
    LireReglagesRXAP();
    EXPECT_EQ(reglagesRXAP.t2Desire, 400);
}

TEST_F(ListeTRRXAP, ListeCourteLitSesPositionsEtSignaleLeManque)
{
    Remplir();
    EcrireReglagesRXAP();
    QSqlQuery q(stockage::Connexion());
    // Positions match the list's indexes from 0, so this removes 20 to 27: the third and fourth
    // delays up to the CT current.
    ASSERT_TRUE(q.exec("DELETE FROM TR WHERE id_key = 21 AND id_pos >= 20"));
    reglagesRXAP = {};
    lectureEchouee = 0;
    LireReglagesRXAP();
    EXPECT_EQ(reglagesRXAP.t2Desire, 350); // position 19 is there
    EXPECT_EQ(reglagesRXAP.t3Desire, 0);
    EXPECT_EQ(UnA, 400); // a line-record value: the link's own is kept
    // Remplir had left 5 here: a missing CT current is replaced by 1, whereas UnA keeps the value
    // it had.
    EXPECT_EQ(courantSecondaireTC, 1.0f);
    EXPECT_EQ(lectureEchouee, -1);
}
