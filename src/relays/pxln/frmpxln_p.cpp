/*
 * Builds and runs the five-page PXLN parameter window. The constructor lays out the pages once,
 * then AfficherValeurs fills them from reglagesPXLN and the line data, both on loading and on
 * activation. Values that cannot be changed here appear in labels; the lists and boxes edit
 * reglagesPXLN.parametresPXLN, whose elements are found by position and hold list indexes or box
 * values. Borner brings a box within its range when it loses the focus. Only Command1_Click stores
 * the edits, through EnregistrerValeurs; Command2_Click hides the window and leaves the stored
 * elements as they were.
 */
#include "relays/pxln/frmpxln_p.h"
#include "saisie/bornage.h"
#include "data/etat.h"
#include "etude/etat_ligne.h"
#include "plateforme/ecran.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"
#include "relays/commun/lignes.h"
#include "relays/commun/rapport.h"
#include "relays/commun/valeurs.h"
#include "relays/pxln/calculs_pxln.h"
#include "relays/pxln/etat.h"
#include "etude/etat.h"
#include "dialogues/routines.h"
#include <QGroupBox>
#include <cmath>

using plateforme::FormaterNombre;
using plateforme::Pieger;
using plateforme::Placer;
using plateforme::ZoneNumerique;

namespace {

// Columns and row pitch are in the same units as the sizes given to Placer. A page starts at 300,
// so its rows fall at 300, 720, 1140 and so on.
constexpr double ColonneValeur = 4300, ColonneNote = 6500, PasLigne = 420;

// Rows of a page, caption on the left, value in the middle, note on the right.
struct Page {
    // Parent of every control the page creates. It may be a tab page or a group box, and positions
    // are then relative to that box.
    QWidget* cadre;
    // Top of the next row. Valeur, Liste and Boite move it down by one PasLigne; Legende and Note
    // leave it alone, so a caller that uses these two by themselves must advance it.
    double haut = 300;

    // The leading :: is needed in the body: inside Page the plain name finds this method, not the
    // free function that creates the label.
    void Legende(const QString& texte, double gauche = 240, double largeur = 3900)
    {
        ::Legende(cadre, texte, gauche, haut, largeur);
    }
    void Note(const QString& texte, bool ohm = false)
    {
        // The unit is a label of its own, 200 wide and created with a last argument of true, so
        // the text that follows starts 200 further right.
        if (ohm) {
            ::Legende(cadre, QStringLiteral("W"), ColonneNote, haut, 200, true);
            ::Legende(cadre, texte, ColonneNote + 200, haut, 3300);
        } else {
            ::Legende(cadre, texte, ColonneNote, haut, 3500);
        }
    }
    QLabel* Valeur(const QString& libelle, const QString& note = QString(), bool ohm = false, double largeur = 2000)
    {
        Legende(libelle);
        QLabel* l = ::Legende(cadre, QString(), ColonneValeur, haut, largeur);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        // The note must come before haut moves, or it would land on the next row. With ohm set,
        // the unit is drawn even when the note is empty.
        if (!note.isEmpty() || ohm) Note(note, ohm);
        haut += PasLigne;
        return l;
    }
    // A caption longer than its place takes two lines, centred on the row.
    QComboBox* Liste(const QString& libelle, bool editable, const QString& texteInitial = QString(),
                     double largeur = 5000, bool deuxLignes = false)
    {
        QLabel* l = ::Legende(cadre, libelle, 240, haut, 3800);
        if (deuxLignes) {
            l->setWordWrap(true);
            // The two-line caption runs from 75 above the row to 360 below its top, which still
            // ends before the next row at 420.
            Placer(l, 240, haut - 75, 3800, 435);
        }
        auto* c = new QComboBox(cadre);
        c->setEditable(editable);
        if (editable) {
            // Typed text must not become an item: the stored value is an index into the fixed
            // texts, and an added entry would have an index that the refilled list does not know.
            c->setInsertPolicy(QComboBox::NoInsert);
            c->setEditText(texteInitial);
        }
        Placer(c, ColonneValeur, haut - 30, largeur, 330);
        haut += PasLigne;
        return c;
    }
    // A box with its caption, its note and the domain of its value; nom names it when the caption
    // alone does not.
    ZoneNumerique* Boite(const QString& libelle, const QString& motif, const QString& note,
                         const ligne::Limites& domaine, const QString& nom = QString())
    {
        Legende(libelle);
        ZoneNumerique* z = ZoneValeur(cadre, motif, ColonneValeur, haut, 1000);
        // simplified() strips the spaces that indent some captions. Two boxes would then both be
        // called "Seuil :", which is why those callers pass a nom.
        DefinirDomaine(z, nom.isEmpty() ? libelle.simplified() : nom, domaine);
        if (!note.isEmpty()) Note(note);
        haut += PasLigne;
        return z;
    }
};

// The selection of a list at the index an element holds; -1 selects nothing.
void Selectionner(QComboBox* liste, ListePXLN textes, const QVariant& element)
{
    // The list is rebuilt at each display, so a refresh never doubles its items and the index is
    // checked against the current texts.
    liste->clear();
    liste->addItems(TextesListePXLN(textes));
    const int16_t i = vb::CInt(element);
    // Accepts -1 up to count - 1: with three items, -1 to 2 pass and 3 raises error 380 before
    // setCurrentIndex is reached.
    if (i < -1 || i >= liste->count()) vb::Lever(380);
    // This must follow the filling, because Qt selects the first item when an empty list receives
    // its items. Setting -1 explicitly is what leaves it without a selection.
    liste->setCurrentIndex(i);
}

// A typed text that is no item of the list selects none.
QVariant IndexChoisi(QComboBox* liste)
{
    int i = liste->currentIndex();
    // In an editable list the current index can lag behind the typed text, so the text decides as
    // soon as the two differ. findText matches the whole text with its case and gives -1 when
    // nothing fits, a value that Selectionner accepts at the next display.
    if (liste->isEditable() && (i < 0 || liste->currentText() != liste->itemText(i))) i = liste->findText(liste->currentText());
    return QVariant::fromValue<short>(static_cast<short>(i));
}

// A delay from 100 ms on goes by tens of ms.
QString Arrondi10(double t) { return FormaterNombre(vb::Int(t / 10 + 0.5) * 10, QStringLiteral("###0")); }

} // namespace

