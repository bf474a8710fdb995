/*
 * Checks how the PXLN settings are stored as numbered rows of table TR and read back.
 * RemplirReglages fills the globals, the write turns them into 69 rows under key 31, and the read
 * fills the globals again from those rows. Position alone ties a row to its variable, so the order
 * of writing and reading must stay the same. The other tests remove or spoil rows and watch
 * lectureEchouee, which goes to -1 on a failed read and is set to 0 before a read is judged.
 */
#include "data/base.h"
#include "data/etat.h"
#include "data/listetr.h"
#include "etude/etat_ligne.h"
#include "relays/modeles.h"
#include "relays/pxln/etat.h"
#include "relays/pxln/reglages_pxln.h"
#include <QSqlQuery>
#include "support/reglages.h"
#include <gtest/gtest.h>

namespace {

// Every position holds a different value of its kind.
void RemplirReglages()
{
    auto& r = reglagesPXLN;
    r = {};
    r.bandeAntipompageBT = 0.47;
    r.bandeAntipompageHT = 0.94;
    r.deltaF = 2;
    r.zonesVerrouillees = 3;
    r.deverrouillageIo = -1;
    r.seuilIo = 21;
    r.deverrouillageIi = 0;
    r.seuilIi = 22;
    r.deverrouillageIphase = -1;
    r.seuilIphase = 4;
    r.tempoDeverrouillage = 4000;
    r.verrouillageEmission = -1;
    r.verrouillageReception = 0;
    r.rmocBT = 13;
    r.rmocHT = 14.5;
    r.rbicBT = 15;
    r.rbicHT = 16.5;
    r.rmorBT = 17;
    r.rmorHT = 18.5;
    r.rbirBT = 19;
    r.rbirHT = 20.5;
    // Zones run from 22.25 to 26.25 and the delays below from 127 to 427, so a shifted or swapped
    // position shows up in the comparison.
    for (int i = 1; i <= 5; ++i) r.xZones[i] = 21 + i + 0.25;
    r.rapportRX = 1.75;
    for (int i = 1; i <= 4; ++i) r.temporisations[i] = 100 * i + 27;
    r.tempoMaintienDirectionnel = 31;
    r.ligneDoubleMaitre = 0;
    r.teleactionPresente = -1;
    r.porteeReduite = -1;
    r.declenchementRapide = -1;
    r.zoneSignal = 1;
    r.declenchementMonophase = 2;
    r.reducteurCapacitif = -1;
    for (int k = 1; k <= 22; ++k) r.parametresPXLN[k] = QVariant::fromValue<short>(static_cast<short>(k % 3));
    r.parametresPXLN[2] = QVariant::fromValue<short>(110);
    // Text with a decimal comma, while slot 16 holds a double: the option list mixes kinds of
    // value.
    r.parametresPXLN[15] = QStringLiteral("0,5");
    r.parametresPXLN[16] = 0.0;
    r.xZonesHT[1] = 99; // not stored
    CRt = 1.35;
    CRm = 1.9;
    rLigne = 2.345;
    xLigne = 19.87;
    XLA = 33.3;
    UnA = 225;
    positionProtection = 2;
    courantSecondaireTC = 5;
}

using ListeTRPXLN = support::BaseReglages<31>;

} // namespace

TEST_F(ListeTRPXLN, SoixanteNeufValeursChacuneASaPlace)
{
    RemplirReglages();
    Modele(7).ecrireReglages();
    QSqlQuery q(stockage::Connexion());
    ASSERT_TRUE(q.exec("SELECT id_pos, Valeur FROM TR WHERE id_key = 31 ORDER BY id_pos"));
    std::vector<QVariant> lus;
    while (q.next()) {
        // The size before the push is the next position expected, so a gap or a duplicate id_pos
        // fails here.
        EXPECT_EQ(q.value(0).toInt(), static_cast<int>(lus.size()));
        lus.push_back(q.value(1));
    }
    // This has to stop the test, since the indexing below would run past the end of a shorter
    // list.
    ASSERT_EQ(lus.size(), 69u);
    const double attendus[39] = {0.47, 0.94, 2, 3, -1, 21, 0, 22, -1, 4, 4000, -1, 0, 13, 14.5, 15, 16.5, 17, 18.5,
                                 19, 20.5, 22.25, 23.25, 24.25, 25.25, 26.25, 1.75, 127, 227, 327, 427, 31, 0, -1,
                                 -1, -1, 1, 2, -1};
    for (int i = 0; i < 39; ++i) EXPECT_NEAR(lus[i].toDouble(), attendus[i], 1e-9) << i;
    // Option k sits at position 38 + k: option 1 at 39, option 15 at 53, option 22 at 60. The
    // values held outside reglagesPXLN follow from 61 to 68.
    EXPECT_EQ(lus[39].toInt(), 1);
    EXPECT_EQ(lus[40].toInt(), 110);
    EXPECT_EQ(lus[53].toString(), QStringLiteral("0,5"));
    EXPECT_EQ(lus[60].toInt(), 22 % 3);
    const double fin[8] = {1.35, 1.9, 2.345, 19.87, 33.3, 225, 2, 5};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(lus[61 + i].toDouble(), fin[i], 1e-9) << 61 + i;

    const ReglagesPXLN ecrits = reglagesPXLN;
    // The globals are cleared so that a match can only come from the read, not from values left by
    // the write.
    reglagesPXLN = {};
    CRt = CRm = rLigne = xLigne = XLA = 0;
    UnA = 0;
    positionProtection = 0;
    courantSecondaireTC = 0;
    lectureEchouee = 0;
    Modele(7).lireReglages();
    EXPECT_EQ(lectureEchouee, 0);
    const auto& r = reglagesPXLN;
    EXPECT_EQ(r.bandeAntipompageBT, 0.47);
    EXPECT_EQ(r.zonesVerrouillees, 3);
    EXPECT_EQ(r.seuilIi, 22);
    EXPECT_EQ(r.rbirHT, 20.5);
    EXPECT_EQ(r.xZones, ecrits.xZones);
    EXPECT_EQ(r.temporisations, ecrits.temporisations);
    EXPECT_EQ(r.ligneDoubleMaitre, 0);
    EXPECT_EQ(r.porteeReduite, -1);
    EXPECT_EQ(r.zoneSignal, 1);
    EXPECT_EQ(r.reducteurCapacitif, -1);
    EXPECT_EQ(r.xZonesHT[1], 0);
    for (int k = 1; k <= 22; ++k) EXPECT_EQ(r.parametresPXLN[k].toString(), ecrits.parametresPXLN[k].toString()) << k;
    // The option must come back as text; a conversion to the number 0.5 would lose the comma.
    EXPECT_EQ(r.parametresPXLN[15].typeId(), QMetaType::QString);
    EXPECT_EQ(XLA, 33.3);
    EXPECT_EQ(UnA, 225);
    EXPECT_EQ(positionProtection, 2);
    EXPECT_EQ(courantSecondaireTC, 5.0f);
}

