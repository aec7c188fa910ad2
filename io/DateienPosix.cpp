// SPDX-License-Identifier: GPL-3.0-or-later
// Writing and reading on Linux. A save first finds the place of its file (Pfadweg.h),
// then looks at the file: what must be refused is refused before anything is made;
// a new file, or one that a new file can wholly stand in for, is replaced by a finished
// new file; anything else is overwritten in place once its space is certain.
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "Dateien.h"
#include "Dateirechte.h"
#include "NeueDatei.h"
#include "Pfadweg.h"

namespace {

using Grund = std::optional<std::string>;

Grund System(int fehlernummer) { return Fehlergrund(fehlernummer); }
Grund Eigen(Dateifehler fehler) { return Fehlergrund(fehler); }

Grund ArtDerDatei(mode_t modus) {
    if (S_ISDIR(modus)) return System(EISDIR);
    if (S_ISFIFO(modus)) return Eigen(Dateifehler::Pipe);
    if (S_ISSOCK(modus)) return Eigen(Dateifehler::Socket);
    if (!S_ISREG(modus)) return Eigen(Dateifehler::Geraet);
    return std::nullopt;
}

// chattr +i or +a, asked without opening (a folder may allow no reading).
bool Gesperrt(int ordner, const char* name) {
    struct statx info {};
    int flags = AT_SYMLINK_NOFOLLOW | (*name ? 0 : AT_EMPTY_PATH);
    if (statx(ordner, name, flags, STATX_BASIC_STATS, &info) != 0) return false;
    return info.stx_attributes & (STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND);
}

bool EigenerEinhaengepunkt(int ordner, const std::string& name) {
    struct statx info {};
    if (statx(ordner, name.c_str(), AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS, &info) != 0) return false;
    return info.stx_attributes & STATX_ATTR_MOUNT_ROOT;
}

// Writes all bytes from offset 0; a write that makes no progress stops short.
Grund AllesSchreiben(int griff, std::string_view bytes) {
    for (size_t fertig = 0; fertig < bytes.size();) {
        ssize_t n = pwrite(griff, bytes.data() + fertig, bytes.size() - fertig, static_cast<off_t>(fertig));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return System(errno);
        if (n == 0) return Eigen(Dateifehler::Unvollstaendig);
        fertig += static_cast<size_t>(n);
    }
    return std::nullopt;
}

// Makes a new name in the folder durable; a folder that cannot be synced loses nothing
// that the rename did not already show.
void OrdnerSichern(int ordner) {
    int griff = openat(ordner, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (griff < 0) return;
    fsync(griff);
    close(griff);
}

// A new name written directly, where the file system has no way to add a finished file
// without perhaps replacing one that appeared meanwhile (FAT through FUSE: no rename
// flags, no hard links), or where no temporary name may be made (Neu). O_EXCL still
// never replaces a file or follows a link; what a failed write leaves behind is removed
// again while the name is still this file's.
Grund DirektAnlegen(const Ort& ort, std::string_view bytes) {
    int griff =
        openat(ort.ordner, ort.name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (griff < 0) {
        if (errno == EPERM && Gesperrt(ort.ordner, "")) return Eigen(Dateifehler::OrdnerGesperrt);
        return errno == ENOENT ? Eigen(Dateifehler::OrdnerFehlt) : System(errno);
    }
    struct stat eigen {};
    fstat(griff, &eigen);
    Grund fehler = AllesSchreiben(griff, bytes);
    if (!fehler && fsync(griff) != 0) fehler = System(errno);
    if (close(griff) != 0 && !fehler) fehler = System(errno);  // NFS reports late write errors here
    if (fehler) {
        struct stat jetzt {};
        if (fstatat(ort.ordner, ort.name.c_str(), &jetzt, AT_SYMLINK_NOFOLLOW) == 0 &&
            jetzt.st_ino == eigen.st_ino && jetzt.st_dev == eigen.st_dev)
            unlinkat(ort.ordner, ort.name.c_str(), 0);
        return fehler;
    }
    OrdnerSichern(ort.ordner);
    return std::nullopt;
}

// A new file where none stands: written whole under no name or a temporary one, then
// added under its name. A folder in which a temporary name could not be removed again
// (chattr +a) takes the name directly.
Grund Neu(const Ort& ort, std::string_view bytes) {
    const bool benennbar = !Gesperrt(ort.ordner, "");
    NeueDatei neu(ort.ordner);
    if (!neu.Anlegen(0666, benennbar)) {
        if (errno == EPERM && !benennbar) return DirektAnlegen(ort, bytes);
        return errno == ENOENT ? Eigen(Dateifehler::OrdnerFehlt) : System(errno);
    }
    if (Grund fehler = AllesSchreiben(neu.griff(), bytes)) return fehler;
    if (fsync(neu.griff()) != 0) return System(errno);
    int fehler = neu.Hinzufuegen(ort.name);
    if (fehler == NeueDatei::kOhneAtomaresHinzufuegen) return DirektAnlegen(ort, bytes);
    if (fehler != 0) return System(fehler);
    OrdnerSichern(ort.ordner);
    return std::nullopt;
}

enum class Weg { Erledigt, ImOrt };

// The atomic way for an existing file: a new file takes over everything the old one
// has, then replaces it in one rename. Whatever fails, the old file stays as it was;
// what the new file cannot keep, or a rename the system forbids here (EBUSY for a
// file mounted on its own, EPERM), sends the save the in-place way.
Weg Ersetzen(const Ort& ort, int alt, std::string_view bytes, Grund& fehler) {
    NeueDatei neu(ort.ordner);
    if (!neu.Anlegen(0600, true)) return Weg::ImOrt;
    fehler = AllesSchreiben(neu.griff(), bytes);
    if (fehler) return Weg::Erledigt;
    if (!RechteUebertragen(alt, neu.griff())) return Weg::ImOrt;
    if (fsync(neu.griff()) != 0) {
        fehler = System(errno);
        return Weg::Erledigt;
    }
    if (int nummer = neu.Ersetzen(ort.name)) {
        if (nummer == EBUSY || nummer == EPERM) return Weg::ImOrt;
        fehler = System(nummer);
        return Weg::Erledigt;
    }
    OrdnerSichern(ort.ordner);
    return Weg::Erledigt;
}

// File systems that overwrite a file's blocks where they lie, so bytes that fit in
// the blocks a file already holds need no new space.
bool UeberschreibtAmOrt(int griff) {
    struct statfs info {};
    if (fstatfs(griff, &info) != 0) return false;
    switch (static_cast<unsigned long>(info.f_type)) {
        case EXT2_SUPER_MAGIC:  // ext2, ext3 and ext4
        case TMPFS_MAGIC:
        case MSDOS_SUPER_MAGIC:
            return true;
        default:
            return false;
    }
}

// Makes the space for `laenge` bytes certain before the first one is written.
Grund PlatzSichern(int griff, const struct stat& info, size_t laenge) {
    struct rlimit grenze {};
    if (getrlimit(RLIMIT_FSIZE, &grenze) == 0 && grenze.rlim_cur != RLIM_INFINITY && laenge > grenze.rlim_cur)
        return System(EFBIG);
    if (laenge == 0 || fallocate(griff, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(laenge)) == 0)
        return std::nullopt;
    if (errno != EOPNOTSUPP && errno != ENOSYS) return System(errno);
    // No fallocate (ext2): the file's own blocks, when they hold all of its length and the new one.
    auto block = static_cast<size_t>(info.st_blksize > 0 ? info.st_blksize : 4096);
    size_t belegt = static_cast<size_t>(info.st_blocks) * 512;
    size_t bisher = (static_cast<size_t>(info.st_size) + block - 1) / block * block;
    if (UeberschreibtAmOrt(griff) && laenge <= bisher && belegt >= bisher) return std::nullopt;
    return Eigen(Dateifehler::PlatzUnsicher);
}

// The in-place way: space first, then one write, the new length, and a check of the
// result; what the write took from the file (setuid, capabilities) is given back.
Grund ImOrtSchreiben(int griff, bool lesbar, const Dateirechte& vorher, std::string_view bytes) {
    if (Grund fehler = PlatzSichern(griff, vorher.info, bytes.size())) return fehler;
    Grund fehler = AllesSchreiben(griff, bytes);
    if (!fehler && (ftruncate(griff, static_cast<off_t>(bytes.size())) != 0 || fsync(griff) != 0))
        fehler = System(errno);
    NachDemSchreibenWiederherstellen(griff, vorher);
    if (fehler) return fehler;
    struct stat info {};
    if (fstat(griff, &info) != 0) return System(errno);
    if (static_cast<size_t>(info.st_size) != bytes.size()) return Eigen(Dateifehler::Unvollstaendig);
    if (!lesbar) return std::nullopt;
    std::string zurueck(bytes.size(), '\0');
    size_t gelesen = 0;
    while (gelesen < zurueck.size()) {
        ssize_t n =
            pread(griff, zurueck.data() + gelesen, zurueck.size() - gelesen, static_cast<off_t>(gelesen));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        gelesen += static_cast<size_t>(n);
    }
    if (gelesen != bytes.size() || zurueck != bytes) return Eigen(Dateifehler::Abweichend);
    return std::nullopt;
}

struct Ausgang {
    Grund fehler;
    bool ausgetauscht = false;  // the name turned into a link after the way was found
};

Ausgang Schreiben(const Ort& ort, std::string_view bytes) {
    if (Systemdateisystem(ort.ordner)) return {Eigen(Dateifehler::Systemdatei)};
    struct stat info {};
    if (fstatat(ort.ordner, ort.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0)
        return {errno == ENOENT ? Neu(ort, bytes) : System(errno)};
    if (S_ISLNK(info.st_mode)) return {std::nullopt, true};
    if (Grund art = ArtDerDatei(info.st_mode)) return {art};
    if (Gesperrt(ort.ordner, ort.name.c_str())) return {Eigen(Dateifehler::Gesperrt)};
    if ((info.st_mode & 0222) == 0) return {Eigen(Dateifehler::Schreibgeschuetzt)};

    // Opening for writing is the test of whether the user may write the file at all.
    bool lesbar = true;
    const int art = O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW;
    int griff = openat(ort.ordner, ort.name.c_str(), O_RDWR | art);
    if (griff < 0 && errno == EACCES) {
        lesbar = false;
        griff = openat(ort.ordner, ort.name.c_str(), O_WRONLY | art);
    }
    if (griff < 0) return errno == ELOOP ? Ausgang{std::nullopt, true} : Ausgang{System(errno)};
    Dateirechte vorher = RechteLesen(griff);
    Grund fehler;
    if (Grund anders = ArtDerDatei(vorher.info.st_mode)) {
        fehler = anders;
    } else if (SchreibenNimmtRechte(vorher)) {
        fehler = Eigen(Dateifehler::Sonderrechte);
    } else {
        bool atomar = vorher.info.st_nlink == 1 && !Gesperrt(ort.ordner, "") &&
                      !EigenerEinhaengepunkt(ort.ordner, ort.name);
        if (!atomar || Ersetzen(ort, griff, bytes, fehler) == Weg::ImOrt)
            fehler = ImOrtSchreiben(griff, lesbar, vorher, bytes);
    }
    if (close(griff) != 0 && !fehler) fehler = System(errno);
    return {fehler};
}

// Opens the regular file at the place the path leads to. `ausgetauscht`: the name turned
// into a link after the way was found, so the way must be found again.
Grund Oeffnen(const std::string& pfad, int& griff, bool& ausgetauscht) {
    Ort ort;
    if (Grund fehler = OrtFinden(pfad, ort)) return fehler;
    if (Systemdateisystem(ort.ordner)) return Eigen(Dateifehler::Systemdatei);
    // O_NONBLOCK: a FIFO put there meanwhile must not wait for a writer.
    griff = openat(ort.ordner, ort.name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW);
    if (griff < 0) {
        int fehler = errno;
        struct stat info {};
        bool da = fstatat(ort.ordner, ort.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0;
        ausgetauscht = fehler == ELOOP || (da && S_ISLNK(info.st_mode));
        if (da && !S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode)) return ArtDerDatei(info.st_mode);
        return System(fehler);
    }
    struct stat info {};
    Grund fehler = fstat(griff, &info) != 0 ? System(errno) : ArtDerDatei(info.st_mode);
    if (fehler) {
        close(griff);
        griff = -1;
    }
    return fehler;
}

}  // namespace

std::optional<std::string> DateiSchreiben(const std::string& pfad, std::string_view bytes) {
    for (int versuch = 0; versuch < 3; ++versuch) {
        Ort ort;
        if (Grund fehler = OrtFinden(pfad, ort)) return fehler;
        Ausgang ausgang = Schreiben(ort, bytes);
        if (!ausgang.ausgetauscht) return ausgang.fehler;
    }
    return Eigen(Dateifehler::Ausgetauscht);
}

Lesedatei::Lesedatei(const std::string& pfad) {
    for (int versuch = 0; versuch < 3; ++versuch) {
        bool ausgetauscht = false;
        fehler_ = Oeffnen(pfad, griff_, ausgetauscht);
        if (!ausgetauscht) return;
    }
    fehler_ = Eigen(Dateifehler::AusgetauschtBeimLesen);
}

Lesedatei::~Lesedatei() {
    if (griff_ >= 0) close(griff_);
}

long Lesedatei::Lesen(char* puffer, std::size_t max) {
    if (griff_ < 0) return -1;
    ssize_t n;
    do n = read(griff_, puffer, max);
    while (n < 0 && errno == EINTR);
    if (n < 0) fehler_ = System(errno);
    return static_cast<long>(n);
}

bool OrdnerVorhanden(const std::string& pfad) {
    struct stat info {};
    return stat(pfad.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool OrdnerBeschreibbar(const std::string& pfad) {
    return OrdnerVorhanden(pfad) && faccessat(AT_FDCWD, pfad.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

std::optional<std::string> OrdnerAnlegen(const std::string& pfad) {
    for (size_t ende = pfad.find('/', 1);; ende = pfad.find('/', ende + 1)) {
        std::string teil = pfad.substr(0, ende);
        if (!teil.empty() && mkdir(teil.c_str(), 0700) != 0 && errno != EEXIST) return System(errno);
        if (ende == std::string::npos) break;
    }
    return OrdnerVorhanden(pfad) ? std::nullopt : System(ENOTDIR);
}
