/*
 * Builds the three pages of the PD3A form and ties their controls to the shared block
 * reglagesPD3A. Control enters at CalculerZones and runs through CalculerMiseEnRoute,
 * CalculerTemporisations and DiagnostiquerReglages, a stage calling the next one only if its own
 * error trap reports success. When reglerTout is -1 the stages propose values from the line data;
 * otherwise they work from the settings already held. The zone stage copies the option controls
 * into the block, so ChargerReglages has to load those controls before it starts the chain.
 * Handlers of the boxes write one setting, adjust it to the relay's steps and show what is held.
 */
#include "relays/pd3a/frmpd3a.h"
#include "saisie/bornage.h"
#include "data/etat.h"
#include "etude/etat_ligne.h"
#include "plateforme/ecran.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"
#include "relays/commun/transit.h"
#include "relays/commun/valeurs.h"
#include "relays/pd3a/calculs_pd3a.h"
#include "relays/pd3a/etat.h"
#include "etude/etat.h"
#include "dialogues/routines.h"
#include <cmath>

using plateforme::FormaterNombre;
using plateforme::Pieger;
using plateforme::Placer;
using plateforme::ZoneNumerique;

namespace {

// Sizes are in the units that Placer takes for the controls; Pixels converts them when the form is
// resized.
constexpr double LargeurFeuille = 9000;
constexpr double HauteurFeuille = 6960;

// Built before the form itself, because the base class constructor takes it. The error numbers
// identify the base class's stages, while the Pieger calls below carry their own, from 282 to 287
// and 291.
ParametresFeuille Parametres()
{
    ParametresFeuille p;
    p.erreurChargement = 290;
    p.erreurActivation = 288;
    p.erreurTouche = 289;
    p.erreurInitialisation = 292;
    p.erreurChangement = 293;
    p.lettresOnglets = QStringLiteral("AMZ"); // pages 0 to 2: any other letter does nothing
    p.apresErreurInitialisation = ApresErreur::Cacher;
    p.apresErreurActivation = ApresErreur::Decharger;
    p.modeleSansCentralePoste = QStringLiteral("PD3A");
    p.plafondVue = 1000;
    return p;
}

void Montrer(QLabel* l, double valeur, const char* motif) { l->setText(FormaterNombre(valeur, QLatin1String(motif))); }

} // namespace

// Options is a reference bound to the base class's list of page frames, so ConstruirePages can
// fill Options[0] to Options[2] only because the base part is built first.
frmPD3A::frmPD3A() : FeuilleReglages(Parametres()), Options(options)
{
    resize(plateforme::Pixels(LargeurFeuille), plateforme::Pixels(HauteurFeuille));
    PlacerBoutonOK(QStringLiteral("&OK"), 7560, 6360, 1200, 420);
    ConstruirePages();
}

