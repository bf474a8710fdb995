/*
 * Builds the five-page settings form of the PXLC and keeps its boxes and labels in step with
 * `reglagesPXLC`. Loading, or a change of page, enters a chain of methods that runs from the zones
 * through the other settings, the reaches, the checks, the teleaction and the timers to the PSEL
 * 3002. Steps of the chain write desired values into boxes and a later step reads them back, so
 * the figure shown is the one used afterwards. Leaving a box takes a shorter way: the typed value
 * goes to its Saisir function and the labels near it are refreshed, except that delta restarts the
 * chain and the PSEL boxes recompute their page.
 */
#include "relays/pxlc/frmpxlc.h"
#include "saisie/bornage.h"
#include "etude/etat_ligne.h"
#include "plateforme/ecran.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"
#include "plot/trace.h"
#include "relays/commun/lignes.h"
#include "relays/commun/valeurs.h"
#include "relays/pxlc/calculs_pxlc.h"
#include "relays/pxlc/etat.h"
#include "etude/etat.h"
#include "dialogues/routines.h"

using plateforme::FormaterNombre;
using plateforme::Pieger;
using plateforme::Placer;
using plateforme::ZoneNumerique;

namespace {

constexpr double LargeurFeuille = 9960;
constexpr double HauteurFeuille = 7800;
const QString MotifOhm = QStringLiteral("#0.0#");

// Error numbers and reactions handed to the base form. An error during initialisation or
// activation hides the form. The numbers are separate from those given to Pieger further down,
// which lets a reported number point to one stage.
ParametresFeuille ParametresPXLC()
{
    ParametresFeuille p;
    p.erreurChargement = 223;
    p.erreurActivation = 221;
    p.erreurInitialisation = 225;
    p.erreurChangement = 226;
    p.apresErreurInitialisation = ApresErreur::Cacher;
    p.apresErreurActivation = ApresErreur::Cacher;
    p.modeleSansCentralePoste = QStringLiteral("PXLC");
    p.texteQuestionOnglet =
        QStringLiteral("Attention, en mode ") + QChar('"') + QStringLiteral("Retour") + QChar('"') +
        QStringLiteral("\r\n") +
        QStringLiteral("la selection d'un onglet plus a gauche provoquera le recalcul de tous les tableaux de droite.");
    return p;
}

// The frame is created with a parent, so Qt deletes it along with the page that holds it; nothing
// here has to free it.
QGroupBox* Cadre(QWidget* parent, const QString& titre, double gauche, double haut, double largeur, double hauteur)
{
    auto* c = new QGroupBox(titre, parent);
    Placer(c, gauche, haut, largeur, hauteur);
    return c;
}

// For the result labels, which are output: the calculations take their input from the numeric
// boxes and do not read these texts back.
void Montrer(QLabel* l, double valeur, const QString& motif) { l->setText(FormaterNombre(valeur, motif)); }

// The plain decimal text, a blank before a number that is not negative.
QString TexteDecimal(double v) { return (v < 0 ? QString() : QStringLiteral(" ")) + QString::number(v); }

// "W BT" or "W HT" after a value.
void Ohm(QWidget* c, const QString& cote, double gauche, double haut) { UniteOhm(c, cote, gauche, haut, 400); }

} // namespace

// Creates the widgets without computing anything. The study's values and the ranges that depend on
// its secondary current arrive later, in ChargerReglages.
frmPXLC::frmPXLC() : FeuilleReglages(ParametresPXLC())
{
    resize(plateforme::Pixels(LargeurFeuille), plateforme::Pixels(HauteurFeuille));
    lblModele = new QLabel(QStringLiteral("PXLC"), this);
    lblModele->setFont(plateforme::Police("Arial", 12, true));
    Placer(lblModele, 240, 100, 1500, 400);
    lblFabricant = new QLabel(QStringLiteral("VDN"), this);
    lblFabricant->setFont(plateforme::Police("Arial", 9.75, true));
    Placer(lblFabricant, 1800, 160, 900, 300);
    erreur = new QLabel(this);
    erreur->setStyleSheet(QStringLiteral("color: red"));
    Placer(erreur, 240, 7200, 7800, 300);
    // Stays hidden until CalculerTeleaction decides, from the result of ReglerTeleactionPXLC,
    // whether the first-stage warning applies.
    erreur->setVisible(false);
    PlacerBoutonOK(QStringLiteral("&OK"), 8520, 7140, 1200, 420);
    ConstruirePages();
}

