/*
 * Builds and runs the dialog where a line's one to three sections get their length, direct
 * impedance and zero-sequence impedance. Loading sorts the line record by end and fills the boxes.
 * Leaving a box recomputes the other forms of the same impedance from the boxes themselves, and a
 * value that gives a forbidden result is undone. The line record takes the values on OK alone,
 * after every box has passed its checks, and cancelling puts back the sections saved at load.
 * Sections, pages and arrays count from 1, and ongletCourant names the page in front.
 */
#include "line/frmreseauvaleurs.h"
#include "data/etat.h"
#include "etude/etat_demarre.h"
#include "line/calcul.h"
#include "line/ordreextremites.h"
#include "etude/etat_ligne.h"
#include "plateforme/ecran.h"
#include "plateforme/erreurs.h"
#include "etude/etat.h"
#include "dialogues/routines.h"
#include <algorithm>
#include <QApplication>
#include <QHash>
#include <cmath>
#include <vector>

using namespace ligne;
using plateforme::Essayer;
using plateforme::Pieger;
using plateforme::Placer;
using plateforme::ZoneNumerique;
using vb::Diviser;

namespace {

double Sinus(double degres) { return std::sin(DegresEnRadians(degres)); }
double Cosinus(double degres) { return std::cos(DegresEnRadians(degres)); }
// Gives an angle between -90° and 90° only, where ArgumentDegres covers all four quadrants.
double ArcTangenteDegres(double x) { return RadiansEnDegres(vb::Atn(x)); }

// Argument of R + jX in degrees, in its own quadrant (-5 + j0 lies at 180°). A zero impedance has
// none: the division it would take is the error.
double ArgumentDegres(double r, double x)
{
    if (r == 0 && x == 0) return Diviser(x, r);
    // The reactance comes first: R = 3, X = 4 gives 53.13°.
    return RadiansEnDegres(std::atan2(x, r));
}

// Argument of k0 from the two impedance angles and the k0 modulus, in degrees.
double ArgumentK0(double phi0, double phi1, double k)
{
    // From k0 = (Z0 - Z1) / (3 Z1), the ratio Z0/Z1 has modulus 3k + 1 and angle phi0 - phi1, and
    // k0 has the angle of that ratio less 1. With k = 2/3, phi0 = 75° and phi1 = 80°: sin(-5°) =
    // -0.0872 over 0.9962 - 0.3333 = 0.6629 gives about -7.5°. Both divisions go through Diviser,
    // as the divisor is zero at k = -1/3, and again at k = 0 with equal angles.
    const double denominateur = Cosinus(phi0 - phi1) - Diviser(1, 3 * k + 1);
    return ArcTangenteDegres(Diviser(Sinus(phi0 - phi1), denominateur));
}

} // namespace

