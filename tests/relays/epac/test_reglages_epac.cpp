/*
 * Checks the EPAC settings list, which ties 54 numbered positions of table TR to typed pointers
 * into reglagesEPAC and a few line globals. The tests fill those variables, save them, spoil the
 * memory and read back, so that what they compare can only have come from the table. Saving and
 * loading go either through the Modele(2) entry or straight through EcrireReglagesEPAC and
 * LireReglagesEPAC. Both work on shared globals, and lectureEchouee goes from 0 to -1 when a read
 * fails, so a test clears it before the read it wants to judge.
 */
#include "data/base.h"
#include "data/etat.h"
#include "data/listetr.h"
#include "etude/etat_ligne.h"
#include "relays/epac/etat.h"
#include "relays/epac/reglages_epac.h"
#include "relays/modeles.h"
#include <QSqlQuery>
#include "support/reglages.h"
#include <gtest/gtest.h>

namespace {

// Every position holds a different, non-round value of its kind.
void RemplirReglages()
{
    auto& r = reglagesEPAC;
    ligneTroisBouts = -1;
    r.declenchementMonophase = 2;
    r.typeTeleaction = 5;
    r.zoneSignal = 1;
    r.porteuseHF = 3;
    r.contactEmissionAval = 1;
    r.prolongationVerrouillageAmont = 70;
    // Only elements 1 to 5 are in the list, at positions 7 to 11. The last one is negative so that
    // the sign is checked on the way through the table too.
    r.xZones = {0, 8.41, 14.12, 21.5, 22.75, -3.25};
    r.rmocBT = 57;
    r.rbicBT = 56;
    r.rmorBT = 114;
    r.rbirBT = 55;
    r.activationSourceFaible = 1;
    r.verrouillageSourceFaiblePompage = 1;
    r.confirmationManqueTension = 1;
    r.seuilManqueTension = 0.7f;
    r.declenchementSourceFaible = 3;
    r.seuilDetectionIoIi = 0.13f;
    r.tempoAlarmeFusionFusible = 17;
    r.maintienDeclenchement = 1;
    r.seuilCourantMaintien = 0.3f;
    r.seuilEnclenchementDefaut = 2.7f;
    r.tempoProlongationVerrouillageAmont = 140;
    r.verrouillageReenclencheur = 4;
    r.bandeAntipompageBT = 9.4;
    // This has more digits than a float can hold, so the exact comparison after the read fails if
    // the value passes through single precision anywhere.
    r.deltaF = 1.987654321;
    r.tempoDeverrouillage = 4100;
    r.deverrouillageIr = -1;
    r.seuilIr = 61;
    r.deverrouillageIphase = -1;
    r.seuilIphase = 4.25;
    r.deverrouillageIi = 0;
    r.seuilIi = 21;
    r.zonesVerrouillees = 3;
    r.independancePremiereZone = 1;
    r.blocageEmission = 1;
    r.blocageReception = 1;
    // Elements 1 to 5 are stored. 11 at index 0 and 66 at index 6 must not reach the table, and
    // the round trip test checks that both indexes stay 0 after the read.
    r.temporisations = {11, 15, 320, 640, 1280, 2560, 66, 77, 88};
    // From here on the values are globals outside reglagesEPAC. Clearing the structure does not
    // reset them, so a test must clear them one by one.
    CRt = 1.35;
    CRm = 1.9;
    positionProtection = 2;
    rLigne = 2.345;
    xLigne = 19.87;
    XLA = 33.3;
    UnA = 225;
    courantSecondaireTC = 5;
}

// Counts the rows stored under one settings key. A failed query gives -1, which cannot be confused
// with a key that has no rows.
int32_t LignesTR(int32_t id)
{
    QSqlQuery q(stockage::Connexion());
    q.prepare("SELECT COUNT(*) FROM TR WHERE id_key = ?");
    q.addBindValue(id);
    if (!q.exec() || !q.next()) return -1;
    return q.value(0).toInt();
}

using ListeTREPAC = support::BaseReglages<21>;

} // namespace

