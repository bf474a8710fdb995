/*
 * Tests the list of typed values that a setting, identified by idReglage, keeps in table TR.
 * DebuterListeTR puts positionTR back to 0, and each write or read then moves it on by one, so
 * values must be read in the order they were written. A genre code stored beside each value gives
 * it back its type. A failed read sets lectureEchouee to -1, and it stays so until the caller
 * clears it.
 */
#include "data/base.h"
#include "data/etat.h"
#include "data/listetr.h"
#include "outils.h"
#include <cmath>
#include <stdexcept>
#include <gtest/gtest.h>

TEST(ListeTR, LesValeursReviennentAvecLeurGenreEtToutesLeursDecimales)
{
    OuvrirBase();
    idReglage = 5;
    DebuterListeTR();
    // The C++ type of the argument decides the genre, so the casts matter: the same number as
    // int16_t and int32_t comes back as Short and Int. Both values are at the limit of their type.
    EcrireValeurTR(int16_t(-32768));
    EcrireValeurTR(int32_t(2147483647));
    EcrireValeurTR(0.1f);
    EcrireValeurTR(M_PI / 7);
    EcrireValeurTR(QStringLiteral("Saint-Jean-d'Angély"));
    EcrireValeurTR(true);
    EXPECT_EQ(positionTR, 6);

    lectureEchouee = 0;
    DebuterListeTR();
    // Initialisers in one declaration run from left to right, so these six reads take positions 0
    // to 5 in writing order.
    const QVariant entier = LireValeurTR(), long_ = LireValeurTR(), simple = LireValeurTR(), double_ = LireValeurTR(),
                   texte = LireValeurTR(), booleen = LireValeurTR();
    EXPECT_EQ(entier.typeId(), QMetaType::Short);
    EXPECT_EQ(entier.value<short>(), -32768);
    EXPECT_EQ(long_.typeId(), QMetaType::Int);
    EXPECT_EQ(long_.toInt(), 2147483647);
    EXPECT_EQ(simple.typeId(), QMetaType::Float);
    EXPECT_EQ(simple.toFloat(), 0.1f);
    EXPECT_EQ(double_.typeId(), QMetaType::Double);
    EXPECT_EQ(double_.toDouble(), M_PI / 7);
    EXPECT_EQ(texte.toString(), QString::fromUtf8("Saint-Jean-d'Angély"));
    EXPECT_EQ(booleen.typeId(), QMetaType::Bool);
    EXPECT_TRUE(booleen.toBool());
    EXPECT_EQ(lectureEchouee, 0);
    EXPECT_EQ(positionTR, 6);
}

TEST(ListeTR, UnePositionVideSePasseEtLeDrapeauResteLeve)
{
    OuvrirBase();
    idReglage = 9;
    DebuterListeTR();
    EcrireValeurTR(1.5);
    // Position 1 is left without a row, position 2 holds a null and position 3 a valid 7 of genre
    // 2. Each failure must still advance the position, or the 7 would never be reached.
    verif::Executer("INSERT INTO TR (id_key, id_pos, Valeur, genre) VALUES (9, 2, NULL, 5)");
    verif::Executer("INSERT INTO TR (id_key, id_pos, Valeur, genre) VALUES (9, 3, 7, 2)");
    lectureEchouee = 0;
    DebuterListeTR();
    EXPECT_EQ(LireValeurTR().toDouble(), 1.5);
    EXPECT_EQ(lectureEchouee, 0);
    EXPECT_FALSE(LireValeurTR().isValid()); // no row
    EXPECT_EQ(lectureEchouee, -1);
    EXPECT_FALSE(LireValeurTR().isValid()); // null
    EXPECT_EQ(LireValeurTR().value<short>(), 7);
    EXPECT_EQ(lectureEchouee, -1);          // never cleared by a read
    EXPECT_EQ(positionTR, 4);
}

