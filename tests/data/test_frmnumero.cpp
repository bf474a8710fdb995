/*
 * Tests the box where a protection's number is typed, checked and then confirmed in two steps.
 * Command1 checks the text, puts a valid number in numeroSaisi and reveals Command3; Command3 then
 * copies the number into idNumero and closes the form, while Command2 closes it without touching
 * idNumero. The check also looks in the base for a number already in use, which raises a warning
 * but does not block. Refusals are read through BoitesMessagesVues, which empties its list at each
 * call.
 */
#include "data/frmnumero.h"
#include "data/stockage.h"
#include "etude/etat.h"
#include "support/support.h"
#include <QApplication>
#include <gtest/gtest.h>

using namespace plateforme;

// Only a whole number from 1 to 6 can be confirmed; anything else keeps "Confirmer" hidden, said
// at "OK" in words that name the box.
TEST(NumeroProtection, SeulsLesNombresDeUnASixSontConfirmables)
{
    // numero is what numeroSaisi must hold after the check, 0 for a refusal; motif is the reason
    // shown in the message, empty when the text is accepted.
    struct Cas { const char* texte; bool accepte; int16_t numero; const char* motif; };
    // The comma is the decimal separator: "4,0" is whole and gives 4, whereas "2,5" is refused.
    // Empty text gets the same reason as "0", not the one for text that is no number.
    const Cas cas[] = {{"3", true, 3, ""},
                       {"1", true, 1, ""},
                       {"6", true, 6, ""},
                       {"0", false, 0, "valeur inférieure à 1"},
                       {"7", false, 0, "valeur supérieure à 6"},
                       {"", false, 0, "valeur inférieure à 1"},
                       {"abc", false, 0, "valeur non numérique"},
                       {"2,5", false, 0, "valeur non entière"},
                       {"-1", false, 0, "valeur inférieure à 1"},
                       {"4,0", true, 4, ""},
                       {"99999", false, 0, "valeur supérieure à 6"}};
    for (const Cas& c : cas) {
        // Cleared for each case, otherwise the 4 left by "4,0" would still be there when "99999"
        // is expected to give 0.
        numeroSaisi = 0;
        frmnumero* f = Charger<frmnumero>();
        // isVisibleTo tells whether the button would show along with the form, so the result does
        // not depend on the form itself being on screen.
        EXPECT_FALSE(f->Command3->isVisibleTo(f));
        EXPECT_FALSE(f->Command2->isVisibleTo(f));
        f->txtnumero->setText(QString::fromUtf8(c.texte));
        // Discards messages seen earlier, so the comparison below covers this click alone.
        support::BoitesMessagesVues();
        f->Command1->click();
        // For "7" the expected message is "numéro de la protection : valeur supérieure à 6 (7)",
        // with the text as typed in the brackets.
        const QStringList dits = c.accepte ? QStringList{}
                                           : QStringList{QString::fromUtf8("numéro de la protection : ") +
                                                         QString::fromUtf8(c.motif) + " (" + c.texte + ")"};
        EXPECT_EQ(support::BoitesMessagesVues(), dits) << c.texte;
        EXPECT_EQ(f->Command3->isVisibleTo(f), c.accepte) << c.texte;
        EXPECT_TRUE(f->Command2->isVisibleTo(f)) << c.texte;
        EXPECT_EQ(numeroSaisi, c.numero) << c.texte;
        // Closes the form, so the next case loads it again with both buttons hidden.
        f->Command2->click();
    }
}

