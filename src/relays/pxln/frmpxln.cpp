#include "relays/pxln/frmpxln.h"
#include "data/etat.h"
#include "etude/etat_ligne.h"
#include "plateforme/ecran.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"
#include "relays/commun/etat.h"
#include "relays/commun/lignes.h"
#include "relays/commun/valeurs.h"
#include "relays/pxln/calculs_pxln.h"
#include "relays/pxln/etat.h"
#include "relays/pxln/frmpxln_p.h"
#include "etude/etat.h"
#include "dialogues/routines.h"
#include <cmath>

using plateforme::FormaterNombre;
using plateforme::Pieger;
using plateforme::Placer;
using plateforme::ZoneNumerique;

namespace {

constexpr double LargeurFeuille = 9960;
constexpr double HauteurFeuille = 7560;

ParametresFeuille ParametresPXLN()
{
    ParametresFeuille p;
    p.erreurChargement = 324;
    p.erreurActivation = 322;
    p.erreurTouche = 323;
    p.erreurInitialisation = 326;
    p.erreurChangement = 327;
    p.lettresOnglets = QStringLiteral("ARZTLY");
    p.apresErreurInitialisation = ApresErreur::Cacher;
    p.apresErreurActivation = ApresErreur::Cacher;
    // Every page change computes the page left; the form never clears an error itself.
    p.calculerApresAnnulation = true;
    p.effacerErreurAuChangement = false;
    p.plafondVue = 1000;
    return p;
}

QGroupBox* Cadre(QWidget* parent, const QString& titre, double gauche, double haut, double largeur, double hauteur)
{
    auto* c = new QGroupBox(titre, parent);
    Placer(c, gauche, haut, largeur, hauteur);
    return c;
}

QLabel* Titre(QWidget* page, const QString& texte)
{
    QLabel* l = Legende(page, texte, 240, 240, 4000);
    l->setFont(plateforme::Police("Arial", 9.75, true));
    return l;
}

QRadioButton* Option(QWidget* parent, const QString& texte, double gauche, double haut, double largeur)
{
    auto* b = new QRadioButton(texte, parent);
    Placer(b, gauche, haut, largeur, 300);
    return b;
}

QCheckBox* Case(QWidget* parent, const QString& texte, double gauche, double haut, double largeur)
{
    auto* b = new QCheckBox(texte, parent);
    Placer(b, gauche, haut, largeur, 300);
    return b;
}

// The handlers that compute from a typed value: a failure is told, never carried on.
template <class F> bool PiegerCalcul(F&& corps)
{
    try {
        corps();
        return true;
    } catch (const vb::ErreurExecution& e) {
        QString cause;
        switch (e.numero) {
        case 6: cause = QStringLiteral("Depassement de capacite"); break;
        case 7: cause = QStringLiteral("Memoire insuffisante"); break;
        case 11: cause = QStringLiteral("Division par zero"); break;
        default: cause = QStringLiteral("Erreur \"") + vb::TexteErreur(e.numero) + QStringLiteral("\""); break;
        }
        plateforme::SignalerArret(QStringLiteral("Le calcul est impossible avec les valeurs saisies.") +
                                      QStringLiteral("\r\n\r\n(") + cause + QStringLiteral(")"),
                                  QStringLiteral("MORVELINE : Attention !"));
        return false;
    }
}

QString TexteHT(double valeur) { return QStringLiteral("(") + FormaterNombre(valeur, QStringLiteral("##0")) + QStringLiteral(" ohm HT)"); }

// A value the box shows again with its pattern, as read back.
double Relire(ZoneNumerique* zone)
{
    const double v = LireNombre(zone);
    AfficherValeur(zone, v);
    return LireNombre(zone);
}

} // namespace

frmPXLN::frmPXLN() : FeuilleReglages(ParametresPXLN())
{
    resize(plateforme::Pixels(LargeurFeuille), plateforme::Pixels(HauteurFeuille));
    Label1 = new QLabel(QStringLiteral("PXLN"), this);
    Label1->setFont(plateforme::Police("Arial", 12, true));
    Placer(Label1, 240, 100, 1500, 400);
    Label2 = new QLabel(QStringLiteral("VDN"), this);
    Label2->setFont(plateforme::Police("Arial", 9.75, true));
    Placer(Label2, 1800, 160, 900, 300);
    PlacerBoutonOK(QStringLiteral("&OK"), 8520, 6960, 1200, 420);
    Command2 = new QPushButton(QStringLiteral("&Paramètres..."), this);
    Placer(Command2, 6960, 6960, 1440, 420);
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    ConstruirePages();
}

