/*
 * Checks that the PD3A settings survive a trip through the TR table and land in the right
 * variables. The first test pins the order and pointer types of the settings list. The others
 * write the globals, alter or empty them, load again and compare. Settings live partly in
 * reglagesPD3A and partly in separate globals, so the fill and clear helpers must cover both. The
 * last two tests load a record without its variant row and a record with no rows.
 */
#include "data/base.h"
#include "data/etat.h"
#include "data/listetr.h"
#include "etude/etat_ligne.h"
#include "relays/pd3a/etat.h"
#include "relays/pd3a/reglages_pd3a.h"
#include <QSqlQuery>
#include "support/reglages.h"
#include <gtest/gtest.h>

namespace {

// Every stored position holds a different, non-round value of its kind.
void RemplirReglages()
{
    auto& r = reglagesPD3A;
    auto& z = r.reactancesZones;
    for (int n = 1; n <= 4; ++n) {
        z[n].desireeBT = 100 + n; // not stored
        // Eighths and sixteenths are exact in binary (n = 1 gives 10.625 and 11.3125), so the
        // round trip can be compared with plain equality.
        z[n].desireeHT = 10.5 * n + 0.125;
        z[n].regleeBT = 200 + n; // not stored
        z[n].regleeHT = 11.25 * n + 0.0625;
    }
    r.resistanceRegleeHT = 55.5f;
    r.resistanceDesireeHT = 61.875;
    r.protectionAntipompee = -1;
    r.positionTeta = 7;
    r.angleCaracteristique = 75;
    // 0.7 has no exact binary form. The later equality therefore holds only if the full double
    // precision passes through the database.
    r.koReglage = 0.7;
    r.t1Desire = 95;
    r.t2Desire = 250;
    r.t3Desire = 400;
    r.t4Desire = 1200;
    CRm = 1.9;
    CRt = 1.35;
    positionProtection = 1;
    coefficientReport = 1.42;
    r.parametreAntipompage = 75;
    r.bandeReactiveAntipompage = 110;
    rLigne = 2.345;
    xLigne = 19.87;
    XLA = 33.3;
    UnA = 225;
    r.teleactionPresente = -1;
    r.teleactionAcceleration = 0;
    r.teleactionVerrouillage = -1;
    courantSecondaireTC = 5;
    r.positionRd = 9; // not stored
    r.modele6062 = -1;
    r.modele6562 = 0;
}

// Run between a write and a read, so that a value found afterwards must come from the table.
// Resetting the structure does not reach the separate globals, hence the lines after it; a new
// stored global has to be added here too.
void EffacerReglages()
{
    reglagesPD3A = {};
    CRm = CRt = coefficientReport = rLigne = xLigne = XLA = 0;
    UnA = 0;
    positionProtection = 0;
    courantSecondaireTC = 0;
}

int NombreLignes(int idKey)
{
    QSqlQuery q(stockage::Connexion());
    q.exec(QStringLiteral("SELECT COUNT(*) FROM TR WHERE id_key = %1").arg(idKey));
    // A COUNT query yields one row even when nothing matches, but the query stands before it until
    // next() is called.
    q.next();
    return q.value(0).toInt();
}

class ListeTRPD3A : public support::BaseReglages<31> {
protected:
    void SetUp() override
    {
        BaseReglages::SetUp();
        // The settings are globals that outlive a test, so each test starts from zeros whatever
        // ran before it.
        EffacerReglages();
    }
};

} // namespace

TEST_F(ListeTRPD3A, TrenteDeuxPositionsDansLOrdreEtLeursGenres)
{
    const ListeTR liste = ListeReglagesPD3A();
    ASSERT_EQ(liste.size(), 32u);
    auto& r = reglagesPD3A;
    auto& z = r.reactancesZones;
    // std::get throws when the entry holds another pointer type, so each line checks the type as
    // well as the address. Zones 1 to 4 take positions 0 to 3 for the desired values and 4 to 7
    // for the set ones.
    EXPECT_EQ(std::get<double*>(liste[0]), &z[1].desireeHT);
    EXPECT_EQ(std::get<double*>(liste[3]), &z[4].desireeHT);
    EXPECT_EQ(std::get<double*>(liste[4]), &z[1].regleeHT);
    EXPECT_EQ(std::get<double*>(liste[7]), &z[4].regleeHT);
    EXPECT_EQ(std::get<float*>(liste[8]), &r.resistanceRegleeHT);
    EXPECT_EQ(std::get<int16_t*>(liste[10]), &r.protectionAntipompee);
    EXPECT_EQ(std::get<float*>(liste[12]), &r.angleCaracteristique);
    EXPECT_EQ(std::get<int16_t*>(liste[17]), &r.t4Desire);
    EXPECT_EQ(std::get<double*>(liste[18]), &CRm);
    EXPECT_EQ(std::get<int16_t*>(liste[20]), &positionProtection);
    EXPECT_EQ(std::get<double*>(liste[21]), &coefficientReport);
    EXPECT_EQ(std::get<float*>(liste[23]), &r.bandeReactiveAntipompage);
    EXPECT_EQ(std::get<int32_t*>(liste[27]), &UnA);
    EXPECT_EQ(std::get<int16_t*>(liste[30]), &r.teleactionVerrouillage);
    EXPECT_EQ(std::get<float*>(liste[31]), &courantSecondaireTC);
}

