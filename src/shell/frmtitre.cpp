/*
 * Lets the user choose one protection, or two to superpose, and turns the boxes into the shared
 * selection variables (nomPoste, nomDepart, nomPiquage, nomProtection, idNumero) a study is loaded
 * from. Entry handlers update the message line and "&Ouvrir"; exit handlers copy a box into the
 * shared names before the lists that depend on it are refilled. Both panels write the same shared
 * names, so cmdOK_Click reads all the boxes again, treats poste 2 first and leaves poste 1's names
 * in place for ChargerDonnees. The search for lost links runs beside this, in slices started by
 * the first paint and stopped by "&Ouvrir".
 */
#include "shell/frmtitre.h"
#include "data/etat.h"
#include "data/stockage.h"
#include "plot/zonetransit.h"
#include "etude/etat_ligne.h"
#include "line/frmreseauoptions.h"
#include "plateforme/ecran.h"
#include "plateforme/erreurs.h"
#include "shell/demarrage.h"
#include "shell/fenetresetude.h"
#include "etude/etat.h"
#include "shell/frmapropos.h"
#include "shell/frmsupprimerposte.h"
#include "dialogues/routines.h"
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <utility>

using namespace plateforme;

namespace {
// Compared as exact text with the protection boxes, so the entry shown in the lists must be
// spelled the same. It counts as a chosen protection, but one without a number.
const QString nouvelleProtection = QStringLiteral("(Nouvelle Protection)");

// The caller passes the same top as for the box, and the label is set 45 lower to sit level with
// its text: with 240, the label spans 285 to 540 beside a box spanning 240 to 555. The buddy link
// makes the "&" letter of the label move the focus to the box.
QLabel* Etiquette(const QString& texte, QWidget* parent, QWidget* compagnon, double gauche, double haut)
{
    auto* l = new QLabel(texte, parent);
    l->setBuddy(compagnon);
    Placer(l, gauche, haut + 45, 2220, 255);
    return l;
}

// The boxes for the ends are modifiable and are emptied with setEditText; those for protections
// and numbers are not, and the protection boxes are emptied with setCurrentIndex(-1).
ZoneListe* Liste(const char* nom, QWidget* parent, bool modifiable, double haut)
{
    auto* z = new ZoneListe(parent, modifiable, true);
    z->setObjectName(nom);
    Placer(z, 2400, haut, 2520, 315);
    return z;
}

// The number lists hold "1" to "6"; anything else is no number.
int16_t NumeroChoisi(const QString& texte)
{
    // The whole text must match: "3" gives 3, while "03", " 3", "7" and an empty text give 0. This
    // is why the number read from the settings is trimmed before it comes here.
    for (int16_t n = 1; n <= 6; ++n)
        if (texte == QString::number(n)) return n;
    return 0;
}
} // namespace

