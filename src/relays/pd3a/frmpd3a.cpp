#include "relays/pd3a/frmpd3a.h"
#include "data/etat.h"
#include "line/etat.h"
#include "plateforme/ecran.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"
#include "plot/caracteristique.h"
#include "plot/trace.h"
#include "relays/commun/onglets.h"
#include "relays/commun/valeurs.h"
#include "relays/pd3a/calculs_pd3a.h"
#include "relays/pd3a/etat.h"
#include "shell/etat.h"
#include "shell/frmmessage.h"
#include "shell/routines.h"
#include <QMouseEvent>
#include <QSignalBlocker>
#include <cmath>

using plateforme::FormaterNombre;
using plateforme::Pieger;
using plateforme::Placer;
using plateforme::ZoneNumerique;

namespace {

constexpr double LargeurFeuille = 9000;
constexpr double HauteurFeuille = 6960;

QLabel* Legende(QWidget* parent, const QString& texte, double gauche, double haut, double largeur,
                bool symbole = false)
{
    auto* l = new QLabel(parent);
    if (symbole) {
        l->setFont(plateforme::Police("Symbol", 8.25));
        l->setText(plateforme::TexteSymbole(texte));
    } else {
        l->setText(texte);
    }
    Placer(l, gauche, haut, largeur, 285);
    return l;
}

// A computed value: a sunken label, right-aligned.
QLabel* Valeur(QWidget* parent, double gauche, double haut, double largeur = 900)
{
    auto* l = new QLabel(parent);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Placer(l, gauche, haut - 30, largeur, 315);
    return l;
}

// The ohm sign and its side after a value.
void UniteOhm(QWidget* parent, double gauche, double haut, const QString& cote)
{
    Legende(parent, QStringLiteral("W"), gauche, haut, 200, true);
    Legende(parent, cote, gauche + 180, haut, 400);
}

ZoneNumerique* Zone(QWidget* parent, const QString& motif, double gauche, double haut, double largeur = 900)
{
    return CreerZoneNumerique(parent, motif, gauche, haut - 30, largeur, 315);
}

void Montrer(QLabel* l, double valeur, const char* motif) { l->setText(FormaterNombre(valeur, QLatin1String(motif))); }

} // namespace

frmPD3A::frmPD3A()
    : bandeOnglets(new plateforme::BandeOnglets(this)), Options(bandeOnglets->options),
      Onglet(bandeOnglets->Onglet), TitreOnglet(bandeOnglets->TitreOnglet)
{
    setFont(plateforme::Police("MS Sans Serif", 8.25));
    resize(plateforme::Pixels(LargeurFeuille), plateforme::Pixels(HauteurFeuille));
    apercuTouches = true;
    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Placer(Command1, 7560, 6360, 1200, 420);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    ConstruirePages();
    connect(bandeOnglets, &plateforme::BandeOnglets::clicOnglet, this,
            [this](int page) { ChangerOnglet(static_cast<int16_t>(page)); });
}

