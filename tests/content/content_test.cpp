// The built card and ability databases, read with the game's own readers, hold
// every card and ability the rules of the game depend on.  Each check lists
// every card or ability number that fails it.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/datafiles.h"
#include "data/roster.h"
#include "data/tables.h"
#include "data/titlemain.h"

namespace {

using data::Module1;

// Highest card number, used as an inclusive bound. The numbers from 1 up to it must all be real
// cards, so it has to move together with the database and with the ranges written out in the
// lottery check.
constexpr int kCards = 584;
// Highest ability number that may be looked up. Unlike cards, ability numbers may have gaps, which
// hasrow detects by an empty name.
constexpr int kAbilities = 999;

// Reads the data files of the built program folder once for all tests.
class Content : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, so all tests share one Module1. They treat its
    // card and ability tables as read-only, which keeps their results independent of the order
    // they run in.
    static void SetUpTestSuite() {
        m_ = new Module1();
        data::readcard0(*m_, CONTENT_GAME_DIR);
        data::readunit(*m_, CONTENT_GAME_DIR);
    }
    static void TearDownTestSuite() {
        delete m_;
        m_ = nullptr;
    }
    static int card(int c, int col) { return m_->carddata(c, col); }
    static const std::string& cardname(int c) { return m_->cardtext(c, 0); }
    static int ab(int a, int col) { return m_->abilitydata(a, col); }
    // The range is tested before the text is read, so a negative or too large number gives false
    // instead of an access outside the table. Number 0 stands for no ability and never has a row.
    static bool hasrow(int a) { return a > 0 && a <= kAbilities && !m_->abilitytext(a, 0).empty(); }
    // Kinds 0 and 1 are the cards that stand on the field as units. A player card, kind 9, shares
    // most of their columns but does not count as one.
    static bool isunit(int c) { return card(c, 0) == 0 || card(c, 0) == 1; }
    static bool isvalid(int c) {
        // The bounds come first because cardname would otherwise index the table with an unchecked
        // number.
        if (c < 1 || c > kCards || cardname(c).empty()) return false;
        int k = card(c, 0);
        return k == 0 || k == 1 || k == 2 || k == 3 || k == 4 || k == 9;
    }
    // The abilities a card carries, by the columns its kind gives abilities in.
    static std::vector<int> carried(int c) {
        // The same column means different things for different kinds: column 3 is an ability on
        // units, player cards and use cards, but a WT cost on kinds 3 and 4, and column 9 is a
        // type on units. Reading it without looking at the kind would take a cost or a type for an
        // ability.
        std::vector<int> out;
        int k = card(c, 0);
        auto add = [&](int a) {
            // Zero means that the column is unused. Other values are kept even when out of range,
            // so the caller can report them.
            if (a != 0) out.push_back(a);
        };
        if (k == 0 || k == 1 || k == 9) {
            add(card(c, 6));
            add(card(c, 7));
            add(card(c, 3));
        } else if (k == 2) {
            add(card(c, 3));
            // Column 9 holds an ability only for magic-sword class 1, so it is left out for the
            // other classes.
            if (card(c, 7) == 1) add(card(c, 9));
        } else if (k == 3 || k == 4) {
            add(card(c, 11));
            add(card(c, 12));
        }
        return out;
    }
    static Module1* m_;
};

Module1* Content::m_ = nullptr;

// Puts each entry on an indented line of its own. An empty list gives an empty string.
std::string join(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& x : v) s += "\n  " + x;
    return s;
}

// The list appears twice in the expansion, so pass a variable and not a call with side effects.
// The joined text is built only when the check fails.
#define EXPECT_NONE(list, what) EXPECT_TRUE((list).empty()) << what << ":" << join(list)

