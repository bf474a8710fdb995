/*
 * Builds the five-page settings form of the RAZOA and runs its calculations, keeping the results
 * in the shared block reglagesRAZOA. The pages form a chain: zones, power swing, start-up, other
 * parameters, then the diagnosis, and a stage starts the next one only when its own trap reports
 * no error. When reglerTout is -1 a stage proposes its values and puts them in the boxes;
 * otherwise it works from the values the settings already hold. The exit handlers of the boxes
 * write the settings and recompute part of the chain, so each must leave settings and labels
 * consistent by itself. Impedances are entered in ohm BT and multiplied by rapportImpedance for
 * the HT side.
 */
#include "relays/razoa/frmrazoa.h"
#include "saisie/bornage.h"
#include "data/etat.h"
#include "etude/etat_ligne.h"
#include "plateforme/ecran.h"
#include "plateforme/erreurs.h"
#include "plateforme/fenetres.h"
#include "plateforme/vb.h"
#include "plot/caracteristique.h"
#include "plot/trace.h"
#include "relays/commun/lignes.h"
#include "relays/commun/onglets.h"
#include "relays/commun/valeurs.h"
#include "relays/razoa/calculs_razoa.h"
#include "relays/razoa/etat.h"
#include "etude/etat.h"
#include "dialogues/frmmessage.h"
#include "dialogues/routines.h"
#include <QApplication>
#include <QSignalBlocker>
#include <cmath>

using plateforme::Essayer;
using plateforme::FormaterNombre;
using plateforme::Pieger;
using plateforme::Placer;
using plateforme::ZoneNumerique;

namespace {

// A proposal that could not be made: a plant-substation link is said in words.
[[noreturn]] void LeverSansProposition()
{
    // Link types 1 and 2 get a message worded for this relay; the other types raise error 20, the
    // number a failed zone proposal raises too. Callers can test a proposal and go on, since
    // control does not come back from here.
    if (typeLiaison == 1 || typeLiaison == 2) RefuserLiaisonCentralePoste(QStringLiteral("RAZOA"));
    vb::Lever(20);
}

// Height of one row, in the units of the positions given to Placer. Six rows starting at 280 put
// the last at 280 + 5 * 330 = 1930, inside the 2280 of the frame of set zones.
constexpr double Ligne = 330;

// What the base form needs to know about this relay: the error number for each kind of event, the
// letters that Form_KeyPress matches to pages, and that the form is hidden after a failed
// initialisation or activation.
ParametresFeuille Parametres()
{
    ParametresFeuille p;
    p.erreurChargement = 365;
    p.erreurActivation = 363;
    p.erreurTouche = 364;
    p.erreurInitialisation = 367;
    p.erreurChangement = 368;
    p.lettresOnglets = QStringLiteral("ZDTP");
    p.apresErreurInitialisation = ApresErreur::Cacher;
    p.apresErreurActivation = ApresErreur::Cacher;
    p.modeleSansCentralePoste = QStringLiteral("RAZOA");
    // OK computes from the page after the current one. The exit handlers of a page therefore have
    // to finish their own work, settings and labels included, because OK does not run that page
    // again.
    p.okDepuisPageSuivante = true;
    return p;
}

// For labels alone: the number is formatted for display and the setting it comes from keeps its
// full precision.
void Montrer(QLabel* l, double v, const char* motif) { l->setText(FormaterNombre(v, QString::fromLatin1(motif))); }

// The parent given to the constructor owns the frame, so the returned pointer is for placing
// children and is never deleted by the caller.
QGroupBox* Cadre(QWidget* parent, const QString& titre, double gauche, double haut, double largeur, double hauteur)
{
    auto* g = new QGroupBox(titre, parent);
    Placer(g, gauche, haut, largeur, hauteur);
    return g;
}

// Entering a box selects its content, so that typing replaces it; leaving it runs the given
// handler. Both connections have cible as context, so they end with the form and the handlers may
// capture it.
void ConnecterFocus(ZoneNumerique* z, QObject* cible, std::function<void()> perte)
{
    QObject::connect(z, &ZoneNumerique::priseFocus, cible, [z] { SelectionnerContenu(z); });
    QObject::connect(z, &ZoneNumerique::perteFocus, cible, std::move(perte));
}

// Changing a choice toggles two buttons, the one released and the one pressed. Filtering on choisi
// runs a handler once per change, for the newly chosen button.
void QuandChoisi(QRadioButton* b, QObject* cible, std::function<void()> clic)
{
    QObject::connect(b, &QRadioButton::toggled, cible, [clic = std::move(clic)](bool choisi) {
        if (choisi) clic();
    });
}

} // namespace

// Builds widgets and nothing else: no setting is read here. The values and the first calculation
// come later, through ChargerReglages.
frmRAZOA::frmRAZOA() : FeuilleReglages(Parametres())
{
    setWindowTitle(QStringLiteral("RAZOA"));
    resize(plateforme::Pixels(9840), plateforme::Pixels(7440));
    Label16 = new QLabel(QStringLiteral("VDN"), this);
    Label16->setFont(plateforme::Police("Arial", 12, true));
    Placer(Label16, 240, 100, 900, 400);
    Label3 = new QLabel(QStringLiteral("RAZOA"), this);
    Label3->setFont(plateforme::Police("Arial", 12, true));
    Label3->setAlignment(Qt::AlignCenter);
    Placer(Label3, 3600, 100, 2640, 400);
    PlacerBoutonOK(QStringLiteral("&OK"), 8400, 6900, 1200, 420);
    ConstruirePages();
}

