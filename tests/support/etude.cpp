#include "support/etude.h"
#include "line/etat.h"
#include "shell/frmnumero.h"
#include "support/support.h"
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace support {

void SaisirLigne()
{
    typeLigne = 0;
    typeLiaison = 0;
    ligneLongue = 0;
    tensionPrimaire = 225;
    courantCourtCircuit = 31.5;
    courantPrimaireTC = 1000;
    courantSecondaireTC = 1;
    XL[1] = 20;
    RL[1] = 4.25;
    Longueur[1] = 50;
    Ittri = 800;
    Itmono = 800;
    Itmax = 1000;
    CRt = 1.2;
    CRm = 1.5;
    xTransfoAval = 60;
    xTransfoAmont = 60;
    X1PB = 16;
    rapportTT = 2200;
    rapportTC = 1000;
    rapportImpedance = rapportTT / rapportTC;
}

void NumeroPuisOK(const QString& numero)
{
    RepondreAuProchainModal("OK");
    AgirSurProchainModal([numero](QWidget* w) {
        auto* f = qobject_cast<frmnumero*>(w);
        ASSERT_NE(f, nullptr);
        f->txtnumero->setText(numero);
        f->Command1->click();
        f->Command3->click();
    });
}

} // namespace support
