// SPDX-License-Identifier: GPL-3.0-or-later
// The new file of a save: made without a name where O_TMPFILE works, else under a
// random name; put in place by rename, or where nothing may be replaced by
// renameat2(RENAME_NOREPLACE), and where the file system knows no rename flags (NFS,
// FUSE without rename2) by a hard link, which never replaces a name either.
#include "NeueDatei.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>

#include "Schreibnaht.h"

Schreibnaht& SchreibnahtFuerTests() {
    static Schreibnaht naht;
    return naht;
}

namespace {

constexpr int kNamensversuche = 100;

// A name nobody can foresee: 80 bits from the kernel's random source (not the game's
// seeded generator, whose draws are meant to be repeatable). The ".sudoku-" prefix
// says whose it is to anyone who finds one after a crash.
std::string Temporaername() {
    auto& vorgegeben = SchreibnahtFuerTests().ersteNamen;
    if (!vorgegeben.empty()) {
        std::string name = vorgegeben.front();
        vorgegeben.erase(vorgegeben.begin());
        return name;
    }
    unsigned char zufall[10];
    size_t fertig = 0;
    while (fertig < sizeof zufall) {
        ssize_t n = getrandom(zufall + fertig, sizeof zufall - fertig, 0);
        if (n > 0) fertig += static_cast<size_t>(n);
        if (n < 0 && errno != EINTR) break;  // never spin: the library's source fills the rest
    }
    for (std::random_device quelle; fertig < sizeof zufall; ++fertig)
        zufall[fertig] = static_cast<unsigned char>(quelle());
    std::string name = ".sudoku-";
    char ziffern[3];
    for (unsigned char b : zufall) {
        std::snprintf(ziffern, sizeof ziffern, "%02x", b);
        name += ziffern;
    }
    return name + ".tmp";
}

// The errors by which a file system says it knows no rename flags.
bool OhneRenameFlags(int fehler) { return fehler == EINVAL || fehler == ENOSYS || fehler == EOPNOTSUPP; }
// The errors by which a file system says it has no hard links.
bool OhneHarteVerknuepfungen(int fehler) {
    return fehler == EPERM || fehler == ENOSYS || fehler == EOPNOTSUPP || fehler == EMLINK;
}

}  // namespace

NeueDatei::~NeueDatei() {
    if (griff_ >= 0) close(griff_);
    if (!name_.empty()) unlinkat(ordner_, name_.c_str(), 0);
}

bool NeueDatei::Anlegen(mode_t modus, bool benennbar) {
    const Schreibnaht& naht = SchreibnahtFuerTests();
    if (naht.ohneTmpfile) {
        errno = EOPNOTSUPP;
    } else {
        griff_ = openat(ordner_, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, modus);
        if (griff_ >= 0) return true;
    }
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return false;
    if (!benennbar) {
        errno = EPERM;
        return false;
    }
    // O_EXCL with O_NOFOLLOW: a name someone planted, link or file, is never opened.
    for (int versuch = 0; versuch < kNamensversuche; ++versuch) {
        std::string name = Temporaername();
        griff_ = openat(ordner_, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modus);
        if (griff_ >= 0) name_ = std::move(name);
        if (griff_ >= 0 || errno != EEXIST) return griff_ >= 0;
    }
    errno = EEXIST;
    return false;
}

int NeueDatei::Ersetzen(const std::string& ziel) {
    if (name_.empty() && !Benennen()) return errno;
    if (renameat(ordner_, name_.c_str(), ordner_, ziel.c_str()) != 0) return errno;
    name_.clear();
    return 0;
}

int NeueDatei::Hinzufuegen(const std::string& ziel) {
    if (name_.empty()) return Verlinken(ziel) ? 0 : errno;  // a link never replaces a name
    const Schreibnaht& naht = SchreibnahtFuerTests();
    int fehler = EINVAL;
    if (!naht.ohneRenameFlags) {
        if (renameat2(ordner_, name_.c_str(), ordner_, ziel.c_str(), RENAME_NOREPLACE) == 0) {
            name_.clear();
            return 0;
        }
        fehler = errno;
    }
    if (!OhneRenameFlags(fehler)) return fehler;
    fehler = EPERM;
    if (!naht.ohneHarteVerknuepfungen) {
        if (linkat(ordner_, name_.c_str(), ordner_, ziel.c_str(), 0) == 0)
            return 0;  // the temporary name goes at the end
        fehler = errno;
    }
    return OhneHarteVerknuepfungen(fehler) ? kOhneAtomaresHinzufuegen : fehler;
}

// A name of its own for the unnamed file, so that it can be renamed over the target.
bool NeueDatei::Benennen() {
    for (int versuch = 0; versuch < kNamensversuche; ++versuch) {
        std::string name = Temporaername();
        if (Verlinken(name)) {
            name_ = std::move(name);
            return true;
        }
        if (errno != EEXIST) return false;
    }
    errno = EEXIST;
    return false;
}

// Links the unnamed file: directly where the caller may (CAP_DAC_READ_SEARCH), else
// through its entry in /proc.
bool NeueDatei::Verlinken(const std::string& name) {
    if (linkat(griff_, "", ordner_, name.c_str(), AT_EMPTY_PATH) == 0) return true;
    if (errno == EEXIST) return false;
    std::string eintrag = "/proc/self/fd/" + std::to_string(griff_);
    return linkat(AT_FDCWD, eintrag.c_str(), ordner_, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}
