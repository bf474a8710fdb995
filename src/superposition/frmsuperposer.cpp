/*
 * Runs the window that lays the relay characteristics of two substations, the postes, over one
 * another on one R-X plot. Loading and settings code works on a single set of global study
 * variables, so each poste passes through them in turn and is copied to its own store before the
 * other is loaded. Plotting builds from these stores: CadrerSuperposition rebuilds both postes,
 * computes the view and redraws, while RedessinerSuperposition redraws what is already built.
 * Editing or saving first brings a store back into the globals with RendreEtudeCourante. Event
 * handlers mostly wrap their work in PiegerPoste with an error number.
 */
#include "superposition/frmsuperposer.h"
#include "data/base.h"
#include "data/chargement.h"
#include "data/copiesligne.h"
#include "data/etat.h"
#include "data/ini.h"
#include "data/listetr.h"
#include "data/reglagesmodeles.h"
#include "data/sauvegarde.h"
#include "data/tableligne.h"
#include "line/calcul.h"
#include "etude/etat_ligne.h"
#include "line/frmreseauoptions.h"
#include "plateforme/ecran.h"
#include "plateforme/erreurs.h"
#include "plateforme/format.h"
#include "plot/caracteristique.h"
#include "plot/complexe.h"
#include "plot/etat.h"
#include "plot/etiquettes.h"
#include "plot/trace.h"
#include "plot/transit.h"
#include "plot/zonetransit.h"
#include "print/etat.h"
#include "print/frmdiagnostics.h"
#include "print/frmprint.h"
#include "print/impression.h"
#include "relays/commun/poste.h"
#include "relays/modeles.h"
#include "etude/etat.h"
#include "etude/etat_demarre.h"
#include "shell/frmapropos.h"
#include "shell/frmdemarre.h"
#include "dialogues/frmquery.h"
#include "dialogues/icones.h"
#include "shell/demarrage.h"
#include "dialogues/routines.h"
#include "etude/etat_superposition.h"
#include <QKeyEvent>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <cmath>

using plateforme::Essayer;
using plateforme::Placer;

namespace {

constexpr int32_t rouge = 255;
// Height kept free for the menu bar, in the units given to Placer. ConstruireControles adds it to
// the vertical positions it sets directly on the window; positions inside a group box do not need
// it.
constexpr double hautMenus = 330;

// The two codes of each disposition control, 1 to 7.
constexpr int16_t codesDisposition[8][2] = {{0, 0}, {1, 1}, {1, 2}, {2, 1}, {1, 3}, {3, 1}, {1, 4}, {4, 1}};
// Entry 0 is a filler that lets the disposition number be the index; cmdPlace_Click turns away
// numbers outside 1 to 7 before reading it.
constexpr int32_t erreursDisposition[8] = {0, 120, 121, 122, 123, 124, 125, 126};

// The picture of a disposition: the line, its two substations and each relay's flag.
QPixmap ImageDisposition(int disposition, bool choisie)
{
    // The picture and a frame of 2 pixels on each side fill the 117 by 60 label exactly: 113 + 4
    // and 56 + 4. Changing one size means changing the other in ConstruireControles.
    QPixmap pm(113, 56);
    pm.fill(choisie ? QColor(255, 255, 200) : QColor(230, 230, 230));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const int y = 40, gauche = 22, droite = 91;
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(6, y, 107, y);
    for (int x : {gauche, droite}) {
        p.drawLine(x - 4, y - 4, x + 4, y + 4);
        p.drawLine(x - 4, y + 4, x + 4, y - 4);
    }
    // A flag: its pole at the substation, its pennant the way the relay looks.
    auto drapeau = [&](int x, bool versDroite, const QString& texte, int hauteur) {
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(x, y, x, y - hauteur);
        // The sign mirrors the pennant about its pole. For x = 22, looking right with a height of
        // 22, the pole's top is at (22, 18) and the pennant's tip at (36, 22); looking left the
        // tip would be at (8, 22).
        const int s = versDroite ? 1 : -1;
        QPolygon f;
        f << QPoint(x, y - hauteur) << QPoint(x + s * 14, y - hauteur + 4) << QPoint(x, y - hauteur + 8);
        p.setBrush(Qt::red);
        p.drawPolygon(f);
        p.setBrush(Qt::NoBrush);
        p.setFont(QFont(QStringLiteral("Liberation Sans"), 7, QFont::Bold));
        // The number sits on the pennant's side, in a box that ends one pixel above the pole's
        // top. It is aligned towards the pole, so it stays close to its flag on either side.
        const QRect r(versDroite ? x + 2 : x - 30, y - hauteur - 12, 28, 11);
        p.drawText(r, versDroite ? Qt::AlignLeft : Qt::AlignRight, texte);
    };
    const QString un = QStringLiteral("1"), deux = QStringLiteral("2");
    switch (disposition) {
    case 1: drapeau(gauche, true, QStringLiteral("1 & 2"), 22); break;
    case 2: drapeau(gauche, true, un, 22); drapeau(droite, false, deux, 22); break;
    case 3: drapeau(gauche, true, deux, 22); drapeau(droite, false, un, 22); break;
    case 4: drapeau(gauche, true, un, 22); drapeau(droite, true, deux, 22); break;
    case 5: drapeau(gauche, true, deux, 22); drapeau(droite, true, un, 22); break;
    // Both flags stand at the same substation here, so the second pole is shorter: with heights 22
    // and 14 the flags can be told apart.
    case 6: drapeau(gauche, true, un, 22); drapeau(gauche, false, deux, 14); break;
    case 7: drapeau(gauche, true, deux, 22); drapeau(gauche, false, un, 14); break;
    default: break;
    }
    if (choisie) {
        p.setPen(QPen(Qt::darkGray, 2));
        p.drawRect(1, 1, 111, 54);
    }
    return pm;
}

// Sets two palette roles because it serves two kinds of widget: a QLabel takes its text colour
// from WindowText, a read-only QLineEdit from Text.
void Colorier(QWidget* w, int32_t couleur)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, plateforme::CouleurVB(couleur));
    pal.setColor(QPalette::Text, plateforme::CouleurVB(couleur));
    w->setPalette(pal);
}

void ColorierFond(QPushButton* b, int32_t couleur)
{
    b->setStyleSheet(QStringLiteral("background-color: %1;").arg(plateforme::CouleurVB(couleur).name()));
}

// The strokes are thin empty frames, so the background colour is the whole visible stroke.
void ColorierTrait(QFrame* f, int32_t couleur)
{
    f->setStyleSheet(QStringLiteral("background-color: %1;").arg(plateforme::CouleurVB(couleur).name()));
}

// Indexed by the tool number, which is also the button's index in cmdoption and the value put in
// outilTrace; the order of the three must stay the same.
const char* const aideOutil[6] = {"pas de trace",
                                  "insertion de texte",
                                  "dessin a main levee (Shift-click pour le menu de trace)",
                                  "gomme",
                                  "cercles (Shift-click pour le menu de trace)",
                                  "droites (Shift-click pour le menu de trace)"};

// The index from 1 to 6 is the one used by Line1, Line2, autL1, autL2 and the afficher flags of
// each poste. Entry 0 is a filler. The texts hold accented letters, so they are read with
// fromUtf8.
const char* const nomsCategories[7] = {"", "Image de la ligne", "caractéristique d'antipompage",
                                       "mise en route sur report monophasé", "mise en route sur report équilibré",
                                       "Zones", "Directionnel"};

// What a click on a category label does, while the category is shown / hidden.
const char* const aideCategorie[7][2] = {
    {"", ""},
    {"si tu cliques, les images des deux lignes ne seront plus visibles",
     "si tu cliques, les images des deux lignes seront visibles"},
    {"si tu cliques, les caracteristiques d'antipompage des deux protections ne seront plus visibles",
     "si tu cliques, les caracteristiques d'antipompage des deux protections seront visibles"},
    {"si tu cliques, les mises en route monophasees des deux protections ne seront plus visibles",
     "si tu cliques, les mises en route monophasees des deux protections seront visibles"},
    {"si tu cliques, les mises en route triphasees des deux protections ne seront plus visibles",
     "si tu cliques, les mises en route triphasees des deux protections seront visibles"},
    {"si tu cliques, les limites de zone des deux protections ne seront plus visibles",
     "si tu cliques, les limites de zone des deux protections seront visibles"},
    {"si tu cliques, les caracteristiques directionnelles des deux protections ne seront plus visibles",
     "si tu cliques, les caracteristiques directionnelles des deux protections seront visibles"},
};

// The per-poste toggles' help: the middle of the text, while shown / while hidden (the hidden
// texts of poste 1 have their double blanks).
const char* const aidePosteDebut[7] = {"",
                                       "l'image de la ligne ",
                                       "la zone antipompage de la protection n° ",
                                       "la mise en route monophasee de la protection n° ",
                                       "la mise en route triphasee de la protection n° ",
                                       "les limites de zone",
                                       "la caracteristique directionnelle de la protection n° "};

// Gives a reference so that mnucouleur_Click can both read the colour and write the chosen one
// through it. The numbers are the indexes of mnucouleur. Another number gets a private static
// variable, so a write through it touches no real colour.
int32_t& CouleurMenu(int index)
{
    static int32_t rien = 0;
    switch (index) {
    case 9: return couleurPoste1;
    case 10: return couleurPoste2;
    case 11: return couleurLigne;
    case 12: return couleurPosteAval;
    default: return rien;
    }
}

// Folds whatever is not 1 to 2, so the result can index the per-poste arrays without a further
// range check.
int16_t Poste(int16_t poste) { return poste == 1 ? 1 : 2; }

// The line quantities of the relay that the line image of a poste replaces in its store: put back
// as the poste's study computed them.
void RemettreLigneDeLEtude(const LignePoste& l)
{
    // CalculerImageLigne writes the combined line of the superposition into these same globals and
    // stores it. Without this step a poste brought back for editing or saving would work on that
    // combined line instead of its own.
    xLigne = l.xLigne, rLigne = l.rLigne, zLigne = l.zLigne, longueurLigne = l.longueurLigne;
    xdLigne = l.xdLigne, rdLigne = l.rdLigne, phiLigne = l.phiLigne, koLigne = l.koLigne;
    akoLigne = l.akoLigne, xoLigne = l.xoLigne, phioLigne = l.phioLigne;
}

