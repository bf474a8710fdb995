/*
 * Builds the five-page setting form and runs the chain that fills it. Each stage reads back the
 * boxes of the page before it into reglages7SA511, proposes the next values when reglerTout is -1,
 * shows them, and calls the following stage only if its own trapped block succeeded. The order is
 * initial settings, start-up, zones, delays, teleaction, then the checks; CalculerOnglet can enter
 * it at a later stage. Box events either store one setting or restart the chain from the point
 * that depends on it. The settings hold secondary ohms and amperes, and the ratios give the
 * primary values.
 */
#include "relays/7sa511/frmsa511.h"
#include "saisie/bornage.h"
#include "data/etat.h"
#include "etude/etat_ligne.h"
#include "plateforme/ecran.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"
#include "relays/7sa511/etat.h"
#include "relays/commun/etat.h"
#include "relays/commun/lignes.h"
#include "relays/commun/valeurs.h"
#include "etude/etat.h"
#include "dialogues/routines.h"
#include <cmath>

using plateforme::Pieger;
using plateforme::Placer;
using plateforme::ZoneNumerique;

namespace {

constexpr double LargeurFeuille = 9840;
constexpr double HauteurFeuille = 7440;
constexpr double HauteurLigne = 420;
// The ranges the relay's reaches are proposed in (ohm BT): the start-up's, the zones'.
constexpr double PorteeMiseEnRouteMax = 200, PorteeZoneMax = 65;
// X1, X2 and X1B: the proposal is the guide reactance, at most 130 ohm BT, which a box takes too.
constexpr double ReactanceZoneMax = 130;
// The minimum currents Iph> and Ie> in multiples of the CT secondary: the relay sets none above 4 In.
constexpr double CourantMinimalMax = 4;

// The lower bound is applied last. Borner(250, 0.1, 200) gives 200 and Borner(-4, 0.1, 200) gives
// 0.1.
double Borner(double v, double minimum, double maximum)
{
    if (v > maximum) v = maximum;
    if (v < minimum) v = minimum;
    return v;
}

} // namespace

namespace {

ParametresFeuille Parametres7SA511()
{
    ParametresFeuille p;
    // These numbers differ from those the chain passes to Pieger, 101 to 106 and 110; a new
    // trapped block needs one of its own.
    p.erreurActivation = 107;
    p.erreurTouche = 108;
    p.erreurChargement = 109;
    p.erreurInitialisation = 111;
    p.erreurChangement = 112;
    // One letter per tab, in page order, matching the letter after each ampersand in the titles of
    // ConstruirePages.
    p.lettresOnglets = QStringLiteral("AMZTL");
    // Hidden after a failed opening even while superposing; unloaded by a failed activation.
    p.apresErreurInitialisation = ApresErreur::Cacher;
    p.apresErreurActivation = ApresErreur::Decharger;
    p.plafondVue = 0;
    p.dechargerSurOK = true;
    return p;
}

} // namespace

frmsa511::frmsa511() : FeuilleReglages(Parametres7SA511())
{
    resize(plateforme::Pixels(LargeurFeuille), plateforme::Pixels(HauteurFeuille));
    Label17 = new QLabel(QStringLiteral("7 SA 511"), this);
    Label17->setFont(plateforme::Police("Arial", 12, true));
    Placer(Label17, 240, 100, 2400, 400);
    PlacerBoutonOK(QStringLiteral("&OK"), 8400, 6840, 1200, 420);
    // The pages are built here so that the boxes exist before ChargerReglages gives them domains
    // and values.
    ConstruirePages();
}

