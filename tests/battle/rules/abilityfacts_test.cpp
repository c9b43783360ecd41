// The facts table of the abilities: built and checked at its first use, a row
// of a number twice or of a number that names no ability stops it with the
// number.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "battle/rules/abilities.h"
#include "battle/rules/abilityfacts.h"
#include "battle/rules/codes.h"

namespace battle {
namespace {

TEST(AbilityFacts, TheGameTableBuildsAndAnswersByNumber) {
    EXPECT_EQ(abilityfacts(ab::attack).power.base, PowerBase::at);
    EXPECT_EQ(abilityfacts(ab::suicideattack).power.power, 30);
    EXPECT_EQ(abilityfacts(ab::fire10).power.base, PowerBase::fixed);
    EXPECT_EQ(abilityfacts(ab::fire10).power.element, elfire);
    EXPECT_EQ(abilityfacts(ab::heal30).power.power, -30);
    EXPECT_EQ(abilityfacts(ab::lvdeath).use.refusal, Refusal::lvbelow);
    EXPECT_EQ(abilityfacts(ab::lvdeath).use.limit, 20);
    EXPECT_EQ(abilityfacts(ab::coward).worth, -500);
    // Without a row, or outside the numbers: no facts.
    for (int n : {-1, 0, ab::critical, 1000}) {
        const AbilityFacts& f = abilityfacts(n);
        EXPECT_EQ(f.power.base, PowerBase::none) << n;
        EXPECT_EQ(f.use.refusal, Refusal::none) << n;
        EXPECT_EQ(f.worth, 0) << n;
    }
    // The worth rows are the rows with a worth.
    for (const AbilityFacts* f : worthrows()) EXPECT_TRUE(f->worth != 0 || f->summonworth != 0) << f->ability;
    EXPECT_EQ(worthrows().size(), 4u);
}

std::string failure(std::span<const AbilityFacts> rows) {
    try {
        abilityfactsdetail::buildindex(rows);
    } catch (const std::logic_error& e) { return e.what(); }
    return "";
}

TEST(AbilityFacts, ANumberTwiceOrANumberOfNoAbilityStopsWithTheNumber) {
    const AbilityFacts twice[] = {{.ability = ab::fire10}, {.ability = ab::attack}, {.ability = ab::fire10}};
    EXPECT_EQ(failure(twice), "ability facts: ability 10 is listed twice");
    for (int n : {9, 0, -4, 740, 1000, 5000}) {
        const AbilityFacts unknown[] = {{.ability = ab::attack}, {.ability = n}};
        EXPECT_EQ(failure(unknown), "ability facts: ability " + std::to_string(n) + " names no ability") << n;
    }
    const AbilityFacts good[] = {{.ability = ab::attack}, {.ability = ab::allinstrike}};
    const auto index = abilityfactsdetail::buildindex(good);
    EXPECT_EQ(index.byability[ab::allinstrike], &good[1]);
    EXPECT_EQ(index.byability[ab::fire10], nullptr);
}

}  // namespace
}  // namespace battle