// The load area of the poste's case and the case's coefficient. The copies of the line its settings
// keep (CRt, CRm...) stay as the user confirmed them: the per-poste save writes no line record for
// them to agree with, whatever bounds the area's computation puts on them.
void CalculerZoneDuPoste()
{
    // Taken before the computation, which may change the copies, and put back after it; the other
    // order would keep the changed ones.
    const CopiesLigne copies = CopiesEnCours();
    CalculerZoneDuCas();
    RemettreCopies(copies);
    // Marks both coefficients as confirmed; like the other numeric flags here, -1 means true and 0
    // false.
    reportMonoConfirme = -1;
    reportTriConfirme = -1;
}

// The current study selection, put back as it was when this goes.
class SelectionGardee {
public:
    // Copying is forbidden because each copy would restore the selection in its own destructor,
    // the last one at a moment nobody chose.
    SelectionGardee() = default;
    SelectionGardee(const SelectionGardee&) = delete;
    SelectionGardee& operator=(const SelectionGardee&) = delete;
    ~SelectionGardee()
    {
        // Runs on every way out of the scope, including a return or an exception, which is why
        // ReglerPoste needs no restoring code of its own.
        nomPoste = poste, nomDepart = depart, nomPiquage = piquage, nomProtection = protection;
        typeProtection = type, idNumero = numero;
        idAssociation = ids[0], idLigne = ids[1], idReglage = ids[2];
        idPoste = ids[3], idDepart = ids[4], idPiquage = ids[5];
    }

private:
    // The members take their values when the object is created, so it must be declared before the
    // first call that changes the selection, such as RendreEtudeCourante.
    const QString poste = nomPoste, depart = nomDepart, piquage = nomPiquage, protection = nomProtection;
    const int32_t type = typeProtection;
    const int16_t numero = idNumero;
    // The order is association, line, setting, poste, depart, piquage. The destructor, idsPoste,
    // ChargerPoste and SelectionnerPoste use the same positions, so a change here must be made in
    // all of them.
    const std::array<int32_t, 6> ids{idAssociation, idLigne, idReglage, idPoste, idDepart, idPiquage};
};

} // namespace

// ---------------------------------------------------------------- construction

frmsuperposer::frmsuperposer()
{
    setWindowTitle(QStringLiteral("MORVELINE"));
    setFont(plateforme::Police("MS Sans Serif", 8.25));
    setMouseTracking(true);
    apercuTouches = true;
    // The postes' tables belong to this window: a new window starts from empty ones.
    tracesPostes = {};
    coinsZone = {};
    // The controls come first: they fix the window's size, and ConstruireMenus stretches the menu
    // bar over width().
    ConstruireControles();
    ConstruireMenus();
}

frmsuperposer::~frmsuperposer()
{
    // The globals are cleared just when they still point to this window's objects, so a window
    // opened since keeps its own plot area and labels.
    if (zoneTrace == imgCaracteristique) zoneTrace = nullptr;
    if (etiquettesSuperposition == picText) etiquettesSuperposition = nullptr;
    // Deleted here, before the base class destroys the child widgets, among them the plot area it
    // was built on.
    delete picText;
}

// Lays out the whole window at fixed positions. The three panels at the right share one rectangle
// and are shown one at a time by ChangerPanneau. A control that shows help in the status line
// needs two things: a text registered with AideSur and this window as its event filter, since
// eventFilter is what looks the text up.
void frmsuperposer::ConstruireControles()
{
    const double m = hautMenus;
    Placer(this, 0, 0, 12900, 9600 + m);
    setFixedSize(size());

    const ZoneTraceFenetre zone = CreerZoneTrace(this, 120 + m);
    panCaracteristique = zone.panneau;
    imgCaracteristique = zone.image;
    coordonnees = zone.coordonnees;
    {
        QPalette pal = coordonnees->palette();
        pal.setColor(QPalette::Window, QColor(255, 255, 225));
        coordonnees->setPalette(pal);
    }
    coordonnees->setGeometry(4, 4, 170, 34);

    picText = new TableauEtiquettes(imgCaracteristique);
    // The callback receives an index, not a pointer, so the label is looked up at the time of the
    // click and a missing one is ignored.
    picText->surClic = [this](int16_t index) {
        if (Etiquette* e = (*picText)[index]) picText_Click(e);
    };
    // Tool 1 is text insertion. Going through cmdoption_Click keeps the button, the tool number
    // and the mouse pointer in step.
    picText->choisirOutilTexte = [this] { cmdoption_Click(1); };
    etiquettesSuperposition = picText;

    // Right column: the settings buttons, the panel switches, then the three panels.
    const double x0 = 8640, w = 4140;
    Etiquette1 = new QLabel(QStringLiteral("VDN"), this);
    Etiquette1->setAlignment(Qt::AlignCenter);
    Etiquette1->setStyleSheet(QStringLiteral("background-color: #000080; color: white; font-weight: bold;"));
    Placer(Etiquette1, x0, 120 + m, 600, 300);

    Frame3D2 = new QGroupBox(QString::fromUtf8("réglage de protections"), this);
    Placer(Frame3D2, x0, 480 + m, w, 1020);
    cmdregposte1 = new QPushButton(QStringLiteral("poste 1"), Frame3D2);
    cmdregposte2 = new QPushButton(QStringLiteral("poste2"), Frame3D2);
    cmdretour1 = new QPushButton(QStringLiteral("retour1"), Frame3D2);
    cmdretour2 = new QPushButton(QStringLiteral("retour2"), Frame3D2);
    Placer(cmdregposte1, 120, 300, 1860, 300);
    Placer(cmdregposte2, 2100, 300, 1860, 300);
    Placer(cmdretour1, 120, 640, 1860, 300);
    Placer(cmdretour2, 2100, 640, 1860, 300);

    cmdpostes = new QPushButton(QStringLiteral("Detail des Postes"), this);
    cmdaffiche = new QPushButton(QStringLiteral("Modifier l'affichage"), this);
    Placer(cmdpostes, x0, 1620 + m, 2010, 360);
    Placer(cmdaffiche, x0 + 2130, 1620 + m, 2010, 360);

    const double yp = 2100 + m, hp = 6420;
    frmposition = new QGroupBox(QStringLiteral("Position des protections"), this);
    Placer(frmposition, x0, yp, w, hp);
    for (int k = 1; k <= 7; ++k) {
        // Two labels lie on the same spot for each disposition: e = 0 is the raised, unchosen
        // picture and e = 1 the sunken, chosen one. Choosing swaps their visibility and repaints
        // nothing.
        for (int e = 0; e < 2; ++e) {
            auto* l = new QLabel(frmposition);
            l->setPixmap(ImageDisposition(k, e == 1));
            l->setFrameShape(QFrame::Panel);
            l->setFrameShadow(e == 1 ? QFrame::Sunken : QFrame::Raised);
            l->setLineWidth(2);
            // Two columns, filled row by row: k = 4 gives column 1 and row 1, so (144, 118); k = 7
            // gives column 0 and row 3, so (8, 310).
            const int col = (k - 1) % 2, lig = (k - 1) / 2;
            l->setGeometry(8 + col * 136, 22 + lig * 96, 117, 60);
            l->setVisible(e == 0);
            cmdPlace[k][e] = l;
            l->installEventFilter(this);
            AideSur(l, [e] {
                return e == 1 ? QStringLiteral("cette disposition est celle qui est choisie")
                              : QStringLiteral("cette disposition n'est pas choisie. Clique sur elle si tu veux la choisir");
            });
        }
    }

    frmaffiche = new QGroupBox(QString::fromUtf8("Affichage des postes sélectionnés"), this);
    Placer(frmaffiche, x0, yp, w, hp);
    txtP1 = new QLabel(QStringLiteral("Poste 1"), frmaffiche);
    txtP2 = new QLabel(QStringLiteral("Poste 2"), frmaffiche);
    Placer(txtP1, 2400, 300, 800, 240);
    Placer(txtP2, 3240, 300, 800, 240);
    for (int k = 1; k <= 6; ++k) {
        const double y = 600 + (k - 1) * 480;
        categories[k] = new QLabel(QString::fromUtf8(nomsCategories[k]), frmaffiche);
        categories[k]->setWordWrap(true);
        Placer(categories[k], 120, y, 2220, 420);
        categories[k]->installEventFilter(this);
        // The text is worked out when the mouse passes, so it follows the current state: column 0
        // while the stroke is shown, column 1 while it is hidden. The test uses isHidden() because
        // isVisible() would be false for each stroke as long as the panel itself is hidden.
        AideSur(categories[k], [this, k] { return QString::fromUtf8(aideCategorie[k][!Line1[k]->isHidden() ? 0 : 1]); });
        Line1[k] = new QFrame(frmaffiche);
        Line2[k] = new QFrame(frmaffiche);
        Placer(Line1[k], 2400, y + 180, 600, 30);
        Placer(Line2[k], 3240, y + 180, 600, 30);
        // Empty labels laid over the strokes widen the clickable area: a stroke is 30 units high,
        // its label 270, on the same centre line. They also keep receiving clicks while the stroke
        // is hidden, which is what allows it to be shown again.
        autL1[k] = new QLabel(frmaffiche);
        autL2[k] = new QLabel(frmaffiche);
        Placer(autL1[k], 2400, y + 60, 600, 270);
        Placer(autL2[k], 3240, y + 60, 600, 270);
        for (QLabel* a : {autL1[k], autL2[k]}) a->installEventFilter(this);
        AideSur(autL1[k], [this, k] { return AideCategoriePoste(1, k); });
        AideSur(autL2[k], [this, k] { return AideCategoriePoste(2, k); });
    }
    frmaffiche->hide();

    frmpostselec = new QGroupBox(QString::fromUtf8("Postes sélectionnés"), this);
    Placer(frmpostselec, x0, yp, w, hp);
    // Title boxes start at 120 and the others are indented to 360; the widths make both end at
    // 4020.
    auto boite = [&](double y, bool titre) {
        auto* b = new QLineEdit(frmpostselec);
        b->setReadOnly(true);
        Placer(b, titre ? 120 : 360, y, titre ? 3900 : 3660, 300);
        return b;
    };
    Poste1 = boite(300, true);
    Poste1->setText(QStringLiteral("Poste 1"));
    RapPoste1 = boite(660, false);
    RapDepart1 = boite(1000, false);
    RapPiquage1 = boite(1340, false);
    RapProtection1 = boite(1680, false);
    Poste2 = boite(2280, true);
    Poste2->setText(QStringLiteral("Poste 2"));
    RapPoste2 = boite(2640, false);
    RapDepart2 = boite(2980, false);
    RapPiquage2 = boite(3320, false);
    RapProtection2 = boite(3660, false);
    frmpostselec->hide();

    // Under the plot: the drawing tools, print, quit; the status line at the bottom.
    for (int i = 0; i < 6; ++i) {
        cmdoption[i] = BoutonIcone(this, i, true);
        // Auto-exclusive buttons with the same parent release one another, so one tool stays
        // pressed without a button group.
        cmdoption[i]->setAutoExclusive(true);
        Placer(cmdoption[i], 120 + i * 600, 8640 + m, 540, 480);
        connect(cmdoption[i], &QPushButton::clicked, this, [this, i] { cmdoption_Click(i); });
        cmdoption[i]->installEventFilter(this);
        AideSur(cmdoption[i], [i] { return QStringLiteral("Option de trace : ") + aideOutil[i]; });
    }
    cmdprint = BoutonIcone(this, 9);
    Placer(cmdprint, 4200, 8640 + m, 540, 480);
    cmdQuitter = new QPushButton(QStringLiteral("&Quitter"), this);
    Placer(cmdQuitter, x0 + 2130, 8640 + m, 2010, 480);
    Status = new QPushButton(QString(), this);
    // The status line is a push button used as a display; without focus it stays out of the Tab
    // order and takes no key.
    Status->setFocusPolicy(Qt::NoFocus);
    Placer(Status, 120, 9180 + m, 12660, 330);

    connect(cmdregposte1, &QPushButton::clicked, this, [this] { cmdregposte1_Click(); });
    connect(cmdregposte2, &QPushButton::clicked, this, [this] { cmdregposte2_Click(); });
    connect(cmdretour1, &QPushButton::clicked, this, [this] { cmdretour1_Click(); });
    connect(cmdretour2, &QPushButton::clicked, this, [this] { cmdretour2_Click(); });
    // Both panel buttons share one handler, which reads and rewrites the caption of the button it
    // is given; the number is the error number for that button.
    connect(cmdpostes, &QPushButton::clicked, this, [this] { ChangerPanneau(cmdpostes, 127); });
    connect(cmdaffiche, &QPushButton::clicked, this, [this] { ChangerPanneau(cmdaffiche, 115); });
    connect(cmdprint, &QPushButton::clicked, this, [this] { cmdprint_Click(); });
    connect(cmdQuitter, &QPushButton::clicked, this, [this] { cmdQuitter_Click(); });
    connect(imgCaracteristique, &plateforme::ZoneImage::sourisEnfoncee, this,
            [this](int b, int s, double x, double y) { imgCaracteristique_MouseDown(b, s, x, y); });
    connect(imgCaracteristique, &plateforme::ZoneImage::sourisDeplacee, this,
            [this](int b, int s, double x, double y) { imgCaracteristique_MouseMove(b, s, x, y); });
    connect(imgCaracteristique, &plateforme::ZoneImage::sourisRelachee, this,
            [this](int b, int s, double x, double y) { imgCaracteristique_MouseUp(b, s, x, y); });

    // These calls just register the texts. The controls concerned are listed again in the loop
    // below, which installs the filter; a control missing from that loop would show no help.
    AideSur(Status, [] { return QStringLiteral("bienvenue"); });
    AideSur(Etiquette1, [] { return QStringLiteral("VDN - KSO Est"); });
    AideSur(Frame3D2, [] { return QStringLiteral("appel du reglage de chacun des departs"); });
    AideSur(frmaffiche, [] { return QStringLiteral("choix des caracteristiques tracees sur le diagramme"); });
    AideSur(frmposition, [] { return QStringLiteral("la position choisie est celle qui apparait en relief"); });
    AideSur(frmpostselec, [] { return QStringLiteral("reference des departs etudies"); });
    AideSur(cmdaffiche, [] {
        return QStringLiteral("fait apparaitre le tableau permettant le choix des caracteristiques tracees");
    });
    AideSur(cmdpostes, [] { return QStringLiteral("fait apparaitre l'identification de chacun des departs"); });
    AideSur(cmdprint, [] { return QStringLiteral("commande de l'impression sommaire des deux departs"); });
    for (QWidget* c : std::initializer_list<QWidget*>{Status, Etiquette1, Frame3D2, frmaffiche, frmposition,
                                                      frmpostselec, cmdaffiche, cmdpostes, cmdprint})
        c->installEventFilter(this);
}

