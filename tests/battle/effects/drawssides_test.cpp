// Ability effects 495..600, 901 and 903: the families by table, the bodies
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

struct StatusEffect {
    // Names the ability under test. The same number goes to run and to the trace, so a failure
    // inside the loop tells which row broke.
    int key;
    std::vector<int> effects;
    // Value each listed effect must hold after the run, 6 or 100 in these rows. One number serves
    // the whole row, so an ability giving unequal counts can't be put in this table.
    int count;
    std::string line;
};

TEST_F(Effect, StatusEffectsOnTheTarget) {
    const StatusEffect rows[] = {
        {506, {10}, 6, "周りの流れる時間が止まった！！"},
        {533, {1, 2, 3}, 6, "ＳＴ効果「シェル」・「プロテス」・「リジェネ」を得た！！"},
        {539, {11}, 6, "ＳＴ効果「インビジ」！！　姿を消した！"},
        {557, {77}, 100, "石属性を得た！！"},
    };
    // Each row runs twice on fresh boards: once open to the effect, once with the target
    // resisting. A shared board would carry the first run's counts and lines into the second, and
    // the check for 0 would fail.
    for (const StatusEffect& r : rows) {
        SCOPED_TRACE(r.key);
        Scene s;
        s.run(r.key);
        for (int e : r.effects) EXPECT_EQ(s.b.effect(T, e), r.count);
        EXPECT_EQ(s.lines(), Lines{r.line});

        Scene resisting;
        // Column 12 of card 101, the target's card, is set to 2. That one setting must block every
        // effect of the row and replace its line with stresistline, so both the counts and the
        // text are checked.
        resisting.resists(101, 12, 2);
        resisting.run(r.key);
        for (int e : r.effects) EXPECT_EQ(resisting.b.effect(T, e), 0);
        EXPECT_EQ(resisting.lines(), Lines{stresistline});
    }
}

TEST_F(Effect, ProtectionsWithADeathSentence) {
    run(553);
    // The line announces death after six turns while the cell holds 7: the stored number is one
    // above the announced one. The transformation of ability 122 pairs 7 with six turns in the
    // same way.
    EXPECT_EQ(b.actstatus(T, 15), 7);
    for (int e : {1, 2, 3, 7}) EXPECT_EQ(b.effect(T, e), 6);
    EXPECT_EQ(lines(), (Lines{"様々なステータス効果を得た！！", "そして６ターン後の死が宣告された！"}));

    Scene resisting;
    resisting.resists(101, 12, 2);
    resisting.run(553);
    // Resistance in column 12 stops the death sentence together with the protections. The target
    // doesn't keep the drawback while losing the benefits.
    EXPECT_EQ(resisting.b.actstatus(T, 15), 0);
    EXPECT_EQ(resisting.lines(), Lines{stresistline});
}

TEST_F(Effect, FrostHasItsOwnFailureLine) {
    for (int key : {507, 592}) {
        SCOPED_TRACE(key);
        Scene s;
        s.run(key);
        EXPECT_EQ(s.b.ailment(T, 13), 100);
        EXPECT_EQ(s.lines(), Lines{"ＳＴ異常「フリーズ」！　物理攻撃に弱くなった！！"});

        Scene resisting;
        // Frost is an ailment and looks at column 11, not at column 12 as the status effects above
        // do. Its refusal also has its own text in place of stresistline.
        resisting.resists(101, 11, 2);
        resisting.run(key);
        EXPECT_EQ(resisting.b.ailment(T, 13), 0);
        EXPECT_EQ(resisting.lines(), Lines{"効かなかった！！"});
    }
}

// User card LV 10 HP 30 AT 20, target card LV 10 HP 40 AT 30, player cards
// HP 100; nothing resists.
struct Body {
    int key;
    // Runs before the ability and changes the standard board. It must hold a callable, since
    // calling an empty std::function throws; rows with nothing to prepare pass none.
    std::function<void(Scene&)> setup;
    // The complete output in order. The comparison is for equality, so an additional line fails
    // the row just as a missing one does, and an empty list demands silence.
    Lines lines;
    std::function<void(Scene&)> check;
};

