// The PXLN settings report: the diagnostics box, the settings table of page 2 and the two-page
// parameter listing in the relay's keyword syntax. It reads the working settings only.
#pragma once
#include <QString>

// The text of a listing line that takes an option: the list's entry at the element's index (empty
// past the list's end), with `cherche` replaced by `remplacement`. Fails on an index that is no
// 16-bit integer.
QString TexteOptionPXLN(int liste, int element, const QString& cherche, const QString& remplacement);

// The settings rows the report and the superposed blocks share: the four fault resistances under
// their two subtitles, then an empty line; the label of zone 1 to 5.
void ImprimerResistancesPXLN();
QString LibelleZonePXLN(int zone);

void ImprimerReglagesPXLN();
