/*
 * Builds the REZ 1 settings form control by control and runs its calculations. The computing steps
 * form a chain: power swing, zones 1, 2, 3 and E, timers, then the checks; a step calls the next
 * one only when its own Pieger returned true, so entering the chain partway recomputes what
 * follows. Steps and box handlers share the global reglagesREZ1: desired values are stored there,
 * ConvertirReglages turns them into codes, and AfficherConversion refreshes the labels. A nonzero
 * reglerTout makes the steps ask for proposals first. Zones are numbered 1 to 4, 4 being zone E,
 * and timers 2 to 5.
 */
#include "relays/rez1/frmrez1.h"
#include "saisie/bornage.h"
#include "etude/etat_ligne.h"
#include "plateforme/ecran.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"
#include "relays/commun/lignes.h"
#include "relays/commun/valeurs.h"
#include "relays/rez1/calculs_rez1.h"
#include "relays/rez1/etat.h"
#include "etude/etat.h"
#include "dialogues/routines.h"
#include <QSignalBlocker>

using plateforme::FormaterNombre;
using plateforme::Pieger;
using plateforme::Placer;
using plateforme::ZoneNumerique;

namespace {

// Form units, the same as the coordinates given to Placer; only resize needs an explicit
// conversion through plateforme::Pixels.
constexpr double LargeurFeuille = 10080;
constexpr double HauteurFeuille = 7500;
constexpr double Interligne = 360;

// A free function because its result goes to the FeuilleReglages constructor, which runs before
// any member of frmREZ1 exists.
ParametresFeuille Parametres()
{
    ParametresFeuille p;
    p.erreurChargement = 415;
    p.erreurActivation = 413;
    p.erreurTouche = 414;
    p.erreurInitialisation = 417;
    p.erreurChangement = 418;
    // The form never hides itself after an error, and the page left is computed in every case.
    p.apresErreurInitialisation = ApresErreur::Rien;
    p.apresErreurActivation = ApresErreur::Rien;
    p.calculerApresAnnulation = true;
    p.effacerErreurAuChangement = false;
    p.plafondVue = 1000;
    return p;
}

QLabel* Titre(QWidget* page, const QString& texte, double gauche, double haut, double largeur)
{
    QLabel* l = Legende(page, texte, gauche, haut, largeur);
    l->setFont(plateforme::Police("MS Sans Serif", 9.75, true));
    // Placed a second time to give the title a height of 300, since Legende is called without one.
    Placer(l, gauche, haut, largeur, 300);
    return l;
}

// The parent matters: Qt makes radio buttons with the same parent exclusive of each other, so each
// independent choice on this form needs a frame of its own.
QRadioButton* Option(QWidget* parent, const QString& texte, double gauche, double haut, double largeur)
{
    auto* b = new QRadioButton(texte, parent);
    Placer(b, gauche, haut, largeur, 285);
    return b;
}

// A set value's label with its caption before it.
QLabel* Valeur(QWidget* parent, const QString& legende, double gauche, double haut, double largeurLegende,
               double largeur = 700)
{
    Legende(parent, legende, gauche, haut, largeurLegende);
    // The value starts where its caption ends. For lbl_R_apreg, 160 + 1240 gives 1400, which lines
    // it up under txt_r_apdes.
    return Affichage(parent, gauche + largeurLegende, haut, largeur);
}

void Montrer(QLabel* l, double valeur, const char* motif) { l->setText(FormaterNombre(valeur, QString::fromLatin1(motif))); }

// Indexed directly by the zone number, so element 0 stays empty.
const char* const NomsZones[5] = {"", "1", "2", "3", "E"};

} // namespace

frmREZ1::frmREZ1() : FeuilleReglages(Parametres())
{
    setWindowTitle(QStringLiteral("REZ 1"));
    resize(plateforme::Pixels(LargeurFeuille), plateforme::Pixels(HauteurFeuille));
    // The page frames end at 540 + 6330 = 6870, so the button at 6960 sits below them, and 6960 +
    // 400 stays inside the form height of 7500.
    PlacerBoutonOK(QStringLiteral("&OK"), 8640, 6960, 1200, 400);
    ConstruirePages();
}

