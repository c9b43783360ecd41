/*
 * Holds the table of plain ability facts and turns it into an array that abilityfacts() reads by
 * number. The small helpers and shared refusals build the rows, indexrows checks them and stores a
 * pointer to each under its ability number, and the compiler runs that over the game's table.
 * buildindex offers the same check at run time for other rows. worthrows goes through the finished
 * index once and keeps the rows that carry a worth. The index and the worth list point into the
 * rows and copy none.
 */
#include "battle/rules/abilityfacts.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/rules/abilities.h"
#include "battle/rules/codes.h"
#include "battle/rules/state.h"

namespace battle {

namespace {

// The binary search in indexrows gives right answers only on a sorted list, so a number added to
// ab::all out of order stops the build here.
static_assert(std::is_sorted(std::begin(ab::all), std::end(ab::all)));

// The bonus is added to the user's AT: at(10) on a unit with AT 30 stands for 40, and at() for the
// bare AT. An element can be given only after a bonus, hence at(0, elthunder).
constexpr PowerFact at(int bonus = 0, int element = 0) { return {PowerBase::at, bonus, element}; }
// The power stands alone, without AT. Healing is written as a negative power, so fixed(-20,
// elrecovery) gives back 20 HP.
constexpr PowerFact fixed(int power, int element = 0) { return {PowerBase::fixed, power, element}; }
// What limit means depends on the refusal: an LV, a count, a card number, an ability, a type, a
// unit column or a gameflag index. The text is kept as a bare pointer, so pass a string literal or
// something else that lasts as long as the table.
constexpr UseFact refuse(Refusal r, int limit, const char* text) { return {r, limit, text}; }

constexpr const char* nolv = "ＬＶが足りません";
// The number is spelled out in the caption, so this text and the limit of lvatleast10 must change
// together; the same goes for nolv20 and lvatleast20.
constexpr const char* nolv10 = "ＬＶが１０に足りません";
constexpr const char* nolv20 = "ＬＶが２０に足りません";
constexpr const char* hasspecial = "既に特殊アイテムが装備されています";
constexpr const char* nodeck = "デッキにカードが１枚以上残っていません";
constexpr const char* summoned = "ユニットを召喚した後では使用できません";

// lvbelow is a strict comparison: LV 9 is refused and LV 10 passes.
constexpr UseFact lvatleast10{Refusal::lvbelow, 10, nolv10};
constexpr UseFact lvatleast20{Refusal::lvbelow, 20, nolv20};
// lvatmost includes its limit, so LV 0 is refused and LV 1 is enough.
constexpr UseFact paylv{Refusal::lvatmost, 0, nolv};
// The limit here is the unit column to look in, not an amount: a card held in uspecial refuses the
// use.
constexpr UseFact nospecial{Refusal::holding, uspecial, hasspecial};

// Members left out of a row keep their defaults: no power, no refusal, no worth. An ability with
// both a power and a refusal needs them in one row, as holycharge has, because a second row with
// its number fails the check. The order of the rows is free, since lookups go by number; the
// designators inside a row must follow the order of the members in AbilityFacts.
constexpr AbilityFacts rows[] = {
    // --- Blows with the user's AT -------------------------------------------------------
    {.ability = ab::attack, .power = at()},
    {.ability = ab::smash, .power = at()},
    {.ability = ab::deckbreak, .power = at()},
    {.ability = ab::weapondance, .power = at()},
    {.ability = ab::antiair, .power = at()},
    {.ability = ab::slash, .power = at()},
    {.ability = ab::deathblow, .power = at()},
    {.ability = ab::blowaway, .power = at()},
    {.ability = ab::rush, .power = at()},
    {.ability = ab::sweep, .power = at()},
    {.ability = ab::shatterattack, .power = at()},
    {.ability = ab::holycharge, .power = at(), .use = lvatleast20},
    {.ability = ab::deathscythe, .power = at()},
    {.ability = ab::desperatecharge, .power = at()},
    {.ability = ab::blindstrike, .power = at()},
    {.ability = ab::flurry, .power = at()},
    {.ability = ab::devour, .power = at()},
    {.ability = ab::lifedrainstrike, .power = at()},
    {.ability = ab::firstwin, .power = at()},
    {.ability = ab::twinstrike, .power = at()},
    {.ability = ab::heavystrike, .power = at()},
    {.ability = ab::rob,
     .power = at(),
     .use = refuse(Refusal::needsability, ab::steal, "「盗む」が使えないと使えません")},
    {.ability = ab::clawstrike, .power = at()},
    {.ability = ab::vampirefang, .power = at()},
    {.ability = ab::whirlwindslash, .power = at()},
    {.ability = ab::curseblade, .power = at()},
    {.ability = ab::launch, .power = at()},
    {.ability = ab::weaponsmash, .power = at()},
    {.ability = ab::armourbreak, .power = at()},
    {.ability = ab::allinstrike, .power = at()},
    {.ability = ab::doublestrike, .power = at(10)},
    {.ability = ab::healingfist, .power = at(10)},
    {.ability = ab::recklessblow, .power = at(20)},
    {.ability = ab::earthsplit, .power = at(20), .use = lvatleast20},
    {.ability = ab::fiercestrike, .power = at(20)},
    {.ability = ab::suicideattack, .power = at(30)},
    {.ability = ab::thunderblade, .power = at(0, elthunder)},

    // --- Fixed power by element -----------------------------------------------------------
    {.ability = ab::fire10, .power = fixed(10, elfire)},
    {.ability = ab::fire20, .power = fixed(20, elfire)},
    {.ability = ab::fireball, .power = fixed(20, elfire)},
    {.ability = ab::fireall30, .power = fixed(30, elfire)},
    {.ability = ab::fireoffering,
     .power = fixed(30, elfire),
     .use = refuse(Refusal::sacrificedtype, typefire, "サクリファイスカードが火属性ユニットではありません")},
    {.ability = ab::hellfireoffering,
     .power = fixed(30, elfire),
     .use = refuse(Refusal::lastsacrificed, 212, "ファイガがサクリファイスされていません")},
    {.ability = ab::fireabsorb,
     .power = fixed(15, elfire),
     .use = refuse(Refusal::notchosen, gfchosen1, "火属性魔法がサクリファイスされていません")},
    {.ability = ab::ice10, .power = fixed(10, elice)},
    {.ability = ab::ice20, .power = fixed(20, elice)},
    {.ability = ab::icecoffin, .power = fixed(20, elice)},
    {.ability = ab::iceall30, .power = fixed(30, elice)},
    {.ability = ab::wateroffering,
     .power = fixed(30, elice),
     .use = refuse(Refusal::sacrificedtype, typewater, "サクリファイスカードが水属性ユニットではありません")},
    {.ability = ab::frostoffering,
     .power = fixed(30, elice),
     .use = refuse(Refusal::lastsacrificed, 213, "ブリザガがサクリファイスされていません")},
    {.ability = ab::thunder10, .power = fixed(10, elthunder)},
    {.ability = ab::thunder20, .power = fixed(20, elthunder)},
    {.ability = ab::thunderall30, .power = fixed(30, elthunder)},
    {.ability = ab::windoffering,
     .power = fixed(30, elthunder),
     .use = refuse(Refusal::sacrificedtype, typewind, "サクリファイスカードが風属性ユニットではありません")},
    {.ability = ab::thunderoffering,
     .power = fixed(30, elthunder),
     .use = refuse(Refusal::lastsacrificed, 214, "サンダガがサクリファイスされていません")},
    {.ability = ab::gale20, .power = fixed(20, elwind)},
    {.ability = ab::glacier,
     .power = fixed(15, elwater),
     .use = refuse(Refusal::notchosen, gfchosen2, "氷属性魔法がサクリファイスされていません")},
    {.ability = ab::waterjet20, .power = fixed(20, elwater)},
    {.ability = ab::whirlpool20, .power = fixed(20, elwater)},
    {.ability = ab::waterblade, .power = fixed(20, elwater)},
    {.ability = ab::torrent, .power = fixed(20, elwater)},
    {.ability = ab::quake10, .power = fixed(10, elearth)},
    {.ability = ab::pebblerain, .power = fixed(10, elearth)},
    {.ability = ab::earthwrath,
     .power = fixed(20, elearth),
     .use = refuse(Refusal::lastsacrificed, 215, "地属性魔法がサクリファイスされていません")},
    {.ability = ab::earthoffering,
     .power = fixed(30, elearth),
     .use = refuse(Refusal::sacrificedtype, typeearth, "サクリファイスカードが土属性ユニットではありません")},
    {.ability = ab::holyarrow, .power = fixed(20, elholy), .use = refuse(Refusal::deckempty, 0, nodeck)},
    {.ability = ab::holybullet, .power = fixed(20, elholy)},
    {.ability = ab::lightoffering,
     .power = fixed(20, elholy),
     .use = refuse(Refusal::sacrificedtype, typelight, "サクリファイスカードが光属性ユニットではありません")},
    {.ability = ab::holy40, .power = fixed(40, elholy)},
    {.ability = ab::judgment, .power = fixed(40, elholy)},
    {.ability = ab::corrosivemist, .power = fixed(20, elpoison)},
    {.ability = ab::drainmist, .power = fixed(20, elpoison)},
    {.ability = ab::darkness, .power = fixed(10, eldark)},
    {.ability = ab::poisonmist, .power = fixed(0, elailment)},

    // --- Healing ------------------------------------------------------------------------------
    {.ability = ab::heal10, .power = fixed(-10, elrecovery)},
    {.ability = ab::healingrain, .power = fixed(-10, elrecovery)},
    {.ability = ab::heal20, .power = fixed(-20, elrecovery)},
    {.ability = ab::heal30, .power = fixed(-30, elrecovery)},
    {.ability = ab::healingoffering,
     .power = fixed(-30, elrecovery),
     .use = refuse(Refusal::lastsacrificed, 216, "ケアルガがサクリファイスされていません")},
    {.ability = ab::lifedrop, .power = fixed(-20)},
    {.ability = ab::devotion, .power = fixed(-20)},
    {.ability = ab::healdrop, .power = fixed(-20)},

    // --- Fixed power without element -------------------------------------------------------------
    {.ability = ab::spark10, .power = fixed(10)},
    {.ability = ab::pebble, .power = fixed(10)},
    {.ability = ab::stonethrow, .power = fixed(10)},
    {.ability = ab::scatterbloom, .power = fixed(10)},
    {.ability = ab::windsickle, .power = fixed(10)},
    {.ability = ab::lifeshave, .power = fixed(10), .use = lvatleast20},
    {.ability = ab::magicbullet, .power = fixed(10)},
    {.ability = ab::desperateshot, .power = fixed(15)},
    {.ability = ab::shock20, .power = fixed(20)},
    {.ability = ab::shockwave20, .power = fixed(20)},
    {.ability = ab::impact20, .power = fixed(20)},
    {.ability = ab::starrain, .power = fixed(20)},
    {.ability = ab::gravity30, .power = fixed(30)},
    {.ability = ab::impact30, .power = fixed(30)},
    {.ability = ab::starlance, .power = fixed(30)},
    {.ability = ab::crystalburst, .power = fixed(50)},
    {.ability = ab::stardust,
     .power = fixed(50),
     .use = refuse(Refusal::playercrystals, 3, "プレイヤーの持つクリスタルが足りません")},
    {.ability = ab::crystalcannon,
     .power = fixed(50),
     .use = refuse(Refusal::crystals, 3, "アビリティを使おうとするユニットのクリスタルが足りません")},
    {.ability = ab::lonestrike, .power = fixed(99)},

    // --- Refusals only ---------------------------------------------------------------------------
    {.ability = ab::birdwhistle, .use = paylv},
    {.ability = ab::dragonwhistle, .use = paylv},
    {.ability = ab::weaponsearch, .use = paylv},
    {.ability = ab::undeadcall, .use = paylv},
    {.ability = ab::powerconvert, .use = lvatleast10},
    {.ability = ab::lvtransfer, .use = lvatleast10},
    {.ability = ab::lifeimpose, .use = lvatleast10},
    {.ability = ab::lightmark, .use = lvatleast10},
    {.ability = ab::holyswordsearch, .use = lvatleast10},
    {.ability = ab::lvdeath, .use = lvatleast20},
    {.ability = ab::voidsummon, .use = refuse(Refusal::lvabove, 0, "ＬＶが０ではありません")},
    {.ability = ab::lifebook, .use = refuse(Refusal::hpatmost, 20, "ＨＰが２０以下です")},
    {.ability = ab::trance, .use = refuse(Refusal::turnsbelow, 6, "召喚されてからまだ６ターン経過していません")},
    {.ability = ab::magicslot, .use = nospecial},
    {.ability = ab::soulfeast, .use = nospecial},
    {.ability = ab::copyskill, .use = nospecial},
    {.ability = ab::souldevour, .use = nospecial},
    {.ability = ab::itemslot, .use = nospecial},
    {.ability = ab::unite, .use = nospecial},
    {.ability = ab::unitslot, .use = nospecial},
    {.ability = ab::boardarmour, .use = nospecial},
    {.ability = ab::costume, .use = refuse(Refusal::holding, uarmour, "既に防具が装備されています")},
    {.ability = ab::jewelsteal, .use = refuse(Refusal::holding, uaccessory, "既に装飾が装備されています")},
    {.ability = ab::powerprice, .use = refuse(Refusal::deckempty, 0, nodeck)},
    {.ability = ab::elixirguide,
     .use = refuse(Refusal::lastsacrificed, 73, "最後にサクリファイスされたカードがエリクサーではありません")},
    {.ability = ab::dimensionrift,
     .use = refuse(Refusal::lastsacrificed, 136, "デジョンがサクリファイスされていません")},
    {.ability = ab::iceseal, .use = refuse(Refusal::lastsacrificed, 389, "フリーズがサクリファイスされていません")},
    {.ability = ab::soulinheritance,
     .use = refuse(Refusal::sacrificedunit, 0, "サクリファイスカードがユニットではありません")},
    {.ability = ab::wallpress, .use = refuse(Refusal::aftersummon, 0, summoned)},
    {.ability = ab::hitandrun, .use = refuse(Refusal::aftersummon, 0, summoned)},

    // --- The computer's worth --------------------------------------------------------------------
    {.ability = ab::coward, .worth = -500},
    {.ability = ab::magicreflect, .worth = 100},
    {.ability = ab::warding, .worth = 200},
    {.ability = ab::quickstart, .summonworth = 20},
};

// Checks the rows and indexes them; a check that fails throws (while the game
// is compiled it stops the build).
constexpr abilityfactsdetail::Index indexrows(std::span<const AbilityFacts> list) {
    abilityfactsdetail::Index index;
    for (const AbilityFacts& f : list) {
        // Inside the loop this name hides the row helper refuse. Each reason starts with a blank
        // because it is joined straight to the number, as in "ability 7 is listed twice".
        auto refuse = [&](const char* why) {
            throw std::logic_error("ability facts: ability " + std::to_string(f.ability) + why);
        };
        // This comes before the array access, so a number missing from ab::all is never used as an
        // index into byability.
        if (!std::binary_search(std::begin(ab::all), std::end(ab::all), f.ability)) refuse(" names no ability");
        // A reference to the array element, so that the test for a duplicate and the store below
        // work on the same cell. The cells start as nullptr, and a filled one means an earlier row
        // had this number.
        const AbilityFacts*& cell = index.byability[f.ability];
        if (cell) refuse(" is listed twice");
        // Stores the address of the caller's row. The loop must therefore take f by reference, and
        // the list must outlive the index.
        cell = &f;
    }
    return index;
}

}  // namespace

// constexpr makes the compiler run indexrows, where reaching a throw is a compile error. It also
// means the index is ready before any dynamic initialisation, so initialisers of other globals may
// already ask for facts.
constexpr abilityfactsdetail::Index abilityfactsdetail::indexed = indexrows(rows);
// One shared object answers for every number without a row and for numbers outside 0..999. Its
// ability member is 0, so it does not tell which number was asked for.
constexpr AbilityFacts abilityfactsdetail::none{};

// Gives code outside the unnamed namespace access to the same check. The returned index points
// into the list passed in, so that list must stay alive while the index is used.
abilityfactsdetail::Index abilityfactsdetail::buildindex(std::span<const AbilityFacts> list) { return indexrows(list); }

std::span<const AbilityFacts* const> worthrows() {
    // Built on the first call and kept for the rest of the run, so later calls do not search the
    // thousand cells again.
    static const std::vector<const AbilityFacts*> list = [] {
        std::vector<const AbilityFacts*> v;
        // Walking the index gives the rows in ascending ability number, whatever their order in
        // the table, and empty cells are skipped. The test is for nonzero, not positive, so coward
        // with -500 is kept, and quickstart qualifies by its summon worth of 20 alone.
        for (const AbilityFacts* f : abilityfactsdetail::indexed.byability)
            if (f && (f->worth != 0 || f->summonworth != 0)) v.push_back(f);
        return v;
    }();
    // The span looks into the static vector, which is not changed after it is built, so callers
    // may keep it.
    return list;
}

}  // namespace battle
