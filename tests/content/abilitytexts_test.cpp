// The descriptions of the abilities that bind a unit say what the rules make
// the unit do.  The families are the lists the rules themselves ask
// (battle/rules/families.h: the forced attackers, the attack and block clicks,
// canuse), so a text that contradicts its rule, or a rule that gains a member
// whose text says nothing of it, fails here.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/rules/families.h"
#include "data/datafiles.h"
#include "data/tables.h"

namespace {

namespace families = battle::families;

// Every group must be met; a group is met by any one of its phrases.
using Phrases = std::vector<std::vector<std::string>>;

struct Family {
    const char* rule;
    std::vector<int> abilities;
    Phrases says;
};

template <class List>
std::vector<int> members(const List& list) {
    return {list.begin(), list.end()};
}

TEST(AbilityTexts, RuleBoundFamiliesSaySo) {
    const auto m = std::make_unique<data::Module1>();
    data::readcard0(*m, CONTENT_GAME_DIR);

    const std::vector<Family> table = {
        {"must join every attack and cannot be withdrawn",
         members(families::mustattack),
         {{"必ず攻撃"}, {"取り消せない"}}},
        {"may use no ability", members(families::noability), {{"アビリティを使えない", "アビリティを使えず"}}},
        {"is never an attacker",
         members(families::noattack),
         {{"攻撃できない", "攻撃もブロックもできない", "攻撃もブロックもできず"}}},
        {"is never a blocker",
         members(families::noblockready),
         {{"ブロックできない", "攻撃もブロックもできない", "攻撃もブロックもできず"}}},
        {"is never a blocker",
         members(families::noblock),
         {{"ブロックできない", "攻撃もブロックもできない", "攻撃もブロックもできず"}}},
        {"attacks and blocks only alone", {families::alone}, {{"他に味方がいない時だけ"}, {"攻撃・ブロックできる"}}},
        {"attacks and blocks only beside demons", {families::withdemons}, {{"悪魔"}, {"だけ攻撃・ブロックできる"}}},
        {"waits when the attack phase starts", {families::waitsatattack}, {{"ウェイト"}, {"攻撃できない"}}},
    };

    std::vector<std::string> bad;
    for (const Family& f : table)
        for (const int a : f.abilities) {
            const std::string& text = m->abilitytext(a, 1);
            for (const auto& group : f.says) {
                bool met = false;
                for (const auto& phrase : group) met = met || text.find(phrase) != std::string::npos;
                if (!met) {
                    bad.push_back("ability " + std::to_string(a) + " (" + f.rule + ") reads \"" + text +
                                  "\", without \"" + group.front() + "\"");
                    break;
                }
            }
        }
    std::string all;
    for (const auto& s : bad) all += "\n  " + s;
    EXPECT_TRUE(bad.empty()) << all;
}

}  // namespace
