/*
 * Checks the tables that turn the game's numbers into display labels. The first test samples the
 * lookup functions, including numbers without a label, which give an empty text instead of an
 * error. The second walks seven of the tables and makes sure their texts survive the trip to the
 * game's code page and back.
 */
#include <gtest/gtest.h>

#include "data/labels.h"
#include "runtime/text.h"

using namespace data;

TEST(Labels, LookupsAndOutOfRange) {
    // Also proves that the lookup works at compile time.
    static_assert(kindtag(9) == "(Ｐ)");
    EXPECT_EQ(kindtag(0), "(Ｃ)");
    EXPECT_EQ(kindtag(1), "(Ｍ)");
    EXPECT_EQ(kindtag(2), "");
    EXPECT_EQ(equiplevellabel(0), "装備　×");
    EXPECT_EQ(equiplevellabel(3), "装備ＬＶ Ａ");
    EXPECT_EQ(usesubtypelabel(4), " [黒魔法ＬＶ４]");
    EXPECT_EQ(usesubtypelabel(9), " [白黒魔法ＬＶ４]");
    EXPECT_EQ(usesubtypelabel(13), " [時魔法ＬＶ４]");
    EXPECT_EQ(usesubtypelabel(22), " [消費アイテム（機械）]");
    EXPECT_EQ(restrictionlabel(5), "女性ユニット");
    EXPECT_EQ(restrictionlabel(6), "");
    EXPECT_EQ(restrictionlabel(16), "闇属性ユニット");
    EXPECT_EQ(typelabel(6), "闇");
    EXPECT_EQ(typelabel(14), "悪魔");
    EXPECT_EQ(typelabel(28), "爬");
    EXPECT_EQ(elementname(12), "ST効果");
    EXPECT_EQ(elementname(13), "");
    EXPECT_EQ(rarityname(4), "SuperRare");
    EXPECT_EQ(seriestag(4), "[ＱＺＥ]");
    EXPECT_EQ(seriestag(11), "[ＱＺ ＭＮ]");
    EXPECT_EQ(timingtag(2), "RE");
    // With the flag set, timing 2 loses its tag.
    EXPECT_EQ(timingtag(2, true), "");
    EXPECT_EQ(timingtag(7), "SP");
    EXPECT_EQ(timingtag(8), "QU");
    EXPECT_EQ(usehandtag(1), "(魔法) ");
    EXPECT_EQ(usehandtag(13), "(魔法) ");
    EXPECT_EQ(usehandtag(15), "(剣技) ");
    EXPECT_EQ(usehandtag(19), "(獣技) ");
    EXPECT_EQ(usehandtag(0), "");
    EXPECT_EQ(usehandtag(20), "");
    for (int bad : {-1, 99, 32767}) {
        EXPECT_EQ(kindtag(bad), "");
        EXPECT_EQ(usesubtypelabel(bad), "");
        EXPECT_EQ(typelabel(bad), "");
        EXPECT_EQ(seriestag(bad), "");
        EXPECT_EQ(timingtag(bad), "");
    }
}

TEST(Labels, AllConvertToTheCodePage) {
    // A generic lambda, so tables of different types can share it.
    auto check = [](auto& table) {
        for (std::string_view s : table) {
            std::string b = rt::tocp932(s);
            // In code page 932 the byte of '?' cannot be the second half of a double-byte
            // character, so finding it means a real question mark. No label may therefore contain
            // one.
            EXPECT_EQ(b.find('?'), std::string::npos) << s;
            EXPECT_EQ(rt::fromcp932(b), s);
        }
    };
    check(kindtags);
    check(equiplevellabels);
    check(usesubtypelabels);
    check(restrictionlabels);
    check(typelabels);
    check(elementnames);
    check(seriestags);
}
