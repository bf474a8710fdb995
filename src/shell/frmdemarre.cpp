/*
 * Runs the study's main window: it builds the plot, legend, options, drawing tools, menus and help
 * line, and turns their clicks into line computations, redraws, prints and saves. Its handlers
 * share global state, such as modeReport, reglerTout and many flags held as -1 or 0, with the
 * routines they call. A load-transfer case goes from SelectionnerCas through an option's toggled
 * signal to CliquerCas, which either computes the line or only refreshes the transit. Form_Load
 * works on the widgets the constructor made, and holds chargementFenetre at -1 while it selects
 * the case so that this first computation stays silent.
 */
#include "shell/frmdemarre.h"
#include "data/secondairetc.h"
#include "data/etat.h"
#include "data/ini.h"
#include "data/sauvegarde.h"
#include "data/suppression.h"
#include "data/tableligne.h"
#include "line/calcul.h"
#include "etude/etat_ligne.h"
#include "line/frmdeuxbouts.h"
#include "line/frmreseauoptions.h"
#include "line/frmreseauvaleurs.h"
#include "line/frmtroisbouts.h"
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
#include "shell/demarrage.h"
#include "shell/fenetresetude.h"
#include "etude/etat.h"
#include "etude/etat_demarre.h"
#include "shell/frmapropos.h"
#include "dialogues/frmmessage.h"
#include "dialogues/frmquery.h"
#include "dialogues/icones.h"
#include "dialogues/routines.h"
#include <QKeyEvent>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <cmath>

using plateforme::Essayer;
using plateforme::Pieger;
using plateforme::Placer;

namespace {

constexpr int32_t rouge = 255;
// The menu bar is an ordinary child lying over the top of the window, so a control placed directly
// in the window adds this to its top: the help panel at 120 really starts at 120 + 330 = 450
// twips. Controls inside a panel count from that panel and do not add it.
constexpr double hautMenus = 330; // twips taken by the menu bar

void Colorier(QWidget* w, int32_t couleur)
{
    // This is a copy, so the change shows only once setPalette hands it back; the palette's other
    // roles keep their colours.
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, plateforme::CouleurVB(couleur));
    w->setPalette(pal);
}

// Returns the global itself, so one index serves to read and to write a colour. Numbers 1 to 8 are
// the same entries in DrapeauEntree, the legend rows and the colour menu, so a new order must be
// made in all of them. Another index gets a shared dummy: writing it changes no entry.
int32_t& CouleurEntree(int i)
{
    static int32_t rien = 0;
    switch (i) {
    case 1: return couleurTransit;
    case 2: return couleurImageLigne;
    case 3: return couleurAntipompage;
    case 4: return couleurMonophase;
    case 5: return couleurDroites30;
    case 6: return couleurTriphase;
    case 7: return couleurZones;
    case 8: return couleurDirectionnel;
    default: return rien;
    }
}

// Same numbering as CouleurEntree, and also a reference. The legend writes -1 for a shown entry
// and 0 for a hidden one.
int16_t& DrapeauEntree(int i)
{
    static int16_t rien = 0;
    switch (i) {
    case 1: return afficherTransit;
    case 2: return afficherImageLigne;
    case 3: return afficherAntipompage;
    case 4: return afficherMonophase;
    case 5: return afficherDroites30;
    case 6: return afficherTriphase;
    case 7: return afficherZones;
    case 8: return afficherDirectionnel;
    default: return rien;
    }
}

// Indexed by the load-transfer case: 0 three-phase, 1 single-phase, 2 maximal. The option buttons,
// modeReport and the first index of reportsAutorises use the same order.
const char* const texteCas[3] = {"report de charge triphase", "report de charge monophase",
                                 "transit maximal sans report"};

// The legend's help texts: what a click does while the entry is shown, and while it is hidden.
const char* const aideLegende[9][2] = {
    {"", ""},
    {"Si tu cliques, le transit ne sera plus affiche", "Si tu cliques, le transit sera affiche"},
    {"Si tu cliques, l'image de la ligne ne sera plus affichee", "Si tu cliques, l'image de la ligne sera affichee"},
    {"Si tu cliques, la zone d'antipompage ne sera plus affichee",
     "Si tu cliques, la zone d'antipompage sera affichee"},
    {"Si tu cliques, la caracteristique lors d'un report monophase ne sera plus affichee",
     "Si tu cliques, la caracteristique lors d'un report monophase sera affichee"},
    {"Si tu cliques, les droites a 30° ne seront plus affichees", "Si tu cliques, les droites a 30° seront affichees"},
    {"Si tu cliques, la caracteristique lors d'un fonctionnement equilibre ne sera plus affichee",
     "Si tu cliques, la caracteristique lors d'un fonctionnement equilibre sera affichee"},
    {"Si tu cliques, les zones ne seront plus affichees", "Si tu cliques, les zones seront affichees"},
    {"Si tu cliques, le directionnel ne sera plus affichee", "Si tu cliques, le directionnel sera affichee"},
};

// Indexed like cmdoption and outilTrace, so the text at 3 belongs to button 3 and tool 3.
const char* const aideOutil[6] = {"pas de trace",
                                  "insertion de texte",
                                  "dessin a main levee (Shift-click pour le menu de trace)",
                                  "gomme",
                                  "cercles (Shift-click pour le menu de trace)",
                                  "droites (Shift-click pour le menu de trace)"};

// The print progress shown in the window's print panel.
class AffichageDemarre : public AffichageProgression {
public:
    explicit AffichageDemarre(frmDemarre* f) : f_(f) {}
    QString TexteBarre() const override { return QString::number(f_->printbar->value()); }
    // The text is read as a whole number and held to the bar's range: "150" gives 100 and "-5"
    // gives 0. Text that is not a plain integer, such as "45 %", also gives 0, since toInt returns
    // 0 when it fails.
    void DefinirBarre(const QString& t) override { f_->printbar->setValue(std::clamp(t.toInt(), 0, 100)); }
    void DefinirEtape(const QString& t) override { f_->printstatus->setText(t); }

private:
    // Borrowed, not owned: the window creates this object and deletes it in its destructor, while
    // its bar and label still exist.
    frmDemarre* f_;
};

} // namespace

// ---------------------------------------------------------------- construction

frmDemarre::frmDemarre()
{
    setWindowTitle(QStringLiteral("MORVELINE"));
    setFont(plateforme::Police("MS Sans Serif", 8.25));
    // Without tracking, Qt sends moves only while a button is held, and the help line would not
    // follow the pointer over the window's bare area.
    setMouseTracking(true);
    // eventFilter tests this: while it is true, key presses meant for any control of the window
    // are taken by the window first.
    apercuTouches = true;
    // The controls come before the menus because ConstruireControles fixes the window's size, and
    // ConstruireMenus gives the bar that width.
    ConstruireControles();
    ConstruireMenus();
    InscrireFenetresEtude();
}

frmDemarre::~frmDemarre()
{
    // Each global is cleared only if it still points to this window's object: another window, such
    // as the superposition, may have bound its own, and that binding must survive.
    if (zoneTrace == imgCaracteristique) zoneTrace = nullptr;
    if (etiquettesDemarre == picText) etiquettesDemarre = nullptr;
    if (affichageProgression == affichage) affichageProgression = nullptr;
    // Deleted by hand while the widgets they work on are still alive: Qt destroys the window's
    // children only after this body has ended.
    delete picText;
    delete affichage;
}

