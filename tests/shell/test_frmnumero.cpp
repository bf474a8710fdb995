/*
 * Drives the number form through its own buttons and checks the shared variables it leaves behind.
 * Command1 checks the typed text and shows Command3 only if it is accepted; Command3 then puts the
 * number in idNumero and unloads the form, while Command2 unloads it with idNumero untouched. A
 * refusal opens a modal message, so its answer is queued before the click that triggers it.
 */
#include "shell/frmnumero.h"
#include "data/stockage.h"
#include "shell/etat.h"
#include "support/support.h"
#include <gtest/gtest.h>

using namespace plateforme;

// Only a whole number from 1 to 6 can be confirmed; anything else keeps "Confirmer" hidden.
TEST(NumeroProtection, SeulsLesNombresDeUnASixSontConfirmables)
{
    struct Cas { const char* texte; bool accepte; int16_t numero; };
    // The comma is a decimal separator: "4,0" is whole and gives 4, "2,5" is refused. 99999 is
    // also beyond int16_t, whose maximum is 32767.
    const Cas cas[] = {{"3", true, 3},   {"1", true, 1},   {"6", true, 6},     {"0", false, 0},
                       {"7", false, 0},  {"", false, 0},   {"abc", false, 0},  {"2,5", false, 0},
                       {"-1", false, 0}, {"4,0", true, 4}, {"99999", false, 0}};
    for (const Cas& c : cas) {
        // Cleared for each case, so a number accepted earlier cannot pass for this one's result.
        numeroSaisi = 0;
        frmnumero* f = Charger<frmnumero>();
        EXPECT_FALSE(f->Command3->isVisibleTo(f));
        EXPECT_FALSE(f->Command2->isVisibleTo(f));
        f->txtnumero->setText(QString::fromUtf8(c.texte));
        if (!c.accepte) support::RepondreAuProchainModal("OK"); // the message that says why
        f->Command1->click();
        EXPECT_EQ(f->Command3->isVisibleTo(f), c.accepte) << c.texte;
        EXPECT_TRUE(f->Command2->isVisibleTo(f)) << c.texte;
        EXPECT_EQ(numeroSaisi, c.numero) << c.texte;
        EXPECT_TRUE(support::ReponsesEpuisees()) << c.texte;
        // Unloads the form, so the next case starts with both buttons hidden again.
        f->Command2->click();
    }
}

TEST(NumeroProtection, ConfirmerPrendLeNumeroAnnullerNeChangeRien)
{
    idNumero = 0;
    frmnumero* f = Charger<frmnumero>();
    f->txtnumero->setText("5");
    f->Command1->click();
    EXPECT_FALSE(f->Label2->isVisibleTo(f));
    f->Command2->click();
    EXPECT_EQ(idNumero, 0);
    EXPECT_FALSE(EstChargee<frmnumero>());

    f = Charger<frmnumero>();
    f->txtnumero->setText("2");
    f->Command1->click();
    f->txtnumero->setText("8"); // typed after the check: only a checked number is confirmed
    support::RepondreAuProchainModal("OK");
    f->Command1->click();
    // The accepted 2 had shown Command3; refusing 8 must hide it again.
    EXPECT_FALSE(f->Command3->isVisibleTo(f));
    f->txtnumero->setText("4");
    f->Command1->click();
    f->Command3->click();
    EXPECT_EQ(idNumero, 4);
    EXPECT_FALSE(EstChargee<frmnumero>());
}

TEST(NumeroProtection, NumeroDejaUtiliseAvertitMaisSeConfirme)
{
    OuvrirBase();
    QSqlQuery q(stockage::Connexion());
    // Number 3 is taken for exactly the poste, depart, piquage and protection type selected below,
    // so 2 is free and 3 raises the warning.
    ASSERT_TRUE(stockage::Executer(q, "INSERT INTO Morveline (id, id_poste, id_depart, id_piquage, id_protection, "
                                      "id_numero, id_ligne, id_reglage) VALUES (1, 4, 5, 0, 2, 3, 1, 1)"));
    FermerBase();
    idPoste = 4;
    idDepart = 5;
    idPiquage = 0;
    typeProtection = 2;

    frmnumero* f = Charger<frmnumero>();
    f->txtnumero->setText("2");
    f->Command1->click();
    EXPECT_EQ(numeroDejaUtilise, 0);
    EXPECT_FALSE(f->Label2->isVisibleTo(f));
    f->txtnumero->setText("3");
    f->Command1->click();
    EXPECT_EQ(numeroDejaUtilise, 1);
    EXPECT_TRUE(f->Label2->isVisibleTo(f));
    EXPECT_TRUE(f->Command3->isVisibleTo(f));
    f->Command3->click();
    EXPECT_EQ(idNumero, 3);
}
