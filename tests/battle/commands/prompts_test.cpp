// The confirmation prompts: the message, the confirm button (only for an
// allowed command) and the cancel of each mode, and the frames of an ability.
#include <functional>

#include "battle/commands/confirm.h"
#include "platform/controls.h"
#include "tests/battle/commands/board.h"

namespace battle::test {
namespace {

using Bar = std::vector<std::string>;
// Puts a battle into one mode, calls confirmcmd and compares the six button captions, the mode and
// the last message with what is expected. The two bars here are the usual results: cancel alone
// for a command that is refused, ＯＫ and cancel for one that is allowed. Most of the work is in the
// table kPrompts, whose rows each run on a PromptsScene of their own.
const Bar kCancelOnly = {"", "", "", "", "", " キャンセル "};
const Bar kOK = {"ＯＫ", "", "", "", "", " キャンセル "};

// By default every check passes: the armour 60 is selected in the hand, the unit on place 0 is
// selected and wears none, and the turn count is 4, the lowest that still leads to an attack
// phase.
struct PromptsScene : Scene {
    PromptsScene() {
        unitcard(50).lv(10).hp(10).at(5);
        place(0, 50);
        place(6, 50);
        cd(60, 0) = data::KindEquip;
        cd(60, 1) = 2;
        hand({60});
        b.selhand = 0;
        b.selslot = 0;
        b.turncount = 4;
    }
};

struct Prompts : ::testing::Test, PromptsScene {};

struct PromptCase {
    const char* what;
    int mode;
    // May be null, which leaves the scene as built.
    std::function<void(PromptsScene&)> setup;
    const char* message;  // the last message line, one-line or four-line
    Bar bar;
};

const PromptCase kPrompts[] = {
    {"the attack phase", 0, nullptr, "message:メインフェイズを終了　攻撃フェイズに移行します", kOK},
    {"the attack phase before turn 4", 0, [](PromptsScene& t) { t.b.turncount = 3; },
     "message4:３ターンが経過していないので攻撃フェイズおよび|　防御フェイズは飛ばされて相手のターンに移行します||",
     kOK},
    {"a crystal on a marked unit",
     2,
     [](PromptsScene& t) { t.b.target(0) = 1; },
     "",
     {"クリスタルセット", "", "", "", "", " キャンセル "}},
    {"a crystal on an unmarked unit", 2, nullptr, "", kCancelOnly},
    {"equipment on a unit that may take it", 4, nullptr, "message:装備するユニットの選択", kOK},
    {"equipment on a unit that may not", 4, [](PromptsScene& t) { t.b.unit(0, uarmour) = 61; },
     "message:装備するユニットの選択", kCancelOnly},
    {"the attackers", 5, nullptr, "message4:攻撃ユニット選択を終了|　相手の防御フェイズに移行します||", kOK},
    {"the blockers", 6, nullptr,
     "message4:防御フェイズを終了　バトルを開始します|防御を選択しなかった攻撃ユニットの攻撃は|"
     "全てプレイヤーが受けます|",
     kOK},
    {"a sacrifice", 8, nullptr, "message:カードを生贄として処分してしまいます", kOK},
    {"the end of a card choice", 9, nullptr, "message:カード選択を止めてしまいますよろしいですか？", kOK},
    {"a summon place", 1, nullptr, "", kCancelOnly},
    {"mode 7", 7, nullptr, "", kCancelOnly},
};

TEST_F(Prompts, EachModeShowsItsPromptAndOffersConfirmOnlyWhenAllowed) {
    for (const PromptCase& c : kPrompts) {
        // A new scene also has to start with an empty log: the crystal rows expect no message at
        // all, although the rows before them wrote one.
        PromptsScene t;
        t.b.mode = c.mode;
        // Stale text on all six buttons shows that the prompt also blanks those it does not use.
        for (int k = 0; k <= 5; ++k) t.button(k).Caption("old");
        // Calling an empty std::function throws, hence the test. The setup runs last so that it
        // can override the defaults.
        if (c.setup) c.setup(t);
        confirmcmd(t.b);
        EXPECT_EQ(t.bar(), c.bar) << c.what;
        EXPECT_EQ(t.b.mode, c.mode) << c.what;
        std::string last;
        for (const std::string& e : calls())
            if (e.rfind("message", 0) == 0) last = e;
        EXPECT_EQ(last, c.message) << c.what;
    }
}

TEST_F(Prompts, TheRefusedEquipmentShowsTheCardInstead) {
    b.mode = modeequip;
    b.unit(0, uarmour) = 61;
    confirmcmd(b);
    // The hand card is shown under slot number 13, so this entry is the armour 60 itself.
    EXPECT_EQ(logged("info:").back(), "info:13,60");
    EXPECT_EQ(logged("refuse:0").size(), 1u);
}

TEST_F(Prompts, AnAbilityOfCode37FramesEveryUnitButThePlayerCardsInRed) {
    ability(800, 0, 0, 37);
    b.mode = modeability;
    b.actplayer = 0;
    b.actslot(0) = 0;
    b.actability(0) = 800;
    b.selslot = 6;
    confirmcmd(b);
    EXPECT_EQ(b.useability, 800);
    EXPECT_EQ(bar(), kOK);
    auto at = [&](int slot) { return dynamic_cast<platform::PictureBox*>(ctl(b).card[slot])->Point(0, 0); };
    // Reads the top left pixel of the card, where the frame is drawn. Colours are in BGR order, so
    // 0x0000FF is red.
    EXPECT_EQ(at(0), 0x0000FFu);
    EXPECT_EQ(at(6), 0x0000FFu);
    EXPECT_NE(at(5), 0x0000FFu);
    EXPECT_NE(at(11), 0x0000FFu);
}

}  // namespace
}  // namespace battle::test
