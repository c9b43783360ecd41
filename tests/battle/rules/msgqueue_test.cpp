#include "battle/rules/msgqueue.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace battle::test {
namespace {

TEST(MsgQueue, WritersClearWriteAndKeepTheEndLine) {
    auto b = std::make_unique<BattleState>();
    for (int n = 0; n <= 99; ++n) b->msglines(n) = "old";
    b->msgpos = 7;
    clearmsglines(*b, 49);
    EXPECT_EQ(b->msgpos, 0);
    EXPECT_EQ(b->msglines(49), "");
    EXPECT_EQ(b->msglines(50), "old");

    queueline(*b, soundline(2));
    queueline(*b, " 10ポイントのダメージ");
    queueline(*b, flashred(0));
    queueline(*b, flashwhite(1));
    queueline(*b, pauseline);
    queueline(*b, backflashline);
    EXPECT_EQ(b->msgpos, 6);
    EXPECT_EQ(b->msglines(0), "sound02");
    EXPECT_EQ(b->msglines(1), " 10ポイントのダメージ");
    EXPECT_EQ(b->msglines(2), "flash-red 0");
    EXPECT_EQ(b->msglines(3), "flash-white 1");
    EXPECT_EQ(b->msglines(4), "WT10");
    EXPECT_EQ(b->msglines(5), "backflash-yellow");
    EXPECT_EQ(soundline(13), "sound13");

    // A script holds at most 99 lines: line 99 stays its end.
    clearmsglines(*b);
    for (int n = 0; n < 120; ++n) queueline(*b, "line");
    EXPECT_EQ(b->msgpos, 99);
    EXPECT_EQ(b->msglines(98), "line");
    EXPECT_EQ(b->msglines(99), "");
}

TEST(MsgQueue, LinesOfPiecesReadAsTheJoinedText) {
    auto b = std::make_unique<BattleState>();
    // A longer line before: the pieces replace it whole.
    b->msglines(0) = "もっと長いもっと長いもっと長い行";
    queueline(*b, StrNum{20}, "ポイントのダメージ");
    queueline(*b, StrNum{-5}, "ポイントＨＰ回復");
    queueline(*b, StrNum{0}, "");
    queueline(*b, std::string("ケアル"), "＞", "傭兵");
    EXPECT_EQ(b->msgpos, 4);
    EXPECT_EQ(b->msglines(0), rt::Str(20) + "ポイントのダメージ");
    EXPECT_EQ(b->msglines(1), rt::Str(-5) + "ポイントＨＰ回復");
    EXPECT_EQ(b->msglines(2), rt::Str(0));
    EXPECT_EQ(b->msglines(3), "ケアル＞傭兵");
    // A text out of the line being written.
    b->msglines(4) = "傭兵の先攻！";
    queueline(*b, std::string_view(b->msglines(4)).substr(0, 6));
    EXPECT_EQ(b->msglines(4), "傭兵");
    // Past the last line nothing is written.
    b->msgpos = msglast + 1;
    queueline(*b, "x", "y");
    EXPECT_EQ(b->msgpos, msglast + 1);
    EXPECT_EQ(b->msglines(msglast + 1), "");

    // Sounds and flashes of every number as Str and CStr write them.
    for (int n : {-12, -1, 0, 1, 9, 10, 99, 100, 1234}) {
        std::string d = rt::CStr(n);
        if (d.size() < 2) d.insert(0, 2 - d.size(), '0');
        EXPECT_EQ(soundline(n), "sound" + d) << n;
        EXPECT_EQ(flashred(n), "flash-red" + rt::Str(n)) << n;
        EXPECT_EQ(flashwhite(n), "flash-white" + rt::Str(n)) << n;
    }
}

// The battle's writers, kept quiet or not: what the lines hold afterwards, and
// what a reader sees in the middle, are the same.
TEST(MsgQueue, QuietLinesReadAsTheLinesWritten) {
    const std::string name = "傭兵";
    auto script = [&](Battle& b, std::vector<std::string>& seen) {
        for (int n = 0; n <= 99; ++n) b.msglines(n) = "old" + std::to_string(n);
        b.msgpos = 5;
        queueline(b, "over old5");
        clearmsglines(b);
        queueline(b, soundtext<3>);
        queueline(b, Lasting{name}, "＞", Lasting{name});
        queueline(b, StrNum{-7}, "ポイントＨＰ回復");
        queueline(b, std::string("一時的な") + name);  // a text that does not last
        queueflashred(b, 1);
        queueflashwhite(b, 7);
        seen.push_back(lineat(b, 1));
        b.msgpos = 1;  // written over
        queueline(b, pauseline);
        setline(b, 2, "効かなかった");
        queueline(b, Lasting{name}, "に", StrNum{3}, "ポイント");  // four pieces
        seen.push_back(lineat(b, 2));
        // A run of lines, and one that runs past the last line.
        withlines(b, [&](auto& run) {
            run.line(soundtext<1>);
            run.line(Lasting{name}, "＞", Lasting{name});
            run.line(std::string("一時的な") + name);
            run.flashred(0);
            run.flashwhite(7);
            run.line(StrNum{12}, "ポイントのダメージ");
            run.line(Lasting{name}, "に", StrNum{3}, "ポイント");
        });
        seen.push_back(std::to_string(b.msgpos));
        for (const int n : {4, 5, 6, 7, 8}) seen.push_back(lineat(b, n));
        b.msgpos = msglast - 2;
        withlines(b, [&](auto& past) {
            for (int n = 0; n < 5; ++n) past.line(Lasting{name}, StrNum{n});
        });
        seen.push_back(std::to_string(b.msgpos));
        seen.push_back(lineat(b, msglast));
        clearmsglines(b, 3);
        queueline(b, backflashline);
        for (int n = 0; n < 120; ++n) queueline(b, "line");
    };
    auto plain = std::make_unique<Battle>();
    auto quiet = std::make_unique<Battle>();
    std::vector<std::string> seenplain, seenquiet;
    script(*plain, seenplain);
    {
        QuietLinesScope scope(*quiet);
        script(*quiet, seenquiet);
        QuietLinesScope inner(*quiet);  // keeps the one in place
    }
    EXPECT_EQ(quiet->quietlines, nullptr);
    EXPECT_EQ(seenquiet, seenplain);
    EXPECT_EQ(quiet->msgpos, plain->msgpos);
    for (int n = 0; n <= 99; ++n) EXPECT_EQ(quiet->msglines(n), plain->msglines(n)) << n;
    EXPECT_EQ(seenplain,
              (std::vector<std::string>{"傭兵＞傭兵", "傭兵に 3ポイント", "10", "傭兵＞傭兵", "一時的な傭兵",
                                        "flash-red 0", "flash-white 7", " 12ポイントのダメージ", "99", "傭兵 2"}));
    EXPECT_EQ(plain->msglines(0), "backflash-yellow");
    EXPECT_EQ(plain->msglines(98), "line");
    EXPECT_EQ(plain->msglines(99), "");
}

}  // namespace
}  // namespace battle::test
