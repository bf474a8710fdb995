#include "relays/rel100/frmrel100.h"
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
#include "relays/rel100/etat.h"
#include "etude/etat.h"
#include "dialogues/routines.h"
#include <QMouseEvent>
#include <cmath>

using plateforme::Pieger;
using plateforme::Placer;
using plateforme::ZoneNumerique;

namespace {

constexpr double LargeurFeuille = 9840;
constexpr double HauteurFeuille = 7440;
constexpr double HauteurLigne = 390;
constexpr double ColonneZone = 5300;

ParametresFeuille Parametres()
{
    ParametresFeuille p;
    p.erreurChargement = 384;
    p.erreurActivation = 382;
    p.erreurTouche = 383;
    p.erreurInitialisation = 386;
    p.erreurChangement = 387;
    p.lettresOnglets = QStringLiteral("MZTAD");
    // After an error the form hides itself in every mode, superposition included, and its
    // activation unloads it.
    p.apresErreurInitialisation = ApresErreur::Cacher;
    p.apresErreurActivation = ApresErreur::Decharger;
    p.calculerApresAnnulation = true;
    p.modeleSansCentralePoste = QStringLiteral("REL 100");
    p.plafondVue = 1000;
    p.dechargerSurOK = true;
    return p;
}

// Every limit of the relay, resistive or reactive, is a reach: none has a value of 0 or below, nor
// one beyond the 150 ohm BT the relay is proposed within.
ZoneNumerique* LigneOhmREL100(QWidget* page, double haut, const QString& libelle, QLabel*& primaire)
{
    ZoneNumerique* z =
        LigneOhm(page, haut, libelle, ColonneZone, primaire, QStringLiteral("BT   ("), QStringLiteral("HT)"));
    DefinirDomaine(z, libelle.simplified(), ligne::domaine::PositifJusqua(150));
    return z;
}

// An earth coefficient is a k0, proposed as the line's: at most 10, a zero-sequence impedance 31
// times the direct one, beyond any line or cable.
constexpr double CoefficientTerreMax = 10;
// The earth-current setting is a share of the rated current: none of 0 or below, nor above 100 %.
constexpr double CourantTerreMax = 100;

ZoneNumerique* LigneCoefficient(QWidget* page, double haut, const QString& libelle, bool facteurTerre)
{
    Legende(page, libelle, 200, haut, ColonneZone - 300);
    ZoneNumerique* z = ZoneValeur(page, QStringLiteral("0.000"), ColonneZone, haut);
    DefinirDomaine(z, libelle,
                   facteurTerre ? ligne::domaine::Entre(ligne::domaine::FacteurTerre.minimum, CoefficientTerreMax)
                                : ligne::domaine::PositifJusqua(CourantTerreMax));
    return z;
}

} // namespace

frmREL100::frmREL100() : FeuilleReglages(Parametres())
{
    setWindowTitle(QStringLiteral("REL 100"));
    resize(plateforme::Pixels(LargeurFeuille), plateforme::Pixels(HauteurFeuille));
    lblVDN1 = new QLabel(QStringLiteral("VDN"), this);
    lblVDN1->setFont(plateforme::Police("Arial", 12, true));
    Placer(lblVDN1, 240, 100, 900, 400);
    lblREL100 = new QLabel(QStringLiteral("REL 100"), this);
    lblREL100->setFont(plateforme::Police("Arial", 12, true));
    lblREL100->setAlignment(Qt::AlignCenter);
    Placer(lblREL100, 3600, 100, 2640, 400);
    lblVDN2 = new QLabel(QStringLiteral("VDN"), this);
    lblVDN2->setFont(plateforme::Police("Arial", 12, true));
    lblVDN2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Placer(lblVDN2, 8700, 100, 900, 400);
    auto* trait = new QFrame(this);
    trait->setFrameShape(QFrame::HLine);
    Placer(trait, 120, 540, 9600, 30);
    auto* forme = new QFrame(this);
    forme->setFrameShape(QFrame::Box);
    Placer(forme, 3480, 60, 2880, 460);
    forme->lower();
    PlacerBoutonOK(QStringLiteral("&OK"), 8400, 6900, 1200, 420);
    ConstruirePages();
}

