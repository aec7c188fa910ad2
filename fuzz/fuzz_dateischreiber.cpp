// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes the file writer against random situations of its target in a scratch
// folder: nothing there, a regular file of some mode, a symbolic link (to a file,
// into nothing, into a missing folder, to itself, through a chain), a second hard
// link, a FIFO, a folder, a link in a shared sticky folder (the user's own, or a
// stranger's to a file or into nothing); the folder itself may be read-only, and it
// may carry a default ACL that gives a stranger access. The file system may answer
// as NFS does (no O_TMPFILE, no rename flags) and as FAT does (no hard links), and a
// stranger may have taken the first temporary names with links to a file of the
// user's (both through the file module's seam). Input: four bytes that choose the
// situation, then the old content and the new bytes. After the write the situation
// is checked from outside:
// - written: the path reads back the new bytes; links are still the same links; an
//   existing file keeps its link count and everything besides its bytes (owner,
//   mode, ACL, attributes, chattr flags: Rechtebild.h), a new one gets what
//   open(O_CREAT) gives in that folder, and a second hard link sees the new bytes;
// - refused: a reason, and a regular target holds its old bytes and rights;
// - a stranger's link is always refused, and what it names is neither changed nor made;
// - either way: no FIFO was replaced, no temporary file is left, and the links under
//   the taken names are still links, their target untouched.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Dateien.h"
#include "Rechtebild.h"
#include "Schreibnaht.h"

namespace fs = std::filesystem;

