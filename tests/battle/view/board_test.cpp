#include <string>
#include <utility>

#include "battle/rules/codes.h"
#include "battle/view/board.h"
#include "battle/view/message.h"
#include "tests/battle/screen.h"

namespace {

using namespace battletest;
using platform::Color;

constexpr Color kWhite = 0xFFFFFF, kBlack = 0, kDarkGrey = 0x404040, kOrange = 0x80FF, kYellow = 0xFFFF,
                kGreen = 0xFF00;

class Board : public Screen {
protected:
    // A board after the deal with the human to move in the main phase.
    void SetUp() override {
        Screen::SetUp();
        start();
        run([&] {
            b().turn = 0;
            b().cputurn = 0;
            b().mode = battle::modemain;
            b().actplayer = 0;
        });
    }
    // Read without handing the canvas out to be changed.
    const platform::Bitmap& slot(int s) { return std::as_const(*screen().card[s]).image(); }
    Color at(int s, int x, int y) { return slot(s).color(x, y); }
    void place(int s, int card, int wait = 1) {
        b().unit(s, 0) = card;
        b().unit(s, 1) = wait;
        b().unit(s, 3) = 7;
    }
    void draw() {
        run([&] { battle::drawfield(b()); });
    }
    // Every pixel of the frame's two outlines has the colour.  The AT/HP
    // text, drawn after the frame, may reach into its bottom rows.
    void expectframe(const platform::Bitmap& img, int h, Color c, const std::string& what, bool athp = false) {
        for (int x = 0; x <= 94; ++x)
            for (int y : {0, 1, h - 2, h - 1}) {
                if ((y == 1 || y == h - 2) && (x == 0 || x == 94)) continue;
                if (athp && y >= h - 2 && x >= 2 && x <= 55) continue;
                ASSERT_EQ(img.color(x, y), c) << what << " at " << x << "," << y;
            }
        for (int y = 0; y < h; ++y)
            for (int x : {0, 1, 93, 94})
                if ((x == 1 || x == 93) && (y == 0 || y == h - 1)) continue;
                else ASSERT_EQ(img.color(x, y), c) << what << " at " << x << "," << y;
    }
    // Some pixel of the rectangle is text: dark, as black text on a light box.
    bool hasblack(const platform::Bitmap& img, int x1, int y1, int x2, int y2) {
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) {
                const Color c = img.color(x, y);
                if ((c & 0xFF) < 0x80 && ((c >> 8) & 0xFF) < 0x80 && ((c >> 16) & 0xFF) < 0x80) return true;
            }
        return false;
    }
};

TEST_F(Board, AnEmptySlotIsADisabledDarkGreyBox) {
    draw();
    const platform::Bitmap& img = slot(0);
    for (int y = 0; y < 78; ++y)
        for (int x = 0; x < 95; ++x) ASSERT_EQ(img.color(x, y), kDarkGrey) << x << "," << y;
    EXPECT_FALSE(screen().card[0]->Enabled());
    EXPECT_TRUE(screen().card[5]->Enabled());
}

TEST_F(Board, TheFrameShowsWhetherTheUnitMayAct) {
    run([&] {
        place(0, 102, 0);  // ready: white
        place(1, 103, 1);  // waiting: black
        place(2, 104, 7);  // any other value: the colour of the slot before
        b().unit(5, 1) = 0;
    });
    draw();
    expectframe(slot(0), 78, kWhite, "ready", true);
    expectframe(slot(1), 78, kBlack, "waiting", true);
    expectframe(slot(2), 78, kBlack, "as the slot before", true);
    // Slot 5 comes after an empty slot 4 that keeps the colour of slot 2.
    expectframe(slot(5), 78, kWhite, "player card", true);
}

