// Command execution: a crystal, an equipment card, a use card through its
// user, a set card, a sacrifice, and the phases from the main phase to the
// fights, each as the player's presses and clicks make them.
#include "battle/commands/commandbar.h"
#include "battle/commands/execcmd.h"
#include "battle/commands/fieldclick.h"
#include "battle/commands/handclick.h"
#include "battle/commands/marking.h"
#include "tests/battle/commands/board.h"

namespace battle::test {
namespace {

// Drives a battle through its buttons and cards, then reads back the battle state and the log kept
// by the fake view. Some tests go the whole way through mycard_Click, command_Click and
// card_Click; others set the mode, the selected slot and the hand card or ability themselves and
// call execcmd directly, so they must first put in place what the earlier presses would have left.
// The scene starts with unit 50 (LV 10, HP 10, AT 5) on place 0 and 30 WT, so a final WT of 26
// means that 4 were paid.
struct Exec : Board {
    static constexpr int kUnit = 50;
    Exec() {
        unitcard(kUnit).lv(10).hp(10).at(5).name("戦士");
        place(0, kUnit);
    }
    // The caption is written before the click, so a test can give a command without first opening
    // the menu that offers it.
    void press(int k, const char* text) {
        button(k).Caption(text);
        command_Click(b, k);
    }
    // Fills the card row by column: 0 the kind, 1 where it is worn (1 weapon, 2 armour, 3
    // accessory), 3 the WT cost and 6 the HP bonus, which may be negative. The card number is
    // returned so that the call can stand inside hand({...}).
    int equipment(int card, int slot, int hpbonus, int wt, const char* name) {
        cd(card, 0) = data::KindEquip;
        cd(card, 1) = slot;
        cd(card, 3) = wt;
        cd(card, 6) = hpbonus;
        tables->cardtext(card, 0) = name;
        return card;
    }
};

TEST_F(Exec, ADoubleClickInTheCrystalPhasePlacesOneCrystalForTenWT) {
    b.mode = modecrystal;
    markcrystal(b);
    EXPECT_EQ(marked(), (std::vector<int>{0, 5}));
    card_Click(b, 0);
    card_DblClick(b, 0);
    EXPECT_EQ(b.slotstate(0, 0), 1);
    EXPECT_EQ(b.slotstate(0, 2), 1);
    // 30 - 10 = 20: the click and the double click together pay for one crystal, and the single
    // sound entry below agrees.
    EXPECT_EQ(b.wt(0), 20);
    EXPECT_EQ(b.mode, modecrystal);
    EXPECT_EQ(logged("sound:"), (std::vector<std::string>{"sound:5"}));
    EXPECT_EQ(marked(), (std::vector<int>{5}));  // placed once per phase
    EXPECT_EQ(logged("refuse:0"), (std::vector<std::string>{"refuse:0,4"}));
}

TEST_F(Exec, EquippingRaisesHpWithMaxHpAndMakesThePlayerWait) {
    hand({equipment(60, 2, 5, 4, "鎧"), 61});
    unitcard(61).lv(1).hp(10).at(5);
    b.selhand = 0;
    press(0, "装備");
    EXPECT_EQ(b.mode, modeequip);
    EXPECT_EQ(marked(), (std::vector<int>{0}));
    card_Click(b, 0);
    ASSERT_EQ(caption(0), "ＯＫ");
    command_Click(b, 0);
    EXPECT_EQ(b.unit(0, uarmour), 60);
    // Columns 15 and 20 lie 5 and 10 past the armour column 10 and hold the equip mode and the
    // owner of the worn card, both 0 here.
    EXPECT_EQ(b.unit(0, 15), 0);
    EXPECT_EQ(b.unit(0, 20), 0);
    EXPECT_EQ(b.unit(0, uhp), 15);
    EXPECT_EQ(b.wt(0), 26);
    EXPECT_EQ(b.unit(5, uwait), 1);
    EXPECT_EQ(b.hand(0, 0), 61);
    EXPECT_EQ(b.gameflag(31), 1);
    EXPECT_EQ(b.mode, modemain);
    // A four-line message is logged with its lines joined by "|", so a text in the first line
    // alone ends in three bars.
    EXPECT_EQ(logged("message4:").back(), "message4:戦士は鎧装備！|||");
}

TEST_F(Exec, ASecondWeaponGoesToTheArmourColumnOfAUnitWith347) {
    ability(347, 6);
    cd(kUnit, 6) = 347;
    b.unit(0, uweapon) = 62;
    hand({equipment(60, 1, 0, 0, "剣")});
    b.selhand = 0;
    b.mode = modeequip;
    // Takes the place of the menu and the click: the marks come first, then the chosen slot, then
    // the command.
    markequip(b, 60);
    b.selslot = 0;
    execcmd(b);
    EXPECT_EQ(b.unit(0, uweapon), 62);
    // The weapon column is taken by 62, so with 347 the second weapon goes into the armour column,
    // which is still empty.
    EXPECT_EQ(b.unit(0, uarmour), 60);
}

TEST_F(Exec, EquipmentThatTakesTheLastHpRemovesTheUnitAndSaysSo) {
    // HP 10 with a bonus of -20 falls to -10, below what a unit needs to stay on the field.
    hand({equipment(60, 3, -20, 0, "呪いの指輪")});
    b.selhand = 0;
    b.mode = modeequip;
    markequip(b, 60);
    b.selslot = 0;
    execcmd(b);
    EXPECT_EQ(b.unit(0, ucard), 0);
    // Either of the first two graveyard entries will do, so the test does not fix whether another
    // card goes in ahead of the unit.
    EXPECT_TRUE(b.grave(0, 0) == kUnit || b.grave(0, 1) == kUnit);
    EXPECT_EQ(logged("message4:").back(), "message4:戦士は呪いの指輪装備！|戦士は装備アイテムで戦闘不能！||");
}

TEST_F(Exec, AnItemIsUsedThroughThePlayerCardInOnePressThenConfirmed) {
    ability(801, 0, 5, 30, 0, 0, "ポーション");
    hand({usecard(70, 0, 801, "ポーション"), 71});
    unitcard(71).lv(1).hp(10).at(5);
    b.selhand = 0;
    press(0, "使用");
    // The user prompt was confirmed at once: the item's own prompt is open.
    EXPECT_EQ(b.mode, modeability);
    // Slot 5 is the own player card, the user of the item; the unit on place 0 is not involved
    // until the item's own prompt.
    EXPECT_EQ(b.actslot(0), 5);
    EXPECT_EQ(b.actability(0), 801);
    EXPECT_EQ(b.fromhand, 1);
    EXPECT_EQ(caption(0), "ＯＫ");
    command_Click(b, 0);
    EXPECT_EQ(logged("beginaction").size(), 1u);
    EXPECT_EQ(b.savedmode, modemain);
    EXPECT_EQ(b.wt(0), 25);
    EXPECT_EQ(b.grave(0, 0), 70);
    EXPECT_EQ(b.hand(0, 0), 71);
    EXPECT_EQ(b.fromhand, 0);
    EXPECT_EQ(b.gameflag(32), 1);
    EXPECT_EQ(b.gameflag(33), 1);
}

TEST_F(Exec, ASpellAimedAtTheOpposingPlayerCardIsChargedForTheAttack) {
    ability(802, 0, 5, 31, 0, 1);
    // The charged spell runs under ability 8, which therefore needs a row of its own. The 5 WT
    // paid below are the cost of 802.
    ability(8, 0);
    b.actplayer = 0;
    b.actslot(0) = 0;
    b.actability(0) = 802;
    b.mode = modeability;
    b.selslot = 11;
    execcmd(b);
    // declared keeps the spell that was cast, while actability and useability change over to 8.
    EXPECT_EQ(b.declared(0), 802);
    EXPECT_EQ(b.actability(0), 8);
    EXPECT_EQ(b.useability, 8);
    EXPECT_EQ(lastmessage(), "魔法を充填！！");
    EXPECT_EQ(b.wt(0), 25);
    EXPECT_EQ(logged("beginaction").size(), 1u);
}

TEST_F(Exec, AHiddenOpposingUnitThatAnswersVoidsTheSpellButNotItsCost) {
    ability(802, 0, 5, 6, 0, 1);
    place(7, kUnit);
    b.slotstate(7, 1) = 1;
    // A unit answers by setting ng: 1 for the hidden unit in slot 7, 0 for anyone else.
    responder() = [](Battle& bb, int slot, int) { bb.ng = slot == 7 ? 1 : 0; };
    b.actplayer = 0;
    b.actslot(0) = 0;
    b.actability(0) = 802;
    b.mode = modeability;
    b.selslot = 6;
    execcmd(b);
    // The spell is aimed at slot 6, yet it is the hidden unit in slot 7 that is asked, and it is
    // asked about ability 64.
    EXPECT_EQ(logged("respond:"), (std::vector<std::string>{"respond:7,64"}));
    // A useability of 0 is the voided spell; the 5 WT stay paid and the action still begins.
    EXPECT_EQ(b.useability, 0);
    EXPECT_EQ(b.wt(0), 25);
    EXPECT_EQ(logged("beginaction").size(), 1u);
}

TEST_F(Exec, APlacementCardSetFaceDownCanBeTurnedFaceUp) {
    cd(80, 0) = data::KindSet;
    cd(80, 1) = 2;
    cd(80, 3) = 4;
    cd(81, 0) = data::KindSet;
    cd(81, 1) = 3;
    // A set zone holds the card in column 0, the face-down flag in column 1 and the owner's side
    // in column 2, so 81 lies face down and belongs to side 1.
    b.setzone(1, 0) = 81;
    b.setzone(1, 1) = 1;
    b.setzone(1, 2) = 1;
    hand({80});
    mycard_Click(b, 0);
    EXPECT_EQ(bar(), (std::vector<std::string>{"セット", "リバースセット", "", "", "サクリファイス", "キャンセル"}));
    command_Click(b, 1);
    EXPECT_EQ(b.mode, modereverse);
    EXPECT_EQ(marked(6), (std::vector<int>{0, 1, 2}));
    SetCard_Click(b, 1);
    EXPECT_EQ(b.grave(1, 0), 81);  // the face-down card it covers goes to its owner
    EXPECT_EQ(b.setzone(1, 0), 80);
    EXPECT_EQ(b.setzone(1, 1), 1);
    EXPECT_EQ(b.setzone(1, 2), 0);
    EXPECT_EQ(b.wt(0), 26);
    EXPECT_EQ(b.hand(0, 0), 0);
    EXPECT_EQ(b.mode, modemain);
    EXPECT_EQ(caption(4), "リバース解除");
    // The hand is empty by now: the 1 matches the zone just filled, and the press that follows
    // turns up the card in that zone.
    EXPECT_EQ(b.selhand, 1);
    command_Click(b, 4);
    EXPECT_EQ(b.setzone(1, 1), 0);
}

TEST_F(Exec, ASacrificeCountsAPointAndRemembersTheSpell) {
    unitcard(90).lv(1).hp(1).at(1).name("ファイア");
    unitcard(91).lv(1).hp(1).at(1).name("石ころ");
    hand({90, 91});
    mycard_Click(b, 0);
    command_Click(b, 4);
    EXPECT_EQ(b.mode, modesacrifice);
    EXPECT_EQ(caption(0), "ＯＫ");
    command_Click(b, 0);
    EXPECT_EQ(b.sacrificed(0), 90);
    EXPECT_EQ(b.sacrifice(0), 1);
    EXPECT_EQ(b.gameflag(9), 90);
    EXPECT_EQ(lastmessage(), "ファイアをサクリファイス！");
    EXPECT_EQ(b.hand(0, 0), 91);

    ability(733, 6);
    cd(1, 6) = 733;
    mycard_Click(b, 0);
    press(4, "サクリファイス");
    // Under 733 on the player card this second sacrifice leaves the count at 0 instead of raising
    // it from 1 to 2, and the remembered card 90 is gone as well.
    command_Click(b, 0);
    EXPECT_EQ(b.sacrifice(0), 0);
    EXPECT_EQ(b.gameflag(9), 0);
}

TEST_F(Exec, ThePhasesMoveOnFromTheMainPhaseToTheFights) {
    ability(357, 6);
    unitcard(51).lv(10).hp(10).at(5).abilities(357);
    place(1, 51);
    place(6, kUnit);
    place(8, kUnit);
    // The attack phase is skipped while the turn count is 3 or lower, so 5 lets the main phase
    // lead into it.
    b.turncount = 5;
    b.mode = modemain;
    execcmd(b);
    EXPECT_EQ(b.mode, modeattack);
    EXPECT_EQ(b.gameflag(33), 1);
    EXPECT_EQ(b.endflag, 0);
    card_Click(b, 0);
    EXPECT_EQ(b.attacker(0), 1);
    // Ends the choice of attackers. Unit 1 has 357 and was not chosen, hence its -10; the turn
    // passes to side 1, which now has to block.
    execcmd(b);
    EXPECT_EQ(b.atplus(1, 2), -10);  // held back with 357
    EXPECT_EQ(b.turn, 1);
    EXPECT_EQ(b.cputurn, 1);
    EXPECT_EQ(b.mode, modeblock);
    EXPECT_EQ(b.declared(0), 1);
    EXPECT_EQ(b.endflag, 0);
    execcmd(b);
    EXPECT_EQ(b.mode, modefight);
    EXPECT_EQ(b.unitcursor, 0);
    EXPECT_EQ(b.gameflag(17), 1);
    EXPECT_EQ(b.gameflag(18), 2);
}

TEST_F(Exec, WithNoReadyUnitTheAttackPhaseIsPassed) {
    b.unit(0, uwait) = 1;
    b.mode = modemain;
    execcmd(b);
    // The only own unit is waiting, so there is nobody to attack with: endflag becomes 10, where
    // the test above, with ready units, keeps it at 0.
    EXPECT_EQ(b.endflag, 10);
    EXPECT_EQ(b.attacker(0), 0);
}

}  // namespace
}  // namespace battle::test