// std::get throws when the variant holds another pointer type, so each line checks the kind of a
// position as well as the variable it points to.
TEST_F(ListeTREPAC, ChaquePositionASaPlaceEtSonGenre)
{
    const ListeTR liste = ListeReglagesEPAC();
    // An assertion that stops the test, because the lines below index the list up to 53.
    ASSERT_EQ(liste.size(), 54u);
    auto& r = reglagesEPAC;
    EXPECT_EQ(std::get<int16_t*>(liste[0]), &ligneTroisBouts);
    EXPECT_EQ(std::get<int16_t*>(liste[6]), &r.prolongationVerrouillageAmont);
    EXPECT_EQ(std::get<double*>(liste[7]), &r.xZones[1]);
    EXPECT_EQ(std::get<double*>(liste[11]), &r.xZones[5]);
    EXPECT_EQ(std::get<double*>(liste[12]), &r.rmocBT);
    EXPECT_EQ(std::get<float*>(liste[19]), &r.seuilManqueTension);
    EXPECT_EQ(std::get<int16_t*>(liste[22]), &r.tempoAlarmeFusionFusible);
    EXPECT_EQ(std::get<float*>(liste[25]), &r.seuilEnclenchementDefaut);
    EXPECT_EQ(std::get<double*>(liste[28]), &r.bandeAntipompageBT);
    EXPECT_EQ(std::get<int16_t*>(liste[33]), &r.deverrouillageIphase);
    EXPECT_EQ(std::get<int16_t*>(liste[35]), &r.deverrouillageIi);
    EXPECT_EQ(std::get<int16_t*>(liste[37]), &r.zonesVerrouillees);
    // Delays 1 to 4 sit together at 41 to 44, but delay 5 is at 53, the very end. A record that
    // stops at position 52 therefore keeps the same numbering for everything it holds.
    EXPECT_EQ(std::get<int32_t*>(liste[41]), &r.temporisations[1]);
    EXPECT_EQ(std::get<int32_t*>(liste[44]), &r.temporisations[4]);
    EXPECT_EQ(std::get<double*>(liste[45]), &CRt);
    EXPECT_EQ(std::get<int16_t*>(liste[47]), &positionProtection);
    EXPECT_EQ(std::get<int32_t*>(liste[51]), &UnA);
    EXPECT_EQ(std::get<float*>(liste[52]), &courantSecondaireTC);
    EXPECT_EQ(std::get<int32_t*>(liste[53]), &r.temporisations[5]);
}

// Saves and reloads through the model table, then repeats with direct calls to show that both
// routes reach the same rows.
TEST_F(ListeTREPAC, AllerRetourParLaTableDesModeles)
{
    RemplirReglages();
    const ReglagesEPAC ecrits = reglagesEPAC;
    Modele(2).ecrireReglages();
    EXPECT_EQ(LignesTR(21), 54);

    // Everything listed is wiped before the read, otherwise a position that is never loaded would
    // still show its old value and pass.
    reglagesEPAC = {};
    ligneTroisBouts = 0;
    CRt = CRm = rLigne = xLigne = XLA = 0;
    UnA = 0;
    positionProtection = 0;
    courantSecondaireTC = 0;
    lectureEchouee = 0;
    Modele(2).lireReglages();
    EXPECT_EQ(lectureEchouee, 0);
    const auto& r = reglagesEPAC;
    EXPECT_EQ(ligneTroisBouts, -1);
    EXPECT_EQ(r.declenchementMonophase, 2);
    EXPECT_EQ(r.typeTeleaction, 5);
    EXPECT_EQ(r.zoneSignal, 1);
    EXPECT_EQ(r.porteuseHF, 3);
    EXPECT_EQ(r.contactEmissionAval, 1);
    EXPECT_EQ(r.prolongationVerrouillageAmont, 70);
    // The loop starts at 1 because element 0 has no position in the list.
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(r.xZones[i], ecrits.xZones[i]) << i;
    EXPECT_EQ(r.rmocBT, 57);
    EXPECT_EQ(r.rbicBT, 56);
    EXPECT_EQ(r.rmorBT, 114);
    EXPECT_EQ(r.rbirBT, 55);
    EXPECT_EQ(r.activationSourceFaible, 1);
    EXPECT_EQ(r.verrouillageSourceFaiblePompage, 1);
    EXPECT_EQ(r.confirmationManqueTension, 1);
    EXPECT_EQ(r.seuilManqueTension, 0.7f);
    EXPECT_EQ(r.declenchementSourceFaible, 3);
    EXPECT_EQ(r.seuilDetectionIoIi, 0.13f);
    EXPECT_EQ(r.tempoAlarmeFusionFusible, 17);
    EXPECT_EQ(r.maintienDeclenchement, 1);
    EXPECT_EQ(r.seuilCourantMaintien, 0.3f);
    EXPECT_EQ(r.seuilEnclenchementDefaut, 2.7f);
    EXPECT_EQ(r.tempoProlongationVerrouillageAmont, 140);
    EXPECT_EQ(r.verrouillageReenclencheur, 4);
    EXPECT_EQ(r.bandeAntipompageBT, 9.4);
    EXPECT_EQ(r.deltaF, 1.987654321);
    EXPECT_EQ(r.tempoDeverrouillage, 4100);
    EXPECT_EQ(r.deverrouillageIr, -1);
    EXPECT_EQ(r.seuilIr, 61);
    EXPECT_EQ(r.deverrouillageIphase, -1);
    EXPECT_EQ(r.seuilIphase, 4.25);
    EXPECT_EQ(r.deverrouillageIi, 0);
    EXPECT_EQ(r.seuilIi, 21);
    EXPECT_EQ(r.zonesVerrouillees, 3);
    EXPECT_EQ(r.independancePremiereZone, 1);
    EXPECT_EQ(r.blocageEmission, 1);
    EXPECT_EQ(r.blocageReception, 1);
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(r.temporisations[i], ecrits.temporisations[i]) << i;
    EXPECT_EQ(r.temporisations[0], 0); // not part of the list
    EXPECT_EQ(r.temporisations[6], 0);
    EXPECT_EQ(CRt, 1.35);
    EXPECT_EQ(CRm, 1.9);
    EXPECT_EQ(positionProtection, 2);
    EXPECT_EQ(rLigne, 2.345);
    EXPECT_EQ(xLigne, 19.87);
    EXPECT_EQ(XLA, 33.3);
    EXPECT_EQ(UnA, 225);
    EXPECT_EQ(courantSecondaireTC, 5.0f);

    // A second save updates the rows in place.
    reglagesEPAC.rmocBT = 40;
    EcrireReglagesEPAC();
    // Zeroed so that the 40 expected below has to come from the table.
    reglagesEPAC.rmocBT = 0;
    LireReglagesEPAC();
    EXPECT_EQ(reglagesEPAC.rmocBT, 40);
    EXPECT_EQ(LignesTR(21), 54);
}