// Colour entries are numbered 9 to 12 to match CouleurMenu, so the index can be passed on as it
// is.
void frmsuperposer::ConstruireMenus()
{
    barreMenus = new QMenuBar(this);
    barreMenus->setGeometry(0, 0, width(), 22);
    mnuposte = barreMenus->addMenu(QStringLiteral("&poste"));
    mnusauve1 = mnuposte->addAction(QString::fromUtf8("sauvegarder les réglages du poste 1"));
    mnusauve1->setShortcut(Qt::Key_F1);
    mnusauve2 = mnuposte->addAction(QString::fromUtf8("sauvegarder les réglages du poste 2"));
    mnusauve2->setShortcut(Qt::Key_F2);
    mnuchangerposte = mnuposte->addAction(QStringLiteral("&Changer"));
    mnuquitter = mnuposte->addAction(QStringLiteral("&Quitter"));
    mnutrace = barreMenus->addMenu(QString::fromUtf8("&Tracé"));
    mnucouleur[9] = mnutrace->addAction(QStringLiteral("Poste &1"));
    mnucouleur[10] = mnutrace->addAction(QStringLiteral("poste &2"));
    mnucouleur[11] = mnutrace->addAction(QStringLiteral("Image de la &Ligne"));
    mnucouleur[12] = mnutrace->addAction(QStringLiteral("Origine du poste aval"));
    mnutrace->addSeparator();
    mnuimprimer = mnutrace->addAction(QStringLiteral("Imprimer"));
    mnuimprimer->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    mnuzoom = barreMenus->addMenu(QStringLiteral("Zoom"));
    mnuclearscreen = mnuzoom->addAction(QStringLiteral("&Redessiner"));
    mnuzoomideal = mnuzoom->addAction(QString::fromUtf8("Zoom &idéal"));
    mnuzoomin = mnuzoom->addAction(QStringLiteral("Zoom +"));
    mnuzoomout = mnuzoom->addAction(QStringLiteral("Zoom -"));
    mnucustomzoom = mnuzoom->addAction(QStringLiteral("&Zoom"));
    mnuapropos = barreMenus->addAction(QStringLiteral("&A propos"));
    // The three entries with a shortcut, F1, F2 and Ctrl+P, are also attached to the window
    // itself, so the keys do not depend on the menus alone.
    addActions({mnusauve1, mnusauve2, mnuimprimer});

    connect(mnusauve1, &QAction::triggered, this, [this] { mnusauve1_Click(); });
    connect(mnusauve2, &QAction::triggered, this, [this] { mnusauve2_Click(); });
    connect(mnuchangerposte, &QAction::triggered, this, [this] { mnuchangerposte_Click(); });
    connect(mnuquitter, &QAction::triggered, this, [this] { mnuquitter_Click(); });
    for (int i = 9; i <= 12; ++i)
        connect(mnucouleur[i], &QAction::triggered, this, [this, i] { mnucouleur_Click(i); });
    connect(mnuimprimer, &QAction::triggered, this, [this] { mnuimprimer_Click(); });
    connect(mnuclearscreen, &QAction::triggered, this, [this] { mnuclearscreen_Click(); });
    connect(mnuzoomideal, &QAction::triggered, this, [this] { mnuzoomideal_Click(); });
    connect(mnuzoomin, &QAction::triggered, this, [this] { mnuzoomin_Click(); });
    connect(mnuzoomout, &QAction::triggered, this, [this] { mnuzoomout_Click(); });
    connect(mnucustomzoom, &QAction::triggered, this, [this] { mnucustomzoom_Click(); });
    // This entry is an action placed straight on the bar, with no menu under it. Its handler needs
    // nothing from the window.
    connect(mnuapropos, &QAction::triggered, this, [] { plateforme::AfficherModal<frmAPropos>(); });
}

// One filter serves keys, hover help and clicks on labels, which have no clicked signal of their
// own. It returns true for keys and for the clicks it handles, so they go no further; other events
// continue to the base class.
bool frmsuperposer::eventFilter(QObject* objet, QEvent* evenement)
{
    const QEvent::Type type = evenement->type();
    auto* w = qobject_cast<QWidget*>(objet);
    // window() of a dialog is the dialog itself even when this window is its parent, so events of
    // other windows are left to the base class.
    const bool chezMoi = w && w->window() == this;
    if (type == QEvent::KeyPress && apercuTouches && chezMoi) {
        ApercevoirTouche(static_cast<QKeyEvent*>(evenement));
        return true;
    }
    if (!chezMoi) return Feuille::eventFilter(objet, evenement);
    if (type == QEvent::Enter || type == QEvent::MouseMove) {
        if (const auto* aide = AideDe(objet)) {
            const QString t = (*aide)();
            // A null string means that there is nothing to say and leaves the status line as it
            // is; AideCategoriePoste returns one for a category outside 1 to 6.
            if (!t.isNull()) Status->setText(t);
        } else if (auto* e = qobject_cast<Etiquette*>(objet); e && e->parent() == imgCaracteristique) {
            Status->setText(texteEnCours ? QStringLiteral("ESC efface le texte")
                                         : QStringLiteral("Cliquer pour modifier le texte"));
        }
    } else if (type == QEvent::MouseButtonPress) {
        // Both pictures of a disposition lead to the same call; cmdPlace_Click finds out from
        // their visibility which one was showing.
        for (int k = 1; k <= 7; ++k)
            for (int e = 0; e < 2; ++e)
                if (objet == cmdPlace[k][e]) {
                    cmdPlace_Click(k);
                    return true;
                }
        // A category's name switches it for both postes together, a stroke for its own poste
        // alone.
        for (int k = 1; k <= 6; ++k) {
            if (objet == categories[k]) { BasculerCategorie(k); return true; }
            if (objet == autL1[k]) { BasculerCategoriePoste(1, k); return true; }
            if (objet == autL2[k]) { BasculerCategoriePoste(2, k); return true; }
        }
    }
    return Feuille::eventFilter(objet, evenement);
}

