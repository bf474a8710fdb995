// The PDS's design rules: the proposal and conversion of the zones, the fault resistance kept clear
// of the load area, the teleaction and time pages, and the four setting checks.
#include "relays/pds/calculs_pds.h"
#include "etude/etat_ligne.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"
#include "plot/complexe.h"
#include "plot/zonetransit.h"
#include "relays/commun/diagnostics.h"
#include "relays/commun/etat.h"
#include "relays/commun/transit.h"
#include "relays/commun/valeurs.h"
#include "relays/pds/etat.h"
#include "relays/pds/frmpds.h"
#include "etude/etat.h"
#include "dialogues/routines.h"
#include <algorithm>
#include <cmath>

using plateforme::FormaterNombre;

double FacteurReportMonophase(double ko, double km, double crm)
{
    if (crm == 1) return 1;
    const double a = ko - km + 1;
    const double numerateur = a * (4 * crm - 3) - 2 * (crm - 1);
    const double denominateur = a * (3 * ko * crm + crm - 3 * ko) - 2 * ko * (crm - 1);
    if (denominateur == 0) return 1;
    const double f = numerateur / denominateur;
    return std::isfinite(f) ? f : 1;
}

int16_t TempsTroisiemeStade(double saisi)
{
    // Bounded before the conversion, so that no typed value overflows the Integer.
    const double v = std::clamp(saisi, -10.0, 9990.0);
    const double td = 10 * vb::Int((v - 0.1) / 10 + 1);
    return vb::CInt(std::clamp(td, 0.0, 9990.0));
}

int16_t ParametreTd(int16_t td) { return vb::CInt(td / 5.0); }

namespace {

const QString TitreAttention = QStringLiteral("MORVELINE : Attention !");

QString MessageTransitTropEleve(int16_t cas)
{
    switch (cas) {
    case 0: return QStringLiteral("report de charge triphase trop eleve");
    case 1: return QStringLiteral("report de charge monophase trop eleve");
    default: return QStringLiteral("transit maximal trop eleve");
    }
}

// Twice the margin between the load area and the power-swing band. A load area nearer than the band
// leaves no fault resistance: 0, and the user is told which current leaves it none.
double ResistanceDegagee(double marge, int16_t cas)
{
    if (marge < 0) {
        SignalerSansPlaceResistance(cas);
        return 0;
    }
    return 2 * marge;
}

double Minimum(const double* d, int premier, int dernier)
{
    double m = d[premier];
    for (int i = premier + 1; i <= dernier; ++i)
        if (d[i] < m) m = d[i];
    return m;
}

void Montrer(QLabel* etiquette, double valeur, const QString& motif)
{
    etiquette->setText(FormaterNombre(valeur, motif));
}

} // namespace

