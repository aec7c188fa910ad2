// SPDX-License-Identifier: GPL-3.0-or-later
// Board commands. Every left write runs the input check on its own, so these
// only move texts and set background colours.
#include "Brettbefehle.h"

#include "Farben.h"
#include "Zelloperationen.h"
#include "frmSudoku.h"

namespace {

// The colour of left cell i follows its right partner: the given colour when the right value is at
// least 1, else the window background.
void GegebenFaerben(frmSudoku& form, int i) {
    form.EinFarbeSetzen(i, form.AusWert(i) >= 1 ? kGegeben : kFensterHintergrund);
}

struct Vorgabe {
    int index;
    const char* text;
};
// Twenty-one fixed givens as right-grid index and digit; every index is distinct and within 0..80.
constexpr Vorgabe kTestdaten[] = {{0, "1"},  {8, "4"},  {10, "2"}, {13, "4"}, {16, "7"}, {20, "3"},
                                  {24, "6"}, {30, "4"}, {32, "8"}, {37, "6"}, {40, "5"}, {43, "2"},
                                  {48, "1"}, {50, "6"}, {56, "2"}, {60, "7"}, {64, "1"}, {67, "7"},
                                  {70, "8"}, {72, "6"}, {80, "9"}};

}  // namespace

// The colour is set after the copy, because it is read from the right value just written.
void cmdEinAus_Click(frmSudoku& form) {
    for (int i = 0; i < 81; ++i) {
        form.AusTextSetzen(i, form.EinText(i));
        GegebenFaerben(form, i);
    }
}

void cmdAusEin_Click(frmSudoku& form) {
    for (int i = 0; i < 81; ++i) {
        form.EinTextSetzen(i, form.AusText(i));
        GegebenFaerben(form, i);
    }
}

void cmdLeer_Click(frmSudoku& form) {
    for (int i = 0; i < 81; ++i) {
        form.AusTextSetzen(i, "");
        form.EinTextSetzen(i, "");
        form.EinFarbeSetzen(i, kFensterHintergrund);
    }
}

// Left row r, column s goes to right row s, column r, so the value at row 2, column 5 lands at row
// 5, column 2; colours are not touched.
void Command1_Click(frmSudoku& form) {
    for (int16_t s = 1; s <= 9; ++s)
        for (int16_t r = 1; r <= 9; ++r) {
            int16_t v = ZelleLesenEin(form, r, s);
            ZelleSetzenAus(form, s, r, v);
        }
}

// The right grid is emptied first so that no earlier value survives in the 60 unlisted cells;
// "<--" then copies everything to the left and colours it.
void cmdTestdaten_Click(frmSudoku& form) {
    for (int i = 0; i < 81; ++i) form.AusTextSetzen(i, "");
    for (const Vorgabe& v : kTestdaten) form.AusTextSetzen(v.index, v.text);
    cmdAusEin_Click(form);
}