// Rows are made by loops over arrays of pointers to the member pointers, so the index alone ties a
// caption to its box and labels: reordering one array means reordering its neighbours. Initial
// check marks are set before the matching signals are connected, so that building the pages starts
// no calculation.
void frmRAZOA::ConstruirePages()
{
    // Same titles as the frames below, with a space inside the long words where a narrow tab can
    // break the line.
    const QStringList titres{QStringLiteral("Zones"), QStringLiteral("Anti- pompage"), QStringLiteral("Mise en route"),
                             QStringLiteral("Autres para mètres"), QStringLiteral("Temporisa tions")};
    const QStringList cadres{QStringLiteral("Zones"), QStringLiteral("Anti-pompage"), QStringLiteral("Mise en route"),
                             QStringLiteral("Autres paramètres"), QStringLiteral("Temporisations")};
    // Five tabs of 1860 starting at 240 end at 9540, within the form's width of 9840. The index
    // used here is the page number that options and CalculerOnglet use.
    for (int i = 0; i < 5; ++i) bandeOnglets->Ajouter(titres[i], cadres[i], 240 + i * 1860, 660, 1860, 540);
    bandeOnglets->PlacerCadres(120, 1200, 9600, 5580);

    // ---- page 0, zones ----
    QWidget* p = options[0];
    QGroupBox* g = Cadre(p, QStringLiteral("désirées"), 120, 300, 9300, 1620);
    const QStringList lignes{QStringLiteral("Réactance de première zone"), QStringLiteral("Réactance de deuxième zone"),
                             QStringLiteral("Réactance de troisième zone"), QStringLiteral("Résistance de première zone"),
                             QStringLiteral("Résistance de deuxième zone"), QStringLiteral("Résistance de troisième zone")};
    // Four values are entered, the three reactances and the first resistance. The resistances of
    // zones 2 and 3 are results and appear among the set values alone.
    ZoneNumerique** desirees[4] = {&txtX1_bt, &txtX2_bt, &txtx3_bt, &txtr1_bt};
    QLabel** desireesHT[4] = {&txtX1_HT, &txtX2_HT, &txtX3_HT, &txtR1_HT};
    const int lignesDesirees[4] = {0, 1, 2, 3};
    for (int i = 0; i < 4; ++i) {
        const double y = 280 + i * Ligne;
        Legende(g, lignes[lignesDesirees[i]], 120, y, 3000);
        *desirees[i] = ZoneValeur(g, QStringLiteral("##0.00"), 3300, y);
        DefinirDomaine(*desirees[i], lignes[lignesDesirees[i]], ligne::domaine::Positif);
        UniteOhm(g, QStringLiteral("BT"), 4260, y, 400);
        *desireesHT[i] = Affichage(g, 5100, y);
        UniteOhm(g, QStringLiteral("HT"), 6060, y, 400);
    }
    // In the order of desirees: 372 to 374 for the reactances, 371 for the resistance. The boxes
    // share one handler and differ by this number.
    const int32_t erreurs[4] = {372, 373, 374, 371};
    for (int i = 0; i < 4; ++i) {
        // The number and the box are copied and captured by value, because the handler runs long
        // after the arrays of this function are gone.
        const int32_t n = erreurs[i];
        ZoneNumerique* zone = *desirees[i];
        ConnecterFocus(zone, this, [this, zone, n] { txtZone_LostFocus(zone, n); });
    }
    g = Cadre(p, QStringLiteral("réglées"), 120, 1980, 9300, 2280);
    // The three reactances share a, the three resistances share b, and a zone's p divides both of
    // its values, so moving p1 moves X1 and R1 together. With a = 50, p1 = 10 and In = 5 A, X1 is
    // 3.2 * 50 / 50 = 3.2 ohm BT.
    const QStringList formules{QStringLiteral("3,2*a/(p1*In)="), QStringLiteral("3,2*a/(p2*In)="),
                               QStringLiteral("3,2*a/(p3*In)="), QStringLiteral("3,2*b/(p1*In)="),
                               QStringLiteral("3,2*b/(p2*In)="), QStringLiteral("3,2*b/(p3*In)=")};
    QLabel** regleesBT[6] = {&txtX1reg_BT, &txtX2reg_BT, &txtX3reg_BT, &txtR1reg_BT, &txtR2reg_BT, &txtR3reg_BT};
    QLabel** regleesHT[6] = {&txtX1Reg_HT, &txtX2Reg_HT, &txtX3reg_HT, &txtR1reg_HT, &txtR2reg_HT, &txtR3reg_HT};
    for (int i = 0; i < 6; ++i) {
        const double y = 280 + i * Ligne;
        Legende(g, lignes[i], 120, y, 3000);
        Legende(g, formules[i], 3150, y, 1500);
        *regleesBT[i] = Affichage(g, 4600, y, 800);
        UniteOhm(g, QStringLiteral("BT"), 5460, y, 400);
        *regleesHT[i] = Affichage(g, 6100, y, 900);
        UniteOhm(g, QStringLiteral("HT"), 7060, y, 400);
    }
    g = Cadre(p, QStringLiteral("Paramètres de réglage des zones"), 120, 4320, 9300, 700);
    const QStringList parametres{QStringLiteral("Paramètre a: "), QStringLiteral("Paramètre b:"),
                                 QStringLiteral("Paramètre p1:"), QStringLiteral("Paramètre p2:"),
                                 QStringLiteral("Paramètre p3:")};
    QLabel** valeurs[5] = {&txta, &txtb, &txtP1, &txtP2, &txtp3};
    for (int i = 0; i < 5; ++i) {
        Legende(g, parametres[i], 120 + i * 1820, 300, 1100);
        *valeurs[i] = Affichage(g, 1220 + i * 1820, 300, 500);
    }

    // ---- page 1, power swing ----
    p = options[1];
    chkPompage = new QCheckBox(QStringLiteral("Antipompage en service"), p);
    Placer(chkPompage, 240, 360, 3500, 300);
    chkPompage->setChecked(true);
    connect(chkPompage, &QCheckBox::toggled, this, [this] { chkPompage_Click(); });
    g = Cadre(p, QStringLiteral("Largeur de la bande intérieure d'antipompage"), 120, 840, 9300, 1100);
    Legende(g, QStringLiteral("Largeur désirée"), 120, 300, 3000);
    txtz2_bt = ZoneValeur(g, QStringLiteral("##0.00"), 3900, 300);
    // The band's step count is an Integer of 22 In x the width / 8: 1 000 ohm BT keeps it one at
    // every secondary current a CT has (up to 10 A); the steps' own clamp sets the width far below.
    DefinirDomaine(txtz2_bt, QStringLiteral("Largeur désirée"), ligne::domaine::PositifJusqua(1000));
    UniteOhm(g, QStringLiteral("BT"), 4860, 300, 400);
    txtZ2_HT = Affichage(g, 5500, 300);
    UniteOhm(g, QStringLiteral("HT"), 6460, 300, 400);
    ConnecterFocus(txtz2_bt, this, [this] { txtz2_bt_LostFocus(); });
    Legende(g, QStringLiteral("Largeur réglée = 8*m*d*(q1+q2)/(22*In)"), 120, 300 + Ligne * 1.5, 3700);
    txtZ2reg_BT = Affichage(g, 3900, 300 + Ligne * 1.5);
    UniteOhm(g, QStringLiteral("BT"), 4860, 300 + Ligne * 1.5, 400);
    txtZ2reg_HT = Affichage(g, 5500, 300 + Ligne * 1.5);
    UniteOhm(g, QStringLiteral("HT"), 6460, 300 + Ligne * 1.5, 400);
    g = Cadre(p, QStringLiteral("Paramètres de réglage de la caractéristique d'antipompage"), 120, 2040, 9300, 700);
    const QStringList bande{QStringLiteral("m   ="), QStringLiteral("d   ="), QStringLiteral("q1 ="),
                            QStringLiteral("q2 =")};
    QLabel** valeursBande[4] = {&txtm, &txtd, &txtq1, &txtq2};
    // Texts shown until CalculerAntipompage writes the computed steps; q1 starts at 22, the least
    // value its warning allows.
    const char* initiales[4] = {"0", "0", "22", "0"};
    for (int i = 0; i < 4; ++i) {
        Legende(g, bande[i], 240 + i * 2200, 300, 600);
        *valeursBande[i] = Affichage(g, 840 + i * 2200, 300, 600);
        (*valeursBande[i])->setText(QString::fromLatin1(initiales[i]));
    }
    // The two messages state one limit: with m = d = 1, q1 = 22 and q2 = 0 the formula above gives
    // 8 * 22 / (22 In) = 8 / In.
    txtq1err[0] = Legende(p, QStringLiteral("q1 ne peut pas être inférieur à 22."), 240, 2900, 8000);
    txtq1err[1] = Legende(
        p, QStringLiteral("La largeur intérieure de la caractéristique d'antipompage est au minimum égale à 8 / In (   BT)"),
        240, 3200, 9000);
    txtWerr = Legende(p, QStringLiteral("W"), 7420, 3200, 200, true);
    // Hidden at first; CalculerAntipompage then shows or hides the three together, from a single
    // result.
    for (QLabel* l : {txtq1err[0], txtq1err[1], txtWerr}) {
        l->setStyleSheet(QStringLiteral("color: red"));
        l->setVisible(false);
    }

    // ---- page 2, start-up ----
    p = options[2];
    g = Cadre(p, QStringLiteral("Forme de la caractéristique"), 120, 300, 3000, 1000);
    chkmrc = new QRadioButton(QStringLiteral("Circulaire"), g);
    Placer(chkmrc, 200, 280, 2500, 300);
    chkmrl = new QRadioButton(QStringLiteral("lenticulaire"), g);
    Placer(chkmrl, 200, 620, 2500, 300);
    chkmrc->setChecked(true);
    g = Cadre(p, QStringLiteral("Angle teta"), 3300, 300, 2000, 1000);
    chktet60 = new QRadioButton(QStringLiteral("60°"), g);
    Placer(chktet60, 200, 280, 1500, 300);
    chktet75 = new QRadioButton(QStringLiteral("75°"), g);
    Placer(chktet75, 200, 620, 1500, 300);
    chktet60->setChecked(true);
    Legende(p, QStringLiteral("Dmini:"), 5600, 600, 700);
    txtdmini = ZoneValeur(p, QStringLiteral("0.0#"), 6300, 600, 800);
    // D, the reverse reach over the forward one, is at most 1: a Dmini above leaves the start-up no
    // ratio to search, and a study saved so could not be opened again to be corrected.
    DefinirDomaine(txtdmini, QStringLiteral("Dmini"), ligne::domaine::PositifJusqua(1));
    ConnecterFocus(txtdmini, this, [this] { txtdmini_LostFocus(); });
    QuandChoisi(chkmrc, this, [this] { chkmrc_Click(); });
    QuandChoisi(chkmrl, this, [this] { chkmrl_Click(); });
    QuandChoisi(chktet60, this, [this] { chktet_Click(); });
    QuandChoisi(chktet75, this, [this] { chktet_Click(); });
    g = Cadre(p, QStringLiteral("désirées"), 120, 1450, 4500, 1100);
    QGroupBox* reglees = Cadre(p, QStringLiteral("réglées"), 4700, 1450, 4720, 1100);
    const QStringList reaches{QStringLiteral("Impédance aval Zf"), QStringLiteral("Impédance amont Zr")};
    const QStringList formulesMR{QStringLiteral("5*A/(B*In)="), QStringLiteral("D*Zf =")};
    ZoneNumerique** zonesMR[2] = {&txtZf_bt, &txtZr_bt};
    QLabel** htMR[2] = {&txtZf_HT, &txtZr_HT};
    QLabel** btRegMR[2] = {&txtZfreg_BT, &txtZrreg_BT};
    QLabel** htRegMR[2] = {&txtZfreg_HT, &txtZrreg_HT};
    for (int i = 0; i < 2; ++i) {
        const double y = 300 + i * Ligne * 1.3;
        Legende(g, reaches[i], 100, y, 1600);
        *zonesMR[i] = ZoneValeur(g, QStringLiteral("##0.00"), 1700, y, 800);
        DefinirDomaine(*zonesMR[i], reaches[i], ligne::domaine::Positif);
        // Zr is brought within Dmini x Zf and Zf, and shown so.
        if (i == 1) saisie::DefinirBornage(*zonesMR[i], saisie::RameneParLaFeuille());
        UniteOhm(g, QStringLiteral("BT"), 2520, y, 340);
        *htMR[i] = Affichage(g, 3000, y, 800);
        UniteOhm(g, QStringLiteral("HT"), 3820, y, 340);
        Legende(reglees, formulesMR[i], 100, y, 1200);
        *btRegMR[i] = Affichage(reglees, 1300, y, 800);
        UniteOhm(reglees, QStringLiteral("BT"), 2120, y, 340);
        *htRegMR[i] = Affichage(reglees, 2700, y, 900);
        UniteOhm(reglees, QStringLiteral("HT"), 3620, y, 340);
    }
    ConnecterFocus(txtZf_bt, this, [this] { txtZf_bt_LostFocus(); });
    ConnecterFocus(txtZr_bt, this, [this] { txtZr_bt_LostFocus(); });
    g = Cadre(p, QStringLiteral("Paramètres de réglage de la mise en route"), 120, 2700, 9300, 700);
    const QStringList ab{QStringLiteral("A: "), QStringLiteral("B:"), QStringLiteral("D:")};
    QLabel** valeursMR[3] = {&txtAA, &txtBB, &txtDD};
    for (int i = 0; i < 3; ++i) {
        Legende(g, ab[i], 240 + i * 3000, 300, 400);
        *valeursMR[i] = Affichage(g, 700 + i * 3000, 300, 800);
    }

    // ---- page 3, other parameters ----
    p = options[3];
    g = Cadre(p, QStringLiteral("téléaction"), 120, 300, 4500, 1900);
    chkTeleaction = new QCheckBox(QStringLiteral("Présence de la téléaction"), g);
    Placer(chkTeleaction, 200, 300, 3500, 300);
    chkTeleaction->setChecked(true);
    // The two choices have a frame of their own: Qt keeps radio buttons exclusive among those of
    // one parent, and CalculerAutresReglages can hide both with one call.
    Frame2 = Cadre(g, QString(), 200, 700, 4000, 1000);
    chkac = new QRadioButton(QStringLiteral("accélération"), Frame2);
    Placer(chkac, 200, 150, 3000, 300);
    chkver = new QRadioButton(QStringLiteral("verrouillage"), Frame2);
    Placer(chkver, 200, 550, 3000, 300);
    chkac->setChecked(true);
    connect(chkTeleaction, &QCheckBox::toggled, this, [this] { chkTeleaction_Click(); });
    QuandChoisi(chkac, this, [this] { Essayer([&] { CalculerAutresReglages(); }); });
    QuandChoisi(chkver, this, [this] { Essayer([&] { CalculerAutresReglages(); }); });
    g = Cadre(p, QStringLiteral("coefficient de terre"), 4800, 300, 4620, 900);
    Legende(g, QStringLiteral("Y ="), 200, 350, 500);
    txt_y = ZoneValeur(g, QStringLiteral("#0"), 700, 350, 600);
    // A code: ko = Y / 10, and below -3 the line's zero-sequence impedance would be below 0.
    DefinirDomaine(txt_y, QStringLiteral("Y"), ligne::domaine::Entre(-3, 15));
    Legende(g, QStringLiteral("(1 à 15)"), 1400, 350, 900);
    Legende(g, QStringLiteral("ko = "), 2500, 350, 600);
    txt_koprot = Affichage(g, 3000, 350, 600);
    ConnecterFocus(txt_y, this, [this] { txt_y_LostFocus(); });
    g = Cadre(p, QStringLiteral("seuil de courant résiduel"), 4800, 1300, 4620, 900);
    Legende(g, QStringLiteral("Jo ="), 200, 350, 500);
    txtJo = ZoneValeur(g, QStringLiteral("0"), 700, 350, 600);
    DefinirDomaine(txtJo, QStringLiteral("Jo"), ligne::domaine::Positif);
    saisie::DefinirBornage(txtJo, saisie::RameneEntre(1, 8)); // as its label says
    Legende(g, QStringLiteral("(1 à 8)"), 1400, 350, 900);
    Legende(g, QStringLiteral("Io = "), 2500, 350, 600);
    txt_io = Affichage(g, 3000, 350, 600);
    Legende(g, QStringLiteral("In"), 3700, 350, 400);
    ConnecterFocus(txtJo, this, [this] { txtJo_LostFocus(); });

    // ---- page 4, delays ----
    p = options[4];
    const QStringList stades{QString(), QStringLiteral("Temporisation de premier stade"),
                             QStringLiteral("Temporisation de deuxième stade"),
                             QStringLiteral("Temporisation de troisième stade"),
                             QStringLiteral("Temporisation de quatrième stade")};
    // Stages count from 1, and the empty title at index 0 keeps stades, txttdes and txttreg in
    // step with the names T1 to T4.
    for (int n = 1; n <= 4; ++n) {
        g = Cadre(p, stades[n], 120, 240 + (n - 1) * 1000, 6000, 900);
        Legende(g, QStringLiteral("T%1 Désiré = ").arg(n), 150, 300, 1150);
        txttdes[n] = ZoneValeur(g, QStringLiteral("###0"), 1300, 300, 600);
        // 0 is instantaneous; no Integer holds more than 32767.
        DefinirDomaine(txttdes[n], stades[n], ligne::domaine::PositifOuNulJusqua(ligne::domaine::maxEntier));
        Legende(g, QStringLiteral("ms"), 1930, 300, 300);
        Legende(g, QStringLiteral("T%1 Réglé = ").arg(n), 2300, 300, 950);
        txttreg[n] = Affichage(g, 3250, 300, 450);
        Legende(g, QStringLiteral("ms"), 3730, 300, 250);
        // The first stage is set by three straps, the other three by a switch position. txtPT
        // therefore gets labels for 2 to 4 and none for 1, and code that walks it must start at 2.
        if (n == 1) {
            txttreg[1]->setText(QStringLiteral("40"));
            Legende(g, QStringLiteral("Position des straps"), 4000, 80, 1900);
            const QStringList s{QStringLiteral("S2:6"), QStringLiteral("S2:7"), QStringLiteral("S2:8")};
            QLabel** straps[3] = {&str26, &str27, &str28};
            const char* initiaux[3] = {"0N", "OFF", "OFF"};
            for (int i = 0; i < 3; ++i) {
                Legende(g, s[i], 4000 + i * 640, 380, 600);
                *straps[i] = Affichage(g, 4000 + i * 640, 620, 500);
                (*straps[i])->setText(QString::fromLatin1(initiaux[i]));
            }
        } else {
            // The position under its caption: side by side they do not fit the frame.
            Legende(g, QStringLiteral("Position du commutateur"), 4000, 150, 1950);
            txtPT[n] = Affichage(g, 4000, 480, 500);
        }
        // A copy per turn, since both handlers below need the stage they were made for and not the
        // final value of the loop counter.
        const int stade = n;
        // Each keystroke recomputes the set delay; leaving the box calls the same method with
        // true, which also rewrites the text as the value kept.
        connect(txttdes[n], &QLineEdit::textChanged, this, [this, stade] { txtt_Change(stade, false); });
        ConnecterFocus(txttdes[n], this, [this, stade] { txtt_Change(stade, true); });
    }
    // Shown or hidden by CalculerAutresReglages, according to the line type and the teleaction
    // chosen. Its two positions make the RGZA30 trip on the set T2 or the set T3.
    Frame3D14 = Cadre(p, QStringLiteral("Déclenchement du relais RGZA30"), 6300, 240, 3120, 2200);
    chkrgza = new QRadioButton(QStringLiteral("1"), Frame3D14);
    Placer(chkrgza, 200, 300, 900, 300);
    chkrgzb = new QRadioButton(QStringLiteral("2"), Frame3D14);
    Placer(chkrgzb, 1200, 300, 900, 300);
    chkrgza->setChecked(true);
    Legende(Frame3D14, QStringLiteral("TRéglé = (T2 ou T3) ="), 150, 800, 2000);
    txtTReg = Affichage(Frame3D14, 2100, 800, 600);
    txtTReg->setText(QStringLiteral("0"));
    Legende(Frame3D14, QStringLiteral("position du commutateur X1"), 150, 1250, 2800);
    QuandChoisi(chkrgza, this, [this] { chkrgza_Click(); });
    QuandChoisi(chkrgzb, this, [this] { chkrgzb_Click(); });
}