void frmPDS::CalculerReglagesInitiaux()
{
    auto& r = reglagesPDS;
    auto& z = r.reactancesZonesBTHT;
    const bool reussi = plateforme::Pieger(301, [&] {
        txtInerr->setVisible(courantSecondaireTC != 1);
        if (reglerTout == -1) {
            z[1].ht = Xprim1;
            z[2].ht = Xprim2;
            z[3].ht = Xprim3;
            z[4].ht = Xprim3 - xLigne;
            r.angleCaracteristique = vb::CSng(RadiansEnDegres(phiLigne));
            r.koReglage = koLigne;
            r.deltaAntipompage = rapportImpedance > 1.1 ? 6 : 12;
        }
        const double ri = rapportImpedance;
        for (int n = 1; n <= 4; ++n) {
            z[n].bt = vb::Diviser(z[n].ht, ri);
            if (z[n].bt == 0) z[n].bt = 0.01;
        }
        // C, X, K2 and K3 come from the reaches as their boxes show them, which is what is saved:
        // a reopened study derives the same parameters from it. A zone 1 of 0 HT has no K2 or K3:
        // C and X are computed, then its division error stops the conversion before any box shows
        // a reach (its box would raise it to 0,01).
        plateforme::ZoneNumerique* const boites[] = {nullptr, txtX1_bt, txtX2_bt, txtx3_bt};
        if (z[1].ht != 0)
            for (int n = 1; n <= 3; ++n) AfficherReglageBTHT(boites[n], z[n].bt, z[n].ht, ri);
        r.parametreC = ParametreC(z[1].bt);
        r.parametreXHT = z[1].ht / r.parametreC;
        r.parametreX = vb::Diviser(r.parametreXHT, ri);
        r.parametreK2 = vb::Diviser(z[2].ht, z[1].ht);
        r.parametreK3 = vb::Diviser(z[3].ht, z[1].ht);

        Montrer(txtC, r.parametreC, QStringLiteral("0"));
        r.parametreX = std::clamp(r.parametreX, 0.0, 10.0);
        Montrer(txtX, r.parametreX, QStringLiteral("#0.00"));
        // Each zone becomes its box's value, its HT label computed from it; X2 and X3 follow X1 as
        // computed.
        const double x1 = r.parametreC * r.parametreX;
        z[1].bt = x1;
        AfficherReglage(txtX1_bt, z[1].bt);
        z[1].ht = z[1].bt * ri;
        Montrer(txtX1_HT, z[1].ht, QStringLiteral("#0.00"));

        SuivreZone1(r.parametreK2, r.parametreK3);

        // The selection's click sets deltaAntipompage; the captions follow even when the selection
        // does not change.
        const bool six = r.deltaAntipompage == 6;
        DefinirOption(chkdelta[six ? 6 : 12], true);
        chkdelta_Click();

        r.koReglage = std::clamp(r.koReglage, 0.2, 1.5);
        AfficherReglage(txtko, r.koReglage);
        Montrer(txtpKo, r.koReglage, QStringLiteral("0.00"));
        r.angleCaracteristique = std::clamp(r.angleCaracteristique, 70.0f, 85.0f);
        AfficherReglage(txtteta, r.angleCaracteristique);
        Montrer(txtPTETA, r.angleCaracteristique, QStringLiteral("00"));
    });
    if (reussi) CalculerResistance();
}

void frmPDS::SuivreZone1(double k2, double k3)
{
    auto& r = reglagesPDS;
    auto& z = r.reactancesZonesBTHT;
    const double ri = rapportImpedance, x1 = z[1].bt;
    r.parametreK2 = std::clamp(k2, 1.0, 5.0);
    Montrer(txtK2, r.parametreK2, QStringLiteral("0.00"));
    z[2].bt = r.parametreK2 * x1;
    AfficherReglage(txtX2_bt, z[2].bt);
    z[2].ht = z[2].bt * ri;
    Montrer(txtX2_HT, z[2].ht, QStringLiteral("#0.00"));

    r.parametreK3 = std::clamp(k3, 1.0, 10.0);
    Montrer(txtK3, r.parametreK3, QStringLiteral("0.00"));
    z[3].bt = r.parametreK3 * x1;
    AfficherReglage(txtx3_bt, z[3].bt);
    z[3].ht = z[3].bt * ri;
    Montrer(txtX3_HT, z[3].ht, QStringLiteral("#0.00"));
}