// Builds the widgets and connects them, but fills no list: that waits for Form_Load. Widgets are
// stacked in the order they are created, which the red line over the mark relies on.
frmtitre::frmtitre()
{
    InscrireFenetresEtude();
    constexpr double largeur = 7770, hauteur = 5190; // client area, twips
    // CustomizeWindowHint drops the default title bar buttons, so only those listed here remain.
    // There is no maximise button, in keeping with the fixed size set below.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(Police("MS Sans Serif", 8.25, true));
    menuPrincipal = new QMenuBar(this);
    a_propos = menuPrincipal->addAction("&A propos...");
    a_propos->setObjectName("a_propos");
    connect(a_propos, &QAction::triggered, this, [this] { a_propos_Click(); });
    // The menu bar is placed by hand, so its height must be added both to the top of the client
    // area and to the window's height; otherwise it would cover the first controls or cut off the
    // last.
    const int hauteurMenu = menuPrincipal->sizeHint().height();
    menuPrincipal->setGeometry(0, 0, Pixels(largeur), hauteurMenu);
    fond = new QWidget(this);
    fond->setGeometry(0, hauteurMenu, Pixels(largeur), Pixels(hauteur));
    setFixedSize(Pixels(largeur), hauteurMenu + Pixels(hauteur));

    // The maker's mark: a blue square with its names, crossed by a red line.
    auto* marque = new QFrame(fond);
    marque->setObjectName("Forme1");
    marque->setStyleSheet("background-color: rgb(0, 0, 192);");
    Placer(marque, 120, 120, 1080, 900);
    auto* vdn = new QLabel("VDN", marque);
    vdn->setObjectName("Label1");
    vdn->setFont(Police("MS Sans Serif", 13.5, true, true));
    vdn->setStyleSheet("color: white; background: transparent;");
    vdn->setAlignment(Qt::AlignCenter);
    Placer(vdn, 0, 90, 1080, 420);
    auto* voldane = new QLabel("Voldane", marque);
    voldane->setObjectName("Label2");
    voldane->setFont(Police("MS Sans Serif", 8.25, false, true));
    voldane->setStyleSheet("color: white; background: transparent;");
    voldane->setAlignment(Qt::AlignCenter);
    Placer(voldane, 0, 540, 1080, 255);
    auto* trait = new QFrame(fond);
    trait->setObjectName("Ligne1");
    trait->setStyleSheet("background-color: rgb(255, 0, 0);");
    // 570 is the middle of the mark, which starts at 120 and is 900 high. The thickness is one
    // real pixel, not a converted length.
    trait->setGeometry(0, Pixels(570), Pixels(largeur), 1);

    Status = new QLabel(QStringLiteral("tu dois sélectionner un poste et un départ préalablement"), fond);
    Status->setObjectName("Status");
    Status->setWordWrap(true);
    Status->setStyleSheet("color: rgb(192, 0, 0);");
    Placer(Status, 1440, 60, 6210, 480);
    Status->hide();

    chksuperposer = new QCheckBox("superpose deux protections", fond);
    chksuperposer->setObjectName("chksuperposer");
    Placer(chksuperposer, 1440, 720, 3480, 300);
    connect(chksuperposer, &QCheckBox::toggled, this, [this] { chksuperposer_Click(); });

    // Both panels take the same rectangle and only their stacking order tells which is seen. The
    // tabs stand side by side at 120 and 1560, and their top at 4050 overlaps the panels' bottom
    // edge at 4080 by 30.
    for (int i = 0; i < 2; ++i) {
        auto* panneau = new QFrame(fond);
        panneau->setObjectName(QString("options_%1").arg(i));
        panneau->setFrameShape(QFrame::Panel);
        panneau->setFrameShadow(QFrame::Raised);
        panneau->setAutoFillBackground(true); // the panel in front hides the other
        Placer(panneau, 120, 1200, 5160, 2880);
        options[i] = panneau;
        auto* onglet = new QFrame(fond);
        onglet->setObjectName(QString("Onglet_%1").arg(i));
        onglet->setFrameShape(QFrame::Panel);
        onglet->setFrameShadow(QFrame::Raised);
        onglet->setAutoFillBackground(true);
        Placer(onglet, 120 + i * 1440, 4050, 1440, 405);
        // A QFrame has no clicked signal, so presses are caught by the event filter. The title
        // covers most of its tab and would receive the press first, so it is filtered too.
        onglet->installEventFilter(this);
        Onglet[i] = onglet;
        auto* titre = new QLabel(i == 0 ? "Poste 1" : "Poste 2", onglet);
        titre->setObjectName(QString("TitreOnglet_%1").arg(i));
        titre->setAlignment(Qt::AlignCenter);
        Placer(titre, 60, 60, 1320, 285);
        titre->installEventFilter(this);
        TitreOnglet[i] = titre;
    }

    // Poste 1.
    QFrame* p = options[0];
    txtposte = Liste("txtposte", p, true, 240);
    txtDepart = Liste("txtDepart", p, true, 720);
    txtPiquage = Liste("txtPiquage", p, true, 1200);
    txtProtection = Liste("txtProtection", p, false, 1680);
    txtnumero = Liste("txtnumero", p, false, 2160);
    Etiquette("Nom du poste &A ", p, txtposte, 180, 240);
    Etiquette("Nom du poste &B", p, txtDepart, 180, 720);
    Etiquette("Nom du poste C", p, txtPiquage, 180, 1200);
    Etiquette("Nom de la p&rotection", p, txtProtection, 180, 1680);
    lblnumero = Etiquette(QStringLiteral("Numéro de la p&rotection"), p, txtnumero, 180, 2160);
    lblnumero->setObjectName("lblnumero");
    // The number and its label stay hidden until txtProtection_Click finds a stored protection
    // chosen.
    txtnumero->hide();
    lblnumero->hide();

    // Poste 2.
    p = options[1];
    txtposte2 = Liste("txtposte2", p, true, 240);
    txtdepart2 = Liste("txtdepart2", p, true, 720);
    txtPiquage2 = Liste("txtPiquage2", p, true, 1200);
    txtprotection2 = Liste("txtprotection2", p, false, 1680);
    txtnumero2 = Liste("txtnumero2", p, false, 2160);
    Etiquette("Nom du poste &A", p, txtposte2, 180, 240);
    Etiquette("Nom du poste &B", p, txtdepart2, 180, 720);
    Etiquette("Nom du poste &C", p, txtPiquage2, 180, 1200);
    Etiquette("Nom de la p&rotection", p, txtprotection2, 180, 1680);
    lblnumero2 = Etiquette(QStringLiteral("Numéro de la p&rotection"), p, txtnumero2, 180, 2160);
    lblnumero2->setObjectName("lblnumero2");
    txtnumero2->hide();
    lblnumero2->hide();

    Onglet[1]->hide();
    TitreOnglet[1]->setEnabled(false);
    options[1]->setEnabled(false); // behind poste 1 until its tab is chosen

    cmdOK = new QPushButton("&Ouvrir", fond);
    cmdOK->setObjectName("cmdOK");
    Placer(cmdOK, 5640, 1320, 1920, 495);
    cmdSupprimer = new QPushButton("&Supprimer", fond);
    cmdSupprimer->setObjectName("cmdSupprimer");
    Placer(cmdSupprimer, 5640, 2040, 1920, 495);
    cmdQuitter = new QPushButton("&Quitter", fond);
    cmdQuitter->setObjectName("cmdQuitter");
    Placer(cmdQuitter, 5640, 2760, 1920, 495);
    // None of the three may become the default button that answers Return by itself: Return goes
    // through Form_KeyPress, which checks that "&Ouvrir" is enabled.
    for (QPushButton* b : {cmdOK, cmdSupprimer, cmdQuitter}) b->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdSupprimer, &QPushButton::clicked, this, [this] { cmdSupprimer_Click(); });
    connect(cmdQuitter, &QPushButton::clicked, this, [this] { cmdQuitter_Click(); });

    // Ties a box to its pair of entry and exit handlers. The member pointers are captured by value
    // because the connections outlive this lambda's call.
    auto relier = [this](ZoneListe* z, void (frmtitre::*entree)(), void (frmtitre::*sortie)()) {
        connect(z, &ZoneListe::priseFocus, this, [this, entree] { (this->*entree)(); });
        connect(z, &ZoneListe::perteFocus, this, [this, sortie] { (this->*sortie)(); });
    };
    relier(txtposte, &frmtitre::txtposte_GotFocus, &frmtitre::txtposte_LostFocus);
    relier(txtDepart, &frmtitre::txtDepart_GotFocus, &frmtitre::txtDepart_LostFocus);
    relier(txtPiquage, &frmtitre::txtPiquage_GotFocus, &frmtitre::txtPiquage_LostFocus);
    relier(txtProtection, &frmtitre::txtProtection_GotFocus, &frmtitre::txtProtection_LostFocus);
    relier(txtnumero, &frmtitre::txtnumero_GotFocus, &frmtitre::txtnumero_LostFocus);
    relier(txtposte2, &frmtitre::txtposte2_GotFocus, &frmtitre::txtposte2_LostFocus);
    relier(txtdepart2, &frmtitre::txtdepart2_GotFocus, &frmtitre::txtdepart2_LostFocus);
    relier(txtPiquage2, &frmtitre::txtPiquage2_GotFocus, &frmtitre::txtPiquage2_LostFocus);
    relier(txtprotection2, &frmtitre::txtprotection2_GotFocus, &frmtitre::txtprotection2_LostFocus);
    relier(txtnumero2, &frmtitre::txtnumero2_GotFocus, &frmtitre::txtnumero2_LostFocus);
    // A poste A picked from its list is the poste chosen: the boxes that depend on it are emptied
    // at once, as its exit does, so that no other link's names stay shown under it.
    connect(txtposte, &QComboBox::activated, this, [this] {
        // Must be read before the exit handler runs, since that handler sets nomPoste to the new
        // name and the two would then always be equal. The protection is cleared once more
        // afterwards, so that an entry selected by the refill does not count as the user's choice.
        const bool autre = txtposte->currentText() != nomPoste;
        txtposte_LostFocus();
        if (autre) txtProtection->setCurrentIndex(-1);
        cmdOK->setEnabled(SelectionComplete1() && (!Superpose() || SelectionComplete2()));
    });
    connect(txtposte2, &QComboBox::activated, this, [this] {
        const bool autre = txtposte2->currentText() != nomPoste;
        txtposte2_LostFocus();
        if (autre) txtprotection2->setCurrentIndex(-1);
        // Poste 2's boxes are reached through a tab shown only while superposing, so both
        // selections are required here without asking Superpose().
        cmdOK->setEnabled(SelectionComplete1() && SelectionComplete2());
    });
    // currentIndexChanged also fires when code changes the selection, not only on a user's choice,
    // so the number boxes are hidden as well when a handler clears the protection.
    connect(txtProtection, &QComboBox::currentIndexChanged, this, [this] { txtProtection_Click(); });
    connect(txtprotection2, &QComboBox::currentIndexChanged, this, [this] { txtprotection2_Click(); });

    // The boxes in the order of a selection, then the buttons; the window opens on end A.
    QWidget* const ordre[] = {txtposte,  txtDepart,      txtPiquage, txtProtection, txtnumero,
                              txtposte2, txtdepart2,     txtPiquage2, txtprotection2, txtnumero2,
                              cmdOK,     cmdSupprimer,   cmdQuitter, chksuperposer};
    // Each call links one pair of neighbours, so the loop starts at 1 and the array order becomes
    // the Tab order. Qt skips the boxes that are hidden or disabled, such as those of the panel
    // behind.
    for (size_t i = 1; i < std::size(ordre); ++i)
        QWidget::setTabOrder(ordre[i - 1], ordre[i]);
    txtposte->setFocus();
}

