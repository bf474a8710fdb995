/*
 * Builds the five-page EPAC settings form and runs the chain that turns its boxes into
 * reglagesEPAC. Opening it loads or proposes the settings, shows them, then passes through
 * resistances, zones, weak source, power swing and the final checks, each step calling the next
 * only if it succeeded. CalculerOnglet enters that chain at the step of a given page. Some steps
 * write boxes that a later step reads back, so the handlers of such boxes store a typed value in
 * reglagesEPAC first. With reglerTout at -1, proposals replace the stored settings.
 */
#include "relays/epac/frmepac.h"
#include "saisie/bornage.h"
#include "data/etat.h"
#include "etude/etat_ligne.h"
#include "plateforme/ecran.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"
#include "plot/caracteristique.h"
#include "plot/trace.h"
#include "relays/commun/etat.h"
#include "relays/commun/lignes.h"
#include "relays/commun/valeurs.h"
#include "relays/epac/calculs_epac.h"
#include "relays/epac/etat.h"
#include "etude/etat.h"
#include "dialogues/routines.h"
#include <QMouseEvent>
#include <cmath>

using plateforme::FormaterNombre;
using plateforme::Pieger;
using plateforme::Placer;
using plateforme::ZoneNumerique;

namespace {

// Layout units, converted by plateforme::Pixels when the form is sized; the controls are placed in
// the same units.
constexpr double LargeurFeuille = 11400;
constexpr double HauteurFeuille = 8340;
// Vertical step between rows of controls; several pages place their rows at multiples of it, so a
// change shifts them together.
constexpr double Ligne = 380;

// Error numbers of the box handlers, next to those of the page procedures.
constexpr int32_t ErreurBande = 213;
// Shared by the handlers of all boxes except the band's, which traps under ErreurBande.
constexpr int32_t ErreurZones = 214;

ZoneNumerique* Zone(QWidget* parent, const QString& motif, double gauche, double haut, double largeur = 800)
{
    return ZoneValeur(parent, motif, gauche, haut, largeur);
}

void UniteBT(QWidget* parent, double gauche, double haut) { UniteOhm(parent, QStringLiteral("BT"), gauche, haut, 300); }

QGroupBox* Cadre(QWidget* parent, const QString& titre, double gauche, double haut, double largeur, double hauteur)
{
    // Qt deletes the frame together with its parent, so the pointer returned carries no ownership.
    auto* g = new QGroupBox(titre, parent);
    Placer(g, gauche, haut, largeur, hauteur);
    return g;
}

template <size_t N>
void Options(std::array<QRadioButton*, N>& boutons, QGroupBox* cadre, std::initializer_list<int> index,
             const QStringList& textes, double largeur = 4600)
{
    // n counts the buttons for their text and row while i is the stored code, so codes may skip
    // values. For {1, 2, 5} the third button goes to element 5 but sits at 270 + 2 x 300 = 870.
    // textes needs at least as many entries as index, and N must exceed the largest code.
    int n = 0;
    for (int i : index) {
        boutons[i] = new QRadioButton(textes[n], cadre);
        Placer(boutons[i], 150, 270 + n * 300, largeur, 285);
        ++n;
    }
}

// Selects the button of the code, none for a code without a button.
template <size_t N> void SelectionnerCode(std::array<QRadioButton*, N>& boutons, int code)
{
    // Each existing button is either set or cleared, so a code that has no button leaves the group
    // with none selected. Elements without a button are null and skipped.
    for (size_t i = 0; i < N; ++i)
        if (boutons[i]) ChargerOption(boutons[i], static_cast<int>(i) == code);
}

// The code of the first selected button, or -1.
template <size_t N> int CodeSelectionne(const std::array<QRadioButton*, N>& boutons)
{
    for (size_t i = 0; i < N; ++i)
        if (boutons[i] && boutons[i]->isChecked()) return static_cast<int>(i);
    // Callers test for -1 and then keep the stored code or, for the blocking type, take 0.
    return -1;
}

// The ranges the boxes' labels state (ohm BT, ms).
constexpr double ResistanceMax = 200, ZoneMin = 0.1, ZoneMax = 200, BandeMax = 25, TempoDeverrouillageMax = 30000;
// The panel its Part leaves undefined has no range of its own: at most the widest this relay's
// captions give a current threshold (Imax, 20 In) and a delay (the unblocking, 30 000 ms).
constexpr double SeuilPanneauMax = 20;

double Borner(double v, double minimum, double maximum)
{
    // Out-of-range values are pulled to the nearer limit, not refused; minimum must not exceed
    // maximum.
    if (v < minimum) v = minimum;
    if (v > maximum) v = maximum;
    return v;
}

// A prolongation in ms: floored to a multiple of 10, within 0 to 150.
int16_t Prolongation(double v) { return vb::CInt(Borner(vb::Int(v / 10) * 10, 0, 150)); }

QString TexteHT(double valeur, const QString& motif)
{
    return QStringLiteral("(") + FormaterNombre(valeur, motif) + QStringLiteral(" ohm HT)");
}

// Check box settings are stored as 1 or 0, unlike the three unblocking switches, which use -1 and
// 0.
int16_t Case(QCheckBox* c) { return c->isChecked() ? 1 : 0; }

ParametresFeuille ParametresEPAC()
{
    // The numbers 207 to 209, 211 and 212 complete those that the page chain passes to Pieger, 199
    // to 206 and 210. A new procedure needs a free number if its errors are to be told apart.
    ParametresFeuille p;
    p.erreurChargement = 209;
    p.erreurActivation = 207;
    p.erreurTouche = 208;
    p.erreurInitialisation = 211;
    p.erreurChangement = 212;
    p.lettresOnglets = QStringLiteral("ARZTL");
    p.apresErreurInitialisation = ApresErreur::Cacher;
    p.apresErreurActivation = ApresErreur::Cacher;
    p.calculerApresAnnulation = true;
    p.plafondVue = 1000;
    // OK does not unload the form; AvantChangementOnglet deals with the page left in front by an
    // earlier showing.
    p.dechargerSurOK = false;
    return p;
}

} // namespace