// Every row gets its own Scene, so rows can't influence each other and the same number may occur
// twice with different setups, as 520 and 538 do. The order is fixed: setup, run, lines, then the
// row's check on the resulting state.
void runbodies(const std::vector<Body>& rows) {
    for (const Body& r : rows) {
        SCOPED_TRACE(r.key);
        Scene s;
        r.setup(s);
        s.run(r.key);
        EXPECT_EQ(s.lines(), r.lines);
        r.check(s);
    }
}

const auto none = [](Scene&) {};

TEST_F(Effect, StatusesWithoutAGuard) {
    // The first row sets the resistance that blocks the family at the top, and all four effects
    // still arrive. This pins that 551 doesn't consult column 12.
    runbodies({
        {551,
         [](Scene& s) { s.resists(101, 12, 2); },
         {"火・水・風・土属性の全てを得た！"},
         [](Scene& s) {
             for (int e = 71; e <= 74; ++e) EXPECT_EQ(s.b.effect(T, e), 100);
         }},
        {599,
         none,
         {"このターンの反撃を無効化！"},
         [](Scene& s) {
             // The flag goes to side 0 alone. The zero on side 1 guards against a body that writes
             // both sides.
             EXPECT_EQ(s.b.fieldeffect(0, 15), 1);
             EXPECT_EQ(s.b.fieldeffect(1, 15), 0);
         }},
        {901,
         none,
         {"ＡＴ・ＭＨＰが１０アップ！"},
         [](Scene& s) {
             // The modifier is kept as a status count of 6, while the HP rises at once: 40 + 10 =
             // 50.
             EXPECT_EQ(s.b.actstatus(T, 19), 6);
             EXPECT_EQ(s.hp(T), 50);
         }},
        {903,
         none,
         {"ＡＴ・ＭＨＰが２０アップ！"},
         [](Scene& s) {
             // Besides the 20 HP, 903 leaves 7 in status 15, the same cell and value as the death
             // sentence of 553. Changing how that cell is counted affects both abilities.
             EXPECT_EQ(s.b.actstatus(T, 15), 7);
             EXPECT_EQ(s.b.actstatus(T, 20), 6);
             EXPECT_EQ(s.hp(T), 60);
         }},
    });
}

