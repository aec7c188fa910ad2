// SPDX-License-Identifier: GPL-3.0-or-later
// The page as a real browser sees it: Debian's headless Chromium loads the file
// and dumps its DOM, which must hold 81 table cells with exactly the givens bold.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <regex>

#include "HtmlAusgabe.h"
#include "Seitenhilfen.h"

namespace fs = std::filesystem;

namespace {

// std::system returns the shell's exit status, which is 0 only if command -v found the program.
bool ChromiumDa() { return std::system("command -v chromium >/dev/null 2>&1") == 0; }

// Collects everything the command writes to stdout; if popen fails, the result is empty.
std::string Ausfuehren(const std::string& befehl) {
    std::string ausgabe;
    if (FILE* rohr = popen(befehl.c_str(), "r")) {
        char puffer[4096];
        size_t n;
        while ((n = fread(puffer, 1, sizeof puffer, rohr)) > 0) ausgabe.append(puffer, n);
        pclose(rohr);
    }
    return ausgabe;
}

// timeout stops a hanging browser after 120 s. The separate profile folder keeps the run apart
// from any user profile, and stderr is discarded so only the DOM comes back.
std::string DomLaden(const fs::path& seite, const fs::path& profil) {
    return Ausfuehren(
        "timeout 120 chromium --headless --no-sandbox --disable-gpu --disable-background-networking"
        " --disable-component-update --disable-sync --no-first-run --user-data-dir='" +
        profil.string() + "' --dump-dom 'file://" + seite.string() + "' 2>/dev/null");
}

TEST(Browser, ZeigtAlleZellenUndDieVorgabenFett) {
    if (!ChromiumDa()) GTEST_SKIP() << "chromium is not installed";
    // The process id keeps parallel runs apart, and remove_all clears what an earlier run left
    // behind.
    fs::path ordner = fs::temp_directory_path() / ("browser_" + std::to_string(getpid()));
    fs::remove_all(ordner);
    fs::create_directories(ordner / "profil");
    Fenster f;
    f.plattform.programmordner = ordner.string();
    GeloestesBrett(f.form);
    cmdAusgabe_Click(f.form);

    std::string dom = DomLaden(ordner / "sudoku.htm", ordner / "profil");
    // The folder is removed before the checks, so a failing expectation leaves nothing behind.
    fs::remove_all(ordner);

    // Group 1 matches only when the digit is bold, and group 2 is the digit itself.
    std::regex zelle(R"(<td>\s*(<b>)?\s*(\d)\s*(</b>)?\s*</td>)");
    std::string gefunden;
    std::string fett;
    for (std::sregex_iterator it(dom.begin(), dom.end(), zelle), ende; it != ende; ++it) {
        gefunden += (*it)[2].str();
        fett += (*it)[1].matched ? (*it)[2].str() : ".";
    }
    size_t zellen = 0;
    // This counts every opening "<td" apart from the regex, so a cell in another form still
    // counts.
    for (size_t pos = dom.find("<td"); pos != std::string::npos; pos = dom.find("<td", pos + 1)) ++zellen;
    EXPECT_EQ(zellen, 81u);
    EXPECT_EQ(gefunden, kTestloesung) << dom;
    EXPECT_EQ(fett, "1.......4.2..4..7...3...6.....4.8....6..5..2....1.6.....2...7...1..7..8.6.......9");
    EXPECT_NE(dom.find("<p>Lösung nach: 00:00:01</p>"), std::string::npos);  // 0xF6 read as ö
}

}  // namespace