// --- conditions ------------------------------------------------------------------------------

bool frmtitre::Superpose() const { return modeSuperposition == -1; }

// Only ends A and B are required; the name of poste C may stay empty, which cmdOK_Click takes as a
// link with two ends.
bool frmtitre::LiaisonNommee1() const
{
    return !txtposte->currentText().isEmpty() && !txtDepart->currentText().isEmpty();
}

// The entry for a new protection is enough here, and no number is asked for: NumeroAOuvrir settles
// that on opening.
bool frmtitre::SelectionComplete1() const { return LiaisonNommee1() && !txtProtection->currentText().isEmpty(); }

bool frmtitre::LiaisonNommee2() const
{
    return !txtposte2->currentText().isEmpty() && !txtdepart2->currentText().isEmpty();
}

bool frmtitre::SelectionComplete2() const
{
    return LiaisonNommee2() && !txtprotection2->currentText().isEmpty();
}

void frmtitre::AfficherStatut(const QString& texte)
{
    Status->setText(texte);
    Status->show();
}

// A link that is not stored yet has nothing to delete; while another program holds the base the
// link could not be looked up, and the button stays as it was.
void frmtitre::ActiverSupprimer()
{
    if (!stockage::BaseOccupee()) cmdSupprimer->setEnabled(nouvelleLiaison == 0);
}

