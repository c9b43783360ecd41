/*
 * Tests the text and number functions: formatting, parsing, rounding, substrings counted in
 * characters, conversion between UTF-8 and CP932, and the error type they raise. The functions are
 * called directly and share no state between tests. Where failure is expected, errorof reduces the
 * RuntimeError to its number, with 0 for no error.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/errors.h"
#include "runtime/text.h"

using namespace rt;

namespace {

int errorof(auto&& f) {
    try {
        f();
    } catch (const RuntimeError& e) { return e.number(); }
    return 0;
}

}  // namespace

TEST(Text, StrAndCStr) {
    // Str keeps a place for the sign, blank for zero and above, while CStr adds none. The padded
    // "ani(" text further down depends on that blank.
    EXPECT_EQ(Str(3), " 3");
    EXPECT_EQ(Str(0), " 0");
    EXPECT_EQ(Str(-7), "-7");
    EXPECT_EQ("デッキＮＯ．" + Str(16), "デッキＮＯ． 16");
    EXPECT_EQ(CStr(200), "200");
    EXPECT_EQ(CStr(-32768), "-32768");
}

TEST(Text, Val) {
    // Parsing stops at the first character that cannot continue the number, and no digits at all
    // give 0. An exponent mark without digits is dropped, so "1e" is 1; "d" works as a mark too,
    // so "1d2" is 100. Full-width digits are not digits here.
    struct Case {
        const char* s;
        double v;
    } cases[] = {
        {"", 0},     {"abc", 0}, {"  42", 42},  {"\t-5", -5}, {"12abc", 12}, {"3.25x", 3.25},
        {".5", 0.5}, {"5.", 5},  {"1e3", 1000}, {"1e", 1},    {"2E-1", 0.2}, {"1d2", 100},
        {"+7", 7},   {"-", 0},   {"- 5", 0},    {"0009", 9},  {"1e-400", 0}, {"１２", 0},
    };
    for (auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.s), c.v) << c.s;
    EXPECT_EQ(errorof([] { Val("1e400"); }), ErrOverflow);
    EXPECT_EQ(errorof([] { Val(std::string(400, '9')); }), ErrOverflow);
    // This is 1e-401, too small for a double, so it becomes 0; only values that are too large
    // raise an error, however long the text.
    EXPECT_DOUBLE_EQ(Val("0." + std::string(400, '0') + "1"), 0);
}

TEST(Text, ValI16RoundsHalfToEvenAndChecks) {
    // Ties go to the even neighbour and the range is checked after rounding: 32767.4 becomes 32767
    // and fits, while 32767.5 becomes 32768 and overflows.
    struct Case {
        const char* s;
        int v;
    } cases[] = {
        {"2.5", 2}, {"3.5", 4},       {"-2.5", -2},       {"-3.5", -4},       {"2.51", 3},   {"0.5", 0},
        {"1.5", 2}, {"32767", 32767}, {"-32768", -32768}, {"32767.4", 32767}, {" 200", 200},
    };
    for (auto& c : cases) EXPECT_EQ(ValI16(c.s), c.v) << c.s;
    for (const char* s : {"32768", "-32769", "32767.5", "99999"})
        EXPECT_EQ(errorof([&] { ValI16(s); }), ErrOverflow) << s;
}

TEST(Text, IntIsFloorAndRoundIsHalfEven) {
    EXPECT_EQ(Int(-22.5), -23);
    EXPECT_EQ(Int(22.9), 22);
    EXPECT_EQ(Int(-0.0001), -1);
    EXPECT_EQ(Round(0.5), 0);
    EXPECT_EQ(Round(-0.5), 0);
    EXPECT_EQ(Round(4.5), 4);
    EXPECT_EQ(Round(5.5), 6);
    EXPECT_EQ(Round(-1.2), -1);
    // Neither NaN nor infinity has an integer value, and both are reported as overflow.
    EXPECT_EQ(errorof([] { Int(NAN); }), ErrOverflow);
    EXPECT_EQ(errorof([] { Round(INFINITY); }), ErrOverflow);
}

TEST(Text, CharacterCountingSubstrings) {
    // Five characters but thirteen bytes in UTF-8, so counting or cutting by bytes would fail the
    // checks below.
    const std::string s = "ブリムA炎";
    EXPECT_EQ(Len(s), 5);
    EXPECT_EQ(Len(""), 0);
    EXPECT_EQ(Left(s, 2), "ブリ");
    EXPECT_EQ(Left(s, 9), s);
    EXPECT_EQ(Left(s, 0), "");
    EXPECT_EQ(Right(s, 2), "A炎");
    EXPECT_EQ(Right(s, 9), s);
    EXPECT_EQ(Mid(s, 3), "ムA炎");
    EXPECT_EQ(Mid(s, 2, 2), "リム");
    EXPECT_EQ(Mid(s, 5, 9), "炎");
    EXPECT_EQ(Mid(s, 6), "");
    EXPECT_EQ(Mid(s, 9, 1), "");
    // Right cuts the padded number to a fixed width: three blanks and " 1" make five characters,
    // of which the last three are "  1".
    EXPECT_EQ(
        "ani(" + Right("   " + Str(1), 3) + "," + Right("   " + Str(0), 1) + "," + Right("   " + Str(-12), 4) + ")",
        "ani(  1,0, -12)");
    // Lengths past the end are cut to fit, but a negative length or a start of 0 is an error, as
    // positions count from 1.
    EXPECT_EQ(errorof([&] { Left(s, -1); }), ErrInvalidCall);
    EXPECT_EQ(errorof([&] { Mid(s, 0); }), ErrInvalidCall);
    EXPECT_EQ(errorof([&] { Mid(s, 1, -1); }), ErrInvalidCall);
}

TEST(Text, Cp932RoundTrip) {
    for (const char* s : {"", "abc,\"x\"", "　ブリムロックカードゲーム", "装備ＬＶ Ａ", "[ＱＺ ＭＮ]", "ＭＨＰ＞ＨＰ",
                          "ST異常", "～－×", "\\~"}) {
        std::string b = tocp932(s);
        EXPECT_EQ(fromcp932(b), s) << s;
    }
    // Fixed bytes are compared as well, because mistakes in the two directions could cancel out in
    // a round trip.
    EXPECT_EQ(tocp932("炎"), "\x89\x8a");
    EXPECT_EQ(fromcp932("\x83\x4a\x81\x5b\x83\x68"), "カード");
}

// The decoding a character at a time gives what converting the whole text
// gives, for every byte and pair of bytes in every place of a text, and for
// texts of bytes of every kind mixed (lead bytes, trail bytes, bad bytes).
TEST(Text, Cp932DecodingMatchesTheWholeConversion) {
    auto same = [](const std::string& b) {
        EXPECT_EQ(fromcp932(b), detail::fromcp932byconversion(b)) << ::testing::PrintToString(b);
    };
    for (int x = 0; x < 256; ++x) {
        std::string one(1, static_cast<char>(x));
        same(one);
        // With a letter after it, a lead byte may take "b" as its second byte, which the
        // single-byte text cannot show.
        same("a" + one + "b");
        for (int y = 0; y < 256; ++y) same(one + static_cast<char>(y));
    }
    const unsigned char kinds[] = {0x00, 0x20, 0x41, 0x5c, 0x7e, 0x7f, 0x80, 0x81, 0x82, 0x83, 0x87, 0x88,
                                   0x9f, 0xa0, 0xa1, 0xb1, 0xdf, 0xe0, 0xea, 0xeb, 0xed, 0xee, 0xef, 0xf0,
                                   0xf9, 0xfa, 0xfc, 0xfd, 0xfe, 0xff, 0x40, 0x3f, 0x9e, 0xfb, 0x0a, 0x22};
    // The fixed seed repeats the same texts in every run, so a failure can be reproduced. The
    // upper bits are used because the low bits of such a generator repeat after short cycles;
    // lengths run from 0 to 8.
    unsigned long long seed = 12345;
    for (int n = 0; n < 20000; ++n) {
        std::string b;
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        int len = static_cast<int>((seed >> 33) % 9);
        for (int k = 0; k < len; ++k) {
            seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
            b += static_cast<char>(kinds[(seed >> 33) % sizeof kinds]);
        }
        same(b);
    }
}

TEST(Text, Cp932BadBytesBecomeQuestionMarks) {
    // The literal is split because "b" is a hexadecimal digit and would otherwise be read as part
    // of the escape.
    EXPECT_EQ(fromcp932("a\xa0"
                        "b"),
              "a?b");                       // 0xA0 is not a character
    EXPECT_EQ(fromcp932("ab\x83"), "ab?");  // lead byte cut short
    // Four UTF-8 bytes form one character, so they give one question mark, not four.
    EXPECT_EQ(tocp932("a\xf0\x9f\x98\x80"
                      "b"),
              "a?b");  // no such character in the code page
    EXPECT_EQ(tocp932("a\xff"
                      "b"),
              "a?b");  // not UTF-8
}

TEST(Errors, NumbersAndMessages) {
    struct Case {
        int n;
        const char* m;
    } cases[] = {
        {9, "インデックスが有効範囲にありません。"},
        {6, "オーバーフローしました。"},
        {53, "ファイルが見つかりません。"},
        {62, "ファイルにこれ以上データがありません。"},
        {13, "型が一致しません。"},
    };
    for (auto& c : cases) {
        try {
            // The message is chosen by the number, while the detail is the caller's own text. If
            // raise returned, FAIL would end the test.
            rt::raise(c.n, "where");
            FAIL();
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), c.n);
            EXPECT_EQ(e.message(), c.m);
            EXPECT_EQ(e.detail(), "where");
            EXPECT_NE(std::string(e.what()).find(c.m), std::string::npos);
        }
    }
    EXPECT_THROW(silentstop(), SilentStop);
}
