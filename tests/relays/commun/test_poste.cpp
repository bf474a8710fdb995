#include "etude/etat_ligne.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "relays/commun/poste.h"
#include "etude/etat_superposition.h"
#include <gtest/gtest.h>

namespace {

Complexe C(double re, double im)
{
    Complexe z;
    DefinirComplexe(z, re, im);
    return z;
}

class PlacementPoste : public ::testing::Test {
protected:
    void SetUp() override
    {
        tracesPostes = {};
        lignesPostes = {};
        rLignePoste1 = 3;
        xLignePoste1 = 30;
        rLignePoste2 = 2;
        xLignePoste2 = 20;
        DefinirSegment(TracePosteNumero(1).segments[1], C(5, 7), C(-1, 4), 1, 0, 1);
        DefinirArc(TracePosteNumero(1).arcs[1], C(1, 1), C(4, 5), C(4, 5), 1, 0, 1);
    }
    const Segment& s1() { return TracePosteNumero(1).segments[1]; }
    const Arc& a1() { return TracePosteNumero(1).arcs[1]; }
};

} // namespace

// Each disposition code moves a point (R, X) of poste 1 to where its table says; the shift is
// poste 2's line, never poste 1's own.
TEST_F(PlacementPoste, EachDispositionMovesThePointsOfTheRanges)
{
    struct Cas {
        int16_t code;
        double re, im;
    };
    for (const Cas& c : {Cas{0, 5, 7}, Cas{1, 5, 7}, Cas{2, 2 - 5, 20 - 7}, Cas{3, 2 + 5, 20 + 7}, Cas{4, -5, -7},
                         Cas{7, 5, 7}}) {
        SCOPED_TRACE(c.code);
        SetUp();
        dispositionPoste1 = c.code;
        PlacerPoste(1, {{1, 1}}, {{1, 1}});
        EXPECT_DOUBLE_EQ(s1().debut.re, c.re);
        EXPECT_DOUBLE_EQ(s1().debut.im, c.im);
        // The arc's centre moves with its start point.
        EXPECT_DOUBLE_EQ(a1().centre.re - a1().debut.re, c.code == 2 || c.code == 4 ? 3 : -3);
    }
}

TEST_F(PlacementPoste, PosteTwoShiftsByPosteOneLineAndOtherIndicesStayAsBuilt)
{
    DefinirSegment(TracePosteNumero(2).segments[3], C(1, 1), C(2, 2), 1, 0, 1);
    DefinirSegment(TracePosteNumero(2).segments[4], C(1, 1), C(2, 2), 1, 0, 1);
    dispositionPoste2 = 3;
    PlacerPoste(2, {{3, 3}});
    EXPECT_DOUBLE_EQ(TracePosteNumero(2).segments[3].fin.re, 5);
    EXPECT_DOUBLE_EQ(TracePosteNumero(2).segments[3].fin.im, 32);
    EXPECT_DOUBLE_EQ(TracePosteNumero(2).segments[4].fin.re, 2);
    // Poste 1's table is untouched.
    EXPECT_DOUBLE_EQ(s1().debut.re, 5);
}

// The box starts at segment 1's start point, is widened by segment ends and by each arc's whole
// circle, and ignores whether the categories are shown.
TEST_F(PlacementPoste, BoxCoversSegmentsAndWholeCircles)
{
    TracePosteNumero(1).afficher = {}; // everything hidden
    BornerPoste(1, {{1, 1}}, {{1, 1}});
    const CadrePoste& c = TracePosteNumero(1).cadre;
    EXPECT_DOUBLE_EQ(c.xmin, -4); // centre 1 - radius 5
    EXPECT_DOUBLE_EQ(c.xmax, 6);
    EXPECT_DOUBLE_EQ(c.ymax, 7); // segment start above the circle's top (6)
    EXPECT_DOUBLE_EQ(c.ymin, -4);

    // Segments only: a box that never went below segment 1's start keeps it as ymin.
    BornerPoste(1, {{1, 1}});
    EXPECT_DOUBLE_EQ(TracePosteNumero(1).cadre.ymin, 4);
    EXPECT_DOUBLE_EQ(TracePosteNumero(1).cadre.xmin, -1);
}