void frmPD3A::ConstruirePages()
{
    const QStringList titres{QStringLiteral("zones"), QStringLiteral("Mise en route"),
                             QStringLiteral("temporisa tions")};
    for (int i = 0; i < 3; ++i) bandeOnglets->Ajouter(titres[i], QString(), 120 + i * 1500, 120, 1500, 540);
    bandeOnglets->PlacerCadres(120, 660, 8760, 5580);

    // Page 0, zones.
    QWidget* p = Options[0];
    // The group box is the parent of both radio buttons, which is what makes Qt keep them
    // exclusive of each other.
    auto* fraType = new QGroupBox(QStringLiteral("Choix du modèle de protection"), p);
    Placer(fraType, 240, 240, 3600, 720);
    chktype1 = new QRadioButton(QStringLiteral("PD3A6062"), fraType);
    Placer(chktype1, 240, 320, 1500, 300);
    chktype2 = new QRadioButton(QStringLiteral("PD3A6562"), fraType);
    Placer(chktype2, 1860, 320, 1500, 300);
    // Checked before the toggled signals are connected further down, so this default starts no
    // computation while the other pages do not exist yet.
    chktype2->setChecked(true);

    const QStringList lignes{QStringLiteral("Réactance de première zone"), QStringLiteral("Réactance de deuxième zone"),
                             QStringLiteral("Réactance aval"), QStringLiteral("Réactance amont")};
    auto* fraDesirees = new QGroupBox(QStringLiteral("Désirées"), p);
    Placer(fraDesirees, 2520, 1080, 3120, 1980);
    auto* fraReglees = new QGroupBox(QStringLiteral("Réglées"), p);
    Placer(fraReglees, 5700, 1080, 3000, 1980);
    // Index 0 of zones stays unused, so that n is the zone number here and in reactancesZones. The
    // rows are 400 apart: zone 3 sits at y = 360 + 800 = 1160 inside the frames, and its caption
    // at 1080 + 1160 = 2240 on the page, since the caption belongs to the page and not to a frame.
    for (int n = 1; n <= 4; ++n) {
        const double y = 360 + 400 * (n - 1);
        Legende(p, lignes[n - 1], 240, 1080 + y, 2280);
        zones[n] = LignePaire(fraDesirees, 60, fraReglees, 0, y);
        DefinirDomaine(zones[n].desiree, lignes[n - 1], ligne::domaine::Positif);
        // Brought within the potentiometers' steps, which follow the model, In and the first zone.
        saisie::DefinirBornage(zones[n].desiree, saisie::RameneParLaFeuille());
    }
    // These names point to the same controls as zones[1] to zones[4]; they own nothing, and a
    // change made through one is seen through the other.
    txtX1_bt = zones[1].desiree, txtX2_bt = zones[2].desiree, txtx3_bt = zones[3].desiree, txtX4_bt = zones[4].desiree;
    txtX1_HT = zones[1].desireeHT, txtX2_HT = zones[2].desireeHT, txtX3_HT = zones[3].desireeHT;
    txtX4_HT = zones[4].desireeHT;
    txtX1reg_BT = zones[1].regleeBT, txtX2reg_BT = zones[2].regleeBT, txtX3reg_BT = zones[3].regleeBT;
    txtX4reg_BT = zones[4].regleeBT;
    txtX1reg_HT = zones[1].regleeHT, txtX2reg_HT = zones[2].regleeHT, txtX3Reg_HT = zones[3].regleeHT;
    txtX4reg_HT = zones[4].regleeHT;

    auto* fraParametres = new QGroupBox(QStringLiteral("Paramètres de réglage de zones"), p);
    Placer(fraParametres, 240, 3180, 5460, 1380);
    // Makes one caption and the label beside it, 520 further right, and returns the label that
    // AfficherZones fills.
    auto parametre = [&](const QString& nom, double gauche, double haut) {
        Legende(fraParametres, nom, gauche, haut, 500);
        return Affichage(fraParametres, gauche + 520, haut, 600);
    };
    txtk1 = parametre(QStringLiteral("K1: "), 120, 360);
    txtm1 = parametre(QStringLiteral("m1: "), 1500, 360);
    txtk2 = parametre(QStringLiteral("K2: "), 120, 760);
    txtm2 = parametre(QStringLiteral("m2: "), 1500, 760);
    Legende(fraParametres, QStringLiteral("(PD3A 6562 seulement)"), 2700, 760, 2200);
    txtk3 = parametre(QStringLiteral("K3: "), 120, 1120);
    txtk4 = parametre(QStringLiteral("K4: "), 1500, 1120);
    auto* fraRapport = new QGroupBox(p);
    Placer(fraRapport, 5820, 3180, 2820, 720);
    Legende(fraRapport, QStringLiteral("Rapport R / X"), 120, 300, 1400);
    txtrsurx = Affichage(fraRapport, 1620, 300, 840);
    auto* note = Legende(p, QStringLiteral("(les relations entre la réactannce X1 d'une part, K1 et m1 d'autre part, "
                                           "... sont données par les tableaux de la notice d'utilisation )"),
                         240, 4680, 8400);
    note->setWordWrap(true);
    Placer(note, 240, 4680, 8400, 480);
    // One handler serves the four boxes, because the zones are converted together: leaving any of
    // them recomputes all four.
    for (int n = 1; n <= 4; ++n) connect(zones[n].desiree, &ZoneNumerique::perteFocus, this, [this] { txtX_LostFocus(); });
    // A change of model toggles both buttons, one off and one on. Reacting only to the one
    // switched on runs the chain once per change.
    connect(chktype1, &QRadioButton::toggled, this, [this](bool choisi) {
        if (choisi) chktype_Click();
    });
    connect(chktype2, &QRadioButton::toggled, this, [this](bool choisi) {
        if (choisi) chktype_Click();
    });

    // Page 1, start-up.
    p = Options[1];
    auto* fraDesiree = new QGroupBox(QStringLiteral("désirée"), p);
    Placer(fraDesiree, 240, 240, 4020, 720);
    Legende(fraDesiree, QStringLiteral("Rd ="), 120, 330, 500);
    txtRd_bt = ZoneValeur(fraDesiree, QStringLiteral("##0.00"), 640, 330, 840);
    DefinirDomaine(txtRd_bt, QStringLiteral("Rd désirée"), ligne::domaine::Positif);
    // The same limits, 0 and 80, are applied again in txtRd_bt_LostFocus; a change to one has to
    // be made in the other.
    saisie::DefinirBornage(txtRd_bt, saisie::RameneEntre(0, 80));
    UniteOhm(fraDesiree, QStringLiteral("BT"), 1500, 330, 400);
    txtrd_HT = Affichage(fraDesiree, 2160, 330, 900);
    UniteOhm(fraDesiree, QStringLiteral("HT"), 3080, 330, 400);
    auto* fraReglee = new QGroupBox(QStringLiteral("réglée"), p);
    Placer(fraReglee, 4380, 240, 4260, 1080);
    txtrreg_BT = Affichage(fraReglee, 120, 330, 840);
    UniteOhm(fraReglee, QStringLiteral("BT"), 980, 330, 400);
    txtrreg_HT = Affichage(fraReglee, 1560, 330, 900);
    UniteOhm(fraReglee, QStringLiteral("HT"), 2480, 330, 400);
    Legende(fraReglee, QStringLiteral("(résistance BT = r d * 5 / In secondaire )"), 120, 700, 4000);

    auto* fraMiseEnRoute = new QGroupBox(QStringLiteral("Paramètres de réglage de la mise en route"), p);
    Placer(fraMiseEnRoute, 240, 1440, 4020, 1740);
    auto position = [&](const QString& nom, double haut) {
        Legende(fraMiseEnRoute, nom, 120, haut, 2900);
        return Affichage(fraMiseEnRoute, 3060, haut, 720);
    };
    txtRd = position(QStringLiteral("Rd (entier de 1 à 11) ="), 360);
    txtko1 = position(QStringLiteral("Ko1 (entier de 0 à 9) ="), 700);
    txtko2 = position(QStringLiteral("Ko2 (10; 20; ou 30) ="), 1040);
    txtpos_teta = position(QStringLiteral("Position teta (entier de 1 à 9)"), 1380);

    auto* fraAngle = new QGroupBox(p);
    Placer(fraAngle, 4380, 1440, 4260, 1740);
    Legende(fraAngle, QStringLiteral("40 + 5 * position teta ="), 120, 240, 2400);
    // The last argument asks for the symbol font, in which the letter q is drawn as theta.
    Legende(fraAngle, QStringLiteral("q"), 1560, 560, 200, true);
    Legende(fraAngle, QStringLiteral("="), 1760, 560, 200);
    txtteta = ZoneValeur(fraAngle, QStringLiteral("00"), 2000, 560, 600);
    // The positions 1 to 9 set 45 to 85°: no other angle can be set.
    DefinirDomaine(txtteta, QStringLiteral("θ"), ligne::domaine::Entre(45, 85));
    Legende(fraAngle, QStringLiteral("degrés"), 2660, 560, 800);
    Legende(fraAngle, QStringLiteral("seuil Ir = 0,24 * In ="), 120, 960, 2000);
    txtir_ht = Affichage(fraAngle, 2160, 960, 840);
    Legende(fraAngle, QStringLiteral("A  HT"), 3060, 960, 700);
    Legende(fraAngle, QStringLiteral("ko réglé = 0,1 * (Ko1 + Ko2) ="), 120, 1340, 2900);
    txtko_reg = Affichage(fraAngle, 3060, 1340, 720);

    chkPompage = new QCheckBox(QStringLiteral("Antipompage"), p);
    Placer(chkPompage, 240, 3360, 1800, 300);
    chkPompage->setChecked(true);
    chkTeleaction = new QCheckBox(QStringLiteral("Téléaction"), p);
    Placer(chkTeleaction, 2400, 3360, 1500, 300);
    // A separate parent for the two teleaction choices, so that they exclude each other without
    // involving other buttons of the page. They stay hidden until teleaction is present.
    auto* fraTeleaction = new QFrame(p);
    Placer(fraTeleaction, 3960, 3300, 4680, 420);
    chkAcceleration = new QRadioButton(QStringLiteral("accélération"), fraTeleaction);
    Placer(chkAcceleration, 0, 60, 1800, 300);
    chkVerrouillage = new QRadioButton(QStringLiteral("verrouillage"), fraTeleaction);
    Placer(chkVerrouillage, 1920, 60, 1800, 300);
    chkAcceleration->setVisible(false);
    chkVerrouillage->setVisible(false);
    lblHorsPlage = new QLabel(p);
    lblHorsPlage->setStyleSheet(QStringLiteral("color: rgb(192, 0, 0);"));
    lblHorsPlage->setWordWrap(true);
    lblHorsPlage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Placer(lblHorsPlage, 240, 3840, 8400, 1200);
    // Connected after chkPompage received its default tick, which therefore does not reach
    // chkPompage_Click.
    connect(chkPompage, &QCheckBox::toggled, this, [this] { chkPompage_Click(); });
    connect(chkTeleaction, &QCheckBox::toggled, this, [this] { chkTeleaction_Click(); });
    connect(chkAcceleration, &QRadioButton::toggled, this, [this](bool choisi) {
        if (choisi) chkAcceleration_Click();
    });
    connect(chkVerrouillage, &QRadioButton::toggled, this, [this](bool choisi) {
        if (choisi) chkVerrouillage_Click();
    });
    connect(txtRd_bt, &ZoneNumerique::perteFocus, this, [this] { txtRd_bt_LostFocus(); });
    connect(txtteta, &ZoneNumerique::perteFocus, this, [this] { txtteta_LostFocus(); });

    // Page 2, timers.
    p = Options[2];
    const QStringList cadres{QStringLiteral("Temporisation de premier stade sur ligne courte"),
                             QStringLiteral("Temporisation de deuxième stade rapide"),
                             QStringLiteral("Temporisation de deuxième stade naturel"),
                             QStringLiteral("Temporisation de troisième et quatrième stade")};
    const QStringList noms{QStringLiteral("T1 ="), QStringLiteral("T2 ="), QStringLiteral("T3="),
                           QStringLiteral("T4 =")};
    const QStringList codes{QStringLiteral("(T1) ="), QStringLiteral("(T2) ="), QStringLiteral("(T3) ="),
                            QStringLiteral("(T4) =")};
    std::array<ZoneNumerique*, 4> temps{};
    std::array<QLabel*, 4> codesTemps{};
    for (int n = 0; n < 4; ++n) {
        auto* cadre = new QGroupBox(cadres[n], p);
        Placer(cadre, 240, 240 + 1260 * n, 8400, 1080);
        Legende(cadre, noms[n], 240, 480, 600);
        temps[n] = ZoneValeur(cadre, QStringLiteral("###0"), 900, 480, 840);
        // 0 is instantaneous; no Integer holds more than 32767.
        DefinirDomaine(temps[n], cadres[n], ligne::domaine::PositifOuNulJusqua(ligne::domaine::maxEntier));
        // The codes' last steps: 999 ms, 9990 for T4 (its steps of 100 leave 9900).
        saisie::DefinirBornage(temps[n], saisie::RameneEntre(0, n == 3 ? 9990 : 999));
        Legende(cadre, QStringLiteral("ms"), 1800, 480, 400);
        Legende(cadre, codes[n], 3000, 480, 800);
        codesTemps[n] = Affichage(cadre, 3840, 480, 600);
    }
    txtt1 = temps[0], txtt2 = temps[1], txtt3 = temps[2], txtt4 = temps[3];
    txtTA[0] = codesTemps[0], txtTB = codesTemps[1], txtTC = codesTemps[2], txtTD = codesTemps[3];
    // The first timer has a second label, its multiplier C, placed in the same frame by way of the
    // parent of its code label. The other three timers show a code only.
    Legende(txtTA[0]->parentWidget(), QStringLiteral(" C ="), 4740, 480, 500);
    txtTA[1] = Affichage(txtTA[0]->parentWidget(), 5280, 480, 600);
    connect(txtt1, &ZoneNumerique::perteFocus, this, [this] { txtt1_LostFocus(); });
    connect(txtt2, &ZoneNumerique::perteFocus, this, [this] { txtt2_LostFocus(); });
    connect(txtt3, &ZoneNumerique::perteFocus, this, [this] { txtt3_LostFocus(); });
    connect(txtt4, &ZoneNumerique::perteFocus, this, [this] { txtt4_LostFocus(); });
}

