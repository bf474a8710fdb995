/*
 * Builds the four pages of the PDS settings form and keeps the working settings and the relay's
 * displays in step with its boxes. Leaving a box runs its handler through AppliquerSaisie, which
 * puts the settings back if the rule fails. For the zones and Rd the secondary value is what the
 * user enters, and the primary one follows by rapportImpedance. X2 and X3 are held as multiples of
 * X1, so a change of X1 can move them too. Option and check boxes write straight to reglagesPDS.
 */
#include "relays/pds/frmpds.h"
#include "saisie/bornage.h"
#include "data/etat.h"
#include "etude/etat_ligne.h"
#include "plateforme/ecran.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"
#include "plot/caracteristique.h"
#include "plot/trace.h"
#include "relays/commun/lignes.h"
#include "relays/commun/valeurs.h"
#include "relays/pds/calculs_pds.h"
#include "relays/pds/etat.h"
#include "etude/etat.h"
#include "dialogues/routines.h"
#include <algorithm>
#include <cmath>

using plateforme::Essayer;
using plateforme::Pieger;
using plateforme::Placer;
using plateforme::ZoneNumerique;

namespace {

constexpr double LargeurFeuille = 8520;
constexpr double HauteurFeuille = 7320;

ParametresFeuille ParametresPDS()
{
    // Each stage of the form's life has its own error number, and CalculerOnglet traps its errors
    // under a further one, 294.
    ParametresFeuille p;
    p.erreurChargement = 300;
    p.erreurActivation = 298;
    p.erreurInitialisation = 302;
    p.erreurChangement = 303;
    // Hidden after a failed opening and unloaded by a failed activation, superposing or not.
    p.apresErreurInitialisation = ApresErreur::Cacher;
    p.apresErreurActivation = ApresErreur::Decharger;
    p.plafondVue = 1000;
    // TracerCaracteristiquePDS unloads the form itself, after the segments are drawn.
    p.dechargerSurOK = false;
    return p;
}

// A label framed as the relay's own display of a parameter.
QLabel* Afficheur(QWidget* parent, double gauche, double haut, double largeur = 840)
{
    // The display sits 30 above the row so that its text lines up with the unframed labels beside
    // it. It is placed a second time to give it its own height of 315.
    QLabel* l = Affichage(parent, gauche, haut - 30, largeur);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    plateforme::Placer(l, gauche, haut - 30, largeur, 315);
    return l;
}

QGroupBox* Cadre(QWidget* parent, const QString& titre, double gauche, double haut, double largeur, double hauteur)
{
    // The frame belongs to its Qt parent, which deletes it; callers keep the pointer just to fill
    // the frame.
    auto* c = new QGroupBox(titre, parent);
    Placer(c, gauche, haut, largeur, hauteur);
    return c;
}

// An ohm value: its box, "W BT", its primary value, "W HT". The primary value is the one computed
// with the setting, not the box's text times the ratio.
ZoneNumerique* ValeurOhm(QWidget* cadre, double haut, const QString& motif, QLabel*& primaire)
{
    // The box is returned and the primary display comes back through `primaire`, so a caller
    // passes the member itself and must not count on its earlier value.
    auto* z = ZoneValeur(cadre, motif, 240, haut);
    UniteOhm(cadre, QStringLiteral("BT"), 1200, haut, 400);
    primaire = Afficheur(cadre, 1860, haut, 960);
    UniteOhm(cadre, QStringLiteral("HT"), 2880, haut, 400);
    return z;
}

} // namespace

frmPDS::frmPDS() : FeuilleReglages(ParametresPDS())
{
    resize(plateforme::Pixels(LargeurFeuille), plateforme::Pixels(HauteurFeuille));
    lblModele = new QLabel(QStringLiteral("PDS"), this);
    lblModele->setFont(plateforme::Police("Arial", 12, true));
    Placer(lblModele, 240, 100, 1800, 400);
    lblFabricant = new QLabel(QStringLiteral("VDN"), this);
    lblFabricant->setFont(plateforme::Police("Arial", 12, true));
    lblFabricant->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Placer(lblFabricant, 6480, 100, 1800, 400);
    PlacerBoutonOK(QStringLiteral("&OK"), 7080, 6720, 1200, 420);
    // The control pointers, chkdelta apart, have no initial value, so the pages must be built
    // before a handler or a loading of the settings can touch them.
    ConstruirePages();
}

