/*
 * Shows the PXLP settings on five tabbed pages, lets the user type desired values and displays the
 * values the wheels can give. The settings live in the shared record reglagesPXLP; the routines of
 * calculs_pxlp.h change it and this form copies between it and the boxes. Loading, leaving pages 0
 * to 2 or pressing Régler runs one chain: zones, start-up angles, start-up setting, timers,
 * checks, each step starting the next only when it succeeded. Leaving a box updates its own
 * setting. In recalculate-all mode (reglerTout not 0) the chain proposes values and may open a
 * problem panel over the pages.
 */
#include "relays/pxlp/frmpxlp.h"
#include "saisie/bornage.h"
#include "etude/etat_ligne.h"
#include "plateforme/ecran.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"
#include "plot/trace.h"
#include "print/etat.h"
#include "relays/commun/lignes.h"
#include "relays/commun/valeurs.h"
#include "relays/pxlp/calculs_pxlp.h"
#include "relays/pxlp/etat.h"
#include "etude/etat.h"
#include "dialogues/routines.h"

using plateforme::FormaterNombre;
using plateforme::Pieger;
using plateforme::Placer;
using plateforme::ZoneNumerique;

namespace {

constexpr double LargeurFeuille = 9960;
constexpr double HauteurFeuille = 7560;
const QString MotifReactance = QStringLiteral("####0.0#");

ParametresFeuille ParametresPXLP()
{
    ParametresFeuille p;
    p.erreurActivation = 334;
    p.erreurChargement = 335;
    p.erreurInitialisation = 337;
    p.erreurChangement = 338;
    p.apresErreurInitialisation = ApresErreur::Decharger;
    p.apresErreurActivation = ApresErreur::Decharger;
    // Every page change computes the page left, and an error stays for the caller.
    p.calculerApresAnnulation = true;
    p.effacerErreurAuChangement = false;
    p.dechargerSurOK = true;
    return p;
}

QGroupBox* CadreTitre(QWidget* parent, const QString& titre, double gauche, double haut, double largeur, double hauteur)
{
    auto* c = new QGroupBox(titre, parent);
    Placer(c, gauche, haut, largeur, hauteur);
    return c;
}

// A caption and the label that shows its value beside it.
QLabel* LigneAffichage(QWidget* cadre, const QString& libelle, double haut, double gaucheValeur = 2000,
                       const QString& unite = QString())
{
    Legende(cadre, libelle, 120, haut, gaucheValeur - 160);
    QLabel* l = Affichage(cadre, gaucheValeur, haut, 900);
    if (!unite.isEmpty()) Legende(cadre, unite, gaucheValeur + 960, haut, 600);
    return l;
}

void Montrer(QLabel* l, double valeur, const QString& motif) { l->setText(FormaterNombre(valeur, motif)); }

// A wheel number outside its two coding wheels is kept as computed, and flagged.
void MontrerRoues(QLabel* l, int32_t n, int32_t minimum)
{
    l->setText(FormaterNombre(static_cast<double>(n), QStringLiteral("00")));
    // n is not clamped, so the user sees the number the desired reach would need. The minimum is
    // the caller's, 0 for N1 to N3 and 3 for N4: a 2 turns red for N4 but not for N1.
    const bool hors = n < minimum || n > 99;
    // The empty style and tooltip matter as much as the red ones: the label is reused, and without
    // them a number back in range would stay flagged.
    l->setStyleSheet(hors ? QStringLiteral("color: red; font-weight: bold") : QString());
    l->setToolTip(hors ? QStringLiteral("Hors des roues codeuses (%1 à 99)").arg(minimum) : QString());
}

} // namespace

frmPXLP::frmPXLP() : FeuilleReglages(ParametresPXLP())
{
    resize(plateforme::Pixels(LargeurFeuille), plateforme::Pixels(HauteurFeuille));
    Label1 = new QLabel(QStringLiteral("PXLP"), this);
    Label1->setFont(plateforme::Police("Arial", 12, true));
    Placer(Label1, 240, 100, 1500, 400);
    Label2 = new QLabel(QStringLiteral("VDN"), this);
    Label2->setFont(plateforme::Police("Arial", 9.75, true));
    Placer(Label2, 1800, 160, 900, 300);
    Erreur = new QLabel(QStringLiteral("Erreur"), this);
    Erreur->setStyleSheet(QStringLiteral("color: red"));
    Placer(Erreur, 240, 6900, 7800, 300);
    Erreur->setVisible(false);
    PlacerBoutonOK(QStringLiteral("&OK"), 8520, 6900, 1200, 420);
    ConstruirePages();
    // These widgets are created by ConstruirePages, so hiding them must follow it. The two
    // explanation frames are hidden one by one because in Qt a child hidden explicitly stays
    // hidden when its parent is shown, which lets DiagnostiquerReglages reveal only the frame of
    // the check that failed.
    frmdia4->setVisible(false);
    frmDia89->setVisible(false);
    ReglageErreur->setVisible(false);
}

