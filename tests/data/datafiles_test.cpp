/*
 * Writes small card0.dat and unit.dat files in code page 932 to a scratch directory, runs
 * readcard0 or readunit on them, and compares the tables of a Module1 with the values that were
 * written. Both readers take a flat stream of comma-separated values in which a record number of 0
 * ends the data, so a record of the wrong length shifts everything after it. Several tests fill
 * table cells beforehand to tell what a read overwrites from what it leaves alone. Bad input is
 * expected to surface as an rt::RuntimeError with a number and a detail text.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>

#include "data/datafiles.h"
#include "runtime/errors.h"
#include "runtime/text.h"

using namespace data;
namespace fs = std::filesystem;

namespace {

class DataFiles : public ::testing::Test {
protected:
    // The process id and test name keep tests running at the same time apart. Clearing the
    // directory first drops leftovers of an earlier process that had the same id.
    void SetUp() override {
        dir = fs::temp_directory_path() / ("brimlock-data-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        m = std::make_unique<Module1>();
    }
    void TearDown() override { fs::remove_all(dir); }
    void put(const char* name, const std::string& utf8) {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before a reader opens it. Binary mode keeps each \r\n as written.
        std::ofstream(dir / name, std::ios::binary) << rt::tocp932(utf8);
    }
    // Number 0 stands for "nothing thrown", which lets a table of cases expect success and failure
    // alike. Exceptions of other types pass through and fail the test.
    template <class F>
    rt::RuntimeError errorof(F&& f) {
        try {
            f();
        } catch (const rt::RuntimeError& e) { return e; }
        return rt::RuntimeError(0, "no error");
    }
    fs::path dir;
    std::unique_ptr<Module1> m;
};

// "v1,v2,...,vN" for the numbers from..from+n-1.
std::string numbers(int from, int n) {
    std::string s;
    // The comma goes before every number but the first: numbers(101, 3) gives "101,102,103", so
    // callers add the separators on either side.
    for (int i = 0; i < n; ++i) s += (i ? "," : "") + std::to_string(from + i);
    return s;
}

}  // namespace

TEST_F(DataFiles, Card0RecordsAndReread) {
    put("card0.dat",
        "1,\"ファイア\",\"炎で攻撃する, 単体\"\r\n0,1,2,3,4,5,6,7,8,9,10,11\r\n"
        "999,\"最後\",\"\"\r\n-1,-2,-3,-4,-5,-6,-7,-8,-9,-10,-11,32767\r\n"
        "0\r\n5,\"never read\"");
    readcard0(*m, dir);
    EXPECT_EQ(m->abilitytext(1, 0), "ファイア");
    EXPECT_EQ(m->abilitytext(1, 1), "炎で攻撃する, 単体");
    for (int c = 0; c <= 11; ++c) EXPECT_EQ(m->abilitydata(1, c), c);
    EXPECT_EQ(m->abilitydata(999, 0), -1);
    EXPECT_EQ(m->abilitydata(999, 11), 32767);
    // Record 5 stands after the end record, so its text must not reach the table.
    EXPECT_EQ(m->abilitytext(5, 0), "");

    auto first = std::make_unique<Module1>(*m);
    readcard0(*m, dir);
    EXPECT_TRUE(m->abilitydata == first->abilitydata);
    EXPECT_TRUE(m->abilitytext == first->abilitytext);
}

TEST_F(DataFiles, FilesOfOnlyTheEndRecordLeaveTablesAlone) {
    put("card0.dat", "0\r\n");
    put("unit.dat", "0\r\n");
    m->abilitydata(3, 3) = 33;
    m->carddata(2, 5) = 7;
    m->carddata(1, 32) = 12;
    readcard0(*m, dir);
    readunit(*m, dir);
    EXPECT_EQ(m->abilitydata(3, 3), 33);
    EXPECT_EQ(m->carddata(2, 5), 7);
    // The 12 set above becomes 90 though the file holds no record for card 1: readunit sets this
    // cell itself.
    EXPECT_EQ(m->carddata(1, 32), 90);
}

TEST_F(DataFiles, UnitColumnsByKind) {
    // A unit gives columns 1, 2, 4..31, 33 and 3 last; a kind-3 record gives 1..17, 19, 33
    // and drops twelve values (here texts) and the last one; a kind-5 record is five values.
    std::string unit = "10,0,55,\"剣士\",\"説明, 長い\"," + numbers(101, 32) + "\r\n";
    // 201..217 go to columns 1..17 and 219 to column 19. The twelve dropped values include a
    // quoted comma, a bare word and an empty text, each counting as one value; then 233 goes to
    // column 33.
    std::string equip = "20,3,66,\"盾\",\"\"," + numbers(201, 17) + ",219," +
                        "\"a\",\"b,c\",x,\"\",\"e\",\"f\",\"g\",\"h\",\"i\",\"j\",\"k\",\"l\",233,\"drop\"\r\n";
    std::string odd = "30,5,77,\"謎\",\"五つだけ\"\r\n";
    std::string player = "1,9,7,\"主人公\",\"\"," + numbers(301, 32) + "\r\n";
    put("unit.dat", unit + equip + odd + player + "0\r\n");
    for (int c = 0; c <= 35; ++c) m->carddata(20, c) = 1000 + c;  // an earlier record's values
    readunit(*m, dir);

    EXPECT_EQ(m->carddata(10, 0), 0);
    EXPECT_EQ(m->carddata(10, 32), 55);
    EXPECT_EQ(m->cardtext(10, 0), "剣士");
    EXPECT_EQ(m->cardtext(10, 1), "説明, 長い");
    // The 32 numbers 101..132 fall out as 101 and 102 in columns 1 and 2, 103..130 in columns
    // 4..31, 131 in column 33 and 132 in column 3. Column 32 holds the record's third value, 55,
    // and columns 34 and 35 stay zero.
    int expect10[36] = {0,   101, 102, 132, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116,
                        117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130, 55,  131, 0,   0};
    for (int c = 0; c <= 35; ++c) EXPECT_EQ(m->carddata(10, c), expect10[c]) << "column " << c;

    EXPECT_EQ(m->carddata(20, 0), 3);
    for (int c = 1; c <= 17; ++c) EXPECT_EQ(m->carddata(20, c), 200 + c) << "column " << c;
    // A kind-3 record has no value for column 18, so the 1018 filled in before the read remains.
    EXPECT_EQ(m->carddata(20, 18), 1018);
    EXPECT_EQ(m->carddata(20, 19), 219);
    for (int c = 20; c <= 31; ++c) EXPECT_EQ(m->carddata(20, c), 1000 + c) << "column " << c;
    EXPECT_EQ(m->carddata(20, 32), 66);
    EXPECT_EQ(m->carddata(20, 33), 233);
    EXPECT_EQ(m->carddata(20, 34), 1034);

    EXPECT_EQ(m->carddata(30, 0), 5);
    EXPECT_EQ(m->carddata(30, 32), 77);
    EXPECT_EQ(m->cardtext(30, 1), "五つだけ");
    EXPECT_EQ(m->carddata(30, 1), 0);

    EXPECT_EQ(m->carddata(1, 0), 9);
    EXPECT_EQ(m->carddata(1, 32), 90);  // always 90, whatever the file says
    // The last of 301..332 lands in column 3, so kind 9 follows the unit layout. It also shows
    // that the five-value record before it was consumed exactly.
    EXPECT_EQ(m->carddata(1, 3), 332);
}

TEST_F(DataFiles, DamagedFilesStopWithTheRunTimeError) {
    // Values are counted from 1 through the whole file, not per record. Five leading values and 32
    // numbers make 37, so value 38 is the next record's number: -3 is out of range there, and a
    // file that ends at that point is read past its end.
    struct Case {
        const char* file;
        std::string text;
        int err;
        const char* where;
    } cases[] = {
        {"unit.dat", "585,0,1,\"x\",\"y\"", rt::ErrSubscript, "unit.dat, value 1"},
        {"unit.dat", "2,2,1,\"x\",\"y\"," + numbers(1, 32) + ",-3", rt::ErrSubscript, "value 38"},
        {"card0.dat", "1000,\"x\",\"y\"", rt::ErrSubscript, "card0.dat, value 1"},
        {"card0.dat", "1,\"x\",\"y\",1,2,3", rt::ErrPastEnd, "value 7"},
        {"card0.dat", "1,\"x\",\"y\",1,2,40000", rt::ErrOverflow, "value 6"},
        {"unit.dat", "3,0,1,\"x\",\"y\"," + numbers(1, 32), rt::ErrPastEnd, "value 38"},
    };
    for (auto& c : cases) {
        put(c.file, c.text);
        auto e = errorof([&] {
            if (std::string(c.file) == "unit.dat") readunit(*m, dir);
            else readcard0(*m, dir);
        });
        EXPECT_EQ(e.number(), c.err) << c.text;
        EXPECT_NE(e.detail().find(c.where), std::string::npos) << e.detail();
        // Removing each file leaves the directory empty after the loop, which the two
        // file-not-found checks below rely on.
        fs::remove(dir / c.file);
    }
    EXPECT_EQ(errorof([&] { readunit(*m, dir); }).number(), rt::ErrFileNotFound);
    EXPECT_EQ(errorof([&] { readcard0(*m, dir); }).number(), rt::ErrFileNotFound);
}

// Reading card0.dat again (as every battle does) gives what reading the file
// as it is now gives: the records it holds written over whatever the game
// changed in them, the file's own errors, and the records of a file changed
// since the last read even when its size and modification time are the old.
TEST_F(DataFiles, Card0ReadAgainIsTheFileAsItIsNow) {
    const std::string first = "7,\"ファイア\",\"炎\"\r\n1,2,3,4,5,6,7,8,9,10,11,12\r\n0\r\n";
    // Each text has as many bytes in code page 932 as its counterpart in first, and 9 replaces 1,
    // so the file size is equal and only the content differs.
    const std::string other = "7,\"ブリザド\",\"氷\"\r\n9,2,3,4,5,6,7,8,9,10,11,12\r\n0\r\n";
    struct Case {
        const char* what;
        std::string now;  // the file's text when read again; empty: untouched
        bool sametime;    // its modification time put back to the first's
        bool removed;
        // Name and timing are the expected text 0 and column 0 of record 7; they go unused when
        // err is not 0.
        const char* name;
        int timing;
        int err;
    } cases[] = {
        {"untouched", "", false, false, "ファイア", 1, 0},
        {"written again as it was", first, false, false, "ファイア", 1, 0},
        {"rewritten, same size and time", other, true, false, "ブリザド", 9, 0},
        {"rewritten", other + "\r\n", false, false, "ブリザド", 9, 0},
        {"damaged", "7,\"x\",\"y\",1,2", false, false, "", 0, rt::ErrPastEnd},
        {"removed", "", false, true, "", 0, rt::ErrFileNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m = std::make_unique<Module1>();
        put("card0.dat", first);
        readcard0(*m, dir);
        // Taken before the file is rewritten, since writing gives it a new time; it is put back
        // after the rewrite.
        const auto when = fs::last_write_time(dir / "card0.dat");
        // What the game may change in the tables between two reads.
        m->abilitytext(7, 0) = "changed";
        m->abilitydata(7, 0) = 99;
        m->abilitydata(8, 1) = 5;  // no record of the file: stays
        if (c.removed) fs::remove(dir / "card0.dat");
        if (!c.now.empty()) put("card0.dat", c.now);
        if (c.sametime) fs::last_write_time(dir / "card0.dat", when);
        auto e = errorof([&] { readcard0(*m, dir); });
        EXPECT_EQ(e.number(), c.err);
        if (c.err != 0) continue;
        EXPECT_EQ(m->abilitytext(7, 0), c.name);
        EXPECT_EQ(m->abilitydata(7, 0), c.timing);
        EXPECT_EQ(m->abilitydata(7, 11), 12);
        EXPECT_EQ(m->abilitydata(8, 1), 5);
        // And once more, the file untouched since.
        m->abilitytext(7, 0) = "changed";
        // The rewritten cases must give the newer records here, not those of the first read.
        readcard0(*m, dir);
        EXPECT_EQ(m->abilitytext(7, 0), c.name);
    }
}