// ---------------------------------------------------------------- loading

void frmsuperposer::Form_Load()
{
    // Keeps the trap's result because chargementFenetre is raised inside: if an error cuts the
    // body short, the flag is still lowered at the end.
    const bool ok = PiegerPoste(133, [&] {
        chargementFenetre = -1;
        setWindowTitle(QStringLiteral("MORVELINE") + " [" + nomPoste + "]");
        CentrerFeuille(this);
        if (Etiquette* modele = (*picText)[0]) {
            modele->DefinirFontName(font().family());
            modele->DefinirFontSize(8);
            modele->DefinirFontBold(false);
        }
        // The plotting code reaches the plot area through this global; DessinerImagesLigne reads
        // its scale there. It has to point to this window before a drawing call.
        zoneTrace = imgCaracteristique;
        InitialiserTrace();
        outilTrace = 1;
        // Tool number, pressed button and mouse pointer are set together, as cmdoption_Click does,
        // so the window opens with text insertion active.
        cmdoption[1]->setChecked(true);
        ChoisirPointeurSouris();
        chargementFenetre = 0;
        LireOptionsIni();
        reglageTrace = -1;
        caracteristiqueTracee = 0;
        transitTrace = 0;
        reglerTout = 0;

        // SauverSuperpositionPoste takes no argument and reads posteEnCours, so the number is set
        // before each pair of calls. Poste 1 must be stored before poste 2 is loaded, because the
        // second load overwrites the same globals.
        posteEnCours = 1;
        ChargerPoste(1);
        SauverSuperpositionPoste();
        posteEnCours = 2;
        ChargerPoste(2);
        SauverSuperpositionPoste();
        // Both relay ends are known now: each poste's line from its own line record.
        CalculerImageLigne(1);
        CalculerImageLigne(2);

        RafraichirPanneaux();
        frmpostselec->hide();
        frmaffiche->hide();
        frmposition->show();
        cmdpostes->setText(QStringLiteral("Detail des Postes"));
        cmdaffiche->setText(QStringLiteral("Modifier l'affichage"));
        // The afficher flags steer the drawing and the strokes show their state, so both are set
        // together. The six categories start visible for both postes.
        for (int k = 1; k <= 6; ++k) {
            TracePosteNumero(1).afficher[k] = -1;
            TracePosteNumero(2).afficher[k] = -1;
            Line1[k]->show();
            Line2[k]->show();
        }

        // The first disposition is deduced from the names. A to B with B to A gives 2, facing
        // relays; A to B with B to C gives 4, the second further along; A to B with C to A gives
        // 5, the reverse; A to B with A to C gives 6, back to back. The same pair twice, or two
        // pairs without a common end of this kind, gives 1.
        int choix = 1;
        if (nomPoste2 == nomPoste1) choix = nomDepart2 == nomDepart1 ? 1 : 6;
        else if (nomPoste2 == nomDepart1) choix = nomDepart2 == nomPoste1 ? 2 : 4;
        else choix = nomDepart2 == nomPoste1 ? 5 : 1;
        // The disposition codes must be set before the framing, which builds and draws from them.
        ChoisirDisposition(choix);
        CadrerSuperposition();
    });
    if (!ok) chargementFenetre = 0;
}

// Loads a poste into the study globals and leaves it there; the caller then stores it with
// SauverSuperpositionPoste. The steps depend on one another: selection, records, ratios, line,
// load area, then proposed settings. A poste that cannot be used ends with posteCharge false and
// type 0, the two values that other methods test before touching it.
void frmsuperposer::ChargerPoste(int16_t poste)
{
    const int16_t n = Poste(poste);
    PiegerPoste(141, [&] {
        if (n == 1) {
            nomPoste = nomPoste1, nomDepart = nomDepart1, nomPiquage = nomPiquage1, nomProtection = nomProtection1;
            indexProtection = indexProtection1, idNumero = idNumero1;
        } else {
            nomPoste = nomPoste2, nomDepart = nomDepart2, nomPiquage = nomPiquage2, nomProtection = nomProtection2;
            indexProtection = indexProtection2, idNumero = idNumero2;
        }
        // A poste is loaded only when its own rows were found (or created after the question):
        // nothing left by the other poste may stand for it.
        idAssociation = idLigne = idReglage = 0;
        // -1 means that no load case is without a load area; 0 or more is the case that has none.
        // ReglerPoste and SauverPoste refuse to work on such a poste.
        casSansZonePoste[n] = -1;
        texteSansZonePoste[n].clear();
        nouvelleLiaison = 0;
        // Cleared so that the test after ChargerDonnees sees an error of this load and not an
        // older one.
        codeErreur = 0;
        ligneNonLue = reglagesNonEnregistres = reglagesNonCalcules = 0;
        // Opened and closed at once, just to learn whether the base can be read; an unreadable
        // base leads to the message below instead of a load.
        OuvrirBase();
        const bool lisible = stockage::BaseOuverte();
        FermerBase();
        // A selection without its two substations names no protection to load.
        const bool nommee = !nomPoste.isEmpty() && !nomDepart.isEmpty();
        // Tells the called code which poste it is working for, and goes back to 0 right after the
        // call; the same bracket surrounds the warnings and the save.
        posteSuperpose = n;
        if (lisible && nommee) ChargerDonnees(false);
        posteSuperpose = 0;
        // An association may name no settings record yet: its save adds the one it names.
        const bool charge = lisible && nommee && codeErreur == 0 && idAssociation != 0 && typeProtection >= 1 &&
                            typeProtection <= 12;
        // Being loaded takes a readable base, two named substations, no error, an association
        // record and a relay model from 1 to 12. The fingerprint of the rows read is kept as well,
        // for SauverPoste to hand to the save.
        posteCharge[n] = charge;
        posteModifie[n] = false;
        empreintePoste[n] = charge ? empreinteEtude : QByteArray();
        (n == 1 ? typeProtectionPoste1 : typeProtectionPoste2) = charge ? int16_t(typeProtection) : int16_t(0);
        // A poste left out is said, and nothing of it is drawn or saved.
        auto laisser = [&] {
            // This is called from two places: when nothing could be loaded, and at the end when
            // settings were read but cannot be drawn. It therefore undoes what a successful load
            // has already set, including the line and the trace.
            posteCharge[n] = false;
            empreintePoste[n] = QByteArray();
            (n == 1 ? typeProtectionPoste1 : typeProtectionPoste2) = 0;
            lignesPostes[n] = {};
            TracePosteNumero(n) = {};
            codeErreur = 0;
            plateforme::BoiteMessage(TextePosteNonCharge(n), QStringLiteral("MORVELINE : attention !"));
        };
        if (!charge) {
            laisser();
            return;
        }
        // The poste's own VT, CT and impedance ratios, from its own line record.
        if (plateforme::EstChargee<frmReseauOptions>()) plateforme::Decharger<frmReseauOptions>();
        // Loaded afresh after the unload above, because a form still open from the other poste
        // would keep that poste's ratios. An error code left by this load is dropped on the next
        // line.
        plateforme::Charger<frmReseauOptions>();
        codeErreur = 0;
        // Then what its own study computes as it opens: the voltage level's values and the line
        // for each load case, then its case's load area and coefficient.
        CalculerLigneDeLEtude();
        casSansZonePoste[n] = casSansZoneTransit;
        CalculerZoneDuPoste();
        // A current that gives the line no load area is said as its study says it at the opening;
        // nothing is proposed from it.
        if (casSansZoneTransit >= 0) {
            posteSuperpose = n;
            // The text is kept because SauverPoste repeats it later as its reason for refusing,
            // long after the globals have moved to the other poste.
            texteSansZonePoste[n] = TexteSansZoneTransit();
            SignalerCourantSansZoneTransit();
            posteSuperpose = 0;
        } else if (reglagesAProposer != 0) {
            ProposerReglagesPoste();
        }
        nouvelleLiaison = 0;
        // A copy of the line as the study computed it, taken before CalculerImageLigne can replace
        // these globals. RendreEtudeCourante puts it back.
        ligneEtude[n] = LigneCourante();
        ligneCalculeePoste[n] = ligneCalculee;
        codeErreur = 0;
        // Settings read or proposed with a zone at 0 were never computed, nor those of a plant link
        // its model proposes nothing for: its study says so in the place of its checks, and there is
        // nothing to draw.
        if (!ZonesToutesReglees(Modele(typeProtection)) || !MotifSansReglagesModele(typeProtection).isEmpty()) {
            reglagesNonCalcules = -1;
            laisser();
        }
    });
    // Outside the trap, so the identifiers are recorded for a poste that was left out too.
    // ReglerPoste and SauverPoste still check posteCharge before using them.
    idsPoste(n) = {idAssociation, idLigne, idReglage, idPoste, idDepart, idPiquage};
}

// Lets the relay model fill in settings by loading its form without showing it. The form is
// unloaded before, so that it starts without old contents, and after, so that the next opening
// does not find this one.
void frmsuperposer::ProposerReglagesPoste()
{
    const ModeleRelais& modele = Modele(typeProtection);
    const int16_t mode = reglerTout;
    // -1 asks the form's load to propose settings instead of keeping those present; the mode found
    // on entry is put back afterwards.
    reglerTout = -1;
    DefinirReactancesTransfo();
    // The form's load proposes, as the study's opening loads it; the poste's buttons load it afresh.
    AppelerModele(modele.dechargerFormulaire);
    codeErreur = 0;
    AppelerModele(modele.chargerFormulaire);
    AppelerModele(modele.dechargerFormulaire);
    reglerTout = mode;
    reglagesAProposer = 0;
    // Computed again because the settings have just changed since ChargerPoste did it.
    CalculerZoneDuPoste();
}

