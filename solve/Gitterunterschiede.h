// SPDX-License-Identifier: GPL-3.0-or-later
// The cells where two grids hold different digits. The solvers' guide compares grids
// at every step of a run, so this looks at sixteen cells at a time where the processor
// can (SSE2), and at eight at a time otherwise.
#pragma once

#include <cstdint>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "Loesungssuche.h"
#include "Zellmenge.h"

// Eight cells at a time, on any processor.
inline Zellmenge UnterschiedeWortweise(const Gitter& a, const Gitter& b) {
    // Bit k set where byte k of x is not zero.
    auto nichtNullBytes = [](uint64_t x) {
        constexpr uint64_t hoch = 0x8080808080808080u;
        const uint64_t t = (((x & ~hoch) + ~hoch) | x) & hoch;  // each byte's top bit: not zero
        return (t >> 7) * 0x0102040810204080u >> 56;            // gathers the eight top bits
    };
    Zellmenge anders;
    for (int k = 0; k < 10; ++k) {
        uint64_t wa, wb;
        std::memcpy(&wa, a.data() + 8 * k, 8);
        std::memcpy(&wb, b.data() + 8 * k, 8);
        const uint64_t bits = nichtNullBytes(wa ^ wb);
        if (k < 8)
            anders.lo |= bits << (8 * k);
        else
            anders.hi |= bits << (8 * (k - 8));
    }
    anders.hi |= uint64_t{a[80] != b[80]} << 16;
    return anders;
}

inline Zellmenge Unterschiede(const Gitter& a, const Gitter& b) {
#if defined(__SSE2__)
    Zellmenge anders;
    for (int k = 0; k < 5; ++k) {  // cells 0..79, sixteen at a time
        const __m128i va = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a.data() + 16 * k));
        const __m128i vb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b.data() + 16 * k));
        const uint64_t bits = ~static_cast<uint64_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(va, vb))) & 0xFFFF;
        if (k < 4)
            anders.lo |= bits << (16 * k);
        else
            anders.hi = bits;
    }
    anders.hi |= uint64_t{a[80] != b[80]} << 16;
    return anders;
#else
    return UnterschiedeWortweise(a, b);
#endif
}
