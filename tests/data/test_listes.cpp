/*
 * Tests how the selection lists are filled from the base and from the last selection kept in the
 * settings file. RemplirListesSelection fills the boxes and restores the remembered names, while
 * RemplirListeNumeros filters on the global names, which a caller must set first. Peupler provides
 * a small network with one two-ended link and one tapped link, so a list that mixes them up is
 * noticed.
 */
#include "data/stockage.h"
#include "outils.h"
#include "etude/etat.h"
#include <QComboBox>
#include <gtest/gtest.h>

namespace {

struct Boites {
    QComboBox postes, departs, piquages, protections, numeros;
    Boites()
    {
        // setEditText has no effect on a box that is not editable, and these boxes carry names as
        // free text.
        for (QComboBox* b : {&postes, &departs, &piquages}) b->setEditable(true);
    }
    void Remplir() { RemplirListesSelection(&postes, &departs, &piquages, &protections, &numeros); }
};

QStringList Entrees(const QComboBox& b)
{
    QStringList l;
    for (int i = 0; i < b.count(); ++i) l << b.itemText(i);
    return l;
}

// poste 1 "Avoine" with feeders "Chinon" (two-ended: EPAC 1 and 3, RXAP 2) and "Tours"
// (tap "Bourgueil": EPAC 5).
void Peupler()
{
    verif::Executer("INSERT INTO Poste (id, nom, nom_cle) VALUES (1, 'Avoine', 'avoine'), (2, 'Blois', 'blois')");
    verif::Executer("INSERT INTO Depart (id, id_poste, nom) VALUES (1, 1, 'Chinon'), (2, 1, 'Tours'), (3, 2, 'Vineuil')");
    verif::Executer("INSERT INTO Piquage (id, id_depart, id_poste, nom) VALUES (1, 2, 1, 'Bourgueil')");
    // Protection code 2 is listed as EPAC and 11 as RXAP. An id_piquage of 0 marks a link without
    // a tap; row 4 belongs to tap 1.
    verif::Executer("INSERT INTO Morveline (id, id_poste, id_depart, id_piquage, id_protection, id_numero, id_ligne, "
                    "id_reglage) VALUES (1, 1, 1, 0, 2, 3, 1, 1), (2, 1, 1, 0, 11, 2, 1, 2), (3, 1, 1, 0, 2, 1, 1, 3), "
                    "(4, 1, 2, 1, 2, 5, 2, 4)");
}

} // namespace

TEST(Listes, LOuvertureReprendLaDerniereSelectionDuFichier)
{
    Peupler();
    nomPoste = "Avoine";
    nomDepart = "Chinon";
    nomPiquage.clear();
    indexProtection = 1;
    typeProtection = 2;
    idNumero = 3;
    MemoriserSelection();
    // With the globals emptied, the names can only come back from what MemoriserSelection wrote.
    nomPoste.clear();
    nomDepart.clear();
    Boites b;
    b.Remplir();
    EXPECT_EQ(b.postes.currentText(), "Avoine");
    EXPECT_EQ(Entrees(b.postes), (QStringList{"Avoine", "Blois"}));
    EXPECT_EQ(b.departs.currentText(), "Chinon");
    EXPECT_EQ(Entrees(b.departs), (QStringList{"Chinon", "Tours"}));
    EXPECT_TRUE(Entrees(b.piquages).isEmpty()); // the two-ended link's taps: none
    // The same model under two numbers is listed once; the tapped link's protections are not.
    EXPECT_EQ(Entrees(b.protections), (QStringList{"(Nouvelle Protection)", "EPAC", "RXAP"}));
    EXPECT_EQ(b.protections.currentIndex(), 1);
    EXPECT_EQ(typeProtectionChoisi, 2);
    EXPECT_EQ(nomProtection, QString()); // the start window has not copied the box yet
    // The remembered number 3 is not restored with the model; idNumero goes back to 0.
    EXPECT_EQ(idNumero, 0);

    // Set by hand because the numbers are those of the model named here: EPAC has 1 and 3, while
    // RXAP's 2 must stay out.
    nomProtection = "EPAC";
    RemplirListeNumeros(&b.numeros);
    EXPECT_EQ(Entrees(b.numeros), (QStringList{"1", "3"}));
}

TEST(Listes, LesNumerosDUneLiaisonATroisBoutsSontLesSiens)
{
    Peupler();
    Boites b;
    b.Remplir();
    // The letter case differs from the stored names on purpose: the search must still find the
    // link and its number 5.
    nomPoste = "avoine";
    nomDepart = "TOURS";
    nomPiquage = "bourgueil";
    nomProtection = "Epac";
    RemplirListeNumeros(&b.numeros);
    EXPECT_EQ(Entrees(b.numeros), QStringList{"5"});
    b.piquages.setEditText("Bourgueil");
    // Unlike the full filling, this refresh offers no "(Nouvelle Protection)" entry.
    ActualiserListeProtections(&b.protections);
    EXPECT_EQ(Entrees(b.protections), QStringList{"EPAC"});
}

TEST(Listes, TousLesNomsSontListesSansMessage)
{
    // 150 entries check that neither list is cut short. The feeders all belong to poste 1, so the
    // name selected below has to be "P1".
    for (int i = 1; i <= 150; ++i)
        verif::Executer("INSERT INTO Poste (id, nom, nom_cle) VALUES (?, ?, ?)", {i, QString("P%1").arg(i), QString("p%1").arg(i)});
    for (int i = 1; i <= 150; ++i)
        verif::Executer("INSERT INTO Depart (id, id_poste, nom) VALUES (?, 1, ?)", {i, QString("D%1").arg(i)});
    QComboBox postes, departs;
    postes.setEditable(true);
    departs.setEditable(true);
    RemplirListePostes(&postes);
    EXPECT_EQ(postes.count(), 150);
    nomPoste = "P1"; // the start window copies the box into the selection
    RemplirListeDeparts(&departs);
    EXPECT_EQ(departs.count(), 150);
    EXPECT_TRUE(support::BoitesMessagesVues().isEmpty());
}

TEST(Listes, SansSectionPostesLesBoitesSontVides)
{
    Peupler();
    Boites b;
    // No selection was memorised, so the postes are listed but none is current, and no link's
    // protections appear.
    b.Remplir();
    EXPECT_EQ(b.postes.currentText(), QString());
    EXPECT_EQ(b.postes.count(), 2);
    EXPECT_EQ(Entrees(b.protections), QStringList{"(Nouvelle Protection)"});
    EXPECT_EQ(typeProtectionChoisi, 0);
    EXPECT_EQ(idNumero, 0);
}
