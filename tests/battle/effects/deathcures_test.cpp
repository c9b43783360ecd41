// Bodies of abilities 19..100 (and the numbers sharing them) with rules of
// their own.
#include <algorithm>

#include <ostream>

#include "battle/rules/resist.h"
#include "tests/battle/effects/scene.h"

namespace battle::test {
namespace {

// Takes the list by value, so the caller's order stays as it was. Tests that shuffle cards compare
// through it: a lost or doubled card still shows, while the random order doesn't matter.
std::vector<int> sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// --- Instant death -----------------------------------------------------------------

struct DeathCase {
    int key;
    // Both are written straight into the slots before the run, replacing the LV the cards were put
    // there with.
    int userlv, targetlv;
    bool undead, resisting;
    // An empty list means the body must queue no line at all, which differs from queueing the
    // failure line.
    Lines expect;
    bool dies;
};

// googletest finds this by overload and prints the ability number for a failing case, instead of
// the bytes of the struct.
void PrintTo(const DeathCase& c, std::ostream* os) { *os << "ability " << c.key; }

class Deaths : public EffectBoard, public ::testing::WithParamInterface<DeathCase> {};

TEST_P(Deaths, ByLevelTypeAndResistance) {
    const DeathCase& c = GetParam();
    b.unit(U, ulv) = c.userlv;
    b.unit(T, ulv) = c.targetlv;
    // Type 12 in card column 8 is what makes the target undead.
    if (c.undead) cd(targetcard, 8) = 12;
    if (c.resisting) resists(deathcol);
    use(c.key);
    EXPECT_EQ(lines(), c.expect);
    EXPECT_EQ(b.unit(T, uhp), c.dies ? 0 : 30);
}

const std::string purified = "聖なる力がアンデッドを浄化！！";

// Worked for 24: LV 14 halves to 7 and reaches LV 7, LV 13 falls short. Ability 29 has the same
// limit, so LV 15 takes LV 7 but not LV 8. Ability 30 has none: LV 1 purifies an undead of LV 50.
// A resisting target is passed over silently by 24 but gets the failure line from 563.
INSTANTIATE_TEST_SUITE_P(
    Members, Deaths,
    ::testing::Values(
        // Half the user's LV must reach the target's.
        DeathCase{24, 14, 7, false, false, {"息の根を止めた！！"}, true},
        DeathCase{24, 13, 7, false, false, {fail}, false}, DeathCase{24, 40, 7, false, true, {}, false},
        DeathCase{22, 40, 7, true, false, {fail}, false},
        // Holy light: only the undead, silently passing over the others.
        DeathCase{29, 15, 7, true, false, {purified}, true}, DeathCase{29, 15, 8, true, false, {fail}, false},
        DeathCase{29, 40, 7, false, false, {}, false}, DeathCase{30, 40, 7, false, false, {fail}, false},
        DeathCase{30, 1, 50, true, false, {purified}, true}, DeathCase{563, 1, 50, false, true, {fail}, false}));

TEST_F(EffectBoard, TheRiftTakesTheTargetOutOfTheGame) {
    use(577);
    EXPECT_EQ(lines(), Lines{"次元の狭間に消え去った！！"});
    EXPECT_EQ(b.unit(T, uhp), 0);
    // Owner code 6 marks a card that leaves the game; 4 and 5, met in the gamble tests, send it
    // back to side 0 or 1.
    EXPECT_EQ(b.unit(T, uowner), 6);
}

TEST_F(EffectBoard, AKillThatFailsStillCostsThePlayerTwenty) {
    resists(deathcol);
    use(525);
    EXPECT_EQ(lines(), (Lines{fail, "プレイヤーにダメージ２０！"}));
    EXPECT_EQ(b.unit(T, uhp), 30);
    // Slot 5 is the player card of the striking side, so the 20 comes off the user's own player,
    // 100 to 80, and slot 11 keeps its 100.
    EXPECT_EQ(b.unit(5, uhp), 80);
    EXPECT_EQ(b.unit(11, uhp), 100);
}

TEST_F(EffectBoard, SelfDestructionNamesTheUser) {
    use(76);
    EXPECT_EQ(lines(), Lines{"ユーザーは自爆した！！"});
    EXPECT_EQ(b.unit(U, uhp), 0);
    EXPECT_EQ(b.unit(T, uhp), 30);
}

TEST_F(EffectBoard, TheRideLeavesTheGameEvenWhenTheTargetResists) {
    resists(steffectcol);
    use(100);
    EXPECT_EQ(lines(), Lines{stresistline});
    EXPECT_EQ(b.effect(T, 8), 0);
    // The user pays with its own card whatever the target does: the resistance only keeps effect 8
    // off the target.
    EXPECT_EQ(b.unit(U, uhp), 0);
    EXPECT_EQ(b.unit(U, uowner), 6);
}

// --- リレイズ and cures -------------------------------------------------------------

TEST_F(EffectBoard, ReraiseLastsForGoodOrOneTurnAndNeverOnTheUndead) {
    use(31);
    EXPECT_EQ(b.effect(T, 5), 100);
    // The second run replaces the 100 with 1; the counter is neither added to nor kept at the
    // larger value.
    use(583);
    EXPECT_EQ(b.effect(T, 5), 1);
    EXPECT_EQ(b.msgpos, 2);

    // Cleared first, so that a zero after the next run proves nothing was written. The message
    // count staying at 2 shows the refusal is silent.
    b.effect(T, 5) = 0;
    b.ailment(T, 8) = 3;  // ゾンビ counts as undead
    use(31);
    EXPECT_EQ(b.effect(T, 5), 0);
    EXPECT_EQ(b.msgpos, 2);
}

TEST_F(EffectBoard, EsunaRaisesAUnitWithItsAbilityToo) {
    b.ailment(T, 1) = 4;
    b.ailment(T, 19) = 100;
    use(32);
    EXPECT_EQ(b.ailment(T, 1), 0);
    EXPECT_EQ(b.ailment(T, 19), 0);
    EXPECT_EQ(lines(), Lines{"ステータス異常を全て回復！！"});

    // Column 6 of a unit card holds an ability number; on an equipment card the same column is the
    // MAX HP bonus.
    cd(targetcard, 6) = 625;
    use(32);
    EXPECT_EQ(b.atplus(T, 2), 10);
    EXPECT_EQ(b.hpplus(T, 2), 10);
    EXPECT_EQ(b.unit(T, uhp), 40);
    // One line from the first cure and two from the second, so the bonus line stands at index 2.
    EXPECT_EQ(b.msgpos, 3);
    EXPECT_EQ(b.msglines(2), "更にエスナの効果で能力値アップ！");
}

TEST_F(EffectBoard, WakingClearsTheWaitAndTheStop) {
    b.unit(T, uwait) = 1;
    b.effect(T, 102) = 4;
    use(53);
    EXPECT_EQ(b.unit(T, uwait), 0);
    EXPECT_EQ(b.effect(T, 102), 0);
    EXPECT_EQ(lines(), Lines{"ウェイト状態がアクティブ状態に！"});
}

// --- ヘイスト for the side giving input ------------------------------------------------

TEST_F(EffectBoard, HasteForASideSkipsTheResistingPlacesWithoutTheirLines) {
    // The side giving input is 1 although the user stands on side 0, so the haste must go to
    // places 6 to 10 and not to the user's own side.
    b.turn = 1;
    unitcard(103).lv(5).hp(10).at(10);
    cd(103, steffectcol) = immune;
    for (int s : {6, 8, 9, 10}) put(s, s == 8 || s == 9 ? 103 : targetcard);
    // Stands for a header already queued at index 0. The single haste line then lands at index 1,
    // and an empty index 2 shows that no resist line was left behind.
    b.msgpos = 1;
    use(584);
    for (int s : {6, 7, 10}) EXPECT_EQ(b.effect(s, 7), 1) << s;
    for (int s : {8, 9}) EXPECT_EQ(b.effect(s, 7), 0) << s;
    EXPECT_EQ(b.msgpos, 2);
    EXPECT_EQ(b.msglines(1), "ステータス効果「ヘイスト」！！　動きが素早くなった！");
    EXPECT_EQ(b.msglines(2), "");
    // The target slot ends on 10, the last unit place of side 1, and not on T. Code that runs
    // after this body can't count on the old target.
    EXPECT_EQ(b.actslot(1), 10);
}

// --- Hands, piles and equipment -----------------------------------------------------

TEST_F(EffectBoard, TheTargetSideRedrawsAsManyCardsAsItHeld) {
    // Two cards in the pile and three in the hand: all five are mixed, three are drawn and two
    // remain. The joined list below proves no card was lost or doubled.
    fill(1, {304, 305}, {301, 302, 303});
    use(46);
    EXPECT_EQ(cards(b.hand, 1).size(), 3u);
    EXPECT_EQ(cards(b.battledeck, 1).size(), 2u);
    std::vector<int> all = cards(b.hand, 1);
    for (int c : cards(b.battledeck, 1)) all.push_back(c);
    EXPECT_EQ(sorted(all), (std::vector<int>{301, 302, 303, 304, 305}));
    EXPECT_EQ(lines(), Lines{"手札をデッキに戻し、その枚数だけドロー！"});

    // With an empty hand the count to draw is zero, so the pile keeps both its cards.
    Board e;
    e.fill(1, {304, 305}, {});
    e.use(46);
    EXPECT_TRUE(cards(e.b.hand, 1).empty());
    EXPECT_EQ(sorted(cards(e.b.battledeck, 1)), (std::vector<int>{304, 305}));
}

// Offset 10 from an equipment column holds the code of the pile the card goes to when it comes
// off.
struct EquippedTarget : EffectBoard {
    static constexpr int weapon = 150;
    static constexpr int ring = 151;
    EquippedTarget() {
        cd(weapon, 0) = data::KindEquip;
        cd(weapon, 6) = 20;  // MAX HP + 20
        tables->cardtext(weapon, 0) = "ソード";
        cd(ring, 0) = data::KindEquip;
        b.unit(T, uweapon) = weapon;
        b.unit(T, uweapon + 10) = 1;  // to side 1's graveyard
        b.unit(T, uaccessory) = ring;
        b.unit(T, uaccessory + 10) = 3;  // to side 1's hand
        // The card's 30 HP and the 20 of the weapon, so breaking the weapon must bring it back to
        // 30.
        b.unit(T, uhp) = 50;
    }
};

TEST_F(EquippedTarget, BreakingAllEquipmentTakesTheHpItGave) {
    use(49);
    EXPECT_EQ(b.unit(T, uweapon), 0);
    EXPECT_EQ(b.unit(T, uaccessory), 0);
    // Only the card number is cleared; the pile code stays behind in the slot.
    EXPECT_EQ(b.unit(T, uaccessory + 10), 3);
    EXPECT_EQ(cards(b.grave, 1), std::vector<int>{weapon});
    EXPECT_EQ(cards(b.hand, 1), std::vector<int>{ring});
    EXPECT_EQ(b.unit(T, uhp), 30);
    EXPECT_EQ(lines(), Lines{"装備している全てのアイテムが破壊された！！"});
}

TEST_F(EquippedTarget, EquipmentThatCannotBreakStays) {
    // Ability 275 on the target guards its equipment, so neither the card nor its HP bonus may go.
    cd(targetcard, 6) = 275;
    use(48);
    EXPECT_EQ(b.unit(T, uweapon), weapon);
    EXPECT_EQ(b.unit(T, uhp), 50);
    EXPECT_EQ(lines(), Lines{fail});
}

TEST_F(EquippedTarget, BreakingTheWeaponNamesIt) {
    use(575);
    EXPECT_EQ(lines(), Lines{"装備武器・ソードが破壊された！！"});
    EXPECT_EQ(b.unit(T, uaccessory), ring);
    EXPECT_EQ(b.unit(T, uhp), 30);
    // The 20 HP went with the first break; a second try on the bare column must not take them
    // again.
    use(93);  // no weapon left
    EXPECT_EQ(b.msglines(1), fail);
    EXPECT_EQ(b.unit(T, uhp), 30);
}

TEST_F(EffectBoard, RewindSendsUnitsAndHandsIntoThePilesAndDrawsAgain) {
    unitcard(203).lv(5).hp(10).at(10);
    put(3, 203);
    // Side 0 has seven cards in all: two in the pile, three in the hand and two units on the
    // field. Three are drawn again, as many as the hand held, which leaves four. Side 1 held none,
    // so its unit just goes into the pile.
    fill(0, {304, 305}, {301, 302, 303});
    b.msglines(0) = "ユーザー＞時の逆流";
    b.msgpos = 1;
    use(54);
    for (int s : {1, 3, 7}) EXPECT_EQ(b.unit(s, ucard), 0) << s;
    std::vector<int> all = cards(b.hand, 0);
    EXPECT_EQ(all.size(), 3u);
    for (int c : cards(b.battledeck, 0)) all.push_back(c);
    EXPECT_EQ(sorted(all), (std::vector<int>{usercard, 203, 301, 302, 303, 304, 305}));
    EXPECT_TRUE(cards(b.hand, 1).empty());
    EXPECT_EQ(cards(b.battledeck, 1), std::vector<int>{targetcard});
    EXPECT_EQ(lines(), (Lines{"ユーザー＞時の逆流", "時はさかのぼった！！"}));
    EXPECT_EQ(b.gameflag(2), 0);
    EXPECT_EQ(b.gameflag(3), 1);
}

TEST_F(EffectBoard, RewindOfTheOtherKindDrawsSeven) {
    // Only four cards exist on side 0, fewer than seven, so the drawing must stop at an empty
    // pile.
    fill(0, {304, 305}, {301});
    use(406);
    EXPECT_EQ(cards(b.hand, 0).size(), 4u);  // the user, three hand and pile cards: all of them
    EXPECT_TRUE(cards(b.battledeck, 0).empty());
    EXPECT_EQ(cards(b.hand, 1), std::vector<int>{targetcard});
}

// --- The field, crystals and the gamble -------------------------------------------------

TEST_F(EffectBoard, TheFieldWideCureQueuesTheHeaderAndTheYellowFlash) {
    tables->abilitytext(65, 0) = "エスナガ";
    // Slot 0 is the first place and slot 11 the player card of side 1, so a loop that missed
    // either end of the field would leave one of these standing.
    b.ailment(0, 1) = 3;
    b.ailment(11, 19) = 100;
    use(65);
    EXPECT_EQ(b.ailment(0, 1), 0);
    EXPECT_EQ(b.ailment(11, 19), 0);
    EXPECT_EQ(lines(), (Lines{"ユーザー＞エスナガ", "backflash-yellow", "全てのユニットのステータス異常が回復した！"}));
}

TEST_F(EffectBoard, CrystalsChangePlacesThroughTheSpareSlot) {
    b.actslot(2) = 3;
    b.slotstate(3, 0) = 4;
    b.slotstate(T, 0) = 1;
    use(91);
    EXPECT_EQ(b.slotstate(3, 0), 1);
    EXPECT_EQ(b.slotstate(T, 0), 4);
    // The order of the swap shows here: slot 3 gives its 4 to spare slot 12, takes the 1 from T,
    // and T then gets the 4 from the spare. The spare isn't cleared afterwards.
    EXPECT_EQ(b.slotstate(12, 0), 4);
    EXPECT_EQ(b.msgpos, 2);
}

TEST_F(EffectBoard, AWonGambleSendsTheTargetBackSilently) {
    b.fieldeffect(0, 3) = 1;  // the next even roll succeeds
    use(82);
    EXPECT_EQ(b.unit(T, uhp), 0);
    EXPECT_EQ(b.unit(T, uowner), 5);
    EXPECT_EQ(b.unit(U, uhp), 30);
    EXPECT_EQ(b.msgpos, 0);
}

TEST_F(EffectBoard, AGambleWonAgainstAResistingTargetSendsTheUserBack) {
    resists(steffectcol);
    b.fieldeffect(0, 3) = 1;
    use(82);
    EXPECT_EQ(lines(), (Lines{stresistline, "判定失敗！　自分に跳ね返ってきた！"}));
    EXPECT_EQ(b.unit(T, uhp), 30);
    EXPECT_EQ(b.unit(U, uhp), 0);
    // Code 4 is the side 0 partner of the target's 5: the roll was won, but the resistance turns
    // the result on the user.
    EXPECT_EQ(b.unit(U, uowner), 4);
}

}  // namespace
}  // namespace battle::test
