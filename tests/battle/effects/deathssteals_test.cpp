// Ability effects 297 and 316, 402..490: the families by table, the bodies
// with rules of their own one case each, the numbers without a body here.
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/rules/resist.h"
#include "tests/battle/effects/board.h"

namespace battle::test {
namespace {

// --- Families -----------------------------------------------------------------

struct Ailment {
    // The index is the ailment column of the slot, and count the value the body must leave there.
    int key, index, count;
    std::string line;
};

TEST_F(Effect, AilmentsSetTheCounterUnlessTheTargetResists) {
    const Ailment rows[] = {
        {423, 11, 4, "ステータス異常「ピラミッド」！！"},
        {440, 2, 4, "ステータス異常「暗闇」！！"},
        {455, 2, 4, "ステータス異常「暗闇」！！"},
        {445, 12, 7, "ステータス異常「老化」！！"},
    };
    for (const Ailment& r : rows) {
        SCOPED_TRACE(r.key);
        // A new board for each row, since counters and queued lines would otherwise carry over
        // from the ability before.
        Scene s;
        s.run(r.key);
        EXPECT_EQ(s.b.ailment(T, r.index), r.count);
        EXPECT_EQ(s.lines(), Lines{r.line});

        Scene resisting;
        // Level 2 nullifies. The helper writes card column 19 + 11 = 30, the one that guards
        // against ailments.
        resisting.resists(101, 11, 2);
        resisting.run(r.key);
        EXPECT_EQ(resisting.b.ailment(T, r.index), 0);
        EXPECT_EQ(resisting.lines(), Lines{"効かなかった"});
    }
}

struct StatusEffect {
    int key;
    // Several columns may be set by one ability: 467 fills 151, 152 and 153 with the same count
    // under a single line.
    std::vector<int> effects;
    int count;
    std::string line;
};

TEST_F(Effect, StatusEffectsEndAfterTheResistLineWhenResisted) {
    const StatusEffect rows[] = {
        {402, {103}, 4, "ステータス効果「バーサク」！！　暴走状態に！"},
        {432, {103}, 4, "ステータス効果「バーサク」！！　暴走状態に！"},
        {405, {162}, 2, "精神が暴走をはじめた！！"},
        {456, {9}, 6, "ステータス効果「セーバー」！！　魔力で剣を作り出した！"},
        {467, {151, 152, 153}, 4, "弱点を作り出した！"},
        {481, {75}, 4, "光属性を与えた！！"},
        {485, {102}, 2, "追加効果「ストップ」！！　行動ができなくなった！"},
        {490, {7}, 1, "ステータス効果「ヘイスト」！！　動きが素早くなった！"},
    };
    for (const StatusEffect& r : rows) {
        SCOPED_TRACE(r.key);
        Scene s;
        s.run(r.key);
        for (int e : r.effects) EXPECT_EQ(s.b.effect(T, e), r.count);
        EXPECT_EQ(s.lines(), Lines{r.line});

        Scene resisting;
        // Status effects are guarded by element 12, card column 31, and not by the ailment column,
        // so the two resistances are independent.
        resisting.resists(101, 12, 2);
        resisting.run(r.key);
        for (int e : r.effects) EXPECT_EQ(resisting.b.effect(T, e), 0);
        EXPECT_EQ(resisting.lines(), Lines{stresistline});
        // Matters for 485, which also makes the target wait: the body has to end at the resist
        // line, before the wait is set.
        EXPECT_EQ(resisting.b.unit(T, uwait), 0);
    }
}

TEST_F(Effect, CostsOfLightAndHasteStayPaidWhenResisted) {
    Scene light;
    light.resists(101, 12, 2);
    light.run(481);
    // The user's cost is charged although the target nullified the effect. Moving the resist check
    // ahead of the cost would make a failed use free.
    EXPECT_EQ(light.b.lvplus(U, 2), -10);

    Scene haste;
    haste.resists(101, 12, 2);
    haste.run(490);
    EXPECT_EQ(haste.b.atplus(U, 0), -10);

    run(485);
    EXPECT_EQ(b.unit(T, uwait), 1);  // stop also makes the target wait
}

// Modifier bodies: user card LV 10 HP 30 AT 20, target card LV 10 HP 40 AT 30,
// player card of side 0 HP 100.
struct Modifier {
    int key;
    // Runs on the new board before the ability and may swap cards or preset rows; check runs after
    // the queued lines were compared.
    std::function<void(Scene&)> setup;
    Lines lines;
    std::function<void(Scene&)> check;
};

TEST_F(Effect, ModifierBodies) {
    // Most rows start from the plain board and pass this empty setup, because calling an empty
    // std::function would throw.
    const auto none = [](Scene&) {};
    const Modifier rows[] = {
        {408,
         none,
         {"ＬＶを変換してＡＴ＋１０・ＭＡＸＨＰ＋１０！"},
         [](Scene& s) {
             // All 10 LV are used up, while AT goes from 30 to 40 and MAX HP from 40 to 50.
             // Current HP rises along with MAX HP.
             EXPECT_EQ(s.lv(T), 0);
             EXPECT_EQ(s.at(T), 40);
             EXPECT_EQ(s.maxhp(T), 50);
             EXPECT_EQ(s.hp(T), 50);
         }},
        {409,
         none,
         {"自分のＬＶを分け与えた！"},
         [](Scene& s) {
             EXPECT_EQ(s.lv(U), 0);
             EXPECT_EQ(s.lv(T), 20);
         }},
        {410,
         none,
         {"ＡＴを変換してＡＴ＋３０・ＭＡＸＨＰ＋１０！"},
         [](Scene& s) {
             // The loss and the gain sit in different rows: 30 from the card, 10 less in row 2 and
             // 30 more elsewhere make 50.
             EXPECT_EQ(s.b.atplus(T, 2), -10);
             EXPECT_EQ(s.at(T), 50);
             EXPECT_EQ(s.hp(T), 50);
         }},
        {414,
         none,
         {"ＡＴ＋１０・ＭＡＸＨＰ＋１０！"},
         [](Scene& s) {
             EXPECT_EQ(s.at(T), 40);
             EXPECT_EQ(s.hp(T), 50);
         }},
        {416, none, {"ＡＴ＋１０・ＭＡＸＨＰ＋１０！"}, [](Scene& s) { EXPECT_EQ(s.b.atplus(T, 0), 10); }},
        // The target is healed by the user's HP, then its lasting MAX HP row
        // is set against its MAX HP of the moment.
        {415,
         none,
         {"自分のＨＰを分け与えた！"},
         [](Scene& s) {
             EXPECT_EQ(s.lv(U), 0);
             // 40 and the user's 30 make 70, well above the card's MAX HP of 40, so this heal
             // isn't capped.
             EXPECT_EQ(s.hp(T), 70);
             EXPECT_EQ(s.hp(U), 10);
             EXPECT_EQ(s.b.hpplus(T, 2), -30);
         }},
        {417, none, {}, [](Scene& s) { EXPECT_EQ(s.b.lvplus(U, 2), -20); }},
        {438, none, {}, [](Scene& s) { EXPECT_EQ(s.b.lvplus(U, 2), -20); }},
        {447,
         none,
         {"身を犠牲としてギガースの栄養となった！！"},
         [](Scene& s) {
             EXPECT_EQ(s.b.atplus(T, 2), 20);
             EXPECT_EQ(s.hp(T), 50);
             // The user is spent: its HP goes to zero and owner code 6 takes the card out of the
             // game.
             EXPECT_EQ(s.hp(U), 0);
             EXPECT_EQ(s.b.unit(U, uowner), 6);
         }},
        {465,
         none,
         {"ＭＡＸＨＰアップ！　プレイヤーはＭＡＸＨＰダウン！"},
         [](Scene& s) {
             EXPECT_EQ(s.maxhp(T), 50);
             EXPECT_EQ(s.hp(T), 50);
             // The price falls on slot 5, the striking side's own player, and lowers MAX HP and
             // current HP together, 100 to 90.
             EXPECT_EQ(s.b.hpplus(5, 2), -10);
             EXPECT_EQ(s.hp(5), 90);
         }},
        {465,
         [](Scene& s) { s.put(U, s.unitcard(102).lv(10).hp(30).at(20).abilities(361)); },
         {"ＭＡＸＨＰアップ！　プレイヤーはＭＡＸＨＰダウン！"},
         [](Scene& s) {
             // Ability 361 on the user raises the amount from 10 to 15, and it does so for the
             // player's loss as well as the target's gain: 40 + 15 = 55 and 100 - 15 = 85.
             EXPECT_EQ(s.maxhp(T), 55);
             EXPECT_EQ(s.maxhp(5), 85);
             EXPECT_EQ(s.hp(5), 85);
         }},
        {466,
         none,
         {"ＭＡＸＨＰアップ！　プレイヤーはＭＡＸＨＰダウン！"},
         [](Scene& s) {
             // Here the plain amount is already 15. With 361, in the next row, the player ends at
             // 80, a loss of 20, so the increase isn't an exact half for every number.
             EXPECT_EQ(s.hp(T), 55);
             EXPECT_EQ(s.hp(5), 85);
         }},
        {466,
         [](Scene& s) { s.put(U, s.unitcard(102).lv(10).hp(30).at(20).abilities(361)); },
         {"ＭＡＸＨＰアップ！　プレイヤーはＭＡＸＨＰダウン！"},
         [](Scene& s) { EXPECT_EQ(s.hp(5), 80); }},
        {472,
         none,
         {},
         [](Scene& s) {
             // MAX HP falls from 30 to 20 and current HP must follow, or the unit would stand
             // above its maximum.
             EXPECT_EQ(s.maxhp(U), 20);
             EXPECT_EQ(s.hp(U), 20);
         }},
        {475,
         none,
         {"ＡＴ・ＨＰアップ　プレイヤーはＭＡＸＨＰダウン！"},
         [](Scene& s) {
             // This bonus goes into row 1, unlike the lasting changes of 408 or 465, so the row is
             // checked and not just the total.
             EXPECT_EQ(s.b.atplus(T, 1), 10);
             EXPECT_EQ(s.b.hpplus(T, 1), 10);
             EXPECT_EQ(s.hp(T), 50);
             EXPECT_EQ(s.maxhp(5), 90);
             EXPECT_EQ(s.hp(5), 90);
         }},
        {478,
         [](Scene& s) {
             // Each row gets a different value, so a row that was left alone or added to can be
             // told from one that was cleared.
             s.b.hpplus(U, 0) = 5;
             s.b.hpplus(U, 1) = 6;
             s.b.hpplus(U, 2) = 7;
         },
         {"相手の残りＨＰの分だけＭＡＸＨＰアップ！"},
         [](Scene& s) {
             EXPECT_EQ(s.b.hpplus(U, 0), 0);
             EXPECT_EQ(s.b.hpplus(U, 1), 0);
             // Row 2 is set to the target's remaining 40 HP and not added to: keeping the old 7
             // would give 47.
             EXPECT_EQ(s.b.hpplus(U, 2), 40);
         }},
        {478, [](Scene& s) { s.b.unit(T, uhp) = 0; }, {}, [](Scene& s) { EXPECT_EQ(s.b.hpplus(U, 2), 0); }},
        // Rows 0 and 1 cleared first, row 2 set against the LV that is left.
        {484,
         [](Scene& s) {
             s.b.lvplus(U, 0) = 3;
             s.b.lvplus(U, 1) = 4;
             s.b.lvplus(U, 2) = 5;
         },
         {},
         [](Scene& s) {
             EXPECT_EQ(s.b.lvplus(U, 1), 0);
             // Card LV 10 and the 5 of row 2 make 15, so the row becomes -15. The sum would be -5,
             // but the LV read back is 0.
             EXPECT_EQ(s.b.lvplus(U, 2), -15);
             EXPECT_EQ(s.lv(U), 0);
         }},
        {487,
         [](Scene& s) { s.b.unit(U, uhp) = 25; },
         {},
         [](Scene& s) {
             // Both values rise by 10, 30 to 40 and 25 to 35, so the 5 HP already lost stay lost.
             EXPECT_EQ(s.maxhp(U), 40);
             EXPECT_EQ(s.hp(U), 35);
         }},
    };
    // Some numbers stand here twice with another setup, so the trace names the ability but not
    // which of its rows failed.
    for (const Modifier& r : rows) {
        SCOPED_TRACE(r.key);
        Scene s;
        r.setup(s);
        s.run(r.key);
        EXPECT_EQ(s.lines(), r.lines);
        r.check(s);
    }
}

// --- Deaths ----------------------------------------------------------------------

TEST_F(Effect, QuicksandTakesTargetsNormalOrWeakToEarth) {
    struct Row {
        // 0 is normal, 1 weak and 2 null. Only null stops the quicksand by itself.
        int earth;      // card column level for 地
        int deathnull;  // 1: the card nullifies 死
        int ability;    // an ability of the target
        bool dies;
    };
    // Each refusal has a cause of its own: earth nullified, earth halved by ability 298, and in
    // the last row death nullified although the card is weak to earth.
    const Row rows[] = {
        {0, 0, 0, true},  {1, 0, 0, true}, {2, 0, 0, false}, {0, 0, 298, false},  // 298: half earth damage
        {1, 1, 0, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.earth << " " << r.ability);
        Scene s;
        s.put(T, s.unitcard(103).lv(10).hp(40).at(30).abilities(r.ability));
        // Resistances belong to the card and not to the slot, so they count even though the card
        // was put down first. Element 6 is earth and 10 is death.
        s.resists(103, 6, r.earth);
        if (r.deathnull) s.resists(103, 10, 2);
        s.run(297);
        EXPECT_EQ(s.hp(T), r.dies ? 0 : 40);
        EXPECT_EQ(s.lines(), Lines{r.dies ? "流砂に相手を飲みこんだ！！" : "効かなかった"});
    }
}

TEST_F(Effect, CutInTwoNeedsAtLeastTheTargetsLv) {
    run(419);  // equal LV
    EXPECT_EQ(hp(T), 0);
    EXPECT_EQ(lines(), Lines{"そして真っ二つに切り裂いた！"});

    Scene lower;
    // One LV more, 11 against 10, is enough to save the target, and the refusal has its own line
    // instead of the usual one.
    lower.b.lvplus(T, 2) = 1;
    lower.run(419);
    EXPECT_EQ(lower.hp(T), 40);
    EXPECT_EQ(lower.lines(), Lines{"即死はしなかった！"});
}

TEST_F(Effect, VanishingUserLeavesTheGameSilently) {
    run(316);
    EXPECT_EQ(hp(U), 0);
    EXPECT_EQ(b.unit(U, uowner), 6);
    EXPECT_EQ(b.msgpos, 0);
}

TEST_F(Effect, DeathAfterLvResetKeepsTheResetWhenResisted) {
    // A bonus that must be gone afterwards: the reset clears row 1 and brings the user to LV 0
    // before the death is tried, so a nullified death gives nothing back.
    b.lvplus(U, 1) = 20;
    resists(101, 10, 2);
    run(450);
    EXPECT_EQ(b.lvplus(U, 1), 0);
    EXPECT_EQ(lv(U), 0);
    EXPECT_EQ(hp(T), 40);
    EXPECT_EQ(lines(), Lines{"効かなかった"});

    Scene s;
    s.run(450);
    EXPECT_EQ(s.hp(T), 0);
    EXPECT_EQ(s.lines(), Lines{"息の根を止めた！！"});
}

TEST_F(Effect, SelfDestructionNamesTheUser) {
    run(464);
    EXPECT_EQ(hp(U), 0);
    EXPECT_EQ(hp(T), 40);
    // Card 100 was given no name on this board, so the line shows its number.
    EXPECT_EQ(lines(), Lines{"カード100は自爆した！！"});
}

TEST_F(Effect, OpposingPlayerLosesTenDirectlyEvenBelowZero) {
    // Fewer HP than the damage, to show the loss is written without a floor: 4 - 10 = -6.
    b.unit(11, uhp) = 4;
    run(471);
    EXPECT_EQ(hp(T), 0);
    EXPECT_EQ(hp(11), -6);
    EXPECT_EQ(lines(), Lines{"相手プレイヤー・ゼノンに１０ダメージ！"});
}

TEST_F(Effect, PetrificationTakesOnlyTheUndead) {
    b.fieldeffect(0, 3) = 1;  // the next roll of 50 is certain
    // The target isn't undead, so even a certain roll can't take it, yet the certainty is used up.
    // A check of the type that skipped the roll would leave the flag at 1.
    run(488);
    EXPECT_EQ(hp(T), 40);
    EXPECT_EQ(lines(), Lines{"効かなかった"});
    EXPECT_EQ(b.fieldeffect(0, 3), 0);  // the roll was taken

    Scene undead;
    undead.put(T, undead.unitcard(103).lv(10).hp(40).at(30).types({12}));
    undead.b.fieldeffect(0, 3) = 1;
    undead.run(488);
    EXPECT_EQ(undead.hp(T), 0);
    // Code 6 keeps the card out of the game, which is what the line about never reviving
    // announces.
    EXPECT_EQ(undead.b.unit(T, uowner), 6);
    EXPECT_EQ(undead.lines(), Lines{"石化して蘇ることができなくなった！！"});
}

TEST_F(Effect, CurseRollIsTakenEvenWhenTheTargetResists) {
    resists(101, 11, 2);
    b.fieldeffect(0, 3) = 1;
    run(489);
    // The roll comes before the resistance decides, so a resisting target still costs the
    // certainty.
    EXPECT_EQ(b.fieldeffect(0, 3), 0);
    EXPECT_EQ(b.ailment(T, 7), 0);
    EXPECT_EQ(lines(), Lines{"効かなかった"});

    Scene s;
    s.b.fieldeffect(0, 3) = 1;
    s.run(489);
    EXPECT_EQ(s.b.ailment(T, 7), 2);
    EXPECT_EQ(s.lines(), Lines{"ステータス異常「ドンアク」！！"});
}

TEST_F(Effect, CurseAtTheUsersCostHasNoGuard) {
    resists(101, 11, 2);
    run(482);
    // The target nullifies ailments and is cursed all the same. The counter is 6 where 489 leaves
    // 2, and the user pays for it with all its HP.
    EXPECT_EQ(b.ailment(T, 7), 6);
    EXPECT_EQ(hp(U), 0);
    EXPECT_EQ(lines(), Lines{"ステータス異常「カーズ」！！"});
}

// --- Bodies of their own ---------------------------------------------------------

TEST_F(Effect, DistractionMakesTheTargetWaitOnASuccess) {
    b.fieldeffect(0, 3) = 1;
    run(420);
    EXPECT_EQ(b.unit(T, uwait), 1);
    EXPECT_EQ(lines(), Lines{"成功！　相手は気を紛らわされてウェイト状態に！！"});
    // Without the certainty either line may come; the wait follows the line.
    for (unsigned long long seed = 1; seed <= 8; ++seed) {
        Scene s;
        // Must follow the construction of the scene, which fixes the seed to 7 itself; set
        // earlier, it would be overwritten and all eight rounds would roll alike.
        rt::fixseed(seed);
        s.run(420);
        ASSERT_EQ(s.b.msgpos, 1);
        // The expected wait is read from the start of the queued line, so the test holds for any
        // order of random numbers and only demands that line and state agree.
        EXPECT_EQ(s.b.unit(T, uwait), s.b.msglines(0).rfind("成功", 0) == 0 ? 1 : 0);
    }
}

TEST_F(Effect, LvHalvingLeavesTheLargerHalf) {
    // An odd LV, to show the rounding: 15 loses 7 and keeps 8.
    b.lvplus(T, 2) = 5;  // LV 15
    run(441);
    EXPECT_EQ(lv(T), 8);
    EXPECT_EQ(lines(), Lines{"ユニットのＬＶを半減させた！"});
}

TEST_F(Effect, HpHalvingAndMaxHpHalving) {
    // HP rounds the other way from LV: 15 becomes 7.
    b.unit(T, uhp) = 15;
    run(459);
    EXPECT_EQ(hp(T), 7);
    EXPECT_EQ(lines(), Lines{"ＨＰが半減した！"});

    Scene s;
    s.b.hpplus(T, 2) = 20;  // MAX HP 60: the row becomes -30, not -10
    // Negative HP is rounded down, from -3 to -2, where plain integer division would give -1.
    s.b.unit(T, uhp) = -3;
    s.run(460);
    EXPECT_EQ(s.b.hpplus(T, 2), -30);
    EXPECT_EQ(s.hp(T), -2);
    EXPECT_EQ(s.lines(), Lines{"ＨＰとＭＡＸＨＰが半減した！"});
}

TEST_F(Effect, FieldBonusRaisesEveryUnitButThePlayerCards) {
    put(8, 101);
    // A wounded unit gains just the 20 of the bonus, 10 to 30, and isn't filled up to its new MAX
    // HP.
    b.unit(8, uhp) = 10;
    run(403);
    for (int s : {U, T, 8}) {
        SCOPED_TRACE(s);
        EXPECT_EQ(b.atplus(s, 1), 20);
        EXPECT_EQ(b.hpplus(s, 1), 20);
    }
    EXPECT_EQ(hp(T), 60);
    EXPECT_EQ(hp(8), 30);
    EXPECT_EQ(b.atplus(5, 1), 0);
    EXPECT_EQ(b.hpplus(11, 1), 0);
    EXPECT_EQ(b.hpplus(2, 1), 0);  // empty place
    EXPECT_EQ(lines(), Lines{"全てのユニットはＡＴ＋２０・ＭＡＸＨＰ＋２０！"});
}

TEST_F(Effect, ReflectionForTheOwnSideOnly) {
    // A second unit on the user's side shows the effect spreads. Empty place 0, player card 5 and
    // the target must stay without it.
    put(3, 100);
    run(434);
    EXPECT_EQ(b.effect(U, 4), 2);
    EXPECT_EQ(b.effect(3, 4), 2);
    EXPECT_EQ(b.effect(0, 4), 0);
    EXPECT_EQ(b.effect(5, 4), 0);
    EXPECT_EQ(b.effect(T, 4), 0);
    EXPECT_EQ(lines(), Lines{"ステータス効果「リフレク」！！　魔法攻撃を反射する！"});
}

TEST_F(Effect, FieldBerserkQueuesTwoLinesWhateverTheResistance) {
    put(3, 100);
    run(444);
    for (int s : {U, 3, T}) EXPECT_EQ(b.effect(s, 103), 4);
    EXPECT_EQ(b.effect(5, 103), 0);
    EXPECT_EQ(hp(U), 0);
    const Lines two = {"すべてのユニットがバーサクで暴走！", "アビリティ使用者はＨＰが０に！！"};
    EXPECT_EQ(lines(), two);

    // The resistance of the target decides for the whole field: not even the user goes berserk.
    // Both lines are queued and the user's HP drops to zero all the same.
    Scene resisting;
    resisting.resists(101, 12, 2);
    resisting.run(444);
    EXPECT_EQ(resisting.b.effect(U, 103), 0);
    EXPECT_EQ(resisting.b.effect(T, 103), 0);
    EXPECT_EQ(resisting.lines(), two);
    EXPECT_EQ(resisting.hp(U), 0);
}

TEST_F(Effect, SilentReturnToTheHand) {
    for (int key : {433, 452, 598}) {
        SCOPED_TRACE(key);
        Scene s;
        s.run(key);
        EXPECT_EQ(s.hp(T), 0);
        // Code 5 sends the card to side 1's hand; no line tells of it, so the slot is the only
        // trace.
        EXPECT_EQ(s.b.unit(T, uowner), 5);
        EXPECT_EQ(s.b.msgpos, 0);

        Scene resisting;
        resisting.resists(101, 12, 2);
        resisting.run(key);
        EXPECT_EQ(resisting.hp(T), 40);
        EXPECT_EQ(resisting.b.unit(T, uowner), 1);
        EXPECT_EQ(resisting.lines(), Lines{stresistline});
    }
    // Code 6 wins over the return: writing 5 here would bring a card back that was already on its
    // way out.
    Scene removed;  // a card leaving the game stays leaving it
    removed.b.unit(T, uowner) = 6;
    removed.run(433);
    EXPECT_EQ(removed.b.unit(T, uowner), 6);
}

TEST_F(Effect, MillingTheTopCardWhileTheBonusIsBelowThirty) {
    unitcard(200).lv(1).hp(10).at(10).name("スライム");
    // The top of the pile is column 0. When 200 leaves, 201 moves up and a zero closes the row.
    fill(b.battledeck, 0, {200, 201});
    b.atplus(U, 0) = 20;
    run(437);
    EXPECT_EQ(b.atplus(U, 0), 30);
    EXPECT_EQ(graveof(0, 2), (std::vector<int>{200, 0}));
    EXPECT_EQ(pileof(0, 2), (std::vector<int>{201, 0}));
    EXPECT_EQ(lines(), (Lines{"自分のデッキからスライムを墓地へ！", "ＡＴが１０アップ！！"}));

    // Resets the queue, so that zero lines after the second run can be checked on the same board.
    b.msgpos = 0;
    run(437);  // at 30: nothing at all
    EXPECT_EQ(b.atplus(U, 0), 30);
    EXPECT_EQ(pileof(0, 1), std::vector<int>{201});
    EXPECT_EQ(b.msgpos, 0);
}

// --- Stealing --------------------------------------------------------------------

struct Steal : Scene {
    Steal() {
        unitcard(300).lv(5).hp(20).at(15).name("ゴブリン");
        // The second argument is the place the item is worn: armour in 2, the job book in 4. The
        // thief treats the two differently.
        equipcard(310, 2, 0, "鉄の鎧");
        equipcard(311, 4, 0, "転職の書");
        usecard(320, 3);
        usecard(321, 14);
        // Replaces the name that usecard made up, so the line can be checked against a fixed text.
        tables->cardtext(320, 0) = "ファイア";
    }
    // Same LV, HP and AT as the plain user card, so only ability 396 makes the difference.
    void holding396() { put(U, unitcard(102).lv(10).hp(30).at(20).abilities(396)); }
};

TEST_F(Effect, StealingAUnitCardHurtsTheUserAndLeavesTheCard) {
    Steal s;
    s.fillhand(1, {300});
    EXPECT_EQ(s.run(421), 300);  // the work counter carries the card
    EXPECT_EQ(s.hp(U), 15);
    // A unit can't be worn, so it is revealed, hits back and remains in the hand.
    EXPECT_EQ(s.handof(1, 1), std::vector<int>{300});
    EXPECT_EQ(s.lines(), (Lines{"選んだカードは「ゴブリン」だった！", "反撃でダメージをうけた！！"}));
}

TEST_F(Effect, StealingEquipmentIntoAFreeColumn) {
    Steal s;
    s.fillhand(1, {310});
    s.run(421);
    EXPECT_EQ(s.b.unit(U, uarmour), 310);
    EXPECT_EQ(s.b.unit(U, uarmour + 5), 0);
    // Code 1 keeps the armour tied to side 1's graveyard: coming off the thief, it returns to the
    // side it was stolen from.
    EXPECT_EQ(s.b.unit(U, uarmour + 10), 1);
    EXPECT_EQ(s.handof(1, 1), std::vector<int>{0});
    EXPECT_EQ(s.lines(), (Lines{"選んだカードは「鉄の鎧」だった！", "盗んだアイテムを装備！！"}));

    Steal full;
    full.fillhand(1, {310});
    // The armour column is taken. Unlike magic, which displaces what was held, armour is then
    // refused and stays in the hand.
    full.b.unit(U, uarmour) = 310;
    full.run(421);
    EXPECT_EQ(full.handof(1, 1), std::vector<int>{310});
    EXPECT_EQ(full.lines(), (Lines{"選んだカードは「鉄の鎧」だった！", "しかし盗んだアイテムは装備できなかった！"}));
}

TEST_F(Effect, StealingMagicNeedsAbility396AndAFilteredSubtype) {
    Steal s;
    s.holding396();
    s.b.unit(U, uspecial) = 321;  // held before: goes to the pile of its code
    s.b.unit(U, uspecial + 10) = 0;
    s.fillhand(1, {320});
    s.run(421);
    EXPECT_EQ(s.b.unit(U, uspecial), 320);
    // Offset 5 is 1 for magic, where stolen armour leaves 0, so the slot also records what sort of
    // thing it holds.
    EXPECT_EQ(s.b.unit(U, uspecial + 5), 1);
    EXPECT_EQ(s.b.unit(U, uspecial + 10), 1);
    // The displaced card had code 0 and so lands in side 0's graveyard instead of vanishing.
    EXPECT_EQ(s.graveof(0, 1), std::vector<int>{321});
    EXPECT_EQ(s.handof(1, 1), std::vector<int>{0});
    EXPECT_EQ(s.lines(), (Lines{"選んだカードは「ファイア」だった！", "盗んだアイテムを装備！！"}));

    // Never taken: a sword skill (subtype 14), magic without 396, job equipment.
    struct Row {
        int card;
        bool with396;
    };
    for (const Row& r : {Row{321, true}, Row{320, false}, Row{311, true}}) {
        SCOPED_TRACE(r.card);
        Steal t;
        if (r.with396) t.holding396();
        t.fillhand(1, {r.card});
        t.run(421);
        EXPECT_EQ(t.handof(1, 1), std::vector<int>{r.card});
        // Only the line naming the card is queued; these refusals add no second line, unlike the
        // full armour column.
        EXPECT_EQ(t.b.msgpos, 1);
        EXPECT_EQ(t.b.unit(U, uspecial), 0);
    }
}

TEST_F(Effect, StealingFromAnEmptyHandFails) {
    // The value passed in comes back untouched. Only a card really picked from the hand replaces
    // it with its number.
    EXPECT_EQ(run(421, 12), 12);
    EXPECT_EQ(hp(U), 30);
    EXPECT_EQ(lines(), Lines{"効かなかった"});
}

TEST_F(Effect, StealingAnAccessoryMovesItsMaxHp) {
    equipcard(330, 3, 10, "守りの指輪");
    b.unit(T, uaccessory) = 330;
    b.unit(T, uaccessory + 10) = 1;
    // The card's 40 and the 10 of the ring. The bonus moves with it: the target drops to 40 and
    // the user rises from 30 to 40.
    b.unit(T, uhp) = 50;
    // No pile is asked to take this card: the stolen ring simply replaces its number.
    b.unit(U, uaccessory) = 331;  // overwritten
    run(422);
    EXPECT_EQ(b.unit(U, uaccessory), 330);
    EXPECT_EQ(b.unit(U, uaccessory + 10), 1);
    EXPECT_EQ(b.unit(T, uaccessory), 0);
    EXPECT_EQ(b.unit(T, uaccessory + 10), 0);
    EXPECT_EQ(hp(T), 40);
    EXPECT_EQ(hp(U), 40);
    EXPECT_EQ(lines(), Lines{"装備装飾・守りの指輪を奪った！！"});
}

TEST_F(Effect, Ability275KeepsTheAccessory) {
    equipcard(330, 3, 10, "守りの指輪");
    // This ability also blocks theft, not just breaking, so the ring stays and the thief's column
    // remains empty.
    put(T, unitcard(103).lv(10).hp(40).at(30).abilities(275));
    b.unit(T, uaccessory) = 330;
    run(422);
    EXPECT_EQ(b.unit(T, uaccessory), 330);
    EXPECT_EQ(b.unit(U, uaccessory), 0);
    EXPECT_EQ(lines(), Lines{"効かなかった"});
}

TEST_F(Effect, DestroyingAllEquipmentButUnder275) {
    equipcard(340, 1, 10);
    equipcard(341, 2, 0);
    b.unit(U, uweapon) = 340;
    b.unit(U, uweapon + 10) = 0;
    b.unit(U, uarmour) = 341;
    // Code 2 is the hand of side 0, while the weapon's code 0 is its graveyard, so one unit's
    // equipment ends in two places.
    b.unit(U, uarmour + 10) = 2;
    b.unit(U, uhp) = 40;
    put(8, unitcard(103).lv(10).hp(40).at(30).abilities(275));
    b.unit(8, uweapon) = 340;
    b.unit(8, uhp) = 50;
    // Player cards can wear equipment too and aren't spared: this one adds 341 to the graveyard
    // behind the user's 340.
    b.unit(5, uweapon) = 341;
    b.unit(5, uweapon + 10) = 0;
    run(461);
    EXPECT_EQ(b.unit(U, uweapon), 0);
    EXPECT_EQ(b.unit(U, uarmour), 0);
    EXPECT_EQ(b.unit(U, uarmour + 10), 2);  // pile codes stay
    EXPECT_EQ(hp(U), 30);
    EXPECT_EQ(graveof(0, 3), (std::vector<int>{340, 341, 0}));
    EXPECT_EQ(handof(0, 1), std::vector<int>{341});
    EXPECT_EQ(b.unit(5, uweapon), 0);
    EXPECT_EQ(b.unit(8, uweapon), 340);
    // Equipment that stays keeps its bonus, 40 + 10 = 50, whereas the user falls from 40 to 30.
    EXPECT_EQ(hp(8), 50);
    EXPECT_EQ(lines(), Lines{"すべての装備アイテムが破壊された！！"});
}

// --- Points, piles and the rest --------------------------------------------------

TEST_F(Effect, WtGainOfTwentyToFortyAndHalfAgainWith361) {
    for (unsigned long long seed = 1; seed <= 6; ++seed) {
        for (bool boosted : {false, true}) {
            Scene s;
            if (boosted) s.put(U, s.unitcard(102).lv(10).hp(30).at(20).abilities(361));
            // Comes after the scene, whose constructor would set the seed back to 7.
            rt::fixseed(seed);
            s.run(462);
            const int n = s.b.wt(0);
            // The roll picks one of three amounts, so the test accepts each of them: 20, 30 or 40,
            // and with 361 half more, 30, 45 or 60.
            const std::vector<int> allowed = boosted ? std::vector<int>{30, 45, 60} : std::vector<int>{20, 30, 40};
            EXPECT_NE(std::find(allowed.begin(), allowed.end(), n), allowed.end()) << n;
            EXPECT_EQ(s.lines(), Lines{"ＷＴが " + std::to_string(n) + "ポイント増加！"});
        }
    }
}

TEST_F(Effect, SacrificePointsAndTheLastSacrificedCard) {
    b.sacrificed(0) = 55;
    run(463);
    EXPECT_EQ(b.sacrifice(0), 2);
    // The remembered card is forgotten as the points are paid out.
    EXPECT_EQ(b.sacrificed(0), 0);
    EXPECT_EQ(lines(), Lines{"サクリファイスが 2ポイント増加！"});

    Scene s;
    s.put(U, s.unitcard(102).lv(10).hp(30).at(20).abilities(361));
    s.run(463);
    // The 2 points become 3 under ability 361.
    EXPECT_EQ(s.b.sacrifice(0), 3);
}

TEST_F(Effect, DrawBanAndCosts) {
    run(468);
    // The ban is set for side 1, the opponent; the striking side's own column must stay clear.
    EXPECT_EQ(b.fieldeffect(1, 13), 2);
    EXPECT_EQ(b.fieldeffect(0, 13), 0);
    EXPECT_EQ(lines(), Lines{"次のターン相手はドローができない！"});

    Scene cost;
    cost.cd(77, 3) = 6;
    // Game flag 7 names a card, and column 3 of that card is the price: 4 - 6 = -2, so WT may go
    // below zero.
    cost.b.gameflag(7) = 77;
    cost.b.wt(0) = 4;
    cost.run(470);
    EXPECT_EQ(cost.b.wt(0), -2);
    EXPECT_EQ(cost.b.msgpos, 0);

    Scene crystals;
    crystals.b.slotstate(U, 0) = 3;
    crystals.run(480);
    EXPECT_EQ(crystals.b.wt(0), 15);
    // The crystals are used up by the exchange, so a second use finds none in this place.
    EXPECT_EQ(crystals.b.slotstate(U, 0), 0);
    EXPECT_EQ(crystals.lines(), Lines{"クリスタルを砕いてＷＴを得た！"});

    Scene flag;
    flag.b.gameflag(9) = 51;
    flag.run(483);
    EXPECT_EQ(flag.b.gameflag(9), 0);
    EXPECT_EQ(flag.b.msgpos, 0);
}

TEST_F(Effect, ZalvaFromTheGraveyardIntoTheDrawPile) {
    unitcard(400).lv(20).hp(50).at(40).name("ザルヴァ");
    // The card lies between two others, so its removal must close the gap: 201 and 202 move
    // together and a zero follows.
    fill(b.grave, 0, {201, 400, 202});
    fill(b.battledeck, 0, {210});
    run(474);
    EXPECT_EQ(graveof(0, 3), (std::vector<int>{201, 202, 0}));
    std::vector<int> pile = pileof(0, 2);
    // The pile was shuffled, so only its contents can be compared.
    std::sort(pile.begin(), pile.end());
    EXPECT_EQ(pile, (std::vector<int>{210, 400}));
    EXPECT_EQ(lines(), Lines{"ザルヴァを墓地からデッキに戻しシャッフル！"});

    // Without the card in the graveyard the body does nothing, not even a line or a shuffle
    // message.
    Scene none;
    none.fill(none.b.grave, 0, {201});
    none.run(474);
    EXPECT_EQ(none.b.msgpos, 0);
    EXPECT_EQ(none.graveof(0, 1), std::vector<int>{201});
}

TEST_F(Effect, EatingAFallenTarget) {
    b.unit(T, uhp) = 0;
    run(476);
    EXPECT_EQ(b.unit(U, uspecial), 101);
    // A third value at offset 5: 2 for an eaten unit, where stolen magic has 1. Code 6 at offset
    // 10 is the one that elsewhere takes a card out of the game.
    EXPECT_EQ(b.unit(U, uspecial + 5), 2);
    EXPECT_EQ(b.unit(U, uspecial + 10), 6);
    EXPECT_EQ(b.unit(T, uowner), 9);
    EXPECT_EQ(lines(), Lines{"相手ユニットを食べてラーニング！！"});

    // Both conditions are needed, and each round breaks one: with 0 held the target still has 1
    // HP, with 55 held it has fallen but the place is occupied.
    for (int held : {0, 55}) {
        Scene s;
        s.b.unit(U, uspecial) = held;
        if (held == 0) s.b.unit(T, uhp) = 1;  // still standing
        else s.b.unit(T, uhp) = 0;
        s.run(476);
        EXPECT_EQ(s.b.unit(U, uspecial), held);
        EXPECT_EQ(s.b.unit(T, uowner), 1);
        EXPECT_EQ(s.b.msgpos, 0);
    }
}

TEST_F(Effect, HolyHealOrUndeadDamageWithoutTheCap) {
    run(486);
    EXPECT_EQ(hp(T), 50);  // above MAX HP 40
    EXPECT_EQ(lines(), Lines{"ＨＰが１０回復！！"});

    Scene undead;
    undead.put(T, undead.unitcard(103).lv(10).hp(40).at(30).types({12}));
    // The same 10 points turn into damage for type 12: 40 - 10 = 30.
    undead.run(486);
    EXPECT_EQ(undead.hp(T), 30);
    EXPECT_EQ(undead.lines(), Lines{"アンデッドに１０ダメージ！！"});
}

// --- Numbers without a body -------------------------------------------------------

TEST_F(Effect, NumbersWithoutABodyDoNothing) {
    // Gaps between the numbers with bodies. Giving one of them an effect means taking it off this
    // list.
    for (int key : {296, 298, 315, 401, 404, 411, 443, 449, 451, 453, 457, 469, 473, 479, 491}) {
        SCOPED_TRACE(key);
        Scene s;
        EXPECT_EQ(effectbody(key), nullptr);
        // A value other than zero goes in, so a damage value that was reset on the way would show.
        EXPECT_EQ(s.run(key, 5), 5);
        EXPECT_EQ(s.b.msgpos, 0);
        EXPECT_EQ(s.hp(T), 40);
        EXPECT_EQ(s.hp(U), 30);
    }
}

}  // namespace
}  // namespace battle::test