void frmPXLC::ConstruirePages()
{
    const QStringList titres{QStringLiteral("&Zones"), QStringLiteral("&Autres  réglages"), QStringLiteral("Té&léaction"),
                             QStringLiteral("&Tempori  sations"), QStringLiteral("&PSEL  3002")};
    const QStringList cadres{QStringLiteral("Réglage des zones"), QStringLiteral("Autres réglages"),
                             QStringLiteral("Téléprotection"), QStringLiteral("Temporisations"),
                             QStringLiteral("PSEL 3002")};
    // The order of these two lists is also the page number used by `options[]` below and by the
    // switch in CalculerOnglet; moving a page means changing the three together.
    for (int i = 0; i < 5; ++i) bandeOnglets->Ajouter(titres[i], cadres[i], 240 + i * 1560, 600, 1560, 540);
    bandeOnglets->PlacerCadres(120, 1140, 9720, 5880);

    // A reach: desired box and its HT, set BT and HT, on two lines of a frame.
    auto reactance = [&](QWidget* c, const QString& x, double haut, ZoneNumerique*& boite, QLabel*& desireeHT,
                         QLabel*& regleeBT, QLabel*& regleeHT) {
        // The widget pointers are passed by reference, so this helper fills the form's own
        // members. It leaves the focus signal to be connected once the boxes exist.
        Legende(c, x + QStringLiteral(" désiré ="), 120, haut, 1400);
        boite = ZoneValeur(c, QStringLiteral("##0.00"), 1560, haut);
        // A provisional range: strictly positive, with no upper limit tied to the relay.
        // ChargerReglages replaces it when the secondary current is known.
        DefinirDomaine(boite, x + QStringLiteral(" désiré"), ligne::domaine::Positif);
        Ohm(c, QStringLiteral("BT"), 2520, haut);
        desireeHT = Affichage(c, 3000, haut, 900);
        Ohm(c, QStringLiteral("HT"), 3960, haut);
        Legende(c, x + QStringLiteral(" réglé ="), 120, haut + 400, 1400);
        regleeBT = Affichage(c, 1560, haut + 400, 900);
        Ohm(c, QStringLiteral("BT"), 2520, haut + 400);
        regleeHT = Affichage(c, 3000, haut + 400, 900);
        Ohm(c, QStringLiteral("HT"), 3960, haut + 400);
    };

    // Page 0, zones.
    QWidget* p = options[0];
    QGroupBox* c = Cadre(p, QStringLiteral("Mise en route aval (X4)"), 120, 240, 9480, 1000);
    reactance(c, QStringLiteral("X4"), 260, txtX4_bt, txtX4_HT, txtX4reg_BT, txtX4Reg_HT);
    Legende(c, QStringLiteral("N4 ="), 5000, 660, 700);
    txtN4 = Affichage(c, 5700, 660, 600);
    Legende(c, QStringLiteral("2 roues codeuses réglables de 3 à 99"), 6400, 660, 3000);
    c = Cadre(p, QStringLiteral("Mise en route amont (X5 = k5 * X4)"), 120, 1320, 9480, 1400);
    // k5 is typed and shown as a value, while the K5 label beside it shows the code of the switch,
    // `codeK5`.
    Legende(c, QStringLiteral("k5 ="), 120, 260, 1400);
    txtpk5 = ZoneValeur(c, QStringLiteral("0.###"), 1560, 260);
    DefinirDomaine(txtpk5, QStringLiteral("k5"), ligne::domaine::PositifOuNul); // 0 is raised to 1/8
    Legende(c, QStringLiteral("K5 ="), 3000, 260, 700);
    txtk5 = Affichage(c, 3600, 260, 500);
    Legende(c, QStringLiteral("Valeurs: 1 , 1/2 , 1/4 , 1/8"), 4300, 260, 4000);
    Legende(c, QStringLiteral("X5 désiré ="), 120, 660, 1400);
    txtX5_bT = Affichage(c, 1560, 660, 900);
    Ohm(c, QStringLiteral("BT"), 2520, 660);
    txtX5_HT = Affichage(c, 3000, 660, 900);
    Ohm(c, QStringLiteral("HT"), 3960, 660);
    Legende(c, QStringLiteral("X5 réglé ="), 120, 1060, 1400);
    txtX5reg_BT = Affichage(c, 1560, 1060, 900);
    Ohm(c, QStringLiteral("BT"), 2520, 1060);
    txtX5Reg_HT = Affichage(c, 3000, 1060, 900);
    Ohm(c, QStringLiteral("HT"), 3960, 1060);
    auto zone = [&](const QString& titre, const QString& x, double haut, ZoneNumerique*& boite, QLabel*& ht,
                    QLabel*& regBT, QLabel*& regHT, QLabel*& a, QLabel*& pa, QLabel*& n, const QString& nom) {
        // Shared by X1 and X2, whose frames differ in their texts and in the members they fill.
        // `nom` is the digit appended to a, Pa and N, and `x` the full name of the reach.
        QGroupBox* z = Cadre(p, titre, 120, haut, 9480, 1400);
        reactance(z, x, 260, boite, ht, regBT, regHT);
        Legende(z, QStringLiteral("a%1 =").arg(nom), 5000, 260, 700);
        a = Affichage(z, 5700, 260, 600);
        Legende(z, QStringLiteral("Pa%1 =").arg(nom), 6500, 260, 700);
        pa = Affichage(z, 7200, 260, 500);
        Legende(z, QStringLiteral("N%1 =").arg(nom), 5000, 660, 700);
        n = Affichage(z, 5700, 660, 600);
        Legende(z, QStringLiteral("2 roues codeuses réglables de 0 à 99"), 6400, 660, 3000);
        // The two-argument arg replaces %1 by the reach and both %2 by the zone digit in one pass.
        // As an example of the rule shown, a = 25, N = 9 and 5 A give 20 * 25 / (10 * 5) = 10 ohm
        // BT.
        Legende(z, QStringLiteral("%1 réglé = 20 * a%2 / ((N%2+1) * I secondaire)").arg(x, nom), 120, 1060, 6000);
    };
    zone(QStringLiteral("Première zone (X1)"), QStringLiteral("X1"), 2800, txtX1_bt, txtX1_HT, txtX1reg_BT, txtX1Reg_HT,
         txta1, txtPA1, txtN1, QStringLiteral("1"));
    zone(QStringLiteral("Deuxième zone (X2)"), QStringLiteral("X2"), 4280, txtX2_bt, txtX2_HT, txtX2reg_BT, txtX2Reg_HT,
         txta2, txtPA2, txtN2, QStringLiteral("2"));
    // The handlers run when a box loses the focus, not at each key, so a half-typed number is not
    // turned into wheel positions.
    connect(txtX4_bt, &ZoneNumerique::perteFocus, this, [this] { txtX4_bt_LostFocus(); });
    connect(txtpk5, &ZoneNumerique::perteFocus, this, [this] { txtpk5_LostFocus(); });
    connect(txtX1_bt, &ZoneNumerique::perteFocus, this, [this] { txtX_bt_LostFocus(1); });
    connect(txtX2_bt, &ZoneNumerique::perteFocus, this, [this] { txtX_bt_LostFocus(2); });

    // Page 1, other settings.
    p = options[1];
    auto parametre = [&](const QString& titre, double gauche, double haut, const QString& libelle, const QString& motif,
                         ZoneNumerique*& boite, const QString& nomPosition, QLabel*& position, QLabel*& regle,
                         const QString& unite, const ligne::Limites& domaine) {
        QGroupBox* g = Cadre(p, titre, gauche, haut, 4680, 1500);
        Legende(g, libelle, 120, 300, 1800);
        boite = ZoneValeur(g, motif, 2000, 300);
        // chopped(2) takes off the final " =", so "ir désiré =" names the box "ir désiré" in the
        // messages about its range. A label passed here must end with these two characters.
        DefinirDomaine(boite, libelle.chopped(2), domaine);
        // An empty unit, as for ko, which is a plain ratio, leaves out both unit labels.
        if (!unite.isEmpty()) Legende(g, unite, 2960, 300, 400);
        Legende(g, nomPosition + QStringLiteral(" ="), 120, 700, 900);
        position = Affichage(g, 1000, 700, 500);
        Legende(g, QStringLiteral("sur roue codeuse à 16 positions."), 1600, 700, 3000);
        Legende(g, QStringLiteral("Soit réglé ="), 120, 1060, 1800);
        regle = Affichage(g, 2000, 1060, 900);
        if (!unite.isEmpty()) Legende(g, unite, 2960, 1060, 400);
    };
    // The proposal is 0.2 x In: the box keeps its tenths. Above 3 In the wheel stays at its last
    // position.
    parametre(QStringLiteral("Seuil de courant résiduel"), 120, 240, QStringLiteral("ir désiré ="),
              QStringLiteral("#0.0#"), txtir, QStringLiteral("Pir"), txtPir, txtir_regle, QStringLiteral("A"),
              ligne::domaine::SeuilRoue);
    parametre(QStringLiteral("Coefficient de terre"), 4920, 240, QStringLiteral("ko désiré ="), QStringLiteral("0.000"),
              txtko, QStringLiteral("Pko"), txtPko, txtko_regle, QString(), ligne::domaine::FacteurTerreDesire);
    parametre(QStringLiteral("Argument de la ligne"), 120, 1860, QStringLiteral("teta désiré ="), QStringLiteral("00"),
              txtteta, QStringLiteral("Pteta"), txtPTETA, txtTETA_regle, QStringLiteral("°"), ligne::domaine::Angle);
    c = Cadre(p, QStringLiteral("Antipompage"), 4920, 1860, 4680, 2400);
    Legende(c, QStringLiteral("D"), 120, 300, 200, true);
    Legende(c, QStringLiteral("="), 330, 300, 300);
    txtdelta = ZoneValeur(c, QStringLiteral("0.0"), 2000, 300);
    DefinirDomaine(txtdelta, QStringLiteral("Δ"), ligne::domaine::PositifOuNul);
    // The range accepts larger numbers, and this rule then brings them to 1, the highest delta the
    // relay offers. The choice among 0, 0.1, 0.2, 0.4 and 1 is made later, by the calculation.
    saisie::DefinirBornage(txtdelta, saisie::RameneEntre(0, 1));
    Legende(c, QStringLiteral(" (0;  0,1;  0,2; 0,4 ; 1)  "), 2960, 300, 1700);
    Legende(c, QStringLiteral("Largeur bande ="), 120, 800, 1500);
    txtlargeBT = Affichage(c, 1600, 800, 800);
    Ohm(c, QStringLiteral("BT"), 2420, 800);
    txtlargeHT = Affichage(c, 2900, 800, 800);
    Ohm(c, QStringLiteral("HT"), 3720, 800);
    Command2 = new QPushButton(c);
    Placer(Command2, 120, 1400, 360, 360);
    Legende(c, QStringLiteral("recalcul de la caractéristique en fonction de delta"), 600, 1440, 4000);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(txtir, &ZoneNumerique::perteFocus, this, [this] { txtir_LostFocus(); });
    connect(txtko, &ZoneNumerique::perteFocus, this, [this] { txtko_LostFocus(); });
    connect(txtteta, &ZoneNumerique::perteFocus, this, [this] { txtteta_LostFocus(); });
    connect(txtdelta, &ZoneNumerique::perteFocus, this, [this] { txtdelta_LostFocus(); });

    // Page 2, teleaction.
    p = options[2];
    chkTeleaction = new QCheckBox(QStringLiteral("Téléaction"), p);
    Placer(chkTeleaction, 240, 400, 3500, 300);
    // The frame groups the two radio buttons, so Qt makes them exclusive between themselves, apart
    // from the buttons of the PSEL page.
    frmTeleaction = Cadre(p, QString(), 240, 900, 6000, 2400);
    chkVerrouillage = new QRadioButton(QStringLiteral("Verrouillage"), frmTeleaction);
    Placer(chkVerrouillage, 240, 300, 3000, 300);
    chkAcceleration = new QRadioButton(QStringLiteral("Accélération"), frmTeleaction);
    Placer(chkAcceleration, 240, 700, 3000, 300);
    QGroupBox* qld = Cadre(frmTeleaction, QStringLiteral("Carte QLD"), 240, 1200, 5400, 900);
    Legende(qld, QStringLiteral("S6 doit être en position "), 240, 400, 2600);
    txtQLDS6 = Affichage(qld, 2900, 400, 500);
    frmTeleaction->setVisible(false);
    connect(chkTeleaction, &QCheckBox::toggled, this, [this] { chkTeleaction_Click(); });
    // `toggled` fires for the button released as well as for the one chosen. Without this test the
    // released button would also write its own value into the settings and run the chain a second
    // time.
    connect(chkAcceleration, &QRadioButton::toggled, this, [this](bool choisi) {
        if (choisi) chkAcceleration_Click();
    });
    connect(chkVerrouillage, &QRadioButton::toggled, this, [this](bool choisi) {
        if (choisi) chkVerrouillage_Click();
    });

    // Page 3, timers.
    p = options[3];
    // The empty first text keeps the index equal to the timer number, as in the settings' arrays,
    // which also start at 1.
    const QStringList tempos{QString(), QStringLiteral("Temporisation de premier stade"),
                             QStringLiteral("Temporisation de deuxième stade"),
                             QStringLiteral("Temporisation de mise en route aval"),
                             QStringLiteral("Temporisation de mise en route amont")};
    for (int t = 1; t <= 4; ++t) {
        c = Cadre(p, tempos[t], 120, 240 + (t - 1) * 1300, 9480, 1200);
        Legende(c, QStringLiteral("T%1 désiré =").arg(t), 120, 330, 1300);
        txttdes[t] = ZoneValeur(c, QStringLiteral("###0"), 1440, 330);
        // 0 is instantaneous; no Integer holds more than 32767.
        DefinirDomaine(txttdes[t], tempos[t], ligne::domaine::PositifOuNulJusqua(ligne::domaine::maxEntier));
        // Brought within the wheels' range: T1 up to 495 ms, the others up to 9900.
        saisie::DefinirBornage(txttdes[t], saisie::RameneEntre(0, t == 1 ? 495 : 9900));
        Legende(c, QStringLiteral("ms"), 2400, 330, 400);
        Legende(c, QStringLiteral("Positions des deux roues codeuses"), 2900, 330, 2800);
        txtPT[t] = Affichage(c, 5600, 330, 500);
        Legende(c, QStringLiteral("T%1 réglé = ").arg(t), 6300, 330, 1100);
        txtTReg[t] = Affichage(c, 7300, 330, 700);
        Legende(c, QStringLiteral("ms"), 8060, 330, 400);
        // T2 has one more label because its switch S6 selects the step of its wheels: position 1
        // for 10 ms, position 2 for 100 ms.
        if (t == 2) {
            Legende(c, QStringLiteral("Position de S6"), 2900, 720, 2800);
            txtS6 = Affichage(c, 5600, 720, 500);
        }
        // `t` is captured by value: the loop variable no longer exists when the signal arrives.
        connect(txttdes[t], &ZoneNumerique::perteFocus, this, [this, t] { txttdes_LostFocus(t); });
    }

    // Page 4, PSEL 3002. Each frame: the desired value, then the set one under it, each BT and HT
    // value followed by its unit.
    p = options[4];
    // X1, X2 and R above the last position of their wheel are set there (51,2 ohm, 16 ohm, 32 ohm),
    // as the proposal is; a position beyond what an Integer counts is no setting.
    constexpr ligne::Limites RoueAuDernierCran = ligne::domaine::PositifJusqua(ligne::domaine::maxEntier);
    auto psel = [&](const QString& titre, double gauche, double haut, const QString& motif, ZoneNumerique*& boite,
                    const QString& formule, const QString& roue, const ligne::Limites& domaine) {
        // Builds what the five PSEL frames have in common and returns the frame, to which the
        // caller adds the labels for its own set value and wheels.
        QGroupBox* g = Cadre(p, titre, gauche, haut, 4680, 1560);
        Legende(g, QStringLiteral("Valeur désirée"), 120, 260, 1400);
        boite = ZoneValeur(g, motif, 2000, 260);
        DefinirDomaine(boite, titre, domaine);
        Legende(g, formule, 120, 640, 2300);
        Legende(g, roue, 120, 1020, 3000);
        // The five boxes share one handler, which recognises its box by the pointer. The pointer
        // is copied into the lambda here, so this line has to come after ZoneValeur has created
        // the box.
        connect(boite, &ZoneNumerique::perteFocus, this, [this, boite] { txtpsel_LostFocus(boite); });
        return g;
    };
    // A reach in ohms: desired HT beside the box, set BT and HT on the next line, each with its unit.
    auto ohms = [&](QGroupBox* g, QLabel*& desireeHT, QLabel*& regleeBT, QLabel*& regleeHT) {
        Ohm(g, QStringLiteral("BT"), 2920, 260);
        desireeHT = Affichage(g, 3400, 260, 570);
        Ohm(g, QStringLiteral("HT"), 4040, 260);
        regleeBT = Affichage(g, 2400, 640, 450);
        Ohm(g, QStringLiteral("BT"), 2920, 640);
        regleeHT = Affichage(g, 3400, 640, 570);
        Ohm(g, QStringLiteral("HT"), 4040, 640);
    };
    // Two wheels multiply each other: rc1 = 4 and rc2 = 10 set 0.4 * 4 * 10 = 16 ohm, and the last
    // positions, 8 and 16, set 51.2 ohm. This is why the frame gets a second wheel line.
    c = psel(QStringLiteral("Portée aval X1"), 120, 240, QStringLiteral("##0.00"), txtpselxavaldesbt,
             QStringLiteral("Valeur réglée (rc1 *rc2 *0,4)"), QStringLiteral("Roue codeuse n° 1 (de 1 à 8)"),
             RoueAuDernierCran);
    saisie::DefinirBornage(txtpselxavaldesbt, saisie::DernierCranAu(PorteeAvalMaxPSEL));
    ohms(c, pselxavaldesht, txtpselxavalregbt, pselxavalreght);
    txtPselrc1 = Affichage(c, 3200, 1020, 400);
    Legende(c, QStringLiteral("Roue codeuse n° 2 (de 1 à 16)"), 120, 1260, 3000);
    txtpselrc2 = Affichage(c, 3200, 1260, 400);
    c = psel(QStringLiteral("Portée amont X2"), 4920, 240, QStringLiteral("##0.00"), txtpselxamontdesbt,
             QStringLiteral("Valeur réglée  (rc3 * 1)"), QStringLiteral("Roue codeuse n° 3 (de 1 à 16)"),
             RoueAuDernierCran);
    saisie::DefinirBornage(txtpselxamontdesbt, saisie::DernierCranAu(16));
    ohms(c, pselxamontdesht, txtpselxamontregbt, pselxamontreght);
    pselrc3 = Affichage(c, 3200, 1020, 400);
    c = psel(QStringLiteral("Résistance R"), 120, 1800, QStringLiteral("##0.00"), txtpselrdesbt,
             QStringLiteral("Valeur réglée (rc4 * 2)"), QStringLiteral("Roue codeuse n° 4 (de 1 à 16)"),
             RoueAuDernierCran);
    saisie::DefinirBornage(txtpselrdesbt, saisie::DernierCranAu(32));
    ohms(c, txtpselrdesht, txtpselrregbt, txtpselrreght);
    txtpselrc4 = Affichage(c, 3200, 1020, 400);
    // Positions 1 to 16 give set angles from 46 to 76 degrees in steps of 2.
    c = psel(QStringLiteral("Angle Teta"), 4920, 1800, QStringLiteral("00"), txtpseltetades,
             QStringLiteral("Valeur réglée (44 + 2 * rc5)"), QStringLiteral("Roue codeuse n° 5 (de 1 à 16)"),
             ligne::domaine::Angle);
    txtpseltetareg = Affichage(c, 2400, 640, 450);
    txtpselrc5 = Affichage(c, 3200, 1020, 400);
    // The two wheels count from 0 to 99, so the set delay goes from 0 to 1980 ms. Unlike X1, X2
    // and R, this box is given no rule that brings it to the last position; a delay beyond the
    // wheels is the subject of check 88.
    c = psel(QStringLiteral("Temporisation"), 120, 3420, QStringLiteral("###0"), txtpseltempodes,
             // The "ms" that begins this range's text is the set delay's unit, shown beside it.
             QStringLiteral("Valeur réglée (20 * rc6)"), QStringLiteral("Roues codeuses n° 6 (de 0 à 99)"),
             ligne::domaine::PositifOuNulJusqua(ligne::domaine::maxEntier));
    Legende(c, QStringLiteral("ms"), 2960, 260, 400);
    txtpseltemporeg = Affichage(c, 2400, 640, 450);
    Legende(c, QStringLiteral("ms"), 2960, 640, 400);
    pselrc6 = Affichage(c, 3200, 1020, 400);
    chkpsel[0] = new QRadioButton(QStringLiteral("Visualise le tracé de la  PSEL 3002 et imprime son réglage  "), p);
    Placer(chkpsel[0], 4920, 3620, 4680, 300);
    chkpsel[1] = new QRadioButton(QStringLiteral("Annulle"), p);
    chkpsel[1]->setLayoutDirection(Qt::RightToLeft);
    Placer(chkpsel[1], 4920, 4020, 1500, 300);
    // Ticked before the signals are connected, so building the page does not run chkpsel_Click,
    // which would compute on settings not yet loaded.
    chkpsel[0]->setChecked(true);
    for (int i = 0; i < 2; ++i)
        connect(chkpsel[i], &QRadioButton::toggled, this, [this, i](bool choisi) {
            if (choisi) chkpsel_Click(i);
        });
}

