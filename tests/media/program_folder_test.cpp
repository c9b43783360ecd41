// The pictures, tunes and sounds of the built program folder: every file the
// game opens is there and reads as what the game expects of it.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The folder is fixed at build time by a macro; every path below is built from it.
const std::string kGame = MEDIA_GAME_DIR;

// A picture as the game's loader reads it: SDL_image by content, then 32-bit ARGB.
struct Picture {
    // The pixels lie row by row without padding, w * h of them. rgb drops the alpha byte, so
    // results compare directly with 24-bit colours, but it does not check its coordinates.
    int w = 0, h = 0;
    std::vector<uint32_t> px;  // 0xAARRGGBB
    uint32_t rgb(int x, int y) const { return px[size_t(y) * w + x] & 0xFFFFFF; }
};

// On failure the reason goes into why and out stays as it was; on success why is not touched.
bool load(const std::string& path, Picture& out, std::string& why) {
    SDL_Surface* s = IMG_Load(path.c_str());
    if (!s) {
        why = IMG_GetError();
        return false;
    }
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!c) {
        why = SDL_GetError();
        return false;
    }
    out.w = c->w;
    out.h = c->h;
    out.px.resize(size_t(c->w) * c->h);
    // Copied row by row because the surface's pitch is in bytes and may exceed w * 4, while px has
    // no gaps.
    for (int y = 0; y < c->h; y++) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(c->pixels) + y * c->pitch);
        std::copy(row, row + c->w, out.px.begin() + ptrdiff_t(y) * c->w);
    }
    SDL_FreeSurface(c);
    return true;
}

// A file that cannot be opened gives an empty vector, which the callers report as missing.
std::vector<uint8_t> bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SpriteSheets : public ::testing::Test {
protected:
    // Runs once before the first test, so the two large pictures are decoded a single time and
    // shared. The && stops at the first failure, whose reason is kept. Each test asserts loaded_
    // first, because after a failed load a picture may be empty and rgb would read outside it.
    static void SetUpTestSuite() {
        std::string why;
        loaded_ = load(kGame + "/image/backpicture.gif", sheet_, why) &&
                  load(kGame + "/image/backpicturemask.gif", mask_, why);
        if (!loaded_) error_ = why;
    }
    static bool loaded_;
    static std::string error_;
    static Picture sheet_, mask_;
};
bool SpriteSheets::loaded_ = false;
std::string SpriteSheets::error_;
Picture SpriteSheets::sheet_, SpriteSheets::mask_;

constexpr uint32_t kWhite = 0xFFFFFF;

// Cells are 24 by 24, five digits to a row and two rows to a colour set, with the second set 48
// lower. Digit 7 of set 1 starts at x = 24 * 2 = 48 and y = 601 + 24 + 48 = 673. The tests below
// repeat this formula, so a changed layout must be changed in all of them.
bool inCell(int x, int y) {
    for (int d = 0; d <= 9; d++)
        for (int c = 0; c < 2; c++) {
            int cx = 24 * (d % 5), cy = 601 + 24 * (d / 5) + 48 * c;
            if (x >= cx && x < cx + 24 && y >= cy && y < cy + 24) return true;
        }
    return false;
}

TEST_F(SpriteSheets, BothSheetsAre1005Square) {
    ASSERT_TRUE(loaded_) << error_;
    EXPECT_EQ(sheet_.w, 1005);
    EXPECT_EQ(sheet_.h, 1005);
    EXPECT_EQ(mask_.w, 1005);
    EXPECT_EQ(mask_.h, 1005);
}

