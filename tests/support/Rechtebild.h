// SPDX-License-Identifier: GPL-3.0-or-later
// What a file is besides its bytes, read from outside for the tests' comparisons:
// owner, group, mode with setuid and setgid, the access and default ACL as text,
// every extended attribute the reader sees (root sees trusted.* too), and the chattr
// flags. Links are followed. Needs libacl (PkgConfig::ACL).
#pragma once

#include <acl/libacl.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/acl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

struct Rechtebild {
    uid_t uid = 0;
    gid_t gid = 0;
    mode_t modus = 0;
    std::string acl, vorgabeAcl;
    std::map<std::string, std::string> attribute;  // the ACLs' own attributes left out
    int flags = 0;
    bool operator==(const Rechtebild&) const = default;

    friend std::ostream& operator<<(std::ostream& aus, const Rechtebild& r) {
        aus << "uid " << r.uid << " gid " << r.gid << " mode " << std::oct << r.modus << std::dec << " acl ["
            << r.acl << "] flags " << std::hex << r.flags << std::dec << " xattrs";
        for (const auto& [name, wert] : r.attribute) aus << " " << name << "=" << wert;
        return aus;
    }
};

inline std::string AclText(const std::string& pfad, acl_type_t art) {
    acl_t acl = acl_get_file(pfad.c_str(), art);
    if (!acl) return "-";
    char* text = acl_to_any_text(acl, nullptr, ',', 0);
    std::string ergebnis = text ? text : "";
    acl_free(text);
    acl_free(acl);
    return ergebnis;
}

inline Rechtebild RechtebildLesen(const std::string& pfad) {
    Rechtebild bild;
    struct stat info {};
    if (stat(pfad.c_str(), &info) != 0) return bild;
    bild.uid = info.st_uid, bild.gid = info.st_gid, bild.modus = info.st_mode & 07777;
    bild.acl = AclText(pfad, ACL_TYPE_ACCESS);
    if (S_ISDIR(info.st_mode)) bild.vorgabeAcl = AclText(pfad, ACL_TYPE_DEFAULT);
    std::vector<char> namen(65536);
    ssize_t laenge = listxattr(pfad.c_str(), namen.data(), namen.size());
    for (ssize_t pos = 0; pos < laenge;
         pos += static_cast<ssize_t>(std::string(namen.data() + pos).size()) + 1) {
        std::string name = namen.data() + pos;
        if (name.starts_with("system.posix_acl")) continue;
        std::string wert(65536, '\0');
        ssize_t n = getxattr(pfad.c_str(), name.c_str(), wert.data(), wert.size());
        wert.resize(n > 0 ? static_cast<size_t>(n) : 0);
        bild.attribute[name] = wert;
    }
    if (S_ISREG(info.st_mode) || S_ISDIR(info.st_mode)) {
        int griff = open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (griff >= 0) {
            ioctl(griff, FS_IOC_GETFLAGS, &bild.flags);
            close(griff);
        }
    }
    return bild;
}

// Sets or clears chattr flags; false when the file system or the caller cannot.
inline bool FlagsSetzen(const std::string& pfad, int setzen, int loeschen = 0) {
    int griff = open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (griff < 0) return false;
    int flags = 0;
    bool gut = ioctl(griff, FS_IOC_GETFLAGS, &flags) == 0;
    flags = (flags | setzen) & ~loeschen;
    gut = gut && ioctl(griff, FS_IOC_SETFLAGS, &flags) == 0;
    close(griff);
    return gut;
}