TEST_F(ListeTRPXLN, UneEtudeNeuvePrendLesValeursParDefaut)
{
    RemplirReglages();
    // The globals were just filled with other values, so the defaults have to come from the read:
    // rmocBT goes from 13 to 0 and courantSecondaireTC from 5 to 1.
    idReglage = 97; // no rows at all
    lectureEchouee = 0;
    LireReglagesPXLN();
    EXPECT_EQ(lectureEchouee, -1);
    const auto& r = reglagesPXLN;
    EXPECT_EQ(r.rmocBT, 0);
    EXPECT_EQ(r.porteeReduite, 0);
    EXPECT_EQ(courantSecondaireTC, 1.0f);
    EXPECT_EQ(r.parametresPXLN[1].toInt(), 0);
    EXPECT_EQ(r.parametresPXLN[2].toInt(), 100);
    EXPECT_EQ(r.parametresPXLN[9].toInt(), 0);
    for (int k : {3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14, 22}) EXPECT_EQ(r.parametresPXLN[k].toInt(), -1) << k;
    for (int k = 15; k <= 21; ++k) EXPECT_EQ(r.parametresPXLN[k].toString(), QString()) << k;
}

// A missing setting before the option list is a failed read; missing options only take their
// defaults; a value that is no number leaves its variable as it was.
TEST_F(ListeTRPXLN, ValeursAbsentesDansLaListe)
{
    RemplirReglages();
    EcrireReglagesPXLN();
    QSqlQuery q(stockage::Connexion());
    // Position 5 is seuilIo, written as 21 and expected to fall to 0.
    ASSERT_TRUE(q.exec("DELETE FROM TR WHERE id_key = 31 AND id_pos = 5"));
    lectureEchouee = 0;
    LireReglagesPXLN();
    EXPECT_EQ(lectureEchouee, -1);
    EXPECT_EQ(reglagesPXLN.seuilIo, 0);

    RemplirReglages();
    // Writing again puts position 5 back; otherwise the read below would still fail.
    EcrireReglagesPXLN();
    // By the 38 + k rule these are options 7 and 22.
    ASSERT_TRUE(q.exec("DELETE FROM TR WHERE id_key = 31 AND id_pos IN (45, 60)"));
    ASSERT_TRUE(q.exec("UPDATE TR SET Valeur = 'abc', genre = 8 WHERE id_key = 31 AND id_pos = 13"));
    // Set after 13 was written, so finding 42 later shows that the unreadable row was passed over.
    reglagesPXLN.rmocBT = 42;
    lectureEchouee = 0;
    LireReglagesPXLN();
    EXPECT_EQ(lectureEchouee, 0);
    EXPECT_EQ(reglagesPXLN.rmocBT, 42);
    // The neighbour of the unreadable row still gets its own value: a bad row does not shift the
    // ones after it.
    EXPECT_EQ(reglagesPXLN.rmocHT, 14.5);
    EXPECT_EQ(reglagesPXLN.parametresPXLN[7].toInt(), -1);
    EXPECT_EQ(reglagesPXLN.parametresPXLN[22].toInt(), -1);
    // Option 8 follows the missing option 7 and still reads 2, so a gap does not shift the list
    // either.
    EXPECT_EQ(reglagesPXLN.parametresPXLN[8].toInt(), 8 % 3);

    // Position 68 is the last value, after the options, and its absence is a failed read again.
    // The rows damaged above are still damaged, but they left lectureEchouee at 0.
    ASSERT_TRUE(q.exec("DELETE FROM TR WHERE id_key = 31 AND id_pos = 68"));
    lectureEchouee = 0;
    LireReglagesPXLN();
    EXPECT_EQ(lectureEchouee, -1);
    EXPECT_EQ(courantSecondaireTC, 1.0f);
}
