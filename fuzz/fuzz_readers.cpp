// Fuzzes the readers of outside files.  The first byte picks the reader:
// the sequential reader driven by a script of reads, card0.dat, unit.dat, and
// the two save readers, usecard.dat and deck.dat, each fed either the raw
// bytes or 16-bit words (two bytes each, little-endian) written one per line
// and closed by the file's terminator, so that mutations reach past the number
// parser into the unscrambling.  After a save loads, the ranges its reader
// promises are checked.  The defined run-time errors and the silent stop are
// expected outcomes; anything else (another exception, a broken promise, a
// crash, undefined behaviour) is a finding.  The silent stop prints a line on
// standard error: run with -close_fd_mask=2 to keep the log short (and run a
// finding again without it to see its own line).  The saves in fuzz/seeds
// give the fuzzer whole files to start from; -max_len=16384 takes them.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "data/datafiles.h"
#include "data/saves.h"
#include "runtime/errors.h"
#include "runtime/seqfile.h"

namespace fs = std::filesystem;

namespace {

const fs::path& folder() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("brimlock-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

void put(const fs::path& p, const uint8_t* data, std::size_t size) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void sequential(const uint8_t* data, std::size_t size) {
    // Eight bytes of script (two bits per read), then the file.
    uint8_t script[8] = {};
    std::size_t n = size < 8 ? size : 8;
    for (std::size_t i = 0; i < n; ++i) script[i] = data[i];
    fs::path p = folder() / "seq.dat";
    put(p, data + n, size - n);
    rt::InputFile f(p);
    for (unsigned step = 0;; ++step) {
        unsigned op = (script[(step / 4) % 8] >> ((step % 4) * 2)) & 3;
        switch (op) {
            case 0: (void)f.readint(); break;
            case 1: (void)f.readtext(); break;
            case 2: f.skip(); break;
            default:
                (void)f.eof();
                (void)f.readint();
                break;
        }
    }
}

[[noreturn]] void broken(const char* what, int a, int b) {
    std::fprintf(stderr, "broken promise of a save reader: %s (%d, %d)\n", what, a, b);
    std::abort();
}

void expect(bool ok, const char* what, int a = 0, int b = 0) {
    if (!ok) broken(what, a, b);
}

// The words of the input as one value per line, then the terminator.
std::string wordsfile(const uint8_t* data, std::size_t size, int terminator) {
    std::string f;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        auto w = static_cast<int16_t>(static_cast<uint16_t>(data[i] | (data[i + 1] << 8)));
        f += std::to_string(w) + "\r\n";
    }
    return f + std::to_string(terminator) + "\r\n";
}

// Tables for the save readers: cards 1, 2 and 584 are player cards, and every
// cell a reader sets holds a value no reader gives, so a cell left alone shows.
data::Module1& savetables() {
    static auto m = [] {
        auto t = std::make_unique<data::Module1>();
        t->carddata(1, 0) = data::KindPlayer;
        t->carddata(2, 0) = data::KindPlayer;
        t->carddata(584, 0) = data::KindPlayer;
        return t;
    }();
    m->usedeck = -7;
    m->config.fill(-7);
    m->usecard.fill(-7);
    m->deck.fill(-7);
    return *m;
}

void usecard(const std::string& bytes) {
    put(folder() / "usecard.dat", reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    data::Module1& m = savetables();
    data::loadusecard(m, folder());
    expect(m.usedeck >= 0 && m.usedeck <= 16, "deck in use", m.usedeck);
    for (int e = 0; e <= 1; ++e) expect(m.config(e) >= 1 && m.config(e) <= 9999, "speed", e, m.config(e));
    for (int e = 2; e <= 4; ++e) expect(m.config(e) == 0 || m.config(e) == 1, "switch", e, m.config(e));
    expect(m.usecard(0) == 0, "card 0 owned", m.usecard(0));
    // The count of card numbers stands plain in words 201 and 202; beyond it
    // nothing is owned, and within it the three copies agreed.
    int n = m.filebuf(201) * 100 + m.filebuf(202);
    for (int c = 1; c <= 999; ++c) {
        if (c > n) {
            expect(m.usecard(c) == 0, "card beyond the count owned", c, m.usecard(c));
        } else {
            expect(m.usecard(c) == m.filecheck(c, 1) && m.usecard(c) == m.filecheck(c, 2), "copies disagree", c,
                   m.usecard(c));
        }
    }
}

void deck(const std::string& bytes) {
    put(folder() / "deck.dat", reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    data::Module1& m = savetables();
    data::loaddeck(m, folder());
    for (int d = 0; d <= 15; ++d)
        for (int s = 0; s <= 50; ++s) {
            int v = m.deck(d, s);
            expect(v >= 0 && v <= 584, "no card number", d * 100 + s, v);
            if (s > 0) expect(m.carddata(v, 0) != data::KindPlayer, "player card outside slot 0", d * 100 + s, v);
        }
}

std::string raw(const uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static auto m = std::make_unique<data::Module1>();
    try {
        switch (data[0] % 7) {
            case 0: sequential(data + 1, size - 1); break;
            case 1:
                put(folder() / "card0.dat", data + 1, size - 1);
                data::readcard0(*m, folder());
                break;
            case 2:
                put(folder() / "unit.dat", data + 1, size - 1);
                data::readunit(*m, folder());
                break;
            case 3: usecard(raw(data + 1, size - 1)); break;
            case 4: deck(raw(data + 1, size - 1)); break;
            case 5: usecard(wordsfile(data + 1, size - 1, 10000)); break;
            default:
                // Both terminators of deck.dat, by a bit of the first byte.
                deck(wordsfile(data + 1, size - 1, (data[0] / 7) % 2 ? 10000 : 9999));
                break;
        }
    } catch (const rt::RuntimeError&) {
        // a defined stop of the program: expected
    } catch (const rt::SilentStop&) {
        // the stop on a collection whose copies disagree: expected
    }
    return 0;
}
