// A relay model's stored value list in table TR: one table of variables, each with the kind it is
// written and read as, walked in order by both the loader and the saver so they can never disagree.
#pragma once
#include <QVariant>
#include <cstdint>
#include <variant>
#include <vector>

// A QVariant takes the stored value as it comes, with its own kind; it is left invalid when the
// position holds none, for the model to put its own default there: its absence is no failed read.
using VariableTR = std::variant<double*, float*, int32_t*, int16_t*, QVariant*>;
using ListeTR = std::vector<VariableTR>; // the position of a value is its index

// Loads every position in order: a missing or empty value gives 0 (a line-record variable keeps the
// value the link's record gave it), a value that does not convert to the variable's kind leaves it
// as it was; the load goes on in any case.
void LireListeTR(const ListeTR& liste);
// Writes every position in order, each with its own kind; a failing write is skipped.
void EcrireListeTR(const ListeTR& liste);

// Reads the next position as a value appended after a list's first positions: a record written
// before it has none, which gives `defaut` and is no failed read (lectureEchouee stays as it was).
void LireAjouteeTR(int16_t& variable, int16_t defaut);

// The position of that variable in the list; -1 when the list does not hold it.
int32_t PositionDansListeTR(const ListeTR& liste, const void* variable);