// Returns a reference, so SauverPoste can update single identifiers in place. Here too, whatever
// is not 1 means poste 2.
std::array<int32_t, 6>& frmsuperposer::idsPoste(int16_t poste) { return poste == 1 ? idsPoste1 : idsPoste2; }

// Works out the line that the plot shows for a poste by adding the sections that lie between the
// two relays. It needs the relay ends of both postes, so Form_Load calls it after the second load.
// It fetches the poste's line, changes the global totals and stores them again.
void frmsuperposer::CalculerImageLigne(int16_t poste)
{
    const int16_t n = Poste(poste);
    if (!posteCharge[n]) return;
    PiegerPoste(113, [&] {
        using vb::Diviser;
        RecupererLignePoste(n);
        const double rad75 = vb::DegresEnRadians(75);
        // Adds sections i and j. Reactance, resistance and length are plain sums; ko and ako are
        // averages weighted by reactance. With XL of 4 and 6 and ko of 0.5 and 1.0, the total is
        // 10 and koLigne is (2 + 6) / 10 = 0.8.
        auto serie = [&](int i, int j) {
            xLigne = XL[i] + XL[j];
            rLigne = RL[i] + RL[j];
            zLigne = std::sqrt(std::abs(rLigne * rLigne + xLigne * xLigne));
            longueurLigne = Longueur[i] + Longueur[j];
            xdLigne = Diviser(xLigne, longueurLigne);
            rdLigne = Diviser(rLigne, longueurLigne);
            phiLigne = std::atan(Diviser(xLigne, rLigne));
            // An angle of exactly 0, which a line without reactance gives, is replaced by 75
            // degrees, about 1.309 radians. The zero-sequence angle and the single-section case
            // follow the same rule.
            if (phiLigne == 0) phiLigne = rad75;
            // Xo and Ro are multiplied by each section's length before they are added, so a long
            // section counts for more than a short one.
            phioLigne = std::atan(Diviser(Xo[i] * Longueur[i] + Xo[j] * Longueur[j], Ro[i] * Longueur[i] + Ro[j] * Longueur[j]));
            if (phioLigne == 0) phioLigne = rad75;
            koLigne = Diviser(ko[i] * XL[i] + ko[j] * XL[j], xLigne);
            akoLigne = Diviser(ako[i] * XL[i] + ako[j] * XL[j], xLigne);
        };
        const int16_t p1 = positionProtectionPoste1, p2 = positionProtectionPoste2;
        switch (typeLigne) {
        // One section: its values are taken over without adding. The zero-sequence reactance is
        // replaced for type 0 alone; for type 1 it stays as fetched.
        case 0:
        case 1:
            xLigne = XL[1], rLigne = RL[1], zLigne = ZL[1], longueurLigne = Longueur[1];
            xdLigne = Xd[1], rdLigne = Rd[1];
            phiLigne = PHI[1] == 0 ? rad75 : PHI[1];
            koLigne = ko[1], akoLigne = ako[1];
            if (typeLigne == 0) xoLigne = Xo[1];
            break;
        // Two sections are added whatever ends the relays stand at.
        case 2: serie(1, 2); break;
        case 3:
            // With a tap, the ends decide. Position 0 is the poste, 1 the depart and 2 the
            // piquage, the order RafraichirPanneaux uses. Between 0 and 1 lie sections 1 and 2,
            // between 0 and 2 sections 1 and 3, between 1 and 2 sections 2 and 3. Two relays at
            // the piquage count as 1 and 3. With another position the fetched line stays
            // unchanged.
            if (p1 >= 0 && p1 <= 1 && p2 >= 0 && p2 <= 1) serie(1, 2);
            else if ((p1 == 0 && p2 == 2) || (p1 == 2 && p2 == 0) || (p1 == 2 && p2 == 2)) serie(1, 3);
            else if ((p1 == 1 && p2 == 2) || (p1 == 2 && p2 == 1)) serie(2, 3);
            break;
        default: break;
        }
        // The poste's store keeps the line as its relay sees it.
        SauverLignePoste(n);
    });
}

// Records the codes and shows which picture is chosen, but draws nothing; the caller follows with
// CadrerSuperposition. The number must be from 1 to 7, since it indexes the table directly.
void frmsuperposer::ChoisirDisposition(int disposition)
{
    // The row holds poste 1's code, then poste 2's: disposition 4 gives 1 and 3.
    // DessinerImagesLigne reads them as 1 for a line from the origin, 2 for one running back from
    // the end of the other line, 3 for one continuing beyond that end and 4 for one drawn
    // backwards from the origin.
    dispositionPoste1 = codesDisposition[disposition][0];
    dispositionPoste2 = codesDisposition[disposition][1];
    for (int k = 1; k <= 7; ++k) {
        cmdPlace[k][0]->setVisible(k != disposition);
        cmdPlace[k][1]->setVisible(k == disposition);
    }
}

void frmsuperposer::cmdPlace_Click(int disposition)
{
    if (disposition < 1 || disposition > 7) return;
    PiegerPoste(erreursDisposition[disposition], [&] {
        // A visible plain picture means that the disposition is not chosen yet. A click on the
        // chosen one just brings back its plain picture; the codes stay, so the plot keeps its
        // layout.
        if (!cmdPlace[disposition][0]->isHidden()) {
            ChoisirDisposition(disposition);
        } else {
            cmdPlace[disposition][1]->hide();
            cmdPlace[disposition][0]->show();
        }
        CadrerSuperposition();
    });
}

// Computes one square view from the bounds of both postes, as their last build left them. For x
// from -35 to 95 and y from -15 to 75 the scaled bounds are -39, 104, -17 and 82. The width is 143
// and the height 99, so 22 is added below and above, giving y from -39 to 104.
bool frmsuperposer::CalculerCadre()
{
    const CadrePoste &a = TracePosteNumero(1).cadre, &b = TracePosteNumero(2).cadre;
    auto borne = [](double v) {
        // Rounds down after multiplying by 1.1: 95 gives 104.5 and then 104, while -95 gives
        // -104.5 and then -105.
        const double f = std::floor(1.1 * v);
        // Written as a negated range so that NaN, for which both comparisons are false, is refused
        // too. Error 6 is the Visual Basic number for overflow, and the limits are those of a
        // 16-bit integer.
        if (!(f >= -32768 && f <= 32767)) vb::Lever(6);
        return int32_t(f);
    };
    int32_t gauche = borne(std::min(a.xmin, b.xmin)), droite = borne(std::max(a.xmax, b.xmax));
    int32_t haut = borne(std::max(a.ymax, b.ymax)), bas = borne(std::min(a.ymin, b.ymin));
    const int32_t W = droite - gauche, H = haut - bas;
    if (W > H) {
        const int32_t D = W - H;
        // Half the difference goes to each side, so the centre stays where it was. The half is
        // rounded down: an odd difference of 45 adds 22 twice and leaves the shorter side one unit
        // short.
        bas -= int32_t(std::floor(D / 2.0));
        haut += int32_t(std::floor(D / 2.0));
    } else {
        const int32_t D = H - W;
        gauche -= int32_t(std::floor(D / 2.0));
        droite += int32_t(std::floor(D / 2.0));
    }
    // A bound of exactly 0 would put an axis on the very edge of the view; it moves 50 units
    // outwards. This comes after the squaring, so such a view is no longer quite square.
    if (gauche == 0) gauche = -50;
    if (haut == 0) haut = 50;
    if (droite == 0) droite = 50;
    if (bas == 0) bas = -50;
    // Checked a second time because squaring can push a bound that passed the first check out of
    // range.
    for (int32_t v : {gauche, droite, haut, bas})
        if (v < -32768 || v > 32767) vb::Lever(6);
    // Assigned after the last check, so an overflow leaves the previous frame untouched. Failure
    // leaves by the raised error, which is why the result is true whenever the method returns.
    cadreTrace = {gauche, droite, haut, bas};
    return true;
}

// The full update, for a change of disposition or settings. Both postes must be built before the
// frame is computed, since the frame comes from their bounds, and the view must be set before the
// drawing, which uses its scale.
void frmsuperposer::CadrerSuperposition()
{
    PiegerPoste(140, [&] {
        posteEnCours = 1;
        ConstruireSuperpositionPoste();
        posteEnCours = 2;
        ConstruireSuperpositionPoste();
        CalculerCadre();
        // The height passed is bottom minus top, a negative number such as -39 - 104 = -143, which
        // makes the vertical axis grow upwards.
        DefinirVue(cadreTrace.gauche, cadreTrace.haut, cadreTrace.droite - cadreTrace.gauche,
                   cadreTrace.bas - cadreTrace.haut);
        RedessinerSuperposition();
    });
}

// ---------------------------------------------------------------- dispatch and redraw

void frmsuperposer::ConstruireSuperpositionPoste()
{
    // Reads the poste from posteEnCours, which the caller sets. The old trace is emptied first, so
    // that a rebuild replaces the previous one instead of adding to it.
    PiegerPoste(114, [] {
        const int n = posteEnCours == 1 ? 1 : 2;
        ViderTracePoste(n);
        AppelerModelePoste(Modele(TypeProtectionPoste(n)).construireSuperposition, n);
    });
}

