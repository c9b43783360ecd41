/*
 * Checks the fight animations by painting pictures whose right result can be worked out pixel by
 * pixel. The fixture fills the sprite sheet and its mask with computed patterns, then cutin()
 * paints the scene an animation starts from and keeps a copy of it. Tests play an animation on the
 * program's thread through play(), or draw a single step directly, and compare the main picture
 * with the same pattern functions or with that copy. The curves behind the motion are also checked
 * as plain numbers, apart from any drawing. Since an animation changes the shared main picture, a
 * test that needs a fresh scene has to call cutin() again.
 */
#include "battle/view/animation.h"
#include "tests/battle/screen.h"

namespace {

using platform::Color;

constexpr Color kWhite = 0xFFFFFF, kBlack = 0;

// A battle sheet of the test's own: a background that differs at every
// pixel, two fighter pictures, and digit sprites whose ink differs by digit
// and colour set, with their masks.
Color background(int x, int y) { return platform::RGB(x % 251, y % 241, (x + y) % 7 * 30); }
// The first colour part, 10 against 200, keeps the two fighters apart at every pixel, so a swapped
// picture fails wherever it is sampled.
Color fighter(int k, int x, int y) {
    return k == 0 ? platform::RGB(10, (x + y) % 256, 200) : platform::RGB(200, x * 3 % 256, 10 + y % 50);
}
// One pixel in four along a row is inked. Digits four apart share a pattern, because 5 * 4 is a
// multiple of 4: 1 and 5 ink the same pixels and are told apart by inkcolour, whose first part is
// 25 for 1 and 105 for 5.
bool ink(int d, int c, int px, int py) { return (px * 7 + py * 3 + d * 5 + c * 11) % 4 == 0; }
Color inkcolour(int d, int c) { return platform::RGB(20 * d + 5, 60 + 90 * c, 30); }

// The battle screen with a sprite sheet made by the test, so that no real artwork is needed to
// predict a pixel.
class Animation : public battletest::Screen {
protected:
    void SetUp() override {
        Screen::SetUp();
        start();
        run([&] {
            // With the timer off, its event cannot run between the steps of a test and disturb the
            // pictures or the timing.
            screen().Timer1->Enabled(false);
            platform::Bitmap& back = screen().Back->image();
            platform::Bitmap& mask = screen().BackMask->image();
            // White on the sheet and black in the mask are the neutral values of the drawing rule
            // (picture | mask) & sheet, so a digit pixel without ink leaves the picture as it was.
            back.fill(platform::topixel(kWhite));
            mask.fill(platform::topixel(kBlack));
            for (int y = 0; y < 600; ++y)
                for (int x = 0; x < 800; ++x) back.setpixel(x, y, platform::topixel(background(x, y)));
            for (int k = 0; k <= 1; ++k)
                for (int y = 0; y < 200; ++y)
                    for (int x = 0; x < 200; ++x)
                        back.setpixel(800 + x, 200 * k + y, platform::topixel(fighter(k, x, y)));
            for (int c = 0; c <= 1; ++c)
                for (int d = 0; d <= 9; ++d)
                    for (int py = 0; py < 24; ++py)
                        for (int px = 0; px < 24; ++px) {
                            // The cells are found with the battle code's own functions, so the
                            // test does not fix where the digits lie on the sheet, just where they
                            // land on the screen.
                            const int x = battle::digitcellx(d) + px, y = battle::digitcelly(d, c) + py;
                            if (!ink(d, c, px, py)) continue;
                            back.setpixel(x, y, platform::topixel(inkcolour(d, c)));
                            mask.setpixel(x, y, platform::topixel(kWhite));
                        }
            screen().Back->drawn();
            screen().BackMask->drawn();
            cutin();
        });
    }

    // What the cut-in leaves: the background with both fighters at their bases.
    void cutin() {
        platform::Bitmap& pic = screen().MainPic->image();
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) pic.setpixel(x, y, platform::topixel(background(x, y)));
        for (int k = 0; k <= 1; ++k)
            for (int y = 0; y < 200; ++y)
                for (int x = 0; x < 200; ++x)
                    pic.setpixel(b().fighterx(k) + x, b().fightery(k) + y, platform::topixel(fighter(k, x, y)));
        screen().MainPic->drawn();
        // Taken once both fighters are in place; the tests that expect an unchanged picture
        // compare against this copy.
        original = pic;
    }