frmPXLN_p::frmPXLN_p() : bandeOnglets(new plateforme::BandeOnglets(this))
{
    setFont(plateforme::Police("MS Sans Serif", 8.25));
    setWindowTitle(QStringLiteral("PXLN paramètres"));
    resize(plateforme::Pixels(10560), plateforme::Pixels(8400));
    QLabel* titre = new QLabel(QStringLiteral("PXLN : paramètres"), this);
    titre->setFont(plateforme::Police("Arial", 12, true));
    Placer(titre, 240, 100, 3000, 400);
    QLabel* vdn = new QLabel(QStringLiteral("VDN"), this);
    vdn->setFont(plateforme::Police("Arial", 9.75, true));
    Placer(vdn, 3400, 160, 900, 300);
    Command1 = new QPushButton(QStringLiteral("&OK"), this);
    Placer(Command1, 9120, 7860, 1200, 420);
    Command2 = new QPushButton(QStringLiteral("&Annuler"), this);
    Placer(Command2, 7800, 7860, 1200, 420);
    boutonAnnulation = Command2;
    plateforme::DefinirAnnulation(Command2);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    // A click on a tab goes through AfficherOnglet, which keeps ongletCourant in step with the
    // page in front.
    connect(bandeOnglets, &plateforme::BandeOnglets::clicOnglet, this,
            [this](int page) { AfficherOnglet(static_cast<int16_t>(page)); });
    // From here on all control pointers are set. AfficherValeurs, EnregistrerValeurs and Borner
    // use them without a test, so they must not run earlier.
    ConstruirePages();
}

