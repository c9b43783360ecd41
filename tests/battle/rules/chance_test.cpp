#include "battle/rules/chance.h"

#include "board.h"
#include "runtime/text.h"

namespace battle::test {
namespace {

struct Chance : Board {
    int roll(int percent) {
        // Starts at a value no roll gives, so a result that was not written would show.
        int r = -1;
        rollchance(b, percent, r);
        return r;
    }
    int pick(int side, int ability) {
        int r = -2;
        randomtarget(b, side, ability, r);
        return r;
    }
};

TEST_F(Chance, RollsBelowThePercentage) {
    std::vector<double> u = peek(3, 200);
    for (int k = 0; k < 200; ++k) {
        // Steps of 37 modulo 101 reach every percentage from 0 to 100 within the first 101 rolls.
        int percent = (k * 37) % 101;
        EXPECT_EQ(roll(percent), rt::Int(u[k] * 100) < percent ? 1 : 0) << percent;
    }
    for (int k = 0; k < 50; ++k) {
        EXPECT_EQ(roll(0), 0);
        EXPECT_EQ(roll(100), 1);
    }
}

TEST_F(Chance, TheFieldEffectMakesTheFirstFiftyPercentRollOfTheActingSideCertain) {
    // The returned seed is not needed: the search ends with the generator seeded so that the next
    // draw is the one found.
    seedwhere([](double u) { return u >= 0.5; });  // a roll of 50 would fail
    b.actplayer = 1;
    b.fieldeffect(0, 3) = 1;  // the other side's effect does nothing for side 1
    EXPECT_EQ(roll(50), 0);
    EXPECT_EQ(b.fieldeffect(0, 3), 1);

    b.fieldeffect(1, 3) = 1;
    seedwhere([](double u) { return u >= 0.3; });
    EXPECT_EQ(roll(30), 0);  // a 30 % roll neither spends it nor becomes certain
    EXPECT_EQ(b.fieldeffect(1, 3), 1);

    seedwhere([](double u) { return u >= 0.5; });
    int percent = 50;
    int r = -1;
    rollchance(b, percent, r);
    EXPECT_EQ(r, 1);
    // The caller's percentage is itself raised to 100, which roll() would hide because it passes a
    // copy.
    EXPECT_EQ(percent, 100);
    EXPECT_EQ(b.fieldeffect(1, 3), 0);

    seedwhere([](double u) { return u >= 0.5; });
    EXPECT_EQ(roll(50), 0);  // spent
}

TEST_F(Chance, TheCertainRollStillDraws) {
    b.fieldeffect(0, 3) = 1;
    std::vector<double> u = peek(11, 2);
    roll(50);
    EXPECT_EQ(rt::Rnd(), u[1]);
}

TEST_F(Chance, ARollAskedForItsValueGoesAsTheRollThroughArguments) {
    // The value form the fights ask: the same answer, the same effect spent
    // and the same draw, for the percentages about the certain roll's 50 with
    // the acting side's effect held or not.
    for (const int percent : {0, 30, 49, 50, 51, 100}) {
        for (const int held : {0, 1}) {
            for (unsigned long long seed = 1; seed <= 40; ++seed) {
                b.actplayer = 1;
                b.fieldeffect(1, 3) = held;
                rt::fixseed(seed);
                int p = percent, want = -1;
                rollchance(b, p, want);
                const int wantheld = b.fieldeffect(1, 3);
                const double next = rt::Rnd();

                b.fieldeffect(1, 3) = held;
                rt::fixseed(seed);
                EXPECT_EQ(rolls(b, percent), want == 1) << percent << " held " << held << " seed " << seed;
                EXPECT_EQ(b.fieldeffect(1, 3), wantheld) << percent << " held " << held;
                EXPECT_EQ(rt::Rnd(), next) << percent << " held " << held;
            }
        }
    }
}

TEST_F(Chance, RandomTargetCandidateSets) {
    unitcard(10).lv(5).hp(30).at(10);
    for (int s : {0, 3, 5, 6, 9, 11}) place(s, 10);
    struct Case {
        int side, ability;
        std::vector<int> can;
    } cases[] = {
        {0, 182, {0, 3, 6, 9}}, {0, 555, {6, 9, 11}}, {1, 556, {0, 3, 5}}, {0, 706, {0, 3}}, {1, 731, {0, 3}},
    };
    for (const Case& c : cases) {
        std::vector<double> u = peek(21, 30);
        for (double x : u) {
            std::size_t want = static_cast<std::size_t>(rt::Int(c.can.size() * x));
            EXPECT_EQ(pick(c.side, c.ability), c.can[want]) << c.ability;
        }
    }
}

TEST_F(Chance, TheActionsTargetCodeChoosesTheSet) {
    unitcard(10).lv(5).hp(30).at(10);
    place(11, 10);  // only the computer's player card stands
    b.actability(0) = 60;
    tables->abilitydata(60, 5) = 109;  // as 555: the player card may be chosen
    EXPECT_EQ(pick(0, 182), 11);
    tables->abilitydata(60, 5) = 110;  // as 731: it may not
    EXPECT_EQ(pick(0, 555), notarget);
}

TEST_F(Chance, NoCandidateIsNoTargetAndStillDraws) {
    unitcard(10).lv(5).hp(30).at(10);
    place(0, 10);
    place(5, 10);
    std::vector<double> u = peek(5, 4);
    EXPECT_EQ(pick(0, 731), notarget);  // an empty side
    EXPECT_EQ(pick(0, 999), notarget);  // an ability with no set
    EXPECT_EQ(pick(1, 731), 0);         // one candidate is always chosen
    EXPECT_EQ(rt::Rnd(), u[3]);
}

}  // namespace
}  // namespace battle::test
