#include "relays/rxap/frmrxap.h"
#include "saisie/bornage.h"
#include "data/etat.h"
#include "etude/etat_ligne.h"
#include "plateforme/ecran.h"
#include "plateforme/erreurs.h"
#include "plateforme/fenetres.h"
#include "plateforme/vb.h"
#include "plot/trace.h"
#include "relays/commun/onglets.h"
#include "relays/commun/valeurs.h"
#include "relays/rxap/calculs_rxap.h"
#include "relays/rxap/caracteristique_rxap.h"
#include "relays/rxap/etat.h"
#include "etude/etat.h"
#include "dialogues/frmmessage.h"
#include "dialogues/routines.h"
#include <QApplication>
#include <QLineEdit>
#include <algorithm>
#include <cmath>

using plateforme::Pieger;
using plateforme::Placer;
using plateforme::ZoneNumerique;

namespace {

constexpr double LargeurFeuille = 9840;
constexpr double HauteurFeuille = 7440;
// The procedure number of the boxes' and options' own traps.
constexpr int32_t ErreurSaisie = 443;

// The elliptic shapes exist for an eccentricity above 0 and below 2/sqrt(3) only.
const ligne::Limites Excentricite{true, std::nextafter(2 / std::sqrt(3.0), 0.0), false};

ParametresFeuille Parametres()
{
    ParametresFeuille p;
    p.erreurChargement = 446;
    p.erreurActivation = 444;
    p.erreurTouche = 445;
    p.erreurInitialisation = 448;
    p.erreurChangement = 449;
    p.lettresOnglets = QStringLiteral("ZDTP");
    p.apresErreurInitialisation = ApresErreur::Cacher;
    p.apresErreurActivation = ApresErreur::Cacher;
    p.modeleSansCentralePoste = QStringLiteral("RXAP");
    p.okDepuisPageSuivante = true;
    p.plafondVue = 1000;
    return p;
}

void Montrer(QLabel* etiquette, double valeur, const QString& motif)
{
    etiquette->setText(plateforme::FormaterNombre(valeur, motif));
}

QGroupBox* Cadre(QWidget* parent, const QString& titre, double gauche, double haut, double largeur, double hauteur)
{
    auto* c = new QGroupBox(titre, parent);
    Placer(c, gauche, haut, largeur, hauteur);
    return c;
}

QRadioButton* Option(QWidget* cadre, const QString& texte, double haut)
{
    auto* b = new QRadioButton(texte, cadre);
    Placer(b, 120, haut, 1250, 285);
    return b;
}

const QString RefusCentrale = QStringLiteral(
    "l'utilisation d'une caracteristique elliptique sur la ligne d'evacuation d'une centrale n'est pas prevue. "
    "Clique sur retour puis sur regler pour revenir au tableau de la RXAP ");
const QString RefusClient = QStringLiteral(
    "l'utilisation d'une caracteristique elliptique sur la ligne d'alimentation d'un client n'est pas prevue. "
    "Clique sur retour puis sur regler pour revenir au tableau de la RXAP ");

} // namespace

frmRXAP::frmRXAP() : FeuilleReglages(Parametres())
{
    setWindowTitle(QStringLiteral("RXAP"));
    resize(plateforme::Pixels(LargeurFeuille), plateforme::Pixels(HauteurFeuille));
    Label17 = new QLabel(QStringLiteral("RXAP"), this);
    Label17->setFont(plateforme::Police("Arial", 12, true));
    Label17->setAlignment(Qt::AlignCenter);
    Placer(Label17, 3600, 100, 2640, 400);
    PlacerBoutonOK(QStringLiteral("&OK"), 8400, 6900, 1200, 420);
    ConstruirePages();
}