// Creates the controls page by page, gives each entry box its domain, and connects its events. The
// tabs come first because their frames, options[0] to options[4], are the parents of everything
// else.
void frmsa511::ConstruirePages()
{
    const QStringList titres{QStringLiteral("&Anti- pompage"), QStringLiteral("&Mise en route"),
                             QStringLiteral("&Zones"), QStringLiteral("&Tempo- risations"),
                             QStringLiteral("Té&léaction")};
    const QStringList cadres{QStringLiteral("Réglage de la caractéristique d'antipompage"),
                             QStringLiteral("Réglage de la mise en route"), QStringLiteral("Zones"),
                             QStringLiteral("Temporisations"), QStringLiteral("Téléaction")};
    // The page order fixed here is the one CalculerOnglet and the options indices count on; a page
    // inserted in the middle shifts both.
    for (int i = 0; i < 5; ++i) bandeOnglets->Ajouter(titres[i], cadres[i], 240 + i * 1500, 600, 1500, 540);
    bandeOnglets->PlacerCadres(120, 1140, 9600, 5580);

    // Page 0, power swing.
    QWidget* p = options[0];
    double y = 480;
    Legende(p, QStringLiteral("D"), 240, y, 200, true);
    Legende(p, QStringLiteral("R"), 420, y, 200);
    txtdeltar = ZoneValeur(p, QStringLiteral("#0.00"), 1800, y);
    UniteOhm(p, QStringLiteral("BT"), 2760, y, 400);
    Legende(p, QStringLiteral("(entre 0,1 et 50 - code 2003)"), 3500, y, 4000);
    y += 2 * HauteurLigne;
    Legende(p, QStringLiteral("dR/dt"), 240, y, 900);
    txtderivr = ZoneValeur(p, QStringLiteral("##0"), 1800, y);
    UniteOhm(p, QStringLiteral("/s BT"), 2760, y, 600);
    Legende(p, QStringLiteral("(entre 0 et 200  - code 2004)"), 3500, y, 4000);
    y += 2 * HauteurLigne;
    Legende(p, QStringLiteral("Durée de blocage de la protection"), 240, y, 3000);
    txtact = ZoneValeur(p, QStringLiteral("#0.00"), 3300, y);
    // Their labels' ranges are their domains.
    DefinirDomaine(txtdeltar, QStringLiteral("ΔR"), {true, 50, false, 0.1});
    DefinirDomaine(txtderivr, QStringLiteral("dR/dt"), ligne::domaine::PositifOuNulJusqua(200));
    DefinirDomaine(txtact, QStringLiteral("Durée de blocage de la protection"), {true, 32, false, 0.01});
    Legende(p, QStringLiteral("s         (entre 0,01 et 32  - code 2005)"), 4260, y, 4500);
    y += 2 * HauteurLigne;
    // The three buttons share this box as parent, which in Qt makes them mutually exclusive.
    // CalculerMiseEnRoute reads them back as 1, 2 or 3.
    panProgramme = new QGroupBox(QStringLiteral("Programme de verrouillage par antipompage - code 2002"), p);
    Placer(panProgramme, 240, y, 6000, 1500);
    chkzone1 = new QRadioButton(QStringLiteral("zone 1"), panProgramme);
    Placer(chkzone1, 240, 360, 4000, 300);
    chktouteszones = new QRadioButton(QStringLiteral("toutes zones"), panProgramme);
    Placer(chktouteszones, 240, 720, 4000, 300);
    chktoutessauf1 = new QRadioButton(QStringLiteral("toutes zones sauf la zone 1"), panProgramme);
    Placer(chktoutessauf1, 240, 1080, 4000, 300);
    // Connected to the loss of focus, not to each keystroke, because the first two handlers
    // restart the whole chain.
    connect(txtdeltar, &ZoneNumerique::perteFocus, this, [this] { txtdeltar_LostFocus(); });
    connect(txtderivr, &ZoneNumerique::perteFocus, this, [this] { txtderivr_LostFocus(); });
    connect(txtact, &ZoneNumerique::perteFocus, this, [this] { txtact_LostFocus(); });

    // Page 1, start-up.
    p = options[1];
    y = 400;
    const QString bt = QStringLiteral("BT   ("), ht = QStringLiteral("HT)");
    // No reach but X - A, and no current, has a value of 0 or below; none goes beyond the range the
    // relay is proposed in (ohm BT): 200 for the start-up, 65 for the zones' resistances, 130 for
    // their reactances.
    auto ligneNonNegative = [&](QWidget* page, double haut, const QString& libelle, double colonne, QLabel*& primaire,
                                const QString& texteBT, double maximum = PorteeMiseEnRouteMax) {
        // The label for the primary value comes back through the reference, so the member is set
        // by the same call that creates the box.
        ZoneNumerique* z = LigneOhm(page, haut, libelle, colonne, primaire, texteBT, ht);
        DefinirDomaine(z, libelle, ligne::domaine::PositifJusqua(maximum));
        return z;
    };
    txtra1 = ligneNonNegative(p, y, QStringLiteral("RA1"), 1500, lblRA1, bt);
    // The increment inside the argument moves down one row per call: RA1 is at 400, RA2 at 820,
    // and X - A ends at 2500.
    txtra2 = ligneNonNegative(p, y += HauteurLigne, QStringLiteral("RA2"), 1500, lblRA2, bt);
    txtra1e = ligneNonNegative(p, y += HauteurLigne, QStringLiteral("RA1E"), 1500, lblRA1E, bt);
    txtra2e = ligneNonNegative(p, y += HauteurLigne, QStringLiteral("RA2E"), 1500, lblRA2E, bt);
    txtxv = ligneNonNegative(p, y += HauteurLigne, QStringLiteral("X + A"), 1500, lblXV, bt);
    txtxm = LigneOhm(p, y += HauteurLigne, QStringLiteral("X - A"), 1500, lblXM, bt, ht);
    // Signed: X+A less the line in BT, so at most the start-up reaches' bound; below, as far as the
    // line goes.
    DefinirDomaine(txtxm, QStringLiteral("X - A"), ligne::domaine::Entre(-ligne::domaine::infini, PorteeMiseEnRouteMax));
    y += HauteurLigne * 1.5;
    Legende(p, QStringLiteral("F"), 200, y, 200, true);
    Legende(p, QStringLiteral("A"), 380, y, 300);
    txtphia = ZoneValeur(p, QStringLiteral("#0.00"), 1500, y);
    Legende(p, QStringLiteral("°"), 2460, y, 200);
    Legende(p, QStringLiteral("(entre 30° et 80°)"), 2700, y, 2000);
    DefinirDomaine(txtphia, QStringLiteral("ΦA"), ligne::domaine::Angle); // brought within 30..80°
    // The domain accepts an angle as typed; this range is applied by the focus handler, so 90
    // becomes 80 when the box is left.
    saisie::DefinirBornage(txtphia, saisie::RameneEntre(30, 80));
    y += HauteurLigne;
    Legende(p, QStringLiteral("F"), 200, y, 200, true);
    Legende(p, QStringLiteral("AE"), 380, y, 300);
    txtphiae = ZoneValeur(p, QStringLiteral("#0.00"), 1500, y);
    Legende(p, QStringLiteral("°"), 2460, y, 200);
    Legende(p, QStringLiteral("(entre 30° et 80°)"), 2700, y, 2000);
    DefinirDomaine(txtphiae, QStringLiteral("ΦAE"), ligne::domaine::Angle);
    saisie::DefinirBornage(txtphiae, saisie::RameneEntre(30, 80));
    y += HauteurLigne * 1.5;
    // The minimum currents keep their decimals: 0.1 x In is below one ampere for a 1 A CT.
    auto ligneCourant = [&](const QString& libelle, ZoneNumerique*& zone, QLabel*& primaire) {
        Legende(p, libelle, 200, y, 2700);
        zone = ZoneValeur(p, QStringLiteral("##0.00"), 3000, y);
        DefinirDomaine(zone, libelle, ligne::domaine::Positif); // bounded by In when the form opens
        Legende(p, QStringLiteral("A  BT   ("), 3960, y, 900);
        primaire = Affichage(p, 4800, y);
        Legende(p, QStringLiteral("A    HT )"), 5760, y, 1000);
        y += HauteurLigne;
    };
    ligneCourant(QStringLiteral("Courant minimal de phase"), txtiph, lbliph);
    ligneCourant(QStringLiteral("Courant minimal de terre"), txtie, lblie);
    // textChanged also fires when the program writes the box, so the primary current follows the
    // proposal as well as the keyboard.
    connect(txtiph, &QLineEdit::textChanged, this, [this] { txtiph_Change(); });
    connect(txtie, &QLineEdit::textChanged, this, [this] { txtie_Change(); });
    connect(txtphia, &ZoneNumerique::perteFocus, this, [this] { txtphia_LostFocus(); });
    connect(txtphiae, &ZoneNumerique::perteFocus, this, [this] { txtphiae_LostFocus(); });

    // Page 2, zones.
    p = options[2];
    y = 400;
    const QString btph = QStringLiteral("BT / ph  (");
    // Resistances take the default limit of 65 ohm BT; the three reactances pass 130 explicitly.
    auto ligneZone = [&](double haut, const QString& libelle, QLabel*& primaire, double maximum = PorteeZoneMax) {
        return ligneNonNegative(p, haut, libelle, 4300, primaire, btph, maximum);
    };
    txtr1p = ligneZone(y, QStringLiteral("Résistance phase-phase de première zone"), lblr1p);
    txtr1 = ligneZone(y += HauteurLigne, QStringLiteral("Résistance phase-terre de première zone"), lblR1);
    txtx1 = ligneZone(y += HauteurLigne, QStringLiteral("Réactance de première zone"), lblX1, ReactanceZoneMax);
    y += HauteurLigne * 0.5;
    txtr2p = ligneZone(y += HauteurLigne, QStringLiteral("Résistance de boucle phase-phase de deuxième zone"), lblr2p);
    txtr2 = ligneZone(y += HauteurLigne, QStringLiteral("Résistance phase-terre de deuxième zone"), lblR2);
    txtx2 = ligneZone(y += HauteurLigne, QStringLiteral("Réactance de deuxième zone"), lblX2, ReactanceZoneMax);
    y += HauteurLigne * 0.5;
    txtr1bp = ligneZone(y += HauteurLigne, QStringLiteral("Résistance phase-phase de première zone allongée"), lblr1bp);
    txtr1b = ligneZone(y += HauteurLigne, QStringLiteral("Résistance phase-terre de première zone allongée"), lblR1B);
    txtx1b = ligneZone(y += HauteurLigne, QStringLiteral("Réactance de première zone allongée"), lblX1B, ReactanceZoneMax);
    y += HauteurLigne * 1.5;
    Legende(p, QStringLiteral("Rapport R/X"), 200, y, 2000);
    // The ratio is a label, not an entry box: it is derived from R1E and X1 and cannot be typed.
    txtro = new QLabel(p);
    txtro->setFrameShape(QFrame::Panel);
    txtro->setFrameShadow(QFrame::Sunken);
    txtro->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Placer(txtro, 4300, y - 30, 900, 315);
    // These two events also fire while CalculerZones fills the page, so their handlers must cope
    // with one box being new and the other still old.
    connect(txtx1, &QLineEdit::textChanged, this, [this] { txtx1_Change(); });
    connect(txtr1, &QLineEdit::textChanged, this, [this] { txtr1_Change(); });

    // Page 3, stage delays.
    p = options[3];
    const QStringList tempos{QStringLiteral("Première zone, défaut monophasé"),
                             QStringLiteral("Première zone, défaut polyphasé"),
                             QStringLiteral("Deuxième zone, défaut monophasé"),
                             QStringLiteral("Deuxième zone, défaut polyphasé"),
                             QStringLiteral("Première zone allongée, défaut monophasé"),
                             QStringLiteral("Première zone allongée, défaut polyphasé"),
                             QStringLiteral("déclenchement sur mise en route aval"),
                             QStringLiteral("Déclenchement sur mise en route amont")};
    y = 400;
    // Row i is element i of temporisations, so the order of the captions is also the order of the
    // stored delays.
    for (int i = 0; i < 8; ++i) {
        Legende(p, tempos[i], 200, y, 4000);
        txttempo[i] = ZoneValeur(p, QStringLiteral("###0"), 4300, y);
        DefinirDomaine(txttempo[i], tempos[i], ligne::domaine::PositifOuNul); // 0 is instantaneous
        saisie::DefinirBornage(txttempo[i], saisie::RameneEntre(0, 32000));
        Legende(p, QStringLiteral("ms"), 5260, y, 400);
        // The index is captured by value because the handler runs long after the loop variable has
        // gone.
        connect(txttempo[i], &ZoneNumerique::perteFocus, this, [this, i] { txttempo_LostFocus(i); });
        y += HauteurLigne;
    }
    Legende(p, QStringLiteral("Maximum 32 s"), 4300, y + 120, 2000);

    // Page 4, teleaction.
    p = options[4];
    chkTeleaction = new QCheckBox(QStringLiteral("téléaction"), p);
    Placer(chkTeleaction, 240, 400, 2500, 300);
    // The check box stays outside this panel so that it can still be reached while the panel is
    // hidden. The panel starts hidden to agree with the box, which starts unchecked.
    panTeleaction = new QFrame(p);
    Placer(panTeleaction, 120, 800, 9300, 4600);
    panTeleaction->setVisible(false);
    // Both reach options are children of the panel, not of the two frames below; a shared parent
    // makes them exclusive, and hiding a frame does not hide its option.
    chkporteeetendue = new QRadioButton(QStringLiteral("Portée étendue et verrouillage"), panTeleaction);
    Placer(chkporteeetendue, 120, 60, 4200, 300);
    chkporteereduite = new QRadioButton(QStringLiteral("Portée réduite et autorisation"), panTeleaction);
    Placer(chkporteereduite, 4700, 60, 4200, 300);
    fraporteereduite = new QGroupBox(panTeleaction);
    Placer(fraporteereduite, 120, 480, 9000, 1300);
    fraporteeetendue = new QGroupBox(panTeleaction);
    Placer(fraporteeetendue, 120, 1900, 9000, 2500);
    auto ligneProlongation = [&](QWidget* cadre, double haut, const QString& libelle) {
        Legende(cadre, libelle, 120, haut, 5400);
        auto* z = ZoneValeur(cadre, QStringLiteral("#0.000"), 5700, haut);
        DefinirDomaine(z, libelle, ligne::domaine::PositifOuNul);
        Legende(cadre, QStringLiteral("s"), 6660, haut, 300);
        return z;
    };
    txtte = ligneProlongation(fraporteereduite, 300, QStringLiteral("Prolongation de signal d'autorisation à l'émission"));
    txtts = ligneProlongation(fraporteereduite, 780,
                              QStringLiteral("Prolongation de signal d'autorisation à la réception"));
    txttve = ligneProlongation(fraporteeetendue, 300,
                               QStringLiteral("Prolongation de signal de verrouillage à l'émission"));
    txttvs = ligneProlongation(fraporteeetendue, 780,
                               QStringLiteral("Prolongation de signal de verrouillage à la réception"));
    // Up to 32 s; the emission's from 0,01.
    for (ZoneNumerique* z : {txtte, txttve}) saisie::DefinirBornage(z, saisie::RameneEntre(0.01, 32));
    for (ZoneNumerique* z : {txtts, txttvs}) saisie::DefinirBornage(z, saisie::RameneEntre(0, 32));
    Checkindependante = new QCheckBox(QStringLiteral("Première zone indépendante"), fraporteeetendue);
    Placer(Checkindependante, 120, 1320, 4500, 300);
    Checkblocage = new QCheckBox(QStringLiteral("Blocage sur première zone allongée"), fraporteeetendue);
    Placer(Checkblocage, 120, 1740, 4500, 300);
    // toggled also fires on a change made by the program, so setChecked in the chain can run this
    // handler in the middle of a stage.
    connect(chkTeleaction, &QCheckBox::toggled, this, [this] { chkTeleaction_Click(); });
    // Switching reach toggles both buttons. Only the one being checked may act, otherwise the
    // button being released would store its own mode over the new one.
    connect(chkporteereduite, &QRadioButton::toggled, this, [this](bool coche) {
        if (coche) chkporteereduite_Click();
    });
    connect(chkporteeetendue, &QRadioButton::toggled, this, [this](bool coche) {
        if (coche) chkporteeetendue_Click();
    });
    connect(Checkindependante, &QCheckBox::toggled, this, [this] { Checkindependante_Click(); });
    connect(Checkblocage, &QCheckBox::toggled, this, [this] { Checkblocage_Click(); });
    connect(txtte, &ZoneNumerique::perteFocus, this, [this] { txtte_LostFocus(); });
    connect(txtts, &ZoneNumerique::perteFocus, this, [this] { txtts_LostFocus(); });
    connect(txttve, &ZoneNumerique::perteFocus, this, [this] { txttve_LostFocus(); });
    connect(txttvs, &ZoneNumerique::perteFocus, this, [this] { txttvs_LostFocus(); });
}

