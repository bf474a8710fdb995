// The line-record values every model's value list keeps a copy of (CRt, CRm, XLA, UnA,
// positionProtection): the study keeps its own copies, the link's line record keeps the link's,
// and only the dialogs that set them, confirmed by the user, carry one over to the other.
#pragma once
#include <QString>
#include <cstdint>

struct CopiesLigne {
    double CRt = 0, CRm = 0, XLA = 0;
    int32_t UnA = 0;
    int16_t positionProtection = 0;
};

// As the link's line record holds them: read at the opening, then as the user confirms them.
inline CopiesLigne copiesLiaison;
// As the study's own value list gave them at its opening, or its last save wrote them.
inline CopiesLigne copiesEtude;

CopiesLigne CopiesEnCours();
void RemettreCopies(const CopiesLigne& copies);
// At the opening, the line record just read, before the model's list.
void NoterLigneDeLaLiaison();
// At the opening, after the model's list: what the study says of copies that differ from its
// link's, each with both values; empty when none does.
QString NoterCopiesDeLEtude();
// The load-transfer dialog left, or the relay end dialog confirmed: the values it set are the link's,
// a coefficient as the load area takes it.
void ConfirmerReportDansLaLigne();
void ConfirmerExtremiteDansLaLigne();
// What a save writes into the line record: the study's value where the opening found it as the
// line's, the link's (as read, or as a dialog confirmed it) where it differed.
CopiesLigne CopiesPourLaLigne();
// Whether the study's load-transfer copies differ from its link's, as the opening found them, and
// no load-transfer dialog has confirmed them since: nothing the study computes from them is the
// link's yet.
bool ReportEnAttente();
// What a save writes into the study's own value list: the copies as they are, but those of a
// load transfer still to confirm as the opening read them.
CopiesLigne CopiesPourLaListe();