// The shared mode holds -1 for superposing and 0 otherwise. Superpose() tests for exactly -1, so
// another non-zero value would not count as ticked.
void frmtitre::LireSuperposition() { modeSuperposition = chksuperposer->isChecked() ? -1 : 0; }

// The number a study opens with, for the working link: none for a new protection (its first save
// asks for it); for a stored one, the number chosen in its list, else its first number, so that a
// stored protection is never offered as a new number 0.
int16_t frmtitre::NumeroAOuvrir(ZoneListe* protection, ZoneListe* numero)
{
    // The shared poste, depart and piquage names must already be those of this protection's link.
    // An early return leaves nomProtection untouched; otherwise it is overwritten, and the caller
    // has to put back the one it wants.
    const QString nom = protection->currentText();
    if (nom.isEmpty() || nom == nouvelleProtection) return 0;
    // The list may still hold the numbers of the protection chosen before this one.
    const QString choisi = numero->currentText();
    // Set before the refill, which is given only the list and not the protection it is for.
    nomProtection = nom;
    RemplirListeNumeros(numero);
    const int garde = numero->findText(choisi);
    // With "4" chosen before, 4 is kept if this protection still lists it; if the list holds only
    // "1" and "2", 1 is taken. An empty list gets index -1, whose empty text makes the result 0.
    numero->setCurrentIndex(garde >= 0 ? garde : numero->count() > 0 ? 0 : -1);
    return NumeroChoisi(numero->currentText());
}

// --- life cycle ------------------------------------------------------------------------------

void frmtitre::Form_Load()
{
    Pieger(243, [&] {
        repertoireDonnees = QDir::currentPath();
        setWindowTitle("MORVELINE");
        CentrerFeuille(this);
        // The box opens unticked: the lists and "&Ouvrir" follow it, not the last study's mode.
        LireSuperposition();
        AfficherOnglet(0);
        // The change menu marks its return in angleImpossible1, a variable the load area shares:
        // the lists read the mark from retourParChanger.
        if (angleImpossible1 == 1) retourParChanger = 1;
        // The return mark is moved to retourParChanger just above because the lists read it there;
        // it is cleared only near the end, once they are filled and the number boxes settled.
        RemplirListesSelection(txtposte, txtDepart, txtPiquage, txtProtection, txtnumero);
        liaisonsDisparuesAChercher = true;
        // The last study saved reopens in one click: its number is chosen with its protection.
        bool derniereEtude = false;
        const QString protection = txtProtection->currentText();
        if (!protection.isEmpty() && protection != nouvelleProtection) {
            // A missing or odd saved value gives 0, which is not among the listed numbers, so
            // derniereEtude stays false and idNumero becomes 0. A saved "2" is selected only if
            // the protection still has that number.
            const int16_t memorise = NumeroChoisi(LireIni("Postes", "id_numero").trimmed());
            // The shared protection name has to be set before its numbers are listed, as in
            // txtProtection_LostFocus.
            nomProtection = protection;
            indexProtection = static_cast<int16_t>(txtProtection->currentIndex());
            RemplirListeNumeros(txtnumero);
            const int numero = txtnumero->findText(QString::number(memorise));
            derniereEtude = numero >= 0;
            if (derniereEtude) txtnumero->setCurrentIndex(numero);
            idNumero = derniereEtude ? memorise : 0;
        }
        if (retourParChanger == 1 && !derniereEtude) {
            // Back from another study: the number is chosen again with the protection.
            txtnumero->hide();
            lblnumero->hide();
        }
        // The mark serves one return only: both variables are cleared so that the next start
        // window opens as an ordinary one.
        if (retourParChanger == 1) {
            retourParChanger = 0;
            angleImpossible1 = 0;
        }
        // Another program holding the base, no protection could be listed: "&Ouvrir" waits until
        // the protection box is filled, never opening a protection without a name.
        if (stockage::BaseOccupee()) cmdOK->setEnabled(SelectionComplete1());
    });
}