void frmRXAP::ConstruirePages()
{
    const QStringList titres{QStringLiteral("Zones"), QStringLiteral("Mise en route"), QStringLiteral("choix"),
                             QStringLiteral("tempori sations")};
    const QStringList cadres{QStringLiteral("Zones"), QStringLiteral("Mise en route et antipompage"),
                             QStringLiteral("Choix de système de protection"), QStringLiteral("Temporisations")};
    for (int i = 0; i < 4; ++i) bandeOnglets->Ajouter(titres[i], cadres[i], 240 + i * 2340, 660, 2340, 540);
    bandeOnglets->PlacerCadres(120, 1200, 9600, 5580);

    // Page 0, zones.
    QWidget* p = options[0];
    auto* reglage = Cadre(p, QStringLiteral("Paramètres de réglage des zones"), 120, 300, 9360, 1300);
    auto ligneZone = [&](double y, const QString& titre, QLabel*& echelon, int serie) {
        Legende(reglage, titre, 200, y, 2000);
        echelon = Affichage(reglage, 2200, y, 700);
        Legende(reglage, QStringLiteral("Branchement "), 3400, y, 1200);
        Label12[serie] = Legende(reglage, QStringLiteral(" série"), 4600, y, 1200);
        Label12[serie + 1] = Legende(reglage, QStringLiteral(" parallèlle"), 4600, y, 1200);
        Label12[serie + 1]->setVisible(false);
    };
    ligneZone(400, QStringLiteral("Réglage première zone:"), txtx1, 1);
    ligneZone(850, QStringLiteral("Réglage deuxième zone:"), txtx2, 4);
    auto* desirees = Cadre(p, QStringLiteral("désirées"), 2900, 1800, 3250, 1400);
    auto* reglees = Cadre(p, QStringLiteral("réglées"), 6230, 1800, 3250, 1400);
    Legende(p, QStringLiteral("Réactance de première zone"), 200, 2300, 2600);
    Legende(p, QStringLiteral("Réactance de deuxième zone"), 200, 2800, 2600);
    zone1 = LignePaire(desirees, 100, reglees, 100, 500);
    zone2 = LignePaire(desirees, 100, reglees, 100, 1000);
    txtInerr = new QLabel(
        QStringLiteral("Erreur: Le courant nominal secondaire doit être obligatoirement affiché à  5 A"), p);
    txtInerr->setStyleSheet(QStringLiteral("color: red"));
    Placer(txtInerr, 200, 3600, 9000, 285);
    txtInerr->setVisible(false);
    DefinirDomaine(txtX1_bt, QStringLiteral("Réactance de première zone"), ligne::domaine::PorteeDesiree);
    DefinirDomaine(txtX2_bt, QStringLiteral("Réactance de deuxième zone"), ligne::domaine::PorteeDesiree);
    // The desired reach stays; beyond the last step, 6,4 times the type's factor, the zone is set there.
    for (ZoneNumerique* zone : {txtX1_bt, txtX2_bt})
        saisie::DefinirBornage(zone, [] {
            const double facteur = reglagesRXAP.facteurType;
            return facteur > 0 ? saisie::DernierCranAu(6.4 * facteur) : saisie::Bornage{saisie::Bornage::DernierCran};
        });
    connect(txtX1_bt, &ZoneNumerique::perteFocus, this, [this] { txtX_bt_LostFocus(1); });
    connect(txtX2_bt, &ZoneNumerique::perteFocus, this, [this] { txtX_bt_LostFocus(2); });

    // Page 1, start-up and power swing.
    p = options[1];
    Frame3D1[3] = Cadre(p, QStringLiteral("Paramètres communs"), 120, 240, 4700, 1800);
    Legende(Frame3D1[3], QStringLiteral("Coefficient de terre"), 200, 360, 2300);
    txtkoprot = ZoneValeur(Frame3D1[3], QStringLiteral("0.0"), 2600, 360, 700);
    DefinirDomaine(txtkoprot, QStringLiteral("Coefficient de terre"), ligne::domaine::FacteurTerre);
    // Set within 0,4 to 1 by the page computation that its exit runs.
    saisie::DefinirBornage(txtkoprot, saisie::RameneEntre(0.4, 1));
    Legende(Frame3D1[3], QStringLiteral("0,4; 0,5; 0,6; 0,7; 0,8; 0,9; 1"), 200, 700, 4300);
    chkPompage = new QCheckBox(QStringLiteral("Protection antipompée"), Frame3D1[3]);
    Placer(chkPompage, 200, 1020, 3000, 285);
    chkPompage->setChecked(true);
    Legende(Frame3D1[3], QStringLiteral("Argument de l'image de la ligne"), 200, 1400, 2600);
    txteta = Legende(Frame3D1[3], QString(), 2900, 1400, 700);

    fraImage = Cadre(p, QStringLiteral("Image"), 4950, 240, 1450, 1000);
    chkimag[0] = Option(fraImage, QStringLiteral("oui"), 300);
    chkimag[1] = Option(fraImage, QStringLiteral("non"), 620);
    chkimag[0]->setChecked(true);
    fraType = Cadre(p, QStringLiteral("Type"), 6500, 240, 1450, 1000);
    chktype5 = Option(fraType, QStringLiteral("5 A"), 300);
    chktype3 = Option(fraType, QStringLiteral("3,3 A"), 620);
    chktype5->setChecked(true);
    fraForme = Cadre(p, QStringLiteral("Forme de la caractéristique"), 4950, 1300, 3000, 740);
    chkmrl = Option(fraForme, QStringLiteral("elliptique"), 320);
    chkmrc = Option(fraForme, QStringLiteral("circulaire"), 320);
    Placer(chkmrc, 1550, 320, 1300, 285);
    chkmrc->setChecked(true);

    auto ligne = [](QWidget* cadre, double y, const QString& titre, const QString& motif, const QString& aide,
                    bool ohm, const ligne::Limites& domaine, QLabel** etiquette = nullptr,
                    QLabel** etiquetteAide = nullptr) {
        QLabel* l = Legende(cadre, titre, 200, y, 3300);
        if (etiquette) *etiquette = l;
        ZoneNumerique* z = ZoneValeur(cadre, motif, 3600, y, 900);
        DefinirDomaine(z, titre.simplified(), domaine);
        if (ohm) UniteOhm(cadre, QStringLiteral("BT"), 4560, y, 400);
        QLabel* a = Legende(cadre, aide, 5300, y, 3900);
        if (etiquetteAide) *etiquetteAide = a;
        return z;
    };
    Frame3D1[0] = Cadre(p, QStringLiteral("Paramètres de réglage de la mise en route elliptique"), 120, 2200, 9360, 1700);
    txtfocale = ligne(Frame3D1[0], 400, QStringLiteral("Distance focale"), QStringLiteral("#0.0"),
                      QStringLiteral("3;  3,5;  4;  5;  6;  7;  8,5;  10;  12"), true,
                      ligne::domaine::PositifJusqua(focaleMaxRXAP));
    txtexcmr = ligne(Frame3D1[0], 800, QStringLiteral("Excentricité de la mise en route"), QStringLiteral("0.00"),
                     QStringLiteral("0,8;  0,83;  0,87;  0,88;  0,9"), false, Excentricite);
    txtexcap = ligne(Frame3D1[0], 1200, QStringLiteral("Excentricité de l'antipompage"), QStringLiteral("0.00"),
                     QStringLiteral("0,65;  0,68;  0,71;  0,72;  0,73"), false, Excentricite, &Label12[9],
                     &Label11[10]);
    Frame3D1[0]->setVisible(false);
    Frame3D1[2] = Cadre(p, QStringLiteral("Paramètres de réglage de la mise en route circulaire"), 120, 2200, 9360, 2300);
    txtmr = ligne(Frame3D1[2], 400, QStringLiteral("  Mise en route"), QStringLiteral("##0.00"),
                  QStringLiteral("de 2 à 6 si type 5 A, de 3 à 9 si type 3,3 A  "), true, ligne::domaine::Positif);
    txtmrap = ligne(Frame3D1[2], 800, QStringLiteral("Antipompage"), QStringLiteral("##0.00"),
                    QStringLiteral("de 4 à 8 si type 5 A, de 6 à 12 si type 3,3 A  "), true, ligne::domaine::Positif,
                    &Label11[3], &Label11[6]);
    txtimag = ligne(Frame3D1[2], 1200, QStringLiteral("Image"), QStringLiteral("##0.00"),
                    QStringLiteral("de 0 à 3 par pas de 0,15"), true, ligne::domaine::PositifOuNulJusqua(3), &Label12[6],
                    &Label11[7]);
    // What the proposal set beyond what the captions state: said in red, the value kept.
    auto alerte = [&](double y) {
        QLabel* l = Legende(Frame3D1[2], QString(), 200, y, 9000);
        l->setStyleSheet(QStringLiteral("color: red"));
        return l;
    };
    lblAntipompageEnglobe = alerte(1600);
    lblImageHorsPlage = alerte(1900);

    connect(txtkoprot, &ZoneNumerique::perteFocus, this, [this] { txtkoprot_LostFocus(); });
    for (ZoneNumerique* z : {txtmr, txtmrap, txtimag, txtfocale, txtexcmr, txtexcap})
        connect(z, &ZoneNumerique::perteFocus, this, [this, z] { txtMiseEnRoute_LostFocus(z); });
    // An option's Click is its selection; the check box's every change.
    for (int i = 0; i < 2; ++i)
        connect(chkimag[i], &QRadioButton::toggled, this, [this, i](bool choisi) { if (choisi) chkimag_Click(i); });
    connect(chkmrc, &QRadioButton::toggled, this, [this](bool choisi) { if (choisi) chkmrc_Click(); });
    connect(chkmrl, &QRadioButton::toggled, this, [this](bool choisi) { if (choisi) chkmrl_Click(); });
    connect(chktype3, &QRadioButton::toggled, this, [this](bool choisi) { if (choisi) chktype3_Click(); });
    connect(chktype5, &QRadioButton::toggled, this, [this](bool choisi) { if (choisi) chktype5_Click(); });
    connect(chkPompage, &QCheckBox::toggled, this, [this] { chkPompage_Click(); });

    // Page 2, the variant.
    p = options[2];
    const std::pair<int, QString> variantes[] = {
        {1, QStringLiteral("RXAP 6755, sans image, 5 A, avec verrouillage, pour ligne courte")},
        {2, QStringLiteral("RXAP 6005, sans image, 5 A, avec ou sans accélération, pour ligne longue")},
        {3, QStringLiteral("RXAP 6005, sans image, 3,3 A, avec ou sans accélération, pour ligne longue")},
        {4, QStringLiteral("RXAP 6205, avec image, 5 A, avec ou sans accélération, pour ligne longue")},
        {5, QStringLiteral("RXAP 6205, avec image, 3,3 A, avec ou sans accélération, pour ligne longue")},
        {6, QStringLiteral("RXAP 7000, elliptique, 5 A, avec ou sans accélération, pour ligne longue")},
        {10, QStringLiteral("Données incompatibles")}};
    for (const auto& [i, texte] : variantes) {
        Label7[i] = Legende(p, texte, 400, 1200, 8800);
        Label7[i]->setFont(plateforme::Police("MS Sans Serif", 9.75, true));
        Label7[i]->setVisible(false);
    }
    Label7[10]->setStyleSheet(QStringLiteral("color: red"));

    // Page 3, delays.
    p = options[3];
    const QString stades[5] = {QString(), QStringLiteral("Temporisation de premier stade"),
                               QStringLiteral("Temporisation de deuxième stade"),
                               QStringLiteral("Temporisation de troisième stade"),
                               QStringLiteral("Temporisation de quatrième stade")};
    const QString noms[5] = {QString(), QStringLiteral("T1 = "), QStringLiteral("T2  = "), QStringLiteral("T3  = "),
                             QStringLiteral("T4  = ")};
    for (int n = 1; n <= 4; ++n) {
        auto* cadre = Cadre(p, stades[n], 600, 240 + (n - 1) * 1150, 5000, 950);
        QLabel* nom = Legende(cadre, noms[n], 300, 450, 800);
        txtt[n] = ZoneValeur(cadre, QStringLiteral("###0"), 1200, 450);
        DefinirDomaine(txtt[n], stades[n], ligne::domaine::PositifOuNulJusqua(ligne::domaine::maxEntier));
        QLabel* ms = Legende(cadre, QStringLiteral("ms"), 2200, 450, 400);
        if (n == 1) {
            Frame3D10 = cadre;
            Label24_0 = nom;
            Label25 = ms;
        }
        connect(txtt[n], &ZoneNumerique::perteFocus, this, [this, n] { txtt_LostFocus(n); });
    }
}

