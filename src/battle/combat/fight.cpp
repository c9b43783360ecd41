#include "battle/combat/fight.h"

#include <cstdint>
#include <cstring>
#include <utility>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "battle/combat/strike.h"
#include "battle/rules/abilities.h"
#include "battle/rules/ask.h"
#include "battle/rules/codes.h"
#include "battle/rules/msgqueue.h"
#include "battle/rules/piles.h"
#include "battle/rules/queries.h"
#include "battle/view/cutin.h"
#include "battle/view/inputlock.h"
#include "battle/view/message.h"

namespace battle {

namespace {

[[gnu::always_inline]] inline bool ranged(const Battle& b, AbilityMemo& m, int slot) {
    return m.has(slot, ab::ranged) || b.effect(slot, eflongrange) > 0;
}

constexpr AbilityMask initiativemask{ab::firststrike, ab::swiftness, ab::slowpoke};

// The initiative of side s: 1, 2 for the quick, lower for the slow.
int initiative(Battle& b, AbilityMemo& m, int s) {
    const int slot = b.actslot(s);
    int v = 1;
    // Most units hold none of the three.
    const bool may = m.mayhave<initiativemask>(slot);
    if (b.actability(s) == ab::firstwin || (may && m.has(slot, ab::firststrike))) v = 2;
    if (may && m.has(slot, ab::swiftness) && ask::roll(b, 50)) v = 2;
    if (may && m.has(slot, ab::slowpoke)) v -= 1;
    if (b.effect(slot, efslow) > 0) v -= 1;
    if (b.effect(slot, efhaste) > 0) v += 1;
    return v;
}

// The words of a unit that decide the quick MAX HP check of a knock-out (as
// rules/stats.h reads them), in two blocks of sixteen bytes: its held cards
// (columns 9..16); then columns 15..18 (the last held card and the modes), the
// slot's three MAX HP modifiers and its card.  The modifiers of slot 11 end
// their table: its second block reads them with the cell before, where its
// card goes.
static_assert(sizeof(I16) == 2 && uspecial - uweapon == 4 && umodeof(uspecial) - uweapon == 9);
static_assert(plusnext == plusturn + 1 && pluslasting == plusturn + 2);
static_assert(alignof(AbilityCache::Standing) >= 16 && sizeof(AbilityCache::Standing) == 32);
constexpr int lastheld = umodeof(uspecial) - 3;  // the first column of the second block

#ifdef __SSE2__
struct Words {
    __m128i held, rest;
};

template <bool Last>
[[gnu::always_inline]] inline Words wordsof(const I16* row, const I16* plus) {
    const __m128i held = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + uweapon));
    __m128i rest = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(row + lastheld));
    const double* modifiers = reinterpret_cast<const double*>(Last ? plus + plusturn - 1 : plus + plusturn);
    rest = _mm_castpd_si128(_mm_loadh_pd(_mm_castsi128_pd(rest), modifiers));
    rest = _mm_insert_epi16(rest, row[ucard].get(), Last ? 4 : 7);
    return {held, rest};
}

[[gnu::always_inline]] inline bool samewords(const Words& w, const AbilityCache::Standing& kept) {
    const __m128i* k = reinterpret_cast<const __m128i*>(kept.words);
    const __m128i same =
        _mm_and_si128(_mm_cmpeq_epi8(w.held, _mm_load_si128(k)), _mm_cmpeq_epi8(w.rest, _mm_load_si128(k + 1)));
    return _mm_movemask_epi8(same) == 0xFFFF;
}

void keep(AbilityCache::Standing& kept, const Words& w) {
    __m128i* k = reinterpret_cast<__m128i*>(kept.words);
    _mm_store_si128(k, w.held);
    _mm_store_si128(k + 1, w.rest);
}
#else
struct Words {
    std::uint64_t w[4];
};

template <bool Last>
inline Words wordsof(const I16* row, const I16* plus) {
    Words w;
    char* bytes = reinterpret_cast<char*>(w.w);
    std::memcpy(bytes, row + uweapon, 16);
    std::memcpy(bytes + 16, row + lastheld, 8);
    std::memcpy(bytes + (Last ? 26 : 24), plus + plusturn, 6);
    std::memcpy(bytes + (Last ? 24 : 30), row + ucard, 2);
    return w;
}

