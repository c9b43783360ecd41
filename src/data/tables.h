// The game's shared tables: cards, abilities, collection, decks, settings,
// records, progress and the roster of computer opponents.  One instance is
// owned by the application and handed to every screen; it lives for the
// whole run.
#pragma once

#include <string>

#include "runtime/cells.h"

namespace data {

using rt::I16;
using rt::Table;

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
};

// Card kinds (carddata column 0).
enum CardKind { KindCharacter = 0, KindMonster = 1, KindUse = 2, KindEquip = 3, KindSet = 4, KindPlayer = 9 };

}  // namespace data
