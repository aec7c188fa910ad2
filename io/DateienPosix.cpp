// SPDX-License-Identifier: GPL-3.0-or-later
// The file module on Linux: POSIX calls, plus fallocate and the extended
// attributes where Linux has them. Every system call on a file lives here. Writing first follows the symbolic
// links at the end of the path, then either replaces the target by a finished temporary file or, where that
// would change what the file is, overwrites it in place.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <string>
#include <vector>

#include "Dateien.h"

namespace {

using Grund = std::optional<std::string>;

constexpr int kVerknuepfungenHoechstens = 40;  // as the kernel allows within one path

Grund System(int fehlernummer) { return Fehlergrund(fehlernummer); }
Grund Eigen(Dateifehler fehler) { return Fehlergrund(fehler); }

std::string OrdnerVon(const std::string& pfad) {
    size_t schnitt = pfad.find_last_of('/');
    if (schnitt == std::string::npos) return ".";
    return schnitt == 0 ? "/" : pfad.substr(0, schnitt);
}

// The file a write to `pfad` must reach: the symbolic links at its end followed,
// relative ones from the folder of their link. The file itself may not exist yet.
Grund ZielFinden(std::string pfad, std::string& ziel) {
    for (int n = 0; n <= kVerknuepfungenHoechstens; ++n) {
        struct stat info {};
        if (lstat(pfad.c_str(), &info) != 0) {
            if (errno != ENOENT) return System(errno);
            ziel = pfad;
            return std::nullopt;
        }
        if (!S_ISLNK(info.st_mode)) {
            ziel = pfad;
            return std::nullopt;
        }
        std::string verweis(static_cast<size_t>(info.st_size > 0 ? info.st_size : PATH_MAX) + 1, '\0');
        ssize_t laenge = readlink(pfad.c_str(), verweis.data(), verweis.size());
        if (laenge < 0) return System(errno);
        verweis.resize(static_cast<size_t>(laenge));
        pfad = verweis.starts_with('/') ? verweis : OrdnerVon(pfad) + "/" + verweis;
    }
    return System(ELOOP);
}

// Writes all bytes from offset 0; a write that makes no progress stops short.
Grund AllesSchreiben(int griff, std::string_view bytes) {
    size_t fertig = 0;
    while (fertig < bytes.size()) {
        ssize_t n = pwrite(griff, bytes.data() + fertig, bytes.size() - fertig, static_cast<off_t>(fertig));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return System(errno);
        if (n == 0) return Eigen(Dateifehler::Unvollstaendig);
        fertig += static_cast<size_t>(n);
    }
    return std::nullopt;
}

// Copies the extended attributes (the access control list among them); false when
// one of them cannot be kept.
bool AttributeKopieren(int von, int nach) {
    ssize_t laenge = flistxattr(von, nullptr, 0);
    if (laenge < 0) return errno == ENOTSUP;
    std::vector<char> namen(static_cast<size_t>(laenge));
    laenge = flistxattr(von, namen.data(), namen.size());
    if (laenge < 0) return false;
    std::vector<char> wert;
    for (size_t pos = 0; pos < static_cast<size_t>(laenge);) {
        const char* name = namen.data() + pos;
        pos += std::char_traits<char>::length(name) + 1;
        ssize_t groesse = fgetxattr(von, name, nullptr, 0);
        if (groesse < 0) return false;
        wert.resize(static_cast<size_t>(groesse));
        groesse = fgetxattr(von, name, wert.data(), wert.size());
        if (groesse < 0 || fsetxattr(nach, name, wert.data(), static_cast<size_t>(groesse), 0) != 0)
            return false;
    }
    return true;
}

// Makes a rename in the folder durable; a folder that cannot be synced loses nothing
// that the rename did not already show.
void OrdnerSichern(const std::string& ordner) {
    int griff = open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (griff < 0) return;
    fsync(griff);
    close(griff);
}

// A new temporary file beside the target, named so that no two writes meet.
int TemporaereDatei(const std::string& ordner, mode_t modus, std::string& name) {
    static unsigned zaehler = 0;
    for (int versuch = 0; versuch < 100; ++versuch) {
        name = ordner + "/.sudoku-" + std::to_string(getpid()) + "-" + std::to_string(++zaehler) + ".tmp";
        int griff = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, modus);
        if (griff >= 0 || errno != EEXIST) return griff;
    }
    errno = EEXIST;
    return -1;
}

enum class Weg { Erledigt, ImOrt };