// ---- the page chain ----

void frmsa511::ChargerReglages()
{
    // The minimum currents the relay sets at this study's CT secondary (A BT).
    if (courantSecondaireTC > 0)
        for (ZoneNumerique* z : {txtiph, txtie})
            DefinirDomaine(z, saisie::NomDomaine(z), ligne::domaine::PositifJusqua(CourantMinimalMax * courantSecondaireTC));
    // Called after the current limits are set, because the chain writes these boxes. Four times
    // the secondary is 4 A for a 1 A CT and 20 A for a 5 A one; with a secondary of 0 or less the
    // boxes keep their earlier domain.
    CalculerReglagesInitiaux();
}

// The number is that of the page whose boxes are read back, not the page filled: 0 reads the
// power-swing page and fills the start-up one. The stages below it then run in turn.
void frmsa511::CalculerOnglet(int16_t onglet)
{
    Pieger(101, [&] {
        // A pending error is used up here: the stage is skipped once and the code cleared, so the
        // next call computes normally.
        if (codeErreur != 0) {
            codeErreur = 0;
            return;
        }
        switch (onglet) {
        case 0: CalculerMiseEnRoute(); break;
        case 1: CalculerZones(); break;
        case 2: CalculerTemporisations(); break;
        case 3: AfficherTeleaction(); break;
        case 4: DiagnostiquerReglages(); break;
        default: break;
        }
    });
}

