// What is plain data per ability, one row per ability: the base power of its
// blow or spell (combat/power.cpp), the simple refusal of its use
// (commands/abilityrules.cpp) and what it is worth to the computer
// (cpu/valuation.cpp).  What is worked out step by step (a power from the
// user's HP or the turn count, a refusal over several columns, the order of a
// strike) stays in its routine, by the ability's name.
//
// The table is indexed and checked when the game is compiled: a row of a
// number that names no ability (rules/abilities.h) or of a number listed twice
// stops the build (buildindex, the same check on other rows, throws
// std::logic_error naming the number).
#pragma once

#include <cstdint>
#include <span>

namespace battle {

// The base power of an ability: none (0, no element), the user's AT plus
// power, or power itself; element with it (0 none, elrecovery for healing).
enum class PowerBase : std::uint8_t { none, at, fixed };

struct PowerFact {
    PowerBase base = PowerBase::none;
    int power = 0;
    int element = 0;
};

// The simple refusals of an ability's use.  The user is the acting slot of
// the side in turn (S), the actor the acting slot of the active player (A),
// as the usage rule names them; limit is the number compared with.
enum class Refusal : std::uint8_t {
    none,
    lvatmost,        // the user's LV <= limit
    lvbelow,         // the user's LV < limit
    lvabove,         // the user's LV > limit
    hpatmost,        // the user's HP <= limit
    turnsbelow,      // the actor has stood fewer than limit turns
    holding,         // the actor holds a card in unit column limit
    deckempty,       // the active player's deck is empty
    playercrystals,  // the player card of the side in turn has fewer than limit crystals
    crystals,        // the clicked slot has fewer than limit crystals
    lastsacrificed,  // the last card sacrificed by the side in turn is not card limit
    sacrificedtype,  // the last sacrificed card is not a unit of type limit (only while nothing refused)
    sacrificedunit,  // the last sacrificed card is not a unit (only while nothing refused)
    notchosen,       // gameflag(limit) holds no chosen card
    aftersummon,     // a unit was summoned this turn
    needsability,    // the user does not hold ability limit
};

struct UseFact {
    Refusal refusal = Refusal::none;
    int limit = 0;
    const char* text = nullptr;  // the caption of the refusal
};

struct AbilityFacts {
    int ability = 0;
    PowerFact power{};
    UseFact use{};
    int worth = 0;        // added to the board worth of a unit that holds the ability
    int summonworth = 0;  // added to the score of a hand card printed with it, when the computer chooses a summon
};

// The facts of an ability; an ability without a row has none (all zero).
inline const AbilityFacts& abilityfacts(int ability);

// The rows with a worth or a summon worth, for the computer's sums.
std::span<const AbilityFacts* const> worthrows();

namespace abilityfactsdetail {
// Checks the rows and indexes them by number 0..999 (nullptr where none).
// Throws std::logic_error naming the number of a row that names no ability or
// that is listed twice.
struct Index {
    const AbilityFacts* byability[1000]{};
};
Index buildindex(std::span<const AbilityFacts> rows);
// The game's rows indexed, and the facts of an ability without a row.
extern const Index indexed;
extern const AbilityFacts none;
}  // namespace abilityfactsdetail

inline const AbilityFacts& abilityfacts(int ability) {
    if (ability < 0 || ability >= 1000) return abilityfactsdetail::none;
    const AbilityFacts* f = abilityfactsdetail::indexed.byability[ability];
    return f ? *f : abilityfactsdetail::none;
}

}  // namespace battle