frmEpac::frmEpac() : FeuilleReglages(ParametresEPAC())
{
    setWindowTitle(QStringLiteral("EPAC"));
    resize(plateforme::Pixels(LargeurFeuille), plateforme::Pixels(HauteurFeuille));
    Label5 = new QLabel(QStringLiteral("EPAC"), this);
    Label5->setFont(plateforme::Police("Arial", 12, true));
    Placer(Label5, 240, 100, 2400, 400);
    PlacerBoutonOK(QStringLiteral("OK"), 9960, 7740, 1200, 420);
    // Creates the controls without values; ChargerReglages fills them later.
    ConstruirePages();
}

// Builds the pages in the order in which CalculerOnglet numbers them, 0 to 4, and connects boxes
// to the handlers that run when they lose focus. Each box gets a domain and, where the chain
// clamps its value, a matching range at the end.
void frmEpac::ConstruirePages()
{
    const QStringList titres{QStringLiteral("&Télé protection"), QStringLiteral("Résistances &zones"),
                             QStringLiteral("&Source faible"), QStringLiteral("anti  pompage"),
                             QStringLiteral("&Temporisa tions")};
    const QStringList cadres{QStringLiteral(" "), QString(), QStringLiteral(" "),
                             QStringLiteral("Oscillations de puissance, pompage"), QStringLiteral("Frame1")};
    // titres, cadres and options must stay in the same order, since the page index is also the
    // case number in CalculerOnglet.
    for (int i = 0; i < 5; ++i) bandeOnglets->Ajouter(titres[i], cadres[i], 240 + i * 1800, 600, 1800, 540);
    bandeOnglets->PlacerCadres(120, 1140, 11160, 6480);
    const QFont titre = plateforme::Police("MS Sans Serif", 8.25, true);

    // Page 0, teleprotection.
    QWidget* p = options[0];
    Label4 = Legende(p, QStringLiteral("Paramètres de téléprotection"), 240, 300, 4000);
    Label4->setFont(titre);
    QGroupBox* g = Cadre(p, QStringLiteral("Type de téléaction"), 240, 700, 5300, 2150);
    // The index given to each button is the code stored in typeTeleaction; LireSourceFaible
    // proposes 4 or 6 from this list.
    Options(chkportee, g, {1, 2, 3, 4, 5, 6},
            {QStringLiteral("sans téléaction"), QStringLiteral("portée réduite et autorisation"),
             QStringLiteral("portée étendue et autorisation"), QStringLiteral("portée réduite et accélération"),
             QStringLiteral("portée réduite et verrouillage"), QStringLiteral("portée étendue et verrouillage")});
    g = Cadre(p, QStringLiteral("Type de déclenchement"), 5760, 700, 5200, 1250);
    Options(chkmono, g, {0, 1, 2},
            {QStringLiteral("triphasé pour tous les stades"), QStringLiteral("monophasé pour le premier stade"),
             QStringLiteral("monophasé pour les stades 1 et 2")});
    g = Cadre(p, QStringLiteral("Type d'émission"), 5760, 2050, 5200, 1250);
    // The codes follow the zone numbers, so 3 and 4 have no button.
    Options(chksignal, g, {1, 2, 5},
            {QStringLiteral("sur zone 1"), QStringLiteral("sur zone 2"), QStringLiteral("sur zone 5 (amont)")});
    g = Cadre(p, QStringLiteral("Déverrouillage ou prise en compte de la porteuse HF"), 240, 3000, 5300, 1250);
    Options(chkhf, g, {1, 2, 3},
            {QStringLiteral("aucun"), QStringLiteral("déverrouillage"), QStringLiteral("présence porteuse")});
    Checkcontact = new QCheckBox(QStringLiteral("contact supplémentaire pour émission sur mise en route aval"), p);
    Placer(Checkcontact, 240, 4450, 8000, 300);
    Legende(p, QStringLiteral("Prolongation du verrouillage amont"), 240, 4950, 3200);
    txttv = Zone(p, QStringLiteral("##0"), 3500, 4950);
    DefinirDomaine(txttv, QStringLiteral("Prolongation du verrouillage amont"), ligne::domaine::PositifOuNul);
    Legende(p, QStringLiteral("ms (0 à 150 ms par pas de 10 ms)"), 4400, 4950, 3500);
    txtInerr = Legende(p, QStringLiteral("Erreur: le courant secondaire doit être 1 A"), 240, 5550, 5000);
    txtInerr->setStyleSheet(QStringLiteral("color: red"));
    // Shown by CalculerReglagesInitiaux when courantSecondaireTC is not 1.
    txtInerr->setVisible(false);
    Lblpiquage = Legende(p, QStringLiteral("Présence d'un piquage"), 5760, 5550, 3000);
    // Hidden until AfficherReglages finds ligneTroisBouts set.
    Lblpiquage->setVisible(false);
    connect(txttv, &ZoneNumerique::perteFocus, this, [this] { txttv_LostFocus(); });

    // Page 1, resistances and zones.
    p = options[1];
    Label1 = Legende(p, QStringLiteral("Paramètres de mesure"), 240, 300, 4000);
    Label1->setFont(titre);
    // A resistance of 0 is within its caption's range; a proposal below 0 left as it is stays.
    auto ligneResistance = [&](QWidget* cadre, double haut, const QString& libelle, ZoneNumerique*& zone,
                               QLabel*& primaire) {
        Legende(cadre, libelle, 150, haut, 3700);
        zone = Zone(cadre, QStringLiteral("##0"), 3900, haut);
        // Both frames use the same two captions, so the frame's title is added to give each of the
        // four boxes a name of its own. The cast requires cadre to be a QGroupBox, as g is in each
        // call.
        DefinirDomaine(zone, libelle + QStringLiteral(" (") + static_cast<QGroupBox*>(cadre)->title() + QStringLiteral(")"),
                       ligne::domaine::PositifOuNulJusqua(ResistanceMax));
        UniteBT(cadre, 4760, haut);
        primaire = Legende(cadre, QString(), 5400, haut, 1800);
        Legende(cadre, QStringLiteral("(0   à 200 par pas de    1)"), 7300, haut, 3000);
        // zone and primaire refer to members that have just been assigned; the capture copies the
        // pointers, so the connection must come after both assignments.
        connect(zone, &ZoneNumerique::perteFocus, this, [this, zone, primaire] { txtResistance_LostFocus(zone, primaire); });
    };
    g = Cadre(p, QStringLiteral("résistances des boucles classiques"), 240, 650, 10680, 1050);
    ligneResistance(g, 300, QStringLiteral("Résistance limite des boucles phase-terre"), txt_rmoc_bt, txt_rmoc_ht);
    ligneResistance(g, 300 + Ligne, QStringLiteral("Résistance limite des boucles phase-phase"), txt_rbic_bt,
                    txt_rbic_ht);
    g = Cadre(p, QStringLiteral("résistances des boucles rapides"), 240, 1800, 10680, 1050);
    ligneResistance(g, 300, QStringLiteral("Résistance limite des boucles phase-terre"), txt_rmor_bt, txt_rmor_ht);
    ligneResistance(g, 300 + Ligne, QStringLiteral("Résistance limite des boucles phase-phase"), txt_rbir_bt,
                    txt_rbir_ht);
    Legende(p, QStringLiteral("Rapport R/X"), 390, 3000, 3000);
    txtro = new QLabel(p);
    txtro->setFrameShape(QFrame::Panel);
    txtro->setFrameShadow(QFrame::Sunken);
    txtro->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Placer(txtro, 4140, 2970, 800, 315);
    g = Cadre(p, QStringLiteral("impédances"), 240, 3400, 10680, 2300);
    for (int i = 1; i <= 5; ++i) {
        const double haut = 300 + (i - 1) * Ligne;
        Legende(g, QStringLiteral("Impédance zone %1").arg(i), 150, haut, 3700);
        txtX[i] = Zone(g, QStringLiteral("##0.00"), 3900, haut);
        // The domain takes both limits of the caption, 0.1 and 200 ohm BT, so 0 is outside it
        // here, unlike for the resistances.
        DefinirDomaine(txtX[i], QStringLiteral("Impédance zone %1").arg(i), {true, ZoneMax, false, ZoneMin});
        UniteBT(g, 4760, haut);
        txt_zone_ht[i] = Legende(g, QString(), 5400, haut, 1800);
        Legende(g, QStringLiteral("(0,1 à 200 par pas de 0,01)"), 7300, haut, 3000);
        ZoneNumerique* z = txtX[i];
        // Leaving a zone box only formats it again; LireResistancesEtZones stores the value when
        // the chain runs.
        connect(z, &ZoneNumerique::perteFocus, this, [this, z] { txtReaffiche_LostFocus(z); });
    }

    // Page 2, weak source and miscellaneous parameters.
    p = options[2];
    Check3D5 = new QCheckBox(QStringLiteral("Activation du mode source faible"), p);
    Placer(Check3D5, 240, 300, 5000, 300);
    Check3d4 = new QCheckBox(QStringLiteral("Verrouillage sur pompage"), p);
    Placer(Check3d4, 240, 300 + Ligne, 5000, 300);
    Check3D3 = new QCheckBox(QStringLiteral("Confirmation par manque de tension"), p);
    Placer(Check3D3, 240, 300 + 2 * Ligne, 5000, 300);
    Legende(p, QStringLiteral("Seuil manque de tension"), 240, 300 + 3 * Ligne, 2200);
    txtvn = Zone(p, QStringLiteral("0.0"), 2500, 300 + 3 * Ligne, 600);
    DefinirDomaine(txtvn, QStringLiteral("Seuil manque de tension"), ligne::domaine::Positif);
    Legende(p, QStringLiteral("Vn "), 3150, 300 + 3 * Ligne, 400);
    Legende(p, QStringLiteral("(0,2Vn à Vn par pas de 0,1 Vn)"), 240, 300 + 4 * Ligne, 5000);
    g = Cadre(p, QStringLiteral("Type de déclenchement coté source faible"), 240, 300 + 5 * Ligne, 5000, 1250);
    // Code 2 is not used: the three-phase choice is stored as 3.
    Options(weak, g, {0, 1, 3},
            {QStringLiteral("Pas de déclenchement"), QStringLiteral("Monophasé"), QStringLiteral("Triphasé")});
    g = Cadre(p, QString(), 240, 3700, 5000, 2000);
    const double ya = 250;
    Legende(g, QStringLiteral("Seuil de détection phase ouverte"), 120, ya, 3300);
    txtvrmr = Zone(g, QString(), 3500, ya, 700);
    DefinirDomaine(txtvrmr, QStringLiteral("Seuil de détection phase ouverte"), ligne::domaine::PositifJusqua(SeuilPanneauMax));
    Legende(g, QStringLiteral("In "), 4250, ya, 500);
    Legende(g, QStringLiteral("Temporisation de déclenchement"), 120, ya + Ligne, 3300);
    txtdecl = Zone(g, QString(), 3500, ya + Ligne, 700);
    DefinirDomaine(txtdecl, QStringLiteral("Temporisation de déclenchement"),
                   ligne::domaine::PositifOuNulJusqua(TempoDeverrouillageMax));
    Legende(g, QStringLiteral("ms"), 4250, ya + Ligne, 500);
    auto* l = Legende(g, QStringLiteral("Temporisation de verrouillage sur retombée de la mise en route"), 120,
                      ya + 2 * Ligne, 3300);
    l->setWordWrap(true);
    Placer(l, 120, ya + 2 * Ligne, 3300, 500);
    txtpho = Zone(g, QString(), 3500, ya + 2 * Ligne + 100, 700);
    DefinirDomaine(txtpho, l->text(), ligne::domaine::PositifOuNulJusqua(TempoDeverrouillageMax));
    Legende(g, QStringLiteral("ms"), 4250, ya + 2 * Ligne + 100, 500);
    Legende(g, QStringLiteral("(panneau en attente de définition)"), 120, ya + 4 * Ligne, 4500);

    g = Cadre(p, QStringLiteral("Paramètres divers"), 5400, 200, 5600, 5500);
    double y = 300;
    // Thresholds have no zero, delays none below 0.
    auto ligneDivers = [&](const QString& libelle, ZoneNumerique*& zone, const QString& motif,
                           const QString& unite, const ligne::Limites& domaine) {
        Legende(g, libelle, 150, y, 4400);
        zone = Zone(g, motif, 4650, y, 600);
        // simplified() drops the trailing blank of a caption such as the fuse alarm's; the label
        // itself keeps it.
        DefinirDomaine(zone, libelle.simplified(), domaine);
        Legende(g, unite, 150, y + 280, 5300);
        // Each call uses the current y and then moves it down by 1.55 x 380 = 589, so the order of
        // the calls is the order on screen.
        y += 1.55 * Ligne;
    };
    ligneDivers(QStringLiteral("Détection de seuil Io et Ii"), txtsIoIi, QStringLiteral("0.00"),
                QStringLiteral("In (de 0,05 à 1 par pas de 0,01)"), ligne::domaine::Positif);
    ligneDivers(QStringLiteral("Temporisation de l'alarme fusion fusible "), txtff, QStringLiteral("#0"),
                QStringLiteral("s (de1 à 20 par pas de 1)"), ligne::domaine::PositifOuNulJusqua(ligne::domaine::maxEntier));
    Check3D1 = new QCheckBox(QStringLiteral("Maintien du déclenchement par présence du courant"), g);
    Placer(Check3D1, 150, y, 5300, 300);
    // The check box is not placed by the lambda, so y is moved on by hand.
    y += Ligne;
    ligneDivers(QStringLiteral("Seuil de courant pour le maintien"), txtsm, QStringLiteral("0.0"),
                QStringLiteral("In (de 0,1 à 1 par pas de 0,1)"), ligne::domaine::Positif);
    ligneDivers(QStringLiteral("Seuil d'enclenchement sur défaut"), txtsed, QStringLiteral("0.0"),
                QStringLiteral("In (de 1 à 9,9 par pas de 0,1)"), ligne::domaine::Positif);
    ligneDivers(QStringLiteral("Temporisation de prolongation du verrouillage amont"), txtpva, QStringLiteral("##0"),
                QStringLiteral("ms (de 0 à 150 par pas de 10)"), ligne::domaine::PositifOuNul);
    // After two rows, the check box and three more rows, y is 300 + 1178 + 380 + 1767 = 3625, so
    // the group ends at 5175 inside a frame 5500 high.
    QGroupBox* ge = Cadre(g, QStringLiteral("Verrouillage réenclencheur temporisé"), 150, y, 5300, 1550);
    Options(encl, ge, {1, 2, 3, 4},
            {QStringLiteral("Non"), QStringLiteral("à T2"), QStringLiteral("à T3"), QStringLiteral("à T4")});
    // These boxes need handlers that store into reglagesEPAC: LireResistancesEtZones writes them
    // from the settings before LireSourceFaible reads them, so a typed value kept only in the box
    // would be lost when the chain starts on page 0 or 1.
    connect(txtpva, &ZoneNumerique::perteFocus, this, [this] { txtpva_LostFocus(); });
    connect(txtff, &ZoneNumerique::perteFocus, this, [this] { txtff_LostFocus(); });
    connect(txtvn, &ZoneNumerique::perteFocus, this, [this] { txtvn_LostFocus(); });
    connect(txtsIoIi, &ZoneNumerique::perteFocus, this, [this] { txtsIoIi_LostFocus(); });
    connect(txtsm, &ZoneNumerique::perteFocus, this, [this] { txtsm_LostFocus(); });
    connect(txtsed, &ZoneNumerique::perteFocus, this, [this] { txtsed_LostFocus(); });

    // Page 3, power swing.
    p = options[3];
    y = 350;
    Legende(p, QStringLiteral("Impédance de la bande de pompage"), 240, y, 3200);
    txt_deltar = Zone(p, QStringLiteral("##0.0"), 3900, y);
    // A band of 0 is accepted when typed, although ProposerBandeEPAC never proposes less than 0.2.
    DefinirDomaine(txt_deltar, QStringLiteral("Impédance de la bande de pompage"), ligne::domaine::PositifOuNulJusqua(BandeMax));
    UniteBT(p, 4760, y);
    txt_deltar_ht = Legende(p, QString(), 5300, y, 700);
    txt_deltar_ht->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Legende(p, QStringLiteral("W"), 6050, y, 180, true);
    Legende(p, QStringLiteral("HT"), 6230, y, 300);
    Legende(p, QStringLiteral("D"), 7000, y, 180, true);
    Legende(p, QStringLiteral("F ="), 7180, y, 400);
    Txtdeltaf = Legende(p, QString(), 7600, y, 700);
    Legende(p, QStringLiteral("Hz"), 8350, y, 400);
    Legende(p, QStringLiteral("(0 à 25 par pas de 0,1)"), 3900, y + 300, 3000);
    Label7 = Legende(p, QStringLiteral("Si tu modifies l'impédance de la bande de pompage, les résistances de défaut "
                                       "sont recalculées"),
                     240, y + 650, 10600);
    Label7->setStyleSheet(QStringLiteral("color: blue"));
    // Visible only while the band box has the focus, since leaving it after a change recomputes
    // the resistances.
    Label7->setVisible(false);
    y += 3 * Ligne;
    Legende(p, QStringLiteral("Temporisation de déverrouillage sur pompage"), 240, y, 3600);
    txt_tempo = Zone(p, QStringLiteral("####0"), 3900, y);
    DefinirDomaine(txt_tempo, QStringLiteral("Temporisation de déverrouillage sur pompage"),
                   ligne::domaine::PositifOuNulJusqua(TempoDeverrouillageMax));
    Legende(p, QStringLiteral("ms (0 à 30 s par pas de 100 ms)"), 4760, y, 3500);
    y += Ligne * 1.3;
    chkindependante = new QCheckBox(QStringLiteral("Première zone indépendante"), p);
    Placer(chkindependante, 240, y, 3300, 300);
    chkemission = new QCheckBox(QStringLiteral("Blocage émission téléaction"), p);
    Placer(chkemission, 240, y + Ligne, 3300, 300);
    chkreception = new QCheckBox(QStringLiteral("Blocage réception téléaction"), p);
    Placer(chkreception, 240, y + 2 * Ligne, 3300, 300);
    y += 3 * Ligne + 150;
    auto ligneSeuil = [&](QCheckBox*& c, const QString& texte, ZoneNumerique*& zone, const QString& libelle,
                          const QString& unite) {
        c = new QCheckBox(texte, p);
        Placer(c, 240, y, 4000, 300);
        Legende(p, libelle, 600, y + 320, 2600);
        zone = Zone(p, QStringLiteral("#0"), 3300, y + 320, 500);
        DefinirDomaine(zone, libelle, ligne::domaine::Positif);
        Legende(p, unite, 3860, y + 320, 3000);
        // Each threshold takes two rows, 760 units, so the three check boxes sit at 3274, 4034 and
        // 4794.
        y += 2 * Ligne;
        ZoneNumerique* z = zone;
        connect(z, &ZoneNumerique::perteFocus, this, [this, z] { txtReaffiche_LostFocus(z); });
    };
    ligneSeuil(Chk_ir, QStringLiteral("Déverrouillage sur seuil de courant Ir"), txt_Ir,
               QStringLiteral("Coefficient kr du seuil Ir"), QStringLiteral("% de Imax (10 à 100 par pas de 1)"));
    ligneSeuil(chk_Ii, QStringLiteral("Déverrouillage sur seuil de courant Ii"), txt_Ii,
               QStringLiteral("Coefficient ki du seuil Ii"), QStringLiteral("% de Imax (10 à 100 par pas de 1)"));
    ligneSeuil(chk_ip, QStringLiteral("Déverrouillage sur seuil de courant Imax"), txt_Ip,
               QStringLiteral("Seuil Imax de déverrouillage"), QStringLiteral("In   (1 à 20 par pas de 0,01)"));
    g = Cadre(p, QStringLiteral("Type de verrouillage"), 7000, 1800, 4000, 1900);
    // The width of 3700 replaces the default 4600, which would run past this frame of 4000.
    Options(verap, g, {0, 1, 2, 3, 4},
            {QStringLiteral("Aucune zone n'est verrouillée"), QStringLiteral("Première zone non verrouillée"),
             QStringLiteral("Zones 1 et 2 non verrouillées"), QStringLiteral("Zones 1, 2, et 3 non verrouillées"),
             QStringLiteral("Toutes les zones sont verrouillées")},
            3700);
    connect(txt_deltar, &ZoneNumerique::priseFocus, this, [this] { txt_deltar_GotFocus(); });
    connect(txt_deltar, &ZoneNumerique::perteFocus, this, [this] { txt_deltar_LostFocus(); });
    connect(txt_tempo, &ZoneNumerique::perteFocus, this, [this] { txtReaffiche_LostFocus(txt_tempo); });

    // Page 4, delays.
    p = options[4];
    Label6 = Legende(p, QStringLiteral("Temporisations"), 240, 300, 3000);
    Label6->setFont(titre);
    const QStringList noms{QString(), QStringLiteral("Temporisation de premier stade"),
                           QStringLiteral("Temporisation de deuxième stade"),
                           QStringLiteral("Temporisation de troisième stade"),
                           QStringLiteral("Temporisation de quatrième stade"),
                           QStringLiteral("Temporisation de cinquième stade")};
    for (int i = 1; i <= 5; ++i) {
        // Rows are 494 apart: 894 for the first stage, 2870 for the fifth.
        const double haut = 400 + i * Ligne * 1.3;
        Legende(p, noms[i], 240, haut, 3300);
        txtt[i] = Zone(p, QStringLiteral("###0"), 3600, haut);
        // 0 is instantaneous; above 10 s the relay's reading lowers it, but no Long holds more.
        DefinirDomaine(txtt[i], noms[i], ligne::domaine::PositifOuNulJusqua(ligne::domaine::maxLong));
        Legende(p, i == 1 ? QStringLiteral("ms  (0 à 10 s par pas de 5 ms)") : QStringLiteral("ms  (0 à 10 s par pas de 10 ms)"),
                4500, haut, 3500);
        // i is captured by value, so each box reports its own stage number.
        connect(txtt[i], &ZoneNumerique::perteFocus, this, [this, i] { txtt_LostFocus(i); });
    }

    // What the page chain brings each box within, shown there as soon as the box is left.
    using saisie::RameneEntre;
    // These ranges repeat the limits in LireSourceFaible, LireAntipompage and Prolongation, and
    // must change together with them. Otherwise a box would show one value while the chain stores
    // another.
    const std::pair<ZoneNumerique*, saisie::Bornage> bornages[] = {
        {txttv, RameneEntre(0, 150)},    {txtpva, RameneEntre(0, 150)}, {txtff, RameneEntre(1, 20)},
        {txtvn, RameneEntre(0.2, 1)},    {txtsIoIi, RameneEntre(0.05, 1)}, {txtsm, RameneEntre(0.1, 1)},
        {txtsed, RameneEntre(1, 9.9)},   {txt_Ir, RameneEntre(10, 100)}, {txt_Ii, RameneEntre(10, 100)},
        {txt_Ip, RameneEntre(1, 20)}};
    for (const auto& [zone, bornage] : bornages) saisie::DefinirBornage(zone, bornage);
    // The 10000 ms ceiling is that of ArrondirTemporisationEPAC, which also rounds to the step
    // later.
    for (int i = 1; i <= 5; ++i) saisie::DefinirBornage(txtt[i], RameneEntre(0, 10000));
}