void frmREZ1::ConstruirePages()
{
    const QStringList titres{QStringLiteral("&Pompage"), QStringLiteral("Zone &1 et 2"),
                             QStringLiteral("Zone &3 et E"), QStringLiteral("&Affectation"),
                             QStringLiteral("&Téléaction Tempos")};
    // Five tabs of 1980 starting at 120 end at 10020, just inside the form width of 10080. A sixth
    // tab or a wider one would not fit without changing this step.
    for (int i = 0; i < 5; ++i) bandeOnglets->Ajouter(titres[i], QString(), 120 + i * 1980, 120, 1980, 420);
    bandeOnglets->PlacerCadres(120, 540, 9840, 6330);

    // Page 0, the power swing.
    QWidget* p = options[0];
    Titre(p, QStringLiteral("Pompage"), 240, 240, 3000);
    auto* fraRp = new QGroupBox(QStringLiteral("Résistance Rp"), p);
    Placer(fraRp, 240, 720, 4500, 1800);
    Legende(fraRp, QStringLiteral("Rp désiré :"), 160, 360, 1200);
    txt_r_apdes = ZoneValeur(fraRp, QStringLiteral("##0.00"), 1400, 360, 900);
    DefinirDomaine(txt_r_apdes, QStringLiteral("Rp désiré"), ligne::domaine::ResistanceDemiOhmLong);
    // 127.5 ohm is 255 steps of half an ohm.
    saisie::DefinirBornage(txt_r_apdes, saisie::DernierCranAu(127.5));
    UniteOhm(fraRp, QStringLiteral("BT"), 2360, 360, 400);
    lbl_R_apreg = Valeur(fraRp, QStringLiteral("Rp réglé :"), 160, 360 + Interligne * 1.5, 1240, 900);
    UniteOhm(fraRp, QStringLiteral("BT"), 2360, 360 + Interligne * 1.5, 400);
    lbl_b16_ap = Valeur(fraRp, QStringLiteral("b16 ="), 160, 360 + Interligne * 3, 600, 500);
    lbl_b1_ap = Valeur(fraRp, QStringLiteral("b1 ="), 1500, 360 + Interligne * 3, 500, 500);
    auto* fraXp = new QGroupBox(QStringLiteral("Réactance Xp"), p);
    Placer(fraXp, 5040, 720, 4500, 1800);
    Legende(fraXp, QStringLiteral("Xp désiré :"), 160, 360, 1200);
    txt_x_apdes = ZoneValeur(fraXp, QStringLiteral("##0.00"), 1400, 360, 900);
    DefinirDomaine(txt_x_apdes, QStringLiteral("Xp désiré"), ligne::domaine::PorteeDesiree);
    // 10 to 310 ohm BT in steps of 20.
    saisie::DefinirBornage(txt_x_apdes, saisie::DernierCranAu(310));
    UniteOhm(fraXp, QStringLiteral("BT"), 2360, 360, 400);
    lbl_X_apreg = Valeur(fraXp, QStringLiteral("Xp réglé :"), 160, 360 + Interligne * 1.5, 1240, 900);
    UniteOhm(fraXp, QStringLiteral("BT"), 2360, 360 + Interligne * 1.5, 400);
    lbl_a_ap = Valeur(fraXp, QStringLiteral("a ="), 160, 360 + Interligne * 3, 600, 500);
    txtInerr = Legende(p, QStringLiteral("Erreur: le courant secondaire doit être 1 A"), 240, 2900, 6000);
    txtInerr->setStyleSheet(QStringLiteral("color: red"));
    // Hidden until CalculerReglagesInitiaux compares the secondary current with 1 A.
    txtInerr->setVisible(false);
    connect(txt_r_apdes, &ZoneNumerique::perteFocus, this, [this] { txt_r_apdes_LostFocus(); });
    connect(txt_x_apdes, &ZoneNumerique::perteFocus, this, [this] { txt_x_apdes_LostFocus(); });

    // Pages 1 and 2, two zones each.
    ConstruireZone(options[1], 1, 120);
    ConstruireZone(options[1], 2, 4980);
    ConstruireZone(options[2], 3, 120);
    ConstruireZone(options[2], 4, 4980);

    // Page 3, the module assignments: shown only, nothing reads them.
    p = options[3];
    Titre(p, QStringLiteral("Afffectations"), 240, 240, 3000);
    // First index of each zone in mono and bi, by zone number. The order is not that of the zones:
    // zone 2 starts at 6 and zone 3 at 3, so the 0,3 In option of zone 2 is item 6 + 2 = 8.
    const int premierItem[5] = {0, 0, 6, 3, 9};
    for (int z = 1; z <= 4; ++z) {
        const double y = 660 + (z - 1) * 1380;
        Legende(p, QStringLiteral("Module RLZA    Zone ") + QLatin1String(NomsZones[z]), 240, y, 3000);
        Legende(p, QStringLiteral("Seuil de démarrage:"), 600, y + Interligne, 1800);
        for (int g = 0; g < 2; ++g) {
            // One frame for each group of three thresholds. With the page as their common parent,
            // the 24 buttons would exclude each other and only one could stay checked.
            auto* groupe = new QFrame(p);
            Placer(groupe, 2500 + g * 3600, y + Interligne - 60, 3500, 900);
            auto& tableau = g == 0 ? mono : bi;
            const QString seuils[3] = {QStringLiteral("0,1 In"), QStringLiteral("0,2 In"), QStringLiteral("0,3 In")};
            for (int s = 0; s < 3; ++s) tableau[premierItem[z] + s] = Option(groupe, seuils[s], 60 + s * 1000, 60, 950);
            Legende(groupe, g == 0 ? QStringLiteral("(strap S9)") : QStringLiteral("(strap S10)"), 60, 460, 1500);
        }
    }

    // Page 4, timers and teleaction.
    p = options[4];
    Titre(p, QStringLiteral("Temporisations"), 240, 240, 3000);
    // A row holds the addresses of the form's pointers, so that the loop below can create the
    // controls and store them in the members.
    struct Rangee {
        const char* legende;
        const char* egal;
        ZoneNumerique** boite;
        QLabel** bas;
        QLabel** haut;
        const char* texteBas;
        const char* texteHaut;
    };
    const Rangee rangees[3] = {
        {"Temporisation de deuxième stade", "T2 =", &txtt2, &lblT2[0], &lblT2[1], "* 5 ms +", "* 80 ms"},
        {"Temporisation de troisième stade", "T3 =", &txtt3, &lblT3[0], &lblT3[1], "* 15 ms +", "* 240 ms"},
        {"Temporisation de zone amont", "TE =", &txtte, &lblTE[0], &lblTE[1], "* 20 ms +", "* 320 ms"},
    };
    double y = 720;
    // Shared by the three stage timers and the blocking timer. boite is a reference to a member
    // pointer: the box is created here and assigned through it.
    auto rangee = [&](QWidget* parent, double yy, const QString& legende, const QString& egal, ZoneNumerique*& boite) {
        Legende(parent, legende, 120, yy, 2900);
        Legende(parent, egal, 3060, yy, 500);
        boite = ZoneValeur(parent, QStringLiteral("###0"), 3560, yy, 800);
        DefinirDomaine(boite, legende, ligne::domaine::PositifOuNul); // 0 is instantaneous
        Legende(parent, QStringLiteral("ms  ="), 4420, yy, 560);
    };
    for (const Rangee& r : rangees) {
        // The captions contain accented letters and are decoded as UTF-8; the short labels are
        // plain ASCII, for which Latin-1 gives the same result.
        rangee(p, y, QString::fromUtf8(r.legende), QString::fromLatin1(r.egal), *r.boite);
        *r.bas = Affichage(p, 4980, y, 400);
        Legende(p, QString::fromLatin1(r.texteBas), 5440, y, 900);
        *r.haut = Affichage(p, 6340, y, 400);
        Legende(p, QString::fromLatin1(r.texteHaut), 6800, y, 900);
        y += Interligne * 1.3;
    }
    grpBlocage = new QFrame(p);
    // The blocking timer gets its own frame so that AfficherTeleaction can hide the whole row at
    // once. The frame starts at y - 30 and the row at 30 inside it, so the row lands on y: 720 + 3
    // x 468 = 2124.
    Placer(grpBlocage, 0, y - 30, 9000, 360);
    rangee(grpBlocage, 30, QStringLiteral("Temporisation de bloquage"), QStringLiteral("To ="), txtto);
    lblTo = Affichage(grpBlocage, 4860, 30, 400);
    Legende(grpBlocage, QStringLiteral("* 5 ms"), 5320, 30, 900);

    fraTeleaction = new QGroupBox(QStringLiteral("Téléaction"), p);
    Placer(fraTeleaction, 240, 3000, 4800, 1500);
    chkTeleaction = new QCheckBox(QStringLiteral("présence téléaction"), fraTeleaction);
    Placer(chkTeleaction, 200, 300, 3000, 285);
    chkVerrouillage = Option(fraTeleaction, QStringLiteral("Verrouillage"), 600, 700, 3000);
    chkAcceleration = Option(fraTeleaction, QStringLiteral("Accélération de stade"), 600, 1060, 3000);

    frmChoixTempo = new QGroupBox(QStringLiteral("Choix de la temporisation"), p);
    // Same position as fraTeleaction, so the two must not be visible together; BloquerPourChoix
    // shows one and hides the other.
    Placer(frmChoixTempo, 240, 3000, 6000, 1100);
    Legende(frmChoixTempo, QStringLiteral("La valeur de la temporisation par défaut est :"), 160, 320, 4200);
    Choix[0] = Affichage(frmChoixTempo, 4400, 320, 800);
    Legende(frmChoixTempo, QStringLiteral("La valeur de la temporisation par excés est :"), 160, 680, 4200);
    Choix[1] = Affichage(frmChoixTempo, 4400, 680, 800);
    frmChoix = new QFrame(p);
    Placer(frmChoix, 240, 4200, 6000, 500);
    CmdDefaut = new QPushButton(QStringLiteral("Valeur par défaut"), frmChoix);
    Placer(CmdDefaut, 0, 60, 2400, 380);
    cmdExces = new QPushButton(QStringLiteral("Valeur par excès"), frmChoix);
    Placer(cmdExces, 2700, 60, 2400, 380);
    frmChoixTempo->setVisible(false);
    frmChoix->setVisible(false);

    // In timer order: the box at index n - 2 must be the one BoiteTempo(n) returns, or a handler
    // would work on another timer's box.
    const std::array<ZoneNumerique*, 4> tempos{txtt2, txtt3, txtte, txtto};
    for (int n = 2; n <= 5; ++n) {
        ZoneNumerique* z = tempos[n - 2];
        connect(z, &ZoneNumerique::priseFocus, this, [this, n] { txtt_GotFocus(n); });
        connect(z, &ZoneNumerique::perteFocus, this, [this, n] { txtt_LostFocus(n); });
        // Beyond its last code the box shows that code's delay.
        saisie::DefinirBornage(z, saisie::RameneParLaFeuille());
    }
    connect(chkTeleaction, &QCheckBox::toggled, this, [this] { chkTeleaction_Click(); });
    connect(chkAcceleration, &QRadioButton::toggled, this, [this] { chkAcceleration_Click(); });
    connect(chkVerrouillage, &QRadioButton::toggled, this, [this] { chkVerrouillage_Click(); });
    connect(CmdDefaut, &QPushButton::clicked, this, [this] { Choix_Click(false); });
    connect(cmdExces, &QPushButton::clicked, this, [this] { Choix_Click(true); });
}