// The base is closed with the window, so cmdOK_Click reads the study's data before it unloads the
// window.
void frmtitre::Form_Unload(int16_t&) { FermerBase(); }

// Handles Return (13) and Escape (27) for the whole window. The code is set to 0 to tell the
// caller that the key was used; Return is used up even when "&Ouvrir" is disabled, and then does
// nothing.
void frmtitre::Form_KeyPress(int& codeAscii)
{
    Pieger(242, [&] {
        if (codeAscii == 13) {
            codeAscii = 0;
            if (cmdOK->isEnabled()) cmdOK_Click();
        } else if (codeAscii == 27) {
            codeAscii = 0;
            cmdQuitter_Click();
        }
        while (SablierAffiche()) RestaurerPointeur();
    });
}

void frmtitre::keyPressEvent(QKeyEvent* e)
{
    // Only the keys the window receives itself, none typed into its boxes.
    QWidget* f = focusWidget();
    if (f == nullptr || f == this || f == fond) {
        // Return and Escape are recognised by key and given their character codes; another key
        // counts only if it produces a single character.
        int ascii = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter ? 13
                    : e->key() == Qt::Key_Escape                          ? 27
                    : e->text().size() == 1                               ? e->text().at(0).unicode()
                                                                          : 0;
        // Keys without a character, such as Shift or the arrows, give 0 and go on to the base
        // class. A character key stops here even when Form_KeyPress has no use for it.
        if (ascii != 0) {
            Form_KeyPress(ascii);
            e->accept();
            return;
        }
    }
    Feuille::keyPressEvent(e);
}

bool frmtitre::eventFilter(QObject* objet, QEvent* evenement)
{
    // Returning true ends the press at the tab; whatever is not a left press on an enabled tab or
    // title goes to the base class.
    if (evenement->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(evenement)->button() == Qt::LeftButton) {
        for (int16_t i = 0; i < 2; ++i) {
            if (objet == Onglet[i] && Onglet[i]->isEnabled()) {
                Onglet_Click(i);
                return true;
            }
            // The title of the tab behind is disabled, so a press on it fails this test; Qt then
            // offers the press to its parent, the enabled tab frame, which is filtered too and
            // makes the change.
            if (objet == TitreOnglet[i] && TitreOnglet[i]->isEnabled()) {
                TitreOnglet_Click(i);
                return true;
            }
        }
    }
    return Feuille::eventFilter(objet, evenement);
}

namespace {
// One slice of the search at a turn of the event loop, while the window is on the screen: a click
// that came meanwhile is handled before the next one.
void ChercherLiaisonsDisparues(frmtitre* titre, bool depuisLeDebut)
{
    // The window is the timer's context object, so a pending slice is dropped if the window is
    // destroyed. The window's state is tested before the search is called, and a false result asks
    // for another slice. Only the first slice passes true; later ones continue where the search
    // stood.
    QTimer::singleShot(0, titre, [titre, depuisLeDebut] {
        if (titre->isVisible() && !titre->estDechargee() && !titre->rechercheArretee &&
            !SignalerLiaisonsDisparues(depuisLeDebut))
            ChercherLiaisonsDisparues(titre, false);
    });
}
} // namespace

// The saved protections that no link of the lists reaches are looked for once the window is first
// painted: the search reads every saved protection, and the user sees the window at once, and can
// use it, what the search finds said in front of it.
void frmtitre::paintEvent(QPaintEvent* e)
{
    Feuille::paintEvent(e);
    // The flag is cleared in the same step that reads it, so later repaints do not start a second
    // search.
    if (std::exchange(liaisonsDisparuesAChercher, false)) ChercherLiaisonsDisparues(this, true);
}

// --- tabs and superposition ------------------------------------------------------------------

void frmtitre::AfficherOnglet(int16_t index)
{
    Pieger(245, [&] {
        // Checked before the index is used, as the arrays hold only two elements.
        if (index < 0 || index > 1) vb::Lever(340);
        options[index]->raise();
        options[index]->setEnabled(true);
        Onglet[index]->raise();
        TitreOnglet[index]->setEnabled(true);
        // Form_Load asks for tab 0 while it is already current; without this test the panel just
        // raised and enabled would be lowered and disabled again. For a real change, disabling the
        // old panel keeps the focus out of boxes that are covered.
        if (ongletCourant != index) {
            options[ongletCourant]->lower();
            options[ongletCourant]->setEnabled(false);
            Onglet[ongletCourant]->lower();
            TitreOnglet[ongletCourant]->setEnabled(false);
        }
        ongletCourant = index;
        // While superposing, the button follows both protection boxes whichever tab is in front;
        // with a single poste its state is left as it was.
        if (Superpose())
            cmdOK->setEnabled(!txtProtection->currentText().isEmpty() && !txtprotection2->currentText().isEmpty());
    });
}

void frmtitre::Onglet_Click(int16_t index)
{
    Pieger(244, [&] { AfficherOnglet(index); });
}

void frmtitre::TitreOnglet_Click(int16_t index) { AfficherOnglet(index); }