TEST_F(Content, RowZeroIsEmpty) {
    // Zero is used as "no card" and "no ability" throughout the tables, so anything stored in row
    // 0 would be picked up by every unused reference.
    std::vector<std::string> bad;
    for (int col = 0; col <= 35; ++col)
        if (card(0, col) != 0) bad.push_back("carddata(0, " + std::to_string(col) + ")");
    for (int col = 0; col <= 11; ++col)
        if (ab(0, col) != 0) bad.push_back("abilitydata(0, " + std::to_string(col) + ")");
    if (!m_->cardtext(0, 0).empty() || !m_->cardtext(0, 1).empty()) bad.push_back("cardtext(0)");
    if (!m_->abilitytext(0, 0).empty() || !m_->abilitytext(0, 1).empty()) bad.push_back("abilitytext(0)");
    EXPECT_NONE(bad, "row 0 must stay zero");
}

TEST_F(Content, EveryCardNumberIsACard) {
    std::vector<std::string> bad;
    for (int c = 1; c <= kCards; ++c) {
        std::string n = "card " + std::to_string(c);
        if (!isvalid(c)) {
            bad.push_back(n + ": no name or no valid kind");
            // Without a valid kind the remaining columns have no settled meaning, so checking them
            // would only add misleading entries.
            continue;
        }
        if (m_->cardtext(c, 1).empty()) bad.push_back(n + ": no text");
        if (card(c, 33) < 0 || card(c, 33) > 5) bad.push_back(n + ": rarity");
        if (card(c, 19) < 0 || card(c, 19) > 11) bad.push_back(n + ": series");
        if (card(c, 32) < 1 || card(c, 32) > 999) bad.push_back(n + ": picture number");
        // From here the kind decides what a column holds. Column 1, for instance, is the level of
        // a unit, the slot of a piece of equipment or the kind of a set card, each with its own
        // range.
        int k = card(c, 0);
        if (k == 0 || k == 1 || k == 9) {
            if (card(c, 1) < 0 || card(c, 1) > 99) bad.push_back(n + ": LV");
            if (card(c, 2) < 1) bad.push_back(n + ": HP");
            if (card(c, 4) < 0) bad.push_back(n + ": AT");
            if (card(c, 5) < 0 || card(c, 5) > 3) bad.push_back(n + ": equip level");
            // The first type column must be filled, while the other three may stay 0. The upper
            // limit of 28 equals the number of type labels listed in the codes test.
            if (card(c, 8) < 1) bad.push_back(n + ": no type");
            for (int col = 8; col <= 11; ++col)
                if (card(c, col) < 0 || card(c, col) > 28) bad.push_back(n + ": type column " + std::to_string(col));
            for (int col = 12; col <= 18; ++col)
                if (card(c, col) < 0 || card(c, col) > 5) bad.push_back(n + ": cost column " + std::to_string(col));
            // Twelve columns, one for each element that has a resistance, from fire to status
            // effects.
            for (int col = 20; col <= 31; ++col)
                if (card(c, col) < 0 || card(c, col) > 3)
                    bad.push_back(n + ": resistance column " + std::to_string(col));
        } else if (k == 2) {
            int st = card(c, 4);
            if (st < 0 || st > 22) bad.push_back(n + ": subtype");
            if (card(c, 7) < 0 || card(c, 7) > 3) bad.push_back(n + ": magic-sword class");
        } else if (k == 3) {
            if (card(c, 1) < 1 || card(c, 1) > 4) bad.push_back(n + ": equipment slot");
            if (card(c, 3) < 0) bad.push_back(n + ": WT cost");
            if (card(c, 4) < 0 || card(c, 4) > 3) bad.push_back(n + ": equip level required");
            for (int col = 7; col <= 10; ++col) {
                int r = card(c, col);
                // Two separate bands are allowed: 5 and 11 pass, while 6 to 10 and anything above
                // 16 are reported.
                if (!(r >= 0 && r <= 5) && !(r >= 11 && r <= 16))
                    bad.push_back(n + ": restriction column " + std::to_string(col));
            }
        } else if (k == 4) {
            if (card(c, 1) < 1 || card(c, 1) > 3) bad.push_back(n + ": set kind");
            if (card(c, 3) < 0) bad.push_back(n + ": WT cost");
        }
    }
    EXPECT_NONE(bad, "cards 1..584");
}