// Copies the study globals into the store of the poste in posteEnCours. It must run while the
// globals still hold that poste, so before another one is loaded or selected.
void frmsuperposer::SauverSuperpositionPoste()
{
    PiegerPoste(132, [this] {
        const int n = posteEnCours == 1 ? 1 : 2;
        const int16_t type = TypeProtectionPoste(n);
        // A poste without a valid model or not loaded has nothing to store, and the globals may
        // then hold something else.
        if (type < 1 || type > 12 || !posteCharge[n]) return;
        SauverLignePoste(n);
        AppelerModelePoste(Modele(type).sauverPoste, n);
        // The poste's values as its study has them, and as its store gives them back.
        auto ecrire = [type] { EcrireReglagesModele(type); };
        // Two snapshots are taken: the settings as the study has them, and as they look after a
        // trip through the store, which may narrow them. The trip overwrites the live settings, so
        // the last step puts the first snapshot back. RendreEtudeCourante compares against the
        // second one to know whether the first still applies.
        valeursPoste[n] = ReleverValeursTR(ecrire);
        AppelerModelePoste(Modele(type).recupererPoste, n);
        valeursStockees[n] = ReleverValeursTR(ecrire);
        RelireValeursTR(valeursPoste[n], [type] { LireReglagesModele(type); });
    });
}

// Poste 2 is drawn after poste 1, so it lies on top where the two meet.
void frmsuperposer::DessinerSuperposition()
{
    PiegerPoste(173, [] {
        AppelerModelePoste(Modele(typeProtectionPoste1).dessinerSuperposition, 1);
        AppelerModelePoste(Modele(typeProtectionPoste2).dessinerSuperposition, 2);
    });
}

// The light update: it draws what is already built and leaves the traces and the view alone. That
// is enough after a change of colour, zoom or visible category; new settings or a new disposition
// need CadrerSuperposition.
void frmsuperposer::RedessinerSuperposition()
{
    PiegerPoste(131, [&] {
        // The buttons that belong to a poste carry its plot colour, so they are refreshed here in
        // case the colour has changed.
        ColorierFond(cmdregposte1, couleurPoste1);
        ColorierFond(cmdretour1, couleurPoste1);
        ColorierFond(cmdregposte2, couleurPoste2);
        ColorierFond(cmdretour2, couleurPoste2);
        TracerAxesSuperposition();
        CalculerValeursReseau();
        DessinerImagesLigne();
        DessinerSuperposition();
    });
}

// Draws each poste's line at the place its disposition code gives it, then the axes of the far
// substation. The impedances come from the per-poste stores that CalculerImageLigne filled.
void frmsuperposer::DessinerImagesLigne()
{
    PiegerPoste(198, [&] {
        const double r1 = rLignePoste1, x1 = xLignePoste1, r2 = rLignePoste2, x2 = xLignePoste2;
        // Takes the two ends as resistance and reactance pairs. The segment is added to the
        // segment table and then drawn as the last one there, so the two calls must stay together.
        auto segment = [](double a, double b, double c, double d, int32_t couleur) {
            Complexe p, q;
            DefinirComplexe(p, a, b);
            DefinirComplexe(q, c, d);
            AjouterSegment(p, q, couleur, 0, 1);
            TracerSegment(dernierSegment, false);
        };
        // A poste that was not loaded is skipped even though its category is shown, because its
        // stored line means nothing.
        const bool voir1 = posteCharge[1] && TracePosteNumero(1).afficher[1] != 0;
        const bool voir2 = posteCharge[2] && TracePosteNumero(2).afficher[1] != 0;
        if (voir1) {
            switch (dispositionPoste1) {
            case 1: segment(0, 0, r1, x1, couleurLigne); break;
            case 2: segment(r2, x2, r2 - r1, x2 - x1, couleurLigne); break;
            case 3: segment(r2, x2, r2 + r1, x2 + x1, couleurLigne); break;
            case 4: segment(0, 0, -r1, -x1, couleurLigne); break;
            default: break;
            }
        }
        if (voir2) {
            // The same rules with the postes exchanged. Code 3 names its ends in the opposite
            // order, which makes no difference to the stroke.
            switch (dispositionPoste2) {
            case 1: segment(0, 0, r2, x2, couleurLigne); break;
            case 2: segment(r1, x1, r1 - r2, x1 - x2, couleurLigne); break;
            case 3: segment(r1 + r2, x1 + x2, r1, x1, couleurLigne); break;
            case 4: segment(0, 0, -r2, -x2, couleurLigne); break;
            default: break;
            }
        }
        // Taken from the current view, so the added axes cross the whole picture at whatever zoom
        // is set.
        const double L = zoneTrace->ScaleLeft(), W = zoneTrace->ScaleWidth();
        const double T = zoneTrace->ScaleTop(), H = zoneTrace->ScaleHeight();
        auto origine = [&](double r, double x) {
            segment(L, x, L + W, x, couleurPosteAval);
            segment(r, T, r, T + H, couleurPosteAval);
        };
        // Codes 2 and 3 place a relay at the end of the other poste's line, so the second pair of
        // axes crosses at that end: (r2, x2) for poste 1 and (r1, x1) for poste 2.
        if (voir1 && (dispositionPoste1 == 2 || dispositionPoste1 == 3)) origine(r2, x2);
        if (voir2 && (dispositionPoste2 == 2 || dispositionPoste2 == 3)) origine(r1, x1);
    });
}

// ---------------------------------------------------------------- settings of a poste, saving

void frmsuperposer::SelectionnerPoste(int16_t poste)
{
    const int16_t n = Poste(poste);
    nomPoste = n == 1 ? nomPoste1 : nomPoste2;
    nomDepart = n == 1 ? nomDepart1 : nomDepart2;
    nomPiquage = n == 1 ? nomPiquage1 : nomPiquage2;
    nomProtection = n == 1 ? nomProtection1 : nomProtection2;
    typeProtection = TypeProtectionPoste(n);
    const auto& ids = idsPoste(n);
    idAssociation = ids[0], idLigne = ids[1], idReglage = ids[2];
    idPoste = ids[3], idDepart = ids[4], idPiquage = ids[5];
    idNumero = n == 1 ? idNumero1 : idNumero2;
}

// Rebuilds in the globals the state that the poste's own study would have, so that its form and
// the save can work on it. The order counts: the stored settings first, then the values laid over
// them, then the selection and flags, and last the load area, which is computed from the rest.
void frmsuperposer::RendreEtudeCourante(int16_t poste)
{
    const int16_t n = Poste(poste);
    const int16_t type = TypeProtectionPoste(n);
    AppelerModelePoste(Modele(type).recupererPoste, n);
    RemettreLigneDeLEtude(ligneEtude[n]);
    // The values the store narrowed, as they were, while the store holds what was saved in it.
    auto ecrire = [type] { EcrireReglagesModele(type); };
    // If the settings just fetched match the earlier trip through the store, nothing has changed
    // there since and the full values can replace the narrowed ones. If they differ, the store is
    // newer and stays. An empty snapshot means that none was taken.
    if (!valeursPoste[n].isEmpty() && ReleverValeursTR(ecrire) == valeursStockees[n])
        RelireValeursTR(valeursPoste[n], [type] { LireReglagesModele(type); });
    SelectionnerPoste(n);
    // As the poste's study stands once opened: its line computed, its settings not checked yet,
    // nothing left to propose, the confirmed coefficients standing, its store's settings its own
    // to keep.
    ligneCalculee = ligneCalculeePoste[n];
    casSansZoneTransit = casSansZonePoste[n];
    transitsCalcules = -1;
    reglagesVerifies = 0;
    reglagesEnregistres = -1;
    reglagesAProposer = 0;
    nouvelleLiaison = 0;
    DefinirReactancesTransfo();
    CalculerZoneDuPoste();
}

// Opens the settings form for a poste, then stores and redraws the result. With recalculerTout the
// model proposes everything anew, and a failure brings the former settings back; without it the
// form opens on the settings as they are.
void frmsuperposer::ReglerPoste(int16_t poste, bool recalculerTout)
{
    const int16_t n = Poste(poste);
    // One click says each of its messages once: the form's opening, then the poste's build.
    plateforme::MessagesDeLOuverture messages;
    messages.TaireLesRedites(true);
    auto corps = [&] {
        // A poste that could not be loaded is never shown from the other poste's data.
        if (!posteCharge[n]) return;
        // The plot state is reset as in Form_Load, so nothing started for the other poste carries
        // over.
        reglageTrace = -1;
        caracteristiqueTracee = 0;
        transitTrace = 0;
        reglerTout = recalculerTout ? -1 : 0;
        const int16_t type = TypeProtectionPoste(n);
        const ModeleRelais& modele = Modele(type);
        // Nothing of its settings is computed from a current that gives its line no load area.
        if (casSansZonePoste[n] >= 0) {
            // Declared before RendreEtudeCourante, which overwrites the selection; the destructor
            // puts it back at the return below. The user gets the warning, and the plot is left as
            // it is.
            const SelectionGardee selection;
            RendreEtudeCourante(n);
            posteSuperpose = n;
            SignalerCourantSansZoneTransit();
            posteSuperpose = 0;
            return;
        }
        // A proposal that fails leaves the poste's settings as they were, as a study keeps its own.
        bool garder = false;
        if (type >= 1 && type <= 12 && modele.recupererPoste[n] && modele.afficherFormulaire) {
            // The form works on this poste's study; the current selection is put back afterwards.
            const SelectionGardee selection;
            // Puts the poste's stored settings into the globals that the form reads; without it
            // the form would open on whichever poste was there last.
            RendreEtudeCourante(n);
            // The form is loaded afresh for this poste, as the study's "Régler" loads it: nothing of
            // the other poste of the same model stays in its controls, and its caption names this
            // poste's substation.
            AppelerModele(modele.dechargerFormulaire);
            // Cleared so that the test after the form sees an error raised by the form alone.
            codeErreur = 0;
            conserverGuide = 0;
            AppelerModele(modele.afficherFormulaire);
            // An error counts as a failed proposal when everything was to be recalculated. On an
            // ordinary opening the settings left by the form are kept.
            garder = recalculerTout && codeErreur != 0;
            if (garder) {
                // The poste's settings stay as its study keeps them after a failed proposal: as its
                // opening computes them from what is stored, the form loaded hidden as the study's
                // opening loads it.
                reglerTout = 0;
                // Fetched a second time because the failed proposal may have changed the globals.
                // The store has not been written since, so it still holds the former settings.
                RendreEtudeCourante(n);
                AppelerModele(modele.dechargerFormulaire);
                codeErreur = 0;
                conserverGuide = 0;
                AppelerModele(modele.chargerFormulaire);
                codeErreur = 0;
                posteEnCours = n;
                // Stored without raising posteModifie: nothing new came out of the form, so
                // closing has nothing more to ask about.
                SauverSuperpositionPoste();
            } else {
                // The load case's coefficient settled again, as the study does after its form.
                conserverGuide = -1;
                CalculerZoneDuPoste();
                // Whatever the form left is this poste's from now on, and not saved yet.
                posteModifie[n] = true;
                donneesModifiees = -1;
            }
        }
        if (!garder) {
            // The selection is already restored here, as its guard ended with the block above.
            // That does no harm, since the store step takes the model from the poste's number.
            posteEnCours = n;
            SauverSuperpositionPoste();
            // The store keeps the line's image, from the poste's line record.
            CalculerImageLigne(n);
        }
        // Done on both paths, after a success and after a failed proposal, so that the plot
        // matches the store.
        CadrerSuperposition();
    };
    // A recalculation runs under the plain trap, an ordinary opening under the error number of its
    // poste.
    if (recalculerTout) Essayer(corps);
    else PiegerPoste(n == 1 ? 129 : 130, corps);
}