// ---- events of the form ----

void frmPD3A::Form_Load()
{
    FeuilleReglages::Form_Load();
    titreMessage = QStringLiteral("MORVELINE") + QStringLiteral(" : Attention");
    iconeMessage = 3;
}

// ---- the page chain ----

void frmPD3A::CalculerOnglet(int16_t onglet)
{
    // Starts the chain at the page asked for: 0 recomputes everything, 2 only the timers and the
    // checks, 3 the checks alone. Other values do nothing.
    Pieger(282, [&] {
        switch (onglet) {
        case 0: CalculerZones(); break;
        case 1: CalculerMiseEnRoute(); break;
        case 2: CalculerTemporisations(); break;
        case 3: DiagnostiquerReglages(); break;
        default: break;
        }
    });
}

void frmPD3A::CalculerZones()
{
    auto& r = reglagesPD3A;
    auto& z = r.reactancesZones;
    const bool reussi = Pieger(283, [&] {
        // The flags follow the VB convention, -1 for true and 0 for false. They are read from the
        // buttons at each run, so a variant held in the block is lost if the buttons were not
        // loaded from it first.
        r.modele6062 = chktype1->isChecked() ? -1 : 0;
        r.modele6562 = chktype2->isChecked() ? -1 : 0;
        r.protectionAntipompee = chkPompage->isChecked() ? -1 : 0;
        // Proposal only: the upstream reach is what the third zone has beyond the line, so Xprim3
        // = 50 and xLigne = 40 give 10. Without a proposal the HT reaches held are kept and
        // converted again, for instance for another model.
        if (reglerTout == -1) {
            z[1].desireeHT = Xprim1;
            z[2].desireeHT = Xprim2;
            z[3].desireeHT = Xprim3;
            z[4].desireeHT = Xprim3 - xLigne;
        }
        // The desired reaches are their boxes' values, their HT labels computed from those, before
        // the steps are chosen: a proposal and a reopening of what it saved land on the same step.
        std::array<double, 5> x{};
        for (int n = 1; n <= 4; ++n) {
            // The secondary value is the HT one divided by the impedance ratio: 10 ohm HT with a
            // ratio of 2.5 gives 4 ohm BT. CalculerZonesSaisies goes the other way and multiplies.
            z[n].desireeBT = vb::Diviser(z[n].desireeHT, rapportImpedance);
            AfficherReglageBTHT(zones[n].desiree, z[n].desireeBT, z[n].desireeHT, rapportImpedance);
            x[n] = z[n].desireeBT;
        }
        ConvertirZonesPD3A(x[1], x[2], x[3], x[4]);
        AfficherZones();
        // The conversion may have brought x within the steps of the model, so the desired BT
        // values are taken back from it and not from the figures computed above.
        for (int n = 1; n <= 4; ++n) z[n].desireeBT = x[n];
    });
    // Called outside the trap, so that an error of the start-up page is reported under that page's
    // own number and a failed zone computation stops the chain here.
    if (reussi) CalculerMiseEnRoute();
}

