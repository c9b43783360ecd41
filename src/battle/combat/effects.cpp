#include "battle/combat/effects.h"

#include <array>
#include <utility>

#include "battle/rules/ask.h"
#include "battle/rules/msgqueue.h"

namespace battle {

namespace {

// The ability numbers that have an effect body.
constexpr std::array<bool, 1000> handledkeys() {
    std::array<bool, 1000> on{};
    constexpr std::pair<int, int> runs[] = {
        {19, 19},   {21, 22},   {24, 24},   {29, 33},   {35, 42},   {45, 54},   {56, 57},   {59, 59},
        {63, 67},   {69, 71},   {73, 83},   {85, 89},   {91, 94},   {98, 98},   {100, 100}, {106, 106},
        {109, 110}, {112, 112}, {114, 114}, {116, 119}, {121, 122}, {124, 124}, {126, 126}, {130, 130},
        {132, 134}, {136, 138}, {140, 142}, {144, 147}, {149, 161}, {163, 167}, {169, 170}, {174, 174},
        {177, 180}, {183, 185}, {187, 190}, {192, 193}, {199, 200}, {297, 297}, {316, 316}, {402, 403},
        {405, 410}, {414, 423}, {432, 434}, {436, 438}, {440, 441}, {444, 445}, {447, 448}, {450, 450},
        {452, 452}, {455, 456}, {459, 468}, {470, 472}, {474, 478}, {480, 490}, {495, 497}, {503, 512},
        {517, 518}, {520, 520}, {523, 523}, {525, 525}, {528, 529}, {532, 535}, {537, 539}, {541, 542},
        {544, 544}, {547, 547}, {550, 554}, {557, 564}, {567, 571}, {574, 577}, {580, 586}, {592, 592},
        {596, 600}, {901, 901}, {903, 903},
    };
    for (const auto& [first, last] : runs)
        for (int k = first; k <= last; ++k) on[k] = true;
    return on;
}

constexpr std::array<bool, 1000> handled = handledkeys();

}  // namespace

void abilityeffect(Battle& b, int side, IntRef dmg) {
    const int key = b.actability(side);
    if (key < 19 || key > 903) return;
    if (!handled[key]) return;
    // The bodies work on the caller's variable: its value goes in and what
    // the body leaves comes back.
    int d = dmg;
    if (!effects19to100(b, side, key, d) && !effects106to200(b, side, key, d) && !effects297to490(b, side, key, d))
        effects495to903(b, side, key, d);
    dmg = d;
}

namespace fx {

void line(Battle& b, const std::string& text) { queueline(b, text); }

void commonexit(Battle& b) {
    if (b.msgpos <= msglast) b.msgpos += 1;
}

void failure(Battle& b) {
    if (b.msgpos <= msglast) b.msglines(b.msgpos) = "効かなかった";
    commonexit(b);
}

bool stailmentresisted(Battle& b, int side) { return ask::resist(b, b.actslot(1 - side), 11) != resistnormal; }

bool steffectresisted(Battle& b) {
    int r = 0;
    stresist(b, r);
    return r != 0;
}

bool deathresisted(Battle& b, int slot) { return ask::resist(b, slot, 10) != resistnormal; }

bool chance(Battle& b, int percent) { return ask::roll(b, percent); }

void knockout(Battle& b, int slot) { b.unit(slot, uhp) = 0; }

void tohand(Battle& b, int slot) {
    I16& code = b.unit(slot, uowner);
    if (code == 0 || code == 2 || code == 4) {
        code = 4;
    } else if (code == 1 || code == 3 || code == 5) {
        code = 5;
    }
}

void heal(Battle& b, int slot, int n) { damageunit(b, slot, -n); }

void header(Battle& b, int side, int key) {
    line(b, ask::cardname(b, b.actslot(side)) + "＞" + ask::abilityname(b, key));
}

}  // namespace fx

}  // namespace battle
