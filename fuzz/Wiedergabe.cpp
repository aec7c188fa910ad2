// SPDX-License-Identifier: GPL-3.0-or-later
// Replays a fuzz target's corpus without libFuzzer: every file of the folders
// (or the files) named on the command line goes once through the target, in
// name order. A target aborts on a broken invariant, which fails the test.
// With --faeden=N first, the replay also fails unless at least N inputs start the
// solvers' clause solver thread, so that the corpus keeps reaching it. With
// SUDOKU_FAEDEN_ZEIGEN set, it names those inputs.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Wegweiser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::vector<fs::path> dateien;
    long faedenMindestens = 0;
    int k = 1;
    if (argc > 1 && std::string(argv[1]).rfind("--faeden=", 0) == 0)
        faedenMindestens = std::atol(argv[k++] + 9);
    for (; k < argc; ++k) {
        fs::path pfad(argv[k]);
        if (fs::is_directory(pfad)) {
            for (const auto& eintrag : fs::directory_iterator(pfad))
                if (eintrag.is_regular_file()) dateien.push_back(eintrag.path());
        } else {
            dateien.push_back(pfad);
        }
    }
    std::sort(dateien.begin(), dateien.end());
    if (dateien.empty()) {
        std::fprintf(stderr, "no corpus files given\n");
        return 1;
    }
    long mitFaden = 0;
    for (const fs::path& datei : dateien) {
        std::ifstream ein(datei, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
        const long vorher = Wegweiser::FaedenGestartet();
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        if (Wegweiser::FaedenGestartet() > vorher) {
            ++mitFaden;
            if (std::getenv("SUDOKU_FAEDEN_ZEIGEN")) std::printf("thread: %s\n", datei.c_str());
        }
    }
    std::printf("%zu inputs replayed, %ld started the clause solver's thread\n", dateien.size(), mitFaden);
    if (mitFaden < faedenMindestens) {
        std::fprintf(stderr, "fewer than %ld inputs started the clause solver's thread\n", faedenMindestens);
        return 1;
    }
    return 0;
}