void frmREZ1::ConstruireZone(QWidget* page, int z, double gauche)
{
    CadreZoneREZ1& c = zones[z];
    const QString n = QLatin1String(NomsZones[z]);
    c.cadre = new QGroupBox(QStringLiteral("Zone ") + n, page);
    Placer(c.cadre, gauche, 240, 4740, 5900);
    QWidget* f = c.cadre;
    double y = 320;
    // y is captured by reference, here and in regle, so a desired value and its set value share a
    // row only if both are created before y is advanced. The ohm flag is false for kn, which gets
    // no unit and no domain from this lambda.
    auto desire = [&](const QString& nom, const QString& motif, bool ohm) {
        Legende(f, nom + QStringLiteral(" désiré :"), 120, y, 1100);
        ZoneNumerique* b = ZoneValeur(f, motif, 1240, y, 860);
        // A reach or a resistance has no zero, a resistance's half-ohm code is an Integer; the earth
        // factor's domain is stated below.
        if (ohm)
            DefinirDomaine(b, nom + QStringLiteral(" désiré"),
                           nom.startsWith('R') ? ligne::domaine::ResistanceDemiOhmEntier : ligne::domaine::PorteeDesiree);
        if (ohm) UniteOhm(f, QStringLiteral("BT"), 2140, y, 300);
        return b;
    };
    auto regle = [&](const QString& nom, bool ohm) {
        QLabel* l = Valeur(f, nom + QStringLiteral(" réglé :"), 2760, y, 860, 520);
        if (ohm) UniteOhm(f, QStringLiteral("BT"), 4220, y, 300);
        return l;
    };
    c.txt_x_des = desire(QStringLiteral("X") + n, QStringLiteral("##0.000"), true);
    // The top step is 250 x a / 20 ohm BT; zones 1 and E, set on the step strictly below the
    // desire, reach it up to 250 x a / 19. Beyond, the relay is set on it; the desired value stays.
    saisie::DefinirBornage(c.txt_x_des, [z] {
        // The multiplier is read when the lambda runs, not when the page is built, because
        // txt_x_LostFocus and chk_a_Click change it later.
        const int16_t a = ZoneDeREZ1(reglagesREZ1, z).facteurA;
        // With a = 20 this is 5000: the limit is 250 ohm for zones 2 and 3, and 5000 / 19 = 263.16
        // for zones 1 and E, whose top step is still 250. With a = 1 the same figures are 12.5 and
        // 13.16.
        const double a250 = vb::CInt(250.0 * a);
        // A multiplier of zero or less gives no usable limit, so the bound is then returned
        // without one.
        return a > 0 ? saisie::DernierCranAu(a250 / (z == 1 || z == 4 ? 19.0 : 20.0), a250 / 20)
                     : saisie::Bornage{saisie::Bornage::DernierCran};
    });
    c.lbl_X_reg = regle(QStringLiteral("X") + n, true);
    y += Interligne;
    c.lbl_p256 = Valeur(f, QStringLiteral("p256 ="), 1340, y, 600, 300);
    c.lbl_p16 = Valeur(f, QStringLiteral("p16 ="), 2440, y, 520, 300);
    c.lbl_p1 = Valeur(f, QStringLiteral("p1 ="), 3460, y, 440, 300);
    y += Interligne * 1.3;
    c.txt_r_des = desire(QStringLiteral("R") + n, QStringLiteral("##0.000"), true);
    // Steps of 0,5 ohm BT up to 127,5.
    saisie::DefinirBornage(c.txt_r_des, saisie::DernierCranAu(127.5));
    c.lbl_R_reg = regle(QStringLiteral("R") + n, true);
    y += Interligne;
    c.lbl_b16 = Valeur(f, QStringLiteral("b16 = "), 1340, y, 600, 300);
    c.lbl_b1 = Valeur(f, QStringLiteral("b1 = "), 2440, y, 520, 300);
    y += Interligne * 1.3;
    c.txt_kn_des = desire(QStringLiteral("kn") + n, QStringLiteral("0.000"), false);
    // Set here because desire leaves the domain out when ohm is false.
    DefinirDomaine(c.txt_kn_des, QStringLiteral("kn") + n + QStringLiteral(" désiré"), ligne::domaine::FacteurTerreDesire);
    c.lbl_kn_reg = regle(QStringLiteral("kn") + n, false);
    y += Interligne;
    c.lbl_c = Valeur(f, QStringLiteral("c ="), 1340, y, 600, 300);
    c.lbl_d = Valeur(f, QStringLiteral("d ="), 2440, y, 520, 300);
    y += Interligne * 1.4;

    // This frame and the direction frame below keep the multiplier and the direction as two
    // separate exclusive choices.
    auto* facteurs = new QFrame(f);
    Placer(facteurs, 120, y, 4500, 1300);
    c.chk_a_1 = Option(facteurs, QStringLiteral("a=1"), 0, 0, 900);
    c.chk_a_20 = Option(facteurs, QStringLiteral("a=20"), 1000, 0, 900);
    const QString qui = z == 1 ? QStringLiteral("première zone")
                        : z == 2 ? QStringLiteral("deuxième zone")
                        : z == 3 ? QStringLiteral("troisième zone")
                                 : QStringLiteral("la zone amont");
    // The gap of the note holds the ohm sign.
    auto* note = new QLabel(QStringLiteral("La valeur 1 n'est à utiliser que si l'impédance BT de ") + qui +
                                QStringLiteral(" est inférieure à 12,5 ") + QChar(0x03A9) +
                                QStringLiteral(" . Elle est la même pour toutes les mesures de distance."),
                            facteurs);
    note->setWordWrap(true);
    Placer(note, 0, 330, 4500, 900);
    y += 1400;

    auto* direction = new QFrame(f);
    Placer(direction, 120, y, 4500, 330);
    Legende(direction, QStringLiteral("Direction :"), 0, 20, 1000);
    c.aval = Option(direction, QStringLiteral("aval"), 1100, 20, 900);
    c.amont = Option(direction, QStringLiteral("amont"), 2100, 20, 900);
    y += Interligne * 1.2;
    c.chk_BCC = new QCheckBox(QStringLiteral("Sélection du mode BCC"), f);
    Placer(c.chk_BCC, 120, y, 3000, 285);

    connect(c.txt_x_des, &ZoneNumerique::perteFocus, this, [this, z] { txt_x_LostFocus(z); });
    connect(c.txt_r_des, &ZoneNumerique::perteFocus, this, [this, z] { txt_r_LostFocus(z); });
    connect(c.txt_kn_des, &ZoneNumerique::perteFocus, this, [this, z] { txt_kn_LostFocus(z); });
    // Switching between the two options toggles both buttons. Only the one becoming checked acts,
    // so a switch causes a single conversion.
    connect(c.chk_a_1, &QRadioButton::toggled, this, [this, z](bool choisi) {
        if (choisi) chk_a_Click(z, 1);
    });
    connect(c.chk_a_20, &QRadioButton::toggled, this, [this, z](bool choisi) {
        if (choisi) chk_a_Click(z, 20);
    });
    connect(c.chk_BCC, &QCheckBox::toggled, this, [this, z](bool coche) {
        // Inside MontrerChoixZone the box is being filled from this very setting, so nothing is
        // written back.
        if (!chaineEnCours) reglagesREZ1.rez1ModeBCC[z] = coche ? 1 : 0;
    });
    // Directions are stored as -1 for aval and 0 for amont. As with the multiplier, only the
    // button becoming checked writes, so the pair leaves one value.
    connect(c.aval, &QRadioButton::toggled, this, [z](bool choisi) {
        if (choisi) reglagesREZ1.rez1DirectionAval[z] = -1;
    });
    connect(c.amont, &QRadioButton::toggled, this, [z](bool choisi) {
        if (choisi) reglagesREZ1.rez1DirectionAval[z] = 0;
    });
}