// ---- life cycle ----

void frmRXAP::Form_KeyPress(int& codeAscii)
{
    // The page letters act from the form and its buttons, never while a value is typed.
    if (qobject_cast<QLineEdit*>(QApplication::focusWidget())) return;
    const int touche = codeAscii;
    Pieger(445, [&] {
        const int16_t page = OngletDeTouche(touche, parametres.lettresOnglets);
        if (page < 0) return;
        CalculerPages(ongletCourant);
        ChangerOnglet(page);
    });
}

void frmRXAP::ChargerReglages()
{
    // A failure left by an earlier step or box is not one of this opening.
    codeErreur = 0;
    // OK may have left another page in front: the opening shows page 0 alone.
    for (int i = 1; i < bandeOnglets->NombrePages(); ++i) bandeOnglets->RenvoyerDerriere(i);
    CalculerReglagesInitiaux();
}

void frmRXAP::CalculerReglagesInitiaux()
{
    auto& r = reglagesRXAP;
    const bool reussi = Pieger(447, [&] {
        // A CT the relay cannot be set on is said at every opening, the study's reopening included.
        txtInerr->setVisible(courantSecondaireTC != 5);
        if (r.excentriciteMiseEnRoute == 0) r.excentriciteMiseEnRoute = 0.8;
        if (r.excentriciteAntipompage == 0) r.excentriciteAntipompage = 0.73;
        if (reglerTout != 0) {
            r.facteurType = 1;
            r.image = -1;
            r.protectionAntipompee = -1;
            r.caracteristiqueCirculaire = -1;
        } else {
            // A stored study's steps come from the reaches its boxes show, as if typed.
            AfficherReglage(zone1.desiree, r.reactancesZones[1].desireeBT);
            AfficherReglage(zone2.desiree, r.reactancesZones[2].desireeBT);
        }
        ChargerOptions();
    });
    if (reussi) CalculerZones();
}

