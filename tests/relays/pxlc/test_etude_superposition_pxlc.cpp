// A PXLC and a 7SA511 at the two ends of one link, superposed with the PXLC as poste 1 and then as
// poste 2: each loaded from its own records, built in its own tables and drawn in its poste's colour.
#include "data/etat.h"
#include "data/ini.h"
#include "data/stockage.h"
#include "etude/etat_ligne.h"
#include "plateforme/fenetres.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "relays/7sa511/etat.h"
#include "relays/7sa511/superposition_7sa511.h"
#include "relays/commun/poste.h"
#include "relays/pxlc/etat.h"
#include "relays/pxlc/superposition_pxlc.h"
#include "etude/etat.h"
#include "etude/etat_superposition.h"
#include "superposition/frmsuperposer.h"
#include "support/etude.h"
#include "support/support.h"
#include <QApplication>
#include <gtest/gtest.h>
#include <cmath>

using namespace plateforme;

namespace {

// The resistance is a fifth of the reactance, so the line angle is atan(5) = 78.7 degrees for any
// positive x; x = 20 gives R = 4 and Z = 20.4. The protection must already be created, since these
// values go into the current globals that SauverDonnees then stores.
void SaisirLigne(double x)
{
    typeLigne = 0;
    typeLiaison = 0;
    tensionPrimaire = 225;
    courantCourtCircuit = 31.5;
    courantPrimaireTC = 1000;
    courantSecondaireTC = 1;
    XL[1] = x;
    RL[1] = x / 5;
    ZL[1] = std::hypot(x, x / 5);
    PHI[1] = std::atan2(x, x / 5);
    Longueur[1] = 50;
    Ittri = Itmono = 800;
    Itmax = 1000;
}

// A relay saved as protection number 1 of a link, its settings put in place by `regler`.
void CreerProtection(const QString& poste, const QString& depart, const QString& modele, int32_t type, double x,
                     void (*regler)())
{
    support::CreerLiaison(modele, type, poste, depart);
    ASSERT_EQ(codeErreur, 0);
    SaisirLigne(x);
    regler();
    // The answer is queued before saving because the number is asked for while SauverDonnees runs.
    support::NumeroPuisOK("1");
    ASSERT_TRUE(SauverDonnees());
    support::OublierReponses();
}

// Only regulated BT values are filled in; the 12 and 6 of zones 4 and 5 are the ones
// VerifierPostePXLC looks for after reloading.
void ReglerPXLC()
{
    auto& r = reglagesPXLC;
    r = {};
    r.coefficientK5 = 0.5;
    r.deltaAntipompage = 0.2;
    r.koReglage = 0.7;
    r.reactancesZones[1].regleeBT = 4;
    r.reactancesZones[2].regleeBT = 6;
    r.reactancesZones[4].regleeBT = 12;
    r.reactancesZones[5].regleeBT = 6;
}

// Built in a local record and assigned whole, so nothing from an earlier relay survives. Zone 1 at
// 6 differs from the PXLC's 4, which lets a test see whose record was loaded.
void Regler7SA511()
{
    Reglages7SA511 r;
    r.ra1BT = 8, r.ra2BT = 12, r.ra1eBT = 9, r.ra2eBT = 14;
    r.phia = r.phiae = vb::DegresEnRadians(60);
    r.xMiseEnRouteAvalBT = 20, r.xMiseEnRouteAmontBT = 8;
    r.bandeAntipompageBT = 2, r.bandeAntipompageHT = 4.4;
    r.xZones[1] = 6, r.xZones[2] = 14;
    reglages7SA511 = r;
}

class SuperpositionAvec7SA511 : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::pair<const char*, int32_t> couleurs[] = {
            {"Antipompage", 0x0000FF}, {"Monophase", 0x00C000}, {"Triphase", 0xC00000}, {"Zones", 0x008000},
            {"Directionnel", 0x800080}, {"Poste1", 0x0000C0},  {"Poste2", 0xC00000},   {"Ligne", 0x000000},
            {"PosteAval", 0x808080}};
        for (const auto& [cle, couleur] : couleurs) EcrireIni("Couleurs", cle, couleur);
        // The two relays mirror each other, the poste of one being the depart of the other, and
        // their line reactances differ: 20 and 22.
        CreerProtection("Avoine", "Chinon", "PXLC", 5, 20, ReglerPXLC);
        CreerProtection("Chinon", "Avoine", "7 SA 511", 1, 22, Regler7SA511);
        support::BoitesMessagesVues();
    }
    void TearDown() override
    {
        // Without this test Charger would build the form merely to unload it.
        if (EstChargee<frmsuperposer>()) {
            Charger<frmsuperposer>()->posteModifie = {};
            changerPoste = -1;
            Decharger<frmsuperposer>();
        }
        modeSuperposition = 0;
    }
    // Fills the globals naming both ends, so it must run before frmsuperposer is loaded. Both
    // numbers are 1 because each relay was saved as number 1 of its own link.
    static void Choisir(bool pxlcEnPoste1)
    {
        modeSuperposition = -1;
        const QString a = pxlcEnPoste1 ? "Avoine" : "Chinon", b = pxlcEnPoste1 ? "Chinon" : "Avoine";
        nomPoste1 = nomPoste = a, nomDepart1 = b, nomPiquage1.clear();
        nomProtection1 = pxlcEnPoste1 ? "PXLC" : "7 SA 511";
        nomPoste2 = b, nomDepart2 = a, nomPiquage2.clear();
        nomProtection2 = pxlcEnPoste1 ? "7 SA 511" : "PXLC";
        idNumero1 = idNumero2 = 1;
        // The working record is emptied so that the settings checked later can only come from
        // storage.
        reglagesPXLC = {};
    }
    // The PXLC poste: its own settings, both start-up circles in its ratio, drawn in its colour.
    static void VerifierPostePXLC(int p)
    {
        const ReglagesPXLC& s = reglagesPXLCPoste[p];
        EXPECT_EQ(s.reactancesZones[4].regleeBT, 12);
        EXPECT_EQ(s.coefficientK5, 0.5);
        const double ri = lignesPostes[p].rapportImpedance;
        // A zero ratio would make both sides of the radius comparison 0 and let it pass for
        // nothing.
        EXPECT_GT(ri, 0);
        const TracePoste& t = TracePosteNumero(p);
        const double x4 = 12 * ri, x5 = 6 * ri;
        // The radius is 18 x ri / sqrt 3, or 10.39 x ri. Turning and shifting a figure leave its
        // radius unchanged, so the same check serves poste 1 and poste 2.
        EXPECT_NEAR(std::hypot(t.arcs[2].debut.re - t.arcs[2].centre.re, t.arcs[2].debut.im - t.arcs[2].centre.im),
                    (x4 + x5) / std::sqrt(3.0), 1e-6);
        // The poste's own table keeps the category colour; the poste colour appears in the drawn
        // list counted below.
        EXPECT_EQ(t.arcs[1].couleur, couleurMonophase);
        const int32_t couleur = p == 1 ? couleurPoste1 : couleurPoste2;
        int arcs = 0;
        for (int i = 1; i <= nbArcsTraces; ++i)
            if (arcsTraces[i].couleur == couleur) ++arcs;
        EXPECT_GE(arcs, 3);
    }
};

} // namespace

TEST_F(SuperpositionAvec7SA511, PXLCEnPoste1)
{
    Choisir(true);
    Charger<frmsuperposer>();
    EXPECT_EQ(typeProtectionPoste1, 5);
    EXPECT_EQ(typeProtectionPoste2, 1);
    VerifierPostePXLC(1);
    EXPECT_DOUBLE_EQ(reglages7SA511Poste[2].xZones[1], 6);
}

TEST_F(SuperpositionAvec7SA511, PXLCEnPoste2)
{
    Choisir(false);
    Charger<frmsuperposer>();
    EXPECT_EQ(typeProtectionPoste1, 1);
    EXPECT_EQ(typeProtectionPoste2, 5);
    VerifierPostePXLC(2);
    // Poste 2 placed by its disposition: turned about the origin and shifted by poste 1's line.
    EXPECT_EQ(dispositionPoste2, 2);
    const TracePoste& t = TracePosteNumero(2);
    const double x4 = 12 * rapportImpedancePoste2;
    // The circle starts at height X4 in its own frame; the half turn makes that -X4, and poste 1's
    // line reactance is then added.
    EXPECT_NEAR(t.arcs[2].debut.im, -x4 + xLignePoste1, 1e-6);
}