TEST_F(Effect, ModifierAndHpBodies) {
    runbodies({
        {504, none, {"瞬間的に攻撃力アップ！"}, [](Scene& s) { EXPECT_EQ(s.b.atplus(T, 0), 20); }},
        {517, none, {"瞬間的にＨＰアップ！"}, [](Scene& s) { EXPECT_EQ(s.hp(T), 60); }},
        // Half the target's HP, rounded down, even above the user's MAX HP.
        {505,
         [](Scene& s) { s.b.unit(T, uhp) = 15; },
         {"ＨＰを半分奪い去った！！"},
         [](Scene& s) {
             // With 15 HP on the target the amount is 7. The user goes from 30 to 37 and the
             // target keeps 8, so the odd point stays with the target.
             EXPECT_EQ(s.hp(U), 37);
             EXPECT_EQ(s.hp(T), 8);
         }},
        {508,
         [](Scene& s) { s.b.hpplus(T, 0) = 5; },
         {"防御力を奪い去った！！"},
         [](Scene& s) {
             // The temporary 5 is wiped rather than taken into the sum. The loss of 30 sits in
             // column 2, leaving a MAX HP of 40 - 30 = 10.
             EXPECT_EQ(s.b.hpplus(T, 0), 0);
             EXPECT_EQ(s.b.hpplus(T, 2), -30);
             EXPECT_EQ(s.maxhp(T), 10);
         }},
        {520,
         [](Scene& s) { s.b.unit(T, uhp) = 55; },
         {"ＭＨＰを超過したＨＰを吸収！"},
         [](Scene& s) {
             // The surplus is 55 - 40 = 15. It leaves the target at its MAX HP and brings the user
             // to 30 + 15 = 45. The next row has no surplus, so the user stays at 30 and only the
             // failure line comes.
             EXPECT_EQ(s.hp(T), 40);
             EXPECT_EQ(s.hp(U), 45);
         }},
        {520, none, {"吸収できなかった！"}, [](Scene& s) { EXPECT_EQ(s.hp(U), 30); }},
        {535,
         none,
         {"ＡＴ＋１０・ＭＡＸＨＰ＋１０！"},
         [](Scene& s) {
             // The user pays for the target's gain: its MAX HP drops from 30 to 20, and its HP has
             // to follow because it may not stay above the new maximum.
             EXPECT_EQ(s.maxhp(U), 20);
             EXPECT_EQ(s.hp(U), 20);
             EXPECT_EQ(s.at(T), 40);
             EXPECT_EQ(s.hp(T), 50);
         }},
        {537,
         none,
         {"ＡＴをＨＰに転換した！！"},
         [](Scene& s) {
             // The whole AT of 30 moves over: -30 on one modifier, +30 on the other, and the
             // present HP grows along, 40 + 30 = 70.
             EXPECT_EQ(s.b.atplus(T, 2), -30);
             EXPECT_EQ(s.b.hpplus(T, 2), 30);
             EXPECT_EQ(s.hp(T), 70);
         }},
        {538,
         none,
         {"ＨＰをＡＴに転換した！！"},
         [](Scene& s) {
             // The conversion leaves 10 MAX HP behind: 40 gives 30 points of AT. The next row
             // starts with a card of exactly 10 HP, so there is nothing to convert, yet the
             // success line is the same.
             EXPECT_EQ(s.b.hpplus(T, 2), -30);
             EXPECT_EQ(s.b.atplus(T, 2), 30);
             EXPECT_EQ(s.hp(T), 10);
         }},
        {538,
         [](Scene& s) { s.put(T, s.unitcard(103).lv(10).hp(10).at(30)); },
         {"ＨＰをＡＴに転換した！！"},
         [](Scene& s) {
             EXPECT_EQ(s.b.atplus(T, 2), 0);
             EXPECT_EQ(s.hp(T), 10);
         }},
        {558,
         [](Scene& s) { s.put(3, 100); },
         {"自分のＡＴがアップ！仲間のＡＴはダウン！"},
         [](Scene& s) {
             // Both units on the user's side lose 10, the user included, and the target gains 10.
             // Empty place 0 must stay untouched, which shows that the loop skips places without a
             // card.
             EXPECT_EQ(s.b.atplus(U, 0), -10);
             EXPECT_EQ(s.b.atplus(3, 0), -10);
             EXPECT_EQ(s.b.atplus(0, 0), 0);
             EXPECT_EQ(s.b.atplus(T, 0), 10);
         }},
        {509,
         [](Scene& s) { s.b.slotstate(T, 0) = 2; },
         {"クリスタルのエネルギーを生み出した！"},
         [](Scene& s) {
             EXPECT_EQ(s.b.unit(T, uwait), 1);
             EXPECT_EQ(s.b.wt(0), 10);
             // The state set before the run must survive it. The ability makes the target wait and
             // pays 10 WT, but doesn't reset this slot.
             EXPECT_EQ(s.b.slotstate(T, 0), 2);
         }},
    });
}

TEST_F(Effect, DeathsAndRemovals) {
    runbodies({
        {503,
         none,
         {"ユニットを墓地に送り、ＬＶをＷＴに変換！！"},
         [](Scene& s) {
             EXPECT_EQ(s.hp(T), 0);
             // The WT gained equals the target's LV of 10, so the level has to be read before the
             // unit is removed.
             EXPECT_EQ(s.b.wt(0), 10);
         }},
        {510,
         [](Scene& s) { s.b.unit(5, uhp) = 75; },
         {"プレイヤーのＨＰと引き換えにユニットを攻撃！"},
         [](Scene& s) {
             // An odd 75 shows the rounding: the player is left with 37, not 38. The target dies
             // and its owner cell becomes 6, which other removals in these tests also write.
             EXPECT_EQ(s.hp(5), 37);
             EXPECT_EQ(s.hp(T), 0);
             EXPECT_EQ(s.b.unit(T, uowner), 6);
         }},
        {547,
         none,
         {"暗黒回帰でＨＰが回復した！！"},
         [](Scene& s) {
             // The dying target's 40 HP are added to the player's 100 on its own side, and no cap
             // is applied.
             EXPECT_EQ(s.hp(11), 140);  // above its MAX HP
             // The heal depends on the HP the target had before, so the amount must be taken
             // before it is set to 0.
             EXPECT_EQ(s.hp(T), 0);
         }},
        {564, none, {}, [](Scene& s) { EXPECT_EQ(s.hp(U), 0); }},
        {574,
         [](Scene& s) { s.b.turn = 1; },
         {"機械属性ユニットを破壊した！"},
         [](Scene& s) {
             EXPECT_EQ(s.hp(U), 0);
             // With turn set to 1, the user's owner cell ends as 1 although it stands on side 0.
             // User and target both die.
             EXPECT_EQ(s.b.unit(U, uowner), 1);
             EXPECT_EQ(s.hp(T), 0);
         }},
        {582,
         none,
         {"自分自身を墓地に送ってＷＴを得た！"},
         [](Scene& s) {
             EXPECT_EQ(s.b.wt(0), 20);
             EXPECT_EQ(s.hp(U), 0);
         }},
    });
}