    // Plays the line and answers the milliseconds it took on the clock.
    std::uint32_t play(int kind, int side, int value) {
        // The clock is read inside the handler, around playani alone, so time spent handing the
        // work to the program's thread is not counted.
        std::uint32_t took = 0;
        run([&] {
            const std::uint32_t start = platform::tickcount();
            battle::playani(b(), kind, side, value);
            took = platform::tickcount() - start;
        });
        return took;
    }

    Color shown(int x, int y) const { return screen().MainPic->image().color(x, y); }

    platform::Bitmap original;
};

// Rebuilds the expected fighter pixel by pixel, with the number on top, and checks that the other
// fighter is untouched.
TEST_F(Animation, TheNumberComesToRestOnTheFloorOfTheStruckFighter) {
    struct Case {
        int kind, side, value;
        const char* digits;  // thousands, hundreds, tens, units; blank = none
    };
    // Leading zeros are blank but the units digit is always drawn: 0 gives a single 0, and 250
    // leaves just the thousands empty.
    const Case cases[] = {{11, 1, 1234, "1234"}, {12, 0, 7, "   7"}, {11, 1, 0, "   0"}, {12, 1, 250, " 250"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.value));
        // The first and third cases strike the same fighter. Without a new scene, digits of 1234
        // could still show in the places that the value 0 leaves blank.
        run([&] { cutin(); });
        play(c.kind, c.side, c.value);
        // Kind 12 takes its digits from the second colour set, kind 11 from the first.
        const int colourset = c.kind == 12 ? 1 : 0;
        const int x0 = b().fighterx(c.side), y0 = b().fightery(c.side);
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) {
                Color want = fighter(c.side, x, y);
                for (int n = 0; n < 4; ++n) {
                    // Digit n begins 28 + 24 * n pixels into the fighter and 175 down. The units
                    // digit, n = 3, covers x 100 to 123 and y 175 to 198, just inside the 200 by
                    // 200 picture.
                    const int px = x - (28 + 24 * n), py = y - 175;
                    if (c.digits[n] == ' ' || px < 0 || px >= 24 || py < 0 || py >= 24) continue;
                    const int d = c.digits[n] - '0';
                    const Color sprite = ink(d, colourset, px, py) ? inkcolour(d, colourset) : kWhite;
                    const Color mask = ink(d, colourset, px, py) ? kWhite : kBlack;
                    // With ink the mask is white, so the OR gives white and the AND leaves the ink
                    // colour. Without ink the mask is black and the sprite white, and the
                    // fighter's pixel survives both operations.
                    want = (want | mask) & sprite;
                }
                ASSERT_EQ(shown(x0 + x, y0 + y), want) << x << "," << y;
            }
        const int other = 1 - c.side;
        for (int y = 0; y < 200; y += 7)
            for (int x = 0; x < 200; x += 7)
                ASSERT_EQ(shown(b().fighterx(other) + x, b().fightery(other) + y), fighter(other, x, y));
    }
}

TEST_F(Animation, TheNumberTakesSixtyFourStepsPacedByTheMessageSpeed) {
    // The counters as the loop moves them: 64 steps, the digits rise to the
    // top, and all four rest on the floor in the last eleven.
    int counter[4] = {50, 40, 20, 0};
    // popupdrop is 100 on the floor and smaller higher up, so highest starts at 100 and keeps the
    // smallest drop seen.
    int steps = 0, resting = 0, highest = 100;
    while (counter[0] <= 450) {
        bool floor = true;
        for (int& c : counter) {
            c += battle::popupstep(c);
            floor = floor && battle::popupdrop(c) == 100;
            highest = std::min(highest, battle::popupdrop(c));
        }
        steps += 1;
        // Starting over whenever a digit is off the floor makes this the length of the final rest,
        // not a sum of all moments on the floor.
        resting = floor ? resting + 1 : 0;
        // The first counter also drives the loop: besides its popupstep it gains 1 a round, and
        // the loop ends once it passes 450.
        counter[0] += 1;
    }
    EXPECT_EQ(steps, 64);
    EXPECT_EQ(resting, 11);
    EXPECT_LE(highest, 2) << "each digit rises to the top";
    EXPECT_EQ(battle::popupdrop(100), 0);
    EXPECT_EQ(battle::popupdrop(330), 70);
    EXPECT_EQ(battle::popupstep(300), 8) << "the divisions are real and floored";
    EXPECT_EQ(battle::popupstep(330), 3);

    // 64 waits of config(1) and one of 15 times it: 790 ms at speed 10.
    const std::uint32_t paced = play(11, 0, 25);
    EXPECT_GE(paced, 790u);
    EXPECT_LT(paced, 1000u);
    // Both kinds of wait are multiples of config(1), so at 0 the whole animation takes no time on
    // the clock.
    m->config(1) = 0;
    EXPECT_EQ(play(11, 0, 25), 0u) << "no wait lets no event in";
}

