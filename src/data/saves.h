// The two save files of the program folder.
//
// usecard.dat keeps the collection (scrambled, stored three times and compared
// at load) and, plain, the deck in use, the settings, the battle records and
// the progress flags.  deck.dat keeps the sixteen decks, scrambled and stored
// three times; only the first copy is read.  Each save draws fresh scramble
// parameters from the game's random generator and stores them in the file.
//
// Every file is a list of non-negative integers, one per line (CRLF), ending
// in a terminator word: 10000 for usecard.dat, 9999 for deck.dat.  A save
// replaces the old file only once the new one is complete.
#pragma once

#include <filesystem>

#include "data/tables.h"

namespace data {

// Writes folder/usecard.dat from usecard(1..584), usedeck, config(0..4),
// battlerecord and clearflag.  Record counts above 9999 are written as 9999,
// since 10000 would end the file early.  Changes nothing but filebuf.
void saveusecard(Module1& m, const std::filesystem::path& folder);

// Reads folder/usecard.dat into usecard (all of 0..999), usedeck,
// config(0..4), battlerecord and clearflag.  When the three stored copies of
// an owned count disagree the program ends without a window (rt::SilentStop),
// after one line on standard error naming the file.  A damaged file (early
// end, a value that is no number or does not fit, a position outside the
// buffer, more bytes than 10000 words can take, which are not read) stops
// with the run-time error, whose detail names the file.  A deck in use outside 0..16 reads as 0, a speed outside
// 1..9999 as 200 (message) or 10 (battle message), a switch other than 0 or
// 1 as 0.
void loadusecard(Module1& m, const std::filesystem::path& folder);

// Writes folder/deck.dat from all sixteen decks.  Changes nothing but filebuf.
void savedeck(Module1& m, const std::filesystem::path& folder);

// Reads folder/deck.dat into every slot of every deck, from the first stored
// copy.  The file ends at the first 9999 (digit base 1000) or 10000 (digit
// base 100).  A slot holding no card number 0..584, or a player card in a
// slot other than 0 (by carddata, so card0.dat is read first), reads as 0.
// A damaged file stops with the run-time error, whose detail names the file,
// as usecard.dat does.
void loaddeck(Module1& m, const std::filesystem::path& folder);

}  // namespace data