void frmDemarre::ConstruireControles()
{
    const double m = hautMenus;
    Placer(this, 0, 0, 12900, 9500 + m);
    setFixedSize(size());

    // The plot and, behind it, the icon help.
    panHelp = new QFrame(this);
    panHelp->setFrameShape(QFrame::Panel);
    // Later siblings lie above earlier ones, so the plot created further down covers this panel
    // until cmdhelp_Click raises it. The filled background then keeps the plot from showing
    // through.
    panHelp->setAutoFillBackground(true);
    Placer(panHelp, 120, 120 + m, 8400, 8400);
    // Entries 0 to 11 caption the icon at the same place in iconesAide, and 12 is the heading.
    // Both arrays have to be changed together.
    static const char* const textesAide[13] = {"Impression du document",
                                              "Sauvegarde des valeurs du réseau et des réglages",
                                              "Pointeur : pas de dessin possible",
                                              "Ajout de textes",
                                              "Dessin à main levée",
                                              "Gomme",
                                              "Cercles",
                                              "Droites",
                                              "Ajout des points remarqua- bles au tracé",
                                              "Ajout des points remarqua- bles nommés au tracé",
                                              "Tracé des cercles complets (en pointillés)",
                                              "Affichage de la fenêtre de diagnostics de réglage",
                                              "Aide : signification des icônes"};
    static const int iconesAide[12] = {9, 11, 0, 1, 2, 3, 4, 5, 6, 7, 8, 10};
    Label2[12] = new QLabel(QString::fromUtf8(textesAide[12]), panHelp);
    Label2[12]->setFont(plateforme::Police("MS Sans Serif", 10, true));
    Placer(Label2[12], 240, 180, 7800, 360);
    // Rows are 520 twips apart, with 240 more before rows 2, 8 and 11. Row 0 is at 720, row 1 at
    // 1240, row 2 at 1760 + 240 = 2000, and the last at 7160, so its icon ends at 7610, inside the
    // panel's 8400.
    double y = 720;
    for (int i = 0; i < 12; ++i) {
        if (i == 2 || i == 8 || i == 11) y += 240; // the four groups
        Picture2[i] = new QLabel(panHelp);
        // Number 11 is taken from the message icons and scaled to 22 by 22; the others come from
        // the tool icons.
        Picture2[i]->setPixmap(iconesAide[i] == 11 ? IconeMessage(5).scaled(22, 22) : Icone(iconesAide[i]));
        Placer(Picture2[i], 480, y, 450, 450);
        Label2[i] = new QLabel(QString::fromUtf8(textesAide[i]), panHelp);
        Placer(Label2[i], 1100, y + 60, 6800, 330);
        y += 520;
    }

    const ZoneTraceFenetre zone = CreerZoneTrace(this, 120 + m);
    panCaracteristique = zone.panneau;
    imgCaracteristique = zone.image;
    coordonnees = zone.coordonnees;
    Placer(coordonnees, 60, 60, 2600, 480);

    picText = new TableauEtiquettes(imgCaracteristique);
    // Entry 0 is the model label, kept hidden; Form_Load sets its font. The table can answer null,
    // hence the test here and at each other lookup.
    if (Etiquette* modele = (*picText)[0]) {
        modele->DefinirCaption(QStringLiteral("Lg"));
        modele->hide();
    }
    // The index is looked up again when the click arrives, so a label no longer in the table is
    // ignored rather than reached through an old pointer.
    picText->surClic = [this](int16_t index) {
        if (Etiquette* e = (*picText)[index]) picText_Click(e);
    };
    // Goes through the button's own handler so that the tool number, the pressed button and the
    // mouse pointer change together.
    picText->choisirOutilTexte = [this] { cmdoption_Click(1); };
    etiquettesDemarre = picText;

    // Legend.
    const double x0 = 8640, largeur = 4140;
    legende = new QGroupBox(QString::fromUtf8("Caractéristiques"), this);
    Placer(legende, x0, 60 + m, largeur, 2640);
    static const char* const nomsLegende[9] = {"",
                                               "Transit",
                                               "Image de la ligne",
                                               "Zone d'antipompage",
                                               "Mise en route boucle mono",
                                               "Droites à 30°",
                                               "Mise en route boucle poly",
                                               "Zones",
                                               "Directionnel"};
    for (int i = 1; i <= 8; ++i) {
        // Row i starts at 300 + (i - 1) * 285: row 1 at 300, row 8 at 2295, ending at 2535 inside
        // the 2640 frame.
        const double yl = 300 + (i - 1) * 285;
        Line[i] = new QFrame(legende);
        Line[i]->setFrameShape(QFrame::HLine);
        Line[i]->setFrameShadow(QFrame::Plain);
        Line[i]->setLineWidth(2);
        Placer(Line[i], 150, yl + 60, 900, 120);
        lblline[i] = new QLabel(QStringLiteral(" "), legende);
        Placer(lblline[i], 150, yl, 900, 240);
        etiquettesLegende[i] = new QLabel(QString::fromUtf8(nomsLegende[i]), legende);
        etiquettesLegende[i]->setFont(plateforme::Police("MS Sans Serif", 8.25, true));
        Placer(etiquettesLegende[i], 1200, yl, 2850, 240);
        // The blank label covers the drawn line and must stay on top: it receives the clicks that
        // eventFilter hands to lblline_MouseDown.
        lblline[i]->raise();
    }
    // Second names for the labels just made, not new widgets: hiding txtmono hides entry 4 of
    // etiquettesLegende.
    txtTransit1 = etiquettesLegende[1];
    txtTransit2 = etiquettesLegende[2];
    txtZoneanti = etiquettesLegende[3];
    txtmono = etiquettesLegende[4];
    txttransit3 = etiquettesLegende[5];
    txttri = etiquettesLegende[6];
    txtZones = etiquettesLegende[7];
    txtdir = etiquettesLegende[8];

    // Load-transfer choice.
    panel3d1 = new QGroupBox(QStringLiteral("Transit"), this);
    Placer(panel3d1, x0, 2760 + m, largeur, 1080);
    // Radio buttons exclude one another among children of the same parent. The three cases live in
    // panel3d1 and the two settings modes in Picture1, so choosing a mode does not release a case.
    chktriphase = new QRadioButton(QString::fromUtf8("avec report triphasé"), panel3d1);
    chkmonophase = new QRadioButton(QString::fromUtf8("avec report monophasé"), panel3d1);
    chkmaximal = new QRadioButton(QStringLiteral("sans report de charge"), panel3d1);
    Placer(chktriphase, 150, 270, 3800, 250);
    Placer(chkmonophase, 150, 530, 3800, 250);
    Placer(chkmaximal, 150, 790, 3800, 250);

    // Settings mode and "Régler".
    Picture1 = new QFrame(this);
    Picture1->setFrameShape(QFrame::StyledPanel);
    Placer(Picture1, x0, 3900 + m, largeur, 420);
    Label6 = new QLabel(QString::fromUtf8("Régler"), Picture1);
    Label6->setFont(plateforme::Police("MS Sans Serif", 8.25, true));
    Placer(Label6, 90, 90, 800, 240);
    chkreglertout = new QRadioButton(QStringLiteral("Retour"), Picture1);
    chkpanneauprotection = new QRadioButton(QStringLiteral("Modifier"), Picture1);
    Placer(chkreglertout, 1000, 90, 1400, 240);
    Placer(chkpanneauprotection, 2500, 90, 1500, 240);
    cmdextra = new QPushButton(QString::fromUtf8("Régler"), this);
    cmdextra->setFont(plateforme::Police("MS Sans Serif", 10, true));
    cmdextra->setFocusPolicy(Qt::NoFocus);
    Placer(cmdextra, x0, 4380 + m, largeur, 480);

    // Commands.
    cmdDiagnostics = BoutonIcone(this, 10);
    cmdprint = BoutonIcone(this, 9);
    cmdsave = BoutonIcone(this, 11);
    cmdhelp = new QPushButton(QStringLiteral("?"), this);
    cmdhelp->setCheckable(true);
    cmdhelp->setFocusPolicy(Qt::NoFocus);
    cmdQuitter = new QPushButton(QStringLiteral("Quitter"), this);
    cmdQuitter->setFocusPolicy(Qt::NoFocus);
    Placer(cmdDiagnostics, x0, 4980 + m, 600, 540);
    Placer(cmdprint, x0 + 660, 4980 + m, 600, 540);
    Placer(cmdsave, x0 + 1320, 4980 + m, 600, 540);
    Placer(cmdhelp, x0 + 1980, 4980 + m, 450, 540);
    Placer(cmdQuitter, x0 + 2580, 4980 + m, 1560, 540);

    // Drawing tools and display toggles.
    for (int i = 0; i < 6; ++i) {
        cmdoption[i] = BoutonIcone(this, i, true);
        // Exclusion works among sibling buttons that have it set, so the six tools release one
        // another, while the three display toggles below are left without it and can be pressed in
        // any combination.
        cmdoption[i]->setAutoExclusive(true);
        Placer(cmdoption[i], x0 + i * 690, 5640 + m, 630, 540);
    }
    chkpoints = BoutonIcone(this, 6, true);
    chklabels = BoutonIcone(this, 7, true);
    chkcercles = BoutonIcone(this, 8, true);
    Placer(chkpoints, x0, 6300 + m, 630, 540);
    Placer(chklabels, x0 + 690, 6300 + m, 630, 540);
    Placer(chkcercles, x0 + 1380, 6300 + m, 630, 540);

    // Print progress, logo and maker: the progress panel beside the logo, in the maker's place.
    const double largeurImpress = largeur - 1140;
    frmImpress = new QFrame(this);
    frmImpress->setFrameShape(QFrame::StyledPanel);
    Placer(frmImpress, x0 + 1140, 7020 + m, largeurImpress, 1080);
    Label4 = new QLabel(QStringLiteral("Impression"), frmImpress);
    Label4->setFont(plateforme::Police("MS Sans Serif", 8.25, true));
    Placer(Label4, 90, 60, 2000, 240);
    printbar = new QProgressBar(frmImpress);
    printbar->setRange(0, 100);
    printbar->setValue(0);
    Placer(printbar, 90, 360, largeurImpress - 180, 300);
    printstatus = new QLabel(frmImpress);
    Placer(printstatus, 90, 720, largeurImpress - 180, 280);
    frmImpress->hide();
    // Made after printbar and printstatus, which it writes to, and published so that the progress
    // reports reach this window.
    affichage = new AffichageDemarre(this);
    affichageProgression = affichage;

    Logo = new QLabel(this);
    Logo->setPixmap(LogoMorveline(64));
    Placer(Logo, x0, 7020 + m, 1080, 1080);
    Label5 = new QLabel(QStringLiteral("VDN"), this);
    Label5->setFont(plateforme::Police("Arial", 14, true));
    Placer(Label5, x0 + 1260, 7140 + m, 1200, 400);
    Label1 = new QLabel(QStringLiteral("Voldane"), this);
    Label1->setFont(plateforme::Police("Arial", 10, false, true));
    Placer(Label1, x0 + 1260, 7560 + m, 2400, 300);

    Status = new QPushButton(QStringLiteral("bienvenue"), this);
    Status->setFocusPolicy(Qt::NoFocus);
    Placer(Status, 120, 8640 + m, 12660, 360);

    // Handlers.
    connect(chktriphase, &QRadioButton::toggled, this, [this](bool v) { if (v) chktriphase_Click(); });
    connect(chkmonophase, &QRadioButton::toggled, this, [this](bool v) { if (v) chkmonophase_Click(); });
    connect(chkmaximal, &QRadioButton::toggled, this, [this](bool v) { if (v) chkmaximal_Click(); });
    connect(chkreglertout, &QRadioButton::toggled, this, [this](bool v) { if (v) chkreglertout_Click(); });
    connect(chkpanneauprotection, &QRadioButton::toggled, this,
            [this](bool v) { if (v) chkpanneauprotection_Click(); });
    connect(cmdextra, &QPushButton::clicked, this, [this] { cmdextra_Click(); });
    connect(cmdDiagnostics, &QPushButton::clicked, this, [this] { cmdDiagnostics_Click(); });
    connect(cmdprint, &QPushButton::clicked, this, [this] { cmdprint_Click(); });
    connect(cmdsave, &QPushButton::clicked, this, [this] { cmdsave_Click(); });
    connect(cmdQuitter, &QPushButton::clicked, this, [this] { cmdQuitter_Click(); });
    connect(cmdhelp, &QPushButton::clicked, this, [this] { cmdhelp_Click(); });
    connect(chkcercles, &QPushButton::toggled, this, [this] { chkcercles_Click(); });
    connect(chklabels, &QPushButton::toggled, this, [this] { chklabels_Click(); });
    connect(chkpoints, &QPushButton::toggled, this, [this] { chkpoints_Click(); });
    // clicked is not emitted by setChecked, so the setChecked inside cmdoption_Click does not call
    // the handler a second time.
    for (int i = 0; i < 6; ++i)
        connect(cmdoption[i], &QPushButton::clicked, this, [this, i] { cmdoption_Click(i); });
    connect(imgCaracteristique, &plateforme::ZoneImage::sourisEnfoncee, this,
            [this](int b, int s, double x, double y) { imgCaracteristique_MouseDown(b, s, x, y); });
    connect(imgCaracteristique, &plateforme::ZoneImage::sourisDeplacee, this,
            [this](int b, int s, double x, double y) { imgCaracteristique_MouseMove(b, s, x, y); });
    connect(imgCaracteristique, &plateforme::ZoneImage::sourisRelachee, this,
            [this](int b, int s, double x, double y) { imgCaracteristique_MouseUp(b, s, x, y); });

    // Mouse-over help.
    const QString cas = QStringLiteral("Choix du report de charge definissant la zone de transit");
    AideSur(Status, [] { return QStringLiteral("Ligne d'aide"); });
    for (QWidget* w : {static_cast<QWidget*>(chkmaximal), static_cast<QWidget*>(chkmonophase),
                       static_cast<QWidget*>(chktriphase), static_cast<QWidget*>(panel3d1)})
        AideSur(w, [cas] { return cas; });
    AideSur(chkreglertout, [] { return QStringLiteral("La modification d'une valeur relance le calcul des autres valeurs"); });
    AideSur(chkpanneauprotection, [] { return QStringLiteral("Chaque valeur est reglee independamment"); });
    AideSur(cmdextra, [] { return QStringLiteral("Reglage de la protection"); });
    AideSur(cmdDiagnostics, [] { return QStringLiteral("Diagnostics de reglages"); });
    AideSur(cmdprint, [] { return QStringLiteral("Impression du reglage"); });
    AideSur(cmdsave, [] { return QStringLiteral("Sauvegarde de l'ensemble des informations (Reseau + Protection)"); });
    AideSur(cmdQuitter, [] { return QStringLiteral("Quitter MORVELINE"); });
    AideSur(cmdhelp, [] { return QString::fromUtf8("Une petite aide sur les icônes"); });
    const QString aideIcones = QString::fromUtf8("Une petite aide sur les icônes...");
    AideSur(panHelp, [aideIcones] { return aideIcones; });
    for (QLabel* l : Label2) AideSur(l, [aideIcones] { return aideIcones; });
    for (QLabel* l : Picture2) AideSur(l, [aideIcones] { return aideIcones; });
    AideSur(chkcercles, [] { return QStringLiteral("Cercles complets (en pointilles)"); });
    AideSur(chkpoints, [] { return QStringLiteral("Points caracteristiques du trace"); });
    AideSur(chklabels, [] { return QStringLiteral("Points caracteristiques du trace, avec leur nom"); });
    AideSur(printbar, [] { return QStringLiteral("Barre d'avancement de l'impression"); });
    AideSur(printstatus, [] { return QStringLiteral("Messages (impression, zoom)"); });
    AideSur(Label1, [] { return QStringLiteral("VDN - KSO Est"); });
    for (int i = 1; i <= 8; ++i) {
        // The text is worked out at each hover, since it depends on the line's state: index 0 says
        // that a click will hide the entry, index 1 that it will show it.
        AideSur(etiquettesLegende[i], [this, i] {
            return QString::fromUtf8(aideLegende[i][Line[i]->isHidden() ? 1 : 0]);
        });
    }
}

