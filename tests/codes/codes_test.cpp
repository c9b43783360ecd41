// Each named code means what the tables that show it say: the card-data codes
// against the labels of the card pages, the status codes against the status
// name tables, the command captions against the command bar.  A number moved
// on one side only fails here.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "battle/commands/commandbar.h"
#include "battle/rules/abilities.h"
#include "battle/rules/captions.h"
#include "battle/rules/codes.h"
#include "battle/rules/state.h"
#include "battle/view/statusnames.h"
#include "data/codes.h"
#include "data/labels.h"
#include "data/roster.h"
#include "data/tables.h"
#include "platform/palette.h"

namespace battle {
namespace {

TEST(DataCodes, MeanWhatTheLabelsShow) {
    const std::pair<int, std::string_view> elements[] = {{elfire, "炎"},  {elice, "氷"},         {elthunder, "雷"},
                                                         {elwind, "風"},  {elwater, "水"},       {elearth, "地"},
                                                         {elholy, "聖"},  {elpoison, "毒"},      {eldark, "闇"},
                                                         {eldeath, "死"}, {elailment, "ST異常"}, {eleffect, "ST効果"}};
    for (auto [e, name] : elements) EXPECT_EQ(data::elementname(e), name) << e;
    EXPECT_EQ(data::elementname(elrecovery), "");  // recovery has no resistance column
    // A resistance column is found by adding the element code to cresist, so the columns must keep
    // the order of the elements. Fire and ST効果 are checked as two widely spaced points.
    EXPECT_EQ(cresist + elfire, cresfire);
    EXPECT_EQ(cresist + eleffect, creseffect);

    const std::pair<int, std::string_view> types[] = {
        {typefire, "火"},      {typewater, "水"},     {typewind, "風"},      {typeearth, "土"},
        {typelight, "光"},     {typedark, "闇"},      {typeflying, "飛"},    {typemale, "男"},
        {typefemale, "女"},    {typesummoned, "召"},  {typebeast, "獣"},     {typeundead, "死"},
        {typedragon, "竜"},    {typedemon, "悪魔"},   {typeaquatic, "水棲"}, {typebird, "鳥"},
        {typeinsect, "虫"},    {typeplant, "植"},     {typemachine, "機"},   {typefairy, "妖精"},
        {typemagical, "魔法"}, {typechoco, "チョコ"}, {typegoblin, "ゴブ"},  {typeeightdragon, "八竜"},
        {typemog, "モグ"},     {typestone, "石"},     {typefrog, "蛙"},      {typereptile, "爬"}};
    for (auto [t, label] : types) EXPECT_EQ(data::typelabel(t), label) << t;
    // The need columns run parallel to the types: typedark must be as far from typefire as
    // cneeddark is from cneedfire, or a column computed from a type would be the wrong one.
    EXPECT_EQ(cneedfire + typedark - typefire, cneeddark);

    // Tags are not unique: support and special both show "SP", quick and crystal both "QU". A tag
    // alone therefore cannot give its code back.
    const std::pair<int, std::string_view> timings[] = {
        {timingaction, "AC"}, {timingquick, "QU"}, {timingre, "RE"},      {timingsupport, "SP"}, {timingattack, "AT"},
        {timingfield, "FI"},  {timingetc, "ET"},   {timingspecial, "SP"}, {timingcrystal, "QU"}};
    for (auto [t, tag] : timings) EXPECT_EQ(data::timingtag(t), tag) << t;
}

// Every entry of a name table has a code, and every code names the entry the
// table holds at its index ("" where the table has none).
template <class Table>
void samenames(const Table& table, int upper, const std::map<int, std::string>& codes, const char* what) {
    // Codes without a displayed name are listed with "", so this loop also fails when the table
    // gains a name there.
    for (const auto& [index, name] : codes) EXPECT_EQ(table(index, 0), name) << what << " " << index;
    // The reverse direction: a filled row with no entry in codes would pass the loop above
    // unnoticed. The row at upper is read too, so upper must be a valid index.
    for (int n = 0; n <= upper; ++n) {
        if (!table(n, 0).empty()) {
            EXPECT_TRUE(codes.count(n)) << what << " " << n << " (" << table(n, 0) << ") has no code";
        }
    }
}

// The roster columns by name: the reward bands, the class and the first
// switch hold what the opponents are known for.
TEST(DataCodes, RosterColumnsHoldTheOpponentsRewardsAndClass) {
    auto m = std::make_unique<data::Module1>();
    data::setenemy(*m);
    EXPECT_EQ(m->enemydata(0, enmainmoves), 0);  // the first opponent weighs no abilities, magic or equipment
    EXPECT_EQ(m->enemydata(1, enmainmoves), 1);
    EXPECT_EQ(m->enemydeck(0, dklossone), 15);
    EXPECT_EQ(m->enemydeck(0, dklosstwo), 30);
    EXPECT_EQ(m->enemydeck(0, dklossthree), 0);                           // no three-card band
    // Row 0 lacks a band because its bound is zero, row 8 because two bounds are equal and leave
    // nothing between them.
    EXPECT_EQ(m->enemydeck(8, dklosstwo), m->enemydeck(8, dklossthree));  // no two-card band
    EXPECT_EQ(m->enemydeck(8, dkwinreward), 20);
    EXPECT_EQ(m->enemydeck(8, dkdrawreward), 10);
    EXPECT_EQ(m->enemydata(8, enclass), 7);
    EXPECT_EQ(m->enemydata(8, enmagicbonus), 1);
    for (int row = 0; row <= 8; ++row) {
        EXPECT_GT(m->enemydeck(row, dkplayer), 0) << row;
        EXPECT_GT(m->enemydeck(row, dklastcard), 0) << row;
        // The rewards end with the draw reward. If dkdrawreward were one column too low, row 8
        // would show its 10 here.
        EXPECT_EQ(m->enemydeck(row, dkdrawreward + 1), 0) << row;
    }
}

TEST(StatusCodes, NameTheEntriesOfTheStatusNameTables) {
    auto b = std::make_unique<Battle>();
    initstatusnames(*b);

    samenames(b->ailmentname, 19,
              {{alpoison, "毒"},
               {alblind, "暗闇"},
               {alsilence, "沈黙"},
               {alsleep, "睡眠"},
               {alconfusion, "混乱"},
               {alvenom, "猛毒"},
               {aldonaku, "ドンアク"},
               {alzombie, "ゾンビ"},
               {aldoom, "死の宣告"},
               {alfrog, "蛙"},
               {alpyramid, "ピラミッド"},
               {alaging, "老化"},
               {alfreeze, "フリーズ"}},
              "ailment");
    samenames(b->actstatusname, 199,
              {{ascarapace, "甲殻"},
               {asalert, "警戒"},
               {ascharge, "ためる"},
               {asjump, "ジャンプ"},
               {aschaos, "カオスの加護"},
               {asstguardbreak, "ＳＴガードブレイク"},
               {asatplus10, ""},
               {asarmouroff, "アーマー解除"},
               {asmagicseal, "魔封剣"},
               {astrance, "トランス"},
               {asseal1, "封印解除能力ＬＶ１"},
               {asseal2, "封印解除能力ＬＶ２"},
               {asseal3, "封印解除能力ＬＶ３"},
               {asautodeath, "自動戦闘不能"},
               {aswallpress1, "ウォールプレスＬＶ１"},
               {aswallpress2, "ウォールプレスＬＶ２"},
               {aswallpress3, "ウォールプレスＬＶ３"},
               {asplus10, "ＡＴ・ＭＨＰ＋１０"},
               {asplus20, "ＡＴ・ＭＨＰ＋２０"}},
              "action status");

    // Not const, because the entries that follow a pattern are added below: 24 listed here, 27 by
    // element and 6 by type give 57 names.
    std::map<int, std::string> effects = {{efshell, "シェル"},
                                          {efprotect, "プロテス"},
                                          {efregen, "リジェネ"},
                                          {efreflect, "リフレク"},
                                          {efreraise, "リレイズ"},
                                          {efblink, "ブリンク"},
                                          {efhaste, "ヘイスト"},
                                          {eflevitate, "レビテト"},
                                          {efsaver, "セーバー"},
                                          {efresist, "レジスト"},
                                          {efinvisible, "インビジ"},
                                          {eflongrange, "遠距離攻撃"},
                                          {efgrowl, "うなり声"},
                                          {efshockwave, "衝撃波"},
                                          {efpoisonblow, "追加効果・毒"},
                                          {efamnesia, "記憶喪失"},
                                          {efslow, "スロウ"},
                                          {efstop, "ストップ"},
                                          {efberserk, "バーサク"},
                                          {eflostability, "ロストアビリティ"},
                                          {efgravity, "重力"},
                                          {efrunaway, "暴走"},
                                          {eferaseundead, "消去：アンデッド"},
                                          {efstoneadded, "石属性追加"}};
    // Needs elfire to eldark to be consecutive codes, nine in all. For elfire it builds 攻撃属性・炎,
    // 防御属性・炎無効 and 弱点・炎, the names at indexes 41, 51 and 151.
    for (int e = elfire; e <= eldark; ++e) {
        const std::string element(data::elementname(e));
        effects[efattackelement(e)] = "攻撃属性・" + element;
        effects[efnullelement(e)] = "防御属性・" + element + "無効";
        effects[efweakelement(e)] = "弱点・" + element;
    }
    // The same for the six types up to typedark; typefire gives 火属性追加, the name at index 71.
    for (int t = typefire; t <= typedark; ++t) effects[eftypeadded(t)] = std::string(data::typelabel(t)) + "属性追加";
    samenames(b->effectname, 199, effects, "status effect");

    samenames(b->fieldeffectname, 100,
              {{fecertainroll, ""},
               {festguardbreak, "ＳＴガードブレイク"},
               {femute, "ミュート"},
               {fecoin, "裏のないコイン"},
               {fenodraw, "ドロー不可"},
               {fepolluted, "汚染状態"},
               {feturtleshell, "亀の甲羅"}},
              "field effect");
    samenames(b->auraname, 100,
              {{auwaterkindness, "水のいたわり"},
               {aufirechaos, "火のカオス"},
               {auwaterchaos, "水のカオス"},
               {auwindchaos, "風のカオス"},
               {auearthchaos, "土のカオス"},
               {auroyal, ""},
               {autreeoflife, ""},
               {auroyalsleep, ""},
               {auward, ""},
               {aureflectall, "オールリフレク"},
               {audeltaattack, "デルタアタック"},
               {auwindblessing, ""},
               {auwyvernwort, "飛竜草"},
               {aucommand, ""},
               {aucontrolsystem, ""}},
              "aura");
}

TEST(SlotCodes, SlotOfASidesPlace) {
    // Each side takes six slots, five places and then the player, so side 1 starts at 6: place 4
    // is 6 + 4 = 10 and the player 6 + 5 = 11. As a static_assert, a changed layout stops the
    // build.
    static_assert(slotof(0, 0) == 0 && slotof(1, 4) == 10 && slotof(1, playerplace) == 11 && previewslot == 13);
    for (int side = 0; side <= 1; ++side) {
        EXPECT_EQ(slotof(side, playerplace), playerslot(side));
        for (int place = 0; place <= playerplace; ++place) {
            // sideof must undo slotof for all the places of both sides, the player's included.
            EXPECT_EQ(sideof(slotof(side, place)), side);
            EXPECT_EQ(isplayerslot(slotof(side, place)), place == playerplace);
        }
    }
}

TEST(SlotCodes, PlayerSlotOutsideTheField) {
    // The preview slots and numbers no slot has answer as every sixth from 5.
    const std::pair<int, bool> cases[] = {{12, false}, {13, false}, {17, true},  {59, true},  {63, false},
                                          {65, true},  {-1, false}, {-5, false}, {-7, false}, {-64, false}};
    // 17 is 5 + 2 * 6 and 65 is 5 + 10 * 6, so both answer true. The negative cases answer false
    // even where they lie on the same step of six, as -1 and -7 do: in C++ -1 % 6 is -1, not 5.
    for (auto [slot, player] : cases) EXPECT_EQ(isplayerslot(slot), player) << slot;
}

TEST(Captions, AreTheCaptionsOfThePhaseButtons) {
    const std::pair<int, const char*> shown[] = {{modemain, capattackphase},     {modecrystal, capcrystalend},
                                                 {modeattack, capattackersdone}, {modeblock, capblockersdone},
                                                 {modepick, capstoppick},        {modetarget, capstopability},
                                                 {modeitem, capcancelback}};
    // Compares the text of the captions; EXPECT_EQ on two const char* would compare addresses.
    for (auto [mode, caption] : shown) EXPECT_STREQ(phasebutton(mode).caption, caption) << mode;
    // The two cancel captions must stay different texts. The string_views make this a comparison
    // of contents.
    EXPECT_NE(std::string_view(capcancel), std::string_view(capcancelback));
}

}  // namespace
}  // namespace battle