// Writes one poste to the base and tells whether it was written. False covers a refusal, a failed
// save and a trapped error alike; Form_Unload then keeps the window open, so edited settings are
// not lost.
bool frmsuperposer::SauverPoste(int16_t poste)
{
    const int16_t n = Poste(poste);
    bool ecrit = false;
    PiegerPoste(n == 1 ? 146 : 147, [&] {
        const int16_t type = TypeProtectionPoste(n);
        const ModeleRelais& modele = Modele(type);
        // Only a poste loaded from the base, whose settings its own store gives back, is written.
        if (!posteCharge[n] || (type >= 1 && type <= 12 && !modele.recupererPoste[n])) {
            plateforme::BoiteMessage(QStringLiteral("Les reglages du poste ") + QString::number(n) +
                                         QStringLiteral(" ne peuvent pas etre sauvegardes."),
                                     QStringLiteral("MORVELINE : attention !"));
            return;
        }
        // Nothing of a poste is written from a current that gives its line no load area.
        if (casSansZonePoste[n] >= 0) {
            // The reason is the text that ChargerPoste kept for this poste at loading.
            plateforme::BoiteMessage(QStringLiteral("Les reglages du poste ") + QString::number(n) +
                                         QStringLiteral(" ne sont pas sauvegardes : ") + texteSansZonePoste[n],
                                     QStringLiteral("MORVELINE : attention !"));
            return;
        }
        // The poste's own number and stored rows: the save names the one and compares the other.
        const int16_t numeroCourant = idNumero;
        // A copy, not a reference: the poste's own identifiers are changed after the save, while
        // the comparison with the other poste needs them as they were read.
        const auto ids = idsPoste(n);
        // The save works on the study globals, which may hold the other poste at this moment.
        RendreEtudeCourante(n);
        empreinteEtude = empreintePoste[n];
        // No input while the base is written.
        setEnabled(false);
        posteSuperpose = n;
        ecrit = SauverReglage();
        posteSuperpose = 0;
        setEnabled(true);
        // RendreEtudeCourante has changed this number along with the selection, so the former one
        // is put back whether or not the save succeeded.
        idNumero = numeroCourant;
        if (ecrit) {
            // The save may have named another association or record for the poste (one written again).
            idsPoste(n)[0] = idAssociation;
            idsPoste(n)[2] = idReglage;
            // The other poste on the same protection was read with the same rows: they are its own too.
            const int16_t autre = n == 1 ? 2 : 1;
            // Equal identifiers and equal fingerprints mean that both postes came from the same
            // rows. The other one then takes the new values; otherwise its next save would compare
            // the base with rows that this save has just replaced.
            if (idsPoste(autre) == ids && empreintePoste[autre] == empreintePoste[n]) {
                idsPoste(autre) = idsPoste(n);
                empreintePoste[autre] = empreinteEtude;
            }
            // Replaced after the comparison above, which needs the old fingerprint.
            empreintePoste[n] = empreinteEtude;
            posteModifie[n] = false;
        }
        // Worked out from both postes, so saving one does not hide unsaved changes of the other.
        donneesModifiees = (posteModifie[1] || posteModifie[2]) ? -1 : 0;
    });
    // Repeated outside the trap: an error during the save jumps over the first call, and the
    // window would stay disabled.
    setEnabled(true);
    return ecrit;
}

void frmsuperposer::mnuchangerposte_Click()
{
    // The start window hides its number box at its next load (the mark the main window's change uses).
    angleImpossible1 = 1;
    quitterProgramme = 0;
    // Set before the unload, because Form_Unload reads it to leave out the confirmation for
    // quitting. The study's windows are then closed if this one agreed to close.
    changerPoste = -1;
    if (Decharger(plateforme::FermetureCode)) DechargerFenetresDeLEtude();
}

// Swaps the visible panel for another, chosen by the caption of the button clicked. The button
// then takes the caption of the panel just hidden, so a second click brings that panel back. From
// the positions panel, "Modifier l'affichage" shows the display panel and becomes "Position des
// postes".
void frmsuperposer::ChangerPanneau(QPushButton* bouton, int32_t numeroErreur)
{
    PiegerPoste(numeroErreur, [&] {
        const QString legende = bouton->text();
        // With the other two hidden, the positions panel is taken as the visible one, which
        // matches the state Form_Load sets up.
        QGroupBox* visible = !frmpostselec->isHidden() ? frmpostselec : !frmaffiche->isHidden() ? frmaffiche : frmposition;
        QGroupBox* montre = nullptr;
        QString nouvelle;
        if (visible == frmpostselec) {
            montre = legende == QStringLiteral("Modifier l'affichage") ? frmaffiche : frmposition;
            nouvelle = QStringLiteral("Detail des postes");
        } else if (visible == frmaffiche) {
            // The captions are compared letter by letter and serve as the buttons' memory, so
            // rewording one means changing it here and in Form_Load too.
            montre = legende == QStringLiteral("Position des postes") ? frmposition : frmpostselec;
            nouvelle = QStringLiteral("Modifier l'affichage");
        } else {
            montre = legende == QStringLiteral("Modifier l'affichage") ? frmaffiche : frmpostselec;
            nouvelle = QStringLiteral("Position des postes");
        }
        visible->hide();
        montre->show();
        bouton->setText(nouvelle);
    });
}

// ---------------------------------------------------------------- plot tools

void frmsuperposer::cmdoption_Click(int i)
{
    PiegerPoste(116, [&] {
        // A text being typed is closed first, so it does not remain open under a tool that is not
        // for text.
        if (texteEnCours) TerminerTexte();
        outilTrace = static_cast<int16_t>(i);
        // A click has already pressed the button, but the label table's callback calls this method
        // directly. setChecked() emits no clicked signal, so the handler does not call itself.
        if (!cmdoption[i]->isChecked()) cmdoption[i]->setChecked(true);
        ChoisirPointeurSouris();
    });
}

void frmsuperposer::imgCaracteristique_MouseDown(int bouton, int majuscule, double x, double y)
{
    PiegerPoste(136, [&] {
        // The call receives the gesture flag and the last point; MouseMove and MouseUp go on from
        // the same members. The zoom menu is passed along with the button.
        AppuyerSurTrace(imgCaracteristique, mnuzoom, bouton, gesteEnCours, dernierX, dernierY, x, y);
        plateforme::PatienterEvenements();
    });
}

void frmsuperposer::imgCaracteristique_MouseMove(int bouton, int majuscule, double x, double y)
{
    if (!PiegerPoste(137, [&] {
            imgCaracteristique->DrawStyle = 0;
            imgCaracteristique->FillStyle = 1;
        }))
        return;
    plateforme::ZoneImage* img = imgCaracteristique;
    // The coordinates follow the mouse whatever button is held; the last argument says whether a
    // modifier key is down.
    MontrerCoordonnees(coordonnees, frmDemarre::TexteCoordonnees(x, y), majuscule != 0);
    if (bouton == 1) {
        // With the left button held, a move either continues a gesture begun by MouseDown or does
        // nothing more; the status text is left alone.
        if (gesteEnCours) PoursuivreGeste(img, dernierX, dernierY, x, y, CouleurStylo(), styleStylo, largeurStylo);
        return;
    }
    // 2 and 4 are the right and middle buttons in Visual Basic's numbering; no help is shown while
    // one of them is held.
    if (bouton == 2 || bouton == 4) return;
    Essayer([&] { Status->setText(AideZoneTrace()); });
}

void frmsuperposer::imgCaracteristique_MouseUp(int bouton, int majuscule, double x, double y)
{
    // Tests a bit, so a release that includes the left button counts, while the other buttons end
    // no gesture.
    if (!(bouton & 1)) return;
    PiegerPoste(138, [&] {
        // Lowered before the gesture is finished, so an error in the work below does not leave the
        // next mouse move drawing.
        gesteEnCours = 0;
        if (TerminerGeste(imgCaracteristique, dernierX, dernierY, x, y, CouleurStylo(), styleStylo, largeurStylo))
            RedessinerSuperposition();
    });
}

void frmsuperposer::picText_Click(Etiquette* etiquette)
{
    SelectionnerTexte(etiquette);
    // Marks the label as the text being edited. eventFilter picks its hint from it, and
    // cmdoption_Click closes the text when another tool is chosen.
    texteEnCours = etiquette;
    Status->setText(QStringLiteral("ESC efface le texte"));
}

void frmsuperposer::mnuclearscreen_Click() { PiegerPoste(142, [this] { RedessinerSuperposition(); }); }

void frmsuperposer::mnuzoomideal_Click()
{
    // The view the automatic scale gives the two postes as they are built, without building them.
    PiegerPoste(148, [this] {
        CalculerCadre();
        DefinirVue(cadreTrace.gauche, cadreTrace.haut, cadreTrace.droite - cadreTrace.gauche,
                   cadreTrace.bas - cadreTrace.haut);
        // A change of view marks the window's data but no poste, so it does not bring up a
        // question about saving settings on closing.
        donneesModifiees = -1;
        RedessinerSuperposition();
    });
}

