/*
 * Checks how the 7SA511 settings are listed, saved to the TR table and read back. A list entry is
 * a pointer to a global variable, and the index of that entry, counted from 0, is the id_pos of
 * its row. Since the tests work on shared globals, they change the variables between a write and a
 * read, so that the values checked afterwards show what the read did. Rows are saved under id_key
 * 12, and idReglage selects the key to read.
 */
#include "data/base.h"
#include "data/etat.h"
#include "data/listetr.h"
#include "etude/etat_ligne.h"
#include "plateforme/vb.h"
#include "relays/7sa511/etat.h"
#include "relays/7sa511/reglages_7sa511.h"
#include <QSqlQuery>
#include "support/reglages.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

// Every position holds a different, non-round value of its kind.
void RemplirReglages()
{
    auto& r = reglages7SA511;
    r.bandeAntipompageBT = 3.125;
    r.bandeAntipompageHT = 6.25;
    r.vitesseAntipompageBT = 201.5;
    r.vitesseAntipompageHT = 403;
    r.zonesVerrouillees = 3;
    r.ra1BT = 11.11;
    r.ra2BT = 22.22;
    r.ra1eBT = 13.13;
    r.ra2eBT = 26.26;
    r.xMiseEnRouteAvalBT = 17.5;
    r.xMiseEnRouteAmontBT = -2.75;
    r.phia = vb::DegresEnRadians(31.7);
    r.phiae = vb::DegresEnRadians(42.3);
    // The 99s are markers: index 3 lies outside the saved list, so the round trip must not bring
    // its 99 back. The 777 in temporisations[8] serves the same purpose.
    r.xZones = {0, 8.4, 14.1, 99, 99, 99};
    r.r1PhaseTerreBT = 13.01;
    r.r2PhaseTerreBT = 26.02;
    r.x1bBT = 14.11;
    r.r1bPhaseTerreBT = 26.03;
    // Equals 13.01 / 8.4, the r1PhaseTerreBT and xZones[1] set here; its sixteen digits expose any
    // rounding in the store.
    r.rapportRX = 1.548809523809524;
    r.temporisations = {10, 20, 350, 400, 50, 60, 1200, 1300, 777};
    r.teleactionPresente = -1;
    r.porteeReduite = 0;
    r.premiereZoneIndependante = -1;
    r.blocagePremiereZoneAllongee = -1;
    r.prolongationEmission = 0.013f;
    r.prolongationReception = 0.1f;
    r.prolongationVerrouillageEmission = 0.07f;
    r.prolongationVerrouillageReception = 1.3f;
    r.r1PhasePhaseBT = 12.5;
    r.r2PhasePhaseBT = 25.5;
    r.r1bPhasePhaseBT = 27.5;
    r.courantMinimalTerre = 0.1;
    r.courantMinimalPhase = 0.5;
    r.dureeBlocageAntipompage = 1.7f;
    CRt = 1.35;
    CRm = 1.9;
    rLigne = 2.345;
    xLigne = 19.87;
    XLA = 33.3;
    UnA = 225;
    positionProtection = 2;
    courantSecondaireTC = 5;
}

using ListeTR7SA511 = support::BaseReglages<12>;

} // namespace

TEST_F(ListeTR7SA511, CinquanteValeursDansLOrdreEtLeursGenres)
{
    const ListeTR liste = ListeReglages7SA511();
    // Stops the test on a wrong size, before the indexing below could run past the end.
    ASSERT_EQ(liste.size(), 50u);
    auto& r = reglages7SA511;
    // std::get throws if the entry holds another pointer type, so each line checks the kind as
    // well as the address.
    EXPECT_EQ(std::get<int16_t*>(liste[4]), &r.zonesVerrouillees);
    EXPECT_EQ(std::get<double*>(liste[19]), &r.rapportRX);
    EXPECT_EQ(std::get<int32_t*>(liste[27]), &r.temporisations[7]);
    EXPECT_EQ(std::get<float*>(liste[33]), &r.prolongationReception);
    EXPECT_EQ(std::get<int32_t*>(liste[39]), &UnA);
    EXPECT_EQ(std::get<int16_t*>(liste[40]), &positionProtection);
    EXPECT_EQ(std::get<float*>(liste[48]), &r.dureeBlocageAntipompage);
    EXPECT_EQ(std::get<float*>(liste[49]), &courantSecondaireTC);
}