namespace palettetest {
namespace {

using namespace platform::palette;

// The palette is in the platform's byte order: the names say the colour the
// player sees.
TEST(Palette, NamesTheColoursThePlayerSees) {
    // RGB takes red, green and blue in that order, so a constant with red and blue exchanged
    // fails: kNavy would equal the value for kMaroon. Black, white, the greys, kGreen and kPurple
    // read the same both ways and cannot show such a swap.
    const std::pair<platform::Color, platform::Color> colours[] = {
        {kBlack, platform::RGB(0, 0, 0)},
        {kWhite, platform::RGB(255, 255, 255)},
        {kDarkGrey, platform::RGB(64, 64, 64)},
        {kLightGrey, platform::RGB(192, 192, 192)},
        {kRed, platform::RGB(255, 0, 0)},
        {kGreen, platform::RGB(0, 255, 0)},
        {kYellow, platform::RGB(255, 255, 0)},
        {kOrange, platform::RGB(255, 128, 0)},
        {kNavy, platform::RGB(0, 0, 128)},
        {kBlue, platform::RGB(0, 0, 192)},
        {kBrightBlue, platform::RGB(0, 0, 255)},
        {kMaroon, platform::RGB(128, 0, 0)},
        {kPurple, platform::RGB(192, 0, 192)},
        {kPaleYellow, platform::RGB(255, 255, 128)},
        {kTabColours[0], kNavy},
        {kTabColours[2], kMaroon},
        {kPlaceColours[5], kOrange},
    };
    for (auto [named, rgb] : colours) EXPECT_EQ(named, rgb) << std::hex << named;
}

}  // namespace
}  // namespace palettetest

