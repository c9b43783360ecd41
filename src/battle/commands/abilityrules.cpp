#include "battle/commands/abilityrules.h"

#include <string>

#include "battle/combat/placeunit.h"
#include "battle/commands/looks.h"
#include "battle/rules/abilities.h"
#include "battle/rules/ask.h"
#include "battle/rules/codes.h"
#include "battle/rules/queries.h"
#include "battle/rules/stats.h"
#include "runtime/text.h"

namespace battle {

namespace {

bool isunitcard(const Battle& b, int card) {
    const int kind = b.carddata(card, ckind);
    return kind == data::KindCharacter || kind == data::KindMonster;
}

void refuse(Battle& b, const std::string& text) {
    b.ng = 1;
    abilitycaption(b, text);
}

// The condition of ability 443: the three spells held in gfchosen1..3, and
// the costs of their effect abilities.
void threespells(Battle& b, int side) {
    if (b.gameflag(gfchosen1) == 0) {
        refuse(b, "火属性魔法がサクリファイスされていません");
    } else if (b.gameflag(gfchosen2) == 0) {
        refuse(b, "氷属性魔法がサクリファイスされていません");
    } else if (b.gameflag(gfchosen3) == 0) {
        refuse(b, "雷属性魔法がサクリファイスされていません");
    }
    int wt = 0;
    int sac = 0;
    for (int w = gfchosenfirst; w <= gfchosenlast; ++w) {
        const int effect = b.carddata(b.gameflag(w), ceffect);
        wt = rt::narrow16(wt + b.abilitydata(effect, abwt));
        sac = rt::narrow16(sac + b.abilitydata(effect, absacrifice));
    }
    if (b.wt(side) < wt) {
        refuse(b, "このアビリティを使うにはＷＴが" + rt::Str(wt) + "必要です");
        return;
    }
    if (b.sacrifice(side) < sac) refuse(b, "アビリティにサクリファイスが" + rt::Str(sac) + "必要です");
}

// The last sacrificed card must be a unit of a type: put into the preview
// slot to ask its type.  Only while nothing has refused yet.
void sacrificedtype(Battle& b, int side, int type, const char* text) {
    if (b.ng != 0) return;
    const int card = b.sacrificed(side);
    if (!isunitcard(b, card)) {
        b.ng = 1;
        return;
    }
    placeunit(b, previewslot, card);
    if (!ask::type(b, previewslot, type)) refuse(b, text);
}

void lastsacrificed(Battle& b, int side, int card, const char* text) {
    if (b.sacrificed(side) != card) refuse(b, text);
}

}  // namespace

void abilityconditions(Battle& b, int slot) {
    const int T = b.turn;
    const int ab = b.actability(T);
    const int A = b.actslot(b.actplayer);
    const int S = b.actslot(T);
    const bool magic = b.abilitydata(ab, abkind) == abmagic;

    b.ng = 0;
    if (magic && !ask::has(b, playerslot(T), ab::magicmastery) && b.fieldeffect(T, femute) > 0)
        refuse(b, "ミュート状態で魔法が使用できません");
    int wtneeded = b.abilitydata(ab, abwt);
    if (magic && ask::has(b, A, ab::thriftycast) && !ask::has(b, A, ab::magicfocus) &&
        !ask::has(b, A, ab::doublecast)) {
        if (b.abilitydata(ab, absacrifice) != 0) {
            refuse(b, "現在サクリファイスの必要なアビリティは使えません");
        } else {
            wtneeded = 10;
        }
    }
    const bool doubled = magic && b.abilitydata(ab, abtarget) == 31 && ask::has(b, A, ab::magicfocus);
    if (doubled) wtneeded = rt::narrow16(wtneeded * 2);
    if (b.wt(T) < wtneeded) b.ng = 1;
    int sacneeded = b.abilitydata(ab, absacrifice);
    if (doubled) sacneeded = rt::narrow16(sacneeded * 2);
    if (b.sacrifice(T) < sacneeded) b.ng = 1;

    switch (ab) {
        case 25:
            if (b.slotstate(playerslot(T), 0) < 3) refuse(b, "プレイヤーの持つクリスタルが足りません");
            break;
        case 54:
            if (b.gameflag(gfsummoned) > 0 || b.gameflag(gfequipped) == 1 || b.gameflag(gfcardused) == 1 ||
                b.gameflag(gfacted) == 1)
                refuse(b, "既に他の行動がなされています");
            break;
        case 61:
        case 62:
        case 168:
        case 413:
            if (ask::lv(b, S) <= 0) refuse(b, "ＬＶが足りません");
            break;
        case 72:
            if (b.slotstate(slot, 0) < 3) refuse(b, "アビリティを使おうとするユニットのクリスタルが足りません");
            break;
        case 99: lastsacrificed(b, T, 73, "最後にサクリファイスされたカードがエリクサーではありません"); break;
        case 122:
            if (b.unit(A, uturns) < 6) refuse(b, "召喚されてからまだ６ターン経過していません");
            break;
        case 129: sacrificedtype(b, T, typefire, "サクリファイスカードが火属性ユニットではありません"); break;
        case 186: sacrificedtype(b, T, typewater, "サクリファイスカードが水属性ユニットではありません"); break;
        case 411: sacrificedtype(b, T, typewind, "サクリファイスカードが風属性ユニットではありません"); break;
        case 412: sacrificedtype(b, T, typeearth, "サクリファイスカードが土属性ユニットではありません"); break;
        case 498: sacrificedtype(b, T, typelight, "サクリファイスカードが光属性ユニットではありません"); break;
        case 430:
            if (b.ng == 0 && !isunitcard(b, b.sacrificed(T))) refuse(b, "サクリファイスカードがユニットではありません");
            break;
        case 173:
        case 175:
        case 179:
        case 197:
        case 198:
        case 426:
        case 428:
        case 495:
            if (b.unit(A, uspecial) > 0) refuse(b, "既に特殊アイテムが装備されています");
            break;
        case 178:
        case 437:
            if (b.battledeck(b.actplayer, 0) == 0) refuse(b, "デッキにカードが１枚以上残っていません");
            break;
        case 196:
            if (b.unit(A, uarmour) > 0) refuse(b, "既に防具が装備されています");
            break;
        case 422:
            if (b.unit(A, uaccessory) > 0) refuse(b, "既に装飾が装備されています");
            break;
        case 408:
        case 409:
        case 415:
        case 481:
        case 588:
            if (ask::lv(b, S) < 10) refuse(b, "ＬＶが１０に足りません");
            break;
        case 410: {
            if (ask::atkeepng(b, S) < 10) refuse(b, "ＡＴが１０に足りません");
            if (b.hpplus(S, 0) > 0 || b.hpplus(S, 1) > 0 || b.hpplus(S, 2) > 0)
                refuse(b, "ＭＡＸＨＰアップのアビリティが使われているときこのアビリティは使用できません");
            break;
        }
        case 417:
        case 438:
        case 450:
        case 484:
            if (ask::lv(b, S) < 20) refuse(b, "ＬＶが２０に足りません");
            break;
        case 443: threespells(b, T); break;
        case 451:
            if (ask::lv(b, S) > 0) refuse(b, "ＬＶが０ではありません");
            break;
        case 464:
            if (b.wt(T) < b.unit(S, uhp))
                refuse(b, "このアビリティを使うにはＷＴが" + rt::Str(b.unit(S, uhp)) + "必要です");
            break;
        case 470: {
            const int card = b.sacrificed(T);
            if (!(b.carddata(card, ckind) == data::KindEquip || b.carddata(card, cthrowable) == 1)) {
                refuse(b, "サクリファイスされたカードが武器ではありません");
            } else if (b.wt(T) < b.carddata(card, ccost)) {
                refuse(b, "この武器を投げるにはＷＴが" + rt::Str(b.carddata(card, ccost)) + "必要です");
            }
            break;
        }
        case 483:
            if (b.gameflag(gfchosen1) == 0) refuse(b, "火属性魔法がサクリファイスされていません");
            break;
        case 524:
            if (b.gameflag(gfchosen2) == 0) refuse(b, "氷属性魔法がサクリファイスされていません");
            break;
        case 486: {
            const int c = b.sacrificed(T);
            if (c != 61 && c != 62 && c != 216) refuse(b, "サクリファイスカードがケアル系魔法ではありません");
            break;
        }
        case 500:
            if (!ask::has(b, S, ab::steal)) refuse(b, "「盗む」が使えないと使えません");
            break;
        case 505: {
            // The drain may raise HP above MAX HP; it is not used again while
            // the unit stands above it.
            if (b.unit(S, uhp) > ask::maxhpkeepng(b, S)) refuse(b, "ＭＡＸＨＰがＨＰを越えています");
            break;
        }
        case 522: lastsacrificed(b, T, 215, "地属性魔法がサクリファイスされていません"); break;
        case 534:
            if (b.unit(S, uhp) <= 20) refuse(b, "ＨＰが２０以下です");
            break;
        case 562:
        case 585:
            if (b.gameflag(gfsummoned) == 1) refuse(b, "ユニットを召喚した後では使用できません");
            break;
        case 563:
            if (b.actstatus(S, aswallpress3) == 0) refuse(b, "ウォールプレスを３回使用した後でないと使用できません");
            break;
        case 567:
            b.j = 0;
            for (int place = 0; place <= 4; ++place)
                if (b.unit(slotof(T, place), ucard) > 1) b.j += 1;
            if (b.j > 1) refuse(b, "自フィールドに他のユニットがいるときは使用できません");
            break;
        case 577: lastsacrificed(b, T, 136, "デジョンがサクリファイスされていません"); break;
        case 578: lastsacrificed(b, T, 212, "ファイガがサクリファイスされていません"); break;
        case 581: {
            const int need = static_cast<int>(rt::Int(b.turncount * 2.5));
            if (b.wt(T) < need) refuse(b, "このアビリティを使うにはＷＴが" + rt::Str(need) + "必要です");
            break;
        }
        case 592: lastsacrificed(b, T, 389, "フリーズがサクリファイスされていません"); break;
        case 593: lastsacrificed(b, T, 213, "ブリザガがサクリファイスされていません"); break;
        case 594: lastsacrificed(b, T, 214, "サンダガがサクリファイスされていません"); break;
        case 595: lastsacrificed(b, T, 216, "ケアルガがサクリファイスされていません"); break;
        default: break;
    }
}

}  // namespace battle
