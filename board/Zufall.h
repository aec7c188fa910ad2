// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one random generator: a 32-bit xorshift (shifts 13, 17, 5) whose
// draws are single-precision numbers 0 <= r < 1, built from the top 24 bits of each
// step. It starts from the same state at every program start; the generator reseeds it.
#pragma once

#include <cstdint>

class Zufall {
   public:
    static constexpr uint32_t kStartzustand = 0x2545F491u;

    // The next draw: 0 <= r < 1, in steps of 2^-24.
    float Ziehen();

    // A new state derived from a seed such as the time of day; distinct seeds in
    // 0..86399 give distinct states.
    void Saeen(uint32_t saat);

    // The raw state, for tests that need one particular step. 0 (where xorshift would
    // stay for ever) is replaced by the start state.
    void ZustandSetzen(uint32_t zustand) { zustand_ = zustand ? zustand : kStartzustand; }
    uint32_t Zustand() const { return zustand_; }

   private:
    uint32_t zustand_ = kStartzustand;
};
