// The words for a unit's statuses: the five name tables of the battle state
// (ailments, action statuses, status effects, field effects, auras; column 0
// the name, column 1 the description), and the text of the status page of
// the card details panel, one present status per page.
#pragma once

#include <string>
#include <vector>

#include "battle/rules/battle.h"

namespace battle {

// Fills ailmentname, actstatusname, effectname, fieldeffectname and auraname;
// every other entry is left empty.  Run once per load of the battle screen.
void initstatusnames(Battle& b);

// One print into the panel's text strip.  A positioned print (x, y >= 0) moves
// the text position there first; a print with x = y = -1 starts where the
// previous print left off: the left edge, one text line lower.  All prints are
// in white.
struct StatusPrint {
    int x = -1;
    int y = -1;
    std::string text;
    bool operator==(const StatusPrint&) const = default;
};

// The status page: the prints of the text strip (cleared first) and the
// caption of the description label.
struct StatusPage {
    std::vector<StatusPrint> prints;
    std::string description;
};

// The status page of the unit in slot selslot (0..11), page pageno(0).
// Counts the unit's present statuses into j (ailments 0..19; then for each
// index 0..199 its action status, then its status effect; then the field
// effects 0..50 of the unit's side), keeps pageno(0) within 1..j (0 without a
// status; page 0 turns to the last page) and lays out the status whose count
// equals the page.  Loops on the shared counter i.
StatusPage statuspage(Battle& b);

// The lines of one status on the page: its name at (1, 17), its turns left on
// the next line when the counter is below 100, and its description.
void ailmentline(const Battle& b, int index, int counter, StatusPage& page);
void actionline(const Battle& b, int index, int counter, StatusPage& page);
void effectline(const Battle& b, int index, int counter, StatusPage& page);
void fieldline(const Battle& b, int index, int counter, StatusPage& page);

// A number as an item of a print list: its sign place (blank or "-"), the
// digits and a trailing blank.
std::string printitem(int n);

}  // namespace battle
