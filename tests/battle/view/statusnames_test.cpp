/*
 * Checks the name tables that initstatusnames fills and the page that statuspage builds from them
 * for the selected slot. The page tests start from a PageScene, which fills the tables before it
 * puts a named unit into slot 2. A test then sets turn counts on the board, asks for a page and
 * compares the prints, the description and what is left in b.pageno(0) and b.j, the number of
 * pages.
 */
#include "battle/view/statusnames.h"

#include <functional>
#include <string>
#include <vector>

#include "tests/battle/combat/board.h"

namespace battle::test {
namespace {

using StatusNames = On<Scene>;

TEST_F(StatusNames, TablesHoldTheirEntries) {
    // Entries 60 and 100 have no text of their own, so the fill must blank them too and not just
    // write the rows that have names.
    b.effectname(60, 0) = "stale";
    b.auraname(100, 1) = "stale";
    initstatusnames(b);

    EXPECT_EQ(b.ailmentname(1, 0), "毒");
    EXPECT_EQ(b.ailmentname(9, 0), "死の宣告");
    EXPECT_EQ(b.ailmentname(13, 1), "受ける物理属性のダメージが２倍");
    EXPECT_EQ(b.ailmentname(0, 0), "");
    EXPECT_EQ(b.ailmentname(14, 0), "");

    EXPECT_EQ(b.actstatusname(4, 0), "ジャンプ");
    EXPECT_EQ(b.actstatusname(7, 0), "");
    EXPECT_EQ(b.actstatusname(7, 1), "");
    EXPECT_EQ(b.actstatusname(9, 0), "");
    EXPECT_EQ(b.actstatusname(15, 1), "カウントが０になったとき、このユニットは墓地へ送られる");
    EXPECT_EQ(b.actstatusname(20, 0), "ＡＴ・ＭＨＰ＋２０");
    EXPECT_EQ(b.actstatusname(21, 0), "");

    const std::pair<int, const char*> names[] = {
        {5, "リレイズ"},
        {11, "インビジ"},
        {41, "攻撃属性・炎"},
        {49, "攻撃属性・闇"},
        {50, "遠距離攻撃"},
        {51, "防御属性・炎無効"},
        {57, "防御属性・聖無効"},
        {60, ""},
        {71, "火属性追加"},
        {77, "石属性追加"},
        {107, "ロストアビリティ"},
        {151, "弱点・炎"},
        {159, "弱点・闇"},
        {163, "消去：アンデッド"},
        {0, ""},
        {199, ""},
    };
    for (auto [n, name] : names) EXPECT_EQ(b.effectname(n, 0), name) << n;
    const std::pair<int, const char*> descriptions[] = {
        {42, "攻撃するときのダメージが冷気属性に変換される"},
        {45, "攻撃するときのダメージが水属性に変換される"},
        {46, "攻撃するときのダメージが地属性に変換される"},
        {47, "攻撃するときのダメージが聖なる力に変換される"},
        {52, "受ける氷属性のダメージを無効化"},
        {57, "受ける聖なる力のダメージを無効化"},
        {152, "受ける氷属性のダメージが２倍"},
        {71, "このユニットは火属性を持つユニットとして扱われる"},
        {77, "このユニットは石属性を持つユニットとして扱われる"},
        {62,
         "攻撃フェイズの通常攻撃が無属性で、かつダメージが相手ユニットのＨＰを上回ったとき、その分のダメージを敵プレイ"
         "ヤーに与える"},
    };
    for (auto [n, text] : descriptions) EXPECT_EQ(b.effectname(n, 1), text) << n;

    EXPECT_EQ(b.fieldeffectname(11, 0), "ミュート");
    EXPECT_EQ(b.fieldeffectname(15, 0), "亀の甲羅");
    EXPECT_EQ(b.fieldeffectname(9, 0), "");
    EXPECT_EQ(b.auraname(51, 0), "飛竜草");
    EXPECT_EQ(b.auraname(11, 1), "リフレクで反射した魔法が相手フィールドのユニット・プレイヤーにランダムで命中する");
    EXPECT_EQ(b.auraname(100, 1), "");

    // 57 is 24 single effects, 27 entries by element (attack, immunity and weakness for nine
    // elements) and 6 added types from fire to dark.
    int filled = 0;
    for (int n = 0; n <= 199; ++n) filled += b.effectname(n, 0).empty() ? 0 : 1;
    EXPECT_EQ(filled, 57);
}

// The status page of slot 2, whose card is named "テスト".
struct PageScene : Scene {
    PageScene() {
        initstatusnames(b);
        unitcard(100).lv(3).hp(30).at(20).equiplv(2).name("テスト");
        put(2, 100);
        b.selslot = 2;
    }
    // The wanted page goes in through b.pageno(0), and statuspage may replace it with the page it
    // really shows.
    StatusPage page(int p) {
        b.pageno(0) = p;
        return statuspage(b);
    }
};

using StatusPageTest = On<PageScene>;

TEST_F(StatusPageTest, UnitWithoutStatus) {
    const StatusPage p = page(1);
    EXPECT_EQ(p.prints, (std::vector<StatusPrint>{{1, 1, "テスト"}, {-1, -1, "ステータス変化はありません"}}));
    EXPECT_EQ(p.description, "");
    // With no status there is no page to show, so the requested 1 drops to 0.
    EXPECT_EQ(b.pageno(0), 0);
    EXPECT_EQ(b.j, 0);
}

// Pages run from ailments through action statuses to effects. A number past either end wraps: with
// three pages, 0 becomes 3 and 4 becomes 1.
TEST_F(StatusPageTest, PagesInOrderAndWrapping) {
    b.ailment(2, 1) = 3;    // 毒
    b.effect(2, 5) = 100;   // リレイズ, lasting
    b.actstatus(2, 5) = 2;  // カオスの加護: before the effect of the same index
    const std::vector<StatusPrint> first = {
        {1, 1, "テスト"}, {120, 0, "( 1 / 3 )"}, {1, 17, "毒"}, {-1, -1, "ステータス異常:残り 3turn"}};
    EXPECT_EQ(page(1).prints, first);
    EXPECT_EQ(b.j, 3);

    StatusPage p2 = page(2);
    EXPECT_EQ(p2.prints[2], (StatusPrint{1, 17, "カオスの加護"}));
    EXPECT_EQ(p2.prints[3], (StatusPrint{-1, -1, "行動ステータス:残り 2 turn"}));
    EXPECT_EQ(p2.description, "火・水・土・風全ての属性を持つユニットとして扱われる");

    StatusPage p3 = page(0);  // back from page 1: the last page
    EXPECT_EQ(b.pageno(0), 3);
    EXPECT_EQ(p3.prints.size(), 3u);  // lasting: no turns line
    EXPECT_EQ(p3.prints[1].text, "( 3 / 3 )");
    EXPECT_EQ(p3.prints[2], (StatusPrint{1, 17, "リレイズ"}));
    EXPECT_EQ(p3.description, "戦闘不能になった時、手札に戻る");

    page(4);  // forward from the last page: the first
    EXPECT_EQ(b.pageno(0), 1);
}

TEST_F(StatusPageTest, TurnsLines) {
    struct Row {
        std::function<void(Battle&)> set;
        std::vector<std::string> lines;  // name and turns line
    };
    // The turns line depends on the status. 死の宣告, トランス and 自動戦闘不能 show one turn less than the
    // stored count (2 gives 1), the ordinary ones show the count itself, and ジャンプ shows none. 99
    // is still printed as turns, while 150 counts as lasting and has no line.
    const Row rows[] = {
        {[](Battle& x) { x.ailment(2, 9) = 2; }, {"死の宣告", "ステータス異常:残り 1turn"}},
        {[](Battle& x) { x.actstatus(2, 4) = 3; }, {"ジャンプ"}},
        {[](Battle& x) { x.actstatus(2, 11) = 3; }, {"トランス", "トランス状態:残り 2 turn"}},
        {[](Battle& x) { x.actstatus(2, 15) = 6; }, {"自動戦闘不能", "自動戦闘不能:残り 5 turn"}},
        {[](Battle& x) { x.effect(2, 1) = 4; }, {"シェル", "ステータス効果:残り 4turn"}},
        {[](Battle& x) { x.effect(2, 1) = 99; }, {"シェル", "ステータス効果:残り 99turn"}},
        {[](Battle& x) { x.ailment(2, 10) = 150; }, {"蛙"}},
        {[](Battle& x) { x.fieldeffect(0, 11) = 2; }, {"ミュート", "フィールド効果:残り 2turn"}},
    };
    for (const Row& r : rows) {
        // A fresh scene for each row; statuses left from earlier rows would add pages and change
        // page 1.
        PageScene t;
        r.set(t.b);
        const StatusPage p = t.page(1);
        std::vector<std::string> lines;
        for (std::size_t n = 2; n < p.prints.size(); ++n) lines.push_back(p.prints[n].text);
        EXPECT_EQ(lines, r.lines) << r.lines[0];
    }
}

// Slot 2 belongs to side 0, so of the three field effects only number 13 counts: 51 is above the
// limit and 12 lies on side 1. Slot 5 sees the same side, slot 7 the other.
TEST_F(StatusPageTest, FieldEffectsOfTheSideUpTo50) {
    b.fieldeffect(0, 13) = 5;
    b.fieldeffect(0, 51) = 5;
    b.fieldeffect(1, 12) = 5;
    page(1);
    EXPECT_EQ(b.j, 1);
    put(5, 100);
    b.selslot = 5;
    EXPECT_EQ(page(1).prints[2].text, "ドロー不可");
    put(7, 100);
    b.selslot = 7;
    EXPECT_EQ(page(1).prints[2].text, "裏のないコイン");
    EXPECT_EQ(b.j, 1);
}

}  // namespace
}  // namespace battle::test
