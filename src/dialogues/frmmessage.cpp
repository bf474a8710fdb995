/*
 * Shows a modal message box whose caption, text and picture pass through the shared variables
 * titreMessage, texteMessage and iconeMessage. AfficherMessage fills them and then opens the box;
 * Form_Load reads them, so they must be set before the box is loaded. The OK button and the Enter
 * key both close it.
 */
#include "dialogues/frmmessage.h"
#include "plateforme/ecran.h"
#include "plateforme/erreurs.h"
#include "etude/etat.h"
#include "dialogues/icones.h"
#include "dialogues/routines.h"

using namespace plateforme;

void PreparerBoiteFixe(Feuille* f, double largeurTwips, double hauteurTwips)
{
    // CustomizeWindowHint drops the default title bar hints, so only the title asked for here is
    // left, with no close button.
    f->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The heights given are those of the client area: the controls reach their bottom edge.
    f->setFixedSize(Pixels(largeurTwips - 60), Pixels(hauteurTwips));
    f->setAutoFillBackground(true);
    QPalette pal = f->palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    f->setPalette(pal);
    f->setFont(Police("MS Sans Serif", 8.25, true));
    PoserMarqueFabricant(f);
}

frmMessage::frmMessage()
{
    PreparerBoiteFixe(this, 5355, 2955);
    apercuTouches = true;
    lbmMessage = new QPlainTextEdit(this);
    lbmMessage->setObjectName("lbmMessage");
    lbmMessage->setReadOnly(true);
    lbmMessage->setFocusPolicy(Qt::NoFocus);
    Placer(lbmMessage, 1080, 600, 3375, 1815);
    lblMessage = new QPushButton("OK", this);
    lblMessage->setObjectName("lblMessage");
    lblMessage->setFont(Police("MS Sans Serif", 9.75, true));
    lblMessage->setStyleSheet("background-color: rgb(0, 255, 255);");
    Placer(lblMessage, 4680, 2040, 615, 615);
    connect(lblMessage, &QPushButton::clicked, this, [this] { lblMessage_Click(); });
    // Slot 0 is the picture on show; slots 1 to 7 stay hidden and hold the pictures it can take.
    // Form_Load copies one across: icon 3 puts the pixmap of imgIcon[3] into imgIcon[0].
    for (int i = 0; i < 8; ++i) {
        imgIcon[i] = new QLabel(this);
        imgIcon[i]->setObjectName(QString("imgIcon%1").arg(i));
        Placer(imgIcon[i], 4680, 600, 495, 495);
        if (i > 0) {
            imgIcon[i]->setPixmap(IconeMessage(static_cast<int16_t>(i)));
            imgIcon[i]->hide();
        }
    }
}

void frmMessage::Form_Load()
{
    Pieger(268, [&] {
        CentrerFeuille(this);
        setWindowTitle(titreMessage);
        lbmMessage->setPlainText(texteMessage);
        if (iconeMessage != 0) {
            // Raises error 9 before a number such as 8 or -1 can index outside the array.
            if (iconeMessage < 1 || iconeMessage > 7) vb::Lever(9);
            imgIcon[0]->setPixmap(imgIcon[iconeMessage]->pixmap());
        } else {
            imgIcon[0]->clear();
        }
    });
}

void AfficherMessage(const QString& texte, const QString& titre, int16_t icone)
{
    // A refused text returns before the shared variables are touched, so they keep their previous
    // values.
    if (!MessagesDeLOuverture::AMontrer(texte)) return;
    titreMessage = titre;
    iconeMessage = icone;
    texteMessage = texte;
    AfficherModal<frmMessage>();
}

void frmMessage::Form_KeyDown(int& codeTouche, int)
{
    // Read before codeTouche is zeroed; 13 is Enter.
    const bool entree = codeTouche == 13;
    codeTouche = 0; // the text cannot be edited; Escape does nothing
    if (entree) Decharger();
}

void frmMessage::lblMessage_Click() { Decharger(); }