// Creates the controls page by page with a Page cursor p, which is reassigned at the start of each
// page and so returns to the top row. The order of the calls is the order of the rows on the
// screen.
void frmPXLN_p::ConstruirePages()
{
    const QStringList titres{QStringLiteral("Ligne"), QStringLiteral("Zones"), QStringLiteral("Téléaction"),
                             QStringLiteral("Pompage"), QStringLiteral("Autres para mètres")};
    const QStringList entetes{QStringLiteral("Caractéristiques de la ligne"), QStringLiteral("Réglage des zones"),
                              QStringLiteral("Téléaction"), QStringLiteral("Pompage"),
                              QStringLiteral("Autres paramètres")};
    // Tabs are 1800 wide and start at 240: the fifth runs from 7440 to 9240, within the 10560 of
    // the window. A further tab of this width would not fit.
    for (int i = 0; i < 5; ++i) bandeOnglets->Ajouter(titres[i], entetes[i], 240 + i * 1800, 600, 1800, 540);
    bandeOnglets->PlacerCadres(120, 1140, 10320, 6600);
    auto& o = bandeOnglets->options;

    Page p{o[0]};
    Frequence = p.Liste(QStringLiteral("Fréquence nominale"), false, QString(), 1000);
    // Liste has already moved to the next row, so the cursor steps back to put the unit beside the
    // list and then forward again.
    p.haut -= PasLigne;
    p.Note(QStringLiteral("Hz"));
    p.haut += PasLigne;
    Tension = p.Boite(QStringLiteral("Tension secondaire nominale"), QStringLiteral("##0"),
                      QStringLiteral("V (valeurs entre 40 et 120)"), ligne::domaine::Positif);
    Intensite = p.Valeur(QStringLiteral("Intensité secondaire nominale"), QStringLiteral("A"));
    Longueur = p.Valeur(QStringLiteral("Longueur de la ligne"), QStringLiteral("km (valeurs entre 5 et 700)"));
    // Builds a row whose unit is made of three labels side by side: "m", the ohm symbol and the
    // rest of the text. The milli prefix goes with the factor 1000 applied in AfficherValeurs.
    auto lineique = [&](const QString& libelle, const QString& apres) {
        p.Legende(libelle);
        QLabel* l = ::Legende(p.cadre, QString(), ColonneValeur, p.haut, 2000);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        ::Legende(p.cadre, QStringLiteral("m"), ColonneNote, p.haut, 150);
        ::Legende(p.cadre, QStringLiteral("W"), ColonneNote + 150, p.haut, 200, true);
        ::Legende(p.cadre, apres, ColonneNote + 350, p.haut, 3300);
        p.haut += PasLigne;
        return l;
    };
    Resistance_homopolaire = lineique(QStringLiteral("Résistance homopolaire linéïque BT"),
                                      QStringLiteral(" / km (valeurs entre 0 et 9999,9)"));
    Resistance_directe = lineique(QStringLiteral("Résistance directe linéïque BT"),
                                  QStringLiteral("/ km (valeurs entre 0 et 9999,9)"));
    Reactance_homopolaire = lineique(QStringLiteral("Réactance homopolaire linéïque BT"),
                                     QStringLiteral("/ km (valeurs entre 0 et 9999,9)"));
    Reactance_directe = lineique(QStringLiteral("Réactance directe linéïque BT"),
                                 QStringLiteral("/ km (valeurs entre 0 et 9999,9)"));
    // No note here, as the value is a whole phrase and takes the room of the note column.
    Ligne_double_commentaire = p.Valeur(QStringLiteral("Type de la ligne"), QString(), false, 5500);
    tempo = p.Valeur(QStringLiteral("Temporisation du maintien du directionnel en amont"),
                     QStringLiteral("ms  (valeurs inférieures à 1 000)"));

    p = Page{o[1]};
    const QStringList zones{QString(), QStringLiteral("première zone"), QStringLiteral("deuxième zone"),
                            QStringLiteral("troisième zone"), QStringLiteral("mise en route aval"),
                            QStringLiteral("mise en route amont")};
    // Element 0 is a filler in these lists, so that index i is the zone number, as in Reac_zone
    // and r.xZones. The bounds are only text in the notes; nothing in this window enforces them.
    const QStringList bornes{QString(), QStringLiteral("200"), QStringLiteral("500"), QStringLiteral("1 000"),
                             QStringLiteral("1 000"), QStringLiteral("200")};
    for (int i = 1; i <= 5; ++i)
        Reac_zone[i] = p.Valeur(QStringLiteral("Réactance de ") + zones[i],
                                QStringLiteral("%  (valeurs entre 10 et ") + bornes[i] + QStringLiteral(")"));
    const QStringList stades{QString(), QStringLiteral("premier"), QStringLiteral("deuxième"),
                             QStringLiteral("troisième"), QStringLiteral("quatrième")};
    for (int i = 1; i <= 4; ++i)
        Tempo_zone[i] = p.Valeur(QStringLiteral("Temporisation de ") + stades[i] + QStringLiteral(" stade"),
                                 QStringLiteral("ms  (valeurs inférieures à 10 000)"));
    p.Legende(QStringLiteral("Résistances de mise en route (critère rapide)"));
    // Legende does not advance the cursor, so the heading needs this step before the first of its
    // values.
    p.haut += PasLigne;
    const QString noteR = QStringLiteral(" BT (valeurs entre 0 et 200)");
    rmor = p.Valeur(QStringLiteral("      Monophasé"), noteR, true);
    rbir = p.Valeur(QStringLiteral("      Biphasé"), noteR, true);
    p.Legende(QStringLiteral("Résistances de mise en route (critère classique)"));
    p.haut += PasLigne;
    rmoc = p.Valeur(QStringLiteral("      Monophasé"), noteR, true);
    rbic = p.Valeur(QStringLiteral("      Biphasé"), noteR, true);

    p = Page{o[2]};
    p.Legende(QStringLiteral("Type de téléaction"));
    Type_teleaction = ::Legende(p.cadre, QString(), ColonneValeur, p.haut, 800);
    Type_teleaction_commentaire = ::Legende(p.cadre, QString(), ColonneValeur + 900, p.haut, 4800);
    p.haut += PasLigne;
    HF = p.Liste(QStringLiteral("Déverrouillage ou prise en compte HF"), true, QStringLiteral("HF"));
    auto* cadreWI = new QGroupBox(QStringLiteral("Mode source faible et écho"), p.cadre);
    // The box starts 120 above the cursor and is 3300 high. Here the cursor is at 1140, so the box
    // covers 1020 to 4320.
    Placer(cadreWI, 120, p.haut - 120, 10000, 3300);
    // A second cursor for the inside of the box, while p stays on the page. Its seven rows start
    // at 300 to 2820 and fit in the 3300; an eighth would need a higher box and a larger step of p
    // below.
    Page wi{cadreWI, 300};
    Mode_WI = wi.Liste(QStringLiteral("Mode"), true, QStringLiteral("Source faible"), 5600);
    confu = wi.Liste(QStringLiteral("Confirmation par manque de tension"), true, QStringLiteral("CONFU"), 1600);
    seuilCONFU = wi.Boite(QStringLiteral("      Seuil :"), QString(), QStringLiteral("Un  (valeur entre 0,2 et 1)"),
                          ligne::domaine::Positif, QStringLiteral("Seuil de confirmation par manque de tension"));
    DECL_WI = wi.Liste(QStringLiteral("Déclenchement sur réception téléaction"), true, QStringLiteral("DECL_WI"));
    SEUIL_WI = wi.Liste(QStringLiteral("Seuil de courant minimum"), true, QStringLiteral("SEUIL_WI"), 2000);
    Tempdec = wi.Boite(QStringLiteral("Temporisation déclenchement source faible"), QStringLiteral("##0"),
                       QStringLiteral("ms (valeurs inférieures à 1 000)"), ligne::domaine::PositifOuNul);
    TEMPVER = wi.Boite(QStringLiteral("Temporisation d'inhibition source faible"), QStringLiteral("##0"),
                       QStringLiteral("ms (valeurs inférieures à 1 000)"), ligne::domaine::PositifOuNul);
    // Skips the box: from 1140 the cursor goes to 4440, just under the lower edge at 4320.
    p.haut += 3300;
    EMISSIO_WI = p.Liste(QStringLiteral("Type d'émission de téléprotection"), false);

    p = Page{o[3]};
    TypeDecl = p.Liste(QStringLiteral("Type de déclenchement"), false);
    // Takes the label pointers by reference because it creates the labels and sets the members. It
    // also captures p by reference, so it still works on the last page after p has been
    // reassigned.
    auto codeCommentaire = [&](const QString& libelle, QLabel*& code, QLabel*& commentaire) {
        p.Legende(libelle);
        code = ::Legende(p.cadre, QString(), ColonneValeur, p.haut, 500);
        commentaire = ::Legende(p.cadre, QString(), ColonneValeur + 600, p.haut, 5000);
        p.haut += PasLigne;
    };
    codeCommentaire(QStringLiteral("Type de verrouillage"), TypeVerr, TypeVerr_commentaire);
    codeCommentaire(QStringLiteral("Verrouillage émission téléaction"), VerrEmission, VerrEmission_commentaire);
    codeCommentaire(QStringLiteral("Verrouillage réception téléaction"), VerrReception, VerrReception_commentaire);
    VerrWI = p.Liste(QStringLiteral("Verrouillage mode \"Weak Infeed\""), false);
    Verr1 = p.Liste(QStringLiteral("Verrouillage zone 1 indépendante"), false);
    // One row holds four labels: the flag as a digit, its Oui or Non, the threshold and the unit
    // text. AfficherValeurs rewrites the first three; notes[1] gets its text only here.
    auto seuil = [&](const QString& libelle, std::array<QLabel*, 2>& valeurs, std::array<QLabel*, 2>& notes,
                     const QString& note) {
        p.Legende(libelle);
        valeurs[0] = ::Legende(p.cadre, QString(), ColonneValeur, p.haut, 300);
        notes[0] = ::Legende(p.cadre, QString(), ColonneValeur + 400, p.haut, 600);
        valeurs[1] = ::Legende(p.cadre, QString(), ColonneValeur + 1100, p.haut, 600);
        notes[1] = ::Legende(p.cadre, note, ColonneValeur + 1800, p.haut, 3600);
        p.haut += PasLigne;
    };
    seuil(QStringLiteral("Seuil à pourcentage de courant résiduel"), SPIR, SPIR_comm,
          QStringLiteral("% In (valeurs entre 10 et 50)"));
    seuil(QStringLiteral("Seuil à pourcentage de courant inverse"), SPII, SPII_comm,
          QStringLiteral("% In (valeurs entre 10 et 50)"));
    seuil(QStringLiteral("Seuil à pourcentage de courant de défaut"), SPIF, SPIF_comm,
          QStringLiteral("% In (valeurs entre 1 et 10)"));
    BDPOMP = p.Valeur(QStringLiteral("Largeur de bande de pompage"), QStringLiteral("/ph (ou b ?)"), true);
    TEMPO_pomp = p.Valeur(QStringLiteral("Temporisation de déverrouillage"), QStringLiteral("ms (valeurs entre 0 et 30 000)"));

    p = Page{o[4]};
    codeCommentaire(QStringLiteral("Type de déclenchement"), TypeDecl_divers, TypeDecl_divers_comm);
    auto* cadreFF = new QGroupBox(QStringLiteral("Fusion fusible"), p.cadre);
    Placer(cadreFF, 120, p.haut - 120, 10000, 1100);
    Page ff{cadreFF, 300};
    Tempo_FFUS = ff.Boite(QStringLiteral("Temporisation d'alarme"), QStringLiteral("#0"),
                          QStringLiteral("s (valeurs entre 1 et 20)"), ligne::domaine::PositifOuNul);
    // The two thresholds in In with no range of their own (50 In is taken): beyond what an Integer
    // counts no current threshold is meant.
    ISeuil = ff.Boite(QStringLiteral("Seuil de courant homopolaire et inverse"), QStringLiteral("0.##"), QStringLiteral("In"),
                      ligne::domaine::SeuilRoue);
    // Must equal the height given to cadreFF, or the rows that follow would overlap the box or
    // leave a gap.
    p.haut += 1100;
    SEALIN = p.Liste(QStringLiteral("Maintien du déclenchement sur seuil de courant"), false, QString(), 1600);
    SEALIN_seuil = p.Boite(QStringLiteral("      Seuil :"), QStringLiteral("0.0#"), QStringLiteral("In"),
                           ligne::domaine::SeuilRoue, QStringLiteral("Seuil de maintien du déclenchement"));
    VERRENC = p.Liste(QStringLiteral("Verrouillage réenclencheur pour déclenchements temporisés"), false, QString(), 3000,
                      true);
    auto* cadreEnc = new QGroupBox(QStringLiteral("Paramètres d'enclenchement de la ligne"), p.cadre);
    Placer(cadreEnc, 120, p.haut - 120, 10000, 1900);
    Page enc{cadreEnc, 300};
    Iseuil_divers = enc.Boite(QStringLiteral("Seuil ampèremétrique de défaut à l'enclenchement"), QStringLiteral("0"),
                              QStringLiteral("In (valeur entre 1 et 10)"), ligne::domaine::Positif);
    ENCMONO = enc.Liste(QStringLiteral("Déclenchement monophasé après réenclenchement monophasé"), true,
                        QStringLiteral("ENCMONO"), 1600, true);
    // Each box the window brings within its range says so at its exit, as the forms' boxes do.
    saisie::DefinirBornage(Tension, saisie::RameneEntre(40, 120));
    // These ranges repeat the constants in Borner, which does the actual correction. Change both
    // together, or what is announced will differ from what is applied.
    saisie::DefinirBornage(seuilCONFU, saisie::RameneEntre(0.2, 1));
    saisie::DefinirBornage(Tempdec, saisie::RameneEntre(0, 1000));
    saisie::DefinirBornage(TEMPVER, saisie::RameneEntre(0, 1000));
    saisie::DefinirBornage(Tempo_FFUS, saisie::RameneEntre(0, 20));
    saisie::DefinirBornage(Iseuil_divers, saisie::RameneEntre(0, 10));
    EMISSIO = enc.Liste(QStringLiteral("Emission de la téléac tion après déclenche ment sur un enclen chement de ligne"),
                        true, QStringLiteral("EMISSIO"), 5600, true);

    // Must stay after the creation of all eight boxes, since the list copies the pointers as they
    // are now. z is captured by value so that each connection keeps its own box. ISeuil is
    // included although Borner has no range for it: it is only read and shown again.
    for (ZoneNumerique* z : {Tension, seuilCONFU, Tempdec, TEMPVER, Tempo_FFUS, ISeuil, SEALIN_seuil, Iseuil_divers})
        connect(z, &ZoneNumerique::perteFocus, this, [this, z] { Borner(z); });
}