TEST_F(Content, CardOneShowsPicture90) { EXPECT_EQ(card(1, 32), 90); }

TEST_F(Content, EveryCarriedAbilityHasARow) {
    // hasrow is false for a number outside the table as well as for an unused row, so both kinds
    // of broken reference end up in this list.
    std::vector<std::string> bad;
    for (int c = 1; c <= kCards; ++c)
        for (int a : carried(c))
            if (!hasrow(a)) bad.push_back("card " + std::to_string(c) + ": ability " + std::to_string(a));
    EXPECT_NONE(bad, "abilities without a row");
}

TEST_F(Content, AbilitiesSitInTheColumnsTheirTimingNeeds) {
    std::vector<std::string> bad;
    for (int c = 1; c <= kCards; ++c) {
        int k = card(c, 0);
        std::string n = "card " + std::to_string(c);
        for (int a : carried(c)) {
            // Numbers outside the table are reported by the test for missing rows. They are
            // skipped here because the lookup below has no bounds check.
            if (a <= 0 || a > kAbilities) continue;
            int t = ab(a, 0);
            // These four timings are the ones treated as actions that can be chosen. The other
            // timings belong to passive abilities, answers and special summons.
            bool active = t == 0 || t == 1 || t == 4 || t == 8;
            // The effect numbers 201..296 have no effect body: no card uses one as an action.
            if (a >= 201 && a <= 296 && active)
                bad.push_back(n + ": ability " + std::to_string(a) + " is an action without an effect");
            if (t == 7 && !(k == 0 || k == 1))
                bad.push_back(n + ": special summon ability " + std::to_string(a) + " on a card that is not summoned");
        }
        // The ability menu never lists 1..9 and 15..19.
        if (k == 0 || k == 1 || k == 9)
            for (int col : {6, 7}) {
                int a = card(c, col);
                // Numbers 10 to 14 lie between the two bands and are accepted. Only columns 6 and
                // 7 are held to this rule, not the third ability column.
                if ((a >= 1 && a <= 9) || (a >= 15 && a <= 19))
                    bad.push_back(n + ": ability " + std::to_string(a) + " can never be chosen");
            }
        if (k == 2) {
            int e = card(c, 3);
            int st = card(c, 4);
            // Subtypes 14..19 mark no user; 0, 21 and 22 rely on the player card.
            bool playable = (st >= 1 && st <= 13) || st == 20 || ((st == 0 || st == 21 || st == 22) && card(c, 6) != 1);
            if (!playable) bad.push_back(n + ": no slot can play it");
            if (e == 0) bad.push_back(n + ": use card without an effect");
            else if (hasrow(e) && !(ab(e, 0) == 0 || ab(e, 0) == 1 || ab(e, 0) == 4 || ab(e, 0) == 8))
                bad.push_back(n + ": effect " + std::to_string(e) + " is not an action");
            // A magic sword's second ability has to have timing 3, 5 or 6. An empty column or a
            // missing row is passed over here, as the latter is already reported by the row test.
            if (card(c, 7) == 1 && card(c, 9) != 0 && hasrow(card(c, 9)) && ab(card(c, 9), 0) != 6 &&
                ab(card(c, 9), 0) != 3 && ab(card(c, 9), 0) != 5)
                bad.push_back(n + ": magic-sword ability is not passive");
        }
    }
    EXPECT_NONE(bad, "ability columns");
}