// The atomic way: the bytes go to a temporary file that takes over the old file's
// owner, group, attributes and mode (`alt` is nullptr for a new file) and then
// replaces the target in one rename. Whatever fails, the target stays as it was.
// A temporary file that cannot be made, or cannot keep what the old file had, sends
// an existing file the in-place way.
Weg Ersetzen(const std::string& ziel, const struct stat* alt, int altGriff, std::string_view bytes,
             Grund& fehler) {
    std::string ordner = OrdnerVon(ziel);
    std::string temp;
    int griff = TemporaereDatei(ordner, alt ? 0600 : 0666, temp);
    if (griff < 0) {
        if (alt) return Weg::ImOrt;
        fehler = errno == ENOENT ? Eigen(Dateifehler::OrdnerFehlt) : System(errno);
        return Weg::Erledigt;
    }
    auto aufgeben = [&] {
        close(griff);
        unlink(temp.c_str());
    };
    if (alt) {
        struct stat neu {};
        bool behalten = fstat(griff, &neu) == 0 &&
                        ((neu.st_uid == alt->st_uid && neu.st_gid == alt->st_gid) ||
                         fchown(griff, alt->st_uid, alt->st_gid) == 0) &&
                        AttributeKopieren(altGriff, griff) && fchmod(griff, alt->st_mode & 07777) == 0;
        if (!behalten) {
            aufgeben();
            return Weg::ImOrt;
        }
    }
    fehler = AllesSchreiben(griff, bytes);
    if (!fehler && fsync(griff) != 0) fehler = System(errno);
    if (fehler) {
        aufgeben();
        return Weg::Erledigt;
    }
    if (close(griff) != 0 || rename(temp.c_str(), ziel.c_str()) != 0) {
        fehler = System(errno);
        unlink(temp.c_str());
        return Weg::Erledigt;
    }
    OrdnerSichern(ordner);
    return Weg::Erledigt;
}

// The in-place way: the process's size limit and the free space are checked before
// the first byte changes, then one write, the new length, and a check of the result.
Grund ImOrtSchreiben(int griff, bool lesbar, std::string_view bytes) {
    struct rlimit grenze {};
    if (getrlimit(RLIMIT_FSIZE, &grenze) == 0 && grenze.rlim_cur != RLIM_INFINITY &&
        bytes.size() > grenze.rlim_cur)
        return System(EFBIG);
#ifdef __linux__
    if (!bytes.empty() && fallocate(griff, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS)
        return System(errno);
#endif
    if (Grund fehler = AllesSchreiben(griff, bytes)) return fehler;
    if (ftruncate(griff, static_cast<off_t>(bytes.size())) != 0 || fsync(griff) != 0) return System(errno);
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

}  // namespace

std::optional<std::string> DateiSchreiben(const std::string& pfad, std::string_view bytes) {
    std::string ziel;
    if (Grund fehler = ZielFinden(pfad, ziel)) return fehler;
    struct stat info {};
    if (stat(ziel.c_str(), &info) != 0) {
        if (errno != ENOENT) return System(errno);
        Grund fehler;
        Ersetzen(ziel, nullptr, -1, bytes, fehler);
        return fehler;
    }
    if (S_ISDIR(info.st_mode)) return System(EISDIR);
    if (!S_ISREG(info.st_mode)) return Eigen(Dateifehler::KeineGewoehnlicheDatei);

    // Opening for writing is the test of whether the user may write the file at all.
    bool lesbar = true;
    int griff = open(ziel.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (griff < 0 && errno == EACCES) {
        lesbar = false;
        griff = open(ziel.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    }
    if (griff < 0) return System(errno);
    Grund fehler;
    if (fstat(griff, &info) != 0) {
        fehler = System(errno);
    } else if (!S_ISREG(info.st_mode)) {
        fehler = Eigen(Dateifehler::KeineGewoehnlicheDatei);
    } else if (info.st_nlink != 1 || Ersetzen(ziel, &info, griff, bytes, fehler) == Weg::ImOrt) {
        fehler = ImOrtSchreiben(griff, lesbar, bytes);
    }
    if (close(griff) != 0 && !fehler) fehler = System(errno);
    return fehler;
}

Lesedatei::Lesedatei(const std::string& pfad) {
    // O_NONBLOCK: opening a FIFO must not wait for a writer.
    griff_ = open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (griff_ < 0) {
        fehler_ = System(errno);
        return;
    }
    struct stat info {};
    if (fstat(griff_, &info) != 0) {
        fehler_ = System(errno);
    } else if (S_ISDIR(info.st_mode)) {
        fehler_ = System(EISDIR);
    } else if (!S_ISREG(info.st_mode)) {
        fehler_ = Eigen(Dateifehler::KeineGewoehnlicheDatei);
    }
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
