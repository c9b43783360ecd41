#include "battle/rules/queries.h"

#include <string_view>

namespace battle {

namespace {

bool has(const Battle& b, int slot, int ability) {
    int r = 0;
    unithasability(b, slot, ability, r);
    return r != 0;
}

bool hastype(Battle& b, int slot, int type) {
    int r = 0;
    unithastype(b, slot, type, r);
    return r != 0;
}

// The card names that scanfield's modes 6 and 7 look for.
std::string_view scanname(int value) {
    switch (value) {
        case 1: return "風の旅人";
        case 2: return "レイラ";
        case 3: return "ソーサラー";
        default: return {};
    }
}

bool hasname(const Battle& b, int place, int value) {
    std::string_view name = scanname(value);
    int card = b.unit(place, ucard);
    return !name.empty() && card > 0 && b.g->cardtext(card, 0) == name;
}

}  // namespace

void unithasability(const Battle& b, int slot, int ability, IntRef result) {
    result = holdsability(b, slot, ability) ? 1 : 0;
}

UnitAbilities::UnitAbilities(const Battle& b, int slot) {
    const int card = b.unit(slot, ucard);
    add(b.carddata(card, 6));
    add(b.carddata(card, 7));
    if (card > 0) {
        for (int c = uweapon; c <= ujob; ++c) {
            const int held = b.unit(slot, c);
            if (held > 0) {
                add(b.carddata(held, 11));
                add(b.carddata(held, 12));
            }
        }
    }
    const int special = b.unit(slot, uspecial);
    if (special > 0) {
        switch (static_cast<int>(b.unit(slot, uspecial + 5))) {
            case 1:
                add(b.carddata(special, 3));
                break;
            case 2:
            case 3:
            case 4:
            case 10:
                // Only ACTION abilities; a number that is no ability row can
                // never be asked for.
                for (int col = 6; col <= 7; ++col) {
                    const int a = b.carddata(special, col);
                    if (a >= 0 && a <= 999 && b.abilitydata(a, 0) == 0) add(a);
                }
                break;
            case 7:
                add(b.carddata(special, 9));
                break;
            default:
                break;
        }
    }
}

void scanfield(Battle& b, int mode, int slot, int value, IntRef result) {
    const int side = sideof(slot);
    const int own = side * 6;
    const int other = (1 - side) * 6;
    int r = 0;
    switch (mode) {
        case 0:
            for (int p = own; p <= own + 4; ++p)
                if (hastype(b, p, value) && p != slot) r = 1;
            break;
        case 1:
            for (int p = other; p <= other + 4; ++p)
                if (hastype(b, p, value)) r = 1;
            break;
        case 2:
            for (int p = 0; p <= 11; ++p)
                if (hastype(b, p, value) && p != slot) r = 1;
            break;
        case 4:
            for (int p = own; p <= own + 4; ++p)
                if (hastype(b, p, value) && p != slot) ++r;
            break;
        case 5:
            for (int p = own; p <= own + 4; ++p)
                if (hastype(b, p, value)) ++r;
            break;
        case 6:
            for (int p = own; p <= own + 4; ++p)
                if (p != slot && hasname(b, p, value)) ++r;
            break;
        case 7:
            for (int p = own; p <= own + 4; ++p)
                if (hasname(b, p, value)) ++r;
            break;
        case 8:
            for (int p = own; p <= own + 4; ++p) {
                bool dark = hastype(b, p, 6);
                bool female = hastype(b, p, 9);
                if (dark && female && p != slot) r = 1;
            }
            break;
        default:  // mode 3 and anything else: no such neighbour
            break;
    }
    result = r;
}

void updateaura(Battle& b) {
    b.aura.fill(0);
    for (int s = 0; s <= 11; ++s) {
        const int own = sideof(s);
        const int card = b.unit(s, ucard);
        auto both = [&](int entry) {
            b.aura(0, entry) = 1;
            b.aura(1, entry) = 1;
        };
        for (int col = 6; col <= 7; ++col) {
            switch (static_cast<int>(b.carddata(card, col))) {
                case 236: both(1); break;
                case 317: b.aura(own, 2) = 1; break;
                case 318: b.aura(own, 3) = 1; break;
                case 319: b.aura(own, 4) = 1; break;
                case 320: b.aura(own, 5) = 1; break;
                case 325: b.aura(own, 6) = 1; break;
                case 353: both(7); break;
                case 391: b.aura(own, 8) = 1; break;
                case 393: both(9); break;
                case 730: both(10); break;
                case 731: both(11); break;
                case 698: both(12); break;
                case 696: both(52); break;
                default: break;
            }
            const std::string& name = b.g->cardtext(card, 0);
            if (name == "飛竜草") b.aura(own, 51) = 1;
            if (name == "制御システム" || name == "アイスコマンドー") b.aura(own, 53) = 1;
        }
    }
}

void canuse(const Battle& b, int slot, int ability, IntRef result) {
    const int timing = b.abilitydata(ability, 0);
    int r = 0;
    if ((timing == 0 || timing == 1 || timing == 4 || timing == 8) && b.unit(slot, uwait) == 0) r = 1;
    if (b.slotstate(slot, 2) == 1 && timing == 8) r = 0;
    if (b.abilitydata(ability, 9) == 1 && b.ailment(slot, 3) > 0) r = 0;
    if (b.unit(slot, uhp) <= 0) r = 0;
    if (b.ailment(slot, 7) > 0 && ability != 1) r = 0;
    if (b.effect(slot, 107) > 0 && ability != 1) r = 0;
    if (b.effect(slot, 162) > 0 && timing == 0) r = 0;
    if (b.effect(slot, 103) > 0 || has(b, slot, 263)) r = 0;
    if (b.ailment(slot, 4) > 0 || b.ailment(slot, 10) > 0 || b.ailment(slot, 11) > 0 || b.effect(slot, 11) > 0)
        r = 0;
    const int first = b.turn * 6;
    if (slot >= first && slot <= first + 5 && b.declared(slot - first) > 0) r = 0;
    if (ability == 7) r = 1;
    if (ability == 180) r = 1;
    result = r;
}

void getequiplv(const Battle& b, int slot, IntRef result) {
    if (has(b, slot, 611)) {
        result = 0;
    } else if (has(b, slot, 363)) {
        result = 3;
    } else {
        result = static_cast<int>(b.carddata(b.unit(slot, ucard), 5));
    }
}

namespace {

template <class Has>
int typeanswer(Battle& b, int slot, int type, Has has) {
    b.ng = 0;
    const int card = b.unit(slot, ucard);
    int r = 0;
    for (int col = 8; col <= 11; ++col)
        if (b.carddata(card, col) == type) r = 1;
    if (slot < 0 || slot > 11) return r;
    const int side = sideof(slot);
    if (type == 12 && b.ailment(slot, 8) > 0) r = 1;
    if (type == 7) {
        if (b.effect(slot, 8) > 0) r = 1;
        if (has(362)) r = 1;
        if (b.aura(side, 12) > 0 && !isplayerslot(slot)) r = 1;
        if (b.effect(slot, 161) > 0) r = 0;
    }
    if (type >= 1 && type <= 6 && b.effect(slot, 70 + type) > 0) r = 1;
    if (type == 26 && b.effect(slot, 77) > 0) r = 1;
    if (type >= 1 && type <= 4 && b.actstatus(slot, 5) > 0) r = 1;
    if (type == 12) {
        if (has(264)) r = 1;
        if (b.effect(slot, 163) > 0) r = 0;
    }
    return r;
}

}  // namespace

void unithastype(Battle& b, int slot, int type, IntRef result) {
    result = typeanswer(b, slot, type, [&](int ability) { return has(b, slot, ability); });
}

void unithastype(Battle& b, int slot, int type, IntRef result, const UnitAbilities& abilities) {
    result = typeanswer(b, slot, type, [&](int ability) { return abilities.has(ability); });
}

void cardhastype(Battle& b, int card, int type, IntRef result) {
    b.ng = 0;
    int r = 0;
    for (int col = 8; col <= 11; ++col)
        if (b.carddata(card, col) == type) r = 1;
    result = r;
}

}  // namespace battle