void frmPXLN_p::Form_Load()
{
    Pieger(46, [&] {
        setWindowTitle(QStringLiteral("MORVELINE") + QStringLiteral(" [") + nomPoste + QStringLiteral("]"));
        CentrerFeuille(this);
        AfficherValeurs();
        // Starts on the first page, whichever one was in front before.
        AfficherOnglet(0);
    });
}

// Brings the labels up to date with settings changed while another window was in use. It also
// replaces edits that were not stored, which is how the text left behind by Annuler gives way to
// the stored values.
void frmPXLN_p::Form_Activate() { AfficherValeurs(); }

// Copies the state into the controls and changes none of it. The element numbers used here must
// match those of EnregistrerValeurs: 1 and 2 for frequency and voltage, 3 to 14 for lists, 15 to
// 21 for boxes, 22 for ENCMONO.
void frmPXLN_p::AfficherValeurs()
{
    const auto& r = reglagesPXLN;
    const auto& e = r.parametresPXLN;
    Pieger(47, [&] {
        Selectionner(Frequence, ListePXLN::Frequence, e[1]);
        Tension->setText(TexteNombre(e[2]));
        Intensite->setText(TexteNombre(courantSecondaireTC));
        Longueur->setText(TexteNombre(longueurLigne));
        auto lineique = [](QLabel* l, double grandeur) {
            // Each quantity has its own Essayer, so that a quotient that fails, for instance with
            // a zero length, concerns its own label and not the rest of the display.
            plateforme::Essayer([&] {
                // Turns the value for the whole line into thousandths per km, then divides by the
                // impedance ratio to get the BT side. With 30 for the line, a length of 100 and a
                // ratio of 2: 30 * 1000 / 100 / 2 = 150.
                l->setText(FormaterNombre(vb::Diviser(vb::Diviser(grandeur * 1000, longueurLigne), rapportImpedance),
                                          QStringLiteral("###0.#")));
            });
        };
        lineique(Resistance_homopolaire, roLigne);
        lineique(Resistance_directe, rLigne);
        lineique(Reactance_homopolaire, xoLigne);
        lineique(Reactance_directe, xLigne);
        QString type = QStringLiteral("ligne simple");
        // The flags for teleaction and master matter only for a double line; with any other
        // typeLigne the text stays "ligne simple".
        if (typeLigne == 1) {
            if (r.teleactionPresente == -1)
                type = r.ligneDoubleMaitre != 0 ? QStringLiteral("ligne double avec transmission entre les PXLN (maitre)")
                                                : QStringLiteral("ligne double avec transmission entre les PXLN (esclave)");
            else
                type = QStringLiteral("ligne double sans transmission entre les PXLN");
        }
        Ligne_double_commentaire->setText(type);
        tempo->setText(QString::number(r.tempoMaintienDirectionnel));
        for (int i = 1; i <= 5; ++i) Reac_zone[i]->setText(TexteNombre(r.xZones[i]));
        for (int i = 1; i <= 4; ++i) {
            const double t = r.temporisations[i];
            // Only the first stage may keep single milliseconds, and only below 100: 95 stays 95
            // there but becomes 100 in the other stages. From 100 on, 123 gives Int(12.8) * 10 =
            // 120 and 125 gives Int(13.0) * 10 = 130.
            Tempo_zone[i]->setText(i == 1 && t < 100 ? FormaterNombre(t, QStringLiteral("###0")) : Arrondi10(t));
        }
        rmoc->setText(TexteNombre(r.rmocBT));
        rbic->setText(TexteNombre(r.rbicBT));
        rmor->setText(TexteNombre(r.rmorBT));
        rbir->setText(TexteNombre(r.rbirBT));
        // porteeReduite is consulted only when teleaction is present. Without it the type is PAS,
        // whatever range choice is still stored.
        if (r.teleactionPresente != 0) {
            Type_teleaction->setText(r.porteeReduite != 0 ? QStringLiteral("PRS") : QStringLiteral("PEV"));
            Type_teleaction_commentaire->setText(r.porteeReduite != 0
                                                     ? QStringLiteral("Portee reduite et acceleration de stade")
                                                     : QStringLiteral("Portee etendue et verrouillage"));
        } else {
            Type_teleaction->setText(QStringLiteral("PAS"));
            Type_teleaction_commentaire->setText(QStringLiteral("Pas de teleaction"));
        }
        Selectionner(HF, ListePXLN::HF, e[3]);
        Selectionner(Mode_WI, ListePXLN::Mode_WI, e[4]);
        Selectionner(confu, ListePXLN::confu, e[5]);
        Selectionner(DECL_WI, ListePXLN::DECL_WI, e[6]);
        Selectionner(SEUIL_WI, ListePXLN::SEUIL_WI, e[7]);
        Selectionner(EMISSIO_WI, ListePXLN::EMISSIO_WI, e[8]);
        Selectionner(TypeDecl, ListePXLN::TypeDecl, e[9]);
        // The blocking choice of the settings form, as its option buttons keep it.
        static const char* const verrouillages[5][2] = {{"0", "pas de verrouillage"},
                                                         {"2", "deverrouillage zone 1"},
                                                         {"3", "deverrouillage zones 1 et 2"},
                                                         {"4", "deverrouillage zones 1, 2 et 3"},
                                                         {"1", "verrouillage general"}};
        // The choice is a row number, not the code displayed: choice 1 shows code 2, choice 3
        // shows 4 and choice 4 shows 1. A value outside 1 to 4 falls back to row 0, "pas de
        // verrouillage", which also keeps the index inside the table.
        const int v = r.zonesVerrouillees >= 1 && r.zonesVerrouillees <= 4 ? r.zonesVerrouillees : 0;
        TypeVerr->setText(QString::fromUtf8(verrouillages[v][0]));
        TypeVerr_commentaire->setText(QString::fromUtf8(verrouillages[v][1]));
        // The flags follow the Visual Basic convention in which True is -1; any other value is
        // shown here as not blocked.
        const bool emission = r.verrouillageEmission == -1, reception = r.verrouillageReception == -1;
        VerrEmission->setText(emission ? QStringLiteral("1") : QStringLiteral("0"));
        VerrEmission_commentaire->setText(emission ? QStringLiteral("Verrouillage de l'emission")
                                                   : QStringLiteral("Non verrouillage de l'emission"));
        VerrReception->setText(reception ? QStringLiteral("1") : QStringLiteral("0"));
        VerrReception_commentaire->setText(reception ? QStringLiteral("Verrouillage de la reception")
                                                     : QStringLiteral("Non verrouillage de la reception"));
        Selectionner(VerrWI, ListePXLN::VerrWI, e[10]);
        Selectionner(Verr1, ListePXLN::Verr1, e[11]);
        auto seuil = [](std::array<QLabel*, 2>& valeurs, std::array<QLabel*, 2>& notes, int16_t drapeau, double s) {
            // The flag is -1 when set, so abs turns it into the 1 to display: -1 gives "1" and
            // "Oui", 0 gives "0" and "Non".
            valeurs[0]->setText(QString::number(std::abs(drapeau)));
            notes[0]->setText(drapeau != 0 ? QStringLiteral("Oui") : QStringLiteral("Non"));
            valeurs[1]->setText(TexteNombre(s));
        };
        seuil(SPIR, SPIR_comm, r.deverrouillageIo, r.seuilIo);
        seuil(SPII, SPII_comm, r.deverrouillageIi, r.seuilIi);
        seuil(SPIF, SPIF_comm, r.deverrouillageIphase, r.seuilIphase);
        BDPOMP->setText(TexteNombre(r.bandeAntipompageBT));
        TEMPO_pomp->setText(TexteNombre(r.tempoDeverrouillage));
        // Only 1 and 2 have a text of their own; 0 and any other value show BAN1.
        if (r.declenchementMonophase == 1) {
            TypeDecl_divers->setText(QStringLiteral("BAN2"));
            TypeDecl_divers_comm->setText(QStringLiteral("Banalisation triphasee en zones 2, 3 et 4"));
        } else if (r.declenchementMonophase == 2) {
            TypeDecl_divers->setText(QStringLiteral("MONO"));
            TypeDecl_divers_comm->setText(QStringLiteral("Declenchement monophase"));
        } else {
            TypeDecl_divers->setText(QStringLiteral("BAN1"));
            TypeDecl_divers_comm->setText(QStringLiteral("Banalisation triphasee systematique toutes zones"));
        }
        Selectionner(SEALIN, ListePXLN::SEALIN, e[12]);
        Selectionner(VERRENC, ListePXLN::VERRENC, e[13]);
        Selectionner(EMISSIO, ListePXLN::EMISSIO, e[14]);
        Selectionner(ENCMONO, ListePXLN::ENCMONO, e[22]);
        ZoneNumerique* boites[7] = {seuilCONFU, Tempdec, TEMPVER, Tempo_FFUS, ISeuil, SEALIN_seuil, Iseuil_divers};
        // boites[k] belongs to element 15 + k, so ISeuil, at k = 4, is element 19.
        // EnregistrerValeurs has the same array in the same order; reordering one alone would swap
        // stored values between boxes.
        for (int k = 0; k < 7; ++k) AfficherValeur(boites[k], e[15 + k]);
    });
}