void frmsuperposer::mnuzoomin_Click()
{
    PiegerPoste(149, [this] {
        // Zooming changes the view alone; the traces are drawn again as built, without touching
        // the relay models.
        ZoomerAvant();
        donneesModifiees = -1;
        RedessinerSuperposition();
    });
}

void frmsuperposer::mnuzoomout_Click()
{
    PiegerPoste(150, [this] {
        ZoomerArriere();
        donneesModifiees = -1;
        RedessinerSuperposition();
    });
}

void frmsuperposer::mnucustomzoom_Click()
{
    PiegerPoste(144, [] {
        // Just arms the rectangle zoom and changes the pointer; nothing is redrawn until the user
        // acts on the plot.
        zoomRectangle = -1;
        ChoisirPointeurSouris();
    });
}

void frmsuperposer::mnucouleur_Click(int index)
{
    // Turned away before CouleurMenu, which would hand out its spare variable and let the user
    // choose a colour for nothing.
    if (index < 9 || index > 12) return;
    PiegerPoste(143, [&] {
        int32_t& couleur = CouleurMenu(index);
        // The chooser starts on the item's own colour; cancelling it changes nothing.
        const QColor choisie = plateforme::ChoisirCouleur(plateforme::CouleurVB(couleur));
        if (!choisie.isValid()) return;
        // Written through the reference into the colour itself. The options are then saved and the
        // panels and plot repainted; a colour needs no rebuild.
        couleur = plateforme::CouleurDepuisQt(choisie);
        EcrireOptionsIni();
        RafraichirPanneaux();
        RedessinerSuperposition();
    });
}

// Copies the names, colours and relay ends of both postes into the side panels. It is called at
// loading and after a colour change.
void frmsuperposer::RafraichirPanneaux()
{
    struct Boites {
        QLineEdit *titre, *poste, *depart, *piquage, *protection;
    };
    auto remplir = [](const Boites& b, const QString& poste, const QString& depart, const QString& piquage,
                      const QString& protection, int32_t couleur, int16_t position) {
        b.poste->setText(poste);
        b.depart->setText(depart);
        b.piquage->setText(piquage);
        b.protection->setText(protection);
        for (QLineEdit* e : {b.titre, b.poste, b.depart, b.piquage, b.protection}) Colorier(e, couleur);
        QLineEdit* extremites[3] = {b.poste, b.depart, b.piquage};
        for (int i = 0; i < 3; ++i) {
            QFont f = extremites[i]->font();
            // The name in bold shows where the relay stands: 0 the poste, 1 the depart, 2 the
            // piquage. With another value none of the three is bold.
            f.setBold(i == position);
            extremites[i]->setFont(f);
        }
    };
    remplir({Poste1, RapPoste1, RapDepart1, RapPiquage1, RapProtection1}, nomPoste1, nomDepart1, nomPiquage1,
            nomProtection1, couleurPoste1, positionProtectionPoste1);
    remplir({Poste2, RapPoste2, RapDepart2, RapPiquage2, RapProtection2}, nomPoste2, nomDepart2, nomPiquage2,
            nomProtection2, couleurPoste2, positionProtectionPoste2);
    Colorier(txtP1, couleurPoste1);
    Colorier(txtP2, couleurPoste2);
    // Category 1 is the line image, which has one colour for both postes; the others take the
    // colour of their poste.
    ColorierTrait(Line1[1], couleurLigne);
    ColorierTrait(Line2[1], couleurLigne);
    for (int k = 2; k <= 6; ++k) {
        ColorierTrait(Line1[k], couleurPoste1);
        ColorierTrait(Line2[k], couleurPoste2);
    }
}

void frmsuperposer::BasculerCategorie(int k)
{
    if (k < 1 || k > 6) return;
    // Poste 1's stroke decides for both, so a category shown for poste 1 and hidden for poste 2
    // becomes hidden for both at the first click and shown for both at the second.
    const int16_t v = !Line1[k]->isHidden() ? 0 : -1;
    Line1[k]->setVisible(v != 0);
    Line2[k]->setVisible(v != 0);
    TracePosteNumero(1).afficher[k] = v;
    TracePosteNumero(2).afficher[k] = v;
    imgCaracteristique->Cls();
    RedessinerSuperposition();
}

void frmsuperposer::BasculerCategoriePoste(int poste, int k)
{
    if (k < 1 || k > 6) return;
    QFrame* ligne = poste == 1 ? Line1[k] : Line2[k];
    const bool visible = !ligne->isHidden();
    // The stroke and the afficher flag change together; the next hover reads the stroke and the
    // next drawing reads the flag.
    ligne->setVisible(!visible);
    TracePosteNumero(poste).afficher[k] = visible ? 0 : -1;
    imgCaracteristique->Cls();
    RedessinerSuperposition();
}

// Builds the help sentence from three parts: a fixed opening, the category with the poste's
// number, and an ending that depends on visibility. For poste 2 and category 1 while shown, the
// result is "si tu cliques sur le trait, l'image de la ligne 2 ne sera plus visible".
QString frmsuperposer::AideCategoriePoste(int poste, int k) const
{
    if (k < 1 || k > 6) return QString();
    const bool visible = !(poste == 1 ? Line1[k] : Line2[k])->isHidden();
    const QString n = QString::number(poste);
    QString objet;
    if (k == 1) objet = QStringLiteral("l'image de la ligne ") + n;
    else if (k == 5) objet = (visible ? QStringLiteral("les limites de zones") : QStringLiteral("les limites de zone")) +
                             QString::fromUtf8(" de la protection n° ") + n;
    else objet = QString::fromUtf8(aidePosteDebut[k]) + n;
    const QString suite = visible ? QStringLiteral(" ne sera plus visible")
                                  : (poste == 1 && k != 1 ? QStringLiteral("  sera  visible") : QStringLiteral(" sera visible"));
    return QStringLiteral("si tu cliques sur le trait, ") + objet + suite;
}

// ---------------------------------------------------------------- print, keys, closing

void frmsuperposer::Imprimer(bool demanderOptions)
{
    // The print reads this window while the user's events run: a quit clicked or keyed meanwhile
    // (a shortcut's print is no delivery to the window) must not delete it under the print.
    const plateforme::LivraisonTenue tenue(this);
    Status->setText(QStringLiteral("Impression du reglage : ESC pour annuler"));
    // Cleared before the start, since Escape in Form_KeyPress sets it; a mark left by an earlier
    // print would count against this one.
    impressionAnnulee = 0;
    if (demanderOptions) {
        // Cleared before the options window opens, so that a -1 found afterwards comes from that
        // window and stops the print.
        codeErreur = 0;
        plateforme::AfficherModal<frmPrint>();
    }
    if (codeErreur != -1) ImprimerEtudeSuperposition();
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    // The loop above removes override cursors one by one, because Qt stacks them and a single
    // restore would uncover the previous one. Then the window's own cursor is dropped as well.
    unsetCursor();
}

void frmsuperposer::cmdprint_Click()
{
    const int32_t garde = codeErreur;
    PiegerPoste(128, [this] { Imprimer(true); });
    // A -1 that was standing before the print is turned into 0; otherwise the code left by the
    // print is kept.
    codeErreur = garde == -1 ? 0 : codeErreur;
}

void frmsuperposer::mnuimprimer_Click()
{
    PiegerPoste(145, [this] {
        codeErreur = 0;
        plateforme::AfficherModal<frmPrint>();
        // Written before the test, so the options are stored even when the window was left with
        // -1.
        EcrireOptionsIni();
        if (codeErreur == -1) return;
        cmdprint_Click();
    });
}

void frmsuperposer::Form_KeyPress(int& codeAscii)
{
    const int code = codeAscii;
    // The key is marked as used in every case, whatever it does below.
    codeAscii = 0;
    // The text being typed has first call on the key, so Escape there does not reach the print.
    // Otherwise Escape cancels a print, provided one is in progress.
    if (TaperDansTexte(picText, code)) return;
    if (code == 27 && progressionActive) impressionAnnulee = -1;
}

void frmsuperposer::Form_QueryUnload(int16_t& annuler, int16_t modeFermeture)
{
    // Prepares the message title for the way the window is closing. It leaves annuler alone; the
    // decision to stay open is made in Form_Unload.
    PiegerPoste(134, [&] {
        TitrerFermeture(modeFermeture);
    });
}

void frmsuperposer::Form_Unload(int16_t& annuler)
{
    PiegerPoste(135, [&] {
        titreMessage = QStringLiteral("MORVELINE") + " : " + titreMessage;
        if (diagnosticsAffiches) plateforme::Decharger<frmDiagnostics>();
        // Each poste with edited settings is asked about on its own, and saved on its own.
        for (int16_t n : {1, 2}) {
            // A poste without edits is passed over, so the user sees no question, one, or two.
            if (!posteModifie[n]) continue;
            texteMessage = QStringLiteral("Sauvegarder les nouvelles valeurs du poste ") + QString::number(n) +
                           QStringLiteral(" ?");
            iconeMessage = 3;
            // The order fixes the answers tested below: 0 is yes, 1 cancel and 2 no.
            boutonsQuestion = {QStringLiteral("&Oui"), QStringLiteral("&Annuler"), QStringLiteral("&Non")};
            plateforme::AfficherModal<frmQuery>();
            // Cancelling, or a yes whose save fails, keeps the window open. A no goes on to the
            // next poste. If poste 1 has been saved and the question for poste 2 is cancelled,
            // poste 1 stays saved.
            if (reponseQuestion == 1 || (reponseQuestion == 0 && !SauverPoste(n))) {
                annuler = -1;
                return;
            }
        }
        // Changing postes goes back to the start window instead of leaving the program, so no
        // confirmation is asked.
        if (changerPoste == -1) return;
        if (!ConfirmerQuitter()) annuler = -1;
    });
}

void frmsuperposer::cmdQuitter_Click()
{
    // Clears the mark that a cancelled change of poste may have left; Form_Unload would otherwise
    // skip the confirmation for quitting.
    changerPoste = 0;
    quitterProgramme = -1;
    Decharger(plateforme::FermetureCode);
}

void frmsuperposer::mnuquitter_Click() { Decharger(plateforme::FermetureCode); }