TEST_F(Board, AnUnpicturedCardShowsItsNameAndItsAtAndHp) {
    // Card 102 has no picture file: its name on the white bar, as with
    // pictures switched off.
    run([&] { place(0, 102, 0); });
    draw();
    const platform::Bitmap named = slot(0);
    EXPECT_EQ(named.color(50, 5), kDarkGrey);
    EXPECT_EQ(named.color(2, 20), kWhite);
    EXPECT_EQ(named.color(92, 35), kWhite);
    EXPECT_EQ(named.color(92, 36), kDarkGrey);
    EXPECT_TRUE(hasblack(named, 2, 21, 92, 35));
    // The AT/HP box.
    EXPECT_EQ(named.color(55, 75), kWhite);
    EXPECT_EQ(named.color(56, 75), kDarkGrey);
    EXPECT_TRUE(hasblack(named, 2, 63, 55, 75));

    // Card 101 has its picture; with the field pictures off it looks as above.
    run([&] { place(0, 101, 0); });
    draw();
    EXPECT_EQ(at(0, 50, 5), kPictureColour);
    EXPECT_EQ(at(0, 50, 45), kPictureColour);
    EXPECT_EQ(at(0, 55, 75), kWhite);
    run([&] { m->config(3) = 1; });
    draw();
    EXPECT_EQ(at(0, 50, 5), kDarkGrey);
    EXPECT_EQ(at(0, 50, 25), kWhite);
}

// The board drawn again: a slot drawn over since (a mark, another picture)
// shows the unit again, and a slot whose unit changed shows the change; a
// slot left alone ends as drawn, its text position where the drawing left it.
TEST_F(Board, ASlotIsDrawnAgainWhenItsBoxOrItsUnitChanged) {
    run([&] {
        place(0, 101, 0);
        place(1, 102, 1);
        b().slotstate(1, 0) = 2;
    });
    draw();
    const platform::Bitmap first0 = slot(0), first1 = slot(1);
    const int x1 = screen().card[1]->CurrentX(), y1 = screen().card[1]->CurrentY();
    run([&] {
        screen().card[1]->CurrentX(3);
        screen().card[1]->CurrentY(4);
    });
    draw();
    EXPECT_TRUE(slot(1) == first1);
    EXPECT_EQ(screen().card[1]->CurrentX(), x1);
    EXPECT_EQ(screen().card[1]->CurrentY(), y1);
    run([&] {
        screen().card[0]->Line(10, 10, 60, 40, kGreen, platform::BF);
        screen().card[1]->Picture(nullptr);
    });
    draw();
    EXPECT_TRUE(slot(0) == first0);
    EXPECT_TRUE(slot(1) == first1);
    run([&] { b().unit(0, 3) = 8; });
    draw();
    EXPECT_FALSE(slot(0) == first0);
    run([&] { b().unit(0, 3) = 7; });
    draw();
    EXPECT_TRUE(slot(0) == first0);
}

TEST_F(Board, AHiddenUnitIsOrangeWithFrameAndCrystalsButNoAtHp) {
    run([&] {
        place(0, 101, 0);
        b().slotstate(0, 1) = 1;
        b().slotstate(0, 0) = 3;
    });
    draw();
    const platform::Bitmap& img = slot(0);
    expectframe(img, 78, kWhite, "hidden");
    EXPECT_EQ(img.color(50, 40), kOrange);
    EXPECT_EQ(img.color(30, 70), kOrange);
    EXPECT_EQ(img.color(92, 75), kOrange);
    // The crystal count in its white box.
    EXPECT_EQ(img.color(15, 15), kWhite);
    EXPECT_EQ(img.color(16, 16), kOrange);
    EXPECT_TRUE(hasblack(img, 2, 3, 15, 15));
}

TEST_F(Board, TheCrystalCountIsPrintedOnTheSlot) {
    // Two crystals and three draw different digits; an empty slot shows its count too.
    run([&] { b().slotstate(0, 0) = 2; });
    draw();
    const platform::Bitmap two = slot(0);
    EXPECT_EQ(two.color(2, 2), kWhite);
    EXPECT_EQ(two.color(15, 2), kWhite);
    EXPECT_EQ(two.color(16, 2), kDarkGrey);
    EXPECT_TRUE(hasblack(two, 2, 3, 15, 15));
    run([&] { b().slotstate(0, 0) = 3; });
    draw();
    EXPECT_FALSE(slot(0) == two);
    // The player cards start with two, drawn the same way.
    for (int y = 2; y <= 15; ++y)
        for (int x = 2; x <= 15; ++x) ASSERT_EQ(slot(5).color(x, y), two.color(x, y)) << x << "," << y;
}

