/*
 * Asks a question with one to three buttons and leaves the number of the one clicked in
 * reponseQuestion. The caller sets titreMessage, texteMessage, iconeMessage and boutonsQuestion
 * first, opens the box modally, then reads the answer. ConfirmerQuitter follows that path for
 * leaving the program but does not set the caption, which TitrerFermeture can prepare beforehand.
 */
#include "dialogues/frmquery.h"
#include "plateforme/ecran.h"
#include "plateforme/erreurs.h"
#include "etude/etat.h"
#include "dialogues/frmmessage.h"
#include "dialogues/icones.h"
#include "dialogues/routines.h"
#include <QApplication>
#include <QMouseEvent>

using namespace plateforme;

frmQuery::frmQuery()
{
    PreparerBoiteFixe(this, 6255, 2730);
    lblMessage = new QPlainTextEdit(this);
    lblMessage->setObjectName("lblMessage");
    lblMessage->setReadOnly(true);
    lblMessage->setFocusPolicy(Qt::NoFocus);
    // A text edit receives its mouse presses on its viewport, so a filter on the edit itself would
    // miss them.
    lblMessage->viewport()->installEventFilter(this);
    Placer(lblMessage, 1080, 600, 3975, 1335);
    // Left to right: 0, 2, 1.
    const double gauche[3] = {1080, 3960, 2520};
    // Leaves gaps of 225: button 0 ends at 1080 + 1215 = 2295, button 2 runs from 2520 to 3735,
    // button 1 starts at 3960.
    const double largeur[3] = {1215, 1095, 1215};
    for (int i = 0; i < 3; ++i) {
        Command1[i] = new QPushButton(this);
        Command1[i]->setObjectName(QString("Command1_%1").arg(i));
        // Enter presses the button that has the focus; the default one when none has it.
        Command1[i]->setAutoDefault(true);
        Placer(Command1[i], gauche[i], 2160, largeur[i], 495);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    Command1[0]->setDefault(true);
    imgIcon = new QLabel(this);
    imgIcon->setObjectName("imgIcon0");
    Placer(imgIcon, 5520, 240, 495, 493);
}

void frmQuery::Form_Load()
{
    Pieger(355, [&] {
        CentrerFeuille(this);
        setWindowTitle(titreMessage);
        lblMessage->setPlainText(texteMessage);
        if (iconeMessage != 0) {
            if (iconeMessage < 1 || iconeMessage > 7) vb::Lever(9);
            imgIcon->setPixmap(IconeMessage(iconeMessage));
        } else {
            imgIcon->clear();
        }
        Command1[0]->setText(boutonsQuestion[0]);
        Command1[0]->setVisible(true);
        // An empty caption hides its button; button 0 is shown whatever its caption.
        for (int i = 1; i < 3; ++i) {
            Command1[i]->setText(boutonsQuestion[i]);
            Command1[i]->setVisible(!boutonsQuestion[i].isEmpty());
        }
        // Escape answers "&Annuler" where the question has it, as its click does.
        boutonAnnulation = nullptr;
        // isVisibleTo tells whether the button will show once the form does; isVisible would be
        // false while the form is still hidden.
        for (QPushButton* b : Command1)
            if (b->isVisibleTo(this) && b->text() == QStringLiteral("&Annuler")) boutonAnnulation = b;
        Command1[0]->setFocus();
    });
}

void frmQuery::Form_QueryUnload(int16_t& annuler, int16_t modeFermeture)
{
    // Only a button closes it, so that reponseQuestion is always set.
    if (modeFermeture != FermetureCode) annuler = -1;
}

void frmQuery::Command1_Click(int index)
{
    // The answer is the button's index, not its place on screen: the middle button gives 2.
    reponseQuestion = static_cast<int16_t>(index);
    Decharger();
}

void frmQuery::mousePressEvent(QMouseEvent* e)
{
    QApplication::beep();
    Feuille::mousePressEvent(e);
}

bool frmQuery::eventFilter(QObject* objet, QEvent* evenement)
{
    if (lblMessage && objet == lblMessage->viewport() && evenement->type() == QEvent::MouseButtonPress) {
        QApplication::beep();
        // Returning true stops the press here, so the text does not handle it after the beep.
        return true;
    }
    return Feuille::eventFilter(objet, evenement);
}

void TitrerFermeture(int16_t modeFermeture)
{
    // A nonzero changerPoste wins over the closing mode; a mode outside 0 to 3 gives an empty
    // caption.
    if (changerPoste != 0) titreMessage = QStringLiteral("Changer...");
    else if (modeFermeture >= 0 && modeFermeture <= 3) titreMessage = plateforme::TexteModeFermeture(modeFermeture);
    else titreMessage = QString();
}

bool ConfirmerQuitter()
{
    texteMessage = QStringLiteral("Veux tu vraiment quitter Morveline? Si tu veux etudier un autre poste, "
                                  "annule et clique change dans le menu poste");
    iconeMessage = 3;
    boutonsQuestion = {QStringLiteral("&Quitter"), QStringLiteral("&Annuler"), QString()};
    plateforme::AfficherModal<frmQuery>();
    // "&Quitter" is button 0; "&Annuler" answers 1, which returns false and leaves
    // quitterProgramme as it was.
    if (reponseQuestion != 0) return false;
    quitterProgramme = -1;
    return true;
}