// OR with the mask, then AND with the sprite, must draw the digit and leave the
// rest of the picture untouched: the mask is white exactly where the sprite is
// not white, and black (no change under OR) everywhere else.
TEST_F(SpriteSheets, MaskCellIsWhiteExactlyWhereTheDigitIs) {
    ASSERT_TRUE(loaded_) << error_;
    for (int c = 0; c < 2; c++)
        for (int d = 0; d <= 9; d++) {
            int cx = 24 * (d % 5), cy = 601 + 24 * (d / 5) + 48 * c;
            int ink = 0, bad = 0;
            for (int y = cy; y < cy + 24; y++)
                for (int x = cx; x < cx + 24; x++) {
                    // Pure white is the sprite's background; any other colour, however pale,
                    // counts as ink.
                    bool digit = sheet_.rgb(x, y) != kWhite;
                    uint32_t m = mask_.rgb(x, y);
                    ink += digit;
                    // With a background of 0x336699 and ink 0xCC0000, OR with white then AND gives
                    // 0xCC0000. Beside the digit, OR with black then AND with white gives 0x336699
                    // back.
                    if (m != (digit ? kWhite : 0u)) bad++;
                }
            EXPECT_EQ(bad, 0) << "digit " << d << " colour set " << c;
            // A cell has 576 pixels, so the ink must lie between 41 and 515. This catches both a
            // blank cell and a solid block, which the mask comparison alone would accept.
            EXPECT_GT(ink, 40) << "digit " << d << " colour set " << c << " has almost no pixels";
            EXPECT_LT(ink, 24 * 24 - 60) << "digit " << d << " colour set " << c << " fills its cell";
        }
}

TEST_F(SpriteSheets, MaskIsBlackOutsideTheDigitCells) {
    ASSERT_TRUE(loaded_) << error_;
    // Counted and checked once at the end, since one expectation per pixel could print a million
    // failures.
    int bad = 0;
    for (int y = 0; y < mask_.h; y++)
        for (int x = 0; x < mask_.w; x++)
            if (!inCell(x, y) && mask_.rgb(x, y) != 0) bad++;
    EXPECT_EQ(bad, 0);
}

TEST_F(SpriteSheets, EveryDigitHasItsOwnShapeAndBothSetsShareIt) {
    ASSERT_TRUE(loaded_) << error_;
    // Each shape is the cell's 576 mask flags in row order. The set drops duplicates, so ten
    // entries at the end mean that no two digits look alike. The mask is read instead of the sheet
    // because the two sets differ in colour there.
    std::set<std::vector<bool>> shapes;
    for (int d = 0; d <= 9; d++) {
        std::vector<bool> shape[2];
        for (int c = 0; c < 2; c++) {
            int cx = 24 * (d % 5), cy = 601 + 24 * (d / 5) + 48 * c;
            for (int y = cy; y < cy + 24; y++)
                for (int x = cx; x < cx + 24; x++) shape[c].push_back(mask_.rgb(x, y) == kWhite);
        }
        EXPECT_EQ(shape[0], shape[1]) << "digit " << d;
        shapes.insert(shape[0]);
    }
    EXPECT_EQ(shapes.size(), 10u);
}

// Damage is drawn in warm colours, recovery in green ones.
TEST_F(SpriteSheets, DamageAndRecoveryColoursDiffer) {
    ASSERT_TRUE(loaded_) << error_;
    for (int c = 0; c < 2; c++) {
        // Sums over all ten digits of one colour set. The totals stay below 5760 * 255 =
        // 1,468,800, so multiplying by 3 fits even a 32-bit long.
        long r = 0, g = 0;
        for (int d = 0; d <= 9; d++) {
            int cx = 24 * (d % 5), cy = 601 + 24 * (d / 5) + 48 * c;
            for (int y = cy; y < cy + 24; y++)
                for (int x = cx; x < cx + 24; x++) {
                    uint32_t p = sheet_.rgb(x, y);
                    // White adds the same to red and green and would pull the two sums together,
                    // so it is left out.
                    if (p == kWhite) continue;
                    r += (p >> 16) & 255;
                    g += (p >> 8) & 255;
                }
        }
        if (c == 0) {
            // Red must exceed one and a half times green: with g = 1000, r has to be at least
            // 1501. For recovery the roles are swapped.
            EXPECT_GT(r, g * 3 / 2) << "damage digits are not red";
        } else {
            EXPECT_GT(g, r * 3 / 2) << "recovery digits are not green";
        }
    }
}

// The battle background is a picture, not an empty area.
TEST_F(SpriteSheets, BackgroundAreaIsAPicture) {
    ASSERT_TRUE(loaded_) << error_;
    // Every third pixel in both directions is enough: 200 rows of 267 samples. The area ends at y
    // = 599, above the digit cells that start at 601.
    std::set<uint32_t> colours;
    for (int y = 0; y < 600; y += 3)
        for (int x = 0; x < 800; x += 3) colours.insert(sheet_.rgb(x, y));
    EXPECT_GT(colours.size(), 64u);
}

struct Named {
    const char* file;
    int w, h;
    size_t minColours;  // the mask is black and white; the rest are pictures
};