// An empty text is a value: stored as one, and read back as one when an earlier save stored it as
// null; neither is a missing position of the list.
TEST(ListeTR, UnTexteVideEstUneValeurMemeEnregistreNul)
{
    OuvrirBase();
    idReglage = 4;
    DebuterListeTR();
    EcrireValeurTR(1.5);
    EcrireValeurTR(QString());
    EXPECT_EQ(verif::Nombre("SELECT count(*) FROM TR WHERE id_key = 4 AND id_pos = 1 AND Valeur = ''"), 1);
    // Genre 8 is text, and that is what turns this null into an empty string; a null of genre 5
    // counts as missing.
    verif::Executer("INSERT INTO TR (id_key, id_pos, Valeur, genre) VALUES (4, 2, NULL, 8)");
    positionsManquantes.clear();
    valeursLuesTR = 0;
    DebuterListeTR();
    EXPECT_EQ(LireValeurTR().toDouble(), 1.5);
    for (int position : {1, 2}) {
        const QVariant texte = LireValeurTR();
        EXPECT_EQ(texte.typeId(), QMetaType::QString) << position;
        EXPECT_EQ(texte.toString(), QString()) << position;
    }
    // 1.5 and both empty texts count as values read.
    EXPECT_EQ(valeursLuesTR, 3);
    EXPECT_EQ(TexteReglagesManquants(), QString());
}

TEST(ListeTR, RecrireUneListeLaMetAJourSurPlace)
{
    OuvrirBase();
    idReglage = 3;
    // The second pass writes i + 100 over i, so position 49 goes from 49 to 149 and the row count
    // stays at 50 instead of reaching 100.
    for (int passe = 0; passe < 2; ++passe) {
        DebuterListeTR();
        for (int i = 0; i < 50; ++i) EcrireValeurTR(double(i + passe * 100));
    }
    EXPECT_EQ(verif::Nombre("SELECT count(*) FROM TR WHERE id_key = 3"), 50);
    EXPECT_EQ(verif::Valeur("SELECT Valeur FROM TR WHERE id_key = 3 AND id_pos = 49").toDouble(), 149);
}

TEST(ListeTR, SansBaseToutEstPerduMaisLaPositionAvance)
{
    // Without the base file the write is lost, but the following read still moves the position
    // from 0 to 1.
    QFile::remove(support::DossierTest() + "/bd1.db");
    OuvrirBase();
    idReglage = 1;
    DebuterListeTR();
    EcrireValeurTR(2.0);
    lectureEchouee = 0;
    DebuterListeTR();
    EXPECT_FALSE(LireValeurTR().isValid());
    EXPECT_EQ(lectureEchouee, -1);
    EXPECT_EQ(positionTR, 1);
}

// The values a save would write, noted without touching the stored list or the writing position.
TEST(ListeTR, UnReleveNEcritRien)
{
    OuvrirBase();
    idReglage = 7;
    DebuterListeTR();
    EcrireValeurTR(2.5);
    // An arbitrary position that must survive the DebuterListeTR called inside the noting.
    positionTR = 3;
    const QVariantList releve = ReleverValeursTR([] {
        DebuterListeTR();
        EcrireValeurTR(4.0);
        EcrireValeurTR(int16_t(-1));
    });
    // Each value is followed by its genre: 4.0 with 5 for a double, then -1 with 2 for a 16-bit
    // integer.
    EXPECT_EQ(releve, (QVariantList{4.0, 5, -1, 2}));
    EXPECT_EQ(positionTR, 3);
    DebuterListeTR();
    EXPECT_EQ(LireValeurTR().toDouble(), 2.5);
    // Position 1 still has no row, so the noted -1 did not reach the base.
    EXPECT_FALSE(LireValeurTR().isValid());

    // A writer that stops half way: the next list is written to the base all the same.
    EXPECT_THROW(ReleverValeursTR([] {
                     EcrireValeurTR(9.0);
                     throw std::runtime_error("arrêt");
                 }),
                 std::runtime_error);
    // If the exception left the noting active, 6.5 would not be stored and the read would return
    // the earlier 2.5.
    DebuterListeTR();
    EcrireValeurTR(6.5);
    DebuterListeTR();
    EXPECT_EQ(LireValeurTR().toDouble(), 6.5);
}
