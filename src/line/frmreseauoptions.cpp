/*
 * Edits the network options of the studied line on four tabbed pages and writes them to the shared
 * line record. Form_Load saves the line sections and fills the boxes through ChargerOptions; the
 * option handlers then keep the user's choices in working variables and call AdapterAffichage
 * where the layout depends on them. The OK button runs the range, load-area and end-order checks
 * before EnregistrerOptions stores the whole set, so a refused value leaves the dialog open.
 * Cancelling restores the saved sections and sets codeErreur to -1. Loading also sets some
 * defaults and the transformer ratios in the record.
 */
#include "line/frmreseauoptions.h"
#include "line/ordreextremites.h"
#include "plot/zonetransit.h"
#include "data/etat.h"
#include "etude/etat_demarre.h"
#include "line/calcul.h"
#include "etude/etat_ligne.h"
#include "line/frmtroisbouts.h"
#include "plateforme/ecran.h"
#include "plateforme/erreurs.h"
#include "etude/etat.h"
#include "etude/fenetres.h"
#include "dialogues/routines.h"
#include <algorithm>

using namespace ligne;
using plateforme::Pieger;
using plateforme::Placer;

namespace {

// Red hint label; the three made for the load currents get new text from TitreOnglet_Click.
QLabel* Indication(QWidget* parent, const QString& texte, double gauche, double haut, double largeur)
{
    QLabel* l = CreerEtiquette(parent, texte, gauche, haut, largeur, 285);
    l->setFont(plateforme::Police("MS Sans Serif", 8.25, false, true));
    l->setStyleSheet("color: rgb(255, 0, 0);");
    return l;
}

} // namespace

