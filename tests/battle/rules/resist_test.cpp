/*
 * Checks the resistance code a unit gives for an element, and the guard against status effects
 * that a strike asks about. The fixture's helper puts one question to the full query and to its
 * shorter forms, so each row of the case table tests them together. A row places a card, changes
 * the battle state, compares the code and then puts the state back. The last test drives stresist
 * through the acting side, the two acting slots and the message queue, and its steps build on each
 * other's state.
 */
#include "battle/rules/resist.h"

#include "battle/rules/ask.h"
#include "battle/rules/queries.h"
#include "board.h"

namespace battle::test {
namespace {

struct Resists : Board {
    // The code unitresist gives; the battle routines' short forms (with and
    // without a memo of the abilities, element 0 answered without the
    // formula, the code with the unit's set at hand) must give the same and
    // clear ng as it does.
    int resist(int slot, int element) {
        // Starting from -1 shows whether the query wrote an answer; the other forms are then
        // compared with this value.
        int r = -1;
        unitresist(b, slot, element, r);
        // ng is raised again before each form, since the call before it has already cleared it and
        // the check after it would otherwise prove nothing.
        b.ng = 1;
        EXPECT_EQ(ask::resist(b, slot, element), r) << "slot " << slot << " element " << element;
        EXPECT_EQ(b.ng, 0);
        // The scope puts the cache in place that b.abilities->find needs below, so it has to be
        // made before that lookup and outlive the set reference.
        AbilityScope scope(b);
        AbilityMemo m(b);
        b.ng = 1;
        EXPECT_EQ(ask::resist(b, slot, element, m), r) << "slot " << slot << " element " << element << ", memo";
        EXPECT_EQ(b.ng, 0);
        // As a strike's power asks it, with the cache's set of the slot.
        if (const AbilityCache::Set& set = b.abilities->find(b, slot); set.exact) {
            // Reached only with an exact set: one that is not exact cannot rule an ability out, so
            // it could not replace the query.
            b.ng = 1;
            EXPECT_EQ(unitresist(b, slot, element, set), r) << "slot " << slot << " element " << element << ", set";
            EXPECT_EQ(b.ng, 0);
        }
        return r;
    }
};

TEST_F(Resists, CodesFromCardAbilitiesStatusesTypesAndSpecialRules) {
    // Card resistance columns are 19 + element.
    unitcard(10).lv(5).hp(30).at(10);
    cd(10, 20) = 1;                                // weak to 炎
    cd(10, 21) = 3;                                // absorbs 氷
    cd(10, 22) = 2;                                // null to 雷
    cd(10, 25) = 3;                                // absorbs 地
    cd(10, 23) = 7;                                // an unknown value reads as normal
    unitcard(11).lv(5).hp(30).at(10).types({7});   // flying
    unitcard(12).lv(5).hp(30).at(10).types({12});  // undead
    struct Case {
        const char* what;
        int card;
        void (*setup)(Battle&);
        int slot, element, want;
    } cases[] = {
        {"card weak", 10, [](Battle&) {}, 0, 1, resistweak},
        {"card absorb", 10, [](Battle&) {}, 0, 2, resistabsorb},
        {"card null", 10, [](Battle&) {}, 0, 3, resistnull},
        {"unknown column value", 10, [](Battle&) {}, 0, 4, resistnormal},
        {"element 0", 10, [](Battle&) {}, 0, 0, resistnormal},
        {"element 13 on the living", 10, [](Battle&) {}, 0, 13, resistnormal},
        {"weak, nullified by effect 51", 10, [](Battle& x) { x.effect(0, 51) = 1; }, 0, 1, resistnormal},
        {"weak, nullified, ability 301", 10,
         [](Battle& x) {
             // Effect 51 lifts the weakness one step to normal, and ability 301 from card 20 takes
             // it one step down again, so the two cancel out.
             x.effect(0, 51) = 1;
             x.unit(0, uweapon) = 20;
         },
         0, 1, resistweak},
        {"absorb under 弱点: null", 10, [](Battle& x) { x.effect(0, 152) = 1; }, 0, 2, resistnull},
        {"two steps up: absorb", 10, [](Battle& x) { x.effect(0, 53) = 1; }, 0, 3, resistabsorb},
        {"闇 nullified twice counts once", 10,
         [](Battle& x) {
             // Effect 59 and card 21's ability 654 each raise normal to null. Added together they
             // would reach absorb, as effect 53 does on a card that is already null.
             x.effect(0, 59) = 1;
             x.unit(0, uweapon) = 21;
         },
         0, 9, resistnull},
        {"flying: 地 null whatever the card", 11, [](Battle&) {}, 0, 6, resistnull},
        {"レビテト: 地 null over an absorbing card", 10, [](Battle& x) { x.effect(0, 8) = 1; }, 0, 6, resistnull},
        {"undead: 毒 absorbed", 12, [](Battle&) {}, 0, 8, resistabsorb},
        {"undead: recovery absorbed", 12, [](Battle&) {}, 0, 13, resistabsorb},
        {"ability 268: 死 null", 10, [](Battle& x) { x.unit(0, uweapon) = 22; }, 0, 10, resistnull},
        {"ability 267: ST効果 null", 10, [](Battle& x) { x.unit(0, uweapon) = 23; }, 0, 12, resistnull},
        {"ability 267 and アーマー解除: ST効果 normal", 10,
         [](Battle& x) {
             // Ability 267 alone gives null here, as the row before shows; the status takes that
             // away.
             x.unit(0, uweapon) = 23;
             x.actstatus(0, 8) = 1;
         },
         0, 12, resistnormal},
        {"アーマー解除: null 雷 becomes weak", 10, [](Battle& x) { x.actstatus(0, 8) = 1; }, 0, 3, resistweak},
        {"アーマー解除: element 0 weak", 10, [](Battle& x) { x.actstatus(0, 8) = 1; }, 0, 0, resistweak},
        {"アーマー解除 of the player card: element 0 weak", 10, [](Battle& x) { x.actstatus(11, 8) = 1; }, 11, 0,
         resistweak},
        {"element 0: abilities and effects do not count", 10,
         [](Battle& x) {
             // Card 24's ability 298 halves element 5 in a later row, and effect 51 belongs to
             // element 1; neither may touch element 0.
             x.unit(0, uweapon) = 24;
             x.effect(0, 51) = 1;
         },
         0, 0, resistnormal},
        {"preview: element 0 normal", 10, [](Battle&) {}, 13, 0, resistnormal},
        {"ＳＴガードブレイク of the side", 10,
         [](Battle& x) {
             // Slot 0 belongs to side 0, so the entry of fieldeffect(0, 10) cancels the guard,
             // while the next row sets side 1's entry and keeps it.
             x.unit(0, uweapon) = 23;
             x.fieldeffect(0, 10) = 1;
         },
         0, 11, resistnormal},
        {"ＳＴガードブレイク of the other side", 10,
         [](Battle& x) {
             x.unit(0, uweapon) = 23;
             x.fieldeffect(1, 10) = 1;
         },
         0, 11, resistnull},
        {"player card: 死 null under アーマー解除", 10, [](Battle& x) { x.actstatus(5, 8) = 1; }, 5, 10, resistnull},
        {"player card: ST異常 null under ガードブレイク", 10, [](Battle& x) { x.fieldeffect(0, 10) = 1; }, 5, 11,
         resistnull},
        {"ability 298 halves the normal", 10, [](Battle& x) { x.unit(0, uweapon) = 24; }, 0, 5, resisthalf},
        {"ability 298 leaves a weakness", 10, [](Battle& x) { x.unit(0, uweapon) = 24; }, 0, 1, resistweak},
        {"ability 298 only for elements 1..9", 10, [](Battle& x) { x.unit(0, uweapon) = 24; }, 0, 10, resistnormal},
        {"preview: abilities do", 10, [](Battle& x) { x.unit(13, uweapon) = 20; }, 13, 3, resistnormal},
        {"preview: its card's type does", 12, [](Battle&) {}, 13, 8, resistabsorb},
    };
    // The setups above only store these card numbers in the weapon column and run inside the loop,
    // so the cards must be defined before it starts.
    equipcard(20, 1, 0, 0, 301, 303);
    equipcard(21, 1, 0, 0, 654);
    equipcard(22, 1, 0, 0, 268);
    equipcard(23, 1, 0, 0, 267);
    equipcard(24, 1, 0, 0, 298);
    for (const Case& c : cases) {
        // Each row starts from the same state; without the copy, effects and weapons set by one
        // row would leak into the next.
        Battle saved = b;
        place(c.slot, c.card);
        c.setup(b);
        EXPECT_EQ(resist(c.slot, c.element), c.want) << c.what;
        static_cast<BattleState&>(b) = saved;
    }
}

TEST_F(Resists, UnitresistClearsNg) {
    place(0, unitcard(10).lv(5).hp(30).at(10));
    b.ng = 1;
    resist(0, 1);
    EXPECT_EQ(b.ng, 0);
}

TEST_F(Resists, StresistGuardsOnlyAgainstTheOtherSide) {
    unitcard(10).lv(5).hp(30).at(10);
    unitcard(11).lv(5).hp(30).at(10);
    // Column 31 is 19 + 12, the element of ST効果.
    cd(11, 31) = 2;  // null to ST効果
    place(0, 10);
    place(1, 11);
    place(7, 11);
    b.actplayer = 0;
    // With actplayer 0, entry 0 of actslot is the acting unit and entry 1 its target.
    b.actslot(0) = 0;
    b.msgpos = 3;

    int r = -1;
    // Slot 1 holds the resistant card too, so the 0 comes from the shared side and not from a
    // missing resistance.
    b.actslot(1) = 1;  // a target on the acting unit's own side
    stresist(b, r);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(b.msgpos, 3);

    b.actslot(1) = 7;
    stresist(b, r);
    EXPECT_EQ(r, 2);
    EXPECT_EQ(b.msgpos, 4);
    EXPECT_EQ(b.msglines(3), "ＳＴ効果耐性によって効かなかった！");
    EXPECT_EQ(b.msglines(4), "");

    // r still holds 2 from the last call, so the 0 expected next also shows that stresist
    // overwrites the old answer.
    b.unit(7, ucard) = 10;  // no resistance: nothing queued
    stresist(b, r);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(b.msgpos, 4);

    // The acting side decides which entry is the acting unit.
    b.actplayer = 1;
    // The roles swap: slot 7 now acts and slot 1 is the target. Its card 11 resists, so msgpos
    // goes from 4 to 5; reading the entries the old way would ask about slot 7's card 10 and give
    // 0.
    b.actslot(1) = 7;
    b.actslot(0) = 1;
    stresist(b, r);
    EXPECT_EQ(r, 2);
    EXPECT_EQ(b.msgpos, 5);
}

}  // namespace
}  // namespace battle::test
