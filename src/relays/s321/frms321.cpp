/*
 * Builds the five settings pages and keeps their boxes, the working settings and the checks in
 * agreement. Loading or a change of the power-swing option starts a chain: initial proposals,
 * zones, thresholds and delays, then checks. A box that loses focus stores its value and enters
 * the chain at the zones or at the thresholds. Each step proposes values when reglerTout is
 * nonzero, bounds the settings, shows them again and starts the next step only if it succeeded.
 * Impedances are typed in ohm BT but stored in ohm HT.
 */
#include "relays/s321/frms321.h"
#include "saisie/bornage.h"
#include "data/etat.h"
#include "etude/etat_ligne.h"
#include "plateforme/ecran.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"
#include "plot/trace.h"
#include "relays/commun/lignes.h"
#include "relays/commun/valeurs.h"
#include "relays/s321/calculs_s321.h"
#include "relays/s321/etat.h"
#include "etude/etat.h"
#include "dialogues/routines.h"
#include <QApplication>
#include <QGroupBox>
#include <cmath>
#include <limits>

using plateforme::Pieger;
using plateforme::Placer;
using plateforme::ZoneNumerique;

namespace {

constexpr double HauteurLigne = 300;
constexpr double ColonneZone = 4200;

ParametresFeuille Parametres()
{
    // These error numbers go to the base form. The methods below trap their own errors under 50 to
    // 54 and 58, and the key handler shares 56, so a new step needs a number outside both sets.
    ParametresFeuille p;
    p.erreurChargement = 57;
    p.erreurActivation = 55;
    p.erreurTouche = 56;
    p.erreurInitialisation = 59;
    p.erreurChangement = 60;
    p.modeleSansCentralePoste = QStringLiteral("S321-5");
    p.okDepuisPageSuivante = true;
    return p;
}

// Duree and DemiCycles build identical rows; they differ only in how
// CalculerSeuilsEtTemporisations fills the cycles label, in whole cycles for the first and in
// half-cycle steps for the second.
enum class Unite { Ohm, Ampere, Duree, DemiCycles, Aucune, Degres };

// One row of a page: caption, box with its unit and the domain of its setting, the computed display
// with its unit (when asked), and the relay's name of the setting.
ZoneNumerique* Rangee(QWidget* cadre, double y, const QString& libelle, const QString& nom, const QString& motif,
                      Unite unite, const ligne::Limites& domaine, QLabel** affichage = nullptr)
{
    Legende(cadre, libelle, 120, y, ColonneZone - 140);
    auto* z = ZoneValeur(cadre, motif, ColonneZone, y);
    // The name given with the domain joins caption and relay name. simplified() removes the
    // trailing spaces that some captions carry.
    DefinirDomaine(z, nom.isEmpty() ? libelle.simplified() : libelle.simplified() + QLatin1Char(' ') + nom, domaine);
    const double x = ColonneZone + 960;
    switch (unite) {
    case Unite::Ohm:
        UniteOhm(cadre, QStringLiteral("BT"), x, y, 500);
        if (affichage) *affichage = Affichage(cadre, x + 800, y);
        UniteOhm(cadre, QStringLiteral("HT"), x + 1760, y, 500);
        break;
    case Unite::Ampere:
        Legende(cadre, QStringLiteral("Ampère BT"), x, y, 900);
        if (affichage) *affichage = Affichage(cadre, x + 800, y);
        Legende(cadre, QStringLiteral("Ampère HT"), x + 1760, y, 900);
        break;
    case Unite::Duree:
    case Unite::DemiCycles:
        Legende(cadre, QStringLiteral("ms"), x, y, 500);
        if (affichage) *affichage = Affichage(cadre, x + 800, y);
        Legende(cadre, QStringLiteral("cycles"), x + 1760, y, 700);
        break;
    case Unite::Degres: Legende(cadre, QStringLiteral("°"), x, y, 300); break;
    case Unite::Aucune: break;
    }
    // Rows in Degres or Aucune create no label, and their callers pass no affichage. For the other
    // units the label shows 0 until the first computation fills it.
    if (affichage && *affichage) {
        (*affichage)->setText(QStringLiteral("0"));
        (*affichage)->setStyleSheet(QStringLiteral("color: red"));
    }
    // The earth-factor rows pass an empty name because their caption already holds it in brackets.
    if (!nom.isEmpty()) Legende(cadre, nom, x + 2700, y, 1100);
    return z;
}

QGroupBox* Panneau(QWidget* page, const QString& titre, double haut, int lignes)
{
    auto* g = new QGroupBox(titre, page);
    // Four rows give a height of 300 + 4 x 300 = 1500, so a panel placed at 300 ends at 1800, just
    // above the next one at 1900. Adding a row means moving the panels below it.
    Placer(g, 100, haut, 9560, 300 + lignes * HauteurLigne);
    return g;
}

void Montrer(ZoneNumerique* zone, double valeur) { AfficherValeur(zone, valeur); }

void Texte(QLabel* etiquette, double valeur, const QString& motif)
{
    etiquette->setText(plateforme::FormaterNombre(valeur, motif));
}

} // namespace