void frmPDS::CalculerResistance()
{
    auto& r = reglagesPDS;
    auto& z = r.reactancesZonesBTHT;
    const bool reussi = plateforme::Pieger(295, [&] {
        const double ri = rapportImpedance;
        const double phi = phiLigne;
        if (reglerTout == -1) {
            const double s = ri * r.deltaAntipompage;
            switch (typeLiaison) {
            case 0: {
                // The main window takes its load case choice from it when it loads after this form.
                const GarderModeReport garde;
                // Each load case in turn, its corners brought onto the sector directions.
                auto degager = [&](int16_t cas, double* distances) {
                    modeReport = cas;
                    CalculerZoneTransit();
                    if (codeErreur == 9) plateforme::BoiteMessage(MessageTransitTropEleve(cas), TitreAttention);
                    RamenerCoinsTransit();
                    for (int i = 1; i <= 6; ++i) distances[i] = DistanceTransitLigne(pointsTransit[i], phi);
                    return Minimum(distances, 1, 6);
                };
                const double m3 = degager(0, distancesTransitTriphase.data());
                const double mT = degager(2, distancesTransitMaximal.data());
                const double m1 = degager(1, distancesTransitMonophase.data());
                r.facteurReportMonophase = FacteurReportMonophase(koLigne, kmLigne, CRm);
                r.resistanceMaxReportTriphase = ResistanceDegagee(m3 - s, 0);
                r.resistanceMaxTransit = ResistanceDegagee(mT - s, 2);
                r.resistanceMaxReportMonophase =
                    ResistanceDegagee(vb::Diviser(m1, r.facteurReportMonophase) - s, 1);
                r.resistanceDesireeHT = r.resistanceMaxReportTriphase;
                if (r.resistanceMaxTransit < r.resistanceDesireeHT) r.resistanceDesireeHT = r.resistanceMaxTransit;
                if (r.resistanceMaxReportMonophase < r.resistanceDesireeHT)
                    r.resistanceDesireeHT = r.resistanceMaxReportMonophase;
                break;
            }
            case 1:
            case 2:
                CalculerZoneTransit();
                for (int i = 1; i <= 2; ++i) distancesTransitMaximal[i] = DistanceTransitLigne(pointsTransit[i], phi);
                r.resistanceDesireeHT = ResistanceDegagee(Minimum(distancesTransitMaximal.data(), 1, 2) - s, modeReport);
                break;
            case 3: {
                CalculerZoneTransit();
                // Where the load circle meets the third-zone reach, less the line image at that reactance.
                const double rayon = AvecMargeTransit(pointsTransit[1].module);
                const double x3 = z[3].ht;
                if (rayon < x3) plateforme::BoiteMessage(QStringLiteral("donnees incompatibles"), TitreAttention);
                distancesTransitMaximal[1] =
                    std::sqrt(std::fabs(rayon * rayon - x3 * x3)) - vb::Diviser(x3, std::tan(phi));
                r.resistanceDesireeHT = ResistanceDegagee(distancesTransitMaximal[1] - s, modeReport);
                break;
            }
            default: break;
            }
        }
        // Every link type and both modes, with CRm as the load area left it: the superposed widths
        // use it.
        r.facteurReportMonophase = FacteurReportMonophase(koLigne, kmLigne, CRm);

        // The relay's range first: the primary value, the ratio and the upstream floor follow the
        // value the relay is really set to.
        const double rdBT = vb::Diviser(r.resistanceDesireeHT, ri);
        r.resistanceDesireeBT = std::clamp(rdBT, 0.0, 80.0);
        // As its box shows it, in whole ohms.
        AfficherReglage(txtRd_bt, r.resistanceDesireeBT);
        if (r.resistanceDesireeBT != rdBT) r.resistanceDesireeHT = r.resistanceDesireeBT * ri;
        r.rapportRX = vb::Diviser(r.resistanceDesireeBT, z[1].bt);
        FixerAmont(std::max(z[4].bt, r.resistanceDesireeBT / 4));
        AfficherResistance(QStringLiteral("#0.00"));
    });
    if (reussi) CalculerTeleactionEtTemporisations();
}

void frmPDS::FixerAmont(double valeur)
{
    auto& r = reglagesPDS;
    auto& z = r.reactancesZonesBTHT;
    r.parametreAmont = std::clamp(valeur, 0.0, 30.0);
    AfficherReglage(txtX4_bt, r.parametreAmont);
    z[4].bt = r.parametreAmont;
    z[4].ht = r.parametreAmont * rapportImpedance;
    Montrer(txtX4_HT, z[4].ht, QStringLiteral("0.00"));
    Montrer(txtX4, z[4].bt, QStringLiteral("0.00"));
}

