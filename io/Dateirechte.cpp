// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and copying a file's rights with the libraries made for it: libacl for the
// access control list, libattr's attr_copy_fd for the extended attributes (skipping
// what /etc/xattr.conf says not to copy), the FS_IOC_ flags ioctls for chattr's flags.
// A copy is trusted only when reading both files back gives the same state.
#include "Dateirechte.h"

#include <acl/libacl.h>
#include <attr/error_context.h>
#include <attr/libattr.h>
#include <linux/fs.h>
#include <sys/acl.h>
#include <sys/ioctl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace {

// The chattr flags a user chooses for a regular file (s u c S d A m j t C x); others
// belong to the file system (extents, inline data) or forbid writing (i, a).
constexpr int kUebertragbareFlags = FS_SECRM_FL | FS_UNRM_FL | FS_COMPR_FL | FS_SYNC_FL | FS_NODUMP_FL |
                                    FS_NOATIME_FL | FS_NOCOMP_FL | FS_JOURNAL_DATA_FL | FS_NOTAIL_FL |
                                    FS_NOCOW_FL | FS_DAX_FL;

constexpr const char* kAclZugriff = "system.posix_acl_access";
constexpr const char* kAclVorgabe = "system.posix_acl_default";
constexpr const char* kFaehigkeiten = "security.capability";

// The ACLs go through libacl; attributes the system's list says to skip are no part of a file.
bool AttributZaehlt(const char* name) {
    if (std::strcmp(name, kAclZugriff) == 0 || std::strcmp(name, kAclVorgabe) == 0) return false;
    return attr_copy_action(name, nullptr) != ATTR_ACTION_SKIP;
}

int AttributKopieren(const char* name, struct error_context*) { return AttributZaehlt(name) ? 1 : 0; }

std::vector<std::string> AttributNamen(int griff) {
    std::vector<char> namen;
    for (;;) {
        ssize_t laenge = flistxattr(griff, nullptr, 0);
        if (laenge <= 0) return {};
        namen.resize(static_cast<std::size_t>(laenge));
        laenge = flistxattr(griff, namen.data(), namen.size());
        if (laenge >= 0) {
            namen.resize(static_cast<std::size_t>(laenge));
            break;
        }
        if (errno != ERANGE) return {};
    }
    std::vector<std::string> ergebnis;
    for (std::size_t pos = 0; pos < namen.size(); pos += std::strlen(namen.data() + pos) + 1)
        if (AttributZaehlt(namen.data() + pos)) ergebnis.emplace_back(namen.data() + pos);
    return ergebnis;
}

std::string AttributWert(int griff, const std::string& name) {
    std::string wert;
    for (;;) {
        ssize_t laenge = fgetxattr(griff, name.c_str(), nullptr, 0);
        if (laenge < 0) return "\x01unlesbar";  // differs from every readable value
        wert.resize(static_cast<std::size_t>(laenge));
        laenge = fgetxattr(griff, name.c_str(), wert.data(), wert.size());
        if (laenge >= 0) {
            wert.resize(static_cast<std::size_t>(laenge));
            return wert;
        }
        if (errno != ERANGE) return "\x01unlesbar";
    }
}

// The kernel passes these flags as an int, whatever the ioctl's name says.
int Flags(int griff) {
    int flags = 0;
    if (ioctl(griff, FS_IOC_GETFLAGS, &flags) != 0) return 0;  // a file system without them
    return flags;
}

std::string AclText(int griff) {
    acl_t acl = acl_get_fd(griff);
    if (!acl) return {};  // a file system without ACLs: the mode says all
    char* text = acl_to_any_text(acl, nullptr, ',', 0);
    std::string ergebnis = text ? text : "";
    acl_free(text);
    acl_free(acl);
    return ergebnis;
}

// Changed only where it differs, for the same reason as the mode below.
bool Besitzer(int nach, const struct stat& alt) {
    struct stat neu {};
    if (fstat(nach, &neu) != 0) return false;
    if (neu.st_uid == alt.st_uid && neu.st_gid == alt.st_gid) return true;
    return fchown(nach, alt.st_uid, alt.st_gid) == 0;
}

// Set only where it differs: a file system without modes of its own (FAT: one mode for
// every file, from the mount) refuses even a chmod to the mode the file already has.
bool Modus(int nach, mode_t modus) {
    struct stat neu {};
    if (fstat(nach, &neu) != 0) return false;
    return (neu.st_mode & 07777) == (modus & 07777) || fchmod(nach, modus & 07777) == 0;
}