// Reads the power-swing page, derives the start-up resistances and reactances from the load
// clearances when reglerTout is -1, and fills the start-up page. Without a proposal the stored
// values are simply shown again.
void frmsa511::CalculerMiseEnRoute()
{
    auto& r = reglages7SA511;
    const bool reussi = Pieger(102, [&] {
        r.bandeAntipompageBT = LireNombre(txtdeltar);
        r.bandeAntipompageHT = vb::Verifier(rapportImpedance * r.bandeAntipompageBT);
        r.vitesseAntipompageBT = LireNombre(txtderivr);
        r.vitesseAntipompageHT = vb::Verifier(r.vitesseAntipompageBT * rapportImpedance);
        // Anything other than the first two buttons counts as 3, including no button checked.
        r.zonesVerrouillees = chkzone1->isChecked() ? 1 : chktouteszones->isChecked() ? 2 : 3;
        if (reglerTout == -1) {
            switch (typeLiaison) {
            case 0:
                // The minimum is taken again here because this stage can be entered without
                // CalculerDegagementsTransit. Link types 1 to 3 get theirs only at this point,
                // from the distances that function stored.
                transitMinimal = distancesTransitTriphase[1];
                for (int j = 1; j <= 6; ++j) {
                    if (distancesTransitTriphase[j] < transitMinimal) transitMinimal = distancesTransitTriphase[j];
                    if (distancesTransitMaximal[j] < transitMinimal) transitMinimal = distancesTransitMaximal[j];
                }
                break;
            case 1:
            case 2: transitMinimal = std::min(distancesTransitMaximal[1], distancesTransitMaximal[2]); break;
            case 3: transitMinimal = distancesTransitMaximal[1]; break;
            default: break;
            }
            // The clearances are in primary ohms and the relay is set in secondary ones: 100 with
            // a ratio of 2 gives 50.
            transitMinimalBT = vb::Diviser(transitMinimal, rapportImpedance);
            // The start-up angle: the larger of two angle terms (none is known, so 0) plus 5 degrees,
            // kept within 30 to 80 degrees.
            r.phia = vb::DegresEnRadians(Borner(0 + 5, 30, 80));
            r.phiae = r.phia;
            const double tanLigne = std::tan(phiLigne);
            // dR is taken off so that the power-swing polygon, which lies dR outside the start-up
            // one, still stops at the load clearance: 50 - 3 = 47.
            r.ra1BT = Borner(transitMinimalBT - r.bandeAntipompageBT, 0.1, 200);
            // RA2 is the resistance where a parallel to the line's direction, drawn from RA1 on
            // the R axis, meets the direction phia. With phia at 30 degrees and a line angle of
            // 80, the divisor is 1 - 0.577 / 5.671 = 0.898, so 47 gives 52.3.
            r.ra2BT = Borner(vb::Diviser(r.ra1BT, 1 - vb::Diviser(std::tan(r.phia), tanLigne)), 0.1, 200);
            // The earth-fault resistance takes the whole clearance, without dR: 50 here, and 55.7
            // for RA2E with the same angles.
            r.ra1eBT = Borner(transitMinimalBT, 0.1, 200);
            r.ra2eBT = Borner(vb::Diviser(r.ra1eBT, 1 - vb::Diviser(std::tan(r.phiae), tanLigne)), 0.1, 200);
            // The cap equals ReactanceZoneMax, so a proposal does not exceed the upper limit of
            // its own box; change both together.
            r.xZones[1] = std::min(vb::Diviser(Xprim1, rapportImpedance), 130.0);
            r.xZones[2] = std::min(vb::Diviser(Xprim2, rapportImpedance), 130.0);
            // A quarter beyond the second zone: X2 = 40 gives 50. At the 130 cap it gives 162.5,
            // still below 200.
            r.xMiseEnRouteAvalBT = Borner(1.25 * r.xZones[2], 0.1, 200);
            // What is left of the forward reach once the line is taken off. X+A = 50 and a line of
            // 20 ohm BT give 30; a line of 60 gives -10, which is why this box accepts negative
            // values.
            r.xMiseEnRouteAmontBT = vb::Verifier(r.xMiseEnRouteAvalBT - vb::Diviser(xLigne, rapportImpedance));
        }
        AfficherValeur(txtra1, r.ra1BT);
        AfficherValeur(txtra2, r.ra2BT);
        AfficherValeur(txtra1e, r.ra1eBT);
        AfficherValeur(txtra2e, r.ra2eBT);
        AfficherValeur(txtxv, r.xMiseEnRouteAvalBT);
        AfficherValeur(txtxm, r.xMiseEnRouteAmontBT);
        // The settings keep radians and the boxes show degrees; CalculerTemporisations converts
        // them back.
        AfficherValeur(txtphia, vb::RadiansEnDegres(r.phia));
        AfficherValeur(txtphiae, vb::RadiansEnDegres(r.phiae));
    });
    // Called outside the trapped block, so an error in a later stage is reported under that
    // stage's own number.
    if (reussi) CalculerZones();
}

