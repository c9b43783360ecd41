// Effect bodies: changes of AT, HP, MAX HP and LV through the modifier rows
// (atplus, hpplus, lvplus: row 0 until the next turn start, rows 1 and 2
// lasting), of one unit, of a side or of the whole field; halvings, drains
// and conversions between the values.
//
// U is the user's slot actslot(side), T the target's actslot(1 - side); both
// are read afresh at every use, as some bodies move them.
#include "battle/rules/stats.h"
#include "battle/combat/effects.h"
#include "battle/combat/effects/groups.h"
#include "battle/rules/abilities.h"
#include "battle/rules/ask.h"
#include "battle/rules/codes.h"
#include "battle/rules/queries.h"
#include "battle/rules/resist.h"
#include "runtime/intdiv.h"

namespace battle {

namespace {

using ask::maxhp;
using fx::target;
using fx::user;

// 118, 119: MAX HP and HP by ten for each unit of the type on the target's
// side.
void bytype(Battle& b, int side, int type, const char* text) {
    int n = 0;
    // The count comes back through n, which therefore has to start at 0. Three matching units make
    // 10 * n come to 30, and the same 30 is used for MAX HP and for the heal.
    scanfield(b, scancounttype, target(b, side), type, n);
    const int t = target(b, side);
    b.hpplus(t, plusnext) = b.hpplus(user(b, side), plusnext) + 10 * n;
    // MAX HP is raised before the heal, so fx::heal already finds the new value. The other bodies
    // here that raise MAX HP and then heal keep this order.
    fx::heal(b, t, 10 * n);
    fx::line(b, text);
}

// A unit's MAX HP raised by a points taken from its user's player card.
void maxhpfromplayer(Battle& b, int side, int a, const char* text) {
    const int t = target(b, side);
    // What the unit gains, the player card loses. With a = 15 the unit gets MAX HP + 15 and a heal
    // of 15, while the card gets MAX HP - 15 and 15 damage. Both MAX HP changes sit in
    // pluslasting, so neither ends at the next turn start.
    b.hpplus(t, pluslasting) += a;
    fx::heal(b, t, a);
    // The payer is found from the slot the user stands in now, not from side, so the charge
    // follows the user if its slot lies on the other side.
    const int p = playerslot(sideof(user(b, side)));
    b.hpplus(p, pluslasting) -= a;
    damageunit(b, p, a);
    fx::line(b, text);
}

// 414, 416: AT and MAX HP + 10 until the next turn start.
void atmaxhp10(Battle& b, int side, int, int&) {
    const int t = target(b, side);
    b.atplus(t, plusturn) += 10;
    b.hpplus(t, plusturn) += 10;
    fx::heal(b, t, 10);
    fx::line(b, "ＡＴ＋１０・ＭＡＸＨＰ＋１０！");
}

// Each row pairs an ability number with its body. buildtable throws std::logic_error for a number
// outside 0 to 999, for a missing body and for a number listed twice, and it checks all six lists
// together. A number used here must therefore not appear in another group's list.
const EffectEntry entries[] = {
    // --- One unit, nothing resists ---------------------------------------------------
    {ab::rally,
     [](Battle& b, int side, int, int&) {
         // The gains go into plusnext and so outlast the next turn start. atmaxhp10 shows the same
         // text but writes plusturn.
         b.atplus(target(b, side), plusnext) += 10;
         b.hpplus(target(b, side), plusnext) += 10;
         fx::heal(b, target(b, side), 10);
         fx::line(b, "ＡＴ＋１０・ＭＡＸＨＰ＋１０！");
     }},
    {ab::fightingspirit,
     [](Battle& b, int side, int, int&) {
         b.atplus(target(b, side), plusturn) = b.atplus(target(b, side), plusnext) + 20;
         fx::line(b, "ＡＴ＋２０！");
     }},
    {ab::focus,
     [](Battle& b, int side, int, int&) {
         b.atplus(user(b, side), plusturn) += 10;
         fx::line(b, "攻撃回数がアップして攻撃力アップ！！");
     }},
    {ab::forestblessing,
     [](Battle& b, int side, int, int&) {
         bytype(b, side, typeplant, "植物ユニットの数×１０だけＨＰ・ＭＡＸアップ！！");
     }},
    {ab::seablessing,
     [](Battle& b, int side, int, int&) {
         bytype(b, side, typeaquatic, "水棲ユニットの数×１０だけＨＰ・ＭＡＸアップ！！");
     }},
    {ab::sharelife,
     [](Battle& b, int side, int, int&) {
         b.hpplus(target(b, side), plusturn) = b.hpplus(target(b, side), pluslasting) + b.unit(user(b, side), uhp);
         fx::heal(b, target(b, side), b.unit(user(b, side), uhp));
         fx::line(b, "使用者のＨＰの分だけＭＡＸＨＰアップ！");
     }},
    {ab::firstaid,
     [](Battle& b, int side, int, int&) {
         b.hpplus(target(b, side), plusturn) = b.hpplus(target(b, side), plusnext) + 20;
         fx::heal(b, target(b, side), 20);
         fx::line(b, "ＭＡＸＨＰ＋２０！");
     }},
    {ab::carapace,
     [](Battle& b, int side, int, int&) {
         const int t = target(b, side);
         // A unit that already has the status at 100 gets neither a second heal nor a restart.
         // Without this test, repeated use would add 10 HP each time.
         if (b.actstatus(t, ascarapace) >= 100) {
             fx::line(b, "重複したアビリティには効果が無かった！");
             return;
         }
         // No hpplus row is written here, although the text announces MAX HP + 10. The status
         // value is the one lasting mark this body leaves, so clearing it is what undoes the
         // effect.
         b.actstatus(t, ascarapace) = 100;
         fx::heal(b, t, 10);
         fx::line(b, "ＭＡＸＨＰ＋１０・ＨＰ＋１０！");
     }},
    {ab::powerconvert,
     [](Battle& b, int side, int, int&) {
         const int t = target(b, side);
         // The price goes into the lasting row and the gains into the turn row, so the LV loss
         // remains after AT and MAX HP have dropped back.
         b.lvplus(t, pluslasting) -= 10;
         b.atplus(t, plusturn) += 10;
         b.hpplus(t, plusturn) += 10;
         fx::heal(b, t, 10);
         fx::line(b, "ＬＶを変換してＡＴ＋１０・ＭＡＸＨＰ＋１０！");
     }},
    {ab::lvtransfer,
     [](Battle& b, int side, int, int&) {
         // Both changes use the lasting row and cancel out in sum. If the user targets itself, its
         // LV ends where it began.
         b.lvplus(user(b, side), pluslasting) -= 10;
         b.lvplus(target(b, side), pluslasting) += 10;
         fx::line(b, "自分のＬＶを分け与えた！");
     }},
    {ab::powerfocus,
     [](Battle& b, int side, int, int&) {
         const int t = target(b, side);
         // For this turn AT changes by -10 + 30 = +20. When plusturn runs out at the next turn
         // start, the lasting -10 is left.
         b.atplus(t, pluslasting) -= 10;
         b.atplus(t, plusturn) += 30;
         b.hpplus(t, plusturn) += 10;
         fx::heal(b, t, 10);
         fx::line(b, "ＡＴを変換してＡＴ＋３０・ＭＡＸＨＰ＋１０！");
     }},
    {ab::blessing, atmaxhp10},
    {ab::encourage, atmaxhp10},
    {ab::lifeimpose,
     [](Battle& b, int side, int, int&) {
         const int u = user(b, side);
         b.lvplus(u, pluslasting) -= 10;
         // A negative amount turns the damage into a gain. The user's HP has to be read before the
         // next line sets it to 10: a user with 40 HP passes -40 here and is then left with 10.
         damageunit(b, target(b, side), -b.unit(u, uhp));
         b.unit(u, uhp) = 10;
         b.hpplus(target(b, side), pluslasting) = 10 - maxhp(b, target(b, side));
         fx::line(b, "自分のＨＰを分け与えた！");
     }},
    {ab::holycharge, [](Battle& b, int side, int, int&) { b.lvplus(user(b, side), pluslasting) -= 20; }},
    {ab::lifeshave, [](Battle& b, int side, int, int&) { b.lvplus(user(b, side), pluslasting) -= 20; }},
    {ab::gigasfeed,
     [](Battle& b, int side, int, int&) {
         b.atplus(target(b, side), pluslasting) += 20;
         b.hpplus(target(b, side), pluslasting) += 10;
         fx::heal(b, target(b, side), 10);
         fx::knockout(b, user(b, side));
         // The owner is replaced only after the knockout, so fx::knockout still works with the
         // owner the unit had.
         b.unit(user(b, side), uowner) = pileremoved;
         fx::line(b, "身を犠牲としてギガースの栄養となった！！");
     }},
    {ab::lifegive,
     [](Battle& b, int side, int, int&) {
         // The ability medicinemaster raises the amount from 10 to 15. As maxhpfromplayer uses one
         // amount for both ends, the player card also pays 15.
         maxhpfromplayer(b, side, ask::has(b, user(b, side), ab::medicinemaster) ? 15 : 10,
                         "ＭＡＸＨＰアップ！　プレイヤーはＭＡＸＨＰダウン！");
     }},
    {ab::lifegivegreat,
     [](Battle& b, int side, int, int&) {
         maxhpfromplayer(b, side, ask::has(b, user(b, side), ab::medicinemaster) ? 20 : 15,
                         "ＭＡＸＨＰアップ！　プレイヤーはＭＡＸＨＰダウン！");
     }},
    {ab::darkness,
     [](Battle& b, int side, int, int&) {
         // The user pays in MAX HP and in HP, and the body writes no line of its own.
         b.hpplus(user(b, side), pluslasting) -= 10;
         damageunit(b, user(b, side), 10);
     }},
    {ab::lifeinjection,
     [](Battle& b, int side, int, int&) {
         const int t = target(b, side);
         b.hpplus(t, plusnext) += 10;
         b.atplus(t, plusnext) += 10;
         fx::heal(b, t, 10);
         const int p = playerslot(sideof(user(b, side)));
         b.hpplus(p, pluslasting) -= 10;
         damageunit(b, p, 10);
         fx::line(b, "ＡＴ・ＨＰアップ　プレイヤーはＭＡＸＨＰダウン！");
     }},
    {ab::lifedrainstrike,
     [](Battle& b, int side, int, int&) {
         const int u = user(b, side);
         const int t = target(b, side);
         // A target without HP has nothing to copy. Leaving before the rows are cleared lets the
         // user keep the MAX HP changes it already had.
         if (b.unit(t, uhp) <= 0) return;
         // All three rows are wiped first, so the bonus is exactly the target's remaining HP and
         // earlier changes do not stack with it. Rows of 10, 20 and 0 against a target with 30 HP
         // become 0, 0 and 30. The user's current HP is not touched.
         for (int r = 0; r <= 2; ++r) b.hpplus(u, r) = 0;
         b.hpplus(u, pluslasting) = b.unit(t, uhp);
         fx::line(b, "相手の残りＨＰの分だけＭＡＸＨＰアップ！");
     }},
    {ab::earthsplit, [](Battle& b, int side, int, int&) { fx::resetlv(b, user(b, side)); }},
    {ab::holywater,
     [](Battle& b, int side, int, int&) {
         const int t = target(b, side);
         // Both branches write uhp directly and not through fx::heal or damageunit, so this body
         // applies no MAX HP limit to the gain.
         if (!ask::type(b, t, typeundead)) {
             b.unit(t, uhp) += 10;
             fx::line(b, "ＨＰが１０回復！！");
         } else {
             b.unit(t, uhp) -= 10;
             fx::line(b, "アンデッドに１０ダメージ！！");
         }
     }},
    {ab::healingfist,
     [](Battle& b, int side, int, int&) {
         b.hpplus(user(b, side), plusturn) += 10;
         fx::heal(b, user(b, side), 10);
     }},
    {ab::powersong,
     [](Battle& b, int side, int, int&) {
         b.atplus(target(b, side), plusturn) += 20;
         fx::line(b, "瞬間的に攻撃力アップ！");
     }},
    {ab::guardsong,
     [](Battle& b, int side, int, int&) {
         b.hpplus(target(b, side), plusturn) += 20;
         fx::heal(b, target(b, side), 20);
         fx::line(b, "瞬間的にＨＰアップ！");
     }},
    {ab::surplusdrain,
     [](Battle& b, int side, int, int&) {
         const int t = target(b, side);
         // Only HP above MAX HP can be taken: 70 HP with MAX HP 50 gives x = 20, which leaves the
         // target at 50. At or below MAX HP x is 0 or less, and nothing moves.
         const int x = b.unit(t, uhp) - maxhp(b, t);
         if (x > 0) {
             b.unit(t, uhp) -= x;
             b.unit(user(b, side), uhp) += x;
             fx::line(b, "ＭＨＰを超過したＨＰを吸収！");
         } else {
             fx::line(b, "吸収できなかった！");
         }
     }},
    {ab::lifeshare,
     [](Battle& b, int side, int, int&) {
         const int u = user(b, side);
         const int t = target(b, side);
         // The user's loss of MAX HP is lasting, while the target's gains sit in plusturn and end
         // at the next turn start.
         b.hpplus(u, pluslasting) -= 10;
         b.unit(u, uhp) -= 10;
         b.atplus(t, plusturn) += 10;
         b.hpplus(t, plusturn) += 10;
         fx::heal(b, t, 10);
         fx::line(b, "ＡＴ＋１０・ＭＡＸＨＰ＋１０！");
     }},
    {ab::attacktohp,
     [](Battle& b, int side, int, int&) {
         const int t = target(b, side);
         // The amount is the AT in the card data, not the unit's present AT, so bonuses from the
         // atplus rows are not converted. A card with AT 30 gives AT - 30, MAX HP + 30 and a heal
         // of 30.
         const int a = b.carddata(b.unit(t, ucard), cat);
         b.atplus(t, pluslasting) -= a;
         b.hpplus(t, pluslasting) += a;
         fx::heal(b, t, a);
         fx::line(b, "ＡＴをＨＰに転換した！！");
     }},
    {ab::hptoattack,
     [](Battle& b, int side, int, int&) {
         const int t = target(b, side);
         // All but 10 of the HP in the card data is converted. With h = 50, MAX HP changes by 10 -
         // 50 = -40, AT by +40, and the unit takes 40 damage. With h = 10 all three amounts are 0.
         const int h = b.carddata(b.unit(t, ucard), chp);
         b.hpplus(t, pluslasting) += 10 - h;
         b.atplus(t, pluslasting) += h - 10;
         damageunit(b, t, h - 10);
         fx::line(b, "ＨＰをＡＴに転換した！！");
     }},
    {ab::gravepower,
     [](Battle& b, int side, int, int& dmg) {
         int n = 0;
         // dmg belongs to the caller and serves as the loop index, so its old value is lost: it
         // ends as the index of the first empty entry, or 100 for a full pile. Counting stops at
         // the first 0, so the pile must be filled from index 0 without gaps.
         for (dmg = 0; dmg <= 99; dmg = dmg + 1) {
             if (b.grave(side, dmg) == 0) break;
             ++n;
         }
         // Each card counts for 2: seven cards in the pile give AT + 14 until the next turn start.
         b.atplus(user(b, side), plusturn) += 2 * n;
         fx::line(b, "墓地にあるカードの枚数分パワーアップ！！");
     }},

    // --- One unit, ST効果 resists ------------------------------------------------------
    {ab::lifewither,
     [](Battle& b, int side, int, int&) {
         if (fx::steffectresisted(b)) return;
         b.hpplus(target(b, side), pluslasting) -= 10;
         fx::line(b, "ＭＡＸＨＰ－１０");
     }},
    {ab::regressionlight,
     [](Battle& b, int side, int, int&) {
         if (fx::steffectresisted(b)) return;
         b.lvplus(target(b, side), pluslasting) -= 10;
         fx::line(b, "ユニットのＬＶ－１０");
     }},
    {ab::lifehalve,
     [](Battle& b, int side, int, int&) {
         if (fx::steffectresisted(b)) return;
         // Half of the present MAX HP is subtracted from the row, so earlier lasting changes stay
         // in it. MAX HP 40 lowers the row by 20. Current HP is left as it is.
         b.hpplus(target(b, side), pluslasting) -= maxhp(b, target(b, side)) / 2;
         fx::line(b, "ＭＡＸＨＰを半分にした！");
     }},
    {ab::lvabsorb,
     [](Battle& b, int side, int, int&) {
         if (fx::steffectresisted(b)) return;
         const int t = target(b, side);
         // The half is taken from the LV with its modifiers, not from the card's own: LV 40 lowers
         // the lasting row by 20. The user gains nothing from it here.
         const int lv = ask::lv(b, t);
         b.lvplus(t, pluslasting) = b.lvplus(t, pluslasting) - rt::halve(lv);
         fx::line(b, "ユニットのＬＶを半減させた！");
     }},
    {ab::halve,
     [](Battle& b, int side, int, int&) {
         if (fx::steffectresisted(b)) return;
         b.unit(target(b, side), uhp) = rt::halve(b.unit(target(b, side), uhp));
         fx::line(b, "ＨＰが半減した！");
     }},
    {ab::halveboth,
     [](Battle& b, int side, int, int&) {
         if (fx::steffectresisted(b)) return;
         const int t = target(b, side);
         const int m = maxhp(b, t);
         b.hpplus(t, pluslasting) = -rt::halve(m);
         b.unit(t, uhp) = rt::halve(b.unit(t, uhp));
         fx::line(b, "ＨＰとＭＡＸＨＰが半減した！");
     }},
    {ab::bloodsuck,
     [](Battle& b, int side, int, int&) {
         if (fx::steffectresisted(b)) return;
         const int t = target(b, side);
         // The half is fixed before either unit changes, so gain and loss agree: from 40 HP, 20
         // moves over. The user's HP is written directly, without a MAX HP limit in this body.
         const int h = static_cast<int>(rt::halve(b.unit(t, uhp)));
         b.unit(user(b, side), uhp) += h;
         damageunit(b, t, h);
         fx::line(b, "ＨＰを半分奪い去った！！");
     }},
    {ab::weaken,
     [](Battle& b, int side, int, int&) {
         if (fx::steffectresisted(b)) return;
         const int t = target(b, side);
         // These two rows must be empty before maxhp is read below. With 50 from the card, 20 in
         // plusnext and an empty lasting row, clearing first gives 10 - 50 = -40 and MAX HP 10;
         // reading first would give -60.
         b.hpplus(t, plusturn) = 0;
         b.hpplus(t, plusnext) = 0;
         b.hpplus(t, pluslasting) = 10 - maxhp(b, t);
         fx::line(b, "防御力を奪い去った！！");
     }},
    {ab::regresslight,
     [](Battle& b, int side, int, int&) {
         // LV - 10; a unit left without LV dies unless it resists death.
         if (fx::steffectresisted(b)) return;
         const int t = target(b, side);
         b.lvplus(t, pluslasting) -= 10;
         fx::line(b, "ＬＶを１０下げた！！");
         // LV is asked after the loss: 20 leaves 10 and the unit lives, 10 leaves 0 and death
         // resistance decides. Any answer but resistnormal spares it, yet the LV loss stays.
         const bool alive = ask::lv(b, t) > 0;
         const bool resisted = ask::resist(b, t, eldeath) != resistnormal;
         if (alive || resisted) return;
         fx::line(b, "ＬＶが０以下になって即死！！");
         fx::knockout(b, t);
     }},

    // --- A side and the whole field ----------------------------------------------------
    {ab::battlesong,
     [](Battle& b, int, int, int&) {
         for (int s = 0; s <= 11; ++s) {
             // Slots 0 to 11 include the player cards of both sides, so these have to be filtered
             // out along with empty places.
             if (isplayerslot(s) || b.unit(s, ucard) == 0) continue;
             b.atplus(s, plusnext) += 20;
             b.hpplus(s, plusnext) += 20;
             fx::heal(b, s, 20);
         }
         fx::line(b, "全てのユニットはＡＴ＋２０・ＭＡＸＨＰ＋２０！");
     }},
    {ab::upheaval,
     [](Battle& b, int side, int, int&) {
         // Every unit but the user, HP and MAX HP halved until the next turn
         // start; the player cards are spared.
         for (int s = 0; s <= 11; ++s) {
             if (s == user(b, side) || isplayerslot(s)) continue;
             b.hpplus(s, plusturn) = -(maxhp(b, s) / 2);
             b.unit(s, uhp) = rt::halve(b.unit(s, uhp));
         }
         fx::line(b, "全てのユニットのＨＰ・ＭＡＸＨＰ半減！");
     }},
    {ab::growthstop,
     [](Battle& b, int, int, int&) {
         fx::eachplace([&](int s) {
             // The turn row is cleared before LV is read, otherwise a passing bonus would be
             // counted into the lasting loss. LV 30 with 10 more in plusturn must give -30, not
             // -40.
             b.lvplus(s, plusturn) = 0;
             b.lvplus(s, plusnext) = -ask::lv(b, s);
         });
         fx::line(b, "全てのユニットはＬＶを失った！");
     }},
    {ab::lastprayer,
     [](Battle& b, int side, int, int&) {
         for (int place = 0; place <= 4; ++place) fx::heal(b, slotof(side, place), 10);
         fx::line(b, "全てのユニットはＨＰが１０回復！");
         // The user falls last, after the five places of its side have been healed.
         fx::knockout(b, user(b, side));
     }},
    {ab::woundfix,
     [](Battle& b, int, int, int&) {
         fx::eachplace([&](int s) {
             // MAX HP is brought down to the present HP: 30 of 50 lowers the lasting row by 20.
             // The test keeps out units with HP above MAX HP, for which the negative difference
             // would raise MAX HP instead.
             if (b.unit(s, uhp) < maxhp(b, s)) b.hpplus(s, pluslasting) -= maxhp(b, s) - b.unit(s, uhp);
         });
         fx::line(b, "ダメージの分だけＭＡＸＨＰをダウン！！");
     }},
    {ab::powergather,
     [](Battle& b, int side, int, int&) {
         const int own = sideof(user(b, side));
         for (int place = 0; place <= 4; ++place)
             if (b.unit(slotof(own, place), ucard) != 0) b.atplus(slotof(own, place), plusturn) -= 10;
         b.atplus(target(b, side), plusturn) += 10;
         fx::line(b, "自分のＡＴがアップ！仲間のＡＴはダウン！");
     }},
};

}  // namespace

// The span points into the static array and stays valid for the whole run. table.cpp calls this
// during its own static initialisation, so entries must remain constant data; a list that needed
// construction at run time might be read before it existed.
std::span<const EffectEntry> effectgroups::stats() { return entries; }

}  // namespace battle
