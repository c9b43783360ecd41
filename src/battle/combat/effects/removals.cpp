// Effect bodies that take units off the field: instant deaths and their
// guards, returns to the owner's hand, units leaving the game, and the user
// giving its life.
//
// U is the user's slot actslot(side), T the target's actslot(1 - side); both
// are read afresh at every use, as some bodies move them.
#include "battle/combat/effects.h"
#include "battle/combat/effects/groups.h"
#include "battle/rules/abilities.h"
#include "battle/rules/ask.h"
#include "battle/rules/codes.h"
#include "battle/rules/queries.h"
#include "battle/rules/resist.h"
#include "battle/rules/stats.h"
#include "runtime/intdiv.h"

namespace battle {

namespace {

using ask::maxhp;
using ask::resist;
using fx::cardname;
using fx::target;
using fx::user;

// The target dies; the line tells how.
void kill(Battle& b, int side, const char* text) {
    fx::line(b, text);
    fx::knockout(b, target(b, side));
}

// Instant death that fails on a unit resisting 死.
void slay(Battle& b, int side, int, int&) {
    // The resistance is asked before anything is written, so a resisted blow changes nothing on
    // the unit and ends in fx::failure.
    if (fx::deathresisted(b, target(b, side))) {
        fx::failure(b);
        return;
    }
    kill(b, side, "息の根を止めた！！");
}

// 50, 577: T leaves the game unless it resists death.
void banish(Battle& b, int side, int, int&) {
    if (fx::deathresisted(b, target(b, side))) {
        fx::failure(b);
        return;
    }
    fx::line(b, "次元の狭間に消え去った！！");
    // uowner is overwritten only after the knockout, so fx::knockout still runs with the unit's
    // real owner in place. vanish, exorcise and lifeprice keep the same order.
    fx::knockout(b, target(b, side));
    b.unit(target(b, side), uowner) = pileremoved;
}

// Knock out and back to the owner's hand, without a line.
void backtohand(Battle& b, int slot) {
    // Here tohand runs before the knockout, while petrify, silentreturn and expel knock out first.
    // Keep each order as it stands when merging these bodies.
    fx::tohand(b, slot);
    fx::knockout(b, slot);
}

// The user leaves the game.
void vanish(Battle& b, int side) {
    fx::knockout(b, user(b, side));
    b.unit(user(b, side), uowner) = pileremoved;
}

// The card name is looked up after the knockout, so this relies on ucard still being readable in
// the user's slot at that point.
void selfdestruct(Battle& b, int side) {
    fx::knockout(b, user(b, side));
    fx::line(b, cardname(b, b.unit(user(b, side), ucard)) + "は自爆した！！");
}

// 82: a coin toss; the loser goes back to its owner's hand.
void gamble(Battle& b, int side, int, int&) {
    bool ok = fx::chance(b, 50);
    if (ok) {
        // stresist reports through r, which has to start at 0; a value above 0 means the target
        // resists. It is asked only when the toss was won, and a resisted win counts as a loss.
        int r = 0;
        stresist(b, r);
        if (r > 0) ok = false;
    }
    if (ok) {
        fx::tohand(b, target(b, side));
        fx::knockout(b, target(b, side));
        return;
    }
    // Reached by a lost toss and by a won one that was resisted: in both cases the user goes back
    // and the target stays.
    fx::line(b, "判定失敗！　自分に跳ね返ってきた！");
    fx::tohand(b, user(b, side));
    fx::knockout(b, user(b, side));
}

// 146: the earth swallows a unit of LV 30 or less; one that resists death or
// earth is left alone without a word.
void swallow(Battle& b, int side, int, int&) {
    const int t = target(b, side);
    // Death must come back as exactly resistnormal, whereas earth may be normal or weak. Both
    // refusals leave before the LV test, so the failure line is kept for units that are too high.
    if (resist(b, t, eldeath) != resistnormal) return;
    const int earth = resist(b, target(b, side), elearth);
    if (earth != resistnormal && earth != resistweak) return;
    // The stored ulv is compared, not ask::lv: a unit of LV 30 is swallowed, one of LV 31 gives
    // the failure line.
    if (b.unit(target(b, side), ulv) > 30) {
        fx::failure(b);
        return;
    }
    fx::line(b, "地割れの中に飲み込んだ！！");
    fx::knockout(b, target(b, side));
}

// 297: quicksand, unless T resists death or earth.
void quicksand(Battle& b, int side, int, int&) {
    const int t = target(b, side);
    const int death = resist(b, t, eldeath);
    const int earth = resist(b, t, elearth);
    // The same pair of resistances as in swallow, but without an LV limit, and a refusal does
    // print the failure line.
    if (death == resistnormal && (earth == resistnormal || earth == resistweak)) {
        fx::line(b, "流砂に相手を飲みこんだ！！");
        fx::knockout(b, t);
    } else {
        fx::failure(b);
    }
}

// 419: T cut in two when it does not resist death and U's LV is not lower.
void cutintwo(Battle& b, int side, int, int&) {
    const int t = target(b, side);
    const bool death = resist(b, t, eldeath) == resistnormal;
    // Equal levels are enough: LV 20 against LV 20 kills, LV 19 against LV 20 does not. Both sides
    // go through ask::lv, unlike the LV tests on the raw ulv field.
    const bool higher = ask::lv(b, user(b, side)) >= ask::lv(b, t);
    if (death && higher) {
        fx::line(b, "そして真っ二つに切り裂いた！");
        fx::knockout(b, t);
    } else {
        fx::line(b, "即死はしなかった！");
    }
}

// 192, 571, 585: the target goes back to its owner's hand unless the user is
// down or the target resists ST異常.  585 also stops summoning for the turn.
void petrify(Battle& b, int side, int key, int&) {
    const bool down = b.unit(user(b, side), uhp) <= 0;
    // A user at 0 HP or less settles the matter at once, and the target's resistance is then not
    // asked.
    const bool ok = !down && resist(b, target(b, side), elailment) == resistnormal;
    if (ok) {
        fx::knockout(b, target(b, side));
        fx::tohand(b, target(b, side));
        // b.ng is written on both paths, 1 for a return and 0 for none, so no value from an
        // earlier action survives this body.
        b.ng = 1;
    } else {
        b.ng = 0;
    }
    // The key only picks the wording here; the return itself has already been decided and done in
    // the same way for the three abilities.
    if (key == ab::blowaway) {
        fx::line(b, ok ? "ＳＴ異常「石化」！　相手ユニットを手札に戻した！" : "石化しなかった！");
    } else {
        fx::line(b, ok ? "相手ユニットを手札に戻した！" : "手札に戻らなかった！");
    }
    // This stands outside the success branch, so summoning ends for the turn even when the target
    // was not returned.
    if (key == ab::hitandrun) b.gameflag(gfsummoned) = 2;
}

// 433, 452, 598: back to the hand without a word unless stresist refuses.
void silentreturn(Battle& b, int side, int, int&) {
    int r = 0;
    stresist(b, r);
    if (r > 0) return;
    fx::knockout(b, target(b, side));
    fx::tohand(b, target(b, side));
}

void userfalls(Battle& b, int side, int, int&) {
    fx::line(b, "アビリティ使用者はＨＰが０に！！");
    fx::knockout(b, user(b, side));
}

void userknockedout(Battle& b, int side, int, int&) { fx::knockout(b, user(b, side)); }

// Several numbers may share one body, which can tell them apart by its key argument, as petrify
// does. A number may stand only once across the lists, since buildtable throws on a repeat.
const EffectEntry entries[] = {
    // --- Instant death -----------------------------------------------------------------
    {ab::deathwhisper,
     [](Battle& b, int side, int, int&) {
         // Undead are immune here, the reverse of ascensionbell, which works on nothing else. For
         // an undead target deathresisted is not called at all.
         if (ask::type(b, target(b, side), typeundead) || fx::deathresisted(b, target(b, side))) {
             fx::failure(b);
             return;
         }
         kill(b, side, "息の根を止めた！！");
     }},
    {ab::halflvdeath,
     [](Battle& b, int side, int, int&) {
         if (fx::deathresisted(b, target(b, side))) return;
         // The user needs at least twice the target's LV. Doubling the target avoids any rounding:
         // a user of LV 21 kills LV 10 (21 against 20) but fails on LV 11 (21 against 22).
         // Resistance ends the body silently, a low LV with the failure line.
         if (b.unit(user(b, side), ulv) < 2 * b.unit(target(b, side), ulv)) {
             fx::failure(b);
             return;
         }
         kill(b, side, "息の根を止めた！！");
     }},
    {ab::undeadbanish,
     [](Battle& b, int side, int, int&) {
         // A target that is not undead, or that resists, is passed over without a line; only the
         // LV test reports failure.
         if (!ask::type(b, target(b, side), typeundead)) return;
         if (fx::deathresisted(b, target(b, side))) return;
         if (b.unit(user(b, side), ulv) < 2 * b.unit(target(b, side), ulv)) {
             fx::failure(b);
             return;
         }
         kill(b, side, "聖なる力がアンデッドを浄化！！");
     }},
    {ab::ascensionbell,
     [](Battle& b, int side, int, int&) {
         if (!ask::type(b, target(b, side), typeundead) || fx::deathresisted(b, target(b, side))) {
             fx::failure(b);
             return;
         }
         kill(b, side, "聖なる力がアンデッドを浄化！！");
     }},
    {ab::banish, banish},
    {ab::dimensionrift, banish},
    {ab::deathhand, slay},
    {ab::condemn, slay},
    {ab::crashdown, slay},
    {ab::forbiddenart,
     [](Battle& b, int side, int, int&) {
         if (!fx::deathresisted(b, target(b, side))) {
             fx::line(b, "息の根を止めた！！");
             fx::knockout(b, target(b, side));
         } else {
             fx::line(b, "効かなかった");
         }
         // The price is paid whether or not the target died. The player is found from the side of
         // the user's current slot, and the 20 comes straight off uhp with no floor here, so 15 HP
         // becomes -5.
         const int p = playerslot(sideof(user(b, side)));
         b.unit(p, uhp) -= 20;
         fx::line(b, "プレイヤーにダメージ２０！");
     }},
    {ab::fissure, swallow},
    {ab::deathblow,
     [](Battle& b, int side, int, int&) {
         if (fx::deathresisted(b, target(b, side))) {
             fx::line(b, "即死はしなかった！");
             return;
         }
         fx::line(b, "そして真っ二つに切り裂いた！");
         fx::knockout(b, target(b, side));
     }},
    {ab::quicksand, quicksand},
    {ab::deathscythe, cutintwo},
    {ab::lvdeath,
     [](Battle& b, int side, int, int&) {
         // The user's LV is reset before the resistance is asked, so it is spent even when the
         // target survives.
         fx::resetlv(b, user(b, side));
         if (fx::deathresisted(b, target(b, side))) {
             fx::failure(b);
         } else {
             fx::line(b, "息の根を止めた！！");
             fx::knockout(b, target(b, side));
         }
     }},
    {ab::headhunt,
     [](Battle& b, int side, int, int&) {
         fx::knockout(b, target(b, side));
         const int p = playerslot(1 - side);
         b.unit(p, uhp) -= 10;
         fx::line(b, "相手プレイヤー・" + cardname(b, b.unit(p, ucard)) + "に１０ダメージ！");
     }},
    {ab::exorcise,
     [](Battle& b, int side, int, int&) {
         const int t = target(b, side);
         const bool normal = resist(b, t, elailment) == resistnormal;
         const bool undead = ask::type(b, t, typeundead);
         // The roll is made whatever the two tests above gave. Folding it into the condition would
         // skip it for targets that cannot be hit and so change how often fx::chance is called.
         const bool hit = fx::chance(b, 50);
         if (undead && normal && hit) {
             fx::line(b, "石化して蘇ることができなくなった！！");
             fx::knockout(b, t);
             b.unit(t, uowner) = pileremoved;
         } else {
             fx::failure(b);
         }
     }},
    {ab::crystallize,
     [](Battle& b, int side, int, int&) {
         fx::knockout(b, target(b, side));
         b.wt(side) += ask::lv(b, target(b, side));
         fx::line(b, "ユニットを墓地に送り、ＬＶをＷＴに変換！！");
     }},
    {ab::lifeprice,
     [](Battle& b, int side, int, int&) {
         const int p = playerslot(side);
         // The HP is halved first and unconditionally, as no resistance is asked in this body; the
         // rounding of odd values is left to rt::halve.
         b.unit(p, uhp) = rt::halve(b.unit(p, uhp));
         fx::knockout(b, target(b, side));
         b.unit(target(b, side), uowner) = pileremoved;
         fx::line(b, "プレイヤーのＨＰと引き換えにユニットを攻撃！");
     }},
    {ab::lifetribute,
     [](Battle& b, int side, int, int&) {
         const int t = target(b, side);
         // The player healed is the one on the target's side, not necessarily the user's. maxhp is
         // read before the knockout, and the sum has no upper limit here: 30 HP and a unit of
         // maxhp 40 give 70.
         const int p = playerslot(sideof(t));
         b.unit(p, uhp) += maxhp(b, t);
         fx::knockout(b, t);
         fx::line(b, "暗黒回帰でＨＰが回復した！！");
     }},
    {ab::mutualdefeat,
     [](Battle& b, int side, int, int&) {
         fx::knockout(b, user(b, side));
         b.unit(user(b, side), uowner) = b.turn;
         fx::knockout(b, target(b, side));
         fx::line(b, "機械属性ユニットを破壊した！");
     }},

    // --- Back to the hand --------------------------------------------------------------
    {ab::sendback, gamble},
    {ab::driveback, [](Battle& b, int side, int, int&) { backtohand(b, target(b, side)); }},
    {ab::rebound, [](Battle& b, int side, int, int&) { backtohand(b, target(b, side)); }},
    {ab::lesserbanish,
     [](Battle& b, int side, int, int&) {
         if (fx::steffectresisted(b)) return;
         // A user of equal LV still succeeds; a lower one ends the body without a line, as
         // resistance does.
         if (ask::lv(b, user(b, side)) < ask::lv(b, target(b, side))) return;
         backtohand(b, target(b, side));
     }},
    {ab::expel,
     [](Battle& b, int side, int, int&) {
         if (fx::steffectresisted(b)) return;
         fx::knockout(b, target(b, side));
         fx::tohand(b, target(b, side));
     }},
    {ab::blowaway, petrify},
    {ab::launch, petrify},
    {ab::hitandrun, petrify},
    {ab::forcedreturn, silentreturn},
    {ab::recall, silentreturn},
    {ab::blastaway, silentreturn},

    // --- The user's end ----------------------------------------------------------------
    {ab::selfdestruct, [](Battle& b, int side, int, int&) { selfdestruct(b, side); }},
    {ab::lifeflame, [](Battle& b, int side, int, int&) { selfdestruct(b, side); }},
    {ab::skyrite,
     [](Battle& b, int side, int, int&) {
         int r = 0;
         stresist(b, r);
         // Resistance only withholds the levitation from the target; the user leaves the game
         // either way.
         if (r == 0) {
             b.effect(target(b, side), eflevitate) = 100;
             fx::line(b, "チョコボに乗ってパワーアップ！");
         }
         fx::knockout(b, user(b, side));
         b.unit(user(b, side), uowner) = pileremoved;
     }},
    {ab::scatterbloom,
     [](Battle& b, int side, int, int&) {
         vanish(b, side);
         fx::line(b, "相手プレイヤーに不意打ち！");
         fx::line(b, "そして何処かへと去っていった");
     }},
    {ab::devotion,
     [](Battle& b, int side, int, int&) {
         vanish(b, side);
         fx::line(b, "自らの生命をプレイヤーのＨＰに変換！！");
     }},
    {ab::substitute,
     [](Battle& b, int side, int, int&) {
         vanish(b, side);
         fx::effects(b, side, {{efblink, 4}}, "ＳＴ効果「ブリンク」　物理攻撃を一度だけ無効化！");
     }},
    {ab::partingblast,
     [](Battle& b, int side, int, int&) {
         // The HP is set to 0 directly and fx::knockout is not called, unlike in vanish, so
         // nothing else that knockout does happens here.
         b.unit(user(b, side), uhp) = 0;
         b.unit(user(b, side), uowner) = pileremoved;
     }},
    {ab::recklessblow,
     [](Battle& b, int side, int, int&) {
         // A user already down takes no recoil and gets no line. Otherwise the 10 may bring it to
         // 0 or below, and no knockout is called here.
         if (b.unit(user(b, side), uhp) <= 0) return;
         b.unit(user(b, side), uhp) -= 10;
         fx::line(b, cardname(b, b.unit(user(b, side), ucard)) + "＞反動で１０ダメージ");
     }},
    {ab::decayingbody, userfalls},
    {ab::shatterattack, userfalls},
    {ab::desperateshot, userfalls},
    {ab::desperatecharge, userfalls},
    {ab::instantstrike, userknockedout},
    {ab::suicideattack, userknockedout},
    {ab::crystalascension,
     [](Battle& b, int side, int, int&) {
         b.wt(side) += 20;
         fx::knockout(b, user(b, side));
         fx::line(b, "自分自身を墓地に送ってＷＴを得た！");
     }},
};

}  // namespace

// The span only views entries, which has static storage, so it stays valid for the whole run.
std::span<const EffectEntry> effectgroups::removals() { return entries; }

}  // namespace battle
