/*
 * Shows the print options held in the globals of print/etat.h and writes the user's choices back
 * when OK is accepted. Form_Load copies the globals into the widgets; cmd_Click checks the copies
 * box and the chosen parts, stores the options, leaves the outcome in codeErreur (0 for OK, -1 for
 * cancel) and unloads the window. The flags hold -1 or 0, so each tick is converted both ways.
 * Form_QueryUnload refuses a system-menu close until a button has allowed it.
 */
#include "print/frmprint.h"
#include "data/etat.h"
#include "line/controles.h"
#include "plateforme/ecran.h"
#include "plateforme/erreurs.h"
#include "print/etat.h"
#include "relays/modeles.h"
#include "etude/etat.h"
#include "dialogues/routines.h"
#include <algorithm>
#include <cmath>

using namespace plateforme;

namespace {
QCheckBox* CaseADroite(const QString& legende, QWidget* parent)
{
    auto* c = new QCheckBox(legende, parent);
    c->setLayoutDirection(Qt::RightToLeft); // the box on the right of its caption
    return c;
}

// The copies box as a count from 1 to 999; a text that is no number fails (error 13).
int16_t CopiesLues(ZoneNumerique* zone)
{
    // The bounds are tested on the double before the conversion, so a huge entry never reaches the
    // 16-bit result: 40000 returns 999 and 0.4 returns 1.
    const double n = vb::CDbl(LireValeur(zone));
    if (n < 1) return 1;
    if (n > 999) return 999;
    return vb::CInt(n);
}
} // namespace

frmPrint::frmPrint()
{
    // CustomizeWindowHint drops the default window hints and only the title is asked back, so the
    // title bar has no system menu and no close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(Pixels(6840), Pixels(3420));
    setFont(Police("MS Sans Serif", 8.25, true));
    setStyleSheet("frmPrint { background: rgb(192, 192, 192); }");

    Ligne1 = new QFrame(this);
    Ligne1->setStyleSheet("background: rgb(255, 0, 0);");
    Placer(Ligne1, 0, 0, 6840, 45);
    Forme1 = new QFrame(this);
    Forme1->setStyleSheet("background: rgb(0, 0, 128);");
    Placer(Forme1, 120, 180, 1095, 495);
    Label1 = new QLabel(QStringLiteral("VDN"), Forme1);
    Label1->setFont(Police("MS Sans Serif", 12, true, true));
    Label1->setStyleSheet("color: white; background: transparent;");
    Label1->setAlignment(Qt::AlignCenter);
    Placer(Label1, 0, 0, 1095, 495);

    const QString titreBleu = "QGroupBox { font-weight: bold; } QGroupBox::title { color: rgb(0, 0, 255); }";
    fraOptions = new QGroupBox(QStringLiteral("Options ..."), this);
    fraOptions->setStyleSheet(titreBleu);
    Placer(fraOptions, 120, 840, 2415, 1455);
    // Ticked means colours, the reverse of impressionNoir: Form_Load and cmd_Click both invert it,
    // whereas chknodots follows its flag directly.
    chkblack = CaseADroite(QStringLiteral("Couleurs"), fraOptions);
    Placer(chkblack, 120, 360, 2055, 375);
    chknodots = CaseADroite(QStringLiteral("Traits pleins"), fraOptions);
    Placer(chknodots, 120, 840, 2055, 375);

    fraImprimer = new QGroupBox(QStringLiteral("Imprimer"), this);
    fraImprimer->setStyleSheet(titreBleu);
    Placer(fraImprimer, 2700, 840, 4005, 1455);
    const QString parties[3] = {QStringLiteral("Tracé + diagnostics"), QStringLiteral("Caractéristiques ligne et protection"),
                                QStringLiteral("Réglages de la protection")};
    // Index i is also the index in partiesImpression, so the order of the captions must match that
    // array.
    for (int i = 0; i < 3; ++i) {
        chkpart[i] = CaseADroite(parties[i], fraImprimer);
        chkpart[i]->setObjectName(QStringLiteral("chkpart%1").arg(i));
        Placer(chkpart[i], 120, 300 + 360 * i, 3765, 330);
    }

    fraCopies = new QFrame(this);
    fraCopies->setFrameShape(QFrame::Box);
    Placer(fraCopies, 120, 2460, 3135, 735);
    Label3 = new QLabel(QStringLiteral("Nombre de copies"), fraCopies);
    Placer(Label3, 120, 240, 1815, 255);
    txtcopies = new ZoneNumerique(fraCopies, QStringLiteral("#0"));
    txtcopies->setObjectName("txtcopies");
    Placer(txtcopies, 2040, 180, 855, 375);
    connect(txtcopies, &ZoneNumerique::priseFocus, this, [this] { txtcopies_GotFocus(); });
    ligne::DefinirDomaine(txtcopies, Label3->text(), ligne::domaine::Reel); // 1 to 999 once left
    connect(txtcopies, &ZoneNumerique::jugement, this, [this] { ligne::AccepterSaisie(txtcopies); });
    connect(txtcopies, &ZoneNumerique::perteFocus, this, [this] { txtcopies_LostFocus(); });

    fraBoutons = new QFrame(this);
    fraBoutons->setFrameShape(QFrame::Box);
    Placer(fraBoutons, 3420, 2460, 3285, 735);
    const QString legendes[2] = {QStringLiteral("&OK"), QStringLiteral("&Annuller")};
    for (int16_t k = 0; k < 2; ++k) {
        cmd[k] = new QPushButton(legendes[k], fraBoutons);
        Placer(cmd[k], 240 + 1560 * k, 180, 1335, 375);
        // k is captured by value because the loop variable is gone when the click comes; cmd_Click
        // takes 0 as OK and 1 as cancel.
        connect(cmd[k], &QPushButton::clicked, this, [this, k] { cmd_Click(k); });
    }
    DefinirAnnulation(cmd[1]); // cancels at the first click, whatever the copies box holds
}

