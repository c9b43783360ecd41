#include "data/saves.h"

#include <cstddef>
#include <cstdio>
#include <string>
#include <utility>

#include "data/codes.h"
#include "runtime/errors.h"
#include "runtime/random.h"
#include "runtime/seqfile.h"

namespace data {

namespace {

constexpr int kCards = 584;         // card numbers per stored copy
constexpr int kUsecardEnd = 10000;  // terminator of usecard.dat
constexpr int kDeckEnd = 9999;      // terminator of deck.dat
constexpr int kRecordCap = 9999;    // largest record count the file can hold
// A save holds at most the 10000 words of filebuf, each of which the game
// writes in at most seven bytes; a file of more bytes than this (sixteen a
// word, room for blanks of a hand edit) cannot be a save and is not read on.
constexpr std::size_t kSaveBytes = 10000 * 16;

// The words are 16-bit integers: every step of their arithmetic is checked.
int ck(long long v) { return rt::narrow16(v); }

int floordiv(int a, int b) {
    if (b == 0) rt::raise(rt::ErrDivByZero);
    int q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

int mod(int a, int b) {
    if (b == 0) rt::raise(rt::ErrDivByZero);
    return a % b;  // the remainder keeps the sign of the dividend
}

void swapwords(Module1& m, int p, int q) {
    rt::I16 t = m.filebuf(p);
    m.filebuf(p) = m.filebuf(q);
    m.filebuf(q) = t;
}

// The block swaps of a region starting after `base`: for every pair of swap
// keys (words i and 100 + i), within each of the K blocks of A words.
void swapblocks(Module1& m, int base, int a, int k, bool undo) {
    for (int step = 0; step < 100; ++step) {
        int i = undo ? 100 - step : 1 + step;
        int s = m.filebuf(i);
        int t = m.filebuf(ck(100 + i));
        for (int j = 0; j <= k - 1; ++j) {
            int block = ck(base + ck(a * j));
            swapwords(m, ck(block + s), ck(block + t));
        }
    }
}

// The digit shift over positions 1..last except first..keysend (the plain
// words and the keys themselves), with the keys at keys + (p mod b).
void shiftdigits(Module1& m, int last, int plainfrom, int plainto, int keys, int b, int base, bool undo) {
    for (int p = 1; p <= last; ++p) {
        if (p >= plainfrom && p <= plainto) continue;
        int key = m.filebuf(ck(keys + mod(p, b)));
        int w = m.filebuf(p);
        if (undo) {
            w = ck(w + key);
            if (w >= base) w = ck(w - base);
        } else {
            w = ck(w - key);
            if (w < 0) w = ck(w + base);
        }
        m.filebuf(p) = w;
    }
}

void writewords(Module1& m, const std::filesystem::path& path, int count) {
    rt::OutputFile out(path);
    for (int p = 0; p < count; ++p) out.writeint(m.filebuf(p));
    out.close();
}

// Reads words into filebuf until the first one that is a terminator; returns
// the terminator read.
template <class IsEnd>
int readwords(Module1& m, const std::filesystem::path& path, IsEnd isend) {
    rt::InputFile in(path, kSaveBytes);
    for (int p = 0;; ++p) {
        int v = in.readint();
        m.filebuf(p) = v;
        if (isend(v)) return v;
    }
}

// Runs a reader and makes a run-time error name the file it stopped on.
template <class F>
void naming(const std::filesystem::path& path, F&& f) {
    try {
        f();
    } catch (const rt::RuntimeError& e) {
        std::string name = path.filename().string();
        if (e.detail().find(name) != std::string::npos) throw;
        std::string detail = path.string();
        if (!e.detail().empty()) detail += ": " + e.detail();
        throw rt::RuntimeError(e.number(), std::move(detail));
    }
}

int orelse(int v, int lo, int hi, int otherwise) { return (v >= lo && v <= hi) ? v : otherwise; }

}  // namespace

void saveusecard(Module1& m, const std::filesystem::path& folder) {
    auto& w = m.filebuf;
    w.fill(0);
    int a, b;
    do {
        a = rt::RndInt(26) + 13;
        b = rt::RndInt(26) + 13;
    } while (a % 3 == 0);
    w(0) = a;
    w(403) = b;
    w(201) = kCards / 100;
    w(202) = kCards % 100;
    for (int e = cfgmessagespeed; e <= cfgbattlespeed; ++e) {
        int v = m.config(e);
        int hi = floordiv(v, 100);
        w(204 + 2 * e) = hi;
        w(205 + 2 * e) = ck(v - ck(100 * hi));
    }
    for (int e = cfgnocutin; e <= cfghandnames; ++e) w(206 + e) = m.config(e);
    for (int i = 0; i <= 29; ++i) w(250 + i) = m.clearflag(i);
    for (int i = 0; i <= 20; ++i)
        for (int j = 0; j <= 2; ++j) {
            int v = m.battlerecord(i, j);
            w(301 + 3 * i + j) = v > kRecordCap ? kRecordCap : v;
        }
    for (int i = 1; i <= 200; ++i) w(i) = rt::RndInt(a) + 1;
    w(203) = m.usedeck;
    for (int i = 1; i <= b; ++i) w(403 + i) = rt::RndInt(100);
    for (int c = 1; c <= kCards; ++c) {
        int v = m.usecard(c);
        w(b + 403 + c) = v;
        w(b + 403 + kCards + c) = v;
        w(b + 403 + 2 * kCards + c) = v;
    }
    int k = 3 * kCards / a + 1;
    swapblocks(m, b + 403, a, k, false);
    shiftdigits(m, b + 403 + a * k, 201, b + 403, 404, b, 100, false);
    int end = b + 404 + a * k;
    w(end) = kUsecardEnd;
    writewords(m, folder / "usecard.dat", end + 1);
}

void loadusecard(Module1& m, const std::filesystem::path& folder) {
    const auto path = folder / "usecard.dat";
    naming(path, [&] {
        auto& w = m.filebuf;
        w.fill(0);
        readwords(m, path, [](int v) { return v == kUsecardEnd; });

        // The plain words.
        int n = ck(ck(w(201) * 100) + w(202));
        m.usedeck = orelse(w(203), 0, 16, 0);
        m.config(cfgmessagespeed) = orelse(w(204) * 100 + w(205), 1, 9999, 200);
        m.config(cfgbattlespeed) = orelse(w(206) * 100 + w(207), 1, 9999, 10);
        for (int e = cfgnocutin; e <= cfghandnames; ++e) m.config(e) = orelse(w(206 + e), 0, 1, 0);
        for (int i = 0; i <= 29; ++i) m.clearflag(i) = w(250 + i);
        for (int i = 0; i <= 20; ++i)
            for (int j = 0; j <= 2; ++j) m.battlerecord(i, j) = w(301 + 3 * i + j);

        // The scrambled region.
        int a = w(0);
        int b = w(403);
        int k = ck(floordiv(ck(3 * n), a) + 1);
        int base = ck(b + 403);
        shiftdigits(m, ck(base + ck(a * k)), 201, base, 404, b, 100, true);
        swapblocks(m, base, a, k, true);

        // The three copies of every owned count must agree.
        for (int c = 0; c <= 999; ++c) m.filecheck(c, 0) = 0;
        for (int c = 1; c <= n; ++c) {
            m.filecheck(c, 0) = w(ck(base + c));
            m.filecheck(c, 1) = w(ck(ck(base + n) + c));
            m.filecheck(c, 2) = w(ck(ck(base + ck(2 * n)) + c));
            if (m.filecheck(c, 0) != m.filecheck(c, 2) || m.filecheck(c, 0) != m.filecheck(c, 1)) {
                // No window, but a line for whoever started the program.
                std::fprintf(stderr,
                             "brimlock: %s: the stored copies of owned card %d disagree; "
                             "stopped without changing any file\n",
                             path.string().c_str(), c);
                std::fflush(stderr);
                rt::silentstop();
            }
        }
        for (int c = 0; c <= 999; ++c) m.usecard(c) = m.filecheck(c, 0);
    });
}

void savedeck(Module1& m, const std::filesystem::path& folder) {
    auto& w = m.filebuf;
    w.fill(0);
    int a, b;
    do {
        a = rt::RndInt(10) + 13;
        b = rt::RndInt(10) + 13;
        w(0) = a;
        w(203) = b;
    } while (a % 3 == 0);
    w(201) = kCards / 100;
    w(202) = kCards % 100;
    for (int i = 1; i <= 200; ++i) w(i) = rt::RndInt(a) + 1;
    for (int i = 1; i <= b; ++i) w(203 + i) = rt::RndInt(100);
    for (int d = 0; d <= 15; ++d)
        for (int s = 0; s <= 50; ++s) {
            int v = m.deck(d, s);
            w(b + 204 + 51 * d + s) = v;
            w(b + 1020 + 51 * d + s) = v;
            w(b + 1836 + 51 * d + s) = v;
        }
    int k = 2448 / a + 1;
    swapblocks(m, b + 203, a, k, false);
    shiftdigits(m, b + 203 + a * k, 201, b + 203, 204, b, 1000, false);
    int end = b + 204 + a * k;
    w(end) = kDeckEnd;
    writewords(m, folder / "deck.dat", end + 1);
}

void loaddeck(Module1& m, const std::filesystem::path& folder) {
    const auto path = folder / "deck.dat";
    naming(path, [&] {
        auto& w = m.filebuf;
        w.fill(0);
        int end = readwords(m, path, [](int v) { return v == kDeckEnd || v == kUsecardEnd; });
        int digitbase = end == kDeckEnd ? 1000 : 100;

        int a = w(0);
        int b = w(203);
        int k = ck(floordiv(2448, a) + 1);
        int base = ck(b + 203);
        shiftdigits(m, ck(base + ck(a * k)), 201, base, 204, b, digitbase, true);
        swapblocks(m, base, a, k, true);

        for (int d = 0; d <= 15; ++d)
            for (int s = 0; s <= 50; ++s) {
                int v = orelse(w(ck(ck(base + 1) + 51 * d + s)), 0, kCards, 0);
                // A player card belongs in slot 0 only: in the hand it has no
                // command, so it could never leave.
                if (s > 0 && m.carddata(v, ckind) == KindPlayer) v = 0;
                m.deck(d, s) = v;
            }
    });
}

}  // namespace data