void frmPDS::ConstruirePages()
{
    // The position in these lists is the page number: the cadres, the widths, options[] and the
    // cases of CalculerOnglet all go by it. The & marks the shortcut letter; T already belongs to
    // the third page, so the fourth answers to P.
    const QStringList titres{QStringLiteral("&Zones"), QStringLiteral("&Résistance et Ligne"),
                             QStringLiteral("&Téléaction"), QStringLiteral("Tem&po risations")};
    const QStringList cadres{QStringLiteral("Zones"), QStringLiteral("Résistance de défaut et paramètres de la ligne"),
                             QStringLiteral("Téléaction"), QStringLiteral("Temporisations")};
    const double largeursOnglets[4] = {1200, 2400, 1500, 1800};
    // Each tab starts where the one before ends: 240, 1440, 3840 and 5340, the last ending at
    // 7140.
    double x = 240;
    for (int i = 0; i < 4; ++i) {
        bandeOnglets->Ajouter(titres[i], cadres[i], x, 600, largeursOnglets[i], 420);
        x += largeursOnglets[i];
    }
    bandeOnglets->PlacerCadres(120, 1020, 8280, 5580);

    // Page 0, zones.
    QWidget* p = options[0];
    // Fills in the members it is given by reference and builds their frame on the current page. As
    // p is captured by reference too, the calls must come before p moves on to page 1. The
    // upstream zone is recognised by the address of its member, not by its title.
    auto cadreZone = [&](const QString& titre, double haut, ZoneNumerique*& zone, QLabel*& primaire,
                         const QString& libelle, QLabel*& parametre) {
        QGroupBox* c = Cadre(p, titre, 120, haut, 8040, 840);
        zone = ValeurOhm(c, 420, QStringLiteral("##0.00"), primaire);
        // The upstream zone may be 0 (none); the others are reaches.
        DefinirDomaine(zone, titre, &zone == &txtX4_bt ? ligne::domaine::PositifOuNul : ligne::domaine::Positif);
        Legende(c, libelle, 4200, 420, 700);
        parametre = Afficheur(c, 4920, 420);
        return c;
    };
    cadreZone(QStringLiteral("Réactance de la première zone (X1)"), 300, txtX1_bt, txtX1_HT, QStringLiteral("C :"), txtC);
    // X1 is the product of two relay parameters, so its frame takes a second display. The frame is
    // found again as the parent of txtC.
    Legende(txtC->parentWidget(), QStringLiteral("X :"), 6000, 420, 500);
    txtX = Afficheur(txtC->parentWidget(), 6480, 420, 1000);
    cadreZone(QStringLiteral("Réactance de la deuxième zone (X2)"), 1200, txtX2_bt, txtX2_HT, QStringLiteral("K2 :"), txtK2);
    cadreZone(QStringLiteral("Réactance de la troisième zone (X3)"), 2100, txtx3_bt, txtX3_HT,
              QStringLiteral("K3 :"), txtK3);
    cadreZone(QStringLiteral("Réactance de la zone amont (X4)"), 3000, txtX4_bt, txtX4_HT, QStringLiteral("X4 :"), txtX4);
    // X1 up to C x 10 with C at its largest, 5; X2 and X3 within 1 to 5 and 10 times X1; X4 up to 30.
    const auto fois = [](double minimum, double maximum) {
        // The limits are worked out when the inner function is called, not here, so they follow
        // the X1 of that moment. With X1 at 4 ohms, X2 is held within 4 to 20 and X3 within 4 to
        // 40. Without a positive X1 a default Bornage is returned, since a range of 0 to 0 would
        // force both reaches to zero.
        return [minimum, maximum] {
            const double x1 = reglagesPDS.reactancesZonesBTHT[1].bt;
            return x1 > 0 ? saisie::RameneEntre(minimum * x1, maximum * x1) : saisie::Bornage{};
        };
    };
    saisie::DefinirBornage(txtX1_bt, saisie::RameneEntre(0, 50));
    saisie::DefinirBornage(txtX2_bt, fois(1, 5));
    saisie::DefinirBornage(txtx3_bt, fois(1, 10));
    saisie::DefinirBornage(txtX4_bt, saisie::RameneEntre(0, 30));
    Legende(p, QStringLiteral("Rapport R1 / X1"), 240, 4080, 1800);
    txtrxo = Afficheur(p, 2100, 4080);
    txtInerr = Legende(p, QStringLiteral("Erreur: le courant secondaire doit être 1 A"), 240, 4620, 6000);
    txtInerr->setStyleSheet(QStringLiteral("color: red"));
    // Hidden from the start, as the message concerns one case of the secondary current.
    txtInerr->setVisible(false);
    connect(txtX1_bt, &ZoneNumerique::perteFocus, this, [this] { txtX1_bt_LostFocus(); });
    connect(txtX2_bt, &ZoneNumerique::perteFocus, this, [this] { txtX2_bt_LostFocus(); });
    connect(txtx3_bt, &ZoneNumerique::perteFocus, this, [this] { txtx3_bt_LostFocus(); });
    connect(txtX4_bt, &ZoneNumerique::perteFocus, this, [this] { txtX4_bt_LostFocus(); });

    // Page 1, fault resistance and line.
    p = options[1];
    QGroupBox* c = Cadre(p, QStringLiteral("Coefficient de terre ko"), 120, 300, 3900, 840);
    txtko = ZoneValeur(c, QStringLiteral("0.000"), 240, 420);
    DefinirDomaine(txtko, QStringLiteral("Coefficient de terre ko"), ligne::domaine::FacteurTerre);
    saisie::DefinirBornage(txtko, saisie::RameneEntre(0.2, 1.5));
    Legende(c, QStringLiteral("(Ko) :"), 1440, 420, 700);
    txtpKo = Afficheur(c, 2160, 420);
    c = Cadre(p, QStringLiteral("argument de l'image de la ligne"), 4260, 300, 3900, 840);
    txtteta = ZoneValeur(c, QStringLiteral("00"), 240, 420, 600);
    DefinirDomaine(txtteta, QStringLiteral("argument de l'image de la ligne"), ligne::domaine::Angle);
    saisie::DefinirBornage(txtteta, saisie::RameneEntre(70, 85));
    Legende(c, QStringLiteral("°"), 900, 420, 200);
    Legende(c, QStringLiteral("(   ) :"), 1440, 420, 700);
    // In the symbol font q is drawn as theta. It is laid over the gap left between the brackets of
    // the label before it, so the two positions go together.
    Legende(c, QStringLiteral("q"), 1530, 420, 200, true);
    txtPTETA = Afficheur(c, 2160, 420);
    c = Cadre(p, QStringLiteral("Résistance du défaut (Rd)"), 120, 1260, 8040, 2340);
    txtRd_bt = ValeurOhm(c, 420, QStringLiteral("##0"), txtRd_HT);
    DefinirDomaine(txtRd_bt, QStringLiteral("Résistance du défaut (Rd)"), ligne::domaine::Positif);
    saisie::DefinirBornage(txtRd_bt, saisie::RameneEntre(0, 80));
    Legende(c, QStringLiteral("  (Rd) :"), 4200, 420, 700);
    txtrd = Afficheur(c, 4920, 420);
    fraAntipompage = Cadre(c, QStringLiteral("Antipompage"), 240, 900, 4200, 1200);
    Legende(fraAntipompage, QStringLiteral("D"), 240, 540, 200, true);
    Legende(fraAntipompage, QStringLiteral("R"), 420, 540, 200);
    // The index is the value in secondary ohms. The other eleven entries stay null, so code going
    // through the array must keep to 6 and 12.
    chkdelta[6] = new QRadioButton(fraAntipompage);
    Placer(chkdelta[6], 900, 480, 900, 360);
    chkdelta[12] = new QRadioButton(fraAntipompage);
    Placer(chkdelta[12], 2000, 480, 900, 360);
    Legende(fraAntipompage, QStringLiteral("W"), 3000, 540, 200, true);
    Legende(fraAntipompage, QStringLiteral("BT"), 3180, 540, 400);
    Legende(p, QStringLiteral("les valeurs entre crochets sont les paramètres affichables sur l'équipement"), 240,
            3840, 7800);
    // Qt signals both buttons of a pair, the one switched off and the one switched on. Testing
    // `coche` runs the handler once per change, for the new choice.
    for (int i : {6, 12})
        connect(chkdelta[i], &QRadioButton::toggled, this, [this](bool coche) {
            if (coche) chkdelta_Click();
        });
    connect(txtko, &ZoneNumerique::perteFocus, this, [this] { txtko_LostFocus(); });
    connect(txtteta, &ZoneNumerique::perteFocus, this, [this] { txtteta_LostFocus(); });
    connect(txtRd_bt, &ZoneNumerique::perteFocus, this, [this] { txtRd_bt_LostFocus(); });

    // Page 2, teleaction.
    p = options[2];
    chkTeleaction = new QCheckBox(QStringLiteral("Présence de téléaction"), p);
    Placer(chkTeleaction, 240, 420, 3000, 300);
    frmTeleaction = Cadre(p, QString(), 240, 900, 4200, 1680);
    // The frame appears when the box above is ticked, through chkTeleaction_Click. The signal used
    // is toggled, which also fires when code changes the state, so ticking the box while loading
    // settings shows the frame as well.
    frmTeleaction->setVisible(false);
    chkVerrouillage = new QRadioButton(QStringLiteral("Verrouillage"), frmTeleaction);
    Placer(chkVerrouillage, 240, 240, 3000, 300);
    chkAcceleration = new QRadioButton(QStringLiteral("Accélération"), frmTeleaction);
    Placer(chkAcceleration, 240, 660, 3000, 300);
    chkDoublee = new QCheckBox(QStringLiteral("Téléaction doublée"), frmTeleaction);
    Placer(chkDoublee, 240, 1140, 3000, 300);
    connect(chkTeleaction, &QCheckBox::toggled, this, [this] { chkTeleaction_Click(); });
    connect(chkAcceleration, &QRadioButton::toggled, this, [this](bool coche) {
        if (coche) chkAcceleration_Click();
    });
    connect(chkVerrouillage, &QRadioButton::toggled, this, [this](bool coche) {
        if (coche) chkVerrouillage_Click();
    });
    connect(chkDoublee, &QCheckBox::toggled, this, [this] { chkDoublee_Click(); });

    // Page 3, times.
    p = options[3];
    // As with the zones, the frame goes on the page p points to when called, and the members are
    // set by reference.
    auto cadreTemps = [&](const QString& titre, double haut, const QString& libelle, ZoneNumerique*& zone,
                          QLabel*& parametre) {
        QGroupBox* c = Cadre(p, titre, 120, haut, 8040, 840);
        zone = ZoneValeur(c, QStringLiteral("###0"), 240, 420);
        DefinirDomaine(zone, titre, ligne::domaine::PositifOuNul); // 0 is instantaneous
        // The limit is chosen by the row's position: the frame at 3000, the third stage, goes up
        // to 9990 ms and the others to 999. Moving that frame means changing this test with it.
        saisie::DefinirBornage(zone, saisie::RameneEntre(0, haut == 3000 ? 9990 : 999));
        Legende(c, QStringLiteral("ms"), 1200, 420, 400);
        Legende(c, libelle, 2400, 420, 700);
        parametre = Afficheur(c, 3120, 420);
        return c;
    };
    cadreTemps(QStringLiteral("Temporisation de premier stade"), 300, QStringLiteral("(TA) ="), txtt1, txtTA);
    cadreTemps(QStringLiteral("Temporisation de deuxième stade rapide"), 1200, QStringLiteral("(TB) ="), txtt2r,
               txtTB);
    cadreTemps(QStringLiteral("Temporisation de deuxième stade naturel"), 2100, QStringLiteral("(TC) ="), txtt2n,
               txtTC);
    QGroupBox* cd =
        cadreTemps(QStringLiteral("Temporisation de troisième stade"), 3000, QStringLiteral("(TD) ="), txtt3, txtTD);
    Legende(cd, QStringLiteral("ms     = 5 * [Td]"), 4080, 420, 2400);
    connect(txtt1, &ZoneNumerique::perteFocus, this, [this] { txtt1_LostFocus(); });
    connect(txtt2r, &ZoneNumerique::perteFocus, this, [this] { txtt2r_LostFocus(); });
    connect(txtt2n, &ZoneNumerique::perteFocus, this, [this] { txtt2n_LostFocus(); });
    connect(txtt3, &ZoneNumerique::perteFocus, this, [this] { txtt3_LostFocus(); });
}

