/*
 * Checks how two EPAC relays, one at each end of a line, are kept apart and plotted together. The
 * working globals hold one poste at a time: saving copies them into that poste's slot, and
 * recovering, building or printing loads them back from it. A poste therefore has to be saved
 * before its plot is built, and built before it is drawn. Building fills the segments and box of
 * its TracePoste, and drawing appends the visible ones to segmentsTraces.
 */
#include "etude/etat_ligne.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "print/impression_test.h"
#include "relays/commun/poste.h"
#include "relays/epac/etat.h"
#include "relays/epac/superposition_epac.h"
#include "relays/modeles.h"
#include "etude/etat_superposition.h"
#include "support/support.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

// Poste 1: ratio 2, line 5 + j20; poste 2: ratio 4, line 3 + j30.
void ChargerPoste(double k, double r, double x, double rmoc, double bande)
{
    rapportImpedance = k;
    rLigne = r;
    xLigne = x;
    // A slope of 2 makes the side of a loop move by half its height: at 24 ohm HT the offset is
    // 12. The angle is set on its own and is not that of r + jx.
    phiLigne = std::atan(2.0);
    // The ratio also picks the link type and the three-ended flag, so the two postes differ in
    // these as well and a mixed-up copy shows.
    typeLiaison = k == 2 ? 0 : 3;
    ligneTroisBouts = k == 2 ? -1 : 0;
    auto& s = reglagesEPAC;
    s = {};
    s.rmocBT = rmoc;
    s.rbicBT = rmoc;
    s.rmorBT = 2 * rmoc;
    // With ratio 2, element 4 gives the top of the loops at 24 ohm HT and element 5 their bottom
    // at -6.
    s.xZones = {0, 4, 7.5, 10, 12, 3};
    s.bandeAntipompageBT = bande;
    s.seuilManqueTension = 0.7f;
    s.temporisations = {0, 15, 300, 600, 900, 1200};
}

class SuperpositionEPAC : public EtudeImprimee {
protected:
    void SetUp() override
    {
        EtudeImprimee::SetUp();
        // These arrays are global and outlive a test, so each test starts by emptying them.
        tracesPostes = {};
        lignesPostes = {};
        reglagesPostesEPAC = {};
        for (int p = 1; p <= 2; ++p) TracePosteNumero(p).afficher = {0, -1, -1, -1, -1, -1, -1};
        couleurImageLigne = 0x101010;
        couleurAntipompage = 0x0000FF;
        couleurMonophase = 0x00FF00;
        couleurTriphase = 0xFF0000;
        couleurZones = 0x00FFFF;
        couleurDirectionnel = 0xFF00FF;
        couleurPoste1 = 0x123456;
        couleurPoste2 = 0x654321;
        dispositionPoste1 = dispositionPoste2 = 0;
        typeProtectionPoste1 = typeProtectionPoste2 = 2;
        // Both postes go through the same working variables, so poste 1 must be saved before poste
        // 2 is loaded over it. Poste 2's values are the ones left in the globals when a test
        // starts.
        ChargerPoste(2, 5, 20, 10, 1);
        Modele(2).sauverPoste[1]();
        ChargerPoste(4, 3, 30, 6, 2);
        Modele(2).sauverPoste[2]();
        support::BoitesMessagesVues();
    }
};

} // namespace