TEST(StockPoste, SavingOnePosteLeavesTheOtherAndRestoresEveryLineValue)
{
    lignesPostes = {};
    typeLigne = 3;
    XL[2] = 12.5;
    rLigne = 1.5;
    xLigne = 15;
    rapportImpedance = 2.2;
    positionProtection = 2;
    courantSecondaireTC = 5;
    CRm = 0.8;
    SauverLignePoste(2);
    EXPECT_EQ(positionProtectionPoste2, 2);
    EXPECT_DOUBLE_EQ(xLignePoste2, 15);
    EXPECT_EQ(positionProtectionPoste1, 0);

    typeLigne = 0;
    XL[2] = 0;
    rLigne = xLigne = rapportImpedance = CRm = 0;
    positionProtection = 0;
    courantSecondaireTC = 1;
    SauverLignePoste(1);
    RecupererLignePoste(2);
    EXPECT_EQ(typeLigne, 3);
    EXPECT_DOUBLE_EQ(XL[2], 12.5);
    EXPECT_DOUBLE_EQ(rLigne, 1.5);
    EXPECT_DOUBLE_EQ(rapportImpedance, 2.2);
    EXPECT_EQ(positionProtection, 2);
    EXPECT_FLOAT_EQ(courantSecondaireTC, 5);
    EXPECT_DOUBLE_EQ(CRm, 0.8);
    // Any value other than 1 is poste 2.
    RecupererLignePoste(1);
    RecupererLignePoste(0);
    EXPECT_EQ(typeLigne, 3);
}

// The draw loop draws in the poste's colour only what its category flags show; a segment whose
// validity flag is 0 is skipped on request; an element of no category is never drawn.
TEST(DessinPoste, DrawsShownCategoriesInThePosteColour)
{
    tracesPostes = {};
    zoneTrace = nullptr;
    couleurImageLigne = 0x10;
    couleurAntipompage = 0x20;
    couleurMonophase = 0x30;
    couleurTriphase = 0x40;
    couleurZones = 0x50;
    couleurDirectionnel = 0x60;
    couleurPoste2 = 0xABCDEF;
    TracePoste& t = TracePosteNumero(2);
    t.afficher = {0, -1, -1, -1, 0, -1, -1}; // zones (4) hidden
    DefinirSegment(t.segments[1], C(0, 0), C(1, 1), 0x20, 2, 1); // power swing
    DefinirSegment(t.segments[2], C(0, 0), C(2, 2), 0x40, 0, 1); // multi-phase start-up: hidden
    DefinirSegment(t.segments[3], C(0, 0), C(3, 3), 0x77, 0, 1); // no category
    DefinirSegment(t.segments[4], C(0, 0), C(4, 4), 0x50, 0, 1); // zones, flag 0 below
    t.segmentValide = {};
    t.segmentValide[1] = -1;
    DefinirArc(t.arcs[1], C(0, 0), C(5, 0), C(5, 0), 0x60, 0, 1);
    EffacerElementsTraces();
    DessinerSegmentsPoste(2, {{1, 4}}, true);
    DessinerArcsPoste(2, {{1, 1}});
    ASSERT_EQ(nbSegmentsTraces, 1);
    EXPECT_EQ(segmentsTraces[1].couleur, 0xABCDEF);
    EXPECT_EQ(segmentsTraces[1].styleTrait, 2);
    ASSERT_EQ(nbArcsTraces, 1);
    EXPECT_EQ(arcsTraces[1].couleur, 0xABCDEF);

    EffacerElementsTraces();
    DessinerSegmentsPoste(2, {{1, 4}});
    EXPECT_EQ(nbSegmentsTraces, 2); // segment 4 now drawn
}