void frmDemarre::ConstruireMenus()
{
    barreMenus = new QMenuBar(this);
    // Some platforms move a native menu bar out of the window; kept inside, it fills the strip
    // that the controls leave free with hautMenus.
    barreMenus->setNativeMenuBar(false);
    barreMenus->setGeometry(0, 0, width(), plateforme::Pixels(hautMenus));

    mnuPoste = barreMenus->addMenu(QStringLiteral("&Poste"));
    mnuSauvegarde = mnuPoste->addAction(QStringLiteral("&Sauvegarde valeurs..."));
    mnuSauvegarde->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    mnuChangerPoste = mnuPoste->addAction(QStringLiteral("&Changer..."));
    mnuPoste->addSeparator();
    mnuQuitter = mnuPoste->addAction(QStringLiteral("&Quitter"));
    mnuQuitter->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));

    mnuReseau = barreMenus->addMenu(QString::fromUtf8("&Réseau"));
    mnuOptionsReseau = mnuReseau->addAction(QString::fromUtf8("&Options Réseau..."));
    mnuValeursReseau = mnuReseau->addAction(QString::fromUtf8("&Valeurs Réseau..."));
    mnudeuxbouts = mnuReseau->addAction(QString::fromUtf8("&Ligne à deux extrémités"));
    mnutroisbouts = mnuReseau->addAction(QString::fromUtf8("&Ligne à trois extrémités"));

    mnuCouleurs = barreMenus->addMenu(QString::fromUtf8("&Tracé"));
    static const char* const nomsCouleurs[9] = {"",
                                                "Tra&nsit",
                                                "Ima&ge de la Ligne",
                                                "Zone d'&antipompage",
                                                "Mise en route boucle &mono",
                                                "Droites à 30°",
                                                "Mise en rou&te boucle poly",
                                                "&Zones",
                                                "&Directionnel"};
    // Entry 0 of the names is empty so that the menu keeps the legend's numbering; i is captured
    // by value and so stays right after the loop.
    for (int i = 1; i <= 8; ++i) {
        mnuCouleur[i] = mnuCouleurs->addAction(QString::fromUtf8(nomsCouleurs[i]));
        connect(mnuCouleur[i], &QAction::triggered, this, [this, i] { mnuCouleur_Click(i); });
    }
    mnuCouleurs->addSeparator();
    mnuImprimer = mnuCouleurs->addAction(QStringLiteral("Imprimer..."));
    mnuImprimer->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));

    mnuAPropos = barreMenus->addAction(QStringLiteral("A &Propos"));

    mnuZoom = barreMenus->addMenu(QStringLiteral("Zoom"));
    mnuClearScreen = mnuZoom->addAction(QStringLiteral("&Redessiner"));
    mnuZoomIdeal = mnuZoom->addAction(QString::fromUtf8("Zoom &Idéal"));
    mnuZoomIn = mnuZoom->addAction(QStringLiteral("Zoom +"));
    mnuZoomOut = mnuZoom->addAction(QStringLiteral("Zoom -"));
    mnuCustomZoom = mnuZoom->addAction(QStringLiteral("&Zoom..."));

    for (QAction* a : {mnuSauvegarde, mnuQuitter, mnuImprimer}) a->setShortcutContext(Qt::WindowShortcut);
    // The shortcuts work while the menus are closed: the actions belong to the window too.
    addActions({mnuSauvegarde, mnuQuitter, mnuImprimer});

    connect(mnuSauvegarde, &QAction::triggered, this, [this] { mnuSauvegarde_Click(); });
    connect(mnuChangerPoste, &QAction::triggered, this, [this] { mnuChangerPoste_Click(); });
    connect(mnuQuitter, &QAction::triggered, this, [this] { mnuQuitter_Click(); });
    connect(mnuOptionsReseau, &QAction::triggered, this, [this] { mnuOptionsReseau_Click(); });
    connect(mnuValeursReseau, &QAction::triggered, this, [this] { mnuValeursReseau_Click(); });
    connect(mnudeuxbouts, &QAction::triggered, this, [this] { mnudeuxbouts_Click(); });
    connect(mnutroisbouts, &QAction::triggered, this, [this] { mnutroisbouts_Click(); });
    connect(mnuImprimer, &QAction::triggered, this, [this] { mnuImprimer_Click(); });
    connect(mnuAPropos, &QAction::triggered, this, [this] { mnuAPropos_Click(); });
    connect(mnuClearScreen, &QAction::triggered, this, [this] { mnuClearScreen_Click(); });
    connect(mnuZoomIdeal, &QAction::triggered, this, [this] { mnuZoomIdeal_Click(); });
    connect(mnuZoomIn, &QAction::triggered, this, [this] { mnuZoomIn_Click(); });
    connect(mnuZoomOut, &QAction::triggered, this, [this] { mnuZoomOut_Click(); });
    connect(mnuCustomZoom, &QAction::triggered, this, [this] { mnuCustomZoom_Click(); });
}