// ---- the page chain ----

void frmPXLC::CalculerOnglet(int16_t onglet)
{
    Pieger(213, [&] {
        // Entering at one page also recomputes the pages after it, because each step called here
        // leads on to the next. Pages 2 and 3 share an entry since ReglerTeleactionPXLC sets both
        // the QLD switch and the timers. Page 4 needs none: the PSEL is computed at the end of the
        // chain.
        switch (onglet) {
        case 0: CalculerZones(); break;
        case 1: CalculerAutresReglages(); break;
        case 2:
        case 3: CalculerTeleaction(); break;
        default: break;
        }
    });
}

// Fits the ranges of the boxes to the study, fills the settings and the options, then starts the
// chain. The ranges come first so that the values are written under the limits of this study.
// Without a positive secondary current the ranges given at construction remain.
void frmPXLC::ChargerReglages()
{
    // Beyond the widest reach the wheels set at this study's secondary current, no position exists.
    // X4 beyond it is set at the wheels' end (N4 = 3), as its proposal is, up to what an Integer
    // counts.
    if (courantSecondaireTC > 0) {
        // The limit falls as the secondary current rises: with a = 100 and N = 0 it is 20 * 100 /
        // 5 = 400 ohm BT at 5 A and 2000 ohm BT at 1 A.
        for (auto [boite, zone] : {std::pair{txtX1_bt, 1}, {txtX2_bt, 2}})
            DefinirDomaine(boite, saisie::NomDomaine(boite),
                           ligne::domaine::PositifJusqua(PorteeMaxZonePXLC(zone, courantSecondaireTC)));
        DefinirDomaine(txtX4_bt, saisie::NomDomaine(txtX4_bt), ligne::domaine::PositifJusqua(ligne::domaine::maxEntier));
        saisie::DefinirBornage(txtX4_bt, saisie::DernierCranAu(PorteeMaxZonePXLC(4, courantSecondaireTC)));
        // The residual current's wheel ends at 15 steps of 0,2 In.
        saisie::DefinirBornage(txtir, saisie::DernierCranAu(3 * courantSecondaireTC));
    }
    Pieger(224, [&] {
        auto& r = reglagesPXLC;
        // `reglerTout` separates the two ways in: non-zero replaces the settings by a proposal,
        // zero keeps the stored desired values and works out what is derived from them.
        if (reglerTout != 0) ProposerReglagesPXLC();
        // The stored settings keep no wheel: ir, ko and teta get theirs again as their boxes set them.
        else DeriverRouesParametresPXLC();
        // The box first receives the angle of the wheel; CalculerAutresReglages writes
        // `angleCaracteristique` into it later in the same load.
        AfficherValeur(txtteta, r.tetaRegle);
        ChargerCase(chkTeleaction, r.teleactionPresente == -1);
        frmTeleaction->setVisible(r.teleactionPresente == -1);
        // For the two values the flag is meant to hold, -1 and 0, exactly one of these tests
        // passes, so one button is chosen.
        if (r.teleactionAcceleration != 0) ChargerOption(chkAcceleration, true);
        if (r.teleactionAcceleration != -1) ChargerOption(chkVerrouillage, true);
        ChargerOption(chkpsel[r.pselTracee == -1 ? 0 : 1], true);
        // Comes after the options because the chain reads the widgets: CalculerTeleaction asks
        // chkTeleaction, and CalculerPSEL asks chkpsel[0].
        CalculerReglagesInitiaux();
    });
}