// ---- the page chain ----

void frmEpac::CalculerOnglet(int16_t onglet)
{
    // Entering at a page also runs the steps after it: page 1 reads resistances and zones, then
    // weak source, power swing and checks, while page 4 runs only the checks. An index outside 0
    // to 4 does nothing. The steps trap their errors under numbers of their own.
    Pieger(199, [&] {
        switch (onglet) {
        case 0: CalculerResistances(); break;
        case 1: LireResistancesEtZones(); break;
        case 2: LireSourceFaible(); break;
        case 3: LireAntipompage(); break;
        case 4: DiagnostiquerReglages(); break;
        default: break;
        }
    });
}

void frmEpac::CalculerReglagesInitiaux()
{
    auto& r = reglagesEPAC;
    // A copy of the whole block, to put the study's settings back if the load distances cannot be
    // computed.
    const ReglagesEPAC etude = r;
    // This run needs the distances only when everything is proposed; otherwise nothing has to be
    // undone.
    bool distances = reglerTout != -1;
    const bool reussi = Pieger(210, [&] {
        txtInerr->setVisible(courantSecondaireTC != 1);
        if (reglerTout == -1) {
            r.deltaF = 2;
            // Computed before the band and thresholds are proposed: if it fails, the remaining
            // proposals are skipped and the copy is restored below. CalculerTransitMinimalEPAC
            // later takes its distances from here.
            CalculerDistancesTransitEPAC(true);
            // Set only once the distances exist, so a later failure in the proposals does not
            // bring the old settings back.
            distances = true;
            ProposerBandeEPAC();
            // Proposed thresholds: Ir at 60% and Ii at 20% of Imax, the phase current at 4 In,
            // with all three switches on, unblocking after 4 s and zones 1 and 2 left free.
            r.deverrouillageIr = -1;
            r.seuilIr = 60;
            r.deverrouillageIi = -1;
            r.seuilIi = 20;
            r.deverrouillageIphase = -1;
            r.seuilIphase = 4;
            r.tempoDeverrouillage = 4000;
            r.zonesVerrouillees = 2;
        }
    });
    // AfficherReglages starts the whole chain, so after this call the settings have been through
    // the later steps too, unless one of them failed.
    if (reussi) AfficherReglages();
    // Without the load-area distances the page computed next would have nothing but boxes that
    // never got the settings: the study's stay as they were, their HT values from their BT ones.
    if (!distances) {
        r = etude;
        // The HT values are derived again from the restored BT ones with rapportImpedance as it is
        // now; an error here does not stop the line after it.
        plateforme::Essayer(SuivreBTEPAC);
        GarderReglagesDeLEtude();
    }
}

