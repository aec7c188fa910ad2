// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh folder of the test's own under the system's temporary folder (mkdtemp),
// with everything in it removed at the end, permissions a test took away included.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

struct TempOrdner {
    std::filesystem::path pfad;
    explicit TempOrdner(const std::string& name = "sudoku") {
        std::string muster = (std::filesystem::temp_directory_path() / (name + "_XXXXXX")).string();
        pfad = mkdtemp(muster.data());
    }
    ~TempOrdner() {
        chmod(pfad.c_str(), 0700);
        std::filesystem::remove_all(pfad);
    }
    TempOrdner(const TempOrdner&) = delete;
    TempOrdner& operator=(const TempOrdner&) = delete;

    // The names of the entries, in the order the folder lists them.
    std::vector<std::string> Inhalt() const {
        std::vector<std::string> namen;
        for (const auto& e : std::filesystem::directory_iterator(pfad))
            namen.push_back(e.path().filename().string());
        return namen;
    }
};