// Writes the lists and boxes back into parametresPXLN. The labels are left out, as their values
// belong to other settings and are only shown here.
void frmPXLN_p::EnregistrerValeurs()
{
    auto& e = reglagesPXLN.parametresPXLN;
    Pieger(48, [&] {
        e[1] = IndexChoisi(Frequence);
        e[2] = LireValeur(Tension);
        QComboBox* listes[12] = {HF, Mode_WI, confu, DECL_WI, SEUIL_WI, EMISSIO_WI, TypeDecl, VerrWI, Verr1, SEALIN, VERRENC, EMISSIO};
        // The order of the array gives the element: HF goes to 3, VerrWI, at k = 7, to 10 and
        // EMISSIO, at k = 11, to 14. It must follow the numbers passed to Selectionner in
        // AfficherValeurs.
        for (int k = 0; k < 12; ++k) e[3 + k] = IndexChoisi(listes[k]);
        ZoneNumerique* boites[7] = {seuilCONFU, Tempdec, TEMPVER, Tempo_FFUS, ISeuil, SEALIN_seuil, Iseuil_divers};
        for (int k = 0; k < 7; ++k) e[15 + k] = LireValeur(boites[k]);
        // ENCMONO is stored after the boxes, outside the run of lists from 3 to 14, so it cannot
        // join the loop above.
        e[22] = IndexChoisi(ENCMONO);
    });
}