void frmPXLP::ConstruirePages()
{
    const QStringList titres{QStringLiteral("Paramètres"), QStringLiteral("Zones"), QStringLiteral("Mise en route"),
                             QStringLiteral("Téléaction"), QStringLiteral("Tempo- risations")};
    const QStringList cadres{QStringLiteral("Paramètres"), QStringLiteral("Zones"), QStringLiteral("Mise en route"),
                             QStringLiteral("Téléaction"), QStringLiteral("Temporisations")};
    // The order of both lists fixes the page numbers that CalculerOnglet tests, so a page moved
    // here must be moved there too. The five tabs sit side by side from 240 to 240 + 5 * 1560 =
    // 8040.
    for (int i = 0; i < 5; ++i) bandeOnglets->Ajouter(titres[i], cadres[i], 240 + i * 1560, 600, 1560, 540);
    bandeOnglets->PlacerCadres(120, 1140, 9720, 5640);

    // Page 0, parameters.
    QWidget* p = options[0];
    QGroupBox* c = CadreTitre(p, QStringLiteral("Réglage du coefficient de terre"), 120, 300, 4680, 1380);
    Legende(c, QStringLiteral("ko désiré ="), 120, 300, 1800);
    txtko = ZoneValeur(c, QStringLiteral("0.000"), 2000, 300);
    DefinirDomaine(txtko, QStringLiteral("ko désiré"), ligne::domaine::FacteurTerreRoue);
    txtPko = LigneAffichage(c, QStringLiteral("Position Pko ="), 700);
    txtko_regle = LigneAffichage(c, QStringLiteral("Soit ko réglé ="), 1020);
    c = CadreTitre(p, QStringLiteral("Réglage du seuil de courant résiduel"), 4920, 300, 4680, 1380);
    Legende(c, QStringLiteral("ir désiré ="), 120, 300, 1800);
    // The proposal is 0.2 x In: the box keeps its tenths.
    txtir = ZoneValeur(c, QStringLiteral("#0.0#"), 2000, 300);
    DefinirDomaine(txtir, QStringLiteral("ir désiré"), ligne::domaine::SeuilRoue);
    Legende(c, QStringLiteral("A"), 2960, 300, 400);
    txtPir = LigneAffichage(c, QStringLiteral("Position Pir ="), 700);
    txtir_regle = LigneAffichage(c, QStringLiteral("Soit ir réglé ="), 1020, 2000, QStringLiteral("A"));
    c = CadreTitre(p, QStringLiteral("Réglage de l'argument de la ligne"), 120, 1800, 4680, 1380);
    Legende(c, QStringLiteral("q"), 120, 300, 200, true);
    Legende(c, QStringLiteral("désiré ="), 330, 300, 1500);
    txtteta = ZoneValeur(c, QStringLiteral("00"), 2000, 300);
    // An angle, brought within 0..90°.
    DefinirDomaine(txtteta, QStringLiteral("θ désiré"), ligne::domaine::Angle);
    saisie::DefinirBornage(txtteta, saisie::RameneEntre(0, 90));
    Legende(c, QStringLiteral("°"), 2960, 300, 300);
    txtPTETA = LigneAffichage(c, QStringLiteral("Position Pteta ="), 700);
    txtTETA_regle = LigneAffichage(c, QStringLiteral("Soit argument réglé ="), 1020, 2000, QStringLiteral("°"));
    c = CadreTitre(p, QStringLiteral("Rapport a/b"), 4920, 1800, 4680, 1380);
    txtab = ZoneValeur(c, QStringLiteral("0.##"), 2000, 300);
    DefinirDomaine(txtab, QStringLiteral("Rapport a/b"), ligne::domaine::Positif);
    saisie::DefinirBornage(txtab, saisie::RameneEntre(0, 1));
    Legende(c, QStringLiteral("Valeurs:     1    0,84     0,7      0,58      0,47"), 120, 800, 4400);
    c = CadreTitre(p, QStringLiteral("Valeur de g"), 120, 3300, 4680, 1380);
    txtg = ZoneValeur(c, QStringLiteral("#0"), 2000, 300);
    DefinirDomaine(txtg, QStringLiteral("Valeur de g"), ligne::domaine::PositifOuNulJusqua(ligne::domaine::maxEntier));
    Legende(c, QStringLiteral("Valeurs: 0, 1, 10"), 120, 800, 4400);
    c = CadreTitre(p, QStringLiteral("Réglage de l'antipompage"), 4920, 3300, 4680, 1380);
    Legende(c, QStringLiteral("D"), 120, 300, 200, true);
    Legende(c, QStringLiteral("="), 330, 300, 300);
    txtdelta = ZoneValeur(c, QStringLiteral("0.#"), 2000, 300);
    DefinirDomaine(txtdelta, QStringLiteral("Δ"), ligne::domaine::PositifOuNul);
    saisie::DefinirBornage(txtdelta, saisie::RameneEntre(0, 1));
    // The allowed values on a line of their own, as in the frames beside: beside the box they ran
    // past the frame.
    Legende(c, QStringLiteral("Valeurs: 0,1    0,2    0,4    1"), 120, 680, 4400);
    Legende(c, QStringLiteral("Largeur bande ="), 120, 1000, 1800);
    txtlargeBT = Affichage(c, 1700, 1000, 800);
    UniteOhm(c, QStringLiteral("BT"), 2520, 1000, 400);
    txtlargeHT = Affichage(c, 3000, 1000, 800);
    UniteOhm(c, QStringLiteral("HT"), 3820, 1000, 400);
    // The handlers wait for the box to lose the focus, so a half-typed number is not brought to a
    // wheel position under the user's cursor.
    connect(txtab, &ZoneNumerique::perteFocus, this, [this] { txtab_LostFocus(); });
    connect(txtdelta, &ZoneNumerique::perteFocus, this, [this] { txtdelta_LostFocus(); });
    connect(txtg, &ZoneNumerique::perteFocus, this, [this] { txtg_LostFocus(); });
    connect(txtir, &ZoneNumerique::perteFocus, this, [this] { txtir_LostFocus(); });
    connect(txtko, &ZoneNumerique::perteFocus, this, [this] { txtko_LostFocus(); });
    connect(txtteta, &ZoneNumerique::perteFocus, this, [this] { txtteta_LostFocus(); });

    // Page 1, zones 1 to 3.
    p = options[1];
    const QStringList zones{QStringLiteral("Réactance de la première zone (X1)"),
                            QStringLiteral("Réactance de la deuxième zone (X2)"),
                            QStringLiteral("Réactance de la troisième zone (X3)")};
    // Addresses of the member pointers, so that one loop creates the widgets of the three zones
    // and still fills the named members used by the rest of the form. The six tables must keep the
    // same order, since index i stands for zone i + 1 in each.
    ZoneNumerique** boites[3] = {&txtX1_bt, &txtX2_bt, &txtx3_bt};
    QLabel** ht[3] = {&txtX1_HT, &txtX2_HT, &txtX3_HT};
    QLabel** regBT[3] = {&txtX1reg_BT, &txtX2reg_BT, &txtX3reg_BT};
    QLabel** regHT[3] = {&txtX1Reg_HT, &txtX2Reg_HT, &txtX3reg_HT};
    QLabel** a[3] = {&txta1, &txta2, &txta3};
    QLabel** n[3] = {&txtN1, &txtN2, &txtN3};
    for (int i = 0; i < 3; ++i) {
        c = CadreTitre(p, zones[i], 120, 240 + i * 1740, 9480, 1620);
        const QString x = QStringLiteral("X%1").arg(i + 1);
        Legende(c, x + QStringLiteral(" désiré ="), 120, 300, 1400);
        *boites[i] = ZoneValeur(c, QStringLiteral("##0.##"), 1560, 300);
        DefinirDomaine(*boites[i], zones[i], ligne::domaine::Positif); // named by its frame
        UniteOhm(c, QStringLiteral("BT"), 2520, 300, 400);
        *ht[i] = Affichage(c, 3000, 300, 900);
        UniteOhm(c, QStringLiteral("HT"), 3960, 300, 400);
        Legende(c, x + QStringLiteral(" réglé ="), 120, 700, 1400);
        *regBT[i] = Affichage(c, 1560, 700, 900);
        UniteOhm(c, QStringLiteral("BT"), 2520, 700, 400);
        *regHT[i] = Affichage(c, 3000, 700, 900);
        UniteOhm(c, QStringLiteral("HT"), 3960, 700, 400);
        Legende(c, QStringLiteral("a%1 =").arg(i + 1), 5000, 300, 700);
        *a[i] = Affichage(c, 5700, 300, 600);
        Legende(c, QStringLiteral("N%1 =").arg(i + 1), 5000, 700, 700);
        *n[i] = Affichage(c, 5700, 700, 600);
        Legende(c, QStringLiteral("2 roues codeuses réglables de 0 à 99"), 6400, 700, 3000);
        // With a = 10, N = 19 and a secondary current of 5 A the formula gives 20 * 10 / (20 * 5)
        // = 2 ohm BT; a larger N shortens the reach.
        Legende(c, QStringLiteral("  x%1réglé = 20 * a%1 / ((N%1+1) * I secondaire)").arg(i + 1), 120, 1140, 6000);
        ZoneNumerique* boite = *boites[i];
        // i is captured by value because the loop variable is gone by the time the signal arrives;
        // the handler counts zones from 1.
        connect(boite, &ZoneNumerique::perteFocus, this, [this, i] { txtX_LostFocus(i + 1); });
    }

    // Page 2, start-up.
    p = options[2];
    chkPompage = new QCheckBox(QStringLiteral("Antipompage"), p);
    Placer(chkPompage, 240, 300, 2500, 300);
    // toggled also fires when code changes the state, as setChecked does in ChargerReglages, so
    // chkPompage_Click compares the box with the record before computing anything.
    connect(chkPompage, &QCheckBox::toggled, this, [this] { chkPompage_Click(); });
    c = CadreTitre(p, QStringLiteral("Réactance de la mise en route aval (X4)"), 120, 720, 9480, 1500);
    Legende(c, QStringLiteral("X4 désiré ="), 120, 300, 1400);
    txtX4_bt = ZoneValeur(c, QStringLiteral("##0.00"), 1560, 300);
    DefinirDomaine(txtX4_bt, QStringLiteral("Réactance de la mise en route aval (X4)"), ligne::domaine::Positif);
    UniteOhm(c, QStringLiteral("BT"), 2520, 300, 400);
    txtX4_HT = Affichage(c, 3000, 300, 900);
    UniteOhm(c, QStringLiteral("HT"), 3960, 300, 400);
    Legende(c, QStringLiteral("X4 réglé ="), 120, 700, 1400);
    txtX4reg_BT = Affichage(c, 1560, 700, 900);
    UniteOhm(c, QStringLiteral("BT"), 2520, 700, 400);
    txtX4Reg_HT = Affichage(c, 3000, 700, 900);
    UniteOhm(c, QStringLiteral("HT"), 3960, 700, 400);
    Legende(c, QStringLiteral("N4 ="), 5000, 700, 700);
    txtN4 = Affichage(c, 5700, 700, 600);
    Legende(c, QStringLiteral("2 roues codeuses réglables de 3 à 99"), 6400, 700, 3000);
    c = CadreTitre(p, QStringLiteral("Réactance de la mise en route amont (X5)"), 120, 2340, 9480, 1900);
    Legende(c, QStringLiteral("k5 ="), 120, 300, 1400);
    txtpk5 = ZoneValeur(c, QStringLiteral("0.###"), 1560, 300);
    DefinirDomaine(txtpk5, QStringLiteral("k5"), ligne::domaine::PositifOuNul); // 0 is raised to 1/8
    Legende(c, QStringLiteral("K5 ="), 3000, 300, 700);
    txtk5 = Affichage(c, 3600, 300, 500);
    Legende(c, QStringLiteral("Valeurs de k5: 0,125   0,25   0,5   1"), 4300, 300, 4000);
    Legende(c, QStringLiteral("X5 désiré ="), 120, 700, 1400);
    txtX5_bT = ZoneValeur(c, QStringLiteral("##0.00"), 1560, 700);
    DefinirDomaine(txtX5_bT, QStringLiteral("Réactance de la mise en route amont (X5)"), ligne::domaine::Positif);
    UniteOhm(c, QStringLiteral("BT"), 2520, 700, 400);
    txtX5_HT = Affichage(c, 3000, 700, 900);
    UniteOhm(c, QStringLiteral("HT"), 3960, 700, 400);
    Legende(c, QStringLiteral("X5 réglé ="), 120, 1100, 1400);
    txtX5reg_BT = Affichage(c, 1560, 1100, 900);
    UniteOhm(c, QStringLiteral("BT"), 2520, 1100, 400);
    txtX5Reg_HT = Affichage(c, 3000, 1100, 900);
    UniteOhm(c, QStringLiteral("HT"), 3960, 1100, 400);
    connect(txtX4_bt, &ZoneNumerique::perteFocus, this, [this] { txtX4_bt_LostFocus(); });
    connect(txtpk5, &ZoneNumerique::perteFocus, this, [this] { txtpk5_LostFocus(); });
    connect(txtX5_bT, &ZoneNumerique::perteFocus, this, [this] { txtX5_bT_LostFocus(); });

    // Page 3, teleaction.
    p = options[3];
    chkTeleaction = new QCheckBox(QStringLiteral("Présence de la téléaction"), p);
    Placer(chkTeleaction, 240, 400, 3500, 300);
    frmTeleaction = CadreTitre(p, QStringLiteral("Mode de téléaction"), 240, 900, 5000, 2000);
    // The two modes share frmTeleaction as parent, so Qt makes them exclusive: checking one clears
    // the other. Neither has a handler here; their state is read when the timers and the checks
    // are computed.
    chkVerrouillage = new QRadioButton(QStringLiteral("Verrouillage"), frmTeleaction);
    Placer(chkVerrouillage, 240, 360, 3000, 300);
    chkAcceleration = new QRadioButton(QStringLiteral("Accélération"), frmTeleaction);
    Placer(chkAcceleration, 240, 760, 3000, 300);
    chkDoublee = new QCheckBox(QStringLiteral("Téléaction doublée"), frmTeleaction);
    Placer(chkDoublee, 240, 1360, 3000, 300);
    frmTeleaction->setVisible(false);
    connect(chkTeleaction, &QCheckBox::toggled, this, [this] { chkTeleaction_Click(); });
    connect(chkDoublee, &QCheckBox::toggled, this, [this] { chkDoublee_Click(); });

    // Page 4, timers.
    p = options[4];
    // The empty first entry lets t index the titles, boxes and labels by the timer's own number, 1
    // to 5.
    const QStringList tempos{QString(),
                             QStringLiteral("Temporisation de premier stade sur ligne courte"),
                             QStringLiteral("Temporisation de deuxième stade"),
                             QStringLiteral("Temporisation de troisième stade"),
                             QStringLiteral("Temporisation de mise en route aval"),
                             QStringLiteral("Temporisation de mise en route amont")};
    for (int t = 1; t <= 5; ++t) {
        c = CadreTitre(p, tempos[t], 120, 240 + (t - 1) * 1080, 9480, 1000);
        Legende(c, QStringLiteral("T%1 désiré =").arg(t), 120, 330, 1300);
        txttdes[t] = ZoneValeur(c, QStringLiteral("###0"), 1440, 330);
        // 0 is instantaneous; no Integer holds more than 32767.
        DefinirDomaine(txttdes[t], tempos[t], ligne::domaine::PositifOuNulJusqua(ligne::domaine::maxEntier));
        // Brought within the wheels' range: T1 up to 495 ms, the others up to 9900.
        saisie::DefinirBornage(txttdes[t], saisie::RameneEntre(0, t == 1 ? 495 : 9900));
        Legende(c, QStringLiteral("ms"), 2400, 330, 400);
        Legende(c, QStringLiteral("Positions des deux roues codeuses"), 2900, 330, 2800);
        txtPT[t] = Affichage(c, 5600, 330, 500);
        Legende(c, QStringLiteral("T%1 Réglé = ").arg(t), 6300, 330, 1100);
        txtTReg[t] = Affichage(c, 7300, 330, 700);
        Legende(c, QStringLiteral("ms"), 8060, 330, 400);
        // Only T2 has the switch S6, which chooses between steps of 10 ms and of 100 ms: 99 steps
        // then reach 990 ms or 9900 ms.
        if (t == 2) {
            Legende(c, QStringLiteral("Position de S6 sur la carte QT"), 2900, 640, 2800);
            txtS6 = Affichage(c, 5600, 640, 500);
        }
        connect(txttdes[t], &ZoneNumerique::perteFocus, this, [this, t] { txttdes_LostFocus(t); });
    }

    // The settings-problem panel, above the pages.
    ReglageErreur = CadreTitre(this, QStringLiteral("Problèmes de réglage"), 120, 1140, 9720, 5640);
    Legende(ReglageErreur,
            QStringLiteral("La protection étudiée ici fonctionne avec un relais de courant homopolaire à pourcentage"),
            240, 300, 9300);
    // The check compares the forward start-up with the second zone.
    frmdia4 = CadreTitre(ReglageErreur, QStringLiteral("La portée de la mise en route est inférieure à celle de la deuxième zone"),
                    240, 700, 9240, 700);
    Legende(frmdia4, QStringLiteral("Pour résoudre ce problème tu peux essayer de diminuer le rapport a/b"), 240, 330,
            8800);
    frmDia89 = CadreTitre(ReglageErreur,
                     QStringLiteral("La caractéristique de la protection n'est pas compatible avec la caractéristique de transit"),
                     240, 1500, 9240, 1400);
    Legende(frmDia89, QStringLiteral("Pour résoudre ce problème tu peux essayer:"), 240, 330, 8800);
    Legende(frmDia89, QStringLiteral("_ de diminuer le rapport a / b"), 480, 630, 8000);
    Legende(frmDia89, QStringLiteral("_ de diminuer delta"), 480, 900, 8000);
    Legende(frmDia89, QStringLiteral("_ de diminuer k5"), 480, 1170, 8000);
    // Each group has its own box, so a choice in one leaves the other two alone. The keys are the
    // values scaled to integers, a/b * 100, k5 * 1000 and delta * 10: 0.84 is 84, 0.125 is 125 and
    // 0.4 is 4. AfficherZones, AfficherK5 and CmdRegler_Click rely on the same keys and must
    // change with them.
    auto groupe = [&](const QString& titre, double gauche, const std::vector<std::pair<int, QString>>& boutons,
                      std::map<int, QRadioButton*>& table) {
        QGroupBox* g = CadreTitre(ReglageErreur, titre, gauche, 3050, 2400, 1900);
        double y = 300;
        for (const auto& [index, legende] : boutons) {
            auto* b = new QRadioButton(legende, g);
            Placer(b, 240, y, 1800, 280);
            table[index] = b;
            y += 300;
        }
    };
    groupe(QStringLiteral("Rapport a/b"), 240,
           {{47, QStringLiteral("0,47")}, {58, QStringLiteral("0,58")}, {70, QStringLiteral("0,70")},
            {84, QStringLiteral("0,84")}, {100, QStringLiteral("1")}},
           chkab);
    groupe(QStringLiteral("Paramètre k5"), 2760,
           {{125, QStringLiteral("0,125")}, {250, QStringLiteral("0,25")}, {500, QStringLiteral("0,5")},
            {1000, QStringLiteral("1")}},
           chkk5);
    groupe(QStringLiteral("Paramètre delta"), 5280,
           {{1, QStringLiteral("0,1")}, {2, QStringLiteral("0,2")}, {4, QStringLiteral("0,4")}, {10, QStringLiteral("1")}},
           chkdelta);
    CmdRegler = new QPushButton(QStringLiteral("Régler"), ReglageErreur);
    Placer(CmdRegler, 8040, 3400, 1400, 420);
    CmdAnnuler = new QPushButton(QStringLiteral("Continuer"), ReglageErreur);
    Placer(CmdAnnuler, 8040, 4000, 1400, 420);
    connect(CmdRegler, &QPushButton::clicked, this, [this] { CmdRegler_Click(); });
    connect(CmdAnnuler, &QPushButton::clicked, this, [this] { CmdAnnuler_Click(); });
}