frmS321::frmS321() : FeuilleReglages(Parametres())
{
    setWindowTitle(QStringLiteral("S 321 - 5"));
    resize(plateforme::Pixels(10200), plateforme::Pixels(8400));
    lblTitre = new QLabel(QStringLiteral("S 321 - 5"), this);
    lblTitre->setFont(plateforme::Police("Arial", 12, true));
    lblTitre->setAlignment(Qt::AlignCenter);
    Placer(lblTitre, 3600, 100, 3000, 400);
    PlacerBoutonOK(QStringLiteral("&OK"), 8760, 7800, 1200, 420);
    // The pages are built without reading a setting: only addresses are taken here, and the boxes
    // get their values in ChargerReglages.
    ConstruirePages();
}

void frmS321::ConstruirePages()
{
    const QStringList titres{QStringLiteral("Zones"), QStringLiteral("antipom   page"),
                             QStringLiteral("tempori sations"), QStringLiteral("seuils de courant"),
                             QStringLiteral("autres paramètres")};
    const QStringList cadres{QStringLiteral("Zones"), QStringLiteral("Antipompage"), QStringLiteral("Temporisations"),
                             QStringLiteral("Seuils de courant"), QStringLiteral("Autres paramètres")};
    // The tab index i is also the index into options, the case number in CalculerOnglet and the
    // page number in Form_KeyPress. Reordering the tabs means changing all of them together.
    for (int i = 0; i < 5; ++i) bandeOnglets->Ajouter(titres[i], cadres[i], 120 + i * 1980, 7140, 1980, 540);
    bandeOnglets->PlacerCadres(120, 600, 9960, 6540);
    // The bindings below keep pointers into this global block. They stay valid when a whole block
    // of settings is assigned to it, since that replaces the values and not the object.
    auto& r = reglagesS321;
    const QString ohm = QStringLiteral("##0.00");
    const QString noms[5] = {QString(), QStringLiteral("première zone"), QStringLiteral("deuxième zone"),
                             QStringLiteral("zone amont"), QStringLiteral("zone aval")};

    // Page 0, zones.
    QWidget* p = options[0];
    QGroupBox* g = Panneau(p, QStringLiteral("impédances des boucles phase-phase"), 300, 4);
    for (int i = 1; i <= 4; ++i)
        txtz[i] = Rangee(g, 240 + (i - 1) * HauteurLigne, QStringLiteral("impédance biphasée ") + noms[i],
                         QStringLiteral("(Z%1MG)").arg(i), ohm, Unite::Ohm, ligne::domaine::Positif, &txtZ_HT[i]);
    g = Panneau(p, QStringLiteral("réactances de phase des boucles phase-terre"), 1900, 4);
    for (int i = 1; i <= 4; ++i)
        txtX[i] = Rangee(g, 240 + (i - 1) * HauteurLigne, QStringLiteral("Réactance monophasée ") + noms[i],
                         QStringLiteral("(XG%1)").arg(i), ohm, Unite::Ohm, ligne::domaine::Positif, &txtX_HT[i]);
    // Six rows of height for four boxes: the space left holds the ratio line, placed 4.4 rows
    // down.
    g = Panneau(p, QStringLiteral("résistances de boucle phase-terre"), 3500, 6);
    for (int i = 1; i <= 4; ++i)
        txtr[i] = Rangee(g, 240 + (i - 1) * HauteurLigne, QStringLiteral("Résistance monophasée ") + noms[i],
                         QStringLiteral("(RG%1)").arg(i), ohm, Unite::Ohm, ligne::domaine::Positif, &txtR_HT[i]);
    Legende(g, QStringLiteral("Rapport Résistance monophasée première zone / réactance monophasée première zone"),
            120, 240 + 4.4 * HauteurLigne, 6800);
    txtrap = Affichage(g, 7000, 240 + 4.4 * HauteurLigne);
    txtrap->setText(QStringLiteral("0"));
    txtrap->setStyleSheet(QStringLiteral("color: red"));
    for (int i = 1; i <= 4; ++i) {
        // The index is captured by value, so each box keeps its own zone after the loop ends. The
        // two flags mean that the typed value is in ohm BT and that the chain restarts at the
        // zones.
        Lier(txtz[i], [i](double v) {
            auto& s = reglagesS321;
            // Z1 is the only one of the four mho impedances held in single precision, so it alone
            // is converted.
            if (i == 1) s.Z1 = vb::CSng(v);
            else if (i == 2) s.impedanceZ2 = v;
            else if (i == 3) s.Z3 = v;
            else s.Z4 = v;
        }, true, true);
        Lier(txtX[i], [i](double v) { reglagesS321.xHT[i] = v; }, true, true);
        Lier(txtr[i], [i](double v) {
            auto& s = reglagesS321;
            (i == 1 ? s.r1HT : i == 2 ? s.r2HT : i == 3 ? s.r3HT : s.r4HT) = v;
        }, true, true);
    }

    // Page 1, power swing.
    p = options[1];
    g = Panneau(p, QStringLiteral("résistances limitant la caractéristique d'antipompage"), 300, 4);
    // y moves down one row inside each call, so the order of these statements is the order on the
    // page; it is reset to 240 for each new panel.
    double y = 240;
    // The bounds of the power-swing characteristic are signed.
    txtr1r6_bt = Rangee(g, y, QStringLiteral("Résistance extérieure aval"), QStringLiteral("(R1R6)"), ohm,
                        Unite::Ohm, ligne::domaine::Reel, &txtr1r6_ht);
    txtr1l6_bt = Rangee(g, y += HauteurLigne, QStringLiteral("Résistance extérieure amont"), QStringLiteral("(R1L6)"), ohm,
                        Unite::Ohm, ligne::domaine::Reel, &txtr1l6_ht);
    txtr1r5_bt = Rangee(g, y += HauteurLigne, QStringLiteral("Résistance intérieure aval "), QStringLiteral("(R1R5)"), ohm,
                        Unite::Ohm, ligne::domaine::Reel, &txtr1r5_ht);
    txtr1l5_bt = Rangee(g, y += HauteurLigne, QStringLiteral("Résistance intérieure amont"), QStringLiteral("(R1L5)"), ohm,
                        Unite::Ohm, ligne::domaine::Reel, &txtr1l5_ht);
    g = Panneau(p, QStringLiteral("réactances limitant la caractéristique d'antipompage"), 1900, 4);
    y = 240;
    txtx1t6_bt = Rangee(g, y, QStringLiteral("Réactance extérieure aval "), QStringLiteral("(X1T6)"), ohm,
                        Unite::Ohm, ligne::domaine::Reel, &txtx1t6_ht);
    txtx1b6_bt = Rangee(g, y += HauteurLigne, QStringLiteral("Réactance extérieure amont"), QStringLiteral("(X1B6)"), ohm,
                        Unite::Ohm, ligne::domaine::Reel, &txtx1b6_ht);
    txtx1t5_bt = Rangee(g, y += HauteurLigne, QStringLiteral("Réactance intérieure aval"), QStringLiteral("(X1T5)"), ohm,
                        Unite::Ohm, ligne::domaine::Reel, &txtx1t5_ht);
    txtx1b5_bt = Rangee(g, y += HauteurLigne, QStringLiteral("Réactance intérieure amont"), QStringLiteral("(X1B5)"), ohm,
                        Unite::Ohm, ligne::domaine::Reel, &txtx1b5_ht);
    chkPompage = new QCheckBox(QStringLiteral("protection antipompée"), p);
    Placer(chkPompage, 240, 3600, 3500, 300);
    // The clicked signal comes from the user's action and not from a checked state set by code, so
    // loading the box does not restart the proposals.
    connect(chkPompage, &QCheckBox::clicked, this, [this] { chkPompage_Click(); });
    // CalculerZones holds the same pairs of box and setting. A pair changed in one table only
    // would make a box store into one limit and show another.
    const std::pair<ZoneNumerique*, float*> pompage[] = {
        {txtr1r6_bt, &r.R1R6}, {txtr1l6_bt, &r.R1L6}, {txtr1r5_bt, &r.R1R5}, {txtr1l5_bt, &r.R1L5},
        {txtx1t6_bt, &r.X1T6}, {txtx1b6_bt, &r.X1B6}, {txtx1t5_bt, &r.X1T5}, {txtx1b5_bt, &r.X1B5}};
    for (const auto& [zone, variable] : pompage) {
        // Each handler captures its own copy of the pointer, which therefore outlives the loop
        // variable.
        float* v = variable;
        Lier(zone, [v](double x) { *v = vb::CSng(x); }, true, true);
    }

    // Page 2, delays.
    p = options[2];
    const QString ms = QStringLiteral("###0");
    // A delay is held in an Integer: beyond, no delay is meant and the page's computation would stop.
    const ligne::Limites delai = ligne::domaine::PositifOuNulJusqua(ligne::domaine::maxEntier);
    g = Panneau(p, QStringLiteral("temporisations des boucles phase-terre"), 300, 3);
    y = 240;
    txtt2m = Rangee(g, y, QStringLiteral("deuxième stade monophasé"), QStringLiteral("(Z2GD)"), ms, Unite::Duree,
                    delai, &txt2m);
    txtt3m = Rangee(g, y += HauteurLigne, QStringLiteral("stade amont monophasé"), QStringLiteral("(Z3GD)"), ms,
                    Unite::Duree, delai, &txt3m);
    txtt4m = Rangee(g, y += HauteurLigne, QStringLiteral("stade aval monophasé"), QStringLiteral("(Z4GD)"), ms,
                    Unite::Duree, delai, &txt4m);
    g = Panneau(p, QStringLiteral("temporisations des boucles phase-phase"), 1700, 3);
    y = 240;
    txtt2b = Rangee(g, y, QStringLiteral("deuxième stade biphasé"), QStringLiteral("(Z2PD)"), ms, Unite::Duree,
                    delai, &txt2b);
    txtt3b = Rangee(g, y += HauteurLigne, QStringLiteral("stade amont biphasé"), QStringLiteral("(Z3PD)"), ms,
                    Unite::Duree, delai, &txt3b);
    txtt4b = Rangee(g, y += HauteurLigne, QStringLiteral("stade aval biphasé"), QStringLiteral("(Z4PD)"), ms,
                    Unite::Duree, delai, &txt4b);
    g = Panneau(p, QStringLiteral("temporisations du système d'antipompage"), 3100, 2);
    y = 240;
    // OSBD and UBD share the delay domain of the other boxes; their relay ranges are applied
    // later, by BornerTemporisationsS321.
    txtdelta = Rangee(g, y, QStringLiteral("détection d'antipompage"), QStringLiteral("(OSBD)"), ms,
                      Unite::DemiCycles, delai,
                      &txtdelt);
    txtdviv = Rangee(g, y += HauteurLigne, QStringLiteral("déverrouillage antipompage par courant inverse"),
                     QStringLiteral("(UBD)"), ms, Unite::DemiCycles, delai, &txtdvi);
    // Delays are bound separately from the other settings because they are integers, and because a
    // value that does not fit must put the old one back in the box.
    LierTemporisation(txtt2m, r.T2m);
    LierTemporisation(txtt3m, r.T3m);
    LierTemporisation(txtt4m, r.T4m);
    LierTemporisation(txtt2b, r.T2b);
    LierTemporisation(txtt3b, r.T3b);
    LierTemporisation(txtt4b, r.T4b);
    LierTemporisation(txtdelta, r.Delta);
    LierTemporisation(txtdviv, r.Dviv);

    // Page 3, current thresholds.
    p = options[3];
    const QString a = QStringLiteral("###0.0");
    const QString zones[5] = {QString(), QStringLiteral("zone 1"), QStringLiteral("zone 2"), QStringLiteral("zone amont"),
                              QStringLiteral("zone aval")};
    g = Panneau(p, QStringLiteral("courants des boucles phase-phase"), 240, 4);
    for (int i = 1; i <= 4; ++i)
        txtiab_bt[i] = Rangee(g, 240 + (i - 1) * HauteurLigne, QStringLiteral("Iab, ou Ibc, ou Ica ") + zones[i],
                              QStringLiteral("(50PP%1)").arg(i), a, Unite::Ampere, ligne::domaine::Positif, &txtiab_ht[i]);
    g = Panneau(p, QStringLiteral("courants des boucles phase-terre"), 1740, 4);
    for (int i = 1; i <= 4; ++i)
        txtia_bt[i] = Rangee(g, 240 + (i - 1) * HauteurLigne, QStringLiteral("Ia, ou Ib, ou Ic ") + zones[i],
                             QStringLiteral("(50L%1)").arg(i), a, Unite::Ampere, ligne::domaine::Positif, &txtia_ht[i]);
    g = Panneau(p, QStringLiteral("courants résiduels"), 3240, 4);
    for (int i = 1; i <= 4; ++i)
        txtir_bt[i] = Rangee(g, 240 + (i - 1) * HauteurLigne, QStringLiteral("Ir ") + zones[i],
                             QStringLiteral("(50G%1)").arg(i), a, Unite::Ampere, ligne::domaine::Positif, &txtir_ht[i]);
    g = Panneau(p, QStringLiteral("courants des éléments directionnels"), 4740, 2);
    txtiav_bt = Rangee(g, 240, QStringLiteral("Elément directionnel aval"), QStringLiteral("(50QF)"), a,
                       Unite::Ampere, ligne::domaine::Positif,
                       &txtiav_ht);
    txtiam_bt = Rangee(g, 240 + HauteurLigne, QStringLiteral("Elément directionnel amont"), QStringLiteral("(50QR)"), a,
                       Unite::Ampere, ligne::domaine::Positif, &txtiam_ht);
    for (int i = 1; i <= 4; ++i) {
        // Thresholds are stored in A BT as typed, without the impedance ratio, and no zone depends
        // on them, so the chain restarts at the thresholds.
        Lier(txtiab_bt[i], [i](double v) { reglagesS321.Iab[i] = vb::CSng(v); }, false, false);
        Lier(txtia_bt[i], [i](double v) { reglagesS321.Ia[i] = vb::CSng(v); }, false, false);
        Lier(txtir_bt[i], [i](double v) { reglagesS321.Ir[i] = vb::CSng(v); }, false, false);
    }
    Lier(txtiav_bt, [](double v) { reglagesS321.Iav = vb::CSng(v); }, false, false);
    Lier(txtiam_bt, [](double v) { reglagesS321.Iam = vb::CSng(v); }, false, false);

    // Page 4, other settings.
    p = options[4];
    g = Panneau(p, QStringLiteral("fonction directionnelle"), 300, 3);
    txtzav_bt = Rangee(g, 240, QStringLiteral("Compensation aval"), QStringLiteral("(Z2F)"), ohm, Unite::Ohm,
                       ligne::domaine::Reel, &txtzav_ht);
    txtzam_bt = Rangee(g, 240 + HauteurLigne, QStringLiteral("Compensation amont"), QStringLiteral("(Z2R)"), ohm,
                       Unite::Ohm, ligne::domaine::Reel, &txtzam_ht);
    txta2 = Rangee(g, 240 + 2 * HauteurLigne, QStringLiteral("Rapport minimal entre courant inverse et courant direct"),
                   QStringLiteral("(A2)"), QStringLiteral("#0.00"), Unite::Aucune, ligne::domaine::PositifOuNul);
    g = Panneau(p, QStringLiteral("coefficient de terre"), 1700, 4);
    const QString ko1 = QStringLiteral("Module du ko de première zone (KO1M)"),
                  ko2 = QStringLiteral("Module du ko des autres zones (KOM)");
    // A modulus below -1/3 would give the line a zero-sequence impedance below 0; the proposal
    // copies the line's k0, which its dialog takes from -1/3.
    txtko1 = Rangee(g, 240, ko1, QString(), QStringLiteral("0.000"), Unite::Aucune, ligne::domaine::FacteurTerre);
    txtko2 = Rangee(g, 240 + HauteurLigne, ko2, QString(), QStringLiteral("0.000"), Unite::Aucune,
                    ligne::domaine::FacteurTerre);
    txtako1 = Rangee(g, 240 + 2 * HauteurLigne, QStringLiteral("Argument du ko de première zone (KO1A)"), QString(),
                     QStringLiteral("#0.000"), Unite::Degres, ligne::domaine::Angle);
    txtako2 = Rangee(g, 240 + 3 * HauteurLigne, QStringLiteral("Argument du ko des autres zones (KOA)"), QString(),
                     QStringLiteral("#0.000"), Unite::Degres, ligne::domaine::Angle);
    // The compensations are impedances, so they are multiplied by the ratio, but they are bounded
    // and shown with the thresholds: hence true followed by false.
    Lier(txtzav_bt, [](double v) { reglagesS321.Zav = vb::CSng(v); }, true, false);
    Lier(txtzam_bt, [](double v) { reglagesS321.Zam = vb::CSng(v); }, true, false);
    Lier(txta2, [](double v) { reglagesS321.A2 = vb::CSng(v); }, false, false);
    Lier(txtko1, [](double v) { reglagesS321.ko1 = v; }, false, false);
    Lier(txtko2, [](double v) { reglagesS321.ko2 = v; }, false, false);
    Lier(txtako1, [](double v) { reglagesS321.Ako1 = vb::CSng(v); }, false, false);
    Lier(txtako2, [](double v) { reglagesS321.Ako2 = vb::CSng(v); }, false, false);
}

