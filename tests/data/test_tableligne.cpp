/*
 * Tests how a line's record is added, written from the global variables and read back into them.
 * AjouterLigne creates the record and sets idLigne, which LireLigne and EcrireLigne then use to
 * find it. A column that cannot be read takes the value of a new line and is named in
 * colonnesLigneIllisibles, from which TexteLigneIllisible builds the message. donneesModifiees
 * goes back to 0 only when the write succeeds.
 */
#include "data/base.h"
#include "data/etat.h"
#include "data/tableligne.h"
#include "etude/etat_ligne.h"
#include "outils.h"
#include "plot/zonetransit.h"
#include "etude/etat.h"
#include <gtest/gtest.h>

TEST(TableLigne, UneLigneNeuveSeLitAvecSesValeursDeDepart)
{
    OuvrirBase();
    // Leftovers of another study: both must be 0 once the new line has been read.
    XL[2] = 9;
    pointsTransit[1].module = 4;
    AjouterLigne();
    EXPECT_EQ(idLigne, 1);
    EXPECT_EQ(nouvelleLiaison, -1);
    LireLigne();
    EXPECT_EQ(typeLigne, 0);
    EXPECT_EQ(ligneLongue, -1);
    EXPECT_EQ(tensionPrimaire, 63);
    // The ratio is not set directly but follows the primary voltage, ten times its value: 63 gives
    // 630 and 225 gives 2250.
    EXPECT_EQ(rapportTT, 630);
    EXPECT_EQ(courantPrimaireTC, 500);
    EXPECT_EQ(courantCourtCircuit, 20);
    EXPECT_EQ(XAM, 1000);
    EXPECT_EQ(XAZ, 1000);
    EXPECT_EQ(Ittri, 1);
    EXPECT_EQ(ItC, 1);
    EXPECT_EQ(itclient, 1);
    EXPECT_EQ(ordreExtremites[1], 1);
    EXPECT_EQ(ordreExtremites[3], 3);
    EXPECT_EQ(iccDisponibles, 0);
    EXPECT_EQ(XL[2], 0);
    EXPECT_EQ(pointsTransit[1].module, 0);
    // Column lc holds the opposite of ligneLongue: 0 here, where ligneLongue is -1, and -1 once
    // ligneLongue is 0.
    EXPECT_EQ(verif::Nombre("SELECT lc FROM Ligne WHERE id = 1"), 0);
}

TEST(TableLigne, CeQuiEstEcritSeRelitALIdentique)
{
    OuvrirBase();
    AjouterLigne();
    typeLigne = 2;
    ligneLongue = 0;
    cableDeGarde = -1;
    tensionPrimaire = 225;
    courantPrimaireTC = 1200;
    // Numbers with many digits reveal any rounding on the way through the base, since they are
    // later compared for exact equality.
    XAV = 12.345678f;
    Itmax = 1234.56789012345;
    PHI[1] = 75 * M_PI / 180;
    XL[3] = 33.3;
    Ro[2] = 1e-9;
    phio[3] = 75;
    ako[1] = -12.5;
    IPCABT = 4321.125;
    UnA = 400;
    // Entry 0 only fills the array; the three ends are in entries 1 to 3.
    ordreExtremites = {0, 3, 1, 2};
    pointsTransit[1].module = 87.25;
    donneesModifiees = -1;
    ASSERT_TRUE(EcrireLigne());
    EXPECT_EQ(donneesModifiees, 0);
    EXPECT_EQ(verif::Nombre("SELECT lc FROM Ligne WHERE id = ?", {idLigne}), -1);
    // The XL columns count from 0 and the array from 1, so XL[3] is stored in XL2. The Ex columns
    // count from 1 like their array: Ex1 holds ordreExtremites[1].
    EXPECT_EQ(verif::Valeur("SELECT XL2 FROM Ligne WHERE id = ?", {idLigne}).toDouble(), 33.3);
    EXPECT_EQ(verif::Nombre("SELECT Ex1 FROM Ligne WHERE id = ?", {idLigne}), 3);

    // Everything is wiped so that the values checked below can only come from the record.
    typeLigne = 0; ligneLongue = -1; cableDeGarde = 0; tensionPrimaire = 0; courantPrimaireTC = 0; XAV = 0; Itmax = 0;
    PHI = {}; XL = {}; Ro = {}; phio = {}; ako = {}; IPCABT = 0; UnA = 0; ordreExtremites = {}; pointsTransit[1].module = 0;
    LireLigne();
    EXPECT_EQ(typeLigne, 2);
    EXPECT_EQ(ligneLongue, 0);
    EXPECT_EQ(cableDeGarde, -1);
    EXPECT_EQ(tensionPrimaire, 225);
    EXPECT_EQ(rapportTT, 2250);
    EXPECT_EQ(courantPrimaireTC, 1200);
    EXPECT_EQ(XAV, 12.345678f);
    EXPECT_EQ(Itmax, 1234.56789012345);
    EXPECT_EQ(PHI[1], 75 * M_PI / 180);
    EXPECT_EQ(XL[3], 33.3);
    EXPECT_EQ(Ro[2], 1e-9);
    EXPECT_EQ(phio[3], 75);
    EXPECT_EQ(ako[1], -12.5);
    EXPECT_EQ(IPCABT, 4321.125);
    EXPECT_EQ(UnA, 400);
    EXPECT_EQ(ordreExtremites[1], 3);
    EXPECT_EQ(ordreExtremites[3], 2);
    EXPECT_EQ(pointsTransit[1].module, 87.25);
}