// ---- life cycle ----

void frmREZ1::Form_Load()
{
    // The form loads as its study opens: a stored study's R/X rests on its own settings, never on
    // what an earlier study's proposal left.
    if (reglerTout == 0) plateforme::Essayer(ReprendreResistanceMaxREZ1);
    FeuilleReglages::Form_Load();
    titreMessage = QStringLiteral("MORVELINE") + QStringLiteral(" : Attention");
    iconeMessage = 3;
}

// Clears the previous error number before the initial computation, which may set a new one.
void frmREZ1::ChargerReglages()
{
    codeErreur = 0;
    CalculerReglagesInitiaux();
}

// Takes the larger of xpHT and rpHT with a 20 % margin. The factor 1.2 on both sides of the
// comparison does not change its outcome: with xpHT = 40 and rpHT = 50, 48 < 60 picks 50 and the
// result is 60.
double frmREZ1::EtendueVue()
{
    const auto& r = reglagesREZ1;
    const double m = 1.2 * r.xpHT < 1.2 * r.rpHT ? r.rpHT : static_cast<double>(r.xpHT);
    return 1.2 * m;
}

// Picks where the chain is entered. Tabs and steps do not match one to one: page 1 starts at zone
// 1 and runs on through zone 2, page 2 starts at zone 3 and runs on through zone E. A number
// outside 0 to 4 does nothing.
void frmREZ1::CalculerOnglet(int16_t onglet)
{
    Pieger(405, [&] {
        switch (onglet) {
        case 0: CalculerPompage(); break;
        case 1: CalculerZone1(); break;
        case 2: CalculerZone3(); break;
        case 3: CalculerTemporisations(); break;
        case 4: DiagnostiquerReglages(); break;
        default: break;
        }
    });
}

