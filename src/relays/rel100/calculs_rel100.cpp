// The REL 100's proposal, its page readers and its checks.
#include "relays/rel100/calculs_rel100.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/zonetransit.h"
#include "relays/commun/diagnostics.h"
#include "relays/commun/etat.h"
#include "relays/commun/feuille.h"
#include "relays/commun/transit.h"
#include "relays/commun/valeurs.h"
#include "relays/modeles.h"
#include "relays/rel100/etat.h"
#include "relays/rel100/frmrel100.h"
#include "relays/rel100/reglages_rel100.h"
#include "etude/etat.h"
#include "dialogues/routines.h"
#include <array>
#include <cmath>

namespace {

double Borner(double v, double minimum, double maximum)
{
    if (v > maximum) v = maximum;
    if (v < minimum) v = minimum;
    return v;
}

void Distances(std::array<double, 7>& distances)
{
    for (int i = 1; i <= 6; ++i) distances[i] = DegagementResistif(pointsTransit[i]);
}

double Minimum(const std::array<double, 7>& distances)
{
    double m = distances[1];
    for (int i = 2; i <= 6; ++i)
        if (distances[i] < m) m = distances[i];
    return m;
}

// The clearance of an interconnection line over its three load cases.
void DegagerLigneInterconnexion()
{
    auto& r = reglagesREL100;
    modeReport = 0;
    CalculerZoneTransit();
    RamenerCoinsTransit();
    Distances(distancesTransitTriphase);
    modeReport = 1;
    CalculerZoneTransit();
    RamenerCoinsTransit();
    Distances(distancesTransitMonophase);
    transitMinimalMonophase = Minimum(distancesTransitMonophase);
    const double rn = vb::Verifier(vb::Diviser(coefficientReport * transitMinimalMonophase, CRm));
    r.rn1HT = r.rn2HT = r.rn3HT = r.rn4HT = rn;
    modeReport = 2;
    CalculerZoneTransit();
    RamenerCoinsTransit();
    std::array<double, 7> maximal{};
    Distances(maximal);
    for (int i = 1; i <= 6; ++i) distancesTransitMaximal[i] = maximal[i];
    transitMinimal = distancesTransitTriphase[1];
    for (int i = 1; i <= 6; ++i) {
        if (distancesTransitTriphase[i] < transitMinimal) transitMinimal = distancesTransitTriphase[i];
        if (distancesTransitMaximal[i] < transitMinimal) transitMinimal = distancesTransitMaximal[i];
    }
}

void DegagerDepartClient()
{
    const auto& r = reglagesREL100;
    CalculerZoneTransit();
    const double zc = vb::Verifier(vb::Diviser(tensionSimpleMin * 1000, itclient * 1.15));
    const double x = r.parametreAntipompage * Xprim3;
    if (x > zc) plateforme::BoiteMessage(QStringLiteral("donnees incompatibles"));
    transitMinimal = std::sqrt(std::fabs(vb::Carre(zc) - vb::Carre(x)));
}

} // namespace

void CalculerSelecteurPhaseREL100(double x3BT, double r3HT)
{
    auto& r = reglagesREL100;
    const double k = rapportImpedance;
    r.xSelecteurPhaseBT = Borner(vb::Verifier(x3BT * 1.5), 0.1, 300);
    const double rBT = vb::Diviser(vb::Verifier(x3BT * 0.31 * k + r3HT * 1.75), k);
    r.rSelecteurPhaseHT = vb::Verifier(Borner(rBT, 0.1, 300) * k);
}

bool ProposerReglagesREL100()
{
    auto& r = reglagesREL100;
    if (typeLiaison == 1 || typeLiaison == 2) return false;
    if (typeLiaison == 0) {
        // The proposal walks the three load cases; the study's own case and its load area come
        // back afterwards, whether the proposal succeeds or not.
        struct Restaurer {
            int16_t mode;
            ~Restaurer()
            {
                const int32_t erreur = codeErreur;
                modeReport = mode;
                CalculerZoneTransit();
                codeErreur = erreur;
            }
        } restaurer{modeReport};
        DegagerLigneInterconnexion();
    } else if (typeLiaison == 3) {
        DegagerDepartClient();
    }
    const double k = rapportImpedance;
    r.rProposeHT = vb::Verifier(vb::Diviser(transitMinimal, r.parametreAntipompage));
    r.r1HT = r.r2HT = r.r3HT = r.r4HT = r.rProposeHT;

    r.xZones[1] = vb::Verifier(vb::Diviser(Xprim1, k));
    r.kn1 = koLigne;
    r.xZones[2] = vb::Verifier(vb::Diviser(Xprim2, k));
    r.kn2 = koLigne;
    r.xZones[3] = r.xZones[2] * 1.25;
    r.kn3 = koLigne;
    r.xZones[4] = vb::Verifier(r.xZones[3] - vb::Diviser(xLigne, k));
    r.kn4 = koLigne;
    CalculerSelecteurPhaseREL100(r.xZones[3], r.r3HT);
    r.io3 = 20;

    r.r1BT = Borner(vb::Diviser(r.r1HT, k), 0.1, 150);
    r.r2BT = Borner(vb::Diviser(r.r2HT, k), 0.1, 150);
    r.r3BT = Borner(vb::Diviser(r.r3HT, k), 0.1, 150);
    r.r4BT = Borner(vb::Diviser(r.r4HT, k), 0.1, 150);
    r.rn1BT = Borner(vb::Diviser(r.rn1HT, k), 0.1, 150);
    r.rn2BT = Borner(vb::Diviser(r.rn2HT, k), 0.1, 150);
    r.rn3BT = Borner(vb::Diviser(r.rn3HT, k), 0.1, 150);
    r.rn4BT = Borner(vb::Diviser(r.rn4HT, k), 0.1, 150);
    for (int i = 1; i <= 4; ++i) r.xZones[i] = Borner(r.xZones[i], 0.1, 150);
    return true;
}