// --- Bodies of their own ---------------------------------------------------------

TEST_F(Effect, LvLossKillsAtZero) {
    // Ten levels off LV 10 leaves 0, which triggers the kill. The next board starts one level
    // higher, 11 - 10 = 1, and the target lives with its HP intact.
    run(496);  // LV 10
    EXPECT_EQ(hp(T), 0);
    EXPECT_EQ(lines(), (Lines{"ＬＶを１０下げた！！", "ＬＶが０以下になって即死！！"}));

    Scene eleven;
    eleven.b.lvplus(T, 2) = 1;
    eleven.run(496);
    EXPECT_EQ(eleven.hp(T), 40);
    EXPECT_EQ(eleven.lines(), Lines{"ＬＶを１０下げた！！"});

    Scene deathnull;
    // Column 10 guards against the death alone: the level loss is still announced, but the second
    // line and the kill don't happen. Column 12 further down stops the whole ability.
    deathnull.resists(101, 10, 2);
    deathnull.run(496);
    EXPECT_EQ(deathnull.hp(T), 40);
    EXPECT_EQ(deathnull.lines(), Lines{"ＬＶを１０下げた！！"});

    Scene resisting;
    resisting.resists(101, 12, 2);
    resisting.run(496);
    EXPECT_EQ(resisting.b.lvplus(T, 2), 0);
    EXPECT_EQ(resisting.lines(), Lines{stresistline});
}

TEST_F(Effect, MagitekArmourGoesToTheTarget) {
    const Lines line = {"魔導アーマーを装備した！！"};
    equipcard(350, 2, 0, "魔導アーマー");
    b.unit(U, uarmour) = 350;
    // The cell ten above the equipment cell carries the owner's side. It is set to 0 here so that
    // the move to the target can be told from a fresh write.
    b.unit(U, uarmour + 10) = 0;
    run(495);
    EXPECT_EQ(b.unit(T, uspecial), 350);
    EXPECT_EQ(b.unit(T, uspecial + 5), 4);
    EXPECT_EQ(b.unit(T, uspecial + 10), 0);
    // The user's card number stays in place and only its owner cell changes to 6, while the
    // target's copy keeps the original owner 0. Clearing the number as well would break this
    // expectation.
    EXPECT_EQ(b.unit(U, uarmour), 350);
    EXPECT_EQ(b.unit(U, uarmour + 10), 6);
    EXPECT_EQ(hp(U), 0);
    EXPECT_EQ(lines(), line);

    Scene itself;  // the user is the armour
    // The armour is now the unit itself, under another card number but with the same name. Its own
    // number must land in the target's special cell, and the user gives up its owner.
    itself.put(U, itself.unitcard(351).lv(10).hp(30).at(20).name("魔導アーマー"));
    itself.run(495);
    EXPECT_EQ(itself.b.unit(T, uspecial), 351);
    EXPECT_EQ(itself.b.unit(T, uspecial + 10), 0);
    EXPECT_EQ(itself.b.unit(U, uowner), 6);
    EXPECT_EQ(itself.hp(U), 0);

    // Neither equipment nor unit is the armour. The target gets nothing, but the user still dies
    // and the success line still appears.
    Scene without;
    without.run(495);
    EXPECT_EQ(without.b.unit(T, uspecial), 0);
    EXPECT_EQ(without.hp(U), 0);
    EXPECT_EQ(without.lines(), line);
}