TEST_F(ListeTR7SA511, AllerRetourRendChaqueValeurALaPrecisionDeSonGenre)
{
    RemplirReglages();
    // A copy, not a reference: the expected values must survive the reset below.
    const Reglages7SA511 ecrits = reglages7SA511;
    EcrireReglages7SA511();
    QSqlQuery q(stockage::Connexion());
    ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM TR WHERE id_key = 12"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 50);

    reglages7SA511 = {};
    // These globals live outside reglages7SA511, so clearing the structure leaves them untouched.
    CRt = CRm = rLigne = xLigne = XLA = 0;
    UnA = 0;
    positionProtection = 0;
    courantSecondaireTC = 0;
    LireReglages7SA511();
    const auto& r = reglages7SA511;
    EXPECT_EQ(r.phia, ecrits.phia); // radians, at full precision
    EXPECT_EQ(r.phiae, ecrits.phiae);
    EXPECT_EQ(r.rapportRX, ecrits.rapportRX);
    EXPECT_EQ(r.xMiseEnRouteAmontBT, -2.75);
    EXPECT_EQ(r.xZones[1], 8.4);
    EXPECT_EQ(r.xZones[3], 0); // not part of the list
    EXPECT_EQ(r.temporisations[6], 1200);
    EXPECT_EQ(r.temporisations[8], 0);
    // The f suffix is needed: 0.013f widened to double differs from 0.013.
    EXPECT_EQ(r.prolongationEmission, 0.013f);
    EXPECT_EQ(r.prolongationVerrouillageReception, 1.3f);
    EXPECT_EQ(r.dureeBlocageAntipompage, 1.7f);
    EXPECT_EQ(r.premiereZoneIndependante, -1);
    EXPECT_EQ(r.zonesVerrouillees, 3);
    EXPECT_EQ(r.courantMinimalTerre, 0.1);
    EXPECT_EQ(r.r1bPhasePhaseBT, 27.5);
    EXPECT_EQ(CRt, 1.35);
    EXPECT_EQ(xLigne, 19.87);
    EXPECT_EQ(UnA, 225);
    EXPECT_EQ(positionProtection, 2);
    EXPECT_EQ(courantSecondaireTC, 5.0f);

    // Saving again updates the rows in place.
    reglages7SA511.ra1BT = 9.5;
    EcrireReglages7SA511();
    reglages7SA511.ra1BT = 0;
    LireReglages7SA511();
    EXPECT_EQ(reglages7SA511.ra1BT, 9.5);
    // A second save that inserted rows would give 100 here.
    ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM TR WHERE id_key = 12"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 50);
}

TEST_F(ListeTR7SA511, SansLignesToutVautZeroEtLeCourantSecondaire1)
{
    RemplirReglages();
    // No row was written under 99, so the non-zero values just filled in must be replaced by
    // defaults, except the line-record ones.
    idReglage = 99;
    LireReglages7SA511();
    const auto& r = reglages7SA511;
    EXPECT_EQ(r.bandeAntipompageBT, 0);
    EXPECT_EQ(r.zonesVerrouillees, 0);
    EXPECT_EQ(r.phia, 0);
    EXPECT_EQ(r.temporisations[0], 0);
    EXPECT_EQ(r.prolongationEmission, 0);
    EXPECT_EQ(r.premiereZoneIndependante, 0);
    EXPECT_DOUBLE_EQ(CRt, 1.35); // a line-record value: the link's own is kept
    EXPECT_EQ(UnA, 225); // a line-record value: the link's own is kept
    EXPECT_EQ(courantSecondaireTC, 1.0f);
}

TEST_F(ListeTR7SA511, ValeurIllisibleLaisseLaVariableEtLaLectureContinue)
{
    RemplirReglages();
    EcrireReglages7SA511();
    QSqlQuery q(stockage::Connexion());
    // A text in a Double, an Integer beyond its range, an empty value.
    ASSERT_TRUE(q.exec("UPDATE TR SET Valeur = 'abc', genre = 8 WHERE id_key = 12 AND id_pos = 5"));
    // 70000 exceeds the int16_t maximum of 32767; a wrapped read would give 4464 instead of
    // leaving 2.
    ASSERT_TRUE(q.exec("UPDATE TR SET Valeur = 70000, genre = 3 WHERE id_key = 12 AND id_pos = 4"));
    ASSERT_TRUE(q.exec("UPDATE TR SET Valeur = NULL WHERE id_key = 12 AND id_pos = 6"));
    ASSERT_TRUE(q.exec("UPDATE TR SET Valeur = 0, genre = 4 WHERE id_key = 12 AND id_pos = 49"));
    // Differs from the 11.11 filled in and saved, so a kept variable can be told from a reloaded
    // one.
    reglages7SA511.ra1BT = 1.5;
    reglages7SA511.zonesVerrouillees = 2;
    LireReglages7SA511();
    EXPECT_EQ(reglages7SA511.ra1BT, 1.5);
    EXPECT_EQ(reglages7SA511.zonesVerrouillees, 2);
    // NULL is not treated like unreadable text: it overwrites the 22.22 still in memory with 0.
    EXPECT_EQ(reglages7SA511.ra2BT, 0);
    EXPECT_EQ(reglages7SA511.ra1eBT, 13.13);
    EXPECT_EQ(courantSecondaireTC, 1.0f); // a stored 0 reads as 1
}