// ---- the page chain ----

void frmPXLP::CalculerOnglet(int16_t onglet)
{
    Pieger(328, [&] {
        if (onglet >= 0 && onglet <= 2) CalculerZones();
        else if (onglet == 3 || onglet == 4) DiagnostiquerReglages();
    });
}

void frmPXLP::ChargerReglages()
{
    auto& r = reglagesPXLP;
    // The widest reach the wheels set at this study's secondary current (zones: a = 50, N = 0;
    // start-up: N4 = 0, and X5 at k5 = 1): beyond, no wheel position exists.
    if (courantSecondaireTC > 0) {
        // The bound is 20 a / ((N + 1) In) with a = 50 and N = 0: 200 ohm BT at 5 A, 1000 at 1 A.
        // The start-up bound of 500 / In is half of that.
        for (ZoneNumerique* boite : {txtX1_bt, txtX2_bt, txtx3_bt})
            DefinirDomaine(boite, saisie::NomDomaine(boite), ligne::domaine::PositifJusqua(1000 / courantSecondaireTC));
        DefinirDomaine(txtX5_bT, saisie::NomDomaine(txtX5_bT), ligne::domaine::PositifJusqua(500 / courantSecondaireTC));
        // X4 beyond it is set at N4 = 0, as its proposal is, up to what an Integer counts.
        DefinirDomaine(txtX4_bt, saisie::NomDomaine(txtX4_bt), ligne::domaine::PositifJusqua(ligne::domaine::maxEntier));
        saisie::DefinirBornage(txtX4_bt, saisie::DernierCranAu(500 / courantSecondaireTC));
        // The residual current's wheel ends at 15 steps of 0,2 In.
        saisie::DefinirBornage(txtir, saisie::DernierCranAu(3 * courantSecondaireTC));
    }
    const bool reussi = Pieger(336, [&] {
        // In recalculate-all mode these boxes are left alone here, because the chain computes its
        // proposals and shows them itself.
        if (reglerTout == 0) {
            // A stored study is computed from what its boxes show, as if it had been typed.
            ZoneNumerique* boites[4] = {txtX1_bt, txtX2_bt, txtx3_bt, txtX4_bt};
            for (int n = 1; n <= 4; ++n) AfficherReglage(boites[n - 1], r.reactancesZones[n].desireeBT);
            AfficherReglage(txtko, r.koReglage);
            AfficherReglage(txtir, r.irDesire);
        }
        // Flags in the record follow the Visual Basic convention, -1 for true and 0 for false,
        // hence the tests against -1 rather than 1. With either value, exactly one of the two mode
        // lines below makes a selection.
        chkTeleaction->setChecked(r.teleactionPresente == -1);
        if (r.teleactionAcceleration != 0) DefinirOption(chkAcceleration, true);
        if (r.teleactionAcceleration != -1) DefinirOption(chkVerrouillage, true);
        chkDoublee->setChecked(r.teleactionDoublee == -1);
        if (reglerTout == -1) {
            // Starting point of a proposal: the reverse reach is half the forward one on a long
            // line and equal to it otherwise. The lens angle of 90 degrees and the ratio a/b of 1
            // describe the same lens and are set as a pair.
            r.coefficientK5 = ligneLongue != 0 ? 0.5 : 1;
            // Must be set before the box is checked below: chkPompage_Click then finds box and
            // record in agreement and returns, instead of computing a start-up before the zones
            // are known.
            r.protectionAntipompee = -1;
            r.angleLentille = 90;
            r.rapportAB = 1;
            r.deltaAntipompage = 0.2;
            // The box shows the power swing the proposal uses (its Click then has nothing to do).
            chkPompage->setChecked(true);
        } else {
            chkPompage->setChecked(r.protectionAntipompee == -1);
        }
    });
    // The chain starts outside the block above, so it runs only once the controls are loaded, and
    // each of its steps reports under its own number.
    if (reussi) CalculerZones();
}