TEST(ProgramFolder, PicturesTheGameOpensDecodeAtTheirSizes) {
    const Named pics[] = {{"title07.bmp", 399, 319, 64},
                          {"gameback.bmp", 800, 600, 64},
                          {"click.bmp", 95, 78, 64},
                          {"backpicture.gif", 1005, 1005, 64},
                          {"backpicturemask.gif", 1005, 1005, 2}};
    for (const Named& n : pics) {
        Picture p;
        std::string why;
        // A picture that does not decode ends the test here, so the pictures after it in the list
        // are not checked in that run.
        ASSERT_TRUE(load(kGame + "/image/" + n.file, p, why)) << n.file << ": " << why;
        EXPECT_EQ(p.w, n.w) << n.file;
        EXPECT_EQ(p.h, n.h) << n.file;
        // The set keeps each distinct pixel value once, so its size is the number of colours. A
        // mask of just black and white meets its minimum of 2 exactly.
        std::set<uint32_t> colours(p.px.begin(), p.px.end());
        EXPECT_GE(colours.size(), n.minColours) << n.file << " is nearly blank";
    }
}

// Reads a variable-length quantity; false past the end.
bool vlq(const std::vector<uint8_t>& b, size_t& i, size_t end, uint32_t& v) {
    v = 0;
    // Each byte adds seven bits, high ones first, and a set top bit means another follows. 0x81
    // 0x48 gives (1 << 7) | 72 = 200. Four bytes are the limit, so v stays within 28 bits; a
    // fourth byte that still asks for more is refused. i moves on past the bytes read.
    for (int k = 0; k < 4; k++) {
        if (i >= end) return false;
        uint8_t c = b[i++];
        v = (v << 7) | (c & 0x7F);
        if (!(c & 0x80)) return true;
    }
    return false;
}

// Reads n bytes, highest first: 0x01 0xE0 gives 480. The caller must have checked that i + n lies
// within b, and n may be at most 4.
uint32_t be(const std::vector<uint8_t>& b, size_t i, int n) {
    uint32_t v = 0;
    for (int k = 0; k < n; k++) v = (v << 8) | b[i + size_t(k)];
    return v;
}