namespace {

void Pruefen(bool bedingung) {
    if (!bedingung) std::abort();
}

void Wegraeumen();

// The scratch folder of this process; it goes when the process ends.
const fs::path& Ordner() {
    static const fs::path ordner =
        fs::temp_directory_path() / ("sudoku_dateifuzz_" + std::to_string(getpid()));
    static const bool beimEndeWeg = std::atexit(Wegraeumen) == 0;  // runs before `ordner` goes
    (void)beimEndeWeg;
    return ordner;
}

// Removes the scratch folder, read-only folders included.
void Wegraeumen() {
    std::error_code kein;
    if (fs::exists(Ordner(), kein)) {
        for (auto& e : fs::recursive_directory_iterator(Ordner(), kein))
            if (e.is_directory(kein) && !e.is_symlink(kein)) chmod(e.path().c_str(), 0700);
        chmod(Ordner().c_str(), 0700);
    }
    fs::remove_all(Ordner(), kein);
}

// An empty scratch folder with one subfolder and one shared folder (mode 1777),
// whatever the last input left.
void Aufraeumen() {
    Wegraeumen();
    fs::create_directories(Ordner() / "unter");
    fs::create_directories(Ordner() / "geteilt");
    chmod(Ordner().c_str(), 0755);
    chmod((Ordner() / "geteilt").c_str(), 01777);
}

constexpr uid_t kFremd = 65533;  // the other user of the shared folder

// A link that a stranger owns (as the tests run as root; otherwise the user's own).
void FremdeVerknuepfung(const fs::path& ziel, const fs::path& link) {
    fs::create_symlink(ziel, link);
    if (lchown(link.c_str(), kFremd, kFremd) != 0) return;  // not root: the link stays the user's own
}

std::string Inhalt(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void Schreiben(const fs::path& p, std::string_view bytes, mode_t modus) {
    std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    chmod(p.c_str(), modus);
}

bool RestVorhanden() {
    std::error_code kein;
    for (auto& e : fs::recursive_directory_iterator(Ordner(), kein))
        if (e.path().filename().string().starts_with(".sudoku-")) return true;
    return false;
}

enum Art {
    Nichts,
    Datei,
    Link,
    LinkKette,
    LinkInsLeere,
    LinkInFehlendenOrdner,
    Schleife,
    HarterLink,
    Fifo,
    Verzeichnis,
    FremderLink,
    FremderLinkInsLeere,
    EigenerLinkImGeteilten,
    kArten
};

constexpr mode_t kModi[] = {0600, 0644, 0444, 0666, 0640, 0400, 0200, 0755};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse) {
    if (groesse < 4) return 0;
    Art art = static_cast<Art>(daten[0] % kArten);
    mode_t modus = kModi[daten[1] % std::size(kModi)];
    if (geteuid() != 0) modus |= 0400;  // the checks must read what an ordinary owner wrote
    bool ordnerNurLesbar = daten[2] & 1;
    bool imUnterordner = daten[2] & 2;
    bool vorgabeAcl = daten[2] & 4;
    Schreibnaht& naht = SchreibnahtFuerTests();
    naht = Schreibnaht{};
    naht.ohneTmpfile = naht.ohneRenameFlags = daten[2] & 8;
    naht.ohneHarteVerknuepfungen = daten[2] & 16;
    const bool namenBesetzt = daten[2] & 32;
    std::string_view rest(reinterpret_cast<const char*>(daten + 4), groesse - 4);
    size_t schnitt = std::min<size_t>(daten[3], rest.size());
    std::string_view alt = rest.substr(0, schnitt), neu = rest.substr(schnitt);

    Aufraeumen();
    const bool geteilt = art == FremderLink || art == FremderLinkInsLeere || art == EigenerLinkImGeteilten;
    const fs::path ort = geteilt ? Ordner() / "geteilt" : imUnterordner ? Ordner() / "unter" : Ordner();
    const fs::path pfad = ort / "puzzle.sud";
    const fs::path ziel = (geteilt ? Ordner() : ort) / "ziel.sud";  // what a link names
    if (vorgabeAcl) {
        acl_t acl = acl_from_text("u::rwx,u:65533:rw-,g::r-x,m::rwx,o::r-x");
        acl_set_file(ziel.parent_path().c_str(), ACL_TYPE_DEFAULT, acl);
        acl_free(acl);
    }
    switch (art) {
        case Nichts:
            break;
        case Datei:
            Schreiben(pfad, alt, modus);
            break;
        case Link:
            Schreiben(ziel, alt, modus);
            fs::create_symlink("ziel.sud", pfad);
            break;
        case LinkKette:
            Schreiben(ziel, alt, modus);
            fs::create_symlink(ziel, Ordner() / "mitte");
            fs::create_symlink(Ordner() / "mitte", pfad);
            break;
        case LinkInsLeere:
            fs::create_symlink("ziel.sud", pfad);
            break;
        case LinkInFehlendenOrdner:
            fs::create_symlink("fehlt/ziel.sud", pfad);
            break;
        case Schleife:
            fs::create_symlink("puzzle.sud", pfad);
            break;
        case HarterLink:
            Schreiben(pfad, alt, modus);
            fs::create_hard_link(pfad, ort / "zweiter.sud");
            break;
        case Fifo:
            mkfifo(pfad.c_str(), modus);
            break;
        case Verzeichnis:
            fs::create_directory(pfad);
            break;
        case FremderLink:
            Schreiben(ziel, alt, modus);
            FremdeVerknuepfung(ziel, pfad);
            break;
        case FremderLinkInsLeere:
            FremdeVerknuepfung(ziel, pfad);
            break;
        case EigenerLinkImGeteilten:
            Schreiben(ziel, alt, modus);
            fs::create_symlink(ziel, pfad);
            break;
        case kArten:
            break;
    }
    const fs::path opfer = Ordner() / "opfer.txt";
    const std::vector<std::string> besetzt = {"besetzt-1", "besetzt-2"};
    if (namenBesetzt) {
        Schreiben(opfer, "opfer", 0600);
        for (const std::string& name : besetzt) FremdeVerknuepfung(opfer, ort / name);
        naht.ersteNamen = besetzt;
    }
    if (ordnerNurLesbar) chmod(ort.c_str(), 0500);

    std::error_code kein;
    const bool regulaer = fs::is_regular_file(pfad, kein);
    // A read-only folder is shared no more: there the stranger's link is followed like any.
    const bool fremd =
        (art == FremderLink || art == FremderLinkInsLeere) && geteuid() == 0 && !ordnerNurLesbar;
    struct stat vorher {};
    stat(pfad.c_str(), &vorher);
    const Rechtebild rechteVorher = RechtebildLesen(pfad);
    const std::string zielVorher = Inhalt(ziel);
    const std::string linkVorher = fs::is_symlink(pfad, kein) ? fs::read_symlink(pfad, kein).string() : "";

    std::optional<std::string> fehler = DateiSchreiben(pfad.string(), neu);

    if (fremd) {
        Pruefen(fehler.has_value());
        Pruefen(art == FremderLink ? Inhalt(ziel) == zielVorher && RechtebildLesen(ziel) == rechteVorher
                                   : !fs::exists(ziel, kein));
    }
    if (!fehler) {
        Pruefen(fs::is_regular_file(pfad, kein));
        Pruefen(Inhalt(pfad) == neu);
        Lesedatei lesen(pfad.string());
        std::string gelesen(neu.size() + 1, '\0');
        long n = lesen.Lesen(gelesen.data(), gelesen.size());
        Pruefen(!lesen.Fehler() && n == static_cast<long>(neu.size()) &&
                gelesen.substr(0, neu.size()) == neu);
        if (!linkVorher.empty()) Pruefen(fs::read_symlink(pfad, kein).string() == linkVorher);
        struct stat nachher {};
        stat(pfad.c_str(), &nachher);
        if (regulaer) {
            Pruefen(RechtebildLesen(pfad) == rechteVorher);
            Pruefen(nachher.st_nlink == vorher.st_nlink);
        } else {  // a new file: as any new file in its folder
            const fs::path referenz = fs::canonical(pfad, kein).parent_path() / "referenz";
            int griff = open(referenz.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (griff >= 0) {
                close(griff);
                Pruefen(RechtebildLesen(pfad) == RechtebildLesen(referenz));
            }
        }
        if (art == HarterLink) Pruefen(Inhalt(ort / "zweiter.sud") == neu);
    } else {
        Pruefen(!fehler->empty());
        if (regulaer) Pruefen(Inhalt(pfad) == alt && RechtebildLesen(pfad) == rechteVorher);
    }
    if (art == Fifo) Pruefen(fs::is_fifo(pfad, kein));
    if (art == Verzeichnis) Pruefen(fs::is_directory(pfad, kein));
    if (namenBesetzt) {
        Pruefen(Inhalt(opfer) == "opfer");
        for (const std::string& name : besetzt) Pruefen(fs::is_symlink(ort / name, kein));
    }
    if (ordnerNurLesbar) chmod(ort.c_str(), 0700);
    Pruefen(!RestVorhanden());
    return 0;
}
