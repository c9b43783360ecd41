// What the player commands put on the board besides the board drawing: the
// frames round field, hand and set pictures, the command buttons they show,
// and the description label beneath the message box.
#pragma once

#include <string>

#include "battle/rules/battle.h"
#include "platform/palette.h"

namespace battle {

// Colours of the frames and marks, from the palette.
inline constexpr unsigned kFrameGreen = platform::kGreen;
inline constexpr unsigned kFrameYellow = platform::kYellow;
inline constexpr unsigned kFrameRed = platform::kRed;
inline constexpr unsigned kFrameOrange = platform::kOrange;

// The two nested outlines round field slot `slot` (0..11) or hand position
// `pos` (0..7), (0, 0)-(94, 77) and (1, 1)-(93, 76), in one colour or with an
// inner line of its own.  Drawn only while the human gives input (cputurn 0);
// other slots and positions draw nothing.
void framecard(Battle& b, int slot, unsigned colour);
void framecard(Battle& b, int slot, unsigned outer, unsigned inner);
void framehand(Battle& b, int pos, unsigned colour);
// The same round set slot k (0..6): (0, 0)-(94, 45) and (1, 1)-(93, 44).
void frameset(Battle& b, int k, unsigned colour);

// The caption of command(k), "" without the button.
std::string caption(const Battle& b, int k);
// Makes command(k) visible with the caption.
void showbutton(Battle& b, int k, const std::string& text);
// Gives command(k) a back colour.
void buttoncolour(Battle& b, int k, unsigned colour);
// Whether command(k) is visible.
bool buttonvisible(const Battle& b, int k);

// Shortens the message box to one line (height 18), uncovering the label
// `ability` beneath it.
void shortenmessage(Battle& b);
// The caption of the label `ability`: read, and written.
std::string abilitycaption(const Battle& b);
void abilitycaption(Battle& b, const std::string& text);

// Enables (or disables) field slot slot's picture / set slot k's picture.
void enablecard(Battle& b, int slot, bool on);
void enableset(Battle& b, int k, bool on);
// While the computer gives input: every field and set picture disabled.
void lockforcpu(Battle& b);

}  // namespace battle