// What is not a whole number from 1 to 6, typed then left by Tab, is refused there in words that
// name the box: the box takes back the number it had and the focus. "OK" then takes that number.
TEST(NumeroProtection, UnNumeroHorsDeUnASixEstRefuseALaSortieDeSaCase)
{
    // 9999999999 does not fit in 32 bits, yet it must be reported as too large and not as
    // unreadable.
    const std::pair<const char*, const char*> cas[] = {{"-5", "valeur inférieure à 1"},
                                                       {"0", "valeur inférieure à 1"},
                                                       {"", "valeur inférieure à 1"},
                                                       {"9999999999", "valeur supérieure à 6"},
                                                       {"2,5", "valeur non entière"}};
    idNumero = 0;
    support::AgirSurProchainModal([&](QWidget* w) {
        auto* f = qobject_cast<frmnumero*>(w);
        ASSERT_NE(f, nullptr);
        // Leaving the box with a valid 3 makes it the number that each refusal below falls back
        // to.
        support::Taper(f->txtnumero, "3");
        support::Touche(f->txtnumero, Qt::Key_Tab, {}, QString());
        for (const auto& [texte, motif] : cas) {
            SCOPED_TRACE(texte);
            support::BoitesMessagesVues();
            support::Taper(f->txtnumero, texte);
            // Typing an empty text sends no character, so Backspace has to clear the box. The
            // assertion that follows makes sure the refused text is really there before Tab is
            // pressed.
            if (!*texte) support::Touche(f->txtnumero, Qt::Key_Backspace, {}, QString());
            ASSERT_EQ(f->txtnumero->text(), QString::fromUtf8(texte));
            support::Touche(f->txtnumero, Qt::Key_Tab, {}, QString());
            // Lets events posted while leaving the box run before the message, focus and text are
            // examined.
            QApplication::processEvents();
            EXPECT_EQ(support::BoitesMessagesVues(),
                      QStringList{QString::fromUtf8("numéro de la protection : ") + QString::fromUtf8(motif) + " (" +
                                  texte + ")"});
            EXPECT_EQ(QApplication::focusWidget(), f->txtnumero);
            EXPECT_EQ(f->txtnumero->text(), "3");
        }
        support::Cliquer(f->Command1);
        ASSERT_TRUE(f->Command3->isVisible());
        support::Cliquer(f->Command3);
    });
    AfficherModal<frmnumero>();
    EXPECT_TRUE(support::ReponsesEpuisees());
    // The loop has already consumed its own messages, so an empty list means OK accepted the
    // restored 3 silently.
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{});
    EXPECT_EQ(idNumero, 3);
}

TEST(NumeroProtection, ConfirmerPrendLeNumeroAnnullerNeChangeRien)
{
    idNumero = 0;
    frmnumero* f = Charger<frmnumero>();
    f->txtnumero->setText("5");
    f->Command1->click();
    EXPECT_FALSE(f->Label2->isVisibleTo(f));
    f->Command2->click();
    // The 5 had passed the check, but without Command3 it does not reach idNumero.
    EXPECT_EQ(idNumero, 0);
    EXPECT_FALSE(EstChargee<frmnumero>());

    f = Charger<frmnumero>();
    f->txtnumero->setText("2");
    f->Command1->click();
    f->txtnumero->setText("8"); // typed after the check: only a checked number is confirmed
    support::BoitesMessagesVues();
    f->Command1->click();
    EXPECT_EQ(support::BoitesMessagesVues(), QStringList{QString::fromUtf8("numéro de la protection : valeur supérieure à 6 (8)")});
    EXPECT_FALSE(f->Command3->isVisibleTo(f));
    f->txtnumero->setText("4");
    f->Command1->click();
    // Of the three numbers typed, 2 was checked but then replaced, and 8 was refused; 4 is the one
    // checked last, so it is the one taken.
    f->Command3->click();
    EXPECT_EQ(idNumero, 4);
    EXPECT_FALSE(EstChargee<frmnumero>());
}

TEST(NumeroProtection, NumeroDejaUtiliseAvertitMaisSeConfirme)
{
    OuvrirBase();
    QSqlQuery q(stockage::Connexion());
    ASSERT_TRUE(stockage::Executer(q, "INSERT INTO Morveline (id, id_poste, id_depart, id_piquage, id_protection, "
                                      "id_numero, id_ligne, id_reglage) VALUES (1, 4, 5, 0, 2, 3, 1, 1)"));
    FermerBase();
    // These match the inserted row, which holds number 3 for poste 4, depart 5, piquage 0 and
    // protection 2. Number 3 is therefore taken and 2 is free.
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