// Samples the offset curves at every seventh i, then plays both lunge kinds from both sides. Kind
// 2 never shakes the struck fighter: its offset is 0 at each sample.
TEST_F(Animation, TheLungeGoesOutAndBackAndTheStruckFighterShakes) {
    std::vector<int> struck, striker;
    for (int i = 0; i <= 1000; i += 7) {
        int dx = 0;
        if (battle::struckoffset(1, i, dx)) struck.push_back(dx);
        if (battle::strikeroffset(i, dx)) striker.push_back(dx);
        ASSERT_TRUE(battle::struckoffset(2, i, dx));
        ASSERT_EQ(dx, 0);
    }
    // Samples 0 to 301 in steps of 7 make 44 entries. Asserting the size first also protects
    // back() and struck[15] below from reading past the end.
    ASSERT_EQ(struck.size(), 44u);  // i = 0 .. 301
    EXPECT_EQ(struck.back(), 0);
    EXPECT_EQ(*std::min_element(struck.begin(), struck.end()), -48);
    EXPECT_EQ(*std::max_element(struck.begin(), struck.end()), 50);
    EXPECT_EQ(struck[15], -10) << "i = 105 moves away from the striker first";
    ASSERT_EQ(striker.size(), 31u);  // i = 0 .. 210
    EXPECT_EQ(*std::max_element(striker.begin(), striker.end()), 105);
    EXPECT_EQ(striker.back(), 0);

    // Both kinds leave the fighters back on their bases, then wait half the speed.
    for (int kind : {1, 2})
        for (int side : {0, 1}) {
            // At speed 10 the closing wait is 5 ms. No new cutin() is needed between rounds,
            // because each animation has to give back the picture it started from.
            const std::uint32_t took = play(kind, side, 25);
            EXPECT_GE(took, 5u);
            EXPECT_LT(took, 10u);
            EXPECT_TRUE(screen().MainPic->image() == original) << kind << " " << side;
        }
}

// The offset counts towards the opponent, so its sign means opposite screen directions: 30 takes
// fighter 1 left from x 420 to 390, and -20 takes fighter 0 left, away from the other, from 120 to
// 100.
TEST_F(Animation, AFighterMovesTowardsTheOther) {
    run([&] { battle::drawfighter(b(), 1, 30, 0); });
    // Fighter 1 stands 30 pixels to the left; the strip it left shows the background.
    for (int y = 40; y < 240; y += 3) {
        for (int x = 390; x < 590; x += 3) ASSERT_EQ(shown(x, y), fighter(1, x - 390, y - 40)) << x << "," << y;
        for (int x = 590; x < 620; ++x) ASSERT_EQ(shown(x, y), background(x, y)) << x << "," << y;
    }
    run([&] { battle::drawfighter(b(), 0, -20, 0); });
    for (int y = 40; y < 240; y += 3) {
        for (int x = 100; x < 300; x += 3) ASSERT_EQ(shown(x, y), fighter(0, x - 100, y - 40)) << x << "," << y;
        for (int x = 300; x < 320; ++x) ASSERT_EQ(shown(x, y), background(x, y)) << x << "," << y;
    }
}

// An unknown kind must return without waiting and without touching a pixel.
TEST_F(Animation, OtherKindsDoNothing) {
    EXPECT_EQ(play(5, 0, 25), 0u);
    EXPECT_EQ(play(0, 1, 0), 0u);
    EXPECT_TRUE(screen().MainPic->image() == original);
}

}  // namespace