TEST_F(ListeTRPD3A, AllerRetourGardeChaqueValeurEtLaVariante)
{
    RemplirReglages();
    EcrireReglagesPD3A();
    EXPECT_EQ(NombreLignes(31), 33); // the 32 values, then the variant
    QSqlQuery q(stockage::Connexion());
    // List positions count from 0 to 31, so the variant row comes next at 32.
    ASSERT_TRUE(q.exec("SELECT Valeur FROM TR WHERE id_key = 31 AND id_pos = 32"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 6062);

    EffacerReglages();
    LireReglagesPD3A();
    const auto& r = reglagesPD3A;
    const auto& z = r.reactancesZones;
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(z[n].desireeHT, 10.5 * n + 0.125) << n;
        EXPECT_EQ(z[n].regleeHT, 11.25 * n + 0.0625) << n;
        // Filled with 201 to 204 for regleeBT and 101 to 104 for desireeBT before the save; zero
        // here shows that the load does not bring them back.
        EXPECT_EQ(z[n].desireeBT, 0) << n;
        EXPECT_EQ(z[n].regleeBT, 0) << n;
    }
    EXPECT_EQ(r.resistanceRegleeHT, 55.5f);
    EXPECT_EQ(r.resistanceDesireeHT, 61.875);
    EXPECT_EQ(r.protectionAntipompee, -1);
    EXPECT_EQ(r.positionTeta, 7);
    EXPECT_EQ(r.angleCaracteristique, 75.0f);
    EXPECT_EQ(r.koReglage, 0.7);
    EXPECT_EQ(r.t1Desire, 95);
    EXPECT_EQ(r.t2Desire, 250);
    EXPECT_EQ(r.t3Desire, 400);
    EXPECT_EQ(r.t4Desire, 1200);
    EXPECT_EQ(CRm, 1.9);
    EXPECT_EQ(CRt, 1.35);
    EXPECT_EQ(positionProtection, 1);
    EXPECT_EQ(coefficientReport, 1.42);
    EXPECT_EQ(r.parametreAntipompage, 75.0f);
    EXPECT_EQ(r.bandeReactiveAntipompage, 110.0f);
    EXPECT_EQ(rLigne, 2.345);
    EXPECT_EQ(xLigne, 19.87);
    EXPECT_EQ(XLA, 33.3);
    EXPECT_EQ(UnA, 225);
    EXPECT_EQ(r.teleactionPresente, -1);
    EXPECT_EQ(r.teleactionAcceleration, 0);
    EXPECT_EQ(r.teleactionVerrouillage, -1);
    EXPECT_EQ(courantSecondaireTC, 5.0f);
    EXPECT_EQ(r.positionRd, 0); // computed again by the form, not stored
    EXPECT_EQ(r.modele6062, -1);
    EXPECT_EQ(r.modele6562, 0);
    EXPECT_EQ(lectureEchouee, 0);

    // The 6562 is kept as well.
    reglagesPD3A.modele6062 = 0;
    reglagesPD3A.modele6562 = -1;
    // This second save meets the 33 rows of the first. The count below stays at 33, so saving
    // replaces the rows of a record and does not add to them.
    EcrireReglagesPD3A();
    EffacerReglages();
    LireReglagesPD3A();
    EXPECT_EQ(reglagesPD3A.modele6062, 0);
    EXPECT_EQ(reglagesPD3A.modele6562, -1);
    EXPECT_EQ(NombreLignes(31), 33);
}

TEST_F(ListeTRPD3A, UnEnregistrementSansVarianteLitLa6562SansEchec)
{
    RemplirReglages();
    EcrireReglagesPD3A();
    QSqlQuery q(stockage::Connexion());
    ASSERT_TRUE(q.exec("DELETE FROM TR WHERE id_key = 31 AND id_pos = 32"));
    EffacerReglages();
    // Preset to the opposite variant, so the load must both clear this flag and set the other one.
    reglagesPD3A.modele6062 = -1;
    LireReglagesPD3A();
    EXPECT_EQ(reglagesPD3A.modele6062, 0);
    EXPECT_EQ(reglagesPD3A.modele6562, -1);
    EXPECT_EQ(lectureEchouee, 0); // an older study is not a failed read
    EXPECT_EQ(reglagesPD3A.t4Desire, 1200);
    EXPECT_EQ(courantSecondaireTC, 5.0f);
}

TEST_F(ListeTRPD3A, SansLignesToutVautZeroEtLeCourantSecondaire1)
{
    RemplirReglages();
    // No rows exist under this key. The globals are deliberately left filled, so the zeros below
    // are written by the load, and the secondary current falls from 5 to 1.
    idReglage = 77;
    LireReglagesPD3A();
    const auto& r = reglagesPD3A;
    EXPECT_EQ(r.reactancesZones[1].desireeHT, 0);
    EXPECT_EQ(r.resistanceRegleeHT, 0);
    EXPECT_EQ(r.protectionAntipompee, 0);
    EXPECT_EQ(r.t1Desire, 0);
    EXPECT_DOUBLE_EQ(CRm, 1.9); // a line-record value: the link's own is kept
    EXPECT_EQ(UnA, 225); // a line-record value: the link's own is kept
    EXPECT_EQ(courantSecondaireTC, 1.0f);
    EXPECT_EQ(lectureEchouee, -1);
    EXPECT_EQ(r.modele6562, -1);
}