inline bool samewords(const Words& w, const AbilityCache::Standing& kept) {
    return ((w.w[0] ^ kept.words[0]) | (w.w[1] ^ kept.words[1]) | (w.w[2] ^ kept.words[2]) |
            (w.w[3] ^ kept.words[3])) == 0;
}

void keep(AbilityCache::Standing& kept, const Words& w) { std::memcpy(kept.words, w.w, 32); }
#endif

// Rows 0..11 lie inside the tables: each read in place.
static_assert(decltype(Battle::unit)::upper0 >= 11 && decltype(Battle::hpplus)::upper0 >= 11);
constexpr int width = decltype(Battle::unit)::upper1 + 1;
constexpr int pluswidth = decltype(Battle::hpplus)::upper1 + 1;

// The knock-out check of the unit in slot s (0..11, its card above 0) asked
// in full: its HP and its MAX HP, and the lines of a unit knocked out.
[[gnu::noinline]] void knockout(Battle& b, int s) {
    const I16* row = &b.unit(0, 0) + s * width;
    const I16* plus = &b.hpplus(0, 0) + s * pluswidth;
    const bool nohp = row[uhp] <= 0;
    const bool nomax = nomaxhp(b, s);
    if (!nohp && !nomax) {
        // Standing by its terms alone (the check marks the modifiers it found
        // so): kept for the next fights.
        if (AbilityCache* cache = b.abilities) {
            std::uint32_t low = 0;
            std::uint16_t high = 0;
            std::memcpy(&low, plus + plusturn, 4);
            std::memcpy(&high, plus + pluslasting, 2);
            if (cache->find(b, s).hp.abovezero == (low | std::uint64_t(high) << 32))
                keep(cache->standing[s], s == 11 ? wordsof<true>(row, plus) : wordsof<false>(row, plus));
        }
        return;
    }
    b.unit(s, uhp) = 0;
    const std::string& name = ask::cardname(b, s);
    queueline(b, soundtext<2>);
    queueline(b, Lasting{name}, "は戦闘不能！");
    switch (static_cast<int>(b.unit(s, uowner))) {
        case pileremoved: queueline(b, Lasting{name}, "は消滅してしまった！"); break;
        case pilehandheld:
        case pilehandheld + 1: queueline(b, Lasting{name}, "は装備アイテムごと手札に戻った！"); break;
        case pilegrave:
        case pilegrave + 1:
            if (b.effect(s, efreraise) > 0) queueline(b, "しかしリレイズで復活！");
            break;
        default: break;
    }
}

// The knock-out checks of slots S..., lowest first, with the decision's cache
// in place.
template <int... S>
void knockouts(Battle& b, AbilityCache& cache, std::integer_sequence<int, S...>) {
    const I16* rows = &b.unit(0, 0);
    const I16* pluses = &b.hpplus(0, 0);
    // The last unit checked was found standing as before: ng is 0 from its
    // check, written once before anything else asks.
    bool standing = false;
    auto check = [&](auto slot) {
        constexpr int s = decltype(slot)::value;
        const I16* row = rows + s * width;
        if (row[ucard] <= 0) return;
        const I16* plus = pluses + s * pluswidth;
        // Found standing by its terms alone before, with the same words: the
        // check would answer the same and leave ng as it does.
        if (row[uhp] > 0 && samewords(wordsof<s == 11>(row, plus), cache.standing[s])) [[likely]] {
            standing = true;
            return;
        }
        if (standing) b.ng = 0;
        standing = false;
        b.j = s;
        knockout(b, s);
    };
    (check(std::integral_constant<int, S>()), ...);
    if (standing) b.ng = 0;
}

void knockouts(Battle& b) {
    // The loop counts on j (nothing asked inside reads or writes it; a unit
    // found standing as before asks nothing).
    if (AbilityCache* cache = b.abilities) {
        knockouts(b, *cache, std::make_integer_sequence<int, 12>());
    } else {
        const I16* rows = &b.unit(0, 0);
        for (int s = 0; s <= 11; ++s) {
            b.j = s;
            if (rows[s * width + ucard] > 0) knockout(b, s);
        }
    }
    b.j = 12;
}

// The four empty lines of the message box at the start of a fight.
const std::string nomessage;