namespace abilitynamestest {
namespace {

// The lines "name = number;  // 名前" of rules/abilities.h.
std::map<int, std::pair<std::string, std::string>> namedabilities() {
    std::ifstream header(BRIMLOCK_SOURCE_DIR "/src/battle/rules/abilities.h");
    // EXPECT and not ASSERT, since a fatal assertion can only be used in a function returning
    // void. If the header cannot be opened, the map comes back empty and the size check in the
    // test fails as well.
    EXPECT_TRUE(header.good());
    // The groups are the identifier, the number and the comment text. The whole line has to match,
    // so a constant without its trailing comment is skipped here and later reported as an ability
    // with no name.
    const std::regex line(R"(^inline constexpr int (\w+) = (\d+);\s*// (.*)$)");
    std::map<int, std::pair<std::string, std::string>> named;
    std::string text;
    while (std::getline(header, text)) {
        std::smatch m;
        if (!std::regex_match(text, m, line)) continue;
        const int n = std::stoi(m[2]);
        // Must come before the assignment, which replaces an earlier entry with the same number.
        EXPECT_EQ(named.count(n), 0u) << "two names for ability " << n;
        named[n] = {m[1], m[3]};
    }
    return named;
}

// Every row of the ability table has one name, and the name stands beside the
// row's own name; ab::all lists them all in order.
TEST(AbilityNames, OneNameForEveryRowOfTheAbilityTable) {
    std::ifstream tsv(BRIMLOCK_SOURCE_DIR "/content/abilities.tsv");
    ASSERT_TRUE(tsv.good());
    std::map<int, std::string> rows;
    std::string text;
    std::getline(tsv, text);  // the header row
    while (std::getline(tsv, text)) {
        const auto tab1 = text.find('\t');
        const auto tab2 = text.find('\t', tab1 + 1);
        // The number stands before the first tab and the name between the first two. For "7", tab,
        // "AB", tab the tabs are at 1 and 4, so the name starts at 2 and has 4 - 1 - 1 = 2 bytes.
        // A blank line would make std::stoi throw.
        rows[std::stoi(text.substr(0, tab1))] = text.substr(tab1 + 1, tab2 - tab1 - 1);
    }
    const auto named = namedabilities();
    // Together with the lookup of each row below, equal sizes mean that both sides hold the same
    // numbers. A name without a row shows up only here.
    EXPECT_EQ(named.size(), rows.size());
    for (const auto& [n, name] : rows) {
        auto it = named.find(n);
        if (it == named.end()) {
            ADD_FAILURE() << "ability " << n << " (" << name << ") has no name";
            continue;
        }
        EXPECT_EQ(it->second.second, name) << it->second.first << " = " << n;
    }
    std::vector<int> all(std::begin(battle::ab::all), std::end(battle::ab::all));
    std::vector<int> numbers;
    // A std::map is walked in ascending key order, so ab::all must list every number once and in
    // rising order.
    for (const auto& [n, name] : rows) numbers.push_back(n);
    EXPECT_EQ(all, numbers);
    // Renumbering the header and the table together would pass the checks above; this fixed number
    // catches it for one ability.
    EXPECT_EQ(battle::ab::critical, 294);
}

}  // namespace
}  // namespace abilitynamestest