void frmPXLN::ConstruirePages()
{
    const QStringList titres{QStringLiteral("&Anti- pompage"), QStringLiteral("&Résistances"), QStringLiteral("&Zones"),
                             QStringLiteral("&Tempo- risations"), QStringLiteral("Té&léaction"),
                             QStringLiteral("T&ypes...")};
    for (int i = 0; i < 6; ++i) bandeOnglets->Ajouter(titres[i], QString(), 240 + i * 1560, 600, 1560, 540);
    bandeOnglets->PlacerCadres(120, 1140, 9720, 5700);

    // Page 0, power swing.
    QWidget* p = options[0];
    Label19 = Titre(p, QStringLiteral("Antipompage"));
    QGroupBox* c = Cadre(p, QStringLiteral("Largeur de bande d'antipompage"), 120, 600, 4680, 1500);
    Legende(c, QStringLiteral("D"), 200, 360, 200, true);
    Legende(c, QStringLiteral("R ="), 420, 360, 500);
    txt_deltar = ZoneValeur(c, QStringLiteral("##0.##"), 1000, 360);
    // A band of 0 is no band; none wider than the proposal's widest is meant.
    DefinirDomaine(txt_deltar, QStringLiteral("ΔR"), ligne::domaine::PositifJusqua(BandeMaxPXLN));
    Legende(c, QStringLiteral("W"), 1960, 360, 200, true);
    Legende(c, QStringLiteral("BT"), 2180, 360, 400);
    Legende(c, QStringLiteral("D"), 200, 800, 200, true);
    Legende(c, QStringLiteral("F ="), 420, 800, 500);
    Txtdeltaf = Affichage(c, 1000, 800, 900);
    Legende(c, QStringLiteral("Hz"), 1960, 800, 400);
    Label29 = Legende(c, QStringLiteral("Si tu changes DeltaR, les résistances de défaut sont recalculées"), 200, 1160, 4800);
    Label29->setStyleSheet(QStringLiteral("color: red"));
    Label29->setVisible(false);
    connect(txt_deltar, &ZoneNumerique::priseFocus, this, [this] { txt_deltar_GotFocus(); });
    connect(txt_deltar, &ZoneNumerique::perteFocus, this, [this] { txt_deltar_LostFocus(); });

    c = Cadre(p, QStringLiteral("Déverrouillage"), 4920, 600, 4680, 2700);
    auto deverrouillage = [&](QCheckBox*& caseD, ZoneNumerique*& zone, const QString& texte, const QString& motif,
                              const QString& plage, double haut, double minimum, double maximum, double sinon) {
        caseD = Case(c, texte, 120, haut, 2800);
        Legende(c, QStringLiteral("Seuil"), 240, haut + 320, 600);
        zone = ZoneValeur(c, motif, 900, haut + 320, 600);
        // The range its label states: a threshold outside is refused, never made the default.
        DefinirDomaine(zone, texte, ligne::domaine::Entre(minimum, maximum));
        Legende(c, plage, 1560, haut + 320, 2000);
        zone->setEnabled(false);
        ZoneNumerique* z = zone;
        connect(caseD, &QCheckBox::toggled, this, [z](bool coche) { z->setEnabled(coche); });
        connect(z, &ZoneNumerique::perteFocus, this,
                [this, z, minimum, maximum, sinon] { txtSeuil_LostFocus(z, minimum, maximum, sinon); });
    };
    deverrouillage(chk_Io, txt_Io, QStringLiteral("Déverrouillage par Io"), QStringLiteral("00"),
                   QStringLiteral("% In (10 à 50 %)"), 300, 10, 50, 20);
    deverrouillage(chk_Ii, txt_Ii, QStringLiteral("Déverrouillage par Ii"), QStringLiteral("00"),
                   QStringLiteral("% In (10 à 50 %)"), 1000, 10, 50, 20);
    deverrouillage(chk_Ip, txt_Ip, QStringLiteral("Déverrouillage par I phase"), QStringLiteral("#0"),
                   QStringLiteral("% In (1 à 10 %)"), 1700, 1, 10, 4);
    Legende(p, QStringLiteral("Temporisation de déverrouillage"), 5040, 3420, 2600);
    txt_tempo = ZoneValeur(p, QStringLiteral("####0"), 7600, 3420, 800);
    // Its label's range, as the thresholds'.
    constexpr double tempoMax = 30000;
    DefinirDomaine(txt_tempo, QStringLiteral("Temporisation de déverrouillage"), ligne::domaine::PositifOuNulJusqua(tempoMax));
    Legende(p, QStringLiteral("ms  (0 à 30 000)"), 8460, 3420, 1200);
    connect(txt_tempo, &ZoneNumerique::perteFocus, this, [this] { txtSeuil_LostFocus(txt_tempo, 0, tempoMax, 4000); });

    c = Cadre(p, QStringLiteral("Zones verrouillées"), 120, 2220, 4680, 2100);
    chk_Aucune = Option(c, QStringLiteral("Aucune"), 240, 300, 3000);
    chk_Zone1 = Option(c, QStringLiteral("Zones 2,3,4,5"), 240, 640, 3000);
    chk_zone2 = Option(c, QStringLiteral("Zones 3,4,5"), 240, 980, 3000);
    chk_Zone3 = Option(c, QStringLiteral("Zones 4,5"), 240, 1320, 3000);
    chk_MiseEnRoute = Option(c, QStringLiteral("Mise en route"), 240, 1660, 3000);
    QRadioButton* verrouillees[5] = {chk_Aucune, chk_Zone1, chk_zone2, chk_Zone3, chk_MiseEnRoute};
    for (int16_t i = 0; i < 5; ++i)
        connect(verrouillees[i], &QRadioButton::toggled, this, [i](bool choisi) {
            if (choisi) reglagesPXLN.zonesVerrouillees = i;
        });

    c = Cadre(p, QStringLiteral("Téléaction"), 4920, 3900, 4680, 1100);
    chkEmission = Case(c, QStringLiteral("Verrouillage de l'émission de la téléaction"), 120, 300, 4400);
    chkReception = Case(c, QStringLiteral("Verrouillage de la réception de la téléaction"), 120, 660, 4400);
    connect(chkEmission, &QCheckBox::toggled, this,
            [](bool coche) { reglagesPXLN.verrouillageEmission = coche ? -1 : 0; });
    connect(chkReception, &QCheckBox::toggled, this,
            [](bool coche) { reglagesPXLN.verrouillageReception = coche ? -1 : 0; });
    txtInerr = Legende(p, QStringLiteral("Erreur: le courant secondaire doit être 1 A"), 240, 4500, 4500);
    txtInerr->setStyleSheet(QStringLiteral("color: red"));
    txtInerr->setVisible(false);

    // Page 1, resistances.
    p = options[1];
    Titre(p, QStringLiteral("Résistances"));
    const QStringList resistances{QStringLiteral("Résistance monophasée classique"),
                                  QStringLiteral("Résistance      biphasée classique"),
                                  QStringLiteral("Résistance monophasée      rapide"),
                                  QStringLiteral("Résistance      biphasée      rapide")};
    ZoneNumerique** boites[4] = {&txt_rmoc_bt, &txt_rbic_bt, &txt_rmor_bt, &txt_rbir_bt};
    QLabel** ht[4] = {&txt_Rmoc_HT, &txt_Rbic_HT, &txt_Rmor_HT, &txt_Rbir_HT};
    for (int i = 0; i < 4; ++i) {
        const double haut = 900 + i * 600;
        Legende(p, resistances[i], 360, haut, 3200);
        *boites[i] = ZoneValeur(p, QStringLiteral("##0"), 3700, haut);
        DefinirDomaine(*boites[i], resistances[i].simplified(), ligne::domaine::PositifJusqua(ResistanceMaxPXLN));
        Legende(p, QStringLiteral("W"), 4660, haut, 200, true);
        Legende(p, QStringLiteral("BT"), 4880, haut, 400);
        *ht[i] = Legende(p, QString(), 5400, haut, 2400);
        connect(*boites[i], &ZoneNumerique::perteFocus, this, [this, i] { txtResistance_LostFocus(i + 1); });
    }

    // Page 2, zones.
    p = options[2];
    Titre(p, QStringLiteral("Zones"));
    Legende(p, QStringLiteral("Réactance directe de la ligne"), 360, 800, 3200);
    txtfxl = Affichage(p, 3700, 800, 900);
    Legende(p, QStringLiteral("W"), 4660, 800, 200, true);
    Legende(p, QStringLiteral("HT"), 4880, 800, 400);
    const QStringList zones{QString(), QStringLiteral("Première zone"), QStringLiteral("Deuxième zone"),
                            QStringLiteral("Troisième zone"), QStringLiteral("Limite de mise en route aval"),
                            QStringLiteral("Limite de mise en route amont")};
    for (int i = 1; i <= 5; ++i) {
        const double haut = 1300 + (i - 1) * 480;
        Legende(p, zones[i], 360, haut, 3200);
        txtX[i] = ZoneValeur(p, QStringLiteral("##0.##"), 3700, haut);
        DefinirDomaine(txtX[i], zones[i], ligne::domaine::PositifJusqua(ZoneMaxPXLN[i]));
        Legende(p, QStringLiteral("%"), 4660, haut, 300);
        connect(txtX[i], &ZoneNumerique::perteFocus, this, [this] { txtX_LostFocus(); });
    }
    Legende(p, QStringLiteral("Rapport R/X"), 360, 3900, 3200);
    txtro = Affichage(p, 3700, 3900, 900);

    // Page 3, timers.
    p = options[3];
    Label15 = new plateforme::EtiquetteCliquable(QStringLiteral("Temporisation"), p);
    Label15->setFont(plateforme::Police("Arial", 9.75, true));
    Placer(Label15, 240, 240, 4000, 300);
    connect(Label15, &plateforme::EtiquetteCliquable::clic, this, [this] { Label15_Click(); });
    const QStringList tempos{QStringLiteral("Temporisation de premier stade"),
                             QStringLiteral("Temporisation de deuxième stade"),
                             QStringLiteral("Temporisation de troisième stade"),
                             QStringLiteral("Temporisation de quatrième stade")};
    ZoneNumerique** t[4] = {&txtT1, &txtT2, &txtT3, &txtT4};
    for (int i = 0; i < 4; ++i) {
        const double haut = 900 + i * 600;
        Legende(p, tempos[i], 360, haut, 3200);
        *t[i] = ZoneValeur(p, QStringLiteral("###0"), 3700, haut);
        // 0 is instantaneous; above its label's 10 000 ms a delay typed is refused, never made 0.
        DefinirDomaine(*t[i], tempos[i], ligne::domaine::PositifOuNulJusqua(10000));
        Legende(p, QStringLiteral("ms"), 4660, haut, 400);
        Legende(p, QStringLiteral("(Valeur maxi. 10000 ms)"), 5160, haut, 2400);
        connect(*t[i], &ZoneNumerique::perteFocus, this, [this, i] { txtT_LostFocus(i + 1); });
    }

    // Page 4, teleaction.
    p = options[4];
    Titre(p, QStringLiteral("Téléaction"));
    chkTeleaction = Case(p, QStringLiteral("Présence téléaction"), 360, 640, 3000);
    connect(chkTeleaction, &QCheckBox::toggled, this, [this] { chkTeleaction_Click(); });
    chkPorteeEtendue = Option(p, QStringLiteral("Portée étendue et verrouillage"), 360, 1060, 3600);
    fraPorteeEtendue = Cadre(p, QString(), 240, 980, 4200, 500);
    chkPorteeEtendue->raise();
    chkPorteeReduite = Option(p, QStringLiteral("Portée réduite et accélération"), 360, 1660, 3600);
    fraPorteeReduite = Cadre(p, QString(), 240, 1580, 9240, 2000);
    chkPorteeReduite->raise();
    Panel3D3 = Cadre(fraPorteeReduite, QString(), 240, 400, 4400, 860);
    chkSignal1 = Option(Panel3D3, QStringLiteral("Signal élaboré par la première zone"), 120, 120, 4100);
    chkSignal2 = Option(Panel3D3, QStringLiteral("Signal élaboré par la deuxième zone"), 120, 480, 4100);
    chkDeclenchementRapide = Case(fraPorteeReduite,
                                  QStringLiteral("Déclenchement rapide sur défaut polyphasé en deuxième zone et perte de porteuse haute"),
                                  240, 1400, 8800);
    connect(chkPorteeEtendue, &QRadioButton::toggled, this, [this](bool choisi) {
        if (choisi) chkPorteeEtendue_Click();
    });
    connect(chkPorteeReduite, &QRadioButton::toggled, this, [this](bool choisi) {
        if (choisi) chkPorteeReduite_Click();
    });
    fra_ld2e1t = Cadre(p, QStringLiteral("Ligne double à deux extrémités et un tronçon"), 240, 3700, 9240, 1800);
    Legende(fra_ld2e1t, QStringLiteral("Garde d'inversion de l'élément directionnel"), 120, 400, 3600);
    txtTd = ZoneValeur(fra_ld2e1t, QStringLiteral("###0"), 3800, 400, 800);
    DefinirDomaine(txtTd, QStringLiteral("Garde d'inversion de l'élément directionnel"), ligne::domaine::PositifOuNul);
    Legende(fra_ld2e1t, QStringLiteral("ms"), 4660, 400, 400);
    connect(txtTd, &ZoneNumerique::perteFocus, this, [this] { txtTd_LostFocus(); });
    QGroupBox* protection = Cadre(fra_ld2e1t, QStringLiteral("Protection"), 5400, 240, 3600, 1400);
    chkmaitre = Option(protection, QStringLiteral("Maître"), 240, 360, 3000);
    chkEsclave = Option(protection, QStringLiteral("Esclave"), 240, 800, 3000);
    fra_ld2e1t->setVisible(false);

    // Page 5, types.
    p = options[5];
    Titre(p, QStringLiteral("Types"));
    c = Cadre(p, QStringLiteral("Type de déclenchement"), 240, 700, 4600, 1500);
    chkPasMono = Option(c, QStringLiteral("Pas de déclenchement monophasé"), 240, 300, 4200);
    chkMono12 = Option(c, QStringLiteral("Monophasé sur zone 1"), 240, 680, 4200);
    chkMonoTout = Option(c, QStringLiteral("Monophasé sur toutes les zones"), 240, 1060, 4200);
    QRadioButton* monos[3] = {chkPasMono, chkMono12, chkMonoTout};
    for (int16_t i = 0; i < 3; ++i)
        connect(monos[i], &QRadioButton::toggled, this, [i](bool choisi) {
            if (choisi) reglagesPXLN.declenchementMonophase = i;
        });
    c = Cadre(p, QStringLiteral("Type de réducteur"), 5040, 700, 4400, 1100);
    chkCapacitif = Option(c, QStringLiteral("Capacitif"), 240, 300, 3000);
    chkInductif = Option(c, QStringLiteral("Inductif"), 240, 680, 3000);
    connect(chkCapacitif, &QRadioButton::toggled, this, [](bool choisi) {
        if (choisi) reglagesPXLN.reducteurCapacitif = -1;
    });
    connect(chkInductif, &QRadioButton::toggled, this, [](bool choisi) {
        if (choisi) reglagesPXLN.reducteurCapacitif = 0;
    });
}