// Loading the form goes through the full initial computation, so it also runs the page chain.
void frmEpac::ChargerReglages() { CalculerReglagesInitiaux(); }

void frmEpac::AfficherReglages()
{
    auto& r = reglagesEPAC;
    const bool reussi = Pieger(200, [&] {
        // Rounds the band to one decimal as the box shows it, 3.77 becoming 3.8, so that the HT
        // value is computed from the displayed figure.
        AfficherReglage(txt_deltar, r.bandeAntipompageBT);
        r.bandeAntipompageHT = vb::Verifier(rapportImpedance * r.bandeAntipompageBT);
        txt_deltar_ht->setText(FormaterNombre(r.bandeAntipompageHT, QStringLiteral("##0.##")));
        // deltaF is shown as stored and not recomputed from the rounded band, so a proposal still
        // reads 2 Hz.
        Txtdeltaf->setText(FormaterNombre(r.deltaF, QStringLiteral("#0.##")));
        SelectionnerCode(verap, r.zonesVerrouillees);
        ChargerCase(Chk_ir, r.deverrouillageIr == -1);
        ChargerCase(chk_Ii, r.deverrouillageIi == -1);
        ChargerCase(chk_ip, r.deverrouillageIphase == -1);
        AfficherValeur(txt_Ir, r.seuilIr);
        AfficherValeur(txt_Ii, r.seuilIi);
        AfficherValeur(txt_Ip, r.seuilIphase);
        AfficherValeur(txt_tempo, r.tempoDeverrouillage);
        // CalculerResistances, next in the chain, reads this box back, so it must hold the stored
        // value first.
        AfficherValeur(txttv, r.prolongationVerrouillageAmont);
        SelectionnerCode(chksignal, r.zoneSignal);
        SelectionnerCode(chkportee, r.typeTeleaction);
        SelectionnerCode(chkhf, r.porteuseHF);
        SelectionnerCode(weak, r.declenchementSourceFaible);
        SelectionnerCode(encl, r.verrouillageReenclencheur);
        // A full recomputation proposes single-phase trip for the first stage. It has to be set
        // before the button is selected, because DiagnostiquerReglages later reads the buttons
        // back.
        if (reglerTout == -1) r.declenchementMonophase = 1;
        SelectionnerCode(chkmono, r.declenchementMonophase);
        ChargerCase(Checkcontact, r.contactEmissionAval != 0);
        Lblpiquage->setVisible(ligneTroisBouts != 0);
        ChargerCase(Check3D5, r.activationSourceFaible != 0);
        ChargerCase(Check3d4, r.verrouillageSourceFaiblePompage != 0);
        ChargerCase(Check3D3, r.confirmationManqueTension != 0);
        ChargerCase(Check3D1, r.maintienDeclenchement != 0);
        ChargerCase(chkindependante, r.independancePremiereZone != 0);
        ChargerCase(chkemission, r.blocageEmission != 0);
        ChargerCase(chkreception, r.blocageReception != 0);
    });
    if (reussi) CalculerResistances();
}

