// The battle screen's drawing, message box and sounds as the screenless
// battle tests see them: fakeview.cpp defines the view's board, message and
// sound routines (battle/view/board.h, message.h, sound.h) and writes every
// call into one log instead of onto a screen.  A test program links it in
// place of the real view, and its own stand-ins for other routines (the
// command bar, the fight, ...) write into the same log, so the order of
// everything a routine called can be read back.
#pragma once

#include <string>
#include <vector>

namespace battle::test {

// "message:<text>", "message4:<l1>|<l2>|<l3>|<l4>", "sound:<n>", "drawfield",
// "drawhand", "drawsetcards", "drawplayerdata", "loopmusic", and what the
// other stand-ins of a test program add.
std::vector<std::string>& calls();

// The entries of the log that begin with prefix.
std::vector<std::string> logged(const std::string& prefix);

// The text of the last one-line message, "" without one.
std::string lastmessage();

}  // namespace battle::test