// ---- the page chain ----

void frmPXLN::ChargerReglages() { CalculerReglagesInitiaux(); }

void frmPXLN::CalculerOnglet(int16_t onglet)
{
    Pieger(314, [&] {
        switch (onglet) {
        case 0: CalculerAntipompage(); break;
        case 1: CalculerResistances(); break;
        case 2: CalculerZones(); break;
        case 3: CalculerTemporisations(); break;
        case 4: CalculerTeleaction(); break;
        case 5: DiagnostiquerReglages(); break;
        default: break;
        }
    });
}

double frmPXLN::EtendueVue()
{
    const auto& r = reglagesPXLN;
    return 1.2 * std::max({r.rmocHT, r.xZonesHT[4], r.xZonesHT[5]});
}

void frmPXLN::CalculerReglagesInitiaux()
{
    auto& r = reglagesPXLN;
    const ReglagesPXLN etude = r;
    const bool reussi = Pieger(325, [&] {
        txtInerr->setVisible(courantSecondaireTC != 1.0f);
        if (reglerTout == 0) return;
        r.deltaF = 2;
        if (!CalculerDistancesTransitPXLN(true)) plateforme::BoiteMessage(QStringLiteral("donnees incompatibles"));
        ProposerAntipompagePXLN();
    });
    if (reussi) AfficherAntipompage();
    // A proposal that failed, before its distances or after them, left every box without the
    // settings: the study's stay as they were, their HT values from their BT ones.
    if (!reussi) {
        r = etude;
        plateforme::Essayer([&] {
            r.bandeAntipompageHT = vb::Verifier(rapportImpedance * r.bandeAntipompageBT);
            CalculerResistancesHTPXLN();
            for (int i = 1; i <= 5; ++i) r.xZonesHT[i] = vb::Verifier(r.xZones[i] / 100 * xLigne);
        });
        GarderReglagesDeLEtude();
    }
}

