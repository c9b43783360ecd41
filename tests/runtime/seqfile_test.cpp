/*
 * Tests reading separated values from CP932 files and writing integers to files that are replaced
 * only at a successful close. The fixture gives each test its own folder; put encodes UTF-8 text
 * into a file there, and slurp returns raw bytes so that line ends can be compared. A test then
 * reads values in file order, since each read or skip moves the InputFile on by one value.
 * Failures are caught by errorof, which hands back the whole error because the detail text is
 * checked as well as the number.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "runtime/errors.h"
#include "runtime/seqfile.h"
#include "runtime/text.h"

using namespace rt;
namespace fs = std::filesystem;

namespace {

class SeqFile : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests running at the same time in separate folders.
        // The folder is emptied first, since an id can recur after a run that never reached
        // TearDown.
        dir = fs::temp_directory_path() / ("brimlock-seq-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path put(const std::string& utf8, const char* name = "f.dat") {
        fs::path p = dir / name;
        // The temporary stream is destroyed at the end of this statement, so the file is flushed
        // and closed before a test opens it. Binary mode keeps the line ends as given.
        std::ofstream(p, std::ios::binary) << tocp932(utf8);
        return p;
    }
    static std::string slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    fs::path dir;
};

template <class F>
RuntimeError errorof(F&& f) {
    try {
        f();
    } catch (const RuntimeError& e) { return e; }
    // Number 0 means that nothing was thrown.
    return RuntimeError(0, "no error");
}

}  // namespace

TEST_F(SeqFile, ValuesAndSeparators) {
    InputFile f(put("1,\"名前, 続き\" , -2\r\n  \t\"炎\"\n3\r\n,\r\n\"\",x y , 4 \r\n"));
    EXPECT_EQ(f.readint(), 1);
    EXPECT_EQ(f.readtext(), "名前, 続き");  // commas inside quotes; separator after the quote consumed
    EXPECT_EQ(f.readint(), -2);
    EXPECT_EQ(f.readtext(), "炎");  // leading blank and tab skipped, LF alone separates
    EXPECT_EQ(f.readint(), 3);
    // The line holding just a comma gives two empty values, one before the comma and one between
    // it and the line end; each reads as 0.
    EXPECT_EQ(f.readint(), 0);  // empty field
    EXPECT_EQ(f.readint(), 0);  // empty line
    EXPECT_EQ(f.readtext(), "");
    EXPECT_EQ(f.readtext(), "x y ");  // unquoted text ends at the comma
    EXPECT_EQ(f.readint(), 4);
    EXPECT_EQ(f.valueindex(), 10);
    EXPECT_TRUE(f.eof());
    // Ten values were read, so the failing read names value 11: the detail counts from 1 and
    // includes the value that could not be read.
    RuntimeError e = errorof([&] { f.readint(); });
    EXPECT_EQ(e.number(), ErrPastEnd);
    EXPECT_NE(e.detail().find("f.dat, value 11"), std::string::npos) << e.detail();
}

TEST_F(SeqFile, DroppedValuesMayBeTexts) {
    // The quoted comma belongs to the first value, so four skips pass "a,b", 7, text and the empty
    // text, leaving 5.
    InputFile f(put("\"a,b\",7,text,\"\"\r\n5"));
    f.skip();
    f.skip();
    f.skip();
    f.skip();
    EXPECT_EQ(f.readint(), 5);
}

TEST_F(SeqFile, NumberErrors) {
    struct Case {
        const char* text;
        int err;
        int value;
    } cases[] = {
        {"32767", 0, 32767},
        {"-32768", 0, -32768},
        {" 12 ", 0, 12},
        {"\"7\"", 0, 7},
        {"2.5", 0, 2},
        {"+7", 0, 7},
        {"-0", 0, 0},
        {"000000000032767", 0, 32767},
        {"-", ErrTypeMismatch, 0},
        {"+-1", ErrTypeMismatch, 0},
        {"1 2", ErrTypeMismatch, 0},
        {"32768", ErrOverflow, 0},
        {"999999999", ErrOverflow, 0},
        {"-1000000000", ErrOverflow, 0},
        {"-32769", ErrOverflow, 0},
        {"1e9", ErrOverflow, 0},
        {"abc", ErrTypeMismatch, 0},
        {"12x", ErrTypeMismatch, 0},
        {"\"炎\"", ErrTypeMismatch, 0},
    };
    for (auto& c : cases) {
        // The leading 9 makes the tested text the second value, which is the position the error
        // detail must name.
        InputFile f(put(std::string("9,") + c.text));
        f.readint();
        if (c.err == 0) {
            EXPECT_EQ(f.readint(), c.value) << c.text;
        } else {
            RuntimeError e = errorof([&] { f.readint(); });
            EXPECT_EQ(e.number(), c.err) << c.text;
            EXPECT_NE(e.detail().find("value 2"), std::string::npos) << e.detail();
        }
    }
}

TEST_F(SeqFile, EndOfFileCases) {
    for (const char* text : {"", "  ", "1,", "1\r\n", "\"open"}) {
        InputFile f(put(text));
        // Texts with a value have it consumed first; the empty and blank ones have none. After
        // "1," the comma has served as the separator of 1, so the next read is past the end and
        // does not give an empty 0.
        if (std::string(text).find_first_not_of(' ') != std::string::npos) f.skip();
        EXPECT_EQ(errorof([&] { f.readint(); }).number(), ErrPastEnd) << text;
    }
}

TEST_F(SeqFile, MissingFile) {
    RuntimeError e = errorof([&] { InputFile f(dir / "none.dat"); });
    EXPECT_EQ(e.number(), ErrFileNotFound);
    EXPECT_NE(e.detail().find("none.dat"), std::string::npos);
    EXPECT_FALSE(fileexists(dir / "none.dat"));
    // A folder does not count as an existing file.
    EXPECT_FALSE(fileexists(dir));
}

TEST_F(SeqFile, OutputIsOneIntegerPerLineAndReplacesAtClose) {
    fs::path p = put("old content that is longer\r\n");
    {
        OutputFile o(p);
        o.writeint(0);
        o.writeint(-5);
        o.writeint(32767);
        EXPECT_EQ(slurp(p), "old content that is longer\r\n");  // untouched until closed
        o.close();
    }
    EXPECT_EQ(slurp(p), "0\r\n-5\r\n32767\r\n");
    InputFile f(p);
    EXPECT_EQ(f.readint(), 0);
    EXPECT_EQ(f.readint(), -5);
    EXPECT_EQ(f.readint(), 32767);
    EXPECT_TRUE(f.eof());
    {
        OutputFile o(dir / "new.dat");
        o.writeint(1);
    }  // the destructor closes
    EXPECT_EQ(slurp(dir / "new.dat"), "1\r\n");
    // Just f.dat and new.dat remain, so no working file may be left in the folder after closing.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

TEST_F(SeqFile, OutputInterruptedByAnErrorKeepsTheOldFile) {
    fs::path p = put("1\r\n2\r\n");
    try {
        OutputFile o(p);
        o.writeint(9);
        // The error unwinds through o before any close. Its destructor must then discard the
        // output, although on a normal exit, as in the test above, it completes the file.
        rt::raise(ErrOverflow);
    } catch (const RuntimeError&) {}
    EXPECT_EQ(slurp(p), "1\r\n2\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(SeqFile, OutputIntoMissingFolder) {
    // The error comes from the constructor, before anything is written, and its number differs
    // from that of a missing input file.
    EXPECT_EQ(errorof([&] { OutputFile o(dir / "no" / "f.dat"); }).number(), ErrPathNotFound);
}