void frmPXLC::RecadrerVue() { AjusterEchelleInitiale(); }

// Entry to the whole chain, used at loading, after a change of delta and by the recalculation
// button. The X4 limits are computed before the zones because, in recalculate-all mode,
// ReglerZonesPXLC takes X4 from them. CalculerOnglet enters after this step and works with the
// limits already there.
void frmPXLC::CalculerReglagesInitiaux()
{
    Pieger(214, [&] {
        CalculerLimitesX4PXLC();
        CalculerZones();
    });
}

void frmPXLC::CalculerZones()
{
    // The call to the next step stands inside the trap, so an error earlier in the block keeps the
    // chain from going on with unfinished values. The following methods are built in the same way,
    // each with its own error number.
    Pieger(215, [&] {
        ReglerZonesPXLC();
        auto& r = reglagesPXLC;
        auto& z = r.reactancesZones;
        // The desired reaches shown are their boxes' values, their HT labels computed from those.
        const double ri = rapportImpedance;
        AfficherReglageBTHT(txtX4_bt, z[4].desireeBT, z[4].desireeHT, ri);
        AfficherReglageBTHT(txtX1_bt, z[1].desireeBT, z[1].desireeHT, ri);
        AfficherReglageBTHT(txtX2_bt, z[2].desireeBT, z[2].desireeHT, ri);
        AfficherReglage(txtpk5, r.coefficientK5);
        AfficherZones();
        CalculerAutresReglages();
    });
}

