/*
 * Holds the names and descriptions of the statuses and lays out one page of the status view.
 * initstatusnames has to run before a page is built, because the line routines read their text
 * from the battle's tables, not from the constants. statuspage walks the unit's statuses twice,
 * first to count them and settle the page number, then to lay out the status whose rank equals
 * that number. The result is a list of prints and a description, which the caller draws.
 */
#include "battle/view/statusnames.h"

#include <string_view>

#include "battle/rules/codes.h"
#include "data/labels.h"
#include "runtime/text.h"

namespace battle {

namespace {

// index is the row in the battle's table; the name goes to column 0 and the description to column
// 1.
struct Entry {
    int index;
    const char* name;
    const char* description;
};

constexpr Entry ailments[] = {
    {1, "毒", "ターン開始時に１０ダメージ（アンデッドには回復）"},
    {2, "暗闇", "通常攻撃の命中率が半減"},
    {3, "沈黙", "このユニットは魔法を使えない"},
    {4, "睡眠", "このユニットは常に行動完了状態で行動ができない　（ダメージを受けると回復）"},
    {5, "混乱", "このユニットは攻撃した後、与えたダメージの半分を自分も受ける"},
    {6, "猛毒", "このユニットはスタートフェイズにＨＰが自然回復しない"},
    {7, "ドンアク", "このユニットはアビリティを使用不能"},
    {8, "ゾンビ", "ＨＰが回復する魔法やアビリティでダメージ　逆に毒属性のダメージでＨＰ回復"},
    {9, "死の宣告", "この効果がターン開始時に無くなったとき、このキャラは即死する（アンデッドには無効）"},
    {10, "蛙", "ＡＴ半減　アビリティ・アイテム使用不可"},
    {11, "ピラミッド", "ＡＴ＝０　アビリティ使用不可能　ダメージを受けると回復"},
    {12, "老化", "相手のスタンバイフェイズごとにＬＶ・ＡＴともに－５"},
    {13, "フリーズ", "受ける物理属性のダメージが２倍"},
};

// The rows need not be contiguous: 7 and 9 have no entry, so their text stays empty after
// initstatusnames.
constexpr Entry actstatuses[] = {
    {1, "甲殻", "自分自身のＨＰ／ＭＡＸＨＰ＋１０　かさねがけ不可"},
    {2, "警戒", "次の自分のターンにアクティブ状態になる"},
    {3, "ためる", "次の自分のターンまでＡＴ２倍　攻撃すると元に戻る"},
    {4, "ジャンプ", "この状態のユニットには攻撃不可能"},
    {5, "カオスの加護", "火・水・土・風全ての属性を持つユニットとして扱われる"},
    {6, "ＳＴガードブレイク", "ステータス異常無効・ステータス効果無効を全て排除"},
    {8, "アーマー解除", "このユニットのＡＴ＋２０・ＭＡＸＨＰ＋１０・ＬＶ０　全ての耐性に弱くなる"},
    {10, "魔封剣", "このユニットが生きている限り全てのユニットの魔法を無効化"},
    {11, "トランス", "変身してパワーアップ　時間と共に解除される"},
    {12, "封印解除能力ＬＶ１",
     "このユニットが「血塗られた盾」を装備し、後２回ダメージを受けると「血塗られた盾」の封印が解ける"},
    {13, "封印解除能力ＬＶ２",
     "このユニットが「血塗られた盾」を装備し、後１回ダメージを受けると「血塗られた盾」の封印が解ける"},
    {14, "封印解除能力ＬＶ３", "このユニットの装備している「血塗られた盾」の封印が解ける！"},
    {15, "自動戦闘不能", "カウントが０になったとき、このユニットは墓地へ送られる"},
    {16, "ウォールプレスＬＶ１", "ウォールプレスを後２回使用することでクラッシュダウンを使用可能"},
    {17, "ウォールプレスＬＶ２", "ウォールプレスを後１回使用することでクラッシュダウンを使用可能"},
    {18, "ウォールプレスＬＶ３", "アビリティ「クラッシュダウン」を使用可能"},
    {19, "ＡＴ・ＭＨＰ＋１０", "ＡＴ／ＭＨＰがともに１０アップする"},
    {20, "ＡＴ・ＭＨＰ＋２０", "ＡＴ／ＭＨＰがともに２０アップする"},
};

// The element and added-type rows are not listed here; initstatusnames composes them from the word
// lists below.
constexpr Entry effects[] = {
    {1, "シェル", "受ける魔法ダメージを全て半減"},
    {2, "プロテス", "受ける物理ダメージを全て半減"},
    {3, "リジェネ", "スタンバイフェイズにＨＰ＋１０　アンデッドにはダメージ"},
    {4, "リフレク", "魔法攻撃を魔法攻撃をしかけてきた相手に反射"},
    {5, "リレイズ", "戦闘不能になった時、手札に戻る"},
    {6, "ブリンク", "物理攻撃を一度だけ無効化する分身を作り出す"},
    {7, "ヘイスト", "先制攻撃が可能"},
    {8, "レビテト", "飛行属性を持つ"},
    {9, "セーバー", "物理攻撃命中率１００％　ＡＴ＋２０"},
    {10, "レジスト", "ターン経過を数えるアビリティ・ＳＴ異常・ＳＴ効果がそれだけ長く継続する"},
    {11, "インビジ", "アビリティの対象にならない　装備・アタック・ブロック・アビリティの使用不可"},
    {50, "遠距離攻撃", "アビリティ・遠距離攻撃を持っていないユニットから反撃されない"},
    {61, "うなり声", "直接攻撃してダメージを与えたとき相手のＡＴを１０減らす"},
    {62, "衝撃波",
     "攻撃フェイズの通常攻撃が無属性で、かつダメージが相手ユニットのＨＰを上回ったとき、その分のダメージを敵プレイヤー"
     "に与える"},
    {63, "追加効果・毒", "直接攻撃してダメージを与えたとき相手に毒を与える"},
    {64, "記憶喪失", "アビリティ・アイテムの対象にならない"},
    {101, "スロウ", "戦闘のとき、相手に先制される"},
    {102, "ストップ", "このステータスである限り、スタンバイフェイズでウェイト状態になる"},
    {103, "バーサク", "このステータスが続く限り、通常行動フェイズに行動不可　戦闘フェイズに強制参加　ＡＴ＋１５"},
    {107, "ロストアビリティ", "このユニットはアビリティを使用不能"},
    {161, "重力", "飛行属性が無効化　他のどのアビリティよりも優先される"},
    {162, "暴走", "このステータスが続く限り、攻撃フェイズに強制参加　アクティブアビリティ使用不可能"},
    {163, "消去：アンデッド", "「死属性」を無効化"},
};

constexpr Entry fieldeffects[] = {
    {10, "ＳＴガードブレイク", "ユニットのステータス異常無効・ステータス効果無効を全て排除"},
    {11, "ミュート", "敵・味方ともに魔法使用不可能"},
    {12, "裏のないコイン", "５０％の確率で発動するアビリティを１００％に変える"},
    {13, "ドロー不可", "スタンバイフェイズにドローができない"},
    {14, "汚染状態", "スタンバイフェイズに１０ダメージ（固定）"},
    {15, "亀の甲羅", "使用したターン　反撃のダメージをすべてゼロにする"},
};

constexpr Entry auras[] = {
    {1, "水のいたわり", "回復魔法の回復量が１０増加"},
    {2, "火のカオス", "自フィールドに存在する全ての火属性を持つユニットにＡＴ＋１０・ＭＡＸＨＰ＋１０"},
    {3, "水のカオス", "自フィールドに存在する全ての水属性を持つユニットにＡＴ＋１０・ＭＡＸＨＰ＋１０"},
    {4, "風のカオス", "自フィールドに存在する全ての風属性を持つユニットにＡＴ＋１０・ＭＡＸＨＰ＋１０"},
    {5, "土のカオス", "自フィールドに存在する全ての土属性を持つユニットにＡＴ＋１０・ＭＡＸＨＰ＋１０"},
    {10, "オールリフレク", "魔法攻撃を魔法攻撃をしかけてきた相手に反射"},
    {11, "デルタアタック", "リフレクで反射した魔法が相手フィールドのユニット・プレイヤーにランダムで命中する"},
    {51, "飛竜草", "飛竜草を召喚されている状態！"},
};

// The nine elements 炎 .. 闇 of the element rows of the status effects, in the
// order of their rows: the element's word in an attack row and in a defence or
// weakness row (the rows' names take the element's name).
struct ElementWords {
    const char* attack;
    const char* defence;
};

// Entry e belongs to element elfire + e, so the order must not change. The two words differ in the
// second entry alone.
constexpr ElementWords elements[] = {
    {"炎属性", "炎属性"}, {"冷気属性", "氷属性"},   {"雷属性", "雷属性"}, {"風属性", "風属性"}, {"水属性", "水属性"},
    {"地属性", "地属性"}, {"聖なる力", "聖なる力"}, {"毒属性", "毒属性"}, {"闇属性", "闇属性"},
};

// The type rows 71..77 (火 .. 闇, then 石 at 77): the first character names the type.
constexpr const char* typerows[] = {"火", "水", "風", "土", "光", "闇", "石"};

// The array is taken by reference, so its length follows the table when entries are added. Rows
// without an entry are left as they are.
template <class T, std::size_t N>
void fill(T& table, const Entry (&entries)[N]) {
    for (const Entry& e : entries) {
        table(e.index, 0) = e.name;
        table(e.index, 1) = e.description;
    }
}

// upper is the last row itself, not the number of rows.
template <class T>
void clear(T& table, int upper) {
    for (int n = 0; n <= upper; ++n) {
        table(n, 0).clear();
        table(n, 1).clear();
    }
}

}  // namespace

// Clearing comes first, so a row without text reads as empty and a repeated call starts afresh.
// The composed rows are written after the effects table and would win if a code occurred in both.
void initstatusnames(Battle& b) {
    clear(b.ailmentname, 19);
    clear(b.actstatusname, 199);
    clear(b.effectname, 199);
    clear(b.fieldeffectname, 100);
    clear(b.auraname, 100);

    fill(b.ailmentname, ailments);
    fill(b.actstatusname, actstatuses);
    fill(b.effectname, effects);
    for (int e = 0; e < 9; ++e) {
        const ElementWords& w = elements[e];
        // Each element fills three rows: attack, immunity and weakness. For e = 1 the attack text
        // uses 冷気属性 and the other two use 氷属性.
        const int el = elfire + e;
        const std::string element(data::elementname(el));
        b.effectname(efattackelement(el), 0) = "攻撃属性・" + element;
        b.effectname(efattackelement(el), 1) = std::string("攻撃するときのダメージが") + w.attack + "に変換される";
        b.effectname(efnullelement(el), 0) = "防御属性・" + element + "無効";
        b.effectname(efnullelement(el), 1) = std::string("受ける") + w.defence + "のダメージを無効化";
        b.effectname(efweakelement(el), 0) = "弱点・" + element;
        b.effectname(efweakelement(el), 1) = std::string("受ける") + w.defence + "のダメージが２倍";
    }
    // t = 0 is typefire with 火, and t = 6 is the last word, giving the name 石属性追加.
    for (int t = 0; t < 7; ++t) {
        b.effectname(eftypeadded(typefire + t), 0) = std::string(typerows[t]) + "属性追加";
        b.effectname(eftypeadded(typefire + t), 1) =
            std::string("このユニットは") + typerows[t] + "属性を持つユニットとして扱われる";
    }
    fill(b.fieldeffectname, fieldeffects);
    fill(b.auraname, auras);
}

// The trailing space keeps the number apart from the text that follows it.
std::string printitem(int n) { return rt::Str(n) + " "; }

namespace {

// Places the status name at height 17, beneath the card's name, which statuspage prints at height
// 1.
void nameline(const std::string& name, StatusPage& page) { page.prints.push_back({1, 17, name}); }
// The position -1, -1 tells showstatus to print on from the previous text.
void nextline(std::string text, StatusPage& page) { page.prints.push_back({-1, -1, std::move(text)}); }

}  // namespace

// A counter below 100 is shown as turns left; from 100 on there is no turns line, just the name
// and description. A doom counter of 3 is shown as 2, any other ailment with 3 as 3.
void ailmentline(const Battle& b, int index, int counter, StatusPage& page) {
    nameline(b.ailmentname(index, 0), page);
    if (counter < 100) {
        // 死の宣告 strikes when its counter runs out at a turn start: one turn less.
        const int left = index == aldoom ? counter - 1 : counter;
        nextline("ステータス異常:残り" + rt::Str(left) + "turn", page);
    }
    page.description = b.ailmentname(index, 1);
}

// The same limit of 100 applies. With a counter of 4, trance and automatic death show 3, a jump
// shows no turns and the other action statuses show 4.
void actionline(const Battle& b, int index, int counter, StatusPage& page) {
    nameline(b.actstatusname(index, 0), page);
    if (counter < 100) {
        switch (index) {
            case asjump:  // no turns shown
                break;
            case astrance: nextline("トランス状態:残り" + printitem(counter - 1) + "turn", page); break;
            case asautodeath: nextline("自動戦闘不能:残り" + printitem(counter - 1) + "turn", page); break;
            default: nextline("行動ステータス:残り" + printitem(counter) + "turn", page); break;
        }
    }
    page.description = b.actstatusname(index, 1);
}

void effectline(const Battle& b, int index, int counter, StatusPage& page) {
    nameline(b.effectname(index, 0), page);
    if (counter < 100) nextline("ステータス効果:残り" + rt::Str(counter) + "turn", page);
    page.description = b.effectname(index, 1);
}

void fieldline(const Battle& b, int index, int counter, StatusPage& page) {
    nameline(b.fieldeffectname(index, 0), page);
    if (counter < 100) nextline("フィールド効果:残り" + rt::Str(counter) + "turn", page);
    page.description = b.fieldeffectname(index, 1);
}

namespace {

// Walks the unit's present statuses in page order, counting them in j; calls
// show(kind, index, counter) for each with its count in j.
template <class F>
void walkstatuses(Battle& b, int slot, F&& show) {
    // Field effects are stored by side, so the unit's side is worked out from its slot.
    const int side = sideof(slot);
    // j is the rank of the status being shown and, after the walk, the total. The callback must
    // leave i and j alone, since both drive the walk.
    b.j = 0;
    for (b.i = 0; b.i <= 19; ++b.i) {
        if (b.ailment(slot, b.i) > 0) {
            b.j += 1;
            show(0, b.i, b.ailment(slot, b.i));
        }
    }
    // Action statuses and effects share one loop and so alternate by index: action 3 comes before
    // effect 3, and both before action 4. Changing this would renumber the pages.
    for (b.i = 0; b.i <= 199; ++b.i) {
        if (b.actstatus(slot, b.i) > 0) {
            b.j += 1;
            show(1, b.i, b.actstatus(slot, b.i));
        }
        if (b.effect(slot, b.i) > 0) {
            b.j += 1;
            show(2, b.i, b.effect(slot, b.i));
        }
    }
    // These come last and are the same for every unit of the side.
    for (b.i = 0; b.i <= 50; ++b.i) {
        if (b.fieldeffect(side, b.i) > 0) {
            b.j += 1;
            show(3, b.i, b.fieldeffect(side, b.i));
        }
    }
}

}  // namespace

StatusPage statuspage(Battle& b) {
    StatusPage page;
    const int slot = b.selslot;
    page.prints.push_back({1, 1, b.g->cardtext(b.unit(slot, ucard), 0)});

    // The callback does nothing; this walk is made for the total it leaves in j.
    walkstatuses(b, slot, [](int, int, int) {});
    // Page 0, reached by stepping back from page 1 or left by a unit without statuses, becomes the
    // last page. With 3 statuses, 0 gives 3 and 4 gives 1.
    if (b.pageno(0) == 0 && b.j > 0) b.pageno(0) = static_cast<int>(b.j);
    if (b.j < b.pageno(0)) b.pageno(0) = 1;
    // Must follow the line above, which turns page 2 of a unit without statuses into 1; this
    // brings it to 0.
    if (b.j == 0) b.pageno(0) = 0;

    // Returns with an empty description, so the caller's label stays blank.
    if (b.j == 0) {
        nextline("ステータス変化はありません", page);
        return page;
    }
    // j still holds the total from the first walk here; the second walk starts it again from 0.
    page.prints.push_back({120, 0, "(" + printitem(b.pageno(0)) + "/" + printitem(b.j) + ")"});

    const int shown = b.pageno(0);
    walkstatuses(b, slot, [&](int kind, int index, int counter) {
        // j rises by one for each status, so one call at most passes this test. With poison and
        // haste present and page 2, poison arrives with j = 1 and is skipped, and haste with j = 2
        // goes to effectline.
        if (b.j != shown) return;
        switch (kind) {
            case 0: ailmentline(b, index, counter, page); break;
            case 1: actionline(b, index, counter, page); break;
            case 2: effectline(b, index, counter, page); break;
            default: fieldline(b, index, counter, page); break;
        }
    });
    return page;
}

}  // namespace battle