TEST_F(Effect, WipingAndPollutingTheField) {
    for (int s = 0; s <= 1; ++s) {
        b.fieldeffect(s, 11) = 3;
        b.fieldeffect(s, 14) = 6;
        // Index 100 lies just outside the wiped range, which ends at 99. It has to keep its 1 on
        // both sides.
        b.fieldeffect(s, 100) = 1;
    }
    EXPECT_EQ(run(511), 100);  // the work counter runs past the last index
    for (int s = 0; s <= 1; ++s) {
        EXPECT_EQ(b.fieldeffect(s, 11), 0);
        EXPECT_EQ(b.fieldeffect(s, 14), 0);
        EXPECT_EQ(b.fieldeffect(s, 100), 1);
    }
    EXPECT_EQ(lines(), Lines{"全てのフィールド効果が消去された！"});

    Scene s;
    s.run(512);
    EXPECT_EQ(s.b.fieldeffect(0, 14), 6);
    EXPECT_EQ(s.b.fieldeffect(1, 14), 6);
    EXPECT_EQ(s.lines(), Lines{"フィールドは汚染された！！"});
}

TEST_F(Effect, EveryUnitLosesItsLvUntilTheSecondTurnStart) {
    b.lvplus(T, 0) = 5;
    run(523);
    EXPECT_EQ(lv(U), 0);
    EXPECT_EQ(lv(T), 0);
    // The target enters at 10 + 5 = 15. The temporary 5 is cleared and -10 is written to column 1,
    // so the level comes out at exactly 0, not at 5.
    EXPECT_EQ(b.lvplus(T, 0), 0);
    EXPECT_EQ(b.lvplus(T, 1), -10);
    EXPECT_EQ(b.lvplus(5, 1), 0);
    EXPECT_EQ(lines(), Lines{"全てのユニットはＬＶを失った！"});
}

TEST_F(Effect, GroupHealCostsTheUser) {
    put(3, 100);
    b.unit(3, uhp) = 12;
    run(532);
    // The wounded unit rises from 12 to 22, and the user dies for it. The target on the other side
    // must not gain from the heal.
    EXPECT_EQ(hp(3), 22);
    EXPECT_EQ(hp(U), 0);
    EXPECT_EQ(hp(T), 40);
    EXPECT_EQ(lines(), Lines{"全てのユニットはＨＰが１０回復！"});
}

TEST_F(Effect, FlightAndGravityOnEveryPlace) {
    run(541);
    // Empty places get the effect as well as occupied ones. Only the player cards at 5 and 11 are
    // left out, so a loop that skips empty places would fail here.
    for (int s : {0, U, 4, 6, T, 10}) EXPECT_EQ(b.effect(s, 8), 100);
    EXPECT_EQ(b.effect(5, 8), 0);
    EXPECT_EQ(b.effect(11, 8), 0);
    EXPECT_EQ(lines(), Lines{"全てのユニットは飛行属性を得た！"});

    Scene s;
    s.run(542);
    EXPECT_EQ(s.b.effect(0, 161), 100);
    EXPECT_EQ(s.b.effect(11, 161), 0);
    EXPECT_EQ(s.lines(), Lines{"全てのユニットは飛行属性を失った！"});
}

TEST_F(Effect, MaxHpFallsToTheHpLeft) {
    b.unit(T, uhp) = 25;
    b.unit(5, uhp) = 50;
    run(544);
    EXPECT_EQ(maxhp(T), 25);
    EXPECT_EQ(b.hpplus(U, 2), 0);  // unhurt
    EXPECT_EQ(b.hpplus(5, 2), 0);  // player cards are left out
    EXPECT_EQ(lines(), Lines{"ダメージの分だけＭＡＸＨＰをダウン！！"});
}

