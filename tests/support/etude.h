// What the end-to-end study tests share: the line a new link is given, and the number dialog of a
// first save.
#pragma once
#include <QString>

namespace support {

// A 225 kV single-circuit interconnection line of 50 km, CT 1000/1 A.
void SaisirLigne();

// Answers the save's number dialog with that number, then its OK (and the message after it).
void NumeroPuisOK(const QString& numero);

} // namespace support