// Visibility follows the stored settings, not the controls, so callers must update reglagesREZ1
// first. The blocking timer shows only with teleaction present (-1) and acceleration at 0; any
// presence value other than -1 hides all three controls.
void frmREZ1::AfficherTeleaction()
{
    const auto& r = reglagesREZ1;
    chkAcceleration->setVisible(r.teleactionPresente == -1);
    chkVerrouillage->setVisible(r.teleactionPresente == -1);
    grpBlocage->setVisible(r.teleactionPresente == -1 && r.teleactionAcceleration == 0);
}

void frmREZ1::CalculerReglagesInitiaux()
{
    auto& r = reglagesREZ1;
    const bool propose = Pieger(416, [&] {
        txtInerr->setVisible(courantSecondaireTC != 1);
        // The blocking time To is kept in t1Desire, as in DesireTempo.
        AfficherValeur(txtto, r.t1Desire);
        AfficherValeur(txtt2, r.t2Desire);
        AfficherValeur(txtt3, r.t3Desire);
        AfficherValeur(txtte, r.t4Desire);
        ChargerCase(chkTeleaction, r.teleactionPresente == -1);
        // The two tests are complementary for the values the handlers store: -1 checks only
        // chkAcceleration, 0 only chkVerrouillage.
        if (r.teleactionAcceleration != 0) ChargerOption(chkAcceleration, true);
        if (r.teleactionAcceleration != -1) ChargerOption(chkVerrouillage, true);
        AfficherTeleaction();
        if (reglerTout == 0) {
            // A stored study is converted from what its boxes show, as if it had been typed.
            for (int z = 1; z <= 4; ++z) {
                ZoneREZ1 zone = ZoneDeREZ1(r, z);
                AfficherReglage(zones[z].txt_x_des, zone.xDesire);
                AfficherReglage(zones[z].txt_r_des, zone.rDesire);
                AfficherReglage(zones[z].txt_kn_des, zone.knDesire);
            }
            AfficherReglage(txt_x_apdes, r.xpDesire);
            AfficherReglage(txt_r_apdes, r.rpDesire);
        }
        if (reglerTout != 0) ProposerReglagesREZ1();
    });
    // Starts the whole chain, but not on settings whose display or proposal has just failed.
    if (propose) CalculerPompage();
}

// ---- the page chain ----

void frmREZ1::ConvertirReglages(int16_t garderCodes, int32_t numeroAppelant)
{
    // The R/X follows the settings as converted last: a proposal, a typed value and a reopened
    // study give it from the same steps (a zone 1 not yet proposed leaves it as it was).
    if (Pieger(numeroAppelant, [&] {
            // Runs before the R/X ratio, which is computed from the converted settings. The ratio
            // goes through Essayer on its own, apart from the numbered trap around the conversion.
            ConvertirValeursREZ1(garderCodes);
            plateforme::Essayer(CalculerRapportRXREZ1);
        }))
        AfficherConversion();
}