TEST_F(Effect, AtByTheGraveyardSize) {
    fill(b.grave, 0, {1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(run(596), 7);  // the counter stops at the first empty cell
    // Two points of AT for each of the seven cards: 7 * 2 = 14.
    EXPECT_EQ(b.atplus(U, 0), 14);
    EXPECT_EQ(lines(), Lines{"墓地にあるカードの枚数分パワーアップ！！"});
}

// --- Draws -------------------------------------------------------------------------

struct Draws : Scene {
    // Six cards a side are one more than the largest draw in these tests, so a hand that ends in 0
    // shows that the ability stopped by its own count and not because the pile ran out.
    Draws() {
        fill(b.battledeck, 0, {201, 202, 203, 204, 205, 206});
        fill(b.battledeck, 1, {211, 212, 213, 214, 215, 216});
    }
};

TEST_F(Effect, DrawsForEachCardInTheGraveyard) {
    Draws s;
    // Card 71 lies there twice and is counted twice; card 9 in between adds nothing. Two draws
    // follow, each queuing its sound before the closing text.
    s.fill(s.b.grave, 0, {71, 9, 71});
    s.run(550);
    EXPECT_EQ(s.handof(0, 3), (std::vector<int>{201, 202, 0}));
    EXPECT_EQ(s.lines(), (Lines{"sound04", "sound04", "墓地の「奥義の書」の枚数だけカードをドロー！"}));
}

TEST_F(Effect, DrawsOfTheTurnSideAndTheTargetSide) {
    Draws s;
    // The turn belongs to side 1 while the user stands on side 0. Side 1 draws, so the side isn't
    // taken from the user.
    s.b.turn = 1;
    s.run(552);
    EXPECT_EQ(s.hp(T), 0);
    EXPECT_EQ(s.handof(1, 3), (std::vector<int>{211, 212, 0}));
    EXPECT_EQ(s.lines(), (Lines{"sound04", "sound04", "ユニットを墓地に送りカードを２枚ドロー！"}));

    Draws last;
    last.aim(U, 2);  // the drawing side is the target's: here the user's own
    last.run(559);
    EXPECT_EQ(last.handof(0, 6), (std::vector<int>{201, 202, 203, 204, 205, 0}));
    EXPECT_EQ(last.b.actstatus(5, 15), 2);
    EXPECT_EQ(last.b.actstatus(11, 15), 0);
    // Five sounds fill cells 0 to 4 and the text comes at 5, which makes six entries.
    EXPECT_EQ(last.b.msgpos, 6);
    EXPECT_EQ(last.b.msglines(5), "最後の力でカードを５枚ドロー！");
}

TEST_F(Effect, DrawTwoThenDiscardOneAtRandom) {
    Draws s;
    s.fillhand(1, {221, 222, 223});
    const int left = s.run(518);
    EXPECT_EQ(left, 5);  // the counter stops at the first empty hand cell
    std::vector<int> hand = s.handof(1, 5);
    EXPECT_EQ(hand[4], 0);
    const int gone = s.b.grave(1, 0);
    // The discard is random, so no particular card is expected. The test needs it to be gone from
    // the hand, in the graveyard, and one of the five cards held after the draw.
    EXPECT_EQ(std::count(hand.begin(), hand.end(), gone), 0);
    std::vector<int> all = {hand[0], hand[1], hand[2], hand[3], gone};
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<int>{211, 212, 221, 222, 223}));
    EXPECT_EQ(s.lines(),
              (Lines{"sound04", "sound04", "カードを２枚ドロー！　" + s.tables->cardtext(gone, 0) + "を捨てた"}));
}

TEST_F(Effect, DrawPaidWithHalfTheHp) {
    Draws s;
    s.b.unit(U, uhp) = 25;
    s.run(534);
    // 25 is halved to 12, rounded down.
    EXPECT_EQ(s.hp(U), 12);
    EXPECT_EQ(s.handof(0, 2), (std::vector<int>{201, 0}));
    EXPECT_EQ(s.lines(), (Lines{"sound04", "ＨＰと引き換えにカードを１枚ドローした！"}));
}