// ---------------------------------------------------------------- events

bool frmDemarre::eventFilter(QObject* objet, QEvent* evenement)
{
    const QEvent::Type type = evenement->type();
    auto* w = qobject_cast<QWidget*>(objet);
    // Widgets of another top-level window, a modal dialog for example, fail this test: their keys
    // are not swallowed and their events go straight to the base class.
    const bool chezMoi = w && w->window() == this;

    if (type == QEvent::KeyPress && apercuTouches && chezMoi) {
        ApercevoirTouche(static_cast<QKeyEvent*>(evenement));
        return true; // the window consumes every key
    }
    if (!chezMoi) return Feuille::eventFilter(objet, evenement);

    if (type == QEvent::Enter || type == QEvent::MouseMove) {
        // Registered help comes first. The drawing tools and the texts on the plot get none in
        // ConstruireControles, so they are recognised by the later branches.
        if (const auto* aide = AideDe(objet)) {
            Status->setText((*aide)());
        } else if (objet == this) {
            // A move that a control let go up to the window keeps that control's text: only the
            // window's own area (no control under the pointer) shows the program's name.
            const bool surUnControle =
                type == QEvent::MouseMove && childAt(static_cast<QMouseEvent*>(evenement)->position().toPoint());
            if (!surUnControle) {
                Status->setText(QStringLiteral("MORVELINE"));
                unsetCursor();
            }
        } else if (auto* e = qobject_cast<Etiquette*>(objet); e && e->parent() == imgCaracteristique) {
            picText_MouseMove(e);
        } else {
            for (int i = 0; i < 6; ++i)
                if (objet == cmdoption[i]) cmdoption_MouseMove(i);
        }
    } else if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        auto* souris = static_cast<QMouseEvent*>(evenement);
        // Left is 1, right is 2, and any other button counts as 4. The legend handlers test only
        // for 1, so a middle click there opens the colour chooser just as a right click does.
        int bouton = souris->button() == Qt::LeftButton ? 1 : souris->button() == Qt::RightButton ? 2 : 4;
        for (int i = 1; i <= 8; ++i) {
            // Qt sends a double click as press, release, double click, release. The legend acts on
            // the first press alone; without this break a double click would toggle the entry
            // twice and leave it as it was.
            if (type != QEvent::MouseButtonPress) break;
            if (objet == etiquettesLegende[i]) { Legende_MouseDown(i, bouton); return true; }
            if (objet == lblline[i]) { lblline_MouseDown(i, bouton); return true; }
        }
        // A disabled option takes no click: its double click must not run its handler either.
        if (type == QEvent::MouseButtonDblClick && bouton == 1 && w && w->isEnabled()) {
            // The double click comes after an ordinary first click, which may already have
            // selected the case and run its single-click path. Returning true keeps the event from
            // the radio button.
            if (objet == chktriphase) { chktriphase_DblClick(); return true; }
            if (objet == chkmonophase) { chkmonophase_DblClick(); return true; }
            if (objet == chkmaximal) { chkmaximal_DblClick(); return true; }
        }
        if (type == QEvent::MouseButtonPress) {
            // Not consumed: the button still has to see the press in order to work.
            for (int i = 0; i < 6; ++i)
                if (objet == cmdoption[i] && bouton == 1) cmdoption_MouseDown(i);
            // A click on an icon or a text of the help panel arrives with that label as objet,
            // hence the ancestor test beside the panel itself.
            if (objet == panHelp || objet == printbar || objet == printstatus ||
                (w && panHelp->isAncestorOf(w)))
                QApplication::beep();
        }
    } else if (type == QEvent::MouseButtonRelease) {
        // The filter runs before the button handles its release, so for a click cmdoption_MouseUp
        // comes first and cmdoption_Click, called by the clicked signal, after it.
        for (int i = 0; i < 6; ++i)
            if (objet == cmdoption[i]) cmdoption_MouseUp(i);
    }
    return Feuille::eventFilter(objet, evenement);
}

void frmDemarre::Form_Load()
{
    const bool ok = Pieger(22, [&] {
        // Set before anything that can select a case: CliquerCas and CalculerTroisCas read it to
        // keep the confirmed coefficients and to compute without interaction.
        chargementFenetre = -1;
        setWindowTitle(QStringLiteral("MORVELINE") + " [" + nomPoste + "]");
        CentrerFeuille(this);
        // With ligneTroisBouts at 0 and typeLiaison at 0, only the two-ended entry appears; with
        // ligneTroisBouts at -1, only the three-ended one. The network options dialog sets both
        // again from typeLigne.
        mnutroisbouts->setVisible(ligneTroisBouts != 0);
        mnudeuxbouts->setVisible(typeLiaison != 3 && ligneTroisBouts != -1);
        if (Etiquette* modele = (*picText)[0]) {
            modele->DefinirFontName(QStringLiteral("MS Sans Serif"));
            modele->DefinirFontSize(8);
            modele->DefinirFontBold(false);
        }
        InitialiserLegende();
        // The study's plot is this window's picture (the superposition binds its own).
        if (!modeSuperposition) zoneTrace = imgCaracteristique;
        InitialiserTrace();
        // Checking the button from code emits no clicked, so the tool number and the pointer are
        // set by hand here.
        outilTrace = 1;
        cmdoption[1]->setChecked(true);
        ChoisirPointeurSouris();
        // Either call writes reglerTout again through the button's handler, so the variable and
        // the visible mode agree from the start.
        if (reglerTout != 0) ChoisirModeRetour(); else ChoisirModeModifier();
        // May run the whole computation. The case can be selected before the options are greyed
        // because SelectionnerCas itself replaces a case that the link does not allow.
        SelectionnerCas(modeReport);
        ActiverChoixReport(static_cast<int16_t>(typeProtection));
        RecalculerTransit();
        // ImprimerApresOptions tests transitTrace: anything but -1 makes it recompute the transit
        // before printing.
        if (caracteristiqueTracee != -1 && reglageTrace != -1) transitTrace = 0;
        // A link that is not new counts as confirmed in both network dialogs. For a new one the
        // two flags keep their values, and FinReseau computes nothing until both are -1.
        if (nouvelleLiaison != -1) {
            optionsReseauValidees = -1;
            valeursReseauValidees = -1;
        }
        nouvelleLiaison = 0;
        chargementFenetre = 0;
        LireOptionsIni();
        // A new protection's CT secondary taken from its link: said where it came from, in the
        // window's caption for as long as the study is open, and on its help line as it opens.
        if (!origineSecondaireTC.isEmpty()) {
            setWindowTitle(windowTitle() + QStringLiteral(" - ") + origineSecondaireTC);
            Status->setText(origineSecondaireTC);
        }
    });
    // A failed load must not leave the case options silent for the rest of the study.
    if (!ok) chargementFenetre = 0;
}

