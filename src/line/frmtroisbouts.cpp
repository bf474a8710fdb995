/*
 * Builds and runs the dialog where the user marks which of a line's three ends carries the relay
 * and types the short-circuit currents seen from those ends. The constructor ties each current box
 * to the shared variable it edits in the list courants, and loading, checking and saving all walk
 * that list. Form_Load copies the shared state into the widgets, and OK checks the boxes, then the
 * order of the ends, and only then writes back. The transformer reactances are the exception:
 * clicking an end changes them at once, so Form_Load keeps a copy that cancelling restores.
 */
#include "line/frmtroisbouts.h"
#include "plot/transit.h"
#include "line/calcul.h"
#include "line/ordreextremites.h"
#include "data/copiesligne.h"
#include "data/etat.h"
#include "etude/etat_ligne.h"
#include "plateforme/ecran.h"
#include "plateforme/erreurs.h"
#include "etude/etat.h"
#include "etude/etat_demarre.h"
#include "dialogues/routines.h"
#include <QFrame>

using namespace ligne;
using plateforme::Pieger;
using plateforme::Placer;
using plateforme::ZoneNumerique;

namespace {

// Without a colour the line is a QFrame rule 2 pixels wide; with one it is a plain frame filled
// through its style sheet. Either way the box is 45 thick in Placer's units, and the parent widget
// owns it.
QFrame* Trait(QWidget* parent, bool horizontal, double gauche, double haut, double longueur,
              const QString& couleur = QString())
{
    auto* t = new QFrame(parent);
    if (couleur.isEmpty()) {
        t->setFrameShape(horizontal ? QFrame::HLine : QFrame::VLine);
        t->setLineWidth(2);
    } else {
        t->setStyleSheet("background-color: " + couleur + ";");
    }
    if (horizontal) Placer(t, gauche, haut, longueur, 45);
    else Placer(t, gauche, haut, 45, longueur);
    return t;
}

} // namespace