TEST_F(Effect, MillingForABonusByTheCardsType) {
    struct Row {
        std::vector<int> types;
        int at, hp;
        std::string second;
    };
    // The type of the milled card selects the bonus. Type 9 ends with an AT modifier of 20 and 30
    // + 10 = 40 HP, type 3 with 10 and unchanged HP. The pile must close up behind the removed
    // card.
    for (const Row& r : {Row{{9}, 20, 40, "ＡＴ＋１０・ＭＨＰ＋１０！！"}, Row{{3}, 10, 30, "ＡＴが１０アップ！！"}}) {
        Scene s;
        s.unitcard(230).lv(1).hp(10).at(10).types(r.types).name("姫");
        s.fill(s.b.battledeck, 0, {230, 231});
        s.b.unit(U, uhp) = 30;
        s.run(529);
        EXPECT_EQ(s.b.atplus(U, 0), r.at);
        EXPECT_EQ(s.hp(U), r.hp);
        EXPECT_EQ(s.graveof(0, 1), std::vector<int>{230});
        EXPECT_EQ(s.pileof(0, 2), (std::vector<int>{231, 0}));
        EXPECT_EQ(s.lines(), (Lines{"自分のデッキから姫を墓地へ！", r.second}));
    }
}

TEST_F(Effect, TwoSystemCardsBackToTheHand) {
    Draws s;
    s.fill(s.b.grave, 0, {9, 5, 8});
    s.run(568);
    EXPECT_EQ(s.handof(0, 2), (std::vector<int>{5, 0}));
    EXPECT_EQ(s.graveof(0, 3), (std::vector<int>{9, 8, 0}));
    // Only card 5 is taken, and the pile still starts with 201, so no card is drawn to make up the
    // number. The graveyard closes the gap and keeps its order.
    EXPECT_EQ(s.pileof(0, 1), std::vector<int>{201});
    EXPECT_EQ(s.lines(), Lines{"墓地に眠るシステムを手札に加えた！"});
}

// --- Whole sides -------------------------------------------------------------------

TEST_F(Effect, WakingThisTurnsSummons) {
    b.unit(U, uwait) = 1;
    put(2, 100);
    b.unit(2, uwait) = 1;
    // This unit waits too, but has already been out for three turns, so it must keep its wait.
    b.unit(2, uturns) = 3;
    run(554);
    EXPECT_EQ(b.unit(U, uwait), 0);
    EXPECT_EQ(b.unit(2, uwait), 1);
    EXPECT_EQ(lines(), Lines(4, "このターンに召喚したをユニットをアクティブ状態に！"));  // U and 3 empty places
}

TEST_F(Effect, DarknessOverTheTargetsSide) {
    put(8, 101);
    put(9, unitcard(103).lv(10).hp(40).at(30));
    // Resistance is judged for each unit: place 9 stays clear while its neighbours get 4.
    resists(103, 11, 2);
    run(560);
    EXPECT_EQ(hp(U), 0);
    EXPECT_EQ(b.ailment(T, 2), 4);
    EXPECT_EQ(b.ailment(8, 2), 4);
    EXPECT_EQ(b.ailment(6, 2), 4);  // an empty place too
    EXPECT_EQ(b.ailment(9, 2), 0);
    EXPECT_EQ(b.ailment(11, 2), 0);
    EXPECT_EQ(lines(), Lines{"敵全体を暗闇に包み込んだ！！"});
}

TEST_F(Effect, TheWallAdvancesOneStepAtATime) {
    // Expected statuses 16, 17 and 18 after each run on the same board. The 100 moves on by one
    // cell and stays in the last, where a fourth run changes nothing.
    const int steps[][3] = {{100, 0, 0}, {0, 100, 0}, {0, 0, 100}, {0, 0, 100}};
    for (const auto& st : steps) {
        b.msgpos = 0;
        // Reset with the message position before each run, so that every pass has to set the flag
        // itself and adds just one line.
        b.gameflag(30) = 0;
        run(562);
        EXPECT_EQ(b.actstatus(U, 16), st[0]);
        EXPECT_EQ(b.actstatus(U, 17), st[1]);
        EXPECT_EQ(b.actstatus(U, 18), st[2]);
        EXPECT_EQ(b.gameflag(30), 2);
        EXPECT_EQ(lines(), Lines{"壁が一段階敵に向かって進んだ！！"});
    }
    Scene s;
    s.run(567);
    EXPECT_EQ(s.b.gameflag(30), 2);
    EXPECT_EQ(s.b.msgpos, 0);
}