void frmPXLN::AfficherAntipompage()
{
    const auto& r = reglagesPXLN;
    const bool reussi = Pieger(315, [&] {
        AfficherValeur(txt_deltar, r.bandeAntipompageBT);
        Txtdeltaf->setText(FormaterNombre(r.deltaF, QStringLiteral("#0.##")));
        QRadioButton* verrouillees[5] = {chk_Aucune, chk_Zone1, chk_zone2, chk_Zone3, chk_MiseEnRoute};
        // A code outside the group reads back as "aucune": the box shows it so.
        const bool connu = r.zonesVerrouillees >= 0 && r.zonesVerrouillees <= 4;
        DefinirOption(verrouillees[connu ? r.zonesVerrouillees : 0], true);
        auto cocher = [](QCheckBox* c, int16_t drapeau) { c->setChecked(drapeau == -1); };
        cocher(chk_Io, r.deverrouillageIo);
        cocher(chk_Ii, r.deverrouillageIi);
        cocher(chk_Ip, r.deverrouillageIphase);
        AfficherValeur(txt_Io, r.seuilIo);
        AfficherValeur(txt_Ii, r.seuilIi);
        AfficherValeur(txt_Ip, r.seuilIphase);
        AfficherValeur(txt_tempo, r.tempoDeverrouillage);
        const int16_t emission = r.verrouillageEmission, reception = r.verrouillageReception;
        cocher(chkEmission, emission);
        cocher(chkReception, reception);
    });
    if (reussi) CalculerAntipompage();
}

