// The card table as the picture tool reads it (content/cards.tsv: UTF-8, tab
// separated, a header row naming the columns) and the card pictures.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "raster.h"

namespace media {

struct CardRow {
    int no = 0;
    int kind = 0;  // 0 character, 1 monster, 2 use card, 3 equipment, 4 set card, 9 player card
    int picture = 0;
    std::string name;
    int lv = 0, hp = 0, at = 0;
    int types[4] = {0, 0, 0, 0};
    int rarity = 0;
    int subtype = -1;              // use cards: subtype 0..22 when the table has it
    int slot = -1;                 // equipment slot 1..4, or a set card's set kind 1..3, when the table has it
    int wt = -1;                   // WT cost of equipment and set cards when known
    int atBonus = 0, hpBonus = 0;  // equipment
    bool hasBonus = false;
};

// Reads the table; on failure returns false with a message.
bool readCards(const std::string& path, std::vector<CardRow>& rows, std::string& error);

// The card that gives each picture number its look: the lowest card number
// using it. Picture 90 is always present (the game shows it for card 1).
std::map<int, const CardRow*> picturesToDraw(const std::vector<CardRow>& rows);

// The colours of a card: its first two elements among the type codes 1..6
// (true), or one told by its name, use-card subtype or kind (false); 7 is the
// colour of a player card without an element, 0 none.
bool cardElements(const CardRow& c, int& e1, int& e2);

Canvas drawBigCard(const CardRow& c);   // 200 x 200
Canvas drawSlotCard(const CardRow& c);  // 95 x 78

// Writes image/cNNN.dat and image/dNNN.dat (PNG) for every picture number,
// on `threads` threads, and removes card pictures of numbers no longer used.
bool writeCardPictures(const std::vector<CardRow>& rows, const std::string& imageDir, int threads, std::string& error);

std::string pictureName(char prefix, int number);  // "c090.dat"

}  // namespace media