void frmPXLC::CalculerAutresReglages()
{
    Pieger(216, [&] {
        auto& r = reglagesPXLC;
        // Takes back the values CalculerZones has just shown. The X boxes keep two decimals, so a
        // reach of 12.346 shown as 12.35 is 12.35 from here on.
        r.reactancesZones[4].desireeBT = LireNombre(txtX4_bt);
        // The format of this box has three decimals, which 0.125, the smallest k5, needs to come
        // back unchanged.
        r.coefficientK5 = LireNombre(txtpk5);
        r.reactancesZones[1].desireeBT = LireNombre(txtX1_bt);
        r.reactancesZones[2].desireeBT = LireNombre(txtX2_bt);
        // The band's width is computed from delta as its box shows it.
        AfficherReglage(txtdelta, r.deltaAntipompage);
        ReglerAutresReglagesPXLC();
        AfficherReglage(txtir, r.irDesire);
        // Rounds ko to the nearest tenth, halves upwards: 0.67 gives Int(7.2) / 10 = 0.7.
        // CalculerAntipompage reads the box again, so the rounded figure becomes the working ko.
        AfficherValeur(txtko, vb::Int(10 * r.koReglage + 0.5) / 10);
        AfficherReglage(txtteta, r.angleCaracteristique);
        AfficherAutresReglages();
        CalculerAntipompage();
    });
}