void frmtitre::chksuperposer_Click()
{
    Pieger(239, [&] {
        const bool coche = chksuperposer->isChecked();
        Onglet[1]->setVisible(coche);
        // Set before AfficherOnglet(0), which reads the mode. When the box is ticked, both
        // protections have just been emptied by then, so "&Ouvrir" ends up disabled.
        modeSuperposition = coche ? -1 : 0;
        cmdSupprimer->setVisible(!coche);
        // Ticking and unticking both start from an empty selection in the two panels.
        for (ZoneListe* z : {txtposte, txtDepart, txtPiquage, txtposte2, txtdepart2, txtPiquage2})
            z->setEditText(QString());
        txtProtection->setCurrentIndex(-1);
        txtprotection2->setCurrentIndex(-1);
        AfficherOnglet(0);
    });
}

// --- poste 1 ---------------------------------------------------------------------------------

void frmtitre::txtposte_GotFocus()
{
    Pieger(254, [&] {
        RemplirListePostes(txtposte);
        Status->hide();
        // The second selection counts only while superposing; with a single poste, whatever poste
        // 2's boxes hold is ignored.
        cmdOK->setEnabled(SelectionComplete1() && (!Superpose() || SelectionComplete2()));
        SelectionnerContenu(txtposte);
    });
}

void frmtitre::txtposte_LostFocus()
{
    Pieger(255, [&] {
        // B, C and the protection belong to the old poste A, so a new name empties them; leaving
        // the box unchanged keeps them.
        if (txtposte->currentText() != nomPoste) {
            txtDepart->setEditText(QString());
            txtPiquage->setEditText(QString());
            txtProtection->setCurrentIndex(-1);
        }
        // Copied after the clearing and before the refills: when A changes, nomDepart and
        // nomPiquage become empty, and the lists are not filled for the old link under the new
        // poste.
        nomPoste = txtposte->currentText();
        nomDepart = txtDepart->currentText();
        nomPiquage = txtPiquage->currentText();
        RemplirListeDeparts(txtDepart);
        RemplirListePiquages(txtPiquage);
        RemplirListeProtections(txtProtection);
        ActiverSupprimer();
    });
}

void frmtitre::txtDepart_GotFocus()
{
    Pieger(246, [&] {
        if (!txtposte->currentText().isEmpty()) Status->hide();
        else AfficherStatut("Tu dois selectionner un poste prealablement");
        cmdOK->setEnabled(SelectionComplete1() && (!Superpose() || SelectionComplete2()));
        SelectionnerContenu(txtDepart);
    });
}

void frmtitre::txtDepart_LostFocus()
{
    Pieger(247, [&] {
        // A new end B makes only C and the protection out of date; end A stays. With the same B,
        // both are kept.
        if (txtDepart->currentText() != nomDepart) {
            txtPiquage->setEditText(QString());
            txtProtection->setCurrentIndex(-1);
        }
        nomDepart = txtDepart->currentText();
        nomPiquage = txtPiquage->currentText();
        RemplirListePiquages(txtPiquage);
        RemplirListeProtections(txtProtection);
        ActiverSupprimer();
    });
}

void frmtitre::txtPiquage_GotFocus()
{
    Pieger(250, [&] {
        // The message only informs: text can still be typed into the box without A and B.
        if (LiaisonNommee1()) Status->hide();
        else AfficherStatut("Tu dois selectionner un poste et un depart prealablement");
        cmdOK->setEnabled(SelectionComplete1() && (!Superpose() || SelectionComplete2()));
        SelectionnerContenu(txtPiquage);
    });
}

void frmtitre::txtPiquage_LostFocus()
{
    Pieger(251, [&] {
        nomPiquage = txtPiquage->currentText();
        RemplirListeProtections(txtProtection);
        ActiverSupprimer();
    });
}

void frmtitre::txtProtection_GotFocus()
{
    // A failing step is passed over: the last check still runs.
    Essayer([&] { LireSuperposition(); });
    // Poste 2's handlers write the same three names, so they are taken again from this panel
    // before its protections are listed.
    Essayer([&] {
        nomPoste = txtposte->currentText();
        nomDepart = txtDepart->currentText();
        nomPiquage = txtPiquage->currentText();
    });
    if (LiaisonNommee1()) {
        Essayer([&] { RemplirListeProtections(txtProtection); });
        // Entering the box selects the first entry again, whatever was chosen before. On an empty
        // list the text stays empty, which the last check reports.
        Essayer([&] { txtProtection->setCurrentIndex(0); });
        Status->hide();
    } else {
        AfficherStatut("Tu dois selectionner un poste, un depart et un piquage (si il existe) prealablement");
    }
    cmdOK->setEnabled(LiaisonNommee1() && (!Superpose() || SelectionComplete2()));
    // Comes last because it overrides the line above: a link with both ends named but no
    // protection to choose must not be opened.
    if (txtProtection->currentText().isEmpty()) {
        AfficherStatut("Tu dois utiliser des postes existants ");
        cmdOK->setEnabled(false);
    }
}