void frmEpac::CalculerResistances()
{
    auto& r = reglagesEPAC;
    const double k = rapportImpedance;
    const bool reussi = Pieger(201, [&] {
        r.bandeAntipompageHT = vb::Verifier(k * r.bandeAntipompageBT);
        // Runs even when nothing is proposed, so transitMinimal follows the latest distances; the
        // resistances themselves are replaced only when reglerTout is -1.
        CalculerTransitMinimalEPAC();
        if (reglerTout == -1) CalculerResistancesEPAC();
        r.prolongationVerrouillageAmont = Prolongation(LireNombre(txttv));
        // The boxes round the resistances first and only then are the HT values derived, so both
        // sides agree with what is shown. ProposerZonesEPAC also uses rmocBT in its rounded form.
        AfficherReglage(txt_rmoc_bt, r.rmocBT);
        AfficherReglage(txt_rbic_bt, r.rbicBT);
        AfficherReglage(txt_rmor_bt, r.rmorBT);
        AfficherReglage(txt_rbir_bt, r.rbirBT);
        r.rmocHT = vb::Verifier(r.rmocBT * k);
        r.rbicHT = vb::Verifier(r.rbicBT * k);
        r.rmorHT = vb::Verifier(r.rmorBT * k);
        r.rbirHT = vb::Verifier(r.rbirBT * k);
        txt_rmoc_ht->setText(TexteHT(r.rmocHT, QStringLiteral("##0")));
        txt_rbic_ht->setText(TexteHT(r.rbicHT, QStringLiteral("##0")));
        txt_rmor_ht->setText(TexteHT(r.rmorHT, QStringLiteral("##0")));
        txt_rbir_ht->setText(TexteHT(r.rbirHT, QStringLiteral("##0")));
    });
    if (reussi) CalculerZones();
}