void frmPXLN_p::AfficherOnglet(int16_t onglet)
{
    Pieger(49, [&] {
        // With five pages, 0 to 4 are accepted. Error 9 is raised before anything moves, so a
        // wrong number leaves the current page and ongletCourant as they were.
        if (onglet < 0 || onglet >= bandeOnglets->NombrePages()) vb::Lever(9);
        bandeOnglets->AmenerDevant(onglet);
        // Without this test, asking for the page already in front would bring it forward and then
        // send it straight behind the others.
        if (onglet != ongletCourant) bandeOnglets->RenvoyerDerriere(ongletCourant);
        // Updated last, because the line above still needs the number of the page being left.
        ongletCourant = onglet;
    });
}

// Corrects a box when it loses the focus. The range is chosen by comparing the pointer with the
// members, so a new box needs both a branch here and a place in the connection loop of
// ConstruirePages.
void frmPXLN_p::Borner(ZoneNumerique* zone)
{
    plateforme::Essayer([&] {
        double v = LireNombre(zone);
        // The number is shown and then read again, so the tests below judge what the box now holds
        // rather than what was first typed.
        AfficherValeur(zone, v);
        v = LireNombre(zone);
        // Shows a bound and reads it back into v, so that the next test works on the corrected
        // number. A voltage of 35 becomes 40, and the test against 120 then sees 40.
        auto mettre = [&](double b) {
            AfficherValeur(zone, b);
            v = LireNombre(zone);
        };
        if (zone == Tension) {
            if (v < 40) mettre(40);
            if (v > 120) mettre(120);
        } else if (zone == seuilCONFU) {
            if (v < 0.2) mettre(0.2);
            if (v > 1) mettre(1);
        } else if (zone == Tempdec || zone == TEMPVER) {
            if (v > 1000) mettre(1000);
            if (v < 0) mettre(0);
        } else if (zone == Tempo_FFUS) {
            if (v > 20) mettre(20);
            if (v < 0) mettre(0);
        } else if (zone == SEALIN_seuil) {
            // This box has a lower limit only, so no second test follows and v need not be read
            // again.
            if (v < 0) zone->setText(QStringLiteral("0"));
        } else if (zone == Iseuil_divers) {
            if (v < 0) mettre(0);
            if (v > 10) mettre(10);
        }
    });
}

void frmPXLN_p::Command1_Click()
{
    // The values are stored before the window disappears. It is hidden, not destroyed, so its
    // controls and their contents remain for the next display.
    EnregistrerValeurs();
    hide();
}

// Nothing is restored here: the edited text stays in the hidden controls until AfficherValeurs
// next overwrites it.
void frmPXLN_p::Command2_Click() { hide(); }
