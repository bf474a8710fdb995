/*
 * Checks that sorting the three legs of a line, by end or by length, moves every per-leg array
 * together with ordreExtremites. MarquerTroncons writes recognisable values, a sort or swap runs,
 * and VerifierSuivent compares each array with the order then in force. As that comparison accepts
 * any consistent order, the tests check ordreExtremites separately.
 */
#include "line/calcul.h"
#include "etude/etat_ligne.h"
#include <gtest/gtest.h>

namespace {

// Each leg carries its own value in every array (10 x leg + the array's rank), so a leg that
// lands on another index shows it in every array at once.
std::vector<TableTroncons*> Tableaux()
{
    // A per-leg array missing from this list would go unchecked. With 13 ranks, values repeat
    // between arrays (leg 1 at rank 13 and leg 2 at rank 3 are both 23), which is harmless as each
    // array is compared only with its own rank.
    return {&Longueur, &XL, &RL, &ZL, &ko, &ako, &PHI, &Xo, &Ro, &phio, &zo, &Xd, &Rd};
}

void MarquerTroncons(std::array<int16_t, 4> ordre)
{
    typeLigne = 3;
    ordreExtremites = ordre;
    int rang = 0;
    for (TableTroncons* t : Tableaux()) {
        ++rang;
        for (int i = 1; i <= 3; ++i) (*t)[i] = 10 * ordre[i] + rang;
    }
}

void VerifierSuivent()
{
    int rang = 0;
    for (TableTroncons* t : Tableaux()) {
        ++rang;
        for (int i = 1; i <= 3; ++i) EXPECT_EQ((*t)[i], 10 * ordreExtremites[i] + rang) << rang << " " << i;
    }
}

} // namespace

TEST(OrdreTroncons, OrdreDesExtremitesPourLesSixOrdres)
{
    for (std::array<int16_t, 4> ordre : {std::array<int16_t, 4>{0, 1, 2, 3}, {0, 1, 3, 2}, {0, 2, 1, 3}, {0, 2, 3, 1},
                                         {0, 3, 1, 2}, {0, 3, 2, 1}}) {
        MarquerTroncons(ordre);
        TrierTronconsParExtremite();
        EXPECT_EQ(ordreExtremites, (std::array<int16_t, 4>{0, 1, 2, 3}));
        VerifierSuivent();
    }
}

TEST(OrdreTroncons, OrdreDesLongueurs)
{
    struct Cas { TableTroncons avant, apres; std::array<int16_t, 4> ordre; };
    // The second case has a tie: the two legs of 4 keep their order, giving 3, 1, 2 and not 3, 2,
    // 1.
    for (Cas c : {Cas{{0, 5, 3, 4}, {0, 3, 4, 5}, {0, 2, 3, 1}}, Cas{{0, 4, 4, 2}, {0, 2, 4, 4}, {0, 3, 1, 2}}}) {
        typeLigne = 3;
        ordreExtremites = {0, 1, 2, 3};
        Longueur = c.avant;
        XL = {0, 1, 2, 3};
        TrierTronconsParLongueur();
        EXPECT_EQ(Longueur, c.apres);
        EXPECT_EQ(ordreExtremites, c.ordre);
        for (int i = 1; i <= 3; ++i) EXPECT_EQ(XL[i], ordreExtremites[i]);
    }
}

TEST(OrdreTroncons, LigneADeuxExtremitesOuIndicesHorsLimites)
{
    for (int16_t type : {0, 1, 2}) {
        MarquerTroncons({0, 3, 2, 1});
        typeLigne = type;
        Longueur = {0, 5, 3, 4};
        TrierTronconsParExtremite();
        TrierTronconsParLongueur();
        EXPECT_EQ(ordreExtremites, (std::array<int16_t, 4>{0, 3, 2, 1}));
        EXPECT_EQ(Longueur, (TableTroncons{0, 5, 3, 4}));
    }
    MarquerTroncons({0, 2, 1, 3});
    // Legs are numbered 1 to 3; an index outside that range makes the swap do nothing, even though
    // the other index is valid.
    EchangerTroncons(0, 2);
    EchangerTroncons(1, 4);
    EXPECT_EQ(ordreExtremites, (std::array<int16_t, 4>{0, 2, 1, 3}));
    VerifierSuivent();

    // Not an arrangement of 1, 2, 3: the three tests run and end order is not reached.
    MarquerTroncons({0, 0, 0, 0});
    TrierTronconsParExtremite();
    EXPECT_EQ(ordreExtremites, (std::array<int16_t, 4>{0, 0, 0, 0}));
}