void frmS321::Lier(ZoneNumerique* zone, std::function<void(double)> stocker, bool ohm, bool zones)
{
    // Every reach, threshold and factor is brought within its range and shown again so.
    saisie::DefinirBornage(zone, saisie::RameneParLaFeuille());
    connect(zone, &ZoneNumerique::perteFocus, this, [this, zone, stocker, ohm, zones] {
        // A value the setting cannot hold leaves the setting as it was; the step shows it again.
        plateforme::Essayer([&] {
            // The order protects the setting: if the conversion fails, stocker is not reached.
            // With a ratio of 4, a typed 12.5 is stored as 50 ohm HT.
            double v = LireNombre(zone);
            if (ohm) v = vb::Verifier(v * rapportImpedance);
            stocker(v);
        });
        // Outside the trap, so that the step also runs after a failed entry. While reglerTout is
        // nonzero, the step's proposals replace a value just typed for the settings they cover.
        if (zones) CalculerZones();
        else CalculerSeuilsEtTemporisations();
    });
}

namespace {

// A delay box back into its setting; a value out of the setting's range puts the setting's value
// back in the box, so that no later computation stops on it.
void LireTemporisation(ZoneNumerique* zone, int16_t& temporisation)
{
    const double v = LireNombre(zone);
    // The range is tested on the rounded value, before the conversion: 32767.4 is accepted as
    // 32767, while 32767.5 rounds to 32768 and is refused. Values that are not finite are refused
    // as well.
    if (std::isfinite(v) && std::round(v) >= std::numeric_limits<int16_t>::min() &&
        std::round(v) <= std::numeric_limits<int16_t>::max())
        temporisation = vb::CInt(v);
    else
        AfficherValeur(zone, temporisation);
}

} // namespace