// ---- life cycle ----

void frmRAZOA::ChargerReglages()
{
    // Three steps in order: narrow the ranges of the boxes to what the relay can do in this study,
    // fill the controls, then run the chain from the zones. The last step is skipped if filling
    // the controls failed.
    auto& r = reglagesRAZOA;
    // These bounds divide by the CT secondary current, so without one the wider ranges given by
    // ConstruirePages stay. At 1 A the zone bound is 3.2 * 99 / 5 = 63.36 ohm BT, at 5 A it is
    // 12.67.
    if (courantSecondaireTC > 0) {
        // The widest zone the relay sets at this study's secondary current (a or b = 99, p = 5: a p
        // of 4 is no setting): beyond, no zone search can end.
        for (ZoneNumerique* boite : {txtX2_bt, txtx3_bt, txtr1_bt})
            DefinirDomaine(boite, saisie::NomDomaine(boite), ligne::domaine::PositifJusqua(3.2 * 99 / (5 * courantSecondaireTC)));
        // Zone 1's search keeps the p below the first that over-reaches it by 0,5 %: unless p = 6
        // does at a = 99, p1 ends at 4 and no zone 2 follows, whatever the other boxes hold. The
        // largest two-decimal value below that, as the box reads it.
        const double x1 = 3.2 * 99 / (6 * 1.005 * courantSecondaireTC);
        // Rounding up and taking one off gives a value strictly below x1 even when x1 itself has
        // two decimals; the 1e-9 absorbs floating-point noise just above a whole number. At 1 A,
        // x1 is 52.537, 5253.7 rounds up to 5254, and the bound is 52.53.
        DefinirDomaine(txtX1_bt, saisie::NomDomaine(txtX1_bt),
                       ligne::domaine::PositifJusqua((std::ceil(100 * x1 - 1e-9) - 1) / 100));
        // The forward reaches A and B set, from A = 5, B = 10,5 to A = 80, B = 4,5, as the box's two
        // decimals hold them: its exit reads what the box shows, and 2,381 shown 2,38 is no reach at 1 A.
        const double bas = std::ceil(100 * 25 / (10.5 * courantSecondaireTC) - 1e-9) / 100;
        // The upper bound is rounded down and the lower one up, so both stay inside the range. At
        // 1 A, 400 / 4.5 = 88.89 becomes 88.88 and 25 / 10.5 = 2.381 becomes 2.39.
        const double haut = std::floor(100 * 400 / (4.5 * courantSecondaireTC) + 1e-9) / 100;
        DefinirDomaine(txtZf_bt, saisie::NomDomaine(txtZf_bt), {true, haut, false, bas});
    }
    bool reussi = Pieger(366, [&] {
        for (int n = 1; n <= 4; ++n) {
            // Index 0 is a filler so that n can be the stage number.
            const int16_t t[5] = {0, r.t1Desire, r.t2Desire, r.t3Desire, r.t4Desire};
            AfficherValeur(txttdes[n], t[n]);
            // Called directly because a box that already holds the same text emits no change, and
            // its set delay and switch position would then not be computed.
            txtt_Change(n, false);
        }
        // The choice between T2 and T3 is not stored as such: it is recovered by comparing the
        // trip time with the set T2. The loop above must have filled txttreg[2] first, and both
        // texts use the same pattern. When T2 and T3 are equal, position 1 is chosen.
        DefinirOption(chkrgza, txttreg[2]->text() == FormaterNombre(r.razoaTReglee, QStringLiteral("##0")));
        DefinirOption(chkrgzb, !chkrgza->isChecked());
        txtTReg->setText(FormaterNombre(r.razoaTReglee, QStringLiteral("##0")));
        if (reglerTout == -1) {
            // A new proposal starts from the controls as the user left them.
            r.angleCaracteristique = 60;
            // Also the least Dmini that txtdmini_LostFocus accepts on a link of type 0 with the
            // circular characteristic.
            r.razoaDmini = 0.2f;
            AfficherValeur(txtdmini, r.razoaDmini);
            r.teleactionPresente = chkTeleaction->isChecked() ? -1 : 0;
        } else {
            // The stored choices into their controls, so that reading them back keeps them.
            ChargerCase(chkPompage, r.protectionAntipompee != 0);
            ChargerCase(chkTeleaction, r.teleactionPresente != 0);
            // Within each pair the second button is the opposite of the first, so one is always
            // chosen. Stored flags that are both set or both clear fall back to the circular shape
            // here and to acceleration below; an angle other than 75 reads as 60.
            ChargerOption(chkmrl, r.caracteristiqueLenticulaire != 0 && r.caracteristiqueCirculaire == 0);
            ChargerOption(chkmrc, !chkmrl->isChecked());
            ChargerOption(chktet75, r.angleCaracteristique == 75);
            ChargerOption(chktet60, !chktet75->isChecked());
            ChargerOption(chkver, r.teleactionVerrouillage != 0 && r.teleactionAcceleration == 0);
            ChargerOption(chkac, !chkver->isChecked());
            AfficherReglage(txtdmini, r.razoaDmini);
        }
    });
    // Starts the whole chain; the later pages are reached through it and need no call here.
    if (reussi) CalculerZones();
}