// First link of the chain. The next step is called after the block has returned, not inside it, so
// a failure here stops the chain before the start-up and the timers are touched.
void frmPXLP::CalculerZones()
{
    const bool reussi = Pieger(329, [&] {
        CalculerZonesPXLP();
        AfficherZones();
    });
    if (reussi) CalculerMiseEnRoute();
}

namespace {
// The group's option of that index selected and every other one cleared: a value with no option of
// its own leaves none selected, so "Régler" never takes back a value shown for another study.
void ChoisirOption(const std::map<int, QRadioButton*>& groupe, int index)
{
    for (const auto& [i, bouton] : groupe) DefinirOption(bouton, i == index);
}
} // namespace

void frmPXLP::AfficherZones()
{
    auto& r = reglagesPXLP;
    AfficherK5();
    AfficherValeur(txtab, r.rapportAB);
    // 0.58 * 100 falls just under 58 in binary floating point: CInt rounds it to the key 58, where
    // a plain cast would give 57 and select nothing.
    ChoisirOption(chkab, vb::CInt(r.rapportAB * 100));
    // With the power swing off the record's delta is 0.01, which is not one of the settable
    // values, so neither the box nor the option group is filled from it.
    if (r.protectionAntipompee != 0) {
        largeurBandeBT = r.reactancesZones[4].regleeBT * r.deltaAntipompage;
        largeurBandeHT = r.reactancesZones[4].regleeHT * r.deltaAntipompage;
        AfficherValeur(txtdelta, r.deltaAntipompage);
        ChoisirOption(chkdelta, vb::CInt(r.deltaAntipompage * 10));
        Montrer(txtlargeBT, largeurBandeBT, QStringLiteral("0.0#"));
        Montrer(txtlargeHT, largeurBandeHT, QStringLiteral("0.0#"));
    }
    AfficherValeur(txtg, r.valeurG);
    AfficherReglage(txtko, r.koReglage);
    Montrer(txtPko, r.pko, QStringLiteral("#0"));
    Montrer(txtko_regle, r.koRegleRoue, QStringLiteral("0.0"));
    AfficherReglage(txtir, r.irDesire);
    Montrer(txtPir, r.pir, QStringLiteral("#0"));
    Montrer(txtir_regle, r.irRegle, QStringLiteral("0.0"));
    AfficherValeur(txtteta, r.tetaDesire);
    Montrer(txtPTETA, r.pteta, QStringLiteral("#0"));
    Montrer(txtTETA_regle, r.angleCaracteristique, QStringLiteral("##0"));
    for (int zone = 1; zone <= 3; ++zone) AfficherZone(zone);
}