// Reads the start-up page, so values typed there replace the proposal, then fills the zone page.
// The proposed zone resistances start from the values just read, not from those
// CalculerMiseEnRoute computed.
void frmsa511::CalculerZones()
{
    auto& r = reglages7SA511;
    const bool reussi = Pieger(103, [&] {
        r.ra1BT = LireNombre(txtra1);
        r.ra2BT = LireNombre(txtra2);
        r.ra1eBT = LireNombre(txtra1e);
        r.ra2eBT = LireNombre(txtra2e);
        r.xMiseEnRouteAvalBT = LireNombre(txtxv);
        r.xMiseEnRouteAmontBT = LireNombre(txtxm);
        if (reglerTout == -1) {
            // The zones stop at 65 ohm BT while the start-up goes to 200: an RA1E of 50 is kept,
            // an RA2E of 70 becomes 65.
            r.r1PhaseTerreBT = Borner(r.ra1eBT, 0.05, 65);
            r.r1PhasePhaseBT = r.r1PhaseTerreBT;
            r.r2PhaseTerreBT = Borner(r.ra2eBT, 0.05, 65);
            r.r2PhasePhaseBT = r.r2PhaseTerreBT;
            // The extended first zone is proposed equal to the second zone, in reactance and in
            // both resistances.
            r.x1bBT = r.xZones[2];
            r.r1bPhaseTerreBT = r.r2PhaseTerreBT;
            r.r1bPhasePhaseBT = r.r2PhaseTerreBT;
            if (r.xZones[1] != 0) r.rapportRX = vb::Verifier(r.ra1eBT / r.xZones[1]);
        }
        // Writing this box can run txtx1_Change, which stores X1 again from the text and works out
        // the ratio; R1E below does the same through txtr1_Change.
        AfficherValeur(txtx1, r.xZones[1]);
        AfficherValeur(txtx2, r.xZones[2]);
        AfficherValeur(txtr1, r.r1PhaseTerreBT);
        AfficherValeur(txtr1p, r.r1PhasePhaseBT);
        AfficherValeur(txtr2, r.r2PhaseTerreBT);
        AfficherValeur(txtr2p, r.r2PhasePhaseBT);
        AfficherValeur(txtr1b, r.r1bPhaseTerreBT);
        AfficherValeur(txtr1bp, r.r1bPhasePhaseBT);
        AfficherValeur(txtx1b, r.x1bBT);
        // The ratio shown is the one its label names, R1E / X1 as the boxes show them, whether or not
        // their texts changed.
        const double x1 = LireNombre(txtx1);
        // An X1 of 0 leaves the previous ratio in place instead of dividing by it.
        if (x1 != 0) r.rapportRX = vb::Verifier(LireNombre(txtr1) / x1);
        AfficherRapportRX();
    });
    if (reussi) CalculerTemporisations();
}

