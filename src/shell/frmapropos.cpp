/*
 * Builds a fixed-size about box from a raised panel holding the long name, the logo and a year,
 * and closes it on Enter or on a mouse release over the panel or its labels. The constructor makes
 * the widgets and routes their events through this window's filter; Form_Load then centres the box
 * and fills in the texts.
 */
#include "shell/frmapropos.h"
#include "plateforme/ecran.h"
#include "dialogues/frmmessage.h"
#include "dialogues/icones.h"
#include "dialogues/routines.h"
#include <QMouseEvent>

using namespace plateforme;

const char* const nomLongMorveline =
    "Module Outil de Réglage et de Vérification des Éléments de Lignes : Impédances, Nœuds, Échelons";

frmAPropos::frmAPropos()
{
    PreparerBoiteFixe(this, 4575, 4545);
    setCursor(Qt::ArrowCursor);
    apercuTouches = true;
    panel3d1 = new QFrame(this);
    panel3d1->setObjectName("panel3d1");
    panel3d1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Placer(panel3d1, 120, 960, 4335, 3555);
    lblAPropos = new QLabel(panel3d1);
    lblAPropos->setObjectName("lblAPropos");
    lblAPropos->setAlignment(Qt::AlignCenter);
    lblAPropos->setWordWrap(true);
    Placer(lblAPropos, 120, 120, 4095, 855);
    picLogo = new QLabel(panel3d1);
    picLogo->setObjectName("picLogo");
    Placer(picLogo, 1110, 1035, 2115, 2175);
    picLogo->setPixmap(LogoMorveline(std::min(Pixels(2115), Pixels(2175))));
    Etiquette3 = new QLabel("1997", panel3d1);
    Etiquette3->setObjectName("Etiquette3");
    Etiquette3->setAlignment(Qt::AlignCenter);
    Placer(Etiquette3, 120, 3240, 4095, 255);
    // A release goes first to the widget under the pointer, and the labels cover much of the
    // panel, so each one needs the filter for a click anywhere on it to close the box.
    for (QWidget* w : {static_cast<QWidget*>(panel3d1), static_cast<QWidget*>(lblAPropos),
                       static_cast<QWidget*>(picLogo), static_cast<QWidget*>(Etiquette3)})
        w->installEventFilter(this);
}

void frmAPropos::Form_Load()
{
    CentrerFeuille(this);
    setWindowTitle(QStringLiteral("MORVELINE") + QStringLiteral(" : A propos ..."));
    lblAPropos->setText(QString::fromUtf8(nomLongMorveline));
}

void frmAPropos::Form_KeyDown(int& codeTouche, int)
{
    // The key is tested before it is zeroed: every key is swallowed, but only 13, Enter, closes
    // the box.
    const bool entree = codeTouche == 13;
    codeTouche = 0;
    if (entree) Decharger();
}

bool frmAPropos::eventFilter(QObject* objet, QEvent* evenement)
{
    if (evenement->type() == QEvent::MouseButtonRelease &&
        (objet == this || objet == panel3d1 || objet == lblAPropos || objet == picLogo || objet == Etiquette3)) {
        Decharger();
        return true;
    }
    return Feuille::eventFilter(objet, evenement);
}