// ---- the page chain ----

void frmPDS::CalculerOnglet(int16_t onglet)
{
    Pieger(294, [&] {
        // An error left by an earlier step is used up here: the code is cleared and this
        // computation is skipped, so the next call computes again.
        if (codeErreur != 0) {
            codeErreur = 0;
            return;
        }
        switch (onglet) {
        case 0:
        case 1: CalculerTeleactionEtTemporisations(); break;
        case 2:
        case 3: DiagnostiquerReglages(); break;
        default: break;
        }
    });
}

// ---- OK ----

double frmPDS::EtendueVue()
{
    const auto& r = reglagesPDS;
    // The view reaches 20 % beyond the larger of X3 and X4, then further if the fault resistance
    // needs it. With X3 = 200 and X4 = 40 the start is 240; Rd = 300 and ko = 0.5 give 450 / 1.5 =
    // 300, which wins. If that division fails, the extent from the zones is kept.
    double b = std::max(1.2 * r.reactancesZonesBTHT[3].ht, 1.2 * r.reactancesZonesBTHT[4].ht);
    plateforme::Essayer([&] { b = std::max(b, vb::Diviser(r.resistanceDesireeHT * 1.5, r.koReglage + 1)); });
    return b;
}

// ---- events of the boxes ----

void frmPDS::AppliquerSaisie(ZoneNumerique* zone, double precedente, const std::function<void()>& regle)
{
    // The whole block is copied because a rule may change several fields before it fails,
    // LireZones alone writing four. `precedente` is taken by value before the rule runs, so it
    // still holds the old setting when it is put back in the box.
    const ReglagesPDS avant = reglagesPDS;
    if (!Essayer(regle)) {
        reglagesPDS = avant;
        AfficherValeur(zone, precedente);
    }
}

