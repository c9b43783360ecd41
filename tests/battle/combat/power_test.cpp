/*
 * Checks the power that abilitypower works out for an action, and the element and hit flag that go
 * with it. A table of cases alters a standard scene of one attacker and one defender; each case is
 * computed plainly and with cached abilities in several states, and the results must agree. The
 * function leaves its results in fields of the battle, which are read after the call. Two further
 * tests look at what a blow uses up: the certain roll and the charge.
 */
#include "battle/combat/power.h"

#include <functional>
#include <string>

#include "battle/rules/abilities.h"
#include "battle/rules/codes.h"
#include "battle/rules/queries.h"
#include "tests/battle/combat/scene.h"

namespace battle::test {
namespace {

using Power = On<Scene>;

// One action and its expected result. A negative power heals, and a power of 0 means that nothing
// gets through. hitflag and side stay 0 unless a row gives them.
struct PowerCase {
    const char* name;
    int ability;
    std::function<void(Scene&)> setup;
    int power;
    int element;
    int hitflag = 0;
    int side = 0;  // the side whose action it is
};

// The attacker (AT 20) acts on the defender (AT 15) unless the case says
// otherwise.
TEST_F(Power, TableOfCases) {
    const PowerCase cases[] = {
        {"normal attack is AT", 1, [](Scene&) {}, 20, 0},
        {"AT + 30", 564, [](Scene&) {}, 50, 0},
        {"target's AT - 5 in darkness", 545, [](Scene&) {}, 10, 9},
        {"own HP", 76, [](Scene& s) { s.b.unit(0, uhp) = 17; }, 17, 0},
        {"two per turn", 581, [](Scene& s) { s.b.turncount = 9; }, 18, 0},
        {"190 after one turn", 190, [](Scene& s) { s.b.unit(0, uturns) = 1; }, 1000, 0},
        {"190 after three turns", 190, [](Scene& s) { s.b.unit(0, uturns) = 3; }, 100, 0},
        {"190 after six turns", 190, [](Scene& s) { s.b.unit(0, uturns) = 6; }, 1, 0},
        {"470 never below 0", 470,
         [](Scene& s) {
             // Flag 7 names the sacrificed card. Its 12 less 20 would be -8, which stops at 0; the
             // 45 of the next case leaves 25.
             s.b.gameflag(7) = 300;
             s.cd(300, 3) = 12;
         },
         0, 0},
        {"470 from the sacrificed card", 470,
         [](Scene& s) {
             s.b.gameflag(7) = 300;
             s.cd(300, 3) = 45;
         },
         25, 0},
        {"443 from the three picks", 443,
         [](Scene& s) {
             // Each pick found in the ability's list adds 10: three give 30 here, while the 7 in
             // the next case is not in it and leaves 20.
             s.b.gameflag(9) = 52;
             s.b.gameflag(10) = 53;
             s.b.gameflag(11) = 214;
         },
         30, 0},
        {"443 with a pick outside its list", 443,
         [](Scene& s) {
             s.b.gameflag(9) = 212;
             s.b.gameflag(10) = 7;
             s.b.gameflag(11) = 55;
         },
         20, 0},
        {"fire 30", 12, [](Scene&) {}, 30, 1},
        {"healing 50 with 361", 104, [](Scene& s) { s.abilities(attacker, 361); }, -75, 13},
        {"magic fire raised by half with 601", 12,
         [](Scene& s) {
             // The row marks the action as magic, kind 1, which 601 needs to raise it: 30 * 1.5 =
             // 45.
             s.ability(12, "ファイガ", 3, 1);
             s.abilities(attacker, 601);
         },
         45, 1},
        {"magic healing of -15 with 605 under 水のいたわり", 101,
         [](Scene& s) {
             // The result equals 15 raised by half twice, 33.75, with the fraction dropped; the
             // minus sign marks healing.
             s.ability(101, "ケアル", 1, 1);
             s.abilities(attacker, 361, 605);
             s.b.aura(0, 1) = 1;
         },
         -33, 13},
        {"316 against a unit that is weak to fire", 316, [](Scene& s) { s.resists(defender, 1, 1); }, 100, 1},
        {"316 against one that nullifies fire", 316, [](Scene& s) { s.resists(defender, 1, 2); }, 0, 1},
        // ためる doubles the AT, and the blow doubles the charged AT once more.
        {"charge doubles a blow", 1, [](Scene& s) { s.b.actstatus(0, 3) = 2; }, 80, 0},
        {"charge doubles a blow by HP", 76,
         [](Scene& s) {
             // The row makes the action a physical blow, kind 2. Its power comes from HP, which
             // the charge does not raise, so 30 is doubled once to 60 instead of twice.
             s.ability(76, "捨て身", 5, 2);
             s.b.actstatus(0, 3) = 2;
         },
         60, 0},
        {"weak and half attack elements", 1,
         [](Scene& s) {
             // Effect 40 + n gives the blow attack element n. The weak one makes 20 into 40 and
             // the halved one makes it 10; the result is their mean, (40 + 10) / 2 = 25.
             s.b.effect(0, 41) = 3;
             s.b.effect(0, 42) = 3;
             s.resists(defender, 1, 1);
             s.abilities(defender, 298);  // normal becomes half
         },
         25, 0, 1},
        {"an attack element by ability", 1,
         [](Scene& s) {
             s.abilities(attacker, ab::fireattack);
             s.resists(defender, elfire, 1);
         },
         40, 0, 1},
        {"the last attack element by ability", 1,
         [](Scene& s) {
             s.abilities(attacker, ab::darkattack);
             s.resists(defender, eldark, 2);
         },
         0, 0, 1},
        {"the ability numbered after the attack elements' gives none", 1,
         [](Scene& s) {
             // The wing gives fire, to which the target is neutral, while every later element up
             // to eldeath is null. A further attack element would therefore move the power away
             // from 20.
             s.abilities(attacker, ab::firewing, ab::darkattack + 1);
             for (int e = elfire + 1; e <= eldeath; ++e) s.resists(defender, e, 2);
         },
         20, 0, 0},
        {"the fire wing's attack element", 1,
         [](Scene& s) {
             s.abilities(attacker, ab::firewing);
             s.resists(defender, elfire, 1);
         },
         40, 0, 1},
        {"two null attack elements turn the sign", 1,
         [](Scene& s) {
             s.b.effect(0, 41) = 3;
             s.b.effect(0, 42) = 3;
             s.resists(defender, 1, 2);
             s.resists(defender, 2, 2);
         },
         -20, 0, 0},
        {"one null attack element makes 0", 1,
         [](Scene& s) {
             s.b.effect(0, 41) = 3;
             s.resists(defender, 1, 2);
         },
         0, 0, 1},
        {"a charged 1000 against nine weak elements", 190,
         [](Scene& s) {
             // The charge makes 1000 into 2000 and the weakness makes that 4000. Nine equal
             // results have the same mean, so the number of elements does not raise the power.
             s.ability(190, "ツインビーム", 5, 2);
             s.b.actstatus(0, 3) = 1;
             for (int e = 1; e <= 9; ++e) {
                 s.b.effect(0, 40 + e) = 3;
                 s.resists(defender, e, 1);
             }
         },
         4000, 0, 1},
        {"a power beyond the limit stops at it", 494, [](Scene& s) { s.b.gameflag(18) = 30000; }, powerlimit, 0},
        {"certain critical on 15", 1,
         [](Scene& s) {
             // A critical adds half: 15 becomes 22.5, and the fraction is dropped. certain() is
             // needed because the critical depends on a roll.
             s.abilities(attacker, 294);
             s.cd(attacker, 4) = 15;
             s.certain();
         },
         22, 0},
        {"no critical on 0", 1,
         [](Scene& s) {
             s.abilities(attacker, 294);
             s.cd(attacker, 4) = 0;
             s.certain();
         },
         0, 0},
        {"slayer doublings multiply", 1,
         [](Scene& s) {
             // The defender's two types sit in different card columns, and each slayer finds its
             // own: 20 * 2 * 2 = 80.
             s.abilities(attacker, 369, 237);
             s.cd(defender, 8) = 7;
             s.cd(defender, 9) = 15;
         },
         80, 0},
        {"a slayer does nothing to a player card", 1,
         [](Scene& s) {
             // Card 2 is the player card in slot 11. It gets the type the slayer looks for and is
             // made the target, so only its being a player card can hold the power at 20.
             s.abilities(attacker, 369);
             s.cd(2, 8) = 7;
             s.b.actslot(1) = 11;
         },
         20, 0},
        {"a dive of a flyer on a unit that does not fly", 1,
         [](Scene& s) {
             // The dive adds half, 20 to 30, and needs both conditions: the attacker flies and the
             // target does not.
             s.abilities(attacker, ab::divebomb);
             s.cd(attacker, 8) = typeflying;
         },
         30, 0},
        {"no dive on a flyer", 1,
         [](Scene& s) {
             s.abilities(attacker, ab::divebomb);
             s.cd(attacker, 8) = typeflying;
             s.cd(defender, 8) = typeflying;
         },
         20, 0},
        {"a killer of men against a male", 1,
         [](Scene& s) {
             s.abilities(attacker, ab::mankiller);
             s.cd(defender, 9) = typemale;
         },
         40, 0},
        {"the giant slayer of a higher level", 1,
         [](Scene& s) {
             // The attacker's level goes from 3 to 5 against a defender of level 3, and the blow
             // gains half.
             s.abilities(attacker, ab::giantslayer);
             s.cd(attacker, 1) = 5;
         },
         30, 0},
        {"soft on a woman", 1,
         [](Scene& s) {
             s.abilities(attacker, ab::softonwomen);
             s.cd(defender, 8) = typefemale;
         },
         0, 0},
        {"focused magic on one target", 12,
         [](Scene& s) {
             // The last argument is the target code; with the action aimed at a single unit the 30
             // is doubled.
             s.ability(12, "ファイガ", 3, 1, 0, 31);
             s.abilities(attacker, ab::magicfocus);
         },
         60, 1},
        {"fire type against 280", 1,
         [](Scene& s) {
             s.cd(attacker, 8) = 1;
             s.abilities(defender, 280);
         },
         0, 0},
        {"389 heals", 1, [](Scene& s) { s.abilities(attacker, 389); }, -20, 13},
        {"type immunity holds for every action", 12,
         [](Scene& s) {
             // Ability 659 wards off units of type 2. The power falls to 0 even for magic, while
             // the element stays that of the action.
             s.cd(attacker, 8) = 2;
             s.abilities(defender, 659);
         },
         0, 1},
        {"a ward against another type leaves the blow", 1,
         [](Scene& s) {
             s.cd(attacker, 8) = 1;
             s.abilities(defender, 659);
         },
         20, 0},
        {"fight-phase bonus of the attacker", 1,
         [](Scene& s) {
             // Flag 17 at 3 adds 15 to the AT of 20 in the fight phase.
             s.abilities(attacker, 390);
             s.b.savedmode = modefight;
             s.b.gameflag(17) = 3;
         },
         35, 0},
        {"392 lowers the defender", 1,
         [](Scene& s) {
             // Here side 1 acts, so the starting point is the defender's AT of 15, which its own
             // ability lowers by 10.
             s.abilities(defender, 392);
             s.b.savedmode = modedirect;
         },
         5, 0, 0, 1},
    };
    // Each case as the battle asks it, and as a look-ahead strike does: with
    // a cache of the units' abilities and the strike's memo of them, which
    // may hold the two units already (a strike asks about them before the
    // power), or one of them.
    const char* const ways[] = {"", " (cached)", " (cached, memo held)", " (cached, memo holds the acting unit)",
                                " (cached, memo holds the target)"};
    for (const PowerCase& c : cases) {
        // 0 runs without a cache, 1 with an empty memo, 2 with both units in it, 3 with the acting
        // unit and 4 with the target.
        for (const int way : {0, 1, 2, 3, 4}) {
            SCOPED_TRACE(std::string(c.name) + ways[way]);
            // A new scene for every way, since the call writes its results to the battle and can
            // spend the charge or the certain roll.
            Scene s;
            c.setup(s);
            if (way > 0) {
                // The cache is made after setup has given the units their abilities, so that it
                // cannot hold a state from before the case.
                AbilityScope scope(s.b);
                AbilityMemo memo(s.b);
                // Asking for ability 0 serves only to bring the unit into the memo; the answer is
                // not used. The slots are read after setup, because a case may move the target.
                if (way == 2 || way == 4) memo.has(s.b.actslot(1 - c.side), 0);
                if (way == 2 || way == 3) memo.has(s.b.actslot(c.side), 0);
                abilitypower(s.b, c.ability, c.side, memo);
            } else {
                abilitypower(s.b, c.ability, c.side);
            }
            EXPECT_EQ(static_cast<int>(s.b.i), c.power);
            EXPECT_EQ(static_cast<int>(s.b.element), c.element);
            EXPECT_EQ(static_cast<int>(s.b.hitflag), c.hitflag);
            EXPECT_EQ(static_cast<int>(s.b.j), typedark + 1);  // where the loop over the types leaves it
        }
    }
}

TEST_F(Power, TheCriticalIsCalledOutAndSpendsTheCertainRoll) {
    abilities(attacker, 265);
    certain();
    abilitypower(b, 1, 0);
    EXPECT_EQ(lines(), std::vector<std::string>{"クリティカルヒット！"});
    EXPECT_EQ(b.fieldeffect(0, 3), 0);
    // The critical raises the AT of 20 by half.
    EXPECT_EQ(b.i, 30);
}

TEST_F(Power, TheChargeIsSpentByTheBlow) {
    // A charge of 5 falls straight to 0, so a blow uses up the whole charge and does not count it
    // down by one.
    b.actstatus(0, 3) = 5;
    abilitypower(b, 1, 0);
    EXPECT_EQ(b.actstatus(0, 3), 0);
}

}  // namespace
}  // namespace battle::test
