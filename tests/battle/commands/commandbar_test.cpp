/*
 * Exercises the row of six command buttons under the message box: which phase button a mode shows,
 * what a press does, and what is left on the screen afterwards. The tests share the Bar fixture,
 * set up the battle inside run and check the controls after it. A press is simulated by writing
 * captions and calling command_Click, which goes by the text of the button, so the captions have
 * to be written before the click and after a call that refreshes the buttons.
 */
#include <string>

#include "battle/commands/commandbar.h"
#include "battle/view/controls.h"
#include "battle/view/message.h"
#include "tests/battle/screen.h"

namespace {

using namespace battletest;
using battle::Battle;

constexpr platform::Color kLightGrey = 0xC0C0C0;

// One expected state of the bar. With index -1 no button matches, so six hidden buttons with empty
// captions are expected and the caption field plays no part.
struct Shown {
    int mode;
    int index;  // the one visible button, -1 none
    const char* caption;
};

// The phase button sits at index 3 except in mode 11, which uses index 5. The captions are
// compared exactly, so the blanks around the cancel text of mode 11 count.
const Shown kPhaseButtons[] = {
    {0, 3, "攻撃フェイズへ"},
    {1, -1, ""},
    {2, 3, "クリスタルセット終了"},
    {3, -1, ""},
    {4, -1, ""},
    {5, 3, "攻撃ユニット選択完了"},
    {6, 3, "防御ユニット選択完了"},
    {8, -1, ""},
    {9, 3, "カードの選択を中断"},
    {10, 3, "アビリティ使用中断"},
    {11, 5, " キャンセル "},
    {12, -1, ""},
    {13, -1, ""},
    {14, -1, ""},
    {19, -1, ""},
    {100, -1, ""},
    {101, -1, ""},
    {121, -1, ""},
    {500, -1, ""},
};

class Bar : public Screen {
protected:
    platform::Label& button(int k) { return *screen().command[k]; }
    // Writes the texts only. Visibility and colours stay as they were, so a test can give a hidden
    // button a caption.
    void captions(const char* c0, const char* c1, const char* c2, const char* c3, const char* c4, const char* c5) {
        const char* c[6] = {c0, c1, c2, c3, c4, c5};
        for (int k = 0; k <= 5; ++k) button(k).Caption(c[k]);
    }
    // The message box as showmessage4 draws these lines.
    platform::Bitmap expected(const std::string& l1, const std::string& l2) {
        // Declared outside the lambda so that the picture outlives the scratch battle and its
        // controls, which are local to it.
        platform::Bitmap want;
        run([&] {
            platform::PictureBox& scratch = screen().addpicture("scratch");
            // The scratch box takes the width and font of the real message box, because the
            // pictures are compared as a whole and a different size or font would make equal texts
            // differ.
            scratch.Move(0, 0, screen().message->Width(), 72);
            scratch.font(screen().message->font());
            // A second battle whose controls hold nothing but the scratch box, so drawing the
            // reference leaves the battle under test and its message box alone.
            auto other = std::make_unique<Battle>();
            battle::BattleControls only;
            only.message = &scratch;
            other->screen = &only;
            battle::showmessage4(*other, l1, l2, "", "");
            want = scratch.image();
        });
        return want;
    }
    void hand(int cards) {
        // Positions past the count are zeroed up to 99, so a shorter hand leaves no cards of a
        // longer one behind. hand(8) gives cards 101 to 108 at positions 0 to 7.
        for (int c = 0; c <= 99; ++c) b().hand(0, c) = c < cards ? 101 + c : 0;
    }
};

TEST_F(Bar, ShowsThePhaseButtonOfEachMode) {
    start();
    for (const Shown& s : kPhaseButtons) {
        run([&] {
            // Each button gets a letter first, so one that resetcommands fails to blank would show
            // up in the caption check.
            captions("a", "b", "c", "d", "e", "f");
            b().mode = s.mode;
            battle::resetcommands(b());
        });
        for (int k = 0; k <= 5; ++k) {
            platform::Label& l = button(k);
            EXPECT_EQ(l.Visible(), k == s.index) << "mode " << s.mode << " button " << k;
            EXPECT_EQ(l.Caption(), k == s.index ? s.caption : "") << "mode " << s.mode << " button " << k;
            EXPECT_EQ(l.BackColor(), kLightGrey);
            EXPECT_EQ(l.ForeColor(), 0u);
        }
        EXPECT_FALSE(screen().maincard->Visible());
        EXPECT_FALSE(screen().maincard4->Visible());
        EXPECT_FALSE(screen().maincard5->Visible());
        EXPECT_FALSE(screen().maincard6[1]->Visible());
        EXPECT_FALSE(screen().maincard3[2]->Visible());
    }
}

// The counterpart of resetcommands: setcommands replaces the text at index 3 ("x" here) with the
// phase button's and hides the other buttons without blanking them. The card panel stays visible
// as well.
TEST_F(Bar, SetcommandsKeepsTheHiddenCaptionsAndLeavesThePanel) {
    start();
    run([&] {
        screen().maincard->Visible(true);
        captions("召喚", "特殊召喚", "", "x", "サクリファイス", "キャンセル");
        b().mode = battle::modeattack;
        battle::setcommands(b());
    });
    EXPECT_TRUE(screen().maincard->Visible());
    const char* want[6] = {"召喚", "特殊召喚", "", "攻撃ユニット選択完了", "サクリファイス", "キャンセル"};
    for (int k = 0; k <= 5; ++k) {
        EXPECT_EQ(button(k).Caption(), want[k]) << k;
        EXPECT_EQ(button(k).Visible(), k == 3) << k;
    }
    // clearcommands blanks them all.
    run([&] { battle::clearcommands(b()); });
    for (int k = 0; k <= 5; ++k) {
        EXPECT_EQ(button(k).Caption(), "") << k;
        EXPECT_FALSE(button(k).Visible()) << k;
    }
}

// The press is decided by the caption alone. Button 4 is hidden and is not the phase button, yet
// its cancel text is carried out.
TEST_F(Bar, APressActsOnTheCaptionEvenOfAHiddenButton) {
    start();
    run([&] {
        b().mode = battle::modeitem;
        battle::setcommands(b());
        // Written after setcommands, which would otherwise put the phase button's text back at
        // index 3.
        captions("", "", "", "", "キャンセル", "");
        button(4).Visible(false);
        button(2).BackColor(0x00FFFF);
        battle::command_Click(b(), 4);
    });
    // "キャンセル" went back to the main phase with only its phase button.
    EXPECT_EQ(b().mode, battle::modemain);
    for (int k = 0; k <= 5; ++k) {
        EXPECT_EQ(button(k).Visible(), k == 3) << k;
        EXPECT_EQ(button(k).Caption(), k == 3 ? "攻撃フェイズへ" : "") << k;
    }
    // A caption that matches nothing only gives every button the face colour.
    run([&] {
        captions("なにか", "", "", "", "", "");
        battle::command_Click(b(), 0);
    });
    EXPECT_EQ(b().mode, battle::modemain);
    for (int k = 0; k <= 5; ++k) EXPECT_EQ(button(k).BackColor(), platform::SysButtonFace) << k;
}

// Cancelling keeps modes 2, 5, 6 and 8, while modes 3 and 11 fall back to 0. A prompt opened with
// fromhand set also falls back to 0, even from mode 5, and fromhand is cleared in either case.
TEST_F(Bar, CancellingAPromptKeepsTheModeOrGoesBackToTheMainPhase) {
    start();
    struct Case {
        int mode, fromhand, after;
    };
    for (Case c :
         {Case{5, 0, 5}, Case{6, 0, 6}, Case{8, 0, 8}, Case{2, 0, 2}, Case{3, 0, 0}, Case{11, 0, 0}, Case{5, 1, 0}}) {
        run([&] {
            b().mode = c.mode;
            b().fromhand = c.fromhand;
            captions("ＯＫ", "", "", "", "", " キャンセル ");
            battle::command_Click(b(), 5);
        });
        EXPECT_EQ(b().mode, c.after) << c.mode;
        EXPECT_EQ(b().fromhand, 0) << c.mode;
        if (c.mode == c.after) {
            // The prompt closed and the phase button is back; the hidden captions stay.
            const battle::PhaseButton pb = battle::phasebutton(c.mode);
            // Mode 8 has no phase button, so there all six buttons have to be hidden.
            for (int k = 0; k <= 5; ++k) EXPECT_EQ(button(k).Visible(), k == pb.index) << c.mode << " " << k;
            EXPECT_EQ(button(0).Caption(), "ＯＫ");
        }
    }
}

// The limit is 7 cards, or 10 when the player card has ability 350. The cases stand on both sides
// of it: 7 passes and 8 is refused, and with 350 10 passes and 11 is refused.
TEST_F(Bar, TheHandLimitRefusesTheAttackPhase) {
    start();
    const platform::Bitmap seven = expected("カードが８枚以上あります", "７枚以下になるように処理してください");
    const platform::Bitmap ten = expected("カードが１１枚以上あります", "１０枚以下になるように処理してください");
    struct Case {
        bool wide;  // the player card has ability 350
        int cards;
        bool refused;
    };
    for (Case c : {Case{false, 7, false}, Case{false, 8, true}, Case{false, 12, true}, Case{true, 10, false},
                   Case{true, 11, true}}) {
        run([&] {
            b().turn = 0;
            m->carddata(1, 6) = c.wide ? 350 : 0;
            hand(c.cards);
            b().mode = battle::modemain;
            battle::resetcommands(b());
            // Empties the box first, so that a refusal drawn in an earlier case cannot be taken
            // for one of this click.
            battle::showmessage(b(), "");
            battle::command_Click(b(), 3);
        });
        const platform::Bitmap& box = screen().message->image();
        if (c.refused) {
            EXPECT_TRUE(box == (c.wide ? ten : seven)) << c.cards;
        } else {
            // The text drawn for an accepted press is not fixed here, only that it is neither of
            // the two refusals.
            EXPECT_FALSE(box == seven || box == ten) << c.cards;
        }
        // Holds for both outcomes: opening the prompt does not change the mode yet, that waits for
        // its confirmation.
        EXPECT_EQ(b().mode, battle::modemain);
        if (c.refused) {
            EXPECT_EQ(button(3).Caption(), "攻撃フェイズへ");
            EXPECT_EQ(button(3).Visible(), true);
        } else {
            // Within the limit the prompt of the attack phase opens.
            EXPECT_EQ(button(0).Caption(), "ＯＫ") << c.cards;
            EXPECT_EQ(button(5).Caption(), " キャンセル ") << c.cards;
        }
    }
}

TEST_F(Bar, EndingTheCrystalPhaseClearsTheSidesCrystalMarks) {
    start();
    run([&] {
        b().turn = 1;
        b().cputurn = 1;
        // Both sides get the mark, so the check can tell that slots 6 to 11 of side 1, whose turn
        // it is, are cleared while slots 0 to 5 keep theirs.
        for (int s = 0; s <= 11; ++s) b().slotstate(s, 2) = 1;
        b().mode = battle::modecrystal;
        battle::resetcommands(b());
        battle::command_Click(b(), 3);
    });
    EXPECT_EQ(b().mode, battle::modemain);
    for (int s = 0; s <= 11; ++s) EXPECT_EQ(b().slotstate(s, 2), s >= 6 ? 0 : 1) << s;
    EXPECT_EQ(button(3).Caption(), "攻撃フェイズへ");
    // The banner of the main phase starts and the board is locked under it.
    EXPECT_EQ(screen().command2[0]->Caption(), "メインフェイズ");
    EXPECT_EQ(b().timermode, battle::timerbanner);
    EXPECT_FALSE(button(3).Enabled());
}

TEST_F(Bar, LiftingAReverseTurnsTheSetCardFaceUp) {
    start();
    run([&] {
        b().setzone(2, 0) = 140;
        b().setzone(2, 1) = 1;
        // For this command selhand is a position in the set zone, not in the hand: it picks the
        // card at setzone(2, 0), and column 1 of that row goes from 1, face down, to 0.
        b().selhand = 2;
        b().mode = battle::modemain;
        captions("", "", "", "", "リバース解除", "キャンセル");
        battle::command_Click(b(), 4);
    });
    EXPECT_EQ(b().setzone(2, 1), 0);
    EXPECT_TRUE(screen().SetCard[2]->Visible());
    // The cancel caption survives on a hidden button, so the press hides the buttons without
    // blanking them.
    EXPECT_EQ(button(5).Caption(), "キャンセル");
    EXPECT_FALSE(button(5).Visible());
    EXPECT_TRUE(button(3).Visible());
}

}  // namespace