// Entry by page number. Because a stage calls the next one, entering at page 1 also computes
// start-up, other parameters and diagnosis. Page 4 has the diagnosis alone, its delays being
// computed as they are typed. A number outside 0 to 4 does nothing.
void frmRAZOA::CalculerOnglet(int16_t onglet)
{
    Pieger(356, [&] {
        switch (onglet) {
        case 0: CalculerZones(); break;
        case 1: CalculerAntipompage(); break;
        case 2: CalculerMiseEnRoute(); break;
        case 3: CalculerAutresReglages(); break;
        case 4: DiagnostiquerReglages(); break;
        default: break;
        }
    });
}

// Moves to the page whose letter is typed. A key that matches no page returns before any
// calculation; otherwise the current page is computed before the tab changes, so the page reached
// starts from settled values.
void frmRAZOA::Form_KeyPress(int& codeAscii)
{
    // A letter typed into a box stays the box's.
    if (qobject_cast<ZoneNumerique*>(QApplication::focusWidget())) return;
    const int touche = codeAscii;
    const Occupee occupee(*this);
    Pieger(364, [&] {
        const int16_t page = OngletDeTouche(touche, parametres.lettresOnglets);
        if (page < 0) return;
        CalculerPages(ongletCourant);
        ChangerOnglet(page);
    });
}

