// Picture numbers: the three zero-padded digits that name a card's picture
// files ("\image\c" & digits & ".dat" the big picture, "\image\d" & digits &
// ".dat" the slot picture) and show its number on the description page.
#pragma once

#include <string>

#include "battle/rules/battle.h"

namespace battle {

// Leaves the three digits of value (0..999, e.g. 7 -> "007") in b.line, the
// screen's shared text buffer; numdigit and numtext are its scratch.  Read
// b.line at once: other routines write it too.
void Num2(Battle& b, int value);

// numtext := the digit numdigit as one character, when numdigit is 0..9;
// otherwise numtext is left as it was.
void digitstr(Battle& b);

// The same pair over a screen's own three fields (the menu screen has its own).
void Num2(std::string& line, rt::I16& numdigit, std::string& numtext, int value);
void digitstr(const rt::I16& numdigit, std::string& numtext);

// Picture file names under the program folder for a picture number.
std::string bigpicture(Battle& b, int picture);   // "\image\cNNN.dat"
std::string slotpicture(Battle& b, int picture);  // "\image\dNNN.dat"

}  // namespace battle
