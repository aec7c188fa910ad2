// SPDX-License-Identifier: GPL-3.0-or-later
// The reference the fast path is measured against: a plain solver for the first
// completion in index order, the way one would write it with bit masks. It keeps
// each open cell's candidates, settles naked singles and hidden singles until
// nothing changes, and branches on the lowest-index open cell, digits ascending.
// The first completion it reaches is the first in index order, since the singles
// only settle cells every completion below the branch agrees on.
// Regular puzzles only (givens that do not repeat a digit in a unit).
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>

#include "Einheiten.h"

class ReferenzLoeser {
   public:
    // The first completion of a puzzle line ('.' or '0' empty), or nothing.
    std::optional<std::string> Loesen(const std::string& puzzle) {
        Stand s;
        s.maske.fill(0x1FF);
        s.ziffer.fill(0);
        for (int z = 0; z < 81; ++z)
            if (puzzle[z] >= '1' && puzzle[z] <= '9')
                if (!Setzen(s, z, puzzle[z] - '0')) return std::nullopt;
        if (!Tiefer(s)) return std::nullopt;
        std::string ergebnis(81, '0');
        for (int z = 0; z < 81; ++z) ergebnis[z] = static_cast<char>('0' + loesung_[z]);
        return ergebnis;
    }

   private:
    struct Stand {
        std::array<uint16_t, 81> maske;  // candidates of open cells, 0 once settled
        std::array<int8_t, 81> ziffer;
    };

    static bool Setzen(Stand& s, int z, int d) {
        uint16_t bit = static_cast<uint16_t>(1u << (d - 1));
        if (!(s.maske[z] & bit)) return false;
        s.ziffer[z] = static_cast<int8_t>(d);
        s.maske[z] = 0;
        for (uint8_t n : kNachbarnDerZelle[z]) {
            if (!(s.maske[n] & bit)) continue;
            s.maske[n] &= static_cast<uint16_t>(~bit);
            if (s.maske[n] == 0) return false;
        }
        return true;
    }

    // Naked and hidden singles until nothing changes; false on a contradiction.
    static bool Einzelne(Stand& s) {
        for (bool weiter = true; weiter;) {
            weiter = false;
            for (int z = 0; z < 81; ++z) {
                uint16_t m = s.maske[z];
                if (m && (m & (m - 1)) == 0) {
                    if (!Setzen(s, z, std::countr_zero(m) + 1)) return false;
                    weiter = true;
                }
            }
            for (const auto& einheit : kZellenDerEinheit) {
                uint16_t einmal = 0, mehrmals = 0, gesetzt = 0;
                for (uint8_t z : einheit) {
                    mehrmals |= einmal & s.maske[z];
                    einmal |= s.maske[z];
                    if (s.ziffer[z]) gesetzt |= static_cast<uint16_t>(1u << (s.ziffer[z] - 1));
                }
                if ((einmal | gesetzt) != 0x1FF) return false;
                for (uint16_t allein = einmal & static_cast<uint16_t>(~mehrmals); allein;
                     allein &= allein - 1) {
                    uint16_t bit = allein & static_cast<uint16_t>(-allein);
                    for (uint8_t z : einheit)
                        if (s.maske[z] & bit) {
                            if (!Setzen(s, z, std::countr_zero(bit) + 1)) return false;
                            weiter = true;
                            break;
                        }
                }
            }
        }
        return true;
    }

    bool Tiefer(Stand& s) {
        if (!Einzelne(s)) return false;
        int z = 0;
        while (z < 81 && s.maske[z] == 0) ++z;
        if (z == 81) {
            loesung_ = s.ziffer;
            return true;
        }
        for (uint16_t m = s.maske[z]; m; m &= static_cast<uint16_t>(m - 1)) {
            Stand kind = s;
            if (Setzen(kind, z, std::countr_zero(m) + 1) && Tiefer(kind)) return true;
        }
        return false;
    }

    std::array<int8_t, 81> loesung_{};
};