TEST_F(Effect, CombiningKeepsTheScriptAndTheHand) {
    unitcard(551).lv(30).hp(80).at(60).name("合体ロボ");
    fillhand(0, {240, 241});
    b.selhand = 0;
    b.msglines(0) = "カード100＞合体";
    b.msgpos = 1;
    run(569);
    EXPECT_EQ(b.unit(U, ucard), 551);
    EXPECT_EQ(hp(U), 80);
    EXPECT_EQ(b.unit(T, ucard), 0);
    // Neither of the two combined cards goes to a graveyard, and the hand stays whole although a
    // hand cell is selected. The line already in the script must survive, with the speech added
    // after it.
    EXPECT_EQ(graveof(0, 1), std::vector<int>{0});
    EXPECT_EQ(graveof(1, 1), std::vector<int>{0});
    EXPECT_EQ(handof(0, 3), (std::vector<int>{240, 241, 0}));
    EXPECT_EQ(lines(), (Lines{"カード100＞合体", "「くぅ！こうなったら合体じゃ！！」"}));
    EXPECT_EQ(b.gameflag(15), 0);
    EXPECT_EQ(b.gameflag(16), 0);
}

// --- Points ------------------------------------------------------------------------

TEST_F(Effect, WtCostsAndGains) {
    // The cost steps from 12 to 15 between turn counts 5 and 6. With 10 WT at hand the result goes
    // below zero, to -2 and -5, and isn't held at 0.
    for (auto [turns, cost] : {std::pair{5, 12}, std::pair{6, 15}}) {
        Scene s;
        s.b.turncount = turns;
        s.b.wt(0) = 10;
        s.run(581);
        EXPECT_EQ(s.b.wt(0), 10 - cost);
        EXPECT_EQ(s.b.msgpos, 0);
    }
    run(597);
    EXPECT_EQ(b.wt(0), 10);
    EXPECT_EQ(lines(), Lines{"１０ＷＴを得た！"});
}

TEST_F(Effect, WtGambleFailsWhenTheRollIsCertain) {
    b.fieldeffect(0, 3) = 1;
    run(600);
    EXPECT_EQ(hp(5), 60);
    EXPECT_EQ(b.wt(0), 0);
    EXPECT_EQ(lines(), Lines{"失敗！　プレイヤーに４０ダメージ！"});
    for (unsigned long long seed = 1; seed <= 8; ++seed) {
        Scene s;
        // The seed is fixed after the board is built and right before the run, so the roll repeats
        // from one test run to the next.
        rt::fixseed(seed);
        s.run(600);
        // Either outcome is accepted for a seed. The line tells which one came, and WT and the
        // player's HP must agree with it: 50 and 100, or 0 and 60.
        const bool won = s.b.msglines(0) == "成功！　５０ＷＴを獲得";
        EXPECT_EQ(s.b.wt(0), won ? 50 : 0);
        EXPECT_EQ(s.hp(5), won ? 100 : 60);
    }
}

// --- Shared bodies and numbers without a body here ---------------------------------

TEST_F(Effect, NumberSharingTheDrawBan) {
    run(497);
    EXPECT_EQ(b.fieldeffect(1, 13), 2);
    EXPECT_EQ(lines(), Lines{"次のターン相手はドローができない！"});
}

TEST_F(Effect, NumbersWithoutABodyAbove494DoNothing) {
    for (int key : {491, 498, 499, 500, 501, 502, 513, 519, 531, 536, 540, 543, 565, 593, 601, 800, 902, 904}) {
        SCOPED_TRACE(key);
        Scene s;
        EXPECT_EQ(effectbody(key), nullptr);
        // The counter passed in must come back unchanged, along with no line and no damage. Any of
        // these numbers given a body has to leave this list.
        EXPECT_EQ(s.run(key, 5), 5);
        EXPECT_EQ(s.b.msgpos, 0);
        EXPECT_EQ(s.hp(T), 40);
    }
}

}  // namespace
}  // namespace battle::test