// The cards the rules name by number, with the kind the rules need.
// A player card that knocks itself out leaves the field and loses the battle:
// no player card holds such an ability or plays such a card.
TEST_F(Content, PlayerCardsNeverKnockThemselvesOut) {
    // Numbers of abilities that knock out their own user. A new ability that does so has to be
    // added here, or a player card could carry it unnoticed.
    const std::set<int> kouser = {76,  100, 124, 134, 154, 164, 165, 166, 167, 180, 181, 190, 407, 418,
                                  436, 444, 447, 464, 473, 482, 495, 532, 560, 564, 569, 574, 582};
    std::vector<std::string> bad;
    for (int c = 1; c <= kCards; ++c) {
        if (card(c, 0) == 9)
            for (int col : {6, 7})
                if (kouser.count(card(c, col)))
                    bad.push_back("player card " + std::to_string(c) + ": ability " + std::to_string(card(c, col)));
        // Use cards carry their effect in column 3. Those with column 6 at 1 are exempt, because
        // they can't be played through a player card and so can't knock it out.
        if (card(c, 0) == 2 && kouser.count(card(c, 3)) && card(c, 6) != 1)
            bad.push_back("use card " + std::to_string(c) + ": effect " + std::to_string(card(c, 3)) +
                          " can be played through a player card");
    }
    EXPECT_NONE(bad, "self knock-outs");
}

TEST_F(Content, NamedCardsHaveTheirKinds) {
    // The initializer_list refers to its numbers without owning them. They live as long as the
    // needs array because the braces initialise its members directly. Giving Need a constructor
    // that takes the list would end that lifetime early.
    struct Need {
        std::initializer_list<int> cards;
        std::set<int> kinds;
        const char* why;
    };
    const Need needs[] = {
        {{1, 2, 81, 162, 415, 244, 332, 163, 584}, {9}, "player card"},
        {{89, 161, 551}, {0, 1}, "becomes a unit on the field"},
        {{51, 52, 212, 53, 54, 213, 55, 56, 214}, {2}, "fire, ice or thunder spell"},
        {{61, 62, 216, 73, 136, 215, 389, 70, 132}, {2}, "use card"},
        {{236, 242}, {3}, "shield"},
        {{3, 5, 71, 200, 227, 350, 413, 414, 431, 497, 184, 223, 209, 210, 167}, {0, 1, 2, 3, 4, 9}, "card"},
    };
    // The row described only as "card" accepts every valid kind, so for those numbers the check
    // demands no more than that the card exists.
    std::vector<std::string> bad;
    for (const auto& need : needs)
        for (int c : need.cards)
            if (!isvalid(c) || !need.kinds.count(card(c, 0)))
                bad.push_back("card " + std::to_string(c) + ": kind " + std::to_string(card(c, 0)) + ", needs a " +
                              need.why);
    // A card of the wrong kind is already listed above. The kind is tested again because column 1
    // is an equipment slot only for kind 3; slot 2 is the one required here.
    for (int c : {236, 242})
        if (card(c, 0) == 3 && card(c, 1) != 2) bad.push_back("card " + std::to_string(c) + ": not armour");
    // These three also appear in the row that accepts any kind. Being counted as a summon needs
    // the stricter test for a unit.
    for (int c : {209, 210, 167})
        if (!isunit(c)) bad.push_back("card " + std::to_string(c) + ": the computer counts it as a summon");
    EXPECT_NONE(bad, "named cards");
}

TEST_F(Content, NamesTheRulesCompare) {
    struct Named {
        int card;
        const char* name;
    };
    // Names the captions and the spell memory of the game compare with.
    const Named byno[] = {{51, "ファイア"},  {52, "ファイラ"},   {212, "ファイガ"}, {53, "ブリザド"},
                          {54, "ブリザラ"},  {213, "ブリザガ"},  {55, "サンダー"},  {56, "サンダラ"},
                          {214, "サンダガ"}, {73, "エリクサー"}, {136, "デジョン"}, {216, "ケアルガ"},
                          {389, "フリーズ"}, {167, "風の旅人"}};
    std::vector<std::string> bad;
    // Compares the full name, so even a change of spelling that keeps the meaning would break the
    // match and is reported.
    for (const auto& n : byno)
        if (cardname(n.card) != n.name) bad.push_back("card " + std::to_string(n.card) + " is not " + n.name);
    // With a start position of 0, rfind matches only at the beginning of the name, which makes
    // this a prefix test: longer names of the same spell family pass.
    for (int c : {61, 62})
        if (cardname(c).rfind("ケアル", 0) != 0) bad.push_back("card " + std::to_string(c) + " is no ケアル spell");
    // Names some rules look for among the units in play or in a deck.
    for (const char* name : {"風の旅人", "レイラ", "ソーサラー", "飛竜草", "制御システム", "アイスコマンドー",
                             "ギガース", "ザルヴァ", "魔導アーマー", "オメガ", "ポコ", "テオ", "テア", "カエル",
                             "ドルガン", "オニオン", "セリナ", "ガルバート", "ボルグ"}) {
        bool found = false;
        // The search goes on past a card that has the right name but is no unit, and stops at the
        // first one that satisfies both conditions.
        for (int c = 1; c <= kCards && !found; ++c) found = cardname(c) == name && (isunit(c));
        if (!found) bad.push_back(std::string("no unit named ") + name);
    }
    EXPECT_NONE(bad, "names");
}

