/*
 * Fills slots of the global segment and arc tables, runs the drawing loops over a range of slots
 * and checks what reaches the lists of drawn elements. An element's colour decides its category,
 * and that category's flag decides whether it is drawn. The fixture resets colours, flags, tables
 * and lists before each test, since all of them are shared globals.
 */
#include "plot/complexe.h"
#include "plot/etat.h"
#include "relays/commun/trace.h"
#include "etude/etat_demarre.h"
#include <cmath>
#include <gtest/gtest.h>

namespace {

class BoucleDeTrace : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The five colours must differ, and none may be 0, the colour an empty slot holds.
        couleurAntipompage = 1;
        couleurMonophase = 2;
        couleurTriphase = 3;
        couleurZones = 4;
        couleurDirectionnel = 5;
        afficherAntipompage = afficherMonophase = afficherTriphase = afficherZones = afficherDirectionnel = -1;
        segments = {};
        arcs = {};
        EffacerElementsTraces();
    }
    void TearDown() override { afficherZones = 0; }
};

} // namespace

TEST_F(BoucleDeTrace, CategorieCacheeEtCouleurInconnueSautees)
{
    RemplirSegment(1, Cartesien(0, 0), Cartesien(1, 1), couleurZones, 2);
    RemplirSegment(2, Cartesien(0, 0), Cartesien(2, 2), couleurTriphase, 0);
    RemplirSegment(3, Cartesien(0, 0), Cartesien(3, 3), 77, 0); // no category's colour
    RemplirSegment(4, Cartesien(0, 0), Cartesien(4, 4), couleurDirectionnel, 1);
    RemplirSegment(5, Cartesien(0, 0), Cartesien(5, 5), couleurAntipompage, 0);
    afficherTriphase = 0;
    // The builder leaves slot 5 out of this build.
    TracerSegmentsCaracteristique(1, 6, [](int i) { return i != 5; });
    // Slots 1 and 4 remain: 2 is hidden, 3 has an unknown colour and 5 is refused by the
    // predicate.
    ASSERT_EQ(nbSegmentsTraces, 2); // slot 6 is empty, its colour 0 no category's either
    EXPECT_EQ(segmentsTraces[1].fin.re, 1);
    EXPECT_EQ(segmentsTraces[1].styleTrait, 2);
    EXPECT_EQ(segmentsTraces[1].epaisseurTrait, 1);
    EXPECT_EQ(segmentsTraces[2].fin.re, 4);
}

TEST_F(BoucleDeTrace, ArcsDansLOrdreDesEmplacements)
{
    // Slot 2 is filled before slot 1, so the order of filling cannot pass for the order of slots.
    RemplirArc(2, Cartesien(0, 0), Polaire(10, 0), Polaire(10, 1), couleurMonophase, 0);
    RemplirArc(1, Cartesien(1, 1), Cartesien(2, 1), Cartesien(1, 2), couleurZones, 1);
    afficherMonophase = 0;
    TracerArcsCaracteristique(1, 3);
    ASSERT_EQ(nbArcsTraces, 1);
    EXPECT_EQ(arcsTraces[1].centre.re, 1);
    afficherMonophase = -1;
    TracerArcsCaracteristique(1, 2);
    // The list was not cleared, so this pass adds slots 1 and 2 after the earlier arc: 1 + 2 = 3,
    // and entry 3 is slot 2's arc.
    ASSERT_EQ(nbArcsTraces, 3);
    EXPECT_NEAR(arcsTraces[3].fin.im, 10 * std::sin(1.0), 1e-12);
    // Points: polar moduli and real parts bounded to 1000 ohm, a shift moves both parts.
    EXPECT_EQ(Polaire(5000, 0).re, 1000);
    const Complexe d = Decaler(Cartesien(1, 2), 3, -1);
    EXPECT_EQ(d.re, 4);
    EXPECT_EQ(d.im, 1);
}