// Counterpart of CalculerZones for typed values: the boxes are the source, whatever reglerTout
// says, and the HT values are derived from them. It then joins the same chain at the start-up
// page.
void frmPD3A::CalculerZonesSaisies()
{
    auto& r = reglagesPD3A;
    auto& z = r.reactancesZones;
    const bool reussi = Pieger(287, [&] {
        r.modele6062 = chktype1->isChecked() ? -1 : 0;
        r.modele6562 = chktype2->isChecked() ? -1 : 0;
        // All four boxes are read before anything changes: a box holding no number leaves the zones.
        std::array<double, 5> x{0, LireNombre(txtX1_bt), LireNombre(txtX2_bt), LireNombre(txtx3_bt),
                                LireNombre(txtX4_bt)};
        for (int n = 1; n <= 4; ++n) {
            z[n].desireeBT = x[n];
            z[n].desireeHT = vb::Verifier(x[n] * rapportImpedance);
        }
        ConvertirZonesPD3A(x[1], x[2], x[3], x[4]);
        // A reach the conversion clamped is its box's value, its HT label computed from it.
        for (int n = 1; n <= 4; ++n) {
            z[n].desireeBT = x[n];
            AfficherReglageBTHT(zones[n].desiree, z[n].desireeBT, z[n].desireeHT, rapportImpedance);
        }
        AfficherZones();
    });
    if (reussi) CalculerMiseEnRoute();
}