// Rewrites the labels of all four zones and of the power swing, whichever value changed, so a
// caller needs no refresh of its own after ConvertirReglages.
void frmREZ1::AfficherConversion()
{
    auto& r = reglagesREZ1;
    for (int z = 1; z <= 4; ++z) {
        const CadreZoneREZ1& c = zones[z];
        const ZoneREZ1 zone = ZoneDeREZ1(r, z);
        Montrer(c.lbl_X_reg, zone.xBT, "###0.##");
        // The reactance digits are stored from the lowest weight up: index 2 is p256, 1 is p16 and
        // 0 is p1.
        Montrer(c.lbl_p256, r.rez1ChiffresX[z][2], "0");
        Montrer(c.lbl_p16, r.rez1ChiffresX[z][1], "#0");
        Montrer(c.lbl_p1, r.rez1ChiffresX[z][0], "#0");
        Montrer(c.lbl_R_reg, zone.rBT, "###0.##");
        // The resistance digits run the other way: index 0 is b16 and index 1 is b1.
        Montrer(c.lbl_b16, r.rez1ChiffresR[z][0], "#0");
        Montrer(c.lbl_b1, r.rez1ChiffresR[z][1], "#0");
        Montrer(c.lbl_kn_reg, zone.knRegle, "0.##");
        Montrer(c.lbl_c, r.rez1ChiffresKnC[z], "#0");
        Montrer(c.lbl_d, r.rez1ChiffresKnD[z], "#0");
    }
    Montrer(lbl_R_apreg, r.rpBT, "###0.##");
    Montrer(lbl_b16_ap, r.rez1RpB16, "#0");
    Montrer(lbl_b1_ap, r.rez1RpB1, "#0");
    Montrer(lbl_X_apreg, r.xpBT, "###0.##");
    Montrer(lbl_a_ap, r.rez1CodeXp, "#0");
}

namespace {

// While a page computation sets the multiplier and BCC controls, their Click handlers do nothing.
struct ChaineEnCours {
    bool& drapeau;
    bool avant;
    // Remembers the earlier state instead of assuming false, so a nested use does not lift the
    // guard of the outer one. The destructor restores it even when an exception leaves the block.
    explicit ChaineEnCours(bool& d) : drapeau(d), avant(d) { drapeau = true; }
    ~ChaineEnCours() { drapeau = avant; }
};

} // namespace

// The guard lasts until the function returns and so covers both controls. Without it, setting them
// could reach chk_a_Click and start a conversion in the middle of a page step.
void frmREZ1::MontrerChoixZone(int z, int16_t facteur)
{
    ChaineEnCours chaine(chaineEnCours);
    ChargerOption(facteur == 1 ? zones[z].chk_a_1 : zones[z].chk_a_20, true);
    ChargerCase(zones[z].chk_BCC, reglagesREZ1.rez1ModeBCC[z] != 0);
}

// x, resistance and kn are references into reglagesREZ1, so the settings themselves change. In
// recalculate mode the resistance of each zone becomes the common resistanceMaxBT, while kn has no
// replacement here.
void frmREZ1::MontrerZoneDesiree(int z, double& x, double propose, double& resistance, float& kn)
{
    if (reglerTout != 0) {
        x = propose;
        resistance = reglagesREZ1.resistanceMaxBT;
    }
    AfficherReglage(zones[z].txt_x_des, x);
    AfficherReglage(zones[z].txt_r_des, resistance);
    AfficherReglage(zones[z].txt_kn_des, kn);
}

// Entry step of the chain. The proposals become the desired values only after the conversion has
// run, then the boxes are filled from them.
void frmREZ1::CalculerPompage()
{
    auto& r = reglagesREZ1;
    const bool ok = Pieger(406, [&] {
        if (reglerTout != 0) ProposerPompageREZ1();
        ConvertirReglages(reglerTout, 406);
        if (reglerTout != 0) {
            r.xpDesire = r.xpProposeBT;
            r.rpDesire = r.rpProposeBT;
        }
        AfficherReglage(txt_x_apdes, r.xpDesire);
        AfficherReglage(txt_r_apdes, r.rpDesire);
    });
    if (ok) CalculerZone1();
}

// Sets the pattern for the zone steps: proposal if asked for, multiplier and BCC on the form,
// conversion, then the desired values in the boxes.
void frmREZ1::CalculerZone1()
{
    auto& r = reglagesREZ1;
    const bool ok = Pieger(407, [&] {
        if (reglerTout != 0) ProposerZone1REZ1();
        MontrerChoixZone(1, r.facteurA1);
        ConvertirReglages(reglerTout, 407);
        MontrerZoneDesiree(1, r.x1Desire, r.x1Propose, r.r1Desire, r.kn1Desire);
        for (int z = 1; z <= 4; ++z) {
            // Directions are loaded here for all four zones because later steps read them back
            // from the buttons: CalculerZone3 for zones 1 and 2, CalculerTemporisations for zones
            // 3 and E. Moving this after those steps would make them store stale directions.
            ChargerOption(zones[z].aval, r.rez1DirectionAval[z] != 0);
            ChargerOption(zones[z].amont, r.rez1DirectionAval[z] == 0);
        }
    });
    if (ok) CalculerZone2();
}

void frmREZ1::CalculerZone2()
{
    auto& r = reglagesREZ1;
    const bool ok = Pieger(408, [&] {
        if (reglerTout != 0) ProposerZone2REZ1();
        MontrerChoixZone(2, r.facteurA2);
        ConvertirReglages(reglerTout, 408);
        MontrerZoneDesiree(2, r.x2Desire, r.x2Propose, r.r2Desire, r.kn2Desire);
    });
    if (ok) CalculerZone3();
}

void frmREZ1::CalculerZone3()
{
    auto& r = reglagesREZ1;
    const bool ok = Pieger(409, [&] {
        // The directions of zones 1 and 2 are taken from the buttons before the zone 3 proposal is
        // requested, so the settings hold the user's choice by then.
        r.rez1DirectionAval[1] = zones[1].aval->isChecked() ? -1 : 0;
        r.rez1DirectionAval[2] = zones[2].aval->isChecked() ? -1 : 0;
        if (reglerTout != 0) {
            ProposerZone3REZ1();
            // The power swing may have gone up a step: its box shows the final desire.
            AfficherReglage(txt_x_apdes, r.xpDesire);
        }
        MontrerChoixZone(3, r.facteurA3);
        ConvertirReglages(reglerTout, 409);
        MontrerZoneDesiree(3, r.x3Desire, r.x3Propose, r.r3Desire, r.kn3Desire);
    });
    if (ok) CalculerZoneE();
}