void frmEpac::CalculerZones()
{
    auto& r = reglagesEPAC;
    const bool reussi = Pieger(202, [&] {
        if (reglerTout == -1) ProposerZonesEPAC();
        for (int i = 1; i <= 5; ++i) AfficherReglage(txtX[i], r.xZones[i]);
        // A zone 1 that its box shows as 0 is the zero zone 1 (a very short link).
        if (r.xZones[1] == 0) {
            // Replaced by 1 ohm BT before the division below, which would otherwise have a zero
            // divisor. A reach of 0.003 shows as 0.00 and so becomes 1.00.
            r.xZones[1] = 1;
            AfficherReglage(txtX[1], r.xZones[1]);
        }
        // Taken after the boxes have rounded both values: 44 over 2.75 gives 16.
        r.rapportRX = vb::Diviser(r.rmocBT, r.xZones[1]);
        for (int i = 1; i <= 5; ++i) {
            txt_zone_ht[i]->setText(TexteHT(vb::Verifier(r.xZones[i] * rapportImpedance), QStringLiteral("##0.##")));
        }
        txtro->setText(FormaterNombre(r.rapportRX, QStringLiteral("#0.0#")));
    });
    if (reussi) LireResistancesEtZones();
}

void frmEpac::LireResistancesEtZones()
{
    auto& r = reglagesEPAC;
    const double k = rapportImpedance;
    const bool reussi = Pieger(203, [&] {
        // From here the boxes overrule the settings: what was typed on page 1 is stored, whether
        // the chain started on this page or came from the previous steps.
        r.rmocBT = LireNombre(txt_rmoc_bt);
        r.rbicBT = LireNombre(txt_rbic_bt);
        r.rmorBT = LireNombre(txt_rmor_bt);
        r.rbirBT = LireNombre(txt_rbir_bt);
        r.rmocHT = vb::Verifier(r.rmocBT * k);
        r.rbicHT = vb::Verifier(r.rbicBT * k);
        r.rmorHT = vb::Verifier(r.rmorBT * k);
        r.rbirHT = vb::Verifier(r.rbirBT * k);
        // Fills page 2 before LireSourceFaible reads it back. Values typed in these boxes survive
        // because their handlers have already stored them.
        AfficherValeur(txtvn, static_cast<double>(r.seuilManqueTension));
        AfficherValeur(txtsIoIi, static_cast<double>(r.seuilDetectionIoIi));
        AfficherValeur(txtff, r.tempoAlarmeFusionFusible);
        AfficherValeur(txtsm, static_cast<double>(r.seuilCourantMaintien));
        AfficherValeur(txtsed, static_cast<double>(r.seuilEnclenchementDefaut));
        AfficherValeur(txtpva, r.tempoProlongationVerrouillageAmont);
        for (int i = 1; i <= 5; ++i) r.xZones[i] = LireNombre(txtX[i]);
        // A full recomputation puts the five stage delays back to 0 before they are shown, so
        // DiagnostiquerReglages reads 0 from the boxes.
        if (reglerTout == -1)
            for (int i = 1; i <= 5; ++i) r.temporisations[i] = 0;
        for (int i = 1; i <= 5; ++i) AfficherValeur(txtt[i], r.temporisations[i]);
    });
    if (reussi) LireSourceFaible();
}