void frmPD3A::AfficherZones()
{
    const auto& r = reglagesPD3A;
    for (int n = 1; n <= 4; ++n) AfficherPaire(zones[n], r.reactancesZones[n]);
    // For X1, K1 and M1 are the quotient and remainder of the step index by 12: index 29 shows K1
    // = 2 and M1 = 5.
    Montrer(txtk1, r.parametreK1, "#0");
    Montrer(txtm1, r.parametreM1, "#0");
    Montrer(txtk2, r.parametreK2, "#0");
    // Only the 6562 has an M2, its K2 being the quotient by 12 of the X2 step index. On the 6062
    // K2 is a position by itself and this label is not written.
    if (chktype2->isChecked()) Montrer(txtm2, r.parametreM2, "#0");
    Montrer(txtk3, r.parametreK3, "#0");
    Montrer(txtk4, r.parametreAmont, "#0");
}

void frmPD3A::CalculerMiseEnRoute()
{
    auto& r = reglagesPD3A;
    const bool reussi = Pieger(284, [&] {
        // The power-swing bands and the transit limits are worked out before ReglerResistancePD3A,
        // and here only for a proposal. When settings are merely reopened, the values held are
        // left alone.
        if (reglerTout == -1) {
            r.protectionAntipompee = chkPompage->isChecked() ? -1 : 0;
            DefinirBandesAntipompagePD3A();
            // The plant-substation links are not handled for the PD3A.
            if (typeLiaison == 1 || typeLiaison == 2) RefuserLiaisonCentralePoste(QStringLiteral("PD3A"));
            CalculerLimitesTransitPD3A(true);
        }
        ReglerResistancePD3A();
        // The desired Rd shown is its box's value, its HT label computed from it.
        AfficherReglageBTHT(txtRd_bt, r.resistanceDesireeBT, r.resistanceDesireeHT, rapportImpedance);
        AfficherResistance();
        // Needs both set values, so it comes after the zones and the resistance: 10 ohm over an X1
        // of 4 ohm gives 2.5. If the division fails, the trap returns false and the timers are not
        // computed.
        r.rapportRX = vb::Verifier(vb::Diviser(r.resistanceRegleeBT, r.reactancesZones[1].regleeBT));
        Montrer(txtrsurx, r.rapportRX, "#0.##");
    });
    if (reussi) CalculerTemporisations();
}