frmreseauvaleurs::frmreseauvaleurs()
{
    setFont(plateforme::Police("MS Sans Serif", 8.25));
    Placer(this, 0, 0, 7575, 6060);
    setFixedSize(size());

    const QString indication = QString::fromUtf8("renseigne une seule ligne après l'avoir activée par le bouton ");
    // Slot 0 of the arrays is left unfilled, which is why searches in them start at begin() + 1.
    for (int i = 1; i <= 3; ++i) {
        // The tabs start at 120, 2580 and 5040: a step of 2460 for a width of 2430 leaves a gap of
        // 30.
        onglets[i] = CreerOnglet(this, QString(), 120 + (i - 1) * 2460, 120, 2430, 375);
        // The page is looked up when the function is called, since ongletCourant changes with each
        // tab shown.
        SurClicOnglet(onglets[i], this, [this, i] { Onglet_Click(i); }, [this, i] { TitreOnglet_Click(i); },
                      [this]() -> QWidget* { return fraoptions[ongletCourant]; });
        // The three pages lie at the same place, so the one raised last hides the others, and its
        // filled background keeps them from showing through.
        QGroupBox* page = fraoptions[i] = CreerCadre(this, QString(), 120, 495, 7335, 4740);
        page->setAutoFillBackground(true);
        CreerEtiquette(page, "Longueur de la ligne", 240, 360, 2000, 285);
        txtlongueur[i] = CreerZone(page, i == 3 ? "##0.00" : "##0.000", 2280, 360, 1100);
        CreerEtiquette(page, "km", 3440, 360, 400, 285);
        CreerEtiquette(page, "Valeurs HT totales", 4320, 360, 2400, 285);

        // Each row's label acts as the caption of the option beside it.
        auto ligneSaisie = [&](QWidget* panneau, int rang, const QString& texte, ZoneNumerique*& zone,
                               const QString& motif, double y, const QString& unite) {
            auto* e = new plateforme::EtiquetteCliquable(texte, panneau);
            Placer(e, 420, y, 1620, 285);
            // The rank is the label's place in the options table below. Both must change together
            // if a row is added or moved.
            etiquettes[i][rang] = e;
            zone = CreerZone(panneau, motif, 2040, y, 1000);
            CreerSymbole(panneau, unite, 3090, y);
        };
        QGroupBox* direct = CreerCadre(page, QString::fromUtf8("Impédance directe"), 120, 780, 3480, 3000);
        CreerEtiquette(direct, indication, 120, 240, 3240, 480);
        chkcart[i] = CreerOption(direct, QString(), 120, 900, 255);
        ligneSaisie(direct, 0, QString::fromUtf8("Résistance"), txtrl[i], i == 3 ? "#0.000" : "##0.000", 900, "W");
        ligneSaisie(direct, 1, QString::fromUtf8("Réactance"), txtxl[i], "##0.000", 1260, "W");
        chkpol[i] = CreerOption(direct, QString(), 120, 1800, 255);
        ligneSaisie(direct, 2, QString::fromUtf8("Module impédance"), txtzl[i], "##0.000", 1800, "W");
        ligneSaisie(direct, 3, QString::fromUtf8("Argument impédance"), txtphi[i], "#0.000", 2160,
                    QString(QChar(0xB0)));

        QGroupBox* homopolaire = CreerCadre(page, QString::fromUtf8("Impédance homopolaire"), 3720, 780, 3480, 3840);
        CreerEtiquette(homopolaire, indication, 120, 240, 3240, 480);
        chkhcart[i] = CreerOption(homopolaire, QString(), 120, 900, 255);
        ligneSaisie(homopolaire, 4, QString::fromUtf8("Résistance"), txtro[i], "##0.000", 900, "W");
        ligneSaisie(homopolaire, 5, QString::fromUtf8("Réactance"), txtxo[i], "##0.000", 1260, "W");
        chkhpol[i] = CreerOption(homopolaire, QString(), 120, 1800, 255);
        ligneSaisie(homopolaire, 6, QString::fromUtf8("Module Impédance"), txtzo[i], "##0.000", 1800, "W");
        ligneSaisie(homopolaire, 7, QString::fromUtf8("Argument impédance"), txtphio[i], "#0.000", 2160,
                    QString(QChar(0xB0)));
        chkko[i] = CreerOption(homopolaire, QString(), 120, 2700, 255);
        ligneSaisie(homopolaire, 8, "module de k0", txtkto[i], "0.000", 2700, QString());
        ligneSaisie(homopolaire, 9, "argument de k0", txtkao[i], "#0.000", 3060, QString(QChar(0xB0)));
        // kom belongs to the whole line, not to a section, so its box exists once, on the first
        // page.
        if (i == 1) {
            Label2 = CreerEtiquette(homopolaire, "kom", 420, 3480, 1600, 285);
            txtkom = CreerZone(homopolaire, "0.000", 2040, 3480, 1000);
        }

        // Each form has two boxes, so each option appears twice in a row: ranks 0 and 1 lead to R
        // and X, ranks 8 and 9 to the k0 modulus and argument.
        const std::array<QRadioButton*, 10> options = {chkcart[i], chkcart[i], chkpol[i], chkpol[i],
                                                       chkhcart[i], chkhcart[i], chkhpol[i], chkhpol[i],
                                                       chkko[i], chkko[i]};
        for (int r = 0; r < 10; ++r) {
            QRadioButton* o = options[r];
            connect(etiquettes[i][r], &plateforme::EtiquetteCliquable::clic, this, [o] {
                if (o->isEnabled()) o->setChecked(true);
            });
        }
        // toggled is also emitted by the option being switched off. Without the test on coche, the
        // form just left would write its mode too.
        auto surSelection = [this](QRadioButton* b, auto gestion) {
            connect(b, &QAbstractButton::toggled, this, [gestion](bool coche) {
                if (coche) gestion();
            });
        };
        surSelection(chkcart[i], [this, i] { chkcart_Click(i); });
        surSelection(chkpol[i], [this, i] { chkpol_Click(i); });
        surSelection(chkhcart[i], [this, i] { chkhcart_Click(i); });
        surSelection(chkhpol[i], [this, i] { chkhpol_Click(i); });
        surSelection(chkko[i], [this, i] { chkko_Click(i); });
        // The handlers run when the focus leaves, not at each key, so that a half-typed number is
        // never converted.
        auto surSortie = [this](ZoneNumerique* z, auto gestion) {
            connect(z, &ZoneNumerique::perteFocus, this, gestion);
        };
        surSortie(txtrl[i], [this, i] { txtrl_LostFocus(i); });
        surSortie(txtxl[i], [this, i] { txtxl_LostFocus(i); });
        surSortie(txtzl[i], [this, i] { txtzl_LostFocus(i); });
        surSortie(txtphi[i], [this, i] { txtphi_LostFocus(i); });
        surSortie(txtro[i], [this, i] { txtro_LostFocus(i); });
        surSortie(txtxo[i], [this, i] { txtxo_LostFocus(i); });
        surSortie(txtzo[i], [this, i] { txtzo_LostFocus(i); });
        surSortie(txtphio[i], [this, i] { txtphio_LostFocus(i); });
        surSortie(txtkto[i], [this, i] { txtkto_LostFocus(i); });
        surSortie(txtkao[i], [this, i] { txtkao_LostFocus(i); });
        // The length feeds no other box, so it is checked against its limits without a conversion.
        surSortie(txtlongueur[i], [this, i] { AccepterSaisie(txtlongueur[i]); });

        // Tab goes from box to box in the order of the engineer's sheet: the length, the direct
        // impedance, the zero-sequence impedance; the options that choose the forms come after.
        std::vector<QWidget*> ordre = {txtlongueur[i], txtrl[i], txtxl[i], txtzl[i], txtphi[i], txtro[i],
                                       txtxo[i], txtzo[i], txtphio[i], txtkto[i], txtkao[i]};
        if (i == 1) ordre.push_back(txtkom);
        ordre.insert(ordre.end(), {chkcart[i], chkpol[i], chkhcart[i], chkhpol[i], chkko[i]});
        for (size_t k = 1; k < ordre.size(); ++k) setTabOrder(ordre[k - 1], ordre[k]);
    }

    Command1 = CreerBouton(this, "&OK", 4320, 5460, 1455, 435);
    Command2 = CreerBouton(this, "&Annuler", 6000, 5460, 1455, 435);
    plateforme::DefinirAnnulation(Command2);
    // Connected once, outside the loop, after the first pass has created the box.
    connect(txtkom, &ZoneNumerique::perteFocus, this, [this] { AccepterSaisie(txtkom); });
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void frmreseauvaleurs::Form_Load()
{
    Pieger(72, [&] {
        CentrerFeuille(this);
        setWindowTitle(QStringLiteral("MORVELINE") + " [" + nomPoste + "]");
        // Saved before AfficherValeurs, which sorts the sections. Taken later, the copy would hold
        // the sorted order and a cancel could not bring back the one found.
        tronconsAuChargement = SauverTroncons();
        AfficherValeurs();
        // A three-ended line names each tab after its end. Type 2 gives the same substation and
        // feeder followed by (1) and (2), other types title the first tab alone, and the remaining
        // titles are empty.
        for (int i = 1; i <= 3; ++i) {
            QString titre;
            if (typeLigne == 3) titre = NomExtremite(static_cast<int16_t>(i)) + " - Piquage";
            else if (i == 1) titre = nomPoste + " - " + nomDepart + (typeLigne == 2 ? " (1)" : "");
            else if (i == 2 && typeLigne == 2) titre = nomPoste + " - " + nomDepart + " (2)";
            // Must come before the domains are stated below, since NomZone puts the tab's title in
            // the name when there are several sections.
            onglets[i].titre->setText(titre);
        }
        onglets[2].image->setVisible(nbTroncons > 1);
        onglets[3].image->setVisible(nbTroncons > 2);
        // Each box states its domain under the name its refusals give (the section's tab in it).
        for (ZoneNumerique* z : findChildren<ZoneNumerique*>()) DefinirDomaine(z, NomZone(z), LimitesZone(z));
        // Going down from 3 visits each section in use, sets its input forms, and ends with page 1
        // in front. With a single section the three calls all fall back to page 1.
        AfficherOnglet(3);
        AfficherOnglet(2);
        AfficherOnglet(1);
        // Done after the tabs, whose display chooses a zero-sequence form of its own: the dialog
        // opens on R0 and X0 in each section.
        for (int i = 1; i <= 3; ++i) Selectionner(chkhcart[i]);
    });
}

void frmreseauvaleurs::AfficherValeurs()
{
    // Filling skips what cannot be shown and goes on.
    Essayer([&] { TrierTronconsParExtremite(); });
    // Counted after the sort and before the loop. The tabs, the names and the storing all rely on
    // this count.
    nbTroncons = NombreTroncons();
    AfficherValeur(txtkom, kom);
    for (int i = 1; i <= nbTroncons; ++i) {
        AfficherValeur(txtlongueur[i], Longueur[i]);
        AfficherValeur(txtxl[i], XL[i]);
        AfficherValeur(txtrl[i], RL[i]);
        AfficherValeur(txtzl[i], ZL[i]);
        // PHI is stored in radians and shown in degrees, 1.0472 as 60, while phio and ako are
        // shown as stored. EnregistrerValeurs makes the opposite conversion for this box alone.
        AfficherValeur(txtphi[i], RadiansEnDegres(PHI[i]));
        AfficherValeur(txtro[i], Ro[i]);
        AfficherValeur(txtxo[i], Xo[i]);
        AfficherValeur(txtphio[i], phio[i]);
        AfficherValeur(txtkto[i], ko[i]);
        AfficherValeur(txtkao[i], ako[i]);
        AfficherValeur(txtzo[i], zo[i]);
    }
    // A hidden kom box still holds its value, and EnregistrerValeurs reads and stores it whatever
    // the line type.
    const bool double_ = typeLigne == 1 || typeLigne == 2;
    txtkom->setVisible(double_);
    Label2->setVisible(double_);
}

void frmreseauvaleurs::AfficherOnglet(int16_t onglet)
{
    Pieger(77, [&] {
        // A page beyond the last section falls back to the last one: 3 becomes 2 on a line of two
        // sections. Below 1, which includes a line with no section, error 9 is raised for Pieger.
        int16_t k = onglet;
        if (k > nbTroncons) k = nbTroncons;
        if (k < 1) vb::Lever(9);
        if (ongletCourant == 0) ongletCourant = 1;
        // The page shown takes over the input forms of the page being left, so ongletCourant may
        // only be changed at the end.
        modeSaisieDirecte[k] = modeSaisieDirecte[ongletCourant];
        // An R0 of zero sends the section back to the R0, X0 form, whatever form the previous page
        // used.
        if (LireNombre(txtro[k]) != 0) modeSaisieHomopolaire[k] = modeSaisieHomopolaire[ongletCourant];
        else modeSaisieHomopolaire[k] = 1;
        fraoptions[k]->setTitle(onglets[k].titre->text());
        fraoptions[k]->raise();
        fraoptions[k]->setEnabled(true);
        Selectionner(modeSaisieDirecte[k] == 0 ? chkcart[k] : chkpol[k]);
        const int16_t h = modeSaisieHomopolaire[k];
        Selectionner(h == 0 ? chkko[k] : h == 1 ? chkhcart[k] : chkhpol[k]);
        MontrerOnglet(onglets[k], true);
        // The pages behind, the sections a shorter line does not have included, are out of reach of
        // Tab as of the mouse.
        for (int i = 1; i <= 3; ++i)
            if (i != k) fraoptions[i]->setEnabled(false);
        // The test matters when the current tab is shown again: without it, that tab would be
        // marked as left just after being marked as in front.
        if (ongletCourant != k) MontrerOnglet(onglets[ongletCourant], false);
        ongletCourant = k;
    });
}

// Opens only the two boxes of the chosen form in each impedance; the closed ones hold results of
// the conversions. Direct modes are 0 for R, X and 1 for modulus, angle. Zero-sequence modes are 0
// for k0, 1 for R0, X0 and 2 for modulus, angle.
void frmreseauvaleurs::ActiverSaisie(int16_t section)
{
    Pieger(71, [&] {
        if (section < 1 || section > 3) vb::Lever(9);
        const int16_t d = modeSaisieDirecte[section], h = modeSaisieHomopolaire[section];
        txtrl[section]->setEnabled(d == 0);
        txtxl[section]->setEnabled(d == 0);
        txtzl[section]->setEnabled(d == 1);
        txtphi[section]->setEnabled(d == 1);
        txtkto[section]->setEnabled(h == 0);
        txtkao[section]->setEnabled(h == 0);
        txtro[section]->setEnabled(h == 1);
        txtxo[section]->setEnabled(h == 1);
        txtzo[section]->setEnabled(h == 2);
        txtphio[section]->setEnabled(h == 2);
    });
}

// Works from the zero-sequence form whose option is checked, not from the box just left. A change
// of R in k0 form therefore keeps k0 and moves Z0, while in R0, X0 form it keeps Z0 and moves k0.
// Boxes are written one after the other, so a failure can leave some already changed;
// AccepterSaisie holds the texts to put back.
bool frmreseauvaleurs::ConvertirImpedances(int16_t section)
{
    // A step the values do not allow is the box's refusal, said in words by its exit.
    return plateforme::Essayer([&] {
        const int i = section;
        if (i < 1 || i > 3) vb::Lever(9);
        auto z1 = [&] { return LireNombre(txtzl[i]); };
        auto phi1 = [&] { return LireNombre(txtphi[i]); };
        if (chkko[i]->isChecked()) {
            // Z0 = (3k + 1) Z1: k = 0.5 with Z1 = 10 gives 25.
            const double k = LireNombre(txtkto[i]);
            // Shown only: the line record takes it on "&OK", so that a cancel leaves it as it was.
            AfficherValeur(txtzo[i], (3 * k + 1) * z1());
            // A Z0 below 0 is refused for the box that gave it: no angle is sought from it.
            if (LireNombre(txtzo[i]) < 0) return;
            const double a = LireNombre(txtkao[i]);
            double phi0 = phi1();
            // Inverse of ArgumentK0, from sin(a - d) = sin(a) / (1 + 3k) where d is phi0 - phi1.
            // With k = 2/3 and a = -7.5°, the arcsine is about -2.5°, so phi0 lies 5° below phi1.
            // An argument of 0 leaves phi0 equal to phi1 and needs no division.
            if (a != 0) phi0 = phi1() + a - RadiansEnDegres(ArcSinus(Diviser(Sinus(a), 1 + 3 * k)));
            AfficherValeur(txtphio[i], phi0);
            // Read back from the boxes so that R0 and X0 agree with the modulus and angle on show.
            const double z0 = LireNombre(txtzo[i]), p0 = LireNombre(txtphio[i]);
            AfficherValeur(txtxo[i], z0 * Sinus(p0));
            AfficherValeur(txtro[i], z0 * Cosinus(p0));
        } else if (chkhcart[i]->isChecked()) {
            AfficherValeur(txtzo[i], vb::Racine(Carre(LireNombre(txtxo[i])) + Carre(LireNombre(txtro[i]))));
            // With R0 and X0 both zero there is no angle to compute, and the box keeps the one it
            // had.
            const double r0 = LireNombre(txtro[i]), x0 = LireNombre(txtxo[i]);
            if (r0 != 0 || x0 != 0) AfficherValeur(txtphio[i], ArgumentDegres(r0, x0));
            // Z0 = 30 with Z1 = 10 gives 20 / 30 = 0.667. A zero Z1 skips the step and the
            // previous k0 stays.
            if (z1() != 0) AfficherValeur(txtkto[i], (LireNombre(txtzo[i]) - z1()) / (3 * z1()));
            // Comes last, as it reads the angle and the k0 modulus written just above.
            AfficherValeur(txtkao[i], ArgumentK0(LireNombre(txtphio[i]), phi1(), LireNombre(txtkto[i])));
        } else if (chkhpol[i]->isChecked()) {
            // Here a zero Z1 is left to Diviser, where the R0, X0 form skips the step.
            AfficherValeur(txtkto[i], Diviser(LireNombre(txtzo[i]) - z1(), 3 * z1()));
            AfficherValeur(txtkao[i], ArgumentK0(LireNombre(txtphio[i]), phi1(), LireNombre(txtkto[i])));
            const double z0 = LireNombre(txtzo[i]), p0 = LireNombre(txtphio[i]);
            AfficherValeur(txtro[i], z0 * Cosinus(p0));
            AfficherValeur(txtxo[i], z0 * Sinus(p0));
        }
    });
}

QString frmreseauvaleurs::NomZone(ZoneNumerique* zone) const
{
    if (zone == txtkom) return QStringLiteral("kom");
    const std::pair<const Zones*, const char*> noms[] = {
        {&txtlongueur, "Longueur de la ligne"},
        {&txtrl, "Résistance directe"},
        {&txtxl, "Réactance directe"},
        {&txtzl, "Module impédance directe"},
        {&txtphi, "Argument impédance directe"},
        {&txtro, "Résistance homopolaire"},
        {&txtxo, "Réactance homopolaire"},
        {&txtzo, "Module impédance homopolaire"},
        {&txtphio, "Argument impédance homopolaire"},
        {&txtkto, "module de k0"},
        {&txtkao, "argument de k0"},
    };
    // The box is recognised by its address, so a table added to the dialog must be listed above or
    // its messages will carry an empty name.
    for (const auto& [zones, nom] : noms)
        for (int i = 1; i <= 3; ++i)
            if ((*zones)[i] == zone) {
                QString t = QString::fromUtf8(nom);
                // The section is named only when there are several, since a single line leaves no
                // doubt.
                if (nbTroncons > 1) t += QStringLiteral(" (") + onglets[i].titre->text() + QStringLiteral(")");
                return t;
            }
    return QString();
}

ligne::Limites frmreseauvaleurs::LimitesZone(ZoneNumerique* zone) const
{
    // No line has a length, an R, an X or a modulus of 0 or below (the computation's floors of
    // 1 km, 0,1 and 0,01 ohm are for stored values); the k0 is held from -1/3 by the Z0 it gives,
    // and above by what a line within those bounds derives; an argument is an angle.
    const auto parmi = [zone](const Zones& zones) { return std::find(zones.begin() + 1, zones.end(), zone) != zones.end(); };
    if (parmi(txtlongueur)) return domaine::LongueurTroncon;
    if (parmi(txtkto)) return domaine::ModuleK0;
    for (const Zones* zones : {&txtrl, &txtxl, &txtzl, &txtro, &txtxo, &txtzo})
        if (parmi(*zones)) return domaine::GrandeurTroncon;
    // Whatever is in none of the tables above ends here, so a new kind of box needs its own test
    // before this line.
    return domaine::Angle;
}

bool frmreseauvaleurs::AccepterSaisie(ZoneNumerique* zone, const std::function<bool()>& conversion)
{
    // Left empty when no conversion is given, as for the lengths and kom: the box is then judged
    // on its own limits alone.
    std::function<ligne::Conversion()> convertir;
    if (conversion) {
        convertir = [&] {
            // The texts of all the boxes are kept before the conversion. They serve twice: to undo
            // it, and to tell which boxes it changed.
            QHash<ZoneNumerique*, QString> avant;
            for (ZoneNumerique* z : findChildren<ZoneNumerique*>()) avant.insert(z, z->text());
            const bool converti = conversion();
            ligne::Conversion c;
            // A value as the program put it keeps what its conversion could show, as before.
            if (!converti && zone->text() != zone->textePrecedent())
                c.derivees.push_back(
                    {-1, QString::fromUtf8("la conversion entre impédance homopolaire et k0 est impossible avec ces valeurs")});
            // The texts are captured by copy because the undo runs after this function has
            // returned and its local map is gone.
            c.defaire = [avant] {
                for (auto it = avant.begin(); it != avant.end(); ++it) it.key()->setText(it.value());
            };
            // What the number gives the other boxes may not be below 0 nor beyond their bound,
            // refused under the name of the box typed (an R, an X that gives a modulus beyond
            // 10000, a k0 a Z0 beyond it). The modulus first: a k0 below -1/3 is refused for the
            // Z0 it gives.
            const std::pair<const Zones*, const char*> bornees[] = {
                {&txtzl, "une impédance directe"},
                {&txtrl, "une résistance directe"},
                {&txtxl, "une réactance directe"},
                {&txtzo, "une impédance homopolaire"},
                {&txtro, "une résistance homopolaire"},
                {&txtxo, "une réactance homopolaire"},
            };
            for (const auto& [zones, grandeur] : bornees)
                for (int i = 1; i <= 3; ++i) {
                    // R = 8000 and X = 8000 are each within the bound, yet give a modulus of
                    // 11313.7, which is beyond it.
                    ZoneNumerique* z = (*zones)[i];
                    double v = 0;
                    // The box typed is judged by its own limits, and a box the conversion left
                    // alone is not this entry's doing, so neither counts here.
                    if (z == zone || z->text() == avant.value(z) || !NombreAffiche(z, v)) continue;
                    const QString donne = QStringLiteral("donne ") + QString::fromUtf8(grandeur);
                    // A result that is too large is handed over as -1, so that it is refused like
                    // a negative one while its text gives the real reason. Other results go as
                    // they are, with a text that fits only those below 0.
                    if (const double maximum = LimitesZone(z).maximum; v > maximum)
                        c.derivees.push_back({-1, donne + QString::fromUtf8(" supérieure à ") +
                                                      plateforme::FormaterNombre(maximum, QStringLiteral("#0.###"))});
                    else c.derivees.push_back({v, donne + QString::fromUtf8(" négative")});
                }
            return c;
        };
    }
    return ligne::AccepterSaisie(NomZone(zone), zone, LimitesZone(zone), convertir);
}

// Works in three stages: read and check each box, check the order of the ends, then store. Both
// refusals come before the first assignment to the line record, and a new check must stay there
// too.
bool frmreseauvaleurs::EnregistrerValeurs()
{
    // Every box is read before anything is stored: a box that holds no number is pointed out and
    // the line record stays as it was.
    std::vector<std::pair<ZoneNumerique*, double>> lues;
    std::vector<ZoneNumerique*> zones = {txtkom};
    // Only the sections in use are read, so what the other pages hold cannot block the OK.
    for (int i = 1; i <= nbTroncons; ++i)
        for (ZoneNumerique* z : {txtlongueur[i], txtxl[i], txtrl[i], txtzl[i], txtphi[i], txtkto[i], txtkao[i],
                                 txtro[i], txtxo[i], txtzo[i], txtphio[i]})
            zones.push_back(z);
    // Gives the number kept at reading, not the box's text; 0 stands for a box not read yet.
    auto valeur = [&](ZoneNumerique* z) {
        for (const auto& [zone, v] : lues)
            if (zone == z) return v;
        return 0.0;
    };
    for (ZoneNumerique* z : zones) {
        const QVariant v = LireValeur(z);
        // Only the direct angle is turned into radians. The zero-sequence and k0 angles are stored
        // in degrees.
        const bool angle = std::find(txtphi.begin(), txtphi.end(), z) != txtphi.end();
        // The position found is also the section number, which leads to the Z1 of the same
        // section. A k0 of -0.5 with Z1 = 10 would give -5.
        const auto k0 = std::find(txtkto.begin() + 1, txtkto.end(), z);
        double x = 0;
        QString refus;
        // A value put in a box by a conversion is held to the rule as a typed one.
        if (!vb::EstNumerique(v)) refus = motifNonNumerique;
        else if (!Essayer([&] { x = vb::CDbl(v); })) refus = QStringLiteral("valeur hors limites");
        else refus = MotifRefus(z, LimitesZone(z));
        // The Z0 the k0 gives, (3k + 1) Z1, Z1 being read before it.
        if (refus.isEmpty() && k0 != txtkto.end() && (3 * x + 1) * valeur(txtzl[k0 - txtkto.begin()]) < 0)
            refus = QString::fromUtf8("donne une impédance homopolaire négative");
        if (refus.isEmpty() && angle) x = DegresEnRadians(x);
        if (!refus.isEmpty()) {
            // Refused as at its exit: the box takes back its last accepted value, to be mended, on
            // its section's page.
            for (int16_t i = 1; i <= nbTroncons; ++i)
                if (fraoptions[i]->isAncestorOf(z) && i != ongletCourant) AfficherOnglet(i);
            RefuserALaConfirmation(NomZone(z), z, refus);
            return false;
        }
        lues.emplace_back(z, x);
    }
    // A three-ended line typed against AP < BP < CP would be computed from another end than the
    // relay's: refused in words, nothing stored.
    if (typeLigne == 3 && nbTroncons == 3) {
        // Indexed by end, not by section: if section 1 is end 2, its length goes to slot 2.
        std::array<double, 4> longueurs{};
        bool nommees = true;
        for (int i = 1; i <= 3; ++i) {
            // An end number outside 1 to 3 leaves the ends unnamed, and the check on their order
            // is then skipped.
            const int16_t e = ordreExtremites[i];
            if (e < 1 || e > 3) nommees = false;
            else longueurs[e] = valeur(txtlongueur[i]);
        }
        if (nommees && !ExtremitesDansLOrdre(longueurs)) {
            plateforme::BoiteMessage(TexteExtremitesHorsOrdre(longueurs), QStringLiteral("MORVELINE : attention !"));
            return false;
        }
    }
    kom = valeur(txtkom);
    for (int i = 1; i <= nbTroncons; ++i) {
        Longueur[i] = valeur(txtlongueur[i]);
        XL[i] = valeur(txtxl[i]);
        RL[i] = valeur(txtrl[i]);
        ZL[i] = valeur(txtzl[i]);
        // Already in radians, converted when the box was read.
        PHI[i] = valeur(txtphi[i]);
        ko[i] = valeur(txtkto[i]);
        ako[i] = valeur(txtkao[i]);
        Ro[i] = valeur(txtro[i]);
        Xo[i] = valeur(txtxo[i]);
        zo[i] = valeur(txtzo[i]);
        phio[i] = valeur(txtphio[i]);
    }
    // The pages follow the order of the ends, so the values are stored in that order first and
    // sorted by length once all the sections are complete.
    Essayer([&] { TrierTronconsParLongueur(); });
    donneesModifiees = -1;
    return true;
}

// A refused box returns before the unload: the dialog stays open and the flags are untouched.
void frmreseauvaleurs::Command1_Click()
{
    if (!EnregistrerValeurs()) return;
    // A conversion that failed while typing was said then; the line confirmed is computed.
    codeErreur = 0;
    valeursReseauValidees = -1;
    Decharger();
}

void frmreseauvaleurs::Command2_Click()
{
    Annuler();
    Decharger();
}

// codeErreur at -1 marks the cancel, where OK sets it to 0. The boxes never reached the line
// record, but the sort at load did, hence the restoring.
void frmreseauvaleurs::Annuler()
{
    codeErreur = -1;
    RestaurerTroncons(tronconsAuChargement);
}

// Only the system menu's close cancels. Any other mode passes through, so that values just stored
// by OK are not undone.
void frmreseauvaleurs::Form_QueryUnload(int16_t& annuler, int16_t modeFermeture)
{
    // The close box is a cancel: nothing stored, the legs back in the order found, caller stops.
    if (modeFermeture == plateforme::FermetureMenuSysteme) Annuler();
}

// The test is needed although AfficherOnglet limits the number: without it, a click on an unused
// tab would silently show the last section.
void frmreseauvaleurs::Onglet_Click(int index)
{
    Pieger(74, [&] {
        if (index > nbTroncons) QApplication::beep();
        else AfficherOnglet(static_cast<int16_t>(index));
    });
}

void frmreseauvaleurs::TitreOnglet_Click(int index)
{
    Pieger(78, [&] {
        if (index > nbTroncons) QApplication::beep();
        else AfficherOnglet(static_cast<int16_t>(index));
    });
}

// The mode is written first, since ActiverSaisie reads it to choose the boxes to open.
void frmreseauvaleurs::chkcart_Click(int i)
{
    Pieger(66, [&] {
        modeSaisieDirecte.at(i) = 0;
        ActiverSaisie(static_cast<int16_t>(i));
    });
}

void frmreseauvaleurs::chkpol_Click(int i)
{
    Pieger(70, [&] {
        modeSaisieDirecte.at(i) = 1;
        ActiverSaisie(static_cast<int16_t>(i));
    });
}

// Mode 0 is the k0 form, though its option stands last on the page.
void frmreseauvaleurs::chkko_Click(int i)
{
    Pieger(69, [&] {
        modeSaisieHomopolaire.at(i) = 0;
        ActiverSaisie(static_cast<int16_t>(i));
    });
}

void frmreseauvaleurs::chkhcart_Click(int i)
{
    Pieger(67, [&] {
        modeSaisieHomopolaire.at(i) = 1;
        ActiverSaisie(static_cast<int16_t>(i));
    });
}

void frmreseauvaleurs::chkhpol_Click(int i)
{
    Pieger(68, [&] {
        modeSaisieHomopolaire.at(i) = 2;
        ActiverSaisie(static_cast<int16_t>(i));
    });
}

// Leaving R or X shows the modulus, then the angle (which needs R), then the zero-sequence forms.
static void DepuisCartesien(frmreseauvaleurs* f, int i, ZoneNumerique* quittee, int32_t numero)
{
    f->AccepterSaisie(quittee, [&] {
        // Turns false only when ConvertirImpedances reports a failure. An error raised by the
        // steps before it goes to Pieger under the handler's number.
        bool converti = true;
        Pieger(numero, [&] {
            const double r = LireNombre(f->txtrl[i]), x = LireNombre(f->txtxl[i]);
            // R = 3 and X = 4 give a modulus of 5 and an angle of 53.13°.
            AfficherValeur(f->txtzl[i], vb::Racine(std::fabs(r * r + x * x)));
            AfficherValeur(f->txtphi[i], ArgumentDegres(LireNombre(f->txtrl[i]), LireNombre(f->txtxl[i])));
            // Called last because it reads the modulus and angle just written as Z1 and phi1.
            converti = f->ConvertirImpedances(static_cast<int16_t>(i));
        });
        return converti;
    });
}

static void DepuisPolaire(frmreseauvaleurs* f, int i, ZoneNumerique* quittee, int32_t numero)
{
    f->AccepterSaisie(quittee, [&] {
        bool converti = true;
        Pieger(numero, [&] {
            // Both are read before R and X are written: 10 ohms at 60° gives R = 5 and X = 8.66.
            const double z = LireNombre(f->txtzl[i]), angle = LireNombre(f->txtphi[i]);
            AfficherValeur(f->txtrl[i], z * Cosinus(angle));
            AfficherValeur(f->txtxl[i], z * Sinus(angle));
            converti = f->ConvertirImpedances(static_cast<int16_t>(i));
        });
        return converti;
    });
}

static void Homopolaire(frmreseauvaleurs* f, int i, ZoneNumerique* quittee, int32_t numero)
{
    // The direct impedance is left as it is and serves as the reference for k0.
    f->AccepterSaisie(quittee, [&] {
        bool converti = true;
        Pieger(numero, [&] { converti = f->ConvertirImpedances(static_cast<int16_t>(i)); });
        return converti;
    });
}

// The box left is passed along so that a refusal bears its name, even when the value at fault is
// one derived from it.
void frmreseauvaleurs::txtrl_LostFocus(int i) { DepuisCartesien(this, i, txtrl.at(i), 84); }
void frmreseauvaleurs::txtxl_LostFocus(int i) { DepuisCartesien(this, i, txtxl.at(i), 86); }
// Modulus and angle take the polar path, which rewrites R and X before the zero-sequence forms.
void frmreseauvaleurs::txtzl_LostFocus(int i) { DepuisPolaire(this, i, txtzl.at(i), 88); }
void frmreseauvaleurs::txtphi_LostFocus(int i) { DepuisPolaire(this, i, txtphi.at(i), 81); }
void frmreseauvaleurs::txtro_LostFocus(int i) { Homopolaire(this, i, txtro.at(i), 85); }
void frmreseauvaleurs::txtxo_LostFocus(int i) { Homopolaire(this, i, txtxo.at(i), 87); }
void frmreseauvaleurs::txtzo_LostFocus(int i) { Homopolaire(this, i, txtzo.at(i), 89); }
void frmreseauvaleurs::txtphio_LostFocus(int i) { Homopolaire(this, i, txtphio.at(i), 82); }
// A k0 of -0.5 with Z1 = 10 writes -5 in the Z0 box and stops there. AccepterSaisie finds that
// negative Z0 and refuses the k0 for it.
void frmreseauvaleurs::txtkto_LostFocus(int i) { Homopolaire(this, i, txtkto.at(i), 80); }
void frmreseauvaleurs::txtkao_LostFocus(int i) { Homopolaire(this, i, txtkao.at(i), 79); }
