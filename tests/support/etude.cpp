#include "support/etude.h"
#include "data/chargement.h"
#include "data/etat.h"
#include "data/ini.h"
#include "data/base.h"
#include "data/sauvegarde.h"
#include "data/stockage.h"
#include "line/etat.h"
#include "plateforme/fenetres.h"
#include "shell/demarrage.h"
#include "shell/etat.h"
#include "shell/frmdemarre.h"
#include "shell/frmnumero.h"
#include "support/support.h"
#include <QApplication>
#include <QLineEdit>
#include <cmath>
#include <QPushButton>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace support {

void CreerLiaison(const QString& modele, int16_t type, const QString& poste, const QString& depart)
{
    modeSuperposition = 0;
    nomPoste = poste;
    nomDepart = depart;
    nomPiquage.clear();
    nomProtection = modele;
    nomsProtections[type] = modele;
    typeProtectionChoisi = type;
    idNumero = 0;
    RepondreAuProchainModal("&Creer");
    ChargerDonnees();
    OublierReponses();
}

void CouleursDistinctes()
{
    const std::pair<const char*, int32_t> couleurs[] = {
        {"Transit 1", 0x808080}, {"Transit 2", 0x800000}, {"Transit 3", 0xC0C0C0}, {"Antipompage", 0x0000FF},
        {"Monophase", 0x00C000}, {"Triphase", 0xC00000},  {"Zones", 0x008000},     {"Directionnel", 0x800080}};
    for (const auto& [cle, couleur] : couleurs) EcrireIni("Couleurs", cle, couleur);
}

frmDemarre* OuvrirEtude()
{
    CouleursDistinctes();
    nouvelleLiaison = 0;
    reglerTout = -1;
    PreparerEtude();
    frmDemarre* principale = plateforme::Charger<frmDemarre>();
    principale->show();
    QApplication::processEvents();
    return principale;
}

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

void LigneExtremite(double x, int16_t longue)
{
    typeLigne = 0;
    typeLiaison = 0;
    ligneLongue = longue;
    tensionPrimaire = 225;
    courantCourtCircuit = 31.5;
    courantPrimaireTC = 1000;
    courantSecondaireTC = 1;
    XL[1] = x;
    RL[1] = x / 5;
    ZL[1] = std::hypot(x, x / 5);
    PHI[1] = std::atan2(x, x / 5);
    Longueur[1] = 50;
    Ittri = Itmono = 800;
    Itmax = 1000;
}

void EnregistrerProtection(const QString& poste, const QString& depart, const QString& modele, double x,
                           int16_t longue, const std::function<void()>& regler)
{
    modeSuperposition = 0;
    nomPoste = poste;
    nomDepart = depart;
    nomPiquage.clear();
    nomProtection = modele;
    idNumero = 0;
    RepondreAuProchainModal("&Creer");
    ChargerDonnees();
    OublierReponses();
    ASSERT_EQ(codeErreur, 0);
    LigneExtremite(x, longue);
    regler();
    NumeroPuisOK("1");
    ASSERT_TRUE(SauverDonnees());
    OublierReponses();
}

QStringList LignesTR(int32_t id)
{
    OuvrirBase();
    QStringList l;
    QSqlQuery q(stockage::Connexion());
    q.prepare("SELECT id_pos, valeur FROM TR WHERE id_key = ? ORDER BY id_pos");
    q.addBindValue(id);
    q.exec();
    while (q.next()) l << q.value(0).toString() + "=" + q.value(1).toString();
    FermerBase();
    return l;
}

} // namespace support