void DiagnostiquerREL100()
{
    const auto& r = reglagesREL100;
    const double k = rapportImpedance;
    const double x2 = r.xZones[2], x3 = r.xZones[3], x4 = r.xZones[4];
    const double aval = 0.8 * xTransfoAval + 0.9 * xLigne;
    const double amont = 0.8 * xTransfoAmont;
    const double amontDistant = 1.3 * X1PB - 1.06 * xLigne;
    // The outer power-swing boundary exists only with power-swing blocking.
    const bool antipompage = r.protectionAntipompee != 0;
    NoterDiagnostic(57, 1.2 * x2 > x3, 1.2 * x2 * k);
    NoterDiagnostic(58, 1.15 * x3 * k > aval, aval / 1.15);
    NoterDiagnostic(59, antipompage && 1.15 * (1.25 * x3) * k > aval, aval / 1.15);
    NoterDiagnostic(60, 1.15 * x4 * k > amont, amont / 1.15);
    NoterDiagnostic(61, antipompage && 1.15 * (1.25 * x4) * k > amont, amont / 1.15);
    NoterDiagnostic(62, ligneLongue == 0 && x4 * k < amontDistant, amontDistant);
}

// ---- the form's side: the proposal and the page chain ----

bool frmREL100::CalculerReglagesInitiaux()
{
    auto& r = reglagesREL100;
    bool refuse = false;
    sansProposition = false;
    const bool reussi = plateforme::Pieger(385, [&] {
        txtInerr->setVisible(courantSecondaireTC != 1.0f);
        if (reglerTout != -1) chkPompage->setChecked(r.protectionAntipompee != 0);
        r.parametreAntipompage = r.protectionAntipompee != 0 ? 1.25f : 1.0f;
        // On a plant link, settings never proposed (a study made on that link) have nothing to be
        // computed from either.
        if (reglerTout != 0 || SansReglagesREL100()) {
            r.protectionAntipompee = chkPompage->isChecked() ? -1 : 0;
            r.parametreAntipompage = r.protectionAntipompee != 0 ? 1.25f : 1.0f;
            if (!ProposerReglagesREL100()) {
                // A link kind the model has no proposal for: said in words, and no page is computed
                // from boxes that were never filled.
                refuse = true;
                sansProposition = true;
                RefuserLiaisonCentralePoste(QStringLiteral("REL 100"));
            }
        }
        // Not stored: derived from the settings as the boxes show them, as the page read back next
        // keeps them, so that a proposal and a reopened study show the same limits.
        AfficherReglage(txtx3, r.xZones[3]);
        AfficherReglage(txtr3, r.r3BT);
        r.r3HT = rapportImpedance * r.r3BT;
        CalculerSelecteurPhaseREL100(r.xZones[3], r.r3HT);
        AfficherValeur(txtr3, r.r3BT);
        AfficherValeur(txtx3, r.xZones[3]);
        AfficherValeur(txtrn3, r.rn3BT);
        AfficherValeur(txtkn3, r.kn3);
        AfficherValeur(txtr4, r.r4BT);
        AfficherValeur(txtx4, r.xZones[4]);
        AfficherValeur(txtrn4, r.rn4BT);
        AfficherValeur(txtkn4, r.kn4);
        AfficherValeur(txtio3, r.io3);
        AfficherValeur(txtr1, r.r1BT);
        AfficherValeur(txtx1, r.xZones[1]);
        AfficherValeur(txtrn1, r.rn1BT);
        AfficherValeur(txtkn1, r.kn1);
        AfficherValeur(txtr2, r.r2BT);
        AfficherValeur(txtx2, r.xZones[2]);
        AfficherValeur(txtrn2, r.rn2BT);
        AfficherValeur(txtkn2, r.kn2);
    });
    if (!reussi || refuse) return false;
    LireZones();
    return true;
}

