// SPDX-License-Identifier: GPL-3.0-or-later
// The puzzle sets of bench/data, read in this one place by tests and benchmarks:
// NAME.txt (one board a line, '.' for an empty cell), NAME.solutions.txt (the first
// completion in index order, or "none") and NAME.csv (the search's forward
// placements in the column naive_nodes, and the number of solutions).
#pragma once

#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

struct Puzzle {
    int zeile = 0;                       // line number in NAME.txt, from 1
    std::string vorgaben;                // 81 characters
    std::optional<std::string> loesung;  // the first completion, or nothing when there is none
    long schritte = -1;                  // forward placements of the index-order search; -1 when not counted
    std::string loesungen;               // "0", "1" or "2+"
};

inline std::string PuzzleOrdner() { return SUDOKU_PUZZLE_DATA; }

inline std::vector<std::string> PuzzleDateiZeilen(const std::string& datei) {
    std::ifstream ein(PuzzleOrdner() + "/" + datei);
    if (!ein) throw std::runtime_error("puzzle set missing: " + datei);
    std::vector<std::string> zeilen;
    for (std::string zeile; std::getline(ein, zeile);) {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        if (!zeile.empty()) zeilen.push_back(zeile);
    }
    return zeilen;
}

// One set by its name ("general", "hard", "unsolvable", "extreme").
inline std::vector<Puzzle> PuzzlesatzLesen(const std::string& name) {
    std::vector<std::string> bretter = PuzzleDateiZeilen(name + ".txt");
    std::vector<std::string> loesungen = PuzzleDateiZeilen(name + ".solutions.txt");
    std::vector<std::string> tabelle = PuzzleDateiZeilen(name + ".csv");
    if (loesungen.size() != bretter.size() || tabelle.size() != bretter.size() + 1)
        throw std::runtime_error("puzzle set out of step: " + name);
    auto felder = [](const std::string& zeile) {
        std::vector<std::string> teile;
        std::istringstream s(zeile);
        for (std::string feld; std::getline(s, feld, ',');) teile.push_back(feld);
        return teile;
    };
    std::vector<std::string> kopf = felder(tabelle[0]);
    auto spalte = [&](const std::string& titel) {
        for (size_t k = 0; k < kopf.size(); ++k)
            if (kopf[k] == titel) return k;
        throw std::runtime_error("column missing in " + name + ".csv: " + titel);
    };
    const size_t schritte = spalte("naive_nodes"), anzahl = spalte("solutions");
    std::vector<Puzzle> satz;
    for (size_t k = 0; k < bretter.size(); ++k) {
        Puzzle p;
        p.zeile = static_cast<int>(k + 1);
        p.vorgaben = bretter[k].substr(0, 81);
        if (loesungen[k] != "none") p.loesung = loesungen[k].substr(0, 81);
        std::vector<std::string> zeile = felder(tabelle[k + 1]);
        const std::string& knoten = zeile.at(schritte);
        p.schritte = !knoten.empty() && knoten[0] != '>' ? std::stol(knoten) : -1;
        p.loesungen = zeile.at(anzahl);
        satz.push_back(p);
    }
    return satz;
}