void frmtitre::txtProtection_LostFocus()
{
    Pieger(258, [&] {
        LireSuperposition();
        // The name is shared first because the refill of the numbers below depends on it.
        nomProtection = txtProtection->currentText();
        indexProtection = static_cast<int16_t>(txtProtection->currentIndex());
        ActiverSupprimer();
        RemplirListeNumeros(txtnumero);
    });
}

void frmtitre::txtProtection_Click()
{
    const QString t = txtProtection->currentText();
    // A new protection has no number until it is saved, so the number boxes show only for a stored
    // one.
    const bool numerotee = !t.isEmpty() && t != nouvelleProtection;
    txtnumero->setVisible(numerotee);
    lblnumero->setVisible(numerotee);
}

void frmtitre::txtnumero_GotFocus()
{
    Essayer([&] { RemplirListeNumeros(txtnumero); });
    Status->hide();
    cmdOK->setEnabled(LiaisonNommee1() && (!Superpose() || SelectionComplete2()));
}

// Leaving the box with nothing chosen stores 0, the value that stands for no number.
void frmtitre::txtnumero_LostFocus() { idNumero = NumeroChoisi(txtnumero->currentText()); }

// --- poste 2 ---------------------------------------------------------------------------------

void frmtitre::txtposte2_GotFocus()
{
    Pieger(256, [&] {
        RemplirListePostes(txtposte2);
        Status->hide();
        cmdOK->setEnabled(SelectionComplete1() && SelectionComplete2());
        SelectionnerContenu(txtposte2);
    });
}

void frmtitre::txtposte2_LostFocus()
{
    Pieger(257, [&] {
        if (txtposte2->currentText() != nomPoste) {
            txtdepart2->setEditText(QString());
            txtPiquage2->setEditText(QString());
            txtprotection2->setCurrentIndex(-1);
        }
        // The new poste A is shared before the three refills that depend on it.
        nomPoste = txtposte2->currentText();
        RemplirListeDeparts(txtdepart2);
        RemplirListePiquages(txtPiquage2);
        ActualiserListeProtections(txtprotection2);
    });
}

void frmtitre::txtdepart2_GotFocus()
{
    Pieger(248, [&] {
        if (!txtposte2->currentText().isEmpty()) Status->hide();
        else AfficherStatut("tu dois selectionner un poste prealablement");
        cmdOK->setEnabled(SelectionComplete1() && SelectionComplete2());
        SelectionnerContenu(txtdepart2);
    });
}

void frmtitre::txtdepart2_LostFocus()
{
    Pieger(249, [&] {
        nomDepart = txtdepart2->currentText();
        RemplirListePiquages(txtPiquage2);
        ActualiserListeProtections(txtprotection2);
    });
}

void frmtitre::txtPiquage2_GotFocus()
{
    Pieger(252, [&] {
        if (LiaisonNommee2()) Status->hide();
        else AfficherStatut("tu dois selectionner un poste et un depart prealablement");
        cmdOK->setEnabled(SelectionComplete1() && SelectionComplete2());
        SelectionnerContenu(txtPiquage2);
    });
}

void frmtitre::txtPiquage2_LostFocus()
{
    Pieger(253, [&] {
        nomPiquage = txtPiquage2->currentText();
        ActualiserListeProtections(txtprotection2);
    });
}

void frmtitre::txtprotection2_GotFocus()
{
    Essayer([&] { LireSuperposition(); });
    Essayer([&] {
        // The shared names may still be poste 1's if that panel was used last, so poste 2's are
        // put in place before its protections are listed.
        nomPoste = txtposte2->currentText();
        nomDepart = txtdepart2->currentText();
        nomPiquage = txtPiquage2->currentText();
    });
    if (LiaisonNommee2()) {
        Essayer([&] { ActualiserListeProtections(txtprotection2); });
        Essayer([&] { txtprotection2->setCurrentIndex(0); });
        Status->hide();
    } else {
        AfficherStatut("Tu dois selectionner un poste, un depart et un piquage (si il existe) prealablement ");
    }
    // Needs poste 1 complete as well, since two protections are opened together; the check below
    // then disables the button if poste 2 offers no protection.
    cmdOK->setEnabled(LiaisonNommee2() && SelectionComplete1());
    if (txtprotection2->currentText().isEmpty()) {
        AfficherStatut("tu dois utiliser des postes existants ");
        cmdOK->setEnabled(false);
    }
}

void frmtitre::txtprotection2_LostFocus()
{
    Pieger(259, [&] {
        LireSuperposition();
        const bool choisie = !txtprotection2->currentText().isEmpty();
        // With no protection chosen in poste 2, the shared name and index fall back to poste 1's,
        // and poste 2's number list is not refilled.
        ZoneListe* source = choisie ? txtprotection2 : txtProtection;
        nomProtection = source->currentText();
        indexProtection = static_cast<int16_t>(source->currentIndex());
        ActiverSupprimer();
        if (choisie) RemplirListeNumeros(txtnumero2);
        cmdOK->setEnabled(LiaisonNommee2() && SelectionComplete1());
    });
}