void frmPXLP::AfficherZone(int zone)
{
    auto& r = reglagesPXLP;
    auto& z = r.reactancesZones[zone];
    // Index 0 is a null filler, so the zone number indexes the tables directly; the method itself
    // does not check it, and callers must pass 1 to 3.
    ZoneNumerique* boites[4] = {nullptr, txtX1_bt, txtX2_bt, txtx3_bt};
    QLabel* ht[4] = {nullptr, txtX1_HT, txtX2_HT, txtX3_HT};
    QLabel* regBT[4] = {nullptr, txtX1reg_BT, txtX2reg_BT, txtX3reg_BT};
    QLabel* regHT[4] = {nullptr, txtX1Reg_HT, txtX2Reg_HT, txtX3reg_HT};
    QLabel* a[4] = {nullptr, txta1, txta2, txta3};
    QLabel* n[4] = {nullptr, txtN1, txtN2, txtN3};
    const int16_t facteurs[4] = {0, r.facteurA1, r.facteurA2, r.facteurA3};
    // The proposal's wheels come from its own value; the setting is the box's.
    AfficherReglage(boites[zone], z.desireeBT);
    z.desireeHT = vb::Verifier(z.desireeBT * rapportImpedance);
    Montrer(ht[zone], z.desireeHT, MotifReactance);
    Montrer(regBT[zone], z.regleeBT, MotifReactance);
    Montrer(regHT[zone], z.regleeHT, MotifReactance);
    Montrer(a[zone], facteurs[zone], QStringLiteral("##0"));
    MontrerRoues(n[zone], r.valeursN[zone], 0);
}

void frmPXLP::AfficherK5()
{
    const auto& r = reglagesPXLP;
    Montrer(txtk5, r.codeK5, QStringLiteral("0"));
    AfficherValeur(txtpk5, r.coefficientK5);
    ChoisirOption(chkk5, vb::CInt(r.coefficientK5 * 1000));
}