void frmPrint::Form_Load()
{
    Pieger(305, [&] {
        RestaurerPointeur();
        CentrerFeuille(this);
        setWindowTitle(QStringLiteral("MORVELINE") + QStringLiteral(" : imprimer"));
        // The global itself is changed, so the 1 stays there even when the dialog is then
        // cancelled.
        if (nombreCopies == 0) nombreCopies = 1;
        AfficherValeur(txtcopies, nombreCopies);
        chkblack->setChecked(impressionNoir == 0);
        chknodots->setChecked(impressionSansPointilles == -1);
        for (int i = 0; i < 3; ++i) chkpart[i]->setChecked(partiesImpression[i] == -1);
        // Only the reports that have pages after page 2 offer their settings pages.
        if (modeSuperposition) {
            chkpart[2]->setVisible(false);
        } else {
            // A model that supplies no function here keeps the box visible; in superposition the
            // model is not consulted.
            if (auto offre = Modele(typeProtection).offrePartieReglages) chkpart[2]->setVisible(offre());
        }
    });
}

// No control box: the dialog closes through its buttons only.
void frmPrint::Form_QueryUnload(int16_t& annuler, int16_t modeFermeture)
{
    if (modeFermeture == FermetureMenuSysteme && !fermetureParBouton) annuler = -1;
}

void frmPrint::txtcopies_GotFocus() { SelectionnerContenu(txtcopies); }

void frmPrint::txtcopies_LostFocus()
{
    const QVariant v = LireValeur(txtcopies);
    if (!vb::EstNumerique(v)) return;
    const double n = vb::CDbl(v);
    if (n < 1) txtcopies->setText(QStringLiteral("1"));
    else if (n > 999) txtcopies->setText(QStringLiteral("999"));
}

void frmPrint::cmd_Click(int16_t index)
{
    Pieger(304, [&] {
        // A cancelled dialog leaves every option as it was.
        if (index == 0) {
            // This refusal and the one for no chosen part return before anything is stored or
            // unloaded, so the dialog stays open for a correction.
            if (const QString motif = ligne::MotifRefus(txtcopies); !motif.isEmpty()) {
                ligne::RefuserALaConfirmation(ligne::NomDomaine(txtcopies), txtcopies, motif);
                return;
            }
            // Read ahead of the stores below, so that a failed conversion raises its error before
            // any option has changed.
            const auto copies = CopiesLues(txtcopies);
            // Printing nothing would end in silence: the user is told and chooses a part.
            bool partieChoisie = false;
            // A settings box hidden by Form_Load may still be ticked; isHidden keeps it from
            // counting as a choice. With only that box ticked, the message below appears.
            for (auto* c : chkpart) partieChoisie = partieChoisie || (c->isChecked() && !c->isHidden());
            if (!partieChoisie) {
                plateforme::BoiteMessage(QString::fromUtf8("Aucune partie n'est choisie : coche au moins une partie à imprimer."));
                return;
            }
            nombreCopies = copies;
            impressionNoir = chkblack->isChecked() ? 0 : -1;
            impressionSansPointilles = chknodots->isChecked() ? -1 : 0;
            for (int i = 0; i < 3; ++i) partiesImpression[i] = chkpart[i]->isChecked() ? -1 : 0;
        }
        codeErreur = index == 0 ? 0 : -1;
        // Must be set before Decharger, since Form_QueryUnload reads it to let the close through.
        fermetureParBouton = true;
        Decharger();
        AfficherSablier();
    });
}