frmReseauOptions::frmReseauOptions()
{
    setFont(plateforme::Police("MS Sans Serif", 8.25));
    Placer(this, 0, 0, 7215, 5835);
    setFixedSize(size());

    const QStringList titres = {"Type de ligne", "TC et TT", QString::fromUtf8("Impédances Puissance"),
                                QString::fromUtf8("Intensités Transit")};
    const double largeurs[] = {1560, 1320, 2040, 2040};
    // Each tab is 30 narrower than its share of the row, which leaves the gap between neighbours:
    // the tabs start at 120, 1680, 3000 and 5040.
    double gaucheOnglet = 120;
    // The four frames are stacked on the same rectangle; AfficherOnglet raises one and disables
    // the others, without hiding any. ValeursDansLesLimites relies on that: boxes on a page behind
    // still count as visible.
    for (int i = 0; i < 4; ++i) {
        fraOpt[i] = new QFrame(this);
        fraOpt[i]->setFrameStyle(QFrame::Panel | QFrame::Raised);
        fraOpt[i]->setAutoFillBackground(true);
        Placer(fraOpt[i], 120, 465, 6975, 4560);
        onglets[i] = CreerOnglet(this, titres[i], gaucheOnglet, 120, largeurs[i] - 30, 375);
        gaucheOnglet += largeurs[i];
        SurClicOnglet(onglets[i], this, [this, i] { Onglet_Click(i); }, [this, i] { TitreOnglet_Click(i); },
                      [this]() -> QWidget* { return fraOpt[ongletCourant]; });
    }

    // Page 0: line and link type.
    QWidget* p = fraOpt[0];
    auto* groupeType = new QButtonGroup(this);
    const QStringList types = {"ligne simple terne", "ligne double terne", "ligne double terne sur une partie"};
    for (int i = 0; i < 3; ++i) {
        chktypeligne[i] = CreerOption(p, types[i], 240, 240 + i * 300, 4200);
        groupeType->addButton(chktypeligne[i]);
    }
    // Takes the place of the three type options when the line has three ends; AdapterAffichage
    // shows one set or the other, so both can share the same position.
    triple = CreerEtiquette(p, QString::fromUtf8("Ligne simple terne à trois extrémités"), 240, 240, 5400, 255);
    Label13 = CreerEtiquette(p, QString::fromUtf8("Attention: le poste (A), le départ (B)et le piquage (C) doivent "
                                                  "être choisis de telle manière que les distances au point triple "
                                                  "P vérifient AP < BP < CP"),
                             240, 600, 6480, 720);
    Label13->setFont(plateforme::Police("MS Sans Serif", 8.25, false, true));
    Label13->setStyleSheet("color: rgb(255, 0, 0);");
    triple->hide();
    Label13->hide();
    Frame3D2 = CreerCadre(p, QString(), 240, 1380, 2400, 1020);
    chklignecourte = CreerOption(Frame3D2, "ligne courte", 150, 300, 2100);
    chklignelongue = CreerOption(Frame3D2, "ligne longue", 150, 630, 2100);
    Frame3D3 = CreerCadre(p, QString(), 2880, 1380, 3960, 1320);
    chkinterconnexion = CreerOption(Frame3D3, QString::fromUtf8("ligne d'interconnexion"), 150, 300, 3600);
    chkliaisoncentrale = CreerOption(Frame3D3, QString::fromUtf8("centrale coté A, poste coté B"), 150, 630, 3600);
    chkliaisonclient = CreerOption(Frame3D3, QString::fromUtf8("départ vers un client"), 150, 960, 3600);
    chkcdg = CreerCase(p, "La ligne possède un ou plusieurs cables de garde", 240, 2940, 6480);
    chkcdg->setText(QString::fromUtf8("La ligne possède un ou plusieurs cables de garde"));
    // These defaults are checked before the handlers are connected further down, so they change no
    // working choice and no shared state.
    chktypeligne[0]->setChecked(true);
    chklignecourte->setChecked(true);
    chkinterconnexion->setChecked(true);
    chkcdg->hide();

    // Page 1: instrument transformers.
    p = fraOpt[1];
    QGroupBox* g1 = CreerCadre(p, QString::fromUtf8("intensité du primaire"), 120, 200, 2220, 2760);
    QGroupBox* g2 = CreerCadre(p, QString::fromUtf8("intensité du secondaire"), 2420, 200, 2220, 2760);
    QGroupBox* g3 = CreerCadre(p, "tension du primaire", 4720, 200, 2160, 2760);
    // The key is the current divided by 100, as ChargerOptions and Option3D1_Click use it: 15 is
    // 1500 A. 0 is the free choice. A new standard value also needs adding to the list tested in
    // ChargerOptions.
    const std::pair<int, const char*> primaires[] = {{5, "  500 A"}, {10, "1000 A"}, {15, "1500 A"},
                                                     {20, "2000 A"}, {30, "3000 A"}, {0, "autre"}};
    int ligneOption = 0;
    for (const auto& [indice, texte] : primaires)
        Option3D1[indice] = CreerOption(g1, texte, 150, 300 + 300 * ligneOption++, 1800);
    txtcustomip = CreerZone(g1, "###0", 150, 2160, 1000);
    CreerEtiquette(g1, "A", 1230, 2160, 400, 285);
    // Here the key is the current itself, in amperes, and the free choice is the separate
    // chkcustomis, so this map has no key 0.
    Option3d2[1] = CreerOption(g2, "1 A", 150, 300, 1800);
    Option3d2[5] = CreerOption(g2, "5 A", 150, 600, 1800);
    chkcustomis = CreerOption(g2, "autre", 150, 900, 1800);
    txtcustomis = CreerZone(g2, "0.0", 150, 1260, 1000);
    CreerEtiquette(g2, "A", 1230, 1260, 400, 285);
    const std::pair<int, const char*> tensions[] = {{400, "400 kV"}, {225, "225 kV"}, {90, "90 kV"},
                                                    {63, "63 kV"}, {0, "autre"}};
    ligneOption = 0;
    for (const auto& [indice, texte] : tensions)
        Option3d4[indice] = CreerOption(g3, texte, 150, 300 + 300 * ligneOption++, 1800);
    txtcustomup = CreerZone(g3, "##0", 150, 1860, 1000);
    CreerEtiquette(g3, "kV", 1230, 1860, 500, 285);
    // The free boxes open only with their "autre" option. While disabled they are left out of
    // ValeursDansLesLimites, so an old number in them cannot block the OK.
    txtcustomip->setEnabled(false);
    txtcustomis->setEnabled(false);
    txtcustomup->setEnabled(false);

    // Page 2: transformer reactances and powers.
    p = fraOpt[2];
    Label1 = CreerEtiquette(p, "impedance des transformateurs au poste A", 120, 300, 4200, 285);
    Label2 = CreerEtiquette(p, "impedance des transformateurs au poste B", 120, 700, 4200, 285);
    Label3 = CreerEtiquette(p, "impedance des transformateurs au poste C", 120, 1100, 4200, 285);
    txtxam = CreerZone(p, "##0.00", 4440, 300, 1000);
    txtxav = CreerZone(p, "##0.00", 4440, 700, 1000);
    txtxaz = CreerZone(p, "##0.00", 4440, 1100, 1000);
    for (int i = 0; i < 3; ++i) Label8[i] = CreerSymbole(p, "W", 5520, 300 + 400 * i);
    lblX1PB[0] = CreerEtiquette(p, QString::fromUtf8("Impédance de première zone vue à l'autre extrémité"), 120,
                                1600, 4200, 480);
    txtx1pb = CreerZone(p, QString(), 4440, 1700, 1000);
    lblX1PB[1] = CreerEtiquette(p, "ohm", 5520, 1700, 600, 285);
    lblPmax[0] = CreerEtiquette(p, "Puissance maximale du groupe", 120, 2400, 4200, 285);
    txtpmax = CreerZone(p, "###0", 4440, 2400, 1000);
    lblPmax[1] = CreerEtiquette(p, "MW", 5520, 2400, 600, 285);
    lblPmax[3] = CreerEtiquette(p, "Puissance maximale apparente du groupe", 120, 2800, 4200, 285);
    txtsmax = CreerZone(p, "###0", 4440, 2800, 1000);
    lblPmax[2] = CreerEtiquette(p, "MVA", 5520, 2800, 600, 285);

    // Page 3: load currents.
    p = fraOpt[3];
    // frmautre[0], frmautre[1] and frmClient cover the same area of the page. AdapterAffichage
    // shows at most one; for a plant link none is shown and aidecentrale explains why.
    frmautre[0] = new QFrame(p);
    Placer(frmautre[0], 60, 60, 6840, 3240);
    const char* intitules[] = {QT_TR_NOOP("Admettant un cycle de réenclenchement triphasé"),
                               QT_TR_NOOP("Admettant un cycle de réenclenchement monophasé"),
                               QT_TR_NOOP("Sans cycle de réenclenchement")};
    std::array<plateforme::ZoneNumerique**, 3> zones = {&txtittri, &txtitmono, &txtitmax};
    std::array<QLabel**, 3> aides = {&aidetri, &Aidemono, &aidemax};
    for (int i = 0; i < 3; ++i) {
        const double y = 120 + 1000 * i;
        CreerEtiquette(frmautre[0], QString::fromUtf8(intitules[i]), 120, y, 4500, 285);
        *zones[i] = CreerZone(frmautre[0], "###0", 4700, y, 1000);
        CreerEtiquette(frmautre[0], "A", 5760, y, 400, 285);
        *aides[i] = Indication(frmautre[0], "Pointer sur le texte pour obtenir sa signification", 120, y + 360,
                               6600);
    }
    frmautre[1] = new QFrame(p);
    Placer(frmautre[1], 60, 60, 6840, 3240);
    QGroupBox* gi = CreerCadre(frmautre[1], QString::fromUtf8("intensités maximales"), 120, 120, 6480, 1800);
    const char* extremites[] = {QT_TR_NOOP("intensité maximale transitée en A"),
                                QT_TR_NOOP("intensité maximale transitée en B"),
                                QT_TR_NOOP("intensité maximale transitée en C")};
    std::array<plateforme::ZoneNumerique**, 3> zonesIt = {&txtita, &txtitb, &txtitc};
    for (int i = 0; i < 3; ++i) {
        const double y = 360 + 420 * i;
        CreerEtiquette(gi, QString::fromUtf8(extremites[i]), 150, y, 4200, 285);
        *zonesIt[i] = CreerZone(gi, "###0", 4500, y, 1000);
        CreerEtiquette(gi, "A", 5580, y, 400, 285);
    }
    frmautre[1]->hide();
    frmClient = new QFrame(p);
    Placer(frmClient, 60, 60, 6840, 1000);
    CreerEtiquette(frmClient, "Courant total transitant sur les deux lignes", 120, 240, 4500, 285);
    txtitclient = CreerZone(frmClient, "###0", 4700, 240, 1000);
    CreerEtiquette(frmClient, "A", 5760, 240, 400, 285);
    frmClient->hide();
    aidecentrale = CreerEtiquette(p, QString::fromUtf8("le transit sur les liaisons centrale-poste est défini par "
                                                       "la puissance apparente du ou des groupes"),
                                  120, 3420, 6720, 600);
    aidecentrale->setFont(plateforme::Police("MS Sans Serif", 8.25, true, true));
    aidecentrale->setStyleSheet("color: rgb(0, 128, 0);");
    aidecentrale->hide();

    Command1 = CreerBouton(this, "&OK", 3960, 5160, 1455, 435);
    Command2 = CreerBouton(this, "&Annuler", 5640, 5160, 1455, 435);
    boutonAnnulation = Command2; // Escape presses it
    plateforme::DefinirAnnulation(Command2);
    Command1->setDefault(true);

    // Options run their click handling when they become selected, from code as from the mouse.
    auto surSelection = [this](QAbstractButton* b, auto gestion) {
        // toggled also fires for the option being left; only the one becoming checked runs its
        // handler. Checking an option that is already checked emits nothing.
        connect(b, &QAbstractButton::toggled, this, [gestion](bool coche) {
            if (coche) gestion();
        });
    };
    for (int i = 0; i < 3; ++i) surSelection(chktypeligne[i], [this, i] { chktypeligne_Click(i); });
    surSelection(chklignecourte, [this] { chklignecourte_Click(); });
    surSelection(chklignelongue, [this] { chklignelongue_Click(); });
    surSelection(chkinterconnexion, [this] { chkinterconnexion_Click(); });
    surSelection(chkliaisoncentrale, [this] { chkliaisoncentrale_Click(); });
    surSelection(chkliaisonclient, [this] { chkliaisonclient_Click(); });
    for (auto& [i, b] : Option3D1) surSelection(b, [this, i = i] { Option3D1_Click(i); });
    for (auto& [i, b] : Option3d2) surSelection(b, [this, i = i] { Option3d2_Click(i); });
    surSelection(chkcustomis, [this] { chkcustomis_Click(); });
    for (auto& [i, b] : Option3d4) surSelection(b, [this, i = i] { Option3d4_Click(i); });
    // A box left with a number beyond what its derived values hold takes back its value first.
    for (const ZoneNommee& z : ZonesNommees()) DefinirDomaine(z.zone, z.nom, LimitesZone(z.zone));
    // Judged before the box's own exit, which runs only on what the box took.
    for (const ZoneNommee& z : ZonesNommees())
        connect(z.zone, &plateforme::ZoneNumerique::jugement, this,
                [this, nom = z.nom, zone = z.zone] {
                    AccepterSaisie(nom, zone, LimitesZone(zone), [this, zone] {
                        // A current with which the study's line has no load area is refused as well.
                        return ligne::RefusSelon(MotifZoneTransit(zone));
                    });
                });
    connect(txtcustomip, &plateforme::ZoneNumerique::perteFocus, this, [this] { txtcustomip_LostFocus(); });
    connect(txtcustomis, &plateforme::ZoneNumerique::perteFocus, this, [this] { txtcustomis_LostFocus(); });
    connect(txtcustomup, &plateforme::ZoneNumerique::perteFocus, this, [this] { txtcustomup_LostFocus(); });
    // The other boxes show their value again in their own pattern when they are left; nothing is
    // stored before "&OK".
    for (plateforme::ZoneNumerique* z : {txtxam, txtxav, txtxaz, txtpmax, txtsmax, txtittri, txtitmono, txtitmax,
                                         txtita, txtitb, txtitc, txtitclient}) {
        connect(z, &plateforme::ZoneNumerique::perteFocus, this, [z] {
            const QVariant v = LireValeur(z);
            if (vb::EstNumerique(v)) AfficherValeur(z, v);
        });
    }
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void frmReseauOptions::Form_Load()
{
    Pieger(274, [&] {
        setWindowTitle(QStringLiteral("MORVELINE") + " [" + nomPoste + "]");
        CentrerFeuille(this);
        // Copied before ChargerOptions re-sorts the sections, so Annuler can put them back in the
        // order they had on opening.
        tronconsAuChargement = SauverTroncons();
        // While true, a voltage choice reaches courantCourtCircuit at once through
        // ReglerCourtCircuit; it must be false again before the user can act.
        chargement = true;
        ChargerOptions();
        chargement = false;
        if (!nomPiquage.isEmpty()) typeLigneChoisi = 3;
        // A CT secondary lost with the study's values is the first thing to confirm.
        AfficherOnglet(secondaireTCPerdu != 0 && optionsReseauValidees != -1 ? 1 : 0);
    });
    // Repeated after the guarded body, so an error during loading does not leave the dialog in
    // loading mode.
    chargement = false;
}

void frmReseauOptions::Form_Activate()
{
    // A request to correct the voltage, cleared before acting on it, so the next activation does
    // not move the user back to page 1.
    if (tensionACorriger != 0) {
        tensionACorriger = 0;
        AfficherOnglet(1);
        for (const auto& [u, option] : Option3d4)
            if (option->isChecked()) option->setFocus();
    }
    // Shown to correct a load current that gives the line no load area: refused in its box.
    if (courantARefuser < 0 || courantARefuser > 2) return;
    // The index 0 to 2 is turned into a column name, and the name into the box that edits that
    // current. A name found in no entry ends the method without a message.
    const QString colonne = CourantDeLaZoneTransit(courantARefuser).colonne;
    // Back to the idle value before the refusal is shown, so a further activation of the dialog
    // does not repeat it.
    courantARefuser = -1;
    const std::pair<const char*, plateforme::ZoneNumerique*> courants[] = {
        {"Ittri", txtittri}, {"Itmono", txtitmono}, {"Itmax", txtitmax}, {"ItA", txtita},
        {"ItB", txtitb},     {"ItC", txtitc},       {"itclient", txtitclient}};
    plateforme::ZoneNumerique* zone = nullptr;
    for (const auto& [nom, z] : courants)
        if (colonne == QLatin1String(nom)) zone = z;
    if (!zone) return;
    // Lets MotifZoneTransit judge this box even if its text is unchanged; otherwise the same
    // current would pass at the next OK.
    courantACorriger = zone;
    for (const ZoneNommee& z : ZonesNommees()) {
        if (z.zone != zone) continue;
        AfficherOnglet(z.page);
        RefuserALaConfirmation(z.nom, zone, motifSansZoneTransit);
    }
}

// Copies the record into the working choices and boxes. Selecting an option here can run its click
// handler, which may set a working choice or lay out the pages again, so AdapterAffichage comes
// last to show the final state.
void frmReseauOptions::ChargerOptions()
{
    Pieger(275, [&] {
        // A named tap makes the line three-ended whatever the record said; type 3 has no option
        // button, so it is kept in typeLigne and typeLigneChoisi alone.
        if (!nomPiquage.isEmpty()) {
            typeLigne = 3;
            frmautre[1]->show();
            frmautre[0]->hide();
        } else {
            Selectionner(chktypeligne[0]);
            frmautre[0]->show();
            frmautre[1]->hide();
        }
        TrierTronconsParExtremite();
        // The end states belong to the currents of this study, never to the last one opened.
        if (typeLigne == 3) DeduireExtremitesPassives();
        typeLigneChoisi = typeLigne;
        if (typeLigneChoisi >= 0 && typeLigneChoisi < 3) Selectionner(chktypeligne[typeLigneChoisi]);

        ligneLongueChoisie = ligneLongue;
        Selectionner(ligneLongueChoisie != 0 ? chklignelongue : chklignecourte);

        // A three-ended line is handled as an interconnection, here as in EnregistrerOptions and
        // MotifZoneTransit.
        typeLiaisonChoisi = typeLigneChoisi == 3 ? 0 : typeLiaison;
        // When chkliaisoncentrale becomes checked, its handler sets typeLiaisonChoisi again from
        // positionProtection: a relay at 0 gives 1 and a relay at 1 gives 2, whatever was stored.
        if (typeLiaisonChoisi == 0) Selectionner(chkinterconnexion);
        else if (typeLiaisonChoisi == 1 || typeLiaisonChoisi == 2) Selectionner(chkliaisoncentrale);
        else if (typeLiaisonChoisi == 3) Selectionner(chkliaisonclient);

        Cocher(chkcdg, cableDeGarde == -1);

        // A stored 0 shows as 500 A. A standard current picks its button, 1500 giving key 15;
        // another such as 750 selects key 0 and goes into the free box.
        courantPrimaireChoisi = courantPrimaireTC == 0 ? 500 : courantPrimaireTC;
        const int c = courantPrimaireChoisi;
        if (c == 500 || c == 1000 || c == 1500 || c == 2000 || c == 3000) {
            Selectionner(Option3D1[c / 100]);
        } else {
            Selectionner(Option3D1[0]);
            AfficherValeur(txtcustomip, c);
        }

        // Unlike the primary's, this default is written to the record itself, and the ratio below
        // then does not divide by 0.
        if (courantSecondaireTC == 0) courantSecondaireTC = 1;
        courantSecondaireChoisi = courantSecondaireTC;
        if (courantSecondaireChoisi == 1 || courantSecondaireChoisi == 5) {
            Selectionner(Option3d2[static_cast<int>(courantSecondaireChoisi)]);
            txtcustomis->clear();
        } else {
            AfficherValeur(txtcustomis, courantSecondaireChoisi);
            Selectionner(chkcustomis);
        }

        // Set before the option is selected, because Option3d4_Click passes on to
        // ReglerCourtCircuit, which reads it; for the free choice the handler does not set the
        // voltage itself.
        tensionPrimaireChoisie = tensionPrimaire == 0 ? 63 : tensionPrimaire;
        const int u = tensionPrimaireChoisie;
        if (u == 63 || u == 90 || u == 225 || u == 400) {
            Selectionner(Option3d4[u]);
            txtcustomup->clear();
        } else {
            Selectionner(Option3d4[0]);
            AfficherValeur(txtcustomup, u);
        }

        // Ratio for a 100 V secondary: 225 kV gives 2250. With a 1000/5 CT, tc is 200 and the
        // impedance ratio 2250 / 200 = 11.25.
        rapportTT = 10.0 * tensionPrimaireChoisie;
        const double tc = vb::Diviser(courantPrimaireChoisi, courantSecondaireChoisi);
        const double impedance = vb::Diviser(rapportTT, tc);
        rapportTC = tc;
        rapportImpedance = impedance;

        AfficherValeur(txtxam, XAM);
        AfficherValeur(txtxav, XAV);
        AfficherValeur(txtxaz, XAZ);
        AfficherValeur(txtx1pb, X1PB);
        AfficherValeur(txtpmax, Pmax);
        AfficherValeur(txtsmax, Smax);
        AfficherValeur(txtitmono, Itmono);
        AfficherValeur(txtittri, Ittri);
        AfficherValeur(txtitclient, itclient);
        AfficherValeur(txtitmax, Itmax);
        AfficherValeur(txtita, ItA);
        AfficherValeur(txtitb, ItB);
        AfficherValeur(txtitc, ItC);

        AdapterAffichage();
    });
}

void frmReseauOptions::EnregistrerOptions()
{
    // Everything is read and checked first, then stored at once: a box that holds no number, or
    // a CT current of 0, leaves the line record as it was.
    Pieger(276, [&] {
        // Starts from the working choices and re-reads a free box when its option is checked: the
        // choice follows the box only when the box loses focus.
        int32_t primaire = courantPrimaireChoisi;
        float secondaire = courantSecondaireChoisi;
        int32_t tension = tensionPrimaireChoisie;
        if (Option3D1[0]->isChecked()) primaire = vb::CLng(LireNombre(txtcustomip));
        if (chkcustomis->isChecked()) secondaire = vb::CSng(LireNombre(txtcustomis));
        if (Option3d4[0]->isChecked()) tension = vb::CLng(LireNombre(txtcustomup));

        const double tt = 10.0 * tension;
        const double tc = vb::Diviser(primaire, secondaire);
        const double impedance = vb::Diviser(tt, tc);

        const float xam = vb::CSng(LireNombre(txtxam));
        const float xav = vb::CSng(LireNombre(txtxav));
        const float xaz = vb::CSng(LireNombre(txtxaz));
        const float x1pb = vb::CSng(LireNombre(txtx1pb));
        const float pmax = vb::CSng(LireNombre(txtpmax));
        const float smax = vb::CSng(LireNombre(txtsmax));
        const int16_t liaison = typeLigneChoisi == 3 ? 0 : typeLiaisonChoisi;
        // Currents that the link type does not read keep their stored value. A client link reads
        // only the total current and sets the two reclosing currents to 1; the other links leave
        // itclient alone.
        double mono = Itmono, tri = Ittri, maxi = Itmax, client = itclient;
        if (liaison == 3) {
            client = LireNombre(txtitclient);
            mono = 1;
            tri = 1;
        } else {
            tri = LireNombre(txtittri);
            mono = LireNombre(txtitmono);
            maxi = LireNombre(txtitmax);
        }
        // Read for every line type, so these three boxes must hold numbers even when their frame
        // is hidden.
        const double ita = LireNombre(txtita);
        const double itb = LireNombre(txtitb);
        const double itc = LireNombre(txtitc);

        typeLigne = typeLigneChoisi;
        ligneLongue = ligneLongueChoisie;
        typeLiaison = liaison;
        cableDeGarde = chkcdg->isChecked() ? -1 : 0;
        courantPrimaireChoisi = primaire;
        courantSecondaireChoisi = secondaire;
        tensionPrimaireChoisie = tension;
        courantPrimaireTC = primaire;
        courantSecondaireTC = secondaire;
        // Same rule as in ReglerCourtCircuit, and the two must change together: 400 kV gives 63,
        // any other voltage 31.5.
        courantCourtCircuit = tension == 400 ? 63 : 31.5;
        tensionPrimaire = tension;
        rapportTT = tt;
        rapportTC = tc;
        rapportImpedance = impedance;
        XAM = xam;
        XAV = xav;
        XAZ = xaz;
        X1PB = x1pb;
        Pmax = pmax;
        Smax = smax;
        Itmono = mono;
        Ittri = tri;
        Itmax = maxi;
        itclient = client;
        ItA = ita;
        ItB = itb;
        ItC = itc;
        // A current of 0 is stored as 1 for these three, before Itmax is compared with two of
        // them.
        if (Ittri == 0) Ittri = 1;
        if (itclient == 0) itclient = 1;
        if (Itmono == 0) Itmono = 1;
        const double maxiTape = Itmax;
        // The current without reclosing may not be below the two others: 800 three-phase, 900
        // single-phase and 700 typed give 800, then 900. maxiTape keeps the 700 so that the change
        // can be told.
        if (Itmax < Ittri) Itmax = Ittri;
        if (Itmax < Itmono) Itmax = Itmono;
        // The no-reclosing current typed is never raised without a word: said at the OK.
        courantReleve.clear();
        // Names the current that set the new level, the single-phase one on a tie. A client link
        // is left out, as its page shows only the total current.
        if (Itmax != maxiTape && liaison != 3)
            courantReleve = QString::fromUtf8("Sans cycle de réenclenchement (Intensités Transit) relevée à ") +
                            plateforme::FormaterNombre(Itmax, QStringLiteral("###0")) + " (" +
                            QString::fromUtf8(Itmax == Itmono ? "Admettant un cycle de réenclenchement monophasé"
                                                              : "Admettant un cycle de réenclenchement triphasé") +
                            ")";
        donneesModifiees = -1;
        TrierTronconsParLongueur();
        // Last statement of the body: Command1_Click takes a flag still false as a store that did
        // not finish.
        enregistrees = true;
    });
}

void frmReseauOptions::AfficherOnglet(int16_t onglet)
{
    Pieger(277, [&] {
        // Raised before any array is indexed, so a bad page number leaves the current page in
        // place.
        if (onglet < 0 || onglet > 3) vb::Lever(9);
        fraOpt[onglet]->raise();
        // The pages behind are out of reach of Tab as of the mouse.
        for (int i = 0; i < 4; ++i) fraOpt[i]->setEnabled(i == onglet);
        MontrerOnglet(onglets[onglet], true);
        // Clicking the tab already in front must not unmark it, and the old index is range-checked
        // because it is used on the array.
        if (ongletCourant != onglet && ongletCourant >= 0 && ongletCourant <= 3)
            MontrerOnglet(onglets[ongletCourant], false);
        ongletCourant = onglet;
    });
}

// Derives what is shown from the working choices and the checked options, so it can simply be
// called again after each change. It also sets ligneTroisBouts, to -1 for a three-ended line and 0
// otherwise.
void frmReseauOptions::AdapterAffichage()
{
    Pieger(281, [&] {
        const bool t = typeLigneChoisi == 3;
        ligneTroisBouts = t ? -1 : 0;
        const bool x1pb = ligneLongueChoisie == 0 && !t;
        txtx1pb->setVisible(x1pb);
        lblX1PB[0]->setVisible(x1pb);
        lblX1PB[1]->setVisible(x1pb);
        for (QRadioButton* o : chktypeligne) o->setVisible(!t);
        triple->setVisible(t);
        Label13->setVisible(t);
        for (QWidget* w : std::initializer_list<QWidget*>{Frame3D2, Frame3D3, chklignecourte, chklignelongue,
                                                          chkinterconnexion, chkliaisoncentrale, chkliaisonclient})
            w->setVisible(!t);
        frmautre[1]->setVisible(t);
        frmautre[0]->setVisible(chkinterconnexion->isChecked() && !t);
        frmClient->setVisible(chkliaisonclient->isChecked() && !t);
        const bool centrale = typeLiaisonChoisi == 1 || typeLiaisonChoisi == 2;
        for (QWidget* w : std::initializer_list<QWidget*>{txtpmax, txtsmax, lblPmax[0], lblPmax[1], lblPmax[2],
                                                          lblPmax[3]})
            w->setVisible(centrale);
        Label1->setText("impedance des transformateurs au poste A");
        const bool posteA = !chkliaisoncentrale->isChecked();
        Label1->setVisible(posteA);
        txtxam->setVisible(posteA);
        Label8[0]->setVisible(posteA);
        Label2->setText("impedance des transformateurs au poste B");
        if (t) Label3->setText("impedance des transformateurs au poste C");
        Label3->setVisible(t);
        txtxaz->setVisible(t);
        Label8[2]->setVisible(t);
        aidecentrale->setVisible(centrale);
        if (chktypeligne[0]->isChecked()) chkcdg->hide();
        else if (chktypeligne[1]->isChecked() || chktypeligne[2]->isChecked()) chkcdg->show();
        // isHidden reads the label's own flag, set earlier in this method, whereas isVisible would
        // also be false while the dialog is not yet shown. A three-ended line thus loses the box
        // even if a double-circuit option is still checked.
        if (!triple->isHidden()) chkcdg->hide();
    });
}

void frmReseauOptions::chktypeligne_Click(int index)
{
    typeLigneChoisi = static_cast<int16_t>(index);
    chkcdg->setVisible(index != 0);
}

void frmReseauOptions::chklignecourte_Click()
{
    Pieger(270, [&] {
        ligneLongueChoisie = 0;
        AdapterAffichage();
    });
}

void frmReseauOptions::chklignelongue_Click()
{
    Pieger(272, [&] {
        ligneLongueChoisie = -1;
        AdapterAffichage();
    });
}

void frmReseauOptions::chkinterconnexion_Click()
{
    Pieger(273, [&] {
        typeLiaisonChoisi = 0;
        AdapterAffichage();
    });
}

void frmReseauOptions::chkliaisoncentrale_Click()
{
    Pieger(269, [&] {
        // The plant is at the relay's end or at the far end; a relay at the tap changes nothing.
        if (positionProtection == 0) typeLiaisonChoisi = 1;
        else if (positionProtection == 1) typeLiaisonChoisi = 2;
        else return;
        AdapterAffichage();
    });
}

void frmReseauOptions::chkliaisonclient_Click()
{
    Pieger(271, [&] {
        typeLiaisonChoisi = 3;
        AdapterAffichage();
    });
}

void frmReseauOptions::Option3D1_Click(int index)
{
    // The free choice only opens its box; courantPrimaireChoisi keeps its old value until the box
    // is left or the options are stored.
    if (index == 0) {
        txtcustomip->setEnabled(true);
        return;
    }
    courantPrimaireChoisi = 100 * index;
    txtcustomip->setEnabled(false);
}

void frmReseauOptions::Option3d2_Click(int index)
{
    courantSecondaireChoisi = static_cast<float>(index);
    txtcustomis->setEnabled(false);
}

void frmReseauOptions::chkcustomis_Click() { txtcustomis->setEnabled(true); }

void frmReseauOptions::Option3d4_Click(int index)
{
    if (index == 0) {
        txtcustomup->setEnabled(true);
    } else {
        tensionPrimaireChoisie = index;
        txtcustomup->setEnabled(false);
    }
    // Runs for the free choice too: during loading the working voltage is already set, so a study
    // at 150 kV gets 31.5.
    ReglerCourtCircuit();
}

void frmReseauOptions::ReglerCourtCircuit()
{
    // While the dialog loads, the short-circuit current follows the voltage level at once;
    // afterwards a choice reaches the line record only through "&OK".
    if (chargement) courantCourtCircuit = tensionPrimaireChoisie == 400 ? 63 : 31.5;
}

void frmReseauOptions::Onglet_Click(int index)
{
    AfficherOnglet(static_cast<int16_t>(index));
}

// Clicking the title also refreshes the hint texts for the checked voltage and lays the pages out
// again, which Onglet_Click does not do. With a free voltage the hints keep their previous text.
void frmReseauOptions::TitreOnglet_Click(int index)
{
    AfficherOnglet(static_cast<int16_t>(index));
    const QString facultatif = "Il n'est pas obligatoire de renseigner cette valeur";
    if (Option3d4[400]->isChecked()) {
        aidetri->setText(facultatif);
        Aidemono->setText("Valeur superieure entre IS2 (Hiver2) et IS3 (Intersaison)");
        aidemax->setText("IS3 (Hiver2)");
    } else if (Option3d4[225]->isChecked()) {
        aidetri->setText("IMAP (Hiver2)");
        Aidemono->setText("IMAP (Hiver2)");
        aidemax->setText("IS3 (Hiver2)");
    } else if (Option3d4[90]->isChecked() || Option3d4[63]->isChecked()) {
        aidetri->setText(facultatif);
        Aidemono->setText(facultatif);
        aidemax->setText("1,15 x IMAP (Hiver2)");
    }
    AdapterAffichage();
}

// The box is read before the assignment, so a text that cannot be read leaves the previous choice
// in force. The two handlers below work the same way.
void frmReseauOptions::txtcustomip_LostFocus()
{
    Pieger(278, [&] { courantPrimaireChoisi = vb::CLng(LireNombre(txtcustomip)); });
}

void frmReseauOptions::txtcustomis_LostFocus()
{
    Pieger(279, [&] { courantSecondaireChoisi = vb::CSng(LireNombre(txtcustomis)); });
}

void frmReseauOptions::txtcustomup_LostFocus()
{
    Pieger(280, [&] { tensionPrimaireChoisie = vb::CLng(LireNombre(txtcustomup)); });
}

// Checks only the free CT boxes whose option is checked; a listed current needs no check. It stops
// at the first one out of range, the primary before the secondary.
bool frmReseauOptions::CourantsTCRenseignes()
{
    // The ranges of real CTs, well within what the ratios derived from them can hold; the smallest
    // secondary is the least its box shows.
    struct Autre {
        QAbstractButton* option;
        plateforme::ZoneNumerique* zone;
        const char* texte;
        double minimum, maximum;
    };
    const Autre autres[] = {
        {Option3D1[0], txtcustomip, "Indique l'intensité du primaire du TC (autre), en A : une valeur entre ", 1, 99999},
        {chkcustomis, txtcustomis, "Indique l'intensité du secondaire du TC (autre), en A : une valeur entre ", 0.1, 10},
    };
    for (const Autre& a : autres) {
        if (!a.option->isChecked()) continue;
        double valeur = 0;
        try {
            valeur = LireNombre(a.zone);
            // The primary is kept as a whole number: 0.4 A is no current either.
            if (a.zone == txtcustomip) valeur = vb::CLng(valeur);
        } catch (const vb::ErreurExecution&) {
            // 0 lies below both minima, so an unreadable text ends in the same range message as a
            // number out of bounds.
            valeur = 0;
        }
        if (valeur >= a.minimum && valeur <= a.maximum) continue;
        plateforme::BoiteMessage(QString::fromUtf8(a.texte) + plateforme::FormaterNombre(a.minimum, "#0.###") +
                                 QStringLiteral(" et ") + plateforme::FormaterNombre(a.maximum, "#0.###") +
                                 QStringLiteral("."));
        // The page is brought forward first: a box on a disabled page cannot take the focus.
        AfficherOnglet(1);
        a.zone->setFocus();
        return false;
    }
    return true;
}

// Lists the number boxes with their displayed name and page, for setting the domains, judging each
// entry and the final check. The table's order is the order in which ValeursDansLesLimites looks
// for a refusal.
std::vector<frmReseauOptions::ZoneNommee> frmReseauOptions::ZonesNommees() const
{
    const std::pair<plateforme::ZoneNumerique*, const char*> zones[] = {
        {txtcustomip, "intensité du primaire (autre)"},
        {txtcustomis, "intensité du secondaire (autre)"},
        {txtcustomup, "tension du primaire (autre)"},
        {txtxam, "impedance des transformateurs au poste A"},
        {txtxav, "impedance des transformateurs au poste B"},
        {txtxaz, "impedance des transformateurs au poste C"},
        {txtx1pb, "Impédance de première zone vue à l'autre extrémité"},
        {txtpmax, "Puissance maximale du groupe"},
        {txtsmax, "Puissance maximale apparente du groupe"},
        {txtittri, "Admettant un cycle de réenclenchement triphasé"},
        {txtitmono, "Admettant un cycle de réenclenchement monophasé"},
        {txtitmax, "Sans cycle de réenclenchement"},
        {txtita, "intensité maximale transitée en A"},
        {txtitb, "intensité maximale transitée en B"},
        {txtitc, "intensité maximale transitée en C"},
        {txtitclient, "Courant total transitant sur les deux lignes"},
    };
    std::vector<ZoneNommee> noms;
    for (const auto& [zone, nom] : zones) {
        // The search stops at 3, so a box found in none of the first three frames is taken to be
        // on the last page. The page title is then appended, as in "Puissance maximale du groupe
        // (Impédances Puissance)".
        int16_t page = 0;
        while (page < 3 && !fraOpt[page]->isAncestorOf(zone)) ++page;
        noms.push_back({zone, QString::fromUtf8(nom) + " (" + onglets[page].titre->text() + ")", page});
    }
    return noms;
}

ligne::Limites frmReseauOptions::LimitesZone(plateforme::ZoneNumerique* zone) const
{
    for (plateforme::ZoneNumerique* courant : {txtittri, txtitmono, txtitmax, txtita, txtitb, txtitc, txtitclient})
        if (zone == courant) return domaine::CourantTransit;
    // A CT or a VT, a transformer reactance has no zero; a group's power 0 keeps its own rules. A
    // reactance or a voltage that is no number is said in words too (the CT currents say their range).
    for (plateforme::ZoneNumerique* z : {txtxam, txtxav, txtxaz})
        if (zone == z) return domaine::ReactanceReseau;
    if (zone == txtx1pb) return domaine::PorteeAutreExtremite;
    if (zone == txtcustomip) return domaine::PrimaireTC;
    if (zone == txtcustomup) return domaine::PrimaireTT;
    if (zone == txtcustomis) return domaine::SecondaireTC;
    // Reached by the two power boxes, txtpmax and txtsmax. A box added to ZonesNommees without its
    // own line here would get these limits as well.
    return domaine::PuissanceGroupe;
}

// Returns an empty text when the box passes or is not concerned: a link type other than 0, text
// unchanged since it was accepted, no number, or a box that holds no load current. Otherwise the
// current is tried in the load-area computation.
QString frmReseauOptions::MotifZoneTransit(plateforme::ZoneNumerique* zone) const
{
    // The load cases of an interconnection line: each with its own current.
    const std::pair<plateforme::ZoneNumerique*, double*> courants[] = {
        {txtittri, &Ittri}, {txtitmono, &Itmono}, {txtitmax, &Itmax}};
    double v = 0;
    const bool inchange = zone->text() == zone->textePrecedent() && zone != courantACorriger;
    // Judged on the network the dialog is confirmed with, not the one the study had.
    ReseauChoisi reseau;
    reseau.typeLigne = typeLigneChoisi;
    reseau.typeLiaison = typeLigneChoisi == 3 ? 0 : typeLiaisonChoisi;
    reseau.ligneLongue = ligneLongueChoisie;
    reseau.tension = tensionPrimaireChoisie;
    double tensionAutre = 0;
    // The working voltage follows the free box only when that box loses focus, so the number it
    // shows now is used instead.
    if (Option3d4.at(0)->isChecked() && NombreAffiche(txtcustomup, tensionAutre))
        plateforme::Essayer([&] { reseau.tension = vb::CLng(tensionAutre); });
    if (reseau.typeLiaison != 0 || inchange || !NombreAffiche(zone, v)) return QString();
    const QString& motif = motifSansZoneTransit;
    // A three-ended line: the path's current, from the three ends' as the boxes hold them.
    plateforme::ZoneNumerique* const extremites[] = {txtita, txtitb, txtitc};
    if (typeLigne == 3 && std::find(std::begin(extremites), std::end(extremites), zone) != std::end(extremites)) {
        // Stored values are the fallback. If 800 is typed at A, B shows 300 and C holds no number,
        // the trial uses 800, 300 and the stored ItC.
        double it[] = {ItA, ItB, ItC};
        for (int i = 0; i < 3; ++i) {
            double tape = 0;
            if (extremites[i] == zone) it[i] = v;
            else if (NombreAffiche(extremites[i], tape)) it[i] = tape;
        }
        // Every case takes the path's current, as the line computation judges it.
        const double chemin = TransitsDesExtremites(positionProtection, it[0], it[1], it[2]).chemin;
        for (int16_t mode = 0; mode < 3; ++mode)
            if (CasPrisParLeModele(mode) &&
                !ZoneTransitCalculableSelon(reseau, mode, [&] { transitTroisBouts = chemin; }))
                return motif;
        return QString();
    }
    // For two ends, the index in courants is also the case number: 0 three-phase, 1 single-phase,
    // 2 without reclosing. The number is tried in that case's own current, and a case the model
    // does not take is not judged.
    for (int16_t mode = 0; mode < 3; ++mode) {
        if (courants[mode].first != zone || !CasPrisParLeModele(mode)) continue;
        double* courant = courants[mode].second;
        if (ZoneTransitCalculableSelon(reseau, mode, [&] { *courant = v; })) return QString();
        return motif;
    }
    return QString();
}

// Stops at the first refusal, with that box's page in front, so the user mends one value at a
// time. Limits are tested before the load area, which is thus tried only on an acceptable number.
bool frmReseauOptions::ValeursDansLesLimites()
{
    for (const ZoneNommee& z : ZonesNommees()) {
        // Judged whatever page is in front: a page behind is disabled, not its boxes.
        if (!z.zone->isVisibleTo(this) || !z.zone->isEnabledTo(fraOpt[z.page])) continue;
        QString motif = MotifRefus(z.zone, LimitesZone(z.zone));
        if (motif.isEmpty()) motif = MotifZoneTransit(z.zone);
        if (motif.isEmpty()) continue;
        AfficherOnglet(z.page);
        RefuserALaConfirmation(z.nom, z.zone, motif);
        return false;
    }
    return true;
}

void frmReseauOptions::Command1_Click()
{
    // A CT current missing, a value beyond its limits, or a store that failed: said, and the dialog
    // stays open with what was typed.
    if (!CourantsTCRenseignes() || !ValeursDansLesLimites()) return;
    // A three-ended line stored against AP < BP < CP is computed from nothing.
    if (typeLigneChoisi == 3 && ExtremitesHorsOrdre()) {
        std::array<double, 4> longueurs{};
        LongueursParExtremite(longueurs);
        plateforme::BoiteMessage(TexteExtremitesHorsOrdre(longueurs), QStringLiteral("MORVELINE : attention !"));
        return;
    }
    // Cleared first because EnregistrerOptions handles its own errors: the flag is what shows that
    // it ran to the end.
    enregistrees = false;
    EnregistrerOptions();
    if (!enregistrees) return;
    if (!courantReleve.isEmpty()) plateforme::BoiteMessage(courantReleve);
    // A box whose reading failed earlier was said then; the options confirmed are computed.
    codeErreur = 0;
    // Reads typeLigne and typeLiaison from the record, so it must follow the store.
    MettreAJourMenusReseau();
    optionsReseauValidees = -1;
    Decharger();
}

void frmReseauOptions::Command2_Click()
{
    Annuler();
    Decharger();
}

// codeErreur at -1 marks the cancellation, where the OK path sets it to 0. Restoring the sections
// undoes the sorting done by ChargerOptions.
void frmReseauOptions::Annuler()
{
    codeErreur = -1;
    RestaurerTroncons(tronconsAuChargement);
}

// Acts only on a close from the system menu. The two buttons settle codeErreur themselves before
// Decharger, and a confirmed dialog must not be turned into a cancel here.
void frmReseauOptions::Form_QueryUnload(int16_t& annuler, int16_t modeFermeture)
{
    // The close box is a cancel: nothing is stored and the caller must not go on.
    if (modeFermeture == plateforme::FermetureMenuSysteme) Annuler();
}

void frmReseauOptions::Form_Unload(int16_t& annuler)
{
    const bool interconnexion = chkinterconnexion->isChecked();
    // The range test comes before the index into reportsAutorises, so a typeProtection outside 1
    // to 12 gives false without reading the table. The second argument depends on the link type
    // alone.
    fenetresEtude->ActiverReports(interconnexion && typeProtection >= 1 && typeProtection <= 12
                                      && reportsAutorises[1][typeProtection] != 0,
                                  interconnexion);
}

void MettreAJourMenusReseau()
{
    // A three-ended line gives true, false; a client link false, false; any other link false,
    // true. Only stored values are read, so the dialog need not be open.
    fenetresEtude->MontrerMenusLigne(typeLigne == 3, typeLiaison != 3 && typeLigne != 3);
}

