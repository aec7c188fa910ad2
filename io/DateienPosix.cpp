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

// The new file of a save, in the target's folder. Where the file system can, it has no
// name until it is complete (O_TMPFILE), so nothing is left behind whatever happens;
// otherwise it has a name no other save uses, and that name goes when the object ends.
class NeueDatei {
   public:
    explicit NeueDatei(int ordner) : ordner_(ordner) {}
    ~NeueDatei() {
        if (griff_ >= 0) close(griff_);
        if (!name_.empty()) unlinkat(ordner_, name_.c_str(), 0);
    }
    NeueDatei(const NeueDatei&) = delete;
    NeueDatei& operator=(const NeueDatei&) = delete;

    // False with errno set. `benennbar`: a named file may be made (it can be removed again).
    bool Anlegen(mode_t modus, bool benennbar) {
        griff_ = openat(ordner_, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, modus);
        if (griff_ >= 0 || (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)) return griff_ >= 0;
        if (!benennbar) {
            errno = EPERM;
            return false;
        }
        for (int versuch = 0; versuch < 100; ++versuch) {
            std::string name = Temporaername();
            griff_ = openat(ordner_, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modus);
            if (griff_ >= 0) name_ = name;
            if (griff_ >= 0 || errno != EEXIST) return griff_ >= 0;
        }
        errno = EEXIST;
        return false;
    }
    int griff() const { return griff_; }

    // Puts the finished file at `ziel`: in place of the old file with `ersetzen`, else
    // only where no file stands. 0, or the error number.
    int Einsetzen(const std::string& ziel, bool ersetzen) {
        if (name_.empty()) {
            if (!ersetzen) return Verlinken(ziel) ? 0 : errno;
            std::string name = Temporaername();
            if (!Verlinken(name)) return errno;
            name_ = name;
        }
        int ergebnis =
            renameat2(ordner_, name_.c_str(), ordner_, ziel.c_str(), ersetzen ? 0 : RENAME_NOREPLACE);
        if (ergebnis != 0) return errno;
        name_.clear();
        return 0;
    }

   private:
    std::string Temporaername() const {
        static unsigned zaehler = 0;
        return ".sudoku-" + std::to_string(getpid()) + "-" + std::to_string(++zaehler) + ".tmp";
    }
    // A name for the unnamed file: directly where the caller may (CAP_DAC_READ_SEARCH),
    // else through its entry in /proc.
    bool Verlinken(const std::string& name) {
        if (linkat(griff_, "", ordner_, name.c_str(), AT_EMPTY_PATH) == 0) return true;
        std::string eintrag = "/proc/self/fd/" + std::to_string(griff_);
        return linkat(AT_FDCWD, eintrag.c_str(), ordner_, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
    }

    int ordner_;
    int griff_ = -1;
    std::string name_;  // the file's name while it has one of its own
};

// A new file where none stands.
Grund Neu(const Ort& ort, std::string_view bytes) {
    NeueDatei neu(ort.ordner);
    if (!neu.Anlegen(0666, !Gesperrt(ort.ordner, ""))) {
        if (errno == EPERM && Gesperrt(ort.ordner, "")) return Eigen(Dateifehler::OrdnerGesperrt);
        return errno == ENOENT ? Eigen(Dateifehler::OrdnerFehlt) : System(errno);
    }
    if (Grund fehler = AllesSchreiben(neu.griff(), bytes)) return fehler;
    if (fsync(neu.griff()) != 0) return System(errno);
    if (int fehler = neu.Einsetzen(ort.name, false)) return System(fehler);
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
    if (int nummer = neu.Einsetzen(ort.name, true)) {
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
    Ort ort;
    if ((fehler_ = OrtFinden(pfad, ort))) return;
    if (Systemdateisystem(ort.ordner)) {
        fehler_ = Eigen(Dateifehler::Systemdatei);
        return;
    }
    // O_NONBLOCK: a FIFO put there meanwhile must not wait for a writer.
    griff_ = openat(ort.ordner, ort.name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | O_NOFOLLOW);
    if (griff_ < 0) {
        struct stat info {};
        bool anders = fstatat(ort.ordner, ort.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
                      !S_ISREG(info.st_mode) && !S_ISLNK(info.st_mode);
        fehler_ = anders ? ArtDerDatei(info.st_mode) : System(errno);
        return;
    }
    struct stat info {};
    fehler_ = fstat(griff_, &info) != 0 ? System(errno) : ArtDerDatei(info.st_mode);
    if (fehler_) {
        close(griff_);
        griff_ = -1;
    }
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
