// The readers of the two read-only data files of the program folder: the
// ability database card0.dat and the card database unit.dat.
//
// Both read value by value and trust what they read: a missing file, a file
// that ends before its closing record, an id outside the tables or a number
// that does not fit 16 bits stops the program with the run-time error, whose
// detail names the file and the position of the value.
#pragma once

#include <filesystem>

#include "data/tables.h"

namespace data {

// card0.dat into abilitydata and abilitytext (start-up and every battle load).
// The records of a whole read stay in m.abilityfile: while one stat finds the
// file as it was then, reading it again writes them back without reading it.
void readcard0(Module1& m, const std::filesystem::path& folder);
// unit.dat into carddata and cardtext (start-up); card 1's picture is then 90.
void readunit(Module1& m, const std::filesystem::path& folder);

// The stamp of the regular file at path (a link followed); false when there
// is none.
bool filestamp(const char* path, FileStamp& stamp);

}  // namespace data