void frmPD3A::AfficherResistance()
{
    const auto& r = reglagesPD3A;
    AfficherValeur(txtRd_bt, r.resistanceDesireeBT);
    Montrer(txtrd_HT, r.resistanceDesireeHT, "0.00");
    Montrer(txtRd, r.positionRd, "#0");
    Montrer(txtrreg_BT, r.resistanceRegleeBT, "##0");
    Montrer(txtrreg_HT, r.resistanceRegleeHT, "#0");
}

void frmPD3A::CalculerTemporisations()
{
    auto& r = reglagesPD3A;
    const bool reussi = Pieger(285, [&] {
        // The start-up threshold in primary amperes, for display only: a 600 A transformer gives
        // 0.24 x 600 = 144.
        Montrer(txtir_ht, 0.24 * courantPrimaireTC, "###0");
        // The argument is true for a proposal, as for the earth coefficient below. Each setting is
        // adjusted first and shown afterwards, so the page displays the values retained.
        ReglerAnglePD3A(reglerTout == -1);
        AfficherValeur(txtteta, static_cast<double>(r.angleCaracteristique));
        Montrer(txtpos_teta, r.positionTeta, "0");
        ReglerCoefficientTerrePD3A(reglerTout == -1);
        Montrer(txtko_reg, r.koReglage, "0.0");
        Montrer(txtko1, r.positionKo1, "0");
        Montrer(txtko2, r.positionKo2, "#0");
        ReglerTemporisationsPD3A();
        AfficherTemporisations();
    });
    if (reussi) DiagnostiquerReglages();
}

