// SPDX-License-Identifier: GPL-3.0-or-later
// A keystroke in the real window (Qt, offscreen platform unless a display is set):
// a key event into a left cell, the model's input check, the view's mirroring and
// the repaint that follows, as one user keystroke costs it. Each iteration types
// a 5 beside another 5 in row 1 and deletes it again: two keystrokes, and with the
// box checked two lights turn red and back to yellow.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "Ereignistabelle.h"
#include "QtPlattform.h"
#include "SudokuFenster.h"
#include "frmSudoku.h"

namespace {

struct Sitzung {
    QtPlattform plattform;
    frmSudoku form{plattform};
    SudokuFenster fenster{form, plattform};
    Sitzung() {
        EreignistabelleVerdrahten(form);
        fenster.show();
        QApplication::processEvents();
    }
};

void Tastenanschlag(benchmark::State& state) {
    Sitzung s;
    s.form.chkPruefenSetzen(static_cast<int16_t>(state.range(0)));
    QTest::keyClick(s.fenster.EinSudoku(1), Qt::Key_5);
    QLineEdit* zelle = s.fenster.EinSudoku(0);
    zelle->setFocus();
    QApplication::processEvents();
    for (auto _ : state) {
        QTest::keyClick(zelle, Qt::Key_5);
        QApplication::processEvents();
        QTest::keyClick(zelle, Qt::Key_Backspace);
        QApplication::processEvents();
    }
    if (!s.form.EinText(0).empty()) state.SkipWithError("the typed digit was not deleted");
    state.SetItemsProcessed(2 * state.iterations());  // items/s = keystrokes per second
    state.SetLabel(state.range(0) ? "chkPruefen checked, lights change" : "chkPruefen unchecked");
}
BENCHMARK(Tastenanschlag)->Arg(1)->Arg(0);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