// Reads the zone page and the two angles, then fills the delays and prepares the teleaction
// choice.
void frmsa511::CalculerTemporisations()
{
    auto& r = reglages7SA511;
    const bool reussi = Pieger(104, [&] {
        r.xZones[1] = LireNombre(txtx1);
        r.xZones[2] = LireNombre(txtx2);
        r.r1PhaseTerreBT = LireNombre(txtr1);
        r.r1PhasePhaseBT = LireNombre(txtr1p);
        r.r2PhaseTerreBT = LireNombre(txtr2);
        r.r2PhasePhaseBT = LireNombre(txtr2p);
        r.r1bPhaseTerreBT = LireNombre(txtr1b);
        r.r1bPhasePhaseBT = LireNombre(txtr1bp);
        r.x1bBT = LireNombre(txtx1b);
        // The angles sit on the start-up page but are read at this stage, not with the rest of
        // that page in CalculerZones. An edited angle therefore reaches the settings here, without
        // RA2 or RA2E being worked out again.
        r.phia = vb::DegresEnRadians(LireNombre(txtphia));
        r.phiae = vb::DegresEnRadians(LireNombre(txtphiae));
        if (reglerTout == -1)
            for (int i = 0; i <= 7; ++i) r.temporisations[i] = 0;
        for (int i = 0; i <= 7; ++i) AfficherValeur(txttempo[i], r.temporisations[i]);
        if (reglerTout == -1) {
            r.teleactionPresente = 0;
            // The proposal follows the line's length flag: -1 selects reduced reach, 0 extended
            // reach.
            r.porteeReduite = ligneLongue;
            r.prolongationEmission = 0.01f;
            r.prolongationReception = 0;
        }
        // If this changes the box, chkTeleaction_Click runs at once and goes through
        // AfficherTeleaction and the checks, which read the teleaction page back. The proposal
        // above must therefore be complete before this line. The call after the block then runs
        // the same stage again, so it has to give the same result when repeated.
        chkTeleaction->setChecked(r.teleactionPresente == -1);
    });
    if (reussi) AfficherTeleaction();
}