void frmREZ1::CalculerZoneE()
{
    auto& r = reglagesREZ1;
    const bool ok = Pieger(410, [&] {
        if (reglerTout != 0) ProposerZoneEREZ1();
        MontrerChoixZone(4, r.facteurAE);
        ConvertirReglages(reglerTout, 410);
        MontrerZoneDesiree(4, r.xEDesire, r.xEPropose, r.rEDesire, r.knEDesire);
    });
    if (ok) CalculerTemporisations();
}

void frmREZ1::CalculerTemporisations()
{
    auto& r = reglagesREZ1;
    const bool ok = Pieger(411, [&] {
        r.rez1DirectionAval[3] = zones[3].aval->isChecked() ? -1 : 0;
        r.rez1DirectionAval[4] = zones[4].aval->isChecked() ? -1 : 0;
        for (int z = 1; z <= 4; ++z) r.rez1ModeBCC[z] = zones[z].chk_BCC->isChecked() ? 1 : 0;
        // Passes 0 where the earlier steps pass reglerTout. When the chain comes through in
        // recalculate mode, the desired values have by now been replaced by the proposals shown in
        // the boxes.
        ConvertirReglages(0, 411);
        for (int n = 2; n <= 5; ++n) {
            // Whole steps contained in the displayed delay, rounded down. Only the code and its
            // labels change here; the desired time and the box keep their value.
            const int16_t code = vb::CInt(vb::Int(LireNombre(BoiteTempo(n)) / TempoDeREZ1(n).pas));
            CodeTempo(n) = code;
            AfficherCodeTempo(n, code);
        }
        if (reglerTout != 0) {
            ProposerTeleactionREZ1();
            ChargerCase(chkTeleaction, true);
            ChargerOption(r.teleactionAcceleration != 0 ? chkAcceleration : chkVerrouillage, true);
            AfficherTeleaction();
        }
    });
    if (ok) DiagnostiquerReglages();
}

void frmREZ1::DiagnostiquerReglages()
{
    Pieger(412, [&] { DiagnostiquerREZ1(); });
}

// ---- the value boxes ----

void frmREZ1::txt_kn_LostFocus(int z)
{
    // Error numbers 419 to 422 for zones 1 to 4. The inner conversion reports under the same
    // number as the box that caused it.
    Pieger(418 + z, [&] {
        // kn is held in single precision, unlike the reactance and the resistance.
        ZoneDeREZ1(reglagesREZ1, z).knDesire = vb::CSng(LireNombre(zones[z].txt_kn_des));
        ConvertirReglages(0, 418 + z);
    });
}

void frmREZ1::txt_r_LostFocus(int z)
{
    // Zones 1 to 3 use 423 to 425. Zone E takes 427 because 426 belongs to the power swing
    // resistance, so 422 + z would clash.
    const int32_t numero = z == 4 ? 427 : 422 + z;
    Pieger(numero, [&] {
        ZoneDeREZ1(reglagesREZ1, z).rDesire = LireNombre(zones[z].txt_r_des);
        ConvertirReglages(0, numero);
    });
}

void frmREZ1::txt_r_apdes_LostFocus()
{
    Pieger(426, [&] {
        reglagesREZ1.rpDesire = LireNombre(txt_r_apdes);
        ConvertirReglages(0, 426);
    });
}

void frmREZ1::txt_x_apdes_LostFocus()
{
    Pieger(431, [&] {
        reglagesREZ1.xpDesire = LireNombre(txt_x_apdes);
        ConvertirReglages(0, 431);
    });
}

void frmREZ1::txt_x_LostFocus(int z)
{
    // Zones 1 to 3 use 428 to 430. Zone E takes 432 because 431 is the number of the power swing
    // reactance.
    const int32_t numero = z == 4 ? 432 : 427 + z;
    Pieger(numero, [&] {
        ZoneREZ1 zone = ZoneDeREZ1(reglagesREZ1, z);
        zone.xDesire = LireNombre(zones[z].txt_x_des);
        // The multiplier follows the reach: 4.9 gives 20, 4.89 gives 1. It is set before the
        // conversion, which depends on it. A multiplier picked by hand therefore lasts only until
        // this handler runs again.
        zone.facteurA = zone.xDesire >= 4.9 ? 20 : 1;
        ConvertirReglages(0, numero);
        // The matching option, without its Click: the conversion above already took its
        // multiplier, and converting again would report a failure a second time.
        ChargerOption(zone.facteurA == 1 ? zones[z].chk_a_1 : zones[z].chk_a_20, true);
    });
}

void frmREZ1::chk_a_Click(int z, int16_t facteur)
{
    // Only a choice made on the form may change the multiplier; the page steps display one that is
    // already stored.
    if (chaineEnCours) return;
    const int32_t numero = z == 4 ? 432 : 427 + z;
    Pieger(numero, [&] {
        ZoneDeREZ1(reglagesREZ1, z).facteurA = facteur;
        ConvertirReglages(0, numero);
    });
}

// ---- teleaction ----

void frmREZ1::chkTeleaction_Click()
{
    // Stores -1 for checked and 0 for unchecked; AfficherTeleaction tests for exactly -1.
    reglagesREZ1.teleactionPresente = chkTeleaction->isChecked() ? -1 : 0;
    AfficherTeleaction();
}

void frmREZ1::chkAcceleration_Click()
{
    // Switching the option fires this handler and chkVerrouillage_Click, one for each button. Both
    // derive the same value: choosing acceleration stores -1 here, and -1 there since Verrouillage
    // is no longer checked. The order of the two calls does not matter.
    reglagesREZ1.teleactionAcceleration = chkAcceleration->isChecked() ? -1 : 0;
    AfficherTeleaction();
}