void frmS321::LierTemporisation(ZoneNumerique* zone, int16_t& temporisation)
{
    // The pointer is copied into the handler, so the setting passed in must outlive the form's
    // connections. The callers pass members of the global block.
    int16_t* t = &temporisation;
    saisie::DefinirBornage(zone, saisie::RameneParLaFeuille());
    connect(zone, &ZoneNumerique::perteFocus, this, [this, zone, t] {
        // Stores this box at once; the step that follows reads all eight delay boxes again.
        plateforme::Essayer([&] { LireTemporisation(zone, *t); });
        CalculerSeuilsEtTemporisations();
    });
}

// ---- life cycle and pages ----

void frmS321::ChargerReglages()
{
    // The delay boxes must be filled before the chain runs, because CalculerSeuilsEtTemporisations
    // reads them back into the settings; a box left unfilled would overwrite its stored delay. The
    // chain is therefore started last.
    Pieger(58, [&] {
        auto& r = reglagesS321;
        // The delay boxes are the delays' master copy: they start from the settings.
        Montrer(txtt2m, r.T2m);
        Montrer(txtt3m, r.T3m);
        Montrer(txtt4m, r.T4m);
        Montrer(txtt2b, r.T2b);
        Montrer(txtt3b, r.T3b);
        Montrer(txtt4b, r.T4b);
        Montrer(txtdelta, r.Delta);
        Montrer(txtdviv, r.Dviv);
        if (reglerTout != 0) {
            // The starting thresholds follow the rated secondary current: for 5 A the loop and
            // residual thresholds are 1 A and the directional ones 2.5 A; for 1 A they are 0.2 A
            // and 0.5 A.
            const float in = courantSecondaireTC;
            for (int i = 1; i <= 4; ++i) r.Ir[i] = r.Iab[i] = r.Ia[i] = vb::CSng(0.2 * in);
            r.Iav = r.Iam = vb::CSng(0.5 * in);
            r.A2 = 0.1f;
            // Set before the proposals run, since ProposerReglagesS321 computes power-swing limits
            // only when the option is -1.
            r.protectionAntipompee = -1;
        }
        // The box follows the setting without re-proposing everything.
        ChargerCase(chkPompage, r.protectionAntipompee == -1);
        CalculerReglagesInitiaux();
    });
}