void frmtitre::txtprotection2_Click()
{
    const QString t = txtprotection2->currentText();
    const bool numerotee = !t.isEmpty() && t != nouvelleProtection;
    txtnumero2->setVisible(numerotee);
    lblnumero2->setVisible(numerotee);
}

void frmtitre::txtnumero2_GotFocus()
{
    Essayer([&] { RemplirListeNumeros(txtnumero2); });
    Status->hide();
    cmdOK->setEnabled(LiaisonNommee2() && SelectionComplete1());
}

// Kept apart from idNumero, so that the number chosen for one poste does not replace the other's.
void frmtitre::txtnumero2_LostFocus() { idNumero2 = NumeroChoisi(txtnumero2->currentText()); }

// --- buttons ---------------------------------------------------------------------------------

void frmtitre::cmdOK_Click()
{
    // The study opens at once: the opening's waits for events never run the next slices of the search.
    rechercheArretee = true;
    Pieger(240, [&] {
        // Cleared before loading, so that the tests after ChargerDonnees see only errors of this
        // opening.
        codeErreur = 0;
        LireSuperposition();
        traceInitialiseEtude = 0;
        vueAppliqueeEtude = 0;
        margeCalculeeEtude = 0;

        // The boxes are read directly because the shared names follow whichever panel was used
        // last.
        nomPoste1 = txtposte->currentText();
        nomDepart1 = txtDepart->currentText();
        nomPiquage1 = txtPiquage->currentText();
        nomProtection1 = txtProtection->currentText();
        indexProtection1 = static_cast<int16_t>(txtProtection->currentIndex());

        nomPoste2 = txtposte2->currentText();
        nomDepart2 = txtdepart2->currentText();
        nomPiquage2 = txtPiquage2->currentText();
        nomProtection2 = txtprotection2->currentText();
        indexProtection2 = static_cast<int16_t>(txtprotection2->currentIndex());
        // Poste 2 goes first because NumeroAOuvrir works through the shared names, which must end
        // up as poste 1's for loading. With number 3 in poste 2 and 1 in poste 1, idNumero2
        // becomes 3, then idNumero and idNumero1 become 1.
        if (Superpose()) {
            nomPoste = nomPoste2;
            nomDepart = nomDepart2;
            nomPiquage = nomPiquage2;
            idNumero2 = NumeroAOuvrir(txtprotection2, txtnumero2);
        }

        nomPoste = nomPoste1;
        nomDepart = nomDepart1;
        nomPiquage = nomPiquage1;
        idNumero1 = idNumero = NumeroAOuvrir(txtProtection, txtnumero);
        // Needed because NumeroAOuvrir returns early for a new protection without setting the
        // name: while superposing, the name of poste 2's protection would otherwise remain.
        nomProtection = nomProtection1;
        indexProtection = indexProtection1;
        // A named poste C makes the link one with three ends (-1); without it the value is 0.
        ligneTroisBouts = nomPiquage.isEmpty() ? 0 : -1;

        // Nothing the last study or superposition left loaded may stand for this one.
        DechargerFenetresDeLEtude();
        bool partiel = false;
        // Superposing, poste 1 is only checked here: the superposition window reads it again and says it.
        posteSuperpose = 0;
        ChargerDonnees(partiel);
        // A poste whose line or settings cannot be used opens as poste 2's does: said, neither drawn nor saved.
        if (Superpose() && codeErreur != 0 && (ligneNonLue != 0 || reglagesNonEnregistres != 0)) codeErreur = 0;
        if (codeErreur != 0) {
            // After a failure the window stays open with its protection selected, and nothing
            // below runs: the selection is not memorised and no study window is loaded.
            txtProtection->setCurrentIndex(indexProtection);
            return;
        }
        // An opened study shows what was saved: a recalculate-all mode left by the last study (a
        // superposed poste's "retour", a failed form) would replace it with a fresh proposal.
        reglerTout = 0;
        MemoriserSelection();
        choixValide = -1;
        // Qualified because the platform also has a free Decharger template, used just below for
        // another window. From here on the code calls only free functions and touches no member of
        // this window.
        Feuille::Decharger();
        // The ratios come from the line record just read, never from a dialog loaded before.
        if (EstChargee<frmReseauOptions>()) plateforme::Decharger<frmReseauOptions>();
        Charger<frmReseauOptions>();
    });
}

void frmtitre::cmdSupprimer_Click()
{
    Pieger(241, [&] {
        // The dialog is modal, so the next line runs once it is closed and sets the button again
        // from what the boxes then hold.
        plateforme::AfficherModal<frmSupprimerPoste>();
        cmdOK->setEnabled(LiaisonNommee1() && (!Superpose() || SelectionComplete2()));
    });
}

void frmtitre::cmdQuitter_Click()
{
    // Set before unloading, so that code run by the unloading or after it already sees that the
    // program is to end.
    quitterProgramme = -1;
    Feuille::Decharger();
}

void frmtitre::a_propos_Click() { plateforme::AfficherModal<frmAPropos>(); }