void frmPD3A::ConstruirePages()
{
    const QStringList titres{QStringLiteral("zones"), QStringLiteral("Mise en route"),
                             QStringLiteral("temporisa tions")};
    for (int i = 0; i < 3; ++i) bandeOnglets->Ajouter(titres[i], QString(), 120 + i * 1500, 120, 1500, 540);
    bandeOnglets->PlacerCadres(120, 660, 8760, 5580);

    // Page 0, zones.
    QWidget* p = Options[0];
    auto* fraType = new QGroupBox(QStringLiteral("Choix du modèle de protection"), p);
    Placer(fraType, 240, 240, 3600, 720);
    chktype1 = new QRadioButton(QStringLiteral("PD3A6062"), fraType);
    Placer(chktype1, 240, 320, 1500, 300);
    chktype2 = new QRadioButton(QStringLiteral("PD3A6562"), fraType);
    Placer(chktype2, 1860, 320, 1500, 300);
    chktype2->setChecked(true);

    const QStringList lignes{QStringLiteral("Réactance de première zone"), QStringLiteral("Réactance de deuxième zone"),
                             QStringLiteral("Réactance aval"), QStringLiteral("Réactance amont")};
    auto* fraDesirees = new QGroupBox(QStringLiteral("Désirées"), p);
    Placer(fraDesirees, 2760, 1080, 2940, 1980);
    auto* fraReglees = new QGroupBox(QStringLiteral("Réglées"), p);
    Placer(fraReglees, 5820, 1080, 2820, 1980);
    std::array<ZoneNumerique*, 4> desirees{};
    std::array<QLabel*, 4> desireesHT{}, regleesBT{}, regleesHT{};
    for (int n = 0; n < 4; ++n) {
        const double y = 360 + 400 * n;
        Legende(p, lignes[n], 240, 1080 + y, 2460);
        desirees[n] = Zone(fraDesirees, QStringLiteral("##0.00"), 120, y, 840);
        UniteOhm(fraDesirees, 980, y, QStringLiteral("BT"));
        desireesHT[n] = Valeur(fraDesirees, 1560, y, 840);
        UniteOhm(fraDesirees, 2420, y, QStringLiteral("HT"));
        regleesBT[n] = Valeur(fraReglees, 120, y, 840);
        UniteOhm(fraReglees, 980, y, QStringLiteral("BT"));
        regleesHT[n] = Valeur(fraReglees, 1500, y, 840);
        UniteOhm(fraReglees, 2360, y, QStringLiteral("HT"));
    }
    txtX1_bt = desirees[0], txtX2_bt = desirees[1], txtx3_bt = desirees[2], txtX4_bt = desirees[3];
    txtX1_HT = desireesHT[0], txtX2_HT = desireesHT[1], txtX3_HT = desireesHT[2], txtX4_HT = desireesHT[3];
    txtX1reg_BT = regleesBT[0], txtX2reg_BT = regleesBT[1], txtX3reg_BT = regleesBT[2], txtX4reg_BT = regleesBT[3];
    txtX1reg_HT = regleesHT[0], txtX2reg_HT = regleesHT[1], txtX3Reg_HT = regleesHT[2], txtX4reg_HT = regleesHT[3];

    auto* fraParametres = new QGroupBox(QStringLiteral("Paramètres de réglage de zones"), p);
    Placer(fraParametres, 240, 3180, 5460, 1380);
    auto parametre = [&](const QString& nom, double gauche, double haut) {
        Legende(fraParametres, nom, gauche, haut, 500);
        return Valeur(fraParametres, gauche + 520, haut, 600);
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
    txtrsurx = Valeur(fraRapport, 1620, 300, 840);
    auto* note = Legende(p, QStringLiteral("(les relations entre la réactannce X1 d'une part, K1 et m1 d'autre part, "
                                           "... sont données par les tableaux de la notice d'utilisation )"),
                         240, 4680, 8400);
    note->setWordWrap(true);
    Placer(note, 240, 4680, 8400, 480);
    for (auto* z : desirees) connect(z, &ZoneNumerique::perteFocus, this, [this] { txtX_LostFocus(); });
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
    txtRd_bt = Zone(fraDesiree, QStringLiteral("##0.00"), 640, 330, 840);
    UniteOhm(fraDesiree, 1500, 330, QStringLiteral("BT"));
    txtrd_HT = Valeur(fraDesiree, 2160, 330, 900);
    UniteOhm(fraDesiree, 3080, 330, QStringLiteral("HT"));
    auto* fraReglee = new QGroupBox(QStringLiteral("réglée"), p);
    Placer(fraReglee, 4380, 240, 4260, 1080);
    txtrreg_BT = Valeur(fraReglee, 120, 330, 840);
    UniteOhm(fraReglee, 980, 330, QStringLiteral("BT"));
    txtrreg_HT = Valeur(fraReglee, 1560, 330, 900);
    UniteOhm(fraReglee, 2480, 330, QStringLiteral("HT"));
    Legende(fraReglee, QStringLiteral("(résistance BT = r d * 5 / In secondaire )"), 120, 700, 4000);

    auto* fraMiseEnRoute = new QGroupBox(QStringLiteral("Paramètres de réglage de la mise en route"), p);
    Placer(fraMiseEnRoute, 240, 1440, 4020, 1740);
    auto position = [&](const QString& nom, double haut) {
        Legende(fraMiseEnRoute, nom, 120, haut, 2900);
        return Valeur(fraMiseEnRoute, 3060, haut, 720);
    };
    txtRd = position(QStringLiteral("Rd (entier de 1 à 11) ="), 360);
    txtko1 = position(QStringLiteral("Ko1 (entier de 0 à 9) ="), 700);
    txtko2 = position(QStringLiteral("Ko2 (10; 20; ou 30) ="), 1040);
    txtpos_teta = position(QStringLiteral("Position teta (entier de 1 à 9)"), 1380);

    auto* fraAngle = new QGroupBox(p);
    Placer(fraAngle, 4380, 1440, 4260, 1740);
    Legende(fraAngle, QStringLiteral("40 + 5 * position teta ="), 120, 240, 2400);
    Legende(fraAngle, QStringLiteral("q"), 1560, 560, 200, true);
    Legende(fraAngle, QStringLiteral("="), 1760, 560, 200);
    txtteta = Zone(fraAngle, QStringLiteral("00"), 2000, 560, 600);
    Legende(fraAngle, QStringLiteral("degrés"), 2660, 560, 800);
    Legende(fraAngle, QStringLiteral("seuil Ir = 0,24 * In ="), 120, 960, 2000);
    txtir_ht = Valeur(fraAngle, 2160, 960, 840);
    Legende(fraAngle, QStringLiteral("A  HT"), 3060, 960, 700);
    Legende(fraAngle, QStringLiteral("ko réglé = 0,1 * (Ko1 + Ko2) ="), 120, 1340, 2900);
    txtko_reg = Valeur(fraAngle, 3060, 1340, 720);

    chkPompage = new QCheckBox(QStringLiteral("Antipompage"), p);
    Placer(chkPompage, 240, 3360, 1800, 300);
    chkPompage->setChecked(true);
    chkTeleaction = new QCheckBox(QStringLiteral("Téléaction"), p);
    Placer(chkTeleaction, 2400, 3360, 1500, 300);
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
        temps[n] = Zone(cadre, QStringLiteral("###0"), 900, 480, 840);
        Legende(cadre, QStringLiteral("ms"), 1800, 480, 400);
        Legende(cadre, codes[n], 3000, 480, 800);
        codesTemps[n] = Valeur(cadre, 3840, 480, 600);
    }
    txtt1 = temps[0], txtt2 = temps[1], txtt3 = temps[2], txtt4 = temps[3];
    txtTA[0] = codesTemps[0], txtTB = codesTemps[1], txtTC = codesTemps[2], txtTD = codesTemps[3];
    Legende(txtTA[0]->parentWidget(), QStringLiteral(" C ="), 4740, 480, 500);
    txtTA[1] = Valeur(txtTA[0]->parentWidget(), 5280, 480, 600);
    connect(txtt1, &ZoneNumerique::perteFocus, this, [this] { txtt1_LostFocus(); });
    connect(txtt2, &ZoneNumerique::perteFocus, this, [this] { txtt2_LostFocus(); });
    connect(txtt3, &ZoneNumerique::perteFocus, this, [this] { txtt3_LostFocus(); });
    connect(txtt4, &ZoneNumerique::perteFocus, this, [this] { txtt4_LostFocus(); });
}