void frmS321::CalculerOnglet(int16_t onglet)
{
    Pieger(50, [&] {
        // Page 0 restarts the chain at the zones and page 1 at the thresholds. Pages 2 and 3 only
        // renew the checks, and page 4 computes nothing. The steps called here also trap errors
        // under their own numbers.
        switch (onglet) {
        case 0: CalculerZones(); break;
        case 1: CalculerSeuilsEtTemporisations(); break;
        case 2:
        case 3: DiagnostiquerReglages(); break;
        default: break;
        }
    });
}

void frmS321::CalculerReglagesInitiaux()
{
    // Stays false if the proposal throws, so a trapped failure ends the chain here just as a link
    // type without proposal does.
    bool suivre = false;
    Pieger(51, [&] {
        // With reglerTout at 0 the stored settings are kept, and the chain goes on only to bound,
        // show and check them.
        if (reglerTout == 0) {
            suivre = true;
            return;
        }
        suivre = ProposerReglagesS321(resistanceProposee);
    });
    // Called after the trap has closed, so an error in the zones is reported under 52 and not
    // under 51.
    if (suivre) CalculerZones();
}

void frmS321::CalculerZones()
{
    auto& r = reglagesS321;
    const bool reussi = Pieger(52, [&] {
        // Zones 1 and 2 and the phase-earth zones are proposed here. Z3, Z4 and the power-swing
        // limits are left alone, because ProposerReglagesS321 has already set them from the load
        // area.
        if (reglerTout != 0) ProposerZonesS321(resistanceProposee);
        // Bounding comes before the display, so that the boxes show values the relay can take.
        BornerZonesS321();
        const double k = rapportImpedance;
        // The settings are what the boxes show (BT) times the ratio, as typed ones are stored.
        AfficherReglagePrimaire(txtz[1], r.Z1, k);
        AfficherReglagePrimaire(txtz[2], r.impedanceZ2, k);
        AfficherReglagePrimaire(txtz[3], r.Z3, k);
        AfficherReglagePrimaire(txtz[4], r.Z4, k);
        for (int i = 1; i <= 4; ++i) AfficherReglagePrimaire(txtX[i], r.xHT[i], k);
        // Pointers, because showing a box also brings its setting to the value shown; index 0 is
        // unused, as in the settings arrays.
        double* resistances[5] = {nullptr, &r.r1HT, &r.r2HT, &r.r3HT, &r.r4HT};
        for (int i = 1; i <= 4; ++i) AfficherReglagePrimaire(txtr[i], *resistances[i], k);
        // Copied only after the boxes are shown, so that the HT labels give the settings as they
        // now stand.
        const double rs[5] = {0, r.r1HT, r.r2HT, r.r3HT, r.r4HT};
        // The bounding has held XG1 at 0.05 ohm BT or more before it is used as divisor. An RG1 of
        // 30 with an XG1 of 12 shows 2.5.
        Texte(txtrap, vb::Verifier(vb::Diviser(r.r1HT, r.xHT[1])), QStringLiteral("#0.0#"));
        const std::pair<ZoneNumerique*, float*> pompage[] = {
            {txtr1r6_bt, &r.R1R6}, {txtr1l6_bt, &r.R1L6}, {txtr1r5_bt, &r.R1R5}, {txtr1l5_bt, &r.R1L5},
            {txtx1t6_bt, &r.X1T6}, {txtx1b6_bt, &r.X1B6}, {txtx1t5_bt, &r.X1T5}, {txtx1b5_bt, &r.X1B5}};
        for (const auto& [zone, v] : pompage) AfficherReglagePrimaire(zone, *v, k);
        const QString motif = QStringLiteral("#0.0#");
        Texte(txtZ_HT[1], r.Z1, motif);
        Texte(txtZ_HT[2], r.impedanceZ2, motif);
        Texte(txtZ_HT[3], r.Z3, motif);
        Texte(txtZ_HT[4], r.Z4, motif);
        for (int i = 1; i <= 4; ++i) Texte(txtX_HT[i], r.xHT[i], motif);
        for (int i = 1; i <= 4; ++i) Texte(txtR_HT[i], rs[i], motif);
        const QString motifPompage = QStringLiteral("##0.0#");
        Texte(txtr1r6_ht, r.R1R6, motifPompage);
        Texte(txtr1r5_ht, r.R1R5, motifPompage);
        Texte(txtr1l6_ht, r.R1L6, motifPompage);
        Texte(txtr1l5_ht, r.R1L5, motifPompage);
        Texte(txtx1t6_ht, r.X1T6, motifPompage);
        Texte(txtx1t5_ht, r.X1T5, motifPompage);
        Texte(txtx1b6_ht, r.X1B6, motifPompage);
        Texte(txtx1b5_ht, r.X1B5, motifPompage);
    });
    // After a failure the thresholds and the checks are not run, so they do not work on
    // half-treated zones.
    if (reussi) CalculerSeuilsEtTemporisations();
}

