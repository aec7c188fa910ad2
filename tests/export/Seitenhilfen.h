// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers of the export tests: the two golden boards, reading files and
// splitting a page at CR LF.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Brett.h"
#include "Brettbefehle.h"

// The "Test" puzzle and the first solution in cell order that agrees with it.
constexpr const char* kTestloesung =
    "156237894829641375473589612235498167961753428748126953592864731314972586687315249";

// "Test" in both grids, then the left grid solved, as after a search of one second.
inline void GeloestesBrett(frmSudoku& form) {
    cmdTestdaten_Click(form);
    LinksSchreiben(form, kTestloesung);
    form.lblZeitSetzen("Lösung nach: 00:00:01");
}

inline std::string DateiLesen(const std::filesystem::path& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::string Golden(const char* name) {
    return DateiLesen(std::filesystem::path(SUDOKU_EXPORT_TESTDATA) / name);
}

// The lines of a page without their CR LF; a line without one ends the split with "<kein CRLF>".
inline std::vector<std::string> Zeilen(const std::string& seite) {
    std::vector<std::string> zeilen;
    size_t start = 0;
    while (start < seite.size()) {
        size_t ende = seite.find("\r\n", start);
        if (ende == std::string::npos) {
            zeilen.push_back("<kein CRLF>");
            break;
        }
        zeilen.push_back(seite.substr(start, ende - start));
        start = ende + 2;
    }
    return zeilen;
}

// Line number (0-based) of the content line of cell i in the page.
constexpr int InhaltsZeile(int i) { return 16 + (i / 9) * 29 + 1 + (i % 9) * 3 + 1; }