void frmRAZOA::RecadrerVue()
{
    // Fits the plot to the desired reaches with a margin of 20 %. Reaches of 50 forward and 10
    // reverse give a = 60, b = 12 and c = 36, and the view is called with -12, 36, 72 and -72, as
    // many ohms across as down. Each of the three is limited to 1000 on its own, so beyond that
    // limit the two spans may differ.
    const auto& r = reglagesRAZOA;
    double a = 1.2 * r.razoaZfDesireHT, b = 1.2 * r.razoaZrDesireHT;
    double c = (a + b) / 2;
    if (a > 1000) a = 1000;
    if (b > 1000) b = 1000;
    if (c > 1000) c = 1000;
    // A NaN fails the three comparisons above and reaches this test, which stops it. With no reach
    // set yet the sum is zero and the view is left as it was.
    if (std::isfinite(a + b + c) && a + b > 0 && c > 0) DefinirVue(-b, c, a + b, -2 * c);
}

// ---- page 0, zones ----

void frmRAZOA::AfficherZones()
{
    // More than a display: it also writes the desired HT values, so it has to run after a change
    // to the BT ones. The set HT values are computed for the labels and not stored here.
    auto& r = reglagesRAZOA;
    auto& z = r.reactancesZones;
    const double k = rapportImpedance;
    ZoneNumerique* boites[4] = {txtX1_bt, txtX2_bt, txtx3_bt, txtr1_bt};
    QLabel* ht[3] = {txtX1_HT, txtX2_HT, txtX3_HT};
    QLabel* bt[3] = {txtX1reg_BT, txtX2reg_BT, txtX3reg_BT};
    QLabel* regHT[3] = {txtX1Reg_HT, txtX2Reg_HT, txtX3reg_HT};
    for (int n = 1; n <= 3; ++n) {
        // Zones count from 1 and the widget arrays from 0, hence n - 1. The HT value is taken from
        // the field after the box has been filled from it.
        AfficherReglage(boites[n - 1], z[n].desireeBT);
        z[n].desireeHT = z[n].desireeBT * k;
        Montrer(ht[n - 1], z[n].desireeHT, "#0.00");
        Montrer(bt[n - 1], z[n].regleeBT, "#0.00");
        Montrer(regHT[n - 1], z[n].regleeBT * k, "#0.00");
    }
    AfficherReglage(txtr1_bt, r.razoaR1Desire);
    r.razoaR1DesireHT = r.razoaR1Desire * k;
    Montrer(txtR1_HT, r.razoaR1DesireHT, "#0.0#");
    Montrer(txtR1reg_BT, r.razoaRRegle, "#0.0#");
    Montrer(txtR2reg_BT, r.razoaR2Regle, "#0.0#");
    Montrer(txtR3reg_BT, r.razoaR3Regle, "#0.0#");
    Montrer(txtR1reg_HT, r.razoaRRegle * k, "#0.0#");
    Montrer(txtR2reg_HT, r.razoaR2Regle * k, "#0.0#");
    Montrer(txtR3reg_HT, r.razoaR3Regle * k, "#0.0#");
    Montrer(txta, r.razoaA, "#0");
    Montrer(txtb, r.razoaB, "#0");
    Montrer(txtP1, r.razoaP1, "#0");
    Montrer(txtP2, r.razoaP2, "#0");
    Montrer(txtp3, r.razoaP3, "#0");
}

// First stage of the chain. It searches for zones when a proposal is asked for, and otherwise
// shows the stored ones; both ways pass through PlancherZonesRAZOA before display.
void frmRAZOA::CalculerZones()
{
    const bool reussi = Pieger(357, [&] {
        const ReglagesRAZOA etude = reglagesRAZOA;
        if (reglerTout == -1 && !ProposerZonesRAZOA()) {
            // Zones that cannot be set stay as a stored study has them, never proposed halfway; a
            // new study has none to keep and keeps what the search found before it failed.
            if (reglagesEnregistres != 0) reglagesRAZOA = etude;
            AfficherMessage(QStringLiteral("Reglage impossible"));
            // Raising inside the trap makes it return false, so the power swing and the pages
            // after it are not computed from zones that could not be set.
            vb::Lever(20);
        }
        PlancherZonesRAZOA();
        AfficherZones();
    });
    if (reussi) CalculerAntipompage();
}

// All four boxes are read although one was left, because the zones share a and b and a new value
// in one can change the steps of the others. The box passed in serves for the wording of the
// message.
void frmRAZOA::CalculerZonesSaisies(ZoneNumerique* quittee)
{
    // A refused entry leaves the settings as they were: the search writes as it goes.
    const ReglagesRAZOA avant = reglagesRAZOA;
    const bool reussi = Pieger(362, [&] {
        const double x1 = LireNombre(txtX1_bt), x2 = LireNombre(txtX2_bt), x3 = LireNombre(txtx3_bt);
        const double r1 = LireNombre(txtr1_bt);
        // On failure razoaP2 tells which zone stopped the search: 4, which is no setting, means
        // the second, and any other value the third. The settings must therefore not be restored
        // until the message has been built.
        if (!CalculerZonesSaisiesRAZOA(x1, x2, x3, r1)) {
            // A search with no step for a zone, from values each box takes: said in words under
            // the name of the box just left, never as the procedure's number.
            const QString zone = reglagesRAZOA.razoaP2 == 4 ? QStringLiteral("la deuxième zone")
                                                            : QStringLiteral("la troisième zone");
            // Typed text has no length limit here, so the message quotes its first 24 characters.
            QString tape = quittee->text();
            if (tape.size() > 24) tape = tape.left(24) + QStringLiteral("...");
            plateforme::SignalerArret(saisie::NomDomaine(quittee) + QStringLiteral(" : aucun cran ne règle ") + zone +
                                          QStringLiteral(" avec ces valeurs (") + tape + QStringLiteral(")"),
                                      QStringLiteral("MORVELINE : Attention !"));
            // Thrown once the message is shown, so that the trap returns false and the copy taken
            // at the start is put back.
            throw vb::ErreurExecution{20, vb::TexteErreur(20), true};
        }
        AfficherValeur(txtdmini, reglagesRAZOA.razoaDmini);
        AfficherZones();
    });
    // A corrected zone goes straight to the diagnosis: the power-swing and start-up pages are not
    // computed again from here.
    if (reussi) DiagnostiquerReglages();
    else reglagesRAZOA = avant;
}

