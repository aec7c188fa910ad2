// SPDX-License-Identifier: GPL-3.0-or-later
// Walking a path part by part with fstatat/openat on the folder reached so far. The
// parts still to walk are a list; a link puts its target's parts in front of the
// rest (an absolute target starts again at the root). A link in /proc whose target
// is no path (a pipe, a socket: "pipe:[1234]") is judged by what it leads to.
#include "Pfadweg.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <deque>

#include "Dateien.h"

namespace {

using Grund = std::optional<std::string>;

constexpr int kVerknuepfungenHoechstens = 40;  // as the kernel allows within one path

std::deque<std::string> Teile(const std::string& pfad) {
    std::deque<std::string> teile;
    std::size_t anfang = 0;
    for (std::size_t ende; (ende = pfad.find('/', anfang)) != std::string::npos; anfang = ende + 1)
        if (ende > anfang) teile.push_back(pfad.substr(anfang, ende - anfang));
    // A path ending in '/' names a folder: its last part is the folder itself.
    teile.push_back(anfang < pfad.size() ? pfad.substr(anfang) : ".");
    return teile;
}

std::string Angehaengt(const std::string& ordner, const std::string& teil) {
    if (ordner.empty()) return teil;
    return ordner + (ordner.ends_with('/') ? "" : "/") + teil;
}

// The kernel's rule for links in shared folders: in a sticky folder that everyone may
// write, only the user's own links and those of the folder's owner are followed.
bool Fremd(int ordner, const struct stat& link) {
    struct stat info {};
    if (fstat(ordner, &info) != 0) return true;
    bool geteilt = (info.st_mode & S_ISVTX) && (info.st_mode & S_IWOTH);
    return geteilt && link.st_uid != geteuid() && link.st_uid != info.st_uid;
}

// A link of /proc whose target is no path: what it leads to decides the reason.
Grund ZielOhnePfad(int ordner, const std::string& teil) {
    struct stat info {};
    if (fstatat(ordner, teil.c_str(), &info, 0) != 0) return Fehlergrund(errno);
    if (S_ISFIFO(info.st_mode)) return Fehlergrund(Dateifehler::Pipe);
    if (S_ISSOCK(info.st_mode)) return Fehlergrund(Dateifehler::Socket);
    if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return Fehlergrund(Dateifehler::Geraet);
    return Fehlergrund(Dateifehler::Systemdatei);
}

}  // namespace

Ort::~Ort() {
    if (ordner >= 0) close(ordner);
}

bool Systemdateisystem(int griff) {
    struct statfs info {};
    if (fstatfs(griff, &info) != 0) return false;
    switch (static_cast<unsigned long>(info.f_type)) {
        case PROC_SUPER_MAGIC:
        case SYSFS_MAGIC:
        case DEBUGFS_MAGIC:
        case TRACEFS_MAGIC:
        case SECURITYFS_MAGIC:
        case CGROUP_SUPER_MAGIC:
        case CGROUP2_SUPER_MAGIC:
        case BPF_FS_MAGIC:
        case PSTOREFS_MAGIC:
        case EFIVARFS_MAGIC:
        case BINFMTFS_MAGIC:
            return true;
        default:
            return false;
    }
}

Grund OrtFinden(const std::string& pfad, Ort& ort) {
    if (pfad.empty()) return Fehlergrund(ENOENT);
    std::deque<std::string> teile = Teile(pfad);
    std::string gezeigt = pfad.starts_with('/') ? "/" : "";  // the folder reached, as the user reads it
    int ordner = open(pfad.starts_with('/') ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (ordner < 0) return Fehlergrund(errno);
    auto fehler = [&](Grund grund) {
        close(ordner);
        return grund;
    };
    for (int links = 0;;) {
        std::string teil = std::move(teile.front());
        teile.pop_front();
        const bool letzter = teile.empty();
        if (teil == "." && !letzter) continue;
        struct stat info {};
        if (fstatat(ordner, teil.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT && letzter) {  // a new file
                ort.name = std::move(teil);
                break;
            }
            return fehler(errno == ENOENT ? Fehlergrund(Dateifehler::OrdnerFehlt) : Fehlergrund(errno));
        }
        if (S_ISLNK(info.st_mode)) {
            if (++links > kVerknuepfungenHoechstens) return fehler(Fehlergrund(ELOOP));
            if (Fremd(ordner, info)) return fehler(FremdeVerknuepfung(Angehaengt(gezeigt, teil)));
            std::string ziel(PATH_MAX + 1, '\0');
            ssize_t laenge = readlinkat(ordner, teil.c_str(), ziel.data(), ziel.size());
            if (laenge < 0 && errno == EINVAL) {  // no link any more: replaced meanwhile, so look again
                teile.push_front(std::move(teil));
                continue;
            }
            if (laenge < 0) return fehler(Fehlergrund(errno));
            ziel.resize(static_cast<std::size_t>(laenge));
            if (ziel.empty()) return fehler(Fehlergrund(ENOENT));
            if (!ziel.starts_with('/') && Systemdateisystem(ordner))
                return fehler(ZielOhnePfad(ordner, teil));
            std::deque<std::string> weiter = Teile(ziel);
            teile.insert(teile.begin(), weiter.begin(), weiter.end());
            if (ziel.starts_with('/')) {
                int wurzel = open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
                if (wurzel < 0) return fehler(Fehlergrund(errno));
                close(ordner);
                ordner = wurzel;
                gezeigt.assign(1, '/');  // not = "/": GCC 12 misreads that copy (-Wrestrict)
            }
            continue;
        }
        if (letzter) {
            ort.name = std::move(teil);
            break;
        }
        int weiter = openat(ordner, teil.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (weiter < 0) return fehler(Fehlergrund(errno));
        close(ordner);
        ordner = weiter;
        gezeigt = Angehaengt(gezeigt, teil);
    }
    ort.ordner = ordner;
    return std::nullopt;
}
