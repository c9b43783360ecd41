// The effect table: ability number -> body, joined from the lists of the body
// files.  A number is looked up here; which file holds its body is the file
// whose list names it.
#include <stdexcept>
#include <string>

#include "battle/combat/effects.h"
#include "battle/combat/effects/groups.h"

namespace battle {

namespace effectgroups {

std::array<EffectBody, 1000> buildtable(std::initializer_list<std::span<const EffectEntry>> lists) {
    std::array<EffectBody, 1000> table{};
    for (const auto& list : lists) {
        for (const EffectEntry& e : list) {
            auto refuse = [&](const char* why) {
                throw std::logic_error("effect table: ability " + std::to_string(e.ability) + why);
            };
            if (e.ability < 0 || e.ability >= static_cast<int>(table.size())) refuse(" is out of range");
            if (!e.body) refuse(" has no body");
            EffectBody& cell = table[static_cast<std::size_t>(e.ability)];
            if (cell) refuse(" is listed twice");
            cell = e.body;
        }
    }
    return table;
}

}  // namespace effectgroups

namespace {

// Built before the game starts: the lists are constant data of their files,
// in place before any table is built.
const std::array<EffectBody, 1000> table =
    effectgroups::buildtable({effectgroups::ailments(), effectgroups::statuses(), effectgroups::stats(),
                              effectgroups::removals(), effectgroups::cards(), effectgroups::points()});

}  // namespace

EffectBody effectbody(int ability) {
    if (ability < 0 || ability >= static_cast<int>(table.size())) return nullptr;
    return table[static_cast<std::size_t>(ability)];
}

}  // namespace battle
