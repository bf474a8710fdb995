#include "relays/modeles.h"
#include <gtest/gtest.h>

// The table is read by type code: a code without a row gives the empty row, whose entries all do
// nothing when called through AppelerModele.
TEST(TableModeles, UnCodeHorsDe1A12DonneUneLigneVide)
{
    for (int32_t code : {-1, 0, 13, 32767}) {
        const ModeleRelais& m = Modele(code);
        EXPECT_EQ(m.chargerFormulaire, nullptr) << code;
        EXPECT_EQ(m.tracerCaracteristique, nullptr) << code;
        EXPECT_EQ(m.imprimerReglages, nullptr) << code;
        EXPECT_EQ(m.offrePartieReglages, nullptr) << code;
        for (int poste : {1, 2}) EXPECT_EQ(m.construireSuperposition[poste], nullptr) << code;
        AppelerModele(m.lireReglages);
        AppelerModelePoste(m.sauverPoste, 1);
    }
}

TEST(TableModeles, LesLignesVontParLeCodeLuiMeme)
{
    EXPECT_NE(Modele(1).tracerCaracteristique, nullptr);
    EXPECT_NE(Modele(1).lireReglages, nullptr);
    // The print options offer the settings part only for the models whose report goes past page 2.
    for (int32_t code = 1; code <= 12; ++code) {
        const bool attendu = !(code == 3 || code == 4 || code == 5 || code == 11);
        ASSERT_NE(Modele(code).offrePartieReglages, nullptr) << code;
        if (code != 5) EXPECT_EQ(Modele(code).offrePartieReglages(), attendu) << code;
    }
}