TEST_F(Content, DecksHoldAPlayerCardAndFiftyCards) {
    // This writes the opponents' decks into the shared Module1. No other test in the suite reads
    // them, so it doesn't matter when this test runs.
    data::setenemydeck(*m_);
    std::vector<std::string> bad;
    // The slot argument is a callable, so the same check can read a row of the opponents' table
    // and the plain starter array. In both, position 0 is the player card and 1 to 50 are the
    // deck.
    auto check = [&](const std::string& what, int pc, auto slot) {
        if (!isvalid(pc) || card(pc, 0) != 9) bad.push_back(what + ": player card " + std::to_string(pc));
        for (int k = 1; k <= 50; ++k) {
            int c = slot(k);
            // A second player card among the fifty is as wrong as an empty or unknown number,
            // although isvalid accepts it.
            if (!isvalid(c) || card(c, 0) == 9)
                bad.push_back(what + " slot " + std::to_string(k) + ": card " + std::to_string(c));
        }
    };
    for (int r = 0; r <= 8; ++r)
        check("roster row " + std::to_string(r), m_->enemydeck(r, 0), [&](int k) { return int(m_->enemydeck(r, k)); });
    check("starter deck", data::starterdeck[0], [&](int k) { return data::starterdeck[k]; });
    EXPECT_NONE(bad, "decks");
}

// Rows of the actions with a fixed meaning in fights.
TEST_F(Content, FixedActionRows) {
    std::vector<std::string> bad;
    // Records a failure and carries on, so one run lists all broken rows instead of stopping at
    // the first.
    auto need = [&](bool ok, int a, const char* what) {
        if (!ok) bad.push_back("ability " + std::to_string(a) + ": " + what);
    };
    for (int a : {1, 2, 3, 4, 8, 21}) need(hasrow(a), a, "no row");
    need(ab(1, 8) == 5 && ab(1, 9) == 2 && ab(1, 7) == 1, 1, "normal attack: single physical blow with counterattack");
    need(ab(1, 0) == 0 || ab(1, 0) == 4, 1, "normal attack: timing 0 or 4");
    // The normal attack has to strike the target that was picked, so the codes for random and
    // group targets are excluded one by one.
    for (int t : {109, 110, 37, 14, 6}) need(ab(1, 5) != t, 1, "normal attack: random or group target code");
    need(ab(2, 8) == 5, 2, "decoy blow: scope 5");
    // Scopes 1, 3, 4 and 5 are the ones that deal damage. Any of them will do for the counter,
    // whereas the normal attack and the decoy blow must have exactly 5.
    need(ab(3, 8) == 1 || ab(3, 8) == 3 || ab(3, 8) == 4 || ab(3, 8) == 5, 3, "unreachable counter: damage scope");
    need(ab(3, 0) == 0 || ab(3, 0) == 1 || ab(3, 0) == 4 || ab(3, 0) == 8, 3, "unreachable counter: usable timing");
    // Column 9 at 1 marks magic and scope 0 means no damage. Both must be ruled out, or an action
    // that was nullified would still have an effect.
    for (int a : {4, 8}) need(ab(a, 9) != 1 && ab(a, 8) == 0, a, "nullified action: no magic, no damage");
    // The stand-in makes the actor wait like an action, but it is no attack
    // ability: a spell charged for the attack would be declared over with it.
    need(ab(8, 0) == 0, 8, "stand-in of a declared action: timing 0");
    for (int a : {530, 531, 540, 555, 556}) need(hasrow(a), a, "no row");
    for (int a : {555, 556})
        need(ab(a, 8) == 1 || ab(a, 8) == 3 || ab(a, 8) == 4 || ab(a, 8) == 5, a, "random blow: damage scope");
    EXPECT_NONE(bad, "fixed actions");
}