TEST_F(Board, TheCrystalPhaseMarksAndExplainsThePlaces) {
    run([&] {
        b().mode = battle::modecrystal;
        place(0, 102, 0);
        place(1, 103, 0);
        b().slotstate(1, 0) = 5;
        place(2, 104, 0);
        b().slotstate(2, 2) = 1;
        for (int s = 0; s <= 11; ++s) b().target(s) = 0;
    });
    draw();
    // Slot 0 and the player card may take a crystal: yellow frames.  The
    // board only paints: the marks that a click takes are the marking's
    // (markcrystal), so drawing leaves target as it was.
    expectframe(slot(0), 78, kYellow, "may take a crystal", true);
    expectframe(slot(5), 78, kYellow, "player card may take a crystal", true);
    for (int s = 0; s <= 11; ++s) EXPECT_EQ(b().target(s), 0) << s;
    // Five crystals: "×土地LVMAX" on a green bar to x 90; a crystal placed: to x 77.
    EXPECT_EQ(at(1, 90, 50), kGreen);
    EXPECT_EQ(at(1, 90, 62), kGreen);
    EXPECT_NE(at(1, 91, 55), kGreen);
    EXPECT_EQ(at(2, 77, 62), kGreen);
    EXPECT_NE(at(2, 78, 55), kGreen);
    EXPECT_TRUE(hasblack(slot(2), 2, 50, 77, 62));

    // Short of WT: no mark, "×ＷＴ" to x 55, but five crystals still say LVMAX.
    run([&] {
        b().wt(0) = 9;
        for (int s = 0; s <= 11; ++s) b().target(s) = 0;
    });
    draw();
    EXPECT_EQ(b().target(0), 0);
    EXPECT_EQ(at(0, 55, 55), kGreen);
    EXPECT_NE(at(0, 56, 55), kGreen);
    EXPECT_EQ(at(1, 90, 55), kGreen);
    expectframe(slot(0), 78, kWhite, "unmarked", true);
    // While the computer gives input the words are not drawn.
    run([&] {
        b().cputurn = 1;
        b().unit(0, 0) = 105;
    });
    draw();
    EXPECT_NE(at(0, 40, 55), kGreen);
    EXPECT_FALSE(screen().card[5]->Enabled());
    EXPECT_FALSE(screen().SetCard[0]->Enabled());
}

// The crystal rule is one (rules: maytakecrystal, crystalrefusal): a unit
// under ジャンプ may not take a crystal, and a redraw of the board neither
// frames it as a place nor makes it clickable; a unit hidden from the field
// may.
TEST_F(Board, TheCrystalPhaseRefusesAJumpingUnitOnEveryRedraw) {
    run([&] {
        b().mode = battle::modecrystal;
        place(3, 102, 0);
        b().actstatus(3, battle::asjump) = 207;
        place(4, 103, 0);
        b().slotstate(4, battle::ssaway) = 1;
        for (int s = 0; s <= 11; ++s) b().target(s) = 0;
    });
    draw();
    EXPECT_EQ(b().target(3), 0);
    expectframe(slot(3), 78, kWhite, "jumping: not a place", true);
    EXPECT_EQ(at(3, 90, 55), kGreen);  // "×ジャンプ中" to x 90
    EXPECT_NE(at(3, 91, 55), kGreen);
    expectframe(slot(4), 78, kYellow, "hidden: a place");
    EXPECT_NE(at(4, 40, 55), kGreen);
}

TEST_F(Board, AttackersAndTheirBlockersShareThePlaceColour) {
    run([&] {
        place(2, 102, 0);  // the human attacks from place 2
        place(7, 201, 0);  // the computer blocks with its place 1
        b().attacker(2) = 1;
        b().mode = battle::modeattack;
    });
    draw();
    expectframe(slot(2), 78, 0x80FFFF, "attacker", true);
    run([&] {
        b().mode = battle::modeblock;
        b().turn = 1;
        b().blocker(1) = 3;
    });
    draw();
    expectframe(slot(2), 78, 0x80FFFF, "attacker in the block phase", true);
    expectframe(slot(7), 78, 0x80FFFF, "its blocker", true);
}

