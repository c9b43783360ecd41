// Bodies of abilities 106..200 (and the numbers sharing them) with rules of
// their own.
#include <algorithm>

#include <ostream>

#include "battle/rules/resist.h"
#include "tests/battle/effects/scene.h"

namespace battle::test {
namespace {

// Takes its argument by value, so the caller's pile keeps its order. It serves the tests whose
// draws or discards come in random order.
std::vector<int> sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// --- Stat modifiers ---------------------------------------------------------------

TEST_F(EffectBoard, PlantsOnTheTargetSideRaiseItsMaxHpAndHp) {
    unitcard(103).lv(5).hp(10).at(10).types({18});
    cd(targetcard, 8) = 18;
    put(6, 103);
    put(0, 103);  // a plant on the other side does not count
    b.hpplus(U, 1) = 5;
    use(118);
    // Two plants count on the target's side, the target and place 6. The modifier becomes the
    // user's own 5 plus 2 * 10, while the HP rises by the 20 alone, from 30 to 50.
    EXPECT_EQ(b.hpplus(T, 1), 25);
    EXPECT_EQ(b.unit(T, uhp), 50);
    EXPECT_EQ(lines(), Lines{"植物ユニットの数×１０だけＨＰ・ＭＡＸアップ！！"});
}

TEST_F(EffectBoard, TheUsersHpBecomesTheTargetsMaxHpForATurn) {
    b.unit(U, uhp) = 12;
    b.hpplus(T, 2) = 3;
    use(189);
    // The user's 12 HP and the target's lasting modifier of 3 make 15, but the present HP grows
    // only by the 12: 30 + 12 = 42.
    EXPECT_EQ(b.hpplus(T, 0), 15);
    EXPECT_EQ(b.unit(T, uhp), 42);
}

TEST_F(EffectBoard, AShellTakesOnlyOnce) {
    use(152);
    // This status is the mark that the shell is on. The second use finds it, leaves the HP at 40
    // and reports the repeat.
    EXPECT_EQ(b.actstatus(T, 1), 100);
    EXPECT_EQ(b.unit(T, uhp), 40);
    use(152);
    EXPECT_EQ(b.unit(T, uhp), 40);
    EXPECT_EQ(lines(), (Lines{"ＭＡＸＨＰ＋１０・ＨＰ＋１０！", "重複したアビリティには効果が無かった！"}));
}

TEST_F(EffectBoard, PresentAilmentsBecomePermanent) {
    b.ailment(T, 3) = 3;
    b.ailment(T, 19) = 1;
    use(158);
    // Whatever was left of an ailment, 3 or 1, becomes 100. One that isn't present stays at 0, so
    // the ability doesn't hand out new ailments.
    EXPECT_EQ(b.ailment(T, 3), 100);
    EXPECT_EQ(b.ailment(T, 19), 100);
    EXPECT_EQ(b.ailment(T, 4), 0);
    EXPECT_EQ(b.msgpos, 0);
}

TEST_F(EffectBoard, HalvingSparesTheUserAndThePlayersAndRoundsDown) {
    b.unit(T, uhp) = 15;
    b.hpplus(T, 0) = 7;  // replaced, not added to
    put(8, targetcard);
    // A negative odd HP tells rounding down from truncation: -5 / 2 must give -3, where integer
    // division in C++ would give -2.
    b.unit(8, uhp) = -5;
    use(193);
    EXPECT_EQ(b.hpplus(T, 0), -18);  // Int((30 + 7) / 2)
    EXPECT_EQ(b.unit(T, uhp), 7);
    EXPECT_EQ(maxhp(T), 12);
    EXPECT_EQ(b.unit(8, uhp), -3);
    EXPECT_EQ(b.unit(U, uhp), 30);
    EXPECT_EQ(b.hpplus(U, 0), 0);
    EXPECT_EQ(b.unit(11, uhp), 100);
    EXPECT_EQ(b.hpplus(11, 0), 0);
    EXPECT_EQ(lines(), Lines{"全てのユニットのＨＰ・ＭＡＸＨＰ半減！"});
}

// --- The transformation ---------------------------------------------------------------

TEST_F(EffectBoard, TheTransformationKeepsEquipmentAndLvModifiers) {
    unitcard(161).lv(12).hp(45).at(10);
    // Must show up as the unit's equipment level after the change, so that column is read from the
    // new card.
    cd(161, 5) = 3;
    b.unit(U, uweapon) = 150;
    b.lvplus(U, 2) = 4;
    b.atplus(U, 2) = 6;
    b.hpplus(U, 1) = 6;
    b.ailment(U, 1) = 4;
    b.effect(U, 199) = 2;
    b.actstatus(U, 3) = 3;
    b.unit(U, uturns) = 5;
    use(122);
    EXPECT_EQ(b.unit(U, ucard), 161);
    EXPECT_EQ(b.cutincard(U), 161);
    EXPECT_EQ(b.unit(U, ulv), 12);
    EXPECT_EQ(b.unit(U, uhp), 45);
    EXPECT_EQ(b.unit(U, uturns), 0);
    EXPECT_EQ(b.unit(U, uequiplv), 3);
    EXPECT_EQ(b.unit(U, uweapon), 150);
    // Level modifiers and the weapon survive, while AT and HP modifiers, ailments, effects and old
    // statuses are cleared. The new status 11 must be written after that clearing or it would be
    // lost.
    EXPECT_EQ(b.lvplus(U, 2), 4);
    EXPECT_EQ(b.atplus(U, 2), 0);
    EXPECT_EQ(b.hpplus(U, 1), 0);
    EXPECT_EQ(b.ailment(U, 1), 0);
    EXPECT_EQ(b.effect(U, 199), 0);
    EXPECT_EQ(b.actstatus(U, 3), 0);
    EXPECT_EQ(b.actstatus(U, 11), 7);
    EXPECT_EQ(lines(), Lines{"トランス！ ６ターンの間 トランスミーナに変身！"});
}

// --- Life and death ---------------------------------------------------------------------

TEST_F(EffectBoard, TheBlinkGiftCostsTheUserEvenWhenTheTargetResists) {
    resists(steffectcol);
    use(154);
    // The price is paid before the resistance is asked: the user dies and its owner cell becomes
    // 6, though the target gains nothing.
    EXPECT_EQ(b.unit(U, uhp), 0);
    EXPECT_EQ(b.unit(U, uowner), 6);
    EXPECT_EQ(b.effect(T, 6), 0);
    EXPECT_EQ(lines(), Lines{stresistline});
}

TEST_F(EffectBoard, RecoilHurtsOnlyAStandingUserAndMayTakeItBelowZero) {
    b.unit(U, uhp) = 5;
    use(177);
    // Recoil isn't stopped at zero: 5 - 10 = -5. The second use finds the user down, so it neither
    // hurts it again nor adds a line.
    EXPECT_EQ(b.unit(U, uhp), -5);
    EXPECT_EQ(lines(), Lines{"ユーザー＞反動で１０ダメージ"});
    use(177);
    EXPECT_EQ(b.unit(U, uhp), -5);
    EXPECT_EQ(b.msgpos, 1);
}

struct SwallowCase {
    int lv;
    int earth;       // card column value
    bool stonewall;  // half earth damage through ability 298
    bool resisting;  // resists death
    // An empty list means the ability fails without a word, which is different from failing with
    // the line in fail.
    Lines expect;
    bool dies;
};

// GoogleTest finds this overload through the namespace of SwallowCase and prints it for a failing
// case. Without it the output would be a dump of the object's bytes.
void PrintTo(const SwallowCase& c, std::ostream* os) { *os << "LV " << c.lv << ", earth " << c.earth; }

class Swallow : public EffectBoard, public ::testing::WithParamInterface<SwallowCase> {};

TEST_P(Swallow, OnlyUnitsOpenToEarthAndDeathOfLv30OrLess) {
    const SwallowCase& c = GetParam();
    b.unit(T, ulv) = c.lv;
    cd(targetcard, earthcol) = c.earth;
    if (c.stonewall) cd(targetcard, 6) = 298;
    if (c.resisting) resists(deathcol);
    use(146);
    EXPECT_EQ(lines(), c.expect);
    EXPECT_EQ(b.unit(T, uhp), c.dies ? 0 : 30);
}

// 30 and 31 mark the two sides of the level limit. Too high a level gives the failure line,
// whereas earth protection, ability 298 or resistance to death end the ability silently.
INSTANTIATE_TEST_SUITE_P(Cases, Swallow,
                         ::testing::Values(SwallowCase{30, weak, false, false, {"地割れの中に飲み込んだ！！"}, true},
                                           SwallowCase{31, weak, false, false, {fail}, false},
                                           SwallowCase{10, 0, true, false, {}, false},
                                           SwallowCase{10, immune, false, false, {}, false},
                                           SwallowCase{10, 0, false, true, {}, false}));

TEST_F(EffectBoard, CuttingInTwoSaysSoWhenItFails) {
    resists(deathcol);
    use(183);
    // The same resistance that keeps the swallowing silent gives a line here.
    EXPECT_EQ(lines(), Lines{"即死はしなかった！"});
    EXPECT_EQ(b.unit(T, uhp), 30);
}

// --- Back to the hand ---------------------------------------------------------------------

TEST_F(EffectBoard, ALowerLevelUserCannotSendTheTargetBack) {
    cd(usercard, 1) = 10;
    cd(targetcard, 1) = 20;
    use(163);
    EXPECT_EQ(b.unit(T, uhp), 30);
    EXPECT_EQ(b.msgpos, 0);
    // The modifier raises the user to 20, equal to the target. Equal levels are enough, so only a
    // lower user fails, and does so without a line.
    b.lvplus(U, 0) = 10;
    use(163);
    EXPECT_EQ(b.unit(T, uhp), 0);
    EXPECT_EQ(b.unit(T, uowner), 5);
}

struct StoneCase {
    int key;
    int userhp;
    bool resisting;
    std::string line;
    bool back;
    // Set by the ability number and not by the outcome: 585 leaves 2 whether or not the unit goes
    // back, the others leave 0.
    int gameflag30;
};

void PrintTo(const StoneCase& c, std::ostream* os) { *os << "ability " << c.key; }

class Stone : public EffectBoard, public ::testing::WithParamInterface<StoneCase> {};

TEST_P(Stone, BackToTheHandUnlessTheUserIsDownOrTheTargetResists) {
    const StoneCase& c = GetParam();
    b.unit(U, uhp) = c.userhp;
    if (c.resisting) resists(stailmentcol);
    // Starts at the opposite of the value expected afterwards, so the ability has to write it in
    // both outcomes and an untouched cell can't pass.
    b.ng = c.back ? 0 : 1;
    use(c.key);
    EXPECT_EQ(lines(), Lines{c.line});
    EXPECT_EQ(b.unit(T, uhp), c.back ? 0 : 30);
    EXPECT_EQ(b.unit(T, uowner), c.back ? 5 : 1);
    EXPECT_EQ(b.ng, c.back ? 1 : 0);
    EXPECT_EQ(b.gameflag(30), c.gameflag30);
}

INSTANTIATE_TEST_SUITE_P(Members, Stone,
                         ::testing::Values(StoneCase{192, 30, false, "ＳＴ異常「石化」！　相手ユニットを手札に戻した！",
                                                     true, 0},
                                           StoneCase{192, 0, false, "石化しなかった！", false, 0},
                                           StoneCase{571, 30, true, "手札に戻らなかった！", false, 0},
                                           StoneCase{585, 30, true, "手札に戻らなかった！", false, 2},
                                           StoneCase{585, 30, false, "相手ユニットを手札に戻した！", true, 2}));

// --- Cards and piles ------------------------------------------------------------------------

TEST_F(EffectBoard, AHitOnAnOpposingUnitMillsTheOpponentsTopCard) {
    unitcard(301).lv(1).hp(1).at(10).name("スライム");
    fill(1, {301, 302}, {});
    // No hit and a negative one must both leave the pile alone. A hit of 8 on the player card
    // doesn't mill either; damage above zero and a unit as target are both needed.
    use(126, 0);
    use(126, -5);
    EXPECT_EQ(b.msgpos, 0);
    b.actslot(1) = 11;  // the player card
    use(126, 8);
    EXPECT_EQ(b.msgpos, 0);
    b.actslot(1) = T;
    use(126, 8);
    EXPECT_EQ(lines(), Lines{"更に相手デッキからスライムを墓地へ！"});
    EXPECT_EQ(cards(b.battledeck, 1), std::vector<int>{302});
    EXPECT_EQ(cards(b.grave, 1), std::vector<int>{301});
}

struct MagicOnTop : EffectBoard {
    MagicOnTop() {
        cd(301, 0) = data::KindUse;
        tables->cardtext(301, 0) = "ファイア";
        fill(1, {301, 302}, {});
    }
};

TEST_F(MagicOnTop, AMagicCardOnTopOfTheOpponentsPileIsTaken) {
    cd(301, 4) = 13;
    b.unit(U, uspecial) = 303;
    // The old equipment belongs to side 0, so card 303 must end in that graveyard. The stolen card
    // gets owner 1, the side it was taken from.
    b.unit(U, uspecial + 10) = 0;
    use(147);
    EXPECT_EQ(lines(), (Lines{"相手のデッキの１番上は　ファイアだった！", "ドロー成功！　相手の魔法を奪いとった！"}));
    EXPECT_EQ(b.unit(U, uspecial), 301);
    EXPECT_EQ(b.unit(U, uspecial + 5), 1);
    EXPECT_EQ(b.unit(U, uspecial + 10), 1);
    EXPECT_EQ(cards(b.battledeck, 1), std::vector<int>{302});
    EXPECT_EQ(cards(b.grave, 0), std::vector<int>{303});
}

TEST_F(MagicOnTop, OtherTopCardsAreOnlyRevealed) {
    // Any other value in this column leaves the pile and the user's equipment as they are; the
    // card is only named.
    cd(301, 4) = 9;
    use(147);
    EXPECT_EQ(lines(), Lines{"相手のデッキの１番上は　ファイアだった！"});
    EXPECT_EQ(b.unit(U, uspecial), 0);
    EXPECT_EQ(cards(b.battledeck, 1), (std::vector<int>{301, 302}));

    Board e;
    e.use(147);
    EXPECT_EQ(e.lines(), Lines{"しかし相手のデッキにはカードが無い！"});
}

TEST_F(EffectBoard, TheOwnTopCardIsSacrificedToNoPile) {
    tables->cardtext(301, 0) = "ポーション";
    fill(0, {301, 302}, {});
    b.sacrifice(0) = 2;
    use(149);
    EXPECT_EQ(lines(), Lines{"デッキから　ポーションをサクリファイス！"});
    EXPECT_EQ(b.sacrifice(0), 3);
    EXPECT_EQ(b.sacrificed(0), 301);
    EXPECT_EQ(cards(b.battledeck, 0), std::vector<int>{302});
    // The card is counted and remembered as a sacrifice, 2 becoming 3, but doesn't enter the
    // graveyard.
    EXPECT_TRUE(cards(b.grave, 0).empty());

    Board e;
    e.use(149);
    EXPECT_EQ(e.lines(), Lines{"しかし相手のデッキの一番上にはカードが無い！"});
}

TEST_F(EffectBoard, TheHandIsRedrawnFromTheGraveyardAndThePileStays) {
    fill(0, {401, 402, 403}, {301, 302, 303, 304});
    b.grave(0, 0) = 227;
    b.grave(0, 1) = 501;
    b.grave(0, 2) = 502;
    use(159);
    const std::vector<int> hand = cards(b.hand, 0);
    std::vector<int> all = hand;
    for (int c : cards(b.grave, 0)) all.push_back(c);
    EXPECT_EQ(hand.size(), 4u);
    // Seven cards went in, four from the hand and three from the graveyard, and six are left: card
    // 227 is in neither. The comparison is sorted because the redraw is random.
    EXPECT_EQ(sorted(all), (std::vector<int>{301, 302, 303, 304, 501, 502}));
    EXPECT_EQ(cards(b.battledeck, 0), (std::vector<int>{401, 402, 403}));
    EXPECT_EQ(lines(), Lines{"手札を墓地に送り、その枚数だけドロー！"});
}

TEST_F(EffectBoard, BothPlayersDiscardAndDrawAsMany) {
    fill(0, {401, 402, 403, 404, 405, 406}, {301, 302});
    fill(1, {411, 412, 413, 414, 415, 416}, {311, 312, 313, 314, 315});
    use(188);
    // The number to draw must be taken before the hands are emptied: two for side 0, five for side
    // 1. New cards come from the top of each pile in order.
    EXPECT_EQ(cards(b.hand, 0), (std::vector<int>{401, 402}));
    EXPECT_EQ(cards(b.hand, 1), (std::vector<int>{411, 412, 413, 414, 415}));
    EXPECT_EQ(sorted(cards(b.grave, 0)), (std::vector<int>{301, 302}));
    EXPECT_EQ(cards(b.grave, 1).size(), 5u);
    EXPECT_EQ(b.unit(T, uhp), 0);
    EXPECT_EQ(lines(), Lines{"両プレイヤーは手札を全て捨て、その枚数だけドロー！"});
}

TEST_F(EffectBoard, DrawingQueuesASoundPerCard) {
    fill(0, {401, 402, 403}, {});
    use(109);
    // The lines of both uses follow one another in one script, so the second use must add to the
    // first and not start over.
    use(200);
    EXPECT_EQ(cards(b.hand, 0), (std::vector<int>{401, 402, 403}));
    EXPECT_EQ(lines(),
              (Lines{"sound04", "sound04", "カードを２枚ドローした！", "sound04", "カードを１枚ドローした！"}));
}

TEST_F(EffectBoard, MillingTheOwnPileWithNothingInItMovesNothing) {
    use(178);
    // The line comes even with an empty pile, without a card name, and the graveyard must not
    // receive an empty entry.
    EXPECT_EQ(lines(), Lines{"自分のデッキからを墓地へ！"});
    EXPECT_TRUE(cards(b.grave, 0).empty());
}

TEST_F(EffectBoard, ASketchOverwritesTheSpecialColumnAndLeavesTheGameWithTheUser) {
    b.unit(U, uspecial) = 303;
    use(179);
    b.unit(T, ucard) = 104;
    tables->cardtext(104, 0) = "ボム";
    use(580);
    EXPECT_EQ(b.unit(U, uspecial), 104);
    EXPECT_EQ(b.unit(U, uspecial + 5), 10);
    EXPECT_EQ(b.unit(U, uspecial + 10), 6);
    // Overwritten equipment isn't discarded: neither 303 nor the sketch reaches the graveyard,
    // unlike with ability 147. Owner 6 on the new card marks that it belongs to neither side.
    EXPECT_TRUE(cards(b.grave, 0).empty());
    EXPECT_EQ(lines(), (Lines{"ターゲットをスケッチした！！", "ボムを魔石に変えて装備！！"}));
}

}  // namespace
}  // namespace battle::test
