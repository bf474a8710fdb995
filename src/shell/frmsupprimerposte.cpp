/*
 * Asks which stored item to delete, a substation A, a link or a protection, and carries the
 * deletion out after a confirmation. Loading copies the current selection of the title window into
 * read-only labels and preselects one of three radio buttons. The OK handler turns that button
 * into a question, passes it to frmQuery through the shared variables titreMessage, texteMessage
 * and boutonsQuestion, and reads the answer in reponseQuestion. Only an answer of 0 leads to a
 * deletion routine, whose success decides whether the title window's fields are reset.
 */
#include "shell/frmsupprimerposte.h"
#include "data/etat.h"
#include "data/stockage.h"
#include "plateforme/ecran.h"
#include "plateforme/erreurs.h"
#include "etude/etat.h"
#include "data/frmchoixprotection.h"
#include "dialogues/frmquery.h"
#include "shell/frmtitre.h"
#include "dialogues/routines.h"

using namespace plateforme;

frmSupprimerPoste::frmSupprimerPoste()
{
    PreparerDialogueFixe(this, 7365, 3750);
    static const char* const noms[5] = {"Poste A", "Poste B", "Poste C", "Protection", "Numéro"};
    // Holds the addresses of the label members, so the loop can create each label and store it in
    // its member. The entries must stay in the same order as noms and nomsValeurs, since one index
    // serves all three.
    QLabel** valeurs[5] = {&lblPoste, &lblDepart, &lblPiquage, &lblProtection, &lblnumero};
    static const char* const nomsValeurs[5] = {"lblPoste", "lblDepart", "lblPiquage", "lblProtection",
                                               "lblnumero"};
    for (int i = 0; i < 5; ++i) {
        Label2[i] = new QLabel(QString::fromUtf8(noms[i]), this);
        Label2[i]->setObjectName(QString("Label2_%1").arg(i));
        // Rows are 360 apart starting at 600, so i = 0 gives 600 and i = 4 gives 2040, which stays
        // above the buttons at 2640.
        Placer(Label2[i], 360, 600 + i * 360, 1320, 255);
        QLabel* v = new QLabel(this);
        v->setObjectName(nomsValeurs[i]);
        v->setStyleSheet("color: rgb(0, 0, 128);");
        Placer(v, 1800, 600 + i * 360, 2280, 255);
        *valeurs[i] = v;
    }
    // The three radio buttons share this form as parent, so Qt makes them mutually exclusive:
    // checking one unchecks the others.
    chksupprimerposte = new QRadioButton("supprimer poste A", this);
    chksupprimerposte->setObjectName("chksupprimerposte");
    Placer(chksupprimerposte, 4080, 600, 3060, 315);
    chksupprimerdepart = new QRadioButton("supprimer poste B (et C)", this);
    chksupprimerdepart->setObjectName("chksupprimerdepart");
    Placer(chksupprimerdepart, 4080, 1020, 3060, 315);
    chksupprimerprotection = new QRadioButton(QStringLiteral("supprimer protection numéro n..."), this);
    chksupprimerprotection->setObjectName("chksupprimerprotection");
    Placer(chksupprimerprotection, 4080, 1440, 3060, 315);
    cmdOK = new QPushButton("OK", this);
    cmdOK->setObjectName("cmdOK");
    Placer(cmdOK, 1560, 2640, 1575, 435);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    cmdcancel = new QPushButton("annuller", this);
    DefinirAnnulation(cmdcancel);
    cmdcancel->setObjectName("cmdcancel");
    Placer(cmdcancel, 4080, 2640, 1575, 435);
    connect(cmdcancel, &QPushButton::clicked, this, [this] { cmdcancel_Click(); });
}

void frmSupprimerPoste::Form_Load()
{
    Pieger(62, [&] {
        CentrerFeuille(this);
        setWindowTitle(QStringLiteral("MORVELINE") + " : Suppression");
        frmtitre* titre = Charger<frmtitre>();
        lblPoste->setText(titre->txtposte->currentText());
        lblDepart->setText(titre->txtDepart->currentText());
        lblPiquage->setText(titre->txtPiquage->currentText());
        lblProtection->setText(titre->txtProtection->currentText());
        lblnumero->setText(titre->txtnumero->currentText());
        // A new protection is no stored one: only the link or the substation can be deleted.
        const QString protection = titre->txtProtection->currentText();
        // With "(Nouvelle Protection)" or an empty text this is false: the protection option is
        // greyed out and the link option is checked instead. The literal must match the title
        // window's entry exactly.
        const bool enregistree = !protection.isEmpty() && protection != QStringLiteral("(Nouvelle Protection)");
        chksupprimerprotection->setEnabled(enregistree);
        (enregistree ? chksupprimerprotection : chksupprimerdepart)->setChecked(true);
    });
}

void frmSupprimerPoste::cmdOK_Click()
{
    Pieger(61, [&] {
        const QString liaison = nomPoste + " " + nomDepart + (nomPiquage.isEmpty() ? QString() : nomPiquage);
        // The same order of tests is repeated after the confirmation, so a change to one chain
        // must be made in the other, or the question would announce a different deletion from the
        // one performed.
        if (chksupprimerprotection->isChecked()) {
            titreMessage = QStringLiteral("MORVELINE") + " : Suppression de protection";
            texteMessage = "STP Confirme la suppression  de la protection " + nomProtection + " numero "
                           + lblnumero->text() + " de la liaison " + liaison;
        } else if (chksupprimerdepart->isChecked()) {
            titreMessage = QStringLiteral("MORVELINE") + " : Suppression de liaison";
            texteMessage = "STP Confirme la suppression de la liaison " + liaison;
        } else {
            titreMessage = QStringLiteral("MORVELINE") + " : Suppression de poste A";
            texteMessage = "STP Confirme la suppression du poste A " + nomPoste;
        }
        boutonsQuestion = {QStringLiteral("&Supprimer"), QStringLiteral("&Annuler"), QString()};
        plateforme::AfficherModal<frmQuery>();
        // Leaves only the lambda, before any deletion; the unload below is skipped too, so this
        // dialog stays open with its choice intact.
        if (reponseQuestion != 0) return;
        frmtitre* titre = Charger<frmtitre>();
        // A deletion that was not done (said by its message) leaves the selection as it was.
        if (chksupprimerprotection->isChecked()) {
            if (SupprimerProtectionChoisie()) titre->txtProtection->setCurrentIndex(0);
        } else if (chksupprimerdepart->isChecked()) {
            // Substation A stays selected, because only its link to B and C has gone.
            if (SupprimerDepart()) {
                titre->txtDepart->setEditText(QString());
                titre->txtPiquage->setEditText(QString());
                titre->txtProtection->setCurrentIndex(0);
            }
        } else if (SupprimerPoste()) {
            titre->txtposte->setEditText(QString());
            titre->txtDepart->setEditText(QString());
            titre->txtPiquage->setEditText(QString());
            titre->txtProtection->setCurrentIndex(0);
        }
        // Reached after every confirmed request, whether or not the deletion succeeded.
        Feuille::Decharger();
    });
}

void frmSupprimerPoste::cmdcancel_Click() { Feuille::Decharger(); }