TEST_F(Board, TheDeclaredActionIsNamedOnTheActingSide) {
    run([&] {
        place(1, 102, 0);
        b().declared(1) = 1;
    });
    draw();
    EXPECT_EQ(at(1, 92, 15), kWhite);
    EXPECT_EQ(at(1, 20, 2), kWhite);
    EXPECT_TRUE(hasblack(slot(1), 20, 3, 92, 15));
    // The other side's place 1 shows nothing of it.
    run([&] { place(7, 201, 0); });
    draw();
    EXPECT_NE(at(7, 60, 8), kWhite);
}

TEST_F(Board, NothingIsDrawnWhileTheComputerPlans) {
    draw();
    const platform::Bitmap before = slot(5);
    const platform::Bitmap hand0 = screen().mycard[0]->image();
    run([&] {
        b().nodraw = 1;
        b().unit(5, 3) = 1;
        b().slotstate(5, 0) = 4;
        b().hand(0, 0) = 150;
        b().setzone(0, 0) = 140;
        battle::drawfield(b());
        battle::drawhand(b());
        battle::drawsetcards(b());
    });
    EXPECT_TRUE(slot(5) == before);
    EXPECT_TRUE(screen().mycard[0]->image() == hand0);
    EXPECT_FALSE(screen().SetCard[0]->Visible());
}

// The hand drawn again: a box drawn over since shows its card again, one
// whose card changed shows the new card, one left alone ends as drawn.
TEST_F(Board, AHandCardIsDrawnAgainWhenItsBoxOrItsCardChanged) {
    auto hand = [&](int k) { return std::as_const(*screen().mycard[k]).image(); };
    run([&] {
        b().hand(0, 0) = 101;
        b().hand(0, 1) = 102;
        battle::drawhand(b());
    });
    const platform::Bitmap first0 = hand(0), first1 = hand(1);
    const int x1 = screen().mycard[1]->CurrentX();
    run([&] {
        screen().mycard[0]->Line(10, 20, 60, 40, kGreen, platform::BF);
        screen().mycard[1]->CurrentX(5);
        battle::drawhand(b());
    });
    EXPECT_TRUE(hand(0) == first0);
    EXPECT_TRUE(hand(1) == first1);
    EXPECT_EQ(screen().mycard[1]->CurrentX(), x1);
    run([&] {
        b().hand(0, 0) = 103;
        battle::drawhand(b());
    });
    EXPECT_FALSE(hand(0) == first0);
}

TEST_F(Board, TheHandShowsSevenCardsAndThePageMarkerFromNine) {
    auto fill = [&](int n) {
        run([&] {
            for (int c = 0; c <= 99; ++c) b().hand(0, c) = c < n ? 102 + c : 0;
            battle::drawhand(b());
        });
    };
    fill(8);
    for (int k = 0; k <= 7; ++k) EXPECT_TRUE(screen().mycard[k]->Visible()) << k;
    const platform::Bitmap eighth = screen().mycard[7]->image();
    expectframe(eighth, 78, kWhite, "hand card");
    EXPECT_EQ(eighth.color(50, 40), kDarkGrey);
    fill(9);
    // The marker: the page picture under a white frame and its count.
    const platform::Bitmap& marker = screen().mycard[7]->image();
    EXPECT_EQ(marker.color(50, 40), 0x00C000u);
    EXPECT_EQ(marker.color(92, 15), kWhite);
    EXPECT_TRUE(hasblack(marker, 2, 2, 92, 15));
    fill(5);
    EXPECT_TRUE(screen().mycard[4]->Visible());
    EXPECT_FALSE(screen().mycard[5]->Visible());
    // The computer's hand is never drawn.
    run([&] {
        b().turn = 1;
        b().cputurn = 1;
        b().hand(1, 6) = 201;
        battle::drawhand(b());
    });
    EXPECT_FALSE(screen().mycard[6]->Visible());
}