// What the effects, conditions and command rules of single abilities need.
TEST_F(Content, AbilityRowsFitTheirRules) {
    std::vector<std::string> bad;
    // The messages below tell what the columns mean: 0 is the timing, 3 the response WT, 5 the
    // target code, 6 the sacrifice in the cost, 8 the scope, 9 is 1 for magic, and 10 is 1 or 3
    // when the computer may use the ability.
    auto need = [&](bool ok, int a, const std::string& what) {
        if (!ok) bad.push_back("ability " + std::to_string(a) + ": " + what);
    };
    auto damage = [&](int a) {
        int s = ab(a, 8);
        return s == 1 || s == 3 || s == 4 || s == 5;
    };
    // The same four timings that the column test treats as active. Abilities with any other timing
    // are not offered as actions.
    auto listed = [&](int a) {
        int t = ab(a, 0);
        return t == 0 || t == 1 || t == 4 || t == 8;
    };

    // Abilities with a power of their own deal it only with a damage scope.
    for (int a : {1,   60,  126, 127, 128, 171, 183, 192, 194, 195, 407, 417, 419, 436, 440, 469, 476, 478, 479, 491,
                  492, 500, 519, 526, 565, 570, 571, 575, 576, 904, 120, 487, 177, 484, 573, 564, 424, 429, 494, 545,
                  76,  464, 581, 190, 470, 443, 316, 435, 10,  11,  446, 12,  129, 578, 483, 13,  14,  485, 15,  186,
                  593, 16,  17,  18,  411, 594, 95,  524, 97,  143, 543, 589, 139, 401, 522, 412, 178, 457, 498, 34,
                  458, 20,  454, 472, 26,  182, 27,  28,  595, 101, 102, 103, 104, 55,  68,  111, 124, 425, 438, 587,
                  418, 43,  439, 513, 555, 90,  514, 556, 23,  25,  72,  567, 96,  134, 162})
        need(hasrow(a) && damage(a), a, "its power needs a damage scope");
    need(damage(126), 126, "reads the damage");
    need(ab(91, 5) == 90, 91, "needs a second target (code 90)");
    // A value above 0 means that a card is sacrificed. With a cost of 0 there would be no such
    // card for these two abilities to read.
    need(ab(470, 6) > 0, 470, "reads the card sacrificed for its cost");
    need(ab(430, 6) > 0, 430, "lists by the card sacrificed for its cost");
    for (int a : {33, 48, 49}) need(ab(a, 9) == 1, a, "exempt from reflection as magic");
    for (int a : {562, 585}) need(hasrow(a) && listed(a), a, "an action");
    need(ab(7, 5) == 25 || ab(7, 5) == 20, 7, "chooses a side");
    // Bodies that knock out or return their target with no guard: never a player card.
    const std::set<int> unitsonly = {1,  3,  4,  6,  11, 12, 14, 21,  22,  23,  24,  35,  37,  41, 42, 43,
                                     44, 45, 47, 48, 50, 51, 52, 53,  54,  55,  64,  65,  66,  67, 68, 69,
                                     70, 71, 72, 73, 74, 75, 76, 102, 103, 104, 105, 106, 111, 201};
    for (int a : {110, 151, 188, 471, 503, 510, 547, 552, 569, 574})
        need(unitsonly.count(ab(a, 5)) > 0, a, "its target code reaches a player card");
    // Special summons.
    for (int a : {372, 373, 379, 381, 383, 643, 648, 652, 689, 699, 700, 701, 704, 727, 732})
        need(ab(a, 0) == 7, a, "special summon: timing 7");
    // Answers of face-down units.
    for (int a : {64, 66, 73, 74, 75})
        need(hasrow(a) && ab(a, 3) > 0 && !listed(a), a, "answer: response WT, not an action");
    // The card picker waits for a choice the computer never makes.
    for (int a : {7,   22,  29,  30,  61,  62,  99,  107, 115, 123, 125, 131, 148, 168, 173, 175,
                  176, 181, 191, 196, 197, 198, 234, 404, 413, 426, 428, 430, 431, 442, 451, 473,
                  493, 499, 501, 502, 515, 516, 521, 527, 536, 546, 548, 549, 566, 588, 591, 902})
        need(hasrow(a) && ab(a, 10) != 1 && ab(a, 10) != 3, a, "opens the card picker: the computer must not use it");
    // 5 and 6 are never on the ability menu, so the computer must not plan them.
    for (int a : {5, 6}) need(!(listed(a) && (ab(a, 10) == 1 || ab(a, 10) == 3)), a, "planned but never on the menu");
    // Passive abilities: never listed as an action.
    for (int a :
         {201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 212, 217, 218, 219, 220, 221, 222, 223, 224, 228,
          229, 236, 238, 239, 243, 250, 251, 252, 253, 254, 255, 256, 257, 258, 259, 260, 261, 262, 263, 264, 265,
          266, 267, 268, 269, 274, 275, 277, 290, 291, 292, 294, 298, 299, 300, 310, 311, 312, 313, 314, 315, 317,
          318, 319, 320, 321, 325, 326, 330, 333, 338, 339, 340, 341, 342, 346, 347, 349, 350, 351, 353, 360, 361,
          362, 363, 371, 375, 389, 391, 393, 394, 398, 399, 601, 602, 603, 604, 605, 606, 608, 609, 610, 611, 612,
          613, 614, 646, 647, 650, 651, 653, 696, 698, 725, 729, 730, 731, 733, 734, 735, 736, 737, 738, 739})
        need(hasrow(a) && !listed(a), a, "a passive ability listed as an action");
    EXPECT_NONE(bad, "ability rows");
}