void frmREL100::ConstruirePages()
{
    const QStringList titres{QStringLiteral("&Mise en route"), QStringLiteral("&Zones"),
                             QStringLiteral("&Tempo- risations"), QStringLiteral("Télé&action  sélection"),
                             QStringLiteral("&Déclen- chement")};
    const QStringList cadres{QStringLiteral("Mise en route"), QStringLiteral("Zones"),
                             QStringLiteral("Temporisations"), QStringLiteral("Téléaction"),
                             QStringLiteral("Type de déclenchement")};
    for (int i = 0; i < 5; ++i) bandeOnglets->Ajouter(titres[i], cadres[i], 240 + i * 1860, 660, 1860, 540);
    bandeOnglets->PlacerCadres(120, 1200, 9600, 5580);

    // Page 0, start-up.
    QWidget* p = options[0];
    double y = 360;
    txtr3 = LigneOhmREL100(p, y, QStringLiteral("Limite résistive polyphasée de mise en route aval  (R3)"), lblR3);
    txtx3 = LigneOhmREL100(p, y += HauteurLigne, QStringLiteral("Limite réactive de mise en route aval  (X3)"), lblX3);
    txtrn3 = LigneOhmREL100(p, y += HauteurLigne, QStringLiteral("Limite résistive monophasée de mise en route aval  (RN3)"),
                      lblRN3);
    txtkn3 = LigneCoefficient(p, y += HauteurLigne, QStringLiteral("Coefficient de terre de troisième zone (KN3)"), true);
    y += HauteurLigne * 0.5;
    txtr4 = LigneOhmREL100(p, y += HauteurLigne, QStringLiteral("Limite résistive polyphasée de mise en route amont  (R4)"),
                     lblR4);
    txtx4 = LigneOhmREL100(p, y += HauteurLigne, QStringLiteral("Limite réactive de mise en route amont  (X4)"), lblX4);
    txtrn4 = LigneOhmREL100(p, y += HauteurLigne,
                      QStringLiteral("Limite résistive monophasée de mise en route amont  (RN4)"), lblRN4);
    txtkn4 = LigneCoefficient(p, y += HauteurLigne, QStringLiteral("Coefficient de terre de quatrième zone (KN4)"), true);
    y += HauteurLigne * 0.5;
    txtio3 = LigneCoefficient(p, y += HauteurLigne, QStringLiteral("Relais de courant de terre"), false);
    Legende(p, QStringLiteral("%"), ColonneZone + 960, y, 300);
    y += HauteurLigne * 1.5;
    frmantipompage = new QGroupBox(p);
    Placer(frmantipompage, 200, y, 2600, 600);
    chkPompage = new QCheckBox(QStringLiteral("antipompage"), frmantipompage);
    Placer(chkPompage, 240, 220, 2000, 300);
    txtInerr = new QLabel(QStringLiteral("Erreur: le courant secondaire doit être 1 A"), p);
    txtInerr->setStyleSheet(QStringLiteral("color: red"));
    Placer(txtInerr, 3200, y + 220, 5000, 285);
    txtInerr->setVisible(false);
    connect(chkPompage, &QCheckBox::toggled, this, [this] { chkPompage_Click(); });

    // Page 1, zones.
    p = options[1];
    y = 360;
    txtr1 = LigneOhmREL100(p, y, QStringLiteral("Limite résistive polyphasée de première zone  (R1)"), lblR1);
    txtx1 = LigneOhmREL100(p, y += HauteurLigne, QStringLiteral("Réactance de première zone (X1)"), lblX1);
    txtrn1 = LigneOhmREL100(p, y += HauteurLigne, QStringLiteral("Limite résistive monophasée de première zone (RN1)"), lblRN1);
    txtkn1 = LigneCoefficient(p, y += HauteurLigne, QStringLiteral("Coefficient de terre de première zone (KN1)"), true);
    y += HauteurLigne * 0.5;
    txtr2 = LigneOhmREL100(p, y += HauteurLigne, QStringLiteral("Limite résistive polyphasée de deuxième zone  (R2)"), lblR2);
    txtx2 = LigneOhmREL100(p, y += HauteurLigne, QStringLiteral("Réactance de deuxième zone (X2)"), lblX2);
    txtrn2 = LigneOhmREL100(p, y += HauteurLigne, QStringLiteral("Limite résistive  monophasée de deuxième zone (RN2)"),
                      lblRN2);
    txtkn2 = LigneCoefficient(p, y += HauteurLigne, QStringLiteral("Coefficient de terre de deuxième zone (KN2)"), true);
    y += HauteurLigne * 1.5;
    Legende(p, QStringLiteral("Rapport RN1 / X1"), 200, y, 3000);
    lblRsurX = Affichage(p, ColonneZone, y);
    lblRsurX->setFrameShape(QFrame::Panel);
    lblRsurX->setFrameShadow(QFrame::Sunken);
    connect(txtrn1, &QLineEdit::textChanged, this, [this] { txtrn1_Change(); });
    connect(txtx1, &QLineEdit::textChanged, this, [this] { txtrn1_Change(); });

    // Page 2, delays.
    p = options[2];
    const QStringList tempos{QString(), QStringLiteral("Temporisation de premier stade       (T1)"),
                             QStringLiteral("Temporisation de second stade       (T2)"),
                             QStringLiteral("Temporisation de troisième stade     (T3)"),
                             QStringLiteral("Temporisation de mise en route       (T4)")};
    y = 480;
    for (int i = 1; i <= 4; ++i) {
        Legende(p, tempos[i], 200, y, 3800);
        txtt[i] = ZoneValeur(p, QStringLiteral("###0"), 4100, y);
        DefinirDomaine(txtt[i], tempos[i].simplified(), ligne::domaine::PositifOuNul); // 0 is instantaneous
        saisie::DefinirBornage(txtt[i], saisie::RameneEntre(0, 10000)); // as its caption says
        Legende(p, QStringLiteral("ms        (valeur maximale 10 s)"), 5100, y, 3500);
        connect(txtt[i], &ZoneNumerique::perteFocus, this, [this, i] { txtt_LostFocus(i); });
        y += HauteurLigne * 1.5;
    }

    // Page 3, teleaction and phase selector.
    p = options[3];
    chkTeleaction = new QCheckBox(QStringLiteral("Présence téléaction"), p);
    Placer(chkTeleaction, 240, 360, 3000, 300);
    panTeleaction = new QFrame(p);
    Placer(panTeleaction, 120, 720, 9300, 2000);
    panTeleaction->setVisible(false);
    fraPorteeReduite = new QGroupBox(panTeleaction);
    Placer(fraPorteeReduite, 120, 0, 4600, 1000);
    chkporteeetendue = new QRadioButton(QStringLiteral("Portée étendue et verrouillage"), fraPorteeReduite);
    Placer(chkporteeetendue, 120, 220, 4300, 300);
    chkporteereduite = new QRadioButton(QStringLiteral("Portée réduite et accélération"), fraPorteeReduite);
    Placer(chkporteereduite, 120, 580, 4300, 300);
    panEtendue = new QFrame(panTeleaction);
    Placer(panEtendue, 120, 1100, 6000, 500);
    chkVer1Zone = new QCheckBox(QStringLiteral("Verrouillage avec première zone indépendante"), panEtendue);
    Placer(chkVer1Zone, 120, 100, 5500, 300);
    y = 3000;
    auto ligneSelecteur = [&](const QString& libelle, QLabel*& bt, QLabel*& ht) {
        Legende(p, libelle, 240, y, 3600);
        bt = Affichage(p, 3900, y, 800);
        UniteOhm(p, QStringLiteral("BT  "), 4760, y, 400);
        ht = Affichage(p, 5400, y, 800);
        UniteOhm(p, QStringLiteral("HT"), 6260, y, 400);
    };
    ligneSelecteur(QStringLiteral("Limite inductive du sélecteur de phase"), lblxph_bt, lblxph_ht);
    y += HauteurLigne * 1.5;
    ligneSelecteur(QStringLiteral("Limite résistive du sélecteur de phase"), lblRph_bt, lblRph_ht);
    connect(chkTeleaction, &QCheckBox::toggled, this, [this] { chkTeleaction_Click(); });
    connect(chkporteeetendue, &QRadioButton::toggled, this, [this] { chkporteeetendue_Click(); });
    connect(chkporteereduite, &QRadioButton::toggled, this, [this] { chkporteereduite_Click(); });
    connect(chkVer1Zone, &QCheckBox::toggled, this, [this] { chkVer1Zone_Click(); });

    // Page 4, tripping.
    p = options[4];
    chkmono = new QCheckBox(QStringLiteral("Monophasé autorisé"), p);
    Placer(chkmono, 240, 360, 3000, 300);
    panMono = new QFrame(p);
    Placer(panMono, 600, 760, 4000, 900);
    panMono->setVisible(false);
    chkZone12 = new QRadioButton(QStringLiteral("sur les zones 1 et 2"), panMono);
    Placer(chkZone12, 120, 60, 3500, 300);
    chkzone1 = new QRadioButton(QStringLiteral("sur zone 1 seule"), panMono);
    Placer(chkzone1, 120, 460, 3500, 300);
    connect(chkmono, &QCheckBox::toggled, this, [this] { chkmono_Click(); });
    connect(chkzone1, &QRadioButton::toggled, this, [this] { chkzone1_Click(); });
    connect(chkZone12, &QRadioButton::toggled, this, [this] { chkZone12_Click(); });
}

