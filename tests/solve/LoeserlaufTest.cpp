// SPDX-License-Identifier: GPL-3.0-or-later
// What both solvers share: the elapsed time in the label, also across midnight.
#include <gtest/gtest.h>

#include "Ausschlussverfahren.h"
#include "Loesertest.h"
#include "Probieren.h"

namespace {

TEST(Loeserlauf, ZeitImLabel) {
    struct Fall {
        int32_t start, ende;
        const char* text;
    };
    // Times are seconds since midnight, and an end below its start wraps a day: 86390 to 5 gives
    // 86400 - 86390 + 5 = 15 seconds, shown as 00:00:15.
    const Fall faelle[] = {
        {12 * 3600, 12 * 3600 + 75, "Lösung nach: 00:01:15"},
        {86390, 5, "Lösung nach: 00:00:15"},  // across midnight
        {0, 86399, "Lösung nach: 23:59:59"},
        {3600, 3600 + 2 * 3600 + 3 * 60 + 4, "Lösung nach: 02:03:04"},
    };
    // Each solver must format the elapsed time the same way.
    for (auto loeser : {Command2_Click, Command6_Click}) {
        for (const Fall& fall : faelle) {
            Fenster f;
            PuzzleSetzen(f.form, kTestpuzzle);
            int aufrufe = 0;
            // The first clock reading is the start and each later one the end; the count check
            // below demands exactly two readings per run.
            f.plattform.uhrFunktion = [&] { return aufrufe++ == 0 ? fall.start : fall.ende; };
            loeser(f.form);
            EXPECT_EQ(f.form.lblZeit(), fall.text);
            EXPECT_EQ(aufrufe, 2);
        }
    }
}

}  // namespace