void frmPXLP::CalculerMiseEnRoute()
{
    const bool reussi = Pieger(330, [&] {
        // The angles come first because the clearance is worked out on the lens they describe. For
        // a stored study the clearance is skipped and X4 keeps its stored desired value, so
        // reopening does not replace the user's choice with a proposal.
        CalculerAnglesLentillePXLP();
        if (reglerTout != 0) CalculerDegagementPXLP();
    });
    if (reussi) ReglerMiseEnRoute();
}

void frmPXLP::AvertirDegagementImpossible()
{
    // This only informs. The callers go on with the 10 ohm BT that ProposerMiseEnRoutePXLP leaves
    // as X4 desired, so the later steps still have a reach to work from.
    plateforme::BoiteMessage(QStringLiteral("donnees incompatibles : la mise en route ne peut pas degager la zone de transit"),
                             QStringLiteral("MORVELINE : Attention !"));
}

void frmPXLP::ReglerMiseEnRoute()
{
    auto& r = reglagesPXLP;
    const bool reussi = Pieger(331, [&] {
        // The && keeps the proposal from running on a stored study, where it would overwrite X4
        // desired.
        if (reglerTout != 0 && !ProposerMiseEnRoutePXLP()) AvertirDegagementImpossible();
        // N4 and X5 come from X4 as its box shows it, as they do again when the study reopens.
        AfficherReglage(txtX4_bt, r.reactancesZones[4].desireeBT);
        ReglerX4X5PXLP();
        auto& x4 = r.reactancesZones[4];
        x4.desireeHT = vb::Verifier(x4.desireeBT * rapportImpedance);
        AfficherMiseEnRoute();
        CalculerResistancesPXLP();
    });
    if (reussi) CalculerTemporisations();
}

void frmPXLP::AfficherMiseEnRoute()
{
    auto& r = reglagesPXLP;
    auto &x4 = r.reactancesZones[4], &x5 = r.reactancesZones[5];
    AfficherReglage(txtX4_bt, x4.desireeBT);
    AfficherReglage(txtX5_bT, x5.desireeBT);
    x4.desireeHT = vb::Verifier(x4.desireeBT * rapportImpedance);
    x5.desireeHT = vb::Verifier(x5.desireeBT * rapportImpedance);
    Montrer(txtX4_HT, x4.desireeHT, MotifReactance);
    Montrer(txtX4reg_BT, x4.regleeBT, MotifReactance);
    Montrer(txtX4Reg_HT, x4.regleeHT, MotifReactance);
    // The wheels of N4 start at 3, yet X4 may be typed up to 500 / In and beyond, where N4 comes
    // out as 0. At 5 A, 100 ohm BT is such a case: the number is shown in red rather than
    // corrected.
    MontrerRoues(txtN4, r.valeursN[4], 3);
    Montrer(txtX5_HT, x5.desireeHT, MotifReactance);
    Montrer(txtX5reg_BT, x5.regleeBT, MotifReactance);
    Montrer(txtX5Reg_HT, x5.regleeHT, MotifReactance);
}

void frmPXLP::CalculerTemporisations()
{
    auto& r = reglagesPXLP;
    const bool reussi = Pieger(332, [&] {
        // A proposal starts without teleaction, and its mode follows the line: acceleration on a
        // long one, blocking otherwise. ligneLongue is copied as it is, so it has to hold -1 or 0
        // like the flag.
        if (reglerTout != 0) {
            r.teleactionPresente = 0;
            r.teleactionAcceleration = ligneLongue;
            r.teleactionDoublee = 0;
        }
        if (chkTeleaction->isChecked()) {
            frmTeleaction->setVisible(true);
            // Position 4 goes with blocking and 2 with acceleration; without teleaction the
            // position is left as it was.
            r.positionS6QLD = chkVerrouillage->isChecked() ? 4 : 2;
        } else {
            frmTeleaction->setVisible(false);
        }
        // Blocking needs a first-stage time other than zero, acceleration needs zero. A breach
        // only raises the message: the test does not change T1 and the chain goes on. The last
        // branch hides a message left by an earlier pass.
        if (r.t1Desire == 0 && chkVerrouillage->isChecked()) {
            Erreur->setText(QStringLiteral("En verrouillage la temporisation de premier stade n'est jamais nulle"));
            Erreur->setVisible(true);
        } else if (r.t1Desire != 0 && chkAcceleration->isChecked()) {
            Erreur->setText(QStringLiteral("En acceleration la temporisation de premier stade est toujours nulle"));
            Erreur->setVisible(true);
        } else {
            Erreur->setVisible(false);
        }
        for (int n = 1; n <= 5; ++n) ReglerTemporisationPXLP(n);
        // The controls are brought back in line with the record once the timers are set. For a
        // flag of 0 or -1 only one of the two mode lines acts, so their order does not matter.
        chkTeleaction->setChecked(r.teleactionPresente == -1);
        if (r.teleactionAcceleration != -1) DefinirOption(chkVerrouillage, true);
        if (r.teleactionAcceleration != 0) DefinirOption(chkAcceleration, true);
        chkDoublee->setChecked(r.teleactionDoublee == -1);
        for (int n = 1; n <= 5; ++n) AfficherTemporisation(n);
    });
    if (reussi) DiagnostiquerReglages();
}

void frmPXLP::AfficherTemporisation(int n)
{
    const auto& r = reglagesPXLP;
    // Index 0 is unused, so n is the timer's number. In the chain this runs after
    // ReglerTemporisationPXLP, so the box shows the desired time with its limits applied.
    const int16_t desires[6] = {0, r.t1Desire, r.t2Desire, r.t3Desire, r.t4Desire, r.t5Desire};
    AfficherValeur(txttdes[n], desires[n]);
    Montrer(txtPT[n], r.positionsT[n], QStringLiteral("00"));
    Montrer(txtTReg[n], r.tRegles[n], QStringLiteral("###0"));
    if (n == 2) Montrer(txtS6, r.positionS6, QStringLiteral("0"));
}