void frmEpac::LireSourceFaible()
{
    auto& r = reglagesEPAC;
    const bool reussi = Pieger(204, [&] {
        // Values outside a range are clamped and kept, not refused: a typed 1.5 Vn is stored as 1.
        r.seuilManqueTension = vb::CSng(Borner(LireNombre(txtvn), 0.2, 1));
        r.seuilDetectionIoIi = vb::CSng(Borner(LireNombre(txtsIoIi), 0.05, 1));
        // Rounded to a whole number before clamping, so 0.4 s becomes 0 and then 1.
        r.tempoAlarmeFusionFusible = static_cast<int16_t>(Borner(vb::CInt(LireNombre(txtff)), 1, 20));
        r.seuilCourantMaintien = vb::CSng(Borner(LireNombre(txtsm), 0.1, 1));
        r.seuilEnclenchementDefaut = vb::CSng(Borner(LireNombre(txtsed), 1, 9.9));
        // Floored to a step of 10 and then limited: 47 gives 40 and 163 gives 150.
        r.tempoProlongationVerrouillageAmont = Prolongation(LireNombre(txtpva));
        if (reglerTout == -1) {
            // Code 4 is reduced reach with acceleration, for a long line; code 6 is extended reach
            // with blocking. LireAntipompage keeps the proposal when no button of that group is
            // selected.
            r.typeTeleaction = ligneLongue == -1 ? 4 : 6;
            r.zoneSignal = 2;
        }
    });
    if (reussi) LireAntipompage();
}

void frmEpac::LireAntipompage()
{
    auto& r = reglagesEPAC;
    const bool reussi = Pieger(205, [&] {
        r.bandeAntipompageBT = LireNombre(txt_deltar);
        r.tempoDeverrouillage = LireNombre(txt_tempo);
        // The three current switches are stored as -1 or 0. AfficherReglages ticks a box only for
        // exactly -1, so writing 1 here would show it cleared.
        r.deverrouillageIr = Chk_ir->isChecked() ? -1 : 0;
        r.seuilIr = Borner(LireNombre(txt_Ir), 10, 100);
        r.deverrouillageIi = chk_Ii->isChecked() ? -1 : 0;
        r.seuilIi = Borner(LireNombre(txt_Ii), 10, 100);
        r.deverrouillageIphase = chk_ip->isChecked() ? -1 : 0;
        r.seuilIphase = Borner(LireNombre(txt_Ip), 1, 20);
        // A group with no selected button returns -1 and leaves the stored code unchanged.
        if (const int c = CodeSelectionne(chkportee); c >= 0) r.typeTeleaction = static_cast<int16_t>(c);
        if (const int c = CodeSelectionne(chkhf); c >= 0) r.porteuseHF = static_cast<int16_t>(c);
        r.zoneSignal = chksignal[1]->isChecked() ? 1 : chksignal[2]->isChecked() ? 2 : 5;
        if (const int c = CodeSelectionne(weak); c >= 0) r.declenchementSourceFaible = static_cast<int16_t>(c);
        if (const int c = CodeSelectionne(encl); c >= 0) r.verrouillageReenclencheur = static_cast<int16_t>(c);
        const int v = CodeSelectionne(verap);
        // Code 0 and no selection both give 0, meaning that no zone is blocked.
        r.zonesVerrouillees = static_cast<int16_t>(v >= 1 ? v : 0);
        r.contactEmissionAval = Case(Checkcontact);
        r.activationSourceFaible = Case(Check3D5);
        r.verrouillageSourceFaiblePompage = Case(Check3d4);
        r.confirmationManqueTension = Case(Check3D3);
        r.maintienDeclenchement = Case(Check3D1);
        r.independancePremiereZone = Case(chkindependante);
        r.blocageEmission = Case(chkemission);
        r.blocageReception = Case(chkreception);
    });
    if (reussi) DiagnostiquerReglages();
}