void frmPDS::LireZones()
{
    // The handlers of the zones and of Rd read all four boxes, so an unreadable number in one of
    // them fails the rule of another. X4 goes to parametreAmont and not to zone 4, which
    // FixerAmont then sets on both sides.
    auto& z = reglagesPDS.reactancesZonesBTHT;
    z[1].bt = LireNombre(txtX1_bt);
    z[2].bt = LireNombre(txtX2_bt);
    z[3].bt = LireNombre(txtx3_bt);
    reglagesPDS.parametreAmont = LireNombre(txtX4_bt);
}

void frmPDS::txtX1_bt_LostFocus()
{
    auto& r = reglagesPDS;
    auto& z = r.reactancesZonesBTHT;
    // X1 is first brought to a value the relay can take, and the factors are then measured against
    // that value. With X2 at 30 ohms BT, raising X1 from 20 to 40 gives K2 = 0.75, which is
    // clamped to 1, so X2 moves to 40.
    AppliquerSaisie(txtX1_bt, z[1].bt, [&] {
        LireZones();
        const double ri = rapportImpedance;
        // With 30 ohms BT, a ratio of 10 and C at 5: 300 HT, then 60 for X HT, then X = 6.
        z[1].ht = vb::Verifier(z[1].bt * ri);
        r.parametreC = ParametreC(z[1].bt);
        r.parametreXHT = z[1].ht / r.parametreC;
        r.parametreX = std::clamp(vb::Diviser(r.parametreXHT, ri), 0.0, 10.0);
        txtC->setText(plateforme::FormaterNombre(r.parametreC, QStringLiteral("0")));
        txtX->setText(plateforme::FormaterNombre(r.parametreX, QStringLiteral("0.0000")));
        // Rebuilt from C and X rather than kept as typed, so that a clamped X pulls both values
        // back with it. An X held at 10 with C at 5 gives 50 ohms BT, whatever was entered.
        z[1].bt = r.parametreC * r.parametreX;
        z[1].ht = z[1].bt * ri;
        AfficherValeur(txtX1_bt, z[1].bt);
        txtX1_HT->setText(plateforme::FormaterNombre(z[1].ht, QStringLiteral("0.00")));
        // The factors are the reaches' over the new X1, as a reopening derives them from the saved
        // reaches: X2 and X3 stay as their boxes show them unless a factor is clamped. An X1 of 0
        // has no factors.
        if (z[1].ht != 0) SuivreZone1(z[2].bt * ri / z[1].ht, z[3].bt * ri / z[1].ht);
        // The ratio Rd / X1 too, as a reopening derives it.
        if (z[1].bt != 0) {
            // Rd itself does not move with X1, only its ratio: 50 ohms over an X1 of 20 gives 2.5.
            r.rapportRX = r.resistanceDesireeBT / z[1].bt;
            txtrxo->setText(plateforme::FormaterNombre(r.rapportRX, QStringLiteral("#0.00")));
        }
    });
}

