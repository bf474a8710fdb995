#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "relays/commun/transit.h"
#include <cmath>
#include <gtest/gtest.h>

// The line through a load point at the line angle crosses the R axis where the clearance is read.
TEST(DistanceTransitLigne, CroisementDeLAxeRAvecLaMarge)
{
    const double phi = vb::DegresEnRadians(70);
    const double marge = 0.9 / 1.1;
    struct Cas {
        double re, im, attendu;
    };
    const Cas cas[] = {
        {10, 0, 10 * marge},                           // on the R axis already
        {5, 5 * std::tan(phi), 0},                     // on the line through the origin
        {20, 10, (20 - 10 / std::tan(phi)) * marge},   // in front of the line
        {-20, -10, (20 - 10 / std::tan(phi)) * marge}, // the opposite point, as far
        {-10, 10, (10 + 10 / std::tan(phi)) * marge},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.re << ", " << c.im);
        Complexe p;
        DefinirComplexe(p, c.re, c.im);
        EXPECT_NEAR(DistanceTransitLigne(p, phi), c.attendu, 1e-9);
    }
    // A line angle of 0 never crosses the axis: the division fails for the caller to skip.
    Complexe p;
    DefinirComplexe(p, 10, 5);
    EXPECT_THROW(DistanceTransitLigne(p, 0), vb::ErreurExecution);
}