// The special cards of the end of a battle can be earned: enough cards of
// each counted range can be owned (won by the lottery, owned from a new game,
// or granted by an earlier rule), and the lottery ranges yield cards of every
// rarity it draws.
TEST_F(Content, SpecialCardsCanBeEarned) {
    // Positions 0 to 50 of the starter deck are 51 numbers, the player card and fifty cards. The
    // set keeps repeated cards once, because the rules below count different cards.
    std::set<int> owned(data::starterdeck, data::starterdeck + 51);
    owned.insert(2);
    // The lottery draws rarities 0 to 4. Cards of rarity 5 can therefore enter the set only
    // through the starter deck, the line above or a rule below.
    for (int c = 1; c <= kCards; ++c)
        if (card(c, 33) <= 4) owned.insert(c);
    struct Rule {
        int lo, hi, threshold, special;
    };
    // The order matters, since each granted card can count for later rules. Cards 161, 81, 162 and
    // 163 are granted before the rule for 242, which needs 313 of the cards 1 to 331 and so
    // tolerates at most 18 missing ones.
    const Rule rules[] = {{1, 80, 40, 414},    {497, 583, 50, 497}, {82, 160, 76, 161}, {82, 160, 40, 81},
                          {165, 241, 35, 162}, {165, 241, 50, 163}, {1, 331, 313, 242}, {245, 331, 50, 244},
                          {333, 411, 55, 332}, {416, 495, 55, 415}};
    std::vector<std::string> bad;
    for (const auto& r : rules) {
        int v = 0;
        for (int c = r.lo; c <= r.hi; ++c) v += owned.count(c) ? 1 : 0;
        if (v < r.threshold)
            bad.push_back("card " + std::to_string(r.special) + ": only " + std::to_string(v) + " of " +
                          std::to_string(r.lo) + ".." + std::to_string(r.hi) + " can be owned");
        // The special card is added even when its rule has failed, so one shortfall doesn't make
        // the rules after it fail as well.
        owned.insert(r.special);
    }
    // Each range is tested on its own although the first contains the others. A rarity present
    // somewhere in the full range may still be absent from a smaller one, and a draw of that
    // rarity there would find no card.
    for (auto [lo, hi] : {std::pair{1, 584}, std::pair{244, 331}, std::pair{496, 583}, std::pair{414, 495}})
        for (int rarity = 0; rarity <= 4; ++rarity) {
            int m = 0;
            for (int c = lo; c <= hi; ++c) m += card(c, 33) == rarity ? 1 : 0;
            if (m == 0)
                bad.push_back("range " + std::to_string(lo) + ".." + std::to_string(hi) + ": no card of rarity " +
                              std::to_string(rarity));
        }
    EXPECT_NONE(bad, "special cards and lottery");
}