void frmPDS::txtX2_bt_LostFocus()
{
    auto& r = reglagesPDS;
    auto& z = r.reactancesZonesBTHT;
    AppliquerSaisie(txtX2_bt, z[2].bt, [&] {
        LireZones();
        const double ri = rapportImpedance;
        z[2].ht = vb::Verifier(z[2].bt * ri);
        // With X1 at 10, an entry of 60 gives a factor of 6, clamped to 5, and X2 comes back as
        // 50. An X1 of 0 makes the division fail, and the box returns to its previous value.
        r.parametreK2 = std::clamp(vb::Diviser(z[2].ht, z[1].ht), 1.0, 5.0);
        txtK2->setText(plateforme::FormaterNombre(r.parametreK2, QStringLiteral("0.00")));
        z[2].bt = r.parametreK2 * z[1].bt;
        z[2].ht = z[2].bt * ri;
        AfficherValeur(txtX2_bt, z[2].bt);
        txtX2_HT->setText(plateforme::FormaterNombre(z[2].ht, QStringLiteral("0.00")));
    });
}

void frmPDS::txtx3_bt_LostFocus()
{
    auto& r = reglagesPDS;
    auto& z = r.reactancesZonesBTHT;
    AppliquerSaisie(txtx3_bt, z[3].bt, [&] {
        LireZones();
        const double ri = rapportImpedance;
        z[3].ht = vb::Verifier(z[3].bt * ri);
        // K3 is measured against X1, not X2. With X1 at 10, an entry of 5 gives 0.5, raised to 1,
        // so X3 becomes 10; the most it can reach is 100.
        r.parametreK3 = std::clamp(vb::Diviser(z[3].ht, z[1].ht), 1.0, 10.0);
        txtK3->setText(plateforme::FormaterNombre(r.parametreK3, QStringLiteral("0.00")));
        z[3].bt = r.parametreK3 * z[1].bt;
        z[3].ht = z[3].bt * ri;
        AfficherValeur(txtx3_bt, z[3].bt);
        txtX3_HT->setText(plateforme::FormaterNombre(z[3].ht, QStringLiteral("##0.00")));
    });
}