void frmRXAP::ChargerOptions()
{
    // The options show the settings; their Click handlers would switch to recalculate-all mode.
    const auto& r = reglagesRXAP;
    ChargerOption(r.facteurType == 1.5f ? chktype3 : chktype5, true);
    // The 6755 a short line takes has no image: the option says so, as "choix" and the print do;
    // the working flag, stored and drawn, stays as it is.
    ChargerOption(chkimag[r.image == -1 && VarianteRXAP() != 1 ? 0 : 1], true);
    const bool circulaire = r.caracteristiqueCirculaire != 0;
    ChargerOption(circulaire ? chkmrc : chkmrl, true);
    ChargerCase(chkPompage, r.protectionAntipompee == -1);
    fraType->setVisible(circulaire);
    fraImage->setVisible(circulaire);
}

void frmRXAP::CalculerOnglet(int16_t onglet)
{
    Pieger(437, [&] {
        switch (onglet) {
        case 0: CalculerZones(); break;
        case 1: CalculerMiseEnRoute(); break;
        case 2: CalculerReglagesCommuns(); break;
        case 3: ChoisirVariante(); break;
        case 4: DiagnostiquerReglages(); break;
        default: break;
        }
    });
}

// ---- the chain ----

void frmRXAP::CalculerZones()
{
    auto& r = reglagesRXAP;
    const bool reussi = Pieger(438, [&] {
        if (chktype3->isChecked()) r.facteurType = 1.5f;
        if (chktype5->isChecked()) r.facteurType = 1;
        // The circular settings refuse what the type the relay is set as does not set.
        const std::optional<PlagesCirculaires> plages = PlagesCirculairesRXAP(r.facteurType);
        DefinirDomaine(txtmr, saisie::NomDomaine(txtmr),
                       plages ? ligne::domaine::PositifJusqua(plages->miseEnRouteMax) : ligne::domaine::Positif);
        DefinirDomaine(txtmrap, saisie::NomDomaine(txtmrap),
                       plages ? ligne::domaine::PositifJusqua(plages->antipompageMax) : ligne::domaine::Positif);
        CalculerZonesRXAP();
        AfficherZones();
    });
    if (reussi) CalculerMiseEnRoute();
}

