#include "line/frmdeuxbouts.h"
#include "plot/transit.h"
#include "data/copiesligne.h"
#include "data/etat.h"
#include "etude/etat_ligne.h"
#include "plateforme/ecran.h"
#include "plateforme/erreurs.h"
#include "etude/etat.h"
#include "dialogues/routines.h"
#include <QFrame>

using namespace ligne;
using plateforme::Pieger;
using plateforme::Placer;

frmdeuxbouts::frmdeuxbouts()
{
    setFont(plateforme::Police("MS Sans Serif", 8.25));
    Placer(this, 0, 0, 5700, 3900);
    setFixedSize(size());

    picture1[0] = new QLabel(this);
    picture1[0]->setPixmap(ImageRelais(false));
    picture1[1] = new QLabel(this);
    picture1[1]->setPixmap(ImageRelais(true));
    for (QLabel* l : picture1) l->hide();

    Fraoption = CreerCadre(this, QString::fromUtf8("Place la protection sur l'une des deux extrémités"), 120, 120, 5460,
                           1800);
    placerprotection = CreerCadre(Fraoption, " ", 120, 300, 5220, 1380);
    CreerEtiquette(placerprotection, "A", 420, 180, 300, 255);
    CreerEtiquette(placerprotection, "B", 4560, 180, 300, 255);
    auto* trait = new QFrame(placerprotection);
    trait->setFrameShape(QFrame::HLine);
    trait->setLineWidth(2);
    Placer(trait, 600, 480, 4020, 60);
    for (int i = 0; i < 2; ++i) {
        imgprotec[i] = new plateforme::EtiquetteCliquable(placerprotection);
        imgprotec[i]->setPixmap(picture1[0]->pixmap());
        imgprotec[i]->setCursor(Qt::PointingHandCursor);
        Placer(imgprotec[i], i == 0 ? 330 : 4470, 510, 540, 600);
        connect(imgprotec[i], &plateforme::EtiquetteCliquable::clic, this, [this, i] { imgprotec_Click(i); });
    }

    d2 = CreerCadre(this, QString::fromUtf8("extrémités"), 120, 2040, 5460, 900);
    for (int i = 1; i <= 2; ++i) {
        d3[i] = CreerCadre(d2, i == 1 ? "A" : "B", 120 + (i - 1) * 2700, 240, 2520, 560);
        Label14[i] = CreerEtiquette(d3[i], QString(), 120, 240, 2280, 255);
    }
    Command1 = CreerBouton(this, "OK", 2520, 3180, 1455, 435);
    Command2 = CreerBouton(this, "annuller", 4125, 3180, 1455, 435);
    plateforme::DefinirAnnulation(Command2);
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

void frmdeuxbouts::Form_Load()
{
    amontAuChargement = xTransfoAmont;
    avalAuChargement = xTransfoAval;
    tiersAuChargement = xTransfoTiers;
    Pieger(260, [&] {
        CentrerFeuille(this);
        setWindowTitle(QStringLiteral("MORVELINE") + " [" + nomPoste + "]");
        for (int i = 1; i <= 2; ++i) Label14[i]->setText(NomExtremite(ordreExtremites[i]));
        LirePosition();
    });
}

void frmdeuxbouts::LirePosition()
{
    Pieger(262, [&] { PlacerProtection(positionProtection); });
}

void frmdeuxbouts::PlacerProtection(int16_t extremite)
{
    Pieger(263, [&] {
        if (extremite < 0 || extremite > 1) vb::Lever(9);
        imgprotec[extremite]->setPixmap(picture1[1]->pixmap());
        if (extremite != extremiteChoisie) imgprotec[extremiteChoisie]->setPixmap(picture1[0]->pixmap());
        extremiteChoisie = extremite;
    });
}

void frmdeuxbouts::imgprotec_Click(int index)
{
    Pieger(261, [&] {
        PlacerProtection(static_cast<int16_t>(index));
        DefinirReactancesTransfo(extremiteChoisie); // as the redraw does
    });
}

void frmdeuxbouts::EnregistrerPosition()
{
    Pieger(264, [&] {
        positionProtection = extremiteChoisie;
        ConfirmerExtremiteDansLaLigne();
        donneesModifiees = -1;
    });
}

void frmdeuxbouts::Command1_Click()
{
    EnregistrerPosition();
    Decharger();
}

void frmdeuxbouts::Command2_Click()
{
    Annuler();
    Decharger();
}

void frmdeuxbouts::Annuler()
{
    // Nothing is kept of a cancelled placement, not even the reactances seen from the clicked end.
    codeErreur = -1;
    xTransfoAmont = amontAuChargement;
    xTransfoAval = avalAuChargement;
    xTransfoTiers = tiersAuChargement;
}

void frmdeuxbouts::Form_QueryUnload(int16_t& annuler, int16_t modeFermeture)
{
    if (modeFermeture == plateforme::FermetureMenuSysteme) Annuler();
}
