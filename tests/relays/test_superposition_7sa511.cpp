// The 7SA511 in a superposition: each poste's store on its own, and the superposed settings page.
#include "etude/etat_ligne.h"
#include "plateforme/vb.h"
#include "print/impression_test.h"
#include "relays/7sa511/etat.h"
#include "relays/7sa511/superposition_7sa511.h"
#include "relays/commun/poste.h"
#include <gtest/gtest.h>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Every value the poste store keeps, set to a value of its own from `graine` or checked against it.
void ValeursDuPoste(int graine, bool verifier)
{
    int n = 0;
    auto champ = [&](auto& variable, const char* nom) {
        using T = std::remove_reference_t<decltype(variable)>;
        const T valeur = static_cast<T>(graine + ++n);
        if (verifier)
            EXPECT_EQ(variable, valeur) << nom << " graine " << graine;
        else
            variable = valeur;
    };
    auto& r = reglages7SA511;
    champ(r.bandeAntipompageBT, "bandeAntipompageBT");
    champ(r.bandeAntipompageHT, "bandeAntipompageHT");
    champ(r.vitesseAntipompageBT, "vitesseAntipompageBT");
    champ(r.vitesseAntipompageHT, "vitesseAntipompageHT");
    champ(r.zonesVerrouillees, "zonesVerrouillees");
    champ(r.ra1BT, "ra1BT");
    champ(r.ra2BT, "ra2BT");
    champ(r.ra1eBT, "ra1eBT");
    champ(r.ra2eBT, "ra2eBT");
    champ(r.xMiseEnRouteAvalBT, "xMiseEnRouteAvalBT");
    champ(r.xMiseEnRouteAmontBT, "xMiseEnRouteAmontBT");
    champ(r.phia, "phia");
    champ(r.phiae, "phiae");
    champ(r.xZones[1], "xZones(1)");
    champ(r.xZones[2], "xZones(2)");
    champ(r.r1PhaseTerreBT, "r1PhaseTerreBT");
    champ(r.r2PhaseTerreBT, "r2PhaseTerreBT");
    champ(r.x1bBT, "x1bBT");
    champ(r.r1bPhaseTerreBT, "r1bPhaseTerreBT");
    champ(r.rapportRX, "rapportRX");
    for (int32_t& t : r.temporisations) champ(t, "temporisations");
    champ(r.teleactionPresente, "teleactionPresente");
    champ(r.porteeReduite, "porteeReduite");
    champ(r.prolongationEmission, "prolongationEmission");
    champ(r.prolongationReception, "prolongationReception");
    champ(rapportImpedance, "rapportImpedance");
    champ(CRt, "CRt");
    champ(CRm, "CRm");
    champ(rLigne, "rLigne");
    champ(xLigne, "xLigne");
    champ(positionProtection, "positionProtection");
    champ(typeLiaison, "typeLiaison");
    champ(typeLigne, "typeLigne");
}

} // namespace

// Each poste keeps its own copy: saving poste 2 leaves poste 1's, and a restore gives back every
// value as it was saved.
TEST(Poste7SA511, ChaqueValeurSauveeEtRendueParPoste)
{
    reglages7SA511Poste = {};
    lignesPostes = {};
    ValeursDuPoste(100, false);
    SauverSuperposition7SA511(1);
    ValeursDuPoste(300, false);
    SauverSuperposition7SA511(2);

    ValeursDuPoste(500, false);
    RecupererSuperposition7SA511(1);
    ValeursDuPoste(100, true);
    RecupererSuperposition7SA511(2);
    ValeursDuPoste(300, true);
    RecupererSuperposition7SA511(1);
    ValeursDuPoste(100, true);
}

namespace {

// One poste's 7SA511 with its line seen from that poste, saved in its store.
void Poste(int poste, double rapport, double ko, double phiDegres, double x1, double phiaDegres, double ra1e,
           double ra2e, double ra1, double ra2)
{
    rapportImpedance = rapport;
    koLigne = ko;
    phiLigne = vb::DegresEnRadians(phiDegres);
    xLigne = 20;
    auto& r = reglages7SA511;
    r = {};
    r.xZones[1] = x1;
    r.phia = r.phiae = vb::DegresEnRadians(phiaDegres);
    r.ra1eBT = ra1e, r.ra2eBT = ra2e, r.ra1BT = ra1, r.ra2BT = ra2;
    SauverSuperposition7SA511(poste);
}

class Page7SA511 : public EtudeImprimee {};

} // namespace

// The resistance rows of each poste's page: at the poste, and at the end of zone 1 with the angle of
// the line seen from that poste.
TEST_F(Page7SA511, LimitesDePremiereZoneDeChaquePoste)
{
    lignesPostes = {};
    // Poste 1: t = tan 60 = 1.732; earth loop 2 x 1.732 < 6 < 8 x 1.732 so r = 6 / 1.732 = 3.4641,
    // 1.5 x (3.4641 - 6 cos 75) = 2.8668 (x 2: 5.7336); phase loop 5 x 1.732 >= 6 so r = 5,
    // 2 x (5 - 1.5529) = 6.8942 (13.7883).
    Poste(1, 2, 0.5, 75, 6, 60, 2, 8, 5, 9);
    // Poste 2: t = 1; earth loop r = 3 / 1 = 3, 1.8 x (3 - 3 cos 80) = 4.4623 (x 4: 17.8492); phase
    // loop 2 x 1 <= 3 so r = 2, 2 x (2 - 0.5209) = 2.9581 (11.8324).
    Poste(2, 4, 0.8, 80, 3, 45, 1, 5, 1, 2);
    OuvrirPage1();
    ImprimerSuperposition7SA511(1);
    ImprimerSuperposition7SA511(2);
    const QString t = Terminer();
    QStringList mono, bi;
    for (const QString& l : t.split('\n')) {
        if (l.contains("en monophase")) mono << l.simplified();
        if (l.contains("en biphase")) bi << l.simplified();
    }
    const QString b = QStringLiteral(" \u2126/b.");
    EXPECT_EQ(mono, (QStringList{"en monophase 3" + b + " 6" + b, "en monophase 2,87" + b + " 5,73" + b,
                                 "en monophase 1,80" + b + " 7,20" + b, "en monophase 4,46" + b + " 17,85" + b}));
    EXPECT_EQ(bi, (QStringList{"en biphase 10" + b + " 20" + b, "en biphase 6,89" + b + " 13,79" + b,
                               "en biphase 2" + b + " 8" + b, "en biphase 2,96" + b + " 11,83" + b}));
}
