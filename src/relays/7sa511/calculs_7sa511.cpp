// The 7SA511's design rules: the proposal of the power-swing page and the load-area clearances that
// the start-up resistances come from, and the six setting checks.
#include "etude/etat_ligne.h"
#include "plot/puissancesgroupe.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/zonetransit.h"
#include "relays/7sa511/etat.h"
#include "relays/7sa511/frmsa511.h"
#include "relays/commun/diagnostics.h"
#include "relays/commun/etat.h"
#include "relays/commun/transit.h"
#include "relays/commun/valeurs.h"
#include "etude/etat.h"
#include "dialogues/routines.h"
#include <algorithm>
#include <cmath>

// First stage of the page chain. It shows the stored settings in the first page's boxes, or the
// proposal when reglerTout is -1, and starts CalculerMiseEnRoute only if the trapped block
// succeeded, because that stage reads these same boxes back.
void frmsa511::CalculerReglagesInitiaux()
{
    auto& r = reglages7SA511;
    const bool reussi = plateforme::Pieger(110, [&] {
        DefinirOption(chkzone1, r.zonesVerrouillees == 1);
        DefinirOption(chktouteszones, r.zonesVerrouillees == 2);
        DefinirOption(chktoutessauf1, r.zonesVerrouillees == 3);
        if (r.premiereZoneIndependante != 0 && r.premiereZoneIndependante != -1) r.premiereZoneIndependante = 0;
        // Without their Click: that would read the teleaction page back before the chain has
        // filled it, and lose a stored teleaction. The chain below runs it.
        ChargerCase(Checkindependante, r.premiereZoneIndependante == -1);
        ChargerCase(Checkblocage, r.blocagePremiereZoneAllongee == -1);
        r.blocagePremiereZoneAllongee = Checkblocage->isChecked() ? -1 : 0;
        if (reglerTout == -1) {
            r.bandeAntipompageBT = 3.0;
            r.vitesseAntipompageBT = 200;
            // The HT value is the BT value times rapportImpedance: with a ratio of 2, 3 ohm BT
            // becomes 6 ohm HT.
            r.bandeAntipompageHT = vb::Verifier(3.0 * rapportImpedance);
            r.vitesseAntipompageHT = vb::Verifier(200 * rapportImpedance);
            // A tenth of the CT secondary: 0.1 A for a 1 A CT, 0.5 A for a 5 A one.
            r.courantMinimalTerre = 0.1 * courantSecondaireTC;
            r.courantMinimalPhase = 0.1 * courantSecondaireTC;
            r.dureeBlocageAntipompage = 1;
            const GarderModeReport garde;
            CalculerDegagementsTransit();
        }
        AfficherReglage(txtdeltar, r.bandeAntipompageBT);
        AfficherReglage(txtderivr, r.vitesseAntipompageBT);
        // The currents are read back only when their texts change.
        AfficherReglage(txtie, r.courantMinimalTerre);
        AfficherReglage(txtiph, r.courantMinimalPhase);
        AfficherReglage(txtact, r.dureeBlocageAntipompage);
    });
    if (reussi) CalculerMiseEnRoute();
}

