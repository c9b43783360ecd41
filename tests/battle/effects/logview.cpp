// The battle screen's drawing, message box and sounds, written into a log.
#include "tests/battle/effects/board.h"

#include "battle/view/board.h"
#include "battle/view/message.h"
#include "battle/view/sound.h"
#include "runtime/text.h"

namespace battle {

namespace test {

// The log is created on first use and returned by reference, so every caller shares one list.
// Entries stay until a caller clears it.
std::vector<std::string>& viewlog() {
    static std::vector<std::string> log;
    return log;
}

}  // namespace test

// Entries are appended in call order, so the log also shows the sequence of redraws, messages and
// sounds.
void drawfield(Battle&) { test::viewlog().push_back("drawfield"); }
void drawhand(Battle&) { test::viewlog().push_back("drawhand"); }
void drawsetcards(Battle&) { test::viewlog().push_back("drawsetcards"); }
void drawplayerdata(Battle&) { test::viewlog().push_back("drawplayerdata"); }
void showmessage(Battle&, const std::string& text) { test::viewlog().push_back("message:" + text); }
// One call makes one entry, and empty lines keep their separators: "a" and "b" alone give
// "message4:a|b||".
void showmessage4(Battle&, const std::string& l1, const std::string& l2, const std::string& l3,
                  const std::string& l4) {
    test::viewlog().push_back("message4:" + l1 + "|" + l2 + "|" + l3 + "|" + l4);
}
void playsound(Battle&, int n) { test::viewlog().push_back("sound:" + rt::CStr(n)); }
void loopmusic(Battle&) { test::viewlog().push_back("loopmusic"); }

}  // namespace battle