// Brings the teleaction page into line with the settings, then passes to the checks. It is reached
// from the chain and from several box events, so it proposes nothing itself.
void frmsa511::AfficherTeleaction()
{
    auto& r = reglages7SA511;
    const bool reussi = Pieger(105, [&] {
        // For the two stored values exactly one of these holds: -1 shows the reduced frame, 0 the
        // extended one.
        const bool reduite = r.porteeReduite != 0;
        const bool etendue = r.porteeReduite != -1;
        if (reduite) DefinirOption(chkporteereduite, true);
        if (etendue) DefinirOption(chkporteeetendue, true);
        // Set here as well as in the option handlers, because a button already in the wanted state
        // emits no signal.
        fraporteereduite->setVisible(reduite);
        fraporteeetendue->setVisible(etendue);
        // The boxes have to be filled before DiagnostiquerReglages runs, since it stores whatever
        // they contain.
        AfficherValeur(txtte, static_cast<double>(r.prolongationEmission));
        AfficherValeur(txtts, static_cast<double>(r.prolongationReception));
        AfficherValeur(txttve, static_cast<double>(r.prolongationVerrouillageEmission));
        AfficherValeur(txttvs, static_cast<double>(r.prolongationVerrouillageReception));
    });
    if (reussi) DiagnostiquerReglages();
}

// ---- OK ----

double frmsa511::EtendueVue()
{
    // Gives the extent of the view in primary ohms, with a margin of 20 %.
    const auto& r = reglages7SA511;
    const double k = rapportImpedance;
    // When RA1E exceeds X+A, the wider RA2E sets the extent, otherwise X+A does. RA1E = 50, X+A =
    // 40, RA2E = 55 and a ratio of 2 give 1.2 x 2 x 55 = 132; the backward reach replaces it only
    // if larger.
    double s = 1.2 * k * (r.ra1eBT > r.xMiseEnRouteAvalBT ? r.ra2eBT : r.xMiseEnRouteAvalBT);
    if (1.2 * k * r.xMiseEnRouteAmontBT > s) s = 1.2 * k * r.xMiseEnRouteAmontBT;
    return s;
}

// ---- events of the boxes ----

void frmsa511::txtdeltar_LostFocus()
{
    // The chain restarts only if the text could be read. The setting is stored first because the
    // first stage writes the box again from it.
    if (plateforme::Essayer([&] { reglages7SA511.bandeAntipompageBT = LireNombre(txtdeltar); }))
        CalculerReglagesInitiaux();
}

void frmsa511::txtderivr_LostFocus()
{
    if (plateforme::Essayer([&] { reglages7SA511.vitesseAntipompageBT = LireNombre(txtderivr); }))
        CalculerReglagesInitiaux();
}

void frmsa511::txtact_LostFocus()
{
    // No stage of the chain derives anything from this duration, so it is stored without a
    // restart.
    plateforme::Essayer([&] { reglages7SA511.dureeBlocageAntipompage = vb::CSng(LireNombre(txtact)); });
}