// A card whose abilities decide whether it attacks, blocks or uses abilities,
// let it fall by itself or cost its player when it falls, says in its text
// what the game then makes it do, and never the opposite: a player learns
// the unit from its card.  A unit that is made to wait at the start of its
// attack phase (328) does not attack, whatever forces it to.
TEST_F(Content, CardTextsTellTheRulesOfTheirAbilities) {
    struct Family {
        const char* rule;
        std::set<int> abilities;         // the card carries one of these
        std::set<int> unless;            // and none of these
        std::vector<std::string> says;   // its text holds one of these
        std::vector<std::string> never;  // and none of these
    };
    const Family families[] = {
        {"attacks whenever it can, cannot be withdrawn",
         {263, 334},
         {328},
         {"必ずアタック"},
         {"アタックできない", "アタックもブロックもできない", "参加できない", "前に出られない"}},
        {"never attacks",
         {269, 610, 693, 328},
         {},
         {"アタックできない", "アタックもブロックもできない"},
         {"必ずアタック", "最前線で戦う", "襲いかかる"}},
        {"never blocks",
         {269, 610, 345, 684, 328},
         {},
         {"ブロックできない", "アタックもブロックもできない"},
         {"盾となって", "受け止める"}},
        {"attacks and blocks only alone or beside demons", {374, 380}, {}, {"アタックもブロックもできない"}, {}},
        {"uses no ability", {263}, {}, {"アビリティを使えない"}, {}},
        {"falls or vanishes by itself at a turn start",
         {180, 317, 318, 319, 320, 330, 346, 610},
         {},
         {"倒れる", "生きられない", "消える"},
         {}},
        {"costs its own player when it falls", {622, 719}, {}, {"倒れると自分のプレイヤーに"}, {}},
    };
    auto holds = [](const std::string& text, const std::vector<std::string>& words) {
        return std::any_of(words.begin(), words.end(),
                           [&](const std::string& w) { return text.find(w) != std::string::npos; });
    };
    std::vector<std::string> bad;
    for (int c = 1; c <= kCards; ++c) {
        const auto abilities = carried(c);
        auto carries = [&](const std::set<int>& set) {
            return std::any_of(abilities.begin(), abilities.end(), [&](int a) { return set.count(a) > 0; });
        };
        const std::string& text = m_->cardtext(c, 1);
        for (const auto& f : families) {
            if (!carries(f.abilities) || carries(f.unless)) continue;
            if (!holds(text, f.says) || holds(text, f.never))
                bad.push_back("card " + std::to_string(c) + " " + cardname(c) + " (" + f.rule + "): " + text);
        }
    }
    EXPECT_NONE(bad, "card texts");
}

}  // namespace