frmtroisbouts::frmtroisbouts()
{
    setFont(plateforme::Police("MS Sans Serif", 8.25));
    Placer(this, 0, 0, 6720, 5820);
    setFixedSize(size());

    // The maker's mark on the red line across the top.
    Trait(this, true, 0, 90, 6720, "rgb(255, 0, 0)");
    auto* marque = new QLabel("VDN", this);
    marque->setAlignment(Qt::AlignCenter);
    marque->setFont(plateforme::Police("Arial", 8.25, true, true));
    marque->setStyleSheet("background-color: rgb(0, 0, 128); color: white;");
    Placer(marque, 0, 0, 480, 480);

    // These two labels stay hidden and only hold the pixmaps, 0 for an end without the relay and 1
    // for the chosen end. They must be filled before the imgprotec loop below, which copies
    // picture1[0].
    picture1[0] = new QLabel(this);
    picture1[0]->setPixmap(ImageRelais(false));
    picture1[1] = new QLabel(this);
    picture1[1]->setPixmap(ImageRelais(true));
    for (QLabel* l : picture1) l->hide();

    const QStringList titres = {QString(), "Position protection", "Brenox  Icc", "Brenox Ipc"};
    for (int i = 1; i <= 3; ++i) {
        Fraoption[i] = CreerCadre(this, i == 1 ? QString::fromUtf8("Place la protection sur l'un des trois départs")
                                               : QStringLiteral(" "),
                                  120, 600, 6480, 3000);
        // The three pages occupy the same rectangle and are merely raised over one another, so an
        // unfilled background would let the pages behind show through.
        Fraoption[i]->setAutoFillBackground(true);
        onglets[i] = CreerOnglet(this, titres[i], 120 + (i - 1) * 2160, 3585, 2130, 375);
        // The last callback reads ongletCourant when it is called, not when it is connected, so it
        // returns the page on display at that moment.
        SurClicOnglet(onglets[i], this, [this, i] { Onglet_Click(i); }, [this, i] { TitreOnglet_Click(i); },
                      [this]() -> QWidget* { return Fraoption[ongletCourant]; });
    }

    // Page 1: the drawing of the line with its tap point, and the check box.
    placerprotection = CreerCadre(Fraoption[1], " ", 120, 300, 6240, 2160);
    CreerEtiquette(placerprotection, "A", 420, 150, 300, 255);
    CreerEtiquette(placerprotection, "B", 5580, 150, 300, 255);
    CreerEtiquette(placerprotection, "P", 2880, 150, 300, 255);
    CreerEtiquette(placerprotection, "C", 3300, 1620, 300, 255);
    Trait(placerprotection, true, 600, 450, 5040);
    Trait(placerprotection, false, 2940, 450, 1080);
    for (const auto& [texte, x, y] : {std::tuple{"DAB", 4200.0, 150.0}, std::tuple{"DAC", 3060.0, 900.0}}) {
        QLabel* l = CreerEtiquette(placerprotection, texte, x, y, 600, 255);
        l->setStyleSheet("color: rgb(255, 0, 0);");
    }
    // Listed in the order A, B, C to match the letters drawn above. The index is also the value
    // saved in positionProtection, so the rows cannot be reordered alone.
    const double positions[3][2] = {{330, 480}, {5490, 480}, {2670, 1500}};
    for (int i = 0; i < 3; ++i) {
        imgprotec[i] = new plateforme::EtiquetteCliquable(placerprotection);
        imgprotec[i]->setPixmap(picture1[0]->pixmap());
        imgprotec[i]->setCursor(Qt::PointingHandCursor);
        Placer(imgprotec[i], positions[i][0], positions[i][1], 540, 600);
        connect(imgprotec[i], &plateforme::EtiquetteCliquable::clic, this, [this, i] { imgprotec_Click(i); });
    }
    chkbrenox = CreerCase(Fraoption[1], "tu disposes de Brenox", 240, 2580, 3600);
    connect(chkbrenox, &QCheckBox::toggled, this, [this] { chkbrenox_Click(); });

    // Pages 2 and 3: the currents, each box showing the field of the same name.
    // A box is named in the messages by its frame and its label ("Icc mono A - C").
    auto colonne = [&](int16_t page, const QString& titre, double gauche, const QStringList& libelles,
                       const std::vector<std::pair<ZoneNumerique**, double*>>& champs) {
        // Rows are 330 apart and the frame grows with them: six labels give a height of 2280, with
        // the last row running from 1920 to 2205.
        QGroupBox* g = CreerCadre(Fraoption[page], titre, gauche, 240, 2400, 300 + 330 * libelles.size());
        for (int k = 0; k < libelles.size(); ++k) {
            const double y = 270 + 330 * k;
            CreerEtiquette(g, libelles[k], 120, y, 700, 285);
            // The new box goes both into the member that champs[k] points to and into courants.
            // Labels and champs are paired by position with no length check, so each label needs
            // its entry at the same rank.
            ZoneNumerique* z = *champs[k].first = CreerZone(g, QString(), 840, y, 1000);
            CreerEtiquette(g, "A ht", 1900, y, 450, 285);
            courants.push_back({z, champs[k].second, titre + ' ' + libelles[k], page});
            // A current below 0 has no meaning; 0 is a passive end (stored as 1 A).
            DefinirDomaine(z, courants.back().nom, domaine::CourantTroisBouts);
            connect(z, &ZoneNumerique::jugement, this, [z] { AccepterSaisie(z); });
        }
    };
    const QStringList icc = {"A - C", "B - C", "A - B", "C - B"};
    colonne(2, "Icc mono", 120, icc,
            {{&txticcacm, &ICCACM}, {&txticcbcm, &ICCBCM}, {&txticcabm, &ICCABM}, {&txticccbm, &ICCCBM}});
    colonne(2, "Icctri", 2640, icc,
            {{&txticcact, &ICCACT}, {&txticcbct, &ICCBCT}, {&txticcabt, &ICCABT}, {&txticccbt, &ICCCBT}});
    const QStringList ipc = {"A - C", "B - C", "B - A", "C - A", "C - B", "A - B"};
    // The order differs from that of the Icc lists, and the fields below follow it: rank 3, "C -
    // A", goes with IPCCAM and IPCCAT. Moving a label means moving its field in both columns.
    colonne(3, "IPC mono", 120, ipc,
            {{&txtipcacm, &IPCACM}, {&txtipcbcm, &IPCBCM}, {&txtipcbam, &IPCBAM}, {&txtipccam, &IPCCAM},
             {&txtipccbm, &IPCCBM}, {&txtipcabm, &IPCABM}});
    colonne(3, "IPC tri", 2520, ipc,
            {{&txtipcact, &IPCACT}, {&txtipcbct, &IPCBCT}, {&txtipcbat, &IPCBAT}, {&txtipccat, &IPCCAT},
             {&txtipccbt, &IPCCBT}, {&txtipcabt, &IPCABT}});
    QGroupBox* brenoxIcc = CreerCadre(Fraoption[2], "Calcule par Brenox", 120, 1920, 6240, 960);
    CreerEtiquette(brenoxIcc,
                   QString::fromUtf8("l'intensité de court circuit ICC mono (A - C) observée au point  A pour un "
                                     "court circuit monophasé en limite de première zone sur le tronçon C (point "
                                     "DAC),     etc... ."),
                   120, 240, 6000, 660);
    QGroupBox* brenoxIpc = CreerCadre(Fraoption[3], "Calcule par Brenox", 4980, 240, 1470, 2640);
    CreerEtiquette(brenoxIpc,
                   QString::fromUtf8("l'intensité de court circuit IPC mono (A - C) observée au point A pour un "
                                     "court circuit monophasé franc au point C,   etc... ."),
                   90, 240, 1100, 2300);

    d2 = CreerCadre(this, QString::fromUtf8("extrémités"), 120, 4080, 6480, 900);
    const char* noms[] = {"", "A", "B", "C"};
    // The frames carry the fixed letters; the names inside stay blank until Form_Load fills them
    // from ordreExtremites.
    for (int i = 1; i <= 3; ++i) {
        d3[i] = CreerCadre(d2, noms[i], 120 + (i - 1) * 2130, 240, 2040, 560);
        Label14[i] = CreerEtiquette(d3[i], QString(), 120, 240, 1800, 255);
    }
    Command1 = CreerBouton(this, "OK", 3480, 5160, 1455, 435);
    Command2 = CreerBouton(this, "annuller", 5145, 5160, 1455, 435);
    plateforme::DefinirAnnulation(Command2);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void frmtroisbouts::Form_Load()
{
    // Copied before anything else runs, so that Annuler has the original values even if the rest
    // of the loading fails.
    reactancesAuChargement = {xTransfoAmont, xTransfoAval, xTransfoTiers};
    Pieger(306, [&] {
        CentrerFeuille(this);
        setWindowTitle(QStringLiteral("MORVELINE") + " [" + nomPoste + "]");
        ChargerTroisBouts();
        ongletCourant = 1;
        AfficherOnglet(1);
        for (int i = 1; i <= 3; ++i) Label14[i]->setText(NomExtremite(ordreExtremites[i]));
    });
}

void frmtroisbouts::ChargerTroisBouts()
{
    Pieger(308, [&] {
        PlacerProtection(positionProtection);
        // The flag uses -1 for true and 0 for false, the Visual Basic convention;
        // EnregistrerTroisBouts writes it back the same way.
        chkbrenox->setChecked(iccDisponibles == -1);
        chkbrenox_Click(); // the tabs follow the box even when its state did not change
        for (const Courant& c : courants) AfficherValeur(c.zone, *c.champ);
    });
}

// Moves the relay picture and records the choice in extremiteChoisie only; positionProtection
// waits for OK. Going from end 0 to end 2 gives label 2 the relay picture and label 0 the plain
// one.
void frmtroisbouts::PlacerProtection(int16_t extremite)
{
    Pieger(310, [&] {
        // The range is checked before the arrays are indexed, so a bad saved position raises an
        // error instead of reading outside imgprotec.
        if (extremite < 0 || extremite > 2) vb::Lever(9);
        imgprotec[extremite]->setPixmap(picture1[1]->pixmap());
        // When the chosen end is clicked again, this test keeps the picture just set from being
        // replaced by the plain one.
        if (extremite != extremiteChoisie) imgprotec[extremiteChoisie]->setPixmap(picture1[0]->pixmap());
        extremiteChoisie = extremite;
    });
}

void frmtroisbouts::AfficherOnglet(int16_t onglet)
{
    Pieger(312, [&] {
        if (onglet < 1 || onglet > 3) vb::Lever(9);
        Fraoption[onglet]->raise();
        // The pages behind are out of reach of Tab as of the mouse.
        for (int i = 1; i <= 3; ++i) Fraoption[i]->setEnabled(i == onglet);
        MontrerOnglet(onglets[onglet], true);
        // The former tab is turned off while ongletCourant still names it, hence the assignment
        // last. Asking for the current tab again must skip this, or the tab just lit would go out.
        if (ongletCourant != onglet && ongletCourant >= 1 && ongletCourant <= 3)
            MontrerOnglet(onglets[ongletCourant], false);
        ongletCourant = onglet;
    });
}

void frmtroisbouts::imgprotec_Click(int index)
{
    Pieger(307, [&] {
        PlacerProtection(static_cast<int16_t>(index));
        // The three substations' reactances turn with the relay's end, as the redraw turns them.
        DefinirReactancesTransfo(extremiteChoisie);
    });
}

// Only the tab images are shown or hidden. The boxes on pages 2 and 3 keep their values, which are
// still checked and saved when the box is unticked.
void frmtroisbouts::chkbrenox_Click()
{
    const bool coche = chkbrenox->isChecked();
    onglets[2].image->setVisible(coche);
    onglets[3].image->setVisible(coche);
}

void frmtroisbouts::Onglet_Click(int index)
{
    Pieger(309, [&] { AfficherOnglet(static_cast<int16_t>(index)); });
}

void frmtroisbouts::TitreOnglet_Click(int index)
{
    Pieger(313, [&] { AfficherOnglet(static_cast<int16_t>(index)); });
}

bool frmtroisbouts::EnregistrerTroisBouts()
{
    // The boxes are all read before anything is stored, hidden tabs included.
    return Pieger(311, [&] {
        std::vector<double> valeurs;
        // A value is kept at the same rank as its entry in courants, which the writing loop below
        // relies on.
        for (const Courant& c : courants) valeurs.push_back(LireNombre(c.zone));
        positionProtection = extremiteChoisie;
        ConfirmerExtremiteDansLaLigne();
        iccDisponibles = chkbrenox->isChecked() ? -1 : 0;
        for (size_t k = 0; k < courants.size(); ++k) *courants[k].champ = valeurs[k];
        // Runs while a passive end still reads 0. The loop that follows turns each 0 into 1, after
        // which it could not be told from a current entered as 1 A.
        DeduireExtremitesPassives();
        for (const Courant& c : courants)
            if (*c.champ == 0) *c.champ = 1;
        donneesModifiees = -1;
    });
}

bool frmtroisbouts::CourantsDansLesLimites()
{
    // Hidden tabs too: their boxes are stored all the same.
    for (const Courant& c : courants) {
        // An empty reason means the box is accepted. The search stops at the first refusal, so the
        // user corrects one box at a time, in the order the columns were created.
        const QString motif = MotifRefus(c.zone);
        if (motif.isEmpty()) continue;
        // The page comes forward before the refusal because AfficherOnglet disables the other
        // pages, and a box on a disabled page cannot take the focus. This also brings up a page
        // whose tab is hidden.
        AfficherOnglet(c.page);
        RefuserALaConfirmation(c.nom, c.zone, motif);
        return false;
    }
    return true;
}

void frmtroisbouts::Command1_Click()
{
    // A current that is no number, or beyond its limits, has been pointed out: the dialog stays
    // open to correct it.
    if (!CourantsDansLesLimites()) return;
    // Ends in the wrong order stop the confirmation before anything is stored; the message is
    // built from the lengths, and the dialog stays open.
    if (ExtremitesHorsOrdre()) {
        std::array<double, 4> longueurs{};
        LongueursParExtremite(longueurs);
        plateforme::BoiteMessage(TexteExtremitesHorsOrdre(longueurs), QStringLiteral("MORVELINE : attention !"));
        return;
    }
    // If saving fails the dialog stays open, and codeErreur goes back to its earlier value so that
    // the failed attempt leaves no trace in it.
    const int32_t codeAvant = codeErreur;
    if (!EnregistrerTroisBouts()) {
        codeErreur = codeAvant;
        return;
    }
    // Set only once saving has succeeded.
    troisBoutsValide = -1;
    Decharger();
}

void frmtroisbouts::Command2_Click()
{
    Annuler();
    Decharger();
}

// Shared by the cancel button and the window's own close command. Only the reactances need
// restoring, since the position and the currents are written by EnregistrerTroisBouts alone; the
// indices follow the order in which Form_Load filled the array.
void frmtroisbouts::Annuler()
{
    codeErreur = -1;
    xTransfoAmont = reactancesAuChargement[0];
    xTransfoAval = reactancesAuChargement[1];
    xTransfoTiers = reactancesAuChargement[2];
}

void frmtroisbouts::Form_QueryUnload(int16_t& annuler, int16_t modeFermeture)
{
    // Other ways of closing are left alone: after OK, restoring here would discard the reactances
    // of the end just confirmed. The argument annuler is not touched, so this handler does not
    // hold the window open.
    if (modeFermeture == plateforme::FermetureMenuSysteme) Annuler();
}