void frmPXLC::CalculerAntipompage()
{
    Pieger(217, [&] {
        auto& r = reglagesPXLC;
        // ir, ko and delta are taken from their boxes before the reaches are computed. The angle
        // is not read again here; it enters through its own handler.
        r.irDesire = LireNombre(txtir);
        r.koReglage = LireNombre(txtko);
        r.deltaAntipompage = LireNombre(txtdelta);
        CalculerAntipompagePXLC();
        DiagnostiquerReglages();
    });
}

void frmPXLC::DiagnostiquerReglages()
{
    Pieger(218, [&] {
        // The checks come after CalculerAntipompagePXLC because they judge what it leaves, among
        // others the reaches and whether the far end of the line lies outside the single-phase
        // start-up.
        DiagnostiquerReglagesPXLC();
        CalculerTeleaction();
    });
}

void frmPXLC::CalculerTeleaction()
{
    Pieger(219, [&] {
        // The tick box itself is passed on, while the choice between blocking and acceleration is
        // taken from `teleactionAcceleration`, which its buttons must have set before.
        const bool cochee = chkTeleaction->isChecked();
        frmTeleaction->setVisible(cochee);
        const bool avertir = ReglerTeleactionPXLC(cochee);
        erreur->setText(QStringLiteral("En acceleration ou sans teleaction la temporisation de premier stade est toujours nulle"));
        // The text is the same at each call and the visibility carries the result, so a warning
        // disappears as soon as the condition no longer holds.
        erreur->setVisible(avertir);
        Montrer(txtQLDS6, reglagesPXLC.positionS6QLD, QStringLiteral("0"));
        const auto& r = reglagesPXLC;
        // Copied after ReglerTeleactionPXLC so that the boxes show the delays as that call leaves
        // them. The leading 0 lets the timer number serve as index.
        const int16_t desires[5] = {0, r.t1Desire, r.t2Desire, r.t3Desire, r.t4Desire};
        for (int n = 1; n <= 4; ++n) {
            AfficherValeur(txttdes[n], desires[n]);
            AfficherTemporisation(n);
        }
        CalculerTemporisations();
    });
}

void frmPXLC::CalculerTemporisations()
{
    Pieger(220, [&] {
        auto& r = reglagesPXLC;
        // The delays are whole milliseconds in 16-bit fields. The range of these boxes stops at
        // the largest Integer, which keeps the conversion within what the fields hold.
        r.t1Desire = vb::CInt(LireNombre(txttdes[1]));
        r.t2Desire = vb::CInt(LireNombre(txttdes[2]));
        r.t3Desire = vb::CInt(LireNombre(txttdes[3]));
        r.t4Desire = vb::CInt(LireNombre(txttdes[4]));
        CalculerPSEL();
    });
}

// Last step of the chain, also run by the PSEL boxes and by the option that shows its
// characteristic. It has no trap of its own: its three callers wrap it, under the same number 220,
// and a new caller has to do likewise.
void frmPXLC::CalculerPSEL()
{
    CalculerPSELPXLC(chkpsel[0]->isChecked());
    auto& r = reglagesPXLC;
    const double ri = rapportImpedance;
    // The desired values shown are their boxes' values, their HT labels computed from those.
    AfficherReglageBTHT(txtpselrdesbt, r.pselRDesireBT, r.pselRDesireHT, ri);
    AfficherReglage(txtpselxavaldesbt, r.pselXAvalDesireBT);
    AfficherReglage(txtpselxamontdesbt, r.pselXAmontDesireBT);
    AfficherReglage(txtpseltetades, r.pselTetaDesire);
    Montrer(txtpselrdesht, r.pselRDesireHT, MotifOhm);
    Montrer(txtpselrregbt, r.pselRRegleBT, QStringLiteral("#0"));
    Montrer(txtpselrreght, r.pselRRegleHT, QStringLiteral("#0.0"));
    Montrer(txtpselrc4, r.pselRc4, QStringLiteral("#0"));
    // The settings store no HT value for the desired X1 and X2, unlike R, so the label multiplies
    // the BT value by the impedance ratio, as the set values below do.
    Montrer(pselxavaldesht, r.pselXAvalDesireBT * ri, MotifOhm);
    Montrer(txtpselxavalregbt, r.pselXAvalRegleBT, QStringLiteral("#0.0"));
    Montrer(pselxavalreght, r.pselXAvalRegleBT * ri, MotifOhm);
    Montrer(txtPselrc1, r.pselRc1, QStringLiteral("0"));
    Montrer(txtpselrc2, r.pselRc2, QStringLiteral("#0"));
    Montrer(pselxamontdesht, r.pselXAmontDesireBT * ri, MotifOhm);
    Montrer(txtpselxamontregbt, r.pselXAmontRegleBT, QStringLiteral("#0"));
    Montrer(pselxamontreght, r.pselXAmontRegleBT * ri, MotifOhm);
    // Wheel 3 advances by 1 ohm per position, so its position and the set X2 are the same number
    // and the settings have no separate field for rc3.
    pselrc3->setText(TexteDecimal(r.pselXAmontRegleBT));
    Montrer(txtpseltetareg, r.pselTetaRegle, QStringLiteral("#0"));
    Montrer(txtpselrc5, r.pselRc5, QStringLiteral("#0"));
    AfficherValeur(txtpseltempodes, r.pselTempoDesire);
    txtpseltemporeg->setText(TexteDecimal(r.pselTempoRegle));
    pselrc6->setText(TexteDecimal(r.pselRc6));
}