void frmPXLN::CalculerAntipompage()
{
    auto& r = reglagesPXLN;
    const bool reussi = Pieger(316, [&] {
        const double ri = rapportImpedance;
        r.bandeAntipompageBT = LireNombre(txt_deltar);
        r.bandeAntipompageHT = vb::Verifier(ri * r.bandeAntipompageBT);
        r.zonesVerrouillees = chk_Zone1->isChecked()         ? 1
                              : chk_zone2->isChecked()       ? 2
                              : chk_Zone3->isChecked()       ? 3
                              : chk_MiseEnRoute->isChecked() ? 4
                                                             : 0;
        r.deverrouillageIo = chk_Io->isChecked() ? -1 : 0;
        r.seuilIo = LireNombre(txt_Io);
        r.deverrouillageIi = chk_Ii->isChecked() ? -1 : 0;
        r.seuilIi = LireNombre(txt_Ii);
        r.deverrouillageIphase = chk_Ip->isChecked() ? -1 : 0;
        r.seuilIphase = LireNombre(txt_Ip);
        r.tempoDeverrouillage = LireNombre(txt_tempo);
        r.verrouillageEmission = chkEmission->isChecked() ? -1 : 0;
        r.verrouillageReception = chkReception->isChecked() ? -1 : 0;
        transitMinimal = TransitMinimalPXLN();
        if (reglerTout != 0 && !ProposerResistancesPXLN(vb::Diviser(transitMinimal, ri)))
            plateforme::BoiteMessage(QStringLiteral("donnees incompatibles : la bande d'antipompage est plus large que le degagement de la zone de transit"));
        CalculerResistancesHTPXLN();
        AfficherResistances();
    });
    if (reussi) CalculerResistances();
}

