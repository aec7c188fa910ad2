// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the cell value rule: any bytes as a cell text. The value must fit 16
// bits, agree with the rounded number when it fits, and a left cell holding the
// text must leave only digits 0..9 in the unit tables.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "FakePlattform.h"
#include "Zellwert.h"
#include "frmSudoku.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    std::string_view text(reinterpret_cast<const char*>(daten), groesse);
    Zellwert w = ZellwertLesen(text);
    if (w.ueberlauf) {
        if (w.wert != 0) std::abort();
    } else if (static_cast<double>(w.wert) != std::nearbyint(w.zahl)) {
        std::abort();
    }

    static FakePlattform plattform;
    static frmSudoku form(plattform);
    form.EinTextSetzen(40, text);
    if (w.zahl > 9 && !form.EinText(40).empty()) std::abort();  // numbers above 9 are removed
    for (const auto* tabelle : {&form.TabReihe(), &form.TabSpalte(), &form.TabFeld()})
        for (int16_t v : *tabelle)
            if (v < 0 || v > 9) std::abort();
    return 0;
}
