/*
 * Ties each position of the stored settings list to the variable that holds it, so reading and
 * writing share one order. The list holds addresses, not values: given to the reader it fills the
 * working settings and the line data in place, and given to the writer it names the same variables
 * as the source. Gaps among the extra settings are filled with defaults, which has to happen after
 * the list is read.
 */
#include "relays/pxln/reglages_pxln.h"
#include "etude/etat_ligne.h"
#include "relays/pxln/etat.h"

ListeTR ListeReglagesPXLN()
{
    // Entries point into the global settings, not into a copy, so they stay valid after the
    // return. Inserting one in the middle shifts the later positions and misreads lists already
    // stored.
    auto& r = reglagesPXLN;
    ListeTR liste{
        &r.bandeAntipompageBT,    // 0
        &r.bandeAntipompageHT,    // 1
        &r.deltaF,                // 2
        &r.zonesVerrouillees,     // 3
        &r.deverrouillageIo,      // 4
        &r.seuilIo,               // 5
        &r.deverrouillageIi,      // 6
        &r.seuilIi,               // 7
        &r.deverrouillageIphase,  // 8
        &r.seuilIphase,           // 9
        &r.tempoDeverrouillage,   // 10
        &r.verrouillageEmission,  // 11
        &r.verrouillageReception, // 12
        &r.rmocBT,                // 13
        &r.rmocHT,                // 14
        &r.rbicBT,                // 15
        &r.rbicHT,                // 16
        &r.rmorBT,                // 17
        &r.rmorHT,                // 18
        &r.rbirBT,                // 19
        &r.rbirHT,                // 20
    };
    for (int i = 1; i <= 5; ++i) liste.push_back(&r.xZones[i]); // 21 to 25
    liste.push_back(&r.rapportRX);                                // 26
    for (int i = 1; i <= 4; ++i) liste.push_back(&r.temporisations[i]); // 27 to 30
    liste.insert(liste.end(), {
        &r.tempoMaintienDirectionnel, // 31
        &r.ligneDoubleMaitre,         // 32
        &r.teleactionPresente,        // 33
        &r.porteeReduite,             // 34
        &r.declenchementRapide,       // 35
        &r.zoneSignal,                // 36
        &r.declenchementMonophase,    // 37
        &r.reducteurCapacitif,        // 38
    });
    for (int k = 1; k <= 22; ++k) liste.push_back(&r.parametresPXLN[k]); // 39 to 60
    liste.insert(liste.end(), {
        &CRt,                 // 61
        &CRm,                 // 62
        &rLigne,              // 63
        &xLigne,              // 64
        &XLA,                 // 65
        &UnA,                 // 66
        &positionProtection,  // 67
        &courantSecondaireTC, // 68
    });
    return liste;
}

// The explicit short keeps the variant from holding an int. Elements 3 to 8, 10 to 14 and 22 fall
// through to -1.
QVariant ParametrePXLNParDefaut(int element)
{
    if (element == 1 || element == 9) return QVariant::fromValue<short>(0);
    if (element == 2) return QVariant::fromValue<short>(100);
    if (element >= 15 && element <= 21) return QString();
    return QVariant::fromValue<short>(-1);
}

void LireReglagesPXLN()
{
    LireListeTR(ListeReglagesPXLN());
    // A missing extra setting takes its default; the settings before and after still tell a failed read.
    auto& p = reglagesPXLN.parametresPXLN;
    for (int k = 1; k <= 22; ++k)
        if (!p[k].isValid() || p[k].isNull()) p[k] = ParametrePXLNParDefaut(k);
    // A current of 0 would be a zero divisor in reach formulas such as 20 a / ((N + 1) In).
    if (courantSecondaireTC == 0) courantSecondaireTC = 1;
}

void EcrireReglagesPXLN() { EcrireListeTR(ListeReglagesPXLN()); }