void frmRXAP::AfficherZones()
{
    auto& r = reglagesRXAP;
    // The proposal's steps come from its own reaches; the settings are what the boxes show.
    for (int n : {1, 2}) {
        auto& z = r.reactancesZones[n];
        AfficherReglage(n == 1 ? zone1.desiree : zone2.desiree, z.desireeBT);
        z.desireeHT = z.desireeBT * rapportImpedance;
    }
    AfficherPaire(zone1, r.reactancesZones[1]);
    AfficherPaire(zone2, r.reactancesZones[2]);
    Montrer(txtx1, r.reglageN1, QStringLiteral("0.0##"));
    Montrer(txtx2, r.reglageN2, QStringLiteral("0.0##"));
    Label12[1]->setVisible(r.paralleleZone1 == 0);
    Label12[2]->setVisible(r.paralleleZone1 != 0);
    Label12[4]->setVisible(r.paralleleZone2 == 0);
    Label12[5]->setVisible(r.paralleleZone2 != 0);
}

void frmRXAP::CalculerMiseEnRoute()
{
    IssueMiseEnRoute issue = IssueMiseEnRoute::Afficher;
    const bool reussi = Pieger(439, [&] {
        issue = ProposerMiseEnRouteRXAP(chkmrc->isChecked());
        if (issue == IssueMiseEnRoute::Afficher) AfficherMiseEnRoute();
    });
    if (!reussi) return;
    switch (issue) {
    case IssueMiseEnRoute::Afficher: CalculerReglagesCommuns(); break;
    // A refused shape is said on every path, so that it is never saved unnoticed; it is no error
    // (which would hide the form at every opening).
    case IssueMiseEnRoute::RefusCentrale: AvertirRefusElliptique(RefusCentrale); break;
    case IssueMiseEnRoute::RefusClient: AvertirRefusElliptique(RefusClient); break;
    case IssueMiseEnRoute::Terminer: break;
    }
}