// Walks a whole Standard MIDI file; reports what it found or why it is broken.
struct MidiSummary {
    // unmatched counts both kinds of mismatch: a note end with no sounding note, and a note still
    // sounding when its track ends.
    int tracks = 0, noteOns = 0, unmatched = 0, programs = 0, tempos = 0;
    uint32_t lastTick = 0;
};
// The counts are added to s across all tracks, so the caller passes a fresh one. On false, why
// holds the reason and s may be partly filled.
bool readMidi(const std::vector<uint8_t>& b, MidiSummary& s, std::string& why) {
    // The size test comes first, so the reads up to byte 13 stay inside the file. Fourteen bytes
    // are the four-letter tag, a four-byte length and six bytes of values.
    if (b.size() < 14 || std::string(b.begin(), b.begin() + 4) != "MThd" || be(b, 4, 4) != 6) {
        why = "no MThd header";
        return false;
    }
    uint32_t format = be(b, 8, 2), ntracks = be(b, 10, 2), division = be(b, 12, 2);
    // Only formats 0 and 1 are accepted. A division with its top bit set would count time in SMPTE
    // frames, not ticks per quarter note.
    if (format > 1 || ntracks == 0 || division == 0 || (division & 0x8000)) {
        why = "unexpected header values";
        return false;
    }
    size_t i = 14;
    for (uint32_t t = 0; t < ntracks; t++) {
        // Eight bytes, tag and length, must be there before either is read.
        if (i + 8 > b.size() || std::string(b.begin() + ptrdiff_t(i), b.begin() + ptrdiff_t(i) + 4) != "MTrk") {
            why = "track " + std::to_string(t) + " missing";
            return false;
        }
        // end is checked against the file size once; after that every read in the track has only
        // to stay below end.
        size_t end = i + 8 + be(b, i + 4, 4);
        if (end > b.size()) {
            why = "track " + std::to_string(t) + " runs past the file";
            return false;
        }
        i += 8;
        // Running status, time and sounding notes belong to one track, so they start afresh here.
        uint8_t status = 0;
        uint32_t tick = 0;
        bool ended = false;
        // Keys are channel * 128 + note, so note 60 on channel 2 is 316 and cannot meet the same
        // note on another channel. A multiset is used because a note started twice needs two ends.
        std::multiset<int> on;
        while (i < end) {
            uint32_t delta;
            // A delta must be followed by an event, so reaching the end right after it is an error
            // too. The comma form sets the reason and returns false in one statement.
            if (!vlq(b, i, end, delta) || i >= end) return why = "bad delta", false;
            tick += delta;
            if (b[i] == 0xFF) {
                if (i + 2 > end) return why = "bad meta", false;
                uint8_t type = b[i + 1];
                i += 2;
                uint32_t len;
                if (!vlq(b, i, end, len) || i + len > end) return why = "bad meta length", false;
                if (type == 0x51) s.tempos++;
                // Skipping the data comes before the test for the end event, so that i stands just
                // behind that event when the loop is left; the check after the loop relies on it.
                i += len;
                if (type == 0x2F) {
                    ended = true;
                    break;
                }
                continue;
            }
            if (b[i] == 0xF0 || b[i] == 0xF7) return why = "unexpected sysex", false;
            // A byte with its top bit set is a new status; otherwise it is data for the last one.
            // In 90 3C 64 00 3E 64 the second note, after its delta 00, reuses 90.
            if (b[i] & 0x80) status = b[i++];
            if (!(status & 0x80)) return why = "running status without a status", false;
            int hi = status & 0xF0, ch = status & 15;
            // Program change and channel pressure carry one data byte; the other channel messages
            // carry two.
            int n = (hi == 0xC0 || hi == 0xD0) ? 1 : 2;
            if (i + size_t(n) > end) return why = "event past the track", false;
            if (hi == 0xC0) s.programs++;
            // A note-on with velocity 0 is by the MIDI standard a note end, so it falls through to
            // the next branch.
            if (hi == 0x90 && b[i + 1] > 0) {
                s.noteOns++;
                on.insert(ch * 128 + b[i]);
            } else if (hi == 0x80 || hi == 0x90) {
                // Erasing through the iterator removes a single copy; erasing by value would drop
                // every start of the same note at once.
                auto it = on.find(ch * 128 + b[i]);
                if (it == on.end()) s.unmatched++;
                else on.erase(it);
            }
            i += size_t(n);
        }
        // The end event must be present and be the last thing in the track, with no bytes between
        // it and the stated length.
        if (!ended || i != end) return why = "track " + std::to_string(t) + " does not end with its end event", false;
        s.unmatched += int(on.size());
        // Tracks run side by side, so the length of the tune is the longest track, not the sum.
        s.lastTick = std::max(s.lastTick, tick);
        s.tracks++;
    }
    return true;
}

TEST(ProgramFolder, TunesAreCompleteMidiFiles) {
    const char* tunes[] = {"sound01", "sound02", "sound03", "sound08", "sound09", "sound11", "sound12",
                           "sound13", "sound14", "sound15", "sound16", "sound17", "sound18", "sound19"};
    // Holds whole file contents, so a tune copied under a second name makes the set smaller than
    // the list.
    std::set<std::vector<uint8_t>> distinct;
    for (const char* t : tunes) {
        std::string file = kGame + "/midi/" + t + ".mid";
        std::vector<uint8_t> b = bytesOf(file);
        ASSERT_FALSE(b.empty()) << file << " is missing";
        MidiSummary s;
        std::string why;
        ASSERT_TRUE(readMidi(b, s, why)) << file << ": " << why;
        EXPECT_GE(s.tempos, 1) << file;
        EXPECT_GE(s.programs, 2) << file << ": a melody with accompaniment";
        EXPECT_GE(s.noteOns, 50) << file;
        EXPECT_EQ(s.unmatched, 0) << file << ": notes left hanging";
        distinct.insert(b);
    }
    EXPECT_EQ(distinct.size(), std::size(tunes)) << "two tunes are the same";
}