void frmS321::CalculerSeuilsEtTemporisations()
{
    auto& r = reglagesS321;
    const bool reussi = Pieger(53, [&] {
        if (reglerTout != 0) {
            ProposerSeuilsS321();
            // The box must take the proposed delay now, because the boxes are read back further
            // down; otherwise the old figure in the box would overwrite the proposal.
            Montrer(txtdelta, r.Delta);
        }
        BornerSeuilsS321();
        const double k = rapportImpedance;
        AfficherReglagePrimaire(txtzav_bt, r.Zav, k);
        AfficherReglagePrimaire(txtzam_bt, r.Zam, k);
        Texte(txtzav_ht, r.Zav, QStringLiteral("#0.0#"));
        Texte(txtzam_ht, r.Zam, QStringLiteral("#0.0#"));
        AfficherReglage(txtko1, r.ko1);
        AfficherReglage(txtko2, r.ko2);
        AfficherReglage(txtako1, r.Ako1);
        AfficherReglage(txtako2, r.Ako2);
        for (int i = 1; i <= 4; ++i) AfficherReglage(txtir_bt[i], r.Ir[i]);
        for (int i = 1; i <= 4; ++i) AfficherReglage(txtiab_bt[i], r.Iab[i]);
        for (int i = 1; i <= 4; ++i) AfficherReglage(txtia_bt[i], r.Ia[i]);
        AfficherReglage(txtiav_bt, r.Iav);
        AfficherReglage(txtiam_bt, r.Iam);
        AfficherReglage(txta2, r.A2);

        // The ratio converts secondary amperes for the HT labels only: with 1000 / 5 = 200, a
        // threshold of 1 A BT shows as 200 A HT. The settings themselves stay in A BT.
        const double rapportTC = vb::Diviser(courantPrimaireTC, courantSecondaireTC);
        const QString motifA = QStringLiteral("###0");
        for (int i = 1; i <= 4; ++i) {
            Texte(txtir_ht[i], vb::Verifier(r.Ir[i] * rapportTC), motifA);
            Texte(txtiab_ht[i], vb::Verifier(r.Iab[i] * rapportTC), motifA);
            Texte(txtia_ht[i], vb::Verifier(r.Ia[i] * rapportTC), motifA);
        }
        Texte(txtiav_ht, vb::Verifier(r.Iav * rapportTC), motifA);
        Texte(txtiam_ht, vb::Verifier(r.Iam * rapportTC), motifA);

        // The order matters: the first six delays have no relay range and are shown right after
        // reading, while the last two are shown only once bounded. A new unbounded delay belongs
        // before txtdelta, with the loop limit below raised.
        const std::pair<ZoneNumerique*, int16_t*> delais[] = {{txtt2m, &r.T2m}, {txtt3m, &r.T3m}, {txtt4m, &r.T4m},
                                                              {txtt2b, &r.T2b}, {txtt3b, &r.T3b}, {txtt4b, &r.T4b},
                                                              {txtdelta, &r.Delta}, {txtdviv, &r.Dviv}};
        for (const auto& [zone, t] : delais) LireTemporisation(zone, *t);
        for (int i = 0; i < 6; ++i) Montrer(delais[i].first, *delais[i].second);
        // Must follow the reading of the boxes, which would otherwise bring back an unbounded
        // value. A typed OSBD of 5 ms becomes 10, and the box then shows 10.
        BornerTemporisationsS321();
        Montrer(txtdelta, r.Delta);
        Montrer(txtdviv, r.Dviv);

        const std::pair<QLabel*, int16_t> cycles[] = {{txt2m, r.T2m}, {txt3m, r.T3m}, {txt4m, r.T4m},
                                                      {txt2b, r.T2b}, {txt3b, r.T3b}, {txt4b, r.T4b}};
        // Whole cycles of 20 ms, rounded down: 350 ms is 17.5 cycles and shows 17.
        for (const auto& [etiquette, t] : cycles) Texte(etiquette, vb::Int(t / 20.0), QStringLiteral("###0"));
        Texte(txtdelt, DemiCyclesS321(r.Delta), QStringLiteral("###0.0"));
        Texte(txtdvi, DemiCyclesS321(r.Dviv), QStringLiteral("###0.0"));
        // The note is empty for a multiple of 10 ms, which also clears the tooltip left by an
        // earlier value. The proposed 15 ms does get a note, as it counts for half a cycle.
        txtdelt->setToolTip(NoteDemiCyclesS321(r.Delta));
        txtdvi->setToolTip(NoteDemiCyclesS321(r.Dviv));
    });
    if (reussi) DiagnostiquerReglages();
}