void frmREL100::LireZones()
{
    auto& r = reglagesREL100;
    const bool reussi = plateforme::Pieger(378, [&] {
        // Every box is read before any setting changes: a box that holds no number leaves them all.
        const std::array<plateforme::ZoneNumerique*, 17> boites{txtr3, txtrn3, txtx3, txtkn3, txtr4, txtrn4,
                                                                txtx4, txtkn4, txtio3, txtr1, txtrn1, txtx1,
                                                                txtkn1, txtr2, txtrn2, txtx2, txtkn2};
        const std::array<double*, 17> reglages{&r.r3BT, &r.rn3BT, &r.xZones[3], &r.kn3, &r.r4BT, &r.rn4BT,
                                               &r.xZones[4], &r.kn4, &r.io3, &r.r1BT, &r.rn1BT, &r.xZones[1],
                                               &r.kn1, &r.r2BT, &r.rn2BT, &r.xZones[2], &r.kn2};
        const double k = rapportImpedance;
        std::array<double, 17> v{};
        for (size_t i = 0; i < boites.size(); ++i) v[i] = LireNombre(boites[i]);
        const double rapport = vb::Verifier(vb::Diviser(v[10], v[11]));
        for (size_t i = 0; i < reglages.size(); ++i) *reglages[i] = v[i];
        r.r1HT = k * r.r1BT;
        r.r2HT = k * r.r2BT;
        r.r3HT = k * r.r3BT;
        r.r4HT = k * r.r4BT;
        r.rn1HT = k * r.rn1BT;
        r.rn2HT = k * r.rn2BT;
        r.rn3HT = k * r.rn3BT;
        r.rn4HT = k * r.rn4BT;
        r.rapportRX = rapport;

        const QString ht = QStringLiteral("#0.##"), sel = QStringLiteral("#0.00");
        lblR1->setText(plateforme::FormaterNombre(r.r1HT, ht));
        lblR2->setText(plateforme::FormaterNombre(r.r2HT, ht));
        lblR3->setText(plateforme::FormaterNombre(r.r3HT, ht));
        lblR4->setText(plateforme::FormaterNombre(r.r4HT, ht));
        lblRN1->setText(plateforme::FormaterNombre(r.rn1HT, ht));
        lblRN2->setText(plateforme::FormaterNombre(r.rn2HT, ht));
        lblRN3->setText(plateforme::FormaterNombre(r.rn3HT, ht));
        lblRN4->setText(plateforme::FormaterNombre(r.rn4HT, ht));
        plateforme::Essayer([&] {
            lblRph_bt->setText(plateforme::FormaterNombre(vb::Verifier(vb::Diviser(r.rSelecteurPhaseHT, k)), sel));
        });
        lblRph_ht->setText(plateforme::FormaterNombre(r.rSelecteurPhaseHT, sel));
        lblxph_bt->setText(plateforme::FormaterNombre(r.xSelecteurPhaseBT, sel));
        lblxph_ht->setText(plateforme::FormaterNombre(r.xSelecteurPhaseBT * k, sel));
        lblRsurX->setText(plateforme::FormaterNombre(r.rapportRX, QStringLiteral("#0.0")));

        for (int i = 1; i <= 4; ++i) AfficherValeur(txtt[i], r.temporisations[i]);
        DefinirOption(chkporteereduite, r.porteeReduite != 0);
        DefinirOption(chkporteeetendue, r.porteeReduite != -1);
        chkTeleaction->setChecked(r.teleactionPresente == -1);
        chkVer1Zone->setChecked(r.verrouillageZone1Independante == -1);
    });
    if (reussi) LireTeleaction();
}

void frmREL100::LireTeleaction()
{
    auto& r = reglagesREL100;
    const bool reussi = plateforme::Pieger(379, [&] {
        std::array<int32_t, 5> t{};
        for (int i = 1; i <= 4; ++i) t[i] = vb::CLng(LireNombre(txtt[i]));
        for (int i = 1; i <= 4; ++i) r.temporisations[i] = t[i];
        if (reglerTout == -1) {
            r.porteeReduite = ligneLongue;
            r.teleactionPresente = -1;
            r.verrouillageZone1Independante = 0;
        }
        DefinirOption(chkporteereduite, r.porteeReduite != 0);
        DefinirOption(chkporteeetendue, r.porteeReduite != -1);
        chkTeleaction->setChecked(r.teleactionPresente == -1);
        chkVer1Zone->setChecked(r.verrouillageZone1Independante == -1);
    });
    if (reussi) LireDeclenchement();
}

void frmREL100::LireDeclenchement()
{
    auto& r = reglagesREL100;
    const bool reussi = plateforme::Pieger(380, [&] {
        if (reglerTout == -1) {
            r.monoAutorise = -1;
            r.monoZone1Seule = 0;
        }
        chkmono->setChecked(r.monoAutorise == -1);
        DefinirOption(chkZone12, r.monoZone1Seule != -1);
        DefinirOption(chkzone1, r.monoZone1Seule != 0);
    });
    if (reussi) DiagnostiquerReglages();
}

void frmREL100::DiagnostiquerReglages()
{
    auto& r = reglagesREL100;
    plateforme::Pieger(381, [&] {
        r.teleactionPresente = chkTeleaction->isChecked() ? -1 : 0;
        r.porteeReduite = chkporteereduite->isChecked() ? -1 : 0;
        DiagnostiquerREL100();
    });
}