// ---- life cycle and pages ----

void frmREL100::ChargerReglages()
{
    const ReglagesREL100 etude = reglagesREL100;
    if (CalculerReglagesInitiaux()) return;
    // The boxes never got the settings: the study's stay as they were.
    reglagesREL100 = etude;
    GarderReglagesDeLEtude();
}

void frmREL100::CalculerOnglet(int16_t onglet)
{
    if (sansProposition) return;
    Pieger(377, [&] {
        switch (onglet) {
        case 0:
        case 1: LireZones(); break;
        case 2: LireTeleaction(); break;
        case 3: LireDeclenchement(); break;
        case 4: DiagnostiquerReglages(); break;
        default: break;
        }
    });
}

// ---- OK ----

double frmREL100::EtendueVue()
{
    const auto& r = reglagesREL100;
    const double k = rapportImpedance;
    double s = r.r4HT;
    if (1.2 * 1.25 * r.r4HT < 1.2 * 1.25 * r.r3HT) s = r.r3HT;
    double e = s * 1.2 * 1.25;
    if (1.2 * r.xZones[3] * k > e) e = 1.2 * r.xZones[3] * k;
    if (1.2 * r.xZones[4] * k > e) e = 1.2 * r.xZones[4] * k;
    return e;
}

// ---- events of the boxes ----