void frmPXLP::DiagnostiquerReglages()
{
    auto& r = reglagesPXLP;
    Pieger(333, [&] {
        // The presence box and the mode buttons do not write to the record when clicked. Their
        // state enters it here, before the checks run, so a page left after a mere click still has
        // to pass through this step.
        r.teleactionPresente = chkTeleaction->isChecked() ? -1 : 0;
        r.teleactionAcceleration = chkAcceleration->isChecked() ? -1 : 0;
        // The typed times, not yet limited (the next pass or the box's exit does).
        int16_t* desires[5] = {nullptr, &r.t1Desire, &r.t2Desire, &r.t3Desire, &r.t4Desire};
        for (int n = 1; n <= 4; ++n) *desires[n] = vb::CInt(LireNombre(txttdes[n]));
        const bool echec = NoterDiagnosticsPXLP();
        // All three conditions are needed: a stored study is checked without interrupting the
        // user, and after Continuer the flag at -1 keeps the panel shut. The checks themselves run
        // in each case. Both explanations may appear together, since 35 and 38 are tested
        // separately.
        if (reglerTout != 0 && echec && reglageErreurIgnore != -1) {
            if (drapeauxDiagnostic[35] == -1) frmdia4->setVisible(true);
            if (drapeauxDiagnostic[38] == -1) frmDia89->setVisible(true);
            // The panel shares its rectangle with the page frames, so it is raised to keep it from
            // opening behind the current one.
            ReglageErreur->raise();
            ReglageErreur->setVisible(true);
        }
    });
}

void frmPXLP::ApresChangementOnglet()
{
    // While shown, the settings-problem panel stays above the page brought forward.
    if (ReglageErreur->isVisible()) ReglageErreur->raise();
}

void frmPXLP::RecadrerVue() { AjusterEchelleInitiale(); }

// ---- the settings-problem panel ----

void frmPXLP::CmdRegler_Click()
{
    auto& r = reglagesPXLP;
    // The table is searched with find, so a key without a button counts as not chosen instead of
    // giving a null pointer to follow.
    auto choisi = [](const std::map<int, QRadioButton*>& groupe, int index) {
        auto it = groupe.find(index);
        return it != groupe.end() && it->second->isChecked();
    };
    const std::pair<int, double> ab[] = {{100, 1}, {84, 0.84}, {70, 0.70}, {58, 0.58}, {47, 0.47}};
    // A group with nothing selected leaves its setting untouched, here and in the two loops below,
    // so k5 can be changed alone.
    for (const auto& [i, v] : ab)
        if (choisi(chkab, i)) r.rapportAB = v;
    const std::pair<int, double> k5[] = {{1000, 1}, {500, 0.5}, {250, 0.25}, {125, 0.125}};
    for (const auto& [i, v] : k5)
        if (choisi(chkk5, i)) r.coefficientK5 = v;
    const std::pair<int, double> delta[] = {{10, 1}, {4, 0.4}, {2, 0.2}, {1, 0.1}};
    for (const auto& [i, v] : delta)
        if (choisi(chkdelta, i)) r.deltaAntipompage = v;
    // Everything is hidden before the chain restarts, because its last step reopens the panel if a
    // check still fails. Hidden afterwards, a new problem would go unseen; left visible, the frame
    // of a problem just solved would come back with the next one.
    frmdia4->setVisible(false);
    frmDia89->setVisible(false);
    ReglageErreur->setVisible(false);
    CalculerZones();
}

void frmPXLP::CmdAnnuler_Click()
{
    // The settings stay as they are and nothing is recomputed. The flag stops later passes from
    // opening the panel, while the checks go on being noted.
    reglageErreurIgnore = -1;
    ReglageErreur->setVisible(false);
}

// ---- events of the boxes ----

void frmPXLP::txtab_LostFocus()
{
    auto& r = reglagesPXLP;
    Pieger(339, [&] {
        r.rapportAB = LireNombre(txtab);
        // Two results come back: the settable ratio and, through the second argument, its lens
        // angle. A typed 0.75 becomes 0.7 with 110 degrees. They must change together, since the
        // drawing takes the lens from the angle and the ends of the zone lines from the ratio.
        r.rapportAB = RapportABSaisiPXLP(r.rapportAB, r.angleLentille);
        AfficherValeur(txtab, r.rapportAB);
    });
}

void frmPXLP::txtdelta_LostFocus()
{
    auto& r = reglagesPXLP;
    Pieger(340, [&] {
        r.deltaAntipompage = LireNombre(txtdelta);
        // Must run before the widths, because the typed delta may be brought to a settable one:
        // 0.3 becomes 0.2, and with X4 set at 10 ohm BT the band is 2 ohm wide.
        SaisirDeltaPXLP(r.deltaAntipompage);
        largeurBandeBT = r.reactancesZones[4].regleeBT * r.deltaAntipompage;
        largeurBandeHT = r.reactancesZones[4].regleeHT * r.deltaAntipompage;
        AfficherValeur(txtdelta, r.deltaAntipompage);
        Montrer(txtlargeBT, largeurBandeBT, QStringLiteral("0.0#"));
        Montrer(txtlargeHT, largeurBandeHT, QStringLiteral("0.0#"));
    });
}

void frmPXLP::txtg_LostFocus()
{
    Pieger(341, [&] {
        SaisirGPXLP(vb::CInt(LireNombre(txtg)));
        AfficherValeur(txtg, reglagesPXLP.valeurG);
    });
}

void frmPXLP::txtir_LostFocus()
{
    const auto& r = reglagesPXLP;
    Pieger(342, [&] {
        // The box is not rewritten: the typed current stays visible beside the wheel position and
        // the set value it led to. The ko box behaves the same way, while the theta box is
        // refilled from the record.
        SaisirIrPXLP(LireNombre(txtir));
        Montrer(txtPir, r.pir, QStringLiteral("#0"));
        Montrer(txtir_regle, r.irRegle, QStringLiteral("0.0"));
    });
}

void frmPXLP::txtko_LostFocus()
{
    const auto& r = reglagesPXLP;
    Pieger(343, [&] {
        SaisirKoPXLP(LireNombre(txtko));
        Montrer(txtPko, r.pko, QStringLiteral("#0"));
        Montrer(txtko_regle, r.koRegleRoue, QStringLiteral("0.0"));
    });
}

void frmPXLP::txtteta_LostFocus()
{
    const auto& r = reglagesPXLP;
    Pieger(349, [&] {
        // The record keeps the line angle as a whole number, so the entry goes through CInt first.
        // The wheel angle is then the nearest one, 45 at least: a typed 30 is set at 45.
        SaisirTetaPXLP(vb::CInt(LireNombre(txtteta)));
        AfficherValeur(txtteta, r.tetaDesire);
        Montrer(txtPTETA, r.pteta, QStringLiteral("#0"));
        Montrer(txtTETA_regle, r.angleCaracteristique, QStringLiteral("#0"));
    });
}