// Leaves annuler alone: a refusal to close is decided in Form_Unload.
void frmDemarre::Form_QueryUnload(int16_t& annuler, int16_t modeFermeture)
{
    Pieger(23, [&] {
        TitrerFermeture(modeFermeture);
    });
}

void frmDemarre::Form_Unload(int16_t& annuler)
{
    Pieger(24, [&] {
        titreMessage = QStringLiteral("MORVELINE") + " : " + titreMessage;
        if (diagnosticsAffiches) plateforme::Decharger<frmDiagnostics>();
        // True means that the window must stay open. The questions come before any deletion, so a
        // refusal at either of them leaves the protection in place.
        if (DemanderSauvegarde()) {
            annuler = -1;
            return;
        }
        // With changerPoste at -1 the user is changing station, not leaving, and is not asked to
        // confirm.
        if (changerPoste != -1 && !ConfirmerQuitter()) {
            annuler = -1;
            return;
        }
        // A protection never saved under a number and left as it opened leaves nothing of it, as
        // "&Non" does; only once the window really closes.
        if (donneesModifiees == 0 && idNumero == 0) SupprimerProtection();
    });
}

// Does nothing, so codeTouche keeps its value; the keys are dealt with in Form_KeyPress.
void frmDemarre::Form_KeyDown(int& codeTouche, int majuscule) {}

void frmDemarre::Form_KeyPress(int& codeAscii)
{
    const int code = codeAscii;
    // Zeroed after the copy, so the character goes no further whatever is done with it below.
    codeAscii = 0;
    // A text being typed has first call on the key: when it takes Enter, the settings do not open,
    // and when it takes Escape, a running print is not cancelled.
    if (TaperDansTexte(TableauEtiquettesCourant(), code)) return;
    if (code == 13) {
        cmdextra_Click();
        unsetCursor();
    } else if (code == 27) {
        // Only raises a flag, and only while a print is in progress.
        if (progressionActive) impressionAnnulee = -1;
    }
}

// ---------------------------------------------------------------- legend and colours

void frmDemarre::InitialiserLegende()
{
    LireOptionsIni();
    for (int i = 1; i <= 8; ++i) {
        // The entries all start shown at each load, after the options have been read.
        DrapeauEntree(i) = -1;
        Line[i]->show();
        etiquettesLegende[i]->show();
    }
    auto colorier = [this](int i) {
        Line[i]->setStyleSheet(QStringLiteral("color: %1").arg(plateforme::CouleurVB(CouleurEntree(i)).name()));
        Colorier(etiquettesLegende[i], CouleurEntree(i));
    };
    // Entries 1, 2 and 5 are coloured for any protection; the others need a typeProtection from 1
    // to 12. Type 3 colours all eight, type 6 colours seven and hides entry 4, and type 0 colours
    // just these three.
    for (int i : {1, 2, 5}) colorier(i);
    if (typeProtection >= 1 && typeProtection <= 12) {
        for (int i : {3, 6, 7, 8}) colorier(i);
        const int32_t t = typeProtection;
        if (t == 1 || t == 2 || t == 6 || t == 7 || t == 11) {
            Line[4]->hide();
            txtmono->hide();
        } else {
            colorier(4);
        }
    }
}

// Colours the eight entries whatever the protection type, hidden ones included, so an entry shown
// again already has its current colour.
void frmDemarre::ColorierLegende()
{
    for (int i = 1; i <= 8; ++i) {
        Line[i]->setStyleSheet(QStringLiteral("color: %1").arg(plateforme::CouleurVB(CouleurEntree(i)).name()));
        Colorier(etiquettesLegende[i], CouleurEntree(i));
    }
}

void frmDemarre::ChoisirCouleur(int i)
{
    Pieger(30, [&] {
        // The chooser starts on the entry's own colour, the one the user means to change.
        const QColor choisie = plateforme::ChoisirCouleur(plateforme::CouleurVB(CouleurEntree(i)), QStringLiteral("MORVELINE"));
        // A cancelled choice changes nothing.
        if (!choisie.isValid()) return;
        // Written through the reference to the global, so the new colour is in place before the
        // options are stored, the plot is redrawn and the legend repainted.
        CouleurEntree(i) = plateforme::CouleurDepuisQt(choisie);
        EcrireOptionsIni();
        RedessinerCaracteristique();
        ColorierLegende();
    });
}

void frmDemarre::mnuCouleur_Click(int i) { ChoisirCouleur(i); }

void frmDemarre::Legende_MouseDown(int i, int bouton)
{
    if (bouton == 1) {
        // isHidden tells what show() and hide() last asked for, even before the window is on
        // screen, where isVisible would still be false.
        if (!Line[i]->isHidden()) {
            Line[i]->hide();
            DrapeauEntree(i) = 0;
        } else {
            Line[i]->show();
            DrapeauEntree(i) = -1;
        }
    } else {
        // Any button but the left changes the colour and leaves the entry shown or hidden as it
        // was.
        ChoisirCouleur(i);
    }
    TracerCaracteristiqueCourante();
}

void frmDemarre::lblline_MouseDown(int i, int bouton)
{
    if (bouton == 1) {
        // A click on the line itself can only hide it: bringing the entry back takes a click on
        // its text, in Legende_MouseDown.
        if (!Line[i]->isHidden()) {
            Line[i]->hide();
            DrapeauEntree(i) = 0;
        }
    } else {
        ChoisirCouleur(i);
    }
    TracerCaracteristiqueCourante();
}

// ---------------------------------------------------------------- load-transfer choice

void ActiverChoixReport(int16_t type)
{
    // Only the study's own window has the options; the superposition never loads it from here.
    if (!plateforme::EstChargee<frmDemarre>()) return;
    Essayer([&] {
        frmDemarre* f = plateforme::Charger<frmDemarre>();
        // For a link of type 0 the table decides, by case and protection type; a type outside 1 to
        // 12 leaves the options as they were, which also keeps the index inside the table. Links
        // of type 1 to 3 allow the maximal case alone. CasDeReportAutorise applies the same rule
        // and must be kept in step.
        switch (typeLiaison) {
        case 0:
            if (type < 1 || type > 12) return;
            f->chktriphase->setEnabled(reportsAutorises[0][type] != 0);
            f->chkmonophase->setEnabled(reportsAutorises[1][type] != 0);
            f->chkmaximal->setEnabled(reportsAutorises[2][type] != 0);
            break;
        case 1:
        case 2:
        case 3:
            f->chktriphase->setEnabled(false);
            f->chkmonophase->setEnabled(false);
            f->chkmaximal->setEnabled(true);
            break;
        default: break;
        }
    });
}

int16_t CasDeReportAutorise(int16_t cas, int16_t type)
{
    // A number that is no case comes back unchanged, and SelectionnerCas then finds no option for
    // it and selects nothing.
    if (cas < 0 || cas > 2) return cas;
    // Says yes when the link or protection type is out of range, just where ActiverChoixReport
    // leaves the options untouched.
    auto autorise = [&](int16_t c) {
        if (typeLiaison >= 1 && typeLiaison <= 3) return c == 2;
        if (typeLiaison != 0 || type < 1 || type > 12) return true;
        return reportsAutorises[c][type] != 0;
    };
    if (autorise(cas)) return cas;
    // The substitute is sought in the order three-phase, maximal, single-phase. With typeLiaison 2
    // and case 0, case 0 is refused and case 2 is returned. With typeLiaison 0 and case 1 refused,
    // case 0 is returned if the table allows it.
    for (int16_t c : {int16_t(0), int16_t(2), int16_t(1)})
        if (autorise(c)) return c;
    // No case is allowed, so the one asked for stands.
    return cas;
}

