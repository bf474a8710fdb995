/*
 * Ties the EPAC settings to a stored list of values. One function builds an ordered list of
 * pointers to the live settings and line variables; reading and writing both go through it, so the
 * place of a pointer is the storage format. Writing sends the whole list, while reading takes
 * positions 0 to 52 through the common reader and then fetches the last value by hand, since it
 * may be absent.
 */
#include "relays/epac/reglages_epac.h"
#include "data/etat.h"
#include "etude/etat_ligne.h"
#include "relays/epac/etat.h"
#include "data/listetr.h"
#include "plateforme/erreurs.h"
#include "plateforme/vb.h"

// The entries are addresses of globals, so reading through the list changes the working settings
// directly. Inserting, removing or reordering an entry shifts those after it and misreads existing
// records; a new value goes at the end.
ListeTR ListeReglagesEPAC()
{
    auto& r = reglagesEPAC;
    ListeTR liste{
        &ligneTroisBouts,                      // 0
        &r.declenchementMonophase,             // 1
        &r.typeTeleaction,                     // 2
        &r.zoneSignal,                         // 3
        &r.porteuseHF,                         // 4
        &r.contactEmissionAval,                // 5
        &r.prolongationVerrouillageAmont,      // 6
    };
    for (int i = 1; i <= 5; ++i) liste.push_back(&r.xZones[i]); // 7 to 11
    liste.insert(liste.end(), {
        &r.rmocBT,                             // 12
        &r.rbicBT,                             // 13
        &r.rmorBT,                             // 14
        &r.rbirBT,                             // 15
        &r.activationSourceFaible,             // 16
        &r.verrouillageSourceFaiblePompage,    // 17
        &r.confirmationManqueTension,          // 18
        &r.seuilManqueTension,                 // 19
        &r.declenchementSourceFaible,          // 20
        &r.seuilDetectionIoIi,                 // 21
        &r.tempoAlarmeFusionFusible,           // 22
        &r.maintienDeclenchement,              // 23
        &r.seuilCourantMaintien,               // 24
        &r.seuilEnclenchementDefaut,           // 25
        &r.tempoProlongationVerrouillageAmont, // 26
        &r.verrouillageReenclencheur,          // 27
        &r.bandeAntipompageBT,                 // 28
        &r.deltaF,                             // 29
        &r.tempoDeverrouillage,                // 30
        &r.deverrouillageIr,                   // 31
        &r.seuilIr,                            // 32
        &r.deverrouillageIphase,               // 33
        &r.seuilIphase,                        // 34
        &r.deverrouillageIi,                   // 35
        &r.seuilIi,                            // 36
        &r.zonesVerrouillees,                  // 37
        &r.independancePremiereZone,           // 38
        &r.blocageEmission,                    // 39
        &r.blocageReception,                   // 40
    });
    // Stops at 4 on purpose: a fifth timer here would push CRt from 45 to 46 and shift what
    // follows it.
    for (int i = 1; i <= 4; ++i) liste.push_back(&r.temporisations[i]); // 41 to 44
    liste.insert(liste.end(), {
        &CRt,                                  // 45
        &CRm,                                  // 46
        &positionProtection,                   // 47
        &rLigne,                               // 48
        &xLigne,                               // 49
        &XLA,                                  // 50
        &UnA,                                  // 51
        &courantSecondaireTC,                  // 52
        // Appended after the CT current so that older records keep their positions.
        &r.temporisations[5],                  // 53
    });
    return liste;
}

void LireReglagesEPAC()
{
    ListeTR liste = ListeReglagesEPAC();
    // Drops T5, the last entry, so that the common reader stops at position 52 and the next value
    // fetched is 53.
    liste.pop_back();
    LireListeTR(liste);
    // A record saved before T5 was kept has no position 53: T5 reads as 0, and that is no failed read.
    const int16_t echec = lectureEchouee;
    // The flag is saved after the list read and put back after this fetch: a failure met in
    // positions 0 to 52 stays recorded, one due to T5 alone does not.
    const QVariant t5 = LireValeurTR();
    lectureEchouee = echec;
    if (!t5.isValid() || t5.isNull() || (t5.typeId() == QMetaType::QString && t5.toString().isEmpty()))
        reglagesEPAC.temporisations[5] = 0;
    else
        plateforme::Essayer([&] { reglagesEPAC.temporisations[5] = vb::CLng(t5); });
    // A secondary current read as 0 is replaced by 1, so it is not 0 when this function ends.
    if (courantSecondaireTC == 0) courantSecondaireTC = 1;
}

void EcrireReglagesEPAC() { EcrireListeTR(ListeReglagesEPAC()); }