void frmREZ1::chkVerrouillage_Click()
{
    reglagesREZ1.teleactionAcceleration = chkVerrouillage->isChecked() ? 0 : -1;
    AfficherTeleaction();
}

// ---- the timers ----

ZoneNumerique* frmREZ1::BoiteTempo(int n) const
{
    switch (n) {
    case 2: return txtt2;
    case 3: return txtt3;
    case 4: return txtte;
    default: return txtto;
    }
}

// Can be const and still return a writable reference, because the desired times live in the global
// reglagesREZ1 and not in the form. The codes are members, hence the non-const CodeTempo.
int16_t& frmREZ1::DesireTempo(int n) const
{
    auto& r = reglagesREZ1;
    switch (n) {
    case 2: return r.t2Desire;
    case 3: return r.t3Desire;
    case 4: return r.t4Desire;
    default: return r.t1Desire;
    }
}

int16_t& frmREZ1::CodeTempo(int n)
{
    switch (n) {
    case 2: return codeT2;
    case 3: return codeT3;
    case 4: return codeTE;
    default: return codeTo;
    }
}

void frmREZ1::AfficherCodeTempo(int n, int16_t code)
{
    // Splits the code into two digits of base 16, low then high. For T2, code 82 shows 2 and 5,
    // which the page reads as 2 x 5 ms + 5 x 80 ms = 410 ms. The blocking timer has one label and
    // shows its code whole.
    const QString bas = FormaterNombre(code % 16, QString()), haut = FormaterNombre(code / 16, QString());
    switch (n) {
    case 2: lblT2[0]->setText(bas), lblT2[1]->setText(haut); break;
    case 3: lblT3[0]->setText(bas), lblT3[1]->setText(haut); break;
    case 4: lblTE[0]->setText(bas), lblTE[1]->setText(haut); break;
    default: lblTo->setText(FormaterNombre(code, QString())); break;
    }
}

// While a rounding choice is pending, the tabs, Command1 and the four timer boxes are disabled.
// The box then keeps the typed delay, from which Choix_Click works out the code again.
void frmREZ1::BloquerPourChoix(bool bloquer)
{
    frmChoixTempo->setVisible(bloquer);
    frmChoix->setVisible(bloquer);
    fraTeleaction->setVisible(!bloquer);
    for (int n = 2; n <= 5; ++n) BoiteTempo(n)->setEnabled(!bloquer);
    Command1->setEnabled(!bloquer);
    for (int i = 0; i < 5; ++i) {
        Onglet[i]->setEnabled(!bloquer);
        TitreOnglet[i]->setEnabled(!bloquer);
    }
}

void frmREZ1::txtt_GotFocus(int n)
{
    SelectionnerContenu(BoiteTempo(n));
    // Marks this timer as being entered; txtt_LostFocus rounds only the timer marked here.
    tempoSaisie = static_cast<int16_t>(n);
}

void frmREZ1::txtt_LostFocus(int n)
{
    ZoneNumerique* boite = BoiteTempo(n);
    const TempoREZ1 t = TempoDeREZ1(n);
    // Numbers 433 to 436, following on from those of the reactance boxes. Choix_Click uses the
    // same ones.
    Pieger(431 + n, [&] {
        // A box holding no number gets its previous value back.
        double v = LireNombre(boite);
        if (v < 0) AfficherValeur(boite, 0);
        if (v > t.limite) AfficherValeur(boite, t.limite);
        // The bounds above apply each time, the rounding only once for each entry into the box. v
        // is read again because the bounds may have rewritten the text.
        if (tempoSaisie == n) {
            v = LireNombre(boite);
            const int16_t code = vb::CInt(vb::Int(v / t.pas));
            CodeTempo(n) = code;
            valeurParDefaut = static_cast<int16_t>(code * t.pas);
            // The next step up. With a step of 5 ms, 412 gives code 82, so 410 below and 415
            // above. A delay that falls exactly on a step, such as 410, needs no choice and is
            // accepted at once.
            valeurParExces = static_cast<int16_t>(code * t.pas + t.pas);
            if (v == valeurParDefaut) {
                AfficherValeur(boite, v);
                AfficherCodeTempo(n, code);
            } else {
                // Choix_Click has no timer argument of its own and finds the timer to finish here.
                tempoEnChoix = static_cast<int16_t>(n);
                Choix[0]->setText(FormaterNombre(valeurParDefaut, QStringLiteral("####0")));
                Choix[1]->setText(FormaterNombre(valeurParExces, QStringLiteral("####0")));
                BloquerPourChoix(true);
            }
            // 1 matches no timer, so a further loss of focus without a new entry does not ask
            // again.
            tempoSaisie = 1;
        }
        // While a choice is pending this holds the delay as typed; Choix_Click then replaces it
        // with the rounded one.
        DesireTempo(n) = vb::CInt(LireNombre(boite));
    });
}

void frmREZ1::Choix_Click(bool parExces)
{
    const int n = tempoEnChoix;
    // tempoEnChoix starts at 0, and BoiteTempo would take any unknown number for the blocking
    // timer.
    if (n < 2 || n > 5) return;
    ZoneNumerique* boite = BoiteTempo(n);
    const TempoREZ1 t = TempoDeREZ1(n);
    Pieger(431 + n, [&] {
        // Starts from the delay still in the box and adds one step for the value above: 412 at 5
        // ms gives 82, or 83 and thus 415 ms. Box, desired time, code and labels are then all set
        // from this one code.
        const int16_t code = vb::CInt(vb::Int(LireNombre(boite) / t.pas) + (parExces ? 1 : 0));
        AfficherValeur(boite, code * t.pas);
        DesireTempo(n) = static_cast<int16_t>(code * t.pas);
        CodeTempo(n) = code;
        AfficherCodeTempo(n, code);
    });
    // Placed after the trapped block so that the form is unlocked even when Pieger reports a
    // failure.
    BloquerPourChoix(false);
}
