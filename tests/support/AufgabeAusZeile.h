// SPDX-License-Identifier: GPL-3.0-or-later
// A puzzle line as a board of the free search, for the tests and benchmarks of the solvers.
#pragma once

#include <string_view>

#include "Loesungssuche.h"

// A puzzle line as the board of the free search: digits fixed, every other cell a variable.
inline Aufgabe AufgabeAusZeile(std::string_view zeile, bool wiederholungSperrt = false) {
    Gitter ziffern{};
    Zellmenge variablen;
    for (int z = 0; z < 81; ++z) {
        if (zeile[z] >= '1' && zeile[z] <= '9')
            ziffern[z] = static_cast<int8_t>(zeile[z] - '0');
        else
            variablen.setzen(z, true);
    }
    return AufgabeBauen(ziffern, variablen, wiederholungSperrt);
}