// ---- events of the form ----

void frmPD3A::Form_Load()
{
    Pieger(290, [&] {
        setWindowTitle(QStringLiteral("MORVELINE") + QStringLiteral(" [") + nomPoste + QStringLiteral("]"));
        CentrerFeuille(this);
        if (questionOuverte != -1) InitialiserFeuille();
        titreMessage = QStringLiteral("MORVELINE") + QStringLiteral(" : Attention");
        iconeMessage = 3;
    });
}

void frmPD3A::Form_Activate()
{
    Pieger(288, [&] {
        if (questionOuverte != -1) InitialiserFeuille();
        if (codeErreur != 0) Decharger();
    });
}

void frmPD3A::mousePressEvent(QMouseEvent* e)
{
    // Only a press on the form's own surface, not on one of its controls.
    if (!childAt(e->position().toPoint())) Form_MouseDown(e->modifiers());
    plateforme::Feuille::mousePressEvent(e);
}

void frmPD3A::Form_MouseDown(Qt::KeyboardModifiers modificateurs) { clicAvecAlt = ClicAvecAlt(modificateurs); }

void frmPD3A::Form_KeyPress(int& codeAscii)
{
    if (clicAvecAlt != -1) return;
    const int touche = codeAscii;
    Pieger(289, [&] {
        // The form has pages 0 to 2 only: any other letter does nothing.
        const int16_t page = OngletDeTouche(touche, QStringLiteral("AMZ"));
        if (page < 0) return;
        CalculerOnglet(ongletCourant);
        ChangerOnglet(page);
    });
}

// ---- the page chain ----

