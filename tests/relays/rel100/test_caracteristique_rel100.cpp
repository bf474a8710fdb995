#include "etude/etat_ligne.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "relays/rel100/caracteristique_rel100.h"
#include "relays/rel100/etat.h"
#include "etude/etat_demarre.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

const double T = std::tan(vb::PI / 12);
constexpr int32_t AP = 0x0000FF, MO = 0x00FF00, TR = 0xFF0000, ZO = 0x00FFFF, DI = 0xFF00FF;

// X1 8, X2 16, X3 24, X4 4 ohm HT through a ratio of 2; R1 10, R2 20, R3 30, R4 15.
// R3 t = 8.04 and R2 t = 5.36 pass below -X4, R1 t = 2.68 does not.
void Preparer(int16_t mode, int16_t antipompage)
{
    auto& r = reglagesREL100;
    r = {};
    r.xZones = {0, 4, 8, 12, 2, 0};
    r.r1HT = 10, r.r2HT = 20, r.r3HT = 30, r.r4HT = 15;
    r.rn1HT = 6, r.rn2HT = 12, r.rn3HT = 18, r.rn4HT = 9;
    r.protectionAntipompee = antipompage;
    r.parametreAntipompage = 1.0f;
    rapportImpedance = 2;
    CRm = 1.5;
    coefficientReport = 3; // RN' = RN / 2
    modeReport = mode;
    couleurAntipompage = AP;
    couleurMonophase = MO;
    couleurTriphase = TR;
    couleurZones = ZO;
    couleurDirectionnel = DI;
    afficherAntipompage = afficherMonophase = afficherTriphase = afficherZones = afficherDirectionnel = -1;
    EffacerElementsTraces();
    for (auto& s : segments) s = Segment{};
    segments[39].couleur = 12345;
}

struct Attendu {
    int i;
    double x1, y1, x2, y2;
    int32_t couleur;
    int16_t style;
};

void Verifier(const Attendu& a)
{
    SCOPED_TRACE(a.i);
    const Segment& s = segments[a.i];
    EXPECT_NEAR(s.debut.re, a.x1, 1e-9);
    EXPECT_NEAR(s.debut.im, a.y1, 1e-9);
    EXPECT_NEAR(s.fin.re, a.x2, 1e-9);
    EXPECT_NEAR(s.fin.im, a.y2, 1e-9);
    EXPECT_EQ(s.couleur, a.couleur);
    EXPECT_EQ(s.styleTrait, a.style);
    EXPECT_EQ(s.epaisseurTrait, 1);
}

void Degeneres(int premier, int dernier, int32_t couleur)
{
    for (int i = premier; i <= dernier; ++i) Verifier({i, 0, 0, 0, 0, couleur, 0});
}

} // namespace

TEST(CaracteristiqueREL100, BouclePolyphaseEtBandeDAntipompage)
{
    Preparer(0, -1);
    TracerCaracteristiqueREL100();
    EXPECT_EQ(reglagesREL100.parametreAntipompage, 1.25f);
    for (const Attendu& a : {
             Attendu{1, 30, -4, 30, 24, AP, 0}, Attendu{2, -15, 24, 30, 24, AP, 0},
             Attendu{3, -15, 24, -15, -4, AP, 0}, Attendu{4, 30, -4, -15, -4, AP, 0},
             Attendu{5, 37.5, -5, 37.5, 30, AP, 0}, Attendu{6, -18.75, 30, 37.5, 30, AP, 0},
             Attendu{7, -18.75, 30, -18.75, -5, AP, 0}, Attendu{8, 37.5, -5, -18.75, -5, AP, 0},
             Attendu{29, 30, 24, -24 * T, 24, TR, 0}, Attendu{30, 4 * T, -4, -24 * T, 24, DI, 0},
             Attendu{31, 4 * T, -4, -15, -4, TR, 0}, Attendu{32, -15, 15 * T, -15, -4, TR, 0},
             // R3 is clipped: the -15 degree line stops at -X4, a closing side runs to R3.
             Attendu{33, -15, 15 * T, 4 / T, -4, DI, 0}, Attendu{34, 30, 24, 30, -4, TR, 0},
             Attendu{28, 4 / T, -4, 30, -4, TR, 0},
             Attendu{35, 10, -10 * T, 10, 8, TR, 2}, Attendu{36, -8 * T, 8, 10, 8, ZO, 2},
             Attendu{37, 20, -4, 20, 16, TR, 2}, Attendu{38, -16 * T, 16, 20, 16, ZO, 2},
         })
        Verifier(a);
    Degeneres(9, 18, MO);
    Degeneres(19, 27, TR);
    EXPECT_EQ(segments[39].couleur, 12345); // beyond 38 nothing is touched
    // Every element goes through the walk, degenerate ones included.
    EXPECT_EQ(nbSegmentsTraces, 38);
}