void frmPXLN::AfficherResistances()
{
    const auto& r = reglagesPXLN;
    AfficherValeur(txt_rmoc_bt, r.rmocBT);
    AfficherValeur(txt_rbic_bt, r.rbicBT);
    AfficherValeur(txt_rmor_bt, r.rmorBT);
    AfficherValeur(txt_rbir_bt, r.rbirBT);
    txt_Rmoc_HT->setText(TexteHT(r.rmocHT));
    txt_Rbic_HT->setText(TexteHT(r.rbicHT));
    txt_Rmor_HT->setText(TexteHT(r.rmorHT));
    txt_Rbir_HT->setText(TexteHT(r.rbirHT));
}

void frmPXLN::CalculerResistances()
{
    auto& r = reglagesPXLN;
    const bool reussi = Pieger(317, [&] {
        r.rmocBT = LireNombre(txt_rmoc_bt);
        r.rbicBT = LireNombre(txt_rbic_bt);
        r.rmorBT = LireNombre(txt_rmor_bt);
        r.rbirBT = LireNombre(txt_rbir_bt);
        CalculerResistancesHTPXLN();
        if (reglerTout != 0 && std::round(conserverGuide) == 0) ProposerZonesPXLN();
        txtfxl->setText(FormaterNombre(xLigne, QStringLiteral("##0.0#")));
        for (int i = 1; i <= 5; ++i) AfficherValeur(txtX[i], r.xZones[i]);
        AfficherRapportRX();
    });
    if (reussi) CalculerZones();
}

void frmPXLN::AfficherRapportRX()
{
    txtro->setText(FormaterNombre(reglagesPXLN.rapportRX, QStringLiteral("#0.0#")));
}

void frmPXLN::CalculerZones()
{
    auto& r = reglagesPXLN;
    const bool reussi = Pieger(318, [&] {
        for (int i = 1; i <= 5; ++i) r.xZones[i] = LireNombre(txtX[i]);
        if (reglerTout != 0)
            for (int i = 1; i <= 4; ++i) r.temporisations[i] = 0;
        ZoneNumerique* t[5] = {nullptr, txtT1, txtT2, txtT3, txtT4};
        for (int i = 1; i <= 4; ++i) AfficherValeur(t[i], r.temporisations[i]);
    });
    if (reussi) CalculerTemporisations();
}