TEST(ProgramFolder, SoundsAreShortMonoWaves) {
    const char* sounds[] = {"battle",  "attack", "death",  "magic", "tefuda", "crystal",
                            "ability", "click",  "cancel", "beep",  "soubi",  "item"};
    for (const char* n : sounds) {
        std::string file = kGame + "/midi/" + n + ".wav";
        std::vector<uint8_t> b = bytesOf(file);
        // Twelve bytes cover both tags compared below, so the slices stay inside the vector.
        ASSERT_GE(b.size(), 12u) << file << " is missing";
        EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF") << file;
        EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 12), "WAVE") << file;
        SDL_AudioSpec spec;
        Uint8* data = nullptr;
        Uint32 len = 0;
        // SDL allocates data here, and SDL_FreeWAV at the end of the loop body releases it. The
        // checks in between are EXPECTs, which do not leave the loop early.
        ASSERT_NE(SDL_LoadWAV(file.c_str(), &spec, &data, &len), nullptr) << file << ": " << SDL_GetError();
        EXPECT_EQ(spec.freq, 22050) << file;
        EXPECT_EQ(spec.channels, 1) << file;
        EXPECT_EQ(spec.format, AUDIO_S16LSB) << file;
        // Two bytes per mono sample: 44100 bytes at 22050 Hz last one second.
        double seconds = len / 2.0 / spec.freq;
        EXPECT_GT(seconds, 0.02) << file;
        EXPECT_LT(seconds, 3.0) << file;
        // Not silent.
        int16_t peak = 0;
        // Samples are put together low byte first: 0x40 0x1F is 0x1F40 = 8000, which is still just
        // too quiet. k + 1 < len keeps the pair inside the buffer.
        for (Uint32 k = 0; k + 1 < len; k += 2)
            peak = std::max<int16_t>(peak, int16_t(std::abs(int16_t(data[k] | (data[k + 1] << 8)))));
        EXPECT_GT(peak, 8000) << file;
        SDL_FreeWAV(data);
    }
}

// The picture numbers of the card table the pictures were made from.
std::set<int> pictureNumbers(std::string& why) {
    // why is set only when the table cannot be used, so callers test it rather than the set.
    std::set<int> pics;
    std::ifstream in(MEDIA_CARDS);
    std::string line;
    if (!std::getline(in, line)) {
        why = "cannot read " + std::string(MEDIA_CARDS);
        return pics;
    }
    // Without removing a UTF-8 byte order mark, the first heading would carry three extra bytes
    // and never equal "no".
    if (line.rfind("\xEF\xBB\xBF", 0) == 0) line = line.substr(3);
    std::vector<std::string> head;
    std::stringstream hs(line);
    for (std::string f; std::getline(hs, f, '\t');) head.push_back(f.back() == '\r' ? f.substr(0, f.size() - 1) : f);
    // head.size() is no valid index and so stands for "not found" until the loop sets a real one.
    size_t cNo = head.size(), cPic = head.size();
    for (size_t k = 0; k < head.size(); k++) {
        if (head[k] == "no") cNo = k;
        if (head[k] == "picture") cPic = k;
    }
    if (cNo == head.size() || cPic == head.size()) {
        why = "no 'no' or 'picture' column";
        return pics;
    }
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f;
        std::stringstream ls(line);
        for (std::string x; std::getline(ls, x, '\t');) f.push_back(x);
        // A row too short to reach both columns is skipped; the larger index decides.
        if (f.size() <= std::max(cNo, cPic)) continue;
        // atoi gives 0 for text without a leading number, so such rows drop out together with card
        // numbers of 0 and below.
        if (std::atoi(f[cNo].c_str()) <= 0) continue;
        pics.insert(std::atoi(f[cPic].c_str()));
    }
    pics.insert(90);  // card 1 always shows picture 90
    return pics;
}

TEST(ProgramFolder, EveryCardPictureExistsAtBothSizes) {
    std::string why;
    std::set<int> pics = pictureNumbers(why);
    ASSERT_TRUE(why.empty()) << why;
    // Picture 90 is inserted regardless of the rows, so a size of 1 would mean that they gave no
    // other number.
    ASSERT_GT(pics.size(), 1u);
    for (int n : pics) {
        char num[8];
        // Padded to three digits: picture 7 is looked for as c007.dat and d007.dat.
        std::snprintf(num, sizeof num, "%03d", n);
        for (auto [prefix, w, h] : {std::tuple<const char*, int, int>{"c", 200, 200}, {"d", 95, 78}}) {
            std::string file = kGame + "/image/" + prefix + num + ".dat";
            Picture p;
            // The .dat ending says nothing about the format; SDL_image recognises it by content.
            ASSERT_TRUE(load(file, p, why)) << file << ": " << why;
            EXPECT_EQ(p.w, w) << file;
            EXPECT_EQ(p.h, h) << file;
        }
    }
}

}  // namespace