void frmPDS::AfficherResistance(const QString& motifParametre)
{
    const auto& r = reglagesPDS;
    AfficherValeur(txtRd_bt, r.resistanceDesireeBT);
    Montrer(txtRd_HT, r.resistanceDesireeHT, QStringLiteral("##0.00"));
    Montrer(txtrd, r.resistanceDesireeBT, motifParametre);
    Montrer(txtrxo, r.rapportRX, QStringLiteral("#0.00"));
}

void frmPDS::CalculerTeleactionEtTemporisations()
{
    auto& r = reglagesPDS;
    auto& z = r.reactancesZonesBTHT;
    const bool reussi = plateforme::Pieger(296, [&] {
        z[1].bt = LireNombre(txtX1_bt);
        z[2].bt = LireNombre(txtX2_bt);
        z[3].bt = LireNombre(txtx3_bt);
        z[4].bt = LireNombre(txtX4_bt);
        r.koReglage = LireNombre(txtko);
        r.deltaAntipompage = chkdelta[6]->isChecked() ? 6 : 12;
        r.angleCaracteristique = vb::CSng(LireNombre(txtteta));
        if (reglerTout == -1) {
            r.teleactionPresente = 0;
            r.teleactionDoublee = 0;
        }
        if (r.teleactionPresente == -1) {
            frmTeleaction->setVisible(true);
        } else {
            r.teleactionAcceleration = -1;
            frmTeleaction->setVisible(false);
        }
        // Each control's click follows and sets its flag again from the control.
        chkTeleaction->setChecked(r.teleactionPresente == -1);
        if (r.teleactionAcceleration != 0) DefinirOption(chkAcceleration, true);
        else DefinirOption(chkVerrouillage, true);
        chkDoublee->setChecked(r.teleactionDoublee == -1);

        auto temps = [](int16_t& t, plateforme::ZoneNumerique* zone, QLabel* parametre) {
            if (t < 0) t = 0;
            if (t >= 1000) t = 999;
            AfficherValeur(zone, t);
            Montrer(parametre, t, QStringLiteral("000"));
        };
        temps(r.t1Desire, txtt1, txtTA);
        temps(r.t2rDesire, txtt2r, txtTB);
        temps(r.t2nDesire, txtt2n, txtTC);
        r.t3Desire = std::clamp<int16_t>(r.t3Desire, 0, 9990);
        AfficherValeur(txtt3, r.t3Desire);
        Montrer(txtTD, ParametreTd(r.t3Desire), QStringLiteral("000"));
    });
    if (reussi) DiagnostiquerReglages();
}

void frmPDS::DiagnostiquerReglages()
{
    auto& r = reglagesPDS;
    const auto& z = r.reactancesZonesBTHT;
    plateforme::Pieger(297, [&] {
        r.t1Desire = vb::CInt(LireValeur(txtt1));
        r.t2rDesire = vb::CInt(LireValeur(txtt2r));
        r.t2nDesire = vb::CInt(LireValeur(txtt2n));
        r.t3Desire = vb::CInt(LireValeur(txtt3));
        r.teleactionPresente = chkTeleaction->isChecked() ? -1 : 0;
        r.teleactionAcceleration = chkAcceleration->isChecked() ? -1 : 0;
        r.teleactionVerrouillage = chkVerrouillage->isChecked() ? -1 : 0;

        const double aval = 0.8 * xTransfoAval + 0.9 * xLigne;
        const double amont = 0.8 * xTransfoAmont;
        const double amontDistant = 1.3 * X1PB - 1.06 * xLigne;
        NoterDiagnostic(22, 1.2 * z[2].ht > z[3].ht, 1.2 * z[2].ht);
        NoterDiagnostic(23, aval < 1.15 * z[3].ht, aval / 1.15);
        NoterDiagnostic(24, amont < 1.15 * z[4].ht, amont / 1.15);
        // Not checked on a long line: passed, so that no result of another study shows.
        NoterDiagnostic(25, ligneLongue == 0 && amontDistant > z[4].ht, amontDistant);
        NoterDiagnostic(slotResistanceNullePDS, r.resistanceDesireeBT == 0, r.resistanceDesireeHT);
    });
}
