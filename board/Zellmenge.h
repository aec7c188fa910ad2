// SPDX-License-Identifier: GPL-3.0-or-later
// A set of cell indices 0..80 as two 64-bit words, for quick "which cells are filled" questions.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>

struct Zellmenge {
    uint64_t lo = 0;  // cells 0..63
    uint64_t hi = 0;  // cells 64..80

    bool enthaelt(int i) const { return i < 64 ? (lo >> i) & 1 : (hi >> (i - 64)) & 1; }
    void setzen(int i, bool drin) {
        uint64_t& wort = i < 64 ? lo : hi;
        uint64_t bit = uint64_t{1} << (i < 64 ? i : i - 64);
        wort = drin ? (wort | bit) : (wort & ~bit);
    }
    // The cells 0..i (none for i < 0).
    static Zellmenge Bis(int i) {
        if (i < 0) return {};
        if (i < 63) return {(uint64_t{1} << (i + 1)) - 1, 0};
        return {~uint64_t{0}, (uint64_t{1} << (std::min(i, 80) - 63)) - 1};
    }
    bool leer() const { return lo == 0 && hi == 0; }
    // The members in row r (0..8), as bit c for column c.
    unsigned Reihe(int r) const {
        const int ab = 9 * r;
        if (ab + 9 <= 64) return static_cast<unsigned>(lo >> ab) & 511;
        if (ab >= 64) return static_cast<unsigned>(hi >> (ab - 64)) & 511;
        return static_cast<unsigned>(lo >> ab | hi << (64 - ab)) & 511;
    }
    int anzahl() const { return std::popcount(lo) + std::popcount(hi); }
    // The smallest member greater than i, or -1.
    int naechste(int i) const {
        int ab = i + 1;
        if (ab < 64) {
            uint64_t rest = lo & (~uint64_t{0} << ab);
            if (rest) return std::countr_zero(rest);
            ab = 64;
        }
        if (ab > 80) return -1;
        uint64_t rest = hi & (~uint64_t{0} << (ab - 64));
        return rest ? 64 + std::countr_zero(rest) : -1;
    }
    // Calls f(i) for every member i, ascending: cheaper than stepping with naechste
    // where a loop visits every member.
    template <class F>
    void fuerJede(F f) const {
        for (uint64_t w = lo; w; w &= w - 1) f(std::countr_zero(w));
        for (uint64_t w = hi; w; w &= w - 1) f(64 + std::countr_zero(w));
    }
    friend Zellmenge operator&(Zellmenge a, Zellmenge b) { return {a.lo & b.lo, a.hi & b.hi}; }
    friend Zellmenge operator|(Zellmenge a, Zellmenge b) { return {a.lo | b.lo, a.hi | b.hi}; }
    friend Zellmenge operator~(Zellmenge a) { return {~a.lo, ~a.hi & ((uint64_t{1} << 17) - 1)}; }
    friend bool operator==(Zellmenge a, Zellmenge b) = default;
};
