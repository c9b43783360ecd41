/*
 * Keeps one generator state for the whole process and turns its 64-bit outputs into fractions and
 * bounded integers. Each draw and each reseed goes through gen() and adds one to a shared counter.
 * A fixed seed turns Randomize() into a no-op until unfixseed(), which lifts the lock but leaves
 * the sequence where it stands.
 */
#include "runtime/random.h"

#include <chrono>
#include <cstdint>

#include "runtime/text.h"

namespace rt {

namespace {

// xoshiro256** seeded through splitmix64.
struct Generator {
    // Must not become all zero, or next() would return 0 forever. reseed() ensures this: its four
    // inputs differ and the mixing is one-to-one, so at most one word can be 0.
    uint64_t s[4]{};
    bool fixed = false;
    unsigned long long moves = 0;

    constexpr explicit Generator(uint64_t seed) { reseed(seed); }

    constexpr void reseed(uint64_t seed) {
        ++moves;
        for (auto& w : s) {
            seed += 0x9e3779b97f4a7c15ULL;
            uint64_t z = seed;
            z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
            z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
            w = z ^ (z >> 31);
        }
    }

    static constexpr uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    uint64_t next() {
        ++moves;
        uint64_t result = rotl(s[1] * 5, 7) * 9;
        uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = rotl(s[3], 45);
        return result;
    }
};

// Seeded before anything runs (no guard on the first use of a draw).
constinit Generator g(0x5eedULL);

Generator& gen() { return g; }

}  // namespace

double Rnd() {
    // 53 random bits: a multiple of 2^-53 in [0, 1).
    return static_cast<double>(gen().next() >> 11) * 0x1.0p-53;
}

int RndInt(int n) {
    // With n = 6 a draw of 0.99 gives 5.94 and so 5. An n of 0 still uses up a draw and gives 0.
    long long v = Int(Rnd() * n);
    if (n > 0 && v > n - 1) v = n - 1;
    return static_cast<int>(v);
}

void Randomize() {
    Generator& g = gen();
    if (g.fixed) return;
    uint64_t t = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    uint64_t c = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    g.reseed(t ^ (c * 0x9e3779b97f4a7c15ULL));
}

void fixseed(unsigned long long seed) {
    gen().reseed(seed);
    gen().fixed = true;
}

void unfixseed() { gen().fixed = false; }

unsigned long long draws() { return gen().moves; }

}  // namespace rt
