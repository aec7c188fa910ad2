// SPDX-License-Identifier: GPL-3.0-or-later
#include "Uhrzeit.h"

// Written digit by digit: every solver run that ends with a solution shows its time.
std::string ZeitFormatieren(int32_t sekunden) {
    sekunden %= kSekundenProTag;
    if (sekunden < 0) sekunden += kSekundenProTag;
    const int teile[3] = {sekunden / 3600, sekunden / 60 % 60, sekunden % 60};  // each below 100
    std::string text = "00:00:00";
    for (int k = 0; k < 3; ++k) {
        text[3 * k] = static_cast<char>('0' + teile[k] / 10);
        text[3 * k + 1] = static_cast<char>('0' + teile[k] % 10);
    }
    return text;
}