void frmPXLP::txtX_LostFocus(int zone)
{
    // Protects the tables below, whose entry 0 is null and whose last index is 3.
    if (zone < 1 || zone > 3) return;
    ZoneNumerique* boites[4] = {nullptr, txtX1_bt, txtX2_bt, txtx3_bt};
    // One message number per zone, 350, 351 and 352, just before the 353 of X4.
    Pieger(349 + zone, [&] {
        SaisirZonePXLP(zone, LireNombre(boites[zone]));
        // The box keeps what was typed.
        const auto& r = reglagesPXLP;
        const auto& z = r.reactancesZones[zone];
        QLabel* ht[4] = {nullptr, txtX1_HT, txtX2_HT, txtX3_HT};
        QLabel* regBT[4] = {nullptr, txtX1reg_BT, txtX2reg_BT, txtX3reg_BT};
        QLabel* regHT[4] = {nullptr, txtX1Reg_HT, txtX2Reg_HT, txtX3reg_HT};
        QLabel* a[4] = {nullptr, txta1, txta2, txta3};
        QLabel* n[4] = {nullptr, txtN1, txtN2, txtN3};
        const int16_t facteurs[4] = {0, r.facteurA1, r.facteurA2, r.facteurA3};
        Montrer(ht[zone], z.desireeHT, MotifReactance);
        Montrer(regBT[zone], z.regleeBT, MotifReactance);
        Montrer(regHT[zone], z.regleeHT, MotifReactance);
        Montrer(a[zone], facteurs[zone], QStringLiteral("##0"));
        MontrerRoues(n[zone], r.valeursN[zone], 0);
    });
}

void frmPXLP::txtX4_bt_LostFocus()
{
    const auto& r = reglagesPXLP;
    Pieger(353, [&] {
        // Only the fields of X4 are refreshed here. Those of X5, tied to X4 through k5, are shown
        // again when the page is left and the chain runs.
        SaisirX4PXLP(LireNombre(txtX4_bt));
        const auto& x4 = r.reactancesZones[4];
        Montrer(txtX4_HT, x4.desireeHT, MotifReactance);
        Montrer(txtX4reg_BT, x4.regleeBT, MotifReactance);
        Montrer(txtX4Reg_HT, x4.regleeHT, MotifReactance);
        MontrerRoues(txtN4, r.valeursN[4], 3);
    });
}

void frmPXLP::txtpk5_LostFocus()
{
    auto& r = reglagesPXLP;
    Pieger(344, [&] {
        // A typed k5 goes down to a settable value: with X4 set at 10 ohm BT, 0.3 becomes 0.25,
        // code 2, and X5 becomes 2.5 ohm. That is why the X5 box and its labels are refreshed
        // along with k5.
        SaisirK5PXLP(LireNombre(txtpk5));
        auto& x5 = r.reactancesZones[5];
        AfficherReglage(txtX5_bT, x5.desireeBT);
        x5.desireeHT = vb::Verifier(x5.desireeBT * rapportImpedance);
        Montrer(txtX5_HT, x5.desireeHT, MotifReactance);
        Montrer(txtX5reg_BT, x5.regleeBT, MotifReactance);
        Montrer(txtX5Reg_HT, x5.regleeHT, MotifReactance);
        Montrer(txtk5, r.codeK5, QStringLiteral("0"));
        AfficherValeur(txtpk5, r.coefficientK5);
    });
}

void frmPXLP::txtX5_bT_LostFocus()
{
    const auto& r = reglagesPXLP;
    Pieger(354, [&] {
        // From a typed reach k5 goes up instead of down: 3 ohm against an X4 of 10 asks for 0.3,
        // which becomes 0.5, code 3, and X5 is set at 5 ohm. The set reach then covers the typed
        // one, as long as that does not exceed X4.
        SaisirX5PXLP(LireNombre(txtX5_bT));
        const auto& x5 = r.reactancesZones[5];
        Montrer(txtX5_HT, x5.desireeHT, MotifReactance);
        Montrer(txtX5reg_BT, x5.regleeBT, MotifReactance);
        Montrer(txtX5Reg_HT, x5.regleeHT, MotifReactance);
        Montrer(txtk5, r.codeK5, QStringLiteral("0"));
        AfficherValeur(txtpk5, r.coefficientK5);
    });
}

void frmPXLP::txttdes_LostFocus(int n)
{
    if (n < 1 || n > 5) return;
    auto& r = reglagesPXLP;
    // Pointers to the five fields let one handler serve all the timers; entry 0 is null, hence the
    // range check at the top.
    int16_t* desires[6] = {nullptr, &r.t1Desire, &r.t2Desire, &r.t3Desire, &r.t4Desire, &r.t5Desire};
    // T5 shares the T4 rule and its message number.
    Pieger(n == 5 ? 348 : 344 + n, [&] {
        *desires[n] = vb::CInt(LireNombre(txttdes[n]));
        // Only T1 is tied to the teleaction mode. With acceleration checked, a T1 of 100 raises
        // the message and a T1 of 0 hides it; the test itself does not alter the time.
        if (n == 1) {
            const bool message = r.t1Desire != 0 && chkAcceleration->isChecked();
            if (message) Erreur->setText(QStringLiteral("En acceleration la temporisation de premier stade est toujours nulle"));
            Erreur->setVisible(message);
        }
        // The desired time must already be in the record, because ReglerTemporisationPXLP receives
        // only the timer's number.
        ReglerTemporisationPXLP(n);
        Montrer(txtPT[n], r.positionsT[n], QStringLiteral("00"));
        Montrer(txtTReg[n], r.tRegles[n], QStringLiteral("###0"));
        if (n == 2) Montrer(txtS6, r.positionS6, QStringLiteral("0"));
    });
}

// ---- check boxes ----

void frmPXLP::chkPompage_Click()
{
    auto& r = reglagesPXLP;
    const int16_t v = chkPompage->isChecked() ? 1 : 0;
    // A checked box gives v = 1 where the record holds -1, hence the sign. When the two agree, the
    // change came from code filling the box, and going on would replace X4 without the user having
    // asked.
    if (-v == r.protectionAntipompee) return;
    r.protectionAntipompee = static_cast<int16_t>(-v);
    // Like the form's other computations, a failure is reported, never let through.
    Pieger(330, [&] {
        // The order matters: the clearance uses the angles, X4 the clearance and X5 the set X4.
        // Unlike the chain, this proposes a new X4 even for a stored study, because the power
        // swing changes what fits: a clearance of 12 ohm BT allows X4 = 12 without it, but 12 /
        // 1.2 = 10 with delta = 0.2.
        CalculerAnglesLentillePXLP();
        CalculerDegagementPXLP();
        if (!ProposerMiseEnRoutePXLP()) AvertirDegagementImpossible();
        ReglerX4X5PXLP();
    });
}

// This only affects the display; DiagnostiquerReglages copies the presence flag into the record.
void frmPXLP::chkTeleaction_Click() { frmTeleaction->setVisible(chkTeleaction->isChecked()); }

// Written at once, unlike the presence and the mode, which reach the record when the checks run.
void frmPXLP::chkDoublee_Click() { reglagesPXLP.teleactionDoublee = chkDoublee->isChecked() ? -1 : 0; }