// A reach whose zones cannot be computed has the settings as they were: the box takes back its
// value, as a refusal does (its message said).
static void RefuserSiArret(ZoneNumerique* zone, const QString& precedent, uint64_t arrets)
{
    // Errors are trapped further down and do not reach the caller as exceptions, so the count of
    // stops serves as the signal: the caller notes it before computing, and a different count
    // afterwards means the value was not taken.
    if (plateforme::NombreArrets() != arrets) zone->Refuser(precedent);
}

// Shared by the four zone boxes. The earlier text and the stop count are taken before the
// calculation, because reading the box makes its present text the accepted one.
void frmRAZOA::txtZone_LostFocus(ZoneNumerique* zone, int32_t numeroErreur)
{
    const QString precedent = zone->textePrecedent();
    const uint64_t arrets = plateforme::NombreArrets();
    Pieger(numeroErreur, [&] { CalculerZonesSaisies(zone); });
    RefuserSiArret(zone, precedent, arrets);
}

// ---- page 1, power swing ----

void frmRAZOA::CalculerAntipompage()
{
    auto& r = reglagesRAZOA;
    const bool reussi = Pieger(358, [&] {
        // Put back to a bound so wide that it hardly limits, before the band is computed: a bound
        // left by an earlier band would otherwise still restrict the start-up reach once blocking
        // is switched off.
        r.porteeMaxAntipompage = 10000;
        for (QLabel* l : {txtq1err[0], txtq1err[1], txtWerr}) l->setVisible(false);
        // Flags follow the Visual Basic convention, -1 for true and 0 for false; the test against
        // -1 just below depends on it.
        r.protectionAntipompee = chkPompage->isChecked() ? -1 : 0;
        if (reglerTout == -1) {
            GarderCasDeCharge garder;
            // With blocking off the search is not run and no failure can arise; the conversion
            // below then uses the impedanceZ2 the settings already hold.
            if (r.protectionAntipompee == -1 && !ProposerAntipompageRAZOA()) LeverSansProposition();
            r.impedanceZ2BT = vb::Verifier(vb::Diviser(r.impedanceZ2, rapportImpedance));
        }
        // The band is computed from the impedance the box shows, as from a typed one.
        AfficherReglage(txtz2_bt, r.impedanceZ2BT);
        // Converted back from the BT field after the box is filled, so that the HT width, the band
        // and the display start from one value.
        r.impedanceZ2 = r.impedanceZ2BT * rapportImpedance;
        const bool avertir = CalculerBandeAntipompageRAZOA();
        for (QLabel* l : {txtq1err[0], txtq1err[1], txtWerr}) l->setVisible(avertir);
        Montrer(txtZ2_HT, r.impedanceZ2BT * rapportImpedance, "#0.0#");
        Montrer(txtZ2reg_BT, r.razoaZ2Regle, "#0.0#");
        Montrer(txtZ2reg_HT, r.razoaZ2Regle * rapportImpedance, "#0.0#");
        Montrer(txtm, r.razoaM, "0");
        Montrer(txtd, r.razoaD, "0.0#");
        Montrer(txtq1, r.razoaQ1, "00");
        Montrer(txtq2, r.razoaQ2, "0");
    });
    // The start-up follows because its forward reach is bounded by the power swing.
    if (reussi) CalculerMiseEnRoute();
}

void frmRAZOA::txtz2_bt_LostFocus()
{
    // The whole page is run again, and not the band alone, since a new width can change the bound
    // on the start-up reach computed next.
    reglagesRAZOA.impedanceZ2BT = LireNombre(txtz2_bt);
    CalculerAntipompage();
}

void frmRAZOA::chkPompage_Click()
{
    // Asks for a proposal from this page on: start-up reaches, earth coefficient, residual current
    // and delays are proposed anew, while the zones are left as they are.
    reglerTout = -1;
    CalculerAntipompage();
}

// ---- page 2, start-up ----

void frmRAZOA::CalculerMiseEnRoutePage(bool depuisDmini)
{
    // Has two entrances. A proposal, or a new Dmini, searches the desired reaches in HT and
    // converts them to BT; otherwise the BT reaches in the settings are taken as they are. From
    // the 0.01 limit on, both follow the same path to A, B, D and the set reaches.
    auto& r = reglagesRAZOA;
    const double k = rapportImpedance;
    GarderCasDeCharge garder;
    modeReport = 0;
    if (reglerTout == -1 || depuisDmini) {
        // Link type 0 takes shape, Dmini and angle from the controls. Type 3 fixes D at 1, which
        // makes the reverse reach equal to the forward one, and reads the circular button alone.
        // The remaining types keep what the settings hold.
        if (typeLiaison == 0) {
            r.caracteristiqueCirculaire = chkmrc->isChecked() ? -1 : 0;
            r.caracteristiqueLenticulaire = chkmrl->isChecked() ? -1 : 0;
            r.razoaDmini = vb::CSng(LireNombre(txtdmini));
            r.angleCaracteristique = chktet60->isChecked() ? 60 : 75;
        } else if (typeLiaison == 3 && !depuisDmini) {
            r.razoaDD = 1;
            r.caracteristiqueCirculaire = chkmrc->isChecked() ? -1 : 0;
        }
        if (!ProposerMiseEnRouteRAZOA()) LeverSansProposition();
        // The search gives the forward reach in HT and D; the rest is derived. With 40 ohm HT, D =
        // 0.5 and k = 4, the reverse reach is 20 ohm HT and the BT pair is 10 and 5.
        r.razoaZfDesireBT = vb::Verifier(vb::Diviser(r.razoaZfDesireHT, k));
        r.razoaZrDesireHT = r.razoaDD * r.razoaZfDesireHT;
        r.razoaZrDesireBT = vb::Verifier(vb::Diviser(r.razoaZrDesireHT, k));
    }
    // The least value a box with two decimals can show above zero, and the divisor of D a few
    // lines below.
    if (r.razoaZfDesireBT < 0.01) r.razoaZfDesireBT = 0.01;
    AfficherReglage(txtZf_bt, r.razoaZfDesireBT);
    AfficherReglage(txtZr_bt, r.razoaZrDesireBT);
    r.razoaZfDesireHT = r.razoaZfDesireBT * k;
    r.razoaZrDesireHT = r.razoaZrDesireBT * k;
    // Computed again from the two BT reaches once their boxes are filled, so that D agrees with
    // the values on the screen and not with the unrounded search.
    r.razoaDD = vb::Verifier(vb::Diviser(r.razoaZrDesireBT, r.razoaZfDesireBT));
    // Called without the fourth argument, so a proposed reach outside the relay's range is taken
    // at the nearer end and not refused, unlike a typed one in txtZf_bt_LostFocus.
    ChoisirABRAZOA(r.razoaZfDesireBT, r.razoaAA, r.razoaBB);
    // The set reach comes from the steps, not from the desired value: A = 80 and B = 4.5 at 5 A
    // give 400 / 22.5 = 17.78 ohm BT. The set reverse reach is D times this one, so D = 0.5 gives
    // 8.89.
    r.razoaZfRegleBT = vb::Verifier(vb::Diviser(5.0 * r.razoaAA, courantSecondaireTC * r.razoaBB));
    r.razoaZrRegleBT = r.razoaDD * r.razoaZfRegleBT;
    r.razoaZfRegleHT = k * r.razoaZfRegleBT;
    r.razoaZrRegleHT = k * r.razoaZrRegleBT;
    AfficherValeur(txtdmini, r.razoaDmini);
    Montrer(txtZf_HT, r.razoaZfDesireBT * k, "#0.0#");
    Montrer(txtZr_HT, r.razoaZrDesireBT * k, "#0.0#");
    Montrer(txtAA, r.razoaAA, "#0");
    Montrer(txtBB, r.razoaBB, "#0.0#");
    Montrer(txtDD, r.razoaDD, "#0.0#");
    Montrer(txtZfreg_BT, r.razoaZfRegleBT, "#0.0#");
    Montrer(txtZrreg_BT, r.razoaZrRegleBT, "#0.0#");
    Montrer(txtZfreg_HT, k * r.razoaZfRegleBT, "#0.0#");
    Montrer(txtZrreg_HT, k * r.razoaZrRegleBT, "#0.0#");
}