void frmRXAP::AvertirRefusElliptique(const QString& texte)
{
    AfficherMessage(texte);
}

void frmRXAP::AfficherMiseEnRoute()
{
    auto& r = reglagesRXAP;
    const bool antipompee = r.protectionAntipompee != 0;
    bool montre = false;
    auto trioAntipompage = [&] {
        for (QWidget* w : {static_cast<QWidget*>(txtmrap), static_cast<QWidget*>(Label11[3]),
                           static_cast<QWidget*>(Label11[6])})
            w->setVisible(antipompee);
        if (antipompee) AfficherReglage(txtmrap, r.reglageAntipompage);
    };
    auto trioImage = [&](bool visible) {
        for (QWidget* w : {static_cast<QWidget*>(txtimag), static_cast<QWidget*>(Label12[6]),
                           static_cast<QWidget*>(Label11[7])})
            w->setVisible(visible);
    };
    if (r.caracteristiqueCirculaire == 0) {
        AfficherReglage(txtfocale, r.distanceFocale);
        for (QWidget* w : {static_cast<QWidget*>(txtexcap), static_cast<QWidget*>(Label12[9]),
                           static_cast<QWidget*>(Label11[10])})
            w->setVisible(antipompee);
        // Shown to the table's digits; the power-swing one kept a Single, as its table has it.
        if (antipompee) {
            AfficherReglage(txtexcap, r.excentriciteAntipompage);
            r.excentriciteAntipompage = double(float(r.excentriciteAntipompage));
        }
        AfficherReglage(txtexcmr, r.excentriciteMiseEnRoute);
        montre = true;
    } else if (r.caracteristiqueCirculaire == -1 && typeLiaison == 0) {
        AfficherReglage(txtmr, r.reglageMiseEnRoute);
        trioAntipompage();
        trioImage(r.image == -1);
        if (r.image == -1) AfficherReglage(txtimag, r.reglageImage);
        montre = true;
    } else if (r.caracteristiqueCirculaire == -1 && typeLiaison == 3) {
        trioAntipompage();
        AfficherReglage(txtmr, r.reglageMiseEnRoute);
        trioImage(false);
        montre = true;
    }
    // A whole number of degrees, without the separator the original pattern "#0." left behind it.
    if (montre) txteta->setText(plateforme::FormaterNombre(r.angleCaracteristique, QStringLiteral("#0")));
    const bool circulaire = r.caracteristiqueCirculaire == -1;
    const bool imageHors = circulaire && typeLiaison == 0 && r.image == -1 && (r.reglageImage < 0 || r.reglageImage > 3 + 1e-9);
    lblImageHorsPlage->setText(imageHors ? QStringLiteral("Image hors de la plage de réglage (de 0 à 3)") : QString());
    lblImageHorsPlage->setVisible(imageHors);
    const bool englobe = circulaire && antipompee && rxapAntipompageEnglobeTransit;
    lblAntipompageEnglobe->setText(
        englobe ? QStringLiteral("Antipompage tenu au minimum de sa plage : son cercle englobe une partie de la zone de transit")
                : QString());
    lblAntipompageEnglobe->setVisible(englobe);
}

