/*
 * Keeps the S321-5's stored record as one ordered list of pointers, which both the reading and the
 * writing walk, so the two cannot disagree on positions. The list mixes the working settings with
 * shared study values such as rLigne and UnA, so a read replaces those as well. Delta and Dviv
 * stay outside it and must follow it in both directions.
 */
#include "relays/s321/reglages_s321.h"
#include "data/etat.h"
#include "data/listetr.h"
#include "etude/etat_ligne.h"
#include "relays/s321/etat.h"

ListeTR ListeReglagesS321()
{
    auto& r = reglagesS321;
    ListeTR liste;
    // Element 0 of these arrays is not stored. An entry inserted anywhere in the list shifts the
    // positions of all that follow.
    for (int i = 1; i <= 4; ++i) liste.push_back(&r.Ir[i]);  // 0 to 3
    for (int i = 1; i <= 4; ++i) liste.push_back(&r.Iab[i]); // 4 to 7
    for (int i = 1; i <= 4; ++i) liste.push_back(&r.Ia[i]);  // 8 to 11
    liste.insert(liste.end(), {&r.Iav, &r.Iam, &r.A2, &r.Z1, &r.impedanceZ2, &r.Z3, &r.Z4}); // 12 to 18
    for (int i = 1; i <= 4; ++i) liste.push_back(&r.xHT[i]); // 19 to 22
    liste.insert(liste.end(), {
        &r.r1HT, &r.r2HT, &r.r3HT, &r.r4HT,         // 23 to 26
        &r.R1R6, &r.R1L6, &r.R1R5, &r.R1L5,         // 27 to 30
        &r.X1T6, &r.X1B6, &r.X1T5, &r.X1B5,         // 31 to 34
        &r.Zav, &r.Zam,                             // 35, 36
        &r.ko1, &r.ko2, &r.Ako1, &r.Ako2,           // 37 to 40
        &r.protectionAntipompee,                    // 41
        &CRm, &CRt, &coefficientReport,             // 42 to 44
        &r.facteurReportMonophase,                  // 45
        &rLigne, &xLigne, &XLA, &UnA,               // 46 to 49
        &positionProtection,                        // 50
        &r.T2m, &r.T3m, &r.T4m, &r.T2b, &r.T3b, &r.T4b, // 51 to 56
        &courantSecondaireTC,                       // 57
    });
    return liste;
}

void LireReglagesS321()
{
    auto& r = reglagesS321;
    LireListeTR(ListeReglagesS321());
    // A stored zero becomes 1, after the list has filled the variable.
    if (courantSecondaireTC == 0) courantSecondaireTC = 1;
    // A record written before the two delays were kept has none: the proposal's values.
    LireAjouteeTR(r.Delta, 15);
    LireAjouteeTR(r.Dviv, 10);
}

void EcrireReglagesS321()
{
    EcrireListeTR(ListeReglagesS321());
    // Same order as the reading, Delta first.
    EcrireValeurTR(reglagesS321.Delta); // 58
    EcrireValeurTR(reglagesS321.Dviv);  // 59
}