// setChecked emits nothing on a button already checked, so the handler is then called directly.
// Both ways end with reglerTout at -1, even if it was changed elsewhere while the button stayed
// pressed.
void frmDemarre::ChoisirModeRetour()
{
    if (chkreglertout->isChecked()) chkreglertout_Click();
    else chkreglertout->setChecked(true);
}

// Built like ChoisirModeRetour, but leaves reglerTout at 0.
void frmDemarre::ChoisirModeModifier()
{
    if (chkpanneauprotection->isChecked()) chkpanneauprotection_Click();
    else chkpanneauprotection->setChecked(true);
}

// The two handlers are mirror images: Retour checked gives -1, Modifier checked gives 0. Each runs
// for the button that gains the mark, so the one released does not write an opposite value.
void frmDemarre::chkreglertout_Click() { reglerTout = chkreglertout->isChecked() ? -1 : 0; }
void frmDemarre::chkpanneauprotection_Click() { reglerTout = chkpanneauprotection->isChecked() ? 0 : -1; }

void frmDemarre::SelectionnerCas(int16_t cas)
{
    // A greyed case is never computed: the link's enabled case stands for it.
    const int16_t autorise = CasDeReportAutorise(cas, static_cast<int16_t>(typeProtection));
    // modeReport is corrected as well as the local case, so the study records the case that is
    // really selected.
    if (autorise != cas) modeReport = cas = autorise;
    QRadioButton* option = cas == 0 ? chktriphase : cas == 1 ? chkmonophase : cas == 2 ? chkmaximal : nullptr;
    if (!option) return;
    // Selecting runs the option's click, even when it is selected already.
    if (option->isChecked()) CliquerCas(cas, false);
    else option->setChecked(true);
}

void frmDemarre::chktriphase_Click() { CliquerCas(0, false); }
void frmDemarre::chkmonophase_Click() { CliquerCas(1, false); }
void frmDemarre::chkmaximal_Click() { CliquerCas(2, false); }
void frmDemarre::chktriphase_DblClick() { CliquerCas(0, true); }
void frmDemarre::chkmonophase_DblClick() { CliquerCas(1, true); }
void frmDemarre::chkmaximal_DblClick() { CliquerCas(2, true); }

// The three passes of the line computation, the clicked case first, then the settings form in
// recalculate-all mode (only loaded during the window's load).
void frmDemarre::CalculerTroisCas(int16_t cas)
{
    // Each row starts with the clicked case's own current: case 1 computes Itmono, then Ittri,
    // then Itmax. The values are copied here, so a pass that changed one of the globals would not
    // alter the passes still to come.
    const double ordre[3][3] = {{Ittri, Itmono, Itmax}, {Itmono, Ittri, Itmax}, {Itmax, Ittri, Itmono}};
    conserverGuide = 0;
    // The flag is 0 or -1, and ~ swaps the two: ~0 is -1, so the first pass is interactive in an
    // open window, and ~(-1) is 0, so it is silent during the load. The two passes after it are
    // never interactive.
    calculInteractif = static_cast<int16_t>(~chargementFenetre);
    transitCourant = ordre[cas][0];
    CalculerLigne();
    conserverGuide = -1;
    calculInteractif = 0;
    transitCourant = ordre[cas][1];
    CalculerLigne();
    transitCourant = ordre[cas][2];
    CalculerLigne();
    // Set only after the third pass. From then on a single click on a case takes the short path in
    // CliquerCas, until a confirmed network dialog puts this back to 0.
    transitsCalcules = -1;
    modeReport = cas;
    RecalculerTransit();
}

void frmDemarre::CliquerCas(int16_t cas, bool doubleClic)
{
    // The error number of each handler, by case and then single or double click: case 1 uses 8 for
    // a click and 9 for a double click.
    static const int numeros[3][2] = {{11, 12}, {8, 9}, {6, 7}};
    Pieger(numeros[cas][doubleClic ? 1 : 0], [&] {
        descriptionReport = QString::fromLatin1(texteCas[cas]);
        // A case chosen by the user is the study's, whatever the record held before.
        if (chargementFenetre == 0) casReportIllisible = 0;
        // The load computes silently: the confirmed coefficients stand, so no dialog proposes them.
        if (chargementFenetre == 0) {
            // Clicking a case drops its own confirmation and keeps the other one: case 1 clears
            // reportMonoConfirme, case 0 clears reportTriConfirme, and case 2 clears both.
            if (cas != 0) reportMonoConfirme = 0;
            if (cas != 1) reportTriConfirme = 0;
        }
        // The settings are loaded in Retour mode and the window goes back to Modifier afterwards,
        // unless codeErreur is -1. The flag handed over is -1 during the window's load and 0
        // later.
        auto ouvrirReglages = [&] {
            ChoisirModeRetour();
            int16_t seulement = chargementFenetre;
            ChargerProtection(seulement);
            if (codeErreur != -1) ChoisirModeModifier();
        };
        // The order of these branches matters. A single click on computed cases stops here, with a
        // change of case and a fresh transit but no new computation; a double click always passes
        // on, which is how the user forces one.
        if (!doubleClic && transitsCalcules == -1) {
            modeReport = cas;
            RecalculerTransit();
        } else if (chargementFenetre == 0 && PropositionRefusee()) {
            // The case is the study's; nothing is computed of the default line nor proposed from it.
            modeReport = cas;
            RecalculerTransit();
        } else if (doubleClic && cas == 2) {
            // The double click on the maximal case has its own passes because they depend on the
            // link: type 0 runs three, Itmax first; types 1 and 2 run one with transitCourant as
            // it stands; type 3 runs one with itclient. Double clicks on the other two cases fall
            // to the last branch.
            conserverGuide = 0;
            calculInteractif = static_cast<int16_t>(~chargementFenetre);
            switch (typeLiaison) {
            case 0:
                transitCourant = Itmax;
                CalculerLigne();
                conserverGuide = -1;
                calculInteractif = 0;
                transitCourant = Itmono;
                CalculerLigne();
                transitCourant = Ittri;
                CalculerLigne();
                break;
            case 1:
            case 2: CalculerLigne(); break;
            case 3:
                transitCourant = itclient;
                CalculerLigne();
                break;
            default: break;
            }
            transitsCalcules = -1;
            RecalculerTransit();
            ouvrirReglages();
        } else {
            CalculerTroisCas(cas);
            ouvrirReglages();
        }
        donneesModifiees = -1;
    });
}

void frmDemarre::cmdextra_Click()
{
    Pieger(14, [&] {
        // With no option marked there is no current case, so the study's case is selected first,
        // which can compute the line before the settings open.
        if (!chktriphase->isChecked() && !chkmonophase->isChecked() && !chkmaximal->isChecked())
            SelectionnerCas(modeReport);
        int16_t seulement = 0;
        ChargerProtection(seulement);
        // A codeErreur of -1 leaves the mode as it is.
        if (codeErreur != -1) ChoisirModeModifier();
    });
}

// ---------------------------------------------------------------- network menus

namespace {

// Once a network dialog has set the link type, the options show the case the next computation
// takes; selected without its click, which would compute on network data still being entered.
void MontrerCasDeLaLiaison(frmDemarre* f)
{
    // The link type is already the new one here: the options are greyed for it first, then the
    // case is moved to one it allows.
    ActiverChoixReport(static_cast<int16_t>(typeProtection));
    modeReport = CasDeReportAutorise(modeReport, static_cast<int16_t>(typeProtection));
    QRadioButton* option = modeReport == 0 ? f->chktriphase : modeReport == 1 ? f->chkmonophase : f->chkmaximal;
    // Silences only the option being checked. The one it releases still emits toggled with false,
    // which the handlers ignore, so no computation starts.
    const QSignalBlocker sansClic(option);
    option->setChecked(true);
}

} // namespace

// Called after a network dialog is confirmed. For a new link the first of the two dialogs computes
// nothing, and the second finds both flags at -1 and starts the work. The callers clear
// transitsCalcules beforehand; otherwise selecting the case would only refresh the transit.
void frmDemarre::FinReseau()
{
    if (optionsReseauValidees == -1 && valeursReseauValidees == -1) {
        ChoisirModeRetour();
        SelectionnerCas(modeReport);
    }
}

