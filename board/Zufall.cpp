// SPDX-License-Identifier: GPL-3.0-or-later
// xorshift32 by Marsaglia: period 2^32 - 1 over the non-zero states. A draw keeps
// the top 24 bits, which a float holds exactly, so it can never round up to 1.
#include "Zufall.h"

namespace {

// A bijective mix of 32 bits (the finaliser of MurmurHash3), so that neighbouring
// seconds of the clock start far apart.
uint32_t Mischen(uint32_t x) {
    x ^= x >> 16;
    x *= 0x85EBCA6Bu;
    x ^= x >> 13;
    x *= 0xC2B2AE35u;
    x ^= x >> 16;
    return x;
}

}  // namespace

float Zufall::Ziehen() {
    uint32_t x = zustand_;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    zustand_ = x;
    return static_cast<float>(x >> 8) * (1.0f / 16777216.0f);
}

void Zufall::Saeen(uint32_t saat) {
    // Mischen(0) is 0; the offset keeps every seed of a day away from that state.
    ZustandSetzen(Mischen(saat + 0x9E3779B9u));
}
