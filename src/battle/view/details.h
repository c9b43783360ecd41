// The card details tabs under the big picture of the card panel: for a unit
// the five views of it (0 its description, 1 its statuses, 2 its equipment,
// 3 its abilities, 4 the ability charged for the attack), each with pages of
// its own that the arrows turn with wrap-around.  The active tab is wide and
// shows its whole caption, the others narrow with a piece of theirs.
//
// Page of each view: pageno(4) description, pageno(0) status, pageno(1)
// equipment, pageno(2) abilities, pageno(3) charge.
#pragma once

#include <string>

#include "battle/rules/battle.h"

namespace battle {

// The click on tab index 0..4 (showinfo calls it with 0): for a unit, the
// view with its colour, tabs and page.  The tabs stay hidden while the panel
// shows the preview slot 13.  panelfollows: the caller draws the panel's page
// 1 whole right after (cardpanel's draw).
void maincard3_Click(Battle& b, int index, bool panelfollows = false);
// The click on arrow 0 (back) or 1 (forward); 2 redraws the current page.
void maincard6_Click(Battle& b, int index);

// The equipment view of the unit in selslot, page pageno(1): one held card
// per page, drawn through the preview slot, with its row and equip mode as
// the heading over the big picture.  selslot is kept; selcard and the
// preview slot are left on the card shown.
void showequip(Battle& b);
// One held card of the unit: its page 1 in the equipment colour, and the
// heading (the row's prefix and the mode's name) left in line.
void equipline(Battle& b, int card, int mode);
// The charge view: the ability the unit in selslot has declared for the
// attack, for a unit of the side in turn.
void showcharge(Battle& b);
// The status view of the unit in selslot, page pageno(0).
void showstatus(Battle& b);

// The name of an equip mode ("" for one without a name).
std::string equipmodename(int mode);

}  // namespace battle