// This handler and the five after it only correct the text in the box. The settings follow later:
// CalculerTemporisations reads the angles, DiagnostiquerReglages the prolongations.
void frmsa511::txtphia_LostFocus() { saisie::BornerSelonBornage(txtphia); }
void frmsa511::txtphiae_LostFocus() { saisie::BornerSelonBornage(txtphiae); }
void frmsa511::txtte_LostFocus() { saisie::BornerSelonBornage(txtte); }
void frmsa511::txttve_LostFocus() { saisie::BornerSelonBornage(txttve); }
void frmsa511::txtts_LostFocus() { saisie::BornerSelonBornage(txtts); }
void frmsa511::txttvs_LostFocus() { saisie::BornerSelonBornage(txttvs); }

void frmsa511::txttempo_LostFocus(int index)
{
    if (index < 0 || index > 7) return;
    const bool lu = plateforme::Essayer([&] {
        // Kept within 0 to 32000 ms before the conversion to a whole number, then written back so
        // that the box shows what was stored: 40000 becomes 32000.
        const double v = Borner(LireNombre(txttempo[index]), 0, 32000);
        reglages7SA511.temporisations[index] = vb::CLng(v);
        AfficherValeur(txttempo[index], reglages7SA511.temporisations[index]);
    });
    // Nothing before the teleaction page depends on the delays, so the chain resumes there and the
    // earlier pages are left alone.
    if (lu) AfficherTeleaction();
}

// The ratio's label follows the ratio as soon as X1 or R1E changes, not only on the next page.
void frmsa511::AfficherRapportRX()
{
    txtro->setText(plateforme::FormaterNombre(reglages7SA511.rapportRX, QStringLiteral("#0.##")));
}

// Runs at each change of the text, including half-typed numbers. If the text cannot be read, X1
// and the ratio keep their last values and the label is simply written again. R1E = 20 and X1 = 8
// show 2.5.
void frmsa511::txtx1_Change()
{
    auto& r = reglages7SA511;
    plateforme::Essayer([&] {
        r.xZones[1] = LireNombre(txtx1);
        if (r.xZones[1] != 0) r.rapportRX = vb::Verifier(r.r1PhaseTerreBT / r.xZones[1]);
    });
    AfficherRapportRX();
}

void frmsa511::txtr1_Change()
{
    auto& r = reglages7SA511;
    plateforme::Essayer([&] {
        r.r1PhaseTerreBT = LireNombre(txtr1);
        // X1 comes from the settings, not from its box; txtx1_Change keeps it up to date. With X1
        // at 0 the last ratio stays.
        if (r.xZones[1] != 0) r.rapportRX = vb::Verifier(r.r1PhaseTerreBT / r.xZones[1]);
    });
    AfficherRapportRX();
}

void frmsa511::txtiph_Change()
{
    plateforme::Essayer([&] {
        // Stored before the primary value is worked out, so a failure in the product leaves the
        // new setting with the old label. With a CT ratio of 200, 0.5 A shows as 100 A.
        reglages7SA511.courantMinimalPhase = LireNombre(txtiph);
        lbliph->setText(plateforme::FormaterNombre(vb::Verifier(reglages7SA511.courantMinimalPhase * rapportTC),
                                                   QStringLiteral("###0")));
    });
}

void frmsa511::txtie_Change()
{
    // Same path as the phase current. The setting stays in secondary amperes; the primary figure
    // exists only in the label.
    plateforme::Essayer([&] {
        reglages7SA511.courantMinimalTerre = LireNombre(txtie);
        lblie->setText(plateforme::FormaterNombre(vb::Verifier(reglages7SA511.courantMinimalTerre * rapportTC),
                                                  QStringLiteral("###0")));
    });
}

// ---- teleaction page ----

void frmsa511::chkTeleaction_Click()
{
    // The panel is shown or hidden first, then the state is stored as -1 or 0, the convention used
    // for the yes-or-no settings of this block. AfficherTeleaction then refreshes the page and
    // repeats the checks.
    panTeleaction->setVisible(chkTeleaction->isChecked());
    reglages7SA511.teleactionPresente = chkTeleaction->isChecked() ? -1 : 0;
    AfficherTeleaction();
}

void frmsa511::chkporteereduite_Click()
{
    // Swaps the frames and stores the mode without going on to the checks, so AfficherTeleaction
    // can select the button without starting itself again.
    fraporteereduite->setVisible(true);
    fraporteeetendue->setVisible(false);
    reglages7SA511.porteeReduite = -1;
}

void frmsa511::chkporteeetendue_Click()
{
    fraporteereduite->setVisible(false);
    fraporteeetendue->setVisible(true);
    // Stored as 0, which AfficherTeleaction reads as extended reach. The prolongations of the
    // hidden frame are neither cleared nor changed.
    reglages7SA511.porteeReduite = 0;
}

void frmsa511::Checkindependante_Click()
{
    // Stored before the refresh. CalculerReglagesInitiaux loads this box without running the
    // handler, so it acts on later changes of the box.
    reglages7SA511.premiereZoneIndependante = Checkindependante->isChecked() ? -1 : 0;
    AfficherTeleaction();
}

void frmsa511::Checkblocage_Click()
{
    // Written as -1 or 0, the same two values CalculerReglagesInitiaux leaves after loading the
    // box.
    reglages7SA511.blocagePremiereZoneAllongee = Checkblocage->isChecked() ? -1 : 0;
    AfficherTeleaction();
}