void frmPXLN::CalculerTemporisations()
{
    auto& r = reglagesPXLN;
    const bool reussi = Pieger(319, [&] {
        ZoneNumerique* t[5] = {nullptr, txtT1, txtT2, txtT3, txtT4};
        for (int i = 1; i <= 4; ++i) r.temporisations[i] = vb::CLng(LireNombre(t[i]));
        fra_ld2e1t->setVisible(typeLigne == 1);
        if (reglerTout != 0) {
            r.tempoMaintienDirectionnel = 50;
            r.porteeReduite = ligneLongue;
            r.teleactionPresente = -1;
            r.declenchementRapide = -1;
            r.zoneSignal = 2;
        }
        // Each control both ways: a form shown for another poste keeps nothing of the last one.
        chkSignal1->setChecked(r.zoneSignal == 1);
        chkSignal2->setChecked(r.zoneSignal != 1);
        AfficherValeur(txtTd, r.tempoMaintienDirectionnel);
        chkTeleaction->setChecked(r.teleactionPresente == -1);
        // The reach mode and the master / slave choice come from the working settings: the stored
        // ones outside recalculate-all mode, so that a saved study opens with what was saved.
        const int16_t reduite = r.porteeReduite;
        DefinirOption(chkPorteeReduite, reduite != 0);
        DefinirOption(chkPorteeEtendue, reduite == 0);
        const bool avecSignal = r.porteeReduite != 0;
        chkDeclenchementRapide->setVisible(avecSignal);
        Panel3D3->setVisible(avecSignal);
        chkDeclenchementRapide->setChecked(r.declenchementRapide == -1);
        if (reglerTout != 0) r.ligneDoubleMaitre = -1;
        DefinirOption(chkmaitre, r.ligneDoubleMaitre != 0);
        DefinirOption(chkEsclave, r.ligneDoubleMaitre == 0);
    });
    if (reussi) CalculerTeleaction();
}

void frmPXLN::CalculerTeleaction()
{
    auto& r = reglagesPXLN;
    const bool reussi = Pieger(320, [&] {
        r.tempoMaintienDirectionnel = vb::CLng(LireNombre(txtTd));
        r.ligneDoubleMaitre = chkmaitre->isChecked() ? -1 : 0;
        r.porteeReduite = chkPorteeReduite->isChecked() ? -1 : 0;
        r.declenchementRapide = chkDeclenchementRapide->isChecked() ? -1 : 0;
        r.zoneSignal = chkSignal1->isChecked() ? 1 : 2;
        r.teleactionPresente = chkTeleaction->isChecked() ? -1 : 0;
        if (reglerTout != 0) {
            r.declenchementMonophase = 1;
            DefinirOption(chkMono12, true);
            r.reducteurCapacitif = -1;
        } else {
            QRadioButton* monos[3] = {chkPasMono, chkMono12, chkMonoTout};
            const bool connu = r.declenchementMonophase >= 0 && r.declenchementMonophase <= 2;
            DefinirOption(monos[connu ? r.declenchementMonophase : 0], true);
        }
        const int16_t capacitif = r.reducteurCapacitif;
        if (capacitif != 0) DefinirOption(chkCapacitif, true);
        if (capacitif != -1) DefinirOption(chkInductif, true);
    });
    if (reussi) DiagnostiquerReglages();
}

void frmPXLN::DiagnostiquerReglages()
{
    auto& r = reglagesPXLN;
    Pieger(312, [&] {
        r.declenchementMonophase = chkMono12->isChecked() ? 1 : chkMonoTout->isChecked() ? 2 : 0;
        r.reducteurCapacitif = chkCapacitif->isChecked() ? -1 : 0;
        DiagnostiquerPXLN();
    });
}

// ---- events ----

void frmPXLN::txt_deltar_GotFocus() { Label29->setVisible(true); }

void frmPXLN::txt_deltar_LostFocus()
{
    auto& r = reglagesPXLN;
    Label29->setVisible(false);
    // A band left as it was keeps the ΔF and resistances it came with: the proposal's ΔF is 2 Hz
    // exactly, which the band rounded by its box would give again as 1,99.
    if (txt_deltar->text() == txt_deltar->textePrecedent()) return;
    const ReglagesPXLN avant = r;
    const auto triphase = distancesTransitTriphase;
    const auto maximal = distancesTransitMaximal;
    const bool reussi = PiegerCalcul([&] {
        r.bandeAntipompageBT = Relire(txt_deltar);
        CalculerDistancesTransitPXLN(false);
        const double ri = rapportImpedance;
        r.bandeAntipompageHT = vb::Verifier(ri * r.bandeAntipompageBT);
        transitMinimal = TransitMinimalPXLN();
        transitMinimalBT = vb::Diviser(transitMinimal, ri);
        if (!ProposerResistancesPXLN(transitMinimalBT))
            plateforme::BoiteMessage(QStringLiteral("donnees incompatibles : la bande d'antipompage est plus large que le degagement de la zone de transit"));
        r.deltaF = vb::Diviser(r.bandeAntipompageHT, (xLigne + XS) * 0.047123889803846845);
        Txtdeltaf->setText(FormaterNombre(r.deltaF, QStringLiteral("#0.##")));
    });
    if (!reussi) {
        // The band goes back with what was computed from it.
        r = avant;
        distancesTransitTriphase = triphase;
        distancesTransitMaximal = maximal;
        txt_deltar->Refuser(FormaterNombre(r.bandeAntipompageBT, txt_deltar->motif()));
    }
}

