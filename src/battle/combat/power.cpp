#include "battle/combat/power.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

#include "battle/rules/abilities.h"
#include "battle/rules/abilityfacts.h"
#include "battle/rules/ask.h"
#include "battle/rules/codes.h"
#include "battle/rules/msgqueue.h"
#include "runtime/intdiv.h"

namespace battle {

namespace {

using ask::has;

// A unit's abilities, gathered at the first question about them and kept
// for a run of questions while the unit's columns stay as they are.
class Gathered {
public:
    // From the memo's set of the slot where it holds one.
    Gathered(const Battle& b, int slot, AbilityMemo* memo) : b_(b), slot_(slot), memo_(memo) {}
    // From a set of the slot the memo holds already (looked up).
    Gathered(const Battle& b, int slot, AbilityMemo* memo, const AbilityCache::Set& kept)
        : b_(b), slot_(slot), memo_(memo), looked_(true), set_(&kept) {}
    const UnitAbilities& get() const {
        if (!list_) {
            if (!looked_) look();
            if (!list_) list_.emplace(*set_);
        }
        return *list_;
    }
    [[gnu::always_inline]] bool has(int ability) const {
        if (!looked_) [[unlikely]]
            look();
        // A set that answers every question, else the list gathered.
        if (set_) [[likely]]
            return set_->has(ability);
        return list_->has(ability);
    }
    // The set that answers every question about the unit, or null.
    const AbilityCache::Set* set() const {
        if (!looked_) look();
        return set_;
    }
    // False when the unit holds none of the mask's abilities.
    template <const AbilityMask& M>
    bool mayhave() const {
        if (!looked_) look();
        return set_ ? set_->hasany<M>() : list_->mayhave<M>();
    }

private:
    // Out of line, so that a question about abilities already gathered stays
    // a few instructions where it is asked.
    [[gnu::noinline]] void look() const {
        looked_ = true;
        if (memo_)
            if (const AbilityCache::Set* set = memo_->setof(slot_)) {
                set_ = set;
                return;
            }
        list_.emplace(b_, slot_);
        if (const AbilityCache::Set* set = list_->set(); set && set->exact) set_ = set;
    }
    const Battle& b_;
    int slot_;
    AbilityMemo* memo_;
    mutable bool looked_ = false;
    mutable const AbilityCache::Set* set_ = nullptr;  // answers every question
    mutable std::optional<UnitAbilities> list_;
};

// The abilities of a unit whose set the strike's memo holds already (a set
// that answers every question): each question a bit test of the set.
class Kept {
public:
    explicit Kept(const AbilityCache::Set& set) : set_(set) {}
    UnitAbilities get() const { return UnitAbilities(set_); }
    bool has(int ability) const { return set_.has(ability); }
    const AbilityCache::Set* set() const { return &set_; }
    template <const AbilityMask& M>
    bool mayhave() const {
        return set_.hasany<M>();
    }

private:
    const AbilityCache::Set& set_;
};

// Whether the set holds each of the N abilities First .. First + N - 1: bit
// k for ability First + k.
template <int First, int N>
std::uint32_t abilityrun(const AbilityCache::Set& set) {
    static_assert(First >= 0 && N >= 1 && N <= 32 && First + N <= 1000);
    constexpr int word = First >> 6, shift = First & 63;
    std::uint64_t v = set.bits[word] >> shift;
    if constexpr (shift + N > 64) v |= set.bits[word + 1] << (64 - shift);
    return static_cast<std::uint32_t>(v & ((std::uint64_t(1) << N) - 1));
}

// The type query with the unit's abilities gathered; it clears ng as every
// type query does.
template <class A>
bool typed(Battle& b, int slot, const A& abilities, int t) {
    return ask::type(b, slot, t, abilities.get());
}

// The target's code for an element of the blow.
int resistof(Battle& b, int t, int e, const Gathered& ta) {
    int c = 0;
    unitresist(b, t, e, c, ta.get());
    return c;
}
int resistof(Battle& b, int t, int e, const Kept& ta) { return unitresist(b, t, e, *ta.set()); }

struct Base {
    long long power = 0;
    int element = 0;
};

// 10, 20 or 30 for the three cards of one of the three picks of ab::triplemagic,
// 0 for any other card.
int pickvalue(int card, int c10, int c20, int c30) {
    if (card == c10) return 10;
    if (card == c20) return 20;
    if (card == c30) return 30;
    return 0;
}

// The user's AT, asked with its abilities as ua gathers them (at the first
// question about them).
long long userat(Battle& b, int u, const Gathered& ua) {
    int v = 0;
    getat(b, u, v, ua.get());
    return v;
}
long long userat(Battle& b, int u, const Kept& ua) { return getat(b, u, *ua.set()); }

// The base power of an ability from its facts (rules/abilityfacts.cpp): the
// user's AT plus a bonus, or a fixed number.
template <class UA>
[[gnu::always_inline]] inline Base factbase(Battle& b, int ability, int u, const UA& ua) {
    const PowerFact& f = abilityfacts(ability).power;
    switch (f.base) {
        case PowerBase::at: return {userat(b, u, ua) + f.power, f.element};
        case PowerBase::fixed: return {f.power, f.element};
        case PowerBase::none: break;
    }
    return {0, 0};
}

// The abilities whose base power is worked out below rather than by their
// facts.
constexpr int ownbases[] = {ab::galeformation, ab::allout,        ab::darkmirror,  ab::selfdestruct, ab::lifeflame,
                            ab::timestrike,    ab::instantstrike, ab::throwweapon, ab::triplemagic,  ab::partingblast,
                            ab::bondstrike,    ab::herb,          ab::salve,       ab::tonic,        ab::remedy};
constexpr AbilityMask ownbasemask{ownbases};
static_assert([] {
    for (const int a : ownbases)
        if (a < 0 || a > 999) return false;
    return true;
}());

// The base power of an ability of ownbases; any other from its facts.
template <class UA>
[[gnu::noinline]] Base ownbase(Battle& b, int ability, int u, int t, const UA& ua) {
    auto at = [&] { return userat(b, u, ua); };
    switch (ability) {
        case ab::galeformation: {
            const long long a = at();
            return {a + 5LL * ask::scan(b, scancounttype, u, typewind), elwind};
        }
        case ab::allout: return {at() + 5LL * b.gameflag(gfattackcards), 0};
        case ab::darkmirror: return {ask::at(b, t) - 5LL, eldark};
        case ab::selfdestruct:
        case ab::lifeflame: return {b.unit(u, uhp), 0};
        case ab::timestrike: return {b.turncount * 2LL, 0};
        case ab::instantstrike: {
            const int turns = b.unit(u, uturns);
            if (turns <= 1) return {1000, 0};
            if (turns <= 3) return {100, 0};
            if (turns <= 5) return {10, 0};
            return {1, 0};
        }
        case ab::throwweapon: {
            const long long p = b.carddata(b.gameflag(gfsacrificedcard), ccost) - 20LL;
            return {p < 0 ? 0 : p, 0};
        }
        case ab::triplemagic: {
            const int f = pickvalue(b.gameflag(gfchosen1), 51, 52, 212);
            const int k = pickvalue(b.gameflag(gfchosen2), 53, 54, 213);
            const int h = pickvalue(b.gameflag(gfchosen3), 55, 56, 214);
            return {rt::halve(f + k + h), 0};
        }
        case ab::partingblast: {
            if (isplayerslot(t)) return {0, elfire};
            const int code = ask::resist(b, t, elfire);
            return {code == resistnormal || code == resistweak ? 100 : 0, elfire};
        }
        case ab::bondstrike:
            if (ask::scan(b, scancountname, u, scanreira) > 0) return {30, 0};
            return {20, elthunder};
        case ab::herb: return {has(b, u, ab::medicinemaster) ? -15 : -10, elrecovery};
        case ab::salve: return {has(b, u, ab::medicinemaster) ? -30 : -20, elrecovery};
        case ab::tonic: return {has(b, u, ab::medicinemaster) ? -45 : -30, elrecovery};
        case ab::remedy: return {has(b, u, ab::medicinemaster) ? -75 : -50, elrecovery};
        default: break;
    }
    return factbase(b, ability, u, ua);
}

// The base power of an ability: by its facts where it has no rule of its
// own, without the frame of those rules.
template <class UA>
[[gnu::always_inline]] inline Base basepower(Battle& b, int ability, int u, int t, const UA& ua) {
    // An ability number (0..999) tested once for the mask and the facts.
    if (ability >= 0 && ability <= 999) [[likely]] {
        if ((ownbasemask.w[ability >> 6] >> (ability & 63) & 1) != 0) [[unlikely]]
            return ownbase(b, ability, u, t, ua);
        return factbase(b, ability, u, ua);
    }
    return factbase(b, ability, u, ua);
}

// The ability that makes a unit's blows of an element attack with it, and the
// one that makes a unit unharmed by the blows of the units of a type.
constexpr int elementattack(int element) { return ab::familymember(ab::fireattack, elfire, element); }
static_assert(elementattack(eldark) == ab::darkattack);
constexpr int typerepel(int type) { return ab::familymember(ab::firerepel, typefire, type); }
static_assert(typerepel(typedark) == ab::darkrepel);
constexpr AbilityMask repelmask = [] {
    AbilityMask m{};
    for (int t = typefire; t <= typedark; ++t) m.add(typerepel(t));
    return m;
}();

// The ability of the acting unit that raises magic of each element by half.
int boostof(int element) {
    switch (element) {
        case elfire: return ab::firemagicboost;
        case elice: return ab::icemagicboost;
        case elthunder: return ab::thundermagicboost;
        case elholy: return ab::holymagicboost;
        case elrecovery: return ab::healboost;
        default: return 0;
    }
}

// The fight-phase bonuses of a single physical blow, each with its line.
constexpr AbilityMask bonusmask{ab::packpower, ab::chargestance, ab::interceptstance, ab::headlong};

template <class UA>
[[gnu::noinline]] void heldbonuses(Battle& b, int side, const UA& ua, long long& p) {
    const bool attacking = side == b.actplayer;
    if (ua.has(ab::packpower) && attacking) {
        p += 5LL * b.gameflag(gfattackers);
        queueline(b, "アタックユニットの数だけ攻撃力アップ！");
    }
    if (ua.has(ab::chargestance) && attacking) {
        p += 10;
        queueline(b, "アタックフェイズで攻撃力アップ！");
    }
    if (ua.has(ab::interceptstance) && !attacking) {
        p += 10;
        queueline(b, "ブロックフェイズで攻撃力アップ！");
    }
    if (ua.has(ab::headlong)) {
        if (attacking) {
            p += 10;
            queueline(b, "アタックして攻撃力アップ！");
        } else {
            p -= 10;
            queueline(b, "ブロックして攻撃力ダウン！");
        }
    }
}
// Asked in place: a unit without any of them passes by with two tests.
template <class UA>
[[gnu::always_inline]] inline void fightbonuses(Battle& b, int side, const UA& ua, long long& p) {
    if (b.savedmode != modefight && b.savedmode != modedirect) return;
    if (ua.template mayhave<bonusmask>()) heldbonuses(b, side, ua, p);
}

// The abilities that give a unit's blows an element.
constexpr AbilityMask elementattackmask = [] {
    AbilityMask m{ab::firewing};
    for (int e = elfire; e <= eldark; ++e) m.add(elementattack(e));
    return m;
}();

// The attack elements of the acting unit against the target's resistances,
// after the unit's charge is read (u is a field slot).  j holds the power
// meanwhile; element is the loop variable and ends at 0.
template <class UA, class TA>
[[gnu::always_inline]] inline void attackelements(Battle& b, int u, int t, const UA& ua, const TA& ta, long long& p) {
    b.j = cappower(p);
    int m = 0, n = 0, weak = 0, half = 0;
    // The unit's row of status effects, looked up once (the elements' columns
    // lie inside it): u is a field slot 0..11, as the read of its charge
    // before found (a table of the same rows).  Its abilities asked only
    // where it may hold one.  Bit e of attacks: the blow attacks with element
    // e.
    static_assert(efattackelement(eldark) <= decltype(b.effect)::upper1 &&
                  decltype(b.effect)::upper0 == decltype(b.actstatus)::upper0);
    const I16* effects = b.effect.data() + u * (decltype(b.effect)::upper1 + 1);
    std::uint32_t attacks = 0;
    {
        // The nine cells read as words: with none set (all 0) no cell is
        // tested one by one.
        static_assert(sizeof(I16) == 2 && efattackelement(eldark) - efattackelement(elfire) == 8);
        std::uint64_t w0 = 0, w1 = 0;
        std::uint16_t w2 = 0;
        std::memcpy(&w0, effects + efattackelement(elfire), 8);
        std::memcpy(&w1, effects + efattackelement(elfire) + 4, 8);
        std::memcpy(&w2, effects + efattackelement(eldark), 2);
        if ((w0 | w1 | w2) != 0)
            for (int e = elfire; e <= eldark; ++e) attacks |= std::uint32_t(effects[efattackelement(e)] > 0) << e;
    }
    if (ua.template mayhave<elementattackmask>()) {
        if (const AbilityCache::Set* set = ua.set()) {
            attacks |= abilityrun<elementattack(elfire), eldark - elfire + 1>(*set) << elfire;
        } else {
            for (int e = elfire; e <= eldark; ++e)
                if (ua.has(elementattack(e))) attacks |= std::uint32_t(1) << e;
        }
        if (ua.has(ab::firewing)) attacks |= std::uint32_t(1) << elfire;
    }
    // The element loop's counter ends at 0 (below); nothing inside reads it.
    for (; attacks != 0; attacks &= attacks - 1) {
        const int e = std::countr_zero(attacks);
        const int c = resistof(b, t, e, ta);
        if (c != resistnormal) ++m;
        if (c == resistnull) ++n;
        if (c == resistweak) ++weak;
        if (c == resisthalf) ++half;
    }
    if (n >= 2 && n == m) {
        p = -static_cast<long long>(b.j);
    } else if (m > 0) {
        const long long w = 4LL * weak + half;
        p = rt::floordiv(w * b.j, 2LL * m);
        b.hitflag = 1;
    }
    b.element = 0;
}

// Target types and the acting unit's abilities that double a blow, in the
// order they are tested.
constexpr int slayers[][2] = {
    {typeinsect, ab::insectslayer}, {typemachine, ab::machineslayer}, {typeaquatic, ab::aquaticslayer},
    {typebeast, ab::beastslayer},   {typeflying, ab::wyvernslayer},   {typeearth, ab::earthslayer},
    {typefire, ab::firedarkbane},   {typewater, ab::waterbane},       {typewind, ab::windbane},
    {typelight, ab::lightbane},     {typedark, ab::firedarkbane}};

constexpr AbilityMask slayermask = [] {
    AbilityMask m{};
    for (const auto& s : slayers) m.add(s[1]);
    return m;
}();

// Acting unit's types and the target's abilities that make a blow harmless.
constexpr AbilityMask immunemask{ab::magicalward,    ab::fireprotection,  ab::waterprotection,
                                 ab::windprotection, ab::earthprotection, ab::lightprotection,
                                 ab::darkprotection, ab::darkslayer,      ab::undeadward};

// tas answers the target's questions: has(a), mayhave<M>().
template <class UA, class Asks>
[[gnu::noinline]] bool immunetypes(Battle& b, int u, const UA& ua, const Asks& tas) {
    bool zero = false;
    if (tas.has(ab::magicalward) && typed(b, u, ua, typemagical)) zero = true;
    if (tas.has(ab::fireprotection) && typed(b, u, ua, typefire)) zero = true;
    if (tas.has(ab::waterprotection) && typed(b, u, ua, typewater)) zero = true;
    if (tas.has(ab::windprotection) && typed(b, u, ua, typewind)) zero = true;
    if (tas.has(ab::earthprotection) && typed(b, u, ua, typeearth)) zero = true;
    if (tas.has(ab::lightprotection) && typed(b, u, ua, typelight)) zero = true;
    if ((tas.has(ab::darkprotection) || tas.has(ab::darkslayer)) && typed(b, u, ua, typedark)) zero = true;
    if (tas.has(ab::undeadward) && typed(b, u, ua, typeundead)) zero = true;
    return zero;
}
// Asked in place: a target without any of the abilities passes by with one
// test.
template <class UA, class Asks>
[[gnu::always_inline]] inline bool immune(Battle& b, int u, const UA& ua, const Asks& tas) {
    return tas.template mayhave<immunemask>() && immunetypes(b, u, ua, tas);
}

// Bit k for each type typefire + k whose repel the target holds.
static_assert(typerepel(typedark) - typerepel(typefire) == typedark - typefire);
std::uint32_t repels(const Kept& ta) { return abilityrun<typerepel(typefire), typedark - typefire + 1>(*ta.set()); }
template <class Asks>
std::uint32_t repels(const Asks& tas) {
    std::uint32_t r = 0;
    for (int type = typefire; type <= typedark; ++type)
        if (tas.has(typerepel(type))) r |= std::uint32_t(1) << (type - typefire);
    return r;
}

// A unit's questions from the memo's set where it has one, else from its
// gathered abilities.
struct Asks {
    const AbilityCache::Set* set;
    const Gathered& gathered;
    bool has(int a) const { return set ? set->has(a) : gathered.has(a); }
    template <const AbilityMask& M>
    bool mayhave() const {
        return set ? set->hasany<M>() : gathered.mayhave<M>();
    }
};

// Whether the mask holds the ability.
constexpr bool inmask(const AbilityMask& m, int ability) {
    return ability >= 0 && ability < 1024 && (m.w[ability >> 6] >> (ability & 63) & 1) != 0;
}
// The abilities of M that R does not hold.
template <const AbilityMask& M, const AbilityMask& R>
constexpr AbilityMask maskwithout = [] {
    AbilityMask m{};
    for (int w = 0; w < 16; ++w) m.w[w] = M.w[w] & ~R.w[w];
    return m;
}();

// The acting unit's abilities the power asks about but for a critical blow's,
// the attack elements' and the fight-phase bonuses' (the common ones): most
// units hold none of them.
constexpr AbilityMask rarermask = [] {
    AbilityMask m{ab::firemagicboost, ab::icemagicboost, ab::thundermagicboost, ab::holymagicboost, ab::healboost,
                  ab::darkswarm,      ab::divebomb,      ab::firewing,          ab::magicfocus,     ab::mankiller,
                  ab::giantslayer,    ab::healer,        ab::softonwomen};
    for (int w = 0; w < 16; ++w) m.w[w] |= slayermask.w[w];
    return m;
}();

// A kept set known to hold none of R's abilities: a question about one of
// them is answered no without a test, and a question whether it holds any of
// a mask's asks only about those outside R.
template <const AbilityMask& R>
class KeptWithout : public Kept {
public:
    using Kept::Kept;
    bool has(int ability) const { return !inmask(R, ability) && Kept::has(ability); }
    template <const AbilityMask& M>
    bool mayhave() const {
        return set()->template hasany<maskwithout<M, R>>();
    }
};

}  // namespace

namespace {

// The power of the action of u = actslot(side) on t = actslot(1 - side): ua
// and ta answer the two units' questions, uhas(a) the acting unit's and
// target() the target's from where the first of them would look it up.
template <class UA, class TA, class UHas, class Target>
[[gnu::always_inline]] inline void powerof(Battle& b, int ability, int side, int u, int t, const UA& ua, const TA& ta,
                                           UHas uhas, Target target) {
    const Base base = basepower(b, ability, u, t, ua);
    long long p = base.power;
    b.element = base.element;

    const bool magic = ask::magic(b, ability);
    const bool single = ask::scope(b, ability) == 5;

    if (magic) {
        const int boost = boostof(b.element);
        if (boost > 0 && uhas(boost)) p = rt::floordiv(p * 3, 2);
    }

    if (single) {
        if (uhas(ab::darkswarm)) p = 10LL * ask::scan(b, scancountothertype, u, typedark);
        if (b.actstatus(u, ascharge) > 0) {
            p *= 2;
            b.actstatus(u, ascharge) = 0;
        }
        if ((uhas(ab::divebomb) || uhas(ab::firewing)) && typed(b, u, ua, typeflying) && !typed(b, t, ta, typeflying))
            p += 10;
        fightbonuses(b, side, ua, p);
        p = cappower(p);
        attackelements(b, u, t, ua, ta, p);
    }

    if (magic && b.element == elrecovery && b.aura(side, auwaterkindness) == 1) p -= 10;
    if (magic && ask::targetcode(b, ability) == 31 && uhas(ab::magicfocus)) p *= 2;

    if (single) {
        if (uhas(ab::critical) || uhas(ab::fury)) {
            const bool critical = ask::roll(b, 50);
            if (critical && p > 0) {
                p += rt::halve(p);
                queueline(b, "クリティカルヒット！");
            }
        }
        if (!isplayerslot(t)) {
            if (uhas(ab::mankiller) && (typed(b, t, ta, typemale) || typed(b, t, ta, typefemale))) p += 20;
            if (uhas(ab::giantslayer) && ask::lv(b, u) > ask::lv(b, t)) p += 10;
            if (ability == ab::antiair && typed(b, t, ta, typeflying)) p *= 2;
            if (ua.template mayhave<slayermask>()) {
                for (const auto& s : slayers) {
                    if (uhas(s[1]) && typed(b, t, ta, s[0])) p = cappower(p * 2);
                }
            }
        }
        if (immune(b, u, ua, target())) p = 0;
        if (uhas(ab::healer) && !isplayerslot(t)) {
            p = -p;
            b.element = elrecovery;
        }
        if (uhas(ab::softonwomen) && typed(b, t, ta, typefemale)) p = 0;
    }

    if (const auto tas = target(); tas.template mayhave<repelmask>()) {
        // The type questions read no counter: j is set where the loop over
        // the types leaves it, below.  Bit k of the repels: the target holds
        // the repel of type typefire + k.
        for (std::uint32_t r = repels(tas); r != 0; r &= r - 1)
            if (typed(b, u, ua, typefire + std::countr_zero(r))) p = 0;
    }
    b.j = typedark + 1;  // where the loop over the types leaves it
    // The power leaves ng at 0, as the type queries of this last loop always
    // left it; the queries are asked only where the ability that goes with
    // the type is held, as nothing here reads ng.
    b.ng = 0;

    b.strikepower() = cappower(p);
}

// The power where the memo does not hold both units' sets (or there is no
// memo): each unit's abilities gathered at the first question about them.
[[gnu::noinline]] void powergathered(Battle& b, int ability, int side, int u, int t, AbilityMemo* memo,
                                     const AbilityCache::Set* us, const AbilityCache::Set* tk) {
    // The acting unit's set, where the memo holds it already (the strike has
    // asked about the unit), answers its questions here as a bit test each.
    const Gathered ua = us ? Gathered(b, u, memo, *us) : Gathered(b, u, memo);
    // The target's likewise where the memo holds it (for its resistances).
    const Gathered ta = tk ? Gathered(b, t, memo, *tk) : Gathered(b, t, memo);
    auto uhas = [&](int a) { return us ? us->has(a) : ua.has(a); };
    // The target's questions from here on, from the memo's set where it has
    // one: asked where the first of them would look the target up.
    const AbilityCache::Set* ts = nullptr;
    bool tlooked = false;
    auto target = [&]() -> Asks {
        if (!tlooked) {
            if (memo) ts = memo->setof(t);
            tlooked = true;
        }
        return {ts, ta};
    };
    powerof(b, ability, side, u, t, ua, ta, uhas, target);
}

// The power where the memo holds both units' sets and the acting unit one of
// the rarer abilities.
[[gnu::noinline]] void powerkept(Battle& b, int ability, int side, int u, int t, const AbilityCache::Set& us,
                                 const Kept& ta) {
    const Kept ua(us);
    powerof(
        b, ability, side, u, t, ua, ta, [&](int a) { return us.has(a); }, [&] { return ta; });
}

void power(Battle& b, int ability, int side, AbilityMemo* memo) {
    const int u = b.actslot(side);
    const int t = b.actslot(1 - side);
    b.strikepower() = 0;
    b.element = 0;
    b.hitflag = 0;

    // The two units' abilities: nothing below changes what they hold.  Where
    // the memo holds both units' sets already (the strike has asked about
    // them), each question is a bit test of a set; the target's set is the
    // one its first question would find in the memo.
    const AbilityCache::Set* const us = memo ? memo->kept(u) : nullptr;
    const AbilityCache::Set* const tk = memo ? memo->kept(t) : nullptr;
    if (us && tk) [[likely]] {
        const Kept ta(*tk);
        if (!us->hasany<rarermask>()) [[likely]] {
            // The acting unit holds none of the rarer abilities asked.
            const KeptWithout<rarermask> ua(*us);
            powerof(
                b, ability, side, u, t, ua, ta, [&](int a) { return ua.has(a); }, [&] { return ta; });
            return;
        }
        powerkept(b, ability, side, u, t, *us, ta);
        return;
    }
    powergathered(b, ability, side, u, t, memo, us, tk);
}

}  // namespace

void abilitypower(Battle& b, int ability, int side) { power(b, ability, side, nullptr); }

void abilitypower(Battle& b, int ability, int side, AbilityMemo& m) { power(b, ability, side, &m); }

}  // namespace battle
