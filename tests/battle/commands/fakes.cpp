#include "tests/battle/commands/fakes.h"

#include "battle/combat/action.h"
#include "battle/view/cardpanel.h"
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
    const auto m = logged("message:");
    return m.empty() ? std::string() : m.back().substr(8);
}

std::function<void(Battle&, int, int)>& responder() {
    static std::function<void(Battle&, int, int)> f;
    return f;
}

void resetfakes() {
    calls().clear();
    responder() = nullptr;
}

}  // namespace test

void drawfield(Battle&) { test::calls().push_back("drawfield"); }
void drawhand(Battle&) { test::calls().push_back("drawhand"); }
void drawsetcards(Battle&) { test::calls().push_back("drawsetcards"); }
void drawplayerdata(Battle&) { test::calls().push_back("drawplayerdata"); }
void markrefuse(Battle& b, int slot, IntRef code) {
    if (b.cputurn == 1) return;
    if (b.unit(slot, ucard) == 0) {
        code = 99;
        return;
    }
    test::calls().push_back("refuse:" + rt::CStr(slot) + "," + rt::CStr(static_cast<int>(code)));
}
void showmessage(Battle&, const std::string& text) { test::calls().push_back("message:" + text); }
void showmessage4(Battle&, const std::string& l1, const std::string& l2, const std::string& l3,
                  const std::string& l4) {
    test::calls().push_back("message4:" + l1 + "|" + l2 + "|" + l3 + "|" + l4);
}
void playsound(Battle&, int n) { test::calls().push_back("sound:" + rt::CStr(n)); }
void loopmusic(Battle&) {}

// The card panel records what it shows, as the real one does.
void showinfo(Battle& b, int slot, int card) {
    test::calls().push_back("info:" + rt::CStr(slot) + "," + rt::CStr(card));
    if (b.nodraw == 1) return;
    b.selslot = slot;
    b.selcard = card;
}

void beginaction(Battle& b) {
    test::calls().push_back("beginaction");
    b.savedmode = b.mode;
    b.mode = moderesolve;
}

void respond(Battle& b, int slot, int ability) {
    test::calls().push_back("respond:" + rt::CStr(slot) + "," + rt::CStr(ability));
    if (test::responder()) test::responder()(b, slot, ability);
}

}  // namespace battle