// Position 53 may be absent: delay 5 then becomes 0 and the read still succeeds. The same gap at
// position 52 sets lectureEchouee to -1.
TEST_F(ListeTREPAC, EnregistrementAncienSansT5LuSansEchec)
{
    RemplirReglages();
    EcrireReglagesEPAC();
    QSqlQuery q(stockage::Connexion());
    ASSERT_TRUE(q.exec("DELETE FROM TR WHERE id_key = 21 AND id_pos = 53"));
    reglagesEPAC.temporisations[5] = 999; // left by a previous study
    lectureEchouee = 0;
    LireReglagesEPAC();
    EXPECT_EQ(reglagesEPAC.temporisations[5], 0);
    // Delay 4 is at position 44, ahead of the gap, and keeps its stored value.
    EXPECT_EQ(reglagesEPAC.temporisations[4], 1280);
    EXPECT_EQ(lectureEchouee, 0);
    EXPECT_EQ(courantSecondaireTC, 5.0f);

    // A position before it that is missing is still a failed read.
    ASSERT_TRUE(q.exec("DELETE FROM TR WHERE id_key = 21 AND id_pos = 52"));
    LireReglagesEPAC();
    EXPECT_EQ(lectureEchouee, -1);
    // A missing secondary current becomes 1 and not 0. It serves as a divisor elsewhere:
    // ConvertirZonesPD3A throws when it is 0.
    EXPECT_EQ(courantSecondaireTC, 1.0f);
}

TEST_F(ListeTREPAC, SansLignesToutVautZeroEtLeCourantSecondaire1)
{
    RemplirReglages();
    // Nothing was saved in this test and the read goes by idReglage, so key 99 finds no rows and
    // the values filled in memory have to be replaced.
    idReglage = 99;
    LireReglagesEPAC();
    const auto& r = reglagesEPAC;
    EXPECT_EQ(ligneTroisBouts, 0);
    EXPECT_EQ(r.typeTeleaction, 0);
    EXPECT_EQ(r.xZones[3], 0);
    EXPECT_EQ(r.seuilManqueTension, 0);
    EXPECT_EQ(r.temporisations[5], 0);
    EXPECT_EQ(UnA, 225); // a line-record value: the link's own is kept
    EXPECT_EQ(courantSecondaireTC, 1.0f);
}

// A row that exists but cannot be converted leaves its variable alone, unlike an absent row, which
// zeroes it. Position 12 is rmocBT, 22 is tempoAlarmeFusionFusible and 53 is delay 5.
TEST_F(ListeTREPAC, ValeurIllisibleLaisseLaVariableEtLaLectureContinue)
{
    RemplirReglages();
    EcrireReglagesEPAC();
    QSqlQuery q(stockage::Connexion());
    ASSERT_TRUE(q.exec("UPDATE TR SET Valeur = 'abc', genre = 8 WHERE id_key = 21 AND id_pos = 12"));
    // 70000 is a number but exceeds 32767, the largest value of the int16_t behind position 22.
    ASSERT_TRUE(q.exec("UPDATE TR SET Valeur = 70000, genre = 3 WHERE id_key = 21 AND id_pos = 22"));
    ASSERT_TRUE(q.exec("UPDATE TR SET Valeur = 'x', genre = 8 WHERE id_key = 21 AND id_pos = 53"));
    reglagesEPAC.rmocBT = 1.5;
    reglagesEPAC.tempoAlarmeFusionFusible = 3;
    reglagesEPAC.temporisations[5] = 12;
    reglagesEPAC.rbicBT = 0;
    LireReglagesEPAC();
    EXPECT_EQ(reglagesEPAC.rmocBT, 1.5);
    EXPECT_EQ(reglagesEPAC.tempoAlarmeFusionFusible, 3);
    EXPECT_EQ(reglagesEPAC.temporisations[5], 12);
    // rbicBT is position 13, right after the first unreadable row, so 56 shows that the read went
    // on.
    EXPECT_EQ(reglagesEPAC.rbicBT, 56);
}