void frmPD3A::CalculerOnglet(int16_t onglet)
{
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
        r.modele6062 = chktype1->isChecked() ? -1 : 0;
        r.modele6562 = chktype2->isChecked() ? -1 : 0;
        r.protectionAntipompee = chkPompage->isChecked() ? -1 : 0;
        if (reglerTout == -1) {
            z[1][DesireeHT] = Xprim1;
            z[2][DesireeHT] = Xprim2;
            z[3][DesireeHT] = Xprim3;
            z[4][DesireeHT] = Xprim3 - xLigne;
        }
        std::array<double, 5> x{};
        for (int n = 1; n <= 4; ++n) x[n] = vb::Diviser(z[n][DesireeHT], rapportImpedance);
        for (int n = 1; n <= 4; ++n) z[n][DesireeBT] = x[n];
        ConvertirZonesPD3A(x[1], x[2], x[3], x[4]);
        AfficherZones();
        for (int n = 1; n <= 4; ++n) z[n][DesireeBT] = x[n];
    });
    if (reussi) CalculerMiseEnRoute();
}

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
            z[n][DesireeBT] = x[n];
            z[n][DesireeHT] = vb::Verifier(x[n] * rapportImpedance);
        }
        ConvertirZonesPD3A(x[1], x[2], x[3], x[4]);
        for (int n = 1; n <= 4; ++n) z[n][DesireeBT] = x[n];
        AfficherZones();
    });
    if (reussi) CalculerMiseEnRoute();
}

void frmPD3A::AfficherZones()
{
    const auto& r = reglagesPD3A;
    const auto& z = r.reactancesZones;
    const std::array<ZoneNumerique*, 5> boites{nullptr, txtX1_bt, txtX2_bt, txtx3_bt, txtX4_bt};
    const std::array<QLabel*, 5> ht{nullptr, txtX1_HT, txtX2_HT, txtX3_HT, txtX4_HT};
    const std::array<QLabel*, 5> regBT{nullptr, txtX1reg_BT, txtX2reg_BT, txtX3reg_BT, txtX4reg_BT};
    const std::array<QLabel*, 5> regHT{nullptr, txtX1reg_HT, txtX2reg_HT, txtX3Reg_HT, txtX4reg_HT};
    for (int n = 1; n <= 4; ++n) {
        AfficherValeur(boites[n], z[n][DesireeBT]);
        Montrer(ht[n], z[n][DesireeHT], "#0.00");
        Montrer(regBT[n], z[n][RegleeBT], "#0.00");
        Montrer(regHT[n], z[n][RegleeHT], "#0.00");
    }
    Montrer(txtk1, r.parametreK1, "#0");
    Montrer(txtm1, r.parametreM1, "#0");
    Montrer(txtk2, r.parametreK2, "#0");
    if (chktype2->isChecked()) Montrer(txtm2, r.parametreM2, "#0");
    Montrer(txtk3, r.parametreK3, "#0");
    Montrer(txtk4, r.parametreAmont, "#0");
}

