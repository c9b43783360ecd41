/*
 * Tests how the tables of Module1 go to usecard.dat and deck.dat and back, in a scratch folder.
 * Files the game saved are taken apart with decode and checked word by word, and files built from
 * plain words with encode are given to the loaders, so writer and reader are each held to the
 * format and not only to each other. Further tests damage a file, make it too long or put a link
 * in its place. Saving draws its parameters from the random generator; rt::fixseed makes the draw
 * repeatable.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include <sys/stat.h>

#include "data/saves.h"
#include "runtime/errors.h"
#include "runtime/random.h"
#include "savefile_util.h"

namespace {

using data::Module1;
using namespace startuptest;

// Tables with something in every saved cell.
std::unique_ptr<Module1> sample() {
    // Card counts stay below 100, the digit base of usecard.dat, and deck entries below 585. Speed
    // 1234 needs both of its words, 12 and 34.
    auto m = std::make_unique<Module1>();
    for (int c = 1; c <= 584; ++c) m->usecard(c) = (c * 7) % 100;
    m->usedeck = 5;
    m->config(0) = 1234;
    m->config(1) = 9999;
    m->config(2) = 1;
    m->config(3) = 0;
    m->config(4) = 1;
    for (int i = 0; i <= 29; ++i) m->clearflag(i) = i % 2;
    for (int i = 0; i <= 20; ++i)
        for (int j = 0; j <= 2; ++j) m->battlerecord(i, j) = i * 100 + j;
    // Deck 3 is left empty; deck(1, 7), set below, holds the highest card number, 584, where the
    // formula would give 142.
    for (int d = 0; d <= 15; ++d)
        for (int s = 0; s <= 50; ++s) m->deck(d, s) = d == 3 ? 0 : (d * 51 + s * 13) % 585;
    m->deck(1, 7) = 584;
    return m;
}

class Saves : public ::testing::Test {
protected:
    // The fixed seed outlives the fixture, so it is lifted here, or later tests would draw from
    // it.
    void TearDown() override { rt::unfixseed(); }
    ScratchFolder dir;
};

TEST_F(Saves, UsecardFileHasTheLayoutOfTheFormat) {
    auto m = sample();
    std::set<int> as;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        rt::fixseed(seed);
        data::saveusecard(*m, dir.path());
        std::vector<int> f = readwords(dir / "usecard.dat");
        int a = f[0], b = f[403];
        as.insert(a);
        ASSERT_TRUE(a >= 13 && a <= 38 && a % 3 != 0) << a;
        ASSERT_TRUE(b >= 13 && b <= 38) << b;
        // A whole number of blocks that holds all 1752 words: A = 13 gives 134 + 1 = 135 blocks,
        // or 1755 words. With B = 13 the region then ends at word 416 + 1755 = 2171, the
        // terminator is word 2172 and the file has 2173 words.
        int k = 1752 / a + 1;
        ASSERT_EQ(f.size(), static_cast<std::size_t>(b + 405 + a * k));
        EXPECT_EQ(f.back(), 10000);
        for (std::size_t p = 0; p + 1 < f.size(); ++p) {
            if (shifted(kUsecard, b, p)) { EXPECT_LT(f[p], 100) << p; }
            // 10000 marks the end of the file, so it must not occur before the last word.
            EXPECT_NE(f[p], 10000) << p;
        }
        // Plain words, readable as they stand.
        EXPECT_EQ(f[201], 5);
        // After the 5 in word 201, 84 completes 584 in base 100, the highest card number.
        EXPECT_EQ(f[202], 84);
        EXPECT_EQ(f[203], 5);
        EXPECT_EQ(f[204] * 100 + f[205], 1234);
        EXPECT_EQ(f[206] * 100 + f[207], 9999);
        EXPECT_EQ(f[208], 1);
        EXPECT_EQ(f[210], 1);
        EXPECT_EQ(f[251], 1);
        EXPECT_EQ(f[301 + 3 * 20 + 2], 2002);
        // Words between the fields: 211 and 249 bound the gap before the flags at 250 to 279, 280
        // and 300 the gap before the records, and 364 and 402 the gap between the last record,
        // word 363, and B.
        for (int p : {211, 249, 280, 300, 364, 402}) EXPECT_EQ(f[p], 0) << p;

        std::vector<int> w = decode(kUsecard, f);
        // Swap keys are places within a block, counted from 1, so none may exceed A.
        for (int i = 1; i <= 200; ++i) ASSERT_TRUE(w[i] >= 1 && w[i] <= a) << i;
        for (int c = 1; c <= 584; ++c) {
            ASSERT_EQ(w[b + 403 + c], m->usecard(c)) << c;
            ASSERT_EQ(w[b + 987 + c], m->usecard(c)) << c;
            ASSERT_EQ(w[b + 1571 + c], m->usecard(c)) << c;
        }
        // The third copy ends at word B + 2155; what is left of the last block is filler, three
        // words for A = 13, and must decode to 0.
        for (int p = b + 2156; p <= b + 403 + a * k; ++p) ASSERT_EQ(w[p], 0) << p;
    }
    EXPECT_GT(as.size(), 3u);  // the parameters are drawn afresh at each save
}

TEST_F(Saves, DeckFileHasTheLayoutOfTheFormat) {
    auto m = sample();
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        rt::fixseed(seed);
        data::savedeck(*m, dir.path());
        std::vector<int> f = readwords(dir / "deck.dat");
        int a = f[0], b = f[203];
        ASSERT_TRUE(a >= 13 && a <= 22 && a % 3 != 0) << a;
        ASSERT_TRUE(b >= 13 && b <= 22) << b;
        // 2448 is three copies of 16 decks with 51 slots each. A = 14 gives 174 + 1 = 175 blocks,
        // so with B = 13 the file has 13 + 205 + 2450 = 2668 words.
        int k = 2448 / a + 1;
        ASSERT_EQ(f.size(), static_cast<std::size_t>(b + 205 + a * k));
        EXPECT_EQ(f.back(), 9999);
        EXPECT_EQ(f[201], 5);
        EXPECT_EQ(f[202], 84);
        for (std::size_t p = 0; p + 1 < f.size(); ++p) {
            if (shifted(kDeck, b, p)) { ASSERT_LT(f[p], 1000) << p; }
        }
        std::vector<int> w = decode(kDeck, f);
        for (int d = 0; d <= 15; ++d)
            for (int s = 0; s <= 50; ++s)
                for (int copy : {204, 1020, 1836}) ASSERT_EQ(w[b + copy + 51 * d + s], m->deck(d, s));
    }
}

// Plain words of a hand-made file: given A and B, the swap keys and digit keys.
std::vector<int> plainwords(const Layout& l, int a, int b, int keyseed) {
    std::vector<int> w(10000, 0);
    w[0] = a;
    w[l.bpos] = b;
    w[201] = 5;
    w[202] = 84;
    // Swap keys come out in 1 to A: with A = 13 and keyseed 5 the first is 5 % 13 + 1 = 6. The
    // digit keys below come out in 0 to 99.
    for (int i = 1; i <= 200; ++i) w[i] = (i * keyseed) % a + 1;
    for (int i = 1; i <= b; ++i) w[l.keys - 1 + i] = (i * 37 + keyseed) % 100;
    return w;
}

TEST_F(Saves, ReadsHandMadeFiles) {
    // usecard.dat with A = 13 and B = 13: 2173 lines.
    std::vector<int> w = plainwords(kUsecard, 13, 13, 5);
    w[203] = 16;
    w[204] = 3;
    w[205] = 7;  // config(0) = 307
    w[207] = 25;
    w[209] = 1;
    w[253] = 1;
    w[301 + 3 * 4 + 1] = 77;
    for (int c = 1; c <= 584; ++c)
        for (int copy : {403, 987, 1571}) w[13 + copy + c] = (c * 3) % 100;
    std::vector<int> f = encode(kUsecard, w);
    ASSERT_EQ(f.size(), 2173u);
    writewords(dir / "usecard.dat", f);

    auto m = std::make_unique<Module1>();
    // Filled with 9 first, so that the zeros expected below in cells 0, 585 and 999 must come from
    // the loader.
    for (int c = 0; c <= 999; ++c) m->usecard(c) = 9;
    data::loadusecard(*m, dir.path());
    for (int c = 1; c <= 584; ++c) ASSERT_EQ(m->usecard(c), (c * 3) % 100) << c;
    EXPECT_EQ(m->usecard(0), 0);
    EXPECT_EQ(m->usecard(585), 0);
    EXPECT_EQ(m->usecard(999), 0);
    EXPECT_EQ(m->usedeck, 16);
    EXPECT_EQ(m->config(0), 307);
    EXPECT_EQ(m->config(1), 25);
    EXPECT_EQ(m->config(3), 1);
    EXPECT_EQ(m->clearflag(3), 1);
    EXPECT_EQ(m->battlerecord(4, 1), 77);

    // deck.dat: A = 14, B = 13 gives 2668 lines, A = 17, B = 22 gives 2692.
    for (auto [a, b, lines] : {std::tuple{14, 13, 2668u}, std::tuple{17, 22, 2692u}}) {
        std::vector<int> d = plainwords(kDeck, a, b, 11);
        // s runs to 815 through the 16 decks of 51 slots laid end to end, so slot s of deck dk is
        // word dk * 51 + s of each copy.
        for (int s = 0; s <= 50 * 16 + 15; ++s)
            for (int copy : {204, 1020, 1836}) d[b + copy + s] = (s * 29) % 585;
        std::vector<int> g = encode(kDeck, d);
        ASSERT_EQ(g.size(), lines);
        writewords(dir / "deck.dat", g);
        data::loaddeck(*m, dir.path());
        for (int dk = 0; dk <= 15; ++dk)
            for (int s = 0; s <= 50; ++s) ASSERT_EQ(m->deck(dk, s), ((dk * 51 + s) * 29) % 585);
    }
}

TEST_F(Saves, DeckDigitShiftIsModuloTheTerminatorsBase) {
    // No swaps (every key pair equal), every digit key 99: card 584 is
    // stored as 485 and an empty slot as 901.
    std::vector<int> d = plainwords(kDeck, 14, 13, 0);
    for (int i = 1; i <= 200; ++i) d[i] = 1;
    for (int i = 1; i <= 13; ++i) d[203 + i] = 99;
    d[13 + 204 + 51 * 2 + 5] = 584;
    std::vector<int> g = encode(kDeck, d);
    ASSERT_EQ(g[13 + 204 + 51 * 2 + 5], 485);
    ASSERT_EQ(g[13 + 204 + 51 * 2 + 6], 901);
    writewords(dir / "deck.dat", g);
    auto m = std::make_unique<Module1>();
    data::loaddeck(*m, dir.path());
    EXPECT_EQ(m->deck(2, 5), 584);
    EXPECT_EQ(m->deck(2, 6), 0);

    // The same words ending in 10000 are read with base 100: 485 + 99 is
    // 584, less 100; 901 + 99 is 1000 less 100, no card number.
    g.back() = 10000;
    writewords(dir / "deck.dat", g);
    data::loaddeck(*m, dir.path());
    EXPECT_EQ(m->deck(2, 5), 484);
    EXPECT_EQ(m->deck(2, 6), 0);  // 900 is outside 0..584
}

TEST_F(Saves, RoundTripRewritesBothFilesBitExactly) {
    auto m = sample();
    // Both files draw from one sequence, so the second round below must save them in this same
    // order to get the same bytes.
    rt::fixseed(99);
    data::saveusecard(*m, dir.path());
    data::savedeck(*m, dir.path());
    std::string usecard = readbytes(dir / "usecard.dat");
    std::string deck = readbytes(dir / "deck.dat");

    auto back = std::make_unique<Module1>();
    data::loadusecard(*back, dir.path());
    data::loaddeck(*back, dir.path());
    EXPECT_TRUE(back->usecard == m->usecard);
    EXPECT_TRUE(back->deck == m->deck);
    EXPECT_TRUE(back->config == m->config);
    EXPECT_TRUE(back->battlerecord == m->battlerecord);
    EXPECT_TRUE(back->clearflag == m->clearflag);
    EXPECT_EQ(back->usedeck, m->usedeck);

    rt::fixseed(99);
    data::saveusecard(*back, dir.path());
    data::savedeck(*back, dir.path());
    EXPECT_EQ(readbytes(dir / "usecard.dat"), usecard);
    EXPECT_EQ(readbytes(dir / "deck.dat"), deck);

    // Another save of the same tables gives another file with the same content.
    data::saveusecard(*back, dir.path());
    // The seed is not set again, so this save draws its parameters from further along the
    // sequence.
    EXPECT_NE(readbytes(dir / "usecard.dat"), usecard);
    auto again = std::make_unique<Module1>();
    data::loadusecard(*again, dir.path());
    EXPECT_TRUE(again->usecard == m->usecard);
}

TEST_F(Saves, DisagreeingCopiesEndSilentlyButPlainWordsAreTakenAsStored) {
    auto m = sample();
    data::saveusecard(*m, dir.path());
    std::vector<int> w = decode(kUsecard, readwords(dir / "usecard.dat"));
    int a = w[0], b = w[403];

    for (int copy : {403, 987, 1571}) {
        SCOPED_TRACE(copy);
        std::vector<int> bad = w;
        // Card 100 is changed in one copy at a time; % 100 keeps it a valid digit, so the
        // disagreement is the only thing wrong.
        bad[b + copy + 100] = (bad[b + copy + 100] + 1) % 100;
        std::vector<int> f = encode(kUsecard, bad);
        ASSERT_EQ(f.size(), static_cast<std::size_t>(b + 405 + a * (1752 / a + 1)));
        writewords(dir / "usecard.dat", f);
        std::string before = readbytes(dir / "usecard.dat");
        auto r = std::make_unique<Module1>();
        EXPECT_THROW(data::loadusecard(*r, dir.path()), rt::SilentStop);
        EXPECT_EQ(readbytes(dir / "usecard.dat"), before);
    }

    std::vector<int> plain = w;
    // These words are stored once, with no copies to compare, so the loader takes the new values.
    plain[301] = 4321;  // a record
    plain[209] = 1;     // a switch
    writewords(dir / "usecard.dat", encode(kUsecard, plain));
    auto r = std::make_unique<Module1>();
    data::loadusecard(*r, dir.path());
    EXPECT_EQ(r->battlerecord(0, 0), 4321);
    EXPECT_EQ(r->config(3), 1);
    EXPECT_TRUE(r->usecard == m->usecard);
}

TEST_F(Saves, RecordCountsAreCappedInTheFileOnly) {
    auto m = sample();
    // A record is a plain word, so 10000 written as it is would look like the terminator of
    // usecard.dat.
    m->battlerecord(3, 1) = 10000;
    m->battlerecord(7, 0) = 20001;
    data::saveusecard(*m, dir.path());
    EXPECT_EQ(m->battlerecord(3, 1), 10000);
    std::vector<int> f = readwords(dir / "usecard.dat");
    EXPECT_EQ(f[301 + 3 * 3 + 1], 9999);
    EXPECT_EQ(f[301 + 3 * 7 + 0], 9999);
    auto r = std::make_unique<Module1>();
    data::loadusecard(*r, dir.path());
    EXPECT_EQ(r->battlerecord(3, 1), 9999);
    EXPECT_EQ(r->battlerecord(7, 0), 9999);
    EXPECT_TRUE(r->usecard == m->usecard);
}

TEST_F(Saves, ValuesOutsideTheirRangeReadAsDefaults) {
    auto m = sample();
    data::saveusecard(*m, dir.path());
    const std::vector<int> good = readwords(dir / "usecard.dat");
    // Word, value and the low word of a speed (-1: as saved).
    struct {
        int pos, value, low;
    } cases[] = {{203, 17, -1}, {203, -1, -1},  {204, 0, 0},  {204, 100, 0}, {204, -1, 99},
                 {206, 0, 0},   {206, 327, 67}, {208, 2, -1}, {209, -1, -1}, {210, 32767, -1}};
    // A speed is its high word * 100 plus its low word: 100 and 0 make 10000, past the limit of
    // 9999, -1 and 99 make -1, and 327 and 67 make 32767. A usedeck of 16 loads in
    // ReadsHandMadeFiles, so 17 is the first value too high.
    for (auto c : cases) {
        SCOPED_TRACE(c.pos);
        std::vector<int> f = good;
        f[c.pos] = c.value;
        if (c.low >= 0) f[c.pos + 1] = c.low;
        writewords(dir / "usecard.dat", f);
        auto r = std::make_unique<Module1>();
        data::loadusecard(*r, dir.path());
        // One bad word resets only its own setting; the others must load as saved.
        int want[5] = {m->config(0), m->config(1), m->config(2), m->config(3), m->config(4)};
        int wantdeck = m->usedeck;
        switch (c.pos) {
            case 203: wantdeck = 0; break;
            case 204: want[0] = 200; break;
            case 206: want[1] = 10; break;
            default: want[c.pos - 206] = 0;
        }
        EXPECT_EQ(r->usedeck, wantdeck);
        for (int e = 0; e <= 4; ++e) EXPECT_EQ(r->config(e), want[e]) << e;
    }
}

TEST_F(Saves, DamagedFilesStopWithAnErrorNamingTheFile) {
    auto m = sample();
    data::saveusecard(*m, dir.path());
    data::savedeck(*m, dir.path());
    const std::string usecard = readbytes(dir / "usecard.dat");
    const std::string deck = readbytes(dir / "deck.dat");
    struct Case {
        const char* file;
        std::string bytes;
        int error;
    };
    // The substr lengths cut off exactly the last line: 7 bytes for 10000 with its CRLF, 6 for
    // 9999 with its CRLF. 40000 is beyond 32767, the largest signed 16-bit integer, and an A of 0
    // makes the block count a division by zero.
    const Case cases[] = {
        {"usecard.dat", usecard.substr(0, usecard.size() - 7), rt::ErrPastEnd},
        {"usecard.dat", "13\r\nabc\r\n10000\r\n", rt::ErrTypeMismatch},
        {"usecard.dat", "13\r\n40000\r\n10000\r\n", rt::ErrOverflow},
        {"usecard.dat", "0\r\n10000\r\n", rt::ErrDivByZero},
        {"deck.dat", deck.substr(0, deck.size() - 6), rt::ErrPastEnd},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Both files are restored on each pass, so damage from an earlier case does not remain.
        writebytes(dir / "usecard.dat", usecard);
        writebytes(dir / "deck.dat", deck);
        writebytes(dir / c.file, c.bytes);
        auto r = std::make_unique<Module1>();
        try {
            if (std::string(c.file) == "usecard.dat") data::loadusecard(*r, dir.path());
            else data::loaddeck(*r, dir.path());
            ADD_FAILURE() << "no error";
        } catch (const rt::RuntimeError& e) {
            EXPECT_EQ(e.number(), c.error) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << e.what();
        }
    }
}

TEST_F(Saves, MoreThanTenThousandWordsBeforeTheTerminatorIsAnError) {
    // One word more than the 10000 a save may have, and no terminator: the subscript error must
    // come before the end of the file is noticed, which would give ErrPastEnd.
    std::vector<int> w(10001, 1);
    writewords(dir / "deck.dat", w);
    auto m = std::make_unique<Module1>();
    try {
        data::loaddeck(*m, dir.path());
        ADD_FAILURE() << "no error";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.number(), rt::ErrSubscript);
        EXPECT_NE(std::string(e.what()).find("deck.dat"), std::string::npos) << e.what();
    }
}

TEST_F(Saves, AFileLongerThanASaveCanBeStopsWithoutBeingReadOn) {
    auto m = sample();
    data::saveusecard(*m, dir.path());
    data::savedeck(*m, dir.path());
    const std::string usecard = readbytes(dir / "usecard.dat");
    const std::string deck = readbytes(dir / "deck.dat");
    // Every line of a save padded with blanks, to twelve bytes a word.
    auto padded = [](const std::string& f) {
        std::string out;
        // Steps from CRLF to CRLF. A word of a save has five digits at most, so 8 - size is not
        // negative; 13 becomes two blanks, 13, six blanks and CRLF, twelve bytes.
        for (std::size_t p = 0, e; (e = f.find("\r\n", p)) != std::string::npos; p = e + 2) {
            std::string word = f.substr(p, e - p);
            out += "  " + word + std::string(8 - word.size(), ' ') + "\r\n";
        }
        return out;
    };
    struct Case {
        const char* file;
        std::string bytes;  // empty: a link to an endless device
        int error;          // 0: loads
    };
    // A complete save with 160000 newlines after its terminator is refused too, so the length of
    // the whole file counts and not only the words up to the terminator.
    const Case cases[] = {
        {"usecard.dat", std::string(200000, '1'), rt::ErrSubscript},
        {"usecard.dat", std::string(200000, '0') + "\r\n10000\r\n", rt::ErrSubscript},
        {"deck.dat", std::string(300000, ' ') + "9999\r\n", rt::ErrSubscript},
        {"deck.dat", deck + std::string(160000, '\n'), rt::ErrSubscript},
        {"usecard.dat", "", rt::ErrSubscript},
        {"deck.dat", "", rt::ErrSubscript},
        // Within the limit a hand-edited save still loads.
        {"usecard.dat", padded(usecard), 0},
        {"deck.dat", padded(deck), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " of " + std::to_string(c.bytes.size()) + " bytes");
        // A link to the endless device may remain from the case before; it is removed first, since
        // writing to that name would follow the link to the device and leave the link in place.
        fs::remove(dir / "usecard.dat");
        fs::remove(dir / "deck.dat");
        writebytes(dir / "usecard.dat", usecard);
        writebytes(dir / "deck.dat", deck);
        // Removed again because create_symlink fails on a name that exists.
        fs::remove(dir / c.file);
        if (c.bytes.empty()) fs::create_symlink("/dev/zero", dir / c.file);
        else writebytes(dir / c.file, c.bytes);
        auto r = std::make_unique<Module1>();
        try {
            if (std::string(c.file) == "usecard.dat") data::loadusecard(*r, dir.path());
            else data::loaddeck(*r, dir.path());
            EXPECT_EQ(c.error, 0) << "no error";
            if (std::string(c.file) == "usecard.dat") EXPECT_TRUE(r->usecard == m->usecard);
            else EXPECT_TRUE(r->deck == m->deck);
        } catch (const rt::RuntimeError& e) {
            EXPECT_EQ(e.number(), c.error) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << e.what();
        }
    }
}

TEST_F(Saves, APlayerCardOutsideSlotZeroReadsAsNoCard) {
    auto m = std::make_unique<Module1>();
    // Only cards 1 and 2 are player cards here. A card of another kind in slot 0, such as 5 in
    // deck 15, is kept; a player card in slots 1 to 50 becomes 0.
    m->carddata(1, 0) = data::KindPlayer;
    m->carddata(2, 0) = data::KindPlayer;
    m->carddata(5, 0) = data::KindMonster;
    // Deck, slot, the card stored there and the card read back.
    struct {
        int deck, slot, stored, read;
    } cases[] = {
        {0, 0, 1, 1}, {0, 1, 2, 0},  {0, 2, 5, 5},  {0, 50, 1, 0},
        {7, 0, 2, 2}, {7, 25, 2, 0}, {15, 0, 5, 5}, {15, 49, 584, 584},
    };
    std::vector<int> d = plainwords(kDeck, 16, 17, 3);
    for (auto c : cases)
        for (int copy : {204, 1020, 1836}) d[17 + copy + 51 * c.deck + c.slot] = c.stored;
    writewords(dir / "deck.dat", encode(kDeck, d));
    data::loaddeck(*m, dir.path());
    for (auto c : cases) EXPECT_EQ(m->deck(c.deck, c.slot), c.read) << c.deck << "/" << c.slot;
}

TEST_F(Saves, TheNewFileTakesTheModeOfTheFileItselfNeverWiderThanTheUmask) {
    // The umask belongs to the whole process, so it is set to a known value for the wanted modes
    // and put back at the end.
    const mode_t oldmask = ::umask(022);
    auto m = sample();
    const fs::path target = dir / "elsewhere.dat";
    // What stands at usecard.dat before the save, and the mode of the new file.
    struct Case {
        const char* what;
        int mode;          // of the old file (or of the link's target)
        const char* link;  // a symbolic link to this, or null
        int want;
    };
    // An ordinary old file passes on its read and write bits, less the umask: 0666 & ~022 = 0644,
    // and 0755 also loses its execute bits and gives 0644. A link counts as no file, so the 0600
    // of its target is not taken over.
    const Case cases[] = {
        {"no file", -1, nullptr, 0644},
        {"a private file", 0600, nullptr, 0600},
        {"a group-readable file", 0640, nullptr, 0640},
        {"a file writable by all", 0666, nullptr, 0644},
        {"an executable file", 0755, nullptr, 0644},
        {"a link to a device", -1, "/dev/null", 0644},
        {"a link to a private file", 0600, "elsewhere.dat", 0644},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(dir / "usecard.dat");
        fs::remove(target);
        if (c.link) {
            if (c.mode >= 0) {
                writebytes(target, "1\r\n");
                ::chmod(target.c_str(), static_cast<mode_t>(c.mode));
            }
            fs::create_symlink(c.link, dir / "usecard.dat");
        } else if (c.mode >= 0) {
            writebytes(dir / "usecard.dat", "1\r\n");
            ::chmod((dir / "usecard.dat").c_str(), static_cast<mode_t>(c.mode));
        }
        data::saveusecard(*m, dir.path());
        // lstat does not follow links, so S_ISREG shows that the save replaced the link with a
        // file of its own.
        struct stat st {};
        ASSERT_EQ(::lstat((dir / "usecard.dat").c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(st.st_mode & 07777, static_cast<mode_t>(c.want));
        if (c.link && c.mode >= 0) {
            EXPECT_EQ(readbytes(target), "1\r\n");  // what the link pointed to is left alone
        }
    }
    ::umask(oldmask);
}

}  // namespace