// ---- what the pages show ----

void frmPXLC::AfficherZones()
{
    // Refreshes labels and leaves the boxes alone, so calling it does not disturb what the user
    // typed.
    const auto& r = reglagesPXLC;
    const auto& z4 = r.reactancesZones[4];
    Montrer(txtX4_HT, z4.desireeHT, MotifOhm);
    Montrer(txtX4reg_BT, z4.regleeBT, MotifOhm);
    Montrer(txtX4Reg_HT, z4.regleeHT, MotifOhm);
    Montrer(txtN4, r.valeursN[4], QStringLiteral("#0"));
    // X5 has its own method because a change of k5 refreshes it without touching the other zones.
    AfficherX5();
    AfficherZone(1);
    AfficherZone(2);
}

void frmPXLC::AfficherX5()
{
    const auto& r = reglagesPXLC;
    const auto& z5 = r.reactancesZones[5];
    Montrer(txtX5_bT, z5.desireeBT, MotifOhm);
    Montrer(txtX5_HT, z5.desireeHT, MotifOhm);
    Montrer(txtX5reg_BT, z5.regleeBT, MotifOhm);
    Montrer(txtX5Reg_HT, z5.regleeHT, MotifOhm);
    Montrer(txtk5, r.codeK5, QStringLiteral("0"));
}

void frmPXLC::AfficherZone(int zone)
{
    const auto& r = reglagesPXLC;
    const auto& z = r.reactancesZones[zone];
    // `zone` must be 1 or 2. The labels of zone 2 serve for whatever is not 1, while the values
    // come from the index given.
    const bool un = zone == 1;
    Montrer(un ? txtX1_HT : txtX2_HT, z.desireeHT, MotifOhm);
    Montrer(un ? txtX1reg_BT : txtX2reg_BT, z.regleeBT, MotifOhm);
    Montrer(un ? txtX1Reg_HT : txtX2Reg_HT, z.regleeHT, MotifOhm);
    Montrer(un ? txta1 : txta2, un ? r.facteurA1 : r.facteurA2, QStringLiteral("##0"));
    Montrer(un ? txtPA1 : txtPA2, un ? r.pa1 : r.pa2, QStringLiteral("0"));
    Montrer(un ? txtN1 : txtN2, r.valeursN[zone], QStringLiteral("#0"));
}

void frmPXLC::AfficherAutresReglages()
{
    const auto& r = reglagesPXLC;
    Montrer(txtPir, r.pir, QStringLiteral("#0"));
    Montrer(txtir_regle, r.irRegle, QStringLiteral("0.0"));
    Montrer(txtPko, r.pko, QStringLiteral("#0"));
    Montrer(txtko_regle, r.koRegleRoue, QStringLiteral("0.0"));
    Montrer(txtPTETA, r.pteta, QStringLiteral("#0"));
    Montrer(txtTETA_regle, r.tetaRegle, QStringLiteral("#0"));
    // The band widths come from `calculPXLC`, the form's own results, and not from the settings;
    // they are filled by ReglerAutresReglagesPXLC or by the handler of delta.
    Montrer(txtlargeBT, calculPXLC.largeurBandeBT, QStringLiteral("0.0#"));
    Montrer(txtlargeHT, calculPXLC.largeurBandeHT, QStringLiteral("0.0#"));
}

void frmPXLC::AfficherTemporisation(int n)
{
    const auto& r = reglagesPXLC;
    Montrer(txtPT[n], r.positionsT[n], QStringLiteral("00"));
    Montrer(txtTReg[n], r.tRegles[n], QStringLiteral("###0"));
    // S6 belongs to T2, and its label is created for that timer alone.
    if (n == 2) Montrer(txtS6, r.positionS6, QStringLiteral("0"));
}

// ---- events of the boxes ----

void frmPXLC::txtX_bt_LostFocus(int zone)
{
    Pieger(zone == 1 ? 236 : 237, [&] {
        // Sets the wheels of this one zone and shows them. The later pages are not recomputed
        // here; they follow when the chain next runs.
        SaisirZonePXLC(zone, LireNombre(zone == 1 ? txtX1_bt : txtX2_bt));
        AfficherZone(zone);
    });
}

void frmPXLC::txtX4_bt_LostFocus()
{
    // Kept before anything else is done, so that a refused entry can be answered with the text the
    // box held earlier.
    const QString precedent = txtX4_bt->textePrecedent();
    Pieger(238, [&] {
        // The raw text goes into the message, because the number read from the box may already be
        // rounded to 0 and would not show what was typed. The message takes its first 24
        // characters at most.
        const QString tape = txtX4_bt->text();
        const double x4 = LireNombre(txtX4_bt);
        if (x4 <= 0) {
            // A reach the box's two decimals make 0 (0,0001 typed): 500 / (In x X4) gives the
            // wheels no position. Said under the box's name, never as the procedure's number.
            plateforme::SignalerArret(saisie::NomDomaine(txtX4_bt) +
                                          QString::fromUtf8(" : aucune position des roues N4 ne règle une portée nulle (") +
                                          tape.left(24) + QStringLiteral(")"),
                                      QStringLiteral("MORVELINE : Attention !"));
            txtX4_bt->Refuser(precedent);
            // Leaves the lambda before SaisirX4PXLC, so the settings and the labels keep the
            // previous reach.
            return;
        }
        SaisirX4PXLC(x4);
        const auto& r = reglagesPXLC;
        Montrer(txtX4_HT, r.reactancesZones[4].desireeHT, MotifOhm);
        Montrer(txtX4reg_BT, r.reactancesZones[4].regleeBT, MotifOhm);
        Montrer(txtX4Reg_HT, r.reactancesZones[4].regleeHT, MotifOhm);
        Montrer(txtN4, r.valeursN[4], QStringLiteral("#0"));
    });
}

