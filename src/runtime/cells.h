// Checked 16-bit integer cells and fixed-bound tables.
//
// Every integer the game keeps is a signed 16-bit cell: arithmetic is done in
// int and stored back through the cell, which stops the program with run-time
// error 6 on overflow.  Tables have fixed inclusive upper bounds (lower bound
// 0); a bad index stops the program with run-time error 9.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>

#include "runtime/errors.h"

namespace rt {

// Narrows an int to 16 bits, raising error 6 when it does not fit.
inline int16_t narrow16(long long v) {
    if (v < -32768 || v > 32767) raise(ErrOverflow);
    return static_cast<int16_t>(v);
}

class I16 {
public:
    constexpr I16() = default;
    I16(long long v) : v_(narrow16(v)) {}  // NOLINT: implicit on purpose
    operator int() const { return v_; }    // NOLINT
    I16& operator=(long long v) {
        v_ = narrow16(v);
        return *this;
    }
    I16& operator+=(long long d) {
        v_ = narrow16(static_cast<long long>(v_) + d);
        return *this;
    }
    I16& operator-=(long long d) {
        v_ = narrow16(static_cast<long long>(v_) - d);
        return *this;
    }
    I16& operator*=(long long d) {
        v_ = narrow16(static_cast<long long>(v_) * d);
        return *this;
    }
    I16& operator++() { return *this += 1; }
    I16& operator--() { return *this -= 1; }
    int operator++(int) {
        int o = v_;
        *this += 1;
        return o;
    }
    int operator--(int) {
        int o = v_;
        *this -= 1;
        return o;
    }
    int get() const { return v_; }

private:
    int16_t v_ = 0;
};

namespace detail {
template <std::size_t Step, std::size_t... K>
[[gnu::always_inline]] inline void zerosteps(char* p, std::index_sequence<K...>) {
    [[maybe_unused]] static constexpr std::uint64_t zero[2] = {0, 0};
    (std::memcpy(p + Step * K, zero, Step), ...);
}
}  // namespace detail

// Sets the N bytes from p to 0 by unrolled stores of sixteen bytes and the
// rest (the compiler clears a block of this size by a string store, a step
// a word).
template <std::size_t N>
[[gnu::always_inline]] inline void zerobytes(void* p) {
    char* bytes = static_cast<char*>(p);
    detail::zerosteps<16>(bytes, std::make_index_sequence<N / 16>());
    detail::zerosteps<8>(bytes + N / 16 * 16, std::make_index_sequence<N % 16 / 8>());
    detail::zerosteps<4>(bytes + N / 8 * 8, std::make_index_sequence<N % 8 / 4>());
    detail::zerosteps<2>(bytes + N / 4 * 4, std::make_index_sequence<N % 4 / 2>());
    detail::zerosteps<1>(bytes + N / 2 * 2, std::make_index_sequence<N % 2>());
}

// The same for N cells.
template <std::size_t N>
[[gnu::always_inline]] inline void zerocells(I16* p) {
    static_assert(sizeof(I16) == 2);
    zerobytes<N * sizeof(I16)>(p);
}

// Fixed-bound table; bounds are inclusive upper bounds, lower bound 0.
// Table<I16, 584, 35> is carddata(0..584, 0..35).
template <class T, int... Upper>
class Table;

template <class T, int U0>
class Table<T, U0> {
public:
    static constexpr int upper = U0;
    static constexpr int size = U0 + 1;
    T& operator()(long long i) { return a_[check(i)]; }
    const T& operator()(long long i) const { return a_[check(i)]; }
    void fill(const T& v) { a_.fill(v); }
    T* data() { return a_.data(); }
    const T* data() const { return a_.data(); }
    bool operator==(const Table&) const = default;

private:
    static std::size_t check(long long i) {
        if (i < 0 || i > U0) raise(ErrSubscript);
        return static_cast<std::size_t>(i);
    }
    std::array<T, U0 + 1> a_{};
};

template <class T, int U0, int U1>
class Table<T, U0, U1> {
public:
    static constexpr int upper0 = U0;
    static constexpr int upper1 = U1;
    T& operator()(long long i, long long j) { return a_[check(i, j)]; }
    const T& operator()(long long i, long long j) const { return a_[check(i, j)]; }
    void fill(const T& v) { a_.fill(v); }
    T* data() { return a_.data(); }
    const T* data() const { return a_.data(); }
    bool operator==(const Table&) const = default;

private:
    static std::size_t check(long long i, long long j) {
        if (i < 0 || i > U0 || j < 0 || j > U1) raise(ErrSubscript);
        return static_cast<std::size_t>(i) * (U1 + 1) + static_cast<std::size_t>(j);
    }
    std::array<T, (U0 + 1) * (U1 + 1)> a_{};
};

template <class T, int U0, int U1, int U2>
class Table<T, U0, U1, U2> {
public:
    static constexpr int upper0 = U0;
    static constexpr int upper1 = U1;
    static constexpr int upper2 = U2;
    T& operator()(long long i, long long j, long long k) { return a_[check(i, j, k)]; }
    const T& operator()(long long i, long long j, long long k) const { return a_[check(i, j, k)]; }
    void fill(const T& v) { a_.fill(v); }
    bool operator==(const Table&) const = default;

private:
    static std::size_t check(long long i, long long j, long long k) {
        if (i < 0 || i > U0 || j < 0 || j > U1 || k < 0 || k > U2) raise(ErrSubscript);
        return (static_cast<std::size_t>(i) * (U1 + 1) + static_cast<std::size_t>(j)) * (U2 + 1) +
               static_cast<std::size_t>(k);
    }
    std::array<T, (U0 + 1) * (U1 + 1) * (U2 + 1)> a_{};
};

}  // namespace rt