void frmPXLN::txtSeuil_LostFocus(ZoneNumerique* zone, double minimum, double maximum, double sinon)
{
    PiegerCalcul([&] {
        const double v = Relire(zone);
        if (v < minimum || v > maximum) AfficherValeur(zone, sinon);
    });
}

ZoneNumerique* frmPXLN::Resistance(int n) const
{
    ZoneNumerique* z[5] = {nullptr, txt_rmoc_bt, txt_rbic_bt, txt_rmor_bt, txt_rbir_bt};
    return z[n];
}

QLabel* frmPXLN::ResistanceHT(int n) const
{
    QLabel* l[5] = {nullptr, txt_Rmoc_HT, txt_Rbic_HT, txt_Rmor_HT, txt_Rbir_HT};
    return l[n];
}

double& frmPXLN::ResistanceBT(int n) const
{
    auto& r = reglagesPXLN;
    double* v[5] = {nullptr, &r.rmocBT, &r.rbicBT, &r.rmorBT, &r.rbirBT};
    return *v[n];
}

void frmPXLN::txtResistance_LostFocus(int n)
{
    auto& r = reglagesPXLN;
    ZoneNumerique* zone = Resistance(n);
    PiegerCalcul([&] {
        double v = Relire(zone);
        // A fault resistance is never negative: the last one stands.
        if (v < 0) {
            AfficherValeur(zone, ResistanceBT(n));
            v = LireNombre(zone);
        }
        const double ri = rapportImpedance;
        ResistanceHT(n)->setText(TexteHT(vb::Verifier(v * ri)));
        if (n == 1) {
            r.rmocBT = v;
            r.rapportRX = 0;
            const double x1 = xLigne * r.xZones[1] / 100;
            if (x1 != 0) r.rapportRX = vb::Verifier(ri * r.rmocBT / x1);
            AfficherRapportRX();
        }
    });
}

void frmPXLN::txtX_LostFocus()
{
    auto* zone = qobject_cast<ZoneNumerique*>(sender());
    PiegerCalcul([&] {
        if (zone) Relire(zone);
        reglagesPXLN.rapportRX = RapportRXPXLN();
        AfficherRapportRX();
    });
}

void frmPXLN::txtT_LostFocus(int n)
{
    ZoneNumerique* t[5] = {nullptr, txtT1, txtT2, txtT3, txtT4};
    PiegerCalcul([&] {
        const double v = Relire(t[n]);
        if (v < 0 || v > 10000) AfficherValeur(t[n], 0);
    });
}

void frmPXLN::txtTd_LostFocus()
{
    PiegerCalcul([&] {
        if (Relire(txtTd) > 150) AfficherValeur(txtTd, 150);
    });
}

void frmPXLN::chkTeleaction_Click()
{
    const bool coche = chkTeleaction->isChecked();
    fra_ld2e1t->setVisible(typeLigne == 1 && coche);
    for (QWidget* w : {static_cast<QWidget*>(chkPorteeReduite), static_cast<QWidget*>(fraPorteeReduite),
                       static_cast<QWidget*>(chkPorteeEtendue), static_cast<QWidget*>(fraPorteeEtendue)})
        w->setVisible(coche);
}

void frmPXLN::chkPorteeEtendue_Click()
{
    reglagesPXLN.porteeReduite = 0;
    CalculerTemporisations();
}

void frmPXLN::chkPorteeReduite_Click()
{
    reglagesPXLN.porteeReduite = -1;
    CalculerTemporisations();
}

void frmPXLN::Label15_Click() { chkDeclenchementRapide->setChecked(!chkDeclenchementRapide->isChecked()); }

void frmPXLN::Command2_Click()
{
    CalculerPages(ongletCourant);
    // The extra window closing is no new showing of the form: what the user typed stays, whatever
    // button closed it (in recalculate-all mode a new initialisation would propose it all again).
    const Occupee occupee(*this);
    plateforme::AfficherModal<frmPXLN_p>();
}