TEST_F(SuperpositionEPAC, ChaquePosteGardeSaCopie)
{
    // Saving poste 2 again never touches poste 1.
    reglagesEPAC.rmocBT = 99;
    // This changes only the working variable. It reaches poste 2 through the save below, while
    // poste 1 keeps 20.
    xLigne = 77;
    Modele(2).sauverPoste[2]();
    EXPECT_EQ(reglagesPostesEPAC[1].rmocBT, 10);
    EXPECT_EQ(xLignePoste1, 20);
    EXPECT_EQ(xLignePoste2, 77);

    Modele(2).recupererPoste[1]();
    EXPECT_EQ(reglagesEPAC.rmocBT, 10);
    EXPECT_EQ(reglagesEPAC.seuilManqueTension, 0.7f);
    EXPECT_EQ(reglagesEPAC.temporisations[5], 1200);
    EXPECT_EQ(rapportImpedance, 2);
    EXPECT_EQ(xLigne, 20);
    EXPECT_EQ(typeLiaison, 0);
    EXPECT_EQ(ligneTroisBouts, -1);
    Modele(2).recupererPoste[2]();
    EXPECT_EQ(reglagesEPAC.rmocBT, 99);
    EXPECT_EQ(rapportImpedance, 4);
    EXPECT_EQ(typeLiaison, 3);
    EXPECT_EQ(ligneTroisBouts, 0);
    // A poste never saved gives zeros.
    reglagesPostesEPAC[1] = {};
    // A poste is held in two places, its relay settings and its line record, and both have to be
    // emptied to look like one never saved.
    lignesPostes[1] = {};
    RecupererSuperpositionEPAC(1);
    EXPECT_EQ(reglagesEPAC.rmocBT, 0);
    EXPECT_EQ(rapportImpedance, 0);
    EXPECT_EQ(positionProtection, 0);
}

TEST_F(SuperpositionEPAC, ElementsPlacesSelonLaDisposition)
{
    const double s = std::tan(vb::PI / 6);
    struct Cas {
        int16_t disposition;
        double re, im; // start of the directional line of poste 1: W = 20 HT
    };
    // The base point is 1.2 x 20 = 24 at 30 degrees below the axis. Dispositions 2 and 4 turn it
    // through 180 degrees, and 2 and 3 then shift it by poste 2's line, 3 + j30. So 2 gives -24 +
    // 3 = -21.
    const Cas cas[] = {{0, 24, -24 * s}, {1, 24, -24 * s}, {4, -24, 24 * s}, {3, 24 + 3, -24 * s + 30},
                       {2, -24 + 3, 24 * s + 30}};
    for (const Cas& c : cas) {
        dispositionPoste1 = c.disposition;
        Modele(2).construireSuperposition[1]();
        const TracePoste& t = TracePosteNumero(1);
        EXPECT_NEAR(t.segments[1].debut.re, c.re, 1e-9) << c.disposition;
        EXPECT_NEAR(t.segments[1].debut.im, c.im, 1e-9) << c.disposition;
    }
    // Disposition 0: the loops of poste 1 from its own HT copies (ratio 2): X4 = 24 HT, W = 20.
    dispositionPoste1 = 0;
    Modele(2).construireSuperposition[1]();
    const TracePoste& t = TracePosteNumero(1);
    EXPECT_EQ(reglagesEPAC.xZonesHT[4], 24);
    // The top right corner is W plus the slope offset: 20 + 24 / 2 = 32.
    EXPECT_NEAR(t.segments[2].fin.re, 20 + 12, 1e-9);
    EXPECT_NEAR(t.segments[2].fin.im, 24, 1e-9);
    EXPECT_NEAR(t.segments[7].debut.im, 24 + 2, 1e-9); // band 1 BT = 2 HT
    EXPECT_EQ(t.segments[10].styleTrait, 2);
    // The box covers every slot.
    EXPECT_NEAR(t.cadre.ymax, 26, 1e-9);
    EXPECT_NEAR(t.cadre.ymin, -24 * s, 1e-9); // the directional line reaches below the loops (-8)
    // The band widens the loop to 20 + 2 = 22 and raises its top to 26, which adds 26 / 2 = 13.
    EXPECT_NEAR(t.cadre.xmax, 22 + 13, 1e-9);
    // Poste 2 with its own ratio, shifted by poste 1's line.
    dispositionPoste2 = 3;
    Modele(2).construireSuperposition[2]();
    EXPECT_EQ(rapportImpedance, 4);
    // W is 6 x 4 = 24 ohm HT for poste 2, so the line starts at 1.2 x 24 + 5 = 33.8. The top of
    // its loops is 12 x 4 = 48, raised by the 20 of poste 1's line.
    EXPECT_NEAR(TracePosteNumero(2).segments[1].debut.re, 24 * 1.2 + 5, 1e-9);
    EXPECT_NEAR(TracePosteNumero(2).segments[3].debut.im, 48 + 20, 1e-9);
}

