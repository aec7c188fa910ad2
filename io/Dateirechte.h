// SPDX-License-Identifier: GPL-3.0-or-later
// What a file is besides its bytes, and what a save must keep of it: owner, group,
// mode (setuid and setgid included), the access control list, the extended
// attributes the process can read, and the inode flags of chattr that a user sets.
// The kernel shows trusted.* attributes to root alone: root's saves keep them; an
// ordinary user's save cannot see them, so a file replaced by it has none, as with
// every editor that saves by replacing.
#pragma once

#include <sys/stat.h>

#include <map>
#include <string>

struct Dateirechte {
    struct stat info {};
    std::string acl;                               // the access ACL in its long text form
    std::map<std::string, std::string> attribute;  // every readable xattr but the ACLs
    int flags = 0;                                 // chattr flags a user sets (s u c S d A m j t C x)

    bool operator==(const Dateirechte& andere) const;
};

// The state of the open file.
Dateirechte RechteLesen(int griff);

// Gives the new file `nach` (a temporary file of the process) everything of `von`
// above; true when afterwards nothing differs.
bool RechteUebertragen(int von, int nach);

// What writing into the file itself takes away and the writer may give back: the
// setuid and setgid bits (cleared by the kernel for a writer without CAP_FSETID) and
// file capabilities. Nothing is given back that the writer may not set.
void NachDemSchreibenWiederherstellen(int griff, const Dateirechte& vorher);

// True when writing the file in place would take such a right away for good: the
// writer may not set it again.
bool SchreibenNimmtRechte(const Dateirechte& vorher);