// The same attributes as `von`, and no others (a new file may bring some of its own).
bool AttributeAngleichen(int von, int nach) {
    if (attr_copy_fd(nullptr, von, nullptr, nach, AttributKopieren, nullptr) != 0) return false;
    std::vector<std::string> soll = AttributNamen(von);
    for (const std::string& name : AttributNamen(nach))
        if (std::find(soll.begin(), soll.end(), name) == soll.end() && fremovexattr(nach, name.c_str()) != 0)
            return false;
    return true;
}

// True when the file's access ACL says no more than its mode (or there is none).
bool NurModus(int griff) {
    acl_t acl = acl_get_fd(griff);
    if (!acl) return true;
    bool minimal = acl_equiv_mode(acl, nullptr) == 0;
    acl_free(acl);
    return minimal;
}

bool AclUebertragen(int von, int nach) {
    acl_t acl = acl_get_fd(von);
    if (!acl) return errno == ENOTSUP;
    // Where both ACLs say no more than the mode, the mode carries it all: file systems
    // without ACLs (FUSE) answer with one made from the mode and refuse to set it.
    bool gut = (acl_equiv_mode(acl, nullptr) == 0 && NurModus(nach)) || acl_set_fd(nach, acl) == 0;
    acl_free(acl);
    return gut;
}

bool FlagsUebertragen(int von, int nach) {
    int ist = Flags(nach);
    int soll = (ist & ~kUebertragbareFlags) | (Flags(von) & kUebertragbareFlags);
    return soll == ist || ioctl(nach, FS_IOC_SETFLAGS, &soll) == 0;
}

}  // namespace

bool Dateirechte::operator==(const Dateirechte& andere) const {
    return info.st_uid == andere.info.st_uid && info.st_gid == andere.info.st_gid &&
           (info.st_mode & 07777) == (andere.info.st_mode & 07777) && acl == andere.acl &&
           attribute == andere.attribute && flags == andere.flags;
}

Dateirechte RechteLesen(int griff) {
    Dateirechte rechte;
    fstat(griff, &rechte.info);
    rechte.acl = AclText(griff);
    for (const std::string& name : AttributNamen(griff)) rechte.attribute[name] = AttributWert(griff, name);
    rechte.flags = Flags(griff) & kUebertragbareFlags;
    return rechte;
}

bool RechteUebertragen(int von, int nach) {
    Dateirechte alt = RechteLesen(von);
    // The owner first (a change of owner clears setuid), the mode last (the ACL sets it too).
    bool gut = Besitzer(nach, alt.info) && AttributeAngleichen(von, nach) && AclUebertragen(von, nach) &&
               Modus(nach, alt.info.st_mode) && FlagsUebertragen(von, nach);
    return gut && RechteLesen(nach) == alt;
}

void NachDemSchreibenWiederherstellen(int griff, const Dateirechte& vorher) {
    struct stat jetzt {};
    if (fstat(griff, &jetzt) == 0 && (jetzt.st_mode & 07777) != (vorher.info.st_mode & 07777))
        fchmod(griff, vorher.info.st_mode & 07777);
    auto faehigkeiten = vorher.attribute.find(kFaehigkeiten);
    if (faehigkeiten != vorher.attribute.end() && AttributWert(griff, kFaehigkeiten) != faehigkeiten->second)
        fsetxattr(griff, kFaehigkeiten, faehigkeiten->second.data(), faehigkeiten->second.size(), 0);
}

bool SchreibenNimmtRechte(const Dateirechte& vorher) {
    if (geteuid() == 0) return false;  // root keeps and may set them all
    mode_t modus = vorher.info.st_mode;
    bool setuid = modus & S_ISUID, setgid = (modus & S_ISGID) && (modus & S_IXGRP);
    bool eigene = vorher.info.st_uid == geteuid();
    // The owner may set setgid again only as a member of the file's group.
    bool gruppe = getegid() == vorher.info.st_gid;
    std::vector<gid_t> gruppen(static_cast<std::size_t>(std::max(getgroups(0, nullptr), 0)));
    if (!gruppen.empty() && getgroups(static_cast<int>(gruppen.size()), gruppen.data()) >= 0)
        gruppe = gruppe || std::find(gruppen.begin(), gruppen.end(), vorher.info.st_gid) != gruppen.end();
    return ((setuid || setgid) && !eigene) || (setgid && !gruppe) ||
           vorher.attribute.count(kFaehigkeiten) > 0;
}