TEST(CaracteristiqueREL100, BoucleMonophaseSurLesLimitesRamenees)
{
    Preparer(1, -1);
    TracerCaracteristiqueREL100();
    // Power-swing blocking is still recorded, but no band is drawn in the single-phase case.
    EXPECT_EQ(reglagesREL100.parametreAntipompage, 1.25f);
    Degeneres(1, 8, AP);
    // RN' = 3, 6, 9, 4.5: RN3' t = 2.41 stays above -X4, so nothing is clipped but zone 2 (1.61)
    // and zone 1 (0.80).
    for (const Attendu& a : {
             Attendu{9, 9, 24, -24 * T, 24, MO, 0}, Attendu{10, 4 * T, -4, -24 * T, 24, DI, 0},
             Attendu{11, 4 * T, -4, -4.5, -4, MO, 0}, Attendu{12, -4.5, 4.5 * T, -4.5, -4, MO, 0},
             Attendu{13, -4.5, 4.5 * T, 9, -9 * T, DI, 0}, Attendu{14, 9, 24, 9, -9 * T, MO, 0},
             Attendu{15, 3, -3 * T, 3, 8, MO, 2}, Attendu{16, -8 * T, 8, 3, 8, ZO, 2},
             Attendu{17, 6, -6 * T, 6, 16, MO, 2}, Attendu{18, -16 * T, 16, 6, 16, ZO, 2},
         })
        Verifier(a);
    Degeneres(19, 28, TR);
    Degeneres(29, 38, AP);
}

TEST(CaracteristiqueREL100, X4NulToutEstRameneSurLAxe)
{
    Preparer(1, 0);
    reglagesREL100.xZones[4] = 0;
    TracerCaracteristiqueREL100();
    EXPECT_EQ(reglagesREL100.parametreAntipompage, 1.0f); // never lowered, never raised without blocking
    Verifier({13, -4.5, 4.5 * T, 0, 0, DI, 0});
    Verifier({27, 0, 0, 9, 0, MO, 0});
    Verifier({14, 9, 24, 9, 0, MO, 0});
    Verifier({11, 0, 0, -4.5, 0, MO, 0});

    // Exactly on the limit: not clipped, the closing side stays degenerate.
    Preparer(0, 0);
    reglagesREL100.xZones[4] = 30 * T / 2;
    TracerCaracteristiqueREL100();
    Verifier({33, -15, 15 * T, 30, -30 * T, DI, 0});
    Verifier({34, 30, 24, 30, -30 * T, TR, 0});
    Degeneres(28, 28, TR);
    Degeneres(1, 8, AP);
}

TEST(CaracteristiqueREL100, CategorieMasqueeNiTraceeNiImprimee)
{
    Preparer(0, -1);
    afficherZones = 0;
    afficherAntipompage = 0;
    TracerCaracteristiqueREL100();
    for (int i = 1; i <= nbSegmentsTraces; ++i) {
        EXPECT_NE(segmentsTraces[i].couleur, ZO);
        EXPECT_NE(segmentsTraces[i].couleur, AP);
    }
    EXPECT_EQ(nbSegmentsTraces, 38 - 8 - 2); // the band and the two zone reactances left out
}

TEST(CaracteristiqueREL100, CouleursEgalesSepareesEtCoefficientNul)
{
    Preparer(1, 0);
    couleurMonophase = TR;
    coefficientReport = 0;
    TracerCaracteristiqueREL100();
    EXPECT_NE(couleurMonophase, couleurTriphase);
    Degeneres(9, 18, couleurMonophase); // no single-phase loop without a coefficient
    Degeneres(29, 38, AP);
    EXPECT_EQ(nbSegmentsTraces, 38);
}