TEST_F(Board, SetCardsFaceUpAndFaceDown) {
    run([&] {
        b().setzone(0, 0) = 101;
        b().setzone(5, 0) = 240;
        b().setzone(5, 1) = 1;
        battle::drawsetcards(b());
    });
    const platform::Bitmap& up = screen().SetCard[0]->image();
    const platform::Bitmap& down = screen().SetCard[5]->image();
    ASSERT_EQ(up.height(), 46);
    expectframe(up, 46, kWhite, "face up");
    expectframe(down, 46, kWhite, "face down");
    EXPECT_EQ(up.color(50, 30), kPictureColour);
    EXPECT_EQ(down.color(50, 30), kOrange);
    EXPECT_EQ(down.color(92, 43), kOrange);
    EXPECT_TRUE(screen().SetCard[0]->Visible());
    EXPECT_TRUE(screen().SetCard[5]->Visible());
    EXPECT_FALSE(screen().SetCard[3]->Visible());
}

TEST_F(Board, ThePlayerPanelsAreRedrawnWithTheField) {
    const platform::Bitmap before = std::as_const(*screen().playerdata[0]).image();
    run([&] {
        b().wt(0) = 17;
        battle::drawfield(b());
    });
    EXPECT_FALSE(std::as_const(*screen().playerdata[0]).image() == before);
    run([&] {
        b().wt(0) = 30;
        battle::drawfield(b());
    });
    EXPECT_TRUE(std::as_const(*screen().playerdata[0]).image() == before);
    // Drawn over since: drawn again.
    run([&] {
        screen().playerdata[0]->Line(0, 0, 20, 10, kGreen, platform::BF);
        battle::drawfield(b());
    });
    EXPECT_TRUE(std::as_const(*screen().playerdata[0]).image() == before);
}

// The message box drawn again: the same message ends as it was drawn, after
// another message, a drawing over the box or with the dot's colour changed.
TEST_F(Board, TheMessageIsDrawnAgainWhenItsBoxChanged) {
    auto shown = [&] { return std::as_const(*screen().message).image(); };
    run([&] { battle::showmessage(b(), "召喚する場所の選択"); });
    const platform::Bitmap first = shown();
    run([&] { battle::showmessage(b(), "召喚する場所の選択"); });
    EXPECT_TRUE(shown() == first);
    run([&] { battle::showmessage4(b(), "召喚する場所の選択", "", "", ""); });
    EXPECT_FALSE(shown() == first);
    run([&] { battle::showmessage(b(), "召喚する場所の選択"); });
    EXPECT_TRUE(shown() == first);
    run([&] {
        screen().message->Line(0, 0, 60, 20, kGreen, platform::BF);
        battle::showmessage(b(), "召喚する場所の選択");
    });
    EXPECT_TRUE(shown() == first);
    run([&] {
        screen().message->ForeColor(kGreen);
        battle::showmessage(b(), "召喚する場所の選択");
    });
    EXPECT_EQ(shown().color(0, 1), kGreen);
}

// The board drawn again after the slot picture's file changed on disk shows
// the file as it is now: a new picture, or the name box when it is gone,
// even when the new file has the old one's size and modification time.
TEST_F(Board, ASlotPictureChangedOnDiskIsShownAsItIsNow) {
    const fs::path file = dir.path() / "image" / ("d0" + std::to_string(kPictured) + ".dat");
    constexpr Color kOther = 0x10A030;
    struct Case {
        const char* what;
        bool removed;
        bool sametime;  // modification time put back to the old file's
        Color shown;
    } cases[] = {
        {"untouched", false, false, kPictureColour},
        {"rewritten", false, false, kOther},
        {"rewritten, same size and time", false, true, kOther},
        {"removed", true, false, kDarkGrey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writebytes(file, bmpfile(95, 78, kPictureColour));
        run([&] { place(0, 101, 0); });
        draw();
        ASSERT_EQ(at(0, 50, 5), kPictureColour);
        const auto when = fs::last_write_time(file);
        if (c.removed) fs::remove(file);
        else if (c.shown != kPictureColour) writebytes(file, bmpfile(95, 78, kOther));
        if (c.sametime) fs::last_write_time(file, when);
        draw();
        EXPECT_EQ(at(0, 50, 5), c.shown);
        // The hand draws the same file.
        run([&] {
            b().hand(0, 0) = 101;
            battle::drawhand(b());
        });
        EXPECT_EQ(std::as_const(*screen().mycard[0]).image().color(50, 40), c.shown);
        run([&] { b().hand(0, 0) = 0; });
    }
}

}  // namespace
