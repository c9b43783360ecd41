// The constant label tables of the card data: the tags and names that the
// card pages and panels show for the codes stored in carddata and abilitydata.
// Every lookup gives "" for a code that has no label.
#pragma once

#include <array>
#include <string_view>

namespace data {

// Card kind (carddata column 0), by kind 0..9: "(Ｃ)", "(Ｍ)", "(Ｐ)".
inline constexpr std::array<std::string_view, 10> kindtags = {"(Ｃ)", "(Ｍ)", "", "", "", "", "", "", "", "(Ｐ)"};

// Equip level of a unit (column 5), 0..3.
inline constexpr std::array<std::string_view, 4> equiplevellabels = {"装備　×", "装備ＬＶ Ｃ", "装備ＬＶ Ｂ",
                                                                     "装備ＬＶ Ａ"};

// Subtype of a use card (column 4 of kind 2), 0..22.
inline constexpr std::array<std::string_view, 23> usesubtypelabels = {" [消費アイテム]",
                                                                      " [黒魔法ＬＶ１]",
                                                                      " [黒魔法ＬＶ２]",
                                                                      " [黒魔法ＬＶ３]",
                                                                      " [黒魔法ＬＶ４]",
                                                                      " [白魔法ＬＶ１]",
                                                                      " [白魔法ＬＶ２]",
                                                                      " [白魔法ＬＶ３]",
                                                                      " [白魔法ＬＶ４]",
                                                                      " [白黒魔法ＬＶ４]",
                                                                      " [時魔法ＬＶ１]",
                                                                      " [時魔法ＬＶ２]",
                                                                      " [時魔法ＬＶ３]",
                                                                      " [時魔法ＬＶ４]",
                                                                      " [剣技ＬＶ１]",
                                                                      " [剣技ＬＶ２]",
                                                                      " [必殺技]",
                                                                      " [機械]",
                                                                      " [銃]",
                                                                      " [獣技]",
                                                                      " [ユニット消費アイテム]",
                                                                      " [消費アイテム（回復）]",
                                                                      " [消費アイテム（機械）]"};

// Tag of a use card's subtype on the battle's card panel, before its name,
// 0..22 (the blank after a tag, where there is one, is shown).
inline constexpr std::array<std::string_view, 23> usesubtypetags = {
    "(Ｉ)",                                                                                     // 0: item
    "(魔) ",   "(魔) ", "(魔) ", "(魔) ", "(魔) ",   "(魔) ",   "(魔) ",   "(魔) ",   "(魔) ",  // 1..13: magic
    "(魔) ",   "(魔) ", "(魔) ", "(魔) ", "(剣技) ", "(剣技) ", "(格闘) ", "(機械) ", "(銃) ",
    "(獣技) ",                    // 14..19: techniques
    "(Ｉ)",    "(Ｉ)",  "(Ｉ)"};  // 20..22: items

// The longer use-card tags of the hand and of the menu's card header, by subtype: 1..13 magic, 14..19
// the techniques; items (0, 20..22) are tagged by each screen its own way and other values have none.
inline constexpr std::array<std::string_view, 20> usehandtags = {
    "",                                                                                                 // 0: item
    "(魔法) ", "(魔法) ", "(魔法) ", "(魔法) ", "(魔法) ", "(魔法) ", "(魔法) ", "(魔法) ", "(魔法) ",  // 1..13
    "(魔法) ", "(魔法) ", "(魔法) ", "(魔法) ", "(剣技) ", "(剣技) ", "(格闘) ", "(機械) ", "(銃) ",
    "(獣技) "};  // 14..19

// Equipment restriction codes (columns 7..10 of kind 3), shown after "制限:"; 0..16.
inline constexpr std::array<std::string_view, 17> restrictionlabels = {"",
                                                                       "自分のユニット",
                                                                       "ＬＶ２０以下",
                                                                       "ＭＨＰ１０以下",
                                                                       "ＭＨＰ＞ＨＰ",
                                                                       "女性ユニット",
                                                                       "",
                                                                       "",
                                                                       "",
                                                                       "",
                                                                       "",
                                                                       "火属性ユニット",
                                                                       "水属性ユニット",
                                                                       "風属性ユニット",
                                                                       "土属性ユニット",
                                                                       "光属性ユニット",
                                                                       "闇属性ユニット"};

// Type codes (columns 8..11 of a unit), 1..28; 1..6 are also the summon-need
// elements of columns 12..17.
inline constexpr std::array<std::string_view, 29> typelabels = {
    "",     "火", "水", "風", "土", "光",   "闇",   "飛",     "男",   "女",   "召",   "獣", "死", "竜", "悪魔",
    "水棲", "鳥", "虫", "植", "機", "妖精", "魔法", "チョコ", "ゴブ", "八竜", "モグ", "石", "蛙", "爬"};

// Elements of the resistance columns (column 19 + element), 1..12.
inline constexpr std::array<std::string_view, 13> elementnames = {"",   "炎", "氷", "雷", "風",     "水",    "地",
                                                                  "聖", "毒", "闇", "死", "ST異常", "ST効果"};

// Rarity (column 33), 0..5; the card panels pad them with blanks to their widths.
inline constexpr std::array<std::string_view, 6> raritynames = {"Normal", "Strange",   "SubRare",
                                                                "Rare",   "SuperRare", "Extra"};

// Series tags (column 19), 0..11.
inline constexpr std::array<std::string_view, 12> seriestags = {"[ＱＺ Ａ]", "[ＱＺ Ｂ]", "[ＱＺ Ｃ]", "[ＱＺ Ｄ]",
                                                                "[ＱＺＥ]",  "[ＱＺ Ｆ]", "[ＱＺ Ｇ]", "[ＱＺ Ｈ]",
                                                                "[ＱＺ Ｊ]", "[ＱＺＫ]",  "[ＱＺ Ｌ]", "[ＱＺ ＭＮ]"};

// Timing of an ability (abilitydata column 0), 0..8, as the battle's pages
// show it.  7 permits a special summon and shows as "SP"; 8 shows as "QU".
inline constexpr std::array<std::string_view, 9> timingtags = {"AC", "QU", "RE", "SP", "AT", "FI", "ET", "SP", "QU"};

namespace detail {
template <std::size_t N>
constexpr std::string_view pick(const std::array<std::string_view, N>& t, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < N ? t[static_cast<std::size_t>(i)] : std::string_view{};
}
}  // namespace detail

constexpr std::string_view kindtag(int kind) { return detail::pick(kindtags, kind); }
constexpr std::string_view equiplevellabel(int level) { return detail::pick(equiplevellabels, level); }
constexpr std::string_view usesubtypelabel(int subtype) { return detail::pick(usesubtypelabels, subtype); }
constexpr std::string_view usesubtypetag(int subtype) { return detail::pick(usesubtypetags, subtype); }
constexpr std::string_view usehandtag(int subtype) { return detail::pick(usehandtags, subtype); }
constexpr std::string_view restrictionlabel(int code) { return detail::pick(restrictionlabels, code); }
constexpr std::string_view typelabel(int code) { return detail::pick(typelabels, code); }
constexpr std::string_view elementname(int element) { return detail::pick(elementnames, element); }
constexpr std::string_view rarityname(int rarity) { return detail::pick(raritynames, rarity); }
constexpr std::string_view seriestag(int tag) { return detail::pick(seriestags, tag); }
// The battle's pages tag timing 2 "RE"; the menu's pages give it no tag.
constexpr std::string_view timingtag(int timing, bool menu = false) {
    return menu && timing == 2 ? std::string_view{} : detail::pick(timingtags, timing);
}

}  // namespace data
