#include "battle/combat/reactions.h"

#include <string>

#include "battle/rules/abilities.h"
#include "battle/rules/ask.h"
#include "battle/rules/codes.h"
#include "battle/rules/msgqueue.h"
#include "battle/rules/piles.h"
#include "runtime/intdiv.h"
#include "runtime/text.h"

namespace battle {

namespace {

using ask::has;
using ask::type;

// The equip mode of a use card held as a magic sword in the special column.
constexpr int swordmode = emmagicsword;

// The magic sword the unit holds (its card), or 0.
int swordof(const Battle& b, int slot) {
    if (b.unit(slot, umodeof(uspecial)) != swordmode) return 0;
    return b.unit(slot, uspecial);
}

int swordclass(const Battle& b, int sword) { return b.carddata(sword, cswordclass); }

}  // namespace

namespace reactiondetail {

// The seal of the shield card 236 gives way one step per damaging blow.
void sealstep(Battle& b, int t) {
    // The branches exclude each other, so one call moves the mark on by one step: none, seal 1,
    // seal 2, seal 3.
    if (b.actstatus(t, asseal1) == 0 && b.actstatus(t, asseal2) == 0) {
        b.actstatus(t, asseal1) = 100;
    } else if (b.actstatus(t, asseal1) == 100) {
        b.actstatus(t, asseal1) = 0;
        b.actstatus(t, asseal2) = 100;
    } else if (b.actstatus(t, asseal2) == 100) {
        b.actstatus(t, asseal2) = 0;
        b.actstatus(t, asseal3) = 100;
    }
}

}  // namespace reactiondetail

void magicsideeffects(Battle& b, int side) {
    auto U = [&]() -> int { return b.actslot(side); };
    auto T = [&]() -> int { return b.actslot(1 - side); };

    if (has(b, U(), ab::magicberserk)) {
        int r = 0;
        stresist(b, r);
        if (r == 0) {
            b.effect(U(), efberserk) = 100;
            queueline(b, "魔法使用で「バーサク」暴走状態に！");
        }
    }
    if (has(b, U(), ab::magicgrace)) {
        const int p = playerslot(sideof(U()));
        b.unit(p, uwait) = 0;
        damageunit(b, p, -10);
        queueline(b, "魔法使用でプレイヤーのＨＰ回復！アクティブに！");
    }
    if (has(b, U(), ab::magicelation)) {
        if (b.hpplus(U(), pluslasting) < 50) {
            b.hpplus(U(), pluslasting) += 5;
            damageunit(b, U(), -5);
        }
        if (b.atplus(U(), pluslasting) < 50) b.atplus(U(), pluslasting) += 5;
        queueline(b, "魔法使用者のＨＰ・ＡＴ＋５！");
    }
    if (has(b, U(), ab::magicinspiration)) {
        drawcard(b, sideof(U()));
        queueline(b, "魔法使用と同時にカードをドロー！");
        queueline(b, soundtext<4>);
    }
    if (has(b, U(), ab::magicheal)) {
        b.unit(U(), uhp) += 10;
        queueline(b, "魔法使用と同時にＨＰが回復！");
    }
    if (has(b, U(), ab::magiccurse) && !isplayerslot(T())) {
        b.hpplus(T(), pluslasting) -= 10;
        queueline(b, "魔法対象者のＭＨＰ－１０！！");
    }
}

constexpr AbilityMask clawmask{ab::corpseclaw, ab::silenceclaw, ab::blindclaw, ab::frostclaw};

namespace reactiondetail {

void blowadditions(Battle& b, int side, int u, int t, int a, int d, AbilityMemo& m) {
    // The blow changes HP, modifiers and statuses: no card or held card (so
    // not the magic sword held), and neither participant.  The action
    // changes only at the end of each branch, after its last question.
    const bool acting = side == b.actplayer;
    const int sword = swordof(b, u);
    MemoSlot uq(m, b, u);

    if (b.effect(u, efgrowl) > 0 && ask::physical(b, a) && ask::resist(b, t, eleffect, m) == resistnormal) {
        b.atplus(t, pluslasting) = -10;
        queueline(b, "追加効果でＡＴダウン！！");
    }

    // The resistance to ailments is asked where the blow may add one (the
    // claws, the poison blow, a magic sword that adds an ailment); elsewhere
    // only the ng it leaves, 0, is kept.
    const bool mayail =
        uq.mayhave<clawmask>() || b.effect(u, efpoisonblow) > 0 || (acting && sword > 0 && swordclass(b, sword) == 2);
    if (!mayail) b.ng = 0;
    if (mayail && ask::resist(b, t, elailment, m) == resistnormal) {
        auto ail = [&](int n, const char* text) {
            b.ailment(t, n) = 4;
            queueline(b, text);
        };
        if (uq.has(ab::corpseclaw)) ail(alzombie, "追加効果でＳＴ異常「ゾンビ」！");
        if (b.effect(u, efpoisonblow) > 0) ail(alpoison, "追加効果でＳＴ異常「毒」！");
        if (uq.has(ab::silenceclaw)) ail(alsilence, "追加効果でＳＴ異常「沈黙」！");
        if (uq.has(ab::blindclaw)) ail(alblind, "追加効果でＳＴ異常「暗闇」！");
        if (uq.has(ab::frostclaw)) ail(alfreeze, "追加効果でＳＴ異常「フリーズ」！");
        if (sword > 0 && swordclass(b, sword) == 2 && acting) {
            const int n = -b.carddata(sword, cswordability);
            if (n >= 1 && n <= 19) {
                b.ailment(t, n) = 4;
                queueline(b, "魔法剣の追加ＳＴ異常「" + b.ailmentname(n, 0) + "」！");
            }
        }
    }

    {
        // The resistance asked only for a sword that adds an effect: the
        // question just before left ng at 0 as this one would.
        if (acting && sword > 0 && swordclass(b, sword) == 2 && ask::resist(b, t, eleffect, m) == resistnormal) {
            const int n = b.carddata(sword, cswordability);
            if (n >= 1 && n <= 199) {
                b.effect(t, n) = 4;
                queueline(b, "魔法剣の追加ＳＴ効果「" + b.effectname(n, 0) + "」！");
            }
        }
    }

    if (isplayerslot(t)) {
        if (uq.has(ab::plunder)) {
            drawcard(b, side);
            queueline(b, soundtext<4>);
            queueline(b, "カードを１枚引いた！");
        }
        if (a == ab::rob) b.actability(side) = ab::steal;
        return;
    }

    if (uq.has(ab::lifesteal)) {
        const int h = static_cast<int>(rt::halve(d));
        if (type(b, t, typeundead)) {
            damageunit(b, u, h);
            damageunit(b, t, -h);
            queueline(b, "しかし", StrNum{h}, "ポイントＨＰを吸収された！");
        } else {
            for (b.i = 0; b.i <= 2; b.i += 1) b.hpplus(u, b.i) = 0;
            b.hpplus(u, pluslasting) = h;
            queueline(b, "更にＭＡＸＨＰが", StrNum{h}, "アップ！");
        }
    }
    if (uq.has(ab::maneater) && acting && (type(b, t, typemale) || type(b, t, typefemale)) &&
        ask::resist(b, t, eldeath, m) == resistnormal) {
        b.unit(t, uhp) = 0;
        queueline(b, "追加効果で即死！");
    }
    if (uq.has(ab::weakeningfang)) {
        b.atplus(t, plusnext) -= 10;
        queueline(b, "更に追加効果でＡＴ－１０！！");
    }
    if (sword > 0 && swordclass(b, sword) == 3 && acting) {
        b.actability(side) = b.carddata(sword, ceffect);
        queueline(b, "魔法剣", Lasting{b.g->cardtext(sword, 0)}, "の追加効果！");
    }
    if (uq.has(ab::weakhunter) && ask::at(b, t) <= 10) {
        b.unit(t, uhp) = 0;
        queueline(b, "ＡＴ１０以下のユニットに追加効果・戦闘不能！");
    }
}

}  // namespace reactiondetail

}  // namespace battle