void frmPDS::txtX4_bt_LostFocus()
{
    auto& r = reglagesPDS;
    // The value to put back is that of zone 4, the upstream reach in force, since LireZones
    // overwrites parametreAmont before FixerAmont has bounded it.
    AppliquerSaisie(txtX4_bt, r.reactancesZonesBTHT[4].bt, [&] {
        LireZones();
        FixerAmont(r.parametreAmont);
    });
}

void frmPDS::txtko_LostFocus()
{
    AppliquerSaisie(txtko, reglagesPDS.koReglage, [&] {
        // Bounded before the display is written, so that the relay's parameter shows the value
        // held within 0.2 to 1.5 and not the raw entry.
        saisie::BornerSelonBornage(txtko);
        txtpKo->setText(plateforme::FormaterNombre(LireNombre(txtko), QStringLiteral("0.00")));
    });
}

void frmPDS::txtteta_LostFocus()
{
    AppliquerSaisie(txtteta, reglagesPDS.angleCaracteristique, [&] {
        // Same order as for ko: the box is brought within 70 to 85 degrees first, and the display
        // then reads it back.
        saisie::BornerSelonBornage(txtteta);
        txtPTETA->setText(plateforme::FormaterNombre(LireNombre(txtteta), QStringLiteral("00")));
    });
}