void frmsa511::CalculerDegagementsTransit()
{
    switch (typeLiaison) {
    case 0: {
        // Both passes leave their corners in pointsTransit, so the first set of distances is taken
        // out before the second pass runs.
        modeReport = 0;
        CalculerZoneTransit();
        RamenerCoinsTransit();
        for (int j = 1; j <= 6; ++j) distancesTransitTriphase[j] = DegagementResistif(pointsTransit[j]);
        modeReport = 2;
        CalculerZoneTransit();
        RamenerCoinsTransit();
        for (int j = 1; j <= 6; ++j) distancesTransitMaximal[j] = DegagementResistif(pointsTransit[j]);
        transitMinimal = distancesTransitTriphase[1];
        for (int j = 1; j <= 6; ++j) {
            if (distancesTransitTriphase[j] < transitMinimal) transitMinimal = distancesTransitTriphase[j];
            if (distancesTransitMaximal[j] < transitMinimal) transitMinimal = distancesTransitMaximal[j];
        }
        break;
    }
    case 1:
    case 2: {
        CalculerZoneTransit();
        const Complexe& p1 = pointsTransit[1];
        // Height of the corner above the R axis: a module of 100 at 30 degrees gives 50.
        const double xp = std::fabs(std::sin(p1.argument)) * p1.module;
        // The reactance the third stage (X+A) reaches, in primary ohms, as the page chain is about to
        // propose it from the guide's second zone.
        const double x2 = std::min(vb::Diviser(Xprim2, rapportImpedance), 130.0);
        // Same formula as X+A in CalculerMiseEnRoute, brought back to primary ohms; the two must
        // change together. With x2 at 40 ohm BT and a ratio of 2, 1.25 x 40 = 50 BT, so xc is 100.
        const double xc = std::clamp(1.25 * x2, 0.1, 200.0) * rapportImpedance;
        // When the stage, enlarged by 1.1 / 0.9, reaches above the corner, the corners themselves
        // give the clearance. Otherwise the clearance is taken on the constant-power circle at
        // height xc.
        if (1.1 / 0.9 * xc > xp) {
            distancesTransitMaximal[1] = DegagementResistif(pointsTransit[1]);
            distancesTransitMaximal[2] = DegagementResistif(pointsTransit[2]);
        } else {
            // Constant power gives R² - 2wR + xc² = 0, and the larger root is kept. With w = 50
            // and xc = 30 it is 50 + 40 = 90, before the margin.
            const double w = vb::Diviser(1.5 * tensionSimpleMin * tensionSimpleMin, PmaxPris());
            distancesTransitMaximal[1] = vb::Verifier(AvecMargeTransit(w + vb::Racine(w * w - xc * xc)));
            distancesTransitMaximal[2] = distancesTransitMaximal[1];
        }
        break;
    }
    case 3: {
        CalculerZoneTransit();
        const double d = AvecMargeTransit(pointsTransit[1].module);
        if (d < Xprim3) plateforme::BoiteMessage(QStringLiteral("donnees incompatibles"),
                                                 QStringLiteral("MORVELINE : Attention !"));
        // The distance d is a hypotenuse and Xprim3 its reactive side: d = 100 and Xprim3 = 60
        // leave a resistance of 80.
        distancesTransitMaximal[1] = std::sqrt(std::fabs(d * d - Xprim3 * Xprim3));
        break;
    }
    default: break;
    }
}

// Last stage of the chain. No later stage reads the teleaction page, so its boxes are read back
// here before the six checks are noted.
void frmsa511::DiagnostiquerReglages()
{
    auto& r = reglages7SA511;
    plateforme::Pieger(106, [&] {
        r.teleactionPresente = chkTeleaction->isChecked() ? -1 : 0;
        r.porteeReduite = chkporteereduite->isChecked() ? -1 : 0;
        r.prolongationEmission = vb::CSng(LireNombre(txtte));
        r.prolongationReception = vb::CSng(LireNombre(txtts));
        r.prolongationVerrouillageEmission = vb::CSng(LireNombre(txttve));
        r.prolongationVerrouillageReception = vb::CSng(LireNombre(txttvs));

        const double k = rapportImpedance;
        const double aval = 0.8 * xTransfoAval + 0.9 * xLigne;
        const double amont = 0.8 * xTransfoAmont;
        const double amontDistant = 1.3 * X1PB - 1.06 * xLigne;
        // Compared in secondary ohms but noted in primary ones. X2 = 40 needs an X+A of at least
        // 48.
        NoterDiagnostic(1, 1.2 * r.xZones[2] > r.xMiseEnRouteAvalBT, 1.2 * r.xZones[2] * k);
        // The value noted is the highest reach that passes, in primary ohms: aval = 115 allows
        // 100. Check 3 uses the same limit with dR added, since the power-swing polygon reaches
        // that much further.
        NoterDiagnostic(2, aval < 1.15 * r.xMiseEnRouteAvalBT * k, aval / 1.15);
        NoterDiagnostic(3, aval < 1.15 * (r.bandeAntipompageBT + r.xMiseEnRouteAvalBT) * k, aval / 1.15);
        NoterDiagnostic(4, amont < 1.15 * r.xMiseEnRouteAmontBT * k, amont / 1.15);
        NoterDiagnostic(5, amont < 1.15 * (r.xMiseEnRouteAmontBT + r.bandeAntipompageBT) * k, amont / 1.15);
        // A lower limit this time, tested only while ligneLongue is 0. X1PB = 50 and xLigne = 40
        // ask for 65 - 42.4 = 22.6 primary ohms backwards.
        NoterDiagnostic(6, ligneLongue == 0 && r.xMiseEnRouteAmontBT * k < amontDistant, amontDistant);
    });
}