void frmPXLC::txtpk5_LostFocus()
{
    Pieger(230, [&] {
        SaisirK5PXLC(LireNombre(txtpk5));
        AfficherX5();
        // The box is rewritten because k5 is raised to a value the switch offers: 0.3 typed comes
        // back as 0.5.
        AfficherValeur(txtpk5, reglagesPXLC.coefficientK5);
    });
}

void frmPXLC::txtir_LostFocus()
{
    Pieger(228, [&] {
        SaisirIrPXLC(LireNombre(txtir));
        // The handlers of ir, ko and teta share this refresh of the page's labels; those whose
        // setting has not changed receive the same text again.
        AfficherAutresReglages();
    });
}

void frmPXLC::txtko_LostFocus()
{
    Pieger(229, [&] {
        SaisirKoPXLC(LireNombre(txtko));
        AfficherAutresReglages();
    });
}

void frmPXLC::txtteta_LostFocus()
{
    Pieger(235, [&] {
        // The angle is kept in single precision in the settings, hence the conversion before the
        // call. A typed angle follows the box's own rule for the wheel: below 47 degrees gives
        // position 16, which is 45 degrees.
        SaisirTetaPXLC(vb::CSng(LireNombre(txtteta)));
        AfficherAutresReglages();
    });
}

void frmPXLC::txtdelta_LostFocus()
{
    Pieger(227, [&] {
        SaisirDeltaPXLC(LireNombre(txtdelta));
        // The chain runs from the X4 limits because delta widens the power-swing circle that has
        // to clear the load area; in recalculate-all mode a new delta can therefore move X4
        // itself.
        CalculerReglagesInitiaux();
        auto& r = reglagesPXLC;
        // Computed after the chain so that it uses the X4 just set: 20 ohm BT with delta 0.2 gives
        // a band of 4 ohm BT.
        calculPXLC.largeurBandeBT = r.reactancesZones[4].regleeBT * r.deltaAntipompage;
        calculPXLC.largeurBandeHT = r.reactancesZones[4].regleeHT * r.deltaAntipompage;
        AfficherValeur(txtdelta, r.deltaAntipompage);
        AfficherAutresReglages();
    });
}

void frmPXLC::txttdes_LostFocus(int n)
{
    // Gives error numbers 231 to 234 for T1 to T4, between the 230 of k5 and the 235 of the angle.
    // More timers would run into the next number.
    Pieger(230 + n, [&] {
        SaisirTempsPXLC(n, LireNombre(txttdes[n]));
        AfficherTemporisation(n);
    });
}

void frmPXLC::txtpsel_LostFocus(ZoneNumerique* zone)
{
    // Trapped like the other boxes: an error is reported and the form goes on.
    Pieger(220, [&] {
        auto& r = reglagesPXLC;
        const double v = LireNombre(zone);
        // The box is recognised by its pointer, and the last branch takes whatever is left as the
        // delay. A further box connected to this handler needs its own test before that branch.
        if (zone == txtpselxavaldesbt) r.pselXAvalDesireBT = v;
        else if (zone == txtpselxamontdesbt) r.pselXAmontDesireBT = v;
        else if (zone == txtpselrdesbt) r.pselRDesireBT = v;
        else if (zone == txtpseltetades) r.pselTetaDesire = vb::CSng(v);
        else r.pselTempoDesire = vb::CInt(v);
        // Recomputes the whole PSEL page, since the wheels, the set values and checks 28, 88 and
        // 89 come from one calculation.
        CalculerPSEL();
    });
}

// ---- options and buttons ----

void frmPXLC::chkTeleaction_Click()
{
    // Flags in the settings hold -1 for true, and other code here compares with -1, so a C++
    // `true` stored as 1 would not be recognised at loading.
    reglagesPXLC.teleactionPresente = chkTeleaction->isChecked() ? -1 : 0;
    frmTeleaction->setVisible(reglagesPXLC.teleactionPresente != 0);
    CalculerTeleaction();
}

void frmPXLC::chkAcceleration_Click()
{
    // Stored before the call because ReglerTeleactionPXLC receives the tick box as its argument
    // but not this choice.
    reglagesPXLC.teleactionAcceleration = -1;
    CalculerTeleaction();
}

void frmPXLC::chkVerrouillage_Click()
{
    reglagesPXLC.teleactionAcceleration = 0;
    CalculerTeleaction();
}

void frmPXLC::chkpsel_Click(int index)
{
    Pieger(220, [&] {
        if (index == 0) {
            // Choosing the PSEL recomputes it before the flag is raised, so the characteristic,
            // which tests `pselTracee`, finds values that match the boxes. An error in the
            // calculation leaves the flag as it was.
            CalculerPSEL();
            reglagesPXLC.pselTracee = -1;
        } else {
            reglagesPXLC.pselTracee = 0;
        }
        // Comes last because the checks count for a PSEL in use, which depends on the option just
        // stored. When the PSEL is cancelled, nothing is recomputed and the checks are noted again
        // from the last calculation.
        NoterDiagnosticPSEL();
    });
}

void frmPXLC::Command2_Click()
{
    // Switches to recalculate-all mode, so the chain sets X4 again from the load-area clearance
    // and X5 from k5. ProposerReglagesPXLC is not called, which lets the delta typed by the user
    // stand as the basis. The mode remains set when this method returns.
    reglerTout = -1;
    CalculerReglagesInitiaux();
}