void frmRXAP::CalculerReglagesCommuns()
{
    const auto& r = reglagesRXAP;
    const bool reussi = Pieger(440, [&] {
        CalculerReglagesCommunsRXAP();
        AfficherValeur(txtkoprot, r.koReglage);
        const int16_t t[5] = {0, r.t1Desire, r.t2Desire, r.t3Desire, r.t4Desire};
        for (int n = 1; n <= 4; ++n) AfficherValeur(txtt[n], t[n]);
    });
    if (reussi) ChoisirVariante();
}

void frmRXAP::ChoisirVariante()
{
    const bool reussi = Pieger(441, [&] {
        // Each panel shown or hidden once: one hidden for a moment would take the focus away from
        // the box the user is moving to.
        const bool circulaire = reglagesRXAP.caracteristiqueCirculaire != 0;
        Frame3D1[2]->setVisible(circulaire);
        Frame3D1[0]->setVisible(!circulaire);
        const int variante = VarianteRXAP();
        for (size_t i = 0; i < Label7.size(); ++i)
            if (Label7[i]) Label7[i]->setVisible(int(i) == variante);
        Frame3D10->setVisible(variante == 1);
    });
    if (reussi) DiagnostiquerReglages();
}

void frmRXAP::DiagnostiquerReglages() { Pieger(442, [] { DiagnostiquerRXAP(); }); }

// ---- OK ----

void frmRXAP::RecadrerVue()
{
    // The view of the plot's own ohms (HT), with the builder's factor for the circles.
    const auto& r = reglagesRXAP;
    double a = 0, b = 0, d = 0;
    if (r.caracteristiqueCirculaire != 0) {
        const double k = 2 * rapportImpedance / std::sqrt(3.0);
        const double rayon = std::max(r.reglageAntipompage, r.reglageMiseEnRoute);
        a = 1.2 * k * (r.reglageImage + rayon);
        b = 1.2 * k * rayon;
        d = (a + b) / 2;
    } else {
        const EtendueTrace e = EtendueRXAP(DonneesTraceCourantes());
        a = 1.2 * std::max(e.xmax, 0.0);
        b = 1.2 * std::max(-e.xmin, 0.0);
        d = 1.2 * std::max(e.ymax, -e.ymin);
    }
    const double plafond = parametres.plafondVue;
    a = std::min(a, plafond);
    b = std::min(b, plafond);
    d = std::min(d, plafond);
    // Nothing to frame: the view stays.
    if (!std::isfinite(a + b + d) || a + b <= 0 || d <= 0) return;
    DefinirVue(-b, d, a + b, -2 * d);
}

