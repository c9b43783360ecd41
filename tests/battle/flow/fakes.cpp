#include "tests/battle/flow/fakes.h"

#include "battle/combat/action.h"
#include "battle/combat/fight.h"
#include "battle/commands/commandbar.h"
#include "battle/commands/marking.h"
#include "battle/cpu/driver.h"
#include "battle/view/animation.h"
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

std::vector<std::string> called(const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& e : calls())
        if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
}

Fakes& fakes() {
    static Fakes f;
    return f;
}

}  // namespace test

using test::calls;

void drawfield(Battle&) { calls().push_back("drawfield"); }
void drawhand(Battle&) { calls().push_back("drawhand"); }
void drawsetcards(Battle&) { calls().push_back("drawsetcards"); }
void drawplayerdata(Battle&) { calls().push_back("drawplayerdata"); }

void showmessage(Battle&, const std::string& text) { calls().push_back("message:" + text); }
void showmessage4(Battle&, const std::string& l1, const std::string& l2, const std::string& l3,
                  const std::string& l4) {
    calls().push_back("message4:" + l1 + "|" + l2 + "|" + l3 + "|" + l4);
}

void playsound(Battle&, int n) { calls().push_back("sound:" + rt::CStr(n)); }
void loopmusic(Battle&) { calls().push_back("loopmusic"); }

void command_Click(Battle& b, int index) {
    calls().push_back("click:" + rt::CStr(index));
    if (test::fakes().onclick) test::fakes().onclick(b, index);
}
void resetcommands(Battle&) { calls().push_back("resetcommands"); }
void setcommands(Battle&) { calls().push_back("setcommands"); }
void clearcommands(Battle&) { calls().push_back("clearcommands"); }

void beginaction(Battle& b) {
    calls().push_back("beginaction");
    b.savedmode = b.mode;
    b.mode = moderesolve;
    if (test::fakes().onbegin) test::fakes().onbegin(b);
}
void resolvebattle(Battle& b) {
    calls().push_back("resolvebattle");
    if (test::fakes().onresolve) test::fakes().onresolve(b);
}

void cpuphase(Battle&, int phase) { calls().push_back("cpuphase:" + rt::CStr(phase)); }
void markcrystal(Battle&) { calls().push_back("markcrystal"); }
void playani(Battle&, int kind, int side, int value) {
    calls().push_back("ani:" + rt::CStr(kind) + "," + rt::CStr(side) + "," + rt::CStr(value));
}

}  // namespace battle