void frmEpac::DiagnostiquerReglages()
{
    auto& r = reglagesEPAC;
    Pieger(206, [&] {
        // Stage 1 rounds to 5 ms and the others to 10 ms: 1237 gives 1235 for stage 1 and 1240 for
        // stage 2. Anything above 10000 is lowered first.
        for (int i = 1; i <= 5; ++i)
            r.temporisations[i] = ArrondirTemporisationEPAC(vb::CLng(LireNombre(txtt[i])), i == 1 ? 5 : 10);
        // Anything but buttons 1 and 2 counts as code 0, three-phase trip for all stages.
        r.declenchementMonophase = chkmono[1]->isChecked() ? 1 : chkmono[2]->isChecked() ? 2 : 0;
        // The checks use reaches and reactances, not the delays just read. The call also refreshes
        // the HT reaches that EtendueVue needs.
        DiagnostiquerEPAC(antipompageExterieurAvalHT, antipompageExterieurAmontHT);
    });
}

void frmEpac::AvantChangementOnglet(int16_t onglet)
{
    // The form stays loaded between two showings: the page left in front last time goes back.
    const int devant = bandeOnglets->PageDevant();
    if (devant >= 0 && devant != ongletCourant) bandeOnglets->RenvoyerDerriere(devant);
}

// ---- OK ----

double frmEpac::EtendueVue()
{
    const auto& r = reglagesEPAC;
    // The larger of resistance and downstream reach, then compared with the upstream reach, with
    // 20% added: 50, 60 and 40 ohm HT give 72.
    const double m = r.rmocHT > r.xZonesHT[4] ? r.rmocHT : r.xZonesHT[4];
    double c = 1.2 * m;
    if (1.2 * r.xZonesHT[5] > c) c = 1.2 * r.xZonesHT[5];
    return c;
}

// ---- events of the boxes ----

void frmEpac::txt_deltar_GotFocus() { Label7->setVisible(true); }

// Recomputes what depends on the band as soon as it changes. Distances, minimum and resistances
// must run in that order, each reading the result of the one before. This happens even when
// reglerTout is not -1, where CalculerResistances would keep the old resistances.
void frmEpac::txt_deltar_LostFocus()
{
    auto& r = reglagesEPAC;
    Pieger(ErreurBande, [&] {
        // A band left as it was keeps the ΔF it came with: the proposal's is 2 Hz exactly, which
        // the band rounded by its box would give again as 1,98.
        const double bande = LireNombre(txt_deltar);
        // Returning leaves only the lambda, so Label7 is still hidden below.
        if (bande == r.bandeAntipompageBT) return;
        r.bandeAntipompageBT = bande;
        // With false, no message box interrupts leaving the field, even for a customer feeder
        // whose load radius is below the third-zone reach.
        CalculerDistancesTransitEPAC(false);
        r.bandeAntipompageHT = vb::Verifier(rapportImpedance * r.bandeAntipompageBT);
        CalculerTransitMinimalEPAC();
        CalculerResistancesEPAC();
        CalculerDeltaFEPAC();
        Txtdeltaf->setText(FormaterNombre(r.deltaF, QStringLiteral("#0.##")));
    });
    Label7->setVisible(false);
}

void frmEpac::txtReaffiche_LostFocus(ZoneNumerique* zone)
{
    // Reading and showing the number again applies the box's pattern; the setting is stored later,
    // by the chain.
    Pieger(ErreurZones, [&] { AfficherValeur(zone, LireNombre(zone)); });
}

void frmEpac::txtResistance_LostFocus(ZoneNumerique* zone, QLabel* primaire)
{
    Pieger(ErreurZones, [&] {
        // Only the box and its HT label change here; LireResistancesEtZones stores the resistance.
        const double v = LireNombre(zone);
        AfficherValeur(zone, v);
        primaire->setText(TexteHT(vb::Verifier(v * rapportImpedance), QStringLiteral("##0")));
    });
}

void frmEpac::txttv_LostFocus()
{
    // Same flooring as in CalculerResistances, so the setting already matches what the chain will
    // read.
    Pieger(ErreurZones, [&] { reglagesEPAC.prolongationVerrouillageAmont = Prolongation(LireNombre(txttv)); });
}

void frmEpac::txtpva_LostFocus()
{
    Pieger(ErreurZones, [&] { reglagesEPAC.tempoProlongationVerrouillageAmont = Prolongation(LireNombre(txtpva)); });
}

void frmEpac::txtff_LostFocus()
{
    Pieger(ErreurZones, [&] {
        // CInt rounds first, so 20.4 becomes 20 and passes the upper limit, while 0 becomes 1
        // below.
        int16_t v = vb::CInt(LireNombre(txtff));
        if (v <= 0) v = 1;
        if (v > 20) v = 20;
        reglagesEPAC.tempoAlarmeFusionFusible = v;
    });
}

void frmEpac::txtvn_LostFocus()
{
    // Clamped as in LireSourceFaible, so the value that LireResistancesEtZones writes back to the
    // box is one that step keeps.
    Pieger(ErreurZones, [&] { reglagesEPAC.seuilManqueTension = vb::CSng(Borner(LireNombre(txtvn), 0.2, 1)); });
}

void frmEpac::txtsIoIi_LostFocus()
{
    Pieger(ErreurZones, [&] { reglagesEPAC.seuilDetectionIoIi = vb::CSng(Borner(LireNombre(txtsIoIi), 0.05, 1)); });
}

void frmEpac::txtsm_LostFocus()
{
    Pieger(ErreurZones, [&] { reglagesEPAC.seuilCourantMaintien = vb::CSng(Borner(LireNombre(txtsm), 0.1, 1)); });
}

void frmEpac::txtsed_LostFocus()
{
    Pieger(ErreurZones, [&] { reglagesEPAC.seuilEnclenchementDefaut = vb::CSng(LireNombre(txtsed)); });
}

void frmEpac::txtt_LostFocus(int i)
{
    // temporisations has more elements than there are stages, so the index is checked against 1 to
    // 5, not the array size.
    if (i < 1 || i > 5) return;
    // Stored without rounding to the step, so the value survives when LireResistancesEtZones
    // rewrites the box; DiagnostiquerReglages applies the step and the ceiling.
    Pieger(ErreurZones, [&] { reglagesEPAC.temporisations[i] = vb::CLng(LireNombre(txtt[i])); });
}