// Shows all four timers from the block, never from the boxes, so it also serves to restore a box
// after a failed entry.
void frmPD3A::AfficherTemporisations()
{
    const auto& r = reglagesPD3A;
    AfficherValeur(txtt1, r.t1Desire);
    Montrer(txtTA[0], r.codeT1, "00");
    Montrer(txtTA[1], r.multiplicateurT1, "#0");
    AfficherValeur(txtt2, r.t2Desire);
    // The codes count steps of 10 ms for T2 and T3 and of 100 ms for T4, by integer division: 250
    // ms shows 25, and 1500 ms for T4 shows 15. T1 has its code and multiplier stored instead.
    Montrer(txtTB, r.t2Desire / 10, "00");
    AfficherValeur(txtt3, r.t3Desire);
    Montrer(txtTC, r.t3Desire / 10, "00");
    AfficherValeur(txtt4, r.t4Desire);
    Montrer(txtTD, r.t4Desire / 100, "00");
}

void frmPD3A::DiagnostiquerReglages()
{
    Pieger(286, [&] {
        // The checks come before the list of positions out of range, and both come last because
        // they judge the settings left by the earlier stages.
        DiagnostiquerReglagesPD3A();
        AfficherHorsPlage();
    });
}

void frmPD3A::AfficherHorsPlage()
{
    const QStringList hors = PositionsHorsPlagePD3A();
    // An empty list clears the label, so a warning disappears once the position is back in range.
    lblHorsPlage->setText(hors.isEmpty() ? QString()
                                         : QStringLiteral("Attention, position hors de la plage du relais : ") +
                                               hors.join(QStringLiteral(" ; ")));
}

// Loads the controls from the block, then starts the whole chain. The order matters: CalculerZones
// copies the model buttons and the power-swing box back into the block, and would otherwise
// replace the study's choices by the form's defaults.
void frmPD3A::ChargerReglages()
{
    auto& r = reglagesPD3A;
    // Each opening says once what its proposal gives.
    OublierAvertissementsPD3A();
    Pieger(291, [&] {
        // The controls show the settings without their click reactions: the chain below computes.
        if (reglerTout != -1) ChargerCase(chkPompage, r.protectionAntipompee != 0);
        if (reglerTout == -1) {
            // A proposal turns teleaction on and picks the mode by line length. With ligneLongue
            // at -1 the complement is 0, so acceleration is chosen; with 0 the complement is -1,
            // so blocking is. The complement works as a negation only for these two values.
            r.teleactionPresente = -1;
            r.teleactionAcceleration = ligneLongue;
            r.teleactionVerrouillage = static_cast<int16_t>(~ligneLongue);
        }
        ChargerCase(chkTeleaction, r.teleactionPresente == -1);
        ChargerOption(chkAcceleration, r.teleactionAcceleration != 0);
        ChargerOption(chkVerrouillage, r.teleactionVerrouillage != 0);
        chkAcceleration->setVisible(r.teleactionPresente != 0);
        chkVerrouillage->setVisible(r.teleactionPresente != 0);
        // The variant the study holds, the 6562 when it holds none.
        ChargerOption(chktype1, r.modele6062 != 0);
        ChargerOption(chktype2, r.modele6062 == 0);
    });
    // Outside the trap above, so the chain runs even when loading the options failed.
    CalculerZones();
}

// Sets again the title and icon given in Form_Load, before the page changes.
void frmPD3A::AvantChangementOnglet(int16_t)
{
    titreMessage = QStringLiteral("MORVELINE") + QStringLiteral(" : Attention");
    iconeMessage = 3;
}

double frmPD3A::EtendueVue()
{
    const auto& r = reglagesPD3A;
    double c = 1.2 * XRegleHT(3);
    // A zero load-transfer term leaves the start-up out of the scale rather than failing.
    plateforme::Essayer([&] {
        const double b = vb::Verifier(vb::Diviser(r.resistanceRegleeHT * 1.5 * 4, (4 - CRm) * coefficientReport));
        if (b > c) c = b;
    });
    if (1.2 * XRegleHT(4) > c) c = 1.2 * XRegleHT(4);
    return c;
}

// ---- option reactions ----

void frmPD3A::chktype_Click() { CalculerZones(); }

void frmPD3A::chkTeleaction_Click()
{
    auto& r = reglagesPD3A;
    // Unticking leaves the acceleration and blocking flags as they were, so ticking again finds
    // the former choice. Readers of those two flags must test teleactionPresente first.
    r.teleactionPresente = chkTeleaction->isChecked() ? -1 : 0;
    chkAcceleration->setVisible(r.teleactionPresente != 0);
    chkVerrouillage->setVisible(r.teleactionPresente != 0);
    CalculerZones();
}

