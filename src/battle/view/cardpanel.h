// The card information panel on the right of the battle screen: the big
// picture maincard, the text strip maincard5 below it (white text on the
// view's colour), the description label maincard4, the five tabs maincard3
// and the page arrows maincard6.  The description view shows a card's page 1
// (cardpanel), one page per ability of the card (cardability) and a last page
// with number, rarity, series and card text (showrarity); the abilities view
// shows every ability a unit has at the moment, one per page.
//
// The panel keeps its state in selslot, selcard, infopage and pageno; a
// routine draws only on the controls the screen has (none in a board
// without a screen).
#pragma once

#include <string>

#include "battle/rules/battle.h"

namespace battle {

// Opens the panel on a card: a field slot 0..11 with its unit's card, or the
// preview slot 13 with any card.  Nothing while nodraw is 1; otherwise the
// description view, every view on page 1.  A face-down unit of the other
// side is not shown: the panels close through resetcommands.
void showinfo(Battle& b, int slot, int card);

// Page 1 of the description view; sets selslot and selcard (slot 13 puts the
// card into the preview slot first, so that the rule queries answer for it).
// With draw false, when a drawing of the panel that paints the strip and the
// big picture whole follows at once, a unit's strip and big picture are left
// as they are; everything else is set as ever.
void cardpanel(Battle& b, int slot, int card, bool draw = true);
// An ability page of the description view.
void cardability(Battle& b, int ability);
// The abilities view of the unit in selslot, page pageno(2).
void showabilities(Battle& b);
// One ability under the strip's first line: "<name>", its WT cost and, in the
// label, its description; one longer than 84 characters is shown in halves
// that each redraw of the page switches.
void abilityline(Battle& b, int ability);
// The last description page: number, rarity, series and the card's text,
// only for a card of the side in turn in the main phase (else the name only).
void showrarity(Battle& b, int card);
// The click on the description label: the current page again.
void maincard4_Click(Battle& b);

// The number of description pages of a card (0 for a kind without pages).
int descriptionpages(const Battle& b, int card);

// --- The panel's drawing, shared with the details views ----------------------

// The slot is one of the side's places 0..5.
bool sideslot(int slot, int side);

// Colours of the five views (&HBBGGRR): 0 navy description, 1 purple status,
// 2 maroon equipment, 3 green abilities, 4 teal charge.
unsigned viewcolour(int view);

// The text strip: cleared to its back colour; a print at (x, y) or at the
// text position (each print ends its line: the next one starts at the left
// edge one line lower), kept within the strip, or left of column `right` + 1
// where another text follows on its line (smaller when it would not fit);
// its height; its back colour.
void stripclear(Battle& b);
void stripprint(Battle& b, int x, int y, const std::string& text, int right = 199);
void stripprint(Battle& b, const std::string& text);
void stripheight(Battle& b, int height);
void stripcolour(Battle& b, unsigned colour);
// The description label: caption, top and height, back colour.
std::string labelcaption(const Battle& b);
void labelcaption(Battle& b, const std::string& text);
void labelplace(Battle& b, int top, int height);
void labelcolour(Battle& b, unsigned colour);
// Visibility of the panel's parts.
void showstrip(Battle& b, bool on);
void showlabel(Battle& b, bool on);
void showarrows(Battle& b, bool on, unsigned colour);
void showtab(Battle& b, int k, bool on);
// The big picture of a card in maincard with its white frame (a dark grey
// box when the picture file is missing or damaged).
void bigcard(Battle& b, int card);

}  // namespace battle
