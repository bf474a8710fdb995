/*
 * Checks the rounding and limits of the print progress bar, then which pages get printed, through
 * globals that the calls share and the tests read or set directly.
 */
#include "print/impression.h"
#include <gtest/gtest.h>

TEST(Progression, EtapesArrondiesAuPairEtBornees)
{
    AvancerProgression(5); // before any stage: nothing moves
    EXPECT_EQ(TexteBarreProgression(), "");
    DemarrerProgression(100, "Page 1 : trace");
    EXPECT_EQ(progressionActive, -1);
    EXPECT_EQ(TexteEtapeProgression(), "Page 1 : trace");
    EXPECT_EQ(TexteBarreProgression(), "0");
    AvancerProgression(1);
    EXPECT_EQ(TexteBarreProgression(), "2"); // 1.0 + 0.5 rounds to the even 2
    AvancerProgression(1);
    EXPECT_EQ(TexteBarreProgression(), "4");
    const struct { int16_t n; const char* attendu; } cas[] = {{20, "20"}, {21, "22"}, {0, "0"}, {150, "100"}, {-5, "0"}};
    for (const auto& c : cas) {
        // A position set directly rounds the same way: 20.5 goes to the even 20, 21.5 to 22.
        PositionnerProgression(c.n);
        EXPECT_EQ(TexteBarreProgression(), c.attendu) << c.n;
    }

    DemarrerProgression(6, "Page 2 : Ligne");
    // Each step adds 100/6 to the rounded figure shown, not to an exact total: 17 + 16.67 + 0.5
    // gives 34, and the sixth sum, 102.17, is held at 100.
    const char* suite[] = {"17", "34", "51", "68", "85", "100"};
    for (const char* attendu : suite) {
        AvancerProgression(1);
        EXPECT_EQ(TexteBarreProgression(), attendu);
    }
    DemarrerProgression(0, "vide"); // keeps the last step size
    EXPECT_NEAR(pasProgression, 100.0 / 6, 1e-12);
    ArreterProgression();
    // Once stopped, advancing moves nothing and the last texts stay.
    AvancerProgression(3);
    EXPECT_EQ(TexteBarreProgression(), "0");
    EXPECT_EQ(TexteEtapeProgression(), "vide");
}

TEST(Progression, PageAImprimerSuitLesPartiesChoisies)
{
    // Page n follows parties[n - 1], where 1 counts as chosen like -1; page 5 follows the third
    // entry, and page 0 or a cancelled job prints nothing.
    struct Cas { int16_t page; std::array<int16_t, 3> parties; int16_t annule; bool attendu; };
    const Cas cas[] = {
        {1, {-1, 0, 0}, 0, true},  {1, {0, -1, -1}, 0, false}, {2, {0, -1, 0}, 0, true},
        {2, {-1, 0, -1}, 0, false}, {5, {0, 0, -1}, 0, true},  {3, {-1, -1, 0}, 0, false},
        {0, {-1, -1, -1}, 0, false}, {1, {1, 0, 0}, 0, true},  {1, {-1, -1, -1}, -1, false},
    };
    for (const Cas& c : cas) {
        numeroPage = c.page;
        partiesImpression = c.parties;
        impressionAnnulee = c.annule;
        EXPECT_EQ(PageAImprimer(), c.attendu) << "page " << c.page;
    }
}