void frmPD3A::CalculerMiseEnRoute()
{
    auto& r = reglagesPD3A;
    const bool reussi = Pieger(284, [&] {
        if (reglerTout == -1) {
            r.protectionAntipompee = chkPompage->isChecked() ? -1 : 0;
            DefinirBandesAntipompagePD3A();
            // The plant-substation links are not handled for the PD3A.
            if (typeLiaison == 1 || typeLiaison == 2) vb::Lever(20);
            CalculerLimitesTransitPD3A(true);
        }
        ReglerResistancePD3A();
        AfficherResistance();
        r.rapportRX = vb::Verifier(vb::Diviser(r.resistanceRegleeBT, r.reactancesZones[1][RegleeBT]));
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
        Montrer(txtir_ht, 0.24 * courantPrimaireTC, "###0");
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

void frmPD3A::AfficherTemporisations()
{
    const auto& r = reglagesPD3A;
    AfficherValeur(txtt1, r.t1Desire);
    Montrer(txtTA[0], r.codeT1, "00");
    Montrer(txtTA[1], r.multiplicateurT1, "#0");
    AfficherValeur(txtt2, r.t2Desire);
    Montrer(txtTB, r.t2Desire / 10, "00");
    AfficherValeur(txtt3, r.t3Desire);
    Montrer(txtTC, r.t3Desire / 10, "00");
    AfficherValeur(txtt4, r.t4Desire);
    Montrer(txtTD, r.t4Desire / 100, "00");
}

void frmPD3A::DiagnostiquerReglages()
{
    Pieger(286, [&] {
        DiagnostiquerReglagesPD3A();
        AfficherHorsPlage();
    });
}

void frmPD3A::AfficherHorsPlage()
{
    const QStringList hors = PositionsHorsPlagePD3A();
    lblHorsPlage->setText(hors.isEmpty() ? QString()
                                         : QStringLiteral("Attention, position hors de la plage du relais : ") +
                                               hors.join(QStringLiteral(" ; ")));
}

void frmPD3A::ChargerReglages()
{
    auto& r = reglagesPD3A;
    Pieger(291, [&] {
        // The controls show the settings without their click reactions: the chain below computes.
        const QSignalBlocker b1(chkPompage), b2(chkTeleaction), b3(chkAcceleration), b4(chkVerrouillage),
            b5(chktype1), b6(chktype2);
        if (reglerTout != -1) chkPompage->setChecked(r.protectionAntipompee != 0);
        if (reglerTout == -1) {
            r.teleactionPresente = -1;
            r.teleactionAcceleration = ligneLongue;
            r.teleactionVerrouillage = static_cast<int16_t>(~ligneLongue);
        }
        chkTeleaction->setChecked(r.teleactionPresente == -1);
        DefinirOption(chkAcceleration, r.teleactionAcceleration != 0);
        DefinirOption(chkVerrouillage, r.teleactionVerrouillage != 0);
        chkAcceleration->setVisible(r.teleactionPresente != 0);
        chkVerrouillage->setVisible(r.teleactionPresente != 0);
        // The variant the study holds, the 6562 when it holds none.
        DefinirOption(chktype1, r.modele6062 != 0);
        DefinirOption(chktype2, r.modele6062 == 0);
    });
    CalculerZones();
}

void frmPD3A::InitialiserFeuille()
{
    Pieger(292, [&] {
        ChargerReglages();
        // A failure of the opening stays reported to the caller: the page change below clears the
        // pending error once it has computed again.
        const int32_t erreur = codeErreur;
        if (modeSuperposition == 0 && erreur != 0) hide();
        ChangerOnglet(0);
        if (erreur != 0 && codeErreur == 0) codeErreur = erreur;
        if (modeSuperposition == 0 && codeErreur != 0) hide();
    });
}

void frmPD3A::ChangerOnglet(int16_t onglet)
{
    Pieger(293, [&] {
        if (codeErreur != -1) CalculerOnglet(ongletCourant);
        codeErreur = 0;
        titreMessage = QStringLiteral("MORVELINE") + QStringLiteral(" : Attention");
        iconeMessage = 3;
        if (typeLiaison == 1 || typeLiaison == 2) {
            texteMessage = QStringLiteral("Attention, le cas des liaisons centrale-poste n'est pas traite pour la PD3A.");
            // The form must not initialise again when the warning closes, or it would warn again.
            questionOuverte = -1;
            plateforme::AfficherModal<frmMessage>();
            questionOuverte = 0;
        }
        BasculerOnglet(*bandeOnglets, ongletCourant, onglet);
    });
}

// ---- OK ----

void frmPD3A::Command1_Click()
{
    CalculerOnglet(ongletCourant);
    if (reglerTout == -1) {
        const auto& r = reglagesPD3A;
        double c = 1.2 * XRegleHT(3);
        // A zero load-transfer term leaves the start-up out of the scale rather than failing.
        plateforme::Essayer([&] {
            const double b = vb::Verifier(
                vb::Diviser(r.resistanceRegleeHT * 1.5 * 4, (4 - CRm) * coefficientReport));
            if (b > c) c = b;
        });
        if (1.2 * XRegleHT(4) > c) c = 1.2 * XRegleHT(4);
        if (c > 1000) c = 1000;
        if (std::isfinite(c) && c > 0) DefinirVue(-c, c, 2 * c, -2 * c);
        RedessinerCaracteristique();
        donneesModifiees = -1;
    }
    hide();
}

// ---- option reactions ----

void frmPD3A::chktype_Click() { CalculerZones(); }

void frmPD3A::chkTeleaction_Click()
{
    auto& r = reglagesPD3A;
    r.teleactionPresente = chkTeleaction->isChecked() ? -1 : 0;
    chkAcceleration->setVisible(r.teleactionPresente != 0);
    chkVerrouillage->setVisible(r.teleactionPresente != 0);
    CalculerZones();
}

void frmPD3A::chkAcceleration_Click()
{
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
    if (lu) CalculerTemporisations();
}

void frmPD3A::txtt1_LostFocus()
{
    auto& r = reglagesPD3A;
    Pieger(285, [&] {
        r.t1Desire = vb::CInt(LireNombre(txtt1));
        ReglerT1PD3A();
    });
    AfficherTemporisations();
}

void frmPD3A::txtt2_LostFocus()
{
    Pieger(285, [&] {
        reglagesPD3A.t2Desire = vb::CInt(LireNombre(txtt2));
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
        r.positionTeta = vb::CInt(vb::Int((angle - 40.0) / 5));
        r.angleCaracteristique = vb::CSng(5.0 * r.positionTeta + 40);
    });
    Montrer(txtpos_teta, r.positionTeta, "0");
    AfficherValeur(txtteta, static_cast<double>(r.angleCaracteristique));
    AfficherHorsPlage();
}
