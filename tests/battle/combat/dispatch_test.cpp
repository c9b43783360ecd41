#include "battle/combat/effects.h"

#include "battle/rules/msgqueue.h"
#include "battle/rules/resist.h"
#include "tests/battle/combat/scene.h"

namespace battle::test {
namespace {

// The fake table holds a few numbers, so that a dispatched key shows in the
// calls; each body queues one line.  (Which numbers the real table holds is
// checked by the effect tests, which link it.)
struct EffectScene : Scene {
    EffectScene() {
        bodies().keys = {19, 80, 126, 200, 297, 316, 490, 495, 600, 901, 903};
        bodies().body = [](Battle& b, int, int key, IntRef&) { fx::line(b, "body " + std::to_string(key)); };
    }
    void run(int key, int dmg = 0) {
        b.actability(0) = key;
        int d = dmg;
        abilityeffect(b, 0, d);
    }
};

using Effects = On<EffectScene>;

TEST_F(Effects, OnlyTheNumbersOfTheTableReachABody) {
    for (int key : {-1, 0, 1, 18, 20, 23, 800, 902, 904, 999, 1000}) {
        SCOPED_TRACE(key);
        EffectScene s;
        s.run(key, 12);
        EXPECT_TRUE(calls().empty());
        EXPECT_EQ(s.b.msgpos, 0);
    }
    for (int key : {19, 80, 200, 297, 316, 490, 495, 600, 901, 903}) {
        SCOPED_TRACE(key);
        EffectScene s;
        s.run(key, 12);
        ASSERT_EQ(calls().size(), 1u);
        EXPECT_EQ(calls()[0], "effect:" + std::to_string(key) + ",0,12");
        EXPECT_EQ(s.lines(), std::vector<std::string>{"body " + std::to_string(key)});
    }
}

TEST_F(Effects, TheDamageValueIsPassedByReference) {
    bodies().body = [](Battle&, int, int, IntRef& dmg) { dmg = dmg + 5; };
    b.actability(1) = 126;
    int d = 10;
    abilityeffect(b, 1, d);
    EXPECT_EQ(d, 15);
}

TEST_F(Effects, TheFailureLineExitsWithOneLine) {
    b.msgpos = 4;
    fx::failure(b);
    EXPECT_EQ(b.msgpos, 5);
    EXPECT_EQ(b.msglines(4), "効かなかった");

    // At the end of the queue the last line stays the end of the script.
    b.msgpos = msglast + 1;
    fx::failure(b);
    fx::line(b, "もう一行");
    EXPECT_EQ(b.msgpos, msglast + 1);
    EXPECT_EQ(b.msglines(msglast + 1), "");
}

TEST_F(Effects, TheStEffectGuardJudgesTheTargetOfTheAction) {
    resists(defender, 12, 2);
    EXPECT_TRUE(fx::steffectresisted(b));
    EXPECT_EQ(lines(), std::vector<std::string>{stresistline});

    // A body of the other participant still judges actslot(1 - actplayer).
    Scene s;
    s.resists(defender, 12, 2);
    s.b.actability(1) = 36;
    EXPECT_TRUE(fx::steffectresisted(s.b));
    EXPECT_FALSE(fx::stailmentresisted(s.b, 1));  // the user's own slot 0 for side 1

    Scene own;
    own.pair(0, 1, 36);
    own.put(1, defender);
    own.resists(defender, 12, 2);
    EXPECT_FALSE(fx::steffectresisted(own.b));
    EXPECT_EQ(own.b.msgpos, 0);
}

TEST_F(Effects, TheBuildingBlocks) {
    const int codes[][2] = {{0, 4}, {1, 5}, {2, 4}, {3, 5}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {9, 9}};
    for (const auto& c : codes) {
        b.unit(6, uowner) = c[0];
        fx::tohand(b, 6);
        EXPECT_EQ(b.unit(6, uowner), c[1]) << c[0];
    }

    fx::header(b, 0, 36);
    tables->abilitytext(36, 0) = "ストップ";
    fx::header(b, 1, 36);
    EXPECT_EQ(lines(), (std::vector<std::string>{"カード100＞", "カード101＞ストップ"}));

    fx::knockout(b, 6);
    EXPECT_EQ(hp(6), 0);
    b.unit(0, uhp) = 10;
    fx::heal(b, 0, 5);
    EXPECT_EQ(hp(0), 15);

    resists(defender, 10, 2);
    EXPECT_TRUE(fx::deathresisted(b, 6));
    EXPECT_FALSE(fx::deathresisted(b, 0));
    certain();
    EXPECT_TRUE(fx::chance(b, 50));
    EXPECT_FALSE(fx::chance(b, 0));
    fx::commonexit(b);
    EXPECT_EQ(b.msgpos, 3);
}

}  // namespace
}  // namespace battle::test