// Third stage of the chain. Passing false leaves the choice between proposing and keeping to
// reglerTout alone.
void frmRAZOA::CalculerMiseEnRoute()
{
    if (Pieger(359, [&] { CalculerMiseEnRoutePage(false); })) CalculerAutresReglages();
}

void frmRAZOA::txtdmini_LostFocus()
{
    // The circular start-up of an interconnection searches its candidates from Dmini up: below 0,2
    // there are more than it holds, and no start-up can be proposed.
    double dmini = 0;
    // Text that was not changed skips this refusal, so merely crossing the box does not reject a
    // stored Dmini. dmini is compared after NombreTape has accepted the text, an order the &&
    // guarantees.
    if (typeLiaison == 0 && chkmrc->isChecked() && txtdmini->text() != txtdmini->textePrecedent() &&
        ligne::NombreTape(txtdmini, dmini) && dmini < 0.2) {
        ligne::SignalerRefus(ligne::NomDomaine(txtdmini), txtdmini,
                             QString::fromUtf8("valeur inférieure à 0,2 avec la caractéristique circulaire"));
        txtdmini->Refuser();
        return;
    }
    // The page writes as it goes: a Dmini it cannot take leaves the settings as they were.
    const ReglagesRAZOA avant = reglagesRAZOA;
    const QString precedent = txtdmini->textePrecedent();
    const uint64_t arrets = plateforme::NombreArrets();
    // Passing true forces a new search even when reglerTout is not -1, because the stored reaches
    // were found for the earlier Dmini. On failure the settings are restored first, then the box.
    if (!Pieger(369, [&] { CalculerMiseEnRoutePage(true); })) reglagesRAZOA = avant;
    RefuserSiArret(txtdmini, precedent, arrets);
}

void frmRAZOA::txtZf_bt_LostFocus()
{
    auto& r = reglagesRAZOA;
    // Before the reading, which makes what the box holds its own.
    const bool tapee = txtZf_bt->text() != txtZf_bt->textePrecedent();
    const double zf = LireNombre(txtZf_bt);
    // A and B are tried in locals, so a refused reach leaves the steps in the settings untouched;
    // they are copied over once the choice has succeeded.
    int16_t a = 0;
    float b = 0;
    // A reach the relay cannot be set to is refused: the box takes back the reach the settings hold,
    // and the settings, the labels and codeErreur stay. Kept as typed, A and B would hold a step out
    // of the relay's range that OK, which computes from the next page, would store and print. The
    // reach the page put there itself (a proposal beyond the range, which the page sets at its
    // nearer end) is the program's: left as it is, it is taken as the page takes it.
    if (!Essayer([&] { ChoisirABRAZOA(zf, a, b, tapee); })) {
        plateforme::BoiteMessage(QStringLiteral(" erreur375"));
        txtZf_bt->Refuser(plateforme::FormaterNombre(r.razoaZfDesireBT, txtZf_bt->motif()));
        return;
    }
    Pieger(375, [&] {
        const double k = rapportImpedance;
        r.razoaZfDesireBT = zf;
        r.razoaZfDesireHT = k * zf;
        r.razoaAA = a;
        r.razoaBB = b;
        AfficherValeur(txtZf_bt, zf);
        Montrer(txtZf_HT, r.razoaZfDesireHT, "#0.0#");
        Montrer(txtAA, a, "#0");
        Montrer(txtBB, b, "#0.0#");
        Montrer(txtDD, r.razoaDD, "#0.0#");
        // Same relation as in CalculerMiseEnRoutePage; the two must stay alike, or the set reach
        // would depend on whether it was typed or computed by the page.
        r.razoaZfRegleBT = vb::Verifier(vb::Diviser(5.0 * a, b * courantSecondaireTC));
        r.razoaZfRegleHT = r.razoaZfRegleBT * k;
        Montrer(txtZfreg_BT, r.razoaZfRegleBT, "#0.0#");
        Montrer(txtZfreg_HT, r.razoaZfRegleHT, "#0.0#");
    });
}

void frmRAZOA::txtZr_bt_LostFocus()
{
    auto& r = reglagesRAZOA;
    Pieger(376, [&] {
        const double k = rapportImpedance;
        const double zr = LireNombre(txtZr_bt);
        // The typed reach is kept through its ratio to Zf, held between Dmini and 1. With Zf = 20
        // and Dmini = 0.2, a typed 2 gives 0.1, raised to 0.2, hence 4 ohm; a typed 30 gives 1.5,
        // lowered to 1, hence 20 ohm.
        double d = vb::Verifier(vb::Diviser(zr, r.razoaZfDesireBT));
        // Compared as float because Dmini is stored as one: 0.2 held as a float is slightly above
        // 0.2 as a double, and a ratio exactly at the limit would otherwise count as below it.
        if (static_cast<float>(d) < r.razoaDmini) d = r.razoaDmini;
        if (d > 1) d = 1;
        r.razoaZrDesireBT = d * r.razoaZfDesireBT;
        AfficherReglage(txtZr_bt, r.razoaZrDesireBT);
        // D is the ratio of the two reaches as their boxes show them.
        d = vb::Verifier(vb::Diviser(r.razoaZrDesireBT, r.razoaZfDesireBT));
        r.razoaDD = d;
        r.razoaZrDesireHT = k * r.razoaZrDesireBT;
        Montrer(txtZr_HT, r.razoaZrDesireHT, "#0.0#");
        // Based on the set forward reach, not the desired one, since the relay derives its reverse
        // reach from the forward reach it is really set to.
        r.razoaZrRegleBT = r.razoaZfRegleBT * d;
        r.razoaZrRegleHT = r.razoaZrRegleBT * k;
        Montrer(txtZrreg_BT, r.razoaZrRegleBT, "#0.0#");
        Montrer(txtZrreg_HT, r.razoaZrRegleHT, "#0.0#");
        Montrer(txtDD, d, "#0.0#");
    });
}

void frmRAZOA::chkmrc_Click()
{
    // The flags are written here as well as in the page, which reads the buttons for link types 0
    // and 3 only; for the others these are the values the proposal finds. Setting reglerTout then
    // has the start-up and what follows proposed again.
    reglagesRAZOA.caracteristiqueCirculaire = -1;
    reglagesRAZOA.caracteristiqueLenticulaire = 0;
    reglerTout = -1;
    CalculerMiseEnRoute();
}

void frmRAZOA::chkmrl_Click()
{
    // Both flags change together, so choosing the lens cannot leave the circle set. For link type
    // 3 the page rereads the circular button alone, and the lens flag stays as written here.
    reglagesRAZOA.caracteristiqueLenticulaire = -1;
    reglagesRAZOA.caracteristiqueCirculaire = 0;
    reglerTout = -1;
    CalculerMiseEnRoute();
}

void frmRAZOA::chktet_Click()
{
    // One handler serves both angles, because the angle is read from the buttons by
    // CalculerMiseEnRoutePage, which does so for link type 0.
    reglerTout = -1;
    CalculerMiseEnRoute();
}

// ---- page 3, other parameters ----