// What the variables held belongs to the study read before, maybe of another link: a value that
// cannot be read gives the new record's value, and its column is named.
TEST(TableLigne, UneValeurIllisiblePrendCelleDUneLigneNeuveEtEstNommee)
{
    OuvrirBase();
    AjouterLigne();
    // Four ways of being unreadable: a null, text in place of a number, 70000, which is beyond a
    // 16-bit integer, and 9e999, which is beyond a double. Icc stays valid to show that a readable
    // column keeps its 31.5 beside them.
    verif::Executer("UPDATE Ligne SET Up = NULL, Tl = 'abc', pp = 70000, XL0 = 9e999, Icc = 31.5 WHERE id = ?", {idLigne});
    // None of these is the value of a new line, so one left in place by the reading would be
    // noticed.
    tensionPrimaire = 90;
    typeLigne = 1;
    positionProtection = 2;
    XL[1] = 24;
    LireLigne();
    EXPECT_EQ(tensionPrimaire, 63);
    EXPECT_EQ(rapportTT, 630);
    EXPECT_EQ(typeLigne, 0);
    EXPECT_EQ(positionProtection, 0);
    EXPECT_EQ(XL[1], 0);
    EXPECT_EQ(courantCourtCircuit, 31.5);
    EXPECT_EQ(courantPrimaireTC, 500);
    EXPECT_EQ(colonnesLigneIllisibles, (QStringList{"Tl", "Up", "XL0", "pp"}));
    EXPECT_EQ(TexteLigneIllisible(), QString::fromUtf8("Valeurs de la ligne illisibles : Type de ligne, tension du "
                                                       "primaire (TC et TT), Réactance directe (tronçon 1), Position "
                                                       "protection ; valeurs par défaut proposées, à confirmer par "
                                                       "les Options Réseau et les Valeurs Réseau."));
    // A line as the program writes it: no section of it with a zero length, R or X.
    verif::Executer("UPDATE Ligne SET Up = 225, Tl = 0, pp = 1, XL0 = 24, RL0 = 4, Longueur0 = 50 WHERE id = ?",
                    {idLigne});
    LireLigne();
    // The list is rebuilt at each reading, so the four names from the previous one must be gone.
    EXPECT_TRUE(colonnesLigneIllisibles.isEmpty());
    EXPECT_EQ(TexteLigneIllisible(), QString());
}

TEST(TableLigne, UnIdSansLigneNeChangeRienEtNAjouteRien)
{
    OuvrirBase();
    // No record has this id. The reading leaves courantPrimaireTC at 7, yet rapportTT is still
    // worked out from the voltage in memory: 400 gives 4000.
    idLigne = 42;
    tensionPrimaire = 400;
    courantPrimaireTC = 7;
    LireLigne();
    EXPECT_EQ(courantPrimaireTC, 7);
    EXPECT_EQ(rapportTT, 4000);
    donneesModifiees = -1;
    EXPECT_FALSE(EcrireLigne());
    // The failed write keeps the flag raised, so the changes still count as unsaved.
    EXPECT_EQ(donneesModifiees, -1);
    EXPECT_EQ(verif::Nombre("SELECT count(*) FROM Ligne"), 0);
}

// The far end's first-zone reach is 0 on a new line, a reach not given: read as such, where a
// negative one is named.
TEST(TableLigne, UnePorteeDeLAutreExtremiteNulleSeLitUneNegativeEstNommee)
{
    OuvrirBase();
    AjouterLigne();
    for (const auto& [x1pb, illisible] : {std::pair{0.0, false}, {12.5, false}, {-5.0, true}}) {
        SCOPED_TRACE(x1pb);
        verif::Executer("UPDATE Ligne SET lc = -1, X1PB = ?, Up = 225, Tl = 0, XL0 = 24, RL0 = 4, "
                        "Longueur0 = 50 WHERE id = ?",
                        {x1pb, idLigne});
        // Differs from each reach tried, so a correct result cannot be the value left by the
        // previous turn.
        X1PB = 7;
        LireLigne();
        EXPECT_EQ(ligneLongue, 0);
        EXPECT_EQ(colonnesLigneIllisibles, illisible ? QStringList{"X1PB"} : QStringList{});
        if (!illisible) EXPECT_FLOAT_EQ(X1PB, float(x1pb));
    }
}