// ---- events of the boxes and options ----

void frmRXAP::txtX_bt_LostFocus(int zone)
{
    ZoneNumerique* boite = zone == 1 ? txtX1_bt : txtX2_bt;
    auto& z = reglagesRXAP.reactancesZones[zone == 1 ? 1 : 2];
    if (Pieger(ErreurSaisie, [&] {
            z.desireeBT = LireNombre(boite);
            AfficherValeur(boite, z.desireeBT);
        }))
        CalculerZones();
}

void frmRXAP::txtMiseEnRoute_LostFocus(ZoneNumerique* zone)
{
    auto& r = reglagesRXAP;
    double* cible = zone == txtmr       ? &r.reglageMiseEnRoute
                    : zone == txtmrap   ? &r.reglageAntipompage
                    : zone == txtimag   ? &r.reglageImage
                    : zone == txtfocale ? &r.distanceFocale
                    : zone == txtexcmr  ? &r.excentriciteMiseEnRoute
                                        : &r.excentriciteAntipompage;
    if (Pieger(ErreurSaisie, [&] {
            *cible = LireNombre(zone);
            AfficherValeur(zone, *cible);
        }))
        CalculerMiseEnRoute();
}

void frmRXAP::txtkoprot_LostFocus()
{
    auto& r = reglagesRXAP;
    if (Pieger(ErreurSaisie, [&] {
            r.koReglage = LireNombre(txtkoprot);
            AfficherValeur(txtkoprot, r.koReglage);
        }))
        CalculerReglagesCommuns();
}

void frmRXAP::txtt_LostFocus(int n)
{
    if (n < 1 || n > 4) return;
    auto& r = reglagesRXAP;
    int16_t* t[5] = {nullptr, &r.t1Desire, &r.t2Desire, &r.t3Desire, &r.t4Desire};
    const int16_t avant = *t[n];
    // A time beyond the 16-bit range is refused: the previous one stays.
    const bool reussi = Pieger(ErreurSaisie, [&] {
        if (n == 1 && ligneLongue == -1) *t[n] = 0;
        else *t[n] = vb::CInt(LireNombre(txtt[n]));
    });
    if (!reussi) *t[n] = avant;
    AfficherValeur(txtt[n], *t[n]);
    txtt[n]->retenirTexte();
    if (reussi) ChoisirVariante();
}

void frmRXAP::chkimag_Click(int)
{
    Pieger(ErreurSaisie, [&] {
        reglagesRXAP.image = chkimag[0]->isChecked() ? -1 : 0;
        reglerTout = -1;
    });
    CalculerMiseEnRoute();
}

void frmRXAP::chkmrc_Click()
{
    reglagesRXAP.caracteristiqueCirculaire = -1;
    fraType->setVisible(true);
    fraImage->setVisible(true);
    CalculerReglagesCommuns();
}

void frmRXAP::chkmrl_Click()
{
    auto& r = reglagesRXAP;
    choixElliptiqueEnCours = -1;
    if (r.caracteristiqueCirculaire != 0) reglerTout = -1;
    r.caracteristiqueCirculaire = 0;
    fraType->setVisible(false);
    fraImage->setVisible(false);
    CalculerMiseEnRoute();
    choixElliptiqueEnCours = 0;
}

void frmRXAP::chkPompage_Click()
{
    auto& r = reglagesRXAP;
    const int16_t coche = chkPompage->isChecked() ? -1 : 0;
    if (coche != r.protectionAntipompee) reglerTout = -1;
    r.protectionAntipompee = coche;
    CalculerMiseEnRoute();
}

void frmRXAP::chktype3_Click()
{
    if (reglagesRXAP.facteurType == 1.0f) reglerTout = -1;
    CalculerZones();
}

void frmRXAP::chktype5_Click()
{
    if (reglagesRXAP.facteurType == 1.5f) reglerTout = -1;
    CalculerZones();
}