void frmPDS::txtRd_bt_LostFocus()
{
    auto& r = reglagesPDS;
    AppliquerSaisie(txtRd_bt, r.resistanceDesireeBT, [&] {
        LireZones();
        // The relay's range first; the primary value and the ratio follow the value the relay is
        // really set to. The upstream zone is the user's: only the proposal raises it to Rd / 4.
        r.resistanceDesireeBT = std::clamp(LireNombre(txtRd_bt), 0.0, 80.0);
        // An entry of 95 is held at 80, which a ratio of 10 turns into 800 ohms HT; with X1 at 20
        // the ratio R / X1 is 4.
        r.resistanceDesireeHT = r.resistanceDesireeBT * rapportImpedance;
        // An X1 of 0 has no ratio: the division fails and AppliquerSaisie undoes the new Rd with
        // the rest.
        r.rapportRX = vb::Diviser(r.resistanceDesireeBT, r.reactancesZonesBTHT[1].bt);
        AfficherResistance(QStringLiteral("0.00"));
    });
}

void frmPDS::BornerTemps(ZoneNumerique* zone, QLabel* parametre, int16_t& temps)
{
    AppliquerSaisie(zone, temps, [&] {
        // Clamped before the conversion, so CInt only meets values that fit a 16-bit integer. The
        // box is then rewritten with the whole number, which drops any decimals typed.
        const int16_t t = vb::CInt(std::clamp(LireNombre(zone), 0.0, 999.0));
        AfficherValeur(zone, t);
        parametre->setText(plateforme::FormaterNombre(t, QStringLiteral("000")));
    });
}

void frmPDS::txtt1_LostFocus() { BornerTemps(txtt1, txtTA, reglagesPDS.t1Desire); }
void frmPDS::txtt2r_LostFocus() { BornerTemps(txtt2r, txtTB, reglagesPDS.t2rDesire); }
void frmPDS::txtt2n_LostFocus() { BornerTemps(txtt2n, txtTC, reglagesPDS.t2nDesire); }

void frmPDS::txtt3_LostFocus()
{
    AppliquerSaisie(txtt3, reglagesPDS.t3Desire, [&] {
        // The box keeps milliseconds while the display shows the relay's own parameter, so the two
        // numbers differ. ParametreTd is given the adjusted time, not the text typed, and the
        // report uses the same function.
        const int16_t td = TempsTroisiemeStade(LireNombre(txtt3));
        AfficherValeur(txtt3, td);
        txtTD->setText(plateforme::FormaterNombre(ParametreTd(td), QStringLiteral("000")));
    });
}

// ---- option and check boxes ----

void frmPDS::chkdelta_Click()
{
    const bool six = chkdelta[6]->isChecked();
    // Button 6 alone decides, 12 being the other choice of the pair. The figure is written beside
    // the chosen button and removed from the other, so the text must change together with the
    // setting.
    reglagesPDS.deltaAntipompage = six ? 6 : 12;
    chkdelta[6]->setText(six ? QStringLiteral("6") : QString());
    chkdelta[12]->setText(six ? QString() : QStringLiteral("12"));
}

void frmPDS::chkTeleaction_Click()
{
    // Unticking hides the frame but leaves the doubling and the type as they were in the settings.
    // The report therefore looks at them only when the teleaction is present.
    reglagesPDS.teleactionPresente = chkTeleaction->isChecked() ? -1 : 0;
    frmTeleaction->setVisible(chkTeleaction->isChecked());
}

void frmPDS::chkAcceleration_Click() { reglagesPDS.teleactionAcceleration = -1; }
void frmPDS::chkVerrouillage_Click() { reglagesPDS.teleactionAcceleration = 0; }
void frmPDS::chkDoublee_Click() { reglagesPDS.teleactionDoublee = chkDoublee->isChecked() ? -1 : 0; }