void frmDemarre::mnuOptionsReseau_Click()
{
    Pieger(33, [&] {
        if (diagnosticsAffiches) plateforme::Decharger<frmDiagnostics>();
        // Cleared so that an error or a cancel left by an earlier dialog is not taken for this
        // one's answer.
        codeErreur = 0;
        // The dialog loaded hidden when the study opened shows the line as it is now: its
        // "Annuler" must not put back sections confirmed since then.
        if (plateforme::EstChargee<frmReseauOptions>()) plateforme::Decharger<frmReseauOptions>();
        plateforme::AfficherModal<frmReseauOptions>();
        VerifierLongueurLigne();
        if (codeErreur != 0) return;
        ChoisirModeRetour();
        // The confirmed coefficients and computed transits belong to the previous line data.
        // Cleared together, they make the next selection compute the three cases again, with the
        // load-transfer coefficients no longer counted as confirmed.
        reportMonoConfirme = 0;
        reportTriConfirme = 0;
        transitsCalcules = 0;
        mnutroisbouts->setVisible(typeLigne == 3);
        mnudeuxbouts->setVisible(typeLiaison != 3 && typeLigne < 3);
        // Comes before FinReseau, which may do nothing while the network values are unconfirmed:
        // the options must show an allowed case even then.
        MontrerCasDeLaLiaison(this);
        FinReseau();
    });
}

void frmDemarre::CorrigerCourantSansZoneTransit()
{
    // Each dialog, once confirmed, computes the study again: what it still lacks opens its own next.
    const int16_t cas = casSansZoneTransit;
    switch (CauseSansZoneTransit(cas)) {
    case CauseSansZone::Courant:
        // Raised only while the dialog runs. Its rest value is -1, since 0 is a real case here,
        // whereas tensionACorriger rests at 0. mnuOptionsReseau_Click traps its own errors, so the
        // reset is reached even when it fails.
        courantARefuser = cas;
        mnuOptionsReseau_Click();
        courantARefuser = -1;
        break;
    case CauseSansZone::Tension:
        SignalerCourantSansZoneTransit();
        tensionACorriger = -1;
        mnuOptionsReseau_Click();
        tensionACorriger = 0;
        break;
    case CauseSansZone::K0EtKom:
        SignalerCourantSansZoneTransit();
        mnuValeursReseau_Click();
        break;
    case CauseSansZone::Coefficient:
        // The case computed again, its load-transfer dialog shown with the coefficient to mend.
        SignalerCourantSansZoneTransit();
        reportTriConfirme = 0;
        reportMonoConfirme = 0;
        // With this at 0 and the confirmations cleared, the selection below takes the full
        // computation in CliquerCas instead of the short path.
        transitsCalcules = 0;
        ChoisirModeRetour();
        SelectionnerCas(cas);
        break;
    }
}

void frmDemarre::mnuValeursReseau_Click()
{
    Pieger(36, [&] {
        if (diagnosticsAffiches) plateforme::Decharger<frmDiagnostics>();
        codeErreur = 0;
        plateforme::AfficherModal<frmreseauvaleurs>();
        VerifierLongueurLigne();
        // An error or a cancel leaves the confirmations and computed transits as they were, and
        // nothing is computed.
        if (codeErreur != 0) return;
        ChoisirModeRetour();
        reportTriConfirme = 0;
        reportMonoConfirme = 0;
        transitsCalcules = 0;
        FinReseau();
    });
}

void frmDemarre::mnudeuxbouts_Click()
{
    Pieger(34, [&] {
        if (diagnosticsAffiches) plateforme::Decharger<frmDiagnostics>();
        codeErreur = 0;
        // Matches the link type to the protection's position before the dialog shows it: position
        // 0 turns type 2 into 1, position 1 turns type 1 into 2. Types 0 and 3 are left alone.
        if (positionProtection == 0 && typeLiaison == 2) typeLiaison = 1;
        if (positionProtection == 1 && typeLiaison == 1) typeLiaison = 2;
        plateforme::AfficherModal<frmdeuxbouts>();
        if (codeErreur != 0) return;
        ChoisirModeRetour();
        reportMonoConfirme = 0;
        reportTriConfirme = 0;
        transitsCalcules = 0;
        MontrerCasDeLaLiaison(this);
        FinReseau();
    });
}

void frmDemarre::mnutroisbouts_Click()
{
    Pieger(35, [&] {
        if (diagnosticsAffiches) plateforme::Decharger<frmDiagnostics>();
        codeErreur = 0;
        plateforme::AfficherModal<frmtroisbouts>();
    });
}

void frmDemarre::VerifierLongueurLigne()
{
    Pieger(44, [&] {
        // Until both network dialogs are confirmed, the lengths and the long or short choice may
        // not belong together, so nothing is checked.
        if (!(optionsReseauValidees == -1 && valeursReseauValidees == -1)) return;
        titreMessage = QStringLiteral("MORVELINE") + " : Attention";
        iconeMessage = 3;
        if (!(Longueur[1] > 1)) return;
        // Types 0 and 1 have one section; type 2 adds the second, so 8 km and 4 km count as 12.
        // Type 3 is not checked.
        if (typeLigne == 0 || typeLigne == 1) longueurLigne = Longueur[1];
        else if (typeLigne == 2) longueurLigne = Longueur[1] + Longueur[2];
        else if (typeLigne == 3) return;
        // Between 10 and 15 km, both included, either choice is accepted. A 6 km line declared
        // long is warned about, and so is an 18 km line declared short. The warnings only inform:
        // the values stay as entered.
        if (longueurLigne < 10 && ligneLongue != 0) {
            texteMessage = QStringLiteral("Attention, tu consideres comme longue une ligne de moins de 10 km.");
            plateforme::AfficherModal<frmMessage>();
        } else if (longueurLigne > 15 && ligneLongue == 0) {
            texteMessage = QStringLiteral("Attention, tu consideres comme courte une ligne de plus de 15 km.");
            plateforme::AfficherModal<frmMessage>();
        }
    });
}

// ---------------------------------------------------------------- commands

void frmDemarre::chkcercles_Click() { Pieger(4, [] { RecalculerTransit(); }); }
void frmDemarre::chklabels_Click() { Pieger(5, [] { RecalculerTransit(); }); }
void frmDemarre::chkpoints_Click() { Pieger(10, [] { RecalculerTransit(); }); }

void frmDemarre::cmdhelp_Click()
{
    Pieger(15, [&] {
        // The button's own toggle already changed its state: pressed now means it was released.
        if (!cmdhelp->isChecked()) {
            panHelp->lower();
        } else {
            panHelp->raise();
        }
    });
}

void frmDemarre::cmdDiagnostics_Click()
{
    Pieger(13, [] { plateforme::AfficherModal<frmDiagnostics>(); });
}

namespace {
// A line found damaged at the opening is a default one until the network dialogs confirm it: its
// ratios, HT reaches and percentages are no values of the link, and the report is not printed.
bool ImpressionRefusee()
{
    if (LigneConfirmee()) return false;
    plateforme::BoiteMessage(QStringLiteral("L'étude n'est pas imprimée : la ligne de la liaison est à confirmer par ") +
                                 DialoguesLigneAConfirmer() +
                                 QStringLiteral(" ; rien n'est imprimé de la ligne proposée par défaut."),
                             QStringLiteral("MORVELINE : impression"));
    return true;
}
} // namespace

