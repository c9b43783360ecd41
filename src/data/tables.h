// The game's shared tables: cards, abilities, collection, decks, settings,
// records, progress and the roster of computer opponents.  One instance is
// owned by the application and handed to every screen; it lives for the
// whole run.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/cells.h"

namespace data {

using rt::I16;
using rt::Table;

// A file as one stat sees it: a file written, replaced or changed in its
// rights since has another stamp (datafiles.h: filestamp).
struct FileStamp {
    std::uint64_t size = 0, inode = 0, device = 0;
    std::int64_t mtime = 0, mtimens = 0, ctime = 0, ctimens = 0;
    bool operator==(const FileStamp&) const = default;
};

// What the last whole read of card0.dat gave, and the file it read as one
// stat saw it then: reading that file again while it is still the same file
// (the same stamp) writes these records instead of reading it value by value.
struct AbilityFileCopy {
    using Stamp = FileStamp;
    struct Record {
        int id = 0;
        I16 data[12];
        std::uint32_t name = 0, description = 0, end = 0;  // the texts in `texts`
    };
    bool whole = false;  // the records are those of the file below
    std::string file;
    Stamp stamp;
    std::vector<Record> records;
    std::string texts;
};

struct Module1 {
    Table<I16, 584, 35> carddata;
    Table<std::string, 584, 1> cardtext;
    Table<I16, 999, 11> abilitydata;
    Table<std::string, 999, 1> abilitytext;
    Table<I16, 15, 50> deck;
    Table<std::string, 15> deckname;
    Table<I16, 999> usecard;
    I16 usedeck;
    I16 enemy;
    Table<I16, 5> config;
    Table<I16, 20, 2> battlerecord;
    Table<I16, 29> clearflag;
    I16 autobattle;
    Table<I16, 584> newcard;
    Table<I16, 10, 60> enemydeck;
    Table<I16, 10, 10> enemydata;
    Table<std::string, 10, 30> enemytext;
    Table<I16, 9999> filebuf;
    Table<I16, 999, 2> filecheck;
    // Not a table of the game: the records card0.dat gave when last read.
    AbilityFileCopy abilityfile;
};

// Card kinds (carddata column 0).
enum CardKind { KindCharacter = 0, KindMonster = 1, KindUse = 2, KindEquip = 3, KindSet = 4, KindPlayer = 9 };

}  // namespace data
