/*
 * Reduces true-colour pixels to a palette with one index per pixel, and packs such indexed
 * pictures into GIF bytes. For true-colour input, medianCut appends colours to a Palette,
 * mapOrdered then fills the index array from it, and encodeGif or writeGif takes both. The encoder
 * looks up pixel runs in Table and sends the resulting codes through CodeWriter, which appends to
 * the same byte vector that already holds the headers. The palette has to be filled before
 * mapping, because indices refer to positions in it.
 */
#include "gif.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <memory>

namespace media {

// The linear search keeps entries unique, so the size may stay the same after a call. The
// 256-entry limit is not enforced here: medianCut checks it before adding, and encodeGif writes
// just the first 256 entries.
int Palette::add(uint8_t r, uint8_t g, uint8_t b) {
    for (int i = 0; i < size(); i++)
        if (rgb[i * 3] == r && rgb[i * 3 + 1] == g && rgb[i * 3 + 2] == b) return i;
    rgb.push_back(r);
    rgb.push_back(g);
    rgb.push_back(b);
    return size() - 1;
}

// Compares weighted squared distances, with green counting most and blue least. On a tie the lower
// index wins, and an empty palette gives 0.
int Palette::nearest(int r, int g, int b) const {
    int best = 0, bestd = INT_MAX;
    for (int i = 0; i < size(); i++) {
        int dr = rgb[i * 3] - r, dg = rgb[i * 3 + 1] - g, db = rgb[i * 3 + 2] - b;
        int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (d < bestd) {
            bestd = d;
            best = i;
        }
    }
    return best;
}

namespace {

// Packs variable-width codes, least significant bit first, into 255-byte sub-blocks.
class CodeWriter {
public:
    explicit CodeWriter(std::vector<uint8_t>& out) : out_(out) {}
    void put(int code, int bits) {
        // Fewer than 8 bits are left over from the previous call and codes have at most 12, so 32
        // bits are plenty. For example, put(256, 9) on an empty accumulator emits byte 0 and keeps
        // one bit with value 1.
        acc_ |= uint32_t(code) << nacc_;
        nacc_ += bits;
        while (nacc_ >= 8) {
            byte(uint8_t(acc_ & 255));
            acc_ >>= 8;
            nacc_ -= 8;
        }
    }
    // Pads the last partial byte with zero bits and writes the short final block. Must be called
    // once after the last code, or buffered data is lost.
    void finish() {
        if (nacc_ > 0) byte(uint8_t(acc_ & 255));
        acc_ = 0;
        nacc_ = 0;
        flush();
        out_.push_back(0);  // block terminator
    }

private:
    void byte(uint8_t b) {
        block_[n_++] = b;
        // A sub-block starts with a one-byte length, so 255 data bytes is the most it can hold.
        if (n_ == 255) flush();
    }
    void flush() {
        if (n_ == 0) return;
        out_.push_back(uint8_t(n_));
        out_.insert(out_.end(), block_.begin(), block_.begin() + n_);
        n_ = 0;
    }
    std::vector<uint8_t>& out_;
    std::array<uint8_t, 255> block_{};
    int n_ = 0;
    uint32_t acc_ = 0;
    int nacc_ = 0;
};

// The string table: (prefix code, next index) -> code, open addressing.
class Table {
public:
    Table() { clear(); }
    void clear() { std::fill(keys_.begin(), keys_.end(), -1); }
    int find(int prefix, int k) const {
        // Codes stay below 4096 and indices below 256, so the key fits 20 bits and is never
        // negative. That leaves -1 free to mark an empty slot.
        int key = (prefix << 8) | k;
        // The probe ends because encodeGif inserts at most 3838 pairs between clears, far fewer
        // than the slots, so an empty one is always met.
        for (size_t h = hash(key);; h = (h + 1) & (kSize - 1)) {
            if (keys_[h] == -1) return -1;
            if (keys_[h] == key) return vals_[h];
        }
    }
    // Does not look for an equal key. encodeGif calls it only after find has returned -1 for the
    // same pair.
    void insert(int prefix, int k, int code) {
        int key = (prefix << 8) | k;
        size_t h = hash(key);
        while (keys_[h] != -1) h = (h + 1) & (kSize - 1);
        keys_[h] = key;
        vals_[h] = int16_t(code);
    }

private:
    static constexpr size_t kSize = 16384;  // over three times the 4096 codes
    static size_t hash(int key) { return (uint32_t(key) * 2654435761u >> 10) & (kSize - 1); }
    std::array<int32_t, kSize> keys_;
    std::array<int16_t, kSize> vals_{};
};

void le16(std::vector<uint8_t>& o, int v) {
    o.push_back(uint8_t(v & 255));
    o.push_back(uint8_t((v >> 8) & 255));
}

}  // namespace

// LZW encoder: prefix holds the code of the longest known run ending at the current pixel.
// `indices` needs at least width * height entries, and both sizes must fit 16 bits because le16
// drops higher bits.
std::vector<uint8_t> encodeGif(int width, int height, const std::vector<uint8_t>& indices, const Palette& pal) {
    const std::vector<uint8_t>& idx = indices;
    std::vector<uint8_t> o{'G', 'I', 'F', '8', '9', 'a'};
    o.reserve(indices.size() / 2 + 1024);
    le16(o, width);
    le16(o, height);
    o.push_back(0xF7);  // global colour table of 256 entries, 8 bits per primary
    o.push_back(0);     // background colour index
    o.push_back(0);     // square pixels
    // The header promises 256 entries, so a smaller palette is padded with black.
    for (int i = 0; i < 256; i++)
        for (int c = 0; c < 3; c++) o.push_back(i < pal.size() ? pal.rgb[i * 3 + c] : 0);
    o.push_back(0x2C);  // image descriptor
    le16(o, 0);
    le16(o, 0);
    le16(o, width);
    le16(o, height);
    o.push_back(0);  // no local table, not interlaced

    const int minBits = 8;
    const int clearCode = 1 << minBits, endCode = clearCode + 1;
    o.push_back(uint8_t(minBits));
    CodeWriter w(o);
    auto table = std::make_unique<Table>();
    int bits = minBits + 1, next = clearCode + 2;
    w.put(clearCode, bits);
    size_t n = size_t(width) * size_t(height);
    if (n > 0) {
        int prefix = idx[0];
        for (size_t i = 1; i < n; i++) {
            int k = idx[i];
            int code = table->find(prefix, k);
            if (code >= 0) {
                prefix = code;
                continue;
            }
            w.put(prefix, bits);
            if (next < 4096) {
                // The width grows just before the first code that needs it is assigned. With 9
                // bits, assigning code 512 switches to 10 bits, so the next code written may
                // already be 512. As next stops at 4096, the width never passes 12.
                if (next == (1 << bits)) bits++;
                table->insert(prefix, k, next++);
            } else {
                // The table is full: start a new one.
                w.put(clearCode, bits);
                table->clear();
                bits = minBits + 1;
                next = clearCode + 2;
            }
            prefix = k;
        }
        // The last run is still pending when the pixels end.
        w.put(prefix, bits);
    }
    w.put(endCode, bits);
    w.finish();
    o.push_back(0x3B);  // trailer
    return o;
}

bool writeGif(const std::string& path, int width, int height, const std::vector<uint8_t>& indices, const Palette& pal) {
    std::vector<uint8_t> bytes = encodeGif(width, height, indices, pal);
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first in the expression so that the file is closed even after a short write. A
    // failed close also counts as failure, since buffered data may not have reached the disk.
    return std::fclose(f) == 0 && ok;
}

void medianCut(const std::vector<uint8_t>& rgb, int width, const std::vector<std::vector<int>>& rects, int count,
               Palette& pal) {
    std::vector<std::array<uint8_t, 3>> px;
    // Each rectangle is {x0, y0, x1, y1} with inclusive ends. Pixels are stored with repeats, so
    // frequent colours weigh more in the medians and averages.
    for (const auto& r : rects)
        for (int y = r[1]; y <= r[3]; y++)
            for (int x = r[0]; x <= r[2]; x++) {
                size_t i = (size_t(y) * width + x) * 3;
                px.push_back({rgb[i], rgb[i + 1], rgb[i + 2]});
            }
    if (px.empty() || count <= 0) return;
    struct Box {
        size_t lo, hi;  // [lo, hi) of px
    };
    // Returns the widest weighted channel spread of a box and stores that channel in axis.
    auto extent = [&](const Box& b, int& axis) {
        int best = -1;
        for (int c = 0; c < 3; c++) {
            int mn = 255, mx = 0;
            for (size_t i = b.lo; i < b.hi; i++) {
                mn = std::min<int>(mn, px[i][c]);
                mx = std::max<int>(mx, px[i][c]);
            }
            int e = (mx - mn) * (c == 1 ? 4 : c == 0 ? 3 : 2);
            if (e > best) {
                best = e;
                axis = c;
            }
        }
        return best;
    };
    std::vector<Box> boxes{{0, px.size()}};
    while (int(boxes.size()) < count) {
        int pick = -1, axis = 0;
        double score = 0;
        for (size_t b = 0; b < boxes.size(); b++) {
            if (boxes[b].hi - boxes[b].lo < 2) continue;
            int ax = 0;
            int e = extent(boxes[b], ax);
            // The square root lets large boxes go first without letting pixel count outweigh
            // colour spread.
            double s = double(e) * std::sqrt(double(boxes[b].hi - boxes[b].lo));
            if (e > 0 && s > score) {
                score = s;
                pick = int(b);
                axis = ax;
            }
        }
        // Each remaining box has one colour or one pixel, so the result has fewer than `count`
        // entries.
        if (pick < 0) break;
        Box b = boxes[pick];
        // Boxes under two pixels were skipped, so both halves are non-empty and the averages below
        // never divide by zero.
        size_t mid = (b.lo + b.hi) / 2;
        std::nth_element(px.begin() + b.lo, px.begin() + mid, px.begin() + b.hi,
                         [axis](const auto& a, const auto& c) { return a[axis] < c[axis]; });
        boxes[pick] = {b.lo, mid};
        boxes.push_back({mid, b.hi});
    }
    for (const Box& b : boxes) {
        if (pal.size() >= 256) break;
        long s[3] = {0, 0, 0};
        for (size_t i = b.lo; i < b.hi; i++)
            for (int c = 0; c < 3; c++) s[c] += px[i][c];
        long n = long(b.hi - b.lo);
        pal.add(uint8_t(s[0] / n), uint8_t(s[1] / n), uint8_t(s[2] / n));
    }
}

void mapOrdered(const std::vector<uint8_t>& rgb, int width, int x0, int y0, int x1, int y1, const Palette& pal,
                int entries, std::vector<uint8_t>& indices, float strength) {
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    Palette sub;
    // Works on a copy of the leading entries, whose indices are the same as in the full palette.
    sub.rgb.assign(pal.rgb.begin(), pal.rgb.begin() + std::min(pal.size(), entries) * 3);
    std::vector<int16_t> lut(1 << 18, -1);  // 6 bits per primary
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++) {
            size_t i = (size_t(y) * width + x) * 3;
            // The offset runs from -0.46875 to 0.46875, so a strength of 16 shifts a channel by up
            // to 7.5 either way. Using absolute coordinates keeps the pattern continuous across
            // neighbouring rectangles.
            float t = (bayer[y & 3][x & 3] + 0.5f) / 16.f - 0.5f;
            int c[3];
            for (int k = 0; k < 3; k++) c[k] = std::clamp(int(rgb[i + k] + t * strength), 0, 255);
            int key = ((c[0] >> 2) << 12) | ((c[1] >> 2) << 6) | (c[2] >> 2);
            // Colours are grouped in cells of 4 levels per channel and the search uses a value
            // near the cell's middle: 200 to 203 all become 202. Each cell is searched once, and
            // -1 marks one not yet looked up.
            if (lut[key] < 0) lut[key] = int16_t(sub.nearest((c[0] & ~3) | 2, (c[1] & ~3) | 2, (c[2] & ~3) | 2));
            indices[size_t(y) * width + x] = uint8_t(lut[key]);
        }
}

}  // namespace media
