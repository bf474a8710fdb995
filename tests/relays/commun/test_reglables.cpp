#include "etude/etat_ligne.h"
#include "plateforme/ecran.h"
#include "plateforme/vb.h"
#include "relays/commun/lignes.h"
#include "relays/commun/reglables.h"
#include "dialogues/routines.h"
#include <QWidget>
#include <array>
#include <gtest/gtest.h>

namespace {

// A table of steps as the relays give them, held in single precision, index 1 to 6.
const std::array<float, 7> Echelons{0, 2.5f, 3.1f, 3.8f, 4.7f, 5.8f, 7.1f};

} // namespace

TEST(ValeurReglable, TableDEchelonsDessousPourLaZone1DessusAilleurs)
{
    struct Cas {
        double desire;
        int zone;
        int attendu;
    };
    const Cas cas[] = {
        {4.0, 1, 3},  {4.0, 2, 4},  // between two steps
        {3.8f, 1, 3}, {3.8f, 3, 3}, // on a step as held: that step on either side
        {1.0, 1, 1},  {1.0, 2, 1},  // below the table: its first step
        {9.0, 1, 6},  {9.0, 4, 6},  // above it: its last step
        {7.1f, 1, 6}, {2.5f, 2, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.desire << " zone " << c.zone);
        EXPECT_EQ(IndexReglable(Echelons, 1, 6, c.desire, SensDeZone(c.zone)), c.attendu);
    }
    // A table read through a function: steps divided by a factor, as some relays scale them.
    EXPECT_EQ(IndexReglable(
                  1, 6, [](int i) { return Echelons[i] / 2.0; }, 1.6, Sens::VersLeBas),
              2);
}

TEST(ValeurReglable, PlageAvecPas)
{
    struct Cas {
        double desire, minimum, maximum, pas;
        Sens sens;
        double attendu;
    };
    const Cas cas[] = {
        {37, 0, 150, 10, Sens::VersLeBas, 30},           {37, 0, 150, 10, Sens::VersLeHaut, 40},
        {155, 0, 150, 10, Sens::VersLeHaut, 150},        {-5, 0, 150, 10, Sens::VersLeBas, 0},
        {0.3, 0.1, 200, 0.1, Sens::VersLeBas, 0.3}, // on the grid despite 0.3 / 0.1 not being 3 in binary
        {0.3, 0.1, 200, 0.1, Sens::VersLeHaut, 0.3},     {1.234, 0.1, 200, 0.01, Sens::VersLeBas, 1.23},
        {1.234, 0.1, 200, 0.01, Sens::VersLeHaut, 1.24}, {199.995, 0.1, 200, 0.01, Sens::VersLeHaut, 200},
        {0.1, 0.1, 200, 0.01, Sens::VersLeBas, 0.1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.desire);
        EXPECT_NEAR(ValeurReglable(c.desire, c.minimum, c.maximum, c.pas, c.sens), c.attendu, 1e-12);
    }
}

TEST(ValeurReglable, PrecisionDeLaZoneQuiLaMontre)
{
    EXPECT_EQ(AuMotif(12.345678, "##0.00"), 12.35);
    EXPECT_EQ(AuMotif(12.6, "###0"), 13);
    QWidget page;
    auto* z = ZoneValeur(&page, "#0.0", 0, 0);
    EXPECT_EQ(AfficherDansZone(z, 3.14159), 3.1);
    EXPECT_EQ(z->text(), QStringLiteral("3,1"));
}

TEST(LignesDeFormulaire, OhmBTAvecSonJumeauHT)
{
    rapportImpedance = 2.5;
    QWidget page;
    QLabel* ht = nullptr;
    auto* z = LigneOhm(&page, 400, "RA1", 1500, ht, "BT   (", "HT)");
    AfficherValeur(z, 4.0);
    EXPECT_EQ(ht->text(), QStringLiteral("10,00"));
    // The ohm sign of each side is a Symbol-font "W" shown as the ohm sign.
    int ohms = 0;
    for (auto* l : page.findChildren<QLabel*>())
        if (l->text() == plateforme::TexteSymbole("W")) ++ohms;
    EXPECT_EQ(ohms, 2);

    QWidget desirees, reglees;
    const PaireReglage p = LignePaire(&desirees, 200, &reglees, 200, 300);
    ReactanceZone x{4.4444, 11.111, 4.0, 10.0};
    AfficherPaire(p, x);
    EXPECT_EQ(p.desiree->text(), QStringLiteral("4,44"));
    EXPECT_EQ(p.desireeHT->text(), QStringLiteral("11,11"));
    EXPECT_EQ(p.regleeBT->text(), QStringLiteral("4,00"));
    EXPECT_EQ(p.regleeHT->text(), QStringLiteral("10,00"));
    rapportImpedance = 0;
}