TEST_F(SuperpositionEPAC, DessinDansLaCouleurDuPosteSelonSesCategories)
{
    Modele(2).construireSuperposition[1]();
    Modele(2).construireSuperposition[2]();
    TracePosteNumero(1).afficher[5] = 0; // zones of poste 1 hidden
    nbSegmentsTraces = 0;
    // Element 0 is a filler, since drawn segments are numbered from 1.
    segmentsTraces.assign(1, Segment{});
    Modele(2).dessinerSuperposition[1]();
    EXPECT_EQ(nbSegmentsTraces, 9);
    Modele(2).dessinerSuperposition[2]();
    // Poste 2 adds its 12 segments after the 9 of poste 1, which lacks its zone lines.
    EXPECT_EQ(nbSegmentsTraces, 21);
    EXPECT_EQ(segmentsTraces[1].couleur, couleurPoste1);
    EXPECT_EQ(segmentsTraces[21].couleur, couleurPoste2);
    EXPECT_EQ(segmentsTraces[21].styleTrait, 2);
    // The hidden slots still count in the box.
    EXPECT_NEAR(TracePosteNumero(1).cadre.ymax, 26, 1e-9);
}

// A build that fails half way keeps the slots already set and leaves the later ones and the box as
// the previous build made them. The error goes to codeErreurSuperposition and leaves codeErreur at
// 0.
TEST_F(SuperpositionEPAC, ConstructionEnEchecSignalee)
{
    Modele(2).construireSuperposition[1]();
    const Segment avant = TracePosteNumero(1).segments[3];
    const CadrePoste cadre = TracePosteNumero(1).cadre;
    // The saved record is changed, not phiLigne itself, because the build reloads the working
    // variable from it.
    lignesPostes[1].phiLigne = 0; // the sides cannot be built
    reglagesPostesEPAC[1].rmocBT = 15;
    codeErreur = 0;
    Modele(2).construireSuperposition[1]();
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{QStringLiteral(" erreur154")});
    EXPECT_NE(codeErreurSuperposition, 0);
    EXPECT_EQ(codeErreur, 0);
    // The new rmocBT shows here: 15 x 2 = 30, and 1.2 x 30 = 36.
    EXPECT_NEAR(TracePosteNumero(1).segments[1].debut.re, 36, 1e-9); // set before the failure
    EXPECT_EQ(TracePosteNumero(1).segments[3].debut.re, avant.debut.re);
    EXPECT_EQ(TracePosteNumero(1).cadre.xmax, cadre.xmax);
}

TEST_F(SuperpositionEPAC, PagesSuperposeesDeChaquePoste)
{
    reglagesPostesEPAC[2].xZones[3] = 0;
    OuvrirPage1();
    Modele(2).imprimerSuperposition[1]();
    Modele(2).imprimerSuperposition[2]();
    EXPECT_EQ(rapportImpedance, 4); // poste 2's, left by its page
    const QString t = Terminer();
    EXPECT_EQ(Lignes(t, "Protection EPAC").size(), 2);
    // The percentage is the HT reach over the poste's own line: 8 / 20 = 40 % and 16 / 30 = 53.33
    // %.
    EXPECT_EQ(Lignes(t, "Reactance de premiere zone"),
              (QStringList{QStringLiteral("Reactance de premiere zone 4 \u2126/ph. 8 \u2126/ph. 40,00 % XL"),
                           QStringLiteral("Reactance de premiere zone 4 \u2126/ph. 16 \u2126/ph. 53,33 % XL")}));
    // A reach of 0 prints as a blank before each unit.
    EXPECT_EQ(Lignes(t, "Reactance de troisieme zone").last(),
              QStringLiteral("Reactance de troisieme zone \u2126/ph. \u2126/ph."));
    EXPECT_EQ(Lignes(t, "en monophase").first(), QStringLiteral("en monophase 10 \u2126/b. 20 \u2126/b."));
    EXPECT_EQ(Lignes(t, "Largeur de bande").last(), QStringLiteral("Largeur de bande d'antipompage 2 \u2126/ph. 8 \u2126/ph."));
}