void frmRAZOA::CalculerAutresReglages()
{
    // Fourth stage: residual current, earth coefficient, reaches, teleaction, then the first
    // proposal of the delays. The teleaction buttons are settled before their flags are read, and
    // the flags before T1, which depends on them.
    auto& r = reglagesRAZOA;
    const bool reussi = Pieger(360, [&] {
        r.angleCaracteristiqueRad = vb::DegresEnRadians(r.angleCaracteristique);
        if (reglerTout == -1) r.razoaJo = 1;
        // One step of Jo is 0.2 In, so the range 1 to 8 covers 0.2 to 1.6 In.
        r.irDesire = 0.2 * r.razoaJo;
        AfficherValeur(txtJo, r.razoaJo);
        Montrer(txt_io, r.irDesire, "0.0");
        if (reglerTout == -1) {
            // The code is ten times k0 rounded down, not to the nearest: 0.67 gives 6.7, then 6,
            // and a ko of 0.6. For negative values down means further from zero, so -3.2 becomes
            // -4.
            r.codeKo = vb::CInt(vb::Int(10 * koLigne));
            // A line's k0 from -1/3 to -0,3 gives -4, whose ko would make its zero-sequence
            // impedance negative: the proposal is the box's least value.
            if (r.codeKo < -3) r.codeKo = -3;
        }
        // Applies to stored codes as well as to proposed ones, whereas the lower limit above
        // concerns the proposal.
        if (r.codeKo > 15) r.codeKo = 15;
        r.koReglage = r.codeKo / 10.0;
        AfficherValeur(txt_y, r.codeKo);
        Montrer(txt_koprot, r.koReglage, "0.0");
        CalculerPorteesRAZOA();
        if (reglerTout == -1) {
            // A proposal chooses acceleration on a long line and blocking on any other; outside a
            // proposal the buttons stay as they are.
            ChargerOption(chkac, ligneLongue == -1);
            ChargerOption(chkver, ligneLongue != -1);
        }
        Frame2->setVisible(chkTeleaction->isChecked());
        // Read back from the buttons in both cases, so the flags match the screen whether the
        // choice was proposed or made by the user.
        r.teleactionAcceleration = chkac->isChecked() ? -1 : 0;
        r.teleactionVerrouillage = chkver->isChecked() ? -1 : 0;
        // The RGZA30 choice appears for line type 3 whatever the teleaction, and for the other
        // types when teleaction is present and of the blocking kind.
        Frame3D14->setVisible(typeLigne == 3 || (r.teleactionPresente != 0 && r.teleactionVerrouillage != 0));
        if (reglerTout == -1) {
            // Without acceleration T1 is proposed at 40 ms, with it at 0, which is instantaneous.
            // The other three stages start at 0.
            r.t1Desire = r.teleactionAcceleration == 0 ? 40 : 0;
            r.t2Desire = r.t3Desire = r.t4Desire = 0;
            for (int n = 1; n <= 4; ++n) {
                // Each change of text would call txtt_Change, which writes the settings and
                // computes all the delays; with the signals blocked they are computed once, after
                // the loop.
                const QSignalBlocker bloquer(txttdes[n]);
                const int16_t t[5] = {0, r.t1Desire, 0, 0, 0};
                AfficherValeur(txttdes[n], t[n]);
            }
            ReglerTemposRAZOA();
            Montrer(txttreg[1], r.razoaT1Reglee, "#0");
            AfficherStraps(r.razoaT1Reglee);
            for (int n = 2; n <= 4; ++n) {
                Montrer(txttreg[n], 0, "##0");
                Montrer(txtPT[n], 0, "##0");
            }
        }
    });
    if (reussi) DiagnostiquerReglages();
}

// End of the chain, also reached directly after a zone is corrected and from the delays page. It
// traps its own errors, so a failed diagnosis does not undo the values already shown.
void frmRAZOA::DiagnostiquerReglages()
{
    Pieger(361, [&] { DiagnostiquerRAZOA(); });
}

void frmRAZOA::chkTeleaction_Click()
{
    // The setting is written before the calculation, which looks at the box to show the two
    // choices but at the setting to show the RGZA30 frame.
    reglagesRAZOA.teleactionPresente = chkTeleaction->isChecked() ? -1 : 0;
    CalculerAutresReglages();
}

void frmRAZOA::txt_y_LostFocus()
{
    // The box holds the code, ten times the coefficient: 7 gives a ko of 0.7. The code is written
    // back to the box so that the text shows the integer kept.
    auto& r = reglagesRAZOA;
    Pieger(369, [&] {
        double y = LireNombre(txt_y);
        if (y > 15) y = 15;
        r.codeKo = vb::CInt(y);
        r.koReglage = r.codeKo / 10.0;
        AfficherValeur(txt_y, r.codeKo);
        Montrer(txt_koprot, r.koReglage, "0.0");
    });
}

void frmRAZOA::txtJo_LostFocus()
{
    auto& r = reglagesRAZOA;
    Pieger(370, [&] {
        double jo = LireNombre(txtJo);
        if (jo > 8) jo = 8;
        if (jo < 1) jo = 1;
        r.razoaJo = vb::CInt(jo);
        // The threshold in multiples of In for the label, a Jo of 4 giving 0.8.
        r.razoaIo = static_cast<float>(0.2 * r.razoaJo);
        // What the report prints follows the box at once: OK does not compute this page again.
        r.irDesire = 0.2 * r.razoaJo;
        AfficherValeur(txtJo, r.razoaJo);
        Montrer(txt_io, r.razoaIo, "0.0");
    });
}

// ---- page 4, delays ----

void frmRAZOA::AfficherStraps(int16_t regle)
{
    // The three texts come in the order S2:6, S2:7, S2:8, computed from the set T1 and not from
    // the desired one.
    const auto straps = StrapsT1RAZOA(regle);
    str26->setText(straps[0]);
    str27->setText(straps[1]);
    str28->setText(straps[2]);
}

void frmRAZOA::txtt_Change(int n, bool perteFocus)
{
    // Runs at every keystroke and on leaving the box, for n from 1 to 4; index 0 is a null pointer
    // that must not be reached. During typing the text is left alone, because rewriting it would
    // disturb the entry.
    auto& r = reglagesRAZOA;
    int16_t* desires[5] = {nullptr, &r.t1Desire, &r.t2Desire, &r.t3Desire, &r.t4Desire};
    // A text that is no number, or past what a delay holds, keeps the delay as it was.
    Essayer([&] {
        double v = LireNombre(txttdes[n]);
        if (v < 0) v = 0; // a delay is never negative
        *desires[n] = vb::CInt(v);
    });
    // Computes the four stages from their desired delays, also when the text was rejected above,
    // so the labels below match the delay that was kept.
    ReglerTemposRAZOA();
    if (n == 1) {
        Montrer(txttreg[1], r.razoaT1Reglee, "##0");
        AfficherStraps(r.razoaT1Reglee);
    } else {
        const int16_t regles[5] = {0, 0, r.razoaT2Reglee, r.razoaT3Reglee, r.razoaT4Reglee};
        const int16_t positions[5] = {0, 0, r.razoaPT2, r.razoaPT3, r.razoaPT4};
        Montrer(txttreg[n], regles[n], "##0");
        Montrer(txtPT[n], positions[n], "##0");
    }
    if (perteFocus) {
        // Rewriting the text would emit a change and enter this method again; the blocker prevents
        // it for the rest of this block.
        const QSignalBlocker bloquer(txttdes[n]);
        AfficherValeur(txttdes[n], *desires[n]);
    }
}

void frmRAZOA::chkrgza_Click()
{
    // Position 1 takes the set T2, which the switch really gives, and not the delay typed for it.
    auto& r = reglagesRAZOA;
    r.razoaTReglee = r.razoaT2Reglee;
    txtTReg->setText(FormaterNombre(r.razoaTReglee, QStringLiteral("##0")));
}

void frmRAZOA::chkrgzb_Click()
{
    // Position 2 takes the set T3 in the same way; the trip time is what the settings keep, and
    // ChargerReglages finds the position again from it.
    auto& r = reglagesRAZOA;
    r.razoaTReglee = r.razoaT3Reglee;
    txtTReg->setText(FormaterNombre(r.razoaTReglee, QStringLiteral("##0")));
}