void frmPD3A::chkAcceleration_Click()
{
    // Reached only for the button switched on, so both flags are written here to keep exactly one
    // of them set; the handler of the other button mirrors this.
    reglagesPD3A.teleactionAcceleration = -1;
    reglagesPD3A.teleactionVerrouillage = 0;
    CalculerZones();
}

void frmPD3A::chkVerrouillage_Click()
{
    reglagesPD3A.teleactionVerrouillage = -1;
    reglagesPD3A.teleactionAcceleration = 0;
    CalculerZones();
}

void frmPD3A::chkPompage_Click()
{
    auto& r = reglagesPD3A;
    const int16_t coche = chkPompage->isChecked() ? -1 : 0;
    // Nothing to do when the block already agrees with the box. Otherwise the bands and limits are
    // redone without running the chain.
    if (coche == r.protectionAntipompee) return;
    // Shown at the next computation of the start-up page.
    Pieger(284, [&] {
        r.protectionAntipompee = coche;
        DefinirBandesAntipompagePD3A();
        CalculerLimitesTransitPD3A(false);
    });
}

// ---- events of the boxes ----

void frmPD3A::txtX_LostFocus() { CalculerZonesSaisies(); }

void frmPD3A::txtRd_bt_LostFocus()
{
    auto& r = reglagesPD3A;
    const bool lu = Pieger(284, [&] {
        // Both values are computed before either is stored, so a failed reading or product leaves
        // the held pair consistent. An entry of 95 is held as 80.
        double rd = LireNombre(txtRd_bt);
        if (rd < 0) rd = 0;
        if (rd > 80) rd = 80;
        const double ht = vb::Verifier(rd * rapportImpedance);
        r.resistanceDesireeBT = rd;
        r.resistanceDesireeHT = ht;
        PositionnerResistancePD3A();
    });
    // A box holding no number shows the resistance held again.
    AfficherResistance();
    // The zones do not depend on Rd, so the chain resumes at the timers, and only if the entry was
    // read.
    if (lu) CalculerTemporisations();
}

void frmPD3A::txtt1_LostFocus()
{
    auto& r = reglagesPD3A;
    Pieger(285, [&] {
        // If the box cannot be read, the assignment does not take place and the display below,
        // outside the trap, puts the held T1 back. The other timer handlers work the same way.
        r.t1Desire = vb::CInt(LireNombre(txtt1));
        ReglerT1PD3A();
    });
    AfficherTemporisations();
}

void frmPD3A::txtt2_LostFocus()
{
    Pieger(285, [&] {
        reglagesPD3A.t2Desire = vb::CInt(LireNombre(txtt2));
        // Adjusts T2, T3 and T4 together, which is why all the timers are shown again after one of
        // them changes.
        ReglerT2T3T4PD3A();
    });
    AfficherTemporisations();
}

void frmPD3A::txtt3_LostFocus()
{
    Pieger(285, [&] {
        reglagesPD3A.t3Desire = vb::CInt(LireNombre(txtt3));
        ReglerT2T3T4PD3A();
    });
    AfficherTemporisations();
}

void frmPD3A::txtt4_LostFocus()
{
    Pieger(285, [&] {
        reglagesPD3A.t4Desire = vb::CInt(LireNombre(txtt4));
        ReglerT2T3T4PD3A();
    });
    AfficherTemporisations();
}

void frmPD3A::txtteta_LostFocus()
{
    auto& r = reglagesPD3A;
    Pieger(285, [&] {
        const float angle = vb::CSng(LireNombre(txtteta));
        // Takes the step at or below the angle: 73 gives 33 / 5 = 6.6, hence position 6, and the
        // angle held becomes 40 + 5 x 6 = 70. The ends 45 and 85 give positions 1 and 9.
        r.positionTeta = vb::CInt(vb::Int((angle - 40.0) / 5));
        r.angleCaracteristique = vb::CSng(5.0 * r.positionTeta + 40);
    });
    Montrer(txtpos_teta, r.positionTeta, "0");
    AfficherValeur(txtteta, static_cast<double>(r.angleCaracteristique));
    // The position has just changed, so the warning about positions out of range is renewed here;
    // the rest of the chain is not run.
    AfficherHorsPlage();
}