// The fight itself (resolvebattle).
void fight(Battle& b) {
    const int a = b.actplayer;
    const int d = 1 - a;

    lockinput(b);
    // The action's row of the ability table, for its cut-in and its counter
    // (nothing between changes the action).
    const int ability = b.actability(a);
    const I16* action = &b.abilitydata(ability, 0);
    if (action[abcutin] == 1 && b.nodraw != 1 && b.g->config(cfgnocutin) != 1) showcutin(b);

    hidepaneltabs(b);
    clearmsglines(b);
    b.i = 100;
    showfightmessages(b);
    showmessage4(b, nomessage, nomessage, nomessage, nomessage);

    b.slotstate(b.actslot(a), ssaway) = 0;

    const int t = b.actslot(d);
    // The two fighters' abilities for the counter, the initiative and the
    // strikes (nothing before the strikes changes a card or held card; a
    // strike forgets the memo where it changes one).
    AbilityMemo m(b);
    const bool counters = action[abcounter] == 1;
    b.actability(d) = counters && !isplayerslot(t) && b.fieldeffect(a, feturtleshell) <= 0 ? 1 : 0;
    if (b.actability(d) == ab::attack && ranged(b, m, b.actslot(a)) && !ranged(b, m, t))
        b.actability(d) = ab::unreachedcounter;

    int init[2];
    for (int s = 0; s <= 1; ++s) {
        b.i = s;  // the loop's counter (nothing inside reads it)
        init[s] = initiative(b, m, s);
    }
    b.i = 2;

    int first = -1;
    if (b.actability(a) != 0 && b.actability(d) != 0 && init[a] != init[d]) first = init[a] > init[d] ? a : d;

    if (first < 0) {
        if (b.actability(a) != 0) resolvestrike(b, a, m);
        if (b.actability(d) != 0) resolvestrike(b, d, m);
    } else {
        const int second = 1 - first;
        queueline(b, Lasting{ask::cardname(b, b.actslot(first))}, "の先攻！");
        if (b.actability(first) != 0) resolvestrike(b, first, m);
        if (b.actability(second) != 0) {
            int ok = 0;
            canuse(b, b.actslot(second), b.actability(second), ok);
            if (ok == 1) resolvestrike(b, second, m);
        }
    }

    knockouts(b);

    const int actor = b.actslot(a);
    const int timing = ask::timing(b, b.actability(a));
    if (timing == timingaction || timing == timingattack) b.unit(actor, uwait) = 1;

    // Any queued entry: the cells read as words, the last word ending with
    // the last cell (it may read cells again; every bit of a cell is in one
    // of them).
    static_assert(sizeof(I16) == 2);
    constexpr std::size_t bytes = decltype(b.pendingslot)::size * sizeof(I16);
    static_assert(bytes >= 8);
    const char* cells = reinterpret_cast<const char*>(b.pendingslot.data());
    auto word = [&](std::size_t at) {
        std::uint64_t w;
        std::memcpy(&w, cells + at, 8);
        return w;
    };
    const bool pending = [&]<std::size_t... K>(std::index_sequence<K...>) {
        return ((word(K * 8) | ...) | word(bytes - 8)) != 0;
    }
    (std::make_index_sequence<bytes / 8>());
    if (!pending && ask::magic(b, b.actability(a))) {
        if (m.has(actor, ab::doublecast) || m.has(actor, ab::magicmastery)) {
            b.unit(actor, uwait) = 0;
            queueline(b, Lasting{ask::cardname(b, actor)}, "はアクティブ状態に戻った！");
        }
        if (m.has(actor, ab::magicmastery)) {
            b.wt(a) += 20;
            drawcard(b, a);
            queueline(b, "更にＷＴが２０回復！　カードを１枚ドロー！！");
        }
    }

    if (b.nodraw != 1) b.mode = modeplay;
}

}  // namespace

void resolvebattle(Battle& b) {
    // A look-ahead fight (nothing drawn, nothing waited for) asks the same
    // units' abilities over and over while the tables stay as they are; the
    // cache of a decision serves its fights.  (The scope is made only where
    // it is needed: a cache is large to set up.)
    if (b.nodraw == 1 && !b.abilities) {
        AbilityScope abilities(b);
        fight(b);
    } else {
        fight(b);
    }
}

}  // namespace battle
