// SPDX-License-Identifier: GPL-3.0-or-later
// Replays a fuzz target's corpus without libFuzzer: every file of the folders
// (or the files) named on the command line goes once through the target, in
// name order. A target aborts on a broken invariant, which fails the test.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse);

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::vector<fs::path> dateien;
    for (int k = 1; k < argc; ++k) {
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
    for (const fs::path& datei : dateien) {
        std::ifstream ein(datei, std::ios::binary);
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    std::printf("%zu inputs replayed\n", dateien.size());
    return 0;
}
