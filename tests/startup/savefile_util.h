// Helpers of the start-up tests: a scratch program folder, word files, and an
// encoder/decoder of the scrambled save layouts written from the file format
// alone, to check the game's files against.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>
#include <cstdlib>

#include "common/scratch.h"

namespace startuptest {

namespace fs = std::filesystem;

// A scratch folder named for this suite.
class ScratchFolder : public testfiles::ScratchFolder {
public:
    ScratchFolder() : testfiles::ScratchFolder("brimlock-startup") {}
};

inline std::string readbytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

using testfiles::writebytes;

// The words of a file of one integer per CRLF line; throws on any other form.
inline std::vector<int> readwords(const fs::path& p) {
    std::string b = readbytes(p);
    std::vector<int> w;
    std::size_t pos = 0;
    while (pos < b.size()) {
        std::size_t e = b.find("\r\n", pos);
        if (e == std::string::npos) throw std::runtime_error("line without CRLF");
        std::string line = b.substr(pos, e - pos);
        if (line.empty() || line.find_first_not_of("0123456789") != std::string::npos)
            throw std::runtime_error("not a plain number: " + line);
        w.push_back(std::stoi(line));
        pos = e + 2;
    }
    return w;
}

inline void writewords(const fs::path& p, const std::vector<int>& w) {
    std::string b;
    for (int v : w) b += std::to_string(v) + "\r\n";
    writebytes(p, b);
}

// One save layout: where the digit keys and the scrambled region lie.
struct Layout {
    int bpos;       // position of B
    int keys;       // first digit key (keys .. keys + B - 1)
    int datawords;  // words of the three copies
    int base;       // digit base
    int terminator;
};
inline constexpr Layout kUsecard{403, 404, 1752, 100, 10000};
inline constexpr Layout kDeck{203, 204, 2448, 1000, 9999};

// The region starts after position B + keys - 1; block j covers A words.
inline int regionbase(const Layout& l, int b) { return b + l.keys - 1; }
inline int blocks(const Layout& l, int a) { return l.datawords / a + 1; }

inline bool shifted(const Layout& l, int b, int p) { return p < 201 || p > regionbase(l, b); }

// Scrambles plain words w (10000 of them, A at 0, B at bpos, swap keys at
// 1..200, digit keys in place) and returns the words of the file.
inline std::vector<int> encode(const Layout& l, std::vector<int> w) {
    int a = w[0], b = w[l.bpos], k = blocks(l, a), r = regionbase(l, b);
    for (int i = 1; i <= 100; ++i)
        for (int j = 0; j < k; ++j) std::swap(w[r + a * j + w[i]], w[r + a * j + w[100 + i]]);
    int last = r + a * k;
    for (int p = 1; p <= last; ++p)
        if (shifted(l, b, p)) w[p] = (w[p] - w[l.keys + p % b] + l.base) % l.base;
    w[last + 1] = l.terminator;
    w.resize(last + 2);
    return w;
}

// The inverse of encode, for a file written by the game.
inline std::vector<int> decode(const Layout& l, std::vector<int> w) {
    w.resize(10000, 0);
    int a = w[0], b = w[l.bpos], k = blocks(l, a), r = regionbase(l, b);
    int last = r + a * k;
    for (int p = 1; p <= last; ++p)
        if (shifted(l, b, p)) w[p] = (w[p] + w[l.keys + p % b]) % l.base;
    for (int i = 100; i >= 1; --i)
        for (int j = 0; j < k; ++j) std::swap(w[r + a * j + w[i]], w[r + a * j + w[100 + i]]);
    return w;
}

}  // namespace startuptest
