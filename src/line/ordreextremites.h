// A three-ended line is computed with its legs in increasing length and the relay's end taken as a
// leg: it is computed only while its ends are named so that AP <= BP <= CP, where each leg then
// stays on its own end. Such a line is refused in words, never computed from another substation.
#pragma once
#include <QString>
#include <array>
#include <cstdint>

// The lengths of the legs of ends A, B and C (elements 1 to 3), the legs in any order; false when
// ordreExtremites does not name each end once.
bool LongueursParExtremite(std::array<double, 4>& longueurs);
// Whether legs of those lengths by end keep their ends once put in length order.
bool ExtremitesDansLOrdre(const std::array<double, 4>& longueurs);
// A three-ended line whose legs, as they stand, break that order.
bool ExtremitesHorsOrdre();
// What a dialog says as it refuses to compute such a line, from the lengths by end.
QString TexteExtremitesHorsOrdre(const std::array<double, 4>& longueurs);
// At the opening of a stored study on such a line, its legs as stored: the substation its settings
// were proposed from (the stored leg its relay-end index names) and the one its record names.
QString TexteEtudeHorsOrdre(int16_t position);