// Has its own trap because it is reached both at the end of the chain and directly from pages 2
// and 3.
void frmS321::DiagnostiquerReglages() { Pieger(54, [] { DiagnostiquerS321(); }); }

void frmS321::Form_KeyPress(int& codeAscii)
{
    // Only the keys that reach the form: a letter typed in a box stays the box's.
    if (qobject_cast<ZoneNumerique*>(QApplication::focusWidget())) return;
    const int touche = codeAscii;
    Pieger(56, [&] {
        int16_t page = -1;
        // These are the codes of capital letters. Page 4 has no key, and another key returns
        // before anything is computed or changed.
        switch (touche) {
        case 90: page = 0; break; // Z
        case 68: page = 1; break; // D
        case 84: page = 2; break; // T
        case 80: page = 3; break; // P
        default: return;
        }
        // The page being left is computed before the change, so that its results are up to date
        // when the new page appears.
        CalculerPages(ongletCourant);
        ChangerOnglet(page);
    });
}

// ---- OK and the power-swing option ----

void frmS321::RecadrerVue()
{
    // The upstream zone on the left, the downstream zone on the right, a square view with no cap.
    const auto& r = reglagesS321;
    // With Z3 = 50 and Z4 = 150, a is 60, b is 180 and c is 120: the view starts at -60, is 240
    // wide, and runs from 120 down to -120.
    const double a = 1.2 * r.Z3, b = 1.2 * r.Z4, c = (a + b) / 2;
    // When the reaches give no finite, positive size, the view is left as it was.
    if (std::isfinite(c) && c > 0) DefinirVue(-a, c, a + b, -2 * c);
}

void frmS321::chkPompage_Click()
{
    // Stored before the chain starts, since the proposals read it. Clearing the option leaves the
    // power-swing limits at their last values; they are only no longer proposed or drawn.
    reglagesS321.protectionAntipompee = chkPompage->isChecked() ? -1 : 0;
    // Forces a full new proposal, so typed zone reaches, compensations and earth factors are
    // replaced. The current thresholds are kept, as only ChargerReglages gives them starting
    // values.
    reglerTout = -1;
    CalculerReglagesInitiaux();
}