void frmREL100::txtt_LostFocus(int i)
{
    if (i < 1 || i > 4) return;
    auto& t = reglagesREL100.temporisations;
    // A text that is no number keeps the delay as it was; the box shows it again.
    plateforme::Essayer([&] {
        saisie::BornerSelonBornage(txtt[i]);
        t[i] = vb::CLng(LireNombre(txtt[i]));
    });
    AfficherValeur(txtt[i], t[i]);
}

void frmREL100::txtrn1_Change()
{
    plateforme::Essayer([&] {
        const double v = vb::Diviser(LireNombre(txtrn1), LireNombre(txtx1));
        lblRsurX->setText(plateforme::FormaterNombre(vb::Verifier(v), QStringLiteral("#0.0")));
    });
}

void frmREL100::chkPompage_Click()
{
    const int16_t coche = chkPompage->isChecked() ? 1 : 0;
    const int16_t stocke = reglagesREL100.protectionAntipompee == -1 ? 1 : 0;
    if (coche != stocke) reglerTout = -1;
    CalculerReglagesInitiaux();
}

void frmREL100::chkTeleaction_Click()
{
    reglagesREL100.teleactionPresente = chkTeleaction->isChecked() ? -1 : 0;
    panTeleaction->setVisible(chkTeleaction->isChecked());
}

void frmREL100::chkporteeetendue_Click()
{
    const bool choisi = chkporteeetendue->isChecked();
    panEtendue->setVisible(choisi);
    reglagesREL100.porteeReduite = choisi ? 0 : -1;
}

void frmREL100::chkporteereduite_Click()
{
    const bool choisi = chkporteereduite->isChecked();
    reglagesREL100.porteeReduite = choisi ? -1 : 0;
    panEtendue->setVisible(!choisi);
}

void frmREL100::chkVer1Zone_Click() { reglagesREL100.verrouillageZone1Independante = chkVer1Zone->isChecked() ? -1 : 0; }

void frmREL100::chkmono_Click()
{
    reglagesREL100.monoAutorise = chkmono->isChecked() ? -1 : 0;
    panMono->setVisible(reglagesREL100.monoAutorise != 0);
}

void frmREL100::chkzone1_Click() { reglagesREL100.monoZone1Seule = chkzone1->isChecked() ? -1 : 0; }

void frmREL100::chkZone12_Click() { reglagesREL100.monoZone1Seule = chkZone12->isChecked() ? 0 : -1; }
