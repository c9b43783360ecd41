/*
 * Each view routine here appends one text entry to a single list, or, for clearslotpicture, does
 * nothing. calls() hands that list out by reference, so tests and other fakes add to it, read it
 * and empty it directly, while logged() and lastmessage() return copies. Nothing in these
 * functions clears the list, so entries pile up across tests until a caller clears it, as the flow
 * tests' Scene does when it is built.
 */
#include "tests/battle/fakeview.h"

#include "battle/view/board.h"
#include "battle/view/message.h"
#include "battle/view/sound.h"
#include "runtime/text.h"

namespace battle {

namespace test {

std::vector<std::string>& calls() {
    static std::vector<std::string> log;
    return log;
}

std::vector<std::string> logged(const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& e : calls())
        if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
}

std::string lastmessage() {
    // The colon in the prefix keeps "message4:" entries out; 8 is the length of "message:".
    const auto m = logged("message:");
    return m.empty() ? std::string() : m.back().substr(8);
}

}  // namespace test

void drawfield(Battle&) { test::calls().push_back("drawfield"); }
void drawhand(Battle&) { test::calls().push_back("drawhand"); }
void drawsetcards(Battle&) { test::calls().push_back("drawsetcards"); }
void drawplayerdata(Battle&) { test::calls().push_back("drawplayerdata"); }
void clearslotpicture(Battle&, int) {}

void showmessage(Battle&, const std::string& text) { test::calls().push_back("message:" + text); }
void showmessage4(Battle&, const std::string& l1, const std::string& l2, const std::string& l3, const std::string& l4) {
    test::calls().push_back("message4:" + l1 + "|" + l2 + "|" + l3 + "|" + l4);
}

void playsound(Battle&, int n) { test::calls().push_back("sound:" + rt::CStr(n)); }
void loopmusic(Battle&) { test::calls().push_back("loopmusic"); }

}  // namespace battle
