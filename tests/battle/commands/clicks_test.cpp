// Field and hand clicks: the ability menu and its pager, the choice of an
// ability and its cancel, the hand menu by card kind, the page turn, and the
// refusal rules of attackers and blockers.
#include "battle/commands/commandbar.h"
#include "battle/commands/fieldclick.h"
#include "battle/commands/handclick.h"
#include "tests/battle/commands/board.h"

namespace battle::test {
namespace {

using Bar = std::vector<std::string>;

// The tests drive the click handlers as a player would and read the outcome from the board tables,
// the button captions and the last message shown. The fixture puts one unit on slot 0 whose
// abilities come from its own card (20, 30), its weapon (40, 45) and its armour (60). Ability 30
// has timing 6 and stays out of the menu, so the list is 20, 40, 45, 60, one more than the three
// ability buttons can show at once, which brings up the pager.
struct Clicks : Board {
    static constexpr int kUnit = 50;
    Clicks() {
        ability(20, 0, 0, 30, 0, 0, "斬る");
        ability(30, 6, 0, 30, 0, 0, "常時");
        ability(40, 1, 0, 30, 0, 0, "守る");
        ability(45, 0, 0, 30, 0, 0, "叫ぶ");
        ability(60, 0, 0, 30, 0, 0, "祈る");
        unitcard(kUnit).lv(10).hp(10).at(5).abilities(20, 30).name("戦士");
        // Column 1 sets the two pieces apart (1 on the weapon, 2 on the armour), and columns 11
        // and 12 hold the abilities a piece lends its wearer.
        cd(70, 0) = data::KindEquip;
        cd(70, 1) = 1;
        cd(70, 11) = 40;
        cd(70, 12) = 45;
        cd(71, 0) = data::KindEquip;
        cd(71, 1) = 2;
        cd(71, 11) = 60;
        // HP and level are copied from the card table during this call, so the unit card has to be
        // filled in before it.
        place(0, kUnit);
        b.unit(0, uweapon) = 70;
        b.unit(0, uarmour) = 71;
    }
};

TEST_F(Clicks, TheMenuListsUsableAbilitiesAndPagesOneAtATimeBothWays) {
    card_Click(b, 0);
    EXPECT_EQ(b.abilitylist(0), 20);
    EXPECT_EQ(b.abilitylist(3), 60);
    EXPECT_EQ(b.abilitylist(4), 0);  // ETCETRA never listed
    EXPECT_EQ(bar(), (Bar{"斬る", "守る", "叫ぶ", "<< 前へ", "次へ >>", "キャンセル"}));
    // Stepping back from the first entry wraps to the last: 60 leads, then 20 and 40.
    command_Click(b, 3);
    EXPECT_EQ(bar(), (Bar{"祈る", "斬る", "守る", "<< 前へ", "次へ >>", "キャンセル"}));
    // Two steps forward undo the wrap and move on by one, so the window starts at 40; the third
    // step starts it at 45 and wraps to 20 at the end.
    command_Click(b, 4);
    command_Click(b, 4);
    EXPECT_EQ(bar(), (Bar{"守る", "叫ぶ", "祈る", "<< 前へ", "次へ >>", "キャンセル"}));
    command_Click(b, 4);
    EXPECT_EQ(bar(), (Bar{"叫ぶ", "祈る", "斬る", "<< 前へ", "次へ >>", "キャンセル"}));
}

TEST_F(Clicks, AbilitySevenIsListedForThePlayerCardOnlyAndLast) {
    ability(7, 0, 0, 30, 0, 0, "召喚");
    ability(397, 6);
    cd(1, 6) = 397;
    cd(1, 7) = 7;
    // With timing 6, 397 would not be listed itself; this supplies 60, which has timing 0, in its
    // place.
    b.abilityswap = 60;
    card_Click(b, 5);
    EXPECT_EQ(b.abilitylist(0), 60);  // the substitute of 397
    EXPECT_EQ(b.abilitylist(1), 7);
    cd(kUnit, 7) = 7;
    card_Click(b, 0);
    for (int e = 0; e <= 49; ++e) EXPECT_NE(b.abilitylist(e), 7);
}

TEST_F(Clicks, ChoosingATargetlessAbilityOpensItsPromptAndCancelReturnsToTheMenu) {
    card_Click(b, 0);
    // Button 1 holds the second entry, the weapon's 40. Its target code 30 asks for no target, so
    // the prompt opens at once.
    command_Click(b, 1);
    EXPECT_EQ(b.mode, modeability);
    EXPECT_EQ(b.actability(0), 40);
    EXPECT_EQ(ctl(b).message->Height(), 18);
    EXPECT_EQ(bar(), (Bar{"ＯＫ", "", "", "", "", " キャンセル "}));
    EXPECT_EQ(lastmessage(), "<守る> QUICK  ");
    command_Click(b, 5);
    EXPECT_EQ(b.mode, modemain);
    EXPECT_EQ(bar(), (Bar{"斬る", "守る", "叫ぶ", "<< 前へ", "次へ >>", "キャンセル"}));
}

TEST_F(Clicks, AnAbilityThatCannotBePaidStaysChosenWithItsNotice) {
    // A cost of 35 exceeds the 30 WT on hand, yet the ability is still listed; the refusal comes
    // only when it is chosen.
    ability(40, 1, 35, 30, 0, 0, "守る");
    ad(40, 2) = 0;
    card_Click(b, 0);
    command_Click(b, 1);
    EXPECT_EQ(b.mode, modeability);
    EXPECT_EQ(label(), "ＷＴが足りません");
    EXPECT_EQ(lastmessage(), "<守る> QUICK  消費ＷＴ ( 35)");
    EXPECT_EQ(button(1).BackColor(), 0x00FFFFu);
    EXPECT_EQ(caption(0), "斬る");  // no prompt
}

TEST_F(Clicks, TheHandMenuFollowsTheCardKind) {
    ability(90, 7);
    ability(91, 7);
    unitcard(80).lv(1).hp(5).at(5).abilities(90, 91);
    usecard(81, 0, 20);
    cd(82, 0) = data::KindEquip;
    cd(83, 0) = data::KindSet;
    cd(83, 1) = 1;
    // Column 1 picks the command of a set card: 1 gives the plain set button, 3 the reverse one.
    cd(84, 0) = data::KindSet;
    cd(84, 1) = 3;
    struct Row {
        int card;
        Bar bar;
    };
    const Row rows[] = {
        {80, {"召喚", "特殊召喚", "", "", "サクリファイス", "キャンセル"}},
        {81, {"使用", "", "", "", "サクリファイス", "キャンセル"}},
        {82, {"装備", "", "", "", "サクリファイス", "キャンセル"}},
        {83, {"セット", "", "", "", "サクリファイス", "キャンセル"}},
        {84, {"", "リバースセット", "", "", "サクリファイス", "キャンセル"}},
    };
    for (const Row& r : rows) {
        hand({r.card});
        // The rows share one board. The mode is put back to modeequip each time to show that the
        // click resets it, and the 91 that the first row leaves in gameflag(20) has to be cleared
        // by the next click.
        b.mode = modeequip;
        mycard_Click(b, 0);
        EXPECT_EQ(bar(), r.bar) << r.card;
        EXPECT_EQ(b.mode, modemain);
        EXPECT_EQ(b.selhand, 0);
        // Column 7 wins; a card without a special summon leaves none chosen.
        EXPECT_EQ(b.gameflag(20), r.card == 80 ? 91 : 0) << r.card;
    }
}

TEST_F(Clicks, TheHandClickGivesBackItsModeAndThePageMarkerTurnsTheHand) {
    hand({80, 81, 82, 83, 84, 85, 86, 87, 88});
    // Unlike modeequip in the test above, modeplay and modeattack survive a hand click, and
    // savedmode must come through unchanged too.
    b.mode = modeplay;
    b.savedmode = modemain;
    mycard_Click(b, 2);
    EXPECT_EQ(b.mode, modeplay);
    EXPECT_EQ(b.savedmode, modemain);
    b.mode = modeattack;
    mycard_Click(b, 2);
    EXPECT_EQ(b.mode, modeattack);
    EXPECT_EQ(b.selslot, 13);
    // With nine cards in hand, position 7 turns the page: the cards move down by one, 80 goes from
    // the front to index 8, and no menu opens.
    mycard_Click(b, 7);
    EXPECT_EQ(b.hand(0, 0), 81);
    EXPECT_EQ(b.hand(0, 8), 80);
    EXPECT_EQ(b.mode, modeattack);
    EXPECT_EQ(bar(), (Bar{"", "", "", "", "", ""}));
}

TEST_F(Clicks, ASleepingUnitCannotAttackAndAnOpposingOneShowsWhy) {
    b.mode = modeattack;
    place(7, kUnit);
    b.ailment(7, 4) = 2;
    card_Click(b, 7);
    EXPECT_EQ(lastmessage(), "睡眠状態ではアタックに参加できません");
    for (int p = 0; p <= 5; ++p) EXPECT_EQ(b.attacker(p), 0);
    card_Click(b, 0);
    EXPECT_EQ(b.attacker(0), 1);
    card_Click(b, 0);
    EXPECT_EQ(b.attacker(0), 0);
    // Once declared is set, the first click enters the attack and the second, which withdrew it
    // above, leaves it standing.
    b.declared(0) = 1;
    card_Click(b, 0);
    card_Click(b, 0);
    EXPECT_EQ(b.attacker(0), 1);  // a declared attacker cannot be withdrawn
}

TEST_F(Clicks, BlockersAgainstAnAttackerThatRefusesWeakBlockers) {
    // The computer attacks from place 1 with AT 25 and ability 627; the
    // human defends.
    ability(627, 6);
    unitcard(51).lv(10).hp(10).at(25).abilities(627);
    // AT 12 and 13 lie on either side of half the attacker's 25, so the first unit is refused and
    // the second may block.
    unitcard(52).lv(10).hp(10).at(12);
    unitcard(53).lv(10).hp(10).at(13);
    place(7, 51);
    place(1, 52);
    place(2, 53);
    b.attacker(1) = 1;
    b.mode = modeblock;
    // The attacker is picked before its blockers: place 1 leaves blockstate at 2, the same number
    // blocker(2) receives on the next click.
    card_Click(b, 7);
    EXPECT_EQ(b.blockstate, 2);
    card_Click(b, 2);
    EXPECT_EQ(b.blocker(2), 2);
    card_Click(b, 1);  // AT 12 <= 25 / 2: refused, and the earlier block stays
    EXPECT_EQ(lastmessage(), "相手のＡＴの半分以下のユニットではブロックできません");
    EXPECT_EQ(b.blocker(1), 0);
    EXPECT_EQ(b.blocker(2), 0);  // released by the refused click
    // The refused click has already cleared this block, so the first click here sets it again and
    // the second withdraws it.
    card_Click(b, 2);
    card_Click(b, 2);
    EXPECT_EQ(b.blocker(2), 0);  // twice withdraws
}

}  // namespace
}  // namespace battle::test