void frmDemarre::ImprimerApresOptions(bool demanderOptions)
{
    // The print reads this window's plot texts while the user's events run: a quit clicked or
    // keyed meanwhile (a shortcut's print is no delivery to the window) must not delete it.
    const plateforme::LivraisonTenue tenue(this);
    MontrerImpression(true);
    // The transit must be up to date before the print; -1 is the one value that spares the
    // recomputation.
    if (transitTrace != -1) RecalculerTransit();
    if (demanderOptions) {
        printstatus->setText(QStringLiteral("impression du reglage"));
        // Clears an Escape pressed during an earlier print, which would otherwise count against
        // this one.
        impressionAnnulee = 0;
        // Only the print dialog's cancel must stop the print, not an earlier cancelled dialog.
        codeErreur = 0;
        plateforme::AfficherModal<frmPrint>();
    } else {
        printstatus->setText(QStringLiteral("impression du reglage"));
        impressionAnnulee = 0;
    }
    // A cancel in the print dialog skips the print but not the clean-up below, which must run in
    // both cases.
    if (codeErreur != -1) ImprimerEtude();
    while (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
    // Qt stacks override cursors, so the loop above removes them until none is left; then the
    // window drops its own cursor too.
    unsetCursor();
    MontrerImpression(false);
}

// The progress panel in the maker's place, beside the logo, while a print runs.
void frmDemarre::MontrerImpression(bool montrer)
{
    Label5->setVisible(!montrer);
    Label1->setVisible(!montrer);
    frmImpress->setVisible(montrer);
    if (montrer) frmImpress->raise();
}

void frmDemarre::cmdprint_Click()
{
    if (ImpressionRefusee()) return;
    const bool ok = Pieger(20, [&] { ImprimerApresOptions(true); });
    // A failure leaves ImprimerApresOptions before its last line, so the progress panel would stay
    // over the maker's name unless hidden here.
    if (!ok) {
        MontrerImpression(false);
    }
}

void frmDemarre::mnuImprimer_Click()
{
    if (ImpressionRefusee()) return;
    const bool ok = Pieger(32, [&] {
        codeErreur = 0;
        plateforme::AfficherModal<frmPrint>();
        // Comes before the cancel test, so the options are stored whether the user prints or gives
        // up.
        EcrireOptionsIni();
        if (codeErreur == -1) return;
        // The dialog has just been answered, so false keeps it from opening a second time.
        ImprimerApresOptions(false);
    });
    if (!ok) {
        MontrerImpression(false);
    }
}

void frmDemarre::cmdsave_Click()
{
    Pieger(21, [] { SauverDonnees(); });
}

void frmDemarre::mnuSauvegarde_Click()
{
    SauverDonnees();
}

void frmDemarre::cmdQuitter_Click()
{
    // Both flags are set before the unload because Form_Unload reads changerPoste while it runs:
    // at 0 it asks the user to confirm leaving.
    changerPoste = 0;
    quitterProgramme = -1;
    Decharger(plateforme::FermetureCode);
}

void frmDemarre::mnuQuitter_Click() { Decharger(plateforme::FermetureCode); }

void frmDemarre::mnuChangerPoste_Click()
{
    angleImpossible1 = 1;
    quitterProgramme = 0;
    // Set before the unload, so that Form_Unload skips the confirmation of leaving; the offer to
    // save is still made.
    changerPoste = -1;
    // The next study must not show this one's settings or checks.
    if (Decharger(plateforme::FermetureCode)) DechargerFenetresDeLEtude();
    traceInitialiseEtude = 0;
    vueAppliqueeEtude = 0;
    margeCalculeeEtude = 0;
}

void frmDemarre::mnuAPropos_Click() { plateforme::AfficherModal<frmAPropos>(); }

void frmDemarre::mnuClearScreen_Click() { Pieger(29, [] { RedessinerCaracteristique(); }); }

void frmDemarre::mnuZoomIdeal_Click()
{
    Pieger(37, [] {
        AjusterEchelleInitiale();
        RedessinerCaracteristique();
        // A change of scale counts as a change to the study, here and in the two zoom steps below:
        // Form_Unload no longer takes it as left as it opened.
        donneesModifiees = -1;
    });
}

void frmDemarre::mnuZoomIn_Click()
{
    Pieger(38, [] {
        ZoomerAvant();
        RedessinerCaracteristique();
        donneesModifiees = -1;
    });
}

void frmDemarre::mnuZoomOut_Click()
{
    Pieger(39, [] {
        ZoomerArriere();
        RedessinerCaracteristique();
        donneesModifiees = -1;
    });
}

void frmDemarre::mnuCustomZoom_Click()
{
    Pieger(31, [] {
        // Only sets the mode and the matching pointer: nothing is rescaled or redrawn here, and
        // the study is not marked as modified.
        zoomRectangle = -1;
        ChoisirPointeurSouris();
    });
}

// ---------------------------------------------------------------- drawing tools

void frmDemarre::cmdoption_Click(int i)
{
    Pieger(16, [&] {
        // The open text is closed while its own tool is still the current one, before outilTrace
        // changes.
        if (texteEnCours) TerminerTexte();
        outilTrace = static_cast<int16_t>(i);
        // Needed when the call comes from code, as from the texts' choisirOutilTexte: no click has
        // pressed the button then. Checking it releases the previous tool.
        if (!cmdoption[i]->isChecked()) cmdoption[i]->setChecked(true);
        ChoisirPointeurSouris();
    });
}

void frmDemarre::cmdoption_MouseDown(int i)
{
    Pieger(17, [] {
        // Ends the open text as soon as the button goes down, ahead of the release that changes
        // the tool.
        if (texteEnCours) TerminerTexte();
    });
}

void frmDemarre::cmdoption_MouseUp(int i)
{
    Pieger(19, [&] {
        // Chooses the tool at the release; the click that follows sets the same number again.
        outilTrace = static_cast<int16_t>(i);
        ChoisirPointeurSouris();
    });
}

void frmDemarre::cmdoption_MouseMove(int i)
{
    Pieger(18, [&] { Status->setText(QStringLiteral("Option de trace : ") + aideOutil[i]); });
}

QString frmDemarre::TexteCoordonnees(double x, double y)
{
    // Gives the two coordinates, then on a second line the distance from the origin and the angle.
    // For x = 3 and y = 4 the distance is 5 and the angle 53.1 degrees; for -3 and -4 atan2 gives
    // -126.9, where a plain arctangent of y / x would give 53.1 again. At the origin the angle is
    // left out, having no meaning there.
    QString t = plateforme::FormaterNombre(x, "#####0.##") + " W ; " + plateforme::FormaterNombre(y, "#####0.##") +
                " W" + QChar(13) + plateforme::FormaterNombre(std::sqrt(x * x + y * y), "#####0.##") + " W";
    // The angle of the point in whichever quadrant it lies.
    if (x != 0 || y != 0)
        t += QStringLiteral(" ") + QChar(0xD0) + " " +
             plateforme::FormaterNombre(vb::RadiansEnDegres(std::atan2(y, x)), "##0.#") + QString::fromUtf8(" °");
    return t;
}

void frmDemarre::imgCaracteristique_MouseDown(int bouton, int majuscule, double x, double y)
{
    Pieger(25, [&] {
        // gesteEnCours, dernierX and dernierY carry a gesture through the three mouse handlers:
        // they are handed over at the press, used by the moves, and used again at the release.
        AppuyerSurTrace(imgCaracteristique, mnuZoom, bouton, gesteEnCours, dernierX, dernierY, x, y);
    });
}

void frmDemarre::imgCaracteristique_MouseMove(int bouton, int majuscule, double x, double y)
{
    if (!Pieger(26, [&] {
            imgCaracteristique->DrawStyle = 0;
            imgCaracteristique->FillStyle = 1;
        }))
        return;
    plateforme::ZoneImage* img = imgCaracteristique;
    MontrerCoordonnees(coordonnees, TexteCoordonnees(x, y), majuscule != 0);
    if (bouton == 1) {
        // With the left button down, a move draws only if a gesture is in progress; the
        // coordinates above are refreshed in any case. The help line is left alone while a single
        // button is held.
        if (gesteEnCours) PoursuivreGeste(img, dernierX, dernierY, x, y, CouleurStylo(), styleStylo, largeurStylo);
        return;
    }
    if (bouton == 2 || bouton == 4) return;
    Essayer([&] { Status->setText(AideZoneTrace()); });
}

void frmDemarre::imgCaracteristique_MouseUp(int bouton, int majuscule, double x, double y)
{
    // Tests the left button's bit, so 1 and 3 pass while a right release, 2, ends nothing.
    if (!(bouton & 1)) return;
    Pieger(27, [&] {
        // Cleared before the gesture is finished, so that if finishing it fails, later moves do
        // not go on drawing.
        gesteEnCours = 0;
        TerminerGeste(imgCaracteristique, dernierX, dernierY, x, y, CouleurStylo(), styleStylo, largeurStylo);
    });
}

void frmDemarre::picText_Click(Etiquette* etiquette)
{
    Pieger(41, [&] {
        SelectionnerTexte(etiquette);
        // From here the drawing tools know that a text is open and close it before changing tool,
        // and the hover message changes to the one about Escape.
        texteEnCours = etiquette;
        Status->setText(QStringLiteral("ESC efface le texte"));
    });
}

void frmDemarre::picText_MouseMove(Etiquette* etiquette)
{
    // The hint depends on whether any text is open, not on whether it is the one under the
    // pointer.
    Status->setText(texteEnCours ? QStringLiteral("ESC efface le texte") : QStringLiteral("Cliquer pour modifier le texte"));
}
